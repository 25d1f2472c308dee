// Mouse input: buttons, clicks, capture, enter and leave, the wheel, cursors and dragging.
#include <cstdlib>
#include <memory>
#include <utility>

#include "platform/forms/ActnList.h"
#include "platform/forms/ControlWatch.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/FormsPrivate.h"
#include "platform/forms/Menus.h"

using enum TControlStyleItem;

namespace {

TControl* CaptureControl = nullptr;
TControl* MouseControl = nullptr;

// Where the mouse was for the message being handled: input waiting behind it has moved on.
POINT MessageCursorPos() {
    const DWORD Pos = GetMessagePos();
    return {GET_X_LPARAM(LPARAM(Pos)), GET_Y_LPARAM(LPARAM(Pos))};
}

HWND WindowOf(TControl* C) {
    if (auto* W = dynamic_cast<TWinControl*>(C)) return W->HandleAllocated() ? W->Handle() : nullptr;
    return C->Parent() && C->Parent()->HandleAllocated() ? C->Parent()->Handle() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The drag in progress

class TDragManager {
public:
    static TDragManager& Current() {
        static TDragManager Manager;
        return Manager;
    }

    void Start(TControl* Source, bool Immediate, Integer Threshold) {
        if (FSource) return;
        TDragObject* Object = nullptr;
        if (Source->DragKind() == TDragKind::dkDock) {
            TDragDockObject* Dock = nullptr;
            Source->DoStartDock(Dock);
            FOwned.reset(Dock ? nullptr : new TDragDockObject(Source));
            FDock = Dock ? Dock : static_cast<TDragDockObject*>(FOwned.get());
            FObject = FDock;
            FSourceRect = ScreenBounds(Source);
            FDock->DockRect = FSourceRect;
        } else {
            Source->DoStartDrag(Object);
            FOwned.reset(Object ? nullptr : new TDragControlObject(Source));
            FObject = Object ? Object : FOwned.get();
            FDock = nullptr;
        }
        FSource = Source;
        FThreshold = Threshold < 0 ? GetSystemMetrics(SM_CXDRAG) : Threshold;
        FStart = MessageCursorPos();
        FStarted = false;
        SetCaptureControl(Source);
        if (Immediate) MoveTo(FStart);
    }

    bool Active() const { return FSource != nullptr; }
    TControl* Source() const { return FSource; }
    TDragObject* Object() const { return FObject; }

    // Mouse messages reach the source while it drags; true when the drag took the message.
    bool Handle(TControl* Control, const TMessage& M) {
        if (Control != FSource) return false;
        const POINT P = MessageCursorPos();
        switch (M.Msg) {
            case WM_MOUSEMOVE:
                if (!FStarted && std::abs(P.X - FStart.X) < FThreshold && std::abs(P.Y - FStart.Y) < FThreshold)
                    return true;
                MoveTo(P);
                return true;
            case WM_LBUTTONUP: Finish(FStarted); return true;
            case WM_RBUTTONDOWN: Finish(false); return true;
            default: return false;
        }
    }

    void Finish(bool Drop) {
        if (!FSource) return;
        TControl* Source = FSource;
        TControl* Target = FObject->FDragTarget;
        const TPoint Pos = FObject->FDragPos;
        const bool Accepted = FAccepted;
        FSource = nullptr;
        if (GetCaptureControl() == Source) SetCaptureControl(nullptr);
        if (FDock) Drop = Drop && FStarted && LeavesHost(Source, Target, Accepted);
        FObject->FDropped = Drop && Target && Accepted;
        FObject->FCancelling = !Drop;
        if (Target) Send(Target, FObject->FDropped ? TDragMessage::dmDragDrop : TDragMessage::dmDragLeave, Pos);
        if (FDock && Drop && !Target) Source->ManualFloat(FDock->DockRect);
        TPoint Local = Target ? Target->ScreenToClient(Pos) : TPoint{};
        if (FDock) Source->DoEndDock(FObject->FDropped ? Target : nullptr, Local.X, Local.Y);
        else Source->DoEndDrag(FObject->FDropped ? Target : nullptr, Local.X, Local.Y);
        FOwned.reset();
        FObject = nullptr;
        FDock = nullptr;
    }

    void Forget(TControl* Control) {
        if (FObject && FObject->FDragTarget == Control) FObject->FDragTarget = nullptr;
        if (FSource == Control) {
            FSource = nullptr;
            FOwned.reset();
            FObject = nullptr;
            FDock = nullptr;
        }
    }

private:
    static TRect ScreenBounds(TControl* C) {
        const TPoint O = C->Parent() ? C->Parent()->ClientToScreen({C->Left(), C->Top()}) : TPoint{C->Left(), C->Top()};
        return Bounds(O.X, O.Y, C->Width(), C->Height());
    }

    // The innermost dock site under P that is neither the dragged control nor inside it.
    TWinControl* FindDockSite(TPoint P) const {
        for (TControl* C = FindDragTarget(P, false); C; C = C->Parent()) {
            auto* Site = dynamic_cast<TWinControl*>(C);
            if (!Site || !Site->DockSite()) continue;
            if (auto* Dragged = dynamic_cast<TWinControl*>(FSource); Dragged && Dragged->ContainsControl(Site)) continue;
            return Site;
        }
        return nullptr;
    }

    // A dock drop needs the old site to let the control go (unless it stays there).
    static bool LeavesHost(TControl* Source, TControl* Target, bool Accepted) {
        TWinControl* Host = Source->HostDockSite();
        if (Target && !Accepted) return false;
        if (!Host || Host == Target) return true;
        return Host->DoUnDock(static_cast<TWinControl*>(Target), Source);
    }

    void MoveTo(TPoint P) {
        FStarted = true;
        TControl* Target = FDock ? FindDockSite(P) : FindDragTarget(P, false);
        if (FDock) FDock->DockRect = Bounds(FSourceRect.Left + P.X - FStart.X, FSourceRect.Top + P.Y - FStart.Y,
                                             FSourceRect.Width(), FSourceRect.Height());
        if (Target != FObject->FDragTarget) {
            if (FObject->FDragTarget) Send(FObject->FDragTarget, TDragMessage::dmDragLeave, P);
            FObject->FDragTarget = Target;
            if (Target) Send(Target, TDragMessage::dmDragEnter, P);
        }
        FObject->FDragPos = P;
        FAccepted = Target && Send(Target, TDragMessage::dmDragMove, P);
        ::SetCursor(CursorHandle(FObject->GetDragCursor(FAccepted, P.X, P.Y)));
    }

    bool Send(TControl* Target, TDragMessage Kind, TPoint P) {
        TDragRec Rec{P, FObject, Target};
        return Target->Perform(CM_DRAG, WPARAM(Kind), reinterpret_cast<LPARAM>(&Rec)) != 0;
    }

    TControl* FSource = nullptr;
    TDragObject* FObject = nullptr;
    TDragDockObject* FDock = nullptr;  // FObject, for a docking drag
    TRect FSourceRect;
    std::unique_ptr<TDragObject> FOwned;
    POINT FStart;
    Integer FThreshold = 0;
    bool FStarted = false;
    bool FAccepted = false;
};

TCursor TDragObject::GetDragCursor(bool Accepted, Integer, Integer) {
    if (!Accepted) return crNoDrop;
    if (auto* C = dynamic_cast<TDragControlObject*>(this)) return C->Control()->DragCursor();
    return crDrag;
}

TDragObject* DragObject() { return TDragManager::Current().Object(); }

void TControl::BeginDrag(bool Immediate, Integer Threshold) {
    TDragManager::Current().Start(this, Immediate, Threshold);
}

void TControl::EndDrag(bool Drop) {
    if (TDragManager::Current().Source() == this) TDragManager::Current().Finish(Drop);
}

bool TControl::Dragging() const { return TDragManager::Current().Source() == this; }

void TControl::DoStartDrag(TDragObject*& DragObject) {
    if (OnStartDrag) OnStartDrag(this, DragObject);
}

void TControl::DoEndDrag(TObject* Target, Integer X, Integer Y) {
    if (OnEndDrag) OnEndDrag(this, Target, X, Y);
}

void TControl::DragOver(TObject* Source, Integer X, Integer Y, TDragState State, bool& Accept) {
    if (OnDragOver) OnDragOver(this, Source, X, Y, State, Accept);
}

void TControl::DragDrop(TObject* Source, Integer X, Integer Y) {
    if (OnDragDrop) OnDragDrop(this, Source, X, Y);
}

void TControl::CMDrag(TMessage& Message) {
    auto* Rec = reinterpret_cast<TDragRec*>(Message.LParam);
    const TPoint P = ScreenToClient(Rec->Pos);
    if (auto* Dock = dynamic_cast<TDragDockObject*>(Rec->Source)) {
        CMDockDrag(Message, Dock, P);
        return;
    }
    // Handlers see the dragged control when the framework made the drag object.
    TObject* Source = Rec->Source;
    if (auto* C = dynamic_cast<TDragControlObject*>(Rec->Source)) Source = C->Control();
    const auto Kind = TDragMessage(Message.WParam);
    if (Kind == TDragMessage::dmDragDrop) {
        DragDrop(Source, P.X, P.Y);
        return;
    }
    const TDragState State = Kind == TDragMessage::dmDragEnter   ? TDragState::dsDragEnter
                             : Kind == TDragMessage::dmDragLeave ? TDragState::dsDragLeave
                                                                 : TDragState::dsDragMove;
    bool Accept = bool(OnDragOver);
    DragOver(Source, P.X, P.Y, State, Accept);
    Message.Result = Accept;
}

TControl* FindDragTarget(const TPoint& Pos, bool AllowDisabled) {
    TWinControl* Win = FindControl(WindowFromPoint(Pos));
    if (!Win) return nullptr;
    TControl* Inner = Win->ControlAtPos(Win->ScreenToClient(Pos), AllowDisabled);
    return Inner ? Inner : Win;
}

// ---------------------------------------------------------------------------------------------
// Capture and the control under the mouse

TControl* GetCaptureControl() {
    HWND Wnd = GetCapture();
    if (!Wnd) return nullptr;
    if (CaptureControl && WindowOf(CaptureControl) == Wnd) return CaptureControl;
    return FindControl(Wnd);
}

void SetCaptureControl(TControl* Control) {
    CaptureControl = nullptr;
    if (!Control) {
        ReleaseCapture();
        return;
    }
    HWND Wnd = WindowOf(Control);
    if (!Wnd) return;
    SetCapture(Wnd);
    CaptureControl = Control;
}

void TrackMouseControl(TControl* Control) {
    if (Control == MouseControl) return;
    TControl* Old = std::exchange(MouseControl, Control);
    if (Old) Old->Perform(CM_MOUSELEAVE);
    if (!Control) return;
    if (HWND Wnd = WindowOf(Control)) {
        TRACKMOUSEEVENT Track;
        Track.dwFlags = TME_LEAVE;
        Track.hwndTrack = Wnd;
        TrackMouseEvent(&Track);
    }
    Control->Perform(CM_MOUSEENTER);
}

// The capture sends every move to one control, so the pointer leaving it and coming back is
// seen here; it hears CM_MOUSELEAVE and CM_MOUSEENTER as if it had no capture.
void TrackMouseMessage(TControl* Control, const TMessage& Message) {
    const TRect Client = Control->ClientRect();
    const bool Outside = GetCaptureControl() == Control &&
                         !PtInRect(&Client, {GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)});
    TrackMouseControl(Outside ? nullptr : Control);
}

namespace {
thread_local TControlWatch* Watches = nullptr;  // the innermost first
}  // namespace

TControlWatch::TControlWatch(TControl* Control) : FControl(Control), FOuter(Watches) { Watches = this; }

TControlWatch::~TControlWatch() { Watches = FOuter; }

void FormsControlDestroying(TControl* Control) {
    for (TControlWatch* Watch = Watches; Watch; Watch = Watch->FOuter)
        if (Watch->FControl == Control) Watch->FControl = nullptr;
    if (MouseControl == Control) MouseControl = nullptr;
    if (CaptureControl == Control) {
        CaptureControl = nullptr;
        ReleaseCapture();
    }
    TDragManager::Current().Forget(Control);
    Application->ControlDestroying(Control);
}

void TWinControl::WMMouseLeave(TMessage& Message) {
    if (MouseControl == this || (MouseControl && MouseControl->Parent() == this && !dynamic_cast<TWinControl*>(MouseControl)))
        TrackMouseControl(nullptr);
    DefaultHandler(Message);
}

// The menu of the control under the point, or of this one for the keyboard's (-1, -1); a
// control without one leaves the message to go on to the parent.
void TWinControl::WMContextMenu(TMessage& Message) {
    TPoint P{GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)};
    TControl* Target = this;
    if (P.X == -1 && P.Y == -1) P = ClientToScreen({0, 0});
    else if (TControl* C = ControlAtPos(ScreenToClient(P), false)) Target = C;
    TPopupMenu* Menu = Target->PopupMenu();
    if (Menu && Menu->AutoPopup()) {
        Menu->SetPopupComponent(Target);
        Menu->Popup(P.X, P.Y);
        Message.Result = 1;
        return;
    }
    DefaultHandler(Message);
}

