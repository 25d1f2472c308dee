// What the files of platform/gdiplus share: the objects behind the handles and the helpers that
// turn them into cairo state.
#pragma once
#include <cairo.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/gdiplus/GdiPlus.h"

#define GP_CHECK(Condition) \
    do { if (!(Condition)) return Status::InvalidParameter; } while (0)

struct TCairoSurfaceDeleter {
    void operator()(cairo_surface_t* S) const { cairo_surface_destroy(S); }
};
using TGpSurface = std::unique_ptr<cairo_surface_t, TCairoSurfaceDeleter>;

struct GpMatrix {
    cairo_matrix_t M;
    GpMatrix() { cairo_matrix_init_identity(&M); }
};
// Combines Op into M: Prepend applies Op first, Append applies it last.
void CombineMatrix(cairo_matrix_t& M, const cairo_matrix_t& Op, MatrixOrder Order);
bool ValidOrder(MatrixOrder Order);
GpPointF TransformPoint(const cairo_matrix_t& M, GpPointF P);

struct GpPath {
    std::vector<GpPointF> Points;
    std::vector<BYTE> Types;
    FillMode Fill = FillMode::FillModeAlternate;
    bool NewFigure = true;

    void Append(GpPointF P, BYTE Type);  // starts a figure when one is due
    void LineTo(GpPointF P);
    void BezierTo(GpPointF C1, GpPointF C2, GpPointF P);
    void Close();
    void AddArc(double X, double Y, double W, double H, double Start, double Sweep);
};
// Replays a path on a cairo context (the current path is replaced).
void PathToCairo(cairo_t* Cr, const GpPath& Path);
cairo_fill_rule_t FillRule(FillMode Mode);
bool ValidFillMode(FillMode Mode);
// A path from the figures cairo holds (used for text outlines).
void PathFromCairo(cairo_t* Cr, GpPath& Path);
GpRectF PathBounds(const GpPath& Path);

// Regions are trees of shapes and combinations, kept in the coordinates they were made in.
struct TRegionNode;
using TRegionNodePtr = std::shared_ptr<const TRegionNode>;
struct TRegionNode {
    enum class TKind { Empty, Infinite, Shape, Combine } Kind = TKind::Infinite;
    GpPath Shape;
    bool IsRect = false;
    GpRectF Rect;
    CombineMode Mode = CombineMode::CombineModeReplace;
    TRegionNodePtr Left, Right;
};
struct GpRegion {
    TRegionNodePtr Root;
    GpRegion();
};
TRegionNodePtr RectNode(const GpRectF& R);
TRegionNodePtr PathNode(const GpPath& P);
TRegionNodePtr CombineNodes(const TRegionNodePtr& A, const TRegionNodePtr& B, CombineMode Mode);
TRegionNodePtr TransformNode(const TRegionNodePtr& N, const cairo_matrix_t& M);
bool NodeContains(const TRegionNodePtr& N, double X, double Y);
bool NodeIsInfinite(const TRegionNodePtr& N);
bool NodeIsEmpty(const TRegionNodePtr& N);
GpRectF NodeBounds(const TRegionNodePtr& N);
// An A8 mask of the region over a Width x Height surface whose (Dx, Dy) is the region's (0, 0).
TGpSurface NodeMask(const TRegionNodePtr& N, int Width, int Height, bool Antialias, double Dx, double Dy);
bool ValidCombineMode(CombineMode Mode);

struct GpImage {
    TGpSurface Surface;  // premultiplied ARGB32, the active frame
    std::vector<TGpSurface> Frames;  // animation or pages, when more than one
    std::vector<UINT> FrameDelays;   // hundredths of a second, GIF only
    UINT ActiveFrame = 0;
    PixelFormat Format = PixelFormat32bppARGB;
    GUID RawFormat = ImageFormatMemoryBMP;
    REAL DpiX = 96, DpiY = 96;
    // LockBits in progress: the converted buffer and how it was asked for.
    std::vector<BYTE> LockBuffer;
    GpRect LockRect;
    UINT LockFlags = 0;
    bool Locked = false;
    int Width() const { return cairo_image_surface_get_width(Surface.get()); }
    int Height() const { return cairo_image_surface_get_height(Surface.get()); }
};
TGpSurface NewSurface(int Width, int Height);
// Decoders: nullptr with the status when the data is no image we read.
Status DecodeImage(const std::vector<BYTE>& Data, std::unique_ptr<GpImage>& Image);
Status EncodePng(const GpImage& Image, std::vector<BYTE>& Data);
Status EncodeBmp(const GpImage& Image, std::vector<BYTE>& Data);

