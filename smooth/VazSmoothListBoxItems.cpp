// The items of the list box and their collection: settings, the change routine, expand and
// collapse, sorting, look-ups and the selected item.
#include "markup/HTMLDraw.h"
#include "smooth/VazSmoothListBoxPrivate.h"

using namespace smooth_listbox;

// ---------------------------------------------------------------------------------------------
// TVazSmoothListBoxItem

TVazSmoothListBoxItem::TVazSmoothListBoxItem(TCollection* Collection) : TCollectionItem(Collection) {
    if (auto* Items = dynamic_cast<TVazSmoothListBoxItems*>(Collection)) FListBox = Items->ListBox();
    for (auto* Font : {&FCaptionFont, &FCaptionSelectedFont, &FInfoFont, &FInfoSelectedFont, &FNotesFont,
                       &FNotesSelectedFont}) {
        *Font = std::make_unique<TFont>();
        (*Font)->OnChange = [this](TObject* Sender) { SubObjectChanged(Sender); };
    }
    if (FListBox && FListBox->FDropDownControlClass) {
        FListBox->FCreatedThroughClass = true;
        FDropDownControl = FListBox->FDropDownControlClass(FListBox);
        FDropDownControl->SetVisible(false);
        if (auto* Aware = dynamic_cast<ISmoothListBoxDropDownControl*>(FDropDownControl))
            Aware->SetListBoxItem(FListBox, this);
    }
    Changed();
    if (FListBox && FListBox->FDefaultItem && FListBox->FDefaultItem != this) Assign(FListBox->FDefaultItem);
    if (FListBox && FListBox->Designing()) {
        const TComponentState State = FListBox->Owner() ? FListBox->Owner()->ComponentState() : TComponentState{};
        if (!State.Contains(TComponentStateItem::csReading) && !State.Contains(TComponentStateItem::csLoading))
            SetCaption("Item " + IntToStr(Index()));
    }
}

TVazSmoothListBoxItem::~TVazSmoothListBoxItem() {
    TVazSmoothListBox* LB = FListBox;
    const bool Tracked = LB && !LB->Destroying() && LB->FItems && Collection() == LB->FItems.get();
    Integer OldIndex = -1;
    bool WasSelected = false;
    if (Tracked) {
        OldIndex = Index();
        WasSelected = LB->FItems->FSelectedItem == this;
        LB->ItemRemoving(this);
    }
    if (LB && !LB->Destroying()) {
        LB->FSelectedItems.erase(this);
        LB->FPressedItems.erase(this);
    }
    if (LB && LB->FDropDownControlClass && LB->FCreatedThroughClass) delete FDropDownControl;
    SetCollection(nullptr);
    if (!Tracked) return;
    LB->ItemRemoved(this, OldIndex, WasSelected);
    if (LB->FUpdateCount > 0) return;
    LB->ParkDetailControl();
    LB->FLookUpBar->UpdateLookup();
    LB->Relayout();
    LB->Changed();
}

String TVazSmoothListBoxItem::DisplayName() const {
    return FCaption.empty() ? ClassName() + IntToStr(Index()) : FCaption;
}

TVazGDIPPicture* TVazSmoothListBoxItem::Picture(std::unique_ptr<TVazGDIPPicture>& Slot) {
    if (!Slot) {
        Slot = std::make_unique<TVazGDIPPicture>();
        Slot->SetDoubleBuffered(true);
        Slot->OnChange = [this](TObject* Sender) { SubObjectChanged(Sender); };
    }
    return Slot.get();
}

void TVazSmoothListBoxItem::Watch(TComponent* Component) {
    if (Component && FListBox) Component->FreeNotification(FListBox);
}

void TVazSmoothListBoxItem::SetDetailControl(TControl* Value) {
    if (Value == FDetailControl) return;
    Watch(Value);
    FDetailControl = Value;
    Changed();
}

