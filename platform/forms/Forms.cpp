#include "platform/forms/Forms.h"

#include <algorithm>

#include "platform/forms/ActnList.h"
#include "platform/forms/FormsPrivate.h"
#include "platform/forms/GraphicsPrivate.h"
#include "platform/forms/Menus.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/win/DwmApi.h"

using enum TFormStateItem;

namespace {

constexpr WPARAM IconSmall = 0, IconBig = 1;  // WM_SETICON

// The window styles a border style and its icons give a top-level form.
void FrameStyles(TFormBorderStyle Border, TBorderIcons Icons, TFormStyle FormStyle, DWORD& Style, DWORD& ExStyle) {
    using enum TFormBorderStyle;
    switch (Border) {
        case bsNone: Style |= WS_POPUP; break;
        case bsSingle: Style |= WS_CAPTION; break;
        case bsSizeable: Style |= WS_CAPTION | WS_THICKFRAME; break;
        case bsDialog: Style |= WS_POPUP | WS_CAPTION; ExStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE; break;
        case bsToolWindow: Style |= WS_CAPTION; ExStyle |= WS_EX_TOOLWINDOW; break;
        case bsSizeToolWin: Style |= WS_CAPTION | WS_THICKFRAME; ExStyle |= WS_EX_TOOLWINDOW; break;
    }
    if (Border != bsNone && Icons.Contains(TBorderIcon::biSystemMenu)) {
        Style |= WS_SYSMENU;
        const bool MinMax = Border == bsSingle || Border == bsSizeable;
        if (MinMax && Icons.Contains(TBorderIcon::biMinimize)) Style |= WS_MINIMIZEBOX;
        if (MinMax && Icons.Contains(TBorderIcon::biMaximize)) Style |= WS_MAXIMIZEBOX;
        if (Icons.Contains(TBorderIcon::biHelp) && (Border == bsDialog || !(Style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX))))
            ExStyle |= WS_EX_CONTEXTHELP;
    }
    if (FormStyle == TFormStyle::fsStayOnTop) ExStyle |= WS_EX_TOPMOST;
}

// The window a modal form is owned by: the program's active form, else the form active last, else
// the main form. While another program has the keyboard none of the program's forms is active.
HWND ModalOwnerOf(HWND Modal) {
    const auto Shown = [Modal](HWND Wnd) { return Wnd && Wnd != Modal && IsWindowVisible(Wnd) ? Wnd : nullptr; };
    const auto WindowOf = [](TCustomForm* Form) {
        return Form && Form->HandleAllocated() ? GetAncestor(Form->Handle(), GA_ROOT) : nullptr;
    };
    if (HWND Active = Shown(GetActiveWindow())) return Active;
    if (HWND Last = Shown(WindowOf(Screen->ActiveForm()))) return Last;
    return Shown(WindowOf(Application->MainForm()));
}

void SetOwnerWindow(HWND Wnd, HWND Owner) { SetWindowLongPtr(Wnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(Owner)); }

// Marks a window whose owner is being made again: the form it names owns it once more when its new
// window is made.
constexpr const char* OwnerRecreatingProp = "ShipwrightOwnerRecreating";

// With the main form on the taskbar the program's other windows are owned by it, as the platform
// owns them: they stay above it, and the taskbar is left to it.
void OwnByMainForm(TCustomForm* Form) {
    TCustomForm* Main = Application->MainForm();
    if (!Application->MainFormOnTaskbar() || !Main || Main == Form || !Main->HandleAllocated() || Form->Parent() ||
        Form->ParentWindow() || Form->FormStyle() == TFormStyle::fsMDIChild || GetWindow(Form->Handle(), GW_OWNER))
        return;
    SetOwnerWindow(Form->Handle(), Main->Handle());
}

int ShowCommand(TWindowState State, bool Activate) {
    switch (State) {
        case TWindowState::wsMaximized: return SW_SHOWMAXIMIZED;
        case TWindowState::wsMinimized: return Activate ? SW_SHOWMINIMIZED : SW_SHOWMINNOACTIVE;
        default: return Activate ? SW_SHOWNORMAL : SW_SHOWNOACTIVATE;
    }
}

// A window of Width and Height, no larger than Within, centred on Area and moved as little as
// needed into Within.
TRect Centred(const TRect& Area, Integer Width, Integer Height, const TRect& Within) {
    Width = std::min(Width, Within.Width());
    Height = std::min(Height, Within.Height());
    return MovedInto(Bounds(Area.Left + (Area.Width() - Width) / 2, Area.Top + (Area.Height() - Height) / 2, Width, Height),
                     Within);
}

