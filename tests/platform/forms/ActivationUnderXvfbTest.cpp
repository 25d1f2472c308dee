// Activation of forms under the SDL2 back end on an Xvfb server, bare and under a window manager
// (openbox): a modal form holds the form behind it (clicks through the X server reach neither that
// form nor its controls, and the modal form keeps the keyboard and its place in front of it to the
// end), also when it came while another program had the keyboard, and closed, it gives the X
// keyboard back to that form, also to one shown while another program had it; under the window
// manager Alt+Tab goes from it to another program and back; another program taking the keyboard
// leaves the active form inactive, and a press it took the pointer from over; a minimized form the
// desktop activates comes back; without a window manager a minimized form gives the keyboard away.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "StandardSample.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/XvfbFixture.h"

namespace {

using namespace xvfb;

// The modal form of these tests, "ModalDialog", with one button that answers it: the default
// button (Return) for mrOk, the cancel button (Escape) for mrCancel.
void MakeModalDialog(TForm& Dialog, TModalResult Answer) {
    Dialog.SetCaption("ModalDialog");
    Dialog.SetBounds(60, 60, 220, 140);
    auto* Button = Place<TButton>(Dialog, 60, 60, 90, 28);
    if (Answer == mrCancel)
        Button->SetCancel(true);
    else
        Button->SetDefault(true);
    Button->SetModalResult(Answer);
}

// Says when a modal loop has run past the limit, and wakes it then: the test fails instead of
// hanging.
class TModalLimit {
public:
    explicit TModalLimit(HWND Modal)
        : FThread([this, Modal] {
              std::unique_lock Lock(FLock);
              if (FEnded.wait_for(Lock, std::chrono::seconds(30), [this] { return FDone; })) return;
              FPassed = true;
              PostMessage(Modal, WM_NULL, 0, 0);
          }) {}
    ~TModalLimit() {
        {
            std::lock_guard Lock(FLock);
            FDone = true;
        }
        FEnded.notify_all();
        FThread.join();
    }
    bool Passed() const { return FPassed; }

private:
    std::mutex FLock;
    std::condition_variable FEnded;
    bool FDone = false;
    std::atomic<bool> FPassed = false;
    std::thread FThread;
};

// The SDL2 back end on an X server of its own, with openbox on it (started first) for the test
// under a window manager. In one process SDL's windows reach a window manager only in the first
// session SDL opens: that test comes first and makes both checks in one session.
class ActivationUnderXvfbTest : public ::testing::Test {
protected:
    explicit ActivationUnderXvfbTest(bool UnderWindowManager) : FUnderWindowManager(UnderWindowManager) {}

    void SetUp() override {
#ifndef SHIPWRIGHT_HAVE_SDL2
        GTEST_SKIP() << "SDL2 is not built";
#endif
        if (const std::string Tool = MissingTool(); !Tool.empty()) GTEST_SKIP() << Tool << " is not installed";
        if (FUnderWindowManager && !OnPath("openbox")) GTEST_SKIP() << "openbox is not installed";
        X = std::make_unique<TSdlOnXvfb>("800x600x24", 0, [this] {
            if (FUnderWindowManager) WindowManager = std::make_unique<TOpenbox>(Folder.Path());
        });
        ASSERT_FALSE(X->Display().empty());
        if (FUnderWindowManager) {
            ASSERT_TRUE(WindowManager->Running());
        }
    }
    void TearDown() override {
        X.reset();
        WindowManager.reset();
    }

    // Pumps the events until Done, for ten seconds at most: the window manager and the server answer
    // late on a loaded machine.
    bool PumpUntil(const std::function<bool()>& Done) {
        const auto Until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!Done() && std::chrono::steady_clock::now() < Until) X->Pump(1);
        return Done();
    }
    static bool MoveTo(TPoint P) {
        return RunTool({"xdotool", "mousemove", std::to_string(P.X), std::to_string(P.Y)}) == 0;
    }
    static bool PointerAt(TPoint P) {
        POINT At;
        GetCursorPos(&At);
        return At.X == P.X && At.Y == P.Y;
    }

