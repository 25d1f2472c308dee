// The ribbon pager's mouse: hot and pressed tabs, clicks, the caption, tab hints and hit tests.
#include "ribbon/RibbonPager.h"

#include <algorithm>

#include "toolbarlook/VazToolBarDraw.h"

namespace {

bool Holds(const TRect& R, Integer X, Integer Y) { return X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom; }

TRect Lengthened(TRect R, Integer By) {
    R.Bottom += By;
    return R;
}

bool OnShownControl(std::initializer_list<TControl*> Controls, Integer X, Integer Y) {
    return std::any_of(Controls.begin(), Controls.end(),
                       [&](TControl* C) { return C && C->Visible() && Holds(C->BoundsRect(), X, Y); });
}

}  // namespace

// A fade of the tab's glow; the timer runs only outside the flat looks and with a glow interval.
void TVazToolBarPager::StartTabFade(TVazPage* Page, Integer Inc, TGlowState State) {
    if (!FItones && GlowSpeed > 0) {
        if (!Page->FTimer) {
            Page->FTimer = new TTimer(Page);
            Page->FTimer->OnTimer = [Page](TObject* Sender) { Page->GlowTimerTick(Sender); };
        }
        Page->FTimer->SetInterval(Cardinal(GlowSpeed));
        Page->FTimer->SetEnabled(true);
    }
    Page->FTimeInc = Inc;
    Page->FGlowState = State;
}

void TVazToolBarPager::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomRibbonPager::MouseDown(Button, Shift, X, Y);
    FCaptionClickXY = {-1, -1};
    FDownPageIndex = -1;
    Integer Group = TabGroupAtPos(X, Y);
    if (Button == TMouseButton::mbRight && FCaption->Visible()) {
        const bool OnCaption = GetScenicRibbonFlag()
                                   ? Holds(Lengthened(GetCaptionRect(), FTabSettings->Height()), X, Y) && Group < 0 && TabAtPos(X, Y) < 0
                                   : Holds(GetCaptionRect(), X, Y);
        if (OnCaption) {
            ShowSystemMenu(X, Y);
            return;
        }
    }
    // A disabled caption button lets its presses through: they must not drag the caption.
    if (OnShownControl({FCaptionCloseBtn, FCaptionMinBtn, FCaptionMaxBtn}, X, Y)) return;
    TRect Caption = GetCaptionRect();
    if (IsGlassActive(true) && Group < 0) {
        Caption = Lengthened(Caption, FTabSettings->Height());
        Group = TabAtPos(X, Y);
    }
    if (FCaption->Visible() && Holds(Caption, X, Y) && FCanMove && Group < 0 && ParentForm()) {
        StartCaptionDrag(X, Y);
        return;
    }
    FChangeActiveTab = false;
    if (FTabShortCutHintShowing) HideTabShortCutHints(true);
    if (!Holds(GetTabsArea(), X, Y)) return;
    const Integer Tab = TabAtPos(X, Y);
    if (Tab < 0) {
        if (Button == TMouseButton::mbLeft) PressScroller(X, Y);
        return;
    }
    if (OnTabClick) OnTabClick(this, Tab);
    TVazPage* Page = FVazPages[Tab];
    if (Tab != FActivePageIndex && Page->TabEnabled()) {
        ChangeActivePage(Tab);
        FChangeActiveTab = true;
        if (!Designing()) StartTabFade(Page, 20, TGlowState::gsPush);
        Invalidate();
        FClickCount = -1;
        DoTabChanged();
    } else {
        FDownPageIndex = Tab;
        InvalidateTab(-1);
    }
    if (!FExpanded) {
        if (!IsFloatingRibbonShowing()) ShowFloatingRibbon();
        else if (FClickCount < 2) HideFloatingRibbon();
    }
    HideAppMenus();
}

