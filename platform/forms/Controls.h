// The framework's control classes: TControl (bounds, parent, alignment, mouse, painting on the
// parent), TWinControl (a window made on demand, child controls, focus and tab order),
// TCustomControl and TGraphicControl, the CM_* notifications and the message record.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Streaming.h"
#include "platform/forms/Graphics.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Geometry.h"
#include "platform/user/User.h"

class EOutOfResources : public EOutOfMemory {
public:
    using EOutOfMemory::EOutOfMemory;
};

// ---------------------------------------------------------------------------------------------
// Messages

inline constexpr UINT CM_BASE = 0xB000;
inline constexpr UINT CM_ACTIVATE = CM_BASE + 0, CM_DEACTIVATE = CM_BASE + 1,
                      CM_GOTFOCUS = CM_BASE + 2, CM_LOSTFOCUS = CM_BASE + 3,
                      CM_CANCELMODE = CM_BASE + 4, CM_DIALOGKEY = CM_BASE + 5,
                      CM_DIALOGCHAR = CM_BASE + 6, CM_FOCUSCHANGED = CM_BASE + 7,
                      CM_PARENTFONTCHANGED = CM_BASE + 8, CM_PARENTCOLORCHANGED = CM_BASE + 9,
                      CM_HITTEST = CM_BASE + 10, CM_VISIBLECHANGED = CM_BASE + 11,
                      CM_ENABLEDCHANGED = CM_BASE + 12, CM_COLORCHANGED = CM_BASE + 13,
                      CM_FONTCHANGED = CM_BASE + 14, CM_CURSORCHANGED = CM_BASE + 15,
                      CM_CTL3DCHANGED = CM_BASE + 16, CM_PARENTCTL3DCHANGED = CM_BASE + 17,
                      CM_TEXTCHANGED = CM_BASE + 18, CM_MOUSEENTER = CM_BASE + 19,
                      CM_MOUSELEAVE = CM_BASE + 20, CM_MENUCHANGED = CM_BASE + 21,
                      CM_APPKEYDOWN = CM_BASE + 22, CM_APPSYSCOMMAND = CM_BASE + 23,
                      CM_BUTTONPRESSED = CM_BASE + 24, CM_SHOWINGCHANGED = CM_BASE + 25,
                      CM_ENTER = CM_BASE + 26, CM_EXIT = CM_BASE + 27,
                      CM_DESIGNHITTEST = CM_BASE + 28, CM_ICONCHANGED = CM_BASE + 29,
                      CM_WANTSPECIALKEY = CM_BASE + 30, CM_INVOKEHELP = CM_BASE + 31,
                      CM_WINDOWHOOK = CM_BASE + 32, CM_RELEASE = CM_BASE + 33,
                      CM_SHOWHINTCHANGED = CM_BASE + 34, CM_PARENTSHOWHINTCHANGED = CM_BASE + 35,
                      CM_SYSCOLORCHANGE = CM_BASE + 36, CM_WININICHANGE = CM_BASE + 37,
                      CM_FONTCHANGE = CM_BASE + 38, CM_TIMECHANGE = CM_BASE + 39,
                      CM_TABSTOPCHANGED = CM_BASE + 40, CM_UIACTIVATE = CM_BASE + 41,
                      CM_UIDEACTIVATE = CM_BASE + 42, CM_DOCWINDOWACTIVATE = CM_BASE + 43,
                      CM_CONTROLLISTCHANGE = CM_BASE + 44, CM_GETDATALINK = CM_BASE + 45,
                      CM_CHILDKEY = CM_BASE + 46, CM_DRAG = CM_BASE + 47,
                      CM_HINTSHOW = CM_BASE + 48, CM_DIALOGHANDLE = CM_BASE + 49,
                      CM_ISTOOLCONTROL = CM_BASE + 50, CM_RECREATEWND = CM_BASE + 51,
                      CM_INVALIDATE = CM_BASE + 52, CM_SYSFONTCHANGED = CM_BASE + 53,
                      CM_CONTROLCHANGE = CM_BASE + 54, CM_CHANGED = CM_BASE + 55,
                      CM_DOCKCLIENT = CM_BASE + 56, CM_UNDOCKCLIENT = CM_BASE + 57,
                      CM_FLOAT = CM_BASE + 58, CM_BORDERCHANGED = CM_BASE + 59,
                      CM_BIDIMODECHANGED = CM_BASE + 60, CM_PARENTBIDIMODECHANGED = CM_BASE + 61,
                      CM_ALLCHILDRENFLIPPED = CM_BASE + 62, CM_ACTIONUPDATE = CM_BASE + 63,
                      CM_ACTIONEXECUTE = CM_BASE + 64, CM_HINTSHOWPAUSE = CM_BASE + 65,
                      CM_DOCKNOTIFICATION = CM_BASE + 66, CM_MOUSEWHEEL = CM_BASE + 67,
                      CM_ISSHORTCUT = CM_BASE + 68, CM_INVALIDATEDOCKHOST = CM_BASE + 70,
                      CM_SETACTIVECONTROL = CM_BASE + 71, CM_POPUPHWNDDESTROY = CM_BASE + 72,
                      CM_CREATEPOPUP = CM_BASE + 73, CM_DESTROYHANDLE = CM_BASE + 74,
                      CM_MOUSEACTIVATE = CM_BASE + 75, CM_CONTROLLISTCHANGING = CM_BASE + 76,
                      CM_BUFFEREDPRINTCLIENT = CM_BASE + 77, CM_UNTHEMECONTROL = CM_BASE + 78,
                      CM_DOUBLEBUFFEREDCHANGED = CM_BASE + 79,
                      CM_PARENTDOUBLEBUFFEREDCHANGED = CM_BASE + 80;

