// The application menu's pop-up window and the panel inside it: layout
// (VazPreviewMenuPanelLayout.cpp), painting (VazPreviewMenuPanelPaint.cpp), mouse, keyboard,
// paging scroll and key tips (VazPreviewMenuPanelInput.cpp).
#pragma once
#include <vector>

#include "platform/forms/Forms.h"
#include "platform/forms/Timer.h"
#include "ribbon/VazPreviewMenu.h"

// The accelerator character of a caption (after a single "&"), upper-cased; empty when none.
String PreviewMenuHotKeyChar(const String& Caption);

// The panel base: a custom-painted control whose layout the concrete panel computes.
class TVazCustomPreviewMenuPanel : public TCustomControl {
public:
    explicit TVazCustomPreviewMenuPanel(TComponent* AOwner) : TCustomControl(AOwner), FOwner(AOwner) {}
    virtual void InitializeAndUpdate() {}

protected:
    TComponent* FOwner;
};

// The borderless pop-up form that hosts the panel, keeps its owner's caption active and hides
// when it loses activation.
class TPreviewMenuWindow : public TCustomForm {
public:
    // The constructor the menu uses.
    TPreviewMenuWindow(TComponent* AOwner, Integer Dummy);
    ~TPreviewMenuWindow() override;

    void UpdateWindowSize();
    void UpdateRegion();
    TVazCustomPreviewMenuPanel* PreviewMenuPanel() const { return FPreviewMenuPanel; }
    void SetPreviewMenuPanel(TVazCustomPreviewMenuPanel* Value) { FPreviewMenuPanel = Value; }
    TTimer* HideTimer() const { return FHideTimer; }
    void Dispatch(TMessage& Message) override;

protected:
    void CreateParams(TCreateParams& Params) override;

private:
    void HideTimerExpired();
    void Activated(bool Active);

    TComponent* FOwner;
    TTimer* FHideTimer = nullptr;
    TVazCustomPreviewMenuPanel* FPreviewMenuPanel = nullptr;
};

class TVazPreviewMenuPanel : public TVazCustomPreviewMenuPanel {
public:
    explicit TVazPreviewMenuPanel(TComponent* AOwner);
    ~TVazPreviewMenuPanel() override;
    const TPropTable* PublishedProperties() const override;
    void Dispatch(TMessage& Message) override;

    TVazPreviewMenu* VazPreviewMenu() const { return FVazPreviewMenu; }
    void SetVazPreviewMenu(TVazPreviewMenu* Value) { FVazPreviewMenu = Value; }
    TVazHintInfo* OfficeHint() const { return FOfficeHint.get(); }
    void SetOfficeHint(TVazHintInfo* Value) { FOfficeHint->Assign(Value); }

    // Layout.
    void InitializeAndUpdate() override;
    TRect GetLeftFrameRect() const { return FLeftFrameRect; }
    TRect GetRightFrameRect() const { return FRightFrameRect; }
    TRect GetFrameRect() const;
    TRect GetItemRect(Integer Index) const;
    TRect GetItemDropDownRect(Integer Index) const;
    TRect GetSubMenuCaptionRect() const;
    TRect GetSubMenuItemRect(Integer Index) const;
    TRect GetScrollUpRect() const;
    TRect GetScrollDownRect() const;
    Integer GetVisibleItemCount() const;
    Integer ItemToVisibleIndex(Integer Index) const;
    Integer GetVisibleSubItemCount(Integer ItemIndex) const;
    Integer SubItemToVisibleIndex(Integer Index) const;
    Integer VisibleIndexToSubItem(Integer VisibleIndex) const;
    TVazPreviewSubMenuItems* GetShownSubItems() const;
    void MeasureItems(Integer& RowHeight, Integer& Width);
    void MeasureSubMenu(Integer Index, TVazPreviewSubMenuItems* List, Integer& Width, Integer& RowHeight);
    void UpdateSubMenuItemHeight();
    void UpdateSubMenuScroller();
    void ResetSubMenuScroller();
    Integer TopHeight() const;
    Integer FootHeight() const;
    Integer Margin() const;
    Integer WorkAreaWidth() const;

