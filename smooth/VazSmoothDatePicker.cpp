#include "smooth/VazSmoothDatePicker.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"

using enum TVazSmoothCalendarDateMode;

// ---------------------------------------------------------------------------------------------
// TDropDownForm

void TDropDownForm::CreateParams(TCreateParams& Params) {
    TForm::CreateParams(Params);
    if (auto* Picker = dynamic_cast<TControl*>(Owner()))
        if (TCustomForm* Form = GetParentForm(Picker)) Params.WndParent = Form->Handle();
}

// ---------------------------------------------------------------------------------------------
// TVazSmoothDatePickerCalendar

TVazSmoothDatePickerCalendar::TVazSmoothDatePickerCalendar(TVazSmoothDatePicker* AOwner)
    : FOwner(AOwner),
      FHeader(std::make_unique<TVazSmoothCalendarHeader>(AOwner->HostedCalendar())),
      FDateAppearance(std::make_unique<TVazSmoothCalendarDateAppearance>(AOwner->HostedCalendar())),
      FFooter(std::make_unique<TVazSmoothCalendarFooter>(AOwner->HostedCalendar())),
      FFill(std::make_unique<TGDIPFill>()),
      FStatusAppearance(std::make_unique<TGDIPStatus>()) {
    const TVazSmoothCalendar* Cal = AOwner->HostedCalendar();
    FWidth = Cal->Width();
    FHeight = Cal->Height();
    FMaxDate = Cal->MaxDate();
    FMinDate = Cal->MinDate();
    FAnimation = Cal->Animation();
    FShowCurrentDate = Cal->ShowCurrentDate();
    FShowHint = Cal->ShowHint();
}

TVazSmoothDatePickerCalendar::~TVazSmoothDatePickerCalendar() = default;

void TVazSmoothDatePickerCalendar::Assign(TPersistent* Source) {
    if (auto* S = dynamic_cast<TVazSmoothDatePickerCalendar*>(Source)) AssignPublishedAs(this, S);
}

// The size is always written, as the calendar's own.
const TPropTable* TVazSmoothDatePickerCalendar::PublishedProperties() const {
    using C = TVazSmoothDatePickerCalendar;
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {ObjectProp("Header", &C::Header), ObjectProp("DateAppearance", &C::DateAppearance),
         ObjectProp("Footer", &C::Footer), ObjectProp("Fill", &C::Fill), IntegerProp("Width", &C::Width, &C::SetWidth),
         IntegerProp("Height", &C::Height, &C::SetHeight), FloatProp("MaxDate", &C::MaxDate, &C::SetMaxDate, 0.0),
         BooleanProp("Animation", &C::Animation, &C::SetAnimation, true),
         FloatProp("MinDate", &C::MinDate, &C::SetMinDate, 0.0),
         BooleanProp("ShowCurrentDate", &C::ShowCurrentDate, &C::SetShowCurrentDate, true),
         ObjectProp("StatusAppearance", &C::StatusAppearance),
         BooleanProp("ShowHint", &C::ShowHint, &C::SetShowHint, false)});
    return &Table;
}

void TVazSmoothDatePickerCalendar::ApplyTo(TVazSmoothCalendar* Cal) const {
    Cal->SetFooter(FFooter.get());
    Cal->SetDateAppearance(FDateAppearance.get());
    Cal->SetStatusAppearance(FStatusAppearance.get());
    Cal->SetHeader(FHeader.get());
    Cal->SetFill(FFill.get());
    Cal->SetBounds(Cal->Left(), Cal->Top(), FWidth, FHeight);
    Cal->SetMaxDate(FMaxDate);
    Cal->SetMinDate(FMinDate);
    Cal->SetShowCurrentDate(FShowCurrentDate);
    Cal->SetAnimation(FAnimation);
    Cal->SetShowHint(FShowHint);
}

void TVazSmoothDatePickerCalendar::TakeLookFrom(TVazSmoothCalendar* Cal) {
    FFooter->Assign(Cal->Footer());
    FStatusAppearance->Assign(Cal->StatusAppearance());
    FHeader->Assign(Cal->Header());
    FFill->Assign(Cal->Fill());
    FDateAppearance->AssignVisuals(Cal->DateAppearance());
    FAnimation = Cal->Animation();
    FMaxDate = Cal->MaxDate();
    FMinDate = Cal->MinDate();
    FShowCurrentDate = Cal->ShowCurrentDate();
    FShowHint = Cal->ShowHint();
}

// ---------------------------------------------------------------------------------------------
// TVazSmoothDatePicker

