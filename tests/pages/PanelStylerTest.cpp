// The panel settings and the styler: presets per look, the application colour, pushes to the
// panels of the styler's form only, update brackets, tones and the Office theme.
#include "PanelFixture.h"
#include "platform/win/Registry.h"
#include "platform/win/RegistryClass.h"

namespace {

using VazPanel::TGradientDirection;

class PanelStyler : public PanelTest {
protected:
    TVazPanel* Styled(TVazPanelStyler* Styler) {
        auto* P = Add(10, 10, 200, 120);
        P->SetStyler(Styler);
        return P;
    }
};

}  // namespace

TEST_F(PanelStyler, PresetsFillTheSettingsRowByRow) {
    const struct {
        TVazPanelStyle Style;
        TColor Color, ColorTo, CaptionColor, CaptionFont, BorderColor, StatusColor;
        bool BorderShadow;
        TGradientDirection CaptionGradient;
    } Rows[] = {
        {TVazPanelStyle::psXP, 0xFFFFFF, 0xE3F0F2, clHighlight, clHighlightText, 0x808080, 0xE3F0F2, true,
         TGradientDirection::gdHorizontal},
        {TVazPanelStyle::psWindows8, 0xFFFFFF, clNone, 0xEEEEEE, 0x000000, clNone, 0xEEEEEE, false,
         TGradientDirection::gdVertical},
        {TVazPanelStyle::psWindows10, 0xFFFFFF, clNone, 0xEEEEEE, 0x000000, clNone, 0xEEEEEE, false,
         TGradientDirection::gdVertical},
        {TVazPanelStyle::psOffice2016White, 0xFFFFFF, clNone, 0xD4D4D4, 0x444444, clNone, 0xFFFFFF, false,
         TGradientDirection::gdVertical},
    };
    auto* Styler = new TVazPanelStyler(Form);
    EXPECT_EQ(Styler->Style(), TVazPanelStyle::psXP) << "the initial look";
    for (const auto& R : Rows) {
        Styler->SetStyle(R.Style);
        TVazPanelSettings* S = Styler->Settings();
        EXPECT_EQ(S->Color(), R.Color) << int(R.Style);
        EXPECT_EQ(S->ColorTo(), R.ColorTo) << int(R.Style);
        EXPECT_EQ(S->Caption()->Color(), R.CaptionColor) << int(R.Style);
        EXPECT_EQ(S->Caption()->Font()->Color(), R.CaptionFont) << int(R.Style);
        EXPECT_EQ(S->BorderColor(), R.BorderColor) << int(R.Style);
        EXPECT_EQ(S->BorderShadow(), R.BorderShadow) << int(R.Style);
        EXPECT_EQ(S->StatusBar()->Color(), R.StatusColor) << int(R.Style);
        EXPECT_EQ(S->Caption()->GradientDirection(), R.CaptionGradient) << int(R.Style);
        EXPECT_EQ(S->BorderStyle(), TBorderStyle::bsNone);
    }
    EXPECT_EQ(Styler->Style(), TVazPanelStyle::psOffice2016White);
}

TEST_F(PanelStyler, OnlyOffice2016WhiteTakesTheApplicationColour) {
    auto* Styler = new TVazPanelStyler(Form);
    auto* P = Styled(Styler);
    P->StatusBar()->SetVisible(true);
    Styler->SetComponentStyleAndAppColor(TVexonStyle::tsOffice2016White, clRed);
    EXPECT_EQ(P->StatusBar()->Color(), clRed);
    Styler->SetComponentStyle(TVexonStyle::tsOffice2016White);
    EXPECT_EQ(P->StatusBar()->Color(), TColor(0xFFFFFF));
    Styler->SetComponentStyleAndAppColor(TVexonStyle::tsOffice2016Gray, clRed);
    EXPECT_NE(P->StatusBar()->Color(), clRed);
    Styler->SetComponentStyle(TVexonStyle::tsCustom);
    EXPECT_EQ(Styler->Style(), TVazPanelStyle::psOffice2003Blue) << "custom and unknown looks";
    Styler->SetComponentStyle(TVexonStyle::tsWindows10);
    EXPECT_EQ(Styler->Style(), TVazPanelStyle::psWindows10);
}

