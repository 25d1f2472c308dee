// The control's properties and selection, and the items: deletion, expand and collapse, look-ups,
// sorting, copying and the references the list box holds to them.
#include "platform/forms/ExtCtrls.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/Ole.h"
#include "tests/smooth/ListBoxFixture.h"
#include "tests/support/HeapHeld.h"

TEST_F(ListBoxTest, PropertiesKeepTheirRanges) {
    EXPECT_EQ(List->Version(), "2.9.2.19");
    List->SetSpeedFactor(0);
    EXPECT_EQ(List->SpeedFactor(), 1);
    List->SetDetailSpeedFactor(-3);
    EXPECT_EQ(List->DetailSpeedFactor(), 0);
    EXPECT_EQ(List->Width(), 250);
    EXPECT_TRUE(List->TabStop());
    List->SetMouseSelect(TVazSmoothListBoxMouseSelect::lmsRight);
    EXPECT_EQ(List->MouseSelect(), TVazSmoothListBoxMouseSelect::lmsRight);
}

TEST_F(ListBoxTest, SelectedItemIndexIgnoresOutOfRangeValuesAndReportsEveryChange) {
    AddItems({"a", "b", "c"});
    std::vector<std::pair<Integer, Integer>> Changes;
    List->OnItemSelectionChanged = [&](TObject*, Integer From, Integer To) { Changes.emplace_back(From, To); };
    List->SetSelectedItemIndex(1);
    List->SetSelectedItemIndex(-5);
    List->SetSelectedItemIndex(3);
    EXPECT_EQ(List->SelectedItemIndex(), 1);
    List->SetSelectedItemIndex(1);
    EXPECT_EQ(Changes, (std::vector<std::pair<Integer, Integer>>{{-1, 1}, {1, 1}}));
    EXPECT_TRUE(Item(1)->Selected());
    List->Items()->SetSelectedItem(nullptr);
    EXPECT_EQ(List->SelectedItemIndex(), -1);
    EXPECT_EQ(List->FocusedItemIndex(), 1) << "clearing the selected item keeps the focus where it was";
    List->SetSelectedItemIndex(2);
    List->SetSelectedItemIndex(-1);
    EXPECT_EQ(List->Items()->SelectedItem(), nullptr);
}

TEST_F(ListBoxTest, DeletingKeepsTheSelectedItemSelected) {
    // Count > 1: a range deleted at once, which the selection follows as it follows one deletion.
    struct {
        Integer Selected, Deleted, Expected;
        bool Multi;
        Integer Count = 1;
    } const Cases[] = {
        {1, 3, 1, false},   // an item below: the selection stays
        {3, 1, 2, false},   // an item above: the selected item moves up
        {4, 4, 3, false},   // the selected last item: the new last one
        {2, 2, 2, false},   // the selected item: the one now at its place
        {-1, 2, -1, false}, // nothing selected: nothing becomes selected
        {2, 2, -1, true},   // multi-select: the selection goes with the item
        {3, 0, 2, true},
        {4, 1, 1, false, 3},
        {0, 1, 0, false, 3},
        {2, 1, 1, false, 3},
        {3, 2, 1, false, 3},
        {0, 0, -1, false, 5},
        {1, 0, -1, true, 2},
        {-1, 1, -1, false, 2},
    };
    for (const auto& Case : Cases) {
        List->Items()->Clear();
        List->SetMultiSelect(Case.Multi);
        AddItems({"0", "1", "2", "3", "4"});
        List->SetSelectedItemIndex(Case.Selected);
        const bool Goes = Case.Selected >= Case.Deleted && Case.Selected < Case.Deleted + Case.Count;
        TVazSmoothListBoxItem* Kept = Case.Selected >= 0 && !Goes ? Item(Case.Selected) : nullptr;
        if (Case.Count == 1) List->Items()->Delete(Case.Deleted);
        else List->Items()->Delete(Case.Deleted, Case.Count);
        EXPECT_EQ(List->Items()->Count(), 5 - Case.Count);
        EXPECT_EQ(List->SelectedItemIndex(), Case.Expected) << Case.Selected << " " << Case.Deleted << " " << Case.Count;
        EXPECT_EQ(List->Items()->SelectedItem(), Case.Expected < 0 ? nullptr : Item(Case.Expected));
        if (Kept) {
            EXPECT_EQ(List->Items()->SelectedItem(), Kept);
        }
    }
    List->SetSelectedItemIndex(1);
    List->Items()->Clear();
    EXPECT_EQ(List->Items()->SelectedItem(), nullptr);
    EXPECT_EQ(List->SelectedItemIndex(), -1);
    List->Items()->Clear();  // empty: nothing happens
    EXPECT_EQ(List->SelectedItemIndex(), -1);
}

