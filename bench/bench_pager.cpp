// The Office pager with 60 pages in rows, 800x600: the relayout (rows and scroll range), a full
// repaint of the pager and its active page, and one tick of a hover fade with its repaint. The
// reference cuts the same 60 captions into rows from widths measured once with pango (as the
// pager does), draws 60 labelled rounded rectangles and the page body with cairo, and one such
// rectangle for the fade; like the pager, it lays out each caption once and keeps the layout. Aims: the relayout under 1 ms, the repaint under 16.7 ms and at most 10
// times the reference, a fade tick under 4 ms. Prints the medians and the pager's cost over them.
// Beside them, the repaint of an Office 2007 Luna status bar of eight panels (gradients, links, a
// gauge), 760x23, against the pager's repaint: a bar a twentieth of the pager's size.
#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pages/VazOfficePager.h"  // before glib, whose TRUE and FALSE macros would hide the platform's
#include "pages/VazOfficeStatusBar.h"
#include "platform/rtl/SysUtils.h"
#include "platform/user/UserTesting.h"
#include "platform/win/Clock.h"

#include <cairo.h>
#include <pango/pangocairo.h>

namespace {

constexpr Integer PageCount = 60, Width = 800, Height = 600;

const char* const Words[] = {"Version", "Commands", "Application", "Upload", "Custom", "Update", "Files", "Log"};

String Caption(Integer I) { return String(Words[I % 8]) + " " + IntToStr(I); }

struct TPagerFixture {
    TManualClock Clock;
    std::unique_ptr<TForm> Form;
    TVazOfficePager* Pager = nullptr;

