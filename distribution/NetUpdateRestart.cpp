// TNetUpdate: the hand-over to the restart program, the threaded update and the posted report.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "distribution/NetCopy.h"
#include "distribution/NetUpdate.h"
#include "distribution/NetUpdateInstall.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Process.h"
#include "platform/win/Resources.h"
#include "platform/win/Shell.h"

namespace {

String Quoted(const String& Text) { return ContainsStr(Text, " ") ? "\"" + Text + "\"" : Text; }

// Writes Bytes to a new file that must not exist yet.
bool WriteNewFile(const String& FileName, const void* Bytes, size_t Size) {
    const int File = open(NormalizePath(FileName).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (File < 0) return false;
    const bool Written = write(File, Bytes, Size) == ssize_t(Size);
    return close(File) == 0 && Written;
}

// Starts a program detached, with the descriptors Handles (-1: none) open in it.
bool StartInheriting(const std::vector<String>& Arguments, std::initializer_list<int> Handles) {
    for (const int Handle : Handles)
        if (Handle >= 0) ::fcntl(Handle, F_SETFD, 0);
    const bool Started = StartDetachedProcess(Arguments, "");
    for (const int Handle : Handles)
        if (Handle >= 0) ::fcntl(Handle, F_SETFD, FD_CLOEXEC);
    return Started;
}

}  // namespace

void TNetUpdate::ExtractUpdater() {
    const String Folder = WinTempDir();
    const String Packed = Folder + "nusetup.ex_";
    DeleteFile(Packed);
    DeleteFile(Folder + "nusetup.exe");
    const HRSRC Resource = FindResource(HInstance, "UPD", RT_RCDATA);
    const HGLOBAL Data = Resource ? LoadResource(HInstance, Resource) : nullptr;
    if (!Data || !WriteNewFile(Packed, LockResource(Data), SizeofResource(HInstance, Resource))) return;
    const String Program = ExpandLZFile(Packed);
    chmod(NormalizePath(Program).c_str(), 0700);
}

String TNetUpdate::ExtractPatcher() {
    const String Patcher = PatcherPath();
    DeleteFile(Patcher);
    const HRSRC Resource = FindResource(HInstance, "UTIL", RT_RCDATA);
    const HGLOBAL Data = Resource ? LoadResource(HInstance, Resource) : nullptr;
    // Without the resource the file stays empty and running it fails.
    if (WriteNewFile(Patcher, Data ? LockResource(Data) : "", Data ? SizeofResource(HInstance, Resource) : 0))
        chmod(NormalizePath(Patcher).c_str(), 0700);
    return Patcher;
}

String TNetUpdate::RestartProgram() { return WinTempDir() + "nusetup.exe"; }

bool TNetUpdate::PrepareRestartProgram() {
    ExtractUpdater();
    return ::access(NormalizePath(RestartProgram()).c_str(), X_OK) == 0;
}

bool TNetUpdate::RestartAllowed() {
    bool Cancel = false;
    DoProgressCancel(Cancel);
    if (Cancel) return false;
    bool Allow = true;
    if (OnAppRestart)
        OnMainThread([&] { OnAppRestart(this, Allow); });
    else if (!FAppSilentRestart)
        OnMainThread([&] { Allow = UI().Confirm(NetUpdateStatusText(911)); });
    return Allow;
}

void TNetUpdate::DoRestart() {
    DoStatus(959, GetCurrentDir(), 0, 0);
    // An update run asked before it installed anything; a restart asked for otherwise asks now.
    const bool Agreed = std::exchange(FRestartAgreed, false);
    const bool Succeeded = std::exchange(FSuccessAtHandOver, false);
    // An agreed restart had its program written before the install.
    if (!Agreed) {
        if (!RestartAllowed()) return;
        ExtractUpdater();
    }
    try {
        TMemIniFile Settings(GetSpecialFolder(CSIDL_PERSONAL, true) + "/NUPDATE.INI");
        Settings.WriteString("CONFIG", "LOGFILENAME", LogFileName());
        Settings.UpdateFile();
    } catch (const Exception&) {
        // The restart program then logs to its default file.
    }

    String Application = "null";
    if (FAutoRestart)
        Application = StartsStr("/", FAppName) || ContainsStr(FAppName, ":")
                          ? FAppName
                          : IncludeTrailingPathDelimiter(GetCurrentDir()) + FAppName;
    const String Params = FAppParams;
    if (ContainsStr(FAppParams, " ")) FAppParams = "\"" + FAppParams + "\"";
    const String Folder = FUseWinTempDir ? WinTempDir() : FTempDirectory;
    const String Program = RestartProgram();

    // The program gets its parameters as separate arguments; the line shows them as one text.
    std::vector<String> Arguments{Program, IntToStr(Integer(GetCurrentProcessId())), FLogging ? "L" : "X",
                                  Application, Params, Folder};
    String Components;
    for (const String& Component : FAppComps) {
        if (!IsSafeFileName(Component)) continue;  // only bare names, placed beside the application
        Arguments.push_back(Component);
        Components += Quoted(Component) + " ";
    }
    DoStatus(958, Arguments[1] + (FLogging ? " L " : " X ") + Quoted(Application) + " " + FAppParams + " \"" +
                      Folder + "\" " + Components, 0, 0);
    // The release is recorded once the restart program has put it in place, not when it may still
    // be kept out.
    const String Record = IncludeTrailingPathDelimiter(Folder) + HandedOverRecordName;
    // Another client that checks in a TempDirectory drops a record that no restart program holds.
    const int HandOverLock = FUseWinTempDir ? -1 : HoldHandOver(Folder);
    if (Agreed && FDownloadsComplete) HandOverRecord(Record);
    // The restart program inherits the locks: on the private folder, which it removes at its end, and
    // on the hand-over in a TempDirectory.
    const bool Started = StartInheriting(Arguments, {FPrivateTempHandle, HandOverLock});
    if (HandOverLock >= 0) ::close(HandOverLock);
    if (!Started) {
        DeleteFile(Record);
        DoStatus(950, Program, 1, Integer(GetLastError()));
        return;
    }
    FHandedOver = true;
    if (Succeeded && !FCancelled) DoSuccess();
    if (OnAppDoClose)
        OnAppDoClose(this);
    else
        OnMainThread([this] { UI().TerminateApplication(); });
}

void TNetUpdate::HandOverRecord(const String& FileName) {
    const TUpdateRecord Record = ReleaseRecord();
    if (Record.Empty()) return;
    try {
        Record.Save(FileName);
    } catch (const Exception& E) {
        ReportUnrecorded(E.Message());
    }
}

// ---------------------------------------------------------------------------------------------
// Threaded update

void TInetThread::Execute() { FWebUpdate->DoUpdate(FInitPath); }

void TNetUpdate::DoThreadUpdate(bool InitPath) {
    FThreaded = true;
    auto* Thread = new TInetThread(this, InitPath);
    Thread->SetFreeOnTerminate(true);
    Thread->OnTerminate = [this](TObject* Sender) { ThreadTerminated(Sender); };
    FThread = Thread;
    Thread->Start();
}

void TNetUpdate::ThreadTerminated(TObject*) {
    FThread = nullptr;
    if (OnThreadUpdateDone) OnThreadUpdateDone(this);
    FThreaded = false;
    DoStatus(960, "", 0, 0);
    if (AppNeedsRestart()) {
        DoStatus(961, "", 0, 0);
        DoRestart();
    }
}

// ---------------------------------------------------------------------------------------------
// Update report

void TNetUpdate::DoPostUpdateInfo() {
    if (FPostUpdateInfo.Server.empty() || FPostUpdateInfo.Action.empty()) return;
    String Host = FPostUpdateInfo.Server;
    INTERNET_PORT ServerPort = INTERNET_DEFAULT_HTTP_PORT;
    const size_t Colon = Host.rfind(':');
    if (Colon != String::npos) {
        ServerPort = INTERNET_PORT(StrToIntDef(Host.substr(Colon + 1), INTERNET_DEFAULT_HTTP_PORT));
        Host.erase(Colon);
    }
    const HINTERNET Session = InternetOpen(FAgent.c_str(), INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    const HINTERNET Connection =
        Session ? InternetConnect(Session, Host.c_str(), ServerPort, nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0)
                : nullptr;
    if (!Connection) {
        DoStatus(951, "", 16, 5);
        if (Session) InternetCloseHandle(Session);
        return;
    }
    const HINTERNET Request = HttpOpenRequest(Connection, "POST", FPostUpdateInfo.Action.c_str(), nullptr, nullptr,
                                              nullptr, INTERNET_FLAG_RELOAD, 0);
    if (!Request) {
        DoStatus(952, "", 17, 5);
        InternetCloseHandle(Session);
        return;
    }
    FPostUpdateInfo.PostResult.clear();
    const String Header = "Content-Type: application/x-www-form-urlencoded";
    if (HttpSendRequest(Request, Header.c_str(), DWORD(Header.size()), FPostUpdateInfo.Data.data(),
                        DWORD(FPostUpdateInfo.Data.size()))) {
        char Buffer[4096];
        DWORD Read = 0;
        while (InternetReadFile(Request, Buffer, sizeof Buffer, &Read) && Read > 0)
            FPostUpdateInfo.PostResult.append(Buffer, Read);
    }
    InternetCloseHandle(Session);
}
