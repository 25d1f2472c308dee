// Graphics objects on a DC's surface or an image, their state, clip, and the drawing calls.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/gdi/GdiSurface.h"
#include "platform/gdiplus/GdiPlusPrivate.h"

namespace {

using TKind = TRegionNode::TKind;

GpGraphics* NewGraphics(cairo_surface_t* Surface, TPoint Origin, const cairo_region_t* Clip) {
    auto* G = new GpGraphics;
    G->Cr = cairo_create(Surface);
    G->Width = cairo_image_surface_get_width(Surface);
    G->Height = cairo_image_surface_get_height(Surface);
    G->Origin = Origin;
    if (Clip) {
        for (int I = 0, N = cairo_region_num_rectangles(Clip); I < N; ++I) {
            cairo_rectangle_int_t R;
            cairo_region_get_rectangle(Clip, I, &R);
            cairo_rectangle(G->Cr, R.x, R.y, R.width, R.height);
        }
        cairo_clip(G->Cr);
    }
    cairo_translate(G->Cr, Origin.X, Origin.Y);
    cairo_matrix_init_identity(&G->State.World);
    return G;
}

bool HalfPixel(const GpGraphics& G) {
    return G.State.PixelOffset == PixelOffsetModeHalf || G.State.PixelOffset == PixelOffsetModeHighQuality;
}

// The world -> device transform as a clip in device pixels.
void SetClip(GpGraphics* G, TRegionNodePtr Shape, CombineMode Mode) {
    TRegionNodePtr Device = TransformNode(Shape, G->ToDevice());
    TRegionNodePtr Current = G->State.Clip ? G->State.Clip : std::make_shared<TRegionNode>();
    G->State.Clip = CombineNodes(Current, Device, Mode);
    if (NodeIsInfinite(G->State.Clip)) G->State.Clip.reset();
    InvalidateClipMask(*G);
}

Status WorldOp(GpGraphics* G, const cairo_matrix_t& Op, MatrixOrder Order) {
    GP_CHECK(G && ValidOrder(Order));
    CombineMatrix(G->State.World, Op, Order);
    return Status::Ok;
}

// The outline of a shape. Outside the half pixel offset modes GDI+ puts pixel centres on whole
// coordinates, so the outline moves by half a device pixel; brushes stay where they are.
void ShapePath(cairo_t* Cr, const GpGraphics& G, const GpPath& Path) {
    if (HalfPixel(G)) {
        PathToCairo(Cr, Path);
        return;
    }
    cairo_matrix_t World, Shift, Shifted;
    cairo_get_matrix(Cr, &World);
    cairo_matrix_init_translate(&Shift, 0.5, 0.5);
    cairo_matrix_multiply(&Shifted, &World, &Shift);
    cairo_set_matrix(Cr, &Shifted);
    PathToCairo(Cr, Path);  // cairo keeps the path in device space
    cairo_set_matrix(Cr, &World);
}

Status StrokePath(GpGraphics* G, GpPen* Pen, const GpPath& Path) {
    GP_CHECK(G && Pen);
    return Paint(G, [&](cairo_t* Cr) {
        ShapePath(Cr, *G, Path);
        cairo_matrix_t Device = G->ToDevice();
        cairo_pattern_t* P = Pen->Brush ? Pen->Brush->Pattern(Device, VisibleArea(Cr)) : nullptr;
        if (P) {
            cairo_set_source(Cr, P);
            cairo_pattern_destroy(P);
        } else
            SetSourceARGB(Cr, Pen->Color);
        SetPenStroke(Cr, *Pen);
        cairo_stroke(Cr);
    });
}

Status FillPathWith(GpGraphics* G, GpBrush* Brush, const GpPath& Path) {
    GP_CHECK(G && Brush);
    return Paint(G, [&](cairo_t* Cr) {
        ShapePath(Cr, *G, Path);
        cairo_set_fill_rule(Cr, FillRule(Path.Fill));
        cairo_pattern_t* P = Brush->Pattern(G->ToDevice(), VisibleArea(Cr));
        cairo_set_source(Cr, P);
        cairo_pattern_destroy(P);
        cairo_fill(Cr);
    });
}

GpPath RectPath(REAL X, REAL Y, REAL W, REAL H) {
    GpPath P;
    GdipAddPathRectangle(&P, X, Y, W, H);
    return P;
}

GpPath EllipsePath(REAL X, REAL Y, REAL W, REAL H) {
    GpPath P;
    GdipAddPathEllipse(&P, X, Y, W, H);
    return P;
}

GpPath PolygonPath(const GpPointF* Points, INT Count, FillMode Mode) {
    GpPath P;
    P.Fill = Mode;
    GdipAddPathPolygon(&P, Points, Count);
    return P;
}

cairo_filter_t Filter(INT Mode) {
    switch (Mode) {
        case InterpolationModeNearestNeighbor: return CAIRO_FILTER_NEAREST;
        case InterpolationModeHighQuality:
        case InterpolationModeBicubic:
        case InterpolationModeHighQualityBilinear:
        case InterpolationModeHighQualityBicubic: return CAIRO_FILTER_GOOD;
        default: return CAIRO_FILTER_BILINEAR;
    }
}

bool PlainState(const GpGraphics& G) { return !G.LentOut; }



}  // namespace

