// Menu-bar mode: a toolbar whose Menu holds a main menu shows a menu button per top-level item and
// drops the item's sub-items, lent to a popup of its own, in the real menu loop. A message filter
// hook moves the open menu from button to button; keyboard menu mode is a modal loop holding the
// capture, fed by a hook that hands it the keys.
#include <algorithm>

#include "controls/VazGlowButton.h"
#include "platform/forms/ActnList.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Timer.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/user/Menu.h"
#include "toolbarlook/VazMenus.h"
#include "toolbars/VazToolBarButtons.h"

using enum TControlStyleItem;

namespace {

// Posted to the toolbar after every drop-down: WParam the drop-down's serial, LParam whether its
// press was a synthetic one.
constexpr UINT CM_MENUCLOSED = 0x1400;

bool Designing(const TComponent* C) { return C->ComponentState().Contains(TComponentStateItem::csDesigning); }

bool IsKeyMessage(UINT Msg) {
    return Msg == WM_KEYDOWN || Msg == WM_KEYUP || Msg == WM_CHAR || Msg == WM_SYSKEYDOWN || Msg == WM_SYSKEYUP;
}

}  // namespace

// The hooks and what they serve: one menu dropped with the filter hook and one toolbar in keyboard
// menu mode per process.
class TMenuBarHooks {
public:
    static void InstallFilter(TVazCustomToolBar* T, Integer Index) {
        DroppedIndex = Index;
        DroppingToolBar = T;
        Switching = false;
        GetCursorPos(&LastPointer);
        if (!FilterHook) FilterHook = SetWindowsHookEx(WH_MSGFILTER, FilterProc, nullptr, GetCurrentThreadId());
    }
    static void ReleaseFilter() {
        if (FilterHook) UnhookWindowsHookEx(std::exchange(FilterHook, nullptr));
        CurrentItem = nullptr;
        DroppingToolBar = nullptr;
        DroppedIndex = -1;
        FirstKeyPosted = false;
    }
    static void InstallKey(TVazCustomToolBar* T) {
        MenuModeToolBar = T;
        if (!KeyHook) KeyHook = SetWindowsHookEx(WH_GETMESSAGE, KeyProc, nullptr, GetCurrentThreadId());
    }
    static void ReleaseKey() {
        if (KeyHook) UnhookWindowsHookEx(std::exchange(KeyHook, nullptr));
    }

    static inline HHOOK FilterHook = nullptr;
    static inline TVazCustomToolBar* DroppingToolBar = nullptr;
    static inline Integer DroppedIndex = -1;
    static inline TMenuItem* CurrentItem = nullptr;
    static inline POINT LastPointer{};
    static inline bool Switching = false;
    static inline bool FirstKeyPosted = false;
    static inline HHOOK KeyHook = nullptr;
    static inline TVazCustomToolBar* MenuModeToolBar = nullptr;

private:
    static LRESULT FilterProc(int Code, WPARAM WParam, LPARAM LParam);
    static LRESULT KeyProc(int Code, WPARAM WParam, LPARAM LParam);
    static void FilterMessage(TVazCustomToolBar* T, MSG& Msg);
    static void Take(TVazCustomToolBar* T, TControl* Control, bool ByMouse);
    static TControl* NeighbourButton(TVazCustomToolBar* T, Integer Step);
    static TMenuItem* SelectedItem(TVazCustomToolBar* T, const MSG& Msg);
};

LRESULT TMenuBarHooks::FilterProc(int Code, WPARAM WParam, LPARAM LParam) {
    auto* Msg = reinterpret_cast<MSG*>(LParam);
    if (Msg->message == WM_KEYDOWN && CurrentItem && CurrentItem->GetParentMenu() &&
        CurrentItem->GetParentMenu()->BiDiMode() != TBiDiMode::bdLeftToRight) {
        if (Msg->wParam == VK_LEFT) Msg->wParam = VK_RIGHT;
        else if (Msg->wParam == VK_RIGHT) Msg->wParam = VK_LEFT;
    }
    const LRESULT Result = CallNextHookEx(FilterHook, Code, WParam, LParam);
    if (Result == 0 && !Switching && Code == MSGF_MENU && DroppingToolBar) FilterMessage(DroppingToolBar, *Msg);
    return Result;
}

