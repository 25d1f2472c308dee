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

}  // namespace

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
    // Quietly: one notification for the whole copy.
    TNotifyEvent Saved = std::move(OnChange);
    OnChange = nullptr;
    FFill->Assign(S->FFill.get());
    FUpDownVisible = S->FUpDownVisible;
    FArrowsVisible = S->FArrowsVisible;
    FArrowColor = S->FArrowColor;
    FArrowSize = S->FArrowSize;
    FHeight = S->FHeight;
    FCaptionPosition = S->FCaptionPosition;
    FCaptionLeft = S->FCaptionLeft;
    FCaptionTop = S->FCaptionTop;
    FFont->Assign(S->FFont.get());
    FVisible = S->FVisible;
    OnChange = std::move(Saved);
    Changed();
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
    TNotifyEvent Saved = std::move(OnChange);
    OnChange = nullptr;
    FFill->Assign(S->FFill.get());
    FHeight = S->FHeight;
    FCaptionPosition = S->FCaptionPosition;
    FCaptionLeft = S->FCaptionLeft;
    FCaptionTop = S->FCaptionTop;
    FFont->Assign(S->FFont.get());
    FVisible = S->FVisible;
    FCurrentDateCaption = S->FCurrentDateCaption;
    FCurrentDateFormat = S->FCurrentDateFormat;
    FCaption = S->FCaption;
    OnChange = std::move(Saved);
    Changed();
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
    TNotifyEvent Saved = std::move(OnChange);
    OnChange = nullptr;
    FVisible = S->FVisible;
    FWidth = S->FWidth;
    FFont->Assign(S->FFont.get());
    FFill->Assign(S->FFill.get());
    OnChange = std::move(Saved);
    Changed();
}

void TVazSmoothCalendarDateWeekNumbers::AssignVisuals(TPersistent* Source) {
    auto* S = dynamic_cast<TVazSmoothCalendarDateWeekNumbers*>(Source);
    if (!S) return;
    TNotifyEvent Saved = std::move(OnChange);
    OnChange = nullptr;
    FFont->Assign(S->FFont.get());
    FFill->Assign(S->FFill.get());
    OnChange = std::move(Saved);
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
    TNotifyEvent Saved = std::move(OnChange);
    OnChange = nullptr;
    CopyVisuals(S);
    FWeekNumbers->Assign(S->FWeekNumbers.get());
    FStartDay = S->FStartDay;
    FShowDaysBefore = S->FShowDaysBefore;
    FShowDaysAfter = S->FShowDaysAfter;
    OnChange = std::move(Saved);
    Changed();
}

void TVazSmoothCalendarDateAppearance::AssignVisuals(TPersistent* Source) {
    auto* S = dynamic_cast<TVazSmoothCalendarDateAppearance*>(Source);
    if (!S) return;
    TNotifyEvent Saved = std::move(OnChange);
    OnChange = nullptr;
    CopyVisuals(S);
    FWeekNumbers->AssignVisuals(S->FWeekNumbers.get());
    OnChange = std::move(Saved);
    Changed();
}

// ---------------------------------------------------------------------------------------------
// The separate dates

void TDisjunctDateTimeItem::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TDisjunctDateTimeItem*>(Source);
    if (!S) {
        TCollectionItem::Assign(Source);
        return;
    }
    FDateTime = S->FDateTime;
    FCalendar = S->FCalendar;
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
