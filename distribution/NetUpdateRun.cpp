// TNetUpdate: the update run: actions, what's-new and licence texts, the file list, the
// downloads of its entries and the actions after them.
#include "distribution/NetUpdate.h"

#include <array>
#include <bitset>
#include <cerrno>
#include <string_view>
#include <unordered_set>

#include "distribution/NetUpdateInstall.h"
#include "distribution/cabfdi.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Process.h"
#include "platform/win/Shell.h"

namespace {

String ProgramFolder() { return ExtractFileDir(GetModuleName(HInstance)); }

String StreamText(TMemoryStream* Stream) {
    return String(static_cast<const char*>(Stream->Memory()), size_t(Stream->Size()));
}

TUpdateTextKind TextKind(const String& Text) {
    if (UpperCase(Text.substr(0, 5)) == "{\\RTF") return TUpdateTextKind::utRTF;
    return ContainsStr(Text, "</") ? TUpdateTextKind::utMarkup : TUpdateTextKind::utPlain;
}

String ValueOr(const String& Value, const String& Default) { return Value.empty() ? Default : Value; }

}  // namespace

Int64 TFileList::TotalSize() const {
    Int64 Total = 0;
    for (Integer I = 0; I < Count(); ++I) Total += GetItem(I)->FileSize();
    return Total;
}

Int64 TFileList::CompletedSize() const {
    Int64 Total = 0;
    for (Integer I = 0; I < FActiveItem && I < Count(); ++I) Total += GetItem(I)->FileSize();
    return Total;
}

void TFileList::Retain(const std::vector<bool>& Kept) {
    Integer Next = 0;
    for (Integer I = 0; I < Count(); ++I)
        if (size_t(I) >= Kept.size() || Kept[size_t(I)]) ExchangeItems(Next++, I);
    while (Count() > Next) Delete(Count() - 1);
}

void TNetUpdate::DoUpdate(bool InitPath) {
    FCancelled = false;
    if (InitPath) SetCurrentDir(ProgramFolder());
    DoStatus(968, FThreaded ? "Threaded update" : "Non threaded update", 0, 0);
    DoStatus(966, GetOSVersion(), 0, 0);
    DoStatus(967, GetIEVersion(), 0, 0);
    DoStatus(969, GetIDE(), 0, 0);
    DoStatus(970, GetInstalledIDEs(), 0, 0);
    FAppComponentDownloaded = false;
    FFTPDirChanged = false;
    FDownloadsComplete = false;
    FRestartAgreed = FSuccessAtHandOver = false;
    FUpdateAddress.clear();
    FControlFileName.clear();
    DoStatus(963, Version(), 0, 0);

    if (StartConnection() != 0) return;
    if (FUpdateType == TNetUpdateType::ftpUpdate) {
        if (FHost.empty()) throw Exception("No host specified");
        if (FTPConnect() == -1) Error();
    }
    const auto Stop = [this] {
        FAppUpdate = false;
        StopConnection();
    };
    if ((!FConnect && FUpdateType != TNetUpdateType::fileUpdate) || GetControlFile() != 0 || !UpdateAllowed())
        return Stop();
    if (!FForceUpdate && DoVersionCheck() == 7) return Stop();
    if (HandleActions() == -1) return Stop();

    Integer Answer = 0;
    std::unique_ptr<TMemoryStream> WhatsNew(GetWhatsNewStream());
    if (WhatsNew) Answer = WhatsNewDialog(WhatsNew.get());
    std::unique_ptr<TMemoryStream> EULA(GetEULAStream());
    if (Answer == 0 && EULA) Answer = EULADialog(EULA.get());
    if (Answer == -1 || GetFileDetails() <= 0) return Stop();

    bool Complete = false;
    if (ProcessFileDetails() == 0) {
        if (FShowDownloadProgress) {
            FProgressShown = true;
            OnMainThread([this] { UI().ShowProgress(true); });
        }
        Integer Files;
        {
            const TScopeGuard HideProgress([this] {
                if (!FProgressShown) return;
                FProgressShown = false;
                OnMainThread([this] { UI().ShowProgress(false); });
            });
            Files = GetFileUpdates();
        }
        Complete = Files == 0 && UpdateActions() == 0;
    }
    StopConnection();
    // An update that waits for the restart program succeeds when it is handed over.
    FSuccessAtHandOver = Complete && AppNeedsRestart();
    if (Complete && !FCancelled && !FSuccessAtHandOver) DoSuccess();
    if (AppNeedsRestart() && !FThreaded) DoRestart();
}

