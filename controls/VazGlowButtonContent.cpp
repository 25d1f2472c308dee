// The glow button's content: glyph, caption and notes measured and placed for each layout and
// drawn through GDI+ or GDI; the auto-size run of Paint and CalcButtonSize, both the painter in
// measure mode.
#include <cmath>
#include <cstring>

#include "controls/VazGlowButton.h"
#include "platform/gdi/GdiSurface.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/UTF8.h"

using VazGlowButton::TButtonLayout;

namespace {

bool VerticalLayout(TButtonLayout L) {
    using enum TButtonLayout;
    return L == blGlyphTop || L == blGlyphBottom || L == blGlyphTopAdjusted || L == blGlyphBottomAdjusted;
}

bool HorizontalLayout(TButtonLayout L) {
    using enum TButtonLayout;
    return L == blGlyphLeft || L == blGlyphRight || L == blGlyphLeftAdjusted || L == blGlyphRightAdjusted;
}

// Every button measures on one 1x1 bitmap (each measure sets the font it needs); kept to the end
// of the process.
TCanvas* MeasuringCanvas() {
    static TBitmap* const Measuring = new TBitmap(1, 1);
    return Measuring->Canvas();
}

// A family that GDI+ cannot find, in the face or the style asked for, becomes Arial.
std::unique_ptr<TGPFontFamily> FamilyOf(const String& Name) {
    auto Family = std::make_unique<TGPFontFamily>(Name);
    if (Family->Status() == Status::FontFamilyNotFound || Family->Status() == Status::FontStyleNotFound)
        Family = std::make_unique<TGPFontFamily>("Arial");
    return Family;
}

// Bold, italic and underline; GDI+ drops the strike-out.
INT GDIPStyle(TFont* Font) {
    const TFontStyles S = Font->Style();
    return (S.Contains(TFontStyle::fsBold) ? FontStyleBold : 0) | (S.Contains(TFontStyle::fsItalic) ? FontStyleItalic : 0) |
           (S.Contains(TFontStyle::fsUnderline) ? FontStyleUnderline : 0);
}

// "\n" written in a caption breaks the line, or is a space where the glyph size is forced.
String CaptionLines(const String& Caption, bool Forced) {
    if (Caption.find("\\n") == String::npos) return Caption;
    String Result;
    for (size_t I = 0; I < Caption.size(); ++I) {
        if (Caption[I] == '\\' && I + 1 < Caption.size() && (Caption[I + 1] == 'n' || Caption[I + 1] == 'N')) {
            Result += Forced ? " " : "\n";
            ++I;
        } else {
            Result += Caption[I];
        }
    }
    return Result;
}

String NotesText(TStringList* Notes) {
    String Text = Notes->Text();
    while (!Text.empty() && (Text.back() == '\n' || Text.back() == '\r')) Text.pop_back();
    return Text;
}

bool IsBlank(char C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n'; }
bool IsLetter(char C) { return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z'); }
bool IsDigit(char C) { return C >= '0' && C <= '9'; }

// The pieces of one long word, each as the text layout shows it on a line of its own.
class TWordLines {
public:
    // Fits: whether a line takes no more than the box's width. Prefixed: a "&" marks the
    // character after it.
    TWordLines(std::string_view Word, bool Prefixed, const std::function<bool(const String& Line)>& Fits)
        : FWord(Word), FPrefixed(Prefixed), FFits(Fits) {}

    // Breaks the word into lines while more than Long characters of it are left; the rest is the
    // text layout's.
    String Broken(size_t Long) {
        size_t Count = 0, Last = 0;
        for (size_t I = 0; I < FWord.size(); ++Count) DecodeUTF8(FWord, I);
        String Result;
        while (Count > Long) {
            size_t Chars = FittingChars(Count, Last);
            if (Chars == Count) break;
            if (Chars > 1 && EndsInPrefix(Chars)) --Chars;
            Result.append(Line(Chars)).append(1, '\n');
            FWord.remove_prefix(GdiTextStart(FWord, Chars));
            Count -= Chars;
            Last = Chars;
        }
        return Result.append(FWord);
    }

private:
    // The first Chars characters as a line: the text layout puts a hyphen where it breaks a word
    // after a letter, before a letter or a digit.
    String Line(size_t Chars) const {
        const size_t End = GdiTextStart(FWord, Chars);
        String Result(FWord.substr(0, End));
        const size_t Next = End < FWord.size() && FPrefixed && FWord[End] == '&' ? End + 1 : End;
        if (End > 0 && Next < FWord.size() && IsLetter(FWord[End - 1]) && (IsLetter(FWord[Next]) || IsDigit(FWord[Next])))
            Result += "\u2010";
        return Result;
    }

    // Whether the first Chars characters end with a prefix, apart from the character it marks.
    bool EndsInPrefix(size_t Chars) const {
        if (!FPrefixed) return false;
        const size_t End = GdiTextStart(FWord, Chars);
        for (size_t I = 0; I < End; ++I)
            if (FWord[I] == '&' && ++I == End) return true;
        return false;
    }

    // The characters of the longest line that fits, at least one, of the Count left: from Guess
    // (the last line's) away in steps of 1, 2, 4 ... until one crosses the edge, then halving what
    // is left between.
    size_t FittingChars(size_t Count, size_t Guess) const {
        const auto Fits = [&](size_t Chars) { return FFits(Line(Chars)); };
        size_t Low = 1, High = Count + 1;  // Low fits (a line holds a character at least), High does not
        const size_t First = std::clamp<size_t>(Guess, 1, Count);
        const bool Up = Fits(First);
        (Up ? Low : High) = First;
        for (size_t Step = 1; High - Low > Step; Step *= 2) {
            const size_t Probe = Up ? Low + Step : High - Step;
            const bool Fit = Fits(Probe);
            (Fit ? Low : High) = Probe;
            if (Fit != Up) break;
        }
        while (High - Low > 1) {
            const size_t Middle = Low + (High - Low) / 2;
            (Fits(Middle) ? Low : High) = Middle;
        }
        return Low;
    }

    std::string_view FWord;
    bool FPrefixed;
    const std::function<bool(const String& Line)>& FFits;
};

using VazGlowButton::TDecodedPicture;

bool SameBytes(TMemoryStream* A, TMemoryStream* B) {
    return A->Size() == B->Size() && std::memcmp(A->Memory(), B->Memory(), size_t(A->Size())) == 0;
}

bool IsBitmap(TGPImage* Image) {
    const TGPImageFormat F = Image->GetFormat();
    return F == TGPImageFormat::ifBMP || F == TGPImageFormat::ifMemoryBMP;
}

// At Point in its own size, limited to WidthLimit by HeightLimit; a bitmap loses the colour of
// its bottom-left pixel.
void DrawPictureGDIP(TGPGraphics& G, TPoint Point, TDecodedPicture& Picture, Integer WidthLimit, Integer HeightLimit) {
    TGPImage* Image = Picture.Image.get();
    const Integer IW = Integer(Image->GetWidth()), IH = Integer(Image->GetHeight());
    const Integer W = WidthLimit > 0 && WidthLimit < IW ? WidthLimit : IW;
    const Integer H = HeightLimit > 0 && HeightLimit < IH ? HeightLimit : IH;
    const TGPRectF Dest = MakeGPRectF(REAL(Point.X), REAL(Point.Y), REAL(W), REAL(H));
    if (!IsBitmap(Image)) {
        G.DrawImage(Image, Dest);
        return;
    }
    Picture.Data.SetPosition(0);
    TGPBitmap Pixels(&Picture.Data);
    ARGB Key = 0;
    Pixels.GetPixel(0, IH - 1, Key);
    TGPImageAttributes Attributes;
    Attributes.SetColorKey(Key, Key);
    G.DrawImage(Image, Dest, 0, 0, REAL(W), REAL(H), Unit_::UnitPixel, &Attributes);
}

void DrawPictureStretched(TGPGraphics& G, TCanvas* Canvas, const TRect& R, TDecodedPicture& Picture) {
    if (!IsBitmap(Picture.Image.get())) {
        G.DrawImage(Picture.Image.get(), MakeGPRectF(REAL(R.Left), REAL(R.Top), REAL(R.Width()), REAL(R.Height())));
        return;
    }
    TBitmap Bitmap;
    Picture.Data.SetPosition(0);
    Bitmap.LoadFromStream(&Picture.Data);
    Bitmap.SetTransparent(true);
    Canvas->StretchDraw(R, &Bitmap);
}

void DrawImageListGDIP(TGPGraphics& G, TPoint Point, TCustomImageList* List, bool Enabled, Integer Index) {
    if (!List || Index < 0) return;
    TBitmap Bitmap(List->Width(), List->Height());
    Bitmap.SetPixelFormat(TPixelFormat::pf32bit);
    Bitmap.SetAlphaFormat(TAlphaFormat::afDefined);
    IMAGELISTDRAWPARAMS Params;
    Params.himl = List->Handle();
    Params.i = Index;
    Params.hdcDst = Bitmap.Canvas()->Handle();
    Params.fStyle = ILD_TRANSPARENT;
    Params.fState = Enabled ? ILS_NORMAL : ILS_SATURATE;
    ImageList_DrawIndirect(&Params);
    TMemoryStream Data;
    Bitmap.SaveToStream(&Data);
    Data.SetPosition(0);
    TGPImage Image(&Data);
    G.DrawImage(&Image, Point.X, Point.Y);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// What painting keeps

TGPRectF VazGlowButton::TMeasuredText::Measure(TGPGraphics& Graphics, const String& Text, const String& FamilyName,
                                               TGPFont& Font, REAL Size, INT Style, const TGPRectF& LayoutRect,
                                               TGPStringFormat& Format, const std::function<String()>& Shown) {
    TInputs Inputs{Text, FamilyName, Size, Style, LayoutRect.X, LayoutRect.Y, LayoutRect.Width, LayoutRect.Height,
                   Format.GetFormatFlags(), Format.GetAlignment(), Format.GetLineAlignment(), Format.GetHotkeyPrefix(),
                   Format.GetTrimming(), Graphics.GetTextRenderingHint()};
    for (const TEntry& E : FEntries)
        if (E.Inputs == Inputs) return E.Box;
    TGPRectF Box{};
    Graphics.MeasureString(Shown ? Shown() : Text, -1, &Font, LayoutRect, &Format, Box);
    if (FEntries.size() == Capacity) FEntries.erase(FEntries.begin());
    FEntries.push_back({std::move(Inputs), Box});
    return Box;
}

String VazGlowButton::BreakLongWords(TGPGraphics& G, const String& Text, TGPFont& Font, TGPStringFormat& Format, REAL Width,
                                     Integer Em) {
    if ((Format.GetFormatFlags() & StringFormatFlagsNoWrap) || Width <= 0) return Text;
    TGPStringFormat OneLine(&Format);
    OneLine.SetFormatFlags(StringFormatFlagsNoWrap);
    OneLine.SetTrimming(StringTrimming::StringTrimmingNone);
    const REAL Room = Width - 1.0f / 64;  // a line just as wide as the box may be broken again
    const std::function<bool(const String&)> Fits = [&](const String& Line) {
        TGPRectF Box{};
        G.MeasureString(Line, -1, &Font, MakeGPRectF(0, 0, 0, 0), &OneLine, Box);
        return Box.Width <= Room;
    };
    // Past the characters a line could show at all, a word takes many lines.
    const size_t Long = GdiShowableCharacters(Em, Width, Em);
    const bool Prefixed = Format.GetHotkeyPrefix() != HotkeyPrefix::HotkeyPrefixNone;
    String Result;
    for (size_t I = 0; I < Text.size();) {
        size_t End = I;
        while (End < Text.size() && !IsBlank(Text[End])) ++End;
        Result += TWordLines(std::string_view(Text).substr(I, End - I), Prefixed, Fits).Broken(Long);
        for (I = End; I < Text.size() && IsBlank(Text[I]); ++I) Result += Text[I];
    }
    return Result;
}

TDecodedPicture& TVazCustomGlowButton::DecodedPicture(TGDIPPicture* Picture) {
    if (FDecodedPicture && SameBytes(&FDecodedPicture->Data, Picture->Datastream())) return *FDecodedPicture;
    FDecodedPicture.emplace();
    Picture->SaveToStream(&FDecodedPicture->Data);
    FDecodedPicture->Data.SetPosition(0);
    FDecodedPicture->Image = std::make_unique<TGPImage>(&FDecodedPicture->Data);
    return *FDecodedPicture;
}

// ---------------------------------------------------------------------------------------------
// The content part of the painter

void TVazCustomGlowButton::DrawContent(TGlowPaintParams& P, TGPGraphics& G, TRect& Content) {
    using enum VazGlowButton::TButtonLayout;
    const TButtonLayout Lay = P.Layout;
    TRect Rect = P.Rect;
    if (!P.Measure) {
        if (Lay == blGlyphLeftAdjusted) Rect.Left += P.MarginHorz;
        if (Lay == blGlyphTopAdjusted) Rect.Top += P.MarginVert;
    }
    const Integer L = Rect.Left, T = Rect.Top, R = Rect.Right;
    Integer W0 = Content.Width(), H0 = Content.Height();
    TCanvas* Canvas = P.Canvas;
    const Single Scale = CalcCanvasDPIScale(Canvas, P.ParentForm);
    const Integer Sp = P.Spacing;
    const bool Forced = P.GlyphSize.X >= 1 && P.GlyphSize.Y >= 1;

    // The glyph's size, with the spacing on the caption's side.
    Integer gW = 0, gH = 0;
    const bool ScratchGlyph = P.ScratchBitmap && P.ScratchBitmap->Width() >= 2 && P.ScratchBitmap->Height() >= 2;
    const bool PictureGlyph = P.Picture && !P.Picture->Empty();
    TDecodedPicture* Picture = PictureGlyph ? &DecodedPicture(P.Picture) : nullptr;
    if (ScratchGlyph) {
        gW = P.ScratchBitmap->Width();
        gH = P.ScratchBitmap->Height();
    } else if (PictureGlyph) {
        gW = Integer(Picture->Image->GetWidth());
        gH = Integer(Picture->Image->GetHeight());
    } else if (P.ImageIndex >= 0 && P.Images) {
        gW = P.Images->Width();
        gH = P.Images->Height();
    }
    if ((ScratchGlyph || PictureGlyph) && Forced) {
        gW = P.GlyphSize.X;
        gH = P.GlyphSize.Y;
    }
    const Integer GlyphW = gW, GlyphH = gH;
    const bool HasCaption = !P.Caption.empty() || !P.WideCaption.empty();
    if (P.DrawCaption && HasCaption) {
        if (gW > 0 && HorizontalLayout(Lay)) gW += Sp;
        if (gH > 0 && (Lay == blGlyphTop || Lay == blGlyphTopAdjusted)) gH += Sp;
    }
    P.Size = {gW, gH};

    Integer gx = 0, gy = 0;
    if (HasCaption || P.Measure) {
        const String Caption = CaptionLines(P.Caption, Forced);
        // Measured without any caption, the button is one line of "!" high.
        const String Text = !Caption.empty() ? Caption : !P.WideCaption.empty() || !P.Measure ? P.WideCaption : String(1, '!');
        const bool HasNotes = !P.Notes->Text().empty();
        const String Notes = NotesText(P.Notes);
        Canvas->Font()->Assign(P.Font);
        TEXTMETRIC Metrics;
        GetTextMetrics(Canvas->Handle(), &Metrics);
        const bool UseGDIPlus = P.AntiAlias != TAntiAlias::aaNone && (Metrics.tmPitchAndFamily & TMPF_TRUETYPE) &&
                                Screen->Fonts()->IndexOf(P.Font->Name()) >= 0;
        const Integer HidePrefix = QueryHidePrefix(this);
        Double X = L, Y = T, W = W0, H = H0;
        if (P.Measure) {
            const TPoint Room = MeasureBox();
            W = Room.X;
            H = Room.Y;
        }
        const auto Box = [&] { return MakeGPRectF(REAL(X), REAL(Y), REAL(W), REAL(H)); };
        Double tw = 0, th = 0, nw = 0, nh = 0, bx = 0;
        Integer TextLeft = 0;

        auto Family = FamilyOf(P.Font->Name());
        auto NotesFamily = FamilyOf(P.NotesFont->Name());
        TGPFont Font(Family.get(), REAL(P.Font->Size()), GDIPStyle(P.Font), Unit_::UnitPoint);
        TGPStringFormat Format(P.WordWrap ? 0 : StringFormatFlagsNoWrap);
        Format.SetAlignment(Lay == blGlyphLeftAdjusted    ? StringAlignment::StringAlignmentNear
                            : Lay == blGlyphRightAdjusted ? StringAlignment::StringAlignmentFar
                                                          : StringAlignment::StringAlignmentCenter);
        Format.SetLineAlignment(Lay == blGlyphTopAdjusted      ? StringAlignment::StringAlignmentNear
                                : Lay == blGlyphBottomAdjusted ? StringAlignment::StringAlignmentFar
                                                               : StringAlignment::StringAlignmentCenter);
        Format.SetHotkeyPrefix(HidePrefix == 0 || P.AlwaysShowAccel ? HotkeyPrefix::HotkeyPrefixShow
                                                                    : HotkeyPrefix::HotkeyPrefixHide);
        Format.SetTrimming(P.Trimming);
        if (P.AntiAlias == TAntiAlias::aaClearType)
            G.SetTextRenderingHint(P.OnGlassQAT ? TextRenderingHint::TextRenderingHintAntiAlias
                                                : TextRenderingHint::TextRenderingHintClearTypeGridFit);
        else if (P.AntiAlias == TAntiAlias::aaAntiAlias)
            G.SetTextRenderingHint(TextRenderingHint::TextRenderingHintAntiAlias);
        const UINT PrefixFlags = HidePrefix && !P.AlwaysShowAccel ? DT_HIDEPREFIX : 0;

        const auto Lines = [&](REAL Width) {
            return VazGlowButton::BreakLongWords(G, Text, Font, Format, Width, Metrics.tmHeight);
        };

        if (UseGDIPlus) {
            TGPRectF Measured;
            const REAL MeasureWidth = REAL(W - (HorizontalLayout(Lay) ? Sp : 0));
            Measured = FCaptionMeasure.Measure(G, Text, P.Font->Name(), Font, REAL(P.Font->Size()), GDIPStyle(P.Font),
                                               MakeGPRectF(REAL(X), REAL(Y), MeasureWidth, REAL(H)), Format,
                                               [&] { return Lines(MeasureWidth); });
            bx = Measured.X;
            tw = Measured.Width;
            th = Measured.Height;
            if (gW > 0 && HorizontalLayout(Lay)) W -= gW + Sp;
            if (HasNotes) {
                const REAL NotesSize = REAL(Round(P.NotesFont->Size() * Scale));
                TGPFont NotesFont(NotesFamily.get(), NotesSize, GDIPStyle(P.NotesFont), Unit_::UnitPoint);
                // Without the list's last line break, which GDI+ would measure as one more line.
                Measured = FNotesMeasure.Measure(G, Notes, P.NotesFont->Name(), NotesFont, NotesSize,
                                                 GDIPStyle(P.NotesFont), Box(), Format);
                nw = Measured.Width;
                nh = Measured.Height;
            }
            const Integer TW = Integer(Round(tw)), TH = Integer(Round(th)), NW = Integer(Round(nw)), NH = Integer(Round(nh));
            if (VerticalLayout(Lay)) P.Size = {std::max(TW + Sp, gW + Sp), TH + gH};
            else P.Size = {std::max(TW, NW) + gW + Sp, std::max(TH + Sp + NH, gH + Sp)};
        } else {
            RECT TR{Integer(Round(X)), Integer(Round(Y)), Integer(Round(X)) + 2, Integer(Round(Y))};
            UINT Flags = DT_CALCRECT | PrefixFlags;
            if (P.WordWrap) {
                TR.Right = TR.Left + Integer(Round(W));
                Flags |= DT_WORDBREAK;
            } else {
                Flags |= DT_SINGLELINE;
            }
            const Integer Height = DrawText(Canvas->Handle(), Text.c_str(), -1, &TR, Flags);
            tw = TR.Right - TR.Left;
            th = Height - TR.Top;
            TextLeft = TR.Left;
            bx = TR.Left;
            if (HasNotes) {
                Canvas->Font()->Assign(P.NotesFont);
                Canvas->Font()->SetSize(Integer(Round(P.NotesFont->Size() * Scale)));
                RECT NR{Integer(Round(X)), Integer(Round(Y)), Integer(Round(X)) + Integer(Round(W)) - gW - P.MarginHorz, 0xFFFF};
                nh = DrawText(Canvas->Handle(), Notes.c_str(), -1, &NR, DT_CALCRECT | (P.WordWrap ? DT_WORDBREAK : 0));
                nw = NR.Right - NR.Left;
                Canvas->Font()->Assign(P.Font);
            }
            const Integer TW = Integer(tw), TH = Integer(th), NW = Integer(nw), NH = Integer(nh);
            switch (Lay) {
                case blGlyphLeft: P.Size = {TW + gW + Sp, std::max(TH + Sp + NH, gH + Sp)}; break;
                case blGlyphTop: case blGlyphBottom: case blGlyphTopAdjusted: case blGlyphBottomAdjusted:
                    P.Size = {std::max(TW + Sp, gW + Sp), TH + gH + Sp};
                    break;
                case blGlyphRight: case blGlyphRightAdjusted: P.Size = {TW + gW + Sp, std::max(TH + Sp, gH + Sp)}; break;
                case blGlyphLeftAdjusted: P.Size = {std::max(TW, NW) + gW + Sp, std::max(TH + Sp + NH, gH + Sp)}; break;
            }
        }

        if (!P.Measure && HasCaption) {
            if (!P.WordWrap) {
                X = L;
                Y = T;
                W = W0;
                H = H0;
            }
            const Integer TW = Integer(Round(tw)), TH = Integer(Round(th));
            const Integer Beside = T + std::max(0, (H0 - gH) / 2);
            const Integer Centred = L + std::max(0, (W0 - gW) / 2);
            switch (Lay) {
                case blGlyphLeft:
                    X = L + 2 + gW;
                    W = W0 - 2 - gW;
                    if (UseGDIPlus) gx = Integer(Round(bx - gW / 2));
                    else gx = (R - (P.DropDownButton ? 10 : 0) - (TextLeft + TW) - gW) / 2 - 2;
                    gx = std::max(gx, 2);
                    gy = Beside;
                    break;
                case blGlyphLeftAdjusted:
                    X = L + 2 + gW;
                    W = W0 - 2 - gW - P.MarginHorz;
                    gx = std::max(2, Integer(Round(bx - gW / 2)));
                    gy = Beside;
                    break;
                case blGlyphTop:
                case blGlyphTopAdjusted: {
                    Y = T + gH;
                    H = H0 - 2 - gH;
                    gx = Centred;
                    const Integer Lift = std::max(0, (Integer(Round(H - th)) / 2) / 2);
                    gy = Lay == blGlyphTop ? std::max(2, Integer(Round(Y)) - gH + Lift - (UseGDIPlus ? 0 : 4)) : std::max(2, T);
                    break;
                }
                case blGlyphRight:
                    X = 2;
                    W = W0 - 4 - gW;
                    gx = TW + std::max(0, Integer(Round(W - tw)) / 2) + 4;
                    if (gx > W0 - gW) gx = W0 - gW - 2;
                    gx += Sp;
                    gy = Beside;
                    break;
                case blGlyphRightAdjusted:
                    X = 2;
                    W = W0 - 4 - gW;
                    gx = W0 - gW - 2 + Sp;
                    gy = Beside;
                    break;
                case blGlyphBottom:
                    Y = 2;
                    H = H0 - 2 - gH;
                    gx = Centred;
                    gy = Integer(Round(th + (UseGDIPlus ? 2 : 5))) + std::max(0, Integer(Round(H - th)) / 2) + Sp;
                    if (gy > H0 - gH) gy = H0 - gH - 2;
                    break;
                case blGlyphBottomAdjusted:
                    Y = 2;
                    H = UseGDIPlus ? H0 - Sp - gH : H0 - 2 - Sp - gH;
                    gx = Centred;
                    gy = UseGDIPlus ? H0 / 2 + Integer(Round(th + 2)) : H0 - gH - 2;
                    if (UseGDIPlus && gy > H0 - gH) gy = H0 - gH - 2;
                    break;
            }
            if (P.OverlappedText) {
                X = L;
                Y = T;
                W = R - L;
                H = P.Rect.Bottom - T;
                if (P.DrawPicture && P.ScratchBitmap && P.ScratchBitmap->Width() > 1 && P.ScratchBitmap->Height() > 1)
                    Canvas->Draw(gx, gy, P.ScratchBitmap);
            }

            if (P.DrawCaption) {
                if (UseGDIPlus) {
                    if (HasNotes) {
                        Format.SetLineAlignment(StringAlignment::StringAlignmentNear);
                        Y = (H - th - nh) / 2 + Y;
                        if (Lay == blGlyphTop || Lay == blGlyphBottom || Lay == blGlyphTopAdjusted) Y += gH;
                    }
                    X -= 1;
                    TGPSolidBrush Brush(ColorToARGB(P.Font->Color()));
                    G.DrawString(Lines(REAL(W)), -1, &Font, Box(), &Format, &Brush);
                    if (HasNotes) {
                        Y += th;
                        const Integer NotesSize = ApplyScaledFont(Canvas, P.NotesFont, Scale);
                        TGPFont NotesFont(NotesFamily.get(), REAL(NotesSize), GDIPStyle(P.NotesFont), Unit_::UnitPoint);
                        TGPSolidBrush NotesBrush(ColorToARGB(P.NotesFont->Color()));
                        G.DrawString(Notes, -1, &NotesFont, Box(), &Format, &NotesBrush);
                    }
                } else {
                    RECT DR{Integer(Round(X)), Integer(Round(Y)), Integer(Round(X)) + Integer(Round(W)),
                            Integer(Round(Y)) + Integer(Round(H))};
                    Canvas->Brush()->SetStyle(TBrushStyle::bsClear);
                    UINT Flags = P.WordWrap ? DT_WORDBREAK : DT_SINGLELINE;
                    switch (Lay) {
                        case blGlyphLeft: Flags |= DT_CENTER | (HasNotes ? 0 : DT_VCENTER); break;
                        case blGlyphTop: case blGlyphTopAdjusted: Flags |= DT_CENTER; break;
                        case blGlyphRight: case blGlyphBottom: Flags |= DT_VCENTER | DT_CENTER; break;
                        case blGlyphLeftAdjusted:
                            Flags |= DT_VCENTER;
                            DR.Left += 2;
                            if (HasNotes) {
                                Flags &= ~UINT(DT_VCENTER);
                                DR.Top = (DR.Bottom - DR.Top - TH - Integer(nh)) / 2;
                            }
                            break;
                        case blGlyphRightAdjusted: Flags |= DT_VCENTER | DT_RIGHT; break;
                        case blGlyphBottomAdjusted: Flags |= DT_CENTER | DT_BOTTOM; break;
                    }
                    Canvas->Font()->Assign(P.Font);
                    if (!P.Enabled) Canvas->Font()->SetColor(0x808080);
                    if (P.WordWrap) {
                        RECT Calc = DR;
                        Integer Wrapped = DrawText(Canvas->Handle(), Text.c_str(), -1, &Calc, Flags | DT_CALCRECT);
                        if (Lay == blGlyphLeft || Lay == blGlyphLeftAdjusted) Wrapped += Integer(nh);
                        if (Lay == blGlyphTop) DR.Top = gy + gH;
                        else if (Lay == blGlyphBottomAdjusted) DR.Top = DR.Bottom - Wrapped;
                        else if (Lay != blGlyphTopAdjusted) DR.Top = (DR.Bottom - DR.Top - Wrapped) / 2;
                    }
                    Flags |= PrefixFlags;
                    DrawText(Canvas->Handle(), Text.c_str(), -1, &DR, Flags);
                    if (HasNotes) {
                        DR.Top += TH;
                        DR.Bottom = DR.Top + Integer(nh);
                        Canvas->Font()->Assign(P.NotesFont);
                        DrawText(Canvas->Handle(), P.Notes->Text().c_str(), -1, &DR, Flags);
                    }
                }
            }
            if (Lay == blGlyphLeftAdjusted) gx += P.MarginHorz;
        }
    }
    if (P.Measure) return;

    // The glyph: beside the caption, or centred without one.
    if (P.DropDownButton) {
        if (P.DropDownPosition == TDropDownPosition::dpBottom) H0 -= 8;
        else W0 -= 12;
    }
    const auto At = [&](Integer W, Integer H) {
        if (HasCaption) return TPoint{gx, gy};
        return TPoint{L + std::max(0, (W0 - W) / 2), T + std::max(0, (H0 - H) / 2)};
    };
    if (P.DrawPicture && !P.OverlappedText && ScratchGlyph) {
        const TPoint Pos = At(GlyphW, GlyphH);
        if (Forced) {
            P.ScratchBitmap->SetTransparent(true);
            Canvas->StretchDraw(Bounds(Pos.X, Pos.Y, P.GlyphSize.X, P.GlyphSize.Y), P.ScratchBitmap);
        } else {
            Canvas->Draw(Pos.X, Pos.Y, P.ScratchBitmap);
        }
    } else if (PictureGlyph) {
        const TPoint Pos = At(GlyphW, GlyphH);
        if (Forced) DrawPictureStretched(G, Canvas, Bounds(Pos.X, Pos.Y, P.GlyphSize.X, P.GlyphSize.Y), *Picture);
        else if (!HasCaption && P.Icon) DrawIconEx(Canvas->Handle(), Pos.X, Pos.Y, P.Icon->Handle(), GlyphW, GlyphH, 0, nullptr, DI_NORMAL);
        else DrawPictureGDIP(G, Pos, *Picture, W0, H0);
    } else if (P.ImageIndex != -1 && P.Images) {
        const TPoint Pos = At(P.Images->Width(), P.Images->Height());
        const bool OnGlass = P.OnGlassQAT || (GetGlassFlag() && GetScenicRibbonFlag());
        if (Parent() && Parent()->ClassName() == "TVazQuickAccessToolBar" && OnGlass) {
            DrawImageListGDIP(G, Pos, P.Images, HasCaption || P.ImageEnabled, P.ImageIndex);
        } else if (P.ImageEnabled || P.DisabledImages || !FIsVista) {
            if (!P.ImageEnabled && P.DisabledImages) P.DisabledImages->Draw(Canvas, Pos.X, Pos.Y, P.ImageIndex, true);
            else P.Images->Draw(Canvas, Pos.X, Pos.Y, P.ImageIndex, P.ImageEnabled);
        } else {
            IMAGELISTDRAWPARAMS Params;
            Params.himl = P.Images->Handle();
            Params.i = P.ImageIndex;
            Params.hdcDst = Canvas->Handle();
            Params.x = Pos.X;
            Params.y = Pos.Y;
            Params.fStyle = ILD_TRANSPARENT;
            Params.fState = ILS_SATURATE;
            ImageList_DrawIndirect(&Params);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Sizing

void TVazCustomGlowButton::RunAutoSize(TGlowPaintParams& P) {
    P.GlyphSize = {0, 0};
    const bool Small = FButtonSizeState == TButtonSizeState::bsGlyph || FButtonSizeState == TButtonSizeState::bsLabel;
    if (FAutoSize && Small) {
        P.GlyphSize = {16, 16};
        if (P.Images && P.ImageIndex >= 0) P.Picture = nullptr;
        if (FButtonSizeState == TButtonSizeState::bsGlyph) P.Caption = P.WideCaption = String();
    }
    if (!FDoAutoSize && !(FFirstPaint && FAutoSize)) return;
    TGlowPaintParams M = P;
    M.Measure = true;
    if (!M.Caption.empty()) M.Caption = ShowableCaption(MeasureBox());
    M.Rect = ClientRect();
    DrawGlowButton(M);
    if (FAutoSize) {
        Integer W = FShowCaption && !Caption().empty() ? 3 * FSpacing + M.Size.X + 2 * FMarginHorz + 2
                                                       : M.Size.X + 2 * FMarginHorz - 1;
        Integer H = VerticalLayout(FLayout) ? 2 * FMarginVert + M.Size.Y : 2 * FSpacing + M.Size.Y + 2 * FMarginVert;
        if (FDropDownButton) {
            const Integer Part = Integer(Round(CalcCanvasDPIScale(P.Canvas, nullptr) * 14));
            if (FDropDownPosition == TDropDownPosition::dpBottom) H += Part;
            else W += Part;
        }
        if (FOnSetButtonSize) FOnSetButtonSize(this, W, H);
        if (W != Width() || H != Height()) SetBounds(Left(), Top(), W, H);
    }
    FFirstPaint = false;
}

void TVazCustomGlowButton::CalcButtonSize(TButtonSizeState SizeState, TPoint& Size) {
    TGlowPaintParams P;
    P.Canvas = MeasuringCanvas();
    P.Rect = ClientRect();
    P.Color = FAppearance->Color();
    P.ColorTo = FAppearance->ColorTo();
    P.ColorMirror = FAppearance->ColorMirror();
    P.ColorMirrorTo = FAppearance->ColorMirrorTo();
    P.BorderColor = FAppearance->BorderColor();
    ChooseGlyphSources(P, true);
    TFont CaptionFont;
    P.Measure = true;
    PrepareCaptionFont(P, &CaptionFont);
    const bool FocusHot = FHasFocus && (FFocusType == TFocusType::ftHot || FFocusType == TFocusType::ftHotBorder);
    P.FocusBorder = IsFocusBorderVisible();
    P.NoFace = FStaticButton || (FTransparent && !FMouseEnter && !FocusHot && FState != TVazButtonState::absDown);
    TBitmap Scratch(1, 1);
    P.ScratchBitmap = &Scratch;
    PrepareDrawBitmap(&Scratch);
    if (auto* A = dynamic_cast<TCustomAction*>(Action());
        A && A->ImageIndex() >= 0 && A->ImageIndex() == FImageIndex && A->ActionList() && A->ActionList()->Images()) {
        P.Images = A->ActionList()->Images();
        P.ImageEnabled = Enabled();
    }
    if (FAutoSize) {
        const bool Large = SizeState == TButtonSizeState::bsLarge;
        if (!Large) {
            P.GlyphSize = {16, 16};
            // The picture stands in the scratch bitmap at its own size; measuring reads no pixel.
            if (Scratch.Width() == 1 && P.Picture && !P.Picture->Empty()) {
                P.Picture->GetImageSizes();
                Scratch.SetSize(P.Picture->Width(), P.Picture->Height());
                P.Picture = nullptr;
            }
        }
        if (P.Images && P.ImageIndex >= 0) P.Picture = nullptr;
        if (SizeState == TButtonSizeState::bsGlyph) P.Caption = P.WideCaption = String();
        // The large state's layout is the saved one, or the current one while the button is large.
        const bool NowLarge = FButtonSizeState == TButtonSizeState::bsLarge;
        P.Layout = !Large ? TButtonLayout::blGlyphLeft : NowLarge ? FLayout : FOldLayout;
        P.DropDownPosition = !Large ? TDropDownPosition::dpRight : NowLarge ? FDropDownPosition : FOldDropDownPosition;
    }
    DrawGlowButton(P);
    Size = P.Size;
    Size.X += 3 * FSpacing + 2 * FMarginHorz + 2;
    Size.Y += 2 * FSpacing + 2 * FMarginVert;
    if (FDropDownButton) {
        const Integer Part = Integer(Round(CalcCanvasDPIScale(P.Canvas, nullptr) * 14));
        if (P.DropDownPosition == TDropDownPosition::dpBottom) Size.Y += Part;
        else Size.X += Part;
    }
}