void TMenuBarHooks::FilterMessage(TVazCustomToolBar* T, MSG& Msg) {
    // The loop's own selection notices are no queue messages to answer with a key.
    if (!FirstKeyPosted && Msg.message != WM_MENUSELECT) {
        FirstKeyPosted = true;
        PostMessage(Msg.hwnd, WM_KEYDOWN, VK_DOWN, 0);
    }
    switch (Msg.message) {
        case WM_KEYDOWN:
            if (Msg.wParam == VK_ESCAPE) Switching = true;
            else if (Msg.wParam == VK_RIGHT && CurrentItem && CurrentItem->Count() == 0) Take(T, NeighbourButton(T, 1), false);
            else if (Msg.wParam == VK_LEFT && CurrentItem && CurrentItem->GetParentComponent() == T->FTempMenu)
                Take(T, NeighbourButton(T, -1), false);
            break;
        case WM_SYSKEYDOWN:
            if (Msg.wParam == VK_MENU) T->LeaveMenuMode();
            break;
        case WM_MENUSELECT:
            if (HIWORD(Msg.wParam) == 0xFFFF && Msg.lParam == 0) {
                if (!Switching) T->LeaveMenuMode();
            } else {
                Switching = false;
                CurrentItem = SelectedItem(T, Msg);
            }
            break;
        case WM_MOUSEMOVE:
            if (Msg.pt.X == LastPointer.X && Msg.pt.Y == LastPointer.Y) break;
            LastPointer = Msg.pt;
            Take(T, FindDragTarget(Msg.pt, false), true);
            break;
    }
}

TMenuItem* TMenuBarHooks::SelectedItem(TVazCustomToolBar* T, const MSG& Msg) {
    if (!T->FTempMenu) return nullptr;
    if (HIWORD(Msg.wParam) & MF_POPUP) {
        HMENU Sub = GetSubMenu(reinterpret_cast<HMENU>(Msg.lParam), LOWORD(Msg.wParam));
        return T->FTempMenu->FindItem(reinterpret_cast<UINT_PTR>(Sub), TFindItemKind::fkHandle);
    }
    return T->FTempMenu->FindItem(LOWORD(Msg.wParam), TFindItemKind::fkCommand);
}

// From the dropped button along the bar, wrapping around, the first visible and enabled button.
TControl* TMenuBarHooks::NeighbourButton(TVazCustomToolBar* T, Integer Step) {
    const Integer Count = T->ToolBarControlCount();
    if (Count == 0 || DroppedIndex < 0) return nullptr;
    for (Integer I = (DroppedIndex + Step + Count) % Count; I != DroppedIndex; I = (I + Step + Count) % Count) {
        TControl* C = T->GetToolBarControls(I);
        if (dynamic_cast<TVazCustomToolBarButton*>(C) && C->Visible() && C->Enabled()) return C;
    }
    return nullptr;
}

// Only a menu button of the dropping toolbar other than the dropped one takes the menu over.
void TMenuBarHooks::Take(TVazCustomToolBar* T, TControl* Control, bool ByMouse) {
    auto* Button = dynamic_cast<TVazCustomToolBarButton*>(Control);
    if (!Button || !Button->IsMenuButton() || Button->VazToolBar() != T || Button->Index() == DroppedIndex ||
        !Button->Parent() || !Button->Parent()->HandleAllocated())
        return;
    Switching = true;
    T->FCaptureChangeCancels = false;
    T->SwitchMenuButton(Button, ByMouse);
}

LRESULT TMenuBarHooks::KeyProc(int Code, WPARAM WParam, LPARAM LParam) {
    const HHOOK Self = KeyHook;
    auto* Msg = reinterpret_cast<MSG*>(LParam);
    if (Code == HC_ACTION && MenuModeToolBar) {
        if (Msg->message == CM_DEACTIVATE) MenuModeToolBar->LeaveMenuMode();
        else if (Msg->message == WM_COMMAND) ReleaseKey();
        else if (!FilterHook && IsKeyMessage(Msg->message) && MenuModeToolBar->HandleAllocated())
            Msg->hwnd = MenuModeToolBar->Handle();
    }
    return CallNextHookEx(Self, Code, WParam, LParam);
}

// ---------------------------------------------------------------------------------------------
// The menu's buttons

