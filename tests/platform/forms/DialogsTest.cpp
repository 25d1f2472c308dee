#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/forms/Dialogs.h"
#include "platform/user/DisplayBackend.h"
#include "platform/win/Shell.h"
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

// What the browser's callback heard and did: it starts the browser in Start, moves it to (10, 20)
// and scrolls the tree's selection into view on every change, as a caller does.
struct TBrowseLog {
    String Start;
    std::vector<String> Heard;
    RECT Window{};
    int ValidateAnswer = 1;
};

BOOL FindTree(HWND Wnd, LPARAM Param) {
    char Name[64] = {};
    GetClassName(Wnd, Name, sizeof(Name));
    if (String(Name) == "SysTreeView32") *reinterpret_cast<HWND*>(Param) = Wnd;
    return TRUE;
}

int BrowseCallback(HWND Wnd, UINT Msg, LPARAM LParam, LPARAM Data) {
    auto* Log = reinterpret_cast<TBrowseLog*>(Data);
    if (Msg == BFFM_INITIALIZED) {
        Log->Heard.push_back("init");
        SendMessage(Wnd, BFFM_SETSELECTION, TRUE, reinterpret_cast<LPARAM>(Log->Start.c_str()));
        SendMessage(Wnd, BFFM_SETSTATUSTEXT, 0, reinterpret_cast<LPARAM>("Pick one"));
        SetWindowPos(Wnd, nullptr, 10, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    } else if (Msg == BFFM_SELCHANGED) {
        String Path;
        SHGetPathFromIDList(reinterpret_cast<PCIDLIST_ABSOLUTE>(LParam), Path);
        Log->Heard.push_back(std::filesystem::path(Path).filename().string());
        HWND Tree = nullptr;
        EnumChildWindows(Wnd, FindTree, reinterpret_cast<LPARAM>(&Tree));
        if (Tree) PostMessage(Tree, TVM_ENSUREVISIBLE, 0, SendMessage(Tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
        GetWindowRect(Wnd, &Log->Window);
    } else if (Msg == BFFM_VALIDATEFAILED) {
        Log->Heard.push_back(String("invalid ") + reinterpret_cast<LPCSTR>(LParam));
        return Log->ValidateAnswer;
    }
    return 0;
}

TEST_F(TDialogsTest, FolderBrowserIsDrivenByTheKeyboardAndTellsItsCallback) {
    Application->SetUnattended(false);
    for (const char* Dir : {"alpha", "beta/inner", ".hidden"}) std::filesystem::create_directories(FDir / Dir);
    TBrowseLog Log;
    Log.Start = FDir.string();
    char Name[260] = {};
    BROWSEINFO Info;
    Info.lpszTitle = "Choose the upload folder";
    Info.ulFlags = BIF_NEWDIALOGSTYLE | BIF_STATUSTEXT;
    Info.pszDisplayName = Name;
    Info.lpfn = BrowseCallback;
    Info.lParam = reinterpret_cast<LPARAM>(&Log);
    for (int Key : {VK_RIGHT, VK_DOWN, VK_DOWN, VK_RIGHT, VK_RIGHT, VK_RETURN}) QueueKey(Key);
    PIDLIST_ABSOLUTE Chosen = SHBrowseForFolder(&Info);
    ASSERT_NE(Chosen, nullptr);
    String Path;
    EXPECT_TRUE(SHGetPathFromIDList(Chosen, Path));
    ILFree(Chosen);
    EXPECT_EQ(Path, (FDir / "beta" / "inner").string());
    EXPECT_STREQ(Name, "inner");
    const String Start = FDir.filename().string();
    EXPECT_EQ(Log.Heard, (std::vector<String>{"init", Start, "alpha", "beta", "inner"}));
    EXPECT_EQ(Log.Window.Left, 10);
    EXPECT_EQ(Log.Window.Top, 20);

    QueueKey(VK_ESCAPE);
    EXPECT_EQ(SHBrowseForFolder(&Info), nullptr);

    Application->SetUnattended(true);
    testing::internal::CaptureStderr();
    EXPECT_EQ(SHBrowseForFolder(&Info), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Browse For Folder: Choose the upload folder"), String::npos);
}

TEST_F(TDialogsTest, FolderBrowserEditBoxTakesATypedFolderAndAsksAboutOthers) {
    Application->SetUnattended(false);
    std::filesystem::create_directories(FDir / "alpha");
    TBrowseLog Log;
    Log.Start = FDir.string();
    BROWSEINFO Info;
    Info.ulFlags = BIF_EDITBOX | BIF_VALIDATE;
    Info.lpfn = BrowseCallback;
    Info.lParam = reinterpret_cast<LPARAM>(&Log);
    QueueKey(VK_TAB);
    QueueText("missing");
    QueueKey(VK_RETURN);  // the callback keeps the browser open
    QueueText("\x01" "alpha");  // the edit box still has the focus: Ctrl+A, then the name
    QueueKey(VK_RETURN);
    PIDLIST_ABSOLUTE Chosen = SHBrowseForFolder(&Info);
    ASSERT_NE(Chosen, nullptr);
    EXPECT_EQ(Chosen->Path, (FDir / "alpha").string());
    ILFree(Chosen);
    EXPECT_EQ(Log.Heard.back(), "invalid missing");

    Log.ValidateAnswer = 0;
    QueueKey(VK_TAB);
    QueueText("missing");
    QueueKey(VK_RETURN);
    EXPECT_EQ(SHBrowseForFolder(&Info), nullptr) << "the callback closed it with no choice";
}

TEST_F(TDialogsTest, FolderBrowserMakesANewFolderAndNamesIt) {
    Application->SetUnattended(false);
    TBrowseLog Log;
    Log.Start = FDir.string();
    BROWSEINFO Info;
    Info.ulFlags = BIF_NEWDIALOGSTYLE;
    Info.lpfn = BrowseCallback;
    Info.lParam = reinterpret_cast<LPARAM>(&Log);
    QueueKey(VK_TAB);  // to Make New Folder
    QueueKey(VK_SPACE);
    QueueText("reports");
    QueueKey(VK_RETURN);  // the name
    QueueKey(VK_TAB);     // to OK
    QueueKey(VK_RETURN);
    PIDLIST_ABSOLUTE Chosen = SHBrowseForFolder(&Info);
    ASSERT_NE(Chosen, nullptr);
    EXPECT_EQ(Chosen->Path, (FDir / "reports").string());
    ILFree(Chosen);
    EXPECT_TRUE(std::filesystem::is_directory(FDir / "reports"));
    EXPECT_FALSE(std::filesystem::exists(FDir / "New folder"));
    EXPECT_EQ(Log.Heard.back(), "reports");
}

}  // namespace
