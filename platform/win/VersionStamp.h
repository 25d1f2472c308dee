// The version record of our own programs: the platform's VS_VERSIONINFO block, built at compile
// time and placed in an ELF note (owner "Shipwright", type 1) that GetFileVersionInfo reads.
// A program is stamped by one line in one of its sources (cmake/Version.cmake writes it):
//
//   SHIPWRIGHT_VERSION_STAMP(2, 4, 4, 0, {"CompanyName", "Vexon"}, {"FileVersion", "2.4.4.0"})
//
// Texts are UTF-8 and become UTF-16 in the record; the string table is "040904B0" (US English,
// Unicode) and the translation 0x0409/1200.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace VersionStamp {

inline constexpr const char* NoteOwner = "Shipwright";
inline constexpr std::uint32_t NoteType = 1;
inline constexpr std::size_t MaxStrings = 16;

struct TString {
    const char* Key = nullptr;
    const char* Value = nullptr;
};

struct TInfo {
    std::uint16_t Version[4] = {};
    TString Strings[MaxStrings] = {};
};

class TWriter {
public:
    constexpr void Word(std::uint32_t Value) {
        FBytes.push_back(static_cast<unsigned char>(Value & 0xFF));
        FBytes.push_back(static_cast<unsigned char>((Value >> 8) & 0xFF));
    }
    constexpr void DWord(std::uint32_t Value) {
        Word(Value & 0xFFFF);
        Word(Value >> 16);
    }
    constexpr void Pad() {
        while (FBytes.size() % 4) FBytes.push_back(0);
    }
    // UTF-8 in, UTF-16 with its terminating zero out; the number of UTF-16 units written.
    constexpr std::size_t Text(const char* Utf8) {
        std::size_t Units = 0;
        for (std::size_t I = 0; Utf8[I];) {
            const auto Lead = static_cast<unsigned char>(Utf8[I]);
            const int Extra = Lead >= 0xF0 ? 3 : Lead >= 0xE0 ? 2 : Lead >= 0xC0 ? 1 : 0;
            std::uint32_t Code = Extra ? (Lead & (0x3F >> Extra)) : Lead;
            for (int K = 1; K <= Extra && Utf8[I + K]; ++K)
                Code = (Code << 6) | (static_cast<unsigned char>(Utf8[I + K]) & 0x3F);
            I += 1 + Extra;
            if (Code >= 0x10000) {
                Word(0xD800 + ((Code - 0x10000) >> 10));
                Word(0xDC00 + ((Code - 0x10000) & 0x3FF));
                Units += 2;
            } else {
                Word(Code);
                ++Units;
            }
        }
        Word(0);
        return Units + 1;
    }
    // A node header: wLength (set by End), wValueLength, wType, the key, padding.
    constexpr std::size_t Begin(std::uint32_t ValueLength, std::uint32_t Type, const char* Key) {
        Pad();
        const std::size_t At = FBytes.size();
        Word(0);
        Word(ValueLength);
        Word(Type);
        Text(Key);
        Pad();
        return At;
    }
    constexpr void End(std::size_t At) {
        const std::size_t Length = FBytes.size() - At;
        FBytes[At] = static_cast<unsigned char>(Length & 0xFF);
        FBytes[At + 1] = static_cast<unsigned char>((Length >> 8) & 0xFF);
    }
    constexpr void SetWord(std::size_t At, std::uint32_t Value) {
        FBytes[At] = static_cast<unsigned char>(Value & 0xFF);
        FBytes[At + 1] = static_cast<unsigned char>((Value >> 8) & 0xFF);
    }
    constexpr std::vector<unsigned char>& Bytes() { return FBytes; }

private:
    std::vector<unsigned char> FBytes;
};

// The VS_VERSIONINFO block.
constexpr std::vector<unsigned char> Record(const TInfo& Info) {
    TWriter W;
    const std::size_t Root = W.Begin(52, 0, "VS_VERSION_INFO");
    const std::uint32_t High = (std::uint32_t(Info.Version[0]) << 16) | Info.Version[1];
    const std::uint32_t Low = (std::uint32_t(Info.Version[2]) << 16) | Info.Version[3];
    for (std::uint32_t Value : {0xFEEF04BDu, 0x00010000u, High, Low, High, Low, 0x3Fu, 0u,
                                0x00040004u, 1u, 0u, 0u, 0u})
        W.DWord(Value);
    const std::size_t FileInfo = W.Begin(0, 1, "StringFileInfo");
    const std::size_t Table = W.Begin(0, 1, "040904B0");
    for (const TString& S : Info.Strings) {
        if (!S.Key) break;
        const std::size_t Node = W.Begin(0, 1, S.Key);
        W.SetWord(Node + 2, W.Text(S.Value));
        W.End(Node);
    }
    W.End(Table);
    W.End(FileInfo);
    const std::size_t VarInfo = W.Begin(0, 1, "VarFileInfo");
    const std::size_t Translation = W.Begin(4, 0, "Translation");
    W.Word(0x0409);
    W.Word(1200);
    W.End(Translation);
    W.End(VarInfo);
    W.End(Root);
    return W.Bytes();
}

// The ELF note holding the record: namesz, descsz, type, the owner name and the record, each
// padded to four bytes.
constexpr std::vector<unsigned char> NoteBytes(const TInfo& Info) {
    const std::vector<unsigned char> Desc = Record(Info);
    TWriter W;
    W.DWord(11);
    W.DWord(static_cast<std::uint32_t>(Desc.size()));
    W.DWord(NoteType);
    for (const char* C = NoteOwner; *C; ++C) W.Bytes().push_back(static_cast<unsigned char>(*C));
    W.Bytes().push_back(0);
    W.Pad();
    for (unsigned char B : Desc) W.Bytes().push_back(B);
    W.Pad();
    return W.Bytes();
}

// The note as a constant array; Make is a captureless lambda that returns the TInfo.
template <typename F>
consteval auto Note(F Make) {
    constexpr std::size_t Size = NoteBytes(F{}()).size();
    std::array<unsigned char, Size> Result{};
    const std::vector<unsigned char> Bytes = NoteBytes(Make());
    for (std::size_t I = 0; I < Size; ++I) Result[I] = Bytes[I];
    return Result;
}

}  // namespace VersionStamp

#define SHIPWRIGHT_VERSION_STAMP(Major, Minor, Release, Build, ...)                           \
    [[gnu::used, gnu::section(".note.shipwright.version")]] alignas(4) constexpr auto         \
        ShipwrightVersionNote = VersionStamp::Note([] {                                       \
            return VersionStamp::TInfo{{Major, Minor, Release, Build}, {__VA_ARGS__}};         \
        });
