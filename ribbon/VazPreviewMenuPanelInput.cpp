// The application menu panel's input: hot and pressed tracking, clicks, the keyboard map,
// mnemonics, the paging scroll with its slide, the foot buttons and key tips.
#include "platform/forms/StdCtrls.h"
#include "platform/rtl/SysUtils.h"
#include "ribbon/VazPreviewMenuPanel.h"

namespace {

bool Holds(const TRect& R, Integer X, Integer Y) { return R.Left <= X && X < R.Right && R.Top <= Y && Y < R.Bottom; }

String TipText(TVazPreviewMenuItem* Item) {
    return Item->ShortCutHint().empty() ? PreviewMenuHotKeyChar(Item->Caption()) : Item->ShortCutHint();
}

String TipText(TVazPreviewSubMenuItem* Entry) {
    return Entry->ShortCutHint().empty() ? PreviewMenuHotKeyChar(Entry->Title()) : Entry->ShortCutHint();
}

// The character a key types into a key tip: digits, letters and the keypad's digits; 0 for any
// other key.
char KeyTipChar(Word Key) {
    if ((Key >= '0' && Key <= '9') || (Key >= 'A' && Key <= 'Z')) return char(Key);
    if (Key >= VK_NUMPAD0 && Key <= VK_NUMPAD0 + 9) return char('0' + (Key - VK_NUMPAD0));
    return 0;
}

bool StartsWithText(const String& S, const String& Prefix) { return SameText(S.substr(0, Prefix.size()), Prefix); }

}  // namespace

void TVazPreviewMenuPanel::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS; return;
        case CM_FOCUSCHANGED:
            FocusChanged(Message);
            TVazCustomPreviewMenuPanel::Dispatch(Message);
            return;
        default: break;
    }
    TVazCustomPreviewMenuPanel::Dispatch(Message);
    if (Message.Msg == CM_MOUSELEAVE) MouseLeave();
    else if (Message.Msg == CM_DIALOGCHAR) DialogChar(Message);
}

// ---------------------------------------------------------------------------------------------
// Hot state

void TVazPreviewMenuPanel::MenuOpening() {
    FMouseTimer->SetEnabled(false);
    SetButtonHot(-1);
    SetSubMenuItemHot(-1);
    SetItemHot(-1);
    GetCursorPos(&FOpeningPointer);
    FPointerMoved = false;
}

void TVazPreviewMenuPanel::SetItemHot(Integer Index) { SetItemHotFrom(Index, false); }

void TVazPreviewMenuPanel::SetItemHotFrom(Integer Index, bool FromMouse) {
    if (!FVazPreviewMenu) return;
    FMouseSetHot = FromMouse;
    TVazPreviewMenuItems* Items = FVazPreviewMenu->MenuItems();
    if (FItemHot >= 0 && FItemHot != Index) {
        const Integer Old = FItemHot;
        FItemHot = -1;
        InvalidateItem(Old);
    }
    if (Index < 0 || Index >= Items->Count() || !Items->GetItem(Index)->Enabled()) {
        ShowSubMenu(-1);
        return;
    }
    FItemHot = Index;
    DrawItem(Index, false);
    const bool HasSub = Items->GetItem(Index)->HasSubItems();
    if (!FromMouse) {
        ShowSubMenu(HasSub ? Index : -1);
    } else if (HasSub) {
        FMouseItemHot = Index;
        FMouseTimer->SetEnabled(false);
        FMouseTimer->SetEnabled(true);
    } else {
        FMouseItemHot = -1;
        FMouseTimer->SetEnabled(true);
    }
}

void TVazPreviewMenuPanel::MouseTimerExpired() {
    FMouseTimer->SetEnabled(false);
    if (!FVazPreviewMenu || FMouseItemHot >= FVazPreviewMenu->MenuItems()->Count()) return;
    POINT P;
    GetCursorPos(&P);
    const TPoint C = ScreenToClient(P);
    const Integer Under = ItemAtPos(C.X, C.Y);
    if (Under == FMouseItemHot) ShowSubMenu(FMouseItemHot);
    else SetItemHot(Under);
}

void TVazPreviewMenuPanel::ShowSubMenu(Integer Index) {
    if (!FVazPreviewMenu || Index == FSubMenuItem) return;
    // The hot and pressed entries belonged to the list that goes.
    FSubMenuItemHot = FSubMenuItemDown = -1;
    FSubMenuItem = Index;
    UpdateSubMenuItemHeight();
    ResetSubMenuScroller();
    if (HandleAllocated()) DrawRightFrame(Canvas(), true);
    RedrawHotItem();
}

