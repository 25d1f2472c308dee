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
    FPictureAspectRatio = S->FPictureAspectRatio;
    FPictureAspectMode = S->FPictureAspectMode;
    FBackGroundPictureAspectRatio = S->FBackGroundPictureAspectRatio;
    FBackGroundPictureAspectMode = S->FBackGroundPictureAspectMode;
    FColor = S->FColor;
    FColorTo = S->FColorTo;
    FColorMirror = S->FColorMirror;
    FColorMirrorTo = S->FColorMirrorTo;
    FGradientType = S->FGradientType;
    FGradientMirrorType = S->FGradientMirrorType;
    FHatchStyle = S->FHatchStyle;
    FHatchStyleMirror = S->FHatchStyleMirror;
    ++FUpdateCount;  // the pictures' own change events would repeat the one below
    FBackGroundPicture->Assign(S->FBackGroundPicture.get());
    FPicture->Assign(S->FPicture.get());
    --FUpdateCount;
    FBackGroundPicturePosition = S->FBackGroundPicturePosition;
    FBackGroundPictureLeft = S->FBackGroundPictureLeft;
    FBackGroundPictureTop = S->FBackGroundPictureTop;
    FPicturePosition = S->FPicturePosition;
    FPictureLeft = S->FPictureLeft;
    FPictureTop = S->FPictureTop;
    FPictureSize = S->FPictureSize;
    FPictureWidth = S->FPictureWidth;
    FPictureHeight = S->FPictureHeight;
    FOpacity = S->FOpacity;
    FOpacityTo = S->FOpacityTo;
    FOpacityMirror = S->FOpacityMirror;
    FOpacityMirrorTo = S->FOpacityMirrorTo;
    FBorderColor = S->FBorderColor;
    FBorderWidth = S->FBorderWidth;
    FRounding = S->FRounding;
    FRoundingType = S->FRoundingType;
    FShadowColor = S->FShadowColor;
    FShadowOffset = S->FShadowOffset;
    FShadowType = S->FShadowType;
    FAngle = S->FAngle;
    FBorderOpacity = S->FBorderOpacity;
    FBackGroundPictureMode = S->FBackGroundPictureMode;
    FGlowGradientColor = S->FGlowGradientColor;
    FGlowRadialColor = S->FGlowRadialColor;
    FGlow = S->FGlow;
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

namespace {

const std::vector<String> GradientTypeNames = {
    "gtSolid", "gtRadial", "gtVertical", "gtHorizontal", "gtForwardDiagonal", "gtBackwardDiagonal",
    "gtAngle", "gtHatch", "gtPath", "gtTexture", "gtNone"};
const std::vector<String> HatchStyleNames = {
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
    "HatchStyleDivot", "HatchStyleDottedGrid", "HatchStyleDottedDiamond", "HatchStyleShingle",
    "HatchStyleTrellis", "HatchStyleSphere", "HatchStyleSmallGrid", "HatchStyleSmallCheckerBoard",
    "HatchStyleLargeCheckerBoard", "HatchStyleOutlinedDiamond", "HatchStyleSolidDiamond"};
const std::vector<String> PictureModeNames = {"pmInsideFill", "pmOutsideFill"};
const std::vector<String> PicturePositionNames = {
    "ppTopLeft", "ppTopCenter", "ppTopRight", "ppBottomLeft", "ppBottomCenter", "ppBottomRight",
    "ppTiled", "ppStretched", "ppCenterLeft", "ppCenterCenter", "ppCenterRight", "ppCustom"};
const std::vector<String> AspectModeNames = {"pmStretch", "pmNormal"};
const std::vector<String> PictureSizeNames = {"psOriginal", "psCustom"};
const std::vector<String> RoundingTypeNames = {"rtNone", "rtTop", "rtBottom", "rtBoth", "rtLeft", "rtRight"};
const std::vector<String> ShadowTypeNames = {"stRightBottom", "stBottom", "stSurround"};
const std::vector<String> GlowModeNames = {"gmNone", "gmGradient", "gmRadial", "gmRadialGradient"};

// A property read through its getter and written through its setter.
template <typename T>
TPropInfo Ord(const String& Name, TGDIPFill* F, T (TGDIPFill::*Get)() const, void (TGDIPFill::*Set)(T),
              std::optional<Int64> Default) {
    return IntegerProp(Name, [=] { return Int64((F->*Get)()); }, [=](Int64 V) { (F->*Set)(T(V)); }, Default);
}

template <typename E>
TPropInfo Enum(const String& Name, const std::vector<String>& Names, TGDIPFill* F, E (TGDIPFill::*Get)() const,
               void (TGDIPFill::*Set)(E), std::optional<E> Default) {
    return EnumerationProp(Name, Names, [=] { return Int64((F->*Get)()); }, [=](Int64 V) { (F->*Set)(E(V)); },
                           Default ? std::optional<Int64>(Int64(*Default)) : std::nullopt);
}

TPropInfo Bool(const String& Name, TGDIPFill* F, bool (TGDIPFill::*Get)() const, void (TGDIPFill::*Set)(bool)) {
    return BooleanProp(Name, [=] { return (F->*Get)(); }, [=](bool V) { (F->*Set)(V); }, false);
}

// A byte property whose stored value must fit a byte; anything else keeps the current value.
TPropInfo ByteOrd(const String& Name, TGDIPFill* F, Byte (TGDIPFill::*Get)() const, void (TGDIPFill::*Set)(Byte)) {
    return IntegerProp(Name, [=] { return Int64((F->*Get)()); },
                       [=](Int64 V) { if (V >= 0 && V <= 255) (F->*Set)(Byte(V)); }, 255);
}

}  // namespace

