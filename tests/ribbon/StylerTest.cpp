#include "platform/win/RegistryClass.h"
#include "tests/ribbon/StylerFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using enum TToolBarStyle;
using enum TVexonStyle;

// The styler's whole style-file body: every colour, font and switch it streams.
String Body(TCustomVazToolBarStyler* S) {
    TMemoryStream Stream;
    S->SaveToTextFile(&Stream);
    return String(static_cast<const char*>(Stream.Memory()), size_t(Stream.Size()));
}

// A form whose components are made as a designer makes them.
class TDesignedForm : public TForm {
public:
    TDesignedForm() : TForm(nullptr) { SetDesigning(true); }
};

TEST_F(StylerTest, FormStylersChooseLooksByName) {
    const std::pair<TVexonStyle, TToolBarStyle> Cases[] = {
        {tsOffice2003Blue, bsOffice2003Blue}, {tsOffice2003Silver, bsOffice2003Silver},
        {tsOffice2003Olive, bsOffice2003Olive}, {tsOffice2003Classic, bsOffice2003Classic},
        {tsOffice2007Luna, bsOffice2007Luna}, {tsOffice2007Obsidian, bsOffice2007Obsidian},
        {tsWindowsXP, bsWindowsXP}, {tsWhidbey, bsWhidbeyStyle}, {tsOffice2007Silver, bsOffice2007Silver},
        {tsWindowsVista, bsWindowsVista}, {tsWindows7, bsWindows7}, {tsTerminal, bsTerminal},
        {tsOffice2010Blue, bsOffice2010Blue}, {tsOffice2010Silver, bsOffice2010Silver},
        {tsOffice2010Black, bsOffice2010Black}, {tsWindows8, bsWindows8}, {tsOffice2013White, bsOffice2013White},
        {tsOffice2013LightGray, bsOffice2013LightGray}, {tsOffice2013Gray, bsOffice2013Gray},
        {tsWindows10, bsWindows10}, {tsOffice2016White, bsOffice2016White}, {tsOffice2016Gray, bsOffice2016Gray},
        {tsOffice2016Black, bsOffice2016Black},
    };
    for (const auto& [From, Look] : Cases) {
        Styler->SetComponentStyle(From);
        EXPECT_EQ(Styler->Style(), Look) << int(From);
        EXPECT_EQ(Styler->VexonStyle(), From == tsWindows10 ? tsWindows8 : From) << "what registered controls see";
        EXPECT_EQ(Styler->NewVexonStyle(), From) << "what the pagers were given";
    }
    Styler->SetStyle(bsOfficeXP);
    EXPECT_EQ(Styler->VexonStyle(), tsWindowsXP);
    Styler->SetComponentStyle(tsCustom);
    EXPECT_EQ(Styler->Style(), bsOfficeXP) << "the custom look selects nothing";
}

TEST_F(StylerTest, ApplicationColourComesWithAHoverThirtyPercentAway) {
    const struct {
        TColor App, Hover;
    } Cases[] = {
        {RGB(127, 127, 127), RGB(165, 165, 165)},  // every channel below 128: lighter
        {0x0000FF, 0x0000B2},                      // 178.5 rounds to the even 178
        {RGB(192, 192, 192), RGB(134, 134, 134)},
        {RGB(5, 5, 5), RGB(6, 6, 6)},  // 6.5 to 6
    };
    for (const auto& C : Cases) {
        Styler->SetComponentStyleAndAppColor(tsOffice2016White, C.App);
        EXPECT_EQ(Styler->AppColor()->AppButtonColor(), C.App);
        EXPECT_EQ(Styler->AppColor()->AppButtonHoverColor(), C.Hover) << std::hex << C.App;
        EXPECT_EQ(Styler->Style(), bsOffice2016White);
    }
    Styler->SetStyle(bsOffice2007Luna);
    const String Luna = Body(Styler);
    Log.clear();
    Styler->SetComponentStyleAndAppColor(tsCustom, 0x0000FF);
    EXPECT_EQ(Styler->AppColor()->AppButtonColor(), TColor(0x0000FF)) << "taken even for the custom look";
    EXPECT_EQ(Styler->Style(), bsOffice2007Luna);
    EXPECT_TRUE(Log.empty());
    Styler->SetComponentStyle(tsOffice2007Luna);
    EXPECT_EQ(Styler->AppColor()->AppButtonColor(), TColor(0x0000FF)) << "no colour given keeps it";
}