TVazSmoothDatePicker::TVazSmoothDatePicker(TComponent* AOwner) : TVazSmoothEditBtn(AOwner) {
    SetText("");
    CalParent = new TDropDownForm(this);
    CalParent->SetBorderStyle(TFormBorderStyle::bsNone);
    CalParent->SetBounds(0, 0, 0, 0);
    FCal = new TVazSmoothCalendar(this);
    FCal->SetParent(CalParent);
    FCal->SetKeyBoardDateModeToggle(false);
    FCal->SetMultiSelect(false);
    FCal->SetName(Name() + "cal_");
    FCal->SetTabStop(true);
    FCal->SetShowFocus(true);
    FCalendar = std::make_unique<TVazSmoothDatePickerCalendar>(this);
    CalParent->OnDeactivate = [this](TObject* Sender) { Deactivated(Sender); };
    SetWidth(108);

    auto Arrow = std::make_unique<TBitmap>();
    Arrow->SetHandle(LoadBitmap(nullptr, OBM_COMBO));
    SetGlyph(Arrow.get());
    Button()->SetFocusControl(nullptr);
    SetButtonStyle(TButtonStyle::bsDropDown);
    // Today as a whole day: rounding the present moment would show tomorrow after midday.
    SetDate(DateOf(Now()));
    SetTabStop(true);

    const TComponentState State = AOwner ? AOwner->ComponentState() : TComponentState();
    FDesignTime = ComponentState().Contains(TComponentStateItem::csDesigning) &&
                  !State.Contains(TComponentStateItem::csReading) && !State.Contains(TComponentStateItem::csLoading);
    if (FDesignTime) SetComponentStyle(TVexonStyle::tsOffice2007Luna);

    FTimer = std::make_unique<TTimer>(nullptr);
    FTimer->SetEnabled(false);
    FTimer->SetInterval(100);
    FTimer->OnTimer = [this](TObject* Sender) { GuardTick(Sender); };
    AttachRelays();
}

TVazSmoothDatePicker::~TVazSmoothDatePicker() {
    FTimer.reset();
    FCalendar.reset();
    delete FCal;
    FCal = nullptr;
    delete CalParent;
    CalParent = nullptr;
}

// The picker's events read when they fire, so attaching once is enough.
void TVazSmoothDatePicker::AttachRelays() {
    FCal->OnKeyDown = [this](TObject* Sender, Word& Key, TShiftState Shift) { CalendarKeyDown(Sender, Key, Shift); };
    FCal->OnKeyPress = [this](TObject* Sender, char& Key) { CalendarKeyPress(Sender, Key); };
    FCal->OnKeyUp = [this](TObject*, Word& Key, TShiftState Shift) {
        if (OnKeyUp) OnKeyUp(this, Key, Shift);
    };
    FCal->OnSelectDate = [this](TObject* Sender, TVazSmoothCalendarDateMode Mode, TDateTime Date) {
        CalendarDateSelected(Sender, Mode, Date);
    };
    FCal->OnDateFill = [this](TObject*, TGDIPFill* Fill, TFont* Font, TDateTime Date, TVazSmoothCalendarDateKind Kind) {
        if (OnDateFill) OnDateFill(this, Fill, Font, Date, Kind);
    };
    FCal->OnDateHint = [this](TObject*, TDateTime Date, String& Hint) {
        if (OnDateHint) OnDateHint(this, Date, Hint);
    };
    FCal->OnDateStatus = [this](TObject*, TDateTime Date, String& Message, TGDIPStatus* Fill, Integer& X, Integer& Y) {
        if (OnDateStatus) OnDateStatus(this, Date, Message, Fill, X, Y);
    };
    FCal->OnDateModeChanged = [this](TObject*, TVazSmoothCalendarDateMode Mode, TVazSmoothCalendarDateMode To,
                                     bool& Allow) {
        if (OnDateModeChanged) OnDateModeChanged(this, Mode, To, Allow);
    };
    FCal->OnMonthChanged = [this](TObject*, Integer Month) {
        if (OnMonthChanged) OnMonthChanged(this, Month);
    };
    FCal->OnYearChanged = [this](TObject*, Integer Year) {
        if (OnYearChanged) OnYearChanged(this, Year);
    };
    FCal->OnYearRangeChanged = [this](TObject*, Integer From, Integer To) {
        if (OnYearRangeChanged) OnYearRangeChanged(this, From, To);
    };
    FCal->OnCurrentDayClick = [this](TObject*, bool& Allow) {
        if (OnCurrentDayClick) OnCurrentDayClick(this, Allow);
        FCalendar->ApplyTo(FCal);
    };
    // These name texts and colours of the calendar's own cells: the calendar is the sender.
    FCal->OnGetHeaderText = [this](TObject* Sender, String& Text) {
        if (OnGetHeaderText) OnGetHeaderText(Sender, Text);
    };
    FCal->OnGetFooterText = [this](TObject* Sender, String& Text) {
        if (OnGetFooterText) OnGetFooterText(Sender, Text);
    };
    FCal->OnGetWeekDayName = [this](TObject* Sender, Integer Day, String& Name) {
        if (OnGetWeekDayName) OnGetWeekDayName(Sender, Day, Name);
    };
    FCal->OnGetMonthName = [this](TObject* Sender, Integer Month, String& Name) {
        if (OnGetMonthName) OnGetMonthName(Sender, Month, Name);
    };
    FCal->OnGetYearName = [this](TObject* Sender, Integer Year, String& Name) {
        if (OnGetYearName) OnGetYearName(Sender, Year, Name);
    };
    FCal->OnMonthFill = [this](TObject* Sender, TGDIPFill* Fill, TFont* Font, TDateTime Date,
                               TVazSmoothCalendarDateKind Kind) {
        if (OnMonthFill) OnMonthFill(Sender, Fill, Font, Date, Kind);
    };
    FCal->OnYearFill = [this](TObject* Sender, TGDIPFill* Fill, TFont* Font, TDateTime Date,
                              TVazSmoothCalendarDateKind Kind) {
        if (OnYearFill) OnYearFill(Sender, Fill, Font, Date, Kind);
    };
}

