// Layout of the cabinet file format shared by the writer and its tests.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/rtl/ByteOrder.h"

inline constexpr std::size_t CabHeaderSize = 36;   // CFHEADER without reserved fields
inline constexpr std::size_t CabFolderSize = 8;    // CFFOLDER
inline constexpr std::size_t CabFileSize = 16;     // CFFILE before its name
inline constexpr std::size_t CabDataHeaderSize = 8; // CFDATA before its bytes
inline constexpr std::uint8_t CabVersionMinor = 3;
inline constexpr std::uint8_t CabVersionMajor = 1;
// A cabinet counts its files in 16 bits.
inline constexpr std::size_t CabMaxFiles = 65535;

// The CFDATA checksum: 32-bit little-endian words XORed together, the tail bytes taken high first.
inline std::uint32_t CabChecksum(const std::uint8_t* Data, std::size_t Size, std::uint32_t Seed) {
    std::uint32_t Sum = Seed;
    for (; Size >= 4; Size -= 4, Data += 4) Sum ^= ReadLE32(Data);
    std::uint32_t Tail = 0;
    for (; Size; --Size) Tail |= std::uint32_t(*Data++) << (8 * (Size - 1));
    return Sum ^ Tail;
}
