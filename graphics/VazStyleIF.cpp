#include "graphics/VazStyleIF.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/Forms.h"
#include "platform/forms/Graphics.h"
#include "platform/rtl/SysUtils.h"
#include "platform/user/User.h"
#include "platform/win/Library.h"
#include "platform/win/Resources.h"
#include "platform/win/Version.h"

// ---------------------------------------------------------------------------------------------
// Tones and colours

TColorTones CreateDefaultTones() {
    return {{clWindow, clHighlight, clWindowText},
            {0xC0C0C0, 0xC0C0C0, 0x000000},
            {clHighlight, clHighlight, clHighlightText},
            {0x808080, 0x808080, 0xFFFFFF},
            {clWindow, 0xC0C0C0, 0xC0C0C0}};
}

TColorTones CreateMetroTones(bool Light, TColor Color, TColor /*TextColor*/) {
    const TColor Hover = DarkenColor(Color, 20);
    return {{Light ? 0xFFFFFF : 0x000000, Color, Light ? 0x000000 : 0xFFFFFF},
            {0xC0C0C0, 0xC0C0C0, 0x000000},
            {Color, Color, 0xFFFFFF},
            {Hover, Hover, 0xFFFFFF},
            {0xC0C0C0, 0x808080, 0x808080}};
}

TColorTones ClearTones() { return {}; }

bool IsEmptyTones(const TColorTones& ATones) { return ATones.Background == TColorTone{}; }

TColor BlendColors(TColor Color1, TColor Color2, Integer Percent) {
    if (Percent >= 100) return Color1;
    if (Percent <= 0) return Color2;
    const COLORREF A = ColorToRGB(Color1), B = ColorToRGB(Color2);
    const Double P = Percent / 100.0;
    TColor Result = 0;
    for (int Shift = 0; Shift <= 16; Shift += 8) {
        const Double Channel = P * ((A >> Shift) & 0xFF) + (1 - P) * ((B >> Shift) & 0xFF);
        Result |= TColor(Round(Channel)) << Shift;
    }
    return Result;
}

TColor DarkenColor(TColor Color, Integer Percent) {
    const COLORREF Rgb = ColorToRGB(Color);
    // Beyond 100 % the channel stops at black instead of wrapping round.
    auto Darken = [Percent](BYTE Channel) {
        return BYTE(std::clamp<Int64>(Round(Channel * (100.0 - Percent) / 100), 0, 255));
    };
    return TColor(RGB(Darken(GetRValue(Rgb)), Darken(GetGValue(Rgb)), Darken(GetBValue(Rgb))));
}

TColor AdjustColorBrightness(TColor Color, Integer Percent) {
    const COLORREF Rgb = ColorToRGB(Color);
    double H, S, V;
    RGBtoHSV(GetRValue(Rgb), GetGValue(Rgb), GetBValue(Rgb), H, S, V);
    if (V >= 255)
        S += Percent * S / 100;
    else
        V = std::min(V + V * Percent / 100, 255.0);
    // A saturation taken down to nothing leaves the grey of V.
    if (S <= 0) S = 0, H = NAN;
    double R, G, B;
    HSVtoRGB(H, S, V, R, G, B);
    auto Channel = [](double Value) { return BYTE(std::clamp<Int64>(Round(Value), 0, 255)); };
    return TColor(RGB(Channel(R), Channel(G), Channel(B)));
}

