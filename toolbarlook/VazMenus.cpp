// The menu styler and its appearance parts.
#include "toolbarlook/VazMenus.h"

#include <algorithm>

#include "graphics/VazStyleIF.h"
#include "platform/forms/Forms.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Kernel32.h"
#include "toolbarlook/VazPropList.h"

using VazMenus::TBackground;
using VazMenus::TButtonAppearance;
using VazMenus::TGradientDirection;
using VazMenus::TGradientType;
using VazMenus::TSeparator;

namespace {

const std::vector<String> DirectionNames{"gdVertical", "gdHorizontal"};
const std::vector<String> GradientTypeNames{"gtLeft", "gtRight", "gtBoth"};

void MenuFontCopy(TFont* Font) { Font->Assign(Screen->MenuFont()); }

// A glyph, stored as its BMP bytes while it holds an image; read back through its setter.
TPropInfo GlyphProp(const String& Name, TBitmap* (TMenuGlyphs::*Get)() const, void (TMenuGlyphs::*Set)(TBitmap*)) {
    return BinaryProp(
        Name, [=](const TMenuGlyphs& G) { return !(G.*Get)()->Empty(); },
        [=](const TMenuGlyphs& G, TStream* S) { (G.*Get)()->SaveToStream(S); },
        [=](TMenuGlyphs& G, TStream* S) {
            TBitmap Read;
            Read.LoadFromStream(S);
            (G.*Set)(&Read);
        });
}

}  // namespace

EInvalidPropertyIndex::EInvalidPropertyIndex(Integer Index)
    : Exception(Format("Invalid property index %d.", {Index})) {}

IVazMenu* VazMenuOf(TMenu* Menu) { return dynamic_cast<IVazMenu*>(Menu); }

// ---------------------------------------------------------------------------------------------
// Gradient bars

TColor& TGradientBar::Indexed(TColor* Colours, Integer Count, Integer Index) {
    if (Index < 0 || Index >= Count) throw EInvalidPropertyIndex(Index);
    return Colours[Index];
}

TColor TGradientBar::GetColor(Integer Index) const {
    if (Index < 0 || Index > 1) throw EInvalidPropertyIndex(Index);
    return Index == 0 ? FColor : FColorTo;
}

void TGradientBar::SetColor(Integer Index, TColor Value) {
    if (Index < 0 || Index > 1) throw EInvalidPropertyIndex(Index);
    (Index == 0 ? FColor : FColorTo) = Value;
}

void TGradientBar::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TGradientBar*>(Source);
    if (!S) return TPersistent::Assign(Source);
    AssignPublishedAs(this, S);
}

const TPropTable* TGradientBar::PublishedProperties() const {
    static const TPropTable Table(TPersistent::PublishedProperties(), [] {
        using C = TGradientBar;
        TPropList<C> P;
        P.Colour("Color", &C::Color, static_cast<void (C::*)(TColor)>(&C::SetColor));
        P.Colour("ColorTo", &C::ColorTo, &C::SetColorTo);
        P.Choice("GradientDirection", DirectionNames, &C::GradientDirection, &C::SetGradientDirection);
        return P.List;
    }());
    return &Table;
}

TSeparator::TSeparator(TMenu* AMenu) : TGradientBar(AMenu) {
    FColor = 0x8F6D6E;
    FGradientDirection = TGradientDirection::gdHorizontal;
}

void TSeparator::Assign(TPersistent* Source) {
    if (auto* S = dynamic_cast<TSeparator*>(Source)) return AssignPublishedAs(this, S);
    TGradientBar::Assign(Source);
}

const TPropTable* TSeparator::PublishedProperties() const {
    static const TPropTable Table(TGradientBar::PublishedProperties(), [] {
        using C = TSeparator;
        TPropList<C> P;
        P.Colour("Color", &C::Color, static_cast<void (C::*)(TColor)>(&C::SetColor));
        P.Colour("ColorTo", &C::ColorTo, &C::SetColorTo);
        P.Number("Width", &C::Width, &C::SetWidth);
        P.Choice("GradientType", GradientTypeNames, &C::GradientType, &C::SetGradientType, false);
        P.Number("GradientWidth", &C::GradientWidth, &C::SetGradientWidth);
        P.Number("Margin", &C::Margin, &C::SetMargin);
        return P.List;
    }());
    return &Table;
}

