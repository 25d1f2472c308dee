// The Office radio group and its buttons.
#include "controls/ControlsPrivate.h"
#include "controls/VazOfficeButtons.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"

// ---------------------------------------------------------------------------------------------
// TVazGroupButton

TVazGroupButton::TVazGroupButton(TCustomVazOfficeRadioGroup* RadioGroup) : TVazOfficeRadioButton(RadioGroup), FGroup(RadioGroup) {
    FGroup->FButtonList.push_back(this);
    SetVisible(true);
    SetEnabled(FGroup->Enabled());
    SetParentShowHint(false);
    OnClick = [G = FGroup](TObject* Sender) { G->ButtonClick(Sender); };
    OnEnter = [G = FGroup](TObject* Sender) { G->ButtonEnter(Sender); };
    SetParent(FGroup);
}

TVazGroupButton::~TVazGroupButton() { std::erase(FGroup->FButtonList, this); }

void TVazGroupButton::KeyPress(char& Key) {
    TVazOfficeRadioButton::KeyPress(Key);
    FGroup->PushKey(Key);
    if ((Key == '\b' || Key == ' ') && !FGroup->CanModify()) Key = 0;
}

void TVazGroupButton::KeyDown(Word& Key, TShiftState Shift) {
    TVazOfficeRadioButton::KeyDown(Key, Shift);
    FGroup->PushKeyDown(Key, Shift);
}

void TVazGroupButton::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    TVazOfficeRadioButton::MouseMove(Shift, X, Y);
    if (FGroup->OnMouseMove) FGroup->OnMouseMove(FGroup, Shift, X + Left(), Y + Top());
}

// ---------------------------------------------------------------------------------------------
// TCustomVazOfficeRadioGroup

TCustomVazOfficeRadioGroup::TCustomVazOfficeRadioGroup(TComponent* AOwner)
    : TVazGroupBox(AOwner), FItems(std::make_unique<TStringList>()) {
    FControlStyle = {TControlStyleItem::csSetCaption};
    FItems->OnChange = [this](TObject*) { ItemsChanged(); };
}

TCustomVazOfficeRadioGroup::~TCustomVazOfficeRadioGroup() {
    while (!FButtonList.empty()) delete FButtonList.back();
    FItems->OnChange = nullptr;
}

Integer TCustomVazOfficeRadioGroup::IndexOf(const TControl* Button) const {
    const auto It = std::find(FButtonList.begin(), FButtonList.end(), Button);
    return It == FButtonList.end() ? -1 : Integer(It - FButtonList.begin());
}

TCustomVazOfficeRadioButton* TCustomVazOfficeRadioGroup::GetRadioButton(Integer Index) const {
    if (Index < 0 || Index >= ButtonCount()) throw EListError(Format("List index out of bounds (%d)", {Index}));
    return FButtonList[size_t(Index)];
}

Integer TCustomVazOfficeRadioGroup::XYToItem(Integer X, Integer Y) const {
    for (Integer I = 0; I < ButtonCount(); ++I) {
        const TRect R = FButtonList[size_t(I)]->BoundsRect();
        if (PtInRect(&R, TPoint{X, Y})) return I;
    }
    return -1;
}

void TCustomVazOfficeRadioGroup::SetItemIndex(Integer Value) {
    if (FInReadState) {
        FItemIndex = Value;
        return;
    }
    Value = std::clamp(Value, -1, ButtonCount() - 1);
    if (Value == FItemIndex) return;
    if (FItemIndex >= 0) {
        FButtonList[size_t(FItemIndex)]->FSuppressClick = true;
        FButtonList[size_t(FItemIndex)]->SetChecked(false);
    }
    FItemIndex = Value;
    if (Value >= 0) {
        FButtonList[size_t(Value)]->FSuppressClick = true;
        FButtonList[size_t(Value)]->SetChecked(true);
    }
}

void TCustomVazOfficeRadioGroup::ItemsChanged() {
    if (FInReadState) return;
    if (FItemIndex >= FItems->Count()) FItemIndex = FItems->Count() - 1;
    UpdateButtons();
}

// A stored index outside the items (a stream read with fewer items) is brought into range.
void TCustomVazOfficeRadioGroup::UpdateButtons() {
    while (ButtonCount() < FItems->Count()) new TVazGroupButton(this);
    while (ButtonCount() > FItems->Count()) delete FButtonList.back();
    for (Integer I = 0; I < ButtonCount(); ++I) FButtonList[size_t(I)]->SetCaption(FItems->Strings(I));
    FItemIndex = std::clamp(FItemIndex, -1, ButtonCount() - 1);
    if (FItemIndex >= 0) {
        FSyncingButtons = true;
        FButtonList[size_t(FItemIndex)]->SetChecked(true);
        FSyncingButtons = false;
    }
    ArrangeButtons();
    Invalidate();
}

