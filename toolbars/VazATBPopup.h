// The small owner-drawn menu a toolbar's option drop-down opens: a borderless stay-on-top window
// with one panel that paints a list of entries (a check entry per control of the toolbar), and
// the window behaviour it shares with the drop-down itself.
#pragma once
#include <memory>
#include <vector>

#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Timer.h"
#include "toolbars/VazToolBar.h"

class TCustomVazMenuStyler;

// A borderless stay-on-top pop-up owned by its owner's top-level window. It keeps the application's
// caption active while it is, and hides itself 1 ms (one timer tick) after losing the activation
// unless HideOnDeActivate is off.
class TToolBarPopupForm : public TCustomForm {
public:
    explicit TToolBarPopupForm(TComponent* AOwner);
    bool HideOnDeActivate() const { return FHideOnDeActivate; }
    void SetHideOnDeActivate(bool Value) { FHideOnDeActivate = Value; }
    TVazCustomToolBar* VazToolBar() const { return FVazToolBar; }
    void SetVazToolBar(TVazCustomToolBar* Value) { FVazToolBar = Value; }

protected:
    void CreateParams(TCreateParams& Params) override;
    void Dispatch(TMessage& Message) override;
    // The panel that takes the focus when the window is activated.
    virtual TWinControl* FocusPanel() const = 0;
    // The window whose caption stays active: the top-level window of the toolbar, else the owner's.
    HWND GetTopParentWindow();
    virtual void HideTimerExpired();

    TComponent* FOwner;
    TTimer* FHideTimer;

private:
    TVazCustomToolBar* FVazToolBar = nullptr;
    bool FHideOnDeActivate = true;
};

// An entry of the menu and its sub-entries, which it owns.
class TATBMenuItem : public TObject {
public:
    TATBMenuItem* Add();
    void Clear() { FItems.clear(); }
    Integer Count() const { return Integer(FItems.size()); }
    // EListError for an Index outside the sub-items.
    TATBMenuItem* GetItem(Integer Index) const;
    // Frees the sub-item; EListError for an Index outside the sub-items.
    void RemoveItem(Integer ItemIndex);
    bool HasChildren() const { return !FItems.empty(); }
    TATBMenuItem* ParentItem() const { return FParentItem; }
    void SetParentItem(TATBMenuItem* Value) { FParentItem = Value; }

    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value) { FCaption = Value; }
    // A check entry: a click toggles it and its control's visibility.
    bool AutoCheck() const { return FAutoCheck; }
    void SetAutoCheck(bool Value) { FAutoCheck = Value; }
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value) { FChecked = Value; }
    // A disabled entry shows no check mark.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    // The control the entry stands for; not owned.
    TObject* Objects() const { return FObjects; }
    void SetObjects(TObject* Value) { FObjects = Value; }
    const TRect& BoundRect() const { return FBoundRect; }
    // Kept for the opener; the panel shows every entry at its own item height.
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    Integer Height() const { return FHeight; }
    void SetHeight(Integer Value) { FHeight = Value; }
    Integer Width() const { return FWidth; }
    void SetWidth(Integer Value) { FWidth = Value; }
    const String& Hint() const { return FHint; }
    void SetHint(const String& Value) { FHint = Value; }

private:
    friend class TATBPopupPanel;
    std::vector<std::unique_ptr<TATBMenuItem>> FItems;
    TATBMenuItem* FParentItem = nullptr;
    String FCaption;
    bool FAutoCheck = false;
    bool FChecked = false;
    bool FEnabled = true;
    bool FVisible = true;
    TObject* FObjects = nullptr;
    TRect FBoundRect;
    Integer FHeight = 0;
    Integer FWidth = 0;
    String FHint;
};

// The panel a pop-up shows: a background in Color (a gradient to ColorTo unless clNone) in a
// one-pixel frame, and the margins its content keeps.
class TToolBarPopupPanel : public TCustomPanel {
public:
    TToolBarPopupPanel(TComponent* AOwner, Integer Margin);
    // The height the hosting window takes.
    virtual Integer GetVisibleHeight() { return Height(); }

    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor Value) { FColorTo = Value; }
    TColor WindowBorderColor() const { return FWindowBorderColor; }
    void SetWindowBorderColor(TColor Value) { FWindowBorderColor = Value; }
    VazToolBar::TGradientDirection GradientDirection() const { return FGradientDirection; }
    void SetGradientDirection(VazToolBar::TGradientDirection Value) { FGradientDirection = Value; }

protected:
    void Paint() override;
    Integer FMarginX, FMarginY;

private:
    TColor FColorTo = clNone;
    TColor FWindowBorderColor = TColor(0x808080);
    VazToolBar::TGradientDirection FGradientDirection = VazToolBar::TGradientDirection::gdHorizontal;
};

