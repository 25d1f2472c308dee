// Files and text dropped from the desktop, and the shell's calls that read a dropped file list.
// A registered OLE drop target under the point gets a data object; otherwise a window accepting
// files gets WM_DROPFILES with an HDROP block.
#include <algorithm>
#include <cstring>

#include "platform/user/DisplayBackend.h"
#include "platform/user/Ole.h"
#include "platform/user/UserPrivate.h"

namespace {

HGLOBAL DropBlock(POINT ClientPt, const std::vector<String>& Files) {
    SIZE_T Size = sizeof(DROPFILES) + 1;
    for (auto& F : Files) Size += F.size() + 1;
    HGLOBAL Block = GlobalAlloc(GHND, Size);
    if (!Block) return nullptr;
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

POINT ClientPointOf(HWND Wnd, POINT Pt) {
    ScreenToClient(Wnd, &Pt);
    return Pt;
}

// Answers the first question of the drag with a drop: the desktop has already let go.
class TDroppedSource final : public IDropSource {
public:
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT QueryContinueDrag(BOOL, DWORD) override { return DRAGDROP_S_DROP; }
    HRESULT GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

// Offers Data to the registered target at Pt; true when the target took it.
bool DropOnOleTarget(POINT Pt, IDataObject* Data) {
    // The drag starts where the message position says; here that is the drop point.
    TQueue& Q = CurrentQueue();
    POINT Saved = Q.MessagePos;
    Q.MessagePos = Pt;
    TDroppedSource Source;
    DWORD Effect = DROPEFFECT_NONE;
    HRESULT R = DoDragDrop(Data, &Source, DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK, &Effect);
    Q.MessagePos = Saved;
    return R == DRAGDROP_S_DROP && Effect != DROPEFFECT_NONE;
}

bool DropFilesOnOleTarget(POINT Pt, const std::vector<String>& Files) {
    HGLOBAL Block = DropBlock(ClientPointOf(WindowFromPoint(Pt), Pt), Files);
    if (!Block) return false;
    IDataObject* Data = CreateDataObject();
    FORMATETC Format{CF_HDROP};
    STGMEDIUM Medium{TYMED_HGLOBAL, Block};
    bool Taken = false;
    if (Data->SetData(&Format, &Medium, TRUE) == S_OK) Taken = DropOnOleTarget(Pt, Data);
    else GlobalFree(Block);
    Data->Release();
    return Taken;
}

void PostDropFiles(POINT Pt, const std::vector<String>& Files) {
    PWnd W = FindWnd(WindowFromPoint(Pt));
    while (W && !(W->ExStyle & WS_EX_ACCEPTFILES)) W = W->Parent ? W->Parent->shared_from_this() : nullptr;
    if (!W) return;
    HGLOBAL Block = DropBlock(ClientPointOf(W->Handle, Pt), Files);
    if (Block && !PostMessage(W->Handle, WM_DROPFILES, reinterpret_cast<WPARAM>(Block), 0)) GlobalFree(Block);
}

// The file names of a drop block, read no further than the block goes.
std::vector<String> DroppedFiles(HDROP Drop) {
    std::vector<String> Files;
    SIZE_T Size = GlobalSize(Drop);
    if (Size < sizeof(DROPFILES)) return Files;
    auto* Bytes = static_cast<const char*>(GlobalLock(Drop));
    DWORD Start = reinterpret_cast<const DROPFILES*>(Bytes)->pFiles;
    for (SIZE_T At = Start; At < Size && Bytes[At];) {
        SIZE_T Len = strnlen(Bytes + At, Size - At);
        Files.emplace_back(Bytes + At, Len);
        At += Len + 1;
    }
    GlobalUnlock(Drop);
    return Files;
}

}  // namespace

void InjectDroppedFiles(POINT Pt, const std::vector<String>& Files) {
    if (Files.empty() || DropFilesOnOleTarget(Pt, Files)) return;
    PostDropFiles(Pt, Files);
}

void InjectDroppedText(POINT Pt, const String& Text) {
    IDataObject* Data = CreateDataObject();
    if (SetDataText(Data, CF_TEXT, Text) == S_OK) DropOnOleTarget(Pt, Data);
    Data->Release();
}

UINT DragQueryFile(HDROP Drop, UINT Index, LPSTR Buffer, UINT Size) {
    std::vector<String> Files = DroppedFiles(Drop);
    if (Index == 0xFFFFFFFF) return UINT(Files.size());
    if (Index >= Files.size()) return 0;
    const String& Name = Files[Index];
    if (!Buffer) return UINT(Name.size());
    if (Size == 0) return 0;
    UINT Copied = std::min<UINT>(UINT(Name.size()), Size - 1);
    std::memcpy(Buffer, Name.data(), Copied);
    Buffer[Copied] = '\0';
    return Copied;
}

BOOL DragQueryPoint(HDROP Drop, LPPOINT Point) {
    if (!Point || GlobalSize(Drop) < sizeof(DROPFILES)) return FALSE;
    DROPFILES Header;
    std::memcpy(&Header, GlobalLock(Drop), sizeof(Header));
    GlobalUnlock(Drop);
    *Point = Header.pt;
    return !Header.fNC;
}

void DragFinish(HDROP Drop) { GlobalFree(Drop); }

void DragAcceptFiles(HWND Wnd, BOOL Accept) {
    PWnd W = FindWnd(Wnd);
    if (!W) return;
    if (Accept) W->ExStyle |= WS_EX_ACCEPTFILES;
    else W->ExStyle &= ~WS_EX_ACCEPTFILES;
}
