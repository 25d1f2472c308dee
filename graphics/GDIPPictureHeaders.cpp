// Picture sizes from file headers, and the format of held bytes. Every read is bounded by the
// file: a reader that runs out of bytes answers 0 × 0.
#include <cstdlib>
#include <cstring>
#include <limits>

#include "graphics/GDIPPicturePrivate.h"
#include "platform/rtl/ByteOrder.h"

namespace picture_detail {

namespace {

class THeaderReader {
public:
    explicit THeaderReader(TStream* S) : FStream(S) {}

    bool Ok() const { return FOk; }
    Byte U8() {
        Byte B = 0;
        if (FOk && FStream->Read(&B, 1) != 1) FOk = false;
        return FOk ? B : 0;
    }
    Word BE16() {
        const Word Hi = U8();
        return Word(Hi << 8 | U8());
    }
    Word LE16() {
        const Byte Bytes[2] = {U8(), U8()};
        return ReadLE16(Bytes);
    }
    Cardinal BE32() {
        const Cardinal Hi = BE16();
        return Hi << 16 | BE16();
    }
    Cardinal LE32() {
        const Byte Bytes[4] = {U8(), U8(), U8(), U8()};
        return ReadLE32(Bytes);
    }
    void Skip(Int64 Count) { MoveTo(FStream->Position() + Count); }
    void MoveTo(Int64 Position) {
        if (Position > FStream->Size()) FOk = false;
        if (FOk) FStream->SetPosition(Position);
    }
    bool Expect(const char* Bytes, size_t Count) {
        for (size_t I = 0; I < Count; ++I)
            if (U8() != Byte(Bytes[I])) FOk = false;
        return FOk;
    }

private:
    TStream* FStream;
    bool FOk = true;
};

// Sizes beyond Integer's range count as unreadable.
TSize SizeOf(THeaderReader& R, Int64 Width, Int64 Height) {
    constexpr Int64 Max = std::numeric_limits<Integer>::max();
    if (!R.Ok() || Width > Max || Height > Max) return {};
    return {Integer(Width), Integer(Height)};
}

bool IsSegmentless(Byte Marker) { return Marker == 0x01 || (Marker >= 0xD0 && Marker <= 0xD7); }

}  // namespace

TSize JpegHeaderSize(TStream* S) {
    THeaderReader R(S);
    if (!R.Expect("\xFF\xD8", 2)) return {};
    Byte B = R.U8();
    while (R.Ok() && B == 0xFF) {
        const Byte Marker = R.U8();
        if (Marker == 0xFF || IsSegmentless(Marker)) continue;
        if (Marker >= 0xC0 && Marker <= 0xC2) {
            R.Skip(3);
            const Word Height = R.BE16();
            const Word Width = R.BE16();
            return SizeOf(R, Width, Height);
        }
        const Word Length = R.BE16();
        if (Length < 2) return {};
        R.Skip(Length - 2);
        B = R.U8();
    }
    return {};
}

TSize PngHeaderSize(TStream* S) {
    THeaderReader R(S);
    if (!R.Expect("\x89PNG\r\n\x1A\n", 8)) return {};
    R.Skip(8);  // chunk length and type
    const Cardinal Width = R.BE32();
    const Cardinal Height = R.BE32();
    return SizeOf(R, Width, Height);
}

TSize BmpHeaderSize(TStream* S) {
    THeaderReader R(S);
    if (!R.Expect("BM", 2)) return {};
    R.Skip(16);  // file size, reserved, data offset, header size
    const Integer Width = Integer(R.LE32());
    const Integer Height = Integer(R.LE32());  // negative for rows top-down
    return SizeOf(R, std::abs(Int64(Width)), std::abs(Int64(Height)));
}

// Read little-endian whatever the byte-order mark says.
TSize TiffHeaderSize(TStream* S) {
    THeaderReader R(S);
    R.Skip(4);
    R.MoveTo(R.LE32());
    const Word Count = R.LE16();
    Int64 Width = -1, Height = -1;
    for (Word I = 0; R.Ok() && I < Count && (Width < 0 || Height < 0); ++I) {
        const Word Tag = R.LE16();
        R.Skip(6);
        const Int64 Value = std::abs(Int64(Integer(R.LE32())));
        if (Tag == 256) Width = Value;
        if (Tag == 257) Height = Value;
    }
    if (Width < 0 || Height < 0) return {};
    return SizeOf(R, Width, Height);
}

TSize GifHeaderSize(TStream* S) {
    THeaderReader R(S);
    if (!R.Expect("GIF", 3)) return {};
    R.Skip(7);
    const Byte Flags = R.U8();
    R.Skip(2);
    if (Flags & 0x80) R.Skip(3 * (Int64(2) << (Flags & 7)));
    while (R.Ok() && R.U8() != 0x2C) {
    }
    R.Skip(4);
    const Word Width = R.LE16();
    const Word Height = R.LE16();
    return SizeOf(R, Width, Height);
}

}  // namespace picture_detail

TPictureFormat DetectPictureFormat(const Byte* Data, size_t Size) {
    using enum TPictureFormat;
    auto Starts = [&](const char* Bytes, size_t Count) { return std::memcmp(Data, Bytes, Count) == 0; };
    if (Size < 44) return pfNone;
    if (Starts("II", 2)) return ReadLE16(Data + 2) == 42 ? pfTiff : pfNone;
    if (Starts("BM", 2)) return pfBMP;
    if (Starts("MM", 2)) return Data[2] == 0 && Data[3] == 0x2A ? pfTiff : pfNone;
    if (Starts("\xFF\xD8", 2)) return pfJPG;
    if (Starts("\x89PNG\r\n\x1A\n", 8)) return pfPNG;
    if (ReadLE32(Data) == 0x9AC6CDD7 || (ReadLE32(Data) == 1 && std::memcmp(Data + 40, " EMF", 4) == 0)) return pfMetaFile;
    if (Starts("GIF", 3)) return pfGIF;
    return ReadLE16(Data + 2) == 1 ? pfICO : pfNone;
}
