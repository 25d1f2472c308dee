// The calendar's looks: the 24 named styles and the colour tones of a host application.
#include <array>
#include <optional>

#include "smooth/VazSmoothCalendar.h"

namespace {

// A cell fill of four colours with a vertical mirror, its border and its text colour.
struct TCellLook {
    TColor Color = clNone, ColorTo = clNone, Mirror = clNone, MirrorTo = clNone;
    TColor Border = clNone;
    TColor Text = clNone;  // clNone: the font keeps its colour
};

struct TBandLook {
    TColor Color = clNone, ColorTo = clNone, Text = 0, Border = clNone;
};

// One row of the style table.
struct TCalendarLook {
    TColor Back = clNone, BackTo = clNone, BackBorder = clNone;
    TBandLook Header, Footer;
    TColor Names = clNone, NamesTo = clNone;
    std::optional<TColor> NamesBorder;  // none: the background's border
    TCellLook Days, Hover, Disabled, Selected, Current;
    bool FlatStatus = false;
    bool LightText = false;
};

constexpr TColor Black = 0, White = 0xFFFFFF;

// What the gradient looks share.
constexpr TCellLook GradientHover{0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF, 0x99CEDB};
constexpr TCellLook GradientSelected{0xAAD9FF, 0x6EBBFF, 0x42AEFE, 0x7AE1FE, 0x42AEFE};
constexpr TCellLook GradientCurrent{0x76AFF1, 0x4190F3, 0x0E72F1, 0x4C9FFD, 0x45667B};
constexpr TCellLook GradientDisabled{0xF2F2F2, 0xB6B6B6, 0xB6B6B6, 0xF2F2F2, clNone, 0x808080};

TCalendarLook Gradient(TColor Back, TColor BackTo, TBandLook Band, TCellLook Days) {
    TCalendarLook L;
    L.Back = Back, L.BackTo = BackTo;
    L.Header = L.Footer = Band;
    L.Names = Back, L.NamesTo = BackTo;
    L.Days = Days;
    L.Hover = GradientHover, L.Selected = GradientSelected, L.Current = GradientCurrent;
    L.Disabled = GradientDisabled;
    return L;
}

TCalendarLook Office2010(TColor Back, TColor Band, TColor Names) {
    TCalendarLook L;
    L.Back = Back;
    L.Header = L.Footer = {Band, clNone, 0x5B391E, clNone};
    L.Names = Names;
    L.Days = {White};
    L.Hover = {0xDDFCFF, 0x9CEBFD, 0x66E1FD, 0x9EEEFD, 0x6CD0FF};
    L.Disabled = {0xF2F2F2, clNone, clNone, clNone, clNone, 0x8D8D8D};
    L.Selected = {0x8AE3FD, 0x7DD8FD, 0x5CC8FC, 0x7FDBFD, 0x3694F2};
    L.Current = {0x67BCF6, 0x3D98F5, 0x2B87F3, 0x4EA6F5, 0x055CC9};
    return L;
}

TCalendarLook Flat(TColor Back, TColor Band, TColor BandText, TColor Hover, TColor Selected, TColor Current) {
    TCalendarLook L;
    L.Back = Back;
    L.Header = L.Footer = {Band, clNone, BandText, clNone};
    L.Names = Back;
    L.NamesBorder = Back;
    L.Days = {Back};
    L.Hover = {Hover, clNone, clNone, clNone, Hover, 0x5B391E};
    L.Disabled = {Back, clNone, clNone, clNone, clNone, 0x666666};
    L.Selected = {Selected, clNone, clNone, clNone, Selected};
    L.Current = {Current, clNone, clNone, clNone, Current, White};
    L.FlatStatus = true;
    return L;
}

TCalendarLook Dark(TColor Back, TColor Band, TColor Hover, TColor Selected) {
    TCalendarLook L = Flat(Back, Band, White, Hover, Selected, 0xC67200);
    L.Hover.Text = White;
    L.Selected.Text = White;
    L.Disabled.Text = 0x8D8D8D;
    L.LightText = true;
    return L;
}

TCalendarLook SystemColours(TColor Back, TColor BackBorder, TColor Selected, TColor Current) {
    TCalendarLook L;
    L.Back = Back, L.BackBorder = BackBorder;
    L.Header = L.Footer = {clBtnFace, clNone, Black, 0x808080};
    L.Names = clBtnFace;
    L.Days = {clBtnFace};
    L.Hover = {0xC2EEFF, clNone, clNone, clNone, 0x808080};
    L.Disabled = {clBtnFace, clNone, clNone, clNone, clNone, 0x808080};
    L.Selected = {Selected, clNone, clNone, clNone, 0x808080, clHighlightText};
    L.Current = {Current, clNone, clNone, clNone, 0x808080};
    return L;
}

TCalendarLook WhiteWindows() {
    TCalendarLook L;
    L.Back = White, L.BackTo = White, L.BackBorder = 0x979797;
    L.Header = L.Footer = {White, White, Black, clNone};
    L.Names = White, L.NamesTo = White;
    L.Days = {White, White};
    L.Hover = {0xFEF9F1, 0xFCF1DF, 0xFCEBD3, 0xFDF3E3, 0xF3D8A8};
    L.Disabled = {0xF2F2F2, clNone, clNone, clNone, clNone, 0x8D8D8D};
    L.Selected = {0xFDF4E5, 0xFCE8C8, 0xFBDDAE, 0xFCE9CB, 0xE3B476};
    L.Current = {0xFBEBD0, 0xF8D9A8, 0xF5CC8C, 0xF8DBAC, 0xC8933A};
    return L;
}

TCalendarLook Windows8() {
    TCalendarLook L;
    L.Back = White, L.BackBorder = 0xDCDBDA;
    L.Header = {White, clNone, Black, clNone};
    L.Footer = {White, clNone, Black, 0xDCDBDA};
    L.Names = White, L.NamesBorder = 0xDCDBDA;
    L.Days = {White};
    L.Disabled = {0xF2F2F2, clNone, clNone, clNone, clNone, White};
    L.Hover = {0xF7EFE8, clNone, clNone, clNone, 0xF9CEA4, 0x5B391E};
    L.Selected = {0xF7E0C9, clNone, clNone, clNone, 0xE4A262};
    L.Current = {0xDAA026, clNone, clNone, clNone, 0xDAA026, White};
    L.FlatStatus = true;
    return L;
}

// The table, by the ordinal of TVexonStyle; tsCustom has no row.
std::optional<TCalendarLook> LookOf(TVexonStyle Style) {
    using enum TVexonStyle;
    switch (Style) {
        case tsOffice2003Blue:
            return Gradient(0xFCE1CB, 0xE0A57D, {0xFCE1CB, 0xE0A57D, 0x7B2F00, 0x962D00},
                            {0xFEF1E7, 0xFCE1CB, 0xF9D2B3, 0xFCE1CB});
        case tsOffice2003Silver:
            return Gradient(0xECE2E1, 0xB39698, {0xECE2E1, 0xB39698, 0x5C3C3F, 0x947C7C},
                            {0xF7F3F3, 0xECE2E1, 0xE0D0D1, 0xECE2E1});
        case tsOffice2003Olive:
            return Gradient(0xCFF0EA, 0x8CC0B1, {0xCFF0EA, 0x8CC0B1, 0x2F5A4B, 0x588060},
                            {0xE8F8F5, 0xCFF0EA, 0xB8E4DA, 0xCFF0EA});
        case tsOffice2003Classic: {
            TCalendarLook L = Gradient(0xFFFFFF, 0xC9D1D5, {0xF2F2F2, 0xC9D1D5, Black, 0x808080},
                                       {0xFFFFFF, 0xF2F2F2, 0xE8E8E8, 0xF2F2F2});
            L.Hover = {0xE2CBC2, 0xE2CBC2, 0xD2BDB6, 0xD2BDB6, 0x6A240A};
            L.Selected = {0xB59285, 0xB59285, 0xA08072, 0xB59285, 0x6A240A, White};
            L.Current = {0xD2BDB6, 0xD2BDB6, 0xC2A99F, 0xD2BDB6, 0x6A240A};
            return L;
        }
        case tsOffice2007Luna:
            return Gradient(0xF3E5DA, 0xF0DED0, {0xFFEFE3, 0xFFD2AF, 0x723708, 0xFFD2AF},
                            {0xFFEFE3, 0xFFDDC4, 0xFFD1AD, 0xFFDBC0});
        case tsOffice2007Obsidian:
            return Gradient(0xF2F1F0, 0xE4E3E3, {0x6E6762, 0x4E4640, White, 0x39302A},
                            {0xF9F9F9, 0xE4E2DF, 0xD1CBC7, 0xE2DEDB});
        case tsWindowsXP: return SystemColours(0xB6B6B6, clNone, clInactiveCaption, clHighlight);
        case tsWhidbey:
            return Gradient(0xEBEEEF, 0xC9D4D6, {0xEBEEEF, 0x7E9898, Black, 0x7E9898},
                            {0xF5F9FA, 0xEBEEEF, 0xDFE6E8, 0xEBEEEF});
        case tsCustom: return std::nullopt;
        case tsOffice2007Silver:
            return Gradient(0xF8F7F6, 0xE8E3DF, {0xF8F7F6, 0xDCD6D4, 0x5C534C, 0xAAA79F},
                            {0xFAFAFA, 0xEDEDED, 0xDEDEDE, 0xF5F5F5});
        case tsWindowsVista:
        case tsWindows7: return WhiteWindows();
        case tsTerminal: return SystemColours(clBtnFace, 0x808080, clHighlight, clInactiveCaption);
        case tsOffice2010Blue: return Office2010(0xFDF6EF, 0xEDDBCD, 0xF5E8DE);
        case tsOffice2010Silver: return Office2010(0xFCFBFA, 0xEDE9E5, 0xF4F2EF);
        case tsOffice2010Black: return Office2010(0xEAE9E8, 0xA19C98, 0xCDCAC7);
        case tsWindows8:
        case tsWindows10: return Windows8();
        case tsOffice2013White: return Flat(White, White, 0x444444, 0xFAF2E6, 0xF7E6CD, 0xC67200);
        case tsOffice2013LightGray: return Flat(White, 0xF3F3F3, 0x444444, 0xFAF2E6, 0xF7E6CD, 0xC67200);
        case tsOffice2013Gray: return Flat(White, 0xE5E5E5, 0x444444, 0xFAF2E6, 0xF7E6CD, 0xC67200);
        case tsOffice2016White: {
            TCalendarLook L = Flat(White, 0xF0F0F0, 0x444444, 0xFAF2E6, 0xF7E6CD, 0xC67200);
            L.Disabled.Text = 0x666666;
            return L;
        }
        case tsOffice2016Gray: return Dark(0x444444, 0x262626, 0x6A6A6A, 0x666666);
        case tsOffice2016Black: return Dark(0x262626, 0x363636, 0x505050, 0x6A6A6A);
    }
    return std::nullopt;
}

// Some rows give text too faint for its cell (Windows XP's white selected day, the white disabled
// days of Windows 8 and 10): such text takes a colour that reads there.
void KeepReadable(TGDIPFill* F, TFont* Font, bool Disabled) {
    const TColor Text = Font->Color();
    const TColor Back = FaintestBack(Text, {F->Color(), F->ColorTo(), F->ColorMirror(), F->ColorMirrorTo()});
    if (Back == clNone) return;
    Font->SetColor(Disabled ? ReadableDisabledColor(Text, Black, Back) : ReadableTextColor(Text, Back));
}

void SetCell(TGDIPFill* F, TFont* Font, const TCellLook& C, bool WithBorder, bool Disabled = false) {
    F->SetColor(C.Color);
    F->SetColorTo(C.ColorTo);
    F->SetColorMirror(C.Mirror);
    F->SetColorMirrorTo(C.MirrorTo);
    if (WithBorder) F->SetBorderColor(C.Border);
    F->SetGradientMirrorType(TVazGradientType::gtVertical);
    if (C.Text != clNone) Font->SetColor(C.Text);
    KeepReadable(F, Font, Disabled);
}

void SetBand(TGDIPFill* F, TFont* Font, const TBandLook& B) {
    F->SetColor(B.Color);
    F->SetColorTo(B.ColorTo);
    Font->SetColor(B.Text);
    F->SetBorderColor(B.Border);
}

// A fill of one solid colour with a border, as the tones give them.
void SetToneFill(TGDIPFill* F, TColor Color, TColor Border, bool MirrorNone = true) {
    F->SetColor(Color);
    F->SetColorTo(clNone);
    F->SetColorMirror(clNone);
    F->SetColorMirrorTo(clNone);
    F->SetBorderColor(Border);
    F->SetGradientType(TVazGradientType::gtSolid);
    if (MirrorNone) F->SetGradientMirrorType(TVazGradientType::gtNone);
}

}  // namespace

