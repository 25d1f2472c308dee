// The mouse over the pager: hot tabs with their fading glow, clicks, the check box and insert
// button, editing a caption in place, reordering tabs and dragging them out into windows.
#include "pages/VazOfficePagerPrivate.h"

#include "platform/rtl/SysUtils.h"

using namespace VazOfficePagerPrivate;
using enum TTabPosition;

// ---------------------------------------------------------------------------------------------
// Glow

void TVazOfficePager::StartGlow(Integer PageIndex, Integer Inc, TGlowState State) {
    if (PageIndex < 0 || PageIndex >= VazPageCount()) return;
    TVazOfficePage* Page = VazPages(PageIndex);
    if (!Page->FTimer && IsGlowEnabled()) {
        Page->FTimer = new TTimer(Page);
        Page->FTimer->SetInterval(20);
        Page->FTimer->SetOnTimer([Page](TObject* Sender) { Page->HoverGlowTick(Sender); });
        Page->FTimer->SetEnabled(true);
    }
    Page->FTimeInc = Inc;
    Page->FGlowState = State;
}

void TVazOfficePage::FreeGlowTimer() { delete std::exchange(FTimer, nullptr); }

void TVazOfficePage::HoverGlowTick(TObject*) {
    TVazOfficePager* Pager = FVazOfficePager;
    const auto Repaint = [this, Pager] {
        if (Pager) Pager->InvalidateGlowingTab(this);
    };
    switch (FGlowState) {
        case TGlowState::gsHover:
            FStepHover += FTimeInc;
            if (FStepHover > 100 && FTimeInc > 0 && Pager) {
                FStepHover = 120;
                POINT Cursor;
                GetCursorPos(&Cursor);
                const RECT Tab = Pager->GetTabRect(this);
                if (!PtInRect(&Tab, Pager->ScreenToClient(Cursor))) {
                    FTimeInc = -20;
                    Pager->FHotPageIndex = -1;
                } else {
                    FStepPush = 0;
                }
            } else if (FStepHover < 0 && FTimeInc < 0) {
                FreeGlowTimer();
                FGlowState = TGlowState::gsNone;
                FStepPush = 0;
                FStepHover = -20;
                Repaint();
            } else {
                Repaint();
            }
            break;
        case TGlowState::gsPush:
            FStepPush += FTimeInc;
            if ((FStepPush > 100 && FTimeInc > 0) || (FStepPush < 0 && FTimeInc < 0)) {
                FreeGlowTimer();
                FGlowState = TGlowState::gsNone;
                FStepPush = 0;
            }
            Repaint();
            break;
        case TGlowState::gsNone: break;
    }
}

// A fading tab repaints alone, with the two pixels of shadow its default look draws beside it.
void TVazOfficePager::InvalidateGlowingTab(TVazOfficePage* Page) {
    if (!HandleAllocated()) return;
    const TRect T = GetTabRect(Page);
    if (T.Right < 0) return;
    const RECT R{T.Left - 2, T.Top - 2, T.Right + 2, T.Bottom + 2};
    InvalidateRect(Handle(), &R, TRUE);
}

void TVazOfficePager::DoTabMouseEnter(Integer PageIndex) {
    if (OnTabMouseEnter && !Designing(this)) OnTabMouseEnter(this, PageIndex);
}

void TVazOfficePager::DoTabMouseLeave(Integer PageIndex) {
    if (OnTabMouseLeave && !Designing(this)) OnTabMouseLeave(this, PageIndex);
}

void TVazOfficePager::ReleasePressedTab() {
    if (FDownPageIndex < 0) return;
    FDownPageIndex = -1;
    InvalidateTab(-1);
}

// The hot tab is left: it fades out.
void TVazOfficePager::LeaveHotTab() {
    DoTabMouseLeave(FHotPageIndex);
    if (FHotPageIndex < VazPageCount()) StartGlow(FHotPageIndex, -20, TGlowState::gsHover);
    FHotPageIndex = -1;
    InvalidateTab(-1);
}

// ---------------------------------------------------------------------------------------------
// Moves, presses and releases

