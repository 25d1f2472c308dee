#include <algorithm>
#include <unordered_map>
#include <utility>

#include "platform/forms/Controls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/FormsPrivate.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/VectorUtils.h"

using enum TControlStyleItem;

namespace {

std::unordered_map<HWND, TWinControl*>& WindowControls() {
    static std::unordered_map<HWND, TWinControl*> Map;
    return Map;
}

// The control whose window CreateWindowEx is making: its first message attaches it.
thread_local TWinControl* CreationControl = nullptr;

bool Destroying(const TComponent* C) { return C->ComponentState().Contains(TComponentStateItem::csDestroying); }

}  // namespace

TWinControl* FindControl(HWND Wnd) {
    const auto It = WindowControls().find(Wnd);
    return It == WindowControls().end() ? nullptr : It->second;
}

LRESULT ControlWindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    TWinControl* Control = FindControl(Wnd);
    if (!Control && CreationControl) {
        Control = std::exchange(CreationControl, nullptr);
        Control->FHandle = Wnd;
        WindowControls()[Wnd] = Control;
    }
    if (!Control) return DefWindowProc(Wnd, Msg, WParam, LParam);
    TMessage M{Msg, WParam, LParam, 0};
    try {
        Control->WindowProc()(M);
    } catch (...) {
        Application->HandleException(Control);
    }
    if (Msg == WM_NCDESTROY) {
        WindowControls().erase(Wnd);
        Control->FHandle = nullptr;
        Control->FShowing = false;
    }
    return M.Result;
}

// ---------------------------------------------------------------------------------------------
// Life

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {
    FBrush = std::make_unique<TBrush>();
    UpdateBrush();
}

TPadding* TWinControl::Padding() {
    if (!FPadding) {
        FPadding = std::make_unique<TPadding>();
        FPadding->OnChange = [this](TObject*) { Realign(); };
    }
    return FPadding.get();
}

TWinControl* TWinControl::CreateParented(HWND ParentWindow) {
    auto* Control = new TWinControl(nullptr);
    Control->SetParentWindow(ParentWindow);
    return Control;
}

TWinControl::~TWinControl() {
    Destroying();
    // Handlers a derived class put in are gone with it.
    FWindowProc = [this](TMessage& M) { WndProc(M); };
    if (TCustomForm* Form = GetParentForm(this); Form && Form != this) Form->DefocusControl(this, true);
    DestroyHandle();
    for (TControl* Client : FDockClients) Client->FHostDockSite = nullptr;
    while (!FControls.empty()) {
        TControl* Child = FControls.back();
        RemoveControl(Child);
        delete Child;
    }
    if (FParent) FParent->RemoveControl(this);
}

void TWinControl::Loaded() {
    TControl::Loaded();
    Realign();
    UpdateControlState();
}

void TWinControl::ReadState(TReader* Reader) {
    DisableAlign();
    struct TEnable {
        TWinControl* Control;
        ~TEnable() { Control->EnableAlign(); }
    } Enable{this};
    TControl::ReadState(Reader);
    FixupTabList();
}

// Each control that loads asks its parent to lay out again; held until all have loaded, every
// windowed control lays out once instead of once for each sibling that loads after it.
void TWinControl::EndLoading() {
    std::vector<TWinControl*> Held{this};
    for (Integer I = 0; I < ComponentCount(); ++I)
        if (auto* Control = dynamic_cast<TWinControl*>(Components(I))) Held.push_back(Control);
    for (TWinControl* Control : Held) Control->DisableAlign();
    TControl::EndLoading();
    for (auto It = Held.rbegin(); It != Held.rend(); ++It)
        if (*It == this || (*It)->Owner() == this) (*It)->EnableAlign();  // unless Loaded freed it
}

void TWinControl::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
    TControl::GetChildren(Proc, Root);
    for (TControl* Control : FControls)
        if (Control->Owner() == Root) Proc(Control);
}

// ---------------------------------------------------------------------------------------------
// The window

HWND TWinControl::Handle() {
    HandleNeeded();
    return FHandle;
}

void TWinControl::HandleNeeded() {
    if (FHandle) return;
    if (FParent) FParent->HandleNeeded();
    CreateHandle();
}

