// The keyboard (navigation, range and toggle selection, tree keys, the detail key, check boxes,
// typed look-up, the filter key), focus, hints, mouse leave and item context menus.
#include "smooth/VazSmoothListBoxPrivate.h"

using namespace smooth_listbox;

namespace {

bool IsNavigationKey(Word Key) { return Key >= VK_PRIOR && Key <= VK_DOWN; }

// The step a key moves by: PageUp and PageDown five items, the arrows one.
Integer KeyStep(Word Key) {
    switch (Key) {
        case VK_PRIOR: return -5;
        case VK_NEXT: return 5;
        case VK_LEFT:
        case VK_UP: return -1;
        case VK_RIGHT:
        case VK_DOWN: return 1;
    }
    return 0;
}

}  // namespace

Integer TVazSmoothListBox::DetailKeyCode() const {
    switch (FShowDetailKey) {
        case TVazSmoothListBoxShowDetailKey::dkSpace: return VK_SPACE;
        case TVazSmoothListBoxShowDetailKey::dkF2: return VK_F2;
        case TVazSmoothListBoxShowDetailKey::dkReturn: return VK_RETURN;
        case TVazSmoothListBoxShowDetailKey::dkNone: break;
    }
    return 0;
}

void TVazSmoothListBox::KeyDown(Word& Key, TShiftState Shift) {
    TCustomControl::KeyDown(Key, Shift);
    using enum TVazSmoothListBoxGraphicType;
    if (Key == VK_SPACE && FFocusedItemIndex >= 0 && FFocusedItemIndex < FItems->Count()) {
        TVazSmoothListBoxItem* Item = FItems->Items(FFocusedItemIndex);
        if (Item->GraphicLeftType() == gtCheckBox || Item->GraphicRightType() == gtCheckBox) {
            bool Checked = !Item->Checked();
            if (AllowItemCheck(Item, Item->GraphicLeftType() == gtCheckBox, Checked)) Item->SetChecked(Checked);
        }
    }
    const Integer Old = FSelectedItemIndex;
    if (FDisplayList->Count() == 0 || Key == VK_MENU || Key == VK_CONTROL || Key == VK_SHIFT) return;
    FTimerCount = 0;
    const Integer DetailKey = DetailKeyCode();
    const bool IsDetailKey = DetailKey != 0 && Key == DetailKey;
    const bool Ctrl = Shift.Contains(TShiftStateItem::ssCtrl), ShiftHeld = Shift.Contains(TShiftStateItem::ssShift);
    if (FDetailStatus == TVazSmoothListBoxDetailStatus::dsDetailsVisible) {
        if (IsDetailKey) HideDetails();
    } else if ((IsDetailKey || FSelectionMode == TVazSmoothListBoxSelectionMode::sPersistSelectionAlways) &&
               FFocusedItemIndex >= 0 && FFocusedItemIndex < FItems->Count()) {
        if (!FMultiSelect) {
            ShowDetails(-1, false);
        } else {
            if (FFocusedItemIndex == FSelectedItemIndex) {
                ShowDetails(-1, false);
            } else if (!Ctrl && !ShiftHeld) {
                ClearSelectionFlags();
                FSelectedItemIndex = FFocusedItemIndex;
                FItems->SetSelectedItem(FItems->Items(FFocusedItemIndex));
                FItems->Items(FFocusedItemIndex)->SetSelected(true);
            }
            if (Ctrl) {
                TVazSmoothListBoxItem* Focused = FItems->Items(FFocusedItemIndex);
                Focused->SetSelected(!Focused->Selected());
            } else if (ShiftHeld) {
                FItems->BeginUpdate();
                DeselectAll();
                if (FSelectedItemIndex != -1)
                    for (Integer k = std::min(FSelectedItemIndex, FFocusedItemIndex);
                         k <= std::max(FSelectedItemIndex, FFocusedItemIndex); ++k)
                        if (FItems->Items(k)->Visible()) FItems->Items(k)->SetSelected(true);
                FItems->EndUpdate();
            }
        }
    } else if (FMultiSelect) {
        MultiSelectNavigate(Key, Shift);
    } else if (!KeyNavigate(Key)) {
        return;  // a tree key opened or closed a node
    }
    if (FSelectedItemIndex != Old && OnItemSelectionChanged) OnItemSelectionChanged(this, Old, FSelectedItemIndex);
    if (IsNavigationKey(Key)) {
        if (OnItemSelected) OnItemSelected(this, FSelectedItemIndex);
    } else {
        HideDropDown();
    }
    if (Key == VK_RETURN || Key == VK_SPACE || (Key >= VK_END && Key <= VK_DOWN)) FLookupKey.clear();
}

