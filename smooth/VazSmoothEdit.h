// The smooth edit: a one-line edit with typed input (numbers, money, cases, ranges, hex), a fixed
// prefix and suffix around the text, an attached label, colours for focus, errors and changes,
// flat, soft and 3D frames, a hint text while empty, an error marker, links, an auto-complete
// list with a saved history, and text drag and drop.
#pragma once
#include <functional>
#include <memory>

#include "platform/forms/Forms.h"
#include "platform/forms/Mask.h"
#include "platform/forms/StdCtrls.h"
#include "platform/rtl/List.h"
#include "platform/rtl/StringList.h"

class TVazSmoothEdit;

enum class TVazSmoothEditType {
    etString, etNumeric, etFloat, etUppercase, etMixedCase, etLowerCase, etPassword, etMoney, etRange, etHex,
    etAlphaNumeric, etValidChars
};
enum class TPrecisionDisplay { pdNormal, pdShortest };
template <>
const std::vector<String>& EnumIdents<TVazSmoothEditType>();
template <>
const std::vector<String>& EnumIdents<TPrecisionDisplay>();

// The toolbars and the spin edit declare their own of these names.
namespace VazSmoothEdit {

enum class TEditAlign { eaLeft, eaRight, eaDefault, eaCenter };
enum class TLabelPosition {
    lpLeftTop, lpLeftCenter, lpLeftBottom, lpTopLeft, lpBottomLeft, lpLeftTopLeft, lpLeftCenterLeft,
    lpLeftBottomLeft, lpTopCenter, lpBottomCenter, lpRightTop, lpRightCenter, lpRighBottom
};
enum class TPersistenceLocation { plInifile, plRegistry };

}  // namespace VazSmoothEdit

template <>
const std::vector<String>& EnumIdents<VazSmoothEdit::TEditAlign>();
template <>
const std::vector<String>& EnumIdents<VazSmoothEdit::TLabelPosition>();
template <>
const std::vector<String>& EnumIdents<VazSmoothEdit::TPersistenceLocation>();

namespace VazSmoothEdit {

// Where the edit keeps its text (and its lookup history) between runs.
class TPersistence : public TPersistent {
public:
    const TPropTable* PublishedProperties() const override;
    bool Enable() const { return FEnable; }
    void SetEnable(bool Value) { FEnable = Value; }
    const String& Key() const { return FKey; }
    void SetKey(const String& Value) { FKey = Value; }
    const String& Section() const { return FSection; }
    void SetSection(const String& Value) { FSection = Value; }
    TPersistenceLocation Location() const { return FLocation; }
    void SetLocation(TPersistenceLocation Value) { FLocation = Value; }

private:
    bool FEnable = false;
    String FKey;
    String FSection;
    TPersistenceLocation FLocation = TPersistenceLocation::plInifile;
};

}  // namespace VazSmoothEdit

using TValueValidateEvent = std::function<void(TObject* Sender, const String& Value, bool& IsValid)>;
using TClipboardEvent = std::function<void(TObject* Sender, const String& Value, bool& Allow)>;
using TLookupSelectEvent = std::function<void(TObject* Sender, String& Value)>;
using TLookupIndexSelectEvent = std::function<void(TObject* Sender, Integer Index, String& Value)>;
using TURLClickEvent = std::function<void(TObject* Sender, const String& URL, bool& Show)>;

// Integers of an etRange edit, each once.
class TRangeList : public TList {
public:
    Integer GetInteger(Integer Index) const { return Integer(reinterpret_cast<intptr_t>(Items(Index))); }
    void SetInteger(Integer Index, Integer Value) { SetItems(Index, reinterpret_cast<void*>(intptr_t(Value))); }
    void Add(Integer Value);
    void AddMultiple(Integer Value, Integer Count);
    bool InList(Integer Value) const;
    void Show() const;
    // "1-3,5;7": runs and single values separated by "," or ";". False when a part is no number.
    bool StrToList(String S);
};

