// The builder's "Save Project?" question under the SDL2 back end on an Xvfb server of its own,
// answered by clicking its No button through the X server.
#include <gtest/gtest.h>

#include "BuilderFixture.h"
#include "platform/rtl/FileUtils.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/UserTesting.h"
#include "tests/support/Xvfb.h"

namespace {

using namespace xvfb;

TEST_F(BuilderTest, SaveProjectQuestionUnderXIsAnsweredNoByAClick) {
#ifndef SHIPWRIGHT_HAVE_SDL2
    GTEST_SKIP() << "SDL2 is not built";
#endif
    if (const std::string Tool = MissingTool(); !Tool.empty()) GTEST_SKIP() << Tool << " is not installed";
    TSdlOnXvfb X("1024x768x24");
    ASSERT_FALSE(X.Display().empty());

    TTestProject Project;
    Project.Entries = {TTestEntry("readme.txt")};
    Project.UncDir = Upload.Path();
    const std::string File = WriteProject(Project);
    const std::string Saved = ReadFileText(File);
    TShipwrightForm* Window = OpenForm();
    ASSERT_TRUE(Window->OpenExistingProject(File));
    Window->Show();
    X.Pump(50);

    // While the question is up: let it map, then click No where X shows it.
    String Asked;
    int Rounds = 0;
    bool Clicked = false;
    TApplicationEvents Events(nullptr);
    Events.OnIdle = [&](TObject*, bool& Done) {
        TVazMessageForm* Question = nullptr;
        for (Integer I = 0; I < Screen->FormCount() && !Question; ++I)
            Question = dynamic_cast<TVazMessageForm*>(Screen->Forms(I));
        if (!Question) return;
        Done = false;
        GetDisplayBackend()->PumpEvents(10);  // the modal loop dispatches what this posts
        if (++Rounds == 30) {
            Asked = Question->Caption();
            EXPECT_EQ(Screen->ActiveForm(), Question) << "the question is the active window";
            auto* No = dynamic_cast<TButton*>(Question->FindComponent("No"));
            ASSERT_NE(No, nullptr);
            const TPoint At = No->ClientToScreen({No->Width() / 2, No->Height() / 2});
            EXPECT_TRUE(ClickAt(At.X, At.Y));
            Clicked = true;
        } else if (Rounds > 1000) {
            ADD_FAILURE() << "the click did not answer the question";
            Question->SetModalResult(mrCancel);
        }
    };
    ProjectSaved = false;
    Application->SetUnattended(false);
    Window->Close();
    Application->SetUnattended(true);
    Events.OnIdle = nullptr;

    EXPECT_TRUE(Clicked);
    EXPECT_EQ(Asked, "Save Project?");
    EXPECT_EQ(ReadFileText(File), Saved) << "No leaves the project file as it was";
    CloseForm();
}

}  // namespace
