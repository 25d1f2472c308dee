// The smooth calendar and edit against the plainest code doing the same work:
// - Frame: one frame of a 257x249 calendar in day view (six week rows of 42 cells with week
//   numbers, Office 2007 Luna), painted through the window manager; the reference fills and
//   labels the same 42 cells with direct GDI+ calls on a bitmap of the same size.
// - IdleTick: one tick of the calendar's 10 ms timer with nothing to animate (no reference).
// - Lookup: one typed character in a smooth edit whose lookup matches it against 5,000 history
//   entries and fills its pop-up (the character and a Backspace); the reference matches the same
//   two keys against the same sorted entries in a plain loop, comparing in place and blind to
//   case, collecting the matches.
// Prints the rates and the calendar's cost over the reference; run with repetitions and read the
// medians.
#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"

#include <strings.h>

#include <memory>
#include <string_view>

#include "platform/forms/Forms.h"
#include "platform/rtl/DateUtils.h"
#include "platform/user/UserTesting.h"
#include "smooth/VazSmoothCalendar.h"
#include "smooth/VazSmoothEdit.h"

namespace {

constexpr Integer CalendarWidth = 257, CalendarHeight = 249;

class TBenchCalendar : public TVazSmoothCalendar {
public:
    using TVazSmoothCalendar::TVazSmoothCalendar;
    void Tick() { AnimateTimerTick(this); }
};

struct TCalendarFixture {
    std::unique_ptr<TForm> Form;
    TBenchCalendar* Calendar = nullptr;

    TCalendarFixture() {
        Form = std::make_unique<TForm>(nullptr);
        Form->SetBorderStyle(TFormBorderStyle::bsNone);
        Form->SetBounds(0, 0, CalendarWidth, CalendarHeight);
        Calendar = new TBenchCalendar(Form.get());
        Calendar->SetBounds(0, 0, CalendarWidth, CalendarHeight);
        Calendar->SetComponentStyle(TVexonStyle::tsOffice2007Luna);
        Calendar->DateAppearance()->WeekNumbers()->SetVisible(true);
        Calendar->DateAppearance()->SetShowDaysBefore(true);
        Calendar->DateAppearance()->SetShowDaysAfter(true);
        // August 2020 spans six rows from Sunday: 42 cells.
        Calendar->SetSelectedDate(EncodeDate(2020, 8, 12));
        Calendar->SetParent(Form.get());
        Form->Show();
        ProcessPendingMessages();
    }
};

TCalendarFixture& Calendar() {
    static TCalendarFixture F;
    return F;
}

void BM_CalendarFrame(benchmark::State& State) {
    TCalendarFixture& F = Calendar();
    for (auto _ : State) {
        F.Calendar->Invalidate();
        UpdateWindow(F.Calendar->Handle());
    }
    State.SetItemsProcessed(State.iterations());
}

// The same cells as the calendar's day view: a four-colour mirrored fill and a centred number.
void BM_DirectFrame(benchmark::State& State) {
    HDC Screen = GetDC(nullptr);
    HDC DC = CreateCompatibleDC(Screen);
    HBITMAP Bitmap = CreateCompatibleBitmap(Screen, CalendarWidth, CalendarHeight);
    ReleaseDC(nullptr, Screen);
    HGDIOBJ Old = SelectObject(DC, Bitmap);
    const Single W = (CalendarWidth - 31.0f) / 7, H = 26.5f, Top = 45;
    for (auto _ : State) {
        TGPGraphics g(DC);
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        g.SetTextRenderingHint(TextRenderingHint::TextRenderingHintClearTypeGridFit);
        TGPFontFamily Family("Tahoma");
        TGPFont Font(&Family, 8, FontStyleRegular, Unit_::UnitPoint);
        TGPStringFormat Format;
        Format.SetAlignment(StringAlignment::StringAlignmentCenter);
        Format.SetLineAlignment(StringAlignment::StringAlignmentCenter);
        TGPSolidBrush Text(MakeARGBFromColor(255, 0));
        for (Integer Cell = 0; Cell < 42; ++Cell) {
            const TGPRectF R{30 + W * (Cell % 7), Top + H * (Cell / 7), W, H};
            const TGPRectF Upper{R.X, R.Y, R.Width, R.Height / 2}, Lower{R.X, R.Y + R.Height / 2, R.Width, R.Height / 2};
            TGPLinearGradientBrush Top(Upper, MakeARGBFromColor(255, 0xFFEFE3), MakeARGBFromColor(255, 0xFFDDC4),
                                       LinearGradientMode::LinearGradientModeVertical);
            g.FillRectangle(&Top, Upper);
            TGPLinearGradientBrush Bottom(Lower, MakeARGBFromColor(255, 0xFFD1AD), MakeARGBFromColor(255, 0xFFDBC0),
                                          LinearGradientMode::LinearGradientModeVertical);
            g.FillRectangle(&Bottom, Lower);
            const String Day = IntToStr(Cell % 31 + 1);
            g.DrawString(Day, INT(Day.size()), &Font, R, &Format, &Text);
        }
    }
    SelectObject(DC, Old);
    DeleteObject(Bitmap);
    DeleteDC(DC);
    State.SetItemsProcessed(State.iterations());
}

void BM_CalendarIdleTick(benchmark::State& State) {
    TCalendarFixture& F = Calendar();
    for (auto _ : State) F.Calendar->Tick();
    State.SetItemsProcessed(State.iterations());
}

constexpr Integer HistoryEntries = 5000;

String Entry(Integer I) { return "Item " + IntToStr(I); }

struct TEditFixture {
    std::unique_ptr<TForm> Form;
    TVazSmoothEdit* Edit = nullptr;