void TWinControl::CreateHandle() {
    if (FHandle) return;
    CreateWnd();
    // The window's frame may leave another client area than the children were laid out in.
    if (ClientRect() != FAlignedClient) Realign();
    for (TControl* C : FControls) C->UpdateAnchorRules();
}

void TWinControl::CreateParams(TCreateParams& Params) {
    Params = {};
    Params.Caption = FText;
    Params.Style = WS_CHILD | WS_CLIPSIBLINGS;
    if (FControlStyle.Contains(csAcceptsControls)) {
        Params.Style |= WS_CLIPCHILDREN;
        Params.ExStyle |= WS_EX_CONTROLPARENT;
    }
    if (FTabStop) Params.Style |= WS_TABSTOP;
    if (!Enabled()) Params.Style |= WS_DISABLED;
    Params.X = FLeft;
    Params.Y = FTop;
    Params.Width = FWidth;
    Params.Height = FHeight;
    Params.WndParent = FParent ? FParent->Handle() : FParentWindow;
    Params.WindowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    Params.WindowClass.lpfnWndProc = DefWindowProc;
    Params.WindowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    Params.WinClassName = ClassName();
}

void TWinControl::CreateSubClass(TCreateParams& Params, LPCSTR ClassName) {
    WNDCLASSEX Info;
    if (!GetClassInfoEx(nullptr, ClassName, &Info))
        throw EInvalidOperation(String("Window class '") + ClassName + "' is not registered");
    Params.WindowClass.style = Info.style;
    Params.WindowClass.lpfnWndProc = Info.lpfnWndProc;
    Params.WindowClass.cbWndExtra = Info.cbWndExtra;
    Params.WindowClass.hCursor = Info.hCursor;
    Params.WindowClass.hbrBackground = Info.hbrBackground;
    Params.WinClassName = Params.WinClassName + "." + ClassName;
}

void TWinControl::CreateWnd() {
    TCreateParams Params;
    CreateParams(Params);
    if ((Params.Style & WS_CHILD) && !Params.WndParent)
        throw EInvalidOperation("Control '" + Name() + "' has no parent window");
    FDefWndProc = Params.WindowClass.lpfnWndProc;
    WNDCLASSEX Existing;
    if (!GetClassInfoEx(nullptr, Params.WinClassName.c_str(), &Existing)) {
        WNDCLASSEX Class;
        Class.style = Params.WindowClass.style;
        Class.lpfnWndProc = ControlWindowProc;
        Class.cbWndExtra = Params.WindowClass.cbWndExtra;
        Class.hCursor = Params.WindowClass.hCursor;
        Class.hbrBackground = Params.WindowClass.hbrBackground;
        Class.lpszClassName = Params.WinClassName.c_str();
        if (!RegisterClassEx(&Class)) throw EInvalidOperation("Cannot register window class " + Params.WinClassName);
    }
    CreationControl = this;
    {
        TScopeGuard Created([] { CreationControl = nullptr; });
        CreateWindowHandle(Params);
    }
    if (!FHandle) throw EInvalidOperation("Error creating window for '" + Name() + "'");
    SendMessage(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle()), 0);
}

void TWinControl::CreateWindowHandle(const TCreateParams& Params) {
    CreateWindowEx(Params.ExStyle, Params.WinClassName.c_str(), Params.Caption.c_str(), Params.Style,
                   Params.X, Params.Y, Params.Width, Params.Height, Params.WndParent, nullptr, nullptr,
                   Params.Param);
}

void TWinControl::DestroyWnd() {
    FText = GetWindowTextString(FHandle);
    DestroyWindow(FHandle);
}

void TWinControl::DestroyHandle() {
    if (!FHandle) return;
    FControlState.Include(TControlStateItem::csDestroyingHandle);
    DestroyWnd();
    FControlState.Exclude(TControlStateItem::csDestroyingHandle);
}

void TWinControl::RecreateWnd() {
    if (!FHandle) return;
    FControlState.Include(TControlStateItem::csRecreating);
    DestroyHandle();
    UpdateControlState();
    FControlState.Exclude(TControlStateItem::csRecreating);
}

HWND TWinControl::DetachHandle() {
    const HWND Focus = GetFocus();
    FDetachedFocus = FHandle && Focus && (Focus == FHandle || IsChild(FHandle, Focus)) ? Focus : nullptr;
    return std::exchange(FHandle, nullptr);
}

