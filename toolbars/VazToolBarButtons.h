// The items of a toolbar without a window of their own: the button, the separator and the
// menu-bar button.
#pragma once
#include <memory>

#include "controls/VazGlowButton.h"
#include "graphics/VazHintInfo.h"
#include "platform/forms/ActnList.h"
#include "toolbars/VazToolBar.h"

class TVazPopupMenu;
class TMenuItem;
class TCustomRibbonQuickAccessBar;

// What the toolbar reads from every item: the toolbar it belongs to and the side it is docked at.
class TVazCustomToolBarControl : public TGraphicControl {
public:
    explicit TVazCustomToolBarControl(TComponent* AOwner) : TGraphicControl(AOwner) {}
    TVazCustomToolBar* VazToolBar() const { return FVazToolBar; }
    // Moves the item onto Value (nullptr: off its toolbar). Exception "VazToolBar not set" when
    // Value does not take the item.
    virtual void SetVazToolBar(TVazCustomToolBar* Value);
    TDockAlign Position() const { return FPosition; }
    virtual void SetPosition(TDockAlign Value);
    // The quick access toolbar the item stands on, when it stands on one.
    TCustomRibbonQuickAccessBar* VazQuickAccessToolBar() const { return FVazQuickAccessToolBar; }
    void SetVazQuickAccessToolBar(TCustomRibbonQuickAccessBar* Value) { FVazQuickAccessToolBar = Value; }

protected:
    // Read onto a quick access toolbar, the item stands on it.
    void ReadState(TReader* Reader) override;

    friend class TVazCustomToolBar;
    friend class TVazToolBarContainer;
    friend class TCustomRibbonQuickAccessBar;  // re-measures its items for new image lists
    TVazCustomToolBar* FVazToolBar = nullptr;
    TDockAlign FPosition = TDockAlign::daTop;
    TCustomRibbonQuickAccessBar* FVazQuickAccessToolBar = nullptr;
};

enum class TGlyphPosition { gpLeft, gpTop, gpRight, gpBottom };
enum class TRotateDirection { rdNormal, rdReverse };
enum class TVazToolButtonStyle { tasButton, tasCheck };

// Where the image and the caption go when DrawPosition is enabled; each change fires OnChange.
class TVazToolBarButtonDrawPosition : public TPersistent {
public:
    // From another draw position, without OnChange.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { Set(FEnabled, Value); }
    Integer TextX() const { return FTextX; }
    void SetTextX(Integer Value) { Set(FTextX, Value); }
    Integer TextY() const { return FTextY; }
    void SetTextY(Integer Value) { Set(FTextY, Value); }
    Integer ImageX() const { return FImageX; }
    void SetImageX(Integer Value) { Set(FImageX, Value); }
    Integer ImageY() const { return FImageY; }
    void SetImageY(Integer Value) { Set(FImageY, Value); }
    TNotifyEvent OnChange;

private:
    template <class T>
    void Set(T& Field, T Value) {
        if (Field == Value) return;
        Field = Value;
        if (OnChange) OnChange(this);
    }
    bool FEnabled = false;
    Integer FTextX = 0, FTextY = 0, FImageX = 0, FImageY = 0;
};

class TVazCustomToolBarButton : public TVazCustomToolBarControl {
public:
    explicit TVazCustomToolBarButton(TComponent* AOwner);
    ~TVazCustomToolBarButton() override;

    void SetPosition(TDockAlign Value) override;
    virtual bool IsMenuButton() const { return false; }
    Integer GetVersionNr() const { return 0x06050304; }
    String Version() const { return VersionText(GetVersionNr()); }
    // The place in its toolbar's items, -1 without a toolbar.
    Integer Index() const;