void TNetUpdate::DoSuccess() {
    if (OnSuccess) OnSuccess(this);
}

void TNetUpdate::DoSetAppParamsBefore(String& Params) {
    if (OnSetAppParamBefore) OnSetAppParamBefore(this, Params);
}

void TNetUpdate::DoSetAppParamsAfter(String& Params) {
    if (OnSetAppParamAfter) OnSetAppParamAfter(this, Params);
}

void TNetUpdate::StartProgram(const String& Program, const String& Params) {
    constexpr INT ShowNormal = 1;  // the window layer's SW_SHOWNORMAL
    ShellExecute(nullptr, "open", Program.c_str(), Params.c_str(), nullptr, ShowNormal);
}

void TNetUpdate::ShowHTMLDialog(const String& Address) {
    bool Shown = false;
    OnMainThread([&] { Shown = UI().ShowHTMLDialog(Address); });
    if (!Shown) throw Exception("Cannot show the page " + Address);
}

// ---------------------------------------------------------------------------------------------
// Actions

Integer TNetUpdate::HandleActions() {
    const auto File = ControlFile();
    const String Message = File->MultiLine("action", "msg");
    if (!Message.empty()) {
        DoStatus(934, "", 3, 0);
        OnMainThread([&] { UI().ShowMessage(Message); });
    }
    const String Page = ExpandPrefixes(File->Text("action", "htmldlg"));
    if (!Page.empty()) {
        DoStatus(935, "", 7, 0);
        ShowHTMLDialog(Page);
    }
    const String Program = ExpandPrefixes(File->Text("action", "runbefore"));
    String Params = File->Text("action", "runbeforeparam");
    DoSetAppParamsBefore(Params);
    if (!Program.empty()) StartProgram(Program, Params);
    if (OnCustomProcess) OnCustomProcess(this, File->Text("custom", "processmsg"), File->Text("custom", "processparam"));
    const String Link = ExpandPrefixes(File->Text("action", "showURL"));
    if (!Link.empty()) {
        DoStatus(942, "", 3, 0);
        StartProgram(Link, "");  // opened by the link opener, for web and mail addresses only
    }
    const String Query = File->MultiLine("action", "query");
    if (!Query.empty()) {
        DoStatus(936, "", 3, 0);
        bool Yes = false;
        OnMainThread([&] { Yes = UI().Confirm(Query); });
        if (!Yes) {
            FAppUpdate = false;
            return -1;
        }
    }
    return FCancelled ? -1 : 0;
}

Integer TNetUpdate::UpdateActions() {
    if (FCancelled) return -1;
    if (FPostUpdateInfo.Enabled) {
        bool AllowPost = true;
        if (OnBeforePost) OnBeforePost(this, AllowPost);
        if (AllowPost) {
            DoPostUpdateInfo();
            bool AllowPostResult = true;
            if (OnProcessPostResult) OnProcessPostResult(this, AllowPostResult);
            if (!AllowPostResult) return -1;
        }
    }
    const auto File = ControlFile();
    FUpdateAddress = File->Text("action", "updateURL");
    // With application components the release is whole only once the restart program has put them
    // in place: it records the release then.
    String Why;
    if (FDownloadsComplete && !AppNeedsRestart() && !ReleaseRecord().Write(Why)) ReportUnrecorded(Why);
    if (FUtility && FApplyPatch) ExtractPatcher();
    const String Program = ExpandPrefixes(File->Text("action", "runafter"));
    String Params = File->Text("action", "runafterparam");
    DoSetAppParamsAfter(Params);
    if (!Program.empty()) StartProgram(Program, Params);
    DoStatus(948, "", 3, 0);
    return 0;
}

