// VazPreviewMenu: the ribbon's application menu. The model (items on the left, sub-entries on the
// right, foot buttons, their action links and the pane's scroll range), the styler base with its
// colour and font sets, the non-visual menu component and the unit's own drawing routines. The
// pop-up window and the panel that lays out, paints and operates the menu are in
// VazPreviewMenuPanel.h.
#pragma once
#include <functional>
#include <memory>

#include "controls/VazGlowButton.h"
#include "controls/VazVistaBackground.h"
#include "graphics/GDIPPicture.h"
#include "graphics/VazGDIP.h"
#include "graphics/VazHintInfo.h"
#include "graphics/VazStyleIF.h"
#include "platform/forms/ActnList.h"
#include "platform/forms/ImgList.h"
#include "platform/forms/Menus.h"

class TVazPreviewMenu;
class TVazPreviewMenuPanel;
class TPreviewMenuWindow;

// The unit's own colour helpers and drawing routines: their names are taken elsewhere with
// other meanings.
namespace VazPreviewMenu {

ARGB ColorToARGB(TColor Color);
// Percent of Color1 and the rest of Color2 per channel, rounded; >= 100 gives Color1, <= 0 Color2.
TColor BlendColors(TColor Color1, TColor Color2, Integer Percent);
// Each channel times (100 + Percent) / 100, rounded (Percent -100..0).
TColor ShadeColor(TColor Color, Integer Percent);

// Where an entry's face lies in a split row (values of TButtonPosition).
constexpr Integer bpWhole = 0, bpLeftPart = 1, bpRightPart = 3;

// The two-half glow face with its border; Position 0 whole, 1 left part, 3 right part.
void DrawVistaGradient(TCanvas* Canvas, const TRect& R, TColor Color, TColor ColorTo, TColor ColorMirror,
                       TColor ColorMirrorTo, TGDIPGradient Gradient, TGDIPGradient GradientMirror, TColor BorderColor,
                       bool Rounded, Integer Position);
// Measures (and with DoDraw draws) Text, else WideText; HAlign 0 left, 1 right, 2 centre; VAlign
// 1 centre. Bounds receives the measured box.
void DrawMenuText(TCanvas* Canvas, Integer HAlign, Integer VAlign, TRect& Bounds, TAntiAlias AntiAlias, bool DoDraw,
                  bool Enabled, Single Scale, TFont* Font, const String& WideText, const String& Text,
                  const TRect& LayoutRect, UINT Format);
// The application button's tab in the scenic look.
void DrawMenuButtonTab(TCanvas* Canvas, REAL X, REAL Y, REAL W, REAL H, TColor BorderColor, TColor Color,
                       TColor ColorTo, TColor ColorMirror, TColor ColorMirrorTo, TColor InnerBorderColor);
// The default application-button glyph, for the menu and the button alike.
void DrawMenuGlyph(TGPGraphics* Graphics, REAL X, REAL Y, REAL W, REAL H, TColor ShapeColor);
void DrawMenuGlyph(TCanvas* Canvas, REAL X, REAL Y, REAL W, REAL H, TColor ShapeColor);
// A right-pointing triangle round(Size x Scale) high.
void DrawSubMenuArrow(TCanvas* Canvas, Integer X, Integer Y, TColor Color, Single Scale, Integer Size);
void DrawGradientRect(TCanvas* Canvas, TColor FromColor, TColor ToColor, bool Horizontal, const TRect& R,
                      Integer Steps);
// The size of a key-tip box for Text; outputs untouched for an empty text.
void GetShortCutHintSize(TCanvas* Canvas, const String& Text, Integer& Height, Integer& Width);
// A key-tip box at P; EndColor ends its gradient.
void DrawShortCutHint(TCanvas* Canvas, const String& Text, bool Shadow, TPoint P, TColor EndColor);

// The menu's frame colours.
class TVistaBackground : public TCustomVistaBackground {
public:
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    TColor CaptionBackground() const { return FCaptionBackground; }
    void SetCaptionBackground(TColor Value) { FCaptionBackground = Value; }

private:
    TColor FCaptionBackground = 0xEEE7DD;
};

}  // namespace VazPreviewMenu

