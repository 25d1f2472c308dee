// Our LZX compressor for cabinet folders: one LZX stream per folder, fed one data block (frame of
// at most 32 KiB) at a time. Consecutive frames with similar statistics are coded as one verbatim
// or aligned-offset block, so their trees are sent once; every frame ends on a 16-bit boundary and
// fills exactly one CFDATA record. Intel E8 translation is on: x86 call operands are coded as
// absolute targets. Only one window of history is held, never the folder's whole input.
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

    struct TFrame {
        std::vector<std::uint8_t> Bytes;
        std::size_t Size;  // uncompressed
    };

    // Takes the next frame (Size <= LzxFrameSize; only the last frame of a folder may be shorter)
    // and appends the frames of a block it completes to Done.
    void AddFrame(const std::uint8_t* Data, std::size_t Size, std::vector<TFrame>& Done);
    // At the end of the folder: appends the frames still held.
    void Finish(std::vector<TFrame>& Done);

private:
    struct TState;
    std::unique_ptr<TState> FState;
};
