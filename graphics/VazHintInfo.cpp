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

// No stored defaults: ShowHelp is always written.
const TPropTable* TVazHintInfo::PublishedProperties() const {
    using C = TVazHintInfo;
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {ObjectProp("Picture", &C::FPicture), BooleanProp("ShowHelp", &C::FShowHelp, &C::FShowHelp),
         ObjectProp("Notes", &C::FNotes), StringProp("Title", &C::FTitle, &C::FTitle)});
    return &Table;
}
