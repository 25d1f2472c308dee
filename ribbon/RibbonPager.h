// The ribbon: the pager TVazToolBarPager with its caption strip, tab row and contextual tab groups;
// its pages TVazPage, whose toolbars are the ribbon's groups; the small companions they are built
// from (caption and tab settings, scroll state and arrows, tab groups, button hints); the caption
// layer that carries the caption on glass; the window that shows a page of a minimised ribbon; and
// the quick access toolbar the pager hosts. Toolbars reach these classes through their bases in
// toolbars/VazRibbonSeam.h.
#pragma once
#include <functional>
#include <memory>

#include "controls/VazGlowButton.h"
#include "graphics/GDIPPicture.h"
#include "graphics/VazHintInfo.h"
#include "graphics/VazStyleIF.h"
#include "platform/forms/Forms.h"
#include "platform/forms/ImgList.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Timer.h"
#include "platform/rtl/SysUtils.h"
#include "platform/user/Menu.h"
#include "toolbarlook/VazToolBarAppearance.h"
#include "toolbars/VazRibbonSeam.h"

class TVazToolBarPager;
class TVazPage;
class TVazToolBarOfficeStyler;
class TVazQuickAccessToolBar;
class TMinimizedRibbonWindow;
class TVazOfficeHint;

enum class TCaptionButton { cbClose, cbMinimize, cbMaximize };
using TCaptionButtons = TSet<TCaptionButton>;
// How a flat look colours the ribbon and its tab groups.
enum class TGroupStyle { gsClassic, gsOffice2013, gsWindows8, gsOffice2016 };
enum class TScrollArrow { saLeft, saTop, saRight, saBottom, saNone };
enum class TResizingClip { rcLeft, rcTop, rcRight, rcBottom };

// What the Office toolbar styler hands the pager for a flat look; App is the styler's own.
struct TOfficeTones {
    TColorTones Buttons;
    TColorTones Tab;
    TColorTones Pager;
    TAppColor* App = nullptr;
};

// The Office pager has events of these names; the ribbon's are the toolbar unit's.
namespace VazToolBar {
using TTabChangingEvent = std::function<void(TObject* Sender, Integer FromPage, Integer ToPage, bool& AllowChange)>;
using TTabClickEvent = std::function<void(TObject* Sender, Integer Page)>;
}  // namespace VazToolBar
using TTabGroupClickEvent = std::function<void(TObject* Sender, Integer TabGroup)>;
using TRibbonHideEvent = std::function<void(TObject* Sender, bool& CanHide)>;
using THintHelpEvent = std::function<void(TObject* Sender, TControl* AControl)>;
using TTextPaintEvent = std::function<void(TObject* Sender, String& Text, TRect& TxtR, TAlignment& Algn)>;
using TDblClickEvent = std::function<void(TObject* Sender, Integer X, Integer Y)>;

// The smallest a tab becomes by squeezing.
inline constexpr Integer MinTabWidth = 24;

// A shown tab's width, and whether it is in a tab group.
struct TTabWidth {
    Integer Width;
    bool Grouped;
};
// Narrows the widest of Tabs (the first of equals) by at most 5 px a step, never below
// MinTabWidth, until Excess is taken: the ungrouped tabs while one of them is wider than that,
// else the grouped ones, which take only an excess of more than 5 px.
void NarrowWidestTabs(std::vector<TTabWidth>& Tabs, Integer Excess);

// ---------------------------------------------------------------------------------------------
// Companions

// The caption strip: its text, height and indents. Height fires OnChange on every assignment.
class TVazPageCaption : public TPersistent {
public:
    TVazPageCaption();
    const TPropTable* PublishedProperties() const override;
    // From another caption: text and height quietly, then Visible, Indent and MinWidth.
    void Assign(TPersistent* Source) override;

    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value);
    // The caption as the drawing routines that take "&" for a hot-key prefix must get it: a
    // window's title shows its "&" as written ("R&D.SWProj").
    String DrawnCaption() const;
    const String& WideCaption() const { return FWideCaption; }
    void SetWideCaption(const String& Value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    Integer Height() const { return FHeight; }
    void SetHeight(Integer Value);
    Integer Indent() const { return FIndent; }
    void SetIndent(Integer Value);
    Integer MinWidth() const { return FMinWidth; }
    void SetMinWidth(Integer Value);
    Integer RightIndent() const { return FRightIndent; }
    void SetRightIndent(Integer Value) { FRightIndent = Value; }
    // True inside OnChange after a change of Height or Visible.
    bool HeightUpdate() const { return FHeightUpdate; }

    TNotifyEvent OnChange;

protected:
    virtual void Changed();

private:
    bool FVisible = true;
    Integer FHeight;
    String FCaption;
    Integer FIndent = 100;
    Integer FRightIndent = 0;
    String FWideCaption;
    Integer FMinWidth = 100;
    bool FHeightUpdate = false;
};

// Tab row metrics; Glass is the glass flag every pager shares.
class TATBTabSettings : public TPersistent {
public:
    // From other tab settings: the margins, height and start and end margins, not Spacing or Glass.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    Integer LeftMargin() const { return FLeftMargin; }
    void SetLeftMargin(Integer Value) { Change(FLeftMargin, Value); }
    Integer RightMargin() const { return FRightMargin; }
    void SetRightMargin(Integer Value) { Change(FRightMargin, Value); }
    // The tab row's height as laid out. A height given (read from a form file, set in code) is one
    // at 96 dpi; the pager lays it out at the family's scale and form files store the given one.
    Integer Height() const { return FHeight; }
    void SetHeight(Integer Value);
    Integer HeightAt96() const { return FHeightAt96; }
    void SetScaledHeight(Integer Value) { Change(FHeight, Value); }
    Integer StartMargin() const { return FStartMargin; }
    void SetStartMargin(Integer Value) { Change(FStartMargin, Value); }
    Integer EndMargin() const { return FEndMargin; }
    void SetEndMargin(Integer Value) { Change(FEndMargin, Value); }
    Integer Spacing() const { return FSpacing; }
    void SetSpacing(Integer Value) { Change(FSpacing, Value); }
    Integer MinSpacing() const { return FMinSpacing; }
    Integer MinMargin() const { return FMinMargin; }
    bool Glass() const;
    // Writes a differing value into the shared flag and fires OnGlassChange of this object only.
    void SetGlass(bool Value);

    TNotifyEvent OnChange;
    TNotifyEvent OnGlassChange;

private:
    void Change(Integer& Field, Integer Value);

