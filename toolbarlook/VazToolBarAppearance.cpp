#include "toolbarlook/VazToolBarAppearance.h"

#include "toolbarlook/VazPropList.h"
#include "toolbarlook/VazToolBarEnvironment.h"

using VazToolBar::TButtonAppearance;
using VazToolBar::TGradientDirection;

namespace {

const std::vector<String> DirectionNames{"gdHorizontal", "gdVertical"};

// A set's own font, in its constructor. It keeps the resolution it is made at, as no form scales
// it: painters take it to the screen with AssignScreenFont.
void DefaultFont(TFont* Font) {
    Font->KeepResolution();
    SetDefaultFont(Font, IsVistaOrLater());
    Font->SetStyle({});
}

}  // namespace

void TAppearanceSet::Changed() {
    if (OnChange) OnChange(this);
}

void TAppearanceSet::ChangeSystemFont(bool& Field, bool Value, TFont* Font) {
    if (Field == Value) return;
    Field = Value;
    if (Value) SetDefaultFont(Font, IsVistaOrLater());
}

// ---------------------------------------------------------------------------------------------
// Toolbar buttons

TButtonAppearance::TButtonAppearance() {
    FCaptionFont->KeepResolution();
    SetDefaultFont(FCaptionFont.get(), IsVistaOrLater());
}

void TButtonAppearance::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TButtonAppearance*>(Source);
    if (!S) return;
    FColor = S->FColor;
    FColorTo = S->FColorTo;
    FColorHot = S->FColorHot;
    FColorHotTo = S->FColorHotTo;
    FColorDown = S->FColorDown;
    FColorDownTo = S->FColorDownTo;
    FColorChecked = S->FColorChecked;
    FColorCheckedTo = S->FColorCheckedTo;
    FCaptionTextColor = S->FCaptionTextColor;
    FCaptionTextColorHot = S->FCaptionTextColorHot;
    FCaptionTextColorDown = S->FCaptionTextColorDown;
    FCaptionTextColorChecked = S->FCaptionTextColorChecked;
    FGradientDirection = S->FGradientDirection;
    FBorderColor = S->FBorderColor;
    FBorderHotColor = S->FBorderHotColor;
    FBorderDownColor = S->FBorderDownColor;
    FBorderCheckedColor = S->FBorderCheckedColor;
}

void TButtonAppearance::SetCaptionFont(TFont* Value) {
    FCaptionFont->Assign(Value);
    Changed();
}

const TPropTable* TButtonAppearance::PublishedProperties() const {
    static const TPropTable Table(TAppearanceSet::PublishedProperties(), [] {
        using C = TButtonAppearance;
        TPropList<C> P;
        P.Colour("Color", &C::Color, &C::SetColor);
        P.Colour("ColorTo", &C::ColorTo, &C::SetColorTo);
        P.Colour("ColorHot", &C::ColorHot, &C::SetColorHot);
        P.Colour("ColorHotTo", &C::ColorHotTo, &C::SetColorHotTo);
        P.Colour("ColorDown", &C::ColorDown, &C::SetColorDown);
        P.Colour("ColorDownTo", &C::ColorDownTo, &C::SetColorDownTo);
        P.Colour("ColorChecked", &C::ColorChecked, &C::SetColorChecked);
        P.Colour("ColorCheckedTo", &C::ColorCheckedTo, &C::SetColorCheckedTo);
        P.Colour("CaptionTextColor", &C::CaptionTextColor, &C::SetCaptionTextColor);
        P.Colour("CaptionTextColorHot", &C::CaptionTextColorHot, &C::SetCaptionTextColorHot);
        P.Colour("CaptionTextColorDown", &C::CaptionTextColorDown, &C::SetCaptionTextColorDown);
        P.Colour("CaptionTextColorChecked", &C::CaptionTextColorChecked, &C::SetCaptionTextColorChecked);
        P.Choice("GradientDirection", DirectionNames, &C::GradientDirection, &C::SetGradientDirection);
        P.Choice("GradientDirectionHot", DirectionNames, &C::GradientDirectionHot, &C::SetGradientDirectionHot);
        P.Choice("GradientDirectionDown", DirectionNames, &C::GradientDirectionDown, &C::SetGradientDirectionDown);
        P.Choice("GradientDirectionChecked", DirectionNames, &C::GradientDirectionChecked,
                 &C::SetGradientDirectionChecked);
        P.Colour("BorderColor", &C::BorderColor, &C::SetBorderColor);
        P.Colour("BorderHotColor", &C::BorderHotColor, &C::SetBorderHotColor);
        P.Colour("BorderDownColor", &C::BorderDownColor, &C::SetBorderDownColor);
        P.Colour("BorderCheckedColor", &C::BorderCheckedColor, &C::SetBorderCheckedColor);
        P.Flag("SystemFont", &C::SystemFont, &C::SetSystemFont);
        return P.List;
    }());
    return &Table;
}

