// The appearance sets of the toolbar family: small persistent colour (and font) sets that the
// toolbar styler owns and publishes and that toolbars and the ribbon paint with. Each tells its
// owner of a change through OnChange; which writes announce a change is each property's own
// rule, as its setter says.
#pragma once
#include <memory>

#include "controls/VazGlowButton.h"
#include "platform/core/Streaming.h"
#include "platform/forms/Graphics.h"

// What every set shares: the owner's OnChange and the two kinds of setter that announce.
class TAppearanceSet : public TPersistent {
public:
    TNotifyEvent OnChange;

protected:
    virtual void Changed();
    // A new value is stored and announced; an equal one changes nothing.
    template <typename T>
    void Change(T& Field, T Value) {
        if (Field == Value) return;
        Field = Value;
        Changed();
    }
    // Stored and announced without comparing.
    template <typename T>
    void Always(T& Field, T Value) {
        Field = Value;
        Changed();
    }
    // True: the font goes back to the family's default; no announcement either way.
    static void ChangeSystemFont(bool& Field, bool Value, TFont* Font);
};

namespace VazToolBar {

// The toolbar family's direction; the menus have their own, in the other order.
enum class TGradientDirection { gdHorizontal, gdVertical };

// The faces of toolbar buttons (the styler's and each button's own).
class TButtonAppearance : public TAppearanceSet {
public:
    TButtonAppearance();
    // From another TButtonAppearance only (others are ignored): the colours, GradientDirection
    // and the borders; not the font, SystemFont or the three state directions.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { Change(FColor, Value); }
    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor Value) { Change(FColorTo, Value); }
    TColor ColorHot() const { return FColorHot; }
    void SetColorHot(TColor Value) { Change(FColorHot, Value); }
    TColor ColorHotTo() const { return FColorHotTo; }
    void SetColorHotTo(TColor Value) { Change(FColorHotTo, Value); }
    TColor ColorDown() const { return FColorDown; }
    void SetColorDown(TColor Value) { Change(FColorDown, Value); }
    TColor ColorDownTo() const { return FColorDownTo; }
    void SetColorDownTo(TColor Value) { Change(FColorDownTo, Value); }
    TColor ColorChecked() const { return FColorChecked; }
    void SetColorChecked(TColor Value) { Change(FColorChecked, Value); }
    TColor ColorCheckedTo() const { return FColorCheckedTo; }
    void SetColorCheckedTo(TColor Value) { Change(FColorCheckedTo, Value); }
    TColor CaptionTextColor() const { return FCaptionTextColor; }
    void SetCaptionTextColor(TColor Value) { Change(FCaptionTextColor, Value); }
    TColor CaptionTextColorHot() const { return FCaptionTextColorHot; }
    void SetCaptionTextColorHot(TColor Value) { Change(FCaptionTextColorHot, Value); }
    TColor CaptionTextColorDown() const { return FCaptionTextColorDown; }
    void SetCaptionTextColorDown(TColor Value) { Change(FCaptionTextColorDown, Value); }
    TColor CaptionTextColorChecked() const { return FCaptionTextColorChecked; }
    void SetCaptionTextColorChecked(TColor Value) { Change(FCaptionTextColorChecked, Value); }
    TGradientDirection GradientDirection() const { return FGradientDirection; }
    void SetGradientDirection(TGradientDirection Value) { Change(FGradientDirection, Value); }
    // The state directions are stored without announcing.
    TGradientDirection GradientDirectionHot() const { return FGradientDirectionHot; }
    void SetGradientDirectionHot(TGradientDirection Value) { FGradientDirectionHot = Value; }
    TGradientDirection GradientDirectionDown() const { return FGradientDirectionDown; }
    void SetGradientDirectionDown(TGradientDirection Value) { FGradientDirectionDown = Value; }
    TGradientDirection GradientDirectionChecked() const { return FGradientDirectionChecked; }
    void SetGradientDirectionChecked(TGradientDirection Value) { FGradientDirectionChecked = Value; }
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value) { Change(FBorderColor, Value); }
    // Written straight into the field.
    TColor BorderHotColor() const { return FBorderHotColor; }
    void SetBorderHotColor(TColor Value) { FBorderHotColor = Value; }
    TColor BorderDownColor() const { return FBorderDownColor; }
    void SetBorderDownColor(TColor Value) { FBorderDownColor = Value; }
    TColor BorderCheckedColor() const { return FBorderCheckedColor; }
    void SetBorderCheckedColor(TColor Value) { Change(FBorderCheckedColor, Value); }
    TFont* CaptionFont() const { return FCaptionFont.get(); }
    void SetCaptionFont(TFont* Value);  // copied, and announced even when equal
    bool SystemFont() const { return FSystemFont; }
    void SetSystemFont(bool Value) { ChangeSystemFont(FSystemFont, Value, FCaptionFont.get()); }