// A press on the caption moves the form, unless the form fills the work area; a maximised form
// in a flat look (or without glass) is restored once the mouse moves.
void TVazToolBarPager::StartCaptionDrag(Integer X, Integer Y) {
    TCustomForm* Form = ParentForm();
    const TPoint P = ClientToScreen(TPoint{X, Y});
    RECT Work{};
    MONITORINFO Info{};
    Info.cbSize = sizeof(Info);
    if (GetMonitorInfo(MonitorFromPoint(P, MONITOR_DEFAULTTONEAREST), &Info)) Work = Info.rcWork;
    else SystemParametersInfo(SPI_GETWORKAREA, 0, &Work, 0);
    const bool Maximized = Form->WindowState() == TWindowState::wsMaximized;
    if (!Maximized || Form->Width() < Work.Right - Work.Left - 10) {
        ReleaseCapture();
        SendMessage(Form->Handle(), WM_SYSCOMMAND, 0xF011, 0);
    }
    if (Maximized && (FOffice2013 || !GetGlassFlag())) FCaptionClickXY = {X, Y};
}

void TVazToolBarPager::ShowSystemMenu(Integer X, Integer Y) {
    TCustomForm* Form = GetParentForm(this);
    if (!Form || !Form->HandleAllocated()) return;
    const TPoint P = ClientToScreen(TPoint{X, Y});
    const UINT Command = TrackPopupMenu(GetSystemMenu(Form->Handle(), FALSE), TPM_RETURNCMD | TPM_RIGHTBUTTON, P.X, P.Y,
                                        0, Form->Handle(), nullptr);
    if (Command) SendMessage(Form->Handle(), WM_SYSCOMMAND, Command, 0);
}

void TVazToolBarPager::PressScroller(Integer X, Integer Y) {
    if (IsOnScrollerLeft(X, Y)) FScrollerDownLeftBtn = true;
    else if (IsOnScrollerRight(X, Y)) FScrollerDownRightBtn = true;
    else return;
    InvalidateScroller();
}

void TVazToolBarPager::InvalidateScroller() {
    if (!HandleAllocated()) return;
    const TRect R = GetScrollerRect();
    InvalidateRect(Handle(), &R, FALSE);
}

void TVazToolBarPager::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    TCustomRibbonPager::MouseMove(Shift, X, Y);
    if (Designing()) return;
    if (FHotPageIndex >= VazPageCount()) FHotPageIndex = -1;
    if (Holds(GetTabsArea(), X, Y)) {
        const Integer Tab = TabAtPos(X, Y);
        if (Tab >= 0 && Tab != FHotPageIndex) {
            ReleasePressedTab();
            FadeOutHotTab();
            if (FVazPages[Tab]->TabEnabled()) {
                FHotPageIndex = FOldHotPageIndex = Tab;
                StartTabFade(FVazPages[Tab], 20, TGlowState::gsHover);
                InvalidateTab(-1);
            }
            if (FHintPageIndex != Tab) {
                FHintPageIndex = Tab;
                Application->CancelHint();
            }
        } else if (Tab < 0 && FHotPageIndex >= 0) {
            ReleasePressedTab();
            FadeOutHotTab();
        }
        if (Tab < 0) {
            FHintPageIndex = -1;
            Application->CancelHint();
        }
        const bool Left = IsOnScrollerLeft(X, Y), Right = IsOnScrollerRight(X, Y);
        if (Left != FScrollerHoverLeftBtn || Right != FScrollerHoverRightBtn) {
            FScrollerHoverLeftBtn = Left;
            FScrollerHoverRightBtn = Right;
            InvalidateScroller();
        }
    }
    if (Shift.Contains(TShiftStateItem::ssLeft) && FCaptionClickXY.X >= 0 &&
        (std::abs(X - FCaptionClickXY.X) > 2 || std::abs(Y - FCaptionClickXY.Y) >= 3))
        RestoreByDrag(Shift, X, Y);
}

// Dragging the caption of a maximised form restores it under the cursor and goes on moving it.
void TVazToolBarPager::RestoreByDrag(TShiftState Shift, Integer X, Integer Y) {
    TCustomForm* Form = ParentForm();
    FCaptionClickXY = {-1, -1};
    if (!Form) return;
    const TPoint P = ClientToScreen(TPoint{X, Y});
    Form->SetWindowState(TWindowState::wsNormal);
    if (FGroupStyle == TGroupStyle::gsClassic && GetGlassFlag()) return;
    Form->SetTop(P.Y - 10);
    Form->SetLeft(P.X - Width() / 2);
    MouseDown(TMouseButton::mbLeft, Shift, Width() / 2, 10);
}

