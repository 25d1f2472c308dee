// TCompactWindow: the popup that shows the controls of a toolbar collapsed on a ribbon page, in a
// second toolbar (the clone) that it holds. TVazGlowMenuButton: a glow button that is always a
// menu button.
#pragma once
#include "toolbars/VazToolBar.h"

class TCompactWindow : public TCustomForm {
public:
    // AOwner is the collapsed toolbar.
    explicit TCompactWindow(TComponent* AOwner);

    TVazCustomToolBar* VazToolBar() const { return FVazToolBar; }
    void SetVazToolBar(TVazCustomToolBar* Value) { FVazToolBar = Value; }
    TVazGlowButton* DropDownButton() const { return FDropDownButton; }
    void SetDropDownButton(TVazGlowButton* Value) { FDropDownButton = Value; }
    // The clone's size and a one-pixel frame around it, in the clone's colour.
    void SetWindowSize();
    // The control of the clone that had the focus last: set at the collapse and as the focus moves.
    TWinControl* FocusedControl() const { return FFocusedControl; }
    void SetFocusedControl(TWinControl* Value);
    // Whether losing the activation hides it: allowed to close and FHideOnDeActivate set.
    bool HideOnDeActivate() const { return FHideOnDeActivate; }
    void SetHideOnDeActivate(bool Value) { FHideOnDeActivate = Value; }

protected:
    void CreateParams(TCreateParams& Params) override;
    void Dispatch(TMessage& Message) override;
    void DoHide() override;
    void Paint() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void Activated(bool Active);
    bool CloneHasDropDownOpen() const;
    void HideTimerTick();

    TVazCustomToolBar* FVazToolBar = nullptr;
    TComponent* FOwner;
    TTimer* FHideTimer = nullptr;
    TVazGlowButton* FDropDownButton = nullptr;
    TWinControl* FFocusedControl = nullptr;
    bool FHideOnDeActivate = true;
};

class TVazGlowMenuButton : public TVazCustomGlowButton {
public:
    explicit TVazGlowMenuButton(TComponent* AOwner);

protected:
    bool IsMenuButton() const override { return true; }
};
