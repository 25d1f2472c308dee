// The ribbon pager 1024x150 with 8 tabs and on its active page 3 groups of 8 glow buttons, in
// Office 2016 White (the flat look) and Office 2007 Luna: a full repaint, and one tick of a tab's
// hover fade with its repaint; and the squeezing of 40 tabs into a band, their widths measured.
// The reference is the framework's page control with the same 8 captions and, on its active
// sheet, 3 panels of the same 8 buttons, repainted whole; it measures each caption once and keeps
// its layout, as the pager does. Aims: the repaint under 4 ms and at most 3 times the reference, a
// fade tick under 0.5 ms, the squeeze under 0.1 ms.
// A look switch of a builder-sized ribbon form through its form styler (Office 2016 White and
// Office 2007 Luna in turn: leaving and entering the flat look), repainted, against a plain repaint
// of the same form. Aim: a switch under 50 ms.
// Adding 1,000, 4,000 and 16,000 tabs to a pager: the time per tab stays flat. The first layout
// of 5,000, 10,000 and 20,000 tabs, narrowed to fit, per tab about what the same number of tabs
// already at their least costs.
// The ribbon's state read from a settings file of 1, 10 and 100 MB: the time per MB stays flat and
// the heap the read holds at its peak does not grow with the file.
// A ribbon form with 10,000, 100,000 and 1,000,000 tab groups read from its form file and painted:
// the time and the heap kept per group stay flat; a repaint of it with the mouse over its tabs
// costs the same at every size.
// An application menu with 10,000, 100,000 and 1,000,000 recent entries read from its form file:
// the time and the heap kept per entry stay flat.
#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"

#include <malloc.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <memory>
#include <new>

#include "graphics/GraphicsClasses.h"
#include "markup/MarkupClasses.h"
#include "platform/core/Streaming.h"
#include "platform/forms/ComCtrls.h"
#include "platform/forms/FormsClasses.h"
#include "platform/forms/StdCtrls.h"
#include "platform/rtl/SysUtils.h"
#include "platform/user/UserTesting.h"
#include "platform/win/Clock.h"
#include "ribbon/RibbonClasses.h"
#include "ribbon/RibbonForm.h"
#include "ribbon/RibbonPager.h"
#include "ribbon/VazAppStyler.h"
#include "ribbon/VazPreviewMenuPanel.h"
#include "ribbon/VazToolBarStylers.h"
#include "tests/support/TempFolder.h"
#include "toolbarlook/ToolBarLookClasses.h"
#include "toolbars/ToolBarsClasses.h"

// The bytes the heap holds through operator new, and their peak since the last ResetPeak.
std::atomic<size_t> HeapLive{0}, HeapPeak{0};

void* operator new(size_t Size) {
    void* P = malloc(Size ? Size : 1);
    if (!P) throw std::bad_alloc();
    const size_t Live = HeapLive += malloc_usable_size(P);
    for (size_t Peak = HeapPeak; Live > Peak && !HeapPeak.compare_exchange_weak(Peak, Live);) {}
    return P;
}

void operator delete(void* P) noexcept {
    if (!P) return;
    HeapLive -= malloc_usable_size(P);
    free(P);
}