    struct TPressBehind {
        TModalResult Result = mrNone;
        HWND ActiveAfterPress = nullptr;
        int DialogDifferences = -1;
    };
    TPressBehind PressBehindModal(TForm& Owner, TForm& Dialog, TPoint Press, const char* Key,
                                  const std::function<void()>& First);

    void HoldsTheFormBehindItAndKeepsAnswering();
    void AModalFormThatCameWhileAnotherProgramHadTheKeyboardIsOwned();
    void AModalFormGivesTheKeyboardBackToTheFormItHeld();
    void AltTabFromAModalFormReachesAnotherProgram();
    void AnotherProgramTakingTheKeyboardLeavesTheFormInactive();
    void AFormTheProgramActivatesComesToTheFront();
    void APopUpStaysWhereTheProgramPutsIt();
    void AMinimizedFormComesBackWhereItWasWhenActivated();
    void AMinimizedFormGivesTheKeyboardAway();
    void AHiddenFormGivesTheKeyboardBack();
    void APressLetGoInAnotherProgramLeavesTheNextClickWhole();

    bool FUnderWindowManager;
    TTempFolder Folder;
    std::unique_ptr<TOpenbox> WindowManager;
    std::unique_ptr<TSdlOnXvfb> X;
};

class UnderOpenbox : public ActivationUnderXvfbTest {
protected:
    UnderOpenbox() : ActivationUnderXvfbTest(true) {}
};

class WithoutWindowManager : public ActivationUnderXvfbTest {
protected:
    WithoutWindowManager() : ActivationUnderXvfbTest(false) {}
};

// The modal loop runs the steps from its idle time: each step ends by moving the pointer to a
// point of its own, and the next runs once that motion (which the X server delivers after the
// clicks and keys before it) has come through.
// Shows Dialog modally over Owner; First runs once it shows, then a click at Press on Owner;
// once that came through, which window is active and whether Dialog is in front are noted and
// Key is pressed. A Key that does not end the dialog leaves it with mrAbort.
ActivationUnderXvfbTest::TPressBehind ActivationUnderXvfbTest::PressBehindModal(TForm& Owner, TForm& Dialog, TPoint Press,
                                                                                const char* Key,
                                                                                const std::function<void()>& First) {
    const TPoint Pressed = Owner.ClientToScreen({450, 60}), Answered = Owner.ClientToScreen({450, 120});
    TPressBehind Seen;
    int Step = 0;
    TModalLimit Limit(Dialog.Handle());
    Application->OnIdle = [&](TObject*, bool& Done) {
        if (Limit.Passed()) {
            Dialog.SetModalResult(mrAbort);
            Done = false;  // back to the loop, which ends
            return;
        }
        if (Step == 0) {
            ++Step;
            First();
            X->Pump(20);
            EXPECT_TRUE(ClickAt(Press.X, Press.Y));
            EXPECT_TRUE(MoveTo(Pressed));
        } else if (Step == 1 && PointerAt(Pressed)) {
            ++Step;
            X->Pump(20);
            Seen.ActiveAfterPress = GetActiveWindow();
            Seen.DialogDifferences = X->DifferencesOnScreen(Dialog.Handle(), Folder.File("dialog.png"), Folder.File("screen.xwd"));
            EXPECT_EQ(RunTool({"xdotool", "key", Key}), 0);
            EXPECT_TRUE(MoveTo(Answered));
        } else if (Step == 2 && PointerAt(Answered)) {
            ++Step;
            Dialog.SetModalResult(mrAbort);  // the key did not end it
        }
    };
    // The pointer moved over the form the modal one holds brings no message (that form is
    // disabled), so the loop also looks at the steps on a timer's ticks.
    const UINT_PTR Tick = SetTimer(nullptr, 0, 50, nullptr);
    Seen.Result = Dialog.ShowModal();
    KillTimer(nullptr, Tick);
    Application->OnIdle = nullptr;
    return Seen;
}

