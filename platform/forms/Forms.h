// Forms, the application object with its message loop and hints, the screen, the hint window,
// and the framework's message dialogs (which answer by themselves in unattended mode).
#pragma once
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/forms/Controls.h"
#include "platform/rtl/StringList.h"

class TMainMenu;
class TMenuItem;
class TMonitor;
class TForm;

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum class TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
enum class TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum class TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter,
                       poDesktopCenter, poMainFormCenter, poOwnerFormCenter };
enum class TWindowState { wsNormal, wsMinimized, wsMaximized };

// The identifiers form files write (FormsPublished.cpp).
template <>
const std::vector<String>& EnumIdents<TFormBorderStyle>();
template <>
const std::vector<String>& EnumIdents<TBorderIcon>();
template <>
const std::vector<String>& EnumIdents<TFormStyle>();
template <>
const std::vector<String>& EnumIdents<TPosition>();
template <>
const std::vector<String>& EnumIdents<TWindowState>();
enum class TCloseAction { caNone, caHide, caFree, caMinimize };
enum class TFormStateItem { fsCreating, fsVisible, fsShowing, fsModal, fsCreatedMDIChild, fsActivated };
using TFormState = TSet<TFormStateItem>;

using TModalResult = Integer;
inline constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4,
                              mrIgnore = 5, mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9,
                              mrYesToAll = 10, mrClose = 11;

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

// ---------------------------------------------------------------------------------------------
// Forms

// The part of a form's frame extended over its client area as glass. The form keeps the
// settings for the controls that draw on glass; the frame itself is the window manager's, which
// shows no glass (composition is off unless a test turns it on).
class TGlassFrame : public TMargins {
public:
    TGlassFrame() : TMargins(0) {}
    void Assign(TPersistent* Source) override;
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { Set(FEnabled, Value); }
    bool SheetOfGlass() const { return FSheetOfGlass; }
    void SetSheetOfGlass(bool Value) { Set(FSheetOfGlass, Value); }
    // Glass shows: enabled, with composition on, over some margin or the whole client area.
    bool FrameExtended() const;

private:
    void Set(bool& Field, bool Value);

    bool FEnabled = false;
    bool FSheetOfGlass = false;
};

