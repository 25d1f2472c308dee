// Colour arithmetic, the stepped gradient, line glyphs, images and captions of the family.
#include "toolbarlook/VazToolBarDraw.h"

#include <algorithm>
#include <memory>
#include <new>

#include "graphics/FittingText.h"
#include "graphics/SteppedGradient.h"
#include "platform/forms/Forms.h"
#include "platform/rtl/SysUtils.h"
#include "toolbarlook/VazToolBarEnvironment.h"

namespace {

TGPRectF FloatRect(const TRect& R) {
    return MakeGPRectF(REAL(R.Left), REAL(R.Top), REAL(R.Right - R.Left), REAL(R.Bottom - R.Top));
}

TRect RoundedRect(const TGPRectF& Box) {
    return {Integer(Round(Box.X)), Integer(Round(Box.Y)), Integer(Round(Box.X + Box.Width)),
            Integer(Round(Box.Y + Box.Height))};
}

// The byte length of the UTF-8 character that starts with Lead.
size_t CharLength(unsigned char Lead) {
    return Lead < 0xC0 ? 1 : Lead < 0xE0 ? 2 : Lead < 0xF0 ? 3 : 4;
}

const String& Caption(const String& Text, const String& WideText) { return Text.empty() ? WideText : Text; }

// What the GDI+ text routines share: the font family (Arial when GDI+ lacks the font's), a
// format with centred lines and hot-key prefixes shown, and the brush of the text colour.
struct TTextSetUp {
    TTextSetUp(TGPGraphics& Graphics, TFont* Font, TAlignment Alignment, bool Enabled, TAntiAlias AntiAlias)
        : Family(new TGPFontFamily(Font->Name())), Brush(ColorToARGB(Enabled ? Font->Color() : clGray)) {
        if (Family->Status() == ::Status::FontFamilyNotFound || Family->Status() == ::Status::FontStyleNotFound)
            Family.reset(new TGPFontFamily("Arial"));
        Format.SetAlignment(Alignment == TAlignment::taRightJustify ? StringAlignment::StringAlignmentFar
                            : Alignment == TAlignment::taCenter     ? StringAlignment::StringAlignmentCenter
                                                                    : StringAlignment::StringAlignmentNear);
        Format.SetLineAlignment(StringAlignment::StringAlignmentCenter);
        Format.SetHotkeyPrefix(HotkeyPrefix::HotkeyPrefixShow);
        if (AntiAlias == TAntiAlias::aaClearType)
            Graphics.SetTextRenderingHint(TextRenderingHint::TextRenderingHintClearTypeGridFit);
        else if (AntiAlias == TAntiAlias::aaAntiAlias)
            Graphics.SetTextRenderingHint(TextRenderingHint::TextRenderingHintAntiAlias);
    }

