// The spin button (two arrow buttons that repeat while held) and the spin edit, an edit with a
// spin button at its right edge that holds an integer, real, date, time or hexadecimal value in
// its text, steps it by keys, wheel and arrows, and can carry a caption label.
#pragma once
#include <memory>

#include "platform/forms/Buttons.h"
#include "platform/forms/Mask.h"
#include "platform/forms/Timer.h"

namespace VazSpin {
enum class TLabelPosition {
    lpLeftTop, lpLeftCenter, lpLeftBottom, lpTopLeft, lpBottomLeft, lpLeftTopLeft, lpLeftCenterLeft,
    lpLeftBottomLeft, lpTopCenter, lpBottomCenter, lpRightTop, lpRightCenter, lpRighBottom, lpTopRight,
    lpBottomRight
};
enum class TEditAlign { eaLeft, eaRight, eaCenter };
// Before a cut, copy or paste: the text concerned; clearing Allow refuses it.
using TClipboardEvent = std::function<void(TObject* Sender, const String& Value, bool& Allow)>;
}  // namespace VazSpin

enum class TSpinDirection { spVertical, spHorizontal };
enum class TButtonDirection { bdLeft, bdRight, bdUp, bdDown };
enum class TTimeBtnStateItem { tbFocusRect, tbAllowTimer };
using TTimeBtnState = TSet<TTimeBtnStateItem>;
enum class TVazSpinType { sptNormal, sptFloat, sptDate, sptTime, sptHex };

// The identifiers form files write (VazSpinPublished.cpp).
template <>
const std::vector<String>& EnumIdents<VazSpin::TLabelPosition>();
template <>
const std::vector<String>& EnumIdents<VazSpin::TEditAlign>();
template <>
const std::vector<String>& EnumIdents<TSpinDirection>();
template <>
const std::vector<String>& EnumIdents<TVazSpinType>();

using TMouseWheelUpDownEvent = std::function<void(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled)>;

// ---------------------------------------------------------------------------------------------
// TVazTimerSpeedButton: one arrow, repeating while held (400 ms, then every 100 ms).

class TVazSpinButton;

class TVazTimerSpeedButton : public TSpeedButton {
public:
    explicit TVazTimerSpeedButton(TComponent* AOwner);

    TTimeBtnState TimeBtnState() const { return FTimeBtnState; }
    void SetTimeBtnState(TTimeBtnState Value) { FTimeBtnState = Value; }
    TButtonDirection ButtonDirection() const { return FButtonDirection; }
    void SetButtonDirection(TButtonDirection Value) { FButtonDirection = Value; Invalidate(); }
    bool IsWinXP() const { return FIsWinXP; }
    TTimer* RepeatTimer() const { return FRepeatTimer; }

protected:
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void Paint() override;

private:
    void TimerExpired(TObject* Sender);
    TVazSpinButton* SpinButton() const;
    void PaintHighContrast(TCanvas* C, const TRect& R);
    void PaintColoured(TCanvas* C, const TRect& R);
    bool PaintThemed(TCanvas* C, TRect R);
    void PaintClassic(TCanvas* C, const TRect& R);
    TTimer* FRepeatTimer = nullptr;
    TTimeBtnState FTimeBtnState;
    TButtonDirection FButtonDirection = TButtonDirection::bdUp;
    bool FIsWinXP = false;
    bool FHasMouse = false;
    bool FTracking = false;  // held since a press on it
    bool FPressed = false;   // held, and the mouse over it
};

// ---------------------------------------------------------------------------------------------
// TVazSpinButton