void ActivationUnderXvfbTest::HoldsTheFormBehindItAndKeepsAnswering() {
    TForm Owner(nullptr);
    Owner.SetCaption("Owner");
    Owner.SetBounds(40, 40, 560, 420);
    auto* OwnerButton = Place<TButton>(Owner, 380, 300, 120, 40);
    int OwnerClicks = 0;
    OwnerButton->OnClick = [&](TObject*) { ++OwnerClicks; };
    Owner.Show();
    X->Pump(50);

    TForm Dialog(nullptr);
    MakeModalDialog(Dialog, mrCancel);

    const TPoint Press = OwnerButton->ClientToScreen({60, 20});
    const TPressBehind Seen = PressBehindModal(Owner, Dialog, Press, "Escape", [] {
        std::string Found;
        EXPECT_EQ(RunTool({"timeout", "10", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^ModalDialog$"}, Found), 0);
    });

    EXPECT_EQ(Seen.Result, mrCancel) << "Escape reaches the modal form's Cancel button";
    EXPECT_EQ(OwnerClicks, 0);
    EXPECT_EQ(Seen.ActiveAfterPress, Dialog.Handle());
    EXPECT_EQ(Seen.DialogDifferences, 0) << "the modal form stays in front";
    X->Pump(20);
    EXPECT_EQ(GetActiveWindow(), Owner.Handle()) << "the form behind it is active again";
}

// A modal form that comes while another program has the keyboard is owned by the form active last:
// the desktop keeps it above that form, a click there brings it to the front with the keyboard,
// and its keys reach it.
void ActivationUnderXvfbTest::AModalFormThatCameWhileAnotherProgramHadTheKeyboardIsOwned() {
    if (!OnPath("xlogo") || !OnPath("xprop")) GTEST_SKIP() << "xlogo or xprop is not installed";
    TForm Owner(nullptr);
    Owner.SetCaption("Owner");
    Owner.SetBounds(40, 40, 560, 420);
    Owner.Show();
    ASSERT_TRUE(PumpUntil([&] { return Owner.Active(); }));
    const TOtherProgramWithTheKeyboard Other("640+300", FUnderWindowManager);
    ASSERT_TRUE(Other.TookTheKeyboard());
    ASSERT_TRUE(PumpUntil([&] { return !Owner.Active(); }));

    TForm Dialog(nullptr);
    MakeModalDialog(Dialog, mrOk);
    const TPoint Press = Owner.ClientToScreen({20, 380});
    unsigned long OwnerWindow = 0, TransientOf = 0;
    const TPressBehind Seen = PressBehindModal(Owner, Dialog, Press, "Return", [&] {
        TransientOf = TransientFor(XWindowNamed("^ModalDialog$"));
        OwnerWindow = XWindowNamed("^Owner$");
    });

    EXPECT_NE(OwnerWindow, 0u);
    EXPECT_EQ(TransientOf, OwnerWindow) << "the modal form is transient for the form active last";
    EXPECT_EQ(Seen.ActiveAfterPress, Dialog.Handle()) << "a click on the form it holds activates it";
    EXPECT_EQ(Seen.DialogDifferences, 0) << "and brings it to the front";
    EXPECT_EQ(Seen.Result, mrOk) << "Return reaches its default button";
    X->Pump(20);
    EXPECT_EQ(GetActiveWindow(), Owner.Handle()) << "closed, it gives the keyboard to its owner";
    EXPECT_TRUE(PumpUntil([&] { return InputFocus() == std::to_string(OwnerWindow); })) << "on X too";
}

// A form shown while another program had the keyboard takes it; a modal form over it, answered by
// its keys, gives it back to the form on X too, as a modal form over a form that had the keyboard
// before does: what is typed next reaches the form's focused edit.
void ActivationUnderXvfbTest::AModalFormGivesTheKeyboardBackToTheFormItHeld() {
    if (!OnPath("xlogo")) GTEST_SKIP() << "xlogo is not installed";
    const TOtherProgramWithTheKeyboard Other("640+300", FUnderWindowManager);
    ASSERT_TRUE(Other.TookTheKeyboard());
    TForm Owner(nullptr);
    Owner.SetCaption("Owner");
    Owner.SetBounds(40, 40, 560, 420);
    auto* Edit = Place<TEdit>(Owner, 20, 20, 200, 24);
    Owner.SetActiveControl(Edit);
    Owner.Show();
    const std::string OwnerWindow = std::to_string(XWindowNamed("^Owner$"));
    ASSERT_TRUE(PumpUntil([&] { return Owner.Active() && InputFocus() == OwnerWindow; }));

    TForm Dialog(nullptr);
    MakeModalDialog(Dialog, mrOk);
    const struct {
        const char* Road;
        const char* Caption;
        const char* Key;
        std::function<TModalResult()> ShowModal;
        TModalResult Answer;
    } Cases[] = {
        {"a dialog answered by Enter, the form shown while another program had the keyboard", "^ModalDialog$", "Return",
         [&] { return Dialog.ShowModal(); }, mrOk},
        {"a message box answered by Esc, the form with the keyboard", "^Question$", "Escape",
         [] { return TModalResult(Application->MessageBox("Go on?", "Question", MB_OKCANCEL)); }, mrCancel},
    };
    for (const auto& Case : Cases) {
        Edit->SetText("");
        HWND Modal = nullptr;
        bool TookTheKeyboard = false;
        TModalLimit Limit(Owner.Handle());
        Application->OnIdle = [&](TObject*, bool& Done) {
            if (Modal && Limit.Passed()) {  // the key did not end it
                PostMessage(std::exchange(Modal, nullptr), WM_CLOSE, 0, 0);
                Done = false;
                return;
            }
            if (Modal || !GetActiveWindow() || GetActiveWindow() == Owner.Handle()) return;
            Modal = GetActiveWindow();
            const std::string ModalWindow = std::to_string(XWindowNamed(Case.Caption));
            TookTheKeyboard = PumpUntil([&] { return InputFocus() == ModalWindow; });
            if (TookTheKeyboard) EXPECT_EQ(RunTool({"xdotool", "key", Case.Key}), 0);
            else PostMessage(Modal, WM_CLOSE, 0, 0);
        };
        const TModalResult Result = Case.ShowModal();
        Application->OnIdle = nullptr;
        ASSERT_TRUE(TookTheKeyboard) << Case.Road << ": the modal form took the keyboard";
        EXPECT_EQ(Result, Case.Answer) << Case.Road;
        EXPECT_EQ(GetActiveWindow(), Owner.Handle()) << Case.Road;
        EXPECT_TRUE(PumpUntil([&] { return InputFocus() == OwnerWindow; })) << Case.Road << ": X gives the form the keyboard";
        EXPECT_EQ(RunTool({"xdotool", "type", "abc"}), 0);
        EXPECT_TRUE(PumpUntil([&] { return Edit->Text() == "abc"; })) << Case.Road << ": typing reaches its edit";
    }
}

// Under a window manager Alt+Tab from a modal form reaches another program, and the next Alt+Tab
// comes back to the modal form: the form it holds, taken in its place, would hand the keyboard
// straight back to it. The form has no system menu, as a question without a Cancel has none.
void ActivationUnderXvfbTest::AltTabFromAModalFormReachesAnotherProgram() {
    if (!OnPath("xlogo")) GTEST_SKIP() << "xlogo is not installed";
    TForm Owner(nullptr);
    Owner.SetCaption("Owner");
    Owner.SetBounds(40, 40, 560, 420);
    Owner.Show();
    ASSERT_TRUE(PumpUntil([&] { return Owner.Active(); }));
    const TOtherProgramWithTheKeyboard Other("640+300", FUnderWindowManager);
    ASSERT_TRUE(Other.TookTheKeyboard());
    const std::string OtherWindow = InputFocus();
    ASSERT_EQ(RunTool({"xdotool", "windowactivate", "--sync", std::to_string(XWindowNamed("^Owner$"))}), 0);
    ASSERT_TRUE(PumpUntil([&] { return Owner.Active(); }));

    TForm Dialog(nullptr);
    Dialog.SetCaption("ModalDialog");
    Dialog.SetBorderStyle(TFormBorderStyle::bsDialog);
    Dialog.SetBorderIcons({});
    Dialog.SetBounds(60, 60, 220, 140);
    std::string DialogWindow, Reached;
    bool Ran = false, Took = false, Kept = false, Back = false;
    Application->OnIdle = [&](TObject*, bool&) {
        if (std::exchange(Ran, true)) return;
        if (PumpUntil([&] { return Dialog.Active(); })) DialogWindow = std::to_string(XWindowNamed("^ModalDialog$"));
        Took = PumpUntil([&] { return InputFocus() == DialogWindow; });
        if (Took) {
            EXPECT_EQ(RunTool({"xdotool", "key", "alt+Tab"}), 0);
            PumpUntil([&] { return InputFocus() == OtherWindow; });
            X->Pump(50);
            Reached = InputFocus();
            Kept = !Dialog.Active();
            EXPECT_EQ(RunTool({"xdotool", "key", "alt+Tab"}), 0);
            Back = PumpUntil([&] { return InputFocus() == DialogWindow && Dialog.Active(); });
        }
        Dialog.SetModalResult(mrAbort);
        PostMessage(Dialog.Handle(), WM_NULL, 0, 0);  // the loop waits for a message to see it
    };
    Dialog.ShowModal();
    Application->OnIdle = nullptr;
    ASSERT_TRUE(Took) << "the modal form took the keyboard";
    EXPECT_EQ(Reached, OtherWindow) << "Alt+Tab reaches the other program, which keeps the keyboard";
    EXPECT_TRUE(Kept) << "the modal form is inactive";
    EXPECT_TRUE(Back) << "the next Alt+Tab comes back to the modal form";
}

void ActivationUnderXvfbTest::AnotherProgramTakingTheKeyboardLeavesTheFormInactive() {
    if (!OnPath("xlogo")) GTEST_SKIP() << "xlogo is not installed";
    TForm Form(nullptr);
    Form.SetCaption("Activated");
    Form.SetBounds(40, 40, 300, 200);
    Form.Show();
    ASSERT_TRUE(PumpUntil([&] { return Form.Active(); }));

    const TOtherProgramWithTheKeyboard Other("420+300", FUnderWindowManager);
    EXPECT_TRUE(Other.TookTheKeyboard());
    EXPECT_TRUE(PumpUntil([&] { return !Form.Active(); })) << "the caption shows the form inactive";
    EXPECT_EQ(GetActiveWindow(), nullptr);

    const TPoint Inside = Form.ClientToScreen({100, 100});
    ASSERT_TRUE(ClickAt(Inside.X, Inside.Y));
    EXPECT_TRUE(PumpUntil([&] { return Form.Active(); })) << "a click makes it active again";
}

// A form behind the one clicked last, activated by the program (as an open settings window is
// brought back), shows in front of it.
void ActivationUnderXvfbTest::AFormTheProgramActivatesComesToTheFront() {
    TForm Back(nullptr), Front(nullptr);
    Back.SetCaption("Back");
    Back.SetBounds(40, 40, 400, 300);
    Front.SetCaption("Front");
    Front.SetBounds(120, 100, 240, 160);
    Back.Show();
    Front.Show();
    ASSERT_TRUE(PumpUntil([&] { return Front.Active(); }));
    const TPoint OnBack = Back.ClientToScreen({20, 200});
    ASSERT_TRUE(ClickAt(OnBack.X, OnBack.Y));
    ASSERT_TRUE(PumpUntil([&] { return Back.Active(); }));

    Front.SetFocus();
    EXPECT_TRUE(PumpUntil([&] { return Front.Active(); }));
    X->Pump(20);
    EXPECT_EQ(X->DifferencesOnScreen(Front.Handle(), Folder.File("front.png"), Folder.File("screen.xwd")), 0)
        << "the form shows in front";
}

// A pop-up without a system menu (a menu, a list, a key tip), shown again and again, stays where
// the program puts it: the window manager taking it in reports a move it did not make.
void ActivationUnderXvfbTest::APopUpStaysWhereTheProgramPutsIt() {
    TForm Back(nullptr), PopUp(nullptr);
    Back.SetBounds(40, 40, 400, 300);
    PopUp.SetBorderStyle(TFormBorderStyle::bsNone);
    Back.Show();
    X->Pump(20);
    for (int Round = 0; Round < 6; ++Round) {
        const TRect Place = Bounds(Round % 2 ? 150 : 260, Round % 2 ? 120 : 200, 120, 90);  // moved while hidden
        PopUp.SetBoundsRect(Place);
        PopUp.Show();
        X->Pump(40);
        EXPECT_EQ(PopUp.BoundsRect(), Place) << Round;
        PopUp.Hide();
        X->Pump(20);
    }
}

// A form minimized as its caption's button does comes back whole where it was, again and again:
// restored by the program (as its tray icon does), and activated by the desktop (its taskbar,
// Alt+Tab, a program asking) while another program has the keyboard. The window manager iconifies
// it, and may minimize it itself; without one it waits off the screen, and the keyboard given to it
// brings it back.
void ActivationUnderXvfbTest::AMinimizedFormComesBackWhereItWasWhenActivated() {
    if (!OnPath("xlogo")) GTEST_SKIP() << "xlogo is not installed";
    TForm Form(nullptr);
    Form.SetCaption("Minimized");
    Form.SetBounds(60, 50, 360, 240);
    Place<TButton>(Form, 40, 40, 120, 32)->SetCaption("Inside");
    Form.Show();
    ASSERT_TRUE(PumpUntil([&] { return Form.Active(); }));
    const std::string Window = std::to_string(XWindowNamed("^Minimized$"));
    const TRect Place = Form.BoundsRect();
    const auto Minimize = [&] {
        Form.SetWindowState(TWindowState::wsMinimized);
        X->Pump(20);
        if (!FUnderWindowManager) return;
        std::string Found;
        EXPECT_TRUE(PumpUntil([&] { return RunTool({"xdotool", "search", "--onlyvisible", "--name", "^Minimized$"}, Found) != 0; }))
            << "the window manager iconified it";
    };
    const auto ExpectBack = [&](const char* Road) {
        EXPECT_TRUE(PumpUntil([&] { return !IsIconic(Form.Handle()) && Form.Active(); })) << Road;
        X->Pump(20);
        EXPECT_EQ(Form.WindowState(), TWindowState::wsNormal) << Road;
        EXPECT_EQ(Form.BoundsRect(), Place) << Road;
        EXPECT_EQ(X->DifferencesOnScreen(Form.Handle(), Folder.File("restored.png"), Folder.File("screen.xwd")), 0)
            << Road << ": it shows whole at its place, painted again, in front";
    };

    Minimize();
    Form.SetWindowState(TWindowState::wsNormal);
    ExpectBack("restored by the program");

    Minimize();
    const TOtherProgramWithTheKeyboard Other("500+300", FUnderWindowManager);
    ASSERT_TRUE(Other.TookTheKeyboard());
    const char* Activate = FUnderWindowManager ? "windowactivate" : "windowfocus";
    X->Pump(20);
    ASSERT_TRUE(IsIconic(Form.Handle()));
    EXPECT_EQ(RunTool({"xdotool", Activate, "--sync", Window}), 0);
    ExpectBack("activated by the desktop");
    if (!FUnderWindowManager) return;

    // The window manager minimizing it (its taskbar, a key of its own) minimizes the form.
    EXPECT_EQ(RunTool({"xdotool", "windowminimize", "--sync", Window}), 0);
    EXPECT_TRUE(PumpUntil([&] { return IsIconic(Form.Handle()); }));
    EXPECT_EQ(Form.WindowState(), TWindowState::wsMinimized);
    EXPECT_EQ(RunTool({"xdotool", Activate, "--sync", Window}), 0);
    ExpectBack("minimized and activated by the desktop");
}

// A form shown while another program had the keyboard takes it; hidden (a question answered, a
// progress window done), it hands it to the program's next form, or, the last one, back to the
// desktop: the window under the pointer, where X puts it without a window manager. Before, typing
// went nowhere until the user clicked.
void ActivationUnderXvfbTest::AHiddenFormGivesTheKeyboardBack() {
    if (!OnPath("xlogo")) GTEST_SKIP() << "xlogo is not installed";
    TForm Form(nullptr), Next(nullptr);
    Form.SetCaption("Hidden");
    Form.SetBounds(60, 50, 360, 240);
    Next.SetCaption("Next");
    Next.SetBounds(440, 50, 200, 160);
    const TOtherProgramWithTheKeyboard Other("500+300", false);
    ASSERT_TRUE(Other.TookTheKeyboard());
    ASSERT_TRUE(MoveTo({560, 360}));  // over the other program
    const struct {
        const char* Road;
        bool NextShown;
    } Cases[] = {{"with another form shown", true}, {"the last form", false}};
    for (const auto& Case : Cases) {
        Next.SetVisible(Case.NextShown);
        Form.Show();
        ASSERT_TRUE(PumpUntil([&] { return Form.Active() && InputFocus() == std::to_string(XWindowNamed("^Hidden$")); }))
            << Case.Road;
        const std::string Keyboard = Case.NextShown ? std::to_string(XWindowNamed("^Next$")) : "1";
        Form.Hide();
        EXPECT_TRUE(PumpUntil([&] { return InputFocus() == Keyboard; })) << Case.Road;
        X->Pump(20);
        EXPECT_EQ(InputFocus(), Keyboard) << Case.Road << ": it stays there";
    }
}

// Without a window manager a form minimized goes out of sight, and the keyboard with it: to the
// program's window activated in its place (minimized by its caption's button), else back to the
// desktop (minimized by the program, which keeps it active, as the ribbon's caption does), to the
// window under the pointer, here another program's. Keys typed never go to a window nobody sees.
// Restored by the program, it takes the keyboard back.
void ActivationUnderXvfbTest::AMinimizedFormGivesTheKeyboardAway() {
    if (!OnPath("xlogo")) GTEST_SKIP() << "xlogo is not installed";
    TForm Form(nullptr), Next(nullptr);
    Form.SetCaption("Minimized");
    Form.SetBounds(60, 50, 360, 240);
    Next.SetCaption("Next");
    Next.SetBounds(440, 50, 200, 160);
    for (TForm* Shown : {&Next, &Form}) {
        Shown->Show();
        ASSERT_TRUE(PumpUntil([&] { return Shown->Active(); }));
    }
    const std::string Window = std::to_string(XWindowNamed("^Minimized$")), NextWindow = std::to_string(XWindowNamed("^Next$"));
    const TOtherProgramWithTheKeyboard Other("500+300", false);
    ASSERT_TRUE(Other.TookTheKeyboard());
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == nullptr; }));
    ASSERT_TRUE(MoveTo({560, 360}));  // over the other program
    const struct {
        const char* Road;
        bool NextShown;
        std::function<void()> Minimize;
        std::string Keyboard;
    } Cases[] = {
        {"its caption's button", true, [&] { SendMessage(Form.Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0); }, NextWindow},
        {"the program", true, [&] { Form.SetWindowState(TWindowState::wsMinimized); }, "1"},
        {"the program, alone", false, [&] { Form.SetWindowState(TWindowState::wsMinimized); }, "1"},
    };
    for (const auto& Case : Cases) {
        Next.SetVisible(Case.NextShown);
        Form.SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return Form.Active() && InputFocus() == Window; })) << Case.Road;
        Case.Minimize();
        EXPECT_TRUE(PumpUntil([&] { return IsIconic(Form.Handle()) && InputFocus() == Case.Keyboard; })) << Case.Road;
        X->Pump(20);
        EXPECT_EQ(InputFocus(), Case.Keyboard) << Case.Road << ": it stays there";
        Form.SetWindowState(TWindowState::wsNormal);
        EXPECT_TRUE(PumpUntil([&] { return Form.Active() && InputFocus() == Window; })) << Case.Road << ": restored";
    }
}

