#include "controls/VazProgressBar.h"
#include "platform/display/Headless.h"
#include "platform/rtl/ScopeGuard.h"
#include "tests/controls/ControlsFixture.h"

namespace {

using namespace VazProgressBar;

constexpr TColor Level0 = 0x00A000, Level1 = 0x00A0A0, Level2 = 0x0060C0, Level3 = 0x0000C0, Back = 0xFFFFFF;

class TCountingBar : public TVazProgressBar {
public:
    using TVazProgressBar::TVazProgressBar;
    int Paints = 0;

protected:
    void Paint() override {
        ++Paints;
        TVazProgressBar::Paint();
    }
};

// Plain solid colours, no text, square corners: every pixel tells what was drawn.
TGaugeSettings Plain(Integer Percent, TFont* Font) {
    TGaugeSettings S{};
    S.Level0Color = S.Level0ColorTo = Level0;
    S.Level1Color = S.Level1ColorTo = Level1;
    S.Level2Color = S.Level2ColorTo = Level2;
    S.Level3Color = S.Level3ColorTo = Level3;
    S.Level1Perc = 70;
    S.Level2Perc = 90;
    S.BorderColor = clGray;
    S.Level0BkColor = S.Level1BkColor = S.Level2BkColor = clNone;
    S.ShowBorder = true;
    S.Font = Font;
    S.Steps = 8;
    S.Position = S.Value = Percent;
    S.Max = 100;
    S.BackgroundColor = Back;
    return S;
}

// The colour along the middle row (or column) of a gauge drawn into W x H.
std::vector<TColor> Row(const TGaugeSettings& S, Integer W, Integer H) {
    TBitmap B(W, H);
    DrawGauge(B.Canvas(), Rect(0, 0, W, H), S);
    std::vector<TColor> Colours;
    const bool Vertical = S.Orientation == TGaugeOrientation::goVertical;
    for (Integer I = 0; I < (Vertical ? H : W); ++I)
        Colours.push_back(Vertical ? B.Canvas()->Pixels(W / 2, H - 1 - I) : B.Canvas()->Pixels(I, H / 2));
    return Colours;
}

using ProgressBarTest = TControlsTest;

}  // namespace

TEST(GaugeTest, BlocksAreSevenPixelsWithTwoPixelGaps) {
    TFont Font;
    for (TGaugeOrientation O : {TGaugeOrientation::goHorizontal, TGaugeOrientation::goVertical}) {
        TGaugeSettings S = Plain(40, &Font);
        S.Orientation = O;
        const bool Vertical = O == TGaugeOrientation::goVertical;
        const std::vector<TColor> Line = Row(S, Vertical ? 18 : 102, Vertical ? 102 : 18);  // 100 inside: L = 40
        std::string Seen;
        for (Integer X = 0; X < 44; ++X) Seen += Line[size_t(X)] == Level0 ? '#' : '.';
        EXPECT_EQ(Seen, "..#######..#######..#######..#######..##....") << int(O);
    }
    TGaugeSettings Short = Plain(5, &Font);
    const std::vector<TColor> Line = Row(Short, 102, 18);  // L = 5: one block 4 long
    EXPECT_EQ(Line[5], Level0);
    EXPECT_EQ(Line[6], Back);
}

// Any number of gradient steps: at most one band a pixel, from one colour at the edge to the
// other in the middle of the bar's thickness.
TEST(GaugeTest, AGradientOfAnyNumberOfStepsRunsFromEdgeToMiddle) {
    TFont Font;
    TGaugeSettings S = Plain(50, &Font);
    S.CompletionSmooth = S.ShowGradient = true;
    S.Level0Color = clRed;
    S.Level0ColorTo = clBlue;
    S.Steps = 0x7FFFFFFF;
    TBitmap B(102, 42);
    DrawGauge(B.Canvas(), Rect(0, 0, 102, 42), S);
    const TColor Edge = B.Canvas()->Pixels(20, 2), Middle = B.Canvas()->Pixels(20, 20);
    EXPECT_GE(GetBValue(Edge), 230);
    EXPECT_LE(GetRValue(Edge), 25);
    EXPECT_GE(GetRValue(Middle), 230);
    EXPECT_LE(GetBValue(Middle), 25);
}

