#include <algorithm>
#include <cmath>

#include "graphics/GDIPFill.h"
#include "platform/forms/Graphics.h"

void RGBtoHSV(double R, double G, double B, double& H, double& S, double& V) {
    const double Max = std::max({R, G, B});
    const double Delta = Max - std::min({R, G, B});
    V = Max;
    S = Max == 0 ? 0 : Delta / Max;
    if (S == 0) {
        H = NAN;
        return;
    }
    if (R == Max)
        H = (G - B) * 60 / Delta;
    else if (G == Max)
        H = (B - R) * 60 / Delta + 120;
    else
        H = (R - G) * 60 / Delta + 240;
    if (H < 0) H += 360;
}

void HSVtoRGB(double H, double S, double V, double& R, double& G, double& B) {
    if (S == 0 || std::isnan(H)) {
        if (S == 0 && !std::isnan(H)) throw EColorError("HSVtoRGB: S = 0 and H has a value");
        R = G = B = V;
        return;
    }
    double Hue = std::fmod(H, 360.0);
    if (Hue < 0) Hue += 360;
    const double Sector = Hue / 60;
    const int I = int(Sector);
    const double F = Sector - I;
    const double P = V * (1 - S), Q = V * (1 - S * F), T = V * (1 - S * (1 - F));
    switch (I) {
        case 0: R = V, G = T, B = P; break;
        case 1: R = Q, G = V, B = P; break;
        case 2: R = P, G = V, B = T; break;
        case 3: R = P, G = Q, B = V; break;
        case 4: R = T, G = P, B = V; break;
        default: R = V, G = P, B = Q; break;
    }
}

TColor ShadeColor(TColor Color, Integer Delta) {
    const COLORREF Rgb = ColorToRGB(Color);
    auto Shift = [Delta](BYTE Channel) { return BYTE(std::clamp(Integer(Channel) + Delta, 0, 255)); };
    return TColor(RGB(Shift(GetRValue(Rgb)), Shift(GetGValue(Rgb)), Shift(GetBValue(Rgb))));
}