private:
    TColor FColor = clNone, FColorTo = clNone, FColorHot = 0xD2BDB6, FColorHotTo = clNone;
    TColor FColorDown = 0xB59285, FColorDownTo = clNone, FColorChecked = 0xD8D5D4, FColorCheckedTo = clNone;
    TColor FCaptionTextColor = clBlack, FCaptionTextColorHot = clBlack, FCaptionTextColorDown = clBlack,
           FCaptionTextColorChecked = clBlack;
    TGradientDirection FGradientDirection = TGradientDirection::gdVertical;
    TGradientDirection FGradientDirectionHot = TGradientDirection::gdVertical;
    TGradientDirection FGradientDirectionDown = TGradientDirection::gdVertical;
    TGradientDirection FGradientDirectionChecked = TGradientDirection::gdVertical;
    TColor FBorderColor = clNone, FBorderHotColor = 0x6A240A, FBorderDownColor = 0x6A240A,
           FBorderCheckedColor = 0x6A240A;
    std::unique_ptr<TFont> FCaptionFont = std::make_unique<TFont>();
    bool FSystemFont = true;
};

}  // namespace VazToolBar

// A two-colour background in Steps bands; every write announces, equal or not.
class TGradientBackground : public TAppearanceSet {
public:
    TGradientBackground() = default;
    // From another TGradientBackground only (others are ignored), without notices.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { Always(FColor, Value); }
    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor Value) { Always(FColorTo, Value); }
    VazToolBar::TGradientDirection Direction() const { return FDirection; }
    void SetDirection(VazToolBar::TGradientDirection Value) { Always(FDirection, Value); }
    Integer Steps() const { return FSteps; }
    void SetSteps(Integer Value) { Always(FSteps, Value); }

private:
    TColor FColor = clWhite, FColorTo = clBtnFace;
    VazToolBar::TGradientDirection FDirection = VazToolBar::TGradientDirection::gdHorizontal;
    Integer FSteps = 64;
};

// The lower (mirror) half's colours beside the upper ones.
class TMirrorGradient : public TAppearanceSet {
public:
    // From another TMirrorGradient, without notices; any other source raises the framework's
    // conversion error.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { Change(FColor, Value); }
    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor Value) { Change(FColorTo, Value); }
    TColor ColorMirror() const { return FColorMirror; }
    void SetColorMirror(TColor Value) { Change(FColorMirror, Value); }
    TColor ColorMirrorTo() const { return FColorMirrorTo; }
    void SetColorMirrorTo(TColor Value) { Change(FColorMirrorTo, Value); }

private:
    TColor FColor = clWhite, FColorTo = clBtnFace, FColorMirror = 0xEDD9C8, FColorMirrorTo = 0xFFF4E3;
};

