// The system's message icons (error, question, warning, information), drawn here at 16 and 32
// pixels with straight alpha, and shared for the life of the program as the platform shares them.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "platform/user/SystemIconsPrivate.h"
#include "platform/user/UserPrivate.h"

namespace {

struct TArgb {
    double R, G, B;
};

// Coverage of one shape at a point of the unit square (0..1 on both axes).
using TShape = std::function<bool(double X, double Y)>;

struct TLayer {
    TShape Shape;
    TArgb Colour;
};

TShape Disc(double CX, double CY, double Radius) {
    return [=](double X, double Y) { return std::hypot(X - CX, Y - CY) <= Radius; };
}

TShape Segment(double X1, double Y1, double X2, double Y2, double Width) {
    return [=](double X, double Y) {
        const double DX = X2 - X1, DY = Y2 - Y1;
        const double T = std::clamp(((X - X1) * DX + (Y - Y1) * DY) / (DX * DX + DY * DY), 0.0, 1.0);
        return std::hypot(X - (X1 + T * DX), Y - (Y1 + T * DY)) <= Width / 2;
    };
}

// An arc of a ring from angle From to To (radians, clockwise from the top).
TShape Arc(double CX, double CY, double Radius, double Width, double From, double To) {
    return [=](double X, double Y) {
        const double D = std::hypot(X - CX, Y - CY);
        if (std::abs(D - Radius) > Width / 2) return false;
        double A = std::atan2(X - CX, CY - Y);
        if (A < From) A += 2 * 3.141592653589793;
        return A >= From && A <= To;
    };
}

TShape Triangle(double Inset) {
    return [=](double X, double Y) {
        const double Top = 0.06 + Inset, Bottom = 0.92 - Inset / 2;
        if (Y < Top || Y > Bottom) return false;
        const double Half = (Y - Top) / (Bottom - Top) * (0.47 - Inset);
        return std::abs(X - 0.5) <= Half;
    };
}

std::vector<TLayer> LayersOf(UINT_PTR Id) {
    const TArgb White{1, 1, 1};
    switch (Id) {
        case 32513:  // error
            return {{Disc(0.5, 0.5, 0.47), {0.63, 0.09, 0.07}}, {Disc(0.5, 0.5, 0.42), {0.86, 0.2, 0.16}},
                    {Segment(0.33, 0.33, 0.67, 0.67, 0.12), White}, {Segment(0.67, 0.33, 0.33, 0.67, 0.12), White}};
        case 32514:  // question
            return {{Disc(0.5, 0.5, 0.47), {0.09, 0.3, 0.62}}, {Disc(0.5, 0.5, 0.42), {0.2, 0.47, 0.82}},
                    {Arc(0.5, 0.37, 0.13, 0.11, -1.9, 2.3), White}, {Segment(0.6, 0.46, 0.5, 0.54, 0.11), White},
                    {Segment(0.5, 0.54, 0.5, 0.6, 0.11), White},
                    {Disc(0.5, 0.74, 0.065), White}};
        case 32515:  // warning
            return {{Triangle(0), {0.72, 0.52, 0.0}}, {Triangle(0.05), {1.0, 0.8, 0.13}},
                    {Segment(0.5, 0.36, 0.5, 0.62, 0.11), {0.15, 0.15, 0.15}}, {Disc(0.5, 0.76, 0.065), {0.15, 0.15, 0.15}}};
        case 32516:  // information
            return {{Disc(0.5, 0.5, 0.47), {0.09, 0.3, 0.62}}, {Disc(0.5, 0.5, 0.42), {0.2, 0.47, 0.82}},
                    {Disc(0.5, 0.29, 0.07), White}, {Segment(0.5, 0.44, 0.5, 0.74, 0.12), White}};
    }
    return {};
}

// Each pixel averages 4 x 4 samples; later layers cover earlier ones.
HICON DrawIcon(UINT_PTR Id, int Size) {
    const std::vector<TLayer> Layers = LayersOf(Id);
    std::vector<uint32_t> Pixels(size_t(Size * Size));
    constexpr int Samples = 4;
    for (int Y = 0; Y < Size; ++Y)
        for (int X = 0; X < Size; ++X) {
            double R = 0, G = 0, B = 0, A = 0;
            for (int SY = 0; SY < Samples; ++SY)
                for (int SX = 0; SX < Samples; ++SX) {
                    const double PX = (X + (SX + 0.5) / Samples) / Size, PY = (Y + (SY + 0.5) / Samples) / Size;
                    const TLayer* Top = nullptr;
                    for (const TLayer& L : Layers)
                        if (L.Shape(PX, PY)) Top = &L;
                    if (!Top) continue;
                    R += Top->Colour.R;
                    G += Top->Colour.G;
                    B += Top->Colour.B;
                    A += 1;
                }
            if (A == 0) continue;
            auto Channel = [A](double V) { return uint32_t(std::lround(V / A * 255)); };
            const uint32_t Alpha = uint32_t(std::lround(A / (Samples * Samples) * 255));
            Pixels[size_t(Y * Size + X)] = (Alpha << 24) | (Channel(R) << 16) | (Channel(G) << 8) | Channel(B);
        }
    ICONINFO Info;
    Info.fIcon = TRUE;
    Info.hbmColor = CreateBitmap(Size, Size, 1, 32, Pixels.data());
    Info.hbmMask = CreateBitmap(Size, Size, 1, 1, nullptr);
    HICON Icon = CreateIconIndirect(&Info);
    DeleteObject(Info.hbmColor);
    DeleteObject(Info.hbmMask);
    return Icon;
}

}  // namespace

bool IsMessageIcon(HINSTANCE Instance, LPCSTR Name) {
    const UINT_PTR Id = reinterpret_cast<UINT_PTR>(Name);
    return !Instance && IS_INTRESOURCE(Name) && Id >= 32513 && Id <= 32516;
}

HICON SharedMessageIcon(LPCSTR Name, int Size) {
    static std::map<std::pair<UINT_PTR, int>, HICON> Icons;
    std::lock_guard Guard(UserLock());
    const std::pair Key{reinterpret_cast<UINT_PTR>(Name), Size};
    auto It = Icons.find(Key);
    if (It == Icons.end()) It = Icons.emplace(Key, DrawIcon(Key.first, Size)).first;
    return It->second;
}
