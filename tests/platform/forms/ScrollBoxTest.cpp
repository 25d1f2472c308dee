#include <gtest/gtest.h>

#include "platform/forms/ScrollBox.h"
#include "StdCtrlsFixture.h"

namespace {

class ScrollBoxTest : public TStdCtrlsTest {
protected:
    void SetUp() override {
        TStdCtrlsTest::SetUp();
        Box = Add<TScrollBox>(10, 10, 200, 150);
        Far = new TButton(Form.get());
        Far->SetParent(Box);
        Far->SetBounds(20, 400, 75, 25);
        ProcessPendingMessages();
    }
    bool HasBar(DWORD Style) { return (GetWindowLong(Box->Handle(), GWL_STYLE) & Style) != 0; }
    TScrollBox* Box = nullptr;
    TButton* Far = nullptr;
};

TEST_F(ScrollBoxTest, RangesFollowTheChildrenAndScrollingMovesThem) {
    EXPECT_EQ(Box->VertScrollBar()->Range(), 425);
    EXPECT_TRUE(HasBar(WS_VSCROLL));
    EXPECT_FALSE(HasBar(WS_HSCROLL)) << "everything fits across";
    const Integer Client = Box->ClientHeight();
    TestClick(At(Box, Box->ClientWidth() + 8, Client - 8));  // the down arrow
    EXPECT_EQ(Box->VertScrollBar()->Position(), 8);
    EXPECT_EQ(Far->Top(), 392);
    Box->Perform(WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(Box->VertScrollBar()->Position(), 425 - Client);
    EXPECT_EQ(Far->Top() + Far->Height(), Client) << "the last child ends at the bottom";
    EXPECT_EQ(GetScrollPos(Box->Handle(), SB_VERT), 425 - Client);
    Box->VertScrollBar()->SetPosition(0);
    Box->ScrollInView(Far);
    EXPECT_EQ(Far->Top() + Far->Height(), Client);
    Far->SetTop(10 - Box->VertScrollBar()->Position());
    ProcessPendingMessages();
    EXPECT_FALSE(HasBar(WS_VSCROLL)) << "the child came back into view";
    EXPECT_EQ(Box->VertScrollBar()->Position(), 0);
    EXPECT_EQ(Far->Top(), 10);
}

TEST_F(ScrollBoxTest, WheelScrollsByIncrementsAndHiddenBarsStayHidden) {
    Focus(Far);  // the wheel goes to the focus, and on to its parents
    TestWheel(At(Box, 50, 50), -WHEEL_DELTA);
    EXPECT_EQ(Box->VertScrollBar()->Position(), 3 * 8);
    Box->VertScrollBar()->SetVisible(false);
    ProcessPendingMessages();
    EXPECT_FALSE(HasBar(WS_VSCROLL));
}

}  // namespace
