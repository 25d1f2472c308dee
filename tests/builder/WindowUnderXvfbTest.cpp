// The builder's window under the SDL2 back end on an Xvfb server of its own: a project is built by
// clicking "Build Project" through the X server, and the window is kept as a picture.
#include <gtest/gtest.h>

#include <memory>

#include "BuilderFixture.h"
#include "platform/rtl/FileUtils.h"
#include "tests/support/Xvfb.h"

namespace {

using namespace xvfb;

TEST_F(BuilderTest, WindowUnderXBuildsAProjectWhenItsButtonIsClicked) {
#ifndef SHIPWRIGHT_HAVE_SDL2
    GTEST_SKIP() << "SDL2 is not built";
#endif
    if (const std::string Tool = MissingTool(); !Tool.empty()) GTEST_SKIP() << Tool << " is not installed";
    TSdlOnXvfb X("1024x768x24");
    ASSERT_FALSE(X.Display().empty());
    const auto Pump = [&](int Rounds) { X.Pump(Rounds); };

    TTestProject Project;
    Project.Entries = {TTestEntry("myapp", {}, true), TTestEntry("data.dll", {"data.dll", "notes.txt"}),
                       TTestEntry("readme.txt")};
    Project.UncDir = Upload.Path();
    TShipwrightForm* Window = OpenForm();
    ASSERT_TRUE(Window->OpenExistingProject(WriteProject(Project)));
    Window->Show();
    Window->VazToolBarPager1->SetActivePage(Window->VazPage3);
    Pump(50);  // mapped and exposed

    const TPoint Target = Window->VazGlowButton6->ClientToScreen({20, 10});
    ASSERT_TRUE(ClickAt(Target.X, Target.Y));
    for (int I = 0; I < 1000 && Window->Label22->Caption() != "Project Finished"; ++I) Pump(1);
    EXPECT_EQ(Window->Label22->Caption(), "Project Finished");
    for (const char* Name : {"myapp_NEW", "data.CAB", "readme.txt", "project.INF"})
        EXPECT_TRUE(FileExists(Upload.File(Name))) << Name;

    Pump(10);
    const std::string Pictures = std::string(SHIPWRIGHT_BINARY_DIR "/builder-window");
    EXPECT_TRUE(WriteWindowToPng(Window->Handle(), Pictures + ".png"));
    EXPECT_GT(CaptureScreen(X.Display(), Pictures + "-screen.xwd").Data.size(), 100u);
    CloseForm();
}

}  // namespace
