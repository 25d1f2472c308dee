// The toolbar paints itself: caption band, background, grip, right handle, corners and border,
// every colour from the styler in effect. Its items paint themselves.
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "toolbarlook/VazToolBarDraw.h"
#include "toolbars/VazCompactWindow.h"
#include "toolbars/VazRibbonSeam.h"
#include "toolbars/VazToolBarContainer.h"
#include "toolbars/VazToolBar.h"

using VazToolBar::DrawGradientRect;

struct TVazCustomToolBar::TBackColors {
    TColor Color, ColorTo, Mirror, MirrorTo, Border;
    Integer Steps;
    bool Horizontal = false, RoundEdges = false;
    bool Toned = false;     // the pager's colour tones gave the colours
    bool TabGroup = false;  // a tab group's look gave them
};

namespace {

// A band of one colour, a gradient of Steps, or nothing when both colours are clNone.
void FillBand(TCanvas* C, const TRect& R, TColor From, TColor To, Integer Steps, bool Horizontal) {
    if (From != clNone && To != clNone) return DrawGradientRect(C, From, To, Steps, R, Horizontal);
    const TColor Solid = From != clNone ? From : To;
    if (Solid == clNone) return;
    C->Pen()->SetColor(Solid);
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
    C->Brush()->SetColor(Solid);
    C->Rectangle(R);
}

void Frame(TCanvas* C, const TRect& R, TColor Color) {
    if (Color == clNone) return;
    C->Pen()->SetColor(Color);
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    C->Rectangle(R);
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
}

void Line(TCanvas* C, Integer X1, Integer Y1, Integer X2, Integer Y2) {
    C->MoveTo(X1, Y1);
    C->LineTo(X2, Y2);
}

// Percent of A over B; a colour that is not set stays unset, and blends with nothing.
TColor BlendSet(TColor A, TColor B, Integer Percent) {
    if (A == clNone || B == clNone) return A;
    return BlendColors(A, B, Percent);
}

// The hover's Percent of Hot over Normal; either alone when the other is not set.
TColor BlendHover(TColor Hot, TColor Normal, Integer Percent) {
    if (Hot == clNone) return Normal;
    if (Normal == clNone) return Hot;
    return BlendColors(Hot, Normal, Percent);
}

// Where a toolbar on a ribbon page takes its group and tone colours from.
struct TRibbonPlace {
    TCustomRibbonPager* Pager = nullptr;  // the host page's pager
    TGroupAppearance* Group = nullptr;  // the look of the tab group the active page lies in
    bool Tones = false;                 // the pager shows a look with colour tones
};

TRibbonPlace RibbonPlaceOf(const TVazCustomToolBar* T) {
    TRibbonPlace Place;
    TCustomRibbonPage* Page = HostPage(T);
    Place.Pager = HostPager(T);
    if (!Place.Pager) return Place;
    Place.Tones = Place.Pager->FItones;
    const Integer Index = Place.Pager->GetTabGroupIndexOfTab(Place.Pager->IndexOfPage(Page));
    if (Page == Place.Pager->ActivePage() && Index >= 0 && !Place.Pager->FOffice2013) {
        TGroupAppearance* Own = Place.Pager->OwnTabGroupAppearance(Index);
        Place.Group = Own ? Own : T->CurrentToolBarStyler()->GroupAppearance();
    }
    return Place;
}

bool OnRibbonParent(const TControl* T) {
    return dynamic_cast<TCustomRibbonPage*>(T->Parent()) || dynamic_cast<TCompactWindow*>(T->Parent());
}

// Looks whose toolbars keep square corners.
bool SquareCornerLook(TVexonStyle S) {
    using enum TVexonStyle;
    return S == tsWindows7 || S == tsOffice2010Blue || S == tsOffice2010Silver || S == tsOffice2010Black ||
           S == tsWindows8 || S == tsWindows10;
}

}  // namespace

// No grip on a ribbon page or in a compact window: the page places its groups.
TDragGripStyle TVazCustomToolBar::EffectiveGripStyle() const {
    return FHideDragGrip || IsRibbonGroup() ? TDragGripStyle::dsNone : FCurrentToolBarStyler->DragGripStyle();
}

// A full-size bar shows it only for the items a maximised MDI child's buttons hide.
bool TVazCustomToolBar::RightHandleShown() const {
    return FShowRightHandle && !Floating() && (!FFullSize || !FLUHidedControls.empty());
}

