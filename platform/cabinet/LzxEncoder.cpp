#include "platform/cabinet/LzxEncoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/cabinet/Huffman.h"

namespace {

constexpr int NumChars = 256;
constexpr int NumPrimaryLengths = 7;
constexpr int NumSecondaryLengths = 249;
constexpr int MinMatch = 2;
constexpr int MaxMatch = 257;
constexpr int PretreeSize = 20;
constexpr int AlignedSize = 8;
constexpr int MaxPositionSlots = 50;
constexpr int ShortHashBits = 16;
constexpr int MaxRowBits = 16;
constexpr int NiceLength = 96;
constexpr int NoMatchBits = 12;  // assumed price of a symbol the previous block never used
constexpr std::size_t MaxFramesPerBlock = 16;
constexpr double TreeHeaderBits = 1200;  // about what sending a block's trees costs

enum TBlockType : std::uint32_t { btVerbatim = 1, btAligned = 2 };

struct TSlotTable {
    std::array<std::uint32_t, MaxPositionSlots + 1> Base{};
    std::array<std::uint8_t, MaxPositionSlots> Extra{};
    constexpr TSlotTable() {
        for (int Slot = 0; Slot < MaxPositionSlots; ++Slot) {
            Extra[Slot] = static_cast<std::uint8_t>(Slot < 4 ? 0 : std::min(Slot / 2 - 1, 17));
            Base[Slot + 1] = Base[Slot] + (1u << Extra[Slot]);
        }
    }
};
constexpr TSlotTable Slots;

int PositionSlotCount(int WindowBits) {
    constexpr int Counts[] = {30, 32, 34, 36, 38, 42, 50};
    return Counts[WindowBits - 15];
}

int SlotOf(std::uint32_t Formatted) {
    if (Formatted < 4) return static_cast<int>(Formatted);
    if (Formatted >= 524288) return 38 + static_cast<int>((Formatted - 524288) >> 17);
    int Msb = 31 - __builtin_clz(Formatted);
    return 2 * Msb + static_cast<int>((Formatted >> (Msb - 1)) & 1);
}

// Bits go out most significant first, packed into 16-bit little-endian words.
class TBitWriter {
public:
    explicit TBitWriter(std::vector<std::uint8_t>& Out) : FOut(Out) {}
    void Put(std::uint32_t Value, int Bits) {
        FAcc = (FAcc << Bits) | (Value & ((1u << Bits) - 1));
        FCount += Bits;
        while (FCount >= 16) {
            FCount -= 16;
            auto Word = static_cast<std::uint16_t>(FAcc >> FCount);
            FOut.push_back(static_cast<std::uint8_t>(Word));
            FOut.push_back(static_cast<std::uint8_t>(Word >> 8));
        }
    }
    void Align() {
        if (FCount) Put(0, 16 - FCount);
    }

private:
    std::vector<std::uint8_t>& FOut;
    std::uint64_t FAcc = 0;
    int FCount = 0;
};

template <std::size_t N>
struct TTree {
    std::array<std::uint32_t, N> Freq{};
    std::array<std::uint8_t, N> Len{};
    std::array<std::uint16_t, N> Code{};
    void Build(std::size_t Count, int MaxBits) {
        BuildHuffmanLengths(Freq.data(), Count, MaxBits, Len.data());
        BuildHuffmanCodes(Len.data(), Count, Code.data());
    }
    void Put(TBitWriter& W, std::size_t Symbol) const { W.Put(Code[Symbol], Len[Symbol]); }
};

// One parsed element: a literal, or a match with its formatted offset (0-2: repeated offsets).
struct TItem {
    std::uint16_t Length;  // 0 for a literal
    std::uint8_t Literal;
    std::uint32_t Formatted;
};

struct TMatch {
    int Length = 0;
    std::uint32_t Offset = 0;
    int Gain = 0;
};

// Match candidates: for each hash of the next four bytes, the latest positions that had it, in one
// row of slots. A row is read at once, so a search costs one miss for the row and misses for the
// candidates that can all be in flight together (a hash chain's are one after the other, which
// makes a 2 MiB window slow). A tag of further hash bits skips most candidates of other hashes
// without touching their bytes.
class TMatchRows {
public:
    static constexpr int Ways = 32;

    // Slots for four times the window's positions, in at most 2^MaxRowBits rows.
    explicit TMatchRows(int WindowBits)
        : FRowBits(std::min(WindowBits - 3, MaxRowBits)), FRows(std::size_t(1) << FRowBits) {}

