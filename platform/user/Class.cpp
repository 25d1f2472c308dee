// Window classes: registration by name per module, the class longs.
#include <algorithm>

#include "platform/rtl/SysUtils.h"
#include "platform/user/UserPrivate.h"

namespace {

ATOM NextAtom = 0xC000;

// The system's classes every program has.
std::vector<std::unique_ptr<TWndClass>>& Classes() {
    static std::vector<std::unique_ptr<TWndClass>> List = [] {
        std::vector<std::unique_ptr<TWndClass>> System;
        auto MdiClient = std::make_unique<TWndClass>();
        MdiClient->Atom = NextAtom++;
        MdiClient->Name = "MDICLIENT";
        MdiClient->Style = CS_GLOBALCLASS;
        MdiClient->Proc = MDIClientProc;
        MdiClient->Background = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
        System.push_back(std::move(MdiClient));
        return System;
    }();
    return List;
}

bool NameMatches(const TWndClass& C, LPCSTR Name) {
    if (IS_INTRESOURCE(Name)) return C.Atom == reinterpret_cast<UINT_PTR>(Name);
    return SameText(C.Name, Name);
}

}  // namespace

TWndClass* FindClass(LPCSTR Name, HINSTANCE Instance) {
    if (!Name) return nullptr;
    std::lock_guard Guard(UserLock());
    TWndClass* Global = nullptr;
    for (auto& C : Classes()) {
        if (!NameMatches(*C, Name)) continue;
        if (C->Instance == Instance) return C.get();
        if ((C->Style & CS_GLOBALCLASS) || !Global) Global = C.get();
    }
    return Global;
}