class TLookupSettings : public TPersistent {
public:
    TLookupSettings();
    // Every setting, the lists by their lines.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    TStringList* DisplayList() const { return FDisplayList.get(); }
    void SetDisplayList(TStrings* Value) { FDisplayList->Assign(Value); }
    TStringList* ValueList() const { return FValueList.get(); }
    void SetValueList(TStrings* Value) { FValueList->Assign(Value); }
    Integer DisplayCount() const { return FDisplayCount; }
    void SetDisplayCount(Integer Value) { FDisplayCount = Value; }
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { FColor = Value; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    Integer NumChars() const { return FNumChars; }
    void SetNumChars(Integer Value) { if (Value > 0) FNumChars = Value; }
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool Value) { FCaseSensitive = Value; }
    bool History() const { return FHistory; }
    void SetHistory(bool Value) { FHistory = Value; }
    bool Multi() const { return FMulti; }
    void SetMulti(bool Value) { FMulti = Value; }
    char Separator() const { return FSeparator; }
    void SetSeparator(char Value) { FSeparator = Value; }

private:
    std::unique_ptr<TStringList> FDisplayList;
    std::unique_ptr<TStringList> FValueList;
    Integer FDisplayCount = 4;
    TColor FColor = clWindow;
    bool FEnabled = false;
    Integer FNumChars = 2;
    bool FCaseSensitive = false;
    bool FHistory = false;
    bool FMulti = false;
    char FSeparator = ';';
};

// The lookup pop-up: a list in a thin-bordered topmost window, resizable from its bottom-right
// corner, that hides when it loses activation.
class TListHintWindow : public THintWindow {
public:
    explicit TListHintWindow(TComponent* AOwner) : THintWindow(AOwner) {}
    TListBox* ListControl() const { return FListControl; }
    void SetListControl(TListBox* Value) { FListControl = Value; }

protected:
    void CreateParams(TCreateParams& Params) override;
    void Dispatch(TMessage& Message) override;

private:
    TListBox* FListControl = nullptr;
};

class TVazSmoothEdit : public TCustomMaskEdit {
public:
    using TEditAlign = VazSmoothEdit::TEditAlign;
    using TLabelPosition = VazSmoothEdit::TLabelPosition;

    explicit TVazSmoothEdit(TComponent* AOwner);
    ~TVazSmoothEdit() override;
    const TPropTable* PublishedProperties() const override;

    // The text between prefix and suffix. Writing formats it by the edit type.
    String Text() override;
    void SetText(const String& Value);
    const String& Prefix() const { return FPrefix; }
    void SetPrefix(const String& Value);
    const String& Suffix() const { return FSuffix; }
    void SetSuffix(const String& Value);

    // Values read from and written into the text (VazSmoothEditInput.cpp).
    Double FloatValue();
    void SetFloatValue(Double Value);
    Integer IntValue();
    void SetIntValue(Integer Value);
    // Writes the list as runs ("1-3,5") into the window text; the list must not be empty.
    void ListToRangeStr(TRangeList* List);
    bool RangeStrToList(TRangeList* List);

    Integer CharFromPos(TPoint P);
    TPoint PosFromChar(Integer Index);
    Integer GetTextSize();
    void SelectAll();
    void SelectBeforeDecimal();
    void SelectAfterDecimal();
    void Init();
    String Version() const;
    void SetVersion(const String&) {}

    TVazSmoothEditType EditType() const { return FEditType; }
    void SetEditType(TVazSmoothEditType Value);
    TEditAlign EditAlign() const { return FEditAlign; }
    void SetEditAlign(TEditAlign Value);
    Integer Precision() const { return FPrecision; }
    void SetPrecision(Integer Value);
    TPrecisionDisplay PrecisionDisplay() const { return FPrecisionDisplay; }
    void SetPrecisionDisplay(TPrecisionDisplay Value);
    bool Signed() const { return FSigned; }
    void SetSigned(bool Value) { FSigned = Value; }
    Integer LengthLimit() const { return FLengthLimit; }
    void SetLengthLimit(Integer Value) { FLengthLimit = Value; }
    bool TabOnFullLength() const { return FTabOnFullLength; }
    void SetTabOnFullLength(bool Value) { FTabOnFullLength = Value; }
    bool ExcelStyleDecimalSeparator() const { return FExcelStyleDecimalSeparator; }
    void SetExcelStyleDecimalSeparator(bool Value) { FExcelStyleDecimalSeparator = Value; }
    bool AutoThousandSeparator() const { return FAutoThousandSeparator; }
    void SetAutoThousandSeparator(bool Value);
    bool AllowNumericNullValue() const { return FAllowNumericNullValue; }
    void SetAllowNumericNullValue(bool Value) { FAllowNumericNullValue = Value; }
    const String& ValidChars() const { return FValidChars; }
    void SetValidChars(const String& Value) { FValidChars = Value; }

