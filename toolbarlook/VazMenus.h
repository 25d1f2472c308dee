// The Office menus: the menu styler with its appearance parts, and the owner-drawn popup and
// main menus that paint their items with it (the engine is VazMenuUtil). A styler serves at
// most one menu at a time; its parts ask that menu to refresh itself after most changes.
#pragma once
#include <memory>

#include "graphics/VazGDIP.h"
#include "platform/core/Streaming.h"
#include "platform/forms/ImgList.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StdCtrls.h"

class TCustomVazMenuStyler;
class TMenuItemMeasures;

namespace VazMenus {

// The menus' own direction, in the other order than the toolbar family's.
enum class TGradientDirection { gdVertical, gdHorizontal };
// Which end of a separator or splitter line fades.
enum class TGradientType { gtLeft, gtRight, gtBoth };
// Which size of the built-in glyphs is loaded.
enum class TResType { rtx1, rtx15, rtx2, rtundefined };

}  // namespace VazMenus

enum class TSideBarVisibleIn { viFirstVisible, viFirstLevel, viAnyLevel };
enum class TDirection { dDownToUp, dUpToDown };  // reading direction of the side bar's caption
enum class TBackgroundPosition {
    bpTopLeft, bpTopRight, bpBottomLeft, bpBottomRight, bpTopCenter, bpBottomCenter, bpTiled, bpStretched, bpCenter, bpXY
};
enum class TActionImage { aiNormal, aiLarge };

// An indexed colour property asked for an index it does not have: "Invalid property index %d.".
class EInvalidPropertyIndex : public Exception {
public:
    explicit EInvalidPropertyIndex(Integer Index);
};

// What the engine and the styler parts reach a menu through; answered by TVazPopupMenu and
// TVazMainMenu only.
class IVazMenu {
public:
    virtual ~IVazMenu() = default;
    virtual void UpdateItems() = 0;  // rebuilds the items, which measures them again
    virtual TMenu* GetMenu() = 0;
    virtual TCustomVazMenuStyler* GetMenuStyler() = 0;
    virtual TCustomVazMenuStyler* GetCurrentMenuStyler() = 0;
    virtual void SetMenuStyler(TCustomVazMenuStyler* Value) = 0;
    virtual Byte GetOpacity() = 0;
    virtual void SetOpacity(Byte Value) = 0;
    virtual bool GetShowNotes() = 0;
    virtual void SetShowNotes(bool Value) = 0;
    virtual bool GetIntlKeybShortCuts() = 0;
    virtual void SetIntlKeybShortCuts(bool Value) = 0;
    virtual void SetActionImages(TActionImage Value) = 0;
    virtual TActionImage GetActionImages() = 0;
};

// The menu interface of a menu: nullptr for menus that are not Office menus.
IVazMenu* VazMenuOf(TMenu* Menu);
// Asks the menu to repaint with its styler, re-measuring its items first with Remeasure; also
// keeps an MDI frame's window list in its main menu.
void RefreshVazMenu(IVazMenu* Menu, bool Remeasure);

// ---------------------------------------------------------------------------------------------
// Appearance parts. A part's setters act on the menu of its styler's last binding; "refresh"
// below means the part asks that menu to repaint, "re-measure" to measure its items again.

// A part with a colour pair (index 0 Color, 1 ColorTo) and a direction; all three only stored.
class TGradientBar : public TPersistent {
public:
    explicit TGradientBar(TMenu* AMenu) : FMenu(AMenu) {}
    // From another TGradientBar: Color, ColorTo, GradientDirection; others raise.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    TColor GetColor(Integer Index) const;
    void SetColor(Integer Index, TColor Value);
    TColor Color() const { return GetColor(0); }
    void SetColor(TColor Value) { SetColor(0, Value); }
    TColor ColorTo() const { return GetColor(1); }
    void SetColorTo(TColor Value) { SetColor(1, Value); }
    VazMenus::TGradientDirection GradientDirection() const { return FGradientDirection; }
    void SetGradientDirection(VazMenus::TGradientDirection Value) { FGradientDirection = Value; }
    TMenu* Menu() const { return FMenu; }

protected:
    friend class TCustomVazMenuStyler;
    void Refresh(bool Remeasure) const { RefreshVazMenu(VazMenuOf(FMenu), Remeasure); }
    // One of a pair or quadruple of indexed colours; EInvalidPropertyIndex past its end.
    static TColor& Indexed(TColor* Colours, Integer Count, Integer Index);

    VazMenus::TGradientDirection FGradientDirection = VazMenus::TGradientDirection::gdVertical;
    TMenu* FMenu;
    TColor FColor = 0xD8BDAF;
    TColor FColorTo = clNone;
};