class TCustomForm : public TCustomControl {
public:
    // A form with nothing on it; a form class builds its components in its own constructor,
    // inside BeginLoading/EndLoading.
    explicit TCustomForm(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;
    ~TCustomForm() override;
    // Runs OnCreate, once; CreateForm calls it, and so do Show and ShowModal if nobody did.
    void AfterConstruction();

    void Dispatch(TMessage& Message) override;
    // Before the window exists, the window size less the frame its styles will give.
    TRect ClientRect() override;
    bool CanFocus() override { return Visible() && Enabled(); }
    void SetFocus() override;

    void Show();
    // Shows the form and runs messages until ModalResult is set; the other forms are disabled
    // meanwhile. EInvalidOperation for a form already visible.
    TModalResult ShowModal();
    void Close();
    virtual bool CloseQuery();
    // Frees the form once the messages waiting now have been handled.
    void Release();

    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult Value) { FModalResult = Value; }
    TFormState FormState() const { return FFormState; }
    bool Active() const { return FActive; }

    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons Value);
    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle Value);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition Value) { FPosition = Value; }
    TWindowState WindowState() const { return FWindowState; }
    void SetWindowState(TWindowState Value);
    bool KeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool Value) { FKeyPreview = Value; }
    // The menu bar: its commands, pop-ups, hints and shortcuts go to the menu.
    TMainMenu* Menu() const { return FMenu; }
    void SetMenu(TMainMenu* Value);
    // Offers a key to the menu, then to the actions of the form's action lists.
    virtual bool IsShortCut(const TMessage& Message);
    // Lets the actions of the form's controls and menu items update themselves.
    void UpdateActions();
    // Shown in the caption and the task bar; WM_GETICON answers it.
    TIcon* Icon() const { return FIcon.get(); }
    // The resolution the form's sizes are for. Set while loading it records the resolution the
    // form was designed at, and Loaded scales a Scaled form from there to the screen's; set later
    // it scales the form and its controls to Value.
    Integer PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(Integer Value);
    // A Scaled form follows the resolution: the screen's when loaded, a monitor's on WM_DPICHANGED.
    bool Scaled() const { return FScaled; }
    void SetScaled(bool Value) { FScaled = Value; }
    // The monitor the form's centre is on.
    TMonitor* Monitor();

    TWinControl* ActiveControl() const { return FActiveControl; }
    // EInvalidOperation "Cannot focus a disabled or invisible window" for one that cannot.
    void SetActiveControl(TWinControl* Control);
    void FocusControl(TWinControl* Control);
    // Moves the focus off Control (and what it contains), to its parent unless Removing.
    void DefocusControl(TWinControl* Control, bool Removing);
    // The focus arrived at Control: exits and enters the controls between; false if refused.
    bool SetFocusedControl(TWinControl* Control);

    // The client area as painted now, in a new bitmap.
    std::unique_ptr<TBitmap> GetFormImage();
    // A top-level form is layered while either is on: faded to AlphaBlendValue, and clear where
    // it paints TransparentColorValue.
    bool AlphaBlend() const { return FAlphaBlend; }
    void SetAlphaBlend(bool Value) { SetLayering(FAlphaBlend, Value); }
    Byte AlphaBlendValue() const { return FAlphaBlendValue; }
    void SetAlphaBlendValue(Byte Value) { SetLayering(FAlphaBlendValue, Value); }
    bool TransparentColor() const { return FTransparentColor; }
    void SetTransparentColor(bool Value) { SetLayering(FTransparentColor, Value); }
    TColor TransparentColorValue() const { return FTransparentColorValue; }
    void SetTransparentColorValue(TColor Value) { SetLayering(FTransparentColorValue, Value); }
    TGlassFrame* GlassFrame() const { return FGlassFrame.get(); }
    void SetGlassFrame(TGlassFrame* Value) { FGlassFrame->Assign(Value); }
    // The active control of an active form ends its mode (CM_CANCELMODE) unless it is Sender.
    void SendCancelMode(TControl* Sender);

    // MDI: an fsMDIForm keeps its fsMDIChild forms in its client window ("MDICLIENT"), made with
    // its window; a child's window goes into the main form's client.
    HWND ClientHandle() const { return FClientHandle; }
    Integer MDIChildCount();
    TForm* MDIChildren(Integer Index);  // the topmost first
    TForm* ActiveMDIChild();
    // The menu item whose sub-menu lists the MDI children.
    TMenuItem* WindowMenu() const { return FWindowMenu; }
    void SetWindowMenu(TMenuItem* Value);

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnPaint;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void Loaded() override;
    // Scales the client area, the font and the controls; the form keeps its place.
    void ChangeScale(Integer M, Integer D) override;
    bool ShowsWithoutParent() const override { return true; }
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Paint() override;
    virtual void DoCreate();
    virtual void DoDestroy();
    virtual void DoShow();
    virtual void DoHide();
    virtual void DoClose(TCloseAction& Action);
    virtual void Activate();
    virtual void Deactivate();

    void WMActivate(TMessage& Message);
    void WMClose(TMessage& Message);
    void WMGetMinMaxInfo(TMessage& Message);
    void WMDpiChanged(TMessage& Message);
    void WMSysCommand(TMessage& Message);
    void WMSize(TMessage& Message);
    void CMAppSysCommand(TMessage& Message);
    void CMShowingChanged(TMessage& Message);
    void CMDialogKey(TMessage& Message);
    void CMRelease(TMessage& Message);
    void CMActionExecute(TMessage& Message);

