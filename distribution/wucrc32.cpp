#include "distribution/wucrc32.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/rtl/FileUtils.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// A multiple of 4096, so every read but the last is full and the bytes arrive exactly as with
// 4096-byte reads, with far fewer calls.
constexpr size_t BlockSize = 32 * 4096;

// Calls Fold(Block, Count) for every block of the file; stops at the first short or failed read.
// The file is read with the system's own calls: a scan of many files pays no handle table. A
// device, pipe or socket is not read at all: it may never end, or never answer.
template <typename TFold>
void ForEachBlock(const String& FileName, TFold&& Fold) {
    const int File = ::open(NormalizePath(FileName).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (File < 0) return;
    struct stat Info;
    if (::fstat(File, &Info) != 0 || !S_ISREG(Info.st_mode)) {
        ::close(File);
        return;
    }
    ::posix_fadvise(File, 0, 0, POSIX_FADV_SEQUENTIAL);
    alignas(64) static thread_local Byte Block[BlockSize];
    size_t Count = 0;
    do {
        const ssize_t Read = ::read(File, Block, BlockSize);
        Count = Read > 0 ? size_t(Read) : 0;
        Fold(Block, Count);
    } while (Count == BlockSize);
    ::close(File);
}

Cardinal CRC32Steps(Cardinal C, const Byte* Bytes, size_t Count) {
    for (size_t I = 0; I < Count; ++I) C += CRC32TableStep(Bytes[I], C);
    return C;
}

// Sums 64 bytes a step: psadbw against zero adds 16 bytes into two 64-bit lanes at once, so the
// sum keeps pace with the reads.
Cardinal SumOfBytes(const Byte* Bytes, size_t Count) {
    size_t I = 0;
    UInt64 Sum = 0;
#if defined(__SSE2__)
    const __m128i Zero = _mm_setzero_si128();
    __m128i Lanes = Zero;
    for (; I + 64 <= Count; I += 64) {
        const auto* Block = reinterpret_cast<const __m128i*>(Bytes + I);
        const __m128i Low = _mm_add_epi64(_mm_sad_epu8(_mm_loadu_si128(Block), Zero),
                                          _mm_sad_epu8(_mm_loadu_si128(Block + 1), Zero));
        const __m128i High = _mm_add_epi64(_mm_sad_epu8(_mm_loadu_si128(Block + 2), Zero),
                                           _mm_sad_epu8(_mm_loadu_si128(Block + 3), Zero));
        Lanes = _mm_add_epi64(Lanes, _mm_add_epi64(Low, High));
    }
    Sum = UInt64(_mm_cvtsi128_si64(Lanes)) + UInt64(_mm_cvtsi128_si64(_mm_unpackhi_epi64(Lanes, Lanes)));
#endif
    for (; I < Count; ++I) Sum += Bytes[I];
    return Cardinal(Sum);
}

}  // namespace

Integer FileCRC32(const String& FileName) {
    Cardinal C = 0xFFFFFFFF;
    ForEachBlock(FileName, [&C](const Byte* Block, size_t Count) { C = CRC32Steps(C, Block, Count); });
    return Integer(~C);
}

Integer AdditiveChecksum(const String& FileName) {
    Cardinal Sum = 0xFFFFFFFF;
    ForEachBlock(FileName, [&Sum](const Byte* Block, size_t Count) { Sum += SumOfBytes(Block, Count); });
    return Integer(Sum);
}
