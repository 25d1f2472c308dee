// The lookup bar with its recount of the letters that have items, and the categories that group
// items in the custom category type.
#include <climits>

#include "smooth/VazSmoothListBoxPrivate.h"

using namespace smooth_listbox;

namespace smooth_listbox {

char LookupRow(const String& S) {
    static constexpr const char Rows[][2] = {{'A', 'B'}, {'C', 'D'}, {'E', 'F'}, {'G', 'H'}, {'H', 'I'}, {'I', 'J'},
                                             {'J', 'K'}, {'K', 'L'}, {'L', 'M'}, {'N', 'O'}, {'O', 'P'}, {'P', 'Q'},
                                             {'R', 'S'}, {'S', 'T'}, {'T', 'U'}, {'U', 'V'}, {'W', 'X'}};
    for (const auto& Row : Rows)
        if (AnsiCompareStr(String(1, Row[0]), S) < 0 && AnsiCompareStr(S, String(1, Row[1])) < 0) return Row[0];
    return AnsiCompareStr(S, "Z") > 0 ? 'Z' : 0;
}

}  // namespace smooth_listbox

String TVazSmoothListBox::FoldLookupLetter(const String& S) {
    const char Row = LookupRow(S);
    return Row ? String(1, Row) : S;
}

// ---------------------------------------------------------------------------------------------
// TVazSmoothListBoxLookUpBar

TVazSmoothListBoxLookUpBar::TVazSmoothListBoxLookUpBar(TVazSmoothListBox* AOwner)
    : TVazSmoothListBoxPart(AOwner), FDisabledFont(std::make_unique<TFont>()), FFont(std::make_unique<TFont>()) {
    FDisabledFont->SetColor(0xC0C0C0);
    FDisabledFont->OnChange = [this](TObject* Sender) { FontChanged(Sender); };
    FFont->OnChange = [this](TObject* Sender) { FontChanged(Sender); };
}

TVazSmoothListBoxLookUpBar::~TVazSmoothListBoxLookUpBar() = default;

void TVazSmoothListBoxLookUpBar::Changed() {
    UpdateLookup();
    if (!FOwner) return;
    FOwner->MeasuresChanged();
    FOwner->Relayout();
    FOwner->Changed();
}

void TVazSmoothListBoxLookUpBar::SetSpacing(Integer Value) {
    if (Value == FSpacing) return;
    FSpacing = Value;
    if (!FOwner || FOwner->FUpdateCount > 0) return;
    FOwner->ParkDetailControl();
    UpdateLookup();
    FOwner->Relayout();
    Changed();
}

void TVazSmoothListBoxLookUpBar::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TVazSmoothListBoxLookUpBar*>(Source);
    if (!S || S == this) return;
    FColor = S->FColor;
    FColorTo = S->FColorTo;
    FOpacity = S->FOpacity;
    FOpacityTo = S->FOpacityTo;
    FNumeric = S->FNumeric;
    FVisible = S->FVisible;
    FPosition = S->FPosition;
    FFont->Assign(S->FFont.get());
    FDisabledFont->Assign(S->FDisabledFont.get());
    FOnTop = S->FOnTop;
    FGradientType = S->FGradientType;
    FHatchStyle = S->FHatchStyle;
    FSpacing = S->FSpacing;
    FMargin = S->FMargin;
    FRotated = S->FRotated;
    FAutoSize = S->FAutoSize;
    FOrder = S->FOrder;
    FMainLevelOnly = S->FMainLevelOnly;
    Changed();
}

Integer TVazSmoothListBoxLookUpBar::GetWidth() {
    if (!FOwner || !FOwner->GetLookUpBarVisible()) return 0;
    TCanvas* C = FOwner->MeasureCanvas();
    C->Font()->Assign(FFont.get());
    if (FOwner->CategoryType() == TVazSmoothListBoxCategoryType::alphanumeric) return C->TextWidth("W") + FMargin;
    return FOwner->LookupExtent(C);
}

char TVazSmoothListBoxLookUpBar::EntryChar(Integer Number) const {
    if (FNumeric && FOrder == TLookUpBarOrder::loNumericFirst)
        return Number <= 10 ? char('0' + Number - 1) : char('A' + Number - 11);
    return Number <= 26 ? char('A' + Number - 1) : char('0' + Number - 27);
}

Integer TVazSmoothListBoxLookUpBar::EntryNumber(char C) const {
    const bool DigitsFirst = FNumeric && FOrder == TLookUpBarOrder::loNumericFirst;
    if (C >= 'A' && C <= 'Z') return (C - 'A') + (DigitsFirst ? 11 : 1);
    if (C >= '0' && C <= '9') return (C - '0') + (DigitsFirst ? 1 : 27);
    return 0;
}

void TVazSmoothListBoxLookUpBar::Recount() const {
    TCounter Counter(*this);
    if (FOwner && FOwner->FItems)
        for (Integer I = 0; I < FOwner->FItems->Count(); ++I) Counter.Add(FOwner->FItems->Items(I));
}

