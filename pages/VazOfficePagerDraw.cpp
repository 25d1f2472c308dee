// The routines the pager's painters and layout share: captions drawn and measured through GDI+ or
// the window system, shortened to fit, and images drawn through GDI+ with a colour key.
#include "pages/VazOfficePager.h"

#include <unordered_map>

#include "graphics/FittingText.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"

namespace {

// A GDI+ font of the window-system font: its family (Arial when GDI+ cannot use it), its size
// in points, bold, italic and underline.
std::unique_ptr<TGPFont> MakeTabFont(TFont* Font) {
    auto Family = std::make_unique<TGPFontFamily>(Font->Name());
    const ::Status S = Family->Status();
    if (S == ::Status::FontFamilyNotFound || S == ::Status::FontStyleNotFound)
        Family = std::make_unique<TGPFontFamily>("Arial");
    INT Style = 0;
    if (Font->Style().Contains(TFontStyle::fsBold)) Style |= FontStyleBold;
    if (Font->Style().Contains(TFontStyle::fsItalic)) Style |= FontStyleItalic;
    if (Font->Style().Contains(TFontStyle::fsUnderline)) Style |= FontStyleUnderline;
    return std::make_unique<TGPFont>(Family.get(), REAL(Font->Size()), Style, Unit_::UnitPoint);
}

StringAlignment AlignmentOf(Integer Code) {
    return Code == 1 ? StringAlignment::StringAlignmentFar
           : Code == 2 ? StringAlignment::StringAlignmentCenter
                       : StringAlignment::StringAlignmentNear;
}

// The window system's single-line width of Text on the canvas.
Integer CanvasTextWidth(TCanvas* Canvas, const String& Text) {
    RECT R{0, 0, 1000, 100};
    DrawText(Canvas->Handle(), Text.c_str(), -1, &R, DT_CALCRECT | DT_SINGLELINE);
    return R.Right;
}

// GDI+'s box of a caption. Tabs show the same captions in the same places paint after paint: the
// boxes are kept by everything the measure reads.
TGPRectF MeasureTabText(TGPGraphics& Graphics, HDC DC, const String& S, TFont* Font, TGPFont* GPFont,
                        const TGPRectF& Layout, TGPStringFormat& Format, Integer Alignment, TAntiAlias AntiAlias,
                        bool Turned) {
    static std::unordered_map<String, TGPRectF> Kept;
    const auto Number = [](auto V) { return std::to_string(V) + '|'; };
    const String Key = Font->Name() + '|' + Number(Font->Size()) + Number(Font->Style().ToBits()) + Number(Alignment) +
                       Number(Integer(AntiAlias)) + Number(Turned) + Number(GetDeviceCaps(DC, LOGPIXELSY)) + Number(Layout.X) +
                       Number(Layout.Y) + Number(Layout.Width) + Number(Layout.Height) + S;
    if (const auto At = Kept.find(Key); At != Kept.end()) return At->second;
    TGPRectF Box{};
    Graphics.MeasureString(S, -1, GPFont, Layout, &Format, Box);
    if (Kept.size() >= 4096) Kept.clear();  // captions and places come and go
    return Kept.emplace(Key, Box).first->second;
}

}  // namespace

void DrawTabText(TCanvas* Canvas, Integer Alignment, const TRect& R, TRect& TextRect, bool WordWrap, bool Ellipsis,
                 Integer Position, TAntiAlias AntiAlias, bool Draw, bool Enabled, TFont* Font, const String& WideText,
                 const String& Text) {
    if (Text.empty() && WideText.empty()) return;
    String S = Text.empty() ? WideText : Text;
    try {
        const TGPRectF Lr = MakeGPRectF(REAL(R.Left), REAL(R.Top), REAL(R.Width()), REAL(R.Height()));
        TGPRectF Bb{};
        if (AntiAlias != TAntiAlias::aaNone) {
            TGPGraphics Graphics(Canvas->Handle());
            std::unique_ptr<TGPFont> GPFont = MakeTabFont(Font);
            Graphics.SetSmoothingMode(4);
            TGPStringFormat Format(0, 0);
            TGPSolidBrush Brush(ColorToARGB(Enabled ? Font->Color() : clGray));
            Format.SetAlignment(AlignmentOf(Alignment));
            Format.SetLineAlignment(StringAlignment::StringAlignmentCenter);
            Format.SetHotkeyPrefix(HotkeyPrefix::HotkeyPrefixShow);
            Graphics.SetTextRenderingHint(AntiAlias == TAntiAlias::aaClearType ? TextRenderingHint::TextRenderingHintClearTypeGridFit
                                                                               : TextRenderingHint::TextRenderingHintAntiAlias);
            if (Draw && Ellipsis) S = TruncateTabText(S, R, true, WordWrap, Position, true, GPFont.get(), Canvas, &Graphics);
            // Text down a right tab reads top to bottom: laid out across a frame turned clockwise.
            const bool Vertical = Draw && Position == 3;
            const TGPRectF Layout = Vertical ? MakeGPRectF(0, 0, Lr.Height, Lr.Width) : Lr;
            if (Vertical) {
                Graphics.TranslateTransform(Lr.X + Lr.Width, Lr.Y);
                Graphics.RotateTransform(90);
            }
            Bb = MeasureTabText(Graphics, Canvas->Handle(), S, Font, GPFont.get(), Layout, Format, Alignment, AntiAlias,
                                Vertical);
            if (Draw) Graphics.DrawString(S, -1, GPFont.get(), Layout, &Format, &Brush);
            if (Vertical) Bb = MakeGPRectF(Lr.X + Lr.Width - (Bb.Y + Bb.Height), Lr.Y + Bb.X, Bb.Height, Bb.Width);
        } else {
            if (Font != Canvas->Font()) Canvas->Font()->Assign(Font);
            RECT Xr{R.Left, R.Top, R.Left + 65535, R.Top};
            if (Draw && Ellipsis) S = TruncateTabText(S, R, false, WordWrap, Position, true, nullptr, Canvas, nullptr);
            const Integer Height =
                DrawText(Canvas->Handle(), S.c_str(), -1, &Xr, DT_CALCRECT | (Ellipsis ? DT_END_ELLIPSIS : DT_WORDBREAK));
            Bb = MakeGPRectF(REAL(R.Left), REAL(R.Top), REAL(Xr.Right - R.Left), REAL(Height));
            if (Draw) {
                Canvas->Brush()->SetStyle(TBrushStyle::bsClear);
                RECT Out{R.Left + 3, R.Top, R.Left + 3 + R.Width(), R.Bottom};
                const UINT Align = Alignment == 1 ? DT_RIGHT : Alignment == 2 ? DT_CENTER : DT_LEFT;
                DrawText(Canvas->Handle(), S.c_str(), -1, &Out, DT_SINGLELINE | DT_VCENTER | Align);
            }
        }
        TextRect = Rect(Round(Bb.X), Round(Bb.Y), Round(Bb.X + Bb.Width), Round(Bb.Y + Bb.Height));
    } catch (...) {
        // A caption that cannot be drawn leaves the tab without it.
    }
}

