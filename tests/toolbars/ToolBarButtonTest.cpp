#include "tests/toolbars/DockFixture.h"
#include "toolbars/VazToolBarButtons.h"

namespace {

class ToolBarButtonTest : public DockTest {
protected:
    void SetUp() override {
        DockTest::SetUp();
        Panel = AddPanel();
        Bar = new TVazToolBar(Form);
        Bar->SetParent(Panel);
    }

    TVazToolBarButton* Button(Integer GroupIndex = 0, const String& Caption = "") {
        auto* B = new TVazToolBarButton(Form);
        B->SetCaption(Caption);
        B->SetShowCaption(!Caption.empty());
        B->SetGroupIndex(GroupIndex);
        B->SetVazToolBar(Bar);
        return B;
    }

    static POINT Middle(TControl* C) { return At(C, C->Width() / 2, C->Height() / 2); }
    static void Press(TControl* C) {
        TestClick(Middle(C));
        ProcessPendingMessages();
    }

    TVazDockPanel* Panel = nullptr;
    TVazToolBar* Bar = nullptr;
};

TEST_F(ToolBarButtonTest, JoinsItsToolbarAndSizesToItsContent) {
    TVazToolBarButton* Empty = Button();
    EXPECT_EQ(Empty->VazToolBar(), Bar);
    EXPECT_EQ(Empty->Index(), 0);
    EXPECT_EQ(Empty->Width(), 15) << "the minimum length";
    EXPECT_EQ(Empty->Height(), Bar->Height() - 4) << "as thick as the toolbar leaves room";
    Empty->SetDropDownButton(true);
    EXPECT_EQ(Empty->Width(), 27) << "the arrow part added";
    TVazToolBarButton* Captioned = Button(0, "Save");
    EXPECT_GT(Captioned->Width(), 15);
    EXPECT_EQ(Captioned->Index(), 1);

    Panel->SetAlign(TDockAlign::daLeft);
    Bar->SetPosition(TDockAlign::daLeft);
    EXPECT_TRUE(Captioned->Rotated());
    EXPECT_GT(Captioned->Height(), Captioned->Width()) << "a rotated button is long along the toolbar";
    EXPECT_EQ(Captioned->Version(), "6.5.3.4");
}

TEST_F(ToolBarButtonTest, DownRulesForPlainCheckAndGroupedButtons) {
    TVazToolBarButton* Plain = Button();
    Plain->SetDown(true);
    EXPECT_FALSE(Plain->Down()) << "a plain button never stays down";

    TVazToolBarButton* Check = Button();
    Check->SetStyle(TVazToolButtonStyle::tasCheck);
    Press(Check);
    EXPECT_TRUE(Check->Down());
    Press(Check);
    EXPECT_FALSE(Check->Down());

    TVazToolBarButton* A = Button(1);
    TVazToolBarButton* B = Button(1);
    Press(A);
    EXPECT_TRUE(A->Down());
    Press(B);
    EXPECT_TRUE(B->Down());
    EXPECT_FALSE(A->Down()) << "pressing one releases the other";
    Press(B);
    EXPECT_TRUE(B->Down()) << "the last down button cannot be released";
    B->SetAllowAllUp(true);
    EXPECT_TRUE(A->AllowAllUp()) << "the group shares AllowAllUp";
    Press(B);
    EXPECT_FALSE(B->Down());
}

TEST_F(ToolBarButtonTest, ClicksOnlyOnAReleaseInside) {
    TVazToolBarButton* B = Button(0, "Open");
    Integer Clicks = 0;
    B->OnClick = [&](TObject*) { ++Clicks; };
    Press(B);
    EXPECT_EQ(Clicks, 1);
    TestMouseDown(Middle(B));
    TestMouseMove(At(B, B->Width() / 2, B->Height() + 20));
    TestMouseUp(At(B, B->Width() / 2, B->Height() + 20));
    ProcessPendingMessages();
    EXPECT_EQ(Clicks, 1) << "released outside";
    EXPECT_EQ(B->State(), TVazButtonState::absUp);
}

TEST_F(ToolBarButtonTest, SplitDropDownOpensOnlyFromTheArrowPart) {
    TVazToolBarButton* B = Button(0, "Undo");
    B->SetDropDownButton(true);
    Integer Drops = 0, Clicks = 0;
    B->OnDropDown = [&](TObject*) { ++Drops; };
    B->OnClick = [&](TObject*) { ++Clicks; };
    TestClick(At(B, B->Width() - 5, B->Height() / 2));
    ProcessPendingMessages();
    EXPECT_EQ(Drops, 1);
    TestClick(At(B, 5, B->Height() / 2));
    ProcessPendingMessages();
    EXPECT_EQ(Drops, 1);
    EXPECT_EQ(Clicks, 1);
    B->SetDropDownSplit(false);
    TestClick(At(B, 5, B->Height() / 2));
    ProcessPendingMessages();
    EXPECT_EQ(Drops, 2) << "an unsplit drop-down button opens from anywhere";
}

TEST_F(ToolBarButtonTest, GreyDisabledGlyphIsMadeOnce) {
    TVazToolBarButton* B = Button();
    TBitmap Red, Blue;
    Red.SetSize(4, 4);
    Red.Canvas()->Brush()->SetColor(TColor(RGB(90, 0, 0)));
    Red.Canvas()->FillRect(TRect(0, 0, 4, 4));
    B->SetGlyph(&Red);
    const Integer G = 96 + (90 / 3) / 2;
    EXPECT_EQ(B->GlyphDisabled()->Canvas()->Pixels(1, 1), TColor(RGB(G, G, G)));
    Blue.SetSize(4, 4);
    Blue.Canvas()->Brush()->SetColor(clBlue);
    Blue.Canvas()->FillRect(TRect(0, 0, 4, 4));
    B->SetGlyph(&Blue);
    EXPECT_EQ(B->GlyphDisabled()->Canvas()->Pixels(1, 1), TColor(RGB(G, G, G))) << "kept from the first glyph";
}

// The look of each state: own colours when up, the styler's when hot, pressed or latched.
TEST_F(ToolBarButtonTest, PaintsTheLookOfItsState) {
    VazToolBar::TButtonAppearance* Look = Bar->CurrentToolBarStyler()->ButtonAppearance();
    Look->SetColorHot(clLime);
    Look->SetColorChecked(clAqua);
    Look->SetColorDown(clFuchsia);
    TVazToolBarButton* B = Button(1, "Bold");
    B->SetTransparent(false);
    B->Appearance()->SetColor(clYellow);
    const auto Face = [&] { return Pixel(B, 2, 2); };
    EXPECT_EQ(Face(), COLORREF(clYellow)) << "up: its own colour";
    TestMouseMove(Middle(B));
    ProcessPendingMessages();
    EXPECT_EQ(Face(), COLORREF(clLime)) << "hot";
    TestMouseDown(Middle(B));
    ProcessPendingMessages();
    EXPECT_EQ(Face(), COLORREF(clFuchsia)) << "pressed";
    TestMouseUp(Middle(B));
    TestMouseMove(At(Bar, 2, 2));
    ProcessPendingMessages();
    EXPECT_EQ(Face(), COLORREF(clAqua)) << "latched down in its group";
    B->SetEnabled(false);
    B->SetTransparent(true);
    ProcessPendingMessages();
    EXPECT_NE(Face(), COLORREF(clAqua)) << "disabled and transparent: no face";
}

TEST_F(ToolBarButtonTest, MenuButtonMeasuresInTheMenuStylersFontAndFollowsANewOne) {
    Bar->SetName("MenuBar");  // the styler tells named controls only
    auto* File = new TVazToolBarMenuButton(Form);
    File->SetCaption("File");
    File->SetShowCaption(true);
    File->SetVazToolBar(Bar);
    const Integer Before = File->Width();
    auto* Large = new TCustomVazMenuStyler(Form);
    Large->RootItem()->SetUseSystemFont(false);
    TFont Font;
    Font.SetSize(24);
    Large->RootItem()->SetFont(&Font);
    Bar->CurrentToolBarStyler()->SetVazMenuStyler(Large);
    EXPECT_GT(File->Width(), Before);
}

TEST_F(ToolBarButtonTest, SeparatorSpansTheToolbarAndCopiesOnlyItsLook) {
    auto* S = new TVazToolBarSeparator(Form);
    S->SetVazToolBar(Bar);
    EXPECT_EQ(S->Width(), 10);
    EXPECT_EQ(S->Height(), Bar->Height() - 4);
    auto* Copy = new TVazToolBarSeparator(Form);
    S->SetSeparatorStyle(TVazSeparatorStyle::ssBlank);
    S->SetLineColor(clRed);
    Copy->Assign(S);
    EXPECT_EQ(Copy->SeparatorStyle(), TVazSeparatorStyle::ssBlank);
    EXPECT_EQ(Copy->LineColor(), clRed);
    EXPECT_EQ(Copy->Height(), 10) << "its own size";
}

// A button whose leave message went missing finds out on its next hover tick; one still under
// the pointer stays hot.
TEST_F(ToolBarButtonTest, HoverTickCatchesAMissedLeave) {
    TVazToolBarButton* Cut = Button(0, "Cut");
    TVazToolBarButton* Copy = Button(0, "Copy");
    TestMouseMove(Middle(Cut));
    ProcessPendingMessages();
    ASSERT_TRUE(Cut->Hot());
    Copy->Perform(CM_MOUSEENTER, 0, 0);  // entered, and left without a word
    ASSERT_TRUE(Copy->Hot());
    AdvanceClock(20);
    EXPECT_FALSE(Copy->Hot());
    EXPECT_TRUE(Cut->Hot()) << "still under the pointer";
}

}  // namespace