// Notifications a parent reflects back to the child window that sent them.
inline constexpr UINT CN_BASE = 0xBC00;
inline constexpr UINT CN_CHARTOITEM = CN_BASE + 0x002F, CN_COMMAND = CN_BASE + WM_COMMAND,
                      CN_CTLCOLORBTN = CN_BASE + WM_CTLCOLORBTN,
                      CN_CTLCOLOREDIT = CN_BASE + WM_CTLCOLOREDIT,
                      CN_CTLCOLORLISTBOX = CN_BASE + WM_CTLCOLORLISTBOX,
                      CN_CTLCOLORSTATIC = CN_BASE + WM_CTLCOLORSTATIC,
                      CN_DRAWITEM = CN_BASE + 0x002B, CN_MEASUREITEM = CN_BASE + 0x002C,
                      CN_NOTIFY = CN_BASE + 0x004E, CN_HSCROLL = CN_BASE + WM_HSCROLL,
                      CN_VSCROLL = CN_BASE + WM_VSCROLL, CN_KEYDOWN = CN_BASE + WM_KEYDOWN,
                      CN_KEYUP = CN_BASE + WM_KEYUP, CN_CHAR = CN_BASE + WM_CHAR,
                      CN_SYSKEYDOWN = CN_BASE + WM_SYSKEYDOWN, CN_SYSCHAR = CN_BASE + WM_SYSCHAR;

struct TMessage {
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;
};
using TWndMethod = std::function<void(TMessage& Message)>;

// The client point of a mouse message.
inline TPoint MessagePos(const TMessage& M) { return {GET_X_LPARAM(M.LParam), GET_Y_LPARAM(M.LParam)}; }
inline LPARAM PointToLParam(TPoint P) { return MAKELPARAM(P.X, P.Y); }

// ---------------------------------------------------------------------------------------------
// Enumerations

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
// The state of an owner-drawn item (list boxes, combo boxes, menus), from ODS_* flags.
enum class TOwnerDrawStateItem { odSelected, odGrayed, odDisabled, odChecked, odFocused,
                                 odDefault, odComboBoxEdit, odHotLight };
using TOwnerDrawState = TSet<TOwnerDrawStateItem>;
enum class TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;
enum class TMouseButton { mbLeft, mbRight, mbMiddle };
enum class TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble, ssTouch, ssPen };
using TShiftState = TSet<TShiftStateItem>;
enum class TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };
enum class TControlStyleItem {
    csAcceptsControls, csCaptureMouse, csDesignInteractive, csClickEvents, csFramed, csSetCaption,
    csOpaque, csDoubleClicks, csFixedWidth, csFixedHeight, csNoDesignVisible, csReplicatable,
    csNoStdEvents, csDisplayDragImage, csReflector, csActionClient, csMenuEvents,
    csNeedsBorderPaint, csParentBackground, csPannable, csAlignWithMargins, csGestures
};
using TControlStyle = TSet<TControlStyleItem>;
enum class TControlStateItem {
    csLButtonDown, csClicked, csPalette, csReadingState, csAlignmentNeeded, csFocusing, csCreating,
    csPaintCopy, csCustomPaint, csDestroyingHandle, csDocking, csDesignerHide, csPanning,
    csRecreating, csAligning, csGlassPaint, csPrintClient
};
using TControlState = TSet<TControlStateItem>;
enum class TDragMode { dmManual, dmAutomatic };
// The border of a control: none, or a single one (a sunken edge with Ctl3D, else a line).
enum class TBorderStyle { bsNone, bsSingle };
enum class THelpType { htKeyword, htContext };
using THelpContext = Integer;
enum class TDragState { dsDragEnter, dsDragLeave, dsDragMove };
enum class TDragMessage { dmDragEnter, dmDragLeave, dmDragMove, dmDragDrop, dmDragCancel, dmFindTarget };

using TCursor = SmallInt;
inline constexpr TCursor crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4,
                         crSizeNESW = -6, crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9,
                         crUpArrow = -10, crHourGlass = -11, crDrag = -12, crNoDrop = -13,
                         crHSplit = -14, crVSplit = -15, crMultiDrag = -16, crSQLWait = -17,
                         crNo = -18, crAppStart = -19, crHelp = -20, crHandPoint = -21,
                         crSizeAll = -22, crSize = -22;

TShiftState KeysToShiftState(WORD Keys);             // MK_* of a mouse message
TShiftState MouseOriginToShiftState();               // ssTouch or ssPen for the message being handled
TShiftState KeyDataToShiftState(LPARAM KeyData);     // a key message, with the keyboard state
TShiftState KeyboardStateToShiftState();

// ---------------------------------------------------------------------------------------------
// Size constraints, margins and padding

class TSizeConstraints : public TPersistent {
public:
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;
    Integer MinWidth() const { return FMinWidth; }
    void SetMinWidth(Integer Value) { Set(FMinWidth, Value); }
    Integer MinHeight() const { return FMinHeight; }
    void SetMinHeight(Integer Value) { Set(FMinHeight, Value); }
    Integer MaxWidth() const { return FMaxWidth; }  // 0: none
    void SetMaxWidth(Integer Value) { Set(FMaxWidth, Value); }
    Integer MaxHeight() const { return FMaxHeight; }
    void SetMaxHeight(Integer Value) { Set(FMaxHeight, Value); }
    // The size kept within the limits.
    void Apply(Integer& Width, Integer& Height) const;

    TNotifyEvent OnChange;

private:
    void Set(Integer& Field, Integer Value);
    Integer FMinWidth = 0, FMinHeight = 0, FMaxWidth = 0, FMaxHeight = 0;
};