void TVazSmoothListBoxItem::SetPopupMenu(TPopupMenu* Value) {
    Watch(Value);
    FPopupMenu = Value;
}

void TVazSmoothListBoxItem::SetDropDownControl(TWinControl* Value) {
    Watch(Value);
    FDropDownControl = Value;
}

TVazHintInfo* TVazSmoothListBoxItem::OfficeHint() {
    if (!FOfficeHint) FOfficeHint = std::make_unique<TVazHintInfo>();
    return FOfficeHint.get();
}

void TVazSmoothListBoxItem::Changed() {
    ++FGeneration;
    TVazSmoothListBox* LB = FListBox;
    if (!LB || LB->Destroying() || !LB->FItems || Collection() != LB->FItems.get() || LB->FUpdateCount > 0) return;
    if (LB->FCurrentControl && !LB->FAnimatingdetail) LB->ParkDetailControl();
    LB->FLookUpBar->UpdateLookup();
    LB->Relayout();
    if (LB->HandleAllocated() && LB->OnItemChanged) LB->OnItemChanged(LB, Index());
    LB->Changed();
}

void TVazSmoothListBoxItem::TextsChanged() {
    FStrippedValid = false;
    Changed();
}




void TVazSmoothListBoxItem::SetEnabled(bool Value) {
    if (Value == FEnabled) return;
    if (FListBox) FListBox->ItemStateChanging(this, 2, Value);
    Store(FEnabled, Value);
}

void TVazSmoothListBoxItem::SetVisible(bool Value) {
    if (Value == FVisible) return;
    if (FListBox) FListBox->ItemStateChanging(this, 1, Value);
    Store(FVisible, Value);
}

void TVazSmoothListBoxItem::SetSplitter(bool Value) {
    if (Value == FSplitter) return;
    FSplitter = Value;
    TextsChanged();  // the lookup bar skips splitters
}

void TVazSmoothListBoxItem::SetLevel(Integer Value) {
    if (Value < 0) return;
    FLevel = Value;
    Changed();
}

void TVazSmoothListBoxItem::StoreSelected(bool Value) {
    FSelected = Value;
    TVazSmoothListBox* LB = FListBox;
    if (!LB || !LB->FItems || Collection() != LB->FItems.get()) return;
    if (Value)
        LB->FSelectedItems.insert(this);
    else
        LB->FSelectedItems.erase(this);
}

void TVazSmoothListBoxItem::SetSelected(bool Value) {
    if (Value == FSelected) return;
    StoreSelected(Value);
    Changed();
}

void TVazSmoothListBoxItem::SetSelectedDirect(bool Value) {
    if (Value == FSelected) return;
    StoreSelected(Value);
    ++FGeneration;  // the selected fonts measure differently
}

void TVazSmoothListBoxItem::Pressed() {
    if (FListBox) FListBox->FPressedItems.insert(this);
}

void TVazSmoothListBoxItem::SetButtonLeftDown(bool Value) {
    FButtonLeftDown = Value;
    if (Value) Pressed();
}

void TVazSmoothListBoxItem::SetButtonRightDown(bool Value) {
    FButtonRightDown = Value;
    if (Value) Pressed();
}

void TVazSmoothListBoxItem::SetExpanded(bool Value) {
    if (Value == FExpanded) return;
    FExpanded = Value;
    if (Value)
        Expand();
    else
        Collapse();
    Changed();
}

bool TVazSmoothListBoxItem::IsMarkupCaption() const { return IsMarkup(FCaption); }

const String& TVazSmoothListBoxItem::GetStrippedHTMLCaption() {
    if (!FStrippedValid) {
        FStrippedCaption = Trim(FCaption.find('<') != String::npos ? StripHTML(FCaption) : FCaption);
        FFoldedCaption = AnsiUpperCase(FStrippedCaption);
        FFirstCharacter = FirstCharacter(FStrippedCaption);
        FStrippedValid = true;
    }
    return FStrippedCaption;
}