// The colours, text colours and fonts of the menu's entries.
class TSelectionAppearance : public TGlowButtonAppearance {
public:
    TSelectionAppearance();
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value) { FFont->Assign(Value); }
    TFont* SubMenuCaptionFont() const { return FSubMenuCaptionFont.get(); }
    void SetSubMenuCaptionFont(TFont* Value) { FSubMenuCaptionFont->Assign(Value); }
    TFont* SubItemTitleFont() const { return FSubItemTitleFont.get(); }
    void SetSubItemTitleFont(TFont* Value) { FSubItemTitleFont->Assign(Value); }
    TFont* SubItemFont() const { return FSubItemFont.get(); }
    void SetSubItemFont(TFont* Value) { FSubItemFont->Assign(Value); }
    // Switching it on puts the user-interface font's name back into the four fonts.
    bool SystemFont() const { return FSystemFont; }
    void SetSystemFont(bool Value);
    TColor TextColorDisabled() const { return FTextColorDisabled; }
    void SetTextColorDisabled(TColor Value);
    bool Rounded() const { return FRounded; }
    void SetRounded(bool Value) { FRounded = Value; }

private:
    std::unique_ptr<TFont> FFont, FSubMenuCaptionFont, FSubItemTitleFont, FSubItemFont;
    bool FSystemFont = true;
    TColor FTextColorDisabled = clGray;
    bool FRounded = true;
};

// The pane's scroll range, counted in pages.
class TMenuItemScroller {
public:
    Integer Min() const { return FMin; }
    void SetMin(Integer Value) { if (Value <= FMax) FMin = Value; }
    Integer Max() const { return FMax; }
    void SetMax(Integer Value) { if (Value >= FMin) FMax = Value; }
    Integer Position() const { return FPosition; }
    void SetPosition(Integer Value) { FPosition = Value; }
    bool CanGoBack() const { return FMin < FPosition; }
    bool CanGoForward() const { return FPosition < FMax; }
    bool Visible() const { return CanGoBack() || CanGoForward(); }

private:
    Integer FMin = 0, FMax = 0, FPosition = 0;
};

// ---------------------------------------------------------------------------------------------
// Entries

class TVazPreviewMenuItem;
class TVazPreviewSubMenuItem;
class TButtonCollectionItem;
class TVazPreviewSubMenuItems;

using TButtonItemClickEvent = std::function<void(TObject* Sender, TButtonCollectionItem* Button)>;

// What the three entry kinds share: the action binding and the pictures, hint, texts and state
// that an action can give them.
class TPreviewEntry : public TCollectionItem {
public:
    explicit TPreviewEntry(TCollection* Collection);
    ~TPreviewEntry() override;

