// The builder's window under the SDL2 back end on an Xvfb server of its own: a project is built by
// clicking "Build Project" through the X server, and the window is kept as a picture.
#include <gtest/gtest.h>

#include <memory>

#include "BuilderFixture.h"
#include "platform/display/Display.h"
#include "platform/rtl/FileUtils.h"
#include "platform/user/UserTesting.h"
#include "tests/support/Xvfb.h"

namespace {

using namespace xvfb;

TEST_F(BuilderTest, WindowUnderXBuildsAProjectWhenItsButtonIsClicked) {
#ifndef SHIPWRIGHT_HAVE_SDL2
    GTEST_SKIP() << "SDL2 is not built";
#endif
    for (const char* Tool : {"Xvfb", "xdotool", "xwd"})
        if (!OnPath(Tool)) GTEST_SKIP() << Tool << " is not installed";
    TXvfb Server("1024x768x24");
    ASSERT_FALSE(Server.Display().empty());
    TDisplayVariable Display(Server.Display());
    setenv("SHIPWRIGHT_DISPLAY", "sdl", 1);
    TDisplayBackend& Backend = InstallDisplayBackend(false);
    unsetenv("SHIPWRIGHT_DISPLAY");
    const auto Pump = [&](int Rounds) {
        for (int I = 0; I < Rounds; ++I) {
            Backend.PumpEvents(10);
            ProcessPendingMessages();
        }
    };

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
    ASSERT_EQ(RunTool({"xdotool", "mousemove", std::to_string(Target.X), std::to_string(Target.Y), "click", "1"}), 0);
    for (int I = 0; I < 1000 && Window->Label22->Caption() != "Project Finished"; ++I) Pump(1);
    EXPECT_EQ(Window->Label22->Caption(), "Project Finished");
    for (const char* Name : {"myapp_NEW", "data.CAB", "readme.txt", "project.INF"})
        EXPECT_TRUE(FileExists(Upload.File(Name))) << Name;

    Pump(10);
    const std::string Pictures = std::string(SHIPWRIGHT_BINARY_DIR "/builder-window");
    EXPECT_TRUE(WriteWindowToPng(Window->Handle(), Pictures + ".png"));
    EXPECT_GT(CaptureScreen(Server.Display(), Pictures + "-screen.xwd").Data.size(), 100u);
    CloseForm();
    ProcessPendingMessages();
    CloseDisplayBackend();
}

}  // namespace