void TVazSmoothListBoxItem::Assign(TPersistent* Source) {
    if (!dynamic_cast<TVazSmoothListBoxItem*>(Source)) return;
    CopySettings(Source);
    Changed();
}

void TVazSmoothListBoxItem::CopySettings(TPersistent* Source) {
    auto* S = dynamic_cast<TVazSmoothListBoxItem*>(Source);
    if (!S || S == this) return;
    CopyCommon(S);
    FCaption = S->FCaption;
    FNotes = S->FNotes;
    FInfo = S->FInfo;
    if (S->FGraphicLeft || FGraphicLeft) GraphicLeft()->Assign(S->FGraphicLeft.get());
    if (S->FGraphicRight || FGraphicRight) GraphicRight()->Assign(S->FGraphicRight.get());
    if (S->FOfficeHint || FOfficeHint) OfficeHint()->Assign(S->FOfficeHint.get());
    FVisible = S->FVisible;
    FHint = S->FHint;
    FTag = S->FTag;
    FItemObject = S->FItemObject;
    FCategoryID = S->FCategoryID;
    FProgressMargin = S->FProgressMargin;
    FAlternate = S->FAlternate;
    TextsChanged();
}

void TVazSmoothListBoxItem::AssignVisuals(TPersistent* Source) {
    auto* S = dynamic_cast<TVazSmoothListBoxItem*>(Source);
    if (!S || S == this) return;
    CopyCommon(S);
    for (auto Slot : {&TVazSmoothListBoxItem::FGraphicLeft, &TVazSmoothListBoxItem::FGraphicLeftSelected,
                      &TVazSmoothListBoxItem::FGraphicRight, &TVazSmoothListBoxItem::FGraphicRightSelected})
        if (S->*Slot || this->*Slot) Picture(this->*Slot)->Assign((S->*Slot).get());
    FGraphicLeftSelectedName = S->FGraphicLeftSelectedName;
    FGraphicRightSelectedName = S->FGraphicRightSelectedName;
    FSeparatorLine = S->FSeparatorLine;
    TextsChanged();
}

void TVazSmoothListBoxItem::CopyCommon(TVazSmoothListBoxItem* S) {
    FHeight = S->FHeight;
    FAutoSize = S->FAutoSize;
    FCaptionFont->Assign(S->FCaptionFont.get());
    FCaptionSelectedFont->Assign(S->FCaptionSelectedFont.get());
    FInfoFont->Assign(S->FInfoFont.get());
    FInfoSelectedFont->Assign(S->FInfoSelectedFont.get());
    FNotesFont->Assign(S->FNotesFont.get());
    FNotesSelectedFont->Assign(S->FNotesSelectedFont.get());
    FEnabled = S->FEnabled;
    FChecked = S->FChecked;
    StoreSelected(S->FSelected);
    FCaptionAlignment = S->FCaptionAlignment;
    FCaptionMargin = S->FCaptionMargin;
    FCaptionMarginRight = S->FCaptionMarginRight;
    FCaptionWordWrap = S->FCaptionWordWrap;
    FSplitter = S->FSplitter;
    FNotesURLColor = S->FNotesURLColor;
    FNotesShadowColor = S->FNotesShadowColor;
    FNotesShadowOffset = S->FNotesShadowOffset;
    FNotesLocation = S->FNotesLocation;
    FNotesLeft = S->FNotesLeft;
    FNotesTop = S->FNotesTop;
    // The source may belong to another list box, which watches the control for itself.
    Watch(S->FDetailControl);
    FDetailControl = S->FDetailControl;
    FGraphicLeftType = S->FGraphicLeftType;
    FGraphicRightType = S->FGraphicRightType;
    FGraphicLeftShow = S->FGraphicLeftShow;
    FGraphicRightShow = S->FGraphicRightShow;
    FGraphicLeftMargin = S->FGraphicLeftMargin;
    FGraphicRightMargin = S->FGraphicRightMargin;
    FGraphicLeftWidth = S->FGraphicLeftWidth;
    FGraphicLeftHeight = S->FGraphicLeftHeight;
    FGraphicRightWidth = S->FGraphicRightWidth;
    FGraphicRightHeight = S->FGraphicRightHeight;
    FGraphicLeftIndex = S->FGraphicLeftIndex;
    FGraphicRightIndex = S->FGraphicRightIndex;
    FGraphicLeftName = S->FGraphicLeftName;
    FGraphicRightName = S->FGraphicRightName;
    FProgressMinimum = S->FProgressMinimum;
    FProgressMaximum = S->FProgressMaximum;
    FProgressValue = S->FProgressValue;
    FProgressHeight = S->FProgressHeight;
    FProgressWidth = S->FProgressWidth;
    FProgressPosition = S->FProgressPosition;
    FProgressVisible = S->FProgressVisible;
    FProgressTop = S->FProgressTop;
    FProgressLeft = S->FProgressLeft;
    FButtonCaption = S->FButtonCaption;
    FButtonColor = S->FButtonColor;
    FButtonBevelColor = S->FButtonBevelColor;
    FButtonBevel = S->FButtonBevel;
    FButtonShadow = S->FButtonShadow;
    FIndent = S->FIndent;
    FLevel = S->FLevel;
    FExpanded = S->FExpanded;
    FDeleteButton = S->FDeleteButton;
    FDeleteButtonVisible = S->FDeleteButtonVisible;
}

