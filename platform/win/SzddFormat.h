// The SZDD file format shared by the LZ expansion and the packer: a 14-byte header (signature,
// mode "A", the replaced last character of the name, the expanded size) and LZSS data over a
// 4096-byte window that starts filled with blanks, writing from position 4080. Each flag byte
// covers eight items, lowest bit first: 1 a literal byte, 0 a two-byte match (12-bit window
// position, length - 3 in the low four bits of the second byte).
#pragma once
#include <optional>
#include <vector>

#include "platform/rtl/Types.h"

namespace Szdd {

inline constexpr Byte Signature[8] = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};
inline constexpr size_t HeaderSize = 14;
inline constexpr Byte ModeA = 'A';
inline constexpr size_t WindowSize = 4096;
inline constexpr size_t WindowStart = 4096 - 16;
inline constexpr size_t MinMatch = 3;
inline constexpr size_t MaxMatch = 18;

struct THeader {
    char MissingChar = 0;
    Cardinal ExpandedSize = 0;
};

// True when Data starts with the signature (the header may still be cut short).
bool IsCompressed(const std::vector<Byte>& Data);
// The header, or nothing when Data is too short or of an unknown mode.
std::optional<THeader> ReadHeader(const std::vector<Byte>& Data);
// The expanded contents, or nothing when the data is cut short or inconsistent with the header.
std::optional<std::vector<Byte>> Expand(const std::vector<Byte>& Data);
// A complete SZDD file for Contents.
std::vector<Byte> Compress(const std::vector<Byte>& Contents, char MissingChar);

}  // namespace Szdd
