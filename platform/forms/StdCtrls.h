// The framework's standard controls: labels, edits and memos, buttons, check boxes and radio
// buttons, group boxes, list boxes, combo boxes and scroll bars. Each control keeps the
// platform's messages (EM_*, BM_*, LB_*, CB_*) and notifications; the behaviour of the platform's
// control class is the control's default handler, so a component that subclasses one and
// handles its messages sees them as it would on the platform.
#pragma once
#include <memory>

#include "platform/forms/Controls.h"
#include "platform/rtl/StringList.h"

// ---------------------------------------------------------------------------------------------
// Messages and styles of the platform's controls

inline constexpr UINT WM_UNDO = 0x0304;

inline constexpr UINT EM_GETSEL = 0x00B0, EM_SETSEL = 0x00B1, EM_GETRECT = 0x00B2,
                      EM_SETRECT = 0x00B3, EM_SETRECTNP = 0x00B4, EM_LINESCROLL = 0x00B6,
                      EM_SCROLLCARET = 0x00B7, EM_GETMODIFY = 0x00B8, EM_SETMODIFY = 0x00B9,
                      EM_GETLINECOUNT = 0x00BA, EM_LINEINDEX = 0x00BB, EM_LINELENGTH = 0x00C1,
                      EM_REPLACESEL = 0x00C2, EM_LIMITTEXT = 0x00C5, EM_SETLIMITTEXT = 0x00C5,
                      EM_CANUNDO = 0x00C6, EM_UNDO = 0x00C7, EM_LINEFROMCHAR = 0x00C9,
                      EM_SETPASSWORDCHAR = 0x00CC, EM_EMPTYUNDOBUFFER = 0x00CD,
                      EM_GETFIRSTVISIBLELINE = 0x00CE, EM_SETREADONLY = 0x00CF,
                      EM_GETPASSWORDCHAR = 0x00D2, EM_SETMARGINS = 0x00D3,
                      EM_GETMARGINS = 0x00D4, EM_GETLIMITTEXT = 0x00D5,
                      EM_SETTABSTOPS = 0x00CB, EM_POSFROMCHAR = 0x00D6, EM_CHARFROMPOS = 0x00D7,
                      EM_SETCUEBANNER = 0x1501, EM_GETCUEBANNER = 0x1502;
inline constexpr WPARAM EC_LEFTMARGIN = 0x1, EC_RIGHTMARGIN = 0x2, EC_USEFONTINFO = 0xFFFF;
inline constexpr WORD EN_SETFOCUS = 0x0100, EN_KILLFOCUS = 0x0200, EN_CHANGE = 0x0300,
                      EN_UPDATE = 0x0400, EN_MAXTEXT = 0x0501;
inline constexpr DWORD ES_LEFT = 0x0, ES_CENTER = 0x1, ES_RIGHT = 0x2, ES_MULTILINE = 0x4,
                       ES_UPPERCASE = 0x8, ES_LOWERCASE = 0x10, ES_PASSWORD = 0x20,
                       ES_AUTOVSCROLL = 0x40, ES_AUTOHSCROLL = 0x80, ES_NOHIDESEL = 0x100,
                       ES_READONLY = 0x800, ES_WANTRETURN = 0x1000, ES_NUMBER = 0x2000;

inline constexpr UINT BM_GETCHECK = 0x00F0, BM_SETCHECK = 0x00F1, BM_GETSTATE = 0x00F2,
                      BM_SETSTATE = 0x00F3, BM_SETSTYLE = 0x00F4, BM_CLICK = 0x00F5;
inline constexpr WPARAM BST_UNCHECKED = 0x0, BST_CHECKED = 0x1, BST_INDETERMINATE = 0x2,
                        BST_PUSHED = 0x4, BST_FOCUS = 0x8;
