// Fonts over pango and fontconfig. Windows face names map to metric-compatible installed
// families; metrics come from the font files' own tables at whole-pixel sizes with unhinted
// outlines and whole-pixel advances, so the same font measures the same on every machine.
#include <hb.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstring>

#include "platform/gdi/GdiPrivate.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/UTF8.h"

namespace {

constexpr int MaxShapedPerFont = 512;
constexpr std::size_t MaxSharedFonts = 64;
constexpr LONG DefaultCellHeight = 16;
// The largest em a font is made in, in pixels (the font engine keeps sizes in 16 bits): a larger
// height, as a document from outside may ask for, takes it.
constexpr double MaxEm = 65535;

struct TPango {
    PangoFontMap* Map = nullptr;
    PangoContext* Ltr = nullptr;
    PangoContext* Rtl = nullptr;
};

PangoContext* NewContext(PangoFontMap* Map, PangoDirection Direction) {
    PangoContext* C = pango_font_map_create_context(Map);
    cairo_font_options_t* O = cairo_font_options_create();
    cairo_font_options_set_antialias(O, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(O, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(O, CAIRO_HINT_METRICS_ON);
    cairo_font_options_set_subpixel_order(O, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    pango_cairo_context_set_font_options(C, O);
    cairo_font_options_destroy(O);
    pango_cairo_context_set_resolution(C, 96);
    pango_context_set_round_glyph_positions(C, TRUE);
    pango_context_set_base_dir(C, Direction);
    pango_context_set_language(C, pango_language_from_string("en-us"));
    return C;
}

TPango& Pango() {
    static TPango* P = [] {
        AwaitFontConfiguration();
        auto* New = new TPango;  // lives for the process: layouts in caches refer to it
        New->Map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
        New->Ltr = NewContext(New->Map, PANGO_DIRECTION_LTR);
        New->Rtl = NewContext(New->Map, PANGO_DIRECTION_RTL);
        return New;
    }();
    return *P;
}

// The installed families, sorted; listed when first asked, as listing waits for the font
// configuration, which the faces the platform's names stand for never need.
const std::vector<String>& InstalledFamilies() {
    static const std::vector<String>* Families = [] {
        auto* New = new std::vector<String>;
        PangoFontFamily** List = nullptr;
        int N = 0;
        pango_font_map_list_families(Pango().Map, &List, &N);
        for (int I = 0; I < N; ++I) New->push_back(pango_font_family_get_name(List[I]));
        g_free(List);
        std::sort(New->begin(), New->end());
        return New;
    }();
    return *Families;
}

String InstalledFamily(const String& Name) {
    for (const String& F : InstalledFamilies())
        if (SameText(F, Name)) return F;
    return {};
}

String FamilyFor(const String& Face) {
    String Family = GdiStandInFamily(Face);
    return Family.empty() ? "DejaVu Sans" : Family;
}

// The tables of a face that GDI's metrics come from, in font units.
struct TFaceTables {
    double Upem = 2048;
    double WinAscent = 0, WinDescent = 0, AvgCharWidth = 0;
    double HheaAscent = 0, HheaDescent = 0, LineGap = 0, MaxAdvance = 0;
    double UnderlinePosition = -150, UnderlineThickness = 100, StrikeOutPosition = 500, StrikeOutSize = 100;
    bool Valid = false;
};

int ReadS16(const char* D, int At) { return int16_t((uint8_t(D[At]) << 8) | uint8_t(D[At + 1])); }
int ReadU16(const char* D, int At) { return (uint8_t(D[At]) << 8) | uint8_t(D[At + 1]); }

// The average character width as the platform's fonts state it: the advances of the lowercase
// letters and the space, weighted by their frequency in English text.
double WeightedAverageWidth(hb_font_t* Font, double Upem) {
    static const int Weights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                    56, 17, 4,  49, 56, 71,  31, 10, 18, 3, 18, 2, 166};
    int XScale = 0, YScale = 0;
    hb_font_get_scale(Font, &XScale, &YScale);
    double Sum = 0;
    for (int I = 0; I < 27; ++I) {
        hb_codepoint_t Glyph = 0;
        if (!hb_font_get_nominal_glyph(Font, I < 26 ? 'a' + I : ' ', &Glyph)) return 0;
        Sum += Weights[I] * double(hb_font_get_glyph_h_advance(Font, Glyph));
    }
    return XScale ? Sum / 1000 * Upem / XScale : 0;
}

// The face's tables hold the same numbers at every size, and the average width is measured at one
// scale, so that the font they are read from may be the one the texts are laid out in.
TFaceTables ReadTables(PangoFont* Font) {
    TFaceTables T;
    hb_face_t* Face = hb_font_get_face(pango_font_get_hb_font(Font));
    T.Upem = hb_face_get_upem(Face);
    hb_blob_t* Os2 = hb_face_reference_table(Face, HB_TAG('O', 'S', '/', '2'));
    hb_blob_t* Hhea = hb_face_reference_table(Face, HB_TAG('h', 'h', 'e', 'a'));
    unsigned Os2Length = 0, HheaLength = 0;
    const char* O = hb_blob_get_data(Os2, &Os2Length);
    const char* H = hb_blob_get_data(Hhea, &HheaLength);
    if (O && H && Os2Length >= 78 && HheaLength >= 12) {
        T.AvgCharWidth = ReadS16(O, 2);
        T.WinAscent = ReadU16(O, 74);
        T.WinDescent = ReadU16(O, 76);
        T.HheaAscent = ReadS16(H, 4);
        T.HheaDescent = ReadS16(H, 6);
        T.LineGap = ReadS16(H, 8);
        T.MaxAdvance = ReadU16(H, 10);
        T.Valid = T.WinAscent + T.WinDescent > 0;
    }
    hb_font_t* Measured = hb_font_create(Face);
    hb_font_set_scale(Measured, 100 * PANGO_SCALE, 100 * PANGO_SCALE);
    if (double Weighted = WeightedAverageWidth(Measured, T.Upem); Weighted > 0) T.AvgCharWidth = Weighted;
    hb_font_destroy(Measured);
    if (O && Os2Length >= 30) T.StrikeOutSize = ReadS16(O, 26), T.StrikeOutPosition = ReadS16(O, 28);
    hb_blob_t* Post = hb_face_reference_table(Face, HB_TAG('p', 'o', 's', 't'));
    unsigned PostLength = 0;
    if (const char* P = hb_blob_get_data(Post, &PostLength); P && PostLength >= 12)
        T.UnderlinePosition = ReadS16(P, 8), T.UnderlineThickness = ReadS16(P, 10);
    hb_blob_destroy(Post);
    hb_blob_destroy(Os2);
    hb_blob_destroy(Hhea);
    return T;
}

PangoFont* LoadFont(const PangoFontDescription* D) {
    return pango_font_map_load_font(Pango().Map, Pango().Ltr, D);
}

LONG Scaled(double FontUnits, double Em, double Upem) { return LONG(Round(FontUnits * Em / Upem)); }

void BuildFont(const LOGFONT& L, TGdiFontData& D) {
    D.Family = FamilyFor(L.lfFaceName);
    D.SymbolFace = IsSymbolFace(L.lfFaceName);
    D.Description = pango_font_description_new();
    pango_font_description_set_family(D.Description, D.Family.c_str());
    pango_font_description_set_weight(D.Description, PangoWeight(L.lfWeight > 0 ? std::clamp<LONG>(L.lfWeight, 100, 1000) : FW_NORMAL));
    pango_font_description_set_style(D.Description, L.lfItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // Negative heights give the em, positive ones the cell (ascent + descent), which takes the
    // face's tables to turn into the em. An em known beforehand loads the font the texts are laid
    // out in once, not a second one just to read the tables.
    const LONG Height = L.lfHeight == 0 ? DefaultCellHeight : L.lfHeight;
    const double ProbeEm = Height < 0 ? std::min(-double(Height), MaxEm) : 100;
    pango_font_description_set_absolute_size(D.Description, ProbeEm * PANGO_SCALE);
    PangoFont* Probe = LoadFont(D.Description);
    TFaceTables T = ReadTables(Probe);
    g_object_unref(Probe);
    if (!T.Valid) T.WinAscent = T.Upem * 0.9, T.WinDescent = T.Upem * 0.2, T.AvgCharWidth = T.Upem / 2;
    const double Em = Height < 0 ? ProbeEm
                                 : std::min<double>(std::max<Int64>(1, Round(Height * T.Upem / (T.WinAscent + T.WinDescent))), MaxEm);
    pango_font_description_set_absolute_size(D.Description, Em * PANGO_SCALE);

    TEXTMETRIC& M = D.Metrics;
    M.tmAscent = Scaled(T.WinAscent, Em, T.Upem);
    M.tmDescent = Scaled(T.WinDescent, Em, T.Upem);
    M.tmHeight = M.tmAscent + M.tmDescent;
    M.tmInternalLeading = M.tmHeight - LONG(Em);
    double Gap = T.LineGap - ((T.WinAscent + T.WinDescent) - (T.HheaAscent - T.HheaDescent));
    M.tmExternalLeading = std::max<LONG>(0, Scaled(Gap, Em, T.Upem));
    M.tmAveCharWidth = Scaled(T.AvgCharWidth, Em, T.Upem);
    M.tmMaxCharWidth = Scaled(T.MaxAdvance, Em, T.Upem);
    M.tmWeight = L.lfWeight > 0 ? L.lfWeight : FW_NORMAL;
    M.tmItalic = L.lfItalic ? 1 : 0;
    M.tmUnderlined = L.lfUnderline ? 1 : 0;
    M.tmStruckOut = L.lfStrikeOut ? 1 : 0;
    M.tmDigitizedAspectX = M.tmDigitizedAspectY = 96;
    M.tmFirstChar = ' ';
    M.tmLastChar = '~';
    M.tmDefaultChar = '?';
    M.tmBreakChar = ' ';
    bool Fixed = D.Family.find("Mono") != String::npos;
    BYTE Family = Fixed ? FF_MODERN : D.Family.find("Serif") != String::npos ? FF_ROMAN : FF_SWISS;
    // The platform's TMPF_FIXED_PITCH bit means the opposite of its name.
    M.tmPitchAndFamily = BYTE(Family | TMPF_TRUETYPE | TMPF_VECTOR | (Fixed ? 0 : TMPF_FIXED_PITCH));
    M.tmCharSet = L.lfCharSet == DEFAULT_CHARSET ? ANSI_CHARSET : L.lfCharSet;

    D.Attributes = pango_attr_list_new();
    // GDI neither kerns nor forms ligatures, and widths of substrings must add up.
    pango_attr_list_insert(D.Attributes, pango_attr_font_features_new("kern 0, liga 0, clig 0"));
    D.UnderlineOffset = std::max<LONG>(1, Scaled(-T.UnderlinePosition, Em, T.Upem));
    D.UnderlineThickness = std::max<LONG>(1, Scaled(T.UnderlineThickness, Em, T.Upem));
    D.StrikeOutOffset = std::max<LONG>(1, Scaled(T.StrikeOutPosition, Em, T.Upem));
    D.StrikeOutThickness = std::max<LONG>(1, Scaled(T.StrikeOutSize, Em, T.Upem));
    D.Angle = L.lfEscapement * M_PI / 1800.0;
    D.Built = true;
}

std::vector<int> ByteExtents(PangoLayout* Layout, const String& Text) {
    std::vector<Int64> Advance(Text.size() + 1, 0);
    PangoLayoutLine* Line = pango_layout_get_line_readonly(Layout, 0);
    for (GSList* R = Line ? Line->runs : nullptr; R; R = R->next) {
        auto* Run = static_cast<PangoGlyphItem*>(R->data);
        for (int G = 0; G < Run->glyphs->num_glyphs; ++G) {
            std::size_t At = std::size_t(Run->item->offset + Run->glyphs->log_clusters[G]);
            if (At < Text.size()) Advance[At] += Run->glyphs->glyphs[G].geometry.width;
        }
    }
    // A character's advance is counted at its first byte, so its other bytes share its extent. A
    // line reaches as far as pango's units do (about 2 million px, as a very large font may ask
    // for): what lies beyond ends there.
    std::vector<int> Extents(Text.size());
    Int64 Sum = 0;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        Sum += Advance[I];
        Extents[I] = int((std::min<Int64>(Sum, INT_MAX) + PANGO_SCALE / 2) >> 10);
    }
    return Extents;
}

// The glyphs of the layout's line with the positions pango's cairo renderer gives them.
void CollectGlyphs(TShapedText& S) {
    PangoLayoutLine* Line = pango_layout_get_line_readonly(S.Layout, 0);
    Int64 RunX = 0;
    for (GSList* R = Line ? Line->runs : nullptr; R; R = R->next) {
        auto* Run = static_cast<PangoGlyphItem*>(R->data);
        cairo_scaled_font_t* Font = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(Run->item->analysis.font));
        if (!Font || cairo_scaled_font_status(Font) != CAIRO_STATUS_SUCCESS) {
            S.Direct = false;
            return;
        }
        TShapedText::TGlyphRun Glyphs{Font, {}};
        Int64 X = RunX;
        for (int G = 0; G < Run->glyphs->num_glyphs; ++G) {
            const PangoGlyphInfo& Info = Run->glyphs->glyphs[G];
            if (Info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
                if (Info.glyph != (0x20 | PANGO_GLYPH_UNKNOWN_FLAG)) {  // a space shows nothing, a box
                    S.Direct = false;
                    return;
                }
            } else if (Info.glyph != PANGO_GLYPH_EMPTY) {
                Glyphs.Glyphs.push_back({Info.glyph, double(X + Info.geometry.x_offset) / PANGO_SCALE,
                                         double(Info.geometry.y_offset) / PANGO_SCALE});
            }
            X += Info.geometry.width;
        }
        RunX = X;
        S.Runs.push_back(std::move(Glyphs));
    }
    PangoRectangle Ink;
    pango_layout_line_get_pixel_extents(Line, &Ink, nullptr);
    S.Ink = {Ink.x, Ink.y, Ink.x + Ink.width, Ink.y + Ink.height};
}

// The extents of Source's bytes from those of Shown, the same characters in other encodings.
std::vector<int> SourceExtents(const std::vector<int>& ShownExtents, const String& Source, const String& Shown) {
    std::vector<int> Extents(Source.size());
    const char* S = Source.c_str();
    const char* T = Shown.c_str();
    while (std::size_t(S - Source.c_str()) < Source.size() && std::size_t(T - Shown.c_str()) < Shown.size()) {
        const char* Next = g_utf8_next_char(S);
        for (const char* B = S; B < Next && std::size_t(B - Source.c_str()) < Source.size(); ++B)
            Extents[std::size_t(B - Source.c_str())] = ShownExtents[std::size_t(T - Shown.c_str())];
        S = Next;
        T = g_utf8_next_char(T);
    }
    return Extents;
}

// Symbol's letters (0x41 to 0x7A) and the characters it shows for them.
constexpr gunichar SymbolLetters[] = {
    0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C,
    0x039D, 0x039F, 0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396,
    '[',    0x2234, ']',    0x22A5, '_',    '`',    0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,
    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4,
    0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6};

gunichar SymbolCharacter(gunichar Code) {
    if (Code >= 0xF020 && Code <= 0xF0FF) Code -= 0xF000;
    if (Code >= 0x41 && Code <= 0x7A) return SymbolLetters[Code - 0x41];
    if (Code == 0xB7) return 0x2022;
    return Code;
}

// Symbol is a design of the Times family; its Greek and bullets are in Liberation Serif too.
constexpr std::pair<const char*, const char*> FaceAliases[] = {
    {"Arial", "Liberation Sans"},          {"Tahoma", "Liberation Sans"},
    {"Segoe UI", "Liberation Sans"},       {"MS Sans Serif", "Liberation Sans"},
    {"Verdana", "Liberation Sans"},        {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},    {"Symbol", "Liberation Serif"}};

std::atomic<void (*)()> FontConfigurationWait{nullptr};

}  // namespace

void SetFontConfigurationWait(void (*Wait)()) { FontConfigurationWait = Wait; }

void AwaitFontConfiguration() {
    if (void (*Wait)() = FontConfigurationWait.load()) Wait();
}

bool IsSymbolFace(const String& Face) { return SameText(Face, "Symbol"); }

String SymbolFaceText(const String& Text) {
    String Out;
    Out.reserve(Text.size() + Text.size() / 2);
    const String Valid = ReplaceInvalidUTF8(Text);
    for (const char* P = Valid.c_str(); *P; P = g_utf8_next_char(P)) {
        char Utf8[6];
        Out.append(Utf8, std::size_t(g_unichar_to_utf8(SymbolCharacter(g_utf8_get_char(P)), Utf8)));
    }
    return Out;
}

String GdiStandInFamily(const String& Face) {
    for (auto [Windows, Ours] : FaceAliases)
        if (SameText(Face, Windows)) return Ours;
    return InstalledFamily(Face);
}

std::vector<String> GdiStandInFaces() {
    std::vector<String> Faces;
    for (auto [Windows, Ours] : FaceAliases)
        if (!InstalledFamily(Ours).empty()) Faces.push_back(Windows);
    return Faces;
}

std::recursive_mutex& TextLock() {
    static std::recursive_mutex M;
    return M;
}

TShapedText::~TShapedText() {
    if (Layout) g_object_unref(Layout);
}

TGdiFontData::~TGdiFontData() {
    for (auto& Texts : Shaped) Texts.clear();
    if (Attributes) pango_attr_list_unref(Attributes);
    if (Description) pango_font_description_free(Description);
}

TGdiFont::~TGdiFont() {
    std::lock_guard Guard(TextLock());
    FData.reset();
}

namespace {
std::atomic<std::size_t> LongestText{0};
}

std::size_t GdiShowableCharacters(double Em, double Width, double Height) {
    static constexpr double WidestSurface = 32767, Times = 4;
    const auto Side = [](double Pixels) { return Pixels > 0 ? std::min(Pixels, WidestSurface) : WidestSurface; };
    Em = std::max(Em, 1.0);
    return std::size_t(std::ceil(Times * (Side(Width) / (Em / 4) + 1) * (Side(Height) / Em + 1)));
}

std::size_t GdiShowableBytes(std::string_view Text, double Em, double Width, double Height) {
    // GDI and GDI+ lay text out under locks of their own.
    std::size_t Seen = LongestText;
    while (Seen < Text.size() && !LongestText.compare_exchange_weak(Seen, Text.size())) continue;
    return GdiTextStart(Text, GdiShowableCharacters(Em, Width, Height));
}

std::size_t GdiTextStart(std::string_view Text, std::size_t Characters) {
    if (Characters >= Text.size()) return Text.size();
    // Counted as the layout shows them: a byte of no valid sequence is a character of its own.
    std::size_t I = 0;
    for (std::size_t Count = 0; Count < Characters && I < Text.size(); ++Count) DecodeUTF8(Text, I);
    return I;
}

std::size_t GdiLongestText() { return LongestText; }

void GdiResetLongestText() { LongestText = 0; }

std::shared_ptr<const TShapedText> Shape(TGdiFont& Font, const String& Text, bool RightToLeft) {
    TGdiFontData& D = Font.Data();
    const std::size_t Showable = GdiShowableBytes(Text, D.Metrics.tmHeight, 0, D.Metrics.tmHeight);  // one line
    if (Showable < Text.size()) return Shape(Font, Text.substr(0, Showable), RightToLeft);
    auto& Texts = D.Shaped[RightToLeft];
    auto It = Texts.find(Text);
    if (It != Texts.end()) return It->second;
    if (Texts.size() >= MaxShapedPerFont) Texts.clear();
    auto S = std::make_shared<TShapedText>();
    S->Layout = pango_layout_new(RightToLeft ? Pango().Rtl : Pango().Ltr);
    pango_layout_set_auto_dir(S->Layout, FALSE);
    pango_layout_set_single_paragraph_mode(S->Layout, TRUE);
    pango_layout_set_font_description(S->Layout, D.Description);
    pango_layout_set_attributes(S->Layout, D.Attributes);
    const String Valid = ReplaceInvalidUTF8(Text);
    String Shown = D.SymbolFace ? SymbolFaceText(Valid) : Valid;
    // A tab is output as a blank: tab stops are DrawText's business (it lays expanded tabs out in
    // segments), and pango's own cost the square of their number.
    std::replace(Shown.begin(), Shown.end(), '\t', ' ');
    pango_layout_set_text(S->Layout, Shown.data(), int(Shown.size()));
    S->Extents = ByteExtents(S->Layout, Shown);
    if (Shown.size() != Valid.size()) S->Extents = SourceExtents(S->Extents, Valid, Shown);
    S->Width = S->Extents.empty() ? 0 : S->Extents.back();
    CollectGlyphs(*S);
    Texts.emplace(Text, S);
    return S;
}

TGdiFont& SelectedFont(TGdiDC& Dc) {
    TGdiFont* F = FindFont(Dc.State.Font);
    return F ? *F : *FindFont(GetStockObject(SYSTEM_FONT));
}

namespace {

// What fonts of one LOGFONT share: building it reads the face's tables, and controls make a new
// handle for the same font on every paint. The fonts made last are kept (bounded), with the texts
// shaped in them.
std::shared_ptr<TGdiFontData> FontDataFor(const LOGFONT& L) {
    static auto* Built = new std::unordered_map<String, std::shared_ptr<TGdiFontData>>;  // lives for the process
    const LONG Numbers[] = {L.lfHeight, L.lfWidth, L.lfEscapement, L.lfOrientation, L.lfWeight};
    const BYTE Bytes[] = {L.lfItalic,        L.lfUnderline,      L.lfStrikeOut, L.lfCharSet,
                          L.lfOutPrecision, L.lfClipPrecision, L.lfQuality,   L.lfPitchAndFamily};
    String Key(reinterpret_cast<const char*>(Numbers), sizeof Numbers);
    Key.append(reinterpret_cast<const char*>(Bytes), sizeof Bytes);
    Key += L.lfFaceName;
    auto It = Built->find(Key);
    if (It != Built->end()) return It->second;
    if (Built->size() >= MaxSharedFonts) Built->clear();
    return Built->emplace(std::move(Key), std::make_shared<TGdiFontData>()).first->second;
}

}  // namespace

TGdiFont::TGdiFont(const LOGFONT& L) : TGdiObject(OBJ_FONT), Log(L) {
    Log.lfFaceName[LF_FACESIZE - 1] = 0;
    FData = FontDataFor(Log);
}

TGdiFontData& TGdiFont::Data() const {
    std::lock_guard Guard(TextLock());
    if (!FData->Built) BuildFont(Log, *FData);
    return *FData;
}

HFONT CreateFontIndirect(const LOGFONT* Font) {
    if (!Font) return nullptr;
    std::lock_guard Guard(TextLock());
    auto F = std::make_unique<TGdiFont>(*Font);
    return ToHandle<HFONT>(GdiAddObject(std::move(F)));
}

HFONT CreateFont(int Height, int Width, int Escapement, int Orientation, int Weight, DWORD Italic, DWORD Underline,
                 DWORD StrikeOut, DWORD CharSet, DWORD OutPrecision, DWORD ClipPrecision, DWORD Quality,
                 DWORD PitchAndFamily, LPCSTR FaceName) {
    LOGFONT L;
    L.lfHeight = Height;
    L.lfWidth = Width;
    L.lfEscapement = Escapement;
    L.lfOrientation = Orientation;
    L.lfWeight = Weight;
    L.lfItalic = BYTE(Italic);
    L.lfUnderline = BYTE(Underline);
    L.lfStrikeOut = BYTE(StrikeOut);
    L.lfCharSet = BYTE(CharSet);
    L.lfOutPrecision = BYTE(OutPrecision);
    L.lfClipPrecision = BYTE(ClipPrecision);
    L.lfQuality = BYTE(Quality);
    L.lfPitchAndFamily = BYTE(PitchAndFamily);
    if (FaceName) std::strncpy(L.lfFaceName, FaceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&L);
}

BOOL GetTextMetrics(HDC Dc, TEXTMETRIC* Metrics) {
    TGdiDC* D = FindDC(Dc);
    if (!D || !Metrics) return FALSE;
    *Metrics = SelectedFont(*D).Data().Metrics;
    return TRUE;
}

int GetTextFace(HDC Dc, int Count, LPSTR Name) {
    TGdiDC* D = FindDC(Dc);
    if (!D) return 0;
    TGdiFont& F = SelectedFont(*D);
    String Face = F.Log.lfFaceName[0] ? String(F.Log.lfFaceName) : F.Data().Family;
    if (!Name) return int(Face.size()) + 1;
    if (Count <= 0) return 0;
    std::size_t N = std::min<std::size_t>(Face.size(), std::size_t(Count - 1));
    std::memcpy(Name, Face.data(), N);
    Name[N] = 0;
    return int(N);
}

BOOL GetCharWidth32(HDC Dc, UINT First, UINT Last, INT* Widths) {
    TGdiDC* D = FindDC(Dc);
    if (!D || !Widths || Last < First) return FALSE;
    std::lock_guard Guard(TextLock());
    TGdiFont& F = SelectedFont(*D);
    for (UINT C = First; C <= Last; ++C) {
        char Utf8[8];
        int N = g_unichar_to_utf8(gunichar(C), Utf8);
        Widths[C - First] = Shape(F, String(Utf8, N))->Width;
    }
    return TRUE;
}

BOOL GetCharABCWidths(HDC Dc, UINT First, UINT Last, ABC* Widths) {
    TGdiDC* D = FindDC(Dc);
    if (!D || !Widths || Last < First) return FALSE;
    std::lock_guard Guard(TextLock());
    TGdiFont& F = SelectedFont(*D);
    for (UINT C = First; C <= Last; ++C) {
        char Utf8[8];
        int N = g_unichar_to_utf8(gunichar(C), Utf8);
        const auto S = Shape(F, String(Utf8, N));
        ABC& W = Widths[C - First];
        const bool Inked = S->Ink.Right > S->Ink.Left;
        W.abcA = Inked ? S->Ink.Left : 0;
        W.abcB = Inked ? UINT(S->Ink.Right - S->Ink.Left) : 0;
        W.abcC = S->Width - W.abcA - int(W.abcB);
    }
    return TRUE;
}

int EnumFontFamiliesEx(HDC Dc, const LOGFONT* Font, FONTENUMPROC Proc, LPARAM Param, DWORD) {
    if (!FindDC(Dc) || !Font || !Proc) return 0;
    std::vector<String> Families;
    {
        std::lock_guard Guard(TextLock());
        Families = InstalledFamilies();
    }
    int Result = 1;
    for (const String& Name : Families) {
        if (Font->lfFaceName[0] && !SameText(Name, Font->lfFaceName)) continue;
        LOGFONT L;
        L.lfHeight = DefaultCellHeight;
        L.lfCharSet = ANSI_CHARSET;
        std::strncpy(L.lfFaceName, Name.c_str(), LF_FACESIZE - 1);
        HFONT H = CreateFontIndirect(&L);
        TEXTMETRIC M = FindFont(H)->Data().Metrics;
        DeleteObject(H);
        L.lfPitchAndFamily = BYTE((M.tmPitchAndFamily & 0xF0) | ((M.tmPitchAndFamily & TMPF_FIXED_PITCH) ? VARIABLE_PITCH : FIXED_PITCH));
        Result = Proc(&L, &M, TRUETYPE_FONTTYPE, Param);
        if (!Result) break;
    }
    return Result;
}