    TEditFixture() {
        Form = std::make_unique<TForm>(nullptr);
        Form->SetBounds(0, 300, 300, 100);
        Edit = new TVazSmoothEdit(Form.get());
        Edit->SetBounds(10, 10, 200, 21);
        Edit->SetParent(Form.get());
        for (Integer I = 0; I < HistoryEntries; ++I) Edit->Lookup()->DisplayList()->Add(Entry(I));
        Edit->Lookup()->SetEnabled(true);
        Form->Show();
        Edit->SetFocus();
        Edit->SetText("item 12");
        Edit->SetSelStart(7);
        ProcessPendingMessages();
    }
};

void BM_EditLookup(benchmark::State& State) {
    static TEditFixture F;
    for (auto _ : State) {
        SendMessage(F.Edit->Handle(), WM_CHAR, '3', 0);
        SendMessage(F.Edit->Handle(), WM_CHAR, 8, 0);
    }
    State.SetItemsProcessed(State.iterations());
}

void BM_DirectLookup(benchmark::State& State) {
    TStringList Entries;
    Entries.SetSorted(true);
    for (Integer I = 0; I < HistoryEntries; ++I) Entries.Add(Entry(I));
    for (auto _ : State) {
        for (const std::string_view Key : {"item 123", "item 12"}) {
            std::vector<std::pair<String, Integer>> Matches;
            for (Integer I = 0; I < Entries.Count(); ++I) {
                const String& E = Entries.Strings(I);
                if (E.size() >= Key.size() && strncasecmp(E.data(), Key.data(), Key.size()) == 0)
                    Matches.emplace_back(E, I);
            }
            benchmark::DoNotOptimize(Matches);
        }
    }
    State.SetItemsProcessed(State.iterations());
}

BENCHMARK(BM_CalendarFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalendarIdleTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditLookup)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DirectLookup)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    TRatioReporter Reporter({{"Frame calendar / direct", "BM_CalendarFrame", {"BM_DirectFrame"}, 1.3},
                             {"Lookup edit / direct", "BM_EditLookup", {"BM_DirectLookup"}, 0}});
    return RunBenchmarksWithRatios(argc, argv, Reporter);
}
