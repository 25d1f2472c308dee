// The file list and the two reference lists: ownership of the entries' objects, lookups and
// captions.
#include "builder/UShipwright.h"
#include "platform/rtl/SysUtils.h"

namespace {

// The list's choice goes with its entries: the combo box keeps an index its items no longer have.
void FreeReferenceList(TVazOfficeComboBox* List) {
    if (!List) return;
    TStrings* Items = List->Items();
    for (Integer I = 0; I < Items->Count(); ++I) delete Items->Objects(I);
    Items->Clear();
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

TFileObject* TShipwrightForm::FileObjectOf(Integer ItemIndex) {
    return static_cast<TFileObject*>(filelist->Items()->Items(ItemIndex)->ItemObject());
}

void TShipwrightForm::AddToUpdateLists(const TFileObject* f) {
    for (TVazOfficeComboBox* List : {UpdateList, UpdateListLocal}) {
        auto* Copy = new TFileObject;
        Copy->Assign(f);
        List->Items()->AddObject(f->fLocalVer, Copy);
    }
}

void TShipwrightForm::SynchronizeLists() {
    const String MajorText = SelectedText(UpdateList);
    const String LocalText = SelectedText(UpdateListLocal);
    FreeUpdateList();
    FreeUpdateListLocal();
    for (Integer I = 0; I < filelist->Items()->Count(); ++I)
        if (const TFileObject* o = FileObjectOf(I); o && filelist->Items()->Items(I)->Level() == 0)
            AddToUpdateLists(o);
    SelectText(UpdateList, MajorText);
    SelectText(UpdateListLocal, LocalText);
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
    if (!o) {
        EnableFileFields(false);
        return;
    }
    VazGlowButton2->SetEnabled(o->fCompressed != 0);
    const bool Entry = filelist->Items()->Items(itemindex)->Level() == 0;
    EnableFileFields(Entry);
    if (Entry) UpdateFileToProject(o);
}
