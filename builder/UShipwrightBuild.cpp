// The build: check, control file, CABs and "_NEW" copies made in a private folder, upload of every
// file and of the control file last, progress on the window and on the console.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "builder/BuildFolder.h"
#include "builder/ControlFileSignature.h"
#include "builder/Credentials.h"
#include "builder/ReadAhead.h"
#include "builder/UShipwright.h"
#include "controls/FramePacer.h"
#include "graphics/GDIPPictureContainer.h"
#include "platform/rtl/FileStamp.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Kernel32.h"
#include "platform/win/Shell.h"

namespace {

// A console line, followed by the extra line break that the console caller expects. A console
// that went away must not end the build, so write errors are not looked at. A progress line comes
// for every block copied or packed, and so does a status line that repeats the last one while the
// transfer runs; handing each to the console alone cost more than the block. Those are handed over
// at least every tenth of a second and with the next news: a new status or a log line.
void WriteConsoleLine(const String& Text, bool News) {
    static std::chrono::steady_clock::time_point LastHandedOver;
    const String Line = Text + "\r\n\n";
    std::fwrite(Line.data(), 1, Line.size(), stdout);
    const auto Now = std::chrono::steady_clock::now();
    if (!News && Now - LastHandedOver < std::chrono::milliseconds(100)) return;
    std::fflush(stdout);
    LastHandedOver = Now;
}

// An entry's file goes up as it is, neither packed into a CAB nor copied under another name.
bool UploadedAsItIs(const TFileObject& o) { return o.fCompressed != 1 && !o.FIncludeAppComps; }

// The size and sum of what is uploaded for an entry, both of one read of it, and the stamp of the
// file then; without a sum, the reason. Settled: any write after the stamp was taken changes it.
struct TFileSum {
    String Sha256;
    Int64 Size = 0;
    DWORD Error = 0;
    TFileStamp Stamp;
    bool Settled = false;
};

TFileSum SumOf(const String& FileName) {
    TFileSum Sum;
    // The clock before the stamp: a write after the stamp is given a time no earlier than this.
    const Int64 Now = FileClockNow();
    Sum.Sha256 = FileSHA256(FileName, &Sum.Size, &Sum.Stamp);
    if (Sum.Sha256.empty()) Sum.Error = GetLastError();
    Sum.Settled = Sum.Stamp.SettledBy(Now);
    return Sum;
}

void WriteStatusLine(Integer StatusPercentage) {
    static Integer Last = -1;
    WriteConsoleLine("@TOTAL:" + IntToStr(StatusPercentage), StatusPercentage != Last);
    Last = StatusPercentage;
}

// SIGINT and SIGTERM cancel a console build as the window's Cancel does: the transfer stops, the
// partial upload and the build folder are removed and the log is written. A second one of the same
// signal ends the program at once.
volatile std::sig_atomic_t CancelSignal = 0;
std::atomic<TNetCopy*> SignalledTransfer{nullptr};

void CancelOnSignal(int Signal) {
    CancelSignal = Signal;
    if (TNetCopy* Transfer = SignalledTransfer.load()) Transfer->CancelCopy();
}

class TCancelSignals {
public:
    explicit TCancelSignals(TNetCopy* Transfer) {
        CancelSignal = 0;
        SignalledTransfer = Transfer;
        struct sigaction Action {};
        Action.sa_handler = CancelOnSignal;
        Action.sa_flags = SA_RESETHAND | SA_RESTART;
        sigemptyset(&Action.sa_mask);
        sigaction(SIGINT, &Action, &FOldInterrupt);
        sigaction(SIGTERM, &Action, &FOldTerminate);
    }
    ~TCancelSignals() {
        sigaction(SIGINT, &FOldInterrupt, nullptr);
        sigaction(SIGTERM, &FOldTerminate, nullptr);
        SignalledTransfer = nullptr;
        CancelSignal = 0;  // it cancelled this build only: a build started later in the process runs
    }
    TCancelSignals(const TCancelSignals&) = delete;
    TCancelSignals& operator=(const TCancelSignals&) = delete;

private:
    struct sigaction FOldInterrupt {};
    struct sigaction FOldTerminate {};
};

Integer Percentage(double Part, double Whole) { return Integer(Round(100.0 / Whole * Part)); }

}  // namespace