    void Insert(const std::uint8_t* Here, std::uint32_t Pos) {
        const std::uint32_t Hash = HashOf(Here);
        TRow& Row = FRows[Hash >> (32 - FRowBits)];
        Row.Newest = (Row.Newest - 1) & (Ways - 1);
        Row.Pos[Row.Newest] = Pos + 1;
        Row.Tag[Row.Newest] = TagOf(Hash);
    }

    // Calls Visit(Position) for the positions that may share the next four bytes, latest first,
    // until it returns false.
    template <typename F>
    void ForEachCandidate(const std::uint8_t* Here, F Visit) const {
        const std::uint32_t Hash = HashOf(Here);
        const TRow& Row = FRows[Hash >> (32 - FRowBits)];
        // Slots with the tag, as bits counted from the newest.
        const std::uint32_t Matching = std::rotr(TagMask(Row, TagOf(Hash)), Row.Newest);
        for (std::uint32_t Left = Matching; Left; Left &= Left - 1) {
            const std::uint32_t Pos = Row.Pos[(Row.Newest + std::countr_zero(Left)) & (Ways - 1)];
            if (Pos && !Visit(Pos - 1)) return;
        }
    }

private:
    struct alignas(64) TRow {
        std::uint32_t Pos[Ways] = {};  // position + 1, 0 = none
        std::uint8_t Tag[Ways] = {};
        std::uint8_t Newest = 0;
    };

    static std::uint32_t HashOf(const std::uint8_t* P) {
        std::uint32_t V;
        std::memcpy(&V, P, 4);
        return V * 2654435761u;
    }
    std::uint8_t TagOf(std::uint32_t Hash) const { return static_cast<std::uint8_t>(Hash >> (24 - FRowBits)); }

    // Bit I set when slot I holds Tag: eight slots at a time, each byte equal to Tag made zero and
    // the zero bytes' top bits gathered into one byte.
    static std::uint32_t TagMask(const TRow& Row, std::uint8_t Tag) {
        constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7Full;
        std::uint32_t Mask = 0;
        for (int Word = 0; Word < Ways / 8; ++Word) {
            std::uint64_t Tags;
            std::memcpy(&Tags, Row.Tag + 8 * Word, 8);
            const std::uint64_t Differ = Tags ^ (0x0101010101010101ull * Tag);
            const std::uint64_t Zero = ~(((Differ & Low7) + Low7) | Differ | Low7);
            Mask |= static_cast<std::uint32_t>((((Zero >> 7) * 0x0102040810204080ull) >> 56) << (8 * Word));
        }
        return Mask;
    }

    int FRowBits;
    std::vector<TRow> FRows;
};

}  // namespace

struct TLzxEncoder::TState {
    int WindowBits;
    std::uint32_t WindowSize;
    std::uint32_t MaxOffset;
    int MainSize;
    bool HeaderWritten = false;

    // History: Buffer[i] is stream byte Base + i.
    std::vector<std::uint8_t> Buffer;
    std::uint32_t Base = 0;
    std::uint32_t End = 0;     // stream position after the last byte held
    std::uint32_t Hashed = 0;  // positions before this are in the match rows
    TMatchRows Rows;
    std::vector<std::uint32_t> ShortHead;  // the latest position + 1 for a hash of three bytes

    std::uint32_t R[3] = {1, 1, 1};
    std::array<std::uint8_t, NumChars + 8 * MaxPositionSlots> PrevMainLen{};
    std::array<std::uint8_t, NumSecondaryLengths> PrevLengthLen{};
    // Prices in bits, from the previous block's trees.
    std::array<std::uint8_t, NumChars + 8 * MaxPositionSlots> MainCost{};
    std::array<std::uint8_t, NumSecondaryLengths> LengthCost{};

    std::vector<TItem> Items;               // of the frames held
    std::vector<std::size_t> FrameEnds;     // the end of each held frame in Items
    std::vector<std::uint32_t> FrameSizes;

    explicit TState(int Bits)
        : WindowBits(Bits), WindowSize(1u << Bits), MaxOffset((1u << Bits) - 3),
          MainSize(NumChars + 8 * PositionSlotCount(Bits)), Buffer(2 * (1u << Bits) + LzxFrameSize),
          Rows(Bits), ShortHead(1u << ShortHashBits, 0) {
        // As many as the frames a block can hold may need, at most an item a byte: growing by
        // steps would copy the items into new memory each time.
        Items.reserve((MaxFramesPerBlock + 1) * LzxFrameSize);
        MainCost.fill(8);
        LengthCost.fill(6);
    }

