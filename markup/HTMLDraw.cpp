// The markup renderer's driver: set-up, entity decoding and the loop over lines.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "markup/HTMLDrawPrivate.h"
#include "platform/rtl/SpinLock.h"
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

namespace {

// Painting the same text again in the same place, font, colours and size (a label repainted)
// lays out nothing: what the paint drew is kept and drawn again (bounded).
class TKeptPaints {
public:
    std::shared_ptr<const TMarkupPaint> Find(const String& Key) {
        std::lock_guard Guard(FLock);
        auto It = FPaints.find(Key);
        return It == FPaints.end() ? nullptr : It->second;
    }
    void Add(const String& Key, std::shared_ptr<const TMarkupPaint> Paint) {
        const size_t Bytes = Key.size() + Paint->Bytes();
        if (Bytes > MaxBytes / 4) return;
        std::lock_guard Guard(FLock);
        if (FBytes + Bytes > MaxBytes) {
            FPaints.clear();
            FBytes = 0;
        }
        if (FPaints.emplace(Key, std::move(Paint)).second) FBytes += Bytes;
    }

private:
    static constexpr size_t MaxBytes = 4 << 20;
    TSpinLock FLock;
    size_t FBytes = 0;
    std::unordered_map<String, std::shared_ptr<const TMarkupPaint>> FPaints;
};

TKeptPaints& KeptPaints() {
    static auto* Paints = new TKeptPaints;  // outlives the fonts' and pictures' own shutdown order
    return *Paints;
}

}  // namespace

size_t TMarkupPaint::Bytes() const {
    size_t Sum = sizeof *this + PlainText.size() + TitleAtPoint.size();
    for (const TOp& Op : Ops) Sum += sizeof Op + Op.Text.size();
    return Sum;
}

THTMLRenderer::THTMLRenderer(THTMLDrawCall& Call) : C(Call), Canvas(Call.Canvas) {}

bool THTMLRenderer::Draw(const String& Text) {
    if (C.HitTestOnly || C.MeasureOnly || C.Printing) return Run(Text);
    const String Key = PaintKey(Text);
    if (auto Kept = KeptPaints().Find(Key); Kept && Replay(*Kept)) return Kept->Result;
    auto Paint = std::make_shared<TMarkupPaint>();
    FRecord = Paint.get();
    const bool Result = Run(Text);
    if (!FRecord) return Result;
    Paint->Font = std::make_unique<TFont>();
    Paint->Font->Assign(Canvas->Font());
    Paint->PlainText = C.PlainText;
    Paint->TitleAtPoint = C.TitleAtPoint;
    Paint->SizeX = C.SizeX;
    Paint->SizeY = C.SizeY;
    Paint->LinkCount = C.LinkCount;
    Paint->LinkAtPoint = C.LinkAtPoint;
    Paint->Result = Result;
    KeptPaints().Add(Key, std::move(Paint));
    return Result;
}

// Everything of the call, the canvas and the DC that the paint depends on.
String THTMLRenderer::PaintKey(const String& Text) {
    HDC Dc = Canvas->Handle();
    TFont* F = Canvas->Font();
    auto Pointer = [](const void* P) { return Int64(reinterpret_cast<std::intptr_t>(P)); };
    const Int64 Numbers[] = {C.Rect.Left, C.Rect.Top, C.Rect.Right, C.Rect.Bottom, C.X, C.Y, C.FocusLink,
                             C.HoverLink, C.ShadowOffset,
                             C.Selected | C.BlinkOn << 1 | C.HoverStyle << 2 | C.WordWrap << 3 | C.FormScaled << 4,
                             Int64(C.PrintScale * 65536), C.LinkColor, C.HoverColor, C.HoverTextColor, C.ShadowColor,
                             Pointer(C.Images), Pointer(C.PictureCache), Pointer(C.PictureContainer), C.LineSpacing,
                             Int64(C.BiDiMode), SysLocale.MiddleEast, C.HighlightColor, C.HighlightTextColor,
                             Int64(C.HighlightStyle.ToBits()),
                             F->Height(), F->Orientation(), F->PixelsPerInch(), Int64(F->Style().ToBits()),
                             Int64(F->Charset()), Int64(F->Pitch()), Int64(F->Quality()), F->Color(), BrushColorOrNone(),
                             GetDeviceCaps(Dc, LOGPIXELSX), GetDeviceCaps(Dc, LOGPIXELSY)};
    String Key(reinterpret_cast<const char*>(Numbers), sizeof Numbers);
    Key += F->Name();
    Key += '\0';
    Key += Text;
    return Key;
}

void THTMLRenderer::Keep(TMarkupPaint::TOp Op) { FRecord->Ops.push_back(std::move(Op)); }

// Draws a kept paint again, as Run would with the same state; false (having drawn nothing) when a
// picture it shows is not what it was.
bool THTMLRenderer::Replay(const TMarkupPaint& Paint) {
    using enum TMarkupPaint::TOpKind;
    for (const TMarkupPaint::TOp& Op : Paint.Ops) {
        if (Op.Kind == Picture) {
            TGraphic* Now = ResolveSource(Op.Text).Graphic;
            if (Now != Op.Graphic || Now->Width() != Op.Width || Now->Height() != Op.Height) return false;
            if (auto* Frames = dynamic_cast<THTMLPicture*>(Now); Frames && Frames->FrameCount() > 1) return false;
        } else if (Op.Kind == ListImage) {
            if (!C.Images || Op.Index >= C.Images->Count() || C.Images->Width() != Op.Box.Width() ||
                C.Images->Height() != Op.Box.Height())
                return false;
        }
    }
    HDC Dc = Canvas->Handle();
    FBackground = BrushColorOrNone();
    Canvas->Brush()->SetStyle(TBrushStyle::bsClear);
    SetBkMode(Dc, TRANSPARENT);
    for (const TMarkupPaint::TOp& Op : Paint.Ops) {
        switch (Op.Kind) {
        case Text:
            Canvas->Font()->SetColor(Op.FontColor);
            SetBrushColorOrHollow(Op.Brush);
            DrawTextIn(Op.Font.get(), Op.Text, Op.Box, Op.Flags);
            break;
        case Picture:
            if (!Op.Stretch) {
                Canvas->Draw(Op.Box.Left, Op.Box.Top, Op.Graphic);
                break;
            }
            if (auto* Stretched = dynamic_cast<THTMLPicture*>(Op.Graphic)) Stretched->SetStretch(true);
            Canvas->StretchDraw(Op.Box, Op.Graphic);
            break;
        case ListImage: C.Images->Draw(Canvas, Op.Box.Left, Op.Box.Top, Op.Index); break;
        }
    }
    C.PlainText = Paint.PlainText;
    C.TitleAtPoint = Paint.TitleAtPoint;
    C.SizeX = Paint.SizeX;
    C.SizeY = Paint.SizeY;
    C.LinkCount = Paint.LinkCount;
    C.LinkAtPoint = Paint.LinkAtPoint;
    SetBrushColorOrHollow(FBackground);
    Canvas->Font()->Assign(Paint.Font.get());
    return true;
}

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
                              C.BiDiMode, SysLocale.MiddleEast);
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
    return THTMLRenderer(Call).Draw(Text);
}
