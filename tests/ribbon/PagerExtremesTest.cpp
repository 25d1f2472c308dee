// The tab row at counts far beyond a hand-made ribbon: the work of one change stays with the
// items it touches.
#include "tests/ribbon/PagerFixture.h"

#include "platform/forms/ImgList.h"

// The image list grows behind the pager's back, so a tab measured again would widen: a new tab
// is measured alone, and the row is laid out with it as before.
TEST_F(PagerTest, AddingATabMeasuresThatTabAlone) {
    TImageList Images(nullptr, 16, 16);
    Pager->SetImages(&Images);
    AddPages({"Home", "Insert"});
    for (Integer I = 0; I < 2; ++I) Page(I)->SetImageIndex(0);
    const TRect Home = Tab(0), Insert = Tab(1);
    Images.SetWidth(32);
    auto* Added = new TVazPage(Pager);
    Added->SetCaption("Home");
    Added->SetImageIndex(0);
    Pager->AddVazPage(Added);
    EXPECT_EQ(Tab(0), Home);
    EXPECT_EQ(Tab(1), Insert);
    EXPECT_EQ(Tab(2).Left, Insert.Right + Pager->TabSettings()->Spacing());
    EXPECT_EQ(Tab(2).Width(), Home.Width() + 16);
}
