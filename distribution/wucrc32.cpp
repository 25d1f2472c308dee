#include "distribution/wucrc32.h"

#include "distribution/FileBlocks.h"

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

#if defined(__x86_64__)
// AddBytes with 64-byte lanes, where the processor has them: a block read from the page cache is
// summed in a fraction of the time the read took. psadbw against zero adds each 8 bytes into a
// 64-bit lane at once. Sums whole 256-byte steps and answers how far it got.
__attribute__((target("avx512bw"))) UInt64 SumOfBytesAVX512(const Byte* Bytes, size_t Count, size_t& Done) {
    const __m512i Zero = _mm512_setzero_si512();
    __m512i Low = Zero, High = Zero;  // two chains of additions, so that neither waits on the other
    size_t I = 0;
    for (; I + 256 <= Count; I += 256) {
        const Byte* Step = Bytes + I;
        Low = _mm512_add_epi64(Low, _mm512_add_epi64(_mm512_sad_epu8(_mm512_loadu_si512(Step), Zero),
                                                     _mm512_sad_epu8(_mm512_loadu_si512(Step + 64), Zero)));
        High = _mm512_add_epi64(High, _mm512_add_epi64(_mm512_sad_epu8(_mm512_loadu_si512(Step + 128), Zero),
                                                       _mm512_sad_epu8(_mm512_loadu_si512(Step + 192), Zero)));
    }
    Done = I;
    alignas(64) UInt64 Parts[8];
    _mm512_store_si512(Parts, _mm512_add_epi64(Low, High));
    UInt64 Sum = 0;
    for (const UInt64 Part : Parts) Sum += Part;
    return Sum;
}

// The same with 32-byte lanes, in 128-byte steps.
__attribute__((target("avx2"))) UInt64 SumOfBytesAVX2(const Byte* Bytes, size_t Count, size_t& Done) {
    const __m256i Zero = _mm256_setzero_si256();
    __m256i Lanes = Zero;
    size_t I = 0;
    for (; I + 128 <= Count; I += 128) {
        const auto* Block = reinterpret_cast<const __m256i*>(Bytes + I);
        const __m256i Low = _mm256_add_epi64(_mm256_sad_epu8(_mm256_loadu_si256(Block), Zero),
                                             _mm256_sad_epu8(_mm256_loadu_si256(Block + 1), Zero));
        const __m256i High = _mm256_add_epi64(_mm256_sad_epu8(_mm256_loadu_si256(Block + 2), Zero),
                                              _mm256_sad_epu8(_mm256_loadu_si256(Block + 3), Zero));
        Lanes = _mm256_add_epi64(Lanes, _mm256_add_epi64(Low, High));
    }
    Done = I;
    alignas(32) UInt64 Parts[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(Parts), Lanes);
    return Parts[0] + Parts[1] + Parts[2] + Parts[3];
}

enum class TLanes { lnSSE2, lnAVX2, lnAVX512 };

TLanes WidestLanes() {
    static const TLanes Widest = [] {
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx512bw")) return TLanes::lnAVX512;
        return __builtin_cpu_supports("avx2") ? TLanes::lnAVX2 : TLanes::lnSSE2;
    }();
    return Widest;
}
#endif

}  // namespace

// Sums 64 bytes a step with the widest lanes the processor has, so that the sum keeps pace with
// the reads; what is left over goes byte by byte.
Cardinal AddBytes(Cardinal Sum, const Byte* Bytes, size_t Count) {
    size_t I = 0;
    UInt64 Wide = 0;
#if defined(__x86_64__)
    if (WidestLanes() == TLanes::lnAVX512)
        Wide = SumOfBytesAVX512(Bytes, Count, I);
    else if (WidestLanes() == TLanes::lnAVX2)
        Wide = SumOfBytesAVX2(Bytes, Count, I);
#endif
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
    Wide += UInt64(_mm_cvtsi128_si64(Lanes)) + UInt64(_mm_cvtsi128_si64(_mm_unpackhi_epi64(Lanes, Lanes)));
#endif
    for (; I < Count; ++I) Wide += Bytes[I];
    return Sum + Cardinal(Wide);
}

namespace {

// Each byte's table step is added to the running value, which makes the step neither linear over
// GF(2) (as the standard CRC-32's is) nor over the integers mod 2^32: no folding of many bytes at
// once, with tables or carry-less products, gives its value, and each byte waits for the one before.
Cardinal AddCRC32Steps(Cardinal Running, const Byte* Bytes, size_t Count) {
    for (size_t I = 0; I < Count; ++I) Running += CRC32TableStep(Bytes[I], Running);
    return Running;
}

TScan ScanCRC32(const String& FileName, Cardinal& Result) {
    Cardinal C = 0xFFFFFFFF;
    const TScan Scan =
        ForEachBlock(FileName, [&C](const Byte* Block, size_t Count) { C = AddCRC32Steps(C, Block, Count); });
    Result = ~C;
    return Scan;
}

TScan ScanAdditive(const String& FileName, Cardinal& Result) {
    Result = 0xFFFFFFFF;
    return ForEachBlock(FileName, [&Result](const Byte* Block, size_t Count) { Result = AddBytes(Result, Block, Count); });
}

}  // namespace

Integer FileCRC32(const String& FileName) {
    Cardinal C;
    ScanCRC32(FileName, C);
    return Integer(C);
}

Integer AdditiveChecksum(const String& FileName) {
    Cardinal Sum;
    ScanAdditive(FileName, Sum);
    return Integer(Sum);
}

std::optional<Integer> ExistingFileChecksum(const String& FileName, bool CRC32) {
    Cardinal Value;
    const TScan Scan = CRC32 ? ScanCRC32(FileName, Value) : ScanAdditive(FileName, Value);
    // Only a file that would not open needs a second look: it may be there, unreadable.
    if (Scan == TScan::scNoRegularFile || (Scan == TScan::scUnopened && !FileExists(FileName))) return std::nullopt;
    return Integer(Value);
}
