// A file's state as the file system stamps it, to tell whether it changed since it was read
// without reading it again.
#pragma once
#include <algorithm>
#include <cstdint>

#include "platform/rtl/Types.h"

// Which file it is (following links), its size, and the times of its last change in nanoseconds:
// the modification time, which programs may put back (cp -p, touch -r), and the status change
// time, which every write and every change of the other times moves on. A missing file has Size -1.
struct TFileStamp {
    std::uint64_t Device = 0, Inode = 0;
    Int64 Size = -1;
    Int64 Modified = 0;
    Int64 Changed = 0;
    bool operator==(const TFileStamp&) const = default;
    // File times move in steps (of two seconds on the coarsest file systems), so two writes within
    // one step may leave the same stamp. A stamp taken at Now (FileClockNow) this long after the
    // last change is sure to change with the next write.
    bool SettledBy(Int64 Now) const { return std::max(Modified, Changed) < Now - 2'000'000'000; }
};

TFileStamp FileStamp(const String& FileName);
// The stamp of what stat or fstat told of a file.
TFileStamp FileStamp(const struct stat& Info);
// The time, in the same nanoseconds, that the file system would give a change made now.
Int64 FileClockNow();
