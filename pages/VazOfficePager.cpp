// The pager's life, its page list, the active page with the change sequence, and the base styler.
#include "pages/VazOfficePager.h"

#include <algorithm>

#include "graphics/VazDWM.h"
#include "pages/VazOfficePagerPrivate.h"
#include "pages/VazOfficePagerStylers.h"
#include "platform/forms/Dialogs.h"
#include "platform/rtl/SysUtils.h"

using namespace VazOfficePagerPrivate;
using VazOfficePager::TDbgList;

UINT WM_OPDESTROYCLOSEBTN() {
    static const UINT Message = RegisterWindowMessage("OPDESTROYCLOSEBTN");
    return Message;
}

UINT VazOfficePagerPrivate::WM_OPALIGNPAGES() {
    static const UINT Message = RegisterWindowMessage("OPALIGNPAGES");
    return Message;
}

// ---------------------------------------------------------------------------------------------
// The base styler

void SetDefaultPagerButtonColors(TGlowButtonAppearance* A) {
    A->SetColor(0xEEDBC8), A->SetColorTo(0xF6DDC9), A->SetColorMirror(0xEDD4C0), A->SetColorMirrorTo(0xF7E1D0);
    A->SetBorderColor(0xE0B99B);
    A->SetColorHot(0xEBFDFF), A->SetColorHotTo(0xACECFF), A->SetColorMirrorHot(0x59DAFF), A->SetColorMirrorHotTo(0xA4E9FF);
    A->SetBorderColorHot(0x99CEDB);
    A->SetColorDown(0x76AFF1), A->SetColorDownTo(0x4190F3), A->SetColorMirrorDown(0x0E72F1), A->SetColorMirrorDownTo(0x4C9FFD);
    A->SetBorderColorDown(0x45667B);
    A->SetColorChecked(0xB5DBFB), A->SetColorCheckedTo(0x78C7FE), A->SetColorMirrorChecked(0x9FEBFD);
    A->SetColorMirrorCheckedTo(0x56B4FE), A->SetBorderColorChecked(0x45667B);
    for (auto Setter : {&TGlowButtonAppearance::SetGradient, &TGlowButtonAppearance::SetGradientMirror,
                        &TGlowButtonAppearance::SetGradientHot, &TGlowButtonAppearance::SetGradientMirrorHot,
                        &TGlowButtonAppearance::SetGradientDown, &TGlowButtonAppearance::SetGradientMirrorDown,
                        &TGlowButtonAppearance::SetGradientChecked, &TGlowButtonAppearance::SetGradientMirrorChecked,
                        &TGlowButtonAppearance::SetGradientDisabled, &TGlowButtonAppearance::SetGradientMirrorDisabled})
        (A->*Setter)(TGDIPGradient::ggVertical);
}

TCustomVazOfficePagerStyler::TCustomVazOfficePagerStyler(TComponent* AOwner)
    : TComponent(AOwner),
      FControlList(std::make_unique<TDbgList>()),
      FTabAppearance(std::make_unique<TTabAppearance>()),
      FPageAppearance(std::make_unique<TVistaBackground>()),
      FGlowButtonAppearance(std::make_unique<TGlowButtonAppearance>()) {
    FTabAppearance->OnChange = [this](TObject*) { NotifyControls(1); };
    FTabAppearance->FOnFontChange = [this](TObject*) { NotifyControls(5); };
    FPageAppearance->OnChange = [this](TObject*) { NotifyControls(2); };
    SetDefaultPagerButtonColors(FGlowButtonAppearance.get());
    FGlowButtonAppearance->OnChange = [this](TObject*) { NotifyControls(4); };
}

TCustomVazOfficePagerStyler::~TCustomVazOfficePagerStyler() {
    Destroying();
    for (Integer I = FControlList->Count() - 1; I >= 0; --I) {
        auto* Pager = static_cast<TVazOfficePager*>(FControlList->Items(I));
        if (Pager->VazOfficePagerStyler() == this && !BeingDestroyed(Pager)) Pager->SetVazOfficePagerStyler(nullptr);
    }
}

void TCustomVazOfficePagerStyler::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TCustomVazOfficePagerStyler*>(Source);
    if (!S) return TComponent::Assign(Source);
    FTabAppearance->Assign(S->FTabAppearance.get());
    FPageAppearance->Assign(S->FPageAppearance.get());
    SetRoundEdges(S->FRoundEdges);
    FBlendFactor = S->FBlendFactor;
    SetShowShadow(S->FShowShadow);
    SetShow3D(S->FShow3D);
}

void TCustomVazOfficePagerStyler::AddControl(TVazOfficePager* Pager) {
    FControlList->Add(Pager);
    Pager->FreeNotification(this);
}

