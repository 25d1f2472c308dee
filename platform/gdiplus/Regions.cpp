// Regions as trees of shapes: hit tests walk the tree, drawing rasterises it to a mask.
#include <algorithm>
#include <cmath>

#include "platform/gdiplus/GdiPlusPrivate.h"

GpRegion::GpRegion() : Root(std::make_shared<TRegionNode>()) {}

namespace {

using TKind = TRegionNode::TKind;

TRegionNodePtr KindNode(TKind Kind) {
    auto N = std::make_shared<TRegionNode>();
    N->Kind = Kind;
    return N;
}

bool Combine(bool A, bool B, CombineMode Mode) {
    switch (Mode) {
        case CombineMode::CombineModeReplace: return B;
        case CombineMode::CombineModeIntersect: return A && B;
        case CombineMode::CombineModeUnion: return A || B;
        case CombineMode::CombineModeXor: return A != B;
        case CombineMode::CombineModeExclude: return A && !B;
        case CombineMode::CombineModeComplement: return B && !A;
    }
    return false;
}

GpRectF Intersect(const GpRectF& A, const GpRectF& B) {
    REAL L = std::max(A.X, B.X), T = std::max(A.Y, B.Y);
    REAL R = std::min(A.X + A.Width, B.X + B.Width), Bo = std::min(A.Y + A.Height, B.Y + B.Height);
    return R > L && Bo > T ? GpRectF{L, T, R - L, Bo - T} : GpRectF{};
}

GpRectF Union(const GpRectF& A, const GpRectF& B) {
    if (A.Width <= 0 || A.Height <= 0) return B;
    if (B.Width <= 0 || B.Height <= 0) return A;
    REAL L = std::min(A.X, B.X), T = std::min(A.Y, B.Y);
    REAL R = std::max(A.X + A.Width, B.X + B.Width), Bo = std::max(A.Y + A.Height, B.Y + B.Height);
    return {L, T, R - L, Bo - T};
}

// Paints the region's coverage onto an A8 surface (opaque inside).
void PaintNode(cairo_t* Cr, const TRegionNodePtr& N) {
    switch (N->Kind) {
        case TKind::Empty: return;
        case TKind::Infinite: cairo_paint(Cr); return;
        case TKind::Shape:
            PathToCairo(Cr, N->Shape);
            cairo_set_fill_rule(Cr, FillRule(N->Shape.Fill));
            cairo_fill(Cr);
            return;
        case TKind::Combine: break;
    }
    cairo_surface_t* Target = cairo_get_target(Cr);
    int W = cairo_image_surface_get_width(Target), H = cairo_image_surface_get_height(Target);
    TGpSurface B(cairo_image_surface_create(CAIRO_FORMAT_A8, W, H));
    cairo_t* Other = cairo_create(B.get());
    cairo_set_antialias(Other, cairo_get_antialias(Cr));
    cairo_matrix_t M;
    cairo_get_matrix(Cr, &M);
    cairo_set_matrix(Other, &M);
    PaintNode(Other, N->Right);
    cairo_destroy(Other);
    PaintNode(Cr, N->Left);
    static const cairo_operator_t Ops[] = {CAIRO_OPERATOR_SOURCE, CAIRO_OPERATOR_IN,  CAIRO_OPERATOR_OVER,
                                           CAIRO_OPERATOR_XOR,    CAIRO_OPERATOR_DEST_OUT, CAIRO_OPERATOR_OUT};
    cairo_save(Cr);
    cairo_set_operator(Cr, Ops[int(N->Mode)]);
    cairo_identity_matrix(Cr);
    cairo_set_source_surface(Cr, B.get(), 0, 0);
    cairo_paint(Cr);
    cairo_restore(Cr);
}

}  // namespace

bool ValidCombineMode(CombineMode Mode) {
    return INT(Mode) >= 0 && INT(Mode) <= INT(CombineMode::CombineModeComplement);
}

TRegionNodePtr RectNode(const GpRectF& R) {
    auto N = std::make_shared<TRegionNode>();
    N->Kind = TKind::Shape;
    N->IsRect = true;
    N->Rect = R;
    if (R.Width > 0 && R.Height > 0) {
        GpPointF P[4] = {{R.X, R.Y}, {R.X + R.Width, R.Y}, {R.X + R.Width, R.Y + R.Height}, {R.X, R.Y + R.Height}};
        for (const GpPointF& Point : P) N->Shape.LineTo(Point);
        N->Shape.Close();
    }
    return N;
}