void TVazCustomToolBar::SetMenu(TMainMenu* Value) {
    if (Value == FMenu) return;
    if (FControlStyle.Contains(csAcceptsControls)) {
        FControlStyle = TControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks, csMenuEvents};
        if (HandleAllocated()) RecreateWnd();
    }
    if (FMenu) {
        FreeMenuButtons();
        if (Designing(this) && FMenu->OnChange) FMenu->OnChange = nullptr;
        FMenu->RemoveFreeNotification(this);
    }
    FMenu = Value;
    if (!Value) return Invalidate();
    Value->FreeNotification(this);
    Value->Handle();
    if (Designing(this)) {
        Value->OnChange = [this](TObject* Sender, TMenuItem* Source, bool Rebuild) { DesignMenuChanged(Sender, Source, Rebuild); };
        FMenuImages = Value->Images();
    }
    if (!ComponentState().Contains(TComponentStateItem::csLoading) || Value->Images()) {
        FImages = Value->Images();
        if (FImages) FImages->FreeNotification(this);
    }
    TMenuItem* Items = Value->Items();
    for (Integer I = 0; I < Items->Count(); ++I) NewMenuButton(Items->Items(I), true);
    // The buttons were filed by position as they came: link them again in their order.
    Integer K = 0;
    for (TControl* C : TControlList(FATBControls)) {
        auto* B = dynamic_cast<TVazToolBarMenuButton*>(C);
        if (!B || !B->FToolBarCreated) continue;
        if (K >= Items->Count()) break;
        B->LinkMenuItem(Items->Items(K++));
    }
    Invalidate();
}

TVazToolBarMenuButton* TVazCustomToolBar::NewMenuButton(TMenuItem* Item, bool Created) {
    auto* B = new TVazToolBarMenuButton(this);
    try {
        B->FGrouped = true;
        B->SetParent(this);
        B->SetShowCaption(true);
        B->LinkMenuItem(Item);
        B->FToolBarCreated = Created;
        B->FInternalTag = Created ? 0 : 1;
        B->SetAutoSize(true);
    } catch (...) {
        delete B;
        throw;
    }
    return B;
}

void TVazCustomToolBar::FreeMenuButtons() {
    for (Integer I = ToolBarControlCount() - 1; I >= 0; --I)
        if (auto* B = dynamic_cast<TVazToolBarMenuButton*>(GetToolBarControls(I)); B && B->FToolBarCreated) delete B;
}

void TVazCustomToolBar::UpdateMenu() {
    if (!FMenu) return;
    {
        BeginUpdate();
        TScopeGuard Ended([this] { EndUpdate(); });
        TMenuItem* Items = FMenu->Items();
        for (Integer I = 0; I < Items->Count(); ++I) {
            TMenuItem* Item = Items->Items(I);
            auto Linked = std::find_if(FATBControls.begin(), FATBControls.end(), [Item](TControl* C) {
                auto* B = dynamic_cast<TVazToolBarMenuButton*>(C);
                return B && B->FToolBarCreated && B->FMenuItem == Item;
            });
            if (Linked == FATBControls.end()) {
                TMainMenu* Menu = FMenu;
                SetMenu(nullptr);
                SetMenu(Menu);
                break;
            }
            static_cast<TVazToolBarMenuButton*>(*Linked)->LinkMenuItem(Item);
        }
    }
    AdjustMenuButtons(true);
}

// Changing the images reports every item of the menu once more: those reports are let pass.
void TVazCustomToolBar::DesignMenuChanged(TObject*, TMenuItem* Source, bool) {
    const auto Going = [](const TComponent* C) { return C->ComponentState().Contains(TComponentStateItem::csDestroying); };
    if (!Designing(this) || !FMenu || Going(this) || Going(FMenu) || (Owner() && Going(Owner()))) return;
    if (FTempMenuItemCount > 0) {
        --FTempMenuItemCount;
        return;
    }
    TControl* Button = nullptr;
    if (Source && Source->Parent() == FMenu->Items())
        for (TControl* C : FATBControls)
            if (auto* B = dynamic_cast<TVazToolBarMenuButton*>(C); B && B->FMenuItem == Source) Button = B, B->LinkMenuItem(Source);
    if (FMenu->Images() != FMenuImages) {
        std::function<Integer(TMenuItem*)> CountTree = [&](TMenuItem* I) {
            Integer N = 1;
            for (Integer K = 0; K < I->Count(); ++K) N += CountTree(I->Items(K));
            return N;
        };
        FTempMenuItemCount = CountTree(FMenu->Items()) - 2;  // the root item is not one of the items
    }
    if (!Source || (Source->Parent() == FMenu->Items() && !Button)) {
        TMainMenu* Menu = FMenu;
        SetMenu(nullptr);
        SetMenu(Menu);
    }
}

void TVazCustomToolBar::AdjustMenuButtons(bool OnlyMenuButtons) {
    for (TControl* C : TControlList(FATBControls))
        if (auto* B = dynamic_cast<TVazCustomToolBarButton*>(C); B && (!OnlyMenuButtons || B->IsMenuButton())) B->AdjustSize();
}

