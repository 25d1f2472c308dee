// Dragging a docked toolbar by its grip along its row, into other rows and into other dock
// panels. The drag is a modal loop that holds the capture; re-docking keeps the window.
#include <algorithm>

#include "platform/forms/Forms.h"
#include "platform/forms/Menus.h"
#include "toolbars/VazCompactWindow.h"
#include "toolbars/VazRibbonSeam.h"
#include "toolbars/VazToolBar.h"
#include "toolbars/VazToolBarButtons.h"

namespace {

constexpr Integer LeaveDistance = 26;  // beyond the panel before the toolbar leaves it
constexpr Integer DockMargin = 15;     // a panel's catch area reaches this far into the form

}  // namespace

bool TVazCustomToolBar::PtOnDragGrip(const TPoint& P) const {
    if (Floating()) return false;
    const TRect Grip = IsVertical() ? TRect{0, 0, Width(), FDragGripWidth} : TRect{0, 0, FDragGripWidth, Height()};
    return PtInRect(&Grip, P);
}

void TVazCustomToolBar::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (FDragging || Button != TMouseButton::mbLeft || MDIMouseDown({X, Y})) return;
    if (FToolBarState == TToolBarState::tsDocked && FCurrentDock && !FLocked && PtOnDragGrip({X, Y})) {
        DragToolBar(X, Y);
    } else if (PtOnFloatingCaption({X, Y})) {
        if (Screen->Cursor() != crSizeAll) Screen->SetCursor(crSizeAll);
        DragToolBar(X + 6, Y + 6);
    } else if (PtOnFloatingCloseBtn({X, Y}) && !FDownCloseBtn) {
        FDownCloseBtn = true;
        Invalidate();
    } else {
        TRect Option;
        GetOptionButtonRect(Option);
        const TRect Handle = RightHandleRect();
        FRightHandleDown = RightHandleShown() && PtInRect(&Handle, TPoint{X, Y});
        FOptionDown = PtInRect(&Option, TPoint{X, Y});
        if (FRightHandleDown || FOptionDown) {
            Invalidate();
            ShowOptions();
        }
    }
    if (PtOnCaptionOption({X, Y})) PressCaptionOption();
}

// The right handle and the floating option button: the application hears of it, then the
// drop-down opens below the handle.
void TVazCustomToolBar::ShowOptions() {
    if (!Parent()) return;
    if (OnOptionClick) {
        const TPoint Client = Floating() ? TPoint{Left() + Width() - (FShowClose ? 40 : 20), Top() + FCaptionHeight - 2}
                                         : TPoint{Left() + Width() - 12, Top() + Height() + 1};
        OnOptionClick(this, Client, Floating() ? ClientToScreen(Client) : Parent()->ClientToScreen(Client));
    }
    ShowOptionWindow();
    FRightHandleDown = FRightHandleHot = false;
    Invalidate();
}

// The caption's option indicator: the application's handler, else the option menu below it.
void TVazCustomToolBar::CaptionOptionClick() {
    if (Floating() || !Parent()) return;
    const TPoint Client{Left() + Width() - 12, Top() + Height() + 1};
    const TPoint Screen = Parent()->ClientToScreen(Client);
    if (OnOptionClick) OnOptionClick(this, Client, Screen);
    else if (FOptionMenu) FOptionMenu->Popup(Screen.X, Screen.Y);
}

// The toolbar's own parts: a click ending there is no click on the toolbar.
bool TVazCustomToolBar::PtOnOwnPart(const TPoint& P) {
    if (Floating()) {
        TRect Option, Close;
        GetOptionButtonRect(Option);
        GetCloseButtonRect(Close);
        return PtOnFloatingCaption(P) || PtInRect(&Option, P) || PtInRect(&Close, P);
    }
    const TRect Handle = RightHandleRect();
    return (FToolBarState == TToolBarState::tsDocked && PtOnDragGrip(P)) || (RightHandleShown() && PtInRect(&Handle, P));
}

void TVazCustomToolBar::Click() {
    if (!FSupressClick && !ClickOnMDIButton()) TCustomControl::Click();
}

