// The application menu's Office styler and the colours of its looks.
#include "ribbon/VazPreviewMenuStylers.h"

#include "graphics/VazGDIP.h"

template <>
const std::vector<String>& EnumIdents<TPreviewMenuStyle>() {
    static const std::vector<String> Idents{
        "psOffice2003Blue", "psOffice2003Silver", "psOffice2003Olive", "psOffice2003Classic", "psOffice2007Luna",
        "psOffice2007Obsidian", "psWindowsXP", "psWhidbeyStyle", "psCustom", "psOfficeXP", "psOffice2007Silver",
        "psWindowsVista", "psWindows7", "psTerminal", "psOffice2010Blue", "psOffice2010Silver", "psOffice2010Black",
        "psWindows8", "psOffice2013White", "psOffice2013Lightgray", "psOffice2013Gray", "psWindows10",
        "psOffice2016White", "psOffice2016gray", "psOffice2016Black"};
    return Idents;
}

namespace {

using enum TPreviewMenuStyle;

// One look's colours: the foot buttons, the entries, the frame and the panes.
struct TMenuLook {
    TColor Button, ButtonTo, ButtonBorder, ButtonHot, ButtonHotTo, ButtonHotBorder, ButtonDown, ButtonDownTo, ButtonDownBorder;
    TColor ItemHot, ItemHotMirror, ItemHotBorder, ItemDown, ItemDownBorder, ItemChecked, ItemCheckedMirror, ItemCheckedBorder;
    TColor Text, TextHot, TextDown;
    TColor Frame, FrameTo, FrameMirror, FrameMirrorTo, FrameBorder, RightFrame;
};

// The shared blue set of the Windows 7, 8 and 10 looks without the scenic ribbon.
const TMenuLook SharedBlue{0xFCEBDC, 0xFCDBC1, 0xCEA27D, 0xFDFBFA, 0xFDF3EB, 0xFBD6B8, 0xFCEBDC, 0xFCDBC1, 0xCEA27D,
                           0xFDFBFA, 0xFDF3EB, 0xFBD6B8, 0xFCEBDC, 0xCEA27D, 0xFDFBFA, 0xFDF3EB, clNone,
                           0x000000, 0x000000, 0x000000,
                           0xFCEBDC, 0xFCDBC1, 0xFCDBC1, 0xFCEBDC, 0xCEA27D, 0xEEEAE9};

TMenuLook LookOf(TPreviewMenuStyle Style) {
    switch (Style) {
        case psOffice2003Blue:
            return {0xEEDBC8, 0xF6DDC9, 0xE0B99B, 0, 0, 0, 0, 0, 0, 0xC2EEFF, 0xC2EEFF, 0x385D3F, 0x3E80FE, 0x385D3F,
                    0x6FC0FF, 0x6FC0FF, 0x385D3F, 0x000000, 0x000000, 0x000000,
                    0xE7B38F, 0xE7B38F, 0xD68759, 0xE7B38F, 0x385D3F, 0xFDE9DB};
        case psOffice2003Silver:
            return {0xE6E9E2, 0xC8B2B3, 0x927476, 0, 0, 0, 0, 0, 0, 0xC2EEFF, 0xC2EEFF, 0x385D3F, 0x3E80FE, 0x385D3F,
                    0x6FC0FF, 0x6FC0FF, 0x385D3F, 0x000000, 0x000000, 0x000000,
                    0xE0D2D3, 0xE0D2D3, 0xC8B2B3, 0xE0D2D3, 0x6F4B4B, 0xF4EEEE};
        case psOffice2003Olive:
            return {0xCFF0EA, 0x8CC0B1, 0x8CC0B1, 0, 0, 0, 0, 0, 0, 0xC2EEFF, 0xC2EEFF, 0x385D3F, 0x3E80FE, 0x385D3F,
                    0x6FC0FF, 0x6FC0FF, 0x385D3F, 0x000000, 0x000000, 0x000000,
                    0xA2D7C8, 0xA2D7C8, 0x8CC0B1, 0xA2D7C8, 0x385D3F, 0xE4F4EF};
        case psWhidbeyStyle:
            return {0xF5F9FA, 0xA8C0C0, 0xA8C0C0, 0, 0, 0, 0, 0, 0, 0xC2EEFF, 0xC2EEFF, 0x385D3F, 0x3E80FE, 0x385D3F,
                    0x6FC0FF, 0x6FC0FF, 0x385D3F, 0x000000, 0x000000, 0x000000,
                    0xDDE6E6, 0xDDE6E6, 0xC4D2D2, 0xDDE6E6, 0x7A8E8E, 0xF3F6F6};
        case psOffice2003Classic:
        case psWindowsXP:
            return {0xFEFEFE, 0xE8E8E8, 0x808080, 0xF5E2D2, 0xF5E2D2, clHighlight, 0xE1C0A6, 0xE1C0A6, clHighlight,
                    0xC56A31, 0xC56A31, clNone, 0xC56A31, clNone, clNone, clNone, clNone, 0x000000, 0xFFFFFF, 0xFFFFFF,
                    0xFAE5D3, 0xFAE5D3, 0xFAE5D3, 0xFAE5D3, 0x808080, 0xFAE5D3};
        case psOffice2007Luna:
            return {0xFAF1E9, 0xEDD8C7, 0xE0C7AD, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x45667B, 0x6E1500, 0x6E1500,
                    0x6E1500, 0xF5E1D1, 0xE7CDB8, 0xF5E1D1, 0xE7CDB8, 0xC9AF9C, 0xFAF1E9};
        case psOffice2007Obsidian:
            return {0xF2F1F0, 0xC9C2BD, 0x5C534C, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x45667B, 0x464646, 0x464646,
                    0x464646, 0x8A8581, 0x57514E, 0x57514E, 0x8A8581, 0x3F3A36, 0xF0EFEE};
        case psOffice2007Silver:
            return {0xF8F7F6, 0xE8E0DB, 0xBAB2AD, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x45667B, 0x464646, 0x464646,
                    0x464646, 0xF0EEED, 0xDDD6D1, 0xDDD6D1, 0xF0EEED, 0xA49991, 0xF6F4F3};
        case psOfficeXP:
            return {clBtnFace, clBtnFace, clGray, 0, 0, 0, 0, 0, 0, 0xEFD3C6, 0xEFD3C6, clHighlight, 0xEFD3C6,
                    clHighlight, clHighlight, clHighlight, clHighlight, 0x000000, 0x000000, 0x000000,
                    clBtnFace, clBtnFace, clBtnFace, clBtnFace, clGray, clBtnFace};
        case psWindowsVista:
            return {0xFDF8F1, 0xFCEFD5, 0xFDDE99, 0xFFFDF9, 0xFFFAF0, 0xFCCB77, 0xFCEFD5, 0xFCE1B2, 0xE0A53B,
                    0xFFFDF9, 0xFFFAF0, 0xFCCB77, 0xFCEFD5, 0xE0A53B, 0xFEF9F0, 0xFDF0D7, 0xFEDF9A, 0x000000,
                    0x000000, 0x000000, 0xFFFFFF, 0xFCF4E8, 0xF6E4C9, 0xFCF4E8, 0xB8A383, 0xFAF6F0};
        case psTerminal:
            return {0xEEEEEE, 0xEEEEEE, 0x808080, 0xD6BEAA, 0xD6BEAA, 0x6A240A, 0x6A240A, 0x6A240A, 0x6A240A,
                    0xD6BEAA, 0xD6BEAA, 0x6A240A, 0x6A240A, 0x6A240A, 0xEEEEEE, 0xEEEEEE, 0x808080, 0x000000,
                    0x000000, 0xFFFFFF, 0xE0E0E0, 0xE0E0E0, 0xE0E0E0, 0xE0E0E0, 0x808080, 0xF4F4F4};
        case psOffice2010Blue:
            return {0xFDF6EF, 0xF0DAC7, 0xC7B29F, 0x8AE3FD, 0xD9F9FD, 0x58CAF1, 0x6CD0FF, 0x7BEEFF, 0x2BA1F2,
                    0xD9F9FD, 0xD9F9FD, 0x58CAF1, 0x7BEEFF, 0x2BA1F2, 0xB5E9FD, 0xB5E9FD, 0x58CAF1, 0x000000,
                    0x000000, 0x000000, 0xFDF6EF, 0xF0DAC7, 0xF0DAC7, 0xFDF6EF, 0xC7B29F, 0xEAD3BF};
        case psOffice2010Silver:
            return {0xFFFFFF, 0xEDE5E0, 0xD2CDC8, 0x8AE3FD, 0xD9F9FD, 0x58CAF1, 0x6CD0FF, 0x7BEEFF, 0x2BA1F2,
                    0xD9F9FD, 0xD9F9FD, 0x58CAF1, 0x7BEEFF, 0x2BA1F2, 0xB5E9FD, 0xB5E9FD, 0x58CAF1, 0x000000,
                    0x000000, 0x000000, 0xFFFFFF, 0xEDE5E0, 0xEDE5E0, 0xFFFFFF, 0xD2CDC8, 0xF2EEEB};
        case psOffice2010Black:
            return {0xBFBFBF, 0x919191, 0x6D6D6D, 0x8AE3FD, 0xD9F9FD, 0x58CAF1, 0x6CD0FF, 0x7BEEFF, 0x2BA1F2,
                    0xD9F9FD, 0xD9F9FD, 0x58CAF1, 0x7BEEFF, 0x2BA1F2, 0xB5E9FD, 0xB5E9FD, 0x58CAF1, 0x000000,
                    0x000000, 0x000000, 0xBFBFBF, 0x919191, 0x919191, 0xBFBFBF, 0x6D6D6D, 0xDDDDDD};
        case psOffice2013White:
        case psOffice2013Lightgray:
        case psOffice2013Gray: {
            const TColor Face = Style == psOffice2013White ? 0xFFFFFF : Style == psOffice2013Lightgray ? 0xDEDEDE : 0xF1F1F1;
            return {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFCF4ED, 0xFCF4ED, 0xFCF4ED, 0xF7E0C9, 0xF7E0C9, 0xF7E0C9,
                    0xFCF4ED, 0xFCF4ED, 0xFCF4ED, 0xFCF4ED, 0xFDD2A8, 0x98CDF6, 0x98CDF6, 0x98CDF6, 0x644225,
                    0x644225, 0x644225, Face, Face, Face, Face, 0x000000, Face};
        }
        case psOffice2016White:
            return {0xFFFFFF, clNone, 0xD4D4D4, 0xF2E1D5, 0xF2E1D5, 0xF2E1D5, 0xE3BDA3, 0xE3BDA3, 0xE3BDA3,
                    0xF2E1D5, 0xF2E1D5, 0xF2E1D5, 0xE3BDA3, 0xE3BDA3, 0xC6E7F9, 0xC6E7F9, 0xC6E7F9, 0x505050,
                    0x505050, 0x505050, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xD4D4D4, 0xFFFFFF};
        case psOffice2016gray:
            return {0xB2B2B2, 0xB2B2B2, 0x444444, 0xD4D4D4, 0xD4D4D4, 0xD4D4D4, 0x919191, 0x919191, 0x919191,
                    0xD4D4D4, 0xD4D4D4, 0xD4D4D4, 0x919191, 0x919191, 0xC6E7F9, 0xC6E7F9, 0xC6E7F9, 0x424242,
                    0x424242, 0x424242, 0xD4D4D4, 0xD4D4D4, 0xD4D4D4, 0xD4D4D4, 0x444444, 0xE6E6E6};
        case psOffice2016Black:
            return {0x363636, 0x363636, 0x444444, 0x6A6A6A, 0x6A6A6A, 0x6A6A6A, 0x444444, 0x444444, 0x444444,
                    0x6A6A6A, 0x6A6A6A, 0x6A6A6A, 0x444444, 0x444444, 0x575757, 0x575757, 0x575757, 0xA6A6A6,
                    0xA6A6A6, 0xA6A6A6, 0x363636, 0x363636, 0x363636, 0x363636, 0x4E4E4E, 0x363636};
        case psWindows7:
            return {0xFBF8F6, 0xF5EEE6, 0xD2BEB0, 0xE1F0FD, 0xE1F0FD, 0x00B7FF, 0x8BC9EE, 0x8BC9EE, 0x3C8ED6,
                    0xE1F0FD, 0xE1F0FD, 0x00B7FF, 0x8BC9EE, 0x3C8ED6, 0xF8E6D6, 0xF8E6D6, 0xE0B48F, 0x644225,
                    0x644225, 0x644225, 0xFFFEFC, 0xFBF1E8, 0xFBF1E8, 0xFFFEFC, 0xA69284, 0xFAF5EF};
        case psWindows8:
        case psWindows10:
            return {0xFFFFFF, 0xFFFFFF, 0xABABAB, 0xFCF0E5, 0xFCF0E5, 0xFCF0E5, 0xF7E0C9, 0xF7E0C9, 0xF7E0C9,
                    0xFCF0E5, 0xFCF0E5, 0xFCF0E5, 0xF7E0C9, 0xF7E0C9, 0xF7E0C9, 0xF7E0C9, 0xF7E0C9, 0x000000,
                    0x000000, 0x000000, 0xF8F7F6, 0xF8F7F6, 0xF8F7F6, 0xF8F7F6, 0x000000, 0xFFFFFF};
        case psCustom: break;
    }
    return SharedBlue;
}

bool UsesOrangeSet(TPreviewMenuStyle S) {
    return S == psOffice2003Blue || S == psOffice2003Silver || S == psOffice2003Olive || S == psWhidbeyStyle ||
           S == psOffice2007Luna || S == psOffice2007Obsidian || S == psOffice2007Silver || S == psOfficeXP;
}

bool IsOffice2007(TPreviewMenuStyle S) { return S == psOffice2007Luna || S == psOffice2007Obsidian || S == psOffice2007Silver; }

bool IsFlat(TPreviewMenuStyle S) {
    return S == psOffice2013White || S == psOffice2013Lightgray || S == psOffice2013Gray || S == psOffice2016White ||
           S == psOffice2016gray || S == psOffice2016Black ||
           ((S == psWindows8 || S == psWindows10) && GetScenicRibbonFlag());
}

void VerticalStateGradients(TGlowButtonAppearance* A) {
    for (auto Set : {&TGlowButtonAppearance::SetGradientHot, &TGlowButtonAppearance::SetGradientMirrorHot,
                     &TGlowButtonAppearance::SetGradientDown, &TGlowButtonAppearance::SetGradientMirrorDown,
                     &TGlowButtonAppearance::SetGradientChecked, &TGlowButtonAppearance::SetGradientMirrorChecked})
        (A->*Set)(TGDIPGradient::ggVertical);
}

// Hot, pressed and checked faces of the Office 2003 and 2007 looks.
void ApplyOrangeSet(TGlowButtonAppearance* A, TColor CheckedBorder) {
    A->SetColorHot(0xEBFDFF);
    A->SetColorHotTo(0xACECFF);
    A->SetColorMirrorHot(0x59DAFF);
    A->SetColorMirrorHotTo(0xA4E9FF);
    A->SetBorderColorHot(0x99CEDB);
    A->SetColorDown(0x76AFF1);
    A->SetColorDownTo(0x4190F3);
    A->SetColorMirrorDown(0x0E72F1);
    A->SetColorMirrorDownTo(0x4C9FFD);
    A->SetBorderColorDown(0x45667B);
    A->SetColorChecked(0xB5DBFB);
    A->SetColorCheckedTo(0x78C7FE);
    A->SetColorMirrorChecked(0x9FEBFD);
    A->SetColorMirrorCheckedTo(0x56B4FE);
    A->SetBorderColorChecked(CheckedBorder);
    VerticalStateGradients(A);
}

void SetFace(TGlowButtonAppearance* A, TColor Hot, TColor HotMirror, TColor HotBorder, TColor Down, TColor DownBorder,
             TColor Checked, TColor CheckedMirror, TColor CheckedBorder) {
    A->SetColorHot(Hot);
    A->SetColorHotTo(Hot);
    A->SetColorMirrorHot(HotMirror);
    A->SetColorMirrorHotTo(HotMirror);
    A->SetBorderColorHot(HotBorder);
    A->SetColorDown(Down);
    A->SetColorDownTo(Down);
    A->SetColorMirrorDown(Down);
    A->SetColorMirrorDownTo(Down);
    A->SetBorderColorDown(DownBorder);
    A->SetColorChecked(Checked);
    A->SetColorCheckedTo(Checked);
    A->SetColorMirrorChecked(CheckedMirror);
    A->SetColorMirrorCheckedTo(CheckedMirror);
    A->SetBorderColorChecked(CheckedBorder);
    VerticalStateGradients(A);
}

}  // namespace