// ---------------------------------------------------------------------------------------------
// Dropping a button's menu

bool TVazCustomToolBar::DropDownButtonMenu(TVazCustomToolBarButton* Button) {
    if (!Button) return false;
    FCaptureChangeCancels = false;
    const LPARAM Synthetic = Button->FInternalClick;
    // This drop-down takes over from any earlier one, whose close message is now stale.
    const WPARAM Serial = ++FDropDownSerial;
    if (FLastMenuButton) FLastMenuButton->FMenuDisplayed = false;
    TFreeWatch Self(this), ButtonAlive(Button);
    if (Button->FDropDownMenu) {
        RestoreButtonMenu();
        FTempMenu = Button->FDropDownMenu;
    } else if (!Button->FMenuItem) {
        PostMessage(Handle(), CM_MENUCLOSED, Serial, Synthetic);
        return false;
    } else {
        TMenuItem* Item = Button->FMenuItem;
        if (!(Button->FInternalClick && Item->Count() == 0)) {
            Item->Click();
            if (Self.Freed() || ButtonAlive.Freed() || Button->FMenuItem != Item) return false;
        }
        RestoreButtonMenu();
        LendItems(Item);
    }
    if (!Designing(this)) FTempMenu->DispatchPopup(FTempMenu->Handle());
    TMenuItem* Items = FTempMenu->Items();
    Integer Visible = 0;
    TMenuItem* Widest = nullptr;
    Integer WidestText = -1;
    for (Integer I = 0; I < Items->Count(); ++I) {
        TMenuItem* Item = Items->Items(I);
        Visible += Item->Visible() ? 1 : 0;
        const Integer W = Canvas()->TextWidth(Item->Caption()) + Canvas()->TextWidth(ShortCutToText(Item->ShortCut()));
        if (W > WidestText) Widest = Item, WidestText = W;
    }
    SendCancelMode(this);
    // The menu takes the pointer from the press that dropped it (keyboard menu mode keeps the
    // toolbar's capture): a press posted to the toolbar must find the button under it.
    if (GetCaptureControl() == Button) {
        SetCaptureControl(nullptr);
        if (FMenuFocused && HandleAllocated()) SetCapture(Handle());
    }
    FTempMenu->SetPopupComponent(this);
    const bool Hooked = Items->Count() > 0 && FMenu;
    if (Hooked) {
        TMenuBarHooks::InstallFilter(this, Button->Index());
        // The filter selects the first item at the loop's first message: one comes at once.
        PostMessage(Handle(), WM_NULL, 0, 0);
    }
    HotMenuButtonByIndex(-1);
    const TPoint At = DropDownPoint(Button, Widest, WidestText);
    FMenuDropped = true;
    FTempMenu->SetMenuStyler(FCurrentToolBarStyler->CurrentVazMenuStyler());
    TScopeGuard Finish([&] {
        if (Hooked && TMenuBarHooks::DroppingToolBar == this) TMenuBarHooks::ReleaseFilter();
        if (Self.Freed()) return;
        if (!ButtonAlive.Freed()) {
            FMenuButton = Button;
            Button->ResetHoverState();
            if (TMenuBarHooks::Switching && FMenuFocused) Button->SetHot(true);
            MarkUsed(Button);
        }
        PostMessage(Handle(), CM_MENUCLOSED, Serial, Synthetic);
    });
    if ((Hooked || (Items->Count() > 0 && !FMenu)) && Visible > 0) {
        Button->FMenuDisplayed = true;
        TVazPopupMenu* Shown = FTempMenu;
        FMenuShowing = true;
        Shown->Popup(At.X, At.Y);
        // A toolbar freed meanwhile left its popup to be freed here, after its loop.
        if (Self.Freed()) {
            if (!Shown->Owner()) delete Shown;
            return false;
        }
        FMenuShowing = false;
        if (!ButtonAlive.Freed()) FLastMenuButton = Button;
    }
    return !Self.Freed();
}

