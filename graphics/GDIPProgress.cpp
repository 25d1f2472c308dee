#include "graphics/GDIPProgress.h"

#include <cctype>

#include "graphics/GDIPFillPrivate.h"
#include "platform/rtl/SysUtils.h"

namespace {

const String DefaultValueFormat = "%.0f%%";

// At most one specifier, and that one of a number without an argument index or '*', so the
// one argument always fits.
bool HoldsOneNumber(const String& Fmt) {
    int Numbers = 0;
    for (size_t I = 0; I < Fmt.size(); ++I) {
        if (Fmt[I] != '%') continue;
        if (++I < Fmt.size() && Fmt[I] == '%') continue;
        if (I < Fmt.size() && Fmt[I] == '-') ++I;
        while (I < Fmt.size() && std::isdigit(Byte(Fmt[I]))) ++I;
        if (I < Fmt.size() && Fmt[I] == '.')
            for (++I; I < Fmt.size() && std::isdigit(Byte(Fmt[I]));) ++I;
        if (I >= Fmt.size() || String("efgnm").find(char(std::tolower(Byte(Fmt[I])))) == String::npos) return false;
        ++Numbers;
    }
    return Numbers <= 1;
}

bool HasBorder(const TGDIPFill* Fill) { return Fill->BorderColor() != clNone && Fill->BorderWidth() != 0; }

// A band filled with a linear gradient whose rectangle is the band grown by one pixel.
void FillBand(TGPGraphics* g, const TGPRectF& Band, ARGB From, ARGB To, LinearGradientMode Mode) {
    TGPLinearGradientBrush Brush(TGPRectF{Band.X - 1, Band.Y - 1, Band.Width + 2, Band.Height + 2}, From, To, Mode);
    g->FillRectangle(&Brush, Band);
}

constexpr ARGB Black(Byte Alpha) { return MakeARGB(Alpha, 0, 0, 0); }
constexpr ARGB White(Byte Alpha) { return MakeARGB(Alpha, 255, 255, 255); }

}  // namespace

TGDIPProgress::TGDIPProgress()
    : FBackGroundFill(new TGDIPFill), FProgressFill(new TGDIPFill), FFont(new TFont), FProgressFont(new TFont) {
    auto Handler = [this](TObject*) { Changed(); };
    FBackGroundFill->OnChange = Handler;
    FProgressFill->OnChange = Handler;
    FFont->OnChange = Handler;
    FProgressFont->OnChange = Handler;
}

TGDIPProgress::~TGDIPProgress() = default;

