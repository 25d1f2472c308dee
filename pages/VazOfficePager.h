// The Office pager: a tabbed container whose pages (TVazOfficePage) each carry their tab's look and
// content. Tabs sit on any side, in one scrolling row or several rows, with pictures, badges, check
// boxes, progress bars, close buttons and a glow; the pager adds scroll, page-list, closed-pages
// and close buttons, an insert button, key tips, caption editing, reordering, floating pages and a
// settings string. Colours come from a styler (TCustomVazOfficePagerStyler) or from colour tones.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "controls/VazGlowButton.h"
#include "graphics/GDIPPicture.h"
#include "graphics/VazGDIP.h"
#include "graphics/VazHintInfo.h"
#include "graphics/VazStyleIF.h"
#include "pages/PageStylers.h"
#include "pages/VazOfficePagerButtons.h"
#include "pages/VazOfficePagerCustomStyler.h"
#include "pages/VazOfficePagerDraw.h"
#include "pages/VazOfficePagerFloating.h"
#include "pages/VazOfficePagerPage.h"
#include "pages/VazOfficePagerSets.h"
#include "pages/VazOfficePagerTypes.h"
#include "platform/forms/ComCtrls.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/ImgList.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StdCtrls.h"
#include "platform/forms/Timer.h"
#include "platform/rtl/StringList.h"

// The in-place caption editor.
class TPagerEdit : public TEdit {
public:
    using TEdit::TEdit;
};

// ---------------------------------------------------------------------------------------------
// The pager

class TVazOfficePager : public TCustomControl, public IVexonTones {
public:
    using TTabAppearance = VazOfficePager::TTabAppearance;
    using TVistaBackground = VazOfficePager::TVistaBackground;

    explicit TVazOfficePager(TComponent* AOwner);
    ~TVazOfficePager() override;
    void SetParent(TWinControl* AParent) override;
    void Dispatch(TMessage& Message) override;
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
    void DragDrop(TObject* Source, Integer X, Integer Y) override;
    const TPropTable* PublishedProperties() const override;
    // Whether the previous and next scroll pictures are the user's, kept with the properties.
    void DefineProperties(TFiler* Filer) override;

    // Page list, in tab order.
    TVazOfficePage* AddVazPage();
    Integer AddVazPage(TVazOfficePage* VazPage);
    Integer AddVazPage(const String& PageCaption);
    TVazOfficePage* CloneVazPage(TVazOfficePage* AVazPage);
    void RemoveVazPage(TVazOfficePage* VazPage);  // does not free it
    void ClearVazPages();
    void MoveVazPage(Integer CurIndex, Integer NewIndex);
    // Docks every floating page back, shows every tab and sorts the pages by their TabIndex.
    void ResetPages();
    TVazOfficePage* PageByName(const String& Value) const;
    TVazOfficePage* PageByCaption(const String& Value) const;
    TVazOfficePage* VazPages(Integer Index) const;  // range error out of the list
    Integer VazPageCount() const { return FVazPages->Count(); }
    Integer VazPageVisibleCount() const;
    Integer IndexOfPage(TVazOfficePage* VazPage) const;
    TVazOfficePage* PageAtTabIndex(Integer TabIndex) const;
    TVazOfficePage* FindNextPage(TVazOfficePage* CurPage, bool GoForward, bool CheckTabVisible) const;
    void SelectNextPage(bool GoForward);
    void InitOrder();
    // The order number a new page takes: one above every docked and floating page's.
    Integer NextTabIndex() const;
    Integer IndexOfTabAt(Integer X, Integer Y) { return GetTabAt(X, Y); }
    TRect GetTabRect(Integer PageIndex) { return GetTabRectEx(0, PageIndex, true); }
    TRect GetTabRect(TVazOfficePage* Page) { return GetTabRect(IndexOfPage(Page)); }
    // Marks the pager loaded, for pagers made in code.
    void Init() { FPropertiesLoaded = true; }
    Integer VisibleTabCount() const;

