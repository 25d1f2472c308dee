// The calendar's appearance objects (header, footer, date cells with their week numbers) and the
// collection of separately selected dates.
#include "platform/rtl/DateUtils.h"
#include "smooth/VazSmoothCalendar.h"

namespace {

template <typename TOwned>
std::unique_ptr<TOwned> Attached(const std::function<void()>& Changed) {
    auto Object = std::make_unique<TOwned>();
    Object->OnChange = [Changed](TObject*) { Changed(); };
    return Object;
}

// Runs Copy with Event unhooked, so that a whole copy makes one notification (the caller's).
void Quietly(TNotifyEvent& Event, const std::function<void()>& Copy) {
    TNotifyEvent Saved = std::move(Event);
    Event = nullptr;
    Copy();
    Event = std::move(Saved);
}

}  // namespace

template <>
const std::vector<String>& EnumIdents<TVazSmoothCalendarStartDay>() {
    static const std::vector<String> Idents{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TVazSmoothCalendarCaptionLocation>() {
    static const std::vector<String> Idents{"cpTopLeft",      "cpTopRight",     "cpTopCenter",  "cpCenterLeft",
                                            "cpCenterRight",  "cpCenterCenter", "cpBottomLeft", "cpBottomRight",
                                            "cpBottomCenter", "cpCustom"};
    return Idents;
}

// ---------------------------------------------------------------------------------------------
// TVazSmoothCalendarHeader

TVazSmoothCalendarHeader::TVazSmoothCalendarHeader(TVazSmoothCalendar* AOwner)
    : FOwner(AOwner),
      FFont(Attached<TFont>([this] { Changed(); })),
      FFill(Attached<TGDIPFill>([this] { Changed(); })) {}

TVazSmoothCalendarHeader::~TVazSmoothCalendarHeader() = default;

void TVazSmoothCalendarHeader::Changed() {
    if (OnChange) OnChange(this);
}

void TVazSmoothCalendarHeader::SetFill(TGDIPFill* Value) {
    if (Value == FFill.get()) return;
    FFill->Assign(Value);
    Changed();
}

void TVazSmoothCalendarHeader::SetFont(TFont* Value) {
    if (Value == FFont.get()) return;
    FFont->Assign(Value);
    Changed();
}

void TVazSmoothCalendarHeader::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TVazSmoothCalendarHeader*>(Source);
    if (!S) return;
    AssignPublishedQuietly(this, S, OnChange);
    Changed();
}

const TPropTable* TVazSmoothCalendarHeader::PublishedProperties() const {
    using C = TVazSmoothCalendarHeader;
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {ObjectProp("Fill", &C::Fill), BooleanProp("UpDownVisible", &C::UpDownVisible, &C::SetUpDownVisible, true),
         IntegerProp("ArrowColor", &C::ArrowColor, &C::SetArrowColor, clWhite),
         BooleanProp("ArrowsVisible", &C::ArrowsVisible, &C::SetArrowsVisible, true),
         IntegerProp("ArrowSize", &C::ArrowSize, &C::SetArrowSize, 10),
         IntegerProp("Height", &C::Height, &C::SetHeight, 25),
         EnumerationProp("CaptionPosition", &C::CaptionPosition, &C::SetCaptionPosition,
                         TVazSmoothCalendarCaptionLocation::cpCenterCenter),
         IntegerProp("CaptionLeft", &C::CaptionLeft, &C::SetCaptionLeft, 0),
         IntegerProp("CaptionTop", &C::CaptionTop, &C::SetCaptionTop, 0), ObjectProp("Font", &C::Font),
         BooleanProp("Visible", &C::Visible, &C::SetVisible, true)});
    return &Table;
}

// ---------------------------------------------------------------------------------------------
// TVazSmoothCalendarFooter

TVazSmoothCalendarFooter::TVazSmoothCalendarFooter(TVazSmoothCalendar* AOwner)
    : FOwner(AOwner),
      FFont(Attached<TFont>([this] { Changed(); })),
      FFill(Attached<TGDIPFill>([this] { Changed(); })) {}

