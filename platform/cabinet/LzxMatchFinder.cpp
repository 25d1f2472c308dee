#include "platform/cabinet/LzxMatchFinder.h"

#include <bit>

#include "platform/cabinet/LzxEncoder.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Rows for the positions of a window of up to 2^(RowBits + 4) bytes; beyond that a row keeps the
// newest positions of its hashes, which are the cheapest to code, and the rows stay about as large
// as the processor's second-level cache.
constexpr int MaxRowBits = 15;
// Positions whose rows are fetched before they are needed.
constexpr std::uint32_t Ahead = 16;
constexpr int ShortHashBits = 12;
// A three-byte match further back costs about as much as its literals.
constexpr std::uint32_t ShortReach = 1u << 14;

std::uint32_t Load32(const std::uint8_t* P) {
    std::uint32_t V;
    std::memcpy(&V, P, 4);
    return V;
}

std::uint32_t HashOf(const std::uint8_t* P) { return Load32(P) * 2654435761u; }

// Reads three bytes only: a search may be that close to the end of what is held.
std::uint32_t ShortHashOf(const std::uint8_t* P) {
    return ((P[0] | (P[1] << 8) | (P[2] << 16)) * 2654435761u) >> (32 - ShortHashBits);
}

}  // namespace

// The format allows matches from as far back as the window's size less 3, but 7-Zip's reader
// copies those from the wrong place: one byte less keeps every reader right.
TLzxMatchFinder::TLzxMatchFinder(int WindowBits)
    : FWindowSize(1u << WindowBits), FMaxOffset((1u << WindowBits) - 4),
      FRowShift(32 - std::min(WindowBits - 4, MaxRowBits)), FBuffer(2 * FWindowSize + LzxFrameSize),
      FTags(std::size_t(Ways) << (32 - FRowShift)), FPositions(FTags.size()),
      FNewest(std::size_t(1) << (32 - FRowShift)), FShortLatest(std::size_t(1) << ShortHashBits) {}

void TLzxMatchFinder::Append(const std::uint8_t* Data, std::size_t Size) {
    if (FEnd - FBase + Size > FBuffer.size()) {
        // Keep one window of history.
        std::memmove(FBuffer.data(), At(FEnd - FWindowSize), FWindowSize);
        FBase = FEnd - FWindowSize;
    }
    std::memcpy(FBuffer.data() + (FEnd - FBase), Data, Size);
    FEnd += static_cast<std::uint32_t>(Size);
    FIndexable = FEnd >= 4 ? FEnd - 3 : 0;
}

// The index as plain pointers, for a loop to hold in locals: a store of a tag (a byte) may change
// any member as far as the compiler knows, which would have it read them all again.
struct TLzxMatchFinder::TIndex {
    std::uint8_t* Tags;
    std::uint32_t* Positions;
    std::uint8_t* Newest;
    std::uint32_t* ShortLatest;
    int RowShift;

    // Indexes Pos, whose bytes are Here; Coming, when not null, are the bytes of a position whose
    // row a search or an insertion will want soon.
    void Insert(std::uint32_t Pos, const std::uint8_t* Here, const std::uint8_t* Coming) const {
        if (Coming) {
            const std::size_t Row = std::size_t(HashOf(Coming) >> RowShift) * Ways;
            __builtin_prefetch(Tags + Row);
            __builtin_prefetch(Positions + Row);
        }
        const std::uint32_t Hash = HashOf(Here);
        const std::uint32_t Row = Hash >> RowShift;
        const unsigned Slot = Newest[Row] = (Newest[Row] - 1) & (Ways - 1);
        Tags[std::size_t(Row) * Ways + Slot] = static_cast<std::uint8_t>(Hash >> (RowShift - 8));
        Positions[std::size_t(Row) * Ways + Slot] = Pos + 1;
        ShortLatest[ShortHashOf(Here)] = Pos + 1;
    }
};

inline TLzxMatchFinder::TIndex TLzxMatchFinder::Index() {
    return {FTags.data(), FPositions.data(), FNewest.data(), FShortLatest.data(), FRowShift};
}

void TLzxMatchFinder::InsertRange(std::uint32_t Pos) {
    const TIndex Rows = Index();
    const std::uint32_t Last = FIndexable;
    const std::uint8_t* Here = At(FInserted);
    for (std::uint32_t Next = FInserted; Next < Pos; ++Next, ++Here)
        Rows.Insert(Next, Here, Next + Ahead < Last ? Here + Ahead : nullptr);
    FInserted = Pos;
}

inline std::uint32_t TLzxMatchFinder::TagMatches(std::uint32_t Row, std::uint8_t Tag) const {
    static_assert(Ways == 16, "one 16-byte comparison covers a row");
    const std::uint8_t* Tags = &FTags[std::size_t(Row) * Ways];
#if defined(__SSE2__)
    const __m128i Group = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Tags));
    const auto Mask = static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(Group, _mm_set1_epi8(static_cast<char>(Tag)))));
#else
    std::uint16_t Mask = 0;
    for (int I = 0; I < Ways; ++I) Mask |= static_cast<std::uint16_t>((Tags[I] == Tag) << I);
#endif
    return std::rotr(Mask, FNewest[Row]);
}

int TLzxMatchFinder::FindMatches(std::uint32_t Pos, int Longest, int MaxLength, TLzxMatch* Found) {
    InsertUpTo(Pos);
    int Count = 0;
    const std::uint8_t* Here = At(Pos);
    // Reads a candidate; false once the match is as long as is worth looking for.
    auto Try = [&](std::uint32_t Offset) {
        const std::uint8_t* There = Here - Offset;
        if (There[Longest] != Here[Longest]) return true;
        const int Length = MatchLength(Here, There, MaxLength);
        if (Length <= Longest) return true;
        Longest = Length;
        Found[Count++] = {Length, Offset};
        return Length < NiceLength && Length < MaxLength;
    };
    if (const std::uint32_t Short = FShortLatest[ShortHashOf(Here)]; Short && Pos - (Short - 1) <= ShortReach) {
        if (!Try(Pos - (Short - 1))) return Count;
    }
    if (Pos >= FIndexable) return Count;
    const std::uint32_t Hash = HashOf(Here);
    const std::uint32_t Row = Hash >> FRowShift;
    const std::uint32_t* Positions = &FPositions[std::size_t(Row) * Ways];
    const unsigned Newest = FNewest[Row];
    std::uint32_t Left = TagMatches(Row, static_cast<std::uint8_t>(Hash >> (FRowShift - 8)));
    for (int Tried = 0; Left && Tried < SearchDepth; Left &= Left - 1, ++Tried) {
        const std::uint32_t Stored = Positions[(Newest + std::countr_zero(Left)) & (Ways - 1)];
        // Entries after an empty or a too distant one are older still.
        if (!Stored || Pos - (Stored - 1) > FMaxOffset || !Try(Pos - (Stored - 1))) break;
    }
    Index().Insert(Pos, Here, Pos + Ahead < FIndexable ? Here + Ahead : nullptr);
    FInserted = Pos + 1;
    return Count;
}