// The date goes last: a client ended between the two looks for the release again, at the address
// it was given, instead of taking the release as installed and looking where it no longer is.
TUpdateRecord TNetUpdate::ReleaseRecord() {
    TUpdateRecord Record(FLastURLEntry);
    if (!FUpdateAddress.empty()) {
        DoStatus(941, "", 3, 0);
        if (UpdateAddressAccepted(FUpdateAddress)) Record.SetAddress(FUpdateAddress);
    }
    if (FRegistryDate) Record.SetDate(FNewVersionDate);
    return Record;
}

// A new control-file address is taken only from a signed control file, and never trades HTTPS
// for a plain address.
bool TNetUpdate::UpdateAddressAccepted(const String& Address) {
    const bool Downgrade = StartsText("https://", FControlFileAddress) && !StartsText("https://", Address);
    if (FControlFileVerified && !Downgrade) return true;
    Refuse(985, Address, 1, 0, Address,
           Downgrade ? "it would trade HTTPS for an unprotected address" : "the control file naming it is not signed");
    return false;
}

// ---------------------------------------------------------------------------------------------
// What's new and licence

TMemoryStream* TNetUpdate::FetchDialogText(const String& Section, bool WhatsNew) {
    String Address = ControlFile()->Text(Section + FLanguageID, "file");
    if (Address.empty()) return nullptr;
    if (WhatsNew && OnBeforeFileDownload) OnBeforeFileDownload(this, 0, Address, Address);
    DoStatus(WhatsNew ? 937 : 939, "", WhatsNew ? 12 : 13, 0);
    return DownloadToStream(Address);
}

TMemoryStream* TNetUpdate::GetWhatsNewStream() { return FetchDialogText("whatsnew", true); }
TMemoryStream* TNetUpdate::GetEULAStream() { return FetchDialogText("eula", false); }

TStringList* TNetUpdate::GetWhatsNew() {
    std::unique_ptr<TMemoryStream> Stream(GetWhatsNewStream());
    if (!Stream) return nullptr;
    auto List = new TStringList;
    List->SetText(StreamText(Stream.get()));
    return List;
}

TStringList* TNetUpdate::GetEULA() {
    std::unique_ptr<TMemoryStream> Stream(GetEULAStream());
    if (!Stream) return nullptr;
    auto List = new TStringList;
    List->SetText(StreamText(Stream.get()));
    return List;
}

Integer TNetUpdate::WhatsNewDialog(TMemoryStream* Stream) {
    const String Text = StreamText(Stream);
    const TUpdateTextKind Kind = TextKind(Text);
    if (OnDownloadedWhatsNew && Kind != TUpdateTextKind::utRTF) {
        TStringList Lines;
        Lines.SetText(Text);
        Integer Res = 1;
        OnDownloadedWhatsNew(this, &Lines, Res);
        return Res != 1 ? -1 : 0;
    }
    const auto File = ControlFile();
    const TWhatsNewDialogInfo Info{ValueOr(File->Text("whatsnew", "caption"), "What's new"),
                                   ValueOr(File->Text("whatsnew", "okbtn"), "Ok"),
                                   ValueOr(File->Text("whatsnew", "cancelbtn"), "Cancel"), Text, Kind};
    bool Accepted = false;
    OnMainThread([&] { Accepted = UI().WhatsNew(Info); });
    if (Accepted) return 0;
    DoStatus(938, "", 14, 0);
    return -1;
}

Integer TNetUpdate::EULADialog(TMemoryStream* Stream) {
    Integer Result = 0;
    const String Text = StreamText(Stream);
    const TUpdateTextKind Kind = TextKind(Text) == TUpdateTextKind::utRTF ? TUpdateTextKind::utRTF : TUpdateTextKind::utPlain;
    if (OnDownloadedEULA) {
        TStringList Lines;
        Lines.SetText(Text);
        Integer Res = 1;
        OnDownloadedEULA(this, &Lines, Res);
        if (Res != 1) Result = -1;
        if (Kind == TUpdateTextKind::utRTF) return Result;
    }
    const auto File = ControlFile();
    const TEULADialogInfo Info{File->Text("eula", "caption"), ValueOr(File->Text("eula", "okbtn"), "Ok"),
                               ValueOr(File->Text("eula", "accept"), "I accept"),
                               ValueOr(File->Text("eula", "notaccept"), "I do not accept"), Text, Kind};
    bool Accepted = false;
    OnMainThread([&] { Accepted = UI().EULA(Info); });
    return Accepted ? Result : -1;
}

