// The status bar unit's drawing routines: gradients, the one-line text routine and path shortening.
#include <memory>

#include "graphics/FittingText.h"
#include "graphics/SteppedGradient.h"
#include "markup/HTMLDraw.h"
#include "pages/VazOfficeStatusBar.h"
#include "platform/forms/Forms.h"
#include "platform/gdi/GdiSurface.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/UTF8.h"

namespace VazOfficeStatusBar {

namespace {

constexpr Integer MeasureWidth = 1000;

StringAlignment Alignment(TAlignment Value) {
    switch (Value) {
        case TAlignment::taLeftJustify: return StringAlignment::StringAlignmentNear;
        case TAlignment::taRightJustify: return StringAlignment::StringAlignmentFar;
        default: return StringAlignment::StringAlignmentCenter;
    }
}

TRect Rounded(const TGPRectF& R) {
    return ::Rect(Integer(Round(R.X)), Integer(Round(R.Y)), Integer(Round(R.X + R.Width)), Integer(Round(R.Y + R.Height)));
}

// The GDI+ text of DrawGDIPText.
class TGDIPLine {
public:
    TGDIPLine(TCanvas* Canvas, TFont* Font, TAlignment Align, TAntiAlias AntiAlias)
        : FGraphics(Canvas->Handle()), FFont(Font->Name(), REAL(Font->Size()), FontStyleRegular, Unit_::UnitPoint, nullptr) {
        FGraphics.SetSmoothingMode(SmoothingModeAntiAlias);
        FFormat.SetAlignment(Alignment(Align));
        FFormat.SetLineAlignment(StringAlignment::StringAlignmentCenter);
        FFormat.SetHotkeyPrefix(HotkeyPrefix::HotkeyPrefixNone);
        FGraphics.SetTextRenderingHint(AntiAlias == TAntiAlias::aaClearType ? TextRenderingHint::TextRenderingHintClearTypeGridFit
                                                                              : TextRenderingHint::TextRenderingHintAntiAlias);
    }

    TGPRectF Measure(const String& Text, const TGPRectF& Layout) {
        TGPRectF Box{0, 0, 0, 0};
        FGraphics.MeasureString(Text, -1, &FFont, Layout, &FFormat, Box);
        return Box;
    }