// The item's sub-items move, in their order, into a popup of the toolbar's own that looks like
// the item's menu; the window list joins them first.
void TVazCustomToolBar::LendItems(TMenuItem* Item) {
    FTempMenu = new TVazPopupMenu(this);
    if (TMenu* From = Item->GetParentMenu()) {
        FTempMenu->SetBiDiMode(From->BiDiMode());
        FTempMenu->SetImages(From->Images());
        if (auto* Vaz = dynamic_cast<TVazMainMenu*>(From)) {
            FTempMenu->SetShowNotes(Vaz->ShowNotes());
            FTempMenu->SetDisabledImages(Vaz->DisabledImages());
        }
    }
    FTempMenu->SetTrackButton(TTrackButton::tbLeftButton);
    FButtonMenu = Item;
    Item->FreeNotification(this);
    AddWindowList(Item);
    for (Integer I = Item->Count() - 1; I >= 0; --I) {
        TMenuItem* Sub = Item->Items(I);
        Item->Remove(Sub);
        FTempMenu->Items()->Insert(0, Sub);
    }
}

// Below the button (above it when the menu would pass the monitor's bottom), beside it on a
// vertical toolbar.
TPoint TVazCustomToolBar::DropDownPoint(TVazCustomToolBarButton* Button, TMenuItem* Widest, Integer TextWidth) {
    const Integer Width = FTempMenu->Items()->Count() > 0 && Widest ? MeasureMenuItem(Widest, false) : TextWidth;
    switch (FPosition) {
        case TDockAlign::daLeft: return Button->ClientToScreen({Button->ClientWidth(), 1});
        case TDockAlign::daRight: {
            TPoint P = Button->ClientToScreen({0, 1});
            P.X -= Width;
            return P;
        }
        default: break;
    }
    TPoint P = Button->ClientToScreen({0, Button->ClientHeight()});
    if (FTempMenu->BiDiMode() != TBiDiMode::bdLeftToRight) P.X += Button->Width();
    Integer Bottom = GetSystemMetrics(SM_CYSCREEN), Right = GetSystemMetrics(SM_CXSCREEN);
    MONITORINFO Info;
    if (HMONITOR Monitor = MonitorFromPoint(P, MONITOR_DEFAULTTONULL); Monitor && GetMonitorInfo(Monitor, &Info))
        Bottom = Info.rcMonitor.Bottom, Right = Info.rcMonitor.Right;
    TMenuItem* Items = FTempMenu->Items();
    Integer MenuHeight = 0;
    if (FPosition == TDockAlign::daTop) {
        for (Integer I = 0; I < Items->Count(); ++I)
            if (Items->Items(I)->Visible()) MenuHeight += MeasureMenuItem(Items->Items(I), true);
    } else {
        MenuHeight = GetSystemMetrics(SM_CYMENU) * Items->Count();
    }
    if (P.Y + MenuHeight + 10 > Bottom) P.Y -= Button->Height() + MenuHeight + 4;
    if (P.X + Width + 52 > Right) P.X = Right - Width - 52;
    return P;
}

// What the popup's owner-drawing answers for the item.
Integer TVazCustomToolBar::MeasureMenuItem(TMenuItem* Item, bool Height) {
    MEASUREITEMSTRUCT Measure;
    Measure.CtlType = ODT_MENU;
    Measure.itemID = Item->Command();
    Measure.itemWidth = Measure.itemHeight = 10;
    SendMessage(PopupListWindow(), WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&Measure));
    return Integer(Height ? Measure.itemHeight : Measure.itemWidth);
}

// The lent items go back to their item, in their order; a button's own drop-down menu stays.
void TVazCustomToolBar::RestoreButtonMenu() {
    const bool Orphaned = FTempMenu && !FTempMenu->Owner();
    if (FTempMenu && (FTempMenu->Owner() == this || Orphaned)) {
        TMenuItem* Items = FTempMenu->Items();
        if (FButtonMenu)
            for (Integer I = Items->Count() - 1; I >= 0; --I) {
                TMenuItem* Sub = Items->Items(I);
                Items->Remove(Sub);
                // The item outlives the menu that drew it: its own handlers come back.
                FTempMenu->UnhookItems(Sub);
                FButtonMenu->Insert(0, Sub);
            }
        if (!Orphaned) delete FTempMenu;
        if (FButtonMenu) FButtonMenu->RemoveFreeNotification(this);
        FMenuButton = nullptr;
        FButtonMenu = nullptr;
    }
    FTempMenu = nullptr;
    RemoveWindowList();
}

