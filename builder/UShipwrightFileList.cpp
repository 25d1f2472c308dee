// The file list's commands: adding files and CAB members, compression changes, removal, refresh,
// dropped files, pictures and hints of the items.
#include "builder/UShipwright.h"
#include "builder/FormLayout.h"
#include "graphics/GDIPPictureContainer.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Shell.h"

namespace {

constexpr Integer IconSize = 25;

String CabCaption(const String& Name, Integer Members) {
    return ShortenCaption(ChangeFileExt(Name, ".CAB")) + " [Total file count : " + IntToStr(Members) + "]";
}

bool IsExecutable(const String& FileName) { return UpperCase(ExtractFileExt(FileName)) == ".EXE"; }

}  // namespace

String TShipwrightForm::GetAllFilesFilter() {
    return "All files (*.*)|*.*|Executable files(*.exe)|*.exe|Dynamically Linked Library files(*.dll)|*.dll|";
}

bool TShipwrightForm::ChooseFiles(std::vector<String>& Files) {
    const TOpenOptions SavedOptions = OpenDialog1->Options();
    const TScopeGuard RestoreOptions([&] {
        TOpenOptions Options = SavedOptions;
        OpenDialog1->SetOptions(Options.Exclude(TOpenOption::ofAllowMultiSelect));
    });
    TOpenOptions Options = SavedOptions;
    OpenDialog1->SetOptions(Options.Include(TOpenOption::ofAllowMultiSelect));
    // The dialog refuses the empty pair that the filter's closing bar would make.
    String Filter = GetAllFilesFilter();
    if (EndsStr("|", Filter)) Filter.pop_back();
    if (!ExecuteWithFilter(OpenDialog1, Filter)) return false;
    Files = OpenDialog1->Files();
    std::erase_if(Files, [this](const String& Path) { return !CanKeepFileName(Path); });
    return true;
}

