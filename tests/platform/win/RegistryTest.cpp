#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/rtl/Classes.h"
#include "platform/win/Process.h"
#include "platform/win/Registry.h"
#include "platform/win/RegistryClass.h"
#include "platform/win/Synch.h"

namespace fs = std::filesystem;

namespace {

class RegistryTest : public testing::Test {
protected:
    void SetUp() override {
        String Template = (fs::temp_directory_path() / "regtest.XXXXXX").string();
        ASSERT_NE(mkdtemp(Template.data()), nullptr);
        Folder = Template;
        SetRegistryFolder(Folder);
    }
    void TearDown() override {
        SetRegistryFolder("");
        fs::remove_all(Folder);
    }

    HKEY Create(const char* Path, REGSAM Access = KEY_ALL_ACCESS) {
        HKEY Key = nullptr;
        EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, Path, 0, nullptr, REG_OPTION_NON_VOLATILE, Access,
                                 nullptr, &Key, nullptr),
                  LONG(ERROR_SUCCESS));
        return Key;
    }
    static void SetString(HKEY Key, const char* Name, const String& Value) {
        ASSERT_EQ(RegSetValueEx(Key, Name, 0, REG_SZ, reinterpret_cast<const BYTE*>(Value.c_str()),
                                DWORD(Value.size() + 1)),
                  LONG(ERROR_SUCCESS));
    }
    // Reading from a fresh tree: switching folders makes the store load the file again.
    void ReloadFromDisk() {
        SetRegistryFolder(Folder + "/elsewhere");
        HKEY Key = nullptr;
        RegOpenKeyEx(HKEY_CURRENT_USER, "", 0, KEY_READ, &Key);
        RegCloseKey(Key);
        SetRegistryFolder(Folder);
    }

    String Folder;
};

struct TTypedValue {
    const char* Name;
    DWORD Type;
    std::vector<BYTE> Data;
};

TEST_F(RegistryTest, TypedValuesSurviveASaveAndReload) {
    const std::vector<TTypedValue> Values = {
        {"Text", REG_SZ, {'a', ' ', 'b', 0}},
        {"Path", REG_EXPAND_SZ, {'%', 'H', '%', 0}},
        {"Count", REG_DWORD, {1, 2, 3, 4}},
        {"Big", REG_QWORD, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"Blob", REG_BINARY, {0, 255, '\n', '%', ' '}},
        {"List", REG_MULTI_SZ, {'x', 0, 'y', 0, 0}},
        {"", REG_SZ, {'d', 0}},  // the key's default value
        {"name with blanks%", REG_BINARY, {}},
    };
    HKEY Key = Create("Software\\Vexon\\Test");
    for (const auto& V : Values)
        ASSERT_EQ(RegSetValueEx(Key, V.Name, 0, V.Type, V.Data.data(), DWORD(V.Data.size())),
                  LONG(ERROR_SUCCESS));
    RegCloseKey(Key);
    ReloadFromDisk();

    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\vexon\\test", 0, KEY_READ, &Key),
              LONG(ERROR_SUCCESS));
    for (const auto& V : Values) {
        SCOPED_TRACE(V.Name);
        DWORD Type = 0, Size = 64;
        BYTE Data[64];
        ASSERT_EQ(RegQueryValueEx(Key, V.Name, nullptr, &Type, Data, &Size), LONG(ERROR_SUCCESS));
        EXPECT_EQ(Type, V.Type);
        EXPECT_EQ(std::vector<BYTE>(Data, Data + Size), V.Data);
    }
    // Enumeration keeps the order of creation.
    char Name[64];
    DWORD Length = sizeof Name;
    ASSERT_EQ(RegEnumValue(Key, 2, Name, &Length, nullptr, nullptr, nullptr, nullptr),
              LONG(ERROR_SUCCESS));
    EXPECT_STREQ(Name, "Count");
    EXPECT_EQ(Length, 5u);
    Length = sizeof Name;
    EXPECT_EQ(RegEnumValue(Key, DWORD(Values.size()), Name, &Length, nullptr, nullptr, nullptr, nullptr),
              LONG(ERROR_NO_MORE_ITEMS));
    RegCloseKey(Key);
}