void TCustomVazOfficePagerStyler::RemoveControl(TVazOfficePager* Pager) { FControlList->Remove(Pager); }

void TCustomVazOfficePagerStyler::NotifyControls(Integer Code) {
    if (BeingDestroyed(this)) return;
    for (Integer I = 0; I < FControlList->Count(); ++I)
        static_cast<TVazOfficePager*>(FControlList->GetItemsEx(I))->ApplyStylerChange(Code);
}

void TCustomVazOfficePagerStyler::NotifyTones(const TColorTones& Tones) {
    if (BeingDestroyed(this)) return;
    for (Integer I = 0; I < FControlList->Count(); ++I)
        static_cast<TVazOfficePager*>(FControlList->GetItemsEx(I))->SetColorTones(Tones);
}

void TCustomVazOfficePagerStyler::SetRoundEdges(bool Value) {
    FRoundEdges = Value;
    NotifyControls(3);
}

void TCustomVazOfficePagerStyler::SetShowShadow(bool Value) {
    if (FShowShadow == Value) return;
    FShowShadow = Value;
    NotifyControls(1);
}

void TCustomVazOfficePagerStyler::SetShow3D(bool Value) {
    if (FShow3D == Value) return;
    FShow3D = Value;
    NotifyControls(1);
}

void TCustomVazOfficePagerStyler::SetTabRounding(TTabRounding Value) {
    if (FTabRounding == Value) return;
    FTabRounding = Value;
    NotifyControls(2);
}

void TCustomVazOfficePagerStyler::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && !BeingDestroyed(this)) FControlList->Remove(AComponent);
}

// ---------------------------------------------------------------------------------------------
// Construction and destruction

TVazOfficePager::TVazOfficePager(TComponent* AOwner)
    : TCustomControl(AOwner),
      FVazPages(std::make_unique<TDbgList>()),
      FTabSettings(std::make_unique<TPagerTabSettings>()),
      FTabScroller(std::make_unique<TPagerTabScroller>()),
      FOfficeHint(std::make_unique<TVazHintInfo>()),
      FButtonSettings(std::make_unique<TPageButtonSettings>()),
      FShortCutHintWinList(std::make_unique<TDbgList>()),
      FButtonsBkg(std::make_unique<TBitmap>()),
      FClosedPageList(std::make_unique<TStringList>()),
      FAlive(std::make_shared<bool>(true)) {
    FIsAeroVista = IsComCtl32V6() && IsVistaOrLater() && IsCompositionActive() && !Designing(this);
    SetControlStyle(ControlStyle() + TControlStyle{TControlStyleItem::csAcceptsControls} - TControlStyle{TControlStyleItem::csOpaque});
    FFloatingPagerWindowClass = [](TComponent* Owner) -> TForm* { return new TFloatingPagerWindow(Owner); };
    FPagerEdit = new TPagerEdit(this);
    FPagerEdit->SetVisible(false);
    FInternalOfficePagerStyler = new TCustomVazOfficePagerStyler(this);
    FInternalOfficePagerStyler->SetName("InternalStyler");
    FInternalOfficePagerStyler->SetSubComponent(true);
    FCurrentOfficePagerStyler = FInternalOfficePagerStyler;
    FInternalOfficePagerStyler->AddControl(this);
    FTabSettings->FPager = this;
    FTabSettings->OnChange = [this](TObject* Sender) { TabSettingsChanged(Sender); };
    SetShowHint(false);
    FButtonSettings->OnChange = [this](TObject* Sender) { ButtonSettingsChanged(Sender); };
    FIsWinXP = IsComCtl32V6();
    SetDoubleBuffered(true);
    SetBounds(Left(), Top(), 400, 200);
    FDesignTime = Designing(this) && AOwner && !Reading(AOwner) && !Loading(AOwner);
    {
        TVazOfficePagerOfficeStyler Look(nullptr);
        Look.SetStyle(TOfficePagerStyle::psOffice2007Luna);
        FInternalOfficePagerStyler->Assign(&Look);
    }
}

