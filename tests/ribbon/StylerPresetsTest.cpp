#include <functional>
#include <optional>

#include "tests/ribbon/StylerFixture.h"

namespace {

using enum TToolBarStyle;
using TColors = std::vector<TColor>;
using TGetColors = std::function<TColors(TVazToolBarOfficeStyler*)>;

// The looks of the telling rows, in their column order.
constexpr TToolBarStyle TellingLooks[] = {bsOffice2003Blue,  bsOffice2007Luna,  bsOffice2010Blue,
                                          bsWindows7,        bsOffice2013White, bsOffice2016Black};
constexpr auto Unset = std::nullopt;  // the look leaves the value as the one before had it

struct TTellingRow {
    const char* Property;
    TGetColors Get;
    std::optional<TColors> Values[6];
};

const TTellingRow TellingRows[] = {
    {"Color", [](auto* S) { return TColors{S->Color()->Color(), S->Color()->ColorTo()}; },
     {TColors{0xFDEADA, 0xE4AE88}, TColors{0xEDD8C7, 0xF6E9D9}, TColors{0xFDF6EF, 0xF0DAC7}, TColors{0xDBC9BA, 0xDBC9BA},
      TColors{0xFFFFFF, 0xFFFFFF}, TColors{0x363636, 0x363636}}},
    {"DockColor", [](auto* S) { return TColors{S->DockColor()->Color(), S->DockColor()->ColorTo()}; },
     {TColors{0xF5BFA0, 0xFADAC4}, TColors{0xEDD8C7, 0xFAF1E9}, TColors{0xF0DAC7, 0xFDF6EF}, TColors{0xDBC9BA, 0xDBC9BA},
      TColors{0xFFFFFF, 0xFFFFFF}, TColors{0x363636, 0x363636}}},
    {"RightHandleColor", [](auto* S) { return TColors{S->RightHandleColor(), S->RightHandleColorTo()}; },
     {TColors{0xF1A675, 0x913500}, TColors{0xDFD2C5, 0xE0C7AD}, TColors{0xFDF6EF, 0xF0DAC7}, TColors{0xECB58C, 0xECB58C},
      TColors{0xC0C0C0, 0xC0C0C0}, TColors{0x363636, 0x363636}}},
    {"ButtonAppearance", [](auto* S) { return TColors{S->ButtonAppearance()->Color(), S->ButtonAppearance()->ColorTo()}; },
     {TColors{0xFDEADA, 0xE4AE88}, TColors{0xCFF0EA, 0x8CC0B1}, TColors{0xFDF6EF, 0xF0DAC7}, TColors{0xFCEBDC, 0xFCDBC1},
      Unset, Unset}},
    {"ButtonAppearance hot, down",
     [](auto* S) { return TColors{S->ButtonAppearance()->ColorHot(), S->ButtonAppearance()->ColorDown()}; },
     {TColors{0xCCF4FF, 0x4E91FE}, TColors{0xCCF4FF, 0x4E91FE}, TColors{0x8AE3FD, 0x6CD0FF}, TColors{0xFDFBFA, 0xFCEBDC},
      Unset, Unset}},
    {"GlowButtonAppearance",
     [](auto* S) { return TColors{S->GlowButtonAppearance()->Color(), S->GlowButtonAppearance()->BorderColor()}; },
     {TColors{0xEEDBC8, 0xE0B99B}, TColors{0xEEDBC8, 0xE0B99B}, TColors{0xFDF6EF, 0xC7B29F}, TColors{0xFBF8F6, 0xD2BEB0},
      TColors{0xFFFFFF, 0xFFFFFF}, TColors{0x363636, 0x444444}}},
    {"GlowButtonAppearance hot, down",
     [](auto* S) { return TColors{S->GlowButtonAppearance()->ColorHot(), S->GlowButtonAppearance()->ColorDown()}; },
     {TColors{0xEBFDFF, 0x76AFF1}, TColors{0xEBFDFF, 0x76AFF1}, TColors{0x8AE3FD, 0x6CD0FF}, TColors{0xE1F0FD, 0x8BC9EE},
      TColors{0xF7E6CD, 0xE7BE7A} /* AppColor's */, TColors{0x6A6A6A, 0x444444}}},
    {"TabAppearance selected, hot",
     [](auto* S) { return TColors{S->TabAppearance()->ColorSelected(), S->TabAppearance()->ColorHot()}; },
     {TColors{0xFCDCC4, 0xCCF4FF}, TColors{0xFEF6F0, 0xDDE5E4}, TColors{0xFFFAF5, 0xFAF4ED}, TColors{0xFFFDFB, 0xF9F0EA},
      Unset, Unset}},
    {"TabAppearance.TextColor", [](auto* S) { return TColors{S->TabAppearance()->TextColor()}; },
     {TColors{0x000000}, TColors{0x8B4215}, TColors{0x5B391E}, TColors{0x5B391E}, Unset, Unset}},
    {"TabAppearance.BackGround",
     [](auto* S) { return TColors{S->TabAppearance()->BackGround()->Color(), S->TabAppearance()->BackGround()->ColorTo()}; },
     {TColors{0xE4AE88, 0xFADAC4}, TColors{0xFFDBBF, clNone}, TColors{0xFAF4ED, 0xFEFCFA}, TColors{0xF5E9DF, 0xF5E9DF},
      Unset, Unset}},
    {"PageAppearance",
     [](auto* S) {
         const TVistaPageBackground* P = S->PageAppearance();
         return TColors{P->Color(), P->ColorMirrorTo(), P->BorderColor()};
     },
     {TColors{0xFADAC4, 0xFDE8D7, 0xE3B28D}, TColors{0xF3E5DA, 0xFFF4E3, 0xE3B28D}, TColors{0xFFFAF5, 0xF6E9DC, 0xC7B29F},
      TColors{0xFFFDFB, 0xF5E7DC, 0xDBC9BA}, Unset, Unset}},
    {"PagerCaption.Color", [](auto* S) { return TColors{S->PagerCaption()->Color()}; },
     {TColors{0xE4AE88}, TColors{0xECE7E2}, TColors{0xFFFAF5}, TColors{0xF5E9DF}, Unset, Unset}},
    {"QATAppearance",
     [](auto* S) {
         const TQATAppearance* Q = S->QATAppearance();
         return TColors{Q->Color(), Q->ColorTo(), Q->BorderColor()};
     },
     {TColors{0xFDEADA, 0xE4AE88, 0x913500}, TColors{0xF4E7DE, 0xEED8C9, 0xD5B39A}, TColors{0xFDF6EF, 0xF0DAC7, 0xC7B29F},
      TColors{0xF5E9DF, 0xF5E9DF, 0xD2BFB2}, Unset, Unset}},
    {"CaptionAppearance",
     [](auto* S) {
         return TColors{S->CaptionAppearance()->CaptionColor(), S->CaptionAppearance()->CaptionTextColor()};
     },
     {TColors{clHighlight, 0xFFFFFF}, TColors{0xF2DAC2, 0xAA6A3E}, TColors{0xF6E9DC, 0x5B391E}, TColors{0xF5E7DC, 0x998373},
      Unset, Unset}},
};

// Each look applied over Office 2003 Silver, which none of the rows shares, with no pager.
TEST_F(StylerTest, TellingRowsOfThePresetTable) {
    for (size_t Column = 0; Column < std::size(TellingLooks); ++Column) {
        Styler->SetStyle(bsOffice2003Silver);
        std::vector<TColors> Before;
        for (const TTellingRow& Row : TellingRows) Before.push_back(Row.Get(Styler));
        Styler->SetStyle(TellingLooks[Column]);
        for (size_t I = 0; I < std::size(TellingRows); ++I) {
            const TTellingRow& Row = TellingRows[I];
            EXPECT_EQ(Row.Get(Styler), Row.Values[Column].value_or(Before[I]))
                << Row.Property << " of look " << int(TellingLooks[Column]);
        }
    }
}

TEST_F(StylerTest, StylerSettingsPerLook) {
    const struct {
        TToolBarStyle Look;
        bool RoundEdges;
        TDragGripStyle Grip;
        bool Bevel;
        Integer FloatingBorder;
        TColor SysButton;
    } Cases[] = {
        {bsOffice2003Blue, true, TDragGripStyle::dsDots, false, 2, 0x000000},
        {bsOffice2007Luna, true, TDragGripStyle::dsNone, false, 1, 0xB99A82},
        {bsOffice2007Obsidian, true, TDragGripStyle::dsNone, false, 1, 0xB3A69C},
        {bsOffice2007Silver, true, TDragGripStyle::dsNone, false, 1, 0xA59180},
        {bsWindowsXP, false, TDragGripStyle::dsSingleLine, true, 2, 0x000000},
        {bsOfficeXP, false, TDragGripStyle::dsSingleLine, true, 2, 0x000000},
        {bsOffice2010Black, true, TDragGripStyle::dsDots, false, 2, 0x000000},
    };
    for (const auto& C : Cases) {
        Styler->SetStyle(C.Look);
        EXPECT_EQ(Styler->RoundEdges(), C.RoundEdges) << int(C.Look);
        EXPECT_EQ(Styler->DragGripStyle(), C.Grip) << int(C.Look);
        EXPECT_EQ(Styler->UseBevel(), C.Bevel) << int(C.Look);
        EXPECT_EQ(Styler->Bevel(), C.Bevel ? TBevelCut::bvRaised : TBevelCut::bvNone) << int(C.Look);
        EXPECT_EQ(Styler->FloatingWindowBorderWidth(), C.FloatingBorder) << int(C.Look);
        EXPECT_EQ(Styler->SysButtonColor(), C.SysButton) << int(C.Look);
    }
    Styler->SetStyle(bsOffice2016White);
    EXPECT_FALSE(Styler->RoundEdges()) << "the flat looks set only this";
    EXPECT_EQ(Styler->DragGripStyle(), TDragGripStyle::dsDots);
}

TEST_F(StylerTest, CommonPartOfEveryLook) {
    Styler->GlowButtonAppearance()->SetTextColorHot(0x123456);
    Styler->TabAppearance()->Font()->SetName("Courier New");
    Styler->TabAppearance()->SetSystemFont(false);
    Styler->PagerCaption()->Font()->SetName("Courier New");
    Styler->SetStyle(bsOffice2010Silver);
    EXPECT_EQ(Styler->PagerCaption()->TextColor(), Styler->TabAppearance()->TextColor()) << "a classic title in the tabs' ink";
    EXPECT_EQ(Styler->PagerCaption()->TextColorExtended(), TColor(0xFF0000));
    EXPECT_EQ(Styler->PagerCaption()->Font()->Size(), 10);
    EXPECT_EQ(Styler->PagerCaption()->Font()->Name(), GetDefaultFontName()) << "its SystemFont is set";
    EXPECT_EQ(Styler->TabAppearance()->Font()->Name(), "Courier New") << "its SystemFont is off";
    EXPECT_EQ(Styler->GlowButtonAppearance()->TextColorHot(), TColor(0x000000));
    EXPECT_EQ(Styler->GlowButtonAppearance()->TextColor(), clNone);
    const struct {
        TToolBarStyle Look;
        bool TranspHover, NoBorderDefault;
    } Glows[] = {{bsOffice2007Luna, false, false},    {bsOffice2010Blue, true, false},  {bsOffice2013Gray, true, true},
                 {bsOffice2016White, true, true},     {bsWindows8, false, false}};
    for (const auto& G : Glows) {
        Styler->SetStyle(G.Look);
        if (G.NoBorderDefault) EXPECT_EQ(Styler->PagerCaption()->TextColor(), TColor(0x808080)) << "a flat look keeps the common grey";
        EXPECT_EQ(Styler->GlowButtonAppearance()->TranspHover(), G.TranspHover) << int(G.Look);
        EXPECT_EQ(Styler->GlowButtonAppearance()->NoBorderDefault(), G.NoBorderDefault) << int(G.Look);
    }
}

TEST_F(StylerTest, Office2003LooksShareTheOrangeGlowWithTheirCompactButtons) {
    for (TToolBarStyle Look : {bsOffice2003Silver, bsOffice2003Olive, bsWhidbeyStyle}) {
        Styler->SetStyle(Look);
        const TGlowButtonAppearance* G = Styler->GlowButtonAppearance();
        EXPECT_EQ((TColors{G->ColorHot(), G->ColorHotTo(), G->ColorMirrorHot(), G->ColorMirrorHotTo(), G->BorderColorHot()}),
                  (TColors{0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF, 0x99CEDB}))
            << int(Look);
        EXPECT_EQ((TColors{G->ColorChecked(), G->ColorMirrorCheckedTo()}), (TColors{0xB5DBFB, 0x56B4FE}));
        EXPECT_EQ(Styler->CompactGlowButtonAppearance()->ColorDown(), TColor(0x76AFF1));
    }
    Styler->SetStyle(bsOffice2007Luna);
    EXPECT_EQ(Styler->CompactGlowButtonAppearance()->Color(), Styler->GlowButtonAppearance()->Color());
    EXPECT_NE(Styler->CompactGlowButtonAppearance()->ColorHot(), Styler->GlowButtonAppearance()->ColorHot())
        << "Luna's compact buttons have hot colours of their own";
}

TEST_F(StylerTest, Office2010LooksEndWithTheOrangeTabGroups) {
    for (TToolBarStyle Look : {bsOffice2010Blue, bsOffice2010Silver, bsOffice2010Black}) {
        Styler->SetStyle(Look);
        const TGroupAppearance* G = Styler->GroupAppearance();
        EXPECT_EQ((TColors{G->Color(), G->ColorTo(), G->ColorMirror(), G->ColorMirrorTo(), G->BorderColor()}),
                  (TColors{0x46C0FF, 0x46C0FF, 0x46C0FF, 0x46C0FF, 0x1475FF}));
        EXPECT_EQ(G->TabAppearance()->ColorSelected(), Styler->TabAppearance()->ColorSelected());
        EXPECT_EQ(G->TabAppearance()->BorderColorSelected(), TColor(0x1475FF));
        EXPECT_EQ(G->PageAppearance()->ColorMirrorTo(), Styler->PageAppearance()->ColorMirrorTo());
        EXPECT_EQ(G->CaptionAppearance()->CaptionColor(), Styler->CaptionAppearance()->CaptionColor());
        EXPECT_EQ(G->ToolBarAppearance()->Color()->ColorTo(), Styler->PageAppearance()->ColorMirrorTo());
        EXPECT_EQ(G->ToolBarAppearance()->BorderColor(), Styler->PageAppearance()->BorderColor());
    }
}

TEST_F(StylerTest, Office2010DisabledTabTextFollowsTheWindows8Flag) {
    SetWin8Flag(false);
    Styler->SetStyle(bsOffice2010Blue);
    EXPECT_EQ(Styler->TabAppearance()->TextColorDisabled(), TColor(0x808080));
    SetWin8Flag(true);
    Styler->SetStyle(bsOffice2010Blue);
    EXPECT_EQ(Styler->TabAppearance()->TextColorDisabled(), TColor(0xA0A0A0)) << "lighter, yet 2:1 on the tab row";
}

TEST_F(StylerTest, Windows7TakesItsSecondVariantUnderAPagerWithoutTheScenicRibbon) {
    Styler->SetStyle(bsWindows7);
    EXPECT_EQ(Styler->Color()->Color(), TColor(0xDBC9BA)) << "no pager: variant A";
    AddPager();
    Styler->BeginLoading();  // the pager rule, which would switch the scenic ribbon on, waits
    SetScenicRibbonFlag(false);
    Styler->SetStyle(bsWindows7);
    EXPECT_EQ((TColors{Styler->Color()->Color(), Styler->Color()->ColorTo(), Styler->DockColor()->Color(),
                       Styler->PageAppearance()->Color(), Styler->QATAppearance()->BorderColor()}),
              (TColors{0xFCEBDC, 0xFCDBC1, 0xFCDBC1, 0xFCEBDC, 0xCEA27D}));
    SetScenicRibbonFlag(true);
    Styler->SetStyle(bsWindows7);
    EXPECT_EQ(Styler->Color()->Color(), TColor(0xDBC9BA)) << "the scenic ribbon: variant A";
    Styler->EndLoading();
}

TEST_F(StylerTest, Office2013LookWithoutAPagerDarkensTheHandlesAndSetsTheBorder) {
    const struct {
        TToolBarStyle Look;
        TColor Hot, Down, Border;
    } Cases[] = {{bsOffice2013White, 0x808080, 0x808080, 0xC0C0C0},
                 {bsOffice2013LightGray, 0x707070, 0x808080, 0x808080},
                 {bsOffice2013Gray, 0x707070, 0x808080, 0x808080},
                 {bsOffice2016Black, 0x6A6A6A, 0x808080, 0x4E4E4E}};
    for (const auto& C : Cases) {
        Styler->SetStyle(C.Look);
        EXPECT_EQ((TColors{Styler->RightHandleColorHot(), Styler->RightHandleColorDown(), Styler->BorderColor()}),
                  (TColors{C.Hot, C.Down, C.Border}))
            << int(C.Look);
    }
    AddPager();
    Styler->SetBorderColor(0x123456);
    Styler->SetStyle(bsOffice2013White);
    EXPECT_EQ((TColors{Styler->RightHandleColorHot(), Styler->RightHandleColorDown(), Styler->BorderColor()}),
              (TColors{0xC0C0C0, 0xA0A0A0, 0x123456}));
}

TEST_F(StylerTest, Office2013GlowButtonsTakeTheApplicationColoursBeforeTheirBordersAreEvened) {
    AddPager();
    TAppColor* App = Styler->AppColor();
    App->SetHoverColor(0x00EEFF);
    App->SetHoverBorderColor(0x0088FF);
    App->SetSelectedColor(0x00CCFF);
    App->SetSelectedBorderColor(0x0066FF);
    Styler->SetStyle(bsOffice2013LightGray);
    const TGlowButtonAppearance* G = Styler->GlowButtonAppearance();
    EXPECT_EQ((TColors{G->ColorHot(), G->BorderColorHot(), G->ColorDown(), G->BorderColorDown(), G->ColorChecked()}),
              (TColors{0x00EEFF, 0x0088FF, 0x00CCFF, 0x0066FF, 0x00CCFF}));
    EXPECT_EQ(G->ColorHotTo(), clNone);
    EXPECT_EQ(G->ColorMirrorHot(), clNone);
    EXPECT_EQ(App->HoverBorderColor(), TColor(0x00EEFF)) << "then evened for the pager";
    EXPECT_EQ(App->SelectedBorderColor(), TColor(0x00CCFF));
}

TEST_F(StylerTest, FlatLooksReachThePagersTones) {
    AddPager();
    const struct {
        TToolBarStyle Look;
        TGroupStyle Group;
        bool Metro;
    } Cases[] = {{bsWindows8, TGroupStyle::gsWindows8, false},       {bsWindows10, TGroupStyle::gsWindows8, false},
                 {bsOffice2013White, TGroupStyle::gsOffice2013, true}, {bsOffice2016White, TGroupStyle::gsOffice2013, true},
                 {bsOffice2016Black, TGroupStyle::gsOffice2013, true}};
    for (const auto& C : Cases) {
        Log.clear();
        Styler->SetStyle(C.Look);
        EXPECT_TRUE(Pager->FItones) << int(C.Look);
        EXPECT_TRUE(Pager->FOffice2013);
        EXPECT_EQ(Pager->FGroupStyle, C.Group);
        EXPECT_EQ(Pager->FMetro, C.Metro) << "the flat state proper comes with the Office group style";
        EXPECT_FALSE(IsEmptyTones(AppButtonTones));
        EXPECT_TRUE(Log.empty()) << "no broadcast";
    }
}

TEST_F(StylerTest, Office2016WhiteTakesTheApplicationColourForThePagerAndTheSelectedTab) {
    AddPager();
    Styler->AppColor()->SetAppButtonColor(0x3A7A00);
    Styler->SetStyle(bsOffice2016White);
    EXPECT_EQ(Pager->FTabAppearance->BackGround()->Color(), TColor(0x3A7A00)) << "the pager colour";
    EXPECT_EQ(Pager->FCaptionAppearance->CaptionColor(), TColor(0x3A7A00));
    EXPECT_EQ(Pager->FTabAppearance->TextColorSelected(), TColor(0x3A7A00));
    EXPECT_EQ(Pager->FTabAppearance->ColorSelected(), TColor(0xFFFFFF));
}

TEST_F(StylerTest, Office2016BlackGlowButtonsReadOnTheirDarkFaces) {
    Styler->SetStyle(bsOffice2016Black);
    const TGlowButtonAppearance* G = Styler->GlowButtonAppearance();
    EXPECT_EQ((TColors{G->ColorHot(), G->ColorHotTo(), G->ColorMirrorHot(), G->ColorMirrorHotTo()}),
              (TColors{0x6A6A6A, 0x6A6A6A, 0x6A6A6A, 0x6A6A6A}))
        << "all four colours of a state";
    EXPECT_EQ((TColors{G->TextColor(), G->TextColorDown(), G->TextColorChecked()}), (TColors{0xA6A6A6, 0xA6A6A6, 0xC8C8C8}));
    EXPECT_EQ(G->TextColorHot(), TColor(0xFFFFFF));
    EXPECT_FALSE(G->SystemFont());
    EXPECT_EQ(Styler->CompactGlowButtonAppearance()->TextColor(), TColor(0xA6A6A6));
    EXPECT_EQ(Styler->TabAppearance()->TextColorHot(), TColor(0x0000FF));
    EXPECT_EQ(Styler->TabAppearance()->TextColorSelected(), TColor(0x00FFFF));
    Styler->SetStyle(bsOffice2016White);
    EXPECT_EQ((TColors{G->ColorHot(), G->ColorHotTo(), G->ColorMirrorHot(), G->ColorMirrorHotTo()}),
              (TColors{0xF2E1D5, clNone, 0xF2E1D5, clNone}));
    EXPECT_EQ(G->TextColorHot(), TColor(0x505050));
}

}  // namespace
