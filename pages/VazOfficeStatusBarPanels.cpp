// The status bar's panels, their collection and the hint proxy.
#include "pages/VazOfficeStatusBar.h"
#include "platform/rtl/SysUtils.h"

#include <strings.h>

// ---------------------------------------------------------------------------------------------
// TVazOfficeStatusPanel

TVazOfficeStatusPanel::TVazOfficeStatusPanel(TCollection* Collection)
    : TCollectionItem(Collection),
      FTimeFormat(FormatSettings.LongTimeFormat),
      FDateFormat(FormatSettings.ShortDateFormat),
      FProgressStyle(std::make_unique<TProgressStyle>(this)),
      FImageIndexes(std::make_unique<TStringList>()),
      FOfficeHint(std::make_unique<TVazHintInfo>()) {
    if (TVazOfficeStatusBar* Bar = StatusBar()) FBiDiMode = Bar->BiDiMode();
}

TVazOfficeStatusPanel::~TVazOfficeStatusPanel() {
    // Counted out here: the collection hears of the panel leaving once it is no longer one.
    if (auto* Panels = dynamic_cast<TVazOfficeStatusPanels*>(Collection()); Panels && FWidth < 0) --Panels->FBackwardPanels;
}

TVazOfficeStatusBar* TVazOfficeStatusPanel::StatusBar() const {
    auto* Panels = dynamic_cast<TVazOfficeStatusPanels*>(Collection());
    return Panels ? Panels->StatusBar() : nullptr;
}

void TVazOfficeStatusPanel::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TVazOfficeStatusPanel*>(Source);
    if (!S) {
        TCollectionItem::Assign(Source);
        return;
    }
    SetText(S->Text());
    SetWidth(S->Width());
    SetAlignment(S->Alignment());
    SetBevel(S->Bevel());
    SetStyle(S->Style());
    SetDateFormat(S->DateFormat());
    SetTimeFormat(S->TimeFormat());
    SetProgress(S->Progress());
    SetOfficeHint(S->OfficeHint());
    SetAppearanceStyle(S->AppearanceStyle());
    SetAutoSize(S->AutoSize());
    SetMinWidth(S->MinWidth());
    SetVAlignment(S->VAlignment());
}

String TVazOfficeStatusPanel::DisplayName() const { return FText.empty() ? TCollectionItem::DisplayName() : FText; }

TRect TVazOfficeStatusPanel::Rect() const {
    TVazOfficeStatusBar* Bar = StatusBar();
    return Bar ? Bar->GetPanelRect(Index()) : ::Rect(-1, -1, -1, -1);
}

void TVazOfficeStatusPanel::StepIt() {
    if (FProgressStyle->Position() < FProgressStyle->Max()) FProgressStyle->SetPosition(FProgressStyle->Position() + 1);
}

Integer TVazOfficeStatusPanel::GetImageIndexes(Integer Index) const {
    if (Index < 0 || Index >= FImageIndexes->Count()) return -1;
    return StrToIntDef(FImageIndexes->Strings(Index), -1);
}

void TVazOfficeStatusPanel::SetImageIndexes(Integer Index, Integer Value) {
    if (Index < 0) return;
    while (FImageIndexes->Count() <= Index) FImageIndexes->Add("-1");
    FImageIndexes->SetStrings(Index, IntToStr(Value));
}

void TVazOfficeStatusPanel::ParentBiDiModeChanged() {
    TVazOfficeStatusBar* Bar = StatusBar();
    if (!FParentBiDiMode || !Bar) return;
    SetBiDiMode(Bar->BiDiMode());
    FParentBiDiMode = true;
}

void TVazOfficeStatusPanel::SetText(const String& Value) {
    if (FText == Value) return;
    FText = Value;
    FBlinks.reset();
    TVazOfficeStatusBar* Bar = StatusBar();
    if (FAutoSize && Bar) Bar->AutoSizePanels();
    Changed(false);
}

// The panels after this one move: the whole bar repaints.
void TVazOfficeStatusPanel::SetWidth(Integer Value) {
    if (FWidth == Value) return;
    if (auto* Panels = dynamic_cast<TVazOfficeStatusPanels*>(Collection()))
        Panels->FBackwardPanels += Integer(Value < 0) - Integer(FWidth < 0);
    FWidth = Value;
    Changed(true);
}

