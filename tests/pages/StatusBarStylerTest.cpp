// Appearance sets, the stylers and their looks, theme adaptation, and how bars use stylers and tones.
#include "platform/win/RegistryClass.h"
#include "tests/pages/StatusBarFixture.h"
#include "tests/support/TempFolder.h"

using VazOfficeStatusBar::TVistaBackground;
using enum TOfficeStatusBarStyle;

namespace {

// The eighteen colours a look writes into one set, in the order of the look tables.
std::vector<TColor> Row(const TVistaBackground* S) {
    return {S->BorderColor(),    S->Color(),           S->ColorTo(),           S->ColorMirror(),   S->ColorMirrorTo(),
            S->TextColor(),      S->TextColorHot(),    S->TextColorDown(),     S->ColorHot(),      S->ColorHotTo(),
            S->ColorMirrorHot(), S->ColorMirrorHotTo(), S->BorderColorHot(),   S->ColorDown(),     S->ColorDownTo(),
            S->ColorMirrorDown(), S->ColorMirrorDownTo(), S->BorderColorDown()};
}

std::vector<TColor> Colors(TColor Border, TColor Color, TColor Mirror, TColor Text, TColor Hot, TColor BorderHot, TColor Down,
                           TColor BorderDown) {
    return {Border, Color, Color, Mirror, Mirror, Text, Text, Text, Hot, Hot, Hot, Hot, BorderHot, Down, Down, Down, Down, BorderDown};
}

class StylerTest : public StatusBarTest {
protected:
    void SetUp() override {
        StatusBarTest::SetUp();
        SetRegistryFolder(Registry.Path());
    }
    void TearDown() override {
        SetRegistryFolder("");
        StatusBarTest::TearDown();
    }
    static void SetOfficeTheme(const String& Value) {
        TRegistry Reg;
        ASSERT_TRUE(Reg.OpenKey("Software\\Microsoft\\Office\\16.0\\Common", true));
        Reg.WriteString("UI Theme", Value);
    }

    TTempFolder Registry;
};

}  // namespace

TEST(VistaBackground, HotColoursChangeSilentlyAndAssignFiresOnce) {
    TVistaBackground From, To;
    EXPECT_EQ(To.Steps(), 64);
    EXPECT_EQ(To.ColorMirror(), 0xC0C0C0);
    EXPECT_EQ(To.BorderColorDown(), 0x808080);
    Integer Changes = 0;
    To.OnChange = [&](TObject*) { ++Changes; };
    To.SetColorHot(0x123456);
    To.SetBorderColorHot(0x123456);
    To.SetTextColorHot(0x123456);
    EXPECT_EQ(Changes, 0);
    To.SetColor(0xFFFFFF);
    EXPECT_EQ(Changes, 0) << "unchanged";
    To.SetColorDown(0x654321);
    To.SetTextStyle({});
    EXPECT_EQ(Changes, 2) << "the text style fires even when it stays";
    From.SetColorMirrorHotTo(0x010203);
    From.SetTextColorDown(0x040506);
    To.Assign(&From);
    EXPECT_EQ(Changes, 3);
    EXPECT_EQ(Row(&To), Row(&From));
}

TEST(DbgList, OutOfBoundsAccessNamesTheDirection) {
    VazOfficeStatusBar::TDbgList List;
    Integer Item = 0;
    List.Add(&Item);
    EXPECT_EQ(List.GetItemsEx(0), &Item);
    try {
        List.GetItemsEx(1);
        FAIL();
    } catch (const Exception& E) {
        EXPECT_STREQ(E.what(), "Index out of bounds in list read access");
    }
    try {
        List.SetItemsEx(1, nullptr);
        FAIL();
    } catch (const Exception& E) {
        EXPECT_STREQ(E.what(), "Index out of bounds in list write access");
    }
}

TEST_F(StylerTest, NewOfficeStylerShowsOffice2003Blue) {
    TVazOfficeStatusBarOfficeStyler Fresh(Form);
    TVazOfficeStatusBarOfficeStyler Blue(Form);
    Blue.SetStyle(psWindowsXP);
    Blue.SetStyle(psOffice2003Blue);
    EXPECT_EQ(Fresh.Style(), psOffice2003Blue);
    EXPECT_EQ(Row(Fresh.PanelAppearanceLight()), Row(Blue.PanelAppearanceLight()));
    TVistaBackground Defaults;
    EXPECT_NE(Row(Fresh.PanelAppearanceLight()), Row(&Defaults));
}