inline constexpr WORD BN_CLICKED = 0;
// Asked of a radio button by the dialog keys: its group among the radio buttons of its parent.
// The platform's radio buttons leave it unanswered (0): those of one parent are one group. A group
// is made of buttons of one kind, so other kinds answer RadioGroupKey with a mark of their own.
inline constexpr UINT CM_RADIOGROUP = CM_BASE + 0x100;
static_assert(sizeof(LRESULT) >= 8, "a radio group key holds a kind and a 32-bit group");
inline constexpr LRESULT RadioGroupKey(Byte Kind, Integer Group) {
    return LRESULT(Kind) << 32 | LRESULT(Cardinal(Group));
}
inline constexpr DWORD BS_PUSHBUTTON = 0x0, BS_DEFPUSHBUTTON = 0x1, BS_CHECKBOX = 0x2,
                       BS_AUTOCHECKBOX = 0x3, BS_RADIOBUTTON = 0x4, BS_3STATE = 0x5,
                       BS_AUTO3STATE = 0x6, BS_GROUPBOX = 0x7, BS_AUTORADIOBUTTON = 0x9;

inline constexpr UINT LB_ADDSTRING = 0x0180, LB_INSERTSTRING = 0x0181, LB_DELETESTRING = 0x0182,
                      LB_RESETCONTENT = 0x0184, LB_SETSEL = 0x0185, LB_SETCURSEL = 0x0186,
                      LB_GETSEL = 0x0187, LB_GETCURSEL = 0x0188, LB_GETTEXT = 0x0189,
                      LB_GETTEXTLEN = 0x018A, LB_GETCOUNT = 0x018B, LB_SELECTSTRING = 0x018C,
                      LB_GETTOPINDEX = 0x018E, LB_FINDSTRING = 0x018F, LB_GETSELCOUNT = 0x0190,
                      LB_SETTOPINDEX = 0x0197, LB_GETITEMRECT = 0x0198,
                      LB_GETITEMDATA = 0x0199, LB_SETITEMDATA = 0x019A,
                      LB_SETCARETINDEX = 0x019E, LB_GETCARETINDEX = 0x019F,
                      LB_SETITEMHEIGHT = 0x01A0, LB_GETITEMHEIGHT = 0x01A1,
                      LB_FINDSTRINGEXACT = 0x01A2, LB_ITEMFROMPOINT = 0x01A9;
inline constexpr LRESULT LB_ERR = -1;
inline constexpr WORD LBN_SELCHANGE = 1, LBN_DBLCLK = 2;

inline constexpr UINT CB_GETEDITSEL = 0x0140, CB_LIMITTEXT = 0x0141, CB_SETEDITSEL = 0x0142,
                      CB_ADDSTRING = 0x0143, CB_DELETESTRING = 0x0144, CB_GETCOUNT = 0x0146,
                      CB_GETCURSEL = 0x0147, CB_GETLBTEXT = 0x0148, CB_GETLBTEXTLEN = 0x0149,
                      CB_INSERTSTRING = 0x014A, CB_RESETCONTENT = 0x014B,
                      CB_FINDSTRING = 0x014C, CB_SELECTSTRING = 0x014D, CB_SETCURSEL = 0x014E,
                      CB_SHOWDROPDOWN = 0x014F, CB_GETITEMDATA = 0x0150,
                      CB_SETITEMDATA = 0x0151, CB_GETDROPPEDCONTROLRECT = 0x0152,
                      CB_SETITEMHEIGHT = 0x0153, CB_GETITEMHEIGHT = 0x0154,
                      CB_GETDROPPEDSTATE = 0x0157, CB_FINDSTRINGEXACT = 0x0158;
inline constexpr LRESULT CB_ERR = -1;
inline constexpr WORD CBN_SELCHANGE = 1, CBN_DBLCLK = 2, CBN_SETFOCUS = 3, CBN_KILLFOCUS = 4,
                      CBN_EDITCHANGE = 5, CBN_EDITUPDATE = 6, CBN_DROPDOWN = 7,
                      CBN_CLOSEUP = 8, CBN_SELENDOK = 9, CBN_SELENDCANCEL = 10;