GpGraphics::~GpGraphics() { cairo_destroy(Cr); }

double GpGraphics::Dpi() const { return Dc ? std::max(1, GetDeviceCaps(Dc, LOGPIXELSY)) : 96; }

cairo_matrix_t GpGraphics::ToDevice() const {
    double Page = State.PageUnit == Unit_::UnitWorld ? 1 : UnitToPixels(State.PageUnit) * State.PageScale;
    cairo_matrix_t P, R;
    cairo_matrix_init_scale(&P, Page, Page);
    cairo_matrix_multiply(&R, &State.World, &P);
    return R;
}

bool Smooth(const GpGraphics& G) {
    return G.State.Smoothing == SmoothingModeAntiAlias || G.State.Smoothing == SmoothingModeHighQuality;
}

void InvalidateClipMask(GpGraphics& G) { G.ClipMask.reset(); }

Status Paint(GpGraphics* G, const std::function<void(cairo_t*)>& Draw) {
    if (!PlainState(*G)) return Status::ObjectBusy;
    cairo_t* Cr = G->Cr;
    const TRegionNodePtr& Clip = G->State.Clip;
    if (Clip && NodeIsEmpty(Clip)) return Status::Ok;
    cairo_save(Cr);
    cairo_set_antialias(Cr, Smooth(*G) ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    bool Masked = Clip && Clip->Kind != TKind::Shape;
    if (Clip && !Masked) {
        PathToCairo(Cr, Clip->Shape);
        cairo_set_fill_rule(Cr, FillRule(Clip->Shape.Fill));
        cairo_clip(Cr);
    }
    if (Masked) cairo_push_group(Cr);
    cairo_set_operator(Cr, G->State.Compositing == CompositingMode::CompositingModeSourceCopy ? CAIRO_OPERATOR_SOURCE
                                                                                               : CAIRO_OPERATOR_OVER);
    cairo_matrix_t Device = G->ToDevice();
    cairo_transform(Cr, &Device);
    Draw(Cr);
    if (Masked) {
        cairo_pop_group_to_source(Cr);
        if (!G->ClipMask) G->ClipMask = NodeMask(Clip, G->Width, G->Height, Smooth(*G), G->Origin.X, G->Origin.Y);
        cairo_identity_matrix(Cr);
        cairo_mask_surface(Cr, G->ClipMask.get(), 0, 0);
    }
    cairo_restore(Cr);
    if (G->Dc) GdiTargetChanged(G->Dc);
    return Status::Ok;
}

double UnitToPixels(Unit_ Unit, double Dpi) {
    switch (Unit) {
        case Unit_::UnitPoint: return Dpi / 72;
        case Unit_::UnitInch: return Dpi;
        case Unit_::UnitDocument: return Dpi / 300;
        case Unit_::UnitMillimeter: return Dpi / 25.4;
        default: return 1;
    }
}

bool ValidUnit(Unit_ Unit) { return INT(Unit) >= 0 && INT(Unit) <= INT(Unit_::UnitMillimeter); }

// ---------------------------------------------------------------------------------------------
// Start-up and allocation

namespace {
Status HookProc(ULONG_PTR* Token) {
    if (!Token) return Status::InvalidParameter;
    *Token = 1;
    return Status::Ok;
}
void UnhookProc(ULONG_PTR) {}
}  // namespace

Status GdiplusStartup(ULONG_PTR* Token, const GdiplusStartupInput* Input, GdiplusStartupOutput* Output) {
    GP_CHECK(Token && Input);
    if (Input->GdiplusVersion != 1) return Status::UnsupportedGdiplusVersion;
    GP_CHECK(!Input->SuppressBackgroundThread || Output);
    if (Output) *Output = {HookProc, UnhookProc};
    *Token = 1;
    return Status::Ok;
}

void GdiplusShutdown(ULONG_PTR) {}
void* GdipAlloc(size_t Size) { return std::malloc(Size); }
void GdipFree(void* Ptr) { std::free(Ptr); }

// ---------------------------------------------------------------------------------------------
// Graphics

Status GdipCreateFromHDC(HDC Dc, GpGraphics** Graphics) {
    GP_CHECK(Graphics);
    TGdiDCTarget T;
    if (!Dc || !GdiGetDCTarget(Dc, T) || !T.Surface) return Status::OutOfMemory;
    *Graphics = NewGraphics(T.Surface, T.Origin, T.Clip);
    (*Graphics)->Dc = Dc;
    return Status::Ok;
}

Status GdipGetImageGraphicsContext(GpImage* Image, GpGraphics** Graphics) {
    GP_CHECK(Image && Graphics);
    if (Image->Format & PixelFormatIndexed) return Status::OutOfMemory;  // GDI+ draws on no indexed image
    *Graphics = NewGraphics(Image->Surface.get(), {}, nullptr);
    (*Graphics)->Image = Image;
    return Status::Ok;
}

Status GdipDeleteGraphics(GpGraphics* Graphics) {
    GP_CHECK(Graphics);
    if (Graphics->LentDc) DeleteDC(Graphics->LentDc);
    delete Graphics;
    return Status::Ok;
}

Status GdipFlush(GpGraphics* Graphics, FlushIntention) {
    GP_CHECK(Graphics);
    cairo_surface_flush(cairo_get_target(Graphics->Cr));
    return Status::Ok;
}

Status GdipGetDC(GpGraphics* Graphics, HDC* Dc) {
    GP_CHECK(Graphics && Dc);
    if (Graphics->LentOut) return Status::ObjectBusy;
    cairo_surface_flush(cairo_get_target(Graphics->Cr));
    if (!Graphics->Dc && !Graphics->LentDc)
        Graphics->LentDc = GdiCreateSurfaceDC(cairo_get_target(Graphics->Cr), {0, 0, Graphics->Width, Graphics->Height});
    *Dc = Graphics->Dc ? Graphics->Dc : Graphics->LentDc;
    Graphics->LentOut = true;
    return Status::Ok;
}

Status GdipReleaseDC(GpGraphics* Graphics, HDC Dc) {
    GP_CHECK(Graphics && Graphics->LentOut && Dc == (Graphics->Dc ? Graphics->Dc : Graphics->LentDc));
    cairo_surface_mark_dirty(cairo_get_target(Graphics->Cr));
    Graphics->LentOut = false;
    return Status::Ok;
}

Status GdipGraphicsClear(GpGraphics* Graphics, ARGB Color) {
    GP_CHECK(Graphics);
    return Paint(Graphics, [&](cairo_t* Cr) {
        cairo_set_operator(Cr, CAIRO_OPERATOR_SOURCE);
        SetSourceARGB(Cr, Color);
        cairo_paint(Cr);
    });
}

#define GRAPHICS_SETTER(Name, Type, Field, Valid)          \
    Status GdipSet##Name(GpGraphics* Graphics, Type Value) { \
        GP_CHECK(Graphics && (Valid));                       \
        Graphics->State.Field = Value;                       \
        return Status::Ok;                                   \
    }                                                        \
    Status GdipGet##Name(GpGraphics* Graphics, Type* Value) { \
        GP_CHECK(Graphics && Value);                          \
        *Value = Graphics->State.Field;                       \
        return Status::Ok;                                    \
    }