void TWinControl::GiveBackHandle(HWND Wnd) { FHandle = Wnd; }

void TWinControl::SetParentWindow(HWND Value) {
    if (FParent || FParentWindow == Value) return;
    DestroyHandle();
    FParentWindow = Value;
    UpdateControlState();
}

// ---------------------------------------------------------------------------------------------
// Messages

void TWinControl::WndProc(TMessage& Message) {
    // Whoever handles the size message reads the size it tells of.
    if (Message.Msg == WM_SIZE && FHandle) UpdateBounds();
    if (Message.Msg >= WM_MOUSEFIRST && Message.Msg <= WM_MOUSELAST && Message.Msg != WM_MOUSEWHEEL &&
        Message.Msg != WM_MOUSEHWHEEL && IsControlMouseMsg(Message)) {
        // The window still does its part (a right button's release makes WM_CONTEXTMENU).
        if (Message.Result == 0 && FHandle)
            Message.Result = DefWindowProc(FHandle, Message.Msg, Message.WParam, Message.LParam);
        return;
    }
    TControl::WndProc(Message);
}

void TWinControl::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_PAINT: WMPaint(Message); break;
        case WM_ERASEBKGND: WMEraseBkgnd(Message); break;
        case WM_PRINTCLIENT: WMPrintClient(Message); break;
        case WM_SETFOCUS: WMSetFocus(Message); break;
        case WM_KILLFOCUS: WMKillFocus(Message); break;
        case WM_KEYDOWN: case WM_SYSKEYDOWN: WMKeyDown(Message); break;
        case WM_KEYUP: case WM_SYSKEYUP: WMKeyUp(Message); break;
        case WM_CHAR: WMChar(Message); break;
        case WM_SYSCHAR: WMSysChar(Message); break;
        case WM_WINDOWPOSCHANGED: WMWindowPosChanged(Message); break;
        case WM_SETCURSOR: WMSetCursor(Message); break;
        case WM_MOUSEWHEEL: WMMouseWheel(Message); break;
        case WM_MOUSELEAVE: WMMouseLeave(Message); break;
        case WM_CONTEXTMENU: WMContextMenu(Message); break;
        case CN_KEYDOWN: case CN_SYSKEYDOWN: CNKeyDown(Message); break;
        case CN_CHAR: CNChar(Message); break;
        case CN_SYSCHAR: CNSysChar(Message); break;
        case CM_SHOWINGCHANGED: CMShowingChanged(Message); break;
        case CM_VISIBLECHANGED: CMVisibleChanged(Message); break;
        case CM_ENABLEDCHANGED: CMEnabledChanged(Message); break;
        case CM_FONTCHANGED: CMFontChanged(Message); break;
        case CM_COLORCHANGED: CMColorChanged(Message); break;
        case CM_SHOWHINTCHANGED: CMShowHintChanged(Message); break;
        case CM_BIDIMODECHANGED: CMBiDiModeChanged(Message); break;
        case CM_DIALOGKEY: CMDialogKey(Message); break;
        case CM_DIALOGCHAR: CMDialogChar(Message); break;
        case CM_FOCUSCHANGED: CMFocusChanged(Message); break;
        case CM_ENTER: CMEnter(Message); break;
        case CM_EXIT: CMExit(Message); break;
        case CM_TEXTCHANGED: CMTextChanged(Message); break;
        case WM_CTLCOLOREDIT: case WM_CTLCOLORSTATIC: case WM_CTLCOLORLISTBOX: case WM_CTLCOLORBTN:
            WMCtlColor(Message);
            break;
        case CN_CTLCOLOREDIT: case CN_CTLCOLORSTATIC: case CN_CTLCOLORLISTBOX: case CN_CTLCOLORBTN:
            CNCtlColor(Message);
            break;
        case CM_CTL3DCHANGED: CMCtl3DChanged(Message); break;
        case CM_PARENTCTL3DCHANGED: CMParentCtl3DChanged(Message); break;
        case CM_DOCKCLIENT: CMDockClient(Message); break;
        default: TControl::Dispatch(Message);
    }
}