void TVazSmoothListBoxItem::SaveItemValues(const String& ACaption, const String& AInfo, const String& ANotes) {
    auto* Items = static_cast<TVazSmoothListBoxItems*>(Collection());
    if (Items) Items->BeginUpdate();
    SetCaption(ACaption);
    SetInfo(AInfo);
    SetNotes(ANotes);
    if (Items) Items->EndUpdate();
}

void TVazSmoothListBoxItem::Collapse() {
    FExpanded = false;
    auto* Items = static_cast<TVazSmoothListBoxItems*>(Collection());
    if (!Items) return;
    Items->BeginUpdate();
    for (Integer I = Index() + 1; I < Items->Count() && Items->Items(I)->FLevel > FLevel; ++I)
        Items->Items(I)->SetVisible(false);
    Items->EndUpdate();
}

void TVazSmoothListBoxItem::Expand() {
    FExpanded = true;
    FShowingChildren = true;
    auto* Items = static_cast<TVazSmoothListBoxItems*>(Collection());
    if (!Items) return;
    Items->BeginUpdate();
    for (Integer I = Index() + 1; I < Items->Count(); ++I) {
        TVazSmoothListBoxItem* Walked = Items->Items(I);
        if (FLevel < Walked->FLevel && FShowingChildren) {
            FLevelBound = Walked->FLevel + 1;
            if (!Walked->FExpanded) FShowingChildren = false;
            Walked->SetVisible(true);
        } else if (Walked->FLevel < FLevelBound) {
            FShowingChildren = true;
            if (!Walked->FExpanded) {
                FShowingChildren = false;
                FLevelBound = Walked->FLevel + 1;
            }
            Walked->SetVisible(true);
        }
    }
    Items->EndUpdate();
}

String TVazSmoothListBoxItem::GetAnchorAt(Integer X, Integer Y, bool Focus) {
    if (!FListBox || FNotes.empty()) return {};
    const TRect R = NotesR();
    const Integer P = FListBox->GetScrollPosition();
    const TRect Shown{R.Left, R.Top - P, R.Right, R.Bottom - P};
    if (!Inside(Shown, X, Y)) return {};
    TFont* Font = FSelected ? FNotesSelectedFont.get() : FNotesFont.get();
    const TMarkupResult Hit = Markup(FListBox, FListBox->MeasureGraphics(), Font, FNotesText, Shown,
                                     TMarkupMode::mmHitTest, FNotesURLColor, FNotesShadowColor, FNotesShadowOffset, X, Y);
    return Focus ? Hit.Title : Hit.Anchor;
}

