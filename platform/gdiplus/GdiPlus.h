// The flat GDI+ API over cairo and pango. Graphics made on a DC draw on the DC's surface with its
// origin and clip; antialiasing follows the smoothing mode (GDI+'s default draws without it) and
// text is antialiased unless a single-bit hint is chosen. Every call checks its arguments and
// answers InvalidParameter for null handles and bad values.
//
// Text is UTF-8, like the wide forms of gdi: lengths count bytes, -1 reads to the terminating nul.
#pragma once
#include <cstdint>

#include "platform/gdi/Gdi.h"

class TStream;

using REAL = float;
using UINT32 = std::uint32_t;
using UINT16 = std::uint16_t;
using LANGID = WORD;
using ULONG_PTR = std::uintptr_t;
using ARGB = std::uint32_t;
using PixelFormat = INT;
using GraphicsState = UINT;
using GraphicsContainer = UINT;

enum class Status : INT {
    Ok, GenericError, InvalidParameter, OutOfMemory, ObjectBusy, InsufficientBuffer, NotImplemented,
    Win32Error, WrongState, Aborted, FileNotFound, ValueOverflow, AccessDenied, UnknownImageFormat,
    FontFamilyNotFound, FontStyleNotFound, NotTrueTypeFont, UnsupportedGdiplusVersion,
    GdiplusNotInitialized, PropertyNotFound, PropertyNotSupported
};
using GpStatus = Status;

enum class FillMode : INT { FillModeAlternate, FillModeWinding };
enum class Unit_ : INT { UnitWorld, UnitDisplay, UnitPixel, UnitPoint, UnitInch, UnitDocument, UnitMillimeter };
enum class HatchStyle : INT {
    HatchStyleHorizontal, HatchStyleVertical, HatchStyleForwardDiagonal, HatchStyleBackwardDiagonal,
    HatchStyleCross, HatchStyleDiagonalCross, HatchStyle05Percent, HatchStyle10Percent,
    HatchStyle20Percent, HatchStyle25Percent, HatchStyle30Percent, HatchStyle40Percent,
    HatchStyle50Percent, HatchStyle60Percent, HatchStyle70Percent, HatchStyle75Percent,
    HatchStyle80Percent, HatchStyle90Percent, HatchStyleLightDownwardDiagonal,
    HatchStyleLightUpwardDiagonal, HatchStyleDarkDownwardDiagonal, HatchStyleDarkUpwardDiagonal,
    HatchStyleWideDownwardDiagonal, HatchStyleWideUpwardDiagonal, HatchStyleLightVertical,
    HatchStyleLightHorizontal, HatchStyleNarrowVertical, HatchStyleNarrowHorizontal,
    HatchStyleDarkVertical, HatchStyleDarkHorizontal, HatchStyleDashedDownwardDiagonal,
    HatchStyleDashedUpwardDiagonal, HatchStyleDashedHorizontal, HatchStyleDashedVertical,
    HatchStyleSmallConfetti, HatchStyleLargeConfetti, HatchStyleZigZag, HatchStyleWave,
    HatchStyleDiagonalBrick, HatchStyleHorizontalBrick, HatchStyleWeave, HatchStylePlaid,
    HatchStyleDivot, HatchStyleDottedGrid, HatchStyleDottedDiamond, HatchStyleShingle,
    HatchStyleTrellis, HatchStyleSphere, HatchStyleSmallGrid, HatchStyleSmallCheckerBoard,
    HatchStyleLargeCheckerBoard, HatchStyleOutlinedDiamond, HatchStyleSolidDiamond, HatchStyleTotal
};
enum class DashStyle : INT { DashStyleSolid, DashStyleDash, DashStyleDot, DashStyleDashDot, DashStyleDashDotDot, DashStyleCustom };
enum class WrapMode : INT { WrapModeTile, WrapModeTileFlipX, WrapModeTileFlipY, WrapModeTileFlipXY, WrapModeClamp };
enum class LinearGradientMode : INT {
    LinearGradientModeHorizontal, LinearGradientModeVertical, LinearGradientModeForwardDiagonal,
    LinearGradientModeBackwardDiagonal
};
enum class CombineMode : INT {
    CombineModeReplace, CombineModeIntersect, CombineModeUnion, CombineModeXor, CombineModeExclude,
    CombineModeComplement
};
enum class MatrixOrder : INT { MatrixOrderPrepend, MatrixOrderAppend };
enum class ColorMatrixFlags : INT { ColorMatrixFlagsDefault, ColorMatrixFlagsSkipGrays, ColorMatrixFlagsAltGray };
enum class ColorChannelFlags : INT { ColorChannelFlagsC, ColorChannelFlagsM, ColorChannelFlagsY, ColorChannelFlagsK, ColorChannelFlagsLast };
enum class TextRenderingHint : INT {
    TextRenderingHintSystemDefault, TextRenderingHintSingleBitPerPixelGridFit,
    TextRenderingHintSingleBitPerPixel, TextRenderingHintAntiAliasGridFit,
    TextRenderingHintAntiAlias, TextRenderingHintClearTypeGridFit
};
enum class StringAlignment : INT { StringAlignmentNear, StringAlignmentCenter, StringAlignmentFar };
enum class StringTrimming : INT {
    StringTrimmingNone, StringTrimmingCharacter, StringTrimmingWord, StringTrimmingEllipsisCharacter,
    StringTrimmingEllipsisWord, StringTrimmingEllipsisPath
};
enum class HotkeyPrefix : INT { HotkeyPrefixNone, HotkeyPrefixShow, HotkeyPrefixHide };
enum class FlushIntention : INT { FlushIntentionFlush, FlushIntentionSync };
enum class RotateFlipType : INT {
    RotateNoneFlipNone, Rotate90FlipNone, Rotate180FlipNone, Rotate270FlipNone, RotateNoneFlipX,
    Rotate90FlipX, Rotate180FlipX, Rotate270FlipX
};
enum class ColorAdjustType : INT {
    ColorAdjustTypeDefault, ColorAdjustTypeBitmap, ColorAdjustTypeBrush, ColorAdjustTypePen,
    ColorAdjustTypeText, ColorAdjustTypeCount, ColorAdjustTypeAny
};
enum class CompositingMode : INT { CompositingModeSourceOver, CompositingModeSourceCopy };