// Over the grip of a toolbar that can be dragged the pointer shows it can move.
void TVazCustomToolBar::SetGripCursor(const TPoint& P) {
    if (FToolBarState == TToolBarState::tsDocked && FCurrentDock && !FLocked && PtOnDragGrip(P)) {
        if (Cursor() != crSizeAll) {
            if (!FGripCursorShown) FOldCursor = Cursor();
            FGripCursorShown = true;
            SetCursor(crSizeAll);
        }
    } else if (std::exchange(FGripCursorShown, false)) {
        SetCursor(FOldCursor);
    }
}

TRect TVazCustomToolBar::RightHandleRect() const {
    return IsVertical() ? TRect{0, Height() - FPopupIndicatorWidth, Width(), Height()}
                        : TRect{Width() - FPopupIndicatorWidth, 0, Width(), Height()};
}

void TVazCustomToolBar::SetPartsHot(const TPoint& P) {
    TRect Close, Option;
    GetCloseButtonRect(Close);
    GetOptionButtonRect(Option);
    const TRect Handle = RightHandleRect();
    const bool OnHandle = RightHandleShown() && PtInRect(&Handle, P), OnClose = PtInRect(&Close, P),
               OnOption = PtInRect(&Option, P);
    if (OnHandle == FRightHandleHot && OnClose == FCloseHot && OnOption == FOptionHot) return;
    FRightHandleHot = OnHandle, FCloseHot = OnClose, FOptionHot = OnOption;
    Invalidate();
}

void TVazCustomToolBar::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    if (FDragging) return;
    if (!Shift.Contains(TShiftStateItem::ssLeft)) SetGripCursor({X, Y});
    SetPartsHot({X, Y});
    MDIMouseMove({X, Y});
    SetCaptionOptionHot(PtOnCaptionOption({X, Y}));
    // The hint follows the item under the pointer, disabled ones included.
    if (ShowsDisabledHints())
        if (TControl* C = ControlAtPos({X, Y}, true, true, true); C != FHintCtrl) {
            FHintCtrl = C;
            if (C) C->FreeNotification(this);
            Application->CancelHint();
        }
}

void TVazCustomToolBar::MouseEnter() {
    TCustomControl::MouseEnter();
    HoverGlow(true);
}

Integer TVazCustomToolBar::ToolBarIndex() const {
    auto* Page = dynamic_cast<TCustomRibbonPage*>(Parent());
    if (!Page) return -1;
    const TVazToolBarList& List = Page->VazToolBars();
    const auto It = std::find(List.begin(), List.end(), this);
    return It == List.end() ? -1 : Integer(It - List.begin());
}

void TVazCustomToolBar::SetToolBarIndex(Integer Value) {
    auto* Page = dynamic_cast<TCustomRibbonPage*>(Parent());
    if (!Page) return;
    Page->MoveToolBar(this, Value);
    SetTabOrder(ToolBarIndex());
}

TCustomRibbonPager* TVazCustomToolBar::GetToolBarPager() const {
    TWinControl* Where = Parent();
    if (dynamic_cast<TCompactWindow*>(Where) && FSelfClone) Where = FSelfClone->Parent();
    auto* Page = dynamic_cast<TCustomRibbonPage*>(Where);
    if (Page && !dynamic_cast<TCustomRibbonPager*>(Page->Parent()) && Page->FSelfClone) Page = Page->FSelfClone;
    return Page ? dynamic_cast<TCustomRibbonPager*>(Page->Parent()) : nullptr;
}

bool TVazCustomToolBar::ShowsDisabledHints() const {
    if (ComponentState().Contains(TComponentStateItem::csDesigning)) return false;
    const TCustomRibbonPager* Pager = GetToolBarPager();
    return Pager && Pager->ShowDisabledControlsHint();
}

// Leaving lets go of the pressed parts too: a release elsewhere does not act.
void TVazCustomToolBar::MouseLeave() {
    TCustomControl::MouseLeave();
    HoverGlow(false);
    if (!FDragging) SetGripCursor({-1, -1});
    if (std::exchange(FRightHandleDown, false) | std::exchange(FOptionDown, false) | std::exchange(FDownCloseBtn, false))
        Invalidate();
    SetPartsHot({-1, -1});
    MDIMouseLeave();
    if (FCapOptIndicatorHot || FCapOptIndicatorDown) {
        FCapOptIndicatorHot = FCapOptIndicatorDown = false;
        InvalidateCaptionOption();
    }
}

