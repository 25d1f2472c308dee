// Text output and measuring: TextOut, ExtTextOut, DrawText and the extent queries.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdi/GdiPrivate.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/UTF8.h"

namespace {

const String Ellipsis = "...";

String TextOf(LPCSTR Text, int Count) {
    if (!Text) return {};
    return Count < 0 ? String(Text) : String(Text, std::size_t(Count));
}

// A byte of no valid sequence is a character of its own, as the text is shown.
std::size_t CharLength(const String& S, std::size_t At) { return NextUTF8Char(S, At) - At; }

void FillBox(cairo_t* Cr, double Left, double Top, double Width, double Height, COLORREF Color) {
    SetSourceColor(Cr, Color);
    cairo_rectangle(Cr, Left, Top, Width, Height);
    cairo_fill(Cr);
}

// Draws a shaped string with its baseline starting at (X, Baseline), in logical units, with the
// font's underline and strike-out.
void ShowShaped(cairo_t* Cr, TGdiDC& Dc, const TGdiFont& Font, const TShapedText& S, double X, double Baseline) {
    COLORREF C = Dc.MonoTarget() ? MonoColor(Dc.State.TextColor) : Dc.State.TextColor;
    SetSourceColor(Cr, C);
    if (S.Direct) {
        // What pango_cairo_show_layout_line would do, without its cost per call.
        thread_local std::vector<cairo_glyph_t> Placed;
        for (const TShapedText::TGlyphRun& Run : S.Runs) {
            Placed = Run.Glyphs;
            for (cairo_glyph_t& G : Placed) G.x += X, G.y += Baseline;
            cairo_set_scaled_font(Cr, Run.Font);
            cairo_show_glyphs(Cr, Placed.data(), int(Placed.size()));
        }
    } else {
        cairo_move_to(Cr, X, Baseline);
        pango_cairo_show_layout_line(Cr, pango_layout_get_line_readonly(S.Layout, 0));
    }
    const TGdiFontData& D = Font.Data();
    if (Font.Log.lfUnderline) FillBox(Cr, X, Baseline + D.UnderlineOffset, S.Width, D.UnderlineThickness, C);
    if (Font.Log.lfStrikeOut) FillBox(Cr, X, Baseline - D.StrikeOutOffset, S.Width, D.StrikeOutThickness, C);
}

// ---------------------------------------------------------------------------------------------
// DrawText

struct TTextLine {
    String Text;
    std::vector<std::size_t> Underlines;  // bytes of Text whose character is underlined
    bool Ellipsized = false;
};

class TDrawText {
public:
    TDrawText(TGdiDC& ADc, UINT AFormat, const DRAWTEXTPARAMS* Params)
        : Dc(ADc), Font(SelectedFont(ADc)), Metrics(Font.Data().Metrics) {
        Format = AFormat;
        int TabChars = Params && Params->iTabLength > 0 ? Params->iTabLength : 8;
        if (Format & DT_TABSTOP) {
            TabChars = int((Format >> 8) & 0xFF);  // the tab size takes the place of those flags
            Format &= ~0xFF00u;
        }
        TabWidth = std::max(1, TabChars * std::max<LONG>(1, Metrics.tmAveCharWidth));
        LeftMargin = Params ? Params->iLeftMargin : 0;
        RightMargin = Params ? Params->iRightMargin : 0;
        LineHeight = Metrics.tmHeight + ((Format & DT_EXTERNALLEADING) ? Metrics.tmExternalLeading : 0);
        Rtl = (Format & DT_RTLREADING) != 0;
    }

    int Run(String& Text, RECT& Rect) {
        Available = Rect.Right - Rect.Left - LeftMargin - RightMargin;
        std::vector<TTextLine> Lines = Layout(Text);
        int MaxWidth = 0;
        for (const TTextLine& L : Lines) MaxWidth = std::max(MaxWidth, Measure(L.Text));
        int Height = int(Lines.size()) * LineHeight;
        int Top = Rect.Top;
        if (Format & DT_SINGLELINE) {
            if (Format & DT_VCENTER) Top = Rect.Top + (Rect.Bottom - Rect.Top - LineHeight) / 2;
            else if (Format & DT_BOTTOM) Top = Rect.Bottom - LineHeight;
        }
        if (Format & DT_MODIFYSTRING)
            for (const TTextLine& L : Lines)
                if (L.Ellipsized) {
                    Text = L.Text;
                    break;
                }
        if (Format & DT_CALCRECT) {
            Rect.Right = Rect.Left + LeftMargin + MaxWidth + RightMargin;
            Rect.Bottom = Rect.Top + Height;
            return Height;
        }
        Draw(Lines, Rect, Top);
        return (Format & DT_SINGLELINE) && (Format & (DT_VCENTER | DT_BOTTOM)) ? Top - Rect.Top + Height : Height;
    }

private:
    TGdiDC& Dc;
    TGdiFont& Font;
    const TEXTMETRIC& Metrics;
    UINT Format = 0;
    int TabWidth = 0, LeftMargin = 0, RightMargin = 0, LineHeight = 0, Available = 0;
    bool Rtl = false;

