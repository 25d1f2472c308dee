// VazGDIP: a thin object layer over the flat GDI+ API. Each wrapper owns one GDI+ handle, forwards
// every method to the flat call and keeps the status of the last failed call. The drawing routines
// on top of it (gradient fills, fonts and text of the window system, images on whole pixels) and the
// process-wide look flags live here as well.
#pragma once
#include <cmath>

#include "platform/core/Streaming.h"
#include "platform/gdiplus/GdiPlus.h"
#include "platform/rtl/Object.h"

using TGPPointF = GpPointF;
using TGPPoint = GpPoint;
using TGPRectF = GpRectF;
using TGPRect = GpRect;
using PGPPointF = TGPPointF*;
using PGPPoint = TGPPoint*;
using PGPColor = ARGB*;
using PARGB = ARGB*;
using TMatrixArray = REAL[6];

// ARGB colours: alpha in bits 24-31, then red, green, blue.
constexpr ARGB MakeARGB(Byte A, Byte R, Byte G, Byte B) {
    return (ARGB(A) << 24) | (ARGB(R) << 16) | (ARGB(G) << 8) | ARGB(B);
}
constexpr ARGB MakeOpaqueARGB(Byte R, Byte G, Byte B) { return MakeARGB(255, R, G, B); }
constexpr Byte GetARGBRed(ARGB C) { return Byte(C >> 16); }
constexpr Byte GetARGBGreen(ARGB C) { return Byte(C >> 8); }
constexpr Byte GetARGBBlue(ARGB C) { return Byte(C); }

enum class TGPImageFormat { ifUndefined, ifMemoryBMP, ifBMP, ifEMF, ifWMF, ifJPEG, ifPNG, ifGIF, ifTIFF, ifEXIF, ifIcon };
enum class TAntiAlias { aaNone, aaClearType, aaAntiAlias };

// The identifiers form files write (VazGDIPPublished.cpp).
template <>
const std::vector<String>& EnumIdents<TAntiAlias>();
template <>
const std::vector<String>& EnumIdents<StringTrimming>();

// Every wrapper lives in memory from GDI+'s allocator, zero-filled before its constructor runs.
class TGdiplusBase : public TObject {
public:
    static void* operator new(std::size_t Size);
    static void operator delete(void* Ptr);
};

class TGPImage;
class TGPBrush;
class TGPPen;
class TGPMatrix;
class TGPRegion;
class TGPGraphicsPath;
class TGPFont;
class TGPFontFamily;
class TGPFontCollection;
class TGPStringFormat;
class TGPImageAttributes;

class TGPGraphics : public TGdiplusBase {
public:
    explicit TGPGraphics(HDC hdc);
    explicit TGPGraphics(TGPImage* image);
    ~TGPGraphics() override;
    static TGPGraphics* FromImage(TGPImage* image);

    void Flush(FlushIntention intention = FlushIntention::FlushIntentionFlush);
    Status Clear(ARGB color);
    HDC GetHDC();
    void ReleaseHDC(HDC hdc);
    Status SetTextRenderingHint(TextRenderingHint newMode);
    TextRenderingHint GetTextRenderingHint();
    Status SetSmoothingMode(INT smoothingMode);
    INT GetSmoothingMode();
    Status SetCompositingQuality(INT compositingQuality);
    INT GetCompositingQuality();
    Status SetTransform(TGPMatrix* matrix);
    Status ResetTransform();
    Status MultiplyTransform(TGPMatrix* matrix, MatrixOrder order = MatrixOrder::MatrixOrderPrepend);
    Status TranslateTransform(REAL dx, REAL dy, MatrixOrder order = MatrixOrder::MatrixOrderPrepend);
    Status ScaleTransform(REAL sx, REAL sy, MatrixOrder order = MatrixOrder::MatrixOrderPrepend);
    Status RotateTransform(REAL angle, MatrixOrder order = MatrixOrder::MatrixOrderPrepend);
    Status SetClip(TGPRegion* region, CombineMode combineMode = CombineMode::CombineModeReplace);
    Status SetClip(TGPGraphicsPath* path, CombineMode combineMode = CombineMode::CombineModeReplace);
    Status ExcludeClip(const TGPRectF& rect);
    Status ExcludeClip(TGPRegion* region);
    Status ResetClip();