class TVazSpinButton : public TWinControl {
public:
    explicit TVazSpinButton(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;

    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;

    TVazTimerSpeedButton* UpButton() const { return FUpButton; }
    TVazTimerSpeedButton* DownButton() const { return FDownButton; }
    TVazTimerSpeedButton* FocusedButton() const { return FFocusedButton; }
    // nullptr loads the built-in arrow.
    TBitmap* UpGlyph() const { return FUpButton->Glyph(); }
    void SetUpGlyph(TBitmap* Value);
    TBitmap* DownGlyph() const { return FDownButton->Glyph(); }
    void SetDownGlyph(TBitmap* Value);
    Integer UpNumGlyphs() const { return FUpButton->NumGlyphs(); }
    void SetUpNumGlyphs(Integer Value) { FUpButton->SetNumGlyphs(Value); }
    Integer DownNumGlyphs() const { return FDownButton->NumGlyphs(); }
    void SetDownNumGlyphs(Integer Value) { FDownButton->SetNumGlyphs(Value); }
    // Takes the focus when an arrow is pressed.
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* Value);
    TSpinDirection Direction() const { return FDirection; }
    void SetDirection(TSpinDirection Value);
    // A fixed width; 0 lets the layout choose.
    Integer ButtonWidth() const { return FButtonWidth; }
    void SetButtonWidth(Integer Value);
    // Fills of the arrows; clNone draws the classic look. The text and border colours are kept
    // for form files only.
    TColor ButtonColor() const { return FButtonColor; }
    void SetButtonColor(TColor Value) { FButtonColor = Value; }
    TColor ButtonColorHot() const { return FButtonColorHot; }
    void SetButtonColorHot(TColor Value) { FButtonColorHot = Value; }
    TColor ButtonColorDown() const { return FButtonColorDown; }
    void SetButtonColorDown(TColor Value) { FButtonColorDown = Value; }
    TColor ButtonBorderColor() const { return FButtonBorderColor; }
    void SetButtonBorderColor(TColor Value) { FButtonBorderColor = Value; }
    TColor ButtonTextColor() const { return FButtonTextColor; }
    void SetButtonTextColor(TColor Value) { FButtonTextColor = Value; }
    TColor ButtonTextColorHot() const { return FButtonTextColorHot; }
    void SetButtonTextColorHot(TColor Value) { FButtonTextColorHot = Value; }
    TColor ButtonTextColorDown() const { return FButtonTextColorDown; }
    void SetButtonTextColorDown(TColor Value) { FButtonTextColorDown = Value; }

    TNotifyEvent OnUpClick;
    TNotifyEvent OnDownClick;

protected:
    void Dispatch(TMessage& Message) override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Resize() override;

private:
    TVazTimerSpeedButton* MakeButton(TButtonDirection Direction);
    // The width the layout takes from W, and the arrows placed for it.
    Integer AdjustSize(Integer W, Integer H);
    void ArrowsForDirection();
    void BtnClick(TObject* Sender);
    void BtnMouseDown(TObject* Sender);
    void SetFocusBtn(TVazTimerSpeedButton* Btn);
    void LayoutAgain();

    TVazTimerSpeedButton* FUpButton = nullptr;
    TVazTimerSpeedButton* FDownButton = nullptr;
    TVazTimerSpeedButton* FFocusedButton = nullptr;
    TWinControl* FFocusControl = nullptr;
    TSpinDirection FDirection = TSpinDirection::spVertical;
    TColor FButtonColorDown = clNone;
    TColor FButtonBorderColor = 0;
    TColor FButtonTextColor = clNone, FButtonTextColorHot = clNone;
    TColor FButtonColor = clNone, FButtonColorHot = clNone;
    TColor FButtonTextColorDown = clNone;
    Integer FButtonWidth = 0;
};

// ---------------------------------------------------------------------------------------------
// TVazSpinEdit

class TVazSpinEdit : public TCustomMaskEdit {
public:
    explicit TVazSpinEdit(TComponent* AOwner);
    ~TVazSpinEdit() override;
    const TPropTable* PublishedProperties() const override;

    // The value lives in the text: every getter parses it (a text that does not parse gives a
    // bound), every setter writes it.
    Integer Value();
    void SetValue(Integer AValue);
    Double FloatValue();
    void SetFloatValue(Double AValue);
    TDateTime DateValue();
    void SetDateValue(TDateTime AValue);
    TDateTime TimeValue();
    void SetTimeValue(TDateTime AValue);
    Integer HexValue();
    void SetHexValue(Integer AValue);

