#include "toolbars/VazToolBar.h"

#include <algorithm>

#include "graphics/VazGDIP.h"
#include "platform/forms/ImgList.h"
#include "platform/forms/Menus.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/VectorUtils.h"
#include "toolbars/VazOptionSelector.h"
#include "toolbars/VazRibbonSeam.h"

using enum TControlStyleItem;

String VersionText(Integer Packed) {
    String Result;
    for (Integer Shift = 24; Shift >= 0; Shift -= 8)
        Result += (Result.empty() ? "" : ".") + IntToStr((Packed >> Shift) & 0xFF);
    return Result;
}

namespace {

// A page of a ribbon pager, or of the minimised ribbon's window.
bool IsRibbonPage(TWinControl* Control) {
    auto* Page = dynamic_cast<TCustomRibbonPage*>(Control);
    return Page && (dynamic_cast<TCustomRibbonPager*>(Page->Parent()) || dynamic_cast<TCustomMinimizedRibbonWindow*>(Page->Parent()));
}

}  // namespace

TVazCustomToolBar::TVazCustomToolBar(TComponent* AOwner) : TCustomControl(AOwner) {
    FInternalToolBarStyler = CreateInternalStyler(this, this);
    FCurrentToolBarStyler = FInternalToolBarStyler;
    FControlStyle.Include(csAcceptsControls);
    FControlStyle.Exclude(csOpaque);
    SetHeight(26);
    Constraints()->SetMinWidth(FMinLength);
    FSizeAtDock = Height();
    FMaxLength = Constraints()->MinWidth();
    Constraints()->SetMaxWidth(Constraints()->MinWidth());
    SetShowHint(true);
    SetDoubleBuffered(true);
    FCaptionHeight = ScaledToolBarCaptionHeight;
    FCaptionFont = std::make_unique<TFont>();
    FCaptionFont->KeepResolution();  // unscaled by the form, as the styler's caption font
    FCaptionFont->OnChange = [this](TObject*) { Changed(); };
    FPersistence = std::make_unique<TPersistence>(this);
    FPersistence->SetSection("UnDockedVazToolBars");
    for (auto* Picture : {&FIOptionPicture, &FIOptionDisabledPicture}) {
        *Picture = std::make_unique<TGDIPPicture>();
        (*Picture)->OnChange = [this](TObject*) { Invalidate(); };
    }
    InitCompact();
}

// The floating window never outlives its toolbar.
TVazCustomToolBar::~TVazCustomToolBar() {
    if (std::exchange(FLayoutDue, false)) CountUnsettledBounds(-1);
    MenuBarDestroying();
    FPersistence->SaveOnDestroy([this] { SavePosition(); });
    LeaveDock();
    FreeFloatingWindow();
    FreeCompactWindow();
    if (FToolBarStyler && FToolBarStyler != FInternalToolBarStyler) FToolBarStyler->RemoveControl(this);
}

void TVazCustomToolBar::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) return;
    if (AComponent == FLastDock) FLastDock = nullptr;
    if (AComponent == FCurrentDock) FCurrentDock = nullptr;
    // When the application closes the window goes before its toolbar saves its place.
    if (AComponent == FFloatingWindow) {
        FFloatingPlace = {FFloatingWindow->Left(), FFloatingWindow->Top()};
        FFloatingWindow = nullptr;
    }
    if (AComponent == FParentForm) FParentForm = nullptr;
    if (AComponent == FHintCtrl) FHintCtrl = nullptr;
    if (AComponent == FOptionWindow) FOptionWindow = nullptr, FOptionWindowPanel = nullptr;
    MenuBarNotification(AComponent);
    // A styler on its way out is forgotten before it could be asked anything.
    if (AComponent == FToolBarStyler) {
        FToolBarStyler = nullptr;
        FCurrentToolBarStyler = FInternalToolBarStyler;
        if (!ComponentState().Contains(TComponentStateItem::csDestroying)) SetToolBarStyler(nullptr);
    }
    // Also while the toolbar goes: saving its layout walks its items. Each list holds an item
    // once, and the items go in the reverse of their coming.
    if (FATBMembers.erase(AComponent)) {
        EraseLastOf(FATBControls, AComponent);
        EraseLastOf(FRUControls, AComponent);
    }
    for (TControlList* List : {&FSeqControlList, &FOrphanSeparators}) EraseLastOf(*List, AComponent);
    ForgetHidden(AComponent);
    if (ComponentState().Contains(TComponentStateItem::csDestroying)) return;
    if (AComponent == FImages) SetImages(nullptr);
    if (AComponent == FDisabledImages) SetDisabledImages(nullptr);
    if (AComponent == FOptionMenu) FOptionMenu = nullptr;
    if (AComponent == FMenu) SetMenu(nullptr);
}