TIconBar::TIconBar(TMenu* AMenu) : TGradientBar(AMenu) {
    FColor = 0xFFF9F9;
    FColorTo = 0xBBA0A1;
    FGradientDirection = TGradientDirection::gdHorizontal;
}

TColor TIconBar::GetCheckColor(Integer Index) const {
    return Indexed(const_cast<TColor*>(FCheckColors), 2, Index);
}

void TIconBar::SetCheckColor(Integer Index, TColor Value) {
    Indexed(FCheckColors, 2, Index) = Value;
    Refresh(false);
}

TColor TIconBar::GetRadioColor(Integer Index) const {
    return Indexed(const_cast<TColor*>(FRadioColors), 2, Index);
}

void TIconBar::SetRadioColor(Integer Index, TColor Value) {
    Indexed(FRadioColors, 2, Index) = Value;
    Refresh(false);
}

void TIconBar::SetSize(Integer Value) {
    StoreSize(Value);
    Refresh(true);
}

void TIconBar::StoreSize(Integer Value) { FSize = std::max(Value, 16); }

void TIconBar::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TIconBar*>(Source);
    if (!S) return TGradientBar::Assign(Source);
    std::copy(std::begin(S->FCheckColors), std::end(S->FCheckColors), FCheckColors);
    FCheckBorder = S->FCheckBorder;
    FCheckGradientDirection = S->FCheckGradientDirection;
    std::copy(std::begin(S->FRadioColors), std::end(S->FRadioColors), FRadioColors);
    FRadioBorder = S->FRadioBorder;
    FRadioGradientDirection = S->FRadioGradientDirection;
    SetSize(S->FSize);
    FSeparatorColor = S->FSeparatorColor;
}

const TPropTable* TIconBar::PublishedProperties() const {
    static const TPropTable Table(TGradientBar::PublishedProperties(), [] {
        using C = TIconBar;
        TPropList<C> P;
        P.Colour("CheckColor", &C::CheckColor, static_cast<void (C::*)(TColor)>(&C::SetCheckColor));
        P.Colour("CheckColorTo", &C::CheckColorTo, &C::SetCheckColorTo);
        P.Colour("CheckBorder", &C::CheckBorder, &C::SetCheckBorder);
        P.Choice("CheckGradientDirection", DirectionNames, &C::CheckGradientDirection, &C::SetCheckGradientDirection);
        P.Colour("RadioColor", &C::RadioColor, static_cast<void (C::*)(TColor)>(&C::SetRadioColor));
        P.Colour("RadioColorTo", &C::RadioColorTo, &C::SetRadioColorTo);
        P.Colour("RadioBorder", &C::RadioBorder, &C::SetRadioBorder);
        P.Choice("RadioGradientDirection", DirectionNames, &C::RadioGradientDirection, &C::SetRadioGradientDirection);
        P.Colour("SeparatorColor", &C::SeparatorColor, &C::SetSeparatorColor);
        P.Number("Size", &C::Size, &C::SetSize);
        return P.List;
    }());
    return &Table;
}

TSelectedItem::TSelectedItem(TMenu* AMenu) : TGradientBar(AMenu) {
    FColor = 0xC2EEFF;
    MenuFontCopy(FFont.get());
    FFont->SetColor(clWindowText);
    MenuFontCopy(FNotesFont.get());
    FNotesFont->SetSize(FNotesFont->Size() - 2);
    FNotesFont->SetColor(clWindowText);
}

void TSelectedItem::SetFont(TFont* Value) {
    FFont->Assign(Value);
    Refresh(true);
}

void TSelectedItem::SetNotesFont(TFont* Value) {
    FNotesFont->Assign(Value);
    Refresh(true);
}

void TSelectedItem::SetUseSystemFont(bool Value) {
    FUseSystemFont = Value;
    Refresh(true);
}

TColor TSelectedItem::GetCheckColor(Integer Index) const {
    return Indexed(const_cast<TColor*>(FCheckColors), 2, Index);
}

void TSelectedItem::SetCheckColor(Integer Index, TColor Value) {
    Indexed(FCheckColors, 2, Index) = Value;
    Refresh(false);
}

