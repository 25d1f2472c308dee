// A picture graphic that keeps its encoded bytes but decodes them once, when taken, through the
// OLE picture loader (bitmaps, JPEG, GIF, icons), and draws by rendering the OLE picture.
#pragma once
#include <memory>

#include "platform/core/Streaming.h"
#include "platform/forms/Graphics.h"
#include "platform/gdiplus/OlePicture.h"

class TVazImage : public TGraphic {
public:
    TVazImage();
    ~TVazImage() override;

    // Null clears the bytes; a non-empty TVazImage, an image control, a picture holder or any
    // other graphic gives the bytes it saves, which are then decoded.
    void Assign(TPersistent* Source) override;
    // Over the whole rectangle.
    void Draw(TCanvas* ACanvas, const TRect& Rect) override;

    bool Empty() const override { return FIsEmpty; }
    // From the picture's HIMETRIC size at 96 pixels per inch; 0 without a decoded picture.
    Integer Width() const override;
    void SetWidth(Integer) override {}
    Integer Height() const override;
    void SetHeight(Integer) override {}

    // A file that cannot be read or decoded leaves the image empty without an error.
    void LoadFromFile(const String& FileName);
    // Exception "Could not load image. Invalid format" for bytes the loader rejects.
    void LoadFromStream(TStream* Stream) override;
    void SaveToStream(TStream* Stream) override;
    // EResNotFound when the RCDATA resource does not exist.
    void LoadFromResourceName(HINSTANCE Instance, const String& ResName);
    void LoadFromResourceID(HINSTANCE Instance, Integer ResID);

protected:
    // "Data": the bytes alone.
    void ReadData(TStream* Stream) override;

private:
    struct TRelease {
        void operator()(IPicture* Picture) const { Picture->Release(); }
    };
    // Takes the bytes and decodes them; OnChange is the caller's.
    void Take(TStream* Stream);
    void Decode();

    std::unique_ptr<TMemoryStream> FDatastream;
    bool FIsEmpty = true;
    std::unique_ptr<IPicture, TRelease> gpPicture;
    Integer FLogPixX = 96;
    Integer fLogPixY = 96;
};
