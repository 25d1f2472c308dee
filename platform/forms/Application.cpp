#include <cstdio>
#include <unordered_map>

#include "platform/core/Thread.h"
#include "platform/forms/ActnList.h"
#include "platform/forms/Forms.h"
#include "platform/forms/FormsPrivate.h"
#include "platform/win/Kernel32.h"
#include "platform/win/Resources.h"

namespace {

constexpr UINT_PTR HintShowTimer = 1, HintHideTimer = 2;

std::unordered_map<HWND, TWndMethod>& UtilityWindows() {
    static std::unordered_map<HWND, TWndMethod> Map;
    return Map;
}

LRESULT UtilityWindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    const auto It = UtilityWindows().find(Wnd);
    if (It == UtilityWindows().end()) return DefWindowProc(Wnd, Msg, WParam, LParam);
    TMessage M{Msg, WParam, LParam, 0};
    const TWndMethod Method = It->second;  // the method may deallocate the window
    try {
        Method(M);
    } catch (...) {
        Application->HandleException(nullptr);
    }
    return M.Result;
}

}  // namespace

HWND AllocateHWnd(TWndMethod Method) {
    static const bool Registered = [] {
        WNDCLASSEX Class;
        Class.lpfnWndProc = UtilityWindowProc;
        Class.lpszClassName = "TPUtilWindow";
        return RegisterClassEx(&Class) != 0;
    }();
    if (!Registered) throw EOutOfResources("Cannot register the utility window class");
    HWND Wnd = CreateWindowEx(WS_EX_TOOLWINDOW, "TPUtilWindow", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                              nullptr, nullptr);
    if (!Wnd) throw EOutOfResources("Cannot create a utility window");
    UtilityWindows()[Wnd] = std::move(Method);
    return Wnd;
}

void DeallocateHWnd(HWND Wnd) {
    UtilityWindows().erase(Wnd);
    DestroyWindow(Wnd);
}

TApplication* TApplicationRef::Get() {
    // Reachable for the program's life; windows outlive static destruction otherwise.
    static TApplication* const Instance = [] {
        auto* App = new TApplication(nullptr);
        // Threads wake the loop through the window, made here on the thread that runs the loop.
        HWND Wnd = App->Handle();
        WakeMainThread = [Wnd](TObject*) { PostMessage(Wnd, WM_NULL, 0, 0); };
        return App;
    }();
    return Instance;
}

// ---------------------------------------------------------------------------------------------
// TApplication

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {
    if (FindResource(HInstance, "MAINICON", RT_ICON)) FIcon->LoadFromResourceName(HInstance, "MAINICON");
}

TApplication::~TApplication() {
    FHintWindow.reset();
    if (FHandle) DeallocateHWnd(FHandle);
}

HWND TApplication::Handle() {
    if (!FHandle) FHandle = AllocateHWnd([this](TMessage& M) { WndProc(M); });
    return FHandle;
}

void TApplication::WndProc(TMessage& Message) {
    if (Message.Msg == WM_TIMER && (Message.WParam == HintShowTimer || Message.WParam == HintHideTimer)) {
        HintTimerExpired(Message.WParam);
        return;
    }
    if (Message.Msg == WM_NULL && IsMainThread()) CheckSynchronize();  // a thread queued work
    Message.Result = DefWindowProc(FHandle, Message.Msg, Message.WParam, Message.LParam);
}

void TApplication::SetTitle(const String& Value) {
    FTitle = Value;
    if (FHandle) SetWindowText(FHandle, Value.c_str());
}

void TApplication::Minimize() {
    if (FMainForm && FMainForm->Visible()) FMainForm->SetWindowState(TWindowState::wsMinimized);
}

void TApplication::Restore() {
    if (FMainForm && FMainForm->HandleAllocated() && IsIconic(FMainForm->Handle()))
        ShowWindow(FMainForm->Handle(), SW_RESTORE);
}

void TApplication::BringToFront() {
    TCustomForm* Form = Screen->ActiveForm() ? Screen->ActiveForm() : FMainForm;
    if (!Form || !Form->HandleAllocated() || !IsWindowVisible(Form->Handle()) || !IsWindowEnabled(Form->Handle())) return;
    SetForegroundWindow(Form->Handle());
    BringWindowToTop(Form->Handle());
}