bool TWinControl::IsControlMouseMsg(TMessage& Message) {
    TControl* Control;
    if (GetCapture() == FHandle && FHandle) {
        Control = CaptureControl && CaptureControl->Parent() == this ? CaptureControl : nullptr;
    } else {
        Control = ControlAtPos(MessagePos(Message), false);
    }
    if (!Control) return false;
    const TPoint P = MessagePos(Message);
    Message.Result = Control->Perform(Message.Msg, Message.WParam, PointToLParam({P.X - Control->Left(), P.Y - Control->Top()}));
    return true;
}

// ---------------------------------------------------------------------------------------------
// Buttons, moves, enter and leave, the wheel

void TControl::WMMouseButton(TMessage& Message) {
    using enum TMouseButton;
    if (TDragManager::Current().Handle(this, Message)) return;
    const UINT M = Message.Msg;
    const TMouseButton Button = M <= WM_LBUTTONDBLCLK ? mbLeft : M <= WM_RBUTTONDBLCLK ? mbRight : mbMiddle;
    const UINT Kind = (M - WM_LBUTTONDOWN) % 3;  // down, up, double click
    TShiftState Shift = KeysToShiftState(LOWORD(Message.WParam)) + MouseOriginToShiftState();
    const TPoint P = MessagePos(Message);
    const bool Std = !FControlStyle.Contains(csNoStdEvents);
    if (Kind == 1) {
        if (Button == mbLeft) {
            if (GetCaptureControl() == this) SetCaptureControl(nullptr);
            if (FControlState.Contains(TControlStateItem::csClicked)) {
                FControlState.Exclude(TControlStateItem::csClicked);
                const TRect R = ClientRect();
                const TControlWatch Watch(this);
                if (PtInRect(&R, P)) Click();
                if (Watch.Freed()) return;
            }
        }
        if (Std) MouseUp(Button, Shift, P.X, P.Y);
        return;
    }
    if (Button == mbLeft) {
        if (FControlStyle.Contains(csCaptureMouse)) SetCaptureControl(this);
        if (FControlStyle.Contains(csClickEvents)) FControlState.Include(TControlStateItem::csClicked);
    }
    if (Kind == 2) {
        Shift.Include(TShiftStateItem::ssDouble);
        if (Button == mbLeft && FControlStyle.Contains(csClickEvents)) DblClick();
    }
    if (Std) MouseDown(Button, Shift, P.X, P.Y);
    if (Button == mbLeft && Kind == 0 && FDragMode == TDragMode::dmAutomatic) BeginDrag(false);
}

