// The Office pager: a tabbed container whose pages (TVazOfficePage) each carry their tab's look and
// content. Tabs sit on any side, in one scrolling row or several rows, with pictures, badges, check
// boxes, progress bars, close buttons and a glow; the pager adds scroll, page-list, closed-pages
// and close buttons, an insert button, key tips, caption editing, reordering, floating pages and a
// settings string. Colours come from a styler (TCustomVazOfficePagerStyler) or from colour tones.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "controls/VazGlowButton.h"
#include "graphics/GDIPPicture.h"
#include "graphics/VazGDIP.h"
#include "graphics/VazHintInfo.h"
#include "graphics/VazStyleIF.h"
#include "pages/PageStylers.h"
#include "platform/forms/ComCtrls.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/ImgList.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StdCtrls.h"
#include "platform/forms/Timer.h"
#include "platform/rtl/StringList.h"

class TVazOfficePager;
class TVazOfficePage;
class TCustomVazOfficePagerStyler;

enum class TImagePosition { ipLeft, ipTop, ipRight, ipBottom };
enum class TVazTabShape { tsRectangle, tsLeftRamp, tsRightRamp, tsLeftRightRamp };
using TTabRounding = Byte;  // 0 to 8
enum class TArrowDirection { arrUp, arrDown, arrLeft, arrRight };
enum class TCloseOnTabPos { cpRight, cpLeft };
enum class TCloseButtonLook { cblOffice, cblChrome };

// The identifiers form files write (VazOfficePagerPublished.cpp).
template <>
const std::vector<String>& EnumIdents<TImagePosition>();
template <>
const std::vector<String>& EnumIdents<TVazTabShape>();
template <>
const std::vector<String>& EnumIdents<TCloseOnTabPos>();
template <>
const std::vector<String>& EnumIdents<TCloseButtonLook>();

using TOnClosePage = std::function<void(TObject* Sender, Integer PageIndex, bool& Allow)>;
using TOnClosedPage = std::function<void(TObject* Sender, Integer PageIndex)>;
using TClosedListClick = std::function<void(TObject* Sender, Integer X, Integer Y)>;
using TOnPageListClick = std::function<void(TObject* Sender, Integer X, Integer Y)>;
using TDrawTabEvent = std::function<void(TObject* Sender, Integer TabIndex, const TRect& TabRect)>;
using TPageEvent = std::function<void(TObject* Sender, TVazOfficePage* APage)>;
using TTabMovedEvent = std::function<void(TObject* Sender, Integer FromPos, Integer ToPos)>;
using TTabClickEvent = std::function<void(TObject* Sender, Integer PageIndex)>;
using TTabEvent = std::function<void(TObject* Sender, Integer PageIndex)>;
using TTabEditDoneEvent = std::function<void(TObject* Sender, Integer PageIndex, String& Value)>;
using TTabUndockingEvent = std::function<void(TObject* Sender, TVazOfficePage* APage, bool& Allow)>;

// The status bar, panel and toolbar units have classes, routines and types of these names that
// differ.
namespace VazOfficePager {

enum class TGradientDirection { gdHorizontal, gdVertical };

}  // namespace VazOfficePager

template <>
const std::vector<String>& EnumIdents<VazOfficePager::TGradientDirection>();

namespace VazOfficePager {

using TTabChangingEvent = std::function<void(TObject* Sender, Integer FromPage, Integer ToPage, bool& AllowChange)>;
using PageStylers::TDbgList;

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
class TVistaBackground : public TPersistent {
public:
    // Copies the colours silently, then the gradient kinds through their setters.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;
    Integer Steps() const { return FSteps; }
    void SetSteps(Integer Value) { Store(FSteps, Value); }
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { Store(FColor, Value); }
    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor Value) { Store(FColorTo, Value); }
    TColor ColorMirror() const { return FColorMirror; }
    void SetColorMirror(TColor Value) { Store(FColorMirror, Value); }
    TColor ColorMirrorTo() const { return FColorMirrorTo; }
    void SetColorMirrorTo(TColor Value) { Store(FColorMirrorTo, Value); }
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value) { Store(FBorderColor, Value); }
    TGDIPGradient Gradient() const { return FGradient; }
    void SetGradient(TGDIPGradient Value) { Store(FGradient, Value); }
    TGDIPGradient GradientMirror() const { return FGradientMirror; }
    void SetGradientMirror(TGDIPGradient Value) { Store(FGradientMirror, Value); }

    TNotifyEvent OnChange;

private:
    template <typename T>
    void Store(T& Field, T Value) {
        if (Field == Value) return;
        Field = Value;
        if (OnChange) OnChange(this);
    }

    Integer FSteps = 64;
    TColor FColor = clWhite, FColorTo = clWhite;
    TColor FColorMirror = clSilver, FColorMirrorTo = clWhite;
    TColor FBorderColor = clGray;
    TGDIPGradient FGradientMirror = TGDIPGradient::ggVertical, FGradient = TGDIPGradient::ggVertical;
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

// ---------------------------------------------------------------------------------------------
// The pager's buttons

class TPageButtonSettings : public TPersistent {
public:
    TPageButtonSettings();
    ~TPageButtonSettings() override;
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    bool CloseButton() const { return FCloseButton; }
    void SetCloseButton(bool Value) { Store(FCloseButton, Value); }
    bool PageListButton() const { return FPageListButton; }
    void SetPageListButton(bool Value) { Store(FPageListButton, Value); }
    bool ClosedListButton() const { return FClosedListButton; }
    void SetClosedListButton(bool Value) { Store(FClosedListButton, Value); }
    bool ScrollButtonsAlways() const { return FScrollButtonsAlways; }
    void SetScrollButtonsAlways(bool Value) { Store(FScrollButtonsAlways, Value); }
    bool FirstButton() const { return FFirstButton; }
    void SetFirstButton(bool Value) { Store(FFirstButton, Value); }
    bool LastButton() const { return FLastButton; }
    void SetLastButton(bool Value) { Store(FLastButton, Value); }
    TCloseButtonLook CloseButtonLook() const { return FCloseButtonLook; }
    void SetCloseButtonLook(TCloseButtonLook Value) { Store(FCloseButtonLook, Value); }
    Integer ButtonSize() const { return FButtonSize; }
    void SetButtonSize(Integer Value) { Store(FButtonSize, Value); }
    bool ShowInsertButton() const { return FShowInsertButton; }
    void SetShowInsertButton(bool Value) { Store(FShowInsertButton, Value); }