void TVazPreviewMenuPanel::SetSubMenuItemHot(Integer Index) {
    TVazPreviewSubMenuItems* List = GetShownSubItems();
    if (!List) return;
    if (FSubMenuItemHot >= 0) {
        const Integer Old = FSubMenuItemHot;
        FSubMenuItemHot = -1;
        DrawSubMenuItem(Old, true);
    }
    if (Index < 0 || Index >= List->Count() || !List->GetItem(Index)->Enabled()) return RedrawHotItem();
    FSubMenuItemHot = Index;
    RedrawHotItem();
    DrawSubMenuItem(Index, false);
    if (List->GetItem(Index)->SubMenu()) ShowSubMenuPopup(Index);
}

void TVazPreviewMenuPanel::SetButtonHot(Integer Index) {
    if (Index == FButtonHot || Index >= Integer(FButtonList.size())) return;
    FButtonHot = Index;
    RedrawHotItem();
    if (Index >= 0 && FButtonList[size_t(Index)]->CanFocus()) FButtonList[size_t(Index)]->SetFocus();
}

// The hot item looks active only while nothing else is: no pane entry and no foot button active,
// unless the pane shows the item's own list. One active entry at a time.
bool TVazPreviewMenuPanel::ItemLooksHot(Integer Index) const {
    return Index >= 0 && Index == FItemHot && (Index == FSubMenuItem || (FSubMenuItemHot < 0 && FButtonHot < 0));
}

void TVazPreviewMenuPanel::RedrawHotItem() {
    if (FItemHot >= 0 && HandleAllocated()) DrawItem(FItemHot, true);
}

// ---------------------------------------------------------------------------------------------
// Commands: the menu hides first, then the command runs.

void TVazPreviewMenuPanel::CloseMenu() {
    if (FVazPreviewMenu) FVazPreviewMenu->HideMenu();
}

void TVazPreviewMenuPanel::ClickItem(Integer Index) {
    TVazPreviewMenu* M = FVazPreviewMenu;
    if (!M || Index < 0 || Index >= M->MenuItems()->Count()) return;
    TVazPreviewMenuItem* Item = M->MenuItems()->GetItem(Index);
    if (!Item->Enabled() || (Item->HasSubItems() && !Item->CanSelect())) return;
    M->HideMenu();
    FItemIndex = Index;
    Item->Click();
    if (M->OnMenuItemClick) M->OnMenuItemClick(M, Index);
}

void TVazPreviewMenuPanel::ClickSubMenuItem(Integer Index) {
    TVazPreviewMenu* M = FVazPreviewMenu;
    TVazPreviewSubMenuItems* List = GetShownSubItems();
    if (!M || !List || Index < 0 || Index >= List->Count()) return;
    TVazPreviewSubMenuItem* Entry = List->GetItem(Index);
    if (!Entry->Enabled()) return;
    if (Entry->SubMenu()) {
        SetSubMenuItemHot(Index);
        return;
    }
    const Integer Shown = FSubMenuItem;
    M->HideMenu();
    Entry->Click();
    if (M->OnSubMenuItemClick) M->OnSubMenuItemClick(M, Shown, Index);
}

void TVazPreviewMenuPanel::ButtonClick(TObject* Sender) {
    TVazPreviewMenu* M = FVazPreviewMenu;
    CloseMenu();
    const auto Found = std::find(FButtonList.begin(), FButtonList.end(), Sender);
    const Integer Position = Integer(Found - FButtonList.begin());
    if (!M || Position >= M->Buttons()->Count()) return;
    TButtonCollectionItem* Entry = M->Buttons()->GetItem(Position);
    if (Entry->OnClick) Entry->OnClick(M, Entry);
    if (M->OnButtonClick) M->OnButtonClick(M, Position);
}

// ---------------------------------------------------------------------------------------------
// Hit tests

Integer TVazPreviewMenuPanel::ItemAtPos(Integer X, Integer Y) const {
    if (!FVazPreviewMenu || !Holds(FLeftFrameRect, X, Y)) return -1;
    for (Integer I = 0; I < FVazPreviewMenu->MenuItems()->Count(); ++I)
        if (Holds(GetItemRect(I), X, Y)) return I;
    return -1;
}

Integer TVazPreviewMenuPanel::SubMenuItemAtPos(Integer X, Integer Y) const {
    TVazPreviewSubMenuItems* List = GetShownSubItems();
    if (!List || !Holds(FRightFrameRect, X, Y)) return -1;
    const TRect Up = GetScrollUpRect(), Down = GetScrollDownRect();
    if ((Up.Left >= 0 && Holds(Up, X, Y)) || (Down.Left >= 0 && Holds(Down, X, Y))) return -1;
    for (Integer I = 0; I < List->Count(); ++I)
        if (Holds(GetSubMenuItemRect(I), X, Y)) return I;
    return -1;
}

