// The framework's graphics classes: colours, pens, brushes, fonts, the canvas over a DC, and the
// graphic formats (bitmap, icon) with the picture that holds any of them.
#pragma once
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/Streaming.h"
#include "platform/gdi/Gdi.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Geometry.h"
#include "platform/rtl/Persistent.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/Types.h"

class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};
class EInvalidGraphicOperation : public Exception {
public:
    using Exception::Exception;
};

// ---------------------------------------------------------------------------------------------
// Colours

inline constexpr TColor clSystemColor = TColor(0xFF000000);
constexpr TColor SystemColor(int Index) { return TColor(0xFF000000u | unsigned(Index)); }

inline constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000,
                        clOlive = 0x008080, clNavy = 0x800000, clPurple = 0x800080,
                        clTeal = 0x808000, clGray = 0x808080, clSilver = 0xC0C0C0,
                        clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                        clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00,
                        clLtGray = 0xC0C0C0, clDkGray = 0x808080, clWhite = 0xFFFFFF,
                        clMoneyGreen = 0xC0DCC0, clSkyBlue = 0xF0CAA6, clCream = 0xF0FBFF,
                        clMedGray = 0xA4A0A0;

inline constexpr TColor clScrollBar = SystemColor(COLOR_SCROLLBAR),
                        clBackground = SystemColor(COLOR_BACKGROUND),
                        clActiveCaption = SystemColor(COLOR_ACTIVECAPTION),
                        clInactiveCaption = SystemColor(COLOR_INACTIVECAPTION),
                        clMenu = SystemColor(COLOR_MENU), clWindow = SystemColor(COLOR_WINDOW),
                        clWindowFrame = SystemColor(COLOR_WINDOWFRAME),
                        clMenuText = SystemColor(COLOR_MENUTEXT),
                        clWindowText = SystemColor(COLOR_WINDOWTEXT),
                        clCaptionText = SystemColor(COLOR_CAPTIONTEXT),
                        clActiveBorder = SystemColor(COLOR_ACTIVEBORDER),
                        clInactiveBorder = SystemColor(COLOR_INACTIVEBORDER),
                        clAppWorkSpace = SystemColor(COLOR_APPWORKSPACE),
                        clHighlight = SystemColor(COLOR_HIGHLIGHT),
                        clHighlightText = SystemColor(COLOR_HIGHLIGHTTEXT),
                        clBtnFace = SystemColor(COLOR_BTNFACE),
                        clBtnShadow = SystemColor(COLOR_BTNSHADOW),
                        clGrayText = SystemColor(COLOR_GRAYTEXT),
                        clBtnText = SystemColor(COLOR_BTNTEXT),
                        clInactiveCaptionText = SystemColor(COLOR_INACTIVECAPTIONTEXT),
                        clBtnHighlight = SystemColor(COLOR_BTNHIGHLIGHT),
                        cl3DDkShadow = SystemColor(COLOR_3DDKSHADOW),
                        cl3DLight = SystemColor(COLOR_3DLIGHT),
                        clInfoText = SystemColor(COLOR_INFOTEXT),
                        clInfoBk = SystemColor(COLOR_INFOBK),
                        clHotLight = SystemColor(COLOR_HOTLIGHT),
                        clGradientActiveCaption = SystemColor(COLOR_GRADIENTACTIVECAPTION),
                        clGradientInactiveCaption = SystemColor(COLOR_GRADIENTINACTIVECAPTION),
                        clMenuHighlight = SystemColor(COLOR_MENUHILIGHT),
                        clMenuBar = SystemColor(COLOR_MENUBAR);

// A system colour (any negative value, by its low byte) becomes its current RGB value
// (GetSysColor); any other colour is returned as it is.
COLORREF ColorToRGB(TColor Color);
// The identifier of a colour ("clBtnFace") or, for other values, "$00BBGGRR".
String ColorToString(TColor Color);
// Identifiers (any case) and numbers ("$FF0000", "255"); EConvertError for other text.
TColor StringToColor(const String& Text);
bool IdentToColor(const String& Ident, TColor& Color);
bool ColorToIdent(TColor Color, String& Ident);

// ---------------------------------------------------------------------------------------------
// Enumerations

enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;
enum class TFontPitch { fpDefault, fpVariable, fpFixed };
enum class TFontQuality { fqDefault, fqDraft, fqProof, fqNonAntialiased, fqAntialiased,
                          fqClearType, fqClearTypeNatural };
using TFontCharset = Byte;
using TFontName = String;

enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame,
                       psUserStyle, psAlternate };
enum class TPenMode { pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot,
                      pmMaskPenNot, pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask,
                      pmNotMask, pmXor, pmNotXor };
enum class TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal,
                         bsCross, bsDiagCross };

// The identifiers form files write (GraphicsPublished.cpp).
template <>
const std::vector<String>& EnumIdents<TFontStyle>();
template <>
const std::vector<String>& EnumIdents<TFontPitch>();
template <>
const std::vector<String>& EnumIdents<TFontQuality>();
template <>
const std::vector<String>& EnumIdents<TPenStyle>();
template <>
const std::vector<String>& EnumIdents<TPenMode>();
template <>
const std::vector<String>& EnumIdents<TBrushStyle>();

using TCopyMode = Integer;
inline constexpr TCopyMode cmBlackness = BLACKNESS, cmDstInvert = DSTINVERT,
                           cmMergeCopy = MERGECOPY, cmMergePaint = MERGEPAINT,
                           cmNotSrcCopy = NOTSRCCOPY, cmNotSrcErase = NOTSRCERASE,
                           cmPatCopy = PATCOPY, cmPatInvert = PATINVERT, cmPatPaint = PATPAINT,
                           cmSrcAnd = SRCAND, cmSrcCopy = SRCCOPY, cmSrcErase = SRCERASE,
                           cmSrcInvert = SRCINVERT, cmSrcPaint = SRCPAINT,
                           cmWhiteness = WHITENESS;

enum class TTextFormats { tfBottom, tfCalcRect, tfCenter, tfEditControl, tfEndEllipsis,
                          tfPathEllipsis, tfExpandTabs, tfExternalLeading, tfLeft,
                          tfModifyString, tfNoClip, tfNoPrefix, tfRight, tfRtlReading,
                          tfSingleLine, tfTop, tfVerticalCenter, tfWordBreak, tfHidePrefix,
                          tfNoFullWidthCharBreak, tfPrefixOnly, tfTabStop, tfWordEllipsis,
                          tfComposited };
using TTextFormat = TSet<TTextFormats>;
// The DrawText flags of a text format.
UINT TextFormatFlags(TTextFormat Format);

enum class TFillStyle { fsSurface, fsBorder };
enum class TCanvasStates { csHandleValid, csFontValid, csPenValid, csBrushValid };
using TCanvasState = TSet<TCanvasStates>;

enum class TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit,
                          pfCustom };
enum class TAlphaFormat { afIgnored, afDefined, afPremultiplied };
enum class TTransparentMode { tmAuto, tmFixed };

// ---------------------------------------------------------------------------------------------
// Pens, brushes, fonts

class TGraphicsObject : public TPersistent {
public:
    TNotifyEvent OnChange;

protected:
    // Tells OnChange first, so a canvas deselects the old handle before it is freed.
    virtual void Changed();
};

class TFont : public TGraphicsObject {
public:
    TFont();
    ~TFont() override;
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    const TFontName& Name() const { return FName; }
    void SetName(const TFontName& Value);
    // Points at PixelsPerInch; Height is in pixels (negative: the em height).
    Integer Size() const;
    void SetSize(Integer Value);
    Integer Height() const { return FHeight; }
    void SetHeight(Integer Value);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TFontCharset Charset() const { return FCharset; }
    void SetCharset(TFontCharset Value);
    TFontPitch Pitch() const { return FPitch; }
    void SetPitch(TFontPitch Value);
    TFontQuality Quality() const { return FQuality; }
    void SetQuality(TFontQuality Value);
    // Tenths of a degree, counter-clockwise.
    Integer Orientation() const { return FOrientation; }
    void SetOrientation(Integer Value);
    // Keeps Height: a changed resolution changes Size.
    Integer PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(Integer Value) {
        FPixelsPerInch = Value;
        FOwnResolution = true;
    }
    // Size stays in the resolution it is in now (the design's while a form is read, else the
    // screen's): for a font of a component the form's scaling does not reach.
    void KeepResolution() { SetPixelsPerInch(PointResolution()); }

