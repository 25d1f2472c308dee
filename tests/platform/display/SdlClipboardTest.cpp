// The desktop's clipboard under the SDL2 back end on an Xvfb server of its own, with xclip as the
// other program: its texts, small and too large for one reply, are pasted whole, each paste the
// text it holds then; the program's own copy reads back and is served to it, one too long for X
// stays within the program; an owner that falls silent, or sends its text a little at a time,
// leaves the paste empty in time.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#ifdef SHIPWRIGHT_HAVE_SDL2
#include "platform/display/sdl/SdlX11.h"
#endif
#include "platform/user/DisplayBackend.h"
#include "tests/support/XClipboardOwner.h"
#include "tests/support/XvfbFixture.h"

#ifdef SHIPWRIGHT_HAVE_SDL2
namespace {

using namespace xvfb;
using std::chrono::steady_clock;

// Whether Done holds within ten seconds, asked after each Step.
bool Within(const std::function<bool()>& Done, const std::function<void()>& Step = [] { usleep(5000); }) {
    for (const auto Until = steady_clock::now() + std::chrono::seconds(10);; Step()) {
        if (Done()) return true;
        if (steady_clock::now() > Until) return false;
    }
}

// Text of at least Size bytes, numbered lines with characters of two and three bytes in UTF-8,
// so that a chunk lost, repeated or cut shows.
String NumberedText(size_t Size) {
    String Text;
    char Line[64];
    for (int N = 0; Text.size() < Size; ++N) {
        std::snprintf(Line, sizeof Line, "%07d \xC3\xBC\xC3\xB1\xC3\xAF \xE2\x82\xAC line\n", N);
        Text += Line;
    }
    return Text;
}

// xclip holding Text on the clipboard, in the foreground, from the moment it is made; Silence()
// stops it where it stands, so that it answers nothing more.
class TXclip {
public:
    TXclip(const std::string& File, const String& Text) {
        WriteFileText(File, Text);
        const unsigned long Before = XClipboardOwner();
        posix_spawn_file_actions_t Actions;
        posix_spawn_file_actions_init(&Actions);
        posix_spawn_file_actions_addopen(&Actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&Actions, 2, "/dev/null", O_WRONLY, 0);
        FPid = Spawn({"xclip", "-quiet", "-selection", "clipboard", "-i", File}, &Actions);
        posix_spawn_file_actions_destroy(&Actions);
        FOwns = FPid > 0 && Within([&] { return XClipboardOwner() != Before && XClipboardOwner() != 0; });
    }
    ~TXclip() {
        if (FPid <= 0) return;
        kill(FPid, SIGKILL);
        waitpid(FPid, nullptr, 0);
    }
    TXclip(const TXclip&) = delete;
    TXclip& operator=(const TXclip&) = delete;
    bool Owns() const { return FOwns; }
    void Silence() { kill(FPid, SIGSTOP); }
    // Whether it ended by itself (another program took the clipboard from it).
    bool Ended() {
        if (FPid > 0 && waitpid(FPid, nullptr, WNOHANG) == FPid) FPid = -1;
        return FPid <= 0;
    }

private:
    pid_t FPid = -1;
    bool FOwns = false;
};

bool CopyInProgram(const String& Text) {
    HGLOBAL Block = GlobalAlloc(GMEM_MOVEABLE, Text.size() + 1);
    std::memcpy(GlobalLock(Block), Text.c_str(), Text.size() + 1);
    GlobalUnlock(Block);
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    const bool Set = SetClipboardData(CF_TEXT, Block) != nullptr;
    return CloseClipboard() && Set;
}

// The clipboard's text as the program pastes it; false when it has none.
bool PasteInProgram(String& Text) {
    if (!OpenClipboard(nullptr)) return false;
    const HANDLE Data = GetClipboardData(CF_TEXT);
    if (Data) {
        const auto* P = static_cast<const char*>(GlobalLock(Data));
        Text.assign(P, strnlen(P, GlobalSize(Data)));
        GlobalUnlock(Data);
    }
    CloseClipboard();
    return Data != nullptr;
}

class SdlClipboardTest : public TSdlOnXvfbTest {
protected:
    void SetUp() override {
        if (!OnPath("xclip")) GTEST_SKIP() << "xclip is not installed";
        TSdlOnXvfbTest::SetUp();
    }
    // Whether Done holds within ten seconds, the program's events pumped meanwhile.
    bool PumpWithin(const std::function<bool()>& Done) {
        return Within(Done, [&] { X->Pump(1); });
    }
    // What the back end reads from the desktop's clipboard, and how long that took.
    bool ReadDesktop(String& Text, steady_clock::duration& Took) {
        const auto Start = steady_clock::now();
        const bool Read = GetDisplayBackend()->GetClipboardText(Text);
        Took = steady_clock::now() - Start;
        return Read;
    }
};

// xclip sends a text over its chunk (a megabyte less a byte) in INCR chunks: those arrive whole
// and in order, as a small text does in one reply. Each paste gets the text the other program
// holds then, though the program hears nothing of it changing from one to the next.
TEST_F(SdlClipboardTest, AnotherProgramsTextIsPastedWholeSmallOrInChunks) {
    for (const String& Text : {String("small: \xC3\xBC\xE2\x82\xAC"), NumberedText(1 << 20), NumberedText(5 << 20)}) {
        SCOPED_TRACE(Text.size());
        TXclip Owner(Folder.File("copied.txt"), Text);
        ASSERT_TRUE(Owner.Owns());
        String Pasted;
        ASSERT_TRUE(PasteInProgram(Pasted));
        EXPECT_EQ(Pasted.size(), Text.size());
        EXPECT_TRUE(Pasted == Text);
    }
}

// The program's copy, taken from another program's, reads back through SDL at once and is served
// whole to a third; then another program takes the clipboard, with a text too large for one
// reply, and the program's paste gets that text, not its own old copy.
TEST_F(SdlClipboardTest, TheProgramsOwnCopyServesAndGivesWayToAnotherProgramsLargeText) {
    TXclip Before(Folder.File("before.txt"), "before");
    ASSERT_TRUE(Before.Owns());
    const String Ours = NumberedText(5 << 20);
    ASSERT_TRUE(CopyInProgram(Ours));
    EXPECT_TRUE(PumpWithin([&] { return Before.Ended(); }));
    String Read;
    steady_clock::duration Took;
    ASSERT_TRUE(ReadDesktop(Read, Took));
    EXPECT_TRUE(Read == Ours);
    EXPECT_LT(Took, std::chrono::seconds(1));

    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, 1, Folder.File("served.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const pid_t Reader = Spawn({"xclip", "-o", "-selection", "clipboard"}, &Actions);
    posix_spawn_file_actions_destroy(&Actions);
    ASSERT_GT(Reader, 0);
    int Status = -1;
    const bool Served = PumpWithin([&] { return waitpid(Reader, &Status, WNOHANG) == Reader; });
    if (!Served) kill(Reader, SIGKILL), waitpid(Reader, nullptr, 0);
    ASSERT_TRUE(Served);
    EXPECT_EQ(Status, 0);
    EXPECT_TRUE(ReadFileText(Folder.File("served.txt")) == Ours);

    const DWORD Sequence = GetClipboardSequenceNumber();
    const String Theirs = NumberedText(1 << 20);
    TXclip Other(Folder.File("theirs.txt"), Theirs);
    ASSERT_TRUE(Other.Owns());
    EXPECT_TRUE(PumpWithin([&] { return GetClipboardSequenceNumber() != Sequence; }));
    String Pasted;
    ASSERT_TRUE(PasteInProgram(Pasted));
    EXPECT_EQ(Pasted.size(), Theirs.size());
    EXPECT_TRUE(Pasted == Theirs);
}

// A copy longer than one X request carries (16 MB) stays within the program, which goes on (SDL
// would put it on X in one request, and for the server's refusal Xlib would end the program), and
// still hears when another program copies.
TEST_F(SdlClipboardTest, ACopyTooLongForXStaysWithinTheProgram) {
    const String Long = NumberedText(20 << 20);
    ASSERT_TRUE(CopyInProgram(Long));
    String Desktop;
    EXPECT_FALSE(GetDisplayBackend()->GetClipboardText(Desktop));  // with a round trip on SDL's connection
    String Pasted;
    ASSERT_TRUE(PasteInProgram(Pasted));
    EXPECT_TRUE(Pasted == Long);

    const DWORD Sequence = GetClipboardSequenceNumber();
    TXclip Other(Folder.File("theirs.txt"), "theirs");
    ASSERT_TRUE(Other.Owns());
    EXPECT_TRUE(PumpWithin([&] { return GetClipboardSequenceNumber() != Sequence; }));
    ASSERT_TRUE(PasteInProgram(Pasted));
    EXPECT_EQ(Pasted, "theirs");
}

// An owner that answers nothing, and one that begins a transfer in chunks and sends none, keep the
// paste waiting a few seconds at most; then it does nothing, and the clipboard stays theirs.
TEST_F(SdlClipboardTest, AnOwnerFallenSilentLeavesThePasteEmptyInAFewSeconds) {
    const auto Expect = [&](const char* Owner) {
        SCOPED_TRACE(Owner);
        const unsigned long Holder = XClipboardOwner();
        String Read;
        steady_clock::duration Took;
        EXPECT_FALSE(ReadDesktop(Read, Took));
        EXPECT_LT(Took, std::chrono::seconds(8));
        EXPECT_EQ(XClipboardOwner(), Holder);
    };
    {
        TXclip Silent(Folder.File("silent.txt"), "never sent");
        ASSERT_TRUE(Silent.Owns());
        Silent.Silence();
        Expect("silent");
    }
    TXClipboardOwner Stalled(X->Display(), NumberedText(1 << 20), 1 << 16, std::chrono::milliseconds(-1));
    ASSERT_TRUE(Stalled.Owns());
    Expect("stalled");
    EXPECT_EQ(Stalled.Requests(), 1);
}

// Owners that send a long text a little at a time, each step well within the wait for one step,
// and would take half a minute for the whole: the paste gives up at its limit of ten seconds,
// keeps nothing of what came, and the clipboard stays theirs.
TEST_F(SdlClipboardTest, AnOwnerSendingALittleAtATimeLeavesThePasteEmptyAtItsLimit) {
    using std::chrono::milliseconds;
    struct TCase {
        const char* Name;
        size_t Size, Chunk;
        milliseconds Pause;
    };
    for (const TCase& Case : {TCase{"a chunk each quarter second", 100'000, 1000, milliseconds(250)},
                              TCase{"a few bytes at each step", 200'000, 8, milliseconds(1)}}) {
        SCOPED_TRACE(Case.Name);
        TXClipboardOwner Slow(X->Display(), NumberedText(Case.Size), Case.Chunk, Case.Pause);
        ASSERT_TRUE(Slow.Owns());
        const unsigned long Holder = XClipboardOwner();
        String Pasted = "before";
        const auto Start = steady_clock::now();
        EXPECT_FALSE(PasteInProgram(Pasted));
        const auto Took = steady_clock::now() - Start;
        EXPECT_GT(Took, std::chrono::seconds(9));
        EXPECT_LT(Took, std::chrono::seconds(15));
        EXPECT_TRUE(Pasted == "before");
        EXPECT_EQ(Slow.Requests(), 1);
        EXPECT_EQ(XClipboardOwner(), Holder);
    }
}

}  // namespace
#endif
