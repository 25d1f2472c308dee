// Painting one tab: the colours of its state with the fades and the glow pulse, its body, the
// default look's corners and lines, check box, badge, and its picture and caption.
#include "graphics/VazStyleIF.h"
#include "graphics/VazXPVS.h"
#include "pages/PageColors.h"
#include "pages/VazOfficePagerPrivate.h"
#include "platform/rtl/SysUtils.h"

using namespace VazOfficePagerPrivate;
using enum TTabPosition;
using enum TImagePosition;

namespace {

// The colours of a tab in one state.
struct TTabColors {
    TColor Color = clNone, ColorTo = clNone, Mirror = clNone, MirrorTo = clNone, Border = clNone;
    TGDIPGradient Gradient = TGDIPGradient::ggVertical, GradientMirror = TGDIPGradient::ggVertical;
    TColor Text = clNone, HighLight = clNone;
};

using TColorSet = VazOfficePager::TTabAppearance;

TTabColors DisabledRow(const TColorSet* A) {
    return {A->ColorDisabled(), A->ColorDisabledTo(), A->ColorMirrorDisabled(), A->ColorMirrorDisabledTo(),
            A->BorderColorDisabled(), A->GradientDisabled(), A->GradientMirrorDisabled(), A->TextColorDisabled(),
            A->HighLightColor()};
}

TTabColors SelectedRow(const TColorSet* A) {
    return {A->ColorSelected(), A->ColorSelectedTo(), A->ColorMirrorSelected(), A->ColorMirrorSelectedTo(),
            A->BorderColorSelected(), A->GradientSelected(), A->GradientMirrorSelected(),
            A->TextColorSelected() == clNone ? clBlack : A->TextColorSelected(), A->HighLightColor()};
}

TTabColors HotRow(const TColorSet* A) {
    return {A->ColorHot(), A->ColorHotTo(), A->ColorMirrorHot(), A->ColorMirrorHotTo(), A->BorderColorHot(),
            A->GradientHot(), A->GradientMirrorHot(), A->TextColorHot(), A->HighLightColorHot()};
}

TTabColors NormalRow(const TColorSet* A) {
    return {A->Color(), A->ColorTo(), A->ColorMirror(), A->ColorMirrorTo(), A->BorderColor(), A->Gradient(),
            A->GradientMirror(), A->TextColor(), A->HighLightColor()};
}

// The colour a gradient ends in: a face whose second colour is clNone is one colour, and a fade
// blends that colour, never clNone itself.
TColor EndColor(TColor From, TColor To) { return To == clNone ? From : To; }

// The faces of First and Second blended into C, Percent percent of First.
void BlendFaces(TTabColors& C, const TTabColors& First, const TTabColors& Second, Integer Percent) {
    C.Color = BlendColors(First.Color, Second.Color, Percent);
    C.ColorTo = BlendColors(EndColor(First.Color, First.ColorTo), EndColor(Second.Color, Second.ColorTo), Percent);
    C.Mirror = BlendColors(First.Mirror, Second.Mirror, Percent);
    C.MirrorTo = BlendColors(EndColor(First.Mirror, First.MirrorTo), EndColor(Second.Mirror, Second.MirrorTo), Percent);
}

// The hot colours faded by S percent over the strip background.
void BlendOverBackground(TTabColors& C, const TColorSet* A, Integer S) {
    const TColor Bg = A->BackGround()->Color();
    TTabColors Strip;
    Strip.Color = Strip.Mirror = Strip.MirrorTo = Bg;
    Strip.ColorTo = EndColor(Bg, A->BackGround()->ColorTo());
    BlendFaces(C, HotRow(A), Strip, S);
    if (A->BorderColorHot() != clNone) C.Border = BlendColors(A->BorderColorHot(), Bg, S);
}

// The hot colours faded by S percent over the normal ones.
void BlendOverNormal(TTabColors& C, const TColorSet* A, Integer S) {
    BlendFaces(C, HotRow(A), NormalRow(A), S);
    C.Border = BlendColors(A->BorderColorHot(), A->BorderColor(), S);
}

void Line(TCanvas* C, TColor Color, Integer X1, Integer Y1, Integer X2, Integer Y2) {
    C->Pen()->SetColor(Color);
    C->Pen()->SetWidth(1);
    C->MoveTo(X1, Y1);
    C->LineTo(X2, Y2);
}

Integer Max4(Integer V) { return V < 5 ? 4 : V; }

// The caption's colour where it reads on what lies behind it: the body, a shown progress bar in
// its place, or the strip's background when no body is painted. Disabled captions stay dimmed.
TColor ReadableCaption(const TTabColors& C, bool Body, const TColorSet* A, TVazOfficePage* Page) {
    const TTabProgress* P = Page->Progress();
    TColor Back = FaintestBack(C.Text, {C.Color, C.ColorTo, C.Mirror, C.MirrorTo});
    if (!Body) Back = FaintestBack(C.Text, {A->BackGround()->Color(), A->BackGround()->ColorTo()});
    else if (P->Visible())
        Back = FaintestBack(C.Text, {P->Color(), P->ColorTo(), P->CompleteColor(), P->CompleteColorTo()});
    if (Back == clNone) return C.Text;
    return Page->TabEnabled() ? ReadableTextColor(C.Text, Back) : ReadableDisabledColor(C.Text, A->TextColor(), Back);
}

}  // namespace

