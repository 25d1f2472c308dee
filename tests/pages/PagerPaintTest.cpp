// Painting: the outlines of tabs and the insert button, the two-half bodies, tab states, the
// default look's corners, the opening under the active tab, badges, progress, captions, the body
// cache and the glass path.
#include "pages/PageColors.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/DwmApi.h"
#include "platform/win/UxTheme.h"
#include "tests/pages/PagerFixture.h"

namespace {

constexpr TColor Red = 0x0000FF, Green = 0x00FF00, Blue = 0xFF0000, White = 0xFFFFFF, Grey = 0x808080;

std::vector<TGPPointF> PathPoints(TGPGraphicsPath* Path) {
    std::vector<TGPPointF> Points(size_t(Path->GetPointCount()));
    Path->GetPathPoints(Points.data(), INT(Points.size()));
    return Points;
}

bool Has(const std::vector<TGPPointF>& Points, REAL X, REAL Y) {
    for (const TGPPointF& P : Points)
        if (std::abs(P.X - X) < 0.01f && std::abs(P.Y - Y) < 0.01f) return true;
    return false;
}

class PagerPaint : public PagerTest {
protected:
    // A pager whose tabs are flat: green when selected, blue when normal, grey when disabled, on a
    // white strip, without lines.
    TVazOfficePager* FlatPager(std::initializer_list<const char*> Captions) {
        TVazOfficePager* Pager = AddPager(Captions);
        auto* A = Pager->CurrentTabAppearance();
        A->BackGround()->SetColor(White), A->BackGround()->SetColorTo(clNone);
        A->SetColorSelected(Green), A->SetColorSelectedTo(clNone), A->SetColorMirrorSelected(clNone);
        A->SetColor(Blue), A->SetColorTo(clNone), A->SetColorMirror(clNone);
        A->SetColorDisabled(Grey), A->SetColorDisabledTo(clNone), A->SetColorMirrorDisabled(clNone);
        A->SetBorderColorSelected(clNone), A->SetBorderColor(clNone), A->SetBorderColorDisabled(clNone);
        Pager->CurrentStyler()->SetShow3D(false);
        Pager->SetActivePageIndex(0);
        ProcessPendingMessages();
        return Pager;
    }
    COLORREF TabPixel(TVazOfficePager* Pager, Integer Index, Integer DX = 0, Integer DY = 0) {
        const TRect R = Pager->GetTabRect(Index);
        return Pixel(Pager, (R.Left + R.Right) / 2 + DX, (R.Top + R.Bottom) / 2 + DY);
    }
};

}  // namespace

TEST(PagerShapes, OutlinesFollowTheShapeInEachTabsFrame) {
    // Rounding 3 on a 100 by 30 top tab: K = 3 + 30 / 3 = 13.
    std::unique_ptr<TGPGraphicsPath> Ramp(CreateTabShapePath(Rect(0, 0, 100, 30), TVazTabShape::tsLeftRamp, 3, 0, true));
    const std::vector<TGPPointF> Top = PathPoints(Ramp.get());
    ASSERT_GE(Top.size(), 4u);
    EXPECT_TRUE(Has(Top, 0, 30) && Has(Top, 9, 27) && Has(Top, 10, 3) && Has(Top, 19, 0)) << "the ramp's Bezier";
    EXPECT_TRUE(Has(Top, 97, 0) && Has(Top, 99, 1) && Has(Top, 100, 3) && Has(Top, 100, 30)) << "the far corner by 3 q";
    // The same ramp on a rotated left tab lies at its bottom end.
    std::unique_ptr<TGPGraphicsPath> Side(CreateTabShapePath(Rect(0, 0, 30, 100), TVazTabShape::tsLeftRamp, 3, 2, true));
    const std::vector<TGPPointF> Left = PathPoints(Side.get());
    EXPECT_TRUE(Has(Left, 30, 100) && Has(Left, 0, 81));
    TGPRectF Box;
    std::unique_ptr<TGPGraphicsPath> Plain(CreateTabShapePath(Rect(5, 5, 45, 25), TVazTabShape::tsRectangle, 0, 1, true));
    Plain->GetBounds(Box);
    EXPECT_EQ(TRect(Round(Box.X), Round(Box.Y), Round(Box.X + Box.Width), Round(Box.Y + Box.Height)), TRect(5, 5, 45, 25));
    for (const TGPPointF& P : PathPoints(Plain.get()))
        EXPECT_TRUE((P.X == 5 || P.X == 45) && (P.Y == 5 || P.Y == 25)) << "rounding 0: square corners";

    std::unique_ptr<TGPGraphicsPath> Insert(CreateInsertButtonPath(Rect(10, 10, 50, 40), 0, 10, 0));
    EXPECT_TRUE(Has(PathPoints(Insert.get()), 12, 16)) << "corners round by 6 at most";
    std::unique_ptr<TGPGraphicsPath> None(CreateInsertButtonPath(Rect(10, 10, 50, 40), 1, 3, 0));
    EXPECT_EQ(None->GetPointCount(), 0);
}