TEST_F(RegistryTest, QueryFollowsTheBufferRules) {
    HKEY Key = Create("Software\\Q");
    SetString(Key, "Name", "hello");
    DWORD Type = 0, Size = 0;
    EXPECT_EQ(RegQueryValueEx(Key, "Name", nullptr, &Type, nullptr, &Size), LONG(ERROR_SUCCESS));
    EXPECT_EQ(Size, 6u);
    EXPECT_EQ(Type, REG_SZ);
    char Small[3];
    Size = sizeof Small;
    EXPECT_EQ(RegQueryValueEx(Key, "Name", nullptr, nullptr, reinterpret_cast<BYTE*>(Small), &Size),
              LONG(ERROR_MORE_DATA));
    EXPECT_EQ(Size, 6u);
    EXPECT_EQ(RegQueryValueEx(Key, "Missing", nullptr, nullptr, nullptr, &Size),
              LONG(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(RegDeleteValue(Key, "NAME"), LONG(ERROR_SUCCESS));
    EXPECT_EQ(RegDeleteValue(Key, "Name"), LONG(ERROR_FILE_NOT_FOUND));
    RegCloseKey(Key);
}

TEST_F(RegistryTest, KeysAreCreatedEnumeratedAndDeleted) {
    HKEY Key = nullptr;
    DWORD Disposition = 0;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "Software\\App", 0, nullptr, 0, KEY_ALL_ACCESS,
                             nullptr, &Key, &Disposition),
              LONG(ERROR_SUCCESS));
    EXPECT_EQ(Disposition, REG_CREATED_NEW_KEY);
    RegCloseKey(Key);
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "software\\APP", 0, nullptr, 0, KEY_ALL_ACCESS,
                             nullptr, &Key, &Disposition),
              LONG(ERROR_SUCCESS));
    EXPECT_EQ(Disposition, REG_OPENED_EXISTING_KEY);
    RegCloseKey(Key);

    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software", 0, KEY_ALL_ACCESS, &Key), LONG(ERROR_SUCCESS));
    for (const char* Name : {"zeta", "Beta", "alpha"}) {
        HKEY Child = nullptr;
        RegCreateKeyEx(Key, Name, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &Child, nullptr);
        RegCloseKey(Child);
    }
    std::vector<String> Names;
    char Name[32];
    DWORD Length = sizeof Name;
    for (DWORD I = 0; RegEnumKeyEx(Key, I, Name, &Length, nullptr, nullptr, nullptr, nullptr) ==
                      ERROR_SUCCESS;
         ++I, Length = sizeof Name)
        Names.push_back(Name);
    EXPECT_EQ(Names, (std::vector<String>{"alpha", "App", "Beta", "zeta"}));

    // A key with sub-keys cannot be deleted; a handle to a deleted key reports it.
    HKEY Child = nullptr;
    RegCreateKeyEx(Key, "App\\Inner", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &Child, nullptr);
    EXPECT_EQ(RegDeleteKey(Key, "App"), LONG(ERROR_ACCESS_DENIED));
    EXPECT_EQ(RegDeleteKey(Key, "App\\Inner"), LONG(ERROR_SUCCESS));
    EXPECT_EQ(RegSetValueEx(Child, "x", 0, REG_DWORD, reinterpret_cast<const BYTE*>("abcd"), 4),
              LONG(ERROR_KEY_DELETED));
    RegCloseKey(Child);
    EXPECT_EQ(RegOpenKeyEx(Key, "App\\Inner", 0, KEY_READ, &Child), LONG(ERROR_FILE_NOT_FOUND));
    RegCloseKey(Key);
    EXPECT_EQ(RegCloseKey(Key), LONG(ERROR_INVALID_HANDLE));
    // Each root is a hive of its own.
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\App", 0, KEY_READ, &Key), LONG(ERROR_FILE_NOT_FOUND));
}

TEST_F(RegistryTest, AccessRightsOfTheHandleAreChecked) {
    RegCloseKey(Create("Software\\RO"));
    HKEY Key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\RO", 0, KEY_READ, &Key), LONG(ERROR_SUCCESS));
    const DWORD One = 1;
    EXPECT_EQ(RegSetValueEx(Key, "v", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&One), 4),
              LONG(ERROR_ACCESS_DENIED));
    RegCloseKey(Key);
}

TEST_F(RegistryTest, DamagedHiveIsReportedAndKeptAsItIs) {
    const String File = Folder + "/HKCU.reg";
    std::ofstream(File) << "not a registry\n";
    HKEY Key = nullptr;
    EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                             &Key, nullptr),
              LONG(ERROR_BADDB));
    std::ifstream In(File);
    String Line;
    std::getline(In, Line);
    EXPECT_EQ(Line, "not a registry");
}