    TPagerFixture() {
        SetClock(&Clock);
        Form = std::make_unique<TForm>(nullptr);
        Form->SetBorderStyle(TFormBorderStyle::bsNone);
        Form->SetBounds(0, 0, Width, Height);
        Pager = new TVazOfficePager(Form.get());
        Pager->SetParent(Form.get());
        Pager->SetAlign(TAlign::alClient);
        for (Integer I = 0; I < PageCount; ++I) Pager->AddVazPage(Caption(I));
        Pager->SetMultiLine(true);
        Pager->SetActivePageIndex(PageCount / 2);
        Form->Show();
        ProcessPendingMessages();
    }
    void Repaint() {
        RedrawWindow(Pager->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
};

TPagerFixture& Fixture() {
    static TPagerFixture F;
    return F;
}

void BM_PagerRelayout(benchmark::State& State) {
    TPagerFixture& F = Fixture();
    for (auto _ : State) {
        F.Pager->UpdateTabScroller();
        F.Pager->UpdateMultiLine();
    }
    State.SetItemsProcessed(State.iterations());
}

void BM_PagerRepaint(benchmark::State& State) {
    TPagerFixture& F = Fixture();
    for (auto _ : State) F.Repaint();
    State.SetItemsProcessed(State.iterations());
}

struct TStatusBarFixture {
    std::unique_ptr<TForm> Form;
    TVazOfficeStatusBar* Bar = nullptr;

    TStatusBarFixture() {
        Form = std::make_unique<TForm>(nullptr);
        Form->SetBorderStyle(TFormBorderStyle::bsNone);
        Form->SetBounds(0, 0, 800, 100);
        Bar = new TVazOfficeStatusBar(Form.get());
        Bar->SetParent(Form.get());
        Bar->SetAlign(TAlign::alNone);
        Bar->SetBounds(0, 0, 760, 23);
        auto* Styler = new TVazOfficeStatusBarOfficeStyler(Form.get());
        Styler->SetStyle(TOfficeStatusBarStyle::psOffice2007Luna);
        Bar->SetStyler(Styler);
        using enum TVazOfficeStatusPanelStyle;
        const TVazOfficeStatusPanelStyle Kinds[] = {psText, psText, psHTML, psHTML, psText, psText, psProgress, psProgress};
        for (Integer I = 0; I < 8; ++I) {
            TVazOfficeStatusPanel* P = Bar->Panels()->Add();
            P->SetWidth(I < 6 ? 90 : 120);
            P->SetStyle(Kinds[I]);
            P->SetAppearanceStyle(I % 2 ? TPanelAppearanceStyle::psDark : TPanelAppearanceStyle::psLight);
            P->SetText(Kinds[I] == psHTML ? "<a href=\"x\">Wgy</a>" : "Wgy");
            P->SetEnabled(I < 4 || I > 5);
            P->SetButton(true);
            P->Progress()->SetPosition(64);
        }
        Form->Show();
        ProcessPendingMessages();
    }
};

void BM_StatusBarRepaint(benchmark::State& State) {
    static TStatusBarFixture F;
    for (auto _ : State)
        RedrawWindow(F.Bar->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    State.SetItemsProcessed(State.iterations());
}

// One tick of a tab fading in or out, with the repaint it asks for; between fades the mouse
// moves to another tab, untimed.
void BM_PagerGlowTick(benchmark::State& State) {
    TPagerFixture& F = Fixture();
    Integer Tab = 3, Ticks = 0;
    const auto Hover = [&] {
        const TRect R = F.Pager->GetTabRect(Tab);
        TestMouseMove(F.Pager->ClientToScreen({(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}));
    };
    Hover();
    for (auto _ : State) {
        F.Clock.Advance(20);
        ProcessPendingMessages();
        if (++Ticks == 5) {  // the fade is almost in: start another on the next tab
            State.PauseTiming();
            Tab = (Tab + 7) % PageCount;
            Hover();
            Ticks = 0;
            State.ResumeTiming();
        }
    }
    State.SetItemsProcessed(State.iterations());
}

// ---------------------------------------------------------------------------------------------
// Growth: a pager or status bar made item by item on a shown form, and a repaint of a pager with
// many pages. Each per-item cost should stay flat as the count grows; a repaint should cost what shows.

struct TGrowthForm {
    TForm Form{nullptr};
    TGrowthForm() {
        Form.SetBorderStyle(TFormBorderStyle::bsNone);
        Form.SetBounds(0, 0, Width, Height);
        Form.Show();
        ProcessPendingMessages();
    }
    // The captions are new to the process, as a program's are: ones an earlier pager measured
    // would come from the process-wide store of measured text while it still holds them, which
    // made small counts look cheaper than large ones.
    static String NewCaption() {
        static Integer Made = 0;
        return Caption(Made++);
    }
    // Prepare sets the pager up before its pages come.
    TVazOfficePager* MakePager(const std::function<void(TVazOfficePager*)>& Prepare = {}) {
        auto* Pager = new TVazOfficePager(&Form);
        Pager->SetParent(&Form);
        Pager->SetAlign(TAlign::alClient);
        if (Prepare) Prepare(Pager);
        return Pager;
    }
    TVazOfficePager* AddPager(Integer Count, const std::function<void(TVazOfficePager*)>& Prepare = {}) {
        TVazOfficePager* Pager = MakePager(Prepare);
        for (Integer I = 0; I < Count; ++I) Pager->AddVazPage(NewCaption());
        ProcessPendingMessages();
        return Pager;
    }
    // One row of tabs scrolled to its end: the last page active.
    TVazOfficePager* AddScrolledPager(Integer Count) {
        TVazOfficePager* Pager = AddPager(Count);
        Pager->SetActivePageIndex(Count - 1);
        ProcessPendingMessages();
        return Pager;
    }
};

// Make runs on a new shown form in each iteration; making and freeing the form are not timed.
void TimeMaking(benchmark::State& State, const std::function<void(TGrowthForm& F, Integer Count)>& Make) {
    const Integer Count = Integer(State.range(0));
    for (auto _ : State) {
        State.PauseTiming();
        auto F = std::make_unique<TGrowthForm>();
        State.ResumeTiming();
        Make(*F, Count);
        State.PauseTiming();
        F.reset();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * Count);
}

void BM_PagerMakePages(benchmark::State& State) {
    TimeMaking(State, [](TGrowthForm& F, Integer Count) { F.AddPager(Count); });
}

// Tabs in rows, which grow as the pages come.
void BM_PagerMakeRowsOfPages(benchmark::State& State) {
    TimeMaking(State, [](TGrowthForm& F, Integer Count) {
        F.AddPager(Count, [](TVazOfficePager* Pager) { Pager->SetMultiLine(true); });
    });
}

// Pages made as objects that then join the pager, as a form file's pages do.
void BM_PagerMakePageObjects(benchmark::State& State) {
    TimeMaking(State, [](TGrowthForm& F, Integer Count) {
        TVazOfficePager* Pager = F.MakePager();
        for (Integer I = 0; I < Count; ++I) {
            auto* Page = new TVazOfficePage(Pager);
            Page->SetCaption(TGrowthForm::NewCaption());
            Page->SetVazOfficePager(Pager);
        }
        ProcessPendingMessages();
    });
}

// A close button on each tab.
void BM_PagerMakePagesWithCloseButtons(benchmark::State& State) {
    TimeMaking(State, [](TGrowthForm& F, Integer Count) {
        F.AddPager(Count, [](TVazOfficePager* Pager) {
            Pager->ButtonSettings()->SetCloseButton(true);
            Pager->SetCloseOnTab(true);
        });
    });
}

void TimeRepaints(benchmark::State& State, TVazOfficePager* Pager) {
    for (auto _ : State)
        RedrawWindow(Pager->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    State.SetItemsProcessed(State.iterations());
}

void BM_PagerRepaintPages(benchmark::State& State) {
    TGrowthForm F;
    TimeRepaints(State, F.AddPager(Integer(State.range(0))));
}

// The row scrolled to its end: the last page made active, then the repaint.
void BM_PagerRepaintScrolledPages(benchmark::State& State) {
    TGrowthForm F;
    TimeRepaints(State, F.AddScrolledPager(Integer(State.range(0))));
}

// A switch between the last two pages of a row scrolled to its end, with the repaint it asks for.
void BM_PagerSwitchPages(benchmark::State& State) {
    TGrowthForm F;
    TVazOfficePager* Pager = F.AddScrolledPager(Integer(State.range(0)));
    const Integer Last = Pager->VazPageCount() - 1;
    for (auto _ : State) {
        Pager->SetActivePageIndex(Pager->ActivePageIndex() == Last ? Last - 1 : Last);
        UpdateWindow(Pager->Handle());
    }
    State.SetItemsProcessed(State.iterations());
}

void BM_StatusBarMakePanels(benchmark::State& State) {
    TimeMaking(State, [](TGrowthForm& F, Integer Count) {
        auto* Bar = new TVazOfficeStatusBar(&F.Form);
        Bar->SetParent(&F.Form);
        for (Integer I = 0; I < Count; ++I) {
            TVazOfficeStatusPanel* P = Bar->Panels()->Add();
            P->SetWidth(60);
            P->SetText(Caption(I));
        }
        ProcessPendingMessages();
    });
}

// ---------------------------------------------------------------------------------------------
// The reference: the captions measured and the tabs and page drawn straight with cairo and pango

struct TDirect {
    cairo_surface_t* Surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width, Height);
    cairo_t* Cr = cairo_create(Surface);
    std::vector<PangoLayout*> Captions;  // laid out once
    std::vector<Integer> Widths;        // of the tabs, measured once
    TDirect() {
        PangoFontDescription* D = pango_font_description_from_string("Liberation Sans");
        pango_font_description_set_absolute_size(D, 8 * 96.0 / 72 * PANGO_SCALE);
        for (Integer I = 0; I < PageCount; ++I) {
            PangoLayout* Layout = pango_cairo_create_layout(Cr);
            pango_layout_set_font_description(Layout, D);
            const String Text = Caption(I);
            pango_layout_set_text(Layout, Text.c_str(), int(Text.size()));
            int W = 0, H = 0;
            pango_layout_get_pixel_size(Layout, &W, &H);
            Captions.push_back(Layout);
            Widths.push_back(16 + W);
        }
        pango_font_description_free(D);
    }
    void RoundedRect(double X, double Y, double W, double H, double R) {
        cairo_new_sub_path(Cr);
        cairo_arc(Cr, X + W - R, Y + R, R, -M_PI / 2, 0);
        cairo_arc(Cr, X + W - R, Y + H - R, R, 0, M_PI / 2);
        cairo_arc(Cr, X + R, Y + H - R, R, M_PI / 2, M_PI);
        cairo_arc(Cr, X + R, Y + R, R, M_PI, 3 * M_PI / 2);
        cairo_close_path(Cr);
    }
    // A tab: a two-colour gradient body, a border and its caption.
    void Tab(double X, double Y, double W, PangoLayout* Text) {
        RoundedRect(X + 0.5, Y + 0.5, W, 25, 3);
        cairo_pattern_t* Fill = cairo_pattern_create_linear(0, Y, 0, Y + 26);
        cairo_pattern_add_color_stop_rgb(Fill, 0, 0.99, 0.96, 0.94);
        cairo_pattern_add_color_stop_rgb(Fill, 1, 0.88, 0.85, 0.93);
        cairo_set_source(Cr, Fill);
        cairo_fill_preserve(Cr);
        cairo_pattern_destroy(Fill);
        cairo_set_source_rgb(Cr, 0.55, 0.70, 0.89);
        cairo_stroke(Cr);
        cairo_set_source_rgb(Cr, 0.08, 0.26, 0.55);
        cairo_move_to(Cr, X + 6, Y + 6);
        pango_cairo_show_layout(Cr, Text);
    }
    void Paint() {
        cairo_set_source_rgb(Cr, 0.75, 0.86, 1.0);
        cairo_paint(Cr);
        double X = 5, Y = 4;
        for (size_t I = 0; I < Captions.size(); ++I) {
            const double W = Widths[I];
            if (X + W > Width - 10) X = 5, Y += 26;
            Tab(X, Y, W, Captions[I]);
            X += W + 4;
        }
        cairo_pattern_t* Body = cairo_pattern_create_linear(0, Y + 26, 0, Height);
        cairo_pattern_add_color_stop_rgb(Body, 0, 0.91, 0.95, 0.98);
        cairo_pattern_add_color_stop_rgb(Body, 0.5, 0.78, 0.85, 0.93);
        cairo_pattern_add_color_stop_rgb(Body, 1, 0.91, 0.95, 1.0);
        cairo_rectangle(Cr, 1, Y + 26, Width - 2, Height - Y - 28);
        cairo_set_source(Cr, Body);
        cairo_fill_preserve(Cr);
        cairo_pattern_destroy(Body);
        cairo_set_source_rgb(Cr, 0.55, 0.70, 0.89);
        cairo_stroke(Cr);
        cairo_surface_flush(Surface);
    }
};

TDirect& Direct() {
    static TDirect D;
    return D;
}

// Rows cut from the caption widths, which both sides measure once.
void BM_DirectRelayout(benchmark::State& State) {
    TDirect& D = Direct();
    const std::vector<Integer>& Widths = D.Widths;
    std::vector<cairo_rectangle_int_t> Tabs(Widths.size());
    for (auto _ : State) {
        Integer X = 5, Y = 4;
        for (size_t I = 0; I < Widths.size(); ++I) {
            if (X + Widths[I] > Width - 10) X = 5, Y += 26;
            Tabs[I] = {X, Y, Widths[I], 26};
            X += Widths[I] + 4;
        }
        benchmark::DoNotOptimize(Tabs.data());
    }
    State.SetItemsProcessed(State.iterations());
}

void BM_DirectRepaint(benchmark::State& State) {
    TDirect& D = Direct();
    for (auto _ : State) D.Paint();
    State.SetItemsProcessed(State.iterations());
}

void BM_DirectGlowTick(benchmark::State& State) {
    TDirect& D = Direct();
    for (auto _ : State) {
        D.Tab(100, 4, 80, D.Captions[3]);
        cairo_surface_flush(D.Surface);
    }
    State.SetItemsProcessed(State.iterations());
}

}  // namespace

BENCHMARK(BM_PagerRelayout)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_DirectRelayout)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_PagerRepaint)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_DirectRepaint)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_StatusBarRepaint)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_PagerGlowTick)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_DirectGlowTick)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_PagerMakePages)->Arg(1000)->Arg(4000)->Arg(5000)->Arg(10000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PagerMakePageObjects)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PagerMakeRowsOfPages)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PagerMakePagesWithCloseButtons)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PagerRepaintPages)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PagerRepaintScrolledPages)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PagerSwitchPages)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatusBarMakePanels)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The repaint and pages made as objects have ratios to aim at; the others have time limits.
    TRatioReporter Reporter({{"Relayout pager / direct", "BM_PagerRelayout", {"BM_DirectRelayout"}},
                             {"Repaint pager / direct", "BM_PagerRepaint", {"BM_DirectRepaint"}, 10.0},
                             {"GlowTick pager / direct", "BM_PagerGlowTick", {"BM_DirectGlowTick"}},
                             {"Repaint status bar / pager", "BM_StatusBarRepaint", {"BM_PagerRepaint"}},
                             {"Make page objects / AddVazPage", "BM_PagerMakePageObjects", {"BM_PagerMakePages"}, 3.0}});
    return RunBenchmarksWithRatios(argc, argv, Reporter);
}