    // Pictures are assigned into the owned ones and always notify.
    TGDIPPicture* CloseButtonPicture() const { return FCloseButtonPicture.get(); }
    void SetCloseButtonPicture(TGDIPPicture* Value) { Picture(FCloseButtonPicture, Value); }
    TGDIPPicture* PageListButtonPicture() const { return FPageListButtonPicture.get(); }
    void SetPageListButtonPicture(TGDIPPicture* Value) { Picture(FPageListButtonPicture, Value); }
    TGDIPPicture* ScrollButtonPrevPicture() const { return FScrollButtonPrevPicture.get(); }
    void SetScrollButtonPrevPicture(TGDIPPicture* Value) { Picture(FScrollButtonPrevPicture, Value); }
    TGDIPPicture* ScrollButtonNextPicture() const { return FScrollButtonNextPicture.get(); }
    void SetScrollButtonNextPicture(TGDIPPicture* Value) { Picture(FScrollButtonNextPicture, Value); }
    TGDIPPicture* ScrollButtonFirstPicture() const { return FScrollButtonFirstPicture.get(); }
    void SetScrollButtonFirstPicture(TGDIPPicture* Value) { Picture(FScrollButtonFirstPicture, Value); }
    TGDIPPicture* ScrollButtonLastPicture() const { return FScrollButtonLastPicture.get(); }
    void SetScrollButtonLastPicture(TGDIPPicture* Value) { Picture(FScrollButtonLastPicture, Value); }
    TGDIPPicture* ClosedListButtonPicture() const { return FClosedListButtonPicture.get(); }
    void SetClosedListButtonPicture(TGDIPPicture* Value) { Picture(FClosedListButtonPicture, Value); }

    const String& CloseButtonHint() const { return FCloseButtonHint; }
    void SetCloseButtonHint(const String& Value) { FCloseButtonHint = Value; }
    const String& InsertButtonHint() const { return FInsertButtonHint; }
    void SetInsertButtonHint(const String& Value) { FInsertButtonHint = Value; }
    const String& PageListButtonHint() const { return FPageListButtonHint; }
    void SetPageListButtonHint(const String& Value) { FPageListButtonHint = Value; }
    const String& ScrollButtonNextHint() const { return FScrollButtonNextHint; }
    void SetScrollButtonNextHint(const String& Value) { FScrollButtonNextHint = Value; }
    const String& ScrollButtonPrevHint() const { return FScrollButtonPrevHint; }
    void SetScrollButtonPrevHint(const String& Value) { FScrollButtonPrevHint = Value; }
    const String& ScrollButtonFirstHint() const { return FScrollButtonFirstHint; }
    void SetScrollButtonFirstHint(const String& Value) { FScrollButtonFirstHint = Value; }
    const String& ScrollButtonLastHint() const { return FScrollButtonLastHint; }
    void SetScrollButtonLastHint(const String& Value) { FScrollButtonLastHint = Value; }
    const String& ClosedListButtonHint() const { return FClosedListButtonHint; }
    void SetClosedListButtonHint(const String& Value) { FClosedListButtonHint = Value; }

    // ButtonSize times the scale, rounded.
    Integer GetScaledButtonSize() const;

    TNotifyEvent OnChange;
    Single FDPIScale = 1.0f;
    // The vertical glyphs that stand in for unchanged scroll pictures on left and right tabs.
    std::unique_ptr<TGDIPPicture> FScrollButtonDownPicture, FScrollButtonDownLastPicture;
    std::unique_ptr<TGDIPPicture> FScrollButtonUpPicture, FScrollButtonUpFirstPicture;
    bool FPrevPictureChanged = false, FNextPictureChanged = false;
    bool FFirstPictureChanged = false, FLastPictureChanged = false;

private:
    template <typename T>
    void Store(T& Field, T Value) {
        if (Field == Value) return;
        Field = Value;
        if (OnChange) OnChange(this);
    }
    void Picture(const std::unique_ptr<TGDIPPicture>& Field, TGDIPPicture* Value);
    void PictureChanged(TObject* Sender);

    bool FPageListButton = false, FCloseButton = false;
    std::unique_ptr<TGDIPPicture> FScrollButtonNextPicture, FScrollButtonPrevPicture;
    std::unique_ptr<TGDIPPicture> FPageListButtonPicture, FCloseButtonPicture;
    String FScrollButtonPrevHint = "Previous", FScrollButtonNextHint = "Next";
    String FCloseButtonHint = "Close", FPageListButtonHint = "Page List";
    bool FScrollButtonsAlways = false;
    std::unique_ptr<TGDIPPicture> FScrollButtonFirstPicture, FScrollButtonLastPicture;
    String FScrollButtonFirstHint = "First", FScrollButtonLastHint = "Last";
    bool FLastButton = false, FFirstButton = false;
    String FClosedListButtonHint = "Closed Pages";
    std::unique_ptr<TGDIPPicture> FClosedListButtonPicture;
    bool FClosedListButton = false;
    TCloseButtonLook FCloseButtonLook = TCloseButtonLook::cblOffice;
    Integer FButtonSize = 18;
    bool FShowInsertButton = false;
    String FInsertButtonHint = "Insert new page";
};

// The drawn close button of the Chrome look: a cross on a dark circle while hot.
class TVazPagerButton : public TGraphicControl {
public:
    explicit TVazPagerButton(TComponent* AOwner);
    void Dispatch(TMessage& Message) override;
    bool MouseInside() const { return FMouseEnter; }
    bool Pressed() const { return FMouseDown; }

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;

private:
    void SetHot(bool Value);

    bool FMouseEnter = false;
    TNotifyEvent FOnMouseLeave, FOnMouseEnter;
    bool FTransparent = true;
    bool FMouseDown = false;
    bool FDrawClose = true;
};

// ---------------------------------------------------------------------------------------------
// Stylers

// The look several pagers share: tab and page colour sets, the colours of the pagers' own buttons
// and a few switches; every change goes to each registered pager as a change code.
class TCustomVazOfficePagerStyler : public TComponent {
public:
    using TTabAppearance = VazOfficePager::TTabAppearance;
    using TVistaBackground = VazOfficePager::TVistaBackground;

    explicit TCustomVazOfficePagerStyler(TComponent* AOwner);
    ~TCustomVazOfficePagerStyler() override;
    // From another styler: tab and page sets, round edges, blend factor, shadow and 3D.
    void Assign(TPersistent* Source) override;

    void AddControl(TVazOfficePager* Pager);     // no duplicate test
    void RemoveControl(TVazOfficePager* Pager);  // the first occurrence
    Integer ControlCount() const { return FControlList->Count(); }
    // Change codes: 1 tabs, 2 pages or look, 3 round edges, 4 buttons, 5 tab font.
    void NotifyControls(Integer Code);
    void NotifyTones(const TColorTones& Tones);
    virtual void ReapplyTones() {}