// ---------------------------------------------------------------------------------------------
// Parent and side

void TVazCustomToolBar::SetParent(TWinControl* AParent) {
    TWinControl* OldParent = Parent();
    if (AParent == OldParent) return;
    auto* NewDock = dynamic_cast<TVazDockPanel*>(AParent);
    // The panel is asked first: a toolbar no row takes stays where it is.
    if (NewDock && NewDock != FCurrentDock && NewDock->CanDockToolBar(this) < 0) return;
    HideOptionWindow();
    FChangingParent = true;
    TScopeGuard Changed([this] { FChangingParent = false; });
    try {
        if (FDragging && AParent && HandleAllocated()) ChangeParentKeepingWindow(AParent);
        else TCustomControl::SetParent(AParent);
    } catch (...) {
        if (Parent() != OldParent) TCustomControl::SetParent(OldParent);
        throw;
    }
    FreeCompactParts();
    FOldState = FToolBarState;
    bool Docked = false, Undocked = false;
    if (NewDock) {
        if (NewDock != FCurrentDock) {
            LeaveDock();
            if (dynamic_cast<TFloatingWindow*>(OldParent)) LeaveFloating();
            FToolBarState = TToolBarState::tsDocked;
            if (NewDock->DockToolBar(this) < 0) {
                FToolBarState = FOldState;
                TCustomControl::SetParent(OldParent);
                return;
            }
            FLastDock = NewDock;
            NewDock->FreeNotification(this);
            FreeFloatingWindow();
            Docked = true;
        }
    } else if (dynamic_cast<TFloatingWindow*>(AParent)) {
        FToolBarState = TToolBarState::tsFloating;
        RestoreAllHiddenControls();
        LeaveDock();
        SetPosition(TDockAlign::daTop);
        TBoundChangeGuard Guard(this);
        SetHeight(Height() + FCaptionHeight);  // room for the floating caption
        Undocked = true;
    } else {
        // Away from docks and ribbons it keeps the look it has, whatever its new parent shows.
        if (!IsRibbonPage(AParent)) SetParentStyler(false);
        FToolBarState = TToolBarState::tsFixed;
        LeaveDock();
    }
    if (Docked) SetParentStyler(FParentStyler);
    Relayout();
    if (ComponentState().Contains(TComponentStateItem::csLoading)) return;
    if (Docked && OnDocked) OnDocked(this, NewDock);
    if (Undocked && OnUnDocked) OnUnDocked(this);
    // Docked in the designer, the toolbar is given its panel's look to keep.
    if (NewDock && ComponentState().Contains(TComponentStateItem::csDesigning)) SetToolBarStyler(NewDock->CurrentToolBarStyler());
}

// Back from floating: the visibility timer stops and a horizontal toolbar has its docked height.
void TVazCustomToolBar::LeaveFloating() {
    if (FTimerID && HandleAllocated()) KillTimer(Handle(), FTimerID);
    FTimerID = 0;
    if (IsVertical()) return;
    TBoundChangeGuard Guard(this);
    Constraints()->SetMinHeight(0);
    Constraints()->SetMaxHeight(0);
    SetHeight(FSizeAtDock);
}

// The window lives through the change: a drag holding the capture goes on in the new parent.
void TVazCustomToolBar::ChangeParentKeepingWindow(TWinControl* AParent) {
    HWND Wnd = DetachHandle();
    try {
        TCustomControl::SetParent(nullptr);
        GiveBackHandle(std::exchange(Wnd, nullptr));
        ::SetParent(Handle(), AParent->Handle());
        TCustomControl::SetParent(AParent);
    } catch (...) {
        if (Wnd) GiveBackHandle(Wnd);
        throw;
    }
}

void TVazCustomToolBar::LeaveDock() {
    if (TVazDockPanel* Dock = std::exchange(FCurrentDock, nullptr)) Dock->UndockToolBar(this);
}

