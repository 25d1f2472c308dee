// The looks and colour tones a styler gives a glow button in one call.
#include "controls/VazGlowButton.h"


namespace {

// The colours of one state: the upper half, the lower half and the border (clNone: unchanged).
struct TFace {
    TColor Color, ColorTo, Mirror, MirrorTo, Border = clNone;
};

struct TStates {
    TFace Hot, Down, Checked;
};

using enum TVexonStyle;

void SetNormalFace(TGlowButtonAppearance* A, const TFace& F) {
    A->SetColor(F.Color);
    A->SetColorTo(F.ColorTo);
    A->SetColorMirror(F.Mirror);
    A->SetColorMirrorTo(F.MirrorTo);
    if (F.Border != clNone) A->SetBorderColor(F.Border);
}

void SetHotFace(TGlowButtonAppearance* A, const TFace& F) {
    A->SetColorHot(F.Color);
    A->SetColorHotTo(F.ColorTo);
    A->SetColorMirrorHot(F.Mirror);
    A->SetColorMirrorHotTo(F.MirrorTo);
    if (F.Border != clNone) A->SetBorderColorHot(F.Border);
}

void SetDownFace(TGlowButtonAppearance* A, const TFace& F) {
    A->SetColorDown(F.Color);
    A->SetColorDownTo(F.ColorTo);
    A->SetColorMirrorDown(F.Mirror);
    A->SetColorMirrorDownTo(F.MirrorTo);
    if (F.Border != clNone) A->SetBorderColorDown(F.Border);
}

void SetCheckedFace(TGlowButtonAppearance* A, const TFace& F) {
    A->SetColorChecked(F.Color);
    A->SetColorCheckedTo(F.ColorTo);
    A->SetColorMirrorChecked(F.Mirror);
    A->SetColorMirrorCheckedTo(F.MirrorTo);
    if (F.Border != clNone) A->SetBorderColorChecked(F.Border);
}

void SetDisabledFace(TGlowButtonAppearance* A, const TFace& F) {
    A->SetColorDisabled(F.Color);
    A->SetColorDisabledTo(F.ColorTo);
    A->SetColorMirrorDisabled(F.Mirror);
    A->SetColorMirrorDisabledTo(F.MirrorTo);
    if (F.Border != clNone) A->SetBorderColorDisabled(F.Border);
}

void SetStateFaces(TGlowButtonAppearance* A, const TStates& S) {
    SetHotFace(A, S.Hot);
    SetDownFace(A, S.Down);
    SetCheckedFace(A, S.Checked);
}

void AllVertical(TGlowButtonAppearance* A) {
    constexpr TGDIPGradient V = TGDIPGradient::ggVertical;
    A->SetGradient(V);
    A->SetGradientMirror(V);
    A->SetGradientHot(V);
    A->SetGradientMirrorHot(V);
    A->SetGradientDown(V);
    A->SetGradientMirrorDown(V);
    A->SetGradientChecked(V);
    A->SetGradientMirrorChecked(V);
    A->SetGradientDisabled(V);
    A->SetGradientMirrorDisabled(V);
}

// A flat face: one colour for both halves, no end colours.
TFace Flat(TColor Color, TColor Border = clNone) { return {Color, clNone, Color, clNone, Border}; }

// The hot, pressed and checked faces of the Office 2003 looks (without a checked border).
constexpr TStates Office2003States{{0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF, 0x99CEDB},
                                   {0x76AFF1, 0x4190F3, 0x0E72F1, 0x4C9FFD, 0x45667B},
                                   {0xB5DBFB, 0x78C7FE, 0x9FEBFD, 0x56B4FE, clNone}};

constexpr TStates Office2010States{{0xE2F4FF, 0x8AE3FD, 0x58D7FF, 0xD7F6FF, 0x6CC7F1},
                                   {0x8DD6FC, 0x5AB0F9, 0x4AA1F6, 0x89CDFB, 0x2C8BE1},
                                   {0xBBE6FE, 0x7DCBFD, 0x7BC8FC, 0xB9E4FE, 0x30A0F5}};

// The checked accent blue under white captions: 0xDAA026 gave them 2.8:1, this keeps 3:1.
constexpr TColor AccentChecked = 0xC8901E;

const TStates Office2013States{Flat(0xF7E6CD, 0xF7E6CD), Flat(0xF7E0C9, 0xE3BDA3), Flat(AccentChecked, AccentChecked)};

// The normal faces of the looks that have only one of their own.
TFace NormalFace(TVexonStyle Style) {
    switch (Style) {
        case tsOffice2003Blue: return {0xFDEADA, 0xF5D3B9, 0xF0C6A8, 0xE4AE88, 0x962D00};
        case tsOffice2003Silver: return {0xF5EEEC, 0xE2D2D0, 0xD8C6C4, 0xC8B2B1, 0x947C7C};
        case tsOffice2003Olive: return {0xDCFAF5, 0xB9E6DC, 0xA7D9CC, 0x8CC0B1, 0x588060};
        case tsWhidbey: return {0xF5F9FA, 0xE2EBEC, 0xD6E0E1, 0xC2D0D1, 0x8A9A9B};
        case tsOffice2003Classic: return {0xFFFFFF, 0xC9D1D5, 0xC9D1D5, 0xFFFFFF, 0x000000};
        case tsOffice2007Luna: return {0xEEDBC8, 0xF6DDC9, 0xEDD4C0, 0xF7E1D0, 0xE0B99B};
        case tsOffice2007Obsidian: return {0xF2F1F0, 0xE4E2DF, 0xD7D4CF, 0xE8E6E2, 0xB7AFA9};
        case tsOffice2007Silver: return {0xF9F9F9, 0xEEEEEE, 0xE5E5E4, 0xF5F5F5, 0xCCCAC9};
        case tsOffice2010Blue: return {0xFDF6EF, 0xF0DAC7, 0xEBD1BB, 0xF5E4D6, 0xC7B29F};
        case tsOffice2010Silver: return {0xFFFFFF, 0xEDE5E0, 0xE4DCD6, 0xF4F0ED, 0xD2CDC8};
        case tsOffice2010Black: return {0xBFBFBF, 0x919191, 0x7D7D7D, 0xA5A5A5, 0x6D6D6D};
        case tsOffice2013White: return Flat(0xFFFFFF, 0xD4D4D4);
        case tsOffice2013LightGray: return Flat(0xF3F3F3, 0xC6C6C6);
        case tsOffice2013Gray: return Flat(0xE5E5E5, 0xABABAB);
        default: return {};
    }
}

// Windows' own looks, every state with its colours.
struct TWindowsLook {
    TFace Normal;
    TStates States;
};

TWindowsLook WindowsLook(TVexonStyle Style) {
    switch (Style) {
        case tsWindowsXP:
            return {{0xFFFFFF, 0xECF4F4, 0xE1EBEB, 0xD6E2E2, 0x743C00},
                    {{0xF9FCFE, 0xE8F4FD, 0xD6EBFB, 0xBFE0FA, 0x3CC7FF},
                     {0xCDDEE5, 0xD7E6EC, 0xE2EFF3, 0xEDF6F9, 0x743C00},
                     {0xDCE9EF, 0xE6F0F4, 0xEEF5F8, 0xF7FAFC, 0x9C7A60}}};
        case tsWindowsVista:
            return {{0xF2F2F2, 0xEBEBEB, 0xDDDDDD, 0xCFCFCF, 0x707070},
                    {{0xFDF6EA, 0xFBEDD6, 0xF7DDB2, 0xF4D19A, 0xB17F3C},
                     {0xF8ECDB, 0xF2DCC1, 0xE9C79F, 0xDFB580, 0x8B622C},
                     {0xF5E6CE, 0xEFD6B2, 0xE5C18F, 0xDAAE70, 0x8B622C}}};
        case tsWindows7:
            return {{0xF6F6F6, 0xEAEAEA, 0xDDDDDD, 0xD3D3D3, 0x707070},
                    {{0xFEF8EA, 0xFCF0D7, 0xF9E2B7, 0xF6D8A2, 0xB17F3C},
                     {0xF7EADA, 0xF2DFC4, 0xE9CCA4, 0xE1BE8C, 0x8B622C},
                     {0xF9EAD0, 0xF5DEB8, 0xEECB98, 0xE7BE82, 0x8B622C}}};
        default: return {};
    }
}

// White and gray Office 2016: flat faces from one colour, border and text colour.
void Office2016(TVazCustomGlowButton* Button, TGlowButtonAppearance* A, TColor Face, TColor Border, TColor Text) {
    SetNormalFace(A, Flat(Face, Border));
    SetStateFaces(A, {Flat(0xF2E1D5, 0xF2E1D5), Flat(0xE3BDA3, 0xE3BDA3), Flat(0xF2D5C2, 0xF2D5C2)});
    SetDisabledFace(A, Flat(Face, Border));
    // The usual grey fades to 1.8:1 on the grey face; a darker grey still reads as disabled.
    if (ContrastRatio(A->TextColorDisabled(), Face) < 2) A->SetTextColorDisabled(0x5A5A5A);
    A->SetBorderColorCheckedHot(0xE3BDA3);
    Button->Font()->SetColor(Text);
    A->SetTextColorHot(Text);
    A->SetTextColorDown(Text);
    A->SetTextColorChecked(Text);
}

bool TransparentHoverLook(TVexonStyle S) {
    return S == tsOffice2010Blue || S == tsOffice2010Silver || S == tsOffice2010Black || S == tsOffice2013White ||
           S == tsOffice2013LightGray || S == tsOffice2013Gray || S == tsOffice2016White || S == tsOffice2016Gray ||
           S == tsOffice2016Black;
}

bool SquareLook(TVexonStyle S) {
    return S == tsCustom || S == tsWindows8 || S == tsOffice2013White || S == tsOffice2013LightGray ||
           S == tsOffice2013Gray || S == tsWindows10 || S == tsOffice2016White || S == tsOffice2016Gray ||
           S == tsOffice2016Black;
}

}  // namespace

