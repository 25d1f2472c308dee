// The progress gauge of psProgress panels: its settings and its drawing.
#include <algorithm>

#include "pages/VazOfficeStatusBar.h"
#include "platform/rtl/SysUtils.h"

// ---------------------------------------------------------------------------------------------
// TProgressStyle

void TProgressStyle::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TProgressStyle*>(Source);
    if (!S) throw EConvertError("Invalid class typecast");
    FBackground = S->FBackground;
    FIndication = S->FIndication;
    FMin = S->FMin;
    FMax = S->FMax;
    FPosition = S->FPosition;
    FShowPercentage = S->FShowPercentage;
    FShowGradient = S->FShowGradient;
    FStacked = S->FStacked;
    FShowBorder = S->FShowBorder;
    FBorderColor = S->FBorderColor;
    FCompletionSmooth = S->FCompletionSmooth;
    FLevel0Color = S->FLevel0Color;
    FLevel0ColorTo = S->FLevel0ColorTo;
    FLevel1Color = S->FLevel1Color;
    FLevel1ColorTo = S->FLevel1ColorTo;
    FLevel2Color = S->FLevel2Color;
    FLevel2ColorTo = S->FLevel2ColorTo;
    FLevel3Color = S->FLevel3Color;
    FLevel3ColorTo = S->FLevel3ColorTo;
    FLevel1Perc = S->FLevel1Perc;
    FLevel2Perc = S->FLevel2Perc;
    FPrefix = S->FPrefix;
    FSuffix = S->FSuffix;
}

Integer TProgressStyle::Percentage() const {
    if (FMax == FMin) return 0;
    return Integer(Round(100.0 * (FPosition - FMin) / (FMax - FMin)));
}

void TProgressStyle::SetRange(Integer& Field, Integer Value) {
    if (Field == Value) return;
    Field = Value;
    const Integer Perc = Percentage();
    if (Perc != FOldPerc) Changed();
    FOldPerc = Perc;
}

void TProgressStyle::Changed() {
    if (TVazOfficeStatusBar* Bar = FOwner ? FOwner->StatusBar() : nullptr) Bar->InvalidatePanel(FOwner->Index());
}

VazOfficeStatusBar::TGaugeSettings TProgressStyle::Settings(TFont* Font, const String& Text) const {
    VazOfficeStatusBar::TGaugeSettings S;
    S.Level0Color = FLevel0Color, S.Level0ColorTo = FLevel0ColorTo;
    S.Level1Color = FLevel1Color, S.Level1ColorTo = FLevel1ColorTo;
    S.Level2Color = FLevel2Color, S.Level2ColorTo = FLevel2ColorTo;
    S.Level3Color = FLevel3Color, S.Level3ColorTo = FLevel3ColorTo;
    S.Level1Perc = FLevel1Perc, S.Level2Perc = FLevel2Perc;
    S.BorderColor = FBorderColor;
    S.ShowBorder = FShowBorder, S.Stacked = FStacked, S.ShowPercentage = FShowPercentage;
    S.Font = Font;
    S.CompletionSmooth = FCompletionSmooth, S.ShowGradient = FShowGradient;
    S.Steps = 11;
    S.Position = FPosition;
    S.BackgroundColor = FBackground;
    S.Orientation = TGaugeOrientation::goHorizontal;
    S.IsPercent = FIndication == TProgressIndication::piPercentage;
    S.Suffix = FSuffix, S.Prefix = FPrefix, S.Text = Text;
    return S;
}

// ---------------------------------------------------------------------------------------------
// Drawing