GRAPHICS_SETTER(SmoothingMode, INT, Smoothing, Value >= SmoothingModeDefault && Value <= SmoothingModeAntiAlias + 1)
GRAPHICS_SETTER(PixelOffsetMode, INT, PixelOffset, Value >= PixelOffsetModeDefault && Value <= PixelOffsetModeHalf)
GRAPHICS_SETTER(CompositingMode, CompositingMode, Compositing,
                Value == CompositingMode::CompositingModeSourceOver || Value == CompositingMode::CompositingModeSourceCopy)
GRAPHICS_SETTER(CompositingQuality, INT, CompositingQuality, Value >= CompositingQualityDefault && Value <= CompositingQualityAssumeLinear)
GRAPHICS_SETTER(InterpolationMode, INT, Interpolation, Value >= InterpolationModeDefault && Value <= InterpolationModeHighQualityBicubic)
GRAPHICS_SETTER(TextRenderingHint, TextRenderingHint, TextHint,
                INT(Value) >= 0 && Value <= TextRenderingHint::TextRenderingHintClearTypeGridFit)
GRAPHICS_SETTER(PageUnit, Unit_, PageUnit, ValidUnit(Value))
GRAPHICS_SETTER(PageScale, REAL, PageScale, Value > 0 && Value < 1e9f)

