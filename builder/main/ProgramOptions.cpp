#include "builder/main/ProgramOptions.h"

#include <cstdio>

#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {

bool IsExistingPath(const String& Arg) { return FileExists(Arg) || DirectoryExists(Arg); }

// The option an argument names: '?' for the usage text (/?, -h, --help, /HELP, in any letter case),
// 'C', 'O' or 'L', 'X' for an option the program does not know, 0 for a path. A path that exists is
// never an option, nor is one with a folder (absolute paths begin with "/").
char OptionOf(const String& Arg) {
    if (IsExistingPath(Arg) || Arg.size() < 2 || (Arg[0] != '/' && Arg[0] != '-')) return 0;
    const bool Long = Arg.compare(0, 2, "--") == 0;
    const String Name = UpperCase(Arg.substr(Long ? 2 : 1));
    if (Name == "?" || Name == "H" || Name == "HELP") return '?';
    if (!Long && (Name[0] == '?' || Name[0] == 'C' || Name[0] == 'O' || Name[0] == 'L')) return Name[0];
    return Arg[0] == '/' && Arg.find('/', 1) != String::npos ? 0 : 'X';
}

}  // namespace

void WriteConsole(const String& Text) {
    std::fwrite(Text.data(), 1, Text.size(), stdout);
    std::fflush(stdout);
}

String UsageText() {
    const String Project = "\"[Shipwright project file (.SWProj extension)]\"";
    return "\n"
           "-----------------------------------------\n"
           "-----------------------------------------\n"
           "\n"
           "Command line parameters:\n"
           "\n"
           "/? : Show Help\n"
           "\n"
           "/C" + Project + " : Compile project file\n"
           "\n"
           "/O" + Project + " : Open project file\n"
           "\n"
           "/L\"[Log file]\" : Creates the Build process in a Log file\n";
}

TProgramOptions ParseProgramOptions(const std::vector<String>& Args) {
    TProgramOptions Result;
    String BareProject;  // opened in the window, as by a file association, unless "/O" names one
    for (size_t I = 0; I < Args.size(); ++I) {
        const String& Arg = Args[I];
        const char Option = OptionOf(Arg);
        if (Option == '?') {
            TProgramOptions Usage;
            Usage.ShowUsage = true;
            return Usage;
        }
        if (Option == 'X') {
            Result.Error = "Unknown option " + Arg;
            return Result;
        }
        if (Option == 0) {
            if (BareProject.empty()) BareProject = Arg;
            continue;
        }
        String Value = Arg.substr(2);
        if (Value.empty()) {
            if (I + 1 == Args.size() || OptionOf(Args[I + 1]) != 0) {
                Result.Error = "The option " + Arg + " needs a file name";
                return Result;
            }
            Value = Args[++I];
        }
        String& Named = Option == 'C' ? Result.ProjectToBuild : Option == 'O' ? Result.ProjectToOpen : Result.BuildLogFile;
        if (!Named.empty()) {
            Result.Error = "The option " + Arg.substr(0, 2) + " is given twice";
            return Result;
        }
        Named = Value;
    }
    if (Result.ProjectToOpen.empty()) Result.ProjectToOpen = BareProject;
    // A build takes one project and no window; a log file belongs to a build.
    if (!Result.ProjectToBuild.empty() && !Result.ProjectToOpen.empty())
        Result.Error = "/C builds one project without a window : " + Result.ProjectToOpen + " would not be opened";
    else if (Result.ProjectToBuild.empty() && !Result.BuildLogFile.empty())
        Result.Error = "The log file " + Result.BuildLogFile + " is the log of a build : it needs /C";
    return Result;
}

bool AnswerOptions(const TProgramOptions& Options, Integer& ExitCode) {
    if (!Options.Error.empty()) {
        std::fprintf(stderr, "%s\n%s", Options.Error.c_str(), UsageText().c_str());
        ExitCode = ExitBadOptions;
        return true;
    }
    if (Options.ShowUsage) {
        WriteConsole(UsageText());
        ExitCode = ExitSuccess;
        return true;
    }
    // A build or the window would take an empty project without a word.
    if (const String& Project = Options.ProjectToBuild.empty() ? Options.ProjectToOpen : Options.ProjectToBuild;
        !Project.empty() && !FileExists(Project)) {
        WriteConsole(DirectoryExists(Project) ? Project + " is a folder, not a project file\n"
                                              : "The file " + Project + " does not exist\n");
        ExitCode = ExitProjectMissing;
        return true;
    }
    return false;
}