    std::unique_ptr<TGPFontFamily> Family;
    TGPStringFormat Format;
    TGPSolidBrush Brush;
};

INT FontStyleBits(TFont* Font, bool WithStrikeOut) {
    using enum TFontStyle;
    const TFontStyles S = Font->Style();
    return (S.Contains(fsBold) ? FontStyleBold : 0) | (S.Contains(fsItalic) ? FontStyleItalic : 0) |
           (S.Contains(fsUnderline) ? FontStyleUnderline : 0) |
           (WithStrikeOut && S.Contains(fsStrikeOut) ? FontStyleStrikeout : 0);
}

UINT AlignmentFlag(TAlignment Alignment) {
    return Alignment == TAlignment::taRightJustify ? DT_RIGHT : Alignment == TAlignment::taCenter ? DT_CENTER : DT_LEFT;
}

// The box DrawText measures for a word-wrapped caption from R's corner: R's left, top and the
// measured width, with the height DrawText answers.
TGPRectF MeasureWithGDI(HDC DC, const String& Text, const TRect& R) {
    RECT Box{R.Left, R.Top, R.Left + 2, R.Top};
    const int Height = DrawTextW(DC, Text.c_str(), int(Text.size()), &Box, DT_CALCRECT | DT_WORDBREAK);
    return MakeGPRectF(REAL(Box.Left), REAL(Box.Top), REAL(Box.Right - Box.Left), REAL(Height));
}

// The encoded image in a stream GDI+ reads, or the out-of-memory error the family raises.
std::unique_ptr<TMemoryStream> EncodedImage(const std::function<void(TStream*)>& Save) {
    try {
        auto Stream = std::make_unique<TMemoryStream>();
        Save(Stream.get());
        Stream->SetPosition(0);
        return Stream;
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory("Could not allocate memory for image");
    }
}

// Draws the encoded image at P; with KeyPixel, the colour of that pixel is keyed out.
void DrawEncoded(TGPGraphics& Graphics, TMemoryStream* Data, TPoint P, const TPoint* KeyPixel) {
    TGPImage Image(Data, FALSE);
    if (Image.GetLastStatus() != ::Status::Ok) return;
    const REAL W = REAL(Image.GetWidth()), H = REAL(Image.GetHeight());
    if (!KeyPixel) {
        Graphics.DrawImage(&Image, INT(P.X), INT(P.Y));
        return;
    }
    Data->SetPosition(0);
    TGPBitmap Bitmap(Data, FALSE);
    ARGB Key = 0;
    Bitmap.GetPixel(KeyPixel->X, KeyPixel->Y, Key);
    Key = MakeOpaqueARGB(GetARGBRed(Key), GetARGBGreen(Key), GetARGBBlue(Key));
    TGPImageAttributes Attributes;
    Attributes.SetColorKey(Key, Key, ColorAdjustType::ColorAdjustTypeDefault);
    Graphics.DrawImage(&Image, MakeGPRectF(REAL(P.X), REAL(P.Y), W, H), 0, 0, W, H, Unit_::UnitPixel, &Attributes);
}

// A thin-pen rectangle covers exactly its band, so a fill gives the same pixels far cheaper; an
// empty, inverted or single-pixel band keeps the platform's rectangle, whose pixels differ there.
void FillBand(TCanvas* Canvas, TColor Color, const TRect& Band) {
    Canvas->Brush()->SetColor(Color);
    const Integer W = Band.Right - Band.Left, H = Band.Bottom - Band.Top;
    if (W > 0 && H > 0 && W + H > 2) return Canvas->FillRect(Band);
    Canvas->Pen()->SetColor(Color);
    Canvas->Rectangle(Band.Left, Band.Top, Band.Right, Band.Bottom);
}

// Runs Draw on Graphics, or on a graphics object made on Canvas for the call.
template <typename TDraw>
void OnGraphics(TGPGraphics* Graphics, TCanvas* Canvas, TDraw Draw) {
    if (Graphics) return Draw(*Graphics);
    if (!Canvas) return;
    TGPGraphics Own(Canvas->Handle());
    Own.SetSmoothingMode(SmoothingModeAntiAlias);
    Draw(Own);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Colours and the stepped gradient

void VazToolBar::DrawGradientRect(TCanvas* Canvas, TColor FromColor, TColor ToColor, Integer Steps, const TRect& R,
                                  bool Horizontal) {
    TRect Area = R;
    if (Horizontal) --Area.Right;
    else --Area.Bottom;
    Steps = std::clamp(Steps, 1, 65535);
    const COLORREF From = ColorToRGB(FromColor), To = ColorToRGB(ToColor);
    const Double DR = (Double(GetRValue(To)) - GetRValue(From)) / Steps;
    const Double DG = (Double(GetGValue(To)) - GetGValue(From)) / Steps;
    const Double DB = (Double(GetBValue(To)) - GetBValue(From)) / Steps;
    const Double Band = Double(Horizontal ? Area.Width() : Area.Height()) / Steps;
    const Integer BandSize = Integer(Round(Band)) + 1;
    const auto OffsetOf = [Band](Integer N) { return Integer(Round(N * Band)); };
    TColor C = clNone;
    ForEachShownBand(Steps, OffsetOf, [&](Integer N) {
        const Integer Offset = OffsetOf(N);
        C = RGB(Byte(GetRValue(From) + Round(N * DR)), Byte(GetGValue(From) + Round(N * DG)),
                Byte(GetBValue(From) + Round(N * DB)));
        if (Horizontal) FillBand(Canvas, C, TRect{Area.Left + Offset, Area.Top, Area.Left + Offset + BandSize, Area.Bottom});
        else FillBand(Canvas, C, TRect{Area.Left, Area.Top + Offset, Area.Right, Area.Top + Offset + BandSize});
    });
    Canvas->Pen()->SetColor(C);
}

// ---------------------------------------------------------------------------------------------
// Lines and glyphs

void DrawEtchedLine(TCanvas* Canvas, TPoint P1, TPoint P2, bool Raised, bool Vertical) {
    const TColor First = Raised ? clWhite : clBtnShadow, Second = Raised ? clBtnShadow : clWhite;
    Canvas->Pen()->SetColor(First);
    if (Vertical) {
        Canvas->MoveTo(P1.X - 1, P1.Y - 1);
        Canvas->LineTo(P2.X - 1, P2.Y);
        Canvas->LineTo(P2.X + 1, P2.Y);
        Canvas->Pen()->SetColor(Second);
        Canvas->MoveTo(P2.X + 1, P2.Y);
        Canvas->LineTo(P2.X + 1, P1.Y);
        Canvas->LineTo(P2.X - 1, P1.Y);
    } else {
        Canvas->MoveTo(P1.X - 1, P1.Y + 1);
        Canvas->LineTo(P1.X - 1, P1.Y - 1);
        Canvas->LineTo(P2.X + 1, P2.Y - 1);
        Canvas->Pen()->SetColor(Second);
        Canvas->MoveTo(P2.X + 1, P2.Y - 1);
        Canvas->LineTo(P2.X + 1, P2.Y + 1);
        Canvas->LineTo(P1.X, P1.Y + 1);
    }
}

void DrawAcceleratorText(TCanvas* Canvas, const String& Text, TPoint P) {
    String Shown;
    size_t HotKey = String::npos;  // byte offset in Shown
    for (size_t I = 0; I < Text.size(); ++I) {
        if (Text[I] == '&' && I + 1 < Text.size()) {
            if (Text[I + 1] == '&') ++I;
            else {
                HotKey = Shown.size();
                continue;
            }
        }
        Shown += Text[I];
    }
    Canvas->TextOut(P.X, P.Y, Shown);
    if (HotKey == String::npos || HotKey >= Shown.size()) return;
    const Integer X = P.X - Canvas->TextHeight(Shown) + 1;
    const Integer Before = Canvas->TextWidth(Shown.substr(0, HotKey));
    const Integer Width = Canvas->TextWidth(Shown.substr(HotKey, CharLength(static_cast<unsigned char>(Shown[HotKey]))));
    Canvas->Pen()->SetColor(Canvas->Font()->Color());
    Canvas->MoveTo(X, P.Y + Before);
    Canvas->LineTo(X, P.Y + Before + Width);
}

void CenterRectSize(TRect& R, Integer Width, Integer Height) {
    R.Right = (R.Left + R.Right + Width) / 2;
    R.Bottom = (R.Top + R.Bottom + Height) / 2;
    R.Left = R.Right - Width;
    R.Top = R.Bottom - Height;
}

namespace {

void Line(TCanvas* Canvas, Integer X1, Integer Y1, Integer X2, Integer Y2) {
    Canvas->MoveTo(X1, Y1);
    Canvas->LineTo(X2, Y2);
}

// The side of the large glyphs and their top-left corner.
struct TGlyphBox {
    explicit TGlyphBox(const TRect& R) : S(R.Width() - 6), X(R.Left + 3), Y(R.Top + (R.Height() - S) / 2) {}
    Integer S, X, Y;
};

}  // namespace

void DrawCloseGlyph(TCanvas* Canvas, const TRect& R, TColor Color, Integer PenWidth) {
    Canvas->Pen()->SetColor(Color);
    Canvas->Pen()->SetWidth(PenWidth);
    const Integer S = R.Width() - 6, OX = (R.Width() - S) / 3, OY = (R.Height() - S) / 3;
    Line(Canvas, R.Left + OX, R.Top + S + OY, R.Left + S + OX, R.Top + OY);
    Line(Canvas, R.Left + OX, R.Top + OY, R.Left + S + OX, R.Top + S + OY);
}

void DrawRestoreGlyph(TCanvas* Canvas, const TRect& R, TColor Color, bool /*Large*/) {
    Canvas->Pen()->SetColor(Color);
    Canvas->Pen()->SetWidth(1);
    const TGlyphBox G(R);
    Line(Canvas, G.X + 2, G.Y, G.X + G.S, G.Y);
    Line(Canvas, G.X + 2, G.Y + 1, G.X + G.S, G.Y + 1);
    Line(Canvas, G.X + G.S, G.Y, G.X + G.S, G.Y + G.S - 2);
    Line(Canvas, G.X, G.Y + 3, G.X + G.S - 1, G.Y + 3);
    Line(Canvas, G.X, G.Y + 4, G.X + G.S - 1, G.Y + 4);
    Canvas->Polyline({{G.X, G.Y + 4}, {G.X, G.Y + G.S}, {G.X + G.S - 2, G.Y + G.S}, {G.X + G.S - 2, G.Y + 4}});
}

void DrawMaximizeGlyph(TCanvas* Canvas, const TRect& R, TColor Color, bool /*Large*/) {
    Canvas->Pen()->SetColor(Color);
    Canvas->Pen()->SetWidth(1);
    const TGlyphBox G(R);
    for (Integer Row = 0; Row < 3; ++Row) Line(Canvas, G.X, G.Y + Row, G.X + G.S, G.Y + Row);
    Canvas->Polyline(
        {{G.X, G.Y + 2}, {G.X, G.Y + G.S - 1}, {G.X + G.S - 1, G.Y + G.S - 1}, {G.X + G.S - 1, G.Y + 2}});
}

void DrawMinimizeGlyph(TCanvas* Canvas, const TRect& R, TColor Color, bool /*Large*/) {
    Canvas->Pen()->SetColor(Color);
    Canvas->Pen()->SetWidth(1);
    const TGlyphBox G(R);
    Line(Canvas, G.X, G.Y + G.S - 3, G.X + G.S, G.Y + G.S - 3);
    Line(Canvas, G.X, G.Y + G.S - 2, G.X + G.S, G.Y + G.S - 2);
}

// ---------------------------------------------------------------------------------------------
// Images

void DrawImageListImageGDIP(TGPGraphics* Graphics, TCanvas* Canvas, TPoint P, TCustomImageList* Images, Integer Index,
                            bool Enabled) {
    if (!Images || Index < 0 || (!Graphics && !Canvas)) return;
    const auto Data = EncodedImage([&](TStream* Stream) {
        TBitmap Bitmap(Images->Width(), Images->Height());
        Bitmap.SetPixelFormat(TPixelFormat::pf24bit);
        Images->Draw(Bitmap.Canvas(), 0, 0, Index, Enabled);
        Bitmap.SaveToStream(Stream);
    });
    const TPoint BottomLeft{0, Images->Height() - 1};
    OnGraphics(Graphics, Canvas, [&](TGPGraphics& G) { DrawEncoded(G, Data.get(), P, &BottomLeft); });
}

void DrawGraphicGDIP(TGPGraphics* Graphics, TCanvas* Canvas, TPoint P, TGraphic* Graphic, bool Transparent) {
    if (!Graphic || (!Graphics && !Canvas)) return;
    const auto Data = EncodedImage([&](TStream* Stream) { Graphic->SaveToStream(Stream); });
    OnGraphics(Graphics, Canvas, [&](TGPGraphics& G) {
        bool Keyed = false;
        if (Transparent) {
            TGPImage Probe(Data.get(), FALSE);
            Keyed = Probe.GetFormat() != TGPImageFormat::ifPNG;
            Data->SetPosition(0);
        }
        const TPoint TopLeft{0, 0};
        DrawEncoded(G, Data.get(), P, Keyed ? &TopLeft : nullptr);
    });
}

void DrawPictureGDIP(TGPGraphics* Graphics, TCanvas* Canvas, TPoint P, TGraphic* Picture) {
    if (!Picture || (!Graphics && !Canvas)) return;
    const auto Data = EncodedImage([&](TStream* Stream) { Picture->SaveToStream(Stream); });
    OnGraphics(Graphics, Canvas, [&](TGPGraphics& G) {
        TGPImage Probe(Data.get(), FALSE);
        const bool Bitmap = Probe.GetFormat() == TGPImageFormat::ifBMP;
        const TPoint BottomLeft{0, Integer(Probe.GetHeight()) - 1};
        Data->SetPosition(0);
        DrawEncoded(G, Data.get(), P, Bitmap ? &BottomLeft : nullptr);
    });
}

// ---------------------------------------------------------------------------------------------
// Captions

bool IsOutlineFont(TCanvas* Canvas) {
    if (!Canvas) return false;
    TEXTMETRIC Metrics;
    GetTextMetrics(Canvas->Handle(), &Metrics);
    return (Metrics.tmPitchAndFamily & TMPF_VECTOR) && !(Metrics.tmPitchAndFamily & TMPF_DEVICE) &&
           Screen->Fonts()->IndexOf(Canvas->Font()->Name()) >= 0;
}

void DrawGDIPText(TCanvas* Canvas, TAlignment Alignment, UINT DrawTextFormat, const TRect& R, const String& Text,
                  const String& /*WideText*/, TFont* Font, bool Enabled, bool DoDraw, TAntiAlias AntiAlias, bool Ellipsis,
                  bool WordWrap, TRect& TextRect) {
    TextRect = {0, 0, 0, 0};
    if (Text.empty()) return;
    Canvas->Font()->SetName(Font->Name());
    if (AntiAlias == TAntiAlias::aaNone || !IsOutlineFont(Canvas)) {
        TextRect = {0, 0, 1000, 100};
        DrawTextW(Canvas->Handle(), Text.c_str(), int(Text.size()), &TextRect, DT_CALCRECT | DT_SINGLELINE);
        if (!DoDraw) return;
        TRect Target = R;
        DrawTextW(Canvas->Handle(), Text.c_str(), int(Text.size()), &Target, DrawTextFormat);
        if (TextRect.Width() > R.Width()) {
            TextRect = {0, 0, R.Width(), 100};
            DrawTextW(Canvas->Handle(), Text.c_str(), int(Text.size()), &TextRect, DrawTextFormat | DT_CALCRECT);
        }
        return;
    }
    TGPGraphics Graphics(Canvas->Handle());
    TTextSetUp SetUp(Graphics, Font, Alignment, Enabled, AntiAlias);
    TGPFont GPFont(SetUp.Family.get(), REAL(Font->Size()), FontStyleBits(Font, true), Unit_::UnitPoint);
    Graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    const bool OneLine = Ellipsis || !WordWrap;
    const TGPRectF Wide = MakeGPRectF(REAL(R.Left), REAL(R.Top), 1000, REAL(R.Height()));
    TGPRectF Box;
    Graphics.MeasureString(Text, INT(Text.size()), &GPFont, DoDraw && OneLine ? Wide : FloatRect(R), &SetUp.Format, Box);
    TextRect = RoundedRect(Box);
    if (!DoDraw) return;
    String Shown = Text;
    if (Box.Width > REAL(R.Width()) && OneLine) {
        const String Suffix = Ellipsis ? "..." : "";
        Shown.resize(LongestFittingStart(Shown, [&](size_t Bytes) {
            const String Trial = Shown.substr(0, Bytes) + Suffix;
            Graphics.MeasureString(Trial, INT(Trial.size()), &GPFont, Wide, &SetUp.Format, Box);
            return Box.Width <= REAL(R.Width());
        }));
        Shown += Suffix;
        Graphics.MeasureString(Shown, INT(Shown.size()), &GPFont, Wide, &SetUp.Format, Box);
        TextRect = RoundedRect(Box);
    }
    Graphics.DrawString(Shown, INT(Shown.size()), &GPFont, FloatRect(R), &SetUp.Format, &SetUp.Brush);
}

void DrawGDIPTextEx(TCanvas* Canvas, TAlignment Alignment, const TRect& R, const String& Text, const String& WideText,
                    TFont* Font, bool Enabled, bool DoDraw, TAntiAlias AntiAlias, bool BitmapMode, TColor BackColor,
                    bool PathMode, TRect& TextRect) {
    TextRect = {0, 0, 0, 0};
    const String& Shown = Caption(Text, WideText);
    if (Shown.empty()) return;
    TGPGraphics Graphics(Canvas->Handle());
    TTextSetUp SetUp(Graphics, Font, Alignment, Enabled, AntiAlias);
    SetUp.Format.SetTrimming(StringTrimming::StringTrimmingNone);
    TGPFont GPFont(SetUp.Family.get(), REAL(Font->Size()), FontStyleBits(Font, false), Unit_::UnitPoint);
    if (!(PathMode && DoDraw)) Graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    TGPRectF Box;
    if (AntiAlias != TAntiAlias::aaNone) Graphics.MeasureString(Shown, INT(Shown.size()), &GPFont, FloatRect(R), &SetUp.Format, Box);
    else Box = MeasureWithGDI(Canvas->Handle(), Shown, R);
    TextRect = RoundedRect(Box);
    if (!DoDraw) return;
    const UINT Flags = AlignmentFlag(Alignment) | DT_VCENTER | DT_SINGLELINE;
    if (PathMode && BitmapMode) {
        TBitmap Bitmap(R.Width(), R.Height());
        if (BackColor != clNone) {
            Bitmap.Canvas()->Brush()->SetColor(BackColor);
            Bitmap.Canvas()->FillRect({0, 0, R.Width(), R.Height()});
        }
        Bitmap.Canvas()->Font()->Assign(Font);
        Bitmap.Canvas()->Font()->SetColor(Enabled ? Font->Color() : clGray);
        Bitmap.Canvas()->Brush()->SetStyle(TBrushStyle::bsClear);
        RECT Inside{0, 0, R.Width(), R.Height()};
        DrawTextW(Bitmap.Canvas()->Handle(), Shown.c_str(), int(Shown.size()), &Inside, Flags);
        DrawGraphicGDIP(&Graphics, nullptr, {R.Left + 2, R.Top + 1}, &Bitmap, true);
    } else if (PathMode) {
        Graphics.SetSmoothingMode(SmoothingModeHighQuality);
        const REAL Em = REAL(Font->Size() + (ToolBarDPIScale == 1.0f ? 3 : 2));
        TGPGraphicsPath Path;
        Path.AddString(Shown, INT(Shown.size()), SetUp.Family.get(), FontStyleRegular, Em * ToolBarDPIScale, FloatRect(R),
                       &SetUp.Format);
        TGPSolidBrush Rim(ColorToARGB(BlendColors(Enabled ? Font->Color() : clGray, clWhite, 60)));
        Graphics.FillPath(&Rim, &Path);
        Graphics.FillPath(&SetUp.Brush, &Path);
    } else if (AntiAlias != TAntiAlias::aaNone) {
        Graphics.DrawString(Shown, INT(Shown.size()), &GPFont, FloatRect(R), &SetUp.Format, &SetUp.Brush);
    } else {
        Canvas->Brush()->SetStyle(TBrushStyle::bsClear);
        TRect Target = R;
        DrawTextW(Canvas->Handle(), Shown.c_str(), int(Shown.size()), &Target, Flags);
    }
}

void DrawShadowText(HDC DC, TAlignment Alignment, const TRect& R, const String& Text, const String& WideText,
                    TFont* Font, bool Enabled, bool DoDraw, TAntiAlias AntiAlias, TColor ShadowColor, bool Shadow,
                    TRect& TextRect) {
    TextRect = {0, 0, 0, 0};
    const String& Shown = Caption(Text, WideText);
    if (Shown.empty()) return;
    TGPGraphics Graphics(DC);
    TTextSetUp SetUp(Graphics, Font, Alignment, Enabled, AntiAlias);
    SetUp.Format.SetTrimming(StringTrimming::StringTrimmingNone);
    TGPFont GPFont(SetUp.Family.get(), REAL(Font->Size()), FontStyleBits(Font, false), Unit_::UnitPoint);
    if (!(Shadow && DoDraw)) Graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    TGPRectF Box;
    if (AntiAlias != TAntiAlias::aaNone) Graphics.MeasureString(Shown, INT(Shown.size()), &GPFont, FloatRect(R), &SetUp.Format, Box);
    else Box = MeasureWithGDI(DC, Shown, R);
    TextRect = RoundedRect(Box);
    if (!DoDraw) return;
    if (!Shadow) {
        Graphics.DrawString(Shown, INT(Shown.size()), &GPFont, FloatRect(R), &SetUp.Format, &SetUp.Brush);
        return;
    }
    Graphics.SetSmoothingMode(SmoothingModeHighQuality);
    const REAL Em = REAL(Font->Size() + 2) * ToolBarDPIScale;
    TRect Lower = R;
    OffsetRect(&Lower, 0, 1);
    TGPGraphicsPath ShadowPath;
    ShadowPath.AddString(Text, INT(Text.size()), SetUp.Family.get(), FontStyleBold, Em, FloatRect(Lower), &SetUp.Format);
    TGPSolidBrush ShadowBrush(ColorToARGB(DarkenColor(ShadowColor, 35)));
    Graphics.FillPath(&ShadowBrush, &ShadowPath);
    TGPGraphicsPath TextPath;
    TextPath.AddString(Text, INT(Text.size()), SetUp.Family.get(), FontStyleBold, Em, FloatRect(R), &SetUp.Format);
    Graphics.FillPath(&SetUp.Brush, &TextPath);
}

Integer MeasureTextWidthGDIP(TCanvas* Canvas, const String& Text, const String& WideText, TFont* Font,
                             TAntiAlias AntiAlias) {
    TRect TextRect;
    DrawShadowText(Canvas->Handle(), TAlignment::taLeftJustify, {0, 0, 1000, 100}, Text, WideText, Font, true, false,
                   AntiAlias, clNone, false, TextRect);
    return TextRect.Width();
}
