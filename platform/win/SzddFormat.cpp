#include "platform/win/SzddFormat.h"

#include <algorithm>
#include <cstring>

#include "platform/rtl/ByteOrder.h"

namespace Szdd {

namespace {

size_t Slot(size_t OutputPosition) { return (WindowStart + OutputPosition) % WindowSize; }

// Items of the compressed stream, collected eight at a time behind their flag byte.
class TItemWriter {
public:
    explicit TItemWriter(std::vector<Byte>& Out) : FOut(Out) {}
    ~TItemWriter() = default;

    void Literal(Byte Value) {
        Begin();
        FOut[FFlagAt] |= Byte(1u << FCount);
        FOut.push_back(Value);
        ++FCount;
    }
    void Match(size_t WindowPosition, size_t Length) {
        Begin();
        FOut.push_back(Byte(WindowPosition & 0xFF));
        FOut.push_back(Byte(((WindowPosition >> 4) & 0xF0) | (Length - MinMatch)));
        ++FCount;
    }

private:
    void Begin() {
        if (FCount < 8) return;
        FFlagAt = FOut.size();
        FOut.push_back(0);
        FCount = 0;
    }

    std::vector<Byte>& FOut;
    size_t FFlagAt = 0;
    unsigned FCount = 8;
};

// Finds earlier occurrences through chains of positions that share their first three bytes.
class TMatchFinder {
public:
    explicit TMatchFinder(const std::vector<Byte>& Data)
        : FData(Data), FHead(1 << 16, NoPosition), FPrevious(Data.size(), NoPosition) {}

    // Longest match at Position within the window; 0 when there is none of MinMatch bytes.
    size_t Find(size_t Position, size_t& Source) const {
        if (Position + MinMatch > FData.size()) return 0;
        const size_t Limit = std::min(MaxMatch, FData.size() - Position);
        size_t Best = 0;
        size_t Candidate = FHead[Hash(Position)];
        for (int Steps = 0; Candidate != NoPosition && Steps < 256; ++Steps) {
            if (Position - Candidate >= WindowSize) break;
            size_t Length = 0;
            while (Length < Limit && FData[Candidate + Length] == FData[Position + Length]) ++Length;
            if (Length > Best) {
                Best = Length;
                Source = Candidate;
                if (Length == Limit) break;
            }
            Candidate = FPrevious[Candidate];
        }
        return Best >= MinMatch ? Best : 0;
    }

    void Insert(size_t Position) {
        if (Position + MinMatch > FData.size()) return;
        const size_t Key = Hash(Position);
        FPrevious[Position] = FHead[Key];
        FHead[Key] = Position;
    }

private:
    static constexpr size_t NoPosition = size_t(-1);
    size_t Hash(size_t P) const {
        return ((FData[P] << 8) ^ (FData[P + 1] << 4) ^ FData[P + 2]) & 0xFFFF;
    }

    const std::vector<Byte>& FData;
    std::vector<size_t> FHead;
    std::vector<size_t> FPrevious;
};

}  // namespace

bool IsCompressed(const std::vector<Byte>& Data) {
    return Data.size() >= sizeof Signature && std::memcmp(Data.data(), Signature, sizeof Signature) == 0;
}

std::optional<THeader> ReadHeader(const std::vector<Byte>& Data) {
    if (!IsCompressed(Data) || Data.size() < HeaderSize || Data[8] != ModeA) return std::nullopt;
    THeader Header;
    Header.MissingChar = char(Data[9]);
    Header.ExpandedSize = ReadLE32(Data.data() + 10);
    return Header;
}

std::optional<std::vector<Byte>> Expand(const std::vector<Byte>& Data) {
    const auto Header = ReadHeader(Data);
    if (!Header) return std::nullopt;
    Byte Window[WindowSize];
    std::memset(Window, ' ', sizeof Window);
    std::vector<Byte> Out;
    // The header's size is only a claim: the data can give at most 18 bytes for every two.
    Out.reserve(std::min<size_t>(Header->ExpandedSize, (Data.size() - HeaderSize) * MaxMatch / 2 + MaxMatch));
    const auto Emit = [&](Byte Value) {
        Window[Slot(Out.size())] = Value;
        Out.push_back(Value);
    };
    size_t In = HeaderSize;
    while (In < Data.size()) {
        const Byte Flags = Data[In++];
        for (unsigned Bit = 0; Bit < 8 && In < Data.size(); ++Bit) {
            if (Flags & (1u << Bit)) {
                Emit(Data[In++]);
                continue;
            }
            if (In + 2 > Data.size()) return std::nullopt;  // a match cut in half
            const size_t Position = Data[In] | ((Data[In + 1] & 0xF0) << 4);
            const size_t Length = (Data[In + 1] & 0x0F) + MinMatch;
            In += 2;
            for (size_t I = 0; I < Length; ++I) Emit(Window[(Position + I) % WindowSize]);
        }
        if (Out.size() > Header->ExpandedSize) return std::nullopt;
    }
    if (Out.size() != Header->ExpandedSize) return std::nullopt;
    return Out;
}

std::vector<Byte> Compress(const std::vector<Byte>& Contents, char MissingChar) {
    std::vector<Byte> Out(Signature, Signature + sizeof Signature);
    Out.push_back(ModeA);
    Out.push_back(Byte(MissingChar));
    AppendLE32(Out, Cardinal(Contents.size()));
    TItemWriter Items(Out);
    TMatchFinder Finder(Contents);
    for (size_t Position = 0; Position < Contents.size();) {
        size_t Source = 0;
        const size_t Length = Finder.Find(Position, Source);
        if (Length == 0) {
            Items.Literal(Contents[Position]);
            Finder.Insert(Position++);
            continue;
        }
        Items.Match(Slot(Source), Length);
        for (size_t I = 0; I < Length; ++I) Finder.Insert(Position++);
    }
    return Out;
}

}  // namespace Szdd
