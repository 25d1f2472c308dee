// VazOfficeButtons: check boxes, radio buttons and radio groups that draw themselves, with
// captions in the markup language (fonts, colours, images, links), hover and pressed looks,
// a dotted focus line and the parent's background under them.
#pragma once
#include <initializer_list>
#include <memory>
#include <vector>

#include "controls/VazGroupBox.h"
#include "graphics/VazStyleIF.h"
#include "markup/HTMLDraw.h"
#include "markup/HTMLabel.h"
#include "platform/forms/ActnList.h"

// What the check box and the radio button share: the markup caption with its links and
// pictures, the glyph's looks, the background, the focus line and the automatic width.
class TVazOfficeButtonControl : public TCustomControl {
public:
    explicit TVazOfficeButtonControl(TComponent* AOwner);
    ~TVazOfficeButtonControl() override;
    void Dispatch(TMessage& Message) override;
    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;

    bool Down() const { return FDown; }
    void SetDown(bool Value) { FDown = Value; }
    bool ShowFocus() const { return FShowFocus; }
    void SetShowFocus(bool Value) { FShowFocus = Value; }
    bool ReturnIsTab() const { return FReturnIsTab; }
    void SetReturnIsTab(bool Value) { FReturnIsTab = Value; }
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    TPictureContainer* PictureContainer() const { return FPictureContainer; }
    void SetPictureContainer(TPictureContainer* Value);
    TColor URLColor() const { return FURLColor; }
    void SetURLColor(TColor Value) { Store(FURLColor, Value); }
    TTextLayout ButtonVertAlign() const { return FButtonVertAlign; }
    void SetButtonVertAlign(TTextLayout Value) { Store(FButtonVertAlign, Value); }
    // taLeftJustify or taRightJustify: the glyph at the left or the right edge.
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value) { Store(FAlignment, Value); }
    bool Ellipsis() const { return FEllipsis; }
    void SetEllipsis(bool Value) { Store(FEllipsis, Value); }
    Integer ShadowOffset() const { return FShadowOffset; }
    void SetShadowOffset(Integer Value) { Store(FShadowOffset, Value); }
    TColor ShadowColor() const { return FShadowColor; }
    void SetShadowColor(TColor Value) { Store(FShadowColor, Value); }
    bool Themed() const { return FThemed; }
    void SetThemed(bool Value) { Store(FThemed, Value); }
    TColor DisabledFontColor() const { return FDisabledFontColor; }
    void SetDisabledFontColor(TColor Value) { FDisabledFontColor = Value; }
    bool TransparentChaching() const { return FTransparentChaching; }
    void SetTransparentChaching(bool Value) { FTransparentChaching = Value; }
    bool DrawBkg() const { return FDrawBkg; }
    void SetDrawBkg(bool Value) { FDrawBkg = Value; }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value) override;
    // 1.5.0.9; assignments are ignored.
    String Version() const;
    void SetVersion(const String&) {}

    TAnchorClick OnAnchorClick;
    TAnchorClick OnAnchorEnter;
    TAnchorClick OnAnchorExit;

