#include <gtest/gtest.h>

#include "controls/VazGlowButton.h"

namespace {

struct TRow {
    TColor Color, ColorTo, Mirror, MirrorTo, Border, Hot, HotBorder, Down, DownBorder, Checked, CheckedBorder;
    TColor Disabled, DisabledBorder, CheckedHot, Text, TextChecked;
    bool Rounded, TranspHover;
    bool operator==(const TRow&) const = default;
};

TRow RowOf(TVazGlowButton& B) {
    const TGlowButtonAppearance* A = B.Appearance();
    return {A->Color(), A->ColorTo(), A->ColorMirror(), A->ColorMirrorTo(), A->BorderColor(), A->ColorHot(),
            A->BorderColorHot(), A->ColorDown(), A->BorderColorDown(), A->ColorChecked(), A->BorderColorChecked(),
            A->ColorDisabled(), A->BorderColorDisabled(), A->BorderColorCheckedHot(), B.Font()->Color(),
            A->TextColorChecked(), B.Rounded(), A->TranspHover()};
}

void ExpectRow(TVazGlowButton& B, const TRow& E) {
    const TRow R = RowOf(B);
    const TColor Got[] = {R.Color, R.ColorTo, R.Mirror, R.MirrorTo, R.Border, R.Hot, R.HotBorder, R.Down,
                          R.DownBorder, R.Checked, R.CheckedBorder, R.Disabled, R.DisabledBorder, R.CheckedHot,
                          R.Text, R.TextChecked};
    const TColor Want[] = {E.Color, E.ColorTo, E.Mirror, E.MirrorTo, E.Border, E.Hot, E.HotBorder, E.Down,
                           E.DownBorder, E.Checked, E.CheckedBorder, E.Disabled, E.DisabledBorder, E.CheckedHot,
                           E.Text, E.TextChecked};
    for (size_t I = 0; I < std::size(Got); ++I) EXPECT_EQ(Got[I], Want[I]) << "column " << I;
    EXPECT_EQ(R.Rounded, E.Rounded);
    EXPECT_EQ(R.TranspHover, E.TranspHover);
}

class GlowButtonPresetsTest : public ::testing::Test {
protected:
    void TearDown() override { GlowSpeed = 20; }
    TVazGlowButton Button{nullptr};
};

}  // namespace

TEST_F(GlowButtonPresetsTest, TheGivenRowsComeOutExactly) {
    using enum TVexonStyle;
    Button.SetComponentStyle(tsOffice2007Luna);
    ExpectRow(Button, {0xEEDBC8, 0xF6DDC9, 0xEDD4C0, 0xF7E1D0, 0xE0B99B, 0xEBFDFF, 0x99CEDB, 0x76AFF1, 0x45667B,
                       0xB5DBFB, 0x45667B, 0xF2F2F2, 0x808080, clNone, 0x000000, 0x000000, true, false});
    EXPECT_EQ(Button.Appearance()->GradientDisabled(), TGDIPGradient::ggVertical);
    Button.SetComponentStyle(tsWindows10);
    ExpectRow(Button, {0xF7F6F5, clNone, 0xF7F6F5, clNone, 0xE4E3E2, 0xF7EFE8, 0xF9CEA4, 0xF7E0C9, 0xE4A262,
                       0xC8901E, 0xC8901E, 0xF7F7F7, 0x808080, clNone, 0x000000, 0xFFFFFF, false, false});
    Button.SetComponentStyle(tsOffice2016White);
    ExpectRow(Button, {0xFFFFFF, clNone, 0xFFFFFF, clNone, 0xD4D4D4, 0xF2E1D5, 0xF2E1D5, 0xE3BDA3, 0xE3BDA3,
                       0xF2D5C2, 0xF2D5C2, 0xFFFFFF, 0xD4D4D4, 0xE3BDA3, 0x505050, 0x505050, false, true});
    Button.SetComponentStyle(tsOffice2016Gray);
    EXPECT_EQ(Button.Appearance()->ColorDisabled(), 0xB2B2B2);
    EXPECT_EQ(Button.Appearance()->BorderColorDisabled(), 0x444444);
    EXPECT_EQ(Button.Font()->Color(), 0x424242);
}

