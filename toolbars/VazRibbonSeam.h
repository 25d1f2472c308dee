// The ribbon as toolbars see it: the bases of the ribbon's pager, its pages, the window that shows
// a page of a minimised ribbon and the quick access toolbar. They hold what toolbars read and call;
// the ribbon (ribbon/) derives its classes from them and does the ribbon's own work in the virtual
// operations, so that toolbars never depend on the ribbon.
#pragma once
#include <memory>
#include <vector>

#include "graphics/GDIPPicture.h"
#include "toolbars/VazToolBar.h"

class TCustomRibbonPage;
class TShortCutHintWindow;
class TVazCustomToolBarControl;

// ---------------------------------------------------------------------------------------------
// TCustomRibbonPager

class TCustomRibbonPager : public TCustomControl, public IVazToolBarPager {
public:
    explicit TCustomRibbonPager(TComponent* AOwner);
    ~TCustomRibbonPager() override;

    // The look: the assigned styler, else the pager's own; toolbars on its pages that follow their
    // parent's styler take it.
    TCustomVazToolBarStyler* ToolBarStyler() const override { return FToolBarStyler; }
    void SetToolBarStyler(TCustomVazToolBarStyler* Value) override;
    TCustomVazToolBarStyler* CurrentToolBarStyler() const { return FCurrentToolBarStyler; }
    TCustomVazToolBarStyler* InternalToolBarStyler() const { return FInternalToolBarStyler; }
    bool IsAeroVista() const override { return FIsAeroVista; }
    void SetTabBackGroundShaded(bool Value) override { FTabBackGroundShaded = Value; }
    void ReloadHelpButton() override;
    virtual void UpdateHelpButton() {}

    // The pages in tab order.
    virtual Integer VazPageCount() const = 0;
    virtual TCustomRibbonPage* GetVazPages(Integer Index) const = 0;
    virtual Integer IndexOfPage(TCustomRibbonPage* Page) const = 0;
    virtual TCustomRibbonPage* ActivePage() const = 0;
    // The tab group whose range holds the page index, -1 when none.
    virtual Integer GetTabGroupIndexOfTab(Integer Index) const = 0;
    // The group's own look, nullptr when it paints with the styler's group appearance.
    virtual TGroupAppearance* OwnTabGroupAppearance(Integer Group) const = 0;
    virtual bool IsGlassActive(bool CheckMaximized) const = 0;

    TGDIPPicture* OptionPicture() const { return FIOptionPicture.get(); }
    TGDIPPicture* OptionDisabledPicture() const { return FIOptionDisabledPicture.get(); }
    bool ShowDisabledControlsHint() const { return FShowDisabledControlsHint; }
    void SetShowDisabledControlsHint(bool Value) { FShowDisabledControlsHint = Value; }

    // After a compact window closed: the compact button of the active page's collapsed toolbar
    // under the pointer, other than the one that had dropped the window, is focused, repainted and
    // clicked, so that its own window opens. Any other button gets no second click.
    void ClickGlowButtonUnderCursor();
    // Remembers the compact button whose window closed last; cleared when the button goes.
    void SetLastDroppedCompactBtn(TVazCustomGlowButton* Value);
    // Focus back to where it was before key-tip mode.
    virtual void RestoreFocus() {}
    // Key-tip mode ends for a command chosen by its key tip, before the command runs: every key
    // tip of the ribbon goes and the keyboard goes back to what had it before them, as after a
    // click of the mouse, so that a dialog the command opens finds no tips over the window.
    virtual void LeaveKeyTipsForCommand() {}
    // The page tabs' key tips again.
    virtual void ShowTabShortCutHints() {}
    // The popup of a minimised ribbon.
    virtual bool IsFloatingRibbonShowing() const { return false; }
    virtual void HideFloatingRibbon() {}

    // What toolbars, the styler and the painters read and write.
    bool FIsAeroVista = false;
    bool FTabBackGroundShaded = false;
    bool FUpdateHelpButtonRes = false;
    bool FItones = false;
    bool FOffice2013 = false;
    std::unique_ptr<TGlowButtonAppearance> FGlowButtonAppearance;  // the tones look's, when given
    std::unique_ptr<TToolBarAppearance> FToolBarAppearance;        // may be empty
    TColor FToolBarCaptionTextColor = clBlack;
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

