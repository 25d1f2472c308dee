// The looks of the list box: the presets of every style, the item progress bar per style, and flat
// colour tones.
#include "smooth/VazSmoothListBoxPrivate.h"

using namespace smooth_listbox;

namespace {

constexpr TColor BtnFace = TColor(0xFF00000F), Highlight = TColor(0xFF00000D), InactiveCaption = TColor(0xFF000003);

enum class TBarForm { bfGradient, bfTwoTone, bfTwoToneFlat };

// Four colours of a fill (colour, to, mirror, mirror to) and its border.
struct TFillColors {
    TColor Color, ColorTo, Mirror, MirrorTo, Border;
};

struct TListBoxLook {
    TVexonStyle Style;
    TColor List, ListTo;  // ListTo clNone: a solid list
    TBarForm BarForm;
    TColor Bar, BarTo, BarFont, BarBorder;  // two-tone: Bar above, BarTo below
    TColor Filter, FilterBorder;
    TFillColors Item, Disabled, Selected;
    TGlowMode ItemGlow, SelectedGlow;
    TColor SelectedGlowColor;
    bool WhiteFonts;
};

constexpr TColor N = clNone;
using enum TVexonStyle;
using enum TGlowMode;
using enum TBarForm;

constexpr TListBoxLook Looks[] = {
    {tsOffice2003Blue, 0xFAF1E8, N, bfGradient, 0xD68759, 0x933803, 0xFFFFFF, 0x962D00, 0xFCE1CB, 0x962D00,
     {0xFCE1CB, 0xF5D2B4, N, N, 0xE0A57D}, {0xF2F2F2, 0xB6B6B6, N, N, 0x962D00},
     {0x94E6FB, 0x1595EE, N, N, 0x962D00}, gmNone, gmNone, N, false},
    {tsOffice2003Silver, 0xF7F3F3, N, bfGradient, 0xBDA4A5, 0x957475, 0xFFFFFF, 0x947C7C, 0xECE2E1, 0x947C7C,
     {0xECE2E1, 0xDCCFCF, N, N, 0xB39698}, {0xF2F2F2, 0xB6B6B6, N, N, 0x947C7C},
     {0x94E6FB, 0x1595EE, N, N, 0x947C7C}, gmNone, gmNone, N, false},
    {tsOffice2003Olive, 0xF0F8F6, N, bfGradient, 0x82C0AF, 0x447A63, 0xFFFFFF, 0x588060, 0xCFF0EA, 0x588060,
     {0xCFF0EA, 0xB6E0D5, N, N, 0x8CC0B1}, {0xF2F2F2, 0xB6B6B6, N, N, 0x588060},
     {0x94E6FB, 0x1595EE, N, N, 0x588060}, gmNone, gmNone, N, false},
    {tsOffice2003Classic, 0xFFFFFF, N, bfGradient, 0x808080, 0x808080, 0xFFFFFF, 0x808080, 0xF0F0F0, 0x808080,
     {0xFFFFFF, 0xF0F0F0, N, N, 0xC0C0C0}, {0xF2F2F2, 0xB6B6B6, N, N, 0x808080},
     {0xB59285, 0xB59285, N, N, 0x808080}, gmNone, gmNone, N, false},
    {tsOffice2007Luna, 0xFFF8F2, N, bfGradient, 0xF6E6DA, 0xEACDB7, 0x8B4215, 0xE0B99B, 0xFAEEE4, 0xE0B99B,
     {0xFFF8F2, 0xFFEBDC, 0xFFE0C8, 0xFFEFE2, 0xE0B99B}, {0xF2F2F2, 0xB6B6B6, 0xB6B6B6, 0xF2F2F2, 0xBFBFBF},
     {0xAAD9FF, 0x6EBBFF, 0x42AEFE, 0x7AE1FE, 0x42AEFE}, gmNone, gmNone, N, false},
    {tsOffice2007Obsidian, 0xF2F1F0, N, bfGradient, 0xDCD8D5, 0xB4AAA3, 0x433C37, 0x8D8D8D, 0xEBEAE9, 0x8D8D8D,
     {0xF9F8F8, 0xEAE7E5, 0xDDD8D4, 0xEBE8E6, 0x8D8D8D}, {0xF2F2F2, 0xB6B6B6, 0xB6B6B6, 0xF2F2F2, 0xBFBFBF},
     {0xAAD9FF, 0x6EBBFF, 0x42AEFE, 0x7AE1FE, 0x42AEFE}, gmNone, gmNone, N, false},
    {tsWindowsXP, 0xFFFFFF, N, bfGradient, BtnFace, BtnFace, 0x000000, 0x000000, 0xFFFFFF, 0x000000,
     {0xFFFFFF, 0xFFFFFF, N, N, 0x000000}, {0xF2F2F2, 0xB6B6B6, N, N, 0x000000},
     {InactiveCaption, InactiveCaption, N, N, 0x000000}, gmNone, gmNone, N, false},
    {tsWhidbey, 0xF5F9FA, N, bfGradient, 0xA8C0C0, 0x7E9898, 0xFFFFFF, 0x7E9898, 0xF5F9FA, 0x7E9898,
     {0xF5F9FA, 0xE0E9EA, N, N, 0xA8C0C0}, {0xF2F2F2, 0xB6B6B6, N, N, 0x7E9898},
     {0x94E6FB, 0x1595EE, N, N, 0x7E9898}, gmNone, gmNone, N, false},
    {tsOffice2007Silver, 0xF8F7F6, N, bfGradient, 0xF2F1F0, 0xDDD9D6, 0x5C534C, 0xCCCAC9, 0xF2F1F0, 0xCCCAC9,
     {0xFAFAFA, 0xEDEBEA, 0xE2DEDB, 0xEEECEB, 0xCCCAC9}, {0xF2F2F2, 0xB6B6B6, 0xB6B6B6, 0xF2F2F2, 0xBFBFBF},
     {0xAAD9FF, 0x6EBBFF, 0x42AEFE, 0x7AE1FE, 0x42AEFE}, gmNone, gmNone, N, false},
    {tsWindowsVista, 0xFDF8F1, 0xFCEFD5, bfTwoTone, 0xFDF8F1, 0xFCEFD5, 0x000000, 0xFDDE99, 0xFFFFFF, 0xFDDE99,
     {0xFFFFFF, 0xFFFFFF, N, N, 0xFDDE99}, {0xF7F7F7, 0xF7F7F7, N, N, 0xDEDEDE},
     {0xFEF9F0, 0xFDF0D7, N, N, 0xFEDF9A}, gmNone, gmNone, N, false},
    {tsWindows7, 0xFDF8F1, 0xFCEFD5, bfTwoTone, 0xFCEBDC, 0xFCDBC1, 0x000000, 0xCEA27D, 0xFFFFFF, 0xCEA27D,
     {0xFFFFFF, 0xFFFFFF, N, N, 0xCEA27D}, {0xF7F7F7, 0xF7F7F7, N, N, 0xDEDEDE},
     {0xFCEBDC, 0xFCDBC1, N, N, 0xCEA27D}, gmNone, gmNone, N, false},
    {tsTerminal, 0xFFFFFF, N, bfTwoToneFlat, BtnFace, BtnFace, 0x000000, 0x808080, 0xFFFFFF, 0x808080,
     {0xFFFFFF, 0xFFFFFF, N, N, 0xC0C0C0}, {0xF2F2F2, 0xF2F2F2, N, N, 0xC0C0C0},
     {Highlight, Highlight, N, N, 0x000000}, gmNone, gmNone, N, false},
    {tsOffice2010Blue, 0xFFFFFF, N, bfGradient, 0xFDF6EF, 0xF0DAC7, 0x5B391E, 0xC7B29F, 0xFFFFFF, 0xC7B29F,
     {0xFFFFFF, 0xFDF6EF, N, N, 0xDAC3AE}, {0xF2F2F2, 0xE6E6E6, N, N, 0xC7B29F},
     {0x6CD0FF, N, N, N, 0x308AC2}, gmNone, gmGradient, 0x7BEEFF, false},
    {tsOffice2010Silver, 0xFFFFFF, N, bfGradient, 0xFFFFFF, 0xEDE5E0, 0x5B391E, 0xD2CDC8, 0xFFFFFF, 0xD2CDC8,
     {0xFFFFFF, 0xF7F5F3, N, N, 0xD2CDC8}, {0xF2F2F2, 0xE6E6E6, N, N, 0xD2CDC8},
     {0x6CD0FF, N, N, N, 0x308AC2}, gmNone, gmGradient, 0x7BEEFF, false},
    {tsOffice2010Black, 0xFFFFFF, N, bfGradient, 0xBFBFBF, 0x919191, 0x0D0D0D, 0x6D6D6D, 0xF2F2F2, 0x6D6D6D,
     {0xFFFFFF, 0xEDEDED, N, N, 0x919191}, {0xF2F2F2, 0xE6E6E6, N, N, 0x6D6D6D},
     {0x6CD0FF, N, N, N, 0x308AC2}, gmGradient, gmGradient, 0x7BEEFF, false},
    {tsWindows8, 0xFFFFFF, N, bfGradient, 0xF7F6F5, 0xF7F6F5, 0x000000, 0xE4E3E2, 0xFFFFFF, 0xE4E3E2,
     {0xFFFFFF, 0xFFFFFF, N, N, 0xE4E3E2}, {0xF7F7F7, 0xF7F7F7, N, N, 0xDEDEDE},
     {0xF7E0C9, N, N, N, 0xE4A262}, gmGradient, gmGradient, 0xF7E0C9, false},
    {tsOffice2013White, 0xFFFFFF, N, bfGradient, 0xFFFFFF, 0xFFFFFF, 0x444444, 0xD4D4D4, 0xFFFFFF, 0xD4D4D4,
     {0xFFFFFF, 0xFFFFFF, N, N, 0xD4D4D4}, {0xFFFFFF, 0xFFFFFF, N, N, 0xD4D4D4},
     {0xFCE2C8, N, N, N, 0xE59D56}, gmGradient, gmGradient, 0xFCE2C8, false},
    {tsOffice2013LightGray, 0xFFFFFF, N, bfGradient, 0xF3F3F3, 0xF3F3F3, 0x444444, 0xC6C6C6, 0xFAFAFA, 0xC6C6C6,
     {0xFFFFFF, 0xFFFFFF, N, N, 0xC6C6C6}, {0xF3F3F3, 0xF3F3F3, N, N, 0xC6C6C6},
     {0xFCE2C8, N, N, N, 0xE59D56}, gmGradient, gmGradient, 0xFCE2C8, false},
    {tsOffice2013Gray, 0xFFFFFF, N, bfGradient, 0xE5E5E5, 0xE5E5E5, 0x444444, 0xABABAB, 0xF3F3F3, 0xABABAB,
     {0xFFFFFF, 0xFFFFFF, N, N, 0xABABAB}, {0xE5E5E5, 0xE5E5E5, N, N, 0xABABAB},
     {0xFCE2C8, N, N, N, 0xE59D56}, gmGradient, gmGradient, 0xFCE2C8, false},
    {tsOffice2016White, 0xFFFFFF, N, bfGradient, 0xFFFFFF, N, 0x505050, 0xD4D4D4, 0xFFFFFF, 0xD4D4D4,
     {0xFFFFFF, N, N, N, 0xD4D4D4}, {0xFFFFFF, N, N, N, 0xD4D4D4}, {0xE3BDA3, N, N, N, 0xE3BDA3}, gmNone, gmNone, N,
     false},
    {tsOffice2016Gray, 0xD4D4D4, N, bfGradient, 0x444444, N, 0xF0F0F0, 0x444444, 0xD4D4D4, 0x444444,
     {0xE6E6E6, N, N, N, 0xB2B2B2}, {0xE6E6E6, N, N, N, 0xB2B2B2}, {0xE3BDA3, N, N, N, 0xE3BDA3}, gmNone, gmNone, N,
     false},
    {tsOffice2016Black, 0x363636, N, bfGradient, 0x444444, N, 0xF0F0F0, 0x444444, 0x444444, 0x363636,
     {0x363636, N, N, N, 0x444444}, {0x363636, N, N, N, 0x444444}, {0x6A6A6A, N, N, N, 0x6A6A6A}, gmNone, gmNone, N,
     true},
};

// The progress bar per style: background colour and border, then the normal and selected progress.
struct TProgressLook {
    TVexonStyle Style;
    TColor Back, BackBorder;
    TFillColors Normal, Selected;
};

constexpr TProgressLook ProgressLooks[] = {
    {tsOffice2003Blue, 0xFFD2AF, 0xC0C0C0, {0xFCE1CB, 0xE0A57D, N, N, 0x962D00}, {0x94E6FB, 0x1595EE, N, N, 0x962D00}},
    {tsOffice2003Silver, 0xECE2E1, 0xC0C0C0, {0xECE2E1, 0xB39698, N, N, 0x947C7C}, {0x94E6FB, 0x1595EE, N, N, 0x947C7C}},
    {tsOffice2003Olive, 0xCFF0EA, 0xC0C0C0, {0xCFF0EA, 0x8CC0B1, N, N, 0x588060}, {0x94E6FB, 0x1595EE, N, N, 0x588060}},
    {tsOffice2003Classic, 0xFFFFFF, 0xC0C0C0, {0xD8D5D4, 0xD8D5D4, N, N, 0x808080}, {0xB59285, 0xB59285, N, N, 0x808080}},
    {tsOffice2007Luna, 0xFFD2AF, 0xC0C0C0, {0xFFEFE3, 0xFFDDC4, 0xFFD1AD, 0xFFDBC0, 0xFFD1AD},
     {0xAAD9FF, 0x6EBBFF, 0x42AEFE, 0x7AE1FE, 0xFFD1AD}},
    {tsOffice2007Obsidian, 0xF2F1F0, 0xC0C0C0, {0xF9F8F8, 0xE4E2DF, 0xD1CBC7, 0xE2DEDB, 0x8D8D8D},
     {0xAAD9FF, 0x6EBBFF, 0x42AEFE, 0x7AE1FE, 0x8D8D8D}},
    {tsWindowsXP, 0xFFFFFF, 0x000000, {BtnFace, BtnFace, N, N, 0x000000}, {InactiveCaption, InactiveCaption, N, N, 0x000000}},
    {tsWhidbey, 0xF5F9FA, 0xC0C0C0, {0xF5F9FA, 0xA8C0C0, N, N, 0x7E9898}, {0x94E6FB, 0x1595EE, N, N, 0x7E9898}},
    {tsOffice2007Silver, 0xF8F7F6, 0xC0C0C0, {0xFAFAFA, 0xE5E5E5, 0xD7D2CF, 0xE7E5E4, 0xCCCAC9},
     {0xAAD9FF, 0x6EBBFF, 0x42AEFE, 0x7AE1FE, 0xCCCAC9}},
    {tsWindowsVista, 0xFFFFFF, 0xFDDE99, {0xFDF8F1, 0xFCEFD5, N, N, 0xFDDE99}, {0xFEF9F0, 0xFDF0D7, N, N, 0xFEDF9A}},
    {tsWindows7, 0xFFFFFF, 0xCEA27D, {0xFCEBDC, 0xFCDBC1, N, N, 0xCEA27D}, {0xFCEBDC, 0xFCDBC1, N, N, 0xCEA27D}},
    {tsTerminal, 0xFFFFFF, 0x808080, {BtnFace, BtnFace, N, N, 0x808080}, {Highlight, Highlight, N, N, 0x000000}},
    {tsWindows8, 0xF7F6F5, 0xE4E3E2, {0xF7E0C9, N, N, N, N}, {0xFCEBDC, 0xFCDBC1, N, N, 0xCEA27D}},
    {tsOffice2013White, 0xFFFFFF, 0xD4D4D4, {0xFCE2C8, N, N, N, N}, {0xFCEBDC, 0xFCDBC1, N, N, 0xCEA27D}},
    {tsOffice2013LightGray, 0xF3F3F3, 0xC6C6C6, {0xFCE2C8, N, N, N, N}, {0xFCEBDC, 0xFCDBC1, N, N, 0xCEA27D}},
    {tsOffice2013Gray, 0xE5E5E5, 0xABABAB, {0xFCE2C8, N, N, N, N}, {0xFCEBDC, 0xFCDBC1, N, N, 0xCEA27D}},
    {tsOffice2016White, 0xFFFFFF, 0xD4D4D4, {0xF2E1D5, N, N, N, 0xF2E1D5}, {0xE3BDA3, N, N, N, 0xE3BDA3}},
    {tsOffice2016Gray, 0xB2B2B2, 0x444444, {0xF2E1D5, N, N, N, 0xF2E1D5}, {0xE3BDA3, N, N, N, 0xE3BDA3}},
    {tsOffice2016Black, 0x363636, 0x444444, {0x6A6A6A, N, N, N, 0x6A6A6A}, {0x444444, N, N, N, 0x444444}},
};

// Windows 10 takes the Windows 8 look.
TVexonStyle Row(TVexonStyle Style) { return Style == tsWindows10 ? tsWindows8 : Style; }

void SetFillColors(TGDIPFill* F, const TFillColors& C) {
    F->SetColor(C.Color);
    F->SetColorTo(C.ColorTo);
    F->SetColorMirror(C.Mirror);
    F->SetColorMirrorTo(C.MirrorTo);
    F->SetBorderColor(C.Border);
    F->SetGradientMirrorType(TVazGradientType::gtVertical);
}

void SetToneColors(TGDIPFill* F, const TColorTone& Tone) {
    F->SetColor(Tone.BrushColor);
    F->SetColorTo(Tone.BrushColor);
    F->SetColorMirror(Tone.BrushColor);
    F->SetColorMirrorTo(Tone.BrushColor);
    F->SetBorderColor(Tone.BorderColor);
}

}  // namespace