    TTabAppearance* TabAppearance() const { return FTabAppearance.get(); }
    void SetTabAppearance(TTabAppearance* Value) { FTabAppearance->Assign(Value); }
    TVistaBackground* PageAppearance() const { return FPageAppearance.get(); }
    void SetPageAppearance(TVistaBackground* Value) { FPageAppearance->Assign(Value); }
    TGlowButtonAppearance* GlowButtonAppearance() const { return FGlowButtonAppearance.get(); }
    void SetGlowButtonAppearance(TGlowButtonAppearance* Value) { FGlowButtonAppearance->Assign(Value); }
    bool RoundEdges() const { return FRoundEdges; }
    void SetRoundEdges(bool Value);  // always notifies
    Integer BlendFactor() const { return FBlendFactor; }
    void SetBlendFactor(Integer Value) { FBlendFactor = Value; }
    bool ShowShadow() const { return FShowShadow; }
    void SetShowShadow(bool Value);
    bool Show3D() const { return FShow3D; }
    void SetShow3D(bool Value);
    TTabRounding TabRounding() const { return FTabRounding; }
    void SetTabRounding(TTabRounding Value);
    bool AutoThemeAdapt() const { return FAutoThemeAdapt; }
    virtual void SetAutoThemeAdapt(bool Value) { FAutoThemeAdapt = Value; }

protected:
    // The sets and look switches, for a styler that publishes them (TVazOfficePagerOfficeStyler).
    static std::vector<TPropInfo> SetRows();
    void Notification(TComponent* AComponent, TOperation Operation) override;

    std::unique_ptr<VazOfficePager::TDbgList> FControlList;
    std::unique_ptr<TTabAppearance> FTabAppearance;
    std::unique_ptr<TVistaBackground> FPageAppearance;
    bool FRoundEdges = true;
    bool FAutoThemeAdapt = false;
    std::unique_ptr<TGlowButtonAppearance> FGlowButtonAppearance;
    Integer FBlendFactor = 50;
    bool FShowShadow = true;
    bool FShow3D = true;
    TTabRounding FTabRounding = 1;
};

// Fills Appearance with the colours of a new styler's buttons.
void SetDefaultPagerButtonColors(TGlowButtonAppearance* Appearance);

// ---------------------------------------------------------------------------------------------
// The in-place caption editor and the floating window

class TPagerEdit : public TEdit {
public:
    using TEdit::TEdit;
};

class IFloatingPagerWindow {
public:
    static constexpr const char* IID = "{26C994ED-F15A-4CBC-92FF-5DD24E3D24C6}";
    virtual ~IFloatingPagerWindow() = default;
    virtual TVazOfficePager* VazPager() = 0;
    virtual void SetVazPager(TVazOfficePager* Value) = 0;
};

// The window a page floats in.
class TFloatingPagerWindow : public TForm, public IFloatingPagerWindow {
public:
    using TForm::TForm;
    TVazOfficePager* VazPager() override { return FVazPager; }
    void SetVazPager(TVazOfficePager* Value) override { FVazPager = Value; }

private:
    TVazOfficePager* FVazPager = nullptr;
};

// Makes a floating window owned by AOwner: a form that implements IFloatingPagerWindow.
using TFloatingPagerWindowClass = std::function<TForm*(TComponent* AOwner)>;

// ---------------------------------------------------------------------------------------------
// The page

class TVazOfficePage : public TCustomControl {
public:
    using TTabAppearance = VazOfficePager::TTabAppearance;
    using TVistaBackground = VazOfficePager::TVistaBackground;

    explicit TVazOfficePage(TComponent* AOwner);
    ~TVazOfficePage() override;
    // From another page only; plain values without the setters' side effects.
    void Assign(TPersistent* Source) override;
    void SetParent(TWinControl* AParent) override;
    void Dispatch(TMessage& Message) override;
    // A caption equal to the name follows a rename.
    void SetName(const String& Value) override;
    const TPropTable* PublishedProperties() const override;

    TVazOfficePager* VazOfficePager() const { return FVazOfficePager; }
    void SetVazOfficePager(TVazOfficePager* Value);
    // The position in the pager, -1 without one; writing moves the page.
    Integer PageIndex() const;
    void SetPageIndex(Integer Value);
    // The order number of the settings string.
    Integer TabIndex() const { return FTabIndex; }
    void SetTabIndex(Integer Value) { FTabIndex = Value; }

    void SetFloating(Integer X, Integer Y);
    void SetFloating(Integer X, Integer Y, Integer W, Integer H);
    // The floating window the page sits in, or nullptr.
    IFloatingPagerWindow* FloatingWindow();
    TForm* GetFloatingWindow();
    void ShowShortCutHint();
    void HideShortCutHint();
    void SelectFirstControl() { SelectFirst(); }

    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value);
    const String& WideCaption() const { return FWideCaption; }
    void SetWideCaption(const String& Value);
    // Caption, or WideCaption while Caption is empty.
    const String& TabCaption() const { return FCaption.empty() ? FWideCaption : FCaption; }
    const String& Text() const { return FText; }
    void SetText(const String& Value);
    const String& Badge() const { return FBadge; }
    void SetBadge(const String& Value);
    TColor BadgeColor() const { return FBadgeColor; }
    void SetBadgeColor(TColor Value);
    TColor BadgeTextColor() const { return FBadgeTextColor; }
    void SetBadgeTextColor(TColor Value);
    TGDIPPicture* Picture() const { return FIPicture.get(); }
    void SetPicture(TGDIPPicture* Value);
    TGDIPPicture* DisabledPicture() const { return FIDisabledPicture.get(); }
    void SetDisabledPicture(TGDIPPicture* Value);
    TImageIndex ImageIndex() const { return FImageIndex; }
    void SetImageIndex(TImageIndex Value);
    bool TabVisible() const { return FTabVisible; }
    void SetTabVisible(bool Value);
    bool TabEnabled() const { return FTabEnabled; }
    void SetTabEnabled(bool Value);
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    bool ShowCheckBox() const { return FShowCheckBox; }
    void SetShowCheckBox(bool Value);
    bool ShowClose() const { return FShowClose; }
    void SetShowClose(bool Value);
    bool Glow() const { return FGlow; }
    void SetGlow(bool Value);
    TColor GlowColor() const { return FGlowColor; }
    void SetGlowColor(TColor Value) { FGlowColor = Value; }
    bool Locked() const { return FLocked; }
    void SetLocked(bool Value) { FLocked = Value; }
    const String& TabHint() const { return FTabHint; }
    void SetTabHint(const String& Value) { FTabHint = Value; }
    const String& ShortCutHint() const { return FShortCutHintText; }
    void SetShortCutHint(const String& Value) { FShortCutHintText = Value; }
    TShortCutHintPos ShortCutHintPos() const { return FShortCutHintPos; }
    void SetShortCutHintPos(TShortCutHintPos Value) { FShortCutHintPos = Value; }
    TShortCutHintWindow* ShortCutHintWindow() const { return FShortCutHint; }
    TTabAppearance* TabAppearance() const { return FTabAppearance.get(); }
    void SetTabAppearance(TTabAppearance* Value) { FTabAppearance->Assign(Value); }
    bool UseTabAppearance() const { return FUseTabAppearance; }
    void SetUseTabAppearance(bool Value);
    TVistaBackground* PageAppearance() const { return FPageAppearance.get(); }
    void SetPageAppearance(TVistaBackground* Value) { FPageAppearance->Assign(Value); }
    bool UsePageAppearance() const { return FUsePageAppearance; }
    void SetUsePageAppearance(bool Value);
    TTabProgress* Progress() const { return FProgress.get(); }
    void SetProgress(TTabProgress* Value) { FProgress->Assign(Value); }
    TVazHintInfo* OfficeHint() const { return FOfficeHint.get(); }
    void SetOfficeHint(TVazHintInfo* Value) { FOfficeHint->Assign(Value); }
    TObject* PageObject() const { return FObject; }
    void SetPageObject(TObject* Value) { FObject = Value; }
    // The background erase is skipped.
    bool OptimizePaint() const { return FOptimizePaint; }
    void SetOptimizePaint(bool Value) { FOptimizePaint = Value; }
    // The glow close button and the drawn one, while the tab shows them.
    TVazGlowButton* CloseButton() const { return FCloseButton; }
    TVazPagerButton* CloseButtonChrome() const { return FCloseButtonChrome; }

    TNotifyEvent OnShow;
    TNotifyEvent OnHide;

