// The glow button's colour set and the percentage shading it is derived with.
#include "controls/VazGlowButton.h"
#include "platform/rtl/SysUtils.h"

TColor VazGlowButton::ShadeColorRGB(TColor Color, Integer PercentRed, Integer PercentGreen, Integer PercentBlue) {
    const COLORREF RGB = ColorToRGB(Color);
    const auto Shade = [](Integer C, Integer P) -> Integer {
        if (C == 0) return P > 0 ? P : 0;
        return Integer(Round(C * std::min(100 + P, 100) / 100.0)) & 0xFF;
    };
    return Shade(GetRValue(RGB), PercentRed) | (Shade(GetGValue(RGB), PercentGreen) << 8) |
           (Shade(GetBValue(RGB), PercentBlue) << 16);
}

TGlowButtonAppearance::TGlowButtonAppearance() {
    using VazGlowButton::ShadeColor;
    using VazGlowButton::ShadeColorRGB;
    // Pressed and checked are the hot colours less a tenth of red and green; disabled is white
    // and silver a twentieth darker.
    FColorDown = FColorChecked = ShadeColorRGB(FColorHot, -10, -10, 0);
    FColorDownTo = FColorCheckedTo = ShadeColorRGB(FColorHotTo, -10, -10, 0);
    FColorMirrorDown = FColorMirrorChecked = ShadeColorRGB(FColorMirrorHot, -10, -10, 0);
    FColorMirrorDownTo = FColorMirrorCheckedTo = ShadeColorRGB(FColorMirrorHotTo, -10, -10, 0);
    FColorDisabled = FColorDisabledTo = FColorMirrorDisabledTo = ShadeColor(0xFFFFFF, -5);
    FColorMirrorDisabled = ShadeColor(0xC0C0C0, -5);
}

void TGlowButtonAppearance::Changed() {
    if (OnChange) OnChange(this);
}

template <typename T>
void TGlowButtonAppearance::Store(T& Field, T Value) {
    if (Field == Value) return;
    Field = Value;
    Changed();
}

#define VAZ_GLOW_SETTER(Type, Name) \
    void TGlowButtonAppearance::Set##Name(Type Value) { Store(F##Name, Value); }
VAZ_GLOW_SETTER(TColor, BorderColor)
VAZ_GLOW_SETTER(TColor, BorderColorHot)
VAZ_GLOW_SETTER(TColor, BorderColorDown)
VAZ_GLOW_SETTER(TColor, BorderColorDisabled)
VAZ_GLOW_SETTER(TColor, BorderColorChecked)
VAZ_GLOW_SETTER(TColor, BorderColorFocused)
VAZ_GLOW_SETTER(TColor, Color)
VAZ_GLOW_SETTER(TColor, ColorTo)
VAZ_GLOW_SETTER(TColor, ColorDown)
VAZ_GLOW_SETTER(TColor, ColorDownTo)
VAZ_GLOW_SETTER(TColor, ColorHot)
VAZ_GLOW_SETTER(TColor, ColorHotTo)
VAZ_GLOW_SETTER(TColor, ColorChecked)
VAZ_GLOW_SETTER(TColor, ColorCheckedTo)
VAZ_GLOW_SETTER(TColor, ColorDisabled)
VAZ_GLOW_SETTER(TColor, ColorDisabledTo)
VAZ_GLOW_SETTER(TColor, ColorMirror)
VAZ_GLOW_SETTER(TColor, ColorMirrorTo)
VAZ_GLOW_SETTER(TColor, ColorMirrorHot)
VAZ_GLOW_SETTER(TColor, ColorMirrorHotTo)
VAZ_GLOW_SETTER(TColor, ColorMirrorDown)
VAZ_GLOW_SETTER(TColor, ColorMirrorDownTo)
VAZ_GLOW_SETTER(TColor, ColorMirrorChecked)
VAZ_GLOW_SETTER(TColor, ColorMirrorCheckedTo)
VAZ_GLOW_SETTER(TColor, ColorMirrorDisabled)
VAZ_GLOW_SETTER(TColor, ColorMirrorDisabledTo)
VAZ_GLOW_SETTER(TGDIPGradient, Gradient)
VAZ_GLOW_SETTER(TGDIPGradient, GradientMirror)
VAZ_GLOW_SETTER(TGDIPGradient, GradientHot)
VAZ_GLOW_SETTER(TGDIPGradient, GradientMirrorHot)
VAZ_GLOW_SETTER(TGDIPGradient, GradientDown)
VAZ_GLOW_SETTER(TGDIPGradient, GradientMirrorDown)
VAZ_GLOW_SETTER(TGDIPGradient, GradientChecked)
VAZ_GLOW_SETTER(TGDIPGradient, GradientMirrorChecked)
VAZ_GLOW_SETTER(TGDIPGradient, GradientDisabled)
VAZ_GLOW_SETTER(TGDIPGradient, GradientMirrorDisabled)
VAZ_GLOW_SETTER(TColor, TextColor)
VAZ_GLOW_SETTER(TColor, TextColorHot)
VAZ_GLOW_SETTER(TColor, TextColorDown)
VAZ_GLOW_SETTER(TColor, TextColorChecked)
VAZ_GLOW_SETTER(bool, SystemFont)
#undef VAZ_GLOW_SETTER