TVazOfficePager::~TVazOfficePager() {
    Destroying();
    *FAlive = false;
    SetHiddenPagesBehind(false);
    WatchForm(false);
    delete FPagerEdit;
    delete FBrGlowTimer;
    if (!Designing(this)) delete FArrow;
    if (FOfficePagerStyler) FOfficePagerStyler->RemoveControl(this);
    FInternalOfficePagerStyler->RemoveControl(this);
    delete FInternalOfficePagerStyler;
    for (Integer I = 0; I < FVazPages->Count(); ++I) {
        TVazOfficePage* Page = VazPages(I);
        Page->FVazOfficePager = nullptr;
        if (Page->FParentPager == this) Page->FParentPager = nullptr;  // floated once and docked back
    }
    if (FFloatingPages)
        for (Integer I = 0; I < FFloatingPages->Count(); ++I) GetFloatingPages(I)->FParentPager = nullptr;
    for (TVazGlowButton* Button : {FCloseButtonGlobal, FPageListButton, FScrollPrevButton, FScrollNextButton,
                                   FScrollFirstButton, FScrollLastButton, FClosedListButton})
        delete Button;
    delete FInternalClosedListMenu;
    for (Integer I = 0; I < FShortCutHintWinList->Count(); ++I)
        delete static_cast<TShortCutHintWindow*>(FShortCutHintWinList->Items(I));
    DestroyPendingButtons();
}

void TVazOfficePager::Loaded() {
    TCustomControl::Loaded();
    FPropertiesLoaded = true;
    UpdateTabScroller();
    UpdateMultiLine();
    UpdateButtons();
}

void TVazOfficePager::CreateWnd() {
    TCustomControl::CreateWnd();
    if (FHiddenPagesBehind) AlignPages();  // the old window took the message along
    TCustomForm* Form = nullptr;
    if (!Designing(this)) {
        for (TWinControl* P = Parent(); P && !Form; P = P->Parent()) Form = dynamic_cast<TForm*>(P);
        if (Form) FFormScaled = Form->Scaled();
        FDPIScale = CalcDCDPIScale(Canvas()->Handle(), FFormScaled);
        if (FDPIScale == 0) FDPIScale = 1.0f;
        FTabSettings->FDPIScale = FDPIScale;
        FButtonSettings->FDPIScale = FDPIScale;
    }
    if (FDesignTime && !Name().empty() && AllowDefaultPages()) {
        FDesignTime = false;
        for (Integer I = 1; I <= 3; ++I) {
            auto* Page = new TVazOfficePage(Owner());
            Page->SetVazOfficePager(this);
            Page->SetName(Name() + IntToStr(I));
            Page->SetCaption(Page->Name());
            Page->SetTabIndex(I - 1);
        }
        SetActivePageIndex(0);
    }
    if (!FFormScaled) FCurrentOfficePagerStyler->TabAppearance()->Font()->SetSize(Font()->Size());
}

void TVazOfficePager::SetParent(TWinControl* AParent) {
    if (dynamic_cast<TVazOfficePager*>(AParent)) throw Exception("Invalid Parent");
    TCustomControl::SetParent(AParent);
    if (!FPropertiesLoaded && !Designing(this) && !Loading(this) && AParent) {
        Init();
        UpdateButtons();
    }
}

void TVazOfficePager::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == TOperation::opRemove && !BeingDestroyed(this)) {
        if (AComponent == FOfficePagerStyler) SetVazOfficePagerStyler(nullptr);
        if (AComponent == PopupMenu()) SetPopupMenu(nullptr);
        if (AComponent == FImages) SetImages(nullptr);
        if (AComponent == FDisabledImages) SetDisabledImages(nullptr);
        if (AComponent == FPageListMenu) SetPageListMenu(nullptr);
        if (AComponent == FClosedListMenu) FClosedListMenu = nullptr;
        if (auto* Page = dynamic_cast<TVazOfficePage*>(AComponent)) RemoveVazPage(Page);
    }
    TCustomControl::Notification(AComponent, Operation);
}

// Every page shares one place: all of them move only when it moved, else the one that asked. A
// hidden control that is not aligned (a page, a close button) takes no room from the others, which
// stay where they are.
void TVazOfficePager::AlignControls(TControl* AControl, TRect& Rect) {
    auto* Page = dynamic_cast<TVazOfficePage*>(AControl);
    // A page of no alignment of its own takes no room from the other controls: showing or hiding it
    // leaves them where they are, so a switch does not pass over every page.
    const bool PagePlacedHere = Page && Page->Align() == TAlign::alNone;
    if (!AControl || (!PagePlacedHere && (AControl->Visible() || AControl->Align() != TAlign::alNone)))
        TCustomControl::AlignControls(AControl, Rect);
    if (GetPageRect() != FAlignedPageRect) AlignPages();
    else if (Page) AlignPage(Page);
}

void TVazOfficePager::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
    for (Integer I = 0; I < VazPageCount(); ++I) Proc(VazPages(I));
    for (Integer I = 0; I < ControlCount(); ++I) {
        TControl* C = Controls(I);
        if (C->Owner() == Root && IndexOfPage(dynamic_cast<TVazOfficePage*>(C)) < 0) Proc(C);
    }
}

TCustomForm* TVazOfficePager::ParentForm() { return GetParentForm(this); }

// ---------------------------------------------------------------------------------------------
// The page list