bool TShipwrightForm::CanKeepFileName(const String& Path) {
    if (Trim(Path) == Path && !HasLineBreak(Path)) return true;
    const String Reason = "The file \"" + Path + "\" is not added: its name begins or ends with a blank or holds a line " +
                          "break, which a project file cannot keep. Rename the file, then add it.";
    Log(Reason, TMsgState::msError);
    MessageDlg(Reason, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    return false;
}

// Files of one kind share one picture: the shell tells the kind by the icon's index in its image
// list, and the icon itself is asked for with the first file of each kind.
void TShipwrightForm::SetShellIcon(TVazSmoothListBoxItem* Item, const String& Path) {
    SHFILEINFO Kind;
    if (Trim(Path).empty() || !SHGetFileInfo(Path.c_str(), 0, &Kind, sizeof Kind, SHGFI_SYSICONINDEX | SHGFI_LARGEICON) ||
        Kind.iIcon < 0)
        return;
    std::unique_ptr<TVazGDIPPicture>& Shared = FShellIcons[Kind.iIcon];
    if (!Shared) {
        TFileInfo Info;
        GetFileInfo(Path, Info);
        if (!Info.Icon) return;
        TIcon Icon;
        Icon.SetHandle(Info.Icon);
        Shared = std::make_unique<TVazGDIPPicture>();
        Shared->Assign(&Icon);
    }
    Item->GraphicLeft()->Assign(Shared.get());
}

TVazSmoothListBoxItem* TShipwrightForm::AddEntryItem(const String& Path) {
    TVazSmoothListBoxItem* Item = filelist->Items()->Add();
    Item->SetNotes(ShortenCaption(ExtractFileName(Path)));
    Item->SetCaption("");
    Item->SetItemObject(new TFileObject);
    SetShellIcon(Item, Path);
    return Item;
}

bool TShipwrightForm::HasAppExecutable() {
    for (Integer I = 0; I < filelist->Items()->Count(); ++I)
        if (const TFileObject* o = FileObjectOf(I); o && o->FIncludeAppComps && IsExecutable(o->fFileName)) return true;
    return false;
}

bool TShipwrightForm::AskMainExecutable() {
    VazTaskDialog1->SetTitle("Main Application Executable");
    VazTaskDialog1->SetContent("Is this the executable the update process needs to replace ?");
    VazTaskDialog1->SetIcon(TTaskDialogIcon::tiWarning);
    return VazTaskDialog1->Execute() == IDYES;
}

bool TShipwrightForm::AskRemove(const String& Content) {
    VazTaskDialog1->SetTitle("Remove CAB file");
    VazTaskDialog1->SetContent(Content);
    VazTaskDialog1->SetIcon(TTaskDialogIcon::tiWarning);
    return VazTaskDialog1->Execute() == IDYES;
}

Integer TShipwrightForm::EntryIndexOf(Integer Index) {
    while (Index > 0 && filelist->Items()->Items(Index)->Level() != 0) --Index;
    return Index;
}

void TShipwrightForm::DeleteItems(Integer First, Integer Count) {
    const TListBatch Batch(this);
    for (Integer I = First; I < First + Count; ++I) {
        delete FileObjectOf(I);
        filelist->Items()->Items(I)->SetItemObject(nullptr);
    }
    filelist->Items()->Delete(First, Count);
}

void TShipwrightForm::ShowCabCaption(Integer EntryIndex) {
    filelist->Items()->Items(EntryIndex)->SetNotes(
        CabCaption(ExtractFileName(FileObjectOf(EntryIndex)->fFileName), GetCabFiles(EntryIndex)->Count()));
}

void TShipwrightForm::ShowEntryCaption(Integer EntryIndex) {
    const TFileObject* o = FileObjectOf(EntryIndex);
    filelist->Items()->Items(EntryIndex)->SetNotes(
        ShortenCaption(ExtractFileName(o->fFileName) + (o->FIncludeAppComps ? "_NEW" : "")));
}

// ---------------------------------------------------------------------------------------------
// Add, Add to Cab, drop

void TShipwrightForm::VazGlowButton1Click(TObject* /*Sender*/) {
    try {
        if (CurrentProjectName.empty()) CreateNewProject();
        std::vector<String> Files;
        if (ChooseFiles(Files)) AddFiles(Files);
    } catch (const Exception& E) {
        LogException(E);
    }
}

// The files are added as one change: the lists, the application components and the preview
// follow once, after the last file (also when a file fails).
void TShipwrightForm::AddFiles(const std::vector<String>& Files) {
    if (Files.empty()) return;
    const TListBatch Batch(this);
    try {
        const TReadModeScope Adding(ReadMode);
        bool ExecutableFound = HasAppExecutable();
        for (const String& Path : Files) ExecutableFound = AddPickedFile(Path, ExecutableFound) || ExecutableFound;
    } catch (const Exception& E) {
        LogException(E);
    }
    UpdateAppComps();
    SynchronizeLists();
    UpdatePreview();
}

// Answers whether the file became the application's executable.
bool TShipwrightForm::AddPickedFile(const String& Path, bool ExecutableFound) {
    TVazSmoothListBoxItem* Item = AddEntryItem(Path);
    auto* o = static_cast<TFileObject*>(Item->ItemObject());
    InsertFileToProject(o, Path);
    o->fTargetDir = "{app}";
    o->FUpdate = 4;
    const bool Asked = !ExecutableFound && IsExecutable(Path);
    const bool MainExecutable = Asked && AskMainExecutable();
    if (MainExecutable) {
        o->FIncludeAppComps = true;
        o->FUpdate = 0;
        o->fTargetDir.clear();
        restartcl->SetText(o->fLocalVer);
    }
    AddToUpdateLists(o);
    const Integer Index = filelist->Items()->Count() - 1;
    filelist->SetSelectedItemIndex(Index);
    // The entry takes the page's application-component choice, as a click on it would store.
    if (ExecutableFound || Asked) {
        UpdateProjectToFile(o, o->fFileName);
        if (o->fCompressed == 0) ShowEntryCaption(Index);
    }
    if (MainExecutable) {
        UpdateList->SetItemIndex(UpdateList->Items()->Count() - 1);
        UpdateListLocal->SetItemIndex(UpdateListLocal->Items()->Count() - 1);
    }
    Log("Adding new file : " + Path, TMsgState::msInformation);
    return o->FIncludeAppComps && IsExecutable(o->fFileName);
}

void TShipwrightForm::VazGlowButton2Click(TObject* /*Sender*/) {
    try {
        const Integer Selected = filelist->SelectedItemIndex();
        // Members go only below a packed entry, never below another member.
        if (Selected < 0 || filelist->Items()->Items(Selected)->Level() != 0) return;
        TFileObject* Entry = FileObjectOf(Selected);
        if (!Entry || Entry->fCompressed == 0) return;
        std::vector<String> Files;
        if (!ChooseFiles(Files)) return;
        AssignPicture(filelist->Items()->Items(Selected)->GraphicRight(), "cab");
        const TListBatch Batch(this);
        for (const String& Path : Files) {
            TVazSmoothListBoxItem* Item = filelist->Items()->Insert(Selected + 2);
            Item->SetNotes(ShortenCaption(ExtractFileName(Path)));
            Item->SetCaption("");
            Item->SetLevel(1);
            Item->SetIndent(FormLayout::Scaled(this, MemberIndent));
            auto* o = new TFileObject;
            o->fFileName = Path;
            Item->SetItemObject(o);
            SetShellIcon(Item, Path);
            Log("Adding new file to CAB : " + Path, TMsgState::msInformation);
        }
        if (Files.empty()) return;
        ShowCabCaption(Selected);
        // The project changed: the mark of an unsaved project must come.
        UpdatePreview();
    } catch (const Exception& E) {
        LogException(E);
    }
}

void TShipwrightForm::filelistDragOver(TObject* /*Sender*/, TObject* Source, Integer /*X*/, Integer /*Y*/,
                                       TDragState /*State*/, bool& Accept) {
    Accept = !Building && dynamic_cast<TStringList*>(Source);
}

void TShipwrightForm::filelistDragDrop(TObject* /*Sender*/, TObject* Source, Integer /*X*/, Integer /*Y*/) {
    auto* Names = dynamic_cast<TStringList*>(Source);
    if (!Names) return;
    if (CurrentProjectName.empty()) CreateNewProject();
    const TListBatch Batch(this);
    bool Added = false;
    {
        // As "Add": the entries on the way are not measured for the page's captions.
        const TReadModeScope Adding(ReadMode);
        for (Integer I = 0; I < Names->Count(); ++I) {
            const String Name = Names->Strings(I);
            if (Name.empty() || !CanKeepFileName(Name)) continue;
            auto* o = static_cast<TFileObject*>(AddEntryItem(Name)->ItemObject());
            o->fFileName = Name;
            o->fLocalVer = ExtractFileName(Name);
            o->fCompressed = 0;
            o->fMandatory = false;
            o->FUpdate = 4;
            o->fTargetDir = "{app}";  // as "Add" gives: without a target folder the client installs it nowhere
            InsertFileToProject(o, Name);
            AddToUpdateLists(o);
            Added = true;
        }
    }
    if (!Added) return;
    filelist->SetSelectedItemIndex(filelist->Items()->Count() - 1);
    // The project changed: the mark of an unsaved project must come.
    UpdatePreview();
}

// ---------------------------------------------------------------------------------------------
// Compression

void TShipwrightForm::MakeCab(Integer EntryIndex, TFileObject* o) {
    TVazSmoothListBoxItem* Entry = filelist->Items()->Items(EntryIndex);
    Entry->SetNotes(ShortenCaption(ExtractFileName(o->fFileName)));
    UpdateProjectToFile(o, o->fFileName);
    Entry->GraphicRight()->Assign(nullptr);
    TVazSmoothListBoxItem* Member = filelist->Items()->Insert(EntryIndex + 1);
    Member->Assign(Entry);
    auto* MemberObject = new TFileObject;
    MemberObject->fFileName = o->fFileName;
    Member->SetItemObject(MemberObject);
    Member->SetLevel(1);
    Member->SetIndent(FormLayout::Scaled(this, MemberIndent));
    AssignPicture(Entry->GraphicRight(), "cab");
    AssignPicture(Entry->GraphicLeft(), "collapse");
    Entry->SetGraphicLeftWidth(FormLayout::Scaled(this, CabPictureSize));
    Entry->SetGraphicLeftHeight(FormLayout::Scaled(this, CabPictureSize));
    Entry->SetNotes(CabCaption(Entry->Notes(), 1));
}

bool TShipwrightForm::Uncompress(Integer EntryIndex) {
    const Integer Members = GetCabFiles(EntryIndex)->Count();
    if (Members >= 2 && !AskRemove("Are you sure you want to change the compression type ?\r\nAll files will be removed")) {
        const TReadModeScope Reading(ReadMode);
        compress->SetItemIndex(1);
        VazGlowButton2->SetEnabled(true);
        return false;
    }
    TVazSmoothListBoxItem* Entry = filelist->Items()->Items(EntryIndex);
    if (Members > 0) {
        TVazGDIPPicture Icon;
        Icon.Assign(filelist->Items()->Items(EntryIndex + 1)->GraphicLeft());
        DeleteItems(EntryIndex + 1, Members);
        Entry->GraphicLeft()->Assign(&Icon);
        Entry->SetGraphicLeftWidth(FormLayout::Scaled(this, IconSize));
        Entry->SetGraphicLeftHeight(FormLayout::Scaled(this, IconSize));
    }
    Entry->SetNotes(ShortenCaption(ExtractFileName(FileObjectOf(EntryIndex)->fFileName)));
    Entry->GraphicRight()->Assign(nullptr);
    UpdateProjectToFile(FileObjectOf(EntryIndex), FileObjectOf(EntryIndex)->fFileName);
    return true;
}

void TShipwrightForm::compressClick(TObject* /*Sender*/) {
    if (ReadMode) return;
    const Integer Selected = filelist->SelectedItemIndex();
    TFileObject* o = SelectedEntry();
    if (!o) return;
    const bool Cab = compress->ItemIndex() == 1;
    VazGlowButton2->SetEnabled(Cab);
    if (Cab) {
        o->fTargetDir.clear();
        {
            const TReadModeScope Reading(ReadMode);
            ComboBox1->SetText("");
        }
        if (GetCabFiles(Selected)->Count() == 0) MakeCab(Selected, o);
    } else if (!Uncompress(Selected)) {
        return;
    }
    if (o->fCompressed == 0) ShowEntryCaption(Selected);
    UpdateAppComps();
    SynchronizeLists();
    UpdatePreview();
}

// ---------------------------------------------------------------------------------------------
// Remove

void TShipwrightForm::ClearFileFields() {
    lblfname->SetCaption("");
    descrip->Clear();
    localvers->Clear();
    uncondf->SetChecked(true);
    for (TVazOfficeCheckBox* Box : {cMandatory, cinclude, filesinc}) Box->SetChecked(false);
    SetFileValues(nullptr);
}

bool TShipwrightForm::RemoveItem(Integer Index) {
    const Integer EntryIndex = EntryIndexOf(Index);
    const Integer Members = GetCabFiles(EntryIndex)->Count();
    if (Index != EntryIndex) {
        const bool MainFile = FileObjectOf(Index)->fFileName == FileObjectOf(EntryIndex)->fFileName;
        if (MainFile && !AskRemove("Are you sure you want to remove the main file ?")) return false;
        if (Members > 1) {
            DeleteItems(Index, 1);
            ShowCabCaption(EntryIndex);
            return true;
        }
    } else if (Members > 0 && !AskRemove("Are you sure you want to remove the CAB file ?\r\nAll files will be removed")) {
        return false;
    }
    RemoveFromUpdateLists(FileObjectOf(EntryIndex));
    DeleteItems(EntryIndex, Members + 1);
    UpdateAppComps();
    ClearFileFields();
    return true;
}

void TShipwrightForm::VazGlowButton3Click(TObject* /*Sender*/) {
    const Integer Selected = filelist->SelectedItemIndex();
    if (Selected < 0 || !FileObjectOf(Selected)) return;
    try {
        {
            const TReadModeScope Reading(ReadMode);
            Log("Deleting file : " + FileObjectOf(Selected)->fFileName, TMsgState::msInformation);
            const bool WholeEntry = Selected != EntryIndexOf(Selected) && GetCabFiles(EntryIndexOf(Selected))->Count() == 1;
            const Integer FirstRemoved = WholeEntry ? EntryIndexOf(Selected) : Selected;
            if (!RemoveItem(Selected)) return;
            // The item above takes the selection; with none above, nothing stays selected.
            filelist->SetSelectedItemIndex(FirstRemoved - 1 >= 0 ? FirstRemoved - 1 : -1);
        }
        UpdatePreview();
    } catch (const Exception& E) {
        LogException(E);
    }
}

// ---------------------------------------------------------------------------------------------
// Refresh, mouse, pictures and hints

void TShipwrightForm::VazGlowButton8Click(TObject* /*Sender*/) {
    for (Integer I = 0; I < filelist->Items()->Count(); ++I)
        if (TFileObject* o = FileObjectOf(I)) InsertFileToProject(o, o->fFileName);
    UpdatePreview();
    if (TFileObject* o = SelectedEntry()) SetFileValues(o);
}

void TShipwrightForm::filelistMouseUp(TObject* /*Sender*/, TMouseButton /*Button*/, TShiftState /*Shift*/, Integer X,
                                      Integer Y) {
    const bool OverItem = filelist->ItemAtXY(X, Y) >= 0;
    VazGlowButton3->SetEnabled(OverItem);
    if (OverItem) return;
    filelist->SetSelectedItemIndex(-1);
    filelistItemSelected(filelist, -1);
}

void TShipwrightForm::filelistItemImageClick(TObject* /*Sender*/, Integer itemindex) {
    if (itemindex < 0 || itemindex >= filelist->Items()->Count()) return;
    // Only a CAB entry shows the open and closed pictures; other items keep their icon.
    if (GetCabFiles(itemindex)->Count() == 0) return;
    TVazSmoothListBoxItem* Item = filelist->Items()->Items(itemindex);
    AssignPicture(Item->GraphicLeft(), Item->Expanded() ? "collapse" : "expand");
}

void TShipwrightForm::filelistItemHint(TObject* /*Sender*/, Integer itemindex, String& hint) {
    if (itemindex < 0 || itemindex >= filelist->Items()->Count()) return;
    const TFileObject* o = FileObjectOf(itemindex);
    if (!o) return;
    hint = "File information#Complete filename : " + o->fFileName + "\r\n";
    if (filelist->Items()->Items(itemindex)->Level() == 0)
        hint += "File Version : " + GetVersionNumber(o) + "\r\nFile Size : " + FormatSize(o->fNewSize) +
                "\r\nFile Checksum : " + IntToStr(o->NewSum()) + "\r\nFile Checksum(CRC32) : " + IntToStr(o->NewCRC32Sum()) +
                "\r\n";
    filelist->SetHint(hint);
}