    // One step up or down, as the arrows take it.
    virtual void UpClick(TObject* Sender);
    virtual void DownClick(TObject* Sender);
    // The step of the digit left of the caret.
    void IncSmart();
    void DecSmart();
    // Remembers the colours to go back to after focus and disabling.
    void Init();
    // Whether Key may be typed (a thousand separator may become the decimal one).
    virtual bool IsValidChar(char32_t& Key);

    TVazSpinType SpinType() const { return FSpinType; }
    void SetSpinType(TVazSpinType Value);
    Integer MinValue() const { return FMinValue; }
    void SetMinValue(Integer Value) { FMinValue = Value; }
    Integer MaxValue() const { return FMaxValue; }
    void SetMaxValue(Integer Value) { FMaxValue = Value; }
    bool CheckMinValue() const { return FCheckMinValue; }
    void SetCheckMinValue(bool Value) { FCheckMinValue = Value; }
    bool CheckMaxValue() const { return FCheckMaxValue; }
    void SetCheckMaxValue(bool Value) { FCheckMaxValue = Value; }
    Double MinFloatValue() const { return FMinFloatValue; }
    void SetMinFloatValue(Double Value) { FMinFloatValue = Value; }
    Double MaxFloatValue() const { return FMaxFloatValue; }
    void SetMaxFloatValue(Double Value) { FMaxFloatValue = Value; }
    TDateTime MinDateValue() const { return FMinDateValue; }
    void SetMinDateValue(TDateTime Value) { FMinDateValue = Value; }
    TDateTime MaxDateValue() const { return FMaxDateValue; }
    void SetMaxDateValue(TDateTime Value) { FMaxDateValue = Value; }
    Byte HexDigits() const { return FHexDigits; }
    void SetHexDigits(Byte Value);
    Integer Increment() const { return FIncrement; }
    void SetIncrement(Integer Value) { FIncrement = Value; }
    Double IncrementFloat() const { return FIncrementFloat; }
    void SetIncrementFloat(Double Value) { FIncrementFloat = Value; }
    Integer IncrementPage() const { return FIncrementPage; }
    void SetIncrementPage(Integer Value) { FIncrementPage = Value; }
    Double IncrementFloatPage() const { return FIncrementFloatPage; }
    void SetIncrementFloatPage(Double Value) { FIncrementFloatPage = Value; }
    bool IncrementSmart() const { return FIncrementSmart; }
    void SetIncrementSmart(bool Value) { FIncrementSmart = Value; }
    Integer IncrementHours() const { return FIncrementHours; }
    void SetIncrementHours(Integer Value) { FIncrementHours = Value; }
    Integer IncrementMinutes() const { return FIncrementMinutes; }
    void SetIncrementMinutes(Integer Value) { FIncrementMinutes = Value; }
    bool ShowSeconds() const { return FShowSeconds; }
    void SetShowSeconds(bool Value);
    Integer Precision() const { return FPrecision; }
    void SetPrecision(Integer Value);
    bool Signed() const { return FSigned; }
    void SetSigned(bool Value) { FSigned = Value; }
    bool EditorEnabled() const { return FEditorEnabled; }
    void SetEditorEnabled(bool Value) { FEditorEnabled = Value; }
    bool ReturnIsTab() const { return FReturnIsTab; }
    void SetReturnIsTab(bool Value) { FReturnIsTab = Value; }
    bool DefaultHandling() const { return FDefaultHandling; }
    void SetDefaultHandling(bool Value) { FDefaultHandling = Value; }
    bool AllowNullValue() const { return FAllowNullValue; }
    void SetAllowNullValue(bool Value) { FAllowNullValue = Value; }
    bool ExcelStyleDecimalSeparator() const { return FExcelStyleDecimalSeparator; }
    void SetExcelStyleDecimalSeparator(bool Value) { FExcelStyleDecimalSeparator = Value; }
    bool AutoFocus() const { return FAutoFocus; }
    void SetAutoFocus(bool Value) { FAutoFocus = Value; }

