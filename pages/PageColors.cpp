#include "pages/PageColors.h"

#include "platform/rtl/SysUtils.h"

TColor BlendColors(TColor Color1, TColor Color2, Integer Percent) {
    if (Percent >= 100) return Color1;
    if (Percent <= 0) return Color2;
    const COLORREF A = ColorToRGB(Color1), B = ColorToRGB(Color2);
    const Double P = Percent / 100.0;
    TColor Result = 0;
    for (int Shift = 0; Shift <= 16; Shift += 8) {
        const Double Channel = P * ((A >> Shift) & 0xFF) + (1 - P) * ((B >> Shift) & 0xFF);
        Result |= TColor(Round(Channel)) << Shift;
    }
    return Result;
}
