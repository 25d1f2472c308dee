// The file list and the two reference lists: ownership of the entries' objects, lookups and
// captions.
#include <unordered_set>

#include "builder/UShipwright.h"
#include "controls/FramePacer.h"
#include "platform/rtl/SysUtils.h"

namespace {

// The list's choice goes with its entries: the combo box keeps an index its items no longer have.
void FreeReferenceList(TVazOfficeComboBox* List) {
    if (!List) return;
    List->Items()->Clear();
    List->SetItemIndex(-1);
}

Integer FindReference(TVazOfficeComboBox* List, const String& FileName) {
    TStrings* Items = List->Items();
    for (Integer I = 0; I < Items->Count(); ++I) {
        const auto* o = static_cast<const TFileObject*>(Items->Objects(I));
        if (o && o->fFileName == FileName) return I;
    }
    return -1;
}

TFileObject* SelectedReference(TVazOfficeComboBox* List) {
    const Integer Index = List->ItemIndex();
    return Index < 0 ? nullptr : static_cast<TFileObject*>(List->Items()->Objects(Index));
}

String SelectedText(TVazOfficeComboBox* List) {
    const Integer Index = List->ItemIndex();
    return Index < 0 ? String() : List->Items()->Strings(Index);
}

void SelectText(TVazOfficeComboBox* List, const String& Text) {
    if (Text.empty()) return;
    TStrings* Items = List->Items();
    for (Integer I = 0; I < Items->Count(); ++I)
        if (AnsiSameText(Items->Strings(I), Text)) {
            List->SetItemIndex(I);
            return;
        }
}

}  // namespace

String ShortenCaption(const String& Caption) {
    constexpr Integer MaxChars = 25;
    if (UTF8Length(Caption) <= MaxChars) return Caption;
    size_t End = 0;
    for (Integer Chars = 0; Chars < MaxChars; ++Chars)
        do ++End; while (End < Caption.size() && (Byte(Caption[End]) & 0xC0) == 0x80);
    return Caption.substr(0, End) + " ...";
}

TShipwrightForm::~TShipwrightForm() { FreeLists(); }

TListBatch::TListBatch(TShipwrightForm* Form) : FForm(Form) {
    FForm->BeginLogBatch();
    FForm->filelist->Items()->BeginUpdate();
    for (TVazOfficeComboBox* List : {FForm->UpdateList, FForm->UpdateListLocal}) List->Items()->BeginUpdate();
}

TListBatch::~TListBatch() {
    for (TVazOfficeComboBox* List : {FForm->UpdateListLocal, FForm->UpdateList}) List->Items()->EndUpdate();
    FForm->filelist->Items()->EndUpdate();
    FForm->EndLogBatch();
}

TFileObject* TShipwrightForm::FileObjectOf(Integer ItemIndex) {
    return static_cast<TFileObject*>(filelist->Items()->Items(ItemIndex)->ItemObject());
}

namespace {

// A reference list's item: the entry itself (the file list owns it), captioned by its local version.
void InsertReference(TStrings* Items, Integer Index, const TFileObject* f) {
    Items->InsertObject(Index, f->fLocalVer, const_cast<TFileObject*>(f));
}

}  // namespace

void TShipwrightForm::AddToUpdateLists(const TFileObject* f) {
    for (TVazOfficeComboBox* List : {UpdateList, UpdateListLocal}) InsertReference(List->Items(), List->Items()->Count(), f);
}

namespace {

void RefreshReference(TStrings* Items, Integer J, const TFileObject* Entry) {
    if (Items->Strings(J) != Entry->fLocalVer) Items->SetStrings(J, Entry->fLocalVer);
}

// Brings a reference list in line with the entries, item by item in place: an edit of one entry
// changes one item, a removal deletes one, and nothing is refilled. The entries keep their order,
// so an item that is not the next entry's is one of an entry removed (whose object is gone: only
// its address is compared), unless the entry is new.
void MatchReferences(TVazOfficeComboBox* List, const std::vector<const TFileObject*>& Entries) {
    TStrings* Items = List->Items();
    // Made at the first item out of turn; a reference is never cast, its object may be gone.
    std::unordered_set<const TObject*> Live;
    const auto IsLive = [&](const TObject* Reference) {
        if (Live.empty()) Live.insert(Entries.begin(), Entries.end());
        return Live.count(Reference) > 0;
    };
    Items->BeginUpdate();
    Integer J = 0;
    for (const TFileObject* Entry : Entries) {
        while (J < Items->Count() && Items->Objects(J) != Entry && !IsLive(Items->Objects(J))) Items->Delete(J);
        if (J < Items->Count() && Items->Objects(J) == Entry) RefreshReference(Items, J, Entry);
        else InsertReference(Items, J, Entry);
        ++J;
    }
    while (Items->Count() > J) Items->Delete(J);
    Items->EndUpdate();
}

// The choice stays on its item while the item keeps its text; otherwise it goes to the first item
// with that text, or to none.
void KeepChoice(TVazOfficeComboBox* List, const String& Text) {
    const Integer Index = List->ItemIndex();
    if (Index >= 0 && Index < List->Items()->Count() && List->Items()->Strings(Index) == Text) return;
    if (Index >= 0) List->SetItemIndex(-1);
    SelectText(List, Text);
}

}  // namespace

