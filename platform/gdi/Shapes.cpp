// Lines, shapes, pixels and gradients. One-pixel pens are drawn pixel by pixel (Bresenham, the
// end point of each segment left out), wider pens are stroked by cairo; fills sample pixel centres.
#include <algorithm>
#include <cmath>

#include "platform/gdi/GdiPrivate.h"

namespace {

// Dash patterns of styled one-pixel pens, in pixels: on, off, on, off...
std::vector<DWORD> StylePattern(const TGdiPen& Pen) {
    switch (Pen.StyleKind()) {
    case PS_DASH: return {18, 6};
    case PS_DOT: return {3, 3};
    case PS_DASHDOT: return {9, 6, 3, 6};
    case PS_DASHDOTDOT: return {9, 3, 3, 3, 3, 3};
    case PS_ALTERNATE: return {1, 1};
    case PS_USERSTYLE: return Pen.UserStyle;
    default: return {};
    }
}

COLORREF PenColor(TGdiDC& Dc, const TGdiPen& Pen) {
    static const TGdiPen* DcPen = FindPen(GetStockObject(DC_PEN));
    COLORREF C = &Pen == DcPen ? Dc.State.DCPenColor : Pen.Color;
    return Dc.MonoTarget() ? MonoColor(C) : C;
}

class TThinPen {
public:
    TThinPen(TGdiDC& ADc, const TGdiPen& Pen)
        : Dc(ADc), Pixels(ADc.Target()), Clip(ADc.Clip()), Rop2(ADc.State.Rop2),
          Fore(ToPixel(PenColor(ADc, Pen))), Back(ToPixel(ADc.MonoTarget() ? MonoColor(ADc.State.BkColor) : ADc.State.BkColor)),
          Opaque(ADc.State.BkMode == OPAQUE), Pattern(StylePattern(Pen)),
          ClipIsBox(cairo_region_num_rectangles(Clip) == 1) {
        cairo_region_get_extents(Clip, &Box);
    }
    ~TThinPen() {
        Pixels.Done();
        Dc.Changed();
    }

    // A segment without its end point.
    void Line(TPoint A, TPoint B) {
        if (A.X == B.X || A.Y == B.Y) return Straight(A, B);
        int DX = std::abs(B.X - A.X), DY = -std::abs(B.Y - A.Y);
        int SX = A.X < B.X ? 1 : -1, SY = A.Y < B.Y ? 1 : -1;
        int Err = DX + DY;
        TPoint P = A;
        while (P != B) {
            Plot(P);
            int E2 = 2 * Err;
            if (E2 >= DY) Err += DY, P.X += SX;
            if (E2 <= DX) Err += DX, P.Y += SY;
        }
    }

    // A level or upright segment without its end point, stepped through only where the clip's box
    // lies: a segment of any length costs what shows of it.
    void Straight(TPoint A, TPoint B) {
        const bool Level = A.Y == B.Y;
        const int64_t From = Level ? A.X : A.Y, To = Level ? B.X : B.Y, Count = std::abs(To - From);
        const int Direction = To < From ? -1 : 1;
        // Device coordinates are logical ones moved by the DC's origins.
        const int64_t Across = Level ? int64_t(A.Y) + Dc.SY(0) : int64_t(A.X) + Dc.SX(0);
        const int64_t Start = From + (Level ? Dc.SX(0) : Dc.SY(0));
        const int64_t Low = Level ? Box.x : Box.y, High = Low + (Level ? Box.width : Box.height);
        const int64_t AcrossLow = Level ? Box.y : Box.x, AcrossHigh = AcrossLow + (Level ? Box.height : Box.width);
        int64_t First = Count, Last = Count;  // the steps whose pixels lie in the box: [First, Last)
        if (Across >= AcrossLow && Across < AcrossHigh) {
            First = std::clamp(Direction > 0 ? Low - Start : Start - High + 1, int64_t(0), Count);
            Last = std::clamp(Direction > 0 ? High - Start : Start - Low + 1, First, Count);
        }
        if (Pattern.empty() && ClipIsBox) {
            // Every step left lies in the clip: the pixels are set straight.
            for (int64_t K = First; K < Last; ++K) {
                const int At = int(Start + Direction * K);
                uint32_t& D = Level ? Pixels.At(At, int(Across)) : Pixels.At(int(Across), At);
                D = Rop2Pixel(Rop2, Fore, D);
            }
            return;
        }
        Step += DWORD(First);
        for (int64_t K = First; K < Last; ++K) {
            const int At = int(From + Direction * K);
            Plot(Level ? TPoint{At, A.Y} : TPoint{A.X, At});
        }
        Step += DWORD(Count - Last);
    }