    TCustomVazToolBarStyler* FInternalToolBarStyler = nullptr;  // owned as a sub-component
    TCustomVazToolBarStyler* FToolBarStyler = nullptr;
    TCustomVazToolBarStyler* FCurrentToolBarStyler = nullptr;
};

// ---------------------------------------------------------------------------------------------
// TCustomRibbonPage: a page of the pager; its toolbars are ribbon groups.

class TCustomRibbonPage : public TCustomControl {
public:
    explicit TCustomRibbonPage(TComponent* AOwner);

    // On a pager, or in the minimised ribbon's window with that window's pager.
    void SetParent(TWinControl* AParent) override;
    TCustomRibbonPager* VazToolBarPager() const { return FVazToolBarPager; }
    bool IsLoading() const { return ComponentState().Contains(TComponentStateItem::csLoading); }
    bool IsDesigning() const { return ComponentState().Contains(TComponentStateItem::csDesigning); }

    // Its toolbars in layout order; a toolbar's ToolBarIndex is its index here. The page owns
    // none of them. While toolbars move to or from a clone (FCloning) the list does not change.
    const TVazToolBarList& VazToolBars() const { return FVazToolBars; }
    Integer VazToolBarCount() const { return Integer(FVazToolBars.size()); }
    TVazCustomToolBar* GetVazToolBars(Integer Index) const;
    Integer IndexOfVazToolBar(TVazCustomToolBar* ToolBar) const;
    // Appends the toolbar and places the toolbars; -1 for none, a listed one or while cloning.
    virtual Integer AddVazToolBar(TVazCustomToolBar* ToolBar);
    void InsertVazToolBar(Integer Index, TVazCustomToolBar* ToolBar);
    void MoveVazToolBar(Integer CurIndex, Integer NewIndex);
    void RemoveVazToolBar(TVazCustomToolBar* ToolBar);
    // Moves T to Index (kept within the list) and places the toolbars again; nothing for a toolbar
    // not on the page.
    void MoveToolBar(TVazCustomToolBar* T, Integer Index);

    // Layout and painting wait while the count is above 0; the last EndUpdate places the toolbars.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    Integer UpdateCount() const { return FUpdateCount; }

    // Fitting its visible toolbars into its width (with the pager's FAutoCompactToolBars, or
    // without a pager; not at design time): shrinking buttons and collapsing toolbars from the
    // right when they overflow, expanding from the left and growing buttons back when there is
    // room. A resize shrinks or expands by the way the width went.
    void UpdateAllToolBars();
    void ShrinkToolBarsToFit();
    void ExpandToolBarsToFit();
    // What a collapsed toolbar needs beyond its expanded width less its compact width.
    virtual Integer GetBorderIndent() { return 0; }
    // With AutoPosition: left to right from x 3 with 3-pixel gaps, at y 3, page height − 6.
    void PositionToolBars();
    bool AutoPosition() const { return FAutoPosition; }
    void SetAutoPosition(bool Value);
    // The visible toolbar children (all of them at design time) in order of Left.
    void GetToolBarsLeftToRight(TVazToolBarList& List) const;

    // The compact button of a collapsed toolbar of the page whose window is Handle; nullptr when
    // none, and at design time.
    TVazGlowButton* FindCompactButton(HWND Handle) const;

    // Key-tip mode of its toolbars.
    void ShowToolBarShortCutHints();
    void HideToolBarShortCutHints();
    // Whether a control was chosen; a total mismatch leaves the mode and beeps.
    bool HandleToolBarShortCutKey(const String& Chars);

    // On a pager's page its copy in the minimised ribbon's window; on the copy the page it copies.
    TCustomRibbonPage* FSelfClone = nullptr;
    bool FToolBarShortCutShowing = false;
    String FShortCutChars;
    // The page tab's key-tip window, nullptr while hidden.
    TShortCutHintWindow* FShortCutHint = nullptr;

protected:
    void CreateParams(TCreateParams& Params) override;
    void Dispatch(TMessage& Message) override;

