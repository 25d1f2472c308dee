// The bitmaps the build draws and embeds in the program.
#include <gtest/gtest.h>

#include "platform/forms/Graphics.h"
#include "platform/win/Kernel32.h"
#include "platform/win/Resources.h"

namespace {

TEST(RibbonGlyphsTest, TheOptionIndicatorsAreEmbeddedUprightWithTheirKeyColour) {
    const struct {
        const char* Name;
        TColor Ink;
    } Cases[] = {{"OPTIONIND_PIC", 0x545454}, {"OPTIONIND_PICD", 0xA6A6A6}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        ASSERT_NE(FindResource(HInstance, C.Name, RT_BITMAP), nullptr);
        TBitmap Bitmap;
        Bitmap.LoadFromResourceName(HInstance, C.Name);
        ASSERT_EQ(Bitmap.Width(), 9);
        ASSERT_EQ(Bitmap.Height(), 9);
        // The bracket at the top left, the arrow's head at the bottom right, the key below the bracket.
        EXPECT_EQ(Bitmap.Canvas()->Pixels(0, 0), C.Ink);
        EXPECT_EQ(Bitmap.Canvas()->Pixels(7, 7), C.Ink);
        EXPECT_EQ(Bitmap.Canvas()->Pixels(0, 8), TColor(0xFF00FF));
    }
}

TEST(RibbonGlyphsTest, TheTabRowButtonsHaveEveryVariantInItsSize) {
    const struct {
        const char* Name;
        Integer Size;
    } Cases[] = {{"ATBHELP_BTN", 16},   {"ATBHELP_BTN2", 16},   {"ATBECUP_BTN", 16},  {"ATBECUPF_BTN", 16},
                 {"ATBECDOWN_BTN", 16}, {"ATBECDOWNF_BTN", 16}, {"ATBECNCH_BTN", 16}, {"ATBECNCHF_BTN", 16},
                 {"ATBECCLOSE", 14},    {"ATBECMAX", 14},       {"ATBECMIN", 14}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        ASSERT_NE(FindResource(HInstance, C.Name, RT_BITMAP), nullptr);
        TBitmap Bitmap;
        Bitmap.LoadFromResourceName(HInstance, C.Name);
        EXPECT_EQ(Bitmap.Width(), C.Size);
        EXPECT_EQ(Bitmap.Height(), C.Size);
        EXPECT_EQ(Bitmap.Canvas()->Pixels(0, C.Size - 1), TColor(0xFF00FF)) << "the key colour at the bottom left";
    }
    // Up and down are mirror images: the point of the chevron at the top, then at the bottom.
    TBitmap Up, Down;
    Up.LoadFromResourceName(HInstance, "ATBECUP_BTN");
    Down.LoadFromResourceName(HInstance, "ATBECDOWN_BTN");
    EXPECT_NE(Up.Canvas()->Pixels(7, 5), TColor(0xFF00FF));
    EXPECT_NE(Down.Canvas()->Pixels(7, 10), TColor(0xFF00FF));
    EXPECT_EQ(Down.Canvas()->Pixels(7, 5), TColor(0xFF00FF));
}

}  // namespace