    void Polyline(const std::vector<TPoint>& Points, bool Closed) {
        for (std::size_t I = 1; I < Points.size(); ++I) Line(Points[I - 1], Points[I]);
        if (Closed && Points.size() > 1) Line(Points.back(), Points.front());
    }

    void Plot(TPoint P) {
        bool On = true;
        if (!Pattern.empty()) {
            DWORD Total = 0;
            for (DWORD L : Pattern) Total += L;
            DWORD At = Total ? Step++ % Total : 0;
            for (std::size_t I = 0; I < Pattern.size(); ++I) {
                if (At < Pattern[I]) { On = I % 2 == 0; break; }
                At -= Pattern[I];
            }
        }
        if (!On && !Opaque) return;
        int X = Dc.SX(P.X), Y = Dc.SY(P.Y);
        if (!InClip(X, Y)) return;
        uint32_t& D = Pixels.At(X, Y);
        D = Rop2Pixel(Rop2, On ? Fore : Back, D);
    }

private:
    // Most clips are one rectangle: tested inline, since every pixel of a line asks.
    bool InClip(int X, int Y) const {
        if (X < Box.x || Y < Box.y || X >= Box.x + Box.width || Y >= Box.y + Box.height) return false;
        return ClipIsBox || cairo_region_contains_point(Clip, X, Y);
    }