class TMargins : public TPersistent {
public:
    explicit TMargins(Integer Default = 3) : FLeft(Default), FTop(Default), FRight(Default), FBottom(Default) {}
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;
    Integer Left() const { return FLeft; }
    void SetLeft(Integer Value) { Set(FLeft, Value); }
    Integer Top() const { return FTop; }
    void SetTop(Integer Value) { Set(FTop, Value); }
    Integer Right() const { return FRight; }
    void SetRight(Integer Value) { Set(FRight, Value); }
    Integer Bottom() const { return FBottom; }
    void SetBottom(Integer Value) { Set(FBottom, Value); }
    void SetBounds(Integer ALeft, Integer ATop, Integer ARight, Integer ABottom);

    TNotifyEvent OnChange;

private:
    void Set(Integer& Field, Integer Value);
    Integer FLeft, FTop, FRight, FBottom;
};

class TPadding : public TMargins {
public:
    TPadding() : TMargins(0) {}
    const TPropTable* PublishedProperties() const override;
};

// ---------------------------------------------------------------------------------------------
// Drag objects and hints

class TControl;
class TWinControl;
class TPopupMenu;
class TBasicAction;
class TControlActionLink;
// Makes the action link of a control (see MakeActionLink).
using TControlActionLinkClass = std::unique_ptr<TControlActionLink> (*)(TControl* Client);

class TDragObject : public TObject {
public:
    TControl* DragTarget() const { return FDragTarget; }
    TPoint DragPos() const { return FDragPos; }
    bool Dropped() const { return FDropped; }
    bool Cancelling() const { return FCancelling; }
    virtual TCursor GetDragCursor(bool Accepted, Integer X, Integer Y);

private:
    friend class TDragManager;
    TControl* FDragTarget = nullptr;
    TPoint FDragPos;
    bool FDropped = false;
    bool FCancelling = false;
};

// The drag object of a control that starts a drag without making its own.
class TDragControlObject : public TDragObject {
public:
    explicit TDragControlObject(TControl* AControl) : FControl(AControl) {}
    TControl* Control() const { return FControl; }

private:
    TControl* FControl;
};

enum class TDragKind { dkDrag, dkDock };

// The identifiers form files write (ControlsPublished.cpp).
template <>
const std::vector<String>& EnumIdents<TAlign>();
template <>
const std::vector<String>& EnumIdents<TAnchorKind>();
template <>
const std::vector<String>& EnumIdents<TBiDiMode>();
template <>
const std::vector<String>& EnumIdents<TDragMode>();
template <>
const std::vector<String>& EnumIdents<TDragKind>();
template <>
const std::vector<String>& EnumIdents<TBorderStyle>();
template <>
const std::vector<String>& EnumIdents<THelpType>();

// The drag object of a control dragged to be docked: where it would land.
class TDragDockObject : public TDragControlObject {
public:
    using TDragControlObject::TDragControlObject;
    TRect DockRect;  // screen; over no dock site, where the control would float
    TAlign DropAlign = TAlign::alNone;
    TControl* DropOnControl = nullptr;
};

// The LParam of CM_DOCKCLIENT; the result is 0 when the site took the control.
struct TCMDockClient {
    TDragDockObject* DockSource = nullptr;
    TPoint MousePos;  // screen
};

// The LParam of CM_DOCKNOTIFICATION, which a docked control sends its dock site (WParam the
// control) after a WM_SETTEXT or CM_VISIBLECHANGED of its own.
struct TDockNotifyRec {
    UINT ClientMsg = 0;
    WPARAM MsgWParam = 0;
    LPARAM MsgLParam = 0;
};

// The LParam of CM_DRAG; WParam is the TDragMessage.
struct TDragRec {
    TPoint Pos;  // screen
    TDragObject* Source = nullptr;
    TControl* Target = nullptr;
};

// The LParam of CM_HINTSHOW; a non-zero result suppresses the hint.
struct THintInfo {
    TControl* HintControl = nullptr;
    TPoint HintPos;  // screen
    Integer HintMaxWidth = 0;
    TColor HintColor = clInfoBk;
    TRect CursorRect;  // client coordinates of HintControl; leaving it ends the hint
    TPoint CursorPos;  // client coordinates of HintControl
    Integer ReshowTimeout = 0;
    Integer HideTimeout = 0;
    String HintStr;
    void* HintData = nullptr;
};

// The part of a hint before "|" (short) or after it (long; the whole text without one).
String GetShortHint(const String& Hint);
String GetLongHint(const String& Hint);

using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, Integer X, Integer Y)>;
using TMouseWheelEvent = std::function<void(TObject* Sender, TShiftState Shift, Integer WheelDelta, TPoint MousePos, bool& Handled)>;
using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
using TDragOverEvent = std::function<void(TObject* Sender, TObject* Source, Integer X, Integer Y, TDragState State, bool& Accept)>;
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, Integer X, Integer Y)>;
using TStartDragEvent = std::function<void(TObject* Sender, TDragObject*& DragObject)>;
using TEndDragEvent = std::function<void(TObject* Sender, TObject* Target, Integer X, Integer Y)>;
using TCanResizeEvent = std::function<void(TObject* Sender, Integer& NewWidth, Integer& NewHeight, bool& Resize)>;
using TStartDockEvent = std::function<void(TObject* Sender, TDragDockObject*& DragObject)>;
using TDockDropEvent = std::function<void(TObject* Sender, TDragDockObject* Source, Integer X, Integer Y)>;
using TDockOverEvent = std::function<void(TObject* Sender, TDragDockObject* Source, Integer X, Integer Y, TDragState State, bool& Accept)>;
using TUnDockEvent = std::function<void(TObject* Sender, TControl* Client, TWinControl* NewTarget, bool& Allow)>;