struct GpImageAttributes {
    bool HasMatrix = false;
    ColorMatrix Matrix;
    bool HasColorKey = false;
    ARGB KeyLow = 0, KeyHigh = 0;
    bool HasGamma = false;
    REAL Gamma = 1;
    bool HasThreshold = false;
    REAL Threshold = 0;
    bool NoOp = false;
    std::vector<ColorMap> Remap;
    WrapMode Wrap = WrapMode::WrapModeClamp;
    ARGB WrapColor = 0;
};
// A copy of Source with the attributes' colour adjustments applied (Source itself when none).
TGpSurface AdjustedSurface(cairo_surface_t* Source, const GpImageAttributes* Attributes);

enum class TBrushKind { Solid, Hatch, Texture, PathGradient, LinearGradient };
struct GpBrush {
    explicit GpBrush(TBrushKind AKind) : Kind(AKind) {}
    virtual ~GpBrush() = default;
    virtual std::unique_ptr<GpBrush> Clone() const = 0;
    // A pattern in world coordinates; Device maps world to device (hatches stay device-aligned).
    // Visible is the part of the world that can be drawn on.
    virtual cairo_pattern_t* Pattern(const cairo_matrix_t& Device, const GpRectF& Visible) const = 0;
    const TBrushKind Kind;
};
struct GpSolidFill : GpBrush {
    GpSolidFill() : GpBrush(TBrushKind::Solid) {}
    std::unique_ptr<GpBrush> Clone() const override { return std::make_unique<GpSolidFill>(*this); }
    cairo_pattern_t* Pattern(const cairo_matrix_t& Device, const GpRectF& Visible) const override;
    ARGB Color = 0;
};
struct GpHatch : GpBrush {
    GpHatch() : GpBrush(TBrushKind::Hatch) {}
    std::unique_ptr<GpBrush> Clone() const override { return std::make_unique<GpHatch>(*this); }
    cairo_pattern_t* Pattern(const cairo_matrix_t& Device, const GpRectF& Visible) const override;
    HatchStyle Style = HatchStyle::HatchStyleHorizontal;
    ARGB Fore = 0, Back = 0;
};
struct GpTexture : GpBrush {
    GpTexture() : GpBrush(TBrushKind::Texture) { cairo_matrix_init_identity(&Transform); }
    GpTexture(const GpTexture& Other);
    std::unique_ptr<GpBrush> Clone() const override { return std::make_unique<GpTexture>(*this); }
    cairo_pattern_t* Pattern(const cairo_matrix_t& Device, const GpRectF& Visible) const override;
    std::unique_ptr<GpImage> Image;  // the brush's own copy of the source rectangle
    WrapMode Wrap = WrapMode::WrapModeTile;
    cairo_matrix_t Transform;
};
struct TBlend {
    std::vector<REAL> Factors, Positions;  // Blend
    std::vector<ARGB> PresetColors;        // preset colours with Positions
};
struct GpLineGradient : GpBrush {
    GpLineGradient() : GpBrush(TBrushKind::LinearGradient) {}
    std::unique_ptr<GpBrush> Clone() const override { return std::make_unique<GpLineGradient>(*this); }
    cairo_pattern_t* Pattern(const cairo_matrix_t& Device, const GpRectF& Visible) const override;
    GpPointF Start, End;  // t = 0 and t = 1
    GpRectF Rect;
    ARGB Color1 = 0, Color2 = 0;
    WrapMode Wrap = WrapMode::WrapModeTile;
    bool Gamma = false;
    TBlend Blend;
};
struct GpPathGradient : GpBrush {
    GpPathGradient() : GpBrush(TBrushKind::PathGradient) {}
    std::unique_ptr<GpBrush> Clone() const override { return std::make_unique<GpPathGradient>(*this); }
    cairo_pattern_t* Pattern(const cairo_matrix_t& Device, const GpRectF& Visible) const override;
    std::vector<GpPointF> Boundary;  // flattened outline
    INT PointCount = 0;              // points of the path it was made from
    std::optional<GpRectF> Ellipse;  // the outline is this ellipse
    GpPointF Center;
    ARGB CenterColor = 0xFFFFFFFF;
    std::vector<ARGB> Surround{0xFFFFFFFF};
    REAL FocusX = 0, FocusY = 0;
    bool Gamma = false;
    WrapMode Wrap = WrapMode::WrapModeClamp;
    TBlend Blend;
};
bool ValidWrapMode(WrapMode Mode);
// The part of the world a drawing on Cr can reach: its clip, in user space.
GpRectF VisibleArea(cairo_t* Cr);
// Sets the colour stops of a blend from Color1 (t = 0) to Color2 (t = 1) on a gradient.
void AddStops(cairo_pattern_t* Pattern, ARGB Color1, ARGB Color2, const TBlend& Blend, bool Gamma);
void SetSourceARGB(cairo_t* Cr, ARGB C);
ARGB MixColor(ARGB A, ARGB B, double T, bool Gamma);

