// The ribbon page: its tab properties, its pager, toolbars, key tips and the floating ribbon's clone.
#include "ribbon/RibbonPager.h"

#include "platform/rtl/SysUtils.h"
#include "ribbon/RibbonForm.h"

TVazPage::TVazPage(TComponent* AOwner)
    : TCustomRibbonPage(AOwner), FOfficeHint(std::make_unique<TVazHintInfo>()), FToolBarScroller(std::make_unique<TATBTabScroller>()) {
    FControlStyle.Exclude(TControlStyleItem::csOpaque);
    SetDoubleBuffered(true);
}

TVazPage::~TVazPage() {
    FreeGlowTimer();
    if (TVazToolBarPager* Pager = VazToolBarPager()) Pager->RemoveVazPage(this);
}

TVazToolBarPager* TVazPage::VazToolBarPager() const { return dynamic_cast<TVazToolBarPager*>(FVazToolBarPager); }

void TVazPage::SetVazToolBarPager(TVazToolBarPager* Value) {
    TVazToolBarPager* Old = VazToolBarPager();
    if (Value == Old) return;
    if (Old) Old->RemoveVazPage(this);
    if (Value) Value->AddVazPage(this);
    else TCustomRibbonPage::SetParent(nullptr);
}

void TVazPage::SetParent(TWinControl* AParent) {
    if (dynamic_cast<TVazDockPanel*>(AParent) || dynamic_cast<TVazCustomToolBar*>(AParent)) throw Exception("Invalid Parent");
    auto* PagerParent = dynamic_cast<TVazToolBarPager*>(AParent);
    auto* PageParent = dynamic_cast<TVazPage*>(AParent);
    TVazToolBarPager* Pager = VazToolBarPager();
    if (!Pager || FUpdatingParent || (!PagerParent && !PageParent)) {
        if (Pager && !FUpdatingParent && !PagerParent && !PageParent) Pager->RemoveVazPage(this);
        TCustomRibbonPage::SetParent(AParent);
        if (PagerParent && PagerParent->IndexOfPage(this) < 0) PagerParent->AddVazPage(this);
        return;
    }
    TVazToolBarPager* Target = PagerParent ? PagerParent : PageParent->VazToolBarPager();
    if (Target && Target != Pager) {
        FUpdatingParent = true;
        try {
            SetVazToolBarPager(Target);
        } catch (...) {
            FUpdatingParent = false;
            throw;
        }
        FUpdatingParent = false;
    }
    Pager = VazToolBarPager();
    if (!Pager || Pager != Target) throw Exception("Invalid Parent");
    if (PageParent) {
        const Integer From = Pager->IndexOfPage(this), To = Pager->IndexOfPage(PageParent);
        if (From < 0 || To < 0) throw Exception("Invalid Parent " + IntToStr(From) + ":" + IntToStr(To));
        Pager->MoveVazPage(From, To);
    }
    if (Parent() != Pager) TCustomRibbonPage::SetParent(Pager);
    Pager->Invalidate();
    Invalidate();
}

// Streamed pages join the pager they are read into.
void TVazPage::ReadState(TReader* Reader) {
    TCustomRibbonPage::ReadState(Reader);
    if (auto* Pager = dynamic_cast<TVazToolBarPager*>(Reader->Parent())) Pager->AddVazPage(this);
}

void TVazPage::Loaded() {
    TCustomRibbonPage::Loaded();
    FVazToolBars.clear();
    for (Integer I = 0; I < ControlCount(); ++I)
        if (auto* T = dynamic_cast<TVazToolBar*>(Controls(I))) FVazToolBars.push_back(T);
    std::stable_sort(FVazToolBars.begin(), FVazToolBars.end(), [](auto* A, auto* B) { return A->Left() < B->Left(); });
    PositionToolBars();
    UpdateAllToolBars();
}

void TVazPage::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    TCustomRibbonPage::SetBounds(ALeft, ATop, AWidth, AHeight);
    PositionToolBars();
}

void TVazPage::AlignControls(TControl* AControl, TRect& Rect) {
    TCustomRibbonPage::AlignControls(AControl, Rect);
    PositionToolBars();
}

// After a resize has fitted the toolbars, the row starts unscrolled.
void TVazPage::Dispatch(TMessage& Message) {
    TCustomRibbonPage::Dispatch(Message);
    if (Message.Msg == WM_SIZE) ResetToolBarScroll();
}

void TVazPage::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomRibbonPage::MouseDown(Button, Shift, X, Y);
    if (FToolBarShortCutShowing) HideToolBarShortCutHints();
}

// ---------------------------------------------------------------------------------------------
// Toolbars

TVazToolBar* TVazPage::CreateVazToolBar() {
    auto* T = new TVazToolBar(this);
    T->SetAutoSize(false);
    T->SetShowRightHandle(false);
    T->SetShowCaption(true);
    T->SetCaptionPosition(TCaptionPosition::cpBottom);
    T->SetCaptionAlignment(TAlignment::taCenter);
    T->SetBounds(T->Left(), T->Top(), 120, 26);
    T->SetCaption("Untitled");
    AddVazToolBar(T);
    T->SetParentStyler(true);
    if (!IsDesigning() && !IsLoading()) T->SetPropertiesLoaded(true);
    return T;
}