void TVazOfficeStatusPanel::SetBiDiMode(TBiDiMode Value) {
    if (FBiDiMode == Value) return;
    FBiDiMode = Value;
    FParentBiDiMode = false;
    Changed(false);
}

void TVazOfficeStatusPanel::SetParentBiDiMode(bool Value) {
    if (FParentBiDiMode == Value) return;
    FParentBiDiMode = Value;
    ParentBiDiModeChanged();
}

void TVazOfficeStatusPanel::SetProgress(TProgressStyle* Value) {
    FProgressStyle->Assign(Value);
    Changed(false);
}

void TVazOfficeStatusPanel::SetAnimationImages(TCustomImageList* Value) {
    TVazOfficeStatusBar* Bar = StatusBar();
    if (Value && Bar) Value->FreeNotification(Bar);
    StoreAndRepaint(FAnimationImages, Value);
}

void TVazOfficeStatusPanel::SetAnimationDelay(Integer Value) {
    if (Value >= 0) FAnimationDelay = Value;
}

void TVazOfficeStatusPanel::SetAutoSize(bool Value) {
    FAutoSize = Value;
    TVazOfficeStatusBar* Bar = StatusBar();
    if (Value && Bar) Bar->AutoSizePanels();
}

void TVazOfficeStatusPanel::NextFrame(Integer TimerCount) {
    if (TimerCount % (FAnimationDelay + 1) == 0) FAnimIndex = FAnimIndex >= FAnimationImages->Count() - 1 ? 0 : FAnimIndex + 1;
    // A text of "*" stays and so does the picture.
    SetTextAwayAndBack("*");
}

// Searched in place: a panel's text may be long, and the timer asks on every tick.
bool TVazOfficeStatusPanel::Blinks() const {
    if (!FBlinks) {
        FBlinks = false;
        for (size_t At = FText.find('<'); At != String::npos && !*FBlinks; At = FText.find('<', At + 1))
            FBlinks = strncasecmp(FText.c_str() + At, "<blink", 6) == 0;
    }
    return *FBlinks;
}

void TVazOfficeStatusPanel::SetTextAwayAndBack(const String& Away) {
    const String Keep = FText;
    const std::optional<bool> KeepBlinks = FBlinks;
    SetText(Away);
    SetText(Keep);
    FBlinks = KeepBlinks;
}

// ---------------------------------------------------------------------------------------------
// TVazOfficeStatusPanels

TVazOfficeStatusPanels::TVazOfficeStatusPanels(TVazOfficeStatusBar* StatusBar)
    : TCollection(CollectionItemClass<TVazOfficeStatusPanel>()), FStatusBar(StatusBar) {}

void TVazOfficeStatusPanels::Update(TCollectionItem* Item) {
    if (!Item) {
        if (OnChange) OnChange(this);
    } else if (FStatusBar) {
        FStatusBar->PanelChanged(static_cast<TVazOfficeStatusPanel*>(Item));
    }
}

// A panel moved in or out of the collection; one being made or freed is not a whole panel here and
// counts itself.
void TVazOfficeStatusPanels::Notify(TCollectionItem* Item, TCollectionNotification Action) {
    auto* Panel = dynamic_cast<TVazOfficeStatusPanel*>(Item);
    if (!Panel || Panel->Width() >= 0) return;
    if (Action == TCollectionNotification::cnAdded) ++FBackwardPanels;
    else if (Action == TCollectionNotification::cnExtracting) --FBackwardPanels;
}

TPersistent* TVazOfficeStatusPanels::GetOwner() const { return FStatusBar; }

// ---------------------------------------------------------------------------------------------
// TDummyHintControl

TDummyHintControl::TDummyHintControl(TComponent* AOwner)
    : TControl(AOwner), FOfficeHint(std::make_unique<TVazHintInfo>()) {
    SetVisible(false);
}

TDummyHintControl::~TDummyHintControl() = default;

const TPropTable* TDummyHintControl::PublishedProperties() const {
    using C = TDummyHintControl;
    static const TPropTable Table(TControl::PublishedProperties(), {ObjectProp("OfficeHint", &C::FOfficeHint)});
    return &Table;
}