protected:
    void WndProc(TMessage& Message) override;
    void AdjustClientRect(TRect& Rect) override;
    void Paint() override;
    void ReadState(TReader* Reader) override;

private:
    friend class TVazOfficePager;
    void PictureChanged(TObject* Sender);
    void TabFontChanged(TObject* Sender);
    void TabAppearanceChanged(TObject* Sender);
    void PageAppearanceChanged(TObject* Sender);
    void ProgressChanged(TObject* Sender);
    // The pager's tab layout after a change of what the tab shows.
    void Relayout();
    void CaptionChanged();
    void RepaintPagerAndPage();
    void HoverGlowTick(TObject* Sender);
    void FreeGlowTimer();
    void PaintBody(TCanvas* ACanvas, const TRect& R, VazOfficePager::TVistaBackground* S, bool GlassFrame, bool RoundEdges);

    bool FTabVisible = true;
    TVazOfficePager* FVazOfficePager = nullptr;
    String FCaption;
    bool FTabEnabled = true;
    TImageIndex FImageIndex = -1;
    TTimer* FTimer = nullptr;
    Integer FTimeInc = 0, FStepHover = 0, FStepPush = 0;
    TGlowState FGlowState = TGlowState::gsHover;
    String FTabHint;
    std::unique_ptr<TVazHintInfo> FOfficeHint;
    std::unique_ptr<TGDIPPicture> FIPicture, FIDisabledPicture;
    bool FUpdatingParent = false;
    TShortCutHintWindow* FShortCutHint = nullptr;
    TShortCutHintPos FShortCutHintPos = TShortCutHintPos::shpTop;
    String FShortCutHintText;
    bool FShowClose = true;
    bool FUseTabAppearance = false;
    std::unique_ptr<TTabAppearance> FTabAppearance;
    std::unique_ptr<TVistaBackground> FPageAppearance;
    bool FUsePageAppearance = false;
    std::unique_ptr<TBitmap> FBkgCache;
    bool FValidCache = false;
    String FWideCaption;
    bool FShowCheckBox = false, FChecked = false;
    TVazGlowButton* FCloseButton = nullptr;
    TVazPagerButton* FCloseButtonChrome = nullptr;
    std::unique_ptr<TTabProgress> FProgress;
    bool FGlow = false;
    TColor FGlowColor = clRed;
    TColor FTxtColor = clNone;
    Integer FTabIndex = 0;
    bool FOptimizePaint = false;
    bool FEnablePaint = false;
    bool FLocked = false;
    TVazOfficePager* FParentPager = nullptr;
    bool FFloating = false;
    bool FDraggingAccept = false;
    TColor FBadgeColor = clRed, FBadgeTextColor = clWhite;
    String FBadge;
    TObject* FObject = nullptr;
    String FText;
    TRect FTabRect{-1, -1, -1, -1};
};

// ---------------------------------------------------------------------------------------------
// The pager

class TVazOfficePager : public TCustomControl, public IVexonTones {
public:
    using TTabAppearance = VazOfficePager::TTabAppearance;
    using TVistaBackground = VazOfficePager::TVistaBackground;

    explicit TVazOfficePager(TComponent* AOwner);
    ~TVazOfficePager() override;
    void SetParent(TWinControl* AParent) override;
    void Dispatch(TMessage& Message) override;
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
    void DragDrop(TObject* Source, Integer X, Integer Y) override;
    const TPropTable* PublishedProperties() const override;
    // Whether the previous and next scroll pictures are the user's, kept with the properties.
    void DefineProperties(TFiler* Filer) override;

    // Page list, in tab order.
    TVazOfficePage* AddVazPage();
    Integer AddVazPage(TVazOfficePage* VazPage);
    Integer AddVazPage(const String& PageCaption);
    TVazOfficePage* CloneVazPage(TVazOfficePage* AVazPage);
    void RemoveVazPage(TVazOfficePage* VazPage);  // does not free it
    void ClearVazPages();
    void MoveVazPage(Integer CurIndex, Integer NewIndex);
    // Docks every floating page back, shows every tab and sorts the pages by their TabIndex.
    void ResetPages();
    TVazOfficePage* PageByName(const String& Value) const;
    TVazOfficePage* PageByCaption(const String& Value) const;
    TVazOfficePage* VazPages(Integer Index) const;  // range error out of the list
    Integer VazPageCount() const { return FVazPages->Count(); }
    Integer VazPageVisibleCount() const;
    Integer IndexOfPage(TVazOfficePage* VazPage) const { return FVazPages->IndexOf(VazPage); }
    TVazOfficePage* PageAtTabIndex(Integer TabIndex) const;
    TVazOfficePage* FindNextPage(TVazOfficePage* CurPage, bool GoForward, bool CheckTabVisible) const;
    void SelectNextPage(bool GoForward);
    void InitOrder();
    // The order number a new page takes: one above every docked and floating page's.
    Integer NextTabIndex() const;
    Integer IndexOfTabAt(Integer X, Integer Y) { return GetTabAt(X, Y); }
    TRect GetTabRect(Integer PageIndex) { return GetTabRectEx(0, PageIndex, true); }
    TRect GetTabRect(TVazOfficePage* Page) { return GetTabRect(IndexOfPage(Page)); }
    // Marks the pager loaded, for pagers made in code.
    void Init() { FPropertiesLoaded = true; }
    Integer VisibleTabCount() const;

