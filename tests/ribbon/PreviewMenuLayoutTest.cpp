// The application menu panel's geometry from the figures it is built on.
#include "ribbon/VazPreviewMenuStylers.h"
#include "tests/ribbon/PreviewMenuFixture.h"

namespace {

class PreviewMenuLayoutTest : public PreviewMenuTest {
protected:
    void Layout() { Menu->InitializeMenuWindow(); }
};

TEST_F(PreviewMenuLayoutTest, AShortMenuKeepsFiveRowsAndTheMinimumWidths) {
    Menu->MenuItems()->Add()->SetCaption("A");
    Menu->MenuItems()->Add()->SetCaption("B");
    Layout();
    const Integer Row = Panel()->ItemHeight();
    EXPECT_EQ(Panel()->GetLeftFrameRect().Height(), 5 * Row + 2);
    EXPECT_EQ(Panel()->GetLeftFrameRect().Width(), 100);
    EXPECT_EQ(Panel()->GetRightFrameRect().Width(), 110);
    EXPECT_EQ(Panel()->GetLeftFrameRect().Left, 10) << "the margin outside the scenic look";
    EXPECT_EQ(Panel()->GetLeftFrameRect().Top, Menu->GetTopFrameHeight());
    EXPECT_EQ(Panel()->Height(), Menu->GetTopFrameHeight() + 5 * Row + 2 + Menu->GetButtonFrameHeight());
}

TEST_F(PreviewMenuLayoutTest, AnEmptyMenuWithoutSpacingIsA140PixelFrame) {
    Menu->SetMenuSpacing(0);
    Menu->SetDPIScale(96);
    Layout();
    EXPECT_EQ(Panel()->GetLeftFrameRect().Height(), 140);
}

TEST_F(PreviewMenuLayoutTest, MenuWidthIsNotScaledAndSubMenuWidthIs) {
    FillMenu();
    Menu->SetMenuWidth(180);
    Menu->SetSubMenuWidth(200);
    for (Integer DPI : {96, 144}) {
        Menu->SetDPIScale(DPI);
        Layout();
        EXPECT_EQ(Panel()->GetLeftFrameRect().Width(), 180) << DPI;
        EXPECT_EQ(Panel()->GetRightFrameRect().Width(), DPI == 96 ? 200 : 300) << DPI;
    }
}

TEST_F(PreviewMenuLayoutTest, TheFootButtonsWidenANarrowMenuAndStandRightToLeft) {
    Menu->MenuItems()->Add()->SetCaption("A");
    for (Integer I = 0; I < 3; ++I) Menu->Buttons()->Add()->SetWidth(75 + 100);  // 3 x 175 > 100 + 110 + 20
    Menu->Buttons()->Add()->SetVisible(false);  // still adds one spacing
    Layout();
    const Integer Needed = 2 * 10 + 3 * 175 + 3 * Menu->ButtonSpacing();
    EXPECT_EQ(Panel()->Width(), Needed);
    EXPECT_EQ(Panel()->GetRightFrameRect().Width(), Needed - 2 * 10 - 100);
    const auto& Buttons = Panel()->ButtonList();
    ASSERT_EQ(Buttons.size(), 4u);
    EXPECT_EQ(Buttons[0]->Left() + Buttons[0]->Width(), Panel()->Width() - 10 - 5) << "the first entry is rightmost";
    EXPECT_EQ(Buttons[1]->Left() + Buttons[1]->Width(), Buttons[0]->Left() - Menu->ButtonSpacing() - 5);
    EXPECT_EQ(Buttons[0]->Top(), Panel()->GetRightFrameRect().Bottom + 4);
    EXPECT_FALSE(Buttons[3]->Visible());
}

TEST_F(PreviewMenuLayoutTest, AFixedEntryHeightScalesWhateverTheTexts) {
    FillMenu();
    Menu->SetSubMenuItemHeight(40);
    Menu->SetDPIScale(120);
    Layout();
    EXPECT_EQ(Panel()->SubMenuItemHeightDPI(), 50);
    Menu->SetSubMenuItemHeight(-5);
    EXPECT_EQ(Menu->SubMenuItemHeight(), 40);
}

TEST_F(PreviewMenuLayoutTest, SetDPIScaleRoundsHalvesToEven) {
    Menu->SetDPIScale(120);
    EXPECT_FLOAT_EQ(Menu->DPIScale(), 1.25f);
    EXPECT_EQ(Menu->FMenuSpacingDPI, 10);
    EXPECT_EQ(Menu->FLineSpaceDPI, 2);
    EXPECT_EQ(Menu->FScrollHeightDPI, 12);
}

TEST_F(PreviewMenuLayoutTest, AnItemWithoutTextHasNoArrowAllowance) {
    TVazPreviewMenuItem* Item = Menu->MenuItems()->Add();
    Item->SubItems()->Add()->SetTitle("x");
    Integer Row = 0, Width = 0;
    Layout();
    Panel()->MeasureItems(Row, Width);
    EXPECT_EQ(Width, 15 + 2 * Menu->FMenuSpacingDPI + 2);
}

TEST_F(PreviewMenuLayoutTest, WideNotesAddALineSpacePerLinePlusFour) {
    TVazPreviewSubMenuItem* Plain = Menu->SubMenuItems()->Add();
    Plain->SetTitle("Title");
    Layout();
    Integer W = 0, Bare = 0, WithNotes = 0;
    Panel()->MeasureSubMenu(-1, Menu->SubMenuItems(), W, Bare);
    Plain->SetWideNotes("one\ntwo\nthree");
    Panel()->MeasureSubMenu(-1, Menu->SubMenuItems(), W, WithNotes);
    Panel()->Canvas()->Font()->Assign(Menu->CurrentStyler()->MenuItemAppearance()->SubItemFont());
    TRect Box(0, 0, 1000, 100);
    DrawTextW(Panel()->Canvas()->Handle(), "one\ntwo\nthree", 13, &Box, DT_CALCRECT);
    EXPECT_EQ(WithNotes - Bare, 3 * Menu->FLineSpaceDPI + 4 + Box.Height());
}

TEST_F(PreviewMenuLayoutTest, ALongListPagesAndOnlyTheRowsInViewGetRectangles) {
    FillMenu(20);
    Menu->SetSubMenuItemHeight(30);
    Layout();
    const TMenuItemScroller& S = Panel()->SubMenuScroller();
    const Integer Rows = Panel()->SubMenuVisibleItemCount();
    ASSERT_GT(Rows, 0);
    EXPECT_EQ(S.Max(), 20 / Rows - 1 + (20 % Rows > 0 ? 1 : 0));
    EXPECT_TRUE(S.Visible());
    const TRect Down = Panel()->GetScrollDownRect();
    for (Integer I = 0; I < 20; ++I) {
        const TRect R = Panel()->GetSubMenuItemRect(I);
        if (I > Rows) {
            EXPECT_EQ(R, TRect(-1, -1, -1, -1)) << I;
        }
        if (R.Left >= 0) {
            EXPECT_LE(R.Top, Down.Top - 2) << I;
        }
    }
    EXPECT_EQ(Panel()->GetScrollUpRect(), TRect(-1, -1, -1, -1));
}

TEST_F(PreviewMenuLayoutTest, TheScrollerTakesOnlyOrderedBounds) {
    TMenuItemScroller S;
    EXPECT_FALSE(S.Visible());
    S.SetMax(-1);
    EXPECT_EQ(S.Max(), 0);
    S.SetMax(3);
    S.SetPosition(5);
    EXPECT_EQ(S.Position(), 5);
    EXPECT_FALSE(S.CanGoForward());
    EXPECT_TRUE(S.CanGoBack());
}

TEST_F(PreviewMenuLayoutTest, TheTopBandIsThePagersTabHeightTakenAfreshAtEachOpening) {
    EXPECT_EQ(Menu->GetTopFrameHeight(), Pager->DefTabHeight());
    TVazPreviewMenu Alone(nullptr);
    EXPECT_EQ(Alone.GetTopFrameHeight(), 26);
}

}  // namespace