void TVazSmoothCalendar::SetComponentStyle(TVexonStyle AStyle) {
    FVexonStyle = AStyle;
    FMetroStyle = false;
    TVazSmoothCalendarDateAppearance* DA = FDateAppearance.get();
    for (TFont* F : {DA->CurrentDateFont(), DA->SelectedDateFont(), DA->HoverDateFont(), DA->WeekendFont(),
                     DA->DayOfWeekFont(), DA->DateFont(), DA->YearDateFont(), DA->MonthDateFont()})
        F->SetColor(0);
    DA->DisabledDateFont()->SetColor(0x808080);
    FStatusAppearance->Fill()->SetRoundingType(TFillRoundingType::rtBoth);
    FStatusAppearance->SetGlow(true);

    if (const std::optional<TCalendarLook> Look = LookOf(AStyle)) {
        const TCalendarLook& L = *Look;
        FFill->SetColor(L.Back);
        FFill->SetColorTo(L.BackTo);
        FFill->SetBorderColor(L.BackBorder);
        SetBand(FHeader->Fill(), FHeader->Font(), L.Header);
        SetBand(FFooter->Fill(), FFooter->Font(), L.Footer);
        TGDIPFill* Names = DA->DayOfWeekFill();
        Names->SetColor(L.Names);
        Names->SetColorTo(L.NamesTo);
        Names->SetBorderColor(L.NamesBorder.value_or(L.BackBorder));
        TGDIPFill* Weeks = DA->WeekNumbers()->Fill();
        Weeks->SetColor(Names->Color());
        Weeks->SetColorTo(Names->ColorTo());
        Weeks->SetBorderColor(Names->BorderColor());
        for (TGDIPFill* F : {DA->DateFill(), DA->WeekendFill()}) SetCell(F, DA->DateFont(), L.Days, true);
        SetCell(DA->HoverDateFill(), DA->HoverDateFont(), L.Hover, true);
        SetCell(DA->DisabledDateFill(), DA->DisabledDateFont(), L.Disabled, false, true);
        SetCell(DA->SelectedDateFill(), DA->SelectedDateFont(), L.Selected, true);
        SetCell(DA->CurrentDateFill(), DA->CurrentDateFont(), L.Current, true);
        if (L.FlatStatus) {
            FStatusAppearance->Fill()->SetRoundingType(TFillRoundingType::rtNone);
            FStatusAppearance->SetGlow(false);
        }
        if (L.LightText)
            for (TFont* F : {DA->DayOfWeekFont(), DA->WeekNumbers()->Font(), DA->DateFont(), DA->WeekendFont(),
                             DA->MonthDateFont(), DA->YearDateFont()})
                F->SetColor(White);
    }

    KeepReadable(DA->DisabledDateFill(), DA->DisabledDateFont(), true);
    FHeader->SetArrowColor(FHeader->Font()->Color());
    DA->DateBeforeFill()->SetColor(clNone);
    DA->DateAfterFill()->SetColor(clNone);
    DA->DateBeforeFont()->SetColor(0xC0C0C0);
    DA->DateAfterFont()->SetColor(0xC0C0C0);
    // The 2010 looks fill the days around the month after all.
    const TColor Around = AStyle == TVexonStyle::tsOffice2010Blue     ? 0xEDDBCD
                          : AStyle == TVexonStyle::tsOffice2010Silver ? 0xEDE9E5
                          : AStyle == TVexonStyle::tsOffice2010Black  ? 0x828282
                                                                      : clNone;
    if (Around != clNone) {
        for (TGDIPFill* F : {DA->DateBeforeFill(), DA->DateAfterFill()}) {
            F->SetColor(Around);
            F->SetColorTo(clNone);
        }
        DA->DateBeforeFont()->SetColor(0xAD815E);
        DA->DateAfterFont()->SetColor(0xAD815E);
    }
}