void TVazOfficePager::DrawTab(Integer PageIndex) {
    if (PageIndex < 0 || PageIndex >= VazPageCount() || FTabSettings->GetScaledHeight() < 1) return;
    const TRect R = GetTabRect(PageIndex);
    if (R.Left < 0 && R.Right < 0) return;
    TVazOfficePage* Page = VazPages(PageIndex);
    const TColorSet* A = TabAppearanceOf(Page);
    const bool Active = PageIndex == FActivePageIndex, Hot = PageIndex == FHotPageIndex;
    const bool Hovering = Page->FTimer && Page->FGlowState == TGlowState::gsHover;
    const Integer S = Page->FStepHover;
    TTabColors C;
    bool Focus = false, Body = true;
    if (!Page->TabEnabled() && FShowNonSelectedTabs) {
        C = DisabledRow(A);
    } else if (Active) {
        C = SelectedRow(A);
        if (Hot) C.Border = A->BorderColorSelectedHot(), C.HighLight = A->HighLightColorSelectedHot();
        if (Page->FTimer && Page->FGlowState == TGlowState::gsPush) {
            const Integer P = Page->FStepPush;
            BlendFaces(C, TTabColors(C), HotRow(A), P);
            C.Border = BlendColors(C.Border, A->BorderColorHot(), P);
        } else if (Hovering) {
            C.Border = BlendColors(A->BorderColorSelectedHot(), A->BorderColorSelected(), S);
        }
        if (PageIndex == FDownPageIndex && !Designing(this)) C.Border = A->BorderColorDown(), C.HighLight = A->HighLightColorDown();
    } else if (Hot) {
        C = HotRow(A);
        if (Hovering) {
            if (FShowNonSelectedTabs) BlendOverNormal(C, A, S);
            else BlendOverBackground(C, A, S);
        }
    } else if (FShowNonSelectedTabs) {
        C = NormalRow(A);
        if (Hovering) BlendOverNormal(C, A, S);
    } else {
        Body = false;
        C.Text = Page->TabEnabled() ? A->TextColor() : A->TextColorDisabled();
        C.Gradient = A->GradientHot(), C.GradientMirror = A->GradientMirrorHot();
        C.HighLight = A->HighLightColor();
        if (Hovering) {
            Body = true;
            BlendOverBackground(C, A, S);
        }
    }
    if (Focused() && Active) {
        C = HotRow(A);
        C.Border = A->BorderColorSelectedHot();
        C.HighLight = A->HighLightColorSelected();
        Focus = true;
    }
    if (!Designing(this) && IsGlowEnabled() && FBrGlowTimer && Page->Glow() && Page->GlowColor() != clNone)
        C.Border = BlendColors(Page->GlowColor(), C.Border, FStepHover);

    TCanvas* Canvas = this->Canvas();
    const bool DefaultLook = IsDefaultTabShape();
    if (Body) {
        TColor G = 0, I = 0, P = 0, Q = 0;
        if (DefaultLook) {
            switch (FTabPosition) {
                case tpTop: G = Canvas->Pixels(R.Left, R.Top), I = Canvas->Pixels(R.Right - 1, R.Top); break;
                case tpBottom: G = Canvas->Pixels(R.Left, R.Bottom - 2), I = Canvas->Pixels(R.Right - 1, R.Bottom - 1); break;
                case tpLeft: G = Canvas->Pixels(R.Left, R.Top), I = Canvas->Pixels(R.Left, R.Bottom - 1); break;
                case tpRight:
                    G = Canvas->Pixels(R.Right, R.Top), I = Canvas->Pixels(R.Right, R.Bottom - 1);
                    P = Canvas->Pixels(R.Right - 1, R.Top), Q = Canvas->Pixels(R.Right - 1, R.Bottom - 1);
                    break;
            }
        }
        PaintTabBody(Page, R, C.Color, C.ColorTo, C.Mirror, C.MirrorTo, C.Border, C.Gradient, C.GradientMirror);
        if (DefaultLook) DrawDefaultTabLines(R, C.Color, C.Border, C.HighLight, Focus, Page, G, I, P, Q);
    }
    if (Page->ShowCheckBox()) DrawTabCheckBox(Page, PageIndex);
    if (!Page->Badge().empty()) DrawTabBadge(Page, R);
    Page->FTxtColor = ReadableCaption(C, Body, A, Page);
    if (OnDrawTab) OnDrawTab(this, PageIndex, R);
    else DrawTabContent(PageIndex, R);
}

