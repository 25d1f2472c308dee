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

// Names the files one after another.
TReadAhead<TSum>::TNextFile FilesOf(const std::vector<String>& Names) {
    return [&Names, Next = size_t(0)]() mutable -> std::optional<String> {
        return Next < Names.size() ? std::optional<String>(Names[Next++]) : std::nullopt;
    };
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
        TReadAhead<TSum> Sums(FilesOf(Names), SumOf, Window);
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

// However many files there are, only a window's worth is named ahead of those taken; and a build
// that stops early leaves facts untaken: the reading ends with it.
TEST(ReadAheadTest, OnlyAWindowOfFilesIsNamedAheadAndFactsLeftUntakenEndTheReading) {
    TTempFolder Files;
    std::vector<String> Names;
    for (int I = 0; I < 200; ++I) {
        const std::string Name = "f" + std::to_string(I);
        Files.Write(Name, Name);
        Names.push_back(Files.File(Name));
    }
    size_t Named = 0;
    const auto Counted = [&, Next = FilesOf(Names)]() mutable {
        ++Named;
        return Next();
    };
    TReadAhead<TSum> Sums(Counted, SumOf, 4);
    EXPECT_EQ(Named, 4u);
    for (size_t Taken = 1; Taken <= 20; ++Taken) {
        EXPECT_EQ(Sums.Next().Sha256, FileSHA256(Names[Taken - 1]));
        EXPECT_LE(Named, Taken + 4);
    }
}