    VazToolBar::TButtonAppearance* Appearance() const { return FAppearance.get(); }
    void SetAppearance(VazToolBar::TButtonAppearance* Value) { FAppearance->Assign(Value); }
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool Value);
    bool CanRotate() const { return FCanRotate; }
    void SetCanRotate(bool Value) { Resize(FCanRotate, Value); }
    // A plain button never stays down; a check button toggles; a grouped one releases the others.
    bool Down() const { return FDown; }
    void SetDown(bool Value);
    TVazToolBarButtonDrawPosition* DrawPosition() const { return FDrawPosition.get(); }
    bool DropDownButton() const { return FDropDownButton; }
    void SetDropDownButton(bool Value) { Resize(FDropDownButton, Value); }
    TVazPopupMenu* DropDownMenu() const { return FDropDownMenu; }
    void SetDropDownMenu(TVazPopupMenu* Value);
    // A press within the arrow part opens the menu; elsewhere the button acts as a button.
    bool DropDownSplit() const { return FDropDownSplit; }
    void SetDropDownSplit(bool Value) { FDropDownSplit = Value; }
    // Setting Glyph fills an empty GlyphDisabled with a grey copy.
    TBitmap* Glyph() const { return FGlyph.get(); }
    void SetGlyph(TBitmap* Value);
    TBitmap* GlyphHot() const { return FGlyphHot.get(); }
    TBitmap* GlyphDown() const { return FGlyphDown.get(); }
    TBitmap* GlyphDisabled() const { return FGlyphDisabled.get(); }
    TBitmap* GlyphChecked() const { return FGlyphChecked.get(); }
    // Drawn when there is neither an image from the list nor a glyph; PictureDisabled, when set,
    // on a disabled button.
    TPicture* Picture() const { return FPicture.get(); }
    void SetPicture(TPicture* Value);
    TPicture* PictureDisabled() const { return FPictureDisabled.get(); }
    void SetPictureDisabled(TPicture* Value);
    TVazHintInfo* OfficeHint() const { return FOfficeHint.get(); }
    void SetOfficeHint(TVazHintInfo* Value) { FOfficeHint->Assign(Value); }
    TGlyphPosition GlyphPosition() const { return FGlyphPosition; }
    void SetGlyphPosition(TGlyphPosition Value) { Resize(FGlyphPosition, Value); }
    Integer GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(Integer Value);
    Integer ImageIndex() const { return FImageIndex; }
    void SetImageIndex(Integer Value);
    bool ParentStyler() const { return FParentStyler; }
    void SetParentStyler(bool Value) { Repaint(FParentStyler, Value); }
    TRotateDirection RotateDirection() const { return FRotateDirection; }
    void SetRotateDirection(TRotateDirection Value) { Repaint(FRotateDirection, Value); }
    bool Shaded() const { return FShaded; }
    void SetShaded(bool Value);
    bool ShowCaption() const { return FShowCaption; }
    void SetShowCaption(bool Value);
    TVazToolButtonStyle Style() const { return FStyle; }
    void SetStyle(TVazToolButtonStyle Value) { FStyle = Value; }
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value) { Repaint(FTransparent, Value); }
    bool Hot() const { return FHot; }
    void SetHot(bool Value);
    TVazButtonState State() const { return FState; }
    void SetButtonState(TVazButtonState Value) { FState = Value; }
    void ResetHoverState();
    // Rebuilds the grey silhouette drawn under the image while the button is hovered.
    void GenerateShade();
    // Turned by 90 degrees on a vertical toolbar.
    bool Rotated() const { return (FPosition == TDockAlign::daLeft || FPosition == TDockAlign::daRight) && FCanRotate; }

    TNotifyEvent OnDropDown;

    // Menu-bar mode: the menu item the button stands for, whose action, caption, check mark,
    // state, hint, image and visibility it takes; forgotten when the item is freed.
    TMenuItem* MenuItem() const { return FMenuItem; }
    void LinkMenuItem(TMenuItem* Item);
    // A menu button's press: dropped down, its menu opened through its toolbar.
    void DoDropDown();
    // False when there is no menu to open or no toolbar to open it.
    bool CheckMenuDropdown();
    // The visible items of the menu a press opens: DropDownMenu's, else the linked item's.
    Integer CountVisibleMenuItems() const;
    // The button's own ImageIndex and its toolbar's Images win over a linked action's.
    bool ForceImageIndex() const { return FForceImageIndex; }
    void SetForceImageIndex(bool Value) { FForceImageIndex = Value; }
    // What the customizer sets and reads: it made the button, for this command.
    bool FCustomizerCreated = false;
    Integer FCommandID = -1;