// ---------------------------------------------------------------------------------------------
// Gradients, containers, the quick access toolbar, the application colours

void TGradientBackground::Assign(TPersistent* Source) {
    if (auto* S = dynamic_cast<TGradientBackground*>(Source)) AssignPublishedQuietly(this, S, OnChange);
}

const TPropTable* TGradientBackground::PublishedProperties() const {
    static const TPropTable Table(TAppearanceSet::PublishedProperties(), [] {
        using C = TGradientBackground;
        TPropList<C> P;
        P.Colour("Color", &C::Color, &C::SetColor);
        P.Colour("ColorTo", &C::ColorTo, &C::SetColorTo);
        P.Choice("Direction", DirectionNames, &C::Direction, &C::SetDirection);
        P.Number("Steps", &C::Steps, &C::SetSteps);
        return P.List;
    }());
    return &Table;
}

void TMirrorGradient::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TMirrorGradient*>(Source);
    if (!S) return TPersistent::Assign(Source);
    AssignPublishedQuietly(this, S, OnChange);
}

const TPropTable* TMirrorGradient::PublishedProperties() const {
    static const TPropTable Table(TAppearanceSet::PublishedProperties(), [] {
        using C = TMirrorGradient;
        TPropList<C> P;
        P.Colour("Color", &C::Color, &C::SetColor);
        P.Colour("ColorTo", &C::ColorTo, &C::SetColorTo);
        P.Colour("ColorMirror", &C::ColorMirror, &C::SetColorMirror);
        P.Colour("ColorMirrorTo", &C::ColorMirrorTo, &C::SetColorMirrorTo);
        return P.List;
    }());
    return &Table;
}

void TVistaGradientBackground::Assign(TPersistent* Source) {
    TGradientBackground::Assign(Source);
    if (auto* S = dynamic_cast<TVistaGradientBackground*>(Source)) FMirror->Assign(S->FMirror.get());
}

const TPropTable* TVistaGradientBackground::PublishedProperties() const {
    static const TPropTable Table(TGradientBackground::PublishedProperties(),
                                  {ObjectProp("Mirror", &TVistaGradientBackground::FMirror)});
    return &Table;
}

void TContainerAppearance::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TContainerAppearance*>(Source);
    if (!S) return TPersistent::Assign(Source);
    AssignPublishedAs(this, S);
}

const TPropTable* TContainerAppearance::PublishedProperties() const {
    static const TPropTable Table(TAppearanceSet::PublishedProperties(), [] {
        using C = TContainerAppearance;
        TPropList<C> P;
        P.Colour("LineColor", &C::LineColor, &C::SetLineColor);
        P.Flag("Line3D", &C::Line3D, &C::SetLine3D);
        return P.List;
    }());
    return &Table;
}

void TQATAppearance::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TQATAppearance*>(Source);
    if (!S) return TPersistent::Assign(Source);
    FBorderColor = S->FBorderColor;
    FColor = S->FColor;
    FColorTo = S->FColorTo;
    FFullSizeBorderColor = S->FFullSizeBorderColor;
    FFullSizeColor = S->FFullSizeColor;
    SetFullSizeColorTo(S->FFullSizeColorTo);
}

