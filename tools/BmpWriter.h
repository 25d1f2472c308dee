// Writes 24-bit BMP files for the programs that draw the project's glyphs at build time.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct TBmpPixel {
    std::uint8_t R, G, B;
};

// Pixels row by row from the top; the file stores them bottom-up, as BMP files do.
inline bool WriteBmp24(const std::string& FileName, int Width, int Height, const std::vector<TBmpPixel>& Pixels) {
    const unsigned Row = unsigned((Width * 3 + 3) / 4 * 4), Size = 54 + Row * unsigned(Height);
    std::vector<std::uint8_t> Out;
    const auto Put = [&Out](unsigned V, int Bytes) {
        for (int I = 0; I < Bytes; ++I) Out.push_back(std::uint8_t(V >> (8 * I)));
    };
    Out.insert(Out.end(), {'B', 'M'});
    Put(Size, 4);
    Put(0, 4);
    Put(54, 4);
    Put(40, 4);  // BITMAPINFOHEADER
    Put(unsigned(Width), 4);
    Put(unsigned(Height), 4);
    Put(1, 2);
    Put(24, 2);
    Put(0, 4);  // no compression
    Put(Row * unsigned(Height), 4);
    Put(2835, 4);  // 72 dpi
    Put(2835, 4);
    Put(0, 4);
    Put(0, 4);
    for (int Y = Height - 1; Y >= 0; --Y) {
        for (int X = 0; X < Width; ++X) {
            const TBmpPixel& P = Pixels[size_t(Y * Width + X)];
            Out.insert(Out.end(), {P.B, P.G, P.R});
        }
        Out.resize(Out.size() + Row - unsigned(Width) * 3, 0);
    }
    // Whole or not at all: a failed run leaves no file a later build would take as done.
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