TVazOfficePage* TVazOfficePager::AddVazPage() {
    auto* Page = new TVazOfficePage(this);
    AddVazPage(Page);
    return Page;
}

Integer TVazOfficePager::AddVazPage(const String& PageCaption) {
    auto* Page = new TVazOfficePage(this);
    Page->SetCaption(PageCaption);
    return AddVazPage(Page);
}

TVazOfficePage* TVazOfficePager::CloneVazPage(TVazOfficePage* AVazPage) {
    TVazOfficePage* Page = AddVazPage();
    if (AVazPage) Page->Assign(AVazPage);
    return Page;
}

Integer TVazOfficePager::AddVazPage(TVazOfficePage* VazPage) {
    if (!VazPage) return -1;
    TForm* Host = VazPage->GetFloatingWindow();
    // A page from no pager is new here and takes the next order number; a floating one keeps its own.
    if (!FClonedOfPager && !VazPage->FVazOfficePager && !VazPage->FFloating && IndexOfPage(VazPage) < 0)
        VazPage->FTabIndex = NextTabIndex();
    // A page joins one pager at a time: the one it leaves (a floating window's) lets it go.
    if (VazPage->FVazOfficePager && VazPage->FVazOfficePager != this) VazPage->FVazOfficePager->RemoveVazPage(VazPage);
    Integer Result = IndexOfPage(VazPage);
    if (Result < 0) {
        Result = FVazPages->Add(VazPage);
        VazPage->FIndexHint = Result;
        VazPage->FVazOfficePager = this;
        if (FNextTabIndex >= 0) FNextTabIndex = std::max(FNextTabIndex, VazPage->FTabIndex + 1);
        if (FShownTabsKnown && VazPage->TabVisible()) FShownTabs.push_back(Result);
        if (FFloatingPages) FFloatingPages->Remove(VazPage);
        if (Designing(this) && FCurrentOfficePagerStyler) {
            if (!VazPage->UsePageAppearance())
                VazPage->PageAppearance()->Assign(FItones ? FPageAppearance.get() : FCurrentOfficePagerStyler->PageAppearance());
            if (!VazPage->UseTabAppearance())
                VazPage->TabAppearance()->Assign(FItones ? FTabAppearance.get() : FCurrentOfficePagerStyler->TabAppearance());
        }
    }
    VazPage->FVazOfficePager = this;
    // Hidden before it joins, a page makes no window until it shows.
    if (Result != FActivePageIndex) VazPage->SetVisible(false);
    if (VazPage->Parent() != this) VazPage->SetParent(this);
    AlignPage(VazPage);
    if (!FClonedOfPager) VazPage->FFloating = false;
    if (Host) {
        if (Host == FFloatingWindow) FFloatingWindow = nullptr;
        FreeFloatingWindow(Host);
    }
    InvalidateTab(-1);
    if (TVazOfficePage* Active = ActivePage()) {
        Active->BringToFront();
        Active->Invalidate();
    }
    // Each of the two ends in the buttons' update; the other has nothing to do here.
    FAddingPage = Result;
    if (FMultiLine) UpdateMultiLine();
    else UpdateTabScroller();
    FAddingPage = -1;
    return Result;
}

void TVazOfficePager::RemoveVazPage(TVazOfficePage* VazPage) {
    const Integer I = IndexOfPage(VazPage);
    if (I < 0) return;
    const bool HadActive = ActivePage() != nullptr;
    if (I == FActivePageIndex) SelectNextPage(true);
    if (const Integer Closed = FClosedPageList->IndexOfObject(VazPage); Closed >= 0) FClosedPageList->Delete(Closed);
    FVazPages->Delete(I);
    VazPage->FVazOfficePager = nullptr;
    ForgetPageCounts();
    FreeCloseButtons(VazPage);
    // The active index follows the list; a removed page that stayed active leaves no active page.
    const bool RemovedActive = FActivePageIndex == I;
    if (RemovedActive) {
        FActivePageIndex = -1;
        HidePage(VazPage);
    } else if (FActivePageIndex > I) {
        --FActivePageIndex;
    }
    if (VisibleTabCount() == 0) {
        if (TVazOfficePage* Active = ActivePage()) HidePage(Active);
        FActivePageIndex = -1;
        if (HadActive && OnChange && !BeingDestroyed(this) && !Loading(this)) OnChange(this);
    } else if (RemovedActive) {
        const Integer Target = I, Fallback = I > 0 ? I - 1 : 0;
        SetActivePageIndex(VisibleTabCount() > Target ? Target : Fallback);
    }
    if (!BeingDestroyed(this)) {
        UpdateButtons();
        UpdateTabScroller();
        UpdateMultiLine();
    }
    InvalidateTab(-1);
    Invalidate();
    if (TVazOfficePage* Active = ActivePage()) Active->Invalidate();
    else if (FClonedOfPager && Parent()) VazPage->FreeGlowTimer();
}

