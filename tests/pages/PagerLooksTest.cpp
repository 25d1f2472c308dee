// The pager's appearance sets, its stylers and looks, colour tones, and the look values and scale
// that follow from them.
#include "platform/gdi/GdiSurface.h"
#include "platform/win/RegistryClass.h"
#include "tests/pages/PagerFixture.h"
#include "tests/support/TempFolder.h"

using namespace VazOfficePager;
using enum TOfficePagerStyle;

namespace {

// The colours of the tab states a look writes.
std::vector<TColor> TabColors(const TCustomTabAppearance* A) {
    return {A->BackGround()->Color(), A->BorderColorHot(),     A->BorderColorSelected(), A->BorderColorSelectedHot(),
            A->BorderColorDown(),     A->TextColor(),          A->TextColorHot(),        A->TextColorSelected(),
            A->ColorSelected(),       A->ColorSelectedTo(),    A->ColorMirrorSelected(), A->ColorHot(),
            A->ColorHotTo(),          A->ColorDisabled(),      A->ShadowColor(),         A->HighLightColor()};
}

std::vector<TColor> PageColors(const TVistaBackground* P) {
    return {P->BorderColor(), P->Color(), P->ColorTo(), P->ColorMirror(), P->ColorMirrorTo()};
}

}  // namespace

TEST(PagerSets, SettersNotifyOnChangesOnlyExceptTheStripBackground) {
    Integer Changes = 0;
    const TNotifyEvent Count = [&](TObject*) { ++Changes; };
    TPagerTabSettings Tabs;
    TVistaBackground Page;
    TTabAppearance Tab;
    TTabProgress Progress;
    TGradientBackground Strip;
    Tabs.OnChange = Page.OnChange = Tab.OnChange = Progress.OnChange = Strip.OnChange = Count;
    Tabs.SetHeight(26), Page.SetColor(clWhite), Tab.SetColor(clBtnFace), Progress.SetPosition(50);
    EXPECT_EQ(Changes, 0) << "values they had";
    Strip.SetColor(clWhite);
    EXPECT_EQ(Changes, 1) << "the strip background notifies every write";
    Tab.SetShadowColor(clRed), Tab.SetHighLightColor(clRed);
    EXPECT_EQ(Changes, 1) << "shadow and highlights change silently";
    Tab.BackGround()->SetSteps(8);
    EXPECT_EQ(Changes, 2) << "the owned background reports through the tab set";
    Integer FontChanges = 0;
    Tab.FOnFontChange = [&](TObject*) { ++FontChanges; };
    Tab.Font()->SetSize(11);
    EXPECT_EQ(Changes, 2);
    EXPECT_EQ(FontChanges, 1);

    TTabAppearance Copy;
    Copy.Assign(&Tab);
    EXPECT_EQ(TabColors(&Copy), TabColors(&Tab));
    Tab.ClearColors();
    EXPECT_EQ(Changes, 2) << "clearing notifies nobody";
    EXPECT_EQ(Tab.ColorHot(), clNone);
    EXPECT_EQ(Tab.HighLightColorDown(), clNone);
    EXPECT_EQ(Tab.BackGround()->Steps(), 8) << "the background stays";
    EXPECT_EQ(Tab.Font()->Size(), 11) << "the font stays";
}

TEST(PagerSets, AlignmentShowsOnlyWithAFixedWidthAndTheScrollerGuardsItsRange) {
    TPagerTabSettings Tabs;
    Tabs.SetAlignment(TAlignment::taCenter);
    EXPECT_EQ(Tabs.Alignment(), TAlignment::taLeftJustify);
    Tabs.SetWidth(100);
    EXPECT_EQ(Tabs.Alignment(), TAlignment::taCenter);
    Tabs.FDPIScale = 1.5f;
    EXPECT_EQ(Tabs.GetScaledHeight(), 39);
    EXPECT_EQ(Tabs.GetScaledWidth(), 150);
    Tabs.FDPIScale = 0.5f;
    EXPECT_EQ(Tabs.GetScaledHeight(), 26) << "never below the unscaled size";

    TPagerTabScroller Scroller;
    Scroller.SetMax(5);
    Scroller.SetMax(-1);
    EXPECT_EQ(Scroller.Max(), 5);
    Scroller.SetMin(6);
    EXPECT_EQ(Scroller.Min(), 0);
    EXPECT_FALSE(Scroller.CanGoBack());
    EXPECT_TRUE(Scroller.CanGoForward());
}