// The item a key leads to in single-select mode, or false when a tree key only opened or closed
// the selected node.
bool TVazSmoothListBox::KeyNavigate(Word Key) {
    if (!IsNavigationKey(Key)) return true;
    const Integer Count = FItems->Count();
    const Integer Current = FSelectedItemIndex;
    const auto Shown = [this](Integer k) { return FItems->Items(k)->Visible(); };
    const auto Selectable = [this](Integer k) { return FItems->Items(k)->Visible() && !FItems->Items(k)->Splitter(); };
    // Right opens and Left closes a node, or a parent whose left picture opens its children as a
    // click on the picture does (and tells of it as that click would).
    if (Current >= 0 && Current < Count && (Key == VK_RIGHT || Key == VK_LEFT)) {
        TVazSmoothListBoxItem* Item = FItems->Items(Current);
        const TVazSmoothListBoxGraphicType Type = Item->GraphicLeftType();
        const bool Parent = Current + 1 < Count && FItems->Items(Current + 1)->Level() > Item->Level();
        if ((Type == TVazSmoothListBoxGraphicType::gtNode || (IsImageType(Type) && Parent)) &&
            Item->Expanded() == (Key == VK_LEFT)) {
            Item->SetExpanded(Key == VK_RIGHT);
            if (IsImageType(Type)) DoGraphicClick(Current, true, false);
            return false;
        }
    }
    Integer Index = Current;
    switch (Key) {
        case VK_DOWN:
        case VK_RIGHT:
            for (Integer k = Current + 1; k < Count; ++k)
                if (Selectable(k)) {
                    Index = k;
                    break;
                }
            break;
        case VK_UP:
        case VK_LEFT:
            for (Integer k = std::min(Current, Count) - 1; k >= 0; --k)
                if (Selectable(k)) {
                    Index = k;
                    break;
                }
            break;
        case VK_HOME:
            Index = 0;
            while (Index < Count - 1 && !Shown(Index)) ++Index;
            break;
        case VK_END:
            Index = Count - 1;
            while (Index > 0 && !Shown(Index)) --Index;
            break;
        case VK_NEXT:
            for (Integer Steps = 0; Steps < 5 && Index < Count - 1;)
                if (Shown(++Index)) ++Steps;
            while (Index > 0 && !Shown(Index)) --Index;
            break;
        case VK_PRIOR:
            for (Integer Steps = 0; Steps < 5 && Index > 0;)
                if (Shown(--Index)) ++Steps;
            while (Index < Count - 1 && !Shown(Index)) ++Index;
            break;
    }
    Index = std::clamp(Index, 0, Count - 1);
    // Off a splitter by the key's own step; where that runs out of the list the other way; and
    // where neither finds an item the selection stays, so every key ends.
    if (FItems->Items(Index)->Splitter() && Index > 0) {
        const Integer Step = Key == VK_END ? -1 : Key == VK_HOME ? 1 : KeyStep(Key);
        Integer k = Index;
        while (k > 0 && k < Count && !Selectable(k)) k += Step;
        if (k <= 0 || k >= Count || !Selectable(k)) {
            k = Index;
            const Integer Back = Step > 0 ? -1 : 1;
            while (k >= 0 && k < Count && !Selectable(k)) k += Back;
        }
        Index = k >= 0 && k < Count ? k : (Current >= 0 && Current < Count ? Current : 0);
    }
    TVazSmoothListBoxItem* Item = FItems->Items(Index);
    SelectOnly(Item, Index);
    FFocusedItemIndex = FSelectedItemIndex;
    ItemSelected(Index);
    Changed();
    ScrollEntryIntoView(Index, true);
    return true;
}

