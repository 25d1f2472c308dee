// The wrapper classes: one flat call per method, the last failure kept.
#include "graphics/VazGDIP.h"

#include <cstring>
#include <new>

namespace {

// GDI+ runs from program start to program end.
struct TGdiplusSession {
    GdiplusStartupInput Input;
    GdiplusStartupOutput Output;
    ULONG_PTR Token = 0;
    TGdiplusSession() {
        Input.SuppressBackgroundThread = TRUE;
        Start();
        // The notification hook is only for systems before version 6; this platform reports 6.2.
    }
    ~TGdiplusSession() { GdiplusShutdown(Token); }
    void Start() { GdiplusStartup(&Token, &Input, &Output); }
};

TGdiplusSession& Session() {
    static TGdiplusSession S;
    return S;
}
const TGdiplusSession& StartedAtLoad = Session();

Status Keep(Status& Last, Status S) {
    if (S != Status::Ok) Last = S;
    return S;
}

Status TakeStatus(Status& Last) {
    Status S = Last;
    Last = Status::Ok;
    return S;
}

}  // namespace

void* TGdiplusBase::operator new(std::size_t Size) {
    void* P = GdipAlloc(Size);
    if (!P) {
        Session().Start();
        P = GdipAlloc(Size);
    }
    if (!P) throw std::bad_alloc();
    std::memset(P, 0, Size);
    return P;
}

void TGdiplusBase::operator delete(void* Ptr) { GdipFree(Ptr); }

// ---------------------------------------------------------------------------------------------
// TGPGraphics

TGPGraphics::TGPGraphics(HDC hdc) { lastResult = GdipCreateFromHDC(hdc, &nativeGraphics); }

TGPGraphics::TGPGraphics(TGPImage* image) {
    if (image) lastResult = GdipGetImageGraphicsContext(image->Handle(), &nativeGraphics);
}

TGPGraphics::~TGPGraphics() { GdipDeleteGraphics(nativeGraphics); }
TGPGraphics* TGPGraphics::FromImage(TGPImage* image) { return new TGPGraphics(image); }
Status TGPGraphics::Record(Status S) { return Keep(lastResult, S); }
Status TGPGraphics::GetLastStatus() { return TakeStatus(lastResult); }
void TGPGraphics::Flush(FlushIntention intention) { GdipFlush(nativeGraphics, intention); }
Status TGPGraphics::Clear(ARGB color) { return Record(GdipGraphicsClear(nativeGraphics, color)); }

HDC TGPGraphics::GetHDC() {
    HDC Dc = nullptr;
    Record(GdipGetDC(nativeGraphics, &Dc));
    return Dc;
}

void TGPGraphics::ReleaseHDC(HDC hdc) { Record(GdipReleaseDC(nativeGraphics, hdc)); }

Status TGPGraphics::SetTextRenderingHint(TextRenderingHint newMode) {
    return Record(GdipSetTextRenderingHint(nativeGraphics, newMode));
}

TextRenderingHint TGPGraphics::GetTextRenderingHint() {
    TextRenderingHint H = TextRenderingHint::TextRenderingHintSystemDefault;
    Record(GdipGetTextRenderingHint(nativeGraphics, &H));
    return H;
}

Status TGPGraphics::SetSmoothingMode(INT smoothingMode) { return Record(GdipSetSmoothingMode(nativeGraphics, smoothingMode)); }

INT TGPGraphics::GetSmoothingMode() {
    INT Mode = SmoothingModeInvalid;
    if (Record(GdipGetSmoothingMode(nativeGraphics, &Mode)) != Status::Ok) return SmoothingModeInvalid;
    return Mode;
}

Status TGPGraphics::SetCompositingQuality(INT compositingQuality) {
    return Record(GdipSetCompositingQuality(nativeGraphics, compositingQuality));
}

INT TGPGraphics::GetCompositingQuality() {
    INT Q = CompositingQualityDefault;
    Record(GdipGetCompositingQuality(nativeGraphics, &Q));
    return Q;
}

Status TGPGraphics::SetTransform(TGPMatrix* matrix) { return Record(GdipSetWorldTransform(nativeGraphics, matrix->Handle())); }
Status TGPGraphics::ResetTransform() { return Record(GdipResetWorldTransform(nativeGraphics)); }
Status TGPGraphics::MultiplyTransform(TGPMatrix* matrix, MatrixOrder order) {
    return Record(GdipMultiplyWorldTransform(nativeGraphics, matrix->Handle(), order));
}
Status TGPGraphics::TranslateTransform(REAL dx, REAL dy, MatrixOrder order) {
    return Record(GdipTranslateWorldTransform(nativeGraphics, dx, dy, order));
}
Status TGPGraphics::ScaleTransform(REAL sx, REAL sy, MatrixOrder order) {
    return Record(GdipScaleWorldTransform(nativeGraphics, sx, sy, order));
}
Status TGPGraphics::RotateTransform(REAL angle, MatrixOrder order) {
    return Record(GdipRotateWorldTransform(nativeGraphics, angle, order));
}
Status TGPGraphics::SetClip(TGPRegion* region, CombineMode combineMode) {
    return Record(GdipSetClipRegion(nativeGraphics, region->Handle(), combineMode));
}
Status TGPGraphics::SetClip(TGPGraphicsPath* path, CombineMode combineMode) {
    return Record(GdipSetClipPath(nativeGraphics, path->Handle(), combineMode));
}
Status TGPGraphics::ExcludeClip(const TGPRectF& rect) {
    return Record(GdipSetClipRect(nativeGraphics, rect.X, rect.Y, rect.Width, rect.Height, CombineMode::CombineModeExclude));
}
Status TGPGraphics::ExcludeClip(TGPRegion* region) {
    return Record(GdipSetClipRegion(nativeGraphics, region->Handle(), CombineMode::CombineModeExclude));
}
Status TGPGraphics::ResetClip() { return Record(GdipResetClip(nativeGraphics)); }