// The same, within the work area of the monitor its centre lands on.
TRect CentredOnMonitor(const TRect& Area, Integer Width, Integer Height) {
    const TPoint Centre{Area.Left + Area.Width() / 2, Area.Top + Area.Height() / 2};
    return Centred(Area, Width, Height, Screen->MonitorFromPoint(Centre)->WorkareaRect());
}

// Offers a keyboard menu command to the controls that keep a menu of their own (csMenuEvents,
// such as a toolbar acting as a menu bar); true when one took it.
bool OfferToMenuControls(TWinControl* Container, const TMessage& Command) {
    if (!Container->Showing()) return false;
    for (Integer I = 0; I < Container->ControlCount(); ++I) {
        TControl* Control = Container->Controls(I);
        if (!Control->Visible() || !Control->Enabled()) continue;
        if (Control->ControlStyle().Contains(TControlStyleItem::csMenuEvents) &&
            Control->Perform(WM_SYSCOMMAND, Command.WParam, Command.LParam) != 0)
            return true;
        if (auto* Inner = dynamic_cast<TWinControl*>(Control); Inner && OfferToMenuControls(Inner, Command)) return true;
    }
    return false;
}

}  // namespace

void TGlassFrame::Assign(TPersistent* Source) {
    if (auto* Other = dynamic_cast<TGlassFrame*>(Source)) {
        Set(FEnabled, Other->FEnabled);
        Set(FSheetOfGlass, Other->FSheetOfGlass);
    }
    TMargins::Assign(Source);
}

void TGlassFrame::Set(bool& Field, bool Value) {
    if (Field == Value) return;
    Field = Value;
    if (OnChange) OnChange(this);
}

bool TGlassFrame::FrameExtended() const {
    return FEnabled && DesktopComposition() && (FSheetOfGlass || Left() || Top() || Right() || Bottom());
}

TCustomForm::TCustomForm(TComponent* AOwner) : TCustomControl(AOwner) {
    using enum TControlStyleItem;
    FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    FVisible = false;
    FWidth = 320;
    FHeight = 240;
    // A form made in code is laid out for the screen it is made on; a design for another
    // resolution says so while loading.
    FPixelsPerInch = Screen->PixelsPerInch();
    SetColor(clBtnFace);
    SetParentFont(false);
    FIcon = std::make_unique<TIcon>();
    FIcon->OnChange = [this](TObject*) { IconChanged(); };
    Screen->AddForm(this);
}

TCustomForm::~TCustomForm() {
    // A form given up while it loads leaves new fonts at the screen's resolution again.
    if (FReadsDesign) GraphicsPrivate::SetDesignPixelsPerInch(FDesignBefore);
    Destroying();
    if (FCreated) DoDestroy();
    Screen->RemoveForm(this);
    DestroyHandle();
}

void TCustomForm::AfterConstruction() {
    if (FCreated) return;
    FCreated = true;
    DoCreate();
}

void TCustomForm::DoCreate() {
    if (OnCreate) OnCreate(this);
}

void TCustomForm::DoDestroy() {
    if (OnDestroy) OnDestroy(this);
}

void TCustomForm::DoShow() {
    if (OnShow) OnShow(this);
}

void TCustomForm::DoHide() {
    if (OnHide) OnHide(this);
}

void TCustomForm::DoClose(TCloseAction& Action) {
    if (OnClose) OnClose(this, Action);
}

void TCustomForm::Activate() {
    if (OnActivate) OnActivate(this);
}

void TCustomForm::Deactivate() {
    if (OnDeactivate) OnDeactivate(this);
}

void TCustomForm::Paint() {
    if (OnPaint) OnPaint(this);
}

void TCustomForm::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) return;
    if (AComponent == FActiveControl) FActiveControl = nullptr;
    if (AComponent == FFocusedControl) FFocusedControl = nullptr;
    if (AComponent == FMenu) FMenu = nullptr;
    if (AComponent == FWindowMenu) FWindowMenu = nullptr;
}

// ---------------------------------------------------------------------------------------------
// The window

