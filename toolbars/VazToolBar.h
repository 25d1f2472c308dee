// Dockable toolbars: the toolbar itself, the dock panel along a side of a form and the rows in
// which the panel keeps its toolbars.
#pragma once
#include <array>
#include <functional>
#include <unordered_set>
#include <vector>

#include "platform/core/Collection.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StdCtrls.h"
#include "graphics/GDIPPicture.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/StringList.h"
#include "toolbarlook/VazToolBarStyler.h"

enum class TDockAlign { daLeft, daTop, daRight, daBottom };
enum class TToolBarState { tsDocked, tsFloating, tsFixed };
enum class TCaptionPosition { cpTop, cpBottom };
enum class TDockMode { dmAll, dmAllParentDockPanels, dmParentDockPanelOnly };
using TDockableTo = TSet<TDockAlign>;

// The identifiers form files write (VazToolBarPublished.cpp).
template <>
const std::vector<String>& EnumIdents<TDockAlign>();
template <>
const std::vector<String>& EnumIdents<TCaptionPosition>();
template <>
const std::vector<String>& EnumIdents<TDockMode>();

class TCustomImageList;
class TPopupMenu;
class TMainMenu;
class TMenuItem;
class TVazPopupMenu;
class TVazCustomToolBarButton;
class TVazToolBarMenuButton;
class TTimer;
class TVazCustomToolBar;
class TVazDockPanel;
class TRowCollection;
class TFloatingWindow;
class TOptionSelectorWindow;
class TControlSelectorPanel;
class TCompactWindow;
class TCustomRibbonPager;
class TGDIPPicture;
class TVazHintInfo;
class TVazToolBarCustomizer;

using TVazToolBarList = std::vector<TVazCustomToolBar*>;
using TControlList = std::vector<TControl*>;
using TDockedEvent = std::function<void(TObject* Sender, TVazDockPanel* VazDockPanel)>;
using TOnDeleteItemEvent = std::function<void(TObject* Sender, Integer Index)>;
using TCanFloatEvent = std::function<void(TObject* Sender, bool& Allow)>;
using TOptionEvent = std::function<void(TObject* Sender, TPoint ClientPoint, TPoint ScreenPoint)>;

// The four bytes of a packed version, highest first, joined by ".".
String VersionText(Integer Packed);

// A private styler named "InternalStyler", owned by Owner and registered with Client.
TCustomVazToolBarStyler* CreateInternalStyler(TComponent* Owner, TCustomControl* Client);

inline bool IsVerticalAlign(TDockAlign Align) { return Align == TDockAlign::daLeft || Align == TDockAlign::daRight; }

// ---------------------------------------------------------------------------------------------
// TPersistence: where a dock panel or toolbar keeps its layout, an INI file or a registry key of
// the current user.

enum class TPersistenceLocation { plRegistry, plIniFile };
template <>
const std::vector<String>& EnumIdents<TPersistenceLocation>();

class TPersistence : public TPersistent {
public:
    explicit TPersistence(TComponent* AOwner) : FOwner(AOwner) {}
    // From another TPersistence, without OnChange; other sources are ignored.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    TComponent* Owner() const { return FOwner; }
    // The INI file (IniFileName) or the key below HKEY_CURRENT_USER.
    const String& Key() const { return FKey; }
    void SetKey(const String& Value) { Set(FKey, Value); }
    const String& Section() const { return FSection; }
    void SetSection(const String& Value) { Set(FSection, Value); }
    TPersistenceLocation Location() const { return FLocation; }
    void SetLocation(TPersistenceLocation Value) { Set(FLocation, Value); }
    // The owner saves and loads by itself.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { Set(FEnabled, Value); }
    // Nothing is stored without a key and a section, nor at design time.
    bool CanStore() const;
    std::unique_ptr<TCustomIniFile> Open() const;
    // A store whose writes reach the file or the key all in one save, at UpdateFile.
    std::unique_ptr<TCustomIniFile> OpenHeld() const;
    // "\\" separates folders; a bare or relative name lies in the per-user configuration folder.
    static String IniFileName(const String& Name);
    // Runs Save when the owner saves by itself; a failure goes to the application, not further.
    void SaveOnDestroy(const std::function<void()>& Save) const;

    TNotifyEvent OnChange;

private:
    template <class T>
    void Set(T& Field, const T& Value) {
        if (Field == Value) return;
        Field = Value;
        if (OnChange) OnChange(this);
    }

    TComponent* FOwner;
    String FKey;
    String FSection;
    TPersistenceLocation FLocation = TPersistenceLocation::plRegistry;
    bool FEnabled = false;
};

// ---------------------------------------------------------------------------------------------
// TVazCustomToolBar

class TVazCustomToolBarControl;
class TVazCustomToolBar : public TCustomControl, public IVazToolBarStylerClient {
public:
    explicit TVazCustomToolBar(TComponent* AOwner);
    ~TVazCustomToolBar() override;

    // Docked, floating or fixed by the class of the new parent. A dock panel that has no row for
    // the toolbar refuses it: the toolbar then stays with its previous parent.
    void SetParent(TWinControl* AParent) override;
    // A docked toolbar's bounds go through its panel's rows unless FAllowBoundChange is set.
    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;

    TToolBarState GetToolBarState() const { return FToolBarState; }
    TVazDockPanel* VazDockPanel() const { return FCurrentDock; }
    TVazDockPanel* LastDock() const { return FLastDock; }
    TDockAlign Position() const { return FPosition; }
    bool IsVertical() const { return IsVerticalAlign(FPosition); }
    // The side it is docked at: turns the toolbar and fits its length constraints to the side.
    void SetPosition(TDockAlign Value);
    Integer Row() const { return FRow; }
    bool FullSize() const { return FFullSize; }
    void SetFullSize(bool Value);
    bool AllowBoundChange() const { return FAllowBoundChange; }
    void SetAllowBoundChange(bool Value) { FAllowBoundChange = Value; }
    // The length along its side that shows every visible control, at least the minimum length.
    Integer GetMinimumLength();
    // A drag in progress: a parent change keeps the toolbar's window.
    bool Dragging() const { return FDragging; }