void TVazCustomToolBar::SetPosition(TDockAlign Value) {
    if (Value == FPosition) return;
    FPosition = Value;
    {
        TBoundChangeGuard Guard(this);
        TSizeConstraints* C = Constraints();
        if (IsVertical()) {
            C->SetMinWidth(0);
            C->SetMaxWidth(0);
            C->SetMinHeight(FMinLength);
            C->SetMaxHeight(FMaxLength);
            SetBounds(Left(), Top(), FSizeAtDock, FMaxLength);
        } else {
            C->SetMinHeight(0);
            C->SetMaxHeight(0);
            C->SetMinWidth(FMinLength);
            C->SetMaxWidth(FMaxLength);
            SetBounds(Left(), Top(), FMaxLength, FSizeAtDock);
        }
    }
    // The items turn with the toolbar.
    for (TControl* C : FATBControls)
        if (auto* Item = dynamic_cast<TVazCustomToolBarControl*>(C)) Item->SetPosition(Value);
    FMaxLength = GetMinimumLength();
    ApplyLengthConstraints();
    PositionControls(false);
}

// The length runs from the minimum to the full length, and the toolbar takes the full length.
void TVazCustomToolBar::ApplyLengthConstraints() {
    TBoundChangeGuard Guard(this);
    TSizeConstraints* C = Constraints();
    if (IsVertical()) {
        C->SetMinHeight(FMinLength);
        C->SetMaxHeight(FMaxLength);
        SetHeight(FMaxLength);
    } else {
        C->SetMinWidth(FMinLength);
        C->SetMaxWidth(FMaxLength);
        SetWidth(FMaxLength);
    }
}

Integer TVazCustomToolBar::GetMinimumLength() {
    Integer Length = IsGripShown() ? FDragGripWidth + 2 : 2;
    // Items the option drop-down holds count too: they are the toolbar's all the same.
    for (TControl* C : FATBControls)
        if (C->Visible()) Length += IsVertical() ? C->Height() : C->Width();
    if (!Floating()) Length += FPopupIndicatorWidth;
    return std::max(Length, FMinLength);
}

void TVazCustomToolBar::SetFullSize(bool Value) {
    if (Value == FFullSize) return;
    FFullSize = Value;
    if (!FCurrentDock || FToolBarState != TToolBarState::tsDocked) return;
    if (Value) {
        SetParentStyler(true);
        FCurrentDock->MoveToolBarToNewRow(this);
        UpdateHiddenControls();
        PositionControls(false);
    } else {
        SizeToControls();
        FCurrentDock->Rows()->UpdateRowRects();
    }
}

// ---------------------------------------------------------------------------------------------
// Bounds and visibility

void TVazCustomToolBar::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    if (FCurrentDock && FToolBarState == TToolBarState::tsDocked && !FAllowBoundChange)
        FCurrentDock->SetToolBarBounds(this, ALeft, AHeight, AWidth, ATop);
    const Integer OldLength = IsVertical() ? Height() : Width();
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if ((IsVertical() ? Height() : Width()) != OldLength && !FInternalControlPositioning &&
        !ComponentState().Contains(TComponentStateItem::csLoading))
        UpdateHiddenControls();
}

void TVazCustomToolBar::Dispatch(TMessage& Message) {
    if (Message.Msg == WM_PAINT || Message.Msg == WM_LAYOUTDUE()) LayOutDue();
    if (Message.Msg == WM_PAINT && !std::exchange(FFirstPaintDone, true)) RestoreHiddenControlsToFit();
    if (MenuBarMessage(Message)) return;
    if (DispatchRibbon(Message)) return;
    switch (Message.Msg) {
        case CM_VISIBLECHANGED: CMVisibleChanged(Message); break;
        case CM_CONTROLCHANGE: CMControlChange(Message); break;
        case CM_CONTROLLISTCHANGE: CMControlListChange(Message); break;
        case WM_TIMER: WMTimer(Message); break;
        case CM_HINTSHOW:
            TCustomControl::Dispatch(Message);
            CMHintShow(*reinterpret_cast<THintInfo*>(Message.LParam));
            break;
        case WM_LBUTTONUP:
            FSupressClick = PtOnOwnPart(TPoint{short(LOWORD(Message.LParam)), short(HIWORD(Message.LParam))});
            TCustomControl::Dispatch(Message);
            FSupressClick = false;
            break;
        case WM_ERASEBKGND: Message.Result = 1; break;  // Paint covers the whole surface
        case WM_DESTROY:
            if (FTimerID) KillTimer(Handle(), std::exchange(FTimerID, 0));
            TCustomControl::Dispatch(Message);
            break;
        default: TCustomControl::Dispatch(Message);
    }
}