// ---------------------------------------------------------------------------------------------
// Shared enumerations

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TTextLayout { tlTop, tlCenter, tlBottom };
// Where a caption too long for its label is shortened (a label that wraps or sizes itself never is).
enum class TEllipsisPosition { epNone, epPathEllipsis, epEndEllipsis, epWordEllipsis };
enum class TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum class TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop,
                         scBottom, scEndScroll };
enum class TScrollBarKind { sbHorizontal, sbVertical };
enum class TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
using TModalResult = Integer;  // as the forms have it; the values live there
enum class TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };
enum class TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed,
                            csOwnerDrawVariable };

// The identifiers form files write (StdCtrlsPublished.cpp).
template <>
const std::vector<String>& EnumIdents<TAlignment>();
template <>
const std::vector<String>& EnumIdents<TTextLayout>();
template <>
const std::vector<String>& EnumIdents<TEditCharCase>();
template <>
const std::vector<String>& EnumIdents<TScrollStyle>();
template <>
const std::vector<String>& EnumIdents<TScrollBarKind>();
template <>
const std::vector<String>& EnumIdents<TCheckBoxState>();
template <>
const std::vector<String>& EnumIdents<TListBoxStyle>();
template <>
const std::vector<String>& EnumIdents<TComboBoxStyle>();

class TWinControl;
using TDrawItemEvent = std::function<void(TWinControl* Control, Integer Index, const TRect& Rect, TOwnerDrawState State)>;
using TMeasureItemEvent = std::function<void(TWinControl* Control, Integer Index, Integer& Height)>;
using TScrollEvent = std::function<void(TObject* Sender, TScrollCode ScrollCode, Integer& ScrollPos)>;

// Sends a notification the platform's way: WM_COMMAND to the parent window, reflected back to the
// control as CN_COMMAND (by the parent, or here when the parent did not). A control's CN_COMMAND
// handler calls NoteReflectedCommand first.
void NotifyParentCommand(TWinControl* Control, WORD Code);
void NoteReflectedCommand();

// ---------------------------------------------------------------------------------------------
// TCustomLabel / TLabel

// Whether Key is the character after a single "&" of Caption ("&&" is a plain "&"), in any case.
bool IsAccelerator(char Key, const String& Caption);

class TCustomLabel : public TGraphicControl {
public:
    explicit TCustomLabel(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout Value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    TEllipsisPosition EllipsisPosition() const { return FEllipsisPosition; }
    void SetEllipsisPosition(TEllipsisPosition Value);
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool Value);
    bool Transparent() const { return !FControlStyle.Contains(TControlStyleItem::csOpaque); }
    void SetTransparent(bool Value);
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* Value);
    void SetAutoSize(bool Value) override;

protected:
    void Paint() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void WndProc(TMessage& Message) override;
    bool CanAutoSize(Integer& NewWidth, Integer& NewHeight) override;
    // Draws (or with DT_CALCRECT measures) the caption in Rect.
    void DoDrawText(TRect& Rect, UINT Flags);

private:
    void DrawCaption(HDC DC, TRect& Rect, UINT Flags);  // DoDrawText on any DC
    UINT TextFlags() const;
    void Changed();

    TAlignment FAlignment = TAlignment::taLeftJustify;
    TTextLayout FLayout = TTextLayout::tlTop;
    bool FWordWrap = false;
    TEllipsisPosition FEllipsisPosition = TEllipsisPosition::epNone;
    bool FShowAccelChar = true;
    TWinControl* FFocusControl = nullptr;
};

class TLabel : public TCustomLabel {
public:
    using TCustomLabel::TCustomLabel;
};

// ---------------------------------------------------------------------------------------------
// TCustomEdit / TEdit, TCustomMemo / TMemo

