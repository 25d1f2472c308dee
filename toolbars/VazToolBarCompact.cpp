// A toolbar on a ribbon page: its glow buttons step between large, medium and small, and the
// whole toolbar collapses into one drop-down button whose window shows its controls in a clone.
#include <algorithm>

#include "platform/forms/ImgList.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "toolbarlook/VazToolBarMessages.h"
#include "toolbars/VazCompactWindow.h"
#include "toolbars/VazRibbonSeam.h"

namespace {

using enum TButtonSizeState;

bool Designing(const TComponent* C) { return C->ComponentState().Contains(TComponentStateItem::csDesigning); }
bool Loading(const TComponent* C) { return C->ComponentState().Contains(TComponentStateItem::csLoading); }

// A glow button that takes part in sizing at State: auto-size, in State, and allowed below it
// (Down) or above it (!Down).
TVazCustomGlowButton* Sizable(TControl* C, TButtonSizeState State, bool Down) {
    auto* B = dynamic_cast<TVazCustomGlowButton*>(C);
    if (!B || !B->AutoSize() || B->ButtonSizeState() != State) return nullptr;
    return (Down ? B->MinButtonSizeState() < State : State < B->MaxButtonSizeState()) ? B : nullptr;
}

// The width B takes at State: set with Apply, measured without.
Integer WidthAt(TVazCustomGlowButton* B, TButtonSizeState State, bool Apply) {
    if (Apply) {
        B->SetButtonSizeState(State);
        return B->Width();
    }
    TPoint Size;
    B->CalcButtonSize(State, Size);
    return Size.X;
}

// The last index I where the entries I and I - 1 both take part at State, -1 when none.
Integer LastPair(const TControlList& L, TButtonSizeState State, bool Down) {
    for (Integer I = Integer(L.size()) - 1; I >= 1; --I)
        if (Sizable(L[size_t(I)], State, Down) && Sizable(L[size_t(I - 1)], State, Down)) return I;
    return -1;
}

// Up to three buttons from I backwards become one column at To. With Column, they must share the
// Left of the button at I. Sum: the widths they had are added up rather than the largest taken.
struct TStep {
    Integer OldSum = 0, OldMax = 0, NewSum = 0, NewMax = 0;
};

TStep StepColumn(const TControlList& L, Integer I, TButtonSizeState From, TButtonSizeState To, bool Down, bool Column,
                 bool Apply) {
    TStep S;
    const Integer Left = L[size_t(I)]->Left();
    for (Integer K = 0; K < 3 && I - K >= 0; ++K) {
        TControl* C = L[size_t(I - K)];
        TVazCustomGlowButton* B = Column && C->Left() != Left ? nullptr : Sizable(C, From, Down);
        if (!B) break;
        S.OldSum += B->Width();
        S.OldMax = std::max(S.OldMax, B->Width());
        const Integer New = WidthAt(B, To, Apply);
        S.NewSum += New;
        S.NewMax = std::max(S.NewMax, New);
    }
    return S;
}

TVazCustomToolBar* CollapsedOf(TVazCustomToolBar* T) {
    return dynamic_cast<TCompactWindow*>(T->Parent()) && T->SelfClone() ? T->SelfClone() : T;
}

}  // namespace

void TVazCustomToolBar::InitCompact() {
    FICompactPicture = std::make_unique<TGDIPPicture>();
    FICompactPicture->OnChange = [this](TObject*) {
        if (FCompactBtn) FCompactBtn->SetPicture(FICompactPicture.get());
        Invalidate();
    };
    FOfficeHint = std::make_unique<TVazHintInfo>();
    FCompactMinWidth = Integer(Round(45 * ToolBarDPIScale));
}

// The clone goes with its window; the window goes before the toolbar's own parts.
void TVazCustomToolBar::FreeCompactWindow() {
    delete std::exchange(FCompactWindow, nullptr);
    FSelfClone = nullptr;
}

// Off a ribbon page the toolbar is no group: the parts kept for collapsing go.
void TVazCustomToolBar::FreeCompactParts() {
    if (FCompact || !FCompactWindow || IsRibbonGroup()) return;
    delete std::exchange(FCompactBtn, nullptr);
    FreeCompactWindow();
}