namespace VazMenus {

class TSeparator : public TGradientBar {
public:
    explicit TSeparator(TMenu* AMenu);
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    Integer Width() const { return FWidth; }  // line thickness
    void SetWidth(Integer Value) { FWidth = Value; }
    TGradientType GradientType() const { return FGradientType; }
    void SetGradientType(TGradientType Value) { FGradientType = Value; }
    Integer GradientWidth() const { return FGradientWidth; }  // length of the faded end(s)
    void SetGradientWidth(Integer Value) { FGradientWidth = Value; }
    Integer Margin() const { return FMargin; }  // gap at both ends
    void SetMargin(Integer Value) { FMargin = Value; }

private:
    Integer FWidth = 1;
    TGradientType FGradientType = TGradientType::gtBoth;
    Integer FGradientWidth = 0;
    Integer FMargin = 2;
};

}  // namespace VazMenus

// The column left of the captions, with the check and radio boxes.
class TIconBar : public TGradientBar {
public:
    explicit TIconBar(TMenu* AMenu);
    // From another TIconBar: the check and radio settings, Size and SeparatorColor, not its own
    // colours; other sources as TGradientBar.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    TColor GetCheckColor(Integer Index) const;
    void SetCheckColor(Integer Index, TColor Value);  // refresh
    TColor CheckColor() const { return GetCheckColor(0); }
    void SetCheckColor(TColor Value) { SetCheckColor(0, Value); }
    TColor CheckColorTo() const { return GetCheckColor(1); }
    void SetCheckColorTo(TColor Value) { SetCheckColor(1, Value); }
    TColor CheckBorder() const { return FCheckBorder; }
    void SetCheckBorder(TColor Value) { FCheckBorder = Value; }
    VazMenus::TGradientDirection CheckGradientDirection() const { return FCheckGradientDirection; }
    void SetCheckGradientDirection(VazMenus::TGradientDirection Value) { FCheckGradientDirection = Value; }
    TColor GetRadioColor(Integer Index) const;
    void SetRadioColor(Integer Index, TColor Value);  // refresh
    TColor RadioColor() const { return GetRadioColor(0); }
    void SetRadioColor(TColor Value) { SetRadioColor(0, Value); }
    TColor RadioColorTo() const { return GetRadioColor(1); }
    void SetRadioColorTo(TColor Value) { SetRadioColor(1, Value); }
    TColor RadioBorder() const { return FRadioBorder; }
    void SetRadioBorder(TColor Value) { FRadioBorder = Value; }
    VazMenus::TGradientDirection RadioGradientDirection() const { return FRadioGradientDirection; }
    void SetRadioGradientDirection(VazMenus::TGradientDirection Value) { FRadioGradientDirection = Value; }
    // The line along the bar's right edge.
    TColor SeparatorColor() const { return FSeparatorColor; }
    void SetSeparatorColor(TColor Value) { FSeparatorColor = Value; }
    // At least 16; refresh and re-measure.
    Integer Size() const { return FSize; }
    void SetSize(Integer Value);
    // At least 16, without a refresh: the engine widens the bar while it measures the menu.
    void StoreSize(Integer Value);

private:
    TColor FCheckColors[2] = {0x6FC0FF, clNone};
    TColor FCheckBorder = 0x6F4B4B;
    VazMenus::TGradientDirection FCheckGradientDirection = VazMenus::TGradientDirection::gdVertical;
    TColor FRadioColors[2] = {0x6FC0FF, clNone};
    TColor FRadioBorder = 0x6F4B4B;
    VazMenus::TGradientDirection FRadioGradientDirection = VazMenus::TGradientDirection::gdVertical;
    TColor FSeparatorColor = clNone;
    Integer FSize = 24;
};

