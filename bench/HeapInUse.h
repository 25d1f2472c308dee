// The heap the process holds: malloc's arena and the blocks it maps on its own. Large blocks (a
// vector of a million pointers, Qt's list of a million strings) are mapped, and whether one is
// depends on the blocks freed before it, so the arena alone would count them on one side only.
#pragma once
#include <malloc.h>

#include <cstddef>

inline size_t HeapInUse() {
    const struct mallinfo2 Info = mallinfo2();
    return Info.uordblks + Info.hblkhd;
}
