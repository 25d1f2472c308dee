// The pictures of the tab row's buttons take one size on each screen.
#include "tests/ribbon/RibbonFormFixture.h"

namespace {

class TabRowPicturesTest : public RibbonFormTest {};

// The expand/collapse picture is as large as the help picture beside it: the double-size one on a
// screen of 192 dpi, whose scale, measured from text, falls short of 2.
TEST_F(TabRowPicturesTest, TheExpandCollapsePictureTakesTheHelpPicturesSize) {
    for (const auto& [Dpi, Size] : {std::pair{144, 16}, std::pair{168, 16}, std::pair{192, 32}}) {
        SCOPED_TRACE(Dpi);
        SetScreenDpi(Dpi);
        TVazToolBarPager* Pager = CodeMadeRibbon(TToolBarStyle::bsOffice2007Luna, 560, 190, [](TVazToolBarPager* P) {
            P->AddVazPage("Home");
            P->SetShowExpandCollapsButton(true);
        });
        ASSERT_TRUE(Pager->HelpButton() && Pager->ExpandCollapsButton());
        EXPECT_EQ(Pager->HelpButton()->Picture()->Width(), Size);
        EXPECT_EQ(Pager->ExpandCollapsButton()->Picture()->Width(), Size);
        TestClick(At(Pager->ExpandCollapsButton(), 5, 5));
        ASSERT_FALSE(Pager->Expanded());
        EXPECT_EQ(Pager->ExpandCollapsButton()->Picture()->Width(), Size) << "collapsed";
        FRibbonForms.clear();
    }
}

}  // namespace
