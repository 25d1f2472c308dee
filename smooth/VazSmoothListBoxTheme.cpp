// The visual-styles binding of the list box's items (apart, since its header and the image
// lists' name one handle type differently).
#include "graphics/VazXPVS.h"
#include "platform/rtl/Geometry.h"

namespace smooth_listbox {

bool DrawThemedButton(HWND Wnd, HDC DC, int Part, int State, const TRect& R) {
    static const TUxThemeProcs& T = []() -> const TUxThemeProcs& {
        VazSmoothTheme().Load();
        return VazSmoothTheme().Procs();
    }();
    if (!T.IsThemeActive || !T.OpenThemeData || !T.DrawThemeBackground || !T.CloseThemeData || !T.IsThemeActive())
        return false;
    HTHEME Theme = T.OpenThemeData(Wnd, "button");
    if (!Theme) return false;
    RECT Box = R;
    const bool Drawn = T.DrawThemeBackground(Theme, DC, Part, State, &Box, nullptr) == S_OK;
    T.CloseThemeData(Theme);
    return Drawn;
}

}  // namespace smooth_listbox