bool TVazCustomToolBar::IsRibbonGroup() const {
    return dynamic_cast<TCustomRibbonPage*>(Parent()) || dynamic_cast<TCompactWindow*>(Parent());
}

TCustomRibbonPager* TVazCustomToolBar::PagerOfPage() const {
    auto* Page = dynamic_cast<TCustomRibbonPage*>(Parent());
    return Page ? Page->VazToolBarPager() : nullptr;
}

IVazToolBarStylerClient* TVazCustomToolBar::CompactClone() { return FCompact ? FSelfClone : nullptr; }

// ---------------------------------------------------------------------------------------------
// Button sizing

bool TVazCustomToolBar::CanSizeStep() const { return FAutoPositionControls && FAutoSize && IsRibbonGroup() && !FCompact; }

Integer TVazCustomToolBar::ShrinkButtons(Byte& Kind, bool Apply) { return SizeStep(true, Kind, Apply); }
Integer TVazCustomToolBar::GrowButtons(Byte& Kind, bool Apply) { return SizeStep(false, Kind, Apply); }

// A measurement holds until the controls change or a step is applied: the page measures every
// toolbar on each resize.
Integer TVazCustomToolBar::SizeStep(bool Shrink, Byte& Kind, bool Apply) {
    if (!CanSizeStep()) return 0;
    TMeasuredStep& Measured = Shrink ? FMeasuredShrink : FMeasuredGrow;
    if (!Apply && Measured.Size >= 0) {
        if (Measured.Size > 0) Kind = Measured.Kind;
        return Measured.Size;
    }
    TMeasuredStep Step{0, Kind};
    bool Found = false;
    {
        const bool OldPositioning = std::exchange(FInternalControlPositioning, true);
        const bool OldUpdation = std::exchange(FInternalControlUpdation, true);
        TScopeGuard Restore([&] {
            FInternalControlPositioning = OldPositioning;
            FInternalControlUpdation = OldUpdation;
        });
        BuildSequenceList(&FSeqControlList, true);
        const TControlList& L = FSeqControlList;
        if (Shrink) {
            if (const Integer I = LastPair(L, bsLarge, true); I >= 0) {
                const TStep S = StepColumn(L, I, bsLarge, bsLabel, true, false, Apply);
                Step = {S.OldSum - S.NewMax, 1};
                Found = true;
            } else if (const Integer J = LastPair(L, bsLabel, true); J >= 0) {
                const TStep S = StepColumn(L, J, bsLabel, bsGlyph, true, true, Apply);
                Step = {S.OldMax - S.NewMax, 0};
                Found = true;
            }
        } else {
            if (const Integer I = LastPair(L, bsGlyph, false); I >= 0) {
                const TStep S = StepColumn(L, I, bsGlyph, bsLabel, false, true, Apply);
                Step = {S.NewMax - S.OldMax, 1};
                Found = true;
            } else if (const Integer J = LastPair(L, bsLabel, false); J >= 0) {
                const TStep S = StepColumn(L, J, bsLabel, bsLarge, false, false, Apply);
                Step = {S.NewSum - S.OldMax, 2};
                Found = true;
            }
        }
    }
    Step.Size = std::abs(Step.Size);
    if (Found) Kind = Step.Kind;
    if (Apply) {
        ForgetMeasuredSteps();
        if (Found) PositionControls(true);
    } else {
        Measured = Found ? Step : TMeasuredStep{0, 0};
    }
    return Step.Size;
}

void TVazCustomToolBar::ShrinkButtonsFully() {
    Byte Kind = 0;
    while (ShrinkButtons(Kind, true) != 0) {
    }
}

void TVazCustomToolBar::GrowButtonsFully() {
    Byte Kind = 0;
    while (GrowButtons(Kind, true) != 0) {
    }
}