    Integer FLeftMargin = 4;
    Integer FRightMargin = 4;
    Integer FHeight = 26;
    Integer FHeightAt96 = 26;
    Integer FStartMargin = 60;
    Integer FEndMargin = 0;
    Integer FSpacing = 4;
    Integer FMinSpacing = 3;
    Integer FMinMargin = 3;
};

// A scroll range; Max and Min keep Min <= Max, Position takes anything.
class TATBTabScroller : public TObject {
public:
    Integer Min() const { return FMin; }
    void SetMin(Integer Value);
    Integer Max() const { return FMax; }
    void SetMax(Integer Value);
    Integer Position() const { return FPosition; }
    void SetPosition(Integer Value) { FPosition = Value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    bool CanGoBack() const { return FMin < FPosition; }
    bool CanGoForward() const { return FPosition < FMax; }

private:
    Integer FMin = 0;
    Integer FMax = 0;
    Integer FPosition = 0;
    bool FVisible = false;
};

// A contextual tab group over the pages TabIndexStart..TabIndexEnd.
class TTabGroupItem : public TCollectionItem {
public:
    explicit TTabGroupItem(TCollection* Collection);
    ~TTabGroupItem() override;
    // From another item: caption, image, range, tag and object.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value) { Change(FCaption, Value); }
    const String& WideCaption() const { return FWideCaption; }
    void SetWideCaption(const String& Value) { Change(FWideCaption, Value); }
    TAlignment CaptionAlignment() const { return FCaptionAlignment; }
    void SetCaptionAlignment(TAlignment Value) { Change(FCaptionAlignment, Value); }
    // The styler's group appearance paints the group rather than its own.
    bool DefaultAppearance() const { return FDefaultAppearance; }
    void SetDefaultAppearance(bool Value) { Change(FDefaultAppearance, Value); }
    Integer ImageIndex() const { return FImageIndex; }
    void SetImageIndex(Integer Value) { Change(FImageIndex, Value); }
    Integer TabIndexStart() const { return FTabIndexStart; }
    void SetTabIndexStart(Integer Value) { Change(FTabIndexStart, Value); }
    Integer TabIndexEnd() const { return FTabIndexEnd; }
    void SetTabIndexEnd(Integer Value) { Change(FTabIndexEnd, Value); }
    // Made on first use: a group painted in the styler's look never needs one of its own.
    TGroupAppearance* GroupAppearance();
    void SetGroupAppearance(TGroupAppearance* Value) { GroupAppearance()->Assign(Value); }
    Integer Tag() const { return FTag; }
    void SetTag(Integer Value) { FTag = Value; }
    TObject* GroupObject() const { return FObject; }
    void SetGroupObject(TObject* Value) { FObject = Value; }
    // Own colours from the styler's group look with Value as border (and face, in the scenic look).
    void SetCustomColor(TColor Value);

    // Layout: the extra inner margin each side of the group's tabs wants, and the part in use.
    Integer FTabExtraXMargin = 0;
    Integer FTabCurrentExtraXMargin = 0;

private:
    template <class T>
    void Change(T& Field, const T& Value) {
        if (Field == Value) return;
        Field = Value;
        Changed(false);
    }

    String FCaption;
    Integer FImageIndex = -1;
    Integer FTabIndexStart = -1;
    Integer FTabIndexEnd = -1;
    String FWideCaption;
    bool FDefaultAppearance = true;
    std::unique_ptr<TGroupAppearance> FGroupAppearance;
    TAlignment FCaptionAlignment = TAlignment::taLeftJustify;
    TObject* FObject = nullptr;
    Integer FTag = 0;
};

class TTabGroups : public TCollection {
public:
    explicit TTabGroups(TVazToolBarPager* AOwner);
    TTabGroupItem* Add() { return static_cast<TTabGroupItem*>(TCollection::Add()); }
    TTabGroupItem* Insert(Integer Index) { return static_cast<TTabGroupItem*>(TCollection::Insert(Index)); }
    TTabGroupItem* Items(Integer Index) const { return static_cast<TTabGroupItem*>(TCollection::Items(Index)); }
    void SetItems(Integer Index, TTabGroupItem* Value) { Items(Index)->Assign(Value); }
    TVazToolBarPager* Pager() const { return FOwner; }
    TPersistent* GetOwner() const override;

    // Of a row of Tabs tabs: the first group holding tab Index (-1 for none), and the groups whose
    // tabs all lie in the row, in order. Worked out once for all tabs and kept until the groups or
    // the row's length change, so that many groups cost no walk over them for each tab or paint.
    Integer GroupOfTab(Integer Index, Integer Tabs) const;
    const std::vector<Integer>& GroupsInRow(Integer Tabs) const;

    TNotifyEvent OnChange;

protected:
    void Update(TCollectionItem* Item) override;

private:
    void IndexRow(Integer Tabs) const;

    TVazToolBarPager* FOwner;
    mutable Integer FIndexedTabs = -1;  // -1: the index is out of date
    mutable std::vector<Integer> FGroupOfTab;
    mutable std::vector<Integer> FGroupsInRow;
};

// The hints of the help and MDI buttons.
class TPagerHints : public TPersistent {
public:
    // From other hints, without Changed.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    const String& HelpBtnHint() const { return FHelpBtnHint; }
    void SetHelpBtnHint(const String& Value) { Change(FHelpBtnHint, Value); }
    const String& MDICloseBtnHint() const { return FMDICloseBtnHint; }
    void SetMDICloseBtnHint(const String& Value) { Change(FMDICloseBtnHint, Value); }
    const String& MDIMaximizeBtnHint() const { return FMDIMaximizeBtnHint; }
    void SetMDIMaximizeBtnHint(const String& Value) { Change(FMDIMaximizeBtnHint, Value); }
    const String& MDIMinimizeBtnHint() const { return FMDIMinimizeBtnHint; }
    void SetMDIMinimizeBtnHint(const String& Value) { Change(FMDIMinimizeBtnHint, Value); }

    TNotifyEvent OnChange;

protected:
    virtual void Changed();

private:
    void Change(String& Field, const String& Value);