void TApplication::SetActive(bool Value) {
    if (FActive == Value) return;
    FActive = Value;
    const auto Fire = [&](const TNotifyEvent& Event) {
        if (Event) Event(this);
    };
    Fire(Value ? OnActivate : OnDeactivate);
    for (TApplicationEvents* E : std::vector<TApplicationEvents*>(FEvents)) Fire(Value ? E->OnActivate : E->OnDeactivate);
    if (!Value) CancelHint();
}

// ---------------------------------------------------------------------------------------------
// The message loop

void TApplication::Run() {
    Handle();
    if (!FMainForm) return;
    if (FShowMainForm) FMainForm->Show();
    while (!FTerminated) HandleMessage();
}

void TApplication::ProcessMessages() {
    MSG Msg;
    while (ProcessMessage(Msg)) {}
}

void TApplication::HandleMessage() {
    MSG Msg;
    if (!ProcessMessage(Msg)) Idle();
}

void TApplication::Terminate() { PostQuitMessage(0); }

bool TApplication::ProcessMessage(MSG& Msg) {
    if (!PeekMessage(&Msg, nullptr, 0, 0, PM_REMOVE)) return false;
    if (Msg.message == WM_QUIT) {
        FTerminated = true;
        return true;
    }
    bool Handled = false;
    try {
        if (OnMessage) OnMessage(Msg, Handled);
        for (TApplicationEvents* E : std::vector<TApplicationEvents*>(FEvents))
            if (!Handled && E->OnMessage) E->OnMessage(Msg, Handled);
    } catch (...) {
        HandleException(this);
    }
    if (!Handled) TranslateAndDispatch(Msg);
    return true;
}

void TApplication::Idle() {
    bool Done = true;
    try {
        if (OnIdle) OnIdle(this, Done);
        for (TApplicationEvents* E : std::vector<TApplicationEvents*>(FEvents))
            if (E->OnIdle) E->OnIdle(this, Done);
        for (Integer I = 0; I < Screen->FormCount(); ++I)
            if (TCustomForm* Form = Screen->Forms(I); Form->Visible()) Form->UpdateActions();
        if (IsMainThread() && CheckSynchronize()) Done = false;
    } catch (...) {
        HandleException(this);
    }
    if (Done) WaitMessage();
}

bool TApplication::IsShortCut(const TMessage& Message) {
    return FMainForm && FMainForm->HandleAllocated() && IsWindowEnabled(FMainForm->Handle()) &&
           FMainForm->IsShortCut(Message);
}

// ---------------------------------------------------------------------------------------------
// Exceptions

void TApplication::HandleException(TObject* Sender) {
    const std::exception_ptr Current = std::current_exception();
    if (!Current) return;
    const auto Report = [&](const Exception& E) {
        bool Handled = false;
        if (OnException) {
            OnException(Sender, E);
            Handled = true;
        }
        for (TApplicationEvents* Events : std::vector<TApplicationEvents*>(FEvents))
            if (Events->OnException) {
                Events->OnException(Sender, E);
                Handled = true;
            }
        if (!Handled) ShowException(E);
    };
    try {
        std::rethrow_exception(Current);
    } catch (const Exception& E) {
        Report(E);
    } catch (const std::exception& E) {
        Report(Exception(E.what()));
    } catch (...) {
        Report(Exception("Unknown exception"));
    }
}

void TApplication::ShowException(const Exception& E) { MessageBox(E.Message(), FTitle, MB_OK | MB_ICONERROR); }

// ---------------------------------------------------------------------------------------------
// Hints

void TApplication::SetShowHint(bool Value) {
    if (FShowHint == Value) return;
    FShowHint = Value;
    if (Value) return;
    CancelHint();
    FHintWindow.reset();  // the next hint makes its window from HintWindowClass
}

