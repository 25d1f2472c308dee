// Draws the controls' small bitmaps at build time, as 24-bit BMP files into the folder named by
// the first argument: the check squares of the group box ("VEXONGRP…") and of the Office check
// box ("VEXONOFC…"), the Office radio circles ("VEXONOFR…") and the navigator glyphs of the
// data-aware glow button ("DBIMG…"). The bottom-left pixel of each is fuchsia, which the
// controls make transparent.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

struct TRgb {
    std::uint8_t R, G, B;
};

constexpr TRgb Fuchsia{255, 0, 255};

TRgb Mix(TRgb A, TRgb B, double T) {
    const auto L = [T](std::uint8_t X, std::uint8_t Y) { return std::uint8_t(std::lround(X + (Y - X) * T)); };
    return {L(A.R, B.R), L(A.G, B.G), L(A.B, B.B)};
}

class TImage {
public:
    explicit TImage(int Size) : FSize(Size), FPixels(size_t(Size * Size), Fuchsia) {}
    int Size() const { return FSize; }
    void Set(int X, int Y, TRgb C) {
        if (X >= 0 && Y >= 0 && X < FSize && Y < FSize) FPixels[size_t(Y * FSize + X)] = C;
    }
    // Every pixel whose centre Inside accepts.
    void Fill(TRgb C, const std::function<bool(double, double)>& Inside) {
        for (int Y = 0; Y < FSize; ++Y)
            for (int X = 0; X < FSize; ++X)
                if (Inside(X + 0.5, Y + 0.5)) Set(X, Y, C);
    }
    void Line(TRgb C, double X1, double Y1, double X2, double Y2, double Width) {
        Fill(C, [=](double X, double Y) {
            const double DX = X2 - X1, DY = Y2 - Y1;
            const double T = std::clamp(((X - X1) * DX + (Y - Y1) * DY) / (DX * DX + DY * DY), 0.0, 1.0);
            return std::hypot(X - (X1 + T * DX), Y - (Y1 + T * DY)) <= Width / 2;
        });
    }
    bool WriteBmp(const std::string& FileName) const;

private:
    int FSize;
    std::vector<TRgb> FPixels;
};

void Put16(std::vector<std::uint8_t>& Out, unsigned V) {
    Out.push_back(std::uint8_t(V));
    Out.push_back(std::uint8_t(V >> 8));
}
void Put32(std::vector<std::uint8_t>& Out, unsigned V) {
    Put16(Out, V & 0xFFFF);
    Put16(Out, V >> 16);
}

bool TImage::WriteBmp(const std::string& FileName) const {
    const unsigned Row = unsigned((FSize * 3 + 3) / 4 * 4), Pixels = Row * unsigned(FSize);
    std::vector<std::uint8_t> Out;
    Out.push_back('B');
    Out.push_back('M');
    Put32(Out, 54 + Pixels);
    Put32(Out, 0);
    Put32(Out, 54);
    Put32(Out, 40);
    Put32(Out, unsigned(FSize));
    Put32(Out, unsigned(FSize));
    Put16(Out, 1);
    Put16(Out, 24);
    for (int I = 0; I < 6; ++I) Put32(Out, 0);
    for (int Y = FSize - 1; Y >= 0; --Y) {
        for (int X = 0; X < FSize; ++X) {
            const TRgb& C = FPixels[size_t(Y * FSize + X)];
            Out.insert(Out.end(), {C.B, C.G, C.R});
        }
        Out.resize(Out.size() + (Row - unsigned(FSize) * 3), 0);
    }
    FILE* F = std::fopen(FileName.c_str(), "wb");
    if (!F) return false;
    const bool Written = std::fwrite(Out.data(), 1, Out.size(), F) == Out.size();
    return std::fclose(F) == 0 && Written;
}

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
    if (Checked) I.Fill({33, 61, 117}, [=](double X, double Y) { return std::hypot(X - C, Y - C) <= Size / 5.0; });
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_glyphs <folder>\n");
        return 2;
    }
    const std::string Dir = argv[1];
    bool Ok = true;
    const auto Save = [&](const TImage& I, const std::string& Name) { Ok &= I.WriteBmp(Dir + "/" + Name + ".bmp"); };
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
    return Ok ? 0 : 1;
}