    // Made on first use, freed when the font changes; a handle set from outside is adopted.
    HFONT Handle();
    void SetHandle(HFONT Value);

protected:
    void Changed() override;

private:
    void FreeHandle();

    // The resolution Size is in: the design's of a form being read, unless one was set.
    Integer PointResolution() const;

    Integer FPixelsPerInch;  // first: the height is made from it
    bool FOwnResolution = false;
    TFontName FName = "Tahoma";
    Integer FHeight;
    TFontStyles FStyle;
    TColor FColor = clWindowText;
    TFontCharset FCharset = DEFAULT_CHARSET;
    TFontPitch FPitch = TFontPitch::fpDefault;
    TFontQuality FQuality = TFontQuality::fqDefault;
    Integer FOrientation = 0;
    HFONT FHandle = nullptr;
};

// A font's height in pixels at D pixels per inch taken to M, to the nearest pixel with a half going
// to the even one: 8 points stay 8 points both ways between 96 and 144 dpi (11 and 16 pixels).
Integer ScaleFontHeight(Integer Height, Integer M, Integer D);

class TPen : public TGraphicsObject {
public:
    TPen() = default;
    ~TPen() override;
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    Integer Width() const { return FWidth; }
    void SetWidth(Integer Value);
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle Value);
    TPenMode Mode() const { return FMode; }
    void SetMode(TPenMode Value);  // the canvas applies it with SetROP2

    HPEN Handle();

protected:
    void Changed() override;

private:
    void FreeHandle();

    TColor FColor = clBlack;
    Integer FWidth = 1;
    TPenStyle FStyle = TPenStyle::psSolid;
    TPenMode FMode = TPenMode::pmCopy;
    HPEN FHandle = nullptr;
};

class TBitmap;

class TBrush : public TGraphicsObject {
public:
    TBrush() = default;
    ~TBrush() override;
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);  // a clear brush becomes solid
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle Value);
    // A pattern brush; the bitmap is not owned and must outlive the brush's use of it.
    TBitmap* Bitmap() const { return FBitmap; }
    void SetBitmap(TBitmap* Value);

    HBRUSH Handle();

protected:
    void Changed() override;

private:
    void FreeHandle();

    TColor FColor = clWhite;
    TBrushStyle FStyle = TBrushStyle::bsSolid;
    TBitmap* FBitmap = nullptr;
    HBRUSH FHandle = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Canvas

class TGraphic;

class TCanvas : public TPersistent {
public:
    TCanvas();
    ~TCanvas() override;

