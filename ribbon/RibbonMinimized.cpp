// The minimised ribbon, its floating window, the expand/collapse button and the hidden state.
#include "ribbon/RibbonPager.h"

#include "ribbon/RibbonForm.h"
#include "ribbon/RibbonPictures.h"
#include "toolbarlook/VazToolBarEnvironment.h"

// ---------------------------------------------------------------------------------------------
// Collapsing and expanding

void TVazToolBarPager::SetExpandedState(bool Expand) {
    if (Expand && !FExpanded) {
        HideFloatingRibbon();
        SetHeight(FExpandedHeight + (ShowQATBelow() ? GetQATBelowHeight() : 0));
        FExpanded = true;
        if (OnExpand) OnExpand(this);
    } else if (!Expand && FExpanded) {
        FExpandedHeight = Height();
        Integer NewHeight = GetPageRect().Top;
        if (ShowQATBelow()) {
            NewHeight += GetQATBelowHeight();
            FExpandedHeight -= GetQATBelowHeight();
        }
        FExpanded = false;
        SetHeight(NewHeight);
        if (OnCollaps) OnCollaps(this);
    }
    if (Expand) {
        const Integer W = Width();
        SetWidth(100);
        SetWidth(W);
    }
    UpdateExpandCollapseButton();
}

// The double-click period on the active tab is over.
void TVazToolBarPager::DblClickTimerExpired(TObject*) {
    FDblClickTimer->SetEnabled(false);
    FClickCount = 0;
}

// ---------------------------------------------------------------------------------------------
// The floating ribbon

bool TVazToolBarPager::IsFloatingRibbonShowing() const {
    return FMinimizedRibbonWindow && FMinimizedRibbonWindow->Visible() && !FExpanded;
}

void TVazToolBarPager::CreateMinimizedRibbonWindow() {
    TVazPage* Page = ActivePage();
    if (!Page) return;
    if (!FMinimizedRibbonWindow) {
        auto* Window = new TMinimizedRibbonWindow(this);
        if (!Name().empty()) Window->SetName(Name() + "_RibbonWindow");
        Window->SetParent(this);
        Window->SetBorderIcons({});
        Window->SetBorderStyle(TFormBorderStyle::bsNone);
        Window->SetCtl3D(false);
        Window->SetFormStyle(TFormStyle::fsStayOnTop);
        Window->SetVisible(false);
        Window->SetBounds(0, 0, 0, 0);
        Window->SetBorderWidth(0);
        Window->SetVazToolBarPager(this);
        Window->SetDoubleBuffered(true);
        Window->OnCloseQuery = [](TObject*, bool&) {};
        Window->OnClose = [](TObject*, TCloseAction&) {};
        Window->OnHide = [this](TObject*) { UpdateExpandCollapseButton(); };
        if (FCurrentToolBarStyler) Window->SetColor(FCurrentToolBarStyler->PagerCaption()->BorderColor());
        FMinimizedRibbonWindow = Window;
    }
    if (!FMinimizedRibbonWindow->VazPage()) FMinimizedRibbonWindow->SetVazPage(Page->CreateClone(FMinimizedRibbonWindow));
}

void TVazToolBarPager::ShowFloatingRibbon() {
    if (!ActivePage()) return;
    CreateMinimizedRibbonWindow();
    TMinimizedRibbonWindow* Window = FMinimizedRibbonWindow;
    Window->SetWindowSize();
    const Integer W = Window->Width(), H = Window->Height();
    Window->SetBounds(Window->Left(), Window->Top(), 1, 1);
    Window->Show();
    const TPoint At = ClientToScreen(TPoint{GetPageRect().Left - 2, GetTabsArea().Bottom});
    Window->SetBounds(At.X, At.Y, W, H);
    UpdateExpandCollapseButton();
}

void TVazToolBarPager::HideFloatingRibbon() {
    if (!FMinimizedRibbonWindow) return;
    bool Allow = true;
    if (OnFloatingRibbonHide) OnFloatingRibbonHide(this, Allow);
    if (!Allow) return;
    FMinimizedRibbonWindow->Hide();
    FreeMinimizedRibbonWindow();
}

void TVazToolBarPager::FreeMinimizedRibbonWindow() {
    TMinimizedRibbonWindow* Window = std::exchange(FMinimizedRibbonWindow, nullptr);
    if (!Window) return;
    if (TVazPage* Page = ActivePage()) Page->FreeClone();
    Window->SetVazPage(nullptr);
    // The window may be handling a message of its own (its hide tick, a click on its page): it
    // goes once that is over, and its name is free for a new one at once.
    Window->Hide();
    Window->SetName("");
    Window->Release();
}

// ---------------------------------------------------------------------------------------------
// The expand/collapse button

void TVazToolBarPager::SetShowExpandCollapsButton(bool Value) {
    if (Value == FShowExpandCollapsButton) return;
    FShowExpandCollapsButton = Value;
    BuildExpandCollapseButton();
}

void TVazToolBarPager::BuildExpandCollapseButton() {
    if (!FShowExpandCollapsButton) {
        delete std::exchange(FExpCollapsBtn, nullptr);
        return;
    }
    if (!FExpCollapsBtn) {
        FExpCollapsBtn = MakeTabRowButton([](TObject*) {});
        FExpCollapsBtn->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, Integer, Integer) {
            ExpandCollapseButtonMouseUp();
        };
    }
    StyleTabRowButton(FExpCollapsBtn);
    UpdateExpandCollapseButton();
    FExpCollapsBtn->SetBoundsRect(GetExpandCollapseButtonRect());
    FExpCollapsBtn->BringToFront();
}

