// Pens: width, dashes, caps and joins as cairo stroke settings.
#include <algorithm>
#include <cmath>

#include "platform/gdiplus/GdiPlusPrivate.h"

namespace {

bool ValidCap(INT Cap) { return Cap >= LineCapFlat && Cap <= LineCapTriangle; }

Status NewPen(REAL Width, Unit_ Unit, GpPen** Pen, GpPen*& P) {
    GP_CHECK(Pen && Width >= 0 && ValidUnit(Unit) && Unit != Unit_::UnitDisplay);
    P = new GpPen;
    P->Width = Width;
    P->Unit = Unit;
    *Pen = P;
    return Status::Ok;
}

}  // namespace

void SetPenStroke(cairo_t* Cr, const GpPen& Pen) {
    double Width = Pen.Width * (Pen.Unit == Unit_::UnitWorld ? 1 : UnitToPixels(Pen.Unit));
    // GDI+ never draws thinner than one device pixel.
    double Dx = 1, Dy = 0;
    cairo_user_to_device_distance(Cr, &Dx, &Dy);
    double Scale = std::hypot(Dx, Dy);
    if (Scale > 0 && Width * Scale < 1) Width = 1 / Scale;
    cairo_set_line_width(Cr, Width);
    static const cairo_line_cap_t Caps[] = {CAIRO_LINE_CAP_BUTT, CAIRO_LINE_CAP_SQUARE, CAIRO_LINE_CAP_ROUND, CAIRO_LINE_CAP_ROUND};
    cairo_set_line_cap(Cr, Caps[std::max(Pen.StartCap, Pen.EndCap)]);
    static const cairo_line_join_t Joins[] = {CAIRO_LINE_JOIN_MITER, CAIRO_LINE_JOIN_BEVEL, CAIRO_LINE_JOIN_ROUND, CAIRO_LINE_JOIN_MITER};
    cairo_set_line_join(Cr, Joins[Pen.Join]);
    cairo_set_miter_limit(Cr, Pen.MiterLimit);
    std::vector<double> Dashes;
    switch (Pen.Dash) {
        case DashStyle::DashStyleSolid: break;
        case DashStyle::DashStyleDash: Dashes = {3, 1}; break;
        case DashStyle::DashStyleDot: Dashes = {1, 1}; break;
        case DashStyle::DashStyleDashDot: Dashes = {3, 1, 1, 1}; break;
        case DashStyle::DashStyleDashDotDot: Dashes = {3, 1, 1, 1, 1, 1}; break;
        case DashStyle::DashStyleCustom: Dashes.assign(Pen.DashArray.begin(), Pen.DashArray.end()); break;
    }
    for (double& D : Dashes) D *= Width;  // GDI+ dashes are in pen widths
    cairo_set_dash(Cr, Dashes.data(), int(Dashes.size()), Pen.DashOffset * Width);
}

Status GdipCreatePen1(ARGB Color, REAL Width, Unit_ Unit, GpPen** Pen) {
    GpPen* P = nullptr;
    Status S = NewPen(Width, Unit, Pen, P);
    if (S == Status::Ok) P->Color = Color;
    return S;
}

Status GdipCreatePen2(GpBrush* Brush, REAL Width, Unit_ Unit, GpPen** Pen) {
    GP_CHECK(Brush);
    GpPen* P = nullptr;
    Status S = NewPen(Width, Unit, Pen, P);
    if (S == Status::Ok) P->Brush = Brush->Clone();
    return S;
}

Status GdipClonePen(GpPen* Pen, GpPen** Clone) {
    GP_CHECK(Pen && Clone);
    auto* C = new GpPen;
    *C = {Pen->Color, Pen->Brush ? Pen->Brush->Clone() : nullptr, Pen->Width, Pen->Unit, Pen->Dash, Pen->DashArray,
          Pen->DashOffset, Pen->StartCap, Pen->EndCap, Pen->DashCap, Pen->Join, Pen->MiterLimit, Pen->Alignment};
    *Clone = C;
    return Status::Ok;
}

Status GdipDeletePen(GpPen* Pen) {
    GP_CHECK(Pen);
    delete Pen;
    return Status::Ok;
}

Status GdipSetPenWidth(GpPen* Pen, REAL Width) {
    GP_CHECK(Pen && Width >= 0);
    Pen->Width = Width;
    return Status::Ok;
}

Status GdipGetPenWidth(GpPen* Pen, REAL* Width) {
    GP_CHECK(Pen && Width);
    *Width = Pen->Width;
    return Status::Ok;
}

Status GdipSetPenColor(GpPen* Pen, ARGB Color) {
    GP_CHECK(Pen);
    Pen->Color = Color;
    Pen->Brush.reset();
    return Status::Ok;
}

