// Draws the glyphs of the task dialog (command-link arrow, expand and collapse buttons, shield)
// and of the spin buttons as Windows bitmaps, at build time, into the folder named by the first
// argument. The task dialog's glyphs are 8-bit with 0xFF00FF as the transparent colour, the spin
// arrows 4-bit.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct TRGB {
    std::uint8_t R, G, B;
    bool operator<(const TRGB& O) const { return std::tie(R, G, B) < std::tie(O.R, O.G, O.B); }
    bool operator==(const TRGB& O) const = default;
};

constexpr TRGB Key{255, 0, 255};

using TShape = std::function<bool(double X, double Y)>;

class TGlyph {
public:
    TGlyph(int Width, int Height, TRGB Background) : FWidth(Width), FHeight(Height), FPixels(size_t(Width * Height), Background) {}

    // Every pixel whose centre the shape covers takes the colour.
    void Fill(TRGB Colour, const TShape& Inside) {
        for (int Y = 0; Y < FHeight; ++Y)
            for (int X = 0; X < FWidth; ++X)
                if (Inside(X + 0.5, Y + 0.5)) FPixels[size_t(Y * FWidth + X)] = Colour;
    }
    // A vertical gradient from Top to Bottom over the pixels the shape covers.
    void Shade(TRGB Top, TRGB Bottom, const TShape& Inside) {
        for (int Y = 0; Y < FHeight; ++Y) {
            const double T = FHeight > 1 ? double(Y) / (FHeight - 1) : 0;
            const auto Mix = [T](std::uint8_t A, std::uint8_t B) { return std::uint8_t(std::lround(A + (B - A) * T)); };
            const TRGB C{Mix(Top.R, Bottom.R), Mix(Top.G, Bottom.G), Mix(Top.B, Bottom.B)};
            for (int X = 0; X < FWidth; ++X)
                if (Inside(X + 0.5, Y + 0.5)) FPixels[size_t(Y * FWidth + X)] = C;
        }
    }
    bool WriteBmp(const std::string& FileName, int BitCount) const;

private:
    int FWidth, FHeight;
    std::vector<TRGB> FPixels;
};

void Put16(std::vector<std::uint8_t>& Out, unsigned V) { Out.insert(Out.end(), {std::uint8_t(V), std::uint8_t(V >> 8)}); }
void Put32(std::vector<std::uint8_t>& Out, unsigned V) {
    Put16(Out, V & 0xFFFF);
    Put16(Out, V >> 16);
}

// A paletted BMP with the colours in order of first use; rows bottom-up.
bool TGlyph::WriteBmp(const std::string& FileName, int BitCount) const {
    std::vector<TRGB> Palette;
    std::map<TRGB, int> Index;
    for (const TRGB& C : FPixels)
        if (!Index.count(C)) {
            Index[C] = int(Palette.size());
            Palette.push_back(C);
        }
    if (Palette.size() > (1u << BitCount)) return false;
    const int Stride = (FWidth * BitCount + 31) / 32 * 4;
    const unsigned PaletteBytes = (1u << BitCount) * 4, PixelStart = 14 + 40 + PaletteBytes;
    std::vector<std::uint8_t> Out;
    Out.insert(Out.end(), {'B', 'M'});
    Put32(Out, PixelStart + unsigned(Stride * FHeight));
    Put32(Out, 0);
    Put32(Out, PixelStart);
    Put32(Out, 40);
    Put32(Out, unsigned(FWidth));
    Put32(Out, unsigned(FHeight));
    Put16(Out, 1);
    Put16(Out, unsigned(BitCount));
    for (int I = 0; I < 6; ++I) Put32(Out, 0);  // no compression, sizes and colour counts implied
    for (unsigned I = 0; I < (1u << BitCount); ++I) {
        const TRGB C = I < Palette.size() ? Palette[I] : TRGB{0, 0, 0};
        Out.insert(Out.end(), {C.B, C.G, C.R, 0});
    }
    for (int Y = FHeight - 1; Y >= 0; --Y) {
        std::vector<std::uint8_t> Row(static_cast<size_t>(Stride), 0);
        for (int X = 0; X < FWidth; ++X) {
            const int I = Index.at(FPixels[size_t(Y * FWidth + X)]);
            if (BitCount == 8) Row[size_t(X)] = std::uint8_t(I);
            else Row[size_t(X / 2)] |= std::uint8_t(X % 2 ? I : I << 4);
        }
        Out.insert(Out.end(), Row.begin(), Row.end());
    }
    FILE* F = std::fopen(FileName.c_str(), "wb");
    if (!F) return false;
    const bool Written = std::fwrite(Out.data(), 1, Out.size(), F) == Out.size();
    return std::fclose(F) == 0 && Written;
}

TShape Disc(double CX, double CY, double R) {
    return [=](double X, double Y) { return std::hypot(X - CX, Y - CY) <= R; };
}

TShape Box(double L, double T, double R, double B) {
    return [=](double X, double Y) { return X >= L && X < R && Y >= T && Y < B; };
}

// A triangle pointing right, its apex at (Tip, CY), its base at x = Base from CY - Half to CY + Half.
TShape RightHead(double Base, double Tip, double CY, double Half) {
    return [=](double X, double Y) { return X >= Base && X <= Tip && std::abs(Y - CY) <= Half * (Tip - X) / (Tip - Base); };
}