void TVazOfficePager::HidePage(TVazOfficePage* Page) {
    if (!Page->Visible()) return;
    Page->SetVisible(false);
    if (Page->OnHide) Page->OnHide(Page);
}

void TVazOfficePager::ClearVazPages() {
    for (Integer I = VazPageCount() - 1; I >= 0; --I) {
        TVazOfficePage* Page = VazPages(I);
        RemoveVazPage(Page);
        delete Page;
    }
}

void TVazOfficePager::MoveVazPage(Integer CurIndex, Integer NewIndex) {
    const Integer Count = VazPageCount();
    if (CurIndex < 0 || CurIndex >= Count || NewIndex < 0 || NewIndex >= Count) return;
    TVazOfficePage* Active = ActivePage();
    FVazPages->Move(CurIndex, NewIndex);
    ForgetPageCounts();
    // The active page keeps being active under its new index.
    if (Active) {
        const Integer Index = IndexOfPage(Active);
        if (Index != FActivePageIndex) {
            FActivePageIndex = -1;
            SetActivePageIndex(Index);
        }
    }
    UpdateTabScroller();
    UpdateMultiLine();
    if (OnTabMoved) OnTabMoved(this, CurIndex, NewIndex);
}

void TVazOfficePager::ResetPages() {
    if (FFloatingPages)
        for (Integer I = FFloatingPages->Count() - 1; I >= 0; --I) {
            TVazOfficePage* Page = GetFloatingPages(I);
            const Integer Order = Page->TabIndex();
            AddVazPage(Page);
            Page->SetTabIndex(Order);
        }
    for (Integer I = 0; I < VazPageCount(); ++I) VazPages(I)->SetTabVisible(true);
    for (Integer K = 0; K < VazPageCount(); ++K)
        if (TVazOfficePage* Page = PageAtTabIndex(K)) MoveVazPage(IndexOfPage(Page), K);
}

TVazOfficePage* TVazOfficePager::PageByName(const String& Value) const {
    if (Value.empty()) return nullptr;
    for (Integer I = 0; I < VazPageCount(); ++I)
        if (SameText(VazPages(I)->Name(), Value)) return VazPages(I);
    return nullptr;
}

TVazOfficePage* TVazOfficePager::PageByCaption(const String& Value) const {
    if (Value.empty()) return nullptr;
    for (Integer I = 0; I < VazPageCount(); ++I)
        if (SameText(VazPages(I)->Caption(), Value)) return VazPages(I);
    return nullptr;
}

TVazOfficePage* TVazOfficePager::VazPages(Integer Index) const {
    return static_cast<TVazOfficePage*>(FVazPages->GetItemsEx(Index));
}

Integer TVazOfficePager::VazPageVisibleCount() const {
    Integer Result = 0;
    for (Integer I = 0; I < VazPageCount(); ++I) Result += VazPages(I)->Visible();
    return Result;
}

Integer TVazOfficePager::VisibleTabCount() const { return Integer(ShownTabs().size()); }

const std::vector<Integer>& TVazOfficePager::ShownTabs() const {
    if (!FShownTabsKnown) {
        FShownTabs.clear();
        for (Integer I = 0; I < VazPageCount(); ++I)
            if (VazPages(I)->TabVisible()) FShownTabs.push_back(I);
        FShownTabsKnown = true;
    }
    return FShownTabs;
}

Integer TVazOfficePager::FirstScrolledTab(Integer Fixed) const {
    const std::vector<Integer>& Shown = ShownTabs();
    const size_t At = size_t(std::lower_bound(Shown.begin(), Shown.end(), Fixed) - Shown.begin()) + size_t(FTabScroller->Position());
    return At < Shown.size() ? Shown[At] : VazPageCount();
}

// A page's own place is tried first: it holds while the list only grows.
Integer TVazOfficePager::IndexOfPage(TVazOfficePage* VazPage) const {
    if (!VazPage || VazPage->FVazOfficePager != this) return -1;  // the list holds only its own pages
    const Integer Hint = VazPage->FIndexHint;
    if (Hint >= 0 && Hint < VazPageCount() && FVazPages->Items(Hint) == VazPage) return Hint;
    return VazPage->FIndexHint = FVazPages->IndexOf(VazPage);
}

TVazOfficePage* TVazOfficePager::PageAtTabIndex(Integer TabIndex) const {
    for (Integer I = 0; I < VazPageCount(); ++I)
        if (VazPages(I)->TabIndex() == TabIndex) return VazPages(I);
    return nullptr;
}