std::vector<TPropInfo> TGDIPFill::PublishedProperties() {
    using F = TGDIPFill;
    return {
        Ord<TColor>("Color", this, &F::Color, &F::SetColor, 0xC0C0C0),
        Ord<TColor>("ColorTo", this, &F::ColorTo, &F::SetColorTo, 0x808080),
        Ord<TColor>("ColorMirror", this, &F::ColorMirror, &F::SetColorMirror, std::nullopt),
        Ord<TColor>("ColorMirrorTo", this, &F::ColorMirrorTo, &F::SetColorMirrorTo, std::nullopt),
        Enum<TVazGradientType>("GradientType", GradientTypeNames, this, &F::GradientType, &F::SetGradientType,
                               std::nullopt),
        Enum<TVazGradientType>("GradientMirrorType", GradientTypeNames, this, &F::GradientMirrorType,
                               &F::SetGradientMirrorType, std::nullopt),
        Enum<::HatchStyle>("HatchStyle", HatchStyleNames, this, &F::HatchStyle, &F::SetHatchStyle,
                           ::HatchStyle::HatchStyleHorizontal),
        Enum<::HatchStyle>("HatchStyleMirror", HatchStyleNames, this, &F::HatchStyleMirror, &F::SetHatchStyleMirror,
                           ::HatchStyle::HatchStyleHorizontal),
        Bool("BackGroundPictureAspectRatio", this, &F::BackGroundPictureAspectRatio,
             &F::SetBackGroundPictureAspectRatio),
        Enum<TFillPictureMode>("BackGroundPictureMode", PictureModeNames, this, &F::BackGroundPictureMode,
                               &F::SetBackGroundPictureMode, TFillPictureMode::pmOutsideFill),
        ObjectProp("BackGroundPicture", [this] { return FBackGroundPicture.get(); }),
        Enum<TFillPicturePosition>("BackGroundPicturePosition", PicturePositionNames, this,
                                   &F::BackGroundPicturePosition, &F::SetBackGroundPicturePosition,
                                   TFillPicturePosition::ppTopLeft),
        Ord<Integer>("BackGroundPictureLeft", this, &F::BackGroundPictureLeft, &F::SetBackGroundPictureLeft, 0),
        Ord<Integer>("BackGroundPictureTop", this, &F::BackGroundPictureTop, &F::SetBackGroundPictureTop, 0),
        Enum<TPictureMode>("BackGroundPictureAspectMode", AspectModeNames, this, &F::BackGroundPictureAspectMode,
                           &F::SetBackGroundPictureAspectMode, TPictureMode::pmStretch),
        ObjectProp("Picture", [this] { return FPicture.get(); }),
        Enum<TFillPicturePosition>("PicturePosition", PicturePositionNames, this, &F::PicturePosition,
                                   &F::SetPicturePosition, TFillPicturePosition::ppTopLeft),
        Ord<Integer>("PictureLeft", this, &F::PictureLeft, &F::SetPictureLeft, 0),
        Ord<Integer>("PictureTop", this, &F::PictureTop, &F::SetPictureTop, 0),
        Enum<TFillPictureSize>("PictureSize", PictureSizeNames, this, &F::PictureSize, &F::SetPictureSize,
                               TFillPictureSize::psOriginal),
        Ord<Integer>("PictureWidth", this, &F::PictureWidth, &F::SetPictureWidth, 50),
        Ord<Integer>("PictureHeight", this, &F::PictureHeight, &F::SetPictureHeight, 50),
        Bool("PictureAspectRatio", this, &F::PictureAspectRatio, &F::SetPictureAspectRatio),
        Enum<TPictureMode>("PictureAspectMode", AspectModeNames, this, &F::PictureAspectMode,
                           &F::SetPictureAspectMode, TPictureMode::pmStretch),
        ByteOrd("Opacity", this, &F::Opacity, &F::SetOpacity),
        ByteOrd("OpacityTo", this, &F::OpacityTo, &F::SetOpacityTo),
        ByteOrd("OpacityMirror", this, &F::OpacityMirror, &F::SetOpacityMirror),
        ByteOrd("OpacityMirrorTo", this, &F::OpacityMirrorTo, &F::SetOpacityMirrorTo),
        Ord<TColor>("BorderColor", this, &F::BorderColor, &F::SetBorderColor, std::nullopt),
        ByteOrd("BorderOpacity", this, &F::BorderOpacity, &F::SetBorderOpacity),
        Ord<Integer>("BorderWidth", this, &F::BorderWidth, &F::SetBorderWidth, 1),
        Ord<Integer>("Rounding", this, &F::Rounding, &F::SetRounding, std::nullopt),
        Enum<TFillRoundingType>("RoundingType", RoundingTypeNames, this, &F::RoundingType, &F::SetRoundingType,
                                TFillRoundingType::rtBoth),
        Ord<TColor>("ShadowColor", this, &F::ShadowColor, &F::SetShadowColor, 0x808080),
        Ord<Integer>("ShadowOffset", this, &F::ShadowOffset, &F::SetShadowOffset, std::nullopt),
        Enum<TShadowType>("ShadowType", ShadowTypeNames, this, &F::ShadowType, &F::SetShadowType,
                          TShadowType::stRightBottom),
        Ord<Integer>("Angle", this, &F::Angle, &F::SetAngle, 0),
        Enum<TGlowMode>("Glow", GlowModeNames, this, &F::Glow, &F::SetGlow, std::nullopt),
        Ord<TColor>("GlowGradientColor", this, &F::GlowGradientColor, &F::SetGlowGradientColor, 0xFFFFFF),
        Ord<TColor>("GlowRadialColor", this, &F::GlowRadialColor, &F::SetGlowRadialColor, 0xFFFFFF),
    };
}