void TVazCustomToolBar::DragToolBar(Integer X, Integer Y) {
    CollectDockPanels();
    FOldMouseX = X;
    FOldMouseY = Y;
    const HWND Wnd = Handle();
    SetCapture(Wnd);
    FDragging = true;
    MSG Msg;
    while (GetCapture() == Wnd) {
        const BOOL Got = GetMessage(&Msg, nullptr, 0, 0);
        if (Got == -1) break;
        if (Got == 0) {
            PostQuitMessage(int(Msg.wParam));
            break;
        }
        if (Msg.message == WM_MOUSEMOVE) {
            POINT P;
            GetCursorPos(&P);
            const TPoint C = ScreenToClient(P);
            DragToolBarMove(C.X, C.Y);
        } else if (Msg.message == WM_LBUTTONUP) {
            break;
        } else {
            TranslateMessage(&Msg);
            DispatchMessage(&Msg);
        }
    }
    StopToolBarDrag();
}

void TVazCustomToolBar::StopToolBarDrag() {
    if (Screen->Cursor() == crSizeAll) Screen->SetCursor(crDefault);
    FDragging = false;
    if (HandleAllocated() && GetCapture() == Handle()) ReleaseCapture();
    FDockList.clear();
}

void TVazCustomToolBar::DragToolBarMove(Integer X, Integer Y) {
    if (!FDragging) return;
    // The pointer on the screen, taken before the step moves the toolbar away from under it.
    const TPoint Pointer = ClientToScreen({X, Y});
    bool Leaving = false;
    if (Floating() && FFloatingWindow) {
        const TPoint At = ClientToScreen({X - FOldMouseX + Left(), Y - FOldMouseY + Top()});
        FFloatingWindow->SetBounds(At.X, At.Y, FFloatingWindow->Width(), FFloatingWindow->Height());
    }
    if (TVazDockPanel* Dock = FToolBarState == TToolBarState::tsDocked ? FCurrentDock : nullptr) {
        const Integer OldRow = FRow;
        if (!IsVertical()) {
            const Integer OldLeft = Left(), Wanted = X - FOldMouseX + Left();
            SetLeft(Wanted);
            if (Y > Height()) SetTop(Top() + Y - Height());
            else if (Y < 0) SetTop(Top() + Y);
            if (FRow == OldRow) {
                Leaving = (Y > Height() && Y + Top() > Dock->Height() + LeaveDistance) ||
                          (Y < 0 && Y + Top() < -LeaveDistance);
                if (!Leaving && Left() != Wanted)
                    Leaving = Wanted > Width() ? Wanted > Dock->Width() + LeaveDistance
                                               : X < 0 && X + OldLeft < -LeaveDistance;
            }
        } else {
            const Integer Wanted = Y - FOldMouseY + Top();
            SetTop(Wanted);
            if (X > Width()) SetLeft(Left() + X - Width());
            else if (X < 0) SetLeft(Left() + X);
            if (FRow == OldRow) {
                Leaving = (X > Width() && Left() + X > Dock->Width() + LeaveDistance) ||
                          (X < 0 && Left() + X < -LeaveDistance);
                if (!Leaving && Top() != Wanted)
                    Leaving = Wanted > Height() ? Wanted > Dock->Height() + LeaveDistance : Wanted < -LeaveDistance;
            }
        }
        // The ends the move may have left unpainted.
        const TRect Corners[2] = {
            IsVertical() ? TRect{0, Height() - 3, 3, Height()} : TRect{Width() - 2, 0, Width(), 2},
            IsVertical() ? TRect{Width() - 3, Height() - 3, Width(), Height()} : TRect{Width() - 2, Height() - 2, Width(), Height()}};
        for (const TRect& R : Corners) InvalidateRect(Handle(), &R, TRUE);
    }
    if (!FAllowFloating) Leaving = false;
    if (!Leaving && !Floating()) return;
    for (const TDockCandidate& C : FDockList)
        if (PtInRect(&C.DockRect, Pointer) && C.DockPanel != Parent()) {
            SetParent(C.DockPanel);
            FOldMouseX = 1;
            return;
        }
    if (Floating()) return;
    bool Allow = true;
    if (OnCanFloat) OnCanFloat(this, Allow);
    if (!Allow) return;
    FloatToolBar(0, 0, false);
    UpdateDockRects();  // the panel left behind may have shrunk
}