// A gradient background with a mirror gradient, whose changes it does not pass on.
class TVistaGradientBackground : public TGradientBackground {
public:
    TVistaGradientBackground() = default;
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    TMirrorGradient* Mirror() const { return FMirror.get(); }
    void SetMirror(TMirrorGradient* Value) { FMirror->Assign(Value); }

private:
    std::unique_ptr<TMirrorGradient> FMirror = std::make_unique<TMirrorGradient>();
};

// The separator lines of the toolbar container.
class TContainerAppearance : public TAppearanceSet {
public:
    // From another TContainerAppearance through the setters; others raise the conversion error.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    TColor LineColor() const { return FLineColor; }
    void SetLineColor(TColor Value) { Change(FLineColor, Value); }
    bool Line3D() const { return FLine3D; }
    void SetLine3D(bool Value) { Change(FLine3D, Value); }

private:
    TColor FLineColor = clBtnShadow;
    bool FLine3D = true;
};

// The quick access toolbar; the FullSize colours paint it when it spans the ribbon below it.
class TQATAppearance : public TAppearanceSet {
public:
    // From another TQATAppearance: the colours (FullSizeColorTo through its setter), not Steps;
    // others raise the conversion error.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { Change(FColor, Value); }
    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor Value) { Change(FColorTo, Value); }
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value) { Change(FBorderColor, Value); }
    TColor FullSizeColor() const { return FFullSizeColor; }
    void SetFullSizeColor(TColor Value) { Change(FFullSizeColor, Value); }
    TColor FullSizeColorTo() const { return FFullSizeColorTo; }
    void SetFullSizeColorTo(TColor Value) { Change(FFullSizeColorTo, Value); }
    TColor FullSizeBorderColor() const { return FFullSizeBorderColor; }
    void SetFullSizeBorderColor(TColor Value) { Change(FFullSizeBorderColor, Value); }
    Integer Steps() const { return FSteps; }
    void SetSteps(Integer Value) { Change(FSteps, Value); }

private:
    TColor FColor = clWhite, FColorTo = clSilver, FBorderColor = clGray;
    TColor FFullSizeColor = 0xC59F81, FFullSizeColorTo = 0xE3B28D, FFullSizeBorderColor = 0;
    Integer FSteps = 64;
};

// The application button's and the glow buttons' colours in the flat Windows 8/10 and Office
// 2013/2016 looks.
class TAppColor : public TAppearanceSet {
public:
    // From another TAppColor only (others ignored), into the fields; not HoverBorderColor.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    TColor AppButtonColor() const { return FAppButtonColor; }
    void SetAppButtonColor(TColor Value) { Change(FAppButtonColor, Value); }
    TColor AppButtonHoverColor() const { return FAppButtonHoverColor; }
    void SetAppButtonHoverColor(TColor Value) { Change(FAppButtonHoverColor, Value); }
    TColor TextColor() const { return FTextColor; }
    void SetTextColor(TColor Value) { Change(FTextColor, Value); }
    TColor HoverColor() const { return FHoverColor; }
    void SetHoverColor(TColor Value) { Change(FHoverColor, Value); }
    TColor HoverTextColor() const { return FHoverTextColor; }
    void SetHoverTextColor(TColor Value) { Change(FHoverTextColor, Value); }
    TColor HoverBorderColor() const { return FHoverBorderColor; }
    void SetHoverBorderColor(TColor Value) { Change(FHoverBorderColor, Value); }
    TColor SelectedColor() const { return FSelectedColor; }
    void SetSelectedColor(TColor Value) { Change(FSelectedColor, Value); }
    TColor SelectedTextColor() const { return FSelectedTextColor; }
    void SetSelectedTextColor(TColor Value) { Change(FSelectedTextColor, Value); }
    TColor SelectedBorderColor() const { return FSelectedBorderColor; }
    void SetSelectedBorderColor(TColor Value) { Change(FSelectedBorderColor, Value); }

private:
    TColor FAppButtonColor = 0xC67200, FAppButtonHoverColor = 0xFFAC3C, FTextColor = clWhite;
    TColor FHoverColor = 0xF7E6CD, FHoverTextColor = 0, FHoverBorderColor = 0xE7BE7A;
    TColor FSelectedColor = 0xE7BE7A, FSelectedTextColor = 0, FSelectedBorderColor = 0xE7BE7A;
};

