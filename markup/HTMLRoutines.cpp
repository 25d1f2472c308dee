// The small routines of the markup renderers, their tag scanner, and the tag stripper.
#include <array>
#include <cmath>
#include <utility>

#include "graphics/SteppedGradient.h"
#include "markup/HTMLDrawPrivate.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Shell.h"

namespace {

void AppendUtf8(String& Out, unsigned Code) {
    if (Code < 0x80) {
        Out += char(Code);
    } else if (Code < 0x800) {
        Out += char(0xC0 | (Code >> 6));
        Out += char(0x80 | (Code & 0x3F));
    } else {
        Out += char(0xE0 | (Code >> 12));
        Out += char(0x80 | ((Code >> 6) & 0x3F));
        Out += char(0x80 | (Code & 0x3F));
    }
}

struct TNamedEntity {
    const char* Name;
    unsigned Code;
};

constexpr TNamedEntity NamedEntities[] = {
    {"eacute", 0xE9}, {"egrave", 0xE8}, {"euml", 0xEB}, {"ecirc", 0xEA}, {"oacute", 0xF3},
    {"ograve", 0xF2}, {"ouml", 0xF6}, {"ocirc", 0xF4}, {"iacute", 0xED}, {"igrave", 0xEC},
    {"iuml", 0xEF}, {"icirc", 0xEE}, {"uacute", 0xFA}, {"ugrave", 0xF9}, {"uuml", 0xFC},
    {"ucirc", 0xFB}, {"aacute", 0xE1}, {"agrave", 0xE0}, {"auml", 0xE4}, {"acirc", 0xE2},
    {"Eacute", 0xC9}, {"Egrave", 0xC8}, {"Euml", 0xCB}, {"Ecirc", 0xCA}, {"Oacute", 0xD3},
    {"Ograve", 0xD2}, {"Ouml", 0xD6}, {"Ocirc", 0xD4}, {"Iacute", 0xCD}, {"Igrave", 0xCC},
    {"Iuml", 0xCF}, {"Icirc", 0xCE}, {"Uacute", 0xDA}, {"Ugrave", 0xD9}, {"Uuml", 0xDC},
    {"Ucirc", 0xDB}, {"Aacute", 0xC1}, {"Agrave", 0xC0}, {"Auml", 0xC4}, {"Acirc", 0xC2},
    {"ccedil", 0xE7}, {"Ccedil", 0xC7}, {"oslash", 0xF8}, {"Oslash", 0xD8}, {"aring", 0xE5},
    {"Aring", 0xC5}, {"copy", 0xA9}, {"reg", 0xAE}, {"euro", 0x20AC}, {"laquo", 0xAB},
    {"raquo", 0xBB}, {"atilde", 0xE3}, {"Atilde", 0xC3}, {"otilde", 0xF5}, {"Otilde", 0xD5},
    {"szlig", 0xDF}, {"trade", 0x2122}, {"pound", 0xA3}, {"dollar", 0x24}, {"sect", 0xA7},
    {"permil", 0x2030}, {"para", 0xB6}, {"quot", 0x22}, {"apos", 0x27}, {"yen", 0xA5},
    {"curren", 0xA4}, {"cent", 0xA2}, {"plusmn", 0xB1}, {"iexcl", 0xA1}, {"deg", 0xB0},
};

struct TNamedColor {
    const char* Name;
    TColor Color;
};

constexpr TNamedColor NamedColors[] = {
    {"clred", clRed}, {"clblack", clBlack}, {"clblue", clBlue}, {"clgreen", clGreen},
    {"claqua", clAqua}, {"clyellow", clYellow}, {"clfuchsia", clFuchsia},
    {"clwhite", clWhite}, {"cllime", clLime}, {"clsilver", clSilver}, {"clgray", clGray},
    {"clolive", clOlive}, {"clnavy", clNavy}, {"clpurple", clPurple}, {"clteal", clTeal},
    {"clmaroon", clMaroon}, {"clbackground", clBackground},
    {"clactivecaption", clActiveCaption}, {"clinactivecaption", clInactiveCaption},
    {"clmenu", clMenu}, {"clwindow", clWindow}, {"clwindowframe", clWindowFrame},
    {"clmenutext", clMenuText}, {"clwindowtext", clWindowText},
    {"clcaptiontext", clCaptionText}, {"clactiveborder", clActiveBorder},
    {"clinactiveborder", clInactiveBorder}, {"clappworkspace", clAppWorkSpace},
    {"clhighlight", clHighlight}, {"clhighlighttext", clHighlightText},
    {"clbtnface", clBtnFace}, {"clbtnshadow", clBtnShadow}, {"clgraytext", clGrayText},
    {"clbtntext", clBtnText}, {"clinactivecaptiontext", clInactiveCaptionText},
    {"clbtnhighlight", clBtnHighlight}, {"cl3ddkshadow", cl3DDkShadow},
    {"cl3dlight", cl3DLight}, {"clinfotext", clInfoText}, {"clinfobk", clInfoBk},
};

int HexDigit(char C) {
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    return 0;
}

// One to four characters forming a decimal or ($, x, 0x) hexadecimal number.
bool ParseEntityNumber(const String& S, unsigned& Code) {
    if (S.empty() || S.size() > 4) return false;
    String Digits = S;
    int Base = 10;
    if (S[0] == '$' || S[0] == 'x' || S[0] == 'X') {
        Digits = S.substr(1), Base = 16;
    } else if (S.size() > 1 && S[0] == '0' && (S[1] == 'x' || S[1] == 'X')) {
        Digits = S.substr(2), Base = 16;
    }
    if (Digits.empty()) return false;
    Code = 0;
    for (char C : Digits) {
        bool Dec = C >= '0' && C <= '9';
        bool Hex = Dec || (C >= 'a' && C <= 'f') || (C >= 'A' && C <= 'F');
        if (!(Base == 10 ? Dec : Hex)) return false;
        Code = Code * Base + unsigned(HexDigit(C));
    }
    // No NUL and no lone surrogate halves: they would break the text they land in.
    return Code != 0 && (Code < 0xD800 || Code > 0xDFFF);
}

// Removes every occurrence of Open ... Close (both in any case given), keeping what precedes.
String RemoveSections(const String& S, const String& Open, const String& Close) {
    String Out;
    size_t I = 0;
    while (I < S.size()) {
        size_t P = S.find(Open, I);
        if (P == String::npos) break;
        Out.append(S, I, P - I);
        size_t E = S.find(Close, P + Open.size());
        I = E == String::npos ? S.size() : E + Close.size();
    }
    if (I < S.size()) Out.append(S, I, String::npos);
    return Out;
}

String ReplaceTagByBreak(const String& S, const char* Tag) {
    String Upper = UpperCase(S), Out;
    size_t I = 0;
    for (size_t P; (P = Upper.find(Tag, I)) != String::npos; I = P + 4) {
        Out.append(S, I, P - I);
        Out += "\r\n";
    }
    Out.append(S, I, String::npos);
    return Out;
}

}  // namespace

