// Blocks of one size carved from larger slabs, for the list box's items: a million items would
// otherwise pay malloc's header on each. A slab goes back to the heap with its last block.
#pragma once
#include <cstddef>
#include <map>
#include <mutex>
#include <vector>

namespace smooth_listbox {

class TBlockPool {
public:
    explicit TBlockPool(size_t BlockSize);
    TBlockPool(const TBlockPool&) = delete;
    TBlockPool& operator=(const TBlockPool&) = delete;
    ~TBlockPool();

    void* Allocate();
    void Free(void* Block);

private:
    struct TSlab {
        std::byte* Base;
        size_t Capacity;  // blocks
        size_t Carved = 0;  // blocks handed out at least once, from the start
        size_t Live = 0;
        void* FreeBlocks = nullptr;  // a list threaded through the freed blocks
        bool HasRoom() const { return FreeBlocks || Carved < Capacity; }
    };
    TSlab& SlabWithRoom();
    void Release(std::map<std::byte*, TSlab>::iterator Slab);

    const size_t FBlockSize;
    std::mutex FLock;
    std::map<std::byte*, TSlab> FSlabs;  // by base, to find a block's slab
    std::vector<TSlab*> FWithRoom;  // the slabs with room; blocks come from the last
};

}  // namespace smooth_listbox