void TVazOfficePager::PaintTabBody(TVazOfficePage* Page, const TRect& R, TColor Color, TColor ColorTo, TColor Mirror,
                                   TColor MirrorTo, TColor Border, TGDIPGradient Gradient, TGDIPGradient GradientMirror) {
    const bool Unrotated = !HorizontalTabs() && !FRotateTabLeftRight;
    const Integer Pos = Unrotated ? 0 : PositionCode(FTabPosition);
    const TVazTabShape Shape = Unrotated ? TVazTabShape::tsRectangle : FTabSettings->Shape();
    const bool Rotated = !Unrotated;
    const bool DefaultLook = IsDefaultTabShape();
    const Integer Real = PositionCode(FTabPosition);
    // The shaped look keeps clear of the page side.
    const auto Inset = [this](TRect T) {
        switch (FTabPosition) {
            case tpTop: T.Bottom -= 3; break;
            case tpLeft: T.Right -= 3; break;
            case tpBottom: T.Top += 2; break;
            case tpRight: T.Left += 2; break;
        }
        return T;
    };
    TCanvas* Canvas = this->Canvas();
    if (!(Page == ActivePage() && FCloseOnTab && FButtonSettings->CloseButton())) {
        if (DefaultLook)
            DrawTabFace(Canvas, R, Color, ColorTo, Mirror, MirrorTo, Gradient, GradientMirror, Border, Pos, FMultiLine, false,
                        Rotated, FTabRoundEdges, Page->Progress());
        else
            DrawTabShape(Canvas, Inset(R), Color, ColorTo, Mirror, MirrorTo, Gradient, GradientMirror, Border, Real,
                         FRotateTabLeftRight, FTabSettings->Rounding(), Shape, Page->Progress());
        return;
    }
    // The active tab under its close button is composed apart and copied in one go.
    TBitmap Body(R.Width(), R.Height());
    if (DefaultLook) {
        DrawTabFace(Body.Canvas(), Rect(0, 0, R.Width(), R.Height()), Color, ColorTo, Mirror, MirrorTo, Gradient, GradientMirror,
                    Border, Pos, false, false, Rotated, FTabRoundEdges, Page->Progress());
    } else {
        TRect B = Inset(Rect(0, 0, R.Width(), R.Height()));
        const TColor Key = BlendColors(Border, clWhite, 50);
        Body.Canvas()->Brush()->SetColor(Key);
        Body.Canvas()->FillRect(Rect(0, 0, R.Width(), R.Height()));
        switch (FTabPosition) {
            case tpTop: B.Right -= 1; break;
            case tpBottom: B.Right -= 1, B.Bottom -= 1; break;
            case tpLeft: B.Bottom -= 1; break;
            case tpRight: B.Right -= 1, B.Bottom -= 2; break;
        }
        DrawTabShape(Body.Canvas(), B, Color, ColorTo, Mirror, MirrorTo, Gradient, GradientMirror, Border, Real,
                     FRotateTabLeftRight, FTabSettings->Rounding(), Shape, Page->Progress());
        Body.SetTransparentColor(Key);
        Body.SetTransparent(true);
    }
    if (IsGlassActive())
        DrawGraphicGDIP(nullptr, Canvas, R.TopLeft(), Shape != TVazTabShape::tsRectangle || FTabSettings->Rounding() > 3, &Body);
    else
        Canvas->Draw(R.Left, R.Top, &Body);
}