    Integer ActivePageIndex() const { return FActivePageIndex; }
    void SetActivePageIndex(Integer Value);
    TVazOfficePage* ActivePage() const;
    void SetActivePage(TVazOfficePage* Value);
    Integer HotPageIndex() const { return FHotPageIndex; }

    // Layout.
    TRect GetTabsAreaRect();
    TRect GetButtonsRect();
    TRect GetTabStripRect();
    TRect GetPageRect();
    void AlignPage(TVazOfficePage* Page);
    void AlignPages();
    TRect GetTabRectEx(Integer StartIndex, Integer PageIndex, bool UseScroll);
    Integer GetTabAt(Integer X, Integer Y);
    void InvalidateTab(Integer PageIndex);
    void UpdateMultiLine();
    void UpdateActiveRow();
    void UpdateTabScroller();
    // The scroll range that lets the last visible tab show; Found when a start was found.
    Integer CalcScrollMax(bool& Found);
    void ScrollToFirst();
    void ScrollToLast();
    void ScrollPrevTab();
    void ScrollNextTab();
    TSize GetTabPictureSize(Integer PageIndex);
    TSize GetTabTextSize(Integer PageIndex);
    // The along-the-tab coordinates of a fixed-width tab's content; the rest stays the caller's.
    void GetTabContentRects(Integer PageIndex, TRect& CloseRect, TRect& ImageRect, TRect& TextRect);
    TRect GetCheckBoxRect(Integer PageIndex);
    bool PtInCheckBox(Integer PageIndex, Integer X, Integer Y);
    // The length of a tab along the strip.
    Integer GetTabLength(Integer PageIndex);
    Integer RowCount() const { return FMultiLineRowCount; }
    // Row r (1 to RowCount): first and last page index.
    TPoint TabRow(Integer Row) const { return FTabRows.at(size_t(Row)); }
    Integer TabRowSize() const { return FTabRowSize; }

    // Button areas.
    TRect GetScrollButtonsRect();
    TRect GetFirstButtonRect();
    TRect GetPrevButtonRect();
    TRect GetNextButtonRect();
    TRect GetLastScrollButtonRect();
    TRect GetClosedListButtonRect();
    TRect GetPageListButtonRect();
    TRect GetCloseButtonRect(Integer PageIndex);
    TRect GetInsertButtonRect();
    Integer GetLastShownTab();
    bool PtInInsertButton(Integer X, Integer Y);
    void InvalidateInsertButton();

    // Derived look values.
    bool IsDefaultTabShape() const;
    Integer GetLeftRampSize() const;
    Integer GetRightRampSize() const;
    Integer ActiveNeighbourSide(Integer PageIndex) const;
    bool IsGlassActive() const;
    bool IsGlassFrameUsed();
    void UpdateGlassFrame();
    bool IsGlowEnabled() const { return FGlow && !FItones; }
    bool GetShow3D() const;
    bool GetShowShadow() const;
    // The tab colour set in use for the page, and the page colour set.
    TTabAppearance* TabAppearanceOf(TVazOfficePage* Page) const;
    TVistaBackground* PageAppearanceOf(TVazOfficePage* Page) const;
    TTabAppearance* CurrentTabAppearance() const;
    TVistaBackground* CurrentPageAppearance() const;

    // Styler side.
    void ApplyStylerChange(Integer Code);
    void SetPageCachesValid(bool Value);
    void CopyPageAppearanceToPages(TVistaBackground* Value);
    void CopyTabAppearanceToPages(TTabAppearance* Value);
    void SetColorTones(TColorTones ATones) override;
    const TColorTones& Tones() const { return FTones; }
    bool TonesApplied() const { return FItones; }

    // Buttons and closing.
    void UpdateButtons();
    void UpdateClosedListButton();
    void CloseButtonClick(TObject* Sender);
    bool CloseActivePage();
    bool OpenClosedPage(TVazOfficePage* Page);
    void OpenAllClosedPages();
    bool CloseButtonEnabled() const;
    TStringList* ClosedPageList() const { return FClosedPageList.get(); }
    // Opens the menus the two list buttons open.
    void ShowClosedListMenu();
    void ShowPageListMenu();
    void UpdateGlowTimer();
    Integer GlowStep() const { return FStepHover; }
    TTimer* GlowTimer() const { return FBrGlowTimer; }
    // The close buttons waiting for their posted destruction.
    Integer PendingCloseButtonCount() const { return Integer(FDyingButtons.size()); }

    // Keyboard and key tips.
    void ShowAllShortCutHints();
    void HideAllShortCutHints();
    bool ShortCutHintsShowing() const { return FTabShortCutHintShowing; }
    TShortCutHintWindow* AddShortCutHintWindow();
    void RemoveShortCutHintWindow(TShortCutHintWindow* Window);
    bool IsPageTabVisible(Integer Index) const;
    TPagerEdit* PagerEdit() const { return FPagerEdit; }

    // Floating pages and docking.
    void FloatPage(TVazOfficePage* Page, Integer X, Integer Y) { FloatPageEx(Page, X, Y, -1, -1); }
    void FloatPageEx(TVazOfficePage* Page, Integer X, Integer Y, Integer Width, Integer Height);
    TVazOfficePager* CreateClonePager(TForm* Form);
    void CopySettingsFrom(TVazOfficePager* Pager);
    Integer FloatingPageCount() const { return FFloatingPages ? FFloatingPages->Count() : 0; }
    TVazOfficePage* GetFloatingPages(Integer Index) const;
    TVazOfficePager* ClonedOfPager() const { return FClonedOfPager; }
    TControl* DockClientAt(const TPoint& P);
    TVazOfficePage* DockedPage(TControl* Control) const;
    TArrowWindow* ReorderIndicator() const { return FArrow; }
    // The drag-out loop; X, Y in screen coordinates.
    void DragOutTab(TShiftState Shift, Integer X, Integer Y, TVazOfficePage* Page);
    bool DraggingOut() const { return FDragging; }

    // The settings string and its file of one line.
    String Settings();
    void SetSettings(const String& Value);
    void SaveToFile(const String& FileName);
    void LoadFromFile(const String& FileName);