struct GpPen {
    ARGB Color = 0xFF000000;
    std::unique_ptr<GpBrush> Brush;  // replaces Color when set
    REAL Width = 1;
    Unit_ Unit = Unit_::UnitWorld;
    DashStyle Dash = DashStyle::DashStyleSolid;
    std::vector<REAL> DashArray;
    REAL DashOffset = 0;
    INT StartCap = LineCapFlat, EndCap = LineCapFlat, DashCap = LineCapFlat;
    INT Join = LineJoinMiter;
    REAL MiterLimit = 10;
    INT Alignment = PenAlignmentCenter;
};
// Sets width, caps, joins and dashes on Cr (whose CTM is the world transform).
void SetPenStroke(cairo_t* Cr, const GpPen& Pen);

struct GpFontFamily {
    String Name;       // as GDI+ reports it
    String Installed;  // the installed family that draws it
};
struct GpFont {
    GpFontFamily Family;
    REAL EmSize = 0;
    INT Style = 0;
    Unit_ Unit = Unit_::UnitPoint;
};
struct GpFontCollection {};
struct GpStringFormat {
    INT Flags = 0;
    LANGID Language = 0;
    StringAlignment Align = StringAlignment::StringAlignmentNear;
    StringAlignment LineAlign = StringAlignment::StringAlignmentNear;
    StringTrimming Trimming = StringTrimming::StringTrimmingCharacter;
    INT Prefix = 0;
    REAL FirstTabOffset = 0;
    std::vector<REAL> TabStops;
    std::vector<CharacterRange> Ranges;
    bool Typographic = false;
};
// Pixels per unit at Dpi (World and Display count as pixels).
double UnitToPixels(Unit_ Unit, double Dpi = 96);
bool ValidUnit(Unit_ Unit);

struct TGraphicsState {
    cairo_matrix_t World;
    Unit_ PageUnit = Unit_::UnitDisplay;
    REAL PageScale = 1;
    TRegionNodePtr Clip;  // device pixels; nullptr: infinite
    INT Smoothing = SmoothingModeNone;
    INT PixelOffset = PixelOffsetModeDefault;
    CompositingMode Compositing = CompositingMode::CompositingModeSourceOver;
    INT CompositingQuality = CompositingQualityDefault;
    INT Interpolation = InterpolationModeBilinear;
    TextRenderingHint TextHint = TextRenderingHint::TextRenderingHintSystemDefault;
};
struct GpGraphics {
    ~GpGraphics();
    cairo_t* Cr = nullptr;     // the target with the DC's origin and clip
    HDC Dc = nullptr;          // made from a DC
    GpImage* Image = nullptr;  // made on an image
    HDC LentDc = nullptr;      // GdipGetDC on an image
    int Width = 0, Height = 0; // the target surface, for clip masks
    TPoint Origin;             // device (0, 0) on the target surface
    TGraphicsState State;
    std::vector<std::pair<UINT, TGraphicsState>> Saved;
    UINT NextStateId = 1;
    TGpSurface ClipMask;  // cached mask of a clip that is not a rectangle or a path
    bool LentOut = false;
    cairo_matrix_t ToDevice() const;  // world -> device pixels
    double Dpi() const;               // the DC's resolution; 96 on an image
};
// Runs Draw (in world coordinates) on the graphics with its clip, smoothing and compositing, then
// tells GDI that the surface changed.
Status Paint(GpGraphics* G, const std::function<void(cairo_t*)>& Draw);
bool Smooth(const GpGraphics& G);
void InvalidateClipMask(GpGraphics& G);
// Text of Length bytes (-1: to the nul).
String TextOf(LPCSTR Text, INT Length);