    String FHelpBtnHint = "Help";
    String FMDICloseBtnHint = "Close";
    String FMDIMaximizeBtnHint = "Maximize";
    String FMDIMinimizeBtnHint = "Minimize";
};

// What the pager's scroll arrows and the quick access toolbar's buttons start with: 23 by 22,
// capturing the mouse, Tahoma of the parent's size, no hint, repainted when Appearance changes.
void SetUpArrowButton(TControl* Button, TGlowButtonAppearance* Appearance);

// The arrow button of a scrolling row (the pager's tabs, a page's toolbars). Held down it clicks
// after InitRepeatPause ms, then every RepeatPause ms, and once more on release.
class TVazPageScrollButton : public TCustomControl {
public:
    explicit TVazPageScrollButton(TComponent* AOwner);
    ~TVazPageScrollButton() override;
    void Dispatch(TMessage& Message) override;

    TGlowButtonAppearance* Appearance() const { return FAppearance.get(); }
    void SetAppearance(TGlowButtonAppearance* Value) { FAppearance->Assign(Value); }
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    TButtonPosition ButtonPosition() const { return FButtonPosition; }
    void SetButtonPosition(TButtonPosition Value) { FButtonPosition = Value; }
    TScrollArrow ScrollArrow() const { return FScrollArrow; }
    void SetScrollArrow(TScrollArrow Value);
    bool RepeatClick() const { return FRepeatClick; }
    void SetRepeatClick(bool Value) { FRepeatClick = Value; }
    Integer InitRepeatPause() const { return FInitRepeatPause; }
    void SetInitRepeatPause(Integer Value) { FInitRepeatPause = Value; }
    Integer RepeatPause() const { return FRepeatPause; }
    void SetRepeatPause(Integer Value) { FRepeatPause = Value; }
    bool IsPressed() const { return FMouseDown; }
    bool IsHot() const { return FMouseEnter; }

protected:
    void Paint() override;
    void MouseEnter() override;
    void MouseLeave() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;

private:
    void RepeatTimerExpired(TObject* Sender);
    void PaintParentInto(HDC DC, const TRect& Clip);
    bool Designing() const { return ComponentState().Contains(TComponentStateItem::csDesigning); }

    bool FMouseEnter = false;
    std::unique_ptr<TGlowButtonAppearance> FAppearance;
    bool FTransparent = false;
    TButtonPosition FButtonPosition = TButtonPosition::bpStandalone;
    bool FMouseDown = false;
    TScrollArrow FScrollArrow = TScrollArrow::saLeft;
    TTimer* FRepeatTimer = nullptr;  // owned, made on the first press
    Integer FInitRepeatPause = 400;
    Integer FRepeatPause = 100;
    bool FRepeatClick = true;
};

// The child window that carries the caption text while the ribbon form draws on glass.
class TCaptionLayer : public TCustomControl {
public:
    explicit TCaptionLayer(TComponent* AOwner);
    void Dispatch(TMessage& Message) override;

    TColor BackColor() const { return FBackColor; }
    void SetBackColor(TColor Value) { FBackColor = Value; }

    TTextPaintEvent OnTextPaint;
    TDblClickEvent OnDoubleClick;
    TMouseEvent OnMouseDown;

protected:
    void Loaded() override;
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;

private:
    TColor FBackColor = clNone;
    TVazGlowButton* FRefGlowButton = nullptr;  // owned
    bool FRef = false;
    bool FResizing = false;
    Integer FMouseY = 0;
    Integer FResizingDir = 0;
    TResizingClip FResizingClip = TResizingClip::rcTop;
    TCursor FOldCursor = crDefault;
};

// ---------------------------------------------------------------------------------------------
// TVazPage

class TVazPage : public TCustomRibbonPage {
    friend class TVazToolBarPager;

public:
    explicit TVazPage(TComponent* AOwner);
    ~TVazPage() override;
    const TPropTable* PublishedProperties() const override;
    void SetParent(TWinControl* AParent) override;
    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
    void Dispatch(TMessage& Message) override;

    TVazToolBarPager* VazToolBarPager() const;
    void SetVazToolBarPager(TVazToolBarPager* Value);

    // Toolbars: a new one owned by the page, and the run-time caption settings of every added one.
    TVazToolBar* CreateVazToolBar();
    Integer AddVazToolBar(TVazCustomToolBar* ToolBar) override;
    // Closes the compact pop-ups of its toolbars while it is visible.
    void HideCompactWindowOfVazToolBars();

    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value);
    const String& WideCaption() const { return FWideCaption; }
    void SetWideCaption(const String& Value);
    bool TabVisible() const { return FTabVisible; }
    void SetTabVisible(bool Value);
    bool TabEnabled() const { return FTabEnabled; }
    void SetTabEnabled(bool Value);
    Integer ImageIndex() const { return FImageIndex; }
    void SetImageIndex(Integer Value);
    const String& TabHint() const { return FTabHint; }
    void SetTabHint(const String& Value) { FTabHint = Value; }
    TVazHintInfo* OfficeHint() const { return FOfficeHint.get(); }
    void SetOfficeHint(TVazHintInfo* Value);
    Integer PageIndex() const;
    void SetPageIndex(Integer Value);
    const String& ShortCutHint() const { return FShortCutHintText; }
    void SetShortCutHint(const String& Value) { FShortCutHintText = Value; }
    TShortCutHintPos ShortCutHintPos() const { return FShortCutHintPos; }
    void SetShortCutHintPos(TShortCutHintPos Value) { FShortCutHintPos = Value; }

    // The tab's key tip.
    void ShowShortCutHint();
    void HideShortCutHint();
    // The first listed toolbar, the first visible one when asked; nullptr when none.
    TVazCustomToolBar* GetFirstToolBar(bool VisibleOnly);

    // Services for the pager's tab row.
    Integer GetTabWidth();
    void SetTabLeft(Integer Value) { FTabLeft = Value; }
    bool IsInTabGroup();
    Integer GetBorderIndent() override;
    void InvalidateToolBars();
    void ApplyToolBarTones();
    void RevertToolBarTones();
    // The tab glow's step, on the timer the pager starts.
    void GlowTimerTick(TObject* Sender);

    // The copy shown by the floating ribbon of a minimised pager.
    TVazPage* CreateClone(TMinimizedRibbonWindow* Window);
    void FreeClone();
    void MoveToolBarsToClone();
    void TakeBackToolBars();

