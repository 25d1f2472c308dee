// The application menu's model: items, sub-entries, foot buttons, their collections and the
// action links that keep them in step with their actions.
#include "platform/rtl/SysUtils.h"
#include "ribbon/VazPreviewMenu.h"

namespace {

String StripHotkeys(const String& S) {
    String R;
    for (size_t I = 0; I < S.size(); ++I) {
        if (S[I] == '&' && I + 1 < S.size()) ++I;
        R += S[I];
    }
    return R;
}

bool SameCaption(const String& A, const String& B) { return AnsiSameText(StripHotkeys(A), StripHotkeys(B)); }

bool Designing(TVazPreviewMenu* Menu) {
    return Menu && Menu->ComponentState().Contains(TComponentStateItem::csDesigning);
}

// Whether two handlers run the same code, whatever they act on: a callable's type stands for its
// code (each lambda has its own, whatever it captured), plain functions compare by address.
bool SameCode(const TNotifyEvent& A, const TNotifyEvent& B) {
    if (!A || !B) return !A && !B;
    if (A.target_type() != B.target_type()) return false;
    using TFunction = void (*)(TObject*);
    const TFunction* F = A.target<TFunction>();
    return !F || *F == *B.target<TFunction>();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// What the entries share

TPreviewEntry::TPreviewEntry(TCollection* Collection) : TCollectionItem(Collection) {}

TPreviewEntry::~TPreviewEntry() = default;

namespace {

template <class T>
T* MadeOnFirstUse(std::unique_ptr<T>& Part) {
    if (!Part) Part = std::make_unique<T>();
    return Part.get();
}

}  // namespace

TGDIPPicture* TPreviewEntry::Picture() const { return MadeOnFirstUse(FPicture); }
TGDIPPicture* TPreviewEntry::DisabledPicture() const { return MadeOnFirstUse(FDisabledPicture); }
TVazHintInfo* TPreviewEntry::OfficeHint() const { return MadeOnFirstUse(FOfficeHint); }

TBasicAction* TPreviewEntry::Action() const { return FActionLink ? FActionLink->Action() : nullptr; }

void TPreviewEntry::SetAction(TBasicAction* Value) {
    if (!Value) {
        FActionLink.reset();
        return;
    }
    if (!FActionLink) FActionLink = MakeActionLink();
    FActionLink->SetAction(Value);
    FActionLink->OnChange = [this](TObject* Sender) {
        if (Sender == Action()) ApplyActionProperties(Action(), false);
    };
    if (TVazPreviewMenu* Menu = PreviewMenu()) {
        ApplyActionProperties(Value, Value->ComponentState().Contains(TComponentStateItem::csLoading));
        Menu->WatchAction(Value);
    }
}

void TPreviewEntry::ApplyActionProperties(TBasicAction* AAction, bool CheckDefaults) {
    auto* A = dynamic_cast<TCustomAction*>(AAction);
    if (!A) return;
    if (!CheckDefaults || (Text().empty() && WideText().empty())) SetText(A->Caption());
    if (!CheckDefaults || FEnabled) SetEnabled(A->Enabled());
    if (!CheckDefaults || FImageIndex == -1) FImageIndex = A->ImageIndex();
    if (!CheckDefaults || FVisible) FVisible = A->Visible();
    if (TNotifyEvent* Click = ClickEvent(); Click && (!CheckDefaults || !*Click)) *Click = A->OnExecute;
}

void TPreviewEntry::RefreshAction() {
    if (Action()) ApplyActionProperties(Action(), true);
}

void TPreviewEntry::AssignPictures(TPreviewEntry* Source, bool EvenEmpty) {
    if (Source->HasPicture() || (EvenEmpty && FPicture)) Picture()->Assign(Source->Picture());
    if (Source->HasDisabledPicture() || (EvenEmpty && FDisabledPicture)) DisabledPicture()->Assign(Source->DisabledPicture());
}

void TPreviewEntry::AssignHint(TPreviewEntry* Source) {
    if (Source->FOfficeHint || FOfficeHint) OfficeHint()->Assign(Source->OfficeHint());
}

void TPreviewEntry::AssignToAction(TPersistent* Dest, const TNotifyEvent& Handler) {
    auto* A = dynamic_cast<TCustomAction*>(Dest);
    if (!A) return TCollectionItem::AssignTo(Dest);
    A->SetEnabled(FEnabled);
    A->SetImageIndex(FImageIndex);
    A->SetCaption(Text());
    A->SetVisible(FVisible);
    A->OnExecute = Handler;
}

void TPreviewEntry::RunClick(const TNotifyEvent& Handler) {
    TVazPreviewMenu* Menu = PreviewMenu();
    TBasicAction* Bound = Action();
    if (Handler && Bound && !SameCode(Handler, Bound->OnExecute)) return Handler(this);
    if (Bound && !Designing(Menu)) FActionLink->Execute(Menu);
    else if (Handler) Handler(this);
}

// ---------------------------------------------------------------------------------------------
// Links

bool TPreviewEntryActionLink::IsCaptionLinked() {
    auto* A = CustomAction();
    return A && SameCaption(FClient->Text(), A->Caption());
}

bool TPreviewEntryActionLink::IsEnabledLinked() {
    auto* A = CustomAction();
    return A && FClient->Enabled() == A->Enabled();
}

bool TPreviewEntryActionLink::IsImageIndexLinked() {
    auto* A = CustomAction();
    return A && FClient->ImageIndex() == A->ImageIndex();
}

bool TPreviewEntryActionLink::IsVisibleLinked() {
    auto* A = CustomAction();
    return A && FClient->Visible() == A->Visible();
}

bool TPreviewEntryActionLink::IsOnExecuteLinked() {
    if (!TActionLink::IsOnExecuteLinked()) return false;
    if (const TNotifyEvent* Click = FClient->ClickEvent()) return SameCode(*Click, FAction->OnExecute);
    // A button's handler is of another kind: only two unassigned handlers match.
    return !static_cast<TButtonCollectionItem*>(FClient)->OnClick && !FAction->OnExecute;
}

void TPreviewEntryActionLink::SetCaption(const String& Value) {
    if (IsCaptionLinked()) FClient->SetText(Value);
}

void TPreviewEntryActionLink::SetEnabled(bool Value) {
    if (IsEnabledLinked()) FClient->SetEnabled(Value);
}

void TPreviewEntryActionLink::SetImageIndex(Integer Value) {
    if (IsImageIndexLinked()) FClient->SetImageIndex(Value);
}

void TPreviewEntryActionLink::SetVisible(bool Value) {
    if (IsVisibleLinked()) FClient->SetVisible(Value);
}

// ---------------------------------------------------------------------------------------------
// Sub-entries

TVazPreviewSubMenuItem::TVazPreviewSubMenuItem(TCollection* Collection) : TPreviewEntry(Collection) {}

TVazPreviewSubMenuItem::TRareParts& TVazPreviewSubMenuItem::Rare() const { return *MadeOnFirstUse(FRare); }

const String& TVazPreviewSubMenuItem::NoText() {
    static const String Empty;
    return Empty;
}

TVazPreviewSubMenuItem::~TVazPreviewSubMenuItem() = default;

TVazPreviewMenu* TVazPreviewSubMenuItem::PreviewMenu() const {
    auto* List = dynamic_cast<TVazPreviewSubMenuItems*>(Collection());
    return List ? List->PreviewMenu() : nullptr;
}

std::unique_ptr<TActionLink> TVazPreviewSubMenuItem::MakeActionLink() { return std::make_unique<TSubItemActionLink>(this); }

void TVazPreviewSubMenuItem::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TVazPreviewSubMenuItem*>(Source);
    if (!S) return TCollectionItem::Assign(Source);
    FTitle = S->FTitle;
    FImageIndex = S->FImageIndex;
    FEnabled = S->FEnabled;
    AssignPictures(S, false);
    AssignHint(S);
    if (S->FRare || FRare) {
        TRareParts& Parts = Rare();
        Parts.WideTitle = S->WideTitle();
        Parts.Notes.Assign(S->Notes());
        Parts.WideNotes = S->WideNotes();
        Parts.ShortCutHint = S->ShortCutHint();
        Parts.SubMenu = S->SubMenu();
    }
    FSeparator = S->FSeparator;
    FVisible = S->FVisible;
    FTag = S->FTag;
    SetAction(S->Action());
    OnClick = S->OnClick;
}

void TVazPreviewSubMenuItem::AssignTo(TPersistent* Dest) { AssignToAction(Dest, OnClick); }

void TVazPreviewSubMenuItem::InitiateAction() {
    if (FActionLink) FActionLink->Update();
}

void TVazPreviewSubMenuItem::Click() { RunClick(OnClick); }

void TVazPreviewSubMenuItems::InitiateActions() {
    for (Integer I = 0; I < Count(); ++I) GetItem(I)->InitiateAction();
}

// ---------------------------------------------------------------------------------------------
// Items

TVazPreviewMenuItem::TVazPreviewMenuItem(TCollection* Collection) : TPreviewEntry(Collection) {
    auto* Items = dynamic_cast<TVazPreviewMenuItems*>(Collection);
    FSubItems = std::make_unique<TVazPreviewSubMenuItems>(this, Items ? Items->PreviewMenu() : nullptr);
}

TVazPreviewMenuItem::~TVazPreviewMenuItem() = default;

TVazPreviewMenu* TVazPreviewMenuItem::PreviewMenu() const {
    auto* Items = dynamic_cast<TVazPreviewMenuItems*>(Collection());
    return Items ? Items->PreviewMenu() : nullptr;
}

std::unique_ptr<TActionLink> TVazPreviewMenuItem::MakeActionLink() { return std::make_unique<TItemActionLink>(this); }

void TVazPreviewMenuItem::SetCaption(const String& Value) {
    if (Value == FCaption) return;
    FCaption = Value;
    if (TVazPreviewMenu* Menu = PreviewMenu()) Menu->MenuItemChanged(Index());
}

void TVazPreviewMenuItem::SetEnabled(bool Value) {
    if (Value == FEnabled) return;
    FEnabled = Value;
    if (TVazPreviewMenu* Menu = PreviewMenu()) Menu->MenuItemChanged(Index());
}

void TVazPreviewMenuItem::ApplyActionProperties(TBasicAction* AAction, bool CheckDefaults) {
    TVazPreviewMenu* Menu = PreviewMenu();
    if (Menu && !Designing(Menu) && !Menu->ComponentState().Contains(TComponentStateItem::csLoading)) AAction->Update();
    TPreviewEntry::ApplyActionProperties(AAction, CheckDefaults);
}

void TVazPreviewMenuItem::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TVazPreviewMenuItem*>(Source);
    if (!S) return TCollectionItem::Assign(Source);
    FCaption = S->FCaption;
    FWideCaption = S->FWideCaption;
    FTag = S->FTag;
    FImageIndex = S->FImageIndex;
    FEnabled = S->FEnabled;
    AssignPictures(S, false);
    AssignHint(S);
    FSubItems->Assign(S->FSubItems.get());
    FSubMenuCaption = S->FSubMenuCaption;
    FSubMenuItemHeight = S->FSubMenuItemHeight;
    FWideSubMenuCaption = S->FWideSubMenuCaption;
    FSeparator = S->FSeparator;
    FSubMenuItemSpacing = S->FSubMenuItemSpacing;
    FSubMenuItemIndex = S->FSubMenuItemIndex;
    FCanSelect = S->FCanSelect;
    FShortCutSubItemsHint = S->FShortCutSubItemsHint;
    FShortCutHint = S->FShortCutHint;
    FVisible = S->FVisible;
    OnClick = S->OnClick;
    SetAction(S->Action());
}

