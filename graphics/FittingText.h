// The longest start of a text that fits, found by halving: a stored caption may be far longer
// than any rectangle, and trying one character less at a time costs the square of its length.
#pragma once
#include "platform/rtl/Types.h"

// The bytes of the longest start of Text, cut between characters, for which Fits(Bytes) holds;
// Fits must hold for every shorter start of one that fits. Text itself is taken not to fit, and
// the empty start is the answer when no other does.
template <typename TFits>
size_t LongestFittingStart(const String& Text, TFits Fits) {
    const auto Continues = [&](size_t I) { return I < Text.size() && (static_cast<unsigned char>(Text[I]) & 0xC0) == 0x80; };
    size_t Fitting = 0, Over = Text.size();
    for (;;) {
        size_t Mid = Fitting + (Over - Fitting) / 2;
        while (Mid > Fitting && Continues(Mid)) --Mid;
        if (Mid == Fitting) {  // no character start halfway: the next one after the fitting start
            Mid = Fitting + 1;
            while (Continues(Mid)) ++Mid;
            if (Mid >= Over) return Fitting;
        }
        (Fits(Mid) ? Fitting : Over) = Mid;
    }
}