String TVazSmoothListBoxItem::GetCaptionAnchorAt(Integer X, Integer Y, bool Focus) {
    if (!FListBox || FCaption.empty()) return {};
    const TGPRectF C = Captionr();
    const Integer P = FListBox->GetScrollPosition();
    const TRect Shown = Bounds(Integer(Round(C.X)), Integer(Round(C.Y)) - P, Integer(Round(C.Width)),
                               Integer(Round(C.Height)));
    if (!Inside(Shown, X, Y)) return {};
    TFont* Font = FSelected ? FCaptionSelectedFont.get() : FCaptionFont.get();
    const TMarkupResult Hit =
        Markup(FListBox, FListBox->MeasureGraphics(), Font, FCaption, Shown, TMarkupMode::mmHitTest, clBlue, clNone, 0, X, Y);
    return Focus ? Hit.Title : Hit.Anchor;
}

bool TVazSmoothListBoxItem::IsGraphicLeft(Integer X, Integer Y) const { return Inside(FGraphicLeftRect, X, Y); }
bool TVazSmoothListBoxItem::IsGraphicRight(Integer X, Integer Y) const { return Inside(FGraphicRightRect, X, Y); }

bool TVazSmoothListBoxItem::IsCaption(Integer X, Integer Y) { return TVazSmoothListBox::PtInGPRect(Captionr(), {X, Y}); }
bool TVazSmoothListBoxItem::IsInfo(Integer X, Integer Y) { return TVazSmoothListBox::PtInGPRect(Infor(), {X, Y}); }

TGPRectF TVazSmoothListBoxItem::Captionr() {
    if (FListBox) FListBox->EnsureMeasured(this);
    return FCaptionr;
}

TGPRectF TVazSmoothListBoxItem::Infor() {
    if (FListBox) FListBox->EnsureMeasured(this);
    return FInfor;
}

TRect TVazSmoothListBoxItem::NotesR() {
    if (FListBox) FListBox->EnsureMeasured(this);
    return FNotesR;
}

// ---------------------------------------------------------------------------------------------
// TVazSmoothListBoxItems

TVazSmoothListBoxItems::TVazSmoothListBoxItems(TVazSmoothListBox* AOwner)
    : TOwnedCollection(AOwner, CollectionItemClass<TVazSmoothListBoxItem>()), FListBox(AOwner) {}

void TVazSmoothListBoxItems::Update(TCollectionItem*) {
    if (OnChange) OnChange(this);
}

void TVazSmoothListBoxItems::BeginUpdate() {
    TCollection::BeginUpdate();
    if (FListBox && this == FListBox->FItems.get()) ++FListBox->FUpdateCount;
}

void TVazSmoothListBoxItems::EndUpdate() {
    TCollection::EndUpdate();
    if (!FListBox || this != FListBox->FItems.get()) return;
    if (FListBox->FUpdateCount > 0) --FListBox->FUpdateCount;
    if (FListBox->FUpdateCount > 0 || FListBox->Destroying()) return;
    FListBox->ParkDetailControl();
    FListBox->FLookUpBar->UpdateLookup();
    FListBox->Relayout();
    FListBox->Changed();
}

