// The pictures of the tab row's buttons take one size on each screen.
#include "tests/ribbon/RibbonFormFixture.h"

namespace {

class TabRowPicturesTest : public RibbonFormTest {};

// The expand/collapse picture is as large as the help picture beside it, both grown with the
// screen: twice their 16 pixels on a screen of 192 dpi, whose scale, measured from text, falls
// short of 2.
TEST_F(TabRowPicturesTest, TheExpandCollapsePictureTakesTheHelpPicturesSize) {
    for (Integer Dpi : {144, 168, 192}) {
        SCOPED_TRACE(Dpi);
        SetScreenDpi(Dpi);
        TVazToolBarPager* Pager = CodeMadeRibbon(TToolBarStyle::bsOffice2007Luna, 560, 190, [](TVazToolBarPager* P) {
            P->AddVazPage("Home");
            P->SetShowExpandCollapsButton(true);
        });
        ASSERT_TRUE(Pager->HelpButton() && Pager->ExpandCollapsButton());
        const Integer Size = Pager->HelpButton()->Picture()->Width();
        EXPECT_NEAR(Size, 16 * Dpi / 96.0, 2.0) << "scale " << ToolBarDPIScale;
        if (Dpi == 192) EXPECT_EQ(Size, 32);
        EXPECT_EQ(Pager->ExpandCollapsButton()->Picture()->Width(), Size);
        TestClick(At(Pager->ExpandCollapsButton(), 5, 5));
        ASSERT_FALSE(Pager->Expanded());
        EXPECT_EQ(Pager->ExpandCollapsButton()->Picture()->Width(), Size) << "collapsed";
        FRibbonForms.clear();
    }
}

}  // namespace