void TVazOfficePager::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    if (Designing(this)) return;
    const bool OnInsert = PtInInsertButton(X, Y);
    const RECT Band = GetTabsAreaRect();
    if (!PtInRect(&Band, POINT{X, Y})) return;
    const Integer I = GetTabAt(X, Y);
    if (I >= 0 && I != FHintPageIndex && !OnInsert) {
        FHintPageIndex = I;
        Application->CancelHint();
    }
    if (I >= 0 && I != FHotPageIndex) {
        ReleasePressedTab();
        if (FHotPageIndex >= 0) LeaveHotTab();
        DoTabMouseEnter(I);
        if (VazPages(I)->TabEnabled()) {
            FHotPageIndex = I;
            StartGlow(I, 20, TGlowState::gsHover);
            Invalidate();
        }
    }
    if (I < 0 && FHotPageIndex >= 0) {
        ReleasePressedTab();
        LeaveHotTab();
    }
    if (I < 0 && !OnInsert) {
        FHintPageIndex = -1;
        Application->CancelHint();
    }
    const bool InsertHot = I < 0 && OnInsert;
    if (InsertHot != FInsertButtonHot) {
        FInsertButtonHot = InsertHot;
        InvalidateInsertButton();
    }
    if (FReorderStart && FTabReorder && (std::abs(X - FReorderPt.X) > 3 || std::abs(Y - FReorderPt.Y) > 3)) {
        FEditStart = FReorderStart = false;
        BeginDrag(true, -1);
        CreateReorderIndicator();
    }
    if (FUndockStart && FAllowTabUndock && I >= 0 && (std::abs(X - FUndockPt.X) > 3 || std::abs(Y - FUndockPt.Y) > 3)) {
        TVazOfficePage* Page = VazPages(I);
        bool Allow = true;
        if (OnTabUnDocking) OnTabUnDocking(this, Page, Allow);
        FUndockStart = false;
        if (!Allow) return;
        const TPoint P = ClientToScreen({X, Y});
        if (FClonedOfPager) {
            Page->FFloating = true;
            if (auto* Window = dynamic_cast<TFloatingPagerWindow*>(Parent())) FClonedOfPager->FFloatingWindow = Window;
            FClonedOfPager->DragOutTab(Shift, P.X, P.Y, Page);
        } else {
            DragOutTab(Shift, P.X, P.Y, Page);
        }
    }
}

void TVazOfficePager::CMMouseLeave(TMessage& Message) {
    TCustomControl::Dispatch(Message);
    FHintPageIndex = -1;
    if (Designing(this)) return;
    // Into a child such as a close button: the tab stays hot.
    TRect Strip = GetTabStripRect();
    switch (FTabPosition) {
        case tpTop: Strip.Bottom -= 4; break;
        case tpBottom: Strip.Top += 4; break;
        case tpLeft: Strip.Right -= 4; break;
        case tpRight: Strip.Left += 4; break;
    }
    POINT Cursor;
    GetCursorPos(&Cursor);
    const RECT R = Strip;
    if (PtInRect(&R, ScreenToClient(Cursor))) return;
    if (FHotPageIndex >= 0 && FHotPageIndex == FActivePageIndex) {
        FHotPageIndex = -1;
        Invalidate();
    } else if (FHotPageIndex >= 0) {
        if (FHotPageIndex < VazPageCount()) StartGlow(FHotPageIndex, -20, TGlowState::gsHover);
        FHotPageIndex = -1;
        InvalidateTab(-1);
    }
}