TStringList* TNetUpdate::NewWhatsNew(bool showdialog) {
    if (StartConnection() != 0) return nullptr;
    if (FUpdateType == TNetUpdateType::ftpUpdate && FTPConnect() == -1) Error();
    std::unique_ptr<TStringList> Result;
    if ((FConnect || FUpdateType == TNetUpdateType::fileUpdate) && GetControlFile() == 0 && DoVersionCheck() != 7) {
        std::unique_ptr<TMemoryStream> Stream(GetWhatsNewStream());
        if (Stream && Stream->Size() > 0 && TextKind(StreamText(Stream.get())) != TUpdateTextKind::utRTF) {
            Result = std::make_unique<TStringList>();
            Result->SetText(StreamText(Stream.get()));
            if (OnDownloadedWhatsNew && !showdialog) {
                Integer Res = 0;
                OnDownloadedWhatsNew(this, Result.get(), Res);
                Stream->Clear();
                const String Edited = Result->Text();
                Stream->Write(Edited.data(), Integer(Edited.size()));
            }
        }
        if (Stream && showdialog) WhatsNewDialog(Stream.get());
    }
    StopConnection();
    return Result.release();
}

// ---------------------------------------------------------------------------------------------
// File list

Integer TNetUpdate::GetFileDetails() {
    FFileList->Clear();
    FHashesGiven = false;
    const auto File = ControlFile();
    const Integer Count = File->Int("files", "count", 0);
    if (Count <= 0) return Count;
    DoStatus(943, "", 3, 0);
    // The keys of a file section and what each sets. An absent key leaves the entry's default,
    // which is what an empty value gives; the paths go through ExpandPrefixes even so, as the
    // prefix event hears every path.
    using TSection = TUpdateControlSection;
    struct TFileKey {
        std::string_view Key;
        void (*Set)(TNetUpdate& Update, TFileDescription& Entry, std::string_view Value);
        bool Path = false;
    };
    static constexpr TFileKey FileKeys[] = {
        {"url", [](TNetUpdate& U, TFileDescription& E, std::string_view V) { E.SetURL(U.ExpandPrefixes(String(V))); },
         true},
        {"localversion",
         [](TNetUpdate& U, TFileDescription& E, std::string_view V) { E.SetLocalVersion(U.ExpandPrefixes(String(V))); },
         true},
        {"newversion", [](TNetUpdate&, TFileDescription& E, std::string_view V) { E.SetNewVersion(String(V)); }},
        {"newsize", [](TNetUpdate&, TFileDescription& E, std::string_view V) { E.SetNewSize(TSection::IntValue(V, 0)); }},
        {"newchecksum",
         [](TNetUpdate&, TFileDescription& E, std::string_view V) { E.SetNewCheckSum(TSection::IntValue(V, -1)); }},
        {"customversion", [](TNetUpdate&, TFileDescription& E, std::string_view V) { E.SetNewCustomVer(String(V)); }},
        {"date", [](TNetUpdate&, TFileDescription& E, std::string_view V) { E.SetNewDate(String(V)); }},
        {"time", [](TNetUpdate&, TFileDescription& E, std::string_view V) { E.SetNewTime(String(V)); }},
        {"descr", [](TNetUpdate&, TFileDescription& E, std::string_view V) { E.SetDescription(String(V)); }},
        {"targetdir",
         [](TNetUpdate& U, TFileDescription& E, std::string_view V) {
             const String TargetDir = U.ExpandPrefixes(String(V));
             E.SetTargetDir(TargetDir.empty() ? TargetDir : IncludeTrailingPathDelimiter(TargetDir));
         },
         true},
        {"compressed", [](TNetUpdate&, TFileDescription& E, std::string_view V) { E.SetCompressed(TSection::FlagValue(V)); }},
        {"filesize", [](TNetUpdate&, TFileDescription& E, std::string_view V) { E.SetFileSize(TSection::IntValue(V, 0)); }},
        {"mandatory", [](TNetUpdate&, TFileDescription& E, std::string_view V) { E.SetMandatory(TSection::FlagValue(V)); }},
        {"preselect",
         [](TNetUpdate&, TFileDescription& E, std::string_view V) { E.SetPreselect(TSection::FlagValue(V, true)); }},
        {"hidden", [](TNetUpdate&, TFileDescription& E, std::string_view V) { E.SetHidden(TSection::FlagValue(V)); }},
        {"sha256", [](TNetUpdate&, TFileDescription& E, std::string_view V) { E.SetSHA256(Trim(String(V))); }},
    };
    for (const String& Section : File->FileSections(Count)) {
        // One walk over the section finds every key; the first of equal keys counts.
        std::array<std::string_view, std::size(FileKeys)> Values{};
        std::bitset<std::size(FileKeys)> Found;
        File->Section(Section).ForEachKey([&](std::string_view Key, std::string_view Value) {
            for (size_t K = 0; K < std::size(FileKeys); ++K)
                if (FileKeys[K].Key == Key) {
                    if (!Found[K]) Values[K] = Value;
                    Found.set(K);
                    break;
                }
        });
        TFileDescription* Entry = FFileList->Add();
        for (size_t K = 0; K < std::size(FileKeys); ++K)
            if (Found[K] || FileKeys[K].Path) FileKeys[K].Set(*this, *Entry, Values[K]);
        FHashesGiven = FHashesGiven || !Entry->SHA256().empty();
    }
    return Count;
}

