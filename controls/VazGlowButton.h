// VazGlowButton: the push button of the component library. A windowed control with a glyph (image
// lists or GDI+ pictures), a caption with notes, an optional drop-down part, check and group
// behaviour, an animated colour fade (the glow), auto-repeat, accelerators, key tips and the size
// states of a shrinking ribbon group. Toolbars, pagers and the ribbon derive their buttons from
// TVazCustomGlowButton and drive it through its public fields and hooks.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "graphics/GDIPPicture.h"
#include "graphics/VazGDIP.h"
#include "graphics/VazHintInfo.h"
#include "graphics/VazStyleIF.h"
#include "platform/forms/ActnList.h"
#include "platform/forms/Forms.h"
#include "platform/forms/ImgList.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Timer.h"
#include "platform/rtl/StringList.h"

enum class TGDIPGradient : Byte { ggRadial, ggVertical, ggDiagonalForward, ggDiagonalBackward };

enum class TVazButtonStyle { bsButton, bsCheck };
// absExclusive: a grouped button latched down; absDropDown is never assigned here.
enum class TVazButtonState { absUp, absDisabled, absDown, absDropDown, absExclusive };
enum class TGlowState { gsHover, gsPush, gsNone };
enum class TDropDownPosition { dpRight, dpBottom };
enum class TDropDownDirection { ddDown, ddRight, ddUp };
enum class TFocusType { ftBorder, ftHot, ftHotBorder, ftNone };
enum class TShortCutHintPos {
    shpLeft, shpTop, shpRight, shpBottom, shpCenter, shpAuto, shpTopLeft, shpTopRight, shpAboveTop,
    shpAboveTopLeft, shpAboveTopRight, shpBottomLeft, shpBottomRight, shpBelowBottom, shpBelowBottomLeft,
    shpBelowBottomRight, shpBelowBottomCenter
};
// Where a button sits in a row of joined buttons.
enum class TButtonPosition { bpStandalone, bpLeft, bpMiddle, bpRight };
enum class TButtonSizeState { bsGlyph, bsLabel, bsLarge };
enum class TImageListType { ipActionList, ipOwnLists };
enum class TGlowButtonState { gsNormal, gsHot, gsDown };

namespace VazGlowButton {

// The glyph's place beside the caption; the adjusted kinds push both to that edge.
enum class TButtonLayout {
    blGlyphLeft, blGlyphTop, blGlyphRight, blGlyphBottom, blGlyphLeftAdjusted, blGlyphRightAdjusted,
    blGlyphTopAdjusted, blGlyphBottomAdjusted
};

// Each channel c times min(100 + p, 100) / 100, rounded; a zero channel becomes p when p > 0.
TColor ShadeColorRGB(TColor Color, Integer PercentRed, Integer PercentGreen, Integer PercentBlue);
inline TColor ShadeColor(TColor Color, Integer Percent) { return ShadeColorRGB(Color, Percent, Percent, Percent); }

// A picture as painting decodes it, kept while the picture's bytes stay the same.
struct TDecodedPicture {
    TMemoryStream Data;  // the bytes it was decoded from
    std::unique_ptr<TGPImage> Image;
};

// A text's measured boxes, kept while the text, font, layout box, format and rendering stay the
// same: a repaint then lays the text out only to draw it.
class TMeasuredText {
public:
    // Shown gives the text as the layout is handed it, when it differs from Text.
    TGPRectF Measure(TGPGraphics& Graphics, const String& Text, const String& FamilyName, TGPFont& Font, REAL Size,
                     INT Style, const TGPRectF& LayoutRect, TGPStringFormat& Format,
                     const std::function<String()>& Shown = {});

private:
    struct TInputs {
        String Text, FamilyName;
        REAL Size = 0;
        INT Style = 0;
        REAL X = 0, Y = 0, Width = 0, Height = 0;
        INT Flags = 0;
        StringAlignment Align{}, LineAlign{};
        HotkeyPrefix Prefix{};
        StringTrimming Trimming{};
        TextRenderingHint Rendering{};
        bool operator==(const TInputs&) const = default;
    };
    struct TEntry {
        TInputs Inputs;
        TGPRectF Box;
    };
    // A button measures its text at each size state and again to paint: one entry for each,
    // the oldest making way.
    static constexpr size_t Capacity = 4;
    std::vector<TEntry> FEntries;
};

// Text as Format (wrapping) lays it out in a box Width wide in Font of Em pixels, with each word
// of many lines broken into lines where it no longer fits. Wrapping such a word, the text layout
// shapes what is left of it again for every line it breaks off, the square of its length; given
// the lines, it only breaks between words. A line does not end between a hotkey prefix and the
// character it marks.
String BreakLongWords(TGPGraphics& G, const String& Text, TGPFont& Font, TGPStringFormat& Format, REAL Width, Integer Em);

}  // namespace VazGlowButton