// A key path of the platform's greatest depth is made and read; one deeper is refused on creation,
// and a hive file holding one is reported as damaged and left as it is.
TEST_F(RegistryTest, KeysDeeperThanThePlatformAllowsAreRefused) {
    String Deep;
    for (Integer I = 0; I < 512; ++I) Deep += (I ? "\\k" : "k") + std::to_string(I);
    RegCloseKey(Create(Deep.c_str()));
    ReloadFromDisk();
    HKEY Key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, Deep.c_str(), 0, KEY_ALL_ACCESS, &Key), LONG(ERROR_SUCCESS));
    HKEY Deeper = nullptr;
    EXPECT_EQ(RegCreateKeyEx(Key, "more", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &Deeper, nullptr),
              LONG(ERROR_BADKEY));
    EXPECT_EQ(Deeper, nullptr);
    RegCloseKey(Key);

    const String File = Folder + "/HKCU.reg";
    String TooDeep = "x";
    for (Integer I = 1; I < 513; ++I) TooDeep += "\\x";
    const String Text = "SHIPWRIGHT-REGISTRY 1\nK :" + TooDeep + "\n";
    std::ofstream(File) << Text;
    ReloadFromDisk();
    EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &Key, nullptr),
              LONG(ERROR_BADDB));
    std::ifstream In(File);
    EXPECT_TRUE(String(std::istreambuf_iterator<char>(In), {}) == Text) << "the damaged file is kept";
}

// A hive names each key by its whole path, and a key's line makes its parents: only the root, keys
// with values and keys without sub-keys are written, so a hive is written in the size it was read
// (a 512-deep path written key by key grew from 0.5 MB to 134 MB here). A hive written with a line
// for every key, as before, reads the same.
TEST_F(RegistryTest, AHiveIsWrittenInTheSizeItWasRead) {
    const String File = Folder + "/HKCU.reg";
    const String Earlier = "SHIPWRIGHT-REGISTRY 1\nK :\nK :Software\nK :Software\\Vexon\nV 1 :Name :7800\n"
                           "K :Software\\Vexon\\Empty\nK :Software\\Vexon\\Sub\nK :Software\\Vexon\\Sub\\Leaf\n"
                           "V 4 :n :01000000\n";
    std::ofstream(File) << Earlier;
    ReloadFromDisk();
    HKEY Key = Create("Software\\Vexon");
    SetString(Key, "Name", "x");
    RegCloseKey(Key);
    std::ifstream In(File);
    EXPECT_EQ(String(std::istreambuf_iterator<char>(In), {}),
              "SHIPWRIGHT-REGISTRY 1\nK :\nK :Software\\Vexon\nV 1 :Name :7800\nK :Software\\Vexon\\Empty\n"
              "K :Software\\Vexon\\Sub\\Leaf\nV 4 :n :01000000\n");
    ReloadFromDisk();
    for (const char* Path : {"Software\\Vexon\\Empty", "Software\\Vexon\\Sub\\Leaf"}) {
        ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, Path, 0, KEY_READ, &Key), LONG(ERROR_SUCCESS)) << Path;
        RegCloseKey(Key);
    }

    String Deep;
    for (Integer I = 0; I < 512; ++I) Deep += (I ? "\\" : "") + String(1024, char('a' + I % 26));
    const String Text = "SHIPWRIGHT-REGISTRY 1\nK :" + Deep + "\n";
    std::ofstream(File) << Text;
    ReloadFromDisk();
    RegCloseKey(Create("Other"));
    EXPECT_LT(fs::file_size(File), Text.size() + 64);
    ReloadFromDisk();
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, Deep.c_str(), 0, KEY_READ, &Key), LONG(ERROR_SUCCESS));
    RegCloseKey(Key);
}

// A FIFO would block every call for ever and a device would be read until memory runs out: a hive
// file that is not a regular one fails at once, as a damaged one does, and is left as it is.
TEST_F(RegistryTest, AHiveThatIsNoRegularFileFailsAtOnce) {
    const String File = Folder + "/HKCU.reg";
    for (const bool Fifo : {true, false}) {
        fs::remove(File);
        if (Fifo)
            ASSERT_EQ(mkfifo(File.c_str(), 0600), 0);
        else
            fs::create_symlink("/dev/zero", File);
        ReloadFromDisk();
        HKEY Key = nullptr;
        EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "", 0, KEY_READ, &Key), LONG(ERROR_BADDB)) << Fifo;
        EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &Key, nullptr),
                  LONG(ERROR_BADDB));
        EXPECT_EQ(Fifo ? fs::is_fifo(File) : fs::is_symlink(File), true);
    }
}