    Integer ActivePageIndex() const { return FActivePageIndex; }
    void SetActivePageIndex(Integer Value);
    TVazOfficePage* ActivePage() const;
    void SetActivePage(TVazOfficePage* Value);
    Integer HotPageIndex() const { return FHotPageIndex; }

    // Layout.
    TRect GetTabsAreaRect();
    TRect GetButtonsRect();
    TRect GetTabStripRect();
    TRect GetPageRect();
    void AlignPage(TVazOfficePage* Page);
    void AlignPages();
    TRect GetTabRectEx(Integer StartIndex, Integer PageIndex, bool UseScroll);
    Integer GetTabAt(Integer X, Integer Y);
    void InvalidateTab(Integer PageIndex);
    void UpdateMultiLine();
    void UpdateActiveRow();
    void UpdateTabScroller();
    // The scroll range that lets the last visible tab show; Found when a start was found.
    Integer CalcScrollMax(bool& Found);
    void ScrollToFirst();
    void ScrollToLast();
    void ScrollPrevTab();
    void ScrollNextTab();
    TSize GetTabPictureSize(Integer PageIndex);
    TSize GetTabTextSize(Integer PageIndex);
    // The along-the-tab coordinates of a fixed-width tab's content; the rest stays the caller's.
    void GetTabContentRects(Integer PageIndex, TRect& CloseRect, TRect& ImageRect, TRect& TextRect);
    TRect GetCheckBoxRect(Integer PageIndex);
    bool PtInCheckBox(Integer PageIndex, Integer X, Integer Y);
    // The length of a tab along the strip.
    Integer GetTabLength(Integer PageIndex);
    Integer RowCount() const { return FMultiLineRowCount; }
    // Row r (1 to RowCount): first and last page index.
    TPoint TabRow(Integer Row) const { return FTabRows.at(size_t(Row)); }
    Integer TabRowSize() const { return FTabRowSize; }
    // Tabs placed in rows, and close buttons placed on tabs, since the pager was made: what laying
    // them out has cost.
    Integer TabsPlaced() const { return FTabsPlaced; }
    Integer CloseButtonsPlaced() const { return FCloseButtonsPlaced; }

    // Button areas.
    TRect GetScrollButtonsRect();
    TRect GetFirstButtonRect();
    TRect GetPrevButtonRect();
    TRect GetNextButtonRect();
    TRect GetLastScrollButtonRect();
    TRect GetClosedListButtonRect();
    TRect GetPageListButtonRect();
    TRect GetCloseButtonRect(Integer PageIndex);
    TRect GetInsertButtonRect();
    Integer GetLastShownTab();
    bool PtInInsertButton(Integer X, Integer Y);
    void InvalidateInsertButton();

    // Derived look values.
    bool IsDefaultTabShape() const;
    Integer GetLeftRampSize() const;
    Integer GetRightRampSize() const;
    Integer ActiveNeighbourSide(Integer PageIndex) const;
    bool IsGlassActive() const;
    bool IsGlassFrameUsed();
    void UpdateGlassFrame();
    bool IsGlowEnabled() const { return FGlow && !FItones; }
    bool GetShow3D() const;
    bool GetShowShadow() const;
    // The tab colour set in use for the page, and the page colour set.
    TTabAppearance* TabAppearanceOf(TVazOfficePage* Page) const;
    TVistaBackground* PageAppearanceOf(TVazOfficePage* Page) const;
    TTabAppearance* CurrentTabAppearance() const;
    TVistaBackground* CurrentPageAppearance() const;

    // Styler side.
    void ApplyStylerChange(Integer Code);
    void SetPageCachesValid(bool Value);
    void CopyPageAppearanceToPages(TVistaBackground* Value);
    void CopyTabAppearanceToPages(TTabAppearance* Value);
    void SetColorTones(TColorTones ATones) override;
    const TColorTones& Tones() const { return FTones; }
    bool TonesApplied() const { return FItones; }