TColor TSelectedItem::GetRadioColor(Integer Index) const {
    return Indexed(const_cast<TColor*>(FRadioColors), 2, Index);
}

void TSelectedItem::SetRadioColor(Integer Index, TColor Value) {
    Indexed(FRadioColors, 2, Index) = Value;
    Refresh(false);
}

void TSelectedItem::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TSelectedItem*>(Source);
    if (!S) return TGradientBar::Assign(Source);
    FColorMirror = S->FColorMirror;
    FColorMirrorTo = S->FColorMirrorTo;
    FBorderColor = S->FBorderColor;
    SetFont(S->FFont.get());
    SetUseSystemFont(S->FUseSystemFont);
    SetCheckColor(S->CheckColor());
    SetCheckColorTo(S->CheckColorTo());
    FCheckGradientDirection = S->FCheckGradientDirection;
    SetRadioColor(S->RadioColor());
    SetRadioColorTo(S->RadioColorTo());
    FRadioBorder = S->FRadioBorder;
    FRadioGradientDirection = S->FRadioGradientDirection;
}

const TPropTable* TSelectedItem::PublishedProperties() const {
    static const TPropTable Table(TGradientBar::PublishedProperties(), [] {
        using C = TSelectedItem;
        TPropList<C> P;
        P.Colour("ColorMirror", &C::ColorMirror, &C::SetColorMirror);
        P.Colour("ColorMirrorTo", &C::ColorMirrorTo, &C::SetColorMirrorTo);
        P.Colour("BorderColor", &C::BorderColor, &C::SetBorderColor);
        P.Object("Font", &C::Font);
        P.Object("NotesFont", &C::NotesFont);
        P.Flag("UseSystemFont", &C::UseSystemFont, &C::SetUseSystemFont);
        P.Colour("CheckColor", &C::CheckColor, static_cast<void (C::*)(TColor)>(&C::SetCheckColor));
        P.Colour("CheckColorTo", &C::CheckColorTo, &C::SetCheckColorTo);
        P.Colour("CheckBorder", &C::CheckBorder, &C::SetCheckBorder);
        P.Choice("CheckGradientDirection", DirectionNames, &C::CheckGradientDirection, &C::SetCheckGradientDirection);
        P.Colour("RadioColor", &C::RadioColor, static_cast<void (C::*)(TColor)>(&C::SetRadioColor));
        P.Colour("RadioColorTo", &C::RadioColorTo, &C::SetRadioColorTo);
        P.Colour("RadioBorder", &C::RadioBorder, &C::SetRadioBorder);
        P.Choice("RadioGradientDirection", DirectionNames, &C::RadioGradientDirection, &C::SetRadioGradientDirection);
        return P.List;
    }());
    return &Table;
}

TRootItem::TRootItem(TMenu* AMenu) : TGradientBar(AMenu) {
    FColor = 0xE5D7D7;
    FColorTo = 0xF7F2F2;
    FGradientDirection = TGradientDirection::gdHorizontal;
    MenuFontCopy(FFont.get());
}

void TRootItem::UpdateFont() {
    if (FUseSystemFont) MenuFontCopy(FFont.get());
}

void TRootItem::SetFont(TFont* Value) {
    FFont->Assign(Value);
    Refresh(true);
}

void TRootItem::SetUseSystemFont(bool Value) {
    FUseSystemFont = Value;
    Refresh(true);
}

TColor TRootItem::GetSelectedColor(Integer Index) const {
    return Indexed(const_cast<TColor*>(FSelectedColors), 4, Index);
}

void TRootItem::SetSelectedColor(Integer Index, TColor Value) {
    Indexed(FSelectedColors, 4, Index) = Value;
    Refresh(true);
}

TColor TRootItem::GetHoverColor(Integer Index) const {
    return Indexed(const_cast<TColor*>(FHoverColors), 4, Index);
}

void TRootItem::SetHoverColor(Integer Index, TColor Value) {
    Indexed(FHoverColors, 4, Index) = Value;
    Refresh(true);
}