// The styler's background, on a ribbon page its mirror colours, then the dock colours of a full
// size toolbar, a tab group's look, the hover and the pager's tones, each over the one before.
TVazCustomToolBar::TBackColors TVazCustomToolBar::GetBackColors() const {
    const TCustomVazToolBarStyler* S = FCurrentToolBarStyler;
    const bool Ribbon = OnRibbonParent(this);
    auto ColorsOf = [Ribbon](const TVistaGradientBackground* G, TColor Border) {
        TBackColors C{Ribbon ? G->Mirror()->Color() : G->Color(), Ribbon ? G->Mirror()->ColorTo() : G->ColorTo(),
                      G->Mirror()->ColorMirror(), G->Mirror()->ColorMirrorTo(), Border, G->Steps()};
        return C;
    };
    TBackColors Result = ColorsOf(S->Color(), S->BorderColor()), Hot = ColorsOf(S->ColorHot(), S->BorderColorHot());
    Result.Horizontal = S->Color()->Direction() == VazToolBar::TGradientDirection::gdHorizontal;
    Result.RoundEdges = S->RoundEdges();
    if (IsVertical() && !FParentStyler) Result.Horizontal = !Result.Horizontal;
    if (FFullSize) {
        Result.Steps = 256;
        Result.Color = S->DockColor()->Color();
        Result.ColorTo = Floating() ? Result.Color : S->DockColor()->ColorTo();
        Result.Horizontal = S->DockColor()->Direction() == VazToolBar::TGradientDirection::gdHorizontal;
        if (!Floating()) Result.Border = clNone;
        Result.RoundEdges = false;
    }
    const TRibbonPlace Place = RibbonPlaceOf(this);
    if (Place.Group && !Floating()) {
        const TToolBarAppearance* A = Place.Group->ToolBarAppearance();
        Result.Steps = A->Color()->Steps(), Result.Color = A->Color()->Color(), Result.ColorTo = A->Color()->ColorTo();
        Result.Border = A->BorderColor();
        Hot.Steps = A->ColorHot()->Steps(), Hot.Color = A->ColorHot()->Color(), Hot.ColorTo = A->ColorHot()->ColorTo();
        Hot.Border = A->BorderColorHot();
        Result.TabGroup = true;
    }
    if (FTimer && Hot.Color != clNone) {
        for (auto Part : {&TBackColors::Color, &TBackColors::ColorTo, &TBackColors::Mirror, &TBackColors::MirrorTo, &TBackColors::Border})
            Result.*Part = BlendHover(Hot.*Part, Result.*Part, FStepHover);
        Result.Steps = Hot.Steps;
    } else if (FHot) {
        for (auto Part : {&TBackColors::Color, &TBackColors::ColorTo, &TBackColors::Mirror, &TBackColors::MirrorTo})
            if (Hot.*Part != clNone) Result.*Part = Hot.*Part;
        if (Hot.Border != clNone || Result.Border != clNone) Result.Border = Hot.Border;
        Result.Steps = Hot.Steps;
    }
    if (Place.Tones && !Floating() && Place.Pager->FToolBarAppearance) {
        const TToolBarAppearance* A = Place.Pager->FToolBarAppearance.get();
        Result.Color = A->Color()->Color(), Result.ColorTo = A->Color()->ColorTo(), Result.Border = A->BorderColor();
        Result.Mirror = Result.MirrorTo = clNone;
        Result.Toned = true;
    }
    return Result;
}

void TVazCustomToolBar::Paint() {
    if (FUpdateCount > 0) return;
    TCustomControl::Paint();
    TRect B, C;
    GetControlsRect(B);
    GetCaptionRect(C);
    if (Floating()) PaintCaption(C);
    else if (FShowCaption) PaintDockedCaption(C);
    const TRect R{B.Left, B.Top, B.Right + 1, B.Bottom + 1};
    const TBackColors Colors = GetBackColors();
    TCustomVazToolBarStyler* S = FCurrentToolBarStyler;
    if (!S->Transparent()) {
        PaintBackground(R, Colors);
        PaintBackgroundPicture(R);
    }
    if (S->UseBevel() && !Floating()) PaintBevel();
    DrawDragGrip();
    DrawRightHandle();
    const bool Round = Colors.RoundEdges && S->Bevel() == TBevelCut::bvNone;
    if (Round) BlendCorners(R, Colors);
    PaintMDIButtons();
    if (Colors.Border == clNone || Floating()) return;
    TCanvas* Cv = Canvas();
    Cv->Pen()->SetColor(Colors.Border);
    Cv->Brush()->SetStyle(TBrushStyle::bsClear);
    if ((GetScenicRibbonFlag() || Colors.Toned) && HostPager(this)) PaintGroupSeparator(R, Colors);
    else if (Round) Cv->RoundRect(R.Left, R.Top, R.Right - 1, R.Bottom - 1, 6, 6);
    else Cv->Rectangle(R);
    Cv->Brush()->SetStyle(TBrushStyle::bsSolid);
}

// A ribbon group ends in a separator at its right edge instead of a frame.
void TVazCustomToolBar::PaintGroupSeparator(const TRect& R, const TBackColors& Colors) {
    TCanvas* C = Canvas();
    TCustomRibbonPager* Pager = HostPager(this);
    const bool CloneInCompactWindow = dynamic_cast<TCompactWindow*>(Parent()) && FSelfClone;
    if (Colors.Toned) {
        if (!CloneInCompactWindow) Line(C, R.Right - 2, R.Top, R.Right - 2, R.Bottom);
        return;
    }
    if (Pager->IsGlassActive(false)) {
        const Integer Bottom = ClientHeight();
        DrawGDIPGradientRect(C->Handle(), TRect{R.Right - 4, R.Top, R.Right, Bottom}, Colors.Color,
                             BlendColors(Colors.Color, clWhite, 50), 60, 255);
        const TColor TabBorder = FCurrentToolBarStyler->TabAppearance()->BorderColor();
        const TRibbonPlace Place = RibbonPlaceOf(this);
        const TColor G = Place.Group ? Place.Group->BorderColor() : TabBorder;
        if (!Place.Group) return DrawGDIPGradientRect(C->Handle(), TRect{R.Right - 3, R.Top, R.Right - 2, Bottom}, G, G, 60, 255);
        const Integer Middle = R.Top + (Bottom - R.Top) / 2;
        DrawGDIPGradientRect(C->Handle(), TRect{R.Right - 3, R.Top, R.Right - 2, Middle}, TabBorder, TabBorder, 50, 140);
        DrawGDIPGradientRect(C->Handle(), TRect{R.Right - 3, Middle, R.Right - 2, Bottom}, TabBorder, G, 140, 210);
        return;
    }
    if (CloneInCompactWindow) return;
    C->Pen()->SetColor(Colors.Color);
    C->Pen()->SetWidth(3);
    Line(C, R.Right - 3, R.Top + 5, R.Right - 3, R.Bottom - 5);
    C->Pen()->SetWidth(1);
    C->Pen()->SetColor(Colors.Border);
    Line(C, R.Right - 3, R.Top + 6, R.Right - 3, R.Bottom - 6);
}

