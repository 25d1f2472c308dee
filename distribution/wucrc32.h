// File checksums, computed the same way by the builder and the update client: installed files are
// judged outdated by comparing them.
#pragma once
#include <array>
#include <cstddef>
#include <optional>

#include "platform/rtl/Types.h"

// The reflected CRC-32 table of polynomial 0xEDB88320.
inline constexpr std::array<Cardinal, 256> CRC32Table = [] {
    std::array<Cardinal, 256> Table{};
    for (Cardinal I = 0; I < 256; ++I) {
        Cardinal C = I;
        for (int Bit = 0; Bit < 8; ++Bit) C = (C & 1) ? 0xEDB88320 ^ (C >> 1) : C >> 1;
        Table[I] = C;
    }
    return Table;
}();

constexpr Cardinal CRC32TableStep(Byte Value, Cardinal Running) {
    return CRC32Table[(Value ^ Running) & 0xFF] ^ (Running >> 8);
}

// The additive checksum's step over bytes in memory: Sum plus every byte, mod 2^32.
Cardinal AddBytes(Cardinal Sum, const Byte* Bytes, size_t Count);

// Adds each byte's table step to the running value (not the standard CRC-32) and complements the
// result. A file that cannot be read, or that is no regular file, counts as empty: 0.
Integer FileCRC32(const String& FileName);

// 0xFFFFFFFF plus every byte of the file; a file that cannot be read, or that is no regular file,
// counts as empty: -1.
Integer AdditiveChecksum(const String& FileName);

// FileCRC32 (CRC32) or AdditiveChecksum of a file that is there; nothing when no regular file has
// that name, as FileExists would answer. One open tells both.
std::optional<Integer> ExistingFileChecksum(const String& FileName, bool CRC32);