// The highlighted item; the Mirror colours paint its lower half.
class TSelectedItem : public TGradientBar {
public:
    explicit TSelectedItem(TMenu* AMenu);
    // From another TSelectedItem through the setters: the mirror and border colours, the font,
    // UseSystemFont, the check and radio settings but CheckBorder; neither the bar's colours nor
    // the notes font. Other sources as TGradientBar.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    TColor ColorMirror() const { return FColorMirror; }
    void SetColorMirror(TColor Value) { FColorMirror = Value; }
    TColor ColorMirrorTo() const { return FColorMirrorTo; }
    void SetColorMirrorTo(TColor Value) { FColorMirrorTo = Value; }
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value) { FBorderColor = Value; }
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value);  // refresh, re-measure
    TFont* NotesFont() const { return FNotesFont.get(); }
    void SetNotesFont(TFont* Value);  // refresh, re-measure
    bool UseSystemFont() const { return FUseSystemFont; }
    void SetUseSystemFont(bool Value);  // refresh, re-measure
    TColor GetCheckColor(Integer Index) const;
    void SetCheckColor(Integer Index, TColor Value);  // refresh
    TColor CheckColor() const { return GetCheckColor(0); }
    void SetCheckColor(TColor Value) { SetCheckColor(0, Value); }
    TColor CheckColorTo() const { return GetCheckColor(1); }
    void SetCheckColorTo(TColor Value) { SetCheckColor(1, Value); }
    TColor GetRadioColor(Integer Index) const;
    void SetRadioColor(Integer Index, TColor Value);  // refresh
    TColor RadioColor() const { return GetRadioColor(0); }
    void SetRadioColor(TColor Value) { SetRadioColor(0, Value); }
    TColor RadioColorTo() const { return GetRadioColor(1); }
    void SetRadioColorTo(TColor Value) { SetRadioColor(1, Value); }
    TColor CheckBorder() const { return FCheckBorder; }
    void SetCheckBorder(TColor Value) { FCheckBorder = Value; }
    TColor RadioBorder() const { return FRadioBorder; }
    void SetRadioBorder(TColor Value) { FRadioBorder = Value; }
    VazMenus::TGradientDirection CheckGradientDirection() const { return FCheckGradientDirection; }
    void SetCheckGradientDirection(VazMenus::TGradientDirection Value) { FCheckGradientDirection = Value; }
    VazMenus::TGradientDirection RadioGradientDirection() const { return FRadioGradientDirection; }
    void SetRadioGradientDirection(VazMenus::TGradientDirection Value) { FRadioGradientDirection = Value; }

private:
    TColor FColorMirror = clNone, FColorMirrorTo = clNone, FBorderColor = 0x6F4B4B;
    std::unique_ptr<TFont> FFont = std::make_unique<TFont>();
    std::unique_ptr<TFont> FNotesFont = std::make_unique<TFont>();
    bool FUseSystemFont = true;
    TColor FCheckColors[2] = {0x3E80FE, clNone};
    TColor FRadioColors[2] = {0x3E80FE, clNone};
    TColor FCheckBorder = 0x6F4B4B, FRadioBorder = 0x6F4B4B;
    VazMenus::TGradientDirection FCheckGradientDirection = VazMenus::TGradientDirection::gdVertical;
    VazMenus::TGradientDirection FRadioGradientDirection = VazMenus::TGradientDirection::gdVertical;
};

// The items of a main menu bar: the bar's band, the open (Selected) and the hot (Hover) item.
class TRootItem : public TGradientBar {
public:
    explicit TRootItem(TMenu* AMenu);
    // From another TRootItem through the setters: the font, UseSystemFont, the Selected and
    // Hover settings, but neither the bar's colours nor the hover mirror colours.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;
    // With UseSystemFont, the font becomes the screen's menu font again.
    void UpdateFont();

    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value);  // refresh, re-measure
    bool UseSystemFont() const { return FUseSystemFont; }
    void SetUseSystemFont(bool Value);  // refresh, re-measure
    // Indexes 0-3: colour, colour to, mirror, mirror to; refresh and re-measure.
    TColor GetSelectedColor(Integer Index) const;
    void SetSelectedColor(Integer Index, TColor Value);
    TColor SelectedColor() const { return GetSelectedColor(0); }
    void SetSelectedColor(TColor Value) { SetSelectedColor(0, Value); }
    TColor SelectedColorTo() const { return GetSelectedColor(1); }
    void SetSelectedColorTo(TColor Value) { SetSelectedColor(1, Value); }
    TColor SelectedColorMirror() const { return GetSelectedColor(2); }
    void SetSelectedColorMirror(TColor Value) { SetSelectedColor(2, Value); }
    TColor SelectedColorMirrorTo() const { return GetSelectedColor(3); }
    void SetSelectedColorMirrorTo(TColor Value) { SetSelectedColor(3, Value); }
    VazMenus::TGradientDirection SelectedGradientDirection() const { return FSelectedGradientDirection; }
    void SetSelectedGradientDirection(VazMenus::TGradientDirection Value) { FSelectedGradientDirection = Value; }
    TColor SelectedBorderColor() const { return FSelectedBorderColor; }
    void SetSelectedBorderColor(TColor Value) { FSelectedBorderColor = Value; }
    TColor SelectedTextColor() const { return FSelectedTextColor; }
    void SetSelectedTextColor(TColor Value) { FSelectedTextColor = Value; }
    TColor GetHoverColor(Integer Index) const;
    void SetHoverColor(Integer Index, TColor Value);
    TColor HoverColor() const { return GetHoverColor(0); }
    void SetHoverColor(TColor Value) { SetHoverColor(0, Value); }
    TColor HoverColorTo() const { return GetHoverColor(1); }
    void SetHoverColorTo(TColor Value) { SetHoverColor(1, Value); }
    TColor HoverColorMirror() const { return GetHoverColor(2); }
    void SetHoverColorMirror(TColor Value) { SetHoverColor(2, Value); }
    TColor HoverColorMirrorTo() const { return GetHoverColor(3); }
    void SetHoverColorMirrorTo(TColor Value) { SetHoverColor(3, Value); }
    VazMenus::TGradientDirection HoverGradientDirection() const { return FHoverGradientDirection; }
    void SetHoverGradientDirection(VazMenus::TGradientDirection Value) { FHoverGradientDirection = Value; }
    TColor HoverBorderColor() const { return FHoverBorderColor; }
    void SetHoverBorderColor(TColor Value) { FHoverBorderColor = Value; }
    TColor HoverTextColor() const { return FHoverTextColor; }
    void SetHoverTextColor(TColor Value) { FHoverTextColor = Value; }

