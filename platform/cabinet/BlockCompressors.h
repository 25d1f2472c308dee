// Compressors for the data blocks of one folder. A folder's blocks form one stream: each
// compressor keeps what it needs of the blocks before.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/cabinet/CabinetTypes.h"

inline constexpr std::size_t CabBlockSize = 32768;

class TBlockCompressor {
public:
    virtual ~TBlockCompressor() = default;
    // Replaces Out with the compressed form of Data[0..Size), Size <= CabBlockSize; False when the
    // compressor failed.
    virtual bool Compress(const std::uint8_t* Data, std::size_t Size, std::vector<std::uint8_t>& Out) = 0;
};

bool IsSupportedCompression(TCOMP TypeCompress);
// A compressor for a supported compression code.
std::unique_ptr<TBlockCompressor> CreateBlockCompressor(TCOMP TypeCompress);