    void Draw(const String& Text, const TGPRectF& Layout, ARGB Color) {
        TGPSolidBrush Brush(Color);
        FGraphics.DrawString(Text, -1, &FFont, Layout, &FFormat, &Brush);
    }

private:
    TGPGraphics FGraphics;
    TGPFont FFont;
    TGPStringFormat FFormat;
};

void DrawGDIPLine(TCanvas* Canvas, TAlignment Align, bool PathEllipsis, const TRect& R, const String& Whole, TFont* Font,
                  bool Enabled, bool Draw, TAntiAlias AntiAlias, bool Ellipsis, bool FitMeasure, TRect& OutRect) {
    String Text = PathEllipsis ? FitPathText(Whole, Canvas, R.Width()) : Whole;
    TGDIPLine Line(Canvas, Font, Align, AntiAlias);
    const TGPRectF Layout{REAL(R.Left), REAL(R.Top), REAL(R.Width()), REAL(R.Height())};
    const TGPRectF Wide{Layout.X, Layout.Y, REAL(MeasureWidth), Layout.Height};
    const bool InLayout = !Draw || (FitMeasure && !Ellipsis);
    const TGPRectF Box = Line.Measure(Text, InLayout ? Layout : Wide);
    OutRect = Rounded(Box);
    if (!Draw) return;
    if (Box.Width > Layout.Width && (Ellipsis || !FitMeasure)) {
        const String Suffix = Ellipsis ? "..." : "";
        Text.resize(LongestFittingStart(Text, [&](size_t Bytes) {
            return Line.Measure(Text.substr(0, Bytes) + Suffix, Wide).Width <= Layout.Width;
        }));
        Text += Suffix;
    }
    Line.Draw(Text, Layout, Enabled ? ColorToARGB(Font->Color()) : ColorToARGB(0x808080));
}

// The directory part of Path up to its last separator, and the name after it.
void SplitPath(const String& Path, String& Directory, String& Name) {
    const size_t Last = Path.find_last_of("\\/");
    Directory = Last == String::npos ? String() : Path.substr(0, Last + 1);
    Name = Last == String::npos ? Path : Path.substr(Last + 1);
}

}  // namespace

void DrawGDIPText(TCanvas* Canvas, TAlignment Alignment, TTextFormat Flags, const TRect& R, const String& Text, TFont* Font,
                  bool Enabled, bool Draw, TAntiAlias AntiAlias, bool Ellipsis, bool FitMeasure, TRect& OutRect) {
    OutRect = ::Rect(0, 0, 0, 0);
    if (Text.empty()) return;
    Canvas->Font()->SetName(Font->Name());
    if (AntiAlias != TAntiAlias::aaNone && IsScreenOutlineFont(Canvas)) {
        DrawGDIPLine(Canvas, Alignment, Flags.Contains(TTextFormats::tfPathEllipsis), R, Text, Font, Enabled, Draw,
                     AntiAlias, Ellipsis, FitMeasure, OutRect);
        return;
    }
    OutRect = ::Rect(0, 0, MeasureWidth, 100);
    Canvas->TextRect(OutRect, Text, {TTextFormats::tfNoPrefix, TTextFormats::tfSingleLine, TTextFormats::tfCalcRect});
    if (!Draw) return;
    TRect Target = R;
    Canvas->TextRect(Target, Text, Flags);
}

String ShowableText(const String& Text, bool Markup, TCanvas* Canvas, const TRect& R) {
    const double Em = std::abs(Canvas->Font()->Height());
    const size_t Characters = GdiShowableCharacters(Em, R.Width(), R.Height());
    if (!Markup) return Text.substr(0, GdiTextStart(Text, Characters));
    // Tags show nothing themselves but cost the renderer their length: together they are kept to
    // as many bytes as characters are.
    size_t I = 0, Shown = 0, TagBytes = 0;
    while (I < Text.size() && Shown < Characters) {
        if (Text[I] != '<') {
            DecodeUTF8(Text, I);
            ++Shown;
            continue;
        }
        const size_t Room = Characters - TagBytes;
        const size_t Length = std::string_view(Text).substr(I, Room).find('>');
        if (Length == std::string_view::npos) return Text.substr(0, I + std::min(Room, Text.size() - I));
        TagBytes += Length + 1;
        I += Length + 1;
    }
    return Text.substr(0, I);
}

String FitPathText(const String& Text, TCanvas* Canvas, Integer MaxWidth) {
    String Directory, Name, Drive;
    SplitPath(Text, Directory, Name);
    if (Directory.size() >= 2 && Directory[1] == ':') {
        Drive = Directory.substr(0, 2);
        Directory.erase(0, 2);
    }
    String Result = Text;
    while ((!Directory.empty() || !Drive.empty()) && Canvas->TextWidth(Result) > MaxWidth) {
        if (Directory == "\\...\\" || Directory == "/.../") {
            Directory.erase(0, 1);
            Drive.clear();
        } else if (Directory.empty()) {
            Drive.clear();
        } else {
            CropPathFront(Directory);
        }
        Result = Drive + Directory + Name;
    }
    return Result;
}

void CropPathFront(String& Path) {
    if (Path.empty()) return;
    const char Separator = Path.find('\\') != String::npos ? '\\' : '/';
    if (Path == String(1, Separator)) {
        Path.clear();
        return;
    }
    const bool Rooted = Path[0] == Separator;
    if (Rooted) Path.erase(0, 1);
    if (!Path.empty() && Path[0] == '.') Path.erase(0, 4);
    const size_t First = Path.find(Separator);
    Path = First == String::npos ? String() : "..." + String(1, Separator) + Path.substr(First + 1);
    if (Rooted) Path.insert(0, 1, Separator);
}

bool IsScreenOutlineFont(TCanvas* Canvas) {
    TEXTMETRIC Metrics;
    if (!GetTextMetrics(Canvas->Handle(), &Metrics)) return false;
    if (!(Metrics.tmPitchAndFamily & TMPF_VECTOR) || (Metrics.tmPitchAndFamily & TMPF_DEVICE)) return false;
    // Windows faces are installed here as the families that stand in for them.
    return Screen->Fonts()->IndexOf(GdiStandInFamily(Canvas->Font()->Name())) >= 0;
}

void DrawGradientRect(TCanvas* Canvas, TColor FromColor, TColor ToColor, Integer Steps, const TRect& R, bool Horizontal) {
    if (Steps <= 0) Steps = 1;
    if (Horizontal || R.Width() > 1) {
        DrawBandedGradient(Canvas, FromColor, ToColor, Horizontal, R, Steps);
        return;
    }
    const COLORREF A = ColorToRGB(FromColor), B = ColorToRGB(ToColor);
    const Double Band = Double(R.Height()) / Steps;
    const auto OffsetOf = [Band](Integer I) { return Integer(Round(I * Band)); };
    ForEachShownBand(Steps, OffsetOf, [&](Integer I) {
        TColor C = 0;
        for (int Shift = 0; Shift <= 16; Shift += 8) {
            const Integer S = Integer((A >> Shift) & 0xFF), E = Integer((B >> Shift) & 0xFF);
            C |= TColor(S + Round(Double(I) * (E - S) / Steps)) << Shift;
        }
        const Integer Top = R.Top + OffsetOf(I);
        Canvas->Pen()->SetColor(C);
        Canvas->MoveTo(R.Left, Top);
        Canvas->LineTo(R.Right, Top + Integer(Round(Band)) + 1);
    });
}

void DrawMirrorGradientRect(TCanvas* Canvas, const TRect& R, TColor Color, TColor ColorTo, TColor ColorMirror,
                            TColor ColorMirrorTo, bool SplitVertically, TColor BorderColor, bool Fill) {
    constexpr Integer Steps = 128;
    if (Fill && Color != clNone) {
        if (ColorMirror == clNone) {
            DrawGradientRect(Canvas, Color, ColorTo, Steps, R, !SplitVertically);
        } else if (SplitVertically) {
            const Integer Mid = R.Top + R.Height() / 2;
            DrawGradientRect(Canvas, Color, ColorTo, Steps, ::Rect(R.Left, R.Top, R.Right, Mid), false);
            DrawGradientRect(Canvas, ColorMirror, ColorMirrorTo, Steps, ::Rect(R.Left, Mid, R.Right, R.Bottom), false);
        } else {
            const Integer Mid = R.Left + R.Width() / 2;
            DrawGradientRect(Canvas, Color, ColorTo, Steps, ::Rect(R.Left, R.Top, Mid, R.Bottom), true);
            DrawGradientRect(Canvas, ColorMirror, ColorMirrorTo, Steps, ::Rect(Mid, R.Top, R.Right, R.Bottom), true);
        }
    }
    if (BorderColor == clNone) return;
    Canvas->Brush()->SetColor(BorderColor);
    Canvas->FrameRect(R);
}

void FillColorRect(TCanvas* Canvas, const TRect& R, TColor Color) {
    Canvas->Brush()->SetColor(Color);
    Canvas->FillRect(R);
}

TRibbonFormQuery& RibbonFormQuery() {
    static TRibbonFormQuery Query;
    return Query;
}

}  // namespace VazOfficeStatusBar
