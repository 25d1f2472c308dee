// The keyboard: arrows, Tab and Ctrl+Tab, accelerators in captions, typed key tips, and the
// pager's tool tips.
#include "pages/VazOfficePagerPrivate.h"

#include "platform/rtl/SysUtils.h"

using namespace VazOfficePagerPrivate;

void TVazOfficePager::KeyDown(Word& Key, TShiftState Shift) {
    switch (Key) {
        case VK_TAB:
            if (Parent())
                if (TWinControl* Next = Parent()->FindNextControl(this, true, true, false); Next && Next->CanFocus())
                    Next->SetFocus();
            break;
        case VK_ESCAPE: HideAllShortCutHints(); break;
        case VK_LEFT: case VK_UP:
            HideAllShortCutHints();
            SelectNextPage(false);
            break;
        case VK_RIGHT: case VK_DOWN:
            HideAllShortCutHints();
            SelectNextPage(true);
            break;
        default:
            if (FTabShortCutHintShowing) TypeShortCutKey(char(Key));
            break;
    }
    TCustomControl::KeyDown(Key, Shift);
}

// One more character typed while key tips show: a tip equal to what was typed selects its page;
// tips that do not begin with it go.
void TVazOfficePager::TypeShortCutKey(char Key) {
    FTabShortCutChars += Key;
    const String Typed = UpperCase(FTabShortCutChars);
    bool Matched = false;
    Integer Showing = 0;
    for (Integer I = 0; I < VazPageCount(); ++I) {
        TVazOfficePage* Page = VazPages(I);
        const String Tip = UpperCase(Page->ShortCutHint());
        if (Tip == Typed) {
            HideAllShortCutHints();
            SetActivePageIndex(I);
            Matched = true;
            break;
        }
        if (!Tip.empty()) {
            if (Tip.compare(0, Typed.size(), Typed) == 0) Matched = true;
            else Page->HideShortCutHint();
        }
        if (Page->ShortCutHintWindow() && Page->ShortCutHintWindow()->Visible()) ++Showing;
    }
    if (Showing == 0) HideAllShortCutHints();
    if (!Matched) MessageBeep(0);
}

void TVazOfficePager::CMDialogKey(TMessage& Message) {
    const HWND Focus = GetFocus();
    const bool Ours = Focused() || (HandleAllocated() && Focus && IsChild(Handle(), Focus));
    if (Ours && Message.WParam == VK_TAB && GetKeyState(VK_CONTROL) < 0) {
        SelectNextPage(GetKeyState(VK_SHIFT) >= 0);
        Message.Result = 1;
        return;
    }
    TCustomControl::Dispatch(Message);
}

void TVazOfficePager::CMDialogChar(TMessage& Message) {
    for (Integer I = 0; I < VazPageCount(); ++I) {
        TVazOfficePage* Page = VazPages(I);
        if (Message.WParam < 0x80 && IsAccelerator(char(Message.WParam), Page->TabCaption()) && Page->TabVisible() && CanFocus()) {
            Message.Result = 1;
            SetActivePageIndex(I);
            return;
        }
    }
    TCustomControl::Dispatch(Message);
}

void TVazOfficePager::CMFocusChanged(TMessage& Message) {
    auto* Control = reinterpret_cast<TWinControl*>(Message.LParam);
    if (Control != this) {
        if (FTabShortCutHintShowing) HideAllShortCutHints();
    } else if (!Loading(this) && !Designing(this)) {
        ShowAllShortCutHints();
    }
    InvalidateTab(-1);
}

void TVazOfficePager::CMHintShow(TMessage& Message) {
    TCustomControl::Dispatch(Message);
    auto* Info = reinterpret_cast<THintInfo*>(Message.LParam);
    const TPoint P = Info->CursorPos;
    if (PtInInsertButton(P.X, P.Y)) {
        Info->HintStr = FButtonSettings->InsertButtonHint();
    } else if (FShowTabHint) {
        if (const Integer I = GetTabAt(P.X, P.Y); I >= 0) Info->HintStr = VazPages(I)->TabHint();
    } else {
        Info->HintStr.clear();
    }
}

// ---------------------------------------------------------------------------------------------
// Key tips

void TVazOfficePager::ShowAllShortCutHints() {
    if (!FShowShortCutHints) return;
    for (Integer I = 0; I < VazPageCount(); ++I) VazPages(I)->ShowShortCutHint();
    FTabShortCutHintShowing = true;
    FTabShortCutChars.clear();
    if (!Designing(this)) WatchForm(true);
}

void TVazOfficePager::HideAllShortCutHints() {
    for (Integer I = 0; I < VazPageCount(); ++I) VazPages(I)->HideShortCutHint();
    FTabShortCutHintShowing = false;
    if (!Designing(this)) WatchForm(false);
}

TShortCutHintWindow* TVazOfficePager::AddShortCutHintWindow() {
    auto* Window = new TShortCutHintWindow(this);
    Window->SetParent(this);
    FShortCutHintWinList->Add(Window);
    return Window;
}

void TVazOfficePager::RemoveShortCutHintWindow(TShortCutHintWindow* Window) {
    const Integer I = FShortCutHintWinList->IndexOf(Window);
    if (I < 0) return;
    delete Window;
    FShortCutHintWinList->SetItemsEx(I, nullptr);
}

bool TVazOfficePager::IsPageTabVisible(Integer Index) const {
    return Index >= 0 && Index < VazPageCount() && VazPages(Index)->TabVisible();
}

// While key tips show, the parent form is watched: moving, sizing, clicking it or changing its
// size state hides them.
void TVazOfficePager::WatchForm(bool Watch) {
    if (Watch == (FFormSubclassed != nullptr)) return;
    if (!Watch) {
        RemoveWindowSubclass(FFormSubclassed, FormSubclassProc, reinterpret_cast<UINT_PTR>(this));
        FFormSubclassed = nullptr;
        return;
    }
    TCustomForm* Form = nullptr;
    for (TWinControl* P = Parent(); P && !Form; P = P->Parent()) Form = dynamic_cast<TCustomForm*>(P);
    if (!Form || !Form->HandleAllocated()) return;
    FFormSubclassed = Form->Handle();
    SetWindowSubclass(FFormSubclassed, FormSubclassProc, reinterpret_cast<UINT_PTR>(this), reinterpret_cast<DWORD_PTR>(this));
}

LRESULT TVazOfficePager::FormSubclassProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, UINT_PTR, DWORD_PTR RefData) {
    const LRESULT Result = DefSubclassProc(Wnd, Msg, WParam, LParam);
    auto* Pager = reinterpret_cast<TVazOfficePager*>(RefData);
    const bool Hides = Msg == WM_SIZE || Msg == WM_LBUTTONDOWN || Msg == WM_MOVING ||
                       (Msg == WM_SYSCOMMAND && ((WParam & 0xFFF0) == SC_MAXIMIZE || (WParam & 0xFFF0) == SC_MINIMIZE));
    if (Hides && Pager->FTabShortCutHintShowing) Pager->HideAllShortCutHints();
    return Result;
}
