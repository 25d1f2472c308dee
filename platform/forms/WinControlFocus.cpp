// Focus, tab order and keyboard input of windowed controls.
#include <algorithm>
#include <utility>

#include "platform/forms/ControlWatch.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/FormsPrivate.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StdCtrls.h"
#include "platform/rtl/ScopeGuard.h"

TCustomForm* GetParentForm(TControl* Control, bool TopForm) {
    if (!Control) return nullptr;
    if (!TopForm)
        for (TControl* C = Control; C; C = C->Parent())
            if (auto* Form = dynamic_cast<TCustomForm*>(C)) return Form;
    while (Control->Parent()) Control = Control->Parent();
    return dynamic_cast<TCustomForm*>(Control);
}

namespace {

// A key taken as a shortcut or a dialog key brings no character. A loop without the key check
// has already translated it: the character is taken back once the key was handled.
void DropTranslatedChar(HWND Wnd, const TMessage& Key) {
    const UINT CharMsg = Key.Msg == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    MSG Msg;
    if (PeekMessage(&Msg, Wnd, CharMsg, CharMsg, PM_NOREMOVE) && Msg.lParam == (Key.LParam & 0xFFFFFFFF))
        PeekMessage(&Msg, Wnd, CharMsg, CharMsg, PM_REMOVE);
}

// The key down being dispatched after the key check offered it to its control in vain: its
// window does not offer it again.
const MSG* CheckedKey = nullptr;

bool IsCheckedKey(HWND Wnd, const TMessage& Key) {
    return CheckedKey && CheckedKey->hwnd == Wnd && CheckedKey->message == Key.Msg &&
           CheckedKey->wParam == Key.WParam && CheckedKey->lParam == Key.LParam;
}

bool IsRadioButton(TWinControl* C) { return (C->Perform(WM_GETDLGCODE) & DLGC_RADIOBUTTON) != 0; }

// The radio buttons of Radio's group, itself included, that can take the focus, in tab order: the
// radio buttons of its parent that answer the same group.
std::vector<TWinControl*> RadioGroupOf(TWinControl* Radio) {
    std::vector<TWinControl*> Group;
    TWinControl* Parent = Radio->Parent();
    if (!Parent) return Group;
    const LRESULT Key = Radio->Perform(CM_RADIOGROUP);
    std::vector<TWinControl*> List;
    Parent->GetTabOrderList(List);
    for (TWinControl* C : List)
        if (C->Parent() == Parent && C->CanFocus() && IsRadioButton(C) && C->Perform(CM_RADIOGROUP) == Key)
            Group.push_back(C);
    return Group;
}

// A radio button is a tab stop as its TabStop says. A group none of whose buttons is one would be
// out of the keyboard's reach: it is one stop then, at its checked button, or its first when none
// is checked.
bool IsTabStop(TWinControl* C) {
    if (C->TabStop() || !IsRadioButton(C)) return C->TabStop();
    const std::vector<TWinControl*> Group = RadioGroupOf(C);
    if (Group.empty() || std::any_of(Group.begin(), Group.end(), [](TWinControl* R) { return R->TabStop(); }))
        return false;
    const auto Checked = std::find_if(Group.begin(), Group.end(),
                                      [](TWinControl* R) { return R->Perform(BM_GETCHECK) == BST_CHECKED; });
    return (Checked != Group.end() ? *Checked : Group.front()) == C;
}

}  // namespace

// A handler of the key may pump messages (a click that runs a modal form), so the character must
// not be in the queue while it runs: the key is offered before it is translated.
void TranslateAndDispatch(const MSG& Msg) {
    const bool KeyDown = Msg.message == WM_KEYDOWN || Msg.message == WM_SYSKEYDOWN;
    const bool Checked = KeyDown && FindControl(Msg.hwnd);
    if (Checked && SendMessage(Msg.hwnd, CN_BASE + Msg.message, Msg.wParam, Msg.lParam) != 0) return;
    TranslateMessage(&Msg);
    const MSG* Outer = std::exchange(CheckedKey, Checked ? &Msg : nullptr);
    TScopeGuard Restore([&] { CheckedKey = Outer; });
    DispatchMessage(&Msg);
}