// A large button of a ribbon group fills the height below the group's caption.
void TVazCustomToolBar::SetButtonSize(TObject* Sender, Integer&, Integer& H) {
    auto* B = dynamic_cast<TVazCustomGlowButton*>(Sender);
    if (B && B->ButtonSizeState() == bsLarge && (FAutoPositionControls || (FCompact && FOldAutoPosition)))
        H = Height() - (FCaptionHeight + 5);
}

void TVazCustomToolBar::HookGlowButton(TControl* Control) {
    auto* B = dynamic_cast<TVazCustomGlowButton*>(Control);
    if (!B || Designing(this) || !dynamic_cast<TCustomRibbonPage*>(Parent())) return;
    B->FOnSetButtonSize = [this](TObject* Sender, Integer& W, Integer& H) { SetButtonSize(Sender, W, H); };
    B->FOnInternalKeyDown = [this](TObject* Sender, Word& Key, TShiftState Shift) { GlowButtonKeyDown(Sender, Key, Shift); };
    B->FOnGetShortCutHintPos = [this](TObject* Sender, TButtonSizeState State, TShortCutHintPos& Pos) {
        GetButtonShortCutHintPos(Sender, State, Pos);
    };
}

void TVazCustomToolBar::HookGlowButtonEvents() {
    for (TControl* C : FATBControls) HookGlowButton(C);
}

// A group shown takes room from the others; one hidden gives it back.
void TVazCustomToolBar::PageVisibilityChanged() {
    auto* Page = dynamic_cast<TCustomRibbonPage*>(Parent());
    if (!Page || Floating()) return;
    Page->PositionToolBars();
    if (Visible()) Page->ShrinkToolBarsToFit();
    else Page->ExpandToolBarsToFit();
}

// ---------------------------------------------------------------------------------------------
// Widths

// The button kept hidden while the toolbar is expanded counts as none.
Integer TVazCustomToolBar::GetCompactWidth() {
    if (!dynamic_cast<TCustomRibbonPage*>(Parent())) return Width();
    if (!FCompactBtn || !FCompactBtn->Visible() || FCompactCaption.empty()) return FCompactMinWidth;
    TPoint Size;
    FCompactBtn->CalcButtonSize(bsLarge, Size);
    return std::max(Size.X, FCompactMinWidth);
}

// Measured with the clone's smallest buttons; the window shows them at their largest again.
Integer TVazCustomToolBar::GetExpandedWidth() {
    if (!FCompact || !dynamic_cast<TCustomRibbonPage*>(Parent()) || !FSelfClone) return Width();
    if (FOldAutoPosition && FOldAutoSize && !FCompactSmallest) {
        FSelfClone->ShrinkButtonsFully();
        FCompactSmallest = true;
    }
    return FSelfClone->Width();
}

// ---------------------------------------------------------------------------------------------
// Collapsing and expanding

void TVazCustomToolBar::SetCompact(bool Value) {
    auto* Page = dynamic_cast<TCustomRibbonPage*>(Parent());
    if (Value == FCompact || !Page) return;
    if (Value) {
        InternalSetCompact(true);
        FCompactMode = true;
    } else {
        FCompactMode = false;
        InternalSetCompact(false);
    }
    Page->UpdateAllToolBars();
}

void TVazCustomToolBar::InternalSetCompact(bool Value) {
    if (Value == FCompact || !dynamic_cast<TCustomRibbonPage*>(Parent()) || !FPropertiesLoaded || FCompactMode) return;
    if (Value) Collapse();
    else Expand();
}

// The window, the clone and the compact button are made at the first collapse and kept while the
// toolbar is a group: expanding hides them, and each collapse sets them up from the toolbar again.
void TVazCustomToolBar::Collapse() {
    FCompactChanging = true;
    FOldAutoPosition = FAutoPositionControls;
    FOldAutoSize = FAutoSize;
    FOldAutoArrangeButtons = FAutoArrangeButtons;
    SetAutoPositionControls(false);
    SetAutoSize(false);
    SetAutoArrangeButtons(false);
    if (!FCompactWindow) CreateCompactWindow();
    if (!FSelfClone) CreateClone();
    PrepareCompactWindow();
    TWinControl* Focused = FindControl(GetFocus());
    if (Focused && !ContainsControl(Focused)) Focused = nullptr;
    CopyToClone(true);
    SetWidth(GetCompactWidth());
    if (!FCompactBtn) CreateCompactButton();
    ShowCompactButton();
    SetWidth(GetCompactWidth());
    // The focus waits on the compact button, and the clone's window remembers where it was.
    if (Focused && Focused != this) {
        FCompactWindow->SetFocusedControl(Focused);
        if (FCompactBtn->CanFocus()) FCompactBtn->SetFocus();
    }
    FCompactChanging = false;
    FCompact = true;
}