    // Scrolling the toolbar row when every toolbar is collapsed and they still do not fit.
    void UpdateToolBarScroller();
    Integer ScrollToolBars(Integer Delta);
    void ScrollToolBarsBack(TObject* Sender);
    void ScrollToolBarsForward(TObject* Sender);
    void ScrollToToolBar(Integer Index);
    void ResetToolBarScroll();
    Integer CountFittingToolBars(Integer Index, bool Forward);
    Integer GetVisibleToolBarCount();
    bool AllToolBarsCompact();
    void InvalidateScrollButtons();
    // An arrow of the toolbar row, made on first need, shown or hidden.
    void ShowScrollArrow(TVazPageScrollButton*& Button, bool Forward, bool Show);

    // The tab glow and tab layout state the pager reads and writes.
    TTimer* FTimer = nullptr;  // owned by the pager while it runs
    Integer FTimeInc = 20;
    Integer FStepHover = 0;
    Integer FStepPush = 0;
    TGlowState FGlowState = TGlowState::gsNone;
    Integer FTabWidth = 0;
    Integer FTabLeft = 0;
    Integer FTabClientWidth = 0;
    Integer FTabRealClientWidth = 0;

protected:
    void Loaded() override;
    void ReadState(TReader* Reader) override;
    void AlignControls(TControl* AControl, TRect& Rect) override;
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;

private:
    void FreeGlowTimer();
    // The pager redraws the tab row after a tab property changed.
    void TabChanged(bool Remeasure);
    void PaintEdges(TColor Shadow, TColor HighLight, bool OnGlass);
    void PaintJoint(TColor PageColor, bool Tones);
    void PaintBranding();

    String FCaption;
    String FWideCaption;
    bool FTabVisible = true;
    bool FTabEnabled = true;
    Integer FImageIndex = -1;
    String FTabHint;
    std::unique_ptr<TVazHintInfo> FOfficeHint;
    bool FUpdatingParent = false;
    TShortCutHintPos FShortCutHintPos = TShortCutHintPos::shpBottom;
    String FShortCutHintText;
    std::unique_ptr<TATBTabScroller> FToolBarScroller;
    Integer FLeftATBIndex = 0;
    TVazPageScrollButton* FLeftScrollBtn = nullptr;
    TVazPageScrollButton* FRightScrollBtn = nullptr;
    bool FOldAutoPosition = true;
};

// ---------------------------------------------------------------------------------------------
// TVazToolBarPager

class TVazToolBarPager : public TCustomRibbonPager, public IVexonTones {
public:
    explicit TVazToolBarPager(TComponent* AOwner);
    ~TVazToolBarPager() override;
    const TPropTable* PublishedProperties() const override;
    void SetParent(TWinControl* AParent) override;
    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
    void Update() override;
    void Invalidate() override;
    void Dispatch(TMessage& Message) override;
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

    // Pages.
    Integer AddVazPage(TVazPage* VazPage);
    Integer AddVazPage(const String& PageCaption);
    void RemoveVazPage(TVazPage* VazPage);
    Integer VazPageCount() const override { return Integer(FVazPages.size()); }
    TVazPage* GetVazPages(Integer Index) const override;
    TVazPage* VazPages(Integer Index) const { return GetVazPages(Index); }
    Integer IndexOfPage(TCustomRibbonPage* VazPage) const override;
    TVazPage* ActivePage() const override;
    void SetActivePage(TVazPage* Value);
    Integer ActivePageIndex() const { return FActivePageIndex; }
    void SetActivePageIndex(Integer Value);
    Integer HotPageIndex() const { return FHotPageIndex; }
    TVazPage* FindNextPage(TVazPage* CurPage, bool GoForward, bool CheckTabVisible) const;
    void SelectNextPage(bool GoForward);
    void MoveVazPage(Integer CurIndex, Integer NewIndex);
    Integer FirstVisibleTab() const;
    bool IsTabVisible(Integer Index) const;
    void PrevActivePage();
    void NextActivePage();

    // Tab groups.
    bool PageInTabGroup(TVazPage* VazPage) const;
    Integer PageTabGroupIndex(TVazPage* VazPage) const;
    Integer GetTabGroupIndexOfTab(Integer Index) const override;
    Integer GetTabGroupTabCount(Integer Group) const;
    // The first group whose range holds Index, whatever Index is.
    Integer GroupOfIndex(Integer Index) const;
    TGroupAppearance* OwnTabGroupAppearance(Integer Group) const override;

    // Geometry; no rectangle is (-1, -1, -1, -1).
    TRect GetTabsArea();
    TRect GetTabsRect();
    Integer GetBorderIndent() const;
    TRect GetCaptionRect();
    TRect GetPageRect();
    void UpdatePageBounds(TControl* Page);
    void UpdateAllPageBounds();
    TRect GetTabRect(Integer Index);
    TRect GetTabRect(TVazPage* Page) { return GetTabRect(IndexOfPage(Page)); }
    TRect GetClippedTabRect(Integer Index);
    TRect GetClippedTabRect(TVazPage* Page) { return GetClippedTabRect(IndexOfPage(Page)); }
    Integer TabAtPos(Integer X, Integer Y);
    TRect GetTabGroupRect(Integer Index, bool& Visible1, bool& Visible2);
    Integer TabGroupAtPos(Integer X, Integer Y);
    TRect GetScrollerRect();
    TRect GetScrollerLeftRect();
    TRect GetScrollerRightRect();
    bool IsOnScrollerLeft(Integer X, Integer Y);
    bool IsOnScrollerRight(Integer X, Integer Y);
    Integer CalcTabWidth(Integer Index, Integer& ClientWidth);
    void InitTabWidth(Integer Index);
    Integer GetTabsWidth(Integer First, Integer Last);
    Integer GetAllTabsWidth() { return GetTabsWidth(0, VazPageCount() - 1); }
    // The full width of the tab of the page at Index (a page index), in its tab group.
    Integer TabWidth(Integer Index) const;
    Integer TabWidth(Integer Index, Integer Group) const;
    void UpdateTabMetrics();
    // The tabs added since the row was last laid out are laid out with it, at their measured widths.
    void LayOutAddedTabs();
    void FitTabs();
    // Every tab measured again and the row fitted and laid from its first tab: after a change of
    // the pages, the styler, the look or the tones, so that the tabs are laid as wide as their
    // captions are painted.
    void RemeasureTabs();
    void ArrangeTabs();
    void RealignTabs();
    void ResetTabScroll();
    void UpdateTabScrollButtons();
    Integer ScrollTabs(Integer Delta);
    void ScrollToTab(Integer Index);
    Integer CountTabsFitting(Integer Index, bool Forward, Integer& LastIndex);
    void InvalidateTab(Integer Index);
    void InvalidatePageTop();
    void UpdatePagerLayout();
    TATBTabScroller* TabScroller() const { return FTabScroller.get(); }