Status TGPGraphics::DrawLine(TGPPen* pen, REAL x1, REAL y1, REAL x2, REAL y2) {
    return Record(GdipDrawLine(nativeGraphics, pen->Handle(), x1, y1, x2, y2));
}
Status TGPGraphics::DrawRectangle(TGPPen* pen, const TGPRectF& rect) {
    return DrawRectangle(pen, rect.X, rect.Y, rect.Width, rect.Height);
}
Status TGPGraphics::DrawRectangle(TGPPen* pen, REAL x, REAL y, REAL width, REAL height) {
    return Record(GdipDrawRectangle(nativeGraphics, pen->Handle(), x, y, width, height));
}
Status TGPGraphics::DrawEllipse(TGPPen* pen, const TGPRectF& rect) { return DrawEllipse(pen, rect.X, rect.Y, rect.Width, rect.Height); }
Status TGPGraphics::DrawEllipse(TGPPen* pen, REAL x, REAL y, REAL width, REAL height) {
    return Record(GdipDrawEllipse(nativeGraphics, pen->Handle(), x, y, width, height));
}
Status TGPGraphics::DrawEllipse(TGPPen* pen, const TGPRect& rect) { return DrawEllipse(pen, rect.X, rect.Y, rect.Width, rect.Height); }
Status TGPGraphics::DrawEllipse(TGPPen* pen, INT x, INT y, INT width, INT height) {
    return Record(GdipDrawEllipseI(nativeGraphics, pen->Handle(), x, y, width, height));
}
Status TGPGraphics::DrawArc(TGPPen* pen, const TGPRectF& rect, REAL startAngle, REAL sweepAngle) {
    return DrawArc(pen, rect.X, rect.Y, rect.Width, rect.Height, startAngle, sweepAngle);
}
Status TGPGraphics::DrawArc(TGPPen* pen, REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle) {
    return Record(GdipDrawArc(nativeGraphics, pen->Handle(), x, y, width, height, startAngle, sweepAngle));
}
Status TGPGraphics::DrawBezier(TGPPen* pen, const TGPPointF& pt1, const TGPPointF& pt2, const TGPPointF& pt3, const TGPPointF& pt4) {
    return DrawBezier(pen, pt1.X, pt1.Y, pt2.X, pt2.Y, pt3.X, pt3.Y, pt4.X, pt4.Y);
}
Status TGPGraphics::DrawBezier(TGPPen* pen, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4) {
    return Record(GdipDrawBezier(nativeGraphics, pen->Handle(), x1, y1, x2, y2, x3, y3, x4, y4));
}
Status TGPGraphics::DrawBeziers(TGPPen* pen, const TGPPointF* points, INT count) {
    return Record(GdipDrawBeziers(nativeGraphics, pen->Handle(), points, count));
}
Status TGPGraphics::DrawPath(TGPPen* pen, TGPGraphicsPath* path) {
    return Record(GdipDrawPath(nativeGraphics, pen ? pen->Handle() : nullptr, path ? path->Handle() : nullptr));
}
Status TGPGraphics::FillRectangle(TGPBrush* brush, const TGPRectF& rect) {
    return FillRectangle(brush, rect.X, rect.Y, rect.Width, rect.Height);
}
Status TGPGraphics::FillRectangle(TGPBrush* brush, REAL x, REAL y, REAL width, REAL height) {
    return Record(GdipFillRectangle(nativeGraphics, brush->Handle(), x, y, width, height));
}
Status TGPGraphics::FillEllipse(TGPBrush* brush, const TGPRectF& rect) { return FillEllipse(brush, rect.X, rect.Y, rect.Width, rect.Height); }
Status TGPGraphics::FillEllipse(TGPBrush* brush, REAL x, REAL y, REAL width, REAL height) {
    return Record(GdipFillEllipse(nativeGraphics, brush->Handle(), x, y, width, height));
}
Status TGPGraphics::FillEllipse(TGPBrush* brush, const TGPRect& rect) { return FillEllipse(brush, rect.X, rect.Y, rect.Width, rect.Height); }
Status TGPGraphics::FillEllipse(TGPBrush* brush, INT x, INT y, INT width, INT height) {
    return Record(GdipFillEllipseI(nativeGraphics, brush->Handle(), x, y, width, height));
}
Status TGPGraphics::FillPolygon(TGPBrush* brush, const TGPPointF* points, INT count, FillMode fillMode) {
    return Record(GdipFillPolygon(nativeGraphics, brush->Handle(), points, count, fillMode));
}
Status TGPGraphics::FillPolygon(TGPBrush* brush, const TGPPoint* points, INT count, FillMode fillMode) {
    return Record(GdipFillPolygonI(nativeGraphics, brush->Handle(), points, count, fillMode));
}
Status TGPGraphics::FillPath(TGPBrush* brush, TGPGraphicsPath* path) {
    return Record(GdipFillPath(nativeGraphics, brush->Handle(), path->Handle()));
}
Status TGPGraphics::DrawImage(TGPImage* image, INT x, INT y) {
    return Record(GdipDrawImageI(nativeGraphics, image ? image->Handle() : nullptr, x, y));
}
Status TGPGraphics::DrawImage(TGPImage* image, const TGPRectF& rect) { return DrawImage(image, rect.X, rect.Y, rect.Width, rect.Height); }
Status TGPGraphics::DrawImage(TGPImage* image, REAL x, REAL y, REAL width, REAL height) {
    return Record(GdipDrawImageRect(nativeGraphics, image ? image->Handle() : nullptr, x, y, width, height));
}
Status TGPGraphics::DrawImage(TGPImage* image, const TGPRectF& destRect, REAL srcx, REAL srcy, REAL srcwidth,
                              REAL srcheight, Unit_ srcUnit, TGPImageAttributes* imageAttributes,
                              DrawImageAbort callback, void* callbackData) {
    return Record(GdipDrawImageRectRect(nativeGraphics, image ? image->Handle() : nullptr, destRect.X, destRect.Y,
                                        destRect.Width, destRect.Height, srcx, srcy, srcwidth, srcheight, srcUnit,
                                        imageAttributes ? imageAttributes->Handle() : nullptr, callback, callbackData));
}

Status TGPGraphics::MeasureString(const String& string_, INT length, TGPFont* font, const TGPRectF& layoutRect,
                                  TGPStringFormat* stringFormat, TGPRectF& boundingBox, INT* codepointsFitted,
                                  INT* linesFilled) {
    return Record(GdipMeasureString(nativeGraphics, string_.c_str(), length, font ? font->Handle() : nullptr, &layoutRect,
                                    stringFormat ? stringFormat->Handle() : nullptr, &boundingBox, codepointsFitted,
                                    linesFilled));
}

Status TGPGraphics::MeasureString(const String& string_, INT length, TGPFont* font, const TGPPointF& origin,
                                  TGPStringFormat* stringFormat, TGPRectF& boundingBox) {
    return MeasureString(string_, length, font, TGPRectF{origin.X, origin.Y, 0, 0}, stringFormat, boundingBox);
}

Status TGPGraphics::MeasureString(const String& string_, INT length, TGPFont* font, const TGPRectF& layoutRect,
                                  TGPRectF& boundingBox) {
    return MeasureString(string_, length, font, layoutRect, nullptr, boundingBox);
}

Status TGPGraphics::DrawString(const String& string_, INT, TGPFont* font, const TGPRectF& layoutRect,
                               TGPStringFormat* stringFormat, TGPBrush* brush) {
    return Record(GdipDrawString(nativeGraphics, string_.c_str(), INT(string_.size()), font ? font->Handle() : nullptr,
                                 &layoutRect, stringFormat ? stringFormat->Handle() : nullptr, brush ? brush->Handle() : nullptr));
}

Status TGPGraphics::DrawString(const String& string_, INT length, TGPFont* font, const TGPPointF& origin, TGPBrush* brush) {
    return DrawString(string_, length, font, TGPRectF{origin.X, origin.Y, 0, 0}, nullptr, brush);
}

Status TGPGraphics::DrawString(const String& string_, INT length, TGPFont* font, const TGPPointF& origin,
                               TGPStringFormat* stringFormat, TGPBrush* brush) {
    return DrawString(string_, length, font, TGPRectF{origin.X, origin.Y, 0, 0}, stringFormat, brush);
}

// ---------------------------------------------------------------------------------------------
// Brushes

