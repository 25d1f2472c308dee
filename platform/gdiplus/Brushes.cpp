// Brushes as cairo patterns: solid colours, 8x8 hatches in device pixels, textures, linear
// gradients and path gradients as mesh patterns.
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/gdiplus/GdiPlusPrivate.h"

namespace {

// One byte per row, the leftmost pixel in the high bit; set bits take the foreground colour.
const BYTE HatchBits[int(HatchStyle::HatchStyleTotal)][8] = {
    {0xFF, 0, 0, 0, 0, 0, 0, 0},                          // Horizontal
    {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},     // Vertical
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},     // ForwardDiagonal
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},     // BackwardDiagonal
    {0xFF, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},     // Cross
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},     // DiagonalCross
    {0x80, 0, 0, 0, 0x08, 0, 0, 0},                       // 05Percent
    {0x80, 0, 0x08, 0, 0x80, 0, 0x08, 0},                 // 10Percent
    {0x88, 0, 0x22, 0, 0x88, 0, 0x22, 0},                 // 20Percent
    {0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22},     // 25Percent
    {0xAA, 0x44, 0xAA, 0x11, 0xAA, 0x44, 0xAA, 0x11},     // 30Percent
    {0xAA, 0x55, 0xAA, 0x51, 0xAA, 0x55, 0xAA, 0x15},     // 40Percent
    {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55},     // 50Percent
    {0xEE, 0x55, 0xBB, 0x55, 0xEE, 0x55, 0xBB, 0x55},     // 60Percent
    {0xEE, 0x77, 0xBB, 0xDD, 0xEE, 0x77, 0xBB, 0xDD},     // 70Percent
    {0x77, 0xFF, 0xDD, 0x77, 0xFF, 0xDD, 0x77, 0xDD},     // 75Percent
    {0x77, 0xFF, 0xDD, 0xFF, 0x77, 0xFF, 0xDD, 0xFF},     // 80Percent
    {0x7F, 0xFF, 0xF7, 0xFF, 0x7F, 0xFF, 0xF7, 0xFF},     // 90Percent
    {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11},     // LightDownwardDiagonal
    {0x11, 0x22, 0x44, 0x88, 0x11, 0x22, 0x44, 0x88},     // LightUpwardDiagonal
    {0xCC, 0x66, 0x33, 0x99, 0xCC, 0x66, 0x33, 0x99},     // DarkDownwardDiagonal
    {0x33, 0x66, 0xCC, 0x99, 0x33, 0x66, 0xCC, 0x99},     // DarkUpwardDiagonal
    {0xC1, 0xE0, 0x70, 0x38, 0x1C, 0x0E, 0x07, 0x83},     // WideDownwardDiagonal
    {0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0, 0xC1},     // WideUpwardDiagonal
    {0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88},     // LightVertical
    {0xFF, 0, 0, 0, 0xFF, 0, 0, 0},                       // LightHorizontal
    {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA},     // NarrowVertical
    {0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0},                 // NarrowHorizontal
    {0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC},     // DarkVertical
    {0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0},                 // DarkHorizontal
    {0, 0, 0x88, 0x44, 0x22, 0x11, 0, 0},                 // DashedDownwardDiagonal
    {0, 0, 0x11, 0x22, 0x44, 0x88, 0, 0},                 // DashedUpwardDiagonal
    {0xF0, 0, 0, 0, 0x0F, 0, 0, 0},                       // DashedHorizontal
    {0x80, 0x80, 0x80, 0x80, 0x08, 0x08, 0x08, 0x08},     // DashedVertical
    {0x80, 0x10, 0x02, 0x20, 0x01, 0x08, 0x40, 0x04},     // SmallConfetti
    {0xB1, 0x30, 0x03, 0x1B, 0xD8, 0xC0, 0x0C, 0x8D},     // LargeConfetti
    {0x81, 0x42, 0x24, 0x18, 0x81, 0x42, 0x24, 0x18},     // ZigZag
    {0x00, 0x18, 0xA4, 0x03, 0x00, 0x18, 0xA4, 0x03},     // Wave
    {0x01, 0x02, 0x04, 0x08, 0x18, 0x24, 0x42, 0x81},     // DiagonalBrick
    {0xFF, 0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08},     // HorizontalBrick
    {0x88, 0x54, 0x22, 0x45, 0x88, 0x14, 0x22, 0x51},     // Weave
    {0xAA, 0x55, 0xAA, 0x55, 0xF0, 0xF0, 0xF0, 0xF0},     // Plaid
    {0x00, 0x10, 0x08, 0x10, 0x00, 0x01, 0x80, 0x01},     // Divot
    {0xAA, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00},     // DottedGrid
    {0x80, 0x00, 0x22, 0x00, 0x08, 0x00, 0x22, 0x00},     // DottedDiamond
    {0x03, 0x84, 0x48, 0x30, 0x0C, 0x02, 0x01, 0x01},     // Shingle
    {0xFF, 0x66, 0xFF, 0x99, 0xFF, 0x66, 0xFF, 0x99},     // Trellis
    {0x77, 0x89, 0x8F, 0x8F, 0x77, 0x98, 0xF8, 0xF8},     // Sphere
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},     // SmallGrid
    {0x99, 0x66, 0x66, 0x99, 0x99, 0x66, 0x66, 0x99},     // SmallCheckerBoard
    {0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F},     // LargeCheckerBoard
    {0x82, 0x44, 0x28, 0x10, 0x28, 0x44, 0x82, 0x01},     // OutlinedDiamond
    {0x10, 0x38, 0x7C, 0xFE, 0x7C, 0x38, 0x10, 0x00},     // SolidDiamond
};