    bool ExpandsTabs(const String& S) const { return (Format & DT_EXPANDTABS) && S.find('\t') != String::npos; }

    // Width of a string, tabs expanded to the next tab stop.
    int Measure(const String& S) const {
        if (!ExpandsTabs(S)) return Shape(Font, S, Rtl)->Width;
        int X = 0;
        std::size_t Start = 0;
        for (std::size_t Tab; (Tab = S.find('\t', Start)) != String::npos; Start = Tab + 1)
            X = ((X + Shape(Font, S.substr(Start, Tab - Start), Rtl)->Width) / TabWidth + 1) * TabWidth;
        return X + Shape(Font, S.substr(Start), Rtl)->Width;
    }

    // "&x" underlines x, "&&" is "&".
    String StripPrefixes(const String& Text, std::vector<std::size_t>& Underlines) const {
        if ((Format & DT_NOPREFIX) || Text.find('&') == String::npos) return Text;
        String Out;
        for (std::size_t I = 0; I < Text.size(); ++I) {
            if (Text[I] == '&' && I + 1 < Text.size()) {
                ++I;
                if (Text[I] != '&') Underlines.push_back(Out.size());
            } else if (Text[I] == '&') {
                continue;
            }
            Out += Text[I];
        }
        return Out;
    }

    std::vector<TTextLine> Layout(const String& Source) const {
        std::vector<std::size_t> Underlines;
        String Text = StripPrefixes(Source, Underlines);
        std::vector<std::pair<std::size_t, std::size_t>> Ranges;  // [begin, end) of each line
        if (Format & DT_SINGLELINE) {
            Ranges.push_back({0, Text.size()});
        } else {
            for (std::size_t Start = 0;;) {
                std::size_t End = FindLineBreak(Text, Start);
                Wrap(Text, Start, End == String::npos ? Text.size() : End, Ranges);
                if (End == String::npos) break;
                Start = End + (Text.compare(End, 2, "\r\n") == 0 ? 2 : 1);
            }
        }
        std::vector<TTextLine> Lines;
        auto Next = Underlines.begin();  // lines and underlines both in the order of the text
        for (auto [Begin, End] : Ranges) {
            TTextLine L;
            L.Text = Ranges.size() == 1 && Begin == 0 && End == Text.size() ? std::move(Text) : Text.substr(Begin, End - Begin);
            if (Format & DT_SINGLELINE) std::erase_if(L.Text, [](char C) { return C == '\r' || C == '\n'; });
            for (Next = std::lower_bound(Next, Underlines.end(), Begin); Next != Underlines.end() && *Next < End; ++Next)
                L.Underlines.push_back(*Next - Begin);
            Ellipsize(L);
            Lines.push_back(std::move(L));
        }
        return Lines;
    }

    static bool IsBreak(char C) { return C == ' ' || C == '\t'; }

    // Lines of one paragraph: whole words while they fit, at least one word per line; the
    // blanks where a line breaks belong to neither line.
    void Wrap(const String& Text, std::size_t Begin, std::size_t End, std::vector<std::pair<std::size_t, std::size_t>>& Ranges) const {
        if (!(Format & DT_WORDBREAK) || Begin == End) {
            Ranges.push_back({Begin, End});
            return;
        }
        String Paragraph = Text.substr(Begin, End - Begin);
        auto Shaped = Shape(Font, Paragraph, Rtl);
        bool Tabs = ExpandsTabs(Paragraph);
        auto Width = [&](std::size_t A, std::size_t B) {
            return Tabs ? Measure(Paragraph.substr(A, B - A)) : Shaped->ExtentBefore(B) - Shaped->ExtentBefore(A);
        };
        std::size_t N = Paragraph.size(), Pos = 0;
        while (Pos < N) {
            std::size_t LineEnd = String::npos;
            for (std::size_t K = Pos; K < N;) {
                while (K < N && IsBreak(Paragraph[K])) ++K;
                while (K < N && !IsBreak(Paragraph[K])) ++K;
                if (LineEnd != String::npos && Width(Pos, K) > Available) break;
                LineEnd = K;
            }
            // As in an edit control, a word wider than the line breaks where the line ends.
            if ((Format & DT_EDITCONTROL) && Width(Pos, LineEnd) > Available) {
                const std::size_t Fits = FittingPrefix(Paragraph.substr(Pos, LineEnd - Pos), Available);
                LineEnd = Pos + std::max(Fits, CharLength(Paragraph, Pos));
            }
            Ranges.push_back({Begin + Pos, Begin + LineEnd});
            Pos = LineEnd;
            while (Pos < N && IsBreak(Paragraph[Pos])) ++Pos;
        }
    }

