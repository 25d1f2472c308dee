// The Office pager's appearance sets, tab metrics, tab progress and the reorder arrow.
#pragma once

#include "controls/VazGlowButton.h"
#include "controls/VazVistaBackground.h"
#include "graphics/VazGDIP.h"
#include "pages/VazOfficePagerTypes.h"
#include "platform/forms/ExtCtrls.h"

namespace VazOfficePager {

// A two-colour gradient: the tab strip's background.
class TGradientBackground : public TPersistent {
public:
    // From another background: the four values, without OnChange.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;
    Integer Steps() const { return FSteps; }
    void SetSteps(Integer Value) { Store(FSteps, Value); }
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { Store(FColor, Value); }
    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor Value) { Store(FColorTo, Value); }
    TGradientDirection Direction() const { return FDirection; }
    void SetDirection(TGradientDirection Value) { Store(FDirection, Value); }

    TNotifyEvent OnChange;

private:
    // Every write notifies, also of the value held.
    template <typename T>
    void Store(T& Field, T Value) {
        Field = Value;
        if (OnChange) OnChange(this);
    }

    Integer FSteps = 64;
    TColor FColor = clWhite;
    TColor FColorTo = clBtnFace;
    TGradientDirection FDirection = TGradientDirection::gdHorizontal;
};

// A page's colours: a gradient upper half and a mirror lower half with a border.
class TVistaBackground : public TCustomVistaBackground {
public:
    // Copies the colours silently, then the gradient kinds through their setters.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;
};

// The colours of tabs in their states (normal, hot, selected, selected and hot, pressed,
// disabled), each an upper gradient and a mirror lower half, with the caption font.
class TCustomTabAppearance : public TPersistent {
public:
    TCustomTabAppearance();
    ~TCustomTabAppearance() override;
    // Copies every colour silently, the font (OnFontChange), the text colours through their
    // setters and the background.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;
    // Every colour but the background's to clNone, without notification.
    void ClearColors();

#define VAZ_TAB_COLOR(Type, Name) \
    Type Name() const { return F##Name; } \
    void Set##Name(Type Value) { Store(F##Name, Value); }
    VAZ_TAB_COLOR(TColor, BorderColor)
    VAZ_TAB_COLOR(TColor, BorderColorHot)
    VAZ_TAB_COLOR(TColor, BorderColorSelected)
    VAZ_TAB_COLOR(TColor, BorderColorSelectedHot)
    VAZ_TAB_COLOR(TColor, BorderColorDisabled)
    VAZ_TAB_COLOR(TColor, BorderColorDown)
    VAZ_TAB_COLOR(TColor, Color)
    VAZ_TAB_COLOR(TColor, ColorTo)
    VAZ_TAB_COLOR(TColor, ColorSelected)
    VAZ_TAB_COLOR(TColor, ColorSelectedTo)
    VAZ_TAB_COLOR(TColor, ColorDisabled)
    VAZ_TAB_COLOR(TColor, ColorDisabledTo)
    VAZ_TAB_COLOR(TColor, ColorHot)
    VAZ_TAB_COLOR(TColor, ColorHotTo)
    VAZ_TAB_COLOR(TColor, ColorMirror)
    VAZ_TAB_COLOR(TColor, ColorMirrorTo)
    VAZ_TAB_COLOR(TColor, ColorMirrorHot)
    VAZ_TAB_COLOR(TColor, ColorMirrorHotTo)
    VAZ_TAB_COLOR(TColor, ColorMirrorSelected)
    VAZ_TAB_COLOR(TColor, ColorMirrorSelectedTo)
    VAZ_TAB_COLOR(TColor, ColorMirrorDisabled)
    VAZ_TAB_COLOR(TColor, ColorMirrorDisabledTo)
    VAZ_TAB_COLOR(TGDIPGradient, Gradient)
    VAZ_TAB_COLOR(TGDIPGradient, GradientMirror)
    VAZ_TAB_COLOR(TGDIPGradient, GradientHot)
    VAZ_TAB_COLOR(TGDIPGradient, GradientMirrorHot)
    VAZ_TAB_COLOR(TGDIPGradient, GradientSelected)
    VAZ_TAB_COLOR(TGDIPGradient, GradientMirrorSelected)
    VAZ_TAB_COLOR(TGDIPGradient, GradientDisabled)
    VAZ_TAB_COLOR(TGDIPGradient, GradientMirrorDisabled)
    VAZ_TAB_COLOR(TColor, TextColor)
    VAZ_TAB_COLOR(TColor, TextColorHot)
    VAZ_TAB_COLOR(TColor, TextColorSelected)
    VAZ_TAB_COLOR(TColor, TextColorDisabled)
#undef VAZ_TAB_COLOR
    // The shadow and highlight colours change silently.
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
    // Assigned into the owned font, which reports through OnFontChange.
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value) { FFont->Assign(Value); }
    TGradientBackground* BackGround() const { return FBackGround.get(); }
    void SetBackGround(TGradientBackground* Value) { FBackGround->Assign(Value); }