    // The DC with the font, pen and brush selected; a canvas without one asks CreateHandle, and
    // EInvalidOperation "Canvas does not allow drawing" when there is still none.
    HDC Handle();
    void SetHandle(HDC Value);  // not owned; nullptr detaches
    bool HandleAllocated() const { return FHandle != nullptr; }

    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value) { FFont->Assign(Value); }
    TPen* Pen() const { return FPen.get(); }
    void SetPen(TPen* Value) { FPen->Assign(Value); }
    TBrush* Brush() const { return FBrush.get(); }
    void SetBrush(TBrush* Value) { FBrush->Assign(Value); }
    TCopyMode CopyMode() const { return FCopyMode; }
    void SetCopyMode(TCopyMode Value) { FCopyMode = Value; }
    TPoint PenPos();
    void SetPenPos(const TPoint& Value) { MoveTo(Value.X, Value.Y); }
    TColor Pixels(Integer X, Integer Y);
    void SetPixels(Integer X, Integer Y, TColor Value);
    TRect ClipRect();
    TCanvasState State() const { return FState; }

    void MoveTo(Integer X, Integer Y);
    void LineTo(Integer X, Integer Y);
    void Rectangle(Integer X1, Integer Y1, Integer X2, Integer Y2);
    void Rectangle(const TRect& R) { Rectangle(R.Left, R.Top, R.Right, R.Bottom); }
    void RoundRect(Integer X1, Integer Y1, Integer X2, Integer Y2, Integer X3, Integer Y3);
    void Ellipse(Integer X1, Integer Y1, Integer X2, Integer Y2);
    void Ellipse(const TRect& R) { Ellipse(R.Left, R.Top, R.Right, R.Bottom); }
    void Polygon(const std::vector<TPoint>& Points);
    void Polyline(const std::vector<TPoint>& Points);
    void Arc(Integer X1, Integer Y1, Integer X2, Integer Y2, Integer X3, Integer Y3, Integer X4,
             Integer Y4);
    void Pie(Integer X1, Integer Y1, Integer X2, Integer Y2, Integer X3, Integer Y3, Integer X4,
             Integer Y4);
    void Chord(Integer X1, Integer Y1, Integer X2, Integer Y2, Integer X3, Integer Y3,
               Integer X4, Integer Y4);
    // With the brush; FrameRect draws a one-pixel border with the brush.
    void FillRect(const TRect& R);
    void FrameRect(const TRect& R);
    void DrawFocusRect(const TRect& R);
    void FloodFill(Integer X, Integer Y, TColor Color, TFillStyle FillStyle);

    void Draw(Integer X, Integer Y, TGraphic* Graphic);
    void Draw(Integer X, Integer Y, TGraphic* Graphic, Byte Opacity);
    void StretchDraw(const TRect& R, TGraphic* Graphic);
    // A blit from another canvas with CopyMode.
    void CopyRect(const TRect& Dest, TCanvas* Source, const TRect& SourceRect);
    // Copies Source of Bitmap to Dest, with the brush where the bitmap has Color.
    void BrushCopy(const TRect& Dest, TBitmap* Bitmap, const TRect& Source, TColor Color);

    // Text in the font; the background is filled with the brush unless the brush is clear.
    void TextOut(Integer X, Integer Y, const String& Text);
    void TextRect(const TRect& R, Integer X, Integer Y, const String& Text);
    // DrawText with the format's flags; tfCalcRect writes the measured rectangle back.
    void TextRect(TRect& R, String& Text, TTextFormat TextFormat);
    void TextRect(TRect& R, const String& Text, TTextFormat TextFormat);
    TSize TextExtent(const String& Text);
    Integer TextWidth(const String& Text) { return TextExtent(Text).cx; }
    Integer TextHeight(const String& Text) { return TextExtent(Text).cy; }

    // One thread draws at a time on a locked canvas; locks nest.
    void Lock();
    void Unlock();
    bool TryLock();
    Integer LockCount() const { return FLockCount; }

    void Refresh();  // deselects the objects, so the next drawing selects them again

    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

protected:
    virtual void CreateHandle() {}
    // Selects what State lacks into the DC.
    void RequiredState(TCanvasState ReqState);
    void Changing();
    void Changed();

private:
    void DeselectHandles();
    void CreateFont();
    void CreatePen();
    void CreateBrush();
    void ObjectChanged(TCanvasStates Which);

    HDC FHandle = nullptr;
    TCanvasState FState;
    std::unique_ptr<TFont> FFont;
    std::unique_ptr<TPen> FPen;
    std::unique_ptr<TBrush> FBrush;
    TCopyMode FCopyMode = cmSrcCopy;
    std::recursive_mutex FLock;
    Integer FLockCount = 0;
};

// ---------------------------------------------------------------------------------------------
// Graphics

class TGraphic : public TPersistent {
public:
    TGraphic() = default;

    virtual bool Empty() const = 0;
    virtual Integer Width() const = 0;
    virtual void SetWidth(Integer Value) = 0;
    virtual Integer Height() const = 0;
    virtual void SetHeight(Integer Value) = 0;
    virtual void SetSize(Integer AWidth, Integer AHeight);
    virtual bool Transparent() const { return FTransparent; }
    virtual void SetTransparent(bool Value);
    bool Modified() const { return FModified; }
    void SetModified(bool Value);

    // EInvalidGraphic with the format's message for data it cannot read.
    virtual void LoadFromStream(TStream* Stream) = 0;
    virtual void SaveToStream(TStream* Stream) = 0;
    void LoadFromFile(const String& FileName);
    void SaveToFile(const String& FileName);  // atomic
    void LoadFromResourceName(HINSTANCE Instance, const String& ResName);
    void LoadFromResourceID(HINSTANCE Instance, Integer ResID);

