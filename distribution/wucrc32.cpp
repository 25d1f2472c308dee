#include "distribution/wucrc32.h"

#include "platform/win/Kernel32.h"

namespace {

// A multiple of 4096, so every read but the last is full and the bytes arrive exactly as with
// 4096-byte reads, with far fewer calls.
constexpr DWORD BlockSize = 16 * 4096;

// Calls Fold(Block, Count) for every block of the file; stops at the first short or failed read.
template <typename TFold>
void ForEachBlock(const String& FileName, TFold&& Fold) {
    const HANDLE File = CreateFile(FileName.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN,
                                   nullptr);
    if (File == INVALID_HANDLE_VALUE) return;
    alignas(64) Byte Block[BlockSize];
    DWORD Count = 0;
    do {
        if (!ReadFile(File, Block, BlockSize, &Count, nullptr)) Count = 0;
        Fold(Block, Count);
    } while (Count == BlockSize);
    CloseHandle(File);
}

Cardinal CRC32Steps(Cardinal C, const Byte* Bytes, size_t Count) {
    for (size_t I = 0; I < Count; ++I) C += CRC32TableStep(Bytes[I], C);
    return C;
}

// Sums in runs of a fixed length, which the compiler turns into vector code.
Cardinal SumOfBytes(const Byte* Bytes, size_t Count) {
    constexpr size_t Run = 64;
    Cardinal Sum = 0;
    size_t I = 0;
    for (; I + Run <= Count; I += Run) {
        Cardinal RunSum = 0;
        for (size_t J = 0; J < Run; ++J) RunSum += Bytes[I + J];
        Sum += RunSum;
    }
    for (; I < Count; ++I) Sum += Bytes[I];
    return Sum;
}

}  // namespace

Integer FileCRC32(const String& FileName) {
    Cardinal C = 0xFFFFFFFF;
    ForEachBlock(FileName, [&C](const Byte* Block, DWORD Count) { C = CRC32Steps(C, Block, Count); });
    return Integer(~C);
}

Integer AdditiveChecksum(const String& FileName) {
    Cardinal Sum = 0xFFFFFFFF;
    ForEachBlock(FileName, [&Sum](const Byte* Block, DWORD Count) { Sum += SumOfBytes(Block, Count); });
    return Integer(Sum);
}
