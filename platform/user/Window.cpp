// The window tree: creation and destruction with their messages, handles, parents and owners,
// window longs, text and properties.
#include <algorithm>
#include <atomic>

#include "platform/rtl/SysUtils.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/Menu.h"
#include "platform/user/UserPrivate.h"
#include "platform/win/UxTheme.h"

TWnd::~TWnd() {
    if (Update) DeleteObject(Update);
    if (Shape) DeleteObject(Shape);
    if (Surface) cairo_surface_destroy(Surface);
}

namespace {

// A change of the visual styles goes to every window, one of desktop composition to the
// top-level windows.
void AnnounceSystemChange(TSystemChange Change) {
    std::vector<HWND> Windows;
    auto Collect = [](HWND Wnd, LPARAM List) {
        reinterpret_cast<std::vector<HWND>*>(List)->push_back(Wnd);
        return TRUE;
    };
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&Windows));
    const bool Styles = Change == TSystemChange::VisualStyles;
    for (size_t I = 0, Tops = Styles ? Windows.size() : 0; I < Tops; ++I)
        EnumChildWindows(Windows[I], Collect, reinterpret_cast<LPARAM>(&Windows));
    for (HWND Wnd : Windows) SendMessage(Wnd, Styles ? WM_THEMECHANGED : WM_DWMCOMPOSITIONCHANGED, 0, 0);
}

std::unordered_map<HWND, PWnd>& Table() {
    static std::unordered_map<HWND, PWnd> Map = [] {
        SetSystemChangeListener(AnnounceSystemChange);
        return std::unordered_map<HWND, PWnd>();
    }();
    return Map;
}

UINT_PTR NextHandle = 0x10010;

HWND NewHandle() {
    NextHandle += 4;
    return reinterpret_cast<HWND>(NextHandle);
}

PWnd& DesktopWnd() {
    static PWnd Desktop;
    return Desktop;
}

}  // namespace

std::recursive_mutex& UserLock() {
    static std::recursive_mutex Lock;
    return Lock;
}

HWND GetDesktopWindow() {
    std::lock_guard Guard(UserLock());
    PWnd& D = DesktopWnd();
    if (!D) {
        D = std::make_shared<TWnd>();
        D->Handle = NewHandle();
        D->Desktop = true;
        D->Style = WS_VISIBLE | WS_POPUP | WS_CLIPCHILDREN;
        D->Window = D->Client = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        if (!FindClass("#32769", nullptr)) {
            WNDCLASSEX C;
            C.lpfnWndProc = DefWindowProc;
            C.lpszClassName = "#32769";
            RegisterClassEx(&C);
        }
        D->Class = FindClass("#32769", nullptr);
        D->Class->Windows++;
        Table()[D->Handle] = D;
    }
    return D->Handle;
}

PWnd FindWnd(HWND Wnd) {
    std::lock_guard Guard(UserLock());
    auto It = Table().find(Wnd);
    if (It == Table().end()) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    return It->second;
}

TZOrder& TopLevels() {
    static TZOrder List;
    return List;
}

TZOrder& SiblingsOf(TWnd& W) { return W.Parent ? W.Parent->Children : TopLevels(); }

void TZOrder::Remove(const TWnd* W) {
    const auto Is = [W](const PWnd& P) { return P.get() == W; };
    if (!empty() && Is(back())) FBottomFirst.erase(FBottomFirst.begin());
    else if (auto It = std::find_if(begin(), end(), Is); It != end()) erase(It);
}

TWnd* TopLevelOf(TWnd* W) {
    while (W && W->Parent) W = W->Parent;
    return W;
}

bool IsVisibleChain(const TWnd& W) {
    for (const TWnd* P = &W; P; P = P->Parent)
        if (!(P->Style & WS_VISIBLE)) return false;
    return !W.MessageOnly;
}

bool IsChildStyle(const TWnd& W) { return (W.Style & (WS_CHILD | WS_POPUP)) == WS_CHILD; }