TEST(PagerShapes, AFaceWithoutSecondColoursIsFlatAndAProgressBarReplacesItsHalves) {
    TBitmap Bitmap(60, 40);
    DrawTabFace(Bitmap.Canvas(), Rect(0, 0, 60, 40), Red, clNone, clNone, Green, TGDIPGradient::ggVertical,
                TGDIPGradient::ggVertical, clNone, 0, false, false, true, false, nullptr);
    EXPECT_EQ(Bitmap.Canvas()->Pixels(30, 35), Red);
    EXPECT_EQ(Bitmap.Canvas()->Pixels(0, 0), Red) << "no border";
    TTabProgress Progress;
    Progress.SetVisible(true);
    Progress.SetColor(White), Progress.SetColorTo(clNone), Progress.SetCompleteColor(Blue), Progress.SetCompleteColorTo(clNone);
    DrawTabFace(Bitmap.Canvas(), Rect(0, 0, 60, 40), Red, Red, Red, Red, TGDIPGradient::ggVertical,
                TGDIPGradient::ggVertical, Green, 0, false, false, true, false, &Progress);
    EXPECT_EQ(Bitmap.Canvas()->Pixels(10, 20), Blue);
    EXPECT_EQ(Bitmap.Canvas()->Pixels(50, 20), White);
    EXPECT_EQ(Bitmap.Canvas()->Pixels(30, 0), Green) << "the border stays";
}

TEST(PagerShapes, CaptionsOfTheWindowSystemStartThreePixelsIn) {
    TBitmap Bitmap(120, 20);
    Bitmap.Canvas()->Brush()->SetColor(White);
    Bitmap.Canvas()->FillRect(Rect(0, 0, 120, 20));
    TFont Font;
    Font.SetName("Tahoma");
    Font.SetSize(12);
    Font.SetColor(0);
    TRect Measured{};
    DrawTabText(Bitmap.Canvas(), 0, Rect(0, 0, 120, 20), Measured, false, false, 0, TAntiAlias::aaNone, true, true, &Font, "", "H");
    Integer FirstInk = -1;
    for (Integer X = 0; X < 20 && FirstInk < 0; ++X)
        for (Integer Y = 0; Y < 20; ++Y)
            if (Bitmap.Canvas()->Pixels(X, Y) != White) FirstInk = X;
    EXPECT_GE(FirstInk, 3);
    EXPECT_LE(FirstInk, 5);
    TRect Untouched{1, 2, 3, 4};
    DrawTabText(Bitmap.Canvas(), 0, Rect(0, 0, 120, 20), Untouched, false, false, 0, TAntiAlias::aaNone, true, true, &Font, "", "");
    EXPECT_EQ(Untouched, TRect(1, 2, 3, 4)) << "no text, no measure";
    EXPECT_EQ(TruncateTabText("Caption", Rect(0, 0, 20, 10), false, true, 0, true, nullptr, Bitmap.Canvas(), nullptr), "Caption");
    const String Cut = TruncateTabText("A long caption", Rect(0, 0, 40, 10), false, false, 0, false, nullptr, Bitmap.Canvas(), nullptr);
    EXPECT_LT(Cut.size(), 14u);
    EXPECT_EQ(Cut.find("..."), String::npos) << "no dots asked for";
}