uint32_t Premultiplied(ARGB C) {
    uint32_t A = C >> 24;
    auto M = [&](int Shift) { return ((((C >> Shift) & 0xFF) * A + 127) / 255) << Shift; };
    return (A << 24) | M(16) | M(8) | M(0);
}

double Channel(ARGB C, int Shift) { return ((C >> Shift) & 0xFF) / 255.0; }

void AddStop(cairo_pattern_t* P, double Offset, ARGB C) {
    cairo_pattern_add_color_stop_rgba(P, std::clamp(Offset, 0.0, 1.0), Channel(C, 16), Channel(C, 8), Channel(C, 0), Channel(C, 24));
}

cairo_extend_t Extend(WrapMode Mode) {
    switch (Mode) {
        case WrapMode::WrapModeTile: return CAIRO_EXTEND_REPEAT;
        case WrapMode::WrapModeClamp: return CAIRO_EXTEND_PAD;
        default: return CAIRO_EXTEND_REFLECT;
    }
}

template <typename T>
T* As(GpBrush* Brush, TBrushKind Kind) {
    return Brush && Brush->Kind == Kind ? static_cast<T*>(Brush) : nullptr;
}

// The colour at T along a blend (T = 0 at Color1).
ARGB BlendColor(ARGB Color1, ARGB Color2, const TBlend& Blend, double T, bool Gamma) {
    const auto& Pos = Blend.Positions;
    if (!Blend.PresetColors.empty()) {
        const auto& C = Blend.PresetColors;
        if (T <= Pos.front()) return C.front();
        for (std::size_t I = 1; I < Pos.size(); ++I)
            if (T <= Pos[I]) return MixColor(C[I - 1], C[I], (T - Pos[I - 1]) / std::max(1e-9, double(Pos[I] - Pos[I - 1])), Gamma);
        return C.back();
    }
    double F = T;
    if (!Blend.Factors.empty()) {
        F = Blend.Factors.back();
        if (T <= Pos.front()) F = Blend.Factors.front();
        else
            for (std::size_t I = 1; I < Pos.size(); ++I)
                if (T <= Pos[I]) {
                    double U = (T - Pos[I - 1]) / std::max(1e-9, double(Pos[I] - Pos[I - 1]));
                    F = Blend.Factors[I - 1] + U * (Blend.Factors[I] - Blend.Factors[I - 1]);
                    break;
                }
    }
    return MixColor(Color1, Color2, F, Gamma);
}

Status SetBlend(TBlend& Blend, const REAL* Factors, const REAL* Positions, INT Count) {
    GP_CHECK(Factors && Positions && Count >= 2 && Positions[0] == 0 && Positions[Count - 1] == 1);
    Blend = {};
    Blend.Factors.assign(Factors, Factors + Count);
    Blend.Positions.assign(Positions, Positions + Count);
    return Status::Ok;
}

Status SetPreset(TBlend& Blend, const ARGB* Colors, const REAL* Positions, INT Count) {
    GP_CHECK(Colors && Positions && Count >= 2 && Positions[0] == 0 && Positions[Count - 1] == 1);
    Blend = {};
    Blend.PresetColors.assign(Colors, Colors + Count);
    Blend.Positions.assign(Positions, Positions + Count);
    return Status::Ok;
}

// Start and end points of a gradient at Angle over Rect, so that the corners span 0 to 1.
void GradientLine(GpLineGradient& B, const GpRectF& R, double Angle, bool Scalable) {
    double A = Angle * M_PI / 180;
    double Gx = std::cos(A), Gy = std::sin(A);
    if (Scalable && R.Width > 0 && R.Height > 0) {
        Gx /= R.Width;
        Gy /= R.Height;
    }
    double Corners[4][2] = {{R.X, R.Y}, {R.X + R.Width, R.Y}, {R.X, R.Y + R.Height}, {R.X + R.Width, R.Y + R.Height}};
    double Min = 1e300, Max = -1e300;
    int MinAt = 0;
    for (int I = 0; I < 4; ++I) {
        double T = Gx * Corners[I][0] + Gy * Corners[I][1];
        if (T < Min) Min = T, MinAt = I;
        Max = std::max(Max, T);
    }
    double Span = Max - Min, Len2 = Gx * Gx + Gy * Gy;
    B.Start = {REAL(Corners[MinAt][0]), REAL(Corners[MinAt][1])};
    // t = G.(p - Start) / Span; cairo's t = d.(p - Start) / |d|^2, so d = G * Span / |G|^2.
    double K = Len2 > 0 ? Span / Len2 : 0;
    B.End = {REAL(B.Start.X + Gx * K), REAL(B.Start.Y + Gy * K)};
    B.Rect = R;
}

Status NewLineBrush(ARGB Color1, ARGB Color2, WrapMode Wrap, GpLineGradient** Brush, GpLineGradient*& B) {
    GP_CHECK(Brush && ValidWrapMode(Wrap) && Wrap != WrapMode::WrapModeClamp);
    B = new GpLineGradient;
    B->Color1 = Color1;
    B->Color2 = Color2;
    B->Wrap = Wrap;
    *Brush = B;
    return Status::Ok;
}

Status NewTexture(GpImage* Image, WrapMode Mode, const GpImageAttributes* Attributes, double X, double Y,
                  double W, double H, GpTexture** Brush) {
    GP_CHECK(Image && Brush && ValidWrapMode(Mode) && X >= 0 && Y >= 0 && W > 0 && H > 0);
    GP_CHECK(X + W <= Image->Width() && Y + H <= Image->Height());
    auto* T = new GpTexture;
    T->Wrap = Mode;
    T->Image = std::make_unique<GpImage>();
    T->Image->Format = Image->Format;
    T->Image->RawFormat = ImageFormatMemoryBMP;
    TGpSurface Adjusted = AdjustedSurface(Image->Surface.get(), Attributes);
    T->Image->Surface = NewSurface(int(W), int(H));
    cairo_t* Cr = cairo_create(T->Image->Surface.get());
    cairo_set_source_surface(Cr, Adjusted ? Adjusted.get() : Image->Surface.get(), -X, -Y);
    cairo_paint(Cr);
    cairo_destroy(Cr);
    *Brush = T;
    return Status::Ok;
}