void TVazToolBarPager::ReleasePressedTab() {
    if (FDownPageIndex < 0) return;
    FDownPageIndex = -1;
    InvalidateTab(-1);
}

void TVazToolBarPager::FadeOutHotTab() {
    if (FHotPageIndex < 0) return;
    StartTabFade(FVazPages[FHotPageIndex], -20, TGlowState::gsHover);
    FHotPageIndex = -1;
    InvalidateTab(-1);
}

void TVazToolBarPager::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomRibbonPager::MouseUp(Button, Shift, X, Y);
    ReleasePressedTab();
    if (Holds(GetTabsArea(), X, Y)) {
        if (FScrollerDownLeftBtn || FScrollerDownRightBtn) {
            const bool Back = FScrollerDownLeftBtn && IsOnScrollerLeft(X, Y), Forth = FScrollerDownRightBtn && IsOnScrollerRight(X, Y);
            FScrollerDownLeftBtn = FScrollerDownRightBtn = false;
            InvalidateScroller();
            if (Back || Forth) ScrollTabs(Back ? -1 : 1);
        }
        if (const Integer Tab = TabAtPos(X, Y); Tab >= 0) ReleaseOnTab(Tab);
    } else if (const Integer Group = TabGroupAtPos(X, Y); Group >= 0) {
        ClickTabGroup(Group);
    }
    if (FClickCount > 1 && FHidePagesOnDblClick) {
        if (FExpanded) Collaps();
        else Expand();
        FDblClickTimer->SetEnabled(false);
        FClickCount = 0;
    }
}

void TVazToolBarPager::ReleaseOnTab(Integer Tab) {
    TVazPage* Page = FVazPages[Tab];
    if (!Designing() && Tab != FActivePageIndex && !FExpanded && Page->TabEnabled()) {
        if (OnTabClick) OnTabClick(this, Tab);
        if (Tab != FActivePageIndex) ChangeActivePage(Tab);
        else FDownPageIndex = Tab;
        if (!IsFloatingRibbonShowing()) ShowFloatingRibbon();
    }
    if (Tab == FActivePageIndex && !FChangeActiveTab) {
        ++FClickCount;
        FDblClickTimer->SetEnabled(false);
        FDblClickTimer->SetEnabled(true);
    }
}

void TVazToolBarPager::ClickTabGroup(Integer Group) {
    TTabGroupItem* Item = FTabGroups->Items(Group);
    for (Integer I = std::max(Item->TabIndexStart(), 0); I <= Item->TabIndexEnd() && I < VazPageCount(); ++I) {
        if (!FVazPages[I]->Enabled() || !FVazPages[I]->TabVisible()) continue;
        if (I != FActivePageIndex) SetActivePageIndex(I);
        break;
    }
    if (OnTabGroupClick) OnTabGroupClick(this, Group);
}

void TVazToolBarPager::MouseLeave() {
    if (FScrollerHoverLeftBtn || FScrollerHoverRightBtn) {
        FScrollerHoverLeftBtn = FScrollerHoverRightBtn = false;
        InvalidateScroller();
    }
    FHintPageIndex = -1;
    if (Designing()) return;
    TCustomRibbonPager::MouseLeave();
    POINT P;
    GetCursorPos(&P);
    const TPoint At = ScreenToClient(TPoint{P.X, P.Y});
    if (Holds(Lengthened(GetTabsRect(), -4), At.X, At.Y)) return;
    if (FHotPageIndex >= VazPageCount()) FHotPageIndex = -1;
    if (FHotPageIndex >= 0 && FHotPageIndex == FActivePageIndex) {
        FHotPageIndex = -1;
        Invalidate();
    } else {
        FadeOutHotTab();
    }
}

// ---------------------------------------------------------------------------------------------
// The glass caption layer: its coordinates are offset into the pager's.