void TVazOfficePager::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    FReorderStart = FEditStart = FUndockStart = false;
    if (FPagerEdit->Visible() && FPagerEdit->Focused()) TabEditExit(FPagerEdit);
    if (TabStop() && CanFocus()) SetFocus();
    FDownPageIndex = -1;
    const RECT Band = GetTabsAreaRect();
    if (!PtInRect(&Band, POINT{X, Y})) return;
    const Integer I = GetTabAt(X, Y);
    if (I < 0) {
        const bool Down = PtInInsertButton(X, Y);
        if (Down != FInsertButtonDown) {
            FInsertButtonDown = Down;
            InvalidateInsertButton();
        }
        return;
    }
    if (Button == TMouseButton::mbLeft && OnTabClick) OnTabClick(this, I);
    if (Button == TMouseButton::mbRight && OnTabRightClick) OnTabRightClick(this, I);
    if (I >= VazPageCount()) return;
    TVazOfficePage* Page = VazPages(I);
    const bool WasActive = I == FActivePageIndex;
    if (Button != TMouseButton::mbMiddle && !WasActive && Page->TabEnabled()) {
        ChangeActivePage(I);
        if (!Designing(this) && FActivePageIndex == I) StartGlow(I, 20, TGlowState::gsPush);
        Invalidate();
    } else {
        FDownPageIndex = I;
        InvalidateTab(-1);
    }
    if (Button == TMouseButton::mbLeft) {
        if (TControl* Docked = DockClientAt({X, Y}); Docked && Docked->DragMode() == TDragMode::dmAutomatic &&
                                                     Docked->DragKind() == TDragKind::dkDock)
            Docked->BeginDrag(false);
    }
    if (Button != TMouseButton::mbLeft || !WasActive || !Page->TabEnabled()) return;
    FEditStart = FTabEdit;
    if (FTabReorder && !Page->Locked() && (Designing(this) || !FAllowTabUndock)) {
        FReorderStart = true;
        FReorderPt = {X, Y};
    } else if (!FDragging && FAllowTabUndock && !Page->Locked()) {
        FUndockStart = true;
        FUndockPt = {X, Y};
    }
}

void TVazOfficePager::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseUp(Button, Shift, X, Y);
    FReorderStart = FUndockStart = false;
    if (!Designing(this) && FArrow) FArrow->SetVisible(false);
    ReleasePressedTab();
    if (FInsertButtonDown) {
        FInsertButtonDown = false;
        InvalidateInsertButton();
        if (PtInInsertButton(X, Y)) InsertPage();
    }
    const RECT Band = GetTabsAreaRect();
    if (!PtInRect(&Band, POINT{X, Y})) return;
    const Integer I = GetTabAt(X, Y);
    if (I >= 0 && PtInCheckBox(I, X, Y)) {
        VazPages(I)->SetChecked(!VazPages(I)->Checked());
        if (OnTabCheckBoxClick) OnTabCheckBoxClick(this, I);
        InvalidateTab(I);
    }
    if (Button == TMouseButton::mbLeft && I >= 0 && I == FActivePageIndex && VazPages(I)->TabEnabled() && FEditStart &&
        FTabEdit)
        StartCaptionEdit();
}

void TVazOfficePager::WMLButtonDblClk(TMessage& Message) {
    const TPoint P = MessagePos(Message);
    if (TControl* Docked = DockClientAt(P)) Docked->ManualDock(nullptr);
    const RECT Band = GetTabsAreaRect();
    if (!PtInRect(&Band, POINT{P.X, P.Y})) return;
    const Integer I = GetTabAt(P.X, P.Y);
    if (I >= 0 && OnTabDblClick) OnTabDblClick(this, I);
}

// ---------------------------------------------------------------------------------------------
// Editing a caption in place

void TVazOfficePager::StartCaptionEdit() {
    const TRect R = GetTabRect(ActivePage());
    FEditPageIndex = FActivePageIndex;
    FEditPageCaption = ActivePage()->Caption();
    FPagerEdit->SetParent(this);
    FPagerEdit->SetText(FEditPageCaption);
    FPagerEdit->SetBorderStyleSingle(false);
    FPagerEdit->SetBounds(R.Left + 2, R.Top + 2, R.Width() - 4, R.Height() - 4);
    FPagerEdit->SetVisible(true);
    FPagerEdit->SetFocus();
    FPagerEdit->OnExit = [this](TObject* Sender) { TabEditExit(Sender); };
    FPagerEdit->OnKeyDown = [this](TObject* Sender, Word& Key, TShiftState Shift) { TabEditKeyDown(Sender, Key, Shift); };
    FPagerEdit->OnChange = [this](TObject* Sender) { TabEditChange(Sender); };
    FEditStart = false;
}

