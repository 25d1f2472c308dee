// Pixels of painted lists: the selected fill, the pinned and pushed section header, splitter gaps,
// the focus frame, graphics shown only for the selected item, pictures in their proportions, and
// markup captions.
#include "platform/win/UxTheme.h"
#include "tests/smooth/ListBoxFixture.h"

class ListBoxPaintTest : public ListBoxTest {
protected:
    void SetUp() override {
        ListBoxTest::SetUp();
        List->LookupBar()->SetVisible(false);
        List->ScrollIndicator()->SetVisible(false);
        TVazSmoothListBoxItemAppearance* App = List->ItemAppearance();
        for (TGDIPFill* F : {App->Fill(), App->FillSelected(), App->FillDisabled()}) {
            F->SetGradientType(TVazGradientType::gtSolid);
            F->SetBorderColor(clNone);
        }
        App->Fill()->SetColor(clWhite);
        App->FillSelected()->SetColor(0x00A5FF);
        App->FillDisabled()->SetColor(clSilver);
    }
    COLORREF RowPixel(Integer Display, Integer X = 200) {
        const TRect E = EntryRect(Display);
        return Pixel(X, (E.Top + E.Bottom) / 2 - List->GetScrollPosition());
    }
};

TEST_F(ListBoxPaintTest, SelectedItemsTakeTheSelectedFillAndDisabledOnesTheirOwn) {
    AddItems({"a", "b", "c", "d"});
    List->SetSelectedItemIndex(1);
    Item(2)->SetEnabled(false);
    EXPECT_EQ(RowPixel(0), RGBOf(clWhite));
    EXPECT_EQ(RowPixel(1), RGBOf(0x00A5FF));
    EXPECT_EQ(RowPixel(2), RGBOf(clSilver));

    List->SetMultiSelect(true);
    Item(3)->SetSelected(true);
    EXPECT_EQ(RowPixel(3), RGBOf(0x00A5FF)) << "a selected item of a multi-select list";
    TBitmap Plain(200, 30);
    Item(3)->Draw(Plain.Canvas(), Rect(0, 0, 200, 30), List->DisplayIndexOfItem(3), true, true, false);
    EXPECT_EQ(Plain.Canvas()->Pixels(100, 15) & 0xFFFFFF, RGBOf(clWhite)) << "drawn transparent: the normal fill";
}

TEST_F(ListBoxPaintTest, ASplitterLeavesAnEmptyGap) {
    List->Fill()->SetColor(clLime);
    List->Fill()->SetGradientType(TVazGradientType::gtSolid);
    AddItems({"a", "gap", "b"});
    Item(1)->SetSplitter(true);
    List->SetSplitterHeight(16);
    EXPECT_EQ(EntryRect(1).Height(), 16);
    EXPECT_EQ(RowPixel(1), RGBOf(clLime));
    EXPECT_EQ(RowPixel(2), RGBOf(clWhite));
}

TEST_F(ListBoxPaintTest, TheFocusFrameShowsOnlyOnTheFocusedItemOfAFocusedList) {
    AddItems({"a", "b"});
    List->SetFocusColor(clRed);
    List->SetSelectedItemIndex(0);
    const auto Framed = [this] {
        const TRect E = EntryRect(0);
        for (Integer Y = E.Top + 2; Y < E.Bottom - 2; ++Y)  // a dotted line
            for (Integer X = E.Left; X < E.Left + 4; ++X)
                if (Pixel(X, Y) == RGBOf(clRed)) return true;
        return false;
    };
    auto* Other = new TEdit(Form.get());
    Other->SetParent(Form.get());
    Other->SetBounds(260, 10, 30, 20);
    Form->SetFocus();
    Other->SetFocus();
    ProcessPendingMessages();
    EXPECT_FALSE(Framed());
    List->SetFocus();
    ProcessPendingMessages();
    EXPECT_TRUE(Framed());
    List->SetShowFocus(false);
    EXPECT_FALSE(Framed());
}

TEST_F(ListBoxPaintTest, APinnedSectionHeaderIsPushedUpByTheNextOne) {
    List->Header()->SetVisible(false);
    List->Footer()->SetVisible(false);
    List->Sections()->SetVisible(true);
    List->Sections()->SetHeight(20);
    List->Sections()->SetColor(clNavy);
    List->Sections()->SetColorTo(clNavy);
    List->Sections()->SetOpacity(255);
    List->Sections()->SetBorderWidth(0);
    std::vector<String> Captions;
    for (char C : {'a', 'b', 'c', 'd'})
        for (Integer I = 0; I < 8; ++I) Captions.push_back(String(1, C) + IntToStr(I));
    AddItems(Captions);
    const Integer NextSection = EntryRect(9).Top;  // section b: 8 items of 30 under 20 pixels
    ASSERT_EQ(NextSection, 260);

    List->SetNextScrollPosition(100);
    List->SetCurrentScrollPosition(100);
    EXPECT_EQ(Pixel(100, 10), RGBOf(clNavy)) << "section a pinned at the top";
    EXPECT_EQ(Pixel(100, 25), RGBOf(clWhite));

    List->SetNextScrollPosition(250);
    List->SetCurrentScrollPosition(250);
    // Section b's top is 10 pixels below the list's top: a is pushed up by 10.
    EXPECT_EQ(Pixel(100, 5), RGBOf(clNavy));
    EXPECT_EQ(Pixel(100, 12), RGBOf(clNavy));
    EXPECT_EQ(Pixel(100, 32), RGBOf(clWhite));
    List->SetNextScrollPosition(261);
    List->SetCurrentScrollPosition(261);
    EXPECT_EQ(Pixel(100, 10), RGBOf(clNavy)) << "b pinned";
}