// Plain integers, as GDI+ passes them.
inline constexpr INT SmoothingModeInvalid = -1, SmoothingModeDefault = 0, SmoothingModeHighSpeed = 1,
                     SmoothingModeHighQuality = 2, SmoothingModeNone = 3, SmoothingModeAntiAlias = 4;
inline constexpr INT CompositingQualityDefault = 0, CompositingQualityHighSpeed = 1,
                     CompositingQualityHighQuality = 2, CompositingQualityGammaCorrected = 3,
                     CompositingQualityAssumeLinear = 4;
inline constexpr INT InterpolationModeDefault = 0, InterpolationModeLowQuality = 1,
                     InterpolationModeHighQuality = 2, InterpolationModeBilinear = 3,
                     InterpolationModeBicubic = 4, InterpolationModeNearestNeighbor = 5,
                     InterpolationModeHighQualityBilinear = 6, InterpolationModeHighQualityBicubic = 7;
inline constexpr INT PixelOffsetModeDefault = 0, PixelOffsetModeHighSpeed = 1,
                     PixelOffsetModeHighQuality = 2, PixelOffsetModeNone = 3, PixelOffsetModeHalf = 4;
inline constexpr INT LineCapFlat = 0, LineCapSquare = 1, LineCapRound = 2, LineCapTriangle = 3;
inline constexpr INT LineJoinMiter = 0, LineJoinBevel = 1, LineJoinRound = 2, LineJoinMiterClipped = 3;
inline constexpr INT PenAlignmentCenter = 0, PenAlignmentInset = 1;
inline constexpr INT PenTypeSolidColor = 0, PenTypeHatchFill = 1, PenTypeTextureFill = 2,
                     PenTypePathGradient = 3, PenTypeLinearGradient = 4;
inline constexpr INT BrushTypeSolidColor = 0, BrushTypeHatchFill = 1, BrushTypeTextureFill = 2,
                     BrushTypePathGradient = 3, BrushTypeLinearGradient = 4;
inline constexpr INT FontStyleRegular = 0, FontStyleBold = 1, FontStyleItalic = 2,
                     FontStyleUnderline = 4, FontStyleStrikeout = 8;
inline constexpr INT StringFormatFlagsDirectionRightToLeft = 0x1, StringFormatFlagsDirectionVertical = 0x2,
                     StringFormatFlagsNoFitBlackBox = 0x4, StringFormatFlagsDisplayFormatControl = 0x20,
                     StringFormatFlagsNoFontFallback = 0x400, StringFormatFlagsMeasureTrailingSpaces = 0x800,
                     StringFormatFlagsNoWrap = 0x1000, StringFormatFlagsLineLimit = 0x2000,
                     StringFormatFlagsNoClip = 0x4000;
inline constexpr BYTE PathPointTypeStart = 0, PathPointTypeLine = 1, PathPointTypeBezier = 3,
                      PathPointTypePathTypeMask = 7, PathPointTypeDashMode = 0x10,
                      PathPointTypePathMarker = 0x20, PathPointTypeCloseSubpath = 0x80;
inline constexpr UINT ImageLockModeRead = 1, ImageLockModeWrite = 2, ImageLockModeUserInputBuf = 4;
inline constexpr UINT ImageTypeUnknown = 0, ImageTypeBitmap = 1, ImageTypeMetafile = 2;

// Pixel formats: bits 8-15 the depth, 0x10000 indexed, 0x40000 alpha, 0x80000 premultiplied.
inline constexpr PixelFormat PixelFormatIndexed = 0x10000, PixelFormatGDI = 0x20000,
                             PixelFormatAlpha = 0x40000, PixelFormatPAlpha = 0x80000;
inline constexpr PixelFormat PixelFormat1bppIndexed = 0x30101, PixelFormat4bppIndexed = 0x30402,
                             PixelFormat8bppIndexed = 0x30803, PixelFormat16bppRGB565 = 0x21005,
                             PixelFormat24bppRGB = 0x21808, PixelFormat32bppRGB = 0x22009,
                             PixelFormat32bppARGB = 0x26200A, PixelFormat32bppPARGB = 0xE200B;

struct GUID {
    DWORD Data1 = 0;
    WORD Data2 = 0, Data3 = 0;
    BYTE Data4[8] = {};
    bool operator==(const GUID&) const = default;
};
using CLSID = GUID;
// The raw formats GetImageRawFormat answers, in GDI+'s order.
extern const GUID ImageFormatUndefined, ImageFormatMemoryBMP, ImageFormatBMP, ImageFormatEMF,
    ImageFormatWMF, ImageFormatJPEG, ImageFormatPNG, ImageFormatGIF, ImageFormatTIFF,
    ImageFormatEXIF, ImageFormatIcon;
// Encoders for GdipSaveImageToFile/Stream: PNG and BMP.
extern const CLSID EncoderPNG, EncoderBMP;
extern const GUID FrameDimensionTime, FrameDimensionPage;

struct GpPointF { REAL X = 0, Y = 0; };
struct GpPoint { INT X = 0, Y = 0; };
struct GpSizeF { REAL Width = 0, Height = 0; };
struct GpRectF { REAL X = 0, Y = 0, Width = 0, Height = 0; };
struct GpRect { INT X = 0, Y = 0, Width = 0, Height = 0; };
struct ColorMatrix { REAL m[5][5] = {}; };
struct ColorMap { ARGB oldColor = 0, newColor = 0; };
struct ColorPalette { UINT Flags = 0, Count = 0; ARGB Entries[1] = {}; };
struct CharacterRange { INT First = 0, Length = 0; };
struct BitmapData {
    UINT Width = 0, Height = 0;
    INT Stride = 0;
    PixelFormat Format = 0;
    void* Scan0 = nullptr;
    UINT_PTR Reserved = 0;
};
struct EncoderParameters;
using ImageAbort = BOOL (*)(void*);
using GetThumbnailImageAbort = ImageAbort;
using DrawImageAbort = ImageAbort;