bool SelectNextRadioButton(TWinControl* Radio, bool GoForward) {
    if (!IsRadioButton(Radio)) return false;
    const std::vector<TWinControl*> Group = RadioGroupOf(Radio);
    const auto At = std::find(Group.begin(), Group.end(), Radio);
    if (At == Group.end()) return false;
    const Integer Count = Integer(Group.size()), Index = Integer(At - Group.begin());
    TWinControl* Next = Group[size_t((Index + (GoForward ? 1 : Count - 1)) % Count)];
    Next->SetFocus();
    if (Next->Focused() && Next->Perform(BM_GETCHECK) != BST_CHECKED) Next->Perform(BM_CLICK);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Focus

bool TWinControl::CanFocus() {
    TCustomForm* Form = GetParentForm(this);
    if (!Form) return FVisible && Enabled() && FParentWindow;
    for (TWinControl* C = this; C != Form; C = C->FParent)
        if (!C || !C->Visible() || !C->Enabled()) return false;
    return true;
}

bool TWinControl::Focused() { return FHandle && GetFocus() == FHandle; }

void TWinControl::SetFocus() {
    if (TCustomForm* Form = GetParentForm(this)) Form->FocusControl(this);
    else if (FParentWindow) ::SetFocus(Handle());
    else throw EInvalidOperation("Control '" + Name() + "' has no parent window");
}

void TWinControl::WMSetFocus(TMessage& Message) {
    DefaultHandler(Message);
    if (TCustomForm* Form = GetParentForm(this)) Form->SetFocusedControl(this);
}

void TWinControl::WMKillFocus(TMessage& Message) { DefaultHandler(Message); }

void TWinControl::CMFocusChanged(TMessage& Message) { Broadcast(Message); }

void TWinControl::CMEnter(TMessage&) { DoEnter(); }

void TWinControl::CMExit(TMessage&) { DoExit(); }

void TWinControl::DoEnter() {
    if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
    if (OnExit) OnExit(this);
}

// ---------------------------------------------------------------------------------------------
// Tab order

void TWinControl::SetTabStop(bool Value) {
    if (FTabStop == Value) return;
    FTabStop = Value;
    if (FHandle) {
        const LONG_PTR Style = GetWindowLongPtr(FHandle, GWL_STYLE);
        SetWindowLongPtr(FHandle, GWL_STYLE, Value ? Style | WS_TABSTOP : Style & ~LONG_PTR(WS_TABSTOP));
    }
    Perform(CM_TABSTOPCHANGED);
}

Integer TWinControl::TabOrder() const {
    if (!FParent) return -1;
    const auto& List = FParent->FTabList;
    return Integer(std::find(List.begin(), List.end(), this) - List.begin());
}

// While a form file is read, the order waits until all siblings are there (FixupTabList).
void TWinControl::SetTabOrder(Integer Value) {
    if (ComponentState().Contains(TComponentStateItem::csReading)) {
        FReadTabOrder = Value;
        return;
    }
    MoveInTabList(Value);
}

void TWinControl::FixupTabList() {
    std::vector<TWinControl*> Read;
    for (TWinControl* C : FTabList)
        if (C->FReadTabOrder >= 0) Read.push_back(C);
    std::stable_sort(Read.begin(), Read.end(),
                     [](const TWinControl* A, const TWinControl* B) { return A->FReadTabOrder < B->FReadTabOrder; });
    for (TWinControl* C : Read) C->MoveInTabList(std::exchange(C->FReadTabOrder, -1));
}

void TWinControl::MoveInTabList(Integer Value) {
    if (!FParent) return;
    auto& List = FParent->FTabList;
    List.erase(std::find(List.begin(), List.end(), this));
    Value = std::clamp(Value, 0, Integer(List.size()));
    List.insert(List.begin() + Value, this);
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& List) {
    for (TWinControl* C : FTabList) {
        List.push_back(C);
        C->GetTabOrderList(List);
    }
}

TWinControl* TWinControl::FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop,
                                          bool CheckParent) {
    std::vector<TWinControl*> List;
    GetTabOrderList(List);
    if (List.empty()) return nullptr;
    const Integer Count = Integer(List.size());
    Integer Start = Integer(std::find(List.begin(), List.end(), CurControl) - List.begin());
    if (Start == Count) Start = GoForward ? Count - 1 : 0;
    Integer I = Start;
    do {
        I = GoForward ? (I + 1) % Count : (I + Count - 1) % Count;
        TWinControl* C = List[size_t(I)];
        if (C->CanFocus() && (!CheckTabStop || IsTabStop(C)) && (!CheckParent || C->FParent == this)) return C;
    } while (I != Start);
    return nullptr;
}