protected:
    virtual Integer GetVersionNr() const { return 0x01050009; }
    // The published properties named, in that order, from the rows both share and a class's Own:
    // the check box and the radio button each publish their own choice.
    static std::vector<TPropInfo> PublishedRows(std::vector<TPropInfo> Own, std::initializer_list<const char*> Names);
    // The glyph alone, straight on the canvas.
    virtual void PaintCheckGlyph() = 0;
    // Where the caption starts: the glyph and its gap, at the canvas's scale.
    virtual Integer CaptionIndent() const = 0;

    void CreateWnd() override;
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void DoExit() override;

    // The left press shared by both: a link of the focused control opens (and the press goes no
    // further), an unfocused control takes the focus, otherwise the button goes down.
    void PressCaption(TMouseButton Button, TShiftState Shift, Integer X, Integer Y);
    // The caption's accelerator letter, its tags left out.
    bool IsCaptionAccelerator(char Key);

    // One renderer call with the caption; returns whether Hit lies over a link.
    bool DrawCaption(TCanvas* C, const TRect& R, TPoint Hit, bool HitTestOnly, bool MeasureOnly, TColor LinkColor,
                     TBiDiMode Mode, String& Anchor, TSize& Size);
    // The link target under a client point, empty when there is none.
    String LinkAt(TPoint P);
    // A press on a link of the focused control: OnAnchorClick, and the shell for a web target.
    void OpenLink(const String& Anchor);
    // The parent's background, or the kept copy of it.
    void PaintBackground();
    // The dotted line around R in the canvas font's colour.
    void DrawFocusLine(const TRect& R);
    // The caption in R: enabled in its colours; disabled in DisabledFontColor with grey links,
    // before Windows 7 over a white copy one pixel down and right.
    void PaintCaption(const TRect& R, TBiDiMode Mode);
    // The caption as plain text right-aligned in R; returns its width.
    Integer PaintPlainCaption(const TRect& R);
    // Visual styles draw the glyph: XP or later, Themed, a style active and comctl32 6.
    bool ThemedGlyph();
    // The strip of the glyph, Width pixels at the glyph's edge, erased and painted again.
    void InvalidateGlyphStrip(Integer Width, bool RightEdge);
    void AutoWidth();
    void PaintNow();
    bool InBounds(Integer X, Integer Y) { return X >= 0 && X <= Width() && Y >= 0 && Y <= Height(); }
    bool RightToLeft() const { return FAlignment == TAlignment::taRightJustify || UseRightToLeftAlignment(); }

    bool FDown = false;
    bool FHasFocus = false;
    bool FShowFocus = true;
    bool FReturnIsTab = false;
    TCustomImageList* FImages = nullptr;
    String FHoverAnchor;
    TColor FURLColor = clBlue;
    std::unique_ptr<THTMLPictureCache> FPictureCache;
    TTextLayout FButtonVertAlign = TTextLayout::tlTop;
    TAlignment FAlignment = TAlignment::taLeftJustify;
    bool FEllipsis = false;
    TPictureContainer* FPictureContainer = nullptr;
    Integer FShadowOffset = 1;
    TColor FShadowColor = clGray;
    bool FXPOrLater = false, FWin7OrLater = false;
    bool FHover = false;
    TCursor FSavedCursor = crDefault;
    std::unique_ptr<TBitmap> FBackground;
    bool FBackgroundValid = false;
    bool FTransparentChaching = false;
    bool FDrawBkg = true;
    bool FPressPending = false;
    TColor FDisabledFontColor = clGray;
    bool FThemed = false;
    Single FScale = 1.0f;
    bool FAutoSize = false;
    Integer FMeasuredWidth = 0;
    bool FScaledForm = true;

private:
    template <typename T>
    void Store(T& Field, const T& Value) {
        if (Field == Value) return;
        Field = Value;
        Invalidate();
    }
};

// ---------------------------------------------------------------------------------------------
// Check box

class TCustomVazOfficeCheckBox : public TVazOfficeButtonControl {
public:
    explicit TCustomVazOfficeCheckBox(TComponent* AOwner);
    void Dispatch(TMessage& Message) override;

    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool Value) { FAllowGrayed = Value; }
    TCheckBoxState State() const { return FState; }
    void SetState(TCheckBoxState Value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    // Never raises OnClick.
    virtual void SetChecked(bool Value);
    virtual bool Checked() const { return FState == TCheckBoxState::cbChecked; }
    virtual TCheckBoxState GetState() const { return FState; }
    // The next state; nothing when read-only.
    virtual void Toggle();

protected:
    void Paint() override;
    void PaintCheckGlyph() override;
    Integer CaptionIndent() const override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void KeyUp(Word& Key, TShiftState Shift) override;
    void DoEnter() override;
    void ActionChange(TObject* Sender, bool CheckDefaults) override;
    TControlActionLinkClass GetActionLinkClass() override;

private:
    bool FAllowGrayed = false;
    TCheckBoxState FState = TCheckBoxState::cbUnchecked;
    bool FReadOnly = false;
};