// Opaque objects behind the handles.
struct GpGraphics;
struct GpPen;
struct GpBrush;
struct GpSolidFill;
struct GpHatch;
struct GpTexture;
struct GpLineGradient;
struct GpPathGradient;
struct GpPath;
struct GpRegion;
struct GpMatrix;
struct GpFontFamily;
struct GpFont;
struct GpFontCollection;
struct GpStringFormat;
struct GpImage;
using GpBitmap = GpImage;
struct GpImageAttributes;
struct GpCachedBitmap;

// The conversions between brush handles that GDI+'s C++ classes make by casting. A handle of the
// wrong kind converts to nullptr, which the flat calls refuse.
GpBrush* ToGpBrush(GpSolidFill* Brush);
GpBrush* ToGpBrush(GpHatch* Brush);
GpBrush* ToGpBrush(GpTexture* Brush);
GpBrush* ToGpBrush(GpLineGradient* Brush);
GpBrush* ToGpBrush(GpPathGradient* Brush);
GpSolidFill* ToGpSolidFill(GpBrush* Brush);
GpHatch* ToGpHatch(GpBrush* Brush);
GpTexture* ToGpTexture(GpBrush* Brush);
GpLineGradient* ToGpLineGradient(GpBrush* Brush);
GpPathGradient* ToGpPathGradient(GpBrush* Brush);

// Start-up and the allocator.
using NotificationHookProc = Status (*)(ULONG_PTR* Token);
using NotificationUnhookProc = void (*)(ULONG_PTR Token);
struct GdiplusStartupInput {
    UINT32 GdiplusVersion = 1;
    void* DebugEventCallback = nullptr;
    BOOL SuppressBackgroundThread = FALSE;
    BOOL SuppressExternalCodecs = FALSE;
};
struct GdiplusStartupOutput {
    NotificationHookProc NotificationHook = nullptr;
    NotificationUnhookProc NotificationUnhook = nullptr;
};
Status GdiplusStartup(ULONG_PTR* Token, const GdiplusStartupInput* Input, GdiplusStartupOutput* Output);
void GdiplusShutdown(ULONG_PTR Token);
void* GdipAlloc(size_t Size);
void GdipFree(void* Ptr);

// Graphics
Status GdipCreateFromHDC(HDC Dc, GpGraphics** Graphics);
Status GdipGetImageGraphicsContext(GpImage* Image, GpGraphics** Graphics);
Status GdipDeleteGraphics(GpGraphics* Graphics);
Status GdipFlush(GpGraphics* Graphics, FlushIntention Intention);
Status GdipGetDC(GpGraphics* Graphics, HDC* Dc);
Status GdipReleaseDC(GpGraphics* Graphics, HDC Dc);
Status GdipGraphicsClear(GpGraphics* Graphics, ARGB Color);
Status GdipSetSmoothingMode(GpGraphics* Graphics, INT Mode);
Status GdipGetSmoothingMode(GpGraphics* Graphics, INT* Mode);
Status GdipSetPixelOffsetMode(GpGraphics* Graphics, INT Mode);
Status GdipGetPixelOffsetMode(GpGraphics* Graphics, INT* Mode);
Status GdipSetCompositingMode(GpGraphics* Graphics, CompositingMode Mode);
Status GdipGetCompositingMode(GpGraphics* Graphics, CompositingMode* Mode);
Status GdipSetCompositingQuality(GpGraphics* Graphics, INT Quality);
Status GdipGetCompositingQuality(GpGraphics* Graphics, INT* Quality);
Status GdipSetInterpolationMode(GpGraphics* Graphics, INT Mode);
Status GdipGetInterpolationMode(GpGraphics* Graphics, INT* Mode);
Status GdipSetTextRenderingHint(GpGraphics* Graphics, TextRenderingHint Hint);
Status GdipGetTextRenderingHint(GpGraphics* Graphics, TextRenderingHint* Hint);
Status GdipSetPageUnit(GpGraphics* Graphics, Unit_ Unit);
Status GdipGetPageUnit(GpGraphics* Graphics, Unit_* Unit);
Status GdipSetPageScale(GpGraphics* Graphics, REAL Scale);
Status GdipGetPageScale(GpGraphics* Graphics, REAL* Scale);
Status GdipGetDpiX(GpGraphics* Graphics, REAL* Dpi);
Status GdipGetDpiY(GpGraphics* Graphics, REAL* Dpi);
Status GdipSetWorldTransform(GpGraphics* Graphics, GpMatrix* Matrix);
Status GdipGetWorldTransform(GpGraphics* Graphics, GpMatrix* Matrix);
Status GdipResetWorldTransform(GpGraphics* Graphics);
Status GdipMultiplyWorldTransform(GpGraphics* Graphics, const GpMatrix* Matrix, MatrixOrder Order);
Status GdipTranslateWorldTransform(GpGraphics* Graphics, REAL Dx, REAL Dy, MatrixOrder Order);
Status GdipScaleWorldTransform(GpGraphics* Graphics, REAL Sx, REAL Sy, MatrixOrder Order);
Status GdipRotateWorldTransform(GpGraphics* Graphics, REAL Angle, MatrixOrder Order);
Status GdipSetClipGraphics(GpGraphics* Graphics, GpGraphics* Source, CombineMode Mode);
Status GdipSetClipRect(GpGraphics* Graphics, REAL X, REAL Y, REAL Width, REAL Height, CombineMode Mode);
Status GdipSetClipRectI(GpGraphics* Graphics, INT X, INT Y, INT Width, INT Height, CombineMode Mode);
Status GdipSetClipPath(GpGraphics* Graphics, GpPath* Path, CombineMode Mode);
Status GdipSetClipRegion(GpGraphics* Graphics, GpRegion* Region, CombineMode Mode);
Status GdipResetClip(GpGraphics* Graphics);
Status GdipGetClip(GpGraphics* Graphics, GpRegion* Region);
Status GdipGetClipBounds(GpGraphics* Graphics, GpRectF* Rect);
Status GdipIsClipEmpty(GpGraphics* Graphics, BOOL* Result);
Status GdipIsVisiblePoint(GpGraphics* Graphics, REAL X, REAL Y, BOOL* Result);
Status GdipSaveGraphics(GpGraphics* Graphics, GraphicsState* State);
Status GdipRestoreGraphics(GpGraphics* Graphics, GraphicsState State);
Status GdipBeginContainer2(GpGraphics* Graphics, GraphicsContainer* State);
Status GdipEndContainer(GpGraphics* Graphics, GraphicsContainer State);

