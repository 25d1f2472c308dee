// Fills drawn through GDI+, and the colour model their painters derive shades with.
#pragma once
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Types.h"
#include "platform/win/WinTypes.h"

class EColorError : public Exception {
public:
    using Exception::Exception;
};

// Channels 0..255; H in degrees [0, 360), NaN for a grey (S = 0); S 0..1; V the largest channel.
void RGBtoHSV(double R, double G, double B, double& H, double& S, double& V);
// Raises EColorError when S is 0 and H is a number. A hue outside 0..360 is taken modulo 360, and
// a NaN hue with a saturation gives the grey of V.
void HSVtoRGB(double H, double S, double V, double& R, double& G, double& B);
// Delta added to each channel, clamped to 0..255.
TColor ShadeColor(TColor Color, Integer Delta);
