// DIB headers: BITMAPCOREHEADER, BITMAPINFOHEADER and its later versions.
#include "platform/gdi/Dib.h"

#include <climits>

#include "platform/rtl/ByteOrder.h"

namespace {

constexpr std::size_t CoreHeaderSize = 12, InfoHeaderSize = 40;
// From BITMAPV2INFOHEADER on the masks are part of the header; from V3 on, with the alpha mask.
constexpr std::size_t MasksInHeaderSize = 52, AlphaMaskInHeaderSize = 56;
constexpr DWORD MaxColorsUsed = 256;

bool KnownDepth(int BitCount) {
    return BitCount == 1 || BitCount == 4 || BitCount == 8 || BitCount == 16 || BitCount == 24 || BitCount == 32;
}

void SetDefaultMasks(TDibHeader& H) {
    if (H.BitCount == 16) H.Masks[0] = 0x7C00, H.Masks[1] = 0x03E0, H.Masks[2] = 0x001F;
    if (H.BitCount == 32) H.Masks[0] = 0xFF0000, H.Masks[1] = 0xFF00, H.Masks[2] = 0xFF;
}

// The masks of BI_BITFIELDS: after a plain info header, else inside the header.
bool ReadMasks(const BYTE* Data, std::size_t Size, TDibHeader& H) {
    const std::size_t At = H.HeaderSize < MasksInHeaderSize ? H.HeaderSize : InfoHeaderSize;
    if (At + 12 > Size) return false;
    for (int I = 0; I < 3; ++I) H.Masks[I] = ReadLE32(Data + At + 4 * I);
    if (H.HeaderSize >= AlphaMaskInHeaderSize) H.Masks[3] = ReadLE32(Data + InfoHeaderSize + 12);
    if (At == H.HeaderSize) H.TableOffset += 12;
    return true;
}

}  // namespace

TDibCheck ReadDibHeader(const BYTE* Data, std::size_t Size, TDibHeader& H) {
    using enum TDibCheck;
    H = TDibHeader();
    if (Size < 4) return Damaged;
    H.HeaderSize = ReadLE32(Data);
    bool Core = H.HeaderSize == CoreHeaderSize;
    if ((!Core && H.HeaderSize < InfoHeaderSize) || H.HeaderSize > Size) return Damaged;
    std::int64_t Height;
    DWORD ColorsUsed = 0;
    if (Core) {
        H.Width = ReadLE16(Data + 4);
        Height = int16_t(ReadLE16(Data + 6));
        H.BitCount = ReadLE16(Data + 10);
        H.ColorSize = 3;
    } else {
        H.Width = int32_t(ReadLE32(Data + 4));
        Height = int32_t(ReadLE32(Data + 8));
        H.BitCount = ReadLE16(Data + 14);
        H.Compression = ReadLE32(Data + 16);
        ColorsUsed = ReadLE32(Data + 32);
    }
    if (H.Width <= 0 || Height == 0 || Height == INT_MIN || ColorsUsed > MaxColorsUsed) return Damaged;
    H.TopDown = Height < 0;
    H.Height = int(H.TopDown ? -Height : Height);
    bool Fields = H.Compression == BI_BITFIELDS;
    if (H.Compression != BI_RGB && !(Fields && (H.BitCount == 16 || H.BitCount == 32))) return Unsupported;
    if (!KnownDepth(H.BitCount)) return Unsupported;

    H.TableOffset = H.HeaderSize;
    SetDefaultMasks(H);
    if (Fields && !ReadMasks(Data, Size, H)) return Damaged;
    const std::size_t Depth = std::size_t(1) << H.BitCount;
    const std::size_t TableEntries = ColorsUsed ? ColorsUsed : H.BitCount <= 8 ? Depth : 0;
    if (H.BitCount <= 8) H.ColorCount = ColorsUsed ? std::min<std::size_t>(ColorsUsed, Depth) : Depth;
    if (H.TableOffset + H.ColorCount * H.ColorSize > Size) return Damaged;
    H.BitsOffset = H.TableOffset + TableEntries * H.ColorSize;

    const std::uint64_t Stride = DibStride(std::uint32_t(H.Width), std::uint32_t(H.BitCount));
    if (Stride * std::uint64_t(H.Height) > MaxDibImageSize) return Damaged;
    H.Stride = std::size_t(Stride);
    return Valid;
}

std::vector<RGBQUAD> ReadDibColors(const BYTE* Data, const TDibHeader& H) {
    std::vector<RGBQUAD> Colors(H.ColorCount);
    const BYTE* Entry = Data + H.TableOffset;
    for (RGBQUAD& C : Colors) {
        C = {Entry[0], Entry[1], Entry[2], 0};
        Entry += H.ColorSize;
    }
    return Colors;
}
