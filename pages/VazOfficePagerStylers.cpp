#include "pages/VazOfficePagerStylers.h"

#include "pages/PagesPublished.h"

namespace {

using enum TOfficePagerStyle;
using enum TGDIPGradient;

// The looks keep the order and names of TVexonStyle.
#define VAZ_SAME_LOOK(Name) static_assert(int(ps##Name) == int(TVexonStyle::ts##Name));
VAZ_SAME_LOOK(Office2003Blue) VAZ_SAME_LOOK(Office2003Silver) VAZ_SAME_LOOK(Office2003Olive)
VAZ_SAME_LOOK(Office2003Classic) VAZ_SAME_LOOK(Office2007Luna) VAZ_SAME_LOOK(Office2007Obsidian)
VAZ_SAME_LOOK(WindowsXP) VAZ_SAME_LOOK(Whidbey) VAZ_SAME_LOOK(Custom) VAZ_SAME_LOOK(Office2007Silver)
VAZ_SAME_LOOK(WindowsVista) VAZ_SAME_LOOK(Windows7) VAZ_SAME_LOOK(Terminal) VAZ_SAME_LOOK(Office2010Blue)
VAZ_SAME_LOOK(Office2010Silver) VAZ_SAME_LOOK(Office2010Black) VAZ_SAME_LOOK(Windows8) VAZ_SAME_LOOK(Office2013White)
VAZ_SAME_LOOK(Office2013LightGray) VAZ_SAME_LOOK(Office2013Gray) VAZ_SAME_LOOK(Windows10)
VAZ_SAME_LOOK(Office2016White) VAZ_SAME_LOOK(Office2016Gray) VAZ_SAME_LOOK(Office2016Black)
#undef VAZ_SAME_LOOK

constexpr TColor AppText = 0x20000001;  // the application colour of the look

// The upper half and the mirror half of a tab or page face.
struct TFace {
    TColor Color, ColorTo, Mirror, MirrorTo;
};
constexpr TFace Flat(TColor C) { return {C, clNone, C, clNone}; }
constexpr TFace Even(TColor C) { return {C, C, C, C}; }

// A look's row: the tab strip, tab borders, texts, the selected, hot and disabled faces, shadow
// and highlights, and the page set.
struct TTabLook {
    TOfficePagerStyle Style;
    bool RoundEdges = true;
    TColor Back = clNone, BackTo = clNone;
    TColor BorderHot = clNone, BorderSelected = clNone, BorderSelectedHot = clNone, BorderDown = clNone;
    TColor Text = clNone, TextHot = clNone, TextSelected = clNone;
    TFace Selected{}, Hot{}, Disabled{};
    TGDIPGradient GradientHot = ggVertical;
    TColor Shadow = clNone, HighLight = clNone, HighLightHot = clNone, HighLightSelected = clNone,
           HighLightSelectedHot = clNone, HighLightDown = clNone;
    TColor PageBorder = clNone;
    TFace Page{};
};

constexpr TFace Amber{0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF};
constexpr TFace Amber2010{0xE2F4FF, 0x8AE3FD, 0x58D7FF, 0xD7F6FF};
constexpr TFace Silver{0xFFFFFF, clSilver, 0xFFFFFF, clSilver};
// One gradient over both halves: no split through a disabled caption.
constexpr TFace DisabledFace{0xFFFFFF, 0xEBEBEB, 0xEBEBEB, clSilver};

constexpr TTabLook Looks[] = {
    {psOffice2003Blue, true, 0xFCE1CB, clNone, 0x99CEDB, 0x962D00, 0x99CEDB, clNone, 0x000000, 0x000000, 0x000000,
     {0xFFF3E9, 0xFDEADA, 0xFDEADA, 0xF5D3B9}, Amber, DisabledFace, ggVertical,
     0xE0A57D, 0xFFFFFF, 0xFFFFFF, 0x63CCF8, 0xBDFFFF, 0xFFFBD0, 0x962D00, {0xFDEADA, 0xF5D3B9, 0xF5D3B9, 0xFCE1CB}},
    {psOffice2003Silver, true, 0xF7F3F3, clNone, 0x99CEDB, 0x947C7C, 0x99CEDB, clNone, 0x000000, 0x000000, 0x000000,
     {0xFFFFFF, 0xF5EEEC, 0xF5EEEC, 0xE2D2D0}, Amber, DisabledFace, ggVertical,
     0xD7C6C6, 0xFFFFFF, 0xFFFFFF, 0x63CCF8, 0xBDFFFF, 0xFFFBD0, 0x947C7C, {0xF5EEEC, 0xE2D2D0, 0xE2D2D0, 0xF7F3F3}},
    {psOffice2003Olive, true, 0xDEF7F4, clNone, 0x99CEDB, 0x588060, 0x99CEDB, clNone, 0x000000, 0x000000, 0x000000,
     {0xF3FEFC, 0xDCFAF5, 0xDCFAF5, 0xB9E6DC}, Amber, DisabledFace, ggVertical,
     0x91C6B7, 0xFFFFFF, 0xFFFFFF, 0x63CCF8, 0xBDFFFF, 0xFFFBD0, 0x588060, {0xDCFAF5, 0xB9E6DC, 0xB9E6DC, 0xDEF7F4}},
    {psOffice2003Classic, true, 0xF0F0F0, clNone, 0x6A240A, 0x808080, 0x6A240A, clNone, 0x000000, 0x000000, 0x000000,
     Even(0xFFFFFF), Even(0xD2BDB6), DisabledFace, ggVertical,
     0xC9D1D5, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x808080, Even(0xFFFFFF)},
    {psOffice2007Luna, true, 0xFFDBBF, clNone, 0xEABC99, 0xE3B28D, 0x60CCF9, clNone, 0x8B4215, 0x8B4215, 0x8B4215,
     {0xFEF6F0, 0xFAF1E9, 0xFAF1E9, 0xF6EAE0}, {0xDDE5E4, 0xFFDEC5, 0xD5DFDD, 0xA3D3E1}, Silver, ggRadial,
     0xE8C7AE, 0xFFFABF, 0xFDF4ED, 0x63CCF8, 0xBDFFFF, 0xFFFBD0, 0xE3B28D, {0xFAF1E9, 0xEDD8C7, 0xEDD8C7, 0xFFF2E7}},
    {psOffice2007Obsidian, true, 0x535353, clNone, 0x99CEDB, 0x8A8A8A, 0x60CCF9, clNone, 0xFFFFFF, 0x000000, 0x000000,
     {0xF2F1F0, 0xE4E2DF, 0xD7D4CF, 0xE8E6E2}, Amber, DisabledFace, ggRadial,
     0x3C3C3C, 0xFFFFFF, 0xFFFFFF, 0x63CCF8, 0xBDFFFF, 0xFFFBD0, 0x8A8A8A, {0xF2F1F0, 0xE4E2DF, 0xD7D4CF, 0xE8E6E2}},
    {psWindowsXP, false, 0xD8E9EC, clNone, 0x3CC7FF, 0x9C9B91, 0x3CC7FF, clNone, 0x000000, 0x000000, 0x000000,
     {0xFFFFFF, 0xF7F7F7, 0xF0F0F0, 0xF7F7F7}, {0xF9FCFE, 0xE8F4FD, 0xD6EBFB, 0xBFE0FA}, DisabledFace, ggVertical,
     0xB5C8CC, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x9C9B91, {0xFCFCFE, 0xF4F3EE, 0xF4F3EE, 0xFCFCFE}},
    {psWhidbey, true, 0xDFEDF0, clNone, 0x99CEDB, 0x99A8AC, 0x99CEDB, clNone, 0x000000, 0x000000, 0x000000,
     {0xFFFFFF, 0xF5F9FA, 0xF5F9FA, 0xE2EBEC}, Amber, DisabledFace, ggVertical,
     0xA8C0C0, 0xFFFFFF, 0xFFFFFF, 0x63CCF8, 0xBDFFFF, 0xFFFBD0, 0x99A8AC, {0xF5F9FA, 0xE2EBEC, 0xE2EBEC, 0xF5F9FA}},
    {psCustom},
    {psOffice2007Silver, true, 0xF2F1F0, clNone, 0xC9C2BD, 0xB0A49F, 0x60CCF9, clNone, 0x5C534C, 0x5C534C, 0x5C534C,
     {0xFFFFFF, 0xF9F9F9, 0xF5F5F5, 0xF0F0F0}, {0xF5F5F5, 0xEBEBEB, 0xE5E5E5, 0xDDDDDD}, DisabledFace, ggRadial,
     0xD0CCC9, 0xFFFFFF, 0xFFFFFF, 0x63CCF8, 0xBDFFFF, 0xFFFBD0, 0xB0A49F, {0xF9F9F9, 0xF2F1F0, 0xF0EEEC, 0xF9F9F9}},
    {psWindowsVista, false, 0xF5F5F5, clNone, 0xB17F3C, 0x958C89, 0xB17F3C, clNone, 0x000000, 0x000000, 0x000000,
     Even(0xFFFFFF), {0xFDF6EA, 0xFBEDD6, 0xF7DDB2, 0xF4D19A}, DisabledFace, ggVertical,
     0xDDDDDD, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x958C89, Even(0xFFFFFF)},
    {psWindows7, false, 0xFCF7F1, clNone, 0xB17F3C, 0xB5A28E, 0xB17F3C, clNone, 0x000000, 0x000000, 0x000000,
     Even(0xFFFFFF), {0xFEF8EA, 0xFCF0D7, 0xF9E2B7, 0xF6D8A2}, DisabledFace, ggVertical,
     0xE2CDB5, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xB5A28E, Even(0xFFFFFF)},
    {psTerminal, false, 0xC0C0C0, clNone, 0x808080, 0x000000, 0x000000, clNone, 0x000000, 0x000000, 0x000000,
     Flat(0xFFFFFF), Flat(0xE0E0E0), Flat(0xC0C0C0), ggVertical,
     clNone, clNone, clNone, clNone, clNone, clNone, 0x808080, Flat(0xFFFFFF)},
    {psOffice2010Blue, false, 0xEDDCCE, clNone, 0x6CC7F1, 0xC7B29F, 0x6CC7F1, clNone, 0x5B391E, 0x5B391E, 0x5B391E,
     {0xFFFFFF, 0xFDF6EF, 0xFDF6EF, 0xFDF6EF}, Amber2010, DisabledFace, ggVertical,
     0xDAB79E, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xC7B29F, {0xFDF6EF, 0xFDF6EF, 0xF5E4D6, 0xFDF6EF}},
    {psOffice2010Silver, false, 0xE7E0DB, clNone, 0x6CC7F1, 0xD2CDC8, 0x6CC7F1, clNone, 0x3B3B3B, 0x3B3B3B, 0x3B3B3B,
     {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xF7F4F2}, Amber2010, DisabledFace, ggVertical,
     0xD8D0CB, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xD2CDC8, {0xFFFFFF, 0xFFFFFF, 0xF4F0ED, 0xFFFFFF}},
    {psOffice2010Black, false, 0x6D6D6D, clNone, 0x6CC7F1, 0x4B4B4B, 0x6CC7F1, clNone, 0xFFFFFF, 0x000000, 0x000000,
     {0xF2F2F2, 0xDEDEDE, 0xD5D5D5, 0xE4E4E4}, Amber2010, DisabledFace, ggVertical,
     0x4B4B4B, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x4B4B4B, {0xE4E4E4, 0xD5D5D5, 0xD5D5D5, 0xE4E4E4}},
    {psWindows8, false, 0xFFFFFF, clNone, 0xECECEB, 0xDCDBDA, 0xDCDBDA, 0xDCDBDA, 0x000000, 0x000000, 0x000000,
     Even(0xF7F6F5), {0xFFFDFD, clNone, 0xFFFDFD, clNone}, Even(0xF2F2F2), ggVertical,
     clNone, clNone, clNone, clNone, clNone, clNone, 0xDCDBDA, Even(0xF7F6F5)},
    {psOffice2013White, false, 0xFFFFFF, clNone, clNone, 0xD4D4D4, 0xD4D4D4, 0xD4D4D4, 0x444444, 0x444444, 0x262626,
     Flat(0xFFFFFF), Flat(0xF3F3F3), Flat(0xF3F3F3), ggVertical,
     clNone, clNone, clNone, clNone, clNone, clNone, 0xD4D4D4, Even(0xFFFFFF)},
    {psOffice2013LightGray, false, 0xF3F3F3, clNone, clNone, 0xC6C6C6, 0xC6C6C6, 0xC6C6C6, 0x444444, 0x444444, 0x262626,
     Flat(0xFFFFFF), Flat(0xFAFAFA), Flat(0xEAEAEA), ggVertical,
     clNone, clNone, clNone, clNone, clNone, clNone, 0xC6C6C6, Even(0xFFFFFF)},
    {psOffice2013Gray, false, 0xE5E5E5, clNone, clNone, 0xABABAB, 0xABABAB, 0xABABAB, 0x262626, 0x262626, 0x262626,
     Flat(0xFFFFFF), Flat(0xF3F3F3), Flat(0xDADADA), ggVertical,
     clNone, clNone, clNone, clNone, clNone, clNone, 0xABABAB, Even(0xFFFFFF)},
    {psWindows10, false, 0xFFFFFF, clNone, 0xECECEB, 0xDCDBDA, 0xDCDBDA, 0xDCDBDA, 0x000000, 0x000000, 0x000000,
     Even(0xF7F6F5), {0xFFFDFD, clNone, 0xFFFDFD, clNone}, Even(0xF2F2F2), ggVertical,
     clNone, clNone, clNone, clNone, clNone, clNone, 0xDCDBDA, Even(0xF7F6F5)},
    {psOffice2016White, false, 0xFFFFFF, clNone, clNone, 0xD4D4D4, 0xD4D4D4, 0xD4D4D4, 0x444444, AppText, AppText,
     Flat(0xFFFFFF), Flat(0xFFFFFF), Flat(0xEEEEEE), ggVertical,
     clNone, clNone, clNone, clNone, clNone, clNone, 0xD4D4D4, Even(0xFFFFFF)},
    {psOffice2016Gray, false, 0xB2B2B2, clNone, clNone, 0x999999, 0x999999, 0x999999, 0x262626, 0x262626, 0x262626,
     Flat(0xD4D4D4), Flat(0xC6C6C6), Flat(0xB2B2B2), ggVertical,
     clNone, clNone, clNone, clNone, clNone, clNone, 0x999999, Even(0xD4D4D4)},
    {psOffice2016Black, false, 0x363636, clNone, clNone, 0x505050, 0x505050, 0x505050, 0xD4D4D4, 0xFFFFFF, 0xFFFFFF,
     Flat(0x262626), Flat(0x505050), Flat(0x363636), ggVertical,
     clNone, clNone, clNone, clNone, clNone, clNone, 0x505050, Even(0x262626)},
};

// The rows follow the order of the looks.
constexpr bool RowsInOrder() {
    for (size_t I = 0; I < std::size(Looks); ++I)
        if (size_t(Looks[I].Style) != I) return false;
    return std::size(Looks) == 24;
}
static_assert(RowsInOrder());

bool FlatLook(TOfficePagerStyle Style) { return Style >= psWindows8; }

void ApplyTabLook(VazOfficePager::TCustomTabAppearance* A, const TTabLook& L, TColor AppColor) {
    const auto Text = [AppColor](TColor C) { return C == AppText ? AppColor : C; };
    A->BackGround()->SetColor(L.Back);
    A->BackGround()->SetColorTo(L.BackTo);
    A->SetBorderColor(clNone);
    A->SetBorderColorDisabled(clNone);
    A->SetBorderColorHot(L.BorderHot);
    A->SetBorderColorSelected(L.BorderSelected);
    A->SetBorderColorSelectedHot(L.BorderSelectedHot);
    A->SetBorderColorDown(L.BorderDown);
    A->SetTextColor(L.Text);
    A->SetTextColorHot(Text(L.TextHot));
    A->SetTextColorSelected(Text(L.TextSelected));
    A->SetTextColorDisabled(0x808080);
    A->SetColorSelected(L.Selected.Color);
    A->SetColorSelectedTo(L.Selected.ColorTo);
    A->SetColorMirrorSelected(L.Selected.Mirror);
    A->SetColorMirrorSelectedTo(L.Selected.MirrorTo);
    A->SetColorDisabled(L.Disabled.Color);
    A->SetColorDisabledTo(L.Disabled.ColorTo);
    A->SetColorMirrorDisabled(L.Disabled.Mirror);
    A->SetColorMirrorDisabledTo(L.Disabled.MirrorTo);
    A->SetColorHot(L.Hot.Color);
    A->SetColorHotTo(L.Hot.ColorTo);
    A->SetColorMirrorHot(L.Hot.Mirror);
    A->SetColorMirrorHotTo(L.Hot.MirrorTo);
    A->SetGradientHot(L.GradientHot);
    using VazOfficePager::TCustomTabAppearance;
    for (auto Setter : {&TCustomTabAppearance::SetGradient, &TCustomTabAppearance::SetGradientMirror,
                        &TCustomTabAppearance::SetGradientMirrorHot, &TCustomTabAppearance::SetGradientSelected,
                        &TCustomTabAppearance::SetGradientMirrorSelected, &TCustomTabAppearance::SetGradientDisabled,
                        &TCustomTabAppearance::SetGradientMirrorDisabled})
        (A->*Setter)(ggVertical);
    A->SetShadowColor(L.Shadow);
    A->SetHighLightColor(L.HighLight);
    A->SetHighLightColorHot(L.HighLightHot);
    A->SetHighLightColorSelected(L.HighLightSelected);
    A->SetHighLightColorSelectedHot(L.HighLightSelectedHot);
    A->SetHighLightColorDown(L.HighLightDown);
}

void ApplyPageLook(VazOfficePager::TVistaBackground* P, const TTabLook& L) {
    P->SetBorderColor(L.PageBorder);
    P->SetColor(L.Page.Color);
    P->SetColorTo(L.Page.ColorTo);
    P->SetColorMirror(L.Page.Mirror);
    P->SetColorMirrorTo(L.Page.MirrorTo);
    P->SetGradient(ggVertical);
    P->SetGradientMirror(ggVertical);
}

// The colours of the pager's own buttons: the glow button's preset of the look, with the flat
// Windows looks' checked and disabled faces of their own.
void ApplyButtonLook(TGlowButtonAppearance* A, TOfficePagerStyle Style) {
    TVazGlowButton Preset(nullptr);
    Preset.SetComponentStyle(TVexonStyle(Style));
    A->Assign(Preset.Appearance());
    if (Style == psWindows8 || Style == psWindows10) {
        for (auto Setter : {&TGlowButtonAppearance::SetColorChecked, &TGlowButtonAppearance::SetColorMirrorChecked})
            (A->*Setter)(0xF6E8CB);
        A->SetColorCheckedTo(clNone);
        A->SetColorMirrorCheckedTo(clNone);
        A->SetBorderColorChecked(0xDAA026);
        A->SetBorderColorDisabled(0xDEDEDE);
    }
    if (!FlatLook(Style)) A->SetBorderColorDisabled(0xD3D3D3);
}

}  // namespace