Status GdipDrawLine(GpGraphics* Graphics, GpPen* Pen, REAL X1, REAL Y1, REAL X2, REAL Y2);
Status GdipDrawLineI(GpGraphics* Graphics, GpPen* Pen, INT X1, INT Y1, INT X2, INT Y2);
Status GdipDrawLines(GpGraphics* Graphics, GpPen* Pen, const GpPointF* Points, INT Count);
Status GdipDrawRectangle(GpGraphics* Graphics, GpPen* Pen, REAL X, REAL Y, REAL Width, REAL Height);
Status GdipDrawRectangleI(GpGraphics* Graphics, GpPen* Pen, INT X, INT Y, INT Width, INT Height);
Status GdipDrawEllipse(GpGraphics* Graphics, GpPen* Pen, REAL X, REAL Y, REAL Width, REAL Height);
Status GdipDrawEllipseI(GpGraphics* Graphics, GpPen* Pen, INT X, INT Y, INT Width, INT Height);
Status GdipDrawArc(GpGraphics* Graphics, GpPen* Pen, REAL X, REAL Y, REAL Width, REAL Height, REAL StartAngle, REAL SweepAngle);
Status GdipDrawPie(GpGraphics* Graphics, GpPen* Pen, REAL X, REAL Y, REAL Width, REAL Height, REAL StartAngle, REAL SweepAngle);
Status GdipDrawBezier(GpGraphics* Graphics, GpPen* Pen, REAL X1, REAL Y1, REAL X2, REAL Y2, REAL X3, REAL Y3, REAL X4, REAL Y4);
Status GdipDrawBeziers(GpGraphics* Graphics, GpPen* Pen, const GpPointF* Points, INT Count);
Status GdipDrawPolygon(GpGraphics* Graphics, GpPen* Pen, const GpPointF* Points, INT Count);
Status GdipDrawCurve2(GpGraphics* Graphics, GpPen* Pen, const GpPointF* Points, INT Count, REAL Tension);
Status GdipDrawClosedCurve2(GpGraphics* Graphics, GpPen* Pen, const GpPointF* Points, INT Count, REAL Tension);
Status GdipDrawPath(GpGraphics* Graphics, GpPen* Pen, GpPath* Path);
Status GdipFillRectangle(GpGraphics* Graphics, GpBrush* Brush, REAL X, REAL Y, REAL Width, REAL Height);
Status GdipFillRectangleI(GpGraphics* Graphics, GpBrush* Brush, INT X, INT Y, INT Width, INT Height);
Status GdipFillEllipse(GpGraphics* Graphics, GpBrush* Brush, REAL X, REAL Y, REAL Width, REAL Height);
Status GdipFillEllipseI(GpGraphics* Graphics, GpBrush* Brush, INT X, INT Y, INT Width, INT Height);
Status GdipFillPie(GpGraphics* Graphics, GpBrush* Brush, REAL X, REAL Y, REAL Width, REAL Height, REAL StartAngle, REAL SweepAngle);
Status GdipFillPolygon(GpGraphics* Graphics, GpBrush* Brush, const GpPointF* Points, INT Count, FillMode Mode);
Status GdipFillPolygonI(GpGraphics* Graphics, GpBrush* Brush, const GpPoint* Points, INT Count, FillMode Mode);
Status GdipFillClosedCurve2(GpGraphics* Graphics, GpBrush* Brush, const GpPointF* Points, INT Count, REAL Tension, FillMode Mode);
Status GdipFillPath(GpGraphics* Graphics, GpBrush* Brush, GpPath* Path);
Status GdipFillRegion(GpGraphics* Graphics, GpBrush* Brush, GpRegion* Region);

Status GdipDrawImage(GpGraphics* Graphics, GpImage* Image, REAL X, REAL Y);
Status GdipDrawImageI(GpGraphics* Graphics, GpImage* Image, INT X, INT Y);
Status GdipDrawImageRect(GpGraphics* Graphics, GpImage* Image, REAL X, REAL Y, REAL Width, REAL Height);
Status GdipDrawImageRectI(GpGraphics* Graphics, GpImage* Image, INT X, INT Y, INT Width, INT Height);
Status GdipDrawImageRectRect(GpGraphics* Graphics, GpImage* Image, REAL DstX, REAL DstY, REAL DstWidth,
                             REAL DstHeight, REAL SrcX, REAL SrcY, REAL SrcWidth, REAL SrcHeight,
                             Unit_ SrcUnit, const GpImageAttributes* Attributes,
                             DrawImageAbort Callback, void* CallbackData);

// Pens
Status GdipCreatePen1(ARGB Color, REAL Width, Unit_ Unit, GpPen** Pen);
Status GdipCreatePen2(GpBrush* Brush, REAL Width, Unit_ Unit, GpPen** Pen);
Status GdipClonePen(GpPen* Pen, GpPen** Clone);
Status GdipDeletePen(GpPen* Pen);
Status GdipSetPenWidth(GpPen* Pen, REAL Width);
Status GdipGetPenWidth(GpPen* Pen, REAL* Width);
Status GdipSetPenColor(GpPen* Pen, ARGB Color);
Status GdipGetPenColor(GpPen* Pen, ARGB* Color);
Status GdipSetPenBrushFill(GpPen* Pen, GpBrush* Brush);
Status GdipGetPenBrushFill(GpPen* Pen, GpBrush** Brush);
Status GdipGetPenFillType(GpPen* Pen, INT* Type);
Status GdipSetPenDashStyle(GpPen* Pen, DashStyle Style);
Status GdipGetPenDashStyle(GpPen* Pen, DashStyle* Style);
Status GdipSetPenDashArray(GpPen* Pen, const REAL* Dashes, INT Count);
Status GdipSetPenDashOffset(GpPen* Pen, REAL Offset);
Status GdipSetPenStartCap(GpPen* Pen, INT Cap);
Status GdipSetPenEndCap(GpPen* Pen, INT Cap);
Status GdipSetPenLineCap197819(GpPen* Pen, INT StartCap, INT EndCap, INT DashCap);
Status GdipSetPenLineJoin(GpPen* Pen, INT Join);
Status GdipGetPenLineJoin(GpPen* Pen, INT* Join);
Status GdipSetPenMiterLimit(GpPen* Pen, REAL Limit);
Status GdipSetPenMode(GpPen* Pen, INT Alignment);
Status GdipGetPenMode(GpPen* Pen, INT* Alignment);