const TPropTable* TQATAppearance::PublishedProperties() const {
    static const TPropTable Table(TAppearanceSet::PublishedProperties(), [] {
        using C = TQATAppearance;
        TPropList<C> P;
        P.Colour("Color", &C::Color, &C::SetColor);
        P.Colour("ColorTo", &C::ColorTo, &C::SetColorTo);
        P.Colour("BorderColor", &C::BorderColor, &C::SetBorderColor);
        P.Colour("FullSizeColor", &C::FullSizeColor, &C::SetFullSizeColor);
        P.Colour("FullSizeColorTo", &C::FullSizeColorTo, &C::SetFullSizeColorTo);
        P.Colour("FullSizeBorderColor", &C::FullSizeBorderColor, &C::SetFullSizeBorderColor);
        P.Number("Steps", &C::Steps, &C::SetSteps);
        return P.List;
    }());
    return &Table;
}

void TAppColor::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TAppColor*>(Source);
    if (!S) return;
    FAppButtonColor = S->FAppButtonColor;
    FAppButtonHoverColor = S->FAppButtonHoverColor;
    FTextColor = S->FTextColor;
    FHoverColor = S->FHoverColor;
    FHoverTextColor = S->FHoverTextColor;
    FSelectedColor = S->FSelectedColor;
    FSelectedTextColor = S->FSelectedTextColor;
    FSelectedBorderColor = S->FSelectedBorderColor;
}

const TPropTable* TAppColor::PublishedProperties() const {
    static const TPropTable Table(TAppearanceSet::PublishedProperties(), [] {
        using C = TAppColor;
        TPropList<C> P;
        P.Colour("AppButtonColor", &C::AppButtonColor, &C::SetAppButtonColor);
        P.Colour("AppButtonHoverColor", &C::AppButtonHoverColor, &C::SetAppButtonHoverColor);
        P.Colour("TextColor", &C::TextColor, &C::SetTextColor);
        P.Colour("HoverColor", &C::HoverColor, &C::SetHoverColor);
        P.Colour("HoverTextColor", &C::HoverTextColor, &C::SetHoverTextColor);
        P.Colour("HoverBorderColor", &C::HoverBorderColor, &C::SetHoverBorderColor);
        P.Colour("SelectedColor", &C::SelectedColor, &C::SetSelectedColor);
        P.Colour("SelectedTextColor", &C::SelectedTextColor, &C::SetSelectedTextColor);
        P.Colour("SelectedBorderColor", &C::SelectedBorderColor, &C::SetSelectedBorderColor);
        return P.List;
    }());
    return &Table;
}

// ---------------------------------------------------------------------------------------------
// Tabs

TCustomTabAppearance::TCustomTabAppearance() {
    DefaultFont(FFont.get());
    FFont->SetSize(8);
    // A new font measures the tabs again.
    FFont->OnChange = [this](TObject*) { Changed(); };
    FBackGround->OnChange = [this](TObject*) { Changed(); };
}

