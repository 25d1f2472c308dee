// The framework's menus: menu items in a tree, the form's main menu and pop-up menus, each kept
// in step with a platform menu handle; shortcuts and their text.
#pragma once
#include <memory>
#include <vector>

#include "platform/forms/Controls.h"

class TMenu;
class TMenuItem;
class TCustomImageList;
class TBasicAction;
class TMenuActionLink;

using TShortCut = WORD;  // a virtual key and the scShift, scCtrl, scAlt bits
inline constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000, scNone = 0;
TShortCut ShortCut(WORD Key, TShiftState Shift);
void ShortCutToKey(TShortCut Value, WORD& Key, TShiftState& Shift);
String ShortCutToText(TShortCut Value);  // "Ctrl+O", "Shift+Del", "F5"; empty for scNone
TShortCut TextToShortCut(const String& Text);  // scNone for text it does not know

enum class TMenuBreak { mbNone, mbBreak, mbBarBreak };
// What FindItem looks for: a command id, a sub-menu's handle, a shortcut.
enum class TFindItemKind { fkCommand, fkHandle, fkShortCut };
// Whether separators at either end of a menu, or after another one, are left out: by the item
// (maAutomatic, maManual) or as its parent (maParent; a menu's root item asks the menu).
enum class TMenuItemAutoFlag { maAutomatic, maManual, maParent };
// The identifiers form files write (MenusPublished.cpp).
template <>
const std::vector<String>& EnumIdents<TMenuBreak>();
template <>
const std::vector<String>& EnumIdents<TMenuItemAutoFlag>();

// The shortcut of a key message (WM_KEYDOWN, WM_SYSKEYDOWN), with the keyboard's modifiers.
TShortCut ShortCutFromMessage(const TMessage& Message);

