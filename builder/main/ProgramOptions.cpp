#include "builder/main/ProgramOptions.h"

#include <cctype>
#include <cstdio>

#include "platform/rtl/FileUtils.h"

namespace {

bool IsExistingPath(const String& Arg) { return FileExists(Arg) || DirectoryExists(Arg); }

// The option an argument names: '?', 'C', 'O' or 'L', 'H' for -h and --help; 0 for none. A path
// that exists is never an option: absolute paths begin with "/".
char OptionOf(const String& Arg) {
    if (IsExistingPath(Arg)) return 0;
    if (Arg == "-h" || Arg == "--help") return 'H';
    if (Arg.size() < 2 || (Arg[0] != '/' && Arg[0] != '-')) return 0;
    const char Letter = char(std::toupper(static_cast<unsigned char>(Arg[1])));
    return Letter == '?' || Letter == 'C' || Letter == 'O' || Letter == 'L' ? Letter : 0;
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
    for (size_t I = 0; I < Args.size(); ++I) {
        const String& Arg = Args[I];
        const char Option = OptionOf(Arg);
        if (Option == '?' || Option == 'H') {
            TProgramOptions Usage;
            Usage.ShowUsage = true;
            return Usage;
        }
        if (Option == 0) {
            if (Arg.size() > 1 && Arg[0] == '-' && !IsExistingPath(Arg)) {
                Result.Error = "Unknown option " + Arg;
                return Result;
            }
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
        (Option == 'C' ? Result.ProjectToBuild : Option == 'O' ? Result.ProjectToOpen : Result.BuildLogFile) = Value;
    }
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
    return false;
}