// Brushes
Status GdipCloneBrush(GpBrush* Brush, GpBrush** Clone);
Status GdipDeleteBrush(GpBrush* Brush);
Status GdipGetBrushType(GpBrush* Brush, INT* Type);
Status GdipCreateSolidFill(ARGB Color, GpSolidFill** Brush);
Status GdipSetSolidFillColor(GpSolidFill* Brush, ARGB Color);
Status GdipGetSolidFillColor(GpSolidFill* Brush, ARGB* Color);
Status GdipCreateHatchBrush(HatchStyle Style, ARGB ForeColor, ARGB BackColor, GpHatch** Brush);
Status GdipGetHatchStyle(GpHatch* Brush, HatchStyle* Style);
Status GdipGetHatchForegroundColor(GpHatch* Brush, ARGB* Color);
Status GdipGetHatchBackgroundColor(GpHatch* Brush, ARGB* Color);
Status GdipCreateTexture(GpImage* Image, WrapMode Mode, GpTexture** Brush);
Status GdipCreateTexture2(GpImage* Image, WrapMode Mode, REAL X, REAL Y, REAL Width, REAL Height, GpTexture** Brush);
Status GdipCreateTexture2I(GpImage* Image, WrapMode Mode, INT X, INT Y, INT Width, INT Height, GpTexture** Brush);
Status GdipCreateTextureIA(GpImage* Image, const GpImageAttributes* Attributes, REAL X, REAL Y, REAL Width, REAL Height, GpTexture** Brush);
Status GdipCreateTextureIAI(GpImage* Image, const GpImageAttributes* Attributes, INT X, INT Y, INT Width, INT Height, GpTexture** Brush);
Status GdipGetTextureImage(GpTexture* Brush, GpImage** Image);
Status GdipSetTextureWrapMode(GpTexture* Brush, WrapMode Mode);
Status GdipGetTextureWrapMode(GpTexture* Brush, WrapMode* Mode);
Status GdipSetTextureTransform(GpTexture* Brush, const GpMatrix* Matrix);
Status GdipGetTextureTransform(GpTexture* Brush, GpMatrix* Matrix);
Status GdipResetTextureTransform(GpTexture* Brush);
Status GdipTranslateTextureTransform(GpTexture* Brush, REAL Dx, REAL Dy, MatrixOrder Order);
Status GdipScaleTextureTransform(GpTexture* Brush, REAL Sx, REAL Sy, MatrixOrder Order);
Status GdipRotateTextureTransform(GpTexture* Brush, REAL Angle, MatrixOrder Order);
Status GdipCreateLineBrush(const GpPointF* Point1, const GpPointF* Point2, ARGB Color1, ARGB Color2, WrapMode Mode, GpLineGradient** Brush);
Status GdipCreateLineBrushI(const GpPoint* Point1, const GpPoint* Point2, ARGB Color1, ARGB Color2, WrapMode Mode, GpLineGradient** Brush);
Status GdipCreateLineBrushFromRect(const GpRectF* Rect, ARGB Color1, ARGB Color2, LinearGradientMode Mode, WrapMode Wrap, GpLineGradient** Brush);
Status GdipCreateLineBrushFromRectI(const GpRect* Rect, ARGB Color1, ARGB Color2, LinearGradientMode Mode, WrapMode Wrap, GpLineGradient** Brush);
Status GdipCreateLineBrushFromRectWithAngle(const GpRectF* Rect, ARGB Color1, ARGB Color2, REAL Angle, BOOL IsAngleScalable, WrapMode Wrap, GpLineGradient** Brush);
Status GdipCreateLineBrushFromRectWithAngleI(const GpRect* Rect, ARGB Color1, ARGB Color2, REAL Angle, BOOL IsAngleScalable, WrapMode Wrap, GpLineGradient** Brush);
Status GdipGetLineColors(GpLineGradient* Brush, ARGB* Colors);
Status GdipGetLineRect(GpLineGradient* Brush, GpRectF* Rect);
Status GdipSetLineGammaCorrection(GpLineGradient* Brush, BOOL UseGammaCorrection);
Status GdipGetLineGammaCorrection(GpLineGradient* Brush, BOOL* UseGammaCorrection);
Status GdipSetLineBlend(GpLineGradient* Brush, const REAL* Factors, const REAL* Positions, INT Count);
Status GdipSetLinePresetBlend(GpLineGradient* Brush, const ARGB* Colors, const REAL* Positions, INT Count);
Status GdipSetLineWrapMode(GpLineGradient* Brush, WrapMode Mode);
Status GdipGetLineWrapMode(GpLineGradient* Brush, WrapMode* Mode);
Status GdipCreatePathGradient(const GpPointF* Points, INT Count, WrapMode Mode, GpPathGradient** Brush);
Status GdipCreatePathGradientFromPath(const GpPath* Path, GpPathGradient** Brush);
Status GdipSetPathGradientCenterColor(GpPathGradient* Brush, ARGB Color);
Status GdipGetPathGradientCenterColor(GpPathGradient* Brush, ARGB* Color);
Status GdipSetPathGradientCenterPoint(GpPathGradient* Brush, const GpPointF* Point);
Status GdipSetPathGradientCenterPointI(GpPathGradient* Brush, const GpPoint* Point);
Status GdipGetPathGradientCenterPoint(GpPathGradient* Brush, GpPointF* Point);
Status GdipGetPathGradientCenterPointI(GpPathGradient* Brush, GpPoint* Point);
Status GdipGetPathGradientPointCount(GpPathGradient* Brush, INT* Count);
Status GdipGetPathGradientSurroundColorCount(GpPathGradient* Brush, INT* Count);
Status GdipSetPathGradientSurroundColorsWithCount(GpPathGradient* Brush, const ARGB* Colors, INT* Count);
Status GdipGetPathGradientSurroundColorsWithCount(GpPathGradient* Brush, ARGB* Colors, INT* Count);
Status GdipSetPathGradientBlend(GpPathGradient* Brush, const REAL* Factors, const REAL* Positions, INT Count);
Status GdipSetPathGradientPresetBlend(GpPathGradient* Brush, const ARGB* Colors, const REAL* Positions, INT Count);
Status GdipSetPathGradientFocusScales(GpPathGradient* Brush, REAL X, REAL Y);
Status GdipSetPathGradientGammaCorrection(GpPathGradient* Brush, BOOL UseGammaCorrection);
Status GdipSetPathGradientWrapMode(GpPathGradient* Brush, WrapMode Mode);