    TCustomRibbonPager* FVazToolBarPager = nullptr;
    TVazToolBarList FVazToolBars;
    bool FAutoPosition = true;
    bool FUpdatingATBPosition = false;
    bool FCloning = false;
    Integer FOldWidth = 0;  // the width the last resize fitted to
    Integer FUpdateCount = 0;

private:
    void ForgetToolBar(TControl* Control);
    // Room right of the rightmost toolbar of L (left to right), less 2; negative on overflow.
    Integer FreeWidth(const TVazToolBarList& L);
    bool CanFit() const;
    // Runs Pass on the placed row until it asks for no further pass.
    void RepeatFitPass(bool (TCustomRibbonPage::*Pass)(const TVazToolBarList&));
    bool UpdateAllToolBarsPass(const TVazToolBarList& L);
    bool ShrinkPass(const TVazToolBarList& L);
    bool ExpandPass(const TVazToolBarList& L);
    bool ExpandFirstAutoCompact(const TVazToolBarList& L, bool Resizing, Integer Free, bool& Found);
    TVazCustomToolBar* CollapseRightmost(const TVazToolBarList& L, bool Resizing);
};

// ---------------------------------------------------------------------------------------------
// TCustomMinimizedRibbonWindow: the popup that shows a page of a minimised ribbon.

class TCustomMinimizedRibbonWindow : public TCustomForm {
public:
    explicit TCustomMinimizedRibbonWindow(TComponent* AOwner);

    // Whether the window hides when it loses activation: allowed to close, FHideOnDeActivate set
    // and the pager's FBlockHide clear.
    bool CanHideOnDeactivate();

    bool FHideOnDeActivate = true;
    TCustomRibbonPager* FVazToolBarPager = nullptr;
};

// ---------------------------------------------------------------------------------------------
// The quick access toolbar, as its items see it.

class TCustomRibbonQuickAccessBar : public TCustomControl {
public:
    explicit TCustomRibbonQuickAccessBar(TComponent* AOwner);

    TCustomImageList* Images() const { return FImages; }
    virtual void SetImages(TCustomImageList* Value);
    TCustomImageList* DisabledImages() const { return FDisabledImages; }
    virtual void SetDisabledImages(TCustomImageList* Value);
    bool ShowCustomizeOption() const { return FShowCustomizeOption; }
    virtual void SetShowCustomizeOption(bool Value) { FShowCustomizeOption = Value; }
    // The current styler of the parent pager; nullptr off a pager.
    TCustomVazToolBarStyler* GetToolBarStyler() const;
    virtual void HideOverflowWindow() {}
    virtual void GetControlsRect(TRect& R) { R = ClientRect(); }
    virtual void PurgeControlList() {}

    // What the pager asks of the quick access toolbar; the ribbon's toolbar does the work.
    // The full-size placement is the strip below the ribbon.
    bool FullSize() const { return FFullSize; }
    virtual void SetFullSize(bool Value) { FFullSize = Value; }
    virtual void UpdateSize() {}
    virtual void UpdateAppIcon() {}
    virtual void ApplyStylerChange(Integer /*Code*/) {}
    virtual void ShowShortCutHints() {}
    virtual void HideShortCutHints() {}
    // True when a button's key tip equals Text; Count counts the tips that begin with it.
    virtual bool SelectShortCutHint(const String& /*Text*/, Integer& /*Count*/) { return false; }

    // Drawn on the glass frame of a ribbon form.
    bool FIsAeroVista = false;
    // Below the ribbon, as wide as the pager.
    bool FFullSize = false;
    // Set while the toolbar moves its controls itself.
    bool FInternalUpdatingControlPos = false;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // Buttons on the toolbar sit 1 px from their edge.
    static void SetButtonOffSet(TVazCustomToolBarButton* Button);
    static void AdjustControlSize(TVazCustomToolBarControl* Control);

    TCustomImageList* FImages = nullptr;
    TCustomImageList* FDisabledImages = nullptr;
    bool FShowCustomizeOption = false;
};

// A key typed in key-tip mode: digits, letters and keypad digits (as '0' to '9'); false for any
// other key.
bool KeyTipChar(Word Key, char& Char);

// The page a toolbar's group and tone colours come from: its parent; for a clone, the page of the
// collapsed toolbar; for a page copied into the minimised ribbon, the page it was copied from.
TCustomRibbonPage* HostPage(const TVazCustomToolBar* T);
// The host page's pager, nullptr when it is on none.
TCustomRibbonPager* HostPager(const TVazCustomToolBar* T);