class TCustomEdit : public TCustomControl {
public:
    explicit TCustomEdit(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;

    Integer SelStart();
    void SetSelStart(Integer Value);
    Integer SelLength();
    void SetSelLength(Integer Value);
    String SelText();
    void SetSelText(const String& Value);
    void SelectAll();
    void ClearSelection() { Perform(WM_CLEAR); }
    void CutToClipboard() { Perform(WM_CUT); }
    void CopyToClipboard() { Perform(WM_COPY); }
    void PasteFromClipboard() { Perform(WM_PASTE); }
    bool CanUndo() { return Perform(EM_CANUNDO) != 0; }
    void Undo() { Perform(EM_UNDO); }
    void ClearUndo() { Perform(EM_EMPTYUNDOBUFFER); }
    void Clear() { SetText(""); }

    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { Perform(EM_SETREADONLY, Value); }
    Integer MaxLength() const { return FMaxLength; }
    void SetMaxLength(Integer Value) { Perform(EM_LIMITTEXT, WPARAM(Value)); }
    char PasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(char Value) { Perform(EM_SETPASSWORDCHAR, WPARAM(Byte(Value))); }
    const String& TextHint() const { return FTextHint; }
    void SetTextHint(const String& Value);
    TEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase Value);
    bool NumbersOnly() const { return FNumbersOnly; }
    void SetNumbersOnly(bool Value) { FNumbersOnly = Value; }
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool Value) { FAutoSelect = Value; }
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool Value);
    bool Modified() { return Perform(EM_GETMODIFY) != 0; }
    void SetModified(bool Value) { Perform(EM_SETMODIFY, Value); }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    bool BorderStyleSingle() const { return FBorder; }
    void SetBorderStyleSingle(bool Value);

    TNotifyEvent OnChange;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void DefaultHandler(TMessage& Message) override;
    void Dispatch(TMessage& Message) override;
    void Paint() override;
    virtual void Change();
    void DoEnter() override;
    bool IsMultiLine() const { return FMultiLine; }
    void SetMultiLine(bool Value) { FMultiLine = Value; }
    bool WantReturns() const { return FWantReturns; }
    void SetWantReturns(bool Value) { FWantReturns = Value; }
    bool WantTabs() const { return FWantTabs; }
    void SetWantTabs(bool Value) { FWantTabs = Value; }
    bool WordWrapping() const { return FWordWrap; }
    void SetWordWrapping(bool Value);
    // The edit's own text changed (typing, pasting, EM_REPLACESEL, WM_SETTEXT).
    virtual void EditTextChanged() {}

    // A visual line: its first byte and its length without the line break.
    struct TLine { Integer Start = 0, Length = 0; };
    const std::vector<TLine>& Lines();
    Integer LineOf(Integer Pos);
    Integer CaretIndex() const { return FCaret; }