void TCustomForm::CreateParams(TCreateParams& Params) {
    TCustomControl::CreateParams(Params);
    if (FParent || ParentWindow()) return;
    Params.Style &= ~(WS_CHILD | WS_GROUP | WS_TABSTOP);
    Params.Style |= WS_CLIPCHILDREN;
    Params.WndParent = nullptr;
    FrameStyles(FBorderStyle, FBorderIcons, FFormStyle, Params.Style, Params.ExStyle);
    if (FFormStyle == TFormStyle::fsMDIForm) {
        Params.WindowClass.lpfnWndProc = [](HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
            auto* Form = dynamic_cast<TCustomForm*>(FindControl(Wnd));
            return DefFrameProc(Wnd, Form ? Form->FClientHandle : nullptr, Msg, WParam, LParam);
        };
    } else if (FFormStyle == TFormStyle::fsMDIChild) {
        TCustomForm* Frame = Application->MainForm();
        if (!Frame || Frame == this || !Frame->FClientHandle)
            throw EInvalidOperation("Cannot create form. No MDI forms are currently active");
        Params.Style = (Params.Style & ~WS_POPUP) | WS_CHILD | WS_CLIPSIBLINGS;
        Params.ExStyle |= WS_EX_MDICHILD;
        Params.WndParent = Frame->FClientHandle;
        Params.WindowClass.lpfnWndProc = DefMDIChildProc;
    }
}

void TCustomForm::CreateWnd() {
    TCustomControl::CreateWnd();
    if (FKeptWindow) {
        WINDOWPLACEMENT Hidden = FKeptWindow->Placement;
        Hidden.showCmd = SW_HIDE;
        SetWindowPlacement(FHandle, &Hidden);
    }
    UpdateLayering();
    for (TCustomForm* Form : Screen->FForms)
        if (Form->HandleAllocated() && GetProp(Form->FHandle, OwnerRecreatingProp) == this) {
            RemoveProp(Form->FHandle, OwnerRecreatingProp);
            SetOwnerWindow(Form->FHandle, FHandle);
        }
    if (!FIcon->Empty()) IconChanged();
    if (FMenu && IsTopLevel()) FMenu->SetWindow(FHandle);
    if (FFormStyle != TFormStyle::fsMDIForm) return;
    CLIENTCREATESTRUCT Create;
    Create.hWindowMenu = FWindowMenu ? FWindowMenu->Handle() : nullptr;
    Create.idFirstChild = 0xFF00;
    RECT R;
    GetClientRect(FHandle, &R);
    FClientHandle = CreateWindowEx(WS_EX_CLIENTEDGE, "MDICLIENT", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                                   0, 0, R.Width(), R.Height(), FHandle, nullptr, nullptr, &Create);
}

// The window would take the menu bar's handles, and the windows it owns, down with it.
void TCustomForm::DestroyWnd() {
    KeepShownWindow();
    if (FControlState.Contains(TControlStateItem::csRecreating))
        for (TCustomForm* Form : Screen->FForms)
            if (Form->HandleAllocated() && GetWindow(Form->FHandle, GW_OWNER) == FHandle) {
                SetOwnerWindow(Form->FHandle, nullptr);
                SetProp(Form->FHandle, OwnerRecreatingProp, this);
            }
    if (FMenu && FMenu->Window() == FHandle) FMenu->SetWindow(nullptr);
    FClientHandle = nullptr;  // destroyed with the frame
    TCustomControl::DestroyWnd();
}

Integer TCustomForm::MDIChildCount() {
    Integer Count = 0;
    while (MDIChildren(Count)) ++Count;
    return Count;
}

TForm* TCustomForm::MDIChildren(Integer Index) {
    if (!FClientHandle) return nullptr;
    for (HWND Child = GetWindow(FClientHandle, GW_CHILD); Child; Child = GetWindow(Child, GW_HWNDNEXT)) {
        auto* Form = dynamic_cast<TForm*>(FindControl(Child));
        if (Form && Form->FFormStyle == TFormStyle::fsMDIChild && Index-- == 0) return Form;
    }
    return nullptr;
}

TForm* TCustomForm::ActiveMDIChild() {
    if (!FClientHandle) return nullptr;
    return dynamic_cast<TForm*>(FindControl(reinterpret_cast<HWND>(SendMessage(FClientHandle, WM_MDIGETACTIVE, 0, 0))));
}

void TCustomForm::SetWindowMenu(TMenuItem* Value) {
    if (FWindowMenu == Value) return;
    if (FWindowMenu) FWindowMenu->RemoveFreeNotification(this);
    FWindowMenu = Value;
    if (Value) Value->FreeNotification(this);
    if (FClientHandle && FMenu) SendMessage(FClientHandle, WM_MDISETMENU, 0, reinterpret_cast<LPARAM>(Value ? Value->Handle() : nullptr));
}