    // Buttons and closing.
    void UpdateButtons();
    void UpdateClosedListButton();
    void CloseButtonClick(TObject* Sender);
    bool CloseActivePage();
    bool OpenClosedPage(TVazOfficePage* Page);
    void OpenAllClosedPages();
    bool CloseButtonEnabled() const;
    TStringList* ClosedPageList() const { return FClosedPageList.get(); }
    // Opens the menus the two list buttons open.
    void ShowClosedListMenu();
    void ShowPageListMenu();
    void UpdateGlowTimer();
    Integer GlowStep() const { return FStepHover; }
    TTimer* GlowTimer() const { return FBrGlowTimer; }
    // The close buttons waiting for their posted destruction.
    Integer PendingCloseButtonCount() const { return Integer(FDyingButtons.size()); }

    // Keyboard and key tips.
    void ShowAllShortCutHints();
    void HideAllShortCutHints();
    bool ShortCutHintsShowing() const { return FTabShortCutHintShowing; }
    TShortCutHintWindow* AddShortCutHintWindow();
    void RemoveShortCutHintWindow(TShortCutHintWindow* Window);
    bool IsPageTabVisible(Integer Index) const;
    TPagerEdit* PagerEdit() const { return FPagerEdit; }

    // Floating pages and docking.
    void FloatPage(TVazOfficePage* Page, Integer X, Integer Y) { FloatPageEx(Page, X, Y, -1, -1); }
    void FloatPageEx(TVazOfficePage* Page, Integer X, Integer Y, Integer Width, Integer Height);
    TVazOfficePager* CreateClonePager(TForm* Form);
    void CopySettingsFrom(TVazOfficePager* Pager);
    Integer FloatingPageCount() const { return FFloatingPages ? FFloatingPages->Count() : 0; }
    TVazOfficePage* GetFloatingPages(Integer Index) const;
    TVazOfficePager* ClonedOfPager() const { return FClonedOfPager; }
    TControl* DockClientAt(const TPoint& P);
    TVazOfficePage* DockedPage(TControl* Control) const;
    TArrowWindow* ReorderIndicator() const { return FArrow; }
    // The drag-out loop; X, Y in screen coordinates.
    void DragOutTab(TShiftState Shift, Integer X, Integer Y, TVazOfficePage* Page);
    bool DraggingOut() const { return FDragging; }

    // The settings string and its file of one line.
    String Settings();
    void SetSettings(const String& Value);
    void SaveToFile(const String& FileName);
    void LoadFromFile(const String& FileName);