    // The caption: WideCaption shows when Caption is empty.
    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value);
    const String& WideCaption() const { return FWideCaption; }
    void SetWideCaption(const String& Value);
    TFont* CaptionFont() const { return FCaptionFont.get(); }
    void SetCaptionFont(TFont* Value) { FCaptionFont->Assign(Value); }
    TAlignment CaptionAlignment() const { return FCaptionAlignment; }
    void SetCaptionAlignment(TAlignment Value);
    // Its index among the toolbars of its ribbon page (-1 off a page); set, it moves there.
    Integer ToolBarIndex() const;
    void SetToolBarIndex(Integer Value);
    // On a ribbon page a toolbar without a visible item takes no length.
    bool HideOnEmpty() const { return FHideOnEmpty; }
    void SetHideOnEmpty(bool Value) { FHideOnEmpty = Value; }
    TAntiAlias AntiAlias() const { return FAntiAlias; }
    void SetAntiAlias(TAntiAlias Value);
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    TCustomImageList* DisabledImages() const { return FDisabledImages; }
    void SetDisabledImages(TCustomImageList* Value);
    // The items measure themselves again and the buttons rebuild their shades from Images.
    void UpdateImagesShade();
    TPopupMenu* OptionMenu() const { return FOptionMenu; }
    // The menu whose top-level items the toolbar shows as menu buttons.
    TMainMenu* Menu() const { return FMenu; }
    void SetMenu(TMainMenu* Value);
    void SetOptionMenu(TPopupMenu* Value);

    // The caption band shows on a floating toolbar, and on another with ShowCaption.
    bool ShowCaption() const { return FShowCaption; }
    void SetShowCaption(bool Value);
    Integer CaptionHeight() const { return FCaptionHeight; }
    void SetCaptionHeight(Integer Value);
    TCaptionPosition CaptionPosition() const { return FCaptionPosition; }
    void SetCaptionPosition(TCaptionPosition Value);
    bool ShowClose() const { return FShowClose; }
    void SetShowClose(bool Value);
    bool ShowOptionIndicator() const { return FShowOptionIndicator; }
    void SetShowOptionIndicator(bool Value);
    bool ShowRightHandle() const { return FShowRightHandle; }
    void SetShowRightHandle(bool Value);

    // Brackets changes: nested calls count whether or not the toolbar shows; a shown window stops
    // drawing until the last EndUpdate, which repaints it.
    void BeginUpdate();
    void EndUpdate();
    Integer UpdateCount() const { return FUpdateCount; }

    // What a drag and the option drop-down read.
    TDockableTo DockableTo() const { return FDockableTo; }
    void SetDockableTo(TDockableTo Value) { FDockableTo = Value; }
    TDockMode DockMode() const { return FDockMode; }
    void SetDockMode(TDockMode Value) { FDockMode = Value; }
    // A floating toolbar stays free to float and unlocked.
    bool AllowFloating() const { return FAllowFloating; }
    void SetAllowFloating(bool Value) { FAllowFloating = Value || Floating(); }
    bool Locked() const { return FLocked; }
    void SetLocked(bool Value) { FLocked = Value && !Floating(); }
    bool AutoDockOnClose() const { return FAutoDockOnClose; }
    void SetAutoDockOnClose(bool Value) { FAutoDockOnClose = Value; }
    const String& TextAutoOptionMenu() const { return FTextAutoOptionMenu; }
    void SetTextAutoOptionMenu(const String& Value) { FTextAutoOptionMenu = Value; }
    const String& TextOptionMenu() const { return FTextOptionMenu; }
    void SetTextOptionMenu(const String& Value) { FTextOptionMenu = Value; }
    const String& HintOptionButton() const { return FHintOptionButton; }
    void SetHintOptionButton(const String& Value) { FHintOptionButton = Value; }
    const String& HintCloseButton() const { return FHintCloseButton; }
    void SetHintCloseButton(const String& Value) { FHintCloseButton = Value; }
    Integer GetVersionNr() const { return 0x06050304; }
    String Version() const { return VersionText(GetVersionNr()); }

    // Client rectangles of the parts of the toolbar; empty for a part it does not show, and
    // (-1, -1, -1, -1) for the caption's option indicator.
    void GetCaptionRect(TRect& R);
    void GetControlsRect(TRect& R);
    void GetCloseButtonRect(TRect& R);
    void GetOptionButtonRect(TRect& R);
    void GetCaptionOptionRect(TRect& R);

    // Layout (VazToolBarLayout.cpp): the toolbar places its items in a line (in rows when it floats
    // with several) and sizes itself to them: its full length is the length of every visible item.
    void PositionControls(bool Resize);
    void SizeToControls();
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    bool AutoPositionControls() const { return FAutoPositionControls; }
    void SetAutoPositionControls(bool Value);
    bool AutoPositionMultiRow() const { return FAutoPositionMultiRow; }
    void SetAutoPositionMultiRow(bool Value);
    Integer FloatingRows() const { return FFloatingRows; }
    // Within 1 .. GetMaxFloatingRows; the floating window takes the new size.
    void SetFloatingRows(Integer Value);
    Integer GetMaxFloatingRows();
    void GetFloatingSize(Integer& AHeight, Integer& AWidth);
    // The size with N rows, counting every item; false for an impossible row count.
    bool GetFloatingSizeForRows(Integer N, Integer& AHeight, Integer& AWidth);

    // The items in their order along the toolbar; nullptr outside the list.
    TControl* GetToolBarControls(Integer Index) const;
    // Least-recently-used hiding (VazToolBarHiding.cpp): a squeezed docked toolbar hides the items
    // used longest ago and gives them back, in the reverse order, when room returns.
    void UpdateHiddenControls();
    void RestoreAllHiddenControls();
    // Marks AControl as the most recently used item (giving it back when hidden) and re-checks.
    void MoveUpInRUList(TControl* AControl);
    bool IsHiddenControl(TControl* C) const;
    const TControlList& HiddenControls() const { return FLUHidedControls; }
    // The option drop-down (VazToolBarOptionWindow.cpp): the hidden items and the option menu's
    // entry, below the right handle (at P on the screen with AtPoint); nothing shows when empty.
    void ShowOptionWindow(TPoint P = {}, bool AtPoint = false);
    void HideOptionWindow();
    TOptionSelectorWindow* OptionWindow() const { return FOptionWindow; }
    TControlSelectorPanel* OptionPanel() const { return FOptionWindowPanel; }
    bool AutoArrangeButtons() const { return FAutoArrangeButtons; }
    void SetAutoArrangeButtons(bool Value);
    // The thickness of the docked toolbar, and of each row of a floating one.
    Integer SizeAtDock() const { return FSizeAtDock; }
    Integer ToolBarControlCount() const { return Integer(FATBControls.size()); }
    Integer IndexOfToolBarControl(TControl* AControl) const;
    // Parents AControl to the toolbar and puts it last: its index, or -1 for nullptr or a control
    // already on the toolbar.
    Integer AddToolBarControl(TControl* AControl);
    void InsertToolBarControl(Integer Index, TControl* AControl);
    // Nothing for an index outside the list or equal ones.
    void MoveToolBarControl(Integer FromIndex, Integer ToIndex);
    // As MoveToolBarControl of each in turn to places 0, 1, 2 …, in one pass; what is not on the
    // toolbar, or comes again, takes no place.
    void MoveToolBarControlsFirst(const TControlList& Ordered);
    // Every visible item but the separators.
    void EnableAllControls(bool Value);
    // Re-packs a stale row of its dock panel and lays the items out again.
    void Update() override;
    void RebuildControlList();
    // The child controls by Left and then Top (by Top and then Left on a vertical toolbar).
    void BuildSequenceList(TControlList* List, bool VisibleOnly);

    // Floating: at P on the screen (a floating toolbar's window moves there); nothing for a
    // toolbar that was never docked.
    void SetToolBarFloating(const TPoint& P);
    // Docks into NewDockSite; nothing for nullptr.
    void Dock(TVazDockPanel* NewDockSite);
    void SetVazDockPanel(TVazDockPanel* Value);
    // The floating window's place on the screen, or the toolbar's own place.
    TPoint GetPosition();
    TFloatingWindow* FloatingWindow() const { return FFloatingWindow; }
    // Whether it floats and where, and which items show (VazToolBarPersistence.cpp).
    TPersistence* Persistence() const { return FPersistence.get(); }
    void SavePosition();
    void LoadPosition();

    TDockedEvent OnDocked;
    TNotifyEvent OnUnDocked;
    TCanFloatEvent OnCanFloat;
    TNotifyEvent OnClose;
    // The right handle, the floating option button or the caption's option indicator was pressed.
    TOptionEvent OnOptionClick;

    // The look (VazToolBarStyling.cpp). With ParentStyler on, the dock panel the toolbar was last
    // docked in gives its styler and an assigned one counts only before that; nullptr re-resolves.
    TCustomVazToolBarStyler* ToolBarStyler() const { return FToolBarStyler; }
    void SetToolBarStyler(TCustomVazToolBarStyler* Value);
    // Never nullptr: the assigned styler, else the toolbar's own.
    TCustomVazToolBarStyler* CurrentToolBarStyler() const { return FCurrentToolBarStyler; }
    TCustomVazToolBarStyler* InternalToolBarStyler() const { return FInternalToolBarStyler; }
    bool ParentStyler() const { return FParentStyler; }
    void SetParentStyler(bool Value);
    TDragGripStyle DragGripStyle() const { return FCurrentToolBarStyler->DragGripStyle(); }
    void SetDragGripStyle(TDragGripStyle Value) { FCurrentToolBarStyler->SetDragGripStyle(Value); }
    bool HideDragGrip() const { return FHideDragGrip; }
    void SetHideDragGrip(bool Value);
    void ApplyStylerChange(Integer Code) override;
    // Called by a ribbon page when its pager takes or leaves a look with colour tones: the glow
    // buttons take MetroTones, or become transparent again.
    void ApplyColorTones();
    void RevertColorTones();

    // The painted parts (VazToolBarPaint.cpp), also repainted alone when their state changes.
    void DrawDragGrip();
    void DrawRightHandle();
    void DrawCloseButton();
    void DrawOptionButton();
    // The caption's option indicator, shown instead of a right handle: its picture, or on a
    // ribbon page with ParentOptionPicture the pager's.
    TGDIPPicture* OptionPicture() const { return FIOptionPicture.get(); }
    void SetOptionPicture(TGDIPPicture* Value) { FIOptionPicture->Assign(Value); }
    TGDIPPicture* OptionDisabledPicture() const { return FIOptionDisabledPicture.get(); }
    void SetOptionDisabledPicture(TGDIPPicture* Value) { FIOptionDisabledPicture->Assign(Value); }
    bool ParentOptionPicture() const { return FParentOptionPicture; }
    void SetParentOptionPicture(bool Value);

    // On a ribbon page: compact mode, button sizing and key tips.
    // In a toolbar that has collapsed its clone; in the clone the collapsed toolbar.
    TVazCustomToolBar* SelfClone() const { return FSelfClone; }
    // On a ribbon page or in a compact window: the toolbar is a ribbon group.
    bool IsRibbonGroup() const;
    // Button sizing (VazToolBarCompact.cpp): one step over at most three auto-size glow buttons
    // from the end; the width gained (needed), 0 when no step is possible, Kind then untouched.
    // Shrinking: Kind 1 large to one column of medium, 0 a column of medium to small; growing:
    // Kind 1 a column of small to medium, 2 medium to large. Without Apply only measures.
    Integer ShrinkButtons(Byte& Kind, bool Apply);
    Integer MeasureShrinkButtons(Byte& Kind) { return ShrinkButtons(Kind, false); }
    Integer GrowButtons(Byte& Kind, bool Apply);
    Integer MeasureGrowButtons(Byte& Kind) { return GrowButtons(Kind, false); }
    void ShrinkButtonsFully();
    void GrowButtonsFully();
    // Compact mode: the toolbar collapses into one drop-down button whose window shows its
    // controls in a clone. The page collapses and expands it; Compact pins it collapsed.
    bool Compact() const { return FCompact; }
    void SetCompact(bool Value);
    bool IsCompact() const { return FCompact; }
    // The page may expand it again.
    bool IsAutoCompact() const { return !FCompactMode; }
    void InternalSetCompact(bool Value);
    Integer GetCompactWidth();
    Integer GetExpandedWidth();
    Integer CompactMinWidth() const { return FCompactMinWidth; }
    void SetCompactMinWidth(Integer Value) { FCompactMinWidth = Value; }
    // Collapsing needs it: set by Loaded, and by the page for a toolbar made at run time.
    bool PropertiesLoaded() const { return FPropertiesLoaded; }
    // Set while SetParent runs.
    bool ChangingParent() const { return FChangingParent; }
    void SetPropertiesLoaded(bool Value) { FPropertiesLoaded = Value; }
    // The clone is measured at its smallest button sizes (set by the page after a collapse).
    bool CompactSmallest() const { return FCompactSmallest; }
    void SetCompactSmallest(bool Value) { FCompactSmallest = Value; }
    TVazGlowButton* CompactButton() const { return FCompactBtn; }
    TCompactWindow* CompactWindow() const { return FCompactWindow; }
    void OpenCompactWindow(TObject* Sender);
    void HideCompactWindow();
    // Controls of a collapsed toolbar changed visibility: the page fits its toolbars again.
    void UpdateControlsVisibility();
    void UpdateCompactButtonAppearance();
    // The compact window closed: the pager replays a click on the glow button under the pointer.
    void NotifyCompactWindowClosed();
    // Glow buttons of a page toolbar report key-downs, button sizes and key-tip places to it.
    void HookGlowButtonEvents();
    virtual void DoCompactShow();
    IVazToolBarStylerClient* CompactClone() override;
    const String& CompactCaption() const { return FCompactCaption; }
    void SetCompactCaption(const String& Value);
    const String& WideCompactCaption() const { return FWideCompactCaption; }
    void SetWideCompactCaption(const String& Value) { FWideCompactCaption = Value; }
    TGDIPPicture* CompactPicture() const { return FICompactPicture.get(); }
    void SetCompactPicture(TGDIPPicture* Value) { FICompactPicture->Assign(Value); }
    TImageIndex CompactImageIndex() const { return FCompactImageIndex; }
    void SetCompactImageIndex(TImageIndex Value);
    const String& CompactShortCutHint() const { return FCompactShortCutHint; }
    void SetCompactShortCutHint(const String& Value) { FCompactShortCutHint = Value; }
    TVazHintInfo* OfficeHint() const { return FOfficeHint.get(); }
    void SetOfficeHint(TVazHintInfo* Value);
    // Key tips (VazToolBarKeyTips.cpp) of the controls, also of glow buttons inside windowed ones.
    void ShowShortCutHints();
    void HideShortCutHints();
    // Acts on the control whose tip equals Chars (ASCII letters in either case); Count grows by
    // one for each tip Chars begins; other tips hide.
    bool SelectShortCutHint(const String& Chars, Integer& Count);
    // Key tips and arrow keys of a page toolbar's glow buttons and of the toolbar itself.
    void GlowButtonKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    // A small button's tip goes by the row it stands in.
    void GetButtonShortCutHintPos(TObject* Sender, TButtonSizeState ButtonSizeState, TShortCutHintPos& ShortCutHintPosition);
    void ComputeButtonRows();
    Integer ButtonRows(Integer Index) const { return FButtonRows[size_t(Index)]; }
    // The first (last) control in tab order that keyboard navigation can reach; the compact button
    // of a collapsed toolbar.
    TWinControl* GetFirstFocusableControl(bool Focusable);
    TWinControl* GetLastFocusableControl(bool Focusable);
    void RestorePagerFocus();
    bool CompactShortCutHintShowing() const { return FCompactShortCutHintShowing; }
    const TCloseQueryEvent& OnCompactCloseQuery() const { return FOnCompactCloseQuery; }
    void SetOnCompactCloseQuery(const TCloseQueryEvent& Value);
    TNotifyEvent OnCompactShow;
    // -- end of ribbon page members

    // Menu-bar mode and MDI buttons.
    // VazToolBarMenuBar.cpp: the menu's top-level items as menu buttons; a pressed one drops its
    // item's sub-items lent to a popup of the toolbar's own, and the arrow keys and the pointer move
    // the open menu along the bar. Alt, F10 and Alt+letter start keyboard menu mode.
    void UpdateMenu();
    // The menu's shortcuts and, with ConsiderButtons, those of the items' actions.
    bool IsShortCut(TMessage& Message, bool ConsiderButtons);
    virtual bool DropDownButtonMenu(TVazCustomToolBarButton* Button);
    virtual void LeaveMenuMode();
    virtual void SwitchMenuButton(TVazCustomToolBarButton* Button, bool ByMouse);
    virtual bool RunMenuLoop(TVazCustomToolBarButton* Button);
    virtual void EnterMenuMode(TVazCustomToolBarButton* Button);
    bool SetHotMenuButton(TVazCustomToolBarButton* Button);
    // A negative index makes the hot button plain.
    bool HotMenuButtonByIndex(Integer Index);
    void MenuButtonHotChanged(TVazCustomToolBarButton* Button);
    TControl* FindAccelButton(Word Key);
    void AdjustMenuButtons(bool OnlyMenuButtons);
    TVazPopupMenu* ActiveMenu() const { return FTempMenu; }
    bool MenuDropped() const { return FMenuDropped; }
    bool InMenuLoop() const { return FInMenuLoop; }
    TVazCustomToolBarButton* HotButton() const { return FHotButton; }
    // VazToolBarMDI.cpp: the window list of registered MDI children, merging a child's menu and
    // the minimise, restore and close buttons of a maximised child.
    void AddMDIChildMenu(TCustomForm* ChildForm, const String& ACaption);
    void RemoveMDIChildMenu(TCustomForm* ChildForm, const String& ACaption);
    void RemoveAllMDIChildMenu();
    void MergeMenu(TMainMenu* AMenu);
    void UnmergeMenu(TMainMenu* AMenu);
    TMainMenu* MergedMenu() const { return FMergedMenu; }
    TCustomForm* GetToolBarForm() const;
    bool AutoMDIButtons() const { return FAutoMDIButtons; }
    void SetAutoMDIButtons(bool Value);
    bool MDIButtonsVisible() const { return FMDIButtonsVisible; }
    void PaintMDIButtons();
    // The frame changed (a child maximised or restored): the items make room for the buttons.
    void FitToMDIButtons();
    void GetMDICloseButtonRect(TRect& R);
    void GetMDIRestoreButtonRect(TRect& R);
    void GetMDIMinimizeButtonRect(TRect& R);
    bool PtInMDICloseButton(const TPoint& P);
    bool PtInMDIRestoreButton(const TPoint& P);
    bool PtInMDIMinimizeButton(const TPoint& P);
    void CloseMDIChild();
    void RestoreMDIChild();
    void MinimizeMDIChild();
    // -- end of menu-bar members

    // The customizer and the pop-up windows of the option drop-down.
    // The customizer linked to the toolbar; set by the customizer's SetVazToolBar.
    TVazToolBarCustomizer* Customizer() const { return FCustomizer; }
    void SetCustomizer(TVazToolBarCustomizer* Value);
    // Opens the linked customizer's dialog.
    void ShowCustomizer();
    // The drop-down's "Add or Remove Buttons" entry: a check list of every item to show or hide.
    bool AutoOptionMenu() const { return FAutoOptionMenu; }
    void SetAutoOptionMenu(bool Value) { FAutoOptionMenu = Value; }
    // -- end of customizer members

