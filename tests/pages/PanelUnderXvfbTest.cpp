// A movable panel under the SDL2 back end on an Xvfb server of its own: dragged by its caption
// through the X server, it lands where it was dropped and looks as the headless picture.
#include <gtest/gtest.h>

#include <memory>

#include "pages/VazPanel.h"
#include "platform/display/Display.h"
#include "platform/forms/Forms.h"
#include "platform/user/UserTesting.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XvfbFixture.h"

namespace {

using namespace xvfb;

using PanelUnderXvfb = TSdlOnXvfbTest;

}  // namespace

TEST_F(PanelUnderXvfb, AMovablePanelDraggedByItsCaptionLandsWhereItWasDropped) {
    TForm Form(nullptr);
    Form.SetCaption("Panels");
    Form.SetBounds(40, 40, 520, 380);
    auto* Panel = new TVazPanel(&Form);
    Panel->SetParent(&Form);
    Panel->SetBounds(20, 20, 200, 140);
    Panel->SetCanMove(true);
    Panel->Caption()->SetVisible(true);
    Panel->Caption()->SetText("Drag me");
    Panel->SetText("A movable panel");
    bool Ended = false;
    Panel->OnEndMoveSize = [&](TObject*) { Ended = true; };
    Form.Show();
    X->Pump(50);

    // The press starts the window manager's move loop, which runs until the release: the whole
    // drag is one xdotool run beside the loop.
    const TPoint Grab = Panel->ClientToScreen({100, 8});
    auto Text = [](Integer V) { return std::to_string(V); };
    std::vector<std::string> Drag{"xdotool", "mousemove", Text(Grab.X), Text(Grab.Y), "sleep", "0.2", "mousedown", "1"};
    for (Integer Step = 1; Step <= 5; ++Step)
        for (const std::string& Arg :
             {std::string("sleep"), std::string("0.05"), std::string("mousemove"), Text(Grab.X + 30 * Step), Text(Grab.Y + 18 * Step)})
            Drag.push_back(Arg);
    for (const char* Arg : {"sleep", "0.2", "mouseup", "1"}) Drag.push_back(Arg);
    const pid_t Tool = Spawn(Drag, nullptr);
    ASSERT_GT(Tool, 0);
    for (int I = 0; I < 1000 && !Ended; ++I) X->Pump(1);
    int Status = 0;
    waitpid(Tool, &Status, 0);
    EXPECT_EQ(WIFEXITED(Status) ? WEXITSTATUS(Status) : -1, 0);
    EXPECT_TRUE(Ended);
    EXPECT_EQ(Panel->BoundsRect(), Bounds(20 + 150, 20 + 90, 200, 140));

    X->Pump(20);
    EXPECT_EQ(X->DifferencesOnScreen(Form.Handle(), Folder.File("form.png"), Folder.File("screen.xwd")), 0);
}