// ---------------------------------------------------------------------------------------------
// Candidate dock panels

bool TVazCustomToolBar::CanDockTo(TVazDockPanel* Panel) const {
    if (!FDockableTo.Contains(Panel->Align())) return false;
    return !Panel->HeightLocked() || Panel->FindRowForToolBar(const_cast<TVazCustomToolBar*>(this)) >= 0;
}

void TVazCustomToolBar::CollectDockPanels() {
    FDockList.clear();
    if (FDockMode == TDockMode::dmParentDockPanelOnly && FLastDock) VisitDockPanels(FLastDock);
    else if (FDockMode == TDockMode::dmAllParentDockPanels && FLastDock && FLastDock->Parent()) VisitDockPanels(FLastDock->Parent());
    else if (FLastDock) VisitDockPanels(GetParentForm(FLastDock, false));
    UpdateDockRects();
}

void TVazCustomToolBar::VisitDockPanels(TWinControl* Control) {
    if (!Control || ContainsControl(Control) || !Control->Showing()) return;
    if (auto* Panel = dynamic_cast<TVazDockPanel*>(Control)) {
        const bool Listed = std::any_of(FDockList.begin(), FDockList.end(),
                                        [Panel](const TDockCandidate& C) { return C.DockPanel == Panel; });
        if (!Listed && CanDockTo(Panel)) FDockList.push_back({Panel, TRect()});
        return;
    }
    if (FDockMode == TDockMode::dmParentDockPanelOnly) return;
    for (Integer I = 0; I < Control->ControlCount(); ++I) {
        auto* Child = dynamic_cast<TWinControl*>(Control->Controls(I));
        if (Child && (FDockMode == TDockMode::dmAll || dynamic_cast<TVazDockPanel*>(Child))) VisitDockPanels(Child);
    }
}

void TVazCustomToolBar::UpdateDockRects() {
    for (TDockCandidate& C : FDockList) {
        RECT R;
        GetWindowRect(C.DockPanel->Handle(), &R);
        switch (C.DockPanel->Align()) {
            case TDockAlign::daLeft: R.Right += DockMargin; break;
            case TDockAlign::daTop: R.Bottom += DockMargin; break;
            case TDockAlign::daRight: R.Left -= DockMargin; break;
            case TDockAlign::daBottom: R.Top -= DockMargin; break;
        }
        C.DockRect = R;
    }
}

// ---------------------------------------------------------------------------------------------
// Floating

bool TVazCustomToolBar::PtOnFloatingCaption(const TPoint& P) {
    if (!Floating()) return false;
    TRect R, Button;
    GetCaptionRect(R);
    if (FShowOptionIndicator) GetOptionButtonRect(Button);
    else if (FShowClose) GetCloseButtonRect(Button);
    if (Button != TRect()) R.Right = Button.Left;
    return PtInRect(&R, P);
}

bool TVazCustomToolBar::PtOnFloatingCloseBtn(const TPoint& P) {
    TRect R;
    GetCloseButtonRect(R);
    return Floating() && PtInRect(&R, P);
}

void TVazCustomToolBar::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (Button == TMouseButton::mbLeft) MDIMouseUp({X, Y});
    if (FCapOptIndicatorDown) ReleaseCaptionOption();
    if (Button == TMouseButton::mbLeft && (FRightHandleDown || FOptionDown)) {
        FRightHandleDown = FOptionDown = false;
        Invalidate();
    }
    if (Button != TMouseButton::mbLeft || !std::exchange(FDownCloseBtn, false)) return;
    Invalidate();
    if (PtOnFloatingCloseBtn({X, Y})) CloseFloatingToolBar();
}

// The thickness the items need across the toolbar: their heights when it is or becomes horizontal
// (a button turned with a vertical toolbar is as high as it is wide now), else their widths.
Integer TVazCustomToolBar::GetSizeAtDock(bool AsFloating) {
    Integer Largest = 0;
    const bool AcrossIsHeight = !IsVertical() || AsFloating || Floating();
    for (Integer I = 0; I < ControlCount(); ++I) {
        TControl* C = Controls(I);
        if (dynamic_cast<TVazToolBarSeparator*>(C)) continue;
        const auto* Button = dynamic_cast<TVazCustomToolBarButton*>(C);
        const bool Turned = Button && Button->Rotated();
        Largest = std::max(Largest, AcrossIsHeight != Turned ? C->Height() : C->Width());
    }
    return std::max(Largest + 4, 26);
}

