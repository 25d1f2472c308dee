// The list box under the SDL2 back end on an Xvfb server of its own: a click through the X server
// selects an item, the wheel scrolls it, and once settled the X screen shows what the window
// manager paints.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/rtl/SysUtils.h"
#include "platform/win/Clock.h"
#include "smooth/VazSmoothListBox.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Xvfb.h"

namespace {

using namespace xvfb;

TEST(ListBoxUnderXvfbTest, AClickSelectsTheWheelScrollsAndTheScreenShowsTheHeadlessPicture) {
#ifndef SHIPWRIGHT_HAVE_SDL2
    GTEST_SKIP() << "SDL2 is not built";
#endif
    if (const std::string Tool = MissingTool(); !Tool.empty()) GTEST_SKIP() << Tool << " is not installed";
    TSdlOnXvfb X("1024x768x24");
    ASSERT_FALSE(X.Display().empty());
    TManualClock Clock;
    TClock* OldClock = SetClock(&Clock);
    const auto Pump = [&](int Rounds) { X.Pump(Rounds); };
    TTempFolder Folder;
    {
        TForm Form(nullptr);
        Form.SetCaption("Smooth list");
        Form.SetBounds(80, 60, 300, 420);
        auto* List = new TVazSmoothListBox(&Form);
        List->SetParent(&Form);
        List->SetAlign(TAlign::alClient);
        List->BeginUpdate();
        for (Integer I = 0; I < 40; ++I) List->Items()->Add()->SetCaption("Item " + IntToStr(I));
        List->EndUpdate();
        List->Header()->SetCaption("Under X");
        List->SetComponentStyle(TVexonStyle::tsOffice2016White);
        Form.Show();
        Pump(50);  // mapped and exposed

        const TPoint Row3 = List->ClientToScreen({100, 40 + 3 * 30 + 15});
        ASSERT_TRUE(ClickAt(Row3.X, Row3.Y));
        for (int I = 0; I < 200 && List->SelectedItemIndex() != 3; ++I) Pump(1);
        EXPECT_EQ(List->SelectedItemIndex(), 3);

        ASSERT_EQ(RunTool({"xdotool", "click", "5"}), 0);  // the wheel, one notch down
        for (int I = 0; I < 200 && List->NextScrollPosition() == 0; ++I) Pump(1);
        EXPECT_EQ(List->NextScrollPosition(), 30);
        for (int I = 0; I < 300; ++I) AdvanceClock(10);  // the glide and the indicator's fade
        EXPECT_EQ(List->CurrentScrollPosition(), 30);
        Pump(20);

        EXPECT_EQ(X.DifferencesOnScreen(Form.Handle(), Folder.File("form.png"), Folder.File("screen.xwd")), 0);
        std::filesystem::copy_file(Folder.File("form.png"), SHIPWRIGHT_BINARY_DIR "/smooth-listbox-xvfb.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    SetClock(OldClock);
}

}  // namespace