protected:
    void Paint() override;
    void ReadState(TReader* Reader) override;
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Dispatch(TMessage& Message) override;
    // An item moved by someone else: the toolbar lays it out again.
    void AlignControls(TControl* AControl, TRect& Rect) override;
    // Off a dock panel a horizontal toolbar hides the separators that have nothing before them.
    void AdjustClientRect(TRect& Rect) override;
    // A layout an add or a removal left due runs before anything reads where it put things.
    void SettleBounds() override;
    void CreateWnd() override;
    // The left button on the grip of a docked toolbar, or on the caption of a floating one,
    // starts a drag; the floating close button acts when released over it.
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    // The right handle and the floating caption buttons light up under the pointer.
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    // OnClick fires only for a click away from the grip, the right handle and the floating caption.
    void Click() override;

private:
    friend class TVazDockPanel;
    TRect RightHandleRect() const;
    void SetPartsHot(const TPoint& P);
    friend class TRowCollection;
    friend class TRowCollectionItem;
    void ChangeParentKeepingWindow(TWinControl* AParent);
    void LeaveDock();
    void LeaveFloating();
    void ApplyLengthConstraints();
    void CMVisibleChanged(TMessage& Message);
    // The drag (VazToolBarMouse.cpp).
    struct TDockCandidate {
        TVazDockPanel* DockPanel;
        TRect DockRect;  // the panel on the screen, 15 px larger on its inner side
    };
    bool PtOnDragGrip(const TPoint& P) const;
    void DragToolBar(Integer X, Integer Y);
    void DragToolBarMove(Integer X, Integer Y);
    void StopToolBarDrag();
    bool PtOnOwnPart(const TPoint& P);
    void ShowOptions();
    void CaptionOptionClick();
    void SetGripCursor(const TPoint& P);
    void AdjustItemSizes();
    // The pager of the ribbon page the toolbar is on (through its clone in a compact window and
    // the page's original in the minimised ribbon); nullptr off a ribbon.
    TCustomRibbonPager* GetToolBarPager() const;
    bool ShowsDisabledHints() const;
    void HideOrphanSeparators();
    void CollectDockPanels();
    void VisitDockPanels(TWinControl* Control);
    void UpdateDockRects();
    bool CanDockTo(TVazDockPanel* Panel) const;
    bool PtOnFloatingCaption(const TPoint& P);
    bool PtOnFloatingCloseBtn(const TPoint& P);
    void FloatToolBar(Integer X, Integer Y, bool AtPoint);
    void CloseFloatingToolBar();
    void FreeFloatingWindow();
    Integer GetSizeAtDock(bool AsFloating);
    void WMTimer(TMessage& Message);
    void CMControlChange(TMessage& Message);
    void CMControlListChange(TMessage& Message);
    // An item that comes or goes by the toolbar's own doing does not wait for the layout.
    bool ItemOfItsOwn(TControl* Control) const;
    void Relayout();
    // An item coming or going on a shown toolbar leaves the layout due: it runs once, when bounds
    // are read, the toolbar paints, or the adds of this turn of the message loop are done.
    void LayoutLater();
    void LayOutDue();
    void PlaceChangedItems(bool Building);
    void HoldRedraw();
    void ReleaseRedraw();
    static UINT WM_LAYOUTDUE();
    // Holding the layout: an update bracket is open or a layout is due.
    bool Held() const { return FUpdateCount > 0 || FLayoutDue; }
    void RegisterToolBarControl(TControl* Control);
    void UnregisterToolBarControl(TControl* Control);
    Integer FindControlInsertIndex(Integer CurIndex, Integer X, Integer Y) const;
    bool Laying() const;
    bool IsGripShown() const;
    void SizeToControlsFloating();
    void SizeAlong(bool Vertical);
    bool FloatingSize(Integer Rows, bool VisibleOnly, Integer& AHeight, Integer& AWidth);
    bool Floating() const { return FToolBarState == TToolBarState::tsFloating; }
    Integer Extent(TControl* C) const;
    bool Shown(TControl* C) const;
    Integer AvailableLength();
    void HideControl(TControl* C);
    void ForgetHidden(const TComponent* C);  // no longer hidden, or gone
    void GiveBack(TControl* C);
    void PutBack(TControl* C);
    TControl* GroupSeparatorToGiveBack(TControl* Item) const;
    void MarkUsed(TControl* AControl);
    TControl* HideGroupSeparator(Integer At);
    void PrepareOptionWindow();
    void RefreshOptionWindow();
    void OptionWindowHidden();
    void Changed();
    void ApplyGlowButtonStyle();
    void ApplyItemStyle(TControl* C);
    // Painting (VazToolBarPaint.cpp).
    struct TBackColors;
    TBackColors GetBackColors() const;
    void PaintCaption(const TRect& C);
    void PaintDockedCaption(const TRect& C);
    void PaintBackground(const TRect& R, const TBackColors& Colors);
    void PaintBackgroundPicture(const TRect& R);
    void PaintBevel();
    void BlendCorners(TRect R, const TBackColors& Colors);
    void PaintGroupSeparator(const TRect& R, const TBackColors& Colors);
    TDragGripStyle EffectiveGripStyle() const;
    bool RightHandleShown() const;
    void PaintButtonFrame(const TRect& R, bool Down, bool Hot, TColor& Mark);
    void DrawRightHandleMarks(const TRect& H, TColor Mark, Integer Offset);
    void RoundRightHandleEnd(const TRect& Face);
    void DrawCaptionOptionIndicator();
    // The caption option indicator's glow (VazToolBarPaint.cpp): the mouse sets it hot or down,
    // the timer fades it; without a glow interval it shows its end state at once.
    bool PtOnCaptionOption(const TPoint& P);
    void SetCaptionOptionHot(bool Value);
    void PressCaptionOption();
    void ReleaseCaptionOption();
    void StartOptionGlow(Integer TimeInc, TGlowState State);
    void OptionGlowTick();
    void InvalidateCaptionOption();
    const TGlowButtonAppearance* ToneGlowAppearance() const;
    // The glow buttons inside the toolbar containers among the items.
    std::vector<TVazCustomGlowButton*> ContainedGlowButtons() const;
    // The hover glow of a toolbar on a ribbon page or in a compact window.
    void HoverGlow(bool Entered);
    void HoverGlowTick();
    // Stores a reference to a component and hears of its destruction.
    template <class T>
    bool Refer(T*& Field, T* Value);

    // FATBControls in another order, or rebuilt.
    void SetToolBarControlList(TControlList List);

    TControlList FATBControls;
    std::unordered_set<const TComponent*> FATBMembers;  // what it holds, to ask at once among many
    TControlList FRUControls;  // among FATBControls
    TControlList FSeqControlList;
    TControlList FLUHidedControls;  // least recently used first
    std::unordered_set<const TComponent*> FHidden;  // the same, to find one at once among many
    bool FUpdatingControls = false;
    bool FAutoArrangeButtons = true;
    TOptionSelectorWindow* FOptionWindow = nullptr;
    TControlSelectorPanel* FOptionWindowPanel = nullptr;
    TVazDockPanel* FCurrentDock = nullptr;
    TVazDockPanel* FLastDock = nullptr;
    TDockAlign FPosition = TDockAlign::daTop;
    bool FDragging = false;
    Integer FRow = -1;
    TToolBarState FToolBarState = TToolBarState::tsDocked;
    TToolBarState FOldState = TToolBarState::tsDocked;
    bool FAllowBoundChange = false;
    bool FFullSize = false;
    bool FChangingParent = false;
    Integer FDragGripWidth = 7;
    Integer FPopupIndicatorWidth = 14;
    Integer FSizeAtDock = 26;
    Integer FMinLength = 60;
    Integer FMaxLength = 60;
    bool FShowCaption = false;
    Integer FCaptionHeight = 16;
    TCaptionPosition FCaptionPosition = TCaptionPosition::cpTop;
    bool FShowClose = true;
    bool FShowOptionIndicator = true;
    bool FShowRightHandle = true;
    TDockableTo FDockableTo{TDockAlign::daLeft, TDockAlign::daTop, TDockAlign::daRight, TDockAlign::daBottom};
    TDockMode FDockMode = TDockMode::dmAll;
    bool FAllowFloating = true;
    bool FLocked = false;
    bool FAutoDockOnClose = false;
    String FTextAutoOptionMenu = "Add or Remove Buttons";
    String FTextOptionMenu = "Options";
    String FHintOptionButton;
    String FHintCloseButton;
    Integer FUpdateCount = 0;
    bool FRedrawOff = false;
    bool FLayoutDue = false;
    std::vector<TVazCustomToolBarControl*> FSizesDue;  // put on while a layout was due: sized after it
    Integer FItemsChanging = 0;  // adds or removals under way, which read bounds not yet laid out
    String FCaption;
    String FWideCaption;
    std::unique_ptr<TFont> FCaptionFont;
    TAlignment FCaptionAlignment = TAlignment::taLeftJustify;
    TCustomImageList* FImages = nullptr;
    TCustomImageList* FDisabledImages = nullptr;
    TPopupMenu* FOptionMenu = nullptr;
    TMainMenu* FMenu = nullptr;
    Integer FOldMouseX = 0;
    Integer FOldMouseY = 0;
    std::vector<TDockCandidate> FDockList;
    TFloatingWindow* FFloatingWindow = nullptr;
    TPoint FFloatingPlace{};  // where the floating window stood when it went
    TCustomForm* FParentForm = nullptr;
    bool FAutoHiding = false;
    UINT_PTR FTimerID = 0;
    bool FDownCloseBtn = false;
    bool FAutoSize = true;
    bool FAutoPositionControls = true;
    bool FAutoPositionMultiRow = false;
    Integer FFloatingRows = 1;
    bool FInternalControlPositioning = false;
    bool FInternalControlUpdation = false;
    bool FDoCheckBoundChange = false;
    std::unique_ptr<TPersistence> FPersistence;
    bool FPersistSettingLoaded = false;
    TCustomVazToolBarStyler* FInternalToolBarStyler = nullptr;  // owned as a sub-component
    TCustomVazToolBarStyler* FToolBarStyler = nullptr;
    TCustomVazToolBarStyler* FCurrentToolBarStyler = nullptr;
    bool FParentStyler = true;
    bool FHideDragGrip = false;
    bool FRightHandleHot = false;
    bool FRightHandleDown = false;
    bool FCloseHot = false;
    bool FOptionHot = false;
    bool FOptionDown = false;
    TAntiAlias FAntiAlias = TAntiAlias::aaClearType;
    bool FHideOnEmpty = false;
    bool FSupressClick = false;
    TCursor FOldCursor = crDefault;
    bool FGripCursorShown = false;
    TControl* FHintCtrl = nullptr;  // under the pointer, for hints of disabled items
    TControlList FOrphanSeparators;  // hidden by HideOrphanSeparators, shown again by it
    bool FHidingOrphans = false;
    TPoint FImagesSize;  // of Images when assigned: a freed list can no longer be asked
    bool FCapOptIndicatorHot = false;
    bool FCapOptIndicatorDown = false;
    TTimer* FOptionTimer = nullptr;  // freed in its own last tick
    Integer FOptionTimeInc = 0;
    Integer FOptionStepHover = 0;
    Integer FOptionStepPush = 0;
    TGlowState FOptionGlowState = TGlowState::gsNone;
    std::unique_ptr<TGDIPPicture> FIOptionPicture;
    std::unique_ptr<TGDIPPicture> FIOptionDisabledPicture;
    bool FParentOptionPicture = true;
    bool FHot = false;
    TTimer* FTimer = nullptr;  // the hover glow, freed in its own last tick
    Integer FTimeInc = 0;
    Integer FStepHover = 0;
    TGlowState FGlowState = TGlowState::gsNone;

    // On a ribbon page.
    void InitCompact();
    void FreeCompactWindow();
    bool DispatchRibbon(TMessage& Message);
    void PositionRibbonGroup(Integer X, Integer Y);
    void PositionInLines();
    Integer RibbonShownLength() const;
    bool CanSizeStep() const;
    void FreeCompactParts();
    void CreateCompactWindow();
    void CreateClone();
    void PrepareCompactWindow();
    void CreateCompactButton();
    void ShowCompactButton();
    void HideCompactButton();
    void ApplyCompactImage();
    void CopyToClone(bool WithControls);
    void SnapshotCloneVisibility();
    bool CloneVisibilityChanged() const;
    void Collapse();
    void Expand();
    void SetButtonSize(TObject* Sender, Integer& W, Integer& H);
    void HookGlowButton(TControl* Control);
    TCustomRibbonPager* PagerOfPage() const;
    void ChooseShortCutButton(TVazCustomGlowButton* Button);
    // Before a command chosen by its key tip runs: the host pager's key-tip mode ends.
    void LeaveKeyTipsForCommand();
    bool SelectNestedShortCutHint(TWinControl* Container, const String& Chars, Integer& Count);
    void MoveFocus(TWinControl* Sender, bool Forward);
    TWinControl* FocusableControl(bool Focusable, bool First);
    void KeyTipKeyDown(Word Key);
    void LoadedOnPage();
    void PageVisibilityChanged();
    void CloneKeyDown(Word Key);
    bool FCompactShortCutHintShowing = false;
    // The last measured shrink and grow steps (-1: none), until the toolbar's controls change.
    struct TMeasuredStep {
        Integer Size = -1;
        Byte Kind = 0;
    };
    TMeasuredStep FMeasuredShrink, FMeasuredGrow;
    void ForgetMeasuredSteps() { FMeasuredShrink = FMeasuredGrow = {}; }
    Integer SizeStep(bool Shrink, Byte& Kind, bool Apply);
    std::array<Integer, 3> FButtonRows{-100, -100, -100};
    TVazCustomToolBar* FSelfClone = nullptr;
    bool FCompact = false;
    bool FCompactMode = false;
    String FCompactCaption;
    String FWideCompactCaption;
    String FCompactShortCutHint;
    std::unique_ptr<TGDIPPicture> FICompactPicture;
    TImageIndex FCompactImageIndex = -1;
    std::unique_ptr<TVazHintInfo> FOfficeHint;
    Integer FCompactMinWidth = 45;
    // Made at the first collapse and kept, hidden while expanded, until the toolbar leaves the page.
    TVazGlowButton* FCompactBtn = nullptr;     // owned and parented
    TCompactWindow* FCompactWindow = nullptr;  // owned
    bool FOldAutoPosition = false;
    bool FOldAutoSize = false;
    bool FOldAutoArrangeButtons = false;
    bool FCompactSmallest = false;
    bool FCompactChanging = false;
    std::vector<bool> FCtrlVisList;
    bool FPropertiesLoaded = false;
    TCloseQueryEvent FOnCompactCloseQuery;
    // -- end of ribbon page fields

    // Menu-bar mode and MDI buttons.
    friend class TMenuBarHooks;
    // A release over an MDI button is no click of the toolbar.
    bool ClickOnMDIButton();
    bool MenuBarMessage(TMessage& Message);
    void MenuBarNotification(TComponent* AComponent);
    void MenuBarDestroying();
    void MenuBarLoaded();
    void FreeMenuButtons();
    // Created: for the menu itself; otherwise for a merged item.
    TVazToolBarMenuButton* NewMenuButton(TMenuItem* Item, bool Created);
    void DesignMenuChanged(TObject* Sender, TMenuItem* Source, bool Rebuild);
    void LendItems(TMenuItem* Item);
    void RestoreButtonMenu();
    void MenuClosed(TMessage& Message);
    TPoint DropDownPoint(TVazCustomToolBarButton* Button, TMenuItem* Widest, Integer TextWidth);
    Integer MeasureMenuItem(TMenuItem* Item, bool Height);
    void MenuItemTick();
    // Hot, when given, is the button made hot once the loop has started.
    bool RunMenuLoop(TVazCustomToolBarButton* Button, TVazCustomToolBarButton* Hot);
    void ForgetMenuButton(TControl* Control);
    void MDINotification(TComponent* AComponent);
    bool WMSysCommand(TMessage& Message);
    bool MenuModeKeyDown(TMessage& Message);
    bool MenuModeMouse(TMessage& Message);
    void CMDialogChar(TMessage& Message);
    bool MDIMouseDown(const TPoint& P);
    void MDIMouseMove(const TPoint& P);
    void MDIMouseLeave();
    void MDIMouseUp(const TPoint& P);
    void AddWindowList(TMenuItem* Item);
    void RemoveWindowList();
    void WindowListClick(TObject* Sender);
    void MergeButtons();
    void UnmergeButtons();
    void HookMDIForm(bool Hook);
    bool MDIButtonsDue();
    bool MDIButtonsActive();
    Integer MDIButtonsEdge();
    void PaintMDIButton(const TRect& R, bool Down, bool Hot);
    TMainMenu* FMergedMenu = nullptr;
    TVazPopupMenu* FTempMenu = nullptr;
    TMenuItem* FButtonMenu = nullptr;
    TVazCustomToolBarButton* FMenuButton = nullptr;
    TVazCustomToolBarButton* FLastMenuButton = nullptr;
    bool FMenuDropped = false;
    bool FMenuShowing = false;  // inside the drop-down's Popup
    WPARAM FDropDownSerial = 0;  // the latest drop-down: a close message of an earlier one is stale
    bool FInMenuLoop = false;
    bool FMenuFocused = false;
    bool FCaptureChangeCancels = false;
    TVazCustomToolBarButton* FHotButton = nullptr;
    TTimer* FMenuItemTimer = nullptr;
    TVazCustomToolBarButton* FNextMenuHotButton = nullptr;
    TCustomImageList* FMenuImages = nullptr;
    Integer FTempMenuItemCount = 0;
    std::unique_ptr<TStringList> FMDIChildMenuSL;
    std::vector<TMenuItem*> FMDIChildMenuList;
    bool FAutoMDIButtons = false;
    bool FMDIButtonsVisible = false;
    bool FMDIDownCloseBtn = false, FMDIHotCloseBtn = false;
    bool FMDIDownMaxBtn = false, FMDIHotMaxBtn = false;
    bool FMDIDownMinBtn = false, FMDIHotMinBtn = false;
    TCustomForm* FMDIChildForm = nullptr;
    TCustomForm* FSubclassedForm = nullptr;
    // -- end of menu-bar fields

    // The customizer and the pop-up windows of the option drop-down.
    // At the end of loading: the designed layout is kept and the customised one applied.
    void LoadCustomizedLayout();
    TVazToolBarCustomizer* FCustomizer = nullptr;
    bool FAutoOptionMenu = false;
    bool FFirstPaintDone = false;
    void RestoreHiddenControlsToFit();
    void CMHintShow(THintInfo& Info);
    // -- end of customizer fields
};

