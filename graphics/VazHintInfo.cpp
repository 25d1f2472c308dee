#include "graphics/VazHintInfo.h"

TVazHintInfo::TVazHintInfo() : FPicture(std::make_unique<TGDIPPicture>()), FNotes(std::make_unique<TStringList>()) {}

TVazHintInfo::~TVazHintInfo() = default;

void TVazHintInfo::Assign(TPersistent* Source) {
    auto* Info = dynamic_cast<TVazHintInfo*>(Source);
    if (!Info) return;
    FTitle = Info->FTitle;
    FNotes->Assign(Info->FNotes.get());
    FShowHelp = Info->FShowHelp;
    FPicture->Assign(Info->FPicture.get());
    FWideTitle = Info->FWideTitle;
    FWideNotes = Info->FWideNotes;
}

bool TVazHintInfo::IsEmpty() const { return FTitle.empty() && FNotes->Text().empty(); }

std::vector<TPropInfo> TVazHintInfo::PublishedProperties() {
    return {ObjectProp("Picture", [this] { return FPicture.get(); }),
            BooleanProp("ShowHelp", [this] { return FShowHelp; }, [this](bool V) { FShowHelp = V; }, false),
            StringProp("Title", [this] { return FTitle; }, [this](const String& V) { FTitle = V; })};
}
