// The size in which the ribbon's bitmap pictures show on a screen.
#pragma once
#include <cmath>

#include "platform/rtl/SysUtils.h"
#include "toolbarlook/VazToolBarEnvironment.h"

// The tab row's pictures are drawn for 96 dpi and grow with the ribbon's scale, by whole pixels
// where the scale is nearly whole: a scale measured from text falls a little short of the
// resolution's ratio (1.93 at 192 dpi).
inline Single TabRowPictureScale() {
    const Single Whole = Single(Round(ToolBarDPIScale));
    return std::abs(ToolBarDPIScale - Whole) < 0.1f ? Whole : ToolBarDPIScale;
}
