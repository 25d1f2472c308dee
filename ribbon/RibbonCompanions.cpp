// The pager's companions: caption and tab settings, the scroll range, tab groups, button hints.
#include "ribbon/RibbonPager.h"

#include <numeric>

#include "toolbarlook/VazToolBarEnvironment.h"

// ---------------------------------------------------------------------------------------------
// TVazPageCaption

TVazPageCaption::TVazPageCaption() : FHeight(ScaledPageCaptionHeight) {}

void TVazPageCaption::Assign(TPersistent* Source) {
    auto* From = dynamic_cast<TVazPageCaption*>(Source);
    if (!From) {
        TPersistent::Assign(Source);
        return;
    }
    FCaption = From->FCaption;
    FHeight = From->FHeight;
    SetVisible(From->FVisible);
    SetIndent(From->FIndent);
    SetMinWidth(From->FMinWidth);
}

String TVazPageCaption::DrawnCaption() const {
    return StringReplace(FCaption, "&", "&&", {TReplaceFlag::rfReplaceAll});
}

void TVazPageCaption::SetCaption(const String& Value) {
    if (Value == FCaption) return;
    FCaption = Value;
    Changed();
}

void TVazPageCaption::SetWideCaption(const String& Value) {
    if (Value == FWideCaption) return;
    FWideCaption = Value;
    Changed();
}

void TVazPageCaption::SetVisible(bool Value) {
    if (Value == FVisible) return;
    FVisible = Value;
    FHeightUpdate = true;
    Changed();
}

// Every assignment tells the owner: the pager re-takes its scaled caption height from it.
void TVazPageCaption::SetHeight(Integer Value) {
    if (Value != FHeight) {
        FHeight = Value;
        FHeightUpdate = true;
    }
    Changed();
}

void TVazPageCaption::SetIndent(Integer Value) {
    if (Value == FIndent) return;
    FIndent = Value;
    Changed();
}

void TVazPageCaption::SetMinWidth(Integer Value) {
    if (Value == FMinWidth) return;
    FMinWidth = Value;
    Changed();
}

void TVazPageCaption::Changed() {
    if (OnChange) OnChange(this);
    FHeightUpdate = false;
}

// ---------------------------------------------------------------------------------------------
// TATBTabSettings

void TATBTabSettings::Assign(TPersistent* Source) {
    auto* From = dynamic_cast<TATBTabSettings*>(Source);
    if (!From) {
        TPersistent::Assign(Source);
        return;
    }
    SetLeftMargin(From->FLeftMargin);
    SetRightMargin(From->FRightMargin);
    FHeightAt96 = From->FHeightAt96;
    SetScaledHeight(From->FHeight);
    SetStartMargin(From->FStartMargin);
    SetEndMargin(From->FEndMargin);
}

void TATBTabSettings::SetHeight(Integer Value) {
    FHeightAt96 = Value;
    Change(FHeight, Value);
}

void TATBTabSettings::Change(Integer& Field, Integer Value) {
    if (Field == Value) return;
    Field = Value;
    if (OnChange) OnChange(this);
}

bool TATBTabSettings::Glass() const { return GetGlassFlag(); }

void TATBTabSettings::SetGlass(bool Value) {
    if (Value == GetGlassFlag()) return;
    SetGlassFlag(Value);
    if (OnGlassChange) OnGlassChange(this);
}

// ---------------------------------------------------------------------------------------------
// TATBTabScroller

void TATBTabScroller::SetMin(Integer Value) {
    if (FMax >= Value) FMin = Value;
}

void TATBTabScroller::SetMax(Integer Value) {
    if (Value >= FMin) FMax = Value;
}

// ---------------------------------------------------------------------------------------------
// Tab groups

// It joins its collection once it is whole: the pager, told of the new group, reads every group.
// While a form designed at another resolution is read, its look is made at once, so that its font
// takes that design's points as the fonts read with it do.
TTabGroupItem::TTabGroupItem(TCollection* Collection) : TCollectionItem(nullptr) {
    if (ReadingDesignResolution()) GroupAppearance();
    SetCollection(Collection);
}

// The collection hears of the item's end while its look still exists.
TTabGroupItem::~TTabGroupItem() {
    if (FGroupAppearance) FGroupAppearance->OnChange = nullptr;
    if (Collection()) Changed(false);
}

TGroupAppearance* TTabGroupItem::GroupAppearance() {
    if (!FGroupAppearance) {
        FGroupAppearance = std::make_unique<TGroupAppearance>();
        FGroupAppearance->OnChange = [this](TObject*) { Changed(false); };
    }
    return FGroupAppearance.get();
}