Integer ReadMarkupInt(std::string_view S, bool* Valid) {
    const bool Negative = S.starts_with('-');
    const size_t Start = Negative ? 1 : 0;
    size_t I = Start;
    Int64 V = 0;
    for (; I < S.size() && S[I] >= '0' && S[I] <= '9'; ++I) V = std::min<Int64>(V * 10 + (S[I] - '0'), MaxMarkupPixels);
    if (Valid) *Valid = I > Start;
    return Integer(Negative ? -V : V);
}

size_t MarkupRunLength(std::string_view Markup, bool WordWrap) {
    const size_t Stop = Markup.find_first_of(WordWrap ? "< " : "<");
    return Stop != std::string_view::npos && Markup[Stop] == ' ' ? Stop + 1 : Stop;
}

String DecodeRunEntities(std::string_view Written, bool* Replaced) {
    static const std::pair<std::string_view, char> Entities[] = {{"&nbsp;", ' '}, {"&lt;", '<'}, {"&gt;", '>'}};
    String Out;
    Out.reserve(Written.size());
    if (Replaced) *Replaced = false;
    for (size_t I = 0; I < Written.size();) {
        bool Hit = false;
        for (auto [Name, Char] : Entities)
            if (Written.substr(I, Name.size()) == Name) {
                Out += Char;
                I += Name.size();
                Hit = true;
                if (Replaced) *Replaced = true;
                break;
            }
        if (!Hit) Out += Written[I++];
    }
    return Out;
}

void TMarkupTag::Assign(std::string_view Tag) {
    FText = Tag;
    FUpper = UpperCase(String(Tag));
}

String TMarkupTag::Attr(const char* Name, bool KeepCase) const {
    size_t P = FUpper.find(Name, 1);
    if (P == String::npos) return {};
    size_t Q = FUpper.find('"', P + std::char_traits<char>::length(Name));
    if (Q == String::npos) return {};
    size_t E = FUpper.find('"', Q + 1);
    if (E == String::npos) return {};
    return String((KeepCase ? FText : std::string_view(FUpper)).substr(Q + 1, E - Q - 1));
}

