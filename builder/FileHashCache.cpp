#include "builder/FileHashCache.h"

#include <functional>

#include "distribution/NetUpdate.h"

size_t TFileHashCache::TIdentityHash::operator()(const TIdentity& I) const {
    return std::hash<std::uint64_t>{}(I.Inode ^ (I.Device * 0x9E3779B97F4A7C15ull));
}

String TFileHashCache::Hash(const String& FileName) {
    const TFileStamp Stamp = FileStamp(FileName);
    const TIdentity Identity{Stamp.Device, Stamp.Inode};
    if (const auto Known = FKnown.find(Identity); Known != FKnown.end()) {
        const TKnown& K = Known->second;
        if (K.Size == Stamp.Size && K.Modified == Stamp.Modified && K.Changed == Stamp.Changed)
            return String(K.Sum.data(), K.SumLength);
    }
    String Sum = FileSHA256(FileName);
    if (Stamp.Size >= 0 && Sum.size() <= std::tuple_size_v<decltype(TKnown::Sum)> && Stamp.SettledBy(FileClockNow()) &&
        FileStamp(FileName) == Stamp) {
        TKnown K{Stamp.Size, Stamp.Modified, Stamp.Changed, {}, std::uint8_t(Sum.size())};
        std::copy(Sum.begin(), Sum.end(), K.Sum.begin());
        FKnown.insert_or_assign(Identity, K);
    } else {
        FKnown.erase(Identity);
    }
    return Sum;
}