void TShipwrightForm::RemoveFromUpdateLists(const TFileObject* f) {
    for (TVazOfficeComboBox* List : {UpdateList, UpdateListLocal}) {
        const Integer At = List->Items()->IndexOfObject(const_cast<TFileObject*>(f));
        if (At < 0) continue;
        const String Text = SelectedText(List);
        List->Items()->Delete(At);
        KeepChoice(List, Text);
    }
}

void TShipwrightForm::SynchronizeLists() {
    const String MajorText = SelectedText(UpdateList);
    const String LocalText = SelectedText(UpdateListLocal);
    std::vector<const TFileObject*> Entries;
    for (Integer I = 0; I < filelist->Items()->Count(); ++I)
        if (const TFileObject* o = FileObjectOf(I); o && filelist->Items()->Items(I)->Level() == 0) Entries.push_back(o);
    MatchReferences(UpdateList, Entries);
    MatchReferences(UpdateListLocal, Entries);
    KeepChoice(UpdateList, MajorText);
    KeepChoice(UpdateListLocal, LocalText);
}

// An edit of one entry changes only its items, found where the entries before it put them.
void TShipwrightForm::SynchronizeEntry(Integer ItemIndex) {
    const TFileObject* Entry = FileObjectOf(ItemIndex);
    Integer J = 0;
    for (Integer I = 0; I < ItemIndex; ++I) J += FileObjectOf(I) && filelist->Items()->Items(I)->Level() == 0;
    for (TVazOfficeComboBox* List : {UpdateList, UpdateListLocal})
        if (J >= List->Items()->Count() || List->Items()->Objects(J) != Entry) {
            SynchronizeLists();
            return;
        }
    for (TVazOfficeComboBox* List : {UpdateList, UpdateListLocal}) {
        const String Text = SelectedText(List);
        RefreshReference(List->Items(), J, Entry);
        KeepChoice(List, Text);
    }
}

void TShipwrightForm::FreeFileList() {
    if (!filelist) return;
    for (Integer I = 0; I < filelist->Items()->Count(); ++I) {
        delete FileObjectOf(I);
        filelist->Items()->Items(I)->SetItemObject(nullptr);
    }
    filelist->Items()->Clear();
}

void TShipwrightForm::FreeUpdateList() { FreeReferenceList(UpdateList); }

void TShipwrightForm::FreeUpdateListLocal() { FreeReferenceList(UpdateListLocal); }

void TShipwrightForm::FreeLists() {
    FreeFileList();
    FreeUpdateList();
    FreeUpdateListLocal();
}

Integer TShipwrightForm::GetItemByFileNameFromFileList(const String& FileName) {
    for (Integer I = 0; I < filelist->Items()->Count(); ++I)
        if (const TFileObject* o = FileObjectOf(I); o && o->fFileName == FileName) return I;
    return -1;
}

Integer TShipwrightForm::GetItemByFileNameFromUpdateList(const String& FileName) {
    return FindReference(UpdateList, FileName);
}

Integer TShipwrightForm::GetItemByFileNameFromUpdateListLocal(const String& FileName) {
    return FindReference(UpdateListLocal, FileName);
}

TFileObject* TShipwrightForm::GetSelectedMajorFile() { return SelectedReference(UpdateList); }

TFileObject* TShipwrightForm::GetSelectedLocalFile() { return SelectedReference(UpdateListLocal); }

void TShipwrightForm::filelistItemSelected(TObject* /*Sender*/, Integer itemindex) {
    const TReadModeScope Reading(ReadMode);
    TFileObject* o = itemindex >= 0 ? FileObjectOf(itemindex) : nullptr;
    VazGlowButton3->SetEnabled(o != nullptr);  // an item picked by keyboard can be removed as well
    if (!o) {
        EnableFileFields(false);
        return;
    }
    VazGlowButton2->SetEnabled(o->fCompressed != 0);
    const bool Entry = filelist->Items()->Items(itemindex)->Level() == 0;
    EnableFileFields(Entry);
    if (Entry) UpdateFileToProject(o);
}