Status GdipGetDpiX(GpGraphics* Graphics, REAL* Dpi) {
    GP_CHECK(Graphics && Dpi);
    *Dpi = REAL(Graphics->Dpi());
    return Status::Ok;
}

Status GdipGetDpiY(GpGraphics* Graphics, REAL* Dpi) { return GdipGetDpiX(Graphics, Dpi); }

Status GdipSetWorldTransform(GpGraphics* Graphics, GpMatrix* Matrix) {
    GP_CHECK(Graphics && Matrix);
    Graphics->State.World = Matrix->M;
    return Status::Ok;
}

Status GdipGetWorldTransform(GpGraphics* Graphics, GpMatrix* Matrix) {
    GP_CHECK(Graphics && Matrix);
    Matrix->M = Graphics->State.World;
    return Status::Ok;
}

Status GdipResetWorldTransform(GpGraphics* Graphics) {
    GP_CHECK(Graphics);
    cairo_matrix_init_identity(&Graphics->State.World);
    return Status::Ok;
}

Status GdipMultiplyWorldTransform(GpGraphics* Graphics, const GpMatrix* Matrix, MatrixOrder Order) {
    GP_CHECK(Matrix);
    return WorldOp(Graphics, Matrix->M, Order);
}

Status GdipTranslateWorldTransform(GpGraphics* Graphics, REAL Dx, REAL Dy, MatrixOrder Order) {
    cairo_matrix_t Op;
    cairo_matrix_init_translate(&Op, Dx, Dy);
    return WorldOp(Graphics, Op, Order);
}

Status GdipScaleWorldTransform(GpGraphics* Graphics, REAL Sx, REAL Sy, MatrixOrder Order) {
    cairo_matrix_t Op;
    cairo_matrix_init_scale(&Op, Sx, Sy);
    return WorldOp(Graphics, Op, Order);
}

Status GdipRotateWorldTransform(GpGraphics* Graphics, REAL Angle, MatrixOrder Order) {
    cairo_matrix_t Op;
    cairo_matrix_init_rotate(&Op, Angle * M_PI / 180);
    return WorldOp(Graphics, Op, Order);
}

// ---------------------------------------------------------------------------------------------
// Clip (kept in device pixels)

