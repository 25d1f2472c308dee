// The fill description: properties, change notification, copying and its published properties.
#include "graphics/GDIPFill.h"

TGDIPFill::TGDIPFill() : FBackGroundPicture(new TVazGDIPPicture), FPicture(new TVazGDIPPicture) {
    auto Handler = [this](TObject* Sender) { PictureChanged(Sender); };
    FBackGroundPicture->OnChange = Handler;
    FPicture->OnChange = Handler;
}

TGDIPFill::~TGDIPFill() = default;

void TGDIPFill::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TGDIPFill*>(Source);
    if (!S) return;
    // One change for the whole copy: the setters' and the pictures' own would repeat it.
    ++FUpdateCount;
    AssignPublishedAs(this, S);
    --FUpdateCount;
    Changed();
}

void TGDIPFill::Changed() {
    if (OnChange && FUpdateCount == 0) OnChange(this);
}

void TGDIPFill::PictureChanged(TObject*) { Changed(); }

void TGDIPFill::SetBackGroundPicture(TVazGDIPPicture* Value) {
    if (Value == FBackGroundPicture.get()) return;
    ++FUpdateCount;
    FBackGroundPicture->Assign(Value);
    --FUpdateCount;
    Changed();
}

void TGDIPFill::SetPicture(TVazGDIPPicture* Value) {
    if (Value != FPicture.get()) FPicture->Assign(Value);  // raises Changed through PictureChanged
}

// ---------------------------------------------------------------------------------------------
// Published properties, in declaration order, with their declared defaults