String EncodeMarkupText(const String& Text) {
    String Out;
    Out.reserve(Text.size());
    for (char C : Text) {
        if (C == '&') Out += "&amp;";
        else if (C == '<') Out += "&lt;";
        else if (C == '>') Out += "&gt;";
        else Out += C;
    }
    return Out;
}

String DecodeNamedEntities(const String& Text) {
    String Out;
    Out.reserve(Text.size());
    for (size_t I = 0; I < Text.size(); ++I) {
        if (Text[I] == '&') {
            const TNamedEntity* Hit = nullptr;
            for (const auto& E : NamedEntities) {
                size_t N = std::char_traits<char>::length(E.Name);
                if (Text.compare(I + 1, N, E.Name) == 0 && I + 1 + N < Text.size() &&
                    Text[I + 1 + N] == ';') {
                    Hit = &E;
                    break;
                }
            }
            if (Hit) {
                AppendUtf8(Out, Hit->Code);
                I += std::char_traits<char>::length(Hit->Name) + 1;
                continue;
            }
        }
        Out += Text[I];
    }
    return Out;
}

String DecodeNumericEntities(const String& Text) {
    String Out;
    size_t I = 0;
    while (I < Text.size()) {
        size_t P = Text.find("&#", I);
        if (P == String::npos) break;
        Out.append(Text, I, P - I);
        // Only a ";" within five characters can close a valid entity.
        size_t End = Text.find(';', P + 2);
        unsigned Code = 0;
        if (End != String::npos && End - P - 2 <= 4 &&
            ParseEntityNumber(Text.substr(P + 2, End - P - 2), Code)) {
            AppendUtf8(Out, Code);
            I = End + 1;
        } else {
            Out += "&#";
            I = P + 2;
        }
    }
    Out.append(Text, I, String::npos);
    return Out;
}

String UnwrapHashTags(const String& Text) {
    String Out;
    Out.reserve(Text.size());
    bool Open = false;
    for (size_t I = 0; I < Text.size(); ++I) {
        if (!Open && Text[I] == '<' && I + 1 < Text.size() && Text[I + 1] == '#') {
            Open = true;
            continue;
        }
        if (Open && Text[I] == '>') {
            Open = false;
            continue;
        }
        Out += Text[I];
    }
    return Out;
}

String LineBreaksToMarkup(const String& Text, bool Convert) {
    String Out;
    Out.reserve(Text.size());
    for (char C : Text) {
        if (C == '\r') {
            if (Convert) Out += "<BR>";
        } else if (C != '\n') {
            Out += C;
        }
    }
    return Out;
}

TColor MarkupColorFromName(const String& Name) {
    for (const auto& C : NamedColors)
        if (Name == C.Name) return C.Color;
    return clBlack;
}

TColor MarkupColorFromHex(const String& Text) {
    auto Pair = [&](size_t At) {
        return At + 1 < Text.size() ? 16 * HexDigit(Text[At]) + HexDigit(Text[At + 1]) : 0;
    };
    return TColor(Pair(1) + 256 * Pair(3) + 65536 * Pair(5));
}

TColor MarkupColor(const String& Value) {
    if (!Value.empty() && Value[0] == '#') return MarkupColorFromHex(Value);
    return MarkupColorFromName(LowerCase(Value));
}

TTextFormat MarkupBiDiFlags(TTextFormat Flags, TBiDiMode Mode, bool LocaleRightToLeft) {
    using enum TTextFormats;
    if (!LocaleRightToLeft) return Flags;
    if (Mode == TBiDiMode::bdRightToLeft && !Flags.Contains(tfCenter)) {
        if (Flags.Contains(tfRight)) Flags.Exclude(tfRight);
        else Flags.Include(tfRight);
    }
    if (Mode != TBiDiMode::bdLeftToRight) Flags.Include(tfRtlReading);
    return Flags;
}

bool IsWebTarget(const String& Anchor) {
    const String Lower = LowerCase(Anchor);
    for (const char* Scheme : {"http://", "https://", "ftp://", "mailto:"})
        if (Lower.starts_with(Scheme)) return true;
    return false;
}

String StripHTML(const String& HTML) {
    String S = ReplaceTagByBreak(ReplaceTagByBreak(HTML, "<BR>"), "<HR>");
    S = RemoveSections(RemoveSections(S, "<z>", "</z>"), "<Z>", "</Z>");
    return RemoveSections(S, "<", ">");
}

