// Stored panel positions: an INI file or a registry key.
#include "pages/VazPanel.h"
#include "platform/rtl/IniFiles.h"
#include "platform/win/RegistryClass.h"

using namespace VazPanel;

void TPanelPosition::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TPanelPosition*>(Source);
    if (!Other) return TPersistent::Assign(Source);
    AssignPublishedAs(this, Other);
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
