// Opening a 200-item Office popup menu (icons, notes, shortcuts, side bar): the engine measures
// and paints every item, against the framework's own popup of the same items drawn by the
// platform, in the same run. Each iteration opens the menu, lets it paint and closes it when the
// menu loop first idles.
#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"
#include "platform/forms/Forms.h"
#include "platform/forms/ImgList.h"
#include "platform/user/Menu.h"
#include "toolbarlook/VazMenus.h"

namespace {

LRESULT EndAtIdle(int Code, WPARAM WParam, LPARAM LParam) {
    auto* Call = reinterpret_cast<CWPSTRUCT*>(LParam);
    if (Code >= 0 && Call->message == WM_ENTERIDLE && Call->wParam == MSGF_MENU) EndMenu();
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

struct TItems {
    TImageList Images{nullptr};

    TItems() {
        Images.SetSize(16, 16);
        TBitmap Icon(16, 16);
        for (int I = 0; I < 8; ++I) {
            Icon.Canvas()->Brush()->SetColor(TColor(RGB(30 * I, 100, 255 - 30 * I)));
            Icon.Canvas()->FillRect({0, 0, 16, 16});
            Images.AddMasked(&Icon, clFuchsia);
        }
    }
    // 200 items: every fourth a separator-free item with a note line, every item an icon and a shortcut.
    void Fill(TPopupMenu& Menu, bool Notes) {
        Menu.SetImages(&Images);
        for (int I = 0; I < 200; ++I) {
            auto* Item = new TMenuItem(&Menu);
            String Caption = "Item number " + std::to_string(I);
            if (Notes && I % 4 == 0) Caption += "\\nWhat the item does";
            Item->SetCaption(Caption);
            Item->SetImageIndex(I % 8);
            Item->SetShortCut(ShortCut(WORD('A' + I % 26), {TShiftStateItem::ssCtrl}));
            Item->SetBreak(I > 0 && I % 50 == 0 ? TMenuBreak::mbBarBreak : TMenuBreak::mbNone);
            Menu.Items()->Add(Item);
        }
    }
};

void Open(benchmark::State& State, TPopupMenu& Menu) {
    HHOOK Hook = SetWindowsHookEx(WH_CALLWNDPROC, EndAtIdle, nullptr, GetCurrentThreadId());
    for (auto _ : State) Menu.Popup(200, 100);
    UnhookWindowsHookEx(Hook);
}

void BM_OfficePopup200(benchmark::State& State) {
    TItems Items;
    TVazPopupMenu Menu(nullptr);
    Menu.GetCurrentMenuStyler()->SideBar()->SetVisible(true);
    Menu.GetCurrentMenuStyler()->SideBar()->SetCaption("Shipwright");
    Menu.GetCurrentMenuStyler()->SideBar()->SetVisibleIn(TSideBarVisibleIn::viAnyLevel);
    Items.Fill(Menu, true);
    Open(State, Menu);
}
BENCHMARK(BM_OfficePopup200)->Unit(benchmark::kMillisecond);

void BM_PlatformPopup200(benchmark::State& State) {
    TItems Items;
    TPopupMenu Menu(nullptr);
    Items.Fill(Menu, false);
    Open(State, Menu);
}
BENCHMARK(BM_PlatformPopup200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    TRatioReporter Reporter({{"Office popup of 200 items", "BM_OfficePopup200", {"BM_PlatformPopup200"}, 3}});
    return RunBenchmarksWithRatios(argc, argv, Reporter);
}