// ---------------------------------------------------------------------------------------------
// The date and its text

String TVazSmoothDatePicker::Formatted(TDateTime Value) const {
    return FormatDateTime(FFormat.empty() ? FormatSettings.ShortDateFormat : FFormat, Value);
}

TFormatSettings TVazSmoothDatePicker::TextSettings() const {
    TFormatSettings Settings = FormatSettings;
    if (FFormat.empty()) return Settings;
    Settings.ShortDateFormat = FFormat;
    // "/" in a format stands for the locale's separator; any other one is the format's own.
    if (FFormat.find('/') == String::npos) {
        const auto Own = std::find_if(FFormat.begin(), FFormat.end(),
                                      [](char C) { return !std::isalpha(static_cast<unsigned char>(C)); });
        if (Own != FFormat.end()) Settings.DateSeparator = *Own;
    }
    return Settings;
}

Integer TVazSmoothDatePicker::FieldIndex(const String& Pattern, char Letter) {
    const String Upper = UpperCase(Pattern);
    const size_t Own = Upper.find(Letter);
    Integer Index = 0;
    for (char Other : {'D', 'M', 'Y'})
        if (Other != Letter && Upper.find(Other) < Own) ++Index;
    return Index;
}

TDateTime TVazSmoothDatePicker::Date() {
    if (Text().empty()) return FTime;
    return FDay + FTime;
}

void TVazSmoothDatePicker::SetDate(TDateTime Value) {
    if (DateOf(FCal->SelectedDate()) != DateOf(Value)) SelectQuietly(Value);
    FDay = DateOf(Value);
    FTime = TimeOf(Value);
    SetText(Value == 0 ? String() : Formatted(Value));
}

void TVazSmoothDatePicker::SetFormat(const String& Value) {
    if (Value == FFormat) return;
    FFormat = Value;
    SetDate(Date());
    SetModified(true);
}

void TVazSmoothDatePicker::SetCalendar(TVazSmoothDatePickerCalendar* Value) {
    if (Value == FCalendar.get()) return;
    FCalendar->Assign(Value);
    SetModified(true);
}

void TVazSmoothDatePicker::SelectQuietly(TDateTime Value) {
    FIgnoreSelect = true;
    FCal->SetSelectedDate(Value);
    FIgnoreSelect = false;
}

void TVazSmoothDatePicker::Change() {
    if (!FCal) return;  // still being made
    const String T = Text();
    TDateTime Day = 0;
    if (!T.empty()) {
        if (TryStrToDate(T, Day, TextSettings())) {
            FDay = Day;
            if (DateOf(FCal->SelectedDate()) != Day) SelectQuietly(Day);
        }
    } else {
        FDay = 0;
        SelectQuietly(0);
        // Once: with a prefix or suffix the edit cannot show whole (one holding a NUL) the text
        // still reads empty afterwards, and must not be filled again and again.
        if (!AllowNumericNullValue() && EmptyText().empty() && !FFillingToday) {
            FFillingToday = true;
            const TScopeGuard Filled([this] { FFillingToday = false; });
            SetText(Formatted(Now()));
        }
    }
    if (!Loading()) TVazSmoothEditBtn::Change();
}