TGPBrush::TGPBrush() : lastResult(Status::NotImplemented) {}
TGPBrush::TGPBrush(GpBrush* nativeBrush_, Status status) : nativeBrush(nativeBrush_), lastResult(status) {}
TGPBrush::~TGPBrush() { GdipDeleteBrush(nativeBrush); }
Status TGPBrush::Record(Status S) { return Keep(lastResult, S); }
Status TGPBrush::GetLastStatus() { return TakeStatus(lastResult); }

TGPSolidBrush::TGPSolidBrush(ARGB color) : TGPBrush(TEmpty{}) {
    GpSolidFill* B = nullptr;
    lastResult = GdipCreateSolidFill(color, &B);
    nativeBrush = B ? ToGpBrush(B) : nullptr;
}

TGPHatchBrush::TGPHatchBrush(HatchStyle hatchStyle, ARGB foreColor, ARGB backColor) : TGPBrush(TEmpty{}) {
    GpHatch* B = nullptr;
    lastResult = GdipCreateHatchBrush(hatchStyle, foreColor, backColor, &B);
    nativeBrush = B ? ToGpBrush(B) : nullptr;
}

HatchStyle TGPHatchBrush::GetHatchStyle() {
    HatchStyle S = HatchStyle::HatchStyleHorizontal;
    Record(GdipGetHatchStyle(ToGpHatch(nativeBrush), &S));
    return S;
}
Status TGPHatchBrush::GetForegroundColor(ARGB& color) { return Record(GdipGetHatchForegroundColor(ToGpHatch(nativeBrush), &color)); }
Status TGPHatchBrush::GetBackgroundColor(ARGB& color) { return Record(GdipGetHatchBackgroundColor(ToGpHatch(nativeBrush), &color)); }

namespace {
template <typename TMake>
void MakeTexture(GpBrush*& Native, Status& Last, TMake Make) {
    GpTexture* T = nullptr;
    Last = Make(&T);
    Native = T ? ToGpBrush(T) : nullptr;
}
GpTexture* AsTexture(GpBrush* B) { return ToGpTexture(B); }
}  // namespace

TGPTextureBrush::TGPTextureBrush(TGPImage* image, WrapMode wrapMode) : TGPBrush(TEmpty{}) {
    MakeTexture(nativeBrush, lastResult, [&](GpTexture** T) { return GdipCreateTexture(image->Handle(), wrapMode, T); });
}
TGPTextureBrush::TGPTextureBrush(TGPImage* image, WrapMode wrapMode, const TGPRectF& dstRect)
    : TGPTextureBrush(image, wrapMode, dstRect.X, dstRect.Y, dstRect.Width, dstRect.Height) {}
TGPTextureBrush::TGPTextureBrush(TGPImage* image, WrapMode wrapMode, REAL dstX, REAL dstY, REAL dstWidth, REAL dstHeight)
    : TGPBrush(TEmpty{}) {
    MakeTexture(nativeBrush, lastResult,
                [&](GpTexture** T) { return GdipCreateTexture2(image->Handle(), wrapMode, dstX, dstY, dstWidth, dstHeight, T); });
}
TGPTextureBrush::TGPTextureBrush(TGPImage* image, WrapMode wrapMode, const TGPRect& dstRect)
    : TGPTextureBrush(image, wrapMode, dstRect.X, dstRect.Y, dstRect.Width, dstRect.Height) {}
TGPTextureBrush::TGPTextureBrush(TGPImage* image, WrapMode wrapMode, INT dstX, INT dstY, INT dstWidth, INT dstHeight)
    : TGPBrush(TEmpty{}) {
    MakeTexture(nativeBrush, lastResult,
                [&](GpTexture** T) { return GdipCreateTexture2I(image->Handle(), wrapMode, dstX, dstY, dstWidth, dstHeight, T); });
}
TGPTextureBrush::TGPTextureBrush(TGPImage* image, const TGPRectF& dstRect, TGPImageAttributes* imageAttributes)
    : TGPBrush(TEmpty{}) {
    MakeTexture(nativeBrush, lastResult, [&](GpTexture** T) {
        return GdipCreateTextureIA(image->Handle(), imageAttributes ? imageAttributes->Handle() : nullptr, dstRect.X,
                                   dstRect.Y, dstRect.Width, dstRect.Height, T);
    });
}
TGPTextureBrush::TGPTextureBrush(TGPImage* image, const TGPRect& dstRect, TGPImageAttributes* imageAttributes)
    : TGPBrush(TEmpty{}) {
    MakeTexture(nativeBrush, lastResult, [&](GpTexture** T) {
        return GdipCreateTextureIAI(image->Handle(), imageAttributes ? imageAttributes->Handle() : nullptr, dstRect.X,
                                    dstRect.Y, dstRect.Width, dstRect.Height, T);
    });
}
Status TGPTextureBrush::ResetTransform() { return Record(GdipResetTextureTransform(AsTexture(nativeBrush))); }
Status TGPTextureBrush::TranslateTransform(REAL dx, REAL dy, MatrixOrder order) {
    return Record(GdipTranslateTextureTransform(AsTexture(nativeBrush), dx, dy, order));
}
Status TGPTextureBrush::ScaleTransform(REAL sx, REAL sy, MatrixOrder order) {
    return Record(GdipScaleTextureTransform(AsTexture(nativeBrush), sx, sy, order));
}
Status TGPTextureBrush::RotateTransform(REAL angle, MatrixOrder order) {
    return Record(GdipRotateTextureTransform(AsTexture(nativeBrush), angle, order));
}
Status TGPTextureBrush::SetWrapMode(WrapMode wrapMode) { return Record(GdipSetTextureWrapMode(AsTexture(nativeBrush), wrapMode)); }
WrapMode TGPTextureBrush::GetWrapMode() {
    WrapMode M = WrapMode::WrapModeTile;
    Record(GdipGetTextureWrapMode(AsTexture(nativeBrush), &M));
    return M;
}
TGPImage* TGPTextureBrush::GetImage() {
    GpImage* I = nullptr;
    Record(GdipGetTextureImage(AsTexture(nativeBrush), &I));
    return new TGPImage(I, lastResult);
}

namespace {
GpLineGradient* AsLine(GpBrush* B) { return ToGpLineGradient(B); }
GpPathGradient* AsPathGradient(GpBrush* B) { return ToGpPathGradient(B); }
}  // namespace