void TVazSmoothListBox::MultiSelectNavigate(Word Key, TShiftState Shift) {
    const Integer Count = FItems->Count();
    if (Count == 0 || !IsNavigationKey(Key)) return;
    Integer Focus = FFocusedItemIndex;
    switch (Key) {
        case VK_PRIOR: Focus -= 5; break;
        case VK_NEXT: Focus += 5; break;
        case VK_END: Focus = Count - 1; break;
        case VK_HOME: Focus = 0; break;
        case VK_UP:
            for (Integer k = std::min(Focus, Count) - 1; k >= 0; --k)
                if (FItems->Items(k)->Visible()) {
                    Focus = k;
                    break;
                }
            break;
        case VK_DOWN:
            for (Integer k = Focus + 1; k < Count; ++k)
                if (FItems->Items(k)->Visible()) {
                    Focus = k;
                    break;
                }
            break;
        default: break;
    }
    Focus = std::clamp(Focus, 0, Count - 1);
    const Integer Step = Key == VK_END ? -1 : Key == VK_HOME ? 0 : KeyStep(Key);
    // Off a splitter by the key's step, within the list; a key that does not move leaves it.
    for (Integer Guard = 0; Step != 0 && Focus > 0 && FItems->Items(Focus)->Splitter() && Guard < Count; ++Guard)
        Focus = std::clamp(Focus + Step, 0, Count - 1);
    FFocusedItemIndex = Focus;
    if (Shift.Contains(TShiftStateItem::ssShift)) {
        FItems->BeginUpdate();
        DeselectAll();
        if (FSelectedItemIndex != -1)
            for (Integer k = std::min(FSelectedItemIndex, Focus); k <= std::max(FSelectedItemIndex, Focus); ++k)
                FItems->Items(k)->SetSelected(true);
        FItems->EndUpdate();
    }
    ScrollEntryIntoView(Focus, false);
    Changed();
}

void TVazSmoothListBox::KeyPress(char& Key) {
    TCustomControl::KeyPress(Key);
    // Space clicks the selected item; with none selected there is nothing to click.
    if (Key == ' ' && OnItemClick && SelectedItemIndex() != -1) OnItemClick(this, SelectedItemIndex());
    if (FKeyBoardLookup) KeyboardLookup(Key);
}

void TVazSmoothListBox::KeyboardLookup(char Key) {
    FTimerCount = 0;
    if (Key >= '0' && Key <= 'z')
        FLookupKey += Key;
    else if (Key == 8 && !FLookupKey.empty())
        FLookupKey.pop_back();
    const String Prefix = AnsiUpperCase(FLookupKey);
    TVazSmoothListBoxDisplayListItem* Match = nullptr;
    for (Integer d = 0; d < FDisplayList->Count() && !Prefix.empty() && !Match; ++d) {
        TVazSmoothListBoxDisplayListItem* Entry = FDisplayList->GetItem(d);
        if (Entry->DisplayItem() && FoldedCaption(EntryItemIndex(Entry)).starts_with(Prefix)) Match = Entry;
    }
    if (!Match) {
        FLookupKey.clear();
        return;
    }
    const Integer Old = FSelectedItemIndex;
    const Integer Index = EntryItemIndex(Match);
    FItems->SetSelectedItem(Match->DisplayItem());
    FAnimate = true;
    FScPosTo = FSections->Visible() ? Match->ItemRect().Top - FDisplayList->GetItem(0)->ItemRect().Bottom
                                    : Match->ItemRect().Top - FHeader->GetHeight() - FFilter->GetHeight();
    FSelectedItemIndex = Index;
    if (Index != Old && OnItemSelectionChanged) OnItemSelectionChanged(this, Old, Index);
    if (OnItemSelected) OnItemSelected(this, Index);
    FSp = FSpeedFactor;
}

