// The list box's look objects: item appearance, header and footer bars, section headers and the
// scroll indicator.
#include "smooth/VazSmoothListBoxPrivate.h"

using namespace smooth_listbox;

namespace {

std::vector<String> GradientNames() {
    return {"gtSolid", "gtRadial", "gtVertical", "gtHorizontal", "gtForwardDiagonal", "gtBackwardDiagonal",
            "gtAngle", "gtHatch", "gtPath", "gtTexture", "gtNone"};
}

std::vector<String> CaptionLocationNames() {
    return {"cpTopLeft", "cpTopCenter", "cpTopRight", "cpCenterLeft", "cpCenterCenter", "cpCenterRight",
            "cpBottomLeft", "cpBottomCenter", "cpBottomRight", "cpCustom"};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TVazSmoothListBoxItemAppearance

TVazSmoothListBoxItemAppearance::TVazSmoothListBoxItemAppearance(TVazSmoothListBox* AOwner) : FOwner(AOwner) {
    const TNotifyEvent Repaint = [this](TObject* Sender) { Changed(Sender); };
    for (auto* Fill : {&FFillAlternate, &FFill, &FFillSelected, &FFillSelectedAlternate, &FFillDisabled, &FInfoFill,
                       &FInfoFillSelected, &FInfoFillDisabled}) {
        *Fill = std::make_unique<TGDIPFill>();
        (*Fill)->OnChange = Repaint;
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

const TPropTable* TVazSmoothListBoxItemAppearance::PublishedProperties() const {
    using C = TVazSmoothListBoxItemAppearance;
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {
            ObjectProp("FillAlternate", &C::FFillAlternate),
            ObjectProp("Fill", &C::FFill),
            ObjectProp("FillSelected", &C::FFillSelected),
            ObjectProp("FillSelectedAlternate", &C::FFillSelectedAlternate),
            ObjectProp("FillDisabled", &C::FFillDisabled),
            IntegerProp("VerticalSpacing", &C::FVerticalSpacing, &C::SetVerticalSpacing, 0),
            IntegerProp("HorizontalSpacing", &C::FHorizontalSpacing, &C::SetHorizontalSpacing, 0),
            IntegerProp("Height", &C::FHeight, &C::SetHeight, 30),
            ObjectProp("InfoFill", &C::FInfoFill),
            ObjectProp("InfoFillSelected", &C::FInfoFillSelected),
            ObjectProp("InfoFillDisabled", &C::FInfoFillDisabled),
            StringProp("DeleteButtonCaption", &C::FDeleteButtonCaption, &C::SetDeleteButtonCaption),
            IntegerProp("DeleteButtonHeight", &C::FDeleteButtonHeight, &C::SetDeleteButtonHeight, 22),
            IntegerProp("DeleteButtonWidth", &C::FDeleteButtonWidth, &C::SetDeleteButtonWidth, 45),
            IntegerProp("DeleteButtonColor", &C::FDeleteButtonColor, &C::SetDeleteButtonColor, 0x0000FF),
            IntegerProp("DeleteButtonColorDown", &C::FDeleteButtonColorDown, &C::SetDeleteButtonColorDown, 0x0000D9),
            ObjectProp("NodeOpen", &C::FNodeOpen),
            StringProp("NodeOpenName", &C::FNodeOpenName, &C::SetNodeOpenName),
            ObjectProp("NodeClosed", &C::FNodeClosed),
            StringProp("NodeClosedName", &C::FNodeClosedName, &C::SetNodeClosedName),
            IntegerProp("SeparatorLineColor", &C::FSeparatorLineColor, &C::SetSeparatorLineColor, clNone),
            IntegerProp("SeparatorLineShadowColor", &C::FSeparatorLineShadowColor, &C::SetSeparatorLineShadowColor,
                        clNone),
            BooleanProp("UseInfoFill", &C::FUseInfoFill, &C::SetUseInfoFill, false),
        });
    return &Table;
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
    FHeight = S->FHeight;
    FCaptionLocation = S->FCaptionLocation;
    FCaptionURLColor = S->FCaptionURLColor;
    FCaptionShadowColor = S->FCaptionShadowColor;
    FCaptionShadowOffset = S->FCaptionShadowOffset;
    FCaption = S->FCaption;
    FFont->Assign(S->FFont.get());
    FVisible = S->FVisible;
    FCaptionLeft = S->FCaptionLeft;
    FCaptionTop = S->FCaptionTop;
    FFill->Assign(S->FFill.get());
    Relayout();
}

const TPropTable* TVazSmoothListBoxHeaderFooter::PublishedProperties() const {
    using C = TVazSmoothListBoxHeaderFooter;
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {
            ObjectProp("Fill", &C::FFill),
            IntegerProp("Height", &C::FHeight, &C::SetHeight, 40),
            StringProp("Caption", &C::FCaption, &C::SetCaption),
            IntegerProp("CaptionURLColor", &C::FCaptionURLColor, &C::SetCaptionURLColor, 0xFF0000),
            IntegerProp("CaptionShadowColor", &C::FCaptionShadowColor, &C::SetCaptionShadowColor, 0x808080),
            IntegerProp("CaptionShadowOffset", &C::FCaptionShadowOffset, &C::SetCaptionShadowOffset, 5),
            EnumerationProp("CaptionLocation", CaptionLocationNames(), &C::FCaptionLocation, &C::SetCaptionLocation, 4),
            IntegerProp("CaptionLeft", &C::FCaptionLeft, &C::SetCaptionLeft, 0),
            IntegerProp("CaptionTop", &C::FCaptionTop, &C::SetCaptionTop, 0),
            BooleanProp("Visible", &C::FVisible, &C::SetVisible, true),
        });
    return &Table;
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
    FFont->Assign(S->FFont.get());
    FVisible = S->FVisible;
    FGradientType = S->FGradientType;
    FHatchStyle = S->FHatchStyle;
    FBorderColor = S->FBorderColor;
    FColor = S->FColor;
    FColorTo = S->FColorTo;
    FOpacity = S->FOpacity;
    FOpacityTo = S->FOpacityTo;
    FBorderWidth = S->FBorderWidth;
    FImageAlign = S->FImageAlign;
    FHeight = S->FHeight;
    Changed();
}

const TPropTable* TVazSmoothListBoxSections::PublishedProperties() const {
    using C = TVazSmoothListBoxSections;
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {
            IntegerProp("Height", &C::FHeight, &C::SetHeight, -1),
            BooleanProp("Visible", &C::FVisible, &C::SetVisible, false),
            EnumerationProp("GradientType", GradientNames(), &C::FGradientType, &C::SetGradientType, 0),
            IntegerProp("BorderColor", &C::FBorderColor, &C::SetBorderColor, 0xC0C0C0),
            IntegerProp("BorderWidth", &C::FBorderWidth, &C::SetBorderWidth, 1),
            IntegerProp("Color", &C::FColor, &C::SetColor, 0xFFFFFF),
            IntegerProp("ColorTo", &C::FColorTo, &C::SetColorTo, 0xC0C0C0),
            IntegerProp("Opacity", &C::FOpacity, &C::SetOpacity, 180),
            IntegerProp("OpacityTo", &C::FOpacityTo, &C::SetOpacityTo, 180),
            EnumerationProp("ImageAlign", {"alLeft", "alRight"}, &C::FImageAlign, &C::SetImageAlign, 0),
        });
    return &Table;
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
    FVisible = S->FVisible;
    FColor = S->FColor;
    FColorTo = S->FColorTo;
    FOpacity = S->FOpacity;
    FGradientType = S->FGradientType;
    FHatchStyle = S->FHatchStyle;
    FFade = S->FFade;
    FWidth = S->FWidth;
    FStyle = S->FStyle;
    Changed();
}

const TPropTable* TVazSmoothListBoxIndicator::PublishedProperties() const {
    using C = TVazSmoothListBoxIndicator;
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {
            IntegerProp("Color", &C::FColor, &C::SetColor, 0),
            IntegerProp("ColorTo", &C::FColorTo, &C::SetColorTo, 0x808080),
            BooleanProp("Fade", &C::FFade, &C::SetFade, true),
            EnumerationProp("GradientType", GradientNames(), &C::FGradientType, &C::SetGradientType, 0),
            IntegerProp("Opacity", &C::FOpacity, &C::SetOpacity, 100),
            EnumerationProp("Style", {"ssiPhone", "ssAlways"}, &C::FStyle, &C::SetStyle, 0),
            BooleanProp("Visible", &C::FVisible, &C::SetVisible, true),
            IntegerProp("Width", &C::FWidth, &C::SetWidth, 5),
        });
    return &Table;
}