void TRootItem::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TRootItem*>(Source);
    if (!S) return TGradientBar::Assign(Source);
    SetFont(S->FFont.get());
    SetUseSystemFont(S->FUseSystemFont);
    SetSelectedColor(S->SelectedColor());
    SetSelectedColorTo(S->SelectedColorTo());
    SetSelectedGradientDirection(S->FSelectedGradientDirection);
    SetSelectedBorderColor(S->FSelectedBorderColor);
    SetSelectedTextColor(S->FSelectedTextColor);
    SetHoverColor(S->HoverColor());
    SetHoverColorTo(S->HoverColorTo());
    SetHoverGradientDirection(S->FHoverGradientDirection);
    SetHoverBorderColor(S->FHoverBorderColor);
    SetHoverTextColor(S->FHoverTextColor);
    SetSelectedColorMirror(S->SelectedColorMirror());
    SetSelectedColorMirrorTo(S->SelectedColorMirrorTo());
}

const TPropTable* TRootItem::PublishedProperties() const {
    static const TPropTable Table(TGradientBar::PublishedProperties(), [] {
        using C = TRootItem;
        TPropList<C> P;
        P.Object("Font", &C::Font);
        P.Flag("UseSystemFont", &C::UseSystemFont, &C::SetUseSystemFont);
        P.Colour("SelectedColor", &C::SelectedColor, static_cast<void (C::*)(TColor)>(&C::SetSelectedColor));
        P.Colour("SelectedColorTo", &C::SelectedColorTo, &C::SetSelectedColorTo);
        P.Colour("SelectedColorMirror", &C::SelectedColorMirror, &C::SetSelectedColorMirror);
        P.Colour("SelectedColorMirrorTo", &C::SelectedColorMirrorTo, &C::SetSelectedColorMirrorTo);
        P.Choice("SelectedGradientDirection", DirectionNames, &C::SelectedGradientDirection,
                 &C::SetSelectedGradientDirection);
        P.Colour("SelectedBorderColor", &C::SelectedBorderColor, &C::SetSelectedBorderColor);
        P.Colour("SelectedTextColor", &C::SelectedTextColor, &C::SetSelectedTextColor);
        P.Colour("HoverColor", &C::HoverColor, static_cast<void (C::*)(TColor)>(&C::SetHoverColor));
        P.Colour("HoverColorTo", &C::HoverColorTo, &C::SetHoverColorTo);
        P.Colour("HoverColorMirror", &C::HoverColorMirror, &C::SetHoverColorMirror);
        P.Colour("HoverColorMirrorTo", &C::HoverColorMirrorTo, &C::SetHoverColorMirrorTo);
        P.Choice("HoverGradientDirection", DirectionNames, &C::HoverGradientDirection, &C::SetHoverGradientDirection);
        P.Colour("HoverBorderColor", &C::HoverBorderColor, &C::SetHoverBorderColor);
        P.Colour("HoverTextColor", &C::HoverTextColor, &C::SetHoverTextColor);
        return P.List;
    }());
    return &Table;
}

// ---------------------------------------------------------------------------------------------
// The item area's background

TBackground::TBackground(TMenu* AMenu) : TGradientBar(AMenu) {
    FColor = 0xFFFAFD;
    Image();
}

TPicture* TBackground::Image() {
    if (!FImage) FImage = std::make_unique<TPicture>();
    if (auto* Bitmap = dynamic_cast<TBitmap*>(FImage->Graphic())) {
        Bitmap->SetTransparent(true);
        Bitmap->SetTransparentMode(TTransparentMode::tmAuto);
    }
    return FImage.get();
}

void TBackground::SetImage(TPicture* Value) {
    if (Value) Image()->Assign(Value);
    else FImage.reset();
    Refresh(false);
}

TBitmap* TBackground::Bitmap() {
    if (!FBitmap) FBitmap = std::make_unique<TBitmap>();
    return FBitmap.get();
}