TVazOfficePage* TVazOfficePager::FindNextPage(TVazOfficePage* CurPage, bool GoForward, bool CheckTabVisible) const {
    const Integer Count = VazPageCount();
    if (Count == 0) return nullptr;
    Integer I = IndexOfPage(CurPage);
    if (I < 0) return VazPages(GoForward ? 0 : Count - 1);
    for (Integer Step = 0; Step < Count; ++Step) {
        I = GoForward ? (I + 1) % Count : (I + Count - 1) % Count;
        if (!CheckTabVisible || VazPages(I)->TabVisible()) return VazPages(I);
    }
    return nullptr;
}

void TVazOfficePager::SelectNextPage(bool GoForward) {
    if (!ActivePage()) return;
    const Integer Count = VazPageCount();
    Integer I = FActivePageIndex;
    for (Integer Step = 0; Step < Count; ++Step) {
        I = GoForward ? (I + 1) % Count : (I + Count - 1) % Count;
        if (I != FActivePageIndex && VazPages(I)->TabVisible() && VazPages(I)->TabEnabled()) {
            SetActivePageIndex(I);
            return;
        }
    }
}

void TVazOfficePager::InitOrder() {
    for (Integer I = 0; I < VazPageCount(); ++I) VazPages(I)->SetTabIndex(I);
}

Integer TVazOfficePager::NextTabIndex() const {
    if (FNextTabIndex >= 0) return FNextTabIndex;
    Integer Result = 0;
    for (Integer I = 0; I < VazPageCount(); ++I) Result = std::max(Result, VazPages(I)->TabIndex() + 1);
    for (Integer I = 0; I < FloatingPageCount(); ++I) Result = std::max(Result, GetFloatingPages(I)->TabIndex() + 1);
    return FNextTabIndex = Result;
}

// ---------------------------------------------------------------------------------------------
// The active page

TVazOfficePage* TVazOfficePager::ActivePage() const {
    if (FActivePageIndex < 0 || FActivePageIndex >= VazPageCount()) return nullptr;
    return VazPages(FActivePageIndex);
}

void TVazOfficePager::SetActivePage(TVazOfficePage* Value) {
    const Integer Index = IndexOfPage(Value);
    if (Index >= 0) SetActivePageIndex(Index);
}

void TVazOfficePager::SetActivePageIndex(Integer Value) {
    const TRect R = GetTabRect(Value);
    if (R.Left == -1 && Value >= 0 && Value < VazPageCount()) {
        const std::vector<Integer>& Shown = ShownTabs();
        Integer Before = Integer(std::lower_bound(Shown.begin(), Shown.end(), Value) - Shown.begin());
        if (FFixedTabs > 0 && !Designing(this)) Before -= FFixedTabs;
        FTabScroller->SetPosition(std::min(Before, FTabScroller->Max()));
    }
    ChangeActivePage(Value);
    InvalidateTabsArea();
}

void TVazOfficePager::InvalidateTabsArea() {
    if (!HandleAllocated()) return;
    const RECT R = GetTabsAreaRect();
    InvalidateRect(Handle(), &R, TRUE);
}

// Shows the page without its OnShow, which the change sequence fires once itself.
void TVazOfficePager::ShowPageWithoutOnShow(TVazOfficePage* Page) {
    TNotifyEvent Handler = std::move(Page->OnShow);
    Page->OnShow = nullptr;
    Page->SetVisible(true);
    Page->BringToFront();
    Page->OnShow = std::move(Handler);
}

void TVazOfficePager::ChangeActivePage(Integer Index) {
    if (Index < 0 || Index >= VazPageCount()) return;
    if (Index == FActivePageIndex && VazPageCount() > 1) return;
    HideAllShortCutHints();
    bool Allow = true;
    if (OnChanging && FPropertiesLoaded && !BeingDestroyed(this)) OnChanging(this, FActivePageIndex, Index, Allow);
    if (!Allow) return;
    TCustomForm* Form = ParentForm();
    TVazOfficePage* OldPage = ActivePage();
    const bool FocusInPage = Form && OldPage && Form->ActiveControl() && OldPage->ContainsControl(Form->ActiveControl());
    if (OldPage) HidePage(OldPage);
    FActivePageIndex = Index;
    UpdateButtons();
    TVazOfficePage* Page = ActivePage();
    const bool Shown = Visible() || Designing(this);
    if (Page && Shown) {
        if (Page->ControlCount() == 0) ShowPageWithoutOnShow(Page);
        if (Form && OldPage && FocusInPage) Form->SetActiveControl(Page->CanFocus() ? static_cast<TWinControl*>(Page) : this);
    }
    if (Shown) {
        ShowPageWithoutOnShow(Page);
        if (!Designing(this) && Form && FocusInPage) Page->SelectFirstControl();
        if (!Loading(this) && HandleAllocated() && Visible() && Page->OnShow && Page->Visible()) Page->OnShow(Page);
    }
    if (OnChange && !BeingDestroyed(this) && !Loading(this)) OnChange(this);
    UpdateActiveRow();
    if (FMultiLine) UpdateButtons();
}

