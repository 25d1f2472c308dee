// Paths as GDI+ keeps them: points with type bytes; arcs, ellipses and curves become beziers.
#include <algorithm>
#include <cmath>

#include "platform/gdiplus/GdiPlusPrivate.h"

void GpPath::Append(GpPointF P, BYTE Type) {
    if (NewFigure) {
        Type = PathPointTypeStart;
        NewFigure = false;
    }
    Points.push_back(P);
    Types.push_back(Type);
}

void GpPath::LineTo(GpPointF P) { Append(P, PathPointTypeLine); }

void GpPath::BezierTo(GpPointF C1, GpPointF C2, GpPointF P) {
    if (NewFigure) Append(C1, PathPointTypeStart);  // a lone bezier starts at its first control point
    Points.insert(Points.end(), {C1, C2, P});
    Types.insert(Types.end(), 3, PathPointTypeBezier);
}

void GpPath::Close() {
    if (!Types.empty() && !NewFigure) Types.back() |= PathPointTypeCloseSubpath;
    NewFigure = true;
}

// Angles are GDI+'s: degrees clockwise, measured as the direction from the centre.
void GpPath::AddArc(double X, double Y, double W, double H, double Start, double Sweep) {
    double Rx = W / 2, Ry = H / 2, Cx = X + Rx, Cy = Y + Ry;
    // The parametric angle of the point in direction Degrees, kept in the same turn.
    auto Param = [&](double Degrees) {
        double A = Degrees * M_PI / 180;
        double T = std::atan2(std::sin(A) * Rx, std::cos(A) * Ry);
        return T + std::round((A - T) / (2 * M_PI)) * 2 * M_PI;
    };
    Sweep = std::clamp(Sweep, -360.0, 360.0);
    double T1 = Param(Start), T2 = Param(Start + Sweep);
    auto At = [&](double T) { return GpPointF{REAL(Cx + Rx * std::cos(T)), REAL(Cy + Ry * std::sin(T))}; };
    int Segments = std::max(1, int(std::ceil(std::fabs(T2 - T1) / (M_PI / 2) - 1e-9)));
    double Step = (T2 - T1) / Segments;
    if (NewFigure || Points.empty())
        Append(At(T1), PathPointTypeStart);
    else
        LineTo(At(T1));
    for (int I = 0; I < Segments; ++I) {
        double A = T1 + I * Step, B = A + Step, K = 4.0 / 3 * std::tan(Step / 4);
        GpPointF C1{REAL(Cx + Rx * (std::cos(A) - K * std::sin(A))), REAL(Cy + Ry * (std::sin(A) + K * std::cos(A)))};
        GpPointF C2{REAL(Cx + Rx * (std::cos(B) + K * std::sin(B))), REAL(Cy + Ry * (std::sin(B) - K * std::cos(B)))};
        BezierTo(C1, C2, At(B));
    }
}

void PathToCairo(cairo_t* Cr, const GpPath& Path) {
    cairo_new_path(Cr);
    const auto& P = Path.Points;
    for (std::size_t I = 0; I < P.size(); ++I) {
        BYTE Type = Path.Types[I] & PathPointTypePathTypeMask;
        if (Type == PathPointTypeStart)
            cairo_move_to(Cr, P[I].X, P[I].Y);
        else if (Type == PathPointTypeBezier && I + 2 < P.size()) {
            cairo_curve_to(Cr, P[I].X, P[I].Y, P[I + 1].X, P[I + 1].Y, P[I + 2].X, P[I + 2].Y);
            I += 2;
        } else
            cairo_line_to(Cr, P[I].X, P[I].Y);
        if (Path.Types[I] & PathPointTypeCloseSubpath) cairo_close_path(Cr);
    }
}