void TControl::WMMouseMove(TMessage& Message) {
    if (TDragManager::Current().Handle(this, Message)) return;
    const TPoint P = MessagePos(Message);
    if (!FControlStyle.Contains(csNoStdEvents))
        MouseMove(KeysToShiftState(LOWORD(Message.WParam)) + MouseOriginToShiftState(), P.X, P.Y);
}

void TControl::WMCancelMode(TMessage&) {
    if (GetCaptureControl() == this) SetCaptureControl(nullptr);
    FControlState.Exclude(TControlStateItem::csClicked);
    if (Dragging()) EndDrag(false);
}

void TControl::SendCancelMode(TControl* Sender) {
    for (TControl* Control = this; Control; Control = Control->Parent())
        if (auto* Form = dynamic_cast<TCustomForm*>(Control)) Form->SendCancelMode(Sender);
}

// A handler of its own runs instead of the action.
void TControl::Click() {
    if (OnClick) OnClick(this);
    else if (FActionLink && !FActionLink->ClicksDisabled()) FActionLink->Execute(this);
}

void TControl::DblClick() {
    if (OnDblClick) OnDblClick(this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void TControl::MouseEnter() {
    if (OnMouseEnter) OnMouseEnter(this);
}

void TControl::MouseLeave() {
    if (OnMouseLeave) OnMouseLeave(this);
}

// The parent hears of the mouse entering and leaving its children (LParam names the child).
void TControl::CMMouseEnter(TMessage& Message) {
    if (FParent) FParent->Perform(CM_MOUSEENTER, 0, Message.LParam ? Message.LParam : reinterpret_cast<LPARAM>(this));
    if (Message.LParam == 0) {
        FMouseInControl = true;
        MouseEnter();
    }
}

void TControl::CMMouseLeave(TMessage& Message) {
    if (FParent) FParent->Perform(CM_MOUSELEAVE, 0, Message.LParam ? Message.LParam : reinterpret_cast<LPARAM>(this));
    if (Message.LParam == 0) {
        FMouseInControl = false;
        MouseLeave();
    }
}

bool TControl::DoMouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos) {
    bool Handled = false;
    if (OnMouseWheel) OnMouseWheel(this, Shift, WheelDelta, MousePos, Handled);
    return Handled;
}

// Unhandled wheel turns go to the parent.
void TControl::CMMouseWheel(TMessage& Message) {
    const TPoint Pos{GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)};
    if (DoMouseWheel(KeysToShiftState(LOWORD(Message.WParam)), GET_WHEEL_DELTA_WPARAM(Message.WParam), Pos))
        Message.Result = 1;
    else if (FParent)
        Message.Result = FParent->Perform(CM_MOUSEWHEEL, Message.WParam, Message.LParam);
}

