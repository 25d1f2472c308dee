// TNetCopy: items, the run over the list, the progress texts and the routines every transfer uses.
#include "distribution/NetCopy.h"

#include "platform/core/Thread.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"

namespace {

constexpr Cardinal NetCopyVersion = 0x02040501;  // 2.4.5.1

bool IsFtpTransfer(TNetCopyProtocol Protocol) {
    return Protocol == TNetCopyProtocol::wpFtp || Protocol == TNetCopyProtocol::wpFtpUpload;
}

// A worker thread that hands the run to the main thread and waits for it.
class TNCopyThread : public TThread {
public:
    explicit TNCopyThread(TNetCopy* ANetCopy) : FNetCopy(ANetCopy) {}

protected:
    void Execute() override { Synchronize([this] { FNetCopy->DoCopy(); }); }

private:
    TNetCopy* FNetCopy;
};

// Raised inside a temporary file's writer to discard the file.
class EDiscardFile : public EAbort {
public:
    EDiscardFile() : EAbort("") {}
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Items

TNetCopyItem::TNetCopyItem(TCollection* Collection) : TCollectionItem(Collection) {}

// Leaves the list while still an item, so that the list sees whether it was active.
TNetCopyItem::~TNetCopyItem() { SetCollection(nullptr); }

void TNetCopyItem::SetActive(bool Value) {
    if (Value == FActive) return;
    FActive = Value;
    if (auto* Items = dynamic_cast<TNetCopyItems*>(Collection())) Items->FInactiveItems += Value ? -1 : 1;
}

void TNetCopyItem::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TNetCopyItem*>(Source);
    if (!Other) return;
    SetActive(Other->FActive);
    FAuthenticate = Other->FAuthenticate;
    FCopyNewerOnly = Other->FCopyNewerOnly;
    SetDisplayURL(Other->DisplayURL());
    FFileDate = Other->FFileDate;
    SetFTPHost(Other->FTPHost());
    SetFTPUserID(Other->FTPUserID());
    SetFTPPassword(Other->FTPPassword());
    FFTPPort = Other->FFTPPort;
    FHTTPCommand = Other->FHTTPCommand;
    FProtocol = Other->FProtocol;
    FTargetDir = Other->FTargetDir;
    FTargetFilename = Other->FTargetFilename;
    FURL = Other->FURL;
    SetHTTPUserID(Other->HTTPUserID());
    SetHTTPPassword(Other->HTTPPassword());
}

const TNetCopyItem::TSeldom& TNetCopyItem::Seldom() const {
    static const TSeldom None;
    return FSeldom ? *FSeldom : None;
}

TNetCopyItem::TSeldom& TNetCopyItem::OwnSeldom() {
    if (!FSeldom) FSeldom = std::make_unique<TSeldom>();
    return *FSeldom;
}

void TNetCopyItem::SetSeldom(String TSeldom::*Field, const String& Value) {
    if (FSeldom || !Value.empty()) OwnSeldom().*Field = Value;
}

// An item being made is not yet a TNetCopyItem to look at, and a new item is active; one that
// comes from another list may come inactive.
void TNetCopyItems::Notify(TCollectionItem* Item, TCollectionNotification Action) {
    TOwnedCollection::Notify(Item, Action);
    const auto* NetItem = dynamic_cast<const TNetCopyItem*>(Item);
    if (!NetItem || NetItem->Active()) return;
    if (Action == TCollectionNotification::cnAdded) ++FInactiveItems;
    if (Action == TCollectionNotification::cnExtracting) --FInactiveItems;
}

Integer TNetCopyItems::SuccessCount() const {
    Integer Count = 0;
    for (Integer I = 0; I < this->Count(); ++I) Count += Items(I)->Success();
    return Count;
}

// ---------------------------------------------------------------------------------------------
// The component and its run

TNetCopy::TNetCopy(TComponent* AOwner)
    : TComponent(AOwner), TNetConnectionSettings("NetCopy"), FItems(std::make_unique<TNetCopyItems>(this)) {}

TNetCopy::~TNetCopy() { CloseSession(); }

String TNetCopy::Version() const {
    return IntToStr(Integer(NetCopyVersion >> 24)) + "." + IntToStr(Integer((NetCopyVersion >> 16) & 0xFF)) + "." +
           IntToStr(Integer((NetCopyVersion >> 8) & 0xFF)) + "." + IntToStr(Integer(NetCopyVersion & 0xFF));
}

TNetCopyStatus TNetCopy::LastUpdateStatus() const {
    for (Integer I = 0; I < FItems->Count(); ++I)
        if (!FItems->Items(I)->Success()) return TNetCopyStatus::wusFailed;
    return TNetCopyStatus::wusSuccess;
}

void TNetCopy::Execute() { DoCopy(); }

void TNetCopy::DoCopy() {
    using enum TNetCopyProtocol;
    // The progress window; a cancel is cleared here, at the start of the run, and nowhere else.
    FProgress = TNetCopyProgressState();
    FStep = TProgressStep();
    FProgress.Caption = FDlgCaption + " ...";
    FDialogDone = false;
    FFormClosed = false;
    FCancelRequested = false;
    if (TNetCopyUI* UI = NetCopyUI()) UI->CreateProgressWindow(*this);
    // A run that an exception ends takes its window with it: it would stay up for good, closing
    // refused until the run was done.
    const TScopeGuard EndWindow([this] {
        if (FDialogDone) return;
        FDialogDone = true;
        if (TNetCopyUI* UI = NetCopyUI()) UI->FinishProgressWindow(*this, false);
    });

    OpenSession();
    CurrentFileNumber = 0;
    KeptTargetDir.clear();
    FFolderMade.clear();
    // Copies a run could not place (it ended by an exception) are removed with it.
    TAtomicSaveBatch FileCopies;
    FFileCopies = &FileCopies;
    FFileCopyItems.clear();
    FFtpPending.clear();
    const TScopeGuard EndCopies([this] { FFileCopies = nullptr; });

    bool Whole = true;
    const Integer Count = FItems->Count();
    for (Integer Index = 0; Index < Count; ++Index) {
        TNetCopyItem* Item = FItems->Items(Index);
        if (!Item->Active()) continue;
        ++CurrentFileNumber;
        if (Item->FSeldom) Item->FSeldom->FServerReply.clear();
        if (OnFileStart) OnFileStart(this, Index);
        switch (Item->Protocol()) {
            case wpFile: SetCaption(FDlgCopying + " ..."); break;
            case wpFtpUpload:
            case wpHttpUpload:
            case wpMultiFtpUpload: SetCaption(FDlgUpload + " ..."); break;
            case wpHttp:
            case wpFtp:
            case wpMultiFtp: SetCaption(FDlgDwnload + " ..."); break;
            default: break;
        }
        TRun Run{Index, Item, Item->FileDate(), false};
        // The connection stays open only for a next active FTP item on the same server and login.
        TNetCopyItem* Next = Index + 1 < Count ? FItems->Items(Index + 1) : nullptr;
        bool Keep = Next && Next->Active() && IsFtpTransfer(Item->Protocol()) && IsFtpTransfer(Next->Protocol()) &&
                    Item->ConnectionKey() == Next->ConnectionKey();
        bool Result = RunItem(Run, Keep);
        Item->FNewFileDate = Run.Date;
        Item->FSuccess = Result && !FCancelRequested;
        Item->FCancelled = FCancelRequested;
        Item->FNoNewVersion = Run.NoNewVersion;
        Whole = Whole && Item->FSuccess;
        if (Result && Item->Protocol() == wpFile) FFileCopyItems.push_back(Index);
        if (!FAllOrNothing && (FCancelRequested || !(Next && Next->Active() && Next->Protocol() == wpFile)))
            PlaceFileCopies();
        if (FCancelRequested) break;
        if (OnFileDone) OnFileDone(this, Index);
        if (!Whole && FAllOrNothing) break;
    }
    if (FAllOrNothing) FinishAllOrNothing(Whole);

    CloseSession();
    TNetCopyUI* UI = NetCopyUI();
    if (FShowOpenFile || FShowOpenFolder) {
        if (OnCopyDone) OnCopyDone(this);
        FDialogDone = true;
        if (UI) UI->FinishProgressWindow(*this, true);
    } else {
        FDialogDone = true;
        if (UI) UI->FinishProgressWindow(*this, false);
        ProcessMessages();
        if (OnCopyDone) OnCopyDone(this);
    }
}

bool TNetCopy::RunItem(TRun& Run, bool Keep) {
    using enum TNetCopyProtocol;
    const TNetCopyItem& Item = *Run.Item;
    switch (Item.Protocol()) {
        case wpHttp: return HTTPDownload(Run);
        case wpHttpUpload: return HTTPUpload(Run);
        case wpFile: return FileCopy(Run);
        case wpFtpUpload: return FTPUpload(Run, false, Item.URL(), Item.TargetFilename());
        case wpFtp: return FTPDownload(Run, true, Keep, Item.URL(), Item.TargetFilename());
        case wpMultiFtp: return MultiFTPDownload(Run);
        case wpMultiFtpUpload: return MultiFTPUpload(Run);
        case wpFtpDelete: return FTPDelete(Run);
        case wpFtpList: return FTPList(Run);
        case wpFtpTest: return FTPTest(Run);
    }
    return false;
}

void TNetCopy::OpenSession() {
    SessionHandle = nullptr;
    bool NeedsNetwork = false;
    for (Integer I = 0; I < FItems->Count(); ++I)
        NeedsNetwork |= FItems->Items(I)->Active() && FItems->Items(I)->Protocol() != TNetCopyProtocol::wpFile;
    if (!NeedsNetwork) return;
    const Int64 Timeout = Int64(FTimeout) * 1000;
    SessionHandle = OpenInternetSession(INTERNET_FLAG_NO_CACHE_WRITE, !FProxyUserID.empty() && !FProxyPassword.empty(),
                                        {Timeout, Timeout, Timeout});
    if (!SessionHandle) return;
    // A transfer waiting for a server keeps the window alive, so that its Cancel ends the wait, and
    // an upload that waits for the server to take the rest shows how far it got.
    InternetSetCancelCheck(SessionHandle, [this] {
        const auto Now = std::chrono::steady_clock::now();
        if (FServerPace && Now - FServerPaceShown >= std::chrono::milliseconds(100)) {
            FServerPaceShown = Now;
            FServerPace();
        }
        ProcessMessages();
        return FCancelRequested && !(FCleanupGraceEnd && Now < *FCleanupGraceEnd);
    });
}

bool TNetCopy::WithCleanupGrace(const std::function<bool()>& Step) {
    FCleanupGraceEnd = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    const TScopeGuard End([this] { FCleanupGraceEnd.reset(); });
    return Step();
}

void TNetCopy::CloseSession() {
    if (SessionHandle) InternetCloseHandle(SessionHandle);  // closes a kept connection with it
    SessionHandle = nullptr;
    KeptConnection = nullptr;
    KeptConnectionKey.clear();
}

void TNetCopy::ThreadExecute() {
    auto* Thread = new TNCopyThread(this);
    Thread->SetFreeOnTerminate(true);
    Thread->OnTerminate = [this](TObject*) { ThreadCopyDone = true; };
    Thread->Start();
}

void TNetCopy::ThreadExecAndWait() {
    ThreadCopyDone = false;
    ThreadExecute();
    while (!ThreadCopyDone) {
        if (TNetCopyUI* UI = NetCopyUI()) UI->ProcessMessages();
        else CheckSynchronize(10);
    }
}

// ---------------------------------------------------------------------------------------------
// Progress display and events

void TNetCopy::ProcessMessages() {
    if (TNetCopyUI* UI = NetCopyUI()) {
        UI->ProcessMessages();
        return;
    }
    // Unattended there is no window to keep alive, only calls that threads queued for this one:
    // looking now and then is enough, and a block then costs no system call for it.
    if (++FUnattendedPumps % 64 == 0 && IsMainThread()) CheckSynchronize(0);
}

void TNetCopy::UpdateProgress() {
    if (TNetCopyUI* UI = NetCopyUI()) UI->UpdateProgressWindow(*this);
}

void TNetCopy::SetCaption(const String& Caption) {
    FProgress.Caption = Caption;
    UpdateProgress();
}

void TNetCopy::SetAnimation(Integer Animation) {
    FProgress.Animation = Animation;
    UpdateProgress();
}

void TNetCopy::WriteFileLine(const String& Name, const String& ServerWord, const String& Place,
                             const std::optional<String>& Count) {
    String Prefix = Count ? *Count
                    : FItems->Count() < 2 ? String()
                                          : IntToStr(CurrentFileNumber) + " " + FDlgFileOfLabel + " " +
                                                IntToStr(FItems->ActiveItems()) + " : ";
    FProgress.FileLabel = FDlgFileLabel + " " + Prefix + Name;
    if (!ServerWord.empty()) FProgress.FileLabel += " " + ServerWord + " " + Place;
    UpdateProgress();
}

void TNetCopy::BlockStep(Int64 Done, Int64 Total, Cardinal Start, const String& Verb) {
    // An empty copied file shows as complete.
    bool EmptyCopy = Total == 0 && Verb == FDlgCopying;
    FStep = TProgressStep{true, Done, Total, Int64(GetTickCount() - Start), EmptyCopy || Total > 0};
    if (EmptyCopy) FProgress.Position = 100;
    else if (Total > 0) FProgress.Position = Integer(Round(double(Done) / double(Total) * 100));
    if (FShowCompletion) FProgress.Caption = Verb + " : " + IntToStr(FProgress.Position) + "% " + FDlgCompleted;
    UpdateProgress();
    if (OnCopyProgress) OnCopyProgress(this, CurrentFileNumber, Total, Done);
    ProcessMessages();
}

String TNetCopy::RateStr() const {
    return FStep.Taken ? TransferRateText(Round(double(FStep.Done) / double(FStep.Elapsed + 1) * 1000)) : String();
}

String TNetCopy::TimeLeftStr() const {
    return FStep.Taken ? TransferTimeText(FStep.Elapsed, FDlgTimeSec, FDlgTimeMin, FStep.Total, FStep.Done) : String();
}

String TNetCopy::ElapsedTimeStr() const {
    return FStep.Taken ? TransferTimeText(FStep.Elapsed, FDlgTimeSec, FDlgTimeMin, FStep.Total, 0) : String();
}

TNetCopyProgressState TNetCopy::ProgressState() const {
    TNetCopyProgressState State = FProgress;
    if (!FStep.Taken) return State;
    State.SizeLabel = FDlgProgressLabel + " " + TransferSizeText(FStep.Done);
    if (FStep.ShowsTotal) State.SizeLabel += " " + FDlgFileOfLabel + " " + TransferSizeText(FStep.Total);
    if (FWaitingForServer) State.SizeLabel += ", waiting for the server";
    State.RateLabel = FDlgRateLabel + " " + RateStr();
    State.TimeLabel = FDlgTimeLabel + " " + TimeLeftStr();
    State.ElapsedTimeLabel = FDlgElapsedTimeLabel + " " + ElapsedTimeStr();
    return State;
}

void TNetCopy::Error(Integer Code, const String& Info) {
    if (FCancelRequested) return;  // what a cancel broke off is no failure: the item says Cancelled
    if (OnError) OnError(this, Code);
    if (OnErrorInfo) OnErrorInfo(this, Code, Info);
}

void TNetCopy::URLNotFound(const String& Url) {
    if (FCancelRequested) return;
    if (OnURLNotFound) OnURLNotFound(this, Url);
}

bool TNetCopy::AllowOverwrite(const String& Target) {
    bool Allow = true;
    if (OnCopyOverWrite) OnCopyOverWrite(this, Target, Allow);
    return Allow;
}

bool TNetCopy::ClaimTarget(String& Target) {
    // Only the event and unique names ask whether the target is there: a copy into a folder of
    // many files spares the look for each.
    if (!OnCopyOverWrite && !FCreateUniqueFilenames) return true;
    // A copy of this run waiting for its place goes there first, so that the look sees it.
    if (!FAllOrNothing && FFileCopies->Holds(Target)) PlaceFileCopies();
    if (!FileExists(Target)) return true;
    if (!AllowOverwrite(Target)) return false;
    if (FCreateUniqueFilenames) Target = UniqueFileName(Target);
    return true;
}

bool TNetCopy::DateAllows(TRun& Run, TDateTime Found, const String& Name, bool NewerWins) {
    if (OnFileDateCheck) {
        bool Allow = true;
        Run.Date = Found;
        OnFileDateCheck(this, Run.Index, Found, Allow);
        return Allow;
    }
    bool Newer = Found > Run.Date;
    Run.Date = Found;
    if (Newer == NewerWins) return true;
    Run.NoNewVersion = true;
    if (OnNoNewFileFound) OnNoNewFileFound(this, Name, Found, Found);
    return false;
}

void TNetCopy::WriteLog(const String& Text) {
    if (FLogfileName.empty()) return;
    String Line = FormatDateTime("hh:nn dd/mm/yyyy : ", Now()) + Text + "\r\n";
    try {
        std::unique_ptr<TFileStream> Log;
        if (FileExists(FLogfileName)) {
            Log = std::make_unique<TFileStream>(FLogfileName, fmOpenWrite);
            Log->Seek(0, TSeekOrigin::soEnd);
        } else {
            Log = std::make_unique<TFileStream>(FLogfileName, fmCreate);
        }
        Log->WriteBuffer(Line.data(), Int64(Line.size()));
    } catch (const EStreamError&) {
        // The log is a help, never a reason to fail a transfer.
    }
}

String TNetCopy::TargetPath(const String& Directory, const String& Name) {
    String Target = JoinPath(Directory, Name);
    FLastTargetFile = Target;
    FLastTargetDir = Directory;
    return Target;
}

TNetCopy::TSaveResult TNetCopy::SaveThroughTemporary(const String& Target, const std::function<bool(TStream&)>& Fill,
                                                     TAtomicSaveBatch* Batch) {
    // The copies of a run mostly share a folder: it is looked for, and made, once.
    if (const String Folder = ExtractFilePath(Target); Folder != FFolderMade && CreateDirectoryPath(Folder))
        FFolderMade = Folder;
    bool Created = false;
    const auto Write = [&](TStream& Stream) {
        Created = true;
        if (!Fill(Stream)) throw EDiscardFile();
    };
    try {
        if (Batch)
            Batch->Save(Target, Write, FPrivateTargets);
        else
            SaveFileAtomically(Target, Write);
        return TSaveResult::srSaved;
    } catch (const EDiscardFile&) {
        return TSaveResult::srDiscarded;
    } catch (const EStreamError& E) {
        if (!Created) return TSaveResult::srNotCreated;
        Error(5, E.Message());  // written, but not kept (the disk refused it at the end)
        return TSaveResult::srDiscarded;
    }
}

void TNetCopy::FinishAllOrNothing(bool Whole) {
    if (Whole && PlaceFileCopies()) {
        PlaceFtpUploads();
        return;
    }
    // What arrived fails with the run; the copies' batch removes their files when the run ends.
    for (const Integer Index : FFileCopyItems) FItems->Items(Index)->FSuccess = false;
    FFileCopyItems.clear();
    for (const TFtpPending& Pending : FFtpPending) FItems->Items(Pending.Index)->FSuccess = false;
    DiscardFtpUploads();
}

void TNetCopy::NoteServerReply(const TNetCopyItem& Item) {
    char Reply[1024];
    DWORD Length = sizeof Reply, Code = 0;
    if (!InternetGetLastResponseInfo(&Code, Reply, &Length)) return;
    const String Text = Trim(String(Reply, Length));
    if (StartsStr("4", Text) || StartsStr("5", Text)) FItems->Items(Item.Index())->OwnSeldom().FServerReply = Text;
}

bool TNetCopy::PlaceFileCopies() {
    String Reason;
    const size_t Placed = FFileCopies->Commit(Reason);
    const bool All = Placed == FFileCopyItems.size();
    for (size_t I = Placed; I < FFileCopyItems.size(); ++I) FItems->Items(FFileCopyItems[I])->FSuccess = false;
    if (!All) Error(5, Reason);
    FFileCopyItems.clear();
    return All;
}

// ---------------------------------------------------------------------------------------------
// Shared routines

String URLFileName(const String& Address) {
    size_t Slash = Address.find_last_of('/');
    String Name = Slash == String::npos ? Address : Address.substr(Slash + 1);
    size_t Backslash = Name.find_last_of('\\');
    return Backslash == String::npos ? Name : Name.substr(Backslash + 1);
}

String JoinPath(const String& Directory, const String& Name) {
    if (Directory.empty()) return Name;
    if (Directory.back() == '\\') return Directory + Name;
    return Directory + "\\" + Name;
}

bool CreateDirectoryPath(const String& Directory) {
    String Path = Directory;
    if (!Path.empty() && (Path.back() == '\\' || Path.back() == '/')) Path.pop_back();
    if (Path.size() <= 2 || DirectoryExists(Path)) return true;
    String Parent = ExtractFileDir(Path);
    if (Parent == Path) return true;
    return CreateDirectoryPath(Parent) && (CreateDir(Path) || DirectoryExists(Path));
}

String UniqueFileName(const String& Path) {
    String Extension = ExtractFileExt(Path);
    String Stem = Path.substr(0, Path.size() - Extension.size());
    for (Integer Number = 1;; ++Number) {
        String Candidate = Stem + "(" + IntToStr(Number) + ")" + Extension;
        if (!FileExists(Candidate)) return Candidate;
    }
}

String URLDecode(const String& Text) {
    static const String Hex = "0123456789ABCDEF";
    String Result;
    for (size_t I = 0; I < Text.size(); ++I) {
        if (Text[I] != '%') {
            Result += Text[I];
            continue;
        }
        if (I + 2 >= Text.size()) continue;  // a '%' without two characters after it is dropped
        size_t High = Hex.find(Text[I + 1]), Low = Hex.find(Text[I + 2]);
        if (High != String::npos && Low != String::npos) Result += char(High * 16 + Low);
        I += 2;
    }
    return Result;
}

String URLHost(const String& Address) {
    size_t Scheme = Address.find("://");
    String Rest = Scheme == String::npos ? Address : Address.substr(Scheme + 3);
    size_t Slash = Rest.find('/');
    size_t At = Rest.find('@');
    if (At != String::npos && At < Slash) {
        Rest = Rest.substr(At + 1);
        Slash = Rest.find('/');
    }
    return Rest.substr(0, Slash);
}

String URLPath(const String& Address) {
    size_t Scheme = Address.find("://");
    String Rest = Scheme == String::npos ? Address : Address.substr(Scheme + 3);
    size_t At = Rest.find('@');
    if (At != String::npos) Rest = Rest.substr(At + 1);
    size_t Slash = Rest.find('/');
    return Slash == String::npos ? Rest : Rest.substr(Slash);
}

String WinInetErrorText(DWORD Code) { return InternetErrorText(Code).substr(0, 255); }

bool IsSafeFileName(const String& Name) {
    return !Name.empty() && Name != "." && Name != ".." && Name.find_first_of(String("/\\\0", 3)) == String::npos;
}

namespace {
String ScaledText(Int64 Value, const char* Unit, const char* KiloUnit, const char* MegaUnit) {
    if (Value < 1000) return IntToStr(Value) + Unit;
    if (Value < 1000000) return Format("%.2f", {double(Value) / 1000}) + KiloUnit;
    return Format("%.2f", {double(Value) / 1000000}) + MegaUnit;
}
}  // namespace

String TransferSizeText(Int64 Bytes) { return ScaledText(Bytes, " bytes", " Kb", " Mb"); }

String TransferRateText(Int64 BytesPerSecond) { return ScaledText(BytesPerSecond, " bytes/sec", " Kb/sec", " Mb/sec"); }

String TransferTimeText(Int64 Elapsed, const String& SecWord, const String& MinWord, Int64 Total, Int64 Done) {
    double Milliseconds = double(Elapsed);
    if (Done > 0 && Total > 0 && Done < Total) Milliseconds = double(Total - Done) / double(Done) * double(Elapsed);
    Int64 Seconds = Round(Milliseconds / 1000);
    Int64 Minutes = Round(double(Seconds) / 60);
    Int64 Hours = Round(double(Minutes) / 60);
    if (Minutes == 0 && Hours == 0) return IntToStr(Seconds) + " " + SecWord + ".";
    if (Hours > 0) return IntToStr(Minutes / 60) + "h " + IntToStr(Minutes % 60);
    return IntToStr(Minutes) + " " + MinWord + ".";
}