void TBackground::CalcPicturePosition(const TRect& ARect, Integer& X, Integer& Y) {
    using enum TBackgroundPosition;
    X = ARect.Left;
    Y = ARect.Top;
    if (!HasImage()) return;
    const Integer W = FImage->Width(), H = FImage->Height();
    switch (FPosition) {
        case bpTopLeft: case bpBottomLeft: X += FOffsetX; break;
        case bpTopRight: case bpBottomRight: X += ARect.Width() + FOffsetX - W; break;
        case bpTopCenter: case bpBottomCenter: case bpCenter: X += (ARect.Width() - W) / 2 + FOffsetX; break;
        default: break;
    }
    switch (FPosition) {
        case bpTopLeft: case bpTopRight: case bpTopCenter: Y += FOffsetY; break;
        case bpBottomLeft: case bpBottomRight: case bpBottomCenter: Y += ARect.Height() + FOffsetY - H; break;
        case bpCenter: Y += (ARect.Height() - H) / 2 + FOffsetY; break;
        default: break;
    }
}

void TBackground::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TBackground*>(Source);
    if (!S) return TGradientBar::Assign(Source);
    SetImage(S->Image());
    FOffsetX = S->FOffsetX;
    FOffsetY = S->FOffsetY;
    FPosition = S->FPosition;
    FColor = S->FColor;
    FColorTo = S->FColorTo;
}

const TPropTable* TBackground::PublishedProperties() const {
    static const TPropTable Table(TGradientBar::PublishedProperties(), [] {
        using C = TBackground;
        TPropList<C> P;
        P.List.push_back(BinaryProp(
            "Image", &C::HasImage, [](C& S, TStream* Out) { S.FImage->Graphic()->SaveToStream(Out); },
            [](C& S, TStream* In) { S.Image()->LoadFromStream(In); }));
        P.Choice("Position",
                 {"bpTopLeft", "bpTopRight", "bpBottomLeft", "bpBottomRight", "bpTopCenter", "bpBottomCenter",
                  "bpTiled", "bpStretched", "bpCenter", "bpXY"},
                 &C::Position, &C::SetPosition, false);
        P.Number("OffsetX", &C::OffsetX, &C::SetOffsetX);
        P.Number("OffsetY", &C::OffsetY, &C::SetOffsetY);
        P.Number("MarginX", &C::MarginX, &C::SetMarginX);
        P.Number("MarginY", &C::MarginY, &C::SetMarginY);
        return P.List;
    }());
    return &Table;
}

// ---------------------------------------------------------------------------------------------
// Bar captions and the side bar

TBarCaption::TBarCaption(TMenu* AMenu) : FMenu(AMenu) {
    FFont->SetName("Tahoma");
    FFont->SetSize(14);
    FFont->SetColor(0xFFFFFF);
    FFont->SetStyle({TFontStyle::fsBold, TFontStyle::fsItalic});
}

void TBarCaption::SetFont(TFont* Value) {
    FFont->Assign(Value);
    Refresh(true);
}

void TBarCaption::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TBarCaption*>(Source);
    if (!S) return TPersistent::Assign(Source);
    FOffsetY = S->FOffsetY;
    FAlignment = S->FAlignment;
    FCaption = S->FCaption;
    SetFont(S->FFont.get());
    FShadowColor = S->FShadowColor;
    FHighlightColor = S->FHighlightColor;
    FDepth = S->FDepth;
    FDirection = S->FDirection;
}

const TPropTable* TBarCaption::PublishedProperties() const {
    static const TPropTable Table(TPersistent::PublishedProperties(), [] {
        using C = TBarCaption;
        TPropList<C> P;
        P.List.push_back(StringProp("Caption", &C::FCaption, &C::FCaption));
        P.Object("Font", &C::Font);
        P.Choice("Alignment", {"taLeftJustify", "taRightJustify", "taCenter"}, &C::Alignment, &C::SetAlignment);
        P.Choice("Direction", {"dDownToUp", "dUpToDown"}, &C::Direction, &C::SetDirection);
        P.Colour("ShadowColor", &C::ShadowColor, &C::SetShadowColor);
        P.Number("Depth", &C::Depth, &C::SetDepth);
        return P.List;
    }());
    return &Table;
}

TSideBar::TSideBar(TMenu* AMenu) : TBarCaption(AMenu) {}

void TSideBar::SetVisible(bool Value) {
    FVisible = Value;
    auto* Main = dynamic_cast<TMainMenu*>(FMenu);
    if (Main && VazMenuOf(Main) && Main->Window()) Refresh(true);
}

void TSideBar::SetImage(TBackground* Value) {
    FImage->Assign(Value);
    Refresh(true);
}