// The identifiers form files write (VazGlowButtonPublished.cpp).
template <>
const std::vector<String>& EnumIdents<TGDIPGradient>();
template <>
const std::vector<String>& EnumIdents<TVazButtonStyle>();
template <>
const std::vector<String>& EnumIdents<TDropDownPosition>();
template <>
const std::vector<String>& EnumIdents<TDropDownDirection>();
template <>
const std::vector<String>& EnumIdents<TFocusType>();
template <>
const std::vector<String>& EnumIdents<TShortCutHintPos>();
template <>
const std::vector<String>& EnumIdents<TButtonPosition>();
template <>
const std::vector<String>& EnumIdents<TButtonSizeState>();
template <>
const std::vector<String>& EnumIdents<TImageListType>();
template <>
const std::vector<String>& EnumIdents<VazGlowButton::TButtonLayout>();

class TVazCustomGlowButton;

using TGlowButtonDrawEvent = std::function<void(TObject* Sender, TCanvas* Canvas, TRect Rect, TGlowButtonState State)>;
using TSetButtonSizeEvent = std::function<void(TObject* Sender, Integer& W, Integer& H)>;
using TOnGetShortCutHintPos =
    std::function<void(TObject* Sender, TButtonSizeState ButtonSizeState, TShortCutHintPos& ShortCutHintPosition)>;

// The program-wide glow fade interval in milliseconds; 0 or less turns fading off.
extern Integer GlowSpeed;
// The last DrawSplitLineAlways assigned to any glow button decides for all of them.
extern bool GlobalDrawSplitLine;

// Percent (0..100) of A over B per channel; 100 or more gives A, 0 or less (or A = clNone) B.
TColor BlendGlowColors(TColor A, TColor B, Integer Percent);
// Steps solid bands from ColorFrom to ColorTo (0 steps count as 1), across or down Rect.
void DrawGradientBands(TCanvas* Canvas, TColor ColorFrom, TColor ColorTo, bool Horizontal, const TRect& Rect,
                       Integer Steps);
// DT_HIDEPREFIX when the control's top-level window hides accelerators, else 0.
Integer QueryHidePrefix(TControl* Control);

// ---------------------------------------------------------------------------------------------
// Colour set