protected:
    // The published rows of those Names, in the order the buttons publish them.
    static std::vector<TPropInfo> Rows(std::initializer_list<const char*> Names);
    bool CanAutoSize(Integer& NewWidth, Integer& NewHeight) override;
    void Paint() override;
    void Dispatch(TMessage& Message) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void Click() override;
    void Loaded() override;
    void ActionChange(TObject* Sender, bool CheckDefaults) override;
    TControlActionLinkClass GetActionLinkClass() override;

    // Painting (VazToolBarButtonPaint.cpp).
    struct TLook {
        TColor From = clNone, To = clNone, Border = clNone, Text = clNone, ArrowFrom = clNone, ArrowTo = clNone;
        bool Horizontal = true;
        TBitmap* Glyph = nullptr;
    };
    void PaintLook(TCanvas* ACanvas, TLook L, const TRect& Arrow, const TRect& Body, bool RotatedLayout, bool PointLeft);
    virtual void DrawButton(TCanvas* ACanvas);
    virtual void DrawImageAndCaption(TCanvas* ACanvas, const TRect& Body, TBitmap* StateGlyph, TColor TextColor);
    // The styler of the owning toolbar, or nullptr.
    TCustomVazToolBarStyler* OwnerStyler() const;
    // The arrow part and the rest of the client rectangle.
    void SplitArrowPart(bool RotatedLayout, TRect& Arrow, TRect& Body) const;
    void DrawArrowMark(TCanvas* ACanvas, const TRect& Arrow, TColor Color, bool RotatedLayout, bool PointLeft) const;
    bool OnPageOrDockPanel() const;
    // Target takes the font captions are measured and drawn in: the styler's, or the button's
    // own; on a ribbon page or dock panel (menu buttons aside) at the family's size.
    void AssignCaptionFont(TFont* Target) const;

    // What menu-bar mode sets round the menus it opens.
    friend class TVazCustomToolBar;
    TMenuItem* FMenuItem = nullptr;
    bool FToolBarCreated = false;
    Integer FInternalTag = 0;
    bool FInternalClick = false;
    bool FMenuBeingClosed = false;
    bool FMenuDisplayed = false;
    bool FGrouped = false;
    // A press that opens a linked menu rather than acting as a button.
    bool IsMenuPress() const { return IsMenuButton() && !FDropDownButton && (FDropDownMenu || FMenuItem); }
    void MenuButtonPress();

    TVazButtonState FState = TVazButtonState::absUp;
    bool FMouseInControl = false;
    bool FMouseDownInControl = false;
    bool FDragging = false;
    bool FMenuSel = false;
    Integer FDropDownSectWidth = 12;
    Integer FSpacing = 4;
    friend class TCustomRibbonQuickAccessBar;  // a quick access toolbar sets FOffSet
    Integer FOffSet = 4;