    // Painting.
    void DrawItem(Integer Index, bool InvalidateOnly);
    void DrawItems();
    void InvalidateItem(Integer Index);
    void DrawSubMenuItem(Integer Index, bool InvalidateOnly, TCanvas* ACanvas = nullptr);
    void DrawSubMenuItems(TCanvas* ACanvas);
    void DrawRightFrame(TCanvas* ACanvas, bool WithItems);
    void InvalidateRightFrame();
    void DrawScrollUpButton(TCanvas* ACanvas);
    void DrawScrollDownButton(TCanvas* ACanvas);
    void InvalidateScrollButtons();

    // Input.
    // Called before the menu window shows: no entry of the last opening stays active, and the
    // pointer resting where it is takes none away.
    void MenuOpening();
    void SetItemHot(Integer Index);
    void ShowSubMenu(Integer Index);
    void SetSubMenuItemHot(Integer Index);
    void SetButtonHot(Integer Index);
    void ClickItem(Integer Index);
    void ClickSubMenuItem(Integer Index);
    void CloseMenu();
    Integer ItemAtPos(Integer X, Integer Y) const;
    Integer SubMenuItemAtPos(Integer X, Integer Y) const;
    void SelectNextItem();
    void SelectPreviousItem();
    void SelectLastItem();
    void SelectNextSubItem();
    void SelectPreviousSubItem();
    void SelectLastSubItem();
    bool IsFirstItem(Integer Index) const;
    bool IsLastItem(Integer Index) const;
    bool IsFirstSubItem(Integer Index) const;
    bool IsLastSubItem(Integer Index) const;
    void SelectNextButton();
    void SelectFirstButton();
    bool IsFirstButton(Integer Index) const;
    Integer ScrollSubMenu(Integer Pages);
    void ScrollSubMenuUp() { ScrollSubMenu(-1); }
    void ScrollSubMenuDown() { ScrollSubMenu(1); }
    void ScrollSubItemIntoView(Integer Index);
    // The pop-up menu of a pane entry, run modally under the message filter hook.
    void ShowSubMenuPopup(Integer Index);
    void HideSubMenuPopup();
    bool ShowingPopupMenu() const { return FShowingPopupMenu; }
    TRect PopupOverlapRect() const { return FPopupOverlapRect; }
    void ShowItemShortCutHints();
    void HideItemShortCutHints();
    void ShowSubItemShortCutHints();
    void HideSubItemShortCutHints();
    void KeyDown(Word& Key, TShiftState Shift) override;

    // State the tests and the application button read.
    Integer ItemIndex() const { return FItemIndex; }
    Integer ItemHot() const { return FItemHot; }
    Integer SubMenuItem() const { return FSubMenuItem; }
    Integer SubMenuItemHot() const { return FSubMenuItemHot; }
    Integer ButtonHot() const { return FButtonHot; }
    Integer ItemHeight() const { return FItemHeight; }
    Integer SubMenuItemHeightDPI() const { return FSubMenuItemHeightDPI; }
    Integer SubMenuCaptionHeight() const { return FSubMenuCaptionHeight; }
    Integer SubMenuVisibleItemCount() const { return FSubMenuVisibleItemCount; }
    Integer TopSubMenuItem() const { return FTopSubMenuItem; }
    const TMenuItemScroller& SubMenuScroller() const { return FSubMenuScroller; }
    const std::vector<TVazGlowButton*>& ButtonList() const { return FButtonList; }
    bool ItemShortCutHintsShowing() const { return FShortCutItemHintShowing; }
    bool SubItemShortCutHintsShowing() const { return FShortCutSubMenuItemHintShowing; }