    // Properties.
    TCustomVazOfficePagerStyler* VazOfficePagerStyler() const { return FOfficePagerStyler; }
    void SetVazOfficePagerStyler(TCustomVazOfficePagerStyler* Value);
    TCustomVazOfficePagerStyler* CurrentStyler() const { return FCurrentOfficePagerStyler; }
    TPagerTabSettings* TabSettings() const { return FTabSettings.get(); }
    void SetTabSettings(TPagerTabSettings* Value) { FTabSettings->Assign(Value); }
    TPagerTabScroller* TabScroller() const { return FTabScroller.get(); }
    TPageButtonSettings* ButtonSettings() const { return FButtonSettings.get(); }
    void SetButtonSettings(TPageButtonSettings* Value);
    TTabPosition TabPosition() const { return FTabPosition; }
    void SetTabPosition(TTabPosition Value);
    TAntiAlias AntiAlias() const { return FAntiAlias; }
    void SetAntiAlias(TAntiAlias Value);
    Integer PageMargin() const { return FPageMargin; }
    void SetPageMargin(Integer Value);
    bool RotateTabLeftRight() const { return FRotateTabLeftRight; }
    void SetRotateTabLeftRight(bool Value);
    bool MultiLine() const { return FMultiLine; }
    void SetMultiLine(bool Value);
    Integer FixedTabs() const { return FFixedTabs; }
    void SetFixedTabs(Integer Value);
    bool CloseOnTab() const { return FCloseOnTab; }
    void SetCloseOnTab(bool Value);
    TCloseOnTabPos CloseOnTabPosition() const { return FCloseOnTabPosition; }
    void SetCloseOnTabPosition(TCloseOnTabPos Value);
    bool ShowCloseOnNonSelectedTabs() const { return FShowCloseOnNonSelectedTabs; }
    void SetShowCloseOnNonSelectedTabs(bool Value);
    bool ShowNonSelectedTabs() const { return FShowNonSelectedTabs; }
    void SetShowNonSelectedTabs(bool Value);
    bool FreeOnClose() const { return FFreeOnClose; }
    void SetFreeOnClose(bool Value) { FFreeOnClose = Value; }
    bool Glow() const { return FGlow; }
    void SetGlow(bool Value) { FGlow = Value; }
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    bool TabReorder() const { return FTabReorder; }
    void SetTabReorder(bool Value) { FTabReorder = Value; }
    bool TabEdit() const { return FTabEdit; }
    void SetTabEdit(bool Value) { FTabEdit = Value; }
    TColor TabReorderIndicatorColor() const { return FTabReorderIndicatorColor; }
    void SetTabReorderIndicatorColor(TColor Value) { FTabReorderIndicatorColor = Value; }
    bool AllowTabUndock() const { return FAllowTabUndock; }
    void SetAllowTabUndock(bool Value) { FAllowTabUndock = Value; }
    TBorderIcons FloatingBorderIcons() const { return FFloatingBorderIcons; }
    void SetFloatingBorderIcons(TBorderIcons Value) { FFloatingBorderIcons = Value; }
    TFormBorderStyle FloatingBorderStyle() const { return FFloatingBorderStyle; }
    void SetFloatingBorderStyle(TFormBorderStyle Value) { FFloatingBorderStyle = Value; }
    const TFloatingPagerWindowClass& FloatingPagerWindowClass() const { return FFloatingPagerWindowClass; }
    void SetFloatingPagerWindowClass(TFloatingPagerWindowClass Value) { FFloatingPagerWindowClass = std::move(Value); }
    bool ShowShortCutHints() const { return FShowShortCutHints; }
    void SetShowShortCutHints(bool Value) { FShowShortCutHints = Value; }
    bool ShowTabHint() const { return FShowTabHint; }
    void SetShowTabHint(bool Value) { FShowTabHint = Value; }
    TVazHintInfo* OfficeHint() const { return FOfficeHint.get(); }
    void SetOfficeHint(TVazHintInfo* Value) { FOfficeHint->Assign(Value); }
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    TCustomImageList* DisabledImages() const { return FDisabledImages; }
    void SetDisabledImages(TCustomImageList* Value);
    TPopupMenu* PageListMenu() const { return FPageListMenu; }
    void SetPageListMenu(TPopupMenu* Value);
    TPopupMenu* ClosedListMenu() const { return FClosedListMenu; }
    void SetClosedListMenu(TPopupMenu* Value);
    const String& Text() const { return FText; }
    void SetText(const String& Value);
    bool BufferedPages() const { return FBufferedPages; }
    void SetBufferedPages(bool Value) { FBufferedPages = Value; }
    Single DPIScale() const { return FDPIScale; }
    // 3.6.0.11; assignments are ignored.
    String Version() const;
    void SetVersion(const String&) {}
    TVazGlowButton* ScrollNextButton() const { return FScrollNextButton; }
    TVazGlowButton* ScrollPrevButton() const { return FScrollPrevButton; }
    TVazGlowButton* ScrollFirstButton() const { return FScrollFirstButton; }
    TVazGlowButton* ScrollLastButton() const { return FScrollLastButton; }
    TVazGlowButton* PageListButton() const { return FPageListButton; }
    TVazGlowButton* ClosedListButton() const { return FClosedListButton; }
    TVazGlowButton* GlobalCloseButton() const { return FCloseButtonGlobal; }