    // Properties.
    TCustomVazOfficePagerStyler* VazOfficePagerStyler() const { return FOfficePagerStyler; }
    void SetVazOfficePagerStyler(TCustomVazOfficePagerStyler* Value);
    TCustomVazOfficePagerStyler* CurrentStyler() const { return FCurrentOfficePagerStyler; }
    TPagerTabSettings* TabSettings() const { return FTabSettings.get(); }
    void SetTabSettings(TPagerTabSettings* Value) { FTabSettings->Assign(Value); }
    TPagerTabScroller* TabScroller() const { return FTabScroller.get(); }
    TPageButtonSettings* ButtonSettings() const { return FButtonSettings.get(); }
    void SetButtonSettings(TPageButtonSettings* Value);
    TTabPosition TabPosition() const { return FTabPosition; }
    void SetTabPosition(TTabPosition Value);
    TAntiAlias AntiAlias() const { return FAntiAlias; }
    void SetAntiAlias(TAntiAlias Value);
    Integer PageMargin() const { return FPageMargin; }
    void SetPageMargin(Integer Value);
    bool RotateTabLeftRight() const { return FRotateTabLeftRight; }
    void SetRotateTabLeftRight(bool Value);
    bool MultiLine() const { return FMultiLine; }
    void SetMultiLine(bool Value);
    Integer FixedTabs() const { return FFixedTabs; }
    void SetFixedTabs(Integer Value);
    bool CloseOnTab() const { return FCloseOnTab; }
    void SetCloseOnTab(bool Value);
    TCloseOnTabPos CloseOnTabPosition() const { return FCloseOnTabPosition; }
    void SetCloseOnTabPosition(TCloseOnTabPos Value);
    bool ShowCloseOnNonSelectedTabs() const { return FShowCloseOnNonSelectedTabs; }
    void SetShowCloseOnNonSelectedTabs(bool Value);
    bool ShowNonSelectedTabs() const { return FShowNonSelectedTabs; }
    void SetShowNonSelectedTabs(bool Value);
    bool FreeOnClose() const { return FFreeOnClose; }
    void SetFreeOnClose(bool Value) { FFreeOnClose = Value; }
    bool Glow() const { return FGlow; }
    void SetGlow(bool Value) { FGlow = Value; }
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    bool TabReorder() const { return FTabReorder; }
    void SetTabReorder(bool Value) { FTabReorder = Value; }
    bool TabEdit() const { return FTabEdit; }
    void SetTabEdit(bool Value) { FTabEdit = Value; }
    TColor TabReorderIndicatorColor() const { return FTabReorderIndicatorColor; }
    void SetTabReorderIndicatorColor(TColor Value) { FTabReorderIndicatorColor = Value; }
    bool AllowTabUndock() const { return FAllowTabUndock; }
    void SetAllowTabUndock(bool Value) { FAllowTabUndock = Value; }
    TBorderIcons FloatingBorderIcons() const { return FFloatingBorderIcons; }
    void SetFloatingBorderIcons(TBorderIcons Value) { FFloatingBorderIcons = Value; }
    TFormBorderStyle FloatingBorderStyle() const { return FFloatingBorderStyle; }
    void SetFloatingBorderStyle(TFormBorderStyle Value) { FFloatingBorderStyle = Value; }
    const TFloatingPagerWindowClass& FloatingPagerWindowClass() const { return FFloatingPagerWindowClass; }
    void SetFloatingPagerWindowClass(TFloatingPagerWindowClass Value) { FFloatingPagerWindowClass = std::move(Value); }
    bool ShowShortCutHints() const { return FShowShortCutHints; }
    void SetShowShortCutHints(bool Value) { FShowShortCutHints = Value; }
    bool ShowTabHint() const { return FShowTabHint; }
    void SetShowTabHint(bool Value) { FShowTabHint = Value; }
    TVazHintInfo* OfficeHint() const { return FOfficeHint.get(); }
    void SetOfficeHint(TVazHintInfo* Value) { FOfficeHint->Assign(Value); }
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    TCustomImageList* DisabledImages() const { return FDisabledImages; }
    void SetDisabledImages(TCustomImageList* Value);
    TPopupMenu* PageListMenu() const { return FPageListMenu; }
    void SetPageListMenu(TPopupMenu* Value);
    TPopupMenu* ClosedListMenu() const { return FClosedListMenu; }
    void SetClosedListMenu(TPopupMenu* Value);
    const String& Text() const { return FText; }
    void SetText(const String& Value);
    bool BufferedPages() const { return FBufferedPages; }
    void SetBufferedPages(bool Value) { FBufferedPages = Value; }
    Single DPIScale() const { return FDPIScale; }
    // 3.6.0.11; assignments are ignored.
    String Version() const;
    void SetVersion(const String&) {}
    TVazGlowButton* ScrollNextButton() const { return FScrollNextButton; }
    TVazGlowButton* ScrollPrevButton() const { return FScrollPrevButton; }
    TVazGlowButton* ScrollFirstButton() const { return FScrollFirstButton; }
    TVazGlowButton* ScrollLastButton() const { return FScrollLastButton; }
    TVazGlowButton* PageListButton() const { return FPageListButton; }
    TVazGlowButton* ClosedListButton() const { return FClosedListButton; }
    TVazGlowButton* GlobalCloseButton() const { return FCloseButtonGlobal; }

    TNotifyEvent OnChange;
    VazOfficePager::TTabChangingEvent OnChanging;
    TOnClosePage OnClosePage;
    TOnClosedPage OnClosedPage;
    TClosedListClick OnClosedListClick;
    TOnPageListClick OnPageListClick;
    TDrawTabEvent OnDrawTab;
    TPageEvent OnInsertPage;
    TTabMovedEvent OnTabMoved;
    TTabClickEvent OnTabClick;
    TTabClickEvent OnTabRightClick;
    TTabClickEvent OnTabDblClick;
    TTabClickEvent OnTabCheckBoxClick;
    TTabEvent OnTabMouseEnter;
    TTabEvent OnTabMouseLeave;
    TTabEditDoneEvent OnTabEditDone;
    TPageEvent OnTabDock;
    TPageEvent OnTabUnDock;
    TTabUndockingEvent OnTabUnDocking;
    TNotifyEvent OnFirstClick;
    TNotifyEvent OnPrevClick;
    TNotifyEvent OnNextClick;
    TNotifyEvent OnLastClick;

protected:
    // New virtuals, in this order.
    virtual void PaintDesignHint();
    virtual bool AllowDefaultPages() { return true; }
    virtual void InsertPage();
    virtual Integer GetVersionNr() const { return 0x0306000B; }

    void WndProc(TMessage& Message) override;
    void CreateWnd() override;
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void AlignControls(TControl* AControl, TRect& Rect) override;
    void Paint() override;
    void ChangeScale(Integer M, Integer D) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void DragOver(TObject* Source, Integer X, Integer Y, TDragState State, bool& Accept) override;
    void DoEndDrag(TObject* Target, Integer X, Integer Y) override;
    void PositionDockRect(TDragDockObject* Source) override;
    void DoAddDockClient(TControl* Client, const TRect& ARect) override;
    void DoRemoveDockClient(TControl* Client) override;

private:
    friend class TVazOfficePage;
    struct TDockEntry {
        TVazOfficePager* Pager;
        TRect Rect;  // the tab band on the screen
    };

