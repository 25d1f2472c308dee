// How readable drawn text is: the contrast (WCAG relative luminance) between the ink of a text and
// the fill behind it, measured on pixels. Tests of every component family share it.
#pragma once
#include <functional>
#include <iosfwd>

#include "platform/forms/Controls.h"

namespace legibility {

inline constexpr Double ReadableContrast = 3.0;  // text meant to be read
inline constexpr Double DisabledContrast = 2.0;  // disabled text

// A pixel of a picture, as a colour (0x00BBGGRR).
using TPixelReader = std::function<TColor(Integer X, Integer Y)>;

struct TTextContrast {
    TColor Fill = clNone;   // what lies behind the ink
    TColor Ink = clNone;    // the colour standing out most from its fill (a few pixels of it at least)
    Integer InkPixels = 0;  // pixels that stand out from their fill
    Double Ratio = 1.0;     // 1 when nothing is drawn over the fill
};

// Measures the text drawn inside R (right and bottom excluded). The fill behind a pixel is the
// most frequent colour of its row in R, or of its column when the fill runs that way (so a
// gradient either way is fill). R should hold the text with fill around it and nothing else: a
// frame or a picture inside it counts as ink.
TTextContrast MeasureText(const TPixelReader& Pixel, const TRect& R);
// The same on a control as its form shows it once painting is done (R in client coordinates).
TTextContrast MeasureText(TControl* Control, const TRect& R);

// Text over a busy fill (segments, pictures, a bar half filled): the pixels that differ between the
// picture with the text and the same picture without it are ink, each against the fill it hides.
// Every part of the text has to read: the ratio is the lowest among fills of different brightness.
TTextContrast MeasureTextOver(const TPixelReader& WithText, const TPixelReader& WithoutText, const TRect& R);
// A picture of Control as its form shows it now (client coordinates), kept for MeasureTextOver.
TPixelReader Snapshot(TControl* Control, const TRect& R);

std::ostream& operator<<(std::ostream& Out, const TTextContrast& C);

}  // namespace legibility