TEST_F(StylerTest, StyleRowsGivenInFull) {
    TVazOfficeStatusBarOfficeStyler S(Form);
    constexpr TColor W = 0xFFFFFF, N = clNone;
    S.SetStyle(psOffice2016White);
    EXPECT_EQ(S.BorderColor(), 0xFFFFFF);
    EXPECT_EQ(Row(S.PanelAppearanceLight()), Colors(N, W, N, 0, W, W, W, W));
    EXPECT_EQ(Row(S.PanelAppearanceDark()), Colors(N, W, N, 0, W, W, W, W)) << "black text, not white on white";

    for (TOfficeStatusBarStyle Look : {psWindows8, psWindows10}) {
        S.SetStyle(Look);
        EXPECT_EQ(S.BorderColor(), 0xDCDBDA);
        EXPECT_EQ(Row(S.PanelAppearanceLight()), Colors(N, W, W, 0, 0xF7EFE8, 0xF9CEA4, 0xF7E0C9, 0xE4A262));
        EXPECT_EQ(Row(S.PanelAppearanceDark()), Colors(0xDCDBDA, 0xF7F6F5, 0xF7F6F5, 0, 0xF7EFE8, 0xF9CEA4, 0xF7E0C9, 0xE4A262));
    }

    S.SetStyle(psOffice2016Black);
    EXPECT_EQ(S.BorderColor(), 0x444444);
    EXPECT_EQ(Row(S.PanelAppearanceLight()), Colors(0x444444, 0x2D2D2D, N, W, 0x5E5E5E, 0x5E5E5E, 0x444444, 0x444444));
    EXPECT_EQ(Row(S.PanelAppearanceDark()), Colors(0x463F3F, 0x252525, N, W, 0x5E5E5E, 0x5E5E5E, 0x444444, 0x444444));
}

TEST_F(StylerTest, ApplicationColourDerivesHotAndPressedColours) {
    TVazOfficeStatusBarOfficeStyler S(Form);
    S.SetComponentStyle(TVexonStyle::tsOffice2016White);
    EXPECT_EQ(S.Style(), psOffice2016White);
    EXPECT_EQ(S.PanelAppearanceLight()->ColorHot(), 0xFFFFFF);
    EXPECT_EQ(S.PanelAppearanceLight()->ColorDown(), 0xFFFFFF);

    const TColor App = 0x9A572B;  // value 0x9A
    S.SetComponentStyleAndAppColor(TVexonStyle::tsOffice2016White, App);
    EXPECT_EQ(S.PanelAppearanceLight()->ColorHot(), AdjustColorBrightness(App, -10)) << "the same look takes a new colour";
    EXPECT_EQ(S.PanelAppearanceLight()->BorderColorHot(), AdjustColorBrightness(App, -10));
    EXPECT_EQ(S.PanelAppearanceLight()->ColorDown(), AdjustColorBrightness(App, 20));
    EXPECT_EQ(S.PanelAppearanceDark()->ColorDown(), 0xFFFFFF);
    EXPECT_EQ(GetBValue(ColorToRGB(S.PanelAppearanceLight()->ColorHot())), 0x8B) << "10 % less value";

    S.SetComponentStyle(TVexonStyle::tsOffice2013LightGray);
    EXPECT_EQ(S.Style(), psOffice2013LightGray);
    S.SetComponentStyleAndAppColor(TVexonStyle::tsOffice2016Gray, App);
    EXPECT_EQ(S.PanelAppearanceLight()->ColorHot(), 0xB2B2B2) << "Gray's hot colour is its main colour";
}

TEST_F(StylerTest, SameStyleRepaintsNothingAndCustomKeepsTheColours) {
    auto* Bar = AddBar<TCountingBar>({100});
    auto* S = new TVazOfficeStatusBarOfficeStyler(Form);
    S->SetStyle(psOffice2010Blue);
    Bar->SetStyler(S);
    ProcessPendingMessages();
    Bar->Paints = 0;
    S->SetStyle(psOffice2010Blue);
    ProcessPendingMessages();
    EXPECT_EQ(Bar->Paints, 0);
    const auto Before = Row(S->PanelAppearanceLight());
    S->SetStyle(psCustom);
    ProcessPendingMessages();
    EXPECT_EQ(Row(S->PanelAppearanceLight()), Before);
    EXPECT_EQ(Bar->Paints, 1);
    S->SetBorderColor(0x112233);
    ProcessPendingMessages();
    EXPECT_EQ(Bar->Paints, 2) << "a styler's change reaches its bars";
}

TEST_F(StylerTest, AssignCopiesColoursAndThemeSwitchButNotTheStyle) {
    TVazOfficeStatusBarOfficeStyler From(Form), To(Form);
    From.SetStyle(psOffice2016Black);
    To.Assign(&From);
    EXPECT_EQ(To.Style(), psOffice2003Blue);
    EXPECT_EQ(To.BorderColor(), 0x444444);
    EXPECT_EQ(Row(To.PanelAppearanceDark()), Row(From.PanelAppearanceDark()));
}

