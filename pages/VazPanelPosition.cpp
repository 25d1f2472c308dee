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

std::vector<TPropInfo> TPanelPosition::PublishedProperties() {
    return {
        BooleanProp("Save", [this] { return FSave; }, [this](bool V) { FSave = V; }, false),
        StringProp("Key", [this] { return FKey; }, [this](const String& V) { FKey = V; }),
        StringProp("Section", [this] { return FSection; }, [this](const String& V) { FSection = V; }),
        EnumProp("Location", LocationNames, [this] { return FLocation; },
                 [this](TPanelPositionLocation V) { FLocation = V; }, TPanelPositionLocation::clRegistry),
    };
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
// stored height. Negative sizes in the store are ignored, and larger ones than the screens hold
// are cut to them.
void TCustomVazPanel::LoadPosition() {
    if (!HasPositionStore()) return;
    const std::unique_ptr<TCustomIniFile> Store = OpenStore(*FPosition);
    const String& Section = FPosition->Section();
    auto Size = [&](const char* Ident, Integer Current, Integer Limit) {
        const Integer Value = Store->ReadInteger(Section, Ident, Current);
        return Value < 0 ? Current : std::min(Value, Limit);
    };
    const Integer MaxWidth = GetSystemMetrics(SM_CXVIRTUALSCREEN), MaxHeight = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    SetTop(Store->ReadInteger(Section, "Top", Top()));
    SetLeft(Store->ReadInteger(Section, "Left", Left()));
    SetHeight(Size("Height", Height(), MaxHeight));
    SetWidth(Size("Width", Width(), MaxWidth));
    SetCollaps(Store->ReadInteger(Section, "Collaps", 0) == 1);
    FFullHeight = Size("FullHeight", Height(), MaxHeight);
}

std::vector<TPropInfo> TCustomVazPanel::PublishedProperties() {
    auto Color = [](const String& Name, auto Get, auto Set, TColor Default) {
        return IntegerProp(Name, [Get] { return Int64(Get()); }, [Set](Int64 V) { Set(TColor(V)); }, Default);
    };
    return {
        BooleanProp("AnchorHint", [this] { return FAnchorHint; }, [this](bool V) { FAnchorHint = V; }, false),
        BooleanProp("AutoHideChildren", [this] { return FAutoHideChildren; }, [this](bool V) { FAutoHideChildren = V; },
                    true),
        ObjectProp("AutoSize", [this] { return FAutoSize.get(); }),
        ObjectProp("Background", [this] { return FImage.get(); }),
        EnumProp("BackgroundPosition", BackgroundPositionNames, [this] { return FBackgroundPosition; },
                 [this](TBackGroundPosition V) { SetBackgroundPosition(V); }, TBackGroundPosition::bpTopLeft),
        Color("BorderColor", [this] { return FBorderColor; }, [this](TColor V) { SetBorderColor(V); }, clBlack),
        BooleanProp("BorderShadow", [this] { return FBorderShadow; }, [this](bool V) { SetBorderShadow(V); }, false),
        IntegerProp("BottomIndent", [this] { return FBottomIndent; }, [this](Int64 V) { SetBottomIndent(Integer(V)); }, 0),
        BooleanProp("Buffered", [this] { return FBuffered; }, [this](bool V) { FBuffered = V; }, true),
        BooleanProp("CanMove", [this] { return FCanMove; }, [this](bool V) { FCanMove = V; }, false),
        BooleanProp("CanSize", [this] { return FCanSize; }, [this](bool V) { SetCanSize(V); }, false),
        ObjectProp("Caption", [this] { return FCaption.get(); }),
        BooleanProp("Collaps", [this] { return FCollaps; }, [this](bool V) { SetCollaps(V); }, false),
        Color("CollapsColor", [this] { return FCollapsColor; }, [this](TColor V) { FCollapsColor = V; }, clGray),
        IntegerProp("CollapsDelay", [this] { return FCollapsDelay; }, [this](Int64 V) { FCollapsDelay = Integer(V); }, 20),
        IntegerProp("CollapsSteps", [this] { return FCollapsSteps; }, [this](Int64 V) { FCollapsSteps = Integer(V); }, 0),
        Color("ColorTo", [this] { return FColorTo; }, [this](TColor V) { SetColorTo(V); }, clNone),
        Color("ColorMirror", [this] { return FColorMirror; }, [this](TColor V) { SetColorMirror(V); }, clNone),
        Color("ColorMirrorTo", [this] { return FColorMirrorTo; }, [this](TColor V) { SetColorMirrorTo(V); }, clNone),
        BooleanProp("Ellipsis", [this] { return FEllipsis; }, [this](bool V) { SetEllipsis(V); }, false),
        BooleanProp("FixedTop", [this] { return FFixedTop; }, [this](bool V) { FFixedTop = V; }, false),
        BooleanProp("FixedLeft", [this] { return FFixedLeft; }, [this](bool V) { FFixedLeft = V; }, false),
        BooleanProp("FixedHeight", [this] { return FFixedHeight; }, [this](bool V) { FFixedHeight = V; }, false),
        BooleanProp("FixedWidth", [this] { return FFixedWidth; }, [this](bool V) { FFixedWidth = V; }, false),
        BooleanProp("FreeOnClose", [this] { return FFreeOnClose; }, [this](bool V) { FFreeOnClose = V; }, false),
        EnumProp("GradientDirection", GradientDirectionNames, [this] { return FGradientDirection; },
                 [this](TGradientDirection V) { SetGradientDirection(V); }, TGradientDirection::gdVertical),
        BooleanProp("Hover", [this] { return FHover; }, [this](bool V) { FHover = V; }, false),
        Color("HoverColor", [this] { return FHoverColor; }, [this](TColor V) { FHoverColor = V; }, clNone),
        Color("HoverFontColor", [this] { return FHoverFontColor; }, [this](TColor V) { FHoverFontColor = V; }, clNone),
        IntegerProp("Indent", [this] { return FIndent; }, [this](Int64 V) { SetIndent(Integer(V)); }, 0),
        IntegerProp("LineSpacing", [this] { return FLineSpacing; }, [this](Int64 V) { SetLineSpacing(Integer(V)); }, 0),
        ObjectProp("OfficeHint", [this] { return FOfficeHint.get(); }),
        ObjectProp("Position", [this] { return FPosition.get(); }),
        Color("ShadowColor", [this] { return FShadowColor; }, [this](TColor V) { SetShadowColor(V); }, clGray),
        IntegerProp("ShadowOffset", [this] { return FShadowOffset; }, [this](Int64 V) { SetShadowOffset(Integer(V)); }, 2),
        BooleanProp("ShowMoveCursor", [this] { return FShowMoveCursor; }, [this](bool V) { FShowMoveCursor = V; }, false),
        ObjectProp("StatusBar", [this] { return FStatusBar.get(); }),
        StringProp("Text", [this] { return Text(); }, [this](const String& V) { SetText(V); }),
        EnumProp("TextVAlign", TextVAlignNames, [this] { return FTextVAlign; },
                 [this](TTextVAlignment V) { SetTextVAlign(V); }, TTextVAlignment::tvaTop),
        IntegerProp("TopIndent", [this] { return FTopIndent; }, [this](Int64 V) { SetTopIndent(Integer(V)); }, 0),
        Color("URLColor", [this] { return FURLColor; }, [this](TColor V) { SetURLColor(V); }, clBlue),
        // Always stored, so a panel stored collapsed knows its expanded size.
        IntegerProp("FullHeight", [this] { return FFullHeight; }, [this](Int64 V) { FFullHeight = Integer(V); }),
    };
}