// The close button and the option button of a floating toolbar, and the option indicator of a
// docked one, have hints of their own.
void TVazCustomToolBar::CMHintShow(THintInfo& Info) {
    const auto Use = [&Info](const TRect& R, const String& Hint) {
        if (Hint.empty() || !PtInRect(&R, Info.CursorPos)) return;
        Info.HintStr = Hint;
        Info.CursorRect = R;
    };
    TRect R;
    if (!ShowHint()) {
    } else if (Floating()) {
        if (FShowClose) GetCloseButtonRect(R), Use(R, FHintCloseButton);
        if (FShowOptionIndicator) GetOptionButtonRect(R), Use(R, FHintOptionButton);
    } else if (FShowOptionIndicator) {
        Use(RightHandleRect(), FHintOptionButton);
    }
    // A disabled item shows its hint on a ribbon that asks for it.
    if (ShowsDisabledHints() && (Info.HintStr.empty() || Info.HintStr == Hint()) && FHintCtrl && !FHintCtrl->Enabled() &&
        FHintCtrl->ShowHint()) {
        // The hint then belongs to the item: its rectangle and the pointer in its coordinates.
        Info.CursorPos = FHintCtrl->ScreenToClient(ClientToScreen(Info.CursorPos));
        Info.CursorRect = FHintCtrl->ClientRect();
        Info.HintStr = FHintCtrl->Hint();
        Info.HintControl = FHintCtrl;
    }
}

// The panel files a toolbar shown before it paints, and takes a hidden one out after.
void TVazCustomToolBar::CMVisibleChanged(TMessage& Message) {
    TVazDockPanel* Dock = FToolBarState == TToolBarState::tsDocked && !ComponentState().Contains(TComponentStateItem::csDesigning)
                              ? FCurrentDock
                              : nullptr;
    // Laid out while hidden it took no length: shown, it measures its items again.
    if (Visible() && !Floating()) PositionControls(true);
    if (Dock && Visible()) Dock->ToolBarVisibilityChanged(this);
    TCustomControl::Dispatch(Message);
    if (Dock && !Visible()) Dock->ToolBarVisibilityChanged(this);
    // A floating toolbar takes its window with it; the user's choice overrides the auto-hiding.
    if (Floating() && FFloatingWindow) {
        FAutoHiding = false;
        FFloatingWindow->SetVisible(Visible());
    }
    PageVisibilityChanged();
}

// ---------------------------------------------------------------------------------------------
// Update bracket

// Alignment waits with the layout: each add would otherwise walk every item.
void TVazCustomToolBar::BeginUpdate() {
    if (FUpdateCount++ > 0) return;
    DisableAlign();
    HoldRedraw();
}

void TVazCustomToolBar::EndUpdate() {
    if (FUpdateCount == 0 || --FUpdateCount > 0) return;
    EnableAlign();
    Relayout();
    UpdateHiddenControls();
    ReleaseRedraw();
}

// Redraw goes off only for a shown window: turning it on again would show a hidden one.
void TVazCustomToolBar::HoldRedraw() {
    if (FRedrawOff || !HandleAllocated() || !IsWindowVisible(Handle())) return;
    SendMessage(Handle(), WM_SETREDRAW, FALSE, 0);
    FRedrawOff = true;
}

