// The markup renderer's driver: set-up, entity decoding and the loop over lines.
#include <algorithm>

#include "markup/HTMLDrawPrivate.h"
#include "platform/rtl/SysUtils.h"

namespace {

bool IsBlank(char C) { return static_cast<unsigned char>(C) <= ' '; }

void TrimBlanks(std::string_view& S) {
    while (!S.empty() && IsBlank(S.front())) S.remove_prefix(1);
    while (!S.empty() && IsBlank(S.back())) S.remove_suffix(1);
}

// "&amp;" is one shown ampersand: doubled for the prefix rule, single when prefixes are off.
// Each replacement leaves an "&" that may start the next "&amp;", as repeated replacing would.
String DecodeAmpersands(String S, bool NoPrefix) {
    String Out;
    Out.reserve(S.size());
    size_t I = 0;
    while (I < S.size()) {
        if (S.compare(I, 5, "&amp;") == 0) {
            if (!NoPrefix) Out += '&';
            S[I + 4] = '&';
            I += 4;
            continue;
        }
        Out += S[I++];
    }
    return Out;
}

// Assigning a font drops its handle, and a new handle has to load the face again: the fonts
// carried between lines are copied only when they differ.
void CopyFont(TFont* Dest, TFont* Source) {
    if (Dest->Name() == Source->Name() && Dest->Height() == Source->Height() &&
        Dest->Style() == Source->Style() && Dest->Color() == Source->Color() &&
        Dest->Charset() == Source->Charset() && Dest->Pitch() == Source->Pitch() &&
        Dest->Quality() == Source->Quality() && Dest->Orientation() == Source->Orientation() &&
        Dest->PixelsPerInch() == Source->PixelsPerInch())
        return;
    Dest->Assign(Source);
}

}  // namespace

THTMLRenderer::THTMLRenderer(THTMLDrawCall& Call) : C(Call), Canvas(Call.Canvas) {}

bool THTMLRenderer::Run(const String& Source) {
    using enum TTextFormats;
    HDC Dc = Canvas->Handle();
    FPixelsX = std::max(1, GetDeviceCaps(Dc, LOGPIXELSX));
    FPixelsY = std::max(1, GetDeviceCaps(Dc, LOGPIXELSY));
    FDpi = float(FPixelsY) / 96.0f;
    for (auto* F : {&FRef, &FMeasFont, &FMeasRef, &FPosFont, &FPosRef}) {
        *F = std::make_unique<TFont>();
        (*F)->Assign(Canvas->Font());
    }
    FBackground = BrushColorOrNone();
    Canvas->Brush()->SetStyle(TBrushStyle::bsClear);
    C.SizeX = C.SizeY = C.LinkCount = 0;
    C.PlainText.clear();
    C.TitleAtPoint.clear();
    C.LinkAtPoint = -1;
    FIndentStep = Integer(Int64(12) * FPixelsX / 96);
    SetBkMode(Dc, TRANSPARENT);

    bool NoPrefix = Source.find(" & ") != String::npos;
    FFormat = MarkupBiDiFlags({tfBottom, tfSingleLine, tfExpandTabs, tfExternalLeading},
                              C.BiDiMode, false);
    if (NoPrefix) FFormat.Include(tfNoPrefix);
    if (!C.WordWrap) FFormat.Include(tfEndEllipsis);

    String Text = Source;
    if (Text.find('&') != String::npos)
        Text = DecodeAmpersands(DecodeNamedEntities(Text), NoPrefix);
    Text = LineBreaksToMarkup(DecodeNumericEntities(UnwrapHashTags(Text)), true);

    std::string_view Markup(Text);
    Integer Top = C.Rect.Top;
    FLineLeft = C.Rect.Left;
    FLineRight = C.Rect.Right;
    bool Result = false;
    while (!Markup.empty() && RunLine(Markup, Top, Result)) {
    }

    if (C.SizeY == 0) C.SizeY = FontHeight();
    C.LinkCount = FLinkCounter;
    SetBrushColorOrHollow(FBackground);
    Canvas->Font()->Assign(FRef.get());
    return Result && !C.MeasureOnly;
}

void THTMLRenderer::SaveFonts(TFont* CanvasCopy, TFont* RefCopy) {
    CopyFont(CanvasCopy, Canvas->Font());
    CopyFont(RefCopy, FRef.get());
}

void THTMLRenderer::RestoreFonts(TFont* CanvasCopy, TFont* RefCopy) {
    CopyFont(Canvas->Font(), CanvasCopy);
    CopyFont(FRef.get(), RefCopy);
}