void TWinControl::DefaultHandler(TMessage& Message) {
    if (!FHandle) return TControl::DefaultHandler(Message);
    if (Message.Msg == WM_SETTEXT) FText = reinterpret_cast<LPCSTR>(Message.LParam);
    Message.Result = CallWindowProc(FDefWndProc, FHandle, Message.Msg, Message.WParam, Message.LParam);
}

void TWinControl::WMWindowPosChanged(TMessage& Message) {
    DefaultHandler(Message);
    UpdateBounds();
}

void TWinControl::UpdateBounds() {
    RECT R;
    GetWindowRect(FHandle, &R);
    if (GetWindowLongPtr(FHandle, GWL_STYLE) & WS_CHILD) {
        HWND Parent = GetParent(FHandle);
        POINT TopLeft = R.TopLeft(), BottomRight = R.BottomRight();
        ::ScreenToClient(Parent, &TopLeft);
        ::ScreenToClient(Parent, &BottomRight);
        R = {TopLeft.X, TopLeft.Y, BottomRight.X, BottomRight.Y};
    }
    // The fields as they stand: settling a container here would move the window under the move.
    if (R != Bounds(FLeft, FTop, FWidth, FHeight)) ApplyBounds(R.Left, R.Top, R.Width(), R.Height());
}

void TWinControl::WMSetCursor(TMessage& Message) {
    if (reinterpret_cast<HWND>(Message.WParam) == FHandle && LOWORD(Message.LParam) == HTCLIENT) {
        TCursor Cursor = Screen->Cursor();
        if (Cursor == crDefault) {
            POINT P;
            GetCursorPos(&P);
            TControl* Control = ControlAtPos(ScreenToClient(P), false);
            Cursor = (Control ? Control : this)->Cursor();
        }
        if (Cursor != crDefault) {
            ::SetCursor(CursorHandle(Cursor));
            Message.Result = 1;
            return;
        }
    }
    DefaultHandler(Message);
}

// ---------------------------------------------------------------------------------------------
// Bounds

TRect TWinControl::ClientRect() {
    Settle();
    if (!FHandle) return TControl::ClientRect();
    RECT R;
    GetClientRect(FHandle, &R);
    return R;
}

TPoint TWinControl::ClientOrigin() {
    Settle();
    POINT P;
    ::ClientToScreen(Handle(), &P);
    return P;
}

void TWinControl::SetClientSize(TSize Value) { TControl::SetClientSize(Value); }

String TWinControl::Text() { return FHandle ? GetWindowTextString(FHandle) : FText; }

void TWinControl::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    Constraints()->Apply(AWidth, AHeight);
    if ((AWidth != FWidth || AHeight != FHeight) && !CanResize(AWidth, AHeight)) {
        AWidth = FWidth;
        AHeight = FHeight;
    }
    ClampWindowPlace(ALeft, ATop, AWidth, AHeight);  // where the window manager would keep it
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
    if (FHandle && !IsIconic(FHandle))
        SetWindowPos(FHandle, nullptr, ALeft, ATop, AWidth, AHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    else
        ApplyBounds(ALeft, ATop, AWidth, AHeight);
    UpdateAnchorRules();
    RequestAlign();
}

void TWinControl::Invalidate() {
    if (FHandle) InvalidateRect(FHandle, nullptr, !FControlStyle.Contains(csOpaque));
}

void TWinControl::Update() {
    if (FHandle) UpdateWindow(FHandle);
}

void TWinControl::SetZOrder(bool TopMost) {
    TControl::SetZOrder(TopMost);
    if (!FHandle) return;
    // An MDI child brought to the front also becomes the active child, as on Windows.
    const bool MDIChild = GetWindowLongPtr(FHandle, GWL_EXSTYLE) & WS_EX_MDICHILD;
    SetWindowPos(FHandle, TopMost ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | (TopMost && MDIChild ? 0 : SWP_NOACTIVATE));
}

void TWinControl::ChangeScale(Integer M, Integer D) {
    if (M == D) return;
    DisableAlign();
    for (TControl* C : FControls) C->ChangeScale(M, D);
    TControl::ChangeScale(M, D);
    EnableAlign();
}

// ---------------------------------------------------------------------------------------------
// Child controls