private:
    std::unique_ptr<TFont> FFont = std::make_unique<TFont>();
    bool FUseSystemFont = true;
    TColor FSelectedColors[4] = {0xF2E8E8, 0xCDB8B9, clNone, clNone};
    VazMenus::TGradientDirection FSelectedGradientDirection = VazMenus::TGradientDirection::gdVertical;
    TColor FSelectedBorderColor = 0x947C7C, FSelectedTextColor = clWindowText;
    TColor FHoverColors[4] = {0xCFF6FF, 0x9DD8FF, clNone, clNone};
    VazMenus::TGradientDirection FHoverGradientDirection = VazMenus::TGradientDirection::gdVertical;
    TColor FHoverBorderColor = 0x6F4B4B, FHoverTextColor = clWindowText;
};

namespace VazMenus {

// The item area: a gradient, or a picture placed by Position, inset by the margins.
class TBackground : public TGradientBar {
public:
    explicit TBackground(TMenu* AMenu);
    // From another TBackground: the picture, offsets, position and colours (not the margins or
    // the direction); other sources as TGradientBar.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    // Made on first read; a bitmap in it is drawn transparent by its bottom-left colour.
    TPicture* Image();
    bool HasImage() const { return FImage && FImage->Graphic() && !FImage->Graphic()->Empty(); }
    void SetImage(TPicture* Value);  // copied, nullptr clears it; refresh
    TBackgroundPosition Position() const { return FPosition; }
    void SetPosition(TBackgroundPosition Value) { FPosition = Value; }
    Integer OffsetX() const { return FOffsetX; }
    void SetOffsetX(Integer Value) { FOffsetX = Value; }
    Integer OffsetY() const { return FOffsetY; }
    void SetOffsetY(Integer Value) { FOffsetY = Value; }
    Integer MarginX() const { return FMarginX; }  // inset of the whole background
    void SetMarginX(Integer Value) { FMarginX = Value; }
    Integer MarginY() const { return FMarginY; }
    void SetMarginY(Integer Value) { FMarginY = Value; }
    // Where the picture goes in ARect; its corner for no picture and for bpTiled, bpStretched
    // and bpXY, which the engine places itself.
    void CalcPicturePosition(const TRect& ARect, Integer& X, Integer& Y);
    // The work bitmap the background is composed in, made on first use.
    TBitmap* Bitmap();

private:
    std::unique_ptr<TPicture> FImage;
    std::unique_ptr<TBitmap> FBitmap;
    TBackgroundPosition FPosition = TBackgroundPosition::bpCenter;
    Integer FOffsetX = 0, FOffsetY = 0, FMarginX = 0, FMarginY = 0;
};

}  // namespace VazMenus

// The caption of a bar: text, font and shading.
class TBarCaption : public TPersistent {
public:
    explicit TBarCaption(TMenu* AMenu);
    // From another TBarCaption, with the offset and HighlightColor it does not publish; others
    // raise.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value) { FCaption = Value; }
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value);  // refresh, re-measure
    TAlignment Alignment() const { return FAlignment; }  // where along the bar
    void SetAlignment(TAlignment Value) { FAlignment = Value; }
    TDirection Direction() const { return FDirection; }
    void SetDirection(TDirection Value) { FDirection = Value; }
    TColor ShadowColor() const { return FShadowColor; }
    void SetShadowColor(TColor Value) { FShadowColor = Value; }
    TColor HighlightColor() const { return FHighlightColor; }
    void SetHighlightColor(TColor Value) { FHighlightColor = Value; }
    Integer Depth() const { return FDepth; }  // offset of the shadow and highlight copies
    void SetDepth(Integer Value) { FDepth = Value; }
    // The caption's distance from the end of the bar it starts at.
    Integer OffsetY() const { return FOffsetY; }
    TMenu* Menu() const { return FMenu; }