// A button pressed when another program takes the keyboard, and let go over that program, is not
// clicked; the next click on the form, its first, acts where it is made.
void ActivationUnderXvfbTest::APressLetGoInAnotherProgramLeavesTheNextClickWhole() {
    if (!OnPath("xlogo")) GTEST_SKIP() << "xlogo is not installed";
    TForm Form(nullptr);
    Form.SetCaption("Pressed");
    Form.SetBounds(40, 40, 360, 240);
    auto* Held = Place<TButton>(Form, 20, 20, 120, 32);
    auto* Next = Place<TButton>(Form, 20, 100, 120, 32);
    int HeldClicks = 0, NextClicks = 0;
    Held->OnClick = [&](TObject*) { ++HeldClicks; };
    Next->OnClick = [&](TObject*) { ++NextClicks; };
    Form.Show();
    ASSERT_TRUE(PumpUntil([&] { return Form.Active(); }));
    ASSERT_TRUE(MoveTo(Held->ClientToScreen({60, 16})));
    ASSERT_EQ(RunTool({"xdotool", "mousedown", "1"}), 0);
    ASSERT_TRUE(PumpUntil([&] { return GetCapture() == Held->Handle(); }));
    {
        const TOtherProgramWithTheKeyboard Other("480+320", FUnderWindowManager);
        ASSERT_TRUE(Other.TookTheKeyboard());
        ASSERT_TRUE(PumpUntil([&] { return !Form.Active(); }));
        ASSERT_TRUE(MoveTo({540, 380}));  // over the other program
        ASSERT_EQ(RunTool({"xdotool", "mouseup", "1"}), 0);
        X->Pump(20);
        EXPECT_EQ(GetCapture(), nullptr);
    }
    const TPoint OnNext = Next->ClientToScreen({60, 16});
    ASSERT_TRUE(ClickAt(OnNext.X, OnNext.Y));
    EXPECT_TRUE(PumpUntil([&] { return NextClicks == 1; })) << "the first click acts";
    EXPECT_EQ(HeldClicks, 0);
}