    // Lifecycle and the change sequence.
    void ChangeActivePage(Integer Index);
    void ShowPageWithoutOnShow(TVazOfficePage* Page);
    // Hides the page and fires its OnHide.
    void HidePage(TVazOfficePage* Page);
    TCustomForm* ParentForm();
    void TabSettingsChanged(TObject* Sender);
    void ButtonSettingsChanged(TObject* Sender);
    // Shows the information message of a refused setting; false.
    bool Refuse(const char* Message);
    void RepaintPagerAndActivePage();
    void InvalidateTabsArea();

    // Layout helpers.
    bool HorizontalTabs() const { return FTabPosition == TTabPosition::tpTop || FTabPosition == TTabPosition::tpBottom; }
    bool RotatedTabs() const { return !HorizontalTabs() && FRotateTabLeftRight; }
    TFont* TabFont(TVazOfficePage* Page);
    // Font becomes the page's tab font, its height scaled when a styler is assigned.
    void ScaleTabFont(TFont* Font, TVazOfficePage* Page);
    TGDIPPicture* TabPicture(TVazOfficePage* Page);
    Integer CaptionWidth(TVazOfficePage* Page, TFont* Font);
    static TSize SingleLineExtent(TFont* Font, const String& Text);
    void PlaceRows();
    void ScrollTo(Integer Position);
    Integer ScaledButtonSize() const { return FButtonSettings->GetScaledButtonSize(); }
    Integer ScrollButtonCount() const;
    bool ClusterHasButtons() const;
    TRect AlongGroup(const TRect& Group, Integer Start);
    TRect ClusterButtonRect(const TRect& Before, Integer Gap);

    // Painting.
    void DrawTabStrip();
    void DrawTab(Integer PageIndex);
    void PaintTabBody(TVazOfficePage* Page, const TRect& R, TColor Color, TColor ColorTo, TColor Mirror, TColor MirrorTo,
                      TColor Border, TGDIPGradient Gradient, TGDIPGradient GradientMirror);
    void DrawTabContent(Integer PageIndex, TRect R);
    void DrawTabCheckBox(TVazOfficePage* Page, Integer PageIndex);
    void DrawTabBadge(TVazOfficePage* Page, const TRect& R);
    void DrawDefaultTabLines(const TRect& R, TColor Color, TColor Border, TColor HighLight, bool Focused,
                             TVazOfficePage* Page, TColor PixelG, TColor PixelI, TColor PixelP, TColor PixelQ);
    void DrawInsertButton();
    void PaintInsertButton(TCanvas* ACanvas, const TRect& R);
    void DrawButtonsBorder();
    void WMPaint(TMessage& Message);

    // Buttons.
    TVazGlowButton* MakeGlowButton(TNotifyEvent Click);
    void DressButton(TVazGlowButton* Button, TGDIPPicture* Picture, const String& Hint);
    void AssignTonesToButton(TVazGlowButton* Button);
    void UpdateCloseButtons();
    void UpdateScrollButtons();
    void FreeCloseButtons(TVazOfficePage* Page);
    void DeferDestroy(TControl* Button, bool Drawn);
    void DestroyPendingButtons();
    void GlowTimerTick(TObject* Sender);
    void PopupMenuAt(TPopupMenu* Menu, TPoint P, Integer ItemCount, Integer ButtonHeight, bool Flip);

    // Mouse.
    void StartGlow(Integer PageIndex, Integer Inc, TGlowState State);
    void InvalidateGlowingTab(TVazOfficePage* Page);
    void DoTabMouseEnter(Integer PageIndex);
    void DoTabMouseLeave(Integer PageIndex);
    void ReleasePressedTab();
    void LeaveHotTab();
    void CMMouseLeave(TMessage& Message);
    void TabEditExit(TObject* Sender);
    void TabEditKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void TabEditChange(TObject* Sender);
    void StartCaptionEdit();
    void CreateReorderIndicator();
    void DragOutMove(TShiftState Shift, Integer X, Integer Y);
    void EndDragOut();
    bool IsOut(TVazOfficePager* Q, const TPoint& C);