TShape Union(TShape A, TShape B) {
    return [=](double X, double Y) { return A(X, Y) || B(X, Y); };
}

// A chevron: a V of stroke width W opening down (Up) or up, centred at (CX, CY).
TShape Chevron(double CX, double CY, double Half, double W, bool Up) {
    return [=](double X, double Y) {
        const double DY = Up ? Y - CY : CY - Y, DX = std::abs(X - CX);
        return DX <= Half && std::abs(DY - DX + Half / 2) <= W / 2;
    };
}

// The command-link arrow: a shaft and a head pointing right, outlined a shade darker.
void CommandLinkArrow(const std::string& File, TRGB Fill, TRGB Edge) {
    TGlyph G(16, 16, Key);
    G.Fill(Edge, Union(Box(1, 5, 9, 11), RightHead(7, 15.5, 8, 7)));
    G.Fill(Fill, Union(Box(2, 6, 9, 10), RightHead(8, 13.8, 8, 5.3)));
    G.WriteBmp(File, 8);
}

// The round expand or collapse button with a double chevron.
void ExpandButton(const std::string& File, bool Up, TRGB Ring, TRGB Top, TRGB Bottom, TRGB Mark) {
    TGlyph G(19, 19, Key);
    G.Fill(Ring, Disc(9.5, 9.5, 9));
    G.Shade(Top, Bottom, Disc(9.5, 9.5, 8));
    for (const double CY : {7.0, 11.0}) G.Fill(Mark, Chevron(9.5, CY, 3.5, 1.6, Up));
    G.WriteBmp(File, 8);
}

// The security shield: four quarters, blue and yellow, inside a dark outline.
void Shield(const std::string& File) {
    TGlyph G(32, 32, Key);
    const auto Inside = [](double Inset) {
        return [=](double X, double Y) {
            const double L = 4 + Inset, R = 28 - Inset, T = 2 + Inset, B = 30 - Inset;
            if (X < L || X > R || Y < T) return false;
            const double Mid = (L + R) / 2, Waist = T + (B - T) * 0.45;
            if (Y <= Waist) return true;
            // Below the waist the sides curve in to the point at the bottom.
            const double F = (Y - Waist) / (B - Waist);
            return F <= 1 && std::abs(X - Mid) <= (R - L) / 2 * std::sqrt(1 - F * F);
        };
    };
    G.Fill({40, 40, 60}, Inside(0));
    const TRGB Blue{40, 90, 200}, Yellow{250, 200, 40};
    const auto Outer = Inside(1.5);
    G.Fill(Blue, [&](double X, double Y) { return Outer(X, Y) && (X < 16) == (Y < 14); });
    G.Fill(Yellow, [&](double X, double Y) { return Outer(X, Y) && (X < 16) != (Y < 14); });
    G.WriteBmp(File, 8);
}

// A 9 x 6 spin arrow on teal, which the speed button leaves out as its bottom-left colour.
void SpinArrow(const std::string& File, bool Up) {
    TGlyph G(9, 6, {0, 128, 128});
    for (int Row = 0; Row < 4; ++Row) {
        const int Y = Up ? 1 + Row : 4 - Row, Half = Row;
        G.Fill({0, 0, 0}, Box(4 - Half, Y, 5 + Half, Y + 1));
    }
    G.WriteBmp(File, 4);
}

}  // namespace

int main(int Argc, char** Argv) {
    if (Argc < 2) {
        std::fputs("usage: draw_dialog_glyphs <folder>\n", stderr);
        return 2;
    }
    const std::string Dir = std::string(Argv[1]) + "/";
    CommandLinkArrow(Dir + "TD_ARW.bmp", {58, 150, 44}, {30, 100, 24});
    CommandLinkArrow(Dir + "TD_ARWHOT.bmp", {92, 190, 72}, {40, 130, 30});
    CommandLinkArrow(Dir + "TD_ARWDOWN.bmp", {40, 110, 30}, {20, 70, 16});
    CommandLinkArrow(Dir + "TD_ARWDIS.bmp", {176, 176, 176}, {140, 140, 140});
    const TRGB Grey{112, 112, 112}, Mark{60, 60, 60};
    ExpandButton(Dir + "TD_COLP.bmp", true, Grey, {255, 255, 255}, {224, 224, 224}, Mark);
    ExpandButton(Dir + "TD_COLPHOT.bmp", true, {60, 127, 177}, {234, 246, 253}, {190, 226, 247}, Mark);
    ExpandButton(Dir + "TD_COLPDOWN.bmp", true, {44, 98, 139}, {196, 229, 246}, {152, 209, 239}, Mark);
    ExpandButton(Dir + "TD_EXP.bmp", false, Grey, {255, 255, 255}, {224, 224, 224}, Mark);
    ExpandButton(Dir + "TD_EXPHOT.bmp", false, {60, 127, 177}, {234, 246, 253}, {190, 226, 247}, Mark);
    ExpandButton(Dir + "TD_EXPDOWN.bmp", false, {44, 98, 139}, {196, 229, 246}, {152, 209, 239}, Mark);
    Shield(Dir + "TD_SHIELD.bmp");
    SpinArrow(Dir + "VazSpinUp.bmp", true);
    SpinArrow(Dir + "VazSpinDown.bmp", false);
    return 0;
}
