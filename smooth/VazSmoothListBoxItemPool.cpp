#include "smooth/VazSmoothListBoxItemPool.h"

#include <algorithm>
#include <new>

namespace smooth_listbox {

namespace {
// Slabs grow from a few blocks for lists of a few items to a few hundred kilobytes for long ones.
constexpr size_t FirstSlabBlocks = 32, LargestSlabBlocks = 4096;
}  // namespace

TBlockPool::TBlockPool(size_t BlockSize) : FBlockSize(std::max(BlockSize, sizeof(void*))) {}

TBlockPool::~TBlockPool() {
    for (auto& [Base, Slab] : FSlabs) ::operator delete(Base);
}

TBlockPool::TSlab& TBlockPool::SlabWithRoom() {
    if (!FWithRoom.empty()) return *FWithRoom.back();
    const size_t Blocks = std::min(LargestSlabBlocks, FirstSlabBlocks << std::min<size_t>(FSlabs.size(), 7));
    auto* Base = static_cast<std::byte*>(::operator new(Blocks * FBlockSize));
    TSlab& Slab = FSlabs.emplace(Base, TSlab{Base, Blocks}).first->second;
    FWithRoom.push_back(&Slab);
    return Slab;
}

void* TBlockPool::Allocate() {
    std::lock_guard Guard(FLock);
    TSlab& Slab = SlabWithRoom();
    void* Block;
    if (Slab.FreeBlocks) {
        Block = Slab.FreeBlocks;
        Slab.FreeBlocks = *static_cast<void**>(Block);
    } else {
        Block = Slab.Base + Slab.Carved++ * FBlockSize;
    }
    ++Slab.Live;
    if (!Slab.HasRoom()) FWithRoom.pop_back();
    return Block;
}

void TBlockPool::Free(void* Block) {
    std::lock_guard Guard(FLock);
    auto It = std::prev(FSlabs.upper_bound(static_cast<std::byte*>(Block)));
    TSlab& Slab = It->second;
    if (--Slab.Live == 0) return Release(It);
    if (!Slab.HasRoom()) FWithRoom.push_back(&Slab);
    *static_cast<void**>(Block) = Slab.FreeBlocks;
    Slab.FreeBlocks = Block;
}

void TBlockPool::Release(std::map<std::byte*, TSlab>::iterator Slab) {
    std::erase(FWithRoom, &Slab->second);
    ::operator delete(Slab->first);
    FSlabs.erase(Slab);
}

}  // namespace smooth_listbox
