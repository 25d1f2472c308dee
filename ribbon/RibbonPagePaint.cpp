// The ribbon page's background and its tab's glow.
#include "ribbon/RibbonPager.h"

#include "toolbarlook/VazToolBarDraw.h"
#include "toolbarlook/VazToolBarEnvironment.h"

// ---------------------------------------------------------------------------------------------
// Tab glow: the pager starts the timer; a finished fade only disables it, for a tick may not free
// its own timer. Each step repaints the tab's own place in the row.

void TVazPage::FreeGlowTimer() {
    if (FTimer) FTimer->SetEnabled(false);
    FGlowState = TGlowState::gsNone;
}

void TVazPage::GlowTimerTick(TObject*) {
    TVazToolBarPager* Pager = VazToolBarPager();
    switch (FGlowState) {
        case TGlowState::gsNone:
            return;
        case TGlowState::gsPush:
            FStepPush += FTimeInc;
            if ((FTimeInc > 0 && FStepPush > 100) || (FTimeInc < 0 && FStepPush < 0)) {
                FreeGlowTimer();
                FStepPush = 0;
            } else if (Pager) {
                Pager->InvalidateTab(PageIndex());
            }
            return;
        case TGlowState::gsHover:
            FStepHover += FTimeInc;
            if (FTimeInc > 0 && FStepHover > 100) {
                if (Pager) {
                    FStepHover = 120;
                    POINT P;
                    GetCursorPos(&P);
                    const TPoint At = Pager->ScreenToClient(TPoint{P.X, P.Y});
                    const TRect Tab = Pager->GetTabRect(this);
                    if (!(At.X >= Tab.Left && At.X < Tab.Right && At.Y >= Tab.Top && At.Y < Tab.Bottom)) {
                        FTimeInc = -20;
                        Pager->FHotPageIndex = -1;
                        return;
                    }
                }
            } else if (FTimeInc < 0 && FStepHover < 0) {
                FreeGlowTimer();
                if (Pager) Pager->InvalidateTab(PageIndex());
            } else {
                if (Pager) Pager->InvalidateTab(PageIndex());
                return;
            }
            FStepPush = 0;
            FStepHover = std::clamp(FStepHover, -20, 120);
            return;
    }
}

// ---------------------------------------------------------------------------------------------
// Background

namespace {

// The colours a page's background is made of.
struct TPageLook {
    TColor Color, ColorTo, Mirror, MirrorTo, Border, Shadow, HighLight;
    TGDIPGradient Gradient, GradientMirror;
};

TPageLook LookOf(const TVistaBackground* A) {
    return {A->Color(),       A->ColorTo(),     A->ColorMirror(), A->ColorMirrorTo(), A->BorderColor(),
            A->ShadowColor(), A->HighLightColor(), A->Gradient(), A->GradientMirror()};
}

}  // namespace

void TVazPage::Paint() {
    TVazToolBarPager* Pager = VazToolBarPager();
    if (!Pager || !Pager->CurrentToolBarStyler() || FUpdateCount >= 1) return;
    TCustomVazToolBarStyler* Styler = Pager->CurrentToolBarStyler();
    const bool Tones = Pager->FItones && Pager->FPageAppearance && Pager->FTabAppearance;
    TPageLook Look = LookOf(Tones ? Pager->FPageAppearance.get() : Styler->PageAppearance());
    const bool Active = Pager->ActivePage() == this;
    const Integer Group = Pager->GetTabGroupIndexOfTab(PageIndex());
    TGroupAppearance* GroupLook = Group >= 0 ? Pager->GroupAppearanceOf(Pager->TabGroups()->Items(Group)) : nullptr;
    const bool Scenic = GetScenicRibbonFlag();
    const TRect R = ClientRect();
    // The page paints double-buffered already: the background goes straight onto its canvas.
    TCanvas* C = Canvas();
    if (Active && GroupLook && Pager->GroupStyle() == TGroupStyle::gsClassic) {
        Look = LookOf(GroupLook->PageAppearance());
        DrawVistaGradient(C, R, Look.Color, Look.ColorTo, Look.Mirror, Look.MirrorTo, Look.Border, Look.Gradient,
                          Look.GradientMirror, !Scenic && Styler->RoundEdges());
        if (Scenic) {
            C->Pen()->SetColor(GroupLook->BorderColor());
            C->MoveTo(R.Left, R.Top);
            C->LineTo(R.Right, R.Top);
        }
    } else if (Tones) {
        DrawMirrorBackground(C, R, 22, Look.Color, Look.ColorTo, Look.Mirror, Look.MirrorTo, clNone, 0);
        DrawLineGDIP(C->Handle(), Look.Border, 0, Single(R.Bottom - 1), Single(R.Width()), 0);
        DrawLineGDIP(C->Handle(), Look.Border, 0, 0, Single(R.Width()), 0);
    } else {
        DrawMirrorBackground(C, R, 22, Look.Color, Look.ColorTo, Look.Mirror, Look.MirrorTo, Look.Border, GetCornerRadius());
    }
    if (Active && GroupLook && Pager->GroupStyle() == TGroupStyle::gsWindows8) {
        C->Pen()->SetColor(GroupLook->BorderColor());
        C->MoveTo(R.Left, R.Top);
        C->LineTo(R.Right, R.Top);
    }
    SetColor(Look.Color);
    if (!Tones) PaintEdges(Look.Shadow, Look.HighLight, Pager->FIsAeroVista && Pager->IsGlassActive(true));
    if (Active) PaintJoint(Look.Color, Tones);
    if (Scenic && Pager->IsGlassActive(false) && Pager->FIsAeroVista) {
        const TColor Rows[] = {Look.Border, BlendColors(Look.Shadow, Look.Color, 70), BlendColors(Look.Shadow, Look.Color, 50)};
        for (Integer I = 0; I < 3; ++I) {
            Canvas()->Pen()->SetColor(Rows[I]);
            Canvas()->MoveTo(R.Left, R.Bottom - 3 + I);
            Canvas()->LineTo(R.Right, R.Bottom - 3 + I);
        }
    }
    PaintBranding();
}

