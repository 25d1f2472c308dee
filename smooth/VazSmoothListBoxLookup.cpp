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

void TVazSmoothListBoxLookUpBar::UpdateLookup() {
    if (!FOwner || FOwner->Destroying() || !FOwner->FItems) return;
    TVazSmoothListBoxItems* Items = FOwner->FItems.get();
    const bool Alphanumeric = FOwner->CategoryType() == TVazSmoothListBoxCategoryType::alphanumeric;
    TVazSmoothListBoxCategoryItems* Categories = FOwner->Categories();
    if (!Alphanumeric && Categories->Count() == 0) return;
    // One pass: the flags start over whenever a lower level turns up.
    Integer Lowest = INT_MAX;
    const auto Restart = [&](Integer Level) {
        Lowest = Level;
        FEntries.fill(false);
        if (!Alphanumeric) FCategoryFlags.assign(size_t(Categories->Count()), false);
    };
    Restart(INT_MAX);
    for (Integer I = 0; I < Items->Count(); ++I) {
        TVazSmoothListBoxItem* Item = Items->Items(I);
        if (Item->Level() > Lowest) continue;
        if (Item->Level() < Lowest) Restart(Item->Level());
        if (Item->FSplitter || !Item->FVisible || Item->GetStrippedHTMLCaption().empty()) continue;
        if (!Alphanumeric) {
            // Flags follow the categories' positions; an item names its category by id.
            const Integer Position = Categories->ItemIndexById(Item->CategoryID());
            if (Position >= 0) FCategoryFlags[size_t(Position)] = true;
            continue;
        }
        // The first character alone decides, but where it sorts between the bar's letters.
        const auto C = static_cast<unsigned char>(AnsiUpperCase(FirstCharacter(Item->GetStrippedHTMLCaption()))[0]);
        char Letter = 0;
        if ((C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9'))
            Letter = char(C);
        else if (C > 'Z')
            Letter = LookupRow(Item->FoldedCaption());
        if (const Integer Number = EntryNumber(Letter)) FEntries[size_t(Number - 1)] = true;
    }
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
