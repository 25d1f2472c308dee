#include "platform/cabinet/LzxEncoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <numeric>

#include "platform/cabinet/Huffman.h"
#include "platform/cabinet/LzxMatchFinder.h"
#include "platform/rtl/ByteOrder.h"

namespace {

constexpr int NumChars = 256;
constexpr int NumPrimaryLengths = 7;
constexpr int NumSecondaryLengths = 249;
constexpr int MinMatch = 2;
constexpr int MaxMatch = 257;
constexpr int PretreeSize = 20;
constexpr int AlignedSize = 8;
constexpr int MaxPositionSlots = 50;
constexpr int NoMatchBits = 12;  // assumed price of a symbol the previous block never used
constexpr std::size_t MaxFramesPerBlock = 16;
constexpr double TreeHeaderBits = 1200;  // about what sending a block's trees costs
constexpr int LazyLength = 8;  // a match this long is taken without a look at the next position
constexpr std::int64_t TranslationSize = 12000000;  // of the Intel E8 translation
constexpr std::uint32_t TranslatedFrames = 32768;    // decoders translate the first gigabyte only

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

// Intel E8 translation of the frame of Size bytes at stream position Start, in place: the operand
// of each E8 byte (an x86 call's target, relative to the call) becomes relative to the stream's
// start, so that the calls of one routine repeat. Decoders undo it for operands within the
// translation size; the last ten bytes of a frame are left as they are.
void TranslateCalls(std::uint8_t* Frame, std::size_t Size, std::uint32_t Start) {
    if (Start / LzxFrameSize >= TranslatedFrames) return;
    for (std::size_t I = 0; I + 10 < Size;) {
        if (Frame[I] != 0xE8) {
            ++I;
            continue;
        }
        const std::int64_t Here = Start + I;
        const std::int64_t Target = static_cast<std::int32_t>(ReadLE32(Frame + I + 1));
        if (Target >= -Here && Target < TranslationSize - Here)
            WriteLE32(Frame + I + 1, static_cast<std::uint32_t>(Target + Here));
        else if (Target >= TranslationSize - Here && Target < TranslationSize)
            WriteLE32(Frame + I + 1, static_cast<std::uint32_t>(Target - TranslationSize));
        I += 5;
    }
}

}  // namespace

struct TLzxEncoder::TState {
    int MainSize;
    bool HeaderWritten = false;

    TLzxMatchFinder Finder;

    std::uint32_t R[3] = {1, 1, 1};
    std::array<std::uint8_t, NumChars + 8 * MaxPositionSlots> PrevMainLen{};
    std::array<std::uint8_t, NumSecondaryLengths> PrevLengthLen{};
    // Prices in bits, from the previous block's trees.
    std::array<std::uint8_t, NumChars + 8 * MaxPositionSlots> MainCost{};
    std::array<std::uint8_t, NumSecondaryLengths> LengthCost{};

    // The items of the frames held: at most an item a byte for as many frames as a block holds,
    // and the frame that ends it. Left unset, so that a small input touches only the pages it uses.
    std::unique_ptr<TItem[]> Items{new TItem[(MaxFramesPerBlock + 1) * LzxFrameSize]};
    std::size_t ItemCount = 0;
    std::vector<std::size_t> FrameEnds;     // the end of each held frame in Items
    std::vector<std::uint32_t> FrameSizes;

    explicit TState(int Bits)
        : MainSize(NumChars + 8 * PositionSlotCount(Bits)), Finder(Bits) {
        MainCost.fill(8);
        LengthCost.fill(6);
    }

    const std::uint8_t* At(std::uint32_t Pos) const { return Finder.At(Pos); }

    // LiteralSums[I]: the price of the frame's first I bytes as literals.
    std::uint32_t FrameStart = 0;
    std::vector<std::uint32_t> LiteralSums = std::vector<std::uint32_t>(LzxFrameSize + 1);

    void PriceLiterals(std::uint32_t Start, std::uint32_t Limit) {
        FrameStart = Start;
        const std::uint8_t* P = At(Start);
        for (std::uint32_t I = 0; I < Limit - Start; ++I) LiteralSums[I + 1] = LiteralSums[I] + MainCost[P[I]];
    }

