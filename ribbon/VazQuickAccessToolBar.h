// The quick access toolbar: a row of controls in the pager's caption (or below the ribbon) that
// lays its children out left to right, moves those that do not fit into an overflow window, and
// offers a customize button and the application icon. Its only legal parent is a ribbon pager.
#pragma once
#include "ribbon/RibbonPager.h"

class TVazVistaButton;
class TOptionSelectorWindow;
class TControlSelectorPanel;

// The application-icon button: a glow button with no behaviour of its own.
class TAppIconGlowButton : public TVazGlowButton {
public:
    using TVazGlowButton::TVazGlowButton;
};

class TVazCustomQuickAccessToolBar : public TCustomRibbonQuickAccessBar {
    friend class TVazToolBarPager;

public:
    explicit TVazCustomQuickAccessToolBar(TComponent* AOwner);
    ~TVazCustomQuickAccessToolBar() override;
    void Dispatch(TMessage& Message) override;
    void SetParent(TWinControl* AParent) override;
    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
    void Update() override;
    virtual bool IsFlatStyle();

    TAppIconGlowButton* App() const { return FApp; }
    bool AppIconAlphaBlended() const { return FAppIconAlphaBlended; }
    void SetAppIconAlphaBlended(bool Value);
    const String& CustomizeHint() const { return FCustomizeHint; }
    void SetCustomizeHint(const String& Value);
    void SetImages(TCustomImageList* Value) override;
    void SetDisabledImages(TCustomImageList* Value) override;
    void SetShowCustomizeOption(bool Value) override;
    TPopupMenu* DropDownPopupMenu() const { return FDropDownPopupMenu; }
    void SetDropDownPopupMenu(TPopupMenu* Value);
    TNotifyEvent OnCustomizeClick;

    void AddToolBarControl(TControl* AControl);
    void RemoveControl(TControl* AControl);
    void Clear();
    // Counted only while the toolbar is visible, so a bracket opened while visible closes too.
    void BeginUpdate();
    void EndUpdate();
    Integer UpdateCount() const { return FUpdateCount; }
    void HideOverflowWindow() override;

    // What the pager calls.
    void SetFullSize(bool Value) override;
    void SetIsAeroVista(bool Value);
    void ApplyStylerChange(Integer Code) override;
    void SetColorTones(const TColorTones& AnyTones);
    void UpdateAppIcon() override;
    void UpdateSize() override;
    void UpdateControlPositions(bool AndSize);
    void UpdateOverflow();
    // The lists, size, places and overflow decided anew, and the controls placed by the outcome.
    void FullReLayout();
    void ShowShortCutHints() override;
    void HideShortCutHints() override;
    bool SelectShortCutHint(const String& Text, Integer& Count) override;

    // What toolbar buttons and the overflow panel call.
    void GetControlsRect(TRect& R) override;
    void PurgeControlList() override;
    // A control the toolbar styles: one of its own, on it or in its overflow window.
    bool StylesControl(TControl* C) const;

    // Geometry (no painting, no clock).
    TRect GetBarRect();
    Integer GetLeftIndent();
    Integer GetRightIndent();
    TRect GetButtonRect();
    Integer GetRequiredWidth();
    Integer GetMinWidth() const { return 60; }

    // The visible controls in display order and those that did not fit.
    const TControlList& CtrlList() const { return FCtrlList; }
    const TControlList& HiddenCtrlList() const { return FHiddenCtrlList; }
    TVazVistaButton* CustomizeButton() const { return FCustomizeButton; }
    TVazVistaButton* ScrollButton() const { return FScrollButton; }
    TOptionSelectorWindow* OverflowWindow() const { return FOverflowWindow; }
    TControlSelectorPanel* OverflowWindowPanel() const { return FOverflowWindowPanel; }
    bool IsScrollButtonVisible() const;
    void ShowOverflowWindow();
    Integer CountButtons();
    void InvalidateRefButton();
    // The clicks of the application icon: a single one opens the window menu and starts 300 ms in
    // which any further click closes the form.
    void AppIconClick(TObject* Sender);

protected:
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void AlignControls(TControl* AControl, TRect& Rect) override;
    void Paint() override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;

private:
    bool Designing() const { return ComponentState().Contains(TComponentStateItem::csDesigning); }
    bool Loading() const { return ComponentState().Contains(TComponentStateItem::csLoading); }
    bool Destroying() const { return ComponentState().Contains(TComponentStateItem::csDestroying); }
    TVazToolBarPager* Pager() const;
    bool Scenic();
    bool IsInternalControl(TControl* C) const;
    bool IsHidden(TControl* C) const;

    // Layout (VazQuickAccessToolBar.cpp).
    void BuildControlList(TControlList& List);
    void RebuildControlList();
    void ControlChanged(TControl* Control);
    void VisibleChanged();
    void RepaintGlowButtons();

    // Overflow, customize button, icon, styling (VazQuickAccessToolBarOverflow.cpp).
    void CustomizeButtonClick(TObject* Sender);
    void ShowScrollButton(bool Value);
    void ScrollButtonMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y);
    void PrepareOverflowWindow();
    void OverflowWindowHidden(TObject* Sender);
    void ApplyStylerToControls();
    void StyleControl(TControl* C, TCustomVazToolBarStyler* Styler, bool AsGlowButton);
    // The glow buttons and the shown scroll button in FTones.
    void ToneControls();
    void LoadAppIcon();
    void CloseParentForm();
    void CMHintShow(TMessage& Message);
    void AdjustToolBarControls();

    // Painting (VazQuickAccessToolBarPaint.cpp).
    void PaintFlat();
    void PaintFullSize(const TQATAppearance* Q);
    void PaintCaption(const TQATAppearance* Q);
    void PaintGlass();
    void PaintToolBarButtons();

    Cardinal FAppButtonTime = 0;
    bool FAppButtonClicked = false;  // "no earlier click" is its own state, not tick 0
    TAppIconGlowButton* FApp = nullptr;
    TControlList FCtrlList;
    TControlList FHiddenCtrlList;
    bool FInternalUpdatingSize = false;
    TVazVistaButton* FCustomizeButton = nullptr;
    TVazVistaButton* FScrollButton = nullptr;
    TOptionSelectorWindow* FOverflowWindow = nullptr;
    TControlSelectorPanel* FOverflowWindowPanel = nullptr;
    Integer FButtonWidth = 14;
    Integer FButtonGap = 2;
    TPopupMenu* FDropDownPopupMenu = nullptr;
    Integer FUpdateCount = 0;
    String FCustomizeHint;
    TVazGlowButton* FRefGlowButton = nullptr;
    bool FRef = false;
    bool FVisibleChanged = false;
    bool FAppIconAlphaBlended = false;
    bool FIsWin7 = false;
    TControl* FHintCtrl = nullptr;
    TControl* FLeavingControl = nullptr;  // still a child while CM_CONTROLCHANGE tells of its removal
    Integer FImagesHeight = 0;            // of Images when it was assigned
    TColorTones FTones{};                 // of the flat look, given last by the pager
};

// A control a quick access toolbar styles: it takes its look from that toolbar alone (the pager's
// styler, or in a flat look the pager's tones), so that no one styling it after them changes it.
bool StyledByQuickAccessToolBar(TComponent* Component);

class TVazQuickAccessToolBar : public TVazCustomQuickAccessToolBar {
public:
    using TVazCustomQuickAccessToolBar::TVazCustomQuickAccessToolBar;
    const TPropTable* PublishedProperties() const override;
};