#define LINE_BRUSH(Call)             \
    GpLineGradient* B = nullptr;     \
    lastResult = Call;               \
    nativeBrush = B ? ToGpBrush(B) : nullptr;

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPPointF& point1, const TGPPointF& point2, ARGB color1, ARGB color2) {
    LINE_BRUSH(GdipCreateLineBrush(&point1, &point2, color1, color2, WrapMode::WrapModeTile, &B));
}
TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPPoint& point1, const TGPPoint& point2, ARGB color1, ARGB color2) {
    LINE_BRUSH(GdipCreateLineBrushI(&point1, &point2, color1, color2, WrapMode::WrapModeTile, &B));
}
TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRectF& rect, ARGB color1, ARGB color2, LinearGradientMode mode) {
    LINE_BRUSH(GdipCreateLineBrushFromRect(&rect, color1, color2, mode, WrapMode::WrapModeTile, &B));
}
TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRect& rect, ARGB color1, ARGB color2, LinearGradientMode mode) {
    LINE_BRUSH(GdipCreateLineBrushFromRectI(&rect, color1, color2, mode, WrapMode::WrapModeTile, &B));
}
TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRectF& rect, ARGB color1, ARGB color2, REAL angle, BOOL isAngleScalable) {
    LINE_BRUSH(GdipCreateLineBrushFromRectWithAngle(&rect, color1, color2, angle, isAngleScalable, WrapMode::WrapModeTile, &B));
}
TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRect& rect, ARGB color1, ARGB color2, REAL angle, BOOL isAngleScalable) {
    LINE_BRUSH(GdipCreateLineBrushFromRectWithAngleI(&rect, color1, color2, angle, isAngleScalable, WrapMode::WrapModeTile, &B));
}
Status TGPLinearGradientBrush::SetGammaCorrection(BOOL useGammaCorrection) {
    return Record(GdipSetLineGammaCorrection(AsLine(nativeBrush), useGammaCorrection));
}
Status TGPLinearGradientBrush::SetInterpolationColors(const ARGB* presetColors, const REAL* blendPositions, INT count) {
    if (count <= 0) return Record(Status::InvalidParameter);
    return Record(GdipSetLinePresetBlend(AsLine(nativeBrush), presetColors, blendPositions, count));
}

TGPPathGradientBrush::TGPPathGradientBrush(TGPGraphicsPath* path) {
    GpPathGradient* B = nullptr;
    lastResult = GdipCreatePathGradientFromPath(path->Handle(), &B);
    nativeBrush = B ? ToGpBrush(B) : nullptr;
}
Status TGPPathGradientBrush::SetCenterColor(ARGB color) {
    Record(GdipSetPathGradientCenterColor(AsPathGradient(nativeBrush), color));
    return lastResult;
}
Status TGPPathGradientBrush::GetCenterColor(ARGB& Color) {
    Record(GdipGetPathGradientCenterColor(AsPathGradient(nativeBrush), &Color));
    return lastResult;
}
Status TGPPathGradientBrush::SetCenterPoint(const TGPPointF& point) {
    return Record(GdipSetPathGradientCenterPoint(AsPathGradient(nativeBrush), &point));
}
Status TGPPathGradientBrush::SetCenterPoint(const TGPPoint& point) {
    return Record(GdipSetPathGradientCenterPointI(AsPathGradient(nativeBrush), &point));
}
Status TGPPathGradientBrush::GetCenterPoint(TGPPointF& point) {
    return Record(GdipGetPathGradientCenterPoint(AsPathGradient(nativeBrush), &point));
}
Status TGPPathGradientBrush::GetCenterPoint(TGPPoint& point) {
    return Record(GdipGetPathGradientCenterPointI(AsPathGradient(nativeBrush), &point));
}
INT TGPPathGradientBrush::GetPointCount() {
    INT Count = 0;
    Record(GdipGetPathGradientPointCount(AsPathGradient(nativeBrush), &Count));
    return Count;
}
Status TGPPathGradientBrush::SetSurroundColors(const ARGB* colors, INT& count) {
    if (!colors) return Record(Status::InvalidParameter);
    INT Points = GetPointCount();
    if (count > Points || Points <= 0) return Record(Status::InvalidParameter);
    INT Copy = count;
    Record(GdipSetPathGradientSurroundColorsWithCount(AsPathGradient(nativeBrush), colors, &Copy));
    if (lastResult == Status::Ok) count = Copy;
    return lastResult;
}
Status TGPPathGradientBrush::GetSurroundColors(ARGB* colors, INT& count) {
    if (!colors) return Record(Status::InvalidParameter);
    INT Have = 0;
    Record(GdipGetPathGradientSurroundColorCount(AsPathGradient(nativeBrush), &Have));
    if (lastResult != Status::Ok) return lastResult;
    if (count < Have || Have <= 0) return Record(Status::InsufficientBuffer);
    INT Delivered = count;
    Record(GdipGetPathGradientSurroundColorsWithCount(AsPathGradient(nativeBrush), colors, &Delivered));
    if (lastResult == Status::Ok) count = Delivered;
    return lastResult;
}
Status TGPPathGradientBrush::SetInterpolationColors(const ARGB* presetColors, const REAL* blendPositions, INT count) {
    if (count <= 0 || !presetColors) return Record(Status::InvalidParameter);
    return Record(GdipSetPathGradientPresetBlend(AsPathGradient(nativeBrush), presetColors, blendPositions, count));
}
Status TGPPathGradientBrush::SetGammaCorrection(BOOL useGammaCorrection) {
    return Record(GdipSetPathGradientGammaCorrection(AsPathGradient(nativeBrush), useGammaCorrection));
}
Status TGPPathGradientBrush::SetWrapMode(WrapMode wrapMode) {
    return Record(GdipSetPathGradientWrapMode(AsPathGradient(nativeBrush), wrapMode));
}

// ---------------------------------------------------------------------------------------------
// Pens

TGPPen::TGPPen(ARGB color, REAL width) { lastResult = GdipCreatePen1(color, width, Unit_::UnitWorld, &nativePen); }
TGPPen::TGPPen(TGPBrush* brush, REAL width) { lastResult = GdipCreatePen2(brush->Handle(), width, Unit_::UnitWorld, &nativePen); }
TGPPen::~TGPPen() { GdipDeletePen(nativePen); }
Status TGPPen::Record(Status S) { return Keep(lastResult, S); }
Status TGPPen::GetLastStatus() { return TakeStatus(lastResult); }
Status TGPPen::SetBrush(TGPBrush* brush) { return Record(GdipSetPenBrushFill(nativePen, brush->Handle())); }

// The wrapper owns the handle it hands out; path and linear gradients carry NotImplemented as
// wrappers made without arguments do.
TGPBrush* TGPPen::GetBrush() {
    INT Type = GetPenType();
    if (Type < PenTypeSolidColor || Type > PenTypeLinearGradient) return nullptr;
    GpBrush* Native = nullptr;
    Record(GdipGetPenBrushFill(nativePen, &Native));
    switch (Type) {
        case PenTypeSolidColor: return new TGPSolidBrush(Native, Status::Ok);
        case PenTypeHatchFill: return new TGPHatchBrush(Native, Status::Ok);
        case PenTypeTextureFill: return new TGPTextureBrush(Native, Status::Ok);
        case PenTypePathGradient: return new TGPBrush(Native, Status::NotImplemented);
        default: return new TGPLinearGradientBrush(Native, Status::NotImplemented);
    }
}

INT TGPPen::GetPenType() {
    INT Type = -1;
    Record(GdipGetPenFillType(nativePen, &Type));
    return Type;
}
Status TGPPen::SetDashStyle(DashStyle dashStyle) { return Record(GdipSetPenDashStyle(nativePen, dashStyle)); }
DashStyle TGPPen::GetDashStyle() {
    DashStyle S = DashStyle::DashStyleSolid;
    Record(GdipGetPenDashStyle(nativePen, &S));
    return S;
}
Status TGPPen::SetEndCap(INT endCap) { return Record(GdipSetPenEndCap(nativePen, endCap)); }

// ---------------------------------------------------------------------------------------------
// String formats, families, fonts, regions