protected:
    friend class TCustomVazMenuStyler;
    void Refresh(bool Remeasure) const { RefreshVazMenu(VazMenuOf(FMenu), Remeasure); }
    TMenu* FMenu;

private:
    String FCaption;
    std::unique_ptr<TFont> FFont = std::make_unique<TFont>();
    TAlignment FAlignment = TAlignment::taLeftJustify;
    TDirection FDirection = TDirection::dDownToUp;
    TColor FShadowColor = clNone, FHighlightColor = clNone;
    Integer FDepth = 1;
    Integer FOffsetY = 6;
};

// A vertical caption bar along the left edge of the menu windows.
class TSideBar : public TBarCaption {
public:
    explicit TSideBar(TMenu* AMenu);
    // From another TSideBar (not the splitter colours nor VisibleIn), then as TBarCaption.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    bool Visible() const { return FVisible; }
    // Refreshes (re-measuring) a main menu that is on a window; a popup menu is not told.
    void SetVisible(bool Value);
    TSideBarVisibleIn VisibleIn() const { return FVisibleIn; }
    void SetVisibleIn(TSideBarVisibleIn Value) { FVisibleIn = Value; }
    // Its two backgrounds serve no menu: changing them refreshes nothing.
    VazMenus::TBackground* Image() const { return FImage.get(); }
    void SetImage(VazMenus::TBackground* Value);  // refresh, re-measure
    VazMenus::TBackground* Background() const { return FBackground.get(); }
    void SetBackground(VazMenus::TBackground* Value);  // refresh, re-measure
    Integer Size() const { return FSize; }  // width at 96 dpi
    void SetSize(Integer Value) { FSize = Value; }
    TColor SplitterColor() const { return FSplitterColor; }
    void SetSplitterColor(TColor Value) { FSplitterColor = Value; }
    TColor SplitterColorTo() const { return FSplitterColorTo; }
    void SetSplitterColorTo(TColor Value) { FSplitterColorTo = Value; }
    Integer SplitterWidth() const { return FSplitterWidth; }
    void SetSplitterWidth(Integer Value) { FSplitterWidth = Value; }
    Integer SplitterMargin() const { return FSplitterMargin; }
    void SetSplitterMargin(Integer Value) { FSplitterMargin = Value; }
    Integer SplitterGradientWidth() const { return FSplitterGradientWidth; }
    void SetSplitterGradientWidth(Integer Value) { FSplitterGradientWidth = Value; }
    VazMenus::TGradientType SplitterGradientType() const { return FSplitterGradientType; }
    void SetSplitterGradientType(VazMenus::TGradientType Value) { FSplitterGradientType = Value; }
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value) { FBorderColor = Value; }

private:
    bool FVisible = false;
    TSideBarVisibleIn FVisibleIn = TSideBarVisibleIn::viFirstVisible;
    std::unique_ptr<VazMenus::TBackground> FImage = std::make_unique<VazMenus::TBackground>(nullptr);
    std::unique_ptr<VazMenus::TBackground> FBackground = std::make_unique<VazMenus::TBackground>(nullptr);
    Integer FSize = 24;
    TColor FSplitterColor = clGray, FSplitterColorTo = clNone;
    Integer FSplitterWidth = 1, FSplitterMargin = 0, FSplitterGradientWidth = 0;
    VazMenus::TGradientType FSplitterGradientType = VazMenus::TGradientType::gtBoth;
    TColor FBorderColor = 0xA19D9D;
};

// The check, radio and sub-menu glyphs: built-in bitmaps of the size the scale asks for, or the
// application's own until the size changes.
class TMenuGlyphs : public TPersistent {
public:
    explicit TMenuGlyphs(TMenu* AMenu);
    // From another TMenuGlyphs: the three bitmaps as they are, an empty one and the transparency
    // settings too, which the form file's bitmap bytes do not carry; other sources are ignored.
    void Assign(TPersistent* Source) override;
    // Each glyph as its bitmap's bytes.
    const TPropTable* PublishedProperties() const override;

