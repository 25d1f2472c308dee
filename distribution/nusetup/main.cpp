// nusetup: the restart program of the update client. Started as
//   nusetup <process id> <L|X> <application|null> <parameters> <folder> <component>...
// it waits for the process to end, puts the components from the folder in place in the current
// directory (the application's folder) and starts the application again. Components by kind:
//   name_NEW   copied over "name"
//   name.CAB   unpacked
//   name.PAT   applied by the patch tool "patcher.exe" of the same folder to a copy of "name":
//              patcher.exe [-v] <folder>/name.PAT <copy>/name   (with logging, its output goes to the log)
//   name.INF   a list of files to copy: section FILES, COUNT=n, FILE1..FILEn (names in the folder)
//              and TARGET1..TARGETn (paths below the application's folder; empty: the file's name)
//   name.EXE   run in the application's folder; the next component waits for its end
//   any other  expanded when LZ-compressed, under the name recorded in it
// Components are bare names, and nothing is written outside the application's folder. What they
// bring is made ready in a staging folder of the folder and put in place in one switch, which a
// client that finds the staging folder abandoned (its lock free) finishes; only a program run cuts
// the switch in two (see TRestartInstall). The last switch carries the release's record, which the
// client left in the folder ("nusetup.record"): the release is recorded in the registry once it is
// wholly in place.
#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>

#include "distribution/nusetup/RestartSteps.h"
#include "platform/rtl/FileUtils.h"

namespace {

constexpr const char* ProgramVersion = "2.0.4.0";

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: nusetup <process id> <L|X> <application|null> <parameters> <folder> <component>...\n");
        return 2;
    }
    // What the client handed over stays open while this program runs (the lock on its private
    // folder) but goes to none of the programs it starts.
    ::syscall(SYS_close_range, 3u, ~0u, CLOSE_RANGE_CLOEXEC);
    TRestartLog Log(String(argv[2]) == "L");
    Log.Add(String("UPD v") + ProgramVersion + " started");
    Log.Add("UPD current directory: " + GetCurrentDir());
    {
        // Its staging folder, locked, says from the start that the hand-over is taken.
        TRestartInstall Install(argv[5], Log);
        WaitForApplication(DWORD(StrToInt64Def(argv[1], 0)), Log);
        for (int I = 6; I < argc; ++I) Install.Add(argv[I]);
        Install.Finish();
    }
    RemoveHandOverFolder(argv[5], Log);
    const String Application = argv[3];
    if (Application != "null") RestartApplication(Application, argv[4], Log);
    return 0;
}