    TVazSpinButton* Button() const { return FButton; }
    TSpinDirection Direction() const { return FDirection; }
    void SetDirection(TSpinDirection Value);
    Integer SpinButtonWidth() const { return FSpinButtonWidth; }
    void SetSpinButtonWidth(Integer Value);
    bool SpinFlat() const { return FSpinFlat; }
    void SetSpinFlat(bool Value);
    bool SpinTransparent() const { return FSpinTransparent; }
    void SetSpinTransparent(bool Value);

    // Looks (VazSpinEditLayout.cpp).
    bool Flat() const { return FFlat; }
    void SetFlat(bool Value);
    TColor FlatLineColor() const { return FFlatLineColor; }
    void SetFlatLineColor(TColor Value) { FFlatLineColor = Value; Invalidate(); }
    TColor DisabledColor() const { return FDisabledColor; }
    void SetDisabledColor(TColor Value) { FDisabledColor = Value; Invalidate(); }
    bool DisabledBorder() const { return FDisabledBorder; }
    void SetDisabledBorder(bool Value) { FDisabledBorder = Value; Invalidate(); }
    bool Border3D() const { return FBorder3D; }
    void SetBorder3D(bool Value) { FBorder3D = Value; Invalidate(); }
    bool FocusBorder() const { return FFocusBorder; }
    void SetFocusBorder(bool Value) { FFocusBorder = Value; Invalidate(); }
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value);
    TColor FocusBorderColor() const { return FFocusBorderColor; }
    void SetFocusBorderColor(TColor Value) { FFocusBorderColor = Value; }
    TColor FocusColor() const { return FFocusColor; }
    void SetFocusColor(TColor Value) { FFocusColor = Value; }
    TColor FocusFontColor() const { return FFocusFontColor; }
    void SetFocusFontColor(TColor Value) { FFocusFontColor = Value; }
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value) { FTransparent = Value; Invalidate(); }
    VazSpin::TEditAlign EditAlign() const { return FEditAlign; }
    void SetEditAlign(VazSpin::TEditAlign Value);

    // The caption label, made by the first caption given.
    TLabel* SpinLabel() const { return FLabel; }
    String LabelCaption() const;
    void SetLabelCaption(const String& Value);
    TFont* LabelFont() const { return FLabelFont.get(); }
    void SetLabelFont(TFont* Value) { FLabelFont->Assign(Value); }
    VazSpin::TLabelPosition LabelPosition() const { return FLabelPosition; }
    void SetLabelPosition(VazSpin::TLabelPosition Value);
    Integer LabelMargin() const { return FLabelMargin; }
    void SetLabelMargin(Integer Value);
    bool LabelTransparent() const { return FLabelTransparent; }
    void SetLabelTransparent(bool Value);
    bool LabelAlwaysEnabled() const { return FLabelAlwaysEnabled; }
    void SetLabelAlwaysEnabled(bool Value);
    bool FocusLabel() const { return FFocusLabel; }
    void SetFocusLabel(bool Value) { FFocusLabel = Value; }

    String Version() const;
    void SetVersion(const String&) {}
    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
    void SetParent(TWinControl* AParent) override;

    TNotifyEvent OnUpClick;
    TNotifyEvent OnDownClick;
    TMouseWheelUpDownEvent OnMouseWheelDown;
    TMouseWheelUpDownEvent OnMouseWheelUp;
    VazSpin::TClipboardEvent OnClipboardCopy;
    VazSpin::TClipboardEvent OnClipboardCut;
    VazSpin::TClipboardEvent OnClipboardPaste;
    TNotifyEvent OnAfterClipboardCopy;
    TNotifyEvent OnAfterClipboardCut;
    TNotifyEvent OnAfterClipboardPaste;