void TVazSmoothListBoxItems::Clear() {
    if (Count() == 0) return;
    if (FListBox) FListBox->FDisplayList->Clear();
    BeginUpdate();
    try {
        if (FListBox && this == FListBox->FItems.get()) FListBox->SetSelectedItemIndex(-1);
        FSelectedItem = nullptr;
        while (Count() > 0) delete Items(Count() - 1);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TVazSmoothListBoxItems::Move(Integer FromIndex, Integer ToIndex) { Items(FromIndex)->SetIndex(Items(ToIndex)->Index()); }

Integer TVazSmoothListBoxItems::Compare(TVazSmoothListBoxItem* Item1, TVazSmoothListBoxItem* Item2) {
    Integer Result = 0;
    if (FListBox && FListBox->OnCompare) {
        FListBox->OnCompare(FListBox, Item1, Item2, Result);
        return Result;
    }
    if (!FListBox || FListBox->CategoryType() == TVazSmoothListBoxCategoryType::alphanumeric)
        return AnsiCompareStr(Item1->GetStrippedHTMLCaption(), Item2->GetStrippedHTMLCaption());
    const Integer P1 = FListBox->Categories()->ItemIndexById(Item1->CategoryID());
    const Integer P2 = FListBox->Categories()->ItemIndexById(Item2->CategoryID());
    if (P1 != P2) return P1 < P2 ? -1 : 1;
    return CompareStr(Item1->GetStrippedHTMLCaption(), Item2->GetStrippedHTMLCaption());
}

void TVazSmoothListBoxItems::Sort() {
    if (Count() > 1)
        QuickSort(
            0, Count() - 1, [this](Integer I, Integer J) { return Compare(Items(I), Items(J)); },
            [this](Integer I, Integer J) { ExchangeItems(I, J); });
    if (!FListBox || this != FListBox->FItems.get()) return;
    if (FListBox->FItems->SelectedItem()) FListBox->FSelectedItemIndex = FListBox->FItems->SelectedItem()->Index();
    FListBox->Relayout();
    FListBox->Changed();
}

Integer TVazSmoothListBoxItems::IndexOfCaption(const String& S) {
    for (Integer I = 0; I < Count(); ++I)
        if (AnsiSameText(Items(I)->GetStrippedHTMLCaption(), S)) return I;
    return -1;
}

Integer TVazSmoothListBoxItems::IndexOfInfo(const String& S) {
    for (Integer I = 0; I < Count(); ++I)
        if (AnsiSameText(Items(I)->Info(), S)) return I;
    return -1;
}

Integer TVazSmoothListBoxItems::IndexOfNotes(const String& S) {
    for (Integer I = 0; I < Count(); ++I)
        if (AnsiSameText(Items(I)->Notes(), S)) return I;
    return -1;
}

void TVazSmoothListBoxItems::Select(const std::vector<Integer>& AItems) {
    BeginUpdate();
    for (Integer I : AItems)
        if (I >= 0 && I < Count()) Items(I)->SetSelected(true);
    EndUpdate();
}

void TVazSmoothListBoxItems::SetAllSelected(bool Value) {
    BeginUpdate();
    for (Integer I = 0; I < Count(); ++I) Items(I)->SetSelected(Value);
    EndUpdate();
}

void TVazSmoothListBoxItems::SelectAll() { SetAllSelected(true); }
void TVazSmoothListBoxItems::UnSelectAll() { SetAllSelected(false); }

Integer TVazSmoothListBoxItems::CountSelected() const {
    Integer N = 0;
    for (Integer I = 0; I < Count(); ++I)
        if (Items(I)->Selected()) ++N;
    return N;
}

void TVazSmoothListBoxItems::SetSelectedItem(TVazSmoothListBoxItem* Value) {
    if (Value == FSelectedItem) return;
    TVazSmoothListBox* LB = FListBox;
    LB->ItemSelected(Value ? Value->Index() : -1);
    FSelectedItem = Value;
    if (!Value) {
        LB->FFocusedItemIndex = LB->FSelectedItemIndex;
        LB->FSelectedItemIndex = -1;
        LB->Changed();
        return;
    }
    const Integer Index = std::clamp(Value->Index(), 0, Count() - 1);
    LB->FFocusedItemIndex = LB->FSelectedItemIndex = Index;
    LB->ScrollEntryIntoView(Index, false);
    LB->Changed();
}