TGPStringFormat::TGPStringFormat(INT formatFlags, LANGID language) {
    lastError = GdipCreateStringFormat(formatFlags, language, &nativeFormat);
}
TGPStringFormat::TGPStringFormat(TGPStringFormat* format) {
    lastError = GdipCloneStringFormat(format ? format->Handle() : nullptr, &nativeFormat);
}
TGPStringFormat::TGPStringFormat(GpStringFormat* clonedStringFormat, Status status)
    : nativeFormat(clonedStringFormat), lastError(status) {}
TGPStringFormat::~TGPStringFormat() { GdipDeleteStringFormat(nativeFormat); }
Status TGPStringFormat::Record(Status S) { return Keep(lastError, S); }
TGPStringFormat* TGPStringFormat::GenericTypographic() {
    static TGPStringFormat Format = [] {
        GpStringFormat* Native = nullptr;
        Status S = GdipStringFormatGetGenericTypographic(&Native);
        return TGPStringFormat(Native, S);
    }();
    return &Format;
}
Status TGPStringFormat::GetLastStatus() { return TakeStatus(lastError); }

#define FORMAT_GETTER(Type, Name, Call, Default) \
    Type TGPStringFormat::Name() {               \
        Type V = Default;                        \
        Record(Call(nativeFormat, &V));          \
        return V;                                \
    }
Status TGPStringFormat::SetAlignment(StringAlignment align) { return Record(GdipSetStringFormatAlign(nativeFormat, align)); }
FORMAT_GETTER(StringAlignment, GetAlignment, GdipGetStringFormatAlign, StringAlignment::StringAlignmentNear)
Status TGPStringFormat::SetLineAlignment(StringAlignment align) { return Record(GdipSetStringFormatLineAlign(nativeFormat, align)); }
FORMAT_GETTER(StringAlignment, GetLineAlignment, GdipGetStringFormatLineAlign, StringAlignment::StringAlignmentNear)
Status TGPStringFormat::SetTrimming(StringTrimming trimming) { return Record(GdipSetStringFormatTrimming(nativeFormat, trimming)); }
FORMAT_GETTER(StringTrimming, GetTrimming, GdipGetStringFormatTrimming, StringTrimming::StringTrimmingNone)
Status TGPStringFormat::SetFormatFlags(INT format) { return Record(GdipSetStringFormatFlags(nativeFormat, format)); }
FORMAT_GETTER(INT, GetFormatFlags, GdipGetStringFormatFlags, 0)
Status TGPStringFormat::SetHotkeyPrefix(HotkeyPrefix hotkeyPrefix) {
    return Record(GdipSetStringFormatHotkeyPrefix(nativeFormat, INT(hotkeyPrefix)));
}
HotkeyPrefix TGPStringFormat::GetHotkeyPrefix() {
    INT V = 0;
    Record(GdipGetStringFormatHotkeyPrefix(nativeFormat, &V));
    return HotkeyPrefix(V);
}

TGPFontFamily::TGPFontFamily(const String& name, TGPFontCollection* fontCollection) {
    lastResult = GdipCreateFontFamilyFromName(name.c_str(), fontCollection ? fontCollection->Handle() : nullptr, &nativeFamily);
}
TGPFontFamily::TGPFontFamily(GpFontFamily* nativeOrig, ::Status status) : nativeFamily(nativeOrig), lastResult(status) {}
TGPFontFamily::~TGPFontFamily() { GdipDeleteFontFamily(nativeFamily); }

namespace {
TGPFontFamily* GenericFamily(Status (*Get)(GpFontFamily**)) {
    GpFontFamily* F = nullptr;
    Get(&F);  // its status is not recorded
    return new TGPFontFamily(F, Status::Ok);
}
}  // namespace

TGPFontFamily* TGPFontFamily::GenericSansSerif() {
    static TGPFontFamily* F = GenericFamily(GdipGetGenericFontFamilySansSerif);
    return F;
}
TGPFontFamily* TGPFontFamily::GenericSerif() {
    static TGPFontFamily* F = GenericFamily(GdipGetGenericFontFamilySerif);
    return F;
}
TGPFontFamily* TGPFontFamily::GenericMonospace() {
    static TGPFontFamily* F = GenericFamily(GdipGetGenericFontFamilyMonospace);
    return F;
}

TGPFont::TGPFont(TGPFontFamily* family, REAL emSize, INT style, Unit_ unit_) {
    lastResult = GdipCreateFont(family ? family->Handle() : nullptr, emSize, style, unit_, &nativeFont);
}
TGPFont::TGPFont(const String& familyName, REAL emSize, INT style, Unit_ unit_, TGPFontCollection* fontCollection) {
    auto* Family = new TGPFontFamily(familyName, fontCollection);
    lastResult = GdipCreateFont(Family->Handle(), emSize, style, unit_, &nativeFont);
    if (lastResult != ::Status::Ok)
        lastResult = GdipCreateFont(TGPFontFamily::GenericSansSerif()->Handle(), emSize, style, unit_, &nativeFont);
    delete Family;
}
TGPFont::TGPFont(GpFont* font, ::Status status) : nativeFont(font), lastResult(status) {}
TGPFont::~TGPFont() { GdipDeleteFont(nativeFont); }

TGPRegion::TGPRegion(const TGPRectF& rect) { lastResult = GdipCreateRegionRect(&rect, &nativeRegion); }
TGPRegion::TGPRegion(TGPGraphicsPath* path) { lastResult = GdipCreateRegionPath(path->Handle(), &nativeRegion); }
TGPRegion::~TGPRegion() { GdipDeleteRegion(nativeRegion); }
Status TGPRegion::Record(Status S) { return Keep(lastResult, S); }
Status TGPRegion::GetLastStatus() { return TakeStatus(lastResult); }
Status TGPRegion::Exclude(TGPGraphicsPath* path) {
    return Record(GdipCombineRegionPath(nativeRegion, path->Handle(), CombineMode::CombineModeExclude));
}
Status TGPRegion::Union(TGPRegion* region) {
    return Record(GdipCombineRegionRegion(nativeRegion, region->Handle(), CombineMode::CombineModeUnion));
}

// ---------------------------------------------------------------------------------------------
// Matrices

TGPMatrix::TGPMatrix() { lastResult = GdipCreateMatrix(&nativeMatrix); }
TGPMatrix::TGPMatrix(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy) {
    lastResult = GdipCreateMatrix2(m11, m12, m21, m22, dx, dy, &nativeMatrix);
}
TGPMatrix::TGPMatrix(const TGPRectF& rect, const TGPPointF* dstplg) { lastResult = GdipCreateMatrix3(&rect, dstplg, &nativeMatrix); }
TGPMatrix::TGPMatrix(const TGPRect& rect, const TGPPoint* dstplg) { lastResult = GdipCreateMatrix3I(&rect, dstplg, &nativeMatrix); }
TGPMatrix::~TGPMatrix() { GdipDeleteMatrix(nativeMatrix); }
Status TGPMatrix::Record(Status S) { return Keep(lastResult, S); }
Status TGPMatrix::GetLastStatus() { return TakeStatus(lastResult); }

TGPMatrix* TGPMatrix::Clone() {
    GpMatrix* C = nullptr;
    Record(GdipCloneMatrix(nativeMatrix, &C));
    if (lastResult != Status::Ok) {
        if (C) GdipDeleteMatrix(C);  // a clone made despite an earlier failure is not handed out
        return nullptr;
    }
    return new TGPMatrix(C, Status::Ok);
}

