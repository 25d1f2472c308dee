// A line of a megabyte pasted from another program (xclip) into a one-line edit and a memo on a
// real display, then End and Home pressed through the X server: the screen shows the line's true
// end beside the caret, and its start again; a memo that wraps it shows its end at Ctrl+End.
#include <gtest/gtest.h>

#include <fcntl.h>

#include <chrono>

#include "StandardSample.h"
#include "platform/user/DisplayBackend.h"
#include "tests/support/XvfbFixture.h"

namespace {

using namespace xvfb;

class EditUnderXvfbTest : public TSdlOnXvfbTest {
protected:
    void SetUp() override {
        if (!OnPath("xclip")) GTEST_SKIP() << "xclip is not installed";
        TSdlOnXvfbTest::SetUp();
    }
    bool PumpWithin(const std::function<bool()>& Done) {
        for (const auto Until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
             !Done() && std::chrono::steady_clock::now() < Until;)
            X->Pump(1);
        return Done();
    }
    // Keys (in xdotool's names) through the X server, and the edit's repainting after them.
    void Key(const char* Keys, TCustomEdit* Edit) {
        ASSERT_EQ(RunTool({"xdotool", "key", Keys}), 0);
        X->Pump(20);
        Edit->Update();
        X->Pump(5);
    }
    // Where the window's picture goes, to be looked at.
    static std::string Shot(const char* Key, TCustomEdit* Edit) {
        return SHIPWRIGHT_BINARY_DIR "/edit-long-line-" + std::string(Key) + "-" + Edit->ClassName() + ".png";
    }
};

TEST_F(EditUnderXvfbTest, EndShowsTheTrueEndOfALineOfAMegabytePastedFromAnotherProgram) {
    String Line;
    for (Integer N = 0; Line.size() < 1'000'000; ++N) Line += IntToStr(N) + "W\xC3\xBC\xE2\x82\xAC";
    Line += String(80, ' ') + "WW";
    const Integer End = Integer(Line.size());
    WriteFileText(Folder.File("line.txt"), Line);
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&Actions, 2, "/dev/null", O_WRONLY, 0);
    const pid_t Owner = Spawn({"xclip", "-quiet", "-selection", "clipboard", "-i", Folder.File("line.txt")}, &Actions);
    posix_spawn_file_actions_destroy(&Actions);
    ASSERT_GT(Owner, 0);
    DesktopClipboardChanged();  // as the program starts: no copy of its own from tests before

    TForm Form(nullptr);
    Form.SetCaption("Long line");
    Form.SetBounds(60, 60, 300, 160);
    auto* Edit = Place<TEdit>(Form, 20, 20, 240, 21);
    auto* Memo = Place<TMemo>(Form, 20, 50, 240, 60);
    Memo->SetWordWrap(false);
    Memo->SetScrollBars(TScrollStyle::ssHorizontal);
    Form.Show();
    X->Pump(30);
    for (TCustomEdit* E : std::initializer_list<TCustomEdit*>{Edit, Memo}) {
        SCOPED_TRACE(E->ClassName());
        const TPoint In = E->ClientToScreen({40, 8});
        ASSERT_TRUE(ClickAt(In.X, In.Y));
        ASSERT_TRUE(PumpWithin([&] { return E->Focused(); }));
        ASSERT_EQ(RunTool({"xdotool", "key", "ctrl+v"}), 0);
        ASSERT_TRUE(PumpWithin([&] { return E->Text().size() == Line.size(); }));
        EXPECT_TRUE(E->Text() == Line);
        Key("End", E);
        ASSERT_EQ(E->SelStart(), End);
        RECT R;
        E->Perform(EM_GETRECT, 0, LPARAM(&R));
        const auto At = [&](Integer I) { return Integer(short(LOWORD(E->Perform(EM_POSFROMCHAR, WPARAM(I))))); };
        const Integer W = At(End - 1) - At(End - 2), Caret = At(End - 1) + W;
        EXPECT_EQ(X->DifferencesOnScreen(Form.Handle(), Shot("end", E), Folder.File("screen.xwd")), 0);
        const TXwd Screen = CaptureScreen(X->Display(), Folder.File("screen.xwd"));
        ASSERT_GT(Screen.Data.size(), 100u);
        const auto Ink = [&](Integer From, Integer To) {
            Integer Dark = 0;
            for (Integer Col = std::max<Integer>(From, R.Left); Col < To; ++Col)
                for (Integer Y = R.Top; Y < R.Top + 12; ++Y) {
                    const TPoint P = E->ClientToScreen({Col, Y});
                    Dark += (Screen.Pixel(P.X, P.Y) & 0xFF) < 0x80;
                }
            return Dark;
        };
        EXPECT_GE(Caret, R.Left);
        EXPECT_LE(Caret, R.Right);
        EXPECT_GT(Ink(Caret - 2 * W + 1, Caret - 1), 0) << "the last two characters";
        EXPECT_EQ(Ink(R.Left, Caret - 2 * W - 2), 0) << "the blanks before them";
        Key("Home", E);
        EXPECT_EQ(At(0), R.Left);
        EXPECT_EQ(X->DifferencesOnScreen(Form.Handle(), Shot("home", E), Folder.File("screen.xwd")), 0);
    }
    // A memo that wraps (as the builder's description memo does): Ctrl+End shows the line's last
    // piece, the caret after it.
    Memo->SetWordWrap(true);
    Memo->SetScrollBars(TScrollStyle::ssVertical);
    const TPoint In = Memo->ClientToScreen({40, 8});
    ASSERT_TRUE(ClickAt(In.X, In.Y));
    ASSERT_TRUE(PumpWithin([&] { return Memo->Focused(); }));
    Key("ctrl+End", Memo);
    EXPECT_EQ(Memo->SelStart(), End);
    const LRESULT Caret = Memo->Perform(EM_POSFROMCHAR, WPARAM(End));
    const RECT Client = Memo->ClientRect();
    EXPECT_TRUE(PtInRect(&Client, POINT{short(LOWORD(Caret)), short(HIWORD(Caret))}));
    EXPECT_EQ(X->DifferencesOnScreen(Form.Handle(), Shot("end-wrapped", Memo), Folder.File("screen.xwd")), 0);
    kill(Owner, SIGKILL);
    waitpid(Owner, nullptr, 0);
}

}  // namespace