void TVazCustomToolBar::CreateCompactWindow() {
    FCompactWindow = new TCompactWindow(this);
    FCompactWindow->SetParent(this);
    FCompactWindow->SetBorderIcons({});
    FCompactWindow->SetBorderStyle(TFormBorderStyle::bsNone);
    FCompactWindow->SetCtl3D(false);
    FCompactWindow->SetFormStyle(TFormStyle::fsStayOnTop);
    FCompactWindow->SetVisible(false);
    FCompactWindow->SetBounds(0, 0, 30, 30);
    if (TCustomForm* Form = GetParentForm(this)) FCompactWindow->Font()->Assign(Form->Font());
}

void TVazCustomToolBar::CreateClone() {
    FSelfClone = new TVazCustomToolBar(FCompactWindow);
    FSelfClone->SetParent(FCompactWindow);
    FSelfClone->FSelfClone = this;
}

// What the toolbar may have changed since the window and the clone were made.
void TVazCustomToolBar::PrepareCompactWindow() {
    const auto NameAfter = [this](TComponent* Part, const char* Suffix) {
        const String Wanted = Name().empty() ? String() : Name() + Suffix;
        if (Part->Name() != Wanted) Part->SetName(Wanted);
    };
    NameAfter(FCompactWindow, "_CompactWindow");
    NameAfter(FSelfClone, "_SelfClone");
    FCompactWindow->OnCloseQuery = FOnCompactCloseQuery;
    FCompactWindow->SetFocusedControl(nullptr);
    FSelfClone->OnDblClick = OnDblClick;
    FSelfClone->OnKeyPress = OnKeyPress;
    FSelfClone->OnKeyDown = OnKeyDown;
    FSelfClone->OnKeyUp = OnKeyUp;
    FSelfClone->FCompactShortCutHintShowing = false;
    FSelfClone->ForgetMeasuredSteps();
    FCompactWindow->SetVazToolBar(FSelfClone);
    FCompactWindow->SetWindowSize();
}

// What never changes in the compact button.
void TVazCustomToolBar::CreateCompactButton() {
    auto* B = new TVazGlowButton(this);
    FCompactBtn = B;
    B->SetVisible(false);
    B->SetParent(this);
    B->SetFocusType(TFocusType::ftNone);
    B->SetLayout(VazGlowButton::TButtonLayout::blGlyphTop);
    B->SetDropDownButton(true);
    B->SetDropDownPosition(TDropDownPosition::dpBottom);
    B->SetDropDownSplit(false);
    B->OnClick = [this](TObject* Sender) { OpenCompactWindow(Sender); };
    B->SetStyle(TVazButtonStyle::bsCheck);
    B->SetShortCutHintPos(TShortCutHintPos::shpBelowBottomCenter);
}