void PathFromCairo(cairo_t* Cr, GpPath& Path) {
    cairo_path_t* C = cairo_copy_path(Cr);
    for (int I = 0; I < C->num_data; I += C->data[I].header.length) {
        const cairo_path_data_t* D = &C->data[I];
        auto Pt = [&](int K) { return GpPointF{REAL(D[K].point.x), REAL(D[K].point.y)}; };
        switch (D->header.type) {
            case CAIRO_PATH_MOVE_TO:
                Path.NewFigure = true;
                Path.Append(Pt(1), PathPointTypeStart);
                break;
            case CAIRO_PATH_LINE_TO: Path.LineTo(Pt(1)); break;
            case CAIRO_PATH_CURVE_TO: Path.BezierTo(Pt(1), Pt(2), Pt(3)); break;
            case CAIRO_PATH_CLOSE_PATH: Path.Close(); break;
        }
    }
    cairo_path_destroy(C);
}

cairo_fill_rule_t FillRule(FillMode Mode) {
    return Mode == FillMode::FillModeWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD;
}

bool ValidFillMode(FillMode Mode) {
    return Mode == FillMode::FillModeAlternate || Mode == FillMode::FillModeWinding;
}

GpRectF PathBounds(const GpPath& Path) {
    if (Path.Points.empty()) return {};
    REAL L = Path.Points[0].X, T = Path.Points[0].Y, R = L, B = T;
    for (const GpPointF& P : Path.Points) {
        L = std::min(L, P.X), T = std::min(T, P.Y);
        R = std::max(R, P.X), B = std::max(B, P.Y);
    }
    return {L, T, R - L, B - T};
}

namespace {

// Control points of a cardinal spline through Points (GDI+'s tension: 0 straight, 0.5 default).
void AddCardinal(GpPath& Path, const GpPointF* Points, INT Count, REAL Tension, bool Closed) {
    auto P = [&](INT I) { return Points[Closed ? (I + Count) % Count : std::clamp(I, 0, Count - 1)]; };
    double K = Tension / 3;
    if (Path.NewFigure || Path.Points.empty())
        Path.Append(Points[0], PathPointTypeStart);
    else
        Path.LineTo(Points[0]);
    INT Segments = Closed ? Count : Count - 1;
    for (INT I = 0; I < Segments; ++I) {
        GpPointF A = P(I), B = P(I + 1), Before = P(I - 1), After = P(I + 2);
        GpPointF C1{REAL(A.X + K * (B.X - Before.X)), REAL(A.Y + K * (B.Y - Before.Y))};
        GpPointF C2{REAL(B.X - K * (After.X - A.X)), REAL(B.Y - K * (After.Y - A.Y))};
        Path.BezierTo(C1, C2, B);
    }
    if (Closed) Path.Close();
}

std::vector<GpPointF> ToFloat(const GpPoint* Points, INT Count) {
    std::vector<GpPointF> F(std::max(Count, 0));
    for (INT I = 0; I < Count; ++I) F[I] = {REAL(Points[I].X), REAL(Points[I].Y)};
    return F;
}

Status AddLines(GpPath* Path, const GpPointF* Points, INT Count) {
    GP_CHECK(Path && Points && Count > 0);
    for (INT I = 0; I < Count; ++I) Path->LineTo(Points[I]);
    return Status::Ok;
}

Status AddPolygon(GpPath* Path, const GpPointF* Points, INT Count) {
    GP_CHECK(Path && Points && Count >= 3);
    Path->NewFigure = true;
    for (INT I = 0; I < Count; ++I) Path->LineTo(Points[I]);
    Path->Close();
    return Status::Ok;
}

Status AddCurve(GpPath* Path, const GpPointF* Points, INT Count, REAL Tension, bool Closed) {
    GP_CHECK(Path && Points && Count >= (Closed ? 3 : 2) && Tension >= 0);
    if (Closed) Path->NewFigure = true;
    AddCardinal(*Path, Points, Count, Tension, Closed);
    return Status::Ok;
}

// A scratch context for hit tests in path coordinates.
struct TScratch {
    cairo_surface_t* Surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* Cr = cairo_create(Surface);
    ~TScratch() {
        cairo_destroy(Cr);
        cairo_surface_destroy(Surface);
    }
};

}  // namespace

Status GdipCreatePath(FillMode Mode, GpPath** Path) {
    GP_CHECK(Path && ValidFillMode(Mode));
    *Path = new GpPath;
    (*Path)->Fill = Mode;
    return Status::Ok;
}