Integer TNetUpdate::ProcessFileDetails() {
    std::vector<bool> Kept;
    for (Integer I = 0; I < FFileList->Count(); ++I) {
        const TFileDescription& Entry = *FFileList->GetItem(I);
        if (StatusShown())
            DoStatus(971, (FHideURLInLogFile ? URLtoFile(Entry.URL()) : Entry.URL()) + "[" + Entry.LocalVersion() +
                              ",nv=" + Entry.NewVersion() + ",nd=" + Entry.NewDate() + ",ns=" +
                              IntToStr(Entry.NewSize()) + ",nc=" + IntToStr(Entry.NewCheckSum()) + "]", 0, 0);
        bool Keep;
        if (!Entry.LocalVersion().empty() && !Entry.NewDate().empty()) {
            TDateTime Age;
            Keep = !(FileAge(Entry.LocalVersion(), Age) && Age >= ParseDateTime(Entry.NewDate(), Entry.NewTime()));
        } else {
            String NewVersion = Entry.NewVersion(), LocalVersion = Entry.LocalVersion();
            Keep = CompareFileVersion(NewVersion, LocalVersion, Entry.NewSize(), Entry.NewCheckSum());
            if (!Keep)
                DoStatus(930, "", 0, 0);
            else if (OnFileVersionCheck && !Entry.NewCustomVer().empty())
                OnFileVersionCheck(this, Entry.NewCustomVer(), LocalVersion, Keep);
        }
        Kept.push_back(Keep);
    }
    FFileList->Retain(Kept);
    if (OnGetFileList && FFileList->Count() > 0) {
        TStringList Lines;
        for (Integer I = 0; I < FFileList->Count(); ++I) Lines.Add(FFileList->GetItem(I)->Description());
        OnGetFileList(this, &Lines);
        Kept.clear();
        for (Integer I = 0; I < FFileList->Count() && I < Lines.Count(); ++I)
            Kept.push_back(!Lines.Strings(I).empty() || FFileList->GetItem(I)->Mandatory());
        FFileList->Retain(Kept);
    }
    return FFileList->Count() == 0 ? -1 : 0;
}

bool TNetUpdate::IsApplicationComponent(const String& Name) const {
    return std::any_of(FAppComps.begin(), FAppComps.end(),
                       [&Name](const String& Component) { return SameText(Component, Name); });
}

