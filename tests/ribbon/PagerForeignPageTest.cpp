// A page of another pager never becomes a pager's active page.
#include "tests/ribbon/PagerFixture.h"

namespace {

TEST_F(PagerTest, APageOfAnotherPagerIsIgnored) {
    AddPages({"Files", "Settings"});
    auto* Other = new TVazToolBarPager(Form);
    Other->SetParent(Form);
    Other->AddVazPage("Foreign");
    Pager->SetActivePage(Page(1));
    Pager->SetActivePage(Other->VazPages(0));
    EXPECT_EQ(Pager->ActivePage(), Page(1));
    Pager->SetActivePage(nullptr);
    EXPECT_EQ(Pager->ActivePage(), Page(1)) << "no page: nothing changes";
    EXPECT_TRUE(Page(1)->Visible());
    EXPECT_FALSE(Page(0)->Visible());
}

}  // namespace