// ---------------------------------------------------------------------------------------------
// The ribbon side: tabs, page and caption backgrounds, tab groups, and toolbars on pages

// A page tab in its normal, hot, selected, disabled and pressed states; the Mirror colours paint
// the lower half of the face.
class TCustomTabAppearance : public TAppearanceSet {
public:
    TCustomTabAppearance();
    // From another TCustomTabAppearance only (others ignored): the colours and gradient kinds
    // into the fields, the font, TextColor and TextColorHot through the setters, the background.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;
    // Every colour property to clNone, unannounced (before colour tones are applied).
    void ClearColors();

    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { Change(FColor, Value); }
    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor Value) { Change(FColorTo, Value); }
    TColor ColorHot() const { return FColorHot; }
    void SetColorHot(TColor Value) { Change(FColorHot, Value); }
    TColor ColorHotTo() const { return FColorHotTo; }
    void SetColorHotTo(TColor Value) { Change(FColorHotTo, Value); }
    TColor ColorSelected() const { return FColorSelected; }
    void SetColorSelected(TColor Value) { Change(FColorSelected, Value); }
    TColor ColorSelectedTo() const { return FColorSelectedTo; }
    void SetColorSelectedTo(TColor Value) { Change(FColorSelectedTo, Value); }
    TColor ColorDisabled() const { return FColorDisabled; }
    void SetColorDisabled(TColor Value) { Change(FColorDisabled, Value); }
    TColor ColorDisabledTo() const { return FColorDisabledTo; }
    void SetColorDisabledTo(TColor Value) { Change(FColorDisabledTo, Value); }
    TColor ColorMirror() const { return FColorMirror; }
    void SetColorMirror(TColor Value) { Change(FColorMirror, Value); }
    TColor ColorMirrorTo() const { return FColorMirrorTo; }
    void SetColorMirrorTo(TColor Value) { Change(FColorMirrorTo, Value); }
    TColor ColorMirrorHot() const { return FColorMirrorHot; }
    void SetColorMirrorHot(TColor Value) { Change(FColorMirrorHot, Value); }
    TColor ColorMirrorHotTo() const { return FColorMirrorHotTo; }
    void SetColorMirrorHotTo(TColor Value) { Change(FColorMirrorHotTo, Value); }
    TColor ColorMirrorSelected() const { return FColorMirrorSelected; }
    void SetColorMirrorSelected(TColor Value) { Change(FColorMirrorSelected, Value); }
    TColor ColorMirrorSelectedTo() const { return FColorMirrorSelectedTo; }
    void SetColorMirrorSelectedTo(TColor Value) { Change(FColorMirrorSelectedTo, Value); }
    TColor ColorMirrorDisabled() const { return FColorMirrorDisabled; }
    void SetColorMirrorDisabled(TColor Value) { Change(FColorMirrorDisabled, Value); }
    TColor ColorMirrorDisabledTo() const { return FColorMirrorDisabledTo; }
    void SetColorMirrorDisabledTo(TColor Value) { Change(FColorMirrorDisabledTo, Value); }
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value) { Change(FBorderColor, Value); }
    TColor BorderColorHot() const { return FBorderColorHot; }
    void SetBorderColorHot(TColor Value) { FBorderColorHot = Value; }
    TColor BorderColorSelected() const { return FBorderColorSelected; }
    void SetBorderColorSelected(TColor Value) { Change(FBorderColorSelected, Value); }
    TColor BorderColorSelectedHot() const { return FBorderColorSelectedHot; }
    void SetBorderColorSelectedHot(TColor Value) { Change(FBorderColorSelectedHot, Value); }
    TColor BorderColorDisabled() const { return FBorderColorDisabled; }
    void SetBorderColorDisabled(TColor Value) { Change(FBorderColorDisabled, Value); }
    TColor BorderColorDown() const { return FBorderColorDown; }
    void SetBorderColorDown(TColor Value) { Change(FBorderColorDown, Value); }
    TGDIPGradient Gradient() const { return FGradient; }
    void SetGradient(TGDIPGradient Value) { Change(FGradient, Value); }
    TGDIPGradient GradientHot() const { return FGradientHot; }
    void SetGradientHot(TGDIPGradient Value) { Change(FGradientHot, Value); }
    TGDIPGradient GradientSelected() const { return FGradientSelected; }
    void SetGradientSelected(TGDIPGradient Value) { Change(FGradientSelected, Value); }
    TGDIPGradient GradientDisabled() const { return FGradientDisabled; }
    void SetGradientDisabled(TGDIPGradient Value) { Change(FGradientDisabled, Value); }
    TGDIPGradient GradientMirror() const { return FGradientMirror; }
    void SetGradientMirror(TGDIPGradient Value) { Change(FGradientMirror, Value); }
    TGDIPGradient GradientMirrorHot() const { return FGradientMirrorHot; }
    void SetGradientMirrorHot(TGDIPGradient Value) { Change(FGradientMirrorHot, Value); }
    TGDIPGradient GradientMirrorSelected() const { return FGradientMirrorSelected; }
    void SetGradientMirrorSelected(TGDIPGradient Value) { Change(FGradientMirrorSelected, Value); }
    TGDIPGradient GradientMirrorDisabled() const { return FGradientMirrorDisabled; }
    void SetGradientMirrorDisabled(TGDIPGradient Value) { Change(FGradientMirrorDisabled, Value); }
    TColor TextColor() const { return FTextColor; }
    void SetTextColor(TColor Value) { Change(FTextColor, Value); }
    TColor TextColorHot() const { return FTextColorHot; }
    void SetTextColorHot(TColor Value) { Change(FTextColorHot, Value); }
    TColor TextColorSelected() const { return FTextColorSelected; }
    void SetTextColorSelected(TColor Value) { Change(FTextColorSelected, Value); }
    TColor TextColorDisabled() const { return FTextColorDisabled; }
    void SetTextColorDisabled(TColor Value) { Change(FTextColorDisabled, Value); }
    // The shadow and highlight colours are written straight into their fields.
    TColor ShadowColor() const { return FShadowColor; }
    void SetShadowColor(TColor Value) { FShadowColor = Value; }
    TColor HighLightColor() const { return FHighLightColor; }
    void SetHighLightColor(TColor Value) { FHighLightColor = Value; }
    TColor HighLightColorHot() const { return FHighLightColorHot; }
    void SetHighLightColorHot(TColor Value) { FHighLightColorHot = Value; }
    TColor HighLightColorSelected() const { return FHighLightColorSelected; }
    void SetHighLightColorSelected(TColor Value) { FHighLightColorSelected = Value; }
    TColor HighLightColorSelectedHot() const { return FHighLightColorSelectedHot; }
    void SetHighLightColorSelectedHot(TColor Value) { FHighLightColorSelectedHot = Value; }
    TColor HighLightColorDown() const { return FHighLightColorDown; }
    void SetHighLightColorDown(TColor Value) { FHighLightColorDown = Value; }
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value) { FFont->Assign(Value); }
    bool SystemFont() const { return FSystemFont; }
    void SetSystemFont(bool Value) { ChangeSystemFont(FSystemFont, Value, FFont.get()); }
    // The tab row's background; its changes are this set's changes.
    TGradientBackground* BackGround() const { return FBackGround.get(); }
    void SetBackGround(TGradientBackground* Value) { FBackGround->Assign(Value); }

