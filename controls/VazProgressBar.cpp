#include "controls/VazProgressBar.h"

#include "controls/ControlsPrivate.h"
#include "controls/FramePacer.h"
#include "graphics/SteppedGradient.h"
#include "platform/rtl/SysUtils.h"

namespace VazProgressBar {

namespace {

// Lengths along the bar are offsets from its start: the left edge, or the bottom edge of a
// vertical bar, which grows upward. Across the bar a piece keeps Margin from both sides.
struct TAxis {
    TRect R;
    bool Vertical;

    TRect Piece(Integer From, Integer To, Integer Margin) const {
        if (Vertical) return {R.Left + Margin, R.Bottom - To, R.Right - Margin, R.Bottom - From};
        return {R.Left + From, R.Top + Margin, R.Left + To, R.Bottom - Margin};
    }
};

void Solid(TCanvas* C, const TRect& R, TColor Color) {
    C->Brush()->SetColor(Color);
    C->Pen()->SetColor(Color);
    C->Rectangle(R);
}

// N bands (0 counts as 1) from From to To, stacked down (AlongY) or across R.
void DrawBands(TCanvas* C, const TRect& R, TColor From, TColor To, bool AlongY, Integer N) {
    if (N == 0) N = 1;
    const Integer Extent = AlongY ? R.Height() : R.Width();
    const Double Thickness = Double(Extent) / N;
    const COLORREF A = ColorToRGB(From), B = ColorToRGB(To);
    const auto Channel = [N](Integer X, Integer Y, Integer I) { return Integer(X + Round(I * Double(Y - X) / N)); };
    const auto StartOf = [Thickness](Integer I) { return Integer(Round(I * Thickness)); };
    ForEachShownBand(N, StartOf, [&](Integer I) {
        const Integer Start = StartOf(I);
        const Integer End = std::min(Extent, Start + Integer(Trunc(Thickness)) + 1);
        const TColor Band = Channel(GetRValue(A), GetRValue(B), I) | (Channel(GetGValue(A), GetGValue(B), I) << 8) |
                            (Channel(GetBValue(A), GetBValue(B), I) << 16);
        Solid(C, AlongY ? TRect{R.Left, R.Top + Start, R.Right, R.Top + End} : TRect{R.Left + Start, R.Top, R.Left + End, R.Bottom},
              Band);
    });
}

// A piece of the bar: solid, or two halves across its thickness mirroring a gradient.
void FillPiece(TCanvas* C, const TRect& R, TColor Color, TColor ColorTo, const TGaugeSettings& S) {
    if (R.Width() <= 0 || R.Height() <= 0) return;
    if (!S.ShowGradient) {
        Solid(C, R, Color);
        return;
    }
    if (S.Orientation == TGaugeOrientation::goHorizontal) {
        const Integer Mid = R.Top + R.Height() / 2;
        DrawBands(C, {R.Left, R.Top, R.Right, Mid}, ColorTo, Color, true, S.Steps);
        DrawBands(C, {R.Left, Mid, R.Right, R.Bottom}, Color, ColorTo, true, S.Steps);
    } else {
        const Integer Mid = R.Left + R.Width() / 2;
        DrawBands(C, {R.Left, R.Top, Mid, R.Bottom}, ColorTo, Color, false, S.Steps);
        DrawBands(C, {Mid, R.Top, R.Right, R.Bottom}, Color, ColorTo, false, S.Steps);
    }
}

Integer Part(Double Percent, Integer Length) { return Integer(Round(Percent / 100 * Length)); }

// Blocks 7 pixels long with 2-pixel gaps, as offsets from the bar's start.
std::vector<std::pair<Integer, Integer>> Blocks(Integer L) {
    std::vector<std::pair<Integer, Integer>> Result;
    if (L < 10) {
        if (L > 1) Result.push_back({2, 2 + L - 1});
        return Result;
    }
    Result.push_back({2, 9});
    for (Integer I = 1; I < L / 9; ++I) Result.push_back({Result.back().second + 2, Result.back().second + 9});
    if (L % 9 > 1) Result.push_back({Result.back().second + 2, Result.back().second + L % 9});
    return Result;
}

}  // namespace

void DrawGauge(TCanvas* C, TRect R, const TGaugeSettings& S) {
    const bool Vertical = S.Orientation == TGaugeOrientation::goVertical;
    Integer Len = Vertical ? R.Height() : R.Width();
    if (S.Rounded) Solid(C, R, clFuchsia);  // the corners outside the outline go transparent
    Integer P = S.Position, L1 = S.Level1Perc, L2 = S.Level2Perc;
    if (S.Infinite) P = 100, L1 = L2 = 101;
    C->Brush()->SetColor(S.BackgroundColor);
    C->Pen()->SetColor(S.ShowBorder ? S.BorderColor : S.BackgroundColor);
    if (S.Rounded) C->RoundRect(R.Left, R.Top, R.Right, R.Bottom, 6, 6);
    else C->Rectangle(R);
    if (!S.ShowBorder) InflateRect(&R, 1, 1);
    Len -= 2;
    const TAxis Axis{R, Vertical};

    if (S.Level0BkColor != clNone || S.Level1BkColor != clNone || S.Level2BkColor != clNone) {
        const Integer B0 = Part(L1, Len), B1 = Integer(Round(Len * Double(L2 - L1) / 100)), B2 = Len - B0 - B1;
        const std::pair<Integer, TColor> Bands[] = {{B0, S.Level0BkColor}, {B1, S.Level1BkColor}, {B2, S.Level2BkColor}};
        Integer At = 2;
        for (const auto& [Length, Colour] : Bands) {
            if (Colour != clNone) Solid(C, Axis.Piece(At, At + Length, 1), Colour);
            At += Length;
        }
    }

    if (P > 0) {
        if (S.Stacked) {
            Integer At = Vertical ? 2 : 1;
            const auto Segment = [&](Integer Length, TColor Color, TColor ColorTo) {
                FillPiece(C, Axis.Piece(At, At + Length, 1), Color, ColorTo, S);
                At += Length;
            };
            const Integer S0 = Part(std::min(P, L1), Len);
            Segment(S0, S.Level0Color, S.Level0ColorTo);
            if (P >= L1) {
                const Integer S1 = Part(std::min(P, L2) - L1, Len);
                Segment(S1, S.Level1Color, S.Level1ColorTo);
                if (P >= L2) Segment(P == 100 ? Len - S0 - S1 : Part(P - L2, Len), S.Level2Color, S.Level2ColorTo);
            }
        } else {
            const TColor Colors[4][2] = {{S.Level0Color, S.Level0ColorTo}, {S.Level1Color, S.Level1ColorTo},
                                         {S.Level2Color, S.Level2ColorTo}, {S.Level3Color, S.Level3ColorTo}};
            const Integer Level = P < L1 ? 0 : P < L2 ? 1 : P < 100 ? 2 : 3;
            const TColor Color = Colors[Level][0], ColorTo = Colors[Level][1];
            if (S.CompletionSmooth) {
                FillPiece(C, Axis.Piece(2, Part(P, Len), 2), Color, ColorTo, S);
            } else {
                const Integer Room = (Vertical ? R.Height() : R.Width()) - 2;
                for (auto [From, To] : Blocks(Integer(Round(Double(P) * Len / 100))))
                    FillPiece(C, Axis.Piece(From, std::min(To, Room), 2), Color, ColorTo, S);
            }
        }
    }

    if (S.Infinite) {
        const Integer Extent = Vertical ? R.Height() : R.Width();
        const Integer K = Extent <= 4 ? 0 : Part(S.InfinitePos, Extent - 4);
        C->Brush()->SetColor(S.BackgroundColor);
        C->Pen()->SetColor(S.BackgroundColor);
        if (Vertical) {
            C->Rectangle(R.Left + 2, R.Top + 2, R.Right - 2, std::max(R.Top + 2, R.Top + K - 10));
            C->Rectangle(R.Left + 2, std::min(R.Bottom - 2, R.Top + K + 12), R.Right - 2, R.Bottom - 2);
        } else {
            C->Rectangle(R.Left + 2, R.Top + 1, std::max(R.Left + 2, R.Left + K - 10), R.Bottom - 1);
            C->Rectangle(std::min(R.Right - 2, R.Left + K + 12), R.Top + 2, R.Right - 2, R.Bottom - 2);
        }
    }

    if (!S.ShowPosition) return;
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    C->Font()->Assign(S.Font);
    const String Text = !S.Format.empty()    ? ::Format(S.Format, {S.Value, S.Max})
                        : S.ShowPercentage ? IntToStr(P) + "%"
                                           : IntToStr(S.Value);
    const TSize Size = C->TextExtent(Text);
    if (!Vertical) {
        C->TextOut(R.Left + R.Width() / 2 - Size.cx / 2, R.Top + R.Height() / 2 - Size.cy / 2, Text);
        return;
    }
    C->Font()->SetOrientation(900);
    C->TextOut(R.Left + R.Width() / 2 - Size.cy / 2, R.Top + R.Height() / 2 + Size.cx / 2, Text);
}

}  // namespace VazProgressBar

