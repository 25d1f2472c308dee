// Drag and drop within the process.
#include "platform/user/Ole.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/user/UserPrivate.h"

namespace {

std::mutex TargetsLock;
std::map<HWND, IDropTarget*> Targets;

HGLOBAL CopyGlobal(HGLOBAL Source) {
    SIZE_T Size = GlobalSize(Source);
    HGLOBAL Copy = GlobalAlloc(GMEM_MOVEABLE, Size);
    if (!Copy) return nullptr;
    void* From = GlobalLock(Source);
    void* To = GlobalLock(Copy);
    std::memcpy(To, From, Size);
    GlobalUnlock(Copy);
    GlobalUnlock(Source);
    return Copy;
}

class TDataObject final : public IDataObject {
public:
    ULONG AddRef() override { return ++FRefs; }
    ULONG Release() override {
        ULONG Left = --FRefs;
        if (Left == 0) delete this;
        return Left;
    }
    HRESULT GetData(const FORMATETC* Format, STGMEDIUM* Medium) override {
        if (!Format || !Medium) return E_INVALIDARG;
        auto It = Find(Format->cfFormat);
        if (It == FData.end() || !(Format->tymed & TYMED_HGLOBAL)) return DV_E_FORMATETC;
        Medium->tymed = TYMED_HGLOBAL;
        Medium->hGlobal = CopyGlobal(It->second);
        Medium->pUnkForRelease = nullptr;
        return Medium->hGlobal ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT QueryGetData(const FORMATETC* Format) override {
        if (!Format) return E_INVALIDARG;
        return Find(Format->cfFormat) != FData.end() && (Format->tymed & TYMED_HGLOBAL) ? S_OK : DV_E_FORMATETC;
    }
    HRESULT SetData(const FORMATETC* Format, STGMEDIUM* Medium, BOOL Release) override {
        if (!Format || !Medium || Medium->tymed != TYMED_HGLOBAL || !Medium->hGlobal) return E_INVALIDARG;
        HGLOBAL Memory = Release ? Medium->hGlobal : CopyGlobal(Medium->hGlobal);
        if (!Memory) return E_OUTOFMEMORY;
        auto It = Find(Format->cfFormat);
        if (It != FData.end()) {
            GlobalFree(It->second);
            It->second = Memory;
        } else {
            FData.emplace_back(Format->cfFormat, Memory);
        }
        return S_OK;
    }
    HRESULT EnumFormats(std::vector<FORMATETC>& Formats) override {
        Formats.clear();
        for (auto& [Format, Memory] : FData) Formats.push_back(FORMATETC{Format});
        return S_OK;
    }

private:
    ~TDataObject() override {
        for (auto& [Format, Memory] : FData) GlobalFree(Memory);
    }
    std::vector<std::pair<UINT, HGLOBAL>>::iterator Find(UINT Format) {
        return std::find_if(FData.begin(), FData.end(), [&](auto& Entry) { return Entry.first == Format; });
    }

    ULONG FRefs = 1;
    std::vector<std::pair<UINT, HGLOBAL>> FData;
};

// The registered target for a screen point: the window under it or its nearest ancestor with one.
IDropTarget* TargetAt(POINT Pt, HWND& Wnd) {
    std::lock_guard Guard(TargetsLock);
    for (PWnd W = FindWnd(WindowFromPoint(Pt)); W; W = W->Parent ? W->Parent->shared_from_this() : nullptr) {
        auto It = Targets.find(W->Handle);
        if (It != Targets.end()) {
            Wnd = W->Handle;
            return It->second;
        }
    }
    Wnd = nullptr;
    return nullptr;
}

// The target under the pointer as the drag moves: entered, dragged over and left.
class TDragState {
public:
    TDragState(IDataObject* Data, DWORD OkEffects) : FData(Data), FOk(OkEffects) {}
    ~TDragState() { SetTarget(nullptr, nullptr); }

