#include <thread>

#include "platform/core/Thread.h"
#include "platform/forms/ActnList.h"
#include "platform/forms/StdCtrls.h"
#include "platform/user/DisplayBackend.h"
#include "tests/platform/forms/FormsFixture.h"

namespace {

class ApplicationTest : public TFormsTest {
protected:
    void SetUp() override {
        TFormsTest::SetUp();
        Form = MakeForm();
        for (auto [Control, X, Hint] : {std::tuple<TSolidControl*&, Integer, const char*>{A, 10, "Open|Opens a file"},
                                        {B, 100, "Save"}}) {
            Control = new TSolidControl(Form);
            Control->SetParent(Form);
            Control->SetBounds(X, 10, 60, 30);
            Control->SetHint(Hint);
            Control->SetShowHint(true);
        }
        Form->Show();
    }

    bool HintShowing() { return Application->HintWindow() && Application->HintWindow()->IsHintShowing(); }
    String HintText() { return Application->HintWindow()->Caption(); }

    TForm* Form = nullptr;
    TSolidControl* A = nullptr;
    TSolidControl* B = nullptr;
};

}  // namespace

TEST_F(ApplicationTest, HintShowsAfterThePauseAndHidesAfterTheHidePause) {
    Application->OnHint = [&](TObject*) { Log("hint " + Application->Hint()); };
    TestMouseMove(At(A, 5, 5));
    EXPECT_EQ(FLog, (std::vector<std::string>{"hint Opens a file"}));
    AdvanceClock(Application->HintPause() - 1);
    EXPECT_FALSE(HintShowing());
    AdvanceClock(1);
    ASSERT_TRUE(HintShowing());
    EXPECT_EQ(HintText(), "Open");
    RECT R;
    GetWindowRect(Application->HintWindow()->Handle(), &R);
    EXPECT_EQ(R.Left, At(A, 5, 5).X);
    EXPECT_GT(R.Top, At(A, 5, 5).Y);

    AdvanceClock(Application->HintHidePause() - 1);
    EXPECT_TRUE(HintShowing());
    AdvanceClock(1);
    EXPECT_FALSE(HintShowing());
    Application->OnHint = nullptr;
}

TEST_F(ApplicationTest, NextHintComesAfterTheShortPauseWhileOneShows) {
    TestMouseMove(At(A, 5, 5));
    AdvanceClock(Application->HintPause());
    ASSERT_TRUE(HintShowing());
    TestMouseMove(At(B, 5, 5));
    EXPECT_FALSE(HintShowing());
    AdvanceClock(Application->HintShortPause());
    ASSERT_TRUE(HintShowing());
    EXPECT_EQ(HintText(), "Save");
}

TEST_F(ApplicationTest, MouseButtonCancelsTheHint) {
    TestMouseMove(At(A, 5, 5));
    AdvanceClock(Application->HintPause());
    ASSERT_TRUE(HintShowing());
    TestClick(At(A, 5, 5));
    EXPECT_FALSE(HintShowing());
    TestMouseMove(At(Form, 200, 150));
    TestMouseMove(At(A, 6, 6));
    AdvanceClock(Application->HintShortPause());
    EXPECT_FALSE(HintShowing());  // after a cancel, the full pause again
    AdvanceClock(Application->HintPause());
    EXPECT_TRUE(HintShowing());
}

TEST_F(ApplicationTest, HintShowMessageAndOnShowHintDecide) {
    const TWndMethod Old = B->WindowProc();
    B->SetWindowProc([&](TMessage& M) {
        if (M.Msg == CM_HINTSHOW) {
            auto* Info = reinterpret_cast<THintInfo*>(M.LParam);
            Log("hintshow " + Info->HintStr + (Info->HintControl == B ? " B" : ""));
            M.Result = 1;  // no hint for B
            return;
        }
        Old(M);
    });
    Application->OnShowHint = [&](String& Text, bool&, THintInfo&) { Text += "..."; };
    TestMouseMove(At(B, 5, 5));
    AdvanceClock(Application->HintPause());
    EXPECT_FALSE(HintShowing());
    TestMouseMove(At(A, 5, 5));
    AdvanceClock(Application->HintPause());
    ASSERT_TRUE(HintShowing());
    EXPECT_EQ(HintText(), "Open...");
    Application->OnShowHint = nullptr;
    B->SetWindowProc(Old);
    EXPECT_EQ(FLog, (std::vector<std::string>{"hintshow Save B"}));
}

