// The 100 ms timer: clocks, dates, key locks, blinking markup and animations.
#include "tests/pages/StatusBarFixture.h"

using enum TVazOfficeStatusPanelStyle;

namespace {

constexpr ULONGLONG Tick = 100;

}  // namespace

TEST_F(StatusBarTest, ClockAndDateRepaintOnlyWhenTheirTextChanges) {
    auto* Bar = AddBar<TCountingBar>({120, 120});
    TVazOfficeStatusPanel* Clock = Bar->Panels()->Items(0);
    TVazOfficeStatusPanel* Date = Bar->Panels()->Items(1);
    Clock->SetStyle(psTime);
    Clock->SetTimeFormat("h:mm:ss AMPM");
    Date->SetStyle(psDate);
    Date->SetDateFormat("yyyy-mm-dd");
    AdvanceClock(Tick);
    EXPECT_EQ(Clock->Text(), "12:00:00 PM");
    EXPECT_EQ(Date->Text(), "2025-12-09");

    Bar->Paints = 0;
    for (Integer I = 0; I < 25; ++I) AdvanceClock(Tick);
    EXPECT_EQ(Clock->Text(), "12:00:02 PM");
    EXPECT_EQ(Bar->Paints, 2) << "polled 25 times, changed twice";
}

TEST_F(StatusBarTest, LockPanelsFollowTheToggleStateOfTheirKeys) {
    TVazOfficeStatusBar* Bar = AddBar({40, 40, 40});
    const TVazOfficeStatusPanelStyle Kinds[] = {psNumLock, psCapsLock, psScrollLock};
    for (Integer I = 0; I < 3; ++I) Bar->Panels()->Items(I)->SetStyle(Kinds[I]);
    const auto Texts = [&] {
        std::vector<String> T;
        for (Integer I = 0; I < 3; ++I) T.push_back(Bar->Panels()->Items(I)->Text());
        return T;
    };
    BYTE Keys[256] = {};
    Keys[VK_NUMLOCK] = 1;
    Keys[VK_SCROLL] = 0x81;
    SetKeyboardState(Keys);
    AdvanceClock(Tick);
    EXPECT_EQ(Texts(), (std::vector<String>{"NUM", "", "SCRL"}));
    Keys[VK_NUMLOCK] = 0x80;  // held, not toggled
    Keys[VK_CAPITAL] = 1;
    SetKeyboardState(Keys);
    AdvanceClock(Tick);
    EXPECT_EQ(Texts(), (std::vector<String>{"", "CAP", "SCRL"}));
}

TEST_F(StatusBarTest, BlinkingMarkupRepaintsOnCountsFiveAndTen) {
    auto* Bar = AddBar<TCountingBar>({150}, psHTML);
    Bar->Panels()->Items(0)->SetText("<blink>Building</blink>");
    ProcessPendingMessages();
    std::vector<Integer> Repainted;
    for (Integer Count = 0; Count < 22; ++Count) {
        Bar->Paints = 0;
        AdvanceClock(Tick);
        if (Bar->Paints > 0) Repainted.push_back(Count);
    }
    EXPECT_EQ(Repainted, (std::vector<Integer>{5, 10, 16, 21})) << "the counter runs 0 to 10";
}

TEST_F(StatusBarTest, ABlinkTagCountsInAnyCaseWhereverATagStarts) {
    auto* Bar = AddBar<TCountingBar>({150}, psHTML);
    const struct {
        String Text;
        bool Blinks;
    } Cases[] = {
        {"<BLINK>Building</BLINK>", true},
        {"<b>Ready</b> and <Blink>building</blink>", true},
        {"<b>Ready</b> < blink", false},
        {"Ready, blink", false},
    };
    for (const auto& C : Cases) {
        Bar->Panels()->Items(0)->SetText(C.Text);
        ProcessPendingMessages();
        Bar->Paints = 0;
        for (Integer Count = 0; Count <= 10; ++Count) AdvanceClock(Tick);
        EXPECT_EQ(Bar->Paints > 0, C.Blinks) << C.Text;
    }
}

TEST_F(StatusBarTest, BlinkingMarkupDrawsTwoPhases) {
    TVazOfficeStatusBar* Bar = AddBar({150}, psHTML);
    Bar->Panels()->Items(0)->SetText("<blink>Building</blink>");
    const auto Picture = [&] {
        std::vector<COLORREF> Pixels;
        for (Integer Y = 0; Y < Bar->Height(); ++Y)
            for (Integer X = 0; X < 150; ++X) Pixels.push_back(Pixel(Bar, X, Y));
        return Pixels;
    };
    for (Integer Count = 0; Count < 6; ++Count) AdvanceClock(Tick);
    const std::vector<COLORREF> First = Picture();
    for (Integer Count = 6; Count < 11; ++Count) AdvanceClock(Tick);
    EXPECT_NE(Picture(), First);
}

TEST_F(StatusBarTest, AnimationFramesAdvanceAfterTheirDelay) {
    auto* Bar = AddBar<TCountingBar>({150}, psAnimation);
    TVazOfficeStatusPanel* Panel = Bar->Panels()->Items(0);
    Panel->SetAnimationImages(MakeImages(3));
    Panel->SetAnimated(true);
    Panel->SetText("Busy");
    std::vector<Integer> Frames;
    for (Integer I = 0; I < 5; ++I) {
        AdvanceClock(Tick);
        Frames.push_back(Panel->AnimIndex());
    }
    EXPECT_EQ(Frames, (std::vector<Integer>{1, 2, 0, 1, 2})) << "delay 0: every tick";

    Panel->SetAnimationDelay(2);
    Frames.clear();
    for (Integer I = 0; I < 6; ++I) {  // counts 5 to 10
        AdvanceClock(Tick);
        Frames.push_back(Panel->AnimIndex());
    }
    EXPECT_EQ(Frames, (std::vector<Integer>{2, 0, 0, 0, 1, 1})) << "delay 2: counts 6 and 9";

    Panel->SetText("*");
    Bar->Paints = 0;
    const Integer Before = Panel->AnimIndex();
    for (Integer I = 0; I < 3; ++I) AdvanceClock(Tick);
    EXPECT_NE(Panel->AnimIndex(), Before);
    EXPECT_EQ(Bar->Paints, 0) << "a text of * hides the timer's repaint";
}

TEST_F(StatusBarTest, TimerOutlivesARecreatedWindow) {
    TVazOfficeStatusBar* Bar = AddBar({100}, psTime);
    Bar->SetSizeGrip(false);  // recreates the window
    ProcessPendingMessages();
    ASSERT_TRUE(Bar->HandleAllocated());
    AdvanceClock(Tick);
    EXPECT_FALSE(Bar->Panels()->Items(0)->Text().empty());
}
