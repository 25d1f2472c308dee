// Docked toolbars: one drag step of a toolbar along its row in a top dock panel of 4 rows of 6
// toolbars with 12 buttons each, the bounds going through the rows and the row repacked (aim: a
// step under 0.5 ms); the repaint of 4 toolbars of 12 glyph buttons against a panel of as many
// framework speed buttons (aim: at most 3 times, under 8 ms); one step of a 100-item toolbar
// shrinking by a pixel toward its minimum, hiding items as it goes (aim: under 0.3 ms); a ribbon
// page of 8 groups of 12 glow buttons narrowed and widened in 10-pixel steps, each step shrinking
// or growing buttons and collapsing or expanding groups (aim: under 2 ms a step and at most 3 times
// a plain layout of the same groups). A customizer's stored layout of 1,000 to 100,000 buttons
// made and placed as the form loads or on a shown toolbar, and the form freed: the time a button
// stays flat. The end of an update bracket laying out 1,000 to 10,000 toolbar buttons, against as
// many speed buttons placed in a line; glow buttons added one by one to a shown toolbar, docked,
// in a bracket or as a ribbon group, 1,000 to 16,000, and such a toolbar freed with them: the time
// per item stays flat.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "bench/RatioReporter.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/user/UserTesting.h"
#include "ribbon/RibbonPager.h"
#include "toolbars/CustomizerU.h"
#include "toolbars/VazToolBarButtons.h"

namespace {

constexpr Integer Rows = 4, ToolBarsPerRow = 6, ButtonsPerToolBar = 12, ButtonWidth = 23;

struct TDockForm {
    TForm Form{nullptr};
    TVazDockPanel* Panel = nullptr;
    std::vector<TVazToolBar*> ToolBars;

