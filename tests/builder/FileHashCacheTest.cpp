// The preview's sums, kept for files that have settled.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "builder/FileHashCache.h"
#include "distribution/NetUpdate.h"
#include "tests/support/TempFolder.h"

// The kept sum is the one measured, under every name of the file, and a file written again (same
// size, its modification time put back) or replaced by another under its name is measured again.
TEST(FileHashCacheTest, AKeptSumIsTheFilesUntilTheFileChanges) {
    namespace fs = std::filesystem;
    TTempFolder Files;
    Files.Write("a.bin", std::string(3000, 'a'));
    Files.Write("b.bin", std::string(3000, 'b'));
    Files.Write("empty.bin", "");
    fs::create_hard_link(Files.File("a.bin"), Files.File("link.bin"));
    // Sums are kept only for files whose last change is two seconds old.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));

    TFileHashCache Cache;
    for (const char* Name : {"a.bin", "empty.bin"}) {
        const String Sum = FileSHA256(Files.File(Name));
        ASSERT_EQ(Sum.size(), 64u);
        EXPECT_EQ(Cache.Hash(Files.File(Name)), Sum) << Name << " measured";
        EXPECT_EQ(Cache.Hash(Files.File(Name)), Sum) << Name << " kept";
    }
    EXPECT_EQ(Cache.Hash(Files.File("link.bin")), FileSHA256(Files.File("a.bin")));
    EXPECT_EQ(Cache.Hash(Files.File("missing.bin")), "");

    const auto Modified = fs::last_write_time(Files.File("a.bin"));
    Files.Write("a.bin", std::string(3000, 'c'));
    fs::last_write_time(Files.File("a.bin"), Modified);
    EXPECT_EQ(Cache.Hash(Files.File("a.bin")), FileSHA256(Files.File("a.bin")));

    fs::rename(Files.File("b.bin"), Files.File("empty.bin"));
    EXPECT_EQ(Cache.Hash(Files.File("empty.bin")), FileSHA256(Files.File("empty.bin")));
    EXPECT_NE(Cache.Hash(Files.File("empty.bin")), FileSHA256(Files.File("link.bin")));
}
