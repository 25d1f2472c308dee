// The file dialogs: a chooser form with places, the shown folder's folders and the files its filter
// lets through, a name field that also takes paths ("~" is the home folder, a relative name lies in
// the folder shown), the filter box and the buttons; all of it works from the keyboard.
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/forms/Dialogs.h"
#include "platform/forms/FormsPrivate.h"
#include "platform/forms/StdCtrls.h"
#include "platform/forms/StdCtrlsPrivate.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Shell.h"

namespace {

namespace fs = std::filesystem;

struct TEntry {
    String Name;
    bool Folder = false;
};

// A folder as the dialog shows it: absolute, normalized, without a trailing separator.
String FolderPath(String Path) {
    while (Path.size() > 1 && Path.back() == '/') Path.pop_back();
    return Path;
}

// A typed name as a path: "~" starts at the home folder, a relative name in Folder.
String ResolveTyped(const String& Typed, const String& Folder) {
    String Path = NormalizePath(Typed);
    if (Path == "~" || Path.starts_with("~/")) Path = GetSpecialFolder(CSIDL_PROFILE) + Path.substr(1);
    if (Path.empty() || Path[0] != '/') Path = IncludeTrailingPathDelimiter(Folder) + Path;
    return FolderPath(ExpandFileName(Path));
}

// The names of a multi-selection: each in double quotes, or the whole text as one name.
std::vector<String> SplitNames(const String& Typed, bool Multi) {
    std::vector<String> Names;
    if (Multi && Typed.find('"') != String::npos) {
        for (size_t At = Typed.find('"'); At != String::npos; At = Typed.find('"', At)) {
            const size_t End = Typed.find('"', At + 1);
            if (End == String::npos) break;
            if (End > At + 1) Names.push_back(Typed.substr(At + 1, End - At - 1));
            At = End + 1;
        }
    } else if (!Typed.empty()) {
        Names.push_back(Typed);
    }
    return Names;
}

// A filter's masks are separated by ';'; "*.*" takes names without a dot too.
bool MatchesFilter(const String& Name, const String& Masks) {
    size_t Start = 0;
    for (size_t End; Start <= Masks.size(); Start = End + 1) {
        End = std::min(Masks.find(';', Start), Masks.size());
        const String Mask = Trim(Masks.substr(Start, End - Start));
        if (Mask == "*" || Mask == "*.*" || (!Mask.empty() && MatchesMask(Name, Mask))) return true;
    }
    return false;
}

bool HasWildcards(const String& Text) { return Text.find_first_of("*?") != String::npos; }

String Quoted(const std::vector<String>& Names) {
    String Text;
    for (const String& Name : Names) Text += (Text.empty() ? "\"" : " \"") + Name + "\"";
    return Text;
}

// The folders of a folder first, then the files Masks lets through, each in name order; hidden
// ones (a leading dot) left out. False, with the reason, when the folder cannot be read.
bool ListFolder(const String& Folder, const String& Masks, std::vector<TEntry>& Entries, String& Reason) {
    std::vector<TEntry> Folders, Files;
    std::error_code Error;
    fs::directory_iterator It(Folder, Error);
    for (const fs::directory_iterator End; !Error && It != End; It.increment(Error)) {
        const String Name = It->path().filename().string();
        std::error_code Ignored;
        if (Name.empty() || Name[0] == '.') continue;
        if (It->is_directory(Ignored)) Folders.push_back({Name, true});
        else if (MatchesFilter(Name, Masks)) Files.push_back({Name, false});
    }
    if (Error) {
        Reason = Error.message();
        return false;
    }
    const auto ByName = [](const TEntry& A, const TEntry& B) { return AnsiCompareText(A.Name, B.Name) < 0; };
    std::sort(Folders.begin(), Folders.end(), ByName);
    std::sort(Files.begin(), Files.end(), ByName);
    Entries = std::move(Folders);
    Entries.insert(Entries.end(), Files.begin(), Files.end());
    return true;
}

// A small folder or page beside each name, drawn for 96 dpi and scaled to PPI.
void DrawEntryGlyph(TCanvas* Canvas, const TRect& Item, bool Folder, Integer PPI) {
    const auto S = [PPI](Integer Value) { return MulDiv(Value, PPI, 96); };
    const Integer X = Item.Left + S(3), Y = Item.Top + (Item.Height() - S(14)) / 2;
    const auto At = [&](Integer DX, Integer DY) { return TPoint{X + S(DX), Y + S(DY)}; };
    Canvas->Pen()->SetColor(Folder ? TColor(0x1C7FB0) : clGray);
    Canvas->Pen()->SetWidth(std::max(1, S(1)));
    if (Folder) {
        Canvas->Brush()->SetColor(TColor(0x5CC8F0));
        Canvas->Polygon({At(0, 2), At(5, 2), At(7, 4), At(15, 4), At(15, 13), At(0, 13)});
    } else {
        Canvas->Brush()->SetColor(clWhite);
        Canvas->Polygon({At(2, 0), At(9, 0), At(13, 4), At(13, 14), At(2, 14)});
        Canvas->Polyline({At(9, 0), At(9, 4), At(13, 4)});
    }
    Canvas->Pen()->SetWidth(1);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The chooser

class TFileChooser : public TForm {
public:
    TFileChooser(TOpenDialog& Dialog, const String& Caption);

    // The names accepted, once the form closed with OK.
    const std::vector<String>& Chosen() const { return FChosen; }
    Integer FilterIndex() const { return FFilterBox->ItemIndex() + 1; }

private:
    void Build(const String& Caption);
    void AddPlaces();
    TLabel* AddLabel(const String& Caption, const TRect& R, TWinControl* Focus, TAnchors Anchors);
    void StartFolder();
    // Shows Folder; a folder that cannot be read is reported and the shown one stays.
    bool Navigate(const String& Folder);
    void Refill();
    void ShowFolderCaption();
    void Up() { Navigate(FolderPath(ExtractFileDir(FFolder))); }
    String Masks() const;
    void SelectionChanged();
    void DrawEntry(Integer Index, const TRect& Rect);
    // OK, Enter or a double click: a folder opens, a pattern filters, names are checked and taken.
    void Accept();
    bool OpenSelectedFolder();
    void Take(const String& Typed);
    void ListKeyDown(Word& Key, TShiftState Shift);

    TOpenDialog& FDialog;
    std::vector<TFileFilter> FFilters;
    std::vector<TEntry> FEntries;
    std::vector<String> FPlaces;
    std::vector<String> FChosen;
    String FFolder;
    String FTypedMask;  // a pattern typed in the name field, over the filter's
    TLabel* FFolderCaption = nullptr;
    TListBox* FPlaceList = nullptr;
    TListBox* FFileList = nullptr;
    TEdit* FNameEdit = nullptr;
    TComboBox* FFilterBox = nullptr;
};

TFileChooser::TFileChooser(TOpenDialog& Dialog, const String& Caption)
    : TForm(nullptr), FDialog(Dialog), FFilters(ParseFilter(Dialog.Filter())) {
    BeginLoading();
    DesignedAt96(this);
    Build(Caption);
    EndLoading();
    StartFolder();
}

void TFileChooser::Build(const String& Caption) {
    using enum TAnchorKind;
    constexpr Integer Margin = 8, Width = 580, Height = 390, LabelWidth = 110, ButtonWidth = 85, Row = 25;
    const bool Sizing = FDialog.Options().Contains(TOpenOption::ofEnableSizing);
    SetBorderStyle(Sizing ? TFormBorderStyle::bsSizeable : TFormBorderStyle::bsDialog);
    SetBorderIcons({TBorderIcon::biSystemMenu});
    SetCaption(Caption);
    SetPosition(TPosition::poScreenCenter);
    SetClientWidth(Width);
    SetClientHeight(Height);
    SetKeyPreview(true);
    const Integer Field = Margin + LabelWidth + 6, ButtonLeft = Width - Margin - ButtonWidth;
    const Integer TypeTop = Height - Margin - Row, NameTop = TypeTop - Row - 6, ListTop = Margin + Row + 6;

    auto* Up = new TButton(this);
    Up->SetCaption("&Up");
    Up->SetBounds(ButtonLeft, Margin, ButtonWidth, Row);
    Up->SetAnchors({akTop, akRight});
    Up->SetParent(this);
    Up->OnClick = [this](TObject*) { this->Up(); };
    FFolderCaption = AddLabel("", Rect(Field, Margin, ButtonLeft - 6, Margin + Row), nullptr, {akLeft, akTop, akRight});
    FFolderCaption->SetName("Folder");

    FPlaceList = new TListBox(this);
    FPlaceList->SetName("Places");
    FPlaceList->SetBounds(Margin, ListTop, LabelWidth, NameTop - 8 - ListTop);
    FPlaceList->SetAnchors({akLeft, akTop, akBottom});
    FPlaceList->SetParent(this);
    FPlaceList->OnClick = [this](TObject*) {
        const Integer Place = FPlaceList->ItemIndex();
        if (Place >= 0 && FPlaces[size_t(Place)] != FFolder) Navigate(FPlaces[size_t(Place)]);
    };
    AddPlaces();

    FFileList = new TListBox(this);
    FFileList->SetName("FileList");
    FFileList->SetBounds(Field, ListTop, Width - Margin - Field, NameTop - 8 - ListTop);
    FFileList->SetAnchors({akLeft, akTop, akRight, akBottom});
    FFileList->SetStyle(TListBoxStyle::lbOwnerDrawFixed);
    FFileList->SetItemHeight(18);
    FFileList->SetMultiSelect(FDialog.Options().Contains(TOpenOption::ofAllowMultiSelect));
    FFileList->SetParent(this);
    FFileList->OnClick = [this](TObject*) { SelectionChanged(); };
    FFileList->OnDblClick = [this](TObject*) { Accept(); };
    FFileList->OnDrawItem = [this](TWinControl*, Integer Index, const TRect& R, TOwnerDrawState) { DrawEntry(Index, R); };
    FFileList->OnKeyDown = [this](TObject*, Word& Key, TShiftState Shift) { ListKeyDown(Key, Shift); };
    AddLabel("Look &in:", Rect(Margin, Margin, Field - 6, Margin + Row), FFileList, {akLeft, akTop});

    FNameEdit = new TEdit(this);
    FNameEdit->SetName("FileName");
    FNameEdit->SetBounds(Field, NameTop, ButtonLeft - 6 - Field, Row - 2);
    FNameEdit->SetAnchors({akLeft, akRight, akBottom});
    FNameEdit->SetParent(this);
    AddLabel("File &name:", Rect(Margin, NameTop, Field - 6, NameTop + Row), FNameEdit, {akLeft, akBottom});
    auto* Ok = new TButton(this);
    Ok->SetCaption(FDialog.ActionCaption());
    Ok->SetDefault(true);
    Ok->SetBounds(ButtonLeft, NameTop, ButtonWidth, Row);
    Ok->SetAnchors({akRight, akBottom});
    Ok->SetParent(this);
    Ok->OnClick = [this](TObject*) { Accept(); };

    FFilterBox = new TComboBox(this);
    FFilterBox->SetName("FileType");
    FFilterBox->SetStyle(TComboBoxStyle::csDropDownList);
    FFilterBox->SetBounds(Field, TypeTop, ButtonLeft - 6 - Field, Row);
    FFilterBox->SetAnchors({akLeft, akRight, akBottom});
    FFilterBox->SetParent(this);
    for (const TFileFilter& Filter : FFilters) FFilterBox->Items()->Add(Filter.Name);
    if (FFilters.empty()) FFilterBox->Items()->Add("All files");
    FFilterBox->SetItemIndex(std::clamp(FDialog.FilterIndex(), 1, FFilterBox->Items()->Count()) - 1);
    FFilterBox->OnChange = [this](TObject*) {
        FTypedMask.clear();
        Refill();
    };
    AddLabel("Files of &type:", Rect(Margin, TypeTop, Field - 6, TypeTop + Row), FFilterBox, {akLeft, akBottom});
    auto* Cancel = new TButton(this);
    Cancel->SetCaption("Cancel");
    Cancel->SetCancel(true);
    Cancel->SetModalResult(mrCancel);
    Cancel->SetBounds(ButtonLeft, TypeTop, ButtonWidth, Row);
    Cancel->SetAnchors({akRight, akBottom});
    Cancel->SetParent(this);

    FNameEdit->SetTabOrder(0);
    FFilterBox->SetTabOrder(1);
    Ok->SetTabOrder(2);
    Cancel->SetTabOrder(3);
    FFileList->SetTabOrder(4);
    FPlaceList->SetTabOrder(5);
    Up->SetTabOrder(6);
    SetActiveControl(FNameEdit);
}

TLabel* TFileChooser::AddLabel(const String& Caption, const TRect& R, TWinControl* Focus, TAnchors Anchors) {
    auto* Label = new TLabel(this);
    Label->SetAutoSize(false);
    Label->SetLayout(TTextLayout::tlCenter);
    Label->SetCaption(Caption);
    Label->SetBoundsRect(R);
    Label->SetAnchors(Anchors);
    Label->SetFocusControl(Focus);
    Label->SetParent(this);
    return Label;
}

// The places that exist: the home folder, the desktop, the documents and the whole file system.
void TFileChooser::AddPlaces() {
    const std::pair<const char*, String> Places[] = {{"Home", GetSpecialFolder(CSIDL_PROFILE)},
                                                     {"Desktop", GetSpecialFolder(CSIDL_DESKTOPDIRECTORY)},
                                                     {"Documents", GetSpecialFolder(CSIDL_PERSONAL)},
                                                     {"File system", "/"}};
    for (const auto& [Name, Path] : Places) {
        if (Path.empty() || !DirectoryExists(Path) ||
            std::find(FPlaces.begin(), FPlaces.end(), FolderPath(Path)) != FPlaces.end())
            continue;
        FPlaces.push_back(FolderPath(Path));
        FPlaceList->Items()->Add(Name);
    }
}

// The file name's folder when it names one, else the initial folder, else the home folder (which
// relative ones start from); the name field shows the file name alone.
void TFileChooser::StartFolder() {
    const String FileName = FDialog.FileName();
    const String Home = GetSpecialFolder(CSIDL_PROFILE);
    String Folder = FDialog.InitialDir().empty() ? String() : ResolveTyped(FDialog.InitialDir(), Home);
    if (!FileName.empty() && FileName.find('"') == String::npos) {
        const String Full = ResolveTyped(FileName, Folder.empty() ? Home : Folder);
        if (ExtractFileName(FileName) != FileName && DirectoryExists(ExtractFileDir(Full))) Folder = ExtractFileDir(Full);
        FNameEdit->SetText(ExtractFileName(Full));
    } else {
        FNameEdit->SetText(FileName);
    }
    if (Folder.empty() || !DirectoryExists(Folder)) Folder = Home;
    if (!Navigate(FolderPath(Folder))) Navigate("/");
}

bool TFileChooser::Navigate(const String& Folder) {
    std::vector<TEntry> Entries;
    String Reason;
    if (!ListFolder(Folder, Masks(), Entries, Reason)) {
        if (HandleAllocated()) MessageDlg(Folder + "\n" + Reason + ".", TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
        return false;
    }
    FFolder = Folder;
    FEntries = std::move(Entries);
    FFileList->Perform(LB_RESETCONTENT);
    FFileList->Items()->BeginUpdate();
    for (const TEntry& Entry : FEntries) FFileList->Items()->Add(Entry.Name);
    FFileList->Items()->EndUpdate();
    const auto Place = std::find(FPlaces.begin(), FPlaces.end(), FFolder);
    FPlaceList->SetItemIndex(Place == FPlaces.end() ? -1 : Integer(Place - FPlaces.begin()));
    ShowFolderCaption();
    return true;
}

void TFileChooser::Refill() { Navigate(FFolder); }

// The folder's path, its start cut off when it is too long for the caption.
void TFileChooser::ShowFolderCaption() {
    TTextMeasure Measure(FFolderCaption->Font());
    String Shown = FFolder;
    for (size_t Cut = 1; Measure.Width(Shown) > FFolderCaption->Width() && Cut < FFolder.size(); ++Cut)
        Shown = "..." + FFolder.substr(Cut);
    FFolderCaption->SetCaption(Shown);
}

String TFileChooser::Masks() const {
    if (!FTypedMask.empty()) return FTypedMask;
    const Integer Index = FFilterBox->ItemIndex();
    return Index >= 0 && Index < Integer(FFilters.size()) ? FFilters[size_t(Index)].Mask : String("*");
}

// Chosen files go into the name field: one by its name, several each in quotes.
void TFileChooser::SelectionChanged() {
    std::vector<String> Names;
    for (Integer I = 0; I < FFileList->Count(); ++I)
        if (FFileList->Selected(I) && !FEntries[size_t(I)].Folder) Names.push_back(FEntries[size_t(I)].Name);
    if (Names.size() == 1) FNameEdit->SetText(Names.front());
    else if (Names.size() > 1) FNameEdit->SetText(Quoted(Names));
}

void TFileChooser::DrawEntry(Integer Index, const TRect& Rect) {
    TCanvas* Canvas = FFileList->Canvas();
    Canvas->FillRect(Rect);
    const TColor Fill = Canvas->Brush()->Color();
    DrawEntryGlyph(Canvas, Rect, FEntries[size_t(Index)].Folder, PixelsPerInch());
    Canvas->Brush()->SetColor(Fill);
    Canvas->Brush()->SetStyle(TBrushStyle::bsClear);
    // A name wider than the list ends in "..." rather than being cut mid-letter at its edge.
    TRect Name = Rect;
    Name.Left += MulDiv(22, PixelsPerInch(), 96);
    using enum TTextFormats;
    Canvas->TextRect(Name, FEntries[size_t(Index)].Name, {tfEndEllipsis, tfSingleLine, tfVerticalCenter, tfNoPrefix});
    Canvas->Brush()->SetStyle(TBrushStyle::bsSolid);
}

void TFileChooser::Accept() {
    if (ActiveControl() == FFileList && OpenSelectedFolder()) return;
    const String Typed = Trim(FNameEdit->Text());
    if (Typed.empty()) {
        OpenSelectedFolder();
        return;
    }
    if (Typed.find('"') == String::npos) {
        if (HasWildcards(Typed)) {  // stays selected: the next name typed replaces it
            FTypedMask = Typed;
            Refill();
            FNameEdit->SelectAll();
            return;
        }
        if (const String Path = ResolveTyped(Typed, FFolder); DirectoryExists(Path)) {
            if (Navigate(Path)) FNameEdit->SetText("");
            return;
        }
    }
    Take(Typed);
}

bool TFileChooser::OpenSelectedFolder() {
    const Integer Index = FFileList->ItemIndex();
    if (Index < 0 || !FEntries[size_t(Index)].Folder || !FFileList->Selected(Index)) return false;
    Navigate(FolderPath(IncludeTrailingPathDelimiter(FFolder) + FEntries[size_t(Index)].Name));
    return true;
}

void TFileChooser::Take(const String& Typed) {
    std::vector<String> Names = SplitNames(Typed, FDialog.Options().Contains(TOpenOption::ofAllowMultiSelect));
    for (String& Name : Names) {
        Name = ResolveTyped(Name, FFolder);
        if (!FDialog.DefaultExt().empty() && ExtractFileExt(Name).empty()) Name += "." + FDialog.DefaultExt();
    }
    if (!FDialog.CanClose(Names)) return;
    FChosen = std::move(Names);
    SetModalResult(mrOk);
}

// Backspace or Alt+Up goes up a folder.
void TFileChooser::ListKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_BACK || (Key == VK_UP && Shift.Contains(TShiftStateItem::ssAlt))) {
        Up();
        Key = 0;
    }
}

// ---------------------------------------------------------------------------------------------
// The dialog components

std::vector<TFileFilter> ParseFilter(const String& Filter) {
    std::vector<String> Parts;
    size_t Start = 0;
    while (Start <= Filter.size() && !Filter.empty()) {
        const size_t Bar = Filter.find('|', Start);
        Parts.push_back(Filter.substr(Start, Bar == String::npos ? String::npos : Bar - Start));
        if (Bar == String::npos) break;
        Start = Bar + 1;
    }
    if (Parts.size() % 2) throw EInvalidOperation("Filter \"" + Filter + "\" has a name without a mask");
    std::vector<TFileFilter> Filters;
    for (size_t I = 0; I < Parts.size(); I += 2) Filters.push_back({Parts[I], Parts[I + 1]});
    return Filters;
}

TOpenDialog::TOpenDialog(TComponent* AOwner) : TComponent(AOwner) {}

void TOpenDialog::SetFilter(const String& Value) {
    ParseFilter(Value);
    FFilter = Value;
}

bool TOpenDialog::AcceptNames(const std::vector<String>& Names) {
    if (Names.empty()) return false;
    for (const String& Name : Names) {
        if (FOptions.Contains(TOpenOption::ofFileMustExist) && !FileExists(Name)) {
            MessageDlg(Name + "\nFile not found.\nCheck the file name and try again.", TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
            return false;
        }
        if (FOptions.Contains(TOpenOption::ofPathMustExist) && !DirectoryExists(ExtractFilePath(Name))) {
            MessageDlg(Name + "\nPath does not exist.\nCheck the path and try again.", TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
            return false;
        }
    }
    return true;
}

bool TOpenDialog::CanClose(const std::vector<String>& Names) {
    if (!AcceptNames(Names)) return false;
    bool Close = true;
    if (OnCanClose) OnCanClose(this, Close);
    return Close;
}

bool TSaveDialog::AcceptNames(const std::vector<String>& Names) {
    if (!TOpenDialog::AcceptNames(Names)) return false;
    if (!Options().Contains(TOpenOption::ofOverwritePrompt) || !FileExists(Names.front())) return true;
    return MessageDlg(Names.front() + " already exists.\nDo you want to replace it?", TMsgDlgType::mtConfirmation,
                      {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) == mrYes;
}

bool TOpenDialog::Execute() {
    const String Caption = FTitle.empty() ? DefaultTitle() : FTitle;
    if (Application->Unattended()) {
        ReportUnattended(Caption, FFileName);
        return false;
    }
    if (OnShow) OnShow(this);
    TFileChooser Chooser(*this, Caption);
    const bool Ok = Chooser.ShowModal() == mrOk;
    if (OnClose) OnClose(this);
    if (!Ok) return false;
    FFiles = Chooser.Chosen();
    FFileName = FFiles.front();
    FFilterIndex = Chooser.FilterIndex();
    return true;
}