void TVazCustomToolBar::PaintBackground(const TRect& R, const TBackColors& Colors) {
    TCanvas* C = Canvas();
    if (Colors.ColorTo == clNone) return FillBand(C, R, Colors.Color, clNone, 1, false);
    // A ribbon group: a top band as high as a bottom caption leaves room for, the mirror below.
    if ((!Floating() || FFloatingRows == 1) && OnRibbonParent(this) && HostPage(this) && !Colors.TabGroup) {
        const Integer Band = FCaptionPosition == TCaptionPosition::cpBottom ? std::max(0, 22 - Top()) : 0;
        return DrawMirrorBackground(C, R, Band, Colors.Color, Colors.ColorTo, Colors.Mirror, Colors.MirrorTo, clNone,
                                    GetCornerRadius());
    }
    if (!Floating() || FFloatingRows == 1) return DrawGradientRect(C, Colors.Color, Colors.ColorTo, Colors.Steps, R, Colors.Horizontal);
    // Each row of a floating toolbar has a band of its own.
    for (Integer Row = 0; Row < FFloatingRows; ++Row) {
        const Integer Top = R.Top + Row * FSizeAtDock;
        DrawGradientRect(C, Colors.Color, Colors.ColorTo, Colors.Steps, TRect{R.Left, Top, R.Right, Top + FSizeAtDock},
                         Colors.Horizontal);
    }
}

void TVazCustomToolBar::PaintBackgroundPicture(const TRect& R) {
    TBitmap* Picture = FCurrentToolBarStyler->BackGround();
    if (Picture->Empty()) return;
    TCanvas* C = Canvas();
    switch (FCurrentToolBarStyler->BackGroundDisplay()) {
        case TBackGroundDisplay::bdTile:
            for (Integer Y = 0, X0 = 0; Y < Height() - 1; Y += Picture->Height(), X0 = 1)
                for (Integer X = X0; X < Width() - 1; X += Picture->Width()) C->Draw(X, Y, Picture);
            break;
        case TBackGroundDisplay::bdCenter:
            C->Draw((Width() - Picture->Width()) / 2, (Height() - Picture->Height()) / 2, Picture);
            break;
        case TBackGroundDisplay::bdStretch:
            C->StretchDraw(TRect{R.Left + 2, R.Top + 2, R.Right - 2, R.Bottom - 2}, Picture);
            break;
    }
}

void TVazCustomToolBar::PaintBevel() {
    TCanvas* C = Canvas();
    const Integer W = Width(), H = Height();
    auto Corner = [C](TColor First, TColor Second, Integer O, Integer W, Integer H) {
        C->Pen()->SetColor(First);
        Line(C, O, H, O, O);
        C->LineTo(W, O);
        C->Pen()->SetColor(Second);
        Line(C, W - 1, O, W - 1, H - 1);
        C->LineTo(O, H - 1);
    };
    switch (FCurrentToolBarStyler->Bevel()) {
        case TBevelCut::bvLowered: Corner(clBtnShadow, clWhite, 1, W, H); break;
        case TBevelCut::bvRaised:
        case TBevelCut::bvSpace: Corner(clWhite, clBtnShadow, 0, W, H); break;
        case TBevelCut::bvNone: break;
    }
}

// ---------------------------------------------------------------------------------------------
// Caption

void TVazCustomToolBar::PaintCaption(const TRect& C) {
    TCanvas* Cv = Canvas();
    TCaptionAppearance* A = FCurrentToolBarStyler->CaptionAppearance();
    FillBand(Cv, C, A->CaptionColor(), A->CaptionColorTo(), 80, false);
    Frame(Cv, C, A->CaptionBorderColor());
    const String& Text = FCaption.empty() ? FWideCaption : FCaption;
    if (!Text.empty()) {
        AssignScreenFont(Cv->Font(), FParentStyler ? FCurrentToolBarStyler->CaptionFont() : FCaptionFont.get());
        Cv->Font()->SetColor(A->CaptionTextColor());
        TRect T{C.Left + 3, C.Top, C.Right, C.Bottom}, Button;
        if (FShowOptionIndicator) GetOptionButtonRect(Button);
        else if (FShowClose) GetCloseButtonRect(Button);
        if (!(Button == TRect())) T.Right = Button.Left;
        Cv->Brush()->SetStyle(TBrushStyle::bsClear);
        Cv->TextRect(T, Text, {TTextFormats::tfSingleLine, TTextFormats::tfVerticalCenter, TTextFormats::tfLeft});
        Cv->Brush()->SetStyle(TBrushStyle::bsSolid);
    }
    DrawOptionButton();
    DrawCloseButton();
}

