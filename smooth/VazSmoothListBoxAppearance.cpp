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

std::vector<TPropInfo> TVazSmoothListBoxItemAppearance::PublishedProperties() {
    return {
        ObjectProp("FillAlternate", [this] { return FFillAlternate.get(); }),
        ObjectProp("Fill", [this] { return FFill.get(); }),
        ObjectProp("FillSelected", [this] { return FFillSelected.get(); }),
        ObjectProp("FillSelectedAlternate", [this] { return FFillSelectedAlternate.get(); }),
        ObjectProp("FillDisabled", [this] { return FFillDisabled.get(); }),
        IntegerProp("VerticalSpacing", [this] { return FVerticalSpacing; },
                    [this](Int64 V) { SetVerticalSpacing(Integer(V)); }, 0),
        IntegerProp("HorizontalSpacing", [this] { return FHorizontalSpacing; },
                    [this](Int64 V) { SetHorizontalSpacing(Integer(V)); }, 0),
        IntegerProp("Height", [this] { return FHeight; }, [this](Int64 V) { SetHeight(Integer(V)); }, 30),
        ObjectProp("InfoFill", [this] { return FInfoFill.get(); }),
        ObjectProp("InfoFillSelected", [this] { return FInfoFillSelected.get(); }),
        ObjectProp("InfoFillDisabled", [this] { return FInfoFillDisabled.get(); }),
        StringProp("DeleteButtonCaption", [this] { return FDeleteButtonCaption; },
                   [this](const String& V) { SetDeleteButtonCaption(V); }),
        IntegerProp("DeleteButtonHeight", [this] { return FDeleteButtonHeight; },
                    [this](Int64 V) { SetDeleteButtonHeight(Integer(V)); }, 22),
        IntegerProp("DeleteButtonWidth", [this] { return FDeleteButtonWidth; },
                    [this](Int64 V) { SetDeleteButtonWidth(Integer(V)); }, 45),
        IntegerProp("DeleteButtonColor", [this] { return FDeleteButtonColor; },
                    [this](Int64 V) { SetDeleteButtonColor(TColor(V)); }, 0x0000FF),
        IntegerProp("DeleteButtonColorDown", [this] { return FDeleteButtonColorDown; },
                    [this](Int64 V) { SetDeleteButtonColorDown(TColor(V)); }, 0x0000D9),
        ObjectProp("NodeOpen", [this] { return FNodeOpen.get(); }),
        StringProp("NodeOpenName", [this] { return FNodeOpenName; }, [this](const String& V) { SetNodeOpenName(V); }),
        ObjectProp("NodeClosed", [this] { return FNodeClosed.get(); }),
        StringProp("NodeClosedName", [this] { return FNodeClosedName; },
                   [this](const String& V) { SetNodeClosedName(V); }),
        IntegerProp("SeparatorLineColor", [this] { return FSeparatorLineColor; },
                    [this](Int64 V) { SetSeparatorLineColor(TColor(V)); }, clNone),
        IntegerProp("SeparatorLineShadowColor", [this] { return FSeparatorLineShadowColor; },
                    [this](Int64 V) { SetSeparatorLineShadowColor(TColor(V)); }, clNone),
        BooleanProp("UseInfoFill", [this] { return FUseInfoFill; }, [this](bool V) { SetUseInfoFill(V); }, false),
    };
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

std::vector<TPropInfo> TVazSmoothListBoxHeaderFooter::PublishedProperties() {
    return {
        ObjectProp("Fill", [this] { return FFill.get(); }),
        IntegerProp("Height", [this] { return FHeight; }, [this](Int64 V) { SetHeight(Integer(V)); }, 40),
        StringProp("Caption", [this] { return FCaption; }, [this](const String& V) { SetCaption(V); }),
        IntegerProp("CaptionURLColor", [this] { return FCaptionURLColor; },
                    [this](Int64 V) { SetCaptionURLColor(TColor(V)); }, 0xFF0000),
        IntegerProp("CaptionShadowColor", [this] { return FCaptionShadowColor; },
                    [this](Int64 V) { SetCaptionShadowColor(TColor(V)); }, 0x808080),
        IntegerProp("CaptionShadowOffset", [this] { return FCaptionShadowOffset; },
                    [this](Int64 V) { SetCaptionShadowOffset(Integer(V)); }, 5),
        EnumerationProp("CaptionLocation", CaptionLocationNames(), [this] { return Int64(FCaptionLocation); },
                        [this](Int64 V) { SetCaptionLocation(TVazSmoothListBoxCaptionLocation(V)); }, 4),
        IntegerProp("CaptionLeft", [this] { return FCaptionLeft; }, [this](Int64 V) { SetCaptionLeft(Integer(V)); }, 0),
        IntegerProp("CaptionTop", [this] { return FCaptionTop; }, [this](Int64 V) { SetCaptionTop(Integer(V)); }, 0),
        BooleanProp("Visible", [this] { return FVisible; }, [this](bool V) { SetVisible(V); }, true),
    };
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

std::vector<TPropInfo> TVazSmoothListBoxSections::PublishedProperties() {
    return {
        IntegerProp("Height", [this] { return FHeight; }, [this](Int64 V) { SetHeight(Integer(V)); }, -1),
        BooleanProp("Visible", [this] { return FVisible; }, [this](bool V) { SetVisible(V); }, false),
        EnumerationProp("GradientType", GradientNames(), [this] { return Int64(FGradientType); },
                        [this](Int64 V) { SetGradientType(TVazGradientType(V)); }, 0),
        IntegerProp("BorderColor", [this] { return FBorderColor; }, [this](Int64 V) { SetBorderColor(TColor(V)); },
                    0xC0C0C0),
        IntegerProp("BorderWidth", [this] { return FBorderWidth; }, [this](Int64 V) { SetBorderWidth(Integer(V)); }, 1),
        IntegerProp("Color", [this] { return FColor; }, [this](Int64 V) { SetColor(TColor(V)); }, 0xFFFFFF),
        IntegerProp("ColorTo", [this] { return FColorTo; }, [this](Int64 V) { SetColorTo(TColor(V)); }, 0xC0C0C0),
        IntegerProp("Opacity", [this] { return FOpacity; }, [this](Int64 V) { SetOpacity(Byte(V)); }, 180),
        IntegerProp("OpacityTo", [this] { return FOpacityTo; }, [this](Int64 V) { SetOpacityTo(Byte(V)); }, 180),
        EnumerationProp("ImageAlign", {"alLeft", "alRight"}, [this] { return Int64(FImageAlign); },
                        [this](Int64 V) { SetImageAlign(TVazSmoothListBoxImageAlign(V)); }, 0),
    };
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

std::vector<TPropInfo> TVazSmoothListBoxIndicator::PublishedProperties() {
    return {
        IntegerProp("Color", [this] { return FColor; }, [this](Int64 V) { SetColor(TColor(V)); }, 0),
        IntegerProp("ColorTo", [this] { return FColorTo; }, [this](Int64 V) { SetColorTo(TColor(V)); }, 0x808080),
        BooleanProp("Fade", [this] { return FFade; }, [this](bool V) { SetFade(V); }, true),
        EnumerationProp("GradientType", GradientNames(), [this] { return Int64(FGradientType); },
                        [this](Int64 V) { SetGradientType(TVazGradientType(V)); }, 0),
        IntegerProp("Opacity", [this] { return FOpacity; }, [this](Int64 V) { SetOpacity(Byte(V)); }, 100),
        EnumerationProp("Style", {"ssiPhone", "ssAlways"}, [this] { return Int64(FStyle); },
                        [this](Int64 V) { SetStyle(TScrollIndicatorStyle(V)); }, 0),
        BooleanProp("Visible", [this] { return FVisible; }, [this](bool V) { SetVisible(V); }, true),
        IntegerProp("Width", [this] { return FWidth; }, [this](Int64 V) { SetWidth(Integer(V)); }, 5),
    };
}