// Reading a hive finds each key by its name, in whatever order the file lists them: with many
// sibling keys a search through all of them for each line would take minutes.
TEST_F(RegistryTest, ManySiblingKeysInAnyOrderAreReadOnce) {
    constexpr Integer Count = 100000;
    String Text = "SHIPWRIGHT-REGISTRY 1\n";
    for (Integer I = Count - 1; I >= 0; --I) Text += "K :Software\\Key" + std::to_string(I) + "\n";
    Text += "K :SOFTWARE\\KEY7\nV 4 :n :01000000\n";  // the same key again, another case
    std::ofstream(Folder + "/HKCU.reg") << Text;
    ReloadFromDisk();

    HKEY Key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &Key), LONG(ERROR_SUCCESS));
    DWORD SubKeys = 0;
    ASSERT_EQ(RegQueryInfoKey(Key, nullptr, nullptr, nullptr, &SubKeys, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr),
              LONG(ERROR_SUCCESS));
    EXPECT_EQ(SubKeys, DWORD(Count));
    char Name[32];
    DWORD Length = sizeof Name;
    ASSERT_EQ(RegEnumKeyEx(Key, 0, Name, &Length, nullptr, nullptr, nullptr, nullptr), LONG(ERROR_SUCCESS));
    EXPECT_STREQ(Name, "Key0");
    Length = sizeof Name;
    ASSERT_EQ(RegEnumKeyEx(Key, 2, Name, &Length, nullptr, nullptr, nullptr, nullptr), LONG(ERROR_SUCCESS));
    EXPECT_STREQ(Name, "Key10");  // sorted by name, not by number
    RegCloseKey(Key);
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "software\\key7", 0, KEY_READ, &Key), LONG(ERROR_SUCCESS));
    DWORD Value = 0, Size = sizeof Value;
    EXPECT_EQ(RegQueryValueEx(Key, "n", nullptr, nullptr, reinterpret_cast<BYTE*>(&Value), &Size), LONG(ERROR_SUCCESS));
    EXPECT_EQ(Value, 1u);
    RegCloseKey(Key);
}

TEST_F(RegistryTest, NotificationFollowsFilterAndSubtree) {
    HKEY Key = Create("Software\\Watched");
    HKEY Child = Create("Software\\Watched\\Child");
    HANDLE Event = CreateEvent(nullptr, TRUE, FALSE, nullptr);

    ASSERT_EQ(RegNotifyChangeKeyValue(Key, FALSE, REG_NOTIFY_CHANGE_LAST_SET, Event, TRUE),
              LONG(ERROR_SUCCESS));
    SetString(Child, "deep", "x");  // below the key: not watched without the subtree
    EXPECT_EQ(WaitForSingleObject(Event, 0), WAIT_TIMEOUT);
    RegCloseKey(Create("Software\\Watched\\New"));  // a new name: not in this filter
    EXPECT_EQ(WaitForSingleObject(Event, 0), WAIT_TIMEOUT);
    SetString(Key, "v", "1");
    EXPECT_EQ(WaitForSingleObject(Event, 0), WAIT_OBJECT_0);

    // One notification per call: a new change needs a new request.
    ResetEvent(Event);
    SetString(Key, "v", "2");
    EXPECT_EQ(WaitForSingleObject(Event, 0), WAIT_TIMEOUT);
    ASSERT_EQ(RegNotifyChangeKeyValue(Key, TRUE, REG_NOTIFY_CHANGE_LAST_SET, Event, TRUE),
              LONG(ERROR_SUCCESS));
    SetString(Child, "deep", "y");
    EXPECT_EQ(WaitForSingleObject(Event, 0), WAIT_OBJECT_0);

    // Closing the key ends a pending request by signalling it.
    ResetEvent(Event);
    ASSERT_EQ(RegNotifyChangeKeyValue(Child, FALSE, REG_NOTIFY_CHANGE_NAME, Event, TRUE),
              LONG(ERROR_SUCCESS));
    RegCloseKey(Child);
    EXPECT_EQ(WaitForSingleObject(Event, 0), WAIT_OBJECT_0);
    RegCloseKey(Key);
    CloseHandle(Event);
}

TEST_F(RegistryTest, SynchronousNotificationReturnsAfterTheChange) {
    HKEY Key = Create("Software\\Sync");
    std::thread Waiter([Key] {
        EXPECT_EQ(RegNotifyChangeKeyValue(Key, FALSE, REG_NOTIFY_CHANGE_NAME, nullptr, FALSE),
                  LONG(ERROR_SUCCESS));
    });
    // The waiter may not have registered yet; keep changing until it has returned.
    HANDLE Done = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    std::thread Joiner([&] {
        Waiter.join();
        SetEvent(Done);
    });
    for (int I = 0; WaitForSingleObject(Done, 0) == WAIT_TIMEOUT; ++I) {
        const String Name = "Sub" + std::to_string(I);
        RegCloseKey(Create(("Software\\Sync\\" + Name).c_str()));
        std::this_thread::yield();
    }
    Joiner.join();
    CloseHandle(Done);
    RegCloseKey(Key);
}

