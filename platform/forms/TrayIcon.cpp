// The tray icon keeps its state, and shows it through a StatusNotifierItem while registered.
#include "platform/forms/TrayIcon.h"

#include "platform/forms/Forms.h"
#include "platform/forms/ImgList.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Timer.h"
#include "platform/forms/TrayIconBus.h"

TTrayIcon::TTrayIcon(TComponent* AOwner) : TComponent(AOwner), FIcon(std::make_unique<TIcon>()) {
    FIcon->OnChange = [this](TObject*) { IconChanged(); };
}

TTrayIcon::~TTrayIcon() {
    FItem.reset();
    SetPopupMenu(nullptr);
    SetIcons(nullptr);
}

void TTrayIcon::SetIcon(TIcon* Value) { FIcon->Assign(Value); }

TIcon* TTrayIcon::ShownIcon() const { return FIcon->Empty() ? Application->Icon() : FIcon.get(); }

void TTrayIcon::IconChanged() {
    if (FItem) FItem->Changed("NewIcon");
}

void TTrayIcon::SetHint(const String& Value) {
    if (FHint == Value) return;
    FHint = Value;
    if (FItem) FItem->Changed("NewToolTip");
}

void TTrayIcon::SetVisible(bool Value) {
    if (FVisible == Value) return;
    FVisible = Value;
    if (Value) FItem = TStatusNotifierItem::Register(this);
    else FItem.reset();
}

String TTrayIcon::BusName() const { return FItem ? FItem->BusName() : String(); }

void TTrayIcon::ShowBalloonHint() {
    if (!FVisible) return;
    ++FBalloonsShown;
    if (FItem) FItem->Notify(FBalloonTitle, FBalloonHint, FBalloonTimeout);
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