// Column by column, top to bottom, in one batch of window moves.
void TCustomVazOfficeRadioGroup::ArrangeButtons() {
    if (VazControls::Loading(this) || !HandleAllocated() || FButtonList.empty() || FInReadState) return;
    HDC DC = ScreenMeasureDC();
    HGDIOBJ Old = SelectObject(DC, Font()->Handle());
    TEXTMETRIC Metrics;
    GetTextMetrics(DC, &Metrics);
    SelectObject(DC, Old);
    const Integer LineHeight = Metrics.tmHeight;
    const Integer Count = ButtonCount();
    const Integer Rows = (Count + FColumns - 1) / FColumns;
    const Integer ColWidth = (Width() - 10) / FColumns;
    const Integer Avail = Height() - LineHeight - 5;
    const Integer RowHeight = Avail / Rows;
    Integer Top = (Avail % Rows) / 2 + LineHeight + 1;
    if (Caption().empty()) Top -= LineHeight / 2;
    const Integer Indent = FColumns == 1 ? FControlIndent : 0;
    HDWP Batch = BeginDeferWindowPos(Count);
    for (Integer I = 0; I < Count; ++I) {
        TVazGroupButton* B = FButtonList[size_t(I)];
        B->SetBiDiMode(BiDiMode());
        B->SetDrawBkg(false);
        B->SetAlignment(FAlignment);
        B->SetButtonVertAlign(FButtonVertAlign);
        B->SetImages(FRadioImages);
        B->SetPictureContainer(FPictureContainer);
        B->SetEllipsis(FEllipsis);
        B->SetShadowOffset(FShadowOffset);
        B->SetShadowColor(FShadowColor);
        B->SetThemed(FThemed);
        B->SetShowFocus(FShowFocus);
        B->SetDisabledFontColor(DisabledFontColor());
        bool Allowed = Enabled();
        if (OnIsEnabled) OnIsEnabled(this, I, Allowed);
        B->SetEnabled(Allowed);
        Integer X = (I / Rows) * ColWidth + Indent + 8;
        if (B->UseRightToLeftAlignment()) X = ClientWidth() - X - ColWidth;
        Batch = DeferWindowPos(Batch, B->Handle(), nullptr, X, (I % Rows) * RowHeight + Top, ColWidth, RowHeight,
                               SWP_NOZORDER | SWP_NOACTIVATE);
    }
    EndDeferWindowPos(Batch);
}

void TCustomVazOfficeRadioGroup::ButtonClick(TObject* Sender) {
    if (FSyncingButtons || !CanModify()) return;
    const Integer Index = IndexOf(static_cast<TControl*>(Sender));
    if (Index == FItemIndex) return;
    FItemIndex = Index;
    Perform(CM_CHANGED);
    Click();
}

void TCustomVazOfficeRadioGroup::ButtonEnter(TObject* Sender) { FFocusIndex = IndexOf(static_cast<TControl*>(Sender)); }

// The focus given to the group goes on to the button that had it last; focus given straight to a
// button (the keys bring it to the checked one) stays there.
void TCustomVazOfficeRadioGroup::DoEnter() {
    TVazGroupBox::DoEnter();
    if (const Integer Focused = IndexOf(FindControl(GetFocus())); Focused >= 0) FFocusIndex = Focused;
    if (FFocusIndex >= ButtonCount()) return;
    TVazGroupButton* B = FButtonList[size_t(FFocusIndex)];
    if (B->HandleAllocated() && !B->Focused() && B->CanFocus()) B->SetFocus();
    Invalidate();
}

void TCustomVazOfficeRadioGroup::DoRadioButtonClick() {
    if (OnRadioButtonClick) OnRadioButtonClick(this);
}

void TCustomVazOfficeRadioGroup::Dispatch(TMessage& Message) {
    TVazGroupBox::Dispatch(Message);
    switch (Message.Msg) {
        case CM_ENABLEDCHANGED:
            // A caption check box that is not checked keeps the buttons as its action left them.
            if (CheckBox()->Visible() && CheckBox()->State() != TCheckBoxState::cbChecked) return;
            for (TVazGroupButton* B : FButtonList) {
                B->SetDisabledFontColor(DisabledFontColor());
                B->SetEnabled(Enabled());
            }
            return;
        case CM_FONTCHANGED: ArrangeButtons(); return;
    }
}

void TCustomVazOfficeRadioGroup::CreateWnd() {
    TVazGroupBox::CreateWnd();
    ArrangeButtons();
}

void TCustomVazOfficeRadioGroup::Resize() {
    TVazGroupBox::Resize();
    ArrangeButtons();
}

void TCustomVazOfficeRadioGroup::Loaded() {
    TVazGroupBox::Loaded();
    ArrangeButtons();
}