TEST_F(ListBoxTest, CollapsingHidesTheSubtreeAndExpandingShowsWhatIsNotUnderACollapsedNode) {
    AddItems({"root", "child", "grandchild", "child2", "next", "orphan"});
    const Integer Levels[] = {0, 1, 2, 1, 0, 1};
    List->BeginUpdate();
    for (Integer I = 0; I < 6; ++I) Item(I)->SetLevel(Levels[I]);
    List->EndUpdate();
    const auto Shown = [this] {
        String S;
        for (Integer I = 0; I < 6; ++I) S += Item(I)->Visible() ? '1' : '0';
        return S;
    };
    Item(1)->SetExpanded(false);
    EXPECT_EQ(Shown(), "110111");
    Item(0)->SetExpanded(false);
    EXPECT_EQ(Shown(), "100011");
    Item(5)->SetVisible(false);  // as a filter would
    Item(0)->SetExpanded(true);
    EXPECT_EQ(Shown(), "110111") << "the grandchild stays under its collapsed parent; later items show again";

    List->CollapseAll();
    EXPECT_EQ(Shown(), "100010");
    Integer Relayouts = 0;
    List->OnItemChanged = [&](TObject*, Integer) { ++Relayouts; };
    List->CollapseAll();
    EXPECT_EQ(Shown(), "100010");
    EXPECT_EQ(Relayouts, 0) << "one bracket, no item change routine";
    List->ExpandAll();
    EXPECT_EQ(Shown(), "110111");
}

TEST_F(ListBoxTest, LevelIgnoresNegativeValuesButRefreshesOnTheSameValue) {
    AddItems({"a"});
    Integer Changes = 0;
    List->OnItemChanged = [&](TObject*, Integer) { ++Changes; };
    Item(0)->SetLevel(0);
    Item(0)->SetLevel(-1);
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Item(0)->Level(), 0);
}

TEST_F(ListBoxTest, LookUpsCompareStrippedCaptionsIgnoringCase) {
    AddItems({"first", "<b>ABC</b> ", "ÄBC"});
    Item(0)->SetInfo("Info");
    Item(0)->SetNotes("Some notes");
    EXPECT_EQ(List->Items()->IndexOfCaption("abc"), 1);
    EXPECT_EQ(List->Items()->IndexOfCaption("äbc"), 2);
    EXPECT_EQ(List->Items()->IndexOfCaption("ab"), -1);
    EXPECT_EQ(List->Items()->IndexOfInfo("INFO"), 0);
    EXPECT_EQ(List->Items()->IndexOfNotes("some NOTES"), 0);
}

