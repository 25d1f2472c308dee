// The filter bar: what matches in each mode, typing with and without AutoFilter, the vetoes of
// OnFilterChange, the place of its controls and its height.
#include <functional>

#include "tests/smooth/ListBoxFixture.h"

class ListBoxFilterTest : public ListBoxTest {
protected:
    void SetUp() override {
        ListBoxTest::SetUp();
        AddItems({"Apple", "<b>Banana</b>", "Cherry", "Damson"});
        Item(0)->SetNotes("red and round");
        Item(2)->SetInfo("ROUND");
        Item(3)->SetNotes("Plum");
    }
    String Shown() {
        String S;
        for (Integer I = 0; I < List->Items()->Count(); ++I) S += Item(I)->Visible() ? '1' : '0';
        return S;
    }
    void Type(const String& Text) {
        List->Filter()->Edit()->SetFocus();
        TestText(Text);
        ProcessPendingMessages();
    }
};

TEST_F(ListBoxFilterTest, ModesChooseWhichTextsAreSearchedCaseIgnored) {
    struct {
        TVazSmoothListBoxFilterModes Modes;
        String Filter;
        String Shown;
    } const Cases[] = {
        {{TVazSmoothListBoxFilterMode::fmCaption}, "AN", "0100"},
        {{TVazSmoothListBoxFilterMode::fmCaption}, "b>", "0000"},  // the caption without its markup
        {{TVazSmoothListBoxFilterMode::fmNotes}, "ROUND", "1000"},
        {{TVazSmoothListBoxFilterMode::fmNotes}, "", "1111"},
        {{TVazSmoothListBoxFilterMode::fmNotes, TVazSmoothListBoxFilterMode::fmInfo}, "round", "1010"},
        {{TVazSmoothListBoxFilterMode::fmCaption, TVazSmoothListBoxFilterMode::fmNotes}, "plum", "0001"},
    };
    std::vector<String> Processed;
    List->OnFilterProcessed = [&](TObject* Sender, const String& Text) {
        EXPECT_EQ(Sender, List->Filter());
        Processed.push_back(Text);
    };
    for (const auto& Case : Cases) {
        List->Filter()->SetModes(Case.Modes);
        List->ApplyFilter(Case.Filter);
        EXPECT_EQ(Shown(), Case.Shown) << Case.Filter;
    }
    EXPECT_EQ(Processed.size(), std::size(Cases));
}

// The captions are searched side by side: text that runs from one caption into the next is no match.
TEST_F(ListBoxFilterTest, ACaptionMatchesOnlyByItsOwnText) {
    List->Filter()->SetModes({TVazSmoothListBoxFilterMode::fmCaption});
    List->Items()->Clear();
    AddItems({"ab", "cab", "ca", "b", "", "abc"});
    const std::pair<String, String> Cases[] = {{"bc", "000001"}, {"ca", "011000"}, {"ab", "110001"}, {"bcab", "000000"}};
    for (const auto& [Filter, Expected] : Cases) {
        List->ApplyFilter(Filter);
        EXPECT_EQ(Shown(), Expected) << Filter;
    }
}

// The upper-cased captions the filter keeps go with the captions they came from.
TEST_F(ListBoxFilterTest, AChangedCaptionIsMatchedByItsNewText) {
    List->Filter()->SetModes({TVazSmoothListBoxFilterMode::fmCaption});
    List->ApplyFilter("ban");
    EXPECT_EQ(Shown(), "0100");
    Item(1)->SetCaption("Fig");
    Item(2)->SetCaption("<i>Banana</i> split");
    List->ApplyFilter("ban");
    EXPECT_EQ(Shown(), "0010");
}

// The upper-cased captions are kept by the items' places: whatever adds, removes or moves items
// after a filter, the next filter matches each item by its own caption.
TEST_F(ListBoxFilterTest, TheNextFilterMatchesItemsThatCameWentOrMoved) {
    struct {
        const char* Change;
        std::function<void()> Make;
        String Shown;
    } const Cases[] = {
        {"added", [&] { List->Items()->Add()->SetCaption("Banana split"); }, "01001"},
        {"inserted", [&] { List->Items()->Insert(0)->SetCaption("banana bread"); }, "101001"},
        {"deleted", [&] { List->Items()->Delete(0); }, "01001"},
        {"moved", [&] { List->Items()->Move(1, 3); }, "00011"},
        {"given an index", [&] { Item(4)->SetIndex(0); }, "10001"},
        {"sorted", [&] { List->Items()->Sort(); }, "01100"},
        {"cleared and filled", [&] {
             List->Items()->Clear();
             AddItems({"Cherry", "Banana"});
         }, "01"},
    };
    List->ApplyFilter("ban");
    ASSERT_EQ(Shown(), "0100");
    for (const auto& Case : Cases) {
        Case.Make();
        List->ApplyFilter("ban");
        EXPECT_EQ(Shown(), Case.Shown) << Case.Change;
    }
}