// A typed text that reads as no date gives way to the date the picker holds, so the field shows
// what is kept; today's date in its place would lose the one the user had.
void TVazSmoothDatePicker::DoExit() {
    TVazSmoothEditBtn::DoExit();
    const String T = Text();
    TDateTime Value = 0;
    if (T.empty()) return;
    if (!TryTextToDateTime(T, Value, TextSettings())) return SetDate(Date());
    Double Number = 0;
    if (TryStrToFloat(T, Number)) CompleteBareNumber(Number);
    else SetDate(Value);
}

// The number names a month when the locale writes the month first, else a day; of today's date,
// and only when that date exists.
void TVazSmoothDatePicker::CompleteBareNumber(TDateTime Value) {
    const TDateTime Today = DateOf(Now());
    Word Year, Month, Day;
    DecodeDate(Today, Year, Month, Day);
    const double Whole = std::round(Value);
    if (Whole < 1 || Whole > 31) return;
    const String& Pattern = FormatSettings.ShortDateFormat;
    if (FieldIndex(Pattern, 'M') < FieldIndex(Pattern, 'D')) Month = Word(Whole);
    else Day = Word(Whole);
    TDateTime Completed = 0;
    if (TryEncodeDate(Year, Month, Day, Completed)) SetDate(Completed);
}

// ---------------------------------------------------------------------------------------------
// Keys

void TVazSmoothDatePicker::KeyDown(Word& Key, TShiftState Shift) {
    TVazSmoothEditBtn::KeyDown(Key, Shift);
    if (Key == VK_DOWN && Shift.Contains(TShiftStateItem::ssAlt)) {
        if (IsDropDownVisible()) CloseDropDown();
        else ClickButton(this);
    } else if (Key == VK_UP || Key == VK_DOWN) {
        StepField(Key);
    }
}

// The field under the caret counts the separators before it; a caret right after a separator
// still belongs to the field before it.
void TVazSmoothDatePicker::StepField(Word Key) {
    const String T = Text();
    if (T.empty()) return;
    const Integer Caret = SelStart();
    const char Separator = TextSettings().DateSeparator;
    Integer Field = 0;
    for (Integer I = 0; I + 1 < Caret && I < Integer(T.size()); ++I)
        if (T[I] == Separator) ++Field;
    const String Pattern = FFormat.empty() ? FormatSettings.ShortDateFormat : FFormat;
    if (Field == FieldIndex(Pattern, 'D')) SetDate(Date() + (Key == VK_UP ? 1 : -1));
    else SetDate(Date());
    SetSelStart(Caret);
}

void TVazSmoothDatePicker::CalendarKeyDown(TObject*, Word& Key, TShiftState Shift) {
    const bool Closing = Key == VK_F4;
    if (Closing) CloseDropDown();
    if (OnKeyDown) OnKeyDown(this, Key, Shift);
    // The calendar, now hidden, has nothing left to do with it.
    if (Closing) Key = 0;
}

// Enter and Space have picked already: the calendar selects on their key-down.
void TVazSmoothDatePicker::CalendarKeyPress(TObject*, char& Key) {
    if (OnKeyPress) OnKeyPress(this, Key);
    if (Key == 27) CloseDropDown();
}

void TVazSmoothDatePicker::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_GETDLGCODE:
            Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
            return;
        case WM_SETFOCUS:
            if (!EditorEnabled() && Button()->HandleAllocated()) {
                ::SetFocus(Button()->Handle());
                return;
            }
            break;
    }
    TVazSmoothEditBtn::Dispatch(Message);
}

// ---------------------------------------------------------------------------------------------
// The drop-down

bool TVazSmoothDatePicker::IsDropDownVisible() { return CalParent && CalParent->Visible(); }

void TVazSmoothDatePicker::ClickButton(TObject* Sender) {
    CancelThisBtnClick = false;
    TVazSmoothEditBtn::ClickButton(Sender);
    if (CancelThisBtnClick) return;
    if (FDeactivating) {
        // The click that took the activation from the pop-up closed it; it does not reopen it.
        FDeactivating = false;
        return;
    }
    if (IsDropDownVisible()) {
        FDeactivating = true;
        CalParent->Hide();
    } else {
        DropDown();
    }
}

void TVazSmoothDatePicker::Deactivated(TObject*) {
    FDeactivating = true;
    CalParent->Hide();
    FTimer->SetEnabled(true);
}