TEST_F(RegistryTest, ChangeByAnotherProcessIsNotified) {
    HKEY Key = Create("Software\\Shared");
    HANDLE Event = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    ASSERT_EQ(RegNotifyChangeKeyValue(Key, FALSE, REG_NOTIFY_CHANGE_LAST_SET, Event, TRUE),
              LONG(ERROR_SUCCESS));
    // Another process replaces the hive file as the store does: a new file renamed over it.
    const String Temp = Folder + "/other.tmp";
    std::ofstream(Temp) << "SHIPWRIGHT-REGISTRY 1\nK :\nK :Software\nK :Software\\Shared\n"
                           "V 1 :Name :6f7468657200\n";
    fs::rename(Temp, Folder + "/HKCU.reg");
    ASSERT_EQ(WaitForSingleObject(Event, 60000), WAIT_OBJECT_0);

    char Value[16];
    DWORD Size = sizeof Value;
    ASSERT_EQ(RegQueryValueEx(Key, "name", nullptr, nullptr, reinterpret_cast<BYTE*>(Value), &Size),
              LONG(ERROR_SUCCESS));
    EXPECT_STREQ(Value, "other");
    RegCloseKey(Key);
    CloseHandle(Event);
}

// Run as a separate process by ConcurrentProcessesLoseNoChanges.
TEST(RegistryWriter, WritesItsShareOfValues) {
    const char* Folder = std::getenv("REGISTRY_WRITER_FOLDER");
    const char* Prefix = std::getenv("REGISTRY_WRITER_PREFIX");
    if (!Folder || !Prefix) GTEST_SKIP() << "runs only as a helper process";
    SetRegistryFolder(Folder);
    HKEY Key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Shared", 0, nullptr, 0, KEY_ALL_ACCESS,
                             nullptr, &Key, nullptr),
              LONG(ERROR_SUCCESS));
    for (DWORD I = 0; I < 150; ++I) {
        const String Name = Prefix + std::to_string(I);
        ASSERT_EQ(RegSetValueEx(Key, Name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&I), 4),
                  LONG(ERROR_SUCCESS));
    }
    RegCloseKey(Key);
}

TEST_F(RegistryTest, ConcurrentProcessesLoseNoChanges) {
    const String Program = fs::read_symlink("/proc/self/exe").string();
    std::vector<HANDLE> Writers;
    for (const char* Prefix : {"a", "b", "c", "d"}) {
        const String Environment = "REGISTRY_WRITER_FOLDER=" + Folder + '\0' +
                                   "REGISTRY_WRITER_PREFIX=" + Prefix + '\0' + '\0';
        String Line = "\"" + Program + "\" --gtest_filter=RegistryWriter.*";
        PROCESS_INFORMATION Info;
        ASSERT_TRUE(CreateProcess(nullptr, Line.data(), nullptr, nullptr, FALSE, 0,
                                  const_cast<char*>(Environment.c_str()), nullptr, nullptr, &Info));
        CloseHandle(Info.hThread);
        Writers.push_back(Info.hProcess);
    }
    HKEY Key = Create("Software\\Shared");
    for (int I = 0; I < 150; ++I) SetString(Key, ("own" + std::to_string(I)).c_str(), "x");
    for (HANDLE Writer : Writers) {
        EXPECT_EQ(WaitForSingleObject(Writer, INFINITE), WAIT_OBJECT_0);
        DWORD Code = 1;
        GetExitCodeProcess(Writer, &Code);
        EXPECT_EQ(Code, 0u);
        CloseHandle(Writer);
    }
    DWORD Values = 0;
    ASSERT_EQ(RegQueryInfoKey(Key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &Values,
                              nullptr, nullptr, nullptr, nullptr),
              LONG(ERROR_SUCCESS));
    EXPECT_EQ(Values, 5u * 150u);
    RegCloseKey(Key);
}

// ---------------------------------------------------------------------------------------------

