// Stepped gradients: Count bands painted one after another, all of one size, band N starting at
// OffsetOf(N), which never falls as N grows. Of the bands that start at one offset only the last
// shows, covering the others: ForEachShownBand paints just those, at most one band per pixel of
// the extent whatever Count a stored setting holds, with the pixels of painting them all.
#pragma once
#include "platform/rtl/Types.h"

template <typename TOffsetOf, typename TPaint>
void ForEachShownBand(Integer Count, TOffsetOf OffsetOf, TPaint Paint) {
    for (Int64 N = 0; N < Count;) {
        const auto Offset = OffsetOf(Integer(N));
        // The last band at this offset: steps that double while they land on it, then halve.
        const auto At = [&](Int64 M) { return M < Count && OffsetOf(Integer(M)) == Offset; };
        Int64 Last = N, Step = 1;
        for (; At(Last + Step); Step *= 2) Last += Step;
        for (Step /= 2; Step > 0; Step /= 2)
            if (At(Last + Step)) Last += Step;
        Paint(Integer(Last));
        N = Last + 1;
    }
}
