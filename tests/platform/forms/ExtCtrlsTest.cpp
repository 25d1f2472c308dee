#include <gtest/gtest.h>

#include "platform/forms/ExtCtrls.h"
#include "StdCtrlsFixture.h"

using ExtCtrlsTest = TStdCtrlsTest;

TEST_F(ExtCtrlsTest, PanelClientAreaLiesInsideItsBevelsAndBorder) {
    auto* P = Add<TPanel>(10, 10, 200, 100);
    P->SetBevelInner(TBevelCut::bvLowered);
    P->SetBorderWidth(3);
    auto* Child = new TPanel(Form.get());
    Child->SetParent(P);
    Child->SetAlign(TAlign::alClient);
    EXPECT_EQ(Child->BoundsRect(), TRect(5, 5, 195, 95));
}

// Frames wider than the rectangle's longer side add nothing inside it: a stored width of any size
// draws what the widest frame that shows draws, at once.
TEST(Frame3D, FramesWiderThanTheRectangleDrawTheWidestThatShows) {
    const auto Drawn = [](Integer Width) {
        TBitmap Bitmap;
        Bitmap.SetSize(40, 30);
        TRect R = Rect(5, 5, 35, 25);
        Frame3D(Bitmap.Canvas(), R, clRed, clBlue, Width);
        std::vector<TColor> Pixels;
        for (Integer Y = 5; Y < 25; ++Y)
            for (Integer X = 5; X < 35; ++X) Pixels.push_back(Bitmap.Canvas()->Pixels(X, Y));
        return std::pair{Pixels, R.Width() <= 0 && R.Height() <= 0};
    };
    const auto Widest = Drawn(30);
    EXPECT_TRUE(Widest.second) << "nothing is left inside";
    for (Integer Width : {31, 1000000, 0x7FFFFFFF}) EXPECT_EQ(Drawn(Width), Widest) << Width;
}

// Both bevels, the border and the padding, each as wide as a form file may say, leave no room
// inside.
TEST_F(ExtCtrlsTest, APanelsBevelsBorderAndPaddingOfAnyWidthPaintAndLeaveNoRoom) {
    auto* P = Add<TPanel>(10, 10, 40, 30);
    P->SetBevelInner(TBevelCut::bvLowered);
    auto* Child = new TPanel(Form.get());
    Child->SetParent(P);
    Child->SetAlign(TAlign::alClient);
    for (Integer Width : {1000000, 0x7FFFFFFF}) {
        P->SetBevelWidth(Width);
        P->SetBorderWidth(Width);
        P->Padding()->SetLeft(Width);
        P->Padding()->SetBottom(Width);
        P->Repaint();
        EXPECT_LE(Child->Width(), 1);
        EXPECT_LE(Child->Height(), 1);
    }
}

TEST_F(ExtCtrlsTest, ImagePlacesItsPictureAsAsked) {
    auto* I = Add<TImage>(10, 10, 100, 50);
    I->Picture()->Bitmap()->SetSize(40, 20);
    struct { bool Stretch, Proportional, Center; TRect Expected; } Cases[] = {
        {false, false, false, TRect(0, 0, 40, 20)},
        {false, false, true, TRect(30, 15, 70, 35)},
        {true, false, false, TRect(0, 0, 100, 50)},
        {true, true, false, TRect(0, 0, 100, 50)},
        {false, true, false, TRect(0, 0, 40, 20)},  // proportional alone never enlarges
    };
    for (const auto& C : Cases) {
        I->SetStretch(C.Stretch);
        I->SetProportional(C.Proportional);
        I->SetCenter(C.Center);
        EXPECT_EQ(I->DestRect(), C.Expected);
    }
    I->SetWidth(30);
    I->SetStretch(true);
    I->SetProportional(true);
    EXPECT_EQ(I->DestRect(), TRect(0, 0, 30, 15));
}

TEST_F(ExtCtrlsTest, SplitterDragSizesTheControlBeforeItAndKeepsTheMinimum) {
    auto* Left = Add<TPanel>(0, 0, 100, 100);
    Left->SetAlign(TAlign::alLeft);
    auto* S = Add<TSplitter>(100, 0, 3, 100);
    S->SetAlign(TAlign::alLeft);
    S->SetMinSize(40);
    int Moved = 0;
    S->OnMoved = [&](TObject*) { ++Moved; };
    ASSERT_EQ(S->Left(), 100);
    TestDrag(At(S, 1, 50), At(S, 51, 50));
    ProcessPendingMessages();
    EXPECT_EQ(Left->Width(), 150);
    EXPECT_EQ(S->Left(), 150);
    TestDrag(At(S, 1, 50), At(S, -200, 50));
    ProcessPendingMessages();
    EXPECT_EQ(Left->Width(), 40);
    EXPECT_EQ(Moved, 2);
}

TEST_F(ExtCtrlsTest, RadioGroupMakesAButtonPerItemAndFollowsClicks) {
    auto* G = Add<TRadioGroup>(10, 10, 200, 100);
    G->SetColumns(2);
    for (const char* S : {"One", "Two", "Three"}) G->Items()->Add(S);
    int Clicks = 0;
    G->OnClick = [&](TObject*) { ++Clicks; };
    EXPECT_EQ(G->ControlCount(), 3);
    EXPECT_GT(G->Buttons(2)->Left(), G->Buttons(0)->Left()) << "the third item starts the second column";
    TestClick(At(G->Buttons(1), 5, 8));
    ProcessPendingMessages();
    EXPECT_EQ(G->ItemIndex(), 1);
    EXPECT_EQ(Clicks, 1);
    G->SetItemIndex(2);
    EXPECT_TRUE(G->Buttons(2)->Checked());
    EXPECT_FALSE(G->Buttons(1)->Checked());
    G->Items()->Delete(2);
    EXPECT_EQ(G->ItemIndex(), -1);
    EXPECT_EQ(G->ControlCount(), 2);
}