TEST_F(ListBoxFilterTest, AFilterCanShowAChildOfACollapsedParentAndAnEmptyOneShowsAll) {
    Item(1)->SetLevel(1);
    Item(0)->SetExpanded(false);
    EXPECT_EQ(Shown(), "1011");
    List->ApplyFilter("ban");
    EXPECT_EQ(Shown(), "0100");
    List->ApplyFilter("");
    EXPECT_EQ(Shown(), "1111");
}

TEST_F(ListBoxFilterTest, TypingFiltersUnlessTheHandlerVetoesOrAutoFilterIsOff) {
    List->Filter()->SetVisible(true);
    ProcessPendingMessages();
    bool Allow = true;
    std::vector<String> Seen;
    List->OnFilterChange = [&](TObject* Sender, String& Text, bool& AllowFilter) {
        EXPECT_EQ(Sender, List);
        Seen.push_back(Text);
        AllowFilter = Allow;
        if (Text == "ch") Text = "che";
    };
    Type("c");
    EXPECT_EQ(Shown(), "0010");
    Allow = false;
    Type("h");
    EXPECT_EQ(Shown(), "0010");
    EXPECT_EQ(List->Filter()->Edit()->Text(), "che") << "the handler may change the text";
    EXPECT_EQ(Seen.front(), "c");

    Allow = true;
    List->Filter()->SetAutoFilter(false);
    List->Filter()->Edit()->SetText("d");
    EXPECT_EQ(Shown(), "0010") << "without AutoFilter typing does not filter";
    ProcessPendingMessages();
    ASSERT_TRUE(List->Filter()->FilterButton()->Visible());
    const TRect B = List->Filter()->FilterButton()->BoundsRect();
    Click((B.Left + B.Right) / 2, (B.Top + B.Bottom) / 2);
    EXPECT_EQ(Shown(), "0001");
}

TEST_F(ListBoxFilterTest, TheBarsControlsSitUnderTheHeaderAndTheShowButtonInIt) {
    List->Filter()->SetCollapseButton(true);
    List->Header()->SetVisible(false);
    EXPECT_FALSE(List->Filter()->ShowButton()->Visible()) << "no header and no bar: nowhere to show it";
    List->Header()->SetVisible(true);
    EXPECT_TRUE(List->Filter()->ShowButton()->Visible());
    EXPECT_EQ(List->Filter()->ShowButton()->Hint(), "Show Filter");
    const TRect S = List->Filter()->ShowButton()->BoundsRect();
    Click(S.Left + 10, S.Top + 10);
    EXPECT_TRUE(List->Filter()->Visible());
    EXPECT_EQ(List->Filter()->ShowButton()->Hint(), "Hide Filter");
    TCustomEdit* Edit = List->Filter()->Edit();
    EXPECT_TRUE(Edit->Visible());
    EXPECT_EQ(Edit->Parent(), List);
    EXPECT_EQ(Edit->Left(), List->GetInsideRect().Left + 5);
    EXPECT_EQ(Edit->Top(), 40 + (40 - Edit->Height()) / 2);
    EXPECT_EQ(EntryRect(0).Top, 80) << "the items move down by the bar";

    List->Filter()->SetEnabled(false);
    EXPECT_EQ(List->Filter()->GetHeight(), 0);
    EXPECT_FALSE(Edit->Visible());
    EXPECT_EQ(EntryRect(0).Top, 40);
}

TEST_F(ListBoxFilterTest, ClearFilterEmptiesTheEditAndShowsAll) {
    List->Filter()->SetVisible(true);
    ProcessPendingMessages();
    Type("ap");
    EXPECT_EQ(Shown(), "1000");
    List->ClearFilter();
    EXPECT_EQ(List->Filter()->Edit()->Text(), "");
    EXPECT_EQ(Shown(), "1111");
}