    TBasicAction* Action() const;
    void SetAction(TBasicAction* Value);
    bool Enabled() const { return FEnabled; }
    Integer ImageIndex() const { return FImageIndex; }
    void SetImageIndex(Integer Value) { FImageIndex = Value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    Integer Tag() const { return FTag; }
    void SetTag(Integer Value) { FTag = Value; }
    // The pictures and the hint are made on first use: most entries have none of their own.
    TGDIPPicture* Picture() const;
    void SetPicture(TGDIPPicture* Value) { Picture()->Assign(Value); }
    TGDIPPicture* DisabledPicture() const;
    void SetDisabledPicture(TGDIPPicture* Value) { DisabledPicture()->Assign(Value); }
    TVazHintInfo* OfficeHint() const;
    void SetOfficeHint(TVazHintInfo* Value) { OfficeHint()->Assign(Value); }
    bool HasPicture() const { return FPicture && !FPicture->Empty(); }
    bool HasDisabledPicture() const { return FDisabledPicture && !FDisabledPicture->Empty(); }
    TActionLink* ActionLink() const { return FActionLink.get(); }

    // The entry's own text (caption or title) and its wide stand-in.
    virtual String Text() const = 0;
    virtual String WideText() const = 0;
    virtual void SetText(const String& Value) = 0;
    virtual void SetEnabled(bool Value) { FEnabled = Value; }
    // The menu the entry belongs to, nullptr while none.
    virtual TVazPreviewMenu* PreviewMenu() const = 0;
    // Takes the action's values: all of them, or with CheckDefaults only where still default.
    virtual void ApplyActionProperties(TBasicAction* AAction, bool CheckDefaults);
    void RefreshAction();
    // The entry's OnClick where it is a TNotifyEvent that the action's OnExecute can fill.
    virtual TNotifyEvent* ClickEvent() { return nullptr; }

protected:
    // The link class of the entry kind.
    virtual std::unique_ptr<TActionLink> MakeActionLink() = 0;
    // Copies what every kind copies alike.
    void AssignPictures(TPreviewEntry* Source, bool EvenEmpty);
    void AssignHint(TPreviewEntry* Source);
    // Onto a TCustomAction: its state, text and Handler as OnExecute; anything else is refused.
    void AssignToAction(TPersistent* Dest, const TNotifyEvent& Handler);
    // Handler when it runs other code than the bound action's OnExecute, else the action through
    // the link (not while the menu is designed), else Handler.
    void RunClick(const TNotifyEvent& Handler);

    bool FEnabled = true;
    bool FVisible = true;
    Integer FImageIndex = -1;
    Integer FTag = 0;
    mutable std::unique_ptr<TGDIPPicture> FPicture, FDisabledPicture;
    mutable std::unique_ptr<TVazHintInfo> FOfficeHint;
    std::unique_ptr<TActionLink> FActionLink;
};

// A collection of one entry kind, read and written as that kind. Its owner (the menu or a menu
// item) is what streaming and design see; the menu is what its entries serve.
template <class TItem>
class TPreviewCollection : public TCollection {
public:
    TItem* Add() { return static_cast<TItem*>(TCollection::Add()); }
    TItem* Insert(Integer Index) { return static_cast<TItem*>(TCollection::Insert(Index)); }
    TItem* GetItem(Integer Index) const { return static_cast<TItem*>(Items(Index)); }
    void SetItem(Integer Index, TItem* Value) { SetItems(Index, Value); }
    TVazPreviewMenu* PreviewMenu() const { return FPreviewMenu; }

protected:
    TPreviewCollection(TPersistent* AOwner, TVazPreviewMenu* APreviewMenu)
        : TCollection(CollectionItemClass<TItem>()), FOwner(AOwner), FPreviewMenu(APreviewMenu) {}
    TPersistent* GetOwner() const override { return FOwner; }

private:
    TPersistent* FOwner;
    TVazPreviewMenu* FPreviewMenu;
};

// An entry of the right-hand pane.
class TVazPreviewSubMenuItem : public TPreviewEntry {
public:
    explicit TVazPreviewSubMenuItem(TCollection* Collection);
    ~TVazPreviewSubMenuItem() override;
    void Assign(TPersistent* Source) override;
    void AssignTo(TPersistent* Dest) override;
    const TPropTable* PublishedProperties() const override;

    const String& Title() const { return FTitle; }
    void SetTitle(const String& Value) { FTitle = Value; }
    const String& WideTitle() const { return FRare ? FRare->WideTitle : NoText(); }
    void SetWideTitle(const String& Value) { Rare().WideTitle = Value; }
    TStringList* Notes() const { return &Rare().Notes; }
    void SetNotes(TStrings* Value) { Notes()->Assign(Value); }
    const String& WideNotes() const { return FRare ? FRare->WideNotes : NoText(); }
    void SetWideNotes(const String& Value) { Rare().WideNotes = Value; }
    bool Separator() const { return FSeparator; }
    void SetSeparator(bool Value) { FSeparator = Value; }
    TPopupMenu* SubMenu() const { return FRare ? FRare->SubMenu : nullptr; }
    void SetSubMenu(TPopupMenu* Value) { Rare().SubMenu = Value; }
    const String& ShortCutHint() const { return FRare ? FRare->ShortCutHint : NoText(); }
    void SetShortCutHint(const String& Value) { Rare().ShortCutHint = Value; }

