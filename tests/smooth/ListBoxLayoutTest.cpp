// The display list and the geometry built on it: sections, bubble layout, hit tests, scroll range.
#include <functional>

#include "tests/smooth/ListBoxFixture.h"

TEST_F(ListBoxTest, SectionsStartWhereTheFirstCharacterChanges) {
    struct {
        std::vector<String> Captions;
        std::vector<String> Entries;
    } const Cases[] = {
        {{"apple", "avocado", "banana"}, {"[a]", "apple", "avocado", "[b]", "banana"}},
        {{"Apple", "apple"}, {"[A]", "Apple", "[a]", "apple"}},
        {{"<b>Äpfel</b>", "Ähre", "Öl"}, {"[Ä]", "<b>Äpfel</b>", "Ähre", "[Ö]", "Öl"}},
        {{"", "", "x"}, {"[]", "", "", "[x]", "x"}},
    };
    List->Sections()->SetVisible(true);
    for (const auto& Case : Cases) {
        List->Items()->Clear();
        AddItems(Case.Captions);
        EXPECT_EQ(Entries(), Case.Entries);
    }
}

TEST_F(ListBoxTest, HiddenItemsGetNoEntryAndShownItemsKeepTheirOwnSection) {
    List->Sections()->SetVisible(true);
    AddItems({"banana", "cherry", "cranberry", "date"});
    Item(1)->SetVisible(false);
    // The section of a hidden first item still heads the items shown under it.
    EXPECT_EQ(Entries(), (std::vector<String>{"[b]", "banana", "[c]", "cranberry", "[d]", "date"}));
}

TEST_F(ListBoxTest, BubbleLayoutIndentsOddItemsFromTheLeftAndEvenOnesFromTheRight) {
    AddItems({"0", "1", "2", "3"});
    const TRect Normal = EntryRect(0);
    List->SetLayout(TVazSmoothListBoxLayout::lblBubble);
    EXPECT_EQ(List->ItemAppearance()->Height(), 50);
    EXPECT_EQ(List->ItemAppearance()->VerticalSpacing(), 10);
    for (Integer I = 0; I < 4; ++I) {
        const TRect R = EntryRect(I);
        EXPECT_EQ(R.Left, Normal.Left + (I % 2 ? 60 : 0)) << I;
        EXPECT_EQ(R.Right, Normal.Right - (I % 2 ? 0 : 60)) << I;
    }
    Item(0)->SetAlternate(TVazSmoothListBoxAlternate::lbaRight);
    Item(1)->SetAlternate(TVazSmoothListBoxAlternate::lbaLeft);
    EXPECT_EQ(EntryRect(0).Left, Normal.Left + 60);
    EXPECT_EQ(EntryRect(1).Right, Normal.Right - 60);
}

// An entry keeps only its item, top and bottom; its edges come from the item when asked for, and
// section headers keep their captions in parts reused by the next build. Each change here rebuilds
// the display list, and the entry asked for again must show it.
TEST_F(ListBoxTest, EntriesAskedForAgainShowTheirItemsChanges) {
    List->Sections()->SetVisible(true);
    AddItems({"apple", "banana", "cherry"});
    const Integer Banana = List->DisplayIndexOfItem(1);
    const TRect Before = EntryRect(Banana);
    const Integer Delete = List->ItemAppearance()->DeleteButtonWidth();
    struct {
        const char* Change;
        std::function<void(TVazSmoothListBoxItem*)> Make;
        TRect Expected;
    } const Cases[] = {
        {"indent", [](TVazSmoothListBoxItem* I) { I->SetIndent(12); },
         TRect{Before.Left + 12, Before.Top, Before.Right, Before.Bottom}},
        {"visible delete button",
         [](TVazSmoothListBoxItem* I) {
             I->SetDeleteButton(true);
             I->SetDeleteButtonVisible(true);
         },
         TRect{Before.Left + 12, Before.Top, Before.Right - Delete, Before.Bottom}},
        {"height", [](TVazSmoothListBoxItem* I) { I->SetHeight(80); },
         TRect{Before.Left + 12, Before.Top, Before.Right - Delete, Before.Top + 80}},
        {"all back", [](TVazSmoothListBoxItem* I) {
             I->SetIndent(0);
             I->SetDeleteButtonVisible(false);
             I->SetHeight(-1);
         },
         Before},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Change);
        Case.Make(Item(1));
        ASSERT_EQ(List->DisplayIndexOfItem(1), Banana);
        const TRect R = EntryRect(Banana);
        EXPECT_EQ(R.Left, Case.Expected.Left);
        EXPECT_EQ(R.Top, Case.Expected.Top);
        EXPECT_EQ(R.Right, Case.Expected.Right);
        EXPECT_EQ(R.Bottom, Case.Expected.Bottom);
        // The next section header starts below the item, at the edges of every header.
        EXPECT_EQ(EntryRect(Banana + 1).Top, R.Bottom);
        EXPECT_EQ(EntryRect(Banana + 1).Left, EntryRect(0).Left);
    }
    // Fewer sections: the parts left over from the last build show nothing of it.
    Item(1)->SetCaption("avocado");
    EXPECT_EQ(Entries(), (std::vector<String>{"[a]", "apple", "avocado", "[c]", "cherry"}));
    Item(2)->SetCategoryID(4);
    List->SetCategoryType(TVazSmoothListBoxCategoryType::custom);
    EXPECT_EQ(Entries(), (std::vector<String>{"[]", "apple", "avocado", "[]", "cherry"}));
    EXPECT_EQ(List->DisplayList()->GetItem(3)->SectionCategoryID(), -1);  // category 4 is not in the list
    EXPECT_EQ(List->DisplayList()->GetItem(1)->SectionCategoryID(), -1);  // an item entry has none
    EXPECT_FALSE(List->DisplayList()->GetItem(1)->Floating());
}