private:
    // Text and selection
    // Replaces Count bytes from Start with Insert.
    void StoreText(Integer Start, Integer Count, const String& Insert);
    void SetSel(Integer Anchor, Integer Caret);
    void ReplaceSel(const String& Value, bool CanUndo);
    bool InsertTyped(const String& Value);
    String FilterInput(const String& Value) const;
    void SaveUndo();
    void DoUndo();
    Integer SelMin() const { return std::min(FAnchor, FCaret); }
    Integer SelMax() const { return std::max(FAnchor, FCaret); }
    // Keyboard and mouse
    void KeyDownDefault(Word Key);
    void CharDefault(char Key, const String& Text);
    void MoveCaret(Integer Pos, bool Extend);
    Integer WordLeft(Integer Pos) const;
    Integer WordRight(Integer Pos) const;
    void MouseDefault(const TMessage& M);
    void MouseDownDefault(TPoint P, bool Extend);
    void MouseMoveDefault(TPoint P);
    void SelectWordAt(TPoint P);
    // Clipboard
    void CopySelection();
    void Paste();
    // Layout
    TRect FormatRect();
    Integer TextWidthOf(Integer LineIndex, Integer Length);
    Integer CharFromPos(TPoint P);
    TPoint PosFromChar(Integer Pos);
    TPoint PosOnLine(Integer Line, Integer Pos);
    Integer LineHeight();
    void ScrollCaret();
    void ScrollCaretIntoView();
    void ScrollPendingCaret();
    Integer TopLine();
    Integer ScrollX();
    void InvalidateLayout();
    void InvalidateLayoutFrom(Integer Pos);
    void Changed(bool Notify);
    // Scroll bars
    Integer VisibleLines();
    Integer WidestLine();
    void UpdateScrollBars();
    void SetTopLine(Integer Value, Integer Last);
    void VScroll(WORD Code);
    void HScroll(WORD Code);
    void WheelScroll(Integer Delta);
    // Colours and styles
    HBRUSH AskColors(HDC DC);
    void SetStyleBits(DWORD Bits, DWORD Value);
    // Caret
    void RestartCaretBlink();
    static void BlinkCaret(HWND Wnd, UINT Msg, UINT_PTR Id, DWORD Time);
    TRect CaretRect();

    Integer FAnchor = 0, FCaret = 0;
    Integer FMaxLength = 0;
    bool FReadOnly = false;
    char FPasswordChar = 0;
    String FTextHint;
    bool FHintWhenFocused = false;
    TEditCharCase FCharCase = TEditCharCase::ecNormal;
    bool FNumbersOnly = false;
    bool FAutoSelect = true;
    bool FHideSelection = true;
    bool FModified = false;
    TAlignment FAlignment = TAlignment::taLeftJustify;
    bool FBorder = true;
    bool FMultiLine = false;
    bool FWantReturns = true;
    bool FWantTabs = false;
    bool FWordWrap = false;
    std::vector<Integer> FTabStops;  // a memo's (EM_SETTABSTOPS), in dialog units
    String FUndoText;
    Integer FUndoAnchor = 0, FUndoCaret = 0;
    bool FCanUndo = false;
    Integer FLeftMargin = 1, FRightMargin = 1;
    bool FUserRect = false;
    TRect FUserFormatRect;
    Integer FScrollX = 0;
    Integer FTopLine = 0;
    bool FCaretScrollPending = false;  // the caret scrolls into view when the edit is first looked at
    bool FSelecting = false;
    bool FLayoutValid = false;
    std::vector<TLine> FLines;
    size_t FLinesKept = 0;  // while the layout is not valid: its first lines that still are
    Integer FWidestLine = -1;  // of the current layout; -1 until measured
    bool FCaretOn = true;
};

class TEdit : public TCustomEdit {
public:
    using TCustomEdit::TCustomEdit;
};

class TMemoStrings;

class TCustomMemo : public TCustomEdit {
public:
    explicit TCustomMemo(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;
    ~TCustomMemo() override;

    // The text as lines; changing the list changes the text.
    TStrings* Lines();
    void SetLines(TStrings* Value) { Lines()->Assign(Value); }
    bool WordWrap() const { return WordWrapping(); }
    void SetWordWrap(bool Value) { SetWordWrapping(Value); }
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle Value);
    using TCustomEdit::WantReturns;
    using TCustomEdit::SetWantReturns;
    using TCustomEdit::WantTabs;
    using TCustomEdit::SetWantTabs;
    // The caret's line and column.
    TPoint CaretPos();

protected:
    void CreateParams(TCreateParams& Params) override;
    void EditTextChanged() override;

private:
    void LinesChanged();
    String ListText() const;
    void AppendLines(Integer From);
    void ReplaceChangedPart(const String& T);
    std::unique_ptr<TMemoStrings> FLines;
    bool FSyncing = false;
    TScrollStyle FScrollBars = TScrollStyle::ssNone;
};

class TMemo : public TCustomMemo {
public:
    using TCustomMemo::TCustomMemo;
};

// ---------------------------------------------------------------------------------------------
// Buttons: TButtonControl, TButton, TCheckBox, TRadioButton

