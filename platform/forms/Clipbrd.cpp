#include "platform/forms/Clipbrd.h"

#include <cstring>

#include "platform/forms/Consts.h"
#include "platform/rtl/SysUtils.h"

namespace {

// The text of the clipboard opened by this thread: false when it holds none.
bool OpenedClipboardText(String& Text) {
    const HANDLE Data = GetClipboardData(CF_TEXT);
    const auto* P = Data ? static_cast<const char*>(GlobalLock(Data)) : nullptr;
    if (!P) return false;
    Text.assign(P, strnlen(P, GlobalSize(Data)));
    GlobalUnlock(Data);
    return true;
}

}  // namespace

bool GetClipboardString(HWND Owner, String& Text) {
    if (!OpenClipboard(Owner)) return false;
    const bool Found = OpenedClipboardText(Text);
    CloseClipboard();
    return Found;
}

bool SetClipboardString(HWND Owner, const String& Text) {
    if (!OpenClipboard(Owner)) return false;
    EmptyClipboard();
    const HGLOBAL Data = GlobalAlloc(GMEM_MOVEABLE, Text.size() + 1);
    bool Done = false;
    if (Data) {
        std::memcpy(GlobalLock(Data), Text.c_str(), Text.size() + 1);
        GlobalUnlock(Data);
        Done = SetClipboardData(CF_TEXT, Data) != nullptr;
        if (!Done) GlobalFree(Data);
    }
    CloseClipboard();
    return Done;
}

TClipboard::~TClipboard() {
    if (FWindow) DeallocateHWnd(FWindow);
}

void TClipboard::Open() {
    if (FOpenRefCount == 0) {
        if (!FWindow) FWindow = AllocateHWnd([this](TMessage& M) { M.Result = DefWindowProc(FWindow, M.Msg, M.WParam, M.LParam); });
        if (!OpenClipboard(FWindow)) throw EClipboardException(Format(SCannotOpenClipboard, {SysErrorMessage(GetLastError())}));
        FEmptied = false;
    }
    ++FOpenRefCount;
}

void TClipboard::Close() {
    if (FOpenRefCount == 0) return;
    if (--FOpenRefCount == 0) CloseClipboard();
}

void TClipboard::Clear() {
    Open();
    EmptyClipboard();
    FEmptied = true;
    Close();
}

void TClipboard::Adding() {
    if (FEmptied) return;
    EmptyClipboard();
    FEmptied = true;
}

bool TClipboard::HasFormat(UINT Format) { return IsClipboardFormatAvailable(Format) != FALSE; }

String TClipboard::AsText() {
    Open();
    String Result;
    OpenedClipboardText(Result);
    Close();
    return Result;
}

void TClipboard::SetAsText(const String& Value) {
    Open();
    try {
        Adding();
        const HGLOBAL Data = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, Value.size() + 1);
        if (!Data) throw EOutOfMemory("Out of memory");
        std::memcpy(GlobalLock(Data), Value.c_str(), Value.size() + 1);
        GlobalUnlock(Data);
        if (!SetClipboardData(CF_TEXT, Data)) GlobalFree(Data);
    } catch (...) {
        Close();
        throw;
    }
    Close();
}

// Lives as long as the program: its window must not outlast the window manager at exit.
TClipboard* Clipboard() {
    static TClipboard* Instance = new TClipboard;
    return Instance;
}