TEST_F(ListBoxTest, HitTestsUseContentCoordinatesOfTheScrolledList) {
    List->Sections()->SetVisible(true);
    List->Sections()->SetHeight(20);
    List->ItemAppearance()->SetVerticalSpacing(4);
    std::vector<String> Captions;
    for (char C = 'a'; C <= 'l'; ++C) Captions.push_back(String(1, C) + "1");
    AddItems(Captions);
    List->Header()->SetVisible(false);
    List->Footer()->SetVisible(false);
    // Section a: 0..20, item a1: 24..54, section b: 54..74, item b1: 78..108.
    EXPECT_EQ(EntryRect(1).Top, 24);
    EXPECT_EQ(EntryRect(3).Top, 78);
    struct {
        Integer Y;
        Integer Item;
    } const Cases[] = {{30, 0}, {10, -1}, {56, -1}, {76, -1}, {80, 1}};
    for (const auto& Case : Cases) EXPECT_EQ(List->ItemAtXY(50, Case.Y), Case.Item) << Case.Y;
    EXPECT_NE(List->SectionAtXY(50, 10), nullptr);
    EXPECT_EQ(List->SectionAtXY(50, 30), nullptr);

    List->SetCurrentScrollPosition(40);
    List->SetNextScrollPosition(40);
    List->SetCurrentScrollPosition(40);
    for (const auto& Case : Cases) {
        if (Case.Y < 40) continue;
        EXPECT_EQ(List->ItemAtXY(50, Case.Y - 40), Case.Item) << Case.Y;
    }
    EXPECT_EQ(List->ItemAtXY(50, -1), -1) << "outside the list area";
}

namespace {

// What a caller reads of a list about its last item and the whole: counts, the entry's rectangle,
// the scroll range, the caption's rectangle, a hit test and the lookup bar's letters. The reads
// start at kind First, so that each kind is in turn the first thing read after a change.
std::vector<Integer> Reads(TVazSmoothListBox* L, Integer First) {
    const Integer Last = L->Items()->Count() - 1;
    const std::function<std::vector<Integer>()> Kinds[] = {
        [&] { return std::vector<Integer>{L->DisplayIndexOfItem(Last), L->DisplayList()->Count()}; },
        [&] {
            const TRect R = L->DisplayList()->GetItem(Last)->ItemRect();
            return std::vector<Integer>{R.Left, R.Top, R.Right, R.Bottom};
        },
        [&] { return std::vector<Integer>{L->GetTotalHeight()}; },
        [&] {
            const TGPRectF C = L->Items()->Items(Last)->Captionr();
            return std::vector<Integer>{Integer(C.X), Integer(C.Y), Integer(C.Width), Integer(C.Height)};
        },
        [&] { return std::vector<Integer>{L->ItemAtXY(50, 15 + 30 * std::min(Last, 8))}; },
        [&] {
            std::vector<Integer> Letters;
            for (Integer N = 1; N <= 36; ++N)
                if (L->LookupBar()->Entry(N)) Letters.push_back(N);
            return Letters;
        },
    };
    const Integer Count = Integer(std::size(Kinds));
    std::vector<Integer> Result;
    for (Integer K = 0; K < Count; ++K) {
        const std::vector<Integer> Values = Kinds[(First + K) % Count]();
        Result.insert(Result.end(), Values.begin(), Values.end());
    }
    return Result;
}

}  // namespace