    // The longest start of S no wider than Room. The widths of its starts come from one shaping
    // of each stretch between tabs: shaping every start anew costs the square of the length of a
    // line whose characters add no width (zero-width spaces, marks).
    std::size_t FittingPrefix(const String& S, int Room) const {
        const bool Tabs = ExpandsTabs(S);
        int X = 0;  // where the stretch starts
        for (std::size_t Begin = 0, Fit = 0;;) {
            const std::size_t End = Tabs ? std::min(S.find('\t', Begin), S.size()) : S.size();
            const auto Stretch = Shape(Font, S.substr(Begin, End - Begin), Rtl);
            for (std::size_t K = Begin; K < End; K += CharLength(S, K)) {
                const std::size_t Next = K + CharLength(S, K);
                if (X + Stretch->ExtentBefore(Next - Begin) > Room) return Fit;
                Fit = Next;
            }
            if (End == S.size()) return Fit;
            X = ((X + Stretch->Width) / TabWidth + 1) * TabWidth;
            if (X > Room) return Fit;
            Fit = Begin = End + 1;
        }
    }

    void Ellipsize(TTextLine& L) const {
        bool End = Format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS), Path = Format & DT_PATH_ELLIPSIS;
        if ((!End && !Path) || Measure(L.Text) <= Available) return;
        int Room = Available - Measure(Ellipsis);
        std::size_t Slash = Path ? L.Text.find_last_of("\\/") : String::npos;
        if (Slash != String::npos) {
            // Path: keep the last part whole and shorten what comes before it.
            String Tail = L.Text.substr(Slash);
            std::size_t Keep = FittingPrefix(L.Text.substr(0, Slash), Room - Measure(Tail));
            if (Room - Measure(Tail) >= 0) {
                Replace(L, Keep, Slash, Ellipsis);
                return;
            }
            Replace(L, 0, Slash, Ellipsis);
            if (Measure(L.Text) <= Available) return;
        }
        std::size_t Keep = FittingPrefix(L.Text, Room);
        Replace(L, Keep, L.Text.size(), Ellipsis);
    }

    static void Replace(TTextLine& L, std::size_t From, std::size_t To, const String& With) {
        L.Text.replace(From, To - From, With);
        std::vector<std::size_t> Kept;
        for (std::size_t U : L.Underlines)
            if (U < From) Kept.push_back(U);
            else if (U >= To) Kept.push_back(U - (To - From) + With.size());
        L.Underlines = Kept;
        L.Ellipsized = true;
    }

    void Draw(const std::vector<TTextLine>& Lines, const RECT& Rect, int Top) {
        cairo_t* Cr = Dc.Context();
        // Clipping costs cairo more than the glyphs do: it is left out when nothing drawn leaves
        // the rectangle anyway.
        const bool Clip = !(Format & DT_NOCLIP) && !Inside(Lines, Rect, Top);
        if (Clip) {
            cairo_save(Cr);
            cairo_rectangle(Cr, Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top);
            cairo_clip(Cr);
        }
        int Y = Top;
        for (const TTextLine& L : Lines) {
            DrawLine(Cr, L, LineX(Rect, Measure(L.Text)), Y);
            Y += LineHeight;
        }
        if (Clip) cairo_restore(Cr);
        Dc.Changed();
    }