TEST_F(ListBoxTest, SortFollowsTheLocaleOrCategoriesOrTheHandler) {
    AddItems({"banana", "Äpfel", "apple", "Apple", "cherry"});
    List->SetSelectedItemIndex(0);
    List->Items()->Sort();
    std::vector<String> Sorted;
    for (Integer I = 0; I < 5; ++I) Sorted.push_back(Item(I)->Caption());
    EXPECT_EQ(Sorted, (std::vector<String>{"Äpfel", "apple", "Apple", "banana", "cherry"}));
    EXPECT_EQ(List->SelectedItemIndex(), 3) << "the selected banana moved";

    List->SetCategoryType(TVazSmoothListBoxCategoryType::custom);
    List->Categories()->Add()->SetText("Fruit");   // id 0
    List->Categories()->Add()->SetText("Berries");  // id 1
    List->Categories()->Items(0)->SetIndex(1);      // Berries first
    const Integer Ids[] = {0, 1, 0, 1, -1};
    for (Integer I = 0; I < 5; ++I) Item(I)->SetCategoryID(Ids[I]);
    List->Items()->Sort();
    Sorted.clear();
    for (Integer I = 0; I < 5; ++I) Sorted.push_back(Item(I)->Caption());
    EXPECT_EQ(Sorted, (std::vector<String>{"cherry", "apple", "banana", "Apple", "Äpfel"}));

    List->OnCompare = [](TObject*, TVazSmoothListBoxItem* A, TVazSmoothListBoxItem* B, Integer& R) {
        R = Integer(B->Caption().size()) - Integer(A->Caption().size());
    };
    List->Items()->Sort();
    EXPECT_EQ(Item(0)->Caption().size(), 6u);
    EXPECT_EQ(Item(4)->Caption().size(), 5u);
}

// The order written may come from a handler the reader does not have yet, or from items added
// after Sorted was set.
TEST_F(ListBoxTest, ASortedListReadFromAFormKeepsTheOrderWritten) {
    List->SetSorted(true);
    AddItems({"cherry", "apple", "banana"});
    TMemoryStream Stream;
    TWriter(&Stream).WriteRootComponent(List);
    auto* Read = new TVazSmoothListBox(Form.get());
    Stream.SetPosition(0);
    TReader(&Stream).ReadRootComponent(Read);
    ASSERT_TRUE(Read->Sorted());
    ASSERT_EQ(Read->Items()->Count(), 3);
    for (Integer I = 0; I < 3; ++I) EXPECT_EQ(Read->Items()->Items(I)->Caption(), Item(I)->Caption());
}

TEST_F(ListBoxTest, AssignCopiesTextsAndAssignVisualsTheLook) {
    AddItems({"source", "target"});
    TObject Object;
    TVazSmoothListBoxItem* S = Item(0);
    S->SetNotes("notes");
    S->SetTag(7);
    S->SetItemObject(&Object);
    S->SetSeparatorLine(true);
    S->CaptionFont()->SetColor(clRed);
    S->SetGraphicLeftType(TVazSmoothListBoxGraphicType::gtCheckBox);
    Item(1)->AssignVisuals(S);
    EXPECT_EQ(Item(1)->Caption(), "target");
    EXPECT_EQ(Item(1)->Tag(), 0);
    EXPECT_EQ(Item(1)->ItemObject(), nullptr);
    EXPECT_TRUE(Item(1)->SeparatorLine());
    EXPECT_EQ(Item(1)->CaptionFont()->Color(), clRed);
    List->Items()->Add()->Assign(S);
    EXPECT_EQ(Item(2)->Caption(), "source");
    EXPECT_EQ(Item(2)->Notes(), "notes");
    EXPECT_EQ(Item(2)->Tag(), 7);
    EXPECT_EQ(Item(2)->ItemObject(), &Object);
    EXPECT_FALSE(Item(2)->SeparatorLine()) << "Assign leaves the separator line";
    EXPECT_EQ(Item(2)->GraphicLeftType(), TVazSmoothListBoxGraphicType::gtCheckBox);
}

TEST_F(ListBoxTest, NewItemsCopyTheDefaultItem) {
    List->DefaultItem()->SetNotesLocation(TVazSmoothListBoxLocation::plCenterLeft);
    List->DefaultItem()->SetGraphicRightWidth(32);
    AddItems({"a"});
    EXPECT_EQ(Item(0)->NotesLocation(), TVazSmoothListBoxLocation::plCenterLeft);
    EXPECT_EQ(Item(0)->GraphicRightWidth(), 32);
    EXPECT_EQ(Item(0)->Caption(), "a");

    // The seldom-used settings too.
    List->DefaultItem()->SetGraphicLeftMargin(7);
    List->DefaultItem()->SetCaptionMargin(9);
    List->DefaultItem()->SetProgressVisible(true);
    List->DefaultItem()->SetButtonCaption("Go");
    List->DefaultItem()->SetNotesShadowOffset(2);
    AddItems({"b"});
    EXPECT_EQ(Item(1)->GraphicLeftMargin(), 7);
    EXPECT_EQ(Item(1)->CaptionMargin(), 9);
    EXPECT_TRUE(Item(1)->ProgressVisible());
    EXPECT_EQ(Item(1)->ButtonCaption(), "Go");
    EXPECT_EQ(Item(1)->NotesShadowOffset(), 2);
    EXPECT_EQ(Item(1)->GraphicRightWidth(), 32);
    EXPECT_EQ(Item(0)->GraphicLeftMargin(), 3) << "an item made before keeps its own";
}