// The drop-down has ended. A later drop-down may have started before this message came: then it
// is that one's to close.
void TVazCustomToolBar::MenuClosed(TMessage& Message) {
    if (Message.WParam != FDropDownSerial) return;
    RestoreButtonMenu();
    if (FLastMenuButton && Parent() && FMenu && !Message.LParam) {
        POINT P;
        GetCursorPos(&P);
        // The press that closed the menu on its own button waits in the queue: the button
        // swallows it rather than opening the menu again.
        MSG Press;
        if (FindDragTarget(P, true) == FLastMenuButton &&
            PeekMessage(&Press, nullptr, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, PM_NOREMOVE) && Press.message != WM_LBUTTONUP)
            FLastMenuButton->FMenuBeingClosed = true;
    }
    FMenuDropped = false;
    if (FLastMenuButton) FLastMenuButton->FMenuDisplayed = false;
    if (FMenuButton) FMenuButton->Invalidate();
    FCaptureChangeCancels = true;
}

// ---------------------------------------------------------------------------------------------
// Moving along the bar and keyboard menu mode

// No input is injected: the open menu is ended and the press is posted to the toolbar.
void TVazCustomToolBar::SwitchMenuButton(TVazCustomToolBarButton* Button, bool ByMouse) {
    FCaptureChangeCancels = false;
    FLastMenuButton = nullptr;
    Button->FInternalClick = true;
    EndMenu();
    if (ByMouse) {
        POINT P;
        GetCursorPos(&P);
        const TPoint C = ScreenToClient(P);
        PostMessage(Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(C.X, C.Y));
        if (Button->CountVisibleMenuItems() == 0) PostMessage(Handle(), WM_LBUTTONUP, 0, MAKELPARAM(C.X, C.Y));
    } else if (Button->FMenuItem && Button->FMenuItem->Count() > 0) {
        PostMessage(Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(Button->Left(), Button->Top()));
    } else {
        FNextMenuHotButton = Button;
        Button->FInternalClick = false;
        if (!FMenuItemTimer) {
            FMenuItemTimer = new TTimer(this);
            FMenuItemTimer->SetEnabled(false);
            FMenuItemTimer->SetInterval(1);
            FMenuItemTimer->SetOnTimer([this](TObject*) { MenuItemTick(); });
        }
        FMenuItemTimer->SetEnabled(true);
    }
}

// The keyboard reached a button without sub-items: the bar stays in keyboard menu mode with that
// button hot.
void TVazCustomToolBar::MenuItemTick() {
    FMenuItemTimer->SetEnabled(false);
    if (TVazCustomToolBarButton* Next = std::exchange(FNextMenuHotButton, nullptr)) RunMenuLoop(nullptr, Next);
}

bool TVazCustomToolBar::RunMenuLoop(TVazCustomToolBarButton* Button) { return RunMenuLoop(Button, nullptr); }

bool TVazCustomToolBar::RunMenuLoop(TVazCustomToolBarButton* Button, TVazCustomToolBarButton* Hot) {
    if (FInMenuLoop) {
        if (Hot) SetHotMenuButton(Hot);
        if (!Button) return false;
        SwitchMenuButton(Button, false);
        return true;
    }
    TFreeWatch Self(this);
    // Set before entering: a menu dropped on entry that closes for good ends the loop at once.
    FInMenuLoop = true;
    TScopeGuard Left([&] {
        if (!Self.Freed()) LeaveMenuMode();
    });
    EnterMenuMode(Button);
    if (Self.Freed()) return false;
    if (Hot && FInMenuLoop) SetHotMenuButton(Hot);
    while (FMenu && FInMenuLoop && !Application->Terminated()) {
        Application->HandleMessage();
        if (Self.Freed()) return false;
    }
    return true;
}

void TVazCustomToolBar::EnterMenuMode(TVazCustomToolBarButton* Button) {
    TMenuBarHooks::InstallKey(this);
    if (HandleAllocated()) SetCapture(Handle());
    FMenuFocused = true;
    if (Button) {
        HotMenuButtonByIndex(Button->Index());
        Button->DoDropDown();
    } else {
        HotMenuButtonByIndex(0);
        FCaptureChangeCancels = true;
    }
}

void TVazCustomToolBar::LeaveMenuMode() {
    FInMenuLoop = false;
    FCaptureChangeCancels = false;
    if (TMenuBarHooks::MenuModeToolBar == this) {
        TMenuBarHooks::ReleaseKey();
        TMenuBarHooks::MenuModeToolBar = nullptr;
        FMenuFocused = false;
        if (HandleAllocated() && GetCapture() == Handle()) ReleaseCapture();
    }
    HotMenuButtonByIndex(-1);
}

bool TVazCustomToolBar::SetHotMenuButton(TVazCustomToolBarButton* Button) {
    if (Button) {
        Button->SetHot(true);
        return true;
    }
    if (!FHotButton) return false;
    FHotButton->SetHot(false);
    return true;
}

