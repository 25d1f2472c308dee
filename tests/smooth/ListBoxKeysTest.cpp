// The keyboard: navigation over hidden items and splitters, tree keys, multi-select ranges and
// toggles, typed look-up, the filter key, and the hints and Office hints of items.
#include "tests/smooth/ListBoxFixture.h"

class ListBoxKeysTest : public ListBoxTest {
protected:
    void SetUp() override {
        ListBoxTest::SetUp();
        AddItems({"Alpha", "Beta", "Gamma", "Delta", "Epsilon", "Zeta", "Eta", "Theta", "Iota", "Kappa"});
        List->OnItemSelected = [this](TObject*, Integer i) { Selected.push_back(i); };
        List->OnItemSelectionChanged = [this](TObject*, Integer, Integer i) { Changed.push_back(i); };
    }
    std::vector<Integer> Selected, Changed;
};

TEST_F(ListBoxKeysTest, ArrowsAndPagesMoveOverShownItemsOnly) {
    Item(3)->SetVisible(false);
    Item(4)->SetVisible(false);
    struct {
        int Key;
        Integer Expected;
    } const Steps[] = {{VK_HOME, 0}, {VK_DOWN, 1}, {VK_DOWN, 2}, {VK_DOWN, 5}, {VK_UP, 2}, {VK_HOME, 0},
                       {VK_NEXT, 7}, {VK_END, 9}, {VK_DOWN, 9}, {VK_PRIOR, 2}, {VK_LEFT, 1}};
    for (const auto& Step : Steps) {
        Keys({Step.Key});
        EXPECT_EQ(List->SelectedItemIndex(), Step.Expected) << Step.Key;
        EXPECT_EQ(List->FocusedItemIndex(), Step.Expected);
    }
    EXPECT_EQ(Selected.size(), std::size(Steps)) << "every navigation key reports the selection, moved or not";
    EXPECT_EQ(Changed.size(), std::size(Steps) - 1) << "Down on the last item changes nothing";
}

TEST_F(ListBoxKeysTest, NavigationOntoSplittersEndsOnAnItem) {
    Item(9)->SetSplitter(true);
    Item(8)->SetSplitter(true);
    Item(2)->SetSplitter(true);
    Keys({VK_END});
    EXPECT_EQ(List->SelectedItemIndex(), 7) << "End onto a trailing splitter searches back";
    Keys({VK_DOWN});
    EXPECT_EQ(List->SelectedItemIndex(), 7);
    Keys({VK_HOME});
    Keys({VK_DOWN});
    Keys({VK_DOWN});
    EXPECT_EQ(List->SelectedItemIndex(), 3) << "Down skips the splitter";
}

TEST_F(ListBoxKeysTest, RightAndLeftOpenAndCloseANodeWithoutEvents) {
    Item(0)->SetGraphicLeftType(TVazSmoothListBoxGraphicType::gtNode);
    Item(1)->SetLevel(1);
    List->SetSelectedItemIndex(0);
    Item(0)->SetExpanded(false);
    Selected.clear();
    Changed.clear();
    Keys({VK_RIGHT});
    EXPECT_TRUE(Item(0)->Expanded());
    EXPECT_TRUE(Item(1)->Visible());
    EXPECT_TRUE(Selected.empty());
    EXPECT_TRUE(Changed.empty());
    Keys({VK_RIGHT});
    EXPECT_EQ(List->SelectedItemIndex(), 1) << "an open node moves on";
    Keys({VK_UP});
    Keys({VK_LEFT});
    EXPECT_FALSE(Item(0)->Expanded());
}

// A parent's picture opens its children when clicked: Right and Left do the same, and tell of it
// as the click does. A picture on an item with no children leaves the arrows to move.
TEST_F(ListBoxKeysTest, RightAndLeftOpenAndCloseAParentByItsPicture) {
    std::vector<Integer> Clicked;
    List->OnItemImageClick = [&](TObject*, Integer i) { Clicked.push_back(i); };
    Item(0)->SetGraphicLeftType(TVazSmoothListBoxGraphicType::gtImage);
    Item(1)->SetLevel(1);
    Item(2)->SetGraphicLeftType(TVazSmoothListBoxGraphicType::gtImage);
    List->SetSelectedItemIndex(0);
    Item(0)->SetExpanded(false);
    Keys({VK_RIGHT});
    EXPECT_TRUE(Item(0)->Expanded());
    EXPECT_TRUE(Item(1)->Visible());
    EXPECT_EQ(Clicked, std::vector<Integer>{0});
    Keys({VK_LEFT});
    EXPECT_FALSE(Item(0)->Expanded());
    EXPECT_FALSE(Item(1)->Visible());
    EXPECT_EQ(Clicked, (std::vector<Integer>{0, 0}));
    List->SetSelectedItemIndex(2);
    Keys({VK_RIGHT});
    EXPECT_EQ(List->SelectedItemIndex(), 3);
    EXPECT_EQ(Clicked.size(), 2u);
}

