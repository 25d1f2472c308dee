// Test drivers: synthesized input, pumping, clock steps, pixels and the message log.
#include <algorithm>

#include "platform/rtl/Exceptions.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/UserPrivate.h"
#include "platform/user/UserTesting.h"
#include "platform/win/Clock.h"

POINT ClientPoint(HWND Wnd, int X, int Y) {
    POINT P{X, Y};
    ClientToScreen(Wnd, &P);
    return P;
}

int ProcessPendingMessages() {
    int Count = 0;
    MSG Msg;
    while (PeekMessage(&Msg, nullptr, 0, 0, PM_REMOVE)) {
        if (Msg.message == WM_QUIT) {
            PostQuitMessage(int(Msg.wParam));
            break;
        }
        TranslateMessage(&Msg);
        DispatchMessage(&Msg);
        ++Count;
    }
    return Count;
}

void AdvanceClock(ULONGLONG Milliseconds) {
    auto* Manual = dynamic_cast<TManualClock*>(&Clock());
    if (!Manual) throw EInvalidOperation("AdvanceClock needs a manual clock");
    Manual->Advance(Milliseconds);
    ProcessPendingMessages();
}

void TestMouseMove(POINT Pt, LPARAM ExtraInfo) {
    InjectMouseMove(Pt, ExtraInfo);
    ProcessPendingMessages();
}

void TestMouseDown(POINT Pt, int Button, LPARAM ExtraInfo) {
    InjectMouseButton(Button, true, Pt, ExtraInfo);
    ProcessPendingMessages();
}

void TestMouseUp(POINT Pt, int Button, LPARAM ExtraInfo) {
    InjectMouseButton(Button, false, Pt, ExtraInfo);
    ProcessPendingMessages();
}

void TestClick(POINT Pt, int Button, LPARAM ExtraInfo) {
    InjectMouseMove(Pt, ExtraInfo);
    InjectMouseButton(Button, true, Pt, ExtraInfo);
    InjectMouseButton(Button, false, Pt, ExtraInfo);
    ProcessPendingMessages();
}

void TestDoubleClick(POINT Pt, int Button) {
    InjectMouseMove(Pt);
    for (int I = 0; I < 2; ++I) {
        InjectMouseButton(Button, true, Pt);
        InjectMouseButton(Button, false, Pt);
    }
    ProcessPendingMessages();
}

// Everything is queued before pumping, so that a modal loop started by the press (a move or
// size loop) finds the rest of the drag waiting.
void TestDrag(POINT From, POINT To, int Steps, int Button) {
    InjectMouseMove(From);
    InjectMouseButton(Button, true, From);
    Steps = std::max(1, Steps);
    for (int I = 1; I <= Steps; ++I)
        InjectMouseMove({From.X + (To.X - From.X) * I / Steps, From.Y + (To.Y - From.Y) * I / Steps});
    InjectMouseButton(Button, false, To);
    ProcessPendingMessages();
}

void TestWheel(POINT Pt, int Delta) {
    InjectMouseMove(Pt);
    InjectMouseWheel(Delta, Pt);
    ProcessPendingMessages();
}

void TestKeys(std::initializer_list<int> Keys) {
    for (int K : Keys) InjectKey(K, true);
    for (auto It = std::rbegin(Keys); It != std::rend(Keys); ++It) InjectKey(*It, false);
    ProcessPendingMessages();
}

void TestTypedKeys(std::initializer_list<int> Keys, UINT Typed) {
    for (const int* K = Keys.begin(); K != Keys.end(); ++K)
        if (K + 1 == Keys.end()) InjectTypedKey(*K, Typed);
        else InjectKey(*K, true);
    for (auto It = std::rbegin(Keys); It != std::rend(Keys); ++It) InjectKey(*It, false);
    ProcessPendingMessages();
}

void TestText(const String& Text) {
    for (size_t I = 0; I < Text.size();) {
        auto B = static_cast<unsigned char>(Text[I]);
        int Len = B < 0x80 ? 1 : B < 0xE0 ? 2 : B < 0xF0 ? 3 : 4;
        UINT CodePoint = Len == 1 ? B : B & (0xFF >> (Len + 1));
        for (int K = 1; K < Len && I + size_t(K) < Text.size(); ++K)
            CodePoint = (CodePoint << 6) | (static_cast<unsigned char>(Text[I + size_t(K)]) & 0x3F);
        InjectChar(CodePoint);
        I += size_t(Len);
    }
    ProcessPendingMessages();
}