void operator delete(void* P, size_t) noexcept { operator delete(P); }
void* operator new[](size_t Size) { return operator new(Size); }
void* operator new(size_t Size, const std::nothrow_t&) noexcept {
    try {
        return operator new(Size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](size_t Size, const std::nothrow_t& Tag) noexcept { return operator new(Size, Tag); }
void operator delete[](void* P) noexcept { operator delete(P); }
void operator delete[](void* P, size_t) noexcept { operator delete(P); }

namespace {

void ResetHeapPeak() { HeapPeak = HeapLive.load(); }

constexpr Integer Width = 1024, Height = 150, Tabs = 8, Groups = 3, Buttons = 8;
const char* const TabCaptions[Tabs] = {"Home", "Insert", "Design", "Layout", "References", "Mailings", "Review", "View"};
const char* const ButtonCaptions[Buttons] = {"Paste", "Cut", "Copy", "Format", "Bold", "Italic", "Find", "Replace"};

void Repaint(TWinControl* Control) {
    RedrawWindow(Control->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

TManualClock& Clock() {
    static TManualClock C;
    static bool Set = (SetClock(&C), true);
    (void)Set;
    return C;
}

// Each fixture's form in a band of the screen of its own, so that the mouse finds the one meant.
std::unique_ptr<TForm> MakeForm(Integer Top, Integer FormWidth = Width) {
    auto Form = std::make_unique<TForm>(nullptr);
    Form->SetBorderStyle(TFormBorderStyle::bsNone);
    Form->SetBounds(0, Top, FormWidth, Height);
    return Form;
}

// The tabs, and on the active page the groups of buttons.
void AddPagesAndGroups(TVazToolBarPager* Pager, TComponent* Owner) {
    for (const char* Caption : TabCaptions) Pager->AddVazPage(Caption);
    Pager->SetActivePageIndex(0);
    for (Integer G = 0; G < Groups; ++G) {
        TVazToolBar* Group = Pager->VazPages(0)->CreateVazToolBar();
        Group->SetCaption("Group " + IntToStr(G + 1));
        for (const char* Caption : ButtonCaptions) {
            auto* Button = new TVazGlowButton(Owner);
            Button->SetCaption(Caption);
            Button->SetParent(Group);
        }
    }
}

// The ribbon in one look.
struct TRibbon {
    std::unique_ptr<TForm> Form;
    TVazToolBarPager* Pager = nullptr;

    TRibbon(TToolBarStyle Look, Integer Top) : Form(MakeForm(Top)) {
        Clock();
        auto* Styler = new TVazToolBarOfficeStyler(Form.get());
        Styler->SetStyle(Look);
        Pager = new TVazToolBarPager(Form.get());
        Pager->SetParent(Form.get());
        Pager->SetToolBarStyler(Styler);
        Pager->SetAlign(TAlign::alClient);
        Pager->Update();  // a pager made in code is brought up as loading would
        AddPagesAndGroups(Pager, Form.get());
        Styler->SetStyle(Look);
        Form->Show();
        ProcessPendingMessages();
    }
};

TRibbon& Flat() {
    static TRibbon R(TToolBarStyle::bsOffice2016White, 0);
    return R;
}

TRibbon& Luna() {
    static TRibbon R(TToolBarStyle::bsOffice2007Luna, 200);
    return R;
}

void BM_RibbonRepaint2016White(benchmark::State& State) {
    TRibbon& R = Flat();
    for (auto _ : State) Repaint(R.Pager);
    State.SetItemsProcessed(State.iterations());
}

void BM_RibbonRepaint2007Luna(benchmark::State& State) {
    TRibbon& R = Luna();
    for (auto _ : State) Repaint(R.Pager);
    State.SetItemsProcessed(State.iterations());
}

// One tick of a tab fading in, with the repaint it asks for; after five ticks the mouse moves to
// another tab, untimed.
void BM_RibbonFadeStep(benchmark::State& State) {
    TRibbon& R = Luna();
    Integer Tab = 1, Ticks = 0;
    const auto Hover = [&] {
        const TRect T = R.Pager->GetTabRect(Tab);
        TestMouseMove(R.Pager->ClientToScreen({(T.Left + T.Right) / 2, (T.Top + T.Bottom) / 2}));
    };
    GlowSpeed = 20;
    Hover();
    for (auto _ : State) {
        Clock().Advance(20);
        ProcessPendingMessages();
        if (++Ticks == 5) {
            State.PauseTiming();
            Tab = Tab % (Tabs - 1) + 1;
            Hover();
            Ticks = 0;
            State.ResumeTiming();
        }
    }
    State.SetItemsProcessed(State.iterations());
}

// 40 tabs measured once, squeezed into a band a third narrower than they want and widened back
// in turn; the band's change is untimed.
void BM_RibbonFitTabs(benchmark::State& State) {
    auto Form = MakeForm(600, 4000);
    auto* Pager = new TVazToolBarPager(Form.get());
    Pager->SetParent(Form.get());
    Pager->SetAlign(TAlign::alClient);
    Pager->Update();
    for (Integer I = 0; I < 40; ++I) Pager->AddVazPage(String(TabCaptions[I % Tabs]) + " " + IntToStr(I));
    Form->Show();
    ProcessPendingMessages();
    Pager->UpdateTabMetrics();
    const Integer Full = Pager->GetAllTabsWidth(), Spare = std::max(Pager->GetTabsRect().Width() - Full, 0);
    bool Narrow = false;
    for (auto _ : State) {
        State.PauseTiming();
        Narrow = !Narrow;
        Pager->SetPageRightMargin(Narrow ? Spare + Full / 3 : 0);
        State.ResumeTiming();
        Pager->FitTabs();
    }
    State.SetItemsProcessed(State.iterations());
}

// A shown form filled by a pager without pages, brought up as loading would.
std::unique_ptr<TForm> ShownPagerForm(TVazToolBarPager*& Pager) {
    auto Form = MakeForm(600, Width);
    Pager = new TVazToolBarPager(Form.get());
    Pager->SetParent(Form.get());
    Pager->SetAlign(TAlign::alClient);
    Pager->Update();
    Form->Show();
    ProcessPendingMessages();
    return Form;
}

// N tabs added one by one to a shown pager, as a program that makes its ribbon in code does; the
// row is laid out once, when it is next painted. Counted per tab: the time of one add should not
// grow with the tabs already there. The form's making and freeing are untimed.
void BM_RibbonAddTabs(benchmark::State& State) {
    const Integer Count = Integer(State.range(0));
    for (auto _ : State) {
        State.PauseTiming();
        TVazToolBarPager* Pager = nullptr;
        auto Form = ShownPagerForm(Pager);
        State.ResumeTiming();
        for (Integer I = 0; I < Count; ++I) Pager->AddVazPage(String(TabCaptions[I % Tabs]) + " " + IntToStr(I));
        UpdateWindow(Pager->Handle());
        State.PauseTiming();
        Form.reset();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * Count);
}

// The first layout of a shown pager of N tabs after they were added: tabs that want far more than
// the band are narrowed, widest first. The plain input is as many one-letter tabs, already
// at their least. Counted per tab: the layout should cost about what the plain one does.
void FitManyTabs(benchmark::State& State, bool Wide) {
    const Integer Count = Integer(State.range(0));
    for (auto _ : State) {
        State.PauseTiming();
        TVazToolBarPager* Pager = nullptr;
        auto Form = ShownPagerForm(Pager);
        for (Integer I = 0; I < Count; ++I) Pager->AddVazPage(Wide ? String(TabCaptions[I % Tabs]) + " " + IntToStr(I) : "a");
        State.ResumeTiming();
        Pager->FitTabs();
        State.PauseTiming();
        if (Wide && Pager->VazPages(Count - 1)->FTabClientWidth == Pager->VazPages(Count - 1)->FTabRealClientWidth)
            State.SkipWithError("the tabs were not narrowed");
        Form.reset();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * Count);
}

void BM_RibbonNarrowManyTabs(benchmark::State& State) { FitManyTabs(State, true); }
void BM_RibbonFitManyLeastTabs(benchmark::State& State) { FitManyTabs(State, false); }

// N MB of settings kept by others, and after them the ribbon's section, as a section first saved
// into a file that already holds others lies. Counted per MB; the heap the read held at its peak
// above what it started with is reported.
void BM_RibbonLoadStateFromLargeFile(benchmark::State& State) {
    const Integer MB = Integer(State.range(0));
    TTempFolder Folder;
    {
        const String Line = "Key=a value some other component keeps\r\n";
        String Block;
        while (Block.size() < 1'000'000) Block += Line;
        std::unique_ptr<TFileStream> File = std::make_unique<TFileStream>(Folder.File("settings.ini"), fmCreate);
        File->WriteBuffer("[Other]\r\n", 9);
        for (Integer I = 0; I < MB; ++I) File->WriteBuffer(Block.data(), Int64(Block.size()));
        const String Ribbon = "[Ribbon]\r\nMinimized=1\r\nShowQATBelow=0\r\n\r\n";
        File->WriteBuffer(Ribbon.data(), Int64(Ribbon.size()));
    }
    auto Form = MakeForm(600, Width);
    auto* Pager = new TVazToolBarPager(Form.get());
    Pager->SetParent(Form.get());
    Pager->Update();
    Pager->Persistence()->SetLocation(TPersistenceLocation::plIniFile);
    Pager->Persistence()->SetKey(Folder.File("settings.ini"));
    Pager->Persistence()->SetSection("Ribbon");
    Pager->Persistence()->SetEnabled(true);
    size_t Held = 0;
    for (auto _ : State) {
        State.PauseTiming();
        Pager->Expand();
        const size_t Before = HeapLive;
        ResetHeapPeak();
        State.ResumeTiming();
        Pager->LoadState();
        Held = std::max(Held, HeapPeak - Before);
    }
    if (Pager->Expanded()) State.SkipWithError("the state was not read");
    Pager->Persistence()->SetEnabled(false);  // nothing to save on the way out
    State.SetItemsProcessed(State.iterations() * MB);
    State.counters["peak_heap_KB"] = double(Held) / 1024;
}

// The form file of a ribbon form with three pages whose tab groups are N groups of one tab each,
// numbered on past the pages, as a program that writes its groups in a loop makes them. The
// classes it names are registered.
String RibbonFormWithTabGroups(Integer N) {
    static const bool Registered = (RegisterFormsClasses(), RegisterGraphicsClasses(), RegisterMarkupClasses(),
                                    RegisterToolBarLookClasses(), RegisterToolBarsClasses(), RegisterRibbonClasses(), true);
    (void)Registered;
    std::ifstream Seed(SHIPWRIGHT_SOURCE_DIR "/fuzz/formfile/seeds/ribbonform.txt");
    std::stringstream Text;
    Text << Seed.rdbuf();
    const String Form = Text.str();
    const size_t Start = Form.find("    TabGroups = <"), End = Form.find(">\n", Start) + 2;
    String Groups = "    TabGroups = <";
    for (Integer I = 0; I < N; ++I)
        Groups += "\n      item\n        Caption = 'Group " + IntToStr(I) + "'\n        TabIndexStart = " + IntToStr(I) +
                  "\n        TabIndexEnd = " + IntToStr(I) + "\n      end";
    return Form.substr(0, Start) + Groups + ">\n" + Form.substr(End);
}

// File read into a root that Make gives, then Then run on it, timed and counted per item (of N).
// The heap the root keeps per item, and the most the read held, are reported under Item's name;
// the making of the root and the freeing of it are untimed.
template <typename TMake, typename TThen>
void ReadFormFile(benchmark::State& State, const String& File, Integer N, const String& Item, TMake Make, TThen Then) {
    double Kept = 0, Peak = 0;
    for (auto _ : State) {
        State.PauseTiming();
        auto Root = Make();
        TMemoryStream Stream;
        Stream.WriteBuffer(File.data(), Int64(File.size()));
        Stream.SetPosition(0);
        const size_t Before = HeapLive;
        ResetHeapPeak();
        State.ResumeTiming();
        ReadForm(&Stream, Root.get());
        Then(Root.get());
        State.PauseTiming();
        Kept = double(HeapLive - Before) / N;
        Peak = double(HeapPeak - Before) / N;
        Root.reset();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * N);
    State.counters["heap_per_" + Item + "_B"] = Kept;
    State.counters["peak_per_" + Item + "_B"] = Peak;
}

// Read into a ribbon form and shown with its first paint; counted per group.
void BM_RibbonFormTabGroupsReadAndPaint(benchmark::State& State) {
    const Integer N = Integer(State.range(0));
    Clock();
    const auto Make = [] {
        auto Form = std::make_unique<TVazToolBarForm>(nullptr);
        Form->AfterConstruction();
        return Form;
    };
    ReadFormFile(State, RibbonFormWithTabGroups(N), N, "group", Make, [](TForm* Form) {
        Form->Show();
        UpdateWindow(Form->Handle());
        ProcessPendingMessages();
    });
}

// The same form, read untimed: a whole repaint of the ribbon, its buttons painting the background
// they stand on, and the mouse moved over the tab row and back. A paint costs what shows, however
// many groups lie past the tabs.
void BM_RibbonFormTabGroupsRepaint(benchmark::State& State) {
    const Integer N = Integer(State.range(0));
    auto Form = std::make_unique<TVazToolBarForm>(nullptr);
    Form->AfterConstruction();
    {
        const String File = RibbonFormWithTabGroups(N);
        TMemoryStream Stream;
        Stream.WriteBuffer(File.data(), Int64(File.size()));
        Stream.SetPosition(0);
        ReadForm(&Stream, Form.get());
    }
    Form->Show();
    ProcessPendingMessages();
    auto* Pager = static_cast<TVazToolBarPager*>(Form->FindComponent("Ribbon"));
    const TRect Tab = Pager->GetTabRect(0);
    const TPoint OverTab = Pager->ClientToScreen({(Tab.Left + Tab.Right) / 2, (Tab.Top + Tab.Bottom) / 2});
    const TPoint Below = Pager->ClientToScreen({Tab.Left, Pager->Height() - 5});
    for (auto _ : State) {
        Repaint(Pager);
        TestMouseMove(OverTab);
        TestMouseMove(Below);
        ProcessPendingMessages();
    }
    State.SetItemsProcessed(State.iterations());
}

// A ribbon form as the builder's main window is: the ribbon, a quick access toolbar of six
// buttons, the toolbar styler and the form styler.
struct TBuilderForm {
    std::unique_ptr<TVazToolBarForm> Form = std::make_unique<TVazToolBarForm>(nullptr);
    TVazFormStyler* Looks = nullptr;

    TBuilderForm() {
        Clock();
        Form->SetBounds(0, 800, Width, 400);
        Form->AfterConstruction();
        auto* Styler = new TVazToolBarOfficeStyler(Form.get());
        auto* Pager = new TVazToolBarPager(Form.get());
        Pager->SetParent(Form.get());
        Pager->SetToolBarStyler(Styler);
        Pager->Update();
        AddPagesAndGroups(Pager, Form.get());
        auto* Bar = new TVazQuickAccessToolBar(Form.get());
        Bar->SetParent(Pager);
        for (Integer B = 0; B < 6; ++B) {
            auto* Button = new TVazGlowButton(Form.get());
            Button->SetBounds(100 + B, 0, 22, 22);
            Button->SetParent(Bar);
        }
        Looks = new TVazFormStyler(Form.get());
        Looks->SetAppColor(TColor(0x00E39E00));
        Looks->SetStyle(TVexonStyle::tsOffice2016White);
        Form->Show();
        ProcessPendingMessages();
    }
};

TBuilderForm& Builder() {
    static TBuilderForm F;
    return F;
}

void BM_FormStylerLookSwitch(benchmark::State& State) {
    TBuilderForm& F = Builder();
    bool Flat = true;
    for (auto _ : State) {
        Flat = !Flat;
        F.Looks->SetStyle(Flat ? TVexonStyle::tsOffice2016White : TVexonStyle::tsOffice2007Luna);
        ProcessPendingMessages();
        Repaint(F.Form.get());
    }
    State.SetItemsProcessed(State.iterations());
}

void BM_BuilderFormRepaint(benchmark::State& State) {
    TBuilderForm& F = Builder();
    for (auto _ : State) Repaint(F.Form.get());
    State.SetItemsProcessed(State.iterations());
}

// ---------------------------------------------------------------------------------------------
// The reference: the framework's page control with the same captions and buttons

struct TPageControlForm {
    std::unique_ptr<TForm> Form = MakeForm(400);
    TPageControl* Pages = nullptr;

    TPageControlForm() {
        Clock();
        Pages = new TPageControl(Form.get());
        Pages->SetParent(Form.get());
        Pages->SetAlign(TAlign::alClient);
        for (const char* Caption : TabCaptions) {
            auto* Sheet = new TTabSheet(Form.get());
            Sheet->SetPageControl(Pages);
            Sheet->SetCaption(Caption);
        }
        TTabSheet* First = Pages->Pages(0);
        Pages->SetActivePage(First);
        for (Integer G = 0; G < Groups; ++G) {
            auto* Group = new TPanel(Form.get());
            Group->SetParent(First);
            Group->SetBounds(3 + G * 300, 3, 296, 90);
            Group->SetCaption("Group " + IntToStr(G + 1));
            for (Integer B = 0; B < Buttons; ++B) {
                auto* Button = new TButton(Form.get());
                Button->SetParent(Group);
                Button->SetBounds(4 + (B % 4) * 72, 4 + (B / 4) * 26, 70, 24);
                Button->SetCaption(ButtonCaptions[B]);
            }
        }
        Form->Show();
        ProcessPendingMessages();
    }
};

void BM_PageControlRepaint(benchmark::State& State) {
    static TPageControlForm F;
    for (auto _ : State) Repaint(F.Pages);
    State.SetItemsProcessed(State.iterations());
}

// ---------------------------------------------------------------------------------------------
// The application menu with 8 items and 100 recent entries: opening it (layout and first paint),
// and its paging slide, counted in 5-pixel steps. The reference paints a list box with the same
// 108 lines.

constexpr Integer MenuItemCount = 8, RecentCount = 100;

String RecentTitle(Integer I) { return "release" + IntToStr(I + 1) + ".upd"; }

struct TMenuForm {
    std::unique_ptr<TForm> Form = MakeForm(800, 200);
    TVazPreviewMenu* Menu = nullptr;

    TMenuForm() {
        Clock();
        Menu = new TVazPreviewMenu(Form.get());
        for (Integer I = 0; I < MenuItemCount; ++I) Menu->MenuItems()->Add()->SetCaption(ButtonCaptions[I]);
        Menu->SetSubMenuCaption("Recent Projects");
        for (Integer I = 0; I < RecentCount; ++I) Menu->SubMenuItems()->Add()->SetTitle(RecentTitle(I));
        Form->Show();
        ProcessPendingMessages();
    }
};

TMenuForm& MenuForm() {
    static TMenuForm F;
    return F;
}

void BM_PreviewMenuOpen(benchmark::State& State) {
    TMenuForm& F = MenuForm();
    for (auto _ : State) {
        F.Menu->ShowMenu(0, 0);
        UpdateWindow(F.Menu->PreviewMenuWindow()->Handle());
        State.PauseTiming();
        F.Menu->HideMenu();
        ProcessPendingMessages();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations());
}

// A page down and back up, each a whole slide; an item is one 5-pixel step.
void BM_PreviewMenuSlideStep(benchmark::State& State) {
    TMenuForm& F = MenuForm();
    F.Menu->ShowMenu(0, 0);
    ProcessPendingMessages();
    TVazPreviewMenuPanel* Panel = F.Menu->Panel();
    const Integer Steps = std::max(1, Panel->SubMenuVisibleItemCount() * Panel->SubMenuItemHeightDPI() / 5);
    for (auto _ : State) {
        Panel->ScrollSubMenuDown();
        Panel->ScrollSubMenuUp();
    }
    State.SetItemsProcessed(State.iterations() * 2 * Steps);
    F.Menu->HideMenu();
    ProcessPendingMessages();
}

// The form file of a form with an application menu whose recent list holds N entries.
String AppMenuWithEntries(Integer N) {
    static const bool Registered = (RegisterFormsClasses(), RegisterClasses<TVazPreviewMenu>(), true);
    (void)Registered;
    String Text = "object Form1: TForm\n  object VazPreviewMenu1: TVazPreviewMenu\n"
                  "    SubMenuCaption = 'Recent Projects'\n    SubMenuItems = <";
    for (Integer I = 0; I < N; ++I)
        Text += "\n      item\n        Title = '/home/user/Projects/" + RecentTitle(I) + "'\n      end";
    return Text + ">\n  end\nend\n";
}

void BM_AppMenuEntriesRead(benchmark::State& State) {
    const Integer N = Integer(State.range(0));
    Clock();
    const auto Make = [] { return std::make_unique<TForm>(nullptr); };
    ReadFormFile(State, AppMenuWithEntries(N), N, "entry", Make, [&](TForm* Form) {
        auto* Menu = dynamic_cast<TVazPreviewMenu*>(Form->FindComponent("VazPreviewMenu1"));
        if (!Menu || Menu->SubMenuItems()->Count() != N) State.SkipWithError("the entries were not read");
    });
}

void BM_ListBoxRepaint108(benchmark::State& State) {
    static std::unique_ptr<TForm> Form = MakeForm(1000, 400);
    static TListBox* List = [] {
        auto* L = new TListBox(Form.get());
        L->SetParent(Form.get());
        L->SetBounds(0, 0, 400, 108 * 16 + 4);
        for (Integer I = 0; I < MenuItemCount; ++I) L->Items()->Add(ButtonCaptions[I]);
        for (Integer I = 0; I < RecentCount; ++I) L->Items()->Add(RecentTitle(I));
        Form->SetHeight(L->Height());
        Form->Show();
        ProcessPendingMessages();
        return L;
    }();
    for (auto _ : State) Repaint(List);
    State.SetItemsProcessed(State.iterations());
}

}  // namespace

BENCHMARK(BM_PreviewMenuOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewMenuSlideStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListBoxRepaint108)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RibbonRepaint2016White)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RibbonRepaint2007Luna)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageControlRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RibbonFadeStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RibbonFitTabs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RibbonAddTabs)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RibbonNarrowManyTabs)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_RibbonFitManyLeastTabs)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_RibbonLoadStateFromLargeFile)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RibbonFormTabGroupsReadAndPaint)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RibbonFormTabGroupsRepaint)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppMenuEntriesRead)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FormStylerLookSwitch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuilderFormRepaint)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The repaints have a ratio to aim at; the fade tick and the squeeze have time limits.
    TRatioReporter Reporter({
        {"repaint Office 2016 White / page control", "BM_RibbonRepaint2016White", {"BM_PageControlRepaint"}, 3.0},
        {"repaint Office 2007 Luna / page control", "BM_RibbonRepaint2007Luna", {"BM_PageControlRepaint"}, 3.0},
        {"application menu opening / list box of 108 lines", "BM_PreviewMenuOpen", {"BM_ListBoxRepaint108"}, 0},
        {"look switch / repaint of the same form", "BM_FormStylerLookSwitch", {"BM_BuilderFormRepaint"}, 0},
    });
    return RunBenchmarksWithRatios(argc, argv, Reporter);
}