TVazSmoothCalendarFooter::~TVazSmoothCalendarFooter() = default;

void TVazSmoothCalendarFooter::Changed() {
    if (OnChange) OnChange(this);
}

void TVazSmoothCalendarFooter::SetFill(TGDIPFill* Value) {
    if (Value == FFill.get()) return;
    FFill->Assign(Value);
    Changed();
}

void TVazSmoothCalendarFooter::SetFont(TFont* Value) {
    if (Value == FFont.get()) return;
    FFont->Assign(Value);
    Changed();
}

String TVazSmoothCalendarFooter::Text(TDateTime Today) const {
    if (!FCurrentDateCaption) return FCaption;
    const String Format = FCurrentDateFormat.empty() ? FormatSettings.ShortDateFormat : FCurrentDateFormat;
    return FCaption + " " + FormatDateTime(Format, Today);
}

void TVazSmoothCalendarFooter::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TVazSmoothCalendarFooter*>(Source);
    if (!S) return;
    AssignPublishedQuietly(this, S, OnChange);
    Changed();
}

const TPropTable* TVazSmoothCalendarFooter::PublishedProperties() const {
    using C = TVazSmoothCalendarFooter;
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {ObjectProp("Fill", &C::Fill), IntegerProp("Height", &C::Height, &C::SetHeight, 25),
         StringProp("Caption", &C::Caption, &C::SetCaption),
         EnumerationProp("CaptionPosition", &C::CaptionPosition, &C::SetCaptionPosition,
                         TVazSmoothCalendarCaptionLocation::cpCenterCenter),
         IntegerProp("CaptionLeft", &C::CaptionLeft, &C::SetCaptionLeft, 0),
         IntegerProp("CaptionTop", &C::CaptionTop, &C::SetCaptionTop, 0), ObjectProp("Font", &C::Font),
         BooleanProp("Visible", &C::Visible, &C::SetVisible, true),
         BooleanProp("CurrentDateCaption", &C::CurrentDateCaption, &C::SetCurrentDateCaption, true),
         StringProp("CurrentDateFormat", &C::CurrentDateFormat, &C::SetCurrentDateFormat)});
    return &Table;
}

// ---------------------------------------------------------------------------------------------
// TVazSmoothCalendarDateWeekNumbers

TVazSmoothCalendarDateWeekNumbers::TVazSmoothCalendarDateWeekNumbers(TVazSmoothCalendarDateAppearance* AOwner)
    : FOwner(AOwner),
      FFont(Attached<TFont>([this] { Changed(); })),
      FFill(Attached<TGDIPFill>([this] { Changed(); })) {}

TVazSmoothCalendarDateWeekNumbers::~TVazSmoothCalendarDateWeekNumbers() = default;

void TVazSmoothCalendarDateWeekNumbers::Changed() {
    if (OnChange) OnChange(this);
}

void TVazSmoothCalendarDateWeekNumbers::SetFont(TFont* Value) {
    if (Value == FFont.get()) return;
    FFont->Assign(Value);
    Changed();
}

void TVazSmoothCalendarDateWeekNumbers::SetFill(TGDIPFill* Value) {
    if (Value == FFill.get()) return;
    FFill->Assign(Value);
    Changed();
}

void TVazSmoothCalendarDateWeekNumbers::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TVazSmoothCalendarDateWeekNumbers*>(Source);
    if (!S) return;
    AssignPublishedQuietly(this, S, OnChange);
    Changed();
}

const TPropTable* TVazSmoothCalendarDateWeekNumbers::PublishedProperties() const {
    using C = TVazSmoothCalendarDateWeekNumbers;
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {BooleanProp("Visible", &C::Visible, &C::SetVisible, false), ObjectProp("Font", &C::Font),
         ObjectProp("Fill", &C::Fill), IntegerProp("Width", &C::Width, &C::SetWidth, 30)});
    return &Table;
}