void TVazSmoothListBox::KeyUp(Word& Key, TShiftState Shift) {
    TCustomControl::KeyUp(Key, Shift);
    if (Key != 'F' || !Shift.Contains(TShiftStateItem::ssCtrl) || !FFilter->Enabled()) return;
    FFilter->SetVisible(!FFilter->Visible());
    if (FFilter->Visible() && FFilter->Edit()->CanFocus()) FFilter->Edit()->SetFocus();
}

// ---------------------------------------------------------------------------------------------
// Focus, mouse leave, hints and context menus

void TVazSmoothListBox::DoEnter() {
    TCustomControl::DoEnter();
    FFocused = true;
    Changed();
}

void TVazSmoothListBox::DoExit() {
    TCustomControl::DoExit();
    FhoveredItemIndex = FPrevHoveredItemIndex = -1;
    Application->CancelHint();
    FFocused = false;
    Changed();
}

void TVazSmoothListBox::MouseLeave() {
    TCustomControl::MouseLeave();
    if (fmb != TMouseButton::mbLeft) FMouseDown = FMouseUp = false;
    if (FhoveredItemIndex >= 0 && FhoveredItemIndex < FItems->Count()) {
        TVazSmoothListBoxItem* Item = FItems->Items(FhoveredItemIndex);
        if (!Item->Extras().FMouseLeft) {
            if (OnItemMouseLeave) OnItemMouseLeave(this, FhoveredItemIndex);
            Item->OwnExtras().FMouseLeft = true;
            Item->OwnExtras().FMouseEntered = false;
        }
    }
    FhoveredItemIndex = FPrevHoveredItemIndex = -1;
    Application->CancelHint();
}

void TVazSmoothListBox::CMHintShow(TMessage& Message) {
    auto* Info = reinterpret_cast<THintInfo*>(Message.LParam);
    if (!Info) return;
    const TPoint P = Info->CursorPos;
    String Text = Hint();
    const Integer e = YToItem(P.X, P.Y, false, true);
    if (e >= 0) {
        TVazSmoothListBoxDisplayListItem* Entry = FDisplayList->GetItem(e);
        TVazSmoothListBoxItem* Item = Entry->DisplayItem();
        if (!Item->Hint().empty()) Text = Item->Hint();
        if (const String Link = Item->GetAnchorAt(P.X, P.Y, true); !Link.empty()) Text = Link;
        if (OnItemHint) OnItemHint(this, EntryItemIndex(Entry), Text);
    }
    if (const String Link = FFooter->GetAnchorAt(GetCaptionRect(FFooter.get(), false), P.X, P.Y, true); !Link.empty())
        Text = Link;
    if (const String Link = FHeader->GetAnchorAt(GetCaptionRect(FHeader.get(), true), P.X, P.Y, true); !Link.empty())
        Text = Link;
    Info->HintStr = Text;
    Info->ReshowTimeout = 0;
    Message.Result = 0;
}

void TVazSmoothListBox::WMContextMenu(TMessage& Message) {
    const TPoint Screen{GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)};
    const TPoint Client = ScreenToClient(Screen);
    const Integer i = ItemAtXY(Client.X, Client.Y);
    if (i >= 0 && i < FItems->Count()) {
        TVazSmoothListBoxItem* Item = FItems->Items(i);
        if (Item->Enabled() && Item->PopupMenu()) {
            Item->PopupMenu()->Popup(Screen.X, Screen.Y);
            Message.Result = 0;
            return;
        }
    }
    TCustomControl::Dispatch(Message);
}