Status GdipCreatePath2(const GpPointF* Points, const BYTE* Types, INT Count, FillMode Mode, GpPath** Path) {
    GP_CHECK(Points && Types && Count >= 0 && Path && ValidFillMode(Mode));
    auto* P = new GpPath;
    P->Fill = Mode;
    P->Points.assign(Points, Points + Count);
    P->Types.assign(Types, Types + Count);
    P->NewFigure = Count == 0 || (Types[Count - 1] & PathPointTypeCloseSubpath);
    *Path = P;
    return Status::Ok;
}

Status GdipClonePath(GpPath* Path, GpPath** Clone) {
    GP_CHECK(Path && Clone);
    *Clone = new GpPath(*Path);
    return Status::Ok;
}

Status GdipDeletePath(GpPath* Path) {
    GP_CHECK(Path);
    delete Path;
    return Status::Ok;
}

Status GdipResetPath(GpPath* Path) {
    GP_CHECK(Path);
    *Path = GpPath{};
    return Status::Ok;
}

Status GdipGetPathFillMode(GpPath* Path, FillMode* Mode) {
    GP_CHECK(Path && Mode);
    *Mode = Path->Fill;
    return Status::Ok;
}

Status GdipSetPathFillMode(GpPath* Path, FillMode Mode) {
    GP_CHECK(Path && ValidFillMode(Mode));
    Path->Fill = Mode;
    return Status::Ok;
}

Status GdipStartPathFigure(GpPath* Path) {
    GP_CHECK(Path);
    Path->NewFigure = true;
    return Status::Ok;
}

Status GdipClosePathFigure(GpPath* Path) {
    GP_CHECK(Path);
    Path->Close();
    return Status::Ok;
}

Status GdipClosePathFigures(GpPath* Path) {
    GP_CHECK(Path);
    for (std::size_t I = 0; I < Path->Types.size(); ++I)
        if (I + 1 == Path->Types.size() || (Path->Types[I + 1] & PathPointTypePathTypeMask) == PathPointTypeStart)
            Path->Types[I] |= PathPointTypeCloseSubpath;
    Path->NewFigure = true;
    return Status::Ok;
}

Status GdipAddPathLine(GpPath* Path, REAL X1, REAL Y1, REAL X2, REAL Y2) {
    GpPointF P[2] = {{X1, Y1}, {X2, Y2}};
    return AddLines(Path, P, 2);
}

Status GdipAddPathLine2(GpPath* Path, const GpPointF* Points, INT Count) { return AddLines(Path, Points, Count); }

Status GdipAddPathLine2I(GpPath* Path, const GpPoint* Points, INT Count) {
    GP_CHECK(Points);
    auto F = ToFloat(Points, Count);
    return AddLines(Path, F.data(), Count);
}

Status GdipAddPathArc(GpPath* Path, REAL X, REAL Y, REAL Width, REAL Height, REAL StartAngle, REAL SweepAngle) {
    GP_CHECK(Path && Width > 0 && Height > 0);
    Path->AddArc(X, Y, Width, Height, StartAngle, SweepAngle);
    return Status::Ok;
}

Status GdipAddPathBezier(GpPath* Path, REAL X1, REAL Y1, REAL X2, REAL Y2, REAL X3, REAL Y3, REAL X4, REAL Y4) {
    GP_CHECK(Path);
    if (Path->NewFigure)
        Path->Append({X1, Y1}, PathPointTypeStart);
    else
        Path->LineTo({X1, Y1});
    Path->BezierTo({X2, Y2}, {X3, Y3}, {X4, Y4});
    return Status::Ok;
}

Status GdipAddPathBeziers(GpPath* Path, const GpPointF* Points, INT Count) {
    GP_CHECK(Path && Points && Count >= 4 && (Count - 1) % 3 == 0);
    if (Path->NewFigure)
        Path->Append(Points[0], PathPointTypeStart);
    else
        Path->LineTo(Points[0]);
    for (INT I = 1; I + 2 < Count; I += 3) Path->BezierTo(Points[I], Points[I + 1], Points[I + 2]);
    return Status::Ok;
}