private:
    friend class TScreen;
    bool IsTopLevel() const;
    void IconChanged();
    template <typename T>
    void SetLayering(T& Field, T Value) {
        if (Field == Value) return;
        Field = Value;
        UpdateLayering();
    }
    void UpdateLayering();
    void PlaceForShow();
    // A window re-made while shown (a new border style) comes back where and as the old one was.
    void KeepShownWindow();
    void ShowKeptWindow();
    void SetWindowFocus();
    void CloseModal();

    TFormBorderStyle FBorderStyle = TFormBorderStyle::bsSizeable;
    TBorderIcons FBorderIcons{TBorderIcon::biSystemMenu, TBorderIcon::biMinimize, TBorderIcon::biMaximize};
    TFormStyle FFormStyle = TFormStyle::fsNormal;
    TPosition FPosition = TPosition::poDesigned;
    TWindowState FWindowState = TWindowState::wsNormal;
    TFormState FFormState;
    TModalResult FModalResult = mrNone;
    bool FKeyPreview = false;
    bool FActive = false;
    bool FCreated = false;
    TWinControl* FActiveControl = nullptr;
    TWinControl* FFocusedControl = nullptr;
    TMainMenu* FMenu = nullptr;
    HWND FClientHandle = nullptr;
    TMenuItem* FWindowMenu = nullptr;
    std::unique_ptr<TIcon> FIcon;
    struct TKeptWindow {
        WINDOWPLACEMENT Placement;
        bool Active = false;
        HWND OtherActive = nullptr;  // the window that was active instead
    };
    std::optional<TKeptWindow> FKeptWindow;
    std::unique_ptr<TGlassFrame> FGlassFrame = std::make_unique<TGlassFrame>();
    bool FAlphaBlend = false;
    Byte FAlphaBlendValue = 255;
    bool FTransparentColor = false;
    TColor FTransparentColorValue = clBlack;
    Integer FPixelsPerInch = 96;
    bool FScaled = true;
    // While read as designed at another resolution: the one to go back to once loaded.
    bool FReadsDesign = false;
    Integer FDesignBefore = 0;
};

// Lays a form out in code for 96 dpi while it loads, in the default font: the sizes and fonts
// given until it ends loading are 96 dpi's, and the screen's scale reaches them once, when it does.
void DesignedAt96(TCustomForm* Form);

class TForm : public TCustomForm {
public:
    using TCustomForm::TCustomForm;
};

// The tool window a control floats in when it is undocked (a form floats on its own): a dock
// site that fills itself with its client and goes away when the client leaves.
class TCustomDockForm : public TCustomForm {
public:
    explicit TCustomDockForm(TComponent* AOwner);

protected:
    void DoAddDockClient(TControl* Client, const TRect& ARect) override;
    void DoRemoveDockClient(TControl* Client) override;
};

// ---------------------------------------------------------------------------------------------
// Hint window

class THintWindow : public TCustomControl {
public:
    explicit THintWindow(TComponent* AOwner);
    // The window size that shows AHint, wrapped at MaxWidth.
    virtual TRect CalcHintRect(Integer MaxWidth, const String& AHint, void* AData);
    // Shows AHint in Rect (screen), kept on the screen, without taking activation.
    virtual void ActivateHint(TRect Rect, const String& AHint);
    void ReleaseHandle() { DestroyHandle(); }
    bool IsHintShowing() { return HandleAllocated() && IsWindowVisible(Handle()); }
    // A new text sizes the window to it: its width plus 6, its height plus 4.
    void Dispatch(TMessage& Message) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    bool ShowsWithoutParent() const override { return true; }
    void Paint() override;
};

// Makes the application's hint window; a component may swap in its own kind of window.
using THintWindowClass = std::unique_ptr<THintWindow> (*)(TComponent* AOwner);
std::unique_ptr<THintWindow> MakeHintWindow(TComponent* AOwner);
extern THintWindowClass HintWindowClass;

// ---------------------------------------------------------------------------------------------
// Application

using TIdleEvent = std::function<void(TObject* Sender, bool& Done)>;
using TMessageEvent = std::function<void(MSG& Msg, bool& Handled)>;
using TExceptionEvent = std::function<void(TObject* Sender, const Exception& E)>;
using TShowHintEvent = std::function<void(String& HintStr, bool& CanShow, THintInfo& HintInfo)>;

class TApplicationEvents;

class TApplication : public TComponent {
public:
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;

    void Initialize() {}
    // Makes a form owned by the application (further arguments go to its constructor); the
    // first becomes the main form.
    template <typename T, typename... TArgs>
    void CreateForm(T*& Reference, TArgs&&... Args) {
        Reference = new T(this, std::forward<TArgs>(Args)...);
        Reference->AfterConstruction();
        if (!FMainForm) FMainForm = Reference;
    }
    // Shows the main form and handles messages until Terminate (or the main form closes).
    void Run();
    // Handles every waiting message, then returns.
    void ProcessMessages();
    // Handles one message, or idles (OnIdle, queued thread calls) and waits for one.
    void HandleMessage();
    void Terminate();
    bool Terminated() const { return FTerminated; }