    // The application button: the first child of class TVazShapeButton.
    TControl* FindAppButton() const;
    void ShapeButtonRefreshed();
    void UpdateAppearance();
    void ApplyFlatButtonAppearance(TVazCustomGlowButton* Button);
    void SetGlowSpeed(Integer Speed);
    void SetMenuFrameShown(bool Value);
    TDockAlign GetDockAlign() const { return FDockAlign; }
    void SetIsAeroVista(bool Value);

    // Updates.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    void UpdateQAT();

    // Flat looks.
    void SetColorTones(TColorTones ATones) override;
    void SetOfficeTones(TOfficeTones ATones, TGroupStyle GroupStyle);
    void ClearOfficeTones();
    TGroupStyle GroupStyle() const { return FGroupStyle; }
    void ApplyStylerChange(Integer Code) override;
    bool IsGlassActive(bool CheckMaximized) const override;
    TWindowState GetFormWindowState() const;
    bool GetShow3D() const;
    bool GetShadow() const;
    void SetTabRoundEdges(bool Value) { FTabRoundEdges = Value; }
    void SetShadow(bool Value) { FShadow = Value; }
    void SetShow3D(bool Value) { FShow3D = Value; }
    bool TabGlass() const override { return FTabSettings->Glass(); }
    void SetTabGlass(bool Value) override { FTabSettings->SetGlass(Value); }
    bool Win7ScenicRibbon() const;
    void SetWin7ScenicRibbon(bool Value) override;
    void UpdateGlassRegion();
    void ClearGlassRegion();

    // Caption buttons and caption areas.
    TCaptionButtons CaptionButtons() const { return FCaptionButtons; }
    void SetCaptionButtons(TCaptionButtons Value);
    void UpdateCaptionButtons(bool RebuildGlyphs);
    // Told by the form when its caption turns active or inactive.
    void SetCaptionActive(bool Value);
    TRect GetCaptionButtonsRect();
    TRect GetQATRect();
    void UpdateButtonHints(TObject* Sender);
    void CreateCaptionLayer();
    void UpdateCaptionLayer();
    void UnsubclassForm();

    // Key tips.
    void ShowTabShortCutHints() override;
    void HideTabShortCutHints(bool AlsoToolBars);
    void ShowShortCutHint() { ShowTabShortCutHints(); }
    void HideShortCutHint() { HideTabShortCutHints(true); }
    void LeaveKeyTipsForCommand() override;
    void RestoreFocus() override;
    bool IsWindowWithin(HWND Ancestor, HWND Window);
    TShortCutHintWindow* CreateShortCutHintWindow();
    void FreeShortCutHintWindow(TShortCutHintWindow* Window);
    void HandleCtrlF1(Word Key);
    void HandleAltUp(Word Key);
    // Another program took the keyboard: key-tip mode ends as Esc ends it.
    void KeyboardLeft();
    // The first Office hint of the main form (else the active form); nullptr when none.
    static TVazOfficeHint* FindOfficeHint();

    // Minimised and floating ribbon.
    void Collaps() { SetExpandedState(false); }
    void Expand() { SetExpandedState(true); }
    bool Expanded() const { return FExpanded; }
    void ShowFloatingRibbon();
    void HideFloatingRibbon() override;
    bool IsFloatingRibbonShowing() const override;
    void SetHideState(bool Hide);
    virtual void UpdateExpandCollapseButton();
    void BuildExpandCollapseButton();

    // Help and MDI buttons, quick access toolbar placement and state.
    void UpdateHelpButton() override;
    void UpdateMDIButtons(bool CreateGlyphs);
    void UpdateMDIButtonsVisibility();
    bool ShowQATBelow() const;
    void SetShowQATBelow(bool Value);
    Integer GetQATBelowHeight();
    void UpdateQATBelowHeight();
    void SaveState();
    void LoadState();

    // Published properties.
    TAntiAlias AntiAlias() const { return FAntiAlias; }
    void SetAntiAlias(TAntiAlias Value);
    bool AutoMDIButtons() const { return FAutoMDIButtons; }
    void SetAutoMDIButtons(bool Value);
    bool CanMove() const { return FCanMove; }
    void SetCanMove(bool Value) { FCanMove = Value; }
    TVazPageCaption* Caption() const { return FCaption.get(); }
    void SetCaption(TVazPageCaption* Value) { FCaption->Assign(Value); }
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    TCustomImageList* DisabledImages() const { return FDisabledImages; }
    void SetDisabledImages(TCustomImageList* Value);
    bool HidePagesOnDblClick() const { return FHidePagesOnDblClick; }
    void SetHidePagesOnDblClick(bool Value) { FHidePagesOnDblClick = Value; }
    TPagerHints* Hints() const { return FHints.get(); }
    void SetHints(TPagerHints* Value) { FHints->Assign(Value); }
    bool EnableWheel() const { return FEnableWheel; }
    void SetEnableWheel(bool Value) { FEnableWheel = Value; }
    TTabGroups* TabGroups() const { return FTabGroups.get(); }
    void SetTabGroups(TTabGroups* Value) { FTabGroups->Assign(Value); }
    TATBTabSettings* TabSettings() const { return FTabSettings.get(); }
    void SetTabSettings(TATBTabSettings* Value) { FTabSettings->Assign(Value); }
    TPersistence* Persistence() const { return FPersistence.get(); }
    void SetPersistence(TPersistence* Value) { FPersistence->Assign(Value); }
    // An Office popup menu takes the styler's menu styler.
    void SetPopupMenu(TPopupMenu* Value);
    void SetToolBarStyler(TCustomVazToolBarStyler* Value) override;
    bool ShowHelpButton() const { return FShowHelpButton; }
    void SetShowHelpButton(bool Value);
    bool ShowExpandCollapsButton() const { return FShowExpandCollapsButton; }
    void SetShowExpandCollapsButton(bool Value);
    bool ShowNonSelectedTabs() const { return FShowNonSelectedTabs; }
    void SetShowNonSelectedTabs(bool Value);
    bool ShowTabHint() const { return FShowTabHint; }
    void SetShowTabHint(bool Value) { FShowTabHint = Value; }
    TVazHintInfo* OfficeHint() const { return FOfficeHint.get(); }
    void SetOfficeHint(TVazHintInfo* Value) { FOfficeHint->Assign(Value); }
    String Version() const;
    void SetVersion(const String&) {}
    static Integer GetVersionNr() { return 0x06050304; }
    Integer PageLeftMargin() const { return FPageLeftMargin; }
    void SetPageLeftMargin(Integer Value);
    Integer PageRightMargin() const { return FPageRightMargin; }
    void SetPageRightMargin(Integer Value);
    TGDIPPicture* HelpButtonPicture() const { return FHelpButtonPicture.get(); }
    void SetHelpButtonPicture(TGDIPPicture* Value);
    void SetOptionPicture(TGDIPPicture* Value) { FIOptionPicture->Assign(Value); }
    void SetOptionDisabledPicture(TGDIPPicture* Value) { FIOptionDisabledPicture->Assign(Value); }
    TGDIPPicture* BrandingPicture() const { return FIBrandingPicture.get(); }
    void SetBrandingPicture(TGDIPPicture* Value);