TVazPreviewMenuOfficeStyler::TVazPreviewMenuOfficeStyler(TComponent* AOwner) : TVazCustomPreviewMenuStyler(AOwner) {
    FNotifierWnd = VazStyleIF::MakeNotifierWindow(this, [this](TObject*) { ThemeChanged(); });
}

void TVazPreviewMenuOfficeStyler::Loaded() {
    TVazCustomPreviewMenuStyler::Loaded();
    if (!ComponentState().Contains(TComponentStateItem::csDesigning)) ThemeChanged();
}

void TVazPreviewMenuOfficeStyler::SetComponentStyle(TVexonStyle AStyle) {
    static const std::pair<TVexonStyle, TPreviewMenuStyle> ByName[] = {
        {TVexonStyle::tsOffice2003Blue, psOffice2003Blue}, {TVexonStyle::tsOffice2003Silver, psOffice2003Silver},
        {TVexonStyle::tsOffice2003Olive, psOffice2003Olive}, {TVexonStyle::tsOffice2003Classic, psOffice2003Classic},
        {TVexonStyle::tsOffice2007Luna, psOffice2007Luna}, {TVexonStyle::tsOffice2007Obsidian, psOffice2007Obsidian},
        {TVexonStyle::tsWindowsXP, psWindowsXP}, {TVexonStyle::tsWhidbey, psWhidbeyStyle},
        {TVexonStyle::tsOffice2007Silver, psOffice2007Silver}, {TVexonStyle::tsWindowsVista, psWindowsVista},
        {TVexonStyle::tsWindows7, psWindows7}, {TVexonStyle::tsTerminal, psTerminal},
        {TVexonStyle::tsOffice2010Blue, psOffice2010Blue}, {TVexonStyle::tsOffice2010Silver, psOffice2010Silver},
        {TVexonStyle::tsOffice2010Black, psOffice2010Black}, {TVexonStyle::tsWindows8, psWindows8},
        {TVexonStyle::tsOffice2013White, psOffice2013White}, {TVexonStyle::tsOffice2013LightGray, psOffice2013Lightgray},
        {TVexonStyle::tsOffice2013Gray, psOffice2013Gray}, {TVexonStyle::tsWindows10, psWindows10},
        {TVexonStyle::tsOffice2016White, psOffice2016White}, {TVexonStyle::tsOffice2016Gray, psOffice2016gray},
        {TVexonStyle::tsOffice2016Black, psOffice2016Black}};
    for (const auto& [Vexon, Look] : ByName)
        if (Vexon == AStyle) return SetStyle(Look);
}

