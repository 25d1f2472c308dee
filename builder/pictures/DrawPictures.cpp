// Draws the builder's small pictures (build animation, result marks, list marks) as PNG files,
// and the program's icon as an icon file of PNG images, at build time, into the folder named by
// the first argument.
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
    // Samples: the points per pixel side that Fill tries; with 1, a pixel takes the colour when
    // Inside accepts its centre; with more, in the share of its points that Inside accepts.
    TImage(int Width, int Height, int Samples = 1)
        : FWidth(Width), FHeight(Height), FSamples(Samples), FPixels(size_t(Width * Height)) {}

    template <typename TShape>
    void Fill(TColour Colour, TShape Inside) {
        for (int Y = 0; Y < FHeight; ++Y)
            for (int X = 0; X < FWidth; ++X) {
                int Hits = 0;
                for (int SY = 0; SY < FSamples; ++SY)
                    for (int SX = 0; SX < FSamples; ++SX)
                        Hits += Inside(X + (SX + 0.5) / FSamples, Y + (SY + 0.5) / FSamples);
                if (Hits) Blend(FPixels[size_t(Y * FWidth + X)], Colour, double(Hits) / (FSamples * FSamples));
            }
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
    // A triangle, its corners in any order.
    void Triangle(TColour Colour, double X1, double Y1, double X2, double Y2, double X3, double Y3) {
        Fill(Colour, [=](double X, double Y) {
            const auto Side = [&](double AX, double AY, double BX, double BY) { return (BX - AX) * (Y - AY) - (BY - AY) * (X - AX); };
            const double A = Side(X1, Y1, X2, Y2), B = Side(X2, Y2, X3, Y3), C = Side(X3, Y3, X1, Y1);
            return (A >= 0 && B >= 0 && C >= 0) || (A <= 0 && B <= 0 && C <= 0);
        });
    }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    std::vector<std::uint8_t> Png() const;
    bool WritePng(const std::string& FileName) const;

private:
    // Colour over Pixel, covering the share Cover of it.
    static void Blend(TColour& Pixel, TColour Colour, double Cover) {
        const double Over = Cover * Colour.A / 255, Under = Pixel.A / 255.0 * (1 - Over), Alpha = Over + Under;
        const auto Mix = [&](std::uint8_t Top, std::uint8_t Bottom) {
            return std::uint8_t(std::lround((Top * Over + Bottom * Under) / Alpha));
        };
        Pixel = {Mix(Colour.R, Pixel.R), Mix(Colour.G, Pixel.G), Mix(Colour.B, Pixel.B), std::uint8_t(std::lround(Alpha * 255))};
    }

    int FWidth, FHeight, FSamples;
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

std::vector<std::uint8_t> TImage::Png() const {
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
    if (compress2(Packed.data(), &Size, Raw.data(), uLong(Raw.size()), 9) != Z_OK) return {};
    Packed.resize(Size);

    const std::vector<std::uint8_t> Header{
        std::uint8_t(FWidth >> 24), std::uint8_t(FWidth >> 16), std::uint8_t(FWidth >> 8), std::uint8_t(FWidth),
        std::uint8_t(FHeight >> 24), std::uint8_t(FHeight >> 16), std::uint8_t(FHeight >> 8), std::uint8_t(FHeight),
        8, 6, 0, 0, 0};  // 8 bits per channel, RGBA
    std::vector<std::uint8_t> Png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(Png, "IHDR", Header);
    PutChunk(Png, "IDAT", Packed);
    PutChunk(Png, "IEND", {});
    return Png;
}

bool WriteFile(const std::string& FileName, const std::vector<std::uint8_t>& Bytes) {
    std::FILE* File = std::fopen(FileName.c_str(), "wb");
    if (!File) return false;
    const bool Written = std::fwrite(Bytes.data(), 1, Bytes.size(), File) == Bytes.size();
    return std::fclose(File) == 0 && Written && !Bytes.empty();
}

bool TImage::WritePng(const std::string& FileName) const { return WriteFile(FileName, Png()); }

// An icon file holding each image as a PNG, in the order given.
bool WriteIcon(const std::string& FileName, const std::vector<TImage>& Images) {
    std::vector<std::uint8_t> Icon, Data;
    const auto Put16 = [](std::vector<std::uint8_t>& Out, unsigned V) { Out.insert(Out.end(), {std::uint8_t(V), std::uint8_t(V >> 8)}); };
    const auto Put32 = [&](std::vector<std::uint8_t>& Out, std::uint32_t V) {
        Put16(Out, V & 0xFFFF);
        Put16(Out, V >> 16);
    };
    Put16(Icon, 0);
    Put16(Icon, 1);  // an icon, not a cursor
    Put16(Icon, unsigned(Images.size()));
    const std::uint32_t First = std::uint32_t(6 + 16 * Images.size());
    for (const TImage& Image : Images) {
        const std::vector<std::uint8_t> Png = Image.Png();
        Icon.insert(Icon.end(), {std::uint8_t(Image.Width() & 0xFF), std::uint8_t(Image.Height() & 0xFF), 0, 0});  // 256 is 0
        Put16(Icon, 1);   // planes
        Put16(Icon, 32);  // bits per pixel
        Put32(Icon, std::uint32_t(Png.size()));
        Put32(Icon, std::uint32_t(First + Data.size()));
        Data.insert(Data.end(), Png.begin(), Png.end());
    }
    Icon.insert(Icon.end(), Data.begin(), Data.end());
    return WriteFile(FileName, Icon);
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

// The program's icon: a sailing ship on a blue tile, drawn at Size pixels on the grid of 32.
TImage ProgramIcon(int Size) {
    TImage Image(Size, Size, 4);
    const double K = Size / 32.0;
    Image.Fill(Blue, [=](double X, double Y) {
        const double Corner = 6 * K, CX = std::clamp(X, Corner, Size - Corner), CY = std::clamp(Y, Corner, Size - Corner);
        return std::hypot(X - CX, Y - CY) <= Corner;
    });
    Image.Line(White, 16 * K, 5 * K, 16 * K, 22 * K, 1.6 * K);                   // mast
    Image.Triangle(White, 17.5 * K, 6 * K, 17.5 * K, 20 * K, 26 * K, 20 * K);     // mainsail
    Image.Triangle(Grey, 14.5 * K, 9 * K, 14.5 * K, 20 * K, 7 * K, 20 * K);       // foresail
    Image.Fill(White, [=](double X, double Y) {                                  // hull
        return Y >= 22 * K && Y <= 26.5 * K && X >= 5 * K + (Y - 22 * K) && X <= 27 * K - (Y - 22 * K);
    });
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
    Ok &= WriteIcon(Folder + "Shipwright.ico", {ProgramIcon(16), ProgramIcon(32), ProgramIcon(48)});
    if (!Ok) std::fprintf(stderr, "draw_pictures: cannot write into %s\n", argv[1]);
    return Ok ? 0 : 1;
}