Status TextureOp(GpTexture* Brush, const cairo_matrix_t& Op, MatrixOrder Order) {
    GP_CHECK(Brush && ValidOrder(Order));
    CombineMatrix(Brush->Transform, Op, Order);
    return Status::Ok;
}

}  // namespace

bool ValidWrapMode(WrapMode Mode) { return INT(Mode) >= 0 && INT(Mode) <= INT(WrapMode::WrapModeClamp); }

void SetSourceARGB(cairo_t* Cr, ARGB C) {
    cairo_set_source_rgba(Cr, Channel(C, 16), Channel(C, 8), Channel(C, 0), Channel(C, 24));
}

ARGB MixColor(ARGB A, ARGB B, double T, bool Gamma) {
    T = std::clamp(T, 0.0, 1.0);
    ARGB R = 0;
    for (int Shift : {24, 16, 8, 0}) {
        double X = Channel(A, Shift), Y = Channel(B, Shift), V;
        if (Gamma && Shift != 24)
            V = std::pow(std::pow(X, 2.2) * (1 - T) + std::pow(Y, 2.2) * T, 1 / 2.2);
        else
            V = X + (Y - X) * T;
        R |= ARGB(std::lround(V * 255)) << Shift;
    }
    return R;
}

void AddStops(cairo_pattern_t* Pattern, ARGB Color1, ARGB Color2, const TBlend& Blend, bool Gamma) {
    if (!Gamma && Blend.Factors.empty() && Blend.PresetColors.empty()) {
        AddStop(Pattern, 0, Color1);
        AddStop(Pattern, 1, Color2);
        return;
    }
    if (!Gamma) {
        for (REAL P : Blend.Positions) AddStop(Pattern, P, BlendColor(Color1, Color2, Blend, P, false));
        return;
    }
    // Gamma-corrected blends are not linear in sRGB: sample them finely.
    constexpr int Steps = 32;
    for (int I = 0; I <= Steps; ++I) AddStop(Pattern, double(I) / Steps, BlendColor(Color1, Color2, Blend, double(I) / Steps, true));
}

cairo_pattern_t* GpSolidFill::Pattern(const cairo_matrix_t&, const GpRectF&) const {
    return cairo_pattern_create_rgba(Channel(Color, 16), Channel(Color, 8), Channel(Color, 0), Channel(Color, 24));
}