std::vector<PWnd> ThreadWindows(DWORD ThreadId) {
    std::lock_guard Guard(UserLock());
    std::vector<PWnd> Result;
    for (auto& [H, W] : Table())
        if (W->ThreadId == ThreadId && !W->Desktop) Result.push_back(W);
    return Result;
}

// ---------------------------------------------------------------------------------------------
// Creation

namespace {

void InsertInZOrder(const PWnd& W) {
    TZOrder& List = SiblingsOf(*W);
    auto Pos = List.begin();
    if (!W->Parent && !(W->ExStyle & WS_EX_TOPMOST))
        while (Pos != List.end() && ((*Pos)->ExStyle & WS_EX_TOPMOST)) ++Pos;
    List.insert(Pos, W);
    PaintOrderChanged();
    SiblingsChanged();
}

void Unlink(TWnd& W) {
    SiblingsOf(W).Remove(&W);
    SiblingsChanged();
}

void SendParentNotify(TWnd& W, WORD Event) {
    for (TWnd* C = &W; IsChildStyle(*C) && C->Parent && !(C->ExStyle & WS_EX_NOPARENTNOTIFY);
         C = C->Parent)
        SendTo(*C->Parent, WM_PARENTNOTIFY, MAKEWPARAM(Event, int(W.Id)),
               reinterpret_cast<LPARAM>(W.Handle));
}

void ApplyMinMax(TWnd& W, int& Cx, int& Cy) {
    ClampToTrackSize(QueryMinMax(W), Cx, Cy);
}

void CreateNative(TWnd& W) {
    if (TDisplayBackend* B = ActiveBackend(); B && !W.Parent && !W.MessageOnly)
        W.Native = B->CreateNativeWindow(W.Handle, W.Window, W.Style, W.ExStyle);
    if (W.Native) RefreshNativeShape(W);
}

void DestroyNative(TWnd& W) {
    if (W.Native)
        if (TDisplayBackend* B = ActiveBackend()) B->DestroyNativeWindow(W.Native);
    W.Native = nullptr;
}

}  // namespace