bool TVazPreviewMenuPanel::ScrollArrowHit(bool Up, Integer X, Integer Y) const {
    const TRect R = Up ? GetScrollUpRect() : GetScrollDownRect();
    return R.Left >= 0 && Holds(R, X, Y);
}

// ---------------------------------------------------------------------------------------------
// Mouse

void TVazPreviewMenuPanel::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    TVazCustomPreviewMenuPanel::MouseMove(Shift, X, Y);
    TVazPreviewMenu* M = FVazPreviewMenu;
    if (!M) return;
    if (!FPointerMoved) {
        const TPoint Screen = ClientToScreen(TPoint{X, Y});
        if (Screen.X == FOpeningPointer.X && Screen.Y == FOpeningPointer.Y) return;
        FPointerMoved = true;
    }
    const bool Left = Shift.Contains(TShiftStateItem::ssLeft);
    const Integer Index = ItemAtPos(X, Y);
    if (Index >= 0 && Holds(GetFrameRect(), X, Y)) {
        TVazPreviewMenuItem* Item = M->MenuItems()->GetItem(Index);
        if (Item->Enabled() && Item->IsSplit()) {
            if (Holds(GetItemDropDownRect(Index), X, Y)) {
                if (!FDropDownPartHot) {
                    FButtonPartHot = false;
                    FDropDownPartHot = true;
                    DrawItem(Index, false);
                }
            } else if (!FButtonPartHot || (FDropDownPartHot && !FShortCutItemHintShowing)) {
                FButtonPartHot = true;
                FDropDownPartHot = false;
                DrawItem(Index, false);
            }
        } else if (FButtonPartHot || FDropDownPartHot) {
            FButtonPartHot = FDropDownPartHot = false;
            DrawItem(Index, false);
        }
    }
    if (Index != FItemHot) {
        if (Index >= 0) {
            if (Left && M->MenuItems()->GetItem(Index)->Enabled()) FItemDown = Index;
            SetItemHotFrom(Index, true);
            FOfficeHint->Assign(M->MenuItems()->GetItem(Index)->OfficeHint());
            Application->CancelHint();
        } else if (Holds(FRightFrameRect, X, Y) && FSubMenuItem >= 0) {
            FMouseTimer->SetEnabled(false);
            if (FItemHot != FSubMenuItem) {
                FDropDownPartHot = true;
                SetItemHot(FSubMenuItem);
            }
        } else {
            const bool HotHasSub = FItemHot >= 0 && M->MenuItems()->GetItem(FItemHot)->HasSubItems();
            if (FItemHot >= 0 && !HotHasSub) SetItemHotFrom(-1, true);
            if (Holds(FRightFrameRect, X, Y) && HotHasSub && FItemHot != FSubMenuItem) SetItemHotFrom(-1, true);
        }
    }
    const Integer Entry = SubMenuItemAtPos(X, Y);
    if (Entry != FSubMenuItemHot) {
        TVazPreviewSubMenuItems* List = GetShownSubItems();
        const bool Valid = List && Entry >= 0 && List->GetItem(Entry)->Enabled();
        if (Left && Valid) FSubMenuItemDown = Entry;
        SetSubMenuItemHot(Entry);
        if (Valid) {
            FOfficeHint->Assign(List->GetItem(Entry)->OfficeHint());
            Application->CancelHint();
        }
    }
    if (FSubMenuScroller.Visible()) {
        const auto Track = [&](bool Up, bool& Hot, bool& Down) {
            if (ScrollArrowHit(Up, X, Y)) {
                if (Hot) return;
                Hot = true;
                Down = Down || Left;
            } else {
                if (!Hot && !Down) return;
                Hot = Down = false;
            }
            if (Up) DrawScrollUpButton(Canvas());
            else DrawScrollDownButton(Canvas());
        };
        Track(true, FSubMenuScollUpHot, FSubMenuScollUpDown);
        Track(false, FSubMenuScollDownHot, FSubMenuScollDownDown);
    }
    if (FItemHot < 0 && FSubMenuItemHot < 0 && !FOfficeHint->IsEmpty()) {
        TVazHintInfo Empty;
        FOfficeHint->Assign(&Empty);
    }
}

