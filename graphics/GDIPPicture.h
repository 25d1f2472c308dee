// Pictures that keep an image as its encoded bytes and decode them through GDI+ on every draw or
// measure; only the pixel size is remembered. A picture assigned from another shares its bytes
// and size until either takes others, so that many items showing one picture hold it once.
// TVazGDIPPicture serves fills, the picture container and the GDI+ markup; TGDIPPicture the glyphs
// and pictures of buttons, toolbars and hints.
#pragma once
#include <functional>
#include <memory>

#include "graphics/VazGDIP.h"
#include "platform/core/Streaming.h"
#include "platform/forms/Graphics.h"

enum class TPictureFormat { pfBMP, pfGIF, pfJPG, pfPNG, pfICO, pfTiff, pfMetaFile, pfNone };

// The format of encoded image bytes, judged from their first bytes.
TPictureFormat DetectPictureFormat(const Byte* Data, size_t Size);

// What both pictures share: the held bytes, loading them and the decoded size.
class TGDIPPictureBase : public TGraphic {
public:
    TGDIPPictureBase();
    ~TGDIPPictureBase() override;

    // Null empties the picture; another picture gives its bytes (shared) and size; a framework
    // graphic, picture holder or image control gives its bytes in its own file format.
    void Assign(TPersistent* Source) override;

    bool Empty() const override { return FIsEmpty; }
    Integer Width() const override { return FWidth; }
    void SetWidth(Integer) override {}
    Integer Height() const override { return FHeight; }
    void SetHeight(Integer) override {}

    // A missing or unreadable file leaves the picture empty without an error.
    virtual void LoadFromFile(const String& FileName) = 0;
    void LoadFromStream(TStream* Stream) override;
    void SaveToStream(TStream* Stream) override;
    // No resource of that name: nothing changes.
    void LoadFromResourceName(HINSTANCE Instance, const String& ResName);
    // EResNotFound when there is no such resource.
    void LoadFromResourceID(HINSTANCE Instance, Integer ResID);
    // "RES://name" (our own resources) or "FILE://path" (a regular file); anything else does
    // nothing.
    void LoadFromURL(const String& URL);

    // Takes the size, decoding the held bytes unless their size is known; false when there is
    // nothing to decode.
    bool GetImageSizes();

    bool DoubleBuffered() const { return FDoubleBuffered; }
    void SetDoubleBuffered(bool Value) { FDoubleBuffered = Value; }
    // The held bytes, exactly as loaded; to be read only, as other pictures may share them.
    TMemoryStream* Datastream() const { return FDatastream.get(); }

    TNotifyEvent OnClear;

protected:
    // Takes the bytes: TVazGDIPPicture reads the size too, TGDIPPicture leaves it to the next
    // decode. Neither fires OnChange.
    void ReadData(TStream* Stream) override = 0;
    // Takes the file's bytes, fires OnClear, sets the size with SetSize and fires OnChange.
    void TakeFile(const String& FileName, const std::function<void()>& SetSize);
    // Calls Use with the decoded image, unless the picture is empty.
    bool WithImage(const std::function<void(TGPImage*)>& Use);
    void TakeSize(TGPImage* Image);
    void TakeSize(Integer Width, Integer Height);
    // New bytes are held: their size is not known yet.
    void BytesChanged(bool Empty);
    // Holds the bytes that Fill writes into a stream of their own, leaving any picture that
    // shared the old ones with them.
    void TakeBytes(const std::function<void(TMemoryStream*)>& Fill);

    std::shared_ptr<TMemoryStream> FDatastream;
    bool FIsEmpty = true;
    Integer FWidth = 0;
    Integer FHeight = 0;
    bool FSizeTaken = false;  // FWidth and FHeight are the decoded size of the held bytes
    bool FDoubleBuffered = false;
};

// Not transparent unless set: only then are bitmaps colour-keyed.
class TVazGDIPPicture : public TGDIPPictureBase {
public:
    void Draw(TCanvas* ACanvas, const TRect& Rect) override;
    // The size comes from the file's header.
    void LoadFromFile(const String& FileName) override;
    // An empty stream changes nothing.
    void LoadFromStream(TStream* Stream) override;
    // The size from the named file's header, without decoding.
    void GetImageSizesFromFileName(const String& FileName);

    void GDIPDraw(TGPGraphics* Graphics, const TRect& Rect);
    // Draws nothing while the same picture is already drawing through this overload.
    void GDIPDraw(TGPGraphics* Graphics, const TGPRectF& Rect);
    // Tiles the picture over the path or rectangle from the graphics origin.
    void FillPath(TGPGraphics* Graphics, TGPGraphicsPath* Path);
    void FillRect(TGPGraphics* Graphics, const TGPRectF& R);

    TTransparentMode TransparentMode() const { return FBitmapTransparentMode; }
    void SetTransparentMode(TTransparentMode Value) { FBitmapTransparentMode = Value; }
    TColor TransparentColor() const { return FBitmapTransparentColor; }
    void SetTransparentColor(TColor Value) { FBitmapTransparentColor = Value; }
    const String& ID() const { return FID; }
    void SetID(const String& Value) { FID = Value; }
    // Of the last GDIPDraw.
    Integer PixelDepth() const { return FPixelDepth; }
    bool HasAlpha() const { return FHasAlpha; }
    bool HasPalette() const { return FHasPalette; }
    Integer PixelFormat() const { return FPixelFormat; }

protected:
    void ReadData(TStream* Stream) override;

private:
    // A transparent bitmap loses the pixels of its key colour.
    void DrawInto(TGPGraphics* Graphics, TGPImage* Image, const TGPRectF& Dest);
    ARGB KeyColor();

    bool FDrawing = false;
    TTransparentMode FBitmapTransparentMode = TTransparentMode::tmAuto;
    TColor FBitmapTransparentColor = 0xFFFFFF;
    String FID;
    Integer FPixelDepth = 0;
    bool FHasAlpha = false;
    bool FHasPalette = false;
    Integer FPixelFormat = 0;
};

class TGDIPPicture : public TGDIPPictureBase {
public:
    // Stretched into Rect; rotated by Angle unless it is a bitmap drawn transparently.
    void Draw(TCanvas* ACanvas, const TRect& Rect) override;
    // Keeps the name; the size comes from decoding.
    void LoadFromFile(const String& FileName) override;

    // At (X, Y) in the image's own size, and stretched into a rectangle.
    void DrawImage(TGPGraphics* Graphics, Integer X, Integer Y);
    void DrawImageRect(TGPGraphics* Graphics, Integer X, Integer Y, Integer W, Integer H);
    const String& GetFileName() const { return FFileName; }

    // Judged from the held bytes on every read.
    TPictureFormat PictureFormat() const;
    TGraphic* Graphic() { return this; }

    TColor BackgroundColor() const { return FBackgroundColor; }
    void SetBackgroundColor(TColor Value) { FBackgroundColor = Value; }
    bool TransparentBitmap() const { return FTransparentBitmap; }
    void SetTransparentBitmap(bool Value) { FTransparentBitmap = Value; }
    Integer Angle() const { return FAngle; }
    void SetAngle(Integer Value) { FAngle = Value; }

protected:
    void ReadData(TStream* Stream) override;

private:
    String FFileName;
    TColor FBackgroundColor = 0;
    bool FTransparentBitmap = true;
    Integer FAngle = 0;
};