Status GdipSetClipGraphics(GpGraphics* Graphics, GpGraphics* Source, CombineMode Mode) {
    GP_CHECK(Graphics && Source && ValidCombineMode(Mode));
    TRegionNodePtr Other = Source->State.Clip ? Source->State.Clip : std::make_shared<TRegionNode>();
    TRegionNodePtr Current = Graphics->State.Clip ? Graphics->State.Clip : std::make_shared<TRegionNode>();
    Graphics->State.Clip = CombineNodes(Current, Other, Mode);
    if (NodeIsInfinite(Graphics->State.Clip)) Graphics->State.Clip.reset();
    InvalidateClipMask(*Graphics);
    return Status::Ok;
}

Status GdipSetClipRect(GpGraphics* Graphics, REAL X, REAL Y, REAL Width, REAL Height, CombineMode Mode) {
    GP_CHECK(Graphics && ValidCombineMode(Mode));
    SetClip(Graphics, RectNode({X, Y, Width, Height}), Mode);
    return Status::Ok;
}

Status GdipSetClipRectI(GpGraphics* Graphics, INT X, INT Y, INT Width, INT Height, CombineMode Mode) {
    return GdipSetClipRect(Graphics, REAL(X), REAL(Y), REAL(Width), REAL(Height), Mode);
}

Status GdipSetClipPath(GpGraphics* Graphics, GpPath* Path, CombineMode Mode) {
    GP_CHECK(Graphics && Path && ValidCombineMode(Mode));
    SetClip(Graphics, PathNode(*Path), Mode);
    return Status::Ok;
}

Status GdipSetClipRegion(GpGraphics* Graphics, GpRegion* Region, CombineMode Mode) {
    GP_CHECK(Graphics && Region && ValidCombineMode(Mode));
    SetClip(Graphics, Region->Root, Mode);
    return Status::Ok;
}

Status GdipResetClip(GpGraphics* Graphics) {
    GP_CHECK(Graphics);
    Graphics->State.Clip.reset();
    InvalidateClipMask(*Graphics);
    return Status::Ok;
}

Status GdipGetClip(GpGraphics* Graphics, GpRegion* Region) {
    GP_CHECK(Graphics && Region);
    if (!Graphics->State.Clip) return GdipSetInfinite(Region);
    cairo_matrix_t Back = Graphics->ToDevice();
    if (cairo_matrix_invert(&Back) != CAIRO_STATUS_SUCCESS) return Status::InvalidParameter;
    Region->Root = TransformNode(Graphics->State.Clip, Back);
    return Status::Ok;
}

Status GdipGetClipBounds(GpGraphics* Graphics, GpRectF* Rect) {
    GP_CHECK(Graphics && Rect);
    GpRegion R;
    Status S = GdipGetClip(Graphics, &R);
    if (S == Status::Ok) *Rect = NodeBounds(R.Root);
    return S;
}

Status GdipIsClipEmpty(GpGraphics* Graphics, BOOL* Result) {
    GP_CHECK(Graphics && Result);
    *Result = Graphics->State.Clip && NodeIsEmpty(Graphics->State.Clip);
    return Status::Ok;
}

Status GdipIsVisiblePoint(GpGraphics* Graphics, REAL X, REAL Y, BOOL* Result) {
    GP_CHECK(Graphics && Result);
    GpPointF P = TransformPoint(Graphics->ToDevice(), {X, Y});
    *Result = !Graphics->State.Clip || NodeContains(Graphics->State.Clip, P.X, P.Y);
    return Status::Ok;
}

// ---------------------------------------------------------------------------------------------
// Saved states and containers (one stack: restoring a state also ends later containers)

Status GdipSaveGraphics(GpGraphics* Graphics, GraphicsState* State) {
    GP_CHECK(Graphics && State);
    *State = Graphics->NextStateId++;
    Graphics->Saved.emplace_back(*State, Graphics->State);
    return Status::Ok;
}

Status GdipRestoreGraphics(GpGraphics* Graphics, GraphicsState State) {
    GP_CHECK(Graphics);
    auto& S = Graphics->Saved;
    auto It = std::find_if(S.begin(), S.end(), [&](const auto& E) { return E.first == State; });
    if (It == S.end()) return Status::Ok;  // GDI+ ignores unknown states
    Graphics->State = It->second;
    S.erase(It, S.end());
    InvalidateClipMask(*Graphics);
    return Status::Ok;
}