// The styler's caption colours, a tab group's or the pager's tones instead, then the hover.
void TVazCustomToolBar::PaintDockedCaption(const TRect& C) {
    TCanvas* Cv = Canvas();
    const TRibbonPlace Place = RibbonPlaceOf(this);
    const TCaptionAppearance* A = Place.Group ? Place.Group->CaptionAppearance() : FCurrentToolBarStyler->CaptionAppearance();
    TColor Fill = A->CaptionColor(), FillTo = A->CaptionColorTo(), Border = A->CaptionBorderColor(), TextColor = A->CaptionTextColor();
    TColor HotFill = A->CaptionColorHot(), HotFillTo = A->CaptionColorHotTo(), HotBorder = A->CaptionBorderColorHot(),
           HotTextColor = A->CaptionTextColorHot();
    if (Place.Tones) {
        if (Place.Pager->FToolBarAppearance) Fill = Place.Pager->FToolBarAppearance->Color()->Color();
        FillTo = HotFill = HotFillTo = Fill;
        Border = HotBorder = clNone;
        TextColor = HotTextColor = Place.Pager->FToolBarCaptionTextColor;
    }
    if (FTimer && HotFill != clNone) {
        Fill = BlendHover(HotFill, Fill, FStepHover), FillTo = BlendHover(HotFillTo, FillTo, FStepHover);
        Border = BlendHover(HotBorder, Border, FStepHover), TextColor = BlendHover(HotTextColor, TextColor, FStepHover);
    } else if (FHot) {
        for (auto [Part, HotPart] : {std::pair{&Fill, HotFill}, {&FillTo, HotFillTo}, {&Border, HotBorder}, {&TextColor, HotTextColor}})
            if (HotPart != clNone) *Part = HotPart;
    }
    FillBand(Cv, C, Fill, FillTo, 80, false);
    Frame(Cv, C, Border);
    const String& Text = FCaption.empty() ? FWideCaption : FCaption;
    if (Text.empty()) return;
    const bool Vertical = IsVertical();
    TRect T = C;
    const Integer GripRoom = EffectiveGripStyle() != TDragGripStyle::dsNone ? FDragGripWidth + 3 : 3;
    (Vertical ? T.Top : T.Left) += GripRoom;
    if (RightHandleShown()) (Vertical ? T.Bottom : T.Right) -= FPopupIndicatorWidth + 2;
    AssignScreenFont(Cv->Font(), FCurrentToolBarStyler->CaptionFont());
    Cv->Font()->SetColor(TextColor);
    Cv->Brush()->SetStyle(TBrushStyle::bsClear);
    if (!Vertical) {
        T.Top -= Integer(std::lround((ToolBarDPIScale - 1) * 3));
        TRect Option;
        GetCaptionOptionRect(Option);
        if (Option.Left >= 0) T.Right = Option.Left;
        const TVexonStyle Look = FCurrentToolBarStyler->VexonStyle();
        if (!FShowOptionIndicator &&
            (Look == TVexonStyle::tsWindows7 || (Look >= TVexonStyle::tsOffice2010Blue && Look <= TVexonStyle::tsOffice2016Black)))
            T.Right -= 7;
        TTextFormat Format{TTextFormats::tfSingleLine, TTextFormats::tfVerticalCenter, TTextFormats::tfEndEllipsis};
        if (FCaptionAlignment == TAlignment::taCenter) Format.Include(TTextFormats::tfCenter);
        else if (FCaptionAlignment == TAlignment::taRightJustify) Format.Include(TTextFormats::tfRight);
        Cv->TextRect(T, Text, Format);
    } else {
        const Integer W = Cv->TextWidth(Text);
        const bool Left = FPosition == TDockAlign::daLeft;
        Cv->Font()->SetOrientation(Left ? 900 : 2700);
        TPoint P;
        if (Left) {
            P.X = T.Left;
            P.Y = FCaptionAlignment == TAlignment::taLeftJustify    ? T.Bottom - 2
                  : FCaptionAlignment == TAlignment::taRightJustify ? T.Top + W + 2
                                                                    : T.Bottom - (T.Bottom - T.Top - W) / 2;
        } else {
            P.X = T.Right;
            P.Y = FCaptionAlignment == TAlignment::taLeftJustify    ? T.Top
                  : FCaptionAlignment == TAlignment::taRightJustify ? T.Bottom - W - 5
                                                                    : T.Top + (T.Bottom - T.Top - W) / 2;
        }
        DrawAcceleratorText(Cv, Text, P);
        Cv->Font()->SetOrientation(0);
    }
    Cv->Brush()->SetStyle(TBrushStyle::bsSolid);
}

// ---------------------------------------------------------------------------------------------
// Grip and right handle