void TVazPreviewMenuPanel::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TVazCustomPreviewMenuPanel::MouseDown(Button, Shift, X, Y);
    TVazPreviewMenu* M = FVazPreviewMenu;
    if (!M) return;
    const Integer Index = ItemAtPos(X, Y);
    if (Index >= 0) {
        if (M->MenuItems()->GetItem(Index)->Enabled()) {
            FItemDown = Index;
            DrawItem(Index, false);
        }
        return;
    }
    const Integer Entry = SubMenuItemAtPos(X, Y);
    if (Entry >= 0 && GetShownSubItems()->GetItem(Entry)->Enabled()) {
        FSubMenuItemDown = Entry;
        DrawSubMenuItem(Entry, false);
        return;
    }
    if (FSubMenuScroller.Visible()) {
        if (ScrollArrowHit(true, X, Y)) {
            FSubMenuScollUpDown = true;
            DrawScrollUpButton(Canvas());
            return;
        }
        if (ScrollArrowHit(false, X, Y)) {
            FSubMenuScollDownDown = true;
            DrawScrollDownButton(Canvas());
            return;
        }
    }
    const TRect ButtonArea = Rect(0, 1, Integer(Round(55 * Double(M->FDPIScale))), TopHeight() - 1);
    if (Holds(ButtonArea, X, Y)) return CloseMenu();
    SetItemHotFrom(-1, true);
    ShowSubMenu(-1);
}

void TVazPreviewMenuPanel::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TVazCustomPreviewMenuPanel::MouseUp(Button, Shift, X, Y);
    if (!FVazPreviewMenu) return;
    if (FItemDown >= 0) {
        const Integer Pressed = FItemDown;
        const bool OnDropDown =
            FVazPreviewMenu->MenuItems()->GetItem(Pressed)->IsSplit() && Holds(GetItemDropDownRect(Pressed), X, Y);
        FItemDown = -1;
        InvalidateItem(Pressed);
        if (!OnDropDown) ClickItem(Pressed);
        return;
    }
    if (FSubMenuItemDown >= 0) {
        // Every genuine click runs the entry, however quick: the panel makes no presses of its own.
        const Integer Pressed = FSubMenuItemDown;
        FSubMenuItemDown = -1;
        DrawSubMenuItem(Pressed, true);
        ClickSubMenuItem(Pressed);
        return;
    }
    if (!FSubMenuScroller.Visible()) return;
    if (ScrollArrowHit(true, X, Y) && FSubMenuScollUpDown) {
        FSubMenuScollUpDown = false;
        DrawScrollUpButton(Canvas());
        ScrollSubMenuUp();
    } else if (ScrollArrowHit(false, X, Y) && FSubMenuScollDownDown) {
        FSubMenuScollDownDown = false;
        DrawScrollDownButton(Canvas());
        ScrollSubMenuDown();
    }
}

void TVazPreviewMenuPanel::MouseLeave() {
    if (!FVazPreviewMenu || FShowingPopupMenu) return;
    FButtonPartHot = FDropDownPartHot = false;
    FItemDown = -1;
    if (FItemHot >= 0 && !FVazPreviewMenu->MenuItems()->GetItem(FItemHot)->HasSubItems()) SetItemHot(-1);
    FSubMenuItemDown = -1;
    SetSubMenuItemHot(-1);
}

// ---------------------------------------------------------------------------------------------
// Selection by keyboard

Integer TVazPreviewMenuPanel::SelectableItem(Integer From, Integer Step) const {
    TVazPreviewMenuItems* Items = FVazPreviewMenu->MenuItems();
    const Integer N = Items->Count();
    for (Integer K = 1; K <= N; ++K) {
        const Integer I = ((From + Step * K) % N + N) % N;
        if (Items->GetItem(I)->Enabled() && Items->GetItem(I)->Visible()) return I;
    }
    return -1;
}

Integer TVazPreviewMenuPanel::SelectableSubItem(Integer From, Integer Step) const {
    TVazPreviewSubMenuItems* List = GetShownSubItems();
    const Integer N = List ? List->Count() : 0;
    for (Integer K = 1; K <= N; ++K) {
        const Integer I = ((From + Step * K) % N + N) % N;
        if (List->GetItem(I)->Enabled() && List->GetItem(I)->Visible()) return I;
    }
    return -1;
}

void TVazPreviewMenuPanel::SelectNextItem() {
    if (!FVazPreviewMenu || FVazPreviewMenu->MenuItems()->Count() == 0) return;
    const Integer I = SelectableItem(FItemHot < 0 ? -1 : FItemHot, 1);
    if (I < 0) return;
    SetItemHot(I);
    FVazPreviewMenu->DoMenuItemChange(I);
}