class TGlowButtonAppearance : public TPersistent {
public:
    TGlowButtonAppearance();
    // Copies every colour, gradient and switch but BorderColorFocused.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

#define VAZ_GLOW_PROPERTY(Type, Name) \
    Type Name() const { return F##Name; } \
    void Set##Name(Type Value)
    VAZ_GLOW_PROPERTY(TColor, BorderColor);
    VAZ_GLOW_PROPERTY(TColor, BorderColorHot);
    VAZ_GLOW_PROPERTY(TColor, BorderColorDown);
    VAZ_GLOW_PROPERTY(TColor, BorderColorDisabled);
    VAZ_GLOW_PROPERTY(TColor, BorderColorChecked);
    VAZ_GLOW_PROPERTY(TColor, BorderColorFocused);
    VAZ_GLOW_PROPERTY(TColor, Color);
    VAZ_GLOW_PROPERTY(TColor, ColorTo);
    VAZ_GLOW_PROPERTY(TColor, ColorDown);
    VAZ_GLOW_PROPERTY(TColor, ColorDownTo);
    VAZ_GLOW_PROPERTY(TColor, ColorHot);
    VAZ_GLOW_PROPERTY(TColor, ColorHotTo);
    VAZ_GLOW_PROPERTY(TColor, ColorChecked);
    VAZ_GLOW_PROPERTY(TColor, ColorCheckedTo);
    VAZ_GLOW_PROPERTY(TColor, ColorDisabled);
    VAZ_GLOW_PROPERTY(TColor, ColorDisabledTo);
    VAZ_GLOW_PROPERTY(TColor, ColorMirror);
    VAZ_GLOW_PROPERTY(TColor, ColorMirrorTo);
    VAZ_GLOW_PROPERTY(TColor, ColorMirrorHot);
    VAZ_GLOW_PROPERTY(TColor, ColorMirrorHotTo);
    VAZ_GLOW_PROPERTY(TColor, ColorMirrorDown);
    VAZ_GLOW_PROPERTY(TColor, ColorMirrorDownTo);
    VAZ_GLOW_PROPERTY(TColor, ColorMirrorChecked);
    VAZ_GLOW_PROPERTY(TColor, ColorMirrorCheckedTo);
    VAZ_GLOW_PROPERTY(TColor, ColorMirrorDisabled);
    VAZ_GLOW_PROPERTY(TColor, ColorMirrorDisabledTo);
    VAZ_GLOW_PROPERTY(TGDIPGradient, Gradient);
    VAZ_GLOW_PROPERTY(TGDIPGradient, GradientMirror);
    VAZ_GLOW_PROPERTY(TGDIPGradient, GradientHot);
    VAZ_GLOW_PROPERTY(TGDIPGradient, GradientMirrorHot);
    VAZ_GLOW_PROPERTY(TGDIPGradient, GradientDown);
    VAZ_GLOW_PROPERTY(TGDIPGradient, GradientMirrorDown);
    VAZ_GLOW_PROPERTY(TGDIPGradient, GradientChecked);
    VAZ_GLOW_PROPERTY(TGDIPGradient, GradientMirrorChecked);
    VAZ_GLOW_PROPERTY(TGDIPGradient, GradientDisabled);
    VAZ_GLOW_PROPERTY(TGDIPGradient, GradientMirrorDisabled);
    VAZ_GLOW_PROPERTY(TColor, TextColor);
    VAZ_GLOW_PROPERTY(TColor, TextColorHot);
    VAZ_GLOW_PROPERTY(TColor, TextColorDown);
    VAZ_GLOW_PROPERTY(TColor, TextColorChecked);
    VAZ_GLOW_PROPERTY(bool, SystemFont);
#undef VAZ_GLOW_PROPERTY
    // Written without announcing a change.
    TColor BorderColorCheckedHot() const { return FBorderColorCheckedHot; }
    void SetBorderColorCheckedHot(TColor Value) { FBorderColorCheckedHot = Value; }
    TColor TextColorDisabled() const { return FTextColorDisabled; }
    void SetTextColorDisabled(TColor Value) { FTextColorDisabled = Value; }
    // A transparent button shows its parent under the face also while hot.
    bool TranspHover() const { return FTranspHover; }
    void SetTranspHover(bool Value) { FTranspHover = Value; }
    // The border shows only while the mouse is over the button or its menu is down.
    bool NoBorderDefault() const { return FNoBorderDefault; }
    void SetNoBorderDefault(bool Value) { FNoBorderDefault = Value; }

    TNotifyEvent OnChange;

protected:
    void Changed();

private:
    template <typename T>
    void Store(T& Field, T Value);
    static std::vector<TPropInfo> Rows();

    TColor FBorderColor = 0xC0C0C0, FBorderColorHot = 0xFF0000, FBorderColorDown = 0x800000;
    TColor FBorderColorDisabled = 0x808080, FBorderColorChecked = 0xFF0000, FBorderColorCheckedHot = clNone;
    TColor FBorderColorFocused = 0xE4AD89;
    TColor FColor = 0xFFFFFF, FColorTo = 0xFFFFFF;
    TColor FColorDown, FColorDownTo, FColorHot = 0xF5F0E1, FColorHotTo = 0xF9D2B2;
    TColor FColorChecked, FColorCheckedTo, FColorDisabled, FColorDisabledTo;
    TColor FColorMirror = 0xC0C0C0, FColorMirrorTo = 0xFFFFFF;
    TColor FColorMirrorHot = 0xF5C8AD, FColorMirrorHotTo = 0xFFF8F4;
    TColor FColorMirrorDown = 0xF5B49C, FColorMirrorDownTo = 0xFFDFDC;
    TColor FColorMirrorChecked = 0xF5B49C, FColorMirrorCheckedTo = 0xFFDFDC;
    TColor FColorMirrorDisabled, FColorMirrorDisabledTo;
    TGDIPGradient FGradient = TGDIPGradient::ggVertical, FGradientMirror = TGDIPGradient::ggVertical;
    TGDIPGradient FGradientHot = TGDIPGradient::ggRadial, FGradientMirrorHot = TGDIPGradient::ggRadial;
    TGDIPGradient FGradientDown = TGDIPGradient::ggRadial, FGradientMirrorDown = TGDIPGradient::ggRadial;
    TGDIPGradient FGradientChecked = TGDIPGradient::ggRadial, FGradientMirrorChecked = TGDIPGradient::ggVertical;
    TGDIPGradient FGradientDisabled = TGDIPGradient::ggRadial, FGradientMirrorDisabled = TGDIPGradient::ggRadial;
    TColor FTextColor = clNone, FTextColorHot = 0, FTextColorDown = 0, FTextColorChecked = 0;
    TColor FTextColorDisabled = 0x808080;
    bool FSystemFont = true, FTranspHover = false, FNoBorderDefault = false;
};

// Sets the 17 face and border colours to clNone through the setters; nullptr is ignored.
void ClearGlowButtonAppearance(TGlowButtonAppearance* Appearance);

// ---------------------------------------------------------------------------------------------
// Key tip

// The small label with a control's access letters while the ribbon is driven by the keyboard: a
// gradient from Color down to ColorTo with a grey rounded outline. Assigning the colours does
// not repaint.
class TShortCutHintWindow : public THintWindow {
public:
    explicit TShortCutHintWindow(TComponent* AOwner);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { FColor = Value; }
    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor Value) { FColorTo = Value; }
    void Dispatch(TMessage& Message) override;
    const TPropTable* PublishedProperties() const override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void Paint() override;
    void Resize() override;

private:
    TColor FColor = clInfoBk;
    TColor FColorTo = clInfoBk;
};