void TWinControl::SelectFirst() {
    TWinControl* C = FindNextControl(nullptr, true, true, false);
    if (!C) C = FindNextControl(nullptr, true, false, false);
    if (!C) return;
    if (TCustomForm* Form = GetParentForm(this)) Form->SetActiveControl(C);
    else C->SetFocus();
}

void TWinControl::SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop) {
    if (TWinControl* C = FindNextControl(CurControl, GoForward, CheckTabStop, !CheckTabStop)) C->SetFocus();
}

// ---------------------------------------------------------------------------------------------
// Keys: navigation keys a control does not want go to its form as CM_DIALOGKEY first; a form
// with KeyPreview sees the rest before the control.

// Shift+F10 and the menu key ask for the focused control's context menu at the control.
void TWinControl::WMKeyDown(TMessage& Message) {
    if (!IsCheckedKey(Handle(), Message) && Perform(CN_BASE + Message.Msg, Message.WParam, Message.LParam) != 0) {
        DropTranslatedChar(Handle(), Message);
        return;
    }
    if (DoKeyDown(Message)) return;
    if (Message.Msg == WM_SYSKEYDOWN && Message.WParam == VK_F10 && GetKeyState(VK_SHIFT) < 0) ContextMenuFromKey();
    else DefaultHandler(Message);
}

void TWinControl::WMKeyUp(TMessage& Message) {
    if (DoKeyUp(Message)) return;
    if (Message.Msg == WM_KEYUP && Message.WParam == VK_APPS) ContextMenuFromKey();
    else DefaultHandler(Message);
}

void TWinControl::ContextMenuFromKey() {
    SendMessage(Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Handle()), MAKELPARAM(-1, -1));
}

// A shortcut of a pop-up menu of the control or a parent, of the form or of the application.
bool TWinControl::IsMenuKey(const TMessage& Message) {
    for (TControl* C = this; C; C = C->Parent())
        if (TPopupMenu* Menu = C->PopupMenu(); Menu && Menu->IsShortCut(Message)) return true;
    if (TCustomForm* Form = GetParentForm(this); Form && Form->IsShortCut(Message)) return true;
    return Application->IsShortCut(Message);
}

void TWinControl::WMChar(TMessage& Message) {
    if (Perform(CN_CHAR, Message.WParam, Message.LParam) != 0) return;
    if (!DoKeyPress(Message)) DefaultHandler(Message);
}

// Alt and a letter: an accelerator of the form's controls, else the window's menu.
void TWinControl::WMSysChar(TMessage& Message) {
    if (Perform(CN_SYSCHAR, Message.WParam, Message.LParam) == 0) DefaultHandler(Message);
}

void TWinControl::CNSysChar(TMessage& Message) {
    TCustomForm* Form = GetParentForm(this);
    Message.Result = Message.WParam != ' ' && Form ? Form->Perform(CM_DIALOGCHAR, Message.WParam, Message.LParam) : 0;
}

