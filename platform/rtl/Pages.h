// Memory about to be written whole.
#pragma once
#include <cstddef>

// Maps the pages under [Data, Data + Size) for writing in one call where each would otherwise fault
// in at its first write: faults are dear, in a virtual machine most. Pages already mapped stay as
// they are; small spans, and kernels without the call, are left to fault in.
void MapPagesForWriting(void* Data, size_t Size);