private:
    template <class T>
    void Resize(T& Field, T Value) {
        if (Field == Value) return;
        Field = Value;
        AdjustSize();
        Invalidate();
    }
    template <class T>
    void Repaint(T& Field, T Value) {
        if (Field == Value) return;
        Field = Value;
        Invalidate();
    }
    void BroadcastGroup();
    void ButtonPressed(TMessage& Message);
    void MouseEntered();
    void MouseLeft();
    // Catches a missed leave: while the pointer is in, the timer checks that it still is.
    void HoverTick();
    void LeaveHover();
    void RecheckHover();
    bool InArrowPart(Integer X, Integer Y) const;
    bool Inside(Integer X, Integer Y) const { return X >= 0 && X < Width() && Y >= 0 && Y <= Height(); }
    // The images of its toolbar, else of its quick access toolbar.
    TCustomImageList* OwnerImages() const;
    TCustomImageList* OwnerDisabledImages() const;
    // On a quick access toolbar drawn on glass; in the caption when that is not below the ribbon.
    bool OnGlass() const;
    bool OnGlassCaption() const;
    TGraphic* ButtonPicture() const;

    std::unique_ptr<VazToolBar::TButtonAppearance> FAppearance;
    std::unique_ptr<TVazToolBarButtonDrawPosition> FDrawPosition;
    std::unique_ptr<TBitmap> FGlyph, FGlyphHot, FGlyphDown, FGlyphDisabled, FGlyphChecked, FGlyphShade;
    std::unique_ptr<TTimer> FUnHotTimer;
    std::unique_ptr<TPicture> FPicture, FPictureDisabled;
    std::unique_ptr<TVazHintInfo> FOfficeHint;
    bool FShadedForGlyph = false;
    bool FAllowAllUp = false;
    bool FCanRotate = true;
    bool FDown = false;
    bool FInitialDown = false;
    bool FDropDownButton = false;
    bool FDropDownSplit = true;
    TVazPopupMenu* FDropDownMenu = nullptr;
    TGlyphPosition FGlyphPosition = TGlyphPosition::gpLeft;
    Integer FGroupIndex = 0;
    Integer FImageIndex = -1;
    bool FParentStyler = true;
    TRotateDirection FRotateDirection = TRotateDirection::rdNormal;
    bool FShaded = true;
    bool FShowCaption = false;
    TVazToolButtonStyle FStyle = TVazToolButtonStyle::tasButton;
    bool FTransparent = true;
    bool FHot = false;
    bool FForceImageIndex = false;
};

// Carries the action's check mark and group to the button only while they still match it.
class TVazToolBarButtonActionLink : public TControlActionLink {
public:
    using TControlActionLink::TControlActionLink;
    bool IsCheckedLinked() override;
    bool IsGroupIndexLinked() override;
    void SetChecked(bool Value) override;
    void SetGroupIndex(Integer Value) override;

protected:
    // A client that is no toolbar button raises "Invalid class typecast".
    void AssignClient(TObject* AClient) override;

private:
    TVazCustomToolBarButton* FButton = nullptr;
};

class TVazToolBarButton : public TVazCustomToolBarButton {
public:
    using TVazCustomToolBarButton::TVazCustomToolBarButton;
    const TPropTable* PublishedProperties() const override;
};

// The button a toolbar's menu bar shows for a top-level menu item; painted in the menu styler's
// root-item colours when its toolbar has a menu.
class TVazToolBarMenuButton : public TVazCustomToolBarButton {
public:
    using TVazCustomToolBarButton::TVazCustomToolBarButton;
    bool IsMenuButton() const override { return true; }
    const TPropTable* PublishedProperties() const override;

protected:
    void DrawButton(TCanvas* ACanvas) override;
};

enum class TVazSeparatorStyle { ssOffice2003, ssBlank };

// An etched line (or blank space) between groups of items, as thick as its toolbar.
class TVazToolBarSeparator : public TVazCustomToolBarControl {
public:
    explicit TVazToolBarSeparator(TComponent* AOwner);
    // From another separator: its style and colour, not its size.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;
    void SetPosition(TDockAlign Value) override;
    TVazSeparatorStyle SeparatorStyle() const { return FSeparatorStyle; }
    void SetSeparatorStyle(TVazSeparatorStyle Value);
    TColor LineColor() const { return FLineColor; }
    void SetLineColor(TColor Value);

protected:
    bool CanAutoSize(Integer& NewWidth, Integer& NewHeight) override;
    void Paint() override;

private:
    TVazSeparatorStyle FSeparatorStyle = TVazSeparatorStyle::ssOffice2003;
    TColor FLineColor = clBtnShadow;
};