// Paths
Status GdipCreatePath(FillMode Mode, GpPath** Path);
Status GdipCreatePath2(const GpPointF* Points, const BYTE* Types, INT Count, FillMode Mode, GpPath** Path);
Status GdipClonePath(GpPath* Path, GpPath** Clone);
Status GdipDeletePath(GpPath* Path);
Status GdipResetPath(GpPath* Path);
Status GdipGetPathFillMode(GpPath* Path, FillMode* Mode);
Status GdipSetPathFillMode(GpPath* Path, FillMode Mode);
Status GdipStartPathFigure(GpPath* Path);
Status GdipClosePathFigure(GpPath* Path);
Status GdipClosePathFigures(GpPath* Path);
Status GdipAddPathLine(GpPath* Path, REAL X1, REAL Y1, REAL X2, REAL Y2);
Status GdipAddPathLine2(GpPath* Path, const GpPointF* Points, INT Count);
Status GdipAddPathLine2I(GpPath* Path, const GpPoint* Points, INT Count);
Status GdipAddPathArc(GpPath* Path, REAL X, REAL Y, REAL Width, REAL Height, REAL StartAngle, REAL SweepAngle);
Status GdipAddPathBezier(GpPath* Path, REAL X1, REAL Y1, REAL X2, REAL Y2, REAL X3, REAL Y3, REAL X4, REAL Y4);
Status GdipAddPathBeziers(GpPath* Path, const GpPointF* Points, INT Count);
Status GdipAddPathCurve(GpPath* Path, const GpPointF* Points, INT Count);
Status GdipAddPathCurve2(GpPath* Path, const GpPointF* Points, INT Count, REAL Tension);
Status GdipAddPathCurveI(GpPath* Path, const GpPoint* Points, INT Count);
Status GdipAddPathCurve2I(GpPath* Path, const GpPoint* Points, INT Count, REAL Tension);
Status GdipAddPathClosedCurve2(GpPath* Path, const GpPointF* Points, INT Count, REAL Tension);
Status GdipAddPathRectangle(GpPath* Path, REAL X, REAL Y, REAL Width, REAL Height);
Status GdipAddPathRectangleI(GpPath* Path, INT X, INT Y, INT Width, INT Height);
Status GdipAddPathEllipse(GpPath* Path, REAL X, REAL Y, REAL Width, REAL Height);
Status GdipAddPathPie(GpPath* Path, REAL X, REAL Y, REAL Width, REAL Height, REAL StartAngle, REAL SweepAngle);
Status GdipAddPathPolygon(GpPath* Path, const GpPointF* Points, INT Count);
Status GdipAddPathPolygonI(GpPath* Path, const GpPoint* Points, INT Count);
Status GdipAddPathPath(GpPath* Path, const GpPath* Added, BOOL Connect);
Status GdipAddPathString(GpPath* Path, LPCSTR String, INT Length, const GpFontFamily* Family, INT Style,
                         REAL EmSize, const GpRectF* LayoutRect, const GpStringFormat* Format);
Status GdipGetPointCount(GpPath* Path, INT* Count);
Status GdipGetPathPoints(GpPath* Path, GpPointF* Points, INT Count);
Status GdipGetPathTypes(GpPath* Path, BYTE* Types, INT Count);
Status GdipGetPathLastPoint(GpPath* Path, GpPointF* Point);
Status GdipGetPathWorldBounds(GpPath* Path, GpRectF* Bounds, const GpMatrix* Matrix, const GpPen* Pen);
Status GdipTransformPath(GpPath* Path, GpMatrix* Matrix);
Status GdipFlattenPath(GpPath* Path, GpMatrix* Matrix, REAL Flatness);
Status GdipWidenPath(GpPath* Path, GpPen* Pen, GpMatrix* Matrix, REAL Flatness);
Status GdipWindingModeOutline(GpPath* Path, GpMatrix* Matrix, REAL Flatness);
Status GdipReversePath(GpPath* Path);
Status GdipIsVisiblePathPoint(GpPath* Path, REAL X, REAL Y, GpGraphics* Graphics, BOOL* Result);
Status GdipIsOutlineVisiblePathPoint(GpPath* Path, REAL X, REAL Y, GpPen* Pen, GpGraphics* Graphics, BOOL* Result);

// Regions
Status GdipCreateRegion(GpRegion** Region);
Status GdipCreateRegionRect(const GpRectF* Rect, GpRegion** Region);
Status GdipCreateRegionRectI(const GpRect* Rect, GpRegion** Region);
Status GdipCreateRegionPath(GpPath* Path, GpRegion** Region);
Status GdipCloneRegion(GpRegion* Region, GpRegion** Clone);
Status GdipDeleteRegion(GpRegion* Region);
Status GdipSetInfinite(GpRegion* Region);
Status GdipSetEmpty(GpRegion* Region);
Status GdipCombineRegionRect(GpRegion* Region, const GpRectF* Rect, CombineMode Mode);
Status GdipCombineRegionRectI(GpRegion* Region, const GpRect* Rect, CombineMode Mode);
Status GdipCombineRegionPath(GpRegion* Region, GpPath* Path, CombineMode Mode);
Status GdipCombineRegionRegion(GpRegion* Region, GpRegion* Other, CombineMode Mode);
Status GdipTranslateRegion(GpRegion* Region, REAL Dx, REAL Dy);
Status GdipTransformRegion(GpRegion* Region, GpMatrix* Matrix);
Status GdipGetRegionBounds(GpRegion* Region, GpGraphics* Graphics, GpRectF* Rect);
Status GdipIsEmptyRegion(GpRegion* Region, GpGraphics* Graphics, BOOL* Result);
Status GdipIsInfiniteRegion(GpRegion* Region, GpGraphics* Graphics, BOOL* Result);
Status GdipIsVisibleRegionPoint(GpRegion* Region, REAL X, REAL Y, GpGraphics* Graphics, BOOL* Result);
Status GdipIsVisibleRegionRect(GpRegion* Region, REAL X, REAL Y, REAL Width, REAL Height, GpGraphics* Graphics, BOOL* Result);