bool TCustomForm::IsTopLevel() const { return !FParent && !ParentWindow(); }

void TCustomForm::SetMenu(TMainMenu* Value) {
    if (FMenu == Value) return;
    if (FMenu) {
        FMenu->RemoveFreeNotification(this);
        if (HandleAllocated() && FMenu->Window() == FHandle) FMenu->SetWindow(nullptr);
    }
    FMenu = Value;
    if (!Value) return;
    Value->FreeNotification(this);
    if (HandleAllocated() && IsTopLevel()) Value->SetWindow(FHandle);
}

bool TCustomForm::IsShortCut(const TMessage& Message) {
    if (FMenu && FMenu->IsShortCut(Message)) return true;
    const TShortCut Wanted = ShortCutFromMessage(Message);
    for (Integer I = 0; I < ComponentCount(); ++I)
        if (auto* List = dynamic_cast<TCustomActionList*>(Components(I)); List && List->IsShortCut(Wanted)) return true;
    return false;
}

void TCustomForm::UpdateActions() {
    const std::function<void(TMenuItem*)> Items = [&](TMenuItem* Parent) {
        for (Integer I = 0; I < Parent->Count(); ++I) {
            Parent->Items(I)->InitiateAction();
            Items(Parent->Items(I));
        }
    };
    const std::function<void(TWinControl*)> Controls = [&](TWinControl* Parent) {
        for (Integer I = 0; I < Parent->ControlCount(); ++I) {
            TControl* C = Parent->Controls(I);
            if (!C->Visible()) continue;
            C->InitiateAction();
            if (auto* W = dynamic_cast<TWinControl*>(C)) Controls(W);
        }
    };
    if (FMenu) Items(FMenu->Items());
    InitiateAction();
    Controls(this);
}

TRect TCustomForm::ClientRect() {
    if (HandleAllocated() || FParent || ParentWindow()) return TCustomControl::ClientRect();
    DWORD Style = 0, ExStyle = 0;
    FrameStyles(FBorderStyle, FBorderIcons, FFormStyle, Style, ExStyle);
    RECT Frame{0, 0, 0, 0};
    AdjustWindowRectEx(&Frame, Style, FMenu != nullptr, ExStyle);
    return Rect(0, 0, std::max(FWidth - Frame.Width(), 0), std::max(FHeight - Frame.Height(), 0));
}

void TCustomForm::SetBorderStyle(TFormBorderStyle Value) {
    if (FBorderStyle == Value) return;
    FBorderStyle = Value;
    RecreateWnd();
}

void TCustomForm::SetBorderIcons(TBorderIcons Value) {
    if (FBorderIcons == Value) return;
    FBorderIcons = Value;
    RecreateWnd();
}

