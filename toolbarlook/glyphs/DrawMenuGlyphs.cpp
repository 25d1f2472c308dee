// Draws the Office menus' glyph bitmaps at build time into the folder named by the first
// argument: the check mark ("VAZCHECKITEM"), the radio dot ("VAZRADIOITEM") and the sub-menu
// arrow ("VAZSUBMENUITEM"), each at 96 dpi, at 1.5x ("x15") and at 2x ("x20"). The shapes are
// black on white: the menus key the white out, and draw the 1-bit ones in the text colour.
// Check and dot are 16, 24 and 32 pixels square (1, 8 and 8 bits per pixel); the arrow, a
// right-pointing triangle, is 4 x 7, 6 x 10 and 8 x 14 (1, 24 and 24 bits per pixel).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

class TMask {
public:
    TMask(int Width, int Height) : FWidth(Width), FHeight(Height), FInk(size_t(Width * Height), false) {}
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    bool Ink(int X, int Y) const { return FInk[size_t(Y * FWidth + X)]; }
    // Every pixel whose centre Inside accepts.
    void Fill(const std::function<bool(double, double)>& Inside) {
        for (int Y = 0; Y < FHeight; ++Y)
            for (int X = 0; X < FWidth; ++X)
                if (Inside(X + 0.5, Y + 0.5)) FInk[size_t(Y * FWidth + X)] = true;
    }
    void Line(double X1, double Y1, double X2, double Y2, double Width) {
        Fill([=](double X, double Y) {
            const double DX = X2 - X1, DY = Y2 - Y1;
            double T = ((X - X1) * DX + (Y - Y1) * DY) / (DX * DX + DY * DY);
            T = T < 0 ? 0 : T > 1 ? 1 : T;
            return std::hypot(X - (X1 + T * DX), Y - (Y1 + T * DY)) <= Width / 2;
        });
    }

private:
    int FWidth, FHeight;
    std::vector<bool> FInk;
};

void Put16(std::vector<std::uint8_t>& Out, unsigned V) {
    Out.push_back(std::uint8_t(V));
    Out.push_back(std::uint8_t(V >> 8));
}
void Put32(std::vector<std::uint8_t>& Out, unsigned V) {
    Put16(Out, V & 0xFFFF);
    Put16(Out, V >> 16);
}

// A bottom-up BMP of the mask at 1, 8 or 24 bits per pixel; the palettes put black first.
bool WriteBmp(const TMask& M, int Bits, const std::string& FileName) {
    const unsigned Colours = Bits == 1 ? 2 : Bits == 8 ? 256 : 0;
    const unsigned Row = unsigned((M.Width() * Bits + 31) / 32 * 4), Size = Row * unsigned(M.Height());
    const unsigned Offset = 54 + Colours * 4;
    std::vector<std::uint8_t> Out{'B', 'M'};
    Put32(Out, Offset + Size);
    Put32(Out, 0);
    Put32(Out, Offset);
    Put32(Out, 40);
    Put32(Out, unsigned(M.Width()));
    Put32(Out, unsigned(M.Height()));
    Put16(Out, 1);
    Put16(Out, unsigned(Bits));
    Put32(Out, 0);
    Put32(Out, Size);
    Put32(Out, 0);
    Put32(Out, 0);
    Put32(Out, Colours);
    Put32(Out, 0);
    for (unsigned C = 0; C < Colours; ++C) {
        const std::uint8_t Grey = Bits == 1 ? std::uint8_t(C * 255) : std::uint8_t(C);
        Out.insert(Out.end(), {Grey, Grey, Grey, 0});
    }
    for (int Y = M.Height() - 1; Y >= 0; --Y) {
        std::vector<std::uint8_t> Line(Row, 0);
        for (int X = 0; X < M.Width(); ++X) {
            const bool Ink = M.Ink(X, Y);
            if (Bits == 1) {
                if (!Ink) Line[size_t(X / 8)] |= std::uint8_t(0x80 >> (X % 8));
            } else if (Bits == 8) {
                Line[size_t(X)] = Ink ? 0 : 255;
            } else {
                for (int C = 0; C < 3; ++C) Line[size_t(X * 3 + C)] = Ink ? 0 : 255;
            }
        }
        Out.insert(Out.end(), Line.begin(), Line.end());
    }
    std::FILE* F = std::fopen(FileName.c_str(), "wb");
    if (!F) return false;
    const bool Written = std::fwrite(Out.data(), 1, Out.size(), F) == Out.size();
    return std::fclose(F) == 0 && Written;
}

// Drawn on a 16-pixel design grid scaled by S.
TMask Check(double S) {
    TMask M(int(16 * S), int(16 * S));
    M.Line(4 * S, 8 * S, 6.5 * S, 10.5 * S, 1.9 * S);
    M.Line(6.5 * S, 10.5 * S, 11.5 * S, 5.5 * S, 1.9 * S);
    return M;
}

TMask Radio(double S) {
    TMask M(int(16 * S), int(16 * S));
    M.Fill([S](double X, double Y) { return std::hypot(X - 8 * S, Y - 8 * S) <= 3 * S; });
    return M;
}

// Every column X holds the rows from X to Height - 1 - X.
TMask Arrow(int Width, int Height) {
    TMask M(Width, Height);
    M.Fill([Width, Height](double X, double Y) {
        const double Half = Height / 2.0, Reach = Width * (1 - std::abs(Y - Half) / Half);
        return X <= Reach + 0.01;
    });
    return M;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_menu_glyphs <folder>\n");
        return 2;
    }
    const std::string Dir = std::string(argv[1]) + "/";
    const struct {
        const char* Suffix;
        double Scale;
        int Bits, ArrowWidth, ArrowHeight, ArrowBits;
    } Sizes[] = {{"", 1, 1, 4, 7, 1}, {"x15", 1.5, 8, 6, 10, 24}, {"x20", 2, 8, 8, 14, 24}};
    for (const auto& Z : Sizes) {
        const std::string S = Z.Suffix;
        if (!WriteBmp(Check(Z.Scale), Z.Bits, Dir + "VAZCHECKITEM" + S + ".bmp") ||
            !WriteBmp(Radio(Z.Scale), Z.Bits, Dir + "VAZRADIOITEM" + S + ".bmp") ||
            !WriteBmp(Arrow(Z.ArrowWidth, Z.ArrowHeight), Z.ArrowBits, Dir + "VAZSUBMENUITEM" + S + ".bmp")) {
            std::fprintf(stderr, "draw_menu_glyphs: cannot write into %s\n", argv[1]);
            return 1;
        }
    }
    return 0;
}