void TCustomVazOfficeRadioGroup::ReadState(TReader* Reader) {
    {
        FInReadState = true;
        TScopeGuard Read([this] { FInReadState = false; });
        TVazGroupBox::ReadState(Reader);
    }
    UpdateButtons();
}

void TCustomVazOfficeRadioGroup::GetChildren(const TGetChildProc&, TComponent*) {}

void TCustomVazOfficeRadioGroup::Notification(TComponent* AComponent, TOperation Operation) {
    TVazGroupBox::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) return;
    if (AComponent == FRadioImages) FRadioImages = nullptr;
    if (AComponent == FPictureContainer) FPictureContainer = nullptr;
}

void TCustomVazOfficeRadioGroup::SetColumns(Integer Value) {
    Value = std::clamp(Value, 1, 16);
    if (Value == FColumns) return;
    FColumns = Value;
    ArrangeButtons();
    Invalidate();
}

void TCustomVazOfficeRadioGroup::SetAlignment(TAlignment Value) {
    FAlignment = Value;
    ArrangeButtons();
}

void TCustomVazOfficeRadioGroup::SetButtonVertAlign(TTextLayout Value) {
    FButtonVertAlign = Value;
    ArrangeButtons();
}

void TCustomVazOfficeRadioGroup::SetPictureContainer(TPictureContainer* Value) {
    if (FPictureContainer) FPictureContainer->RemoveFreeNotification(this);
    FPictureContainer = Value;
    if (Value) Value->FreeNotification(this);
    ArrangeButtons();
}

void TCustomVazOfficeRadioGroup::SetEllipsis(bool Value) {
    FEllipsis = Value;
    ArrangeButtons();
}

void TCustomVazOfficeRadioGroup::SetShadowOffset(Integer Value) {
    FShadowOffset = Value;
    ArrangeButtons();
}

void TCustomVazOfficeRadioGroup::SetShadowColor(TColor Value) {
    FShadowColor = Value;
    ArrangeButtons();
}

void TCustomVazOfficeRadioGroup::SetShowFocus(bool Value) {
    if (FShowFocus == Value) return;
    FShowFocus = Value;
    ArrangeButtons();
}

void TCustomVazOfficeRadioGroup::SetThemed(bool Value) {
    if (FThemed == Value) return;
    FThemed = Value;
    ArrangeButtons();
}

void TCustomVazOfficeRadioGroup::SetControlIndent(Integer Value) {
    if (FControlIndent == Value) return;
    FControlIndent = Value;
    ArrangeButtons();
}

void TCustomVazOfficeRadioGroup::SetImages(TImageList* Value) {
    TVazGroupBox::SetImages(Value);
    if (FRadioImages) FRadioImages->RemoveFreeNotification(this);
    FRadioImages = Value;
    if (Value) Value->FreeNotification(this);
    ArrangeButtons();
}

void TCustomVazOfficeRadioGroup::SetComponentStyle(TVexonStyle AStyle) {
    Font()->SetColor(AStyle == TVexonStyle::tsOffice2016Black ? clWhite : clWindowText);
}

// ---------------------------------------------------------------------------------------------
// Streaming

const TPropTable* TVazOfficeRadioGroup::PublishedProperties() const {
    using C = TVazOfficeRadioGroup;
    static const TPropTable Table(TCustomVazOfficeRadioGroup::PublishedProperties(),
                                  {
                                      IntegerProp("ControlIndent", &C::ControlIndent, &C::SetControlIndent, 0),
                                      IntegerProp("Columns", &C::Columns, &C::SetColumns, 1),
                                      IntegerProp("ItemIndex", &C::ItemIndex, &C::SetItemIndex, -1),
                                      ObjectProp("Items", &C::Items),
                                      BooleanProp("Themed", &C::Themed, &C::SetThemed, false),
                                      EnumerationProp("Alignment", &C::Alignment, &C::SetAlignment,
                                                      TAlignment::taLeftJustify),
                                      EnumerationProp("ButtonVertAlign", &C::ButtonVertAlign, &C::SetButtonVertAlign,
                                                      TTextLayout::tlTop),
                                      BooleanProp("Ellipsis", &C::Ellipsis, &C::SetEllipsis, false),
                                      ComponentProp("Images", &C::Images, &C::SetImages),
                                      ComponentProp("PictureContainer", &C::PictureContainer, &C::SetPictureContainer),
                                      IntegerProp("ShadowColor", &C::ShadowColor, &C::SetShadowColor, clSilver),
                                      IntegerProp("ShadowOffset", &C::ShadowOffset, &C::SetShadowOffset, 1),
                                      BooleanProp("ShowFocus", &C::ShowFocus, &C::SetShowFocus, true),
                                  });
    return &Table;
}