TEST_F(RegistryTest, TRegistryReadsWhatItWrote) {
    TRegistry Reg;
    ASSERT_TRUE(Reg.OpenKey("\\Software\\Vexon\\Update", true));
    EXPECT_EQ(Reg.CurrentPath(), "Software\\Vexon\\Update");
    Reg.WriteString("LastURL", "https://example.test/update.inf");
    Reg.WriteInteger("Count", -5);
    Reg.WriteBool("Save", true);
    Reg.WriteDateTime("When", 45000.75);
    const BYTE Blob[] = {1, 2, 3};
    Reg.WriteBinaryData("Blob", Blob, 3);
    Reg.CloseKey();

    TRegistry Reader(KEY_READ);
    ASSERT_TRUE(Reader.OpenKey("Software\\Vexon", false));
    ASSERT_TRUE(Reader.OpenKey("Update", false));  // relative to the current key
    EXPECT_EQ(Reader.CurrentPath(), "Software\\Vexon\\Update");
    EXPECT_EQ(Reader.ReadString("lasturl"), "https://example.test/update.inf");
    EXPECT_EQ(Reader.ReadInteger("Count"), -5);
    EXPECT_TRUE(Reader.ReadBool("Save"));
    EXPECT_DOUBLE_EQ(Reader.ReadDateTime("When"), 45000.75);
    BYTE Read[8] = {};
    EXPECT_EQ(Reader.ReadBinaryData("Blob", Read, sizeof Read), 3);
    EXPECT_EQ(Read[2], 3);
    EXPECT_EQ(Reader.ReadString("Missing"), "");
    EXPECT_EQ(Reader.ReadBinaryData("Missing", Read, sizeof Read), 0);
    TStringList Names;
    Reader.GetValueNames(&Names);
    EXPECT_EQ(Names.CommaText(), "LastURL,Count,Save,When,Blob");
}

TEST_F(RegistryTest, TRegistryRaisesThePlatformTexts) {
    TRegistry Reg;
    ASSERT_TRUE(Reg.OpenKey("Software\\Errors", true));
    Reg.WriteString("Text", "abc");
    Reg.WriteInteger("Number", 7);
    const auto Message = [](auto Action) {
        try {
            Action();
        } catch (const ERegistryException& E) {
            return E.Message();
        }
        return String("no exception");
    };
    EXPECT_EQ(Message([&] { Reg.ReadInteger("Missing"); }), "Failed to get data for 'Missing'");
    EXPECT_EQ(Message([&] { Reg.ReadInteger("Text"); }), "Invalid data type for 'Text'");
    EXPECT_EQ(Message([&] { Reg.ReadString("Number"); }), "Invalid data type for 'Number'");
    EXPECT_EQ(Message([&] { Reg.ReadDateTime("Number"); }), "Invalid data type for 'Number'");
    BYTE Small[2];
    EXPECT_EQ(Message([&] { Reg.ReadBinaryData("Text", Small, 2); }), "Invalid data type for 'Text'");
    Reg.CloseKey();

    ASSERT_TRUE(Reg.OpenKeyReadOnly("Software\\Errors"));
    EXPECT_EQ(Reg.Access(), KEY_READ);
    EXPECT_EQ(Message([&] { Reg.WriteString("Text", "x"); }), "Failed to set data for 'Text'");
    EXPECT_FALSE(Reg.OpenKey("Software\\Missing", false));
}

TEST_F(RegistryTest, TRegistryDeletesWholeTrees) {
    TRegistry Reg;
    Reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(Reg.CreateKey("Software\\Tree\\A\\B"));
    ASSERT_TRUE(Reg.CreateKey("Software\\Tree\\C"));
    ASSERT_TRUE(Reg.OpenKey("Software\\Tree", false));
    EXPECT_TRUE(Reg.HasSubKeys());
    TStringList Names;
    Reg.GetKeyNames(&Names);
    EXPECT_EQ(Names.CommaText(), "A,C");
    EXPECT_TRUE(Reg.KeyExists("A\\B"));
    EXPECT_TRUE(Reg.DeleteKey("\\Software\\Tree"));
    EXPECT_FALSE(Reg.KeyExists("\\Software\\Tree"));
    EXPECT_TRUE(Reg.KeyExists("\\Software"));
    EXPECT_FALSE(Reg.DeleteKey("\\Software\\Tree"));
}