// ---------------------------------------------------------------------------------------------
// TVazProgressBar

namespace {

bool ParentShows(const TControl* C) { return C->Parent() && C->Parent()->HandleAllocated() && C->Parent()->Showing(); }

}  // namespace

TVazProgressBar::TVazProgressBar(TComponent* AOwner) : TGraphicControl(AOwner) {
    FFontPercentage = std::make_unique<TFont>();
    FFontPercentage->SetName("Verdana");
    FFontPercentage->SetSize(10);
    FFontPercentage->OnChange = [this](TObject*) { Invalidate(); };
    FTimer = new TTimer(this);
    FTimer->SetEnabled(false);
    FTimer->SetInterval(Cardinal(FInfiniteInterval));
    FTimer->SetOnTimer([this](TObject* Sender) { InfiniteTick(Sender); });
    FFramePaint = std::make_unique<TFramePacer>(this, [this] {
        if (ParentShows(this))
            Paint();
        else
            Invalidate();
    });
    SetBounds(Left(), Top(), 128, 18);
}

TVazProgressBar::~TVazProgressBar() { FFontPercentage->OnChange = nullptr; }

void TVazProgressBar::ChangeScale(Integer M, Integer D) {
    TGraphicControl::ChangeScale(M, D);
    FFontPercentage->SetHeight(MulDiv(FFontPercentage->Height(), M, D));
}