TRegionNodePtr PathNode(const GpPath& P) {
    auto N = std::make_shared<TRegionNode>();
    N->Kind = TKind::Shape;
    N->Shape = P;
    return N;
}

TRegionNodePtr CombineNodes(const TRegionNodePtr& A, const TRegionNodePtr& B, CombineMode Mode) {
    if (Mode == CombineMode::CombineModeReplace) return B;
    auto N = std::make_shared<TRegionNode>();
    N->Kind = TKind::Combine;
    N->Mode = Mode;
    N->Left = A;
    N->Right = B;
    return N;
}

TRegionNodePtr TransformNode(const TRegionNodePtr& N, const cairo_matrix_t& M) {
    if (N->Kind == TKind::Empty || N->Kind == TKind::Infinite) return N;
    auto C = std::make_shared<TRegionNode>(*N);
    if (N->Kind == TKind::Combine) {
        C->Left = TransformNode(N->Left, M);
        C->Right = TransformNode(N->Right, M);
        return C;
    }
    for (GpPointF& P : C->Shape.Points) P = TransformPoint(M, P);
    bool Axis = M.xy == 0 && M.yx == 0;
    C->IsRect = N->IsRect && Axis;
    if (C->IsRect) C->Rect = PathBounds(C->Shape);
    return C;
}

bool NodeContains(const TRegionNodePtr& N, double X, double Y) {
    switch (N->Kind) {
        case TKind::Empty: return false;
        case TKind::Infinite: return true;
        case TKind::Shape: {
            if (N->IsRect)
                return X >= N->Rect.X && X < N->Rect.X + N->Rect.Width && Y >= N->Rect.Y && Y < N->Rect.Y + N->Rect.Height;
            BOOL In = FALSE;
            GdipIsVisiblePathPoint(const_cast<GpPath*>(&N->Shape), REAL(X), REAL(Y), nullptr, &In);
            return In;
        }
        case TKind::Combine: return Combine(NodeContains(N->Left, X, Y), NodeContains(N->Right, X, Y), N->Mode);
    }
    return false;
}

bool NodeIsInfinite(const TRegionNodePtr& N) { return N->Kind == TKind::Infinite; }

bool NodeIsEmpty(const TRegionNodePtr& N) {
    GpRectF B = NodeBounds(N);
    return N->Kind != TKind::Infinite && (B.Width <= 0 || B.Height <= 0);
}

// Bounds that contain the region; exact for shapes, unions and intersections.
GpRectF NodeBounds(const TRegionNodePtr& N) {
    constexpr REAL Big = 4194304;
    switch (N->Kind) {
        case TKind::Empty: return {};
        case TKind::Infinite: return {-Big, -Big, 2 * Big, 2 * Big};
        case TKind::Shape: return N->IsRect ? N->Rect : PathBounds(N->Shape);
        case TKind::Combine: break;
    }
    GpRectF A = NodeBounds(N->Left), B = NodeBounds(N->Right);
    switch (N->Mode) {
        case CombineMode::CombineModeIntersect: return Intersect(A, B);
        case CombineMode::CombineModeExclude: return A;
        case CombineMode::CombineModeComplement: return B;
        default: return Union(A, B);
    }
}