void TCustomTabAppearance::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TCustomTabAppearance*>(Source);
    if (!S) return;
    FBorderColor = S->FBorderColor;
    FBorderColorHot = S->FBorderColorHot;
    FBorderColorSelectedHot = S->FBorderColorSelectedHot;
    FBorderColorDown = S->FBorderColorDown;
    FColor = S->FColor;
    FColorTo = S->FColorTo;
    FColorHot = S->FColorHot;
    FColorHotTo = S->FColorHotTo;
    FColorSelectedTo = S->FColorSelectedTo;
    FBorderColorDisabled = S->FBorderColorDisabled;
    FBorderColorSelected = S->FBorderColorSelected;
    FColorDisabled = S->FColorDisabled;
    FColorDisabledTo = S->FColorDisabledTo;
    FColorSelected = S->FColorSelected;
    FColorMirror = S->FColorMirror;
    FColorMirrorTo = S->FColorMirrorTo;
    FColorMirrorHot = S->FColorMirrorHot;
    FColorMirrorHotTo = S->FColorMirrorHotTo;
    FGradient = S->FGradient;
    FGradientHot = S->FGradientHot;
    FGradientSelected = S->FGradientSelected;
    FGradientDisabled = S->FGradientDisabled;
    FGradientMirror = S->FGradientMirror;
    FGradientMirrorHot = S->FGradientMirrorHot;
    FGradientMirrorSelected = S->FGradientMirrorSelected;
    FGradientMirrorDisabled = S->FGradientMirrorDisabled;
    FColorMirrorDisabled = S->FColorMirrorDisabled;
    FColorMirrorDisabledTo = S->FColorMirrorDisabledTo;
    FColorMirrorSelected = S->FColorMirrorSelected;
    FColorMirrorSelectedTo = S->FColorMirrorSelectedTo;
    FTextColorDisabled = S->FTextColorDisabled;
    FTextColorSelected = S->FTextColorSelected;
    FShadowColor = S->FShadowColor;
    FHighLightColor = S->FHighLightColor;
    FHighLightColorHot = S->FHighLightColorHot;
    FHighLightColorSelected = S->FHighLightColorSelected;
    FHighLightColorSelectedHot = S->FHighLightColorSelectedHot;
    FHighLightColorDown = S->FHighLightColorDown;
    FFont->Assign(S->FFont.get());
    SetTextColor(S->FTextColor);
    SetTextColorHot(S->FTextColorHot);
    FBackGround->Assign(S->FBackGround.get());
}

void TCustomTabAppearance::ClearColors() {
    for (TColor* Field :
         {&FColor, &FColorTo, &FColorHot, &FColorHotTo, &FColorSelected, &FColorSelectedTo, &FColorDisabled,
          &FColorDisabledTo, &FColorMirror, &FColorMirrorTo, &FColorMirrorHot, &FColorMirrorHotTo, &FColorMirrorSelected,
          &FColorMirrorSelectedTo, &FColorMirrorDisabled, &FColorMirrorDisabledTo, &FBorderColor, &FBorderColorHot,
          &FBorderColorSelected, &FBorderColorSelectedHot, &FBorderColorDisabled, &FBorderColorDown, &FTextColor,
          &FTextColorHot, &FTextColorSelected, &FTextColorDisabled, &FShadowColor, &FHighLightColor,
          &FHighLightColorHot, &FHighLightColorSelected, &FHighLightColorSelectedHot, &FHighLightColorDown})
        *Field = clNone;
}

const TPropTable* TTabAppearance::PublishedProperties() const {
    static const TPropTable Table(TCustomTabAppearance::PublishedProperties(),
                                  {ObjectProp("BackGround", &TTabAppearance::BackGround)});
    return &Table;
}

const TPropTable* TCustomTabAppearance::PublishedProperties() const {
    static const TPropTable Table(TAppearanceSet::PublishedProperties(), Rows());
    return &Table;
}