void TVazSmoothListBox::SetItemFontColors(TColor Normal, TColor Selected) {
    using TSlot = TVazSmoothListBoxItem::TFontSlot;
    const auto Colour = [&](size_t Slot) { return Slot % 2 ? Selected : Normal; };  // the selected slots are odd
    // Each set of fonts the items share becomes its recoloured twin.
    std::vector<Word> Twin(FItemFontSets.size());
    for (size_t S = 0; S < Twin.size(); ++S) {
        TItemFontSet Recoloured;
        std::array<TFont*, std::tuple_size_v<TItemFontSet>> Fonts;
        for (size_t I = 0; I < Recoloured.size(); ++I) {
            Recoloured[I].Assign(&(*FItemFontSets[S])[I]);
            Recoloured[I].SetColor(Colour(I));
            Fonts[I] = &Recoloured[I];
        }
        Twin[S] = ItemFontSet(Fonts);
    }
    for (Integer K = 0; K < FItems->Count(); ++K) {
        TVazSmoothListBoxItem* Item = FItems->Items(K);
        if (Item->FFontSet < Twin.size()) Item->FFontSet = Twin[Item->FFontSet];
        for (size_t I = 0; I < std::tuple_size_v<TItemFontSet>; ++I)
            if (Item->Rare().FFonts[I] || Item->ShownFont(TSlot(I))->Color() != Colour(I))
                Item->OwnFont(TSlot(I))->SetColor(Colour(I));
    }
}