    TGdiDC& Dc;
    TPixels Pixels;
    const cairo_region_t* Clip;
    int Rop2;
    uint32_t Fore, Back;
    bool Opaque;
    std::vector<DWORD> Pattern;
    DWORD Step = 0;
    bool ClipIsBox;
    cairo_rectangle_int_t Box;
};

using TPathBuilder = std::function<void(cairo_t*)>;

// The polylines of a path, flattened, in logical pixels.
std::vector<std::pair<std::vector<TPoint>, bool>> FlatPolylines(TGdiDC& Dc, const TPathBuilder& Build) {
    cairo_t* Cr = Dc.Context();
    cairo_new_path(Cr);
    Build(Cr);
    cairo_path_t* Path = cairo_copy_path_flat(Cr);
    cairo_new_path(Cr);
    std::vector<std::pair<std::vector<TPoint>, bool>> Lines;
    for (int I = 0; I < Path->num_data; I += Path->data[I].header.length) {
        const cairo_path_data_t& D = Path->data[I];
        auto Pt = [&] { return TPoint{int(std::floor(Path->data[I + 1].point.x)), int(std::floor(Path->data[I + 1].point.y))}; };
        if (D.header.type == CAIRO_PATH_MOVE_TO) Lines.push_back({{Pt()}, false});
        else if (D.header.type == CAIRO_PATH_LINE_TO && !Lines.empty()) {
            if (Lines.back().first.back() != Pt()) Lines.back().first.push_back(Pt());
        } else if (D.header.type == CAIRO_PATH_CLOSE_PATH && !Lines.empty()) Lines.back().second = true;
    }
    cairo_path_destroy(Path);
    return Lines;
}

void SetPenStroke(TGdiDC& Dc, cairo_t* Cr, const TGdiPen& Pen) {
    SetSourceColor(Cr, PenColor(Dc, Pen));
    cairo_set_line_width(Cr, Pen.Width);
    bool Geometric = (Pen.Style & PS_TYPE_MASK) == PS_GEOMETRIC;
    int Cap = Pen.Style & PS_ENDCAP_MASK, Join = Pen.Style & PS_JOIN_MASK;
    cairo_set_line_cap(Cr, Cap == PS_ENDCAP_FLAT ? CAIRO_LINE_CAP_BUTT : Cap == PS_ENDCAP_SQUARE ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(Cr, Join == PS_JOIN_BEVEL ? CAIRO_LINE_JOIN_BEVEL : Join == PS_JOIN_MITER ? CAIRO_LINE_JOIN_MITER : CAIRO_LINE_JOIN_ROUND);
    std::vector<double> Dashes;
    if (Geometric)
        for (DWORD L : StylePattern(Pen)) Dashes.push_back(double(L) * (Pen.StyleKind() == PS_USERSTYLE ? 1 : Pen.Width) / 3);
    cairo_set_dash(Cr, Dashes.data(), int(Dashes.size()), 0);
}

// Draws a shape's outline with the selected pen; the path runs through pixel centres.
void Outline(TGdiDC& Dc, const TPathBuilder& Build, const TPathBuilder& ThinBuild) {
    TGdiPen* Pen = FindPen(Dc.State.Pen);
    if (!Pen || Pen->StyleKind() == PS_NULL) return;
    if (Pen->Thin()) {
        TThinPen Thin(Dc, *Pen);
        for (auto& [Points, Closed] : FlatPolylines(Dc, ThinBuild)) Thin.Polyline(Points, Closed);
        return;
    }
    DrawWithRop2(Dc, Dc.State.Rop2, [&](cairo_t* Cr) {
        SetPenStroke(Dc, Cr, *Pen);
        cairo_new_path(Cr);
        Build(Cr);
        cairo_stroke(Cr);
    });
}

void Fill(TGdiDC& Dc, const TPathBuilder& Build, cairo_fill_rule_t Rule = CAIRO_FILL_RULE_WINDING) {
    TGdiBrush* Brush = FindBrush(Dc.State.Brush);
    if (!Brush || Brush->Style == BS_NULL) return;
    DrawWithRop2(Dc, Dc.State.Rop2, [&](cairo_t* Cr) {
        if (!SetBrushSource(Dc, Cr, *Brush)) return;
        cairo_new_path(Cr);
        cairo_set_fill_rule(Cr, Rule);
        Build(Cr);
        cairo_fill(Cr);
    });
}

// The box a closed shape's outline path runs on: through the centres of its edge pixels, or
// for an inside-frame pen far enough in that the whole pen stays inside.
struct TBox {
    double Left, Top, Right, Bottom;
};

TBox PenBox(TGdiDC& Dc, int Left, int Top, int Right, int Bottom) {
    TGdiPen* Pen = FindPen(Dc.State.Pen);
    double Inset = 0.5;
    if (Pen && Pen->StyleKind() == PS_INSIDEFRAME && !Pen->Thin()) Inset = Pen->Width / 2.0;
    return {std::min(Left, Right) + Inset, std::min(Top, Bottom) + Inset, std::max(Left, Right) - Inset,
            std::max(Top, Bottom) - Inset};
}

// Arc geometry: the angles of the radials through the start and end points.
struct TArc {
    double CX, CY, RX, RY, From, To;
    bool Clockwise;
    void Add(cairo_t* Cr) const {
        cairo_save(Cr);
        cairo_translate(Cr, CX, CY);
        cairo_scale(Cr, RX, RY);
        if (Clockwise) cairo_arc(Cr, 0, 0, 1, From, To);
        else cairo_arc_negative(Cr, 0, 0, 1, From, To);
        cairo_restore(Cr);
    }
};

TArc ArcOf(TGdiDC& Dc, const TBox& B, int XStart, int YStart, int XEnd, int YEnd) {
    TArc A;
    A.CX = (B.Left + B.Right) / 2, A.CY = (B.Top + B.Bottom) / 2;
    A.RX = std::max(0.5, (B.Right - B.Left) / 2), A.RY = std::max(0.5, (B.Bottom - B.Top) / 2);
    A.From = std::atan2((YStart + 0.5 - A.CY) / A.RY, (XStart + 0.5 - A.CX) / A.RX);
    A.To = std::atan2((YEnd + 0.5 - A.CY) / A.RY, (XEnd + 0.5 - A.CX) / A.RX);
    A.Clockwise = Dc.State.ArcDirection == AD_CLOCKWISE;
    if (std::abs(A.From - A.To) < 1e-9) A.To += A.Clockwise ? 2 * M_PI : -2 * M_PI;
    return A;
}

enum class TArcShape { Arc, Pie, Chord };

BOOL DrawArc(HDC Dc, TArcShape Shape, int Left, int Top, int Right, int Bottom, int XStart, int YStart, int XEnd, int YEnd) {
    TGdiDC* D = FindDC(Dc);
    if (!D) return FALSE;
    TBox B = PenBox(*D, Left, Top, Right, Bottom);
    TArc A = ArcOf(*D, B, XStart, YStart, XEnd, YEnd);
    TPathBuilder Path = [&](cairo_t* Cr) {
        if (Shape == TArcShape::Pie) cairo_move_to(Cr, A.CX, A.CY);
        A.Add(Cr);
        if (Shape != TArcShape::Arc) cairo_close_path(Cr);
    };
    if (Shape != TArcShape::Arc) Fill(*D, Path);
    Outline(*D, Path, Path);
    return TRUE;
}

std::vector<TPoint> PointList(const POINT* Points, int Count) { return {Points, Points + Count}; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Lines

BOOL MoveToEx(HDC Dc, int X, int Y, LPPOINT Old) {
    TGdiDC* D = FindDC(Dc);
    if (!D) return FALSE;
    if (Old) *Old = D->State.CurrentPos;
    D->State.CurrentPos = {X, Y};
    return TRUE;
}

BOOL PolyPolyline(HDC Dc, const POINT* Points, const DWORD* Counts, DWORD PolyCount) {
    TGdiDC* D = FindDC(Dc);
    if (!D || !Points || !Counts) return FALSE;
    TGdiPen* Pen = FindPen(D->State.Pen);
    if (!Pen || Pen->StyleKind() == PS_NULL) return TRUE;
    const POINT* P = Points;
    for (DWORD I = 0; I < PolyCount; P += Counts[I], ++I) {
        std::vector<TPoint> Line = PointList(P, int(Counts[I]));
        if (Line.size() < 2) continue;
        if (Pen->Thin()) {
            TThinPen(*D, *Pen).Polyline(Line, false);
            continue;
        }
        Outline(*D, [&](cairo_t* Cr) {
            for (TPoint Q : Line) cairo_line_to(Cr, Q.X + 0.5, Q.Y + 0.5);
        }, nullptr);
    }
    return TRUE;
}

BOOL Polyline(HDC Dc, const POINT* Points, int Count) {
    DWORD Counts[1] = {DWORD(std::max(0, Count))};
    return PolyPolyline(Dc, Points, Counts, 1);
}

BOOL LineTo(HDC Dc, int X, int Y) {
    TGdiDC* D = FindDC(Dc);
    if (!D) return FALSE;
    POINT Line[2] = {D->State.CurrentPos, {X, Y}};
    D->State.CurrentPos = {X, Y};
    return Polyline(Dc, Line, 2);
}

BOOL PolylineTo(HDC Dc, const POINT* Points, DWORD Count) {
    TGdiDC* D = FindDC(Dc);
    if (!D || !Points) return FALSE;
    for (DWORD I = 0; I < Count; ++I) LineTo(Dc, Points[I].X, Points[I].Y);
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Closed shapes

BOOL Rectangle(HDC Dc, int Left, int Top, int Right, int Bottom) {
    TGdiDC* D = FindDC(Dc);
    if (!D) return FALSE;
    int L = std::min(Left, Right), T = std::min(Top, Bottom), R = std::max(Left, Right), B = std::max(Top, Bottom);
    TGdiPen* Pen = FindPen(D->State.Pen);
    bool NoPen = !Pen || Pen->StyleKind() == PS_NULL;
    // Without a pen the fill covers one pixel less each way; with a thin pen it stays inside it.
    int Inner = !NoPen && Pen->Thin() ? 1 : 0;
    int FW = R - L - 1 - Inner, FH = B - T - 1 - Inner;
    if (FW > 0 && FH > 0) Fill(*D, [&](cairo_t* Cr) { cairo_rectangle(Cr, L + Inner, T + Inner, FW, FH); });
    TBox Box = PenBox(*D, L, T, R, B);
    Outline(*D, [&](cairo_t* Cr) { cairo_rectangle(Cr, Box.Left, Box.Top, Box.Right - Box.Left, Box.Bottom - Box.Top); },
            [&](cairo_t* Cr) { cairo_rectangle(Cr, L + 0.5, T + 0.5, R - L - 1, B - T - 1); });
    return TRUE;
}

BOOL RoundRect(HDC Dc, int Left, int Top, int Right, int Bottom, int Width, int Height) {
    TGdiDC* D = FindDC(Dc);
    if (!D) return FALSE;
    TBox B = PenBox(*D, Left, Top, Right, Bottom);
    TPathBuilder Path = [&](cairo_t* Cr) { RoundRectPath(Cr, B.Left, B.Top, B.Right, B.Bottom, std::abs(Width), std::abs(Height)); };
    Fill(*D, Path);
    Outline(*D, Path, Path);
    return TRUE;
}

BOOL Ellipse(HDC Dc, int Left, int Top, int Right, int Bottom) {
    TGdiDC* D = FindDC(Dc);
    if (!D) return FALSE;
    TBox B = PenBox(*D, Left, Top, Right, Bottom);
    TPathBuilder Path = [&](cairo_t* Cr) { EllipsePath(Cr, B.Left, B.Top, B.Right, B.Bottom); };
    Fill(*D, Path);
    Outline(*D, Path, Path);
    return TRUE;
}

BOOL PolyPolygon(HDC Dc, const POINT* Points, const INT* Counts, int PolyCount) {
    TGdiDC* D = FindDC(Dc);
    if (!D || !Points || !Counts || PolyCount <= 0) return FALSE;
    auto Rule = D->State.PolyFillMode == WINDING ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD;
    Fill(*D, [&](cairo_t* Cr) { PolyPolygonPath(Cr, Points, Counts, PolyCount, 0.5); }, Rule);
    TGdiPen* Pen = FindPen(D->State.Pen);
    if (Pen && Pen->Thin() && Pen->StyleKind() != PS_NULL) {
        TThinPen Thin(*D, *Pen);
        const POINT* P = Points;
        for (int I = 0; I < PolyCount; P += Counts[I], ++I) Thin.Polyline(PointList(P, Counts[I]), true);
        return TRUE;
    }
    Outline(*D, [&](cairo_t* Cr) { PolyPolygonPath(Cr, Points, Counts, PolyCount, 0.5); }, nullptr);
    return TRUE;
}

BOOL Polygon(HDC Dc, const POINT* Points, int Count) {
    INT Counts[1] = {Count};
    return Count >= 2 && PolyPolygon(Dc, Points, Counts, 1);
}

BOOL Arc(HDC Dc, int Left, int Top, int Right, int Bottom, int XStart, int YStart, int XEnd, int YEnd) {
    return DrawArc(Dc, TArcShape::Arc, Left, Top, Right, Bottom, XStart, YStart, XEnd, YEnd);
}

BOOL Pie(HDC Dc, int Left, int Top, int Right, int Bottom, int XStart, int YStart, int XEnd, int YEnd) {
    return DrawArc(Dc, TArcShape::Pie, Left, Top, Right, Bottom, XStart, YStart, XEnd, YEnd);
}

BOOL Chord(HDC Dc, int Left, int Top, int Right, int Bottom, int XStart, int YStart, int XEnd, int YEnd) {
    return DrawArc(Dc, TArcShape::Chord, Left, Top, Right, Bottom, XStart, YStart, XEnd, YEnd);
}

// ---------------------------------------------------------------------------------------------
// Pixels

COLORREF SetPixel(HDC Dc, int X, int Y, COLORREF Color) {
    TGdiDC* D = FindDC(Dc);
    if (!D) return CLR_INVALID;
    int SX = D->SX(X), SY = D->SY(Y);
    if (!cairo_region_contains_point(D->Clip(), SX, SY)) return CLR_INVALID;
    COLORREF C = D->MonoTarget() ? MonoColor(ResolveColor(Color)) : ResolveColor(Color);
    TPixels P(D->Target());
    P.At(SX, SY) = ToPixel(C);
    P.Done();
    D->Changed();
    return C;
}

BOOL SetPixelV(HDC Dc, int X, int Y, COLORREF Color) { return SetPixel(Dc, X, Y, Color) != CLR_INVALID; }

COLORREF GetPixel(HDC Dc, int X, int Y) {
    TGdiDC* D = FindDC(Dc);
    if (!D) return CLR_INVALID;
    int SX = D->SX(X), SY = D->SY(Y);
    if (!cairo_region_contains_point(D->Clip(), SX, SY)) return CLR_INVALID;
    return FromPixel(TPixels(D->Target()).At(SX, SY));
}

// ---------------------------------------------------------------------------------------------
// Gradients

namespace {

uint32_t Mix(const TRIVERTEX& A, const TRIVERTEX& B, double T) {
    auto C = [T](USHORT X, USHORT Y) { return uint32_t((X + (double(Y) - X) * T) / 256.0) & 0xFF; };
    return 0xFF000000u | (C(A.Red, B.Red) << 16) | (C(A.Green, B.Green) << 8) | C(A.Blue, B.Blue);
}

void GradientRect(TGdiDC& Dc, const TRIVERTEX& A, const TRIVERTEX& B, bool Vertical) {
    const TRIVERTEX& First = (Vertical ? A.y <= B.y : A.x <= B.x) ? A : B;
    const TRIVERTEX& Last = &First == &A ? B : A;
    TRect R{Dc.SX(std::min(A.x, B.x)), Dc.SY(std::min(A.y, B.y)), Dc.SX(std::max(A.x, B.x)), Dc.SY(std::max(A.y, B.y))};
    int Steps = Vertical ? R.Height() : R.Width();
    if (R.Width() <= 0 || R.Height() <= 0) return;
    std::vector<uint32_t> Colors(Steps);
    for (int I = 0; I < Steps; ++I) Colors[I] = Mix(First, Last, double(I) / Steps);
    ForEachPixel(Dc, R, [&](int X, int Y, uint32_t& D) { D = Colors[Vertical ? Y : X]; });
}

void GradientTriangle(TGdiDC& Dc, const TRIVERTEX& A, const TRIVERTEX& B, const TRIVERTEX& C) {
    double AX = Dc.SX(A.x), AY = Dc.SY(A.y), BX = Dc.SX(B.x), BY = Dc.SY(B.y), CX = Dc.SX(C.x), CY = Dc.SY(C.y);
    double Area = (BX - AX) * (CY - AY) - (CX - AX) * (BY - AY);
    if (Area == 0) return;
    TRect R{int(std::floor(std::min({AX, BX, CX}))), int(std::floor(std::min({AY, BY, CY}))),
            int(std::ceil(std::max({AX, BX, CX}))), int(std::ceil(std::max({AY, BY, CY})))};
    ForEachPixel(Dc, R, [&](int X, int Y, uint32_t& D) {
        double PX = R.Left + X + 0.5, PY = R.Top + Y + 0.5;
        double WA = ((BX - PX) * (CY - PY) - (CX - PX) * (BY - PY)) / Area;
        double WB = ((CX - PX) * (AY - PY) - (AX - PX) * (CY - PY)) / Area;
        double WC = 1 - WA - WB;
        if (WA < 0 || WB < 0 || WC < 0) return;
        auto Ch = [&](USHORT VA, USHORT VB, USHORT VC) { return uint32_t((VA * WA + VB * WB + VC * WC) / 256.0) & 0xFF; };
        D = 0xFF000000u | (Ch(A.Red, B.Red, C.Red) << 16) | (Ch(A.Green, B.Green, C.Green) << 8) | Ch(A.Blue, B.Blue, C.Blue);
    });
}

}  // namespace

BOOL GradientFill(HDC Dc, const TRIVERTEX* Vertices, ULONG VertexCount, const void* Mesh, ULONG MeshCount, ULONG Mode) {
    TGdiDC* D = FindDC(Dc);
    if (!D || !Vertices || !Mesh) return FALSE;
    for (ULONG I = 0; I < MeshCount; ++I) {
        if (Mode == GRADIENT_FILL_TRIANGLE) {
            const GRADIENT_TRIANGLE& T = static_cast<const GRADIENT_TRIANGLE*>(Mesh)[I];
            if (T.Vertex1 >= VertexCount || T.Vertex2 >= VertexCount || T.Vertex3 >= VertexCount) return FALSE;
            GradientTriangle(*D, Vertices[T.Vertex1], Vertices[T.Vertex2], Vertices[T.Vertex3]);
        } else if (Mode == GRADIENT_FILL_RECT_H || Mode == GRADIENT_FILL_RECT_V) {
            const GRADIENT_RECT& R = static_cast<const GRADIENT_RECT*>(Mesh)[I];
            if (R.UpperLeft >= VertexCount || R.LowerRight >= VertexCount) return FALSE;
            GradientRect(*D, Vertices[R.UpperLeft], Vertices[R.LowerRight], Mode == GRADIENT_FILL_RECT_V);
        } else {
            return FALSE;
        }
    }
    return TRUE;
}