void TVazCustomToolBar::FloatToolBar(Integer X, Integer Y, bool AtPoint) {
    if (FFloatingWindow || Floating() || dynamic_cast<TCustomRibbonPage*>(Parent()) || dynamic_cast<TCompactWindow*>(Parent())) return;
    auto* Window = new TFloatingWindow(Owner());
    Window->SetBorderIcons({});
    Window->SetBorderStyle(TFormBorderStyle::bsNone);
    Window->SetCtl3D(false);
    Window->SetFormStyle(TFormStyle::fsStayOnTop);
    Window->SetPosition(TPosition::poDesigned);
    TCustomVazToolBarStyler* Styler = FCurrentToolBarStyler;
    Window->SetBorderWidth(Styler->FloatingWindowBorderWidth());
    Window->SetBorderColor(Styler->FloatingWindowBorderColor());
    Window->SetColor(Styler->Color()->ColorTo() == clNone ? Styler->Color()->Color() : Styler->Color()->ColorTo());
    POINT At{X, Y};
    if (!AtPoint) GetCursorPos(&At);
    FSizeAtDock = GetSizeAtDock(true);
    FFloatingWindow = Window;
    Window->FreeNotification(this);
    SetParent(Window);
    Window->SetVazCustomToolBar(this);
    Window->SetWindowSize();
    Window->SetBounds(At.X, At.Y, Window->Width(), Window->Height());
    FParentForm = FLastDock ? GetParentForm(FLastDock) : nullptr;
    if (FParentForm) FParentForm->FreeNotification(this);
    if (FParentForm && FParentForm->Visible()) Window->Show();
    else FAutoHiding = true;
    FTimerID = SetTimer(Handle(), 500, 40, nullptr);
}

void TVazCustomToolBar::FreeFloatingWindow() {
    TFloatingWindow* Window = std::exchange(FFloatingWindow, nullptr);
    if (!Window) return;
    Window->SetVazCustomToolBar(nullptr);
    Window->Hide();
    Window->Release();
}

// The floating window follows its form: hidden with it, shown again unless the user closed it.
void TVazCustomToolBar::WMTimer(TMessage& Message) {
    TCustomControl::Dispatch(Message);
    if (!FParentForm || !FFloatingWindow) return;
    if (!FParentForm->Visible() && FFloatingWindow->Visible()) {
        FFloatingWindow->Hide();
        FAutoHiding = true;
    } else if (FParentForm->Visible() && !FFloatingWindow->Visible() && FAutoHiding) {
        FAutoHiding = false;
        FFloatingWindow->Show();
    }
}

// Closing hides the toolbar, or with AutoDockOnClose docks it where it was.
void TVazCustomToolBar::CloseFloatingToolBar() {
    if (!Floating()) return;
    if (FAutoDockOnClose && FLastDock) {
        SetParent(FLastDock);
        return;
    }
    if (FFloatingWindow) FFloatingWindow->Hide();
    SetVisible(false);
    if (OnClose) OnClose(this);
}

void TVazCustomToolBar::SetToolBarFloating(const TPoint& P) {
    if (FFloatingWindow) FFloatingWindow->SetBounds(P.X, P.Y, FFloatingWindow->Width(), FFloatingWindow->Height());
    else if (FLastDock) FloatToolBar(P.X, P.Y, true);
}

void TVazCustomToolBar::Dock(TVazDockPanel* NewDockSite) {
    if (NewDockSite) SetParent(NewDockSite);
}

void TVazCustomToolBar::SetVazDockPanel(TVazDockPanel* Value) {
    if (Value && Value != FCurrentDock) SetParent(Value);
}

TPoint TVazCustomToolBar::GetPosition() {
    if (!Floating()) return {Left(), Top()};
    return FFloatingWindow ? TPoint{FFloatingWindow->Left(), FFloatingWindow->Top()} : FFloatingPlace;
}