Status GdipBeginContainer2(GpGraphics* Graphics, GraphicsContainer* State) {
    Status S = GdipSaveGraphics(Graphics, State);
    if (S == Status::Ok) {
        // A container starts with the identity world transform inside the current one.
        TGraphicsState& G = Graphics->State;
        G.World = Graphics->ToDevice();
        G.PageUnit = Unit_::UnitWorld;
        G.PageScale = 1;
    }
    return S;
}

Status GdipEndContainer(GpGraphics* Graphics, GraphicsContainer State) { return GdipRestoreGraphics(Graphics, State); }

// ---------------------------------------------------------------------------------------------
// Lines and shapes

Status GdipDrawLine(GpGraphics* Graphics, GpPen* Pen, REAL X1, REAL Y1, REAL X2, REAL Y2) {
    GpPointF P[2] = {{X1, Y1}, {X2, Y2}};
    return GdipDrawLines(Graphics, Pen, P, 2);
}

Status GdipDrawLineI(GpGraphics* Graphics, GpPen* Pen, INT X1, INT Y1, INT X2, INT Y2) {
    return GdipDrawLine(Graphics, Pen, REAL(X1), REAL(Y1), REAL(X2), REAL(Y2));
}

Status GdipDrawLines(GpGraphics* Graphics, GpPen* Pen, const GpPointF* Points, INT Count) {
    GP_CHECK(Points && Count >= 2);
    GpPath P;
    for (INT I = 0; I < Count; ++I) P.LineTo(Points[I]);
    return StrokePath(Graphics, Pen, P);
}

Status GdipDrawRectangle(GpGraphics* Graphics, GpPen* Pen, REAL X, REAL Y, REAL Width, REAL Height) {
    return StrokePath(Graphics, Pen, RectPath(X, Y, Width, Height));
}

Status GdipDrawRectangleI(GpGraphics* Graphics, GpPen* Pen, INT X, INT Y, INT Width, INT Height) {
    return GdipDrawRectangle(Graphics, Pen, REAL(X), REAL(Y), REAL(Width), REAL(Height));
}

Status GdipDrawEllipse(GpGraphics* Graphics, GpPen* Pen, REAL X, REAL Y, REAL Width, REAL Height) {
    return StrokePath(Graphics, Pen, EllipsePath(X, Y, Width, Height));
}

Status GdipDrawEllipseI(GpGraphics* Graphics, GpPen* Pen, INT X, INT Y, INT Width, INT Height) {
    return GdipDrawEllipse(Graphics, Pen, REAL(X), REAL(Y), REAL(Width), REAL(Height));
}

Status GdipDrawArc(GpGraphics* Graphics, GpPen* Pen, REAL X, REAL Y, REAL Width, REAL Height, REAL StartAngle, REAL SweepAngle) {
    GpPath P;
    Status S = GdipAddPathArc(&P, X, Y, Width, Height, StartAngle, SweepAngle);
    return S == Status::Ok ? StrokePath(Graphics, Pen, P) : S;
}

Status GdipDrawPie(GpGraphics* Graphics, GpPen* Pen, REAL X, REAL Y, REAL Width, REAL Height, REAL StartAngle, REAL SweepAngle) {
    GpPath P;
    Status S = GdipAddPathPie(&P, X, Y, Width, Height, StartAngle, SweepAngle);
    return S == Status::Ok ? StrokePath(Graphics, Pen, P) : S;
}