// An event of a control, kept out of line: most controls leave most of their events unset, and an
// unset one then costs a shared pointer rather than a whole std::function. It is set, tested,
// called and copied as the std::function it holds. A handler stays alive for its call, so that it
// may clear or replace its own event and still use what it captured.
template <typename F>
class TControlEvent;
template <typename R, typename... A>
class TControlEvent<std::function<R(A...)>> {
    using F = std::function<R(A...)>;

public:
    template <typename H>
        requires(!std::is_same_v<std::remove_cvref_t<H>, TControlEvent>)
    TControlEvent& operator=(H&& Handler) {
        F Value(std::forward<H>(Handler));
        FHandler = Value ? std::make_shared<const F>(std::move(Value)) : nullptr;
        return *this;
    }
    explicit operator bool() const { return FHandler != nullptr; }
    bool operator==(std::nullptr_t) const { return !FHandler; }
    operator const F&() const {
        static const F None;
        return FHandler ? *FHandler : None;
    }
    R operator()(A... Args) const {
        const std::shared_ptr<const F> Running = FHandler;
        return (*Running)(std::forward<A>(Args)...);
    }

private:
    std::shared_ptr<const F> FHandler;  // shared by copies: a handler never changes once set
};

// ---------------------------------------------------------------------------------------------
// TControl

class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;
    // Bounds, look, hint and behaviour; the caption or text where a class shows one.
    const TPropTable* PublishedProperties() const override;
    // The rows of the caption and of the text (the same string), for the classes that show one.
    static TPropInfo PublishedCaption();
    static TPropInfo PublishedText();

    // Builds the message and sends it through WindowProc; returns its Result.
    LRESULT Perform(UINT Msg, WPARAM WParam = 0, LPARAM LParam = 0);
    const TWndMethod& WindowProc() const { return FWindowProc; }
    void SetWindowProc(TWndMethod Value) { FWindowProc = std::move(Value); }
    // Calls the handler of the message's number, down to DefaultHandler.
    virtual void Dispatch(TMessage& Message);
    virtual void DefaultHandler(TMessage& Message);

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* AParent);
    // A control is streamed by its parent.
    bool HasParent() const override { return true; }

    // Bounds, in the parent's client coordinates; reading them settles any left unsettled.
    Integer Left() const { Settle(); return FLeft; }
    void SetLeft(Integer Value) { SetBounds(Value, Top(), Width(), Height()); }
    Integer Top() const { Settle(); return FTop; }
    void SetTop(Integer Value) { SetBounds(Left(), Value, Width(), Height()); }
    Integer Width() const { Settle(); return FWidth; }
    void SetWidth(Integer Value) { SetBounds(Left(), Top(), Value, Height()); }
    Integer Height() const { Settle(); return FHeight; }
    void SetHeight(Integer Value) { SetBounds(Left(), Top(), Width(), Value); }
    TRect BoundsRect() const { Settle(); return Bounds(FLeft, FTop, FWidth, FHeight); }
    void SetBoundsRect(const TRect& R) { SetBounds(R.Left, R.Top, R.Width(), R.Height()); }
    // Applies the constraints and OnCanResize, moves the control and realigns the parent.
    virtual void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight);

    virtual TRect ClientRect();
    Integer ClientWidth() { return ClientRect().Width(); }
    void SetClientWidth(Integer Value) { SetClientSize({Value, ClientHeight()}); }
    Integer ClientHeight() { return ClientRect().Height(); }
    void SetClientHeight(Integer Value) { SetClientSize({ClientWidth(), Value}); }
    // The screen point of the client origin.
    virtual TPoint ClientOrigin();
    TPoint ClientToScreen(const TPoint& P) { const TPoint O = ClientOrigin(); return {P.X + O.X, P.Y + O.Y}; }
    TPoint ScreenToClient(const TPoint& P) { const TPoint O = ClientOrigin(); return {P.X - O.X, P.Y - O.Y}; }
    TPoint ClientToParent(const TPoint& P, TWinControl* AParent = nullptr);
    TPoint ParentToClient(const TPoint& P, TWinControl* AParent = nullptr);

    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible, and so is every parent up to a window that shows.
    virtual bool Showing() const;
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign Value);
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors Value);
    // Made on first use: a control that never asks keeps none (a form file then stores none).
    TSizeConstraints* Constraints();
    bool AutoSize() const { return FAutoSize; }
    virtual void SetAutoSize(bool Value);
    TMargins* Margins();  // made on first use, as Constraints
    bool AlignWithMargins() const { return FAlignWithMargins; }
    void SetAlignWithMargins(bool Value);

    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value) { FFont->Assign(Value); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor Value);
    // Shown by a right click (WM_CONTEXTMENU) on the control when its AutoPopup is on.
    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* Value);
    const String& Hint() const { return FHint; }
    void SetHint(const String& Value) { FHint = Value; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool Value);
    TBiDiMode BiDiMode() const { return FBiDiMode; }
    void SetBiDiMode(TBiDiMode Value);
    bool ParentBiDiMode() const { return FParentBiDiMode; }
    void SetParentBiDiMode(bool Value);
    bool UseRightToLeftAlignment() const { return FBiDiMode == TBiDiMode::bdRightToLeft; }
    bool UseRightToLeftReading() const { return FBiDiMode != TBiDiMode::bdLeftToRight; }
    // The action whose caption, enabled state, hint and visibility the control takes, and which a
    // click runs when the control has no OnClick of its own.
    TBasicAction* Action() const;
    void SetAction(TBasicAction* Value);
    TControlActionLink* ActionLink() const { return FActionLink.get(); }
    THelpType HelpType() const { return FHelpType; }
    void SetHelpType(THelpType Value) { FHelpType = Value; }
    const String& HelpKeyword() const { return FHelpKeyword; }
    void SetHelpKeyword(const String& Value) { FHelpKeyword = Value; }
    THelpContext HelpContext() const { return FHelpContext; }
    void SetHelpContext(THelpContext Value) { FHelpContext = Value; }
    // Lets the action update itself (OnUpdate), as the application does when idle.
    void InitiateAction();
    // Offered an action that found no handler of its own; true when the control carried it out.
    virtual bool ExecuteAction(TBasicAction* Action);
    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode Value) { FDragMode = Value; }
    TCursor DragCursor() const { return FDragCursor; }
    void SetDragCursor(TCursor Value) { FDragCursor = Value; }
    // Docking: dkDock drags the control to dock sites. HostDockSite is the site it is docked in.
    TDragKind DragKind() const { return FDragKind; }
    void SetDragKind(TDragKind Value) { FDragKind = Value; }
    TWinControl* HostDockSite() const { return FHostDockSite; }
    // Docks the control into NewDockSite (a dock site), or floats it with nullptr: a form on its
    // own, any other control in a host form. False when the site is none or its host refused.
    bool ManualDock(TWinControl* NewDockSite, TControl* DropControl = nullptr, TAlign ControlSide = TAlign::alNone);
    // Floats the control at ScreenPos.
    void ManualFloat(const TRect& ScreenPos);
    // Moves the control into NewDockSite at ARect (its client coordinates), or off any site
    // with nullptr at ARect on the screen; the old site's remove step runs last.
    void Dock(TWinControl* NewDockSite, const TRect& ARect);

    // The caption: the window's text once a window exists.
    virtual String Text();
    void SetText(const String& Value);
    String Caption() { return Text(); }
    void SetCaption(const String& Value) { SetText(Value); }

    TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle Value) { FControlStyle = Value; }
    TControlState ControlState() const { return FControlState; }
    void SetControlState(TControlState Value) { FControlState = Value; }

    virtual void Invalidate();
    void Repaint();
    virtual void Update();
    void Refresh() { Repaint(); }
    void BringToFront() { SetZOrder(true); }
    void SendToBack() { SetZOrder(false); }
    // Tells the forms this control sits on that Sender starts a mode of its own (a menu, a
    // drop-down): their focused controls close theirs (CM_CANCELMODE with Sender in LParam).
    void SendCancelMode(TControl* Sender);

    // Dragging: starts now, or once the mouse moved Threshold pixels (-1: the system's).
    void BeginDrag(bool Immediate, Integer Threshold = -1);
    void EndDrag(bool Drop);
    bool Dragging() const;
    virtual void DragDrop(TObject* Source, Integer X, Integer Y);

    // Multiplies positions, sizes and the font by M / D.
    void ScaleBy(Integer M, Integer D) { ChangeScale(M, D); }

    TControlEvent<TNotifyEvent> OnClick;
    TControlEvent<TNotifyEvent> OnDblClick;
    TControlEvent<TMouseEvent> OnMouseDown;
    TControlEvent<TMouseEvent> OnMouseUp;
    TControlEvent<TMouseMoveEvent> OnMouseMove;
    TControlEvent<TMouseWheelEvent> OnMouseWheel;
    TControlEvent<TNotifyEvent> OnMouseEnter;
    TControlEvent<TNotifyEvent> OnMouseLeave;
    TControlEvent<TNotifyEvent> OnResize;
    TControlEvent<TCanResizeEvent> OnCanResize;
    TControlEvent<TDragOverEvent> OnDragOver;
    TControlEvent<TDragDropEvent> OnDragDrop;
    TControlEvent<TStartDragEvent> OnStartDrag;
    TControlEvent<TEndDragEvent> OnEndDrag;
    TControlEvent<TStartDockEvent> OnStartDock;
    TControlEvent<TEndDragEvent> OnEndDock;