void TVazSmoothDatePicker::GuardTick(TObject*) {
    FDeactivating = false;
    FTimer->SetEnabled(false);
}

TDateTime TVazSmoothDatePicker::TextDay() {
    TDateTime Value = 0;
    if (Text().empty() || !TryTextToDateTime(Text(), Value, TextSettings())) Value = Now();
    return DateOf(Value);
}

void TVazSmoothDatePicker::DropDown() {
    TWinControl* Top = this;
    while (Top->Parent()) Top = Top->Parent();
    auto* TopForm = dynamic_cast<TCustomForm*>(Top);
    if (!TopForm || TopForm->FormStyle() == TFormStyle::fsStayOnTop) CalParent->SetFormStyle(TFormStyle::fsStayOnTop);

    TPoint At = ClientToScreen({-2, Height() - 3});
    RECT Work;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &Work, 0);
    FCalendar->ApplyTo(FCal);
    const Integer W = FCal->Width(), H = FCal->Height();
    if (At.Y + H > Work.Bottom) At.Y -= H + Height() - 3;
    if (At.X + W > Work.Right) At.X += Width() - W;
    // Whichever way it flipped, the pop-up stays on the work area.
    At.X = std::max<Integer>(Work.Left, std::min<Integer>(At.X, Work.Right - W));
    At.Y = std::max<Integer>(Work.Top, std::min<Integer>(At.Y, Work.Bottom - H));

    SelectQuietly(TextDay());
    FIgnoreSelect = true;
    CalParent->SetBounds(CalParent->Left(), CalParent->Top(), 0, 0);
    FCal->SetYear(YearOf(FCal->SelectedDate()));
    FCal->SetMonth(MonthOf(FCal->SelectedDate()));
    FIgnoreSelect = false;
    CalParent->Show();
    CalParent->SetBounds(At.X, At.Y, W, H);
    FCal->SetFocus();
    // The owner form keeps its active caption while the pop-up has the focus.
    if (TCustomForm* Form = GetParentForm(this)) SendMessage(Form->Handle(), WM_NCACTIVATE, 1, 0);
}

void TVazSmoothDatePicker::CloseDropDown() {
    if (FDesignTime) return;
    FDeactivating = false;
    if (!CalParent->HandleAllocated() || !CalParent->Visible()) return;
    CalParent->Hide();
    // Hiding the active pop-up deactivated it: that was no click elsewhere.
    FDeactivating = false;
    FTimer->SetEnabled(false);
    if (CanFocus() && Enabled()) {
        try {
            SetFocus();
        } catch (const Exception&) {
        }
    }
}

void TVazSmoothDatePicker::CalendarDateSelected(TObject*, TVazSmoothCalendarDateMode Mode, TDateTime Date) {
    if (FIgnoreSelect || Mode != dmDay) return;
    FDay = DateOf(Date);
    SetText(Formatted(Date));
    if (FHideCalendarAfterSelection) CloseDropDown();
    if (OnSelectDate) OnSelectDate(this, Mode, Date);
}

// ---------------------------------------------------------------------------------------------
// Looks and the form file

void TVazSmoothDatePicker::SetComponentStyle(TVexonStyle AStyle) {
    FVexonStyle = AStyle;
    if (AStyle != TVexonStyle::tsCustom && AStyle != TVexonStyle::tsOffice2010Black) FCal->SetComponentStyle(AStyle);
    FCalendar->TakeLookFrom(FCal);
}

void TVazSmoothDatePicker::SetColorTones(TColorTones ATones) {
    FCal->SetColorTones(ATones);
    FCalendar->TakeLookFrom(FCal);
}

// The date carries the text: the text itself is not written.
const TPropTable* TVazSmoothDatePicker::PublishedProperties() const {
    using C = TVazSmoothDatePicker;
    static const TPropTable Table(
        TVazSmoothEditBtn::PublishedProperties(),
        {NotStored(StringProp("Text", &C::Text, &C::SetText)), ObjectProp("Calendar", &C::Calendar),
         FloatProp("Date", &C::Date, &C::SetDate), StringProp("Format", &C::Format, &C::SetFormat),
         BooleanProp("HideCalendarAfterSelection", &C::HideCalendarAfterSelection, &C::SetHideCalendarAfterSelection,
                     true)});
    return &Table;
}

void TVazSmoothDatePicker::DefineProperties(TFiler* Filer) {
    Filer->DefineProperty(
        "VexonStyle", [this](TReader* Reader) { FVexonStyle = TVexonStyle(Reader->ReadInteger()); },
        [this](TWriter* Writer) { Writer->WriteInteger(Integer(FVexonStyle)); }, true);
}
