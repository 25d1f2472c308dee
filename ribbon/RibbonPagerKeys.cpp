// The ribbon pager's key tips and keyboard.
#include "ribbon/RibbonPager.h"

void TVazToolBarPager::ShowTabShortCutHints() {}
void TVazToolBarPager::HideTabShortCutHints(bool) {}
void TVazToolBarPager::RestoreFocus() {}
bool TVazToolBarPager::IsWindowWithin(HWND, HWND) { return false; }
TShortCutHintWindow* TVazToolBarPager::CreateShortCutHintWindow() {
    auto* Window = new TShortCutHintWindow(this);
    Window->SetColor(clWhite);
    Window->SetColorTo(FCurrentToolBarStyler->ButtonAppearance()->Color());
    Window->SetParent(this);
    FShortCutHintWinList->Add(Window);
    return Window;
}

void TVazToolBarPager::FreeShortCutHintWindow(TShortCutHintWindow* Window) {
    const Integer Index = FShortCutHintWinList->IndexOf(Window);
    if (Index < 0) return;
    FShortCutHintWinList->SetItems(Index, nullptr);
    delete Window;
}
void TVazToolBarPager::HandleCtrlF1(Word) {}
void TVazToolBarPager::ShortCutTimerExpired(TObject*) {}
void TVazToolBarPager::KeyUp(Word& Key, TShiftState Shift) { TCustomRibbonPager::KeyUp(Key, Shift); }
void TVazToolBarPager::WndProc(TMessage& Message) { TCustomRibbonPager::WndProc(Message); }
bool TVazToolBarPager::HandleKeyMessage(TMessage&) { return false; }

void InstallPagerHook(TVazToolBarPager*) {}
void RemovePagerHook(TVazToolBarPager*) {}
