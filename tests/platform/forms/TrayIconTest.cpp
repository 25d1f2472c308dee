#include <gtest/gtest.h>

#include "platform/forms/ImgList.h"
#include "platform/forms/Menus.h"
#include "platform/forms/TrayIcon.h"
#include "platform/user/DisplayBackend.h"
#include "tests/platform/forms/FormsFixture.h"

namespace {

class TTrayIconTest : public TFormsTest {};

TEST_F(TTrayIconTest, WithoutAHostTheIconKeepsItsStateAndHearsTheHostsCalls) {
    TTrayIcon Tray(nullptr);
    Tray.SetHint("Updates");
    Tray.SetVisible(true);
    EXPECT_FALSE(Tray.Registered());
    EXPECT_EQ(Tray.Hint(), "Updates");
    Tray.SetBalloonTitle("Ready");
    Tray.SetBalloonHint("3 updates");
    Tray.SetBalloonFlags(TBalloonFlags::bfInfo);
    Tray.ShowBalloonHint();
    EXPECT_EQ(Tray.BalloonsShown(), 1);
    Tray.SetVisible(false);
    Tray.ShowBalloonHint();  // a hidden icon shows no balloon
    EXPECT_EQ(Tray.BalloonsShown(), 1);

    std::vector<String> Heard;
    Tray.OnClick = [&](TObject*) { Heard.push_back("click"); };
    Tray.OnDblClick = [&](TObject*) { Heard.push_back("double"); };
    Tray.Activate(10, 10);
    Tray.SecondaryActivate(10, 10);
    EXPECT_EQ(Heard, (std::vector<String>{"click", "double"}));
}

TEST_F(TTrayIconTest, ContextMenuPopsUpTheMenuAndAnimationStepsThroughTheIcons) {
    TForm* Form = MakeForm();
    Form->Show();
    TTrayIcon Tray(nullptr);
    {
        TPopupMenu Menu(nullptr);
        auto* Quit = new TMenuItem(nullptr);
        Quit->SetCaption("&Quit");
        Menu.Items()->Add(Quit);
        bool Quitted = false;
        Quit->OnClick = [&](TObject*) { Quitted = true; };
        Tray.SetPopupMenu(&Menu);
        InjectKey('Q', true);
        InjectKey('Q', false);
        Tray.ContextMenu(1800, 1000);
        ProcessPendingMessages();
        EXPECT_TRUE(Quitted);
        EXPECT_EQ(Menu.PopupComponent(), &Tray);
    }
    EXPECT_EQ(Tray.PopupMenu(), nullptr);  // freed menus are let go

    TImageList Icons(nullptr);
    TBitmap Image;
    Image.SetSize(16, 16);
    for (int I = 0; I < 3; ++I) Icons.Add(&Image, nullptr);
    Tray.SetIcons(&Icons);
    std::vector<Integer> Steps;
    Tray.OnAnimate = [&](TObject*) { Steps.push_back(Tray.IconIndex()); };
    Tray.SetAnimateInterval(100);
    Tray.SetAnimate(true);
    for (int I = 0; I < 4; ++I) AdvanceClock(100);
    Tray.SetAnimate(false);
    AdvanceClock(100);
    EXPECT_EQ(Steps, (std::vector<Integer>{1, 2, 0, 1}));
    EXPECT_FALSE(Tray.Icon()->Empty());
}

}  // namespace
