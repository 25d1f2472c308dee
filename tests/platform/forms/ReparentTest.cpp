// Moving a windowed control between parents with its window alive, and forms that belong to a
// control but show as owned pop-ups.
#include "platform/forms/StdCtrls.h"
#include "tests/platform/forms/FormsFixture.h"

namespace {

using ReparentTest = TFormsTest;

// A focusable control that counts its timer ticks.
class TTickingControl : public TSolidControl {
public:
    using TSolidControl::TSolidControl;
    int Ticks = 0;

protected:
    void Dispatch(TMessage& Message) override {
        if (Message.Msg == WM_TIMER) ++Ticks;
        TSolidControl::Dispatch(Message);
    }
};

TEST_F(ReparentTest, DetachedWindowSurvivesTheMoveToAnotherFormWithCaptureTimerAndFocus) {
    TForm* Dock = MakeForm(100, 100);
    TForm* Floating = MakeForm(500, 100);
    Dock->Show();
    Floating->Show();
    auto* Control = Place<TTickingControl>(Dock, Bounds(10, 10, 60, 30));
    Control->SetTabStop(true);
    const HWND Wnd = Control->Handle();
    ::SetFocus(Wnd);
    SetCapture(Wnd);
    SetTimer(Wnd, 7, 10, nullptr);
    ASSERT_EQ(GetFocus(), Wnd);

    const HWND Detached = Control->DetachHandle();
    EXPECT_EQ(Detached, Wnd);
    EXPECT_FALSE(Control->HandleAllocated());
    Control->SetParent(nullptr);
    Control->GiveBackHandle(Detached);
    ::SetParent(Wnd, Floating->Handle());
    Control->SetParent(Floating);

    EXPECT_EQ(Control->Handle(), Wnd);
    EXPECT_TRUE(IsWindow(Wnd));
    EXPECT_EQ(GetParent(Wnd), Floating->Handle());
    EXPECT_EQ(FindControl(Wnd), Control);
    EXPECT_EQ(GetCapture(), Wnd);
    EXPECT_EQ(GetFocus(), Wnd);
    EXPECT_EQ(Floating->ActiveControl(), Control);
    EXPECT_EQ(Dock->ActiveControl(), nullptr);
    AdvanceClock(10);
    EXPECT_EQ(Control->Ticks, 1);
    EXPECT_TRUE(Control->Showing());
    EXPECT_EQ(Control->ClientToScreen({0, 0}), Floating->ClientToScreen({10, 10}));
    EXPECT_EQ(Pixel(Control, 5, 5), COLORREF(clRed));
    KillTimer(Wnd, 7);
}

TEST_F(ReparentTest, WithoutDetachingTheParentChangeRemakesTheWindow) {
    TForm* Form = MakeForm();
    auto* Control = Place<TTickingControl>(Form, Bounds(10, 10, 60, 30));
    const HWND Wnd = Control->Handle();
    Control->SetParent(nullptr);
    EXPECT_FALSE(IsWindow(Wnd));
}

// A form hosted by a control that shows as a pop-up owned by the control's form.
class TPopupForm : public TForm {
public:
    using TForm::TForm;
    std::vector<WPARAM> Activations;

protected:
    void CreateParams(TCreateParams& Params) override {
        TForm::CreateParams(Params);
        Params.Style = (Params.Style & ~WS_CHILD) | WS_POPUP;
        Params.WindowClass.style |= CS_DROPSHADOW;
    }
    void Dispatch(TMessage& Message) override {
        if (Message.Msg == WM_ACTIVATE) {
            Activations.push_back(LOWORD(Message.WParam));
            if (LOWORD(Message.WParam) != WA_INACTIVE)
                SendMessage(GetAncestor(ParentWindowOfOwner(), GA_ROOT), WM_NCACTIVATE, 1, 0);
        }
        TForm::Dispatch(Message);
    }

private:
    HWND ParentWindowOfOwner() { return Parent()->Handle(); }
};

// A borderless pop-up form on Host, at (400, 300) on the screen.
TPopupForm* HostedPopup(TWinControl* Host) {
    auto* Popup = new TPopupForm(Host);
    Popup->SetParent(Host);
    Popup->SetBorderStyle(TFormBorderStyle::bsNone);
    Popup->SetBounds(400, 300, 80, 60);
    return Popup;
}

TEST_F(ReparentTest, FormParentedToAControlShowsAsAnOwnedPopupAtScreenBounds) {
    TForm* Main = MakeForm(100, 100);
    Main->Show();
    auto* Host = Place<TSolidControl>(Main, Bounds(10, 10, 100, 30));
    TPopupForm* Popup = HostedPopup(Host);
    auto* Inside = Place<TSolidControl>(Popup, Bounds(5, 5, 20, 20));
    Inside->Fill = clLime;
    Popup->Show();

    const HWND Wnd = Popup->Handle();
    const auto Style = GetWindowLongPtr(Wnd, GWL_STYLE);
    EXPECT_TRUE(Style & WS_POPUP);
    EXPECT_FALSE(Style & WS_CHILD);
    EXPECT_EQ(GetAncestor(Wnd, GA_PARENT), GetDesktopWindow());
    EXPECT_EQ(GetWindow(Wnd, GW_OWNER), Main->Handle());
    EXPECT_TRUE(GetClassLongPtr(Wnd, GCL_STYLE) & CS_DROPSHADOW);
    RECT R;
    GetWindowRect(Wnd, &R);
    EXPECT_EQ(R, (RECT{400, 300, 480, 360}));
    EXPECT_EQ(Popup->BoundsRect(), Bounds(400, 300, 80, 60));
    EXPECT_TRUE(Popup->Showing());
    EXPECT_EQ(Inside->ClientToScreen({0, 0}), TPoint(405, 305));
    ProcessPendingMessages();
    EXPECT_EQ(WindowPixel(Wnd, 8, 8) & 0xFFFFFF, COLORREF(clLime));

    // Moving the host leaves the pop-up where it is on the screen.
    Host->SetLeft(40);
    GetWindowRect(Wnd, &R);
    EXPECT_EQ(R.Left, 400);
}

TEST_F(ReparentTest, HostedPopupLosesActivationAndKeepsTheOwnersCaptionActive) {
    TForm* Main = MakeForm(100, 100);
    Main->Show();
    TForm* Other = MakeForm(600, 100);
    Other->Show();
    Main->SetFocus();
    auto* Host = Place<TSolidControl>(Main, Bounds(10, 10, 100, 30));
    TPopupForm* Popup = HostedPopup(Host);
    Popup->Show();
    ProcessPendingMessages();

    EXPECT_EQ(GetActiveWindow(), Popup->Handle());
    EXPECT_EQ(Popup->Activations, std::vector<WPARAM>{WA_ACTIVE});
    // The main form's caption still paints active while its pop-up has the activation.
    const COLORREF Caption = WindowPixel(Main->Handle(), 30, 10) & 0xFFFFFF;
    EXPECT_EQ(Caption, ColorToRGB(clActiveCaption) & 0xFFFFFF);

    Other->SetFocus();
    EXPECT_EQ(Popup->Activations, (std::vector<WPARAM>{WA_ACTIVE, WA_INACTIVE}));
    EXPECT_TRUE(IsWindowVisible(Popup->Handle()));
}

}  // namespace
