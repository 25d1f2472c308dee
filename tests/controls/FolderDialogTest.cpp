#include "controls/FolderDialog.h"
#include "platform/rtl/FileUtils.h"
#include "tests/controls/DialogsFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using enum TOptions;

TEST(FolderDialogFlagsTest, OptionsMapToTheBrowsersFlags) {
    struct {
        TFolderOptions Options;
        UINT Flags;
    } const Cases[] = {
        {{fdoNewDialogStyle}, BIF_NEWDIALOGSTYLE},
        {{fdoShareable}, 0},
        {{fdoNewDialogStyle, fdoShareable}, BIF_NEWDIALOGSTYLE | BIF_SHAREABLE},
        {{fdoEditBox, fdoStatusText, fdoReturnOnlyFSDirs}, BIF_EDITBOX | BIF_STATUSTEXT | BIF_RETURNONLYFSDIRS},
        {{fdoBrowseForComputer, fdoBrowseForPrinter, fdoDontgoBelowDomain, fdoReturnFSAncestors, fdoNoNewFolderButton},
         BIF_BROWSEFORCOMPUTER | BIF_BROWSEFORPRINTER | BIF_DONTGOBELOWDOMAIN | BIF_RETURNFSANCESTORS |
             BIF_NONEWFOLDERBUTTON},
    };
    for (const auto& C : Cases) EXPECT_EQ(FolderBrowseFlags(C.Options), C.Flags);
}

class FolderDialogTest : public TDialogsTest {
protected:
    TTempFolder Temp;
    TFolderDialog* Dialog = nullptr;
    void SetUp() override {
        TDialogsTest::SetUp();
        Dialog = new TFolderDialog(Form.get());
        Temp.Write("start/inner/keep.txt", "x");
    }
    bool Run(std::initializer_list<TStep> Steps) { return WhileModal([&] { return Dialog->Execute(); }, Steps); }
};

TEST_F(FolderDialogTest, ChoosingAFolderSetsDirectoryAndCancellingLeavesIt) {
    EXPECT_EQ(Dialog->Directory(), GetCurrentDir());
    EXPECT_EQ(Dialog->Options(), TFolderOptions{fdoNewDialogStyle});
    const String Start = Temp.File("start");
    Dialog->SetDirectory(Start);
    Dialog->SetTitle("Where shall the build go?");
    Dialog->SetCaption("Choose the output folder");
    Dialog->SetDialogPosition(TDialogPosition::fdpXY);
    Dialog->SetDialogX(-40);
    Dialog->SetDialogY(30);
    EXPECT_TRUE(Run({[](TCustomForm* Browser) {
        EXPECT_EQ(Browser->Caption(), "Choose the output folder");
        EXPECT_EQ(Browser->Left(), 0) << "never left of the screen";
        EXPECT_EQ(Browser->Top(), 30);
        Keys({VK_RETURN});
    }}));
    EXPECT_EQ(Dialog->Directory(), Start) << "the start folder was selected";

    EXPECT_FALSE(Run({[](TCustomForm*) { Keys({VK_ESCAPE}); }}));
    EXPECT_EQ(Dialog->Directory(), Start);
}

// A start that is no folder opens the browser in the current directory; cancelling leaves
// Directory as it was, choosing takes the folder shown.
TEST_F(FolderDialogTest, AStartThatIsNoFolderOpensInTheCurrentDirectoryAndCancelKeepsIt) {
    for (const String& Start : {Temp.File("start/inner/keep.txt"), Temp.File("missing")}) {
        Dialog->SetDirectory(Start);
        Dialog->SetDialogPosition(TDialogPosition::fdpParentFormCenter);
        EXPECT_FALSE(Run({[&](TCustomForm* Browser) {
            EXPECT_EQ(Dialog->Directory(), Start) << "not written while the browser runs";
            EXPECT_EQ(Browser->Left() + Browser->Width() / 2, Form->Left() + Form->Width() / 2);
            Keys({VK_ESCAPE});
        }}));
        EXPECT_EQ(Dialog->Directory(), Start);

        EXPECT_TRUE(Run({[](TCustomForm*) { Keys({VK_RETURN}); }}));
        EXPECT_EQ(Dialog->Directory(), GetCurrentDir()) << "the browser started there";
    }
}

TEST_F(FolderDialogTest, UnattendedTheBrowserCancels) {
    Application->SetUnattended(true);
    Dialog->SetDirectory(Temp.File("start"));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Dialog->Execute());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Dialog->Directory(), Temp.File("start"));
}

}  // namespace
