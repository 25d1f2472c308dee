// Writes BMP files for the programs that draw the project's glyphs at build time.
#pragma once
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

struct TRgb {
    std::uint8_t R, G, B;
    bool operator<(const TRgb& O) const { return std::tie(R, G, B) < std::tie(O.R, O.G, O.B); }
    bool operator==(const TRgb& O) const = default;
};

// Pixels row by row from the top (the file stores them bottom-up), 24 bits per pixel, or 8 or 4
// with the colours in the palette in order of first use. Written whole or not at all: a failed run
// leaves no file a later build would take as done.
inline bool WriteBmp(const std::string& FileName, int Width, int Height, const std::vector<TRgb>& Pixels,
                     int BitCount = 24) {
    std::vector<TRgb> Palette;
    std::map<TRgb, unsigned> Index;
    if (BitCount <= 8) {
        for (const TRgb& C : Pixels)
            if (Index.emplace(C, unsigned(Palette.size())).second) Palette.push_back(C);
        if (Palette.size() > (1u << BitCount)) return false;
        Palette.resize(1u << BitCount, TRgb{0, 0, 0});
    }
    const unsigned Row = unsigned((Width * BitCount + 31) / 32 * 4), Start = 54 + unsigned(Palette.size()) * 4;
    std::vector<std::uint8_t> Out;
    const auto Put = [&Out](unsigned V, int Bytes) {
        for (int I = 0; I < Bytes; ++I) Out.push_back(std::uint8_t(V >> (8 * I)));
    };
    Out.insert(Out.end(), {'B', 'M'});
    Put(Start + Row * unsigned(Height), 4);
    Put(0, 4);
    Put(Start, 4);
    Put(40, 4);  // BITMAPINFOHEADER
    Put(unsigned(Width), 4);
    Put(unsigned(Height), 4);
    Put(1, 2);
    Put(unsigned(BitCount), 2);
    for (int I = 0; I < 6; ++I) Put(0, 4);  // no compression; sizes and colour counts implied
    for (const TRgb& C : Palette) Out.insert(Out.end(), {C.B, C.G, C.R, 0});
    for (int Y = Height - 1; Y >= 0; --Y) {
        std::vector<std::uint8_t> Line(Row, 0);
        for (int X = 0; X < Width; ++X) {
            const TRgb& C = Pixels[size_t(Y * Width + X)];
            if (BitCount == 24) {
                Line[size_t(X * 3)] = C.B;
                Line[size_t(X * 3 + 1)] = C.G;
                Line[size_t(X * 3 + 2)] = C.R;
            } else if (BitCount == 8) {
                Line[size_t(X)] = std::uint8_t(Index.at(C));
            } else {
                Line[size_t(X / 2)] |= std::uint8_t(X % 2 ? Index.at(C) : Index.at(C) << 4);
            }
        }
        Out.insert(Out.end(), Line.begin(), Line.end());
    }
    const std::string Part = FileName + ".part";
    std::FILE* F = std::fopen(Part.c_str(), "wb");
    if (!F) return false;
    const bool Written = std::fwrite(Out.data(), 1, Out.size(), F) == Out.size();
    if (std::fclose(F) != 0 || !Written) {
        std::remove(Part.c_str());
        return false;
    }
    return std::rename(Part.c_str(), FileName.c_str()) == 0;
}