TEST_F(UnderOpenbox, HoldsTheFormBehindAModalFormAndGivesUpTheKeyboardToAnotherProgram) {
    HoldsTheFormBehindItAndKeepsAnswering();
    AModalFormThatCameWhileAnotherProgramHadTheKeyboardIsOwned();
    AModalFormGivesTheKeyboardBackToTheFormItHeld();
    AltTabFromAModalFormReachesAnotherProgram();
    AnotherProgramTakingTheKeyboardLeavesTheFormInactive();
    AFormTheProgramActivatesComesToTheFront();
    APopUpStaysWhereTheProgramPutsIt();
    AMinimizedFormComesBackWhereItWasWhenActivated();
}
TEST_F(WithoutWindowManager, HoldsTheFormBehindItAndKeepsAnswering) { HoldsTheFormBehindItAndKeepsAnswering(); }
TEST_F(WithoutWindowManager, AModalFormThatCameWhileAnotherProgramHadTheKeyboardIsOwned) {
    AModalFormThatCameWhileAnotherProgramHadTheKeyboardIsOwned();
}
TEST_F(WithoutWindowManager, AModalFormGivesTheKeyboardBackToTheFormItHeld) { AModalFormGivesTheKeyboardBackToTheFormItHeld(); }
TEST_F(WithoutWindowManager, AnotherProgramTakingTheKeyboardLeavesTheFormInactive) {
    AnotherProgramTakingTheKeyboardLeavesTheFormInactive();
}
TEST_F(WithoutWindowManager, AMinimizedFormComesBackWhereItWasWhenActivated) { AMinimizedFormComesBackWhereItWasWhenActivated(); }
TEST_F(WithoutWindowManager, AMinimizedFormGivesTheKeyboardAway) { AMinimizedFormGivesTheKeyboardAway(); }
TEST_F(WithoutWindowManager, AHiddenFormGivesTheKeyboardBack) { AHiddenFormGivesTheKeyboardBack(); }
TEST_F(WithoutWindowManager, APressLetGoInAnotherProgramLeavesTheNextClickWhole) {
    APressLetGoInAnotherProgramLeavesTheNextClickWhole();
}

}  // namespace