TEST(GaugeTest, TheLevelFollowsThePercentageUnlessStacked) {
    TFont Font;
    const struct {
        Integer Percent;
        TColor Colour;
    } Cases[] = {{69, Level0}, {70, Level1}, {89, Level1}, {90, Level2}, {99, Level2}, {100, Level3}};
    for (const auto& C : Cases) {
        TGaugeSettings S = Plain(C.Percent, &Font);
        S.CompletionSmooth = true;
        EXPECT_EQ(Row(S, 102, 18)[10], C.Colour) << C.Percent;
    }
    TGaugeSettings Builder = Plain(99, &Font);
    Builder.Level1Perc = 101;
    Builder.CompletionSmooth = true;
    EXPECT_EQ(Row(Builder, 102, 18)[10], Level0) << "a first threshold of 101 keeps the first colours";

    TGaugeSettings Stacked = Plain(100, &Font);
    Stacked.Stacked = true;
    const std::vector<TColor> Line = Row(Stacked, 102, 18);
    EXPECT_EQ(Line[2], Level0);
    EXPECT_EQ(Line[70], Level0);
    EXPECT_EQ(Line[72], Level1);
    EXPECT_EQ(Line[90], Level1);
    EXPECT_EQ(Line[92], Level2);
    EXPECT_EQ(Line[100], Level2) << "level 3 is never used stacked";
}

TEST(GaugeTest, InfiniteModeLeavesABlockAroundItsPosition) {
    TFont Font;
    TGaugeSettings S = Plain(0, &Font);
    S.Infinite = true;
    S.CompletionSmooth = true;
    S.InfinitePos = 50;  // k = Round(0.5 x 98) = 49
    const std::vector<TColor> Line = Row(S, 102, 18);
    EXPECT_EQ(Line[38], Back);
    EXPECT_EQ(Line[39], Level0);
    EXPECT_EQ(Line[60], Level0);
    EXPECT_EQ(Line[61], Back);
}

TEST(GaugeTest, InfiniteModeWritesTheFullPercentage) {
    TFont Font;
    const auto Picture = [&](Integer Percent) {
        TGaugeSettings S = Plain(Percent, &Font);
        S.Infinite = true;
        S.ShowPosition = S.ShowPercentage = true;
        S.InfinitePos = 50;
        TBitmap B(102, 18);
        DrawGauge(B.Canvas(), Rect(0, 0, 102, 18), S);
        std::vector<TColor> Pixels;
        for (Integer Y = 0; Y < 18; ++Y)
            for (Integer X = 0; X < 102; ++X) Pixels.push_back(B.Canvas()->Pixels(X, Y));
        return Pixels;
    };
    EXPECT_EQ(Picture(50), Picture(100)) << "the bar is full, and so reads its text";
}

// The text's font is the bar's own: the form's scaling reaches it with the bar.
TEST_F(ProgressBarTest, TheTextGrowsWithTheBarWhenTheFormScales) {
    auto* Bar = Add<TVazProgressBar>(10, 10, 128, 18);
    Bar->Font()->SetHeight(-13);
    Bar->ScaleBy(2, 1);
    EXPECT_EQ(Bar->Height(), 36);
    EXPECT_EQ(Bar->Font()->Height(), -26);
}

TEST_F(ProgressBarTest, PositionsOutsideTheRangeAreClampedWithoutPainting) {
    auto* Bar = Add<TCountingBar>(10, 10, 128, 18);
    Show();
    Bar->Paints = 0;
    Bar->SetPosition(150);
    EXPECT_EQ(Bar->Position(), 100);
    EXPECT_EQ(Bar->Paints, 0);
    Bar->SetPosition(100);
    EXPECT_EQ(Bar->Paints, 1);
    Bar->SetPosition(-5);
    EXPECT_EQ(Bar->Position(), 0);
    Bar->SetMin(0);
    Bar->SetMax(100);
    Bar->SetPosition(100);
    Bar->StepUp();
    EXPECT_EQ(Bar->Position(), 0) << "StepUp at Max wraps to Min";
    Bar->SetMin(10);
    Bar->SetPosition(40);
    Bar->StepDown();
    EXPECT_EQ(Bar->Position(), 39);
}

TEST_F(ProgressBarTest, ASmallRangePaintsWithoutDividingByItsIncrement) {
    auto* Bar = Add<TCountingBar>(10, 10, 128, 18);
    Bar->SetMax(50);  // no whole increment per percent
    Show();
    Bar->Paints = 0;
    Bar->SetPosition(10);
    AdvanceClock(16);
    Bar->SetPosition(11);
    EXPECT_EQ(Bar->Paints, 2);
    EXPECT_EQ(Bar->Percentage(), 22);
    Bar->SetMax(10);
    Bar->SetMin(10);
    Bar->SetPosition(10);
    EXPECT_EQ(Bar->Percentage(), 0) << "an empty range shows 0";
}