void TVazPreviewMenuPanel::SelectPreviousItem() {
    if (!FVazPreviewMenu || FVazPreviewMenu->MenuItems()->Count() == 0) return;
    const Integer I = SelectableItem(FItemHot < 0 ? 0 : FItemHot, -1);
    if (I < 0) return;
    SetItemHot(I);
    FVazPreviewMenu->DoMenuItemChange(I);
}

void TVazPreviewMenuPanel::SelectLastItem() {
    if (!FVazPreviewMenu || FVazPreviewMenu->MenuItems()->Count() == 0) return;
    const Integer I = SelectableItem(0, -1);
    if (I < 0) return;
    SetItemHot(I);
    FVazPreviewMenu->DoMenuItemChange(I);
}

namespace {

template <typename F>
void SelectSubItem(TVazPreviewMenuPanel* Panel, Integer I, F&& Hot) {
    if (I < 0) return;
    Panel->ScrollSubItemIntoView(I);
    Hot(I);
    Panel->VazPreviewMenu()->DoSubMenuItemChange(I);
}

}  // namespace

void TVazPreviewMenuPanel::SelectNextSubItem() {
    if (!GetShownSubItems() || GetShownSubItems()->Count() == 0) return;
    SelectSubItem(this, SelectableSubItem(FSubMenuItemHot < 0 ? -1 : FSubMenuItemHot, 1),
                  [this](Integer I) { SetSubMenuItemHot(I); });
}

void TVazPreviewMenuPanel::SelectPreviousSubItem() {
    if (!GetShownSubItems() || GetShownSubItems()->Count() == 0) return;
    SelectSubItem(this, SelectableSubItem(FSubMenuItemHot < 0 ? 0 : FSubMenuItemHot, -1),
                  [this](Integer I) { SetSubMenuItemHot(I); });
}

void TVazPreviewMenuPanel::SelectLastSubItem() {
    if (!GetShownSubItems() || GetShownSubItems()->Count() == 0) return;
    SelectSubItem(this, SelectableSubItem(0, -1), [this](Integer I) { SetSubMenuItemHot(I); });
}

bool TVazPreviewMenuPanel::IsFirstItem(Integer Index) const {
    return FVazPreviewMenu && Index >= 0 && Index < FVazPreviewMenu->MenuItems()->Count() &&
           SelectableItem(-1, 1) == Index;
}

bool TVazPreviewMenuPanel::IsLastItem(Integer Index) const {
    return FVazPreviewMenu && Index >= 0 && Index < FVazPreviewMenu->MenuItems()->Count() &&
           SelectableItem(0, -1) == Index;
}

bool TVazPreviewMenuPanel::IsFirstSubItem(Integer Index) const {
    return GetShownSubItems() && Index >= 0 && Index < GetShownSubItems()->Count() && SelectableSubItem(-1, 1) == Index;
}

bool TVazPreviewMenuPanel::IsLastSubItem(Integer Index) const {
    return GetShownSubItems() && Index >= 0 && Index < GetShownSubItems()->Count() && SelectableSubItem(0, -1) == Index;
}

void TVazPreviewMenuPanel::SelectNextButton() {
    const Integer N = Integer(FButtonList.size());
    const Integer From = FButtonHot < 0 ? N - 2 : FButtonHot;
    for (Integer K = 1; K <= N; ++K) {
        const Integer I = (From + K) % N;
        if (FButtonList[size_t(I)]->Enabled() && FButtonList[size_t(I)]->Visible()) return SetButtonHot(I);
    }
}

void TVazPreviewMenuPanel::SelectFirstButton() {
    for (Integer I = 0; I < Integer(FButtonList.size()); ++I)
        if (FButtonList[size_t(I)]->Enabled() && FButtonList[size_t(I)]->Visible()) return SetButtonHot(I);
}

bool TVazPreviewMenuPanel::IsFirstButton(Integer Index) const {
    for (Integer I = 0; I < Integer(FButtonList.size()); ++I)
        if (FButtonList[size_t(I)]->Enabled() && FButtonList[size_t(I)]->Visible()) return I == Index;
    return false;
}

// ---------------------------------------------------------------------------------------------
// Keyboard