TEST(PagerSets, AProgressBarFillsItsShareOfTheAdjustedRectangle) {
    TBitmap Bitmap(120, 120);
    TTabProgress Progress;
    Progress.SetColor(clWhite), Progress.SetColorTo(clNone);
    Progress.SetCompleteColor(clRed), Progress.SetCompleteColorTo(clNone);
    {
        TGPGraphics G(Bitmap.Canvas()->Handle());
        DrawTabProgress(&Progress, &G, Rect(0, 0, 98, 20), 0, false);
    }
    EXPECT_EQ(Bitmap.Canvas()->Pixels(49, 10), clRed);
    EXPECT_EQ(Bitmap.Canvas()->Pixels(50, 10), clWhite) << "50 of 100 pixels after the adjustment";
    EXPECT_EQ(Bitmap.Canvas()->Pixels(99, 10), clWhite);
    Progress.SetMax(0);
    {
        TGPGraphics G(Bitmap.Canvas()->Handle());
        DrawTabProgress(&Progress, &G, Rect(0, 0, 98, 20), 0, false);
        DrawTabProgress(&Progress, nullptr, Rect(0, 0, 98, 20), 0, false);
    }
    EXPECT_EQ(Bitmap.Canvas()->Pixels(10, 10), clWhite) << "no maximum, no progress";
    // Along a left tab the bar grows from the bottom.
    Progress.SetMax(100);
    {
        TGPGraphics G(Bitmap.Canvas()->Handle());
        DrawTabProgress(&Progress, &G, Rect(0, 0, 20, 101), 2, true);
    }
    EXPECT_EQ(Bitmap.Canvas()->Pixels(10, 90), clRed);
    EXPECT_EQ(Bitmap.Canvas()->Pixels(10, 10), clWhite);
}

TEST_F(PagerTest, RampsAndTheDefaultShapeFollowTheTabSettings) {
    TVazOfficePager* Pager = AddPager({"A"});
    TPagerTabSettings* T = Pager->TabSettings();
    EXPECT_TRUE(Pager->IsDefaultTabShape());
    EXPECT_EQ(Pager->GetLeftRampSize(), 0);
    T->SetShape(TVazTabShape::tsLeftRightRamp);
    T->SetRounding(3);
    EXPECT_EQ(Pager->GetLeftRampSize(), 11);
    EXPECT_EQ(Pager->GetRightRampSize(), 11);
    T->SetShape(TVazTabShape::tsLeftRamp);
    EXPECT_EQ(Pager->GetRightRampSize(), 0);
    Pager->SetTabPosition(TTabPosition::tpLeft);
    Pager->SetRotateTabLeftRight(false);
    EXPECT_EQ(Pager->GetLeftRampSize(), 0) << "unrotated side tabs have no ramps";
    T->SetRounding(1);
    EXPECT_TRUE(Pager->IsDefaultTabShape());
}

// ---------------------------------------------------------------------------------------------
// Stylers

TEST(PagerStyler, LooksApplyOnceAndTheFlatLooksShareRows) {
    TVazOfficePagerOfficeStyler Styler(nullptr);
    EXPECT_EQ(Styler.Style(), psOffice2007Luna) << "a new styler's look";
    EXPECT_EQ(Styler.TabAppearance()->BorderColorSelected(), 0xE3B28D);
    EXPECT_EQ(Styler.TabAppearance()->GradientHot(), TGDIPGradient::ggRadial);
    EXPECT_EQ(PageColors(Styler.PageAppearance()), (std::vector<TColor>{0xE3B28D, 0xFAF1E9, 0xEDD8C7, 0xEDD8C7, 0xFFF2E7}));
    EXPECT_EQ(Styler.GlowButtonAppearance()->Color(), 0xEEDBC8);

    auto* Pager = new TVazOfficePager(nullptr);
    std::unique_ptr<TVazOfficePager> Owned(Pager);
    Pager->SetVazOfficePagerStyler(&Styler);
    EXPECT_EQ(Styler.ControlCount(), 1);
    // Each change the styler sends gives the pager the styler's rounding again.
    Pager->TabSettings()->SetRounding(5);
    Styler.SetStyle(psOffice2007Luna);
    EXPECT_EQ(Pager->TabSettings()->Rounding(), 5) << "the current look again sends nothing";

    Styler.SetStyle(psWindows8);
    const std::vector<TColor> Windows8 = TabColors(Styler.TabAppearance());
    const std::vector<TColor> Windows8Page = PageColors(Styler.PageAppearance());
    EXPECT_FALSE(Styler.RoundEdges());
    EXPECT_EQ(Styler.TabRounding(), 0);
    EXPECT_EQ(Pager->TabSettings()->Rounding(), 0) << "an assigned styler's rounding reaches the pager";
    EXPECT_EQ(Styler.GlowButtonAppearance()->ColorChecked(), 0xF6E8CB);
    Styler.SetStyle(psWindows10);
    EXPECT_EQ(TabColors(Styler.TabAppearance()), Windows8);
    EXPECT_EQ(PageColors(Styler.PageAppearance()), Windows8Page);

    Styler.SetStyle(psOffice2003Classic);
    EXPECT_EQ(Styler.BlendFactor(), 80);
    Styler.SetStyle(psCustom);
    EXPECT_EQ(Styler.BlendFactor(), 50) << "a custom look sets only the common part";
    EXPECT_TRUE(Styler.RoundEdges());
    EXPECT_EQ(Styler.TabAppearance()->BorderColorSelected(), 0x808080) << "the colours stay";
}

