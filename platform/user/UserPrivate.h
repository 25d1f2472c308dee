// What the files of the window manager share: the window and class records, the handle table,
// the per-thread queues and the input state.
#pragma once
#include <cairo.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/gdi/GdiSurface.h"
#include "platform/user/User.h"

struct TWndClass {
    ATOM Atom = 0;
    String Name;  // compared without case
    UINT Style = 0;
    WNDPROC Proc = nullptr;
    int WndExtra = 0;
    HINSTANCE Instance = nullptr;
    HICON Icon = nullptr;
    HICON IconSm = nullptr;
    HCURSOR Cursor = nullptr;
    HBRUSH Background = nullptr;
    String MenuName;
    std::vector<BYTE> Extra;
    int Windows = 0;  // windows of the class alive
};

struct TWnd;
class TDisplayBackend;
using PWnd = std::shared_ptr<TWnd>;

// Sibling windows in z-order, seen top first. They are kept bottom first, so that a window made
// on top, or destroyed from the top, costs nothing whatever the number of its siblings.
class TZOrder {
public:
    using iterator = std::vector<PWnd>::reverse_iterator;
    using const_iterator = std::vector<PWnd>::const_reverse_iterator;

    iterator begin() { return FBottomFirst.rbegin(); }
    iterator end() { return FBottomFirst.rend(); }
    const_iterator begin() const { return FBottomFirst.rbegin(); }
    const_iterator end() const { return FBottomFirst.rend(); }
    std::vector<PWnd>::iterator rbegin() { return FBottomFirst.begin(); }  // bottom first
    std::vector<PWnd>::iterator rend() { return FBottomFirst.end(); }
    std::vector<PWnd>::const_iterator rbegin() const { return FBottomFirst.begin(); }
    std::vector<PWnd>::const_iterator rend() const { return FBottomFirst.end(); }
    size_t size() const { return FBottomFirst.size(); }
    bool empty() const { return FBottomFirst.empty(); }
    const PWnd& front() const { return FBottomFirst.back(); }  // the top
    const PWnd& back() const { return FBottomFirst.front(); }  // the bottom
    const PWnd& operator[](size_t I) const { return FBottomFirst[size() - 1 - I]; }  // from the top

    // Places W above Pos (at the bottom for end()).
    void insert(iterator Pos, const PWnd& W) { FBottomFirst.insert(Pos.base(), W); }
    void erase(iterator Pos) { FBottomFirst.erase(std::next(Pos).base()); }
    // Takes W out, looked for from the top and the bottom first.
    void Remove(const TWnd* W);
    // A copy, top first, to walk while windows come and go.
    std::vector<PWnd> TopFirst() const { return {begin(), end()}; }

private:
    std::vector<PWnd> FBottomFirst;
};

// A window. Its fields change on its own thread only; other threads reach it through messages.
struct TWnd : std::enable_shared_from_this<TWnd> {
    HWND Handle = nullptr;
    TWndClass* Class = nullptr;
    WNDPROC Proc = nullptr;
    DWORD ThreadId = 0;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    String Text;
    HINSTANCE Instance = nullptr;
    UINT_PTR Id = 0;
    LONG_PTR UserData = 0;
    std::vector<BYTE> Extra;
    std::map<String, HANDLE> Props;  // upper-case names

    TWnd* Parent = nullptr;  // nullptr: a top-level window
    HWND Owner = nullptr;
    TZOrder Children;

    RECT Window;  // in the parent's client coordinates (the screen's for top-level windows)
    RECT Client;  // the same coordinates
    RECT Normal;  // the window rectangle to restore from minimized or maximized
    bool RestoreMaximized = false;  // minimized from maximized: SW_RESTORE maximizes it again

    HRGN Update = nullptr;  // client coordinates; nullptr: nothing to paint
    bool Erase = false;
    bool NcPaint = false;
    bool NcActive = false;  // the caption shows active
    bool InternalPaint = false;
    HRGN Shape = nullptr;  // SetWindowRgn, window coordinates
    BYTE Alpha = 255;
    COLORREF ColorKey = 0;
    DWORD LayeredFlags = 0;

    cairo_surface_t* Surface = nullptr;  // top-level windows only, once drawn on
    void* Native = nullptr;              // the display back end's window, if any
    bool Destroying = false;
    bool Destroyed = false;
    bool MessageOnly = false;  // HWND_MESSAGE: never shown, found or hit
    bool Desktop = false;
    HMENU Menu = nullptr;        // top-level windows: the menu bar (destroyed with the window)
    HMENU SystemMenu = nullptr;  // the window's own copy, once asked for

