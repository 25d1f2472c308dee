// The pager under the SDL2 back end on an Xvfb server of its own: tabs clicked through the X server
// switch pages, and the screen matches the window as the window manager writes it.
#include <gtest/gtest.h>

#include "pages/VazOfficePager.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Xvfb.h"

namespace {

using namespace xvfb;

TEST(PagerUnderXvfb, ClickedTabsSwitchPagesAndTheScreenMatches) {
#ifndef SHIPWRIGHT_HAVE_SDL2
    GTEST_SKIP() << "SDL2 is not built";
#endif
    if (const std::string Tool = MissingTool(); !Tool.empty()) GTEST_SKIP() << Tool << " is not installed";
    TSdlOnXvfb X("640x480x24");
    ASSERT_FALSE(X.Display().empty());
    TTempFolder Folder;
    TForm Form(nullptr);
    Form.SetCaption("Pager");
    Form.SetBounds(40, 40, 420, 260);
    auto* Pager = new TVazOfficePager(&Form);
    Pager->SetParent(&Form);
    Pager->SetAlign(TAlign::alClient);
    Pager->SetGlow(false);  // no fade between the two pictures
    for (const char* Caption : {"Version", "Commands", "Upload"}) Pager->AddVazPage(Caption);
    Pager->SetActivePageIndex(0);
    Form.Show();
    X.Pump(50);

    for (Integer Tab : {2, 1}) {
        const TRect R = Pager->GetTabRect(Tab);
        const TPoint At = Pager->ClientToScreen({(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2});
        ASSERT_TRUE(ClickAt(At.X, At.Y));
        for (Integer I = 0; I < 300 && Pager->ActivePageIndex() != Tab; ++I) X.Pump(1);
        EXPECT_EQ(Pager->ActivePageIndex(), Tab);
    }
    X.Pump(20);
    EXPECT_EQ(X.DifferencesOnScreen(Form.Handle(), Folder.File("window.png"), Folder.File("screen.xwd")), 0);
}

}  // namespace
