// A file's state as the file system stamps it, to tell whether it changed since it was read
// without reading it again.
#pragma once
#include <cstdint>

#include "platform/rtl/Types.h"

// Which file it is (following links), its size, the time of its last change of content and of its
// last change of any kind (content, name, owner or mode) in nanoseconds. A missing file has Size -1.
struct TFileStamp {
    std::uint64_t Device = 0, Inode = 0;
    Int64 Size = -1;
    Int64 Modified = 0;
    Int64 Changed = 0;
    bool operator==(const TFileStamp&) const = default;
    // File times move in steps (of two seconds on the coarsest file systems), so two writes within
    // one step may leave the same stamp. A stamp taken at Now (FileClockNow) this long after the
    // last change is sure to change with the next write.
    bool SettledBy(Int64 Now) const { return Modified < Now - 2'000'000'000; }
};

TFileStamp FileStamp(const String& FileName);
// The time, in the same nanoseconds, that the file system would give a change made now.
Int64 FileClockNow();