    TCustomForm* MainForm() const { return FMainForm; }
    bool MainFormOnTaskbar() const { return FMainFormOnTaskbar; }
    void SetMainFormOnTaskbar(bool Value) { FMainFormOnTaskbar = Value; }
    bool ShowMainForm() const { return FShowMainForm; }
    void SetShowMainForm(bool Value) { FShowMainForm = Value; }
    const String& Title() const { return FTitle; }
    void SetTitle(const String& Value);
    // The icon of forms that have none of their own; at first the program's main icon (the icon
    // resource MAINICON), when it has one.
    TIcon* Icon() const { return FIcon.get(); }
    void SetIcon(TIcon* Value) { FIcon->Assign(Value); }
    bool Active() const { return FActive; }
    // The main form goes to the task bar, and comes back as it was.
    void Minimize();
    void Restore();
    // The application's last active form comes in front of other programs' windows.
    void BringToFront();
    // The hidden window of the application (timers of the hints, waking the loop).
    HWND Handle();

    // Unattended: message dialogs print their text to standard error and take their
    // non-destructive answer without waiting.
    bool Unattended() const { return FUnattended; }
    void SetUnattended(bool Value) { FUnattended = Value; }

    // The exception being handled goes to OnException, or is shown.
    void HandleException(TObject* Sender);
    void ShowException(const Exception& E);
    // A key the focused control and its form did not take as a shortcut goes to the main form.
    bool IsShortCut(const TMessage& Message);
    // Offers an action to the active form's controls, then to the main form's (CM_ACTIONEXECUTE);
    // true when a control executed it.
    bool DispatchAction(TBasicAction* Action);
    // As the platform's MessageBox (MB_* flags, ID* result), on the active form.
    Integer MessageBox(const String& Text, const String& Caption, UINT Flags = MB_OK);

    // Hints.
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value);
    Integer HintPause() const { return FHintPause; }
    void SetHintPause(Integer Value) { FHintPause = Value; }
    Integer HintShortPause() const { return FHintShortPause; }
    void SetHintShortPause(Integer Value) { FHintShortPause = Value; }
    Integer HintHidePause() const { return FHintHidePause; }
    void SetHintHidePause(Integer Value) { FHintHidePause = Value; }
    TColor HintColor() const { return FHintColor; }
    void SetHintColor(TColor Value) { FHintColor = Value; }
    // The long hint of the control under the mouse; setting it calls OnHint, or without any
    // OnHint executes a THintAction with it.
    const String& Hint() const { return FHint; }
    void SetHint(const String& Value);
    THintWindow* HintWindow() const { return FHintWindow.get(); }
    void ActivateHint(const TPoint& CursorPos);
    void CancelHint();
    void HideHint();
    // Every mouse message a control receives passes here first.
    void HintMouseMessage(TControl* Control, TMessage& Message);
    void ControlDestroying(TControl* Control);

    TIdleEvent OnIdle;
    TMessageEvent OnMessage;
    TExceptionEvent OnException;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnHint;
    TShowHintEvent OnShowHint;

private:
    friend class TApplicationEvents;
    friend class TCustomForm;
    bool ProcessMessage(MSG& Msg);
    void Idle();
    void WndProc(TMessage& Message);
    void StartHintTimer(Integer Delay, UINT_PTR Id);
    void StopHintTimer();
    void HintTimerExpired(UINT_PTR Id);
    TControl* HintControlAt(TControl* Control);
    void SetActive(bool Value);

    TCustomForm* FMainForm = nullptr;
    bool FTerminated = false;
    bool FMainFormOnTaskbar = false;
    bool FShowMainForm = true;
    bool FActive = false;
    bool FUnattended = false;
    String FTitle;
    std::unique_ptr<TIcon> FIcon = std::make_unique<TIcon>();
    HWND FHandle = nullptr;

    bool FShowHint = true;
    Integer FHintPause = 500;
    Integer FHintShortPause = 50;
    Integer FHintHidePause = 2500;
    TColor FHintColor = clInfoBk;
    String FHint;
    std::unique_ptr<THintWindow> FHintWindow;
    TControl* FHintControl = nullptr;
    TRect FHintCursorRect;
    bool FHintActive = false;  // a hint showed lately: the next one comes after the short pause
    std::vector<TApplicationEvents*> FEvents;
};

// Receives the application's events beside any other instance; put one on a form to handle
// application events there.
class TApplicationEvents : public TComponent {
public:
    explicit TApplicationEvents(TComponent* AOwner);
    ~TApplicationEvents() override;

    TIdleEvent OnIdle;
    TMessageEvent OnMessage;
    TExceptionEvent OnException;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnHint;
    TShowHintEvent OnShowHint;
};