    int LiteralPrice(std::uint32_t Pos, int Length) const {
        return static_cast<int>(LiteralSums[Pos - FrameStart + Length] - LiteralSums[Pos - FrameStart]);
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
    TMatch FindMatch(std::uint32_t Pos, std::uint32_t Limit) {
        TMatch Best;
        const int MaxLen = static_cast<int>(std::min<std::uint32_t>(MaxMatch, Limit - Pos));
        if (MaxLen < MinMatch) return Best;
        const std::uint8_t* Here = At(Pos);
        int LongestRep = 0;
        for (int I = 0; I < 3; ++I) {
            if (R[I] > Pos || ReadLE16(Here) != ReadLE16(Here - R[I])) continue;
            const int Length = TLzxMatchFinder::MatchLength(Here, Here - R[I], MaxLen);
            if (Length >= MinMatch) Consider(Best, Pos, Length, R[I], static_cast<std::uint32_t>(I));
            LongestRep = std::max(LongestRep, Length);
        }
        if (MaxLen < 3 || LongestRep >= TLzxMatchFinder::NiceLength || LongestRep >= MaxLen) return Best;
        TLzxMatch Found[TLzxMatchFinder::MaxMatches];
        const int Count = Finder.FindMatches(Pos, std::max(LongestRep, MinMatch), MaxLen, Found);
        for (int I = 0; I < Count; ++I) Consider(Best, Pos, Found[I].Length, Found[I].Offset, Found[I].Offset + 2);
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
        PriceLiterals(Start, Limit);
        std::uint32_t Pos = Start;
        TMatch Current;
        bool HaveCurrent = false;
        while (Pos < Limit) {
            if (!HaveCurrent) Current = FindMatch(Pos, Limit);
            HaveCurrent = false;
            if (Current.Length >= MinMatch && Current.Length < LazyLength && Pos + 1 < Limit) {
                TMatch Next = FindMatch(Pos + 1, Limit);
                if (Next.Gain > Current.Gain) {
                    Items[ItemCount++] = {0, *At(Pos), 0};
                    ++Pos;
                    Current = Next;
                    HaveCurrent = true;
                    continue;
                }
            }
            if (Current.Length >= MinMatch) {
                Items[ItemCount++] = {static_cast<std::uint16_t>(Current.Length), 0, FormatOffset(Current.Offset)};
                Pos += static_cast<std::uint32_t>(Current.Length);
                // The next search starts with the repeated offsets.
                if (Pos < Limit)
                    for (std::uint32_t Offset : R)
                        if (Offset <= Pos) __builtin_prefetch(At(Pos) - Offset);
                Finder.InsertUpTo(Pos);
            } else {
                Items[ItemCount++] = {0, *At(Pos), 0};
                ++Pos;
            }
        }
        Finder.InsertUpTo(Limit);
    }

    struct TBlockTrees {
        TTree<NumChars + 8 * MaxPositionSlots> Main;
        TTree<NumSecondaryLengths> Lengths;
        TTree<AlignedSize> Aligned;
        bool UseAligned = false;
    };
    TBlockTrees BuildTrees(const std::vector<std::uint32_t>& Freq) const;
    void WriteItem(TBitWriter& W, const TItem& It, const TBlockTrees& T) const;
    void AddFrame(const std::uint8_t* Data, std::size_t Size, std::vector<TLzxEncoder::TFrame>& Done);
    void FlushBlock(std::size_t FrameCount, const std::vector<std::uint32_t>& Freq, std::vector<TLzxEncoder::TFrame>& Done);
    void CountSymbols(std::size_t From, std::size_t To, std::vector<std::uint32_t>& Freq) const;

    std::vector<std::uint32_t> BlockFreq;  // the symbols of the frames held, as CountSymbols counts them
    std::vector<std::uint8_t> Translated = std::vector<std::uint8_t>(LzxFrameSize);  // the frame being added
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

TLzxEncoder::TState::TBlockTrees TLzxEncoder::TState::BuildTrees(const std::vector<std::uint32_t>& Freq) const {
    TBlockTrees T;
    std::copy(Freq.begin(), Freq.begin() + MainSize, T.Main.Freq.begin());
    std::copy(Freq.begin() + MainSize, Freq.begin() + MainSize + NumSecondaryLengths, T.Lengths.Freq.begin());
    std::copy(Freq.begin() + MainSize + NumSecondaryLengths, Freq.end(), T.Aligned.Freq.begin());
    std::uint64_t VerbatimExtra = 0, AlignedExtra = 0;
    for (int Slot = 0; NumChars + Slot * 8 < MainSize; ++Slot) {
        const auto First = Freq.begin() + NumChars + Slot * 8;
        const std::uint64_t Matches = std::accumulate(First, First + 8, std::uint64_t(0));
        VerbatimExtra += Matches * Slots.Extra[Slot];
        if (Slots.Extra[Slot] >= 3) AlignedExtra += Matches * (Slots.Extra[Slot] - 3);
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

// Codes the first FrameCount frames held, whose symbols Freq counts, as one block.
void TLzxEncoder::TState::FlushBlock(std::size_t FrameCount, const std::vector<std::uint32_t>& Freq,
                                     std::vector<TLzxEncoder::TFrame>& Done) {
    std::size_t Flushed = FrameEnds[FrameCount - 1];
    TBlockTrees T = BuildTrees(Freq);
    std::uint32_t Size = 0;
    for (std::size_t Frame = 0; Frame < FrameCount; ++Frame) Size += FrameSizes[Frame];

    // A frame's code is rarely longer than its bytes: growing by steps would copy it each time.
    std::vector<std::uint8_t> Bytes;
    Bytes.reserve(LzxFrameSize);
    auto W = std::make_unique<TBitWriter>(Bytes);
    if (!HeaderWritten) {
        W->Put(1, 1);
        W->Put(static_cast<std::uint32_t>(TranslationSize >> 16), 16);
        W->Put(static_cast<std::uint32_t>(TranslationSize & 0xFFFF), 16);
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
        Bytes = {};
        Bytes.reserve(LzxFrameSize);
        W = std::make_unique<TBitWriter>(Bytes);
    }

    std::copy(Items.get() + Flushed, Items.get() + ItemCount, Items.get());
    ItemCount -= Flushed;
    FrameEnds.erase(FrameEnds.begin(), FrameEnds.begin() + static_cast<std::ptrdiff_t>(FrameCount));
    for (std::size_t& FrameEnd : FrameEnds) FrameEnd -= Flushed;
    FrameSizes.erase(FrameSizes.begin(), FrameSizes.begin() + static_cast<std::ptrdiff_t>(FrameCount));

    std::copy(T.Main.Len.begin(), T.Main.Len.begin() + MainSize, PrevMainLen.begin());
    std::copy(T.Lengths.Len.begin(), T.Lengths.Len.end(), PrevLengthLen.begin());
    for (int I = 0; I < MainSize; ++I) MainCost[I] = T.Main.Len[I] ? T.Main.Len[I] : NoMatchBits;
    for (int I = 0; I < NumSecondaryLengths; ++I) LengthCost[I] = T.Lengths.Len[I] ? T.Lengths.Len[I] : NoMatchBits;
}

// Counts the symbols of Items[From..To): main tree, length tree, then the low three footer bits
// that aligned-offset coding codes with its own tree.
void TLzxEncoder::TState::CountSymbols(std::size_t From, std::size_t To, std::vector<std::uint32_t>& Freq) const {
    Freq.assign(MainSize + NumSecondaryLengths + AlignedSize, 0);
    for (std::size_t I = From; I < To; ++I) {
        const TItem& It = Items[I];
        if (!It.Length) {
            ++Freq[It.Literal];
            continue;
        }
        const int Slot = SlotOf(It.Formatted);
        const int Header = std::min(It.Length - MinMatch, NumPrimaryLengths);
        ++Freq[NumChars + Slot * 8 + Header];
        if (Header == NumPrimaryLengths) ++Freq[MainSize + It.Length - MinMatch - NumPrimaryLengths];
        if (Slots.Extra[Slot] >= 3) ++Freq[MainSize + NumSecondaryLengths + ((It.Formatted - Slots.Base[Slot]) & 7)];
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
    std::uint32_t Start = Finder.End();
    std::copy(Data, Data + Size, Translated.begin());
    TranslateCalls(Translated.data(), Size, Start);
    Finder.Append(Translated.data(), Size);
    std::size_t FirstItem = ItemCount;
    Parse(Start, Finder.End());
    FrameEnds.push_back(ItemCount);
    FrameSizes.push_back(static_cast<std::uint32_t>(Size));
    std::vector<std::uint32_t> Freq;
    CountSymbols(FirstItem, ItemCount, Freq);
    if (FrameSizes.size() > 1 && (FrameSizes.size() > MaxFramesPerBlock || !WorthMerging(BlockFreq, Freq))) {
        FlushBlock(FrameSizes.size() - 1, BlockFreq, Done);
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
    if (!FState->FrameSizes.empty()) FState->FlushBlock(FState->FrameSizes.size(), FState->BlockFreq, Done);
}
