// The longest start of a text that fits: cut between characters, found in a number of tries that
// grows with the logarithm of the text's length.
#include <gtest/gtest.h>

#include "graphics/FittingText.h"

TEST(FittingText, TheLongestStartThatFitsIsFoundByHalving) {
    const String Accented = "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC";  // "été €": 2 + 1 + 2 + 1 + 3 bytes
    const struct {
        String Text;
        size_t Room, Expected;
    } Cases[] = {{"abcdef", 3, 3}, {"abcdef", 0, 0}, {"abcdef", 5, 5}, {"a", 0, 0}, {"", 0, 0},
                 {Accented, 2, 2}, {Accented, 1, 0}, {Accented, 4, 3}, {Accented, 8, 6}};
    for (const auto& C : Cases) {
        const size_t Found = LongestFittingStart(C.Text, [&](size_t Bytes) { return Bytes <= C.Room; });
        EXPECT_EQ(Found, C.Expected) << C.Text << " in " << C.Room;
    }
    const String Long(1000000, 'x');
    Integer Tries = 0;
    EXPECT_EQ(LongestFittingStart(Long, [&](size_t Bytes) { return ++Tries, Bytes <= 777; }), 777u);
    EXPECT_LE(Tries, 21);
}