// A hidden window (or one with hidden ancestors) is painted as if shown: the missing WS_VISIBLE
// bits are set for the painting, without messages, and taken away again.
namespace {

// The window as it is on its top-level surface, layering applied.
bool WritePainted(TWnd& W, const String& FileName) {
    TWnd* Top = TopLevelOf(&W);
    if (!IsLayered(*Top)) {
        HDC Dc = GetDCEx(W.Handle, nullptr, DCX_WINDOW | DCX_CACHE);
        bool Ok = GdiWritePng(Dc, FileName);
        ReleaseDC(W.Handle, Dc);
        return Ok;
    }
    SurfaceOf(*Top);
    cairo_surface_t* Image = LayeredImage(*Top, true);
    POINT O = SurfaceOffset(W);
    HDC Dc = GdiCreateSurfaceDC(Image, Bounds(O.X, O.Y, W.Window.Width(), W.Window.Height()));
    bool Ok = GdiWritePng(Dc, FileName);
    DeleteDC(Dc);
    cairo_surface_destroy(Image);
    return Ok;
}

}  // namespace

bool WriteWindowToPng(HWND Wnd, const String& FileName) {
    PWnd W = FindWnd(Wnd);
    if (!W) return false;
    std::vector<TWnd*> Revealed;
    for (TWnd* P = W.get(); P; P = P->Parent)
        if (!(P->Style & WS_VISIBLE)) {
            P->Style |= WS_VISIBLE;
            PaintOrderChanged();
            SiblingsChanged();
            Revealed.push_back(P);
        }
    UINT Flags = RDW_UPDATENOW | RDW_ALLCHILDREN;
    if (!Revealed.empty()) Flags |= RDW_INVALIDATE | RDW_ERASE | RDW_FRAME;
    RedrawWindow(Wnd, nullptr, nullptr, Flags);
    bool Ok = WritePainted(*W, FileName);
    for (TWnd* P : Revealed) P->Style &= ~WS_VISIBLE;
    if (!Revealed.empty()) SiblingsChanged();
    return Ok;
}

COLORREF WindowPixel(HWND Wnd, int X, int Y) {
    PWnd W = FindWnd(Wnd);
    if (!W) return CLR_INVALID;
    TWnd* Top = TopLevelOf(W.get());
    POINT O = SurfaceOffset(*W);
    X += O.X;
    Y += O.Y;
    cairo_surface_t* S = Top->Surface;
    if (!S || X < 0 || Y < 0 || X >= cairo_image_surface_get_width(S) || Y >= cairo_image_surface_get_height(S))
        return CLR_INVALID;
    cairo_surface_flush(S);
    auto* Row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(S) + Y * cairo_image_surface_get_stride(S));
    uint32_t P = Row[X];
    return RGB(BYTE(P >> 16), BYTE(P >> 8), BYTE(P));
}

// ---------------------------------------------------------------------------------------------
// The message log

namespace {

TMessageLog* ActiveLog = nullptr;

}  // namespace

struct TMessageLogHooks {
    static LRESULT Sent(int Code, WPARAM WParam, LPARAM LParam) {
        auto* Cwp = reinterpret_cast<CWPSTRUCT*>(LParam);
        if (ActiveLog && Code == HC_ACTION)
            ActiveLog->FEntries.push_back({Cwp->hwnd, Cwp->message, Cwp->wParam, Cwp->lParam, false});
        return CallNextHookEx(ActiveLog ? ActiveLog->FSendHook : nullptr, Code, WParam, LParam);
    }
    static LRESULT Taken(int Code, WPARAM WParam, LPARAM LParam) {
        auto* Msg = reinterpret_cast<MSG*>(LParam);
        if (ActiveLog && Code == HC_ACTION && WParam == PM_REMOVE)
            ActiveLog->FEntries.push_back({Msg->hwnd, Msg->message, Msg->wParam, Msg->lParam, true});
        return CallNextHookEx(ActiveLog ? ActiveLog->FQueueHook : nullptr, Code, WParam, LParam);
    }
};

TMessageLog::TMessageLog() {
    if (ActiveLog) throw EInvalidOperation("Only one message log at a time");
    ActiveLog = this;
    FSendHook = SetWindowsHookEx(WH_CALLWNDPROC, TMessageLogHooks::Sent, nullptr, GetCurrentThreadId());
    FQueueHook = SetWindowsHookEx(WH_GETMESSAGE, TMessageLogHooks::Taken, nullptr, GetCurrentThreadId());
}

TMessageLog::~TMessageLog() {
    UnhookWindowsHookEx(FSendHook);
    UnhookWindowsHookEx(FQueueHook);
    ActiveLog = nullptr;
}

std::vector<UINT> TMessageLog::Messages(HWND Wnd, std::initializer_list<UINT> Only) const {
    std::vector<UINT> Result;
    for (auto& E : FEntries) {
        if (Wnd && E.Wnd != Wnd) continue;
        if (Only.size() && std::find(Only.begin(), Only.end(), E.Msg) == Only.end()) continue;
        Result.push_back(E.Msg);
    }
    return Result;
}