// Matrices
Status GdipCreateMatrix(GpMatrix** Matrix);
Status GdipCreateMatrix2(REAL M11, REAL M12, REAL M21, REAL M22, REAL Dx, REAL Dy, GpMatrix** Matrix);
Status GdipCreateMatrix3(const GpRectF* Rect, const GpPointF* DstPlg, GpMatrix** Matrix);
Status GdipCreateMatrix3I(const GpRect* Rect, const GpPoint* DstPlg, GpMatrix** Matrix);
Status GdipCloneMatrix(GpMatrix* Matrix, GpMatrix** Clone);
Status GdipDeleteMatrix(GpMatrix* Matrix);
Status GdipSetMatrixElements(GpMatrix* Matrix, REAL M11, REAL M12, REAL M21, REAL M22, REAL Dx, REAL Dy);
Status GdipGetMatrixElements(const GpMatrix* Matrix, REAL* Elements);
Status GdipMultiplyMatrix(GpMatrix* Matrix, GpMatrix* Other, MatrixOrder Order);
Status GdipTranslateMatrix(GpMatrix* Matrix, REAL Dx, REAL Dy, MatrixOrder Order);
Status GdipScaleMatrix(GpMatrix* Matrix, REAL Sx, REAL Sy, MatrixOrder Order);
Status GdipRotateMatrix(GpMatrix* Matrix, REAL Angle, MatrixOrder Order);
Status GdipShearMatrix(GpMatrix* Matrix, REAL ShearX, REAL ShearY, MatrixOrder Order);
Status GdipInvertMatrix(GpMatrix* Matrix);
Status GdipTransformMatrixPoints(GpMatrix* Matrix, GpPointF* Points, INT Count);
Status GdipTransformMatrixPointsI(GpMatrix* Matrix, GpPoint* Points, INT Count);
Status GdipVectorTransformMatrixPoints(GpMatrix* Matrix, GpPointF* Points, INT Count);
Status GdipVectorTransformMatrixPointsI(GpMatrix* Matrix, GpPoint* Points, INT Count);
Status GdipIsMatrixInvertible(const GpMatrix* Matrix, BOOL* Result);
Status GdipIsMatrixIdentity(const GpMatrix* Matrix, BOOL* Result);

// Font families, fonts, string formats and text. A family name is a Windows face name that the
// platform's fonts stand in for, or an installed family.
Status GdipCreateFontFamilyFromName(LPCSTR Name, GpFontCollection* Collection, GpFontFamily** Family);
Status GdipGetGenericFontFamilySansSerif(GpFontFamily** Family);
Status GdipGetGenericFontFamilySerif(GpFontFamily** Family);
Status GdipGetGenericFontFamilyMonospace(GpFontFamily** Family);
Status GdipCloneFontFamily(GpFontFamily* Family, GpFontFamily** Clone);
Status GdipDeleteFontFamily(GpFontFamily* Family);
// Name receives at most LF_FACESIZE bytes with the nul.
Status GdipGetFamilyName(const GpFontFamily* Family, LPSTR Name, WORD Language);
Status GdipIsStyleAvailable(const GpFontFamily* Family, INT Style, BOOL* Result);
Status GdipGetEmHeight(const GpFontFamily* Family, INT Style, UINT16* EmHeight);
Status GdipGetCellAscent(const GpFontFamily* Family, INT Style, UINT16* Ascent);
Status GdipGetCellDescent(const GpFontFamily* Family, INT Style, UINT16* Descent);
Status GdipGetLineSpacing(const GpFontFamily* Family, INT Style, UINT16* Spacing);
Status GdipCreateFont(const GpFontFamily* Family, REAL EmSize, INT Style, Unit_ Unit, GpFont** Font);
Status GdipCreateFontFromDC(HDC Dc, GpFont** Font);
Status GdipCloneFont(GpFont* Font, GpFont** Clone);
Status GdipDeleteFont(GpFont* Font);
Status GdipGetFamily(GpFont* Font, GpFontFamily** Family);
Status GdipGetFontStyle(GpFont* Font, INT* Style);
Status GdipGetFontSize(GpFont* Font, REAL* Size);
Status GdipGetFontUnit(GpFont* Font, Unit_* Unit);
Status GdipGetFontHeight(const GpFont* Font, const GpGraphics* Graphics, REAL* Height);

Status GdipCreateStringFormat(INT Flags, LANGID Language, GpStringFormat** Format);
Status GdipStringFormatGetGenericDefault(GpStringFormat** Format);
Status GdipStringFormatGetGenericTypographic(GpStringFormat** Format);
Status GdipCloneStringFormat(const GpStringFormat* Format, GpStringFormat** Clone);
Status GdipDeleteStringFormat(GpStringFormat* Format);
Status GdipSetStringFormatAlign(GpStringFormat* Format, StringAlignment Align);
Status GdipGetStringFormatAlign(GpStringFormat* Format, StringAlignment* Align);
Status GdipSetStringFormatLineAlign(GpStringFormat* Format, StringAlignment Align);
Status GdipGetStringFormatLineAlign(GpStringFormat* Format, StringAlignment* Align);
Status GdipSetStringFormatTrimming(GpStringFormat* Format, StringTrimming Trimming);
Status GdipGetStringFormatTrimming(GpStringFormat* Format, StringTrimming* Trimming);
Status GdipSetStringFormatFlags(GpStringFormat* Format, INT Flags);
Status GdipGetStringFormatFlags(GpStringFormat* Format, INT* Flags);
Status GdipSetStringFormatHotkeyPrefix(GpStringFormat* Format, INT Prefix);
Status GdipGetStringFormatHotkeyPrefix(GpStringFormat* Format, INT* Prefix);
Status GdipSetStringFormatTabStops(GpStringFormat* Format, REAL FirstTabOffset, INT Count, const REAL* TabStops);
Status GdipSetStringFormatMeasurableCharacterRanges(GpStringFormat* Format, INT Count, const CharacterRange* Ranges);

