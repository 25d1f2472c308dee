// The thread's caret: its owner and hide level. Controls draw the caret themselves; hiding or
// showing it repaints the owner.
#include "platform/user/UserPrivate.h"

namespace {

struct TCaret {
    HWND Owner = nullptr;
    int HideLevel = 0;
};

TCaret& ThreadCaret() {
    thread_local TCaret Caret;
    return Caret;
}

bool Owns(HWND Wnd) {
    const TCaret& C = ThreadCaret();
    return C.Owner && (!Wnd || Wnd == C.Owner) && IsWindow(C.Owner);
}

}  // namespace

BOOL CreateCaret(HWND Wnd, HBITMAP, int, int) {
    if (!IsWindow(Wnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    ThreadCaret() = {Wnd, 1};
    return TRUE;
}

BOOL DestroyCaret() {
    TCaret& C = ThreadCaret();
    if (!C.Owner) return FALSE;
    C = {};
    return TRUE;
}

BOOL HideCaret(HWND Wnd) {
    if (!Owns(Wnd)) return FALSE;
    TCaret& C = ThreadCaret();
    if (C.HideLevel++ == 0) InvalidateRect(C.Owner, nullptr, FALSE);
    return TRUE;
}

BOOL ShowCaret(HWND Wnd) {
    if (!Owns(Wnd) || ThreadCaret().HideLevel == 0) return FALSE;
    TCaret& C = ThreadCaret();
    if (--C.HideLevel == 0) InvalidateRect(C.Owner, nullptr, FALSE);
    return TRUE;
}

BOOL IsCaretShown(HWND Wnd) { return Wnd && Owns(Wnd) && ThreadCaret().HideLevel == 0; }