TEST_F(ListBoxPaintTest, GraphicsShownForTheSelectedItemFollowTheSelectedIndexOnly) {
    List->SetMultiSelect(true);
    AddItems({"a", "b"});
    for (Integer I = 0; I < 2; ++I) {
        Item(I)->SetGraphicLeftType(TVazSmoothListBoxGraphicType::gtCheckBox);
        Item(I)->SetGraphicLeftShow(TVazSmoothListBoxGraphicShow::gsSelected);
    }
    List->SetSelectedItemIndex(0);
    Item(1)->SetSelected(true);
    ProcessPendingMessages();
    EXPECT_GT(Item(0)->GraphicLeftRect().Width(), 0);
    EXPECT_EQ(Item(1)->GraphicLeftRect().Width(), 0) << "its own selected flag does not show it";
    Item(1)->SetGraphicRightType(TVazSmoothListBoxGraphicType::gtNode);
    ProcessPendingMessages();
}

TEST_F(ListBoxPaintTest, AnItemPictureKeepsItsProportionsInAWiderGraphic) {
    AddItems({"a"});
    TBitmap Square(20, 20);
    Square.Canvas()->Brush()->SetColor(clRed);
    Square.Canvas()->FillRect(Rect(0, 0, 20, 20));
    Item(0)->GraphicLeft()->Assign(&Square);
    Item(0)->SetGraphicLeftType(TVazSmoothListBoxGraphicType::gtImage);
    Item(0)->SetGraphicLeftWidth(40);
    Item(0)->SetGraphicLeftHeight(20);
    ProcessPendingMessages();
    const TRect G = Item(0)->GraphicLeftRect();
    const Integer Middle = (G.Top + G.Bottom) / 2;
    EXPECT_EQ(Pixel(G.Left + 20, Middle), RGBOf(clRed));
    EXPECT_EQ(Pixel(G.Left + 3, Middle), RGBOf(clWhite)) << "stretched to the graphic's width";
    EXPECT_EQ(Pixel(G.Right - 3, Middle), RGBOf(clWhite));
}

TEST_F(ListBoxPaintTest, ALineBreakTagMakesTheCaptionMarkup) {
    AddItems({"one<BR>two", "one < two"});
    Item(0)->SetAutoSize(true);
    Item(1)->SetAutoSize(true);
    EXPECT_GT(Item(0)->Captionr().Height, 1.5 * Item(1)->Captionr().Height) << "two lines against one";
}

TEST_F(ListBoxPaintTest, TheInfoTextGivesWayToTheScrollIndicator) {
    AddItems({"a"});
    Item(0)->SetInfo("info");
    const REAL Without = Item(0)->Infor().X;
    List->ScrollIndicator()->SetVisible(true);
    EXPECT_FLOAT_EQ(Item(0)->Infor().X, Without - List->ScrollIndicator()->Width());
}

TEST_F(ListBoxPaintTest, CheckBoxesTakeTheButtonThemeWhileVisualStylesAreOn) {
    AddItems({"check", "radio", "push"});
    const TVazSmoothListBoxGraphicType Types[] = {TVazSmoothListBoxGraphicType::gtCheckBox,
                                                 TVazSmoothListBoxGraphicType::gtRadio,
                                                 TVazSmoothListBoxGraphicType::gtButton};
    for (Integer I = 0; I < 3; ++I) {
        Item(I)->SetGraphicLeftType(Types[I]);
        Item(I)->SetChecked(true);
    }
    const auto Graphics = [this] {
        ProcessPendingMessages();
        std::vector<COLORREF> Pixels;
        for (Integer I = 0; I < 3; ++I) {
            const TRect G = Item(I)->GraphicLeftRect();
            for (Integer Y = G.Top; Y < G.Bottom; ++Y)
                for (Integer X = G.Left; X < G.Right; ++X) Pixels.push_back(Pixel(X, Y));
        }
        return Pixels;
    };
    const std::vector<COLORREF> Classic = Graphics();
    VisualStyles().Active = true;
    List->Invalidate();
    const std::vector<COLORREF> Themed = Graphics();
    VisualStyles() = {};
    ASSERT_FALSE(Classic.empty());
    EXPECT_NE(Themed, Classic);
    List->Invalidate();
    EXPECT_EQ(Graphics(), Classic);
}
