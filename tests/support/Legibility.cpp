#include "tests/support/Legibility.h"

#include <algorithm>
#include <cmath>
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

TColor MostFrequent(const std::vector<TColor>& Colors) {
    std::map<TColor, Integer> Counts;
    for (TColor C : Colors) ++Counts[C];
    return std::max_element(Counts.begin(), Counts.end(), [](const auto& A, const auto& B) {
               return A.second < B.second;
           })->first;
}

// Client pixels of Control on its form's surface, once painting is done.
TPixelReader ControlPixels(TControl* Control) {
    ProcessPendingMessages();
    const HWND Form = GetParentForm(Control)->Handle();
    RECT W;
    GetWindowRect(Form, &W);
    const TPoint Origin = Control->ClientToScreen({0, 0});
    return [Form, Origin, W](Integer X, Integer Y) {
        return TColor(WindowPixel(Form, Origin.X + X - W.Left, Origin.Y + Y - W.Top) & 0xFFFFFF);
    };
}

}  // namespace

TTextContrast MeasureText(const TPixelReader& Pixel, const TRect& R) {
    TTextContrast Result;
    const Integer W = std::max(0, R.Right - R.Left), H = std::max(0, R.Bottom - R.Top);
    if (W == 0 || H == 0) return Result;
    std::vector<TColor> Pixels(static_cast<size_t>(W) * H);
    for (Integer Y = 0; Y < H; ++Y)
        for (Integer X = 0; X < W; ++X) Pixels[size_t(Y) * W + X] = Pixel(R.Left + X, R.Top + Y);
    const auto At = [&](Integer X, Integer Y) { return Pixels[size_t(Y) * W + X]; };
    // A fill may be a gradient either way: what lies behind a pixel is the most frequent colour of
    // its row, or of its column when the columns hold one colour more purely than the rows do.
    std::vector<TColor> RowFill, ColumnFill;
    Integer RowPurity = 0, ColumnPurity = 0;
    for (Integer Y = 0; Y < H; ++Y) {
        std::vector<TColor> Row;
        for (Integer X = 0; X < W; ++X) Row.push_back(At(X, Y));
        RowFill.push_back(MostFrequent(Row));
        RowPurity += Integer(std::count(Row.begin(), Row.end(), RowFill.back()));
    }
    for (Integer X = 0; X < W; ++X) {
        std::vector<TColor> Column;
        for (Integer Y = 0; Y < H; ++Y) Column.push_back(At(X, Y));
        ColumnFill.push_back(MostFrequent(Column));
        ColumnPurity += Integer(std::count(Column.begin(), Column.end(), ColumnFill.back()));
    }
    const bool ByRows = RowPurity >= ColumnPurity;
    const auto Behind = [&](Integer X, Integer Y) { return ByRows ? RowFill[size_t(Y)] : ColumnFill[size_t(X)]; };
    Result.Fill = MostFrequent(Pixels);
    Result.Ink = Result.Fill;
    struct TInk {
        Double Ratio;
        TColor Ink, Fill;
    };
    std::vector<TInk> Ink;
    for (Integer Y = 0; Y < H; ++Y)
        for (Integer X = 0; X < W; ++X) {
            const TColor C = At(X, Y), Fill = Behind(X, Y);
            if (C == Fill) continue;
            ++Result.InkPixels;
            Ink.push_back({ContrastRatio(C, Fill), C, Fill});
        }
    if (Ink.empty()) return Result;
    const size_t Nth = std::min(InkPixelsNeeded, Ink.size()) - 1;
    std::nth_element(Ink.begin(), Ink.begin() + Nth, Ink.end(), [](const TInk& A, const TInk& B) { return A.Ratio > B.Ratio; });
    Result.Ratio = Ink[Nth].Ratio;
    Result.Ink = Ink[Nth].Ink;
    Result.Fill = Ink[Nth].Fill;
    return Result;
}

TTextContrast MeasureText(TControl* Control, const TRect& R) { return MeasureText(ControlPixels(Control), R); }

TTextContrast MeasureTextOver(const TPixelReader& WithText, const TPixelReader& WithoutText, const TRect& R) {
    // Ink pixels by the brightness of the fill they hide (steps of 1.25:1): each part of the text
    // has to read, over the filled and the empty part of a bar alike.
    std::map<Integer, std::vector<TTextContrast>> ByFill;
    TTextContrast Result;
    for (Integer Y = R.Top; Y < R.Bottom; ++Y)
        for (Integer X = R.Left; X < R.Right; ++X) {
            const TColor C = WithText(X, Y), Fill = WithoutText(X, Y);
            if (C == Fill) continue;
            ++Result.InkPixels;
            const Integer Step = Integer(std::floor(std::log(ContrastRatio(Fill, clBlack)) / std::log(1.25)));
            ByFill[Step].push_back({Fill, C, 1, ContrastRatio(C, Fill)});
        }
    bool Measured = false;
    for (auto& [Step, Ink] : ByFill) {
        if (Ink.size() < 2 * InkPixelsNeeded && ByFill.size() > 1) continue;  // a glyph's edge over a seam
        const size_t Nth = std::min(InkPixelsNeeded, Ink.size()) - 1;
        std::nth_element(Ink.begin(), Ink.begin() + Nth, Ink.end(), [](const auto& A, const auto& B) { return A.Ratio > B.Ratio; });
        if (!Measured || Ink[Nth].Ratio < Result.Ratio) {
            Result.Ratio = Ink[Nth].Ratio, Result.Ink = Ink[Nth].Ink, Result.Fill = Ink[Nth].Fill;
            Measured = true;
        }
    }
    return Result;
}

TPixelReader Snapshot(TControl* Control, const TRect& R) {
    std::map<std::pair<Integer, Integer>, TColor> Kept;
    const TPixelReader Now = ControlPixels(Control);
    for (Integer Y = R.Top; Y < R.Bottom; ++Y)
        for (Integer X = R.Left; X < R.Right; ++X) Kept[{X, Y}] = Now(X, Y);
    return [Kept = std::move(Kept)](Integer X, Integer Y) {
        const auto It = Kept.find({X, Y});
        return It == Kept.end() ? clNone : It->second;
    };
}

std::ostream& operator<<(std::ostream& Out, const TTextContrast& C) {
    char Text[96];
    std::snprintf(Text, sizeof Text, "ink %06X on fill %06X: %.2f:1 (%d ink pixels)", unsigned(C.Ink),
                  unsigned(C.Fill), C.Ratio, int(C.InkPixels));
    return Out << Text;
}

}  // namespace legibility