TEST_F(StylerTest, AutoThemeAdaptFollowsTheOfficeTheme) {
    TVazOfficeStatusBarOfficeStyler S(Form);
    S.SetAutoThemeAdapt(true);
    EXPECT_EQ(S.Style(), psOffice2003Classic) << "without Office: the system's colour scheme";

    SetOfficeTheme("2");
    S.SetAutoThemeAdapt(false);
    EXPECT_EQ(S.Style(), psOffice2003Classic) << "off: the theme is not read";
    S.SetAutoThemeAdapt(true);
    EXPECT_EQ(S.Style(), psOffice2016Black);
    EXPECT_EQ(S.BorderColor(), 0x444444);

    SetOfficeTheme("0");
    EXPECT_EQ(S.Style(), psOffice2016Black) << "until the notifier window hears of the change";
    auto* Notifier = dynamic_cast<TWinControl*>(S.Components(0));
    ASSERT_NE(Notifier, nullptr);
    EXPECT_EQ(Notifier->Parent(), Form);
    Notifier->Perform(WM_THEMECHANGED);
    EXPECT_EQ(S.Style(), psOffice2016White);
    SetOfficeTheme("5");
    Notifier->Perform(WM_OFFICETHEMECHANGE);
    EXPECT_EQ(S.Style(), psOffice2016Gray);
}

TEST_F(StylerTest, ALoadedStylerTakesTheThemeOnceLoadingEnds) {
    SetOfficeTheme("2");
    Form->BeginLoading();
    auto* S = new TVazOfficeStatusBarOfficeStyler(Form);
    S->BeginLoading();
    S->SetAutoThemeAdapt(true);
    EXPECT_EQ(S->Style(), psOffice2003Blue) << "nothing is read while loading";
    Form->EndLoading();
    EXPECT_EQ(S->Style(), psOffice2016Black);
}

TEST_F(StylerTest, BarsFallBackOnTheirInternalStyler) {
    TVazOfficeStatusBar* Bar = AddBar({100});
    auto* Internal = dynamic_cast<TCustomVazOfficeStatusBarStyler*>(Bar->FindComponent("InternalStyler"));
    ASSERT_NE(Internal, nullptr);
    auto* S = new TVazOfficeStatusBarOfficeStyler(Form);
    Bar->SetStyler(S);
    EXPECT_EQ(Bar->Styler(), S);
    Bar->RemoveStyler();
    EXPECT_EQ(Bar->Styler(), S) << "the property keeps its value";
    Bar->SetStyler(S);
    delete S;
    EXPECT_EQ(Bar->Styler(), nullptr);
    ProcessPendingMessages();  // paints with the internal styler
}

TEST_F(StylerTest, TonesColourTheCurrentStylerAndEmptyTonesLeaveIt) {
    TVazOfficeStatusBar* Bar = AddBar({100});
    auto* S = new TVazOfficeStatusBarOfficeStyler(Form);
    S->SetStyle(psOffice2010Silver);
    Bar->SetStyler(S);
    TColorTones Tones = ClearTones();
    Tones.Background = {0x101010, 0x202020, 0x303030};
    Tones.Foreground = {0x404040, 0x505050, 0x606060};
    Tones.Hover = {0x707070, 0x808080, 0x909090};
    Tones.Selected = {0xA0A0A0, 0xB0B0B0, 0xC0C0C0};
    Bar->SetColorTones(Tones);
    EXPECT_EQ(S->BorderColor(), 0x202020);
    const std::vector<TColor> Light{clNone,   0x101010, 0x101010, 0x101010, 0x101010, 0x303030, 0x909090, 0xC0C0C0, 0x707070,
                                    0x707070, 0x707070, 0x707070, 0x808080, 0xA0A0A0, 0xA0A0A0, 0xA0A0A0, 0xA0A0A0, 0xB0B0B0};
    EXPECT_EQ(Row(S->PanelAppearanceLight()), Light);
    EXPECT_EQ(S->PanelAppearanceDark()->Color(), 0x404040);
    EXPECT_EQ(S->PanelAppearanceDark()->TextColor(), 0x606060);

    const auto Kept = Row(S->PanelAppearanceLight());
    Bar->SetColorTones(ClearTones());
    EXPECT_EQ(Row(S->PanelAppearanceLight()), Kept) << "empty tones only end the flat look";
    EXPECT_EQ(S->BorderColor(), 0x202020);
}
