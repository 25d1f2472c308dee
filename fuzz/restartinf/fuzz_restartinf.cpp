// The restart program's component list (a ".INF" component) from outside, put in place as the
// restart program does: files of the update folder copied into the application's folder, which
// is the current directory. Nothing may be written outside the scratch folder.
#include <unistd.h>

#include <filesystem>

#include "distribution/nusetup/RestartSteps.h"
#include "fuzz/support/FuzzSupport.h"

void FuzzInput(const std::uint8_t* Data, std::size_t Size) {
    namespace fs = std::filesystem;
    const fs::path Root = ScratchFolder() + "/run";
    fs::remove_all(Root);
    fs::create_directories(Root / "update");
    fs::create_directories(Root / "app" / "sub");
    for (const char* Name : {"a.txt", "b.dll", "c"}) {
        const std::string Path = (Root / "update" / Name).string();
        const std::uint8_t Byte = 'x';
        WriteScratchFile(Path.substr(ScratchFolder().size() + 1), &Byte, 1);
    }
    WriteScratchFile("run/update/list.INF", Data, Size);
    const fs::path Previous = fs::current_path();
    fs::current_path(Root / "app");
    TRestartLog Log(false);
    {
        TRestartInstall Install((Root / "update").string(), Log);
        Install.Add("list.INF");
        Install.Commit();
    }
    fs::current_path(Previous);
}