void TCustomForm::SetFormStyle(TFormStyle Value) {
    if (FFormStyle == Value) return;
    FFormStyle = Value;
    if (HandleAllocated())
        SetWindowPos(FHandle, Value == TFormStyle::fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TCustomForm::SetWindowState(TWindowState Value) {
    if (FWindowState == Value) return;
    FWindowState = Value;
    if (HandleAllocated() && Showing()) ShowWindow(FHandle, ShowCommand(Value, true));
}

void TCustomForm::SetPixelsPerInch(Integer Value) {
    if (Value <= 0 || Value == FPixelsPerInch) return;
    if (IsLoading(this)) {
        if (!FReadsDesign) FDesignBefore = GraphicsPrivate::DesignPixelsPerInch();
        FReadsDesign = true;
        GraphicsPrivate::SetDesignPixelsPerInch(Value);
    } else {
        ChangeScale(Value, FPixelsPerInch);
    }
    FPixelsPerInch = Value;
}

void DesignedAt96(TCustomForm* Form) {
    Form->SetPixelsPerInch(96);
    Form->Font()->SetSize(8);
}

void TCustomForm::Loaded() {
    TCustomControl::Loaded();
    if (FReadsDesign) GraphicsPrivate::SetDesignPixelsPerInch(FDesignBefore);
    FReadsDesign = false;
    const Integer ScreenPPI = Screen->PixelsPerInch();
    if (FScaled && FPixelsPerInch != ScreenPPI) {
        ChangeScale(ScreenPPI, FPixelsPerInch);
        FPixelsPerInch = ScreenPPI;
    }
}

void TCustomForm::ChangeScale(Integer M, Integer D) {
    if (M == D) return;
    const auto Scale = [&](Integer V) { return Integer(Int64(V) * M / D); };
    const TSize Client{Scale(ClientWidth()), Scale(ClientHeight())};
    DisableAlign();
    for (Integer I = 0; I < ControlCount(); ++I) Controls(I)->ScaleBy(M, D);
    if (!ParentFont()) Font()->SetHeight(ScaleFontHeight(Font()->Height(), M, D));
    EnableAlign();
    SetClientSize(Client);
}

TMonitor* TCustomForm::Monitor() {
    const TRect R = BoundsRect();
    return Screen->MonitorFromPoint({R.Left + R.Width() / 2, R.Top + R.Height() / 2});
}

// The platform keeps no icon of its own for a window: the form answers WM_GETICON.
void TCustomForm::IconChanged() {
    if (!HandleAllocated()) return;
    const LPARAM Icon = FIcon->Empty() ? 0 : reinterpret_cast<LPARAM>(FIcon->Handle());
    SendMessage(FHandle, WM_SETICON, IconBig, Icon);
    SendMessage(FHandle, WM_SETICON, IconSmall, Icon);
}

void TCustomForm::UpdateLayering() {
    if (!HandleAllocated() || !IsTopLevel()) return;
    const DWORD ExStyle = DWORD(GetWindowLong(FHandle, GWL_EXSTYLE));
    if (!FAlphaBlend && !FTransparentColor) {
        if (ExStyle & WS_EX_LAYERED) SetWindowLong(FHandle, GWL_EXSTYLE, LONG(ExStyle & ~WS_EX_LAYERED));
        RedrawWindow(FHandle, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
        return;
    }
    if (!(ExStyle & WS_EX_LAYERED)) SetWindowLong(FHandle, GWL_EXSTYLE, LONG(ExStyle | WS_EX_LAYERED));
    SetLayeredWindowAttributes(FHandle, ColorToRGB(FTransparentColorValue), FAlphaBlendValue,
                               (FAlphaBlend ? LWA_ALPHA : 0) | (FTransparentColor ? LWA_COLORKEY : 0));
}

std::unique_ptr<TBitmap> TCustomForm::GetFormImage() {
    const TRect R = ClientRect();
    auto Image = std::make_unique<TBitmap>(R.Width(), R.Height());
    PaintTo(Image->Canvas()->Handle(), 0, 0);
    return Image;
}

// ---------------------------------------------------------------------------------------------
// Messages

void TCustomForm::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_ACTIVATE: WMActivate(Message); break;
        case WM_CLOSE: WMClose(Message); break;
        case WM_GETMINMAXINFO: WMGetMinMaxInfo(Message); break;
        case WM_DPICHANGED: WMDpiChanged(Message); break;
        case WM_SYSCOMMAND: WMSysCommand(Message); break;
        case CM_APPSYSCOMMAND: CMAppSysCommand(Message); break;
        case WM_GETICON:
            if (!FIcon->Empty()) Message.Result = reinterpret_cast<LRESULT>(FIcon->Handle());
            else if (!Application->Icon()->Empty()) Message.Result = reinterpret_cast<LRESULT>(Application->Icon()->Handle());
            else TCustomControl::Dispatch(Message);
            break;
        case WM_SIZE: WMSize(Message); break;
        case CM_SHOWINGCHANGED: CMShowingChanged(Message); break;
        case CM_DIALOGKEY: CMDialogKey(Message); break;
        case CM_RELEASE: CMRelease(Message); break;
        case CM_ACTIONEXECUTE: CMActionExecute(Message); break;
        case CM_ACTIVATE: Activate(); break;
        case CM_DEACTIVATE: Deactivate(); break;
        case WM_COMMAND:
        case WM_INITMENUPOPUP:
        case WM_MENUSELECT:
        case WM_MENUCHAR:
        case WM_MEASUREITEM:
        case WM_DRAWITEM:
            if (!TMenu::DispatchMenuMessage(Message)) TCustomControl::Dispatch(Message);
            break;
        default: TCustomControl::Dispatch(Message);
    }
}

void TCustomForm::WMActivate(TMessage& Message) {
    FActive = LOWORD(Message.WParam) != WA_INACTIVE;
    if (FActive) {
        if (!FActiveControl) FActiveControl = FindNextControl(nullptr, true, true, false);
        SetWindowFocus();
        Perform(CM_ACTIVATE);
        Application->SetActive(true);
    } else {
        Perform(CM_DEACTIVATE);
        if (!FindControl(reinterpret_cast<HWND>(Message.LParam))) Application->SetActive(false);
    }
}

void TCustomForm::WMClose(TMessage&) { Close(); }

// The focused control first, then the form, then every visible control of a showing container.
void TCustomForm::CMActionExecute(TMessage& Message) {
    if (!Showing()) return;
    auto* Action = reinterpret_cast<TBasicAction*>(Message.LParam);
    const auto Execute = [Action](TControl* C) { return C && C->ExecuteAction(Action); };
    const std::function<bool(TWinControl*)> Traverse = [&](TWinControl* Container) {
        if (!Container->Showing()) return false;
        for (Integer I = 0; I < Container->ControlCount(); ++I) {
            TControl* C = Container->Controls(I);
            if ((C->Visible() && Execute(C)) || (dynamic_cast<TWinControl*>(C) && Traverse(static_cast<TWinControl*>(C))))
                return true;
        }
        return false;
    };
    if (Execute(FActiveControl) || Execute(this) || Traverse(this)) Message.Result = 1;
}

void TCustomForm::WMGetMinMaxInfo(TMessage& Message) {
    DefaultHandler(Message);
    auto* Info = reinterpret_cast<MINMAXINFO*>(Message.LParam);
    const TSizeConstraints* C = Constraints();
    if (C->MinWidth() > 0) Info->ptMinTrackSize.X = C->MinWidth();
    if (C->MinHeight() > 0) Info->ptMinTrackSize.Y = C->MinHeight();
    if (C->MaxWidth() > 0) Info->ptMaxTrackSize.X = C->MaxWidth();
    if (C->MaxHeight() > 0) Info->ptMaxTrackSize.Y = C->MaxHeight();
}

// The form moved to a monitor of another resolution: a Scaled form takes it, in the rectangle
// the platform suggests.
void TCustomForm::WMDpiChanged(TMessage& Message) {
    const Integer Dpi = LOWORD(Message.WParam);
    if (FScaled && Dpi > 0 && Dpi != FPixelsPerInch) {
        ChangeScale(Dpi, FPixelsPerInch);
        FPixelsPerInch = Dpi;
    }
    if (const auto* Suggested = reinterpret_cast<const RECT*>(Message.LParam)) SetBoundsRect(*Suggested);
    Message.Result = 0;
}

// Alt, F10 or Alt and a letter: the form's controls may take the key before the window manager
// looks for a menu bar.
void TCustomForm::WMSysCommand(TMessage& Message) {
    const LPARAM Key = Message.LParam;
    if ((Message.WParam & 0xFFF0) == SC_KEYMENU && Key != ' ' && Key != '-' && !IsIconic(FHandle) && !GetCapture() &&
        Perform(CM_APPSYSCOMMAND, 0, reinterpret_cast<LPARAM>(&Message)) != 0)
        return;
    TCustomControl::Dispatch(Message);
}

// The window state follows the window, however it was minimized, maximized or restored.
void TCustomForm::WMSize(TMessage& Message) {
    if (IsWindowVisible(FHandle))
        FWindowState = Message.WParam == SIZE_MINIMIZED   ? TWindowState::wsMinimized
                       : Message.WParam == SIZE_MAXIMIZED ? TWindowState::wsMaximized
                                                          : TWindowState::wsNormal;
    TCustomControl::Dispatch(Message);
}

// A form with a menu bar leaves the keyboard menu to it.
void TCustomForm::CMAppSysCommand(TMessage& Message) {
    Message.Result = 0;
    if (FMenu) return;
    SendCancelMode(nullptr);
    if (OfferToMenuControls(this, *reinterpret_cast<const TMessage*>(Message.LParam))) Message.Result = 1;
}

void TCustomForm::SendCancelMode(TControl* Sender) {
    if (FActive && FActiveControl) FActiveControl->Perform(CM_CANCELMODE, 0, reinterpret_cast<LPARAM>(Sender));
}

void TCustomForm::CMShowingChanged(TMessage&) {
    if (FFormState.Contains(fsShowing)) throw EInvalidOperation("Cannot change Visible in OnShow or OnHide");
    FFormState.Include(fsShowing);
    TScopeGuard Shown([&] { FFormState.Exclude(fsShowing); });
    if (Showing()) OwnByMainForm(this);
    if (Showing() && FKeptWindow) {
        ShowKeptWindow();
    } else if (Showing()) {
        DoShow();
        PlaceForShow();
        ShowWindow(FHandle, ShowCommand(FWindowState, true));
    } else {
        ShowWindow(FHandle, SW_HIDE);
        DoHide();
    }
}

void TCustomForm::KeepShownWindow() {
    FKeptWindow.reset();
    if (!FControlState.Contains(TControlStateItem::csRecreating) || !IsWindowVisible(FHandle)) return;
    TKeptWindow Kept;
    GetWindowPlacement(FHandle, &Kept.Placement);
    const HWND Active = GetActiveWindow();
    Kept.Active = Active == FHandle;
    if (!Kept.Active) Kept.OtherActive = Active;
    FKeptWindow = Kept;
}

// Neither OnShow nor the placing of a first show: to the user the form never went away.
void TCustomForm::ShowKeptWindow() {
    const TKeptWindow Kept = *std::exchange(FKeptWindow, std::nullopt);
    ShowWindow(FHandle, ShowCommand(FWindowState, false));
    if (Kept.Active) SetActiveWindow(FHandle);
    else if (Kept.OtherActive && IsWindow(Kept.OtherActive)) SetActiveWindow(Kept.OtherActive);
}

void TCustomForm::PlaceForShow() {
    using enum TPosition;
    const TCustomForm* Around = nullptr;
    switch (FPosition) {
        case poOwnerFormCenter:
            Around = dynamic_cast<TCustomForm*>(Owner());
            [[fallthrough]];
        case poMainFormCenter:
            if (!Around) Around = Application->MainForm();
            if (Around && Around != this && Around->Visible()) {
                SetBoundsRect(CentredOnMonitor(Around->BoundsRect(), FWidth, FHeight));
                return;
            }
            [[fallthrough]];
        case poScreenCenter:
            SetBoundsRect(CentredOnMonitor(Screen->MonitorFromPoint(BoundsRect().TopLeft())->BoundsRect(), FWidth, FHeight));
            return;
        case poDesktopCenter: SetBoundsRect(Centred(Screen->DesktopRect(), FWidth, FHeight, Screen->DesktopRect())); break;
        default: break;
    }
    // A window larger than the work area of its monitor (laid out for a screen of higher
    // resolution, say) shows on it and no larger: its caption, frame and edges can be reached.
    if (!IsTopLevel()) return;
    const TRect Work = Monitor()->WorkareaRect();
    if (FWidth > Work.Width() || FHeight > Work.Height()) SetBoundsRect(MovedInto(BoundsRect(), Work));
}

// With Alt down the keys are system keys, not the dialog's navigation.
void TCustomForm::CMDialogKey(TMessage& Message) {
    if (GetKeyState(VK_MENU) < 0) {
        TCustomControl::CMDialogKey(Message);
        return;
    }
    switch (Message.WParam) {
        case VK_TAB:
            if (GetKeyState(VK_CONTROL) < 0) break;
            SelectNext(FActiveControl, GetKeyState(VK_SHIFT) >= 0, true);
            Message.Result = 1;
            return;
        case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: {
            if (!FActiveControl || !FActiveControl->Parent()) break;
            const bool Forward = Message.WParam == VK_RIGHT || Message.WParam == VK_DOWN;
            if (!SelectNextRadioButton(FActiveControl, Forward)) FActiveControl->Parent()->SelectNext(FActiveControl, Forward, false);
            Message.Result = 1;
            return;
        }
    }
    TCustomControl::CMDialogKey(Message);
}

void TCustomForm::CMRelease(TMessage&) { delete this; }

// ---------------------------------------------------------------------------------------------
// Show, close, modal

void TCustomForm::Show() {
    AfterConstruction();
    SetVisible(true);
    BringToFront();
}

void TCustomForm::Close() {
    if (FFormState.Contains(fsModal)) {
        FModalResult = mrCancel;
        return;
    }
    if (!CloseQuery()) return;
    TCloseAction Action = TCloseAction::caHide;
    DoClose(Action);
    if (Action == TCloseAction::caNone) return;
    if (Application->MainForm() == this) Application->Terminate();
    else if (Action == TCloseAction::caHide) Hide();
    else if (Action == TCloseAction::caMinimize) SetWindowState(TWindowState::wsMinimized);
    else Release();
}

bool TCustomForm::CloseQuery() {
    bool CanClose = true;
    if (OnCloseQuery) OnCloseQuery(this, CanClose);
    return CanClose;
}

void TCustomForm::Release() { PostMessage(Handle(), CM_RELEASE, 0, 0); }

void TCustomForm::CloseModal() {
    TCloseAction Action = TCloseAction::caNone;
    if (CloseQuery()) {
        Action = TCloseAction::caHide;
        DoClose(Action);
    }
    if (Action == TCloseAction::caNone) FModalResult = mrNone;
    else if (Action == TCloseAction::caFree) Release();
}

TModalResult TCustomForm::ShowModal() {
    if (Visible() || !Enabled() || FFormState.Contains(fsModal) || FFormStyle == TFormStyle::fsMDIChild)
        throw EInvalidOperation("Cannot make a visible window modal");
    AfterConstruction();
    SetCaptureControl(nullptr);
    FFormState.Include(fsModal);
    const HWND WasActive = GetActiveWindow();
    // Owned while it shows, the modal window stays above the window it holds and a press there
    // brings it back, also when another program had the keyboard as it came.
    const HWND Owner = IsTopLevel() ? ModalOwnerOf(Handle()) : nullptr;
    const HWND OldOwner = GetWindow(Handle(), GW_OWNER);
    std::vector<HWND> Disabled;
    for (TCustomForm* Form : std::vector<TCustomForm*>(Screen->FForms))
        if (Form != this && Form->HandleAllocated() && IsWindowEnabled(Form->FHandle)) {
            EnableWindow(Form->FHandle, FALSE);
            Disabled.push_back(Form->FHandle);
        }
    if (Owner) SetOwnerWindow(Handle(), Owner);
    {
        // The keyboard goes back where it was, or to the owner when the modal window took it.
        HWND Back = WasActive;
        TScopeGuard Restore([&] {
            if (Owner && HandleAllocated()) SetOwnerWindow(FHandle, OldOwner);
            for (HWND Wnd : Disabled)
                if (IsWindow(Wnd)) EnableWindow(Wnd, TRUE);
            if (Back && IsWindow(Back)) SetActiveWindow(Back);
            FFormState.Exclude(fsModal);
        });
        FModalResult = mrNone;
        Show();
        for (;;) {
            if (Application->Terminated()) FModalResult = mrCancel;
            else if (FModalResult != mrNone) CloseModal();
            if (FModalResult != mrNone) break;
            Application->HandleMessage();
        }
        if (!Back && HandleAllocated() && GetActiveWindow() == FHandle) Back = Owner;
        Hide();
    }
    return FModalResult;
}

// ---------------------------------------------------------------------------------------------
// Focus

void TCustomForm::SetFocus() {
    if (FActive) return;
    if (!Visible() || !Enabled()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
    SetWindowFocus();
}

void TCustomForm::SetWindowFocus() {
    HWND Target = FActiveControl && FActiveControl->CanFocus() ? FActiveControl->Handle() : Handle();
    ::SetFocus(Target);
}

void TCustomForm::SetActiveControl(TWinControl* Control) {
    if (FActiveControl == Control) return;
    const bool Loading = IsLoading(this);
    if (Control && (Control == this || GetParentForm(Control) != this || (!Loading && !Control->CanFocus())))
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    FActiveControl = Control;
    if (!Loading && FActive) SetWindowFocus();
}

void TCustomForm::FocusControl(TWinControl* Control) {
    const bool WasActive = FActive;
    SetActiveControl(Control);
    if (!WasActive) SetFocus();
}

void TCustomForm::DefocusControl(TWinControl* Control, bool Removing) {
    if (Removing && Control->ContainsControl(FFocusedControl))
        FFocusedControl = Control->Parent() == this ? nullptr : Control->Parent();
    if (!Control->ContainsControl(FActiveControl)) return;
    FActiveControl = nullptr;
    if (FActive && !ComponentState().Contains(TComponentStateItem::csDestroying) && HandleAllocated())
        ::SetFocus(FHandle);
}

bool TCustomForm::SetFocusedControl(TWinControl* Control) {
    if (ComponentState().Contains(TComponentStateItem::csDestroying)) return false;
    if (Control != this) FActiveControl = Control;
    Screen->SetFocusedForm(this, Control);
    if (Control == FFocusedControl) return true;
    TWinControl* Old = FFocusedControl;
    FFocusedControl = Control;
    // Exit the controls the focus leaves, innermost first; enter the new ones, outermost first.
    for (TWinControl* C = Old; C && C != this && !C->ContainsControl(Control); C = C->Parent())
        C->Perform(CM_EXIT);
    std::vector<TWinControl*> Entered;
    for (TWinControl* C = Control; C && C != this && !(Old && C->ContainsControl(Old)); C = C->Parent())
        Entered.push_back(C);
    for (auto It = Entered.rbegin(); It != Entered.rend(); ++It) (*It)->Perform(CM_ENTER);
    Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(Control));
    return true;
}
