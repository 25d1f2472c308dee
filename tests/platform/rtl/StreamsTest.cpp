#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/StringList.h"
#include "tests/support/TempFolder.h"

namespace {

String ReadAll(TStream& Stream) {
    String Result(size_t(Stream.Size() - Stream.Position()), '\0');
    Stream.ReadBuffer(Result.data(), Int64(Result.size()));
    return Result;
}

template <typename E>
String MessageOf(const std::function<void()>& Action) {
    try {
        Action();
    } catch (const E& Error) {
        return Error.Message();
    }
    return "(nothing raised)";
}

}  // namespace

TEST(TMemoryStream, ReadWriteSeekAndGaps) {
    TMemoryStream S;
    S.WriteBuffer("hello", 5);
    EXPECT_EQ(S.Position(), 5);
    EXPECT_EQ(S.Seek(1, soFromBeginning), 1);
    char Buf[3];
    S.ReadBuffer(Buf, 3);
    EXPECT_EQ(String(Buf, 3), "ell");
    EXPECT_EQ(S.Seek(-2, TSeekOrigin::soCurrent), 2);
    EXPECT_EQ(S.Seek(0, soFromEnd), 5);

    S.SetPosition(8);  // writing past the end fills the gap with zeros
    S.WriteBuffer("!", 1);
    EXPECT_EQ(S.Size(), 9);
    EXPECT_EQ(String(static_cast<const char*>(S.Memory()), 9), String("hello\0\0\0!", 9));
    EXPECT_EQ(S.Read(Buf, 3), 0);

    S.SetSize(3);
    EXPECT_EQ(S.Position(), 3);
    S.SetSize(6);  // bytes that come back are zero, not the old ones
    EXPECT_EQ(String(static_cast<const char*>(S.Memory()), 6), String("hel\0\0\0", 6));
    S.Clear();
    EXPECT_EQ(S.Size(), 0);
    EXPECT_EQ(S.Position(), 0);
}

TEST(TMemoryStream, ShortReadsAndWritesRaise) {
    TMemoryStream S;
    S.WriteBuffer("ab", 2);
    S.SetPosition(0);
    char Buf[4];
    EXPECT_EQ(MessageOf<EReadError>([&] { S.ReadBuffer(Buf, 4); }), "Stream read error");
    EXPECT_EQ(S.Read(Buf, 4), 0);  // the failed ReadBuffer consumed what there was
}

TEST(TStream, CopyFromWholeStreamOrCount) {
    TStringStream Source("0123456789");
    Source.Seek(0, soFromEnd);
    TMemoryStream Whole;
    EXPECT_EQ(Whole.CopyFrom(&Source, 0), 10);  // 0: all of it, from the start
    Whole.SetPosition(0);
    EXPECT_EQ(ReadAll(Whole), "0123456789");

    Source.SetPosition(3);
    TStringStream Part;
    EXPECT_EQ(Part.CopyFrom(&Source, 4), 4);
    EXPECT_EQ(Part.DataString(), "3456");
    EXPECT_THROW(Part.CopyFrom(&Source, 10), EReadError);
}

TEST(TStringStream, DataStringAndBytes) {
    TStringStream S("Grüße");
    EXPECT_EQ(S.Position(), 0);
    EXPECT_EQ(S.ReadString(3), "Gr\xC3");
    S.Seek(0, soFromEnd);
    S.WriteString(" 1");
    EXPECT_EQ(S.DataString(), "Grüße 1");

    TBytesStream B(TBytes{1, 2, 3});
    B.Seek(0, soFromEnd);
    const Byte Four = 4;
    B.WriteBuffer(&Four, 1);
    EXPECT_EQ(B.Bytes(), (TBytes{1, 2, 3, 4}));
}

class FileStreamTest : public ::testing::Test {
protected:
    TTempFolder Temp;
};

TEST_F(FileStreamTest, CreateWriteReopenAndRead) {
    const String Name = Temp.Path() + "\\data.bin";
    {
        TFileStream F(Name, fmCreate | fmShareExclusive);
        F.WriteBuffer("abcdef", 6);
        F.SetSize(4);
        EXPECT_EQ(F.Position(), 4);
    }
    TFileStream F(Name, fmOpenRead | fmShareDenyNone);
    EXPECT_EQ(F.Size(), 4);
    EXPECT_EQ(ReadAll(F), "abcd");
    EXPECT_EQ(MessageOf<EWriteError>([&] { F.WriteBuffer("x", 1); }), "Stream write error");
}

TEST_F(FileStreamTest, OpenErrorsNameTheFileAndTheReason) {
    const String Missing = Temp.File("missing.bin");
    EXPECT_EQ(MessageOf<EFOpenError>([&] { TFileStream F(Missing, fmOpenRead); }),
              "Cannot open file \"" + Missing + "\". No such file or directory");
    EXPECT_EQ(MessageOf<EFCreateError>([&] { TFileStream F(Temp.File("no/x.bin"), fmCreate); }),
              "Cannot create file \"" + Temp.File("no/x.bin") + "\". No such file or directory");
    EXPECT_EQ(MessageOf<EFOpenError>([&] { TFileStream F(Temp.Path(), fmOpenRead); }),
              "Cannot open file \"" + Temp.Path() + "\". Is a directory");
}

// A FIFO without a writer, or a device, would keep a whole-file read waiting or reading for ever:
// opened for reading, only a regular file opens, at once.
TEST_F(FileStreamTest, ReadingRefusesWhatIsNotARegularFile) {
    const String Fifo = Temp.File("style.fifo");
    ASSERT_EQ(mkfifo(Fifo.c_str(), 0600), 0);
    for (const String& Name : {Fifo, String("/dev/zero")}) {
        EXPECT_EQ(MessageOf<EFOpenError>([&] { TFileStream F(Name, fmOpenRead | fmShareDenyWrite); }),
                  "Cannot open file \"" + Name + "\". Not a regular file");
        TStringList Lines;
        EXPECT_THROW(Lines.LoadFromFile(Name), EFOpenError);
        TMemoryStream Memory;
        EXPECT_THROW(Memory.LoadFromFile(Name), EFOpenError);
    }
    TFileStream Device("/dev/null", fmOpenWrite);  // writing is not reading to an end
    Device.WriteBuffer("x", 1);
}

TEST_F(FileStreamTest, MemoryStreamFileRoundTrip) {
    TMemoryStream Out;
    Out.WriteBuffer("\x00\x01payload", 9);
    Out.SaveToFile(Temp.File("m.bin"));
    TMemoryStream In;
    In.WriteBuffer("old", 3);
    In.LoadFromFile(Temp.File("m.bin"));
    EXPECT_EQ(In.Position(), 0);
    EXPECT_EQ(ReadAll(In), String("\x00\x01payload", 9));
}