Status GdipDrawBezier(GpGraphics* Graphics, GpPen* Pen, REAL X1, REAL Y1, REAL X2, REAL Y2, REAL X3, REAL Y3, REAL X4, REAL Y4) {
    GpPath P;
    GdipAddPathBezier(&P, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
    return StrokePath(Graphics, Pen, P);
}

Status GdipDrawBeziers(GpGraphics* Graphics, GpPen* Pen, const GpPointF* Points, INT Count) {
    GpPath P;
    Status S = GdipAddPathBeziers(&P, Points, Count);
    return S == Status::Ok ? StrokePath(Graphics, Pen, P) : S;
}

Status GdipDrawPolygon(GpGraphics* Graphics, GpPen* Pen, const GpPointF* Points, INT Count) {
    GP_CHECK(Points && Count >= 2);
    GpPath P;
    for (INT I = 0; I < Count; ++I) P.LineTo(Points[I]);
    P.Close();
    return StrokePath(Graphics, Pen, P);
}

Status GdipDrawCurve2(GpGraphics* Graphics, GpPen* Pen, const GpPointF* Points, INT Count, REAL Tension) {
    GpPath P;
    Status S = GdipAddPathCurve2(&P, Points, Count, Tension);
    return S == Status::Ok ? StrokePath(Graphics, Pen, P) : S;
}

Status GdipDrawClosedCurve2(GpGraphics* Graphics, GpPen* Pen, const GpPointF* Points, INT Count, REAL Tension) {
    GpPath P;
    Status S = GdipAddPathClosedCurve2(&P, Points, Count, Tension);
    return S == Status::Ok ? StrokePath(Graphics, Pen, P) : S;
}

Status GdipDrawPath(GpGraphics* Graphics, GpPen* Pen, GpPath* Path) {
    GP_CHECK(Path);
    return StrokePath(Graphics, Pen, *Path);
}

Status GdipFillRectangle(GpGraphics* Graphics, GpBrush* Brush, REAL X, REAL Y, REAL Width, REAL Height) {
    return FillPathWith(Graphics, Brush, RectPath(X, Y, Width, Height));
}

Status GdipFillRectangleI(GpGraphics* Graphics, GpBrush* Brush, INT X, INT Y, INT Width, INT Height) {
    return GdipFillRectangle(Graphics, Brush, REAL(X), REAL(Y), REAL(Width), REAL(Height));
}

Status GdipFillEllipse(GpGraphics* Graphics, GpBrush* Brush, REAL X, REAL Y, REAL Width, REAL Height) {
    return FillPathWith(Graphics, Brush, EllipsePath(X, Y, Width, Height));
}

Status GdipFillEllipseI(GpGraphics* Graphics, GpBrush* Brush, INT X, INT Y, INT Width, INT Height) {
    return GdipFillEllipse(Graphics, Brush, REAL(X), REAL(Y), REAL(Width), REAL(Height));
}

Status GdipFillPie(GpGraphics* Graphics, GpBrush* Brush, REAL X, REAL Y, REAL Width, REAL Height, REAL StartAngle, REAL SweepAngle) {
    GpPath P;
    Status S = GdipAddPathPie(&P, X, Y, Width, Height, StartAngle, SweepAngle);
    return S == Status::Ok ? FillPathWith(Graphics, Brush, P) : S;
}

Status GdipFillPolygon(GpGraphics* Graphics, GpBrush* Brush, const GpPointF* Points, INT Count, FillMode Mode) {
    GP_CHECK(Points && Count >= 3 && ValidFillMode(Mode));
    return FillPathWith(Graphics, Brush, PolygonPath(Points, Count, Mode));
}

Status GdipFillPolygonI(GpGraphics* Graphics, GpBrush* Brush, const GpPoint* Points, INT Count, FillMode Mode) {
    GP_CHECK(Points && Count >= 3);
    std::vector<GpPointF> F(Count);
    for (INT I = 0; I < Count; ++I) F[I] = {REAL(Points[I].X), REAL(Points[I].Y)};
    return GdipFillPolygon(Graphics, Brush, F.data(), Count, Mode);
}

Status GdipFillClosedCurve2(GpGraphics* Graphics, GpBrush* Brush, const GpPointF* Points, INT Count, REAL Tension, FillMode Mode) {
    GP_CHECK(ValidFillMode(Mode));
    GpPath P;
    P.Fill = Mode;
    Status S = GdipAddPathClosedCurve2(&P, Points, Count, Tension);
    return S == Status::Ok ? FillPathWith(Graphics, Brush, P) : S;
}

Status GdipFillPath(GpGraphics* Graphics, GpBrush* Brush, GpPath* Path) {
    GP_CHECK(Path);
    return FillPathWith(Graphics, Brush, *Path);
}

Status GdipFillRegion(GpGraphics* Graphics, GpBrush* Brush, GpRegion* Region) {
    GP_CHECK(Graphics && Brush && Region);
    GraphicsState Saved = 0;
    GdipSaveGraphics(Graphics, &Saved);
    SetClip(Graphics, Region->Root, CombineMode::CombineModeIntersect);
    GpRectF B = NodeBounds(Region->Root);
    Status S = FillPathWith(Graphics, Brush, RectPath(B.X - 1, B.Y - 1, B.Width + 2, B.Height + 2));
    GdipRestoreGraphics(Graphics, Saved);
    return S;
}

// ---------------------------------------------------------------------------------------------
// Images

Status GdipDrawImageRectRect(GpGraphics* Graphics, GpImage* Image, REAL DstX, REAL DstY, REAL DstWidth,
                             REAL DstHeight, REAL SrcX, REAL SrcY, REAL SrcWidth, REAL SrcHeight, Unit_ SrcUnit,
                             const GpImageAttributes* Attributes, DrawImageAbort Callback, void* CallbackData) {
    GP_CHECK(Graphics && Image && ValidUnit(SrcUnit) && SrcWidth > 0 && SrcHeight > 0);
    if (Callback && Callback(CallbackData)) return Status::Aborted;
    if (DstWidth == 0 || DstHeight == 0) return Status::Ok;
    double Scale = SrcUnit == Unit_::UnitPixel || SrcUnit == Unit_::UnitWorld ? 1 : UnitToPixels(SrcUnit);
    SrcX *= Scale, SrcY *= Scale, SrcWidth *= Scale, SrcHeight *= Scale;
    TGpSurface Adjusted = AdjustedSurface(Image->Surface.get(), Attributes);
    cairo_surface_t* Source = Adjusted ? Adjusted.get() : Image->Surface.get();
    return Paint(Graphics, [&](cairo_t* Cr) {
        cairo_rectangle(Cr, DstX, DstY, DstWidth, DstHeight);
        cairo_pattern_t* P = cairo_pattern_create_for_surface(Source);
        cairo_matrix_t M;  // destination -> source pixels
        cairo_matrix_init_translate(&M, SrcX, SrcY);
        cairo_matrix_scale(&M, SrcWidth / DstWidth, SrcHeight / DstHeight);
        cairo_matrix_translate(&M, -DstX, -DstY);
        cairo_pattern_set_matrix(P, &M);
        cairo_pattern_set_filter(P, Filter(Graphics->State.Interpolation));
        cairo_pattern_set_extend(P, CAIRO_EXTEND_PAD);
        cairo_set_source(Cr, P);
        cairo_pattern_destroy(P);
        cairo_fill(Cr);
    });
}

Status GdipDrawImageRect(GpGraphics* Graphics, GpImage* Image, REAL X, REAL Y, REAL Width, REAL Height) {
    GP_CHECK(Image);
    return GdipDrawImageRectRect(Graphics, Image, X, Y, Width, Height, 0, 0, REAL(Image->Width()), REAL(Image->Height()),
                                 Unit_::UnitPixel, nullptr, nullptr, nullptr);
}

Status GdipDrawImageRectI(GpGraphics* Graphics, GpImage* Image, INT X, INT Y, INT Width, INT Height) {
    return GdipDrawImageRect(Graphics, Image, REAL(X), REAL(Y), REAL(Width), REAL(Height));
}

// GDI+ draws an image at its physical size: pixels scaled by 96 / the image's resolution.
Status GdipDrawImage(GpGraphics* Graphics, GpImage* Image, REAL X, REAL Y) {
    GP_CHECK(Image);
    return GdipDrawImageRect(Graphics, Image, X, Y, Image->Width() * 96 / Image->DpiX, Image->Height() * 96 / Image->DpiY);
}

Status GdipDrawImageI(GpGraphics* Graphics, GpImage* Image, INT X, INT Y) {
    return GdipDrawImage(Graphics, Image, REAL(X), REAL(Y));
}
