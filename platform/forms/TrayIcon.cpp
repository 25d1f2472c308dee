// The tray icon keeps its state; no tray host is reached yet, so it stays unregistered.
#include "platform/forms/TrayIcon.h"

#include "platform/forms/ImgList.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Timer.h"

TTrayIcon::TTrayIcon(TComponent* AOwner) : TComponent(AOwner), FIcon(std::make_unique<TIcon>()) {}

TTrayIcon::~TTrayIcon() {
    SetPopupMenu(nullptr);
    SetIcons(nullptr);
}

void TTrayIcon::SetIcon(TIcon* Value) { FIcon->Assign(Value); }

void TTrayIcon::SetVisible(bool Value) {
    FVisible = Value;
    if (!Value) FRegistered = false;
}

void TTrayIcon::ShowBalloonHint() {
    if (FVisible) ++FBalloonsShown;
}

void TTrayIcon::SetPopupMenu(TPopupMenu* Value) {
    if (FPopupMenu) FPopupMenu->RemoveFreeNotification(this);
    FPopupMenu = Value;
    if (FPopupMenu) FPopupMenu->FreeNotification(this);
}

void TTrayIcon::SetIcons(TCustomImageList* Value) {
    if (FIcons) FIcons->RemoveFreeNotification(this);
    FIcons = Value;
    if (FIcons) FIcons->FreeNotification(this);
}

void TTrayIcon::SetIconIndex(Integer Value) {
    FIconIndex = Value;
    if (FIcons && Value >= 0 && Value < FIcons->Count()) FIcons->GetIcon(Value, FIcon.get());
}

void TTrayIcon::SetAnimate(bool Value) {
    FAnimate = Value;
    if (!Value) {
        FTimer.reset();
        return;
    }
    if (!FTimer) {
        FTimer = std::make_unique<TTimer>(nullptr);
        FTimer->SetOnTimer([this](TObject* Sender) { Step(Sender); });
    }
    FTimer->SetInterval(FAnimateInterval);
    FTimer->SetEnabled(true);
}

void TTrayIcon::SetAnimateInterval(Cardinal Value) {
    FAnimateInterval = Value;
    if (FTimer) FTimer->SetInterval(Value);
}

void TTrayIcon::Step(TObject*) {
    if (!FIcons || FIcons->Count() == 0) return;
    SetIconIndex((FIconIndex + 1) % FIcons->Count());
    if (OnAnimate) OnAnimate(this);
}

void TTrayIcon::Activate(Integer, Integer) {
    if (OnClick) OnClick(this);
}

void TTrayIcon::SecondaryActivate(Integer, Integer) {
    if (OnDblClick) OnDblClick(this);
}

void TTrayIcon::ContextMenu(Integer X, Integer Y) {
    if (FPopupMenu && FPopupMenu->AutoPopup()) {
        FPopupMenu->SetPopupComponent(this);
        FPopupMenu->Popup(X, Y);
    }
}

void TTrayIcon::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) return;
    if (AComponent == FPopupMenu) FPopupMenu = nullptr;
    if (AComponent == FIcons) FIcons = nullptr;
}
