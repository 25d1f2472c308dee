#include "platform/rtl/Pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

void MapPagesForWriting(void* Data, size_t Size) {
    static const auto PageSize = uintptr_t(sysconf(_SC_PAGESIZE));
    // The call costs about what a few faults do.
    if (!Data || Size < 16 * PageSize) return;
    const auto First = reinterpret_cast<uintptr_t>(Data);
    const uintptr_t Start = First & ~(PageSize - 1);
    madvise(reinterpret_cast<void*>(Start), First + Size - Start, MADV_POPULATE_WRITE);
}