// A system key (Alt and a key, Alt alone, F10) is offered to the form's controls as CM_DIALOGKEY
// before the window manager makes it a menu key.
void TWinControl::CNKeyDown(TMessage& Message) {
    Message.Result = 1;
    if (IsMenuKey(Message)) return;
    if (Message.Msg == CN_SYSKEYDOWN) {
        TCustomForm* Form = GetParentForm(this);
        if (!Form || ComponentState().Contains(TComponentStateItem::csDesigning) ||
            Form->Perform(CM_DIALOGKEY, Message.WParam, Message.LParam) == 0)
            Message.Result = 0;
        return;
    }
    LRESULT Mask = 0;
    switch (Message.WParam) {
        case VK_TAB: Mask = DLGC_WANTTAB; break;
        case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: Mask = DLGC_WANTARROWS; break;
        case VK_RETURN: case VK_ESCAPE: case VK_CANCEL: Mask = DLGC_WANTALLKEYS; break;
    }
    if (Mask && Perform(CM_WANTSPECIALKEY, Message.WParam, Message.LParam) == 0 &&
        (Perform(WM_GETDLGCODE) & Mask) == 0)
        if (TCustomForm* Form = GetParentForm(this);
            Form && Form->Perform(CM_DIALOGKEY, Message.WParam, Message.LParam) != 0)
            return;
    Message.Result = 0;
}

void TWinControl::CNChar(TMessage& Message) {
    Message.Result = 1;
    if ((Perform(WM_GETDLGCODE) & DLGC_WANTCHARS) == 0)
        if (TCustomForm* Form = GetParentForm(this);
            Form && Form->Perform(CM_DIALOGCHAR, Message.WParam, Message.LParam) != 0)
            return;
    Message.Result = 0;
}

void TWinControl::CMDialogKey(TMessage& Message) { Broadcast(Message); }

void TWinControl::CMDialogChar(TMessage& Message) { Broadcast(Message); }

bool TWinControl::DoKeyDown(TMessage& Message) {
    const TControlWatch Watch(this);  // a handler that frees the control takes the key with it
    TWinControl* Form = GetParentForm(this);
    if ((Form && Form != this && static_cast<TCustomForm*>(Form)->KeyPreview() && Form->DoKeyDown(Message)) ||
        Watch.Freed())
        return true;
    if (FControlStyle.Contains(TControlStyleItem::csNoStdEvents)) return false;
    Word Key = Word(Message.WParam);
    KeyDown(Key, KeyDataToShiftState(Message.LParam));
    Message.WParam = Key;
    return Key == 0 || Watch.Freed();
}

bool TWinControl::DoKeyUp(TMessage& Message) {
    const TControlWatch Watch(this);  // a handler that frees the control takes the key with it
    TWinControl* Form = GetParentForm(this);
    if ((Form && Form != this && static_cast<TCustomForm*>(Form)->KeyPreview() && Form->DoKeyUp(Message)) ||
        Watch.Freed())
        return true;
    if (FControlStyle.Contains(TControlStyleItem::csNoStdEvents)) return false;
    Word Key = Word(Message.WParam);
    KeyUp(Key, KeyDataToShiftState(Message.LParam));
    Message.WParam = Key;
    return Key == 0 || Watch.Freed();
}

// Characters beyond ASCII are not a single char: they skip KeyPress and go on to the window.
bool TWinControl::DoKeyPress(TMessage& Message) {
    const TControlWatch Watch(this);
    TWinControl* Form = GetParentForm(this);
    if ((Form && Form != this && static_cast<TCustomForm*>(Form)->KeyPreview() && Form->DoKeyPress(Message)) ||
        Watch.Freed())
        return true;
    if (FControlStyle.Contains(TControlStyleItem::csNoStdEvents) || Message.WParam > 0x7F) return false;
    char Key = char(Message.WParam);
    KeyPress(Key);
    Message.WParam = WPARAM(Byte(Key));
    return Key == 0 || Watch.Freed();
}

void TWinControl::KeyDown(Word& Key, TShiftState Shift) {
    if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

void TWinControl::KeyUp(Word& Key, TShiftState Shift) {
    if (OnKeyUp) OnKeyUp(this, Key, Shift);
}

void TWinControl::KeyPress(char& Key) {
    if (OnKeyPress) OnKeyPress(this, Key);
}
