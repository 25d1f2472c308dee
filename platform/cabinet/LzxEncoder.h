// Our LZX compressor for cabinet folders: one LZX stream per folder, fed one data block (frame of
// at most 32 KiB) at a time. Each frame becomes one verbatim or aligned-offset block that ends on a
// 16-bit boundary, so each frame fills exactly one CFDATA record. Intel E8 translation is off.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

inline constexpr std::size_t LzxFrameSize = 32768;

class TLzxEncoder {
public:
    explicit TLzxEncoder(int WindowBits);  // 15..21
    ~TLzxEncoder();

    // Appends the compressed frame for Data[0..Size) (Size <= LzxFrameSize; only the last frame of a
    // folder may be shorter) to Out.
    void EncodeFrame(const std::uint8_t* Data, std::size_t Size, std::vector<std::uint8_t>& Out);

private:
    struct TState;
    std::unique_ptr<TState> FState;
};
