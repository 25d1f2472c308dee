#include "toolbarlook/VazToolBarAppearance.h"

#include "toolbarlook/VazPropList.h"
#include "toolbarlook/VazToolBarEnvironment.h"

using VazToolBar::TButtonAppearance;
using VazToolBar::TGradientDirection;

namespace {

const std::vector<String> DirectionNames{"gdHorizontal", "gdVertical"};

void DefaultFont(TFont* Font) {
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

TButtonAppearance::TButtonAppearance() { SetDefaultFont(FCaptionFont.get(), IsVistaOrLater()); }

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

std::vector<TPropInfo> TButtonAppearance::PublishedProperties() {
    using C = TButtonAppearance;
    TPropList<C> P(this);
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
    P.Choice("GradientDirectionChecked", DirectionNames, &C::GradientDirectionChecked, &C::SetGradientDirectionChecked);
    P.Colour("BorderColor", &C::BorderColor, &C::SetBorderColor);
    P.Colour("BorderHotColor", &C::BorderHotColor, &C::SetBorderHotColor);
    P.Colour("BorderDownColor", &C::BorderDownColor, &C::SetBorderDownColor);
    P.Colour("BorderCheckedColor", &C::BorderCheckedColor, &C::SetBorderCheckedColor);
    P.Flag("SystemFont", &C::SystemFont, &C::SetSystemFont);
    return P.List;
}

// ---------------------------------------------------------------------------------------------
// Gradients, containers, the quick access toolbar, the application colours

void TGradientBackground::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TGradientBackground*>(Source);
    if (!S) return;
    FColor = S->FColor;
    FColorTo = S->FColorTo;
    FDirection = S->FDirection;
    FSteps = S->FSteps;
}

std::vector<TPropInfo> TGradientBackground::PublishedProperties() {
    using C = TGradientBackground;
    TPropList<C> P(this);
    P.Colour("Color", &C::Color, &C::SetColor);
    P.Colour("ColorTo", &C::ColorTo, &C::SetColorTo);
    P.Choice("Direction", DirectionNames, &C::Direction, &C::SetDirection);
    P.Number("Steps", &C::Steps, &C::SetSteps);
    return P.List;
}

void TMirrorGradient::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TMirrorGradient*>(Source);
    if (!S) return TPersistent::Assign(Source);
    FColor = S->FColor;
    FColorTo = S->FColorTo;
    FColorMirror = S->FColorMirror;
    FColorMirrorTo = S->FColorMirrorTo;
}

std::vector<TPropInfo> TMirrorGradient::PublishedProperties() {
    using C = TMirrorGradient;
    TPropList<C> P(this);
    P.Colour("Color", &C::Color, &C::SetColor);
    P.Colour("ColorTo", &C::ColorTo, &C::SetColorTo);
    P.Colour("ColorMirror", &C::ColorMirror, &C::SetColorMirror);
    P.Colour("ColorMirrorTo", &C::ColorMirrorTo, &C::SetColorMirrorTo);
    return P.List;
}

void TVistaGradientBackground::Assign(TPersistent* Source) {
    TGradientBackground::Assign(Source);
    if (auto* S = dynamic_cast<TVistaGradientBackground*>(Source)) FMirror->Assign(S->FMirror.get());
}

std::vector<TPropInfo> TVistaGradientBackground::PublishedProperties() {
    std::vector<TPropInfo> Props = TGradientBackground::PublishedProperties();
    Props.push_back(ObjectProp("Mirror", [this] { return FMirror.get(); }));
    return Props;
}

void TContainerAppearance::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TContainerAppearance*>(Source);
    if (!S) return TPersistent::Assign(Source);
    SetLineColor(S->FLineColor);
    SetLine3D(S->FLine3D);
}

