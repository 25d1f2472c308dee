// The clipboard: one owner at a time, data as global memory (bitmaps as HBITMAP), formats shared
// with registered window messages; text also reaches the desktop through the display back end.
#include <cstring>

#include "platform/user/DisplayBackend.h"
#include "platform/user/UserPrivate.h"

namespace {

struct TClipboard {
    bool Open = false;
    DWORD OpenThread = 0;
    HWND OpenWindow = nullptr;
    HWND Owner = nullptr;
    bool DesktopOwns = true;  // nothing set here since the desktop clipboard last changed
    std::map<UINT, HANDLE> Data;
    DWORD Sequence = 1;
    bool TextChanged = false;
};

TClipboard& Board() {
    static TClipboard B;
    return B;
}

bool OpenHere() {
    TClipboard& B = Board();
    if (B.Open && B.OpenThread == CurrentThread()) return true;
    SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return false;
}

void FreeData(UINT Format, HANDLE Data) {
    if (!Data) return;
    if (Format == CF_BITMAP) DeleteObject(static_cast<HGDIOBJ>(Data));
    else GlobalFree(Data);
}

String BlockText(HANDLE Data) {
    auto* Text = static_cast<const char*>(GlobalLock(Data));
    if (!Text) return {};
    String S(Text, strnlen(Text, GlobalSize(Data)));
    GlobalUnlock(Data);
    return S;
}

HANDLE TextBlock(const String& Text) {
    HGLOBAL Block = GlobalAlloc(GMEM_MOVEABLE, Text.size() + 1);
    std::memcpy(GlobalLock(Block), Text.c_str(), Text.size() + 1);
    GlobalUnlock(Block);
    return Block;
}

// Text the desktop holds while this program owns nothing, fetched on demand.
bool DesktopText(String& Text) {
    TDisplayBackend* Backend = ActiveBackend();
    return Backend && Board().DesktopOwns && Backend->GetClipboardText(Text);
}

}  // namespace

UINT RegisterClipboardFormat(LPCSTR Name) { return RegisterAtomName(Name); }

int GetClipboardFormatName(UINT Format, LPSTR Buffer, int MaxCount) {
    String Name = AtomName(Format);
    if (Name.empty() || !Buffer || MaxCount <= 0) return 0;
    int N = std::min<int>(int(Name.size()), MaxCount - 1);
    Name.copy(Buffer, size_t(N));
    Buffer[N] = 0;
    return N;
}

BOOL OpenClipboard(HWND NewOwner) {
    TClipboard& B = Board();
    std::lock_guard Guard(UserLock());
    if (B.Open && B.OpenThread != CurrentThread()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    B.Open = true;
    B.OpenThread = CurrentThread();
    B.OpenWindow = NewOwner;
    return TRUE;
}

BOOL CloseClipboard() {
    if (!OpenHere()) return FALSE;
    TClipboard& B = Board();
    if (B.TextChanged)
        if (TDisplayBackend* Backend = ActiveBackend(); Backend && B.Data.count(CF_TEXT))
            Backend->SetClipboardText(BlockText(B.Data[CF_TEXT]));
    B.TextChanged = false;
    // The desktop's text is fetched anew at the next opening: other programs may change it without
    // the back end hearing of it (X tells SDL only of the clipboard taken from this program).
    if (auto It = B.Data.find(CF_TEXT); B.DesktopOwns && It != B.Data.end()) {
        FreeData(CF_TEXT, It->second);
        B.Data.erase(It);
    }
    std::lock_guard Guard(UserLock());
    B.Open = false;
    B.OpenWindow = nullptr;
    return TRUE;
}

namespace {

void DropData(HWND NewOwner, bool Desktop) {
    TClipboard& B = Board();
    B.DesktopOwns = Desktop;
    for (auto& [Format, Data] : B.Data) FreeData(Format, Data);
    B.Data.clear();
    B.Owner = NewOwner;
    B.Sequence++;
}

}  // namespace

BOOL EmptyClipboard() {
    if (!OpenHere()) return FALSE;
    DropData(Board().OpenWindow, false);
    return TRUE;
}

void DesktopClipboardChanged() { DropData(nullptr, true); }

HANDLE SetClipboardData(UINT Format, HANDLE Memory) {
    if (!OpenHere()) return nullptr;
    TClipboard& B = Board();
    if (auto It = B.Data.find(Format); It != B.Data.end() && It->second != Memory) FreeData(Format, It->second);
    B.Data[Format] = Memory;
    B.DesktopOwns = false;
    B.Sequence++;
    if (Format == CF_TEXT) B.TextChanged = true;
    return Memory;
}

HANDLE GetClipboardData(UINT Format) {
    if (!OpenHere()) return nullptr;
    TClipboard& B = Board();
    if (auto It = B.Data.find(Format); It != B.Data.end()) return It->second;
    String Text;
    if (Format == CF_TEXT && DesktopText(Text)) return B.Data[CF_TEXT] = TextBlock(Text);
    return nullptr;
}

BOOL IsClipboardFormatAvailable(UINT Format) {
    String Text;
    return Board().Data.count(Format) || (Format == CF_TEXT && DesktopText(Text));
}

UINT EnumClipboardFormats(UINT Format) {
    if (!OpenHere()) return 0;
    TClipboard& B = Board();
    auto It = B.Data.upper_bound(Format);
    SetLastError(NO_ERROR);
    return It == B.Data.end() ? 0 : It->first;
}

int CountClipboardFormats() { return int(Board().Data.size()); }

HWND GetClipboardOwner() { return Board().Owner; }

DWORD GetClipboardSequenceNumber() { return Board().Sequence; }
