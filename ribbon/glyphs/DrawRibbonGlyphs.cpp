// Draws the ribbon's bitmaps at build time into the folder named by the first argument: the
// option indicator of the ribbon groups, "OPTIONIND_PIC", and its disabled look "OPTIONIND_PICD";
// the help button's "ATBHELP_BTN" (classic) and "ATBHELP_BTN2" (flat and glass); the
// expand/collapse button's "ATBECUP", "ATBECDOWN" and "ATBECNCH" (pinning the floating ribbon),
// each as "_BTN" and "F_BTN" (flat), which the ribbon grows with its scale; the MDI glyphs on glass,
// "ATBECCLOSE", "ATBECMAX" and "ATBECMIN". The bottom-left pixel of each is the key colour, which
// the pictures make transparent.
#include <cstdio>
#include <string>
#include <utility>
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

// A glyph from rows of text: '#' is ink, '+' the second colour, anything else the key colour.
std::vector<TRgb> FromArt(const std::vector<std::string>& Art, TRgb Ink, TRgb Second) {
    std::vector<TRgb> Pixels;
    for (const std::string& Row : Art)
        for (char C : Row) Pixels.push_back(C == '#' ? Ink : C == '+' ? Second : KeyColour);
    return Pixels;
}

// The flat looks put the tab row on light and on dark colours: a light rim keeps dark ink legible.
std::vector<TRgb> WithRim(std::vector<TRgb> Pixels, int Size, TRgb Ink, TRgb Rim) {
    const std::vector<TRgb> Source = Pixels;
    const auto InkAt = [&](int X, int Y) {
        return X >= 0 && Y >= 0 && X < Size && Y < Size && Source[size_t(Y * Size + X)] == Ink;
    };
    for (int Y = 0; Y < Size; ++Y)
        for (int X = 0; X < Size; ++X) {
            TRgb& P = Pixels[size_t(Y * Size + X)];
            if (!(P == KeyColour) || (X == 0 && Y == Size - 1)) continue;  // the corner keeps the key
            for (int DY = -1; DY <= 1; ++DY)
                for (int DX = -1; DX <= 1; ++DX)
                    if (InkAt(X + DX, Y + DY)) P = Rim;
        }
    return Pixels;
}

const std::vector<std::string> HelpArt = {
    "................", ".....######.....", "...##++++++##...", "..#++++++++++#..",
    ".#+++######+++#.", ".#++##++++##++#.", "#+++++++++##+++#", "#++++++++##++++#",
    "#+++++++##+++++#", "#++++++##++++++#", ".#+++++##+++++#.", ".#++++++++++++#.",
    "..#++++##++++#..", "...##++##+++#...", ".....######.....", "................"};
const std::vector<std::string> UpArt = {
    "................", "................", "................", "................",
    "................", ".......##.......", "......####......", ".....##..##.....",
    "....##....##....", "...##......##...", "..##........##..", "................",
    "................", "................", "................", "................"};
const std::vector<std::string> PinArt = {
    "................", "................", "......######....", "......#....#....",
    "......#....#....", "......#....#....", "......#....#....", ".....########...",
    "........##......", "........##......", "........##......", "........##......",
    "........##......", "................", "................", "................"};
const std::vector<std::string> CloseArt = {
    "..............", "..............", "...##....##...", "....##..##....", ".....####.....",
    "......##......", ".....####.....", "....##..##....", "...##....##...", "..............",
    "..............", "..............", "..............", ".............."};
const std::vector<std::string> MaxArt = {
    "..............", "..............", ".....######...", ".....######...", ".....#....#...",
    "...######.#...", "...######.#...", "...#....###...", "...#....#.....", "...######.....",
    "..............", "..............", "..............", ".............."};
const std::vector<std::string> MinArt = {
    "..............", "..............", "..............", "..............", "..............",
    "..............", "..............", "..............", "...########...", "...########...",
    "..............", "..............", "..............", ".............."};

std::vector<std::string> Flipped(std::vector<std::string> Art) { return {Art.rbegin(), Art.rend()}; }

}  // namespace

int main(int Argc, char** Argv) {
    if (Argc != 2) {
        std::fprintf(stderr, "usage: draw_ribbon_glyphs FOLDER\n");
        return 2;
    }
    const std::string Dir = std::string(Argv[1]) + "/";
    constexpr TRgb Blue{30, 95, 180}, White{255, 255, 255}, Dark{68, 68, 68}, Light{250, 250, 250};
    bool Ok = WriteBmp(Dir + "OPTIONIND_PIC.bmp", 9, 9, OptionIndicator({84, 84, 84})) &&
              WriteBmp(Dir + "OPTIONIND_PICD.bmp", 9, 9, OptionIndicator({166, 166, 166}));
    Ok = Ok && WriteBmp(Dir + "ATBHELP_BTN.bmp", 16, 16, FromArt(HelpArt, Blue, White)) &&
         WriteBmp(Dir + "ATBHELP_BTN2.bmp", 16, 16, FromArt(HelpArt, Dark, Light));
    const std::pair<const char*, std::vector<std::string>> States[] = {
        {"ATBECUP", UpArt}, {"ATBECDOWN", Flipped(UpArt)}, {"ATBECNCH", PinArt}};
    for (const auto& [Name, Art] : States) {
        Ok = Ok && WriteBmp(Dir + Name + "_BTN.bmp", 16, 16, FromArt(Art, {21, 66, 139}, White)) &&
             WriteBmp(Dir + Name + "F_BTN.bmp", 16, 16, WithRim(FromArt(Art, Dark, White), 16, Dark, Light));
    }
    Ok = Ok && WriteBmp(Dir + "ATBECCLOSE.bmp", 14, 14, FromArt(CloseArt, Dark, White)) &&
         WriteBmp(Dir + "ATBECMAX.bmp", 14, 14, FromArt(MaxArt, Dark, White)) &&
         WriteBmp(Dir + "ATBECMIN.bmp", 14, 14, FromArt(MinArt, Dark, White));
    if (!Ok) std::fprintf(stderr, "draw_ribbon_glyphs: cannot write into %s\n", Argv[1]);
    return Ok ? 0 : 1;
}
