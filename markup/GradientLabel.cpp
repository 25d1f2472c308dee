#include "markup/GradientLabel.h"

#include <algorithm>

#include "markup/HTMLDraw.h"

TGradientLabel::TGradientLabel(TComponent* AOwner) : TLabel(AOwner) { SetTransparent(false); }

template <>
const std::vector<String>& EnumIdents<TGradientType>() {
    static const std::vector<String> Idents{"gtFullHorizontal", "gtFullVertical", "gtBottomLine", "gtCenterLine",
                                            "gtTopLine"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TGradientDirection>() {
    static const std::vector<String> Idents{"gdLeftToRight", "gdRightToLeft"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TGradientOrientation>() {
    static const std::vector<String> Idents{"goHorizontal", "goVertical"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TEllipsType>() {
    static const std::vector<String> Idents{"etNone", "etEndEllips", "etPathEllips"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TGradientVAlignment>() {
    static const std::vector<String> Idents{"vaTop", "vaCenter", "vaBottom"};
    return Idents;
}

// Version is written, and ignored when read.
const TPropTable* TGradientLabel::PublishedProperties() const {
    using C = TGradientLabel;
    using enum TGradientType;
    static const TPropTable Table(
        TLabel::PublishedProperties(),
        {IntegerProp("ColorTo", &C::ColorTo, &C::SetColorTo, clWhite),
         EnumerationProp("GradientType", &C::GradientType, &C::SetGradientType, gtFullHorizontal),
         EnumerationProp("GradientDirection", &C::GradientDirection, &C::SetGradientDirection,
                         TGradientDirection::gdLeftToRight),
         EnumerationProp("Orientation", &C::Orientation, &C::SetOrientation, TGradientOrientation::goHorizontal),
         IntegerProp("LineWidth", &C::LineWidth, &C::SetLineWidth, 2), IntegerProp("Indent", &C::Indent, &C::SetIndent, 0),
         EnumerationProp("EllipsType", &C::EllipsType, &C::SetEllipsType, TEllipsType::etNone),
         EnumerationProp("VAlignment", &C::VAlignment, &C::SetVAlignment, TGradientVAlignment::vaTop),
         BooleanProp("TransparentText", &C::TransparentText, &C::SetTransparentText, false),
         StringProp("Version", &C::Version, [](C&, const String&) {})});
    return &Table;
}

#define GRADIENTLABEL_SETTER(Name, Type, Field) \
    void TGradientLabel::Set##Name(Type Value) { \
        Field = Value;                          \
        Invalidate();                           \
    }
GRADIENTLABEL_SETTER(ColorTo, TColor, FColorTo)
GRADIENTLABEL_SETTER(GradientType, TGradientType, FGradientType)
GRADIENTLABEL_SETTER(GradientDirection, TGradientDirection, FGradientDirection)
GRADIENTLABEL_SETTER(Orientation, TGradientOrientation, FOrientation)
GRADIENTLABEL_SETTER(LineWidth, Integer, FLineWidth)
GRADIENTLABEL_SETTER(Indent, Integer, FIndent)
GRADIENTLABEL_SETTER(VAlignment, TGradientVAlignment, FVAlignment)
GRADIENTLABEL_SETTER(TransparentText, bool, FTransparentText)
#undef GRADIENTLABEL_SETTER

void TGradientLabel::SetEllipsType(TEllipsType Value) {
    if (FEllipsType == Value) return;
    FEllipsType = Value;
    Invalidate();
}

TRect TGradientLabel::LineStrip(const TRect& R) const {
    TRect S = R;
    bool Vertical = FOrientation == TGradientOrientation::goVertical;
    Integer& Near = Vertical ? S.Left : S.Top;
    Integer& Far = Vertical ? S.Right : S.Bottom;
    switch (FGradientType) {
    case TGradientType::gtBottomLine: Near = Far - FLineWidth; break;
    case TGradientType::gtCenterLine:
        Near += (Far - Near - FLineWidth) / 2;
        Far = Near + FLineWidth;
        break;
    default: Far = Near + FLineWidth; break;
    }
    return S;
}

void TGradientLabel::PaintLine(const TRect& Strip, TColor From, TColor To, Integer CaptionWidth,
                               Integer Bands) {
    TCanvas* C = Canvas();
    bool Vertical = FOrientation == TGradientOrientation::goVertical;
    auto Paint = [&] {
        if (Vertical) DrawBandedGradient(C, To, From, false, Strip, Bands);
        else DrawBandedGradient(C, From, To, true, Strip, Bands);
    };
    if (!FTransparentText) {
        Paint();
        return;
    }
    Integer GapLeft, GapRight;
    switch (Alignment()) {
    case TAlignment::taLeftJustify:
        GapLeft = Strip.Left + FIndent, GapRight = GapLeft + CaptionWidth;
        break;
    case TAlignment::taRightJustify:
        GapRight = Strip.Right - FIndent, GapLeft = GapRight - CaptionWidth;
        break;
    default:
        GapLeft = Strip.Left + (Strip.Width() - CaptionWidth) / 2 - 2;
        GapRight = Strip.Left + CaptionWidth + (Strip.Width() - CaptionWidth) / 2;
        break;
    }
    // The same gradient, once clipped left of the caption and once right of it.
    HDC Dc = C->Handle();
    for (TRect Part : {Rect(Strip.Left, Strip.Top, GapLeft, Strip.Bottom),
                       Rect(GapRight, Strip.Top, Strip.Right, Strip.Bottom)}) {
        if (Part.Width() <= 0) continue;
        SaveDC(Dc);
        IntersectClipRect(Dc, Part.Left, Part.Top, Part.Right, Part.Bottom);
        Paint();
        RestoreDC(Dc, -1);
    }
}

TTextFormat TGradientLabel::CaptionFormat() const {
    using enum TTextFormats;
    TTextFormat F{tfNoClip, tfExpandTabs};
    if (Alignment() == TAlignment::taRightJustify) F.Include(tfRight);
    if (Alignment() == TAlignment::taCenter) F.Include(tfCenter);
    F.Include(WordWrap() ? tfWordBreak : tfSingleLine);
    if (Layout() == TTextLayout::tlCenter || FVAlignment == TGradientVAlignment::vaCenter)
        F.Include(tfVerticalCenter);
    if (Layout() == TTextLayout::tlBottom || FVAlignment == TGradientVAlignment::vaBottom)
        F.Include(tfBottom);
    if (FEllipsType == TEllipsType::etEndEllips) F.Include(tfEndEllipsis);
    if (FEllipsType == TEllipsType::etPathEllips) F.Include(tfPathEllipsis);
    if (!ShowAccelChar()) F.Include(tfNoPrefix);
    return F;
}

void TGradientLabel::PaintCaption(TRect R, Integer CaptionWidth) {
    TCanvas* C = Canvas();
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    bool Vertical = FOrientation == TGradientOrientation::goVertical;
    if (Alignment() == TAlignment::taLeftJustify) {
        if (Vertical) R.Bottom -= FIndent;
        else R.Left += FIndent;
    } else if (Alignment() == TAlignment::taRightJustify) {
        if (Vertical) R.Top += FIndent;
        else R.Right -= FIndent;
    }
    const String Text = Caption();
    TTextFormat Format = CaptionFormat();
    if (!Enabled()) {
        TRect Shifted = Rect(R.Left + 1, R.Top + 1, R.Right + 1, R.Bottom + 1);
        C->Font()->SetColor(clBtnHighlight);
        C->TextRect(Shifted, Text, Format);
        C->Font()->SetColor(clBtnShadow);
        C->TextRect(R, Text, Format);
        return;
    }
    if (!Vertical) {
        C->TextRect(R, Text, Format);
        return;
    }
    Integer TextHeight = C->TextHeight(Text);
    Integer X = Layout() == TTextLayout::tlTop      ? R.Left
                : Layout() == TTextLayout::tlCenter ? R.Width() / 2 - TextHeight / 2
                                                    : R.Right - TextHeight;
    Integer Y = Alignment() == TAlignment::taLeftJustify    ? R.Bottom
                : Alignment() == TAlignment::taRightJustify ? R.Top + CaptionWidth
                                                            : CaptionWidth / 2 + R.Height() / 2;
    Integer Orientation = C->Font()->Orientation();
    C->Font()->SetOrientation(900);
    C->TextOut(X, Y, Text);
    C->Font()->SetOrientation(Orientation);
}

void TGradientLabel::Paint() {
    TCanvas* C = Canvas();
    C->Font()->Assign(Font());
    TRect Measured = ClientRect();
    C->TextRect(Measured, Caption(), {TTextFormats::tfCalcRect, TTextFormats::tfExpandTabs});
    Integer CaptionWidth = Measured.Width();
    TRect R = ClientRect();
    bool RightToLeft = FGradientDirection == TGradientDirection::gdRightToLeft;
    TColor From = RightToLeft ? FColorTo : Color(), To = RightToLeft ? Color() : FColorTo;
    Integer Bands = std::max(32, (FGradientType == TGradientType::gtFullVertical ? R.Height()
                                                                                 : R.Width()) / 4);
    if (!Transparent() && !IsLine()) {
        if (FColorTo == clNone) {
            C->Brush()->SetColor(Color());
            C->Pen()->SetColor(Color());
            C->Rectangle(R);
        } else {
            DrawBandedGradient(C, From, To, FGradientType == TGradientType::gtFullHorizontal, R,
                               Bands);
        }
    }
    if (IsLine()) PaintLine(LineStrip(R), From, To, CaptionWidth, Bands);
    PaintCaption(ClientRect(), CaptionWidth);
}
