// A form of aligned panels and standard controls under the SDL2 back end on an Xvfb server of its
// own: a button clicked through the X server, and the X screen compared with the same form written
// by the window manager.
#include <gtest/gtest.h>

#include "platform/display/Display.h"
#include "platform/forms/ComCtrls.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"
#include "platform/user/UserTesting.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Xvfb.h"

namespace {

using namespace xvfb;

template <class T>
T* Put(TComponent* Owner, TWinControl* Parent, TAlign Align, const TRect& Bounds) {
    auto* C = new T(Owner);
    C->SetParent(Parent);
    C->SetBounds(Bounds.Left, Bounds.Top, Bounds.Right - Bounds.Left, Bounds.Bottom - Bounds.Top);
    C->SetAlign(Align);
    return C;
}

TEST(SampleUnderXvfbTest, AlignedPanelsAndControlsAreClickedAndLookAsTheHeadlessForm) {
#ifndef SHIPWRIGHT_HAVE_SDL2
    GTEST_SKIP() << "SDL2 is not built";
#endif
    for (const char* Tool : {"Xvfb", "xdotool", "xwd"})
        if (!OnPath(Tool)) GTEST_SKIP() << Tool << " is not installed";
    TXvfb Server;
    ASSERT_FALSE(Server.Display().empty());
    TDisplayVariable Display(Server.Display());
    setenv("SHIPWRIGHT_DISPLAY", "sdl", 1);
    TDisplayBackend& Backend = InstallDisplayBackend(false);
    unsetenv("SHIPWRIGHT_DISPLAY");
    {
        TForm Form(nullptr);
        Form.SetCaption("Sample");
        Form.SetBounds(60, 40, 460, 300);
        auto* Top = Put<TPanel>(&Form, &Form, TAlign::alTop, Rect(0, 0, 100, 32));
        Top->SetCaption("Aligned to the top");
        auto* Status = Put<TStatusBar>(&Form, &Form, TAlign::alBottom, Rect(0, 0, 100, 20));
        Status->SetSimplePanel(true);
        Status->SetSimpleText("Ready");
        auto* Left = Put<TPanel>(&Form, &Form, TAlign::alLeft, Rect(0, 0, 130, 100));
        auto* List = Put<TListBox>(&Form, Left, TAlign::alClient, Rect(0, 0, 100, 100));
        for (const char* S : {"First", "Second", "Third"}) List->Items()->Add(S);
        List->SetItemIndex(1);
        auto* Client = Put<TPanel>(&Form, &Form, TAlign::alClient, Rect(0, 0, 100, 100));
        auto* Edit = Put<TEdit>(&Form, Client, TAlign::alNone, Rect(10, 10, 190, 31));
        Edit->SetText("Edit text");
        auto* Check = Put<TCheckBox>(&Form, Client, TAlign::alNone, Rect(10, 40, 150, 57));
        Check->SetCaption("Checked");
        Check->SetChecked(true);
        auto* Combo = Put<TComboBox>(&Form, Client, TAlign::alNone, Rect(10, 66, 190, 89));
        Combo->Items()->Add("Drop-down");
        Combo->SetItemIndex(0);
        auto* Button = Put<TButton>(&Form, Client, TAlign::alNone, Rect(10, 100, 85, 125));
        Button->SetCaption("Click");
        bool Clicked = false;
        Button->OnClick = [&](TObject*) { Clicked = true; };
        Form.SetActiveControl(Button);  // a focused edit would blink its caret between the two pictures
        Form.Show();
        auto Pump = [&](int Rounds) {
            for (int I = 0; I < Rounds; ++I) {
                Backend.PumpEvents(10);
                ProcessPendingMessages();
            }
        };
        Pump(50);  // the window is mapped and exposed
        EXPECT_EQ(List->Width(), 130 - 2 * Left->BorderWidth() - 2 * Left->BevelWidth());

        const TPoint Target = Button->ClientToScreen({20, 10});
        ASSERT_EQ(RunTool({"xdotool", "mousemove", std::to_string(Target.X), std::to_string(Target.Y), "click", "1"}), 0);
        for (int I = 0; I < 500 && !Clicked; ++I) Pump(1);
        EXPECT_TRUE(Clicked);
        Pump(20);

        TTempFolder Folder;
        ASSERT_TRUE(WriteWindowToPng(Form.Handle(), Folder.File("form.png")));
        const TXwd Screen = CaptureScreen(Server.Display(), Folder.File("screen.xwd"));
        ASSERT_GT(Screen.Data.size(), 100u);
        RECT R;
        GetWindowRect(Form.Handle(), &R);
        EXPECT_EQ(ScreenDifferences(Screen, Folder.File("form.png"), R.Left, R.Top), 0);
    }
    ProcessPendingMessages();
    CloseDisplayBackend();
}

}  // namespace