    String Text() const override { return FTitle; }
    String WideText() const override { return WideTitle(); }
    void SetText(const String& Value) override { SetTitle(Value); }
    TVazPreviewMenu* PreviewMenu() const override;
    bool HasNoteLines() const { return FRare && FRare->Notes.Count() > 0; }
    bool HasNotes() const { return HasNoteLines() || !WideNotes().empty(); }

    TNotifyEvent* ClickEvent() override { return &OnClick; }

    void InitiateAction();
    void Click();

    TNotifyEvent OnClick;
    bool FShortCutHintShowing = false;

protected:
    std::unique_ptr<TActionLink> MakeActionLink() override;

private:
    // What few entries have, made on first use: a recent list may hold very many entries.
    struct TRareParts {
        String WideTitle, WideNotes, ShortCutHint;
        TStringList Notes;
        TPopupMenu* SubMenu = nullptr;
    };
    TRareParts& Rare() const;
    static const String& NoText();

    bool FSeparator = false;
    String FTitle;
    mutable std::unique_ptr<TRareParts> FRare;
};

class TVazPreviewSubMenuItems : public TPreviewCollection<TVazPreviewSubMenuItem> {
public:
    // AOwner: the menu or the menu item that owns the list; APreviewMenu: the menu.
    TVazPreviewSubMenuItems(TPersistent* AOwner, TVazPreviewMenu* APreviewMenu) : TPreviewCollection(AOwner, APreviewMenu) {}
    void InitiateActions();
};

// An item of the left-hand column.
class TVazPreviewMenuItem : public TPreviewEntry {
public:
    explicit TVazPreviewMenuItem(TCollection* Collection);
    ~TVazPreviewMenuItem() override;
    void Assign(TPersistent* Source) override;
    void AssignTo(TPersistent* Dest) override;
    const TPropTable* PublishedProperties() const override;

    bool CanSelect() const { return FCanSelect; }
    void SetCanSelect(bool Value) { FCanSelect = Value; }
    const String& Caption() const { return FCaption; }
    // Both tell an open menu to redraw the item when the value changes.
    void SetCaption(const String& Value);
    void SetEnabled(bool Value) override;
    const String& WideCaption() const { return FWideCaption; }
    void SetWideCaption(const String& Value) { FWideCaption = Value; }
    TVazPreviewSubMenuItems* SubItems() const { return FSubItems.get(); }
    void SetSubItems(TVazPreviewSubMenuItems* Value) { FSubItems->Assign(Value); }
    const String& SubMenuCaption() const { return FSubMenuCaption; }
    void SetSubMenuCaption(const String& Value) { FSubMenuCaption = Value; }
    Integer SubMenuItemHeight() const { return FSubMenuItemHeight; }
    void SetSubMenuItemHeight(Integer Value) { if (Value >= 0) FSubMenuItemHeight = Value; }
    const String& WideSubMenuCaption() const { return FWideSubMenuCaption; }
    void SetWideSubMenuCaption(const String& Value) { FWideSubMenuCaption = Value; }
    bool Separator() const { return FSeparator; }
    void SetSeparator(bool Value) { FSeparator = Value; }
    Integer SubMenuItemSpacing() const { return FSubMenuItemSpacing; }
    void SetSubMenuItemSpacing(Integer Value) { FSubMenuItemSpacing = Value; }
    const String& ShortCutHint() const { return FShortCutHint; }
    void SetShortCutHint(const String& Value) { FShortCutHint = Value; }
    const String& ShortCutSubItemsHint() const { return FShortCutSubItemsHint; }
    void SetShortCutSubItemsHint(const String& Value) { FShortCutSubItemsHint = Value; }

    String Text() const override { return FCaption; }
    String WideText() const override { return FWideCaption; }
    void SetText(const String& Value) override { SetCaption(Value); }
    TVazPreviewMenu* PreviewMenu() const override;
    void ApplyActionProperties(TBasicAction* AAction, bool CheckDefaults) override;
    bool HasSubItems() const { return FSubItems->Count() > 0; }
    // An item with sub-items that also acts as a command: its row has two parts.
    bool IsSplit() const { return HasSubItems() && FCanSelect; }