void TVazCustomToolBar::DrawDragGrip() {
    const TDragGripStyle Style = EffectiveGripStyle();
    if (Style == TDragGripStyle::dsNone || Floating()) return;
    TCanvas* C = Canvas();
    const bool Vertical = IsVertical();
    const TRect G = Vertical ? TRect{1, 1, Width(), FDragGripWidth} : TRect{1, 1, FDragGripWidth, Height()};
    if (TBitmap* Image = FCurrentToolBarStyler->DragGripImage(); !Image->Empty()) return C->StretchDraw(G, Image);
    const Integer Length = Vertical ? G.Right : G.Bottom;
    switch (Style) {
        case TDragGripStyle::dsDots:
            C->Brush()->SetStyle(TBrushStyle::bsSolid);
            for (Integer I = 0; I < (Length - 8) / 4; ++I) {
                const Integer X = Vertical ? G.Left + 4 + I * 4 : G.Left + 3, Y = Vertical ? G.Top + 3 : G.Top + 4 + I * 4;
                C->Brush()->SetColor(clWhite);
                C->FillRect(TRect{X + 1, Y + 1, X + 3, Y + 3});
                C->Brush()->SetColor(clBtnShadow);
                C->FillRect(TRect{X, Y, X + 2, Y + 2});
            }
            break;
        case TDragGripStyle::dsSingleLine:
        case TDragGripStyle::dsDoubleLine: {
            const std::vector<Integer> At = Style == TDragGripStyle::dsSingleLine ? std::vector<Integer>{4} : std::vector<Integer>{2, 5};
            for (Integer O : At) {
                if (Vertical) DrawEtchedLine(C, TPoint{G.Left + 3, G.Top + O}, TPoint{G.Right - 5, G.Top + O}, false, false);
                else DrawEtchedLine(C, TPoint{G.Left + O, G.Bottom - 4}, TPoint{G.Left + O, G.Top + 3}, false, true);
            }
            break;
        }
        case TDragGripStyle::dsFlatDots:
            C->Pen()->SetColor(TColor(0xA5A5A5));
            for (Integer I = 0; I < (Length - 8) / 2; ++I) {
                const Integer P = (Vertical ? G.Left : G.Top) + 3 + I * 2;
                if (Vertical) Line(C, P + 1, G.Top + 2, P + 1, G.Top + 5);
                else Line(C, G.Left + 2, P + 1, G.Left + 5, P + 1);
            }
            break;
        case TDragGripStyle::dsNone: break;
    }
}

void TVazCustomToolBar::DrawRightHandle() {
    if (!RightHandleShown()) return DrawCaptionOptionIndicator();
    TCanvas* C = Canvas();
    TCustomVazToolBarStyler* S = FCurrentToolBarStyler;
    VazToolBar::TButtonAppearance* A = S->ButtonAppearance();
    const bool Vertical = IsVertical(), Round = S->RoundEdges();
    TRect H = Vertical ? TRect{0, Height() - FPopupIndicatorWidth, Width(), Height()}
                       : TRect{Width() - FPopupIndicatorWidth, 1, Width() + 1, Height() + 1};
    if (Round) H = TRect{H.Left - 1, H.Top + 1, H.Right - 2, H.Bottom - 3};
    else if (Vertical) H = TRect{H.Left + 1, H.Top, H.Right - 1, H.Bottom - 1};
    else H = TRect{H.Left - 1, H.Top + 1, H.Right, H.Bottom - 2};
    TColor From = S->RightHandleColor(), To = S->RightHandleColorTo(), Border = A->BorderColor(), Mark = A->CaptionTextColor();
    if (FRightHandleDown) {
        From = S->RightHandleColorDown(), To = S->RightHandleColorDownTo();
        Border = A->BorderDownColor(), Mark = A->CaptionTextColorDown();
    } else if (FRightHandleHot) {
        From = S->RightHandleColorHot(), To = S->RightHandleColorHotTo();
        Border = A->BorderHotColor(), Mark = A->CaptionTextColorHot();
    }
    if (TBitmap* Image = S->RightHandleImage(); !Image->Empty()) return C->StretchDraw(H, Image);
    TRect Face = H;
    (Vertical ? Face.Top : Face.Left) += 3;
    if (From == clNone || To == clNone) FillBand(C, Face, From, clNone, 1, false);
    else DrawGradientRect(C, From, To, 16, Face, Vertical);
    if (Round) {
        if (To == clNone) To = From;
        RoundRightHandleEnd(Face);
        C->SetPixels(Face.Left, Face.Top, From);
        if (Vertical) C->SetPixels(Face.Right - 1, Face.Top, To);
        else C->SetPixels(Face.Left, Face.Bottom - 1, To);
        // Embossed: a white copy one pixel right and lower under the black marks.
        DrawRightHandleMarks(H, clWhite, 1);
        DrawRightHandleMarks(H, clBlack, 0);
        return;
    }
    if (Border != clNone) Frame(C, Vertical ? Face : TRect{Face.Left, Face.Top, Face.Right - 1, Face.Bottom - 1}, Border);
    DrawRightHandleMarks(H, Mark, 0);
}

// The chevron while items are hidden and the option arrow, moved by Offset to the right and down.
void TVazCustomToolBar::DrawRightHandleMarks(const TRect& H, TColor Mark, Integer Offset) {
    TCanvas* C = Canvas();
    C->Pen()->SetColor(Mark);
    const bool Vertical = IsVertical();
    const Integer L = H.Left + Offset, T = H.Top + Offset, R = H.Right + Offset, B = H.Bottom + Offset;
    if ((Vertical ? Height() : Width()) < FMaxLength || !FLUHidedControls.empty())
        for (Integer O : {0, 2}) {
            if (Vertical) {
                Line(C, L + 3, T + 6 + O, L + 5, T + 8 + O);
                C->LineTo(L + 8, T + 5 + O);
            } else {
                Line(C, L + 8 - O, T + 3, L + 11 - O, T + 6);
                C->LineTo(L + 7 - O, T + 10);
            }
        }
    if (!FShowOptionIndicator) return;
    if (Vertical) {
        Line(C, R - 9, T + 6, R - 9, T + 11);
        Line(C, R - 7, T + 6, R - 7, T + 11);
        Line(C, R - 6, T + 7, R - 6, T + 10);
        Line(C, R - 5, T + 8, R - 5, T + 9);
    } else {
        Line(C, R - 9, B - 9, R - 4, B - 9);
        Line(C, R - 9, B - 7, R - 4, B - 7);
        Line(C, R - 8, B - 6, R - 5, B - 6);
        C->SetPixels(R - 7, B - 5, Mark);
    }
}