void TVazOfficePager::DrawDefaultTabLines(const TRect& Tab, TColor Color, TColor Border, TColor HighLight, bool Focus,
                                          TVazOfficePage* Page, TColor G, TColor I, TColor P, TColor Q) {
    TCanvas* C = Canvas();
    const TColorSet* A = TabAppearanceOf(Page);
    const Integer L = Tab.Left, T = Tab.Top, R = Tab.Right, B = Tab.Bottom;
    const bool Rot = FRotateTabLeftRight;
    if (FTabRoundEdges) {
        const auto Put = [C](std::initializer_list<TPoint> Points, TColor Colour) {
            for (const TPoint& Pt : Points) C->SetPixels(Pt.X, Pt.Y, Colour);
        };
        switch (FTabPosition) {
            case tpTop: Put({{L, T}, {L + 1, T}, {L, T + 1}}, G), Put({{R - 1, T}, {R - 2, T}, {R - 1, T + 1}}, I); break;
            case tpBottom:
                Put({{L, B - 2}, {L + 1, B - 1}, {L, B - 1}}, G), Put({{R - 1, B - 1}, {R - 2, B - 1}, {R - 1, B - 2}}, I);
                break;
            case tpLeft: Put({{L, T}, {L + 1, T}, {L, T + 1}}, G), Put({{L, B - 1}, {L + 1, B - 1}, {L, B - 2}}, I); break;
            case tpRight:
                Put({{R, T}, {R - 1, T}, {R, T + 1}}, G), Put({{R, B - 1}, {R - 1, B - 1}, {R, B - 2}}, I);
                Put({{R - 1, T}}, P), Put({{R - 1, B - 1}}, Q);
                break;
        }
    }
    const bool ProgressShows = Page->Progress()->Visible();
    if (GetShow3D() && !ProgressShows) {
        const Integer Percent = Focus || (Page->FTimer && Page->FGlowState == TGlowState::gsHover) ? 20 : 50;
        const TColor Pen = BlendColors(clWhite, Color, Percent);
        switch (FTabPosition) {
            case tpTop: Line(C, Pen, L + 3, T + 3, R - 3, T + 3); break;
            case tpBottom: Line(C, Pen, L + 3, B - 3, R - 3, B - 3); break;
            case tpLeft: Rot ? Line(C, Pen, L + 3, T + 3, L + 3, B - 3) : Line(C, Pen, L + 3, T + 3, R - 5, T + 3); break;
            case tpRight: Rot ? Line(C, Pen, R - 3, T + 3, R - 3, B - 3) : Line(C, Pen, L + 5, T + 3, R - 3, T + 3); break;
        }
    }
    if (A->ShadowColor() != clNone && !IsGlassActive() && GetShowShadow()) {
        const TColor S1 = A->ShadowColor(), S2 = BlendColors(A->ShadowColor(), A->BackGround()->Color(), 40);
        switch (FTabPosition) {
            case tpTop: Line(C, S1, R, T + 3, R, B - 4), Line(C, S2, R + 1, T + 4, R + 1, B - 4); break;
            case tpBottom: Line(C, S1, R, T + 4, R, B - 2), Line(C, S2, R + 1, T + 4, R + 1, B - 3); break;
            case tpLeft:
                if (Rot) Line(C, S1, L + 3, T - 1, R, T - 1), Line(C, S2, L + 4, T - 2, R, T - 2);
                else Line(C, S1, L + 3, B, R, B), Line(C, S2, L + 4, B + 1, R, B + 1);
                break;
            case tpRight: Line(C, S1, L + 3, B, R - 3, B), Line(C, S2, L + 4, B + 1, R - 4, B + 1); break;
        }
    }
    if (GetShow3D() && HighLight != clNone && (!ProgressShows || !FShowNonSelectedTabs || Page == ActivePage())) {
        const TColor First = BlendColors(Color, Border, 80);
        switch (FTabPosition) {
            case tpTop:
                Line(C, First, L + 3, T + 1, R - 3, T + 1);
                Line(C, HighLight, L + 1, T + 3, L + 1, B - 5), Line(C, HighLight, R - 2, T + 3, R - 2, B - 5);
                break;
            case tpBottom:
                Line(C, First, L + 3, B - 2, R - 3, B - 2);
                Line(C, HighLight, L + 1, B - 3, L + 1, T + 5), Line(C, HighLight, R - 2, B - 3, R - 2, T + 5);
                break;
            case tpLeft:
                Line(C, First, L + 1, T + 3, L + 1, B - 3);
                Line(C, HighLight, L + 3, T + 1, R - 5, T + 1), Line(C, HighLight, L + 3, B - 2, R - 5, B - 2);
                break;
            case tpRight:
                Line(C, First, R - 2, T + 3, R - 2, B - 3);
                Line(C, HighLight, L + 5, T + 1, R - 3, T + 1), Line(C, HighLight, L + 5, B - 2, R - 3, B - 2);
                break;
        }
    }
}