void TVazSmoothListBox::SetComponentStyle(TVexonStyle AStyle) {
    BeginUpdate();
    FVexonStyle = AStyle;
    FMetroStyle = false;
    SetProgressStyle(AStyle, false);
    TVazSmoothListBoxItemAppearance* App = FItemAppearance.get();
    for (TGDIPFill* F : {App->FillSelected(), App->FillSelectedAlternate(), App->Fill(), App->FillDisabled()})
        F->SetGlow(gmNone);
    for (TVazSmoothListBoxHeaderFooter* Bar : {FHeader.get(), FFooter.get()}) Bar->Fill()->SetColorMirror(clNone);
    SetItemFontColors(clBlack, clBlack);

    for (const TListBoxLook& L : Looks) {
        if (L.Style != Row(AStyle)) continue;
        App->Fill()->SetGlow(L.ItemGlow);
        FFill->SetColor(L.List);
        FFill->SetColorTo(L.ListTo);
        FFill->SetGradientType(L.ListTo == clNone ? TVazGradientType::gtSolid : TVazGradientType::gtVertical);
        // Some rows give the bars a white font that fades into the light end of their gradient.
        const TColor BarFont = ReadableTextColor(L.BarFont, FaintestBack(L.BarFont, {L.Bar, L.BarTo}));
        for (TVazSmoothListBoxHeaderFooter* Bar : {FHeader.get(), FFooter.get()}) {
            TGDIPFill* F = Bar->Fill();
            Bar->Font()->SetColor(BarFont);
            if (L.BarForm == bfGradient) {
                F->SetColor(L.Bar);
                F->SetColorTo(L.BarTo);
                F->SetBorderColor(L.BarBorder);
                F->SetGradientType(TVazGradientType::gtVertical);
                F->SetColorMirror(clNone);
            } else {
                F->SetColor(L.Bar);
                F->SetColorTo(L.Bar);
                F->SetColorMirror(L.BarTo);
                F->SetColorMirrorTo(L.BarTo);
                F->SetBorderColor(L.BarBorder);
                F->SetGradientType(TVazGradientType::gtVertical);
                if (L.BarForm == bfTwoTone)
                    F->SetGradientMirrorType(TVazGradientType::gtVertical);
                else
                    F->SetColorMirror(clNone);
            }
        }
        FFilter->Fill()->SetColor(L.Filter);
        FFilter->Fill()->SetGradientType(TVazGradientType::gtSolid);
        FFilter->Fill()->SetBorderColor(L.FilterBorder);
        SetFillColors(App->Fill(), L.Item);
        SetFillColors(App->FillDisabled(), L.Disabled);
        SetFillColors(App->FillSelected(), L.Selected);
        App->FillSelected()->SetGlow(L.SelectedGlow);
        App->FillSelected()->SetGlowGradientColor(L.SelectedGlowColor);
        if (L.WhiteFonts) SetItemFontColors(clWhite, clWhite);
    }

    App->FillAlternate()->Assign(App->Fill());
    App->FillSelectedAlternate()->Assign(App->FillSelected());
    for (Integer I = 0; I < FItems->Count(); ++I) FItems->Items(I)->SetButtonColor(FHeader->Fill()->BorderColor());
    EndUpdate();
}