void TTabGroupItem::Assign(TPersistent* Source) {
    auto* From = dynamic_cast<TTabGroupItem*>(Source);
    if (!From) {
        TCollectionItem::Assign(Source);
        return;
    }
    SetCaption(From->FCaption);
    SetImageIndex(From->FImageIndex);
    SetTabIndexStart(From->FTabIndexStart);
    SetTabIndexEnd(From->FTabIndexEnd);
    FTag = From->FTag;
    FObject = From->FObject;
}

void TTabGroupItem::SetCustomColor(TColor Value) {
    SetDefaultAppearance(false);
    TGroupAppearance* Look = GroupAppearance();
    auto* Groups = dynamic_cast<TTabGroups*>(Collection());
    if (Groups && Groups->Pager() && Groups->Pager()->CurrentToolBarStyler())
        Look->Assign(Groups->Pager()->CurrentToolBarStyler()->GroupAppearance());
    Look->SetBorderColor(Value);
    if (GetScenicRibbonFlag()) {
        Look->SetColor(Value);
        Look->SetColorTo(Value);
        Look->SetColorMirror(Value);
    }
    Look->SetColorMirrorTo(Value);
    TCustomTabAppearance* Tab = Look->TabAppearance();
    Tab->SetBorderColorSelectedHot(Value);
    Tab->SetBorderColorDown(Value);
    Tab->SetBorderColorSelected(Value);
    Tab->SetBorderColorHot(Value);
}

TTabGroups::TTabGroups(TVazToolBarPager* AOwner) : TCollection(CollectionItemClass<TTabGroupItem>()), FOwner(AOwner) {}

TPersistent* TTabGroups::GetOwner() const { return FOwner; }

void TTabGroups::Update(TCollectionItem*) {
    FIndexedTabs = -1;
    if (OnChange) OnChange(this);
}

Integer TTabGroups::GroupOfTab(Integer Index, Integer Tabs) const {
    IndexRow(Tabs);
    return Index >= 0 && Index < Tabs ? FGroupOfTab[size_t(Index)] : -1;
}

const std::vector<Integer>& TTabGroups::GroupsInRow(Integer Tabs) const {
    IndexRow(Tabs);
    return FGroupsInRow;
}

// Each tab goes to the first group that holds it. Tabs already given away are skipped through
// NextFree, so that groups over the same tabs cost no walk over those tabs. While the groups are
// being updated their changes are not told, so the index is worked out afresh.
void TTabGroups::IndexRow(Integer Tabs) const {
    if (FIndexedTabs == Tabs && UpdateCount() == 0) return;
    FGroupOfTab.assign(size_t(Tabs), -1);
    FGroupsInRow.clear();
    std::vector<Integer> NextFree(size_t(Tabs) + 1);
    std::iota(NextFree.begin(), NextFree.end(), 0);
    const auto Free = [&](Integer I) {
        while (NextFree[size_t(I)] != I) {
            NextFree[size_t(I)] = NextFree[size_t(NextFree[size_t(I)])];
            I = NextFree[size_t(I)];
        }
        return I;
    };
    for (Integer G = 0; G < Count(); ++G) {
        const Integer Start = Items(G)->TabIndexStart(), End = Items(G)->TabIndexEnd();
        if (Start >= 0 && Start <= End && End < Tabs) FGroupsInRow.push_back(G);
        if (End < 0 || Start >= Tabs) continue;
        for (Integer I = Free(std::max(Start, 0)); I <= std::min(End, Tabs - 1); I = Free(I)) {
            FGroupOfTab[size_t(I)] = G;
            NextFree[size_t(I)] = I + 1;
        }
    }
    FIndexedTabs = Tabs;
}

// ---------------------------------------------------------------------------------------------
// TPagerHints

void TPagerHints::Assign(TPersistent* Source) {
    auto* From = dynamic_cast<TPagerHints*>(Source);
    if (!From) return;
    FHelpBtnHint = From->FHelpBtnHint;
    FMDICloseBtnHint = From->FMDICloseBtnHint;
    FMDIMaximizeBtnHint = From->FMDIMaximizeBtnHint;
    FMDIMinimizeBtnHint = From->FMDIMinimizeBtnHint;
}

void TPagerHints::Change(String& Field, const String& Value) {
    if (Field == Value) return;
    Field = Value;
    Changed();
}

void TPagerHints::Changed() {
    if (OnChange) OnChange(this);
}