void TVazOfficePager::DrawTabCheckBox(TVazOfficePage* Page, Integer PageIndex) {
    const TRect Box = GetCheckBoxRect(PageIndex);
    TCanvas* C = Canvas();
    const TUxThemeProcs& Procs = ACXPVS().Procs();
    ACXPVS().Load();
    if (FIsWinXP && Procs.IsThemeActive && Procs.IsThemeActive() && !Designing(this) && Procs.OpenThemeData) {
        if (HTHEME Theme = Procs.OpenThemeData(Handle(), "button")) {
            const int State = Page->Checked() ? (Page->Enabled() ? 5 : 8) : 0;
            RECT R = Box;
            Procs.DrawThemeBackground(Theme, C->Handle(), 3, State, &R, nullptr);
            Procs.CloseThemeData(Theme);
            return;
        }
    }
    UINT State = DFCS_BUTTONCHECK;
    if (Page->Checked()) State |= DFCS_CHECKED | (Page->Enabled() ? 0 : DFCS_INACTIVE);
    RECT R = Box;
    DrawFrameControl(C->Handle(), &R, DFC_BUTTON, State);
}

void TVazOfficePager::DrawTabBadge(TVazOfficePage* Page, const TRect& Tab) {
    TCanvas* C = Canvas();
    C->Font()->SetSize(8);
    const String& Badge = Page->Badge();
    const Integer W = C->TextWidth(Badge), E = std::max(0, W - 8);
    TPoint At;
    switch (FTabPosition) {
        case tpTop: At = {Tab.Right - 8, Tab.Top - 2}; break;
        case tpBottom: At = {Tab.Right - 8, Tab.Top + 2}; break;
        case tpLeft: At = {Tab.Left, Tab.Top - 2}; break;
        case tpRight: At = {Tab.Right - 14, Tab.Bottom - 16}; break;
    }
    Integer K = 2;
    {
        TGPGraphics G(C->Handle());
        G.SetSmoothingMode(4);
        TGPSolidBrush Brush(ColorToARGB(Page->BadgeColor()));
        if (E < 7) {
            G.FillEllipse(&Brush, At.X, At.Y, 14, 14);
        } else {
            K = (E / 2) / 2;
            G.FillEllipse(&Brush, At.X - E / 4, At.Y, 14, 14);
            G.FillRectangle(&Brush, REAL(At.X + 2), REAL(At.Y), REAL(E), 14.0f);
            G.FillEllipse(&Brush, At.X + 4 + K, At.Y, 14, 14);
        }
    }
    const Integer D = UTF8Length(Badge) > 2 ? 4 : 0;
    RECT R{At.X + D - W, At.Y, At.X + W + K + 12, At.Y + 14};
    C->Font()->SetColor(Page->BadgeTextColor());
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    DrawText(C->Handle(), Badge.c_str(), -1, &R, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

// ---------------------------------------------------------------------------------------------
// Content

namespace {

// Where an image or picture of size (W, H) goes in a tab's content rectangle C, and how C shrinks.
struct TPlacement {
    TTabPosition Position;
    bool Rotated, Fixed, Picture;
    TImagePosition ImagePos;
    TRect Tab, Content, Planned;  // Planned: the fixed-width tab's picture rectangle
    Integer StartMargin, RightMargin, CaptionHeight;

    TPoint Place(TRect& C, Integer W, Integer H) const {
        const Integer CX = Tab.Left + (Tab.Width() - W) / 2, CY = Tab.Top + (Tab.Height() - H) / 2;
        const bool Side = Position == tpLeft || Position == tpRight;
        TPoint P;
        if (!Side) {
            switch (ImagePos) {
                case ipLeft: P = {Fixed ? Planned.Left : C.Left + (Picture ? 2 : 0), CY}, C.Left += W + 2; break;
                case ipTop: P = {CX, C.Top + StartMargin}, C.Top += H; break;
                case ipRight: P = {Fixed ? Planned.Left : C.Right - W - RightMargin, CY}, C.Right = P.X - 2; break;
                case ipBottom: P = {CX, C.Bottom - H - StartMargin}, C.Bottom -= H; break;
            }
        } else if (Rotated && Position == tpLeft) {
            switch (ImagePos) {
                case ipLeft: P = {CX, Fixed ? Planned.Top : C.Bottom - H}, C.Bottom = P.Y - 2; break;
                case ipTop: P = {C.Left, CY}, C.Left += W; break;
                case ipRight: P = {CX, Fixed ? Planned.Top : C.Top + RightMargin}, C.Top = P.Y + 2; break;
                case ipBottom: P = {C.Right - W, CY}, C.Right -= W; break;
            }
        } else if (Rotated) {
            switch (ImagePos) {
                case ipLeft: P = {CX, Fixed ? Planned.Top : C.Top}, C.Top += H + 2; break;
                case ipTop: P = {C.Right - W, CY}, C.Right -= W; break;
                case ipRight: P = {CX, Fixed ? Planned.Top : C.Bottom - H - RightMargin}, C.Bottom = P.Y - 2; break;
                case ipBottom: P = {C.Left, CY}, C.Left += W; break;
            }
        } else if (Position == tpLeft) {
            switch (ImagePos) {
                case ipLeft: P = {Fixed ? Planned.Left : C.Left + (Picture ? 0 : 2), CY}, C.Left += W + 2; break;
                case ipTop: P = {CX, C.Top}, C.Top += H; break;
                case ipRight: P = {Fixed ? Planned.Left : C.Right - W - RightMargin, CY}, C.Right = P.X - 2; break;
                case ipBottom:
                    if (Picture) P = {CX, C.Bottom - H}, C.Bottom -= H;
                    else P = {CX, C.Bottom - H - (C.Height() - CaptionHeight - H) / 2}, C.Bottom -= H + 4;
                    break;
            }
        } else {
            switch (ImagePos) {
                case ipLeft: P = {Fixed ? Planned.Left : C.Left, CY}, C.Left += W + 2; break;
                case ipTop: P = {CX, C.Top}, C.Top += H; break;
                case ipRight: P = {Fixed && !Picture ? Planned.Left : C.Right - W, CY}, C.Right = P.X - 2; break;
                case ipBottom: P = {CX, C.Bottom - H}, C.Bottom -= H; break;
            }
        }
        return P;
    }
};

}  // namespace

void TVazOfficePager::DrawTabContent(Integer PageIndex, TRect R) {
    TVazOfficePage* Page = VazPages(PageIndex);
    TCanvas* Canvas = this->Canvas();
    const TRect Tab = R;
    const bool Active = PageIndex == FActivePageIndex;
    ScaleTabFont(Canvas->Font(), Page);
    Canvas->Font()->SetColor(Page->FTxtColor);
    const TAntiAlias AA = IsGlassActive() ? TAntiAlias::aaAntiAlias : FAntiAlias;
    const bool Rotated = FRotateTabLeftRight, Horizontal = HorizontalTabs();
    if (!IsDefaultTabShape()) {
        const Integer LR = GetLeftRampSize();
        if (Horizontal) R.Left += LR;
        else if (Rotated && FTabPosition == tpLeft) R.Bottom -= LR;
        else if (Rotated) R.Top += LR;
    }
    const bool FixedWidth = FTabSettings->Width() > 0;
    const bool Centred = FTabSettings->Alignment() == TAlignment::taCenter;
    TRect Planned = R, CloseR = R, Cap = R;
    if (FixedWidth) GetTabContentRects(PageIndex, CloseR, Planned, Cap);

    // The content rectangle, with room for the close button and the check box.
    const Integer BS = ScaledButtonSize(), LM = FTabSettings->LeftMargin();
    const bool CloseRules = FCloseOnTab && FButtonSettings->CloseButton() && Page->ShowClose();
    const bool CloseLeft = FCloseOnTabPosition == TCloseOnTabPos::cpLeft;
    TRect C = R;
    const auto AlongRoom = [&]() {
        if (!CloseRules) return 0;
        if (!FShowCloseOnNonSelectedTabs) return !Active ? (BS + 4) / 2 : CloseLeft && !Centred ? BS + 4 : 0;
        return CloseLeft && !Centred ? BS + 4 : 0;
    };
    if (Horizontal) {
        C.Left += LM + AlongRoom() + (Page->ShowCheckBox() ? 20 : 0);
    } else if (Rotated) {
        const Integer Room = AlongRoom();
        if (FTabPosition == tpLeft) C.Bottom -= LM + Room + (Page->ShowCheckBox() ? 25 : 0);
        else C.Top += LM + Room + (Page->ShowCheckBox() ? 20 : 0);
    } else {
        C.Left += LM + (FTabPosition == tpRight ? 3 : 0);
        if (CloseRules && (Active || FShowCloseOnNonSelectedTabs)) {
            if (CloseLeft && !Centred && (Active && !FShowCloseOnNonSelectedTabs)) C.Left += BS + (FTabPosition == tpRight ? 5 : 4);
            if (!CloseLeft && !(FixedWidth && Centred)) C.Right -= BS + 4;
        }
        if (Page->ShowCheckBox()) C.Left += 20;
    }

    const TPlacement Place{FTabPosition, Rotated, FixedWidth && Centred, false, FTabSettings->ImagePosition(),
                           R, C, Planned, FTabSettings->StartMargin(), FTabSettings->RightMargin(), Canvas->TextHeight("gh")};
    TGDIPPicture* Picture = TabPicture(Page);
    TSize PictureSize{};
    TPoint PictureAt;
    if (Picture->Empty() && (FImages || FDisabledImages) && Page->ImageIndex() >= 0) {
        TCustomImageList* List = nullptr;
        bool Enabled = Page->TabEnabled();
        if (Page->Enabled()) List = FImages;
        else if (FDisabledImages) List = FDisabledImages, Enabled = true;
        else List = FImages, Enabled = false;
        if (List) {
            TPoint At = Place.Place(C, List->Width(), List->Height());
            if (Horizontal && Place.ImagePos == ipRight && !Place.Fixed) {
                if (CloseRules && (Active || FShowCloseOnNonSelectedTabs) && !CloseLeft) At.X -= BS;
                if (Page->ShowCheckBox()) At.X -= 25;
            }
            if (IsGlassActive()) DrawTabImageGDIP(nullptr, Canvas, At, Enabled, Page->ImageIndex(), List);
            else List->Draw(Canvas, At.X, At.Y, Page->ImageIndex(), Enabled);
        }
    } else if (!Picture->Empty()) {
        if (Picture->Width() == 0) Picture->GetImageSizes();
        PictureSize = {Picture->Width(), Picture->Height()};
        TPlacement P = Place;
        P.Picture = true;
        PictureAt = P.Place(C, PictureSize.cx, PictureSize.cy);
    }

    // The caption.
    const String& Caption = Page->TabCaption();
    TRect T{};
    if (!Caption.empty()) {
        Canvas->Brush()->SetStyle(TBrushStyle::bsClear);
        const bool E = FixedWidth && !FTabSettings->WordWrap();
        const bool VerticalPicture = FTabSettings->ImagePosition() == ipTop || FTabSettings->ImagePosition() == ipBottom;
        const bool AlongRight = Rotated && FTabPosition == tpRight;
        if (Horizontal || (AlongRight && AA != TAntiAlias::aaNone && !FixedWidth)) {
            TRect X = C;
            Integer Align = 0;
            if (FixedWidth) {
                if (FTabSettings->Alignment() == TAlignment::taRightJustify) {
                    Align = 1;
                    const TVazTabShape S = FTabSettings->Shape();
                    if (S == TVazTabShape::tsRightRamp || S == TVazTabShape::tsLeftRightRamp) X.Right -= GetRightRampSize();
                } else if (Centred) {
                    Align = 2;
                }
            } else if (VerticalPicture) {
                Align = 2;
            } else {
                X.Right = C.Right + 10;
            }
            if (FCloseOnTab && FixedWidth && (Active || FShowCloseOnNonSelectedTabs) && Page->ShowClose() && !CloseLeft)
                X.Right -= BS + 4;
            const String Shown = TruncateTabText(Caption, X, false, FTabSettings->WordWrap(), PositionCode(FTabPosition), E,
                                                 nullptr, Canvas, nullptr);
            DrawTabText(Canvas, Align, X, T, FTabSettings->WordWrap(), E, PositionCode(FTabPosition), AA, true, Page->Enabled(),
                        Canvas->Font(), Shown, Shown);
        } else if (Rotated) {
            const bool Left = FTabPosition == tpLeft;
            TFont Turned;
            Turned.Assign(Canvas->Font());
            Turned.SetOrientation(Left ? -2700 : -900);
            const Integer H = Canvas->TextHeight("gh");
            const String Shown = TruncateTabText(Caption, C, false, false, PositionCode(FTabPosition), E, nullptr, Canvas, nullptr);
            const Integer Width = GetCanvasTextExtentW(Canvas, Shown).cx;
            TRect X = C;
            const bool FromPlan = FixedWidth && (FTabSettings->Alignment() == TAlignment::taRightJustify || Centred);
            if (FromPlan) X.Top = Cap.Top, X.Bottom = Cap.Bottom;
            const Integer Across = C.Left + (C.Width() - H) / 2;
            T = Rect(Across, C.Bottom, Across + H, C.Bottom + Width);
            Canvas->Font()->Assign(&Turned);
            Canvas->Brush()->SetStyle(TBrushStyle::bsClear);
            if (Left) Canvas->TextOut(Across, X.Bottom, Shown);
            else Canvas->TextOut(C.Right - (C.Width() - H) / 2, X.Top, Shown);
        } else {
            TRect X = C;
            Integer Align = 0;
            if (FixedWidth) {
                if (FTabSettings->Alignment() == TAlignment::taRightJustify) Align = 1, X.Right = C.Right - 3;
                else if (Centred) Align = 2;
            } else if (VerticalPicture) {
                Align = 2;
                if (FTabPosition == tpLeft) X.Left = C.Left - LM, X.Right = C.Right - 3;
            }
            DrawTabText(Canvas, Align, X, T, FTabSettings->WordWrap(), E, 0, AA, true, Page->Enabled(), Canvas->Font(),
                        Page->WideCaption(), Page->Caption());
        }
    }

    // The picture, placed by the caption where its position asks for it; centred with no caption.
    if (!Picture->Empty()) {
        const Integer PW = PictureSize.cx, PH = PictureSize.cy;
        if (Caption.empty()) {
            PictureAt = {R.Left + (R.Width() - PW) / 2, R.Top + (R.Height() - PH) / 2};
        } else {
            const TImagePosition IP = FTabSettings->ImagePosition();
            if (Horizontal) {
                if (IP == ipTop) PictureAt.Y = Max4(T.Top - PH - 2);
                if (IP == ipBottom) PictureAt.Y = std::min(T.Bottom + 2, C.Bottom);
            } else if (Rotated && FTabPosition == tpLeft) {
                if (IP == ipTop) PictureAt.X = Max4(T.Left - PW - 2);
                if (IP == ipBottom) PictureAt.X = Max4(T.Right + 2);
            } else if (Rotated) {
                if (IP == ipTop) PictureAt.X = Max4(T.Right + 2);
                if (IP == ipBottom) PictureAt.X = Max4(T.Left - PW - 2);
            } else {
                if (IP == ipTop) PictureAt.Y = Max4(T.Top - PH - 2);
                if (IP == ipRight) PictureAt.X = T.Right + 4;
                if (IP == ipBottom) PictureAt.Y = Max4(T.Bottom + 2);
            }
        }
        if (IsGlassActive()) DrawGraphicGDIP(nullptr, Canvas, PictureAt, true, Picture);
        else Canvas->Draw(PictureAt.X, PictureAt.Y, Picture);
    }

    // The button cluster keeps its background where a tab runs under it.
    if (ClusterHasButtons()) {
        const TRect B = GetButtonsRect();
        const TRect Overlap = Rect(std::max(Tab.Left, B.Left), std::max(Tab.Top, B.Top), std::min(Tab.Right, B.Right),
                                   std::min(Tab.Bottom, B.Bottom));
        if (Overlap.Width() > 0 && Overlap.Height() > 0) {
            Canvas->SetCopyMode(cmSrcCopy);
            Canvas->CopyRect(Rect(Overlap.Left, Tab.Top, Overlap.Right, Overlap.Bottom), FButtonsBkg->Canvas(),
                             Rect(0, 0, Overlap.Width(), Overlap.Bottom - Tab.Top));
        }
    }
    if (!Active && ActiveNeighbourSide(PageIndex) != 0) DrawTab(FActivePageIndex);
}