void TVazPreviewMenuItem::AssignTo(TPersistent* Dest) { AssignToAction(Dest, OnClick); }

void TVazPreviewMenuItem::InitiateAction() {
    if (FActionLink) FActionLink->Update();
    FSubItems->InitiateActions();
}

void TVazPreviewMenuItem::RefreshActions() {
    RefreshAction();
    for (Integer I = 0; I < FSubItems->Count(); ++I) FSubItems->GetItem(I)->RefreshAction();
}

void TVazPreviewMenuItem::Click() { RunClick(OnClick); }

// The menu's collections hold the menu itself as their owner.
TVazPreviewMenuItems::TVazPreviewMenuItems(TVazPreviewMenu* AOwner) : TPreviewCollection(AOwner, AOwner) {}

void TVazPreviewMenuItems::InitiateActions() {
    for (Integer I = 0; I < Count(); ++I) GetItem(I)->InitiateAction();
}

// ---------------------------------------------------------------------------------------------
// Foot buttons

TButtonCollectionItem::TButtonCollectionItem(TCollection* Collection)
    : TPreviewEntry(Collection), FFont(std::make_unique<TFont>()) {}

TButtonCollectionItem::~TButtonCollectionItem() = default;

TVazPreviewMenu* TButtonCollectionItem::PreviewMenu() const {
    auto* List = dynamic_cast<TButtonCollection*>(Collection());
    return List ? List->PreviewMenu() : nullptr;
}

