#include "platform/forms/PngImage.h"
#include "tests/ribbon/PagerFixture.h"

namespace {

bool Reddish(COLORREF C) { return GetRValue(C) > GetGValue(C) + 60 && GetRValue(C) > GetBValue(C) + 60; }
bool Bluish(COLORREF C) { return GetBValue(C) > GetRValue(C) + 60 && GetBValue(C) > GetGValue(C) + 60; }

// Plain colours where the look paints gradients, so that pixels can be told apart.
class PagerPaintTest : public PagerTest {
protected:
    void SetUp() override {
        PagerTest::SetUp();
        Styler = new TCustomVazToolBarStyler(Form);
        TVistaTextBackground* Caption = Styler->PagerCaption();
        for (auto Set : {&TVistaTextBackground::SetColor, &TVistaTextBackground::SetColorTo, &TVistaTextBackground::SetColorMirror,
                         &TVistaTextBackground::SetColorMirrorTo})
            (Caption->*Set)(clWhite);
        Caption->SetBorderColor(clNone);
        Caption->SetTextColor(clBlue);
        Caption->SetTextColorExtended(clRed);
        TTabAppearance* Tabs = Styler->TabAppearance();
        Tabs->BackGround()->SetColor(clSilver);
        Tabs->BackGround()->SetColorTo(clNone);
        for (auto Set : {&TTabAppearance::SetColorSelected, &TTabAppearance::SetColorSelectedTo,
                         &TTabAppearance::SetColorMirrorSelected, &TTabAppearance::SetColorMirrorSelectedTo})
            (Tabs->*Set)(clYellow);
        for (auto Set : {&TTabAppearance::SetColorHot, &TTabAppearance::SetColorHotTo, &TTabAppearance::SetColorMirrorHot,
                         &TTabAppearance::SetColorMirrorHotTo})
            (Tabs->*Set)(clLime);
        Tabs->SetBorderColorSelected(clRed);
        Tabs->SetShadowColor(clNone);
        TVistaPageBackground* Pages = Styler->PageAppearance();
        for (auto Set : {&TVistaPageBackground::SetColor, &TVistaPageBackground::SetColorTo,
                         &TVistaPageBackground::SetColorMirror, &TVistaPageBackground::SetColorMirrorTo})
            (Pages->*Set)(clAqua);
        Pages->SetBorderColor(clBlue);
        Pages->SetShadowColor(clNone);
        Styler->SetShow3D(false);
        Pager->SetToolBarStyler(Styler);
        // The focused pager shows its active tab hot.
        auto* Edit = new TEdit(Form);
        Edit->SetParent(Form);
        Edit->SetBounds(0, 200, 100, 20);
        Edit->SetFocus();
    }
    // Calls Check(X, Y, colour) for every pixel of R of Control, once painting is done.
    template <class F>
    void ForPixels(TControl* Control, const TRect& R, F Check) {
        ProcessPendingMessages();
        RECT W;
        GetWindowRect(Form->Handle(), &W);
        const TPoint Origin = Control->ClientToScreen({0, 0});
        for (Integer Y = R.Top; Y < R.Bottom; ++Y)
            for (Integer X = R.Left; X < R.Right; ++X)
                Check(X, Y, WindowPixel(Form->Handle(), Origin.X + X - W.Left, Origin.Y + Y - W.Top) & 0xFFFFFF);
    }
    // Which columns of the caption's middle rows hold red and blue text.
    std::pair<std::vector<Integer>, std::vector<Integer>> CaptionInk() {
        std::pair<std::vector<Integer>, std::vector<Integer>> Ink;
        ForPixels(Pager, {0, 6, Pager->Width(), 20}, [&](Integer X, Integer, COLORREF C) {
            if (Reddish(C)) Ink.first.push_back(X);
            if (Bluish(C)) Ink.second.push_back(X);
        });
        return Ink;
    }