namespace {

// The flat Office 2013 look paints faces of one colour, so its pixels can be checked exactly.
TEST_F(PreviewMenuLayoutTest, PaintedFacesDividerAndAnItemDrawnByItsEvent) {
    FillMenu();
    auto* Styler = new TVazPreviewMenuOfficeStyler(Form);
    Styler->SetStyle(TPreviewMenuStyle::psOffice2013Lightgray);
    Menu->SetStyler(Styler);
    std::vector<Integer> Drawn;
    Menu->OnMenuDrawItem = [&](TObject*, TCanvas*, Integer Index, TRect) { Drawn.push_back(Index); };
    OpenByClick();
    Panel()->SetItemHot(0);
    Panel()->Invalidate();
    ProcessPendingMessages();
    EXPECT_GE(Drawn.size(), 4u);
    const TRect Row = Panel()->GetItemRect(0);
    Integer Other = 0;
    for (Integer X = Row.Left; X < Row.Right; X += 3)
        for (Integer Y = Row.Top; Y < Row.Bottom; ++Y) Other += Pixel(Panel(), X, Y) != 0xFCF4ED;
    EXPECT_EQ(Other, 0) << "the hot face only: the event drew no caption";
    const TRect Left = Panel()->GetLeftFrameRect();
    EXPECT_EQ(Pixel(Panel(), Left.Right, (Left.Top + Left.Bottom) / 2), 0xC0C0C0u) << "the divider";
    const TRect Pane = Panel()->GetRightFrameRect();
    EXPECT_EQ(Pixel(Panel(), Pane.Right - 5, Pane.Bottom - 4), 0xDEDEDEu) << "the recent list's pane";
}

}  // namespace
