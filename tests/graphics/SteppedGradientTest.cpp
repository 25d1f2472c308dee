// Which bands of a stepped gradient are painted: the last of each run starting at one offset, so
// that the pixels are those of painting every band, and never more than one band a pixel.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/SteppedGradient.h"
#include "platform/rtl/SysUtils.h"

TEST(SteppedGradient, OnlyTheLastBandAtEachOffsetIsPainted) {
    const struct {
        Integer Count, Extent;
    } Cases[] = {{1, 10}, {7, 10}, {10, 10}, {11, 10}, {1000, 37}, {1000000, 37}, {5, 0}, {0, 10}, {-3, 10}};
    for (const auto& C : Cases) {
        const Double Band = Double(C.Extent) / C.Count;
        const auto OffsetOf = [Band](Integer N) { return Integer(Round(N * Band)); };
        std::vector<Integer> Painted, Expected;
        ForEachShownBand(C.Count, OffsetOf, [&](Integer N) { Painted.push_back(N); });
        for (Integer N = 0; N < C.Count; ++N)
            if (N + 1 == C.Count || OffsetOf(N + 1) != OffsetOf(N)) Expected.push_back(N);
        EXPECT_EQ(Painted, Expected) << C.Count << " bands over " << C.Extent;
    }
}

TEST(SteppedGradient, AnyCountPaintsAtMostOneBandAPixel) {
    const Integer Count = 0x7FFFFFFF, Extent = 300;
    const Double Band = Double(Extent) / Count;
    Integer Painted = 0, Last = -1;
    ForEachShownBand(Count, [Band](Integer N) { return Integer(Round(N * Band)); }, [&](Integer N) {
        ++Painted;
        Last = N;
    });
    EXPECT_LE(Painted, Extent + 1);
    EXPECT_EQ(Last, Count - 1);
}