// A round handle ends the toolbar: its outer corner pixels take the dock panel's background just
// beyond the toolbar's end.
void TVazCustomToolBar::RoundRightHandleEnd(const TRect& Face) {
    auto* Panel = dynamic_cast<TVazDockPanel*>(Parent());
    if (!Panel || Panel->GetBackgroundBitmap()->Empty()) return;
    TCanvas* Back = Panel->GetBackgroundBitmap()->Canvas();
    TCanvas* C = Canvas();
    const bool Vertical = IsVertical();
    const Integer R = Face.Right - 1, B = Face.Bottom - 1;
    auto Take = [&](Integer X, Integer Y) {
        C->SetPixels(X, Y, Vertical ? Back->Pixels(Left() + X, Top() + Height()) : Back->Pixels(Left() + Width(), Top() + Y));
    };
    if (Vertical) Take(Face.Left, B), Take(Face.Left + 1, B), Take(Face.Left, B - 1);
    else Take(R, Face.Top), Take(R - 1, Face.Top), Take(R, Face.Top + 1);
    Take(R, B), Take(R - 1, B), Take(R, B - 1);
}

// ---------------------------------------------------------------------------------------------
// Corners: the square corner pixels take the colour the dock panel shows just outside them.

void TVazCustomToolBar::BlendCorners(TRect R, const TBackColors& Colors) {
    if (SquareCornerLook(FCurrentToolBarStyler->VexonStyle())) return;
    const bool Vertical = IsVertical(), Handle = RightHandleShown();
    // The parent's colour at a point of the parent; right and bottom samples Far further out.
    std::function<TColor(Integer, Integer)> Outside;
    Integer Far = 0;
    bool LeftCorners = true;
    if (auto* Panel = dynamic_cast<TVazDockPanel*>(Parent())) {
        if (Panel->GetBackgroundBitmap()->Empty()) return;
        TCanvas* Back = Panel->GetBackgroundBitmap()->Canvas();
        Outside = [Back](Integer X, Integer Y) { return Back->Pixels(X, Y); };
    } else if (auto* Page = dynamic_cast<TCustomRibbonPage*>(Parent())) {
        TCanvas* Back = Page->Canvas();
        Outside = [Back](Integer X, Integer Y) { return Back->Pixels(X, Y); };
        Far = 1;
        TCustomRibbonPager* Pager = HostPager(this);
        LeftCorners = Vertical || !(GetScenicRibbonFlag() && Pager && Pager->IsGlassActive(false));
    } else if (dynamic_cast<TCompactWindow*>(Parent()) && !Vertical) {
        Outside = [&Colors](Integer, Integer) { return Colors.Color; };
    } else {
        return;
    }
    TCanvas* C = Canvas();
    if (FShowCaption && !Floating()) R = ClientRect(), R.Right += 1, R.Bottom += 1;
    const Integer L = Left(), T = Top(), W = Width() + Far, H = Height() + Far;
    // Pixel (X, Y) of the toolbar takes the parent's pixel at (PX, PY).
    auto Take = [&](Integer X, Integer Y, Integer PX, Integer PY) { C->SetPixels(X, Y, Outside(PX, PY)); };
    if (LeftCorners) {
        Take(R.Left, R.Top, L - 1, T - 1);
        Take(R.Left + 1, R.Top, L + 1, T - 1);
        Take(R.Left, R.Top + 1, L - 1, T);
    }
    if (LeftCorners && (!Vertical || !Handle)) {
        Take(R.Left, R.Bottom - 2, L - 1, T + H);
        Take(R.Left + 1, R.Bottom - 2, L + 1, T + H);
        Take(R.Left, R.Bottom - 3, L - 1, T + H - 1);
    }
    if (Vertical || !Handle) {
        const Integer X = Vertical ? R.Right - 1 : R.Right - 2;
        Take(X, R.Top, L + W, T - 1);
        Take(X - 1, R.Top, L + W - 2, T - 1);
        Take(X, R.Top + 1, L + W, T + 1);
    }
    if (!Handle) {
        Take(R.Right - 2, R.Bottom - 2, L + W, T + H);
        Take(R.Right - 3, R.Bottom - 2, L + W - 2, T + H);
        Take(R.Right - 2, R.Bottom - 3, L + W, T + H - 2);
    }
}

// ---------------------------------------------------------------------------------------------
// Floating caption buttons

// The face of a caption button; Mark gets the colour of its glyph.
void TVazCustomToolBar::PaintButtonFrame(const TRect& R, bool Down, bool Hot, TColor& Mark) {
    TCanvas* C = Canvas();
    TRootItem* Root = FCurrentToolBarStyler->CurrentVazMenuStyler()->RootItem();
    const TColor Caption = FCurrentToolBarStyler->CaptionAppearance()->CaptionColor();
    C->Pen()->SetColor(Down || Hot ? clBlack : Caption);
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
    C->Brush()->SetColor(Down ? Root->Color() : Hot ? Root->HoverColor() : Caption);
    C->Rectangle(R);
    Mark = Hot && !Down ? clBlack : clWhite;
}

