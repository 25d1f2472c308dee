#include "platform/forms/Clipbrd.h"

#include <cstring>

#include "platform/forms/Consts.h"
#include "platform/rtl/SysUtils.h"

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
    if (const HANDLE Data = GetClipboardData(CF_TEXT))
        if (const auto* P = static_cast<const char*>(GlobalLock(Data))) {
            Result.assign(P, strnlen(P, GlobalSize(Data)));
            GlobalUnlock(Data);
        }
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