    TNotifyEvent* ClickEvent() override { return &OnClick; }

    void InitiateAction();
    void RefreshActions();
    void Click();

    TNotifyEvent OnClick;
    Integer FSubMenuItemIndex = -1;
    bool FShortCutHintShowing = false;
    bool FShortCutSubItemHintShowing = false;

protected:
    std::unique_ptr<TActionLink> MakeActionLink() override;

private:
    bool FCanSelect = false;
    String FCaption, FWideCaption, FSubMenuCaption, FWideSubMenuCaption, FShortCutHint, FShortCutSubItemsHint;
    std::unique_ptr<TVazPreviewSubMenuItems> FSubItems;
    Integer FSubMenuItemHeight = 0;
    bool FSeparator = false;
    Integer FSubMenuItemSpacing = 4;
};

class TVazPreviewMenuItems : public TPreviewCollection<TVazPreviewMenuItem> {
public:
    explicit TVazPreviewMenuItems(TVazPreviewMenu* AOwner);
    void InitiateActions();
};

// A button of the foot band.
class TButtonCollectionItem : public TPreviewEntry {
public:
    explicit TButtonCollectionItem(TCollection* Collection);
    ~TButtonCollectionItem() override;
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value) { FCaption = Value; }
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value) { FFont->Assign(Value); }
    Integer Width() const { return FWidth; }
    void SetWidth(Integer Value) { FWidth = Value; }

    String Text() const override { return FCaption; }
    String WideText() const override { return ""; }
    void SetText(const String& Value) override { SetCaption(Value); }
    TVazPreviewMenu* PreviewMenu() const override;
    void ApplyActionProperties(TBasicAction* AAction, bool CheckDefaults) override;

    TButtonItemClickEvent OnClick;

protected:
    std::unique_ptr<TActionLink> MakeActionLink() override;

private:
    String FCaption;
    std::unique_ptr<TFont> FFont;
    Integer FWidth = 75;
};

class TButtonCollection : public TPreviewCollection<TButtonCollectionItem> {
public:
    explicit TButtonCollection(TVazPreviewMenu* AOwner);
};

// The links of the three entry kinds: a property is linked while the entry's value equals the
// action's; a linked one follows the action's changes.
class TPreviewEntryActionLink : public TActionLink {
public:
    explicit TPreviewEntryActionLink(TPreviewEntry* AClient) : TActionLink(AClient), FClient(AClient) {}
    TPreviewEntry* Client() const { return FClient; }

    bool IsCaptionLinked() override;
    bool IsEnabledLinked() override;
    bool IsImageIndexLinked() override;
    bool IsVisibleLinked() override;
    bool IsCheckedLinked() override { return false; }
    bool IsGroupIndexLinked() override { return false; }
    bool IsHelpLinked() override { return false; }
    bool IsHintLinked() override { return false; }
    bool IsShortCutLinked() override { return false; }
    // The entry's OnClick runs the same code as the action's OnExecute.
    bool IsOnExecuteLinked() override;
    void SetCaption(const String& Value) override;
    void SetEnabled(bool Value) override;
    void SetImageIndex(Integer Value) override;
    void SetVisible(bool Value) override;

protected:
    TPreviewEntry* FClient;
};

class TItemActionLink : public TPreviewEntryActionLink {
public:
    using TPreviewEntryActionLink::TPreviewEntryActionLink;
};

class TSubItemActionLink : public TPreviewEntryActionLink {
public:
    using TPreviewEntryActionLink::TPreviewEntryActionLink;
};

// A button follows its action's text, image and visibility, not its Enabled.
class TButtonItemActionLink : public TPreviewEntryActionLink {
public:
    using TPreviewEntryActionLink::TPreviewEntryActionLink;
    void SetEnabled(bool) override {}
};

// ---------------------------------------------------------------------------------------------
// Styler base