    TNotifyEvent OnChange;
    VazOfficePager::TTabChangingEvent OnChanging;
    TOnClosePage OnClosePage;
    TOnClosedPage OnClosedPage;
    TClosedListClick OnClosedListClick;
    TOnPageListClick OnPageListClick;
    TDrawTabEvent OnDrawTab;
    TPageEvent OnInsertPage;
    TTabMovedEvent OnTabMoved;
    TTabClickEvent OnTabClick;
    TTabClickEvent OnTabRightClick;
    TTabClickEvent OnTabDblClick;
    TTabClickEvent OnTabCheckBoxClick;
    TTabEvent OnTabMouseEnter;
    TTabEvent OnTabMouseLeave;
    TTabEditDoneEvent OnTabEditDone;
    TPageEvent OnTabDock;
    TPageEvent OnTabUnDock;
    TTabUndockingEvent OnTabUnDocking;
    TNotifyEvent OnFirstClick;
    TNotifyEvent OnPrevClick;
    TNotifyEvent OnNextClick;
    TNotifyEvent OnLastClick;

protected:
    // New virtuals, in this order.
    virtual void PaintDesignHint();
    virtual bool AllowDefaultPages() { return true; }
    virtual void InsertPage();
    virtual Integer GetVersionNr() const { return 0x0306000B; }

    void WndProc(TMessage& Message) override;
    void CreateWnd() override;
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void AlignControls(TControl* AControl, TRect& Rect) override;
    void Paint() override;
    void ChangeScale(Integer M, Integer D) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void DragOver(TObject* Source, Integer X, Integer Y, TDragState State, bool& Accept) override;
    void DoEndDrag(TObject* Target, Integer X, Integer Y) override;
    void PositionDockRect(TDragDockObject* Source) override;
    void DoAddDockClient(TControl* Client, const TRect& ARect) override;
    void DoRemoveDockClient(TControl* Client) override;

private:
    friend class TVazOfficePage;
    struct TDockEntry {
        TVazOfficePager* Pager;
        TRect Rect;  // the tab band on the screen
    };

    // Lifecycle and the change sequence.
    void ChangeActivePage(Integer Index);
    void ShowPageWithoutOnShow(TVazOfficePage* Page);
    // Hides the page and fires its OnHide.
    void HidePage(TVazOfficePage* Page);
    TCustomForm* ParentForm();
    void TabSettingsChanged(TObject* Sender);
    void ButtonSettingsChanged(TObject* Sender);
    // Shows the information message of a refused setting; false.
    bool Refuse(const char* Message);
    void RepaintPagerAndActivePage();
    void InvalidateTabsArea();

    // Layout helpers.
    bool HorizontalTabs() const { return FTabPosition == TTabPosition::tpTop || FTabPosition == TTabPosition::tpBottom; }
    bool RotatedTabs() const { return !HorizontalTabs() && FRotateTabLeftRight; }
    TFont* TabFont(TVazOfficePage* Page);
    // Font becomes the page's tab font, its height scaled when a styler is assigned.
    void ScaleTabFont(TFont* Font, TVazOfficePage* Page);
    TGDIPPicture* TabPicture(TVazOfficePage* Page);
    Integer CaptionWidth(TVazOfficePage* Page, TFont* Font);
    static TSize SingleLineExtent(TFont* Font, const String& Text);
    // Visit gets each tab of the single row in order with its place (NoRect when it does not
    // show) and returns false to stop; tabs scrolled out in front of the row and tabs past the
    // end of a full row are not visited.
    using TTabVisit = std::function<bool(Integer PageIndex, const TRect& Tab)>;
    void WalkTabRow(Integer StartIndex, bool UseScroll, const TTabVisit& Visit);
    Integer TabRowEnd();
    void LayRows();
    bool AddToRows();
    void AlignPagesAfterAdd();
    void SetHiddenPagesBehind(bool Value);
    void SettlePage(TVazOfficePage* Page);
    void PlaceRows();
    Integer PlaceRow(Integer R, Integer Across);
    void PlaceTab(TVazOfficePage* Page, const TRect& R);
    void ScrollTo(Integer Position);
    Integer ScaledButtonSize() const { return FButtonSettings->GetScaledButtonSize(); }
    Integer ScrollButtonCount() const;
    bool ClusterHasButtons() const;
    TRect AlongGroup(const TRect& Group, Integer Start);
    TRect ClusterButtonRect(const TRect& Before, Integer Gap);