bool THTMLRenderer::RunLine(std::string_view& Markup, Integer& Top, bool& Result) {
    RestoreFonts(FMeasFont.get(), FMeasRef.get());
    bool FloatBefore = FParaFloat != 0;
    FSubExtra = FSupExtra = FRaise = 0;
    const THTMLDrawState Start = *this;
    Integer Gh = FontHeight();
    TrimBlanks(Markup);
    if (Markup.empty()) return false;

    TRect Line = Rect(FLineLeft, Top, FLineRight, Top + Gh);
    size_t Before = Markup.size();
    TLineResult Measured = LinePass(Markup, Line, true, Gh);
    // A line that could take nothing (an item wider than the room left by indents) takes its
    // first item anyway next time, so that every line makes progress.
    FForceFit = Markup.size() == Before;
    SaveFonts(FMeasFont.get(), FMeasRef.get());

    Integer Height = Integer(std::clamp<Double>(
        Round((Measured.Height + C.LineSpacing) * FLineFactor), 0, MaxMarkupPixels));
    TRect Pos = Line;
    if (Measured.Align == 1 && Pos.Right - Measured.Width > Pos.Left) {
        Pos.Left = Pos.Right - Measured.Width;
    } else if (Measured.Align == 2 && Pos.Right - Pos.Left - Measured.Width > 0) {
        Pos.Left += (Pos.Right - Pos.Left - Measured.Width) / 2;
    }
    Pos.Left += Measured.Indent;
    Pos.Bottom = Top + Height + FSubExtra + FSupExtra;

    Integer Advance = Height;
    if (!C.MeasureOnly) {
        RestoreFonts(FPosFont.get(), FPosRef.get());
        static_cast<THTMLDrawState&>(*this) = Start;
        std::string_view Replay(Measured.Consumed);
        TLineResult Positioned = LinePass(Replay, Pos, C.HitTestOnly, Height);
        SaveFonts(FPosFont.get(), FPosRef.get());
        FLineLeft = C.Rect.Left + FFloatLeft;
        FLineRight = C.Rect.Right - FFloatRight;
        if (Top > FFloatBottom) {
            FFloatLeft = FFloatRight = FFloatBottom = 0;
            FLineLeft = C.Rect.Left, FLineRight = C.Rect.Right;
        }
        if ((Positioned.TextHit && C.Y > Pos.Bottom - FRaise - Gh &&
             C.Y < Pos.Bottom - FRaise) ||
            Positioned.PictureHit)
            Result = true;
        Advance = Positioned.Height;
    }

    if (FParaFloat != 0 && !FloatBefore) {
        Top = FParaOrigin.Y;
        FLineLeft = FParaOrigin.X;
        FParaFloat = 0;
    } else {
        Top += Advance + FSubExtra + FSupExtra;
        C.SizeY += Advance + FSubExtra + FSupExtra;
    }
    return C.MeasureOnly || Top + Gh <= C.Rect.Bottom;
}

bool DrawHTMLText(TCanvas* Canvas, const String& Text, const TRect& Rect,
                  TCustomImageList* Images, Integer X, Integer Y, Integer FocusLink,
                  Integer HoverLink, Integer ShadowOffset, bool HitTestOnly, bool MeasureOnly,
                  bool Printing, bool Selected, bool BlinkOn, bool HoverStyle, bool WordWrap,
                  bool FormScaled, Double PrintScale, TColor LinkColor, TColor HoverColor,
                  TColor HoverTextColor, TColor ShadowColor, String& AnchorAtPoint,
                  String& PlainText, String& TitleAtPoint, Integer& SizeX, Integer& SizeY,
                  Integer& LinkCount, Integer& LinkAtPoint, TRect& LinkRectAtPoint,
                  THTMLPictureCache* PictureCache, TPictureContainer* PictureContainer,
                  Integer LineSpacing, TBiDiMode BiDiMode, TColor HighlightColor,
                  TColor HighlightTextColor, TFontStyles HighlightStyle) {
    THTMLDrawCall Call{Canvas,         Rect,          Images,          X,
                       Y,              FocusLink,     HoverLink,       ShadowOffset,
                       HitTestOnly,    MeasureOnly,   Printing,        Selected,
                       BlinkOn,        HoverStyle,    WordWrap,        FormScaled,
                       PrintScale,     LinkColor,     HoverColor,      HoverTextColor,
                       ShadowColor,    AnchorAtPoint, PlainText,       TitleAtPoint,
                       SizeX,          SizeY,         LinkCount,       LinkAtPoint,
                       LinkRectAtPoint, PictureCache, PictureContainer, LineSpacing,
                       BiDiMode,       HighlightColor, HighlightTextColor, HighlightStyle};
    return THTMLRenderer(Call).Run(Text);
}