private:
    // The background is published only where a descendant publishes it.
    static std::vector<TPropInfo> Rows();

    TColor FColor = clBtnFace, FColorTo = clWhite, FColorHot = clYellow, FColorHotTo = clNone;
    TColor FColorSelected = clWhite, FColorSelectedTo = clBtnFace, FColorDisabled = clNone, FColorDisabledTo = clNone;
    TColor FColorMirror = clWhite, FColorMirrorTo = clWhite, FColorMirrorHot = clNone, FColorMirrorHotTo = clNone;
    TColor FColorMirrorSelected = clWhite, FColorMirrorSelectedTo = clWhite, FColorMirrorDisabled = clNone,
           FColorMirrorDisabledTo = clNone;
    TColor FBorderColor = clBtnFace, FBorderColorHot = clBlue, FBorderColorSelected = clBtnFace,
           FBorderColorSelectedHot = clNone, FBorderColorDisabled = clNone, FBorderColorDown = clNone;
    TGDIPGradient FGradient = TGDIPGradient::ggVertical, FGradientHot = TGDIPGradient::ggVertical,
                  FGradientSelected = TGDIPGradient::ggVertical, FGradientDisabled = TGDIPGradient::ggVertical;
    TGDIPGradient FGradientMirror = TGDIPGradient::ggVertical, FGradientMirrorHot = TGDIPGradient::ggVertical,
                  FGradientMirrorSelected = TGDIPGradient::ggVertical,
                  FGradientMirrorDisabled = TGDIPGradient::ggVertical;
    TColor FTextColor = clBlue, FTextColorHot = clBlue, FTextColorSelected = clBlue, FTextColorDisabled = clWhite;
    TColor FShadowColor = 0xE8C7AE, FHighLightColor = 0xFFFABF, FHighLightColorHot = 0xFDF4ED,
           FHighLightColorSelected = 0x63CCF8, FHighLightColorSelectedHot = 0xBDFFFF, FHighLightColorDown = 0xFFFBD0;
    std::unique_ptr<TFont> FFont = std::make_unique<TFont>();
    bool FSystemFont = true;
    std::unique_ptr<TGradientBackground> FBackGround = std::make_unique<TGradientBackground>();
};