void TVazPreviewMenuPanel::KeyDown(Word& Key, TShiftState Shift) {
    TVazCustomPreviewMenuPanel::KeyDown(Key, Shift);
    if (!FVazPreviewMenu) return;
    const bool ShiftDown = GetKeyState(VK_SHIFT) < 0;
    if (Key == VK_LEFT || Key == VK_UP || Key == VK_RIGHT || Key == VK_DOWN) {
        if (FShortCutItemHintShowing) HideItemShortCutHints();
        if (FShortCutSubMenuItemHintShowing) {
            HideSubItemShortCutHints();
            DrawRightFrame(Canvas(), true);
        }
    }
    const bool EntryHot = FSubMenuItemHot >= 0;
    switch (Key) {
        case VK_TAB:
            if (ShiftDown) {
                if (!EntryHot) {
                    if (IsFirstItem(FItemHot)) SelectFirstButton();
                    else SelectPreviousItem();
                } else if (IsFirstSubItem(FSubMenuItemHot)) {
                    SetSubMenuItemHot(-1);
                    SelectLastItem();
                } else {
                    SelectPreviousSubItem();
                }
            } else if (FButtonHot >= 0) {
                if (IsFirstButton(FButtonHot)) {
                    if (CanFocus()) SetFocus();
                    SetButtonHot(-1);
                    SelectNextItem();
                } else {
                    SelectNextButton();
                }
            } else if (EntryHot) {
                if (IsLastSubItem(FSubMenuItemHot) && !FButtonList.empty()) {
                    SetSubMenuItemHot(-1);
                    SelectNextButton();
                } else {
                    SelectNextSubItem();
                }
            } else if (IsLastItem(FItemHot)) {
                SelectNextButton();
            } else {
                SelectNextItem();
            }
            break;
        case VK_RETURN:
        case VK_SPACE:
            if (EntryHot) ClickSubMenuItem(FSubMenuItemHot);
            else if (FItemHot >= 0) ClickItem(FItemHot);
            break;
        case VK_ESCAPE: CloseMenu(); break;
        case VK_LEFT:
            if (EntryHot) SetSubMenuItemHot(-1);
            break;
        case VK_UP:
            if (!EntryHot) SelectPreviousItem();
            else SelectPreviousSubItem();
            break;
        case VK_RIGHT:
            if (FItemHot < 0) SelectNextItem();
            else SelectNextSubItem();
            break;
        case VK_DOWN:
            if (!EntryHot) SelectNextItem();
            else SelectNextSubItem();
            break;
        case VK_SHIFT: break;
        default:
            if (FShortCutItemHintShowing || FShortCutSubMenuItemHintShowing) ShortCutKey(Key);
            break;
    }
}

void TVazPreviewMenuPanel::DialogChar(TMessage& Message) {
    if (!FVazPreviewMenu) return;
    const char Key = char(Message.WParam);
    if (TVazPreviewSubMenuItems* List = GetShownSubItems(); List && FSubMenuItemHot >= 0 && FSubMenuItemHot < List->Count()) {
        for (Integer I = 0; I < List->Count(); ++I) {
            if (!IsAccelerator(Key, List->GetItem(I)->Title())) continue;
            if (!List->GetItem(I)->Enabled()) return;
            Message.Result = 1;
            return ClickSubMenuItem(I);
        }
        return;
    }
    TVazPreviewMenuItems* Items = FVazPreviewMenu->MenuItems();
    for (Integer I = 0; I < Items->Count(); ++I) {
        TVazPreviewMenuItem* Item = Items->GetItem(I);
        if (!IsAccelerator(Key, Item->Caption())) continue;
        if (!Item->Enabled()) return;
        Message.Result = 1;
        if (!Item->HasSubItems() || Item->CanSelect()) ClickItem(I);
        else SetItemHot(I);
        return;
    }
}

void TVazPreviewMenuPanel::FocusChanged(TMessage& Message) {
    if (!dynamic_cast<TVazPreviewMenuPanel*>(reinterpret_cast<TObject*>(Message.LParam))) return;
    SetButtonHot(-1);
    SetSubMenuItemHot(-1);
    if (GetKeyState(VK_SHIFT) < 0) SelectLastSubItem();
    else if (FVazPreviewMenu && FVazPreviewMenu->IsMenuVisible()) SelectNextItem();
}

// ---------------------------------------------------------------------------------------------
// Key tips

void TVazPreviewMenuPanel::ShowItemShortCutHints() {
    if (!FVazPreviewMenu) return;
    TVazPreviewMenuItems* Items = FVazPreviewMenu->MenuItems();
    for (Integer I = 0; I < Items->Count(); ++I) {
        TVazPreviewMenuItem* Item = Items->GetItem(I);
        Item->FShortCutHintShowing = !TipText(Item).empty() && (!Item->HasSubItems() || Item->CanSelect());
        Item->FShortCutSubItemHintShowing =
            !Item->ShortCutSubItemsHint().empty() && (Item->HasSubItems() || Item->CanSelect());
    }
    FShortCutItemHintShowing = Items->Count() > 0;
    FShortCutChars.clear();
    if (FItemHot < 0) SelectNextItem();
    if (HandleAllocated()) Invalidate();
}