bool TVazCustomToolBar::HotMenuButtonByIndex(Integer Index) {
    if (Index < 0) return SetHotMenuButton(nullptr);
    const bool Docked = FToolBarState == TToolBarState::tsDocked;
    for (TControl* C : FATBControls) {
        auto* B = dynamic_cast<TVazToolBarMenuButton*>(C);
        if (!B || !B->Visible() || !B->Enabled() || (Docked && IsHiddenControl(B))) continue;
        if (Index-- == 0) return SetHotMenuButton(B);
    }
    return false;
}

void TVazCustomToolBar::MenuButtonHotChanged(TVazCustomToolBarButton* Button) {
    if (Button->Hot()) {
        TVazCustomToolBarButton* Old = std::exchange(FHotButton, Button);
        if (Old && Old != Button) Old->SetHot(false);
    } else if (Button == FHotButton) {
        FHotButton = nullptr;
    }
}

TControl* TVazCustomToolBar::FindAccelButton(Word Key) {
    if (Key > 0xFF) return nullptr;
    for (TControl* C : FATBControls)
        if (dynamic_cast<TVazCustomToolBarButton*>(C) && C->Visible() && C->Enabled() && IsAccelerator(char(Key), C->Caption()))
            return C;
    return nullptr;
}

// Alt released alone, F10 or Alt and a letter.
bool TVazCustomToolBar::WMSysCommand(TMessage& Message) {
    const LPARAM Key = Message.LParam;
    if (FInMenuLoop || !Enabled() || !Showing() || !FMenu || (Message.WParam & 0xFFF0) != SC_KEYMENU || Key == ' ' ||
        Key == '-' || GetCapture())
        return false;
    auto* Button = Key ? dynamic_cast<TVazCustomToolBarButton*>(FindAccelButton(Word(Key))) : nullptr;
    if (Key && !Button) return false;
    Message.Result = 1;
    RunMenuLoop(Button);
    return true;
}

bool TVazCustomToolBar::MenuModeKeyDown(TMessage& Message) {
    const Integer Count = ToolBarControlCount();
    const Integer At = FHotButton ? IndexOfToolBarControl(FHotButton) : -1;
    switch (Message.WParam) {
        case VK_DOWN:
            if (FHotButton) FHotButton->DoDropDown();
            return true;
        case VK_RETURN:
            if (FHotButton) FHotButton->DoDropDown();
            return false;
        case VK_ESCAPE: LeaveMenuMode(); return true;
        case VK_LEFT: HotMenuButtonByIndex(At - 1 < 0 || At - 1 >= Count ? Count - 1 : At - 1); return true;
        case VK_RIGHT: HotMenuButtonByIndex(At + 1 >= Count ? 0 : At + 1); return true;
    }
    return false;
}

// A menu button with a menu drops it, another button is clicked, while Alt is held.
void TVazCustomToolBar::CMDialogChar(TMessage& Message) {
    if (!Enabled() || !Showing()) return TCustomControl::Dispatch(Message);
    const WPARAM Code = Message.WParam;
    if (FMenu) {
        Message.WParam += 64;
        if (FMenu->IsShortCut(Message)) {
            Message.Result = 1;
            return;
        }
    }
    if (GetKeyState(VK_MENU) < 0)
        if (auto* Button = dynamic_cast<TVazCustomToolBarButton*>(FindAccelButton(Word(Message.WParam)))) {
            if (Button->IsMenuButton() && (Button->FDropDownMenu || Button->FMenuItem)) Button->DoDropDown();
            else Button->Click();
            Message.Result = 1;
            return;
        }
    Message.WParam = Code;
    TCustomControl::Dispatch(Message);
}

bool TVazCustomToolBar::IsShortCut(TMessage& Message, bool ConsiderButtons) {
    if (FMenu && FMenu->IsShortCut(Message)) return true;
    if (!ConsiderButtons) return false;
    const TShortCut Key = ShortCutFromMessage(Message);
    if (Key == scNone) return false;
    // The items, and the controls inside windowed ones, whose action has the shortcut.
    std::function<bool(const TControlList&)> Execute = [&](const TControlList& Controls) {
        for (TControl* C : Controls) {
            auto* Glow = dynamic_cast<TVazCustomGlowButton*>(C);
            auto* Button = dynamic_cast<TVazCustomToolBarButton*>(C);
            auto* Action = dynamic_cast<TCustomAction*>(C->Action());
            if ((Glow || Button) && Action && Action->ShortCut() == Key) {
                if (Action->OnExecute) Action->OnExecute(Action);
                else if (Glow) Glow->PerformClick();
                else Button->Click();
                return true;
            }
            if (auto* Inner = dynamic_cast<TWinControl*>(C)) {
                TControlList Children;
                for (Integer I = 0; I < Inner->ControlCount(); ++I) Children.push_back(Inner->Controls(I));
                if (Execute(Children)) return true;
            }
        }
        return false;
    };
    return Execute(FATBControls);
}