void TVazOfficePager::TabEditExit(TObject*) {
    if (FEditPageIndex < 0) return;
    const Integer Index = std::exchange(FEditPageIndex, -1);
    String Value = FPagerEdit->Text();
    if (OnTabEditDone) OnTabEditDone(this, Index, Value);
    if (Index < VazPageCount()) VazPages(Index)->SetCaption(Value);
    FPagerEdit->SetVisible(false);
}

void TVazOfficePager::TabEditKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key != VK_ESCAPE) return;
    FPagerEdit->SetText(FEditPageCaption);
    Key = 0;
    SetFocus();  // the editor's exit applies its text
    FPagerEdit->SetVisible(false);
}

void TVazOfficePager::TabEditChange(TObject*) {
    if (FEditPageIndex < 0 || FEditPageIndex >= VazPageCount()) return;
    const String Text = FPagerEdit->Text();
    if (UTF8Length(Text) <= UTF8Length(FEditPageCaption)) return;
    VazPages(FEditPageIndex)->SetCaption(Text);
    FPagerEdit->SetWidth(GetTabRect(FEditPageIndex).Width() - 4);
}

// ---------------------------------------------------------------------------------------------
// Reordering by the framework's drag

void TVazOfficePager::CreateReorderIndicator() {
    if (FArrow || Designing(this)) return;
    FArrow = new TArrowWindow(this, HorizontalTabs() ? TArrowDirection::arrDown : TArrowDirection::arrLeft);
    FArrow->SetColor(FTabReorderIndicatorColor);
}

void TVazOfficePager::DragOver(TObject* Source, Integer X, Integer Y, TDragState State, bool& Accept) {
    TCustomControl::DragOver(Source, X, Y, State, Accept);
    if (!FTabReorder || Source != this) return;
    const Integer Target = GetTabAt(X, Y);
    Accept = Target >= 0;
    if (!Accept) {
        if (FArrow && FArrow->Visible()) FArrow->SetVisible(false);
        return;
    }
    if (!FArrow) return;
    const TRect T = GetTabRect(Target);
    TPoint At = HorizontalTabs() ? TPoint{T.Left + T.Width() / 2, T.Top - FArrow->Height()}
                                 : TPoint{T.Left - FArrow->Width(), T.Top + T.Height() / 2};
    At = ClientToScreen(At);
    FArrow->SetColor(FTabReorderIndicatorColor);
    FArrow->SetBounds(At.X, At.Y, FArrow->Width(), FArrow->Height());
    FArrow->SetVisible(true);
}

void TVazOfficePager::DragDrop(TObject* Source, Integer X, Integer Y) {
    TCustomControl::DragDrop(Source, X, Y);
    if (Source == this && FTabReorder) {
        const Integer Target = GetTabAt(X, Y);
        if (Target >= 0 && FActivePageIndex >= 0 && Target != FActivePageIndex) {
            MoveVazPage(FActivePageIndex, Target);
            RepaintPagerAndActivePage();
        }
    }
    if (FArrow && FArrow->Visible()) FArrow->SetVisible(false);
}

void TVazOfficePager::DoEndDrag(TObject* Target, Integer X, Integer Y) {
    TCustomControl::DoEndDrag(Target, X, Y);
    if (!Target && FArrow && FArrow->Visible()) FArrow->SetVisible(false);
}

// ---------------------------------------------------------------------------------------------
// Dragging a tab out