// A caption is cut to the longest start that fits with its dots, measured by the window system or
// by GDI+; one of a million characters is cut to the same start as one twice as long.
TEST(PagerShapes, ACaptionOfAnyLengthIsCutToTheLongestStartThatFits) {
    TBitmap Bitmap(200, 20);
    TCanvas* C = Bitmap.Canvas();
    C->Font()->SetName("Tahoma");
    TGPGraphics Graphics(C->Handle());
    TGPFontFamily Family("Tahoma");
    TGPFont Font(&Family, 8, FontStyleRegular, Unit_::UnitPoint);
    const String Text = "A caption far too long for its tab";
    for (bool GDIPlus : {false, true}) {
        const auto Cut = [&](const String& S) {
            return TruncateTabText(S, Rect(0, 0, 80, 20), GDIPlus, false, 0, true, &Font, C, &Graphics);
        };
        const String Shown = Cut(Text);
        ASSERT_GT(Shown.size(), 3u) << GDIPlus;
        const String Start = Shown.substr(0, Shown.size() - 3);
        EXPECT_EQ(Shown, Text.substr(0, Start.size()) + "...") << GDIPlus;
        EXPECT_EQ(Cut(Shown), Shown) << "what is shown fits";
        const String OneMore = Text.substr(0, Start.size() + 1) + "...";
        EXPECT_NE(Cut(OneMore), OneMore) << "a character more does not";
        EXPECT_EQ(Cut(String(1000000, 'W')), Cut(String(2000000, 'W'))) << GDIPlus;
    }
}

TEST_F(PagerPaint, EachTabStateTakesItsRow) {
    TVazOfficePager* Pager = FlatPager({"", "", ""});
    Pager->VazPages(2)->SetTabEnabled(false);
    EXPECT_EQ(TabPixel(Pager, 0), Green);
    EXPECT_EQ(TabPixel(Pager, 1), White) << "no body for other tabs";
    Pager->SetShowNonSelectedTabs(true);
    EXPECT_EQ(TabPixel(Pager, 1), Blue);
    EXPECT_EQ(TabPixel(Pager, 2), Grey);
    auto* A = Pager->CurrentTabAppearance();
    A->SetColorHot(Red), A->SetColorHotTo(clNone), A->SetColorMirrorHot(clNone);
    Pager->SetTabStop(true);
    Pager->SetFocus();
    EXPECT_EQ(TabPixel(Pager, 0), Red) << "the focused pager's active tab looks hot";
}

TEST_F(PagerPaint, TheDefaultLookRepairsItsCornersAndOpensThePageUnderTheActiveTab) {
    TVazOfficePager* Pager = AddPager({"One", "Two"});
    Pager->SetActivePageIndex(1);
    const TRect Tab = Pager->GetTabRect(1);
    const COLORREF Strip = Pixel(Pager, Tab.Left - 1, Tab.Top + 1);
    EXPECT_EQ(Pixel(Pager, Tab.Left, Tab.Top), Strip);
    EXPECT_EQ(Pixel(Pager, Tab.Left + 1, Tab.Top), Strip);
    EXPECT_EQ(Pixel(Pager, Tab.Right - 1, Tab.Top), Strip);
    EXPECT_NE(Pixel(Pager, Tab.Left + 5, Tab.Top), Strip) << "the border";

    TVazOfficePage* Page = Pager->ActivePage();
    const TColor Body = Pager->CurrentPageAppearance()->Color();
    EXPECT_EQ(Pixel(Page, Tab.Left - 1 + 4, 0), COLORREF(Body)) << "the line joining page and tab";
    EXPECT_EQ(Pixel(Page, Tab.Right + 10, 0), COLORREF(Pager->CurrentPageAppearance()->BorderColor()));
    const COLORREF Outside = Pixel(Pager, Page->Left() - 1, Page->Top() - 1);
    EXPECT_EQ(Pixel(Page, 0, 0), Outside) << "the page's rounded corner shows the pager";
}