void TSideBar::SetBackground(TBackground* Value) {
    FBackground->Assign(Value);
    if (dynamic_cast<TBitmap*>(FBackground->Image()->Graphic())) FBackground->Bitmap()->SetTransparent(true);
    Refresh(true);
}

void TSideBar::Assign(TPersistent* Source) {
    if (auto* S = dynamic_cast<TSideBar*>(Source)) {
        SetVisible(S->FVisible);
        FImage->Assign(S->FImage.get());
        FBackground->Assign(S->FBackground.get());
        FSize = S->FSize;
        FSplitterWidth = S->FSplitterWidth;
        FSplitterMargin = S->FSplitterMargin;
        FSplitterGradientWidth = S->FSplitterGradientWidth;
        FSplitterGradientType = S->FSplitterGradientType;
        FBorderColor = S->FBorderColor;
    }
    TBarCaption::Assign(Source);
}

const TPropTable* TSideBar::PublishedProperties() const {
    static const TPropTable Table(TBarCaption::PublishedProperties(), [] {
        using C = TSideBar;
        TPropList<C> P;
        P.Flag("Visible", &C::Visible, &C::SetVisible);
        P.Choice("VisibleIn", {"viFirstVisible", "viFirstLevel", "viAnyLevel"}, &C::VisibleIn, &C::SetVisibleIn);
        P.Object("Image", &C::FImage);
        P.Object("Background", &C::FBackground);
        P.Number("Size", &C::Size, &C::SetSize);
        P.Colour("SplitterColor", &C::SplitterColor, &C::SetSplitterColor);
        P.Colour("SplitterColorTo", &C::SplitterColorTo, &C::SetSplitterColorTo);
        P.Number("SplitterWidth", &C::SplitterWidth, &C::SetSplitterWidth);
        P.Number("SplitterMargin", &C::SplitterMargin, &C::SetSplitterMargin);
        P.Number("SplitterGradientWidth", &C::SplitterGradientWidth, &C::SetSplitterGradientWidth);
        P.Choice("SplitterGradientType", GradientTypeNames, &C::SplitterGradientType, &C::SetSplitterGradientType);
        P.Colour("BorderColor", &C::BorderColor, &C::SetBorderColor);
        return P.List;
    }());
    return &Table;
}

// ---------------------------------------------------------------------------------------------
// Glyphs

TMenuGlyphs::TMenuGlyphs(TMenu* AMenu) : FMenu(AMenu) { UpdateResources(1.0f); }

void TMenuGlyphs::Set(std::unique_ptr<TBitmap>& Glyph, TBitmap* Value) {
    if (!Glyph) Glyph = std::make_unique<TBitmap>();
    Glyph->Assign(Value);
    Glyph->SetTransparent(true);
    RefreshVazMenu(VazMenuOf(FMenu), false);
}

void TMenuGlyphs::SetSubMenu(TBitmap* Value) { Set(FSubMenu, Value); }
void TMenuGlyphs::SetCheck(TBitmap* Value) { Set(FCheck, Value); }
void TMenuGlyphs::SetRadio(TBitmap* Value) { Set(FRadio, Value); }

void TMenuGlyphs::UpdateResources(Single Dpi) {
    using VazMenus::TResType;
    const TResType Class = Dpi < 1.5f ? TResType::rtx1 : Dpi < 2.0f ? TResType::rtx15 : TResType::rtx2;
    if (Class == FResType && FSubMenu) return;
    FResType = Class;
    const String Suffix = Class == TResType::rtx1 ? "" : Class == TResType::rtx15 ? "x15" : "x20";
    for (auto [Glyph, Name] : {std::pair{&FSubMenu, "VAZSUBMENUITEM"}, std::pair{&FCheck, "VAZCHECKITEM"},
                               std::pair{&FRadio, "VAZRADIOITEM"}}) {
        *Glyph = std::make_unique<TBitmap>();
        (*Glyph)->LoadFromResourceName(HInstance, Name + Suffix);
        (*Glyph)->SetTransparent(true);
    }
}