TGpSurface NodeMask(const TRegionNodePtr& N, int Width, int Height, bool Antialias, double Dx, double Dy) {
    TGpSurface Mask(cairo_image_surface_create(CAIRO_FORMAT_A8, Width, Height));
    cairo_t* Cr = cairo_create(Mask.get());
    cairo_translate(Cr, Dx, Dy);
    cairo_set_antialias(Cr, Antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    PaintNode(Cr, N);
    cairo_destroy(Cr);
    return Mask;
}

Status GdipCreateRegion(GpRegion** Region) {
    GP_CHECK(Region);
    *Region = new GpRegion;
    return Status::Ok;
}

Status GdipCreateRegionRect(const GpRectF* Rect, GpRegion** Region) {
    GP_CHECK(Rect && Region);
    *Region = new GpRegion;
    (*Region)->Root = RectNode(*Rect);
    return Status::Ok;
}

Status GdipCreateRegionRectI(const GpRect* Rect, GpRegion** Region) {
    GP_CHECK(Rect);
    GpRectF R{REAL(Rect->X), REAL(Rect->Y), REAL(Rect->Width), REAL(Rect->Height)};
    return GdipCreateRegionRect(&R, Region);
}

Status GdipCreateRegionPath(GpPath* Path, GpRegion** Region) {
    GP_CHECK(Path && Region);
    *Region = new GpRegion;
    (*Region)->Root = PathNode(*Path);
    return Status::Ok;
}

Status GdipCloneRegion(GpRegion* Region, GpRegion** Clone) {
    GP_CHECK(Region && Clone);
    *Clone = new GpRegion(*Region);
    return Status::Ok;
}

Status GdipDeleteRegion(GpRegion* Region) {
    GP_CHECK(Region);
    delete Region;
    return Status::Ok;
}

Status GdipSetInfinite(GpRegion* Region) {
    GP_CHECK(Region);
    Region->Root = KindNode(TKind::Infinite);
    return Status::Ok;
}

Status GdipSetEmpty(GpRegion* Region) {
    GP_CHECK(Region);
    Region->Root = KindNode(TKind::Empty);
    return Status::Ok;
}

Status GdipCombineRegionRect(GpRegion* Region, const GpRectF* Rect, CombineMode Mode) {
    GP_CHECK(Region && Rect && ValidCombineMode(Mode));
    Region->Root = CombineNodes(Region->Root, RectNode(*Rect), Mode);
    return Status::Ok;
}

Status GdipCombineRegionRectI(GpRegion* Region, const GpRect* Rect, CombineMode Mode) {
    GP_CHECK(Rect);
    GpRectF R{REAL(Rect->X), REAL(Rect->Y), REAL(Rect->Width), REAL(Rect->Height)};
    return GdipCombineRegionRect(Region, &R, Mode);
}

Status GdipCombineRegionPath(GpRegion* Region, GpPath* Path, CombineMode Mode) {
    GP_CHECK(Region && Path && ValidCombineMode(Mode));
    Region->Root = CombineNodes(Region->Root, PathNode(*Path), Mode);
    return Status::Ok;
}

Status GdipCombineRegionRegion(GpRegion* Region, GpRegion* Other, CombineMode Mode) {
    GP_CHECK(Region && Other && ValidCombineMode(Mode));
    Region->Root = CombineNodes(Region->Root, Other->Root, Mode);
    return Status::Ok;
}

Status GdipTranslateRegion(GpRegion* Region, REAL Dx, REAL Dy) {
    GP_CHECK(Region);
    cairo_matrix_t M;
    cairo_matrix_init_translate(&M, Dx, Dy);
    Region->Root = TransformNode(Region->Root, M);
    return Status::Ok;
}

Status GdipTransformRegion(GpRegion* Region, GpMatrix* Matrix) {
    GP_CHECK(Region && Matrix);
    Region->Root = TransformNode(Region->Root, Matrix->M);
    return Status::Ok;
}

Status GdipGetRegionBounds(GpRegion* Region, GpGraphics* Graphics, GpRectF* Rect) {
    GP_CHECK(Region && Graphics && Rect);
    *Rect = NodeBounds(Region->Root);
    return Status::Ok;
}

Status GdipIsEmptyRegion(GpRegion* Region, GpGraphics* Graphics, BOOL* Result) {
    GP_CHECK(Region && Graphics && Result);
    *Result = NodeIsEmpty(Region->Root);
    return Status::Ok;
}

Status GdipIsInfiniteRegion(GpRegion* Region, GpGraphics* Graphics, BOOL* Result) {
    GP_CHECK(Region && Graphics && Result);
    *Result = NodeIsInfinite(Region->Root);
    return Status::Ok;
}

Status GdipIsVisibleRegionPoint(GpRegion* Region, REAL X, REAL Y, GpGraphics*, BOOL* Result) {
    GP_CHECK(Region && Result);
    *Result = NodeContains(Region->Root, X, Y);
    return Status::Ok;
}

Status GdipIsVisibleRegionRect(GpRegion* Region, REAL X, REAL Y, REAL Width, REAL Height, GpGraphics*, BOOL* Result) {
    GP_CHECK(Region && Result);
    // Sampled at pixel centres: true when any of them lies inside.
    *Result = FALSE;
    for (REAL Yi = Y + 0.5f; Yi < Y + Height && !*Result; Yi += 1)
        for (REAL Xi = X + 0.5f; Xi < X + Width && !*Result; Xi += 1) *Result = NodeContains(Region->Root, Xi, Yi);
    return Status::Ok;
}
