#include "builder/FileHashCache.h"

#include "distribution/NetUpdate.h"

String TFileHashCache::Hash(const String& FileName) {
    const TFileStamp Stamp = FileStamp(FileName);
    if (const auto Known = FKnown.find(FileName); Known != FKnown.end() && Known->second.Stamp == Stamp)
        return Known->second.Hash;
    String Sum = FileSHA256(FileName);
    if (Stamp.Size >= 0 && Stamp.SettledBy(FileClockNow()) && FileStamp(FileName) == Stamp)
        FKnown.insert_or_assign(FileName, TKnown{Stamp, Sum});
    else
        FKnown.erase(FileName);
    return Sum;
}