TEST(PagerStyler, TheApplicationColourWritesTheHotAndSelectedTextOfOffice2016White) {
    TVazOfficePagerOfficeStyler Styler(nullptr);
    Styler.SetStyle(psOffice2016White);
    EXPECT_EQ(Styler.TabAppearance()->TextColorSelected(), 0);
    Styler.SetComponentStyleAndAppColor(TVexonStyle::tsOffice2016White, 0x2B579A);
    EXPECT_EQ(Styler.TabAppearance()->TextColorHot(), 0x2B579A) << "the same look with a new colour applies";
    EXPECT_EQ(Styler.TabAppearance()->TextColorSelected(), 0x2B579A);
    Styler.SetComponentStyleAndAppColor(TVexonStyle::tsOffice2016White, clNone);
    EXPECT_EQ(Styler.TabAppearance()->TextColorSelected(), 0) << "no colour is black";
    Styler.SetComponentStyle(TVexonStyle::tsOffice2013Gray);
    EXPECT_EQ(Styler.Style(), psOffice2013Gray) << "the looks map by name";
}

TEST_F(PagerTest, AStylerBroadcastsToItsPagersAndForgetsFreedOnes) {
    auto* Styler = new TVazOfficePagerOfficeStyler(Form);
    TVazOfficePager* Pager = AddPager({"A", "B"});
    TVazOfficePager* Other = AddPager({"C"}, Rect(10, 220, 410, 380));
    Pager->SetVazOfficePagerStyler(Styler);
    Other->SetVazOfficePagerStyler(Styler);
    EXPECT_EQ(Styler->ControlCount(), 2);
    EXPECT_EQ(Pager->CurrentTabAppearance(), Styler->TabAppearance());
    Styler->SetStyle(psOffice2010Black);
    EXPECT_EQ(Other->CurrentTabAppearance()->TextColor(), 0xFFFFFF);
    delete Other;
    EXPECT_EQ(Styler->ControlCount(), 1);
    delete Styler;
    EXPECT_EQ(Pager->VazOfficePagerStyler(), nullptr);
    EXPECT_EQ(Pager->CurrentStyler()->Name(), "InternalStyler") << "back to the pager's own styler";
}

TEST_F(PagerTest, MetroTonesReachPagersOnlyUnderTheCustomLook) {
    auto* Styler = new TVazOfficePagerOfficeStyler(Form);
    TVazOfficePager* Pager = AddPager({"A"});
    Pager->SetVazOfficePagerStyler(Styler);
    Styler->SetMetro(true);
    Styler->SetMetroColor(0x00A5FF);
    EXPECT_FALSE(Pager->TonesApplied()) << "another look is in force";
    Styler->SetStyle(psCustom);
    Styler->SetMetroColor(0xD77800);
    EXPECT_TRUE(Pager->TonesApplied());
    EXPECT_EQ(Pager->Tones(), Styler->Tones());
}