    // Whether all DrawLine paints for the lines (background, glyphs, lines of the font and the
    // prefix) lies within Rect.
    bool Inside(const std::vector<TTextLine>& Lines, const RECT& Rect, int Top) const {
        const TGdiFontData& D = Font.Data();
        int Y = Top;
        for (const TTextLine& L : Lines) {
            if (ExpandsTabs(L.Text)) return false;
            const TShapedText& S = *Shape(Font, L.Text, Rtl);
            const int X = LineX(Rect, S.Width), Baseline = Y + Metrics.tmAscent;
            TRect Box{X + std::min(0, S.Ink.Left), Baseline + S.Ink.Top, X + std::max(S.Width, S.Ink.Right),
                      Baseline + std::max(S.Ink.Bottom, 2)};
            if (Dc.State.BkMode == OPAQUE) Box.Top = std::min(Box.Top, Y), Box.Bottom = std::max(Box.Bottom, Y + LineHeight);
            if (Font.Log.lfUnderline) Box.Bottom = std::max(Box.Bottom, Baseline + D.UnderlineOffset + D.UnderlineThickness);
            if (Font.Log.lfStrikeOut) Box.Top = std::min(Box.Top, Baseline - D.StrikeOutOffset);
            if (Box.Left < Rect.Left || Box.Top < Rect.Top || Box.Right > Rect.Right || Box.Bottom > Rect.Bottom)
                return false;
            Y += LineHeight;
        }
        return true;
    }

    int LineX(const RECT& Rect, int Width) const {
        int Left = Rect.Left + LeftMargin, Right = Rect.Right - RightMargin;
        if (Format & DT_CENTER) return Left + (Right - Left - Width) / 2;
        if (Format & DT_RIGHT) return Right - Width;
        return Left;
    }

    void DrawLine(cairo_t* Cr, const TTextLine& L, int X, int Y) {
        if (Dc.State.BkMode == OPAQUE && !(Format & DT_PREFIXONLY))
            FillBox(Cr, X, Y, Measure(L.Text), LineHeight, Dc.State.BkColor);
        int Baseline = Y + Metrics.tmAscent;
        if (!(Format & DT_PREFIXONLY)) {
            std::size_t Start = 0;
            int SegmentX = 0;
            for (std::size_t Tab; ExpandsTabs(L.Text) && (Tab = L.Text.find('\t', Start)) != String::npos; Start = Tab + 1) {
                ShowShaped(Cr, Dc, Font, *Shape(Font, L.Text.substr(Start, Tab - Start), Rtl), X + SegmentX, Baseline);
                SegmentX = Measure(L.Text.substr(0, Tab + 1));
            }
            ShowShaped(Cr, Dc, Font, *Shape(Font, L.Text.substr(Start), Rtl), X + SegmentX, Baseline);
        }
        if (Format & DT_HIDEPREFIX) return;
        // Where the line's own glyphs are: a start shaped alone for each prefix would cost the
        // square of the line's length.
        const auto Line = ExpandsTabs(L.Text) || L.Underlines.empty() ? nullptr : Shape(Font, L.Text, Rtl);
        const auto Before = [&](std::size_t Bytes) { return Line ? Line->ExtentBefore(Bytes) : Measure(L.Text.substr(0, Bytes)); };
        for (std::size_t U : L.Underlines) {
            int From = Before(U);
            int To = Before(U + CharLength(L.Text, U));
            FillBox(Cr, X + From, Baseline + 1, To - From, 1, Dc.MonoTarget() ? MonoColor(Dc.State.TextColor) : Dc.State.TextColor);
        }
    }
};

}  // namespace

int DrawTextEx(HDC Dc, LPSTR Text, int Count, LPRECT Rect, UINT Format, DRAWTEXTPARAMS* Params) {
    TGdiDC* D = FindDC(Dc);
    if (!D || !Rect || !Text) return 0;
    std::lock_guard Guard(TextLock());
    String S = TextOf(Text, Count);
    if (Params) Params->uiLengthDrawn = UINT(S.size());
    UINT Flags = (Format & DT_TABSTOP) ? Format & ~0xFF00u : Format;  // the tab size shares bits
    if (S.empty()) {
        if (Flags & DT_CALCRECT) Rect->Right = Rect->Left, Rect->Bottom = Rect->Top;
        return 0;
    }
    int Height = TDrawText(*D, Format, Params).Run(S, *Rect);
    if (Format & DT_MODIFYSTRING) {
        std::size_t Room = TextOf(Text, Count).size() + 4;
        std::size_t N = std::min(S.size(), Room - 1);
        std::memcpy(Text, S.data(), N);
        Text[N] = 0;
    }
    return Height;
}

int DrawText(HDC Dc, LPCSTR Text, int Count, LPRECT Rect, UINT Format) {
    // Only DT_MODIFYSTRING writes, and then the caller has passed a writable buffer.
    return DrawTextEx(Dc, const_cast<LPSTR>(Text), Count, Rect, Format, nullptr);
}