void TApplication::SetHint(const String& Value) {
    if (FHint == Value) return;
    FHint = Value;
    bool Handled = bool(OnHint);
    if (OnHint) OnHint(this);
    for (TApplicationEvents* E : std::vector<TApplicationEvents*>(FEvents)) {
        if (!E->OnHint) continue;
        E->OnHint(this);
        Handled = true;
    }
    if (Handled) return;
    THintAction Action(nullptr);
    Action.SetHint(Value);
    Action.Execute();
}

bool TApplication::DispatchAction(TBasicAction* Action) {
    const auto Offer = [Action](TCustomForm* Form) {
        return Form && Form->Perform(CM_ACTIONEXECUTE, 0, reinterpret_cast<LPARAM>(Action)) == 1;
    };
    TCustomForm* Form = Screen->ActiveForm();
    return Offer(Form) || (FMainForm != Form && Offer(FMainForm));
}

// The control whose hint shows for the mouse over Control: it or the nearest parent that shows hints.
TControl* TApplication::HintControlAt(TControl* Control) {
    while (Control && !Control->ShowHint()) Control = Control->Parent();
    return Control;
}

void TApplication::HintMouseMessage(TControl* Control, TMessage& Message) {
    if (Message.Msg != WM_MOUSEMOVE) {
        CancelHint();
        return;
    }
    TControl* NewControl = HintControlAt(Control);
    if (NewControl == FHintControl) {
        const TPoint P = MessagePos(Message);
        if (!FHintWindow || !FHintWindow->IsHintShowing() || Control != FHintControl || PtInRect(&FHintCursorRect, P)) return;
    }
    SetHint(NewControl ? GetLongHint(NewControl->Hint()) : String());
    const bool Reshow = FHintActive;
    HideHint();
    FHintControl = NewControl;
    if (FShowHint && NewControl && !GetShortHint(NewControl->Hint()).empty())
        StartHintTimer(Reshow ? FHintShortPause : FHintPause, HintShowTimer);
    else
        StopHintTimer();
}

void TApplication::StartHintTimer(Integer Delay, UINT_PTR Id) {
    StopHintTimer();
    SetTimer(Handle(), Id, UINT(std::max(Delay, 1)), nullptr);
}

void TApplication::StopHintTimer() {
    if (!FHandle) return;
    KillTimer(FHandle, HintShowTimer);
    KillTimer(FHandle, HintHideTimer);
}

void TApplication::HintTimerExpired(UINT_PTR Id) {
    StopHintTimer();
    if (Id == HintHideTimer) {
        HideHint();
        FHintActive = false;
        return;
    }
    POINT P;
    GetCursorPos(&P);
    ActivateHint(P);
}

void TApplication::ActivateHint(const TPoint& CursorPos) {
    if (!FHintControl) return;
    THintInfo Info;
    Info.HintControl = FHintControl;
    Info.HintPos = {CursorPos.X, CursorPos.Y + GetSystemMetrics(SM_CYCURSOR) * 5 / 8};
    Info.HintMaxWidth = Screen->Width();
    Info.HintColor = FHintColor;
    Info.CursorRect = FHintControl->ClientRect();
    Info.CursorPos = FHintControl->ScreenToClient(CursorPos);
    Info.HideTimeout = FHintHidePause;
    Info.HintStr = GetShortHint(FHintControl->Hint());
    bool CanShow = FHintControl->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&Info)) == 0;
    if (CanShow && OnShowHint) OnShowHint(Info.HintStr, CanShow, Info);
    for (TApplicationEvents* E : std::vector<TApplicationEvents*>(FEvents))
        if (CanShow && E->OnShowHint) E->OnShowHint(Info.HintStr, CanShow, Info);
    if (!CanShow || Info.HintStr.empty()) return;
    if (!FHintWindow) FHintWindow = HintWindowClass(nullptr);
    FHintWindow->SetColor(Info.HintColor);
    TRect R = FHintWindow->CalcHintRect(Info.HintMaxWidth, Info.HintStr, Info.HintData);
    R = Bounds(Info.HintPos.X, Info.HintPos.Y, R.Width(), R.Height());
    FHintWindow->ActivateHint(R, Info.HintStr);
    FHintActive = true;
    FHintCursorRect = Info.CursorRect;
    if (Info.HideTimeout > 0) StartHintTimer(Info.HideTimeout, HintHideTimer);
}

