// Facts of files read ahead by a thread of their own: the same as read in place, in order.
#include <gtest/gtest.h>

#include <stdexcept>

#include "builder/ReadAhead.h"
#include "distribution/NetUpdate.h"
#include "tests/support/TempFolder.h"

namespace {

struct TSum {
    String FileName, Sha256;
    Int64 Size = 0;
};

TSum SumOf(const String& FileName) {
    TSum Sum{FileName, {}, 0};
    Sum.Sha256 = FileSHA256(FileName, &Sum.Size);
    return Sum;
}

}  // namespace

TEST(ReadAheadTest, FactsComeInTheFilesOrderWhateverTheWindow) {
    TTempFolder Files;
    Files.Write("a.bin", std::string(3000, 'a'));
    Files.Write("empty.bin", "");
    Files.Write("large.bin", std::string(3 * 1024 * 1024 + 7, 'l'));  // several reads
    std::vector<String> Names;
    for (const char* Name : {"a.bin", "missing.bin", "empty.bin", "large.bin", "a.bin"}) Names.push_back(Files.File(Name));

    for (const size_t Window : {size_t(1), size_t(2), FilesReadAhead}) {
        TReadAhead<TSum> Sums(Names, SumOf, Window);
        for (const String& Name : Names) {
            const TSum Sum = Sums.Next();
            Int64 Size = -1;
            EXPECT_EQ(Sum.FileName, Name) << Window;
            EXPECT_EQ(Sum.Sha256, FileSHA256(Name, &Size)) << Name;
            EXPECT_EQ(Sum.Size, Size) << Name;
        }
        EXPECT_THROW(Sums.Next(), std::logic_error);
    }
}

// A build that stops early leaves facts untaken: the reading ends with it instead of waiting for
// them to be taken.
TEST(ReadAheadTest, FactsLeftUntakenEndTheReading) {
    TTempFolder Files;
    std::vector<String> Names;
    for (int I = 0; I < 200; ++I) {
        const std::string Name = "f" + std::to_string(I);
        Files.Write(Name, Name);
        Names.push_back(Files.File(Name));
    }
    TReadAhead<TSum> Sums(Names, SumOf, 4);
    EXPECT_EQ(Sums.Next().Sha256, FileSHA256(Names.front()));
}