// Owner-drawn items (the menu's OwnerDraw, or an item with an image) are measured and drawn by
// the framework, or by these events when set: OnDrawItem first, then OnAdvancedDrawItem.
using TMenuMeasureItemEvent = std::function<void(TObject* Sender, TCanvas* ACanvas, Integer& Width, Integer& Height)>;
using TMenuDrawItemEvent = std::function<void(TObject* Sender, TCanvas* ACanvas, const TRect& ARect, bool Selected)>;
using TAdvancedMenuDrawItemEvent = std::function<void(TObject* Sender, TCanvas* ACanvas, TRect ARect, TOwnerDrawState State)>;
// A menu's items changed: Source the item (nullptr: the whole menu), Rebuild when items came or
// went or their platform menus were refilled.
using TMenuChangeEvent = std::function<void(TObject* Sender, TMenuItem* Source, bool Rebuild)>;

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;
    const TPropTable* PublishedProperties() const override;
    // A form file keeps the items under their menu and their parent item; an item outside
    // any menu is kept at its owner's level.
    bool HasParent() const override { return FParent != nullptr; }
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value);  // "&" marks the mnemonic, "-" makes a separator
    bool IsLine() const { return FCaption == "-"; }
    bool Checked() const { return FChecked; }
    // A checked radio item unchecks the other radio items of its group among its siblings.
    void SetChecked(bool Value);
    bool RadioItem() const { return FRadioItem; }
    void SetRadioItem(bool Value);
    Byte GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(Byte Value);
    bool AutoCheck() const { return FAutoCheck; }
    void SetAutoCheck(bool Value) { FAutoCheck = Value; }
    bool Default() const { return FDefault; }
    void SetDefault(bool Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    TShortCut ShortCut() const { return FShortCut; }
    void SetShortCut(TShortCut Value);
    TMenuBreak Break() const { return FBreak; }
    void SetBreak(TMenuBreak Value);
    Integer ImageIndex() const { return FImageIndex; }
    void SetImageIndex(Integer Value);
    // A picture beside the caption, made on first use; an empty one shows nothing.
    TBitmap* Bitmap();
    void SetBitmap(TBitmap* Value);
    bool HasBitmap() const;
    TMenuItemAutoFlag AutoLineReduction() const { return FAutoLineReduction; }
    void SetAutoLineReduction(TMenuItemAutoFlag Value);
    const String& Hint() const { return FHint; }
    void SetHint(const String& Value) { FHint = Value; }
    // The action whose caption, check mark, state, hint, image and shortcut the item takes, and
    // which a click runs when the item has no OnClick of its own.
    TBasicAction* Action() const;
    void SetAction(TBasicAction* Value);
    // Lets the action update itself (OnUpdate) before the item shows.
    void InitiateAction();

    // The command id WM_COMMAND carries for this item.
    WORD Command() const { return FCommand; }
    // The platform menu of the sub-items, made on first use.
    HMENU Handle();
    TMenuItem* Parent() const { return FParent; }
    TMenu* GetParentMenu() const;
    // What the item streams under: its parent item, or its menu for a menu's top-level item.
    TComponent* GetParentComponent() const;
    // Place among the parent's items (the invisible ones counted), -1 without a parent.
    Integer MenuIndex() const;
    void SetMenuIndex(Integer Value);

    Integer Count() const { return Integer(FItems.size()); }
    TMenuItem* Items(Integer Index) const { return FItems.at(size_t(Index)); }
    Integer IndexOf(const TMenuItem* Item) const;
    bool Contains(const TMenuItem* Item) const;  // this item or one below it
    TMenuItem* Find(const String& ACaption) const;  // by caption without "&", ignoring case
    // The item is taken into the list (and freed with this item); EInvalidOperation if it is in one.
    void Add(TMenuItem* Item);
    void Insert(Integer Index, TMenuItem* Item);
    void Remove(TMenuItem* Item);  // taken out, not freed
    void Delete(Integer Index);    // taken out and freed
    void Clear();

    // What a choice of the item does: AutoCheck flips Checked, then OnClick, or without one the
    // action.
    virtual void Click();
    TNotifyEvent OnClick;
    TMenuMeasureItemEvent OnMeasureItem;
    TMenuDrawItemEvent OnDrawItem;
    TAdvancedMenuDrawItemEvent OnAdvancedDrawItem;

protected:
    virtual void ActionChange(TObject* Sender, bool CheckDefaults);
    // An item read under a menu or an item joins it.
    void ReadState(TReader* Reader) override;

private:
    friend class TMenu;
    friend class TMainMenu;
    void Changed();            // the platform menu holding this item is refilled
    void Refill();             // this item's own platform menu
    void RefillAll();
    // The items the platform menu shows: the visible ones, less the separators line reduction
    // leaves out.
    std::vector<TMenuItem*> ShownItems() const;
    bool ReducesLines() const;
    bool IsOwnerDrawn() const;
    void MeasureItem(TCanvas* ACanvas, Integer& Width, Integer& Height);
    void DrawItem(TCanvas* ACanvas, const TRect& ARect, TOwnerDrawState State);
    void DefaultDrawItem(TCanvas* ACanvas, const TRect& ARect, bool Selected);

    void AppendTo(HMENU Menu);
    TMenuItem* FindCommand(WORD Command);
    TMenuItem* FindHandle(HMENU Menu);

    String FCaption;
    bool FChecked = false, FRadioItem = false, FAutoCheck = false, FDefault = false;
    bool FEnabled = true, FVisible = true;
    Byte FGroupIndex = 0;
    TShortCut FShortCut = scNone;
    TMenuBreak FBreak = TMenuBreak::mbNone;
    Integer FImageIndex = -1;
    std::unique_ptr<TBitmap> FBitmap;
    TMenuItemAutoFlag FAutoLineReduction = TMenuItemAutoFlag::maParent;
    String FHint;
    WORD FCommand = 0;
    HMENU FHandle = nullptr;
    TMenuItem* FParent = nullptr;
    TMenu* FMenu = nullptr;  // the root item's menu
    std::vector<TMenuItem*> FItems;
    std::unique_ptr<TMenuActionLink> FActionLink;
};

class TMenu : public TComponent {
public:
    explicit TMenu(TComponent* AOwner);
    ~TMenu() override;
    const TPropTable* PublishedProperties() const override;
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

    TMenuItem* Items() const { return FItems.get(); }
    HMENU Handle() { return FItems->Handle(); }
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    // Owner-drawn menus measure and draw every item, separators included, through the items.
    bool OwnerDraw() const { return FOwnerDraw; }
    void SetOwnerDraw(bool Value);
    TMenuItemAutoFlag AutoLineReduction() const { return FAutoLineReduction; }
    void SetAutoLineReduction(TMenuItemAutoFlag Value);
    TBiDiMode BiDiMode() const { return FBiDiMode; }
    void SetBiDiMode(TBiDiMode Value) { FBiDiMode = Value; }
    // Refills every platform menu of the items, so the items are measured again.
    void UpdateItems();

