// Components against their Qt 6 counterparts drawing the same thing offscreen, in one run:
// - Buttons: a full repaint of a 1000x700 form with 60 glow buttons (a 32-pixel picture, a caption,
//   a line of notes) against 60 QPushButtons with the same icon and caption, in the same places.
// - Menu: opening the 200-item Office popup of the menus benchmark (icons, shortcuts, a column
//   every 50 items, a note line on every fourth item, a side bar), letting it paint and closing
//   it, against a QMenu of the same 200 items (icons, captions, shortcuts; it has no note lines or
//   side bar) shown, painted and hidden.
// - Tabs: a full repaint of an 800x600 Office pager with 60 pages in rows (and the active page's
//   body) against a QTabBar of the same 60 captions, wide enough to draw every tab in one row.
// Aim: each at most twice its Qt counterpart.
// - Ribbon: a 150-pixel high ribbon pager of 8 pages, each holding 4 groups of 6 glow buttons with
//   the same 32-pixel picture and a caption, in Office 2016 White, against a QTabWidget of the same
//   8 pages, each holding 4 group boxes of the same 6 QToolButtons (icon above the caption): a full
//   repaint; a switch to the next page, repainted; and a resize through five widths and back, one
//   width a step, repainted, once where each step collapses or expands a group of ours and once
//   where the steps only take its buttons from one size to another. Both sides repaint the whole
//   window after each change and are timed by the CPU time of the whole process. Aim: each at most
//   1.2 times Qt.
#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"

#include <algorithm>
#include <array>
#include <memory>

#include "controls/VazGlowButton.h"
#include "pages/VazOfficePager.h"
#include "platform/forms/Forms.h"
#include "platform/forms/ImgList.h"
#include "platform/forms/PngImage.h"
#include "platform/rtl/SysUtils.h"
#include "platform/user/Menu.h"
#include "platform/user/UserTesting.h"
#include "ribbon/RibbonPager.h"
#include "ribbon/VazToolBarStylers.h"
#include "toolbarlook/VazMenus.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPaintEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>