    const std::uint8_t* At(std::uint32_t Pos) const { return Buffer.data() + (Pos - Base); }

    static std::uint32_t ShortHashOf(const std::uint8_t* P) {
        std::uint32_t V = P[0] | (P[1] << 8) | (P[2] << 16);
        return (V * 2654435761u) >> (32 - ShortHashBits);
    }

    void Append(const std::uint8_t* Data, std::size_t Size) {
        if (End - Base + Size > Buffer.size()) {
            // Keep one window of history.
            std::uint32_t Keep = WindowSize;
            std::memmove(Buffer.data(), At(End - Keep), Keep);
            Base = End - Keep;
        }
        std::memcpy(Buffer.data() + (End - Base), Data, Size);
        End += static_cast<std::uint32_t>(Size);
    }

    void InsertUpTo(std::uint32_t Pos) {
        Pos = std::min(Pos, End >= 3 ? End - 3 : 0);
        for (; Hashed < Pos; ++Hashed) {
            const std::uint8_t* P = At(Hashed);
            Rows.Insert(P, Hashed);
            ShortHead[ShortHashOf(P)] = Hashed + 1;
        }
    }

    int MatchLength(const std::uint8_t* A, const std::uint8_t* B, int Limit) const {
        int N = 0;
        while (N + 8 <= Limit) {
            std::uint64_t X, Y;
            std::memcpy(&X, A + N, 8);
            std::memcpy(&Y, B + N, 8);
            if (X != Y) return N + __builtin_ctzll(X ^ Y) / 8;
            N += 8;
        }
        while (N < Limit && A[N] == B[N]) ++N;
        return N;
    }

    int LiteralPrice(std::uint32_t Pos, int Length) const {
        int Sum = 0;
        const std::uint8_t* P = At(Pos);
        for (int I = 0; I < Length; ++I) Sum += MainCost[P[I]];
        return Sum;
    }

    int MatchPrice(int Length, std::uint32_t Formatted) const {
        int Slot = SlotOf(Formatted);
        int Header = std::min(Length - MinMatch, NumPrimaryLengths);
        int Price = MainCost[NumChars + Slot * 8 + Header] + Slots.Extra[Slot];
        if (Header == NumPrimaryLengths) Price += LengthCost[Length - MinMatch - NumPrimaryLengths];
        return Price;
    }

    void Consider(TMatch& Best, std::uint32_t Pos, int Length, std::uint32_t Offset, std::uint32_t Formatted) const {
        int Gain = LiteralPrice(Pos, Length) - MatchPrice(Length, Formatted);
        if (Gain > Best.Gain) Best = {Length, Offset, Gain};
    }

    // The best-paying match at Pos that ends by Limit, or Length 0.
    TMatch FindMatch(std::uint32_t Pos, std::uint32_t Limit) const {
        TMatch Best;
        int MaxLen = static_cast<int>(std::min<std::uint32_t>(MaxMatch, Limit - Pos));
        if (MaxLen < MinMatch) return Best;
        const std::uint8_t* Here = At(Pos);
        int LongestRep = 0;
        for (int I = 0; I < 3; ++I) {
            if (R[I] > Pos) continue;
            int Length = MatchLength(Here, Here - R[I], MaxLen);
            if (Length >= MinMatch) Consider(Best, Pos, Length, R[I], static_cast<std::uint32_t>(I));
            LongestRep = std::max(LongestRep, Length);
        }
        if (MaxLen < 3 || LongestRep >= NiceLength || LongestRep >= MaxLen) return Best;
        int LongestSeen = std::max(LongestRep, 2);
        // Returns false once the match is as long as is worth looking for.
        auto Try = [&](std::uint32_t CandPos) {
            if (CandPos >= Pos || Pos - CandPos > MaxOffset) return true;
            const std::uint8_t* There = At(CandPos);
            if (There[LongestSeen] != Here[LongestSeen]) return true;
            int Length = MatchLength(Here, There, MaxLen);
            if (Length <= LongestSeen) return true;
            LongestSeen = Length;
            std::uint32_t Offset = Pos - CandPos;
            Consider(Best, Pos, Length, Offset, Offset + 2);
            return Length < NiceLength && Length < MaxLen;
        };
        // A three-byte match, which the rows do not hold, is worth a look at the latest only.
        if (std::uint32_t Short = ShortHead[ShortHashOf(Here)]; Short && !Try(Short - 1)) return Best;
        if (MaxLen >= 4) Rows.ForEachCandidate(Here, Try);
        return Best;
    }