void TVazCustomToolBar::DrawCloseButton() {
    TRect R;
    GetCloseButtonRect(R);
    if ((R == TRect())) return;
    TColor Mark;
    PaintButtonFrame(R, FDownCloseBtn, FCloseHot, Mark);
    TCanvas* C = Canvas();
    C->Pen()->SetColor(Mark);
    const Integer X = R.Left + 4, Y = R.Top + 4;
    Line(C, X, Y + 7, X + 8, Y);
    Line(C, X + 1, Y + 7, X + 7, Y);
    Line(C, X, Y + 1, X + 8, Y + 8);
    Line(C, X + 1, Y + 1, X + 7, Y + 8);
}

void TVazCustomToolBar::DrawOptionButton() {
    TRect R;
    GetOptionButtonRect(R);
    if ((R == TRect())) return;
    TColor Mark;
    PaintButtonFrame(R, FOptionDown, FOptionHot, Mark);
    TCanvas* C = Canvas();
    C->Pen()->SetColor(Mark);
    for (Integer I = 0; I < 4; ++I) Line(C, R.Left + 5 + I, R.Bottom - 10 + I, R.Left + 12 - I, R.Bottom - 10 + I);
}

// ---------------------------------------------------------------------------------------------
// The caption's option indicator and its glow

namespace {

struct TGlowFace {
    TColor Color, ColorTo, Mirror, MirrorTo, Border;
    TGDIPGradient Gradient, GradientMirror;
};

TGlowFace DownFace(const TGlowButtonAppearance* G) {
    return {G->ColorDown(), G->ColorDownTo(), G->ColorMirrorDown(), G->ColorMirrorDownTo(), G->BorderColorDown(),
            G->GradientDown(), G->GradientMirrorDown()};
}

TGlowFace HotFace(const TGlowButtonAppearance* G) {
    return {G->ColorHot(), G->ColorHotTo(), G->ColorMirrorHot(), G->ColorMirrorHotTo(), G->BorderColorHot(),
            G->GradientHot(), G->GradientMirrorHot()};
}

// Each colour of A blended with its counterpart in B.
TGlowFace Blend(const TGlowFace& A, const TGlowFace& B, Integer Percent) {
    return {BlendSet(A.Color, B.Color, Percent),   BlendSet(A.ColorTo, B.ColorTo, Percent),
            BlendSet(A.Mirror, B.Mirror, Percent), BlendSet(A.MirrorTo, B.MirrorTo, Percent),
            BlendSet(A.Border, B.Border, Percent), A.Gradient,
            A.GradientMirror};
}

}  // namespace

bool TVazCustomToolBar::PtOnCaptionOption(const TPoint& P) {
    TRect R;
    GetCaptionOptionRect(R);
    return R.Left >= 0 && PtInRect(&R, P) && !ComponentState().Contains(TComponentStateItem::csDesigning);
}

void TVazCustomToolBar::InvalidateCaptionOption() {
    TRect R;
    GetCaptionOptionRect(R);
    if (R.Left >= 0 && HandleAllocated()) InvalidateRect(Handle(), &R, false);
}

// Pressed: the glow set's down colours (fading from hot while pushing); hot: its hot colours
// (fading in from the caption's); otherwise a face only while the hover fades out.
void TVazCustomToolBar::DrawCaptionOptionIndicator() {
    TRect R;
    GetCaptionOptionRect(R);
    if (R.Left < 0) return;
    const TGlowButtonAppearance* G = FCurrentToolBarStyler->GlowButtonAppearance();
    const TCaptionAppearance* CA = FCurrentToolBarStyler->CaptionAppearance();
    const bool HoverFade = FOptionTimer && FOptionGlowState == TGlowState::gsHover;
    const bool PushFade = FOptionTimer && FOptionGlowState == TGlowState::gsPush;
    TGlowFace Down = PushFade ? Blend(DownFace(G), HotFace(G), FOptionStepPush) : DownFace(G);
    TGlowFace Hot = HotFace(G);
    if (const TGlowButtonAppearance* Tones = ToneGlowAppearance()) {
        // The tones' flat faces.
        Down = {Tones->ColorDown(), clNone, clNone, clNone, Tones->BorderColorDown(), G->GradientDown(), G->GradientMirrorDown()};
        Hot = {Tones->ColorHot(), clNone, clNone, clNone, Tones->BorderColorHot(), G->GradientHot(), G->GradientMirrorHot()};
    }
    if (HoverFade) {
        const TColor Caption = CA->CaptionColor();
        const TColor CaptionTo = CA->CaptionColorTo() != clNone ? CA->CaptionColorTo() : Caption;
        Hot = Blend(Hot, {Caption, CaptionTo, Caption, Caption, G->BorderColor(), {}, {}}, FOptionStepHover);
    }
    const TGlowFace* Face = FCapOptIndicatorDown                     ? &Down
                            : FCapOptIndicatorHot                    ? (PushFade ? &Down : &Hot)
                            : HoverFade                              ? &Hot
                                                                     : nullptr;
    TCanvas* C = Canvas();
    if (Face)
        DrawVistaGradient(C, R, Face->Color, Face->ColorTo, Face->Mirror, Face->MirrorTo, Face->Border, Face->Gradient,
                          Face->GradientMirror, false);
    TGDIPPicture* Picture = Enabled() || FIOptionDisabledPicture->Empty() ? FIOptionPicture.get() : FIOptionDisabledPicture.get();
    if (TCustomRibbonPager* Pager = HostPager(this); Pager && FParentOptionPicture)
        Picture = Enabled() || Pager->OptionDisabledPicture()->Empty() ? Pager->OptionPicture() : Pager->OptionDisabledPicture();
    if (Picture->Empty()) return;
    const Integer X = R.Left + std::max(0, (R.Right - R.Left - Picture->Width()) / 2);
    const Integer Y = R.Top + std::max(0, (R.Bottom - R.Top - Picture->Height()) / 2);
    C->Draw(X, Y, Picture);
}