TEST_F(StylerTest, CustomKeepsEveryColourAndTellsNobody) {
    AddPager();
    Styler->SetStyle(bsOffice2007Luna);
    const String Luna = Body(Styler);
    Pager->SetTabGlass(true);
    Pager->SetWin7ScenicRibbon(true);
    Log.clear();
    Styler->SetStyle(bsCustom);
    EXPECT_EQ(Body(Styler), Luna);
    EXPECT_TRUE(Log.empty());
    EXPECT_TRUE(Pager->TabGlass()) << "pagers keep their flags";
    EXPECT_TRUE(Pager->Win7ScenicRibbon());
    EXPECT_EQ(Styler->VexonStyle(), tsCustom);
}

TEST_F(StylerTest, GradientLooksBroadcastOnceAndFlatLooksNot) {
    for (Integer Ordinal = 0; Ordinal <= Integer(bsOffice2016Black); ++Ordinal) {
        const auto Look = TToolBarStyle(Ordinal);
        if (Look == bsCustom) continue;
        Log.clear();
        Styler->SetStyle(Look);
        const bool Flat = Look == bsWindows8 || Look == bsWindows10 || Ordinal >= Integer(bsOffice2013White);
        EXPECT_EQ(Log, Flat ? TStylerLog{} : TStylerLog{"ToolBar1:2"}) << Ordinal;
        EXPECT_EQ(Styler->UpdateCount(), 0);
    }
}

// A pager whose help button fails to update.
class TFailingPager : public TVazToolBarPager {
public:
    using TVazToolBarPager::TVazToolBarPager;
    void UpdateHelpButton() override {
        if (Fail) throw Exception("help button failed");
        TVazToolBarPager::UpdateHelpButton();
    }
    bool Fail = false;
};

TEST_F(StylerTest, APresetThatFailsStillEndsItsUpdate) {
    auto* Failing = new TFailingPager(Form);
    Failing->SetParent(Form);
    Failing->SetToolBarStyler(Styler);
    Failing->Fail = true;
    EXPECT_THROW(Styler->SetStyle(bsOffice2007Luna), Exception);
    EXPECT_EQ(Styler->UpdateCount(), 0);
    Failing->Fail = false;
    Log.clear();
    Styler->SetStyle(bsOffice2007Luna);
    EXPECT_EQ(Log, TStylerLog{"ToolBar1:2"}) << "the controls still hear of looks";
}

TEST_F(StylerTest, TwinLooksGiveTheSameColours) {
    AddPager();
    Styler->SetStyle(bsWindowsXP);
    const String XP = Body(Styler);
    Styler->SetStyle(bsOfficeXP);
    EXPECT_EQ(Body(Styler), XP);
    EXPECT_EQ(Styler->VexonStyle(), tsWindowsXP);
    EXPECT_FALSE(Pager->Win7ScenicRibbon());

    Styler->SetStyle(bsWindows8);
    const String Windows8 = Body(Styler);
    const TColorTones Tones8 = MetroTones, App8 = AppButtonTones;
    Styler->SetStyle(bsWindows10);
    EXPECT_EQ(Body(Styler), Windows8);
    EXPECT_EQ(MetroTones, Tones8);
    EXPECT_EQ(AppButtonTones, App8);
    EXPECT_EQ(Styler->VexonStyle(), tsWindows8) << "what registered controls see";
    EXPECT_EQ(Styler->NewVexonStyle(), tsWindows10) << "what the pagers were given";

    // A pager that takes no tones shows what the look itself asks of it.
    Pager->BeginLoading();
    Styler->SetStyle(bsWindows8);
    EXPECT_TRUE(Pager->Win7ScenicRibbon()) << "Windows 8 shows the scenic ribbon";
    Styler->SetStyle(bsWindows10);
    EXPECT_FALSE(Pager->Win7ScenicRibbon()) << "Windows 10 does not";
    EXPECT_FALSE(Pager->TabGlass());
    Pager->EndLoading();
}

TEST_F(StylerTest, OnlyADesignerDroppedStylerStartsWithALook) {
    TDesignedForm Designed;
    auto* Dropped = new TVazToolBarOfficeStyler(&Designed);
    EXPECT_EQ(Dropped->Style(), bsOffice2003Blue);
    EXPECT_EQ(Dropped->Color()->Color(), TColor(0xFDEADA));
    Designed.BeginLoading();
    EXPECT_EQ((new TVazToolBarOfficeStyler(&Designed))->Style(), bsCustom) << "streamed from a form";
    Designed.EndLoading();
    EXPECT_EQ(Styler->Style(), bsCustom) << "made at run time";
}