// ---------------------------------------------------------------------------------------------
// The toolbar's share of messages and life

bool TVazCustomToolBar::MenuBarMessage(TMessage& Message) {
    switch (Message.Msg) {
        case CM_MENUCLOSED: MenuClosed(Message); return true;
        case WM_SYSCOMMAND: return WMSysCommand(Message);
        case WM_KEYDOWN: return FInMenuLoop && MenuModeKeyDown(Message);
        case CN_SYSKEYDOWN:
            if (Message.WParam != VK_MENU) return false;
            {
                // Alt pressed in menu mode ends it; its release must not start it again.
                const bool InMode = FMenuFocused;
                TCustomControl::Dispatch(Message);
                LeaveMenuMode();
                if (InMode) Message.Result = 1;
            }
            return true;
        case CN_CHAR:
            if (!FInMenuLoop || Designing(this)) return false;
            {
                TMessage Char{CM_DIALOGCHAR, Message.WParam, Message.LParam, 0};
                CMDialogChar(Char);
                if (!Char.Result) return false;
            }
            Message.Result = 1;
            return true;
        case WM_CAPTURECHANGED:
            TCustomControl::Dispatch(Message);
            if (FInMenuLoop && FCaptureChangeCancels) LeaveMenuMode();
            return true;
        case CM_DIALOGCHAR: CMDialogChar(Message); return true;
        case CM_DIALOGKEY:
            TCustomControl::Dispatch(Message);
            if (Enabled() && Showing() && FMenu) FMenu->IsShortCut(Message);
            return true;
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP: return FMenuFocused && MenuModeMouse(Message);
        case CM_CONTROLCHANGE:
            if (!Message.LParam) ForgetMenuButton(reinterpret_cast<TControl*>(Message.WParam));
            return false;
    }
    return false;
}

// Keyboard menu mode holds the capture, which would keep the pointer from the buttons: they get
// it as they would without, so that the pointer makes them hot and presses them.
bool TVazCustomToolBar::MenuModeMouse(TMessage& Message) {
    if (TControl* Captured = GetCaptureControl(); Captured && Captured != this) return false;
    const TPoint P{GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)};
    TControl* Item = ControlAtPos(P, false);
    if (!Item) return false;
    Message.Result = Item->Perform(Message.Msg, Message.WParam, MAKELPARAM(P.X - Item->Left(), P.Y - Item->Top()));
    return true;
}

void TVazCustomToolBar::ForgetMenuButton(TControl* Control) {
    for (TVazCustomToolBarButton** Field : {&FMenuButton, &FLastMenuButton, &FHotButton, &FNextMenuHotButton})
        if (*Field == Control) *Field = nullptr;
}

void TVazCustomToolBar::MenuBarNotification(TComponent* AComponent) {
    ForgetMenuButton(static_cast<TControl*>(dynamic_cast<TControl*>(AComponent)));
    if (AComponent == FTempMenu) FTempMenu = nullptr;
    if (AComponent == FButtonMenu) FButtonMenu = nullptr;
    if (AComponent == FMenuItemTimer) FMenuItemTimer = nullptr;
    MDINotification(AComponent);
}

// Freed with its menu dropped or in keyboard menu mode: the hooks go, the lent items go back.
void TVazCustomToolBar::MenuBarDestroying() {
    if (FMenu && Designing(this)) FMenu->OnChange = nullptr;
    if (TMenuBarHooks::DroppingToolBar == this) {
        TMenuBarHooks::ReleaseFilter();
        EndMenu();
    }
    if (TMenuBarHooks::MenuModeToolBar == this || FInMenuLoop) LeaveMenuMode();
    // A popup still in its loop outlives the toolbar until the loop has ended.
    if (FMenuShowing && FTempMenu && FTempMenu->Owner() == this) {
        TVazPopupMenu* Shown = FTempMenu;
        RemoveComponent(Shown);
        FTempMenu = Shown;  // forgotten as it left the toolbar's components
    }
    RestoreButtonMenu();
    if (FSubclassedForm) HookMDIForm(false);
}