String TVazProgressBar::Version() const { return VazControls::VersionText(0x01030001); }

Integer TVazProgressBar::Percentage() const {
    if (FMax == FMin) return 0;
    return Integer(Round(Double(FPosition - FMin) / (FMax - FMin) * 100));
}

// The increment is tested before anything is divided by it: a range under 100 has none.
void TVazProgressBar::SetPosition(Integer Value) {
    if (Value < FMin || Value > FMax) {
        FPosition = Value < FMin ? FMin : FMax;
        return;
    }
    FPosition = Value;
    const Integer P = Percentage();
    const bool Changed = FMaxIncrement == 0 || Value % FMaxIncrement == 0 || Value / FMaxIncrement != FOldBlockPos ||
                         P != FOldPos;
    if (Changed) PaintNow();
    FOldPos = P;
    if (FMaxIncrement != 0) FOldBlockPos = Value / FMaxIncrement;
}

void TVazProgressBar::SetMin(Integer Value) {
    FMin = Value;
    FMaxIncrement = (FMax - FMin) / 100;
    Invalidate();
}

void TVazProgressBar::SetMax(Integer Value) {
    FMax = Value;
    FMaxIncrement = (FMax - FMin) / 100;
    Invalidate();
}

void TVazProgressBar::StepUp() { SetPosition(FPosition < FMax ? FPosition + 1 : 0); }

void TVazProgressBar::StepDown() {
    if (FPosition > FMin) SetPosition(FPosition - 1);
}

void TVazProgressBar::SetInfinite(bool Value) {
    FInfinite = Value;
    if (Value) FInfinitePos = 0;
    UpdateTimer();
    Invalidate();
}

void TVazProgressBar::SetAnimated(bool Value) {
    FAnimated = Value;
    UpdateTimer();
}

void TVazProgressBar::SetInfiniteInterval(Integer Value) {
    FInfiniteInterval = Value;
    FTimer->SetInterval(Cardinal(std::max(Value, 0)));
}

void TVazProgressBar::UpdateTimer() { FTimer->SetEnabled(FInfinite && FAnimated); }

void TVazProgressBar::InfiniteTick(TObject*) {
    FInfinitePos += FInfiniteInc ? 4 : -4;
    if (FInfinitePos >= 100 || FInfinitePos <= 0) {
        FInfinitePos = std::clamp(FInfinitePos, 0, 100);
        FInfiniteInc = !FInfiniteInc;
    }
    PaintNow();
}

// Straight onto the parent's window when it shows, at most once a frame: a transfer that moves
// the bar for every block it sends would spend its time drawing what the screen never shows.
// Otherwise at the next paint, so that a bar nobody sees costs no drawing however often it moves.
void TVazProgressBar::PaintNow() {
    if (ParentShows(this))
        FFramePaint->Request();
    else
        Invalidate();
}