class TATBCustomPopupPanel : public TToolBarPopupPanel {
public:
    explicit TATBCustomPopupPanel(TComponent* AOwner) : TToolBarPopupPanel(AOwner, 2) {}
};

class TATBPopupWindow;

class TATBPopupPanel : public TATBCustomPopupPanel {
public:
    explicit TATBPopupPanel(TComponent* AOwner);

    // The entry whose sub-entries show; not owned.
    TATBMenuItem* Items() const { return FItems; }
    void SetItems(TATBMenuItem* Value);
    TCustomVazMenuStyler* VazMenuStyler() const { return FVazMenuStyler; }
    void SetVazMenuStyler(TCustomVazMenuStyler* Value) { FVazMenuStyler = Value; }
    Integer ItemHeight() const { return FItemHeight; }
    void SetItemHeight(Integer Value) { FItemHeight = Value; }
    bool ShowIconBar() const { return FShowIconBar; }
    void SetShowIconBar(bool Value) { FShowIconBar = Value; }
    bool ShowImageBar() const { return FShowImageBar; }
    void SetShowImageBar(bool Value) { FShowImageBar = Value; }
    Integer ImageBarSize() const { return FImageBarSize; }
    void SetImageBarSize(Integer Value) { FImageBarSize = Value; }
    // The image column's fill when the icon column is off; painted with a styler, it takes the
    // styler's icon bar colours.
    TColor ImageBarColor() const { return FImageBarColor; }
    void SetImageBarColor(TColor Value) { FImageBarColor = Value; }
    TColor ImageBarColorTo() const { return FImageBarColorTo; }
    void SetImageBarColorTo(TColor Value) { FImageBarColorTo = Value; }
    Integer HotItem() const { return FHotItem; }
    void SetHotItem(Integer Value);
    // The open sub-menu's window, nullptr before the first one opened.
    TATBPopupWindow* ItemPopup() const { return FItemPopup; }

    // Each entry as wide as the widest caption + 7 (+ 30 with sub-entries) and the columns, at
    // least 70; the panel takes their size. Switches the image column on for controls with images.
    void ArrangeItems();
    Integer IndexOfItemAt(Integer X, Integer Y) const;
    void InvalidateItem(Integer Index);
    void ToggleCheck(Integer Index);
    void ItemClick(Integer Index);
    void ShowItemPopup();
    void HideItemPopup();
    void ResetHotItem();

protected:
    void Paint() override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseLeave() override;

private:
    TATBMenuItem* Entry(Integer Index) const;
    Integer EntryCount() const { return FItems ? FItems->Count() : 0; }
    TATBPopupWindow* Window() const;
    void FillColumn(const TRect& R, TColor From, TColor To);
    void DrawItem(Integer Index);
    void DrawItemCheck(TATBMenuItem* Item, const TRect& Box, bool Hot);
    void DrawItemImage(TATBMenuItem* Item, const TRect& R);
    void DrawSubMenuArrow(const TRect& B);
    void ItemPopupHide();
    void ItemPopupDeActivateHide();

    TATBMenuItem* FItems = nullptr;
    TCustomVazMenuStyler* FVazMenuStyler = nullptr;
    Integer FItemHeight;
    Integer FHotItem = -1;
    Integer FPopupItem = -1;
    bool FShowImageBar = false;
    bool FShowIconBar = false;
    Integer FImageBarSize = 20;
    TColor FImageBarColor = TColor(0x808080);
    TColor FImageBarColorTo = clNone;
    TATBPopupWindow* FItemPopup = nullptr;
};

class TATBPopupWindow : public TToolBarPopupForm {
public:
    explicit TATBPopupWindow(TComponent* AOwner);
    ~TATBPopupWindow() override;

    // The root entry, owned by the window; the panel shows its sub-entries.
    void CreateItems();
    TATBMenuItem* Items() const { return FItems.get(); }
    TATBPopupPanel* PopupPanel() const { return FPopupPanel; }
    // The panel's size.
    void SetWindowSize();

    // The window hid itself because it lost the activation.
    TNotifyEvent OnDeActivateHide;

protected:
    TWinControl* FocusPanel() const override { return FPopupPanel; }
    void DoHide() override;
    void HideTimerExpired() override;

private:
    TATBPopupPanel* FPopupPanel;
    std::unique_ptr<TATBMenuItem> FItems;
};

// Places a pop-up of the given size at P on the screen, inside the work area: moved up to end
// 2 pixels above its bottom, and to end at LeftEdge when it would pass its right edge.
TPoint PlacePopupInWorkArea(TPoint P, Integer Width, Integer Height, Integer LeftEdge);