    // Painting.
    void DrawTabStrip();
    void DrawTab(Integer PageIndex);
    void PaintTabBody(TVazOfficePage* Page, const TRect& R, TColor Color, TColor ColorTo, TColor Mirror, TColor MirrorTo,
                      TColor Border, TGDIPGradient Gradient, TGDIPGradient GradientMirror);
    void DrawTabContent(Integer PageIndex, TRect R);
    void DrawTabCheckBox(TVazOfficePage* Page, Integer PageIndex);
    void DrawTabBadge(TVazOfficePage* Page, const TRect& R);
    void DrawDefaultTabLines(const TRect& R, TColor Color, TColor Border, TColor HighLight, bool Focused,
                             TVazOfficePage* Page, TColor PixelG, TColor PixelI, TColor PixelP, TColor PixelQ);
    void DrawInsertButton();
    void PaintInsertButton(TCanvas* ACanvas, const TRect& R);
    void DrawButtonsBorder();
    void WMPaint(TMessage& Message);

    // Buttons.
    // A button made hidden has no window until it shows.
    TVazGlowButton* MakeGlowButton(TNotifyEvent Click, bool Shown = true);
    void DressButton(TVazGlowButton* Button, TGDIPPicture* Picture, const String& Hint);
    TGDIPPicture* DimmedOf(TGDIPPicture* Picture);
    void AssignTonesToButton(TVazGlowButton* Button);
    void UpdateCloseButtons();
    void PlaceCloseButton(Integer PageIndex, bool Chrome, bool AnyTab);
    void UpdateScrollButtons();
    void FreeCloseButtons(TVazOfficePage* Page);
    void DeferDestroy(TControl* Button, bool Drawn);
    void DestroyPendingButtons();
    void GlowTimerTick(TObject* Sender);
    void PopupMenuAt(TPopupMenu* Menu, TPoint P, Integer ItemCount, Integer ButtonHeight, bool Flip);

    // Mouse.
    void StartGlow(Integer PageIndex, Integer Inc, TGlowState State);
    void InvalidateGlowingTab(TVazOfficePage* Page);
    void DoTabMouseEnter(Integer PageIndex);
    void DoTabMouseLeave(Integer PageIndex);
    void ReleasePressedTab();
    void LeaveHotTab();
    void CMMouseLeave(TMessage& Message);
    void TabEditExit(TObject* Sender);
    void TabEditKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void TabEditChange(TObject* Sender);
    void StartCaptionEdit();
    void CreateReorderIndicator();
    void DragOutMove(TShiftState Shift, Integer X, Integer Y);
    void EndDragOut();
    bool IsOut(TVazOfficePager* Q, const TPoint& C);