void TVazProgressBar::Paint() {
    if (!(Visible() || VazControls::Designing(this)) || !Parent()) return;
    TFont Font;
    Font.Assign(FFontPercentage.get());
    const VazProgressBar::TGaugeSettings S{FLevel0Color, FLevel0ColorTo, FLevel1Color, FLevel1ColorTo, FLevel2Color, FLevel2ColorTo,
                           FLevel3Color, FLevel3ColorTo, FLevel1Perc, FLevel2Perc, FBorderColor, FLevel0BkColor,
                           FLevel1BkColor, FLevel2BkColor, FShowBorder, FStacked, FShowPercentage, FShowPosition,
                           &Font, FCompletionSmooth, FShowGradient, FSteps, Percentage(), FPosition, FMax,
                           FBackgroundColor, FOrientation, FRounded, clNone, FFormat, FInfinite, FInfinitePos};
    const TRect Client = ClientRect();
    TBitmap Bitmap(std::max(Client.Width(), 0), std::max(Client.Height(), 0));
    VazProgressBar::DrawGauge(Bitmap.Canvas(), Client, S);
    if (FRounded) {
        Bitmap.SetTransparentMode(TTransparentMode::tmAuto);
        Bitmap.SetTransparent(true);
    }
    Canvas()->Draw(0, 0, &Bitmap);
}

// ---------------------------------------------------------------------------------------------
// Streaming

template <>
const std::vector<String>& EnumIdents<VazProgressBar::TGaugeOrientation>() {
    static const std::vector<String> Idents{"goHorizontal", "goVertical"};
    return Idents;
}

// Position is read after the range it is kept within.
const TPropTable* TVazProgressBar::PublishedProperties() const {
    using C = TVazProgressBar;
    static const TPropTable Table(
        TGraphicControl::PublishedProperties(),
        {IntegerProp("Level0Color", &C::Level0Color, &C::SetLevel0Color, 0x00FF00),
         IntegerProp("Level0ColorTo", &C::Level0ColorTo, &C::SetLevel0ColorTo, 0xE1FFE1),
         IntegerProp("Level1Color", &C::Level1Color, &C::SetLevel1Color, 0x00FFFF),
         IntegerProp("Level1ColorTo", &C::Level1ColorTo, &C::SetLevel1ColorTo, 0xCAFFFF),
         IntegerProp("Level2Color", &C::Level2Color, &C::SetLevel2Color, 0x53A9FF),
         IntegerProp("Level2ColorTo", &C::Level2ColorTo, &C::SetLevel2ColorTo, 0xA8D3FF),
         IntegerProp("Level3Color", &C::Level3Color, &C::SetLevel3Color, 0x0000FF),
         IntegerProp("Level3ColorTo", &C::Level3ColorTo, &C::SetLevel3ColorTo, 0xCACAFF),
         IntegerProp("Level1Perc", &C::Level1Perc, &C::SetLevel1Perc, 70),
         IntegerProp("Level2Perc", &C::Level2Perc, &C::SetLevel2Perc, 90),
         IntegerProp("BorderColor", &C::BorderColor, &C::SetBorderColor, 0x808080),
         BooleanProp("ShowBorder", &C::ShowBorder, &C::SetShowBorder, true),
         BooleanProp("Stacked", &C::Stacked, &C::SetStacked, false),
         BooleanProp("ShowPercentage", &C::ShowPercentage, &C::SetShowPercentage, true),
         ObjectProp("Font", &C::Font),
         BooleanProp("CompletionSmooth", &C::CompletionSmooth, &C::SetCompletionSmooth, false),
         BooleanProp("ShowGradient", &C::ShowGradient, &C::SetShowGradient, true),
         IntegerProp("Steps", &C::Steps, &C::SetSteps, 8),
         IntegerProp("BackgroundColor", &C::BackgroundColor, &C::SetBackgroundColor, 0xFFFFFF),
         EnumerationProp("Orientation", &C::Orientation, &C::SetOrientation,
                         VazProgressBar::TGaugeOrientation::goHorizontal),
         BooleanProp("ShowPosition", &C::ShowPosition, &C::SetShowPosition, true),
         IntegerProp("Min", &C::Min, &C::SetMin, 0),
         IntegerProp("Max", &C::Max, &C::SetMax, 100),
         IntegerProp("Position", &C::Position, &C::SetPosition, 50),
         BooleanProp("Rounded", &C::Rounded, &C::SetRounded, true),
         StringProp("Format", &C::Format, &C::SetFormat),
         BooleanProp("Animated", &C::Animated, &C::SetAnimated, false),
         BooleanProp("Infinite", &C::Infinite, &C::SetInfinite, false),
         IntegerProp("InfiniteInterval", &C::InfiniteInterval, &C::SetInfiniteInterval, 50),
         IntegerProp("Level0BkColor", &C::Level0BkColor, &C::SetLevel0BkColor, clNone),
         IntegerProp("Level1BkColor", &C::Level1BkColor, &C::SetLevel1BkColor, clNone),
         IntegerProp("Level2BkColor", &C::Level2BkColor, &C::SetLevel2BkColor, clNone),
         StringProp("Version", &C::Version, &C::SetVersion)});
    return &Table;
}