    TNotifyEvent OnChange;
    TNotifyEvent FOnFontChange;

private:
    template <typename T>
    void Store(T& Field, T Value) {
        if (Field == Value) return;
        Field = Value;
        Changed();
    }
    void Changed();

    TColor FBorderColor = clBtnFace, FBorderColorHot = clBlue;
    TColor FColor = clBtnFace, FColorTo = clWhite;
    TColor FColorHot = clYellow, FColorHotTo = clNone;
    TColor FColorSelectedTo = clBtnFace;
    TColor FBorderColorDisabled = clNone, FBorderColorSelected = clBtnFace;
    TColor FColorDisabled = clNone, FColorDisabledTo = clNone;
    TColor FColorSelected = clWhite;
    TColor FColorMirror = clWhite, FColorMirrorTo = clWhite;
    TColor FColorMirrorHot = clNone, FColorMirrorHotTo = clNone;
    TGDIPGradient FGradientMirror = TGDIPGradient::ggVertical, FGradientMirrorHot = TGDIPGradient::ggVertical;
    TGDIPGradient FGradient = TGDIPGradient::ggVertical, FGradientHot = TGDIPGradient::ggVertical;
    TColor FColorMirrorDisabledTo = clNone, FColorMirrorDisabled = clNone;
    TColor FColorMirrorSelectedTo = clWhite, FColorMirrorSelected = clWhite;
    TGDIPGradient FGradientSelected = TGDIPGradient::ggVertical, FGradientDisabled = TGDIPGradient::ggVertical;
    TGDIPGradient FGradientMirrorSelected = TGDIPGradient::ggVertical;
    TGDIPGradient FGradientMirrorDisabled = TGDIPGradient::ggVertical;
    TColor FTextColorDisabled = clWhite, FTextColorSelected = clBlue, FTextColor = clBlue, FTextColorHot = clBlue;
    std::unique_ptr<TGradientBackground> FBackGround;
    TColor FBorderColorSelectedHot = clNone, FBorderColorDown = clNone;
    std::unique_ptr<TFont> FFont;
    TColor FHighLightColorHot = 0xFDF4ED, FShadowColor = 0xE8C7AE, FHighLightColorDown = 0xFFFBD0;
    TColor FHighLightColorSelected = 0x63CCF8, FHighLightColorSelectedHot = 0xBDFFFF, FHighLightColor = 0xFFFABF;
};

class TTabAppearance : public TCustomTabAppearance {
public:
    using TCustomTabAppearance::TCustomTabAppearance;
    const TPropTable* PublishedProperties() const override;
};

// Steps bands from ColorFrom to ColorTo across R (Horizontal) or down it; 0 steps count as 1.
void DrawGradientRect(TCanvas* Canvas, TColor ColorFrom, TColor ColorTo, bool Horizontal, const TRect& R, Integer Steps);

}  // namespace VazOfficePager

// ---------------------------------------------------------------------------------------------
// Tab metrics, scroll range, tab progress and the reorder indicator

// The tab metrics of one pager.
class TPagerTabSettings : public TPersistent {
public:
    // From other settings: every property through its setter.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    // The stored alignment only for fixed-width tabs.
    TAlignment Alignment() const { return FWidth > 0 ? FAlignment : TAlignment::taLeftJustify; }
    void SetAlignment(TAlignment Value) { Store(FAlignment, Value); }
    bool ButtonBorder() const { return FButtonBorder; }
    void SetButtonBorder(bool Value) { Store(FButtonBorder, Value); }
    Integer LeftMargin() const { return FLeftMargin; }
    void SetLeftMargin(Integer Value) { Store(FLeftMargin, Value); }
    Integer RightMargin() const { return FRightMargin; }
    void SetRightMargin(Integer Value) { Store(FRightMargin, Value); }
    Integer StartMargin() const { return FStartMargin; }
    void SetStartMargin(Integer Value) { Store(FStartMargin, Value); }
    Integer EndMargin() const { return FEndMargin; }
    void SetEndMargin(Integer Value) { Store(FEndMargin, Value); }
    Integer Height() const { return FHeight; }
    void SetHeight(Integer Value) { Store(FHeight, Value); }
    Integer Spacing() const { return FSpacing; }
    void SetSpacing(Integer Value) { Store(FSpacing, Value); }
    // 0: the layout sizes the tabs.
    Integer Width() const { return FWidth; }
    void SetWidth(Integer Value) { Store(FWidth, Value); }
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value) { Store(FWordWrap, Value); }
    TImagePosition ImagePosition() const { return FImagePosition; }
    void SetImagePosition(TImagePosition Value) { Store(FImagePosition, Value); }
    TVazTabShape Shape() const { return FShape; }
    void SetShape(TVazTabShape Value) { Store(FShape, Value); }
    TTabRounding Rounding() const { return FRounding; }
    void SetRounding(TTabRounding Value) { Store(FRounding, Value); }
    bool Glass() const { return FGlass; }
    // Runs the pager's UpdateGlassFrame before OnChange.
    void SetGlass(bool Value);

    // Height and Width times the pager's scale (at least 1), rounded.
    Integer GetScaledHeight() const;
    Integer GetScaledWidth() const;

    TNotifyEvent OnChange;
    TVazOfficePager* FPager = nullptr;  // not owned
    Single FDPIScale = 0;