TEST_F(StylerTest, LoadedReappliesOnlyTheLooksWhosePagerTonesTheLoadMissed) {
    const std::pair<TToolBarStyle, bool> Cases[] = {{bsWindows8, true},         {bsOffice2013White, true},
                                                    {bsOffice2013Gray, true},   {bsWindows10, false},
                                                    {bsOffice2016White, false}, {bsOffice2007Luna, false}};
    // Applied again, the look gives its tones to the pager that came while the form loaded, and
    // the values the form stored over the preset stay.
    for (const auto& [Look, Reapplied] : Cases) {
        auto* S = new TVazToolBarOfficeStyler(Form);
        auto* Loading = new TVazToolBarPager(Form);
        Loading->SetParent(Form);
        S->BeginLoading();
        S->SetStyle(Look);
        S->Color()->SetColor(0x123456);
        Loading->SetToolBarStyler(S);
        S->EndLoading();
        EXPECT_EQ(Loading->FItones, Reapplied) << int(Look);
        EXPECT_EQ(S->Color()->Color(), TColor(0x123456)) << int(Look);
        EXPECT_EQ(S->Style(), Look);
        delete Loading;
        MetroTones = AppButtonTones = ClearTones();
    }
}

class StylerThemeTest : public StylerTest {
protected:
    void SetUp() override {
        StylerTest::SetUp();
        SetRegistryFolder(Registry.Path());
        TRegistry Reg;
        ASSERT_TRUE(Reg.OpenKey("Software\\Microsoft\\Office\\16.0\\Common\\General", true));
    }
    void TearDown() override {
        StylerTest::TearDown();
        SetRegistryFolder("");
    }
    static void SetTheme(const String& Version, const String& Name, Integer Value) {
        TRegistry Reg;
        ASSERT_TRUE(Reg.OpenKey("Software\\Microsoft\\Office\\" + Version + "\\Common", true));
        if (Name == "Theme") Reg.WriteInteger(Name, Value);
        else Reg.WriteString(Name, IntToStr(Value));
    }

    TTempFolder Registry;
};

TEST_F(StylerThemeTest, AutoThemeAdaptFollowsTheOfficeTheme) {
    SetTheme("16.0", "UI Theme", 0);
    Styler->SetAutoThemeAdapt(true);
    EXPECT_EQ(Styler->Style(), bsOffice2016White) << "applied at once";
    Styler->SetStyle(bsOffice2007Luna);
    Styler->NotifierWindow()->Perform(WM_OFFICETHEMECHANGE);
    EXPECT_EQ(Styler->Style(), bsOffice2007Luna) << "the theme did not change";
    SetTheme("16.0", "UI Theme", 2);
    Styler->NotifierWindow()->Perform(WM_THEMECHANGED);
    EXPECT_EQ(Styler->Style(), bsOffice2016Black);
    Styler->SetAutoThemeAdapt(false);
    SetTheme("16.0", "UI Theme", 5);
    Styler->NotifierWindow()->Perform(WM_OFFICETHEMECHANGE);
    EXPECT_EQ(Styler->Style(), bsOffice2016Black) << "no longer followed";
}

TEST_F(StylerThemeTest, OfficeThemesMapByName) {
    const struct {
        const char* Version;
        const char* Name;
        Integer Value;
        TToolBarStyle Look;
    } Cases[] = {
        {"12.0", "Theme", 1, bsOffice2007Luna},        {"12.0", "Theme", 2, bsOffice2007Silver},
        {"12.0", "Theme", 3, bsOffice2007Obsidian},    {"14.0", "Theme", 2, bsOffice2010Silver},
        {"15.0", "UI Theme", 1, bsOffice2013LightGray}, {"16.0", "UI Theme", 5, bsOffice2016Gray},
    };
    for (const auto& C : Cases) {
        TTempFolder Fresh;
        SetRegistryFolder(Fresh.Path());
        SetTheme(C.Version, C.Name, C.Value);
        auto* S = new TVazToolBarOfficeStyler(Form);
        S->SetAutoThemeAdapt(true);
        EXPECT_EQ(S->Style(), C.Look) << C.Version << " " << C.Value;
        delete S;
    }
}

TEST_F(StylerThemeTest, AStoredStylerTakesTheThemeLookWhenLoaded) {
    SetTheme("16.0", "UI Theme", 0);
    auto* S = new TVazToolBarOfficeStyler(Form);
    S->BeginLoading();
    S->SetAutoThemeAdapt(true);
    S->SetStyle(bsOffice2007Luna);
    EXPECT_EQ(S->Style(), bsOffice2007Luna) << "nothing followed while loading";
    S->EndLoading();
    EXPECT_EQ(S->Style(), bsOffice2016White);
}

}  // namespace
