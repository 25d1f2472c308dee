#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Exceptions.h"
#include "platform/win/Clock.h"
#include "platform/win/Kernel32.h"

namespace {

class KernelFilesTest : public testing::Test {
protected:
    void SetUp() override {
        char Template[] = "/tmp/kernel-XXXXXX";
        ASSERT_NE(mkdtemp(Template), nullptr);
        FFolder = Template;
    }
    void TearDown() override { std::filesystem::remove_all(FFolder); }

    String Path(const String& Name) const { return FFolder + "/" + Name; }
    void Put(const String& Name, const String& Contents) const {
        std::ofstream(Path(Name), std::ios::binary) << Contents;
    }
    String Get(const String& Name) const {
        std::ifstream In(Path(Name), std::ios::binary);
        std::stringstream Out;
        Out << In.rdbuf();
        return Out.str();
    }
    static String ReadAll(HANDLE File) {
        char Buffer[256];
        DWORD Count = 0;
        EXPECT_TRUE(ReadFile(File, Buffer, sizeof(Buffer), &Count, nullptr));
        return String(Buffer, Count);
    }
    size_t EntryCount() const {
        return size_t(std::distance(std::filesystem::directory_iterator(FFolder), {}));
    }

    String FFolder;
};

TEST_F(KernelFilesTest, CreationDispositions) {
    struct Case {
        DWORD Disposition;
        bool Exists;
        bool Opens;
        DWORD Error;
        String After;  // contents once the handle is closed
    };
    const Case Cases[] = {
        {CREATE_NEW, false, true, ERROR_SUCCESS, ""},
        {CREATE_NEW, true, false, ERROR_FILE_EXISTS, "old"},
        {CREATE_ALWAYS, false, true, ERROR_SUCCESS, ""},
        {CREATE_ALWAYS, true, true, ERROR_ALREADY_EXISTS, ""},
        {OPEN_EXISTING, false, false, ERROR_FILE_NOT_FOUND, "<none>"},
        {OPEN_EXISTING, true, true, ERROR_SUCCESS, "old"},
        {OPEN_ALWAYS, false, true, ERROR_SUCCESS, ""},
        {OPEN_ALWAYS, true, true, ERROR_ALREADY_EXISTS, "old"},
        {TRUNCATE_EXISTING, false, false, ERROR_FILE_NOT_FOUND, "<none>"},
        {TRUNCATE_EXISTING, true, true, ERROR_SUCCESS, ""},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << "disposition " << C.Disposition << (C.Exists ? " existing" : " missing"));
        std::filesystem::remove(Path("f"));
        if (C.Exists) Put("f", "old");
        SetLastError(12345);
        const HANDLE File = CreateFile(Path("f").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                       C.Disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_EQ(GetLastError(), C.Error);
        EXPECT_EQ(File != INVALID_HANDLE_VALUE, C.Opens);
        if (File != INVALID_HANDLE_VALUE) CloseHandle(File);
        EXPECT_EQ(std::filesystem::exists(Path("f")) ? Get("f") : "<none>", C.After);
    }
}

TEST_F(KernelFilesTest, EveryDispositionEndsOnALinkToNothing) {
    // The link's target lies outside the folder and must not be created through it.
    const String Outside = FFolder + "-outside";
    for (const DWORD Disposition : {CREATE_NEW, CREATE_ALWAYS, OPEN_EXISTING, OPEN_ALWAYS, TRUNCATE_EXISTING}) {
        SCOPED_TRACE(testing::Message() << "disposition " << Disposition);
        std::filesystem::remove(Path("dangling"));
        std::filesystem::create_symlink(Outside, Path("dangling"));
        const HANDLE File = CreateFile(Path("dangling").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                       Disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_EQ(File, INVALID_HANDLE_VALUE);
        EXPECT_EQ(GetLastError(), Disposition == CREATE_NEW ? ERROR_FILE_EXISTS : ERROR_FILE_NOT_FOUND);
        EXPECT_FALSE(std::filesystem::exists(Outside));
    }
}

TEST_F(KernelFilesTest, OpenFailuresTellWhatIsWrong) {
    const auto ErrorOpening = [](const String& Name, DWORD Access = GENERIC_READ) {
        const HANDLE File = CreateFile(Name.c_str(), Access, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_EQ(File, INVALID_HANDLE_VALUE);
        return GetLastError();
    };
    EXPECT_EQ(ErrorOpening(Path("missing")), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(ErrorOpening(Path("no/such/file")), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(ErrorOpening(FFolder), ERROR_ACCESS_DENIED);
    EXPECT_EQ(ErrorOpening(""), ERROR_PATH_NOT_FOUND);

    // Both separators work.
    std::filesystem::create_directory(Path("sub"));
    Put("sub/f", "x");
    String Windows = Path("sub\\f");
    const HANDLE File = CreateFile(Windows.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    ASSERT_NE(File, INVALID_HANDLE_VALUE);
    EXPECT_EQ(ReadAll(File), "x");
    CloseHandle(File);
}

TEST_F(KernelFilesTest, ReadWriteSeekAndTruncate) {
    const HANDLE File = CreateFile(Path("f").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                   CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(File, INVALID_HANDLE_VALUE);
    DWORD Count = 0;
    ASSERT_TRUE(WriteFile(File, "0123456789", 10, &Count, nullptr));
    EXPECT_EQ(Count, 10u);
    EXPECT_EQ(ReadAll(File), "");  // at the end: success with nothing read

    EXPECT_EQ(SetFilePointer(File, -4, nullptr, FILE_END), 6u);
    EXPECT_EQ(ReadAll(File), "6789");
    EXPECT_EQ(SetFilePointer(File, 2, nullptr, FILE_BEGIN), 2u);
    EXPECT_EQ(SetFilePointer(File, 2, nullptr, FILE_CURRENT), 4u);
    ASSERT_TRUE(SetEndOfFile(File));
    DWORD High = 99;
    EXPECT_EQ(GetFileSize(File, &High), 4u);
    EXPECT_EQ(High, 0u);

    // Before the start: refused, the position stays.
    EXPECT_EQ(SetFilePointer(File, -5, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetLastError(), ERROR_NEGATIVE_SEEK);
    LARGE_INTEGER Position;
    ASSERT_TRUE(SetFilePointerEx(File, LARGE_INTEGER{0}, &Position, FILE_CURRENT));
    EXPECT_EQ(Position.QuadPart, 4);

    // 64-bit positions through the high part.
    LONG DistanceHigh = 1;
    EXPECT_EQ(SetFilePointer(File, 16, &DistanceHigh, FILE_BEGIN), 16u);
    EXPECT_EQ(DistanceHigh, 1);
    EXPECT_TRUE(FlushFileBuffers(File));
    EXPECT_TRUE(CloseHandle(File));
    EXPECT_EQ(Get("f"), "0123");
}

TEST_F(KernelFilesTest, HandlesAreCheckedAndAccessIsEnforced) {
    Put("f", "data");
    const HANDLE WriteOnly = CreateFile(Path("f").c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(WriteOnly, INVALID_HANDLE_VALUE);
    char Buffer[4];
    DWORD Count = 7;
    EXPECT_FALSE(ReadFile(WriteOnly, Buffer, 4, &Count, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_EQ(Count, 0u);
    EXPECT_TRUE(CloseHandle(WriteOnly));

    EXPECT_FALSE(CloseHandle(WriteOnly));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    for (const HANDLE Bad : {INVALID_HANDLE_VALUE, HANDLE(nullptr), WriteOnly}) {
        SetLastError(0);
        EXPECT_FALSE(ReadFile(Bad, Buffer, 4, &Count, nullptr));
        EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    }
    EXPECT_EQ(GetFileSize(INVALID_HANDLE_VALUE, nullptr), INVALID_FILE_SIZE);
}

TEST_F(KernelFilesTest, FileTimes) {
    Put("f", "x");
    const HANDLE File = CreateFile(Path("f").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(File, INVALID_HANDLE_VALUE);
    // 2020-01-02 03:04:05.5 UTC in 100 ns units since 1601.
    const UInt64 Written = 132224078455000000ull;
    const FILETIME WriteTime{DWORD(Written), DWORD(Written >> 32)};
    ASSERT_TRUE(SetFileTime(File, nullptr, nullptr, &WriteTime));
    FILETIME Creation, Access, Write;
    ASSERT_TRUE(GetFileTime(File, &Creation, &Access, &Write));
    EXPECT_EQ(Write.dwLowDateTime, WriteTime.dwLowDateTime);
    EXPECT_EQ(Write.dwHighDateTime, WriteTime.dwHighDateTime);
    CloseHandle(File);
    struct stat Info {};
    ASSERT_EQ(stat(Path("f").c_str(), &Info), 0);
    EXPECT_EQ(Info.st_mtim.tv_sec, 1577934245);
    EXPECT_EQ(Info.st_mtim.tv_nsec, 500000000);
}

TEST_F(KernelFilesTest, DeleteMoveAndCopy) {
    Put("a", "alpha");
    Put("b", "beta");
    chmod(Path("a").c_str(), 0640);

    EXPECT_FALSE(CopyFile(Path("a").c_str(), Path("b").c_str(), TRUE));
    EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
    EXPECT_EQ(Get("b"), "beta");
    ASSERT_TRUE(CopyFile(Path("a").c_str(), Path("c").c_str(), TRUE));
    EXPECT_EQ(Get("c"), "alpha");
    EXPECT_EQ(std::filesystem::last_write_time(Path("c")), std::filesystem::last_write_time(Path("a")));
    EXPECT_EQ(std::filesystem::status(Path("c")).permissions(), std::filesystem::status(Path("a")).permissions());
    ASSERT_TRUE(CopyFile(Path("a").c_str(), Path("b").c_str(), FALSE));
    EXPECT_EQ(Get("b"), "alpha");
    EXPECT_FALSE(CopyFile(Path("missing").c_str(), Path("d").c_str(), FALSE));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);

    Put("b", "beta");
    EXPECT_FALSE(MoveFileEx(Path("a").c_str(), Path("b").c_str(), 0));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    ASSERT_TRUE(MoveFileEx(Path("a").c_str(), Path("b").c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
    EXPECT_EQ(Get("b"), "alpha");
    EXPECT_FALSE(MoveFileEx(Path("a").c_str(), Path("e").c_str(), 0));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(MoveFileEx(Path("b").c_str(), Path("no/e").c_str(), 0));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);

    ASSERT_TRUE(DeleteFile(Path("b").c_str()));
    EXPECT_FALSE(DeleteFile(Path("b").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(EntryCount(), 1u);  // only "c": no temporary copies left behind
}

TEST(KernelErrorsTest, MessagesAndExceptions) {
    EXPECT_EQ(SysErrorMessage(ERROR_FILE_NOT_FOUND), "The system cannot find the file specified");
    EXPECT_EQ(SysErrorMessage(ERROR_ALREADY_EXISTS), "Cannot create a file when that file already exists");
    EXPECT_EQ(SysErrorMessage(999999), "");
    try {
        SetLastError(ERROR_ACCESS_DENIED);
        RaiseLastOSError();
    } catch (const EOSError& E) {
        EXPECT_EQ(E.Message(), "System Error.  Code: 5.\nAccess is denied");
        EXPECT_EQ(E.ErrorCode(), 5u);
    }
    try {
        RaiseLastOSError(0);
    } catch (const EOSError& E) {
        EXPECT_EQ(E.Message(), "A call to an OS function failed");
    }
    EXPECT_EQ(Win32ErrorFromErrno(ENOENT), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(Win32ErrorFromErrno(ENOSPC), ERROR_DISK_FULL);
    EXPECT_EQ(Win32ErrorFromErrno(EACCES), ERROR_ACCESS_DENIED);
}

TEST(KernelErrorsTest, LastErrorBelongsToItsThread) {
    SetLastError(ERROR_DISK_FULL);
    DWORD Seen = 1;
    std::thread([&] {
        Seen = GetLastError();
        SetLastError(ERROR_INVALID_PARAMETER);
    }).join();
    EXPECT_EQ(Seen, ERROR_SUCCESS);
    EXPECT_EQ(GetLastError(), ERROR_DISK_FULL);
}

TEST(KernelClockTest, AManualClockDrivesTicksSleepAndNow) {
    TManualClock Manual(EncodeDateTime(2024, 5, 6, 7, 8, 9, 0), 5000);
    TClock* Previous = SetClock(&Manual);
    EXPECT_EQ(GetTickCount64(), 5000u);
    Sleep(1500);
    EXPECT_EQ(GetTickCount(), 6500u);
    Manual.Advance(60000);
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", Now()), "2024-05-06 07:09:10.500");
    EXPECT_EQ(SetClock(Previous), &Manual);
    EXPECT_GT(Now(), EncodeDate(2024, 1, 1));
}

TEST(KernelModuleTest, TheProgramIsItsOwnModule) {
    EXPECT_EQ(GetModuleHandle(nullptr), HInstance);
    EXPECT_EQ(GetCurrentProcessId(), DWORD(getpid()));
    const String Expected = std::filesystem::read_symlink("/proc/self/exe").string();
    char Buffer[4096];
    EXPECT_EQ(GetModuleFileName(nullptr, Buffer, sizeof(Buffer)), Expected.size());
    EXPECT_EQ(String(Buffer), Expected);
    EXPECT_EQ(GetModuleName(HInstance), Expected);

    char Short[5];
    EXPECT_EQ(GetModuleFileName(HInstance, Short, sizeof(Short)), 5u);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(String(Short), Expected.substr(0, 4));
}

}  // namespace

TEST(KernelArithmeticTest, MulDivRoundsHalvesAwayFromZero) {
    struct {
        int Number, Numerator, Denominator, Result;
    } const Cases[] = {
        {8, 7, 4, 14}, {5, 1, 2, 3}, {-5, 1, 2, -3}, {5, -1, 2, -3}, {5, 1, -2, -3},
        {350, 144, 96, 525}, {0x40000000, 3, 2, 0x60000000}, {0x40000000, 4, 2, -1}, {3, 4, 0, -1},
    };
    for (const auto& C : Cases) EXPECT_EQ(MulDiv(C.Number, C.Numerator, C.Denominator), C.Result);
}
