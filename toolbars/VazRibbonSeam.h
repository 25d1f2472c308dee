// The ribbon as toolbars see it: the pager, its pages and tab groups, the window that shows a page
// of a minimised ribbon and the quick access toolbar. These classes hold what toolbars read and
// call; the ribbon completes them, and the operations whose work is the ribbon's are virtual so
// that tests can stand in for it.
#pragma once
#include <memory>
#include <vector>

#include "graphics/GDIPPicture.h"
#include "toolbars/VazToolBar.h"

class TVazPage;
class TVazToolBarPager;
class TShortCutHintWindow;

// ---------------------------------------------------------------------------------------------
// Tab settings and tab groups

class TATBTabSettings : public TPersistent {
public:
    // One glass flag shared by every pager of the process.
    bool Glass() const;
    // Stores a changed value and fires OnGlassChange.
    void SetGlass(bool Value);

    TNotifyEvent OnGlassChange;
};

class TTabGroupItem : public TCollectionItem {
public:
    explicit TTabGroupItem(TCollection* Collection);

    // The first and last page index of the group.
    Integer TabIndexStart() const { return FTabIndexStart; }
    void SetTabIndexStart(Integer Value) { FTabIndexStart = Value; }
    Integer TabIndexEnd() const { return FTabIndexEnd; }
    void SetTabIndexEnd(Integer Value) { FTabIndexEnd = Value; }
    // The styler's group appearance paints the group rather than its own.
    bool DefaultAppearance() const { return FDefaultAppearance; }
    void SetDefaultAppearance(bool Value) { FDefaultAppearance = Value; }
    TGroupAppearance* GroupAppearance() const { return FGroupAppearance.get(); }

private:
    Integer FTabIndexStart = -1;
    Integer FTabIndexEnd = -1;
    bool FDefaultAppearance = true;
    std::unique_ptr<TGroupAppearance> FGroupAppearance = std::make_unique<TGroupAppearance>();
};

class TTabGroups : public TCollection {
public:
    TTabGroups();
    TTabGroupItem* Add() { return static_cast<TTabGroupItem*>(TCollection::Add()); }
    TTabGroupItem* GetItem(Integer Index) const { return static_cast<TTabGroupItem*>(Items(Index)); }
};

// ---------------------------------------------------------------------------------------------
// TVazToolBarPager

class TVazToolBarPager : public TCustomControl, public IVazToolBarPager {
public:
    explicit TVazToolBarPager(TComponent* AOwner);
    ~TVazToolBarPager() override;

    // The look: the assigned styler, else the pager's own; toolbars on its pages that follow their
    // parent's styler take it.
    TCustomVazToolBarStyler* ToolBarStyler() const override { return FToolBarStyler; }
    void SetToolBarStyler(TCustomVazToolBarStyler* Value) override;
    TCustomVazToolBarStyler* CurrentToolBarStyler() const { return FCurrentToolBarStyler; }
    TCustomVazToolBarStyler* InternalToolBarStyler() const { return FInternalToolBarStyler; }
    void ApplyStylerChange(Integer ACode) override;
    bool TabGlass() const override { return FTabSettings->Glass(); }
    void SetTabGlass(bool Value) override { FTabSettings->SetGlass(Value); }
    bool Win7ScenicRibbon() const { return FWin7ScenicRibbon; }
    void SetWin7ScenicRibbon(bool Value) override;
    bool IsAeroVista() const override { return FIsAeroVista; }
    void SetTabBackGroundShaded(bool Value) override { FTabBackGroundShaded = Value; }
    void ReloadHelpButton() override;
    virtual void UpdateHelpButton() {}

    // Its pages are its TVazPage children, in their order.
    Integer PageCount() const;
    TVazPage* Pages(Integer Index) const;
    Integer IndexOfPage(TVazPage* Page) const;
    // The tab group whose range holds the page, -1 when none.
    Integer GetTabGroupIndexOfTab(Integer PageIndex) const;
    TVazPage* ActivePage() const { return FActivePage; }
    virtual void SetActivePage(TVazPage* Value);
    virtual bool IsGlassActive(bool Check) const;

