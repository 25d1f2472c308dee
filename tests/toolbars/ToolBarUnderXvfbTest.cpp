// A docked toolbar under the SDL2 back end on an Xvfb server of its own: dragged through the X
// server out of its panel to float, then by its caption into another panel; the screen is
// compared with the form as the window manager writes it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/user/UserTesting.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XvfbFixture.h"
#include "toolbars/VazToolBar.h"

namespace {

using namespace xvfb;

using ToolBarUnderXvfbTest = TSdlOnXvfbTest;

TEST_F(ToolBarUnderXvfbTest, DraggedOutToFloatAndIntoAnotherPanel) {
    TForm Form(nullptr);
    Form.SetCaption("Toolbars");
    Form.SetBounds(60, 40, 420, 320);
    auto* Top = new TVazDockPanel(&Form);
    Top->SetParent(&Form);
    auto* Bottom = new TVazDockPanel(&Form);
    Bottom->SetParent(&Form);
    Bottom->SetAlign(TDockAlign::daBottom);
    auto* T = new TVazToolBar(&Form);
    T->SetParent(Top);
    std::vector<std::string> Log;
    T->OnUnDocked = [&](TObject*) { Log.push_back("floating"); };
    T->OnDocked = [&](TObject*, TVazDockPanel* P) { Log.push_back(P == Bottom ? "bottom" : "other"); };
    Form.Show();
    X->Pump(50);
    const HWND Wnd = T->Handle();

    // Out of the panel into the middle of the form: it floats, its window under the pointer.
    const TPoint Grip = T->ClientToScreen({3, 10});
    const TPoint Middle = Form.ClientToScreen({200, 140});
    PumpUntil(DragThroughX(Grip, {{Grip.X + 10, Grip.Y + 30}, {Middle.X - 20, Middle.Y - 20}, Middle}),
              [&] { return T->GetToolBarState() == TToolBarState::tsFloating && !T->Dragging(); });
    ASSERT_EQ(T->GetToolBarState(), TToolBarState::tsFloating);
    EXPECT_EQ(T->Handle(), Wnd);

    // By its caption into the bottom panel.
    const TPoint Caption = T->ClientToScreen({4, 5});
    const TPoint Target = Bottom->ClientToScreen({150, 1});
    PumpUntil(DragThroughX(Caption, {{Caption.X + 10, Caption.Y + 20}, {Target.X, Target.Y - 30}, Target}),
              [&] { return T->Parent() == Bottom && !T->Dragging(); });
    EXPECT_EQ(T->Parent(), Bottom);
    EXPECT_EQ(T->Handle(), Wnd);
    EXPECT_EQ(Log, (std::vector<std::string>{"floating", "bottom"}));
    EXPECT_EQ(GetCapture(), nullptr);

    X->Pump(20);
    EXPECT_EQ(X->DifferencesOnScreen(Form.Handle(), Folder.File("form.png"), Folder.File("screen.xwd")), 0);
}

}  // namespace