class TVazToolBar : public TVazCustomToolBar {
public:
    using TVazCustomToolBar::TVazCustomToolBar;
    const TPropTable* PublishedProperties() const override;
};

// Sets a toolbar's FAllowBoundChange for the life of the guard, so that what the rows or the
// toolbar place themselves is not routed back into the rows.
class TBoundChangeGuard {
public:
    explicit TBoundChangeGuard(TVazCustomToolBar* AToolBar)
        : FToolBar(AToolBar), FOld(AToolBar->AllowBoundChange()) {
        FToolBar->SetAllowBoundChange(true);
    }
    ~TBoundChangeGuard() { FToolBar->SetAllowBoundChange(FOld); }
    TBoundChangeGuard(const TBoundChangeGuard&) = delete;
    TBoundChangeGuard& operator=(const TBoundChangeGuard&) = delete;

private:
    TVazCustomToolBar* FToolBar;
    bool FOld;
};

// Hears whether a component is freed while the watch lives: code that runs an event handler or a
// modal loop for a component stops touching it once a handler has freed it.
class TFreeWatch : public TComponent {
public:
    explicit TFreeWatch(TComponent* AComponent) : TComponent(nullptr), FComponent(AComponent) {
        AComponent->FreeNotification(this);
    }
    ~TFreeWatch() override {
        if (FComponent) FComponent->RemoveFreeNotification(this);
    }
    bool Freed() const { return !FComponent; }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (Operation == TOperation::opRemove && AComponent == FComponent) FComponent = nullptr;
    }