TVazOfficePagerOfficeStyler::TVazOfficePagerOfficeStyler(TComponent* AOwner)
    : TCustomVazOfficePagerStyler(AOwner), FTones(CreateDefaultTones()) {
    FMetroColor = FTones.Selected.BrushColor;
    FNotifierWnd = PageStylers::MakeNotifierWindow(this, [this](TObject*) { ThemeChanged(); });
    SetStyle(psWindowsXP);
    SetStyle(psOffice2007Luna);
}

TVazOfficePagerOfficeStyler::~TVazOfficePagerOfficeStyler() = default;

void TVazOfficePagerOfficeStyler::ApplyStyle(TOfficePagerStyle AStyle, TColor AAppColor) {
    if (AAppColor == clNone) AAppColor = 0;
    if (AStyle == FOfficePagerStyle && AAppColor == FAppColor) return;
    FOfficePagerStyle = AStyle;
    FAppColor = AAppColor;
    FBlendFactor = 50;
    SetShow3D(true);
    SetShowShadow(true);
    FGlowButtonAppearance->SetBorderColorDisabled(0xD3D3D3);
    FRoundEdges = !FlatLook(AStyle);
    const TTabLook& Look = Looks[size_t(AStyle)];
    if (AStyle != psCustom) {
        ApplyTabLook(FTabAppearance.get(), Look, AAppColor);
        ApplyPageLook(FPageAppearance.get(), Look);
        ApplyButtonLook(FGlowButtonAppearance.get(), AStyle);
        FRoundEdges = Look.RoundEdges;
        if (AStyle == psOffice2003Classic) FBlendFactor = 80;
    }
    SetTabRounding(FRoundEdges ? 1 : 0);
    NotifyControls(2);
}

