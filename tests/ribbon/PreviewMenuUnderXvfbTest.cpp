// The application button and menu under the SDL2 back end on an Xvfb server of its own:
// clicking "File" through the X server opens the menu as a window of its own under the button,
// and a recent entry clicked through X fires the event and closes the menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/user/UserTesting.h"
#include "ribbon/RibbonForm.h"
#include "ribbon/RibbonPager.h"
#include "ribbon/VazPreviewMenuPanel.h"
#include "ribbon/VazShapeButton.h"
#include "tests/support/XvfbFixture.h"
#include "toolbarlook/VazToolBarMessages.h"

namespace {

using namespace xvfb;

class PreviewMenuUnderXvfbTest : public TSdlOnXvfbTest {};

TEST_F(PreviewMenuUnderXvfbTest, FileOpensTheMenuUnderTheButtonAndARecentEntryRuns) {
    MetroTones = AppButtonTones = ClearTones();
    TVazToolBarForm* Made = nullptr;
    Application->CreateForm(Made);
    const std::unique_ptr<TVazToolBarForm> Form(Made);
    Form->SetBounds(60, 40, 480, 300);
    auto* Pager = new TVazToolBarPager(Form.get());
    Pager->SetParent(Form.get());
    Pager->Update();
    for (const char* Caption : {"Home", "Insert"}) Pager->AddVazPage(Caption);
    Pager->SetActivePageIndex(0);
    auto* Menu = new TVazPreviewMenu(Form.get());
    for (const char* Caption : {"&New", "&Open", "E&xit"}) Menu->MenuItems()->Add()->SetCaption(Caption);
    Menu->SetSubMenuCaption("Recent Projects");
    for (const char* Title : {"alpha.upd", "beta.upd", "gamma.upd"}) Menu->SubMenuItems()->Add()->SetTitle(Title);
    std::vector<std::string> Log;
    Menu->OnSubMenuItemClick = [&](TObject*, Integer Item, Integer Sub) {
        Log.push_back(std::to_string(Item) + "," + std::to_string(Sub) + (Menu->IsMenuVisible() ? " open" : " hidden"));
    };
    auto* Button = new TVazShapeButton(Form.get());
    Button->SetParent(Pager);
    Button->SetBounds(5, 6, 45, 45);
    Button->SetCaption("File");
    Button->Appearance()->SetShape(TVazButtonShape::bsOrb);
    Button->SetVazPreviewMenu(Menu);
    Form->Show();
    X->Pump(50);

    const TPoint OnButton = Button->ClientToScreen({22, 22});
    ASSERT_TRUE(ClickAt(OnButton.X, OnButton.Y));
    PumpUntil(0, [&] { return Menu->IsMenuVisible(); });
    ASSERT_TRUE(Menu->IsMenuVisible());
    const HWND Popup = Menu->PreviewMenuWindow()->Handle();
    EXPECT_EQ(GetAncestor(Popup, GA_ROOT), Popup) << "a top-level window of its own";
    RECT R;
    GetWindowRect(Popup, &R);
    const TPoint Anchor = Button->ClientToScreen({-3, Button->Height() - Menu->GetTopFrameHeight() + 2});
    EXPECT_EQ(R.Left, Anchor.X);
    EXPECT_EQ(R.Top, Anchor.Y);

    // A press and a release 150 ms apart, as a hand clicks.
    const TRect Entry = Menu->Panel()->GetSubMenuItemRect(1);
    const TPoint At = Menu->Panel()->ClientToScreen({(Entry.Left + Entry.Right) / 2, (Entry.Top + Entry.Bottom) / 2});
    const pid_t Clicker = Spawn({"xdotool", "mousemove", std::to_string(At.X), std::to_string(At.Y), "sleep", "0.2",
                                 "mousedown", "1", "sleep", "0.15", "mouseup", "1"},
                                nullptr);
    PumpUntil(Clicker, [&] { return !Log.empty(); });
    EXPECT_EQ(Log, (std::vector<std::string>{"-1,1 hidden"}));
    EXPECT_FALSE(IsWindowVisible(Popup));
}

}  // namespace
