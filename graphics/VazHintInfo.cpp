#include "graphics/VazHintInfo.h"

TVazHintInfo::TVazHintInfo() = default;

TVazHintInfo::~TVazHintInfo() = default;

TGDIPPicture* TVazHintInfo::Picture() const {
    if (!FPicture) FPicture = std::make_unique<TGDIPPicture>();
    return FPicture.get();
}

TStrings* TVazHintInfo::Notes() const {
    if (!FNotes) FNotes = std::make_unique<TStringList>();
    return FNotes.get();
}

void TVazHintInfo::Assign(TPersistent* Source) {
    auto* Info = dynamic_cast<TVazHintInfo*>(Source);
    if (!Info) return;
    FTitle = Info->FTitle;
    if (Info->FNotes || FNotes) Notes()->Assign(Info->Notes());
    FShowHelp = Info->FShowHelp;
    if (Info->FPicture || FPicture) Picture()->Assign(Info->Picture());
    FWideTitle = Info->FWideTitle;
    FWideNotes = Info->FWideNotes;
}

bool TVazHintInfo::IsEmpty() const { return FTitle.empty() && (!FNotes || FNotes->Text().empty()); }

// No stored defaults: ShowHelp is always written.
const TPropTable* TVazHintInfo::PublishedProperties() const {
    using C = TVazHintInfo;
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {ObjectProp("Picture", &C::Picture), BooleanProp("ShowHelp", &C::FShowHelp, &C::FShowHelp),
         ObjectProp("Notes", &C::Notes), StringProp("Title", &C::FTitle, &C::FTitle)});
    return &Table;
}