std::vector<TPropInfo> TCustomTabAppearance::Rows() {
    using C = TCustomTabAppearance;
    TPropList<C> P;
    P.Colour("Color", &C::Color, &C::SetColor);
    P.Colour("ColorTo", &C::ColorTo, &C::SetColorTo);
    P.Colour("ColorHot", &C::ColorHot, &C::SetColorHot);
    P.Colour("ColorHotTo", &C::ColorHotTo, &C::SetColorHotTo);
    P.Colour("ColorSelected", &C::ColorSelected, &C::SetColorSelected);
    P.Colour("ColorSelectedTo", &C::ColorSelectedTo, &C::SetColorSelectedTo);
    P.Colour("ColorDisabled", &C::ColorDisabled, &C::SetColorDisabled);
    P.Colour("ColorDisabledTo", &C::ColorDisabledTo, &C::SetColorDisabledTo);
    P.Colour("ColorMirror", &C::ColorMirror, &C::SetColorMirror);
    P.Colour("ColorMirrorTo", &C::ColorMirrorTo, &C::SetColorMirrorTo);
    P.Colour("ColorMirrorHot", &C::ColorMirrorHot, &C::SetColorMirrorHot);
    P.Colour("ColorMirrorHotTo", &C::ColorMirrorHotTo, &C::SetColorMirrorHotTo);
    P.Colour("ColorMirrorSelected", &C::ColorMirrorSelected, &C::SetColorMirrorSelected);
    P.Colour("ColorMirrorSelectedTo", &C::ColorMirrorSelectedTo, &C::SetColorMirrorSelectedTo);
    P.Colour("ColorMirrorDisabled", &C::ColorMirrorDisabled, &C::SetColorMirrorDisabled);
    P.Colour("ColorMirrorDisabledTo", &C::ColorMirrorDisabledTo, &C::SetColorMirrorDisabledTo);
    P.Colour("BorderColor", &C::BorderColor, &C::SetBorderColor);
    P.Colour("BorderColorHot", &C::BorderColorHot, &C::SetBorderColorHot);
    P.Colour("BorderColorSelected", &C::BorderColorSelected, &C::SetBorderColorSelected);
    P.Colour("BorderColorSelectedHot", &C::BorderColorSelectedHot, &C::SetBorderColorSelectedHot);
    P.Colour("BorderColorDisabled", &C::BorderColorDisabled, &C::SetBorderColorDisabled);
    P.Colour("BorderColorDown", &C::BorderColorDown, &C::SetBorderColorDown);
    P.Gradient("Gradient", &C::Gradient, &C::SetGradient);
    P.Gradient("GradientHot", &C::GradientHot, &C::SetGradientHot);
    P.Gradient("GradientSelected", &C::GradientSelected, &C::SetGradientSelected);
    P.Gradient("GradientDisabled", &C::GradientDisabled, &C::SetGradientDisabled);
    P.Gradient("GradientMirror", &C::GradientMirror, &C::SetGradientMirror);
    P.Gradient("GradientMirrorHot", &C::GradientMirrorHot, &C::SetGradientMirrorHot);
    P.Gradient("GradientMirrorSelected", &C::GradientMirrorSelected, &C::SetGradientMirrorSelected);
    P.Gradient("GradientMirrorDisabled", &C::GradientMirrorDisabled, &C::SetGradientMirrorDisabled);
    P.Colour("TextColor", &C::TextColor, &C::SetTextColor);
    P.Colour("TextColorHot", &C::TextColorHot, &C::SetTextColorHot);
    P.Colour("TextColorSelected", &C::TextColorSelected, &C::SetTextColorSelected);
    P.Colour("TextColorDisabled", &C::TextColorDisabled, &C::SetTextColorDisabled);
    P.Colour("ShadowColor", &C::ShadowColor, &C::SetShadowColor);
    P.Colour("HighLightColor", &C::HighLightColor, &C::SetHighLightColor);
    P.Colour("HighLightColorHot", &C::HighLightColorHot, &C::SetHighLightColorHot);
    P.Colour("HighLightColorSelected", &C::HighLightColorSelected, &C::SetHighLightColorSelected);
    P.Colour("HighLightColorSelectedHot", &C::HighLightColorSelectedHot, &C::SetHighLightColorSelectedHot);
    P.Colour("HighLightColorDown", &C::HighLightColorDown, &C::SetHighLightColorDown);
    P.Flag("SystemFont", &C::SystemFont, &C::SetSystemFont);
    return P.List;
}

// ---------------------------------------------------------------------------------------------
// Page and caption backgrounds

void TVistaBackground::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TVistaBackground*>(Source);
    if (!S) return TPersistent::Assign(Source);
    FSteps = S->FSteps;
    FColor = S->FColor;
    FColorTo = S->FColorTo;
    FColorMirror = S->FColorMirror;
    FColorMirrorTo = S->FColorMirrorTo;
    FBorderColor = S->FBorderColor;
    FShadowColor = S->FShadowColor;
    FHighLightColor = S->FHighLightColor;
    SetGradient(S->FGradient);
    SetGradientMirror(S->FGradientMirror);
}