TEST_F(PanelStyler, PushesReachThePanelsOfItsFormThatNameIt) {
    auto* Styler = new TVazPanelStyler(Form);
    auto* Named = Styled(Styler);
    auto* Unnamed = Add(10, 150, 200, 120);
    TForm Other(nullptr);
    auto* Elsewhere = new TVazPanel(&Other);
    Elsewhere->SetParent(&Other);
    Elsewhere->SetStyler(Styler);
    Elsewhere->SetColor(clYellow);
    Named->SetColor(clYellow);
    Unnamed->SetColor(clYellow);
    Named->Caption()->SetMinMaxButton(true);
    Named->Caption()->SetCloseButton(true);
    Styler->SetStyle(TVazPanelStyle::psCustom);  // changes nothing, still pushes
    EXPECT_EQ(Named->Color(), Styler->Settings()->Color());
    EXPECT_EQ(Unnamed->Color(), clYellow);
    EXPECT_EQ(Elsewhere->Color(), clYellow) << "another form's panel";
    EXPECT_TRUE(Named->Caption()->MinMaxButton()) << "the panel's own buttons survive";
    EXPECT_TRUE(Named->Caption()->CloseButton());
    Integer Pushes = 0;
    Styler->Settings()->OnChange = [&](TObject*) { ++Pushes; };
    Styler->Settings()->SetHeight(50);
    Styler->Settings()->SetWidth(50);
    Styler->Settings()->SetHint("quiet");
    EXPECT_EQ(Pushes, 0) << "size and hint travel with the next push";
    delete Styler;
    EXPECT_EQ(Named->Styler(), nullptr);
    EXPECT_EQ(Elsewhere->Styler(), nullptr);
}

TEST_F(PanelStyler, UpdateBracketsNotifyOnceAtTheOutermostEnd) {
    TVazPanelSettings Settings;
    Integer Changes = 0;
    Settings.OnChange = [&](TObject*) { ++Changes; };
    Settings.BeginUpdate();
    Settings.BeginUpdate();
    Settings.SetColor(clRed);
    Settings.Caption()->SetColor(clBlue);
    Settings.EndUpdate();
    EXPECT_EQ(Changes, 0);
    Settings.EndUpdate();
    EXPECT_EQ(Changes, 1);
    Settings.EndUpdate();
    EXPECT_EQ(Changes, 1) << "an extra EndUpdate does nothing";
    Settings.Font()->SetSize(20);
    EXPECT_EQ(Changes, 1) << "the font's own changes are silent";

    TVazPanelSettings Copy;
    TPanelPosition Position(nullptr);
    Settings.SetPosition(&Position);
    Copy.Assign(&Settings);
    EXPECT_EQ(Copy.Color(), clRed);
    EXPECT_EQ(Copy.Caption()->Color(), clBlue);
    EXPECT_EQ(Copy.Position(), &Position) << "a reference";
}

TEST_F(PanelStyler, TonesReachThePanelsInOnePush) {
    auto* Styler = new TVazPanelStyler(Form);
    auto* P = Styled(Styler);
    Integer Pushes = 0;
    Styler->Settings()->OnChange = [&, Styler](TObject*) {
        ++Pushes;
        P->ApplySettings(Styler->Settings());
    };
    const TColorTones Tones = CreateMetroTones(true, TColor(0x00A0FF), clWhite);
    Styler->SetColorTones(Tones);
    EXPECT_EQ(Pushes, 1);
    EXPECT_EQ(Styler->Style(), TVazPanelStyle::psCustom);
    EXPECT_EQ(P->Caption()->Color(), Tones.Selected.BrushColor);
    EXPECT_TRUE(P->Caption()->Flat());
    EXPECT_EQ(P->Color(), Tones.Background.BrushColor);
    EXPECT_EQ(P->StatusBar()->Color(), Tones.Foreground.BrushColor) << "the status band with the same push";
    EXPECT_EQ(P->StatusBar()->Font()->Color(), Tones.Foreground.TextColor);
}

TEST_F(PanelStyler, ThemeAdaptationFollowsTheOfficeTheme) {
    TTempFolder Registry;
    SetRegistryFolder(Registry.Path());
    auto* Styler = new TVazPanelStyler(Form);
    {
        TRegistry Reg;
        ASSERT_TRUE(Reg.OpenKey("Software\\Microsoft\\Office\\16.0\\Common", true));
        Reg.WriteString("UI Theme", "2");
    }
    Styler->SetAutoThemeAdapt(true);
    EXPECT_EQ(Styler->Style(), TVazPanelStyle::psOffice2016Black);
    {
        TRegistry Reg;
        ASSERT_TRUE(Reg.OpenKey("Software\\Microsoft\\Office\\16.0\\Common", true));
        Reg.WriteString("UI Theme", "5");
    }
    Styler->NotifierWindow()->Perform(WM_THEMECHANGED);
    EXPECT_EQ(Styler->Style(), TVazPanelStyle::psOffice2016Gray);
    Styler->SetAutoThemeAdapt(false);
    Styler->SetStyle(TVazPanelStyle::psXP);
    Styler->NotifierWindow()->Perform(WM_THEMECHANGED);
    EXPECT_EQ(Styler->Style(), TVazPanelStyle::psXP) << "only with AutoThemeAdapt";
    EXPECT_EQ(Styler->NotifierWindow()->Parent(), Form);
    SetRegistryFolder("");
}