void TWinControl::InsertControl(TControl* AControl) {
    if (AControl->FParent) AControl->FParent->RemoveControl(AControl);
    Perform(CM_CONTROLLISTCHANGE, reinterpret_cast<WPARAM>(AControl), TRUE);
    FControls.push_back(AControl);
    AControl->FParent = this;
    auto* Win = dynamic_cast<TWinControl*>(AControl);
    if (Win) FTabList.push_back(Win);
    AControl->Perform(CM_PARENTCOLORCHANGED);
    AControl->Perform(CM_PARENTFONTCHANGED);
    AControl->Perform(CM_PARENTSHOWHINTCHANGED);
    AControl->Perform(CM_PARENTBIDIMODECHANGED);
    AControl->Perform(CM_PARENTCTL3DCHANGED);
    if (Win) {
        if (Win->FHandle) {
            if (FHandle) ::SetParent(Win->FHandle, FHandle);
            else Win->DestroyHandle();
        }
        Win->UpdateControlState();
        if (HWND Focus = std::exchange(Win->FDetachedFocus, nullptr); Focus && IsWindow(Focus)) ::SetFocus(Focus);
    } else {
        AControl->Invalidate();
    }
    AControl->UpdateAnchorRules();
    AlignControl(AControl);
    Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(AControl), TRUE);
}

void TWinControl::RemoveControl(TControl* AControl) {
    if (AControl->FParent != this) return;
    const bool Quiet = ::Destroying(this);
    if (!Quiet) Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(AControl), FALSE);
    if (auto* Win = dynamic_cast<TWinControl*>(AControl)) {
        if (TCustomForm* Form = GetParentForm(this)) Form->DefocusControl(Win, true);
        Win->DestroyHandle();
        EraseLastOf(FTabList, Win);
    } else {
        AControl->Invalidate();
    }
    EraseLastOf(FControls, AControl);
    AControl->FParent = nullptr;
    if (Quiet) return;
    Perform(CM_CONTROLLISTCHANGE, reinterpret_cast<WPARAM>(AControl), FALSE);
    Realign();
}

bool TWinControl::ContainsControl(TControl* Control) const {
    for (TControl* C = Control; C; C = C->FParent)
        if (C == this) return true;
    return false;
}

TControl* TWinControl::ControlAtPos(const TPoint& Pos, bool AllowDisabled, bool AllowWinControls, bool AllLevels) {
    const auto Hit = [&](TControl* C) {
        const TRect R = C->BoundsRect();
        if (!C->FVisible || (!C->FEnabled && !AllowDisabled) || !PtInRect(&R, Pos)) return false;
        return C->Perform(CM_HITTEST, 0, PointToLParam({Pos.X - C->FLeft, Pos.Y - C->FTop})) != 0;
    };
    const auto Found = [&]() -> TControl* {
        if (AllowWinControls)
            for (auto It = FControls.rbegin(); It != FControls.rend(); ++It)
                if (dynamic_cast<TWinControl*>(*It) && Hit(*It)) return *It;
        for (auto It = FControls.rbegin(); It != FControls.rend(); ++It)
            if (!dynamic_cast<TWinControl*>(*It) && Hit(*It)) return *It;
        return nullptr;
    }();
    auto* Inner = AllLevels ? dynamic_cast<TWinControl*>(Found) : nullptr;
    if (!Inner) return Found;
    TControl* Deeper = Inner->ControlAtPos(Inner->ParentToClient(Pos, this), AllowDisabled, AllowWinControls, true);
    return Deeper ? Deeper : Found;
}

void TWinControl::Broadcast(TMessage& Message) {
    for (TControl* C : std::vector<TControl*>(FControls)) {
        C->WindowProc()(Message);
        if (Message.Result != 0) return;
    }
}

void TWinControl::NotifyControls(UINT Msg) {
    for (TControl* C : std::vector<TControl*>(FControls)) C->Perform(Msg);
}

// ---------------------------------------------------------------------------------------------
// Showing

void TWinControl::UpdateControlState() {
    TWinControl* Top = this;
    for (; Top->FParent; Top = Top->FParent)
        if (!Top->FParent->FShowing) return;
    if (Top->ShowsWithoutParent()) UpdateShowing();
}