    TCustomVazToolBarStyler* Styler = nullptr;
};

// "Document - Application": the document name in the extended colour, the rest in the caption's.
TEST_F(PagerPaintTest, CaptionSplitsIntoTwoColoursAtTheDash) {
    Pager->Caption()->SetCaption("Document - Application");
    Pager->Invalidate();
    auto [Red, Blue] = CaptionInk();
    ASSERT_FALSE(Red.empty());
    ASSERT_FALSE(Blue.empty());
    EXPECT_LT(*std::max_element(Red.begin(), Red.end()), *std::min_element(Blue.begin(), Blue.end()));
    const Integer Middle = (*std::min_element(Red.begin(), Red.end()) + *std::max_element(Blue.begin(), Blue.end())) / 2;
    EXPECT_NEAR(Middle, (Pager->Caption()->Indent() + Pager->Width()) / 2, 40) << "centred in the space it has";

    Pager->Caption()->SetCaption("Application");
    Pager->Invalidate();
    std::tie(Red, Blue) = CaptionInk();
    EXPECT_TRUE(Red.empty()) << "without a dash: one colour";
    EXPECT_FALSE(Blue.empty());
}

// The selected tab's face and border, the page's colour running into it, and the page's own
// border beside the tab.
TEST_F(PagerPaintTest, SelectedTabJoinsThePage) {
    AddPages({"Home", "Insert"});
    Styler->SetRoundEdges(false);
    const TRect T = Tab(0), P = Page(0)->BoundsRect();
    const Integer Mid = (T.Left + T.Right) / 2;
    EXPECT_EQ(Pixel(Pager, Mid, T.Top + 3), COLORREF(clYellow)) << "the face";
    EXPECT_EQ(Pixel(Pager, T.Left, T.Top + 8), COLORREF(clRed)) << "the border";
    EXPECT_EQ(Pixel(Pager, (Tab(1).Left + Tab(1).Right) / 2, T.Top + 3), COLORREF(clSilver)) << "no face on other tabs";
    EXPECT_EQ(Pixel(Page(0), Mid - P.Left, 0), COLORREF(clAqua)) << "the joint";
    EXPECT_EQ(Pixel(Page(0), Tab(1).Right - P.Left + 4, 0), COLORREF(clBlue)) << "the page's border beyond the tab";
    EXPECT_EQ(Pixel(Page(0), 20, 20), COLORREF(clAqua));

    Pager->SetMenuFrameShown(true);
    EXPECT_EQ(Pixel(Pager, Mid, T.Top + 3), COLORREF(clSilver)) << "no tab is selected while the menu is open";
    EXPECT_EQ(Pixel(Page(0), Mid - P.Left, 0), COLORREF(clBlue));
}

// The flat look's caption band: a 3-pixel band in the tab background colour, or in the Office
// 2013 look one line in the selected text colour.
TEST_F(PagerPaintTest, FlatCaptionTopEdge) {
    Pager->FItones = true;
    Pager->FCaptionAppearance = std::make_unique<TCaptionAppearance>();
    Pager->FCaptionAppearance->SetCaptionColor(clWhite);
    Pager->FTabAppearance = std::make_unique<TTabAppearance>();
    Pager->FTabAppearance->BackGround()->SetColor(clNavy);
    Pager->FTabAppearance->SetTextColorSelected(clMaroon);
    Pager->FTabAppearance->SetTextColor(clBlack);
    const struct {
        bool Office2013;
        COLORREF Row0, Row2, Row3;
    } Cases[] = {{false, clNavy, clNavy, clWhite}, {true, clMaroon, clWhite, clWhite}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Office2013);
        Pager->FOffice2013 = Case.Office2013;
        Pager->Invalidate();
        EXPECT_EQ(Pixel(Pager, 300, 0), Case.Row0);
        EXPECT_EQ(Pixel(Pager, 300, 2), Case.Row2);
        EXPECT_EQ(Pixel(Pager, 300, 3), Case.Row3);
    }
}

// A hot tab fades in over five steps of the glow interval and out again once the mouse left;
// the finished fade leaves its timer disabled.
TEST_F(PagerPaintTest, TabGlowFadesInAndOut) {
    AddPages({"Home", "Insert"});
    const Integer OldSpeed = GlowSpeed;
    GlowSpeed = 20;
    const TRect T = Tab(1);
    const auto Face = [&] { return Pixel(Pager, (T.Left + T.Right) / 2, T.Top + 3); };
    TestMouseMove(At(Pager, T.Left + 2, T.Top + 2));
    ProcessPendingMessages();
    EXPECT_EQ(Pager->HotPageIndex(), 1);
    EXPECT_EQ(Face(), COLORREF(clSilver)) << "starts from the background";
    std::vector<Integer> Steps;
    for (Integer I = 0; I < 7; ++I) {
        AdvanceClock(20);
        ProcessPendingMessages();
        Steps.push_back(Page(1)->FStepHover);
    }
    EXPECT_EQ(Steps, (std::vector<Integer>{20, 40, 60, 80, 100, 120, 120}));
    EXPECT_EQ(Face(), COLORREF(clLime));
    TestMouseMove(At(Page(0), 100, 60));
    Steps.clear();
    for (Integer I = 0; I < 8; ++I) {
        AdvanceClock(20);
        ProcessPendingMessages();
        Steps.push_back(Page(1)->FStepHover);
    }
    EXPECT_EQ(Steps, (std::vector<Integer>{100, 80, 60, 40, 20, 0, -20, -20}));
    ASSERT_NE(Page(1)->FTimer, nullptr);
    EXPECT_FALSE(Page(1)->FTimer->Enabled());
    EXPECT_EQ(Face(), COLORREF(clSilver));
    GlowSpeed = OldSpeed;
}

TEST_F(PagerPaintTest, AClickedTabPushGlowsAndEnds) {
    AddPages({"Home", "Insert"});
    const Integer OldSpeed = GlowSpeed;
    GlowSpeed = 20;
    TestClick(At(Pager, Tab(1).Left + 3, Tab(1).Top + 3));
    EXPECT_EQ(Pager->ActivePageIndex(), 1);
    EXPECT_EQ(Page(1)->FGlowState, TGlowState::gsPush);
    for (Integer I = 0; I < 6; ++I) {
        AdvanceClock(20);
        ProcessPendingMessages();
    }
    EXPECT_EQ(Page(1)->FGlowState, TGlowState::gsNone);
    EXPECT_EQ(Page(1)->FStepPush, 0);
    EXPECT_FALSE(Page(1)->FTimer->Enabled());
    GlowSpeed = OldSpeed;
}