    // Form files keep the graphic's bytes as "Data" while it is not empty.
    void DefineProperties(TFiler* Filer) override;

    TNotifyEvent OnChange;

protected:
    friend class TCanvas;
    // The bytes of "Data"; by default the graphic's own file format.
    virtual void ReadData(TStream* Stream) { LoadFromStream(Stream); }
    virtual void WriteData(TStream* Stream) { SaveToStream(Stream); }
    // To a bitmap: drawn on white; formats with alpha override it.
    void AssignTo(TPersistent* Dest) override;
    virtual void Draw(TCanvas* ACanvas, const TRect& Rect) = 0;
    virtual void DrawTransparent(TCanvas* ACanvas, const TRect& Rect, Byte Opacity);
    // The resource type LoadFromResourceName looks under.
    virtual LPCSTR ResourceType() const;  // RT_RCDATA
    virtual void Changed();

private:
    bool FTransparent = false;
    bool FModified = false;
};

using TGraphicClass = std::unique_ptr<TGraphic> (*)();

// ---------------------------------------------------------------------------------------------
// Bitmap: a DIB section of its pixel format, rows top-down.

class TBitmapCanvas;

class TBitmap : public TGraphic {
public:
    TBitmap();
    TBitmap(Integer AWidth, Integer AHeight);
    ~TBitmap() override;
    void Assign(TPersistent* Source) override;

    bool Empty() const override { return FWidth == 0 || FHeight == 0; }
    Integer Width() const override { return FWidth; }
    void SetWidth(Integer Value) override { SetSize(Value, FHeight); }
    Integer Height() const override { return FHeight; }
    void SetHeight(Integer Value) override { SetSize(FWidth, Value); }
    // Keeps the pixels that still fit; new ones are white.
    void SetSize(Integer AWidth, Integer AHeight) override;

    TPixelFormat PixelFormat() const { return FPixelFormat; }
    void SetPixelFormat(TPixelFormat Value);  // converts the pixels
    // afDefined premultiplies the pixels and draws them with their alpha; afPremultiplied says
    // they already are. Back to afIgnored takes the premultiplication out.
    TAlphaFormat AlphaFormat() const { return FAlphaFormat; }
    void SetAlphaFormat(TAlphaFormat Value);
    // tmAuto takes the colour of the bottom-left pixel.
    TColor TransparentColor();
    void SetTransparentColor(TColor Value);  // switches to tmFixed
    TTransparentMode TransparentMode() const { return FTransparentMode; }
    void SetTransparentMode(TTransparentMode Value);

    TCanvas* Canvas();
    // The start of a row, in the pixel format; ERangeError "Scan line index out of range".
    void* ScanLine(Integer Row);
    HBITMAP Handle();  // owned by the bitmap
    void SetHandle(HBITMAP Value);  // adopted
    HBITMAP ReleaseHandle();  // the caller owns it; the bitmap is left empty

    void LoadFromStream(TStream* Stream) override;
    void SaveToStream(TStream* Stream) override;
    // A BMP from memory (with or without its file header).
    void LoadFromBytes(const Byte* Data, size_t Size);
    // Not in the framework: the pixels as 32-bit BGRA rows, top-down, and back (converted to
    // the pixel format; the size must match).
    std::vector<uint32_t> Pixels32();
    void SetPixels32(const std::vector<uint32_t>& Pixels);

protected:
    void Draw(TCanvas* ACanvas, const TRect& Rect) override;
    void DrawTransparent(TCanvas* ACanvas, const TRect& Rect, Byte Opacity) override;
    LPCSTR ResourceType() const override;  // RT_BITMAP

private:
    friend class TBitmapCanvas;
    void NewImage(Integer AWidth, Integer AHeight, TPixelFormat Format,
                  std::vector<RGBQUAD> Palette = {});
    void FreeSection();
    void DetachCanvas();  // the section leaves the canvas DC, which is selected again on use
    Integer RowBytes() const;