// An item added outside an update bracket is laid out when the list is next read, not at once:
// whatever is read right after each add is what a list laid out at once shows.
TEST_F(ListBoxTest, ReadsRightAfterEachAddMatchAListLaidOutAtOnce) {
    auto* Twin = new TVazSmoothListBox(Form.get());
    Twin->SetParent(Form.get());
    Twin->SetBounds(0, 0, 250, 350);
    for (TVazSmoothListBox* L : {List, Twin}) {
        L->Header()->SetVisible(false);
        L->Footer()->SetVisible(false);
    }
    ProcessPendingMessages();
    for (Integer I = 0; I < 20; ++I) {
        const String Caption = String(1, char('a' + I)) + " row";
        List->Items()->Add()->SetCaption(Caption);
        Twin->BeginUpdate();
        Twin->Items()->Add()->SetCaption(Caption);
        Twin->EndUpdate();
        Twin->BuildDisplayList(false);
        Twin->LayoutItems(false);
        EXPECT_EQ(Reads(List, I), Reads(Twin, I)) << I;
    }
}

TEST_F(ListBoxTest, AnEmptyListHasNoEntriesAndANegativeScrollRange) {
    EXPECT_EQ(List->DisplayList()->Count(), 0);
    EXPECT_EQ(List->DisplayList()->GetItem(0), nullptr);
    EXPECT_EQ(List->GetTotalHeight(), List->Footer()->GetHeight() + List->GetShadowOffset() - List->Height());
    EXPECT_EQ(List->GetTopIndex(), 0);
    EXPECT_EQ(List->ItemAtXY(50, 60), -1);
}

TEST_F(ListBoxTest, ListRectLeavesRoomForBarsAndTheLookupBar) {
    List->Fill()->SetBorderColor(clNone);
    const Integer w = List->LookupBar()->GetWidth();
    ASSERT_GT(w, 0);
    EXPECT_EQ(List->GetListRect(), Bounds(0, 40, 249 - w, 349 - 80));
    List->LookupBar()->SetPosition(TVazSmoothListBoxLookUpBarPosition::pLeft);
    EXPECT_EQ(List->GetListRect(), Bounds(w, 40, 249, 349 - 80)) << "the left bar does not narrow the width";
    List->Filter()->SetVisible(true);
    EXPECT_EQ(List->GetListRect().Top, 80);
    List->Filter()->SetEnabled(false);
    EXPECT_EQ(List->Filter()->GetHeight(), 0);
}

TEST_F(ListBoxTest, AutoSizedItemsTakeTheHeightOfTheirTexts) {
    AddItems({"fixed", "grown"});
    Item(1)->SetNotes("line one\nline two\nline three");
    Item(1)->SetAutoSize(true);
    TVazSmoothListBoxItem* Grown = Item(1);
    const Integer Expected =
        Integer(Round(Grown->NotesR().Height() + std::max(Grown->Captionr().Height + 5.0, Grown->Infor().Height + 5.0)));
    EXPECT_GT(Expected, 30);
    EXPECT_EQ(EntryRect(1).Height(), Expected);
    EXPECT_EQ(EntryRect(0).Height(), 30);

    Item(0)->SetHeight(44);
    List->ItemAppearance()->SetHeight(20);
    EXPECT_EQ(EntryRect(0).Height(), 44) << "an item of its own height keeps it";
}

namespace {

// The form's scaling reaches the rows, the item fonts and the items' sizes, as it reaches the list
// itself; items added afterwards come from the scaled default item.
TEST_F(ListBoxTest, ScalingWithTheFormGrowsRowsFontsAndItemSizes) {
    using enum TVazSmoothListBoxItem::TFontSlot;
    List->ItemAppearance()->SetHeight(40);
    List->DefaultItem()->SetGraphicLeftWidth(25);
    AddItems({"one"});
    Item(0)->SetIndent(20);
    Item(0)->NotesFont()->SetHeight(-13);
    const Integer Caption = Item(0)->ShownFont(fsCaption)->Height();
    List->ScaleBy(2, 1);
    AddItems({"two"});
    EXPECT_EQ(List->ItemAppearance()->Height(), 80);
    EXPECT_EQ(Item(0)->Indent(), 40);
    EXPECT_EQ(Item(0)->ShownFont(fsNotes)->Height(), -26);
    for (Integer I : {0, 1}) {
        EXPECT_EQ(Item(I)->GraphicLeftWidth(), 50) << I;
        EXPECT_EQ(Item(I)->ShownFont(fsCaption)->Height(), 2 * Caption) << I;
    }
    EXPECT_EQ(EntryRect(1).Height(), 80);
}

}  // namespace
