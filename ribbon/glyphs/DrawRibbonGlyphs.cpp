// Draws the ribbon's bitmaps at build time into the folder named by the first argument: the
// option indicator of the ribbon groups, "OPTIONIND_PIC", and its disabled look "OPTIONIND_PICD".
// The bottom-left pixel of each is the key colour, which the pictures make transparent.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/BmpWriter.h"

namespace {

constexpr TRgb KeyColour{255, 0, 255};
constexpr TRgb Highlight{255, 255, 255};

// A corner bracket at the top left and an arrow out of it to the bottom right, 9 x 9, with a
// light edge below and right of the ink so that it reads on dark and light caption bands.
std::vector<TRgb> OptionIndicator(TRgb Ink) {
    constexpr int Size = 9;
    std::vector<bool> Inked(Size * Size, false);
    const auto Mark = [&](int X, int Y) { Inked[size_t(Y * Size + X)] = true; };
    for (int I = 0; I < 5; ++I) {
        Mark(I, 0);  // bracket
        Mark(0, I);
    }
    for (int I = 3; I <= 7; ++I) Mark(I, I);  // shaft
    for (int I = 4; I <= 7; ++I) {
        Mark(I, 7);  // head
        Mark(7, I);
    }
    std::vector<TRgb> Pixels(Size * Size, KeyColour);
    for (int Y = 0; Y < Size; ++Y)
        for (int X = 0; X < Size; ++X) {
            if (Inked[size_t(Y * Size + X)]) Pixels[size_t(Y * Size + X)] = Ink;
            else if (X > 0 && Y > 0 && Inked[size_t((Y - 1) * Size + X - 1)]) Pixels[size_t(Y * Size + X)] = Highlight;
        }
    return Pixels;
}

}  // namespace

int main(int Argc, char** Argv) {
    if (Argc != 2) {
        std::fprintf(stderr, "usage: draw_ribbon_glyphs FOLDER\n");
        return 2;
    }
    const std::string Dir = std::string(Argv[1]) + "/";
    const bool Ok = WriteBmp(Dir + "OPTIONIND_PIC.bmp", 9, 9, OptionIndicator({84, 84, 84})) &&
                    WriteBmp(Dir + "OPTIONIND_PICD.bmp", 9, 9, OptionIndicator({166, 166, 166}));
    if (!Ok) std::fprintf(stderr, "draw_ribbon_glyphs: cannot write into %s\n", Argv[1]);
    return Ok ? 0 : 1;
}