Status TGPMatrix::GetElements(TMatrixArray& m) { return Record(GdipGetMatrixElements(nativeMatrix, m)); }
Status TGPMatrix::SetElements(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy) {
    return Record(GdipSetMatrixElements(nativeMatrix, m11, m12, m21, m22, dx, dy));
}
Status TGPMatrix::Reset() { return Record(GdipSetMatrixElements(nativeMatrix, 1, 0, 0, 1, 0, 0)); }
REAL TGPMatrix::OffsetX() {
    TMatrixArray M;
    return GetElements(M) == Status::Ok ? M[4] : 0.0f;
}
REAL TGPMatrix::OffsetY() {
    TMatrixArray M;
    return GetElements(M) == Status::Ok ? M[5] : 0.0f;
}
Status TGPMatrix::Multiply(TGPMatrix* matrix, MatrixOrder order) {
    return Record(GdipMultiplyMatrix(nativeMatrix, matrix->Handle(), order));
}
Status TGPMatrix::Translate(REAL offsetX, REAL offsetY, MatrixOrder order) {
    return Record(GdipTranslateMatrix(nativeMatrix, offsetX, offsetY, order));
}
Status TGPMatrix::Scale(REAL scaleX, REAL scaleY, MatrixOrder order) { return Record(GdipScaleMatrix(nativeMatrix, scaleX, scaleY, order)); }
Status TGPMatrix::Rotate(REAL angle, MatrixOrder order) { return Record(GdipRotateMatrix(nativeMatrix, angle, order)); }
Status TGPMatrix::Shear(REAL shearX, REAL shearY, MatrixOrder order) { return Record(GdipShearMatrix(nativeMatrix, shearX, shearY, order)); }

Status TGPMatrix::RotateAt(REAL angle, const TGPPointF& center, MatrixOrder order) {
    if (order != MatrixOrder::MatrixOrderPrepend) {
        Record(GdipTranslateMatrix(nativeMatrix, -center.X, -center.Y, order));
        Record(GdipRotateMatrix(nativeMatrix, angle, order));
        return Record(GdipTranslateMatrix(nativeMatrix, center.X, center.Y, order));
    }
    Record(GdipTranslateMatrix(nativeMatrix, center.X, center.Y, order));
    Record(GdipRotateMatrix(nativeMatrix, angle, order));
    return Record(GdipTranslateMatrix(nativeMatrix, -center.X, -center.Y, order));
}

Status TGPMatrix::Invert() { return Record(GdipInvertMatrix(nativeMatrix)); }
Status TGPMatrix::TransformPoints(TGPPointF* pts, INT count) { return Record(GdipTransformMatrixPoints(nativeMatrix, pts, count)); }
Status TGPMatrix::TransformPoints(TGPPoint* pts, INT count) { return Record(GdipTransformMatrixPointsI(nativeMatrix, pts, count)); }
Status TGPMatrix::TransformVectors(TGPPointF* pts, INT count) { return Record(GdipVectorTransformMatrixPoints(nativeMatrix, pts, count)); }
Status TGPMatrix::TransformVectors(TGPPoint* pts, INT count) { return Record(GdipVectorTransformMatrixPointsI(nativeMatrix, pts, count)); }
BOOL TGPMatrix::IsInvertible() {
    BOOL R = FALSE;
    return Record(GdipIsMatrixInvertible(nativeMatrix, &R)) == Status::Ok ? R : FALSE;
}
BOOL TGPMatrix::IsIdentity() {
    BOOL R = FALSE;
    return Record(GdipIsMatrixIdentity(nativeMatrix, &R)) == Status::Ok ? R : FALSE;
}

// ---------------------------------------------------------------------------------------------
// Paths

TGPGraphicsPath::TGPGraphicsPath(FillMode fillMode) { lastResult = GdipCreatePath(fillMode, &nativePath); }
TGPGraphicsPath::TGPGraphicsPath(GpPath* nativePath_) : nativePath(nativePath_) {}
TGPGraphicsPath::TGPGraphicsPath(const TGPPointF* points, const BYTE* types, INT count, FillMode fillMode) {
    lastResult = GdipCreatePath2(points, types, count, fillMode, &nativePath);
}
TGPGraphicsPath::~TGPGraphicsPath() { GdipDeletePath(nativePath); }
Status TGPGraphicsPath::Record(Status S) { return Keep(lastResult, S); }
Status TGPGraphicsPath::GetLastStatus() { return TakeStatus(lastResult); }
Status TGPGraphicsPath::Reset() { return Record(GdipResetPath(nativePath)); }
Status TGPGraphicsPath::CloseFigure() { return Record(GdipClosePathFigure(nativePath)); }
Status TGPGraphicsPath::AddLine(const TGPPointF& pt1, const TGPPointF& pt2) { return AddLine(pt1.X, pt1.Y, pt2.X, pt2.Y); }
Status TGPGraphicsPath::AddLine(REAL x1, REAL y1, REAL x2, REAL y2) { return Record(GdipAddPathLine(nativePath, x1, y1, x2, y2)); }
Status TGPGraphicsPath::AddLines(const TGPPoint* points, INT count) { return Record(GdipAddPathLine2I(nativePath, points, count)); }
Status TGPGraphicsPath::AddRectangle(const TGPRectF& rect) {
    return Record(GdipAddPathRectangle(nativePath, rect.X, rect.Y, rect.Width, rect.Height));
}
Status TGPGraphicsPath::AddRectangle(const TGPRect& rect) {
    return Record(GdipAddPathRectangleI(nativePath, rect.X, rect.Y, rect.Width, rect.Height));
}
Status TGPGraphicsPath::AddArc(const TGPRectF& rect, REAL startAngle, REAL sweepAngle) {
    return AddArc(rect.X, rect.Y, rect.Width, rect.Height, startAngle, sweepAngle);
}
Status TGPGraphicsPath::AddArc(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle) {
    return Record(GdipAddPathArc(nativePath, x, y, width, height, startAngle, sweepAngle));
}
Status TGPGraphicsPath::AddPie(const TGPRectF& rect, REAL startAngle, REAL sweepAngle) {
    return AddPie(rect.X, rect.Y, rect.Width, rect.Height, startAngle, sweepAngle);
}
Status TGPGraphicsPath::AddPie(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle) {
    return Record(GdipAddPathPie(nativePath, x, y, width, height, startAngle, sweepAngle));
}
Status TGPGraphicsPath::AddEllipse(const TGPRectF& rect) { return AddEllipse(rect.X, rect.Y, rect.Width, rect.Height); }
Status TGPGraphicsPath::AddEllipse(REAL x, REAL y, REAL width, REAL height) {
    return Record(GdipAddPathEllipse(nativePath, x, y, width, height));
}
Status TGPGraphicsPath::AddPolygon(const TGPPointF* points, INT count) { return Record(GdipAddPathPolygon(nativePath, points, count)); }
Status TGPGraphicsPath::AddPolygon(const TGPPoint* points, INT count) { return Record(GdipAddPathPolygonI(nativePath, points, count)); }
Status TGPGraphicsPath::AddCurve(const TGPPointF* points, INT count) { return Record(GdipAddPathCurve(nativePath, points, count)); }
Status TGPGraphicsPath::AddCurve(const TGPPoint* points, INT count) { return Record(GdipAddPathCurveI(nativePath, points, count)); }
Status TGPGraphicsPath::AddCurve(const TGPPoint* points, INT count, REAL tension) {
    return Record(GdipAddPathCurve2I(nativePath, points, count, tension));
}
Status TGPGraphicsPath::AddBezier(const TGPPointF& pt1, const TGPPointF& pt2, const TGPPointF& pt3, const TGPPointF& pt4) {
    return AddBezier(pt1.X, pt1.Y, pt2.X, pt2.Y, pt3.X, pt3.Y, pt4.X, pt4.Y);
}
Status TGPGraphicsPath::AddBezier(const TGPPoint& pt1, const TGPPoint& pt2, const TGPPoint& pt3, const TGPPoint& pt4) {
    return AddBezier(REAL(pt1.X), REAL(pt1.Y), REAL(pt2.X), REAL(pt2.Y), REAL(pt3.X), REAL(pt3.Y), REAL(pt4.X), REAL(pt4.Y));
}
Status TGPGraphicsPath::AddBezier(REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4) {
    return Record(GdipAddPathBezier(nativePath, x1, y1, x2, y2, x3, y3, x4, y4));
}
Status TGPGraphicsPath::AddString(const String& string_, INT length, TGPFontFamily* family, INT style, REAL emSize,
                                  const TGPRectF& layoutRect, TGPStringFormat* format) {
    return Record(GdipAddPathString(nativePath, string_.c_str(), length, family ? family->Handle() : nullptr, style, emSize,
                                    &layoutRect, format ? format->Handle() : nullptr));
}
Status TGPGraphicsPath::AddString(const String& string_, INT length, TGPFontFamily* family, INT style, REAL emSize,
                                  const TGPPointF& origin, TGPStringFormat* format) {
    return AddString(string_, length, family, style, emSize, TGPRectF{origin.X, origin.Y, 0, 0}, format);
}
Status TGPGraphicsPath::GetBounds(TGPRectF& bounds, TGPMatrix* matrix, TGPPen* pen) {
    return Record(GdipGetPathWorldBounds(nativePath, &bounds, matrix ? matrix->Handle() : nullptr, pen ? pen->Handle() : nullptr));
}
INT TGPGraphicsPath::GetPointCount() {
    INT Count = 0;
    return Record(GdipGetPointCount(nativePath, &Count)) == Status::Ok ? Count : 0;
}
Status TGPGraphicsPath::GetPathPoints(TGPPointF* points, INT count) { return Record(GdipGetPathPoints(nativePath, points, count)); }
Status TGPGraphicsPath::GetPathTypes(BYTE* types, INT count) { return Record(GdipGetPathTypes(nativePath, types, count)); }