    Status DrawLine(TGPPen* pen, REAL x1, REAL y1, REAL x2, REAL y2);
    Status DrawRectangle(TGPPen* pen, const TGPRectF& rect);
    Status DrawRectangle(TGPPen* pen, REAL x, REAL y, REAL width, REAL height);
    Status DrawEllipse(TGPPen* pen, const TGPRectF& rect);
    Status DrawEllipse(TGPPen* pen, REAL x, REAL y, REAL width, REAL height);
    Status DrawEllipse(TGPPen* pen, const TGPRect& rect);
    Status DrawEllipse(TGPPen* pen, INT x, INT y, INT width, INT height);
    Status DrawArc(TGPPen* pen, const TGPRectF& rect, REAL startAngle, REAL sweepAngle);
    Status DrawArc(TGPPen* pen, REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
    Status DrawBezier(TGPPen* pen, const TGPPointF& pt1, const TGPPointF& pt2, const TGPPointF& pt3, const TGPPointF& pt4);
    Status DrawBezier(TGPPen* pen, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4);
    Status DrawBeziers(TGPPen* pen, const TGPPointF* points, INT count);
    Status DrawPath(TGPPen* pen, TGPGraphicsPath* path);
    Status FillRectangle(TGPBrush* brush, const TGPRectF& rect);
    Status FillRectangle(TGPBrush* brush, REAL x, REAL y, REAL width, REAL height);
    Status FillEllipse(TGPBrush* brush, const TGPRectF& rect);
    Status FillEllipse(TGPBrush* brush, REAL x, REAL y, REAL width, REAL height);
    Status FillEllipse(TGPBrush* brush, const TGPRect& rect);
    Status FillEllipse(TGPBrush* brush, INT x, INT y, INT width, INT height);
    Status FillPolygon(TGPBrush* brush, const TGPPointF* points, INT count, FillMode fillMode = FillMode::FillModeAlternate);
    Status FillPolygon(TGPBrush* brush, const TGPPoint* points, INT count, FillMode fillMode = FillMode::FillModeAlternate);
    Status FillPath(TGPBrush* brush, TGPGraphicsPath* path);
    Status DrawImage(TGPImage* image, INT x, INT y);
    Status DrawImage(TGPImage* image, const TGPRectF& rect);
    Status DrawImage(TGPImage* image, REAL x, REAL y, REAL width, REAL height);
    Status DrawImage(TGPImage* image, const TGPRectF& destRect, REAL srcx, REAL srcy, REAL srcwidth, REAL srcheight,
                     Unit_ srcUnit, TGPImageAttributes* imageAttributes = nullptr, DrawImageAbort callback = nullptr,
                     void* callbackData = nullptr);
    Status DrawImageRect(TGPImage* image, INT x, INT y, INT w, INT h);
    Status DrawImageRect(TGPImage* image, const TGPRectF& ARect);

    Status MeasureString(const String& string_, INT length, TGPFont* font, const TGPRectF& layoutRect,
                         TGPStringFormat* stringFormat, TGPRectF& boundingBox, INT* codepointsFitted = nullptr,
                         INT* linesFilled = nullptr);
    Status MeasureString(const String& string_, INT length, TGPFont* font, const TGPPointF& origin,
                         TGPStringFormat* stringFormat, TGPRectF& boundingBox);
    Status MeasureString(const String& string_, INT length, TGPFont* font, const TGPRectF& layoutRect, TGPRectF& boundingBox);
    // length is not used: the whole text is drawn.
    Status DrawString(const String& string_, INT length, TGPFont* font, const TGPRectF& layoutRect,
                      TGPStringFormat* stringFormat, TGPBrush* brush);
    Status DrawString(const String& string_, INT length, TGPFont* font, const TGPPointF& origin, TGPBrush* brush);
    Status DrawString(const String& string_, INT length, TGPFont* font, const TGPPointF& origin,
                      TGPStringFormat* stringFormat, TGPBrush* brush);

    // The window system's font: a TFont-like object with Name(), Size() (points), Style() (a set of
    // fsBold, fsItalic, fsUnderline, fsStrikeOut, whose bits are GDI+'s) and Color().
    template <typename TFontLike>
    TGPFont* MakeFont(TFontLike* AFont) { return MakeFont(AFont->Name(), AFont->Size(), INT(AFont->Style().ToBits())); }
    template <typename TFontLike>
    Integer TextWidth(const String& string_, TFontLike* font) { return TextExtent(string_, MakeFont(font)).cx; }
    template <typename TFontLike>
    Integer TextHeight(const String& string_, TFontLike* font) { return TextExtent(string_, MakeFont(font)).cy; }
    template <typename TFontLike>
    Integer DrawText(const String& string_, Integer len, TRect& rect, TFontLike* font, UINT style, TColor bkColor) {
        return DrawText(string_, len, rect, MakeFont(font), font->Size(), font->Color(), style, bkColor);
    }

    TGPFont* MakeFont(const String& Name, Integer Size, INT Style);
    ::Status GetLastStatus();

protected:
    GpGraphics* nativeGraphics = nullptr;
    ::Status lastResult = ::Status::Ok;

private:
    ::Status Record(::Status S);
    TSize TextExtent(const String& Text, TGPFont* Font);  // frees Font
    Integer DrawText(const String& Text, Integer Len, TRect& Rect, TGPFont* Font, Integer Size, TColor FontColor,
                     UINT Style, TColor BkColor);  // frees Font
};

class TGPBrush : public TGdiplusBase {
public:
    TGPBrush();  // no handle, status NotImplemented
    TGPBrush(GpBrush* nativeBrush, ::Status status);
    ~TGPBrush() override;
    GpBrush* Handle() const { return nativeBrush; }
    ::Status GetLastStatus();

protected:
    ::Status Record(::Status S);
    GpBrush* nativeBrush = nullptr;
    ::Status lastResult = ::Status::Ok;
    struct TEmpty {};
    explicit TGPBrush(TEmpty) {}
};

class TGPSolidBrush : public TGPBrush {
public:
    TGPSolidBrush() : TGPBrush(TEmpty{}) {}
    explicit TGPSolidBrush(ARGB color);
    TGPSolidBrush(GpBrush* nativeBrush, ::Status status) : TGPBrush(nativeBrush, status) {}
};

class TGPHatchBrush : public TGPBrush {
public:
    TGPHatchBrush() : TGPBrush(TEmpty{}) {}
    TGPHatchBrush(HatchStyle hatchStyle, ARGB foreColor, ARGB backColor = 0xFF000000);
    TGPHatchBrush(GpBrush* nativeBrush, ::Status status) : TGPBrush(nativeBrush, status) {}
    HatchStyle GetHatchStyle();
    ::Status GetForegroundColor(ARGB& color);
    ::Status GetBackgroundColor(ARGB& color);
};

class TGPTextureBrush : public TGPBrush {
public:
    TGPTextureBrush() : TGPBrush(TEmpty{}) {}
    TGPTextureBrush(TGPImage* image, WrapMode wrapMode = WrapMode::WrapModeTile);
    TGPTextureBrush(TGPImage* image, WrapMode wrapMode, const TGPRectF& dstRect);
    TGPTextureBrush(TGPImage* image, WrapMode wrapMode, REAL dstX, REAL dstY, REAL dstWidth, REAL dstHeight);
    TGPTextureBrush(TGPImage* image, WrapMode wrapMode, const TGPRect& dstRect);
    TGPTextureBrush(TGPImage* image, WrapMode wrapMode, INT dstX, INT dstY, INT dstWidth, INT dstHeight);
    TGPTextureBrush(TGPImage* image, const TGPRectF& dstRect, TGPImageAttributes* imageAttributes = nullptr);
    TGPTextureBrush(TGPImage* image, const TGPRect& dstRect, TGPImageAttributes* imageAttributes = nullptr);
    TGPTextureBrush(GpBrush* nativeBrush, ::Status status) : TGPBrush(nativeBrush, status) {}
    ::Status ResetTransform();
    ::Status TranslateTransform(REAL dx, REAL dy, MatrixOrder order = MatrixOrder::MatrixOrderPrepend);
    ::Status ScaleTransform(REAL sx, REAL sy, MatrixOrder order = MatrixOrder::MatrixOrderPrepend);
    ::Status RotateTransform(REAL angle, MatrixOrder order = MatrixOrder::MatrixOrderPrepend);
    ::Status SetWrapMode(WrapMode wrapMode);
    WrapMode GetWrapMode();
    TGPImage* GetImage();
};

class TGPLinearGradientBrush : public TGPBrush {
public:
    TGPLinearGradientBrush() = default;
    TGPLinearGradientBrush(const TGPPointF& point1, const TGPPointF& point2, ARGB color1, ARGB color2);
    TGPLinearGradientBrush(const TGPPoint& point1, const TGPPoint& point2, ARGB color1, ARGB color2);
    TGPLinearGradientBrush(const TGPRectF& rect, ARGB color1, ARGB color2, LinearGradientMode mode);
    TGPLinearGradientBrush(const TGPRect& rect, ARGB color1, ARGB color2, LinearGradientMode mode);
    TGPLinearGradientBrush(const TGPRectF& rect, ARGB color1, ARGB color2, REAL angle, BOOL isAngleScalable = FALSE);
    TGPLinearGradientBrush(const TGPRect& rect, ARGB color1, ARGB color2, REAL angle, BOOL isAngleScalable = FALSE);
    ::Status SetGammaCorrection(BOOL useGammaCorrection);
    ::Status SetInterpolationColors(const ARGB* presetColors, const REAL* blendPositions, INT count);

private:
    friend class TGPPen;
    TGPLinearGradientBrush(GpBrush* nativeBrush, ::Status status) : TGPBrush(nativeBrush, status) {}
};

class TGPPathGradientBrush : public TGPBrush {
public:
    explicit TGPPathGradientBrush(TGPGraphicsPath* path);
    ::Status SetCenterColor(ARGB color);
    ::Status GetCenterColor(ARGB& Color);
    ::Status SetCenterPoint(const TGPPointF& point);
    ::Status SetCenterPoint(const TGPPoint& point);
    ::Status GetCenterPoint(TGPPointF& point);
    ::Status GetCenterPoint(TGPPoint& point);
    INT GetPointCount();
    ::Status SetSurroundColors(const ARGB* colors, INT& count);
    ::Status GetSurroundColors(ARGB* colors, INT& count);
    ::Status SetInterpolationColors(const ARGB* presetColors, const REAL* blendPositions, INT count);
    ::Status SetGammaCorrection(BOOL useGammaCorrection);
    ::Status SetWrapMode(WrapMode wrapMode);
};

class TGPPen : public TGdiplusBase {
public:
    TGPPen(ARGB color, REAL width = 1);
    TGPPen(TGPBrush* brush, REAL width = 1);
    ~TGPPen() override;
    ::Status SetBrush(TGPBrush* brush);
    TGPBrush* GetBrush();
    INT GetPenType();
    ::Status SetDashStyle(DashStyle dashStyle);
    DashStyle GetDashStyle();
    ::Status SetEndCap(INT endCap);
    GpPen* Handle() const { return nativePen; }
    ::Status GetLastStatus();

protected:
    GpPen* nativePen = nullptr;
    ::Status lastResult = ::Status::Ok;

private:
    ::Status Record(::Status S);
};

class TGPStringFormat : public TGdiplusBase {
public:
    explicit TGPStringFormat(INT formatFlags = 0, LANGID language = 0);
    explicit TGPStringFormat(TGPStringFormat* format);
    TGPStringFormat(GpStringFormat* clonedStringFormat, ::Status status);
    ~TGPStringFormat() override;
    ::Status SetAlignment(StringAlignment align);
    StringAlignment GetAlignment();
    ::Status SetLineAlignment(StringAlignment align);
    StringAlignment GetLineAlignment();
    ::Status SetTrimming(StringTrimming trimming);
    StringTrimming GetTrimming();
    ::Status SetFormatFlags(INT format);
    INT GetFormatFlags();
    ::Status SetHotkeyPrefix(HotkeyPrefix hotkeyPrefix);
    HotkeyPrefix GetHotkeyPrefix();
    GpStringFormat* Handle() const { return nativeFormat; }
    ::Status GetLastStatus();
    // The process's typographic format (no padding, no fitting): shared, never freed by callers.
    static TGPStringFormat* GenericTypographic();

protected:
    GpStringFormat* nativeFormat = nullptr;
    ::Status lastError = ::Status::Ok;

private:
    ::Status Record(::Status S);
};

class TGPFontCollection : public TGdiplusBase {
public:
    TGPFontCollection() = default;
    GpFontCollection* Handle() const { return nativeFontCollection; }

protected:
    GpFontCollection* nativeFontCollection = nullptr;
    ::Status lastResult = ::Status::Ok;
};

class TGPFontFamily : public TGdiplusBase {
public:
    TGPFontFamily(const String& name, TGPFontCollection* fontCollection = nullptr);
    TGPFontFamily(GpFontFamily* nativeOrig, ::Status status);
    ~TGPFontFamily() override;
    // Process-wide families owned by the unit; never freed by callers.
    static TGPFontFamily* GenericSansSerif();
    static TGPFontFamily* GenericSerif();
    static TGPFontFamily* GenericMonospace();
    ::Status Status() const { return lastResult; }
    GpFontFamily* Handle() const { return nativeFamily; }

protected:
    GpFontFamily* nativeFamily = nullptr;
    ::Status lastResult = ::Status::Ok;

private:
    TGPFontFamily() = default;
};

class TGPFont : public TGdiplusBase {
public:
    TGPFont(TGPFontFamily* family, REAL emSize, INT style = FontStyleRegular, Unit_ unit_ = Unit_::UnitPoint);
    // style is the platform's font style set (its bits are GDI+'s).
    template <typename E>
    TGPFont(const String& familyName, REAL emSize, TSet<E> style, Unit_ unit_ = Unit_::UnitPoint,
            TGPFontCollection* fontCollection = nullptr)
        : TGPFont(familyName, emSize, INT(style.ToBits()), unit_, fontCollection) {}
    TGPFont(const String& familyName, REAL emSize, INT style, Unit_ unit_, TGPFontCollection* fontCollection);
    TGPFont(GpFont* font, ::Status status);
    ~TGPFont() override;
    ::Status Status() const { return lastResult; }
    GpFont* Handle() const { return nativeFont; }

protected:
    GpFont* nativeFont = nullptr;
    ::Status lastResult = ::Status::Ok;
};

class TGPRegion : public TGdiplusBase {
public:
    explicit TGPRegion(const TGPRectF& rect);
    explicit TGPRegion(TGPGraphicsPath* path);
    ~TGPRegion() override;
    ::Status Exclude(TGPGraphicsPath* path);
    ::Status Union(TGPRegion* region);
    GpRegion* Handle() const { return nativeRegion; }
    ::Status GetLastStatus();

protected:
    GpRegion* nativeRegion = nullptr;
    ::Status lastResult = ::Status::Ok;

private:
    ::Status Record(::Status S);
};

class TGPMatrix : public TGdiplusBase {
public:
    TGPMatrix();
    TGPMatrix(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy);
    // dstplg: the three corners (top left, top right, bottom left) the rectangle maps to.
    TGPMatrix(const TGPRectF& rect, const TGPPointF* dstplg);
    TGPMatrix(const TGPRect& rect, const TGPPoint* dstplg);
    ~TGPMatrix() override;
    TGPMatrix* Clone();
    ::Status GetElements(TMatrixArray& m);
    ::Status SetElements(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy);
    ::Status Reset();
    REAL OffsetX();
    REAL OffsetY();
    ::Status Multiply(TGPMatrix* matrix, MatrixOrder order = MatrixOrder::MatrixOrderPrepend);
    ::Status Translate(REAL offsetX, REAL offsetY, MatrixOrder order = MatrixOrder::MatrixOrderPrepend);
    ::Status Scale(REAL scaleX, REAL scaleY, MatrixOrder order = MatrixOrder::MatrixOrderPrepend);
    ::Status Rotate(REAL angle, MatrixOrder order = MatrixOrder::MatrixOrderPrepend);
    ::Status RotateAt(REAL angle, const TGPPointF& center, MatrixOrder order = MatrixOrder::MatrixOrderPrepend);
    ::Status Shear(REAL shearX, REAL shearY, MatrixOrder order = MatrixOrder::MatrixOrderPrepend);
    ::Status Invert();
    ::Status TransformPoints(TGPPointF* pts, INT count = 1);
    ::Status TransformPoints(TGPPoint* pts, INT count = 1);
    ::Status TransformVectors(TGPPointF* pts, INT count = 1);
    ::Status TransformVectors(TGPPoint* pts, INT count = 1);
    BOOL IsInvertible();
    BOOL IsIdentity();
    GpMatrix* Handle() const { return nativeMatrix; }
    ::Status GetLastStatus();

protected:
    GpMatrix* nativeMatrix = nullptr;
    ::Status lastResult = ::Status::Ok;

private:
    TGPMatrix(GpMatrix* Adopted, ::Status S) : nativeMatrix(Adopted), lastResult(S) {}
    ::Status Record(::Status S);
};

class TGPGraphicsPath : public TGdiplusBase {
public:
    explicit TGPGraphicsPath(FillMode fillMode = FillMode::FillModeAlternate);
    explicit TGPGraphicsPath(GpPath* nativePath);
    TGPGraphicsPath(const TGPPointF* points, const BYTE* types, INT count, FillMode fillMode = FillMode::FillModeAlternate);
    ~TGPGraphicsPath() override;
    ::Status Reset();
    ::Status CloseFigure();
    ::Status AddLine(const TGPPointF& pt1, const TGPPointF& pt2);
    ::Status AddLine(REAL x1, REAL y1, REAL x2, REAL y2);
    ::Status AddLines(const TGPPoint* points, INT count);
    ::Status AddRectangle(const TGPRectF& rect);
    ::Status AddRectangle(const TGPRect& rect);
    ::Status AddArc(const TGPRectF& rect, REAL startAngle, REAL sweepAngle);
    ::Status AddArc(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
    ::Status AddPie(const TGPRectF& rect, REAL startAngle, REAL sweepAngle);
    ::Status AddPie(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
    ::Status AddEllipse(const TGPRectF& rect);
    ::Status AddEllipse(REAL x, REAL y, REAL width, REAL height);
    ::Status AddPolygon(const TGPPointF* points, INT count);
    ::Status AddPolygon(const TGPPoint* points, INT count);
    ::Status AddCurve(const TGPPointF* points, INT count);
    ::Status AddCurve(const TGPPoint* points, INT count);
    ::Status AddCurve(const TGPPoint* points, INT count, REAL tension);
    ::Status AddBezier(const TGPPointF& pt1, const TGPPointF& pt2, const TGPPointF& pt3, const TGPPointF& pt4);
    ::Status AddBezier(const TGPPoint& pt1, const TGPPoint& pt2, const TGPPoint& pt3, const TGPPoint& pt4);
    ::Status AddBezier(REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4);
    ::Status AddString(const String& string_, INT length, TGPFontFamily* family, INT style, REAL emSize,
                       const TGPRectF& layoutRect, TGPStringFormat* format);
    ::Status AddString(const String& string_, INT length, TGPFontFamily* family, INT style, REAL emSize,
                       const TGPPointF& origin, TGPStringFormat* format);
    ::Status GetBounds(TGPRectF& bounds, TGPMatrix* matrix = nullptr, TGPPen* pen = nullptr);
    INT GetPointCount();
    ::Status GetPathPoints(TGPPointF* points, INT count);
    ::Status GetPathTypes(BYTE* types, INT count);
    GpPath* Handle() const { return nativePath; }
    ::Status GetLastStatus();

protected:
    GpPath* nativePath = nullptr;
    ::Status lastResult = ::Status::Ok;

private:
    ::Status Record(::Status S);
};

class TGPImage : public TGdiplusBase {
public:
    TGPImage(const String& filename, BOOL useEmbeddedColorManagement = FALSE);
    TGPImage(TStream* stream, BOOL useEmbeddedColorManagement = FALSE);
    TGPImage(GpImage* nativeImage, ::Status status);
    ~TGPImage() override;
    TGPImageFormat GetFormat();
    UINT GetWidth();
    UINT GetHeight();
    UINT Width() { return GetWidth(); }
    UINT Height() { return GetHeight(); }
    PixelFormat GetPixelFormat();
    UINT GetPixelDepth();
    BOOL HasAlphaChannel();
    BOOL HasPalette();
    TGPImage* GetThumbnailImage(UINT thumbWidth, UINT thumbHeight, GetThumbnailImageAbort callback = nullptr,
                                void* callbackData = nullptr);
    ::Status Save(const String& filename, const CLSID& clsidEncoder, const EncoderParameters* encoderParams = nullptr);
    ::Status Save(TStream* stream, const CLSID& clsidEncoder, const EncoderParameters* encoderParams = nullptr);
    ::Status SaveAdd(TGPImage* newImage, const EncoderParameters* encoderParams);
    ::Status RotateFlip(RotateFlipType rotateFlipType);
    UINT GetFrameCount(const GUID& dimensionID);
    ::Status SelectActiveFrame(const GUID& dimensionID, UINT frameIndex);
    GpImage* Handle() const { return nativeImage; }
    ::Status GetLastStatus();

protected:
    TGPImage() = default;
    ::Status Record(::Status S);
    GpImage* nativeImage = nullptr;
    ::Status lastResult = ::Status::Ok;
};

class TGPBitmap : public TGPImage {
public:
    TGPBitmap(TStream* stream, BOOL useEmbeddedColorManagement = FALSE);
    explicit TGPBitmap(GpBitmap* nativeBitmap);
    TGPBitmap(INT width, INT height, PixelFormat format = PixelFormat32bppARGB);
    static TGPBitmap* FromStream(TStream* stream, BOOL useEmbeddedColorManagement = FALSE);
    ::Status GetHBITMAP(ARGB colorBackground, HBITMAP& hbmReturn);
    ::Status GetPixel(INT x, INT y, ARGB& color);
    ::Status SetPixel(INT x, INT y, ARGB color);
};

class TGPImageAttributes : public TGdiplusBase {
public:
    TGPImageAttributes();
    ~TGPImageAttributes() override;
    TGPImageAttributes* Clone();
    ::Status SetToIdentity(ColorAdjustType type_ = ColorAdjustType::ColorAdjustTypeDefault);
    ::Status Reset(ColorAdjustType type_ = ColorAdjustType::ColorAdjustTypeDefault);
    ::Status SetColorMatrix(const ColorMatrix& colorMatrix, ColorMatrixFlags mode = ColorMatrixFlags::ColorMatrixFlagsDefault,
                            ColorAdjustType type_ = ColorAdjustType::ColorAdjustTypeDefault);
    ::Status ClearColorMatrix(ColorAdjustType type_ = ColorAdjustType::ColorAdjustTypeDefault);
    ::Status SetColorMatrices(const ColorMatrix& colorMatrix, const ColorMatrix& grayMatrix,
                              ColorMatrixFlags mode = ColorMatrixFlags::ColorMatrixFlagsDefault,
                              ColorAdjustType type_ = ColorAdjustType::ColorAdjustTypeDefault);
    ::Status ClearColorMatrices(ColorAdjustType Type_ = ColorAdjustType::ColorAdjustTypeDefault);
    ::Status SetThreshold(REAL threshold, ColorAdjustType type_ = ColorAdjustType::ColorAdjustTypeDefault);
    ::Status ClearThreshold(ColorAdjustType type_ = ColorAdjustType::ColorAdjustTypeDefault);
    ::Status SetGamma(REAL gamma, ColorAdjustType type_ = ColorAdjustType::ColorAdjustTypeDefault);
    ::Status ClearGamma(ColorAdjustType type_ = ColorAdjustType::ColorAdjustTypeDefault);
    ::Status SetNoOp(ColorAdjustType type_ = ColorAdjustType::ColorAdjustTypeDefault);
    ::Status ClearNoOp(ColorAdjustType Type_ = ColorAdjustType::ColorAdjustTypeDefault);
    ::Status SetColorKey(ARGB colorLow, ARGB colorHigh, ColorAdjustType type_ = ColorAdjustType::ColorAdjustTypeDefault);
    ::Status ClearColorKey(ColorAdjustType type_ = ColorAdjustType::ColorAdjustTypeDefault);
    ::Status SetOutputChannel(ColorChannelFlags channelFlags, ColorAdjustType type_ = ColorAdjustType::ColorAdjustTypeDefault);
    ::Status ClearOutputChannel(ColorAdjustType type_ = ColorAdjustType::ColorAdjustTypeDefault);
    ::Status SetOutputChannelColorProfile(const String& colorProfileFilename,
                                          ColorAdjustType type_ = ColorAdjustType::ColorAdjustTypeDefault);
    ::Status ClearOutputChannelColorProfile(ColorAdjustType type_ = ColorAdjustType::ColorAdjustTypeDefault);
    ::Status SetRemapTable(UINT mapSize, const ColorMap* map, ColorAdjustType type_ = ColorAdjustType::ColorAdjustTypeDefault);
    ::Status ClearRemapTable(ColorAdjustType type_ = ColorAdjustType::ColorAdjustTypeDefault);
    ::Status SetBrushRemapTable(UINT mapSize, const ColorMap* map);
    ::Status ClearBrushRemapTable();
    ::Status SetWrapMode(WrapMode wrap, ARGB color = 0xFF000000, BOOL clamp = FALSE);
    ::Status GetAdjustedPalette(ColorPalette* colorPalette, ColorAdjustType colorAdjustType);
    GpImageAttributes* Handle() const { return nativeImageAttr; }
    ::Status GetLastStatus();

protected:
    GpImageAttributes* nativeImageAttr = nullptr;
    ::Status lastResult = ::Status::Ok;

private:
    TGPImageAttributes(GpImageAttributes* Adopted, ::Status S) : nativeImageAttr(Adopted), lastResult(S) {}
    ::Status Record(::Status S);
};

// ---------------------------------------------------------------------------------------------
// Drawing routines

enum class TVazGradientType {
    gtSolid, gtRadial, gtVertical, gtHorizontal, gtForwardDiagonal, gtBackwardDiagonal, gtAngle, gtHatch,
    gtPath, gtTexture, gtNone
};

class TVazGDIPPicture;  // graphics/GDIPPicture.h: the texture of gtTexture

struct TFillGradientParams {
    TGPGraphics* Graphics = nullptr;
    TGPGraphicsPath* Path = nullptr;
    bool UsePath = false;
    TGPRectF R;
    TVazGradientType GradientType = TVazGradientType::gtSolid;
    TColor Color = 0;
    TColor ColorTo = 0;
    Integer Opacity = 255;
    Integer OpacityTo = 255;
    HatchStyle HatchStyle_ = HatchStyle::HatchStyleHorizontal;
    Integer Angle = 0;
    TVazGDIPPicture* Picture = nullptr;
    TColor BorderColor = clNone;
    Integer BorderWidth = 1;
    DashStyle BorderStyle = DashStyle::DashStyleSolid;
    bool TopLine = false;
};

inline TGPPoint MakeGPPoint(Integer X, Integer Y) { return {X, Y}; }
inline TGPPointF MakeGPPointF(REAL X, REAL Y) { return {X, Y}; }
inline TGPRectF MakeGPRectF(REAL X, REAL Y, REAL Width, REAL Height) { return {X, Y, Width, Height}; }
ARGB ColorToARGB(TColor Color);
ARGB MakeARGBFromColor(Byte Alpha, TColor Color);
void FillGradient(TFillGradientParams P);

// ---------------------------------------------------------------------------------------------
// Look flags and the cached DPI scale (process-wide, user-interface thread only)

void SetScenicRibbonFlag(bool Value);
bool GetScenicRibbonFlag();
void SetWin8Flag(bool Value);
bool GetWin8Flag();
void SetWin10Flag(bool Value);
bool GetWin10Flag();
void SetGlassFlag(bool Value);
bool GetGlassFlag();
class TControl;
// The scale of the control's resolution against 96 dpi, measured on the default font; also kept
// as the cached scale.
Single CalcControlDPIScale(TControl* Control);
Single GetCachedDPIScale();