class TButtonControl : public TCustomControl {
public:
    explicit TButtonControl(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);

protected:
    void DefaultHandler(TMessage& Message) override;
    void Dispatch(TMessage& Message) override;
    // The platform's click: released over the button after a press, space, or BM_CLICK.
    virtual void ButtonClicked();
    // The "&" letter of the caption was typed (CM_DIALOGCHAR).
    virtual void AcceleratorPressed();
    virtual void PaintButton(HDC DC, const TRect& Client) = 0;
    void Paint() override;
    // Draws the caption in R with the state's colours; returns the rectangle drawn into.
    TRect DrawCaption(HDC DC, TRect R, UINT Format);
    // A check box or radio button: the box drawn with State and the pressed and disabled looks,
    // the caption beside it, and the focus around the caption.
    void PaintBoxAndCaption(HDC DC, const TRect& Client, bool BoxRight, UINT State);
    bool Pushed() const { return FPushed; }

private:
    void SetPushed(bool Value);
    bool FPushed = false;
    bool FTracking = false;
    bool FWordWrap = false;
};

class TButton : public TButtonControl {
public:
    explicit TButton(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;
    bool Default() const { return FDefault; }
    void SetDefault(bool Value);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool Value) { FCancel = Value; }
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult Value) { FModalResult = Value; }
    void Click() override;

protected:
    void Dispatch(TMessage& Message) override;
    void AcceleratorPressed() override;
    void PaintButton(HDC DC, const TRect& Client) override;
    // The frame of a push button (thicker while Enter presses it); returns the face inside it.
    TRect PaintFrame(HDC DC, const TRect& Client);

private:
    bool FDefault = false;
    bool FCancel = false;
    bool FActive = false;  // the button Enter presses now
    TModalResult FModalResult = 0;
};

class TCustomCheckBox : public TButtonControl {
public:
    explicit TCustomCheckBox(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;
    TCheckBoxState State() const { return FState; }
    void SetState(TCheckBoxState Value);
    bool Checked() const { return FState == TCheckBoxState::cbChecked; }
    void SetChecked(bool Value) { SetState(Value ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked); }
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool Value) { FAllowGrayed = Value; }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);

protected:
    void ButtonClicked() override;
    void DefaultHandler(TMessage& Message) override;
    void PaintButton(HDC DC, const TRect& Client) override;
    virtual void Toggle();

private:
    TCheckBoxState FState = TCheckBoxState::cbUnchecked;
    bool FAllowGrayed = false;
    TAlignment FAlignment = TAlignment::taRightJustify;
};

class TCheckBox : public TCustomCheckBox {
public:
    using TCustomCheckBox::TCustomCheckBox;
};

class TRadioButton : public TButtonControl {
public:
    explicit TRadioButton(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;
    bool Checked() const { return FChecked; }
    // Checking one unchecks the other radio buttons of the same parent.
    void SetChecked(bool Value);

protected:
    void ButtonClicked() override;
    void DefaultHandler(TMessage& Message) override;
    void PaintButton(HDC DC, const TRect& Client) override;

private:
    bool FChecked = false;
};

// ---------------------------------------------------------------------------------------------
// TCustomGroupBox / TGroupBox

class TCustomGroupBox : public TCustomControl {
public:
    explicit TCustomGroupBox(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;

protected:
    void AdjustClientRect(TRect& Rect) override;
    void Paint() override;
};

class TGroupBox : public TCustomGroupBox {
public:
    using TCustomGroupBox::TCustomGroupBox;
};

// ---------------------------------------------------------------------------------------------
// TCustomListBox / TListBox

class TCustomListBox : public TCustomControl {
public:
    explicit TCustomListBox(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;
    ~TCustomListBox() override;

    TStrings* Items() const;
    void SetItems(TStrings* Value) { Items()->Assign(Value); }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    Integer ItemIndex() { return Integer(Perform(LB_GETCURSEL)); }
    void SetItemIndex(Integer Value);
    Integer TopIndex() { return Integer(Perform(LB_GETTOPINDEX)); }
    void SetTopIndex(Integer Value) { Perform(LB_SETTOPINDEX, WPARAM(Value)); }
    Integer Count() const;
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool Value);
    bool ExtendedSelect() const { return FExtendedSelect; }
    void SetExtendedSelect(bool Value) { FExtendedSelect = Value; }
    bool Selected(Integer Index);
    void SetSelected(Integer Index, bool Value);
    Integer SelCount();
    TListBoxStyle Style() const { return FStyle; }
    void SetStyle(TListBoxStyle Value);
    Integer ItemHeight() const { return FItemHeight; }
    void SetItemHeight(Integer Value);
    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    // The item under a client point; Existing: -1 past the last item, else the last one.
    Integer ItemAtPos(const TPoint& Pos, bool Existing);
    TRect ItemRect(Integer Index);
    void Clear() { Items()->Clear(); }

    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

protected:
    // Owner-drawn rows scale with the control; standard rows follow the font.
    void ChangeScale(Integer M, Integer D) override;
    void DefaultHandler(TMessage& Message) override;
    void Dispatch(TMessage& Message) override;
    void Paint() override;
    virtual void DrawItem(Integer Index, const TRect& Rect, TOwnerDrawState State);
    virtual void MeasureItem(Integer Index, Integer& Height);
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    Integer ItemHeightOf(Integer Index);
    Integer VisibleItemCount();
    // The items that fit above the end of the list: the scroll bar's page.
    Integer ItemsPerPage();
    // Selects Index (extending from the anchor with Extend) as a click or key would.
    void SelectByUser(Integer Index, bool Extend, bool Toggle);
    // A list that drops down from a combo box leaves the focus where it is.
    bool FTakesFocus = true;

private:
    void RowsFollowFont();
    void ItemsChanged();
    void KeyDownDefault(Word Key, bool Shift);
    void EnsureVisible(Integer Index);
    void SetCurSel(Integer Index);
    void UpdateScrollBar();
    void TopIndexChanged();
    void ScrollTo(Integer Top);
    void VScroll(WORD Code, Integer ThumbPos);

