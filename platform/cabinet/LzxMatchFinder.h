// The history of one LZX stream and where in it to look for matches. It holds one window of the
// bytes before the frame being coded and that frame, never the whole input.
//
// Candidates come from rows of recent positions, one row for each hash of four bytes, newest
// first; a search reads a bounded number of them. A row is one read, fetched while the positions
// before it are coded, and the reads of its candidates' bytes do not wait on one another as a hash
// chain's do. A tag of further hash bits skips most candidates of other hashes without touching
// their bytes. A table of the latest position of each three-byte hash finds the short near matches
// the rows do not hold.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

struct TLzxMatch {
    int Length;
    std::uint32_t Offset;
};

class TLzxMatchFinder {
public:
    static constexpr int SearchDepth = 16;  // candidates of a row a search reads at most
    static constexpr int NiceLength = 48;  // a match this long ends the search
    static constexpr int MaxMatches = SearchDepth + 1;

    explicit TLzxMatchFinder(int WindowBits);

    // Appends the next frame of the stream (at most the frame size).
    void Append(const std::uint8_t* Data, std::size_t Size);
    std::uint32_t End() const { return FEnd; }  // stream position after the last byte held
    const std::uint8_t* At(std::uint32_t Pos) const { return FBuffer.data() + (Pos - FBase); }

    // Indexes the positions before Pos.
    void InsertUpTo(std::uint32_t Pos) {
        Pos = std::min(Pos, FIndexable);
        if (FInserted < Pos) InsertRange(Pos);
    }
    // Matches at Pos longer than Longest and at most MaxLength bytes long, each longer than the one
    // before; answers how many were put in Found. Indexes the positions up to Pos and Pos itself.
    int FindMatches(std::uint32_t Pos, int Longest, int MaxLength, TLzxMatch* Found);

    // Bytes A and B have in common, at most Limit.
    static int MatchLength(const std::uint8_t* A, const std::uint8_t* B, int Limit) {
        int N = 0;
        for (; N + 8 <= Limit; N += 8) {
            std::uint64_t X, Y;
            std::memcpy(&X, A + N, 8);
            std::memcpy(&Y, B + N, 8);
            if (X != Y) return N + __builtin_ctzll(X ^ Y) / 8;
        }
        while (N < Limit && A[N] == B[N]) ++N;
        return N;
    }

private:
    static constexpr int Ways = 16;  // positions a row holds: one cache line

    void InsertRange(std::uint32_t Pos);
    struct TIndex;
    TIndex Index();
    // Bit I set when the I-th newest entry of Row has Tag.
    std::uint32_t TagMatches(std::uint32_t Row, std::uint8_t Tag) const;

    std::uint32_t FWindowSize;
    std::uint32_t FMaxOffset;
    int FRowShift;
    std::vector<std::uint8_t> FBuffer;  // FBuffer[i] is stream byte FBase + i
    std::uint32_t FBase = 0;
    std::uint32_t FEnd = 0;
    std::uint32_t FIndexable = 0;  // positions before this have the four bytes a hash reads
    std::uint32_t FInserted = 0;   // positions before this are indexed

    std::vector<std::uint8_t> FTags;          // Ways a row
    std::vector<std::uint32_t> FPositions;    // Ways a row: position + 1, 0 = none
    std::vector<std::uint8_t> FNewest;        // the slot of each row's newest entry
    std::vector<std::uint32_t> FShortLatest;  // position + 1 for each three-byte hash
};