class TTabAppearance : public TCustomTabAppearance {
public:
    const TPropTable* PublishedProperties() const override;
};

// Page and caption-bar backgrounds; the Mirror colours paint the lower band.
class TVistaBackground : public TAppearanceSet {
public:
    // From another TVistaBackground: the colours and Steps into the fields, the gradient kinds
    // through their setters; others raise the conversion error.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { Change(FColor, Value); }
    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor Value) { Change(FColorTo, Value); }
    TColor ColorMirror() const { return FColorMirror; }
    void SetColorMirror(TColor Value) { Change(FColorMirror, Value); }
    TColor ColorMirrorTo() const { return FColorMirrorTo; }
    void SetColorMirrorTo(TColor Value) { Change(FColorMirrorTo, Value); }
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value) { Change(FBorderColor, Value); }
    TGDIPGradient Gradient() const { return FGradient; }
    void SetGradient(TGDIPGradient Value) { Change(FGradient, Value); }
    TGDIPGradient GradientMirror() const { return FGradientMirror; }
    void SetGradientMirror(TGDIPGradient Value) { Change(FGradientMirror, Value); }
    Integer Steps() const { return FSteps; }
    void SetSteps(Integer Value) { Change(FSteps, Value); }
    // Written straight into the fields; published by the page background only.
    TColor ShadowColor() const { return FShadowColor; }
    void SetShadowColor(TColor Value) { FShadowColor = Value; }
    TColor HighLightColor() const { return FHighLightColor; }
    void SetHighLightColor(TColor Value) { FHighLightColor = Value; }