protected:
    virtual void WndProc(TMessage& Message);
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // A control read from a stream goes into the parent it is read under.
    void ReadState(TReader* Reader) override;

    virtual void Click();
    virtual void DblClick();
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y);
    virtual void MouseMove(TShiftState Shift, Integer X, Integer Y);
    virtual bool DoMouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos);
    virtual void MouseEnter();
    virtual void MouseLeave();
    virtual void Resize();
    virtual bool CanResize(Integer& NewWidth, Integer& NewHeight);
    // The size AutoSize takes; false keeps the current size.
    virtual bool CanAutoSize(Integer& NewWidth, Integer& NewHeight);
    void AdjustSize();
    virtual void DragOver(TObject* Source, Integer X, Integer Y, TDragState State, bool& Accept);
    virtual void DoStartDrag(TDragObject*& DragObject);
    virtual void DoEndDrag(TObject* Target, Integer X, Integer Y);
    virtual void DoStartDock(TDragDockObject*& DragObject);
    virtual void DoEndDock(TObject* Target, Integer X, Integer Y);
    // Tells the dock site about a WM_SETTEXT or CM_VISIBLECHANGED of the docked control.
    void SendDockNotification(UINT Msg, WPARAM WParam, LPARAM LParam);
    virtual void ChangeScale(Integer M, Integer D);
    // The action changed: with CheckDefaults only the properties still at their defaults follow.
    virtual void ActionChange(TObject* Sender, bool CheckDefaults);
    virtual TControlActionLinkClass GetActionLinkClass();
    virtual void SetZOrder(bool TopMost);
    virtual void SetClientSize(TSize Value);
    void SetTextBuf(const String& Value) { FText = Value; }
    // Asks the parent to realign, and records where the anchors hold the control.
    void RequestAlign();
    void UpdateAnchorRules();
    // The parent's realignment moves the control here without asking for another one.
    void UpdateBoundsRect(const TRect& R);
    // A container may leave the bounds of hidden children to be set when they are read (a
    // pager whose pages would all move on each added row). It counts itself here while some
    // wait; until none do, reading a control's bounds first settles its parents', outermost
    // first, then its own.
    static void CountUnsettledBounds(Integer Delta) { GUnsettledBounds += Delta; }
    virtual void SettleBounds() {}
    void Settle() const {
        if (GUnsettledBounds > 0) const_cast<TControl*>(this)->SettleChain();
    }

    // Message handlers; an override calls the one of its base class for the inherited work.
    void WMMouseButton(TMessage& Message);
    void WMMouseMove(TMessage& Message);
    void WMCancelMode(TMessage& Message);
    void CMVisibleChanged(TMessage& Message);
    void CMEnabledChanged(TMessage& Message);
    void CMFontChanged(TMessage& Message);
    void CMColorChanged(TMessage& Message);
    void CMParentFontChanged(TMessage& Message);
    void CMParentColorChanged(TMessage& Message);
    void CMParentShowHintChanged(TMessage& Message);
    void CMParentBiDiModeChanged(TMessage& Message);
    void CMHitTest(TMessage& Message);
    void CMMouseEnter(TMessage& Message);
    void CMMouseLeave(TMessage& Message);
    void CMMouseWheel(TMessage& Message);
    void CMDrag(TMessage& Message);
    // CM_DRAG of a docking drag: a dock site's DockOver, or DockDrop.
    void CMDockDrag(TMessage& Message, TDragDockObject* Source, TPoint P);

    TWinControl* FParent = nullptr;
    Integer FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    TColor FColor = clWindow;
    String FText;
    TControlStyle FControlStyle;
    TControlState FControlState;
    bool FVisible = true;