void TWinControl::UpdateShowing() {
    const bool Show = FVisible && !IsLoading(this) && !::Destroying(this) &&
                      (FParent ? FParent->FShowing : ShowsWithoutParent());
    if (Show && !FHandle) CreateHandle();
    if (Show == FShowing) return;
    FShowing = Show;
    for (TControl* C : std::vector<TControl*>(FControls))
        if (auto* W = dynamic_cast<TWinControl*>(C)) W->UpdateShowing();
    try {
        if (FHandle) Perform(CM_SHOWINGCHANGED);
    } catch (...) {
        FShowing = !Show;
        throw;
    }
}

void TWinControl::CMShowingChanged(TMessage&) {
    SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE |
                     (FShowing ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void TWinControl::CMVisibleChanged(TMessage&) {
    if (!FVisible && FParent)
        if (TCustomForm* Form = GetParentForm(this)) Form->DefocusControl(this, false);
    UpdateControlState();
}

void TWinControl::CMEnabledChanged(TMessage& Message) {
    if (!Enabled() && FParent)
        if (TCustomForm* Form = GetParentForm(this)) Form->DefocusControl(this, false);
    if (FHandle) EnableWindow(FHandle, Enabled());
    TControl::CMEnabledChanged(Message);
}

void TWinControl::CMFontChanged(TMessage& Message) {
    TControl::CMFontChanged(Message);
    if (FHandle) SendMessage(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle()), 0);
    NotifyControls(CM_PARENTFONTCHANGED);
}

void TWinControl::CMColorChanged(TMessage& Message) {
    UpdateBrush();
    TControl::CMColorChanged(Message);
    NotifyControls(CM_PARENTCOLORCHANGED);
}

void TWinControl::UpdateBrush() { FBrush->SetColor(FColor); }

// A child control answers its own colours: the question comes back to it as CN_CTLCOLOR*.
void TWinControl::WMCtlColor(TMessage& Message) {
    if (TWinControl* Child = FindControl(reinterpret_cast<HWND>(Message.LParam)); Child && Child != this)
        Message.Result = Child->Perform(CN_BASE + Message.Msg, Message.WParam, Message.LParam);
    else
        DefaultHandler(Message);
}

void TWinControl::CNCtlColor(TMessage& Message) {
    const auto DC = reinterpret_cast<HDC>(Message.WParam);
    SetTextColor(DC, ColorToRGB(Font()->Color()));
    SetBkColor(DC, ColorToRGB(FColor));
    Message.Result = reinterpret_cast<LRESULT>(FBrush->Handle());
}

void TWinControl::SetCtl3D(bool Value) {
    FParentCtl3D = false;
    if (FCtl3D == Value) return;
    FCtl3D = Value;
    Perform(CM_CTL3DCHANGED);
}

void TWinControl::SetParentCtl3D(bool Value) {
    if (FParentCtl3D == Value) return;
    FParentCtl3D = Value;
    if (Value) Perform(CM_PARENTCTL3DCHANGED);
}

void TWinControl::CMCtl3DChanged(TMessage&) { NotifyControls(CM_PARENTCTL3DCHANGED); }

void TWinControl::CMParentCtl3DChanged(TMessage&) {
    if (!FParentCtl3D || !FParent || FParent->FCtl3D == FCtl3D) return;
    FCtl3D = FParent->FCtl3D;
    Perform(CM_CTL3DCHANGED);
}

void TWinControl::CMShowHintChanged(TMessage&) { NotifyControls(CM_PARENTSHOWHINTCHANGED); }

void TWinControl::CMBiDiModeChanged(TMessage&) {
    NotifyControls(CM_PARENTBIDIMODECHANGED);
    Invalidate();
}

void TWinControl::CMTextChanged(TMessage&) {}

void TWinControl::SetDoubleBuffered(bool Value) {
    if (FDoubleBuffered == Value) return;
    FDoubleBuffered = Value;
    Perform(CM_DOUBLEBUFFEREDCHANGED);
    Invalidate();
}

void TWinControl::SetBorderWidth(Integer Value) {
    if (FBorderWidth == Value) return;
    FBorderWidth = Value;
    Realign();
    Invalidate();
}

void TWinControl::SetParentBackground(bool Value) {
    if (ParentBackground() == Value) return;
    if (Value) FControlStyle.Include(csParentBackground);
    else FControlStyle.Exclude(csParentBackground);
    Invalidate();
}