void TVazOfficePager::DragOutTab(TShiftState Shift, Integer X, Integer Y, TVazOfficePage* Page) {
    if (Designing(this) || !FAllowTabUndock || !Page->FVazOfficePager) return;
    const TRect Band = GetTabsAreaRect();
    const TPoint Origin = ClientToScreen(Band.TopLeft());
    FDockList.assign(1, TDockEntry{this, Bounds(Origin.X, Origin.Y, Band.Width(), Band.Height())});
    FOldMouseX = X, FOldMouseY = Y;
    FDraggingPage = Page;
    SetCapture(Handle());
    FDragging = true;
    TVazOfficePager* Q = Page->FVazOfficePager;
    const TRect R = Q->GetTabRect(Page);
    const TPoint C = Q->ScreenToClient({X, Y});
    FDragTabX = C.X + Q->TabSettings()->StartMargin() - R.Left;
    FDragTabY = C.Y - R.Top + 28;
    Page->FDraggingAccept = false;
    const std::shared_ptr<bool> Alive = FAlive;
    const HWND Window = Handle();
    MSG Msg;
    while (*Alive && FDragging && GetCapture() == Window) {
        const BOOL Got = GetMessage(&Msg, nullptr, 0, 0);
        if (Got == -1) break;
        if (!Got) {
            PostQuitMessage(Integer(Msg.wParam));
            break;
        }
        if (Msg.message == WM_MOUSEMOVE) {
            DragOutMove(Shift, Msg.pt.X, Msg.pt.Y);
        } else if (Msg.message == WM_LBUTTONUP) {
            EndDragOut();
            break;
        } else {
            TranslateMessage(&Msg);
            DispatchMessage(&Msg);
        }
    }
    if (*Alive) EndDragOut();
}

bool TVazOfficePager::IsOut(TVazOfficePager* Q, const TPoint& C) {
    const TRect R = Q->GetTabStripRect();
    if (HorizontalTabs()) return C.Y >= R.Bottom + 10 || C.Y < R.Top - 10 || C.X < R.Left - 100 || C.X > R.Right + 100;
    return C.X >= R.Right + 10 || C.X < R.Left - 10 || C.Y < R.Top - 100 || C.Y > R.Bottom + 100;
}

void TVazOfficePager::DragOutMove(TShiftState, Integer X, Integer Y) {
    if (!FDragging || !FDraggingPage) return;
    TVazOfficePage* Page = FDraggingPage;
    Page->FDraggingAccept = false;
    const TPoint P{X, Y};
    if (Page->FFloating) {
        if (FFloatingWindow)
            FFloatingWindow->SetBounds(X - FDragTabX, Y - FDragTabY, FFloatingWindow->Width(), FFloatingWindow->Height());
        for (const TDockEntry& Entry : FDockList) {
            const RECT R = Entry.Rect;
            if (!PtInRect(&R, P) || Entry.Pager == Page->FVazOfficePager) continue;
            Entry.Pager->AddVazPage(Page);
            Entry.Pager->SetActivePage(Page);
            Page->FFloating = false;
            if (FFloatingWindow) FreeFloatingWindow(std::exchange(FFloatingWindow, nullptr));
            if (OnTabDock) OnTabDock(this, Page);
            break;
        }
        return;
    }
    TVazOfficePager* Q = Page->FVazOfficePager;
    if (!Q) return;
    const TRect R = Q->GetTabStripRect();
    const TPoint C = Q->ScreenToClient(P);
    if (IsOut(Q, C)) {
        if (Q->FArrow && Q->FArrow->Visible()) Q->FArrow->SetVisible(false);
        Q->FloatPage(Page, X, Y);
        return;
    }
    const RECT Strip = R;
    const Integer Moved = HorizontalTabs() ? std::abs(X - FOldMouseX) : std::abs(Y - FOldMouseY);
    if (Q->FTabReorder && PtInRect(&Strip, C) && Moved > 5) {
        Q->CreateReorderIndicator();
        bool Accept = true;
        Q->DragOver(this, C.X, C.Y, TDragState::dsDragMove, Accept);
        Page->FDraggingAccept = Accept;
    }
}

void TVazOfficePager::EndDragOut() {
    FDragging = false;
    if (HandleAllocated() && GetCapture() == Handle()) ReleaseCapture();
    if (TVazOfficePage* Page = std::exchange(FDraggingPage, nullptr)) {
        TVazOfficePager* Q = Page->FVazOfficePager;
        if (Q && Q->FTabReorder && Page->FDraggingAccept) {
            POINT Cursor;
            GetCursorPos(&Cursor);
            const TPoint C = Q->ScreenToClient(Cursor);
            Q->DragDrop(Q, C.X, C.Y);
        }
        Page->FFloating = false;
    }
    FFloatingWindow = nullptr;
    FDockList.clear();
    for (TForm* Window : std::exchange(FWindowsToFree, {})) Window->Release();
}