namespace VazOfficeStatusBar {

namespace {

struct TLevel {
    TColor Color, ColorTo;
};

TLevel Level(const TGaugeSettings& S, Integer Index) {
    switch (Index) {
        case 0: return {S.Level0Color, S.Level0ColorTo};
        case 1: return {S.Level1Color, S.Level1ColorTo};
        case 2: return {S.Level2Color, S.Level2ColorTo};
        default: return {S.Level3Color, S.Level3ColorTo};
    }
}

// A tube: the upper half from ColorTo to Color, the lower half back again.
void FillBar(TCanvas* Canvas, const TRect& R, TLevel L, const TGaugeSettings& S) {
    if (R.Width() <= 0 || R.Height() <= 0) return;
    if (!S.ShowGradient) {
        FillColorRect(Canvas, R, L.Color);
        return;
    }
    const Integer Mid = R.Top + (R.Bottom - R.Top) / 2;
    DrawGradientRect(Canvas, L.ColorTo, L.Color, S.Steps, ::Rect(R.Left, R.Top, R.Right, Mid), false);
    DrawGradientRect(Canvas, L.Color, L.ColorTo, S.Steps, ::Rect(R.Left, Mid, R.Right, R.Bottom), false);
}

// The block separators over the filled rectangle F, but none across Clear (the text: dark digits
// vanish in the dark gaps of dark looks, and no one colour reads on both a gap and a block).
void DrawSeparators(TCanvas* Canvas, const TRect& F, TBitmap* Snapshot, const TRect& G, const TGaugeSettings& S,
                    const TRect& Clear) {
    for (Integer X = F.Left + 8; X + 2 < F.Right; X += 9) {
        if (X + 2 > Clear.Left && X < Clear.Right) continue;
        const TRect Separator = ::Rect(X, F.Top, X + 2, F.Bottom + 1);
        if (S.BackgroundColor == clNone)
            Canvas->CopyRect(Separator, Snapshot->Canvas(),
                             ::Rect(X - G.Left, F.Top - G.Top, X + 2 - G.Left, F.Bottom + 1 - G.Top));
        else
            Canvas->FillRect(Separator);
    }
}

Integer Share(Double Percent, Integer W) { return std::max<Integer>(0, Integer(Round(Percent / 100 * W))); }

void DrawStacked(TCanvas* Canvas, const TRect& R, Integer Value, Integer W, TBitmap* Snapshot, const TRect& G,
                 const TGaugeSettings& S, const TRect& Clear) {
    const Integer P1 = S.Level1Perc, P2 = S.Level2Perc;
    Integer Widths[3] = {Share(Value < P1 ? Value : P1, W), 0, 0};
    if (Value >= P1) Widths[1] = Share(Value < P2 ? Value - P1 : P2 - P1, W);
    if (Value >= P2) Widths[2] = Value == 100 ? std::max(0, W - Widths[0] - Widths[1]) : Share(Value - P2, W);
    Integer X = R.Left + 1;
    for (Integer K = 0; K < 3; ++K) {
        if (K > 0 && Value < (K == 1 ? P1 : P2)) break;
        TRect Segment = ::Rect(X, R.Top + 1, X + Widths[K], R.Bottom - 2);
        FillBar(Canvas, Segment, Level(S, K), S);
        X = Segment.Right;
        if (S.CompletionSmooth) continue;
        Segment.Top++, Segment.Bottom--;
        Canvas->Brush()->SetColor(S.BackgroundColor);
        DrawSeparators(Canvas, Segment, Snapshot, G, S, Clear);
    }
}

void DrawSingle(TCanvas* Canvas, const TRect& R, Integer Value, Integer W, TBitmap* Snapshot, const TRect& G,
                const TGaugeSettings& S, const TRect& Clear) {
    const Integer Index = Value < S.Level1Perc ? 0 : Value < S.Level2Perc ? 1 : Value < 100 ? 2 : 3;
    if (S.CompletionSmooth) {
        FillBar(Canvas, ::Rect(R.Left + 1, R.Top + 1, R.Left + 1 + Share(Value, W), R.Bottom - 2), Level(S, Index), S);
        return;
    }
    Canvas->Brush()->SetColor(S.BackgroundColor);
    const TRect Bar = ::Rect(R.Left + 2, R.Top + 2, R.Left + Integer(Round(Double(Value) * W / 100)), R.Bottom - 3);
    FillBar(Canvas, Bar, Level(S, Index), S);
    Canvas->Brush()->SetColor(S.BackgroundColor);
    DrawSeparators(Canvas, Bar, Snapshot, G, S, Clear);
}

// The colour text needs where it lies over the bar: the font's where it reads on every level the
// bar shows, else black or white (white percentages vanish on the bright green of dark looks).
TColor TextColorOnBar(Integer Value, TColor Text, const TGaugeSettings& S) {
    const Integer Last = Value < S.Level1Perc ? 0 : Value < S.Level2Perc ? 1 : (S.Stacked || Value < 100) ? 2 : 3;
    TColor Faintest = clNone;
    for (Integer K = S.Stacked ? 0 : Last; K <= Last; ++K) {
        const TLevel L = Level(S, K);
        Faintest = FaintestBack(Text, {Faintest, L.Color, S.ShowGradient ? L.ColorTo : clNone});
    }
    return Faintest == clNone ? Text : ReadableTextColor(Text, Faintest);
}

String GaugeText(Integer Value, const TGaugeSettings& S) {
    if (!S.ShowPercentage) return S.Text;
    const String Number = S.IsPercent ? IntToStr(Value) + "%" : IntToStr(S.Position);
    return S.Prefix + Number + S.Suffix;
}

}  // namespace

void DrawGauge(TCanvas* Canvas, TRect R, Integer Value, const TGaugeSettings& S) {
    if (R.Width() <= 0 || R.Height() <= 0) return;
    const TRect G = R;
    TBitmap Snapshot(R.Width(), R.Height());
    Snapshot.Canvas()->CopyRect(::Rect(0, 0, R.Width(), R.Height()), Canvas, R);
    const Integer W = R.Width() - (S.ShowBorder ? 4 : 2);

    Canvas->Brush()->SetColor(S.BackgroundColor);
    Canvas->Pen()->SetStyle(TPenStyle::psSolid);
    Canvas->Pen()->SetWidth(1);
    if (S.ShowBorder) {
        Canvas->Pen()->SetColor(S.BorderColor);
        InflateRect(&R, -1, -1);
    } else {
        Canvas->Pen()->SetColor(S.BackgroundColor);
    }
    if (S.BackgroundColor != clNone) {
        Canvas->Rectangle(R);
    } else if (S.ShowBorder) {
        Canvas->Brush()->SetStyle(TBrushStyle::bsClear);
        Canvas->Rectangle(R);
    }

    const String Text = GaugeText(Value, S);
    if (S.Font) Canvas->Font()->Assign(S.Font);
    const TSize Size = Text.empty() ? TSize{0, 0} : Canvas->TextExtent(Text);
    const TPoint At{R.Left + R.Width() / 2 - Size.cx / 2, R.Top + R.Height() / 2 - Size.cy / 2};
    const TRect Clear = ::Rect(At.X - 1, R.Top, Text.empty() ? At.X - 1 : At.X + Size.cx + 1, R.Bottom);

    // The bar never shows less than nothing or more than everything; the text tells the truth.
    const Integer Shown = std::clamp(Value, 0, 100);
    if (Shown > 0) {
        if (S.Stacked) DrawStacked(Canvas, R, Shown, W, &Snapshot, G, S, Clear);
        else DrawSingle(Canvas, R, Shown, W, &Snapshot, G, S, Clear);
    }

    if (Text.empty()) return;
    Canvas->Brush()->SetStyle(TBrushStyle::bsClear);
    const Integer BarRight = R.Left + 2 + Share(Shown, W);
    const TColor Text0 = Canvas->Font()->Color(), OnBar = TextColorOnBar(Shown, Text0, S);
    // Over the bar and beside it the text may need two colours: each part is drawn clipped.
    Canvas->Font()->SetColor(OnBar);
    Canvas->TextRect(::Rect(R.Left, R.Top, BarRight, R.Bottom), At.X, At.Y, Text);
    Canvas->Font()->SetColor(Text0);
    Canvas->TextRect(::Rect(BarRight, R.Top, R.Right, R.Bottom), At.X, At.Y, Text);
}

void DrawGaugeBlocks(TCanvas* Canvas, const TRect& F, Integer /*Value*/, TBitmap* Snapshot, const TRect& G,
                     const TGaugeSettings& S) {
    DrawSeparators(Canvas, F, Snapshot, G, S, TRect{});
}

}  // namespace VazOfficeStatusBar