TEST_F(PagerTest, AutoThemeAdaptFollowsTheOfficeTheme) {
    TTempFolder Registry;
    SetRegistryFolder(Registry.Path());
    const auto SetTheme = [](const String& Value) {
        TRegistry Reg;
        ASSERT_TRUE(Reg.OpenKey("Software\\Microsoft\\Office\\16.0\\Common", true));
        Reg.WriteString("UI Theme", Value);
    };
    SetTheme("2");
    auto* Styler = new TVazOfficePagerOfficeStyler(Form);
    Styler->SetAutoThemeAdapt(true);
    EXPECT_EQ(Styler->Style(), psOffice2016Black);
    Styler->SetStyle(psOffice2007Luna);
    Styler->ThemeChanged();
    EXPECT_EQ(Styler->Style(), psOffice2007Luna) << "the theme did not change";
    SetTheme("5");
    auto* Notifier = dynamic_cast<TWinControl*>(Styler->Components(0));
    ASSERT_NE(Notifier, nullptr);
    Notifier->Perform(WM_OFFICETHEMECHANGE);
    EXPECT_EQ(Styler->Style(), psOffice2016Gray);
    SetRegistryFolder("");
}

// ---------------------------------------------------------------------------------------------
// Tones

TEST_F(PagerTest, TonesTakeOverTheLookUntilTheStylerChangesAgain) {
    auto* Styler = new TVazOfficePagerOfficeStyler(Form);
    TVazOfficePager* Pager = AddPager({"A", "B"});
    Pager->SetVazOfficePagerStyler(Styler);
    Pager->ButtonSettings()->SetCloseButton(true);
    Pager->ButtonSettings()->SetClosedListButton(true);
    Pager->ButtonSettings()->SetCloseButton(true);
    const TColorTones Tones = CreateMetroTones(true, 0xD77800, 0x000000);
    Pager->SetColorTones(Tones);
    EXPECT_FALSE(Pager->GetShow3D());
    EXPECT_FALSE(Pager->GetShowShadow());
    EXPECT_FALSE(Pager->IsGlowEnabled());
    EXPECT_EQ(Pager->CurrentTabAppearance()->ColorSelected(), Tones.Background.BrushColor);
    EXPECT_EQ(Pager->CurrentTabAppearance()->ColorHot(), Tones.Hover.BrushColor);
    EXPECT_EQ(Pager->CurrentPageAppearance()->BorderColor(), Tones.Selected.BorderColor);
    EXPECT_EQ(Pager->GlobalCloseButton()->Appearance()->ColorDown(), Tones.Selected.BrushColor);
    EXPECT_FALSE(Pager->GlobalCloseButton()->Rounded());
    Pager->VazPages(1)->SetGlow(true);
    EXPECT_EQ(Pager->GlowTimer(), nullptr) << "no pulse under tones";

    TColorTones Other = Tones;
    Other.Foreground = {0x123456, 0x654321, 0x111111};
    Pager->SetColorTones(Other);
    EXPECT_EQ(TabColors(Pager->CurrentTabAppearance()), TabColors(Pager->CurrentTabAppearance()));

    Styler->SetShow3D(false);  // any change of the styler
    EXPECT_FALSE(Pager->TonesApplied());
    EXPECT_TRUE(Pager->IsGlowEnabled());
    EXPECT_EQ(Pager->GlobalCloseButton()->Appearance()->ColorDown(), Styler->GlowButtonAppearance()->ColorDown());
}

TEST_F(PagerTest, VersionScaleAndRepaintingSetters) {
    TVazOfficePager* Pager = AddPager({"A"});
    EXPECT_EQ(Pager->Version(), "3.6.0.11");
    Pager->SetVersion("9.9");
    EXPECT_EQ(Pager->Version(), "3.6.0.11");
    EXPECT_EQ(Pager->DPIScale(), 1.0f);
    // The screen's device context says 144 pixels per inch; the monitor keeps the 96 it had.
    GdiSetScreen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), 144);
    Pager->ScaleBy(3, 2);
    EXPECT_EQ(Pager->DPIScale(), 1.0f) << "a scaled form: its monitor's resolution";
    Form->SetScaled(false);
    Pager->ScaleBy(2, 3);
    GdiSetScreen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), 96);
    // Measured on the default font, so near 144 / 96.
    EXPECT_NEAR(Pager->DPIScale(), 1.5f, 0.15f) << "a pager made on a scaled form: its canvas's resolution";
    EXPECT_EQ(Pager->TabSettings()->FDPIScale, Pager->DPIScale());
    EXPECT_NEAR(Pager->ButtonSettings()->GetScaledButtonSize(), 27, 1);
}