// The compact button as the toolbar has it now, shown in the toolbar's place.
void TVazCustomToolBar::ShowCompactButton() {
    TVazGlowButton* B = FCompactBtn;
    B->SetEnabled(true);
    B->SetDown(false);
    B->SetTransparent(false);
    B->SetParentFont(true);
    B->SetImages(nullptr);
    B->SetImageIndex(-1);
    B->SetPicture(FICompactPicture.get());
    if (FICompactPicture->Empty() && FImages && FCompactImageIndex >= 0) ApplyCompactImage();
    B->SetCaption(FCompactCaption);
    B->SetWideCaption(FWideCompactCaption);
    B->SetBounds(0, 0, GetCompactWidth(), Height());
    B->SetVisible(true);
    RegisterToolBarControl(B);
    UpdateCompactButtonAppearance();
    TCustomRibbonPager* Pager = PagerOfPage();
    const bool Tones = Pager && Pager->FItones && Pager->FGlowButtonAppearance;
    B->SetRounded(Tones ? Pager->FTabRoundEdges : true);
    if (Tones) {
        const TGlowButtonAppearance* Look = Pager->FGlowButtonAppearance.get();
        TGlowButtonAppearance* A = B->Appearance();
        A->SetColor(Look->Color());
        A->SetColorHot(Look->ColorHot());
        A->SetColorHotTo(Look->ColorHotTo());
        A->SetColorMirrorHot(Look->ColorMirrorHot());
        A->SetColorMirrorHotTo(Look->ColorMirrorHotTo());
        A->SetBorderColorHot(Look->BorderColorHot());
        for (auto Set : {&TGlowButtonAppearance::SetColorTo, &TGlowButtonAppearance::SetColorMirror,
                         &TGlowButtonAppearance::SetColorMirrorTo, &TGlowButtonAppearance::SetColorCheckedTo,
                         &TGlowButtonAppearance::SetColorMirrorChecked, &TGlowButtonAppearance::SetColorMirrorCheckedTo})
            (A->*Set)(clNone);
        if (!A->SystemFont()) B->Font()->SetColor(A->TextColor());
    }
    B->SetOfficeHint(FOfficeHint.get());
    B->SetShortCutHint(FCompactShortCutHint);
}

// Hidden and out of the toolbar's items, as if it were gone; its key tip goes with it.
void TVazCustomToolBar::HideCompactButton() {
    FCompactBtn->HideShortCutHint();
    FCompactBtn->Perform(CM_MOUSELEAVE);
    UnregisterToolBarControl(FCompactBtn);
    FCompactBtn->Hide();
}

// An image list of its own kind is drawn into the button's picture; a plain one is used directly.
void TVazCustomToolBar::ApplyCompactImage() {
    if (dynamic_cast<TImageList*>(FImages)) {
        FCompactBtn->SetImages(FImages);
        FCompactBtn->SetImageIndex(FCompactImageIndex);
        FCompactBtn->Picture()->Assign(nullptr);
        return;
    }
    const bool UseDisabled = !Enabled() && FDisabledImages;
    TCustomImageList* List = UseDisabled ? FDisabledImages : FImages;
    TBitmap Image;
    Image.SetPixelFormat(TPixelFormat::pf24bit);
    Image.SetSize(List->Width(), List->Height());
    Image.Canvas()->Brush()->SetColor(TColor(0xFFFFFF));
    Image.Canvas()->FillRect(TRect{0, 0, List->Width(), List->Height()});
    Image.SetTransparentColor(TColor(0xFFFFFF));
    Image.SetTransparentMode(TTransparentMode::tmAuto);
    List->Draw(Image.Canvas(), 0, 0, FCompactImageIndex, UseDisabled || Enabled());
    TMemoryStream Stream;
    Image.SaveToStream(&Stream);
    Stream.SetPosition(0);
    FCompactBtn->Picture()->LoadFromStream(&Stream);
    FCompactBtn->SetImageIndex(-1);
}

