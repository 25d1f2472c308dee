// The builder's "Save Project?" question under the SDL2 back end on an Xvfb server of its own,
// answered by clicking its No button through the X server.
#include <gtest/gtest.h>

#include "BuilderFixture.h"
#include "platform/rtl/FileUtils.h"
#include "platform/user/UserTesting.h"
#include "tests/builder/XSession.h"

namespace {

using namespace xvfb;

TEST_F(BuilderTest, SaveProjectQuestionUnderXIsAnsweredNoByAClick) {
    TXSession X;
    if (!X.SkipReason().empty()) GTEST_SKIP() << X.SkipReason();
    TDisplayBackend& Backend = X.Backend();

    TTestProject Project;
    Project.Entries = {TTestEntry("readme.txt")};
    Project.UncDir = Upload.Path();
    const std::string File = WriteProject(Project);
    const std::string Saved = ReadFileText(File);
    TShipwrightForm* Window = OpenForm();
    ASSERT_TRUE(Window->OpenExistingProject(File));
    Window->Show();
    for (int I = 0; I < 50; ++I) {
        Backend.PumpEvents(10);
        ProcessPendingMessages();
    }

    // While the question is up: let it map, then click No where X shows it.
    String Asked;
    int Rounds = 0;
    bool Clicked = false;
    TApplicationEvents Events(nullptr);
    Events.OnIdle = [&](TObject*, bool& Done) {
        auto* Question = dynamic_cast<TVazMessageForm*>(Screen->ActiveForm());
        if (!Question) return;
        Done = false;
        Backend.PumpEvents(10);
        if (++Rounds == 30) {
            Asked = Question->Caption();
            auto* No = dynamic_cast<TButton*>(Question->FindComponent("No"));
            ASSERT_NE(No, nullptr);
            const TPoint At = No->ClientToScreen({No->Width() / 2, No->Height() / 2});
            EXPECT_EQ(RunTool({"xdotool", "mousemove", std::to_string(At.X), std::to_string(At.Y), "click", "1"}), 0);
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
    ProcessPendingMessages();
}

}  // namespace