private:
    friend class TWinControl;
    friend class TDragManager;
    void SettleChain();
    static inline Integer GUnsettledBounds = 0;
    void FontChanged(TObject* Sender);
    void ConstraintsChanged(TObject* Sender);
    void MarginsChanged(TObject* Sender);
    void InvalidateControl(bool IsVisible, bool IsOpaque);
    // Sets the fields, keeps the anchor rules and tells the control about a new size.
    void ApplyBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight);

    TWndMethod FWindowProc;
    TAlign FAlign = TAlign::alNone;
    TAnchors FAnchors{TAnchorKind::akLeft, TAnchorKind::akTop};
    // Distance to the parent's right and bottom edge, and the centre for a free axis.
    TPoint FAnchorFar;
    TPoint FAnchorCentre;
    TSize FAnchorParentSize;
    std::unique_ptr<TSizeConstraints> FConstraints;
    std::unique_ptr<TMargins> FMargins;
    bool FAlignWithMargins = false;
    bool FAutoSize = false;
    bool FEnabled = true;
    std::unique_ptr<TFont> FFont;
    bool FParentFont = true;
    bool FParentColor = true;
    bool FShowHint = false;
    bool FParentShowHint = true;
    TBiDiMode FBiDiMode = TBiDiMode::bdLeftToRight;
    bool FParentBiDiMode = true;
    TCursor FCursor = crDefault;
    TPopupMenu* FPopupMenu = nullptr;
    std::unique_ptr<TControlActionLink> FActionLink;
    THelpType FHelpType = THelpType::htContext;
    String FHelpKeyword;
    THelpContext FHelpContext = 0;
    String FHint;
    TDragMode FDragMode = TDragMode::dmManual;
    TDragKind FDragKind = TDragKind::dkDrag;
    TWinControl* FHostDockSite = nullptr;
    TCursor FDragCursor = crDrag;
    bool FMouseInControl = false;
};

// ---------------------------------------------------------------------------------------------
// TWinControl

