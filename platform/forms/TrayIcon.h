// The notification area icon. Shown, it registers as a StatusNotifierItem with the watcher on the
// session bus; the host's calls arrive as Activate, SecondaryActivate and ContextMenu, and a
// balloon hint goes out as a desktop notification. Without a bus or a watcher the icon stays
// unregistered and keeps its state.
#pragma once
#include <memory>

#include "platform/forms/Controls.h"

class TPopupMenu;
class TCustomImageList;
class TTimer;
class TStatusNotifierItem;

enum class TBalloonFlags { bfNone, bfInfo, bfWarning, bfError };

class TTrayIcon : public TComponent {
public:
    explicit TTrayIcon(TComponent* AOwner);
    ~TTrayIcon() override;

    TIcon* Icon() const { return FIcon.get(); }
    void SetIcon(TIcon* Value);
    // What the tray shows: Icon, or the application's icon while Icon is empty.
    TIcon* ShownIcon() const;
    const String& Hint() const { return FHint; }
    void SetHint(const String& Value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    // Whether a tray host shows the icon now, and the item's name on the bus.
    bool Registered() const { return FItem != nullptr; }
    String BusName() const;

    const String& BalloonHint() const { return FBalloonHint; }
    void SetBalloonHint(const String& Value) { FBalloonHint = Value; }
    const String& BalloonTitle() const { return FBalloonTitle; }
    void SetBalloonTitle(const String& Value) { FBalloonTitle = Value; }
    TBalloonFlags BalloonFlags() const { return FBalloonFlags; }
    void SetBalloonFlags(TBalloonFlags Value) { FBalloonFlags = Value; }
    Integer BalloonTimeout() const { return FBalloonTimeout; }  // milliseconds
    void SetBalloonTimeout(Integer Value) { FBalloonTimeout = Value; }
    void ShowBalloonHint();
    Integer BalloonsShown() const { return FBalloonsShown; }

    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* Value);

    // Animation: Icons' images in turn, one each AnimateInterval milliseconds.
    TCustomImageList* Icons() const { return FIcons; }
    void SetIcons(TCustomImageList* Value);
    Integer IconIndex() const { return FIconIndex; }
    void SetIconIndex(Integer Value);
    bool Animate() const { return FAnimate; }
    void SetAnimate(bool Value);
    Cardinal AnimateInterval() const { return FAnimateInterval; }
    void SetAnimateInterval(Cardinal Value);

    // The host's calls: a click, a double click (secondary activation), the context menu request.
    void Activate(Integer X, Integer Y);
    void SecondaryActivate(Integer X, Integer Y);
    void ContextMenu(Integer X, Integer Y);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnBalloonClick;
    TNotifyEvent OnAnimate;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void Step(TObject* Sender);
    void IconChanged();

    std::unique_ptr<TIcon> FIcon;
    String FHint, FBalloonHint, FBalloonTitle;
    bool FVisible = false, FAnimate = false;
    TBalloonFlags FBalloonFlags = TBalloonFlags::bfNone;
    Integer FBalloonTimeout = 10000, FBalloonsShown = 0, FIconIndex = 0;
    Cardinal FAnimateInterval = 1000;
    TPopupMenu* FPopupMenu = nullptr;
    TCustomImageList* FIcons = nullptr;
    std::unique_ptr<TTimer> FTimer;
    std::unique_ptr<TStatusNotifierItem> FItem;
};
