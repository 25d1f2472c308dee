// Draws the builder's small pictures (build animation, result marks, list marks) as PNG files,
// at build time, into the folder named by the first argument.
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace {

struct TColour {
    std::uint8_t R, G, B, A;
};

class TImage {
public:
    TImage(int Width, int Height) : FWidth(Width), FHeight(Height), FPixels(size_t(Width * Height)) {}

    // Every pixel whose centre Inside(x, y) accepts takes the colour.
    template <typename TShape>
    void Fill(TColour Colour, TShape Inside) {
        for (int Y = 0; Y < FHeight; ++Y)
            for (int X = 0; X < FWidth; ++X)
                if (Inside(X + 0.5, Y + 0.5)) FPixels[size_t(Y * FWidth + X)] = Colour;
    }
    void Disc(TColour Colour, double CX, double CY, double Radius) {
        Fill(Colour, [=](double X, double Y) { return std::hypot(X - CX, Y - CY) <= Radius; });
    }
    void Line(TColour Colour, double X1, double Y1, double X2, double Y2, double Width) {
        Fill(Colour, [=](double X, double Y) {
            const double DX = X2 - X1, DY = Y2 - Y1;
            const double T = std::clamp(((X - X1) * DX + (Y - Y1) * DY) / (DX * DX + DY * DY), 0.0, 1.0);
            return std::hypot(X - (X1 + T * DX), Y - (Y1 + T * DY)) <= Width / 2;
        });
    }
    void Box(TColour Colour, double Left, double Top, double Right, double Bottom) {
        Fill(Colour, [=](double X, double Y) { return X >= Left && X < Right && Y >= Top && Y < Bottom; });
    }
    bool WritePng(const std::string& FileName) const;

private:
    int FWidth, FHeight;
    std::vector<TColour> FPixels;
};

void PutChunk(std::vector<std::uint8_t>& Out, const char* Type, const std::vector<std::uint8_t>& Data) {
    const auto Put32 = [&Out](std::uint32_t V) {
        for (int Shift = 24; Shift >= 0; Shift -= 8) Out.push_back(std::uint8_t(V >> Shift));
    };
    Put32(std::uint32_t(Data.size()));
    const size_t Start = Out.size();
    Out.insert(Out.end(), Type, Type + 4);
    Out.insert(Out.end(), Data.begin(), Data.end());
    Put32(std::uint32_t(crc32(0, Out.data() + Start, uInt(Out.size() - Start))));
}

bool TImage::WritePng(const std::string& FileName) const {
    std::vector<std::uint8_t> Raw;
    for (int Y = 0; Y < FHeight; ++Y) {
        Raw.push_back(0);  // no filter
        for (int X = 0; X < FWidth; ++X) {
            const TColour& C = FPixels[size_t(Y * FWidth + X)];
            Raw.insert(Raw.end(), {C.R, C.G, C.B, C.A});
        }
    }
    uLongf Size = compressBound(uLong(Raw.size()));
    std::vector<std::uint8_t> Packed(Size);
    if (compress2(Packed.data(), &Size, Raw.data(), uLong(Raw.size()), 9) != Z_OK) return false;
    Packed.resize(Size);

    const std::vector<std::uint8_t> Header{
        std::uint8_t(FWidth >> 24), std::uint8_t(FWidth >> 16), std::uint8_t(FWidth >> 8), std::uint8_t(FWidth),
        std::uint8_t(FHeight >> 24), std::uint8_t(FHeight >> 16), std::uint8_t(FHeight >> 8), std::uint8_t(FHeight),
        8, 6, 0, 0, 0};  // 8 bits per channel, RGBA
    std::vector<std::uint8_t> Png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(Png, "IHDR", Header);
    PutChunk(Png, "IDAT", Packed);
    PutChunk(Png, "IEND", {});

    std::FILE* File = std::fopen(FileName.c_str(), "wb");
    if (!File) return false;
    const bool Written = std::fwrite(Png.data(), 1, Png.size(), File) == Png.size();
    return std::fclose(File) == 0 && Written;
}

constexpr TColour White{255, 255, 255, 255}, Grey{190, 196, 204, 255}, Blue{43, 87, 154, 255},
                  Green{46, 160, 67, 255}, Red{200, 45, 45, 255}, Brown{176, 124, 66, 255},
                  DarkBrown{120, 80, 40, 255}, Frame{90, 90, 90, 255};

// Eight dots in a ring; two neighbouring ones stand out, a quarter further in each step.
TImage Animation(int Step) {
    TImage Image(32, 32);
    for (int Dot = 0; Dot < 8; ++Dot) {
        const double Angle = Dot * std::numbers::pi / 4;
        const bool Lit = Dot / 2 == Step;
        Image.Disc(Lit ? Blue : Grey, 16 + 11 * std::cos(Angle), 16 + 11 * std::sin(Angle), Lit ? 4 : 3);
    }
    return Image;
}

TImage Ok() {
    TImage Image(32, 32);
    Image.Disc(Green, 16, 16, 15);
    Image.Line(White, 8, 17, 14, 23, 4);
    Image.Line(White, 14, 23, 24, 10, 4);
    return Image;
}

TImage Cancel() {
    TImage Image(32, 32);
    Image.Disc(Red, 16, 16, 15);
    Image.Line(White, 10, 10, 22, 22, 4);
    Image.Line(White, 22, 10, 10, 22, 4);
    return Image;
}

TImage Cab() {
    TImage Image(32, 32);
    Image.Box(DarkBrown, 3, 9, 29, 29);
    Image.Box(Brown, 5, 11, 27, 27);
    Image.Box(DarkBrown, 2, 5, 30, 11);
    Image.Box(DarkBrown, 13, 11, 19, 17);
    return Image;
}

TImage Lz() {
    TImage Image(32, 32);
    Image.Box(Frame, 6, 2, 26, 30);
    Image.Box(White, 7, 3, 25, 29);
    for (int Row = 0; Row < 4; ++Row) Image.Line(Blue, 10, 8 + Row * 5, 22, 8 + Row * 5, 2);
    return Image;
}

TImage Node(bool Plus) {
    TImage Image(12, 12);
    Image.Box(Frame, 0, 0, 12, 12);
    Image.Box(White, 1, 1, 11, 11);
    Image.Box(Frame, 3, 5, 9, 7);
    if (Plus) Image.Box(Frame, 5, 3, 7, 9);
    return Image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: draw_pictures <output folder>\n", stderr);
        return 2;
    }
    const std::string Folder = std::string(argv[1]) + "/";
    bool Ok = true;
    for (int Step = 0; Step < 4; ++Step) Ok &= Animation(Step).WritePng(Folder + "R" + std::to_string(Step + 1) + ".png");
    Ok &= ::Ok().WritePng(Folder + "OK.png");
    Ok &= Cancel().WritePng(Folder + "cancel.png");
    Ok &= Cab().WritePng(Folder + "cab.png");
    Ok &= Lz().WritePng(Folder + "lz.png");
    Ok &= Node(false).WritePng(Folder + "collapse.png");
    Ok &= Node(true).WritePng(Folder + "expand.png");
    if (!Ok) std::fprintf(stderr, "draw_pictures: cannot write into %s\n", argv[1]);
    return Ok ? 0 : 1;
}
