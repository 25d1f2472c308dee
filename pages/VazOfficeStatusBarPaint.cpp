// Painting of the status bar: panels with their backgrounds and splitters, the content of each
// panel kind, the simple text, the size grip and the frame.
#include "markup/HTMLDraw.h"
#include "pages/PageColors.h"
#include "pages/VazOfficeStatusBar.h"
#include "platform/forms/Forms.h"

using namespace VazOfficeStatusBar;

namespace {

TTextFormats HorizontalFlag(TAlignment Alignment) {
    switch (Alignment) {
        case TAlignment::taRightJustify: return TTextFormats::tfRight;
        case TAlignment::taCenter: return TTextFormats::tfCenter;
        default: return TTextFormats::tfLeft;
    }
}

// Of the colours a panel's gradient runs through, the one Ink stands out from least.
TColor FaintestBehind(const TStateColors& S, TColor Ink) { return FaintestBack(Ink, {S.Color, S.ColorTo, S.Mirror, S.MirrorTo}); }

TTextFormat VerticalFlags(TVerticalPanelAlignment Alignment) {
    switch (Alignment) {
        case TVerticalPanelAlignment::vpaCenter: return {TTextFormats::tfVerticalCenter};
        case TVerticalPanelAlignment::vpaBottom: return {TTextFormats::tfBottom};
        default: return {TTextFormats::tfTop};
    }
}

// An image of a list vertically centred in R at its left edge; R.Left moves past it.
void DrawCentredImage(TCanvas* Canvas, TCustomImageList* Images, Integer Index, TRect& R, bool Enabled,
                      TCustomImageList* DisabledImages) {
    const Integer Y = R.Top + (R.Height() - Images->Height()) / 2;
    if (Index >= 0 && Index < Images->Count()) {
        if (Enabled) Images->Draw(Canvas, R.Left, Y, Index, true);
        else if (DisabledImages && Index < DisabledImages->Count()) DisabledImages->Draw(Canvas, R.Left, Y, Index, true);
        else Images->Draw(Canvas, R.Left, Y, Index, false);
    }
    R.Left += Images->Width();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The bar

void TVazOfficeStatusBar::Paint() {
    PaintPanels();
    if (IsSizeGripVisible()) DrawSizeGrip(::Rect(Width() - 18, 0, Width() - 3, Height() - 1));
    TCanvas* C = Canvas();
    const TColor Border = FCurrentOfficeStatusBarStyler ? FCurrentOfficeStatusBarStyler->BorderColor() : clNone;
    if (!FMetro && Border != clNone) {
        const TRect R = ::Rect(0, 0, Width() - 1, Height() - 1);
        C->Pen()->SetColor(Border);
        C->MoveTo(R.Left, R.Top);
        C->LineTo(R.Left, R.Bottom);
        C->LineTo(R.Right, R.Bottom);
        C->LineTo(R.Right, R.Top);
        C->Pen()->SetColor(BlendColors(Border, 0xFFFFFF, 80));
        C->MoveTo(R.Left, R.Top);
        C->LineTo(R.Right + 1, R.Top);
    }
    PaintRibbonFormCorners();
    if (FOfficeStatusBarStyler && FOfficeStatusBarStyler->BorderColor() != clNone) {
        C->Pen()->SetColor(FOfficeStatusBarStyler->BorderColor());
        C->MoveTo(0, 0);
        C->LineTo(Width(), 0);
    }
}

// Before Vista a ribbon form's rounded bottom corners are drawn over the bar.
void TVazOfficeStatusBar::PaintRibbonFormCorners() {
    TColor Color = 0x808080;
    const TRibbonFormQuery& Query = RibbonFormQuery();
    if (IsVistaOrLater() || !Query || !Parent() || !Query(Parent(), Color)) return;
    if (FOfficeStatusBarStyler && FOfficeStatusBarStyler->BorderColor() != clNone) Color = FOfficeStatusBarStyler->BorderColor();
    if (ColorToRGB(Color) == 0xFFFFFF) Color = 0;
    TCanvas* C = Canvas();
    C->Pen()->SetWidth(1);
    C->Pen()->SetColor(Color);
    const Integer H = Height(), W = Width();
    const TPoint Lines[][2] = {{{0, H - 7}, {0, H}},         {{1, H - 4}, {1, H}},         {{0, H - 1}, {7, H - 1}},
                               {{1, H - 2}, {4, H - 2}},     {{W - 1, H - 7}, {W - 1, H}}, {{W - 2, H - 4}, {W - 2, H}},
                               {{W - 1, H - 1}, {W - 8, H - 1}}, {{W - 1, H - 2}, {W - 5, H - 2}}};
    for (const auto& L : Lines) {
        C->MoveTo(L[0].X, L[0].Y);
        C->LineTo(L[1].X, L[1].Y);
    }
}

void TVazOfficeStatusBar::PaintPanels() {
    Canvas()->Font()->Assign(Font());
    if (FSimplePanel) {
        PaintSimplePanel();
        return;
    }
    // Only panels the paint reaches are drawn: a changed panel repaints alone.
    RECT Clip;
    const bool Clipped = GetClipBox(Canvas()->Handle(), &Clip) != ERROR;
    WalkPanelSpans(true, [&](Integer I, const TRect& Span) {
        const TRect R = PanelPaintRect(Span);
        if (!Clipped || (R.Right > Clip.Left && R.Left < Clip.Right)) DrawPanel(FPanels->Items(I), R);
        return true;
    }, Clipped ? Clip.Right : std::numeric_limits<Integer>::max());
}

bool TVazOfficeStatusBar::Markup(TCanvas* C, const String& Text, const TRect& R, bool WordWrap, bool Measure,
                                 bool HitTest, Integer X, Integer Y, TSize& Size, String& Anchor, String& Title,
                                 TBiDiMode Mode, TColor LinkBack) {
    String Plain;
    Integer LinkCount = 0, LinkAt = -1;
    TRect LinkRect{};
    const bool OnLink =
        DrawHTMLText(C, Text, R, FImages, X, Y, -1, -1, 1, HitTest, Measure, false, false, BlinkOn(),
                     FURLStyle == TURLStyle::usNone, WordWrap, FFormScaled, 1.0,
                     LinkBack == clNone ? FURLColor : ReadableLinkColor(FURLColor, LinkBack), clNone, clNone, 0x808080,
                     Anchor, Plain, Title, Size.cx, Size.cy, LinkCount, LinkAt, LinkRect, nullptr, FContainer, 0, Mode,
                     clHighlight, clHighlightText, {});
    return OnLink;
}

void TVazOfficeStatusBar::PaintSimplePanel() {
    TCanvas* C = Canvas();
    const TVistaBackground* Light = FCurrentOfficeStatusBarStyler->PanelAppearanceLight();
    DrawMirrorGradientRect(C, ::Rect(0, 0, Width(), Height()), Light->Color(), Light->ColorTo(), Light->ColorMirror(),
                           Light->ColorMirrorTo(), true, clNone, true);
    C->Font()->SetColor(Light->TextColor());
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    TRect R = ::Rect(2, 2, Width() - 1, Height() - 1);
    TSize Size{0, 0};
    String Anchor, Title;
    if (BiDiMode() == TBiDiMode::bdRightToLeft) {
        Markup(C, FSimpleText, R, false, true, false, 0, 0, Size, Anchor, Title, BiDiMode());
        R.Left = Width() - 3 - (IsSizeGripVisible() ? 15 : 0) - Size.cx;
    }
    Markup(C, FSimpleText, R, false, false, false, 0, 0, Size, Anchor, Title, BiDiMode(),
           FaintestBack(FURLColor, {Light->Color(), Light->ColorTo(), Light->ColorMirror(), Light->ColorMirrorTo()}));
}

// The pressed colours for the pressed button panel, the hot ones for the hot one, else the normal.
TStateColors TVazOfficeStatusBar::PanelColors(TVazOfficeStatusPanel* Panel) {
    const TVistaBackground* S = Appearance(Panel);
    const Integer Index = IndexOfPanel(Panel);
    if (Panel->Button() && Index == FDownPanelIndex)
        return {S->ColorDown(), S->ColorDownTo(), S->ColorMirrorDown(), S->ColorMirrorDownTo(), S->BorderColorDown(), S->TextColorDown()};
    if (Panel->Button() && Index == FHotPanelIndex)
        return {S->ColorHot(), S->ColorHotTo(), S->ColorMirrorHot(), S->ColorMirrorHotTo(), S->BorderColorHot(), S->TextColorHot()};
    return {S->Color(), S->ColorTo(), S->ColorMirror(), S->ColorMirrorTo(), S->BorderColor(), S->TextColor()};
}

void TVazOfficeStatusBar::DrawPanelBackground(TVazOfficeStatusPanel* Panel, const TRect& R) {
    TCanvas* C = Canvas();
    const TStateColors S = PanelColors(Panel);
    const bool First = IsFirstPanel(Panel);
    TRect Fill = R;
    if (!First && FShowSplitter) Fill.Left += 2;
    DrawMirrorGradientRect(C, Fill, S.Color, S.ColorTo, S.Mirror, S.MirrorTo, true, S.Border, true);
    if (First) return;
    const Integer L = R.Left;
    if (FShowSplitter && !FMetro) {
        // Two columns, lighter towards both ends.
        const Integer Mid = R.Top + (R.Bottom - R.Top) / 2;
        const TColor Base = Appearance(Panel)->ColorTo();
        const TColor Outer = BlendColors(Base, 0xFFFFFF, 70);
        DrawGradientRect(C, Outer, Base, 40, ::Rect(L, R.Top, L, Mid + 1), false);
        DrawGradientRect(C, Base, Outer, 40, ::Rect(L, Mid, L, R.Bottom), false);
        const TColor InnerEnd = BlendColors(Base, 0xFFFFFF, 50), InnerMid = BlendColors(Base, 0xFFFFFF, 10);
        DrawGradientRect(C, InnerEnd, InnerMid, 40, ::Rect(L + 1, R.Top, L + 1, Mid + 1), false);
        DrawGradientRect(C, InnerMid, InnerEnd, 40, ::Rect(L + 1, Mid, L + 1, R.Bottom), false);
    }
    if (FMetro) {
        C->Pen()->SetColor(FCurrentOfficeStatusBarStyler->BorderColor());
        C->MoveTo(L, R.Top);
        C->LineTo(L, R.Bottom + 1);
    }
}

void TVazOfficeStatusBar::DrawSizeGrip(const TRect& R) {
    TCanvas* C = Canvas();
    const Integer L = R.Left, B = R.Bottom;
    const TPoint Squares[] = {{L + 5, B - 4}, {L + 9, B - 4}, {L + 13, B - 4}, {L + 9, B - 8}, {L + 13, B - 8}, {L + 13, B - 12}};
    const auto Draw = [&](TColor Color, Integer Shift) {
        C->Pen()->SetColor(Color);
        C->Brush()->SetColor(Color);
        for (const TPoint& P : Squares) C->FillRect(::Rect(P.X - Shift, P.Y - Shift, P.X - Shift + 2, P.Y - Shift + 2));
    };
    if (!FMetro) Draw(BlendColors(FCurrentOfficeStatusBarStyler->PanelAppearanceDark()->Color(), 0xFFFFFF, 50), 0);
    Draw(FCurrentOfficeStatusBarStyler->BorderColor(), 1);
}

// ---------------------------------------------------------------------------------------------
// One panel

void TVazOfficeStatusBar::DrawPanel(TVazOfficeStatusPanel* Panel, const TRect& Rect) {
    if (Rect.Width() <= 0 || Rect.Height() <= 0 || !FCurrentOfficeStatusBarStyler || Destroying()) return;
    TRect R = Rect;
    if (FOfficeStatusBarStyler && FOfficeStatusBarStyler->BorderColor() != clNone && !FMetro) R.Top++, R.Bottom--;
    if (FMetro) R.Left--, R.Right++;
    const TAlignment Align = UseRightToLeftAlignment() ? TAlignment::taRightJustify : Panel->Alignment();
    DrawPanelBackground(Panel, R);
    R.Left += 2;
    R.Right -= 2;
    if (IsLastPanel(Panel) && IsSizeGripVisible()) R.Right -= 15;
    if (R.Width() <= 0 || R.Height() <= 0) return;

    TCanvas* C = Canvas();
    C->Font()->Assign(Font());
    C->Font()->SetStyle(Appearance(Panel)->TextStyle());
    const TStateColors S = PanelColors(Panel);
    const TColor Disabled = 0x808080;
    C->Font()->SetColor(Panel->Enabled() ? S.Text
                                         : ReadableDisabledColor(Disabled, S.Text, FaintestBehind(S, Disabled)));
    C->Brush()->SetStyle(TBrushStyle::bsClear);

    using enum TVazOfficeStatusPanelStyle;
    using enum TTextFormats;
    // A path keeps its end in sight: it is shortened from its folders.
    const bool Path = Panel->Style() == psFileEllipsText;
    const String Showable = Path ? String() : ShowableText(Panel->Text(), Panel->Style() == psHTML, C, R);
    const String& Text = Path ? Panel->Text() : Showable;
    TRect Out;
    const auto DrawText = [&](TAlignment A, TTextFormat Flags, bool Ellipsis) {
        DrawGDIPText(C, A, Flags, R, Text, C->Font(), Enabled(), true, FAntiAlias, Ellipsis, false, Out);
    };
    switch (Panel->Style()) {
        case psHTML: DrawMarkupPanel(Panel, Text, R, Align); break;
        case psProgress: DrawGauge(C, R, Panel->Progress()->Percentage(), Panel->Progress()->Settings(C->Font(), Text)); break;
        case psImage:
            if (FImages && Panel->ImageIndex() >= 0 && Panel->ImageIndex() < FImages->Count()) {
                const Integer W = Text.empty() ? 0 : C->TextWidth(Text) + 4;
                if (Align == TAlignment::taLeftJustify) R.Left += 2;
                else if (Align == TAlignment::taRightJustify) R.Left = R.Right - FImages->Width() - W - 2;
                else R.Left += (R.Width() - FImages->Width() - W) / 2;
                DrawCentredImage(C, FImages, Panel->ImageIndex(), R, Panel->Enabled(), FDisabledImages);
            }
            DrawText(Align, TTextFormat{tfEndEllipsis, tfNoPrefix, tfSingleLine, HorizontalFlag(Panel->Alignment())} +
                                VerticalFlags(Panel->VAlignment()), true);
            break;
        case psImageList:
            if (!FImages) break;
            for (Integer I = 0; I < Panel->ImageCount(); ++I) {
                R.Left += 2;
                DrawCentredImage(C, FImages, Panel->GetImageIndexes(I), R, Panel->Enabled(), FDisabledImages);
            }
            break;
        case psAnimation:
            if (TCustomImageList* Frames = Panel->AnimationImages()) {
                R.Left += 2;
                DrawCentredImage(C, Frames, Panel->Animated() ? Panel->AnimIndex() : 0, R, true, nullptr);
            }
            R.Left += 2;
            DrawText(Panel->Alignment(), {tfEndEllipsis, tfSingleLine, tfVerticalCenter, HorizontalFlag(Panel->Alignment())}, true);
            break;
        case psEllipsText:
        case psFileEllipsText: {
            TTextFormat Flags = TTextFormat{Path ? tfPathEllipsis : tfEndEllipsis, tfNoPrefix, tfSingleLine} +
                                VerticalFlags(Panel->VAlignment());
            if (Align == TAlignment::taLeftJustify) R.Left += 2;
            else Flags.Include(HorizontalFlag(Align));
            DrawText(Panel->Alignment(), Flags, !Path);
            break;
        }
        default:
            if (Panel->Style() == psOwnerDraw && OnDrawPanel) {
                OnDrawPanel(this, Panel, Rect);
                break;
            }
            R.Left += 2;
            R.Right -= 2;
            DrawText(Panel->Alignment(), TTextFormat{tfEndEllipsis, tfNoPrefix, tfSingleLine, HorizontalFlag(Align)} +
                                             VerticalFlags(Panel->VAlignment()), true);
    }
}

// Markup is drawn from HTMLOffsetX, placed by the effective alignment and centred or put at the
// bottom when it is lower than the panel.
void TVazOfficeStatusBar::DrawMarkupPanel(TVazOfficeStatusPanel* Panel, const String& Text, const TRect& R, TAlignment Align) {
    TCanvas* C = Canvas();
    TRect R2 = R;
    R2.Left += Panel->HTMLOffsetX();
    if (Align != TAlignment::taLeftJustify) {
        const Integer W = MeasureMarkup(C, Text, R2).cx;
        if (W < R2.Width()) {
            if (Align == TAlignment::taRightJustify) R2.Left = R2.Right - W - Panel->HTMLOffsetX();
            else R2.Left += (R2.Width() - W) / 2;
        }
    }
    const Integer H = MeasureMarkup(C, Text, R2).cy;
    if (H < R2.Height()) {
        if (Panel->VAlignment() == TVerticalPanelAlignment::vpaCenter) R2.Top += (R2.Height() - H) / 2;
        else if (Panel->VAlignment() == TVerticalPanelAlignment::vpaBottom) R2.Top = R2.Bottom - H;
    }
    TSize Size{0, 0};
    String Anchor, Title;
    // Blinking text takes the brush colour in its off phase: the panel's colour behind the text.
    C->Brush()->SetColor(PanelColors(Panel).Mirror);
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
    Markup(C, Text, R2, true, false, false, 0, 0, Size, Anchor, Title, TBiDiMode::bdLeftToRight,
           FaintestBehind(PanelColors(Panel), FURLColor));
    C->Brush()->SetStyle(TBrushStyle::bsClear);
}