void TVazCustomToolBar::SetParentOptionPicture(bool Value) {
    if (Value == FParentOptionPicture) return;
    FParentOptionPicture = Value;
    Invalidate();
}

// The pager's glow look when it shows colour tones: the indicator then does not fade.
const TGlowButtonAppearance* TVazCustomToolBar::ToneGlowAppearance() const {
    TCustomRibbonPager* Pager = HostPager(this);
    return Pager && Pager->FItones ? Pager->FGlowButtonAppearance.get() : nullptr;
}

void TVazCustomToolBar::SetCaptionOptionHot(bool Value) {
    if (Value == FCapOptIndicatorHot) return;
    StartOptionGlow(Value ? 20 : -20, TGlowState::gsHover);
    FCapOptIndicatorHot = Value;
    InvalidateCaptionOption();
}

void TVazCustomToolBar::PressCaptionOption() {
    StartOptionGlow(20, TGlowState::gsPush);
    FCapOptIndicatorDown = true;
    InvalidateCaptionOption();
    CaptionOptionClick();
}

void TVazCustomToolBar::ReleaseCaptionOption() {
    StartOptionGlow(-20, TGlowState::gsPush);
    FCapOptIndicatorDown = false;
    InvalidateCaptionOption();
}

// With no glow interval the indicator jumps to its end state: nothing fades.
void TVazCustomToolBar::StartOptionGlow(Integer TimeInc, TGlowState State) {
    if (GlowSpeed <= 0 || ToneGlowAppearance()) return;
    if (!FOptionTimer) {
        FOptionTimer = new TTimer(this);
        FOptionTimer->SetInterval(Cardinal(GlowSpeed));
        FOptionTimer->SetOnTimer([this](TObject*) { OptionGlowTick(); });
    }
    FOptionTimeInc = TimeInc;
    FOptionGlowState = State;
}

// The timer is freed inside its own tick, so nothing here touches it afterwards.
void TVazCustomToolBar::OptionGlowTick() {
    if (FOptionGlowState == TGlowState::gsNone) return;
    const bool Hover = FOptionGlowState == TGlowState::gsHover;
    Integer& Step = Hover ? FOptionStepHover : FOptionStepPush;
    Step += FOptionTimeInc;
    if ((Step > 100 && FOptionTimeInc > 0) || (Step < 0 && FOptionTimeInc < 0)) {
        delete std::exchange(FOptionTimer, nullptr);
        FOptionGlowState = TGlowState::gsNone;
        if (Hover) {
            if (Step < 0) FCapOptIndicatorHot = false;
            FOptionStepPush = 0;
            Step = Step > 100 ? 120 : -20;
        } else if (Step < 0) {
            FCapOptIndicatorDown = false;
        }
    }
    InvalidateCaptionOption();
}

// ---------------------------------------------------------------------------------------------
// The hover glow of a ribbon group

// Entering lights the group up, leaving fades it out; without a glow interval at once.
void TVazCustomToolBar::HoverGlow(bool Entered) {
    if (!OnRibbonParent(this) || ComponentState().Contains(TComponentStateItem::csDesigning)) return;
    FHot = Entered;
    Invalidate();
    if (GlowSpeed <= 0) {
        FStepHover = Entered ? 100 : 0;
        FGlowState = TGlowState::gsNone;
        return;
    }
    if (!FTimer) {
        FTimer = new TTimer(this);
        FTimer->SetInterval(Cardinal(GlowSpeed));
        FTimer->SetOnTimer([this](TObject*) { HoverGlowTick(); });
    }
    FTimeInc = Entered ? 20 : -20;
    FGlowState = TGlowState::gsHover;
}

// The items that show the group's glow through them repaint with it.
void TVazCustomToolBar::HoverGlowTick() {
    FStepHover += FTimeInc;
    if ((FStepHover > 100 && FTimeInc > 0) || (FStepHover < 0 && FTimeInc < 0) ||
        FCurrentToolBarStyler->ColorHot()->Color() == clNone) {
        delete std::exchange(FTimer, nullptr);
        if (FStepHover < 0) FGlowState = TGlowState::gsNone;
    }
    Invalidate();
    for (TControl* C : FATBControls) {
        const bool Transparent = GetPropInfo(C, "Transparent") != nullptr;
        if (dynamic_cast<TVazToolBarContainer*>(C) || dynamic_cast<TVazCustomGlowButton*>(C) ||
            C->ClassName().find("VazOffice") != String::npos || Transparent)
            C->Invalidate();
    }
    for (TVazCustomGlowButton* Glow : ContainedGlowButtons()) Glow->Invalidate();
}
