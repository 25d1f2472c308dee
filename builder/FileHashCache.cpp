#include "builder/FileHashCache.h"

#include <cstring>
#include <functional>

#include "distribution/NetUpdate.h"

namespace {
constexpr char Digits[] = "0123456789abcdef";

int DigitValue(char C) {
    const char* At = C ? std::strchr(Digits, C) : nullptr;
    return At ? int(At - Digits) : -1;
}
}  // namespace

size_t TFileHashCache::TIdentityHash::operator()(const TIdentity& I) const noexcept {
    return std::hash<std::uint64_t>{}(I.Inode ^ (I.Device * 0x9E3779B97F4A7C15ull));
}

bool TFileHashCache::Pack(const String& Sum, TKnown& Known) {
    Known.Read = !Sum.empty();
    if (!Known.Read) return true;
    if (Sum.size() != 2 * Known.Digest.size()) return false;
    for (size_t I = 0; I < Known.Digest.size(); ++I) {
        const int High = DigitValue(Sum[2 * I]), Low = DigitValue(Sum[2 * I + 1]);
        if (High < 0 || Low < 0) return false;
        Known.Digest[I] = static_cast<unsigned char>(High << 4 | Low);
    }
    return true;
}

String TFileHashCache::Unpack(const TKnown& Known) {
    String Sum;
    if (!Known.Read) return Sum;
    Sum.reserve(2 * Known.Digest.size());
    for (const unsigned char Byte : Known.Digest) Sum += {Digits[Byte >> 4], Digits[Byte & 15]};
    return Sum;
}

String TFileHashCache::Hash(const String& FileName) {
    const TFileStamp Stamp = FileStamp(FileName);
    const TIdentity Identity{Stamp.Device, Stamp.Inode};
    if (const auto Known = FKnown.find(Identity); Known != FKnown.end()) {
        const TKnown& K = Known->second;
        if (K.Size == Stamp.Size && K.Modified == Stamp.Modified && K.Changed == Stamp.Changed) return Unpack(K);
    }
    String Sum = FileSHA256(FileName);
    TKnown K{Stamp.Size, Stamp.Modified, Stamp.Changed, {}, false};
    if (Stamp.Size >= 0 && Pack(Sum, K) && Stamp.SettledBy(FileClockNow()) && FileStamp(FileName) == Stamp)
        FKnown.insert_or_assign(Identity, K);
    else
        FKnown.erase(Identity);
    return Sum;
}