void TApplication::HideHint() {
    if (FHintWindow && FHintWindow->IsHintShowing()) ShowWindow(FHintWindow->Handle(), SW_HIDE);
}

void TApplication::CancelHint() {
    StopHintTimer();
    HideHint();
    FHintControl = nullptr;
    FHintActive = false;
}

void TApplication::ControlDestroying(TControl* Control) {
    if (Control == FHintControl) CancelHint();
    if (Control == FMainForm) FMainForm = nullptr;
}

// ---------------------------------------------------------------------------------------------
// TApplicationEvents

TApplicationEvents::TApplicationEvents(TComponent* AOwner) : TComponent(AOwner) {
    Application->FEvents.push_back(this);
}

TApplicationEvents::~TApplicationEvents() {
    auto& List = Application->FEvents;
    List.erase(std::find(List.begin(), List.end(), this));
}

// ---------------------------------------------------------------------------------------------
// THintWindow

std::unique_ptr<THintWindow> MakeHintWindow(TComponent* AOwner) { return std::make_unique<THintWindow>(AOwner); }

THintWindowClass HintWindowClass = &MakeHintWindow;

THintWindow::THintWindow(TComponent* AOwner) : TCustomControl(AOwner) {
    SetColor(clInfoBk);
    SetParentFont(false);
    Font()->Assign(Screen->HintFont());
    Font()->SetColor(clInfoText);
    FVisible = false;
}

void THintWindow::CreateParams(TCreateParams& Params) {
    TCustomControl::CreateParams(Params);
    Params.Style = WS_POPUP | WS_BORDER;
    Params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    Params.WndParent = nullptr;
}

void THintWindow::Dispatch(TMessage& Message) {
    TCustomControl::Dispatch(Message);
    if (Message.Msg != CM_TEXTCHANGED) return;
    HDC DC = ScreenMeasureDC();
    HGDIOBJ Old = SelectObject(DC, Font()->Handle());
    const String Text = Caption();
    SIZE Extent;
    GetTextExtentPoint32(DC, Text.c_str(), int(Text.size()), &Extent);
    SelectObject(DC, Old);
    SetBounds(Left(), Top(), Extent.cx + 6, Extent.cy + 4);
}

TRect THintWindow::CalcHintRect(Integer MaxWidth, const String& AHint, void*) {
    TRect R = Rect(0, 0, MaxWidth, 0);
    HDC DC = ScreenMeasureDC();
    HGDIOBJ Old = SelectObject(DC, Font()->Handle());
    DrawText(DC, AHint.c_str(), -1, &R, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(DC, Old);
    // Text inset by 2 pixels plus the one-pixel border on each side.
    return Rect(0, 0, R.Right + 6, R.Bottom + 2);
}

void THintWindow::ActivateHint(TRect Rect, const String& AHint) {
    SetCaption(AHint);
    const TRect Desktop = Screen->DesktopRect();
    if (Rect.Right > Desktop.Right) Rect = Bounds(Desktop.Right - Rect.Width(), Rect.Top, Rect.Width(), Rect.Height());
    if (Rect.Left < Desktop.Left) Rect = Bounds(Desktop.Left, Rect.Top, Rect.Width(), Rect.Height());
    if (Rect.Bottom > Desktop.Bottom) Rect = Bounds(Rect.Left, Desktop.Bottom - Rect.Height(), Rect.Width(), Rect.Height());
    SetBoundsRect(Rect);
    SetWindowPos(Handle(), HWND_TOPMOST, Rect.Left, Rect.Top, Rect.Width(), Rect.Height(),
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
    Invalidate();
}

void THintWindow::Paint() {
    TRect R = ClientRect();
    Canvas()->Brush()->SetColor(Color());
    Canvas()->FillRect(R);
    R = {R.Left + 2, R.Top, R.Right - 2, R.Bottom};
    Canvas()->Font()->Assign(Font());
    Canvas()->Brush()->SetStyle(TBrushStyle::bsClear);
    Canvas()->TextRect(R, Caption(), {TTextFormats::tfLeft, TTextFormats::tfWordBreak, TTextFormats::tfNoPrefix});
}