// ---------------------------------------------------------------------------------------------
// The button

class TVazGlowButtonActionLink;
struct TGlowPaintParams;

class TVazCustomGlowButton : public TCustomControl, public IVexonStyle, public IVexonTones {
public:
    using TButtonLayout = VazGlowButton::TButtonLayout;

    explicit TVazCustomGlowButton(TComponent* AOwner);
    ~TVazCustomGlowButton() override;

    void Dispatch(TMessage& Message) override;
    // From another glow button only; anything else is ignored.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    // Opens the menu of a plain drop-down or menu button, toggles a check button, then clicks.
    void PerformClick();
    void DoDropDown();
    void ShowShortCutHint();
    void HideShortCutHint();
    TButtonSizeState ButtonSizeState() const { return FButtonSizeState; }
    void SetButtonSizeState(TButtonSizeState Value);
    // The size the button needs in SizeState.
    void CalcButtonSize(TButtonSizeState SizeState, TPoint& Size);
    void SetComponentStyle(TVexonStyle AStyle) override;
    void SetColorTones(TColorTones ATones) override;

    // Properties.
    TGlowButtonAppearance* Appearance() const { return FAppearance.get(); }
    void SetAppearance(TGlowButtonAppearance* Value);
    bool Down() const { return FDownChecked; }
    void SetDown(bool Value);
    Integer GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(Integer Value);
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool Value);
    TVazButtonStyle Style() const { return FStyle; }
    void SetStyle(TVazButtonStyle Value) { FStyle = Value; }
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    TCustomImageList* DisabledImages() const { return FDisabledImages; }
    void SetDisabledImages(TCustomImageList* Value);
    TCustomImageList* HotImages() const { return FHotImages; }
    void SetHotImages(TCustomImageList* Value);
    TImageIndex ImageIndex() const { return FImageIndex; }
    void SetImageIndex(TImageIndex Value);
    TImageListType ImageListType() const { return FImageListType; }
    void SetImageListType(TImageListType Value);
    TGDIPPicture* Picture() const { return FIPicture.get(); }
    void SetPicture(TGDIPPicture* Value);
    TGDIPPicture* DisabledPicture() const { return FIDisabledPicture.get(); }
    void SetDisabledPicture(TGDIPPicture* Value);
    TGDIPPicture* HotPicture() const { return FIHotPicture.get(); }
    void SetHotPicture(TGDIPPicture* Value) { FIHotPicture->Assign(Value); }
    TGDIPPicture* DownPicture() const { return FIDownPicture.get(); }
    void SetDownPicture(TGDIPPicture* Value) { FIDownPicture->Assign(Value); }
    const String& WideCaption() const { return FWideCaption; }
    void SetWideCaption(const String& Value);
    bool ShowCaption() const { return FShowCaption; }
    void SetShowCaption(bool Value);
    TStringList* Notes() const { return FNotes.get(); }
    void SetNotes(TStrings* Value);
    TFont* NotesFont() const { return FNotesFont.get(); }
    void SetNotesFont(TFont* Value);
    TVazHintInfo* OfficeHint() const { return FOfficeHint.get(); }
    void SetOfficeHint(TVazHintInfo* Value) { FOfficeHint->Assign(Value); }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value) override;
    Integer MarginVert() const { return FMarginVert; }
    void SetMarginVert(Integer Value);
    Integer MarginHorz() const { return FMarginHorz; }
    void SetMarginHorz(Integer Value);
    Integer Spacing() const { return FSpacing; }
    void SetSpacing(Integer Value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    bool Rounded() const { return FRounded; }
    void SetRounded(bool Value);
    TAntiAlias AntiAlias() const { return FAntiAlias; }
    void SetAntiAlias(TAntiAlias Value);
    StringTrimming Trimming() const { return FTrimming; }
    void SetTrimming(StringTrimming Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    bool AlwaysShowAccel() const { return FAlwaysShowAccel; }
    void SetAlwaysShowAccel(bool Value);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    TButtonPosition Position() const { return FButtonPosition; }
    void SetPosition(TButtonPosition Value);
    bool ShowDisabled() const { return FShowDisabled; }
    void SetShowDisabled(bool Value);
    TFocusType FocusType() const { return FFocusType; }
    void SetFocusType(TFocusType Value) { FFocusType = Value; }
    bool DropDownButton() const { return FDropDownButton; }
    void SetDropDownButton(bool Value);
    TDropDownPosition DropDownPosition() const { return FDropDownPosition; }
    void SetDropDownPosition(TDropDownPosition Value);
    TDropDownDirection DropDownDirection() const { return FDropDownDirection; }
    void SetDropDownDirection(TDropDownDirection Value);
    bool DropDownSplit() const { return FDropDownSplit; }
    void SetDropDownSplit(bool Value) { FDropDownSplit = Value; }
    TPopupMenu* DropDownMenu() const { return FDropDownMenu; }
    void SetDropDownMenu(TPopupMenu* Value);
    bool DroppedDown() const { return FDroppedDown; }
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult Value) { FModalResult = Value; }
    bool Default() const { return FDefault; }
    void SetDefault(bool Value) { FDefault = Value; }
    bool Cancel() const { return FCancel; }
    void SetCancel(bool Value) { FCancel = Value; }
    const String& ShortCutHint() const { return FShortCutHintText; }
    void SetShortCutHint(const String& Value) { FShortCutHintText = Value; }
    TShortCutHintPos ShortCutHintPos() const { return FShortCutHintPos; }
    void SetShortCutHintPos(TShortCutHintPos Value) { FShortCutHintPos = Value; }
    TShortCutHintWindow* ShortCutHintWindow() const { return FShortCutHint; }
    bool RepeatClick() const { return FRepeatClick; }
    void SetRepeatClick(bool Value) { FRepeatClick = Value; }
    Integer InitRepeatPause() const { return FInitRepeatPause; }
    void SetInitRepeatPause(Integer Value) { FInitRepeatPause = Value; }
    Integer RepeatPause() const { return FRepeatPause; }
    void SetRepeatPause(Integer Value) { FRepeatPause = Value; }
    TButtonSizeState MaxButtonSizeState() const { return FMaxButtonSizeState; }
    void SetMaxButtonSizeState(TButtonSizeState Value);
    TButtonSizeState MinButtonSizeState() const { return FMinButtonSizeState; }
    void SetMinButtonSizeState(TButtonSizeState Value);
    bool UseAppearance() const { return FUseAppearance; }
    void SetUseAppearance(bool Value) { FUseAppearance = Value; }
    bool DrawSplitLineAlways() const { return FDrawSplitLineAlways; }
    void SetDrawSplitLineAlways(bool Value);
    bool DoubleClicks() const { return FDoubleClicks; }
    void SetDoubleClicks(bool Value);
    bool DesignClicks() const { return FDesignClicks; }
    void SetDesignClicks(bool Value) { FDesignClicks = Value; }
    bool StaticButton() const { return FStaticButton; }
    void SetStaticButton(bool Value) { FStaticButton = Value; }
    bool IsOnRibbon() const { return FIsOnRibbon; }
    virtual void SetIsOnRibbon(bool Value) { FIsOnRibbon = Value; }
    TVazButtonState State() const { return FState; }
    void SetState(TVazButtonState Value) { FState = Value; }
    // 2.4.7.12; assignments are ignored.
    String Version() const;
    void SetVersion(const String&) {}

    TNotifyEvent OnDropDown;
    TGlowButtonDrawEvent OnDrawButton;

    // A container's look: its text colour (clNone: none) covers the font's own colour while that
    // look lasts; a look without one gives back only what a look put there, never a colour set
    // since.
    void PutLookInk(TColor Ink);

    // What containers set and read.
    bool FKeepDown = false;
    bool FStaticButton = false;
    bool FInternalIsOnGlassQAT = false;
    std::unique_ptr<TIcon> FIcon;
    bool FCustomizerCreated = false;
    Integer FCommandID = -1;
    bool FDownChecked = false;
    TButtonSizeState FButtonSizeState = TButtonSizeState::bsLarge;
    // Container hooks, called with the button as Sender.
    TKeyEvent FOnInternalKeyDown;
    TNotifyEvent FOnInternalClick;
    TNotifyEvent FOnInternalDropDown;
    TSetButtonSizeEvent FOnSetButtonSize;
    TOnGetShortCutHintPos FOnGetShortCutHintPos;

protected:
    // New virtuals, in this order; descendants rely on it.
    virtual void RepeatTimerExpired(TObject* Sender);
    virtual void AfterDrawButton() {}
    virtual void DrawExtra(TCanvas* ACanvas, TRect ARect) { (void)ACanvas, (void)ARect; }
    virtual void PrepareDrawBitmap(TBitmap* ABitmap) { (void)ABitmap; }
    virtual void AdjustDrawPicture(TGDIPPicture*& APicture) { (void)APicture; }
    virtual Integer GetVersionNr() const { return 0x0204070C; }
    virtual bool IsMenuButton() const { return false; }
    virtual bool HasBorder() const { return FBorderStyle == TBorderStyle::bsSingle; }
    virtual bool IsFocusBorderVisible() const;
    virtual bool IsDropDown() const { return false; }

    void CreateWnd() override;
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Paint() override;
    void Click() override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyUp(Word& Key, TShiftState Shift) override;
    void KeyPress(char& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void DoEnter() override;
    void DoExit() override;
    void ChangeScale(Integer M, Integer D) override;
    void ActionChange(TObject* Sender, bool CheckDefaults) override;
    TControlActionLinkClass GetActionLinkClass() override;

    // Rows that more than one descendant publishes.
    static TPropInfo PublishedAppearance();
    static TPropInfo PublishedLayout();

    // Sizes an auto-sized button to its content now where it can measure, else at its next paint.
    void AutoSizeStep();
    // The drop-down part's extent: Round(14 x the canvas's DPI scale).
    Integer DropDownExtent();
    // The painter, given the button's inputs of this paint; measures only with P.Measure.
    void DrawGlowButton(TGlowPaintParams& P);

    bool FActive = false;
    bool FDown = false;
    bool FLeftDown = false;
    bool FMouseDown = false;
    TTimer* FTimer = nullptr;
    Integer FStepHover = 0;
    Integer FStepPush = 0;
    Integer FTimeInc = 0;
    TGlowState FGlowState = TGlowState::gsNone;
    TCustomImageList* FImages = nullptr;
    TImageIndex FImageIndex = -1;
    TVazButtonState FState = TVazButtonState::absUp;
    bool FMouseInControl = false;
    bool FHasMouse = false;
    bool FMouseEnter = false;
    bool FInitialDown = false;
    bool FDragging = false;
    TVazButtonStyle FStyle = TVazButtonStyle::bsButton;
    Integer FGroupIndex = 0;
    bool FAllowAllUp = false;
    bool FTransparent = false;
    TButtonLayout FLayout = TButtonLayout::blGlyphLeft;
    bool FDropDownButton = false;
    bool FDropDownSplit = true;
    TDropDownDirection FDropDownDirection = TDropDownDirection::ddDown;
    TPopupMenu* FDropDownMenu = nullptr;
    TDropDownPosition FDropDownPosition = TDropDownPosition::dpRight;
    std::unique_ptr<TGlowButtonAppearance> FAppearance;
    TCustomImageList* FDisabledImages = nullptr;
    TCustomImageList* FInternalImages = nullptr;
    TCustomImageList* FHotImages = nullptr;
    std::unique_ptr<TGDIPPicture> FIPicture;
    std::unique_ptr<TGDIPPicture> FIDisabledPicture;
    std::unique_ptr<TGDIPPicture> FIHotPicture;
    bool FShowCaption = true;
    TAntiAlias FAntiAlias = TAntiAlias::aaClearType;
    TModalResult FModalResult = 0;
    bool FDefault = false;
    bool FCancel = false;
    bool FInButton = false;
    TBorderStyle FBorderStyle = TBorderStyle::bsSingle;
    TButtonPosition FButtonPosition = TButtonPosition::bpStandalone;
    std::unique_ptr<TVazHintInfo> FOfficeHint;
    bool FCheckLinked = false;
    bool FGroupIndexLinked = false;
    TFocusType FFocusType = TFocusType::ftBorder;
    TShortCutHintWindow* FShortCutHint = nullptr;
    TShortCutHintPos FShortCutHintPos = TShortCutHintPos::shpTop;
    String FShortCutHintText;
    bool FShowDisabled = true;
    bool FDroppedDown = false;
    bool FOverlappedText = false;
    Integer FSpacing = 2;
    bool FAutoSize = false;
    bool FWordWrap = true;
    bool FDoAutoSize = false;
    bool FFirstPaint = true;
    Integer FMarginVert = 1;
    Integer FMarginHorz = 1;
    bool FRounded = true;
    String FWideCaption;
    StringTrimming FTrimming = StringTrimming::StringTrimmingNone;
    TTimer* FRepeatTimer = nullptr;
    Integer FInitRepeatPause = 400;
    Integer FRepeatPause = 100;
    bool FRepeatClick = false;
    bool FPainting = false;
    TButtonSizeState FMaxButtonSizeState = TButtonSizeState::bsLarge;
    TButtonLayout FOldLayout = TButtonLayout::blGlyphLeft;
    TDropDownPosition FOldDropDownPosition = TDropDownPosition::dpRight;
    TButtonSizeState FMinButtonSizeState = TButtonSizeState::bsGlyph;
    TCustomForm* FParentForm = nullptr;
    bool FIsVista = false;
    std::unique_ptr<TStringList> FNotes;
    std::unique_ptr<TFont> FNotesFont;
    bool FGotButtonClick = false;
    bool FHasFocus = false;
    std::unique_ptr<TChangeLink> FImageChangeLink;
    std::unique_ptr<TChangeLink> FDisabledImageChangeLink;
    std::unique_ptr<TChangeLink> FHotImageChangeLink;
    TImageListType FImageListType = TImageListType::ipActionList;
    TVexonStyle FCompStyle = TVexonStyle::tsCustom;
    bool FAlwaysShowAccel = false;
    bool FDrawSplitLineAlways = false;
    bool FDesignClicks = false;
    bool FUseAppearance = false;
    std::unique_ptr<TGDIPPicture> FIDownPicture;
    bool FDoubleClicks = false;
    bool FGotDownKey = false;
    bool FCheckBeforeAction = false;
    bool FHot = false;
    bool FDefaultPicDrawing = true;
    bool FDefaultCaptionDrawing = true;
    bool FIsOnRibbon = false;

private:
    friend class TVazGlowButtonActionLink;
    // Message handlers.
    void CMMouseEnter(TMessage& Message);
    void CMMouseLeave(TMessage& Message);
    void WMLButtonUp(TMessage& Message);
    void CMDialogKey(TMessage& Message);
    void CMDialogChar(TMessage& Message);
    void CMButtonPressed(TMessage& Message);
    void CMFocusChanged(TMessage& Message);
    void CMEnabledChanged(TMessage& Message);

    void StartGlowTimer();
    void GlowTimerTick(TObject* Sender);
    // Tells the other buttons of the group and parent that this one went down.
    void AnnounceDown();
    // Over the control under the cursor: raises enter or leave when that changed.
    void TrackPointer();
    bool InDropDownPart(Integer X, Integer Y, bool Hover);
    void OpenDropDownMenu();
    void PopupDropDownMenu();
    bool MatchesAccelerator(char Key, bool& FromCaption);
    void AppearanceChanged(TObject* Sender);
    void RecolourShortCutHint();
    void SetImageList(TCustomImageList*& Field, TChangeLink* Link, TCustomImageList* Value);
    // Paint, part by part; the parts before drawing also serve a resize without painting.
    void PrepareParams(TGlowPaintParams& P, TFont* CaptionFont, TBitmap* Scratch);
    // Takes the size the content needs now and leaves the painting to the next paint.
    void SizeToContent();
    void ChooseColours(TGlowPaintParams& P);
    // Measuring takes the picture of the unpressed states, so the size does not follow the state.
    void ChooseGlyphSources(TGlowPaintParams& P, bool Measuring = false);
    void ApplyActionImages(TGlowPaintParams& P);
    void PrepareCaptionFont(TGlowPaintParams& P, TFont* Font);
    // The box a caption is measured in: the constraints' largest size, 4096 pixels where they set none.
    TPoint MeasureBox();
    String ShowableCaption(TPoint Box);
    void RunAutoSize(TGlowPaintParams& P);
    void PaintRoundedCorners();
    void DrawFace(TGlowPaintParams& P, TGPGraphics& Graphics);
    void DrawBorder(TGlowPaintParams& P, TGPGraphics& Graphics);
    void DrawDropDownPart(TGlowPaintParams& P, TGPGraphics& Graphics, const TRect& D);
    void DrawContent(TGlowPaintParams& P, TGPGraphics& Graphics, TRect& R);
    VazGlowButton::TDecodedPicture& DecodedPicture(TGDIPPicture* Picture);

    std::optional<VazGlowButton::TDecodedPicture> FDecodedPicture;
    VazGlowButton::TMeasuredText FCaptionMeasure;
    VazGlowButton::TMeasuredText FNotesMeasure;
    TColor FLookInk = clNone;  // what PutLookInk put on the font
    TColor FOwnInk = clNone;   // the font's colour before it
};

class TVazGlowButton : public TVazCustomGlowButton {
public:
    using TVazCustomGlowButton::TVazCustomGlowButton;
    const TPropTable* PublishedProperties() const override;
};

class TVazGlowButtonActionLink : public TControlActionLink {
public:
    using TControlActionLink::TControlActionLink;
    bool IsCheckedLinked() override;
    bool IsGroupIndexLinked() override;
    bool IsImageIndexLinked() override;
    bool IsHelpLinked() override;
    void SetChecked(bool Value) override;
    void SetGroupIndex(Integer Value) override;
    void SetImageIndex(Integer Value) override;
    void SetHelpContext(THelpContext Value) override;
    void SetHelpKeyword(const String& Value) override;
    void SetHelpType(THelpType Value) override;

protected:
    void AssignClient(TObject* AClient) override;
    Integer FImageIndex = -1;
    TVazCustomGlowButton* FClient = nullptr;
};

// ---------------------------------------------------------------------------------------------
// The painter's inputs

struct TGlowPaintParams {
    TCanvas* Canvas = nullptr;
    TRect Rect;
    TColor Color = clNone, ColorTo = clNone, ColorMirror = clNone, ColorMirrorTo = clNone;
    TColor BorderColor = clNone;
    TColor BorderColorFocused = clNone;
    TGDIPGradient Gradient = TGDIPGradient::ggVertical, GradientMirror = TGDIPGradient::ggVertical;
    String Caption;
    String WideCaption;
    bool DrawCaption = true;
    TFont* Font = nullptr;
    TCustomImageList* Images = nullptr;
    TCustomImageList* DisabledImages = nullptr;
    Integer ImageIndex = -1;
    bool ImageEnabled = true;
    VazGlowButton::TButtonLayout Layout = VazGlowButton::TButtonLayout::blGlyphLeft;
    bool DropDownButton = false;
    bool StateColoured = false;
    bool Enabled = true;
    bool FocusBorder = false;
    TDropDownPosition DropDownPosition = TDropDownPosition::dpRight;
    TGDIPPicture* Picture = nullptr;
    TIcon* Icon = nullptr;
    TPoint GlyphSize;
    TAntiAlias AntiAlias = TAntiAlias::aaClearType;
    bool DrawPicture = true;
    TBitmap* ScratchBitmap = nullptr;
    Byte DropDownHotPart = 0;  // 1: over the drop-down part, 2: over the main part
    bool NoFace = false;
    bool MouseEnter = false;
    TButtonPosition ButtonPosition = TButtonPosition::bpStandalone;
    bool DropDownSplit = true;
    bool HasBorder = true;
    bool OverlappedText = false;
    bool WordWrap = true;
    bool Measure = false;
    bool Rounded = true;
    TDropDownDirection DropDownDirection = TDropDownDirection::ddDown;
    Integer Spacing = 2;
    StringTrimming Trimming = StringTrimming::StringTrimmingNone;
    TStringList* Notes = nullptr;
    TFont* NotesFont = nullptr;
    bool DownChecked = false;
    bool DroppedDown = false;
    bool TransparentHover = false;
    bool OnGlassQAT = false;
    Integer MarginHorz = 1;
    Integer MarginVert = 1;
    bool NoBorderDefault = false;
    bool AlwaysShowAccel = false;
    TCustomForm* ParentForm = nullptr;
    TPoint Size;  // the measured content size
};