private:
    TColor FColor = clWhite, FColorTo = clWhite, FColorMirror = clSilver, FColorMirrorTo = clWhite;
    TColor FBorderColor = clGray;
    TGDIPGradient FGradient = TGDIPGradient::ggVertical, FGradientMirror = TGDIPGradient::ggVertical;
    Integer FSteps = 64;
    TColor FShadowColor = 0xC4AA96, FHighLightColor = 0xFDF9CE;
};

class TVistaPageBackground : public TVistaBackground {
public:
    const TPropTable* PublishedProperties() const override;
};

// The ribbon's caption bar: the background with its text colours and font.
class TVistaTextBackground : public TVistaBackground {
public:
    TVistaTextBackground();
    // The background's Assign (other sources raise); from another TVistaTextBackground also the
    // text colours through their setters and the font.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    TColor TextColor() const { return FTextColor; }
    void SetTextColor(TColor Value) { Change(FTextColor, Value); }
    // The part of the form's caption before " - " when it is not drawn on glass.
    TColor TextColorExtended() const { return FTextColorExtended; }
    void SetTextColorExtended(TColor Value) { Change(FTextColorExtended, Value); }
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value) { FFont->Assign(Value); }
    bool SystemFont() const { return FSystemFont; }
    void SetSystemFont(bool Value) { ChangeSystemFont(FSystemFont, Value, FFont.get()); }

private:
    TColor FTextColor = clBlue, FTextColorExtended = clGray;
    std::unique_ptr<TFont> FFont = std::make_unique<TFont>();
    bool FSystemFont = true;
};

// The caption bar of a toolbar on a ribbon page, normal and hot.
class TCaptionAppearance : public TAppearanceSet {
public:
    // From another TCaptionAppearance (CaptionColorHotTo and CaptionTextColorHot through their
    // setters); others raise the conversion error.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    TColor CaptionColor() const { return FCaptionColor; }
    void SetCaptionColor(TColor Value) { Change(FCaptionColor, Value); }
    TColor CaptionColorTo() const { return FCaptionColorTo; }
    void SetCaptionColorTo(TColor Value) { Change(FCaptionColorTo, Value); }
    TColor CaptionColorHot() const { return FCaptionColorHot; }
    void SetCaptionColorHot(TColor Value) { Change(FCaptionColorHot, Value); }
    TColor CaptionColorHotTo() const { return FCaptionColorHotTo; }
    void SetCaptionColorHotTo(TColor Value) { Change(FCaptionColorHotTo, Value); }
    TColor CaptionTextColor() const { return FCaptionTextColor; }
    void SetCaptionTextColor(TColor Value) { Change(FCaptionTextColor, Value); }
    TColor CaptionTextColorHot() const { return FCaptionTextColorHot; }
    void SetCaptionTextColorHot(TColor Value) { Change(FCaptionTextColorHot, Value); }
    TColor CaptionBorderColor() const { return FCaptionBorderColor; }
    void SetCaptionBorderColor(TColor Value) { Change(FCaptionBorderColor, Value); }
    TColor CaptionBorderColorHot() const { return FCaptionBorderColorHot; }
    void SetCaptionBorderColorHot(TColor Value) { Change(FCaptionBorderColorHot, Value); }

private:
    TColor FCaptionColor = clGray, FCaptionColorTo = clNone, FCaptionColorHot = clNone, FCaptionColorHotTo = clNone;
    TColor FCaptionTextColor = clWhite, FCaptionTextColorHot = clWhite;
    TColor FCaptionBorderColor = clNone, FCaptionBorderColorHot = clNone;
};