private:
    TComponent* FComponent;
};

// ---------------------------------------------------------------------------------------------
// TFloatingWindow: the borderless window a floating toolbar sits in, framed by BorderWidth.

class TFloatingWindow : public TCustomForm {
public:
    explicit TFloatingWindow(TComponent* AOwner);

    TVazCustomToolBar* VazCustomToolBar() const { return FVazCustomToolBar; }
    void SetVazCustomToolBar(TVazCustomToolBar* Value);
    Integer BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(Integer Value);
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value) { FBorderColor = Value; }
    // The toolbar's size and the frame; the toolbar sits inside the frame.
    void SetWindowSize();

protected:
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Dispatch(TMessage& Message) override;
    void Paint() override;
    // Dragging an edge changes the toolbar's number of rows; the window takes the size they give.
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;

private:
    enum class TResizingClip { rcLeft, rcTop, rcRight, rcBottom };
    void ResizeByEdge(Integer X, Integer Y);
    void ChangeRows(Integer Rows, bool KeepRight, bool KeepBottom);

    TVazCustomToolBar* FVazCustomToolBar = nullptr;
    Integer FBorderWidth = 2;
    TColor FBorderColor = TColor(0x6D6D6D);
    TCursor FOldCursor = crDefault;
    bool FResizing = false;
    TResizingClip FResizingClip = TResizingClip::rcRight;
    Integer FResizingDir = 0;  // 1: the last change enlarged the dragged side, 2: it shrank it
    Integer FMouseX = 0;
    Integer FMouseY = 0;
};