const TPropTable* TVistaBackground::PublishedProperties() const {
    static const TPropTable Table(TAppearanceSet::PublishedProperties(), [] {
        using C = TVistaBackground;
        TPropList<C> P;
        P.Colour("Color", &C::Color, &C::SetColor);
        P.Colour("ColorTo", &C::ColorTo, &C::SetColorTo);
        P.Colour("ColorMirror", &C::ColorMirror, &C::SetColorMirror);
        P.Colour("ColorMirrorTo", &C::ColorMirrorTo, &C::SetColorMirrorTo);
        P.Colour("BorderColor", &C::BorderColor, &C::SetBorderColor);
        P.Gradient("Gradient", &C::Gradient, &C::SetGradient);
        P.Gradient("GradientMirror", &C::GradientMirror, &C::SetGradientMirror);
        P.Number("Steps", &C::Steps, &C::SetSteps);
        return P.List;
    }());
    return &Table;
}

const TPropTable* TVistaPageBackground::PublishedProperties() const {
    static const TPropTable Table(TVistaBackground::PublishedProperties(), [] {
        using C = TVistaPageBackground;
        TPropList<C> P;
        P.Colour("ShadowColor", &C::ShadowColor, &C::SetShadowColor);
        P.Colour("HighLightColor", &C::HighLightColor, &C::SetHighLightColor);
        return P.List;
    }());
    return &Table;
}

TVistaTextBackground::TVistaTextBackground() {
    DefaultFont(FFont.get());
    FFont->SetSize(8);
}

void TVistaTextBackground::Assign(TPersistent* Source) {
    TVistaBackground::Assign(Source);
    auto* S = dynamic_cast<TVistaTextBackground*>(Source);
    if (!S) return;
    SetTextColor(S->FTextColor);
    SetTextColorExtended(S->FTextColorExtended);
    FFont->Assign(S->FFont.get());
}

const TPropTable* TVistaTextBackground::PublishedProperties() const {
    static const TPropTable Table(TVistaBackground::PublishedProperties(), [] {
        using C = TVistaTextBackground;
        TPropList<C> P;
        P.Colour("TextColor", &C::TextColor, &C::SetTextColor);
        P.Colour("TextColorExtended", &C::TextColorExtended, &C::SetTextColorExtended);
        P.Flag("SystemFont", &C::SystemFont, &C::SetSystemFont);
        return P.List;
    }());
    return &Table;
}

// ---------------------------------------------------------------------------------------------
// Toolbars on pages and tab groups

void TCaptionAppearance::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TCaptionAppearance*>(Source);
    if (!S) return TPersistent::Assign(Source);
    FCaptionColor = S->FCaptionColor;
    FCaptionColorTo = S->FCaptionColorTo;
    FCaptionTextColor = S->FCaptionTextColor;
    FCaptionBorderColor = S->FCaptionBorderColor;
    FCaptionBorderColorHot = S->FCaptionBorderColorHot;
    FCaptionColorHot = S->FCaptionColorHot;
    SetCaptionColorHotTo(S->FCaptionColorHotTo);
    SetCaptionTextColorHot(S->FCaptionTextColorHot);
}

const TPropTable* TCaptionAppearance::PublishedProperties() const {
    static const TPropTable Table(TAppearanceSet::PublishedProperties(), [] {
        using C = TCaptionAppearance;
        TPropList<C> P;
        P.Colour("CaptionColor", &C::CaptionColor, &C::SetCaptionColor);
        P.Colour("CaptionColorTo", &C::CaptionColorTo, &C::SetCaptionColorTo);
        P.Colour("CaptionColorHot", &C::CaptionColorHot, &C::SetCaptionColorHot);
        P.Colour("CaptionColorHotTo", &C::CaptionColorHotTo, &C::SetCaptionColorHotTo);
        P.Colour("CaptionTextColor", &C::CaptionTextColor, &C::SetCaptionTextColor);
        P.Colour("CaptionTextColorHot", &C::CaptionTextColorHot, &C::SetCaptionTextColorHot);
        P.Colour("CaptionBorderColor", &C::CaptionBorderColor, &C::SetCaptionBorderColor);
        P.Colour("CaptionBorderColorHot", &C::CaptionBorderColorHot, &C::SetCaptionBorderColorHot);
        return P.List;
    }());
    return &Table;
}

