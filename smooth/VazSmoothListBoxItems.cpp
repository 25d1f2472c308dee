// The items of the list box and their collection: settings, the change routine, expand and
// collapse, sorting, look-ups and the selected item.
#include "markup/HTMLDraw.h"
#include "smooth/VazSmoothListBoxItemPool.h"
#include "smooth/VazSmoothListBoxPrivate.h"
#include "platform/rtl/ScopeGuard.h"

#include <typeinfo>

using namespace smooth_listbox;

namespace {

// Under AddressSanitizer items come from the heap, so that a freed item is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool PooledItems = false;
#elif defined(__has_feature)
constexpr bool PooledItems = !__has_feature(address_sanitizer);
#else
constexpr bool PooledItems = true;
#endif

TBlockPool& ItemPool() {
    static TBlockPool& Pool = *new TBlockPool(sizeof(TVazSmoothListBoxItem));  // outlives every item
    return Pool;
}

// A descendant's larger objects come from the heap.
bool Pooled(size_t Size) { return PooledItems && Size == sizeof(TVazSmoothListBoxItem); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// TVazSmoothListBoxItem

TVazSmoothListBoxItem::TVazSmoothListBoxItem(TCollection* Collection) : TCollectionItem(Collection) {
    TVazSmoothListBox* LB = ListBox();
    if (LB && LB->FDropDownControlClass) {
        LB->FCreatedThroughClass = true;
        TWinControl* Control = LB->FDropDownControlClass(LB);
        OwnRare().FDropDownControl = Control;
        Control->SetVisible(false);
        if (auto* Aware = dynamic_cast<ISmoothListBoxDropDownControl*>(Control)) Aware->SetListBoxItem(LB, this);
    }
    Changed();
    if (LB && LB->FDefaultItem && LB->FDefaultItem != this) Assign(LB->FDefaultItem);
    if (LB && LB->Designing()) {
        const TComponentState State = LB->Owner() ? LB->Owner()->ComponentState() : TComponentState{};
        if (!State.Contains(TComponentStateItem::csReading) && !State.Contains(TComponentStateItem::csLoading))
            SetCaption("Item " + IntToStr(Index()));
    }
}

TVazSmoothListBoxItem::~TVazSmoothListBoxItem() {
    TVazSmoothListBox* LB = ListBox();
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
    if (LB && LB->FDropDownControlClass && LB->FCreatedThroughClass) delete DropDownControl();
    SetCollection(nullptr);
    if (!Tracked) return;
    LB->ItemRemoved(this, OldIndex, WasSelected);
    if (LB->FUpdateCount > 0) return;
    LB->ParkDetailControl();
    LB->FLookUpBar->UpdateLookup();
    LB->Relayout();
    LB->Changed();
}

void* TVazSmoothListBoxItem::operator new(size_t Size) {
    return Pooled(Size) ? ItemPool().Allocate() : ::operator new(Size);
}

void TVazSmoothListBoxItem::operator delete(void* Block, size_t Size) {
    if (!Block) return;
    if (Pooled(Size))
        ItemPool().Free(Block);
    else
        ::operator delete(Block);
}

String TVazSmoothListBoxItem::DisplayName() const {
    return FCaption.empty() ? ClassName() + IntToStr(Index()) : FCaption;
}

// The extras of every item that has none of its own.
const TVazSmoothListBoxItem::TExtras TVazSmoothListBoxItem::FDefaultExtras;
const TVazSmoothListBoxItem::TRare TVazSmoothListBoxItem::FDefaultRare;

TVazSmoothListBoxItem::TOnDemand& TVazSmoothListBoxItem::OnDemand() const {
    if (!FOnDemand) FOnDemand = std::make_unique<TOnDemand>();
    return *FOnDemand;
}

TVazSmoothListBoxItem::TExtras& TVazSmoothListBoxItem::OwnExtras() const {
    std::unique_ptr<TExtras>& Extras = OnDemand().Extras;
    if (!Extras) Extras = std::make_unique<TExtras>();
    return *Extras;
}

TVazSmoothListBoxItem::TRare& TVazSmoothListBoxItem::OwnRare() const {
    std::unique_ptr<TRare>& Rare = OwnExtras().FRare;
    if (!Rare) Rare = std::make_unique<TRare>();
    return *Rare;
}

TVazSmoothListBoxItem::TPlacement& TVazSmoothListBoxItem::Placement() {
    std::unique_ptr<TPlacement>& Placement = OnDemand().Placement;
    if (!Placement) Placement = std::make_unique<TPlacement>();
    return *Placement;
}

TFont* TVazSmoothListBoxItem::ShownFont(TFontSlot Slot) const {
    if (const auto& Own = Rare().FFonts[size_t(Slot)]) return Own.get();
    if (TVazSmoothListBox* LB = ListBox()) return LB->ItemFont(FFontSet, Slot);
    static TFont Defaults[std::tuple_size_v<decltype(TRare::FFonts)>];
    return &Defaults[size_t(Slot)];
}

void TVazSmoothListBoxItem::ChangeScale(Integer M, Integer D) {
    const auto Scale = [M, D](Integer V) { return MulDiv(V, M, D); };
    if (FHeight >= 0) SetHeight(Scale(FHeight));
    SetIndent(Scale(Indent()));
    SetGraphicLeftWidth(Scale(GraphicLeftWidth()));
    SetGraphicLeftHeight(Scale(GraphicLeftHeight()));
    SetGraphicRightWidth(Scale(GraphicRightWidth()));
    SetGraphicRightHeight(Scale(GraphicRightHeight()));
    if (const TRare* R = MadeRare())
        for (const std::unique_ptr<TFont>& Font : R->FFonts)
            if (Font) Font->SetHeight(Scale(Font->Height()));
}

TFont* TVazSmoothListBoxItem::OwnFont(TFontSlot Slot) const {
    std::unique_ptr<TFont>& Own = OwnRare().FFonts[size_t(Slot)];
    if (!Own) {
        auto Font = std::make_unique<TFont>();
        Font->Assign(ShownFont(Slot));
        Font->OnChange = [Self = const_cast<TVazSmoothListBoxItem*>(this)](TObject* Sender) {
            Self->SubObjectChanged(Sender);
        };
        Own = std::move(Font);
    }
    return Own.get();
}

TVazGDIPPicture* TVazSmoothListBoxItem::Picture(std::unique_ptr<TVazGDIPPicture> TExtras::*Field) {
    std::unique_ptr<TVazGDIPPicture>& Slot = OwnExtras().*Field;
    if (!Slot) {
        Slot = std::make_unique<TVazGDIPPicture>();
        Slot->SetDoubleBuffered(true);
        Slot->OnChange = [this](TObject* Sender) { SubObjectChanged(Sender); };
    }
    return Slot.get();
}

void TVazSmoothListBoxItem::Watch(TComponent* Component) {
    if (TVazSmoothListBox* LB = ListBox(); Component && LB) Component->FreeNotification(LB);
}

void TVazSmoothListBoxItem::SetDetailControl(TControl* Value) {
    if (Value == DetailControl()) return;
    Watch(Value);
    StoreExtra(&TRare::FDetailControl, Value);
}

void TVazSmoothListBoxItem::SetPopupMenu(TPopupMenu* Value) {
    Watch(Value);
    StoreExtraQuietly(&TRare::FPopupMenu, Value);
}

void TVazSmoothListBoxItem::SetDropDownControl(TWinControl* Value) {
    Watch(Value);
    StoreExtraQuietly(&TRare::FDropDownControl, Value);
}

TVazHintInfo* TVazSmoothListBoxItem::OfficeHint() {
    std::unique_ptr<TVazHintInfo>& Hint = OwnRare().FOfficeHint;
    if (!Hint) Hint = std::make_unique<TVazHintInfo>();
    return Hint.get();
}

void TVazSmoothListBoxItem::ChangedIn(TVazSmoothListBox* LB) {
    MeasureChanged();
    if (!LB || LB->FUpdateCount > 0 || LB->Destroying() || !LB->FItems || Collection() != LB->FItems.get()) return;
    if (LB->FCurrentControl && !LB->FAnimatingdetail) LB->ParkDetailControl();
    LB->FLookUpBar->UpdateLookup();
    LB->Relayout();
    if (LB->HandleAllocated() && LB->OnItemChanged) LB->OnItemChanged(LB, Index());
    LB->Changed();
}

void TVazSmoothListBoxItem::TextsChanged() {
    FStrippedValid = false;
    if (TVazSmoothListBox* LB = ListBox()) LB->FoldedCaptionsChanged();
    Changed();
}

void TVazSmoothListBoxItem::SetIndex(Integer Value) {
    if (TVazSmoothListBox* LB = ListBox()) LB->FoldedCaptionsChanged();
    TCollectionItem::SetIndex(Value);
}

void TVazSmoothListBoxItem::SetEnabled(bool Value) {
    if (Value == FEnabled) return;
    if (TVazSmoothListBox* LB = ListBox()) LB->ItemStateChanging(this, 2, Value);
    FEnabled = Value;
    Changed();
}

void TVazSmoothListBoxItem::SetVisibleIn(TVazSmoothListBox* LB, bool Value) {
    if (Value == FVisible) return;
    if (LB) LB->ItemStateChanging(this, 1, Value);
    FVisible = Value;
    ChangedIn(LB);
}

TVazSmoothListBox* TVazSmoothListBoxItem::ListBox() const {
    // Asked on every change of every item (a filter step changes most of them): the exact type
    // is told apart from the others without walking the class tree.
    TCollection* Items = Collection();
    if (Items && typeid(*Items) == typeid(TVazSmoothListBoxItems))
        return static_cast<TVazSmoothListBoxItems*>(Items)->ListBox();
    auto* Derived = dynamic_cast<TVazSmoothListBoxItems*>(Items);
    return Derived ? Derived->ListBox() : nullptr;
}

void TVazSmoothListBoxItem::SetAlternate(TVazSmoothListBoxAlternate Value) {
    StoreFlag(TVazSmoothListBoxAlternate(FAlternate), Value, [&] { FAlternate = Value; });
}

void TVazSmoothListBoxItem::SetAutoSize(bool Value) {
    StoreFlag(bool(FAutoSize), Value, [&] { FAutoSize = Value; });
}

void TVazSmoothListBoxItem::SetChecked(bool Value) {
    StoreFlag(bool(FChecked), Value, [&] { FChecked = Value; });
}

void TVazSmoothListBoxItem::SetCaptionAlignment(TAlignment Value) {
    StoreFlag(TAlignment(FCaptionAlignment), Value, [&] { FCaptionAlignment = Value; });
}

void TVazSmoothListBoxItem::SetSplitter(bool Value) {
    if (Value == FSplitter) return;
    FSplitter = Value;
    TextsChanged();  // the lookup bar skips splitters
}

void TVazSmoothListBoxItem::SetLevel(Integer Value) {
    if (Value < 0) return;
    if (Value != Level()) OwnExtras().FLevel = Value;
    Changed();
}

void TVazSmoothListBoxItem::StoreSelected(bool Value) {
    FSelected = Value;
    TVazSmoothListBox* LB = ListBox();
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
    MeasureChanged();  // the selected fonts measure differently
}

void TVazSmoothListBoxItem::Pressed() {
    if (TVazSmoothListBox* LB = ListBox()) LB->FPressedItems.insert(this);
}

void TVazSmoothListBoxItem::SetButtonLeftDown(bool Value) {
    StoreExtraQuietly(&TExtras::FButtonLeftDown, Value);
    if (Value) Pressed();
}

void TVazSmoothListBoxItem::SetButtonRightDown(bool Value) {
    StoreExtraQuietly(&TExtras::FButtonRightDown, Value);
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
        String Stripped = Trim(FCaption.find('<') != String::npos ? StripHTML(FCaption) : FCaption);
        FStrippedIsCaption = Stripped == FCaption;
        if (!FStrippedIsCaption)
            OwnExtras().FStrippedCaption = std::move(Stripped);
        else if (TExtras* E = MadeExtras())
            E->FStrippedCaption.clear();
        FStrippedValid = true;
    }
    return StrippedCaption();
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
    FVisible = S->FVisible;
    FAlternate = S->FAlternate;
    if (S->MadeExtras() || MadeExtras()) {
        TExtras& E = OwnExtras();
        const TExtras& SE = S->Extras();
        E.FNotes = SE.FNotes;
        E.FInfo = SE.FInfo;
        if (SE.FGraphicLeft || E.FGraphicLeft) GraphicLeft()->Assign(SE.FGraphicLeft.get());
        if (SE.FGraphicRight || E.FGraphicRight) GraphicRight()->Assign(SE.FGraphicRight.get());
        E.FTag = SE.FTag;
        E.FItemObject = SE.FItemObject;
    }
    if (S->MadeRare() || MadeRare()) {
        TRare& R = OwnRare();
        const TRare& SR = S->Rare();
        if (SR.FOfficeHint || R.FOfficeHint) OfficeHint()->Assign(SR.FOfficeHint.get());
        R.FHint = SR.FHint;
        R.FCategoryID = SR.FCategoryID;
        R.FProgressMargin = SR.FProgressMargin;
    }
    TextsChanged();
}

void TVazSmoothListBoxItem::AssignVisuals(TPersistent* Source) {
    auto* S = dynamic_cast<TVazSmoothListBoxItem*>(Source);
    if (!S || S == this) return;
    CopyCommon(S);
    if (S->MadeExtras() || MadeExtras()) {
        TExtras& E = OwnExtras();
        const TExtras& SE = S->Extras();
        for (auto Slot : {&TExtras::FGraphicLeft, &TExtras::FGraphicLeftSelected, &TExtras::FGraphicRight,
                          &TExtras::FGraphicRightSelected})
            if (SE.*Slot || E.*Slot) Picture(Slot)->Assign((SE.*Slot).get());
    }
    if (S->MadeRare() || MadeRare()) {
        TRare& R = OwnRare();
        const TRare& SR = S->Rare();
        R.FGraphicLeftSelectedName = SR.FGraphicLeftSelectedName;
        R.FGraphicRightSelectedName = SR.FGraphicRightSelectedName;
        R.FSeparatorLine = SR.FSeparatorLine;
    }
    TextsChanged();
}

// The fonts this item has not made take the list box's set equal to the source's.
void TVazSmoothListBoxItem::CopyFonts(TVazSmoothListBoxItem* S) {
    const auto HasOwnFont = [](const TVazSmoothListBoxItem* Item) {
        const TRare* R = Item->MadeRare();
        return R && std::any_of(R->FFonts.begin(), R->FFonts.end(), [](const auto& Font) { return bool(Font); });
    };
    // The common case, a new item from the default item, needs no font compared.
    TVazSmoothListBox* LB = ListBox();
    if (LB && S->ListBox() == LB && !HasOwnFont(S) && !HasOwnFont(this)) {
        FFontSet = S->FFontSet;
        return;
    }
    std::array<TFont*, std::tuple_size_v<decltype(TRare::FFonts)>> From;
    for (size_t I = 0; I < From.size(); ++I) From[I] = S->ShownFont(TFontSlot(I));
    if (LB) FFontSet = LB->ItemFontSet(From);
    for (size_t I = 0; I < From.size(); ++I)
        if (Rare().FFonts[I] || !SameFont(*From[I], *ShownFont(TFontSlot(I)))) OwnFont(TFontSlot(I))->Assign(From[I]);
}

void TVazSmoothListBoxItem::CopyCommon(TVazSmoothListBoxItem* S) {
    FHeight = S->FHeight;
    FAutoSize = S->FAutoSize;
    CopyFonts(S);
    FEnabled = S->FEnabled;
    FChecked = S->FChecked;
    StoreSelected(S->FSelected);
    FCaptionAlignment = S->FCaptionAlignment;
    FSplitter = S->FSplitter;
    FButtonColor = S->FButtonColor;
    FExpanded = S->FExpanded;
    if (S->MadeExtras() || MadeExtras()) {
        TExtras& E = OwnExtras();
        const TExtras& SE = S->Extras();
        E.FIndent = SE.FIndent;
        E.FLevel = SE.FLevel;
        E.FNotesLocation = SE.FNotesLocation;
        E.FGraphicLeftType = SE.FGraphicLeftType;
        E.FGraphicRightType = SE.FGraphicRightType;
        E.FGraphicLeftWidth = SE.FGraphicLeftWidth;
        E.FGraphicLeftHeight = SE.FGraphicLeftHeight;
        E.FGraphicRightWidth = SE.FGraphicRightWidth;
        E.FGraphicRightHeight = SE.FGraphicRightHeight;
    }
    if (!S->MadeRare() && !MadeRare()) return;
    TRare& R = OwnRare();
    const TRare& SR = S->Rare();
    R.FCaptionMargin = SR.FCaptionMargin;
    R.FCaptionMarginRight = SR.FCaptionMarginRight;
    R.FCaptionWordWrap = SR.FCaptionWordWrap;
    R.FNotesURLColor = SR.FNotesURLColor;
    R.FNotesShadowColor = SR.FNotesShadowColor;
    R.FNotesShadowOffset = SR.FNotesShadowOffset;
    R.FNotesLeft = SR.FNotesLeft;
    R.FNotesTop = SR.FNotesTop;
    // The source may belong to another list box, which watches the control for itself.
    Watch(SR.FDetailControl);
    R.FDetailControl = SR.FDetailControl;
    R.FGraphicLeftShow = SR.FGraphicLeftShow;
    R.FGraphicRightShow = SR.FGraphicRightShow;
    R.FGraphicLeftMargin = SR.FGraphicLeftMargin;
    R.FGraphicRightMargin = SR.FGraphicRightMargin;
    R.FGraphicLeftIndex = SR.FGraphicLeftIndex;
    R.FGraphicRightIndex = SR.FGraphicRightIndex;
    R.FGraphicLeftName = SR.FGraphicLeftName;
    R.FGraphicRightName = SR.FGraphicRightName;
    R.FProgressMinimum = SR.FProgressMinimum;
    R.FProgressMaximum = SR.FProgressMaximum;
    R.FProgressValue = SR.FProgressValue;
    R.FProgressHeight = SR.FProgressHeight;
    R.FProgressWidth = SR.FProgressWidth;
    R.FProgressPosition = SR.FProgressPosition;
    R.FProgressVisible = SR.FProgressVisible;
    R.FProgressTop = SR.FProgressTop;
    R.FProgressLeft = SR.FProgressLeft;
    R.FButtonCaption = SR.FButtonCaption;
    R.FButtonBevelColor = SR.FButtonBevelColor;
    R.FButtonBevel = SR.FButtonBevel;
    R.FButtonShadow = SR.FButtonShadow;
    R.FDeleteButton = SR.FDeleteButton;
    R.FDeleteButtonVisible = SR.FDeleteButtonVisible;
}

void TVazSmoothListBoxItem::SaveItemValues(const String& ACaption, const String& AInfo, const String& ANotes) {
    auto* Items = static_cast<TVazSmoothListBoxItems*>(Collection());
    if (Items) Items->BeginUpdate();
    SetCaption(ACaption);
    SetInfo(AInfo);
    SetNotes(ANotes);
    if (Items) Items->EndUpdate();
}

void TVazSmoothListBoxItem::Collapse() { CollapseAt(Index()); }

void TVazSmoothListBoxItem::CollapseAt(Integer Self) {
    FExpanded = false;
    auto* Items = static_cast<TVazSmoothListBoxItems*>(Collection());
    if (!Items) return;
    Items->BeginUpdate();
    for (Integer I = Self + 1; I < Items->Count() && Items->Items(I)->Level() > Level(); ++I)
        Items->Items(I)->SetVisible(false);
    Items->EndUpdate();
}

void TVazSmoothListBoxItem::Expand() {
    FExpanded = true;
    TExtras& E = OwnExtras();
    E.FShowingChildren = true;
    auto* Items = static_cast<TVazSmoothListBoxItems*>(Collection());
    if (!Items) return;
    Items->BeginUpdate();
    for (Integer I = Index() + 1; I < Items->Count(); ++I) {
        TVazSmoothListBoxItem* Walked = Items->Items(I);
        if (Level() < Walked->Level() && E.FShowingChildren) {
            E.FLevelBound = Walked->Level() + 1;
            if (!Walked->FExpanded) E.FShowingChildren = false;
            Walked->SetVisible(true);
        } else if (Walked->Level() < E.FLevelBound) {
            E.FShowingChildren = true;
            if (!Walked->FExpanded) {
                E.FShowingChildren = false;
                E.FLevelBound = Walked->Level() + 1;
            }
            Walked->SetVisible(true);
        }
    }
    Items->EndUpdate();
}

String TVazSmoothListBoxItem::GetAnchorAt(Integer X, Integer Y, bool Focus) {
    TVazSmoothListBox* LB = ListBox();
    if (!LB || Notes().empty()) return {};
    const TRect R = NotesR();
    const Integer P = LB->GetScrollPosition();
    const TRect Shown{R.Left, R.Top - P, R.Right, R.Bottom - P};
    if (!Inside(Shown, X, Y)) return {};
    TFont* Font = ShownFont(FSelected ? TFontSlot::fsNotesSelected : TFontSlot::fsNotes);
    const TRare& Look = Rare();
    const TMarkupResult Hit = Markup(LB, LB->MeasureGraphics(), Font, MadePlacement()->Measure.NotesText, Shown,
                                     TMarkupMode::mmHitTest, Look.FNotesURLColor, Look.FNotesShadowColor,
                                     Look.FNotesShadowOffset, X, Y);
    return Focus ? Hit.Title : Hit.Anchor;
}

String TVazSmoothListBoxItem::GetCaptionAnchorAt(Integer X, Integer Y, bool Focus) {
    TVazSmoothListBox* LB = ListBox();
    if (!LB || FCaption.empty()) return {};
    const TGPRectF C = Captionr();
    const Integer P = LB->GetScrollPosition();
    const TRect Shown = Bounds(Integer(Round(C.X)), Integer(Round(C.Y)) - P, Integer(Round(C.Width)),
                               Integer(Round(C.Height)));
    if (!Inside(Shown, X, Y)) return {};
    TFont* Font = ShownFont(FSelected ? TFontSlot::fsCaptionSelected : TFontSlot::fsCaption);
    const TMarkupResult Hit =
        Markup(LB, LB->MeasureGraphics(), Font, FCaption, Shown, TMarkupMode::mmHitTest, clBlue, clNone, 0, X, Y);
    return Focus ? Hit.Title : Hit.Anchor;
}

bool TVazSmoothListBoxItem::IsGraphicLeft(Integer X, Integer Y) const { return Inside(GraphicLeftRect(), X, Y); }
bool TVazSmoothListBoxItem::IsGraphicRight(Integer X, Integer Y) const { return Inside(GraphicRightRect(), X, Y); }

bool TVazSmoothListBoxItem::IsCaption(Integer X, Integer Y) { return TVazSmoothListBox::PtInGPRect(Captionr(), {X, Y}); }
bool TVazSmoothListBoxItem::IsInfo(Integer X, Integer Y) { return TVazSmoothListBox::PtInGPRect(Infor(), {X, Y}); }

TGPRectF TVazSmoothListBoxItem::Captionr() {
    if (TVazSmoothListBox* LB = ListBox()) LB->EnsureMeasured(this);
    const TPlacement* P = MadePlacement();
    return P ? P->Captionr : decltype(TPlacement::Captionr){};
}

TGPRectF TVazSmoothListBoxItem::Infor() {
    if (TVazSmoothListBox* LB = ListBox()) LB->EnsureMeasured(this);
    const TPlacement* P = MadePlacement();
    return P ? P->Infor : decltype(TPlacement::Infor){};
}

TRect TVazSmoothListBoxItem::NotesR() {
    if (TVazSmoothListBox* LB = ListBox()) LB->EnsureMeasured(this);
    const TPlacement* P = MadePlacement();
    return P ? P->NotesR : decltype(TPlacement::NotesR){};
}

// ---------------------------------------------------------------------------------------------
// The item font sets of the list box

Word TVazSmoothListBox::ItemFontSet(const std::array<TFont*, 6>& Fonts) {
    const auto Equal = [&Fonts](const TItemFontSet& Set) {
        for (size_t I = 0; I < Set.size(); ++I)
            if (!SameFont(Set[I], *Fonts[I])) return false;
        return true;
    };
    for (size_t S = 0; S < FItemFontSets.size(); ++S)
        if (Equal(*FItemFontSets[S])) return Word(S);
    if (FItemFontSets.size() > std::numeric_limits<Word>::max()) return 0;  // not reached: looks make few sets
    auto Set = std::make_unique<TItemFontSet>();
    for (size_t I = 0; I < Set->size(); ++I) (*Set)[I].Assign(Fonts[I]);
    FItemFontSets.push_back(std::move(Set));
    return Word(FItemFontSets.size() - 1);
}

TFont* TVazSmoothListBox::ItemFont(Word Set, TVazSmoothListBoxItem::TFontSlot Slot) {
    return &(*FItemFontSets[Set])[size_t(Slot)];
}

// ---------------------------------------------------------------------------------------------
// TVazSmoothListBoxItems

TVazSmoothListBoxItems::TVazSmoothListBoxItems(TVazSmoothListBox* AOwner)
    : TOwnedCollection(AOwner, CollectionItemClass<TVazSmoothListBoxItem>()), FListBox(AOwner) {}

void TVazSmoothListBoxItems::Update(TCollectionItem*) {
    if (OnChange) OnChange(this);
}

void TVazSmoothListBoxItems::Notify(TCollectionItem* Item, TCollectionNotification Action) {
    TOwnedCollection::Notify(Item, Action);
    if (FListBox && this == FListBox->FItems.get()) FListBox->FoldedCaptionsChanged();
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

// The range goes to the end first, the other items keeping their order: each item is then found
// and taken out at once, in a list of any size.
void TVazSmoothListBoxItems::DeleteFromEnd(Integer Index, Integer Count) {
    const auto Reverse = [this](Integer First, Integer Last) {
        for (; First < Last; ++First, --Last) ExchangeItems(First, Last);
    };
    const Integer End = this->Count() - 1;
    Reverse(Index, Index + Count - 1);
    Reverse(Index + Count, End);
    Reverse(Index, End);
    BeginUpdate();
    const TScopeGuard Update([this] { EndUpdate(); });
    for (Integer Left = Count; Left > 0; --Left) TCollection::Delete(this->Count() - 1);
}

void TVazSmoothListBoxItems::Delete(Integer Index, Integer Count) {
    if (Count <= 0) return;
    // A range out of bounds raises before anything goes.
    Items(Index);
    Items(Index + Count - 1);
    TVazSmoothListBoxItem* const Selected = FSelectedItem;
    const Integer SelectedIndex = Selected ? Selected->Index() : -1;
    const bool SelectedGoes = SelectedIndex >= Index && SelectedIndex < Index + Count;
    // Held aside while the items go: each would otherwise look for it, or select the next.
    FSelectedItem = nullptr;
    {
        const TScopeGuard Restore([&] { FSelectedItem = Selected; });
        DeleteFromEnd(Index, Count);
    }
    if (SelectedGoes) FSelectedItem = nullptr;
    if (FListBox && this == FListBox->FItems.get()) FListBox->ItemRemoved(nullptr, Index, SelectedGoes);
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
    FListBox->FoldedCaptionsChanged();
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