// The frame of a toolbar inside a tab group; its two backgrounds' changes are not passed on.
class TToolBarAppearance : public TAppearanceSet {
public:
    TToolBarAppearance();
    // From another TToolBarAppearance: the borders and the backgrounds, without notices; others
    // raise the conversion error.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value) { Change(FBorderColor, Value); }
    TColor BorderColorHot() const { return FBorderColorHot; }
    void SetBorderColorHot(TColor Value) { Change(FBorderColorHot, Value); }
    TGradientBackground* Color() const { return FColor.get(); }
    void SetColor(TGradientBackground* Value) { FColor->Assign(Value); }
    TGradientBackground* ColorHot() const { return FColorHot.get(); }
    void SetColorHot(TGradientBackground* Value) { FColorHot->Assign(Value); }

private:
    TColor FBorderColor = clNone, FBorderColorHot = clNone;
    std::unique_ptr<TGradientBackground> FColor = std::make_unique<TGradientBackground>();
    std::unique_ptr<TGradientBackground> FColorHot = std::make_unique<TGradientBackground>();
};

// A contextual tab group and everything drawn inside it; any change of the four sets it owns
// is a change of the group.
class TGroupAppearance : public TAppearanceSet {
public:
    TGroupAppearance();
    // From another TGroupAppearance; others raise the conversion error.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    TColor Background() const { return FBackground; }
    void SetBackground(TColor Value) { Change(FBackground, Value); }
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { Change(FColor, Value); }
    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor Value) { Change(FColorTo, Value); }
    TColor ColorMirror() const { return FColorMirror; }
    void SetColorMirror(TColor Value) { Change(FColorMirror, Value); }
    TColor ColorMirrorTo() const { return FColorMirrorTo; }
    void SetColorMirrorTo(TColor Value) { Change(FColorMirrorTo, Value); }
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value) { Change(FBorderColor, Value); }
    TGDIPGradient Gradient() const { return FGradient; }
    void SetGradient(TGDIPGradient Value) { Change(FGradient, Value); }
    TGDIPGradient GradientMirror() const { return FGradientMirror; }
    void SetGradientMirror(TGDIPGradient Value) { Change(FGradientMirror, Value); }
    TColor TextColor() const { return FTextColor; }
    void SetTextColor(TColor Value) { Change(FTextColor, Value); }
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value) { FFont->Assign(Value); }
    bool SystemFont() const { return FSystemFont; }
    void SetSystemFont(bool Value) { ChangeSystemFont(FSystemFont, Value, FFont.get()); }
    TCaptionAppearance* CaptionAppearance() const { return FCaptionAppearance.get(); }
    void SetCaptionAppearance(TCaptionAppearance* Value) { FCaptionAppearance->Assign(Value); }
    TVistaPageBackground* PageAppearance() const { return FPageAppearance.get(); }
    void SetPageAppearance(TVistaPageBackground* Value) { FPageAppearance->Assign(Value); }
    TToolBarAppearance* ToolBarAppearance() const { return FToolBarAppearance.get(); }
    void SetToolBarAppearance(TToolBarAppearance* Value) { FToolBarAppearance->Assign(Value); }
    TCustomTabAppearance* TabAppearance() const { return FTabAppearance.get(); }
    void SetTabAppearance(TCustomTabAppearance* Value) { FTabAppearance->Assign(Value); }

private:
    TColor FBackground = clInfoBk, FColor = clWhite, FColorTo = clWhite, FColorMirror = clSilver,
           FColorMirrorTo = clWhite, FBorderColor = 0xA3B8AC;
    TGDIPGradient FGradient = TGDIPGradient::ggVertical, FGradientMirror = TGDIPGradient::ggVertical;
    TColor FTextColor = clBlue;
    Integer FSteps = 64;
    std::unique_ptr<TFont> FFont = std::make_unique<TFont>();
    bool FSystemFont = true;
    std::unique_ptr<TCaptionAppearance> FCaptionAppearance = std::make_unique<TCaptionAppearance>();
    std::unique_ptr<TVistaPageBackground> FPageAppearance = std::make_unique<TVistaPageBackground>();
    std::unique_ptr<TToolBarAppearance> FToolBarAppearance = std::make_unique<TToolBarAppearance>();
    std::unique_ptr<TCustomTabAppearance> FTabAppearance = std::make_unique<TCustomTabAppearance>();
};