String FormatSize(Int64 n) {
    const double Value = double(n);
    if (Value > 1073741824.0) return FormatFloat("#.## GB", Value / 1073741824.0);
    if (Value > 1048576.0) return FormatFloat("#.## MB", Value / 1048576.0);
    if (Value > 1024.0) return FormatFloat("#.## KB", Value / 1024.0);
    return FormatFloat("#.## bytes", Value);
}

String FormatSizeLong(Int64 n) {
    if (n < 1024) return IntToStr(n) + " bytes";
    if (n < 1048576) return FormatFloat("####0.##", double(n) / 1024.0) + " Kb";
    if (n < 1073741824) return FormatFloat("####0.##", double(n) / 1048576.0) + " Mb";
    return FormatFloat("####0.##", double(n) / 1073741824.0) + " Gb";
}

void TShipwrightForm::BuildProject() {
    // A second build inside the first would clear the queue that the running transfer walks.
    if (Building) {
        Log("Project is currently building.", TMsgState::msWarning);
        return;
    }
    VazToolBarPager1->SetActivePage(VazPage3);
    BeginLogBatch();
    const TScopeGuard ShowLog([this] { EndLogBatch(); });
    Building = true;
    BuildCancelled = false;
    Label22->SetCaption("");
    VazGlowButton6->SetCaption("Cancel Project");
    Image1->Picture()->Assign(nullptr);
    TrayIcon1->SetAnimate(true);
    Timer2->SetEnabled(true);
    Label22->SetCaption("Project Running");
    TrayIcon1->SetBalloonHint("Project Running");
    TrayIcon1->ShowBalloonHint();

    DoBuildProject();

    Timer2->SetEnabled(false);
    TrayIcon1->SetAnimate(false);
    if (BuildCancelled) {
        VazProgressBar1->SetPosition(0);
        VazProgressBar2->SetPosition(0);
        ShowBuildResult("Project Cancelled", "cancel");
    } else if (LastBuildOutcome == TBuildOutcome::boUploadFailed) {
        ShowBuildResult("Project Failed", "cancel");
    } else {
        ShowBuildResult("Project Finished", "OK");
    }
    VazGlowButton6->SetCaption("Build Project");
    if (FFileProgressPacer) FFileProgressPacer->Cancel();
    FFileProgressText = {"File Source:", "File Destination:", "File Progress:"};
    ShowFileProgressText();
    Building = false;
}

void TShipwrightForm::ShowBuildResult(const String& Status, const String& PictureName) {
    TrayIcon1->SetBalloonHint(Status);
    TrayIcon1->ShowBalloonHint();
    Label22->SetCaption(Status);
    TVazGDIPPicture* Picture = GDIPPictureContainer1->FindPicture(PictureName);
    if (!Picture || Picture->Empty()) return;
    // The result picture is a decoration: a picture the image cannot take must not fail the build.
    try {
        Image1->Picture()->Assign(Picture);
    } catch (const EInvalidGraphic& E) {
        Log(E.Message(), TMsgState::msWarning);
    }
}

void TShipwrightForm::DoBuildProject() {
    try {
        LastBuildOutcome = RunBuildSteps();
    } catch (const EAbort&) {
        LastBuildOutcome = TBuildOutcome::boCancelled;
    } catch (const Exception& E) {
        BuildCancelled = true;
        LastBuildOutcome = TBuildOutcome::boException;
        Log(E.Message(), TMsgState::msError);
    }
    FBuildFolder.clear();
    FSummedSources = {};
    FUnsettledSums = {};
    FPublisher.reset();  // lets go of the lock, when it holds it
    FReleaseTarget.reset();
    // Every outcome writes the log, so that a failed or cancelled build never leaves the log of
    // an earlier one in place.
    if (BuildFromCons && !ConsoleOutput.empty()) SaveConsoleOutput();
}