cairo_pattern_t* GpHatch::Pattern(const cairo_matrix_t& Device, const GpRectF&) const {
    cairo_surface_t* S = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_surface_flush(S);
    unsigned char* Data = cairo_image_surface_get_data(S);
    int Stride = cairo_image_surface_get_stride(S);
    for (int Y = 0; Y < 8; ++Y) {
        auto* Row = reinterpret_cast<uint32_t*>(Data + Y * Stride);
        for (int X = 0; X < 8; ++X) Row[X] = Premultiplied((HatchBits[int(Style)][Y] & (0x80 >> X)) ? Fore : Back);
    }
    cairo_surface_mark_dirty(S);
    cairo_pattern_t* P = cairo_pattern_create_for_surface(S);
    cairo_surface_destroy(S);
    cairo_pattern_set_extend(P, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(P, CAIRO_FILTER_NEAREST);
    cairo_pattern_set_matrix(P, &Device);  // world -> device pixels: the pattern stays on the pixel grid
    return P;
}

GpTexture::GpTexture(const GpTexture& Other) : GpBrush(TBrushKind::Texture), Wrap(Other.Wrap), Transform(Other.Transform) {
    Image = std::make_unique<GpImage>();
    Image->Format = Other.Image->Format;
    Image->Surface = NewSurface(Other.Image->Width(), Other.Image->Height());
    cairo_t* Cr = cairo_create(Image->Surface.get());
    cairo_set_source_surface(Cr, Other.Image->Surface.get(), 0, 0);
    cairo_paint(Cr);
    cairo_destroy(Cr);
}

cairo_pattern_t* GpTexture::Pattern(const cairo_matrix_t&, const GpRectF&) const {
    int W = Image->Width(), H = Image->Height();
    bool FlipX = Wrap == WrapMode::WrapModeTileFlipX || Wrap == WrapMode::WrapModeTileFlipXY;
    bool FlipY = Wrap == WrapMode::WrapModeTileFlipY || Wrap == WrapMode::WrapModeTileFlipXY;
    // A tile with its mirrored copies, repeated, gives the flipping wrap modes.
    TGpSurface Tile = NewSurface(W * (FlipX ? 2 : 1), H * (FlipY ? 2 : 1));
    cairo_t* Cr = cairo_create(Tile.get());
    for (int Fy = 0; Fy < (FlipY ? 2 : 1); ++Fy)
        for (int Fx = 0; Fx < (FlipX ? 2 : 1); ++Fx) {
            cairo_save(Cr);
            cairo_translate(Cr, Fx ? 2 * W : 0, Fy ? 2 * H : 0);
            cairo_scale(Cr, Fx ? -1 : 1, Fy ? -1 : 1);
            cairo_set_source_surface(Cr, Image->Surface.get(), 0, 0);
            cairo_paint(Cr);
            cairo_restore(Cr);
        }
    cairo_destroy(Cr);
    cairo_pattern_t* P = cairo_pattern_create_for_surface(Tile.get());
    cairo_pattern_set_extend(P, Wrap == WrapMode::WrapModeClamp ? CAIRO_EXTEND_NONE : CAIRO_EXTEND_REPEAT);
    cairo_matrix_t M = Transform;
    if (cairo_matrix_invert(&M) == CAIRO_STATUS_SUCCESS) cairo_pattern_set_matrix(P, &M);
    return P;
}

cairo_pattern_t* GpLineGradient::Pattern(const cairo_matrix_t&, const GpRectF&) const {
    cairo_pattern_t* P = cairo_pattern_create_linear(Start.X, Start.Y, End.X, End.Y);
    AddStops(P, Color1, Color2, Blend, Gamma);
    cairo_pattern_set_extend(P, Extend(Wrap));
    return P;
}

namespace {

// The outline's bounds when every point of it lies on the ellipse of those bounds.
std::optional<GpRectF> EllipseOf(const std::vector<GpPointF>& Points) {
    if (Points.size() < 8) return std::nullopt;
    REAL L = Points[0].X, T = Points[0].Y, R = L, B = T;
    for (const GpPointF& P : Points) {
        L = std::min(L, P.X), T = std::min(T, P.Y);
        R = std::max(R, P.X), B = std::max(B, P.Y);
    }
    const double Rx = (R - L) / 2.0, Ry = (B - T) / 2.0;
    if (Rx <= 0 || Ry <= 0) return std::nullopt;
    for (const GpPointF& P : Points) {
        const double X = (P.X - L) / Rx - 1, Y = (P.Y - T) / Ry - 1;
        if (std::abs(X * X + Y * Y - 1) > 0.01) return std::nullopt;
    }
    return GpRectF{L, T, R - L, B - T};
}

// One corner of a mesh patch: its place and its colour, premultiplied as the mesh blends it.
struct TCorner {
    double X, Y, R, G, B, A;
};

TCorner CornerOf(const GpPointF& P, ARGB C) {
    const double A = Channel(C, 24);
    return {P.X, P.Y, Channel(C, 16) * A, Channel(C, 8) * A, Channel(C, 0) * A, A};
}

TCorner Mix(const TCorner& P, const TCorner& Q, double T) {
    const auto L = [T](double U, double V) { return U + (V - U) * T; };
    return {L(P.X, Q.X), L(P.Y, Q.Y), L(P.R, Q.R), L(P.G, Q.G), L(P.B, Q.B), L(P.A, Q.A)};
}

// Corners in the mesh's order: 0 at (0, 0), 1 at (1, 0), 2 at (1, 1), 3 at (0, 1).
using TPatch = std::array<TCorner, 4>;

// Lays patches out on a mesh for the visible area only. The mesh takes time with the size of its
// patches wherever they lie, and a shape from outside may be any size: a patch wholly outside the
// area is left out, and one much larger than the area is cut in halves (exactly, for its sides are
// straight) until it is not.
class TMeshLayout {
public:
    TMeshLayout(cairo_pattern_t* Mesh, const GpRectF& Visible)
        : FMesh(Mesh), FVisible(Visible), FLargest(2 * std::max<double>({Visible.Width, Visible.Height, 1})) {}

    void Add(const TPatch& P, int Depth = 0) {
        double L = P[0].X, T = P[0].Y, R = L, B = T;
        for (const TCorner& C : P) L = std::min(L, C.X), T = std::min(T, C.Y), R = std::max(R, C.X), B = std::max(B, C.Y);
        if (R < FVisible.X || B < FVisible.Y || L > FVisible.X + FVisible.Width || T > FVisible.Y + FVisible.Height) return;
        if ((R - L <= FLargest && B - T <= FLargest) || Depth == MaxDepth) {
            Emit(P);
            return;
        }
        // Halved across its longer direction: the long thin patches of a large outline meet at its
        // centre, where halving them along the short one would only multiply them.
        if (std::max(Length(P[0], P[1]), Length(P[3], P[2])) >= std::max(Length(P[0], P[3]), Length(P[1], P[2]))) {
            const TCorner Top = Mix(P[0], P[1], 0.5), Bottom = Mix(P[3], P[2], 0.5);
            Add({P[0], Top, Bottom, P[3]}, Depth + 1);
            Add({Top, P[1], P[2], Bottom}, Depth + 1);
        } else {
            const TCorner Left = Mix(P[0], P[3], 0.5), Right = Mix(P[1], P[2], 0.5);
            Add({P[0], P[1], Right, Left}, Depth + 1);
            Add({Left, Right, P[2], P[3]}, Depth + 1);
        }
    }

private:
    static constexpr int MaxDepth = 96;

    static double Length(const TCorner& P, const TCorner& Q) { return std::hypot(Q.X - P.X, Q.Y - P.Y); }

    void Emit(const TPatch& P) {
        cairo_mesh_pattern_begin_patch(FMesh);
        cairo_mesh_pattern_move_to(FMesh, P[0].X, P[0].Y);
        for (int I = 1; I < 4; ++I) cairo_mesh_pattern_line_to(FMesh, P[I].X, P[I].Y);
        for (int I = 0; I < 4; ++I) {
            const TCorner& C = P[I];
            const double A = C.A > 0 ? C.A : 1;
            cairo_mesh_pattern_set_corner_color_rgba(FMesh, unsigned(I), C.R / A, C.G / A, C.B / A, C.A);
        }
        cairo_mesh_pattern_end_patch(FMesh);
    }

    cairo_pattern_t* FMesh;
    GpRectF FVisible;
    double FLargest;
};

}  // namespace

GpRectF VisibleArea(cairo_t* Cr) {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    cairo_clip_extents(Cr, &X1, &Y1, &X2, &Y2);
    return {REAL(X1), REAL(Y1), REAL(X2 - X1), REAL(Y2 - Y1)};
}

cairo_pattern_t* GpPathGradient::Pattern(const cairo_matrix_t&, const GpRectF& Visible) const {
    // An ellipse with one surround colour and a plain blend is a focal radial gradient: along
    // each ray from the centre both go linearly from the centre colour to the outline's. It
    // draws far faster than the mesh.
    if (Ellipse && Surround.size() == 1 && Blend.Factors.empty() && Blend.PresetColors.empty() && !Gamma &&
        FocusX == 0 && FocusY == 0) {
        const double Rx = Ellipse->Width / 2.0, Ry = Ellipse->Height / 2.0;
        const double Cx = Ellipse->X + Rx, Cy = Ellipse->Y + Ry;
        const double Fx = (Center.X - Cx) / Rx, Fy = (Center.Y - Cy) / Ry;
        if (Fx * Fx + Fy * Fy <= 1 + 1e-6) {
            cairo_pattern_t* P = cairo_pattern_create_radial(Fx, Fy, 0, 0, 0, 1);
            AddStop(P, 0, CenterColor);
            AddStop(P, 1, Surround[0]);
            cairo_matrix_t ToUnit;
            cairo_matrix_init(&ToUnit, 1 / Rx, 0, 0, 1 / Ry, -Cx / Rx, -Cy / Ry);
            cairo_pattern_set_matrix(P, &ToUnit);
            cairo_pattern_set_extend(P, CAIRO_EXTEND_NONE);
            return P;
        }
    }
    cairo_pattern_t* P = cairo_pattern_create_mesh();
    std::size_t N = Boundary.size();
    if (N < 3) return P;
    // Rings from the outline (position 0) to the centre (1), each with its colours.
    std::vector<REAL> Positions = Blend.Positions.empty() ? std::vector<REAL>{0, 1} : Blend.Positions;
    auto RingPoint = [&](std::size_t I, double Pos) {
        double Sx = (1 - Pos) + Pos * FocusX, Sy = (1 - Pos) + Pos * FocusY;
        const GpPointF& B = Boundary[I % N];
        return GpPointF{REAL(Center.X + (B.X - Center.X) * Sx), REAL(Center.Y + (B.Y - Center.Y) * Sy)};
    };
    auto RingCorner = [&](std::size_t I, double Pos) {
        ARGB Edge = Surround[std::min(I % N, Surround.size() - 1)];
        return CornerOf(RingPoint(I, Pos), BlendColor(Edge, CenterColor, Blend, Pos, Gamma));
    };
    TMeshLayout Layout(P, Visible);
    for (std::size_t R = 0; R + 1 < Positions.size(); ++R)
        for (std::size_t I = 0; I < N; ++I)
            Layout.Add({RingCorner(I, Positions[R]), RingCorner(I + 1, Positions[R]), RingCorner(I + 1, Positions[R + 1]),
                        RingCorner(I, Positions[R + 1])});
    if (FocusX > 0 || FocusY > 0)  // the focus area takes the centre colour
        for (std::size_t I = 0; I < N; ++I) {
            const TCorner A = RingCorner(I, 1);
            const auto At = [&A](const GpPointF& Place) { return TCorner{Place.X, Place.Y, A.R, A.G, A.B, A.A}; };
            Layout.Add({At(Center), A, At(RingPoint(I + 1, 1)), At(Center)});
        }
    return P;
}

GpBrush* ToGpBrush(GpSolidFill* Brush) { return Brush; }
GpBrush* ToGpBrush(GpHatch* Brush) { return Brush; }
GpBrush* ToGpBrush(GpTexture* Brush) { return Brush; }
GpBrush* ToGpBrush(GpLineGradient* Brush) { return Brush; }
GpBrush* ToGpBrush(GpPathGradient* Brush) { return Brush; }
GpSolidFill* ToGpSolidFill(GpBrush* Brush) { return As<GpSolidFill>(Brush, TBrushKind::Solid); }
GpHatch* ToGpHatch(GpBrush* Brush) { return As<GpHatch>(Brush, TBrushKind::Hatch); }
GpTexture* ToGpTexture(GpBrush* Brush) { return As<GpTexture>(Brush, TBrushKind::Texture); }
GpLineGradient* ToGpLineGradient(GpBrush* Brush) { return As<GpLineGradient>(Brush, TBrushKind::LinearGradient); }
GpPathGradient* ToGpPathGradient(GpBrush* Brush) { return As<GpPathGradient>(Brush, TBrushKind::PathGradient); }

Status GdipCloneBrush(GpBrush* Brush, GpBrush** Clone) {
    GP_CHECK(Brush && Clone);
    *Clone = Brush->Clone().release();
    return Status::Ok;
}

Status GdipDeleteBrush(GpBrush* Brush) {
    GP_CHECK(Brush);
    delete Brush;
    return Status::Ok;
}

Status GdipGetBrushType(GpBrush* Brush, INT* Type) {
    GP_CHECK(Brush && Type);
    *Type = INT(Brush->Kind);
    return Status::Ok;
}

Status GdipCreateSolidFill(ARGB Color, GpSolidFill** Brush) {
    GP_CHECK(Brush);
    *Brush = new GpSolidFill;
    (*Brush)->Color = Color;
    return Status::Ok;
}

Status GdipSetSolidFillColor(GpSolidFill* Brush, ARGB Color) {
    GP_CHECK(As<GpSolidFill>(Brush, TBrushKind::Solid));
    Brush->Color = Color;
    return Status::Ok;
}

Status GdipGetSolidFillColor(GpSolidFill* Brush, ARGB* Color) {
    GP_CHECK(As<GpSolidFill>(Brush, TBrushKind::Solid) && Color);
    *Color = Brush->Color;
    return Status::Ok;
}

Status GdipCreateHatchBrush(HatchStyle Style, ARGB ForeColor, ARGB BackColor, GpHatch** Brush) {
    GP_CHECK(Brush && INT(Style) >= 0 && Style < HatchStyle::HatchStyleTotal);
    auto* H = new GpHatch;
    H->Style = Style;
    H->Fore = ForeColor;
    H->Back = BackColor;
    *Brush = H;
    return Status::Ok;
}

Status GdipGetHatchStyle(GpHatch* Brush, HatchStyle* Style) {
    GP_CHECK(As<GpHatch>(Brush, TBrushKind::Hatch) && Style);
    *Style = Brush->Style;
    return Status::Ok;
}

Status GdipGetHatchForegroundColor(GpHatch* Brush, ARGB* Color) {
    GP_CHECK(As<GpHatch>(Brush, TBrushKind::Hatch) && Color);
    *Color = Brush->Fore;
    return Status::Ok;
}

Status GdipGetHatchBackgroundColor(GpHatch* Brush, ARGB* Color) {
    GP_CHECK(As<GpHatch>(Brush, TBrushKind::Hatch) && Color);
    *Color = Brush->Back;
    return Status::Ok;
}

Status GdipCreateTexture(GpImage* Image, WrapMode Mode, GpTexture** Brush) {
    GP_CHECK(Image);
    return NewTexture(Image, Mode, nullptr, 0, 0, Image->Width(), Image->Height(), Brush);
}

Status GdipCreateTexture2(GpImage* Image, WrapMode Mode, REAL X, REAL Y, REAL Width, REAL Height, GpTexture** Brush) {
    return NewTexture(Image, Mode, nullptr, X, Y, Width, Height, Brush);
}

Status GdipCreateTexture2I(GpImage* Image, WrapMode Mode, INT X, INT Y, INT Width, INT Height, GpTexture** Brush) {
    return NewTexture(Image, Mode, nullptr, X, Y, Width, Height, Brush);
}

Status GdipCreateTextureIA(GpImage* Image, const GpImageAttributes* Attributes, REAL X, REAL Y, REAL Width,
                           REAL Height, GpTexture** Brush) {
    return NewTexture(Image, Attributes ? Attributes->Wrap : WrapMode::WrapModeTile, Attributes, X, Y, Width, Height, Brush);
}

Status GdipCreateTextureIAI(GpImage* Image, const GpImageAttributes* Attributes, INT X, INT Y, INT Width,
                            INT Height, GpTexture** Brush) {
    return GdipCreateTextureIA(Image, Attributes, REAL(X), REAL(Y), REAL(Width), REAL(Height), Brush);
}

Status GdipGetTextureImage(GpTexture* Brush, GpImage** Image) {
    GP_CHECK(As<GpTexture>(Brush, TBrushKind::Texture) && Image);
    return GdipCloneImage(Brush->Image.get(), Image);
}

Status GdipSetTextureWrapMode(GpTexture* Brush, WrapMode Mode) {
    GP_CHECK(As<GpTexture>(Brush, TBrushKind::Texture) && ValidWrapMode(Mode));
    Brush->Wrap = Mode;
    return Status::Ok;
}

Status GdipGetTextureWrapMode(GpTexture* Brush, WrapMode* Mode) {
    GP_CHECK(As<GpTexture>(Brush, TBrushKind::Texture) && Mode);
    *Mode = Brush->Wrap;
    return Status::Ok;
}

Status GdipSetTextureTransform(GpTexture* Brush, const GpMatrix* Matrix) {
    GP_CHECK(As<GpTexture>(Brush, TBrushKind::Texture) && Matrix);
    Brush->Transform = Matrix->M;
    return Status::Ok;
}

Status GdipGetTextureTransform(GpTexture* Brush, GpMatrix* Matrix) {
    GP_CHECK(As<GpTexture>(Brush, TBrushKind::Texture) && Matrix);
    Matrix->M = Brush->Transform;
    return Status::Ok;
}

Status GdipResetTextureTransform(GpTexture* Brush) {
    GP_CHECK(As<GpTexture>(Brush, TBrushKind::Texture));
    cairo_matrix_init_identity(&Brush->Transform);
    return Status::Ok;
}

Status GdipTranslateTextureTransform(GpTexture* Brush, REAL Dx, REAL Dy, MatrixOrder Order) {
    cairo_matrix_t Op;
    cairo_matrix_init_translate(&Op, Dx, Dy);
    return TextureOp(As<GpTexture>(Brush, TBrushKind::Texture), Op, Order);
}

Status GdipScaleTextureTransform(GpTexture* Brush, REAL Sx, REAL Sy, MatrixOrder Order) {
    cairo_matrix_t Op;
    cairo_matrix_init_scale(&Op, Sx, Sy);
    return TextureOp(As<GpTexture>(Brush, TBrushKind::Texture), Op, Order);
}

Status GdipRotateTextureTransform(GpTexture* Brush, REAL Angle, MatrixOrder Order) {
    cairo_matrix_t Op;
    cairo_matrix_init_rotate(&Op, Angle * M_PI / 180);
    return TextureOp(As<GpTexture>(Brush, TBrushKind::Texture), Op, Order);
}

Status GdipCreateLineBrush(const GpPointF* Point1, const GpPointF* Point2, ARGB Color1, ARGB Color2, WrapMode Mode,
                           GpLineGradient** Brush) {
    GP_CHECK(Point1 && Point2 && (Point1->X != Point2->X || Point1->Y != Point2->Y));
    GpLineGradient* B = nullptr;
    Status S = NewLineBrush(Color1, Color2, Mode, Brush, B);
    if (S != Status::Ok) return S;
    B->Start = *Point1;
    B->End = *Point2;
    B->Rect = {std::min(Point1->X, Point2->X), std::min(Point1->Y, Point2->Y), std::fabs(Point2->X - Point1->X),
               std::fabs(Point2->Y - Point1->Y)};
    return Status::Ok;
}

Status GdipCreateLineBrushI(const GpPoint* Point1, const GpPoint* Point2, ARGB Color1, ARGB Color2, WrapMode Mode,
                            GpLineGradient** Brush) {
    GP_CHECK(Point1 && Point2);
    GpPointF A{REAL(Point1->X), REAL(Point1->Y)}, B{REAL(Point2->X), REAL(Point2->Y)};
    return GdipCreateLineBrush(&A, &B, Color1, Color2, Mode, Brush);
}

Status GdipCreateLineBrushFromRectWithAngle(const GpRectF* Rect, ARGB Color1, ARGB Color2, REAL Angle,
                                            BOOL IsAngleScalable, WrapMode Wrap, GpLineGradient** Brush) {
    GP_CHECK(Rect && Rect->Width > 0 && Rect->Height > 0);
    GpLineGradient* B = nullptr;
    Status S = NewLineBrush(Color1, Color2, Wrap, Brush, B);
    if (S == Status::Ok) GradientLine(*B, *Rect, Angle, IsAngleScalable);
    return S;
}

Status GdipCreateLineBrushFromRectWithAngleI(const GpRect* Rect, ARGB Color1, ARGB Color2, REAL Angle,
                                             BOOL IsAngleScalable, WrapMode Wrap, GpLineGradient** Brush) {
    GP_CHECK(Rect);
    GpRectF R{REAL(Rect->X), REAL(Rect->Y), REAL(Rect->Width), REAL(Rect->Height)};
    return GdipCreateLineBrushFromRectWithAngle(&R, Color1, Color2, Angle, IsAngleScalable, Wrap, Brush);
}

Status GdipCreateLineBrushFromRect(const GpRectF* Rect, ARGB Color1, ARGB Color2, LinearGradientMode Mode,
                                   WrapMode Wrap, GpLineGradient** Brush) {
    static const REAL Angles[] = {0, 90, 45, 135};
    GP_CHECK(INT(Mode) >= 0 && INT(Mode) <= 3);
    return GdipCreateLineBrushFromRectWithAngle(Rect, Color1, Color2, Angles[INT(Mode)], TRUE, Wrap, Brush);
}

Status GdipCreateLineBrushFromRectI(const GpRect* Rect, ARGB Color1, ARGB Color2, LinearGradientMode Mode,
                                    WrapMode Wrap, GpLineGradient** Brush) {
    GP_CHECK(Rect);
    GpRectF R{REAL(Rect->X), REAL(Rect->Y), REAL(Rect->Width), REAL(Rect->Height)};
    return GdipCreateLineBrushFromRect(&R, Color1, Color2, Mode, Wrap, Brush);
}

Status GdipGetLineColors(GpLineGradient* Brush, ARGB* Colors) {
    GP_CHECK(As<GpLineGradient>(Brush, TBrushKind::LinearGradient) && Colors);
    Colors[0] = Brush->Color1;
    Colors[1] = Brush->Color2;
    return Status::Ok;
}

Status GdipGetLineRect(GpLineGradient* Brush, GpRectF* Rect) {
    GP_CHECK(As<GpLineGradient>(Brush, TBrushKind::LinearGradient) && Rect);
    *Rect = Brush->Rect;
    return Status::Ok;
}

Status GdipSetLineGammaCorrection(GpLineGradient* Brush, BOOL UseGammaCorrection) {
    GP_CHECK(As<GpLineGradient>(Brush, TBrushKind::LinearGradient));
    Brush->Gamma = UseGammaCorrection;
    return Status::Ok;
}

Status GdipGetLineGammaCorrection(GpLineGradient* Brush, BOOL* UseGammaCorrection) {
    GP_CHECK(As<GpLineGradient>(Brush, TBrushKind::LinearGradient) && UseGammaCorrection);
    *UseGammaCorrection = Brush->Gamma;
    return Status::Ok;
}

Status GdipSetLineBlend(GpLineGradient* Brush, const REAL* Factors, const REAL* Positions, INT Count) {
    GP_CHECK(As<GpLineGradient>(Brush, TBrushKind::LinearGradient));
    return SetBlend(Brush->Blend, Factors, Positions, Count);
}

Status GdipSetLinePresetBlend(GpLineGradient* Brush, const ARGB* Colors, const REAL* Positions, INT Count) {
    GP_CHECK(As<GpLineGradient>(Brush, TBrushKind::LinearGradient));
    return SetPreset(Brush->Blend, Colors, Positions, Count);
}

Status GdipSetLineWrapMode(GpLineGradient* Brush, WrapMode Mode) {
    GP_CHECK(As<GpLineGradient>(Brush, TBrushKind::LinearGradient) && ValidWrapMode(Mode) && Mode != WrapMode::WrapModeClamp);
    Brush->Wrap = Mode;
    return Status::Ok;
}

Status GdipGetLineWrapMode(GpLineGradient* Brush, WrapMode* Mode) {
    GP_CHECK(As<GpLineGradient>(Brush, TBrushKind::LinearGradient) && Mode);
    *Mode = Brush->Wrap;
    return Status::Ok;
}

Status GdipCreatePathGradientFromPath(const GpPath* Path, GpPathGradient** Brush) {
    GP_CHECK(Path && Brush && Path->Points.size() >= 2);
    GpPath Flat = *Path;
    if (const Status S = GdipFlattenPath(&Flat, nullptr, 0.25f); S != Status::Ok) return S;
    auto* B = new GpPathGradient;
    B->Boundary = Flat.Points;
    B->Ellipse = EllipseOf(Flat.Points);
    B->PointCount = INT(Path->Points.size());
    double Sx = 0, Sy = 0;
    for (const GpPointF& P : Path->Points) Sx += P.X, Sy += P.Y;
    B->Center = {REAL(Sx / Path->Points.size()), REAL(Sy / Path->Points.size())};
    *Brush = B;
    return Status::Ok;
}

Status GdipCreatePathGradient(const GpPointF* Points, INT Count, WrapMode Mode, GpPathGradient** Brush) {
    GP_CHECK(Points && Count >= 2 && ValidWrapMode(Mode));
    GpPath P;
    for (INT I = 0; I < Count; ++I) P.LineTo(Points[I]);
    P.Close();
    Status S = GdipCreatePathGradientFromPath(&P, Brush);
    if (S == Status::Ok) (*Brush)->Wrap = Mode;
    return S;
}

#define PATH_BRUSH(B) GP_CHECK(As<GpPathGradient>(B, TBrushKind::PathGradient))

Status GdipSetPathGradientCenterColor(GpPathGradient* Brush, ARGB Color) {
    PATH_BRUSH(Brush);
    Brush->CenterColor = Color;
    return Status::Ok;
}

Status GdipGetPathGradientCenterColor(GpPathGradient* Brush, ARGB* Color) {
    PATH_BRUSH(Brush);
    GP_CHECK(Color);
    *Color = Brush->CenterColor;
    return Status::Ok;
}

Status GdipSetPathGradientCenterPoint(GpPathGradient* Brush, const GpPointF* Point) {
    PATH_BRUSH(Brush);
    GP_CHECK(Point);
    Brush->Center = *Point;
    return Status::Ok;
}

Status GdipSetPathGradientCenterPointI(GpPathGradient* Brush, const GpPoint* Point) {
    GP_CHECK(Point);
    GpPointF P{REAL(Point->X), REAL(Point->Y)};
    return GdipSetPathGradientCenterPoint(Brush, &P);
}

Status GdipGetPathGradientCenterPoint(GpPathGradient* Brush, GpPointF* Point) {
    PATH_BRUSH(Brush);
    GP_CHECK(Point);
    *Point = Brush->Center;
    return Status::Ok;
}

Status GdipGetPathGradientCenterPointI(GpPathGradient* Brush, GpPoint* Point) {
    PATH_BRUSH(Brush);
    GP_CHECK(Point);
    *Point = {INT(std::lround(Brush->Center.X)), INT(std::lround(Brush->Center.Y))};
    return Status::Ok;
}

Status GdipGetPathGradientPointCount(GpPathGradient* Brush, INT* Count) {
    PATH_BRUSH(Brush);
    GP_CHECK(Count);
    *Count = Brush->PointCount;
    return Status::Ok;
}

Status GdipGetPathGradientSurroundColorCount(GpPathGradient* Brush, INT* Count) {
    PATH_BRUSH(Brush);
    GP_CHECK(Count);
    *Count = INT(Brush->Surround.size());
    return Status::Ok;
}

Status GdipSetPathGradientSurroundColorsWithCount(GpPathGradient* Brush, const ARGB* Colors, INT* Count) {
    PATH_BRUSH(Brush);
    GP_CHECK(Colors && Count && *Count > 0 && *Count <= Brush->PointCount);
    Brush->Surround.assign(Colors, Colors + *Count);
    return Status::Ok;
}

Status GdipGetPathGradientSurroundColorsWithCount(GpPathGradient* Brush, ARGB* Colors, INT* Count) {
    PATH_BRUSH(Brush);
    GP_CHECK(Colors && Count);
    if (std::size_t(std::max(*Count, 0)) < Brush->Surround.size()) return Status::InsufficientBuffer;
    std::copy(Brush->Surround.begin(), Brush->Surround.end(), Colors);
    *Count = INT(Brush->Surround.size());
    return Status::Ok;
}

Status GdipSetPathGradientBlend(GpPathGradient* Brush, const REAL* Factors, const REAL* Positions, INT Count) {
    PATH_BRUSH(Brush);
    return SetBlend(Brush->Blend, Factors, Positions, Count);
}

Status GdipSetPathGradientPresetBlend(GpPathGradient* Brush, const ARGB* Colors, const REAL* Positions, INT Count) {
    PATH_BRUSH(Brush);
    return SetPreset(Brush->Blend, Colors, Positions, Count);
}

Status GdipSetPathGradientFocusScales(GpPathGradient* Brush, REAL X, REAL Y) {
    PATH_BRUSH(Brush);
    GP_CHECK(X >= 0 && X <= 1 && Y >= 0 && Y <= 1);
    Brush->FocusX = X;
    Brush->FocusY = Y;
    return Status::Ok;
}

Status GdipSetPathGradientGammaCorrection(GpPathGradient* Brush, BOOL UseGammaCorrection) {
    PATH_BRUSH(Brush);
    Brush->Gamma = UseGammaCorrection;
    return Status::Ok;
}

Status GdipSetPathGradientWrapMode(GpPathGradient* Brush, WrapMode Mode) {
    PATH_BRUSH(Brush);
    GP_CHECK(ValidWrapMode(Mode));
    Brush->Wrap = Mode;
    return Status::Ok;
}
