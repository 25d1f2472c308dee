#include "pages/VazPanelTheme.h"

#include "graphics/VazStyleIF.h"
#include "graphics/VazXPVS.h"

namespace {

const TUxThemeProcs& Procs() {
    TXPVSLoader& Loader = APXPVS();
    Loader.Load();
    return Loader.Procs();
}

}  // namespace

bool VazPanel::ThemeActive() { return IsWinXPOrLater() && Procs().IsThemeActive && Procs().IsThemeActive(); }

void VazPanel::DrawWindowPart(HWND Wnd, HDC DC, int Part, const TRect& R) {
    const TUxThemeProcs& P = Procs();
    if (!P.OpenThemeData) return;
    if (HTHEME Theme = P.OpenThemeData(Wnd, "window")) {
        const RECT Box = R;
        P.DrawThemeBackground(Theme, DC, Part, 1, &Box, nullptr);
        P.CloseThemeData(Theme);
    }
}

TColor VazPanel::WindowCaptionFill(HWND Wnd) {
    const TUxThemeProcs& P = Procs();
    if (!P.OpenThemeData || !P.GetThemeColor) return clNone;
    TColor Fill = clNone;
    if (HTHEME Theme = P.OpenThemeData(Wnd, "window")) {
        if (COLORREF Color; P.GetThemeColor(Theme, 1, 1, TMT_FILLCOLOR, &Color) == S_OK) Fill = TColor(Color);
        P.CloseThemeData(Theme);
    }
    return Fill;
}