    TGDIPPicture* OptionPicture() const { return FIOptionPicture.get(); }
    TGDIPPicture* OptionDisabledPicture() const { return FIOptionDisabledPicture.get(); }
    bool ShowDisabledControlsHint() const { return FShowDisabledControlsHint; }
    void SetShowDisabledControlsHint(bool Value) { FShowDisabledControlsHint = Value; }

    // After a compact window closed: the glow button of the active page under the pointer, other
    // than the compact button that had dropped the window, is focused, repainted and clicked.
    void ClickGlowButtonUnderCursor();
    // Remembers the compact button whose window closed last; cleared when the button goes.
    void SetLastDroppedCompactBtn(TVazCustomGlowButton* Value);
    // Focus back to where it was before key-tip mode.
    virtual void RestoreFocus() {}
    // The page tabs' key tips again.
    virtual void ShowTabShortCutHints() {}
    // The popup of a minimised ribbon.
    virtual bool IsFloatingRibbonShowing() const { return false; }
    virtual void HideFloatingRibbon() {}

    // What toolbars, the styler and the painters read and write.
    std::unique_ptr<TATBTabSettings> FTabSettings = std::make_unique<TATBTabSettings>();
    bool FIsAeroVista = false;
    bool FTabBackGroundShaded = false;
    bool FUpdateHelpButtonRes = false;
    bool FItones = false;
    bool FOffice2013 = false;
    std::unique_ptr<TGlowButtonAppearance> FGlowButtonAppearance;  // the tones look's, when given
    std::unique_ptr<TToolBarAppearance> FToolBarAppearance;        // may be empty
    TColor FToolBarCaptionTextColor = clBlack;
    std::unique_ptr<TTabGroups> FTabGroups = std::make_unique<TTabGroups>();
    bool FTabRoundEdges = true;
    std::unique_ptr<TGDIPPicture> FIOptionPicture = std::make_unique<TGDIPPicture>();
    std::unique_ptr<TGDIPPicture> FIOptionDisabledPicture = std::make_unique<TGDIPPicture>();
    bool FShowDisabledControlsHint = false;
    bool FAutoCompactToolBars = true;
    TVazCustomGlowButton* FLastDroppedCompactBtn = nullptr;
    bool FChangeByKeyPress = false;
    // Set while the minimised ribbon's popup must stay open.
    bool FBlockHide = false;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TCustomVazToolBarStyler* FInternalToolBarStyler = nullptr;  // owned as a sub-component
    TCustomVazToolBarStyler* FToolBarStyler = nullptr;
    TCustomVazToolBarStyler* FCurrentToolBarStyler = nullptr;
    TVazPage* FActivePage = nullptr;
    bool FWin7ScenicRibbon = false;
};

// ---------------------------------------------------------------------------------------------
// TVazPage: a page of the pager; its toolbars are ribbon groups.

class TVazPage : public TCustomControl {
public:
    explicit TVazPage(TComponent* AOwner);

    // On a pager, or in the minimised ribbon's window with that window's pager.
    void SetParent(TWinControl* AParent) override;
    TVazToolBarPager* VazToolBarPager() const { return FVazToolBarPager; }
    // Its toolbars left to right; a toolbar's ToolBarIndex is its index here.
    const TVazToolBarList& VazToolBars() const { return FVazToolBars; }
    // Moves T to Index (kept within the list) and places the toolbars again; nothing for a toolbar
    // not on the page.
    void MoveToolBar(TVazCustomToolBar* T, Integer Index);
    bool IsLoading() const { return ComponentState().Contains(TComponentStateItem::csLoading); }
    bool IsDesigning() const { return ComponentState().Contains(TComponentStateItem::csDesigning); }