    std::unique_ptr<TStringList> FItems;
    TBorderStyle FBorderStyle = TBorderStyle::bsSingle;
    std::vector<bool> FSelection;  // multi-select
    Integer FItemIndex = -1;       // single select: the selection; multi: the caret (focus) item
    Integer FAnchorIndex = -1;
    Integer FTopIndex = 0;
    bool FMultiSelect = false;
    bool FExtendedSelect = true;
    TListBoxStyle FStyle = TListBoxStyle::lbStandard;
    Integer FItemHeight = 16;
    bool FSorted = false;
    bool FTracking = false;
};

class TListBox : public TCustomListBox {
public:
    using TCustomListBox::TCustomListBox;
};

// ---------------------------------------------------------------------------------------------
// TCustomComboBox / TComboBox

class TComboListBox;
class TComboEdit;

class TCustomComboBox : public TCustomControl {
public:
    explicit TCustomComboBox(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;
    ~TCustomComboBox() override;

    TStrings* Items() const { return FItems.get(); }
    void SetItems(TStrings* Value) { FItems->Assign(Value); }
    Integer ItemIndex() { return Integer(Perform(CB_GETCURSEL)); }
    void SetItemIndex(Integer Value) { Perform(CB_SETCURSEL, WPARAM(Value)); }
    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle Value);
    Integer DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(Integer Value) { FDropDownCount = std::max(1, Value); }
    bool DroppedDown() const { return FDropped; }
    void SetDroppedDown(bool Value) { Perform(CB_SHOWDROPDOWN, Value); }
    bool AutoComplete() const { return FAutoComplete; }
    void SetAutoComplete(bool Value) { FAutoComplete = Value; }
    Integer ItemHeight() const { return FItemHeight; }
    void SetItemHeight(Integer Value) { FItemHeight = std::max(1, Value); }
    bool Sorted() const { return FItems->Sorted(); }
    void SetSorted(bool Value) { FItems->SetSorted(Value); }
    String Text() override;
    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
    // The edit of the drop-down and simple styles.
    TCustomEdit* EditControl() const;

    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;
    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

protected:
    // Owner-drawn rows scale with the control; the others follow the font.
    void ChangeScale(Integer M, Integer D) override;
    void CreateParams(TCreateParams& Params) override;
    void DefaultHandler(TMessage& Message) override;
    void Dispatch(TMessage& Message) override;
    void Paint() override;
    virtual void Change();
    virtual void Select();
    virtual void DropDown();
    virtual void CloseUp();
    bool HasEdit() const { return FStyle == TComboBoxStyle::csDropDown || FStyle == TComboBoxStyle::csSimple; }
    bool OwnerDrawn() const { return FStyle >= TComboBoxStyle::csOwnerDrawFixed; }

private:
    friend class TComboListBox;
    friend class TComboEdit;
    void RowsFollowFont();
    // Return and Escape close an open list before the dialog's buttons see them.
    LRESULT OpenListKeys() const { return FDropped ? DLGC_WANTALLKEYS : 0; }
    // Keys the combo box answers, from itself or from its edit; true when used.
    bool KeyDownDefault(Word Key);
    void CharDefault(char Key);
    void SelectItem(Integer Index, bool Notify);
    void SetEditText(const String& Value);
    void ShowDropDown(bool Show, bool Accept);
    void DrawListItem(TCanvas* List, Integer Index, const TRect& Rect, TOwnerDrawState State);
    void ListClicked(Integer Index);
    void EditChanged();
    void Complete();
    TRect ButtonRect();
    void LayoutEdit();