    bool FRoundedButtons = true;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;

private:
    // Painting helpers.
    void PaintItem(TCanvas* ACanvas, Integer Index);
    void PaintSubMenuItem(TCanvas* ACanvas, Integer Index, const TRect& R);
    void DrawEntryImage(TCanvas* ACanvas, TPreviewEntry* Entry, TCustomImageList* Images,
                        TCustomImageList* DisabledImages, TRect& Content);
    void DrawItemShortCutHint(TCanvas* ACanvas, Integer Index);
    void DrawItemSubItemsHint(TCanvas* ACanvas, Integer Index);
    void DrawSubItemShortCutHint(TCanvas* ACanvas, Integer Index, const TRect& R);
    void DrawScrollButton(TCanvas* ACanvas, const TRect& R, bool Down, bool Hot, bool Pointing);
    void DrawShownList(TCanvas* ACanvas);
    // Input helpers.
    void SetItemHotFrom(Integer Index, bool FromMouse);
    bool ItemLooksHot(Integer Index) const;
    void RedrawHotItem();
    void MouseTimerExpired();
    void MouseLeave();
    void DialogChar(TMessage& Message);
    void FocusChanged(TMessage& Message);
    void ShortCutKey(Word Key);
    bool ScrollArrowHit(bool Up, Integer X, Integer Y) const;
    void AnimateScrollTo(Integer NewTop);
    Integer SelectableSubItem(Integer From, Integer Step) const;
    Integer SelectableItem(Integer From, Integer Step) const;
    void ButtonClick(TObject* Sender);
    void PaintTop(TCanvas* ACanvas, const TRect& TopBand);
    // Pop-up menus (VazPreviewMenuPanelPopup.cpp).
    friend class TPreviewMenuFilter;
    TPoint GetPopupPosition(TPopupMenu* Popup, const TRect& Entry);
    void PopupKeyDown(Word Key);
    void PopupMouseMove(TPoint Screen);
    void SwitchPopupTo(Integer Entry);

    TVazPreviewMenu* FVazPreviewMenu = nullptr;
    TRect FLeftFrameRect{}, FRightFrameRect{};
    Integer FItemIndex = -1, FItemHot = -1, FItemDown = -1;
    Integer FItemHeight = 12;
    Integer FImageSpace = 4;
    std::vector<TVazGlowButton*> FButtonList;
    Integer FSubMenuItem = -1;
    Integer FSubMenuItemHeightDPI = 12;
    Integer FSubMenuItemHot = -1, FSubMenuItemDown = -1;
    Integer FSubMenuCaptionHeight = 0;
    std::unique_ptr<TVazHintInfo> FOfficeHint;
    bool FShortCutItemHintShowing = false, FShortCutSubMenuItemHintShowing = false;
    String FShortCutChars;
    bool FButtonPartHot = false, FDropDownPartHot = false;
    TTimer* FMouseTimer = nullptr;
    bool FMouseSetHot = false;
    Integer FMouseItemHot = -1;
    // Where the pointer was when the menu opened, until it moves: the display reports a move
    // there when the window appears under it, which is none of the user's.
    POINT FOpeningPointer{};
    bool FPointerMoved = true;
    TMenuItemScroller FSubMenuScroller;
    Integer FSubMenuVisibleItemCount = 0;
    Integer FTopSubMenuItem = 0;
    bool FSubMenuScollUpHot = false, FSubMenuScollUpDown = false;
    bool FSubMenuScollDownHot = false, FSubMenuScollDownDown = false;
    bool FSubMenuScrolling = false;
    Integer FButtonHot = -1;
    TPopupMenu* FSubMenuPopup = nullptr;
    bool FShowingPopupMenu = false;
    bool FInternalHideSubMenuPopup = false;
    Integer FPopupSwitchEntry = -1;  // the entry whose pop-up opens once the open one has ended
    TRect FPopupOverlapRect{-1, -1, -1, -1};
};