namespace {
class TMarkedHintWindow : public THintWindow {
public:
    using THintWindow::THintWindow;
};
std::unique_ptr<THintWindow> MakeMarkedHintWindow(TComponent* AOwner) { return std::make_unique<TMarkedHintWindow>(AOwner); }
}  // namespace

TEST_F(ApplicationTest, HintWindowComesFromTheClassAfterShowHintIsRenewed) {
    auto Shown = [&] {
        TestMouseMove(At(Form, 200, 150));
        TestMouseMove(At(A, 5, 5));
        AdvanceClock(Application->HintPause());
        return Application->HintWindow();
    };
    ASSERT_NE(Shown(), nullptr);
    HintWindowClass = &MakeMarkedHintWindow;
    EXPECT_EQ(dynamic_cast<TMarkedHintWindow*>(Shown()), nullptr) << "a window once made stays";
    Application->SetShowHint(false);
    EXPECT_EQ(Application->HintWindow(), nullptr);
    Application->SetShowHint(true);
    THintWindow* Window = Shown();
    HintWindowClass = &MakeHintWindow;
    EXPECT_NE(dynamic_cast<TMarkedHintWindow*>(Window), nullptr);
    EXPECT_TRUE(Window->IsHintShowing());
    EXPECT_EQ(Window->Caption(), "Open");
    Application->SetShowHint(false);
    Application->SetShowHint(true);
}

TEST_F(ApplicationTest, ProcessMessagesPassesEachThroughOnMessage) {
    std::vector<UINT> Seen;
    Application->OnMessage = [&](MSG& Msg, bool& Handled) {
        if (Msg.message < WM_USER) return;
        Seen.push_back(Msg.message);
        Handled = Msg.message == WM_USER + 1;
    };
    A->OnClick = Logger("click");
    PostMessage(A->Handle(), WM_USER + 1, 0, 0);
    PostMessage(A->Handle(), WM_USER + 2, 0, 0);
    Application->ProcessMessages();
    Application->OnMessage = nullptr;
    EXPECT_EQ(Seen, (std::vector<UINT>{WM_USER + 1, WM_USER + 2}));
}

TEST_F(ApplicationTest, LoopRunsWhatThreadsQueue) {
    bool Ran = false;
    std::thread Worker([&] { TThread::Queue(nullptr, [&] { Ran = true; }); });
    Worker.join();
    Application->HandleMessage();
    EXPECT_TRUE(Ran);
}

TEST_F(ApplicationTest, IdleRunsWhenNothingWaits) {
    Application->ProcessMessages();
    int Idles = 0;
    Application->OnIdle = [&](TObject*, bool& Done) {
        ++Idles;
        Done = false;  // no waiting
    };
    Application->HandleMessage();
    Application->OnIdle = nullptr;
    EXPECT_EQ(Idles, 1);
}

// The loop decides before translating: a key taken as a dialog key brings no character, also
// when its click runs a modal loop that would have handed the character out first.
TEST_F(ApplicationTest, EnterOnAButtonWhoseClickRunsAModalFormClicksOnceAndTypesNothing) {
    auto* Button = Place<TButton>(Form, {10, 60, 85, 85});
    TForm* Dialog = MakeForm();
    int Clicks = 0;
    String Typed;
    Button->OnClick = [&](TObject*) {
        ++Clicks;
        Dialog->ShowModal();
    };
    Button->OnKeyPress = [&](TObject*, char& Key) { Typed += Key; };
    TApplicationEvents Events(nullptr);
    Events.OnIdle = [&](TObject*, bool& Done) {
        Done = false;
        if (Dialog->Visible()) Dialog->SetModalResult(mrOk);
    };
    Button->SetFocus();
    InjectKey(VK_RETURN, true);
    InjectKey(VK_RETURN, false);
    Application->ProcessMessages();
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(Typed, "");

    // A key no control takes is still typed.
    InjectKey('A', true);
    InjectKey('A', false);
    Application->ProcessMessages();
    EXPECT_EQ(Typed, "a");
}