void TGlowButtonAppearance::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TGlowButtonAppearance*>(Source);
    if (!S) {
        TPersistent::Assign(Source);
        return;
    }
    SetColor(S->FColor);
    SetColorTo(S->FColorTo);
    SetColorMirror(S->FColorMirror);
    SetColorMirrorTo(S->FColorMirrorTo);
    SetColorHot(S->FColorHot);
    SetColorHotTo(S->FColorHotTo);
    SetColorMirrorHot(S->FColorMirrorHot);
    SetColorMirrorHotTo(S->FColorMirrorHotTo);
    SetColorDown(S->FColorDown);
    SetColorDownTo(S->FColorDownTo);
    SetColorMirrorDown(S->FColorMirrorDown);
    SetColorMirrorDownTo(S->FColorMirrorDownTo);
    SetColorChecked(S->FColorChecked);
    SetColorCheckedTo(S->FColorCheckedTo);
    SetColorMirrorChecked(S->FColorMirrorChecked);
    SetColorMirrorCheckedTo(S->FColorMirrorCheckedTo);
    SetColorDisabled(S->FColorDisabled);
    SetColorDisabledTo(S->FColorDisabledTo);
    SetColorMirrorDisabled(S->FColorMirrorDisabled);
    SetColorMirrorDisabledTo(S->FColorMirrorDisabledTo);
    SetBorderColor(S->FBorderColor);
    SetBorderColorHot(S->FBorderColorHot);
    SetBorderColorDown(S->FBorderColorDown);
    SetBorderColorChecked(S->FBorderColorChecked);
    SetBorderColorDisabled(S->FBorderColorDisabled);
    FBorderColorCheckedHot = S->FBorderColorCheckedHot;
    SetGradient(S->FGradient);
    SetGradientMirror(S->FGradientMirror);
    SetGradientHot(S->FGradientHot);
    SetGradientMirrorHot(S->FGradientMirrorHot);
    SetGradientDown(S->FGradientDown);
    SetGradientMirrorDown(S->FGradientMirrorDown);
    SetGradientChecked(S->FGradientChecked);
    SetGradientMirrorChecked(S->FGradientMirrorChecked);
    SetGradientDisabled(S->FGradientDisabled);
    SetGradientMirrorDisabled(S->FGradientMirrorDisabled);
    SetTextColorHot(S->FTextColorHot);
    SetTextColorDown(S->FTextColorDown);
    SetTextColorChecked(S->FTextColorChecked);
    SetTextColor(S->FTextColor);
    FTextColorDisabled = S->FTextColorDisabled;
    SetSystemFont(S->FSystemFont);
    FTranspHover = S->FTranspHover;
    FNoBorderDefault = S->FNoBorderDefault;
}

const TPropTable* TGlowButtonAppearance::PublishedProperties() const {
    static const TPropTable Table(TPersistent::PublishedProperties(), Rows());
    return &Table;
}