std::unique_ptr<TActionLink> TButtonCollectionItem::MakeActionLink() { return std::make_unique<TButtonItemActionLink>(this); }

// A button takes the action's Enabled once, when bound, and never its OnExecute as a handler.
void TButtonCollectionItem::ApplyActionProperties(TBasicAction* AAction, bool CheckDefaults) {
    auto* A = dynamic_cast<TCustomAction*>(AAction);
    if (!A) return;
    if (!CheckDefaults || FCaption.empty()) FCaption = A->Caption();
    if (!CheckDefaults || FEnabled) FEnabled = A->Enabled();
    if (!CheckDefaults || FImageIndex == -1) FImageIndex = A->ImageIndex();
    if (!CheckDefaults || FVisible) FVisible = A->Visible();
}

void TButtonCollectionItem::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TButtonCollectionItem*>(Source);
    if (!S) return TCollectionItem::Assign(Source);
    FCaption = S->FCaption;
    FVisible = S->FVisible;
    FTag = S->FTag;
    FImageIndex = S->FImageIndex;
    FEnabled = S->FEnabled;
    FWidth = S->FWidth;
    AssignPictures(S, true);
    AssignHint(S);
    FFont->Assign(S->FFont.get());
    SetAction(S->Action());
}

TButtonCollection::TButtonCollection(TVazPreviewMenu* AOwner) : TPreviewCollection(AOwner, AOwner) {}