const TPropTable* TMenuGlyphs::PublishedProperties() const {
    static const TPropTable Table(TPersistent::PublishedProperties(),
                                  {GlyphProp("SubMenu", &TMenuGlyphs::SubMenu, &TMenuGlyphs::SetSubMenu),
                                   GlyphProp("Check", &TMenuGlyphs::Check, &TMenuGlyphs::SetCheck),
                                   GlyphProp("Radio", &TMenuGlyphs::Radio, &TMenuGlyphs::SetRadio)});
    return &Table;
}

void TMenuGlyphs::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TMenuGlyphs*>(Source);
    if (!S) return;
    SetSubMenu(S->FSubMenu.get());
    SetCheck(S->FCheck.get());
    SetRadio(S->FRadio.get());
}

// ---------------------------------------------------------------------------------------------
// Button colours

TButtonAppearance::TButtonAppearance() { FCaptionFont->SetName(GetDefaultFontName()); }

void TButtonAppearance::SetCaptionFont(TFont* Value) {
    FCaptionFont->Assign(Value);
    if (OnChange) OnChange(this);
}

void TButtonAppearance::SetUseSystemFont(bool Value) {
    if (FUseSystemFont == Value) return;
    FUseSystemFont = Value;
    if (Value) FCaptionFont->SetName(GetDefaultFontName());
}

void TButtonAppearance::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TButtonAppearance*>(Source);
    if (!S) return;
    FColor = S->FColor;
    FColorTo = S->FColorTo;
    FHoverColor = S->FHoverColor;
    FHoverColorTo = S->FHoverColorTo;
    FDownColor = S->FDownColor;
    FDownColorTo = S->FDownColorTo;
    FBorderColor = S->FBorderColor;
    FDownBorderColor = S->FDownBorderColor;
    FHoverBorderColor = S->FHoverBorderColor;
    FGradientDirection = S->FGradientDirection;
}

const TPropTable* TButtonAppearance::PublishedProperties() const {
    static const TPropTable Table(TPersistent::PublishedProperties(), [] {
        using C = TButtonAppearance;
        TPropList<C> P;
        P.Colour("Color", &C::Color, &C::SetColor);
        P.Colour("ColorTo", &C::ColorTo, &C::SetColorTo);
        P.Colour("HoverColor", &C::HoverColor, &C::SetHoverColor);
        P.Colour("HoverColorTo", &C::HoverColorTo, &C::SetHoverColorTo);
        P.Colour("DownColor", &C::DownColor, &C::SetDownColor);
        P.Colour("DownColorTo", &C::DownColorTo, &C::SetDownColorTo);
        P.Choice("GradientDirection", DirectionNames, &C::GradientDirection, &C::SetGradientDirection);
        P.Colour("BorderColor", &C::BorderColor, &C::SetBorderColor);
        P.Colour("DownBorderColor", &C::DownBorderColor, &C::SetDownBorderColor);
        P.Colour("HoverBorderColor", &C::HoverBorderColor, &C::SetHoverBorderColor);
        P.Object("CaptionFont", &C::CaptionFont);
        P.Flag("UseSystemFont", &C::UseSystemFont, &C::SetUseSystemFont);
        return P.List;
    }());
    return &Table;
}

// ---------------------------------------------------------------------------------------------
// The styler

TCustomVazMenuStyler::TCustomVazMenuStyler(TComponent* AOwner)
    : TComponent(AOwner),
      FSideBar(std::make_unique<TSideBar>(nullptr)),
      FBackground(std::make_unique<TBackground>(nullptr)),
      FIconBar(std::make_unique<TIconBar>(nullptr)),
      FSelectedItem(std::make_unique<TSelectedItem>(nullptr)),
      FRootItem(std::make_unique<TRootItem>(nullptr)),
      FGlyphs(std::make_unique<TMenuGlyphs>(nullptr)),
      FSeparator(std::make_unique<TSeparator>(nullptr)),
      FFont(std::make_unique<TFont>()),
      FNotesFont(std::make_unique<TFont>()),
      FBackgroundBitmap(std::make_unique<TBitmap>()),
      FButtonAppearance(std::make_unique<TButtonAppearance>()) {
    MenuFontCopy(FFont.get());
    MenuFontCopy(FNotesFont.get());
    FNotesFont->SetSize(FNotesFont->Size() - 2);
    FNotesFont->SetColor(0x808080);
}