protected:
    virtual Cardinal GetVersionNr() const { return 0x01080300; }
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void Dispatch(TMessage& Message) override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyPress(char& Key) override;
    bool DoMouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos) override;
    void DoExit() override;
    void MouseEnter() override;
    void MouseLeave() override;
    void Loaded() override;
    void Resize() override;

private:
    // Values (VazSpin.cpp)
    bool IntRangeActive() const;
    bool FloatRangeActive() const;
    bool DateRangeActive() const;
    Integer ClampInt(Integer V) const;
    Double ClampFloat(Double V) const;
    TDateTime ClampDate(TDateTime V) const;
    void WriteTextKeepingCaret(const String& Text);
    void RewriteForKind();
    void Step(bool Up);
    void StepDate(bool Up);
    void StepTime(bool Up);
    void StepSmart(Integer Sign);
    Integer DatePartAtCaret();
    void CharMessage(TMessage& Message);
    void ToggleSign();
    void PostToParent(Word Key, bool KeyUpToo);
    void ClipboardMessage(TMessage& Message);
    void GainedFocus();
    void LostFocus();
    void EnabledChanged();
    void ClampOnExit();
    // Window, label and painting (VazSpinEditLayout.cpp)
    Integer MinHeight();
    void PlaceButton();
    void SetEditRect();
    Double DpiScale();
    void RefreshLabel();
    void PlaceLabel();
    void DrawFlatLine();
    void DrawFrame();
    bool WantsFrame(bool AfterPaint);
    void ShowingChanged();

    TVazSpinButton* FButton = nullptr;
    bool FFlat = false;
    TColor FFlatLineColor = 0;
    TColor FDisabledColor = clSilver;
    bool FDisabledBorder = true;
    TLabel* FLabel = nullptr;
    std::unique_ptr<TFont> FLabelFont;
    VazSpin::TLabelPosition FLabelPosition = VazSpin::TLabelPosition::lpLeftTop;
    Integer FLabelMargin = 4;
    bool FLabelTransparent = false;
    bool FMouseIn = false;
    Integer FMinValue = 0, FMaxValue = 0;
    bool FCheckMinValue = false, FCheckMaxValue = false;
    Double FMinFloatValue = 0, FMaxFloatValue = 0;
    TDateTime FMinDateValue = 0, FMaxDateValue = 0;
    TDateTime FDateValue = 0;
    TDateTime FTimeValue = 0;
    Integer FHexValue = 0;
    Byte FHexDigits = 0;
    Integer FIncrement = 1;
    Double FIncrementFloat = 0.1;
    Integer FIncrementPage = 10;
    Double FIncrementFloatPage = 1.0;
    bool FIncrementSmart = false;
    bool FEditorEnabled = true;
    TSpinDirection FDirection = TSpinDirection::spVertical;
    TVazSpinType FSpinType = TVazSpinType::sptNormal;
    Integer FPrecision = 0;
    bool FReturnIsTab = false;
    TColor FNormalColor = clWindow;
    bool FDefaultHandling = true;
    bool FSpinFlat = false;
    bool FSpinTransparent = false;
    bool FTransparent = false;
    bool FAutoFocus = false;
    Integer FIncrementHours = 1;
    Integer FIncrementMinutes = 1;
    bool FShowSeconds = true;
    bool FSigned = false;
    bool FLabelAlwaysEnabled = false;
    VazSpin::TEditAlign FEditAlign = VazSpin::TEditAlign::eaLeft;
    TColor FFocusBorderColor = clNone;
    TColor FBorderColor = clNone;
    bool FFocusBorder = false;
    TColor FFocusColor = clWindow;
    TColor FSavedFontColor = clWindowText;
    bool FAllowNullValue = true;
    bool FBlockChange = false;
    bool FFocusLabel = false;
    bool FBorder3D = false;
    bool FLabelUsesEditFont = false;
    TColor FFocusFontColor = clWindowText;
    bool FExcelStyleDecimalSeparator = false;
    Integer FLabelFontHeight = 0;
    bool FLabelUpdating = false;
    Integer FSpinButtonWidth = 0;
};
