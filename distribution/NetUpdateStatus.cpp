// TNetUpdate: status reports, the log file, system errors and the environment report.
#include <fcntl.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <mutex>

#include "distribution/NetUpdate.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/RegistryClass.h"
#include "platform/win/Shell.h"

namespace {

struct TStatusText {
    Integer ID;
    const char* Text;
};

constexpr TStatusText StatusTexts[] = {
    {909, "Download update file : "},
    {910, "Download update files ?"},
    {911, "Shutdown application to update executable files ?"},
    {912, "Equal source and target files : %s"},
    {913, "File not found : %s"},
    {914, "Zero length source file : %s"},
    {915, "Download : %s"},
    {916, "Http status : %s"},
    {917, "File not found : %s"},
    {918, "Checking for Internet connection"},
    {919, "Prompt to open new Internet connection"},
    {920, "Opening Internet connection"},
    {921, "Found open Internet connection"},
    {922, "Cannot open Internet connection"},
    {923, "Connect to host : %s"},
    {924, "Cannot connect to FTP host : %s"},
    {925, "Update control file not found"},
    {926, "Update control file found"},
    {927, "Invalid signature in update control file"},
    {928, "Date based update found"},
    {929, "New version found : %s"},
    {930, "No new version found"},
    {931, "Checksum based update found"},
    {932, "File size based update found"},
    {933, "Version based update found"},
    {934, "Found message instruction"},
    {935, "Found HTML dialog instruction"},
    {936, "Found query instruction"},
    {937, "Found whatsnew instruction"},
    {938, "Whatsnew not accepted"},
    {939, "Found license agreement instruction"},
    {940, "License agreement not accepted"},
    {941, "Found URL redirection instruction"},
    {942, "Found URL show instruction"},
    {943, "Found file update instruction"},
    {944, "Version check : %s"},
    {945, "Download update : %s"},
    {946, "Cannot download update file : %s"},
    {947, "Error decompressing CAB file : %s"},
    {948, "Finished processing update control file"},
    {949, "Closed Internet connection"},
    {950, "Failed to spawn updater process : %s"},
    {951, "Cannot connect to server for post"},
    {952, "Cannot access resource for post"},
    {953, "Dialup failed"},
    {954, "Closed FTP connection"},
    {955, "Disconnect dialup"},
    {956, "Authentication cancelled"},
    {957, "Authentication failed"},
    {958, "Spawn %s"},
    {959, "Restart app in directory : %s"},
    {960, "Threaded update execution done"},
    {961, "Restart after threaded update"},
    {962, "Found application component : %s"},
    {963, "Start NetUpdate process with version : %s"},
    {964, "NetUpdate process cancelled"},
    {965, "Extract CAB file : %s"},
    {966, "OS version : %s"},
    {967, "IE version : %s"},
    {968, "Start update : %s ---------------------------"},
    {969, "Compiler : %s"},
    {970, "Installed IDEs : %s"},
    {971, "Processing file : %s"},
    {972, "Cannot delete file : %s"},
    {973, "Cannot rename file : %s"},
    {974, "Change FTP directory to : %s"},
    {975, "Cannot change FTP directory to : %s"},
    {976, "System error : %s"},
    {977, "Downloading : %s"},
    {978, "Downloading..."},
    {979, "Check versions"},
    // Reports of the checks on downloaded code.
    {980, "Update refused, control file not verified : %s"},
    {981, "Unverified update control file accepted : %s"},
    {982, "Certificate checking cannot be turned off: certificates are still checked"},
    {983, "Downloaded file does not match the update control file : %s"},
    {984, "Unsafe file name refused : %s"},
    {985, "Update address not accepted : %s"},
    {986, "Redirection to an unprotected address refused : %s"},
    {987, "Download larger than the size limit refused : %s"},
    {988, "Plain HTTP download without a SHA-256 from a trusted control file refused : %s"},
    {989, "Download too slow, stopped at its deadline : %s"},
    {990, "Download too slow, stopped : %s"},
    {991, "Download stalled, stopped : %s"},
    {992, "Cannot apply patch : %s"},
    {993, "Application restart declined, update not installed"},
};

std::mutex LogLock;
String GlobalLogFileName = "NUPDATE.LOG";

// "scheme://user:password@host" loses its credentials before it is shown or logged.
String WithoutCredentials(const String& Text) {
    String Result = Text;
    for (size_t At = Result.find("://"); At != String::npos; At = Result.find("://", At + 3)) {
        const size_t Start = At + 3;
        const size_t End = Result.find_first_of("/@ \t\r\n", Start);
        if (End != String::npos && Result[End] == '@') Result.erase(Start, End + 1 - Start);
    }
    return Result;
}

String ProgramFolder() { return ExtractFilePath(GetModuleName(HInstance)); }

void AppendLine(const String& FileName, const String& Line) {
    const String Folder = ExtractFileDir(FileName);
    if (!Folder.empty() && !DirectoryExists(Folder) && !ForceDirectories(Folder)) return;
    const int File = open(NormalizePath(FileName).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (File < 0) return;
    const String Text = Line + "\r\n";
    [[maybe_unused]] const ssize_t Written = write(File, Text.data(), Text.size());
    close(File);
}

}  // namespace

String NetUpdateStatusText(Integer ResID) {
    for (const TStatusText& Entry : StatusTexts)
        if (Entry.ID == ResID) return Entry.Text;
    return {};
}

String NetUpdateLogPath(const String& LogFileName) {
    String Path = LogFileName;
    if (Path.find_first_of("\\/:") == String::npos)
        Path = GetSpecialFolder(CSIDL_PERSONAL) + "/" + Path;
    Path = StringReplace(Path, "{APP}", IncludeTrailingPathDelimiter(ProgramFolder()),
                         {TReplaceFlag::rfReplaceAll, TReplaceFlag::rfIgnoreCase});
    // Doubled separators become single, except the two that open a network path.
    const size_t Kept = StartsStr("\\\\", Path) || StartsStr("//", Path) ? 2 : 0;
    String Result = Path.substr(0, Kept);
    for (size_t I = Kept; I < Path.size(); ++I) {
        const auto IsSeparator = [](char C) { return C == '\\' || C == '/'; };
        if (IsSeparator(Path[I]) && Result.size() > Kept && IsSeparator(Result.back())) continue;
        Result += Path[I];
    }
    return Result;
}

String TNetUpdate::LogFileName() {
    std::lock_guard Lock(LogLock);
    return GlobalLogFileName;
}

void TNetUpdate::SetLogFileName(const String& Value) {
    std::lock_guard Lock(LogLock);
    GlobalLogFileName = Value;
}

void TNetUpdate::AddToLog(const String& Line) {
    const String FileName = NetUpdateLogPath(LogFileName());
    std::lock_guard Lock(LogLock);
    AppendLine(FileName, WithoutCredentials(Line));
}

void TNetUpdate::DoStatus(Integer ResID, const String& Param, Integer StatusCode, Integer ErrCode) {
    if (!StatusShown()) return;
    String Text = NetUpdateStatusText(ResID);
    Text = StringReplace(Text, "%s", WithoutCredentials(Param), {});
    if (FLogging)
        AddToLog(FormatDateTime("dd/mm/yyyy hh:nn:ss", Now()) + " : [" + IntToStr(ResID) + "] " + Text +
                 " (Status:" + IntToStr(StatusCode) + ") (Error:" + IntToStr(ErrCode) + ")");
    if (OnStatus) OnStatus(this, Text, StatusCode, ErrCode);
}

void TNetUpdate::Refuse(Integer ResID, const String& Param, Integer StatusCode, Integer ErrCode, const String& FileName,
                        const String& Reason) {
    DoStatus(ResID, Param, StatusCode, ErrCode);
    ReportRefusal(FileName, Reason);
}

void TNetUpdate::ReportRefusal(const String& FileName, const String& Reason) {
    const String Name = WithoutCredentials(FileName);
    if (FLogging) AddToLog(FormatDateTime("dd/mm/yyyy hh:nn:ss", Now()) + " : Refused " + Name + " : " + Reason);
    OnMainThread([&] { UI().Refused(Name, Reason); });
}

void TNetUpdate::Error() {
    const DWORD Code = GetLastError();
    if (Code == 0) return;
    String Text;
    if (Code == ERROR_INTERNET_EXTENDED_ERROR) {
        char Buffer[4096];
        DWORD Length = sizeof Buffer;
        DWORD Extended = 0;
        if (InternetGetLastResponseInfo(&Extended, Buffer, &Length)) Text.assign(Buffer, Length);
        if (Text.empty()) return;
    } else {
        Text = InternetErrorText(Code);
        if (Text.empty()) Text = SysErrorMessage(Code);
    }
    Text = TrimRight(Text);
    DoStatus(976, Text, 1, Integer(Code));
    if (!OnStatus && FUpdateUpdate != TNetUpdateUpdate::wuuSilent)
        OnMainThread([&] { UI().ShowError(Text); });
}

String TNetUpdate::GetOSVersion() {
    utsname Name;
    if (uname(&Name) != 0) return "Unknown";
    return String(Name.sysname) + " " + Name.release + " " + Name.machine;
}

String TNetUpdate::GetIEVersion() {
    TRegistry Registry(KEY_READ);
    Registry.SetRootKey(HKEY_LOCAL_MACHINE);
    if (Registry.OpenKeyReadOnly("\\Software\\Microsoft\\Internet Explorer\\Version Vector") &&
        Registry.ValueExists("IE"))
        return Registry.ReadString("IE");
    return "(not found)";
}

String TNetUpdate::GetIDE() { return "GCC " __VERSION__; }

String TNetUpdate::GetInstalledIDEs() { return {}; }