    // Esc restores the text the edit had when it got the focus.
    bool CanUndo() const { return FCanUndo; }
    void SetCanUndo(bool Value);
    bool AutoFocus() const { return FAutoFocus; }
    void SetAutoFocus(bool Value) { FAutoFocus = Value; }
    bool ReturnIsTab() const { return FReturnIsTab; }
    void SetReturnIsTab(bool Value) { FReturnIsTab = Value; }
    bool DefaultHandling() const { return FDefaultHandling; }
    void SetDefaultHandling(bool Value) { FDefaultHandling = Value; }
    Integer FocusWidthInc() const { return FFocusWidthInc; }
    void SetFocusWidthInc(Integer Value) { FFocusWidthInc = Value; }
    TEditAlign FocusAlign() const { return FFocusAlign; }
    void SetFocusAlign(TEditAlign Value) { FFocusAlign = Value; }
    bool HintShowLargeText() const { return FHintShowLargeText; }
    void SetHintShowLargeText(bool Value) { FHintShowLargeText = Value; }

    // Colour states.
    void SetColor(TColor Value);
    TColor DisabledColor() const { return FDisabledColor; }
    void SetDisabledColor(TColor Value) { FDisabledColor = Value; Invalidate(); }
    TColor FocusColor() const { return FFocusColor; }
    void SetFocusColor(TColor Value) { FFocusColor = Value; }
    TColor FocusFontColor() const { return FFocusFontColor; }
    void SetFocusFontColor(TColor Value) { FFocusFontColor = Value; }
    TColor ErrorColor() const { return FErrorColor; }
    void SetErrorColor(TColor Value) { FErrorColor = Value; }
    TColor ErrorFontColor() const { return FErrorFontColor; }
    void SetErrorFontColor(TColor Value) { FErrorFontColor = Value; }
    bool ShowError() const { return FShowError; }
    void SetShowError(bool Value) { FShowError = Value; }
    bool IsError() const { return FError; }
    void SetIsError(bool Value);
    TColor ModifiedColor() const { return FModifiedColor; }
    void SetModifiedColor(TColor Value) { FModifiedColor = Value; }
    bool ShowModified() const { return FShowModified; }
    void SetShowModified(bool Value) { FShowModified = Value; }
    bool Modified() const { return FIsModified; }
    void SetModified(bool Value);
    bool ShowURL() const { return FShowURL; }
    void SetShowURL(bool Value) { FShowURL = Value; }
    TColor URLColor() const { return FURLColor; }
    void SetURLColor(TColor Value) { FURLColor = Value; }