ATOM RegisterClassEx(const WNDCLASSEX* Class) {
    if (!Class || !Class->lpszClassName || IS_INTRESOURCE(Class->lpszClassName) ||
        Class->cbWndExtra < 0 || Class->cbClsExtra < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::lock_guard Guard(UserLock());
    for (auto& C : Classes())
        if (C->Instance == Class->hInstance && NameMatches(*C, Class->lpszClassName)) {
            SetLastError(ERROR_CLASS_ALREADY_EXISTS);
            return 0;
        }
    auto C = std::make_unique<TWndClass>();
    C->Atom = NextAtom++;
    C->Name = Class->lpszClassName;
    C->Style = Class->style;
    C->Proc = Class->lpfnWndProc;
    C->WndExtra = Class->cbWndExtra;
    C->Instance = Class->hInstance;
    C->Icon = Class->hIcon;
    C->IconSm = Class->hIconSm;
    C->Cursor = Class->hCursor;
    C->Background = Class->hbrBackground;
    if (Class->lpszMenuName && !IS_INTRESOURCE(Class->lpszMenuName)) C->MenuName = Class->lpszMenuName;
    C->Extra.assign(size_t(Class->cbClsExtra), 0);
    ATOM Atom = C->Atom;
    Classes().push_back(std::move(C));
    return Atom;
}

ATOM RegisterClass(const WNDCLASS* Class) {
    if (!Class) return RegisterClassEx(nullptr);
    WNDCLASSEX Ex;
    Ex.style = Class->style;
    Ex.lpfnWndProc = Class->lpfnWndProc;
    Ex.cbClsExtra = Class->cbClsExtra;
    Ex.cbWndExtra = Class->cbWndExtra;
    Ex.hInstance = Class->hInstance;
    Ex.hIcon = Class->hIcon;
    Ex.hCursor = Class->hCursor;
    Ex.hbrBackground = Class->hbrBackground;
    Ex.lpszMenuName = Class->lpszMenuName;
    Ex.lpszClassName = Class->lpszClassName;
    return RegisterClassEx(&Ex);
}

BOOL UnregisterClass(LPCSTR ClassName, HINSTANCE Instance) {
    std::lock_guard Guard(UserLock());
    auto& List = Classes();
    auto It = std::find_if(List.begin(), List.end(), [&](auto& C) {
        return C->Instance == Instance && NameMatches(*C, ClassName);
    });
    if (It == List.end()) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    if ((*It)->Windows > 0) {
        SetLastError(ERROR_CLASS_HAS_WINDOWS);
        return FALSE;
    }
    List.erase(It);
    return TRUE;
}

BOOL GetClassInfoEx(HINSTANCE Instance, LPCSTR ClassName, WNDCLASSEX* Class) {
    TWndClass* C = FindClass(ClassName, Instance);
    if (!C || !Class) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    Class->style = C->Style;
    Class->lpfnWndProc = C->Proc;
    Class->cbClsExtra = int(C->Extra.size());
    Class->cbWndExtra = C->WndExtra;
    Class->hInstance = C->Instance;
    Class->hIcon = C->Icon;
    Class->hIconSm = C->IconSm;
    Class->hCursor = C->Cursor;
    Class->hbrBackground = C->Background;
    Class->lpszMenuName = C->MenuName.empty() ? nullptr : C->MenuName.c_str();
    Class->lpszClassName = C->Name.c_str();
    return TRUE;
}

int GetClassName(HWND Wnd, LPSTR Buffer, int MaxCount) {
    PWnd W = FindWnd(Wnd);
    if (!W || !Buffer || MaxCount <= 0) return 0;
    int N = std::min<int>(int(W->Class->Name.size()), MaxCount - 1);
    W->Class->Name.copy(Buffer, size_t(N));
    Buffer[N] = 0;
    return N;
}

namespace {

LONG_PTR* ClassExtraSlot(TWndClass& C, int Index) {
    if (Index < 0 || size_t(Index) + sizeof(LONG_PTR) > C.Extra.size()) return nullptr;
    return reinterpret_cast<LONG_PTR*>(C.Extra.data() + Index);
}

}  // namespace

ULONG_PTR GetClassLongPtr(HWND Wnd, int Index) {
    PWnd W = FindWnd(Wnd);
    if (!W) return 0;
    TWndClass& C = *W->Class;
    switch (Index) {
        case GCLP_HBRBACKGROUND: return reinterpret_cast<ULONG_PTR>(C.Background);
        case GCLP_HCURSOR: return reinterpret_cast<ULONG_PTR>(C.Cursor);
        case GCLP_HICON: return reinterpret_cast<ULONG_PTR>(C.Icon);
        case GCLP_HICONSM: return reinterpret_cast<ULONG_PTR>(C.IconSm);
        case GCLP_HMODULE: return reinterpret_cast<ULONG_PTR>(C.Instance);
        case GCLP_WNDPROC: return reinterpret_cast<ULONG_PTR>(C.Proc);
        case GCL_STYLE: return C.Style;
        case GCL_CBWNDEXTRA: return ULONG_PTR(C.WndExtra);
        case GCL_CBCLSEXTRA: return C.Extra.size();
    }
    if (LONG_PTR* Slot = ClassExtraSlot(C, Index)) return ULONG_PTR(*Slot);
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
}

ULONG_PTR SetClassLongPtr(HWND Wnd, int Index, LONG_PTR Value) {
    PWnd W = FindWnd(Wnd);
    if (!W) return 0;
    TWndClass& C = *W->Class;
    auto Swap = [](auto& Field, auto NewValue) {
        ULONG_PTR Old = (ULONG_PTR)(Field);
        Field = NewValue;
        return Old;
    };
    switch (Index) {
        case GCLP_HBRBACKGROUND: return Swap(C.Background, reinterpret_cast<HBRUSH>(Value));
        case GCLP_HCURSOR: return Swap(C.Cursor, reinterpret_cast<HCURSOR>(Value));
        case GCLP_HICON: return Swap(C.Icon, reinterpret_cast<HICON>(Value));
        case GCLP_HICONSM: return Swap(C.IconSm, reinterpret_cast<HICON>(Value));
        case GCLP_WNDPROC: return Swap(C.Proc, reinterpret_cast<WNDPROC>(Value));
        case GCL_STYLE: return Swap(C.Style, UINT(Value));
    }
    if (LONG_PTR* Slot = ClassExtraSlot(C, Index)) return Swap(*Slot, Value);
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
}
