// Not in user32: what tests drive the window manager with. Input is synthesized at screen points
// (or a window's client points), then the queue is pumped; the message log records what windows
// are sent and what the queue hands out.
#pragma once
#include <vector>

#include "platform/user/User.h"

POINT ClientPoint(HWND Wnd, int X, int Y);  // a client point of Wnd on the screen

// Translates and dispatches everything waiting (input, posted, paint, due timers); a WM_QUIT
// found is posted again for the caller's loop. Returns the number of messages dispatched.
int ProcessPendingMessages();
// Steps the manual clock (the installed clock must be a TManualClock) and processes what is due.
void AdvanceClock(ULONGLONG Milliseconds);

// ExtraInfo marks the pointer as a pen's (MI_WP_SIGNATURE) or a touch's (| MI_WP_TOUCH).
void TestMouseMove(POINT Pt, LPARAM ExtraInfo = 0);
void TestMouseDown(POINT Pt, int Button = VK_LBUTTON, LPARAM ExtraInfo = 0);
void TestMouseUp(POINT Pt, int Button = VK_LBUTTON, LPARAM ExtraInfo = 0);
void TestClick(POINT Pt, int Button = VK_LBUTTON, LPARAM ExtraInfo = 0);
void TestDoubleClick(POINT Pt, int Button = VK_LBUTTON);
void TestDrag(POINT From, POINT To, int Steps = 4, int Button = VK_LBUTTON);
void TestWheel(POINT Pt, int Delta);
// Presses the keys in order and releases them in reverse: {VK_MENU, VK_F4} is Alt+F4.
void TestKeys(std::initializer_list<int> Keys);
void TestText(const String& Text);  // UTF-8, each character as a VK_PACKET key
// As TestKeys, the last key going down with the character a keyboard layout typed for it (0: none).
void TestTypedKeys(std::initializer_list<int> Keys, UINT Typed);

// Paints what is pending and writes the window, its children and its non-client area as they
// are on its top-level surface; a hidden window is painted as if shown.
bool WriteWindowToPng(HWND Wnd, const String& FileName);
// The colour of a window pixel (window coordinates, non-client included) on its top-level surface;
// CLR_INVALID outside it, and while nothing has drawn on the window since it was hidden or made.
COLORREF WindowPixel(HWND Wnd, int X, int Y);
// How many times, so far, a sibling or child was looked at to clip a window's painting to what
// lies above it.
size_t WindowsClippedAgainst();

struct TLoggedMessage {
    HWND Wnd = nullptr;
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    bool Posted = false;  // handed out by the queue rather than sent
    bool operator==(const TLoggedMessage&) const = default;
};

// Records, while it lives, the messages sent to windows of this thread and those its queue
// hands out. One log at a time.
class TMessageLog {
public:
    TMessageLog();
    ~TMessageLog();
    TMessageLog(const TMessageLog&) = delete;
    TMessageLog& operator=(const TMessageLog&) = delete;

    const std::vector<TLoggedMessage>& Entries() const { return FEntries; }
    // The message numbers logged for Wnd (nullptr: every window), keeping only those in Only
    // when it is not empty.
    std::vector<UINT> Messages(HWND Wnd = nullptr, std::initializer_list<UINT> Only = {}) const;
    void Clear() { FEntries.clear(); }

private:
    friend struct TMessageLogHooks;
    std::vector<TLoggedMessage> FEntries;
    HHOOK FSendHook = nullptr;
    HHOOK FQueueHook = nullptr;
};