struct TCreateParams {
    String Caption;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    Integer X = 0, Y = 0, Width = 0, Height = 0;
    HWND WndParent = nullptr;
    void* Param = nullptr;
    WNDCLASS WindowClass;
    String WinClassName;
};

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    // The tab order and stop, the look of the window and its padding.
    const TPropTable* PublishedProperties() const override;
    // Every windowed control this one owns lays out once, after all have loaded.
    void EndLoading() override;
    // TabStop's row for a class whose controls stop by default.
    static TPropInfo PublishedTabStop(bool Default);
    // A windowed control child of no control: its window lives inside ParentWindow.
    static TWinControl* CreateParented(HWND ParentWindow);
    // Destroys the window and then the child controls.
    ~TWinControl() override;

    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;

    // The window, made (with the parents' windows) when first asked for.
    HWND Handle();
    bool HandleAllocated() const { return FHandle != nullptr; }
    void HandleNeeded();
    void DestroyHandle();
    // Destroys the window now; it is made again the next time it is needed, or at once if the
    // control shows.
    void RecreateWnd();
    // Takes the window from the control, so that a parent change in between leaves it alive with
    // its capture, timers and focus; GiveBackHandle returns it, and the focus it held comes back
    // once the control is inserted in its new parent.
    HWND DetachHandle();
    void GiveBackHandle(HWND Wnd);
    HWND ParentWindow() const { return FParentWindow; }
    void SetParentWindow(HWND Value);

    Integer ControlCount() const { return Integer(FControls.size()); }
    TControl* Controls(Integer Index) const { return FControls.at(size_t(Index)); }
    void InsertControl(TControl* AControl);
    void RemoveControl(TControl* AControl);
    bool ContainsControl(TControl* Control) const;  // this control or a descendant
    // The child at a client point, the topmost first; windowed children only when allowed. With
    // AllLevels a windowed child found is searched in turn, and the innermost control is taken.
    TControl* ControlAtPos(const TPoint& Pos, bool AllowDisabled, bool AllowWinControls = false, bool AllLevels = false);
    // Sends a message to every child; Broadcast stops at the first non-zero result.
    void Broadcast(TMessage& Message);
    void NotifyControls(UINT Msg);

    // The root's controls among the children, after the root's other components.
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

    void DisableAlign();
    void EnableAlign();  // realigns when the last Disable is undone
    bool AlignDisabled() const { return FAlignLevel > 0; }
    void Realign();

    bool Showing() const override { return FShowing; }
    TRect ClientRect() override;
    TPoint ClientOrigin() override;
    String Text() override;
    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
    void Invalidate() override;
    void Update() override;

    // Focus and tab order.
    virtual bool CanFocus();
    bool Focused();
    virtual void SetFocus();
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value);
    Integer TabOrder() const;
    void SetTabOrder(Integer Value);
    // Every windowed descendant in tab order.
    void GetTabOrderList(std::vector<TWinControl*>& List);
    TWinControl* FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop, bool CheckParent);
    void SelectFirst();
    void SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop);

    bool DoubleBuffered() const { return FDoubleBuffered; }
    void SetDoubleBuffered(bool Value);
    // An inner border in the control's colour: the children align inside it.
    Integer BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(Integer Value);
    // The classic three-dimensional look of borders; with ParentCtl3D the parent's choice.
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool Value);
    bool ParentCtl3D() const { return FParentCtl3D; }
    void SetParentCtl3D(bool Value);
    bool ParentBackground() const { return FControlStyle.Contains(TControlStyleItem::csParentBackground); }
    void SetParentBackground(bool Value);
    TBrush* Brush() const { return FBrush.get(); }
    TPadding* Padding();  // made on first use, as Constraints

    // Paints the graphic children from First on (nullptr: all) into DC.
    void PaintControls(HDC DC, TControl* First);
    // Paints the control and its children into DC at (X, Y).
    void PaintTo(HDC DC, Integer X, Integer Y);

    // Docking site: controls dragged with dkDock, or ManualDock, land here.
    bool DockSite() const { return FDockSite; }
    void SetDockSite(bool Value) { FDockSite = Value; }
    Integer DockClientCount() const { return Integer(FDockClients.size()); }
    TControl* DockClients(Integer Index) const { return FDockClients.at(size_t(Index)); }
    // A control dragged in was dropped here: fires OnDockDrop.
    virtual void DockDrop(TDragDockObject* Source, Integer X, Integer Y);
    // Asks OnUnDock whether Client may leave for NewTarget, then sends CM_UNDOCKCLIENT.
    virtual bool DoUnDock(TWinControl* NewTarget, TControl* Client);

    TControlEvent<TKeyEvent> OnKeyDown;
    TControlEvent<TKeyEvent> OnKeyUp;
    TControlEvent<TKeyPressEvent> OnKeyPress;
    TControlEvent<TNotifyEvent> OnEnter;
    TControlEvent<TNotifyEvent> OnExit;
    TControlEvent<TDockDropEvent> OnDockDrop;
    TControlEvent<TDockOverEvent> OnDockOver;
    TControlEvent<TUnDockEvent> OnUnDock;