void TVazPreviewMenuPanel::HideItemShortCutHints() {
    if (!FVazPreviewMenu) return;
    TVazPreviewMenuItems* Items = FVazPreviewMenu->MenuItems();
    for (Integer I = 0; I < Items->Count(); ++I) {
        TVazPreviewMenuItem* Item = Items->GetItem(I);
        const bool Was = Item->FShortCutHintShowing || Item->FShortCutSubItemHintShowing;
        Item->FShortCutHintShowing = Item->FShortCutSubItemHintShowing = false;
        if (Was) InvalidateItem(I);
    }
    FShortCutItemHintShowing = false;
}

void TVazPreviewMenuPanel::ShowSubItemShortCutHints() {
    TVazPreviewSubMenuItems* List = GetShownSubItems();
    if (!List) return;
    for (Integer I = 0; I < List->Count(); ++I) List->GetItem(I)->FShortCutHintShowing = !TipText(List->GetItem(I)).empty();
    FShortCutSubMenuItemHintShowing = List->Count() > 0;
    FShortCutChars.clear();
    InvalidateRightFrame();
}

void TVazPreviewMenuPanel::HideSubItemShortCutHints() {
    TVazPreviewSubMenuItems* List = GetShownSubItems();
    if (!List) return;
    for (Integer I = 0; I < List->Count(); ++I) List->GetItem(I)->FShortCutHintShowing = false;
    FShortCutSubMenuItemHintShowing = false;
    InvalidateRightFrame();
}

// Typing a key tip: a full match runs its entry; a partial one keeps the tips it still matches.
void TVazPreviewMenuPanel::ShortCutKey(Word Key) {
    const char C = KeyTipChar(Key);
    if (!C) return;
    FShortCutChars += C;
    bool Consumed = false;
    if (FShortCutItemHintShowing) {
        TVazPreviewMenuItems* Items = FVazPreviewMenu->MenuItems();
        bool Showing = false;
        for (Integer I = 0; I < Items->Count(); ++I) {
            TVazPreviewMenuItem* Item = Items->GetItem(I);
            const String Tip = TipText(Item);
            if (Item->FShortCutHintShowing && SameText(Tip, FShortCutChars)) {
                HideItemShortCutHints();
                ClickItem(I);
                return;
            }
            if (Item->FShortCutHintShowing && !Tip.empty()) {
                if (StartsWithText(Tip, FShortCutChars)) Consumed = true;
                else {
                    Item->FShortCutHintShowing = false;
                    InvalidateItem(I);
                }
            }
            Showing = Showing || Item->FShortCutHintShowing;
            if (Item->HasSubItems() && Item->FShortCutSubItemHintShowing) {
                const String& SubTip = Item->ShortCutSubItemsHint();
                if (SameText(SubTip, FShortCutChars)) {
                    HideItemShortCutHints();
                    SetItemHot(I);
                    SetSubMenuItemHot(0);
                    ShowSubItemShortCutHints();
                    return;
                }
                if (StartsWithText(SubTip, FShortCutChars)) Consumed = true;
                else {
                    Item->FShortCutSubItemHintShowing = false;
                    InvalidateItem(I);
                }
            }
            Showing = Showing || Item->FShortCutSubItemHintShowing;
        }
        if (!Showing) FShortCutItemHintShowing = false;
    } else if (TVazPreviewSubMenuItems* List = GetShownSubItems()) {
        bool Showing = false;
        for (Integer I = 0; I < List->Count(); ++I) {
            TVazPreviewSubMenuItem* Entry = List->GetItem(I);
            const String Tip = TipText(Entry);
            if (Entry->FShortCutHintShowing && SameText(Tip, FShortCutChars)) {
                HideSubItemShortCutHints();
                ClickSubMenuItem(I);
                return;
            }
            if (Entry->FShortCutHintShowing && !Tip.empty()) {
                if (StartsWithText(Tip, FShortCutChars)) Consumed = true;
                else Entry->FShortCutHintShowing = false;
            }
            Showing = Showing || Entry->FShortCutHintShowing;
        }
        if (!Showing) FShortCutSubMenuItemHintShowing = false;
        InvalidateRightFrame();
    }
    if (!Consumed) MessageBeep(0);
}

// ---------------------------------------------------------------------------------------------
// Paging scroll

