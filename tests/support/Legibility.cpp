#include "tests/support/Legibility.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>
#include <vector>

#include "graphics/VazStyleIF.h"
#include "platform/forms/Forms.h"
#include "platform/user/UserTesting.h"

namespace legibility {

namespace {

// Stray pixels (a frame's corner, a speck of anti-aliasing) do not make a text readable: the ink
// is the colour that this many pixels reach.
constexpr size_t InkPixelsNeeded = 4;

}  // namespace

TTextContrast MeasureText(const TPixelReader& Pixel, const TRect& R) {
    std::map<TColor, Integer> Counts;
    for (Integer Y = R.Top; Y < R.Bottom; ++Y)
        for (Integer X = R.Left; X < R.Right; ++X) ++Counts[Pixel(X, Y)];
    TTextContrast Result;
    if (Counts.empty()) return Result;
    Result.Fill = std::max_element(Counts.begin(), Counts.end(), [](const auto& A, const auto& B) {
                      return A.second < B.second;
                  })->first;
    std::vector<std::pair<Double, TColor>> Ink;  // contrast against the fill, strongest first
    for (const auto& [Color, Count] : Counts) {
        if (Color == Result.Fill) continue;
        Result.InkPixels += Count;
        Ink.insert(Ink.end(), size_t(Count), {ContrastRatio(Color, Result.Fill), Color});
    }
    if (Ink.empty()) {
        Result.Ink = Result.Fill;
        return Result;
    }
    const size_t At = std::min(InkPixelsNeeded, Ink.size()) - 1;
    std::nth_element(Ink.begin(), Ink.begin() + At, Ink.end(), std::greater<>());
    Result.Ratio = Ink[At].first;
    Result.Ink = Ink[At].second;
    return Result;
}

TTextContrast MeasureText(TControl* Control, const TRect& R) {
    ProcessPendingMessages();
    const HWND Form = GetParentForm(Control)->Handle();
    RECT W;
    GetWindowRect(Form, &W);
    const TPoint Origin = Control->ClientToScreen({0, 0});
    return MeasureText(
        [&](Integer X, Integer Y) {
            return TColor(WindowPixel(Form, Origin.X + X - W.Left, Origin.Y + Y - W.Top) & 0xFFFFFF);
        },
        R);
}

std::ostream& operator<<(std::ostream& Out, const TTextContrast& C) {
    char Text[96];
    std::snprintf(Text, sizeof Text, "ink %06X on fill %06X: %.2f:1 (%d ink pixels)", unsigned(C.Ink),
                  unsigned(C.Fill), C.Ratio, int(C.InkPixels));
    return Out << Text;
}

}  // namespace legibility