    ~TWnd();
};

// ---------------------------------------------------------------------------------------------
// The handle table and the window tree (Window.cpp)

// The one lock of the window manager's shared tables; never held while a window procedure runs.
std::recursive_mutex& UserLock();
PWnd FindWnd(HWND Wnd);  // nullptr with ERROR_INVALID_WINDOW_HANDLE for a dead or foreign handle
// The window procedure of the system class "MDICLIENT" (Mdi.cpp).
LRESULT MDIClientProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
TZOrder& TopLevels();
TZOrder& SiblingsOf(TWnd& W);
TWnd* TopLevelOf(TWnd* W);
bool IsVisibleChain(const TWnd& W);  // the window and its ancestors have WS_VISIBLE
bool IsChildStyle(const TWnd& W);
std::vector<PWnd> ThreadWindows(DWORD ThreadId);

// Set by the window manager in the WINDOWPOS of WM_WINDOWPOSCHANGED, as the platform does.
inline constexpr UINT SWP_NOCLIENTSIZE = 0x0800, SWP_NOCLIENTMOVE = 0x1000;

inline constexpr DWORD ERROR_INVALID_WINDOW_HANDLE = 1400;
inline constexpr DWORD ERROR_CLASS_ALREADY_EXISTS = 1410;
inline constexpr DWORD ERROR_CLASS_DOES_NOT_EXIST = 1411;
inline constexpr DWORD ERROR_CLASS_HAS_WINDOWS = 1412;
inline constexpr DWORD ERROR_CLIPBOARD_NOT_OPEN = 1418;
inline constexpr DWORD ERROR_INVALID_INDEX = 1413;
inline constexpr DWORD ERROR_INVALID_HOOK_HANDLE = 1404;
inline constexpr DWORD ERROR_NOT_ENOUGH_QUOTA = 1816;

// The calling thread's id, kept per thread (the system call is slow for the message paths).
inline DWORD CurrentThread() {
    thread_local const DWORD Id = GetCurrentThreadId();
    return Id;
}

// Classes (Class.cpp)
TWndClass* FindClass(LPCSTR Name, HINSTANCE Instance);

// ---------------------------------------------------------------------------------------------
// Coordinates (WindowPos.cpp)

POINT ClientOrigin(const TWnd& W);  // the client area's (0, 0) on the screen
POINT WindowOrigin(const TWnd& W);  // the window's top left on the screen
RECT ScreenWindowRect(const TWnd& W);
RECT ScreenClientRect(const TWnd& W);
// The window's top left on its top-level window's surface.
POINT SurfaceOffset(const TWnd& W);
bool HitsShape(const TWnd& W, POINT ScreenPoint);
// The top-level surface follows the window's size. It is made when something draws on the window
// (SurfaceOf), so that a window never shown costs no pixels.
void ResizeSurface(TWnd& Top);
cairo_surface_t* SurfaceOf(TWnd& Top);
BOOL SetWindowPosOf(TWnd& W, HWND InsertAfter, int X, int Y, int Cx, int Cy, UINT Flags);
void ApplyZOrder(TWnd& W, HWND InsertAfter);
// The window's size limits and maximized placement, as its WM_GETMINMAXINFO answers them.
MINMAXINFO QueryMinMax(TWnd& W);
// MaxOrigin: the corner ptMaxPosition is relative to (the monitor's, or the parent's client area's).
MINMAXINFO QueryMinMax(TWnd& W, POINT& MaxOrigin);
void ClampToTrackSize(const MINMAXINFO& Info, int& Cx, int& Cy);

// ---------------------------------------------------------------------------------------------
// Messages (Message.cpp)

struct TSentMessage;

// A raw input event, turned into a window message when the queue hands it out (so hit testing
// sees the windows as they are then).
struct TInputEvent {
    enum class TKind { Move, Down, Up, Wheel, HWheel, KeyDown, KeyUp } Kind = TKind::Move;
    POINT Pt;           // screen
    int Button = 0;     // VK_LBUTTON, VK_RBUTTON, VK_MBUTTON; the key for keys
    int Delta = 0;      // wheel
    UINT Char = 0;      // VK_PACKET keys, and keys with Typed: the code point
    bool Typed = false; // a key down whose character the desktop's layout gave (Char, 0 for none)
    DWORD Time = 0;
    LPARAM ExtraInfo = 0;  // what GetMessageExtraInfo answers for the message made of it
};

