#include <gtest/gtest.h>

#include "platform/win/Kernel32.h"
#include "platform/win/Library.h"

namespace {

int Twice(int Value) { return 2 * Value; }

class LibraryTest : public testing::Test {
protected:
    void TearDown() override { RestoreLibraries(); }
};

TEST_F(LibraryTest, LoadFindsRegisteredLibraryByAnyCaseWithOrWithoutExtension) {
    RegisterLibrary("Sample.dll", {{"Twice", reinterpret_cast<FARPROC>(&Twice)}});
    HMODULE Module = LoadLibrary("SAMPLE.DLL");
    ASSERT_NE(Module, nullptr);
    EXPECT_GE(reinterpret_cast<UINT_PTR>(Module), 32u);
    EXPECT_EQ(LoadLibrary("sample"), Module);
    EXPECT_EQ(LibraryLoadCount("sample.dll"), 2);

    auto Proc = reinterpret_cast<int (*)(int)>(GetProcAddress(Module, "twice"));
    ASSERT_NE(Proc, nullptr);
    EXPECT_EQ(Proc(21), 42);

    EXPECT_EQ(GetProcAddress(Module, "Thrice"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
    EXPECT_TRUE(ReleaseLibraryModule(Module));
    EXPECT_TRUE(ReleaseLibraryModule(Module));
    EXPECT_EQ(LibraryLoadCount("sample"), 0);
}

TEST_F(LibraryTest, FreedOrUnknownHandlesAreRefused) {
    RegisterLibrary("Freed.dll", {{"Twice", reinterpret_cast<FARPROC>(&Twice)}});
    HMODULE Module = LoadLibrary("Freed.dll");
    ASSERT_TRUE(ReleaseLibraryModule(Module));
    EXPECT_FALSE(ReleaseLibraryModule(Module));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(GetProcAddress(Module, "Twice"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(LoadLibrary("nowhere.dll"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
}

TEST_F(LibraryTest, HiddenLibrariesAndExportsAreMissingUntilRestored) {
    SetLibraryHidden("UXTHEME.DLL", true);
    EXPECT_EQ(LoadLibrary("uxtheme.dll"), nullptr);
    SetLibraryHidden("UXTHEME.DLL", false);

    SetLibraryExportHidden("kernel32", "GetLocaleInfoEx", true);
    HMODULE Kernel = LoadLibrary("kernel32");
    ASSERT_NE(Kernel, nullptr);
    EXPECT_EQ(GetProcAddress(Kernel, "GetLocaleInfoEx"), nullptr);
    RestoreLibraries();
    EXPECT_NE(GetProcAddress(Kernel, "GetLocaleInfoEx"), nullptr);
    ReleaseLibraryModule(Kernel);
}

}  // namespace