void TVazCustomGlowButton::SetComponentStyle(TVexonStyle AStyle) {
    TGlowButtonAppearance* A = FAppearance.get();
    Font()->SetColor(0x000000);
    A->SetTextColorChecked(0x000000);
    A->SetTextColorHot(0x000000);
    A->SetTextColorDown(0x000000);
    A->SetTextColorDisabled(0x808080);
    A->SetTranspHover(TransparentHoverLook(AStyle));
    FCompStyle = AStyle;
    A->SetBorderColorCheckedHot(clNone);
    SetRounded(!SquareLook(AStyle));
    SetDisabledFace(A, {VazGlowButton::ShadeColor(0xFFFFFF, -5), 0xF2F2F2, VazGlowButton::ShadeColor(0xC0C0C0, -5), 0xF2F2F2, 0x808080});
    switch (AStyle) {
        case tsOffice2003Blue: case tsOffice2003Silver: case tsOffice2003Olive: case tsWhidbey:
        case tsOffice2003Classic:
            SetNormalFace(A, NormalFace(AStyle));
            SetStateFaces(A, Office2003States);
            AllVertical(A);
            break;
        case tsOffice2007Luna: case tsOffice2007Obsidian: case tsOffice2007Silver:
            SetNormalFace(A, NormalFace(AStyle));
            SetStateFaces(A, Office2003States);
            A->SetBorderColorChecked(0x45667B);
            AllVertical(A);
            break;
        case tsWindowsXP: case tsWindowsVista: case tsWindows7: {
            const TWindowsLook Look = WindowsLook(AStyle);
            SetNormalFace(A, Look.Normal);
            SetStateFaces(A, Look.States);
            AllVertical(A);
            break;
        }
        case tsCustom: break;
        case tsTerminal:
            SetNormalFace(A, {clBtnFace, clBtnFace, clBtnFace, clBtnFace});
            SetHotFace(A, {0xC0C0C0, 0xC0C0C0, 0xC0C0C0, 0xC0C0C0, 0x808080});
            SetDownFace(A, {clHighlight, clHighlight, clHighlight, clHighlight});
            SetCheckedFace(A, {0x808080, 0x808080, 0x808080, 0x808080});
            break;
        case tsOffice2010Blue: case tsOffice2010Silver: case tsOffice2010Black:
            SetNormalFace(A, NormalFace(AStyle));
            SetStateFaces(A, Office2010States);
            AllVertical(A);
            break;
        case tsWindows8: case tsWindows10:
            SetNormalFace(A, Flat(0xF7F6F5, 0xE4E3E2));
            SetStateFaces(A, {Flat(0xF7EFE8, 0xF9CEA4), Flat(0xF7E0C9, 0xE4A262), Flat(AccentChecked, AccentChecked)});
            SetDisabledFace(A, Flat(0xF7F7F7, 0x808080));
            A->SetTextColorChecked(0xFFFFFF);
            AllVertical(A);
            break;
        case tsOffice2013White: case tsOffice2013LightGray: case tsOffice2013Gray:
            SetNormalFace(A, NormalFace(AStyle));
            SetStateFaces(A, Office2013States);
            SetDisabledFace(A, Flat(NormalFace(AStyle).Color, 0xACACAC));
            A->SetTextColorChecked(0xFFFFFF);
            AllVertical(A);
            break;
        case tsOffice2016White: Office2016(this, A, 0xFFFFFF, 0xD4D4D4, 0x505050); AllVertical(A); break;
        case tsOffice2016Gray: Office2016(this, A, 0xB2B2B2, 0x444444, 0x424242); AllVertical(A); break;
        case tsOffice2016Black:
            SetNormalFace(A, Flat(0x444444, 0x444444));
            SetStateFaces(A, {Flat(0x6A6A6A, 0x6A6A6A), Flat(0x262626, 0x262626), Flat(0x575757, 0x575757)});
            SetDisabledFace(A, Flat(0x444444, 0x444444));
            A->SetBorderColorCheckedHot(0x6A6A6A);
            Font()->SetColor(0xFFFFFF);
            A->SetTextColorHot(0xFFFFFF);
            A->SetTextColorDown(0xFFFFFF);
            A->SetTextColorChecked(0xFFFFFF);
            AllVertical(A);
            break;
    }
    Invalidate();
    if (FShortCutHint) {
        FShortCutHint->SetColor(0xFFFFFF);
        FShortCutHint->SetColorTo(A->Color());
    }
}

void TVazCustomGlowButton::SetColorTones(TColorTones ATones) {
    TGlowButtonAppearance* A = FAppearance.get();
    A->SetColor(ATones.Background.BrushColor);
    A->SetColorTo(clNone);
    A->SetBorderColor(ATones.Background.BorderColor);
    A->SetColorMirror(ATones.Background.BrushColor);
    A->SetColorMirrorTo(clNone);
    SetHotFace(A, Flat(ATones.Hover.BrushColor, ATones.Hover.BorderColor));
    A->SetTextColorHot(ATones.Hover.TextColor);
    A->SetTextColorDown(ATones.Selected.TextColor);
    SetDownFace(A, Flat(ATones.Selected.BrushColor, ATones.Selected.BorderColor));
    const TColor Back = ATones.Background.BrushColor;
    SetDisabledFace(A, {Back, Back, Back, Back, ATones.Disabled.TextColor});
    SetCheckedFace(A, {ATones.Selected.BrushColor, clNone, clNone, clNone, ATones.Selected.BorderColor});
    GlowSpeed = 0;
    SetRounded(false);
    Font()->SetColor(ATones.Background.TextColor);
    Font()->SetName(GetDefaultFontName());
}