TEST_F(RegistryTest, TRegIniFileKeepsSectionsAsSubKeysAndNumbersAsText) {
    {
        TRegIniFile Ini("Software\\Vexon\\Lookup");
        Ini.WriteInteger("Edit1", "LOOKUPCOUNT", 2);
        Ini.WriteString("Edit1", "LOOKUPDISPL1", "first");
        Ini.WriteBool("Edit1", "Enabled", true);
        Ini.WriteString("Edit1", "Broken", "one");
    }
    TRegistry Reg;
    ASSERT_TRUE(Reg.OpenKey("Software\\Vexon\\Lookup\\Edit1", false));
    EXPECT_EQ(Reg.ReadString("LOOKUPCOUNT"), "2");
    Reg.WriteInteger("Binary", 9);  // a number stored by TRegistry reads too

    TRegIniFile Ini("Software\\Vexon\\Lookup");
    EXPECT_EQ(Ini.ReadInteger("Edit1", "LOOKUPCOUNT", 0), 2);
    EXPECT_EQ(Ini.ReadInteger("Edit1", "Binary", 0), 9);
    EXPECT_EQ(Ini.ReadInteger("Edit1", "Broken", -1), -1);
    EXPECT_EQ(Ini.ReadInteger("Other", "LOOKUPCOUNT", 4), 4);
    EXPECT_TRUE(Ini.ReadBool("Edit1", "Enabled", false));
    EXPECT_EQ(Ini.ReadString("Edit1", "LOOKUPDISPL1", "@"), "first");
    EXPECT_EQ(Ini.ReadString("Edit1", "Edit1", "@"), "@");
    EXPECT_EQ(Ini.CurrentPath(), "Software\\Vexon\\Lookup");
    Ini.DeleteKey("Edit1", "Broken");
    TStringList Names;
    Ini.ReadSection("Edit1", &Names);
    EXPECT_EQ(Names.CommaText(), "LOOKUPCOUNT,LOOKUPDISPL1,Enabled,Binary");
    Ini.WriteString("Edit2", "x", "y");
    Ini.ReadSections(&Names);
    EXPECT_EQ(Names.CommaText(), "Edit1,Edit2");
    Ini.EraseSection("Edit1");
    EXPECT_FALSE(Ini.KeyExists("Edit1"));
}


