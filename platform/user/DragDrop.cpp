// Files dropped from the desktop: an HDROP block posted as WM_DROPFILES.
#include <cstring>

#include "platform/user/DisplayBackend.h"
#include "platform/user/UserPrivate.h"

namespace {

HGLOBAL DropBlock(POINT ClientPt, const std::vector<String>& Files) {
    SIZE_T Size = sizeof(DROPFILES) + 1;
    for (auto& F : Files) Size += F.size() + 1;
    HGLOBAL Block = GlobalAlloc(GHND, Size);
    auto* Bytes = static_cast<char*>(GlobalLock(Block));
    DROPFILES Header;
    Header.pt = ClientPt;
    std::memcpy(Bytes, &Header, sizeof(Header));
    char* Name = Bytes + sizeof(DROPFILES);
    for (auto& F : Files) {
        std::memcpy(Name, F.c_str(), F.size() + 1);
        Name += F.size() + 1;
    }
    GlobalUnlock(Block);
    return Block;
}

}  // namespace

void InjectDroppedFiles(POINT Pt, const std::vector<String>& Files) {
    PWnd W = FindWnd(WindowFromPoint(Pt));
    while (W && !(W->ExStyle & WS_EX_ACCEPTFILES)) W = W->Parent ? W->Parent->shared_from_this() : nullptr;
    if (!W || Files.empty()) return;
    POINT Client = ClientOrigin(*W);
    HGLOBAL Block = DropBlock({Pt.X - Client.X, Pt.Y - Client.Y}, Files);
    if (!PostMessage(W->Handle, WM_DROPFILES, reinterpret_cast<WPARAM>(Block), 0)) GlobalFree(Block);
}