    // Public properties.
    TVazQuickAccessToolBar* QuickAccessToolBar() const { return FQuickAccessToolBar; }
    bool NonActiveMouseWheelOnFocus() const { return FNonActiveMouseWheelOnFocus; }
    void SetNonActiveMouseWheelOnFocus(bool Value) { FNonActiveMouseWheelOnFocus = Value; }
    bool MinimizeApp() const { return FMinimizeApp; }
    void SetMinimizeApp(bool Value) { FMinimizeApp = Value; }
    TVazGlowButton* HelpButton() const { return FHelpBtn; }
    TVazGlowButton* ExpandCollapsButton() const { return FExpCollapsBtn; }
    bool AutoCompactToolBars() const { return FAutoCompactToolBars; }
    void SetAutoCompactToolBars(bool Value);
    bool BlockHide() const { return FBlockHide; }
    void SetBlockHide(bool Value) { FBlockHide = Value; }
    // Ctrl+F1 minimises and restores the ribbon, as a double click on the active tab does with
    // HidePagesOnDblClick; a pager whose pages hold no toolbars has nothing to minimise.
    bool HidePagesOnCtrlF1() const { return FHidePagesOnCtrlF1; }
    void SetHidePagesOnCtrlF1(bool Value) { FHidePagesOnCtrlF1 = Value; }
    Integer DefTabHeight() const { return FDefTabHeight; }
    Integer DefTabMargin() const { return FDefTabMargin; }
    TVazToolBarOfficeStyler* OfficeToolBarStyler() const { return FOfficeToolBarStyler; }

    // Events.
    TNotifyEvent OnCloseButtonClick;
    TNotifyEvent OnMinButtonClick;
    TNotifyEvent OnMaxButtonClick;
    TNotifyEvent OnHelpClick;
    TNotifyEvent OnChange;
    TNotifyEvent OnTabChanged;
    TNotifyEvent OnExpand;
    TNotifyEvent OnCollaps;
    VazToolBar::TTabChangingEvent OnChanging;
    VazToolBar::TTabClickEvent OnTabClick;
    VazToolBar::TTabClickEvent OnTabDblClick;
    TTabGroupClickEvent OnTabGroupClick;
    TRibbonHideEvent OnFloatingRibbonHide;
    THintHelpEvent OnHintHelpF1;

    // State several parts share.
    Integer FCurrentTabSpacing;
    Integer FCurrentTabLeftMargin;
    Integer FCurrentTabRightMargin;
    Integer FCurrentGroupTabLeftMargin;
    Integer FCurrentGroupTabRightMargin;
    Integer FStartTabIndex = 0;
    // Tabs were added and the row is not laid out since: adding stays as cheap at any count.
    bool FTabsAdded = false;
    bool FMenuFrameShown = false;
    bool FHideState = false;
    bool FIsWin7 = false;
    bool FIsWin8 = false;
    bool FIsWin10 = false;
    bool FMetro = false;
    bool FItonesBeingSet = false;
    TGroupStyle FGroupStyle = TGroupStyle::gsClassic;
    bool FShow3D = true;
    bool FShadow = true;
    bool FUseCaptionLayer = true;
    std::unique_ptr<TVistaBackground> FPageAppearance;
    std::unique_ptr<TTabAppearance> FTabAppearance;
    std::unique_ptr<TCaptionAppearance> FCaptionAppearance;
    std::unique_ptr<TGroupAppearance> FGroupAppearance;
    std::unique_ptr<TGlowButtonAppearance> FPageGlowButtonAppearance;

protected:
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void WndProc(TMessage& Message) override;
    void AlignControls(TControl* AControl, TRect& Rect) override;
    void CreateWnd() override;
    void Paint() override;
    void ChangeScale(Integer M, Integer D) override;
    void Resize() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseLeave() override;
    void KeyUp(Word& Key, TShiftState Shift) override;

private:
    void ReadyDPIScale();
    void TakeDPIScale();
    void FollowNewResolution(Integer M, Integer D);
    void ScaleGroups();
    // Do for every toolbar on every page: the ribbon's groups.
    void ForEachGroup(const std::function<void(TVazCustomToolBar*)>& Do) const;
    friend class TVazPage;
    friend class TVazToolBarForm;         // runs the pager's Resize
    friend class TMinimizedRibbonWindow;  // has the pager free it after its hide tick
    friend class TVazCustomQuickAccessToolBar;  // its caption layer and FIgnoreALT

    bool Designing() const { return ComponentState().Contains(TComponentStateItem::csDesigning); }
    bool Loading() const;
    // The tab appearance of the look in force: the flat look's own, else the styler's.
    TTabAppearance* CurrentTabAppearance() const;
    // The tab appearance measuring and painting use for a page.
    TCustomTabAppearance* TabAppearanceOfPage(Integer Index) const;
    TGroupAppearance* GroupAppearanceOf(TTabGroupItem* Item) const;
    TCustomForm* ParentForm() const;
    TColor TabBackgroundColor() const;
    void ControlChanged(TControl* Control, bool Inserting);
    // Message handlers of the pager's own; false leaves the message to the framework.
    bool HandleMessage(TMessage& Message);

    // Page selection.
    void ChangeActivePage(Integer Index);
    // After the active page left the list: the next selectable page, else the nearest one shown
    // without asking, else none.
    void SelectAfterRemoval(Integer Index);
    void DoTabChanged();
    void TabGroupsChanged(TObject* Sender);
    void StartTabFade(TVazPage* Page, Integer Inc, TGlowState State);

