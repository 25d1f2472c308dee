// The builder's window under the SDL2 back end on an Xvfb server of its own: the fixture of the
// tests that drive it through the X server.
#pragma once
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include "BuilderFixture.h"
#include "builder/USettingsForm.h"
#include "ribbon/VazPreviewMenuPanel.h"
#include "tests/support/Xvfb.h"

namespace xvfb {

// The wait status of Child once it ended, or nothing when it still runs after Milliseconds.
inline std::optional<int> EndOf(pid_t Child, int Milliseconds) {
    const int Handle = int(syscall(SYS_pidfd_open, Child, 0));
    if (Handle < 0) return std::nullopt;
    pollfd Ended{Handle, POLLIN, 0};
    const bool Done = poll(&Ended, 1, Milliseconds) == 1;
    close(Handle);
    int Status = 0;
    if (!Done || waitpid(Child, &Status, 0) != Child) return std::nullopt;
    return Status;
}

class WindowUnderXvfbTest : public BuilderTest {
protected:
    void SetUp() override {
        BuilderTest::SetUp();
#ifndef SHIPWRIGHT_HAVE_SDL2
        GTEST_SKIP() << "SDL2 is not built";
#endif
        if (const std::string Tool = MissingTool(); !Tool.empty()) GTEST_SKIP() << Tool << " is not installed";
    }
    // Pumps the X server's events until Done holds, at most 300 rounds; whether it holds.
    static bool PumpUntil(TSdlOnXvfb& X, const std::function<bool()>& Done) {
        for (int I = 0; I < 300 && !Done(); ++I) X.Pump(1);
        return Done();
    }
    // Shows the window and waits until it has the keyboard.
    static void ShowActive(TSdlOnXvfb& X, TShipwrightForm* Window) {
        Window->Show();
        ASSERT_TRUE(PumpUntil(X, [&] { return GetActiveWindow() == Window->Handle(); }));
    }
    static TShipwrightSettingsForm* ShownSettings(TShipwrightForm* Window) {
        for (Integer I = 0; I < Window->ComponentCount(); ++I)
            if (auto* S = dynamic_cast<TShipwrightSettingsForm*>(Window->Components(I)); S && S->Visible()) return S;
        return nullptr;
    }
    // Opens the settings window and waits until it has the keyboard; nothing when it did not come.
    static TShipwrightSettingsForm* OpenSettings(TSdlOnXvfb& X, TShipwrightForm* Window) {
        Window->OpenSettings();
        if (!PumpUntil(X, [&] { return ShownSettings(Window) && GetActiveWindow() == ShownSettings(Window)->Handle(); }))
            return nullptr;
        return ShownSettings(Window);
    }
    // Shows the window, then Alt and F open its application menu through the X server.
    static void OpenFileMenuByKeyTips(TSdlOnXvfb& X, TShipwrightForm* Window) {
        Window->Show();
        X.Pump(50);
        ASSERT_EQ(RunTool({"xdotool", "key", "alt"}), 0);
        ASSERT_TRUE(PumpUntil(X, [&] { return Window->VazShapeButton1->ShortCutHintWindow() != nullptr; }));
        ASSERT_EQ(RunTool({"xdotool", "key", "f"}), 0);
        ASSERT_TRUE(PumpUntil(X, [&] { return Window->VazPreviewMenu1->IsMenuVisible(); }));
    }
    // The X window of Form, found by its caption.
    static unsigned long XWindowOf(TCustomForm* Form) {
        String Pattern = "^";
        for (char C : GetWindowTextString(Form->Handle())) {
            if (!std::isalnum(static_cast<unsigned char>(C)) && C != ' ') Pattern += '\\';
            Pattern += C;
        }
        return XWindowNamed(Pattern + "$");
    }
    // Body on a display of its own at 96 dpi with no window manager, at 96 dpi under openbox and
    // at 192 dpi; the test needs openbox.
    static void OnEachDisplay(const std::function<void(TSdlOnXvfb& X, int Dpi, bool Managed)>& Body) {
        for (const auto& [Dpi, Managed] : {std::pair{96, false}, std::pair{96, true}, std::pair{192, false}}) {
            SCOPED_TRACE(std::to_string(Dpi) + " dpi" + (Managed ? ", openbox" : ", no window manager"));
            TTempFolder Files;
            std::unique_ptr<TOpenbox> WindowManager;
            TSdlOnXvfb X(Dpi == 96 ? "1024x768x24" : "2048x1536x24", Dpi, [&] {
                if (Managed) WindowManager = std::make_unique<TOpenbox>(Files.Path());
            });
            ASSERT_FALSE(X.Display().empty());
            Body(X, Dpi, Managed);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    // Clicks at P in C's client area through the X server.
    static void ClickOn(TControl* C, TPoint P) {
        P = C->ClientToScreen(P);
        ASSERT_TRUE(ClickAt(P.X, P.Y));
    }
    // Clicks "Build Project" on its page and waits for the build to end as Outcome says.
    void BuildByClick(TSdlOnXvfb& X, TShipwrightForm* Window, const String& Outcome = "Project Finished") {
        Window->VazToolBarPager1->SetActivePage(Window->VazPage3);
        X.Pump(50);  // mapped and exposed
        const TPoint Target = Window->VazGlowButton6->ClientToScreen({20, 10});
        ASSERT_TRUE(ClickAt(Target.X, Target.Y));
        for (int I = 0; I < 1000 && Window->Label22->Caption() != Outcome; ++I) X.Pump(1);
        EXPECT_EQ(Window->Label22->Caption(), Outcome);
    }
};

// An Xvfb display whose windows openbox manages, from before the program's first window.
struct TOpenboxDisplay {
    TTempFolder Files;
    std::unique_ptr<TOpenbox> WindowManager;
    TSdlOnXvfb X{"1024x768x24", 0, [this] { WindowManager = std::make_unique<TOpenbox>(Files.Path()); }};
    bool Running() const { return !X.Display().empty() && WindowManager && WindowManager->Running(); }
};

// Which commands of the system menu are enabled each time a menu loop idles, and the loop ended.
struct TSystemMenuWatch {
    using TEnabled = std::vector<UINT>;
    static inline HWND Owner = nullptr;
    static inline std::vector<TEnabled> Seen;
    static inline HHOOK Hook = nullptr;

    explicit TSystemMenuWatch(HWND AOwner) {
        Owner = AOwner;
        Seen.clear();
        Hook = SetWindowsHookEx(WH_CALLWNDPROC, Note, nullptr, GetCurrentThreadId());
    }
    ~TSystemMenuWatch() { UnhookWindowsHookEx(Hook); }

    static LRESULT Note(int Code, WPARAM WParam, LPARAM LParam) {
        const auto* Msg = reinterpret_cast<const CWPSTRUCT*>(LParam);
        if (Code >= 0 && Msg->message == WM_ENTERIDLE && Msg->wParam == MSGF_MENU) {
            HMENU System = GetSystemMenu(Owner, FALSE);
            TEnabled Enabled;
            for (UINT Id : {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE})
                if (!(GetMenuState(System, Id, MF_BYCOMMAND) & MF_GRAYED)) Enabled.push_back(Id);
            if (IsWindowVisible(HWND(Msg->lParam))) Seen.push_back(Enabled);
            EndMenu();
        }
        return CallNextHookEx(Hook, Code, WParam, LParam);
    }
};

}  // namespace xvfb