class TVazCustomPreviewMenuStyler : public TComponent {
public:
    explicit TVazCustomPreviewMenuStyler(TComponent* AOwner);
    ~TVazCustomPreviewMenuStyler() override;
    void Assign(TPersistent* Source) override;

    TGlowButtonAppearance* ButtonAppearance() const { return FButtonAppearance.get(); }
    void SetButtonAppearance(TGlowButtonAppearance* Value) { FButtonAppearance->Assign(Value); }
    TSelectionAppearance* MenuItemAppearance() const { return FMenuItemAppearance.get(); }
    void SetMenuItemAppearance(TSelectionAppearance* Value) { FMenuItemAppearance->Assign(Value); }
    VazPreviewMenu::TVistaBackground* FrameAppearance() const { return FFrameAppearance.get(); }
    void SetFrameAppearance(VazPreviewMenu::TVistaBackground* Value) { FFrameAppearance->Assign(Value); }
    TColor RightFrameColor() const { return FRightFrameColor; }
    void SetRightFrameColor(TColor Value) { FRightFrameColor = Value; }
    TColor LeftFrameColor() const { return FLeftFrameColor; }
    void SetLeftFrameColor(TColor Value) { FLeftFrameColor = Value; }
    TColor RightFrameBorderColor() const { return FRightFrameBorderColor; }
    void SetRightFrameBorderColor(TColor Value) { FRightFrameBorderColor = Value; }
    bool RoundedButtons() const { return FRoundedButtons; }

    // The rows the Office styler publishes (the first five).
    static std::vector<TPropInfo> Rows();

protected:
    std::unique_ptr<TGlowButtonAppearance> FButtonAppearance;
    std::unique_ptr<TSelectionAppearance> FMenuItemAppearance;
    std::unique_ptr<VazPreviewMenu::TVistaBackground> FFrameAppearance;
    TColor FRightFrameColor = 0xEEEAE9;
    TColor FLeftFrameColor = clWhite;
    TColor FRightFrameBorderColor = clGray;
    bool FRoundedButtons = true;
};

// ---------------------------------------------------------------------------------------------
// The menu

using TButtonClickEvent = std::function<void(TObject* Sender, Integer ButtonIndex)>;
using TMenuItemClickEvent = std::function<void(TObject* Sender, Integer ItemIndex)>;
using TMenuItemChangeEvent = std::function<void(TObject* Sender, Integer AMenuItem)>;
using TSubMenuItemClickEvent = std::function<void(TObject* Sender, Integer ItemIndex, Integer SubMenuItemIndex)>;
using TSubMenuItemChangeEvent = std::function<void(TObject* Sender, Integer ASubMenuItem)>;
// The framework's menus have a draw event of this name.
namespace VazPreviewMenu {
using TMenuDrawItemEvent = std::function<void(TObject* Sender, TCanvas* Canvas, Integer ItemIndex, TRect R)>;
}
using TSubMenuDrawItemEvent =
    std::function<void(TObject* Sender, TCanvas* Canvas, Integer ItemIndex, Integer SubMenuItemIndex, TRect R)>;
using TDrawButtonFrameTopEvent = std::function<void(TObject* Sender, TCanvas* Canvas, TRect R)>;

class TVazPreviewMenu : public TComponent {
public:
    explicit TVazPreviewMenu(TComponent* AOwner);
    ~TVazPreviewMenu() override;
    void Assign(TPersistent*) override {}
    const TPropTable* PublishedProperties() const override;

    // Opens the menu with its window's top-left at screen point X, Y.
    void ShowMenu(Integer X, Integer Y);
    void HideMenu();
    void SetDPIScale(Integer FDPI);
    void SetMenuButtonAppearance(TColor BorderColor, TColor InnerBorderColor, TColor Color, TColor ColorTo,
                                 TColor ColorMirror, TColor ColorMirrorTo, TColor ShapeColor, bool DefaultShape,
                                 TGDIPPicture* Picture, const String& AText, TFont* AFont);
    void ChangeStyle(bool AWin7, Integer AStyle);
    void ShowShortCutHints();
    void HideShortCutHints();
    Integer GetVersionNr() const { return 0x06000202; }
    String Version() const;
    void SetVersion(const String&) {}

