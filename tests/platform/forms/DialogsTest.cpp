#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/forms/Dialogs.h"
#include "platform/user/DisplayBackend.h"
#include "tests/platform/forms/FormsFixture.h"

namespace {

void QueueText(const String& Text) {
    for (char C : Text) InjectChar(UINT(static_cast<unsigned char>(C)));
}

void QueueKey(int Key) {
    InjectKey(Key, true);
    InjectKey(Key, false);
}

TEST(ParseFilterTest, PairsOfNameAndMask) {
    auto Filters = ParseFilter("Text files (*.txt)|*.txt;*.text|All files|*");
    ASSERT_EQ(Filters.size(), 2u);
    EXPECT_EQ(Filters[0].Name, "Text files (*.txt)");
    EXPECT_EQ(Filters[0].Mask, "*.txt;*.text");
    EXPECT_EQ(Filters[1].Mask, "*");
    EXPECT_TRUE(ParseFilter("").empty());
    EXPECT_THROW(ParseFilter("Text files|*.txt|All files"), EInvalidOperation);
    TOpenDialog Dialog(nullptr);
    EXPECT_THROW(Dialog.SetFilter("Broken"), EInvalidOperation);
    EXPECT_EQ(Dialog.Filter(), "");
}

class TDialogsTest : public TFormsTest {
protected:
    void SetUp() override {
        TFormsTest::SetUp();
        FDir = std::filesystem::temp_directory_path() / ("dialogs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(FDir);
    }
    void TearDown() override {
        std::filesystem::remove_all(FDir);
        Application->SetUnattended(true);
        TFormsTest::TearDown();
    }
    std::filesystem::path FDir;
};

TEST_F(TDialogsTest, UnattendedDialogsPrintAndCancel) {
    TSaveDialog Save(nullptr);
    Save.SetFileName("report.txt");
    String Value = "kept";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Save.Execute());
    EXPECT_FALSE(InputQuery("Rename", "New name:", Value));
    EXPECT_EQ(InputBox("Rename", "New name:", "default"), "default");
    String Err = testing::internal::GetCapturedStderr();
    EXPECT_NE(Err.find("Save As: report.txt"), String::npos);
    EXPECT_NE(Err.find("Rename: New name:"), String::npos);
    EXPECT_EQ(Save.FileName(), "report.txt");
    EXPECT_EQ(Value, "kept");
}

TEST_F(TDialogsTest, InputQueryTakesTheTextTypedOrKeepsTheValueOnEscape) {
    Application->SetUnattended(false);
    String Value;
    QueueText("abc");
    QueueKey(VK_RETURN);
    EXPECT_TRUE(InputQuery("Rename", "New name:", Value));
    EXPECT_EQ(Value, "abc");
    QueueText("zzz");
    QueueKey(VK_ESCAPE);
    EXPECT_FALSE(InputQuery("Rename", "New name:", Value));
    EXPECT_EQ(Value, "abc");
}

TEST_F(TDialogsTest, SaveDialogAddsTheExtensionAndAsksBeforeReplacing) {
    Application->SetUnattended(false);
    std::ofstream(FDir / "a.txt") << "old";
    TSaveDialog Save(nullptr);
    Save.SetInitialDir(FDir.string());
    Save.SetDefaultExt("txt");
    Save.SetOptions({TOpenOption::ofOverwritePrompt});
    // "No" to replacing leaves the dialog open; Escape then cancels it.
    QueueText("a");
    QueueKey(VK_RETURN);
    QueueKey(VK_ESCAPE);
    QueueKey(VK_ESCAPE);
    EXPECT_FALSE(Save.Execute());
    EXPECT_EQ(Save.FileName(), "");
    QueueText("a");
    QueueKey(VK_RETURN);
    QueueKey(VK_RETURN);  // Yes
    ASSERT_TRUE(Save.Execute());
    EXPECT_EQ(Save.FileName(), (FDir / "a.txt").string());
    QueueText("new");
    QueueKey(VK_RETURN);
    ASSERT_TRUE(Save.Execute());
    EXPECT_EQ(Save.FileName(), (FDir / "new.txt").string());
}

TEST_F(TDialogsTest, OpenDialogRefusesMissingFilesAndSplitsAMultiSelection) {
    Application->SetUnattended(false);
    std::ofstream(FDir / "one.txt") << "1";
    std::ofstream(FDir / "two.txt") << "2";
    TOpenDialog Open(nullptr);
    Open.SetInitialDir(FDir.string());
    Open.SetOptions({TOpenOption::ofFileMustExist, TOpenOption::ofAllowMultiSelect});
    QueueText("missing.txt");
    QueueKey(VK_RETURN);
    QueueKey(VK_RETURN);  // the warning's OK
    QueueKey(VK_ESCAPE);
    EXPECT_FALSE(Open.Execute());
    QueueText("\"one.txt\" \"two.txt\"");
    QueueKey(VK_RETURN);
    ASSERT_TRUE(Open.Execute());
    EXPECT_EQ(Open.Files(), (std::vector<String>{(FDir / "one.txt").string(), (FDir / "two.txt").string()}));
    EXPECT_EQ(Open.FileName(), (FDir / "one.txt").string());
}

}  // namespace
