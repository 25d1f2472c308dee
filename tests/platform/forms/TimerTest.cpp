#include "platform/forms/Timer.h"
#include "tests/platform/forms/FormsFixture.h"

namespace {

class TimerTest : public TFormsTest {
protected:
    int Ticks = 0;
    std::unique_ptr<TTimer> Make(Cardinal Interval) {
        auto Timer = std::make_unique<TTimer>(nullptr);
        Timer->SetInterval(Interval);
        Timer->SetOnTimer([this](TObject*) { ++Ticks; });
        return Timer;
    }
};

}  // namespace

TEST_F(TimerTest, TicksEveryIntervalOfThePlatformClock) {
    auto Timer = Make(100);
    AdvanceClock(99);
    EXPECT_EQ(Ticks, 0);
    AdvanceClock(1);
    EXPECT_EQ(Ticks, 1);
    AdvanceClock(100);
    AdvanceClock(100);
    EXPECT_EQ(Ticks, 3);
}

TEST_F(TimerTest, DisabledOrWithoutIntervalItStays) {
    auto Timer = Make(100);
    Timer->SetEnabled(false);
    AdvanceClock(500);
    EXPECT_EQ(Ticks, 0);
    Timer->SetEnabled(true);
    Timer->SetInterval(0);
    AdvanceClock(500);
    EXPECT_EQ(Ticks, 0);
}

TEST_F(TimerTest, NewIntervalCountsFromNow) {
    auto Timer = Make(100);
    AdvanceClock(60);
    Timer->SetInterval(50);
    AdvanceClock(49);
    EXPECT_EQ(Ticks, 0);
    AdvanceClock(1);
    EXPECT_EQ(Ticks, 1);
}

TEST_F(TimerTest, LoadingHoldsTheTimerUntilLoaded) {
    auto Owner = std::make_unique<TComponent>(nullptr);
    Owner->BeginLoading();
    auto* Timer = new TTimer(Owner.get());
    Timer->SetInterval(10);
    Timer->SetOnTimer([this](TObject*) { ++Ticks; });
    AdvanceClock(50);
    EXPECT_EQ(Ticks, 0);
    Owner->EndLoading();
    AdvanceClock(10);
    EXPECT_EQ(Ticks, 1);
}

TEST_F(TimerTest, ExceptionInOnTimerIsReported) {
    auto Timer = Make(10);
    Timer->SetOnTimer([](TObject*) { throw EInvalidOperation("tick failed"); });
    String Reported;
    Application->OnException = [&](TObject*, const Exception& E) { Reported = E.Message(); };
    AdvanceClock(10);
    Application->OnException = nullptr;
    EXPECT_EQ(Reported, "tick failed");
}

namespace {

// Frees its timer in the timer's own handler and goes on using what the handler captured.
struct TSelfStopping {
    TTimer* Timer = new TTimer(nullptr);
    int Ticks = 0;
    int AfterFree = 0;
    TSelfStopping() {
        Timer->SetInterval(10);
        Timer->SetOnTimer([this](TObject* Sender) {
            ++Ticks;
            EXPECT_EQ(Sender, Timer);
            FreeAndNil(Timer);
            ++AfterFree;
        });
    }
    ~TSelfStopping() { delete Timer; }
};

}  // namespace

TEST_F(TimerTest, FreedInItsOwnHandlerItStopsAndTheHandlerFinishes) {
    TSelfStopping Owner;
    AdvanceClock(10);
    EXPECT_EQ(Owner.Ticks, 1);
    EXPECT_EQ(Owner.AfterFree, 1);
    EXPECT_EQ(Owner.Timer, nullptr);
    AdvanceClock(50);
    EXPECT_EQ(Owner.Ticks, 1);
}