// At run time a ribbon group shows its caption centred below its buttons, without a handle.
Integer TVazPage::AddVazToolBar(TVazCustomToolBar* ToolBar) {
    if (!ToolBar || FCloning || IndexOfVazToolBar(ToolBar) >= 0) return -1;
    if (!IsLoading() && !IsDesigning()) {
        ToolBar->SetShowRightHandle(false);
        ToolBar->SetShowCaption(true);
        ToolBar->SetCaptionPosition(TCaptionPosition::cpBottom);
        ToolBar->SetCaptionAlignment(TAlignment::taCenter);
    }
    return TCustomRibbonPage::AddVazToolBar(ToolBar);
}

void TVazPage::HideCompactWindowOfVazToolBars() {
    if (IsDesigning() || IsLoading() || !Visible()) return;
    for (TVazCustomToolBar* T : TVazToolBarList(FVazToolBars)) T->HideCompactWindow();
}

TVazCustomToolBar* TVazPage::GetFirstToolBar(bool VisibleOnly) {
    for (TVazCustomToolBar* T : FVazToolBars)
        if (!VisibleOnly || T->Visible()) return T;
    return nullptr;
}

void TVazPage::InvalidateToolBars() {
    if (!Visible()) return;
    for (TVazCustomToolBar* T : FVazToolBars) T->Invalidate();
}

void TVazPage::ApplyToolBarTones() {
    for (TVazCustomToolBar* T : FVazToolBars) T->ApplyColorTones();
}

void TVazPage::RevertToolBarTones() {
    for (TVazCustomToolBar* T : FVazToolBars) T->RevertColorTones();
}

// ---------------------------------------------------------------------------------------------
// Tab properties

void TVazPage::TabChanged(bool Remeasure) {
    if (TVazToolBarPager* Pager = VazToolBarPager()) {
        if (Remeasure) Pager->RemeasureTabs();
        Pager->Invalidate();
    }
    Invalidate();
}

void TVazPage::SetCaption(const String& Value) {
    if (Value == FCaption) return;
    FCaption = Value;
    TabChanged(true);
    TVazToolBarPager* Pager = VazToolBarPager();
    if (Pager && Pager->FIsAeroVista && IsInTabGroup()) Pager->TabGroupsChanged(this);
}

void TVazPage::SetWideCaption(const String& Value) {
    if (Value == FWideCaption) return;
    FWideCaption = Value;
    TabChanged(true);
}

void TVazPage::SetTabVisible(bool Value) {
    if (Value == FTabVisible) return;
    FTabVisible = Value;
    if (!Value)
        for (TVazCustomToolBar* T : TVazToolBarList(FVazToolBars)) T->HideCompactWindow();
    if (TVazToolBarPager* Pager = VazToolBarPager()) {
        Pager->FitTabs();
        Pager->ResetTabScroll();
        Pager->Invalidate();
        if (Pager->FIsAeroVista && Pager->FCaptionLayer) Pager->FCaptionLayer->Invalidate();
        if (TVazPage* Active = Pager->ActivePage()) Active->Invalidate();
    }
    Invalidate();
}

void TVazPage::SetTabEnabled(bool Value) {
    if (Value == FTabEnabled) return;
    FTabEnabled = Value;
    TabChanged(false);
}

void TVazPage::SetImageIndex(Integer Value) {
    FImageIndex = Value;
    if (TVazToolBarPager* Pager = VazToolBarPager()) {
        Pager->UpdateTabMetrics();
        Pager->Invalidate();
    }
}

void TVazPage::SetOfficeHint(TVazHintInfo* Value) { FOfficeHint->Assign(Value); }

Integer TVazPage::PageIndex() const {
    TVazToolBarPager* Pager = VazToolBarPager();
    return Pager ? Pager->IndexOfPage(const_cast<TVazPage*>(this)) : -1;
}

void TVazPage::SetPageIndex(Integer Value) {
    TVazToolBarPager* Pager = VazToolBarPager();
    if (!Pager || Value < 0 || Value >= Pager->VazPageCount()) return;
    Pager->MoveVazPage(PageIndex(), Value);
    Pager->ArrangeTabs();
    Pager->Invalidate();
    Invalidate();
}

// ---------------------------------------------------------------------------------------------
// Services for the pager's tab row

Integer TVazPage::GetTabWidth() {
    TVazToolBarPager* Pager = VazToolBarPager();
    const Integer Index = Pager ? Pager->IndexOfPage(this) : -1;
    if (Index < 0) return FTabClientWidth;
    Pager->LayOutAddedTabs();
    return Pager->TabWidth(Index);
}

bool TVazPage::IsInTabGroup() {
    TVazToolBarPager* Pager = VazToolBarPager();
    return Pager && Pager->GetTabGroupIndexOfTab(Pager->IndexOfPage(this)) >= 0;
}