void TVazToolBarPager::ExpandCollapseButtonMouseUp() {
    if (!FExpanded && IsFloatingRibbonShowing()) return;
    SetExpandedState(!FExpanded);
}

TRect TVazToolBarPager::GetExpandCollapseButtonRect() {
    if (!FShowExpandCollapsButton) return Rect(-1, -1, -1, -1);
    if (FShowHelpButton) return TabRowButtonRect(GetHelpButtonRect().Left - 1);
    if (MDIButtonsShown()) return TabRowButtonRect(MDIButtonsLeft() - 2);
    return TabRowButtonRect(GetTabsArea().Right - (GetBorderIndent() + 2));
}

void TVazToolBarPager::UpdateExpandCollapseButton() {
    if (!FShowExpandCollapsButton || !FExpCollapsBtn) return;
    const char* State = FExpanded ? "ATBECUP" : IsFloatingRibbonShowing() ? "ATBECNCH" : "ATBECDOWN";
    const char* Variant = FGroupStyle != TGroupStyle::gsClassic ? "F" : "";
    LoadBitmapPicture(FExpCollapsBtn->Picture(), String(State) + Variant + "_BTN", TabRowPictureScale());
}

// ---------------------------------------------------------------------------------------------
// The hidden state: a narrow ribbon form shows only its caption

void TVazToolBarPager::SetHideState(bool Hide) {
    if (Hide == FHideState) return;
    FHideState = Hide;
    TControl* AppButton = FindAppButton();
    if (Hide) {
        FOldHeight = Height();
        if (FQuickAccessToolBar) {
            FQATOldVisible = FQuickAccessToolBar->Visible() ? 1 : 0;
            FQuickAccessToolBar->Hide();
        }
        SetHeight(FCaption->Height());
        if (AppButton) {
            FShapeBtnOldVisible = AppButton->Visible() ? 1 : 0;
            AppButton->Hide();
        }
    } else {
        if (FQuickAccessToolBar) FQuickAccessToolBar->SetVisible(FQATOldVisible == 1);
        SetHeight(FOldHeight);
        if (AppButton) AppButton->SetVisible(FShapeBtnOldVisible == 1);
    }
}

// ---------------------------------------------------------------------------------------------
// TMinimizedRibbonWindow

TMinimizedRibbonWindow::TMinimizedRibbonWindow(TComponent* AOwner) : TCustomMinimizedRibbonWindow(AOwner) {
    FHideTimer = new TTimer(this);
    FHideTimer->SetEnabled(false);
    FHideTimer->SetInterval(1);
    FHideTimer->OnTimer = [this](TObject* Sender) { HideTimerExpired(Sender); };
    SetBounds(Left(), Top(), 0, 0);
}

TMinimizedRibbonWindow::~TMinimizedRibbonWindow() = default;

TVazToolBarPager* TMinimizedRibbonWindow::VazToolBarPager() const { return dynamic_cast<TVazToolBarPager*>(FVazToolBarPager); }

// A popup with the pager as its owner window.
void TMinimizedRibbonWindow::CreateParams(TCreateParams& Params) {
    TCustomMinimizedRibbonWindow::CreateParams(Params);
    Params.Style = (Params.Style & ~WS_CHILD) | WS_POPUP;
    Params.WindowClass.style |= CS_DROPSHADOW;
}

void TMinimizedRibbonWindow::SetWindowSize() {
    if (!FVazToolBarPager || !FVazPage) return;
    SetBounds(Left(), Top(), FVazPage->Width() + 3, FVazPage->Height() + 3);
    FVazPage->SetBounds(2, 0, FVazPage->Width(), FVazPage->Height());
}

void TMinimizedRibbonWindow::Paint() {
    TCustomMinimizedRibbonWindow::Paint();
    TRect R = ClientRect();
    R = TRect{R.Left - 4, R.Top - 4, R.Right + 4, R.Bottom + 4};
    Canvas()->Brush()->SetColor(Color());
    Canvas()->Pen()->SetColor(Color());
    Canvas()->Rectangle(R);
}

void TMinimizedRibbonWindow::Dispatch(TMessage& Message) {
    TCustomMinimizedRibbonWindow::Dispatch(Message);
    if (Message.Msg != WM_ACTIVATE || !Visible()) return;
    if (LOWORD(Message.WParam) != WA_INACTIVE) {
        if (TVazCustomToolBar* T = FVazPage ? FVazPage->GetFirstToolBar(true) : nullptr; T && T->CanFocus()) T->SetFocus();
        return;
    }
    TVazToolBarPager* Pager = VazToolBarPager();
    if (!CanHideOnDeactivate() || !Visible()) return;
    if (Pager && Pager->HandleAllocated() && GetFocus() == Pager->Handle()) return;
    FHideTimer->SetEnabled(true);
}

void TMinimizedRibbonWindow::HideTimerExpired(TObject*) {
    TVazToolBarPager* Pager = VazToolBarPager();
    bool Allow = true;
    if (Pager && Pager->OnFloatingRibbonHide) Pager->OnFloatingRibbonHide(this, Allow);
    if (!Allow) return;
    Hide();
    FHideTimer->SetEnabled(false);
    if (Pager) Pager->FreeMinimizedRibbonWindow();
}