    // Keyboard and hints.
    void TypeShortCutKey(char Key);
    void CMDialogKey(TMessage& Message);
    void CMDialogChar(TMessage& Message);
    void CMFocusChanged(TMessage& Message);
    void CMHintShow(TMessage& Message);
    void WatchForm(bool Watch);
    static LRESULT FormSubclassProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, UINT_PTR Id, DWORD_PTR RefData);

    // Floating and docking.
    // Frees a floating window whose page docked; during a drag-out only after the loop.
    void FreeFloatingWindow(TForm* Window);
    void WMLButtonDblClk(TMessage& Message);
    void CMDockClient(TMessage& Message);
    void CMUnDockClient(TMessage& Message);
    void CMDockNotification(TMessage& Message);

    TColorTones FTones;
    TVazGlowButton* FCloseButtonGlobal = nullptr;
    bool FIsWinXP = false;
    TCustomVazOfficePagerStyler* FInternalOfficePagerStyler = nullptr;
    TCustomVazOfficePagerStyler* FOfficePagerStyler = nullptr;
    TCustomVazOfficePagerStyler* FCurrentOfficePagerStyler = nullptr;
    Integer FPageMargin = 1;
    std::unique_ptr<VazOfficePager::TDbgList> FVazPages;
    bool FPropertiesLoaded = false;
    bool FShowNonSelectedTabs = false;
    std::unique_ptr<TPagerTabSettings> FTabSettings;
    std::unique_ptr<TPagerTabScroller> FTabScroller;
    Integer FActivePageIndex = -1;
    Integer FEditPageIndex = -1;
    String FEditPageCaption;
    Integer FHotPageIndex = -1;
    Integer FDownPageIndex = -1;
    Integer FHintPageIndex = -1;
    TCustomImageList* FImages = nullptr;
    TCustomImageList* FDisabledImages = nullptr;
    TVazOfficePage* FNewPage = nullptr;
    TVazOfficePage* FUndockPage = nullptr;
    bool FShowTabHint = false;
    std::unique_ptr<TVazHintInfo> FOfficeHint;
    TTabPosition FTabPosition = TTabPosition::tpTop;
    TAntiAlias FAntiAlias = TAntiAlias::aaClearType;
    std::unique_ptr<TPageButtonSettings> FButtonSettings;
    TPopupMenu* FPageListMenu = nullptr;
    bool FRotateTabLeftRight = true;
    bool FCloseOnTab = false;
    TVazGlowButton* FPageListButton = nullptr;
    TVazGlowButton* FScrollPrevButton = nullptr;
    TVazGlowButton* FScrollNextButton = nullptr;
    TVazGlowButton* FScrollFirstButton = nullptr;
    TVazGlowButton* FScrollLastButton = nullptr;
    Integer FTabOffSet = 4;
    bool FUseMaxSpace = false;
    bool FFreeOnClose = false;
    std::unique_ptr<VazOfficePager::TDbgList> FShortCutHintWinList;
    HWND FFormSubclassed = nullptr;  // the parent form watched while key tips show
    bool FTabShortCutHintShowing = false;
    String FTabShortCutChars;
    bool FShowShortCutHints = false;
    bool FTabReorder = false;
    bool FTabEdit = false;
    bool FIsClosing = false;
    std::unique_ptr<TBitmap> FButtonsBkg;
    TCloseOnTabPos FCloseOnTabPosition = TCloseOnTabPos::cpRight;
    bool FDesignTime = false;
    bool FBufferedPages = false;
    bool FGlow = true;
    bool FFormScaled = true;
    bool FTransparent = false;
    bool FShowCloseOnNonSelectedTabs = false;
    TVazGlowButton* FClosedListButton = nullptr;
    TPopupMenu* FClosedListMenu = nullptr;
    TPopupMenu* FInternalClosedListMenu = nullptr;
    std::unique_ptr<TStringList> FClosedPageList;
    TTimer* FBrGlowTimer = nullptr;
    Integer FStepHover = 0, FTimeInc = 0;
    TArrowWindow* FArrow = nullptr;
    Integer FFixedTabs = 0;
    bool FIsAeroVista = false;
    TColor FTabReorderIndicatorColor = clBlue;
    bool FInsertButtonHot = false, FInsertButtonDown = false;
    Integer FOldMouseX = 0, FOldMouseY = 0;
    bool FDragging = false;
    bool FAllowTabUndock = false;
    std::vector<TDockEntry> FDockList;
    TVazOfficePager* FClonedOfPager = nullptr;
    std::unique_ptr<VazOfficePager::TDbgList> FFloatingPages;
    TVazOfficePage* FDraggingPage = nullptr;
    TForm* FFloatingWindow = nullptr;
    TBorderIcons FFloatingBorderIcons{TBorderIcon::biSystemMenu, TBorderIcon::biMinimize, TBorderIcon::biMaximize};
    TFormBorderStyle FFloatingBorderStyle = TFormBorderStyle::bsSizeable;
    Integer FDragTabX = 0, FDragTabY = 0;
    bool FTabRoundEdges = true, FShadow = true, FShow3D = true;
    bool FItones = false;
    Single FDPIScale = 1.0f;
    std::unique_ptr<TVistaBackground> FPageAppearance;
    std::unique_ptr<TTabAppearance> FTabAppearance;
    std::unique_ptr<TGlowButtonAppearance> FGlowButtonAppearance;
    TFloatingPagerWindowClass FFloatingPagerWindowClass;
    TPagerEdit* FPagerEdit = nullptr;
    bool FMultiLine = false;
    std::vector<TPoint> FTabRows{TPoint{0, 0}};
    Integer FMultiLineRowCount = 0;
    Integer FTabRowSize = 0;
    bool FReorderStart = false, FUndockStart = false, FEditStart = false;
    TPoint FReorderPt, FUndockPt;
    String FText;
    // Close buttons posted for destruction, freed when the message arrives or with the pager.
    std::vector<TControl*> FDyingButtons;
    // Floating windows whose pages docked during a drag-out, freed when the loop ends.
    std::vector<TForm*> FWindowsToFree;
    // Cleared by the destructor; a nested loop holds a copy to learn that the pager went.
    std::shared_ptr<bool> FAlive;
    // Caption widths by font and text, so that a relayout measures each caption once.
    std::map<String, Integer> FCaptionWidths;
};

// The registered message that frees a close button after its own handler returned.
UINT WM_OPDESTROYCLOSEBTN();

// ---------------------------------------------------------------------------------------------
// Drawing routines the painters and the layout share

// Draws (Draw) and measures a caption in R; TextRect gets the measured rectangle. Alignment 0 left,
// 1 right, 2 centre; Position 0 top, 1 bottom, 2 left, 3 right. Text, else WideText.
void DrawTabText(TCanvas* Canvas, Integer Alignment, const TRect& R, TRect& TextRect, bool WordWrap, bool Ellipsis,
                 Integer Position, TAntiAlias AntiAlias, bool Draw, bool Enabled, TFont* Font,
                 const String& WideText, const String& Text);
// Text shortened (with "..." when AddDots) to fit R, measured by GDI+ (UseGDIPlus, with Font and
// Graphics) or by the canvas.
String TruncateTabText(const String& Text, const TRect& R, bool UseGDIPlus, bool WordWrap, Integer Position,
                       bool AddDots, TGPFont* Font, TCanvas* Canvas, TGPGraphics* Graphics);
TSize GetCanvasTextExtentW(TCanvas* Canvas, const String& Text);
// One image of the list at P (one pixel to the left), keyed on its bottom-left pixel unless it
// has 32 bits; the list itself is not changed.
void DrawTabImageGDIP(TGPGraphics* Graphics, TCanvas* Canvas, TPoint P, bool Enabled, Integer Index,
                      TCustomImageList* ImageList);
// The graphic at P, keyed on its pixel (0, 0) when Key and it is no PNG.
void DrawGraphicGDIP(TGPGraphics* Graphics, TCanvas* Canvas, TPoint P, bool Key, TGraphic* Graphic);

// The two-half body of a tab or page with its border.
void DrawTabFace(TCanvas* Canvas, const TRect& R, TColor Color, TColor ColorTo, TColor ColorMirror,
                 TColor ColorMirrorTo, TGDIPGradient Gradient, TGDIPGradient GradientMirror, TColor BorderColor,
                 Integer Position, bool MultiLine, bool GlassBorder, bool Rotated, bool RoundEdges,
                 TTabProgress* Progress);
// The same halves clipped to the tab outline, then the outline.
void DrawTabShape(TCanvas* Canvas, const TRect& R, TColor Color, TColor ColorTo, TColor ColorMirror,
                  TColor ColorMirrorTo, TGDIPGradient Gradient, TGDIPGradient GradientMirror, TColor BorderColor,
                  Integer Position, bool RotateTabLeftRight, TTabRounding Rounding, TVazTabShape Shape,
                  TTabProgress* Progress);
TGPGraphicsPath* CreateTabShapePath(const TRect& R, TVazTabShape Shape, TTabRounding Rounding, Integer Position,
                                    bool RotateTabLeftRight);
// Kind 0 a rounded rectangle, 3 a slanted leaf; other kinds give an empty path.
TGPGraphicsPath* CreateInsertButtonPath(const TRect& R, Integer Kind, Integer Radius, Integer Position);
void DrawRoundedRectGDIP(TGPGraphics* Graphics, TGPPen* Pen, Integer X, Integer Radius, Integer Height, Integer Width,
                         Integer Y);
void DrawRectGDIP(TGPGraphics* Graphics, TGPPen* Pen, Integer X, Integer Height, Integer Width, Integer Y);