Status GdipAddPathCurve(GpPath* Path, const GpPointF* Points, INT Count) { return AddCurve(Path, Points, Count, 0.5f, false); }
Status GdipAddPathCurve2(GpPath* Path, const GpPointF* Points, INT Count, REAL Tension) {
    return AddCurve(Path, Points, Count, Tension, false);
}
Status GdipAddPathCurveI(GpPath* Path, const GpPoint* Points, INT Count) { return GdipAddPathCurve2I(Path, Points, Count, 0.5f); }
Status GdipAddPathCurve2I(GpPath* Path, const GpPoint* Points, INT Count, REAL Tension) {
    GP_CHECK(Points);
    auto F = ToFloat(Points, Count);
    return AddCurve(Path, F.data(), Count, Tension, false);
}
Status GdipAddPathClosedCurve2(GpPath* Path, const GpPointF* Points, INT Count, REAL Tension) {
    return AddCurve(Path, Points, Count, Tension, true);
}

Status GdipAddPathRectangle(GpPath* Path, REAL X, REAL Y, REAL Width, REAL Height) {
    GP_CHECK(Path);
    if (Width <= 0 || Height <= 0) return Status::Ok;  // GDI+ adds nothing for an empty rectangle
    GpPointF P[4] = {{X, Y}, {X + Width, Y}, {X + Width, Y + Height}, {X, Y + Height}};
    return AddPolygon(Path, P, 4);
}

Status GdipAddPathRectangleI(GpPath* Path, INT X, INT Y, INT Width, INT Height) {
    return GdipAddPathRectangle(Path, REAL(X), REAL(Y), REAL(Width), REAL(Height));
}

Status GdipAddPathEllipse(GpPath* Path, REAL X, REAL Y, REAL Width, REAL Height) {
    GP_CHECK(Path);
    Path->NewFigure = true;
    Path->AddArc(X, Y, Width, Height, 0, 360);
    Path->Close();
    return Status::Ok;
}

Status GdipAddPathPie(GpPath* Path, REAL X, REAL Y, REAL Width, REAL Height, REAL StartAngle, REAL SweepAngle) {
    GP_CHECK(Path && Width > 0 && Height > 0);
    Path->NewFigure = true;
    Path->Append({X + Width / 2, Y + Height / 2}, PathPointTypeStart);
    Path->AddArc(X, Y, Width, Height, StartAngle, SweepAngle);
    Path->Close();
    return Status::Ok;
}

Status GdipAddPathPolygon(GpPath* Path, const GpPointF* Points, INT Count) { return AddPolygon(Path, Points, Count); }

Status GdipAddPathPolygonI(GpPath* Path, const GpPoint* Points, INT Count) {
    GP_CHECK(Points);
    auto F = ToFloat(Points, Count);
    return AddPolygon(Path, F.data(), Count);
}

Status GdipAddPathPath(GpPath* Path, const GpPath* Added, BOOL Connect) {
    GP_CHECK(Path && Added);
    for (std::size_t I = 0; I < Added->Points.size(); ++I) {
        BYTE Type = Added->Types[I];
        if (I == 0 && Connect && !Path->NewFigure) Type = (Type & ~PathPointTypePathTypeMask) | PathPointTypeLine;
        else if ((Type & PathPointTypePathTypeMask) == PathPointTypeStart) Path->NewFigure = true;
        Path->Append(Added->Points[I], Type);
        if (Type & PathPointTypeCloseSubpath) Path->NewFigure = true;
    }
    return Status::Ok;
}

Status GdipGetPointCount(GpPath* Path, INT* Count) {
    GP_CHECK(Path && Count);
    *Count = INT(Path->Points.size());
    return Status::Ok;
}

Status GdipGetPathPoints(GpPath* Path, GpPointF* Points, INT Count) {
    GP_CHECK(Path && Points && Count > 0);
    if (std::size_t(Count) < Path->Points.size()) return Status::InsufficientBuffer;
    std::copy(Path->Points.begin(), Path->Points.end(), Points);
    return Status::Ok;
}

Status GdipGetPathTypes(GpPath* Path, BYTE* Types, INT Count) {
    GP_CHECK(Path && Types && Count > 0);
    if (std::size_t(Count) < Path->Types.size()) return Status::InsufficientBuffer;
    std::copy(Path->Types.begin(), Path->Types.end(), Types);
    return Status::Ok;
}

