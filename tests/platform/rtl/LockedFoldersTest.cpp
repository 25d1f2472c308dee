#include "platform/rtl/LockedFolders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "tests/support/TempFolder.h"

namespace {

// Another program starting at the same moment (a second update client, a second build) clears the
// shared place while this one makes its folder: the folder it gets is never one that was removed.
TEST(LockedFoldersTest, FolderBeingMadeIsNotRemovedAsAbandoned) {
    const TTempFolder Shared;
    std::atomic<bool> Done = false;
    std::thread Cleaner([&] {
        while (!Done) RemoveAbandonedFolders(Shared.Path(), "race.");
    });
    int Lost = 0;
    for (int Attempt = 0; Attempt < 2000; ++Attempt) {
        String Path;
        const int Handle = MakeLockedFolder(Shared.Path(), "race.", Path);
        struct stat Made {}, Named {};
        const bool There = Handle >= 0 && ::fstat(Handle, &Made) == 0 && ::stat(Path.c_str(), &Named) == 0 &&
                           Made.st_ino == Named.st_ino;
        if (!There) ++Lost;
        if (Handle < 0) continue;
        ::rmdir(Path.c_str());
        ::close(Handle);
    }
    Done = true;
    Cleaner.join();
    EXPECT_EQ(Lost, 0);
}

}  // namespace
