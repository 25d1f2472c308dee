// The ribbon pager's key tips and keyboard: Alt and F10, typed tips, the arrows and Esc, the focus
// given back after key-tip mode, and the process's hook (Ctrl+F1 for the first pager, Alt or F10 let go
// for the pager that took them).
#include "ribbon/RibbonPager.h"

#include "platform/core/Streaming.h"
#include "markup/VazOfficeHint.h"
#include "platform/forms/StdCtrls.h"
#include "toolbarlook/VazToolBarMessages.h"

namespace {

// Alt held this long shows the tips without a release.
constexpr Cardinal AltHoldDelay = 700;
// Parent chains are walked no further than this.
constexpr Integer MaxParentWalk = 50;

HHOOK PagerHook = nullptr;
TVazToolBarPager* HookPager = nullptr;
// The pager, of whichever form, that took the last Alt or F10 pressed alone.
TVazToolBarPager* AltPager = nullptr;
WPARAM LastHookKey = WPARAM(-1);

bool IsKeyDown(int Key) { return GetKeyState(Key) < 0; }

// The keyboard as Alt or F10 found it. There is one keyboard, so one such press at a time.
BYTE AltKeyboard[256] = {};

// Another key went down since Alt or F10 (its toggle bit turned): Alt is no longer alone, also
// when the focused control took that key for itself and no dialog key came of it.
bool KeyPressedSinceAlt() {
    BYTE Now[256] = {};
    GetKeyboardState(Now);
    for (int Key = 0; Key < 256; ++Key)
        if (Key != VK_MENU && Key != VK_LMENU && Key != VK_RMENU && Key != VK_F10 &&
            ((Now[Key] ^ AltKeyboard[Key]) & 0x01))
            return true;
    return false;
}

// A click of a control as its own mouse would make it.
struct TClickAccess : TControl {
    static constexpr auto ClickOf = &TClickAccess::Click;
};

// The application button's published key tip, empty when it has none.
String AppButtonShortCutHint(TControl* Button) {
    const TPropInfo* Info = Button ? GetPropInfo(Button, "ShortCutHint") : nullptr;
    return Info && Info->Kind == TPropKind::pkString && Info->GetStr ? Info->GetStr(Button) : String();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Key-tip mode

void TVazToolBarPager::ShowTabShortCutHints() {
    if (!FTabShortCutHintShowing && HandleAllocated()) SetCapture(Handle());
    for (TVazPage* Page : FVazPages) Page->ShowShortCutHint();
    if (FQuickAccessToolBar) FQuickAccessToolBar->ShowShortCutHints();
    FTabShortCutHintShowing = true;
    FTabShortCutChars.clear();
    if (TControl* Button = FindAppButton()) Button->Perform(CM_HINTSHOW, 1, 1);
}

void TVazToolBarPager::HideTabShortCutHints(bool AlsoToolBars) {
    if (HandleAllocated() && GetCapture() == Handle()) ReleaseCapture();
    for (TVazPage* Page : FVazPages) {
        Page->HideShortCutHint();
        if (AlsoToolBars && Page->FToolBarShortCutShowing) Page->HideToolBarShortCutHints();
    }
    if (FQuickAccessToolBar) FQuickAccessToolBar->HideShortCutHints();
    if (TControl* Button = FindAppButton()) {
        if (FTabShortCutHintShowing) Button->Perform(CM_HINTSHOW, 1, 0);
        if (AlsoToolBars) Button->Perform(ToolBarMessages().TBShowShortCutHint, 0, 0);
    }
    FTabShortCutHintShowing = false;
}

// The groups' tips are on the pages, on the floating copy of the active one and in compact windows.
void TVazToolBarPager::LeaveKeyTipsForCommand() {
    HideTabShortCutHints(true);
    for (TVazPage* Page : FVazPages)
        for (TCustomRibbonPage* Shown : {static_cast<TCustomRibbonPage*>(Page), Page->FSelfClone}) {
            if (!Shown) continue;
            Shown->HideToolBarShortCutHints();
            for (TVazCustomToolBar* T : Shown->VazToolBars())
                if (TVazCustomToolBar* Clone = T->SelfClone()) Clone->HideShortCutHints();
        }
    RestoreFocus();
}

// ---------------------------------------------------------------------------------------------
// Focus

namespace {

// The form gives the keyboard back to the control that had it before Alt, now or, when a menu the
// application button opened has taken it, once the form is active again. The form itself holds it
// when its focused control was hidden: it keeps it, being no control of its own.
void KeyboardBackWhenActive(TWinControl* Pager, HWND Before) {
    TCustomForm* Form = GetParentForm(Pager);
    TWinControl* Control = Before ? FindControl(Before) : nullptr;
    if (Form && Control && Control != Pager && Control != Form && GetParentForm(Control) == Form && Control->CanFocus())
        Form->SetActiveControl(Control);
}

}  // namespace

// The window may lie inside the pager: a form's fields may stand on its pages.
void TVazToolBarPager::RestoreFocus() {
    if (Designing() || !FFocusCtrlH || !HandleAllocated()) return;
    TCustomForm* Form = GetParentForm(this);
    if (Form && Form->HandleAllocated() && IsWindowWithin(Form->Handle(), GetFocus()) && IsWindow(FFocusCtrlH))
        ::SetFocus(FFocusCtrlH);
}

bool TVazToolBarPager::IsWindowWithin(HWND Ancestor, HWND Window) {
    if (Designing() || Ancestor == Window || !HandleAllocated()) return false;
    HWND W = Window;
    for (Integer I = 0; W && I < MaxParentWalk; ++I, W = GetParent(W))
        if (W == Ancestor) return true;
    return false;
}

// The pager holds the focus itself or through one of its windows.
bool TVazToolBarPager::PagerHoldsFocus(TControl* Changed) {
    if (!HandleAllocated()) return false;
    const HWND Focus = GetFocus();
    if (Focus == Handle()) return true;
    if (Changed == this) return false;
    HWND W = Focus;
    for (Integer I = 0; W && I < MaxParentWalk; ++I, W = GetParent(W))
        if (W == Handle()) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------
// Keys

void TVazToolBarPager::CMDialogKey(TMessage& Message) {
    const WPARAM Key = Message.WParam;
    // F10 brings the tips as Alt does; Shift+F10 is the focused control's context menu.
    const bool TipKey = Key == VK_MENU || (Key == VK_F10 && !IsKeyDown(VK_SHIFT));
    if (!TabStop() || FIgnoreALT || !ActivePage() || !TipKey) {
        FOnlyALT = false;
        TCustomRibbonPager::Dispatch(Message);
        return;
    }
    if (!FTabShortCutHintShowing && CanFocus()) {
        FFocusCtrlH = GetFocus();
        FALTDown = true;
        FOnlyALT = true;
        AltPager = this;
        GetKeyboardState(AltKeyboard);
        FShortCutTimer->SetEnabled(true);
        TCustomRibbonPager::Dispatch(Message);
        Message.Result = 1;
        return;
    }
    if (FTabShortCutHintShowing && !FALTDown) {
        HideTabShortCutHints(false);
        Message.Result = 1;
        return;
    }
    TCustomRibbonPager::Dispatch(Message);
}

void TVazToolBarPager::CMDialogChar(TMessage& Message) {
    FOnlyALT = false;
    if (IsKeyDown(VK_MENU) && CanFocus())
        for (Integer I = 0; I < VazPageCount(); ++I)
            if (Message.WParam < 0x80 && IsAccelerator(char(Message.WParam), FVazPages[I]->Caption()) && FVazPages[I]->TabVisible()) {
                Message.Result = 1;
                SetActivePageIndex(I);
                return;
            }
    TCustomRibbonPager::Dispatch(Message);
}

void TVazToolBarPager::ShortCutTimerExpired(TObject*) {
    if (!FOnlyALT || KeyPressedSinceAlt()) {
        FOnlyALT = false;
        FShortCutTimer->SetEnabled(false);
        FShortCutDelay = 0;
        return;
    }
    if (!IsKeyDown(VK_MENU) && !IsKeyDown(VK_F10)) {
        FShortCutDelay = 0;
        FShortCutTimer->SetEnabled(false);
        FOnlyALT = false;
        FALTDown = false;
    } else {
        FShortCutDelay += FShortCutTimer->Interval();
        if (FShortCutDelay < AltHoldDelay || !IsKeyDown(VK_MENU)) return;
        FShortCutDelay = 0;
        FShortCutTimer->SetEnabled(false);
        FOnlyALT = false;
    }
    TCustomForm* Form = GetParentForm(this);
    if (Form && Form->HandleAllocated() && GetActiveWindow() == Form->Handle()) {
        if (!Focused()) SetFocus();
        ShowTabShortCutHints();
    }
    if (TVazPage* Page = ActivePage(); Page && Page->FToolBarShortCutShowing) Page->HideToolBarShortCutHints();
}

// Alt or F10 let go: the timer's decision is made now, so that a key typed before its next tick
// (or taken with the release by a busy program) finds the tips up and goes to them.
void TVazToolBarPager::HandleAltUp(Word Key) {
    if (FOnlyALT && (Key == VK_MENU || Key == VK_F10) && !IsKeyDown(VK_MENU) && !IsKeyDown(VK_F10))
        ShortCutTimerExpired(FShortCutTimer);
}

// The tips go with their hold on the mouse, and the keyboard comes back to what had it before Alt
// once the form is active again.
void TVazToolBarPager::KeyboardLeft() {
    const bool TookTips = FTabShortCutHintShowing;
    HideShortCutHint();
    if (TookTips) KeyboardBackWhenActive(this, FFocusCtrlH);
}

void TVazToolBarPager::WMKeyDown(TMessage& Message) {
    switch (Message.WParam) {
        case VK_ESCAPE: {
            const bool TookTips = FTabShortCutHintShowing;
            HideTabShortCutHints(false);
            // The keyboard goes back to what had it before Alt; else to the control before the pager
            // where Tab stops (one it passes over, a status bar, would take the keys and show no focus).
            if (TookTips) KeyboardBackWhenActive(this, FFocusCtrlH);
            TWinControl* Before = Parent() ? Parent()->FindNextControl(this, false, true, true) : nullptr;
            if (Focused() && Before && Before != this && Before->CanFocus()) Before->SetFocus();
            // Spent on the tips: offered on as a dialog key, it would cancel the window too.
            if (TookTips) return;
            break;
        }
        case VK_LEFT: case VK_RIGHT:
            HideTabShortCutHints(false);
            SelectNextPage(Message.WParam == VK_RIGHT);
            break;
        case VK_DOWN:
            if (TVazPage* Page = ActivePage(); Page && Focused())
                if (TVazCustomToolBar* T = Page->GetFirstToolBar(true); T && T->CanFocus()) {
                    T->SetFocus();
                    HideTabShortCutHints(false);
                }
            break;
        case VK_F1:
            if (OnHintHelpF1)
                if (TVazOfficeHint* Hint = FindOfficeHint(); Hint && Hint->HintControl()) OnHintHelpF1(this, Hint->HintControl());
            break;
        default:
            if (FTabShortCutHintShowing) TypeShortCutKey(Word(Message.WParam));
    }
    TCustomRibbonPager::Dispatch(Message);
}

void TVazToolBarPager::KeyUp(Word& Key, TShiftState Shift) {
    TCustomRibbonPager::KeyUp(Key, Shift);
    FALTDown = Shift.Contains(TShiftStateItem::ssAlt);
}

// A typed key narrows the tips; a full match acts, no tip left visible ends key-tip mode.
void TVazToolBarPager::TypeShortCutKey(Word Key) {
    char Char = 0;
    if (!KeyTipChar(Key, Char)) return;
    FTabShortCutChars += Char;
    const String& Typed = FTabShortCutChars;
    bool Matched = false, Done = false;
    Integer Visible = 0;
    for (Integer I = 0; I < VazPageCount() && !Done; ++I) {
        TVazPage* Page = FVazPages[I];
        const String& Tip = Page->ShortCutHint();
        if (SameText(Tip, Typed)) {
            Matched = Done = true;
            HideTabShortCutHints(false);
            if (Page->TabEnabled() && Page->TabVisible()) EnterPageToolBars(I);
        } else if (!Tip.empty() && StartsText(Typed, Tip)) {
            Matched = true;
        } else {
            Page->HideShortCutHint();
        }
        if (Page->FShortCutHint && Page->FShortCutHint->Visible()) ++Visible;
    }
    if (!Matched && FQuickAccessToolBar) {
        Integer Partial = 0;
        if (FQuickAccessToolBar->SelectShortCutHint(Typed, Partial)) {
            Matched = Done = true;
            HideTabShortCutHints(false);
        }
        Visible += Partial;
    }
    if (Matched) HideAppMenus();
    if (TControl* Button = FindAppButton(); Button && !Done) {
        const String Tip = AppButtonShortCutHint(Button);
        if (!Tip.empty() && SameText(Tip, Typed)) {
            Matched = true;
            if (Button->Enabled()) {
                Button->Invalidate();
                (Button->*TClickAccess::ClickOf)();
            }
            HideTabShortCutHints(false);
            KeyboardBackWhenActive(this, FFocusCtrlH);
        } else if (!Tip.empty() && StartsText(Typed, Tip)) {
            Matched = true;
        } else {
            Button->Perform(CM_HINTSHOW, 1, 0);
        }
    }
    if (Visible == 0 && FTabShortCutHintShowing) HideTabShortCutHints(false);
    if (!Matched) MessageBeep(0);
}

// The page chosen by its tip: its toolbars' tips, on the floating copy while minimised.
void TVazToolBarPager::EnterPageToolBars(Integer Index) {
    SetActivePageIndex(Index);
    TVazPage* Page = ActivePage();
    if (!Page) return;
    FChangeByKeyPress = true;
    if (!FExpanded) {
        if (!IsFloatingRibbonShowing()) ShowFloatingRibbon();
        Page = dynamic_cast<TVazPage*>(Page->FSelfClone);
        if (!Page) return;
    }
    if (TVazCustomToolBar* T = Page->GetFirstToolBar(true); T && T->CanFocus()) T->SetFocus();
    Page->ShowToolBarShortCutHints();
}

TVazOfficeHint* TVazToolBarPager::FindOfficeHint() {
    TCustomForm* Form = Application->MainForm();
    if (!Form) Form = Screen->ActiveForm();
    if (!Form) return nullptr;
    for (Integer I = 0; I < Form->ComponentCount(); ++I)
        if (auto* Hint = dynamic_cast<TVazOfficeHint*>(Form->Components(I))) return Hint;
    return nullptr;
}

void TVazToolBarPager::CMFocusChanged(TMessage& Message) {
    TCustomRibbonPager::Dispatch(Message);
    if (!PagerHoldsFocus(reinterpret_cast<TControl*>(Message.LParam)) && !Designing()) {
        HideTabShortCutHints(false);
        if (TVazPage* Page = ActivePage(); Page && Page->FToolBarShortCutShowing) Page->HideToolBarShortCutHints();
    }
    InvalidateTab(-1);
}

bool TVazToolBarPager::HandleKeyMessage(TMessage& Message) {
    switch (Message.Msg) {
        case CM_DIALOGKEY: CMDialogKey(Message); return true;
        case CM_DIALOGCHAR: CMDialogChar(Message); return true;
        case WM_KEYDOWN: WMKeyDown(Message); return true;
        case WM_GETDLGCODE:
            // Esc with key tips up takes the tips away: no dialog's Cancel may see it first.
            Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | (FTabShortCutHintShowing ? DLGC_WANTALLKEYS : 0);
            return true;
        case CM_FOCUSCHANGED: CMFocusChanged(Message); return true;
        case WM_SETFOCUS: case WM_KILLFOCUS:
            TCustomRibbonPager::Dispatch(Message);
            InvalidateTab(-1);
            return true;
        default: return false;
    }
}

void TVazToolBarPager::WndProc(TMessage& Message) {
    if (Message.Msg == WM_DESTROY) UnsubclassForm();
    if (Message.Msg == ToolBarMessages().TBPSetIgnoreALT) FIgnoreALT = Message.WParam != 0;
    TCustomRibbonPager::WndProc(Message);
}

// ---------------------------------------------------------------------------------------------
// Key-tip windows

TShortCutHintWindow* TVazToolBarPager::CreateShortCutHintWindow() {
    auto* Window = new TShortCutHintWindow(this);
    Window->SetColor(clWhite);
    Window->SetColorTo(FCurrentToolBarStyler->ButtonAppearance()->Color());
    Window->SetParent(this);
    FShortCutHintWinList->Add(Window);
    return Window;
}

void TVazToolBarPager::FreeShortCutHintWindow(TShortCutHintWindow* Window) {
    const Integer Index = FShortCutHintWinList->IndexOf(Window);
    if (Index < 0) return;
    FShortCutHintWinList->SetItems(Index, nullptr);
    delete Window;
}

// ---------------------------------------------------------------------------------------------
// Ctrl+F1

void TVazToolBarPager::HandleCtrlF1(Word Key) {
    if (!FHidePagesOnCtrlF1 || Key != VK_F1 || !IsKeyDown(VK_CONTROL) || IsKeyDown(VK_SHIFT) || IsKeyDown(VK_MENU)) return;
    if (FExpanded) Collaps();
    else Expand();
}

namespace {

LRESULT PagerGetMsgHook(int Code, WPARAM WParam, LPARAM LParam) {
    if (Code == HC_ACTION) {
        const MSG* Msg = reinterpret_cast<const MSG*>(LParam);
        if (Msg->message == WM_KEYDOWN && HookPager) {
            if (Msg->wParam != LastHookKey) HookPager->HandleCtrlF1(Word(Msg->wParam));
            LastHookKey = Msg->wParam;
        } else if (Msg->message == WM_KEYUP) {
            LastHookKey = WPARAM(-1);
        }
        if ((Msg->message == WM_KEYUP || Msg->message == WM_SYSKEYUP) && AltPager && WParam == PM_REMOVE)
            AltPager->HandleAltUp(Word(Msg->wParam));
    }
    return CallNextHookEx(PagerHook, Code, WParam, LParam);
}

}  // namespace

void InstallPagerHook(TVazToolBarPager* Pager) {
    if (PagerHook) return;
    HookPager = Pager;
    PagerHook = SetWindowsHookEx(WH_GETMESSAGE, PagerGetMsgHook, nullptr, GetCurrentThreadId());
}

void RemovePagerHook(TVazToolBarPager* Pager) {
    if (AltPager == Pager) AltPager = nullptr;
    if (!PagerHook || Pager != HookPager) return;
    UnhookWindowsHookEx(PagerHook);
    PagerHook = nullptr;
    HookPager = nullptr;
    LastHookKey = WPARAM(-1);
}