String TruncateTabText(const String& Text, const TRect& R, bool UseGDIPlus, bool WordWrap, Integer Position, bool AddDots,
                       TGPFont* Font, TCanvas* Canvas, TGPGraphics* Graphics) {
    if (WordWrap) return Text;
    const Integer Avail = Position >= 2 ? R.Height() : R.Width();
    const String Dots = AddDots ? "..." : "";
    TGPStringFormat Format(0, 0);
    const TGPRectF Layout = MakeGPRectF(REAL(R.Left), REAL(R.Top), 1000, REAL(R.Height()));
    std::function<bool(const String&)> Fits;
    if (UseGDIPlus) {
        Fits = [&](const String& S) {
            TGPRectF Box{};
            Graphics->MeasureString(S, -1, Font, Layout, &Format, Box);
            return Avail - 2 > Box.Width;
        };
    } else {
        Fits = [&](const String& S) { return CanvasTextWidth(Canvas, S) < Avail; };
    }
    if (Fits(Text)) return Text;
    return Text.substr(0, LongestFittingStart(Text, [&](size_t Bytes) { return Fits(Text.substr(0, Bytes) + Dots); })) + Dots;
}

TSize GetCanvasTextExtentW(TCanvas* Canvas, const String& Text) { return Canvas->TextExtent(Text); }

namespace {

// Draws the image held in Stream at P through Graphics (made on the canvas when there is none),
// keyed on Key's pixel when Keyed.
void DrawStreamGDIP(TGPGraphics* Graphics, TCanvas* Canvas, TPoint P, TMemoryStream& Stream, bool Keyed, TPoint Key) {
    std::unique_ptr<TGPGraphics> Own;
    if (!Graphics) {
        Own = std::make_unique<TGPGraphics>(Canvas->Handle());
        Own->SetSmoothingMode(4);
        Graphics = Own.get();
    }
    Stream.SetPosition(0);
    TGPBitmap Image(&Stream);
    const REAL W = REAL(Image.GetWidth()), H = REAL(Image.GetHeight());
    if (!Keyed) {
        Graphics->DrawImage(&Image, MakeGPRectF(REAL(P.X), REAL(P.Y), W, H));
        return;
    }
    ARGB KeyColour = 0;
    Image.GetPixel(Key.X, Key.Y < 0 ? INT(H) - 1 : Key.Y, KeyColour);
    TGPImageAttributes Attributes;
    Attributes.SetColorKey(KeyColour, KeyColour);
    Graphics->DrawImage(&Image, MakeGPRectF(REAL(P.X), REAL(P.Y), W, H), 0, 0, W, H, Unit_::UnitPixel, &Attributes);
}

}  // namespace

void DrawTabImageGDIP(TGPGraphics* Graphics, TCanvas* Canvas, TPoint P, bool Enabled, Integer Index,
                      TCustomImageList* ImageList) {
    if (!ImageList || Index < 0 || (!Graphics && !Canvas)) return;
    const bool Alpha = ImageList->ColorDepth() == TColorDepth::cd32Bit;
    TBitmap Image(ImageList->Width(), ImageList->Height());
    Image.SetPixelFormat(Alpha ? TPixelFormat::pf32bit : TPixelFormat::pf24bit);
    if (Alpha) {
        Image.SetAlphaFormat(TAlphaFormat::afDefined);
        Image.SetPixels32(std::vector<uint32_t>(size_t(Image.Width() * Image.Height()), 0));
    }
    ImageList->Draw(Image.Canvas(), 0, 0, Index, TDrawingStyle::dsTransparent, TImageType::itImage, Enabled);
    TMemoryStream Stream;
    Image.SaveToStream(&Stream);
    DrawStreamGDIP(Graphics, Canvas, {P.X - 1, P.Y}, Stream, !Alpha, {0, -1});
}

void DrawGraphicGDIP(TGPGraphics* Graphics, TCanvas* Canvas, TPoint P, bool Key, TGraphic* Graphic) {
    if (!Graphic || Graphic->Empty() || (!Graphics && !Canvas)) return;
    TMemoryStream Stream;
    Graphic->SaveToStream(&Stream);
    const Byte* Data = static_cast<const Byte*>(Stream.Memory());
    const bool Png = DetectPictureFormat(Data, size_t(Stream.Size())) == TPictureFormat::pfPNG;
    DrawStreamGDIP(Graphics, Canvas, P, Stream, Key && !Png, {0, 0});
}
