// The family's stepped gradients with as many steps as a stored setting may hold: each paints one
// band a pixel, from the first colour at one end to the last at the other.
#include <gtest/gtest.h>

#include <functional>

#include "markup/HTMLDraw.h"
#include "markup/VazOfficeHint.h"
#include "pages/VazOfficePager.h"
#include "pages/VazOfficeStatusBar.h"
#include "platform/forms/Graphics.h"
#include "ribbon/VazPreviewMenu.h"
#include "toolbarlook/VazToolBarDraw.h"

namespace {

using TGradient = std::function<void(TCanvas*, const TRect&, Integer Steps)>;

TEST(SteppedGradients, AnyNumberOfStepsPaintsFromFirstToLastColour) {
    constexpr TColor From = clRed, To = clBlue;
    const std::pair<const char*, TGradient> Gradients[] = {
        {"toolbar", [](TCanvas* C, const TRect& R, Integer N) { VazToolBar::DrawGradientRect(C, From, To, N, R, false); }},
        {"pager", [](TCanvas* C, const TRect& R, Integer N) { VazOfficePager::DrawGradientRect(C, From, To, false, R, N); }},
        {"markup", [](TCanvas* C, const TRect& R, Integer N) { DrawBandedGradient(C, From, To, false, R, N); }},
        {"hint", [](TCanvas* C, const TRect& R, Integer N) { DrawGradientRect(C, From, To, false, R, N); }},
        {"menu", [](TCanvas* C, const TRect& R, Integer N) { VazPreviewMenu::DrawGradientRect(C, From, To, false, R, N); }},
        {"status line",
         [](TCanvas* C, const TRect& R, Integer N) { VazOfficeStatusBar::DrawGradientRect(C, From, To, N, {R.Left, R.Top, R.Left + 1, R.Bottom}, false); }},
    };
    for (const auto& [Name, Paint] : Gradients) {
        TBitmap Bitmap;
        Bitmap.SetSize(30, 40);
        Paint(Bitmap.Canvas(), Rect(0, 0, 30, 40), 0x7FFFFFFF);
        const TColor Top = Bitmap.Canvas()->Pixels(0, 0), Bottom = Bitmap.Canvas()->Pixels(0, 38);
        EXPECT_GE(GetRValue(Top), 250) << Name;
        EXPECT_LE(GetBValue(Top), 5) << Name;
        EXPECT_LE(GetRValue(Bottom), 12) << Name;
        EXPECT_GE(GetBValue(Bottom), 243) << Name;
    }
}

}  // namespace