    // Looks (VazSmoothEditPaint.cpp).
    bool Flat() const { return FFlat; }
    void SetFlat(bool Value);
    TColor FlatLineColor() const { return FFlatLineColor; }
    void SetFlatLineColor(TColor Value) { FFlatLineColor = Value; Invalidate(); }
    bool FlatParentColor() const { return FFlatParentColor; }
    void SetFlatParentColor(bool Value) { FFlatParentColor = Value; Invalidate(); }
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value) { FTransparent = Value; Invalidate(); }
    bool SoftBorder() const { return FSoftBorder; }
    void SetSoftBorder(bool Value) { FSoftBorder = Value; Invalidate(); }
    bool Border3D() const { return FBorder3D; }
    void SetBorder3D(bool Value) { FBorder3D = Value; Invalidate(); }
    bool FocusBorder() const { return FFocusBorder; }
    void SetFocusBorder(bool Value) { FFocusBorder = Value; Invalidate(); }
    TColor FocusBorderColor() const { return FFocusBorderColor; }
    void SetFocusBorderColor(TColor Value) { FFocusBorderColor = Value; Invalidate(); }
    bool DisabledBorder() const { return FDisabledBorder; }
    void SetDisabledBorder(bool Value) { FDisabledBorder = Value; Invalidate(); }
    Integer ErrorMarkerPos() const { return FErrorMarkerPos; }
    void SetErrorMarkerPos(Integer Value) { FErrorMarkerPos = Value; Invalidate(); }
    Integer ErrorMarkerLen() const { return FErrorMarkerLen; }
    void SetErrorMarkerLen(Integer Value) { FErrorMarkerLen = Value; Invalidate(); }
    const String& EmptyText() const { return FEmptyText; }
    void SetEmptyText(const String& Value) { FEmptyText = Value; Invalidate(); }

    // The label.
    TLabel* EditLabel() const { return FLabel; }
    String LabelCaption() const { return FLabel ? FLabel->Caption() : String(); }
    void SetLabelCaption(const String& Value);
    TFont* LabelFont() const { return FLabelFont.get(); }
    void SetLabelFont(TFont* Value) { FLabelFont->Assign(Value); }
    TLabelPosition LabelPosition() const { return FLabelPosition; }
    void SetLabelPosition(TLabelPosition Value) { FLabelPosition = Value; UpdateLabel(); }
    Integer LabelMargin() const { return FLabelMargin; }
    void SetLabelMargin(Integer Value) { FLabelMargin = Value; UpdateLabel(); }
    bool LabelTransparent() const { return FLabelTransparent; }
    void SetLabelTransparent(bool Value) { FLabelTransparent = Value; UpdateLabel(); }
    bool LabelAlwaysEnabled() const { return FLabelAlwaysEnabled; }
    void SetLabelAlwaysEnabled(bool Value);
    bool FocusLabel() const { return FFocusLabel; }
    void SetFocusLabel(bool Value) { FFocusLabel = Value; }

    // Lookup, persistence, drag and drop.
    TLookupSettings* Lookup() const { return FLookup.get(); }
    VazSmoothEdit::TPersistence* Persistence() const { return FPersistence.get(); }
    TListHintWindow* LookupList() const { return FLookupList; }
    bool OleDropTarget() const { return FOleDropTarget; }
    void SetOleDropTarget(bool Value);
    bool OleDropSource() const { return FOleDropSource; }
    void SetOleDropSource(bool Value) { FOleDropSource = Value; }
    // The drop-position caret of a drag over the edit; (-1, -1) for none.
    TPoint DropCaret() const { return FCaretPos; }

    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
    void SetParent(TWinControl* AParent) override;

    TValueValidateEvent OnValueValidate;
    TClipboardEvent OnClipboardCut;
    TClipboardEvent OnClipboardCopy;
    TClipboardEvent OnClipboardPaste;
    TLookupSelectEvent OnLookupSelect;
    TLookupIndexSelectEvent OnLookupIndexSelect;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TURLClickEvent OnURLClick;
    TNotifyEvent OnLabelClick;
    TNotifyEvent OnLabelDblClick;

    virtual bool IsDropDownVisible() { return false; }
    virtual Integer GetVersionNr() const { return 0x02080505; }

protected:
    friend class TEditDropTarget;

    virtual bool CheckValue(const String& Value);
    virtual void DoValueValidate(const String& Value, bool& IsValid);
    virtual bool IsURL();
    virtual void LoadPersist();
    virtual void SavePersist();

    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void Loaded() override;
    void Dispatch(TMessage& Message) override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void Paint() override;

    // The text rectangle, kept clear of IndentL and IndentR (VazSmoothEditPaint.cpp).
    virtual void ResetEditRect();
    void SetFlatRect();
    void DrawBorder();
    void UpdateLabel();
    void NudgeWidth(Integer First);
    bool Loading() const;
    bool Designing() const;
    String WindowText() { return TCustomMaskEdit::EditText(); }
    void SetWindowText(const String& Value) { TCustomMaskEdit::SetText(Value); }
    Integer InnerEnd() { return Integer(FPrefix.size() + Text().size()); }

    Integer FIndentR = 0;
    Integer FIndentL = 0;
    bool FMouseInControl = false;
    bool FFlat = false;