std::vector<TPropInfo> TGlowButtonAppearance::Rows() {
    using C = TGlowButtonAppearance;
    std::vector<TPropInfo> Props;
    // A colour equal to its streaming default is not written; none: always written.
    const auto Colour = [&](const char* Name, TColor C::*Field, std::optional<TColor> Default, bool Announce = true) {
        Props.push_back(IntegerProp(
            Name, Field, [Field, Announce](C& S, TColor V) { Announce ? S.Store(S.*Field, V) : void(S.*Field = V); },
            Default));
    };
    const auto Gradient = [&](const char* Name, TGDIPGradient C::*Field, TGDIPGradient Default) {
        Props.push_back(EnumerationProp(
            Name, Field, [Field](C& S, TGDIPGradient V) { S.Store(S.*Field, V); }, Default));
    };
    using enum TGDIPGradient;
    Colour("BorderColor", &C::FBorderColor, 0xC0C0C0);
    Colour("BorderColorHot", &C::FBorderColorHot, 0xFF0000);
    Colour("BorderColorCheckedHot", &C::FBorderColorCheckedHot, clNone, false);
    Colour("BorderColorDown", &C::FBorderColorDown, 0x800000);
    Colour("BorderColorChecked", &C::FBorderColorChecked, 0xFF0000);
    Colour("BorderColorDisabled", &C::FBorderColorDisabled, 0x808080);
    Colour("BorderColorFocused", &C::FBorderColorFocused, 0xE4AD89);
    Colour("Color", &C::FColor, 0xFFFFFF);
    Colour("ColorTo", &C::FColorTo, 0xFFFFFF);
    Colour("ColorChecked", &C::FColorChecked, std::nullopt);
    Colour("ColorCheckedTo", &C::FColorCheckedTo, std::nullopt);
    Colour("ColorDisabled", &C::FColorDisabled, std::nullopt);
    Colour("ColorDisabledTo", &C::FColorDisabledTo, std::nullopt);
    Colour("ColorDown", &C::FColorDown, std::nullopt);
    Colour("ColorDownTo", &C::FColorDownTo, std::nullopt);
    Colour("ColorHot", &C::FColorHot, std::nullopt);
    Colour("ColorHotTo", &C::FColorHotTo, std::nullopt);
    Colour("ColorMirror", &C::FColorMirror, 0xC0C0C0);
    Colour("ColorMirrorTo", &C::FColorMirrorTo, 0xFFFFFF);
    Colour("ColorMirrorHot", &C::FColorMirrorHot, std::nullopt);
    Colour("ColorMirrorHotTo", &C::FColorMirrorHotTo, std::nullopt);
    Colour("ColorMirrorDown", &C::FColorMirrorDown, std::nullopt);
    Colour("ColorMirrorDownTo", &C::FColorMirrorDownTo, std::nullopt);
    Colour("ColorMirrorChecked", &C::FColorMirrorChecked, std::nullopt);
    Colour("ColorMirrorCheckedTo", &C::FColorMirrorCheckedTo, std::nullopt);
    Colour("ColorMirrorDisabled", &C::FColorMirrorDisabled, std::nullopt);
    Colour("ColorMirrorDisabledTo", &C::FColorMirrorDisabledTo, std::nullopt);
    Gradient("Gradient", &C::FGradient, ggVertical);
    Gradient("GradientMirror", &C::FGradientMirror, ggVertical);
    Gradient("GradientHot", &C::FGradientHot, ggRadial);
    Gradient("GradientMirrorHot", &C::FGradientMirrorHot, ggRadial);
    Gradient("GradientDown", &C::FGradientDown, ggRadial);
    Gradient("GradientMirrorDown", &C::FGradientMirrorDown, ggRadial);
    Gradient("GradientChecked", &C::FGradientChecked, ggRadial);
    Gradient("GradientMirrorChecked", &C::FGradientMirrorChecked, ggVertical);
    Gradient("GradientDisabled", &C::FGradientDisabled, ggRadial);
    Gradient("GradientMirrorDisabled", &C::FGradientMirrorDisabled, ggRadial);
    Props.push_back(BooleanProp("SystemFont", &C::FSystemFont, &C::SetSystemFont, true));
    Colour("TextColorChecked", &C::FTextColorChecked, 0x000000);
    Colour("TextColorDown", &C::FTextColorDown, 0x000000);
    Colour("TextColorHot", &C::FTextColorHot, 0x000000);
    Colour("TextColorDisabled", &C::FTextColorDisabled, 0x808080, false);
    return Props;
}

void ClearGlowButtonAppearance(TGlowButtonAppearance* Appearance) {
    if (!Appearance) return;
    for (auto Setter :
         {&TGlowButtonAppearance::SetBorderColor, &TGlowButtonAppearance::SetBorderColorHot,
          &TGlowButtonAppearance::SetBorderColorDown, &TGlowButtonAppearance::SetColor, &TGlowButtonAppearance::SetColorTo,
          &TGlowButtonAppearance::SetColorDown, &TGlowButtonAppearance::SetColorDownTo,
          &TGlowButtonAppearance::SetColorHot, &TGlowButtonAppearance::SetColorHotTo,
          &TGlowButtonAppearance::SetColorMirror, &TGlowButtonAppearance::SetColorMirrorTo,
          &TGlowButtonAppearance::SetColorMirrorHot, &TGlowButtonAppearance::SetColorMirrorHotTo,
          &TGlowButtonAppearance::SetColorMirrorDown, &TGlowButtonAppearance::SetColorMirrorDownTo,
          &TGlowButtonAppearance::SetColorDisabled, &TGlowButtonAppearance::SetColorDisabledTo})
        (Appearance->*Setter)(clNone);
}