class TVazOfficeCheckBox : public TCustomVazOfficeCheckBox {
public:
    using TCustomVazOfficeCheckBox::TCustomVazOfficeCheckBox;
    const TPropTable* PublishedProperties() const override;
};

class TVazOfficeCheckBoxActionLink : public TControlActionLink {
public:
    using TControlActionLink::TControlActionLink;
    void SetChecked(bool Value) override;
    void SetCaption(const String& Value) override;

protected:
    void AssignClient(TObject* AClient) override;
    TCustomVazOfficeCheckBox* FClient = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Radio button

class TCustomVazOfficeRadioGroup;

class TCustomVazOfficeRadioButton : public TVazOfficeButtonControl {
public:
    explicit TCustomVazOfficeRadioButton(TComponent* AOwner);
    void Dispatch(TMessage& Message) override;

    bool Checked() const { return FChecked; }
    // Checking unchecks the siblings of the same parent and GroupIndex; inside an Office radio
    // group it also clicks, unless a click is held back.
    void SetChecked(bool Value);
    Byte GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(Byte Value) { FGroupIndex = Value; }
    bool AutoCheck() const { return FAutoCheck; }
    void SetAutoCheck(bool Value) { FAutoCheck = Value; }

    // A Checked change made now raises no click.
    bool FSuppressClick = false;

protected:
    // The only way a click reaches OnClick or the action.
    virtual void DoClick();
    void Click() override {}
    void Paint() override;
    void PaintCheckGlyph() override;
    Integer CaptionIndent() const override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void KeyUp(Word& Key, TShiftState Shift) override;
    void DoEnter() override;
    void ActionChange(TObject* Sender, bool CheckDefaults) override;
    TControlActionLinkClass GetActionLinkClass() override;
    // The Office radio group this button sits in, if any.
    TCustomVazOfficeRadioGroup* Group() const;

private:
    friend class TVazOfficeRadioButtonActionLink;
    // Space or an arrow key: an unchecked button is checked and clicked.
    void CheckByKey();

    bool FAutoCheck = false;
    bool FChecked = false;
    Byte FGroupIndex = 0;
    bool FCheckedOnEnter = false;
};

class TVazOfficeRadioButton : public TCustomVazOfficeRadioButton {
public:
    using TCustomVazOfficeRadioButton::TCustomVazOfficeRadioButton;
    const TPropTable* PublishedProperties() const override;
};

class TVazOfficeRadioButtonActionLink : public TControlActionLink {
public:
    using TControlActionLink::TControlActionLink;
    void SetChecked(bool Value) override;
    void SetCaption(const String& Value) override;

protected:
    void AssignClient(TObject* AClient) override;
    TCustomVazOfficeRadioButton* FClient = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Radio group

using TEnabledEvent = std::function<void(TObject* Sender, Integer ItemIndex, bool& Enabled)>;

class TVazGroupButton;

class TCustomVazOfficeRadioGroup : public TVazGroupBox, public IVexonStyle {
public:
    explicit TCustomVazOfficeRadioGroup(TComponent* AOwner);
    ~TCustomVazOfficeRadioGroup() override;
    void Dispatch(TMessage& Message) override;