private:
    // Focus, mouse, keys and clipboard (VazSmoothEdit.cpp).
    void GainedFocus();
    void LostFocus();
    void EnabledChanged();
    void TextChanged(TMessage& Message);
    void ShowURLLook(bool On);
    void MouseDownMessage(TMessage& Message);
    void MouseUpMessage(TMessage& Message);
    void MouseMoveMessage(TMessage& Message);
    HRESULT DragSelection(DWORD& Effect);
    void ClampCaret();
    void SaveOnDestroy();
    void WindowGone();
    bool WantSpecialKey(TMessage& Message);
    void CopyMessage(TMessage& Message);
    void CutMessage(TMessage& Message);
    void OpenURL();
    void PostKey(HWND Target, Word Key, bool Up);
    void ApplyAlign(TEditAlign Value);
    void ApplyFontColor(TColor Value);
    // Typed input (VazSmoothEditInput.cpp).
    enum class TCharOutcome { Pass, Drop, Stop };  // Stop: dropped, and nothing further happens
    void CharMessage(TMessage& Message);
    TCharOutcome TypeHandling(char& C);
    TCharOutcome FloatHandling(char& C, bool Money);
    bool SeparatorFits();
    void ToggleSign(bool KeepPrecision);
    void AfterChar();
    void PasteMessage();
    void RegroupMoney();
    void WriteInner(const String& Inner, Integer Caret);
    String FormatByType(String Value);
    Integer IntegerWidth(const String& S);
    Integer DecimalPos(const String& S);
    Integer SelStartInner();
    // Lookup and history (VazSmoothEditLookup.cpp).
    void CreateLookupList();
    void UpdateLookup();
    void HideLookup();
    bool LookupKey(Word Key);
    void ChooseLookup();
    void AddHistory();
    // Painting (VazSmoothEditPaint.cpp).
    void PlaceLabel();
    void DrawFlatLine(HDC DC);
    void DrawEmptyText();
    void DrawErrorMarker();
    bool BorderAfterPaint();
    void EraseTransparent(TMessage& Message);
    void MoveDropCaret(TPoint P);
    void RemoveDropCaret();
    void InvalidateCaretStrip(TPoint P);

    bool FAlignChanging = false;
    TLabel* FLabel = nullptr;
    std::unique_ptr<TFont> FLabelFont;
    TLabelPosition FLabelPosition = TLabelPosition::lpLeftTop;
    Integer FLabelMargin = 4;
    bool FLabelTransparent = false;
    bool FAutoFocus = false;
    bool FCanUndo = true;
    TVazSmoothEditType FEditType = TVazSmoothEditType::etString;
    TEditAlign FEditAlign = TEditAlign::eaLeft;
    TEditAlign FOldEditAlign = TEditAlign::eaLeft;
    bool FOldBorder = true;
    bool FExcelStyleDecimalSeparator = false;
    bool FTabOnFullLength = false;
    TColor FDisabledColor = 0xC0C0C0;
    bool FDisabledBorder = true;
    TColor FNormalColor = clWindow;
    TColor FFocusColor = clNone;
    TColor FFocusFontColor = clWindowText;
    TColor FErrorColor = clRed;
    TColor FErrorFontColor = clWhite;
    bool FError = false;
    bool FFocusLabel = false;
    TColor FFontColor = clWindowText;
    TColor FModifiedColor = clHighlight;
    bool FReturnIsTab = false;
    bool FShowModified = false;
    bool FIsModified = false;
    bool FShowURL = false;
    TColor FURLColor = clBlue;
    Integer FFocusWidthInc = 0;
    TEditAlign FFocusAlign = TEditAlign::eaDefault;
    Integer FLengthLimit = 0;
    Integer FPrecision = 0;
    TPrecisionDisplay FPrecisionDisplay = TPrecisionDisplay::pdNormal;
    String FPrefix;
    String FSuffix;
    String FOldString;
    bool FSigned = false;
    bool FIsUrl = false;
    TColor FFlatLineColor = clBlack;
    std::unique_ptr<VazSmoothEdit::TPersistence> FPersistence;
    bool FBlockCopy = false;
    bool FFlatParentColor = true;
    bool FTransparent = false;
    TPoint FCaretPos{-1, -1};
    bool FOleDropSource = false;
    bool FOleDropTarget = false;
    bool FOleDropTargetAssigned = false;
    bool FIsDragSource = false;
    bool FDroppedOnSelf = false;  // the running drag was dropped into this edit
    Integer FLoadedHeight = 0;
    bool FButtonDown = false;
    bool FFocusBorder = false;
    TColor FFocusBorderColor = clNone;
    bool FHintShowLargeText = false;
    bool FShowError = false;
    bool FAutoThousandSeparator = true;
    String FEmptyText;
    bool FSoftBorder = false;
    bool FDefaultHandling = true;
    bool FLabelAlwaysEnabled = false;
    bool FBorder3D = false;
    Integer FErrorMarkerLen = 0;
    Integer FErrorMarkerPos = 0;
    TListHintWindow* FLookupList = nullptr;
    TListBox* FLookupListBox = nullptr;
    std::unique_ptr<TLookupSettings> FLookup;
    bool FIsValidating = false;
    String FValidChars;
    bool FBlockChange = false;
    bool FAllowNumericNullValue = false;
    bool FParentFnt = false;
};