std::vector<TPropInfo> TContainerAppearance::PublishedProperties() {
    using C = TContainerAppearance;
    TPropList<C> P(this);
    P.Colour("LineColor", &C::LineColor, &C::SetLineColor);
    P.Flag("Line3D", &C::Line3D, &C::SetLine3D);
    return P.List;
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

std::vector<TPropInfo> TQATAppearance::PublishedProperties() {
    using C = TQATAppearance;
    TPropList<C> P(this);
    P.Colour("Color", &C::Color, &C::SetColor);
    P.Colour("ColorTo", &C::ColorTo, &C::SetColorTo);
    P.Colour("BorderColor", &C::BorderColor, &C::SetBorderColor);
    P.Colour("FullSizeColor", &C::FullSizeColor, &C::SetFullSizeColor);
    P.Colour("FullSizeColorTo", &C::FullSizeColorTo, &C::SetFullSizeColorTo);
    P.Colour("FullSizeBorderColor", &C::FullSizeBorderColor, &C::SetFullSizeBorderColor);
    P.Number("Steps", &C::Steps, &C::SetSteps);
    return P.List;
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

std::vector<TPropInfo> TAppColor::PublishedProperties() {
    using C = TAppColor;
    TPropList<C> P(this);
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
}

// ---------------------------------------------------------------------------------------------
// Tabs

TCustomTabAppearance::TCustomTabAppearance() {
    DefaultFont(FFont.get());
    FFont->SetSize(ToolBarFormPPI > 96 ? 9 : 8);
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

std::vector<TPropInfo> TCustomTabAppearance::PublishedProperties() { return Properties(false); }

std::vector<TPropInfo> TTabAppearance::PublishedProperties() { return Properties(true); }

std::vector<TPropInfo> TCustomTabAppearance::Properties(bool WithBackGround) {
    using C = TCustomTabAppearance;
    TPropList<C> P(this);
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
    if (WithBackGround) P.Object("BackGround", FBackGround.get());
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

std::vector<TPropInfo> TVistaBackground::PublishedProperties() {
    using C = TVistaBackground;
    TPropList<C> P(this);
    P.Colour("Color", &C::Color, &C::SetColor);
    P.Colour("ColorTo", &C::ColorTo, &C::SetColorTo);
    P.Colour("ColorMirror", &C::ColorMirror, &C::SetColorMirror);
    P.Colour("ColorMirrorTo", &C::ColorMirrorTo, &C::SetColorMirrorTo);
    P.Colour("BorderColor", &C::BorderColor, &C::SetBorderColor);
    P.Gradient("Gradient", &C::Gradient, &C::SetGradient);
    P.Gradient("GradientMirror", &C::GradientMirror, &C::SetGradientMirror);
    P.Number("Steps", &C::Steps, &C::SetSteps);
    return P.List;
}

std::vector<TPropInfo> TVistaPageBackground::PublishedProperties() {
    using C = TVistaPageBackground;
    TPropList<C> P(this);
    P.List = TVistaBackground::PublishedProperties();
    P.Colour("ShadowColor", &C::ShadowColor, &C::SetShadowColor);
    P.Colour("HighLightColor", &C::HighLightColor, &C::SetHighLightColor);
    return P.List;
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

std::vector<TPropInfo> TVistaTextBackground::PublishedProperties() {
    using C = TVistaTextBackground;
    TPropList<C> P(this);
    P.List = TVistaBackground::PublishedProperties();
    P.Colour("TextColor", &C::TextColor, &C::SetTextColor);
    P.Colour("TextColorExtended", &C::TextColorExtended, &C::SetTextColorExtended);
    P.Flag("SystemFont", &C::SystemFont, &C::SetSystemFont);
    return P.List;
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

std::vector<TPropInfo> TCaptionAppearance::PublishedProperties() {
    using C = TCaptionAppearance;
    TPropList<C> P(this);
    P.Colour("CaptionColor", &C::CaptionColor, &C::SetCaptionColor);
    P.Colour("CaptionColorTo", &C::CaptionColorTo, &C::SetCaptionColorTo);
    P.Colour("CaptionColorHot", &C::CaptionColorHot, &C::SetCaptionColorHot);
    P.Colour("CaptionColorHotTo", &C::CaptionColorHotTo, &C::SetCaptionColorHotTo);
    P.Colour("CaptionTextColor", &C::CaptionTextColor, &C::SetCaptionTextColor);
    P.Colour("CaptionTextColorHot", &C::CaptionTextColorHot, &C::SetCaptionTextColorHot);
    P.Colour("CaptionBorderColor", &C::CaptionBorderColor, &C::SetCaptionBorderColor);
    P.Colour("CaptionBorderColorHot", &C::CaptionBorderColorHot, &C::SetCaptionBorderColorHot);
    return P.List;
}

TToolBarAppearance::TToolBarAppearance() {
    FColorHot->SetColor(clNone);
    FColorHot->SetColorTo(clNone);
}

void TToolBarAppearance::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TToolBarAppearance*>(Source);
    if (!S) return TPersistent::Assign(Source);
    FColor->Assign(S->FColor.get());
    FColorHot->Assign(S->FColorHot.get());
    FBorderColor = S->FBorderColor;
    FBorderColorHot = S->FBorderColorHot;
}

std::vector<TPropInfo> TToolBarAppearance::PublishedProperties() {
    using C = TToolBarAppearance;
    TPropList<C> P(this);
    P.Colour("BorderColor", &C::BorderColor, &C::SetBorderColor);
    P.Colour("BorderColorHot", &C::BorderColorHot, &C::SetBorderColorHot);
    P.Object("Color", FColor.get());
    P.Object("ColorHot", FColorHot.get());
    return P.List;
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

std::vector<TPropInfo> TGroupAppearance::PublishedProperties() {
    using C = TGroupAppearance;
    TPropList<C> P(this);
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
    P.Object("CaptionAppearance", FCaptionAppearance.get());
    P.Object("PageAppearance", FPageAppearance.get());
    P.Object("ToolBarAppearance", FToolBarAppearance.get());
    P.Object("TabAppearance", FTabAppearance.get());
    return P.List;
}