struct TCookedInput {
    MSG Msg;
    LPARAM ExtraInfo = 0;
};

struct TQueue {
    DWORD ThreadId = 0;
    std::mutex Lock;
    std::condition_variable Changed;
    std::deque<MSG> Posted;
    std::deque<TInputEvent> RawInput;
    std::deque<TCookedInput> Input;  // cooked, not yet removed
    std::deque<std::shared_ptr<TSentMessage>> Sent;
    bool QuitPosted = false;
    int QuitCode = 0;
    bool Woken = false;
    // Messages of the current retrieval
    DWORD MessageTime = 0;
    POINT MessagePos;
    LPARAM MessageExtraInfo = 0;
    int Receiving = 0;  // sent messages from other threads being handled
    std::vector<TSentMessage*> ReplyStack;
};

std::shared_ptr<TQueue> QueueOf(DWORD ThreadId, bool Create);
TQueue& CurrentQueue();
void WakeQueue(TQueue& Q);
LRESULT SendTo(TWnd& W, UINT Msg, WPARAM WParam, LPARAM LParam);  // same thread, hooks included
void PostInput(const TInputEvent& Event);  // to the current thread's queue
bool MessageInFilter(UINT Msg, UINT Min, UINT Max);
inline bool IsInputMessage(UINT Msg) {
    return (Msg >= WM_KEYFIRST && Msg <= WM_KEYLAST) || (Msg >= WM_MOUSEFIRST && Msg <= WM_MOUSELAST) ||
           (Msg >= WM_NCMOUSEMOVE && Msg <= WM_NCMBUTTONDBLCLK);
}
void ProcessSentMessages(TQueue& Q);
// The shared table of registered names (window messages, clipboard formats), from 0xC000.
UINT RegisterAtomName(LPCSTR Name);
String AtomName(UINT Atom);
DWORD MessageClockTime();

// ---------------------------------------------------------------------------------------------
// Painting (Painting.cpp)

bool NeedsPaint(const TWnd& W);
TWnd* FindPaintWindow(DWORD ThreadId);  // parents before children
// A window may wait for its paint where it did not, or the order of painting changed: called on
// every invalidation, showing, change of the z-order or of a parent.
void PaintOrderChanged();
// A window was shown, hidden, moved, sized, restyled or moved in the z-order, or came or went:
// what was kept of where siblings lie is stale.
void SiblingsChanged();
void DiscardPaint(TWnd& W);
void InvalidateArea(TWnd& W, HRGN ClientRegion, UINT Flags);  // nullptr: the whole client
void UpdateNow(TWnd& W, UINT Flags);  // paints what is pending, the children unless RDW_NOCHILDREN
// A DC over the window's client area (or whole window) on its top-level surface, clipped to what
// is visible of it and, when given, to Clip (device coordinates).
HDC OpenWindowDC(TWnd& W, bool WholeWindow, bool ClipChildren, bool ClipSiblings, HRGN Clip);
// What was drawn through window DCs still held reaches the screen.
void PresentHeldDCs();

// A region owned by its holder.
class TRegion {
public:
    TRegion() : FHandle(CreateRectRgn(0, 0, 0, 0)) {}
    explicit TRegion(const RECT& R) : FHandle(CreateRectRgnIndirect(&R)) {}
    explicit TRegion(HRGN Adopted) : FHandle(Adopted) {}
    TRegion(const TRegion&) = delete;
    TRegion& operator=(const TRegion&) = delete;
    ~TRegion() { DeleteObject(FHandle); }
    HRGN Handle() const { return FHandle; }
    operator HRGN() const { return FHandle; }
    HRGN Release() { HRGN H = FHandle; FHandle = nullptr; return H; }

private:
    HRGN FHandle;
};
bool RegionEmpty(HRGN Region);

// Layered windows (Layered.cpp)

bool IsLayered(const TWnd& Top);
// A copy of the top-level surface as the screen shows it: colour-key pixels cleared and, with
// ConstantAlpha, every pixel faded to the window's opacity. The caller destroys it.
cairo_surface_t* LayeredImage(const TWnd& Top, bool ConstantAlpha);
void PresentLayered(TDisplayBackend& Backend, TWnd& Top, const RECT& Area);