// ---------------------------------------------------------------------------------------------
// Images

TGPImage::TGPImage(const String& filename, BOOL useEmbeddedColorManagement) {
    lastResult = useEmbeddedColorManagement ? GdipLoadImageFromFileICM(filename.c_str(), &nativeImage)
                                            : GdipLoadImageFromFile(filename.c_str(), &nativeImage);
}
TGPImage::TGPImage(TStream* stream, BOOL useEmbeddedColorManagement) {
    lastResult = useEmbeddedColorManagement ? GdipLoadImageFromStreamICM(stream, &nativeImage)
                                            : GdipLoadImageFromStream(stream, &nativeImage);
}
TGPImage::TGPImage(GpImage* nativeImage_, Status status) : nativeImage(nativeImage_), lastResult(status) {}
TGPImage::~TGPImage() { GdipDisposeImage(nativeImage); }
Status TGPImage::Record(Status S) { return Keep(lastResult, S); }
Status TGPImage::GetLastStatus() { return TakeStatus(lastResult); }

TGPImageFormat TGPImage::GetFormat() {
    static const GUID* const Formats[] = {&ImageFormatMemoryBMP, &ImageFormatBMP, &ImageFormatEMF, &ImageFormatWMF,
                                          &ImageFormatJPEG,      &ImageFormatPNG, &ImageFormatGIF, &ImageFormatTIFF,
                                          &ImageFormatEXIF,      &ImageFormatIcon};
    GUID Raw{};  // stays zero when the image failed to load
    GdipGetImageRawFormat(nativeImage, &Raw);  // its status is not recorded
    for (int I = 0; I < 10; ++I)
        if (Raw == *Formats[I]) return TGPImageFormat(I + 1);
    return TGPImageFormat::ifUndefined;
}

UINT TGPImage::GetWidth() {
    UINT W = 0;
    return Record(GdipGetImageWidth(nativeImage, &W)) == Status::Ok ? W : 0;
}
UINT TGPImage::GetHeight() {
    UINT H = 0;
    return Record(GdipGetImageHeight(nativeImage, &H)) == Status::Ok ? H : 0;
}
PixelFormat TGPImage::GetPixelFormat() {
    PixelFormat F = 0;
    Record(GdipGetImagePixelFormat(nativeImage, &F));
    return F;
}
UINT TGPImage::GetPixelDepth() { return (UINT(GetPixelFormat()) >> 8) & 0xFF; }
BOOL TGPImage::HasAlphaChannel() { return (GetPixelFormat() & PixelFormatAlpha) != 0; }
BOOL TGPImage::HasPalette() { return (GetPixelFormat() & PixelFormatIndexed) != 0; }
TGPImage* TGPImage::GetThumbnailImage(UINT thumbWidth, UINT thumbHeight, GetThumbnailImageAbort callback, void* callbackData) {
    GpImage* T = nullptr;
    Record(GdipGetImageThumbnail(nativeImage, thumbWidth, thumbHeight, &T, callback, callbackData));
    return new TGPImage(T, lastResult);
}
Status TGPImage::Save(const String& filename, const CLSID& clsidEncoder, const EncoderParameters* encoderParams) {
    return Record(GdipSaveImageToFile(nativeImage, filename.c_str(), &clsidEncoder, encoderParams));
}
Status TGPImage::Save(TStream* stream, const CLSID& clsidEncoder, const EncoderParameters* encoderParams) {
    return Record(GdipSaveImageToStream(nativeImage, stream, &clsidEncoder, encoderParams));
}
Status TGPImage::SaveAdd(TGPImage* newImage, const EncoderParameters* encoderParams) {
    if (!newImage) return Record(Status::InvalidParameter);
    return Record(GdipSaveAddImage(nativeImage, newImage->Handle(), encoderParams));
}
Status TGPImage::RotateFlip(RotateFlipType rotateFlipType) { return Record(GdipImageRotateFlip(nativeImage, rotateFlipType)); }
UINT TGPImage::GetFrameCount(const GUID& dimensionID) {
    UINT Count = 0;
    Record(GdipImageGetFrameCount(nativeImage, &dimensionID, &Count));
    return Count;
}
Status TGPImage::SelectActiveFrame(const GUID& dimensionID, UINT frameIndex) {
    return Record(GdipImageSelectActiveFrame(nativeImage, &dimensionID, frameIndex));
}