void TVazSmoothCalendarDateWeekNumbers::AssignVisuals(TPersistent* Source) {
    auto* S = dynamic_cast<TVazSmoothCalendarDateWeekNumbers*>(Source);
    if (!S) return;
    Quietly(OnChange, [&] {
        FFont->Assign(S->FFont.get());
        FFill->Assign(S->FFill.get());
    });
    Changed();
}

// ---------------------------------------------------------------------------------------------
// TVazSmoothCalendarDateAppearance

TVazSmoothCalendarDateAppearance::TVazSmoothCalendarDateAppearance(TVazSmoothCalendar* AOwner) : FOwner(AOwner) {
    const auto Notify = [this] { Changed(); };
    for (auto* Font : {&FSelectedDateFont, &FDateFont, &FCurrentDateFont, &FHoverDateFont, &FDayOfWeekFont,
                       &FMonthFont, &FYearFont, &FDisabledDateFont, &FWeekendFont, &FDateAfterFont, &FDateBeforeFont})
        *Font = Attached<TFont>(Notify);
    for (auto* Fill : {&FDayOfWeekFill, &FSelectedDateFill, &FDateFill, &FCurrentDateFill, &FHoverDateFill,
                       &FDisabledDateFill, &FWeekendFill, &FDateBeforeFill, &FDateAfterFill})
        *Fill = Attached<TGDIPFill>(Notify);
    FWeekNumbers = std::make_unique<TVazSmoothCalendarDateWeekNumbers>(this);
    FWeekNumbers->OnChange = [this](TObject*) { Changed(); };
}

TVazSmoothCalendarDateAppearance::~TVazSmoothCalendarDateAppearance() = default;

void TVazSmoothCalendarDateAppearance::Changed() {
    if (OnChange) OnChange(this);
}

void TVazSmoothCalendarDateAppearance::SetFontOf(TFont* Own, TFont* Value) {
    if (Value == Own) return;
    Own->Assign(Value);
    Changed();
}

void TVazSmoothCalendarDateAppearance::SetFillOf(TGDIPFill* Own, TGDIPFill* Value) {
    if (Value == Own) return;
    Own->Assign(Value);
    Changed();
}

void TVazSmoothCalendarDateAppearance::SetWeekNumbers(TVazSmoothCalendarDateWeekNumbers* Value) {
    if (Value == FWeekNumbers.get()) return;
    FWeekNumbers->Assign(Value);
}

std::vector<TFont*> TVazSmoothCalendarDateAppearance::Fonts() const {
    return {FDateFont.get(),     FDisabledDateFont.get(), FDayOfWeekFont.get(), FSelectedDateFont.get(),
            FCurrentDateFont.get(), FHoverDateFont.get(), FMonthFont.get(),     FYearFont.get(),
            FWeekendFont.get(),  FDateBeforeFont.get(),   FDateAfterFont.get()};
}

std::vector<TGDIPFill*> TVazSmoothCalendarDateAppearance::Fills() const {
    return {FDateFill.get(),    FDisabledDateFill.get(), FDayOfWeekFill.get(), FSelectedDateFill.get(),
            FCurrentDateFill.get(), FHoverDateFill.get(), FWeekendFill.get(),  FDateBeforeFill.get(),
            FDateAfterFill.get()};
}

void TVazSmoothCalendarDateAppearance::CopyVisuals(TVazSmoothCalendarDateAppearance* Source) {
    const std::vector<TFont*> To = Fonts(), From = Source->Fonts();
    for (size_t I = 0; I < To.size(); ++I) To[I]->Assign(From[I]);
    const std::vector<TGDIPFill*> FillTo = Fills(), FillFrom = Source->Fills();
    for (size_t I = 0; I < FillTo.size(); ++I) FillTo[I]->Assign(FillFrom[I]);
}