Integer TVazPreviewMenuPanel::ScrollSubMenu(Integer Pages) {
    const Integer Visible = GetVisibleSubItemCount(FSubMenuItem);
    if (Pages > 0) {
        const Integer N = std::min(Pages, FSubMenuScroller.Max() - FSubMenuScroller.Position());
        if (!FSubMenuScroller.CanGoForward() || N <= 0) return 0;
        FSubMenuScroller.SetPosition(FSubMenuScroller.Position() + N);
        const Integer Start = std::min(Visible - 1, FTopSubMenuItem + FSubMenuVisibleItemCount);
        const Integer Step = std::min(N * FSubMenuVisibleItemCount, Visible - Start);
        AnimateScrollTo(FTopSubMenuItem + Step);
        InvalidateScrollButtons();
        Invalidate();
        return N;
    }
    if (Pages < 0) {
        const Integer N = std::min(-Pages, FSubMenuScroller.Position() - FSubMenuScroller.Min());
        if (!FSubMenuScroller.CanGoBack() || N <= 0) return 0;
        FSubMenuScroller.SetPosition(FSubMenuScroller.Position() - N);
        const Integer Step = std::min(N * FSubMenuVisibleItemCount, FTopSubMenuItem);
        AnimateScrollTo(FTopSubMenuItem - Step);
        InvalidateScrollButtons();
        Invalidate();
        return -N;
    }
    return 0;
}

void TVazPreviewMenuPanel::ScrollSubItemIntoView(Integer Index) {
    if (!FSubMenuScroller.Visible() || FSubMenuScrolling) return;
    const Integer V = SubItemToVisibleIndex(Index);
    if (V < 0) return;
    if (V < FTopSubMenuItem) ScrollSubMenu(-1);
    else if (V >= FTopSubMenuItem + FSubMenuVisibleItemCount) ScrollSubMenu(1);
}

// Slides the rows to NewTop 5 pixels at a time over a picture of the whole list; every copy stays
// inside that picture.
void TVazPreviewMenuPanel::AnimateScrollTo(Integer NewTop) {
    TVazPreviewSubMenuItems* List = GetShownSubItems();
    const Integer Count = GetVisibleSubItemCount(FSubMenuItem);
    const bool Down = NewTop > FTopSubMenuItem && NewTop < Count;
    const bool Up = NewTop >= 0 && NewTop < FTopSubMenuItem;
    if (!List || (!Down && !Up)) return;
    const Integer RowHeight = FSubMenuItemHeightDPI;
    const TRect Caption = GetSubMenuCaptionRect();
    const TRect& P = FRightFrameRect;
    const Integer W = FSubMenuItem < 0 ? 0 : 4;
    const TRect Dest = Rect(P.Left + 3, Caption.Bottom, P.Right - W - 1, P.Bottom - W - (Down ? 1 : 2));
    const Integer ListHeight = (Count + 3) * RowHeight + Caption.Bottom;
    TBitmap Rows;
    Rows.SetWidth(Width());
    Rows.SetHeight(ListHeight);
    Rows.Canvas()->Brush()->SetColor(FSubMenuItem < 0 ? FVazPreviewMenu->CurrentStyler()->RightFrameColor()
                                                      : FVazPreviewMenu->CurrentStyler()->LeftFrameColor());
    Rows.Canvas()->FillRect(Rect(0, 0, Width(), ListHeight));
    const Integer OldTop = FTopSubMenuItem;
    const TMenuItemScroller OldScroller = FSubMenuScroller;
    FTopSubMenuItem = 0;
    FSubMenuScrolling = true;
    FSubMenuScroller = TMenuItemScroller();
    for (Integer I = 0; I < List->Count(); ++I) DrawSubMenuItem(I, false, Rows.Canvas());
    FSubMenuScroller = OldScroller;
    FSubMenuScrolling = false;
    FTopSubMenuItem = OldTop;
    const Integer Height = Dest.Height();
    const Integer From = OldTop * RowHeight, Distance = std::abs(NewTop - OldTop) * RowHeight;
    const Integer Direction = Down ? 1 : -1;
    const auto Copy = [&](Integer Offset) {
        const Integer SourceTop = std::clamp(Caption.Bottom + From + Direction * Offset, 0, ListHeight - Height);
        Canvas()->CopyRect(Dest, Rows.Canvas(), Rect(Dest.Left, SourceTop, Dest.Right, SourceTop + Height));
    };
    Integer Moved = 0;
    while (Moved + 5 < Distance) {
        Moved += 5;
        if (HandleAllocated()) Copy(Moved);
    }
    if (HandleAllocated()) Copy(Distance);
    FTopSubMenuItem = NewTop;
}