// ---------------------------------------------------------------------------------------------
// Rows

class TRowCollectionItem : public TCollectionItem {
public:
    explicit TRowCollectionItem(TCollection* Collection);
    // Tells the collection's OnDeleteItem.
    ~TRowCollectionItem() override;

    // The row's thickness: its thickest toolbar, at least 26.
    Integer Height() const;
    const TRect& RowRect() const { return FRowRect; }
    void SetRowRect(const TRect& R) { FRowRect = R; }
    Integer ToolBarCount() const { return Integer(FToolBarList.size()); }
    TVazCustomToolBar* ToolBars(Integer Index) const { return FToolBarList.at(size_t(Index)); }
    Integer IndexOf(TVazCustomToolBar* T) const;

    // A FullSize toolbar has a row of its own.
    bool IsAllowed(TVazCustomToolBar* T) const;
    // Appends T: its index in the row, or -1 when it is there already or not allowed.
    Integer AddToolBar(TVazCustomToolBar* T);
    // Files T by its position; true only when it went before another toolbar.
    bool InsertToolBar(TVazCustomToolBar* T);
    void RemoveToolBar(TVazCustomToolBar* T, bool DeleteIfEmpty);
    // Keeps the toolbars in order, without overlap and inside the row, shrinking them toward their
    // minimum length when the row is short and growing them back toward their full length.
    void ArrangeToolBars();
    bool NeedsArrange() const;
    // Moves within the row: top and bottom panels move along x, left and right ones along y.
    // Exception "Invalid ToolBar Index" when T is not in the row.
    void SetToolBarLeftAndWidth(TVazCustomToolBar* T, Integer& ALeft, Integer& AWidth);
    void SetToolBarTopAndHeight(TVazCustomToolBar* T, Integer& ATop, Integer& AHeight);

private:
    friend class TRowCollection;
    friend class TVazDockPanel;
    TRowCollection* Rows() const;
    TVazDockPanel* Panel() const;
    bool Vertical() const;
    Integer Spacing() const;
    Integer RowStart() const;
    Integer RowEnd() const;
    Integer Pos(Integer I) const;
    Integer Len(Integer I) const;
    Integer GrowRoom(Integer I) const;
    Integer ShrinkRoom(Integer I) const;
    Integer FreeBefore(Integer I) const;
    Integer FreeAfter(Integer I) const;
    Integer GrowRoomFrom(Integer First, Integer Last) const;
    void Place(Integer I, Integer APos, Integer ALen);
    void Shift(Integer First, Integer Last, Integer By);
    void SpanRow(TVazCustomToolBar* T);
    void Squeeze(Integer I, Integer& E);
    void MoveAlong(TVazCustomToolBar* T, Integer& APos, Integer& ALen, bool KeepShorterAlone);