    Integer FWidth = 0;
    Integer FHeight = 0;
    TPixelFormat FPixelFormat = TPixelFormat::pf32bit;
    TAlphaFormat FAlphaFormat = TAlphaFormat::afIgnored;
    TTransparentMode FTransparentMode = TTransparentMode::tmAuto;
    TColor FTransparentColor = clDefault;
    HBITMAP FHandle = nullptr;
    Byte* FBits = nullptr;
    bool FBottomUp = false;  // an adopted section may keep its rows bottom-up
    std::vector<RGBQUAD> FPalette;
    std::unique_ptr<TBitmapCanvas> FCanvas;
};

// ---------------------------------------------------------------------------------------------
// Icon: an ICO file with one or more images; the handle is made from the image nearest the
// size asked for (32×32 unless SetSize names another).

class TIcon : public TGraphic {
public:
    TIcon();
    ~TIcon() override;
    void Assign(TPersistent* Source) override;

    bool Empty() const override { return FImages.empty() && !FHandle; }
    Integer Width() const override;
    void SetWidth(Integer Value) override { SetSize(Value, FRequestedHeight); }
    Integer Height() const override;
    void SetHeight(Integer Value) override { SetSize(FRequestedWidth, Value); }
    void SetSize(Integer AWidth, Integer AHeight) override;
    // Sizes of the images in the file, in file order.
    std::vector<TSize> ImageSizes() const;

    HICON Handle();  // owned by the icon
    void SetHandle(HICON Value);  // adopted
    HICON ReleaseHandle();

    void LoadFromStream(TStream* Stream) override;
    void SaveToStream(TStream* Stream) override;

    // Decodes image Index (straight-alpha BGRA, top-down) into a 32-bit bitmap with afDefined.
    void AssignImageTo(Integer Index, TBitmap* Bitmap) const;

protected:
    void AssignTo(TPersistent* Dest) override;  // the nearest image, with its alpha
    void Draw(TCanvas* ACanvas, const TRect& Rect) override;
    // A resource of type ICON holds a whole ICO file.
    LPCSTR ResourceType() const override;

private:
    struct TImage {
        Integer Width = 0;
        Integer Height = 0;
        std::vector<Byte> Data;  // a DIB with its AND mask, or a PNG
    };
    Integer NearestImage() const;
    void FreeHandle();
    TImage HandleImage() const;

    std::vector<TImage> FImages;
    Integer FRequestedWidth = 32;
    Integer FRequestedHeight = 32;
    HICON FHandle = nullptr;
    Integer FHandleWidth = 0;
    Integer FHandleHeight = 0;
};

// ---------------------------------------------------------------------------------------------
// Picture: holds one graphic of any registered format.

class TPicture : public TPersistent {
public:
    TPicture();
    ~TPicture() override;
    void Assign(TPersistent* Source) override;
    // Form files keep the graphic's file bytes as "Data"; reading picks the format by them.
    void DefineProperties(TFiler* Filer) override;

    TGraphic* Graphic() const { return FGraphic.get(); }
    void SetGraphic(TGraphic* Value);  // copies it
    // Each replaces the graphic with an empty one of its class unless it already is one.
    TBitmap* Bitmap();
    TIcon* Icon();
    Integer Width() const { return FGraphic ? FGraphic->Width() : 0; }
    Integer Height() const { return FGraphic ? FGraphic->Height() : 0; }

    // Picks the format by the extension; EInvalidGraphic "Unknown picture file extension (.x)".
    void LoadFromFile(const String& FileName);
    void SaveToFile(const String& FileName);
    void LoadFromStream(TStream* Stream);  // by the data's signature

    // Formats are known by lower-case extension ("png").
    static void RegisterFileFormat(const String& Extension, const String& Description,
                                   TGraphicClass Create);
    static void UnregisterGraphicClass(TGraphicClass Create);

    TNotifyEvent OnChange;

private:
    void TakeGraphic(std::unique_ptr<TGraphic> Value);
    void Changed(TObject* Sender);

    std::unique_ptr<TGraphic> FGraphic;
};

// Made on the first call, freed at exit: the canvas a control without a DC of its own measures
// text with (a screen-compatible memory DC).
HDC ScreenMeasureDC();

// Whether a form designed at another resolution than the screen's is being read: a font made now
// takes that design's points (see TFont).
bool ReadingDesignResolution();
