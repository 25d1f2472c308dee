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
#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"

#include <memory>

#include "controls/VazGlowButton.h"
#include "pages/VazOfficePager.h"
#include "platform/forms/ImgList.h"
#include "platform/forms/PngImage.h"
#include "platform/rtl/SysUtils.h"
#include "platform/user/Menu.h"
#include "platform/user/UserTesting.h"
#include "toolbarlook/VazMenus.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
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

}  // namespace

BENCHMARK(BM_GlowButtons60)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_QPushButtons60)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_OfficePopup200)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_QMenu200)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Pager60)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_QTabBar60)->Unit(benchmark::kMillisecond)->Repetitions(5);

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication App(argc, argv);
    QFont Font("Liberation Sans");
    Font.setPixelSize(11);
    QApplication::setFont(Font);
    TRatioReporter Reporter({{"60 glow buttons / QPushButton", "BM_GlowButtons60", {"BM_QPushButtons60"}, 2.0},
                             {"Office popup of 200 / QMenu", "BM_OfficePopup200", {"BM_QMenu200"}, 2.0},
                             {"Pager of 60 / QTabBar", "BM_Pager60", {"BM_QTabBar60"}, 2.0}});
    return RunBenchmarksWithRatios(argc, argv, Reporter);
}
