// The pool the list box's items are carved from.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>
#include <vector>

#include "smooth/VazSmoothListBoxItemPool.h"

using smooth_listbox::TBlockPool;

// Blocks in use never overlap and keep what was written into them while others come and go, over
// enough blocks to fill several slabs and empty some of them whole.
TEST(ListBoxItemPoolTest, BlocksInUseStayDistinctAndIntactAsOthersComeAndGo) {
    constexpr size_t Size = 88;
    TBlockPool Pool(Size);
    std::map<char*, unsigned> Live;  // block -> the byte written over it
    std::mt19937 Random(7);
    unsigned Stamp = 0;
    const auto Take = [&] {
        auto* Block = static_cast<char*>(Pool.Allocate());
        auto After = Live.lower_bound(Block);
        ASSERT_TRUE(After == Live.end() || After->first >= Block + Size) << "overlaps the next block in use";
        ASSERT_TRUE(After == Live.begin() || std::prev(After)->first + Size <= Block) << "overlaps the one before";
        const unsigned Byte = ++Stamp % 251;
        std::memset(Block, int(Byte), Size);
        Live.emplace(Block, Byte);
    };
    const auto Give = [&](std::map<char*, unsigned>::iterator It) {
        Pool.Free(It->first);
        return Live.erase(It);
    };
    for (int Round = 0; Round < 3; ++Round) {
        for (int I = 0; I < 20000; ++I) Take();
        auto It = Live.begin();  // the lower half by address, which empties whole slabs
        for (size_t I = Live.size() / 2; I > 0; --I) It = Give(It);
        while (It != Live.end()) It = Random() % 2 ? Give(It) : std::next(It);
    }
    for (const auto& [Block, Byte] : Live)
        for (size_t I = 0; I < Size; ++I) ASSERT_EQ(static_cast<unsigned char>(Block[I]), Byte);
    for (auto It = Live.begin(); It != Live.end();) It = Give(It);
}
