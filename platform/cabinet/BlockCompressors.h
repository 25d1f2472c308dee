// Compressors for the data blocks of one folder. A folder's blocks form one stream: each
// compressor keeps what it needs of the blocks before.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/cabinet/CabinetTypes.h"

inline constexpr std::size_t CabBlockSize = 32768;

// One compressed data block and the number of bytes it holds.
struct TPackedBlock {
    std::vector<std::uint8_t> Bytes;
    std::size_t Uncompressed = 0;
};

class TBlockCompressor {
public:
    virtual ~TBlockCompressor() = default;
    // Takes the next block of the folder, Data[0..Size) with Size <= CabBlockSize, and appends the
    // blocks that are complete to Ready (a compressor may hold blocks back to code several
    // together); False when the compressor failed.
    virtual bool Compress(const std::uint8_t* Data, std::size_t Size, std::vector<TPackedBlock>& Ready) = 0;
    // At the end of the folder: appends the blocks still held back.
    virtual void Finish(std::vector<TPackedBlock>&) {}
};

bool IsSupportedCompression(TCOMP TypeCompress);
// A compressor for a supported compression code.
std::unique_ptr<TBlockCompressor> CreateBlockCompressor(TCOMP TypeCompress);