    TDockForm() {
        Form.SetBounds(0, 0, 1400, 400);
        Form.Show();
        Panel = new TVazDockPanel(&Form);
        Panel->SetParent(&Form);
        for (Integer R = 0; R < Rows; ++R)
            for (Integer K = 0; K < ToolBarsPerRow; ++K) {
                auto* T = new TVazToolBar(&Form);
                for (Integer B = 0; B < ButtonsPerToolBar; ++B) {
                    auto* Button = new TSpeedButton(&Form);
                    Button->SetParent(T);
                    Button->SetBounds(9 + B * ButtonWidth, 1, ButtonWidth, 22);
                }
                T->SetParent(Panel);
                if (K > 0) Panel->Rows()->MoveToolBarToRow(T, R);
                ToolBars.push_back(T);
            }
        ProcessPendingMessages();
    }
};

void BM_ToolBarDragStep(benchmark::State& State) {
    TDockForm F;
    TVazToolBar* Dragged = F.ToolBars[2 * ToolBarsPerRow + 3];
    const Integer From = Dragged->Left();
    Dragged->SetLeft(From - 4);
    if (Dragged->Left() == From) State.SkipWithError("the toolbar does not move");
    Dragged->SetLeft(From);
    Integer Step = 0;
    for (auto _ : State) {
        // Back and forth by a few pixels, as the pointer moves.
        Dragged->SetLeft(From + (Step++ % 2 == 0 ? -4 : 0));
    }
    State.SetItemsProcessed(State.iterations());
}

// The glyph both sides draw: a disc on a keyed-out ground.
void PaintGlyph(TBitmap& Glyph) {
    Glyph.SetSize(16, 16);
    TCanvas* C = Glyph.Canvas();
    C->Brush()->SetColor(clFuchsia);
    C->FillRect(TRect(0, 0, 16, 16));
    C->Brush()->SetColor(clBlue);
    C->Ellipse(1, 1, 15, 15);
}

constexpr Integer RepaintRows = 4, RepaintButtons = 12;

void Repaint(benchmark::State& State, TForm& Form) {
    ProcessPendingMessages();
    for (auto _ : State)
        RedrawWindow(Form.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    State.SetItemsProcessed(State.iterations());
}

void BM_ToolBarRepaint(benchmark::State& State) {
    TForm Form(nullptr);
    Form.SetBounds(0, 0, 600, 200);
    Form.Show();
    TBitmap Glyph;
    PaintGlyph(Glyph);
    auto* Panel = new TVazDockPanel(&Form);
    Panel->SetParent(&Form);
    for (Integer R = 0; R < RepaintRows; ++R) {
        auto* T = new TVazToolBar(&Form);
        T->SetParent(Panel);
        for (Integer B = 0; B < RepaintButtons; ++B) {
            auto* Button = new TVazToolBarButton(&Form);
            Button->SetLeft(T->Width() + 100);
            Button->SetGlyph(&Glyph);
            Button->SetVazToolBar(T);
        }
    }
    Repaint(State, Form);
}

void BM_DirectRepaint(benchmark::State& State) {
    TForm Form(nullptr);
    Form.SetBounds(0, 0, 600, 200);
    Form.Show();
    TBitmap Glyph;
    PaintGlyph(Glyph);
    auto* Panel = new TPanel(&Form);
    Panel->SetParent(&Form);
    Panel->SetAlign(TAlign::alTop);
    Panel->SetHeight(RepaintRows * 27);
    for (Integer R = 0; R < RepaintRows; ++R)
        for (Integer B = 0; B < RepaintButtons; ++B) {
            auto* Button = new TSpeedButton(&Form);
            Button->SetParent(Panel);
            Button->SetFlat(true);
            Button->SetGlyph(&Glyph);
            Button->SetBounds(9 + B * ButtonWidth, R * 27 + 2, ButtonWidth, 22);
        }
    Repaint(State, Form);
}

void BM_ToolBarShrinkStep(benchmark::State& State) {
    TForm Form(nullptr);
    Form.SetBounds(0, 0, 3000, 200);
    Form.Show();
    auto* Panel = new TVazDockPanel(&Form);
    Panel->SetParent(&Form);
    auto* T = new TVazToolBar(&Form);
    T->SetParent(Panel);
    for (Integer I = 0; I < 100; ++I) {
        TControl* Item = I % 10 == 9 ? static_cast<TControl*>(new TVazToolBarSeparator(&Form)) : new TSpeedButton(&Form);
        Item->SetBounds(T->Width() + 100, 1, ButtonWidth, 22);
        Item->SetParent(T);
    }
    ProcessPendingMessages();
    const Integer Full = T->Width(), Least = T->Constraints()->MinWidth();
    TBoundChangeGuard Guard(T);
    for (auto _ : State) {
        if (T->Width() <= Least) {
            State.PauseTiming();
            T->SetWidth(Full);
            State.ResumeTiming();
        }
        T->SetWidth(T->Width() - 1);
    }
    if (T->HiddenControls().empty()) State.SkipWithError("nothing was hidden");
    State.SetItemsProcessed(State.iterations());
}

constexpr Integer PageGroups = 8, GroupButtons = 12;

struct TRibbonForm {
    TForm Form{nullptr};
    TVazToolBarPager* Pager = nullptr;
    TVazPage* Page = nullptr;
    std::vector<TVazToolBar*> Groups;
    Integer FullWidth = 0, LeastWidth = 0;

    TRibbonForm() {
        Form.SetBounds(0, 0, 4000, 200);
        Form.Show();
        Pager = new TVazToolBarPager(&Form);
        Pager->SetParent(&Form);
        Pager->SetBounds(0, 0, 4000, 120);
        Page = new TVazPage(&Form);
        Page->SetParent(Pager);
        Page->SetBounds(0, 0, 4000, 100);
        Pager->SetActivePage(Page);
        const char* Captions[] = {"Cut", "Copy", "Paste", "Format", "Bold", "Italic", "Underline", "Find", "Replace", "Select", "Sort", "Filter"};
        for (Integer G = 0; G < PageGroups; ++G) {
            auto* T = new TVazToolBar(&Form);
            T->SetParent(Page);
            T->SetCompactCaption("Group " + std::to_string(G + 1));
            for (Integer B = 0; B < GroupButtons; ++B) {
                auto* Button = new TVazGlowButton(&Form);
                Button->SetCaption(Captions[B]);
                Button->SetAutoSize(true);
                Button->SetParent(T);
            }
            Groups.push_back(T);
        }
        Page->UpdateAllToolBars();
        Page->PositionToolBars();
        ProcessPendingMessages();
        FullWidth = 3;
        for (TVazToolBar* T : Groups) FullWidth += T->Width() + 3;
        LeastWidth = 3 + PageGroups * (Groups[0]->CompactMinWidth() + 3);
    }
};

// Steps of 10 pixels down to where every group is collapsed and back up to full size.
void BM_RibbonPageFitStep(benchmark::State& State) {
    TRibbonForm F;
    const auto Used = [&F] {
        Integer Sum = 0;
        for (TVazToolBar* T : F.Groups) Sum += T->Width() + (T->IsCompact() ? 10000 : 0);
        return Sum;
    };
    // From every group collapsed up to full size and back down.
    Integer Width = F.LeastWidth - 20, Direction = 10, Changed = 0, Collapsed = 0;
    F.Page->SetWidth(Width);
    for (auto _ : State) {
        if (Width + Direction < F.LeastWidth - 20 || Width + Direction > F.FullWidth + 10) Direction = -Direction;
        Width += Direction;
        // The bookkeeping reads eight widths: cheaper than pausing the timer around it.
        const Integer Before = Used();
        F.Page->SetWidth(Width);
        Changed += Used() != Before;
        Collapsed += F.Groups.back()->IsCompact();
    }
    if (Collapsed == 0) State.SkipWithError("no group collapsed");
    State.counters["changing steps"] = benchmark::Counter(double(Changed) / double(State.iterations()));
    State.SetItemsProcessed(State.iterations());
}

// The same groups laid out once each, at full size.
void BM_RibbonPagePositionControls(benchmark::State& State) {
    TRibbonForm F;
    for (auto _ : State)
        for (TVazToolBar* T : F.Groups) T->PositionControls(true);
    State.SetItemsProcessed(State.iterations());
}

// An 800 x 200 form with a toolbar docked in a panel along its top.
std::unique_ptr<TForm> DockedToolBarForm(TVazToolBar*& T) {
    auto Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(0, 0, 800, 200);
    auto* Panel = new TVazDockPanel(Form.get());
    Panel->SetParent(Form.get());
    T = new TVazToolBar(Form.get());
    T->SetParent(Panel);
    return Form;
}

// An 800 x 200 form filled by a pager with a page holding one group.
std::unique_ptr<TForm> RibbonGroupForm(TVazToolBar*& T) {
    auto Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(0, 0, 800, 200);
    auto* Pager = new TVazToolBarPager(Form.get());
    Pager->SetParent(Form.get());
    Pager->SetAlign(TAlign::alClient);
    Pager->Update();
    Pager->SetActivePageIndex(Pager->AddVazPage("Home"));
    T = Pager->VazPages(0)->CreateVazToolBar();
    return Form;
}

// Count toolbar buttons, every tenth a separator, put on a shown docked toolbar inside its update
// bracket, which its end lays out; the reference places as many speed buttons in a line on a
// shown panel. Per item, the bracket's end should cost what placing an item does at any count.
void BM_ToolBarEndUpdate(benchmark::State& State) {
    const Integer Count = Integer(State.range(0));
    for (auto _ : State) {
        State.PauseTiming();
        TVazToolBar* T = nullptr;
        auto Form = DockedToolBarForm(T);
        Form->Show();
        ProcessPendingMessages();
        T->BeginUpdate();
        for (Integer I = 0; I < Count; ++I) {
            TControl* Item = I % 10 == 9 ? static_cast<TControl*>(new TVazToolBarSeparator(Form.get()))
                                         : new TVazToolBarButton(Form.get());
            Item->SetParent(T);
        }
        State.ResumeTiming();
        T->EndUpdate();
        State.PauseTiming();
        if (T->ToolBarControlCount() != Count) State.SkipWithError("the items are not on the toolbar");
        Form.reset();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * Count);
}

void BM_PanelPlaceInLine(benchmark::State& State) {
    const Integer Count = Integer(State.range(0));
    for (auto _ : State) {
        State.PauseTiming();
        auto Form = std::make_unique<TForm>(nullptr);
        Form->SetBounds(0, 0, 800, 200);
        auto* Panel = new TPanel(Form.get());
        Panel->SetParent(Form.get());
        std::vector<TSpeedButton*> Buttons;
        for (Integer I = 0; I < Count; ++I) {
            Buttons.push_back(new TSpeedButton(Form.get()));
            Buttons.back()->SetParent(Panel);
        }
        Form->Show();
        ProcessPendingMessages();
        State.ResumeTiming();
        // Aligned once, after the buttons are placed, as the toolbar does.
        Panel->DisableAlign();
        Integer X = 9;
        for (TSpeedButton* B : Buttons) {
            B->SetBounds(X, 2, ButtonWidth, 22);
            X += ButtonWidth;
        }
        Panel->EnableAlign();
        State.PauseTiming();
        Form.reset();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * Count);
}

enum class TAddRoad { Docked, Bracketed, RibbonGroup };

// Count captioned glow buttons of Owner put one by one on T.
void PutGlowButtons(TVazToolBar* T, Integer Count, TComponent* Owner) {
    for (Integer I = 0; I < Count; ++I) {
        auto* Button = new TVazGlowButton(Owner);
        Button->SetCaption("Item " + std::to_string(I % 100));
        Button->SetParent(T);
    }
}

// A shown form holding T: a docked toolbar, or a group on a shown ribbon page.
std::unique_ptr<TForm> ShownToolBarForm(TAddRoad Road, TVazToolBar*& T) {
    std::unique_ptr<TForm> Form = Road == TAddRoad::RibbonGroup ? RibbonGroupForm(T) : DockedToolBarForm(T);
    Form->Show();
    return Form;
}

// Count captioned glow buttons made and put one by one on a shown toolbar (docked, docked inside
// its update bracket, or a group on a shown ribbon page), and the toolbar shown again. Per item,
// an add should cost the same at any count.
void AddGlowButtons(benchmark::State& State, TAddRoad Road) {
    const Integer Count = Integer(State.range(0));
    for (auto _ : State) {
        State.PauseTiming();
        TVazToolBar* T = nullptr;
        std::unique_ptr<TForm> Form = ShownToolBarForm(Road, T);
        ProcessPendingMessages();
        State.ResumeTiming();
        if (Road == TAddRoad::Bracketed) T->BeginUpdate();
        PutGlowButtons(T, Count, Form.get());
        if (Road == TAddRoad::Bracketed) T->EndUpdate();
        UpdateWindow(Form->Handle());
        State.PauseTiming();
        if (T->ToolBarControlCount() != Count) State.SkipWithError("the buttons are not on the toolbar");
        Form.reset();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * Count);
}

// Count captioned glow buttons of no owner, as a customizer makes them, on a shown docked toolbar
// or a group on a shown ribbon page, and the toolbar freed with them. Per item, freeing should
// cost the same at any count.
void FreeGlowButtons(benchmark::State& State, TAddRoad Road) {
    const Integer Count = Integer(State.range(0));
    for (auto _ : State) {
        State.PauseTiming();
        TVazToolBar* T = nullptr;
        std::unique_ptr<TForm> Form = ShownToolBarForm(Road, T);
        T->BeginUpdate();
        PutGlowButtons(T, Count, nullptr);
        T->EndUpdate();
        ProcessPendingMessages();
        if (T->ToolBarControlCount() != Count) State.SkipWithError("the buttons are not on the toolbar");
        State.ResumeTiming();
        delete T;
        State.PauseTiming();
        Form.reset();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * Count);
}

void BM_GlowButtonsAddedDocked(benchmark::State& State) { AddGlowButtons(State, TAddRoad::Docked); }
void BM_GlowButtonsAddedBracketed(benchmark::State& State) { AddGlowButtons(State, TAddRoad::Bracketed); }
void BM_GlowButtonsAddedToRibbonGroup(benchmark::State& State) { AddGlowButtons(State, TAddRoad::RibbonGroup); }
void BM_GlowButtonsFreedDocked(benchmark::State& State) { FreeGlowButtons(State, TAddRoad::Docked); }
void BM_GlowButtonsFreedFromRibbonGroup(benchmark::State& State) { FreeGlowButtons(State, TAddRoad::RibbonGroup); }

enum class TLayoutRoad { Loading, Shown, Docked };

// A stored layout naming Count buttons on a toolbar of none: the customizer makes and places them
// as the form finishes loading, or at once on a toolbar already on a shown form (docked: in a
// dock panel of an 800 x 600 form, where all but the first few are hidden), and the form is
// freed. The time a button stays flat from 1,000 to 100,000. Glow buttons size themselves to their
// content and take the toolbar's look as they come.
void CustomizerLayout(benchmark::State& State, TLayoutRoad Road, const char* ClassName = "VAZTOOLBARBUTTON") {
    const Integer Count = Integer(State.range(0));
    const String File = (std::filesystem::temp_directory_path() /
                         ("bench-customizer-" + std::to_string(getpid()) + ".ini")).string();
    {
        TMemIniFile Ini(File);
        Ini.WriteInteger("Cust", "ToolBarItemCount", Count);
        for (Integer I = 0; I < Count; ++I) {
            Ini.WriteString("Cust", "Name" + std::to_string(I), "Made" + std::to_string(I));
            Ini.WriteString("Cust", "Name" + std::to_string(I) + ".ClassName", ClassName);
        }
        Ini.UpdateFile();
    }
    for (auto _ : State) {
        auto Form = std::make_unique<TForm>(nullptr);
        auto* Bar = new TVazToolBar(Form.get());
        if (Road == TLayoutRoad::Docked) {
            Form->SetBounds(0, 0, 800, 600);
            auto* Panel = new TVazDockPanel(Form.get());
            Panel->SetParent(Form.get());
            Bar->SetParent(Panel);
        } else {
            Bar->SetParent(Form.get());
        }
        auto* Cust = new TVazToolBarCustomizer(Form.get());
        Cust->SetName("Cust");
        Cust->SetVazToolBar(Bar);
        if (Road != TLayoutRoad::Loading) {
            Form->Show();
            ProcessPendingMessages();
            Cust->SetFileName(File);
            ProcessPendingMessages();
        } else {
            Form->BeginLoading();
            Cust->SetFileName(File);
            Form->EndLoading();
        }
        if (Bar->ToolBarControlCount() != Count) State.SkipWithError("the layout was not laid out");
        Form.reset();
    }
    std::filesystem::remove(File);
    State.SetItemsProcessed(State.iterations() * Count);
}

void BM_CustomizerLayout(benchmark::State& State) { CustomizerLayout(State, TLayoutRoad::Loading); }
void BM_CustomizerLayoutShown(benchmark::State& State) { CustomizerLayout(State, TLayoutRoad::Shown); }
void BM_CustomizerLayoutDocked(benchmark::State& State) { CustomizerLayout(State, TLayoutRoad::Docked); }
void BM_CustomizerLayoutGlow(benchmark::State& State) {
    CustomizerLayout(State, TLayoutRoad::Shown, "VAZCUSTOMGLOWBUTTON");
}

}  // namespace

BENCHMARK(BM_CustomizerLayout)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_CustomizerLayoutShown)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_CustomizerLayoutDocked)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_CustomizerLayoutGlow)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_ToolBarEndUpdate)->Arg(1000)->Arg(4000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_PanelPlaceInLine)->Arg(1000)->Arg(4000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_GlowButtonsAddedDocked)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_GlowButtonsAddedBracketed)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_GlowButtonsAddedToRibbonGroup)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_GlowButtonsFreedDocked)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_GlowButtonsFreedFromRibbonGroup)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_ToolBarDragStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ToolBarRepaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DirectRepaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ToolBarShrinkStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RibbonPageFitStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RibbonPagePositionControls)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    TRatioReporter Reporter({{"toolbar repaint", "BM_ToolBarRepaint", {"BM_DirectRepaint"}, 3},
                             {"ribbon page fit step", "BM_RibbonPageFitStep", {"BM_RibbonPagePositionControls"}, 3}});
    return RunBenchmarksWithRatios(argc, argv, Reporter);
}