    // The item with the command id, the sub-menu handle or the shortcut; nullptr for none.
    TMenuItem* FindItem(UINT_PTR Value, TFindItemKind Kind = TFindItemKind::fkCommand) const;
    // Clicks the item of the command; false when this menu has none.
    bool DispatchCommand(WORD Command);
    // The item whose sub-menu Menu is, before it drops down, hears OnClick; false if none.
    bool DispatchPopup(HMENU Menu);
    // Clicks the enabled, visible item with this shortcut; false if none.
    bool IsShortCut(WORD Key, TShiftState Shift);
    bool IsShortCut(const TMessage& Message);
    // The answer to WM_MENUCHAR for one of this menu's pop-ups: the item whose caption has the
    // character as its mnemonic, which the platform cannot see in owner-drawn items.
    bool ProcessMenuChar(TMessage& Message);

    // For the window that owns a menu of the framework: WM_COMMAND from a menu,
    // WM_INITMENUPOPUP, WM_MENUSELECT (the item's hint becomes the application's), WM_MENUCHAR
    // and the menus' WM_MEASUREITEM and WM_DRAWITEM go to the menu they belong to; true when one
    // took the message, whose Result is then set.
    static bool DispatchMenuMessage(TMessage& Message);

    TMenuChangeEvent OnChange;

protected:
    virtual bool IsMainMenu() const { return false; }
    // Every change of an item arrives here; the menu tells OnChange.
    virtual void MenuChanged(TObject* Sender, TMenuItem* Source, bool Rebuild);
    // The root pop-up of the menu opens.
    virtual void RootPopup() {}
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    friend class TMenuItem;
    static bool OwnerDrawMessage(UINT Msg, LPARAM LParam);
    static void MenuSelect(const TMessage& Message);
    std::unique_ptr<TMenuItem> FItems;
    TCustomImageList* FImages = nullptr;
    bool FOwnerDraw = false;
    TMenuItemAutoFlag FAutoLineReduction = TMenuItemAutoFlag::maAutomatic;
    TBiDiMode FBiDiMode = TBiDiMode::bdLeftToRight;
};

class TMainMenu : public TMenu {
public:
    using TMenu::TMenu;
    ~TMainMenu() override;
    // Puts the menu on Wnd's menu bar (nullptr: takes it off the window it is on).
    void SetWindow(HWND Wnd);
    HWND Window() const { return FWindow; }
    // Shows Menu's top-level items on this menu's bar: an item of Menu takes the place of this
    // menu's items of its GroupIndex, and the bar keeps GroupIndex order. Unmerge takes them off.
    void Merge(TMainMenu* Menu);
    void Unmerge(TMainMenu* Menu);
    TMainMenu* Merged() const { return FMerged; }

protected:
    bool IsMainMenu() const override { return true; }
    void MenuChanged(TObject* Sender, TMenuItem* Source, bool Rebuild) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    friend class TMenuItem;
    // The bar's items with the merged menu's in their groups.
    std::vector<TMenuItem*> BarItems() const;

    HWND FWindow = nullptr;
    TMainMenu* FMerged = nullptr;
};

// The hidden window that owns the framework's pop-up menus while they show: it hears their
// commands and answers their WM_MEASUREITEM and WM_DRAWITEM, also one that names an item only
// by its command (itemID) with no item data.
HWND PopupListWindow();

enum class TPopupAlignment { paLeft, paRight, paCenter };
enum class TTrackButton { tbRightButton, tbLeftButton };
template <>
const std::vector<String>& EnumIdents<TPopupAlignment>();
template <>
const std::vector<String>& EnumIdents<TTrackButton>();

class TPopupMenu : public TMenu {
public:
    using TMenu::TMenu;
    const TPropTable* PublishedProperties() const override;

    // Runs OnPopup and shows the menu at (X, Y) on the screen until it closes; the item chosen
    // is clicked when its command arrives.
    virtual void Popup(Integer X, Integer Y);
    TPoint PopupPoint() const { return FPopupPoint; }
    TPopupAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TPopupAlignment Value) { FAlignment = Value; }
    bool AutoPopup() const { return FAutoPopup; }
    void SetAutoPopup(bool Value) { FAutoPopup = Value; }
    TTrackButton TrackButton() const { return FTrackButton; }
    void SetTrackButton(TTrackButton Value) { FTrackButton = Value; }
    TComponent* PopupComponent() const { return FPopupComponent; }
    void SetPopupComponent(TComponent* Value) { FPopupComponent = Value; }

    TNotifyEvent OnPopup;

protected:
    virtual void DoPopup(TObject* Sender);
    void RootPopup() override;

private:
    bool FPopping = false;  // inside Popup, which has run OnPopup already
    TPoint FPopupPoint;
    TPopupAlignment FAlignment = TPopupAlignment::paLeft;
    bool FAutoPopup = true;
    TTrackButton FTrackButton = TTrackButton::tbRightButton;
    TComponent* FPopupComponent = nullptr;
};