    std::uint32_t FormatOffset(std::uint32_t Offset) {
        if (Offset == R[0]) return 0;
        if (Offset == R[1]) {
            std::swap(R[0], R[1]);
            return 1;
        }
        if (Offset == R[2]) {
            std::swap(R[0], R[2]);
            return 2;
        }
        R[2] = R[1];
        R[1] = R[0];
        R[0] = Offset;
        return Offset + 2;
    }

    // Lazy parse of [Start, Limit): a match is deferred when the next position pays more.
    void Parse(std::uint32_t Start, std::uint32_t Limit) {
        std::uint32_t Pos = Start;
        TMatch Current;
        bool HaveCurrent = false;
        while (Pos < Limit) {
            InsertUpTo(Pos);
            if (!HaveCurrent) Current = FindMatch(Pos, Limit);
            HaveCurrent = false;
            if (Current.Length >= MinMatch && Pos + 1 < Limit) {
                InsertUpTo(Pos + 1);
                TMatch Next = FindMatch(Pos + 1, Limit);
                if (Next.Gain > Current.Gain) {
                    Items.push_back({0, *At(Pos), 0});
                    ++Pos;
                    Current = Next;
                    HaveCurrent = true;
                    continue;
                }
            }
            if (Current.Length >= MinMatch) {
                Items.push_back({static_cast<std::uint16_t>(Current.Length), 0, FormatOffset(Current.Offset)});
                Pos += static_cast<std::uint32_t>(Current.Length);
            } else {
                Items.push_back({0, *At(Pos), 0});
                ++Pos;
            }
        }
        InsertUpTo(Limit);
    }

    struct TBlockTrees {
        TTree<NumChars + 8 * MaxPositionSlots> Main;
        TTree<NumSecondaryLengths> Lengths;
        TTree<AlignedSize> Aligned;
        bool UseAligned = false;
    };
    TBlockTrees BuildTrees(std::size_t ItemCount) const;
    void WriteItem(TBitWriter& W, const TItem& It, const TBlockTrees& T) const;
    void AddFrame(const std::uint8_t* Data, std::size_t Size, std::vector<TLzxEncoder::TFrame>& Done);
    void FlushBlock(std::size_t FrameCount, std::vector<TLzxEncoder::TFrame>& Done);
    void CountSymbols(std::size_t From, std::size_t To, std::vector<std::uint32_t>& Freq) const;

    std::vector<std::uint32_t> BlockFreq;  // main and length symbols of the frames held
};

namespace {

// Writes Len[First..Last) as deltas against Old through a pretree.
void WriteLengths(TBitWriter& W, const std::uint8_t* Len, const std::uint8_t* Old, int First, int Last) {
    struct TCode {
        std::uint8_t Symbol;
        std::uint8_t Extra;     // run length field
        std::uint8_t Delta;     // for symbol 19: the delta symbol that follows
    };
    std::vector<TCode> Codes;
    auto Delta = [&](int I, int Value) { return static_cast<std::uint8_t>((Old[I] - Value + 17) % 17); };
    for (int I = First; I < Last;) {
        int Run = 1;
        while (I + Run < Last && Len[I + Run] == Len[I]) ++Run;
        if (Len[I] == 0 && Run >= 20) {
            Run = std::min(Run, 51);
            Codes.push_back({18, static_cast<std::uint8_t>(Run - 20), 0});
        } else if (Len[I] == 0 && Run >= 4) {
            Run = std::min(Run, 19);
            Codes.push_back({17, static_cast<std::uint8_t>(Run - 4), 0});
        } else if (Run >= 4) {
            Run = std::min(Run, 5);
            Codes.push_back({19, static_cast<std::uint8_t>(Run - 4), Delta(I, Len[I])});
        } else {
            Run = 1;
            Codes.push_back({Delta(I, Len[I]), 0, 0});
        }
        I += Run;
    }
    TTree<PretreeSize> Pretree;
    for (const TCode& C : Codes) {
        ++Pretree.Freq[C.Symbol];
        if (C.Symbol == 19) ++Pretree.Freq[C.Delta];
    }
    Pretree.Build(PretreeSize, 15);
    for (int I = 0; I < PretreeSize; ++I) W.Put(Pretree.Len[I], 4);
    for (const TCode& C : Codes) {
        Pretree.Put(W, C.Symbol);
        if (C.Symbol == 17) W.Put(C.Extra, 4);
        else if (C.Symbol == 18) W.Put(C.Extra, 5);
        else if (C.Symbol == 19) {
            W.Put(C.Extra, 1);
            Pretree.Put(W, C.Delta);
        }
    }
}

}  // namespace