// The shadow above the bottom edge and, outside the scenic look, the highlight inside the border.
void TVazPage::PaintEdges(TColor Shadow, TColor HighLight, bool OnGlass) {
    TCanvas* C = Canvas();
    const TRect R = ClientRect();
    if (Shadow != clNone && !OnGlass) {
        C->Pen()->SetColor(Shadow);
        C->MoveTo(R.Left + 2, R.Bottom - 1);
        C->LineTo(R.Right - 2, R.Bottom - 1);
    }
    if (GetScenicRibbonFlag() || HighLight == clNone) return;
    C->Pen()->SetColor(HighLight);
    C->MoveTo(R.Left + 1, R.Top + 10);
    C->LineTo(R.Left + 1, R.Bottom - 2);
    C->MoveTo(R.Right - 2, R.Top + 10);
    C->LineTo(R.Right - 2, R.Bottom - 2);
    C->MoveTo(R.Left + 3, R.Bottom - 2);
    C->LineTo(R.Right - 2, R.Bottom - 2);
}

// The active tab runs into the page: the page's top row under the tab takes the page's colour,
// and rounded corners show the pager behind them.
void TVazPage::PaintJoint(TColor PageColor, bool Tones) {
    TVazToolBarPager* Pager = VazToolBarPager();
    if (!Pager->Horizontal()) return;
    const TRect Tab = Pager->GetClippedTabRect(this);
    if (Tab.Left <= 0 || Tab.Right <= 0) return;
    TCanvas* C = Canvas();
    if (Pager->TabSettings()->Height() > 0 && !Pager->FMenuFrameShown) {
        const Integer Shift = GetBorderIndent() + Pager->PageLeftMargin();
        C->Pen()->SetColor(PageColor);
        C->MoveTo(Tab.Left - Shift, 0);
        C->LineTo(Tab.Right - Shift, 0);
    }
    if (!Pager->CurrentToolBarStyler()->RoundEdges() || Tones || GetScenicRibbonFlag() || !Pager->HandleAllocated()) return;
    HDC PagerDC = GetDC(Pager->Handle());
    const Integer W = Width(), H = Height();
    const struct {
        TPoint Corner, StepX, StepY, Outside;
    } Corners[] = {{{0, 0}, {1, 0}, {0, 1}, {-1, -1}},
                   {{W - 1, 0}, {-1, 0}, {0, 1}, {W, -1}},
                   {{0, H - 1}, {1, 0}, {0, -1}, {-1, H}},
                   {{W - 1, H - 1}, {-1, 0}, {0, -1}, {W, H}}};
    for (const auto& K : Corners) {
        const TColor Behind = TColor(GetPixel(PagerDC, Left() + K.Outside.X, Top() + K.Outside.Y));
        for (const TPoint P : {K.Corner, TPoint{K.Corner.X + K.StepX.X, K.Corner.Y + K.StepX.Y},
                               TPoint{K.Corner.X + K.StepY.X, K.Corner.Y + K.StepY.Y}})
            C->SetPixels(P.X, P.Y, Behind);
    }
    ReleaseDC(Pager->Handle(), PagerDC);
}

void TVazPage::PaintBranding() {
    TGDIPPicture* Picture = VazToolBarPager()->BrandingPicture();
    if (Picture->Empty()) return;
    const TRect R = ClientRect();
    const Integer Y = (R.Bottom - Picture->Height()) / 2, X = R.Right - Picture->Width() - Y;
    const TVazCustomToolBar* Last = FVazToolBars.empty() ? nullptr : FVazToolBars.back();
    if (!Last || Last->Left() + Last->Width() < X) Canvas()->Draw(X, Y, Picture);
}