    TBitmap* SubMenu() const { return FSubMenu.get(); }
    void SetSubMenu(TBitmap* Value);  // copied and made transparent; refresh
    TBitmap* Check() const { return FCheck.get(); }
    void SetCheck(TBitmap* Value);
    TBitmap* Radio() const { return FRadio.get(); }
    void SetRadio(TBitmap* Value);
    // Loads the built-in glyphs for a scale: no suffix below 1.5, "x15" below 2, "x20" from 2.
    // Nothing when that size is loaded already.
    void UpdateResources(Single Dpi);
    VazMenus::TResType ResType() const { return FResType; }
    TMenu* Menu() const { return FMenu; }

private:
    friend class TCustomVazMenuStyler;
    void Set(std::unique_ptr<TBitmap>& Glyph, TBitmap* Value);

    TMenu* FMenu;
    std::unique_ptr<TBitmap> FSubMenu, FCheck, FRadio;
    VazMenus::TResType FResType = VazMenus::TResType::rtundefined;
};

namespace VazMenus {

// Button colours that the styler publishes and streams; no part of the menus paints with them.
class TButtonAppearance : public TPersistent {
public:
    TButtonAppearance();
    // From another TButtonAppearance: the nine colours and the direction, unannounced; other
    // sources are ignored.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { Change(FColor, Value); }
    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor Value) { Change(FColorTo, Value); }
    TColor HoverColor() const { return FHoverColor; }
    void SetHoverColor(TColor Value) { Change(FHoverColor, Value); }
    TColor HoverColorTo() const { return FHoverColorTo; }
    void SetHoverColorTo(TColor Value) { Change(FHoverColorTo, Value); }
    TColor DownColor() const { return FDownColor; }
    void SetDownColor(TColor Value) { Change(FDownColor, Value); }
    TColor DownColorTo() const { return FDownColorTo; }
    void SetDownColorTo(TColor Value) { Change(FDownColorTo, Value); }
    TGradientDirection GradientDirection() const { return FGradientDirection; }
    void SetGradientDirection(TGradientDirection Value) { Change(FGradientDirection, Value); }
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value) { Change(FBorderColor, Value); }
    TColor DownBorderColor() const { return FDownBorderColor; }
    void SetDownBorderColor(TColor Value) { FDownBorderColor = Value; }
    TColor HoverBorderColor() const { return FHoverBorderColor; }
    void SetHoverBorderColor(TColor Value) { FHoverBorderColor = Value; }
    TFont* CaptionFont() const { return FCaptionFont.get(); }
    void SetCaptionFont(TFont* Value);  // copied and announced
    bool UseSystemFont() const { return FUseSystemFont; }
    // Switched on, the caption font takes the family's name again; not announced.
    void SetUseSystemFont(bool Value);

    TNotifyEvent OnChange;

private:
    template <typename T>
    void Change(T& Field, T Value) {
        if (Field == Value) return;
        Field = Value;
        if (OnChange) OnChange(this);
    }

    TColor FColor = clNone, FColorTo = clNone, FHoverColor = 0xD2BDB6, FHoverColorTo = clNone;
    TColor FDownColor = 0xB59285, FDownColorTo = clNone;
    TGradientDirection FGradientDirection = TGradientDirection::gdVertical;
    TColor FBorderColor = clNone, FDownBorderColor = 0x6A240A, FHoverBorderColor = 0x6A240A;
    std::unique_ptr<TFont> FCaptionFont = std::make_unique<TFont>();
    bool FUseSystemFont = true;
};

}  // namespace VazMenus

// ---------------------------------------------------------------------------------------------
// The styler

class TCustomVazMenuStyler : public TComponent {
public:
    explicit TCustomVazMenuStyler(TComponent* AOwner);
    ~TCustomVazMenuStyler() override;
    // From another styler: its parts (each by its own Assign), the fonts and UseSystemFont; not
    // AntiAlias, MenuBorderColor, ButtonAppearance or the menu. Other sources are ignored.
    void Assign(TPersistent* Source) override;