TLzxEncoder::TState::TBlockTrees TLzxEncoder::TState::BuildTrees(std::size_t ItemCount) const {
    TBlockTrees T;
    std::uint64_t VerbatimExtra = 0, AlignedExtra = 0;
    for (std::size_t I = 0; I < ItemCount; ++I) {
        const TItem& It = Items[I];
        if (!It.Length) {
            ++T.Main.Freq[It.Literal];
            continue;
        }
        int Slot = SlotOf(It.Formatted);
        int Header = std::min(It.Length - MinMatch, NumPrimaryLengths);
        ++T.Main.Freq[NumChars + Slot * 8 + Header];
        if (Header == NumPrimaryLengths) ++T.Lengths.Freq[It.Length - MinMatch - NumPrimaryLengths];
        VerbatimExtra += Slots.Extra[Slot];
        if (Slots.Extra[Slot] >= 3) {
            ++T.Aligned.Freq[(It.Formatted - Slots.Base[Slot]) & 7];
            AlignedExtra += Slots.Extra[Slot] - 3;
        }
    }
    T.Main.Build(MainSize, 16);
    bool AnyLength = std::any_of(T.Lengths.Freq.begin(), T.Lengths.Freq.end(), [](std::uint32_t F) { return F; });
    if (AnyLength) T.Lengths.Build(NumSecondaryLengths, 16);
    T.Aligned.Build(AlignedSize, 7);
    // Aligned-offset coding pays when its codes for the low three footer bits beat three plain bits
    // each by more than the 24 bits its tree takes.
    for (int I = 0; I < AlignedSize; ++I) AlignedExtra += std::uint64_t(T.Aligned.Freq[I]) * T.Aligned.Len[I];
    T.UseAligned = AlignedExtra + 3 * AlignedSize < VerbatimExtra;
    return T;
}

void TLzxEncoder::TState::WriteItem(TBitWriter& W, const TItem& It, const TBlockTrees& T) const {
    if (!It.Length) {
        T.Main.Put(W, It.Literal);
        return;
    }
    int Slot = SlotOf(It.Formatted);
    int Header = std::min(It.Length - MinMatch, NumPrimaryLengths);
    T.Main.Put(W, NumChars + Slot * 8 + Header);
    if (Header == NumPrimaryLengths) T.Lengths.Put(W, It.Length - MinMatch - NumPrimaryLengths);
    int Extra = Slots.Extra[Slot];
    std::uint32_t Footer = It.Formatted - Slots.Base[Slot];
    if (T.UseAligned && Extra >= 3) {
        if (Extra > 3) W.Put(Footer >> 3, Extra - 3);
        T.Aligned.Put(W, Footer & 7);
    } else if (Extra) {
        W.Put(Footer, Extra);
    }
}

// Codes the first FrameCount frames held as one block.
void TLzxEncoder::TState::FlushBlock(std::size_t FrameCount, std::vector<TLzxEncoder::TFrame>& Done) {
    std::size_t ItemCount = FrameEnds[FrameCount - 1];
    TBlockTrees T = BuildTrees(ItemCount);
    std::uint32_t Size = 0;
    for (std::size_t Frame = 0; Frame < FrameCount; ++Frame) Size += FrameSizes[Frame];

    std::vector<std::uint8_t> Bytes;
    auto W = std::make_unique<TBitWriter>(Bytes);
    if (!HeaderWritten) {
        W->Put(0, 1);  // no E8 translation
        HeaderWritten = true;
    }
    W->Put(T.UseAligned ? btAligned : btVerbatim, 3);
    W->Put(Size >> 8, 16);
    W->Put(Size & 0xFF, 8);
    if (T.UseAligned)
        for (int I = 0; I < AlignedSize; ++I) W->Put(T.Aligned.Len[I], 3);
    WriteLengths(*W, T.Main.Len.data(), PrevMainLen.data(), 0, NumChars);
    WriteLengths(*W, T.Main.Len.data(), PrevMainLen.data(), NumChars, MainSize);
    WriteLengths(*W, T.Lengths.Len.data(), PrevLengthLen.data(), 0, NumSecondaryLengths);
    for (std::size_t Frame = 0, I = 0; Frame < FrameCount; ++Frame) {
        for (; I < FrameEnds[Frame]; ++I) WriteItem(*W, Items[I], T);
        W->Align();  // each frame ends on a 16-bit boundary
        Done.push_back({std::move(Bytes), FrameSizes[Frame]});
        Bytes.clear();
        W = std::make_unique<TBitWriter>(Bytes);
    }

    Items.erase(Items.begin(), Items.begin() + static_cast<std::ptrdiff_t>(ItemCount));
    FrameEnds.erase(FrameEnds.begin(), FrameEnds.begin() + static_cast<std::ptrdiff_t>(FrameCount));
    for (std::size_t& FrameEnd : FrameEnds) FrameEnd -= ItemCount;
    FrameSizes.erase(FrameSizes.begin(), FrameSizes.begin() + static_cast<std::ptrdiff_t>(FrameCount));

    std::copy(T.Main.Len.begin(), T.Main.Len.begin() + MainSize, PrevMainLen.begin());
    std::copy(T.Lengths.Len.begin(), T.Lengths.Len.end(), PrevLengthLen.begin());
    for (int I = 0; I < MainSize; ++I) MainCost[I] = T.Main.Len[I] ? T.Main.Len[I] : NoMatchBits;
    for (int I = 0; I < NumSecondaryLengths; ++I) LengthCost[I] = T.Lengths.Len[I] ? T.Lengths.Len[I] : NoMatchBits;
}