// ---------------------------------------------------------------------------------------------
// Messages

void TVazOfficePager::Dispatch(TMessage& Message) {
    const UINT Msg = Message.Msg;
    if (Msg == WM_OPALIGNPAGES()) {
        if (FHiddenPagesBehind) AlignPages();
        return;
    }
    if (Msg == WM_OPDESTROYCLOSEBTN()) {
        DestroyPendingButtons();
        TCustomControl::Dispatch(Message);
        return;
    }
    switch (Msg) {
        case WM_PAINT: WMPaint(Message); return;
        case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS; return;
        case CM_MOUSELEAVE: CMMouseLeave(Message); return;
        case CM_DIALOGKEY: CMDialogKey(Message); return;
        case CM_DIALOGCHAR: CMDialogChar(Message); return;
        case CM_HINTSHOW: CMHintShow(Message); return;
        case CM_DOCKCLIENT: CMDockClient(Message); return;
        case CM_UNDOCKCLIENT: CMUnDockClient(Message); return;
        case CM_DOCKNOTIFICATION: CMDockNotification(Message); return;
        default: break;
    }
    TCustomControl::Dispatch(Message);
    switch (Msg) {
        case WM_SIZE:
            AlignPages();
            UpdateTabScroller();
            if (FMultiLine) UpdateButtons();
            UpdateMultiLine();
            if (FButtonSettings->ClosedListButton()) UpdateClosedListButton();
            SetPageCachesValid(false);
            break;
        case CM_VISIBLECHANGED:
            if (TVazOfficePage* Page = ActivePage()) Page->SetVisible(Visible());
            break;
        case CM_FOCUSCHANGED: CMFocusChanged(Message); break;
        case WM_KILLFOCUS: HideAllShortCutHints(); break;
        case WM_LBUTTONDBLCLK: WMLButtonDblClk(Message); break;
        default: break;
    }
}

void TVazOfficePager::WndProc(TMessage& Message) {
    if (Message.Msg == WM_DESTROY && !Designing(this)) WatchForm(false);
    TCustomControl::WndProc(Message);
}

// ---------------------------------------------------------------------------------------------
// The styler and the pages' looks

void TVazOfficePager::SetVazOfficePagerStyler(TCustomVazOfficePagerStyler* Value) {
    SetPageCachesValid(false);
    if (Value == FOfficePagerStyler && Value) return;
    if (FOfficePagerStyler) {
        FOfficePagerStyler->RemoveControl(this);
        FOfficePagerStyler->RemoveFreeNotification(this);
    }
    FOfficePagerStyler = Value;
    if (Value) {
        FCurrentOfficePagerStyler = Value;
        Value->AddControl(this);
        Value->FreeNotification(this);
    } else {
        FCurrentOfficePagerStyler = FInternalOfficePagerStyler;
    }
    if (!BeingDestroyed(this) && !Loading(this))
        for (Integer I = 0; I < VazPageCount(); ++I) VazPages(I)->Invalidate();
    ApplyStylerChange(0);
    if (Value) Value->ReapplyTones();
    SetPageCachesValid(false);
    Invalidate();
}

void TVazOfficePager::ApplyStylerChange(Integer Code) {
    if (Designing(this) && FCurrentOfficePagerStyler) {
        CopyPageAppearanceToPages(FCurrentOfficePagerStyler->PageAppearance());
        CopyTabAppearanceToPages(FCurrentOfficePagerStyler->TabAppearance());
    }
    SetPageCachesValid(false);
    RepaintPagerAndActivePage();
    if (Code == 2 || Code == 4) UpdateButtons();
    else if (Code == 5) TabSettingsChanged(nullptr);
    if (FItones) {
        FItones = false;
        FTabRoundEdges = FShow3D = FShadow = true;
        UpdateButtons();
    }
    if (FOfficePagerStyler) FTabSettings->SetRounding(FOfficePagerStyler->TabRounding());
}

void TVazOfficePager::SetPageCachesValid(bool Value) {
    for (Integer I = 0; I < VazPageCount(); ++I) VazPages(I)->FValidCache = Value;
}

void TVazOfficePager::CopyPageAppearanceToPages(TVistaBackground* Value) {
    if (!Value) return;
    for (Integer I = 0; I < VazPageCount(); ++I)
        if (!VazPages(I)->UsePageAppearance()) VazPages(I)->PageAppearance()->Assign(Value);
}