void TVazSmoothCalendar::SetColorTones(TColorTones ATones) {
    FMetroStyle = true;
    TVazSmoothCalendarDateAppearance* DA = FDateAppearance.get();
    const String DefaultFont = GetDefaultFontName();

    FFill->SetColor(ATones.Background.BrushColor);
    FFill->SetColorTo(ATones.Background.BrushColor);
    FFill->SetBorderColor(ATones.Background.BorderColor);
    FHeader->Fill()->SetColor(ATones.Selected.BrushColor);
    FHeader->Fill()->SetColorTo(ATones.Selected.BrushColor);
    FHeader->Fill()->SetBorderColor(clNone);
    FHeader->Font()->SetColor(ATones.Selected.TextColor);
    FHeader->SetArrowColor(ATones.Selected.TextColor);
    FFooter->Fill()->SetColor(ATones.Selected.BrushColor);
    FFooter->Fill()->SetColorTo(ATones.Selected.BrushColor);
    FFooter->Fill()->SetBorderColor(ATones.Selected.BorderColor);
    FFooter->Font()->SetColor(ATones.Selected.TextColor);

    SetToneFill(DA->DayOfWeekFill(), ATones.Selected.BrushColor, clNone);
    DA->DayOfWeekFont()->SetColor(ATones.Selected.TextColor);
    DA->DayOfWeekFont()->SetName(DefaultFont);
    for (TGDIPFill* F : {DA->DateFill(), DA->WeekendFill()})
        SetToneFill(F, ATones.Background.BrushColor, ATones.Background.BorderColor);
    for (TFont* F : {DA->DateFont(), DA->WeekendFont()}) {
        F->SetColor(ATones.Background.TextColor);
        F->SetName(DefaultFont);
    }
    DA->MonthDateFont()->SetColor(ATones.Background.TextColor);
    DA->YearDateFont()->SetColor(ATones.Background.TextColor);
    DA->YearDateFont()->SetName(DefaultFont);
    SetToneFill(DA->SelectedDateFill(), ATones.Selected.BrushColor, ATones.Selected.BorderColor);
    DA->SelectedDateFont()->SetColor(ATones.Selected.TextColor);
    DA->SelectedDateFont()->SetName(DefaultFont);
    SetToneFill(DA->HoverDateFill(), ATones.Hover.BrushColor, ATones.Hover.BorderColor);
    DA->HoverDateFont()->SetColor(ATones.Hover.TextColor);
    SetToneFill(DA->CurrentDateFill(), ATones.Foreground.BrushColor, ATones.Foreground.BorderColor);
    DA->CurrentDateFont()->SetColor(ATones.Foreground.TextColor);
    SetToneFill(DA->DisabledDateFill(), ATones.Disabled.BrushColor, ATones.Disabled.BorderColor);
    DA->DisabledDateFont()->SetColor(ATones.Disabled.TextColor);
    KeepReadable(DA->DisabledDateFill(), DA->DisabledDateFont(), true);
    SetToneFill(DA->WeekNumbers()->Fill(), ATones.Background.BrushColor, ATones.Foreground.BorderColor, false);
}
