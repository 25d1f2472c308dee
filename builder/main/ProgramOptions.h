// The program's command line: its options, the usage text and the exit codes. Apart from the rest
// of the tool, so that the program answers usage and bad options before it loads the libraries a
// build or the window needs.
#pragma once
#include <vector>

#include "platform/rtl/Types.h"

// Exit codes of the program.
inline constexpr Integer ExitSuccess = 0, ExitBadOptions = 2, ExitProjectMissing = 3, ExitCheckFailed = 4,
                         ExitUploadFailed = 5, ExitCancelled = 6;

// The command line as the program reads it.
struct TProgramOptions {
    bool ShowUsage = false;
    String ProjectToBuild;
    String ProjectToOpen;
    String BuildLogFile;
    String Error;  // not empty: the options are bad
};
TProgramOptions ParseProgramOptions(const std::vector<String>& Args);
String UsageText();

// Writes the usage text (to the console) or the error and the usage text (to standard error) and
// sets the exit code; false when the options ask for a build or the window.
bool AnswerOptions(const TProgramOptions& Options, Integer& ExitCode);

// Text for the console, written at once.
void WriteConsole(const String& Text);