TEST_F(ApplicationTest, MinimizeRestoreAndBringToFrontWorkOnTheMainFormAndIconServesFormsWithout) {
    TForm* Main = nullptr;
    Application->CreateForm(Main);
    std::unique_ptr<TForm> Owned(Main);
    ASSERT_EQ(Application->MainForm(), Main);
    TForm* Other = Form;
    Main->Show();
    Main->SetWindowState(TWindowState::wsMaximized);
    Other->Show();
    Application->Minimize();
    EXPECT_TRUE(IsIconic(Main->Handle()));
    EXPECT_EQ(Main->WindowState(), TWindowState::wsMinimized);
    Application->Restore();
    EXPECT_FALSE(IsIconic(Main->Handle()));
    EXPECT_EQ(Main->WindowState(), TWindowState::wsMaximized);

    // Another program's window comes in front; the application brings back its active form.
    Main->SetFocus();
    HWND Foreign = AllocateHWnd([](TMessage&) {});
    ShowWindow(Foreign, SW_SHOW);
    SetForegroundWindow(Foreign);
    ASSERT_EQ(GetForegroundWindow(), Foreign);
    Application->BringToFront();
    EXPECT_EQ(GetForegroundWindow(), Main->Handle());
    DeallocateHWnd(Foreign);

    EXPECT_EQ(SendMessage(Other->Handle(), WM_GETICON, 1, 0), LRESULT(0));
    Application->Icon()->SetHandle(CopyIcon(LoadIcon(nullptr, IDI_APPLICATION)));
    EXPECT_EQ(SendMessage(Other->Handle(), WM_GETICON, 1, 0), reinterpret_cast<LRESULT>(Application->Icon()->Handle()));
    Application->Icon()->SetHandle(nullptr);
}

namespace {

// Shows the application's hints, as a status bar with AutoHint does.
class THintTaker : public TSolidControl {
public:
    using TSolidControl::TSolidControl;
    bool ExecuteAction(TBasicAction* Action) override {
        auto* Hint = dynamic_cast<THintAction*>(Action);
        if (!Hint) return TSolidControl::ExecuteAction(Action);
        Shown.push_back(Hint->Hint());
        return true;
    }
    std::vector<String> Shown;
};

}  // namespace

TEST_F(ApplicationTest, WithoutOnHintTheHintActionReachesAVisibleControlOfTheForm) {
    Application->SetHint("");
    auto* Hidden = new THintTaker(Form);
    Hidden->SetParent(Form);
    Hidden->SetVisible(false);
    auto* Taker = new THintTaker(Form);
    Taker->SetParent(Form);
    Taker->SetBounds(10, 100, 100, 20);
    ProcessPendingMessages();

    TestMouseMove(At(A, 5, 5));
    TestMouseMove(At(B, 5, 5));
    EXPECT_EQ(Taker->Shown, (std::vector<String>{"Opens a file", "Save"}));
    EXPECT_TRUE(Hidden->Shown.empty());

    Application->OnHint = [&](TObject*) { Log("hint " + Application->Hint()); };
    TestMouseMove(At(A, 5, 5));
    Application->OnHint = nullptr;
    EXPECT_EQ(Taker->Shown.size(), 2u) << "OnHint replaces the action";
    EXPECT_EQ(FLog, (std::vector<std::string>{"hint Opens a file"}));

    TAction Plain(nullptr);
    EXPECT_FALSE(Plain.Execute()) << "no control takes an action it does not know";
}