Status GdipGetPathLastPoint(GpPath* Path, GpPointF* Point) {
    GP_CHECK(Path && Point && !Path->Points.empty());
    *Point = Path->Points.back();
    return Status::Ok;
}

Status GdipGetPathWorldBounds(GpPath* Path, GpRectF* Bounds, const GpMatrix* Matrix, const GpPen* Pen) {
    GP_CHECK(Path && Bounds);
    GpPath P = *Path;
    if (Matrix)
        for (GpPointF& Point : P.Points) Point = TransformPoint(Matrix->M, Point);
    *Bounds = PathBounds(P);
    if (Pen && !P.Points.empty()) {
        REAL Half = Pen->Width / 2;
        *Bounds = {Bounds->X - Half, Bounds->Y - Half, Bounds->Width + Pen->Width, Bounds->Height + Pen->Width};
    }
    return Status::Ok;
}

Status GdipTransformPath(GpPath* Path, GpMatrix* Matrix) {
    GP_CHECK(Path);
    if (Matrix)
        for (GpPointF& P : Path->Points) P = TransformPoint(Matrix->M, P);
    return Status::Ok;
}

namespace {

// Beyond 2^23 units the fixed-point coordinates the flattening runs in give out.
bool InFlatteningRange(const GpPath& Path) {
    constexpr REAL Limit = 1 << 23;
    return std::all_of(Path.Points.begin(), Path.Points.end(),
                       [](const GpPointF& P) { return std::abs(P.X) <= Limit && std::abs(P.Y) <= Limit; });
}

}  // namespace

Status GdipFlattenPath(GpPath* Path, GpMatrix* Matrix, REAL Flatness) {
    GP_CHECK(Path && Flatness > 0);
    GpPath Transformed = *Path;
    GdipTransformPath(&Transformed, Matrix);
    if (!InFlatteningRange(Transformed)) return Status::ValueOverflow;
    TScratch S;
    cairo_set_tolerance(S.Cr, Flatness);
    PathToCairo(S.Cr, Transformed);
    cairo_path_t* Flat = cairo_copy_path_flat(S.Cr);
    cairo_new_path(S.Cr);
    cairo_append_path(S.Cr, Flat);
    cairo_path_destroy(Flat);
    GpPath Result;
    Result.Fill = Path->Fill;
    PathFromCairo(S.Cr, Result);
    *Path = std::move(Result);
    return Status::Ok;
}