void TVazOfficePagerOfficeStyler::ChangeTones() {
    FTones = CreateMetroTones(FMetroStyle == TMetroStyle::msLight, FMetroColor, FMetroTextColor);
    if (FOfficePagerStyle == psCustom && FMetro) NotifyTones(FTones);
}

void TVazOfficePagerOfficeStyler::SetMetro(bool Value) {
    if (FMetro == Value) return;
    FMetro = Value;
    if (Value && ComponentState().Contains(TComponentStateItem::csDesigning)) FOfficePagerStyle = psCustom;
    if (Value) ChangeTones();
}

void TVazOfficePagerOfficeStyler::SetMetroColor(TColor Value) {
    if (FMetroColor == Value) return;
    FMetroColor = Value;
    ChangeTones();
}

void TVazOfficePagerOfficeStyler::SetMetroTextColor(TColor Value) {
    if (FMetroTextColor == Value) return;
    FMetroTextColor = Value;
    ChangeTones();
}

void TVazOfficePagerOfficeStyler::SetMetroStyle(TMetroStyle Value) {
    if (FMetroStyle == Value) return;
    FMetroStyle = Value;
    ChangeTones();
}

void TVazOfficePagerOfficeStyler::ThemeChanged(TObject*) {
    const TComponentState State = ComponentState();
    if (!FAutoThemeAdapt || State.Contains(TComponentStateItem::csDesigning) || State.Contains(TComponentStateItem::csLoading))
        return;
    const TOfficeTheme Theme = GetOfficeTheme();
    if (Theme == FOldOfficeTheme) return;
    FOfficePagerStyle = psCustom;  // so that the theme's look applies even when it is the current one
    const TOfficePagerStyle Style = TOfficePagerStyle(OfficeThemeStyle(Theme));
    if (Style != psCustom) SetStyle(Style);
    FOldOfficeTheme = Theme;
}