// The build output, then the project log with the kind and time of each line.
void TShipwrightForm::SaveConsoleOutput() {
    try {
        TStringList Output;
        Output.AddStrings(&FConsoleLines->Output);
        Output.Add("");
        Output.Add("Project log:");
        Output.AddStrings(&FConsoleLines->Log);
        Output.SaveToFile(ConsoleOutput);
    } catch (const Exception& E) {
        Log(E.Message(), TMsgState::msError);
        FConsoleLogError = "The log file " + ConsoleOutput + " cannot be written: " + E.Message();
    }
}

TBuildOutcome TShipwrightForm::RunBuildSteps() {
    Memo3->Lines()->Clear();
    NetCopy1->Items()->Clear();
    FQueuedUrls.clear();
    FSummedSources.clear();
    FUnsettledSums.clear();
    Application->ProcessMessages();
    BuildErrorCount = 0;
    AddAndLog("Building Project...");
    UpdateStatus(0);
    if (!Verify()) {
        if (BuildErrorCount > 0) ReportBuildErrors();
        BuildCancelled = true;
        return TBuildOutcome::boCheckFailed;
    }
    AddAndLog("Initialize Build Complete...");
    UpdateStatus(10);
    // The release's folder is named before the control file is written: its addresses lead there.
    FReleaseTarget = MakeReleaseTarget();
    FPublisher = std::make_unique<TReleasePublisher>(*FReleaseTarget, ChangeFileExt(CurrentProjectName, ".INF"),
                                                     [this] { return CancelledNow(); });
    FReleaseLeft = false;
    if (!eula->Text().empty()) QueueFile("Adding Eula file : " + eula->Text() + " to Update List", eula->Text());
    if (!whatsnew->Text().empty())
        QueueFile("Adding Whats New file : " + whatsnew->Text() + " to Update List", whatsnew->Text());
    UpdateStatus(25);
    AddAndLog("Updating INF file...");
    const std::shared_ptr<const TControlFileDraft> Draft = DraftINF(false);
    if (!Draft) throw EInvalidOperation("The control file was not written");
    const String ControlFile = Draft->Head.FileName();
    UpdateStatus(35);

    const TBuildFolder Folder;
    FBuildFolder = Folder.Path();
    // The control file is written in the build folder as the entries are taken, and takes its
    // place beside the project once whole.
    const String Written = UploadPath(ExtractFileName(ControlFile));
    if (!PrepareEntries(*Draft, Written)) return TBuildOutcome::boUploadFailed;
    if (BuildCancelled) return TBuildOutcome::boCancelled;

    AddAndLog("Updating final INF file...");
    // What is signed and uploaded is the build's own copy: the one beside the project may be
    // written again (a preview, another program) before the upload reads it.
    if (!SignKeyFile().empty()) {
        const String Signature = Written + ".sig";
        SignControlFile(SignKeyFile(), Written, Signature);
        NetCopyAdd(Signature);
    }
    SaveControlFile(*Draft, Written);
    NetCopyAdd(Written);
    FQueuedUrls.clear();  // the queue is whole
    AddAndLog("Adding INF file : " + ControlFile + " to Update List");
    AddAndLog("Transferring files...");
    Log("Files to transfer:" + IntToStr(NetCopy1->Items()->Count()), TMsgState::msInformation);

    const bool Published = PublishRelease();
    UpdateStatus(100);
    if (BuildCancelled) {
        AddAndLog(ReleaseState(), TMsgState::msWarning);
        return TBuildOutcome::boCancelled;
    }
    if (!Published) {
        AddAndLog("Failure during upload", TMsgState::msError);
        AddAndLog(ReleaseState(), TMsgState::msError);
        ShowLogLines();
        MessageDlg("Failure during upload", TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        return TBuildOutcome::boUploadFailed;
    }
    AddAndLog("Update uploaded");
    return TBuildOutcome::boFinished;
}

void TShipwrightForm::ReportBuildErrors() {
    AddAndLog("Project has Build errors", TMsgState::msError);
    VazTaskDialog1->SetTitle("Project Build Errors");
    VazTaskDialog1->SetContent("There are " + IntToStr(BuildErrorCount) + " errors\r\nDo you want to view the error log?");
    VazTaskDialog1->SetIcon(TTaskDialogIcon::tiError);
    ShowLogLines();
    if (VazTaskDialog1->Execute() == IDYES) VazToolBarPager1->SetActivePage(VazPage5);
}

void TShipwrightForm::AddAndLog(const String& Msg, TMsgState MsgState) {
    AddBuildLine(Msg);
    Log(Msg, MsgState);
}

void TShipwrightForm::AddBuildLine(const String& Line) {
    if (!BuildFromCons)
        Memo3->Lines()->Add(Line);
    else if (FConsoleLines)
        FConsoleLines->Output.Add(Line);
}

void TShipwrightForm::QueueFile(const String& Msg, const String& fn) {
    AddAndLog(Msg);
    NetCopyAdd(fn);
}

bool TShipwrightForm::PrepareEntries(const TControlFileDraft& Draft, const String& Written) {
    TFileStream Control(Written, fmCreate);
    String Pending = Draft.HeadText();
    const auto WritePending = [&] {
        Control.WriteBuffer(Pending.data(), Int64(Pending.size()));
        Pending.clear();
    };
    const Integer n = filelist->Items()->Count();
    // The files uploaded as they are, summed ahead while the entries before them are written.
    const auto NextAsItIs = [this, n, Next = Integer(0)]() mutable -> std::optional<String> {
        for (; Next < n; ++Next) {
            const TFileObject* o = FileObjectOf(Next);
            if (o && filelist->Items()->Items(Next)->Level() == 0 && UploadedAsItIs(*o)) {
                ++Next;
                return o->fFileName;
            }
        }
        return std::nullopt;
    };
    TReadAhead<TFileSum> Sums(NextAsItIs, SumOf);
    FSummedSources.reserve(size_t(n));
    for (Integer i = 0, k = 0; i < n; ++i) {
        const TVazSmoothListBoxItem* Item = filelist->Items()->Items(i);
        auto* o = static_cast<TFileObject*>(Item->ItemObject());
        if (Item->Level() == 0 && o) {
            const String UploadFile = PrepareEntry(i, *o);
            if (UploadFile.empty()) return false;
            const TFileSum Sum = UploadedAsItIs(*o) ? Sums.Next() : SumOf(UploadFile);
            if (Sum.Sha256.empty()) {
                AddAndLog("Cannot read " + UploadFile + " : " + SysErrorMessage(Sum.Error), TMsgState::msError);
                return false;
            }
            Pending += Draft.EntryText(++k, *o, Sum.Sha256, Sum.Size);
            o->fFileSize = Sum.Size;
            if (Pending.size() >= 65536) WritePending();
            QueueFile("Adding file : " + UploadFile + " to Update List", UploadFile);
            // The upload reads the file again: it must find what was summed.
            if (UploadedAsItIs(*o)) {
                FSummedSources.push_back({i, Sum.Stamp});
                if (!Sum.Settled) FUnsettledSums.emplace(i, Sum.Sha256);
            }
        }
        UpdateStatus(Integer(Round(40.0 / n * (i + 1) + 35)));
        if (BuildCancelled) return true;
    }
    Pending += Draft.TailText();
    WritePending();
    return true;
}

String TShipwrightForm::PrepareEntry(Integer item, const TFileObject& o) {
    if (UploadedAsItIs(o)) return o.fFileName;
    if (o.fCompressed == 1) {
        const String Cab = UploadPath(ChangeFileExt(ExtractFileName(o.fFileName), ".CAB"));
        AddAndLog("Compressing file... : " + Cab);
        if (CreateCAB(item).empty()) {
            AddBuildLine("Error creating CAB file");
            return "";
        }
        AddAndLog("Compressing file completed : " + Cab);
        return Cab;
    }
    // An application component goes up as a copy under a name of its own.
    const String Copy = UploadPath(ExtractFileName(o.fFileName) + "_NEW");
    AddAndLog("Copying and renaming file : " + Copy);
    if (!CopyFile(o.fFileName.c_str(), Copy.c_str(), FALSE)) {
        AddAndLog("Cannot copy " + o.fFileName + " to " + Copy, TMsgState::msError);
        return "";
    }
    return Copy;
}

String TShipwrightForm::UploadPath(const String& UploadName) const {
    return IncludeTrailingPathDelimiter(FBuildFolder) + UploadName;
}

void TShipwrightForm::SaveControlFile(const TControlFileDraft& Draft, const String& Written) {
    // A preview on its way writes the same file: it goes first.
    WaitForPreview();
    SaveFileAtomically(Draft.Head.FileName(), [&](TStream& Out) {
        TFileStream In(Written, fmOpenRead);
        Out.CopyFrom(&In, 0);
    });
    if (BuildFromCons) return;
    TStringStream Text;
    Text.LoadFromFile(Written);
    ShowPreview(Text.DataString().substr(Draft.Head.ByteOrderMark().size()));
}

bool TShipwrightForm::RunTransfer(Integer First, Integer Last) {
    TNetCopyItems* Items = NetCopy1->Items();
    for (Integer I = 0; I < Items->Count(); ++I) Items->Items(I)->SetActive(I >= First && I < Last);
    FFirstItemOfRun = First;
    NetCopy1->SetAllOrNothing(true);
    NetCopy1->SetPrivateTargets(true);  // the release's own folder
    NetCopy1->Execute();
    for (Integer I = First; I < Last; ++I)
        if (!Items->Items(I)->Success()) return false;
    return true;
}

// Every file, the control file and its signature among them, goes into the release's own folder,
// which no live control file names; then the control file takes its place, last.
bool TShipwrightForm::PublishRelease() {
    String Why;
    if (!FPublisher->Lock(Why)) {
        AddAndLog(Why, TMsgState::msError);
        return false;
    }
    const bool Live = FPublisher->Prepare(Why) && RunTransfer(0, NetCopy1->Items()->Count()) && SourcesUnchanged() &&
                      !CancelledNow() && FPublisher->Switch(!SignKeyFile().empty(), Why);
    if (Live) {
        for (const TReleasePublisher::TLeftFolder& Left : FPublisher->RemoveOldReleases())
            Log("The former release folder " + Left.Folder + " cannot be removed : " + Left.Why, TMsgState::msWarning);
    } else {
        if (!Why.empty()) AddAndLog(Why, TMsgState::msError);
        // Once the control file may have taken its place, the files it names stay.
        if (!FPublisher->SwitchTried()) FReleaseLeft = !FPublisher->Discard();
    }
    if (!FPublisher->Unlock())
        Log("The lock " + FPublisher->LockFolder() + " in " + FReleaseTarget->Place() + " cannot be removed : " +
                FReleaseTarget->Error() + " : a build on another machine waits until it is removed by hand",
            TMsgState::msWarning);
    return Live;
}

// A file uploaded as it is was summed, for the control file, before its upload read it again: the
// release goes live only when each is still the file summed. Its stamp tells, unless it was taken
// within a step of the file system's clock after a write; such a file is summed again.
bool TShipwrightForm::SourcesUnchanged() {
    bool Unchanged = true;
    for (const TSummedSource& Source : FSummedSources) {
        // An entry gone from the list (which a build does not let change) counts as changed.
        const TFileObject* o = Source.Entry < filelist->Items()->Count() ? FileObjectOf(Source.Entry) : nullptr;
        const String FileName = o ? o->fFileName : String();
        bool Same = o && FileStamp(FileName) == Source.Stamp;
        if (const auto Sum = FUnsettledSums.find(Source.Entry); Same && Sum != FUnsettledSums.end())
            Same = FileSHA256(FileName) == Sum->second;
        if (Same) continue;
        AddAndLog("The file " + FileName +
                      " changed while the release was built : what was uploaded of it may not be what the control "
                      "file says; build again once it stays as it is",
                  TMsgState::msError);
        Unchanged = false;
    }
    return Unchanged;
}

bool TShipwrightForm::CancelledNow() {
    Application->ProcessMessages();
    return NoteCancelSignal();
}

bool TShipwrightForm::NoteCancelSignal() {
    if (CancelSignal != 0 && !BuildCancelled) {
        BuildCancelled = true;
        NetCopy1->CancelCopy();
        AddAndLog("Build cancelled by signal " + IntToStr(Integer(CancelSignal)), TMsgState::msWarning);
    }
    return BuildCancelled;
}

std::unique_ptr<TReleaseTarget> TShipwrightForm::MakeReleaseTarget() {
    if (unc->Checked()) return FolderReleaseTarget(uncdir->Text());
    return FtpReleaseTarget({host->Text(), ftpportspin->Value(), userid->Text(), FtpPassword(), ftpdir->Text(),
                             NetCopy1->FTPPassive()});
}

String TShipwrightForm::FtpPassword() {
    return passwd->Text().empty() ? LookupFtpPassword(host->Text(), userid->Text()) : passwd->Text();
}

// What a release that did not go live changed, and what it left.
String TShipwrightForm::ReleaseState() const {
    const String Place = FReleaseTarget ? FReleaseTarget->Place() : String();
    if (!FPublisher) return "Nothing was uploaded";
    if (FPublisher->SwitchTried())
        return "The control file of this build may not have taken its place in " + Place +
               ": the release there is the one before or this one, each whole";
    String State = FPublisher->SignatureSwitched()
                       ? "The control file of this build was not put in place in " + Place +
                             ", its signature file may have been: older clients that check signatures, which read that "
                             "file, refuse the release there until a build succeeds"
                       : "Nothing of this build was put in place: the release in " + Place + " is as it was";
    if (FReleaseLeft)
        State += "; what this build uploaded is left in " + FPublisher->ReleaseFolder() + " there, which the next build removes";
    return State;
}

String TShipwrightForm::CreateCAB(Integer item) {
    if (item < 0 || item >= filelist->Items()->Count()) return "";
    const auto* o = static_cast<const TFileObject*>(filelist->Items()->Items(item)->ItemObject());
    const String Result = UploadPath(ChangeFileExt(ExtractFileName(o->fFileName), ".CAB"));
    CABFile1->SetCompressionType(TCompressionType::typLZX);
    CABFile1->SetCABFile(Result);
    DeleteFile(Result);
    CABFile1->CABFileContents()->Clear();
    // The list of members is done with once they are packed.
    const TScopeGuard ForgetMembers([this] { CABFile1->CABFileContents()->Clear(); });
    const std::unique_ptr<TStringList> Members = GetCabFiles(item);
    for (Integer I = 0; I < Members->Count(); ++I) {
        TCABFileEntry* Entry = CABFile1->CABFileContents()->Add();
        Entry->SetName(Members->Strings(I));
        Entry->SetRelPath("");
    }
    if (!CABFile1->Compress()) {
        Log("Error creating CAB file", TMsgState::msError);
        return "";
    }
    return Result;
}

void TShipwrightForm::NetCopyAdd(const String& fn) {
    if (!FQueuedUrls.insert(AnsiUpperCase(fn)).second) return;
    TNetCopyItem* Item = NetCopy1->Items()->Add();
    Item->SetActive(true);
    Item->SetURL(fn);
    // During a build every file goes into the folder of its release.
    const String& Folder = unc->Checked() ? uncdir->Text() : ftpdir->Text();
    const String Release = FPublisher ? FPublisher->ReleaseFolder() : String();
    Item->SetTargetDir(Release.empty() || Folder.empty() ? Folder + Release : IncludeTrailingPathDelimiter(Folder) + Release);
    if (unc->Checked()) {
        Item->SetProtocol(TNetCopyProtocol::wpFile);
        return;
    }
    Item->SetFTPHost(host->Text());
    Item->SetFTPUserID(userid->Text());
    Item->SetFTPPassword(FtpPassword());
    Item->SetFTPPort(ftpportspin->Value());
    Item->SetProtocol(TNetCopyProtocol::wpFtpUpload);
    Item->SetTargetFilename(ExtractFileName(fn));
}

void TShipwrightForm::BuildFromConsole(const String& UBFile, const String& LogFile) {
    ConsoleOutput = LogFile;
    FConsoleLogError.clear();
    {
        BuildFromCons = true;
        if (!LogFile.empty()) FConsoleLines = std::make_unique<TConsoleLines>();
        const TScopeGuard Done([this] {
            BuildFromCons = false;
            FConsoleLines.reset();
            std::fflush(stdout);
        });
        const bool Opened = OpenExistingProject(UBFile);
        if (!LogFile.empty()) CheckConsoleLogFile(LogFile, UBFile);
        const TCancelSignals Signals(NetCopy1);
        if (Opened) {
            BuildProject();
        } else {
            // A project that cannot be read is not built as an empty one.
            LastBuildOutcome = TBuildOutcome::boCheckFailed;
            if (!ConsoleOutput.empty()) SaveConsoleOutput();
        }
    }
    if (!FConsoleLogError.empty()) throw EConsoleLogFile(FConsoleLogError);
}

bool TShipwrightForm::AskCancelBuild(TTaskDialogIcon Icon) {
    VazTaskDialog1->SetTitle("Project Build");
    VazTaskDialog1->SetContent("Project is currently building.\r\nAre you sure you want to cancel the build process?");
    VazTaskDialog1->SetIcon(Icon);
    if (VazTaskDialog1->Execute() != IDYES) return false;
    BuildCancelled = true;
    NetCopy1->CancelCopy();
    Label22->SetCaption("Waiting for project to be cancelled");
    return true;
}

void TShipwrightForm::VazGlowButton6Click(TObject*) {
    if (Building)
        AskCancelBuild(TTaskDialogIcon::tiQuestion);
    else
        BuildProject();
}

void TShipwrightForm::BuildProject1Click(TObject*) {
    // After a cancel the running build is still unwinding: no other project opens before it ends.
    if (Building) {
        AskCancelBuild(TTaskDialogIcon::tiInformation);
        return;
    }
    OpenExistingProject("");
    BuildProject();
}

void TShipwrightForm::UpdateStatus(Integer StatusPercentage) {
    NoteCancelSignal();
    VazProgressBar2->SetPosition(StatusPercentage);
    if (BuildFromCons) WriteStatusLine(StatusPercentage);
}

void TShipwrightForm::UpdateStatusCompress(Integer StatusPercentage, const String& FileSource, const String& FileDest,
                                           const String& FileSize, const String& FileTotalSize) {
    ShowLogBatch();
    PumpBuildMessages();
    VazProgressBar1->SetPosition(StatusPercentage);
    // Labels measure their text at every change: a window nobody sees spares that for each block.
    if (Showing())
        SetFileProgressText({"File Source: " + FileSource, "File Destination: " + FileDest,
                             "File Progress: " + FileSize + " / " + FileTotalSize});
    TrayIcon1->SetHint("Project Progress : " + IntToStr(VazProgressBar2->Position()) + "%");
    if (BuildFromCons)
        WriteConsoleLine("[" + FileSource + "] To [" + FileDest + "] Progress : [" + FileSize + " / " + FileTotalSize + "]",
                         false);
}

void TShipwrightForm::PumpBuildMessages() {
    constexpr DWORD ConsoleInterval = 10;
    if (BuildFromCons) {
        const DWORD Now = GetTickCount();
        if (Now - FBuildMessagesPumpedAt < ConsoleInterval) return;
        FBuildMessagesPumpedAt = Now;
    }
    Application->ProcessMessages();
}

void TShipwrightForm::SetFileProgressText(std::array<String, 3> Texts) {
    FFileProgressText = std::move(Texts);
    if (!FFileProgressPacer) FFileProgressPacer = std::make_unique<TFramePacer>(this, [this] { ShowFileProgressText(); });
    FFileProgressPacer->Request();
}

void TShipwrightForm::ShowFileProgressText() {
    TLabel* const Labels[] = {Label11, Label16, Label20};
    for (size_t I = 0; I < std::size(Labels); ++I) Labels[I]->SetCaption(FFileProgressText[I]);
}

// size is the whole file and totsize the part of it sent so far.
void TShipwrightForm::NetCopy1CopyProgress(TObject*, Integer fileidx, Int64 size, Int64 totsize) {
    const Integer Count = NetCopy1->Items()->Count();
    const Integer Index = FFirstItemOfRun + fileidx - 1;
    if (Index < 0 || Index >= Count) return;
    const TNetCopyItem* Item = NetCopy1->Items()->Items(Index);
    const bool Waiting = NetCopy1->WaitingForServer();
    const String Whole = FormatSize(size);
    UpdateStatusCompress(size != 0 && totsize != 0 ? Percentage(totsize, size) : 0, Item->URL(), Item->TargetDir(),
                         totsize == size ? Whole : FormatSize(totsize),
                         Whole + (Waiting ? ", waiting for the server" : ""));
    if (size == totsize && !Waiting) UpdateStatus(Integer(Round(25.0 / Count * (Index + 1) + 75)));
}

void TShipwrightForm::NetCopy1ErrorInfo(TObject*, Integer, const String& ErrorInfo) {
    Log(ErrorInfo, TMsgState::msError);
    FItemErrors += (FItemErrors.empty() ? "" : "; ") + ErrorInfo;
}

void TShipwrightForm::NetCopy1FileStart(TObject*, Integer) {
    FItemErrors.clear();
    // A signal between the last look and the start of the transfer, which clears its cancel.
    if (CancelSignal != 0) NetCopy1->CancelCopy();
}

void TShipwrightForm::NetCopy1FileDone(TObject*, Integer Index) {
    const TNetCopyItem* Item = NetCopy1->Items()->Items(Index);
    if (Item->Success()) return;
    String Reason = FItemErrors;
    if (!Item->ServerReply().empty()) Reason += (Reason.empty() ? "" : "; ") + String("server reply : ") + Item->ServerReply();
    Log("Upload of " + Item->URL() + " to " + UploadTarget(*Item) + " failed : " +
            (Reason.empty() ? String("the transfer gave no reason") : Reason),
        TMsgState::msError);
}

String TShipwrightForm::UploadTarget(const TNetCopyItem& Item) const {
    if (Item.Protocol() == TNetCopyProtocol::wpFile) return Item.TargetDir();
    return FtpPlace(Item.FTPUserID(), Item.FTPHost(), Item.FTPPort(), Item.TargetDir());
}

void TShipwrightForm::NetCopy1CopyCancel(TObject*) {
    AddBuildLine("Update Canceled");
    VazProgressBar1->SetPosition(0);
    VazProgressBar2->SetPosition(0);
}

void TShipwrightForm::CABFile1CompressProgress(TObject*, Int64 pos, Int64 tot) {
    TCABFileContents* Contents = CABFile1->CABFileContents();
    String Source;
    if (Contents->Count() > 1)
        Source = "Multiple Files...[" + IntToStr(Contents->Count()) + "]";
    else if (Contents->Count() == 1)
        Source = "Single File...[" + Contents->Items(0)->Name() + "]";
    if (pos != 0 && tot != 0)
        UpdateStatusCompress(Percentage(double(pos), double(tot)), Source, CABFile1->CABFile(), FormatSize(pos),
                             FormatSize(tot));
    // A cancel stops the packing at once, not when the CAB is done.
    if (NoteCancelSignal()) Abort();
}