// A long list of items made from a default item that sets only the common look, each with its
// notes, level and object, as a file list makes them: the settings few items change take no room.
TEST_F(ListBoxTest, ItemsOfACommonDefaultItemHoldAFewHundredBytesEach) {
    TVazSmoothListBoxItem* Default = List->DefaultItem();
    Default->SetNotesLocation(TVazSmoothListBoxLocation::plCenterLeft);
    Default->SetGraphicLeftType(TVazSmoothListBoxGraphicType::gtImage);
    Default->SetGraphicRightWidth(32);
    constexpr Integer Count = 5000;
    TObject Object;
    List->Items()->BeginUpdate();
    const size_t Before = HeapHeld();
    for (Integer I = 0; I < Count; ++I) {
        TVazSmoothListBoxItem* Made = List->Items()->Add();
        Made->SetNotes("file" + IntToStr(I) + ".dll");
        Made->SetLevel(I % 2);
        Made->SetItemObject(&Object);
    }
    const size_t PerItem = (HeapHeld() - Before) / Count;
    List->Items()->EndUpdate();
    EXPECT_LT(PerItem, 500u);
}

TEST_F(ListBoxTest, ListBoxAssignCopiesOnlyFromAListBoxAndRegistersDropsThroughItsSetter) {
    AddItems({"a", "b"});
    List->SetSplitterHeight(33);
    TEdit NotAList(Form.get());
    List->Assign(&NotAList);
    EXPECT_EQ(List->Items()->Count(), 2);

    auto* Copy = new TVazSmoothListBox(Form.get());
    Copy->SetParent(Form.get());
    List->SetOleDragDrop(true);
    Copy->Assign(List);
    EXPECT_EQ(Copy->Items()->Count(), 2);
    EXPECT_EQ(Copy->SplitterHeight(), 33);
    EXPECT_TRUE(Copy->OleDragDrop());
    IDataObject* Data = CreateDataObject();
    SetDataText(Data, CF_TEXT, "dropped");
    String Dropped;
    Copy->OnDragDrop = [&](TObject*, TObject* Source, Integer, Integer) {
        if (auto* Text = dynamic_cast<TVazSmoothListBoxDropText*>(Source)) Dropped = Text->Text;
    };
    InjectDroppedText(Copy->ClientToScreen({20, 60}), "dropped");
    EXPECT_EQ(Dropped, "dropped") << "the copy's window takes drops";
    Data->Release();
}

TEST_F(ListBoxTest, AFreedItemLeavesNoReferenceBehind) {
    AddItems({"a", "b", "c"});
    auto* Control = new TPanel(Form.get());
    Control->SetBounds(0, 0, 100, 50);
    Item(1)->SetDropDownControl(Control);
    Item(1)->SetGraphicRightType(TVazSmoothListBoxGraphicType::gtDropDownButton);
    ProcessPendingMessages();
    const TRect G = Item(1)->GraphicRightRect();
    Click(G.Left + 5, G.Top + 5);
    ASSERT_TRUE(List->DropDownForm()->Visible());
    ASSERT_EQ(List->DropDownItem(), Item(1));
    MoveTo(50, 55);
    List->Items()->Delete(1);
    EXPECT_EQ(List->DropDownItem(), nullptr);
    EXPECT_FALSE(List->DropDownForm()->Visible());
    EXPECT_EQ(List->HoveredItemIndex(), -1);
    MoveTo(50, 85);
    ProcessPendingMessages();
}