void TVazCustomToolBar::CopyToClone(bool WithControls) {
    TVazCustomToolBar* C = FSelfClone;
    C->SetToolBarStyler(FToolBarStyler);
    C->FAutoPositionControls = false;
    C->FAutoSize = false;
    C->SetAutoArrangeButtons(false);
    C->SetAllowFloating(FAllowFloating);
    C->SetCaption(FCaption);
    C->SetCaptionFont(FCaptionFont.get());
    C->SetCaptionHeight(FCaptionHeight);
    C->SetCaptionPosition(FCaptionPosition);
    C->SetCaptionAlignment(FCaptionAlignment);
    C->SetShowRightHandle(FShowRightHandle);
    C->SetShowClose(FShowClose);
    C->SetShowOptionIndicator(FShowOptionIndicator);
    C->SetEnabled(Enabled());
    C->SetImages(FImages);
    C->SetDisabledImages(FDisabledImages);
    C->SetMenu(FMenu);
    C->SetShowHint(ShowHint());
    C->Font()->Assign(Font());
    C->FOptionMenu = FOptionMenu;
    if (!WithControls) return;
    const TControlList Order = FATBControls;
    // The clone takes the group's size exactly, below a new toolbar's shortest length too.
    C->Constraints()->SetMinWidth(0);
    C->Constraints()->SetMaxWidth(0);
    C->SetBounds(C->Left(), C->Top(), Width(), Height());
    C->SetShowCaption(FShowCaption);
    SetShowCaption(false);
    TControlList Children;
    for (Integer I = 0; I < ControlCount(); ++I)
        if (Controls(I) != FCompactWindow && Controls(I) != FCompactBtn) Children.push_back(Controls(I));
    for (TControl* Child : Children) {
        auto* Glow = dynamic_cast<TVazGlowButton*>(Child);
        const bool Down = Glow && Glow->Down();
        Child->SetParent(C);
        if (!Glow) continue;
        if (FToolBarStyler) {
            const TGlowButtonAppearance* Look = FToolBarStyler->GlowButtonAppearance();
            Glow->Appearance()->SetSystemFont(Look->SystemFont());
            Glow->Font()->SetColor(Look->SystemFont() ? clWindowText : Look->TextColor());
        }
        Glow->SetDown(Down);
    }
    if (C->FATBControls.size() == Order.size()) C->SetToolBarControlList(Order);
    C->SnapshotCloneVisibility();
}

void TVazCustomToolBar::SnapshotCloneVisibility() {
    FCtrlVisList.clear();
    for (TControl* C : FATBControls) FCtrlVisList.push_back(C->Visible());
}

bool TVazCustomToolBar::CloneVisibilityChanged() const {
    if (FCtrlVisList.size() != FATBControls.size()) return true;
    for (size_t I = 0; I < FATBControls.size(); ++I)
        if (FATBControls[I]->Visible() != FCtrlVisList[I]) return true;
    return false;
}

void TVazCustomToolBar::Expand() {
    HideCompactWindow();
    FCompactChanging = true;
    const TControlList Order = FSelfClone ? FSelfClone->FATBControls : TControlList();
    TWinControl* Focused = FCompactBtn && FCompactBtn->Focused() && FCompactWindow ? FCompactWindow->FocusedControl() : nullptr;
    SetWidth(GetExpandedWidth());
    if (FSelfClone) SetShowCaption(FSelfClone->ShowCaption());
    SetAutoPositionControls(false);
    SetAutoSize(false);
    SetAutoArrangeButtons(false);
    HideCompactButton();
    while (FSelfClone && FSelfClone->ControlCount() > 0) {
        TControl* Child = FSelfClone->Controls(0);
        auto* Glow = dynamic_cast<TVazCustomGlowButton*>(Child);
        const bool Down = Glow && Glow->Down();
        Child->SetParent(this);
        if (!Glow) continue;
        if (FToolBarStyler) {
            Glow->Appearance()->SetSystemFont(FToolBarStyler->GlowButtonAppearance()->SystemFont());
            Glow->Font()->SetColor(Glow->Appearance()->SystemFont() ? clWindowText : Glow->Appearance()->TextColor());
        }
        Glow->SetDown(false);
        Glow->SetDown(Down);
    }
    if (FATBControls.size() == Order.size()) SetToolBarControlList(Order);
    if (Focused && ContainsControl(Focused) && Focused->CanFocus()) Focused->SetFocus();
    if (FSelfClone) FSelfClone->SetToolBarStyler(nullptr);
    FCompact = false;
    SetAutoPositionControls(FOldAutoPosition);
    SetAutoSize(FOldAutoSize);
    SetAutoArrangeButtons(FOldAutoArrangeButtons);
    FCompactChanging = false;
}

// ---------------------------------------------------------------------------------------------
// The compact window