void TWinControl::WMMouseWheel(TMessage& Message) {
    Message.Result = Perform(CM_MOUSEWHEEL, Message.WParam, Message.LParam);
    if (!Message.Result) DefaultHandler(Message);
}

// ---------------------------------------------------------------------------------------------
// Cursors

HCURSOR CursorHandle(TCursor Cursor) {
    LPCSTR Id = IDC_ARROW;
    switch (Cursor) {
        case crNone: return nullptr;
        case crCross: Id = IDC_CROSS; break;
        case crIBeam: Id = IDC_IBEAM; break;
        case crSizeNESW: Id = IDC_SIZENESW; break;
        case crSizeNS: case crVSplit: Id = IDC_SIZENS; break;
        case crSizeNWSE: Id = IDC_SIZENWSE; break;
        case crSizeWE: case crHSplit: Id = IDC_SIZEWE; break;
        case crUpArrow: Id = IDC_UPARROW; break;
        case crHourGlass: case crSQLWait: Id = IDC_WAIT; break;
        case crNo: case crNoDrop: Id = IDC_NO; break;
        case crAppStart: Id = IDC_APPSTARTING; break;
        case crHelp: Id = IDC_HELP; break;
        case crHandPoint: Id = IDC_HAND; break;
        case crSizeAll: Id = IDC_SIZEALL; break;
        default: break;
    }
    return LoadCursor(nullptr, Id);
}