void DrawBandedGradient(TCanvas* Canvas, TColor From, TColor To, bool Horizontal, const TRect& R,
                        Integer Count, TColor FrameColor) {
    if (Count <= 0) Count = 1;
    COLORREF A = ColorToRGB(From), B = ColorToRGB(To);
    auto Component = [](COLORREF C, int Shift) { return int((C >> Shift) & 0xFF); };
    Double Band = Double(Horizontal ? R.Width() : R.Height()) / Count;
    const auto OffsetOf = [Band](Integer I) { return Integer(int16_t(Round(I * Band))); };
    ForEachShownBand(Count, OffsetOf, [&](Integer I) {
        int Rgb[3];
        for (int K = 0; K < 3; ++K) {
            int S = Component(A, 8 * K), E = Component(B, 8 * K);
            Rgb[K] = S + int(Round(Double(I) * (E - S) / Count));
        }
        TColor C = TColor(Rgb[0] | (Rgb[1] << 8) | (Rgb[2] << 16));
        Canvas->Pen()->SetColor(C);
        Canvas->Brush()->SetColor(C);
        Integer Offset = OffsetOf(I);
        Integer Size = Integer(std::trunc(Band)) + 1;
        if (Horizontal)
            Canvas->Rectangle(R.Left + Offset, R.Top, std::min(R.Right, R.Left + Offset + Size),
                              R.Bottom);
        else
            Canvas->Rectangle(R.Left, R.Top + Offset, R.Right,
                              std::min(R.Bottom, R.Top + Offset + Size));
    });
    if (FrameColor != clNone) {
        Canvas->Brush()->SetStyle(TBrushStyle::bsClear);
        Canvas->Pen()->SetColor(FrameColor);
        Canvas->Rectangle(R);
    }
}

void DrawShellIcon(TCanvas* Canvas, Integer X, Integer Y, TSize& Size, Double Scale,
                   bool Printing, bool Drawing, bool Large, const String& PathOrNumber) {
    const UINT ListFlags = SHGFI_SYSICONINDEX | (Large ? SHGFI_LARGEICON : SHGFI_SMALLICON);
    SHFILEINFO Info;
    Integer Index = -1;
    if (!TryStrToInt(PathOrNumber, Index) && !PathOrNumber.empty()) {
        const bool Exists = FileExists(PathOrNumber) || DirectoryExists(PathOrNumber);
        Info.iIcon = -1;
        SHGetFileInfo(PathOrNumber.c_str(), FILE_ATTRIBUTE_NORMAL, &Info, sizeof Info,
                      ListFlags | (Exists ? 0 : SHGFI_USEFILEATTRIBUTES));
        Index = Info.iIcon;
    }
    auto* List = reinterpret_cast<HIMAGELIST>(SHGetFileInfo("", 0, &Info, sizeof Info, ListFlags));
    int W = 0, H = 0;
    ImageList_GetIconSize(List, &W, &H);
    Size = {W, H};
    if (!Drawing || Index < 0 || Index >= ImageList_GetImageCount(List)) return;
    if (!Printing) {
        ImageList_Draw(List, Index, Canvas->Handle(), X, Y, ILD_TRANSPARENT);
        return;
    }
    TBitmap Bitmap(W, H);
    Bitmap.Canvas()->Brush()->SetColor(clWhite);
    Bitmap.Canvas()->FillRect(Rect(0, 0, W, H));
    ImageList_Draw(List, Index, Bitmap.Canvas()->Handle(), 0, 0, ILD_TRANSPARENT);
    PrintBitmap(Canvas, Rect(X, Y, X + Integer(Round(W * Scale)), Y + Integer(Round(H * Scale))), &Bitmap);
}

void PrintBitmap(TCanvas* Canvas, const TRect& R, TBitmap* Bitmap) {
    ::StretchBlt(Canvas->Handle(), R.Left, R.Top, R.Width(), R.Height(),
                 Bitmap->Canvas()->Handle(), 0, 0, Bitmap->Width(), Bitmap->Height(), SRCCOPY);
}

Integer SelectRotatedFont(TCanvas* Canvas, Integer Angle) {
    Integer Previous = Canvas->Font()->Orientation();
    Canvas->Font()->SetOrientation(Angle * 10);
    return Previous;
}

void UnselectRotatedFont(TCanvas* Canvas, Integer Previous) {
    Canvas->Font()->SetOrientation(Previous);
}