    TStringList* Items() const { return FItems.get(); }
    void SetItems(TStrings* Value) { FItems->Assign(Value); }
    Integer ItemIndex() const { return FItemIndex; }
    // Clamped to -1 .. the button count - 1; raises no click. While the group is read from a
    // stream only stored, and clamped when the buttons are made.
    void SetItemIndex(Integer Value);
    Integer Columns() const { return FColumns; }
    // 1 to 16.
    void SetColumns(Integer Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TTextLayout ButtonVertAlign() const { return FButtonVertAlign; }
    void SetButtonVertAlign(TTextLayout Value);
    TImageList* Images() const { return FRadioImages; }
    void SetImages(TImageList* Value);
    TPictureContainer* PictureContainer() const { return FPictureContainer; }
    void SetPictureContainer(TPictureContainer* Value);
    bool Ellipsis() const { return FEllipsis; }
    void SetEllipsis(bool Value);
    Integer ShadowOffset() const { return FShadowOffset; }
    void SetShadowOffset(Integer Value);
    TColor ShadowColor() const { return FShadowColor; }
    void SetShadowColor(TColor Value);
    bool ShowFocus() const { return FShowFocus; }
    void SetShowFocus(bool Value);
    bool Themed() const { return FThemed; }
    void SetThemed(bool Value);
    Integer ControlIndent() const { return FControlIndent; }
    void SetControlIndent(Integer Value);

    TCustomVazOfficeRadioButton* GetRadioButton(Integer Index) const;
    Integer ButtonCount() const { return Integer(FButtonList.size()); }
    // The button at a client point, -1 for none.
    Integer XYToItem(Integer X, Integer Y) const;
    void PushKey(char& Key) { KeyPress(Key); }
    void PushKeyDown(Word& Key, TShiftState Shift) { KeyDown(Key, Shift); }
    void SetComponentStyle(TVexonStyle AStyle) override;

    TEnabledEvent OnIsEnabled;
    TNotifyEvent OnRadioButtonClick;

protected:
    virtual void ArrangeButtons();
    virtual bool CanModify() { return true; }
    virtual void DoRadioButtonClick();
    void DisabledFontColorChanged() override { ArrangeButtons(); }
    Integer GetVersionNr() const override { return 0x01050009; }
    void Loaded() override;
    // Items and index are only stored while the group is read; the buttons are made once after.
    void ReadState(TReader* Reader) override;
    // None: the buttons belong to the group and are never streamed.
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void DoEnter() override;
    void Resize() override;
    void CreateWnd() override;

private:
    friend class TCustomVazOfficeRadioButton;
    friend class TVazGroupButton;
    void ItemsChanged();
    void UpdateButtons();
    void ButtonClick(TObject* Sender);
    void ButtonEnter(TObject* Sender);
    Integer IndexOf(const TControl* Button) const;

    std::vector<TVazGroupButton*> FButtonList;
    std::unique_ptr<TStringList> FItems;
    Integer FItemIndex = -1;
    Integer FColumns = 1;
    bool FInReadState = false;
    bool FSyncingButtons = false;
    TAlignment FAlignment = TAlignment::taLeftJustify;
    TTextLayout FButtonVertAlign = TTextLayout::tlTop;
    TImageList* FRadioImages = nullptr;
    TPictureContainer* FPictureContainer = nullptr;
    bool FEllipsis = false;
    Integer FShadowOffset = 1;
    TColor FShadowColor = clSilver;
    bool FShowFocus = true;
    bool FThemed = false;
    Integer FControlIndent = 0;
    Integer FFocusIndex = 0;
};

class TVazOfficeRadioGroup : public TCustomVazOfficeRadioGroup {
public:
    using TCustomVazOfficeRadioGroup::TCustomVazOfficeRadioGroup;
    // The group box's, with the buttons' image list in place of the caption's, then the group's.
    const TPropTable* PublishedProperties() const override;
};

// One button of a radio group, made only by the group.
class TVazGroupButton : public TVazOfficeRadioButton {
public:
    explicit TVazGroupButton(TCustomVazOfficeRadioGroup* RadioGroup);
    ~TVazGroupButton() override;

protected:
    void KeyPress(char& Key) override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;

private:
    TCustomVazOfficeRadioGroup* FGroup;
};