void TVazToolBarPager::CaptionLayerMouseDown(TObject*, TMouseButton Button, TShiftState, Integer X, Integer Y) {
    if (!FIsAeroVista || !FCaptionLayer || Designing()) return;
    X += FCaptionLayer->Left();
    Y += FCaptionLayer->Top();
    if (Button == TMouseButton::mbRight && FCaption->Visible() && Holds(GetCaptionRect(), X, Y) && TabGroupAtPos(X, Y) < 0) {
        ShowSystemMenu(X, Y);
        return;
    }
    TCustomForm* Form = GetParentForm(FCaptionLayer);
    if (FCaption->Visible() && Holds(GetCaptionRect(), X, Y) && FCanMove && TabGroupAtPos(X, Y) < 0 && Form) {
        ReleaseCapture();
        SendMessage(Form->Handle(), WM_SYSCOMMAND, 0xF011, 0);
    }
}

void TVazToolBarPager::CaptionLayerMouseUp(TObject*, TMouseButton, TShiftState, Integer X, Integer Y) {
    if (!FIsAeroVista || !FCaptionLayer || Designing()) return;
    if (const Integer Group = TabGroupAtPos(X + FCaptionLayer->Left(), Y + FCaptionLayer->Top()); Group >= 0) ClickTabGroup(Group);
}

void TVazToolBarPager::CaptionLayerDblClick(TObject*, Integer X, Integer Y) {
    if (!FIsAeroVista || !FCaptionLayer || Designing()) return;
    X += FCaptionLayer->Left();
    Y += FCaptionLayer->Top();
    if (const Integer Tab = TabAtPos(X, Y); Tab >= 0 && OnTabDblClick) OnTabDblClick(this, Tab);
    TCustomForm* Form = ParentForm();
    if (!Form || !FCaptionButtons.Contains(TCaptionButton::cbMaximize) || !Holds(GetCaptionRect(), X, Y)) return;
    if (Form->WindowState() != TWindowState::wsNormal) {
        SendMessage(Form->Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
    } else if (Form->BorderIcons().Contains(TBorderIcon::biMaximize)) {
        FCaptionClickXY = {-1, -1};
        SendMessage(Form->Handle(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    }
    UpdateCaptionButtons(true);
}

// ---------------------------------------------------------------------------------------------
// Hints and hit tests

// A tab's hint is its TabHint, else its caption when the tab cuts it short.
void TVazToolBarPager::CMHintShow(TMessage& Message) {
    TCustomRibbonPager::Dispatch(Message);
    auto* Info = reinterpret_cast<THintInfo*>(Message.LParam);
    if (!FShowTabHint) {
        Info->HintStr.clear();
        return;
    }
    TVazPage* Page = GetVazPages(FHintPageIndex);
    if (!Page) return;
    if (!Page->TabHint().empty()) {
        Info->HintStr = Page->TabHint();
        return;
    }
    TFont Font;
    PrepareTabFont(FHintPageIndex, &Font);
    const TRect Tab = GetTabRect(FHintPageIndex);
    TBitmap Scratch(std::max(Tab.Width(), 1), std::max(Tab.Height(), 1));
    Scratch.Canvas()->Font()->Assign(&Font);
    TRect Measured{};
    DrawGDIPText(Scratch.Canvas(), TAlignment::taLeftJustify, DT_SINGLELINE, {0, 0, 1000, 100}, Page->Caption(),
                 Page->WideCaption(), &Font, Page->Enabled(), false, FAntiAlias, false, false, Measured);
    if (Measured.Width() > Tab.Width() - FCurrentTabLeftMargin - FCurrentTabRightMargin) Info->HintStr = Page->Caption();
}

bool TVazToolBarPager::HandleMessage(TMessage& Message) {
    switch (Message.Msg) {
        case CM_HINTSHOW:
            CMHintShow(Message);
            return true;
        case CM_DESIGNHITTEST: {
            const TPoint P{GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)};
            if (!Designing() || !Holds(GetTabsRect(), P.X, P.Y) || GetKeyState(VK_LBUTTON) >= 0 || TabAtPos(P.X, P.Y) < 0)
                return false;
            Message.Result = 1;
            return true;
        }
        case WM_NCHITTEST: {
            TCustomRibbonPager::Dispatch(Message);
            if (Designing()) return true;
            const TPoint P = ScreenToClient(TPoint{GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)});
            if (P.Y < 3 || P.X < 3 || P.X > Width() - 6) Message.Result = HTTRANSPARENT;
            return true;
        }
        case WM_LBUTTONDBLCLK:
            WMLButtonDblClk(Message);
            return true;
        default:
            return false;
    }
}