TVazSmoothListBoxLookUpBar::TCounter::TCounter(const TVazSmoothListBoxLookUpBar& Bar) : FBar(Bar) {
    Bar.FCountDue = false;
    TVazSmoothListBox* Owner = Bar.FOwner;
    if (!Owner || Owner->Destroying() || !Owner->FItems) return;
    FAlphanumeric = Owner->CategoryType() == TVazSmoothListBoxCategoryType::alphanumeric;
    FCategories = Owner->Categories();
    FCounting = FAlphanumeric || FCategories->Count() > 0;
    if (FCounting) Restart(INT_MAX);
}

void TVazSmoothListBoxLookUpBar::TCounter::Restart(Integer Level) {
    FLowest = Level;
    FBar.FEntries.fill(false);
    if (!FAlphanumeric) FBar.FCategoryFlags.assign(size_t(FCategories->Count()), false);
}

void TVazSmoothListBoxLookUpBar::TCounter::Add(TVazSmoothListBoxItem* Item) {
    if (!FCounting) return;
    const Integer Level = Item->Level();
    if (Level > FLowest) return;
    if (Level < FLowest) Restart(Level);
    if (Item->FSplitter || !Item->FVisible) return;
    const String& Caption = Item->GetStrippedHTMLCaption();
    if (Caption.empty()) return;
    if (!FAlphanumeric) {
        // Flags follow the categories' positions; an item names its category by id.
        const Integer Position = FCategories->ItemIndexById(Item->CategoryID());
        if (Position >= 0) FBar.FCategoryFlags[size_t(Position)] = true;
        return;
    }
    // The first character alone decides, but where it sorts between the bar's letters. Most
    // captions start with an ASCII character, upper-cased here without the general mapping.
    auto C = static_cast<unsigned char>(Caption[0]);
    if (C >= 'a' && C <= 'z')
        C = static_cast<unsigned char>(C - 'a' + 'A');
    else if (C >= 0x80)
        C = static_cast<unsigned char>(AnsiUpperCase(FirstCharacter(Caption))[0]);
    char Letter = 0;
    if ((C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9'))
        Letter = char(C);
    else if (C > 'Z')
        Letter = LookupRow(AnsiUpperCase(Caption));
    if (const Integer Number = FBar.EntryNumber(Letter)) FBar.FEntries[size_t(Number - 1)] = true;
}

// ---------------------------------------------------------------------------------------------
// Categories

TVazSmoothListBoxCategoryItem::TVazSmoothListBoxCategoryItem(TCollection* Collection) : TCollectionItem(Collection) {
    auto* Categories = dynamic_cast<TVazSmoothListBoxCategoryItems*>(Collection);
    FOwner = Categories ? Categories->ListBox() : nullptr;
    // One more than the largest id, so a deleted category's id is never given out again.
    FId = -1;
    if (Categories) FId = Categories->NextId();
    Refresh();
}

TVazSmoothListBoxCategoryItem::~TVazSmoothListBoxCategoryItem() {
    SetCollection(nullptr);
    Refresh();
}

void TVazSmoothListBoxCategoryItem::Refresh() {
    if (!FOwner || FOwner->Destroying() || FOwner->FUpdateCount > 0 || !FOwner->FItems) return;
    FOwner->ParkDetailControl();
    FOwner->FLookUpBar->UpdateLookup();
    FOwner->MeasuresChanged();
    FOwner->Relayout();
    FOwner->Changed();
}

void TVazSmoothListBoxCategoryItem::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TVazSmoothListBoxCategoryItem*>(Source);
    if (!S || S == this) return;
    FText = S->FText;
    FLookupText = S->FLookupText;
    FId = S->FId;
    FImageIndex = S->FImageIndex;
    Refresh();
}

TVazSmoothListBoxCategoryItems::TVazSmoothListBoxCategoryItems(TVazSmoothListBox* AOwner)
    : TOwnedCollection(AOwner, CollectionItemClass<TVazSmoothListBoxCategoryItem>()), FListBox(AOwner) {}

TVazSmoothListBoxCategoryItem* TVazSmoothListBoxCategoryItems::ItemById(Integer id) const {
    for (Integer I = 0; I < Count(); ++I)
        if (Items(I)->Id() == id) return Items(I);
    return nullptr;
}

Integer TVazSmoothListBoxCategoryItems::ItemIndexById(Integer id) const {
    for (Integer I = 0; I < Count(); ++I)
        if (Items(I)->Id() == id) return I;
    return -1;
}

Integer TVazSmoothListBoxCategoryItems::NextId() const {
    Integer Largest = -1;
    for (Integer I = 0; I < Count(); ++I)
        if (const auto* Category = static_cast<const TVazSmoothListBoxCategoryItem*>(TCollection::Items(I)))
            Largest = std::max(Largest, Category->Id());
    return Largest + 1;
}

Integer TVazSmoothListBoxCategoryItems::Compare(TVazSmoothListBoxCategoryItem* Item1,
                                               TVazSmoothListBoxCategoryItem* Item2) {
    return CompareStr(Item1->Text(), Item2->Text());
}

void TVazSmoothListBoxCategoryItems::Sort() {
    if (Count() <= 1) return;
    QuickSort(
        0, Count() - 1, [this](Integer I, Integer J) { return Compare(Items(I), Items(J)); },
        [this](Integer I, Integer J) { ExchangeItems(I, J); });
    if (!FListBox) return;
    FListBox->LookupBar()->UpdateLookup();
    FListBox->Changed();
}