// A transfer moves the bar for every block it sends: the screen shows at most one frame of it
// every 16 ms, and the last position of a frame comes with the frame's end.
TEST_F(ProgressBarTest, MovesWithinAFramePaintOnceAndTheLastFollowsAtItsEnd) {
    auto* Bar = Add<TCountingBar>(10, 10, 128, 18);
    Bar->SetShowPercentage(false);
    // Drawn blocks along the middle row, past 10 % and the text (the blocks have gaps between them).
    const auto FilledPixels = [&] {
        int Filled = 0;
        for (Integer X = 75; X < 110; ++X) Filled += Pixel(Bar, X, 9) != RGB(255, 255, 255);
        return Filled;
    };
    Show();
    Bar->Paints = 0;
    Bar->SetPosition(10);
    EXPECT_EQ(Bar->Paints, 1);
    for (Integer Position = 11; Position <= 90; ++Position) Bar->SetPosition(Position);
    AdvanceClock(8);
    Bar->SetPosition(90);
    EXPECT_EQ(Bar->Paints, 1) << "within the frame, and no move";
    EXPECT_EQ(FilledPixels(), 0) << "the screen still shows 10 %";
    AdvanceClock(8);
    EXPECT_EQ(Bar->Paints, 2);
    EXPECT_GT(FilledPixels(), 20) << "the frame's end shows 90 %";
    AdvanceClock(100);
    EXPECT_EQ(Bar->Paints, 2) << "nothing left to show";
    Bar->SetPosition(95);
    EXPECT_EQ(Bar->Paints, 3) << "a move after a quiet frame paints at once";
}

// The move shown at a frame's end reaches the screen, though nothing else paints after it.
TEST_F(ProgressBarTest, TheMoveShownAtTheFramesEndReachesTheScreen) {
    THeadlessBackend Screen;
    SetDisplayBackend(&Screen);
    TScopeGuard Restore([] { SetDisplayBackend(nullptr); });
    TForm Host(nullptr);
    Host.SetBounds(0, 0, 300, 100);
    auto* Bar = new TVazProgressBar(&Host);
    Bar->SetParent(&Host);
    Bar->SetBounds(10, 10, 128, 18);
    Host.Show();
    ProcessPendingMessages();
    Bar->SetPosition(10);
    Bar->SetPosition(90);
    ProcessPendingMessages();
    const int Presents = Screen.NativeOf(Host.Handle())->Presents;
    AdvanceClock(16);
    ProcessPendingMessages();
    EXPECT_GT(Screen.NativeOf(Host.Handle())->Presents, Presents);
}

TEST_F(ProgressBarTest, TheInfiniteBlockBouncesBetweenTheEnds) {
    auto* Bar = Add<TVazProgressBar>(10, 10, 128, 18);
    Show();
    Bar->SetInfinite(true);
    Bar->SetAnimated(true);
    std::vector<Integer> Positions;
    for (int Tick = 0; Tick < 28; ++Tick) {
        AdvanceClock(50);
        Positions.push_back(Bar->InfinitePos());
    }
    EXPECT_EQ(Positions[0], 0) << "the first tick clamps at 0 and turns";
    EXPECT_EQ(Positions[1], 4);
    EXPECT_EQ(Positions[25], 100);
    EXPECT_EQ(Positions[26], 96);
    Bar->SetAnimated(false);
    AdvanceClock(500);
    EXPECT_EQ(Bar->InfinitePos(), Positions.back());
}

TEST_F(ProgressBarTest, VersionAndDefaults) {
    auto* Bar = Add<TVazProgressBar>(10, 10, 128, 18);
    EXPECT_EQ(Bar->Version(), "1.3.0.1");
    EXPECT_EQ(Bar->Position(), 50);
    EXPECT_EQ(Bar->Font()->Name(), "Verdana");
    Form->SetColor(clYellow);
    Show();
    EXPECT_EQ(Pixel(Bar, 0, 0), RGB(255, 255, 0)) << "a rounded corner shows the form";
    EXPECT_EQ(Pixel(Bar, 120, 9), RGB(255, 255, 255)) << "past the bar, the background";
}
