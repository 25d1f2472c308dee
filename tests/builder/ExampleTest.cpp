// The example update project, built by its script as the main job builds it.
#include <filesystem>

#include "platform/rtl/IniFiles.h"
#include "tests/builder/BuilderFixture.h"

namespace {

class ExampleTest : public BuilderTest {};

// Every file of the example reaches the application: each entry names its target folder, unless
// it is an application component, which the restart program puts in place.
TEST_F(ExampleTest, TheExampleInstallsEveryFile) {
    // The script builds into a build folder: this one holds only the program.
    std::filesystem::create_directories(Temp.File("build/builder/main"));
    std::filesystem::create_symlink(SHIPWRIGHT_BINARY_DIR "/builder/main/shipwright", Temp.File("build/builder/main/shipwright"));
    ASSERT_EQ(RunProgram({"/bin/sh", SHIPWRIGHT_SOURCE_DIR "/examples/build-example.sh", Temp.File("build")}), 0);

    const std::string Log = ReadFileText(Temp.File("build/example/build.log"));
    EXPECT_NE(Log.find("Update uploaded"), std::string::npos) << Log;
    EXPECT_EQ(Log.find("has no target folder"), std::string::npos) << Log;
    TMemIniFile Control(Temp.File("build/example-release/example.INF"));
    const Integer Count = Control.ReadInteger("files", "count", 0);
    EXPECT_EQ(Count, 3);
    for (Integer K = 1; K <= Count; ++K) {
        const String Section = "file" + std::to_string(K);
        const String Url = Control.ReadString(Section, "url", "");
        EXPECT_TRUE(EndsStr("_NEW", Url) || Control.ReadString(Section, "targetdir", "") == "{app}") << Url;
    }
}

}  // namespace