Status GdipGetPenColor(GpPen* Pen, ARGB* Color) {
    GP_CHECK(Pen && Color);
    if (Pen->Brush) {
        if (Pen->Brush->Kind != TBrushKind::Solid) return Status::InvalidParameter;
        *Color = static_cast<GpSolidFill*>(Pen->Brush.get())->Color;
    } else
        *Color = Pen->Color;
    return Status::Ok;
}

Status GdipSetPenBrushFill(GpPen* Pen, GpBrush* Brush) {
    GP_CHECK(Pen && Brush);
    if (Brush->Kind == TBrushKind::Solid) return GdipSetPenColor(Pen, static_cast<GpSolidFill*>(Brush)->Color);
    Pen->Brush = Brush->Clone();
    return Status::Ok;
}

Status GdipGetPenBrushFill(GpPen* Pen, GpBrush** Brush) {
    GP_CHECK(Pen && Brush);
    if (Pen->Brush) return GdipCloneBrush(Pen->Brush.get(), Brush);
    GpSolidFill* Solid = nullptr;
    Status S = GdipCreateSolidFill(Pen->Color, &Solid);
    *Brush = Solid;
    return S;
}

Status GdipGetPenFillType(GpPen* Pen, INT* Type) {
    GP_CHECK(Pen && Type);
    *Type = Pen->Brush ? INT(Pen->Brush->Kind) : PenTypeSolidColor;
    return Status::Ok;
}

Status GdipSetPenDashStyle(GpPen* Pen, DashStyle Style) {
    GP_CHECK(Pen && INT(Style) >= 0 && Style <= DashStyle::DashStyleCustom);
    if (Style == DashStyle::DashStyleCustom && Pen->DashArray.empty()) Pen->DashArray = {1, 1};
    Pen->Dash = Style;
    return Status::Ok;
}

Status GdipGetPenDashStyle(GpPen* Pen, DashStyle* Style) {
    GP_CHECK(Pen && Style);
    *Style = Pen->Dash;
    return Status::Ok;
}

Status GdipSetPenDashArray(GpPen* Pen, const REAL* Dashes, INT Count) {
    GP_CHECK(Pen && Dashes && Count > 0);
    GP_CHECK(std::all_of(Dashes, Dashes + Count, [](REAL D) { return D > 0; }));
    Pen->DashArray.assign(Dashes, Dashes + Count);
    Pen->Dash = DashStyle::DashStyleCustom;
    return Status::Ok;
}

Status GdipSetPenDashOffset(GpPen* Pen, REAL Offset) {
    GP_CHECK(Pen);
    Pen->DashOffset = Offset;
    return Status::Ok;
}

Status GdipSetPenStartCap(GpPen* Pen, INT Cap) {
    GP_CHECK(Pen && ValidCap(Cap));
    Pen->StartCap = Cap;
    return Status::Ok;
}

Status GdipSetPenEndCap(GpPen* Pen, INT Cap) {
    GP_CHECK(Pen && ValidCap(Cap));
    Pen->EndCap = Cap;
    return Status::Ok;
}

Status GdipSetPenLineCap197819(GpPen* Pen, INT StartCap, INT EndCap, INT DashCap) {
    GP_CHECK(Pen && ValidCap(StartCap) && ValidCap(EndCap) && ValidCap(DashCap));
    Pen->StartCap = StartCap, Pen->EndCap = EndCap, Pen->DashCap = DashCap;
    return Status::Ok;
}

Status GdipSetPenLineJoin(GpPen* Pen, INT Join) {
    GP_CHECK(Pen && Join >= LineJoinMiter && Join <= LineJoinMiterClipped);
    Pen->Join = Join;
    return Status::Ok;
}

Status GdipGetPenLineJoin(GpPen* Pen, INT* Join) {
    GP_CHECK(Pen && Join);
    *Join = Pen->Join;
    return Status::Ok;
}

Status GdipSetPenMiterLimit(GpPen* Pen, REAL Limit) {
    GP_CHECK(Pen);
    Pen->MiterLimit = std::max(1.0f, Limit);
    return Status::Ok;
}

Status GdipSetPenMode(GpPen* Pen, INT Alignment) {
    GP_CHECK(Pen && (Alignment == PenAlignmentCenter || Alignment == PenAlignmentInset));
    Pen->Alignment = Alignment;
    return Status::Ok;
}

Status GdipGetPenMode(GpPen* Pen, INT* Alignment) {
    GP_CHECK(Pen && Alignment);
    *Alignment = Pen->Alignment;
    return Status::Ok;
}
