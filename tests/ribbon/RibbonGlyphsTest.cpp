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

}  // namespace