void TVazSmoothCalendarDateAppearance::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TVazSmoothCalendarDateAppearance*>(Source);
    if (!S) return;
    AssignPublishedQuietly(this, S, OnChange);
    Changed();
}

const TPropTable* TVazSmoothCalendarDateAppearance::PublishedProperties() const {
    using C = TVazSmoothCalendarDateAppearance;
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {ObjectProp("DateFont", &C::DateFont),
         ObjectProp("DateFill", &C::DateFill),
         ObjectProp("DayOfWeekFont", &C::DayOfWeekFont),
         ObjectProp("DayOfWeekFill", &C::DayOfWeekFill),
         ObjectProp("SelectedDateFont", &C::SelectedDateFont),
         ObjectProp("SelectedDateFill", &C::SelectedDateFill),
         ObjectProp("CurrentDateFont", &C::CurrentDateFont),
         ObjectProp("CurrentDateFill", &C::CurrentDateFill),
         ObjectProp("WeekendFill", &C::WeekendFill),
         ObjectProp("WeekendFont", &C::WeekendFont),
         ObjectProp("HoverDateFont", &C::HoverDateFont),
         ObjectProp("HoverDateFill", &C::HoverDateFill),
         ObjectProp("MonthDateFont", &C::MonthDateFont),
         ObjectProp("YearDateFont", &C::YearDateFont),
         ObjectProp("WeekNumbers", &C::WeekNumbers),
         EnumerationProp("StartDay", &C::StartDay, &C::SetStartDay, TVazSmoothCalendarStartDay::Sunday),
         ObjectProp("DisabledDateFont", &C::DisabledDateFont),
         ObjectProp("DisabledDateFill", &C::DisabledDateFill),
         BooleanProp("ShowDaysBefore", &C::ShowDaysBefore, &C::SetShowDaysBefore, false),
         BooleanProp("ShowDaysAfter", &C::ShowDaysAfter, &C::SetShowDaysAfter, false),
         ObjectProp("DateBeforeFill", &C::DateBeforeFill),
         ObjectProp("DateAfterFill", &C::DateAfterFill),
         ObjectProp("DateBeforeFont", &C::DateBeforeFont),
         ObjectProp("DateAfterFont", &C::DateAfterFont)});
    return &Table;
}

void TVazSmoothCalendarDateAppearance::AssignVisuals(TPersistent* Source) {
    auto* S = dynamic_cast<TVazSmoothCalendarDateAppearance*>(Source);
    if (!S) return;
    Quietly(OnChange, [&] {
        CopyVisuals(S);
        FWeekNumbers->AssignVisuals(S->FWeekNumbers.get());
    });
    Changed();
}

// ---------------------------------------------------------------------------------------------
// The separate dates

void TDisjunctDateTimeItem::Assign(TPersistent* Source) {
    if (auto* S = dynamic_cast<TDisjunctDateTimeItem*>(Source))
        AssignPublishedAs(this, S);
    else
        TCollectionItem::Assign(Source);
}

const TPropTable* TDisjunctDateTimeItem::PublishedProperties() const {
    using C = TDisjunctDateTimeItem;
    static const TPropTable Table(TCollectionItem::PublishedProperties(),
                                  {FloatProp("DateTime", &C::DateTime, &C::SetDateTime, 0.0),
                                   ComponentProp("Calendar", &C::Calendar, &C::SetCalendar)});
    return &Table;
}

TDisjunctDateTimeArray::TDisjunctDateTimeArray() : TCollection(CollectionItemClass<TDisjunctDateTimeItem>()) {}

void TDisjunctDateTimeArray::EndUpdate() {
    TCollection::EndUpdate();
    if (OnDisjunctArrayChange) OnDisjunctArrayChange(this);
}

Integer TDisjunctDateTimeArray::IndexOfDate(TDateTime Value) const {
    for (Integer I = 0; I < Count(); ++I)
        if (Items(I)->DateTime() == Value) return I;
    return -1;
}