namespace {

// ---------------------------------------------------------------------------------------------
// Buttons

constexpr Integer ButtonCount = 60;
const char* const ButtonNotes = "A line of notes";

// The same 32-pixel round picture on both sides.
std::vector<uint32_t> GlyphPixels() {
    std::vector<uint32_t> Pixels;
    for (Integer Y = 0; Y < 32; ++Y)
        for (Integer X = 0; X < 32; ++X) {
            const Integer DX = X - 16, DY = Y - 16;
            Pixels.push_back(DX * DX + DY * DY < 225 ? 0xFF3070C0 : 0x00000000);
        }
    return Pixels;
}

TRect ButtonBounds(Integer I) { return Bounds((I % 6) * 160 + 8, (I / 6) * 66 + 8, 150, 60); }

void BM_GlowButtons60(benchmark::State& State) {
    Application->SetUnattended(true);
    TForm Form(nullptr);
    Form.SetBounds(0, 0, 1000, 700);
    Form.Font()->SetName("Liberation Sans");
    TPngImage Png;
    Png.SetPixels(32, 32, GlyphPixels());
    TMemoryStream Data;
    Png.SaveToStream(&Data);
    for (Integer I = 0; I < ButtonCount; ++I) {
        auto* B = new TVazGlowButton(&Form);
        const TRect R = ButtonBounds(I);
        B->SetBounds(R.Left, R.Top, R.Width(), R.Height());
        B->SetCaption("Button " + IntToStr(I));
        B->Notes()->Add(ButtonNotes);
        B->SetLayout(VazGlowButton::TButtonLayout::blGlyphLeftAdjusted);
        Data.SetPosition(0);
        B->Picture()->LoadFromStream(&Data);
        B->SetComponentStyle(TVexonStyle::tsOffice2007Luna);
        B->SetParent(&Form);
    }
    Form.Show();
    ProcessPendingMessages();
    for (auto _ : State)
        RedrawWindow(Form.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void BM_QPushButtons60(benchmark::State& State) {
    QWidget Form;
    Form.resize(1000, 700);
    const std::vector<uint32_t> Pixels = GlyphPixels();
    const QIcon Icon(QPixmap::fromImage(
        QImage(reinterpret_cast<const uchar*>(Pixels.data()), 32, 32, QImage::Format_ARGB32).copy()));
    for (Integer I = 0; I < ButtonCount; ++I) {
        auto* B = new QPushButton(Icon, QString::fromStdString("Button " + IntToStr(I)) + "\n" + ButtonNotes, &Form);
        B->setIconSize({32, 32});
        const TRect R = ButtonBounds(I);
        B->setGeometry(R.Left, R.Top, R.Width(), R.Height());
    }
    QImage Image(Form.size(), QImage::Format_ARGB32_Premultiplied);
    Form.render(&Image);
    for (auto _ : State) Form.render(&Image);
}

// ---------------------------------------------------------------------------------------------
// Menus

constexpr int MenuItems = 200;

String MenuCaption(int I) { return "Item number " + std::to_string(I); }

LRESULT EndAtIdle(int Code, WPARAM WParam, LPARAM LParam) {
    auto* Call = reinterpret_cast<CWPSTRUCT*>(LParam);
    if (Code >= 0 && Call->message == WM_ENTERIDLE && Call->wParam == MSGF_MENU) EndMenu();
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

// Eight 16-pixel squares of colour, as the menus' icons.
TColor IconColour(int I) { return TColor(RGB(30 * I, 100, 255 - 30 * I)); }

void BM_OfficePopup200(benchmark::State& State) {
    TImageList Images(nullptr);
    Images.SetSize(16, 16);
    TBitmap Icon(16, 16);
    for (int I = 0; I < 8; ++I) {
        Icon.Canvas()->Brush()->SetColor(IconColour(I));
        Icon.Canvas()->FillRect({0, 0, 16, 16});
        Images.AddMasked(&Icon, clFuchsia);
    }
    TVazPopupMenu Menu(nullptr);
    Menu.GetCurrentMenuStyler()->SideBar()->SetVisible(true);
    Menu.GetCurrentMenuStyler()->SideBar()->SetCaption("Shipwright");
    Menu.GetCurrentMenuStyler()->SideBar()->SetVisibleIn(TSideBarVisibleIn::viAnyLevel);
    Menu.SetImages(&Images);
    for (int I = 0; I < MenuItems; ++I) {
        auto* Item = new TMenuItem(&Menu);
        Item->SetCaption(MenuCaption(I) + (I % 4 == 0 ? "\\nWhat the item does" : ""));
        Item->SetImageIndex(I % 8);
        Item->SetShortCut(ShortCut(WORD('A' + I % 26), {TShiftStateItem::ssCtrl}));
        Item->SetBreak(I > 0 && I % 50 == 0 ? TMenuBreak::mbBarBreak : TMenuBreak::mbNone);
        Menu.Items()->Add(Item);
    }
    HHOOK Hook = SetWindowsHookEx(WH_CALLWNDPROC, EndAtIdle, nullptr, GetCurrentThreadId());
    for (auto _ : State) Menu.Popup(200, 100);
    UnhookWindowsHookEx(Hook);
}

void BM_QMenu200(benchmark::State& State) {
    QMenu Menu;
    std::vector<QIcon> Icons;
    for (int I = 0; I < 8; ++I) {
        QPixmap Square(16, 16);
        const TColor C = IconColour(I);
        Square.fill(QColor(GetRValue(C), GetGValue(C), GetBValue(C)));
        Icons.emplace_back(Square);
    }
    for (int I = 0; I < MenuItems; ++I) {
        QAction* Action = Menu.addAction(Icons[size_t(I % 8)], QString::fromStdString(MenuCaption(I)));
        Action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_A + I % 26)));
    }
    QImage Image;
    for (auto _ : State) {
        Menu.popup({200, 100});
        Menu.resize(Menu.sizeHint());  // the offscreen screen would cut the last column off
        if (Image.size() != Menu.size()) Image = QImage(Menu.size(), QImage::Format_ARGB32_Premultiplied);
        Menu.render(&Image);
        Menu.hide();
    }
}

// ---------------------------------------------------------------------------------------------
// Tabs

constexpr Integer PageCount = 60;
const char* const Words[] = {"Version", "Commands", "Application", "Upload", "Custom", "Update", "Files", "Log"};

String PageCaption(Integer I) { return String(Words[I % 8]) + " " + IntToStr(I); }

void BM_Pager60(benchmark::State& State) {
    TForm Form(nullptr);
    Form.SetBorderStyle(TFormBorderStyle::bsNone);
    Form.SetBounds(0, 0, 800, 600);
    auto* Pager = new TVazOfficePager(&Form);
    Pager->SetParent(&Form);
    Pager->SetAlign(TAlign::alClient);
    for (Integer I = 0; I < PageCount; ++I) Pager->AddVazPage(PageCaption(I));
    Pager->SetMultiLine(true);
    Pager->SetActivePageIndex(PageCount / 2);
    Form.Show();
    ProcessPendingMessages();
    for (auto _ : State)
        RedrawWindow(Pager->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void BM_QTabBar60(benchmark::State& State) {
    QTabBar Tabs;
    Tabs.setUsesScrollButtons(false);  // every tab drawn, as the pager draws its rows
    for (Integer I = 0; I < PageCount; ++I) Tabs.addTab(QString::fromStdString(PageCaption(I)));
    Tabs.setCurrentIndex(PageCount / 2);
    Tabs.resize(Tabs.sizeHint());
    QImage Image(Tabs.size(), QImage::Format_ARGB32_Premultiplied);
    Tabs.render(&Image);
    for (auto _ : State) Tabs.render(&Image);
}

// ---------------------------------------------------------------------------------------------
// Ribbon

constexpr Integer RibbonPages = 8, RibbonGroups = 4, RibbonButtons = 6, RibbonHeight = 150;
const char* const RibbonTabs[RibbonPages] = {"Home", "Insert", "Design", "Layout", "References", "Mailings", "Review", "View"};
const char* const RibbonButtonCaptions[RibbonButtons] = {"Paste", "Format", "Bold", "Italic", "Find", "Replace"};
// Full size takes 1159 pixels; the groups' buttons shrink step by step down to 319, below which
// the groups collapse one by one: a step between neighbours of the first widths collapses or
// expands one group of ours, one of the second takes button steps only.
constexpr Integer FullRibbonWidth = 1160;
constexpr std::array<Integer, 5> CollapsingWidths{320, 300, 280, 260, 240};
constexpr std::array<Integer, 5> ButtonStepWidths{FullRibbonWidth, 980, 800, 620, 440};

String GroupCaption(Integer G) { return "Group " + IntToStr(G + 1); }

// Through the widths and back: 0 1 2 3 4 3 2 1 0 1 ...
template <size_t N>
Integer PingPong(const std::array<Integer, N>& Widths, int64_t Step) {
    const int64_t Period = 2 * int64_t(N) - 2, K = Step % Period;
    return Widths[size_t(K < int64_t(N) ? K : Period - K)];
}

// Each side is made with every page shown once, as a user would have looked at them, and the
// first page shown last.
struct TOurRibbon {
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TVazToolBarPager* Pager = nullptr;

    TOurRibbon() {
        TPngImage Png;
        Png.SetPixels(32, 32, GlyphPixels());
        TMemoryStream Glyph;
        Png.SaveToStream(&Glyph);
        Form->SetBorderStyle(TFormBorderStyle::bsNone);
        Form->SetBounds(0, 0, FullRibbonWidth, RibbonHeight);
        auto* Styler = new TVazToolBarOfficeStyler(Form.get());
        Pager = new TVazToolBarPager(Form.get());
        Pager->SetParent(Form.get());
        Pager->SetToolBarStyler(Styler);
        Pager->SetAlign(TAlign::alClient);
        Pager->Update();  // a pager made in code is brought up as loading would
        for (const char* Caption : RibbonTabs) {
            TVazPage* Page = Pager->VazPages(Pager->AddVazPage(Caption));
            for (Integer G = 0; G < RibbonGroups; ++G) {
                TVazToolBar* Group = Page->CreateVazToolBar();
                Group->SetCaption(GroupCaption(G));
                Group->SetCompactCaption(GroupCaption(G));
                for (const char* Text : RibbonButtonCaptions) {
                    auto* Button = new TVazGlowButton(Form.get());
                    Button->SetCaption(Text);
                    Button->SetLayout(VazGlowButton::TButtonLayout::blGlyphTop);
                    Glyph.SetPosition(0);
                    Button->Picture()->LoadFromStream(&Glyph);
                    Button->SetAutoSize(true);
                    Button->SetParent(Group);
                }
                Group->SetAutoSize(true);
            }
        }
        Styler->SetStyle(TToolBarStyle::bsOffice2016White);
        Form->Show();
        for (Integer Page = 1; Page <= RibbonPages; ++Page) ShowPage(Page % RibbonPages);
    }
    void Repaint() {
        RedrawWindow(Form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    // The whole window is painted once, by the message loop, with whatever else the change posted.
    void Resize(Integer Width) {
        Form->SetWidth(Width);
        PaintAll();
    }
    void SwitchPage() { ShowPage((Pager->ActivePageIndex() + 1) % RibbonPages); }
    void ShowPage(Integer Page) {
        Pager->SetActivePageIndex(Page);
        PaintAll();
    }
    void PaintAll() {
        RedrawWindow(Form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        ProcessPendingMessages();
    }
    Integer CollapsedGroups() {
        Integer Count = 0;
        for (TVazCustomToolBar* T : Pager->ActivePage()->VazToolBars()) Count += T->IsCompact();
        return Count;
    }
};

struct TQtRibbon : QObject {
    QTabWidget Tabs;
    int WholePaints = 0;  // paints of the whole window, counted to check the work each change does

    TQtRibbon() {
        const std::vector<uint32_t> Pixels = GlyphPixels();
        const QIcon Icon(QPixmap::fromImage(
            QImage(reinterpret_cast<const uchar*>(Pixels.data()), 32, 32, QImage::Format_ARGB32).copy()));
        for (const char* Caption : RibbonTabs) {
            auto* Page = new QWidget;
            auto* Row = new QHBoxLayout(Page);
            for (Integer G = 0; G < RibbonGroups; ++G) {
                auto* Box = new QGroupBox(QString::fromStdString(GroupCaption(G)));
                auto* Buttons = new QHBoxLayout(Box);
                for (const char* Text : RibbonButtonCaptions) {
                    auto* Button = new QToolButton;
                    Button->setText(Text);
                    Button->setIcon(Icon);
                    Button->setIconSize({32, 32});
                    Button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
                    Buttons->addWidget(Button);
                }
                Row->addWidget(Box);
            }
            Row->addStretch();
            Tabs.addTab(Page, Caption);
        }
        Tabs.installEventFilter(this);
        Tabs.resize(FullRibbonWidth, RibbonHeight);
        Tabs.show();
        for (Integer Page = 1; Page <= RibbonPages; ++Page) ShowPage(Page % RibbonPages);
    }
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::Paint && static_cast<QPaintEvent*>(Event)->region() == QRegion(Tabs.rect()))
            ++WholePaints;
        return false;
    }
    void Repaint() { Tabs.repaint(); }
    void Resize(Integer Width) {
        Tabs.resize(Width, RibbonHeight);
        PaintAll();
    }
    void SwitchPage() { ShowPage((Tabs.currentIndex() + 1) % RibbonPages); }
    void ShowPage(Integer Page) {
        Tabs.setCurrentIndex(Page);
        PaintAll();
    }
    // As ours: the whole window is painted once, by the event loop, with whatever else the change
    // posted.
    void PaintAll() {
        Tabs.update();
        QCoreApplication::processEvents();
    }
};

// One ribbon of each side serves every run, made at its first and freed before the application:
// Qt frees some of a window's parts only from its event loop, and ribbons made again and again
// would leave it more to do in each run. Each run starts on the first page at full size.
std::unique_ptr<TOurRibbon> OurRibbon;
std::unique_ptr<TQtRibbon> QtRibbon;

template <typename TRibbon>
TRibbon& RibbonAtStart(std::unique_ptr<TRibbon>& Held) {
    if (!Held) Held = std::make_unique<TRibbon>();
    Held->ShowPage(0);
    Held->Resize(FullRibbonWidth);
    return *Held;
}

TOurRibbon& RibbonAtStart() { return RibbonAtStart(OurRibbon); }
TQtRibbon& QtRibbonAtStart() { return RibbonAtStart(QtRibbon); }

template <typename TRibbon>
void RibbonRepaint(benchmark::State& State, TRibbon& R) {
    for (auto _ : State) R.Repaint();
}

template <typename TRibbon>
void RibbonPageSwitch(benchmark::State& State, TRibbon& R) {
    for (auto _ : State) R.SwitchPage();
}

template <typename TRibbon, const std::array<Integer, 5>& Widths>
void RibbonResize(benchmark::State& State, TRibbon& R) {
    R.Resize(Widths[0]);
    int64_t Step = 0;
    for (auto _ : State) R.Resize(PingPong(Widths, ++Step));
}

// Each change of Qt's paints the whole window once, as each of ours does: checked once, untimed.
template <typename TChange>
bool PaintsOnce(TQtRibbon& R, TChange Change) {
    R.WholePaints = 0;
    Change();
    return R.WholePaints == 1;
}

template <const std::array<Integer, 5>& Widths>
bool PaintsOnceAStep(TQtRibbon& R) {
    for (int64_t Step = 0; Step < 2 * int64_t(Widths.size()); ++Step)
        if (!PaintsOnce(R, [&] { R.Resize(PingPong(Widths, Step)); })) return false;
    return true;
}

void BM_RibbonRepaint(benchmark::State& State) { RibbonRepaint(State, RibbonAtStart()); }
void BM_QtRibbonRepaint(benchmark::State& State) { RibbonRepaint(State, QtRibbonAtStart()); }
void BM_RibbonPageSwitch(benchmark::State& State) { RibbonPageSwitch(State, RibbonAtStart()); }
void BM_QtRibbonPageSwitch(benchmark::State& State) {
    TQtRibbon& R = QtRibbonAtStart();
    if (!PaintsOnce(R, [&] { R.SwitchPage(); })) State.SkipWithError("a switch does not paint the window once");
    RibbonPageSwitch(State, R);
}

// The collapsed groups of each width, on the way down and up again: checked once, untimed.
template <const std::array<Integer, 5>& Widths>
bool CollapsesAsMeant(TOurRibbon& R, bool Collapsing) {
    for (int64_t Step = 0; Step < 2 * int64_t(Widths.size()); ++Step) {
        const Integer Width = PingPong(Widths, Step);
        R.Resize(Width);
        const auto Index = std::find(Widths.begin(), Widths.end(), Width) - Widths.begin();
        if (R.CollapsedGroups() != (Collapsing ? Integer(Index) : 0)) return false;
    }
    return true;
}

void BM_RibbonResizeCollapsing(benchmark::State& State) {
    TOurRibbon& R = RibbonAtStart();
    if (!CollapsesAsMeant<CollapsingWidths>(R, true))
        State.SkipWithError("a width does not collapse one group more than the one before");
    RibbonResize<TOurRibbon, CollapsingWidths>(State, R);
}
void BM_QtRibbonResizeCollapsing(benchmark::State& State) {
    TQtRibbon& R = QtRibbonAtStart();
    if (!PaintsOnceAStep<CollapsingWidths>(R)) State.SkipWithError("a step does not paint the window once");
    RibbonResize<TQtRibbon, CollapsingWidths>(State, R);
}
void BM_RibbonResizeButtonSteps(benchmark::State& State) {
    TOurRibbon& R = RibbonAtStart();
    if (!CollapsesAsMeant<ButtonStepWidths>(R, false)) State.SkipWithError("a group collapses");
    RibbonResize<TOurRibbon, ButtonStepWidths>(State, R);
}
void BM_QtRibbonResizeButtonSteps(benchmark::State& State) {
    TQtRibbon& R = QtRibbonAtStart();
    if (!PaintsOnceAStep<ButtonStepWidths>(R)) State.SkipWithError("a step does not paint the window once");
    RibbonResize<TQtRibbon, ButtonStepWidths>(State, R);
}

}  // namespace

BENCHMARK(BM_GlowButtons60)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_QPushButtons60)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_OfficePopup200)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_QMenu200)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Pager60)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_QTabBar60)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_RibbonRepaint)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Repetitions(5);
BENCHMARK(BM_QtRibbonRepaint)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Repetitions(5);
BENCHMARK(BM_RibbonPageSwitch)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Repetitions(5);
BENCHMARK(BM_QtRibbonPageSwitch)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Repetitions(5);
BENCHMARK(BM_RibbonResizeCollapsing)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Repetitions(5);
BENCHMARK(BM_QtRibbonResizeCollapsing)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Repetitions(5);
BENCHMARK(BM_RibbonResizeButtonSteps)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Repetitions(5);
BENCHMARK(BM_QtRibbonResizeButtonSteps)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Repetitions(5);

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication App(argc, argv);
    QFont Font("Liberation Sans");
    Font.setPixelSize(11);
    QApplication::setFont(Font);
    TRatioReporter Reporter({{"60 glow buttons / QPushButton", "BM_GlowButtons60", {"BM_QPushButtons60"}, 2.0},
                             {"Office popup of 200 / QMenu", "BM_OfficePopup200", {"BM_QMenu200"}, 2.0},
                             {"Pager of 60 / QTabBar", "BM_Pager60", {"BM_QTabBar60"}, 2.0},
                             {"ribbon repaint / QTabWidget", "BM_RibbonRepaint", {"BM_QtRibbonRepaint"}, 1.2},
                             {"ribbon page switch / QTabWidget", "BM_RibbonPageSwitch", {"BM_QtRibbonPageSwitch"}, 1.2},
                             {"ribbon resize, collapsing / QTabWidget", "BM_RibbonResizeCollapsing",
                              {"BM_QtRibbonResizeCollapsing"}, 1.2},
                             {"ribbon resize, button steps / QTabWidget", "BM_RibbonResizeButtonSteps",
                              {"BM_QtRibbonResizeButtonSteps"}, 1.2}});
    const int Result = RunBenchmarksWithRatios(argc, argv, Reporter);
    QtRibbon.reset();
    OurRibbon.reset();
    return Result;
}