template <>
const std::vector<String>& EnumIdents<TVazGradientType>() {
    static const std::vector<String> Idents{
        "gtSolid", "gtRadial", "gtVertical", "gtHorizontal", "gtForwardDiagonal", "gtBackwardDiagonal", "gtAngle",
        "gtHatch", "gtPath", "gtTexture", "gtNone"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<HatchStyle>() {
    static const std::vector<String> Idents{
        "HatchStyleHorizontal", "HatchStyleVertical", "HatchStyleForwardDiagonal", "HatchStyleBackwardDiagonal",
        "HatchStyleCross", "HatchStyleDiagonalCross", "HatchStyle05Percent", "HatchStyle10Percent",
        "HatchStyle20Percent", "HatchStyle25Percent", "HatchStyle30Percent", "HatchStyle40Percent",
        "HatchStyle50Percent", "HatchStyle60Percent", "HatchStyle70Percent", "HatchStyle75Percent",
        "HatchStyle80Percent", "HatchStyle90Percent", "HatchStyleLightDownwardDiagonal",
        "HatchStyleLightUpwardDiagonal", "HatchStyleDarkDownwardDiagonal", "HatchStyleDarkUpwardDiagonal",
        "HatchStyleWideDownwardDiagonal", "HatchStyleWideUpwardDiagonal", "HatchStyleLightVertical",
        "HatchStyleLightHorizontal", "HatchStyleNarrowVertical", "HatchStyleNarrowHorizontal",
        "HatchStyleDarkVertical", "HatchStyleDarkHorizontal", "HatchStyleDashedDownwardDiagonal",
        "HatchStyleDashedUpwardDiagonal", "HatchStyleDashedHorizontal", "HatchStyleDashedVertical",
        "HatchStyleSmallConfetti", "HatchStyleLargeConfetti", "HatchStyleZigZag", "HatchStyleWave",
        "HatchStyleDiagonalBrick", "HatchStyleHorizontalBrick", "HatchStyleWeave", "HatchStylePlaid",
        "HatchStyleDivot", "HatchStyleDottedGrid", "HatchStyleDottedDiamond", "HatchStyleShingle", "HatchStyleTrellis",
        "HatchStyleSphere", "HatchStyleSmallGrid", "HatchStyleSmallCheckerBoard", "HatchStyleLargeCheckerBoard",
        "HatchStyleOutlinedDiamond", "HatchStyleSolidDiamond"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TFillPictureMode>() {
    static const std::vector<String> Idents{"pmInsideFill", "pmOutsideFill"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TFillPicturePosition>() {
    static const std::vector<String> Idents{"ppTopLeft",      "ppTopCenter",    "ppTopRight",    "ppBottomLeft",
                                            "ppBottomCenter", "ppBottomRight",  "ppTiled",       "ppStretched",
                                            "ppCenterLeft",   "ppCenterCenter", "ppCenterRight", "ppCustom"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TPictureMode>() {
    static const std::vector<String> Idents{"pmStretch", "pmNormal"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TFillPictureSize>() {
    static const std::vector<String> Idents{"psOriginal", "psCustom"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TFillRoundingType>() {
    static const std::vector<String> Idents{"rtNone", "rtTop", "rtBottom", "rtBoth", "rtLeft", "rtRight"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TShadowType>() {
    static const std::vector<String> Idents{"stRightBottom", "stBottom", "stSurround"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TGlowMode>() {
    static const std::vector<String> Idents{"gmNone", "gmGradient", "gmRadial", "gmRadialGradient"};
    return Idents;
}

namespace {

// A byte property whose stored value must fit a byte; anything else keeps the current value.
TPropInfo ByteOrd(const String& Name, Byte (TGDIPFill::*Get)() const, void (TGDIPFill::*Set)(Byte)) {
    return IntegerProp(
        Name, [Get](const TGDIPFill& F) { return Int64((F.*Get)()); },
        [Set](TGDIPFill& F, Int64 V) {
            if (V >= 0 && V <= 255) (F.*Set)(Byte(V));
        },
        255);
}

}  // namespace

const TPropTable* TGDIPFill::PublishedProperties() const {
    using F = TGDIPFill;
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {
            IntegerProp("Color", &F::Color, &F::SetColor, 0xC0C0C0),
            IntegerProp("ColorTo", &F::ColorTo, &F::SetColorTo, 0x808080),
            IntegerProp("ColorMirror", &F::ColorMirror, &F::SetColorMirror, std::nullopt),
            IntegerProp("ColorMirrorTo", &F::ColorMirrorTo, &F::SetColorMirrorTo, std::nullopt),
            EnumerationProp("GradientType", &F::GradientType, &F::SetGradientType, std::nullopt),
            EnumerationProp("GradientMirrorType", &F::GradientMirrorType, &F::SetGradientMirrorType,
                            std::nullopt),
            EnumerationProp("HatchStyle", &F::HatchStyle, &F::SetHatchStyle,
                            ::HatchStyle::HatchStyleHorizontal),
            EnumerationProp("HatchStyleMirror", &F::HatchStyleMirror, &F::SetHatchStyleMirror,
                            ::HatchStyle::HatchStyleHorizontal),
            BooleanProp("BackGroundPictureAspectRatio", &F::BackGroundPictureAspectRatio,
                        &F::SetBackGroundPictureAspectRatio, false),
            EnumerationProp("BackGroundPictureMode", &F::BackGroundPictureMode,
                            &F::SetBackGroundPictureMode, TFillPictureMode::pmOutsideFill),
            ObjectProp("BackGroundPicture", &F::FBackGroundPicture),
            EnumerationProp("BackGroundPicturePosition", &F::BackGroundPicturePosition,
                            &F::SetBackGroundPicturePosition, TFillPicturePosition::ppTopLeft),
            IntegerProp("BackGroundPictureLeft", &F::BackGroundPictureLeft, &F::SetBackGroundPictureLeft, 0),
            IntegerProp("BackGroundPictureTop", &F::BackGroundPictureTop, &F::SetBackGroundPictureTop, 0),
            EnumerationProp("BackGroundPictureAspectMode", &F::BackGroundPictureAspectMode,
                            &F::SetBackGroundPictureAspectMode, TPictureMode::pmStretch),
            ObjectProp("Picture", &F::FPicture),
            EnumerationProp("PicturePosition", &F::PicturePosition, &F::SetPicturePosition,
                            TFillPicturePosition::ppTopLeft),
            IntegerProp("PictureLeft", &F::PictureLeft, &F::SetPictureLeft, 0),
            IntegerProp("PictureTop", &F::PictureTop, &F::SetPictureTop, 0),
            EnumerationProp("PictureSize", &F::PictureSize, &F::SetPictureSize,
                            TFillPictureSize::psOriginal),
            IntegerProp("PictureWidth", &F::PictureWidth, &F::SetPictureWidth, 50),
            IntegerProp("PictureHeight", &F::PictureHeight, &F::SetPictureHeight, 50),
            BooleanProp("PictureAspectRatio", &F::PictureAspectRatio, &F::SetPictureAspectRatio, false),
            EnumerationProp("PictureAspectMode", &F::PictureAspectMode, &F::SetPictureAspectMode,
                            TPictureMode::pmStretch),
            ByteOrd("Opacity", &F::Opacity, &F::SetOpacity),
            ByteOrd("OpacityTo", &F::OpacityTo, &F::SetOpacityTo),
            ByteOrd("OpacityMirror", &F::OpacityMirror, &F::SetOpacityMirror),
            ByteOrd("OpacityMirrorTo", &F::OpacityMirrorTo, &F::SetOpacityMirrorTo),
            IntegerProp("BorderColor", &F::BorderColor, &F::SetBorderColor, std::nullopt),
            ByteOrd("BorderOpacity", &F::BorderOpacity, &F::SetBorderOpacity),
            IntegerProp("BorderWidth", &F::BorderWidth, &F::SetBorderWidth, 1),
            IntegerProp("Rounding", &F::Rounding, &F::SetRounding, std::nullopt),
            EnumerationProp("RoundingType", &F::RoundingType, &F::SetRoundingType,
                            TFillRoundingType::rtBoth),
            IntegerProp("ShadowColor", &F::ShadowColor, &F::SetShadowColor, 0x808080),
            IntegerProp("ShadowOffset", &F::ShadowOffset, &F::SetShadowOffset, std::nullopt),
            EnumerationProp("ShadowType", &F::ShadowType, &F::SetShadowType,
                            TShadowType::stRightBottom),
            IntegerProp("Angle", &F::Angle, &F::SetAngle, 0),
            EnumerationProp("Glow", &F::Glow, &F::SetGlow, std::nullopt),
            IntegerProp("GlowGradientColor", &F::GlowGradientColor, &F::SetGlowGradientColor, 0xFFFFFF),
            IntegerProp("GlowRadialColor", &F::GlowRadialColor, &F::SetGlowRadialColor, 0xFFFFFF),
        });
    return &Table;
}