    // Keyboard and hints.
    void TypeShortCutKey(char Key);
    void CMDialogKey(TMessage& Message);
    void CMDialogChar(TMessage& Message);
    void CMFocusChanged(TMessage& Message);
    void CMHintShow(TMessage& Message);
    void WatchForm(bool Watch);
    static LRESULT FormSubclassProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, UINT_PTR Id, DWORD_PTR RefData);

    // Floating and docking.
    // Frees a floating window whose page docked; during a drag-out only after the loop.
    void FreeFloatingWindow(TForm* Window);
    void WMLButtonDblClk(TMessage& Message);
    void CMDockClient(TMessage& Message);
    void CMUnDockClient(TMessage& Message);
    void CMDockNotification(TMessage& Message);

    TColorTones FTones;
    TVazGlowButton* FCloseButtonGlobal = nullptr;
    bool FIsWinXP = false;
    TCustomVazOfficePagerStyler* FInternalOfficePagerStyler = nullptr;
    TCustomVazOfficePagerStyler* FOfficePagerStyler = nullptr;
    TCustomVazOfficePagerStyler* FCurrentOfficePagerStyler = nullptr;
    Integer FPageMargin = 1;
    std::unique_ptr<VazOfficePager::TDbgList> FVazPages;
    bool FPropertiesLoaded = false;
    bool FShowNonSelectedTabs = false;
    std::unique_ptr<TPagerTabSettings> FTabSettings;
    std::unique_ptr<TPagerTabScroller> FTabScroller;
    Integer FActivePageIndex = -1;
    Integer FEditPageIndex = -1;
    String FEditPageCaption;
    Integer FHotPageIndex = -1;
    Integer FDownPageIndex = -1;
    Integer FHintPageIndex = -1;
    TCustomImageList* FImages = nullptr;
    TCustomImageList* FDisabledImages = nullptr;
    TVazOfficePage* FNewPage = nullptr;
    TVazOfficePage* FUndockPage = nullptr;
    bool FShowTabHint = false;
    std::unique_ptr<TVazHintInfo> FOfficeHint;
    TTabPosition FTabPosition = TTabPosition::tpTop;
    TAntiAlias FAntiAlias = TAntiAlias::aaClearType;
    std::unique_ptr<TPageButtonSettings> FButtonSettings;
    TPopupMenu* FPageListMenu = nullptr;
    bool FRotateTabLeftRight = true;
    bool FCloseOnTab = false;
    TVazGlowButton* FPageListButton = nullptr;
    TVazGlowButton* FScrollPrevButton = nullptr;
    TVazGlowButton* FScrollNextButton = nullptr;
    TVazGlowButton* FScrollFirstButton = nullptr;
    TVazGlowButton* FScrollLastButton = nullptr;
    Integer FTabOffSet = 4;
    bool FUseMaxSpace = false;
    bool FFreeOnClose = false;
    std::unique_ptr<VazOfficePager::TDbgList> FShortCutHintWinList;
    HWND FFormSubclassed = nullptr;  // the parent form watched while key tips show
    bool FTabShortCutHintShowing = false;
    String FTabShortCutChars;
    bool FShowShortCutHints = false;
    bool FTabReorder = false;
    bool FTabEdit = false;
    bool FIsClosing = false;
    std::unique_ptr<TBitmap> FButtonsBkg;
    TCloseOnTabPos FCloseOnTabPosition = TCloseOnTabPos::cpRight;
    bool FDesignTime = false;
    bool FBufferedPages = false;
    bool FGlow = true;
    bool FFormScaled = true;
    bool FTransparent = false;
    bool FShowCloseOnNonSelectedTabs = false;
    TVazGlowButton* FClosedListButton = nullptr;
    TPopupMenu* FClosedListMenu = nullptr;
    TPopupMenu* FInternalClosedListMenu = nullptr;
    std::unique_ptr<TStringList> FClosedPageList;
    TTimer* FBrGlowTimer = nullptr;
    Integer FStepHover = 0, FTimeInc = 0;
    TArrowWindow* FArrow = nullptr;
    Integer FFixedTabs = 0;
    bool FIsAeroVista = false;
    TColor FTabReorderIndicatorColor = clBlue;
    bool FInsertButtonHot = false, FInsertButtonDown = false;
    Integer FOldMouseX = 0, FOldMouseY = 0;
    bool FDragging = false;
    bool FAllowTabUndock = false;
    std::vector<TDockEntry> FDockList;
    TVazOfficePager* FClonedOfPager = nullptr;
    std::unique_ptr<VazOfficePager::TDbgList> FFloatingPages;
    TVazOfficePage* FDraggingPage = nullptr;
    TForm* FFloatingWindow = nullptr;
    TBorderIcons FFloatingBorderIcons{TBorderIcon::biSystemMenu, TBorderIcon::biMinimize, TBorderIcon::biMaximize};
    TFormBorderStyle FFloatingBorderStyle = TFormBorderStyle::bsSizeable;
    Integer FDragTabX = 0, FDragTabY = 0;
    bool FTabRoundEdges = true, FShadow = true, FShow3D = true;
    bool FItones = false;
    Single FDPIScale = 1.0f;
    std::unique_ptr<TVistaBackground> FPageAppearance;
    std::unique_ptr<TTabAppearance> FTabAppearance;
    std::unique_ptr<TGlowButtonAppearance> FGlowButtonAppearance;
    TFloatingPagerWindowClass FFloatingPagerWindowClass;
    TPagerEdit* FPagerEdit = nullptr;
    bool FMultiLine = false;
    std::vector<TPoint> FTabRows{TPoint{0, 0}};
    Integer FMultiLineRowCount = 0;
    Integer FTabRowSize = 0;
    Integer FTabsPlaced = 0;
    Integer FRowsLaid = 0;    // counts the layouts that moved the tabs of every row
    TPoint FMovedRow{0, -1};  // the pages of the row the last add moved, for their close buttons
    // The page AddVazPage adds, while it lays out again; its tab and close button may be placed alone.
    Integer FAddingPage = -1;
    // What the rows were last laid for; an added page is placed alone while the rest holds.
    struct TRowsKey {
        TRect Strip;
        Integer Spacing;
        bool Gaps;
        Integer Pages;
        bool operator==(const TRowsKey&) const = default;
    };
    TRowsKey RowsKey(Integer Pages);
    TRowsKey FRowsLaidFor{TRect{}, 0, false, -1};
    bool FReorderStart = false, FUndockStart = false, FEditStart = false;
    TPoint FReorderPt, FUndockPt;
    String FText;
    // Close buttons posted for destruction, freed when the message arrives or with the pager.
    std::vector<TControl*> FDyingButtons;
    // Floating windows whose pages docked during a drag-out, freed when the loop ends.
    std::vector<TForm*> FWindowsToFree;
    // Cleared by the destructor; a nested loop holds a copy to learn that the pager went.
    std::shared_ptr<bool> FAlive;
    // Each button picture faded for its disabled state, made again only when the picture's bytes change.
    struct TDimmedPicture {
        TGDIPPicture Source;  // shares the bytes it was made from, which keeps them apart from new ones
        TGDIPPicture Dimmed;
    };
    std::map<const TGDIPPicture*, TDimmedPicture> FDimmedPictures;
    // Some page may hold a close button.
    bool FPageCloseButtons = false;
    Integer FCloseButtonsPlaced = 0;
    // What the close buttons on the tabs were last placed for: the tabs' places and what shows.
    struct TCloseButtonsKey {
        TRect Strip;
        Integer RowEnd;
        bool Scroller;
        Integer Scroll, RowsLaid, Active;
        bool AnyTab;
        Integer Pages;
        bool operator==(const TCloseButtonsKey&) const = default;
    };
    TCloseButtonsKey CloseButtonsKey(Integer Pages);
    TCloseButtonsKey FCloseButtonsPlacedFor{TRect{}, 0, false, 0, 0, -1, false, -1};
    // A tab's length changed with no relayout: the next add places every tab and close button.
    void ForgetPlaces() { FRowsLaidFor.Pages = FCloseButtonsPlacedFor.Pages = -1; }
    // Counted when asked after a change an add does not follow (a page removed, hidden, moved or
    // renumbered); -1, or not known, until then. An add keeps them, so that adding costs the same
    // whatever the count.
    mutable Integer FNextTabIndex = -1;
    mutable std::vector<Integer> FShownTabs;  // the index of each page whose tab is visible, in order
    mutable bool FShownTabsKnown = false;
    const std::vector<Integer>& ShownTabs() const;
    void ForgetPageCounts() {
        FNextTabIndex = -1;
        FShownTabsKnown = false;
    }
    // The page whose tab the scroll position puts first after the fixed ones, or the page count.
    Integer FirstScrolledTab(Integer Fixed) const;
    // Caption widths by font and text, so that a relayout measures each caption once.
    std::unordered_map<String, Integer> FCaptionWidths;
    TRect FAlignedPageRect{-1, -1, -1, -1};  // the page area the pages were last put in
    // Hidden pages go there when read or shown, or all of them on WM_OPALIGNPAGES; each move of
    // the area while they wait is counted, so that a page knows whether it took the last one.
    bool FHiddenPagesBehind = false;
    Integer FPageAreaMoves = 0;
};

// The registered message that frees a close button after its own handler returned.
UINT WM_OPDESTROYCLOSEBTN();