TEST_F(RegistryTest, TRegistryIniFileKeepsNumbersTypedAndSectionsAsSubKeys) {
    TRegistryIniFile Ini("Software\\Vexon\\Panels");
    TCustomIniFile& Store = Ini;  // used as any INI file is
    Store.WriteInteger("Panel1", "Top", -12);
    Store.WriteString("Panel1", "Name", "first");
    Store.WriteBool("Panel1", "Collaps", true);
    TRegistry Reg;
    ASSERT_TRUE(Reg.OpenKey("Software\\Vexon\\Panels\\Panel1", false));
    EXPECT_EQ(Reg.GetDataType("Top"), REG_DWORD);
    EXPECT_EQ(Reg.ReadInteger("Top"), -12);
    Reg.WriteString("Text", "7");

    EXPECT_EQ(Store.ReadInteger("Panel1", "Top", 0), -12);
    EXPECT_EQ(Store.ReadInteger("Panel1", "Text", 0), 7) << "a number kept as text";
    EXPECT_EQ(Store.ReadInteger("Panel1", "Name", 3), 3);
    EXPECT_EQ(Store.ReadString("Panel1", "Top", ""), "-12");
    EXPECT_TRUE(Store.ReadBool("Panel1", "Collaps", false));
    EXPECT_EQ(Store.ReadInteger("Missing", "Top", 5), 5);
    EXPECT_EQ(Store.ReadString("Panel1", "Missing", "@"), "@");

    TStringList List;
    Store.ReadSectionValues("Panel1", &List);
    EXPECT_EQ(List.CommaText(), "Top=-12,Name=first,Collaps=1,Text=7");
    Store.WriteString("Panel2", "x", "y");
    Store.ReadSections(&List);
    EXPECT_EQ(List.CommaText(), "Panel1,Panel2");
    Store.DeleteKey("Panel1", "Text");
    Store.ReadSection("Panel1", &List);
    EXPECT_EQ(List.CommaText(), "Top,Name,Collaps");
    Store.EraseSection("Panel1");
    EXPECT_FALSE(Store.SectionExists("Panel1"));
    Store.ReadSection("Panel1", &List);
    EXPECT_EQ(List.Count(), 0);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Transactions

namespace {

String ReadStringOf(HKEY Root, const char* Path, const char* Name) {
    TRegistry Reg(KEY_READ);
    Reg.SetRootKey(Root);
    return Reg.OpenKey(Path, false) && Reg.ValueExists(Name) ? Reg.ReadString(Name) : "(none)";
}

}  // namespace

TEST_F(RegistryTest, ATransactionsChangesAreSeenByOthersOnceCommitted) {
    HANDLE Transaction = CreateTransaction(nullptr, nullptr, 0, 0, 0, 0, nullptr);
    HKEY Key = nullptr;
    ASSERT_EQ(RegCreateKeyTransacted(HKEY_CURRENT_USER, "Software\\Tx", 0, nullptr, REG_OPTION_NON_VOLATILE,
                                     KEY_ALL_ACCESS, nullptr, &Key, nullptr, Transaction, nullptr),
              LONG(ERROR_SUCCESS));
    SetString(Key, "A", "1");
    HKEY Sub = nullptr;
    ASSERT_EQ(RegCreateKeyEx(Key, "Sub", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &Sub, nullptr), LONG(ERROR_SUCCESS));
    SetString(Sub, "B", "2");
    EXPECT_EQ(ReadStringOf(Key, "Sub", "B"), "2") << "its own changes";
    EXPECT_EQ(ReadStringOf(HKEY_CURRENT_USER, "Software\\Tx", "A"), "(none)");
    EXPECT_FALSE(fs::exists(Folder + "/HKCU.reg")) << "nothing saved yet";

    ASSERT_TRUE(CommitTransaction(Transaction));
    ReloadFromDisk();
    EXPECT_EQ(ReadStringOf(HKEY_CURRENT_USER, "Software\\Tx", "A"), "1");
    EXPECT_EQ(ReadStringOf(HKEY_CURRENT_USER, "Software\\Tx\\Sub", "B"), "2");
    const BYTE Data = 0;
    EXPECT_EQ(RegSetValueEx(Key, "C", 0, REG_BINARY, &Data, 1), LONG(ERROR_TRANSACTION_NOT_ACTIVE));
    EXPECT_FALSE(CommitTransaction(Transaction));
    RegCloseKey(Sub);
    RegCloseKey(Key);
    CloseHandle(Transaction);
}

TEST_F(RegistryTest, ADroppedOrOvertakenTransactionSavesNothing) {
    const auto Begin = [](HANDLE& Transaction, HKEY& Key) {
        Transaction = CreateTransaction(nullptr, nullptr, 0, 0, 0, 0, nullptr);
        RegCreateKeyTransacted(HKEY_CURRENT_USER, "Software\\Tx", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &Key, nullptr,
                               Transaction, nullptr);
        SetString(Key, "A", "new");
        SetString(Key, "B", "new");
    };
    RegCloseKey(Create("Software\\Tx"));
    HANDLE Dropped = nullptr;
    HKEY Key = nullptr;
    Begin(Dropped, Key);
    CloseHandle(Dropped);
    EXPECT_EQ(ReadStringOf(HKEY_CURRENT_USER, "Software\\Tx", "A"), "(none)");
    HANDLE Next = CreateTransaction(nullptr, nullptr, 0, 0, 0, 0, nullptr);
    const BYTE Data = 0;
    EXPECT_EQ(RegSetValueEx(Key, "C", 0, REG_BINARY, &Data, 1), LONG(ERROR_TRANSACTION_NOT_ACTIVE)) << "its key joins no other";
    CloseHandle(Next);
    RegCloseKey(Key);

    HANDLE Overtaken = nullptr;
    Begin(Overtaken, Key);
    HKEY Other = Create("Software\\Other");
    SetString(Other, "X", "meanwhile");
    RegCloseKey(Other);
    EXPECT_FALSE(CommitTransaction(Overtaken));
    EXPECT_EQ(GetLastError(), ERROR_TRANSACTIONAL_CONFLICT);
    ReloadFromDisk();
    EXPECT_EQ(ReadStringOf(HKEY_CURRENT_USER, "Software\\Tx", "A"), "(none)");
    EXPECT_EQ(ReadStringOf(HKEY_CURRENT_USER, "Software\\Other", "X"), "meanwhile");
    RegCloseKey(Key);
    CloseHandle(Overtaken);
}

TEST_F(RegistryTest, AHeldTRegistryIniFileSavesAtUpdateFile) {
    TRegistryIniFile Plain("Software\\Vexon\\Ribbon");
    {
        TRegistryIniFile Held("Software\\Vexon\\Ribbon", KEY_ALL_ACCESS, true);
        Held.WriteInteger("Ribbon", "Minimized", 1);
        Held.WriteInteger("Ribbon", "ShowQATBelow", 1);
        EXPECT_EQ(Held.ReadInteger("Ribbon", "Minimized", 0), 1);
        EXPECT_EQ(Plain.ReadInteger("Ribbon", "Minimized", 0), 0);
        Held.UpdateFile();
        EXPECT_EQ(Plain.ReadInteger("Ribbon", "Minimized", 0), 1);
        EXPECT_EQ(Plain.ReadInteger("Ribbon", "ShowQATBelow", 0), 1);

        Held.WriteInteger("Ribbon", "Minimized", 0);
        Plain.WriteInteger("Ribbon", "ShowQATBelow", 2);
        try {
            Held.UpdateFile();
            ADD_FAILURE() << "no exception";
        } catch (const ERegistryException& E) {
            EXPECT_EQ(E.Message(), "Failed to save Software\\Vexon\\Ribbon");
        }
        Held.WriteInteger("Ribbon", "ShowQATBelow", 3);
    }
    EXPECT_EQ(Plain.ReadInteger("Ribbon", "Minimized", -1), 1) << "neither the overtaken nor the dropped change";
    EXPECT_EQ(Plain.ReadInteger("Ribbon", "ShowQATBelow", -1), 2);
}