// ---------------------------------------------------------------------------------------------
// TextOut

BOOL ExtTextOut(HDC Dc, int X, int Y, UINT Options, const RECT* Rect, LPCSTR Text, UINT Count, const INT* Dx) {
    TGdiDC* D = FindDC(Dc);
    if (!D) return FALSE;
    std::lock_guard Guard(TextLock());
    TGdiFont& F = SelectedFont(*D);
    const TEXTMETRIC& M = F.Data().Metrics;
    String S = Text ? String(Text, Count) : String();
    bool Rtl = (Options & ETO_RTLREADING) || (D->State.TextAlign & TA_RTLREADING);
    auto Shaped = Shape(F, S, Rtl);
    int Width = Shaped->Width;
    if (Dx) {
        Width = 0;
        for (std::size_t I = 0; I < S.size(); ++I) Width += Dx[I];
    }
    UINT Align = D->State.TextAlign;
    if (Align & TA_UPDATECP) X = D->State.CurrentPos.X, Y = D->State.CurrentPos.Y;
    int Horizontal = Align & TA_CENTER, Vertical = Align & TA_BASELINE;
    double Start = Horizontal == TA_CENTER ? -Width / 2 : Horizontal == TA_RIGHT ? -Width : 0;
    double Baseline = Vertical == TA_BASELINE ? 0 : Vertical == TA_BOTTOM ? -M.tmDescent : M.tmAscent;

    cairo_t* Cr = D->Context();
    cairo_save(Cr);
    if (Rect && (Options & ETO_OPAQUE))
        FillBox(Cr, Rect->Left, Rect->Top, Rect->Right - Rect->Left, Rect->Bottom - Rect->Top, D->State.BkColor);
    if (Rect && (Options & ETO_CLIPPED)) {
        cairo_rectangle(Cr, Rect->Left, Rect->Top, Rect->Right - Rect->Left, Rect->Bottom - Rect->Top);
        cairo_clip(Cr);
    }
    cairo_translate(Cr, X, Y);
    cairo_rotate(Cr, -F.Data().Angle);
    if (D->State.BkMode == OPAQUE && !(Options & ETO_OPAQUE))
        FillBox(Cr, Start, Baseline - M.tmAscent, Width, M.tmHeight, D->State.BkColor);
    if (!Dx) {
        ShowShaped(Cr, *D, F, *Shaped, Start, Baseline);
    } else {
        double PenX = Start;
        for (std::size_t I = 0; I < S.size();) {
            std::size_t N = CharLength(S, I);
            ShowShaped(Cr, *D, F, *Shape(F, S.substr(I, N), Rtl), PenX, Baseline);
            for (std::size_t K = I; K < I + N; ++K) PenX += Dx[K];
            I += N;
        }
    }
    cairo_restore(Cr);
    D->Changed();
    if (Align & TA_UPDATECP) D->State.CurrentPos.X += Horizontal == TA_RIGHT ? -Width : Width;
    return TRUE;
}

BOOL TextOut(HDC Dc, int X, int Y, LPCSTR Text, int Count) {
    String S = TextOf(Text, Count);
    return ExtTextOut(Dc, X, Y, 0, nullptr, S.data(), UINT(S.size()), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Measuring

BOOL GetTextExtentExPoint(HDC Dc, LPCSTR Text, int Count, int MaxExtent, INT* Fit, INT* Dx, SIZE* Size) {
    TGdiDC* D = FindDC(Dc);
    if (!D || (!Text && Count != 0)) return FALSE;
    std::lock_guard Guard(TextLock());
    TGdiFont& F = SelectedFont(*D);
    String S = TextOf(Text, Count);
    auto Shaped = Shape(F, S);
    if (Size) *Size = {Shaped->Width, F.Data().Metrics.tmHeight};
    if (Dx)
        for (std::size_t I = 0; I < S.size(); ++I) Dx[I] = Shaped->ExtentBefore(I + 1);
    if (Fit) {
        *Fit = 0;
        for (std::size_t I = 0; I < S.size(); I += CharLength(S, I)) {
            std::size_t Last = I + CharLength(S, I) - 1;
            if (Shaped->ExtentBefore(Last + 1) > MaxExtent) break;
            *Fit = int(Last + 1);
        }
    }
    return TRUE;
}

BOOL GetTextExtentPoint32(HDC Dc, LPCSTR Text, int Count, SIZE* Size) {
    return GetTextExtentExPoint(Dc, Text, Count, 0, nullptr, nullptr, Size);
}
