#include <gtest/gtest.h>

#include <filesystem>

#include "CabClient.h"
#include "platform/cabinet/CabinetLibrary.h"
#include "tests/support/TempFolder.h"

namespace {

struct TFciErrorCase {
    const char* Label;
    TCabWriteOptions Options;
    const char* CabFolder;  // under the temporary folder
    FCIERROR Expected;
};

TCabWriteOptions With(void (*Change)(TCabWriteOptions&)) {
    TCabWriteOptions Options;
    Change(Options);
    return Options;
}

const TFciErrorCase FciErrorCases[] = {
    {"UnknownType", With([](TCabWriteOptions& O) { O.TypeCompress = 0x0004; }), "", FCIERR_BAD_COMPR_TYPE},
    {"LzxWindowTooLarge", With([](TCabWriteOptions& O) { O.TypeCompress = TCOMPfromLZXWindow(22); }), "",
     FCIERR_BAD_COMPR_TYPE},
    {"LzxWindowTooSmall", With([](TCabWriteOptions& O) { O.TypeCompress = TCOMPfromLZXWindow(14); }), "",
     FCIERR_BAD_COMPR_TYPE},
    {"MissingSource", With([](TCabWriteOptions& O) { O.MissingSource = true; }), "", FCIERR_OPEN_SRC},
    {"SourceReadFails", With([](TCabWriteOptions& O) { O.FailSourceRead = true; }), "", FCIERR_READ_SRC},
    {"NoTemporaryFile", With([](TCabWriteOptions& O) { O.FailTempFile = true; }), "", FCIERR_TEMP_FILE},
    {"CabinetFolderMissing", {}, "/missing", FCIERR_CAB_FILE},
    {"CabinetWriteFails", With([](TCabWriteOptions& O) { O.FailCabinetWrite = true; }), "", FCIERR_CAB_FILE},
    {"CabinetCloseFails", With([](TCabWriteOptions& O) { O.FailCabinetClose = true; }), "", FCIERR_CAB_FILE},
    {"AbortFromStatus", With([](TCabWriteOptions& O) { O.AbortInStatus = true; }), "", FCIERR_USER_ABORT},
};

class FciErrorTest : public testing::TestWithParam<TFciErrorCase> {};

TEST_P(FciErrorTest, ReportsTheCodeAndLeavesNoFileBehind) {
    const TFciErrorCase& Case = GetParam();
    TTempFolder Temp;
    std::filesystem::create_directories(Temp.File("src"));
    std::string Cab = Temp.Path() + Case.CabFolder + "/out.cab";
    ERF Erf;
    EXPECT_FALSE(WriteCabinet(Cab, Temp.File("src"), {{"a.txt", std::string(100000, 'a')}}, Case.Options, Erf));
    EXPECT_TRUE(Erf.fError);
    EXPECT_EQ(Erf.erfOper, Case.Expected);
    for (const auto& Entry : std::filesystem::directory_iterator(Temp.Path()))
        EXPECT_EQ(Entry.path().filename(), "src") << "left behind: " << Entry.path();
}

INSTANTIATE_TEST_SUITE_P(Cases, FciErrorTest, testing::ValuesIn(FciErrorCases),
                         [](const testing::TestParamInfo<TFciErrorCase>& Info) { return Info.param.Label; });

TEST(FciEmptyCabinet, FlushWithoutFilesWritesAValidEmptyCabinet) {
    TTempFolder Temp;
    std::filesystem::create_directories(Temp.File("src"));
    ERF Erf;
    ASSERT_TRUE(WriteCabinet(Temp.File("empty.cab"), Temp.File("src"), {}, {}, Erf));
    EXPECT_EQ(Temp.Read("empty.cab").substr(0, 4), "MSCF");
}

TEST(CabinetLibrary, BindsItsFunctionsByNameAndCanBeHidden) {
    HMODULE Module = LoadCabinetLibrary("CABINET.DLL");
    ASSERT_NE(Module, nullptr);
    EXPECT_EQ(GetCabinetProcAddress(Module, "FCICreate"), reinterpret_cast<void*>(&FCICreate));
    EXPECT_EQ(GetCabinetProcAddress(Module, "FDICopy"), reinterpret_cast<void*>(&FDICopy));
    EXPECT_EQ(GetCabinetProcAddress(Module, "FDINothing"), nullptr);
    EXPECT_TRUE(FreeCabinetLibrary(Module));
    EXPECT_EQ(LoadCabinetLibrary("other.dll"), nullptr);

    SetCabinetLibraryAvailable(false);
    EXPECT_EQ(LoadCabinetLibrary("cabinet.dll"), nullptr);
    SetCabinetLibraryAvailable(true);
    EXPECT_NE(LoadCabinetLibrary("cabinet.dll"), nullptr);
}

}  // namespace