TEST_F(ListBoxKeysTest, MultiSelectMovesTheFocusAndSelectsRangesAndToggles) {
    List->SetMultiSelect(true);
    List->SetSelectedItemIndex(2);
    Keys({VK_SHIFT, VK_DOWN});
    Keys({VK_SHIFT, VK_DOWN});
    EXPECT_EQ(List->FocusedItemIndex(), 4);
    EXPECT_EQ(List->SelectedItemIndex(), 2) << "the anchor stays";
    EXPECT_EQ(List->Items()->CountSelected(), 3);
    EXPECT_EQ(Selected.back(), 2);
    Keys({VK_CONTROL, VK_SPACE});
    EXPECT_FALSE(Item(4)->Selected()) << "Ctrl and the detail key toggle the focused item";
    EXPECT_EQ(List->Items()->CountSelected(), 2);
}

TEST_F(ListBoxKeysTest, TypingSelectsByPrefixUntilAPause) {
    List->SetKeyBoardLookup(true);
    Keys({'E'});
    EXPECT_EQ(List->SelectedItemIndex(), 4);
    Keys({'T'});
    EXPECT_EQ(List->SelectedItemIndex(), 6) << "\"et\" finds Eta";
    Tick(100);
    Keys({'T'});
    EXPECT_EQ(List->SelectedItemIndex(), 7) << "after 100 ticks a new prefix starts";
    Keys({'Q'});
    EXPECT_EQ(List->SelectedItemIndex(), 7) << "no match keeps the selection";
}

TEST_F(ListBoxKeysTest, SpaceClicksOnlyASelectedItem) {
    std::vector<Integer> Clicks;
    List->OnItemClick = [&](TObject*, Integer i) { Clicks.push_back(i); };
    List->SetShowDetailKey(TVazSmoothListBoxShowDetailKey::dkNone);
    Keys({VK_SPACE});
    EXPECT_TRUE(Clicks.empty());
    List->SetSelectedItemIndex(3);
    Keys({VK_SPACE});
    EXPECT_EQ(Clicks, std::vector<Integer>{3});
}

TEST_F(ListBoxKeysTest, SpaceTogglesTheFocusedCheckBox) {
    Item(1)->SetGraphicLeftType(TVazSmoothListBoxGraphicType::gtCheckBox);
    List->SetSelectedItemIndex(1);
    List->SetShowDetailKey(TVazSmoothListBoxShowDetailKey::dkNone);
    Keys({VK_SPACE});
    EXPECT_TRUE(Item(1)->Checked());
    Keys({VK_SPACE});
    EXPECT_FALSE(Item(1)->Checked());
}

TEST_F(ListBoxKeysTest, CtrlFShowsTheFilterOnlyWhenItIsEnabled) {
    List->Filter()->SetEnabled(false);
    Keys({VK_CONTROL, 'F'});
    EXPECT_FALSE(List->Filter()->Visible());
    List->Filter()->SetEnabled(true);
    Keys({VK_CONTROL, 'F'});
    EXPECT_TRUE(List->Filter()->Visible());
    EXPECT_TRUE(List->Filter()->Edit()->Focused());
}

TEST_F(ListBoxKeysTest, HintsNameTheItemByItsIndexInItems) {
    List->BeginUpdate();
    for (Integer I = 1; I < 4; ++I) Item(I)->SetLevel(1);
    List->EndUpdate();
    Item(0)->SetExpanded(false);
    Item(7)->SetHint("own hint");
    List->SetHint("list hint");
    Integer Hinted = -1;
    String Seen;
    List->OnItemHint = [&](TObject*, Integer i, String& Hint) {
        Hinted = i;
        Seen = Hint;
    };
    const TRect E = EntryRect(List->DisplayIndexOfItem(7));
    THintInfo Info;
    Info.CursorPos = {50, (E.Top + E.Bottom) / 2};
    List->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&Info));
    EXPECT_EQ(Hinted, 7);
    EXPECT_EQ(Seen, "own hint");
    EXPECT_EQ(Info.HintStr, "own hint");
    Info.CursorPos = {50, 5};  // the header
    List->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&Info));
    EXPECT_EQ(Info.HintStr, "list hint");
}

TEST_F(ListBoxKeysTest, OfficeHintsComeFromTheItemOrTheControlNeverNothing) {
    List->Sections()->SetVisible(true);
    List->OfficeHint()->SetTitle("List");
    Item(2)->OfficeHint()->SetTitle("Gamma hint");
    const auto HintAt = [this](Integer Display) {
        const TRect E = EntryRect(Display);
        return List->GetOfficeHint({50, (E.Top + E.Bottom) / 2});
    };
    EXPECT_EQ(HintAt(List->DisplayIndexOfItem(2))->Title(), "Gamma hint");
    EXPECT_EQ(HintAt(List->DisplayIndexOfItem(1))->Title(), "List");
    EXPECT_EQ(HintAt(0), List->OfficeHint()) << "a section header gives the control's hint";
}
