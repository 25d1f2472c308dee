// Font families, fonts, string formats and text over pango. Like GDI+, measured and drawn text is
// padded by a sixth of the em on the left and on the right.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/gdi/GdiSurface.h"
#include "platform/gdiplus/GdiPlusPrivate.h"
#include "platform/rtl/SysUtils.h"

#include <pango/pangocairo.h>
#undef TRUE
#undef FALSE

namespace {

struct TTextContexts {
    PangoFontMap* Map = nullptr;
    PangoContext* Smooth = nullptr;
    PangoContext* Bilevel = nullptr;
};

PangoContext* NewContext(PangoFontMap* Map, cairo_antialias_t Antialias) {
    PangoContext* C = pango_font_map_create_context(Map);
    cairo_font_options_t* O = cairo_font_options_create();
    cairo_font_options_set_antialias(O, Antialias);
    cairo_font_options_set_hint_style(O, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(O, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(C, O);
    cairo_font_options_destroy(O);
    pango_cairo_context_set_resolution(C, 96);
    pango_context_set_round_glyph_positions(C, FALSE);  // GDI+ places antialiased glyphs at fractions
    pango_context_set_language(C, pango_language_from_string("en-us"));
    return C;
}

// pango's objects are not shared between threads; GDI+ callers draw on one thread, but the lock
// keeps a stray call from another thread safe.
std::recursive_mutex& TextLock() {
    static std::recursive_mutex M;
    return M;
}

TTextContexts& Contexts() {
    static TTextContexts* T = [] {
        AwaitFontConfiguration();
        auto* New = new TTextContexts;  // lives for the process, like pango's own caches
        New->Map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
        New->Smooth = NewContext(New->Map, CAIRO_ANTIALIAS_GRAY);
        New->Bilevel = NewContext(New->Map, CAIRO_ANTIALIAS_NONE);
        return New;
    }();
    return *T;
}

Status NewFamily(const String& Name, GpFontFamily** Family) {
    GP_CHECK(Family);
    std::lock_guard Guard(TextLock());
    String Installed = GdiStandInFamily(Name);
    if (Installed.empty()) {
        *Family = nullptr;
        return Status::FontFamilyNotFound;
    }
    *Family = new GpFontFamily{Name, Installed};
    return Status::Ok;
}

// A font in points or inches is as many pixels as the graphics' resolution makes it.
double EmPixels(const GpFont& Font, double Dpi) { return Font.EmSize * UnitToPixels(Font.Unit, Dpi); }

PangoFontDescription* Description(const String& Family, INT Style, double Pixels) {
    PangoFontDescription* D = pango_font_description_new();
    pango_font_description_set_family(D, Family.c_str());
    pango_font_description_set_weight(D, (Style & FontStyleBold) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(D, (Style & FontStyleItalic) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(D, std::max(1.0, Pixels * PANGO_SCALE));
    return D;
}

// Text with its hot-key prefixes handled: '&&' is '&', '&x' shows x (underlined with Show).
String PrefixedText(const String& Text, INT Prefix, std::vector<int>& Underlined) {
    if (Prefix == INT(HotkeyPrefix::HotkeyPrefixNone)) return Text;
    String R;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        if (Text[I] == '&' && I + 1 < Text.size()) {
            ++I;
            if (Text[I] != '&' && Prefix == INT(HotkeyPrefix::HotkeyPrefixShow)) Underlined.push_back(int(R.size()));
        }
        R += Text[I];
    }
    return R;
}

// An underline or strike-out over the bytes [Start, End) of the shown text.
struct TDecoration {
    int Start, End;
    bool StrikeOut;
};

struct TLaidOut {
    PangoLayout* Layout = nullptr;
    double X = 0, Y = 0;         // where the layout's origin goes
    GpRectF Box;                 // the padded bounding box
    INT Lines = 0, Fitted = 0;
    std::vector<TDecoration> Decorations;  // drawn by us, on whole pixels
    ~TLaidOut() {
        if (Layout) g_object_unref(Layout);
    }
};

// Wrapped text from the top of a rectangle shows only its lines that start in it: a long text is
// laid out no further than a line below the rectangle, so that a text of any size costs as much
// as the lines it shows. The lines after it count nowhere.
void LayOutNoFurtherThan(PangoLayout* Layout, const String& Shown, double Height) {
    for (std::size_t Size = 16384; Size < Shown.size(); Size *= 2) {
        std::size_t Cut = Size;
        while (Cut > 0 && (static_cast<unsigned char>(Shown[Cut]) & 0xC0) == 0x80) --Cut;
        pango_layout_set_text(Layout, Shown.c_str(), int(Cut));
        PangoRectangle All, Last;
        pango_layout_get_extents(Layout, nullptr, &All);
        pango_layout_line_get_extents(pango_layout_get_line_readonly(Layout, pango_layout_get_line_count(Layout) - 1),
                                      nullptr, &Last);
        if (double(All.height - Last.height) / PANGO_SCALE > Height) return;  // the cut line is out of sight
    }
    pango_layout_set_text(Layout, Shown.c_str(), int(Shown.size()));
}

// ShownOnly: only the lines the rectangle shows matter (drawing, measuring).
void LayOut(TLaidOut& L, const String& Text, const GpFont& Font, double Dpi, const GpRectF& Rect,
            const GpStringFormat* Format, bool Smooth, bool ShownOnly) {
    GpStringFormat Default;
    const GpStringFormat& F = Format ? *Format : Default;
    double Em = EmPixels(Font, Dpi), Pad = F.Typographic ? 0 : Em / 6;
    bool Bounded = Rect.Width > 0;
    bool Wrap = Bounded && !(F.Flags & StringFormatFlagsNoWrap);
    // Wrapped, the text shows no more than its rectangle holds; unwrapped, no more than a line.
    const String Showable = Text.substr(0, Wrap ? GdiShowableBytes(Text, Em, Rect.Width, Rect.Height)
                                                : GdiShowableBytes(Text, Em, 0, Em));
    L.Layout = pango_layout_new(Smooth ? Contexts().Smooth : Contexts().Bilevel);
    std::vector<int> Underlined;
    const String Source = IsSymbolFace(Font.Family.Name) ? SymbolFaceText(Showable) : ReplaceInvalidUTF8(Showable);
    String Shown = PrefixedText(Source, F.Prefix, Underlined);
    pango_layout_set_text(L.Layout, Shown.c_str(), int(Shown.size()));
    PangoFontDescription* D = Description(Font.Family.Installed, Font.Style, Em);
    pango_layout_set_font_description(L.Layout, D);
    pango_font_description_free(D);
    const int End = int(Shown.size());
    if (Font.Style & FontStyleUnderline) L.Decorations.push_back({0, End, false});
    if (Font.Style & FontStyleStrikeout) L.Decorations.push_back({0, End, true});
    for (int At : Underlined) L.Decorations.push_back({At, int(g_utf8_next_char(Shown.c_str() + At) - Shown.c_str()), false});
    if (!F.TabStops.empty()) {
        PangoTabArray* Tabs = pango_tab_array_new(int(F.TabStops.size()), TRUE);
        double At = F.FirstTabOffset;
        for (std::size_t I = 0; I < F.TabStops.size(); ++I) {
            At += F.TabStops[I];
            pango_tab_array_set_tab(Tabs, int(I), PANGO_TAB_LEFT, int(At));
        }
        pango_layout_set_tabs(L.Layout, Tabs);
        pango_tab_array_free(Tabs);
    }
    bool Rtl = F.Flags & StringFormatFlagsDirectionRightToLeft;
    StringAlignment Align = F.Align;
    if (Rtl && Align != StringAlignment::StringAlignmentCenter)
        Align = Align == StringAlignment::StringAlignmentNear ? StringAlignment::StringAlignmentFar : StringAlignment::StringAlignmentNear;
    PangoEllipsizeMode Ellipsis = PANGO_ELLIPSIZE_NONE;
    if (Bounded && (F.Trimming == StringTrimming::StringTrimmingEllipsisCharacter || F.Trimming == StringTrimming::StringTrimmingEllipsisWord))
        Ellipsis = PANGO_ELLIPSIZE_END;
    if (Bounded && F.Trimming == StringTrimming::StringTrimmingEllipsisPath) Ellipsis = PANGO_ELLIPSIZE_MIDDLE;
    // pango aligns within its width, but a width also wraps: unwrapped text is placed by us.
    bool PangoAligned = Wrap || Ellipsis != PANGO_ELLIPSIZE_NONE;
    if (PangoAligned) {
        pango_layout_set_width(L.Layout, int(std::max(1.0, Rect.Width - 2 * Pad) * PANGO_SCALE));
        pango_layout_set_wrap(L.Layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_ellipsize(L.Layout, Ellipsis);
        if (Wrap && Rect.Height > 0 && Ellipsis != PANGO_ELLIPSIZE_NONE)
            pango_layout_set_height(L.Layout, int(Rect.Height * PANGO_SCALE));
        static const PangoAlignment Aligns[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
        pango_layout_set_alignment(L.Layout, Aligns[int(Align)]);
    }
    if (ShownOnly && Wrap && Ellipsis == PANGO_ELLIPSIZE_NONE && Rect.Height > 0 &&
        F.LineAlign == StringAlignment::StringAlignmentNear && !(F.Flags & StringFormatFlagsNoClip))
        LayOutNoFurtherThan(L.Layout, Shown, Rect.Height);
    PangoRectangle Ink, Logical;
    pango_layout_get_extents(L.Layout, &Ink, &Logical);
    double W = double(Logical.width) / PANGO_SCALE, H = double(Logical.height) / PANGO_SCALE;
    double Lx = double(Logical.x) / PANGO_SCALE;
    L.Lines = pango_layout_get_line_count(L.Layout);
    if (Rect.Height > 0 && (F.Flags & StringFormatFlagsLineLimit)) {
        // Only whole lines that fit are kept.
        int Keep = 0;
        double Used = 0;
        for (int I = 0; I < L.Lines; ++I) {
            PangoRectangle LineRect;
            pango_layout_line_get_extents(pango_layout_get_line_readonly(L.Layout, I), nullptr, &LineRect);
            if (Used + double(LineRect.height) / PANGO_SCALE > Rect.Height + 0.01) break;
            Used += double(LineRect.height) / PANGO_SCALE;
            ++Keep;
        }
        L.Lines = Keep;
        H = Used;
    }
    L.Fitted = INT(g_utf8_strlen(Text.c_str(), Text.size()));
    double Left;
    if (PangoAligned)
        Left = Rect.X + Pad;
    else if (Bounded)
        Left = Align == StringAlignment::StringAlignmentNear ? Rect.X + Pad
             : Align == StringAlignment::StringAlignmentCenter ? Rect.X + (Rect.Width - W) / 2 - Lx
                                                                : Rect.X + Rect.Width - Pad - W - Lx;
    else
        Left = Align == StringAlignment::StringAlignmentNear ? Rect.X + Pad
             : Align == StringAlignment::StringAlignmentCenter ? Rect.X - W / 2 - Lx
                                                                : Rect.X - W - Pad - Lx;
    double Top = Rect.Y;
    if (F.LineAlign == StringAlignment::StringAlignmentCenter) Top = Rect.Height > 0 ? Rect.Y + (Rect.Height - H) / 2 : Rect.Y - H / 2;
    if (F.LineAlign == StringAlignment::StringAlignmentFar) Top = Rect.Height > 0 ? Rect.Y + Rect.Height - H : Rect.Y - H;
    L.X = Left;
    L.Y = Top;
    double BoxW = W + 2 * Pad, BoxH = H;
    if (Bounded) BoxW = std::min<double>(BoxW, Rect.Width);
    if (Rect.Height > 0) BoxH = std::min<double>(BoxH, Rect.Height);
    L.Box = {REAL(Left + Lx - Pad), REAL(Top), REAL(BoxW), REAL(BoxH)};
    if (Bounded) L.Box.X = REAL(std::max<double>(Rect.X, L.Box.X));
}

// Laid-out text is kept: a control repainting the same captions would otherwise have pango shape
// them again on every paint. The key holds everything LayOut reads.
struct TLayoutKey {
    String Text, Faces;
    std::vector<uint64_t> Numbers;  // size, style, resolution, rectangle, format, rendering; floats by their bits
    bool operator==(const TLayoutKey&) const = default;
};

TLayoutKey LayoutKey(const String& Text, const GpFont& Font, double Dpi, const GpRectF& Rect, const GpStringFormat* Format,
                     bool Smooth, bool ShownOnly) {
    GpStringFormat Default;
    const GpStringFormat& F = Format ? *Format : Default;
    TLayoutKey K{Text, Font.Family.Name + '\0' + Font.Family.Installed, {}};
    K.Numbers = {std::bit_cast<uint32_t>(Font.EmSize), uint64_t(Font.Style), uint64_t(Font.Unit), std::bit_cast<uint64_t>(Dpi),
                 std::bit_cast<uint32_t>(Rect.X), std::bit_cast<uint32_t>(Rect.Y), std::bit_cast<uint32_t>(Rect.Width),
                 std::bit_cast<uint32_t>(Rect.Height), uint64_t(uint32_t(F.Flags)), uint64_t(uint32_t(F.Prefix)),
                 uint64_t(F.Align), uint64_t(F.LineAlign), uint64_t(F.Trimming), F.Typographic, Smooth, ShownOnly,
                 std::bit_cast<uint32_t>(F.FirstTabOffset)};
    for (REAL Tab : F.TabStops) K.Numbers.push_back(std::bit_cast<uint32_t>(Tab));
    return K;
}

struct TLayoutKeyHash {
    std::size_t operator()(const TLayoutKey* K) const {
        std::size_t H = std::hash<String>()(K->Text) ^ (std::hash<String>()(K->Faces) * 31);
        for (uint64_t N : K->Numbers) H = (H ^ std::hash<uint64_t>()(N)) * 0x100000001B3ull;
        return H;
    }
};
struct TLayoutKeyEqual {
    bool operator()(const TLayoutKey* A, const TLayoutKey* B) const { return *A == *B; }
};

// The layouts used last; bounded in count and text so that a stream of new texts costs no memory.
class TLayoutCache {
public:
    std::shared_ptr<const TLaidOut> Find(const TLayoutKey& Key) {
        auto It = FIndex.find(&Key);
        if (It == FIndex.end()) return nullptr;
        FOrder.splice(FOrder.begin(), FOrder, It->second);
        return It->second->Layout;
    }
    void Keep(TLayoutKey Key, std::shared_ptr<const TLaidOut> Layout) {
        if (Key.Text.size() > MaxTextBytes / 64) return;  // long texts cost more to keep than to lay out
        FTextBytes += Key.Text.size();
        FOrder.push_front({std::move(Key), std::move(Layout)});
        FIndex.emplace(&FOrder.front().Key, FOrder.begin());
        while (FOrder.size() > MaxEntries || FTextBytes > MaxTextBytes) {
            FTextBytes -= FOrder.back().Key.Text.size();
            FIndex.erase(&FOrder.back().Key);
            FOrder.pop_back();
        }
    }

private:
    static constexpr std::size_t MaxEntries = 256, MaxTextBytes = 256 * 1024;
    struct TEntry {
        TLayoutKey Key;
        std::shared_ptr<const TLaidOut> Layout;
    };
    std::list<TEntry> FOrder;  // the most recently used first
    std::unordered_map<const TLayoutKey*, std::list<TEntry>::iterator, TLayoutKeyHash, TLayoutKeyEqual> FIndex;
    std::size_t FTextBytes = 0;
};

// The text laid out as LayOut does it, from the cache when it was laid out the same way lately.
// Callers hold TextLock.
std::shared_ptr<const TLaidOut> LaidOut(const String& Text, const GpFont& Font, double Dpi, const GpRectF& Rect,
                                        const GpStringFormat* Format, bool Smooth, bool ShownOnly) {
    static TLayoutCache Cache;
    TLayoutKey Key = LayoutKey(Text, Font, Dpi, Rect, Format, Smooth, ShownOnly);
    if (auto Kept = Cache.Find(Key)) return Kept;
    auto L = std::make_shared<TLaidOut>();
    LayOut(*L, Text, Font, Dpi, Rect, Format, Smooth, ShownOnly);
    Cache.Keep(std::move(Key), L);
    return L;
}

// A decoration bar, on whole device pixels (at least one high) unless the transformation turns it.
void DecorationBar(cairo_t* Cr, double X0, double X1, double Top, double Thickness, bool Snap) {
    cairo_matrix_t M;
    cairo_get_matrix(Cr, &M);
    if (!Snap || M.xy != 0 || M.yx != 0) {
        cairo_rectangle(Cr, X0, Top, X1 - X0, Thickness);
        return;
    }
    double Left = X0, Y0 = Top, Right = X1, Y1 = Top + Thickness;
    cairo_user_to_device(Cr, &Left, &Y0);
    cairo_user_to_device(Cr, &Right, &Y1);
    if (Left > Right) std::swap(Left, Right);
    if (Y0 > Y1) std::swap(Y0, Y1);
    double Height = std::max(1.0, std::round(Y1 - Y0));
    double Y = std::round((Y0 + Y1 - Height) / 2);
    cairo_save(Cr);
    cairo_identity_matrix(Cr);
    cairo_rectangle(Cr, std::round(Left), Y, std::round(Right) - std::round(Left), Height);
    cairo_restore(Cr);
}

// Where the glyphs of each byte of a line lie, found in one pass over its runs: asking pango for
// the ranges of each decoration walks the whole line each time, which a caption underlining every
// other letter pays for with the square of its length.
class TGlyphPlaces {
public:
    explicit TGlyphPlaces(PangoLayoutLine* Line) : FStart(Line->start_index), FBoxes(size_t(std::max(Line->length, 0))) {
        int X = 0;
        for (GSList* R = Line->runs; R; R = R->next) {
            auto* Run = static_cast<PangoGlyphItem*>(R->data);
            for (int G = 0; G < Run->glyphs->num_glyphs; ++G) {
                const int Width = Run->glyphs->glyphs[G].geometry.width;
                const size_t At = size_t(Run->item->offset + Run->glyphs->log_clusters[G] - FStart);
                if (At < FBoxes.size()) {
                    auto& [Left, Right] = FBoxes[At];
                    if (Left == Right) Left = Right = X;
                    Left = std::min(Left, X);
                    Right = std::max(Right, X + Width);
                }
                X += Width;
            }
        }
    }

    // The stretches, left to right, that the glyphs of bytes Start to End cover on the line.
    std::vector<std::pair<int, int>> Ranges(int Start, int End) const {
        std::vector<std::pair<int, int>> Result;
        const size_t From = size_t(std::clamp(Start - FStart, 0, int(FBoxes.size())));
        const size_t To = size_t(std::clamp(End - FStart, 0, int(FBoxes.size())));
        for (size_t I = From; I < To; ++I)
            if (FBoxes[I].first < FBoxes[I].second) Result.push_back(FBoxes[I]);
        std::sort(Result.begin(), Result.end());
        std::vector<std::pair<int, int>> Merged;
        for (const auto& R : Result)
            if (!Merged.empty() && R.first <= Merged.back().second) Merged.back().second = std::max(Merged.back().second, R.second);
            else Merged.push_back(R);
        return Merged;
    }

private:
    int FStart;
    std::vector<std::pair<int, int>> FBoxes;  // per byte of the line: its glyphs' left and right
};

// Adds the underlines and strike-outs of the kept lines to the current path. pango's own bars
// sit at fractions of a pixel, where thin ones vanish or smear.
void AddDecorations(cairo_t* Cr, const TLaidOut& L, bool Snap) {
    if (L.Decorations.empty()) return;
    PangoFontMetrics* M = pango_context_get_metrics(pango_layout_get_context(L.Layout),
                                                    pango_layout_get_font_description(L.Layout), nullptr);
    const double Under = double(pango_font_metrics_get_underline_position(M)) / PANGO_SCALE;
    const double UnderThickness = double(pango_font_metrics_get_underline_thickness(M)) / PANGO_SCALE;
    const double Strike = double(pango_font_metrics_get_strikethrough_position(M)) / PANGO_SCALE;
    const double StrikeThickness = double(pango_font_metrics_get_strikethrough_thickness(M)) / PANGO_SCALE;
    pango_font_metrics_unref(M);
    PangoLayoutIter* It = pango_layout_get_iter(L.Layout);
    for (int Index = 0; Index < L.Lines; ++Index) {
        PangoLayoutLine* Line = pango_layout_iter_get_line_readonly(It);
        const double Baseline = L.Y + double(pango_layout_iter_get_baseline(It)) / PANGO_SCALE;
        const TGlyphPlaces Places(Line);
        for (const TDecoration& D : L.Decorations) {
            const double Top = Baseline - (D.StrikeOut ? Strike : Under);
            for (auto [Left, Right] : Places.Ranges(D.Start, D.End))
                DecorationBar(Cr, L.X + double(Left) / PANGO_SCALE, L.X + double(Right) / PANGO_SCALE, Top,
                              D.StrikeOut ? StrikeThickness : UnderThickness, Snap);
        }
        if (!pango_layout_iter_next_line(It)) break;
    }
    pango_layout_iter_free(It);
}

bool SmoothText(const GpGraphics* G) {
    if (!G) return true;
    TextRenderingHint H = G->State.TextHint;
    return H != TextRenderingHint::TextRenderingHintSingleBitPerPixel &&
           H != TextRenderingHint::TextRenderingHintSingleBitPerPixelGridFit;
}

Status FamilyMetric(const GpFontFamily* Family, INT Style, UINT16* Out, int Which) {
    GP_CHECK(Family && Out);
    std::lock_guard Guard(TextLock());
    // Design units of a 2048-unit em, from the font's own metrics.
    PangoFontDescription* D = Description(Family->Installed, Style, 2048);
    PangoFontMetrics* M = pango_context_get_metrics(Contexts().Smooth, D, nullptr);
    int Ascent = pango_font_metrics_get_ascent(M) / PANGO_SCALE, Descent = pango_font_metrics_get_descent(M) / PANGO_SCALE;
    int Height = pango_font_metrics_get_height(M) / PANGO_SCALE;
    pango_font_metrics_unref(M);
    pango_font_description_free(D);
    int Values[] = {2048, Ascent, Descent, std::max(Height, Ascent + Descent)};
    *Out = UINT16(Values[Which]);
    return Status::Ok;
}

}  // namespace

String TextOf(LPCSTR Text, INT Length) {
    if (!Text) return {};
    return Length < 0 ? String(Text) : String(Text, strnlen(Text, std::size_t(Length)));
}

Status GdipCreateFontFamilyFromName(LPCSTR Name, GpFontCollection*, GpFontFamily** Family) {
    GP_CHECK(Name);
    return NewFamily(Name, Family);
}

namespace {
// A generic family keeps GDI+'s name and draws with the font that stands in for Face.
Status Generic(const char* Name, const char* Face, GpFontFamily** Family) {
    GP_CHECK(Family);
    std::lock_guard Guard(TextLock());
    *Family = new GpFontFamily{Name, GdiStandInFamily(Face)};
    return Status::Ok;
}
}  // namespace

Status GdipGetGenericFontFamilySansSerif(GpFontFamily** Family) { return Generic("Microsoft Sans Serif", "Arial", Family); }
Status GdipGetGenericFontFamilySerif(GpFontFamily** Family) { return Generic("Times New Roman", "Times New Roman", Family); }
Status GdipGetGenericFontFamilyMonospace(GpFontFamily** Family) { return Generic("Courier New", "Courier New", Family); }

Status GdipCloneFontFamily(GpFontFamily* Family, GpFontFamily** Clone) {
    GP_CHECK(Family && Clone);
    *Clone = new GpFontFamily(*Family);
    return Status::Ok;
}

Status GdipDeleteFontFamily(GpFontFamily* Family) {
    GP_CHECK(Family);
    delete Family;
    return Status::Ok;
}

Status GdipGetFamilyName(const GpFontFamily* Family, LPSTR Name, WORD) {
    GP_CHECK(Family && Name);
    std::size_t N = std::min<std::size_t>(Family->Name.size(), LF_FACESIZE - 1);
    std::memcpy(Name, Family->Name.data(), N);
    Name[N] = 0;
    return Status::Ok;
}

Status GdipIsStyleAvailable(const GpFontFamily* Family, INT, BOOL* Result) {
    GP_CHECK(Family && Result);
    *Result = TRUE;  // fontconfig synthesises bold and italic where a face lacks them
    return Status::Ok;
}

Status GdipGetEmHeight(const GpFontFamily* Family, INT Style, UINT16* EmHeight) { return FamilyMetric(Family, Style, EmHeight, 0); }
Status GdipGetCellAscent(const GpFontFamily* Family, INT Style, UINT16* Ascent) { return FamilyMetric(Family, Style, Ascent, 1); }
Status GdipGetCellDescent(const GpFontFamily* Family, INT Style, UINT16* Descent) { return FamilyMetric(Family, Style, Descent, 2); }
Status GdipGetLineSpacing(const GpFontFamily* Family, INT Style, UINT16* Spacing) { return FamilyMetric(Family, Style, Spacing, 3); }

Status GdipCreateFont(const GpFontFamily* Family, REAL EmSize, INT Style, Unit_ Unit, GpFont** Font) {
    GP_CHECK(Family && Font && EmSize > 0 && ValidUnit(Unit) && Unit != Unit_::UnitDisplay);
    *Font = new GpFont{*Family, EmSize, Style & 15, Unit};
    return Status::Ok;
}

Status GdipCreateFontFromDC(HDC Dc, GpFont** Font) {
    GP_CHECK(Dc && Font);
    char Face[LF_FACESIZE] = {};
    TEXTMETRIC M;
    if (!GetTextFace(Dc, LF_FACESIZE, Face) || !GetTextMetrics(Dc, &M)) return Status::InvalidParameter;
    GpFontFamily* Family = nullptr;
    Status S = NewFamily(Face, &Family);
    if (S != Status::Ok) S = NewFamily("Arial", &Family);
    if (S != Status::Ok) return S;
    INT Style = (M.tmWeight >= FW_BOLD ? FontStyleBold : 0) | (M.tmItalic ? FontStyleItalic : 0) |
                (M.tmUnderlined ? FontStyleUnderline : 0) | (M.tmStruckOut ? FontStyleStrikeout : 0);
    S = GdipCreateFont(Family, REAL(M.tmHeight - M.tmInternalLeading), Style, Unit_::UnitPixel, Font);
    delete Family;
    return S;
}

Status GdipCloneFont(GpFont* Font, GpFont** Clone) {
    GP_CHECK(Font && Clone);
    *Clone = new GpFont(*Font);
    return Status::Ok;
}

Status GdipDeleteFont(GpFont* Font) {
    GP_CHECK(Font);
    delete Font;
    return Status::Ok;
}

Status GdipGetFamily(GpFont* Font, GpFontFamily** Family) {
    GP_CHECK(Font && Family);
    *Family = new GpFontFamily(Font->Family);
    return Status::Ok;
}

Status GdipGetFontStyle(GpFont* Font, INT* Style) {
    GP_CHECK(Font && Style);
    *Style = Font->Style;
    return Status::Ok;
}

Status GdipGetFontSize(GpFont* Font, REAL* Size) {
    GP_CHECK(Font && Size);
    *Size = Font->EmSize;
    return Status::Ok;
}

Status GdipGetFontUnit(GpFont* Font, Unit_* Unit) {
    GP_CHECK(Font && Unit);
    *Unit = Font->Unit;
    return Status::Ok;
}

Status GdipGetFontHeight(const GpFont* Font, const GpGraphics* Graphics, REAL* Height) {
    GP_CHECK(Font && Height);
    UINT16 Em = 0, Spacing = 0;
    GdipGetEmHeight(&Font->Family, Font->Style, &Em);
    GdipGetLineSpacing(&Font->Family, Font->Style, &Spacing);
    *Height = REAL(EmPixels(*Font, Graphics ? Graphics->Dpi() : 96) * Spacing / Em);
    return Status::Ok;
}

// ---------------------------------------------------------------------------------------------
// String formats

Status GdipCreateStringFormat(INT Flags, LANGID Language, GpStringFormat** Format) {
    GP_CHECK(Format);
    *Format = new GpStringFormat;
    (*Format)->Flags = Flags;
    (*Format)->Language = Language;
    return Status::Ok;
}

Status GdipStringFormatGetGenericDefault(GpStringFormat** Format) { return GdipCreateStringFormat(0, 0, Format); }

Status GdipStringFormatGetGenericTypographic(GpStringFormat** Format) {
    Status S = GdipCreateStringFormat(StringFormatFlagsNoFitBlackBox | StringFormatFlagsLineLimit | StringFormatFlagsNoClip, 0, Format);
    if (S == Status::Ok) {
        (*Format)->Trimming = StringTrimming::StringTrimmingNone;
        (*Format)->Typographic = true;
    }
    return S;
}

Status GdipCloneStringFormat(const GpStringFormat* Format, GpStringFormat** Clone) {
    GP_CHECK(Format && Clone);
    *Clone = new GpStringFormat(*Format);
    return Status::Ok;
}

Status GdipDeleteStringFormat(GpStringFormat* Format) {
    GP_CHECK(Format);
    delete Format;
    return Status::Ok;
}

namespace {
bool ValidAlign(StringAlignment A) { return INT(A) >= 0 && A <= StringAlignment::StringAlignmentFar; }
}  // namespace

#define FORMAT_PROPERTY(Name, Type, Field, Valid)                      \
    Status GdipSetStringFormat##Name(GpStringFormat* Format, Type Value) { \
        GP_CHECK(Format && (Valid));                                   \
        Format->Field = Value;                                         \
        return Status::Ok;                                             \
    }                                                                  \
    Status GdipGetStringFormat##Name(GpStringFormat* Format, Type* Value) { \
        GP_CHECK(Format && Value);                                     \
        *Value = Format->Field;                                        \
        return Status::Ok;                                             \
    }

FORMAT_PROPERTY(Align, StringAlignment, Align, ValidAlign(Value))
FORMAT_PROPERTY(LineAlign, StringAlignment, LineAlign, ValidAlign(Value))
FORMAT_PROPERTY(Trimming, StringTrimming, Trimming, INT(Value) >= 0 && Value <= StringTrimming::StringTrimmingEllipsisPath)
FORMAT_PROPERTY(Flags, INT, Flags, true)
FORMAT_PROPERTY(HotkeyPrefix, INT, Prefix, Value >= 0 && Value <= INT(HotkeyPrefix::HotkeyPrefixHide))

Status GdipSetStringFormatTabStops(GpStringFormat* Format, REAL FirstTabOffset, INT Count, const REAL* TabStops) {
    GP_CHECK(Format && Count >= 0 && (Count == 0 || TabStops));
    Format->FirstTabOffset = FirstTabOffset;
    Format->TabStops.assign(TabStops, TabStops + Count);
    return Status::Ok;
}

Status GdipSetStringFormatMeasurableCharacterRanges(GpStringFormat* Format, INT Count, const CharacterRange* Ranges) {
    GP_CHECK(Format && Count >= 0 && Count <= 32 && (Count == 0 || Ranges));
    Format->Ranges.assign(Ranges, Ranges + Count);
    return Status::Ok;
}

// ---------------------------------------------------------------------------------------------
// Drawing and measuring

Status GdipDrawString(GpGraphics* Graphics, LPCSTR String, INT Length, const GpFont* Font, const GpRectF* LayoutRect,
                      const GpStringFormat* Format, const GpBrush* Brush) {
    GP_CHECK(Graphics && String && Font && LayoutRect && Brush && Length >= -1);
    std::lock_guard Guard(TextLock());
    const auto Kept = LaidOut(TextOf(String, Length), *Font, Graphics->Dpi(), *LayoutRect, Format, SmoothText(Graphics), true);
    const TLaidOut& L = *Kept;
    bool Clip = LayoutRect->Width > 0 && LayoutRect->Height > 0 && !(Format && (Format->Flags & StringFormatFlagsNoClip));
    const bool Smooth = SmoothText(Graphics);
    return Paint(Graphics, [&](cairo_t* Cr) {
        // Text follows the text-rendering hint, not the smoothing mode of shapes.
        cairo_set_antialias(Cr, Smooth ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
        if (Clip) {
            cairo_rectangle(Cr, LayoutRect->X, LayoutRect->Y, LayoutRect->Width, LayoutRect->Height);
            cairo_clip(Cr);
        }
        cairo_pattern_t* P = Brush->Pattern(Graphics->ToDevice(), VisibleArea(Cr));
        cairo_set_source(Cr, P);
        cairo_pattern_destroy(P);
        cairo_move_to(Cr, L.X, L.Y);
        if (Format && (Format->Flags & StringFormatFlagsLineLimit) && L.Lines < pango_layout_get_line_count(L.Layout)) {
            double Y = L.Y;
            for (int I = 0; I < L.Lines; ++I) {
                PangoLayoutLine* Line = pango_layout_get_line_readonly(L.Layout, I);
                PangoRectangle R;
                pango_layout_line_get_extents(Line, nullptr, &R);
                cairo_move_to(Cr, L.X + double(R.x) / PANGO_SCALE, Y - double(R.y) / PANGO_SCALE);
                pango_cairo_show_layout_line(Cr, Line);
                Y += double(R.height) / PANGO_SCALE;
            }
        } else
            pango_cairo_show_layout(Cr, L.Layout);
        cairo_new_path(Cr);
        AddDecorations(Cr, L, true);
        cairo_fill(Cr);
    });
}

Status GdipMeasureString(GpGraphics* Graphics, LPCSTR String, INT Length, const GpFont* Font, const GpRectF* LayoutRect,
                         const GpStringFormat* Format, GpRectF* BoundingBox, INT* CodepointsFitted, INT* LinesFilled) {
    GP_CHECK(Graphics && String && Font && LayoutRect && BoundingBox && Length >= -1);
    std::lock_guard Guard(TextLock());
    const auto L = LaidOut(TextOf(String, Length), *Font, Graphics->Dpi(), *LayoutRect, Format, SmoothText(Graphics), true);
    *BoundingBox = L->Box;
    if (CodepointsFitted) *CodepointsFitted = L->Fitted;
    if (LinesFilled) *LinesFilled = L->Lines;
    return Status::Ok;
}

Status GdipMeasureCharacterRanges(GpGraphics* Graphics, LPCSTR String, INT Length, const GpFont* Font,
                                  const GpRectF* LayoutRect, const GpStringFormat* Format, INT RegionCount,
                                  GpRegion** Regions) {
    GP_CHECK(Graphics && String && Font && LayoutRect && Format && Regions && Length >= -1);
    GP_CHECK(RegionCount >= INT(Format->Ranges.size()));
    std::lock_guard Guard(TextLock());
    ::String Text = TextOf(String, Length);
    GP_CHECK(Format->Prefix == INT(HotkeyPrefix::HotkeyPrefixNone) || Text.find('&') == ::String::npos);
    const auto Kept = LaidOut(Text, *Font, Graphics->Dpi(), *LayoutRect, Format, SmoothText(Graphics), false);
    const TLaidOut& L = *Kept;
    INT Chars = INT(g_utf8_strlen(Text.c_str(), Text.size()));
    for (std::size_t R = 0; R < Format->Ranges.size(); ++R) {
        GP_CHECK(Regions[R]);
        const CharacterRange& Range = Format->Ranges[R];
        GP_CHECK(Range.First >= 0 && Range.Length >= 0 && Range.First + Range.Length <= Chars);
        GpRegion* Out = Regions[R];
        GdipSetEmpty(Out);
        const char* Shown = pango_layout_get_text(L.Layout);  // a symbol face's characters are longer
        for (INT C = Range.First; C < Range.First + Range.Length; ++C) {
            int Byte = int(g_utf8_offset_to_pointer(Shown, C) - Shown);
            PangoRectangle Pos;
            pango_layout_index_to_pos(L.Layout, Byte, &Pos);
            GpRectF Box{REAL(L.X + double(std::min(Pos.x, Pos.x + Pos.width)) / PANGO_SCALE),
                        REAL(L.Y + double(Pos.y) / PANGO_SCALE), REAL(std::abs(Pos.width) / double(PANGO_SCALE)),
                        REAL(double(Pos.height) / PANGO_SCALE)};
            GdipCombineRegionRect(Out, &Box, CombineMode::CombineModeUnion);
        }
    }
    return Status::Ok;
}

Status GdipAddPathString(GpPath* Path, LPCSTR String, INT Length, const GpFontFamily* Family, INT Style, REAL EmSize,
                         const GpRectF* LayoutRect, const GpStringFormat* Format) {
    GP_CHECK(Path && String && LayoutRect && EmSize > 0 && Length >= -1);
    std::lock_guard Guard(TextLock());
    GpFontFamily Generic;
    if (!Family) {
        GpFontFamily* Sans = nullptr;
        if (GdipGetGenericFontFamilySansSerif(&Sans) != Status::Ok) return Status::FontFamilyNotFound;
        Generic = *Sans;
        delete Sans;
        Family = &Generic;
    }
    GpFont Font{*Family, EmSize, Style & 15, Unit_::UnitWorld};
    const auto Kept = LaidOut(TextOf(String, Length), Font, 96, *LayoutRect, Format, true, false);
    const TLaidOut& L = *Kept;
    cairo_surface_t* S = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    cairo_t* Cr = cairo_create(S);
    cairo_move_to(Cr, L.X, L.Y);
    pango_cairo_layout_path(Cr, L.Layout);
    AddDecorations(Cr, L, false);
    PathFromCairo(Cr, *Path);
    cairo_destroy(Cr);
    cairo_surface_destroy(S);
    Path->NewFigure = true;
    return Status::Ok;
}