void TVazCustomToolBar::OpenCompactWindow(TObject* Sender) {
    if (!FCompact || !FCompactWindow) return;
    FCompactWindow->SetScaled(false);
    FCompactWindow->SetPixelsPerInch(ToolBarFormPPI);
    auto* Page = dynamic_cast<TCustomRibbonPage*>(Parent());
    if (FSelfClone && FOldAutoPosition && FOldAutoSize && Page && FCompactSmallest) {
        FSelfClone->BuildSequenceList(&FSelfClone->FSeqControlList, true);
        FSelfClone->FAutoPositionControls = FOldAutoPosition;
        FSelfClone->FAutoSize = FOldAutoSize;
        FSelfClone->GrowButtonsFully();
        FCompactSmallest = false;
    }
    if (FSelfClone && FOldAutoPosition && Page && FSelfClone->CloneVisibilityChanged()) {
        FSelfClone->SnapshotCloneVisibility();
        const bool OldPosition = std::exchange(FSelfClone->FAutoPositionControls, true);
        FSelfClone->PositionControls(FOldAutoSize);
        FSelfClone->FAutoPositionControls = OldPosition;
    }
    const TPoint Anchor = Parent()->ClientToScreen(TPoint{Left(), Top() + Height() + 1});
    RECT Work{};
    MONITORINFO Info{};
    Info.cbSize = sizeof(Info);
    if (HMONITOR Monitor = MonitorFromPoint(POINT{Anchor.X, Anchor.Y}, MONITOR_DEFAULTTONULL); Monitor && GetMonitorInfo(Monitor, &Info))
        Work = Info.rcWork;
    else
        SystemParametersInfo(SPI_GETWORKAREA, 0, &Work, 0);
    if (TCustomForm* Form = GetParentForm(this)) FCompactWindow->Font()->Assign(Form->Font());
    FCompactWindow->SetDropDownButton(dynamic_cast<TVazGlowButton*>(Sender));
    if (FSelfClone) {
        const bool OldAutoSize = std::exchange(FSelfClone->FAutoSize, true);
        FSelfClone->SizeToControls();
        FSelfClone->FAutoSize = OldAutoSize;
    }
    FCompactWindow->SetWindowSize();
    const Integer W = FCompactWindow->Width(), H = FCompactWindow->Height();
    Integer X = Anchor.X;
    if (X + W > Work.Right && X < Work.Right) X = Work.Right - W;
    // Opening the window must not close the minimised ribbon it stands in.
    auto* Minimized = Page ? dynamic_cast<TCustomMinimizedRibbonWindow*>(Page->Parent()) : nullptr;
    const bool OldHide = Minimized && Minimized->CanHideOnDeactivate();
    if (Minimized) Minimized->FHideOnDeActivate = false;
    TScopeGuard PutBack([&] {
        if (Minimized) Minimized->FHideOnDeActivate = OldHide;
    });
    FCompactWindow->SetBounds(FCompactWindow->Left(), FCompactWindow->Top(), 1, 1);
    DoCompactShow();
    FCompactWindow->SetVisible(true);
    FCompactWindow->SetBounds(X, Anchor.Y, W, H);
    SetWindowRgn(FCompactWindow->Handle(), CreateRoundRectRgn(0, 0, W + 1, H + 1, 4, 4), TRUE);
}

void TVazCustomToolBar::DoCompactShow() {
    if (OnCompactShow) OnCompactShow(this);
}

void TVazCustomToolBar::HideCompactWindow() {
    if (FCompact && FCompactWindow && FCompactWindow->Visible()) FCompactWindow->Hide();
}

void TVazCustomToolBar::NotifyCompactWindowClosed() {
    if (Designing(this)) return;
    TVazCustomToolBar* Collapsed = CollapsedOf(this);
    auto* Page = dynamic_cast<TCustomRibbonPage*>(Collapsed->Parent());
    if (!Page) return;
    auto* Pager = dynamic_cast<TCustomRibbonPager*>(Page->Parent());
    if (auto* Minimized = dynamic_cast<TCustomMinimizedRibbonWindow*>(Page->Parent()); Minimized && Collapsed == this)
        Pager = Minimized->FVazToolBarPager;
    if (!Pager) return;
    Pager->SetLastDroppedCompactBtn(Collapsed->FCompactBtn);
    Pager->ClickGlowButtonUnderCursor();
}

