#include <gtest/gtest.h>

#include "platform/rtl/Character.h"

TEST(Character, IsNumberTakesEveryUnicodeNumberClassAndNothingElse) {
    struct {
        char32_t C;
        bool Number;
    } const Cases[] = {
        {U'0', true},     {U'9', true},      {U'/', false},    {U':', false},   {U'a', false},
        {U'.', false},    {U'-', false},     {U'\u00B2', true},  // superscript two (No)
        {U'\u00BD', true},                                       // one half (No)
        {U'\u0663', true},                                       // Arabic-Indic three (Nd)
        {U'\u2163', true},                                       // Roman numeral four (Nl)
        {U'\uFF19', true},                                       // fullwidth nine (Nd)
        {U'\U0001D7CE', true},                                   // mathematical bold zero (Nd)
        {U'\u00BF', false}, {U'\u4E00', false}, {U'\U0010FFFF', false},
    };
    for (const auto& Case : Cases) EXPECT_EQ(IsNumber(Case.C), Case.Number) << std::hex << unsigned(Case.C);
}