Integer TNetUpdate::GetFileUpdates() {
    using enum TNetUpdateUpdate;
    const String Staging = StagingFolder();
    if (Staging.empty()) {
        FAppUpdate = false;
        return -1;
    }
    const TScopeGuard RemoveStaging([&Staging] { RemoveFolderTree(Staging); });
    // Downloads are made side by side in one folder; an entry whose name is taken there, or whose
    // download is unpacked, expanded or patched, has a folder of its own.
    CreateDir(Staging + "files");
    CreateDir(Staging + "entries");
    std::unordered_set<String> Names;
    TUpdateInstall Install(Staging + InstallJournalName);
    Integer Result = 0;
    bool Declined = false;
    TNetUpdateUpdate Mode = FUpdateUpdate;
    const Integer Count = FFileList->Count();
    for (Integer Index = 0; Index < Count && !FCancelled; ++Index) {
        TFileDescription& Entry = *FFileList->GetItem(Index);
        if (Mode != wuuSilent) {
            const String Question = Mode == wuuPromptAll ? NetUpdateStatusText(909) + URLtoFile(Entry.URL())
                                                         : NetUpdateStatusText(910);
            bool Yes = false;
            OnMainThread([&] { Yes = UI().Confirm(Question); });
            if (!Yes) {
                Declined = true;
                if (Mode == wuuPromptOnce) break;
                continue;
            }
        }
        String Address = Entry.URL();
        FFileList->SetActiveItem(Index);
        if (OnBeforeFileDownload) OnBeforeFileDownload(this, Index + 1, Entry.Description(), Address);
        const String LocalName = URLtoFile(Address);
        const bool OwnFolder = Entry.Compressed() || UpperCase(ExtractFileExt(LocalName)) == ".PAT" ||
                               !Names.insert(LocalName).second;
        const String Stage = OwnFolder ? Staging + "entries/" + IntToStr(Index) + "/" : Staging + "files/";
        if ((OwnFolder && !CreateDir(Stage)) || !URLGetFile(FConnect, Address, false, Stage, &Entry)) {
            DoStatus(946, Address, 2, 9);
            FAppUpdate = false;
            Result = -1;
        } else if (!StageEntry(Entry, Stage, LocalName, Install)) {
            FAppUpdate = false;
            Result = -1;
        }
        if (Mode == wuuPromptOnce) Mode = wuuSilent;
    }
    // Application components are put in place by the restart program once the application has
    // ended: the rest of the release is installed only when that restart is agreed and its
    // program is ready to run, so that the application and its files stay of one release.
    if (Result == 0 && !FCancelled && AppNeedsRestart()) {
        FRestartAgreed = RestartAllowed();
        if (!FRestartAgreed) {
            DoStatus(993, "", 3, 0);
        } else if (!PrepareRestartProgram()) {
            DoStatus(950, RestartProgram() + "; nothing of the update was installed", 1, Integer(errno));
            FRestartAgreed = false;
        }
        if (!FRestartAgreed) {
            FAppUpdate = false;
            Result = -1;
        }
    }
    // Nothing is installed unless every file chosen arrived and was made ready.
    if (Result == 0 && !FCancelled && !InstallStaged(Install)) {
        FAppUpdate = false;
        Result = -1;
    }
    FDownloadsComplete = Result == 0 && !Declined && !FCancelled;
    return Result;
}

// What an entry leaves where it was downloaded before (the temporary folder, else its target
// folder) goes there: application components for the restart program, cabinets not unpacked,
// patches not applied, files without a target folder.
bool TNetUpdate::StageEntry(const TFileDescription& Entry, const String& Stage, const String& LocalName,
                            TUpdateInstall& Install) {
    const String Downloaded = Stage + LocalName;
    const String DownloadFolder = FUseWinTempDir ? WinTempDir() : Entry.TargetDir();
    const auto Leave = [&] { Install.Add(Downloaded, DownloadFolder + LocalName); };
    if (IsApplicationComponent(LocalName)) {
        FAppComponentDownloaded = true;
        DoStatus(962, LocalName, 0, 0);
        Leave();
        return true;
    }
    const String Extension = UpperCase(ExtractFileExt(LocalName));
    const bool Unpack = FExtractCAB && Entry.Compressed();
    // A compressed file goes where it belongs: its target folder, else the current one.
    const String Folder = !Entry.TargetDir().empty() ? Entry.TargetDir()
                          : Unpack                   ? IncludeTrailingPathDelimiter(GetCurrentDir())
                                                     : DownloadFolder;
    if (Extension != ".CAB" && Extension != ".PAT") {
        const String Ready = Unpack ? ExpandLZFile(Downloaded) : Downloaded;
        Install.Add(Ready, Folder + ExtractFileName(Ready));
        return true;
    }
    bool Used = false;
    if (Extension == ".CAB" && Unpack) {
        const String Members = ExcludeTrailingPathDelimiter(Stage) + ".cab/";
        if (!UnpackCabinet(Downloaded, Members)) return false;
        Install.AddTree(Members, Folder);
        Used = true;
    } else if (Extension == ".PAT" && FApplyPatch && !Entry.LocalVersion().empty()) {
        if (!StagePatch(Entry, Downloaded, Stage, Install)) return false;
        Used = true;
    }
    // A cabinet unpacked or a patch applied stays only when intermediate files are kept.
    if (!Used || FKeepIntermediateFiles) Leave();
    return true;
}

