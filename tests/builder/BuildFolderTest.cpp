// The build's private folder and the cleanup of those that killed builds left behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "builder/BuildFolder.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TempFolder.h"

namespace {

// Another user of a shared temporary folder swaps a link to a victim folder in and out under the
// name of an abandoned build folder while builds start: the cleanup of abandoned folders must
// delete nothing through it.
TEST(BuildFolderTest, CleanupOfAbandonedFoldersNeverFollowsALinkSwappedIn) {
    const TTempFolder Temp, Victim;
    constexpr int VictimFiles = 200;
    for (int I = 0; I < VictimFiles; ++I) Victim.Write("file" + std::to_string(I), "keep");
    const TScopedVariable TempDir("TMPDIR", Temp.Path());
    const std::string Abandoned = Temp.File("shipwright-abcdef"), Aside = Temp.File("aside");
    const auto MakeAside = [&] {
        ::mkdir(Aside.c_str(), 0700);
        for (int I = 0; I < VictimFiles; I += 7) WriteFileText(Aside + "/file" + std::to_string(I), "left");
    };
    MakeAside();

    std::atomic<bool> Stop{false};
    std::thread Swapper([&] {
        while (!Stop) {
            ::unlink(Abandoned.c_str());
            if (std::rename(Aside.c_str(), Abandoned.c_str()) != 0) MakeAside();
            std::this_thread::yield();
            if (std::rename(Abandoned.c_str(), Aside.c_str()) != 0) MakeAside();  // the cleanup took it
            ::symlink(Victim.Path().c_str(), Abandoned.c_str());
            std::this_thread::yield();
        }
    });
    for (int Build = 0; Build < 300; ++Build) {
        const TBuildFolder Folder;
        ASSERT_TRUE(std::filesystem::is_directory(Folder.Path()));
    }
    Stop = true;
    Swapper.join();

    int Left = 0;
    for (const auto& Entry : std::filesystem::directory_iterator(Victim.Path())) Left += Entry.is_regular_file();
    EXPECT_EQ(Left, VictimFiles);
}

// A build folder goes with everything in it, links included, whatever they lead to.
TEST(BuildFolderTest, ABuildFolderGoesWithWhatItHolds) {
    const TTempFolder Temp, Outside;
    Outside.Write("keep.txt", "keep");
    const TScopedVariable TempDir("TMPDIR", Temp.Path());
    std::string Path;
    {
        const TBuildFolder Folder;
        Path = Folder.Path();
        WriteFileText(Path + "/data.CAB", "cab");
        std::filesystem::create_directory(Path + "/sub");
        WriteFileText(Path + "/sub/inner", "inner");
        std::filesystem::create_symlink(Outside.File("keep.txt"), Path + "/to-file");
        std::filesystem::create_directory_symlink(Outside.Path(), Path + "/to-folder");
    }
    EXPECT_FALSE(std::filesystem::exists(Path));
    EXPECT_EQ(Outside.Read("keep.txt"), "keep");
}

}  // namespace