    void Move(POINT Pt, DWORD KeyState) {
        HWND Wnd;
        IDropTarget* Target = TargetAt(Pt, Wnd);
        POINTL P{Pt.X, Pt.Y};
        if (Wnd != FWnd) {
            if (FTarget) FTarget->DragLeave();
            SetTarget(Wnd, Target);
            FEffect = FOk;
            if (FTarget && FTarget->DragEnter(FData, KeyState, P, &FEffect) != S_OK) FEffect = DROPEFFECT_NONE;
        } else if (FTarget) {
            FEffect = FOk;
            if (FTarget->DragOver(KeyState, P, &FEffect) != S_OK) FEffect = DROPEFFECT_NONE;
        }
        if (!FTarget) FEffect = DROPEFFECT_NONE;
        FEffect &= FOk;
    }
    // Drops on the target if it would take the data; the effect it performed.
    DWORD Drop(POINT Pt, DWORD KeyState) {
        if (!FTarget) return DROPEFFECT_NONE;
        if (FEffect == DROPEFFECT_NONE) {
            FTarget->DragLeave();
            SetTarget(nullptr, nullptr);
            return DROPEFFECT_NONE;
        }
        DWORD Effect = FEffect;
        if (FTarget->Drop(FData, KeyState, {Pt.X, Pt.Y}, &Effect) != S_OK) Effect = DROPEFFECT_NONE;
        SetTarget(nullptr, nullptr);
        return Effect & FOk;
    }
    void Cancel() {
        if (FTarget) FTarget->DragLeave();
        SetTarget(nullptr, nullptr);
    }
    DWORD Effect() const { return FEffect; }

private:
    void SetTarget(HWND Wnd, IDropTarget* Target) {
        if (Target) Target->AddRef();
        if (FTarget) FTarget->Release();
        FTarget = Target;
        FWnd = Wnd;
    }