Status GdipDrawString(GpGraphics* Graphics, LPCSTR String, INT Length, const GpFont* Font,
                      const GpRectF* LayoutRect, const GpStringFormat* Format, const GpBrush* Brush);
Status GdipMeasureString(GpGraphics* Graphics, LPCSTR String, INT Length, const GpFont* Font,
                         const GpRectF* LayoutRect, const GpStringFormat* Format, GpRectF* BoundingBox,
                         INT* CodepointsFitted, INT* LinesFilled);
Status GdipMeasureCharacterRanges(GpGraphics* Graphics, LPCSTR String, INT Length, const GpFont* Font,
                                  const GpRectF* LayoutRect, const GpStringFormat* Format,
                                  INT RegionCount, GpRegion** Regions);

// Images and bitmaps
Status GdipLoadImageFromFile(LPCSTR FileName, GpImage** Image);
Status GdipLoadImageFromFileICM(LPCSTR FileName, GpImage** Image);
Status GdipLoadImageFromStream(TStream* Stream, GpImage** Image);
Status GdipLoadImageFromStreamICM(TStream* Stream, GpImage** Image);
Status GdipCreateBitmapFromFile(LPCSTR FileName, GpBitmap** Bitmap);
Status GdipCreateBitmapFromStream(TStream* Stream, GpBitmap** Bitmap);
Status GdipCreateBitmapFromStreamICM(TStream* Stream, GpBitmap** Bitmap);
// Scan0 null: a cleared bitmap (transparent black); otherwise rows of Stride bytes are copied.
Status GdipCreateBitmapFromScan0(INT Width, INT Height, INT Stride, PixelFormat Format, BYTE* Scan0, GpBitmap** Bitmap);
Status GdipCreateBitmapFromHBITMAP(HBITMAP Bitmap, HPALETTE Palette, GpBitmap** Result);
Status GdipCreateHBITMAPFromBitmap(GpBitmap* Bitmap, HBITMAP* Result, ARGB Background);
Status GdipCloneImage(GpImage* Image, GpImage** Clone);
Status GdipDisposeImage(GpImage* Image);
Status GdipGetImageType(GpImage* Image, UINT* Type);
Status GdipGetImageRawFormat(GpImage* Image, GUID* Format);
Status GdipGetImageWidth(GpImage* Image, UINT* Width);
Status GdipGetImageHeight(GpImage* Image, UINT* Height);
Status GdipGetImageDimension(GpImage* Image, REAL* Width, REAL* Height);
Status GdipGetImagePixelFormat(GpImage* Image, PixelFormat* Format);
Status GdipGetImageHorizontalResolution(GpImage* Image, REAL* Resolution);
Status GdipGetImageVerticalResolution(GpImage* Image, REAL* Resolution);
Status GdipGetImageThumbnail(GpImage* Image, UINT Width, UINT Height, GpImage** Thumbnail,
                             GetThumbnailImageAbort Callback, void* CallbackData);
Status GdipImageRotateFlip(GpImage* Image, RotateFlipType Type);
Status GdipImageGetFrameCount(GpImage* Image, const GUID* Dimension, UINT* Count);
Status GdipImageSelectActiveFrame(GpImage* Image, const GUID* Dimension, UINT Index);
Status GdipSaveImageToFile(GpImage* Image, LPCSTR FileName, const CLSID* Encoder, const EncoderParameters* Params);
Status GdipSaveImageToStream(GpImage* Image, TStream* Stream, const CLSID* Encoder, const EncoderParameters* Params);
Status GdipSaveAddImage(GpImage* Image, GpImage* NewImage, const EncoderParameters* Params);
Status GdipBitmapGetPixel(GpBitmap* Bitmap, INT X, INT Y, ARGB* Color);
Status GdipBitmapSetPixel(GpBitmap* Bitmap, INT X, INT Y, ARGB Color);
Status GdipBitmapLockBits(GpBitmap* Bitmap, const GpRect* Rect, UINT Flags, PixelFormat Format, BitmapData* Data);
Status GdipBitmapUnlockBits(GpBitmap* Bitmap, BitmapData* Data);

// Image attributes
Status GdipCreateImageAttributes(GpImageAttributes** Attributes);
Status GdipCloneImageAttributes(const GpImageAttributes* Attributes, GpImageAttributes** Clone);
Status GdipDisposeImageAttributes(GpImageAttributes* Attributes);
Status GdipSetImageAttributesToIdentity(GpImageAttributes* Attributes, ColorAdjustType Type);
Status GdipResetImageAttributes(GpImageAttributes* Attributes, ColorAdjustType Type);
Status GdipSetImageAttributesColorMatrix(GpImageAttributes* Attributes, ColorAdjustType Type, BOOL Enable,
                                         const ColorMatrix* Matrix, const ColorMatrix* GrayMatrix, ColorMatrixFlags Flags);
Status GdipSetImageAttributesThreshold(GpImageAttributes* Attributes, ColorAdjustType Type, BOOL Enable, REAL Threshold);
Status GdipSetImageAttributesGamma(GpImageAttributes* Attributes, ColorAdjustType Type, BOOL Enable, REAL Gamma);
Status GdipSetImageAttributesNoOp(GpImageAttributes* Attributes, ColorAdjustType Type, BOOL Enable);
Status GdipSetImageAttributesColorKeys(GpImageAttributes* Attributes, ColorAdjustType Type, BOOL Enable, ARGB Low, ARGB High);
Status GdipSetImageAttributesOutputChannel(GpImageAttributes* Attributes, ColorAdjustType Type, BOOL Enable, ColorChannelFlags Flags);
Status GdipSetImageAttributesOutputChannelColorProfile(GpImageAttributes* Attributes, ColorAdjustType Type, BOOL Enable, LPCSTR FileName);
Status GdipSetImageAttributesRemapTable(GpImageAttributes* Attributes, ColorAdjustType Type, BOOL Enable, UINT MapSize, const ColorMap* Map);
Status GdipSetImageAttributesWrapMode(GpImageAttributes* Attributes, WrapMode Wrap, ARGB Color, BOOL Clamp);
Status GdipGetImageAttributesAdjustedPalette(GpImageAttributes* Attributes, ColorPalette* Palette, ColorAdjustType Type);