    void InitializeMenuWindow();
    void GetMenuSize(Integer& W, Integer& H);
    Integer GetTopFrameHeight() const;
    Integer GetOffsetX() const;
    Integer GetButtonFrameHeight() const;
    bool IsMenuVisible() const;
    void MenuItemChanged(Integer Index);
    void RefreshActions();
    virtual void DoMenuItemChange(Integer Index);
    virtual void DoSubMenuItemChange(Integer SubMenuItem);
    void DoPreviewHide();

    // Properties.
    TAntiAlias AntiAlias() const { return FAntiAlias; }
    void SetAntiAlias(TAntiAlias Value) { FAntiAlias = Value; }
    TButtonCollection* Buttons() const { return FButtons.get(); }
    void SetButtons(TButtonCollection* Value) { FButtons->Assign(Value); }
    Integer ButtonSpacing() const { return FButtonSpacing; }
    void SetButtonSpacing(Integer Value) { FButtonSpacing = Value; }
    Integer ButtonHeight() const { return FButtonHeight; }
    void SetButtonHeight(Integer Value) { FButtonHeight = Value; }
    TVazPreviewMenuItems* MenuItems() const { return FMenuItems.get(); }
    void SetMenuItems(TVazPreviewMenuItems* Value) { FMenuItems->Assign(Value); }
    Integer MenuSpacing() const { return FMenuSpacing; }
    void SetMenuSpacing(Integer Value) { FMenuSpacing = Value; }
    TCustomImageList* MenuImages() const { return FMenuImages; }
    void SetMenuImages(TCustomImageList* Value) { SetReference(FMenuImages, Value); }
    TCustomImageList* MenuDisabledImages() const { return FMenuDisabledImages; }
    void SetMenuDisabledImages(TCustomImageList* Value) { SetReference(FMenuDisabledImages, Value); }
    Integer MenuWidth() const { return FMenuWidth; }
    void SetMenuWidth(Integer Value) { FMenuWidth = Value; }
    const String& MenuText() const { return FMenuText; }
    void SetMenuText(const String& Value) { FMenuText = Value; }
    TFont* MenuFont() const { return FMenuFont.get(); }
    void SetMenuFont(TFont* Value) { if (Value != FMenuFont.get()) FMenuFont->Assign(Value); }
    Integer SubMenuWidth() const { return FSubMenuWidth; }
    void SetSubMenuWidth(Integer Value) { FSubMenuWidth = Value; }
    TVazPreviewSubMenuItems* SubMenuItems() const { return FSubMenuItems.get(); }
    void SetSubMenuItems(TVazPreviewSubMenuItems* Value) { FSubMenuItems->Assign(Value); }
    const String& SubMenuCaption() const { return FSubMenuCaption; }
    void SetSubMenuCaption(const String& Value) { FSubMenuCaption = Value; }
    Integer SubMenuItemHeight() const { return FSubMenuItemHeight; }
    void SetSubMenuItemHeight(Integer Value) { if (Value >= 0) FSubMenuItemHeight = Value; }
    const String& WideSubMenuCaption() const { return FWideSubMenuCaption; }
    void SetWideSubMenuCaption(const String& Value) { FWideSubMenuCaption = Value; }
    Integer SubMenuItemSpacing() const { return FSubMenuItemSpacing; }
    void SetSubMenuItemSpacing(Integer Value) { FSubMenuItemSpacing = Value; }
    TCustomImageList* SubMenuImages() const { return FSubMenuImages; }
    void SetSubMenuImages(TCustomImageList* Value) { SetReference(FSubMenuImages, Value); }
    TCustomImageList* SubMenuDisabledImages() const { return FSubMenuDisabledImages; }
    void SetSubMenuDisabledImages(TCustomImageList* Value) { SetReference(FSubMenuDisabledImages, Value); }
    TCustomImageList* ButtonImages() const { return FButtonImages; }
    void SetButtonImages(TCustomImageList* Value) { SetReference(FButtonImages, Value); }
    TCustomImageList* ButtonDisabledImages() const { return FButtonDisabledImages; }
    void SetButtonDisabledImages(TCustomImageList* Value) { SetReference(FButtonDisabledImages, Value); }
    TVazCustomPreviewMenuStyler* Styler() const { return FStyler; }
    void SetStyler(TVazCustomPreviewMenuStyler* Value);
    // The explicit styler, else the internal one.
    TVazCustomPreviewMenuStyler* CurrentStyler() const { return FStyler ? FStyler : FInternalStyler; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value) { FShowHint = Value; }
    // Called by an entry whose action is bound while the menu is known.
    void WatchAction(TBasicAction* Action) { if (Action) Action->FreeNotification(this); }