TToolBarAppearance::TToolBarAppearance() {
    FColorHot->SetColor(clNone);
    FColorHot->SetColorTo(clNone);
}

void TToolBarAppearance::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TToolBarAppearance*>(Source);
    if (!S) return TPersistent::Assign(Source);
    AssignPublishedQuietly(this, S, OnChange);
}

const TPropTable* TToolBarAppearance::PublishedProperties() const {
    static const TPropTable Table(TAppearanceSet::PublishedProperties(), [] {
        using C = TToolBarAppearance;
        TPropList<C> P;
        P.Colour("BorderColor", &C::BorderColor, &C::SetBorderColor);
        P.Colour("BorderColorHot", &C::BorderColorHot, &C::SetBorderColorHot);
        P.Object("Color", &C::FColor);
        P.Object("ColorHot", &C::FColorHot);
        return P.List;
    }());
    return &Table;
}

TGroupAppearance::TGroupAppearance() {
    DefaultFont(FFont.get());
    const auto Forward = [this](TObject*) { Changed(); };
    FCaptionAppearance->OnChange = Forward;
    FPageAppearance->OnChange = Forward;
    FToolBarAppearance->OnChange = Forward;
    FTabAppearance->OnChange = Forward;
}

void TGroupAppearance::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TGroupAppearance*>(Source);
    if (!S) return TPersistent::Assign(Source);
    FBackground = S->FBackground;
    FCaptionAppearance->Assign(S->FCaptionAppearance.get());
    FPageAppearance->Assign(S->FPageAppearance.get());
    FTabAppearance->Assign(S->FTabAppearance.get());
    FToolBarAppearance->Assign(S->FToolBarAppearance.get());
    FSteps = S->FSteps;
    FColor = S->FColor;
    FColorTo = S->FColorTo;
    FColorMirror = S->FColorMirror;
    FColorMirrorTo = S->FColorMirrorTo;
    FBorderColor = S->FBorderColor;
    FTextColor = S->FTextColor;
    FFont->Assign(S->FFont.get());
    SetGradient(S->FGradient);
    SetGradientMirror(S->FGradientMirror);
}

const TPropTable* TGroupAppearance::PublishedProperties() const {
    static const TPropTable Table(TAppearanceSet::PublishedProperties(), [] {
        using C = TGroupAppearance;
        TPropList<C> P;
        P.Colour("Background", &C::Background, &C::SetBackground);
        P.Colour("Color", &C::Color, &C::SetColor);
        P.Colour("ColorTo", &C::ColorTo, &C::SetColorTo);
        P.Colour("ColorMirror", &C::ColorMirror, &C::SetColorMirror);
        P.Colour("ColorMirrorTo", &C::ColorMirrorTo, &C::SetColorMirrorTo);
        P.Colour("BorderColor", &C::BorderColor, &C::SetBorderColor);
        P.Gradient("Gradient", &C::Gradient, &C::SetGradient);
        P.Gradient("GradientMirror", &C::GradientMirror, &C::SetGradientMirror);
        P.Colour("TextColor", &C::TextColor, &C::SetTextColor);
        P.Flag("SystemFont", &C::SystemFont, &C::SetSystemFont);
        P.Object("CaptionAppearance", &C::FCaptionAppearance);
        P.Object("PageAppearance", &C::FPageAppearance);
        P.Object("ToolBarAppearance", &C::FToolBarAppearance);
        P.Object("TabAppearance", &C::FTabAppearance);
        return P.List;
    }());
    return &Table;
}