void TVazOfficePagerOfficeStyler::SetAutoThemeAdapt(bool Value) {
    if (Value == FAutoThemeAdapt) return;
    TCustomVazOfficePagerStyler::SetAutoThemeAdapt(Value);
    if (Value) {
        FOldOfficeTheme = TOfficeTheme::otUnknown;
        ThemeChanged();
    }
    const TComponentState State = ComponentState();
    if (State.Contains(TComponentStateItem::csDesigning) || State.Contains(TComponentStateItem::csLoading) ||
        !FNotifierWnd->HandleAllocated())
        return;
    PageStylers::RegisterNotifierWindow(FNotifierWnd, Value);
}

void TVazOfficePagerOfficeStyler::Loaded() {
    TCustomVazOfficePagerStyler::Loaded();
    if (!ComponentState().Contains(TComponentStateItem::csDesigning)) {
        ThemeChanged();
        if (FAutoThemeAdapt) PageStylers::RegisterNotifierWindow(FNotifierWnd, true);
    }
    if (FMetro) NotifyTones(FTones);
}

template <>
const std::vector<String>& EnumIdents<TOfficePagerStyle>() {
    return PagesPublished::OfficeStyleNames;
}

// The look first, so that the sets read after it keep their own colours; no stored defaults.
const TPropTable* TVazOfficePagerOfficeStyler::PublishedProperties() const {
    using C = TVazOfficePagerOfficeStyler;
    static const TPropTable Table(
        TCustomVazOfficePagerStyler::PublishedProperties(),
        [] {
            std::vector<TPropInfo> Own{EnumerationProp("Style", &C::Style, &C::SetStyle),
                                       BooleanProp("AutoThemeAdapt", &C::AutoThemeAdapt, &C::SetAutoThemeAdapt),
                                       BooleanProp("Metro", &C::Metro, &C::SetMetro),
                                       IntegerProp("MetroColor", &C::MetroColor, &C::SetMetroColor),
                                       IntegerProp("MetroTextColor", &C::MetroTextColor, &C::SetMetroTextColor),
                                       EnumerationProp("MetroStyle", PagesPublished::MetroStyleNames, &C::MetroStyle,
                                                       &C::SetMetroStyle)};
            for (TPropInfo& Row : SetRows()) Own.push_back(std::move(Row));
            return Own;
        }());
    return &Table;
}