void TVazSmoothListBox::SetProgressStyle(TVexonStyle AStyle, bool Selected) {
    TGDIPProgress* Progress = FItemAppearance->ProgressAppearance();
    for (const TProgressLook& L : ProgressLooks) {
        if (L.Style != Row(AStyle)) continue;
        TGDIPFill* Back = Progress->BackGroundFill();
        Back->SetColor(L.Back);
        Back->SetColorTo(L.Back);
        Back->SetBorderColor(L.BackBorder);
        TGDIPFill* Fill = Progress->ProgressFill();
        const TFillColors& C = Selected ? L.Selected : L.Normal;
        Fill->SetColor(C.Color);
        Fill->SetColorTo(C.ColorTo);
        Fill->SetColorMirror(C.Mirror);
        Fill->SetColorMirrorTo(C.MirrorTo);
        Fill->SetBorderColor(C.Border);
        if (AStyle != tsTerminal) Fill->SetGradientMirrorType(TVazGradientType::gtVertical);
    }
}

void TVazSmoothListBox::SetColorTones(TColorTones ATones) {
    const TColorTone &B = ATones.Background, &F = ATones.Foreground, &S = ATones.Selected, &D = ATones.Disabled;
    TVazSmoothListBoxItemAppearance* App = FItemAppearance.get();
    FMetroStyle = true;
    App->FillSelected()->SetGlowGradientColor(clNone);
    App->FillSelectedAlternate()->SetGlowGradientColor(clNone);
    FFill->SetBorderColor(B.BorderColor);
    FScrollIndicator->SetGradientType(TVazGradientType::gtSolid);
    FScrollIndicator->SetColor(S.BrushColor);
    FScrollIndicator->SetOpacity(255);
    FLookUpBar->SetColor(B.BrushColor);
    FLookUpBar->SetColorTo(B.BrushColor);
    FLookUpBar->DisabledFont()->SetColor(DisabledInk(B.TextColor, B.BrushColor));
    FLookUpBar->Font()->SetName(GetDefaultFontName());
    FLookUpBar->Font()->SetColor(B.TextColor);
    // One flat colour: a gradient left from another look would show under the items.
    FFill->SetColor(B.BrushColor);
    FFill->SetColorTo(B.BrushColor);
    for (TVazSmoothListBoxHeaderFooter* Bar : {FHeader.get(), FFooter.get()}) {
        Bar->Fill()->SetColor(S.BrushColor);
        Bar->Fill()->SetColorTo(S.BrushColor);
        Bar->Font()->SetColor(S.TextColor);
        Bar->Fill()->SetBorderColor(S.BorderColor);
        Bar->Fill()->SetColorMirror(clNone);
    }
    FFilter->Fill()->SetColor(B.BrushColor);
    FFilter->Fill()->SetBorderColor(B.BorderColor);
    SetToneColors(App->Fill(), B);
    SetToneColors(App->FillDisabled(), D);
    SetToneColors(App->FillSelected(), S);
    SetToneColors(App->FillSelectedAlternate(), S);
    SetItemFontColors(B.TextColor, S.TextColor);
    FDefaultItem->CaptionFont()->SetName(GetDefaultFontName());
    FDefaultItem->InfoFont()->SetName(GetDefaultFontName());
    FHeader->Font()->SetName(GetDefaultFontName());
    FFooter->Font()->SetName(GetDefaultFontName());
    TGDIPProgress* Progress = App->ProgressAppearance();
    Progress->SetOverlays(false);
    Progress->SetShadows(false);
    SetToneColors(Progress->BackGroundFill(), F);
    SetToneColors(Progress->ProgressFill(), S);
    Progress->Font()->SetColor(S.TextColor);
}