    std::unique_ptr<TStringList> FItems;
    TComboEdit* FEdit = nullptr;
    TComboListBox* FList = nullptr;
    TComboListBox* FSimpleList = nullptr;  // csSimple: always shown below the edit
    TComboBoxStyle FStyle = TComboBoxStyle::csDropDown;
    Integer FItemIndex = -1;
    Integer FIndexBeforeDrop = -1;
    Integer FDropDownCount = 8;
    Integer FItemHeight = 16;
    bool FDropped = false;
    bool FAutoComplete = true;
    bool FCompleting = false;
    bool FButtonDown = false;
    String FTypedPrefix;
};

class TComboBox : public TCustomComboBox {
public:
    using TCustomComboBox::TCustomComboBox;
};

// ---------------------------------------------------------------------------------------------
// TScrollBar

class TScrollBar : public TCustomControl {
public:
    explicit TScrollBar(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;

    TScrollBarKind Kind() const { return FKind; }
    void SetKind(TScrollBarKind Value);
    Integer Position() const { return FPosition; }
    void SetPosition(Integer Value);
    Integer Min() const { return FMin; }
    void SetMin(Integer Value) { SetParams(FPosition, Value, FMax); }
    Integer Max() const { return FMax; }
    void SetMax(Integer Value) { SetParams(FPosition, FMin, Value); }
    Integer PageSize() const { return FPageSize; }
    void SetPageSize(Integer Value);
    Integer SmallChange() const { return FSmallChange; }
    void SetSmallChange(Integer Value) { FSmallChange = Value; }
    Integer LargeChange() const { return FLargeChange; }
    void SetLargeChange(Integer Value) { FLargeChange = Value; }
    void SetParams(Integer APosition, Integer AMin, Integer AMax);

    TScrollEvent OnScroll;
    TNotifyEvent OnChange;

protected:
    void Dispatch(TMessage& Message) override;
    void Paint() override;
    virtual void Scroll(TScrollCode ScrollCode, Integer& ScrollPos);
    virtual void Change();

private:
    // Parts along the bar: the arrow size, and the thumb's start and length in pixels.
    Integer Along() const { return FKind == TScrollBarKind::sbHorizontal ? FWidth : FHeight; }
    Integer Across() const { return FKind == TScrollBarKind::sbHorizontal ? FHeight : FWidth; }
    void ThumbExtent(Integer& Start, Integer& Length) const;
    Integer PosFromThumb(Integer ThumbStart) const;
    void DoScroll(TScrollCode Code, Integer NewPos);
    void MouseDownDefault(TPoint P);

    TScrollBarKind FKind = TScrollBarKind::sbHorizontal;
    Integer FPosition = 0, FMin = 0, FMax = 100, FPageSize = 0;
    Integer FSmallChange = 1, FLargeChange = 1;
    Integer FDragOffset = -1;  // where the thumb was taken, while it is dragged
};