void TLzxEncoder::TState::CountSymbols(std::size_t From, std::size_t To, std::vector<std::uint32_t>& Freq) const {
    Freq.assign(MainSize + NumSecondaryLengths, 0);
    for (std::size_t I = From; I < To; ++I) {
        const TItem& It = Items[I];
        if (!It.Length) {
            ++Freq[It.Literal];
            continue;
        }
        int Header = std::min(It.Length - MinMatch, NumPrimaryLengths);
        ++Freq[NumChars + SlotOf(It.Formatted) * 8 + Header];
        if (Header == NumPrimaryLengths) ++Freq[MainSize + It.Length - MinMatch - NumPrimaryLengths];
    }
}

namespace {

// Bits an ideal code for the counts would take.
double EntropyBits(const std::vector<std::uint32_t>& Freq) {
    double Total = 0, Bits = 0;
    for (std::uint32_t F : Freq) Total += F;
    for (std::uint32_t F : Freq)
        if (F) Bits += F * std::log2(Total / F);
    return Bits;
}

// Coding two runs of symbols with one set of trees pays when it costs less than two sets.
bool WorthMerging(const std::vector<std::uint32_t>& Held, const std::vector<std::uint32_t>& Next) {
    std::vector<std::uint32_t> Merged(Held);
    for (std::size_t I = 0; I < Merged.size(); ++I) Merged[I] += Next[I];
    return EntropyBits(Merged) < EntropyBits(Held) + EntropyBits(Next) + TreeHeaderBits;
}

}  // namespace

void TLzxEncoder::TState::AddFrame(const std::uint8_t* Data, std::size_t Size, std::vector<TLzxEncoder::TFrame>& Done) {
    std::uint32_t Start = End;
    Append(Data, Size);
    std::size_t FirstItem = Items.size();
    Parse(Start, End);
    FrameEnds.push_back(Items.size());
    FrameSizes.push_back(static_cast<std::uint32_t>(Size));
    std::vector<std::uint32_t> Freq;
    CountSymbols(FirstItem, Items.size(), Freq);
    if (FrameSizes.size() > 1 && (FrameSizes.size() > MaxFramesPerBlock || !WorthMerging(BlockFreq, Freq))) {
        FlushBlock(FrameSizes.size() - 1, Done);
        BlockFreq = Freq;
    } else if (FrameSizes.size() == 1) {
        BlockFreq = Freq;
    } else {
        for (std::size_t I = 0; I < Freq.size(); ++I) BlockFreq[I] += Freq[I];
    }
}

TLzxEncoder::TLzxEncoder(int WindowBits) : FState(std::make_unique<TState>(WindowBits)) {}
TLzxEncoder::~TLzxEncoder() = default;

void TLzxEncoder::AddFrame(const std::uint8_t* Data, std::size_t Size, std::vector<TFrame>& Done) {
    FState->AddFrame(Data, Size, Done);
}

void TLzxEncoder::Finish(std::vector<TFrame>& Done) {
    if (!FState->FrameSizes.empty()) FState->FlushBlock(FState->FrameSizes.size(), Done);
}