template <>
const std::vector<String>& EnumIdents<TGDIPProgressValueType>() {
    static const std::vector<String> Idents{"vtPercentage", "vtAbsolute"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TGDIPProgressValuePosition>() {
    static const std::vector<String> Idents{"vpProgressCenter", "vpProgressRight", "vpCenter",
                                            "vpLeft",           "vpRight",         "vpCustom"};
    return Idents;
}

// No stored defaults: every property is written.
const TPropTable* TGDIPProgress::PublishedProperties() const {
    using C = TGDIPProgress;
    static const TPropTable Table(TPersistent::PublishedProperties(),
                                  {BooleanProp("Transparent", &C::Transparent, &C::SetTransparent),
                                   BooleanProp("Shadows", &C::Shadows, &C::SetShadows),
                                   BooleanProp("Overlays", &C::Overlays, &C::SetOverlays),
                                   ObjectProp("BackGroundFill", &C::BackGroundFill),
                                   ObjectProp("ProgressFill", &C::ProgressFill), ObjectProp("Font", &C::Font),
                                   ObjectProp("ProgressFont", &C::ProgressFont),
                                   StringProp("ValueFormat", &C::ValueFormat, &C::SetValueFormat),
                                   EnumerationProp("ValueType", &C::ValueType, &C::SetValueType),
                                   EnumerationProp("ValuePosition", &C::ValuePosition, &C::SetValuePosition),
                                   IntegerProp("ValuePositionLeft", &C::ValuePositionLeft, &C::SetValuePositionLeft),
                                   IntegerProp("ValuePositionTop", &C::ValuePositionTop, &C::SetValuePositionTop),
                                   BooleanProp("ValueVisible", &C::ValueVisible, &C::SetValueVisible)});
    return &Table;
}

void TGDIPProgress::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TGDIPProgress*>(Source);
    if (!S) return;
    FBackGroundFill->Assign(S->FBackGroundFill.get());
    FProgressFill->Assign(S->FProgressFill.get());
    FValueFormat = S->FValueFormat;
    FValueType = S->FValueType;
    FValuePositionTop = S->FValuePositionTop;
    FValuePositionLeft = S->FValuePositionLeft;
    FValuePosition = S->FValuePosition;
    FValueVisible = S->FValueVisible;
    FFont->Assign(S->FFont.get());
    FTransparent = S->FTransparent;
    FShadows = S->FShadows;
    FOverlays = S->FOverlays;
}

void TGDIPProgress::Changed() {
    if (OnChange) OnChange(this);
}

void TGDIPProgress::SetBackGroundFill(TGDIPFill* Value) {
    if (Value != FBackGroundFill.get()) FBackGroundFill->Assign(Value);
}

void TGDIPProgress::SetProgressFill(TGDIPFill* Value) {
    if (Value != FProgressFill.get()) FProgressFill->Assign(Value);
}

void TGDIPProgress::SetFont(TFont* Value) {
    if (Value != FFont.get()) FFont->Assign(Value);
}

void TGDIPProgress::SetProgressFont(TFont* Value) {
    if (Value != FProgressFont.get()) FProgressFont->Assign(Value);
}

TRect TGDIPProgress::GetInsideRect(const TRect& r) const {
    TRect I{r.Left, r.Top, r.Right - 1, r.Bottom - 1};
    if (FBackGroundFill->BorderColor() != clNone) {
        const Integer B = (FBackGroundFill->BorderWidth() + 1) / 2;
        I = {I.Left + B, I.Top + B, I.Right - B, I.Bottom - B};
    }
    return I;
}

TGPRectF TGDIPProgress::GetInsideRectF(const TRect& r) const {
    const TRect I = GetInsideRect(r);
    return TGPRectF{REAL(I.Left), REAL(I.Top), REAL(I.Width()), REAL(I.Height())};
}

TGPRectF TGDIPProgress::CalculateProgressRectangle(const TRect& r, double min, double max, double pos,
                                                   TGDIPProgressDirection Direction) const {
    const TRect I = GetInsideRect(r);
    const double PB = HasBorder(FProgressFill.get()) ? FProgressFill->BorderWidth() : 0;
    const bool Horizontal = Direction == TGDIPProgressDirection::pbdHorizontal;
    const double Span = Horizontal ? I.Right - PB - I.Left : I.Bottom - PB - I.Top;
    const double Length = max - min <= 0 ? 0 : std::min((pos - min) / (max - min) * Span, Span);
    if (Horizontal) return TGPRectF{REAL(I.Left + PB / 2), REAL(I.Top + PB / 2), REAL(Length), REAL(I.Bottom - PB - I.Top)};
    return TGPRectF{REAL(I.Left + PB / 2), REAL(I.Bottom - PB / 2 - Length), REAL(I.Right - PB - I.Left), REAL(Length)};
}

void TGDIPProgress::Draw(TGPGraphics* g, const TRect& r, double min, double max, double position,
                         TGDIPProgressDirection Direction) {
    if (!FTransparent) {
        const TGPRectF Back = HasBorder(FBackGroundFill.get())
                                  ? TGPRectF{REAL(r.Left), REAL(r.Top), REAL(r.Width() - 1), REAL(r.Height() - 1)}
                                  : TGPRectF{REAL(r.Left - 1), REAL(r.Top - 1), REAL(r.Width() + 1), REAL(r.Height() + 1)};
        FBackGroundFill->Fill(g, Back);
    }
    if (position > min) {
        const TGPRectF P = CalculateProgressRectangle(r, min, max, position, Direction);
        FProgressFill->Fill(g, P);
        if ((Direction == TGDIPProgressDirection::pbdHorizontal ? P.Width : P.Height) > 0)
            DrawShadedEnds(g, P, Direction);
    }
    if (!FTransparent) DrawShadedEnds(g, GetInsideRectF(r), Direction);
    if (FValueVisible) DrawValue(g, r, min, max, position, Direction);
    if (!FTransparent && FOverlays) DrawGloss(g, r, Direction);
}

// Each end darkens toward the outside.
void TGDIPProgress::DrawShadedEnds(TGPGraphics* g, const TGPRectF& Q, TGDIPProgressDirection Direction) {
    if (!FShadows) return;
    if (Direction == TGDIPProgressDirection::pbdHorizontal) {
        const auto Mode = LinearGradientMode::LinearGradientModeHorizontal;
        FillBand(g, TGPRectF{Q.X, Q.Y, 10, Q.Height}, Black(30), Black(0), Mode);
        FillBand(g, TGPRectF{Q.X + Q.Width - 10, Q.Y, 10, Q.Height}, Black(0), Black(30), Mode);
    } else {
        const auto Mode = LinearGradientMode::LinearGradientModeVertical;
        FillBand(g, TGPRectF{Q.X, Q.Y, Q.Width, 10}, Black(30), Black(0), Mode);
        FillBand(g, TGPRectF{Q.X, Q.Y + Q.Height - 10, Q.Width, 10}, Black(0), Black(30), Mode);
    }
}

void TGDIPProgress::DrawGloss(TGPGraphics* g, const TRect& r, TGDIPProgressDirection Direction) {
    const TRect I = GetInsideRect(r);
    const REAL w = REAL(I.Width()), h = REAL(I.Height()), L = REAL(I.Left), T = REAL(I.Top);
    if (Direction == TGDIPProgressDirection::pbdHorizontal) {
        const auto Mode = LinearGradientMode::LinearGradientModeVertical;
        FillBand(g, TGPRectF{L, T, w, h / 2.5f}, White(180), White(0), Mode);
        FillBand(g, TGPRectF{L, REAL(I.Bottom) - h / 5, w, h / 5}, White(0), White(255), Mode);
    } else {
        const auto Mode = LinearGradientMode::LinearGradientModeHorizontal;
        FillBand(g, TGPRectF{L, T, w / 2.5f, h}, White(180), White(0), Mode);
        FillBand(g, TGPRectF{REAL(I.Right) - w / 5, T, w / 5, h}, White(0), White(255), Mode);
    }
}

String TGDIPProgress::ValueText(double Value) {
    String Text = Format(HoldsOneNumber(FValueFormat) ? FValueFormat : DefaultValueFormat, {Value});
    if (OnDrawValue) OnDrawValue(this, FValueFormat, Text);
    return Text;
}

void TGDIPProgress::DrawValue(TGPGraphics* g, const TRect& r, double min, double max, double pos,
                              TGDIPProgressDirection Direction) {
    using enum TGDIPProgressValuePosition;
    if (pos < min) pos = min;
    if (pos > max) pos = max;
    double Value = pos;
    if (FValueType == TGDIPProgressValueType::vtPercentage) Value = min < max ? (pos - min) / (max - min) * 100 : max;
    const String Text = ValueText(Value);
    const TGPRectF I = GetInsideRectF(r), P = CalculateProgressRectangle(r, min, max, pos, Direction);
    const TGPRectF Size = MeasurePainterText(g, Text, FFont.get(), I);
    const double tw = Size.Width, th = Size.Height;
    double X = 0, Y = 0;
    bool OverProgress = false;
    if (Direction == TGDIPProgressDirection::pbdHorizontal) {
        Y = r.Top + (I.Height - th) / 2;
        switch (FValuePosition) {
            case vpProgressCenter: X = P.Width >= tw ? I.X + (P.Width - tw) / 2 : I.X; break;
            case vpProgressRight: X = P.Width >= tw ? I.X + P.Width - tw : I.X; break;
            case vpCenter: X = r.Left + (I.Width - tw) / 2; break;
            case vpLeft: X = I.X; break;
            case vpRight: X = r.Left + I.Width - tw; break;
            case vpCustom: X = r.Left + FValuePositionLeft, Y = r.Top + FValuePositionTop; break;
        }
        OverProgress = P.X + P.Width > X + tw / 2;
    } else {
        X = r.Left + (I.Width - tw) / 2;
        switch (FValuePosition) {
            case vpProgressCenter: Y = th <= P.Height ? I.Y + (P.Height - th) / 2 : I.Y; break;
            case vpProgressRight: Y = th <= P.Height ? I.Y + P.Height - th : I.Y; break;
            case vpCenter: Y = r.Top + (I.Height - th) / 2; break;
            case vpLeft: Y = I.Y; break;
            case vpRight: Y = r.Top + I.Height - th; break;
            case vpCustom: Y = r.Top + FValuePositionTop, X = r.Left + FValuePositionLeft; break;
        }
        OverProgress = P.Y + P.Height > Y + th / 2;
    }
    DrawPainterText(g, Text, OverProgress ? FProgressFont.get() : FFont.get(), TGPPointF{REAL(X), REAL(Y)});
}