// ---------------------------------------------------------------------------------------------
// Screen

class TMonitor : public TObject {
public:
    TMonitor(HMONITOR AHandle, Integer ANum) : FHandle(AHandle), FMonitorNum(ANum) {}
    HMONITOR Handle() const { return FHandle; }
    Integer MonitorNum() const { return FMonitorNum; }
    TRect BoundsRect() const;
    TRect WorkareaRect() const;
    bool Primary() const;
    Integer PixelsPerInch() const;
    Integer Left() const { return BoundsRect().Left; }
    Integer Top() const { return BoundsRect().Top; }
    Integer Width() const { return BoundsRect().Width(); }
    Integer Height() const { return BoundsRect().Height(); }

private:
    HMONITOR FHandle;
    Integer FMonitorNum;
};

class TScreen : public TComponent {
public:
    explicit TScreen(TComponent* AOwner);
    ~TScreen() override;

    Integer FormCount() const { return Integer(FForms.size()); }
    TCustomForm* Forms(Integer Index) const { return FForms.at(size_t(Index)); }
    TCustomForm* ActiveForm() const { return FActiveForm; }
    TWinControl* ActiveControl() const { return FActiveControl; }

    // crDefault lets each control's cursor show.
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor Value);
    HCURSOR Cursors(TCursor Index) const;

    // Font family names, sorted.
    TStrings* Fonts();
    TFont* HintFont() const { return FHintFont.get(); }
    TFont* MenuFont() const { return FMenuFont.get(); }
    TFont* IconFont() const { return FIconFont.get(); }

    Integer MonitorCount();
    TMonitor* Monitors(Integer Index);
    TMonitor* MonitorFromPoint(const TPoint& P);
    // The screen's resolution as the display reports it now.
    Integer PixelsPerInch() const;
    Integer Width() const { return GetSystemMetrics(SM_CXSCREEN); }
    Integer Height() const { return GetSystemMetrics(SM_CYSCREEN); }
    TRect DesktopRect() const;
    TRect WorkAreaRect() const;

    TNotifyEvent OnActiveFormChange;
    TNotifyEvent OnActiveControlChange;

private:
    friend class TCustomForm;
    void AddForm(TCustomForm* Form);
    void RemoveForm(TCustomForm* Form);
    void SetFocusedForm(TCustomForm* Form, TWinControl* Control);
    void LoadMonitors();

    std::vector<TCustomForm*> FForms;
    TCustomForm* FActiveForm = nullptr;
    TWinControl* FActiveControl = nullptr;
    TCursor FCursor = crDefault;
    std::unique_ptr<TStringList> FFonts;
    std::unique_ptr<TFont> FHintFont, FMenuFont, FIconFont;
    std::vector<std::unique_ptr<TMonitor>> FMonitors;
};

// A window that would show on no monitor moves into the work area of the nearest one, and
// shrinks to it where it is larger.
void KeepOnAMonitor(TCustomForm* Window);

// The one application and the one screen, made on first use.
struct TApplicationRef {
    TApplication* operator->() const { return Get(); }
    operator TApplication*() const { return Get(); }
    static TApplication* Get();
};
struct TScreenRef {
    TScreen* operator->() const { return Get(); }
    operator TScreen*() const { return Get(); }
    static TScreen* Get();
};
inline constexpr TApplicationRef Application;
inline constexpr TScreenRef Screen;

// ---------------------------------------------------------------------------------------------
// Message dialogs

inline constexpr UINT MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3,
                      MB_YESNO = 0x4, MB_RETRYCANCEL = 0x5, MB_TYPEMASK = 0xF;
inline constexpr Integer IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6,
                         IDNO = 7;

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum class TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll,
                        mbYesToAll, mbHelp, mbClose };
using TMsgDlgButtons = TSet<TMsgDlgBtn>;

// The modal result of the button chosen. Unattended, the text goes to standard error and the
// answer that changes nothing is taken: Cancel, No, No to all, Abort, Close, OK, Ignore, then
// whatever button there is.
TModalResult MessageDlg(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, Integer HelpCtx = 0);
// The same with the dialog's top-left corner at the screen point (X, Y); -1 for either centres it.
TModalResult MessageDlgPos(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, Integer HelpCtx,
                           Integer X, Integer Y);
void ShowMessage(const String& Msg);