namespace {

Double RelativeLuminance(TColor Color) {
    const COLORREF Rgb = ColorToRGB(Color);
    const auto Linear = [](BYTE Channel) {
        const Double C = Channel / 255.0;
        return C <= 0.03928 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * Linear(GetRValue(Rgb)) + 0.7152 * Linear(GetGValue(Rgb)) + 0.0722 * Linear(GetBValue(Rgb));
}

}  // namespace

Double ContrastRatio(TColor Color1, TColor Color2) {
    const Double A = RelativeLuminance(Color1), B = RelativeLuminance(Color2);
    return (std::max(A, B) + 0.05) / (std::min(A, B) + 0.05);
}

TColor ReadableTextColor(TColor Preferred, TColor Back) {
    if (ContrastRatio(Preferred, Back) >= 3) return Preferred;
    return ContrastRatio(clBlack, Back) >= ContrastRatio(clWhite, Back) ? clBlack : clWhite;
}

TColor FaintestBack(TColor Ink, std::initializer_list<TColor> Fills) {
    TColor Faintest = clNone;
    for (const TColor Fill : Fills)
        if (Fill != clNone && (Faintest == clNone || ContrastRatio(Ink, Fill) < ContrastRatio(Ink, Faintest))) Faintest = Fill;
    return Faintest;
}

TColor ReadableLinkColor(TColor Preferred, TColor Back) {
    constexpr TColor LightBlue = 0xFFC080;
    if (ContrastRatio(Preferred, Back) >= 3) return Preferred;
    return ReadableTextColor(LightBlue, Back);
}

TColor ReadableDisabledColor(TColor Preferred, TColor Text, TColor Back) {
    // Aimed above 2:1: smoothed glyphs of small text lose some of their contrast.
    constexpr Double Aim = 2.5;
    if (ContrastRatio(Preferred, Back) >= Aim) return Preferred;
    const TColor Readable = ReadableTextColor(Text, Back);
    for (Integer Percent = 50; Percent < 100; Percent += 5)
        if (const TColor Dimmed = BlendColors(Readable, Back, Percent); ContrastRatio(Dimmed, Back) >= Aim) return Dimmed;
    return Readable;
}

// ---------------------------------------------------------------------------------------------
// Environment

bool IsWinXPOrLater() {
    OSVERSIONINFO Info;
    GetVersionEx(&Info);
    return Info.dwMajorVersion > 5 || (Info.dwMajorVersion == 5 && Info.dwMinorVersion >= 1);
}

bool IsWin8OrLater() {
    OSVERSIONINFO Info;
    GetVersionEx(&Info);
    return Info.dwMajorVersion > 6 || (Info.dwMajorVersion == 6 && Info.dwMinorVersion >= 2);
}

bool IsVistaOrLater() {
    HMODULE Kernel = LoadLibrary("kernel32");
    if (!Kernel) return false;
    const bool Found = GetProcAddress(Kernel, "GetLocaleInfoEx") != nullptr;
    FreeLibrary(Kernel);
    return Found;
}

namespace {

// The file version's high word pair, or 0xFFFFFFFF when the file has no version record.
DWORD FileVersionMS(const String& FileName) {
    DWORD Handle = 0;
    const DWORD Size = GetFileVersionInfoSize(FileName.c_str(), &Handle);
    if (Size == 0) return 0xFFFFFFFF;
    std::vector<BYTE> Block(Size);
    VS_FIXEDFILEINFO* Fixed = nullptr;
    UINT Length = 0;
    if (!GetFileVersionInfo(FileName.c_str(), Handle, Size, Block.data()) ||
        !VerQueryValue(Block.data(), "\\", reinterpret_cast<LPVOID*>(&Fixed), &Length) || !Fixed)
        return 0xFFFFFFFF;
    return Fixed->dwFileVersionMS;
}

}  // namespace

bool IsComCtl32V6() { return ((FileVersionMS("COMCTL32.DLL") >> 16) & 0xFF) > 5; }

String GetDefaultFontName() { return IsVistaOrLater() ? "Segoe UI" : "Tahoma"; }

namespace {

// The screen's DC, released when the guard goes.
struct TScreenDC {
    HDC DC = GetDC(nullptr);
    ~TScreenDC() { ReleaseDC(nullptr, DC); }
};

}  // namespace

Integer TextHeightAtPPI(Integer PixelsPerInch, Integer Size) {
    TScreenDC Screen;
    TCanvas Canvas;
    Canvas.SetHandle(Screen.DC);
    Canvas.Font()->SetPixelsPerInch(PixelsPerInch);
    Canvas.Font()->SetSize(Size);
    const Integer Height = Canvas.TextHeight("0");
    Canvas.SetHandle(nullptr);
    return Height;
}

Single MeasuredDPIScale(Integer PixelsPerInch) {
    if (PixelsPerInch == 96) return 1.0f;
    const Integer Base = TextHeightAtPPI(96, 9);
    const Single Scale = Base > 0 ? Single(TextHeightAtPPI(PixelsPerInch, 9)) / Single(Base) : 0.0f;
    return Scale > 0 ? Scale : 1.0f;
}

Single CalcDCDPIScale(HDC DC, bool Scaled) {
    if (!Scaled) return 1.0f;
    if (DC) return MeasuredDPIScale(GetDeviceCaps(DC, LOGPIXELSX));
    TScreenDC Screen;
    return MeasuredDPIScale(GetDeviceCaps(Screen.DC, LOGPIXELSX));
}

Single CalcCanvasDPIScale(TCanvas* Canvas, TCustomForm* Form) {
    auto* AsForm = dynamic_cast<TForm*>(Form);
    const bool Scaled = !Form || (AsForm && AsForm->Scaled());
    return CalcDCDPIScale(Canvas->HandleAllocated() ? Canvas->Handle() : nullptr, Scaled);
}

Integer ApplyScaledFont(TCanvas* Canvas, TFont* Font, Single Scale) {
    Canvas->Font()->Assign(Font);
    Canvas->Font()->SetHeight(Integer(Trunc(Font->Height() * Scale)));
    return Canvas->Font()->Size();
}