protected:
    // A docking drag moves over the site: PositionDockRect places the dock rectangle, then
    // OnDockOver decides.
    virtual void DockOver(TDragDockObject* Source, Integer X, Integer Y, TDragState State, bool& Accept);
    // Where a control dropped here would go, on the screen: the client area.
    virtual void PositionDockRect(TDragDockObject* Source);
    // The steps that put a docked control in (as a child at ARect) and take it out.
    virtual void DoAddDockClient(TControl* Client, const TRect& ARect);
    virtual void DoRemoveDockClient(TControl* Client) { (void)Client; }
    void CMDockClient(TMessage& Message);
    void WndProc(TMessage& Message) override;
    void Loaded() override;
    void ReadState(TReader* Reader) override;  // aligns the children once all are read
    virtual void CreateParams(TCreateParams& Params);
    // Takes the class of an existing window class, whose procedure becomes the default one.
    void CreateSubClass(TCreateParams& Params, LPCSTR ClassName);
    virtual void CreateWnd();
    virtual void CreateWindowHandle(const TCreateParams& Params);
    virtual void DestroyWnd();
    virtual void CreateHandle();
    // Lays out the children within Rect: aligned ones in order of alignment, then anchored ones.
    virtual void AlignControls(TControl* AControl, TRect& Rect);
    virtual void AdjustClientRect(TRect& Rect);
    virtual void CustomAlignPosition(TControl* Control, Integer& NewLeft, Integer& NewTop,
                                     Integer& NewWidth, Integer& NewHeight);
    bool CanAutoSize(Integer& NewWidth, Integer& NewHeight) override;
    void ChangeScale(Integer M, Integer D) override;
    void SetZOrder(bool TopMost) override;
    void SetClientSize(TSize Value) override;
    // Whether the control may show with no parent control (a form, or one with ParentWindow).
    virtual bool ShowsWithoutParent() const { return FParentWindow != nullptr; }
    void UpdateControlState();
    void UpdateShowing();
    // Draws through the default window procedure; TCustomControl paints its canvas instead.
    virtual void PaintWindow(HDC DC);
    void PaintHandler(TMessage& Message);
    // Has the parent paint its background into DC, offset to this control's position.
    void PaintParentBackground(HDC DC);

    virtual void KeyDown(Word& Key, TShiftState Shift);
    virtual void KeyUp(Word& Key, TShiftState Shift);
    virtual void KeyPress(char& Key);
    virtual void DoEnter();
    virtual void DoExit();
    bool DoKeyDown(TMessage& Message);
    bool DoKeyUp(TMessage& Message);
    bool DoKeyPress(TMessage& Message);

    void WMPaint(TMessage& Message);
    void WMEraseBkgnd(TMessage& Message);
    void WMPrintClient(TMessage& Message);
    void WMSetFocus(TMessage& Message);
    void WMKillFocus(TMessage& Message);
    void WMKeyDown(TMessage& Message);
    void WMKeyUp(TMessage& Message);
    void WMChar(TMessage& Message);
    void WMSysChar(TMessage& Message);
    void WMWindowPosChanged(TMessage& Message);
    void WMSetCursor(TMessage& Message);
    void WMMouseWheel(TMessage& Message);
    void WMMouseLeave(TMessage& Message);
    void WMContextMenu(TMessage& Message);
    void CNKeyDown(TMessage& Message);
    void CNChar(TMessage& Message);
    void CNSysChar(TMessage& Message);
    void CMShowingChanged(TMessage& Message);
    void CMVisibleChanged(TMessage& Message);
    void CMEnabledChanged(TMessage& Message);
    void CMFontChanged(TMessage& Message);
    void CMColorChanged(TMessage& Message);
    void CMShowHintChanged(TMessage& Message);
    void CMBiDiModeChanged(TMessage& Message);
    void CMDialogKey(TMessage& Message);
    void CMDialogChar(TMessage& Message);
    void CMFocusChanged(TMessage& Message);
    void CMEnter(TMessage& Message);
    void CMExit(TMessage& Message);
    void CMTextChanged(TMessage& Message);
    void WMCtlColor(TMessage& Message);
    // The control's font colour and background: its brush.
    void CNCtlColor(TMessage& Message);
    void CMCtl3DChanged(TMessage& Message);
    void CMParentCtl3DChanged(TMessage& Message);

    HWND FHandle = nullptr;
    WNDPROC FDefWndProc = DefWindowProc;

private:
    friend class TControl;
    friend LRESULT ControlWindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
    bool IsControlMouseMsg(TMessage& Message);
    bool IsMenuKey(const TMessage& Message);
    void ContextMenuFromKey();
    void AlignControl(TControl* AControl);
    // Puts the children read with a tab order into that order.
    void FixupTabList();
    void MoveInTabList(Integer Value);
    void AnchorControls(const TRect& Client);
    void UpdateBrush();
    // Bounds from the window's place in its parent.
    void UpdateBounds();
    void DoubleBufferedPaint(TMessage& Message);
    void PaintBackground(HDC DC);

    HWND FParentWindow = nullptr;
    HWND FDetachedFocus = nullptr;
    std::vector<TControl*> FControls;
    std::vector<TWinControl*> FTabList;
    bool FTabStop = false;
    Integer FReadTabOrder = -1;  // while read from a form file
    bool FShowing = false;
    bool FDoubleBuffered = false;
    Integer FBorderWidth = 0;
    bool FCtl3D = true;
    bool FParentCtl3D = true;
    Integer FAlignLevel = 0;
    TRect FAlignedClient;  // the client area of the last alignment
    std::unique_ptr<TBrush> FBrush;
    std::unique_ptr<TPadding> FPadding;
    bool FDockSite = false;
    std::vector<TControl*> FDockClients;
};

// ---------------------------------------------------------------------------------------------
// Canvases of controls, TCustomControl and TGraphicControl

// A canvas on a control: the control's own window DC, or for a graphic control its parent's,
// moved to the control and clipped to it. Outside painting the DC is fetched on first use and
// given back by FreeHandle.
class TControlCanvas : public TCanvas {
public:
    ~TControlCanvas() override;
    TControl* Control() const { return FControl; }
    void SetControl(TControl* Value);
    void FreeHandle();

protected:
    void CreateHandle() override;

private:
    TControl* FControl = nullptr;
    HWND FWindow = nullptr;
    HDC FDeviceContext = nullptr;
};

class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;
    // Made on first use: a control that never paints keeps none.
    TCanvas* Canvas();

protected:
    virtual void Paint() {}
    void PaintWindow(HDC DC) override;

private:
    std::unique_ptr<TControlCanvas> FCanvas;
};

class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* AOwner);
    ~TGraphicControl() override;
    TCanvas* Canvas();  // made on first use, as TCustomControl's
    void Dispatch(TMessage& Message) override;

protected:
    virtual void Paint() {}
    void WMPaint(TMessage& Message);

private:
    std::unique_ptr<TControlCanvas> FCanvas;
};

// ---------------------------------------------------------------------------------------------
// Global helpers

class TCustomForm;

// The control that owns a window made by this framework.
TWinControl* FindControl(HWND Wnd);
// The enabled (or any) control at a screen point, the innermost first.
TControl* FindDragTarget(const TPoint& Pos, bool AllowDisabled);
// The form a control sits on (its top-level form), or nullptr.
TCustomForm* GetParentForm(TControl* Control, bool TopForm = true);
// The control that has the mouse captured, and capturing it for one: a graphic control captures
// through its parent's window.
TControl* GetCaptureControl();
void SetCaptureControl(TControl* Control);
// A hidden window whose messages go to Method, for components that need one (timers).
HWND AllocateHWnd(TWndMethod Method);
void DeallocateHWnd(HWND Wnd);
// The control drag in progress, if any.
TDragObject* DragObject();
