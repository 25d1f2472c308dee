// Draws the pager's button glyphs at build time, as palettised (8-bit) BMP files into the folder
// named by the first argument: close, page list, the scroll arrows for horizontal tabs (previous,
// next, first, last) and for vertical tabs (up, down, up-first, down-last). The bottom-left pixel
// of each is the key colour, which the buttons make transparent.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

enum TInk : std::uint8_t { Key, Dark, Soft };

// Key colour, the glyph and its softened edge, as blue, green, red.
constexpr std::uint8_t Palette[3][3] = {{255, 0, 255}, {64, 64, 64}, {150, 150, 150}};

class TGlyph {
public:
    TGlyph(int W, int H) : FW(W), FH(H), FPixels(size_t(W * H), Key) {}
    void Set(int X, int Y, TInk Ink) {
        if (X >= 0 && Y >= 0 && X < FW && Y < FH) FPixels[size_t(Y * FW + X)] = Ink;
    }
    // A solid triangle pointing along (DX, DY) with its tip at (X, Y), Depth pixels deep.
    void Arrow(int X, int Y, int DX, int DY, int Depth) {
        for (int D = 0; D < Depth; ++D)
            for (int S = -D; S <= D; ++S) Set(X - DX * D + DY * S, Y - DY * D + DX * S, Dark);
    }
    void Bar(int X1, int Y1, int X2, int Y2) {
        for (int Y = Y1; Y <= Y2; ++Y)
            for (int X = X1; X <= X2; ++X) Set(X, Y, Dark);
    }
    bool WriteBmp(const std::string& FileName) const;
    const std::vector<std::uint8_t>& Pixels() const { return FPixels; }

private:
    int FW, FH;
    std::vector<std::uint8_t> FPixels;
};

void Put16(std::vector<std::uint8_t>& Out, unsigned V) {
    Out.push_back(std::uint8_t(V));
    Out.push_back(std::uint8_t(V >> 8));
}
void Put32(std::vector<std::uint8_t>& Out, unsigned V) {
    Put16(Out, V & 0xFFFF);
    Put16(Out, V >> 16);
}

bool TGlyph::WriteBmp(const std::string& FileName) const {
    const unsigned Colours = 3, Row = unsigned((FW + 3) / 4 * 4), Offset = 54 + Colours * 4;
    std::vector<std::uint8_t> Out{'B', 'M'};
    Put32(Out, Offset + Row * unsigned(FH));
    Put32(Out, 0);
    Put32(Out, Offset);
    Put32(Out, 40);
    Put32(Out, unsigned(FW));
    Put32(Out, unsigned(FH));
    Put16(Out, 1);
    Put16(Out, 8);
    Put32(Out, 0);  // BI_RGB
    Put32(Out, Row * unsigned(FH));
    Put32(Out, 2835);
    Put32(Out, 2835);
    Put32(Out, Colours);
    Put32(Out, Colours);
    for (const auto& C : Palette) Out.insert(Out.end(), {C[0], C[1], C[2], 0});
    for (int Y = FH - 1; Y >= 0; --Y) {
        Out.insert(Out.end(), FPixels.begin() + Y * FW, FPixels.begin() + (Y + 1) * FW);
        Out.resize(Out.size() + (Row - unsigned(FW)), 0);
    }
    FILE* F = std::fopen(FileName.c_str(), "wb");
    if (!F) return false;
    const bool Written = std::fwrite(Out.data(), 1, Out.size(), F) == Out.size();
    return std::fclose(F) == 0 && Written;
}

TGlyph Close() {
    TGlyph G(9, 9);
    for (int I = 1; I <= 7; ++I) {
        G.Set(I, I, Dark), G.Set(8 - I, I, Dark);
        G.Set(I + 1, I, Soft), G.Set(7 - I, I, Soft);
    }
    return G;
}

TGlyph List() {
    TGlyph G(9, 9);
    G.Bar(1, 1, 7, 1);
    G.Arrow(4, 7, 0, 1, 4);
    return G;
}

TGlyph Arrow(int W, int H, int DX, int DY, bool WithBar) {
    TGlyph G(W, H);
    const int CX = W / 2, CY = H / 2;
    if (!WithBar) {
        G.Arrow(CX + DX * 2, CY + DY * 2, DX, DY, 4);
        return G;
    }
    // The arrow and a bar at the end it points to, the six pixels of both centred along the glyph.
    const int Along = (DX ? W : H) - 1, Tip = (Along + DX + DY) / 2, End = (Along + 5 * (DX + DY)) / 2;
    if (DX) {
        G.Arrow(Tip, CY, DX, 0, 4);
        G.Bar(End, CY - 3, End, CY + 3);
    } else {
        G.Arrow(CX, Tip, 0, DY, 4);
        G.Bar(CX - 3, End, CX + 3, End);
    }
    return G;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string Dir = argv[1];
    const struct {
        const char* Name;
        TGlyph Glyph;
    } Glyphs[] = {
        {"VEXONAOCLOSE", Close()},
        {"VEXONAOLIST", List()},
        {"VEXONAOPREV", Arrow(9, 9, -1, 0, false)},
        {"VEXONAONEXT", Arrow(9, 9, 1, 0, false)},
        {"VEXONAOUP", Arrow(9, 9, 0, -1, false)},
        {"VEXONAODOWN", Arrow(9, 9, 0, 1, false)},
        {"VEXONAOFIRST", Arrow(16, 9, -1, 0, true)},
        {"VEXONAOLAST", Arrow(16, 9, 1, 0, true)},
        {"VEXONAOUPFIRST", Arrow(9, 16, 0, -1, true)},
        {"VEXONAODOWNLAST", Arrow(9, 16, 0, 1, true)},
    };
    for (const auto& G : Glyphs)
        if (!G.Glyph.WriteBmp(Dir + "/" + G.Name + ".bmp")) return 1;
    return 0;
}