void TVazOfficePager::CopyTabAppearanceToPages(TTabAppearance* Value) {
    if (!Value) return;
    for (Integer I = 0; I < VazPageCount(); ++I)
        if (!VazPages(I)->UseTabAppearance()) VazPages(I)->TabAppearance()->Assign(Value);
}

TVazOfficePager::TTabAppearance* TVazOfficePager::CurrentTabAppearance() const {
    return FItones && FTabAppearance ? FTabAppearance.get() : FCurrentOfficePagerStyler->TabAppearance();
}

TVazOfficePager::TVistaBackground* TVazOfficePager::CurrentPageAppearance() const {
    return FItones && FPageAppearance ? FPageAppearance.get() : FCurrentOfficePagerStyler->PageAppearance();
}

TVazOfficePager::TTabAppearance* TVazOfficePager::TabAppearanceOf(TVazOfficePage* Page) const {
    return Page && Page->UseTabAppearance() ? Page->TabAppearance() : CurrentTabAppearance();
}

TVazOfficePager::TVistaBackground* TVazOfficePager::PageAppearanceOf(TVazOfficePage* Page) const {
    return Page && Page->UsePageAppearance() ? Page->PageAppearance() : CurrentPageAppearance();
}

void TVazOfficePager::RepaintPagerAndActivePage() {
    Invalidate();
    if (TVazOfficePage* Page = ActivePage()) Page->Invalidate();
}

// ---------------------------------------------------------------------------------------------
// Simple setters

bool TVazOfficePager::Refuse(const char* Message) {
    MessageDlg(Message, TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}, 0);
    return false;
}

void TVazOfficePager::SetShowCloseOnNonSelectedTabs(bool Value) {
    if (FShowCloseOnNonSelectedTabs == Value) return;
    FShowCloseOnNonSelectedTabs = Value;
    UpdateTabScroller();
    UpdateMultiLine();
    InvalidateTab(-1);
}

void TVazOfficePager::SetShowNonSelectedTabs(bool Value) {
    FShowNonSelectedTabs = Value;
    InvalidateTab(-1);
}

void TVazOfficePager::SetText(const String& Value) {
    if (FText == Value) return;
    FText = Value;
    if (VazPageCount() == 0) Invalidate();
}

void TVazOfficePager::SetTransparent(bool Value) {
    if (FTransparent == Value) return;
    FTransparent = Value;
    Invalidate();
}

void TVazOfficePager::SetImages(TCustomImageList* Value) {
    ForgetPlaces();
    if (FImages) FImages->RemoveFreeNotification(this);
    FImages = Value;
    if (Value) Value->FreeNotification(this);
    RepaintPagerAndActivePage();
}

void TVazOfficePager::SetDisabledImages(TCustomImageList* Value) {
    ForgetPlaces();
    if (FDisabledImages) FDisabledImages->RemoveFreeNotification(this);
    FDisabledImages = Value;
    if (Value) Value->FreeNotification(this);
    RepaintPagerAndActivePage();
}

void TVazOfficePager::SetPageListMenu(TPopupMenu* Value) {
    if (FPageListMenu) FPageListMenu->RemoveFreeNotification(this);
    FPageListMenu = Value;
    if (Value) Value->FreeNotification(this);
}

void TVazOfficePager::SetClosedListMenu(TPopupMenu* Value) {
    if (FClosedListMenu) FClosedListMenu->RemoveFreeNotification(this);
    FClosedListMenu = Value;
    if (Value) Value->FreeNotification(this);
}

void TVazOfficePager::PaintDesignHint() {
    TCanvas* C = Canvas();
    C->Font()->Assign(Font());
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    const Integer H = C->TextHeight("gh"), Y = Height() / 2;
    C->TextOut(10, Y, "Right-click and choose \"New Page\"");
    C->TextOut(10, Y + H, "to insert a new tabsheet");
    C->Font()->SetStyle(C->Font()->Style() + TFontStyles{TFontStyle::fsItalic});
    C->TextOut(10, Y + 3 * H, "If no such right-click menu option appears");
    C->TextOut(10, Y + 4 * H, "please install designtime package!");
}

void TVazOfficePager::InsertPage() {
    const Integer Index = AddVazPage("VazOfficePage" + IntToStr(VazPageCount()));
    SetActivePageIndex(Index);
    if (OnInsertPage) OnInsertPage(this, ActivePage());
}

String TVazOfficePager::Version() const {
    const Integer V = GetVersionNr();
    return Format("%d.%d.%d.%d", {(V >> 24) & 0xFF, (V >> 16) & 0xFF, (V >> 8) & 0xFF, V & 0xFF});
}