void TVazPreviewMenuOfficeStyler::ChangeStyle(bool AWin7, Integer) {
    if (ComponentState().Contains(TComponentStateItem::csLoading)) return;
    SetStyle(AWin7 ? psWindows7 : psOffice2007Luna);
}

void TVazPreviewMenuOfficeStyler::SetStyle(TPreviewMenuStyle Value) {
    FStyle = Value;
    FRoundedButtons = true;
    if (Value == psCustom) return;
    TSelectionAppearance* Item = FMenuItemAppearance.get();
    TGlowButtonAppearance* Button = FButtonAppearance.get();
    VazPreviewMenu::TVistaBackground* Frame = FFrameAppearance.get();
    for (auto Set : {&TGlowButtonAppearance::SetColor, &TGlowButtonAppearance::SetColorTo,
                     &TGlowButtonAppearance::SetColorMirror, &TGlowButtonAppearance::SetColorMirrorTo,
                     &TGlowButtonAppearance::SetBorderColor, &TGlowButtonAppearance::SetColorDisabled,
                     &TGlowButtonAppearance::SetColorDisabledTo, &TGlowButtonAppearance::SetColorMirrorDisabled,
                     &TGlowButtonAppearance::SetColorMirrorDisabledTo, &TGlowButtonAppearance::SetBorderColorDisabled})
        (Item->*Set)(clNone);
    for (auto Set : {&TGlowButtonAppearance::SetGradient, &TGlowButtonAppearance::SetGradientMirror,
                     &TGlowButtonAppearance::SetGradientDisabled, &TGlowButtonAppearance::SetGradientMirrorDisabled})
        (Item->*Set)(TGDIPGradient::ggVertical);
    FLeftFrameColor = 0xFFFFFF;
    FRightFrameColor = 0xEEEAE9;
    Item->SetTextColorChecked(clBlack);
    Button->SetTextColor(clNone);
    Button->SetTextColorHot(clBlack);
    Button->SetTextColorDown(clBlack);
    Frame->SetGradient(TGDIPGradient::ggVertical);
    Frame->SetGradientMirror(TGDIPGradient::ggVertical);

    const bool Scenic = GetScenicRibbonFlag();
    const bool OwnBlue = (Value == psWindows7 || Value == psWindows8 || Value == psWindows10) && !Scenic;
    const TMenuLook L = OwnBlue ? SharedBlue : LookOf(Value);
    Button->SetColor(L.Button);
    Button->SetColorTo(L.ButtonTo);
    Button->SetColorMirror(L.ButtonTo);
    Button->SetColorMirrorTo(L.Button);
    Button->SetBorderColor(L.ButtonBorder);
    Button->SetGradient(TGDIPGradient::ggVertical);
    Button->SetGradientMirror(TGDIPGradient::ggVertical);
    if (UsesOrangeSet(Value)) {
        ApplyOrangeSet(Button, 0x45667B);
        if (IsOffice2007(Value)) ApplyOrangeSet(Item, 0x45667B);
        else SetFace(Item, L.ItemHot, L.ItemHotMirror, L.ItemHotBorder, L.ItemDown, L.ItemDownBorder, L.ItemChecked,
                     L.ItemCheckedMirror, L.ItemCheckedBorder);
        if (Value != psOfficeXP) {
            TFont* Title = Item->SubItemTitleFont();
            Title->SetStyle(Title->Style() + TFontStyles{TFontStyle::fsBold});
        }
    } else {
        SetFace(Button, L.ButtonHot, L.ButtonHotTo, L.ButtonHotBorder, L.ButtonDown, L.ButtonDownBorder, L.ButtonDown,
                L.ButtonDownTo, L.ButtonDownBorder);
        SetFace(Item, L.ItemHot, L.ItemHotMirror, L.ItemHotBorder, L.ItemDown, L.ItemDownBorder, L.ItemChecked,
                L.ItemCheckedMirror, L.ItemCheckedBorder);
    }
    Item->SetTextColor(L.Text);
    Item->SetTextColorHot(L.TextHot);
    Item->SetTextColorDown(L.TextDown);
    Frame->SetColor(L.Frame);
    Frame->SetColorTo(L.FrameTo);
    Frame->SetColorMirror(L.FrameMirror);
    Frame->SetColorMirrorTo(L.FrameMirrorTo);
    Frame->SetBorderColor(L.FrameBorder);
    FRightFrameColor = L.RightFrame;
    if (Value == psWindows7 && Scenic) Item->SetRounded(true);
    if (Value == psOffice2016Black) {
        // Light text on the dark faces: the grey text alone does not read on the hot and selected ones.
        FLeftFrameColor = L.RightFrame;
        Item->SetTextColorHot(0xFFFFFF);
        Item->SetTextColorDown(0xFFFFFF);
        Item->SetTextColorChecked(0xFFFFFF);
        Button->SetTextColor(L.Text);
        Button->SetTextColorHot(0xFFFFFF);
        Button->SetTextColorDown(0xFFFFFF);
    }
    if (IsFlat(Value)) {
        Item->SetRounded(false);
        FRoundedButtons = false;
        const bool Office2016 = Value == psOffice2016White || Value == psOffice2016gray || Value == psOffice2016Black;
        const TColor Disabled = !Office2016 ? clNone : Value == psOffice2016White ? 0xFFFFFF
                                                    : Value == psOffice2016gray   ? 0xB2B2B2
                                                                                  : 0x363636;
        const TColor DisabledBorder = !Office2016 ? 0x808080 : Value == psOffice2016White ? 0xD4D4D4 : 0x444444;
        Button->SetColorDisabled(Disabled);
        Button->SetColorMirrorDisabled(Disabled);
        Button->SetColorDisabledTo(clNone);
        Button->SetColorMirrorDisabledTo(clNone);
        Button->SetBorderColorDisabled(DisabledBorder);
    }
}

const TPropTable* TVazPreviewMenuOfficeStyler::PublishedProperties() const {
    using C = TVazPreviewMenuOfficeStyler;
    static const TPropTable Table(TComponent::PublishedProperties(), [] {
        std::vector<TPropInfo> Own = Rows();
        Own.push_back(EnumerationProp("Style", &C::Style, &C::SetStyle, psOffice2003Blue));
        return Own;
    }());
    return &Table;
}
