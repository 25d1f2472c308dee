// The layout of a device-independent bitmap: its row size and its header, read in one place for
// the DIB calls, bitmap and icon files, the GDI+ codecs and cursors.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gdi/Gdi.h"

// Bytes of one row of Width pixels of BitCount bits, padded to a multiple of 4. The product is
// taken in 64 bits: no header can make it wrap.
constexpr std::uint64_t DibStride(std::uint32_t Width, std::uint32_t BitCount) {
    return (std::uint64_t(Width) * BitCount + 31) / 32 * 4;
}

// The bits of one image must be addressable with the int strides and DWORD sizes of the API.
inline constexpr std::uint64_t MaxDibImageSize = 0x7FFFFFFF;

enum class TDibCheck { Valid, Damaged, Unsupported };

// What a header says, checked. Offsets count from the header's first byte.
struct TDibHeader {
    std::size_t HeaderSize = 0;  // 12 for an OS/2 core header, 40 or more for the others
    int Width = 0;
    int Height = 0;              // rows, always positive
    bool TopDown = false;
    int BitCount = 0;
    DWORD Compression = BI_RGB;  // BI_RGB or BI_BITFIELDS
    // Red, green, blue and alpha of 16- and 32-bit pixels: the header's own with BI_BITFIELDS,
    // else the depth's defaults (5-5-5, or 8-8-8 with no alpha mask).
    DWORD Masks[4] = {0, 0, 0, 0};
    std::size_t ColorCount = 0;  // colour table entries a pixel can name (1 to 8 bits)
    std::size_t ColorSize = 4;   // bytes of one entry: RGBQUAD, or RGBTRIPLE after a core header
    std::size_t TableOffset = 0;
    std::size_t BitsOffset = 0;  // of the bits of a packed DIB, past the whole colour table
    std::size_t Stride = 0;

    std::size_t ImageSize() const { return Stride * std::size_t(Height); }
};

// Reads the header at Data. Size bounds what may be read: the header, its masks and the colour
// entries in use must lie within it. Unsupported: a compression or depth we do not decode.
TDibCheck ReadDibHeader(const BYTE* Data, std::size_t Size, TDibHeader& Header);

// A BITMAPINFO handed to the API: the caller vouches for the colour table behind the header.
inline TDibCheck ReadDibHeader(const BITMAPINFO* Info, TDibHeader& Header) {
    return ReadDibHeader(reinterpret_cast<const BYTE*>(Info), SIZE_MAX, Header);
}

// The ColorCount entries of the colour table.
std::vector<RGBQUAD> ReadDibColors(const BYTE* Data, const TDibHeader& Header);