    TPreviewMenuWindow* PreviewMenuWindow() const { return FPreviewMenuWindow; }
    TVazPreviewMenuPanel* Panel() const { return FVazPreviewMenuPanel; }
    bool MenuShowing() const { return FMenuShowing; }
    Single DPIScale() const { return FDPIScale; }

    TButtonClickEvent OnButtonClick;
    TMenuItemClickEvent OnMenuItemClick;
    TMenuItemChangeEvent OnMenuItemChange;
    TSubMenuItemClickEvent OnSubMenuItemClick;
    TSubMenuItemChangeEvent OnSubMenuItemChange;
    VazPreviewMenu::TMenuDrawItemEvent OnMenuDrawItem;
    TSubMenuDrawItemEvent OnSubMenuDrawItem;
    TDrawButtonFrameTopEvent OnDrawButtonFrameTop;

    // Set by the application button.
    TNotifyEvent FOnPreviewHide;
    TColor FMenuButtonColor = clNone, FMenuButtonColorTo = clNone, FMenuButtonColorMirror = clNone;
    TColor FMenuButtonColorMirrorTo = clNone, FMenuButtonInnerBorderColor = clNone, FMenuButtonBorderColor = clNone;
    TColor FMenuShapeColor = clWhite;
    bool FMenuDefaultShape = false;
    TGDIPPicture* FMenuPicture = nullptr;
    Single FDPIScale = 1.0f;
    Integer FMenuSpacingDPI = 8, FLineSpace = 2, FLineSpaceDPI = 2, FScrollHeightDPI = 10;
    Integer FTopFrameHeight = 26;
    Integer FOffSetX = 10;
    bool FRoundedButtons = true;

protected:
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void SetReference(TCustomImageList*& Field, TCustomImageList* Value);
    void UnbindFreedActions();

    TComponent* FOwner;
    TAntiAlias FAntiAlias = TAntiAlias::aaClearType;
    std::unique_ptr<TButtonCollection> FButtons;
    Integer FButtonSpacing = 4, FButtonHeight = 25;
    std::unique_ptr<TVazPreviewMenuItems> FMenuItems;
    Integer FMenuSpacing = 8;
    TCustomImageList *FMenuImages = nullptr, *FMenuDisabledImages = nullptr;
    TCustomImageList *FSubMenuImages = nullptr, *FSubMenuDisabledImages = nullptr;
    TCustomImageList *FButtonImages = nullptr, *FButtonDisabledImages = nullptr;
    Integer FMenuWidth = 0, FSubMenuWidth = 0;
    String FMenuText;
    std::unique_ptr<TFont> FMenuFont;
    std::unique_ptr<TVazPreviewSubMenuItems> FSubMenuItems;
    String FSubMenuCaption, FWideSubMenuCaption;
    Integer FSubMenuItemHeight = 0, FSubMenuItemSpacing = 0;
    TVazCustomPreviewMenuStyler* FStyler = nullptr;
    TVazCustomPreviewMenuStyler* FInternalStyler = nullptr;
    bool FShowHint = false;
    TPreviewMenuWindow* FPreviewMenuWindow = nullptr;
    TVazPreviewMenuPanel* FVazPreviewMenuPanel = nullptr;
    bool FMenuShowing = false;
};
