// The markup renderer's line pass: runs, tags, links, pictures and lists of one line.
#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

#include "markup/HTMLDrawPrivate.h"
#include "platform/rtl/SpinLock.h"
#include "platform/rtl/SysUtils.h"

namespace {

Double ReadDecimal(const String& S) {
    String T = StringReplace(Trim(S), ",", ".", {TReplaceFlag::rfReplaceAll});
    return std::strtod(T.c_str(), nullptr);
}

Integer Bounded(Int64 V) { return Integer(std::clamp<Int64>(V, -MaxMarkupPixels, MaxMarkupPixels)); }

bool Contains(const String& S, const char* Part) { return S.find(Part) != String::npos; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Canvas helpers

TColor THTMLRenderer::BrushColorOrNone() {
    return Canvas->Brush()->Style() == TBrushStyle::bsClear ? clNone : Canvas->Brush()->Color();
}

void THTMLRenderer::SetBrushColorOrHollow(TColor Color) {
    if (Color == clNone) Canvas->Brush()->SetStyle(TBrushStyle::bsClear);
    else Canvas->Brush()->SetColor(Color);
}

namespace {

// The key of a font and a format in the caches below: the fields that change what text measures,
// packed (the key is hashed on every lookup).
String KeyOf(const TMarkupFontFields& F, TTextFormat Flags) {
    const std::int32_t Numbers[] = {F.Height, F.Orientation, F.PixelsPerInch, std::int32_t(Flags.ToBits()),
                                    std::int32_t(F.Style | F.Charset << 8 | F.Pitch << 16 | F.Quality << 24)};
    String Key = F.Name;
    Key += '\0';
    Key.append(reinterpret_cast<const char*>(Numbers), sizeof Numbers);
    return Key;
}

// Measuring lays text out, and every font change makes a new font handle whose laid-out texts
// start from nothing; markup is measured again on every paint. Measurements depend only on
// the font, the text and the format, so they are kept for the process (bounded).
class TMarkupMeasures {
public:
    template <typename F>
    Integer Get(const String& Key, F Measure) {
        std::lock_guard Guard(FLock);
        auto It = FValues.find(Key);
        if (It != FValues.end()) return It->second;
        if (FBytes + Key.size() > MaxBytes) {
            FValues.clear();
            FBytes = 0;
        }
        FBytes += Key.size();
        return FValues[Key] = Measure();
    }

private:
    static constexpr size_t MaxBytes = 1 << 20;
    TSpinLock FLock;
    size_t FBytes = 0;
    std::unordered_map<String, Integer> FValues;
};

// Copies of the fonts markup draws with, kept with their handles (bounded).
class TKeptFonts {
public:
    std::shared_ptr<TFont> Get(TFont* Font, const String& Key) {
        std::lock_guard Guard(FLock);
        auto It = FFonts.find(Key);
        if (It != FFonts.end()) return It->second;
        if (FFonts.size() >= MaxFonts) FFonts.clear();
        auto Copy = std::make_shared<TFont>();
        Copy->Assign(Font);
        return FFonts[Key] = std::move(Copy);
    }

private:
    static constexpr size_t MaxFonts = 64;
    TSpinLock FLock;
    std::unordered_map<String, std::shared_ptr<TFont>> FFonts;
};

TKeptFonts& KeptFonts() {
    static auto* Fonts = new TKeptFonts;  // outlives the GDI objects' own shutdown order
    return *Fonts;
}

TMarkupMeasures& Measures() {
    static TMarkupMeasures M;
    return M;
}


}  // namespace

TMarkupFontFields TMarkupFontFields::Of(TFont* F) {
    return {F->Name(),          F->Height(),          F->Orientation(),    F->PixelsPerInch(),
            Byte(F->Style().ToBits()), Byte(F->Charset()), Byte(F->Pitch()), Byte(F->Quality())};
}

bool TMarkupFontFields::Matches(TFont* F) const {
    return Name == F->Name() && Height == F->Height() && Orientation == F->Orientation() &&
           PixelsPerInch == F->PixelsPerInch() && Style == Byte(F->Style().ToBits()) && Charset == Byte(F->Charset()) &&
           Pitch == Byte(F->Pitch()) && Quality == Byte(F->Quality());
}

TTextFormat THTMLRenderer::RunFormat() const {
    return FFormat - TTextFormat{TTextFormats::tfEndEllipsis} + TTextFormat{TTextFormats::tfCalcRect};
}

// A line pass asks for the keys and what they lead to several times a run: they are made again
// only when the canvas font changed.
const String& THTMLRenderer::CanvasFontKey() {
    if (!FFontKey.empty() && FKeyedFont.Matches(Canvas->Font())) return FFontKey;
    FKeyedFont = TMarkupFontFields::Of(Canvas->Font());
    FFontKey = KeyOf(FKeyedFont, {});
    FRunKeyPrefix = KeyOf(FKeyedFont, RunFormat());
    FKeptFont.reset();
    FHeightOfFont = FSpaceOfFont = -1;
    auto [It, Added] = FLeftBearings.try_emplace(FFontKey);
    if (Added) It->second.fill(UnknownBearing);
    FBearingsOfFont = &It->second;
    return FFontKey;
}

// Every text has the cell height of its font, so no text needs laying out to know it.
Integer THTMLRenderer::FontHeight() {
    const String& Key = CanvasFontKey();
    if (FHeightOfFont < 0) FHeightOfFont = Measures().Get(Key, [&] { return Canvas->TextHeight(""); });
    return FHeightOfFont;
}

Integer THTMLRenderer::SpaceWidth() {
    CanvasFontKey();
    if (FSpaceOfFont < 0) FSpaceOfFont = RunWidth(" ");
    return FSpaceOfFont;
}

Integer THTMLRenderer::RunWidth(const String& S) {
    CanvasFontKey();
    FRunKey.assign(FRunKeyPrefix).append(S);
    return Measures().Get(FRunKey, [&] {
        TRect R = FLine;
        Canvas->TextRect(R, S, RunFormat());
        return R.Width();
    });
}

// Drawn with a kept copy of the canvas font: the same face and metrics, and the texts it laid
// out before are still laid out.
void THTMLRenderer::DrawRunText(const String& S, TRect Box) {
    const String& Key = CanvasFontKey();
    if (!FKeptFont) FKeptFont = KeptFonts().Get(Canvas->Font(), Key);
    const UINT Flags = TextFormatFlags(FFormat - TTextFormat{TTextFormats::tfExternalLeading});
    if (FRecord) {
        TMarkupPaint::TOp Op;
        Op.Text = S;
        Op.Box = Box;
        Op.Font = FKeptFont;
        Op.FontColor = Canvas->Font()->Color();
        Op.Brush = BrushColorOrNone();
        Op.Flags = Flags;
        Keep(std::move(Op));
    }
    DrawTextIn(FKeptFont.get(), S, Box, Flags);
}

// The canvas's colours and brush with Font in place of its own.
void THTMLRenderer::DrawTextIn(TFont* Font, const String& S, TRect Box, UINT Flags) {
    HDC Dc = Canvas->Handle();
    HGDIOBJ Old = SelectObject(Dc, Font->Handle());
    ::DrawText(Dc, S.data(), int(S.size()), &Box, Flags);
    SelectObject(Dc, Old);
}

void THTMLRenderer::SetStyle(TFontStyle Style, bool On) {
    TFontStyles S = Canvas->Font()->Style();
    if (On) S.Include(Style);
    else S.Exclude(Style);
    Canvas->Font()->SetStyle(S);
}

// ---------------------------------------------------------------------------------------------
// The pass

TLineResult THTMLRenderer::LinePass(std::string_view& Markup, const TRect& Line, bool Measuring,
                                    Integer StartHeight) {
    TLineResult Result;
    FResult = &Result;
    FLine = Line;
    FMeasuring = Measuring;
    FStartHeight = StartHeight;
    FLinkTitle.clear();
    FLineWidth = FLineHeight = FTrailing = 0;
    FLineEnd = FOverflow = FListItem = false;
    FWork = Line;
    FWork.Bottom -= FSubExtra;
    FCurX = Line.Left + (Drawing() ? FOffset : 0);
    if (FInLink) FLinkStart = {Line.Left, Line.Top};
    if (Drawing() && FInLink && FLinkCounter == C.FocusLink + 1) FFocusRect.Left = Line.Left + 1;
    if (Drawing() && FParaBg) {
        Unkept();
        Canvas->Pen()->SetColor(Canvas->Brush()->Color());
        Canvas->Rectangle(C.Rect.Left, Line.Top, C.Rect.Right, Line.Top + StartHeight);
    }

    while (!Markup.empty() && !FLineEnd && !FOverflow) {
        std::string_view Written = Markup.substr(0, MarkupRunLength(Markup, C.WordWrap));
        if (!Written.empty()) TextRun(Markup, Written);

        if (!Markup.empty() && Markup[0] == '<' && Markup.size() <= 2) Markup = {};
        if (FLineEnd || Markup.empty() || Markup[0] != '<') continue;

        size_t End = Markup.find('>');
        FlushRunText();
        FTag.Assign(End == String::npos ? Markup : Markup.substr(0, End + 1));
        if (FTag.At(1) == '/' && Markup.size() > 3) CloseTag(FTag.At(2));
        else OpenTag(FTag.At(1), End != String::npos);
        if (FOverflow) break;
        if (End == String::npos) {
            Markup = {};
        } else {
            Result.Consumed += FTag.Text();
            Markup.remove_prefix(End + 1);
        }
    }

    FlushRunText();
    FLineWidth -= FTrailing;
    if (C.SizeX < FLineWidth) C.SizeX = FLineWidth + 2;
    if (Drawing() && FInLink && FLinkCounter == C.FocusLink + 1) {
        Unkept();
        FFocusRect.Right = FCurX;
        FFocusRect.Bottom = FWork.Bottom;
        Canvas->DrawFocusRect(FFocusRect);
        FFocusRect.Top = FFocusRect.Bottom;
    }
    Result.Height = FLineHeight;
    Result.Width = FLineWidth;
    FResult = &FNoResult;
    return Result;
}

void THTMLRenderer::TextRun(std::string_view& Markup, std::string_view Written) {
    bool Replaced = false;
    String Run = DecodeRunEntities(Written, &Replaced);
    if (FLineHeight == 0) FLineHeight = FStartHeight;
    Integer H = FontHeight();
    if (FSub) FSubExtra = std::max(FSubExtra, H / 4);
    if (FSup) FSupExtra = std::max(FSupExtra, H / 4);
    FLineHeight = std::max(FLineHeight, H);
    C.PlainText += Run;
    if (FHidden) {
        Markup.remove_prefix(Written.size());
        return;
    }

    Integer Before = FLineWidth;
    Integer Width = FMeasuring ? RunWidth(Run) : DrawRun(Run);
    FLineWidth += Width;
    if (FMeasuring) {
        Integer Rel = C.X - FLine.Left;
        if (Rel >= Before && Rel <= FLineWidth && FInLink && FLinkIsTarget) {
            FResult->TextHit = true;
            if (C.Y > FLine.Top) {
                Unkept();
                C.AnchorAtPoint = FLinkTarget;
                C.TitleAtPoint = FLinkTitle;
                FLinkRectPending = true;
            }
        }
    }

    Integer Available = FLine.Right - FLine.Left - FOffset;
    if (FLineWidth < Available || Width >= Available || !C.WordWrap || FForceFit) {
        FResult->Consumed += Written;
        Markup.remove_prefix(Written.size());
        FTrailing = Run.back() == ' ' && !Replaced ? SpaceWidth() : 0;
    } else {
        FLineEnd = true;
        FLineWidth -= Width;
    }
}

Integer THTMLRenderer::DrawRun(const String& Run) {
    Integer Bottom = FWork.Bottom - FRaise;
    if (FSup) Bottom -= FSupExtra;
    if (FSub) Bottom += FSubExtra;
    if (FShadow) {
        FlushRunText();
        TColor Color = Canvas->Font()->Color();
        Canvas->Font()->SetColor(C.ShadowColor);
        DrawRunText(Run, Rect(FCurX + C.ShadowOffset, FLine.Top + C.ShadowOffset,
                              FWork.Right + C.ShadowOffset, Bottom + C.ShadowOffset));
        Canvas->Font()->SetColor(Color);
    }
    bool Italic = Canvas->Font()->Style().Contains(TFontStyle::fsItalic);
    TRect Box = Rect(FCurX, FLine.Top, FWork.Right + (Italic ? 2 : 0), Bottom);
    Integer Width = RunWidth(Run);
    if (C.WordWrap || FCurX < FLine.Right - RunWidth("l")) QueueRunText(Run, Box, Width);
    if (FInLink && FLinkCounter == C.FocusLink + 1) C.TitleAtPoint = FLinkTarget;
    if (FError) DrawZigzag(FCurX, FCurX + Width);
    if (FFormat.Contains(TTextFormats::tfRight)) {
        FWork.Right -= Width;
    } else {
        FCurX += Width;
        FWork.Right = FLine.Right;
    }
    return Width;
}

// Words of a line are runs of their own; drawn one by one, each costs a call through GDI into
// cairo. Runs that follow each other in the same font, colours and box are drawn as one text when
// that gives the same pixels: text that only advances (no tabs, prefixes, right-to-left or
// right-aligned text, ellipsis, shadow or error marks) and whose next run reaches no ink back
// before its start, where its own box would have cut it off.
void THTMLRenderer::QueueRunText(const String& Run, const TRect& Box, Integer Width) {
    if (!Joinable(Run)) {
        FlushRunText();
        DrawRunText(Run, Box);
        return;
    }
    const TColor Color = Canvas->Font()->Color(), Brush = BrushColorOrNone();
    TPendingText& P = FPending;
    const bool Joins = !P.Text.empty() && P.End == Box.Left && P.Box.Top == Box.Top && P.Box.Right == Box.Right &&
                       P.Box.Bottom == Box.Bottom && P.Color == Color && P.Brush == Brush &&
                       P.FontKey == CanvasFontKey() && LeftBearing(Run[0]) >= 0;
    if (!Joins) {
        FlushRunText();
        P.Box = Box;
        P.FontKey = CanvasFontKey();
        P.Color = Color;
        P.Brush = Brush;
    }
    P.Text += Run;
    P.End = Box.Left + Width;
}

void THTMLRenderer::FlushRunText() {
    if (FPending.Text.empty()) return;
    DrawRunText(FPending.Text, FPending.Box);
    FPending.Text.clear();
}

bool THTMLRenderer::Joinable(const String& Run) const {
    using enum TTextFormats;
    if (!C.WordWrap || FShadow || FError || FFormat.Contains(tfRight) || FFormat.Contains(tfRtlReading) ||
        FFormat.Contains(tfEndEllipsis))
        return false;
    const bool Prefixes = !FFormat.Contains(tfNoPrefix);
    return std::all_of(Run.begin(), Run.end(), [&](char C) { return C >= ' ' && C < 0x7F && !(Prefixes && C == '&'); });
}

// The A width of a character in the kept font, asked of GDI once a font.
Integer THTMLRenderer::LeftBearing(char Character) {
    CanvasFontKey();
    Integer& A = (*FBearingsOfFont)[Character & 0x7F];
    if (A == UnknownBearing) {
        HDC Dc = Canvas->Handle();
        HGDIOBJ Old = SelectObject(Dc, FKeptFont ? FKeptFont->Handle() : Canvas->Font()->Handle());
        ABC Widths;
        A = GetCharABCWidths(Dc, UINT(Character), UINT(Character), &Widths) ? Widths.abcA : -1;
        SelectObject(Dc, Old);
    }
    return A;
}

void THTMLRenderer::DrawZigzag(Integer Left, Integer Right) {
    Unkept();
    Integer Base = FWork.Bottom;
    Integer X0 = Left - (((Left % 2) + 2) % 2);
    bool Low = ((X0 % 4) + 4) % 4 == 0;
    std::vector<TPoint> Points{{X0, Low ? Base + 1 : Base - 1}};
    for (Integer X = X0 + 2; X <= Right; X += 2) {
        Low = !Low;
        Points.push_back({X, Low ? Base + 1 : Base - 1});
    }
    TColor Old = Canvas->Pen()->Color();
    Integer OldWidth = Canvas->Pen()->Width();
    Canvas->Pen()->SetColor(clRed);
    Canvas->Pen()->SetWidth(1);
    Canvas->Polyline(Points);
    Canvas->Pen()->SetColor(Old);
    Canvas->Pen()->SetWidth(OldWidth);
}

// ---------------------------------------------------------------------------------------------
// Tags

void THTMLRenderer::OpenTag(char Kind, bool HasEnd) {
    using enum TFontStyle;
    char Third = FTag.At(2);
    switch (Kind) {
    case 'A': OpenLink(); break;
    case 'B':
        if (Third == '>') {
            SetStyle(fsBold, true);
        } else if (Third == 'L') {
            if (!C.BlinkOn && FBackground != clNone) Canvas->Font()->SetColor(FBackground);
        } else if (Third == 'O') {
            if (Drawing() && !C.Selected) Body();
        } else if (Third == 'R') {
            FLineEnd = true;
            if (FLineHeight == 0) FLineHeight = FStartHeight;
            C.PlainText += '\r';
        }
        break;
    case 'E':
        if (Drawing()) FError = true;
        break;
    case 'F':
        if (HasEnd) FontTag();
        break;
    case 'H':
        if (Third == 'I' && Drawing()) {
            FHiColor = Canvas->Font()->Color();
            FHiBrush = BrushColorOrNone();
            FHiStyle = Canvas->Font()->Style();
            SetBrushColorOrHollow(C.HighlightColor);
            Canvas->Font()->SetColor(C.HighlightTextColor);
            Canvas->Font()->SetStyle(C.HighlightStyle);
        } else if (Third == 'R') {
            FLineEnd = true;
            if (Drawing()) {
                Unkept();
                TColor Old = Canvas->Pen()->Color();
                Canvas->Pen()->SetWidth(1);
                Canvas->Pen()->SetColor(FTag.Has("COLOR") ? MarkupColor(FTag.Attr("COLOR")) : clBlack);
                Canvas->MoveTo(FLine.Left, FWork.Bottom + 1);
                Canvas->LineTo(FLine.Right, FWork.Bottom + 1);
                Canvas->Pen()->SetColor(Old);
            }
        }
        break;
    case 'I':
        if (Third == '>') {
            SetStyle(fsItalic, true);
        } else if (Third == 'N') {
            bool Valid = false;
            Integer V = ReadMarkupInt(FTag.Attr("X"), &Valid);
            if (Valid && FLineWidth < V) {
                FLineWidth = Integer(Round(V * FDpi));
                FCurX = C.Rect.Left + FLineWidth;
            }
        } else if (Third == 'M') {
            Picture();
        }
        break;
    case 'L': ListItem(); break;
    case 'O':
        if (Third == 'L') {
            ++FListLevel;
            if (FLineWidth > 0) FLineEnd = true;
            FOrdered = true;
            FListNumber = 1;
        } else if (Third == 'F') {
            FOffset = ReadMarkupInt(FTag.Attr("X"));
            FCurX = C.Rect.Left + FOffset;
            FLineWidth = FOffset;
        }
        break;
    case 'P':
        if (HasEnd) Paragraph();
        break;
    case 'R': {
        Integer Angle = ReadMarkupInt(FTag.Attr("A")) % 360;
        Integer Previous = SelectRotatedFont(Canvas, Angle);
        if (FRotation < 0) FRotation = Previous;
        break;
    }
    case 'S':
        if (Third == '>') {
            SetStyle(fsStrikeOut, true);
        } else if (Third == 'T') {
            SetStyle(FTag.At(4) == 'O' ? fsBold : fsStrikeOut, true);
        } else if (Third == 'H') {
            FShadow = true;
        } else if (Third == 'P') {
            if (!HasEnd) break;
            String Style = FTag.Attr("STYLE");
            size_t P = Style.find("BACKGROUND-COLOR:");
            if (P == String::npos) break;
            String Value = Trim(Style.substr(P + 17));
            if (!Value.empty() && Value[0] == '#') {
                FSpanBrush = BrushColorOrNone();
                SetBrushColorOrHollow(MarkupColorFromHex(Value));
            }
        } else if (FTag.Upper().starts_with("<SUB>")) {
            FSub = true;
        } else if (FTag.Upper().starts_with("<SUP>")) {
            FSup = true;
        }
        break;
    case 'U':
        if (Third == '>') {
            SetStyle(fsUnderline, true);
        } else {
            ++FListLevel;
            if (FLineWidth > 0) FLineEnd = true;
            FOrdered = false;
        }
        break;
    case 'Z': FHidden = true; break;
    default: break;
    }
}

void THTMLRenderer::CloseTag(char Kind) {
    using enum TFontStyle;
    char Fourth = FTag.At(3);
    switch (Kind) {
    case 'A': CloseLink(); break;
    case 'B':
        if (Fourth == '>') SetStyle(fsBold, false);
        else Canvas->Font()->SetColor(FRef->Color());
        break;
    case 'E':
        if (Drawing()) FError = false;
        break;
    case 'F':
        Canvas->Font()->SetName(FRef->Name());
        Canvas->Font()->SetHeight(FRef->Height());
        if (Drawing() && !C.Selected) {
            Canvas->Font()->SetColor(FRef->Color());
            SetBrushColorOrHollow(FFontBrush);
        }
        break;
    case 'H':
        if (Fourth == 'I' && Drawing()) {
            Canvas->Font()->SetColor(FHiColor);
            Canvas->Font()->SetStyle(FHiStyle);
            SetBrushColorOrHollow(FHiBrush);
        }
        break;
    case 'I': SetStyle(fsItalic, false); break;
    case 'L': FLineEnd = true; break;
    case 'O':
        if (Fourth == '>' || FListLevel < 1) {
            FOffset = 0;
        } else {
            --FListLevel;
            if (Drawing()) FOrdered = false;
        }
        break;
    case 'P':
        FLineEnd = true;
        if (Drawing()) {
            FLineFactor = 1.0;
            FParaBg = false;
            if (!C.Selected) SetBrushColorOrHollow(FParaBrush);
        }
        break;
    case 'R':
        if (FRotation >= 0) UnselectRotatedFont(Canvas, FRotation);
        FRotation = -1;
        break;
    case 'S':
        if (Fourth == 'T') SetStyle(FTag.At(5) == 'O' ? fsBold : fsStrikeOut, false);
        else if (Fourth == 'U') FSub = FSup = false;
        else if (Fourth == 'P') Canvas->Brush()->SetStyle(TBrushStyle::bsClear);
        else if (Fourth == 'H') FShadow = false;
        else SetStyle(fsStrikeOut, false);
        break;
    case 'U':
        if (Fourth == '>' || FListLevel < 1) SetStyle(fsUnderline, false);
        else --FListLevel;
        break;
    case 'Z': FHidden = false; break;
    default: break;
    }
}

void THTMLRenderer::FontTag() {
    FFontBrush = BrushColorOrNone();
    if (FTag.Has("FACE")) Canvas->Font()->SetName(FTag.Attr("FACE"));
    if (FTag.Has(" COLOR") && Drawing() && !C.Selected) {
        if (!FInLink) FRef->SetColor(Canvas->Font()->Color());
        Canvas->Font()->SetColor(MarkupColor(FTag.Attr(" COLOR")));
    }
    if (FTag.Has("BGCOLOR") && Drawing() && !C.Selected)
        SetBrushColorOrHollow(MarkupColor(FTag.Attr("BGCOLOR")));
    FontSize();
}

void THTMLRenderer::FontSize() {
    String Style = FTag.Attr("STYLE");
    size_t Pt = Style.find("PT");
    if (Contains(Style, "FONT-SIZE:") && Pt != String::npos && Style.size() > 10) {
        Integer Points = ReadMarkupInt(Trim(Style.substr(10, Pt > 10 ? Pt - 10 : 0)));
        Canvas->Font()->SetSize(std::clamp(Points, 1, MaxMarkupPoints));
        return;
    }
    if (!FTag.Has("SIZE")) return;
    Integer N = ReadMarkupInt(FTag.Attr("SIZE"));
    static const Integer Relative[] = {1, 2, 4, 6, 8};
    if (N >= 1 && N <= 5) {
        Canvas->Font()->SetSize(FRef->Size() + Relative[N - 1]);
    } else {
        Integer Points = std::clamp(N, 1, MaxMarkupPoints);
        Canvas->Font()->SetHeight(
            -Integer(Round(Double(Points) * (C.FormScaled ? FPixelsX : 96) / 72.0)));
    }
}

void THTMLRenderer::Paragraph() {
    String Align = FTag.Attr("ALIGN");
    if (Contains(Align, "RIGHT")) FResult->Align = 1;
    if (Contains(Align, "LEFT")) FResult->Align = 0;
    if (Contains(Align, "CENTER")) FResult->Align = 2;
    if (FTag.Has("INDENT")) FResult->Indent = ReadMarkupInt(FTag.Attr("INDENT"));
    if (FTag.Has("LINE-HEIGHT")) {
        Double Factor = std::clamp(ReadDecimal(FTag.Attr("LINE-HEIGHT")), 0.0, MaxLineHeightFactor);
        FLineFactor = Factor == 0 ? 1.0 : Factor;
    }
    if (FTag.Has("FLOAT")) {
        String Float = FTag.Attr("FLOAT");
        if (Contains(Float, "LEFT")) FParaFloat = 1;
        else if (Contains(Float, "RIGHT")) FParaFloat = 2;
        FParaOrigin = {FLine.Left, FLine.Top};
    }
    if (!FTag.Has("BGCOLOR") || C.Selected || !Drawing()) return;
    String Value = FTag.Attr("BGCOLOR");
    TColor Color = Value.empty() ? clNone : MarkupColor(Value);
    FParaBg = true;
    Unkept();
    if (!FTag.Has("BGCOLORTO")) {
        FParaBrush = BrushColorOrNone();
        TColor Pen = Canvas->Pen()->Color();
        SetBrushColorOrHollow(Color);
        Canvas->Pen()->SetColor(Color);
        Canvas->Rectangle(C.Rect.Left, FLine.Top, C.Rect.Right, FWork.Bottom);
        Canvas->Pen()->SetColor(Pen);
    } else {
        Canvas->Pen()->SetColor(Color);
        DrawBandedGradient(Canvas, Color, MarkupColor(FTag.Attr("BGCOLORTO")), true,
                           Rect(C.Rect.Left, FLine.Top, C.Rect.Right, FWork.Bottom + 2), 64);
        Canvas->Brush()->SetStyle(TBrushStyle::bsClear);
    }
}

// ---------------------------------------------------------------------------------------------
// Links

void THTMLRenderer::OpenLink() {
    FInLink = true;
    FRef->SetColor(Canvas->Font()->Color());
    FColorBeforeLink = Canvas->Font()->Color();
    if (Drawing() && FLinkCounter == C.FocusLink) FFocusRect.Left = FCurX, FFocusRect.Top = FLine.Top;
    ++FLinkCounter;
    bool Hovered = C.HoverLink == FLinkCounter;
    FHoverBrush = false;
    if (Drawing() && (!C.HoverStyle || Hovered)) {
        SetStyle(TFontStyle::fsUnderline, true);
        if (C.HoverColor != clNone) {
            FLinkBrush = BrushColorOrNone();
            SetBrushColorOrHollow(C.HoverColor);
            FHoverBrush = true;
        }
        if (C.HoverTextColor != clNone) Canvas->Font()->SetColor(C.HoverTextColor);
    }
    if (!C.Selected && (C.HoverTextColor == clNone || !Hovered || !C.HoverStyle))
        Canvas->Font()->SetColor(C.LinkColor);
    FLinkIsTarget = FTag.Has("HREF");
    FLinkTarget = FTag.Attr("HREF", true);
    FLinkTitle = FTag.Attr("TITLE", true);
    FLinkStart = {FLine.Left + FLineWidth, FLine.Top};
}

void THTMLRenderer::CloseLink() {
    FInLink = false;
    if (Drawing() && (!C.HoverStyle || C.HoverLink == FLinkCounter)) {
        SetStyle(TFontStyle::fsUnderline, false);
        if (FHoverBrush) SetBrushColorOrHollow(FLinkBrush);
        FHoverBrush = false;
        Canvas->Font()->SetColor(FColorBeforeLink);
    }
    if (!C.Selected) Canvas->Font()->SetColor(FRef->Color());
    FLinkIsTarget = false;
    if (FLinkRectPending) {
        Unkept();
        C.LinkRectAtPoint = Rect(FLinkStart.X, FLinkStart.Y, FLine.Left + FLineWidth, FWork.Bottom);
        C.LinkAtPoint = FLinkCounter;
        FLinkRectPending = false;
    }
    if (FLinkCounter == C.FocusLink + 1) {
        FFocusRect.Right = FCurX;
        FFocusRect.Bottom = FWork.Bottom - FRaise;
        FFocusRect.Top = FFocusRect.Bottom - FontHeight();
        FFocusRect.Left -= 1;
        FFocusRect.Right += 1;
        if (Drawing()) {
            Unkept();
            Canvas->DrawFocusRect(FFocusRect);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Pictures, lists, backgrounds

THTMLRenderer::TSourcePicture THTMLRenderer::ResolveSource(const String& Source) {
    TSourcePicture P;
    String Upper = UpperCase(Source);
    if (Upper.starts_with("IDX:")) {
        bool Valid = false;
        Integer N = ReadMarkupInt(Source.substr(4), &Valid);
        if (Valid && C.Images && N >= 0 && N < C.Images->Count()) P.Index = N;
    } else if (Upper.starts_with("SSYS:") || Upper.starts_with("LSYS:")) {
        P.Shell = true;
        P.Large = Upper[0] == 'L';
        P.Rest = Source.substr(5);
    } else if (Source.find(':') == String::npos) {
        if (C.PictureContainer) P.Graphic = C.PictureContainer->FindPicture(Source);
    } else if (Contains(Source, "://") && C.PictureCache) {
        if (!C.PictureCache->FindPicture(Source)) {
            THTMLPicture* Added = C.PictureCache->AddPicture();
            Added->SetAsynch(false);
            Added->LoadFromURL(Source);
        }
        P.Graphic = C.PictureCache->FindPicture(Source);
    }
    if (P.Graphic && (P.Graphic->Empty() || P.Graphic->Width() <= 0 || P.Graphic->Height() <= 0))
        P.Graphic = nullptr;
    return P;
}

void THTMLRenderer::DrawListImage(Integer Index, Integer X, Integer Y) {
    if (!C.Printing) {
        if (FRecord) {
            TMarkupPaint::TOp Op;
            Op.Kind = TMarkupPaint::TOpKind::ListImage;
            Op.Box = Bounds(X, Y, C.Images->Width(), C.Images->Height());
            Op.Index = Index;
            Keep(std::move(Op));
        }
        C.Images->Draw(Canvas, X, Y, Index);
        return;
    }
    TBitmap Bitmap;
    C.Images->GetBitmap(Index, &Bitmap);
    PrintBitmap(Canvas,
                Rect(X, Y, X + Integer(Round(C.Images->Width() * C.PrintScale)),
                     Y + Integer(Round(C.Images->Height() * C.PrintScale))),
                &Bitmap);
}

void THTMLRenderer::Picture() {
    ++FImageCounter;
    Integer T = FontHeight();
    Integer X = FCurX;
    Integer W = std::clamp(ReadMarkupInt(FTag.Attr("WIDTH")), 0, MaxMarkupPixels);
    Integer H = std::clamp(ReadMarkupInt(FTag.Attr("HEIGHT")), 0, MaxMarkupPixels);
    String Align = FTag.Attr("ALIGN"), Float = FTag.Attr("FLOAT");
    Integer Valign = Align == "MIDDLE" ? 1 : Align == "TOP" ? 2 : 0;
    Integer FloatSide = Float == "LEFT" ? 1 : Float == "RIGHT" ? 2 : 0;
    if (FloatSide == 1) X = C.Rect.Left;
    auto Offset = [&](Integer PictureHeight) {
        if (PictureHeight >= T) return 0;
        return Valign == 0 ? T - PictureHeight : Valign == 1 ? (T - PictureHeight) / 2 : 0;
    };

    Integer LayoutW = 0, LayoutH = 0, DisplayW = 0, DisplayH = 0;
    TSourcePicture P = ResolveSource(FTag.Attr("SRC", true));
    if (P.Index >= 0) {
        LayoutW = DisplayW = C.Images->Width();
        LayoutH = DisplayH = C.Images->Height();
        if (Drawing()) DrawListImage(P.Index, X, FLine.Top + Offset(LayoutH));
    } else if (P.Shell) {
        if (Drawing()) Unkept();
        TSize Size;
        DrawShellIcon(Canvas, X, FLine.Top, Size, C.PrintScale, C.Printing, Drawing(), P.Large,
                      P.Rest);
        LayoutW = DisplayW = Size.cx;
        LayoutH = DisplayH = Size.cy;
    } else if (P.Graphic) {
        Integer PW = P.Graphic->Width(), PH = P.Graphic->Height();
        DisplayW = W > 0 ? W : H > 0 ? Bounded(Round(Double(PW) * H / PH)) : PW;
        DisplayH = H > 0 ? H : W > 0 ? Bounded(Round(Double(PH) * W / PW)) : PH;
        if (FloatSide == 2) X = FLine.Right - DisplayW;
        if (Drawing()) DrawPicture(P.Graphic, X, W > 0 || H > 0, DisplayW, DisplayH, Offset(PH));
        LayoutW = W > 0 || H > 0 ? Bounded(Int64(DisplayW) * FPixelsX / 96) : PW;
        LayoutH = W > 0 || H > 0 ? Bounded(Int64(DisplayH) * FPixelsY / 96) : PH;
    }

    Integer Rel = C.X - FLine.Left;
    if (FLineWidth < Rel && Rel < FLineWidth + LayoutW && FLine.Top < C.Y &&
        C.Y < FLine.Top + LayoutH && FInLink && FLinkIsTarget) {
        FResult->PictureHit = true;
        Unkept();
        C.AnchorAtPoint = FLinkTarget;
        if (!FLinkTitle.empty()) C.TitleAtPoint = FLinkTitle;
    }

    Integer LineSpan = FLine.Right - FLine.Left;
    if (FLineWidth + LayoutW > LineSpan && LayoutW < LineSpan && !FForceFit) {
        FOverflow = true;
        return;
    }
    FLineWidth += LayoutW + 2;
    FCurX += LayoutW + 2;
    FLineHeight = std::max(FLineHeight, LayoutH);

    if (Contains(FTag.Upper(), "ALIGN") && Contains(FTag.Upper(), "\"TOP"))
        FRaise = std::max(0, FLineHeight - T);
    else if (Contains(FTag.Upper(), "\"MIDDLE"))
        FRaise = std::max(0, (FLineHeight - T) / 2);
    if (Contains(FTag.Upper(), "WRAP")) {
        FLineHeight = T;
        FRaise = 0;
    }
    if (FloatSide == 1) {
        FRaise = FLineHeight - T;
        FFloatLeft = DisplayW + 2;
        FFloatBottom = DisplayH;
        if (Drawing()) FLineHeight = T;
    } else if (FloatSide == 2) {
        FRaise = std::max(0, FLineHeight - T);
        FFloatRight = DisplayW + 2;
        FFloatBottom = DisplayH;
        if (Drawing()) {
            FLineHeight = T;
            FLineWidth = C.Rect.Right;
        }
    }
}

void THTMLRenderer::DrawPicture(TGraphic* Graphic, Integer X, bool Sized, Integer W, Integer H,
                                Integer Offset) {
    auto* Picture = dynamic_cast<THTMLPicture*>(Graphic);
    auto KeepPicture = [&](const TRect& Box, bool Stretch) {
        if (!FRecord) return;
        if (Picture && Picture->FrameCount() > 1) return Unkept();  // its frames go on
        TMarkupPaint::TOp Op;
        Op.Kind = TMarkupPaint::TOpKind::Picture;
        Op.Text = FTag.Attr("SRC", true);
        Op.Box = Box;
        Op.Graphic = Graphic;
        Op.Width = Graphic->Width();
        Op.Height = Graphic->Height();
        Op.Stretch = Stretch;
        Keep(std::move(Op));
    };
    if (Sized) {
        if (Picture) Picture->SetStretch(true);
        KeepPicture(Rect(X, FLine.Top, X + W, FLine.Top + H), true);
        Canvas->StretchDraw(Rect(X, FLine.Top, X + W, FLine.Top + H), Graphic);
        return;
    }
    if (!Picture || Picture->FrameCount() <= 1) {
        KeepPicture(Bounds(X, FLine.Top + Offset, Graphic->Width(), Graphic->Height()), false);
        Canvas->Draw(X, FLine.Top + Offset, Graphic);
        return;
    }
    Unkept();
    // Transparent parts of the frame show the background, not what was painted before. GDI+
    // hands out each frame composed onto the whole picture, so it stands at the picture's origin.
    TColor Pen = Canvas->Pen()->Color();
    Canvas->Pen()->SetColor(FBackground);
    SetBrushColorOrHollow(FBackground);
    Canvas->Rectangle(X, FLine.Top, X + Picture->MaxWidth(), FLine.Top + Picture->MaxHeight());
    Canvas->Brush()->SetStyle(TBrushStyle::bsClear);
    Canvas->Pen()->SetColor(Pen);
    Canvas->Draw(X, FLine.Top + Offset, Graphic);
}

void THTMLRenderer::ListItem() {
    String Type;
    TColor Color = clNone;
    if (FTag.Closed()) {
        Type = FTag.Attr("TYPE");
        if (FTag.Has("COLOR")) Color = MarkupColor(FTag.Attr("COLOR"));
    }
    FLineWidth += FIndentStep * FListLevel;
    if (FListItem && !FForceFit) FOverflow = true;
    FListItem = true;
    FCurX += FIndentStep * (FListLevel - 1);
    if (Drawing() && !FHidden) {
        if (!Type.empty()) {
            Unkept();
            TColor Saved = BrushColorOrNone();
            TRect Box = Rect(FCurX, FLine.Top + 2, FCurX + 8, FLine.Top + 10);
            Canvas->Pen()->SetColor(Color);
            SetBrushColorOrHollow(Color);
            if (Type == "SQUARE") Canvas->Rectangle(Box);
            else if (Type == "CIRCLE") Canvas->Ellipse(Box);
            SetBrushColorOrHollow(Saved);
            Canvas->Brush()->SetStyle(TBrushStyle::bsClear);
        } else {
            TColor SavedColor = Canvas->Font()->Color();
            String SavedName = Canvas->Font()->Name();
            if (Color != clNone) Canvas->Font()->SetColor(Color);
            Canvas->Font()->SetName("Symbol");
            TRect Box = Rect(FCurX, FLine.Top, FWork.Right, FWork.Bottom);
            if (FOrdered) {
                String Number = IntToStr(FListNumber++) + ". ";
                DrawRunText(Number, Box);
                FCurX += RunWidth(Number) - 12;
            } else {
                DrawRunText(FListLevel % 2 != 0 ? "\xC2\xB7" : "o", Box);
            }
            Canvas->Font()->SetName(SavedName);
            if (Color != clNone) Canvas->Font()->SetColor(SavedColor);
        }
    }
    FCurX += FIndentStep;
}

void THTMLRenderer::TileBackground(TGraphic* Graphic, bool Column) {
    // Enough copies to cover any real drawing area, and no more however small the picture.
    constexpr Integer MaxTiles = 4096;
    HDC Dc = Canvas->Handle();
    SaveDC(Dc);
    IntersectClipRect(Dc, C.Rect.Left, C.Rect.Top, C.Rect.Right, C.Rect.Bottom);
    Integer W = Graphic->Width(), H = Graphic->Height(), Tiles = 0;
    for (Integer Y = C.Rect.Top; Y < C.Rect.Bottom && Tiles < MaxTiles; Y += H) {
        if (Column) {
            Canvas->Draw(C.Rect.Right - W, Y, Graphic);
            ++Tiles;
            continue;
        }
        for (Integer X = C.Rect.Left; X < C.Rect.Right && Tiles < MaxTiles; X += W, ++Tiles)
            Canvas->Draw(X, Y, Graphic);
    }
    RestoreDC(Dc, -1);
}

void THTMLRenderer::Body() {
    Unkept();
    static const char* const Pictures[] = {"BACKGROUND", "BGTOPLEFT", "BGTOPRIGHT"};
    for (const char* Name : Pictures) {
        if (!FTag.Has(Name)) continue;
        bool Right = Name == Pictures[2];
        TSourcePicture P = ResolveSource(FTag.Attr(Name, true));
        Integer ImageWidth = C.Images ? C.Images->Width() : 0;
        Integer X = Right ? FWork.Right - ImageWidth : FCurX;
        if (P.Index >= 0) {
            DrawListImage(P.Index, X, FLine.Top);
        } else if (P.Shell) {
            TSize Size;
            DrawShellIcon(Canvas, X, FLine.Top, Size, C.PrintScale, C.Printing, true, P.Large,
                          P.Rest);
        } else if (P.Graphic) {
            TileBackground(P.Graphic, Right);
        }
    }
    if (!FTag.Has("BGCOLOR")) return;
    String Value = FTag.Attr("BGCOLOR");
    TColor Color = Value.empty() ? clNone : MarkupColor(Value);
    if (!FTag.Has("BGCOLORTO")) {
        FFontBrush = BrushColorOrNone();
        TColor Pen = Canvas->Pen()->Color();
        SetBrushColorOrHollow(Color);
        Canvas->Pen()->SetColor(Color);
        Canvas->Rectangle(C.Rect.Left - 2, C.Rect.Top, C.Rect.Right, C.Rect.Bottom);
        Canvas->Pen()->SetColor(Pen);
        return;
    }
    String Direction = FTag.Has("DIR") ? FTag.Attr("DIR") : String("H");
    Canvas->Pen()->SetColor(Color);
    DrawBandedGradient(Canvas, Color, MarkupColor(FTag.Attr("BGCOLORTO")), Direction == "H", C.Rect,
                       64);
    Canvas->Brush()->SetStyle(TBrushStyle::bsClear);
}