void TVazCustomToolBar::ReleaseRedraw() {
    if (!std::exchange(FRedrawOff, false) || !HandleAllocated()) return;
    SendMessage(Handle(), WM_SETREDRAW, TRUE, 0);
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// ---------------------------------------------------------------------------------------------
// Caption band and its buttons

void TVazCustomToolBar::Changed() { Invalidate(); }

template <class T>
bool TVazCustomToolBar::Refer(T*& Field, T* Value) {
    if (Field == Value) return false;
    Field = Value;
    if (Value) Value->FreeNotification(this);
    return true;
}

void TVazCustomToolBar::SetCaption(const String& Value) {
    if (Value == FCaption) return;
    FCaption = Value;
    SetText(Value);
    Changed();
}

void TVazCustomToolBar::SetWideCaption(const String& Value) {
    if (Value == FWideCaption) return;
    FWideCaption = Value;
    Changed();
}

void TVazCustomToolBar::SetAntiAlias(TAntiAlias Value) {
    FAntiAlias = Value;
    Changed();
}

void TVazCustomToolBar::SetCaptionAlignment(TAlignment Value) {
    if (Value == FCaptionAlignment) return;
    FCaptionAlignment = Value;
    Changed();
}

// The toolbar grows across by what the new images add to the old ones (none counting as 0); the
// items then measure themselves with the new images.
void TVazCustomToolBar::SetImages(TCustomImageList* Value) {
    if (!Refer(FImages, Value)) return;
    const TPoint OldSize = std::exchange(FImagesSize, Value ? TPoint{Value->Width(), Value->Height()} : TPoint());
    if (const Integer Growth = IsVertical() ? FImagesSize.X - OldSize.X : FImagesSize.Y - OldSize.Y) {
        TBoundChangeGuard Guard(this);
        if (IsVertical()) SetWidth(Width() + Growth);
        else SetHeight(Height() + Growth);
    }
    AdjustItemSizes();
    Relayout();
    UpdateImagesShade();
    if (Floating() && !ComponentState().Contains(TComponentStateItem::csLoading)) {
        FSizeAtDock = GetSizeAtDock(true);
        Relayout();
    }
    Changed();
}

void TVazCustomToolBar::SetDisabledImages(TCustomImageList* Value) {
    if (!Refer(FDisabledImages, Value)) return;
    AdjustItemSizes();
    Changed();
}

void TVazCustomToolBar::SetOptionMenu(TPopupMenu* Value) { Refer(FOptionMenu, Value); }

void TVazCustomToolBar::SetShowCaption(bool Value) {
    if (Value == FShowCaption) return;
    FShowCaption = Value;
    Relayout();
    Changed();
}

void TVazCustomToolBar::SetCaptionHeight(Integer Value) {
    if (Value == FCaptionHeight) return;
    FCaptionHeight = Value;
    if (!FShowCaption) return;
    PositionControls(false);
    Changed();
}

void TVazCustomToolBar::SetCaptionPosition(TCaptionPosition Value) {
    if (Value == FCaptionPosition) return;
    FCaptionPosition = Value;
    if (FShowCaption) PositionControls(false);
    Changed();
}

void TVazCustomToolBar::SetShowClose(bool Value) {
    if (Value == FShowClose) return;
    FShowClose = Value;
    Changed();
}

void TVazCustomToolBar::SetShowOptionIndicator(bool Value) {
    if (Value == FShowOptionIndicator) return;
    FShowOptionIndicator = Value;
    Changed();
}

void TVazCustomToolBar::SetShowRightHandle(bool Value) {
    if (Value == FShowRightHandle) return;
    FShowRightHandle = Value;
    FPopupIndicatorWidth = Value ? 14 : 4;
    if (!Visible()) return;
    Relayout();
    Changed();
}

void TVazCustomToolBar::GetCaptionRect(TRect& R) {
    R = TRect();
    if (!Floating() && !FShowCaption) return;
    R = ClientRect();
    if (Floating() || (!IsVertical() && FCaptionPosition == TCaptionPosition::cpTop)) R.Bottom = R.Top + FCaptionHeight;
    else if (!IsVertical()) R.Top = R.Bottom - FCaptionHeight;
    else if (FCaptionPosition == TCaptionPosition::cpTop) R.Right = R.Left + FCaptionHeight;
    else R.Left = R.Right - FCaptionHeight;
}

void TVazCustomToolBar::GetControlsRect(TRect& R) {
    TRect Band;
    GetCaptionRect(Band);
    R = ClientRect();
    if (Band == TRect()) return;
    if (Floating() || (!IsVertical() && FCaptionPosition == TCaptionPosition::cpTop)) R.Top = Band.Bottom;
    else if (!IsVertical()) R.Bottom = Band.Top;
    else if (FCaptionPosition == TCaptionPosition::cpTop) R.Left = Band.Right;
    else R.Right = Band.Left;
}

void TVazCustomToolBar::GetCloseButtonRect(TRect& R) {
    R = TRect();
    if (!Floating() || !FShowClose) return;
    TRect C;
    GetCaptionRect(C);
    R = TRect{C.Right - FCaptionHeight - 1, C.Top + 1, C.Right - 1, C.Bottom - 1};
}

void TVazCustomToolBar::GetOptionButtonRect(TRect& R) {
    R = TRect();
    if (!Floating() || !FShowOptionIndicator) return;
    TRect C;
    GetCaptionRect(C);
    const TRect Close{C.Right - FCaptionHeight - 1, C.Top + 1, C.Right - 1, C.Bottom - 1};
    R = FShowClose ? TRect{Close.Left - FCaptionHeight - 2, Close.Top, Close.Left - 2, Close.Bottom} : Close;
}

void TVazCustomToolBar::GetCaptionOptionRect(TRect& R) {
    R = TRect{-1, -1, -1, -1};
    if (!FShowOptionIndicator || FShowRightHandle || Floating() || !FShowCaption || IsVertical()) return;
    TRect C;
    GetCaptionRect(C);
    R = TRect{C.Right - FCaptionHeight + 1, C.Top + 2, C.Right - 1, C.Bottom - 1};
    if (GetScenicRibbonFlag()) R.Right -= 2;
}

// ---------------------------------------------------------------------------------------------
// The control list

TControl* TVazCustomToolBar::GetToolBarControls(Integer Index) const {
    return Index >= 0 && Index < ToolBarControlCount() ? FATBControls[size_t(Index)] : nullptr;
}

Integer TVazCustomToolBar::IndexOfToolBarControl(TControl* AControl) const {
    if (!FATBMembers.contains(AControl)) return -1;
    const auto It = std::find(FATBControls.begin(), FATBControls.end(), AControl);
    return It == FATBControls.end() ? -1 : Integer(It - FATBControls.begin());
}

void TVazCustomToolBar::RebuildControlList() {
    TControlList List;
    for (Integer I = 0; I < ControlCount(); ++I) List.push_back(Controls(I));
    const bool Vertical = IsVertical();
    // A ribbon group stacks buttons in columns: down each column, then the next.
    const bool Columns = dynamic_cast<TCustomRibbonPage*>(Parent()) != nullptr;
    std::stable_sort(List.begin(), List.end(), [Vertical, Columns](TControl* A, TControl* B) {
        if (Columns) return std::pair(A->Left(), A->Top()) < std::pair(B->Left(), B->Top());
        return Vertical ? A->Top() < B->Top() : A->Left() < B->Left();
    });
    SetToolBarControlList(std::move(List));
    FRUControls = FATBControls;
}

void TVazCustomToolBar::SetToolBarControlList(TControlList List) {
    FATBControls = std::move(List);
    FATBMembers = {FATBControls.begin(), FATBControls.end()};
}

void TVazCustomToolBar::BuildSequenceList(TControlList* List, bool VisibleOnly) {
    if (!List) return;
    List->clear();
    for (Integer I = 0; I < ControlCount(); ++I)
        if (!VisibleOnly || Controls(I)->Visible()) List->push_back(Controls(I));
    const bool Vertical = IsVertical();
    std::stable_sort(List->begin(), List->end(), [Vertical](TControl* A, TControl* B) {
        return Vertical ? std::pair(A->Top(), A->Left()) < std::pair(B->Top(), B->Left())
                        : std::pair(A->Left(), A->Top()) < std::pair(B->Left(), B->Top());
    });
}

// The lengths a new toolbar sizes itself within would cut a stored width, which is read before
// AutoSize; an auto-sized toolbar sets them again once loaded.
void TVazCustomToolBar::ReadState(TReader* Reader) {
    TSizeConstraints* C = Constraints();
    C->SetMinWidth(0);
    C->SetMaxWidth(0);
    TCustomControl::ReadState(Reader);
}

void TVazCustomToolBar::Loaded() {
    TCustomControl::Loaded();
    FOldCursor = Cursor();
    RebuildControlList();
    PositionControls(true);
    BuildSequenceList(&FSeqControlList, true);
    FPropertiesLoaded = true;
    LoadedOnPage();
    LoadCustomizedLayout();
    ApplyGlowButtonStyle();
    // A group on a pager's page takes the pager's look.
    if (auto* Page = dynamic_cast<TCustomRibbonPage*>(Parent()); Page && dynamic_cast<TCustomRibbonPager*>(Page->Parent()))
        SetParentStyler(FParentStyler);
    if (FPersistence->Enabled() && !ComponentState().Contains(TComponentStateItem::csDesigning)) LoadPosition();
    MenuBarLoaded();
    // A styler the designer stored that is the toolbar's or its panel's private one is not kept.
    if (ComponentState().Contains(TComponentStateItem::csDesigning) && !FParentStyler && FToolBarStyler &&
        (FToolBarStyler == FInternalToolBarStyler || (FLastDock && FToolBarStyler->Owner() == FLastDock)))
        SetToolBarStyler(nullptr);
}