    VazMenus::TBackground* Background() const { return FBackground.get(); }
    void SetBackground(VazMenus::TBackground* Value);
    TIconBar* IconBar() const { return FIconBar.get(); }
    void SetIconBar(TIconBar* Value);
    TSelectedItem* SelectedItem() const { return FSelectedItem.get(); }
    void SetSelectedItem(TSelectedItem* Value);
    TRootItem* RootItem() const { return FRootItem.get(); }
    void SetRootItem(TRootItem* Value);
    TMenuGlyphs* Glyphs() const { return FGlyphs.get(); }
    void SetGlyphs(TMenuGlyphs* Value);
    TSideBar* SideBar() const { return FSideBar.get(); }
    void SetSideBar(TSideBar* Value);  // refresh, re-measure
    VazMenus::TSeparator* Separator() const { return FSeparator.get(); }
    void SetSeparator(VazMenus::TSeparator* Value);
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value);  // refresh, re-measure
    TFont* NotesFont() const { return FNotesFont.get(); }
    void SetNotesFont(TFont* Value);  // refresh, re-measure
    bool UseSystemFont() const { return FUseSystemFont; }
    void SetUseSystemFont(bool Value);  // refresh, re-measure
    TAntiAlias AntiAlias() const { return FAntiAlias; }
    void SetAntiAlias(TAntiAlias Value);  // refresh, re-measure
    // The frame of the menu windows.
    TColor MenuBorderColor() const { return FMenuBorderColor; }
    void SetMenuBorderColor(TColor Value) { FMenuBorderColor = Value; }
    VazMenus::TButtonAppearance* ButtonAppearance() const { return FButtonAppearance.get(); }
    void SetButtonAppearance(VazMenus::TButtonAppearance* Value) { FButtonAppearance->Assign(Value); }
    // The one menu the styler serves; its parts serve it too. Refreshes the menu.
    TMenu* Menu() const { return FMenu; }
    void SetMenu(TMenu* Value);
    // Where the engine keeps the rendered picture of the item area between items.
    TBitmap* BackgroundBitmap() const { return FBackgroundBitmap.get(); }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Refresh(bool Remeasure) const { RefreshVazMenu(VazMenuOf(FMenu), Remeasure); }
    // The properties TVazMenuStyler publishes.
    static std::vector<TPropInfo> Properties();

private:
    TMenu* FMenu = nullptr;
    std::unique_ptr<TSideBar> FSideBar;
    std::unique_ptr<VazMenus::TBackground> FBackground;
    std::unique_ptr<TIconBar> FIconBar;
    std::unique_ptr<TSelectedItem> FSelectedItem;
    std::unique_ptr<TRootItem> FRootItem;
    std::unique_ptr<TMenuGlyphs> FGlyphs;
    std::unique_ptr<VazMenus::TSeparator> FSeparator;
    std::unique_ptr<TFont> FFont;
    std::unique_ptr<TFont> FNotesFont;
    std::unique_ptr<TBitmap> FBackgroundBitmap;
    std::unique_ptr<VazMenus::TButtonAppearance> FButtonAppearance;
    bool FUseSystemFont = true;
    TAntiAlias FAntiAlias = TAntiAlias::aaNone;
    TColor FMenuBorderColor = 0x7C7C94;
};

// The styler placed on forms: every property published.
class TVazMenuStyler : public TCustomVazMenuStyler {
public:
    using TCustomVazMenuStyler::TCustomVazMenuStyler;
    const TPropTable* PublishedProperties() const override {
        static const TPropTable Table(TCustomVazMenuStyler::PublishedProperties(), Properties());
        return &Table;
    }
};

// ---------------------------------------------------------------------------------------------
// The Office menus

enum class TPopopControlPosition { pcpBottomLeft, pcpBottomRight, pcbTopLeft, pcpTopRight, pcpCenter };

// What the Office popup and main menus share: owner-drawn items measured and painted by the
// engine with the current menu styler (an external one, else the menu's internal one), note
// lines, international shortcut texts, large action images, and images for disabled items.
template <typename TBase>
class TVazMenu : public TBase, public IVazMenu {
public:
    explicit TVazMenu(TComponent* AOwner);
    ~TVazMenu() override;
    const TPropTable* PublishedProperties() const override;

    // IVazMenu
    void UpdateItems() override { TBase::UpdateItems(); }
    TMenu* GetMenu() override { return this; }
    TCustomVazMenuStyler* GetMenuStyler() override { return FMenuStyler; }
    TCustomVazMenuStyler* GetCurrentMenuStyler() override { return FCurrentMenuStyler; }
    void SetMenuStyler(TCustomVazMenuStyler* Value) override;
    Byte GetOpacity() override { return FOpacity; }
    void SetOpacity(Byte Value) override { FOpacity = Value; }
    bool GetShowNotes() override { return FShowNotes; }
    void SetShowNotes(bool Value) override { FShowNotes = Value; }
    bool GetIntlKeybShortCuts() override { return FIntlKeybShortCuts; }
    void SetIntlKeybShortCuts(bool Value) override { FIntlKeybShortCuts = Value; }
    void SetActionImages(TActionImage Value) override { FActionImage = Value; }
    TActionImage GetActionImages() override { return FActionImage; }

