// Stored panel positions (an INI file or a registry key) and the panel's stored properties.
#include "pages/VazPanel.h"
#include "pages/VazPanelPrivate.h"
#include "platform/rtl/IniFiles.h"
#include "platform/win/RegistryClass.h"

using namespace VazPanel;

void TPanelPosition::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TPanelPosition*>(Source);
    if (!Other) return TPersistent::Assign(Source);
    FKey = Other->FKey;
    FSection = Other->FSection;
    FSave = Other->FSave;
    FLocation = Other->FLocation;
}

const TPropTable* TPanelPosition::PublishedProperties() const {
    using C = TPanelPosition;
    static const TPropTable Table(TPersistent::PublishedProperties(),
                                  {
                                      BooleanProp("Save", &C::FSave, &C::FSave, false),
                                      StringProp("Key", &C::FKey, &C::FKey),
                                      StringProp("Section", &C::FSection, &C::FSection),
                                      EnumerationProp("Location", LocationNames, &C::FLocation, &C::FLocation,
                                                      TPanelPositionLocation::clRegistry),
                                  });
    return &Table;
}

namespace {

std::unique_ptr<TCustomIniFile> OpenStore(const TPanelPosition& Position) {
    if (Position.Location() == TPanelPositionLocation::clInifile) return std::make_unique<TIniFile>(Position.Key());
    return std::make_unique<TRegistryIniFile>(Position.Key());
}

}  // namespace

bool TCustomVazPanel::HasPositionStore() const {
    return FPosition && !FPosition->Key().empty() && !FPosition->Section().empty() && !IsDesigning();
}

void TCustomVazPanel::SavePosition() {
    if (!HasPositionStore()) return;
    const std::unique_ptr<TCustomIniFile> Store = OpenStore(*FPosition);
    const String& Section = FPosition->Section();
    Store->WriteInteger(Section, "Top", Top());
    Store->WriteInteger(Section, "Left", Left());
    Store->WriteInteger(Section, "Height", Height());
    Store->WriteInteger(Section, "FullHeight", FFullHeight);
    Store->WriteInteger(Section, "Width", Width());
    Store->WriteInteger(Section, "Collaps", FCollaps ? 1 : 0);
}

// The collapse runs as a user's would; the expanded size read last undoes what it took from the
// stored height. Negative sizes in the store are ignored.
void TCustomVazPanel::LoadPosition() {
    if (!HasPositionStore()) return;
    const std::unique_ptr<TCustomIniFile> Store = OpenStore(*FPosition);
    const String& Section = FPosition->Section();
    auto Size = [&](const char* Ident, Integer Current) {
        const Integer Value = Store->ReadInteger(Section, Ident, Current);
        return Value < 0 ? Current : Value;
    };
    SetTop(Store->ReadInteger(Section, "Top", Top()));
    SetLeft(Store->ReadInteger(Section, "Left", Left()));
    SetHeight(Size("Height", Height()));
    SetWidth(Size("Width", Width()));
    SetCollaps(Store->ReadInteger(Section, "Collaps", 0) == 1);
    FFullHeight = Size("FullHeight", Height());
}

const TPropTable* TCustomVazPanel::PublishedProperties() const {
    using C = TCustomVazPanel;
    static const TPropTable Table(
        TCustomPanel::PublishedProperties(),
        {
            BooleanProp("AnchorHint", &C::FAnchorHint, &C::FAnchorHint, false),
            BooleanProp("AutoHideChildren", &C::FAutoHideChildren, &C::FAutoHideChildren, true),
            ObjectProp("AutoSize", &C::FAutoSize),
            ObjectProp("Background", &C::FImage),
            EnumerationProp("BackgroundPosition", BackgroundPositionNames, &C::FBackgroundPosition,
                            &C::SetBackgroundPosition, TBackGroundPosition::bpTopLeft),
            IntegerProp("BorderColor", &C::FBorderColor, &C::SetBorderColor, clBlack),
            BooleanProp("BorderShadow", &C::FBorderShadow, &C::SetBorderShadow, false),
            IntegerProp("BottomIndent", &C::FBottomIndent, &C::SetBottomIndent, 0),
            BooleanProp("Buffered", &C::FBuffered, &C::FBuffered, true),
            BooleanProp("CanMove", &C::FCanMove, &C::FCanMove, false),
            BooleanProp("CanSize", &C::FCanSize, &C::SetCanSize, false),
            ObjectProp("Caption", &C::FCaption),
            BooleanProp("Collaps", &C::FCollaps, &C::SetCollaps, false),
            IntegerProp("CollapsColor", &C::FCollapsColor, &C::FCollapsColor, clGray),
            IntegerProp("CollapsDelay", &C::FCollapsDelay, &C::FCollapsDelay, 20),
            IntegerProp("CollapsSteps", &C::FCollapsSteps, &C::FCollapsSteps, 0),
            IntegerProp("ColorTo", &C::FColorTo, &C::SetColorTo, clNone),
            IntegerProp("ColorMirror", &C::FColorMirror, &C::SetColorMirror, clNone),
            IntegerProp("ColorMirrorTo", &C::FColorMirrorTo, &C::SetColorMirrorTo, clNone),
            BooleanProp("Ellipsis", &C::FEllipsis, &C::SetEllipsis, false),
            BooleanProp("FixedTop", &C::FFixedTop, &C::FFixedTop, false),
            BooleanProp("FixedLeft", &C::FFixedLeft, &C::FFixedLeft, false),
            BooleanProp("FixedHeight", &C::FFixedHeight, &C::FFixedHeight, false),
            BooleanProp("FixedWidth", &C::FFixedWidth, &C::FFixedWidth, false),
            BooleanProp("FreeOnClose", &C::FFreeOnClose, &C::FFreeOnClose, false),
            EnumerationProp("GradientDirection", GradientDirectionNames, &C::FGradientDirection,
                            &C::SetGradientDirection, TGradientDirection::gdVertical),
            BooleanProp("Hover", &C::FHover, &C::FHover, false),
            IntegerProp("HoverColor", &C::FHoverColor, &C::FHoverColor, clNone),
            IntegerProp("HoverFontColor", &C::FHoverFontColor, &C::FHoverFontColor, clNone),
            IntegerProp("Indent", &C::FIndent, &C::SetIndent, 0),
            IntegerProp("LineSpacing", &C::FLineSpacing, &C::SetLineSpacing, 0),
            ObjectProp("OfficeHint", &C::FOfficeHint),
            ObjectProp("Position", &C::FPosition),
            IntegerProp("ShadowColor", &C::FShadowColor, &C::SetShadowColor, clGray),
            IntegerProp("ShadowOffset", &C::FShadowOffset, &C::SetShadowOffset, 2),
            BooleanProp("ShowMoveCursor", &C::FShowMoveCursor, &C::FShowMoveCursor, false),
            ObjectProp("StatusBar", &C::FStatusBar),
            StringProp("Text", &C::Text, &C::SetText),
            EnumerationProp("TextVAlign", TextVAlignNames, &C::FTextVAlign, &C::SetTextVAlign, TTextVAlignment::tvaTop),
            IntegerProp("TopIndent", &C::FTopIndent, &C::SetTopIndent, 0),
            IntegerProp("URLColor", &C::FURLColor, &C::SetURLColor, clBlue),
            // Always stored, so a panel stored collapsed knows its expanded size.
            IntegerProp("FullHeight", &C::FFullHeight, &C::FFullHeight),
        });
    return &Table;
}