    // Layout.
    bool Horizontal() const;
    bool OwnFlatTabAppearance() const;
    // The font of a page's tab at the screen's size; measuring and painting both use it.
    void PrepareTabFont(Integer Index, TFont* Font) const;
    void InitTabGroupMargins();
    Integer GroupSqueeze();
    // Squeezing and widening the tabs into a band A pixels wide.
    void SqueezeTabs(Integer A);
    void NarrowWidestTabs(Integer Excess);
    std::vector<Integer> GroupsOfTabs() const;
    void WidenTabs(Integer A);
    // Changes a tab's width by By and moves the tabs after it.
    void ResizeTab(Integer Index, Integer By);
    void ShiftTabs(Integer Shift);
    TVazPageScrollButton* TabScrollButton(TVazPageScrollButton*& Button, bool Forward);

    // Painting.
    struct TTabFace {
        TColor Color = clNone, ColorTo = clNone, Mirror = clNone, MirrorTo = clNone, Border = clNone, Text = clNone;
        TGDIPGradient Gradient = TGDIPGradient::ggVertical, GradientMirror = TGDIPGradient::ggVertical;
    };
    void DrawTabs();
    void DrawTab(Integer Index);
    void DrawTabFace(TCanvas* C, Integer Index, const TRect& R, const TTabFace& F, TColor Highlight, bool Soft, bool GlassTabs);
    void DrawTabText(TCanvas* C, TVazPage* Page, Integer Index, const TRect& R, TColor TextColor, bool GlassTabs);
    void FillTabBackground(TCanvas* C, TRect R);
    bool ShadedGlassBackground();
    bool IsLastOfTabGroup(Integer Index) const;
    void DrawTabGroups();
    TGroupAppearance* HeaderAppearance(TTabGroupItem* Item) const;
    void DrawGroupEdges(TCanvas* C, const TRect& R, const TRect& H, TGroupAppearance* GA, TColor MirrorTo, bool RightShown,
                        bool Scrolled, const TTabAppearance* Edge);
    void DrawGroupCaption(TCanvas* C, TTabGroupItem* Item, const TRect& H, TGroupAppearance* GA, TColor Text, bool Scrolled);
    void DrawCaption();
    TColor CaptionInk(TColor Ink) const;
    TRect CaptionTextRect(Integer Extra, bool& HeaderShown);
    void DrawSplitCaption(TCanvas* B, TRect X, const String& Document, const String& Rest, TFont* Font, TColor DocumentColor);
    void DrawFlatCaption();
    void DrawCaptionOnGlass();
    void DrawGlassGroupHeaders(HDC DC, const TRect& L, Integer Off, HTHEME Theme);
    void DrawScroller();
    void DrawPageShadow();
    void DrawFormCorners();
    void DrawDesignHelp();
    void GetCaptionTextRect(TAlignment& Alignment, TRect& Rect);
    bool NeedsTabSeparator(Integer Index);
    bool UseShadedGlassCaption();
    void DrawBackgroundPicture();

    // Flat looks.
    void EnterFlatLook();
    void LeaveFlatLook();
    void EnsureFlatAppearances();

    // Reactions of the companions.
    void UpdateCaptionHeight();
    void CaptionChanged(TObject* Sender);
    void TabSettingsChanged(TObject* Sender);
    void TabSettingsGlassChanged(TObject* Sender);
    void UpdateShapeButtonColor();
    void ApplyRedCloseLook(TVazCustomGlowButton* Button);
    void OptionPictureChanged(TObject* Sender);