    TVazToolBarList FToolBarList;
    TRect FRowRect;
};

class TRowCollection : public TCollection {
public:
    explicit TRowCollection(TVazDockPanel* AOwner);
    // The rows go quietly.
    ~TRowCollection() override;

    TRowCollectionItem* Add();
    TRowCollectionItem* Insert(Integer Index);
    TRowCollectionItem* Items(Integer Index) const { return static_cast<TRowCollectionItem*>(TCollection::Items(Index)); }
    TVazDockPanel* Panel() const { return FOwner; }
    Integer Spacing() const { return FOffSetX; }
    Integer RowGap() const { return FOffSetY; }

    // The first row holding T, or -1.
    Integer IsToolBarAlreadyAdded(TVazCustomToolBar* T) const;
    // Exception "Invalid Row Index" for an Index outside the rows.
    void MoveToolBarToRow(TVazCustomToolBar* T, Integer Index);
    // Moves across rows: the first for left and right panels, the second for top and bottom ones.
    void SetToolBarLeftAndWidth(TVazCustomToolBar* T, Integer& ALeft, Integer& AWidth);
    void SetToolBarTopAndHeight(TVazCustomToolBar* T, Integer& ATop, Integer& AHeight);
    void UpdateRowRects();
    void FitDockPanel();
    void ArrangeAll();
    void MoveToolBarToNewRow(TVazCustomToolBar* T);
    void UpdateToolBarVisibility(TVazCustomToolBar* T);
    void DeleteRowIfEmpty(TRowCollectionItem* Row);