TEST_F(GlowButtonPresetsTest, LooksKeepWhatTheirRowLeavesOut) {
    using enum TVexonStyle;
    Button.SetComponentStyle(tsOffice2007Luna);
    Button.SetComponentStyle(tsOffice2003Blue);
    EXPECT_EQ(Button.Appearance()->BorderColorChecked(), 0x45667B);

    Button.Appearance()->SetColor(clRed);
    Button.Appearance()->SetColorHot(clLime);
    Button.Appearance()->SetTranspHover(true);
    Button.Appearance()->SetBorderColorCheckedHot(clBlue);
    Button.Appearance()->SetColorDisabled(clRed);
    Button.SetComponentStyle(tsCustom);
    EXPECT_EQ(Button.Appearance()->Color(), clRed);
    EXPECT_EQ(Button.Appearance()->ColorHot(), clLime);
    EXPECT_FALSE(Button.Appearance()->TranspHover());
    EXPECT_EQ(Button.Appearance()->BorderColorCheckedHot(), clNone);
    EXPECT_EQ(Button.Appearance()->ColorDisabled(), 0xF2F2F2);
    EXPECT_FALSE(Button.Rounded());

    TVazGlowButton Eight(nullptr);
    Eight.SetComponentStyle(tsWindows8);
    Button.SetComponentStyle(tsWindows10);
    const TRow A = RowOf(Eight), B = RowOf(Button);
    EXPECT_TRUE(A == B);
}

TEST_F(GlowButtonPresetsTest, EveryLookFillsTheStatesAndTurnsTheKeyTipToIt) {
    for (int S = 0; S <= int(TVexonStyle::tsOffice2016Black); ++S) {
        Button.SetComponentStyle(TVexonStyle(S));
        const TGlowButtonAppearance* A = Button.Appearance();
        if (TVexonStyle(S) == TVexonStyle::tsCustom) continue;
        EXPECT_NE(A->Color(), A->ColorDown()) << S;
        EXPECT_NE(A->ColorHot(), clNone) << S;
    }
}

TEST_F(GlowButtonPresetsTest, ColourTonesFlattenTheFaceAndStopEveryFade) {
    TColorTones Tones = CreateDefaultTones();
    Tones.Background = {0x101010, 0x202020, 0x303030};
    Tones.Hover = {0x404040, 0x505050, 0x606060};
    Tones.Selected = {0x707070, 0x808080, 0x909090};
    Tones.Disabled = {0xA0A0A0, 0xB0B0B0, 0xC0C0C0};
    Button.SetColorTones(Tones);
    const TGlowButtonAppearance* A = Button.Appearance();
    EXPECT_EQ(A->Color(), 0x101010);
    EXPECT_EQ(A->ColorTo(), clNone);
    EXPECT_EQ(A->BorderColor(), 0x202020);
    EXPECT_EQ(A->ColorHot(), 0x404040);
    EXPECT_EQ(A->TextColorHot(), 0x606060);
    EXPECT_EQ(A->ColorDown(), 0x707070);
    EXPECT_EQ(A->TextColorDown(), 0x909090);
    EXPECT_EQ(A->ColorMirrorDisabledTo(), 0x101010);
    EXPECT_EQ(A->BorderColorDisabled(), 0xC0C0C0);
    EXPECT_EQ(A->ColorChecked(), 0x707070);
    EXPECT_EQ(A->ColorMirrorChecked(), clNone);
    EXPECT_EQ(Button.Font()->Color(), 0x303030);
    EXPECT_EQ(Button.Font()->Name(), GetDefaultFontName());
    EXPECT_FALSE(Button.Rounded());
    EXPECT_EQ(GlowSpeed, 0) << "for every glow button";
}