    TCustomVazMenuStyler* MenuStyler() const { return FMenuStyler; }
    bool ShowNotes() const { return FShowNotes; }
    bool IntlKeybShortCuts() const { return FIntlKeybShortCuts; }
    TActionImage ActionImages() const { return FActionImage; }
    // Images for disabled items; forgotten when the list goes.
    TCustomImageList* DisabledImages() const { return FDisabledImages; }
    void SetDisabledImages(TCustomImageList* Value);
    // Changes hook and refresh at once rather than after EndUpdate.
    bool DirectUpdate() const { return FDirectUpdate; }
    void SetDirectUpdate(bool Value) { FDirectUpdate = Value; }
    bool MenuUpdating() const { return FMenuUpdating; }
    void BeginUpdate();
    // The last one hooks every item; one without a BeginUpdate leaves the count at 0.
    virtual void EndUpdate();
    // 2.6.5.13, from the packed number; writing it changes nothing.
    virtual Integer GetVersionNr() { return 0x0206050D; }
    String Version();
    void SetVersion(const String&) {}

    // The items' measure and draw handlers (the engine's entry points).
    void ExpandItemWidth(TObject* Sender, TCanvas* ACanvas, Integer& Width, Integer& Height);
    virtual void AdvancedDrawItem(TObject* Sender, TCanvas* ACanvas, TRect ARect, TOwnerDrawState State) = 0;
    // Takes the menu's own handlers off Item and its sub-items, before they leave for another menu.
    void UnhookItems(TMenuItem* Item);

protected:
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // Points the items' measure and draw events at the engine, leaving the application's own.
    void HookItems(TMenuItem* Item, bool Recursive);
    // A new internal styler, owned by the menu, becomes the current one.
    void MakeInternalStyler();
    virtual TCustomVazMenuStyler* NewInternalStyler() = 0;
    // The current styler serves this menu; the main menu also hears of its font's changes.
    virtual void BindStyler();

    TCustomVazMenuStyler* FMenuStyler = nullptr;
    TCustomVazMenuStyler* FInternalMenuStyler = nullptr;
    TCustomVazMenuStyler* FCurrentMenuStyler = nullptr;
    Byte FOpacity = 255;
    bool FShowNotes = true;
    bool FMenuUpdating = false;
    Integer FUpdateRef = 0;
    bool FDirectUpdate = false;
    TCustomImageList* FDisabledImages = nullptr;
    bool FIntlKeybShortCuts = false;
    TActionImage FActionImage = TActionImage::aiNormal;
    std::unique_ptr<TMenuItemMeasures> FItemMeasures;
};

class TVazPopupMenu : public TVazMenu<TPopupMenu> {
public:
    explicit TVazPopupMenu(TComponent* AOwner);

    // Shows the menu with its items' first column clear of X by the arrow margin it keeps at its
    // right, kept on the desktop; OnClose follows when the menu has closed.
    void Popup(Integer X, Integer Y) override;
    void Popup(TPoint P) { Popup(P.X, P.Y); }
    void PopupAtControl(TControl* AControl, TPopopControlPosition Position, Integer DeltaX, Integer DeltaY);
    void PopupAtCursor();
    void AdvancedDrawItem(TObject* Sender, TCanvas* ACanvas, TRect ARect, TOwnerDrawState State) override;

    TNotifyEvent OnClose;
    // A slot for the application; the menus do not use it.
    TObject* ItemObject = nullptr;

protected:
    void MenuChanged(TObject* Sender, TMenuItem* Source, bool Rebuild) override;
    TCustomVazMenuStyler* NewInternalStyler() override;
};

class TVazMainMenu : public TVazMenu<TMainMenu> {
public:
    explicit TVazMainMenu(TComponent* AOwner);
    ~TVazMainMenu() override;

    void EndUpdate() override;
    // Refreshes the menu, re-measuring its items.
    void Refresh() { RefreshVazMenu(this, true); }
    void AdvancedDrawItem(TObject* Sender, TCanvas* ACanvas, TRect ARect, TOwnerDrawState State) override;
    // The MDI client window whose window list this menu keeps, or nullptr.
    HWND MDIClientWindow();

protected:
    void Loaded() override;
    void MenuChanged(TObject* Sender, TMenuItem* Source, bool Rebuild) override;
    TCustomVazMenuStyler* NewInternalStyler() override;
    void BindStyler() override;

private:
    friend void RefreshVazMenu(IVazMenu* Menu, bool Remeasure);
    // Subclasses the MDI client window (leaving the one subclassed before).
    void WatchMDIClient(HWND Client);
    void DrawMDIChildIcon(const TRect& ARect);

    HWND FOldWndHandle = nullptr;  // the MDI client window this menu has subclassed
};

extern template class TVazMenu<TPopupMenu>;
extern template class TVazMenu<TMainMenu>;