    TNotifyEvent OnChange;
    TOnDeleteItemEvent OnDeleteItem;

protected:
    TPersistent* GetOwner() const override;

private:
    bool Locked() const;
    TRowCollectionItem* RowOf(TVazCustomToolBar* T) const;
    void MoveAcross(TVazCustomToolBar* T, Integer& APos);
    void LeaveForNewRow(TVazCustomToolBar* T, Integer Index);
    void JoinRowAt(TVazCustomToolBar* T, Integer Index, bool NewRowAfter);

    TVazDockPanel* FOwner;
    Integer FOffSetY = 1;
    Integer FOffSetX = 2;
};

// ---------------------------------------------------------------------------------------------
// TVazDockPanel

class TVazDockPanel : public TCustomControl, public IVazToolBarStylerHolder {
public:
    explicit TVazDockPanel(TComponent* AOwner);
    ~TVazDockPanel() override;
    const TPropTable* PublishedProperties() const override;

    // Exception "Invalid Parent" inside another dock panel or a toolbar.
    void SetParent(TWinControl* AParent) override;
    // The first panel sized with a window on a form sets the toolbars' DPI scale from that form.
    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;

    TDockAlign Align() const { return FDockAlign; }
    void SetAlign(TDockAlign Value);
    Integer MinimumSize() const { return FMinimumSize; }
    void SetMinimumSize(Integer Value);
    bool LockHeight() const { return FLockHeight; }
    void SetLockHeight(bool Value) { FLockHeight = Value; }
    bool UseRunTimeHeight() const { return FUseRunTimeHeight; }
    void SetUseRunTimeHeight(bool Value);
    String Version() const { return VersionText(GetVersionNr()); }
    Integer GetVersionNr() const { return 0x06050304; }

    TRowCollection* Rows() const { return FRows.get(); }
    Integer RowCount() const { return FRows->Count(); }
    Integer VazToolBarCount() const { return Integer(FToolBars.size()); }
    // EListError for an Index outside the docked toolbars.
    TVazCustomToolBar* GetVazToolBars(Integer Index) const;
    const TVazToolBarList& HiddenToolBars() const { return FHiddenToolBars; }
    // Lines the toolbars of every row up one after another.
    void ArrangeToolBars() { FRows->ArrangeAll(); }
    // Its toolbars, rows and places (VazToolBarPersistence.cpp).
    TPersistence* Persistence() const { return FPersistence.get(); }
    void SetPersistence(TPersistence* Value) { FPersistence->Assign(Value); }
    void SaveToolBarsPosition();
    void LoadToolBarsPosition();

    // What the toolbars ask of their panel.
    // Whether a row takes T: -1 when none does; the panel is then left as it was.
    Integer CanDockToolBar(TVazCustomToolBar* T);
    Integer DockToolBar(TVazCustomToolBar* T);
    void UndockToolBar(TVazCustomToolBar* T);
    void SetToolBarBounds(TVazCustomToolBar* T, Integer& ALeft, Integer& AHeight, Integer& AWidth, Integer& ATop);
    void ToolBarVisibilityChanged(TVazCustomToolBar* T);
    void MoveToolBarToNewRow(TVazCustomToolBar* T) { FRows->MoveToolBarToNewRow(T); }
    void ArrangeRowsIfNeeded();
    Integer FindRowForToolBar(TVazCustomToolBar* T) const;
    // LockHeight applies: at run time, once loaded.
    bool HeightLocked() const;
    bool IsLoading() const;
    bool IsDesigning() const;

    // The look: the assigned styler, else the panel's own; its docked toolbars follow it.
    TCustomVazToolBarStyler* ToolBarStyler() const override { return FToolBarStyler; }
    void SetToolBarStyler(TCustomVazToolBarStyler* Value) override;
    TCustomVazToolBarStyler* CurrentToolBarStyler() const { return FCurrentToolBarStyler; }
    void ApplyStylerChange(Integer Code) override;
    // The background as last painted, which docked toolbars round their corners into.
    TBitmap* GetBackgroundBitmap() const { return FMyImage.get(); }

protected:
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Dispatch(TMessage& Message) override;
    void Paint() override;

private:
    friend class TRowCollection;
    friend class TRowCollectionItem;
    bool Destroying() const;
    Integer FileToolBar(TVazCustomToolBar* T, TRowCollectionItem* Row);
    void PersistenceChanged();
    TVazToolBarList ToolBarsInRows() const;
    static constexpr Integer MaxStoredToolBars = 256;
    Integer StoredRowCount(TCustomIniFile* Ini, Integer ToolBarCount) const;
    TRect StoredBounds(TCustomIniFile* Ini, TVazCustomToolBar* T, const String& Name) const;
    void CollectOtherDockPanels(TWinControl* Control, std::vector<TVazDockPanel*>& Panels);

    TDockAlign FDockAlign = TDockAlign::daTop;
    std::unique_ptr<TRowCollection> FRows;
    Integer FOffSetY = 0;
    Integer FOffSetX = 1;
    TVazToolBarList FToolBars;
    TVazToolBarList FHiddenToolBars;
    Integer FMinimumSize = 3;
    bool FLockHeight = false;
    bool FPropertiesLoaded = true;  // cleared while Loaded files the streamed toolbars
    bool FUseRunTimeHeight = false;
    std::unique_ptr<TPersistence> FPersistence;
    TCustomVazToolBarStyler* FInternalToolBarStyler = nullptr;  // owned as a sub-component
    TCustomVazToolBarStyler* FToolBarStyler = nullptr;
    TCustomVazToolBarStyler* FCurrentToolBarStyler = nullptr;
    std::unique_ptr<TBitmap> FMyImage;
};
