// nusetup: the restart program of the update client. Started as
//   nusetup <process id> <L|X> <application|null> <parameters> <folder> <component>...
// it waits for the process to end, puts the components from the folder in place in the current
// directory ("name_NEW" over "name", ".CAB" archives unpacked), and starts the application again.
#include <sys/stat.h>

#include <vector>

#include "distribution/cabfdi.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Process.h"
#include "platform/win/Shell.h"

namespace {

constexpr const char* ProgramVersion = "2.0.4.0";

class TRestartLog {
public:
    explicit TRestartLog(bool Enabled) {
        if (!Enabled) return;
        const String Settings = GetSpecialFolder(CSIDL_PERSONAL) + "/NUPDATE.INI";
        String Name = "NUPDATE.LOG";
        try {
            Name = TMemIniFile(Settings).ReadString("CONFIG", "LOGFILENAME", Name);
        } catch (const Exception&) {
        }
        FFileName = Name.find_first_of("\\/:") == String::npos ? GetSpecialFolder(CSIDL_PERSONAL) + "/" + Name : Name;
    }

    void Add(const String& Line) {
        if (FFileName.empty()) return;
        const String Text = FormatDateTime("dd/mm/yyyy hh:nn:ss:zzz", Now()) + " " + Line + "\r\n";
        if (FILE* File = std::fopen(NormalizePath(FFileName).c_str(), "ab")) {
            std::fwrite(Text.data(), 1, Text.size(), File);
            std::fclose(File);
        }
    }

private:
    String FFileName;
};

void WaitForApplication(DWORD ProcessId, TRestartLog& Log) {
    const String From = FormatDateTime("hh:nn:ss:zzz", Now());
    if (const HANDLE Process = OpenProcess(SYNCHRONIZE, FALSE, ProcessId)) {
        WaitForSingleObject(Process, INFINITE);
        CloseHandle(Process);
    }
    Log.Add("UPD waited from " + From + " to " + FormatDateTime("hh:nn:ss:zzz", Now()) + " for application close");
}

// Copies a new file over the installed one, which keeps its permissions.
void ReplaceFile(const String& Source, const String& Target, TRestartLog& Log) {
    struct stat Old;
    const bool Existed = stat(NormalizePath(Target).c_str(), &Old) == 0;
    if (!CopyFile(Source.c_str(), Target.c_str(), FALSE)) {
        Log.Add("Upd copy error " + IntToStr(Integer(GetLastError())));
        return;
    }
    chmod(NormalizePath(Target).c_str(), Existed ? Old.st_mode & 07777 : 0755);
}

void PutInPlace(const String& Component, const String& Folder, TRestartLog& Log) {
    // Components are bare names; anything else could leave the application's folder.
    if (Component.empty() || Component.find_first_of("/\\") != String::npos || Component == "." || Component == "..")
        return;
    const String Source = IncludeTrailingPathDelimiter(Folder) + Component;
    if (EndsText("_NEW", Component)) {
        const String Target = Component.substr(0, Component.size() - 4);
        Log.Add("Upd copying file : " + Component + " to " + Target);
        ReplaceFile(Source, Target, Log);
    } else if (EndsText(".CAB", Component)) {
        Log.Add("Upd cab extract " + Component);
        String Failure;
        if (ExtractCAB(Source, GetCurrentDir(), &Failure) != 0) Log.Add("Upd cabextract failed: " + Failure);
    }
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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: nusetup <process id> <L|X> <application|null> <parameters> <folder> <component>...\n");
        return 2;
    }
    TRestartLog Log(String(argv[2]) == "L");
    Log.Add(String("UPD v") + ProgramVersion + " started");
    Log.Add("UPD current directory: " + GetCurrentDir());
    WaitForApplication(DWORD(StrToInt64Def(argv[1], 0)), Log);
    for (int I = 6; I < argc; ++I) PutInPlace(argv[I], argv[5], Log);
    RemoveHandOverFolder(argv[5], Log);
    const String Application = argv[3];
    if (Application != "null") RestartApplication(Application, argv[4], Log);
    return 0;
}