TEST_F(PagerPaint, BadgesSitOnTheTabCornerAndWidenIntoPills) {
    TVazOfficePager* Pager = FlatPager({"Mail", "News"});
    Pager->VazPages(0)->SetBadge("5");
    Pager->VazPages(1)->SetBadge("1234");
    Pager->VazPages(1)->SetBadgeColor(Blue);
    const TRect A = Pager->GetTabRect(0), B = Pager->GetTabRect(1);
    EXPECT_EQ(Pixel(Pager, A.Right - 8 + 7, A.Top - 2 + 1), Red) << "the circle's top";
    EXPECT_EQ(Pixel(Pager, A.Right - 8 + 7, A.Top - 2 + 7 + 8), Green) << "below the circle, the tab";
    TBitmap Measure(1, 1);
    Measure.Canvas()->Font()->SetSize(8);
    const Integer W = Measure.Canvas()->TextWidth("1234"), E = W - 8;
    ASSERT_GE(E, 7);
    EXPECT_EQ(Pixel(Pager, B.Right - 8 + 2 + E / 2, B.Top - 2 + 1), Blue) << "the pill's middle";
}

TEST_F(PagerPaint, AProgressBarShowsInItsTab) {
    TVazOfficePager* Pager = FlatPager({"Download", "Other"});
    TTabProgress* P = Pager->VazPages(1)->Progress();
    P->SetColor(White), P->SetColorTo(clNone), P->SetCompleteColor(Red), P->SetCompleteColorTo(clNone);
    P->SetPosition(50);
    P->SetVisible(true);
    Pager->SetShowNonSelectedTabs(true);
    const TRect R = Pager->GetTabRect(1);
    EXPECT_EQ(Pixel(Pager, R.Left + 3, R.Top + 8), Red);
    EXPECT_EQ(Pixel(Pager, R.Right - 4, R.Top + 8), White);
}

TEST_F(PagerPaint, ABufferedPageRedrawsItsCacheWhenItsSizeChanged) {
    TVazOfficePager* Pager = AddPager({"A"});
    Pager->SetActivePageIndex(0);
    Pager->SetBufferedPages(true);
    Pager->ActivePage()->Invalidate();
    TVazOfficePage* Page = Pager->ActivePage();
    const COLORREF Border = Pager->CurrentPageAppearance()->BorderColor();
    EXPECT_EQ(Pixel(Page, Page->Width() / 2, Page->Height() - 1), Border);
    Pager->SetBounds(Pager->Left(), Pager->Top(), Pager->Width(), Pager->Height() + 60);
    Page->Invalidate();
    EXPECT_EQ(Pixel(Page, Page->Width() / 2, Page->Height() - 1), Border) << "the bottom border at the new size";
}

TEST_F(PagerPaint, OnGlassTheTransparentPagerPaintsThroughABufferAndShowsItsParent) {
    DesktopComposition() = true;
    Form->SetColor(0x3070F0);
    auto* Pager = new TVazOfficePager(Form);
    Pager->SetParent(Form);
    Pager->SetBounds(10, 10, 400, 200);
    Pager->TabSettings()->SetGlass(true);
    Pager->SetTransparent(true);
    Pager->AddVazPage("Glass");
    Pager->SetActivePageIndex(0);
    ASSERT_TRUE(Pager->IsGlassActive());
    const TRect R = Pager->GetTabRect(0);
    EXPECT_EQ(Pixel(Pager, R.Right + 30, 10), 0x3070F0u) << "the form under the strip";
    EXPECT_NE(Pixel(Pager, R.Left + 3, R.Top + 6), 0x3070F0u) << "the tab";
    DesktopComposition() = false;
}