// The area a pen covers, as overlapping figures all turning the same way (filled with the winding
// rule): one quadrilateral per flattened segment, round joins, and the pen's caps.
Status GdipWidenPath(GpPath* Path, GpPen* Pen, GpMatrix* Matrix, REAL Flatness) {
    GP_CHECK(Path && Pen && Flatness > 0);
    GpPath Flat = *Path;
    Status S = GdipFlattenPath(&Flat, Matrix, Flatness);
    if (S != Status::Ok) return S;
    double Half = std::max(0.5, double(Pen->Width) / 2);
    GpPath Result;
    Result.Fill = FillMode::FillModeWinding;
    auto AddFigure = [&](std::vector<GpPointF> Points) {
        double Area = 0;
        for (std::size_t I = 0; I < Points.size(); ++I) {
            const GpPointF &A = Points[I], &B = Points[(I + 1) % Points.size()];
            Area += double(A.X) * B.Y - double(B.X) * A.Y;
        }
        if (Area < 0) std::reverse(Points.begin(), Points.end());
        Result.NewFigure = true;
        for (const GpPointF& P : Points) Result.LineTo(P);
        Result.Close();
    };
    auto Disc = [&](GpPointF C) {
        std::vector<GpPointF> Points;
        for (int I = 0; I < 16; ++I)
            Points.push_back({REAL(C.X + Half * std::cos(I * M_PI / 8)), REAL(C.Y + Half * std::sin(I * M_PI / 8))});
        AddFigure(Points);
    };
    std::size_t Begin = 0;
    while (Begin < Flat.Points.size()) {
        std::size_t End = Begin + 1;
        while (End < Flat.Points.size() && (Flat.Types[End] & PathPointTypePathTypeMask) != PathPointTypeStart) ++End;
        std::vector<GpPointF> P(Flat.Points.begin() + std::ptrdiff_t(Begin), Flat.Points.begin() + std::ptrdiff_t(End));
        bool Closed = Flat.Types[End - 1] & PathPointTypeCloseSubpath;
        if (Closed && P.size() > 1) P.push_back(P.front());
        for (std::size_t I = 0; I + 1 < P.size(); ++I) {
            GpPointF A = P[I], B = P[I + 1];
            double Dx = B.X - A.X, Dy = B.Y - A.Y, Length = std::hypot(Dx, Dy);
            if (Length == 0) continue;
            double Nx = -Dy / Length * Half, Ny = Dx / Length * Half, Ex = 0, Ey = 0, Sx = 0, Sy = 0;
            if (!Closed && I == 0 && Pen->StartCap == LineCapSquare) Sx = Dx / Length * Half, Sy = Dy / Length * Half;
            if (!Closed && I + 2 == P.size() && Pen->EndCap == LineCapSquare) Ex = Dx / Length * Half, Ey = Dy / Length * Half;
            AddFigure({{REAL(A.X - Sx + Nx), REAL(A.Y - Sy + Ny)}, {REAL(B.X + Ex + Nx), REAL(B.Y + Ey + Ny)},
                       {REAL(B.X + Ex - Nx), REAL(B.Y + Ey - Ny)}, {REAL(A.X - Sx - Nx), REAL(A.Y - Sy - Ny)}});
            if (I + 2 < P.size() || Closed) Disc(B);
        }
        if (!Closed && P.size() > 1) {
            if (Pen->StartCap == LineCapRound || Pen->StartCap == LineCapTriangle) Disc(P.front());
            if (Pen->EndCap == LineCapRound || Pen->EndCap == LineCapTriangle) Disc(P.back());
        }
        Begin = End;
    }
    *Path = std::move(Result);
    return Status::Ok;
}

Status GdipWindingModeOutline(GpPath* Path, GpMatrix*, REAL) {
    GP_CHECK(Path);
    return Status::NotImplemented;
}

Status GdipReversePath(GpPath* Path) {
    GP_CHECK(Path);
    // Reverse figure by figure so that every figure still starts with a start point.
    std::vector<GpPointF> Points;
    std::vector<BYTE> Types;
    std::size_t End = Path->Points.size();
    while (End > 0) {
        std::size_t Begin = End - 1;
        while (Begin > 0 && (Path->Types[Begin] & PathPointTypePathTypeMask) != PathPointTypeStart) --Begin;
        bool Closed = Path->Types[End - 1] & PathPointTypeCloseSubpath;
        for (std::size_t I = End; I-- > Begin;) {
            Points.push_back(Path->Points[I]);
            BYTE Next = I + 1 < End ? Path->Types[I + 1] & PathPointTypePathTypeMask : PathPointTypeLine;
            Types.push_back(I + 1 == End ? PathPointTypeStart : Next);
        }
        if (Closed) Types.back() |= PathPointTypeCloseSubpath;
        End = Begin;
    }
    Path->Points = std::move(Points);
    Path->Types = std::move(Types);
    return Status::Ok;
}

Status GdipIsVisiblePathPoint(GpPath* Path, REAL X, REAL Y, GpGraphics*, BOOL* Result) {
    GP_CHECK(Path && Result);
    TScratch S;
    PathToCairo(S.Cr, *Path);
    cairo_set_fill_rule(S.Cr, FillRule(Path->Fill));
    *Result = cairo_in_fill(S.Cr, X, Y);
    return Status::Ok;
}

Status GdipIsOutlineVisiblePathPoint(GpPath* Path, REAL X, REAL Y, GpPen* Pen, GpGraphics*, BOOL* Result) {
    GP_CHECK(Path && Pen && Result);
    TScratch S;
    PathToCairo(S.Cr, *Path);
    SetPenStroke(S.Cr, *Pen);
    *Result = cairo_in_stroke(S.Cr, X, Y);
    return Status::Ok;
}
