// Little-endian fields of the file formats we read and write (bitmaps, icons, cursors, GIF,
// cabinets), whatever the byte order of the machine.
#pragma once
#include <cstdint>
#include <vector>

inline std::uint16_t ReadLE16(const std::uint8_t* P) { return std::uint16_t(P[0] | (P[1] << 8)); }
inline std::uint32_t ReadLE32(const std::uint8_t* P) { return ReadLE16(P) | (std::uint32_t(ReadLE16(P + 2)) << 16); }

inline void WriteLE16(std::uint8_t* P, std::uint16_t V) {
    P[0] = std::uint8_t(V);
    P[1] = std::uint8_t(V >> 8);
}
inline void WriteLE32(std::uint8_t* P, std::uint32_t V) {
    WriteLE16(P, std::uint16_t(V));
    WriteLE16(P + 2, std::uint16_t(V >> 16));
}

inline void AppendLE16(std::vector<std::uint8_t>& Out, std::uint16_t V) {
    Out.push_back(std::uint8_t(V));
    Out.push_back(std::uint8_t(V >> 8));
}
inline void AppendLE32(std::vector<std::uint8_t>& Out, std::uint32_t V) {
    AppendLE16(Out, std::uint16_t(V));
    AppendLE16(Out, std::uint16_t(V >> 16));
}