HWND CreateWindowEx(DWORD ExStyle, LPCSTR ClassName, LPCSTR WindowName, DWORD Style, int X, int Y,
                    int Width, int Height, HWND Parent, HMENU Menu, HINSTANCE Instance,
                    LPVOID Param) {
    TWndClass* Class = FindClass(ClassName, Instance);
    if (!Class) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return nullptr;
    }
    bool MessageOnly = Parent == HWND_MESSAGE;
    if (MessageOnly || Parent == GetDesktopWindow()) Parent = nullptr;
    PWnd ParentWnd;
    if (Parent && !(ParentWnd = FindWnd(Parent))) return nullptr;
    if ((Style & WS_CHILD) && !ParentWnd && !MessageOnly) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // A top-level window takes the handle as its menu bar; a child takes it as its id.
    bool TakesMenu = !(Style & WS_CHILD) && Menu;
    if (TakesMenu && !IsMenu(Menu)) return nullptr;

    auto W = std::make_shared<TWnd>();
    W->Class = Class;
    W->Proc = Class->Proc;
    W->ThreadId = CurrentThread();
    W->Instance = Instance;
    W->MessageOnly = MessageOnly;
    W->ExStyle = ExStyle;
    W->Style = Style & ~WS_VISIBLE;
    if (!(Style & (WS_CHILD | WS_POPUP))) W->Style |= WS_CLIPSIBLINGS | WS_CAPTION;
    if ((W->Style & WS_CAPTION) == WS_CAPTION || (W->Style & WS_THICKFRAME)) W->ExStyle |= WS_EX_WINDOWEDGE;
    if (Style & WS_CHILD) {
        W->Parent = ParentWnd.get();
        W->Id = reinterpret_cast<UINT_PTR>(Menu);
    } else if (ParentWnd) {
        W->Owner = GetAncestor(Parent, GA_ROOT);
    }
    if (TakesMenu) W->Menu = Menu;
    W->Extra.assign(size_t(Class->WndExtra), 0);
    if (X == CW_USEDEFAULT) X = Y = W->Parent ? 0 : 100;
    if (Width == CW_USEDEFAULT) {
        Width = W->Parent ? 0 : 640;
        Height = W->Parent ? 0 : 480;
    }
    {
        std::lock_guard Guard(UserLock());
        W->Handle = NewHandle();
        Table()[W->Handle] = W;
        Class->Windows++;
        InsertInZOrder(W);
    }
    if ((W->Style & WS_THICKFRAME) || !(W->Style & (WS_POPUP | WS_CHILD))) ApplyMinMax(*W, Width, Height);
    ClampWindowPlace(X, Y, Width, Height);
    W->Window = W->Client = W->Normal = RECT{X, Y, X + Width, Y + Height};

    CREATESTRUCT Cs;
    Cs.lpCreateParams = Param;
    Cs.hInstance = Instance;
    Cs.hMenu = Menu;
    Cs.hwndParent = Parent;
    Cs.x = X;
    Cs.y = Y;
    Cs.cx = Width;
    Cs.cy = Height;
    Cs.style = LONG(Style);
    Cs.lpszName = WindowName;
    Cs.lpszClass = ClassName;
    Cs.dwExStyle = ExStyle;
    HWND H = W->Handle;
    if (!SendTo(*W, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&Cs))) {
        DestroyWindow(H);
        return nullptr;
    }
    RECT Client = W->Window;
    SendTo(*W, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&Client));
    W->Client = Client;
    if (SendTo(*W, WM_CREATE, 0, reinterpret_cast<LPARAM>(&Cs)) == -1 || W->Destroyed) {
        DestroyWindow(H);
        return nullptr;
    }
    SendTo(*W, WM_SIZE, SIZE_RESTORED, MAKELPARAM(W->Client.Width(), W->Client.Height()));
    SendTo(*W, WM_MOVE, 0, MAKELPARAM(W->Client.Left, W->Client.Top));
    if (W->Destroyed) return nullptr;
    SendParentNotify(*W, WM_CREATE);
    if (!IsWindow(H)) return nullptr;
    CreateNative(*W);
    if (Style & WS_VISIBLE) {
        int Cmd = (Style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : (Style & WS_MINIMIZE) ? SW_SHOWMINIMIZED : SW_SHOW;
        ShowWindow(H, Cmd);
    }
    return IsWindow(H) ? H : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Destruction

namespace {

void SendDestroy(TWnd& W) {
    SendTo(W, WM_DESTROY, 0, 0);
    const std::vector<PWnd> Children = W.Children.TopFirst();
    for (auto& C : Children)
        if (!C->Destroyed) SendDestroy(*C);
}

void FreeWindow(const PWnd& W) {
    const std::vector<PWnd> Children = W->Children.TopFirst();
    for (auto& C : Children)
        if (!C->Destroyed) FreeWindow(C);
    WindowGoingAway(*W);
    SendTo(*W, WM_NCDESTROY, 0, 0);
    KillWindowTimers(W->Handle);
    DestroyNative(*W);
    std::lock_guard Guard(UserLock());
    W->Destroyed = true;
    Unlink(*W);
    Table().erase(W->Handle);
    W->Class->Windows--;
    W->Props.clear();
    for (auto& T : TopLevels())
        if (T->Owner == W->Handle) T->Owner = nullptr;
}

}  // namespace

BOOL DestroyWindow(HWND Wnd) {
    PWnd W = FindWnd(Wnd);
    if (!W || W->Desktop) return FALSE;
    if (W->ThreadId != CurrentThread()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (W->Destroying) return TRUE;
    W->Destroying = true;
    if (IsChildStyle(*W)) SendParentNotify(*W, WM_DESTROY);

    std::vector<PWnd> Owned;
    {
        std::lock_guard Guard(UserLock());
        for (auto& T : TopLevels())
            if (T->Owner == Wnd) Owned.push_back(T);
    }
    for (auto& O : Owned) DestroyWindow(O->Handle);

    if (W->Style & WS_VISIBLE)
        SetWindowPosOf(*W, nullptr, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (W->Destroyed) return TRUE;
    if (Input().Active == Wnd) ActivateWindow(W->Owner && IsWindowVisible(W->Owner) ? W->Owner : nullptr, WA_ACTIVE);
    SendDestroy(*W);
    if (!W->Destroyed) FreeWindow(W);
    return TRUE;
}

BOOL IsWindow(HWND Wnd) {
    std::lock_guard Guard(UserLock());
    return Table().count(Wnd) ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND Wnd) {
    PWnd W = FindWnd(Wnd);
    return W && IsVisibleChain(*W);
}

BOOL IsWindowEnabled(HWND Wnd) {
    PWnd W = FindWnd(Wnd);
    return W && !(W->Style & WS_DISABLED);
}

BOOL EnableWindow(HWND Wnd, BOOL Enable) {
    PWnd W = FindWnd(Wnd);
    if (!W) return FALSE;
    BOOL WasDisabled = (W->Style & WS_DISABLED) ? TRUE : FALSE;
    if (bool(Enable) == !WasDisabled) return WasDisabled;
    if (Enable) {
        W->Style &= ~WS_DISABLED;
    } else {
        SendTo(*W, WM_CANCELMODE, 0, 0);
        W->Style |= WS_DISABLED;
        HWND Focus = Input().Focus;
        if (Focus && (Focus == Wnd || IsChild(Wnd, Focus))) SetFocus(nullptr);
        if (Input().Capture == Wnd) ReleaseCapture();
    }
    SendTo(*W, WM_ENABLE, Enable ? TRUE : FALSE, 0);
    return WasDisabled;
}

BOOL IsChild(HWND Parent, HWND Wnd) {
    PWnd W = FindWnd(Wnd);
    if (!W) return FALSE;
    for (TWnd* P = W->Parent; P; P = P->Parent)
        if (P->Handle == Parent) return TRUE;
    return FALSE;
}

BOOL IsIconic(HWND Wnd) {
    PWnd W = FindWnd(Wnd);
    return W && (W->Style & WS_MINIMIZE);
}

BOOL IsZoomed(HWND Wnd) {
    PWnd W = FindWnd(Wnd);
    return W && (W->Style & WS_MAXIMIZE);
}

DWORD GetWindowThreadProcessId(HWND Wnd, DWORD* ProcessId) {
    PWnd W = FindWnd(Wnd);
    if (!W) return 0;
    if (ProcessId) *ProcessId = GetCurrentProcessId();
    return W->ThreadId;
}

// ---------------------------------------------------------------------------------------------
// Window longs, text, properties

namespace {

LONG_PTR* ExtraSlot(TWnd& W, int Index) {
    if (Index < 0 || size_t(Index) + sizeof(LONG_PTR) > W.Extra.size()) return nullptr;
    return reinterpret_cast<LONG_PTR*>(W.Extra.data() + Index);
}

}  // namespace

LONG_PTR GetWindowLongPtr(HWND Wnd, int Index) {
    PWnd W = FindWnd(Wnd);
    if (!W) return 0;
    switch (Index) {
        case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(W->Proc);
        case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(W->Instance);
        case GWLP_HWNDPARENT:
            return reinterpret_cast<LONG_PTR>(W->Parent ? W->Parent->Handle : W->Owner);
        case GWLP_ID: return LONG_PTR(W->Id);
        case GWL_STYLE: return LONG_PTR(W->Style);
        case GWL_EXSTYLE: return LONG_PTR(W->ExStyle);
        case GWLP_USERDATA: return W->UserData;
    }
    if (LONG_PTR* Slot = ExtraSlot(*W, Index)) return *Slot;
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
}

LONG_PTR SetWindowLongPtr(HWND Wnd, int Index, LONG_PTR Value) {
    PWnd W = FindWnd(Wnd);
    if (!W) return 0;
    LONG_PTR Old = GetWindowLongPtr(Wnd, Index);
    switch (Index) {
        case GWLP_WNDPROC: W->Proc = reinterpret_cast<WNDPROC>(Value); return Old;
        case GWLP_HINSTANCE: W->Instance = reinterpret_cast<HINSTANCE>(Value); return Old;
        case GWLP_HWNDPARENT:
            if (W->Parent) return Old;
            W->Owner = reinterpret_cast<HWND>(Value);
            if (TDisplayBackend* B = ActiveBackend(); B && W->Native) {
                PWnd Owner = FindWnd(W->Owner);
                B->SetNativeOwner(W->Native, Owner ? Owner->Native : nullptr);
            }
            return Old;
        case GWLP_ID: W->Id = UINT_PTR(Value); return Old;
        case GWLP_USERDATA: W->UserData = Value; return Old;
        case GWL_STYLE:
        case GWL_EXSTYLE: {
            STYLESTRUCT S{DWORD(Old), DWORD(Value)};
            SendTo(*W, WM_STYLECHANGING, WPARAM(Index), reinterpret_cast<LPARAM>(&S));
            if (W->Destroyed) return Old;
            (Index == GWL_STYLE ? W->Style : W->ExStyle) = S.styleNew;
            PaintOrderChanged();
            SiblingsChanged();
            if (Index == GWL_EXSTYLE && !W->Parent && ((S.styleOld ^ S.styleNew) & WS_EX_LAYERED)) RefreshNativeShape(*W);
            SendTo(*W, WM_STYLECHANGED, WPARAM(Index), reinterpret_cast<LPARAM>(&S));
            return Old;
        }
    }
    if (LONG_PTR* Slot = ExtraSlot(*W, Index)) {
        *Slot = Value;
        return Old;
    }
    return 0;
}

LRESULT CallWindowProc(WNDPROC Proc, HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    return Proc ? Proc(Wnd, Msg, WParam, LParam) : 0;
}

int GetWindowText(HWND Wnd, LPSTR Buffer, int MaxCount) {
    if (!Buffer || MaxCount <= 0) return 0;
    Buffer[0] = 0;
    return int(SendMessage(Wnd, WM_GETTEXT, WPARAM(MaxCount), reinterpret_cast<LPARAM>(Buffer)));
}

int GetWindowTextLength(HWND Wnd) { return int(SendMessage(Wnd, WM_GETTEXTLENGTH, 0, 0)); }

String GetWindowTextString(HWND Wnd) {
    String Text(size_t(GetWindowTextLength(Wnd)) + 1, '\0');
    Text.resize(size_t(GetWindowText(Wnd, Text.data(), int(Text.size()))));
    return Text;
}

BOOL SetWindowText(HWND Wnd, LPCSTR Text) {
    if (!IsWindow(Wnd)) return FALSE;
    return SendMessage(Wnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Text)) ? TRUE : FALSE;
}

namespace {

String PropKey(LPCSTR Name) {
    if (!IS_INTRESOURCE(Name)) return UpperCase(Name);
    String Key = "#";
    Key += IntToStr(Integer(reinterpret_cast<UINT_PTR>(Name)));
    return Key;
}

}  // namespace

BOOL SetProp(HWND Wnd, LPCSTR Name, HANDLE Data) {
    PWnd W = FindWnd(Wnd);
    if (!W || !Name) return FALSE;
    W->Props[PropKey(Name)] = Data;
    return TRUE;
}

HANDLE GetProp(HWND Wnd, LPCSTR Name) {
    PWnd W = FindWnd(Wnd);
    if (!W || !Name) return nullptr;
    auto It = W->Props.find(PropKey(Name));
    return It == W->Props.end() ? nullptr : It->second;
}

HANDLE RemoveProp(HWND Wnd, LPCSTR Name) {
    PWnd W = FindWnd(Wnd);
    if (!W || !Name) return nullptr;
    auto It = W->Props.find(PropKey(Name));
    if (It == W->Props.end()) return nullptr;
    HANDLE Data = It->second;
    W->Props.erase(It);
    return Data;
}

// ---------------------------------------------------------------------------------------------
// Parents, owners and the tree

HWND GetParent(HWND Wnd) {
    PWnd W = FindWnd(Wnd);
    if (!W) return nullptr;
    if (W->Style & WS_CHILD) return W->Parent ? W->Parent->Handle : nullptr;
    if (W->Style & WS_POPUP) return W->Owner;
    return nullptr;
}

HWND SetParent(HWND Wnd, HWND NewParent) {
    PWnd W = FindWnd(Wnd);
    if (!W || W->Desktop) return nullptr;
    if (NewParent == GetDesktopWindow()) NewParent = nullptr;
    PWnd P;
    if (NewParent && !(P = FindWnd(NewParent))) return nullptr;
    for (TWnd* A = P.get(); A; A = A->Parent)
        if (A == W.get()) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
    HWND Old = W->Parent ? W->Parent->Handle : GetDesktopWindow();
    bool WasVisible = W->Style & WS_VISIBLE;
    if (WasVisible)
        SetWindowPosOf(*W, nullptr, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    POINT Delta{W->Client.Left - W->Window.Left, W->Client.Top - W->Window.Top};
    RECT R = W->Window;
    {
        std::lock_guard Guard(UserLock());
        PWnd Self = W;
        Unlink(*W);
        W->Parent = P.get();
        InsertInZOrder(Self);
    }
    W->Window = R;
    W->Client = RECT{R.Left + Delta.X, R.Top + Delta.Y, R.Left + Delta.X + W->Client.Width(),
                     R.Top + Delta.Y + W->Client.Height()};
    if (P) {
        DestroyNative(*W);
        if (W->Surface) cairo_surface_destroy(W->Surface);
        W->Surface = nullptr;
    } else {
        CreateNative(*W);
    }
    if (WasVisible)
        SetWindowPosOf(*W, nullptr, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    // A captured window moved to another top level keeps the pointer there.
    if (HWND Capture = GetCapture(); Capture && (Capture == Wnd || IsChild(Wnd, Capture))) CaptureOnDisplay(Capture);
    return Old;
}

HWND GetAncestor(HWND Wnd, UINT Flags) {
    PWnd W = FindWnd(Wnd);
    if (!W || W->Desktop) return nullptr;
    switch (Flags) {
        case GA_PARENT: return W->Parent ? W->Parent->Handle : GetDesktopWindow();
        case GA_ROOT: return TopLevelOf(W.get())->Handle;
        case GA_ROOTOWNER: {
            HWND Root = TopLevelOf(W.get())->Handle;
            while (HWND Up = GetParent(Root)) Root = Up;
            return Root;
        }
    }
    return nullptr;
}

HWND GetWindow(HWND Wnd, UINT Cmd) {
    PWnd W = FindWnd(Wnd);
    if (!W) return nullptr;
    std::lock_guard Guard(UserLock());
    if (Cmd == GW_OWNER) return W->Owner;
    if (Cmd == GW_CHILD) {
        const auto& List = W->Desktop ? TopLevels() : W->Children;
        return List.empty() ? nullptr : List.front()->Handle;
    }
    if (W->Desktop) return nullptr;
    TZOrder& List = SiblingsOf(*W);
    auto It = std::find(List.begin(), List.end(), W);
    switch (Cmd) {
        case GW_HWNDFIRST: return List.front()->Handle;
        case GW_HWNDLAST: return List.back()->Handle;
        case GW_HWNDNEXT: return (It == List.end() || It + 1 == List.end()) ? nullptr : (*(It + 1))->Handle;
        case GW_HWNDPREV: return (It == List.begin() || It == List.end()) ? nullptr : (*(It - 1))->Handle;
        case GW_ENABLEDPOPUP:
            for (auto& T : TopLevels())
                if (T->Owner == Wnd && (T->Style & WS_VISIBLE) && !(T->Style & WS_DISABLED)) return T->Handle;
            return nullptr;
    }
    return nullptr;
}

bool OwnedBy(HWND Wnd, HWND Owner) {
    size_t Tops = 0;
    {
        std::lock_guard Guard(UserLock());
        Tops = TopLevels().size();
    }
    // Bounded by the windows there are: owners set through GWLP_HWNDPARENT may go round.
    HWND Up = GetWindow(Wnd, GW_OWNER);
    for (size_t Steps = 0; Up && Steps < Tops; ++Steps, Up = GetWindow(Up, GW_OWNER))
        if (Up == Owner) return true;
    return false;
}

HWND ModalPopupOf(HWND Wnd) {
    std::vector<PWnd> Tops;
    {
        std::lock_guard Guard(UserLock());
        Tops = TopLevels().TopFirst();
    }
    for (auto& T : Tops)
        if ((T->Style & WS_VISIBLE) && !(T->Style & WS_DISABLED) && OwnedBy(T->Handle, Wnd)) return T->Handle;
    return IsWindow(Wnd) ? Wnd : nullptr;
}

HWND GetTopWindow(HWND Wnd) { return GetWindow(Wnd ? Wnd : GetDesktopWindow(), GW_CHILD); }

HWND GetDlgItem(HWND Dialog, int Id) {
    PWnd W = FindWnd(Dialog);
    if (!W) return nullptr;
    for (auto& C : W->Children)
        if (int(C->Id) == Id) return C->Handle;
    return nullptr;
}

int GetDlgCtrlID(HWND Wnd) {
    PWnd W = FindWnd(Wnd);
    return W && W->Parent ? int(W->Id) : 0;
}

namespace {

bool EnumTree(const TZOrder& List, WNDENUMPROC Proc, LPARAM Param) {
    const std::vector<PWnd> Copy = List.TopFirst();
    for (auto& C : Copy) {
        if (C->Destroyed) continue;
        if (!Proc(C->Handle, Param)) return false;
        if (!EnumTree(C->Children, Proc, Param)) return false;
    }
    return true;
}

}  // namespace

BOOL EnumChildWindows(HWND Parent, WNDENUMPROC Proc, LPARAM Param) {
    PWnd W = FindWnd(Parent ? Parent : GetDesktopWindow());
    if (!W || !Proc) return FALSE;
    return EnumTree(W->Desktop ? TopLevels() : W->Children, Proc, Param);
}

BOOL EnumWindows(WNDENUMPROC Proc, LPARAM Param) {
    const std::vector<PWnd> Copy = TopLevels().TopFirst();
    for (auto& T : Copy)
        if (!T->Destroyed && !T->MessageOnly && !Proc(T->Handle, Param)) return FALSE;
    return TRUE;
}

BOOL EnumThreadWindows(DWORD ThreadId, WNDENUMPROC Proc, LPARAM Param) {
    const std::vector<PWnd> Copy = TopLevels().TopFirst();
    for (auto& T : Copy)
        if (!T->Destroyed && T->ThreadId == ThreadId && !Proc(T->Handle, Param)) return FALSE;
    return TRUE;
}

HWND FindWindow(LPCSTR ClassName, LPCSTR WindowName) {
    TWndClass* Class = ClassName ? FindClass(ClassName, nullptr) : nullptr;
    if (ClassName && !Class) return nullptr;
    std::lock_guard Guard(UserLock());
    for (auto& T : TopLevels()) {
        if (T->MessageOnly) continue;
        if (Class && !SameText(T->Class->Name, Class->Name)) continue;
        if (WindowName && T->Text != WindowName) continue;
        return T->Handle;
    }
    return nullptr;
}
