// The steps of the restart program: its log and putting the components in place together.
#include "distribution/nusetup/RestartSteps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "distribution/cabfdi.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/LZExpand.h"
#include "platform/win/Process.h"
#include "platform/win/Shell.h"
#include "platform/win/SzddFormat.h"

TRestartLog::TRestartLog(bool Enabled) {
    if (!Enabled) return;
    const String Settings = GetSpecialFolder(CSIDL_PERSONAL) + "/NUPDATE.INI";
    String Name = "NUPDATE.LOG";
    try {
        Name = TMemIniFile(Settings).ReadString("CONFIG", "LOGFILENAME", Name);
    } catch (const Exception&) {
    }
    FFileName = Name.find_first_of("\\/:") == String::npos ? GetSpecialFolder(CSIDL_PERSONAL) + "/" + Name : Name;
}

void TRestartLog::Add(const String& Line) {
    if (FFileName.empty()) return;
    const String Text = FormatDateTime("dd/mm/yyyy hh:nn:ss:zzz", Now()) + " " + Line + "\r\n";
    if (FILE* File = std::fopen(NormalizePath(FFileName).c_str(), "ab")) {
        std::fwrite(Text.data(), 1, Text.size(), File);
        std::fclose(File);
    }
}

namespace {

// While it lives, what this program and the programs it starts write to standard output is
// appended to the log.
class TOutputToLog {
public:
    explicit TOutputToLog(const TRestartLog& Log) {
        if (!Log.Enabled()) return;
        const int File = open(NormalizePath(Log.FileName()).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        if (File < 0) return;
        std::fflush(stdout);
        FSaved = dup(STDOUT_FILENO);
        dup2(File, STDOUT_FILENO);
        close(File);
    }
    ~TOutputToLog() {
        if (FSaved < 0) return;
        std::fflush(stdout);
        dup2(FSaved, STDOUT_FILENO);
        close(FSaved);
    }
    TOutputToLog(const TOutputToLog&) = delete;
    TOutputToLog& operator=(const TOutputToLog&) = delete;

private:
    int FSaved = -1;
};

bool IsBareName(const String& Name) {
    return !Name.empty() && Name != "." && Name != ".." && Name.find_first_of("/\\") == String::npos &&
           std::none_of(Name.begin(), Name.end(), [](unsigned char C) { return C < 0x20; });
}

// A relative path that stays below the folder it is taken in.
bool IsInsidePath(const String& Path) {
    if (Path.empty() || Path[0] == '/' || Path[0] == '\\' || Path.find(':') != String::npos) return false;
    for (const String& Segment : SplitString(StringReplace(Path, "\\", "/", {TReplaceFlag::rfReplaceAll}), "/"))
        if (Segment == ".." || std::any_of(Segment.begin(), Segment.end(), [](unsigned char C) { return C < 0x20; }))
            return false;
    return true;
}

// Runs a program to its end; true when it ended with exit code 0. Every outcome is logged.
bool RunToEnd(const std::vector<String>& Arguments, TRestartLog& Log) {
    const HANDLE Process = StartProcess(Arguments, "");
    if (!Process) {
        Log.Add("Upd cannot start " + Arguments[0] + " : " + SysErrorMessage(GetLastError()));
        return false;
    }
    WaitForSingleObject(Process, INFINITE);
    DWORD ExitCode = 1;
    GetExitCodeProcess(Process, &ExitCode);
    CloseHandle(Process);
    Log.Add("Upd " + ExtractFileName(Arguments[0]) + " ended with exit code " + IntToStr(Integer(ExitCode)));
    return ExitCode == 0;
}

// The highest n of the FILEn and TARGETn keys present: a larger COUNT names only missing entries.
Integer LastListedEntry(TMemIniFile& List) {
    TStringList Keys;
    List.ReadSection("FILES", &Keys);
    Integer Last = 0;
    for (Integer I = 0; I < Keys.Count(); ++I)
        for (const String Prefix : {"FILE", "TARGET"})
            if (StartsText(Prefix, Keys.Strings(I)))
                Last = std::max(Last, StrToIntDef(Keys.Strings(I).substr(Prefix.size()), 0));
    return Last;
}

bool IsLZCompressed(const String& FileName) {
    std::vector<Byte> Head(14);
    FILE* File = std::fopen(NormalizePath(FileName).c_str(), "rb");
    if (!File) return false;
    Head.resize(std::fread(Head.data(), 1, Head.size(), File));
    std::fclose(File);
    return Szdd::IsCompressed(Head);
}

}  // namespace

TRestartInstall::TRestartInstall(const String& Folder, TRestartLog& Log)
    : FLog(Log),
      FFolder(IncludeTrailingPathDelimiter(Folder)),
      FApplicationFolder(IncludeTrailingPathDelimiter(GetCurrentDir())),
      FStage(MakeStagingFolder(ExpandFileName(Folder), FStageLock)),
      FInstall(FStage + InstallJournalName) {
    if (FStage.empty()) Stop("cannot make a staging folder in " + Folder + " : " + std::strerror(errno));
}

TRestartInstall::~TRestartInstall() {
    if (!FStage.empty()) RemoveFolderTree(FStage);
    if (FStageLock >= 0) close(FStageLock);
}

void TRestartInstall::Add(const String& Component) {
    if (!IsBareName(Component)) {
        FLog.Add("Upd component refused : " + Component);
        return;
    }
    const String Source = FFolder + Component;
    if (!FileExists(Source)) {
        FLog.Add("Upd component not found : " + Source);
        return;
    }
    if (FStopped) {
        FLog.Add("Upd left out : " + Component);
    } else if (EndsText(".EXE", Component)) {
        if (Commit()) Execute(Component, Source);
    } else if (!Prepare(Component, Source)) {
        Stop(Component + " is not ready");
    }
}

bool TRestartInstall::Commit() {
    if (FStopped) return false;
    if (FInstall.Count() > 0 && !FInstall.Commit()) Stop(FInstall.FailedTarget() + " : " + FInstall.Failure());
    return !FStopped;
}

bool TRestartInstall::Prepare(const String& Component, const String& Source) {
    if (EndsText("_NEW", Component)) return CopyNew(Component, Source);
    if (EndsText(".CAB", Component)) return ExtractCabinet(Component, Source);
    if (EndsText(".PAT", Component)) return ApplyPatch(Component, Source);
    if (EndsText(".INF", Component)) return CopyListedFiles(Component, Source);
    if (IsLZCompressed(Source)) return Expand(Component, Source);
    FLog.Add("Upd skipped " + Component + " : not a kind of component this program puts in place");
    return true;
}

// The record comes into place with the last file, as part of the switch: a client that finishes
// the switch finds it there (and one that undoes it, gone).
void TRestartInstall::Finish() {
    const String Record = ExpandFileName(FFolder + HandedOverRecordName);
    const String Switched = ExpandFileName(FFolder + SwitchedRecordName);
    if (!FStopped && FileExists(Record)) FInstall.Add(Record, Switched);
    String Why;
    if (Commit() && !TUpdateRecord::WriteSaved(Switched, Why)) FLog.Add("Upd release not recorded : " + Why);
    DeleteFile(Record);
}

// What is ready stays out, and so does every component after it.
void TRestartInstall::Stop(const String& Why) {
    FLog.Add("Upd update not put in place : " + Why);
    FStopped = true;
}

String TRestartInstall::StagedName() { return FStage + IntToStr(FStaged++); }

// A copy of a new file comes into place with the permissions of the file it replaces (see
// TUpdateInstall), or executable where no file was.
bool TRestartInstall::AddCopy(const String& Source, const String& Target) {
    const String Staged = StagedName();
    if (!CopyFile(Source.c_str(), Staged.c_str(), FALSE)) {
        FLog.Add("Upd copy error " + IntToStr(Integer(GetLastError())));
        return false;
    }
    if (chmod(NormalizePath(Staged).c_str(), 0755) != 0) {
        FLog.Add("Upd copy error : the permissions of " + Source + " cannot be set : " + std::strerror(errno));
        return false;
    }
    FInstall.Add(Staged, FApplicationFolder + Target);
    return true;
}

bool TRestartInstall::CopyNew(const String& Component, const String& Source) {
    const String Target = Component.substr(0, Component.size() - 4);
    FLog.Add("Upd copying file : " + Component + " to " + Target);
    return AddCopy(Source, Target);
}

bool TRestartInstall::ExtractCabinet(const String& Component, const String& Source) {
    FLog.Add("Upd cab extract " + Component);
    const String Members = StagedName() + ".cab/";
    String Failure;
    if (ExtractCAB(Source, Members, &Failure) != 0) {
        FLog.Add("Upd cabextract failed: " + Failure);
        return false;
    }
    FInstall.AddTree(Members, FApplicationFolder);
    return true;
}

// The patch tool is taken from the update's own folder only, never from the search path. It gets
// the patch and a copy of the installed file, under that file's name.
bool TRestartInstall::ApplyPatch(const String& Component, const String& Source) {
    const String Tool = FFolder + "patcher.exe";
    const String Target = Component.substr(0, Component.size() - 4);
    if (!FileExists(Tool)) {
        FLog.Add("Upd patch tool not found : " + Tool);
        return false;
    }
    const String Copies = StagedName() + ".patched/", Copy = Copies + Target;
    if (!CreateDir(Copies) || !CopyFile((FApplicationFolder + Target).c_str(), Copy.c_str(), FALSE)) {
        FLog.Add("Upd patch " + Target + " : the installed file cannot be read : " + SysErrorMessage(GetLastError()));
        return false;
    }
    std::vector<String> Arguments{Tool};
    if (FLog.Enabled()) Arguments.push_back("-v");
    Arguments.insert(Arguments.end(), {Source, Copy});
    FLog.Add("Upd patch " + Target + " : " + Join(Arguments, " "));
    const TOutputToLog Output(FLog);
    if (!RunToEnd(Arguments, FLog)) return false;
    FInstall.Add(Copy, FApplicationFolder + Target);
    return true;
}

bool TRestartInstall::CopyListedFiles(const String& Component, const String& Source) {
    FLog.Add("Upd inf file: " + Component);
    try {
        TMemIniFile List(Source);
        const Integer Count = std::min(List.ReadInteger("FILES", "COUNT", 0), LastListedEntry(List));
        for (Integer I = 1; I <= Count; ++I) {
            const String File = List.ReadString("FILES", "FILE" + IntToStr(I), "");
            String Target = List.ReadString("FILES", "TARGET" + IntToStr(I), "");
            if (Target.empty()) Target = File;
            if (!IsBareName(File) || !IsInsidePath(Target)) {
                FLog.Add("Upd inf entry refused : " + File + " to " + Target);
                continue;
            }
            FLog.Add("Upd inf copying file : " + File + " to " + Target);
            if (!AddCopy(FFolder + File, Target)) return false;
        }
        return true;
    } catch (const Exception& E) {
        FLog.Add("Upd inf file unreadable: " + E.Message());
        return false;
    }
}

bool TRestartInstall::Expand(const String& Component, const String& Source) {
    FLog.Add("Upd lzexpand " + Component);
    String Expanded;
    GetExpandedName(Source, Expanded);
    const String Target = ExtractFileName(Expanded);
    if (!IsBareName(Target)) {
        FLog.Add("Upd lzexpand refused name " + Target);
        return true;
    }
    FLog.Add("Upd lzexpand dest. filename " + Target);
    const String Staged = StagedName();
    OFSTRUCT Open;
    const INT Input = LZOpenFile(Source.c_str(), &Open, OF_READ);
    const INT Output = Input < 0 ? Input : LZOpenFile(Staged.c_str(), &Open, OF_CREATE);
    const LONG Copied = Output < 0 ? Output : LZCopy(Input, Output);
    if (Input >= 0) LZClose(Input);
    if (Output >= 0) LZClose(Output);
    if (Copied < 0) {
        FLog.Add("Upd lzexpand error " + IntToStr(Integer(Copied)));
        return false;
    }
    FInstall.Add(Staged, FApplicationFolder + Target);
    return true;
}

void TRestartInstall::Execute(const String& Component, const String& Source) {
    FLog.Add("Upd execute " + Component);
    chmod(NormalizePath(Source).c_str(), 0700);
    RunToEnd({Source}, FLog);
}

void WaitForApplication(DWORD ProcessId, TRestartLog& Log) {
    const String From = FormatDateTime("hh:nn:ss:zzz", Now());
    if (const HANDLE Process = OpenProcess(SYNCHRONIZE, FALSE, ProcessId)) {
        WaitForSingleObject(Process, INFINITE);
        CloseHandle(Process);
    }
    Log.Add("UPD waited from " + From + " to " + FormatDateTime("hh:nn:ss:zzz", Now()) + " for application close");
}

// The client's private hand-over folder ("NetUpdate." and a unique ending, holding this program,
// the new files and the cabinets) goes once its contents are in place. Any other folder is the
// user's and stays.
void RemoveHandOverFolder(const String& Folder, TRestartLog& Log) {
    const String Path = ExcludeTrailingPathDelimiter(ExpandFileName(Folder));
    if (!StartsStr("NetUpdate.", ExtractFileName(Path)) || ExtractFileDir(GetModuleName(HInstance)) != Path) return;
    TSearchRec Entry;
    if (FindFirst(Path + "/*", faAnyFile, Entry) == 0) {
        do
            if (!(Entry.Attr & faDirectory)) DeleteFile(Path + "/" + Entry.Name);
        while (FindNext(Entry) == 0);
        FindClose(Entry);
    }
    Log.Add(RemoveDir(Path) ? "UPD removed " + Path : "UPD cannot remove " + Path);
}

void RestartApplication(const String& Application, const String& Params, TRestartLog& Log) {
    Log.Add("UPD restart " + Application + " " + Params);
    std::vector<String> Arguments = CommandLineToArgs("x " + Params);
    Arguments[0] = Application;
    if (StartDetachedProcess(Arguments, GetCurrentDir())) Log.Add("UPD has EXE restarted");
}