void TVazCustomToolBar::UpdateControlsVisibility() {
    auto* Page = dynamic_cast<TCustomRibbonPage*>(Parent());
    if (FInternalControlPositioning || !FCompact || !FSelfClone || Loading(this) || Designing(this) || !FOldAutoPosition ||
        !FOldAutoSize || !Page || FCompactChanging || FSelfClone->FCompactChanging || !FCompactSmallest)
        return;
    FSelfClone->BuildSequenceList(&FSelfClone->FSeqControlList, true);
    FSelfClone->FAutoPositionControls = FOldAutoPosition;
    FSelfClone->FAutoSize = FOldAutoSize;
    SendMessage(Page->Handle(), WM_SIZE, 0, 0);
}

void TVazCustomToolBar::UpdateCompactButtonAppearance() {
    if (FCompact || FCompactChanging)
        if (FCompactBtn && FCurrentToolBarStyler) FCompactBtn->Appearance()->Assign(FCurrentToolBarStyler->CompactGlowButtonAppearance());
}

// ---------------------------------------------------------------------------------------------
// Properties

void TVazCustomToolBar::SetCompactCaption(const String& Value) {
    if (Value == FCompactCaption) return;
    FCompactCaption = Value;
    if (FCompactBtn && FCompactBtn->Caption() != Value) FCompactBtn->SetCaption(Value);
}

void TVazCustomToolBar::SetCompactImageIndex(TImageIndex Value) {
    if (Value == FCompactImageIndex) return;
    FCompactImageIndex = Value;
    if (!FCompact || !FCompactBtn || !dynamic_cast<TCustomRibbonPage*>(Parent()) || Loading(this) || Designing(this)) return;
    if (!FICompactPicture->Empty() || !FImages || Value < 0) {
        if (Value < 0) FCompactBtn->SetImageIndex(Value);
    } else {
        ApplyCompactImage();
    }
    Invalidate();
}

void TVazCustomToolBar::SetOfficeHint(TVazHintInfo* Value) { FOfficeHint->Assign(Value); }

void TVazCustomToolBar::SetOnCompactCloseQuery(const TCloseQueryEvent& Value) {
    FOnCompactCloseQuery = Value;
    if (FCompactWindow && FCompact) FCompactWindow->OnCloseQuery = Value;
}

// ---------------------------------------------------------------------------------------------
// Messages

bool TVazCustomToolBar::DispatchRibbon(TMessage& Message) {
    switch (Message.Msg) {
        case WM_KEYDOWN:
            if (dynamic_cast<TCustomRibbonPage*>(Parent())) {
                KeyTipKeyDown(Word(Message.WParam));
            } else if (dynamic_cast<TCompactWindow*>(Parent())) {
                CloneKeyDown(Word(Message.WParam));
            }
            return false;
        case WM_GETDLGCODE:
            if (!IsRibbonGroup()) return false;
            TCustomControl::Dispatch(Message);
            Message.Result |= DLGC_WANTARROWS;
            return true;
        case CM_FOCUSCHANGED: {
            TCustomControl::Dispatch(Message);
            const bool Skip = dynamic_cast<TCompactWindow*>(Parent()) || !Parent() || !Parent()->Parent() ||
                              dynamic_cast<TCustomMinimizedRibbonWindow*>(Parent()->Parent());
            if (reinterpret_cast<TWinControl*>(Message.LParam) == this && !FATBControls.empty() && !Skip)
                if (TWinControl* First = GetFirstFocusableControl(true)) First->SetFocus();
            return true;
        }
        default: break;
    }
    const Word Hide = ToolBarMessages().TBCompactWinHide;
    if (Hide == 0 || Message.Msg != Hide) return false;
    // A form with a menu bar repaints what the popup covered; one without keeps its height.
    if (TCustomForm* Form = GetParentForm(this); Form && Form->Menu()) {
        Form->SetHeight(Form->Height() + 1);
        Form->SetHeight(Form->Height() - 1);
    }
    return false;
}