TGPBitmap::TGPBitmap(TStream* stream, BOOL useEmbeddedColorManagement) {
    lastResult = useEmbeddedColorManagement ? GdipCreateBitmapFromStreamICM(stream, &nativeImage)
                                            : GdipCreateBitmapFromStream(stream, &nativeImage);
}
TGPBitmap::TGPBitmap(GpBitmap* nativeBitmap) { nativeImage = nativeBitmap; }
TGPBitmap::TGPBitmap(INT width, INT height, PixelFormat format) {
    lastResult = GdipCreateBitmapFromScan0(width, height, 0, format, nullptr, &nativeImage);
}
TGPBitmap* TGPBitmap::FromStream(TStream* stream, BOOL useEmbeddedColorManagement) {
    return new TGPBitmap(stream, useEmbeddedColorManagement);
}
Status TGPBitmap::GetHBITMAP(ARGB colorBackground, HBITMAP& hbmReturn) {
    return Record(GdipCreateHBITMAPFromBitmap(nativeImage, &hbmReturn, colorBackground));
}
Status TGPBitmap::GetPixel(INT x, INT y, ARGB& color) { return Record(GdipBitmapGetPixel(nativeImage, x, y, &color)); }
Status TGPBitmap::SetPixel(INT x, INT y, ARGB color) { return Record(GdipBitmapSetPixel(nativeImage, x, y, color)); }

// ---------------------------------------------------------------------------------------------
// Image attributes

TGPImageAttributes::TGPImageAttributes() { lastResult = GdipCreateImageAttributes(&nativeImageAttr); }
TGPImageAttributes::~TGPImageAttributes() { GdipDisposeImageAttributes(nativeImageAttr); }
Status TGPImageAttributes::Record(Status S) { return Keep(lastResult, S); }
Status TGPImageAttributes::GetLastStatus() { return TakeStatus(lastResult); }
TGPImageAttributes* TGPImageAttributes::Clone() {
    GpImageAttributes* C = nullptr;
    Record(GdipCloneImageAttributes(nativeImageAttr, &C));
    return new TGPImageAttributes(C, lastResult);
}
Status TGPImageAttributes::SetToIdentity(ColorAdjustType type_) { return Record(GdipSetImageAttributesToIdentity(nativeImageAttr, type_)); }
Status TGPImageAttributes::Reset(ColorAdjustType type_) { return Record(GdipResetImageAttributes(nativeImageAttr, type_)); }
Status TGPImageAttributes::SetColorMatrix(const ColorMatrix& colorMatrix, ColorMatrixFlags mode, ColorAdjustType type_) {
    return Record(GdipSetImageAttributesColorMatrix(nativeImageAttr, type_, TRUE, &colorMatrix, nullptr, mode));
}
Status TGPImageAttributes::ClearColorMatrix(ColorAdjustType type_) {
    return Record(GdipSetImageAttributesColorMatrix(nativeImageAttr, type_, FALSE, nullptr, nullptr, ColorMatrixFlags::ColorMatrixFlagsDefault));
}
Status TGPImageAttributes::SetColorMatrices(const ColorMatrix& colorMatrix, const ColorMatrix& grayMatrix,
                                            ColorMatrixFlags mode, ColorAdjustType type_) {
    return Record(GdipSetImageAttributesColorMatrix(nativeImageAttr, type_, TRUE, &colorMatrix, &grayMatrix, mode));
}
Status TGPImageAttributes::ClearColorMatrices(ColorAdjustType Type_) { return ClearColorMatrix(Type_); }
Status TGPImageAttributes::SetThreshold(REAL threshold, ColorAdjustType type_) {
    return Record(GdipSetImageAttributesThreshold(nativeImageAttr, type_, TRUE, threshold));
}
Status TGPImageAttributes::ClearThreshold(ColorAdjustType type_) {
    return Record(GdipSetImageAttributesThreshold(nativeImageAttr, type_, FALSE, 0.0f));
}
Status TGPImageAttributes::SetGamma(REAL gamma, ColorAdjustType type_) {
    return Record(GdipSetImageAttributesGamma(nativeImageAttr, type_, TRUE, gamma));
}
Status TGPImageAttributes::ClearGamma(ColorAdjustType type_) { return Record(GdipSetImageAttributesGamma(nativeImageAttr, type_, FALSE, 0.0f)); }
Status TGPImageAttributes::SetNoOp(ColorAdjustType type_) { return Record(GdipSetImageAttributesNoOp(nativeImageAttr, type_, TRUE)); }
Status TGPImageAttributes::ClearNoOp(ColorAdjustType Type_) { return Record(GdipSetImageAttributesNoOp(nativeImageAttr, Type_, FALSE)); }
Status TGPImageAttributes::SetColorKey(ARGB colorLow, ARGB colorHigh, ColorAdjustType type_) {
    return Record(GdipSetImageAttributesColorKeys(nativeImageAttr, type_, TRUE, colorLow, colorHigh));
}
Status TGPImageAttributes::ClearColorKey(ColorAdjustType type_) {
    return Record(GdipSetImageAttributesColorKeys(nativeImageAttr, type_, FALSE, 0, 0));
}
Status TGPImageAttributes::SetOutputChannel(ColorChannelFlags channelFlags, ColorAdjustType type_) {
    return Record(GdipSetImageAttributesOutputChannel(nativeImageAttr, type_, TRUE, channelFlags));
}
Status TGPImageAttributes::ClearOutputChannel(ColorAdjustType type_) {
    return Record(GdipSetImageAttributesOutputChannel(nativeImageAttr, type_, FALSE, ColorChannelFlags::ColorChannelFlagsLast));
}
Status TGPImageAttributes::SetOutputChannelColorProfile(const String& colorProfileFilename, ColorAdjustType type_) {
    return Record(GdipSetImageAttributesOutputChannelColorProfile(nativeImageAttr, type_, TRUE, colorProfileFilename.c_str()));
}
Status TGPImageAttributes::ClearOutputChannelColorProfile(ColorAdjustType type_) {
    return Record(GdipSetImageAttributesOutputChannelColorProfile(nativeImageAttr, type_, FALSE, nullptr));
}
Status TGPImageAttributes::SetRemapTable(UINT mapSize, const ColorMap* map, ColorAdjustType type_) {
    return Record(GdipSetImageAttributesRemapTable(nativeImageAttr, type_, TRUE, mapSize, map));
}
Status TGPImageAttributes::ClearRemapTable(ColorAdjustType type_) {
    return Record(GdipSetImageAttributesRemapTable(nativeImageAttr, type_, FALSE, 0, nullptr));
}
Status TGPImageAttributes::SetBrushRemapTable(UINT mapSize, const ColorMap* map) {
    return SetRemapTable(mapSize, map, ColorAdjustType::ColorAdjustTypeBrush);
}
Status TGPImageAttributes::ClearBrushRemapTable() { return ClearRemapTable(ColorAdjustType::ColorAdjustTypeBrush); }
Status TGPImageAttributes::SetWrapMode(WrapMode wrap, ARGB color, BOOL clamp) {
    return Record(GdipSetImageAttributesWrapMode(nativeImageAttr, wrap, color, clamp));
}
Status TGPImageAttributes::GetAdjustedPalette(ColorPalette* colorPalette, ColorAdjustType colorAdjustType) {
    return Record(GdipGetImageAttributesAdjustedPalette(nativeImageAttr, colorPalette, colorAdjustType));
}