Integer TVazPage::GetBorderIndent() {
    TVazToolBarPager* Pager = VazToolBarPager();
    return Pager ? Pager->GetBorderIndent() : 0;
}

// ---------------------------------------------------------------------------------------------
// The tab's key tip

void TVazPage::ShowShortCutHint() {
    TVazToolBarPager* Pager = VazToolBarPager();
    if (!Pager || !FTabEnabled || !FTabVisible) return;
    if (!FShortCutHint) FShortCutHint = Pager->CreateShortCutHintWindow();
    if (!FShortCutHint) return;
    FShortCutHint->Hide();
    FShortCutHint->SetCaption(FShortCutHintText);
    FShortCutHint->SetColor(clWhite);
    const TGlowButtonAppearance* Look = Pager->FItones && Pager->FGlowButtonAppearance
                                            ? Pager->FGlowButtonAppearance.get()
                                            : Pager->CurrentToolBarStyler()->GlowButtonAppearance();
    FShortCutHint->SetColorTo(Look->Color());
    const TRect R = Pager->GetTabRect(this);
    const TPoint P = Pager->ClientToScreen(R.TopLeft());
    const Integer W = FShortCutHint->Width(), H = FShortCutHint->Height();
    TPoint At{FShortCutHint->Left(), FShortCutHint->Top()};
    switch (FShortCutHintPos) {
        case TShortCutHintPos::shpLeft: At = {P.X - W / 2, P.Y + (R.Height() - H) / 2}; break;
        case TShortCutHintPos::shpTop: At = {P.X + (R.Width() - W) / 2, P.Y - H / 2}; break;
        case TShortCutHintPos::shpRight: At = {P.X + R.Width() - W / 2, P.Y + (R.Height() - H) / 2}; break;
        case TShortCutHintPos::shpBottom: At = {P.X + (R.Width() - W) / 2, P.Y + R.Height() - H / 2}; break;
        default: break;
    }
    FShortCutHint->SetBounds(At.X, At.Y, W, H);
    FShortCutHint->Show();
}

void TVazPage::HideShortCutHint() {
    TVazToolBarPager* Pager = VazToolBarPager();
    if (!FShortCutHint || !Pager) return;
    FShortCutHint->Hide();
    Pager->FreeShortCutHintWindow(FShortCutHint);
    FShortCutHint = nullptr;
}

// ---------------------------------------------------------------------------------------------
// The floating ribbon's copy: the toolbars move into it and come back before it goes.

TVazPage* TVazPage::CreateClone(TMinimizedRibbonWindow* Window) {
    TVazToolBarPager* Pager = VazToolBarPager();
    if (!Window || !Pager) return nullptr;
    FreeClone();
    FOldAutoPosition = FAutoPosition;
    FAutoPosition = false;
    auto* Clone = new TVazPage(Window);
    Clone->SetParent(Window);
    FSelfClone = Clone;
    Clone->FSelfClone = this;
    Clone->FVazToolBarPager = Pager;
    Clone->FAutoPosition = false;
    Clone->FCaption = FCaption;
    Clone->FWideCaption = FWideCaption;
    Clone->Font()->Assign(Font());
    Clone->SetShowHint(ShowHint());
    Clone->FOfficeHint->Assign(FOfficeHint.get());
    Clone->FShortCutHintPos = FShortCutHintPos;
    Clone->OnMouseDown = OnMouseDown;
    Clone->OnMouseMove = OnMouseMove;
    Clone->OnMouseUp = OnMouseUp;
    Integer H = Pager->FExpandedHeight - Pager->TabSettings()->Height() - GetBorderIndent() - 1;
    if (Pager->Caption()->Visible()) H -= Pager->Caption()->Height();
    Clone->SetBounds(Clone->Left(), Clone->Top(), Width(), H);
    MoveToolBarsToClone();
    Clone->FAutoPosition = true;
    Clone->PositionToolBars();
    return Clone;
}

void TVazPage::MoveToolBarsToClone() {
    auto* Clone = dynamic_cast<TVazPage*>(FSelfClone);
    if (!Clone) return;
    FCloning = Clone->FCloning = true;
    Clone->FVazToolBars = FVazToolBars;
    for (TVazCustomToolBar* T : FVazToolBars) T->SetParent(Clone);
    FCloning = Clone->FCloning = false;
}

void TVazPage::TakeBackToolBars() {
    auto* Clone = dynamic_cast<TVazPage*>(FSelfClone);
    if (!Clone) return;
    FCloning = Clone->FCloning = true;
    for (TVazCustomToolBar* T : TVazToolBarList(Clone->FVazToolBars)) T->SetParent(this);
    FCloning = Clone->FCloning = false;
}

void TVazPage::FreeClone() {
    auto* Clone = dynamic_cast<TVazPage*>(FSelfClone);
    if (!Clone) return;
    TakeBackToolBars();
    FSelfClone = nullptr;
    delete Clone;
    FAutoPosition = FOldAutoPosition;
    SetWidth(Width() - 1);
    SetWidth(Width() + 1);
}
