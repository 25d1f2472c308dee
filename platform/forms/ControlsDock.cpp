// Docking: controls that move into dock sites and out of them, float in host forms, and tell their
// site when their text or visibility changes.
#include <algorithm>

#include "platform/forms/Controls.h"
#include "platform/forms/Forms.h"

bool TControl::ManualDock(TWinControl* NewDockSite, TControl* DropControl, TAlign ControlSide) {
    if (NewDockSite && !NewDockSite->DockSite()) return false;
    TDragDockObject Source(this);
    if (NewDockSite) {
        const TRect Client = NewDockSite->ClientRect();
        const TPoint O = NewDockSite->ClientToScreen({0, 0});
        Source.DockRect = Bounds(O.X + Client.Left, O.Y + Client.Top, Client.Width(), Client.Height());
    } else {
        const TPoint O = FParent ? FParent->ClientToScreen({FLeft, FTop}) : TPoint{FLeft, FTop};
        Source.DockRect = Bounds(O.X, O.Y, FWidth, FHeight);
    }
    Source.DropAlign = ControlSide;
    Source.DropOnControl = DropControl;
    if (FHostDockSite && FHostDockSite != NewDockSite && !FHostDockSite->DoUnDock(NewDockSite, this)) return false;
    if (!NewDockSite) {
        ManualFloat(Source.DockRect);
        return true;
    }
    const TRect& R = Source.DockRect;
    TCMDockClient Message{&Source, {R.Left + R.Width() / 2, R.Top + R.Height() / 2}};
    return NewDockSite->Perform(CM_DOCKCLIENT, 0, reinterpret_cast<LPARAM>(&Message)) == 0;
}

void TControl::ManualFloat(const TRect& ScreenPos) {
    if (dynamic_cast<TCustomForm*>(this)) {
        Dock(nullptr, ScreenPos);
        return;
    }
    auto* Host = new TCustomDockForm(Application);
    Host->SetBounds(ScreenPos.Left, ScreenPos.Top, Host->Width(), Host->Height());
    Host->SetClientWidth(ScreenPos.Width());
    Host->SetClientHeight(ScreenPos.Height());
    Dock(Host, Rect(0, 0, ScreenPos.Width(), ScreenPos.Height()));
    Host->Show();
}

void TControl::Dock(TWinControl* NewDockSite, const TRect& ARect) {
    TWinControl* Old = FHostDockSite;
    if (Old == NewDockSite) {
        SetBoundsRect(ARect);
        return;
    }
    if (Old) std::erase(Old->FDockClients, this);
    FHostDockSite = NewDockSite;
    if (NewDockSite) {
        NewDockSite->FDockClients.push_back(this);
        NewDockSite->DoAddDockClient(this, ARect);
    } else {
        SetParent(nullptr);
        SetBoundsRect(ARect);
    }
    // The control has its new parent before the old site lets go of what held it.
    if (Old) Old->DoRemoveDockClient(this);
}

void TControl::DoStartDock(TDragDockObject*& DragObject) {
    if (OnStartDock) OnStartDock(this, DragObject);
}

void TControl::DoEndDock(TObject* Target, Integer X, Integer Y) {
    if (OnEndDock) OnEndDock(this, Target, X, Y);
}

void TControl::SendDockNotification(UINT Msg, WPARAM WParam, LPARAM LParam) {
    TDockNotifyRec Rec{Msg, WParam, LParam};
    FHostDockSite->Perform(CM_DOCKNOTIFICATION, reinterpret_cast<WPARAM>(this), reinterpret_cast<LPARAM>(&Rec));
}

void TControl::CMDockDrag(TMessage& Message, TDragDockObject* Source, TPoint P) {
    auto* Site = dynamic_cast<TWinControl*>(this);
    if (!Site) return;
    const auto Kind = TDragMessage(Message.WParam);
    if (Kind == TDragMessage::dmDragDrop) {
        Site->DockDrop(Source, P.X, P.Y);
        return;
    }
    const TDragState State = Kind == TDragMessage::dmDragEnter   ? TDragState::dsDragEnter
                             : Kind == TDragMessage::dmDragLeave ? TDragState::dsDragLeave
                                                                 : TDragState::dsDragMove;
    bool Accept = true;
    Site->DockOver(Source, P.X, P.Y, State, Accept);
    Message.Result = Accept;
}

// ---------------------------------------------------------------------------------------------
// Dock sites

void TWinControl::DockOver(TDragDockObject* Source, Integer X, Integer Y, TDragState State, bool& Accept) {
    PositionDockRect(Source);
    if (OnDockOver) OnDockOver(this, Source, X, Y, State, Accept);
}

void TWinControl::PositionDockRect(TDragDockObject* Source) {
    const TRect Client = ClientRect();
    const TPoint O = ClientToScreen({0, 0});
    Source->DockRect = Bounds(O.X + Client.Left, O.Y + Client.Top, Client.Width(), Client.Height());
}

void TWinControl::DockDrop(TDragDockObject* Source, Integer X, Integer Y) {
    TCMDockClient Message{Source, ClientToScreen({X, Y})};
    if (Perform(CM_DOCKCLIENT, 0, reinterpret_cast<LPARAM>(&Message)) == 0 && OnDockDrop) OnDockDrop(this, Source, X, Y);
}

bool TWinControl::DoUnDock(TWinControl* NewTarget, TControl* Client) {
    bool Allow = true;
    if (OnUnDock) OnUnDock(this, Client, NewTarget, Allow);
    if (Allow) Perform(CM_UNDOCKCLIENT, reinterpret_cast<WPARAM>(NewTarget), reinterpret_cast<LPARAM>(Client));
    return Allow;
}

void TWinControl::DoAddDockClient(TControl* Client, const TRect& ARect) {
    Client->SetParent(this);
    Client->SetBoundsRect(ARect);
}

void TWinControl::CMDockClient(TMessage& Message) {
    auto* Rec = reinterpret_cast<TCMDockClient*>(Message.LParam);
    const TRect& R = Rec->DockSource->DockRect;
    const TPoint TopLeft = ScreenToClient(R.TopLeft());
    Rec->DockSource->Control()->Dock(this, Bounds(TopLeft.X, TopLeft.Y, R.Width(), R.Height()));
    Message.Result = 0;
}

// ---------------------------------------------------------------------------------------------
// The host of a floating control

TCustomDockForm::TCustomDockForm(TComponent* AOwner) : TCustomForm(AOwner) {
    SetDockSite(true);
    SetBorderStyle(TFormBorderStyle::bsSizeToolWin);
}

void TCustomDockForm::DoAddDockClient(TControl* Client, const TRect& ARect) {
    TCustomForm::DoAddDockClient(Client, ARect);
    Client->SetAlign(TAlign::alClient);
    SetCaption(Client->Caption());
}

void TCustomDockForm::DoRemoveDockClient(TControl* Client) {
    TCustomForm::DoRemoveDockClient(Client);
    if (DockClientCount() == 0) Release();
}