TCustomVazMenuStyler::~TCustomVazMenuStyler() { FMenu = nullptr; }

void TCustomVazMenuStyler::SetMenu(TMenu* Value) {
    if (FMenu && FMenu != Value) FMenu->RemoveFreeNotification(this);
    FMenu = Value;
    if (FMenu) FMenu->FreeNotification(this);
    for (TGradientBar* Part : std::initializer_list<TGradientBar*>{FBackground.get(), FIconBar.get(), FSelectedItem.get(),
                                                                 FRootItem.get(), FSeparator.get()})
        Part->FMenu = Value;
    FGlyphs->FMenu = Value;
    FSideBar->FMenu = Value;
    Refresh(false);
}

void TCustomVazMenuStyler::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == FMenu) SetMenu(nullptr);
}

void TCustomVazMenuStyler::SetBackground(TBackground* Value) {
    FBackground->Assign(Value);
    Refresh(false);
}

void TCustomVazMenuStyler::SetIconBar(TIconBar* Value) {
    FIconBar->Assign(Value);
    Refresh(false);
}

void TCustomVazMenuStyler::SetSelectedItem(TSelectedItem* Value) {
    FSelectedItem->Assign(Value);
    Refresh(false);
}

void TCustomVazMenuStyler::SetRootItem(TRootItem* Value) {
    FRootItem->Assign(Value);
    Refresh(false);
}

void TCustomVazMenuStyler::SetGlyphs(TMenuGlyphs* Value) {
    FGlyphs->Assign(Value);
    Refresh(false);
}

void TCustomVazMenuStyler::SetSideBar(TSideBar* Value) {
    FSideBar->Assign(Value);
    Refresh(true);
}

void TCustomVazMenuStyler::SetSeparator(TSeparator* Value) {
    FSeparator->Assign(Value);
    Refresh(false);
}

void TCustomVazMenuStyler::SetFont(TFont* Value) {
    FFont->Assign(Value);
    Refresh(true);
}

void TCustomVazMenuStyler::SetNotesFont(TFont* Value) {
    FNotesFont->Assign(Value);
    Refresh(true);
}

void TCustomVazMenuStyler::SetUseSystemFont(bool Value) {
    FUseSystemFont = Value;
    Refresh(true);
}

void TCustomVazMenuStyler::SetAntiAlias(TAntiAlias Value) {
    FAntiAlias = Value;
    Refresh(true);
}

void TCustomVazMenuStyler::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TCustomVazMenuStyler*>(Source);
    if (!S) return;
    FBackground->Assign(S->FBackground.get());
    FIconBar->Assign(S->FIconBar.get());
    FSelectedItem->Assign(S->FSelectedItem.get());
    FRootItem->Assign(S->FRootItem.get());
    FGlyphs->Assign(S->FGlyphs.get());
    FSideBar->Assign(S->FSideBar.get());
    FSeparator->Assign(S->FSeparator.get());
    FFont->Assign(S->FFont.get());
    FNotesFont->Assign(S->FNotesFont.get());
    FUseSystemFont = S->FUseSystemFont;
}

std::vector<TPropInfo> TCustomVazMenuStyler::Properties() {
    using C = TCustomVazMenuStyler;
    TPropList<C> P;
    P.Object("Background", &C::FBackground);
    P.Object("IconBar", &C::FIconBar);
    P.Object("SelectedItem", &C::FSelectedItem);
    P.Object("RootItem", &C::FRootItem);
    P.Object("SideBar", &C::FSideBar);
    P.Object("Separator", &C::FSeparator);
    P.Object("Glyphs", &C::FGlyphs);
    P.Object("Font", &C::FFont);
    P.Object("NotesFont", &C::FNotesFont);
    P.Flag("UseSystemFont", &C::UseSystemFont, &C::SetUseSystemFont);
    P.Choice("AntiAlias", {"aaNone", "aaClearType", "aaAntiAlias"}, &C::AntiAlias, &C::SetAntiAlias, false);
    P.Colour("MenuBorderColor", &C::MenuBorderColor, &C::SetMenuBorderColor);
    P.Object("ButtonAppearance", &C::FButtonAppearance);
    return P.List;
}