    // Caption buttons and the caption layer's input.
    TRect GlassButtonsBlock(Integer Win10Width);
    void CaptionCloseClick(TObject* Sender);
    void CaptionMaxClick(TObject* Sender);
    void CaptionMinClick(TObject* Sender);
    void CaptionLayerTextPaint(TObject* Sender, String& Text, TRect& TxtR, TAlignment& Algn);
    void CaptionLayerMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y);
    void CaptionLayerMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y);
    void CaptionLayerDblClick(TObject* Sender, Integer X, Integer Y);
    void ShowSystemMenu(Integer X, Integer Y);
    void StartCaptionDrag(Integer X, Integer Y);
    void ClickTabGroup(Integer Group);
    void PressScroller(Integer X, Integer Y);
    void InvalidateScroller();
    void RestoreByDrag(TShiftState Shift, Integer X, Integer Y);
    void ReleasePressedTab();
    void FadeOutHotTab();
    void ReleaseOnTab(Integer Tab);
    // The application button's menu closes (every child with IWinStyle).
    void HideAppMenus();
    void CMHintShow(TMessage& Message);

    // Minimised ribbon, key tips, services.
    void SetExpandedState(bool Expand);
    void CreateMinimizedRibbonWindow();
    void FreeMinimizedRibbonWindow();
    void DblClickTimerExpired(TObject* Sender);
    void ShortCutTimerExpired(TObject* Sender);
    TRect GetExpandCollapseButtonRect();
    TRect GetHelpButtonRect();
    TRect GetMDIButtonsRect();
    void HelpButtonClick(TObject* Sender);
    // A transparent glow button of the tab row (help, expand/collapse, MDI) in the pager's look.
    TVazGlowButton* MakeTabRowButton(const TNotifyEvent& Click);
    void StyleTabRowButton(TVazGlowButton* Button);
    TRect TabRowButtonRect(Integer Right);
    void ExpandCollapseButtonMouseUp();
    bool MDIButtonsShown() const;
    Integer MDIButtonsLeft();
    void RemoveMDIFrameHook();
    TForm* MaximizedMDIChild();
    void MDICloseClick(TObject* Sender);
    void MDIRestoreClick(TObject* Sender);
    void MDIMinimizeClick(TObject* Sender);
    bool SubclassForm();
    void FormWndProc(TMessage& Message);
    bool WheelSwitchesPages();
    void UpdateQATLayout();
    void UpdateQATGlass();
    void WMLButtonDblClk(TMessage& Message);
    // Key tips: the pager's key and focus messages; false for the framework's handling.
    bool HandleKeyMessage(TMessage& Message);
    void CMDialogKey(TMessage& Message);
    void CMDialogChar(TMessage& Message);
    void WMKeyDown(TMessage& Message);
    void CMFocusChanged(TMessage& Message);
    void TypeShortCutKey(Word Key);
    void EnterPageToolBars(Integer Index);
    bool PagerHoldsFocus(TControl* Changed);

    std::vector<TVazPage*> FVazPages;
    TVazToolBarOfficeStyler* FOfficeToolBarStyler = nullptr;  // owned
    std::unique_ptr<TATBTabSettings> FTabSettings;
    std::unique_ptr<TVazPageCaption> FCaption;
    std::unique_ptr<TATBTabScroller> FTabScroller;
    std::unique_ptr<TTabGroups> FTabGroups;
    std::unique_ptr<TPagerHints> FHints;
    std::unique_ptr<TPersistence> FPersistence;
    std::unique_ptr<TVazHintInfo> FOfficeHint;
    std::unique_ptr<TGDIPPicture> FHelpButtonPicture;
    std::unique_ptr<TGDIPPicture> FIBrandingPicture;
    Integer FActivePageIndex = -1;
    Integer FHotPageIndex = -1;
    Integer FOldHotPageIndex = -1;
    Integer FDownPageIndex = -1;
    Integer FHintPageIndex = -1;
    TVazQuickAccessToolBar* FQuickAccessToolBar = nullptr;
    TCaptionLayer* FCaptionLayer = nullptr;
    bool FOldAeroVista = false;
    TAntiAlias FAntiAlias = TAntiAlias::aaClearType;
    bool FAutoMDIButtons = false;
    bool FCanMove = true;
    TCaptionButtons FCaptionButtons{TCaptionButton::cbClose, TCaptionButton::cbMinimize, TCaptionButton::cbMaximize};
    TCustomImageList* FImages = nullptr;
    TCustomImageList* FDisabledImages = nullptr;
    bool FHidePagesOnDblClick = true;
    bool FHidePagesOnCtrlF1 = true;
    bool FEnableWheel = true;
    bool FShowHelpButton = true;
    bool FShowExpandCollapsButton = false;
    bool FShowNonSelectedTabs = false;
    bool FShowTabHint = false;
    Integer FPageLeftMargin = 0;
    Integer FPageRightMargin = 0;
    bool FNonActiveMouseWheelOnFocus = false;
    bool FMinimizeApp = true;
    bool FExpanded = true;
    Integer FExpandedHeight = 0;
    Integer FOldHeight = 0;
    TMinimizedRibbonWindow* FMinimizedRibbonWindow = nullptr;
    Integer FQATOldVisible = -1;
    Integer FShapeBtnOldVisible = -1;
    TTimer* FShortCutTimer = nullptr;  // owned
    std::unique_ptr<TDbgList> FShortCutHintWinList;
    Cardinal FShortCutDelay = 0;
    bool FALTDown = false;
    bool FOnlyALT = false;
    bool FIgnoreALT = false;
    bool FTabShortCutHintShowing = false;
    String FTabShortCutChars;
    HWND FFocusCtrlH = nullptr;
    TTimer* FDblClickTimer = nullptr;  // owned
    Integer FClickCount = 0;
    bool FChangeActiveTab = false;
    bool FScrollerHoverLeftBtn = false;
    bool FScrollerDownLeftBtn = false;
    bool FScrollerHoverRightBtn = false;
    bool FScrollerDownRightBtn = false;
    TVazPageScrollButton* FLeftScrollBtn = nullptr;
    TVazPageScrollButton* FRightScrollBtn = nullptr;
    TVazGlowButton* FCaptionCloseBtn = nullptr;
    TVazGlowButton* FCaptionMinBtn = nullptr;
    TVazGlowButton* FCaptionMaxBtn = nullptr;
    Integer FOldCapRightIndent = 0;
    bool FCaptionActive = true;
    TVazGlowButton* FHelpBtn = nullptr;
    TVazGlowButton* FExpCollapsBtn = nullptr;
    TVazGlowButton* FMDICloseBtn = nullptr;
    TVazGlowButton* FMDIMinBtn = nullptr;
    TVazGlowButton* FMDIMaxBtn = nullptr;
    TCustomImageList* FMDIBtnImages = nullptr;  // owned
    TCustomForm* FMDIChildForm = nullptr;
    Integer FMDIButtonsWidth = 16;
    Integer FMDIButtonsSpace = 2;
    bool FMDIButtonsVisible = false;
    bool FSubclassed = false;
    TWndMethod FFormWndProc;
    bool FRegionSet = false;
    TPoint FCaptionClickXY{-1, -1};
    TWindowState FFormWindowState = TWindowState::wsNormal;
    Integer FDesignedHeight = 149;
    Integer FDefTabHeight = 26;
    Integer FLastTabHeight = 26;  // the tab height the pager's height was last moved for
    Integer FDefTabMargin = 60;
    Integer FUpdateCount = 0;
    bool FPropertiesLoaded = false;
    bool FFirstRun = true;
    bool FDesignTime = false;
    TDockAlign FDockAlign = TDockAlign::daTop;
    Integer FMinimumSize = 3;
    Integer FOffSetX = 0;
    Integer FOffSetY = 0;
};

// The Ctrl+F1 hook: installed by the first pager that loads, removed with that pager.
void InstallPagerHook(TVazToolBarPager* Pager);
void RemovePagerHook(TVazToolBarPager* Pager);

// The ribbon's pictures: a bitmap resource, grown by Scale with whole source pixels kept sharp
// (nothing changes when the program has none of that name), and a glyph drawn on an (S - 2)-pixel
// square keyed in magenta.
void LoadBitmapPicture(TGDIPPicture* Picture, const String& Name, Single Scale = 1.0f);
void DrawGlyphPicture(TGDIPPicture* Picture, Integer S, const std::function<void(TCanvas*, const TRect&)>& Draw);

// ---------------------------------------------------------------------------------------------
// The floating ribbon's window and the quick access toolbar

class TMinimizedRibbonWindow : public TCustomMinimizedRibbonWindow {
public:
    explicit TMinimizedRibbonWindow(TComponent* AOwner);
    ~TMinimizedRibbonWindow() override;

    TVazToolBarPager* VazToolBarPager() const;
    void SetVazToolBarPager(TVazToolBarPager* Value) { FVazToolBarPager = Value; }
    TVazPage* VazPage() const { return FVazPage; }
    void SetVazPage(TVazPage* Value) { FVazPage = Value; }
    void SetWindowSize();
    void Dispatch(TMessage& Message) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void Paint() override;

private:
    void HideTimerExpired(TObject* Sender);

    TTimer* FHideTimer = nullptr;  // owned
    TVazPage* FVazPage = nullptr;
};

#include "ribbon/VazQuickAccessToolBar.h"
