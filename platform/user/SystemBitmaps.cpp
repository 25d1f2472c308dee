// The system's own bitmaps behind LoadBitmap with no instance. Only the combo arrow is drawn;
// each call gives a new bitmap the caller deletes, in the button colours of that moment.
#include <algorithm>
#include <vector>

#include "platform/user/UserPrivate.h"

namespace {

// A 32-bit device bitmap pixel (blue in the low byte) of a COLORREF (red in the low byte).
DWORD DevicePixel(COLORREF Colour) {
    return (DWORD(GetRValue(Colour)) << 16) | (DWORD(GetGValue(Colour)) << 8) | GetBValue(Colour);
}

// The drop-down arrow of a combo box: a triangle pointing down, in the button text colour on the
// button face. It is 7 pixels wide and 4 high at 96 dpi and grows with the screen's resolution as
// a combo box's button (a scroll-bar button) does: 4 rows of its 17 pixels.
HBITMAP ComboArrow() {
    const int Height = std::max(4, GetSystemMetrics(SM_CXVSCROLL) / 4), Width = 2 * Height - 1;
    std::vector<DWORD> Bits(Width * Height, DevicePixel(GetSysColor(COLOR_BTNFACE)));
    const DWORD Arrow = DevicePixel(GetSysColor(COLOR_BTNTEXT));
    for (int Row = 0; Row < Height; ++Row)
        for (int X = Row; X < Width - Row; ++X) Bits[Row * Width + X] = Arrow;
    return CreateBitmap(Width, Height, 1, 32, Bits.data());
}

}  // namespace

HBITMAP LoadBitmap(HINSTANCE Instance, LPCSTR Name) {
    if (!Instance && Name == OBM_COMBO) return ComboArrow();
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
}
