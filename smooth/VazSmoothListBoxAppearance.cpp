// The list box's look objects: item appearance, header and footer bars, section headers and the
// scroll indicator.
#include "smooth/VazSmoothListBoxPrivate.h"

using namespace smooth_listbox;

// ---------------------------------------------------------------------------------------------
// TVazSmoothListBoxItemAppearance

TVazSmoothListBoxItemAppearance::TVazSmoothListBoxItemAppearance(TVazSmoothListBox* AOwner) : FOwner(AOwner) {
    const TNotifyEvent Repaint = [this](TObject* Sender) { Changed(Sender); };
    for (auto* Fill : {&FFillAlternate, &FFill, &FFillSelected, &FFillSelectedAlternate, &FFillDisabled, &FInfoFill,
                       &FInfoFillSelected, &FInfoFillDisabled}) {
        *Fill = std::make_unique<TGDIPFill>();
        (*Fill)->OnChange = Repaint;
    }
    // Unstyled (and in the custom look) the selection would be drawn like every other item.
    for (TGDIPFill* Selected : {FFillSelected.get(), FFillSelectedAlternate.get()}) {
        Selected->SetColor(clHighlight);
        Selected->SetColorTo(clHighlight);
    }
    FProgressAppearance = std::make_unique<TGDIPProgress>();
    FProgressAppearance->OnChange = Repaint;
    FButtonAppearance = std::make_unique<TGDIPButton>();
    FButtonAppearance->OnChange = Repaint;
    FDeleteButtonFont = std::make_unique<TFont>();
    FDeleteButtonFont->SetColor(clWhite);
    FDeleteButtonFont->SetStyle({TFontStyle::fsBold});
    FDeleteButtonFont->OnChange = Repaint;
    FNodeOpen = std::make_unique<TVazGDIPPicture>();
    FNodeOpen->OnChange = Repaint;
    FNodeClosed = std::make_unique<TVazGDIPPicture>();
    FNodeClosed->OnChange = Repaint;
}

TVazSmoothListBoxItemAppearance::~TVazSmoothListBoxItemAppearance() = default;

void TVazSmoothListBoxItemAppearance::Changed(TObject*) {
    if (FOwner) FOwner->AppearanceChanged();
}

void TVazSmoothListBoxItemAppearance::LayoutChanged() {
    if (!FOwner) return;
    FOwner->Relayout();
    FOwner->Changed();
}

void TVazSmoothListBoxItemAppearance::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TVazSmoothListBoxItemAppearance*>(Source);
    if (!S || S == this) return;
    FVerticalSpacing = S->FVerticalSpacing;
    FHorizontalSpacing = S->FHorizontalSpacing;
    FHeight = S->FHeight;
    FFill->Assign(S->FFill.get());
    FFillSelected->Assign(S->FFillSelected.get());
    FFillDisabled->Assign(S->FFillDisabled.get());
    FProgressAppearance->Assign(S->FProgressAppearance.get());
    FButtonAppearance->Assign(S->FButtonAppearance.get());
    FDeleteButtonWidth = S->FDeleteButtonWidth;
    FDeleteButtonHeight = S->FDeleteButtonHeight;
    FDeleteButtonColor = S->FDeleteButtonColor;
    FDeleteButtonColorDown = S->FDeleteButtonColorDown;
    FDeleteButtonCaption = S->FDeleteButtonCaption;
    FDeleteButtonFont->Assign(S->FDeleteButtonFont.get());
    // The height and spacing came along: the items are laid out again, not only repainted.
    LayoutChanged();
}

// ---------------------------------------------------------------------------------------------
// TVazSmoothListBoxHeaderFooter

TVazSmoothListBoxHeaderFooter::TVazSmoothListBoxHeaderFooter(TVazSmoothListBox* AOwner)
    : TVazSmoothListBoxPart(AOwner), FFill(std::make_unique<TGDIPFill>()), FFont(std::make_unique<TFont>()) {
    FFill->OnChange = [this](TObject*) { Relayout(); };
    FFont->OnChange = [this](TObject*) { Changed(); };
}

TVazSmoothListBoxHeaderFooter::~TVazSmoothListBoxHeaderFooter() = default;

void TVazSmoothListBoxHeaderFooter::Changed() {
    if (FOwner) FOwner->FilterChanged();
}

// The bar's height moves the items: they are laid out again first.
void TVazSmoothListBoxHeaderFooter::Relayout() {
    if (FOwner) FOwner->Relayout();
    Changed();
}

void TVazSmoothListBoxHeaderFooter::SetHeight(Integer Value) {
    if (Value == FHeight) return;
    FHeight = Value;
    Relayout();
}

void TVazSmoothListBoxHeaderFooter::SetVisible(bool Value) {
    if (Value == FVisible) return;
    FVisible = Value;
    Relayout();
}

Integer TVazSmoothListBoxHeaderFooter::GetHeight() const {
    if (!FVisible) return 0;
    return FHeight + (FFill->BorderColor() != clNone ? FFill->BorderWidth() : 0);
}

String TVazSmoothListBoxHeaderFooter::GetAnchorAt(const TRect& r, Integer X, Integer Y, bool Focus) {
    if (!FOwner || FCaption.empty() || !Inside(r, X, Y)) return {};
    const TMarkupResult Hit = Markup(FOwner, FOwner->MeasureGraphics(), FFont.get(), FCaption, r,
                                     TMarkupMode::mmHitTest, FCaptionURLColor, FCaptionShadowColor,
                                     FCaptionShadowOffset, X, Y);
    return Focus ? Hit.Title : Hit.Anchor;
}

void TVazSmoothListBoxHeaderFooter::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TVazSmoothListBoxHeaderFooter*>(Source);
    if (!S || S == this) return;
    AssignPublishedQuietly(this, S, FOwner);
    Relayout();
}

// ---------------------------------------------------------------------------------------------
// TVazSmoothListBoxSections

TVazSmoothListBoxSections::TVazSmoothListBoxSections(TVazSmoothListBox* AOwner)
    : TVazSmoothListBoxPart(AOwner), FFont(std::make_unique<TFont>()) {
    FFont->OnChange = [this](TObject*) { Changed(); };
}

TVazSmoothListBoxSections::~TVazSmoothListBoxSections() = default;

void TVazSmoothListBoxSections::Changed() {
    if (!FOwner) return;
    FOwner->Relayout();
    FOwner->Changed();
}

void TVazSmoothListBoxSections::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TVazSmoothListBoxSections*>(Source);
    if (!S || S == this) return;
    AssignPublishedQuietly(this, S, FOwner);
    Changed();
}

// ---------------------------------------------------------------------------------------------
// TVazSmoothListBoxIndicator

TVazSmoothListBoxIndicator::TVazSmoothListBoxIndicator(TVazSmoothListBox* AOwner) : TVazSmoothListBoxPart(AOwner) {}

void TVazSmoothListBoxIndicator::Changed() {
    // The width narrows the room of the info texts.
    if (FOwner) FOwner->AppearanceChanged();
}

Integer TVazSmoothListBoxIndicator::GetAnimationOpacity() const {
    return FOwner && FOwner->FAnimate && FFade ? FAnimationOpacity : FOpacity;
}

void TVazSmoothListBoxIndicator::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TVazSmoothListBoxIndicator*>(Source);
    if (!S || S == this) return;
    AssignPublishedQuietly(this, S, FOwner);
    Changed();
}