    // Fitting its visible toolbars into its width (only with the pager's FAutoCompactToolBars,
    // not at design time): shrinking buttons and collapsing toolbars when they overflow, expanding
    // and growing them back when there is room.
    void UpdateAllToolBars();
    void ShrinkToolBarsToFit();
    void ExpandToolBarsToFit();
    // With automatic positioning: left to right from x 3 with 3-pixel gaps, at y 3, page height − 6.
    void PositionToolBars();
    bool AutoPositionToolBars() const { return FAutoPositionToolBars; }
    void SetAutoPositionToolBars(bool Value) { FAutoPositionToolBars = Value; }
    // The visible toolbar children (all of them at design time) in order of Left.
    void GetToolBarsLeftToRight(TVazToolBarList& List) const;

    // Key-tip mode of its toolbars.
    void ShowToolBarShortCutHints();
    void HideToolBarShortCutHints();
    // Whether a control was chosen; a total mismatch leaves the mode and beeps.
    bool HandleToolBarShortCutKey(const String& Chars);

    // A page copied into the minimised ribbon's window: the page it was copied from.
    TVazPage* FSelfClone = nullptr;
    bool FToolBarShortCutShowing = false;
    String FShortCutChars;
    // The page tab's key-tip window, nullptr while hidden.
    TShortCutHintWindow* FShortCutHint = nullptr;

protected:
    void CreateParams(TCreateParams& Params) override;
    void Dispatch(TMessage& Message) override;

private:
    void TakeToolBar(TVazCustomToolBar* T);
    // The page's width less its toolbars and the gaps around them; negative when they overflow.
    Integer FreeWidth();
    bool CanFit() const;

    TVazToolBarPager* FVazToolBarPager = nullptr;
    TVazToolBarList FVazToolBars;
    bool FAutoPositionToolBars = true;
    bool FUpdating = false;
};

// ---------------------------------------------------------------------------------------------
// TMinimizedRibbonWindow: the popup that shows a page of a minimised ribbon.

class TMinimizedRibbonWindow : public TCustomForm {
public:
    explicit TMinimizedRibbonWindow(TComponent* AOwner);

    // Whether the window hides when it loses activation: allowed to close, FHideOnDeActivate set
    // and the pager's FBlockHide clear.
    bool CanHideOnDeactivate();

    TVazToolBarPager* FVazToolBarPager = nullptr;
    bool FHideOnDeActivate = true;
};

// ---------------------------------------------------------------------------------------------
// The quick access toolbar, as its items see it.

class TVazCustomQuickAccessToolBar : public TCustomControl {
public:
    explicit TVazCustomQuickAccessToolBar(TComponent* AOwner);

    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    TCustomImageList* DisabledImages() const { return FDisabledImages; }
    void SetDisabledImages(TCustomImageList* Value);
    bool ShowCustomizeOption() const { return FShowCustomizeOption; }
    void SetShowCustomizeOption(bool Value) { FShowCustomizeOption = Value; }
    // The current styler of the parent pager; nullptr off a pager.
    TCustomVazToolBarStyler* GetToolBarStyler() const;
    virtual void HideOverflowWindow() {}
    virtual void GetControlsRect(TRect& R) { R = ClientRect(); }
    virtual void PurgeControlList() {}

    bool FIsOnGlass = false;
    bool FShowBelowRibbon = false;
    bool FInternalPositioning = false;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TCustomImageList* FImages = nullptr;
    TCustomImageList* FDisabledImages = nullptr;
    bool FShowCustomizeOption = true;
};

// A key typed in key-tip mode: digits, letters and keypad digits (as '0' to '9'); false for any
// other key.
bool KeyTipChar(Word Key, char& Char);

// The page a toolbar's group and tone colours come from: its parent; for a clone, the page of the
// collapsed toolbar; for a page copied into the minimised ribbon, the page it was copied from.
TVazPage* HostPage(const TVazCustomToolBar* T);
// The host page's pager, nullptr when it is on none.
TVazToolBarPager* HostPager(const TVazCustomToolBar* T);
