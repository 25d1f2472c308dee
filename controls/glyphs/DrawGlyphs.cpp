// Draws the controls' small bitmaps at build time as BMP files into the folder named by the first
// argument: the check squares of the group box ("VEXONGRP…") and of the Office check box
// ("VEXONOFC…"), the Office radio circles ("VEXONOFR…") and the navigator glyphs of the
// data-aware glow button ("DBIMG…"), 24-bit with a fuchsia bottom-left pixel that the controls make
// transparent; the task dialog's command-link arrow, expand and collapse buttons and shield
// ("TD_…"), 8-bit with fuchsia as the transparent colour; and the spin buttons' arrows
// ("VazSpinUp", "VazSpinDown"), 4-bit.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "tools/BmpWriter.h"

namespace {

constexpr TRgb Fuchsia{255, 0, 255};

TRgb Mix(TRgb A, TRgb B, double T) {
    const auto L = [T](std::uint8_t X, std::uint8_t Y) { return std::uint8_t(std::lround(X + (Y - X) * T)); };
    return {L(A.R, B.R), L(A.G, B.G), L(A.B, B.B)};
}

using TShape = std::function<bool(double X, double Y)>;

class TImage {
public:
    explicit TImage(int Size) : TImage(Size, Size, Fuchsia) {}
    TImage(int Width, int Height, TRgb Background)
        : FWidth(Width), FHeight(Height), FPixels(size_t(Width * Height), Background) {}
    void Set(int X, int Y, TRgb C) {
        if (X >= 0 && Y >= 0 && X < FWidth && Y < FHeight) FPixels[size_t(Y * FWidth + X)] = C;
    }
    // Every pixel whose centre Inside accepts.
    void Fill(TRgb C, const TShape& Inside) {
        for (int Y = 0; Y < FHeight; ++Y)
            for (int X = 0; X < FWidth; ++X)
                if (Inside(X + 0.5, Y + 0.5)) Set(X, Y, C);
    }
    // A vertical gradient from Top to Bottom over the pixels Inside accepts.
    void Shade(TRgb Top, TRgb Bottom, const TShape& Inside) {
        for (int Y = 0; Y < FHeight; ++Y) {
            const TRgb C = Mix(Top, Bottom, FHeight > 1 ? double(Y) / (FHeight - 1) : 0);
            for (int X = 0; X < FWidth; ++X)
                if (Inside(X + 0.5, Y + 0.5)) Set(X, Y, C);
        }
    }
    void Line(TRgb C, double X1, double Y1, double X2, double Y2, double Width) {
        Fill(C, [=](double X, double Y) {
            const double DX = X2 - X1, DY = Y2 - Y1;
            const double T = std::clamp(((X - X1) * DX + (Y - Y1) * DY) / (DX * DX + DY * DY), 0.0, 1.0);
            return std::hypot(X - (X1 + T * DX), Y - (Y1 + T * DY)) <= Width / 2;
        });
    }
    // 24 bits per pixel, or 8 or 4 with a palette.
    bool WriteBmp(const std::string& FileName, int BitCount = 24) const {
        return ::WriteBmp(FileName, FWidth, FHeight, FPixels, BitCount);
    }

private:
    int FWidth, FHeight;
    std::vector<TRgb> FPixels;
};

enum class TLook { Normal, Hot, Down };
enum class TMark { None, Check, Gray };

// The colours of a square or circle in one look: its border and the top and bottom of its face.
struct TPalette {
    TRgb Border, Top, Bottom;
};

TPalette OfficePalette(TLook Look) {
    switch (Look) {
        case TLook::Hot: return {{85, 134, 213}, {255, 244, 214}, {255, 214, 139}};
        case TLook::Down: return {{55, 96, 170}, {252, 205, 140}, {247, 166, 77}};
        default: return {{142, 143, 143}, {255, 255, 255}, {222, 226, 232}};
    }
}

TPalette GroupPalette(TLook Look) {
    switch (Look) {
        case TLook::Hot: return {{60, 127, 177}, {240, 248, 254}, {200, 228, 248}};
        case TLook::Down: return {{44, 98, 139}, {200, 225, 245}, {160, 200, 235}};
        default: return {{112, 112, 112}, {255, 255, 255}, {232, 232, 232}};
    }
}

// A square with clipped corners; a check mark or a grey block inside.
TImage Square(int Size, const TPalette& P, TMark Mark) {
    TImage I(Size);
    const int Last = Size - 1;
    for (int Y = 0; Y < Size; ++Y)
        for (int X = 0; X < Size; ++X) {
            const bool Corner = (X == 0 || X == Last) && (Y == 0 || Y == Last);
            if (Corner) continue;
            const bool Edge = X == 0 || Y == 0 || X == Last || Y == Last;
            I.Set(X, Y, Edge ? P.Border : Mix(P.Top, P.Bottom, double(Y) / Last));
        }
    const TRgb Ink{33, 61, 117};
    if (Mark == TMark::Check) {
        const double S = Size / 13.0;
        I.Line(Ink, 3.2 * S, 6.4 * S, 5.4 * S, 8.8 * S, 1.9 * S);
        I.Line(Ink, 5.4 * S, 8.8 * S, 9.8 * S, 3.6 * S, 1.9 * S);
    } else if (Mark == TMark::Gray) {
        I.Fill(Mix(Ink, {255, 255, 255}, 0.35), [=](double X, double Y) { return X > 3 && Y > 3 && X < Size - 3 && Y < Size - 3; });
    }
    return I;
}

TImage Circle(int Size, const TPalette& P, bool Checked) {
    TImage I(Size);
    const double C = Size / 2.0, R = Size / 2.0 - 0.1;
    I.Fill(P.Border, [=](double X, double Y) { return std::hypot(X - C, Y - C) <= R; });
    for (int Y = 0; Y < Size; ++Y)
        for (int X = 0; X < Size; ++X)
            if (std::hypot(X + 0.5 - C, Y + 0.5 - C) <= R - 1.2) I.Set(X, Y, Mix(P.Top, P.Bottom, double(Y) / (Size - 1)));
    if (Checked) I.Fill({33, 61, 117}, [=](double X, double Y) { return std::hypot(X - C, Y - C) <= Size / 4.0; });  // round, not a 4-pixel square
    return I;
}

// A navigator glyph in the enabled ink or the disabled grey.
TImage Navigator(const std::string& Kind, bool Disabled) {
    TImage I(16);
    const TRgb Ink = Disabled ? TRgb{160, 160, 160} : TRgb{0, 0, 0};
    const TRgb Accent = Disabled ? TRgb{190, 190, 190} : TRgb{0, 128, 0};
    const auto Triangle = [&](double Tip, double Base, TRgb C) {  // pointing left when Tip < Base
        I.Fill(C, [=](double X, double Y) {
            const double T = (X - Tip) / (Base - Tip);
            return T >= 0 && T <= 1 && std::abs(Y - 8) <= T * 4.5;
        });
    };
    if (Kind == "FIRST") {
        I.Line(Ink, 4, 3.5, 4, 12.5, 1.6);
        Triangle(5.5, 11.5, Ink);
    } else if (Kind == "PRIOR") {
        Triangle(4.5, 10.5, Ink);
    } else if (Kind == "NEXT") {
        Triangle(11.5, 5.5, Ink);
    } else if (Kind == "LAST") {
        Triangle(10.5, 4.5, Ink);
        I.Line(Ink, 12, 3.5, 12, 12.5, 1.6);
    } else if (Kind == "INSERT") {
        I.Line(Ink, 8, 3, 8, 13, 2);
        I.Line(Ink, 3, 8, 13, 8, 2);
    } else if (Kind == "DELETE") {
        I.Line(Ink, 3, 8, 13, 8, 2);
    } else if (Kind == "EDIT") {
        I.Fill(Ink, [](double X, double Y) { return Y >= 4 && Y <= 12 && std::abs(X - 8) <= (Y - 4) * 0.6; });
    } else if (Kind == "POST") {
        I.Line(Accent, 3, 8.5, 6.5, 12, 2);
        I.Line(Accent, 6.5, 12, 13, 4.5, 2);
    } else if (Kind == "CANCEL") {
        const TRgb Red = Disabled ? Accent : TRgb{192, 0, 0};
        I.Line(Red, 4, 4, 12, 12, 2);
        I.Line(Red, 12, 4, 4, 12, 2);
    } else if (Kind == "REFRESH") {
        I.Fill(Ink, [](double X, double Y) {
            const double D = std::hypot(X - 8, Y - 8.5);
            return D >= 3.2 && D <= 5 && !(X > 8 && Y < 8.5);
        });
        I.Fill(Ink, [](double X, double Y) { return Y >= 1.5 && Y <= 6 && X >= 8 && X - 8 <= 3 - std::abs(Y - 3.7); });
    }
    I.Set(0, 15, Fuchsia);
    return I;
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
TImage CommandLinkArrow(TRgb Fill, TRgb Edge) {
    TImage G(16);
    G.Fill(Edge, Union(Box(1, 5, 9, 11), RightHead(7, 15.5, 8, 7)));
    G.Fill(Fill, Union(Box(2, 6, 9, 10), RightHead(8, 13.8, 8, 5.3)));
    return G;
}

// The round expand or collapse button with a double chevron.
TImage ExpandButton(bool Up, TRgb Ring, TRgb Top, TRgb Bottom, TRgb Mark) {
    TImage G(19);
    G.Fill(Ring, Disc(9.5, 9.5, 9));
    G.Shade(Top, Bottom, Disc(9.5, 9.5, 8));
    for (const double CY : {7.0, 11.0}) G.Fill(Mark, Chevron(9.5, CY, 3.5, 1.6, Up));
    return G;
}

// The security shield: four quarters, blue and yellow, inside a dark outline.
TImage Shield() {
    TImage G(32);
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
    const TRgb Blue{40, 90, 200}, Yellow{250, 200, 40};
    const auto Outer = Inside(1.5);
    G.Fill(Blue, [&](double X, double Y) { return Outer(X, Y) && (X < 16) == (Y < 14); });
    G.Fill(Yellow, [&](double X, double Y) { return Outer(X, Y) && (X < 16) != (Y < 14); });
    return G;
}

// A 9 x 6 spin arrow on teal, which the speed button leaves out as its bottom-left colour.
TImage SpinArrow(bool Up) {
    TImage G(9, 6, {0, 128, 128});
    for (int Row = 0; Row < 4; ++Row) {
        const int Y = Up ? 1 + Row : 4 - Row, Half = Row;
        G.Fill({0, 0, 0}, Box(4 - Half, Y, 5 + Half, Y + 1));
    }
    return G;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_glyphs <folder>\n");
        return 2;
    }
    const std::string Dir = argv[1];
    bool Ok = true;
    const auto Save = [&](const TImage& I, const std::string& Name, int BitCount = 24) {
        Ok &= I.WriteBmp(Dir + "/" + Name + ".bmp", BitCount);
    };
    const struct {
        const char* Suffix;
        TLook Look;
    } Looks[] = {{"", TLook::Normal}, {"H", TLook::Hot}, {"D", TLook::Down}};
    const struct {
        const char* Letter;
        TMark Mark;
    } Marks[] = {{"U", TMark::None}, {"C", TMark::Check}, {"G", TMark::Gray}};
    for (const auto& M : Marks)
        for (const auto& L : Looks) {
            const std::string Name = std::string(M.Letter) + L.Suffix;
            Save(Square(13, GroupPalette(L.Look), M.Mark), "VEXONGRP" + Name);
            Save(Square(13, OfficePalette(L.Look), M.Mark), "VEXONOFC" + Name);
            if (M.Mark != TMark::Gray) Save(Circle(12, OfficePalette(L.Look), M.Mark == TMark::Check), "VEXONOFR" + Name);
        }
    for (const char* Kind : {"FIRST", "PRIOR", "NEXT", "LAST", "INSERT", "DELETE", "EDIT", "POST", "CANCEL", "REFRESH"}) {
        Save(Navigator(Kind, false), std::string("DBIMG") + Kind);
        Save(Navigator(Kind, true), std::string("DBIMG") + Kind + "D");
    }
    const struct {
        const char* Name;
        TRgb Fill, Edge;
    } Arrows[] = {{"TD_ARW", {58, 150, 44}, {30, 100, 24}},
                  {"TD_ARWHOT", {92, 190, 72}, {40, 130, 30}},
                  {"TD_ARWDOWN", {40, 110, 30}, {20, 70, 16}},
                  {"TD_ARWDIS", {176, 176, 176}, {140, 140, 140}}};
    for (const auto& A : Arrows) Save(CommandLinkArrow(A.Fill, A.Edge), A.Name, 8);
    const TRgb Mark{60, 60, 60};
    const struct {
        const char* Suffix;
        TRgb Ring, Top, Bottom;
    } Rounds[] = {{"", {112, 112, 112}, {255, 255, 255}, {224, 224, 224}},
                  {"HOT", {60, 127, 177}, {234, 246, 253}, {190, 226, 247}},
                  {"DOWN", {44, 98, 139}, {196, 229, 246}, {152, 209, 239}}};
    for (const auto& R : Rounds) {
        Save(ExpandButton(true, R.Ring, R.Top, R.Bottom, Mark), std::string("TD_COLP") + R.Suffix, 8);
        Save(ExpandButton(false, R.Ring, R.Top, R.Bottom, Mark), std::string("TD_EXP") + R.Suffix, 8);
    }
    Save(Shield(), "TD_SHIELD", 8);
    Save(SpinArrow(true), "VazSpinUp", 4);
    Save(SpinArrow(false), "VazSpinDown", 4);
    return Ok ? 0 : 1;
}