// Native window shapes (NativeShape.cpp): the back end hears what of Top shows, its window region
// less what Layered (its layered image, or nullptr) leaves clear; Refresh makes the image itself.
void ShapeNativeWindow(TWnd& Top, cairo_surface_t* Layered);
void RefreshNativeShape(TWnd& Top);

// ---------------------------------------------------------------------------------------------
// Timers (Timers.cpp)

bool FindDueTimer(DWORD ThreadId, HWND Filter, MSG& Msg, bool Remove);
ULONGLONG NextTimerDue(DWORD ThreadId);  // ~0 when there are none
void KillWindowTimers(HWND Wnd);
bool TimerStillSet(HWND Wnd, UINT_PTR Id, LPARAM Proc);

// ---------------------------------------------------------------------------------------------
// Input, focus, activation, capture (Input.cpp, Focus.cpp)

// The display holds the pointer for the native window of the capture's top level, if it has one.
void CaptureOnDisplay(HWND Capture);

struct TInputState {
    HWND Focus = nullptr;
    HWND Active = nullptr;
    HWND Capture = nullptr;
    HWND Foreground = nullptr;
    BYTE SyncKeys[256] = {};   // as of the last message retrieved
    BYTE AsyncKeys[256] = {};  // as of now
    std::atomic<POINT> Cursor;  // also read by threads posting messages
    bool AltAlone = false;  // Alt is down and no other key went down since
    HCURSOR CurrentCursor = nullptr;
    int CursorCount = 0;
    // Double clicks
    UINT LastClickMessage = 0;
    HWND LastClickWnd = nullptr;
    DWORD LastClickTime = 0;
    POINT LastClickPt;
    UINT DoubleClickTime = 500;
    // TrackMouseEvent
    HWND Tracking = nullptr;
    DWORD TrackFlags = 0;
    HWND Hovering = nullptr;  // TME_HOVER: WM_MOUSEHOVER once the mouse rests long enough
    bool HoverNonClient = false;
    UINT HoverTime = 0;
    ULONGLONG HoverStart = 0;
    POINT HoverPt;
};
TInputState& Input();

bool CookInput(TQueue& Q, const TInputEvent& Event, MSG& Msg);  // false: the event is dropped
void UpdateKeyStateFor(const MSG& Msg);
void ActivateWindow(HWND Wnd, WORD How);
void WindowGoingAway(TWnd& W);  // drops focus, capture and activation held by W
void PointerLeavesWindow(const TWnd& W);  // ends leave tracking in W or its children
WPARAM MouseKeyFlags();
bool TakeHover(DWORD ThreadId, HWND Filter, MSG& Msg, bool Remove);
ULONGLONG HoverDue();  // ~0 when no hover is tracked

// ---------------------------------------------------------------------------------------------
// Non-client area (NonClient.cpp)

RECT FrameInsets(DWORD Style, DWORD ExStyle);  // Left/Top/Right/Bottom thickness
LRESULT DefNcCalcSize(TWnd& W, BOOL CalcValid, LPARAM LParam);
LRESULT DefNcHitTest(TWnd& W, POINT ScreenPoint);
void DefNcPaint(TWnd& W, HDC WindowDc);
LRESULT DefNcLButtonDown(TWnd& W, WPARAM Hit, LPARAM LParam);
void SysCommandMoveSize(TWnd& W, WPARAM Command, LPARAM LParam);
void KeyboardMoveSize(TWnd& W, bool Move);  // MoveSizeKeyboard.cpp
HCURSOR CursorForHit(LRESULT Hit);

// ---------------------------------------------------------------------------------------------
// Hooks (Hooks.cpp)

bool HasHooks(int IdHook);
LRESULT CallHooks(int IdHook, int Code, WPARAM WParam, LPARAM LParam);

// ---------------------------------------------------------------------------------------------
// The display back end (DisplayBackend.h), if one is active

class TDisplayBackend;
TDisplayBackend* ActiveBackend();

// The window under a screen point as mouse input sees it (hit tests included, HTTRANSPARENT
// windows passed over); Hit gets the hit-test code.
HWND HitWindowAt(POINT ScreenPoint, LRESULT* Hit);
void ActivateOtherWindow(TWnd& Leaving);