    IDataObject* FData;
    DWORD FOk;
    HWND FWnd = nullptr;
    IDropTarget* FTarget = nullptr;
    DWORD FEffect = DROPEFFECT_NONE;
};

DWORD ButtonBit(UINT Msg) {
    switch (Msg) {
        case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_NCLBUTTONDOWN: case WM_NCLBUTTONUP: return MK_LBUTTON;
        case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_NCRBUTTONDOWN: case WM_NCRBUTTONUP: return MK_RBUTTON;
        case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_NCMBUTTONDOWN: case WM_NCMBUTTONUP: return MK_MBUTTON;
    }
    return 0;
}

bool IsUp(UINT Msg) {
    return Msg == WM_LBUTTONUP || Msg == WM_RBUTTONUP || Msg == WM_MBUTTONUP || Msg == WM_NCLBUTTONUP ||
           Msg == WM_NCRBUTTONUP || Msg == WM_NCMBUTTONUP;
}

// The key state after Msg: buttons from the button messages, Shift and Ctrl from the keys.
void FollowKeys(const MSG& Msg, DWORD& KeyState, bool& Escape) {
    bool KeyDown = Msg.message == WM_KEYDOWN || Msg.message == WM_SYSKEYDOWN;
    bool KeyUp = Msg.message == WM_KEYUP || Msg.message == WM_SYSKEYUP;
    if (KeyDown && Msg.wParam == VK_ESCAPE) Escape = true;
    DWORD Bit = Msg.wParam == VK_SHIFT ? MK_SHIFT : Msg.wParam == VK_CONTROL ? MK_CONTROL : 0;
    if (KeyDown) KeyState |= Bit;
    if (KeyUp) KeyState &= ~Bit;
    if (DWORD Button = ButtonBit(Msg.message)) KeyState = IsUp(Msg.message) ? KeyState & ~Button : KeyState | Button;
}

}  // namespace

void ReleaseStgMedium(STGMEDIUM* Medium) {
    if (!Medium) return;
    if (!Medium->pUnkForRelease && Medium->hGlobal) GlobalFree(Medium->hGlobal);
    Medium->hGlobal = nullptr;
    Medium->tymed = 0;
}

HRESULT OleInitialize(void*) { return S_OK; }
void OleUninitialize() {}

HRESULT RegisterDragDrop(HWND Wnd, IDropTarget* Target) {
    if (!Target || !IsWindow(Wnd)) return E_INVALIDARG;
    std::lock_guard Guard(TargetsLock);
    if (Targets.count(Wnd)) return DRAGDROP_E_ALREADYREGISTERED;
    Target->AddRef();
    Targets[Wnd] = Target;
    return S_OK;
}

HRESULT RevokeDragDrop(HWND Wnd) {
    IDropTarget* Target;
    {
        std::lock_guard Guard(TargetsLock);
        auto It = Targets.find(Wnd);
        if (It == Targets.end()) return DRAGDROP_E_NOTREGISTERED;
        Target = It->second;
        Targets.erase(It);
    }
    Target->Release();
    return S_OK;
}

HRESULT DoDragDrop(IDataObject* Data, IDropSource* Source, DWORD OkEffects, DWORD* Effect) {
    if (!Data || !Source || !Effect) return E_INVALIDARG;
    *Effect = DROPEFFECT_NONE;
    TDragState Drag(Data, OkEffects);
    DWORD KeyState = MouseKeyFlags();
    bool Escape = false;
    DWORD At = GetMessagePos();  // where the press that started the drag was
    POINT Pt{GET_X_LPARAM(LPARAM(At)), GET_Y_LPARAM(LPARAM(At))};
    Drag.Move(Pt, KeyState);
    MSG Msg;
    for (;;) {
        HRESULT R = Source->QueryContinueDrag(Escape, KeyState);
        if (R == DRAGDROP_S_DROP) {
            *Effect = Drag.Drop(Pt, KeyState);
            return *Effect == DROPEFFECT_NONE ? DRAGDROP_S_CANCEL : DRAGDROP_S_DROP;
        }
        if (R != S_OK) {
            Drag.Cancel();
            return DRAGDROP_S_CANCEL;
        }
        if (!GetMessage(&Msg, nullptr, 0, 0)) {
            PostQuitMessage(int(Msg.wParam));
            Drag.Cancel();
            return DRAGDROP_S_CANCEL;
        }
        if (CallMsgFilter(&Msg, MSGF_USER)) continue;
        FollowKeys(Msg, KeyState, Escape);
        if (Msg.message == WM_MOUSEMOVE || Msg.message == WM_NCMOUSEMOVE) {
            Pt = Msg.pt;
            Drag.Move(Pt, KeyState);
            Source->GiveFeedback(Drag.Effect());
        } else if (!IsInputMessage(Msg.message)) {
            DispatchMessage(&Msg);
        }
    }
}

IDataObject* CreateDataObject() { return new TDataObject; }

HRESULT SetDataText(IDataObject* Data, UINT Format, const String& Text) {
    if (!Data) return E_INVALIDARG;
    HGLOBAL Memory = GlobalAlloc(GMEM_MOVEABLE, Text.size() + 1);
    if (!Memory) return E_OUTOFMEMORY;
    std::memcpy(GlobalLock(Memory), Text.c_str(), Text.size() + 1);
    GlobalUnlock(Memory);
    FORMATETC F{Format};
    STGMEDIUM M{TYMED_HGLOBAL, Memory};
    HRESULT R = Data->SetData(&F, &M, TRUE);
    if (R != S_OK) GlobalFree(Memory);
    return R;
}

String GetDataText(IDataObject* Data, UINT Format) {
    FORMATETC F{Format};
    STGMEDIUM M;
    if (!Data || Data->GetData(&F, &M) != S_OK) return {};
    auto* Chars = static_cast<const char*>(GlobalLock(M.hGlobal));
    String Text(Chars, strnlen(Chars, GlobalSize(M.hGlobal)));
    GlobalUnlock(M.hGlobal);
    ReleaseStgMedium(&M);
    return Text;
}