// The branding picture sits right on a page, centred in height, unless a toolbar reaches it.
TEST_F(PagerPaintTest, BrandingShowsBesideTheGroups) {
    AddPages({"Home"});
    TBitmap Red(20, 20);
    Red.Canvas()->Brush()->SetColor(clRed);
    Red.Canvas()->FillRect({0, 0, 20, 20});
    TPngImage Png;
    Png.Assign(&Red);
    TMemoryStream Stream;
    Png.SaveToStream(&Stream);
    Stream.SetPosition(0);
    TGDIPPicture Picture;
    Picture.LoadFromStream(&Stream);
    Pager->SetBrandingPicture(&Picture);
    TVazPage* P = Page(0);
    const Integer Y = (P->ClientHeight() - 20) / 2, X = P->ClientWidth() - 20 - Y;
    P->Invalidate();
    EXPECT_EQ(Pixel(P, X + 10, Y + 10), COLORREF(clRed));
    TVazToolBar* Wide = P->CreateVazToolBar();
    P->SetAutoPosition(false);
    Wide->SetBounds(X - 10, 3, 40, P->Height() - 6);
    Wide->Hide();
    P->Invalidate();
    EXPECT_NE(Pixel(P, X + 10, Y + 10), COLORREF(clRed)) << "the last toolbar reaches past the picture";
}

TEST_F(PagerPaintTest, APageInAnUpdatePaintsNothingAndAGlowTickAtRestChangesNothing) {
    AddPages({"Home"});
    TVazPage* P = Page(0);
    EXPECT_EQ(Pixel(P, 50, 40), COLORREF(clAqua));
    P->BeginUpdate();
    for (auto Set : {&TVistaPageBackground::SetColor, &TVistaPageBackground::SetColorTo,
                     &TVistaPageBackground::SetColorMirror, &TVistaPageBackground::SetColorMirrorTo})
        (Styler->PageAppearance()->*Set)(clLime);
    P->Invalidate();
    EXPECT_NE(Pixel(P, 50, 40), COLORREF(clLime));
    P->EndUpdate();
    P->Invalidate();
    EXPECT_EQ(Pixel(P, 50, 40), COLORREF(clLime));

    P->FStepHover = 40;
    P->GlowTimerTick(nullptr);
    EXPECT_EQ(P->FStepHover, 40);
    EXPECT_EQ(P->FGlowState, TGlowState::gsNone);
}

// In the Office looks a tab of a contextual group stands on the group's header colour; white text
// would not read there, so it takes the group's colour.
TEST_F(PagerPaintTest, GroupTabsReadOnTheirHeaderColour) {
    AddPages({"Home", "Format"});
    Styler->TabAppearance()->SetTextColor(clWhite);
    TTabGroupItem* Group = AddGroup(1, 1, "Tools");
    Group->SetDefaultAppearance(false);
    Group->GroupAppearance()->SetColor(clRed);
    Group->GroupAppearance()->SetBackground(clWhite);
    Pager->FGroupStyle = TGroupStyle::gsOffice2016;
    Pager->Invalidate();
    const TRect T = Tab(1);
    Integer Red = 0, White = 0;
    ForPixels(Pager, {T.Left + 2, T.Top + 4, T.Right - 2, T.Bottom - 4}, [&](Integer, Integer, COLORREF C) {
        Red += Reddish(C);
        White += C == COLORREF(clWhite);
    });
    EXPECT_GT(Red, 10) << "the caption in the group's colour";
    EXPECT_GT(White, 10) << "on the header's colour";
}

// A tab group's header moves with its tabs: after a scroll the screen is what a whole repaint
// draws.
TEST_F(PagerPaintTest, ScrollingTabsRepaintsTheGroupHeaders) {
    Pager->SetShowHelpButton(false);  // it would cover the scroller, which has no end margin here
    for (Integer I = 0; I < 12; ++I) Pager->AddVazPage("Tab number " + IntToStr(I));
    Pager->SetActivePageIndex(0);
    AddGroup(2, 3, "Tools");
    Form->SetClientWidth(300);
    Pager->UpdateTabMetrics();
    Pager->FitTabs();
    Pager->ResetTabScroll();
    const TRect Strip{0, 0, Pager->Width(), Pager->GetTabsArea().Bottom};
    const auto Screen = [&] {
        std::vector<COLORREF> Pixels;
        ForPixels(Pager, Strip, [&](Integer, Integer, COLORREF C) { Pixels.push_back(C); });
        return Pixels;
    };
    const std::vector<COLORREF> Before = Screen();
    ASSERT_EQ(Pager->ScrollTabs(1), 1);
    const std::vector<COLORREF> Scrolled = Screen();
    EXPECT_NE(Scrolled, Before);
    RedrawWindow(Pager->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_EQ(Scrolled, Screen());
}

}  // namespace