bool TNetUpdate::InstallStaged(TUpdateInstall& Install) {
    if (Install.Commit()) return true;
    Refuse(973, Install.FailedTarget(), 19, 7, Install.FailedTarget(),
           Install.Failure() + "; nothing of the update was installed");
    return false;
}

bool TNetUpdate::UnpackCabinet(const String& Cabinet, const String& Folder) {
    String Failure;
    if (::ExtractCAB(Cabinet, Folder, &Failure) != 0) {
        Refuse(947, Cabinet + " (" + Failure + ")", 8, 0, Cabinet, Failure);
        return false;
    }
    if (!FKeepIntermediateFiles) DeleteFile(Cabinet);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Patches

String TNetUpdate::PatcherPath() {
    return (FUseWinTempDir ? WinTempDir() : IncludeTrailingPathDelimiter(GetCurrentDir())) + "patcher.exe";
}

// The patch tool gets the patch and a copy of the installed file (full paths, the copy under the
// installed file's name); the patched copy is installed with the rest of the update. Its verbose
// output goes where its standard output goes.
bool TNetUpdate::StagePatch(const TFileDescription& Entry, const String& PatchFile, const String& Stage,
                            TUpdateInstall& Install) {
    const String Installed = Entry.LocalVersion();
    const String Copy = Stage + "patched/" + ExtractFileName(NormalizePath(Installed));
    const auto Failed = [&](const String& Why) {
        Refuse(992, Installed, 2, Integer(GetLastError()), Installed, Why);
        return false;
    };
    if (!CreateDir(Stage + "patched") || !CopyFile(Installed.c_str(), Copy.c_str(), FALSE))
        return Failed("the installed file cannot be read: " + SysErrorMessage(GetLastError()));
    const String Patcher = FUtility && !FileExists(PatcherPath()) ? ExtractPatcher() : PatcherPath();
    std::vector<String> Arguments{Patcher};
    if (FLogging) Arguments.push_back("-v");
    Arguments.push_back(PatchFile);
    Arguments.push_back(Copy);
    if (!RunAndWait(Arguments)) {
        const DWORD Code = GetLastError();
        return Failed(Code > 8192 ? "the patch tool ended with exit code " + IntToStr(Integer(Code - 8192))
                                  : String("the patch tool could not be started"));
    }
    Install.Add(Copy, Installed);
    return true;
}

bool TNetUpdate::RunAndWait(const std::vector<String>& Arguments) {
    DoStatus(18, "Exec: " + Join(Arguments, " "), 18, 0);
    const bool StatusWindow = FUtility && FUtility->ShowAnimation;
    if (StatusWindow)
        OnMainThread([this] { UI().ShowStatusWindow(FUtility->StatusCaption, FUtility->StatusMessage); });
    const HANDLE Process = StartProcess(Arguments, "");
    if (Process) WaitForSingleObject(Process, INFINITE);
    if (StatusWindow) OnMainThread([this] { UI().HideStatusWindow(); });
    if (!Process) return false;
    DWORD ExitCode = 1;
    GetExitCodeProcess(Process, &ExitCode);
    CloseHandle(Process);
    if (ExitCode != 0) SetLastError(ExitCode + 8192);
    return ExitCode == 0;
}