private:
    template <typename T>
    void Store(T& Field, T Value) {
        if (Field == Value) return;
        Field = Value;
        if (OnChange) OnChange(this);
    }

    Integer FLeftMargin = 4, FRightMargin = 4;
    Integer FHeight = 26;
    Integer FStartMargin = 4, FEndMargin = 0;
    Integer FSpacing = 4;
    Integer FWidth = 0;
    bool FWordWrap = false;
    TImagePosition FImagePosition = TImagePosition::ipLeft;
    TTabRounding FRounding = 1;
    TVazTabShape FShape = TVazTabShape::tsRectangle;
    TAlignment FAlignment = TAlignment::taLeftJustify;
    bool FGlass = false;
    bool FButtonBorder = true;
};

// The scroll range of a single tab row; Position counts visible tabs scrolled out of the row.
class TPagerTabScroller : public TObject {
public:
    Integer Min() const { return FMin; }
    void SetMin(Integer Value) { if (Value <= FMax) FMin = Value; }
    Integer Max() const { return FMax; }
    void SetMax(Integer Value) { if (Value >= FMin) FMax = Value; }
    Integer Position() const { return FPosition; }
    void SetPosition(Integer Value) { FPosition = Value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    bool CanGoBack() const { return FPosition > FMin; }
    bool CanGoForward() const { return FPosition < FMax; }

private:
    Integer FMin = 0, FMax = 0, FPosition = 0;
    bool FVisible = false;
};

// A progress bar drawn inside a tab in place of its body.
class TTabProgress : public TPersistent {
public:
    // All eight values, then OnChange once.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { Store(FColor, Value); }
    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor Value) { Store(FColorTo, Value); }
    TColor CompleteColor() const { return FCompleteColor; }
    void SetCompleteColor(TColor Value) { Store(FCompleteColor, Value); }
    TColor CompleteColorTo() const { return FCompleteColorTo; }
    void SetCompleteColorTo(TColor Value) { Store(FCompleteColorTo, Value); }
    Integer Min() const { return FMin; }
    void SetMin(Integer Value) { Store(FMin, Value); }
    Integer Max() const { return FMax; }
    void SetMax(Integer Value) { Store(FMax, Value); }
    Integer Position() const { return FPosition; }
    void SetPosition(Integer Value) { Store(FPosition, Value); }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { Store(FVisible, Value); }

    TNotifyEvent OnChange;

private:
    template <typename T>
    void Store(T& Field, T Value) {
        if (Field == Value) return;
        Field = Value;
        if (OnChange) OnChange(this);
    }

    TColor FColor = clWhite, FCompleteColor = clWhite;
    Integer FMax = 100, FMin = 0;
    bool FVisible = false;
    Integer FPosition = 50;
    TColor FColorTo = clSilver, FCompleteColorTo = clRed;
};

// Draws Progress in R (Left, Top, Right, Bottom) of a tab at Position (0 top, 1 bottom, 2 left,
// 3 right); Along runs the bar along a left or right tab. Nothing without Graphics.
void DrawTabProgress(TTabProgress* Progress, TGPGraphics* Graphics, TRect R, Integer Position, bool Along);

// The 9 by 9 arrow that marks where a dragged tab would drop: a top-level popup cut to its outline.
class TArrowWindow : public TPanel {
public:
    TArrowWindow(TComponent* AOwner, TArrowDirection Direction);
    // The 7-point outline of Direction.
    static std::vector<TPoint> Outline(TArrowDirection Direction);

    TArrowDirection Dir;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void Paint() override;
};
