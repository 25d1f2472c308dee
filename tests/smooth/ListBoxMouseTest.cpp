// The mouse through synthesized input: clicks against finger drags, swipes to the delete button,
// images that open children, lifting an item to a new place, lookup-bar jumps, double clicks and
// item drop-downs.
#include "platform/forms/ExtCtrls.h"
#include "tests/smooth/ListBoxFixture.h"

namespace {

struct TEventLog {
    std::vector<String> Events;
    void Attach(TVazSmoothListBox* L) {
        L->OnItemClick = [this](TObject*, Integer i) { Events.push_back("click " + IntToStr(i)); };
        L->OnItemSelected = [this](TObject*, Integer i) { Events.push_back("selected " + IntToStr(i)); };
        L->OnItemSelectionChanged = [this](TObject*, Integer From, Integer To) {
            Events.push_back("changed " + IntToStr(From) + ">" + IntToStr(To));
        };
        L->OnItemDblClick = [this](TObject*, Integer i) { Events.push_back("double " + IntToStr(i)); };
        L->OnItemImageClick = [this](TObject*, Integer i) { Events.push_back("image " + IntToStr(i)); };
    }
};

}  // namespace

class ListBoxMouseTest : public ListBoxTest {
protected:
    void SetUp() override {
        ListBoxTest::SetUp();
        List->LookupBar()->SetVisible(false);
        AddItems({"Apple", "Banana", "Cherry", "Date", "Elderberry", "Fig"});
        Log.Attach(List);
    }
    // The client Y of the middle of an item's row.
    Integer RowY(Integer Index) {
        const TRect E = EntryRect(List->DisplayIndexOfItem(Index));
        return (E.Top + E.Bottom) / 2 - List->GetScrollPosition();
    }
    TEventLog Log;
};

TEST_F(ListBoxMouseTest, APressAndReleaseWithinTheClickMarginSelects) {
    Press(100, RowY(2));
    Release(100, RowY(2) + 1);
    EXPECT_EQ(List->SelectedItemIndex(), 2);
    EXPECT_EQ(Log.Events, (std::vector<String>{"changed -1>2", "click 2", "selected 2"}));

    Log.Events.clear();
    Press(100, RowY(3));
    MoveTo(100, RowY(3) + 3);
    Release(100, RowY(3) + 3);
    EXPECT_EQ(List->SelectedItemIndex(), -1) << "three pixels is a finger drag, and it deselects";
    EXPECT_TRUE(Log.Events.empty());
}

TEST_F(ListBoxMouseTest, MultiSelectTogglesWithCtrlAndExtendsWithShift) {
    List->SetMultiSelect(true);
    Click(100, RowY(1));
    BYTE Keys[256] = {};
    Keys[VK_CONTROL] = 0x80;
    SetKeyboardState(Keys);
    Click(100, RowY(3));
    EXPECT_TRUE(Item(3)->Selected());
    EXPECT_TRUE(Item(1)->Selected());
    Keys[VK_CONTROL] = 0;
    Keys[VK_SHIFT] = 0x80;
    SetKeyboardState(Keys);
    Click(100, RowY(4));
    std::vector<bool> Selected;
    for (Integer I = 0; I < 6; ++I) Selected.push_back(Item(I)->Selected());
    EXPECT_EQ(Selected, (std::vector<bool>{false, true, true, true, true, false}));
    EXPECT_EQ(List->SelectedItemIndex(), 1) << "the anchor stays";
}

TEST_F(ListBoxMouseTest, ASwipeTogglesTheDeleteButtonWhichAsksBeforeDeleting) {
    Item(2)->SetDeleteButtonVisible(true);
    Press(60, RowY(2));
    MoveTo(70, RowY(2) + 2);
    MoveTo(85, RowY(2) + 2);
    Release(85, RowY(2) + 2);
    EXPECT_TRUE(Item(2)->DeleteButton());
    EXPECT_EQ(List->SelectedItemIndex(), -1) << "a swipe is no click";
    const TRect E = EntryRect(List->DisplayIndexOfItem(2));
    const Integer ButtonX = E.Right + 10;
    EXPECT_EQ(List->DeleteButtonAtXY(ButtonX, RowY(2)), 2);

    bool Allow = false;
    List->OnItemDeleteClicked = [&](TObject*, TVazSmoothListBoxItem*, bool& A) { A = Allow; };
    Click(ButtonX, RowY(2));
    EXPECT_EQ(List->Items()->Count(), 6);
    Allow = true;
    Click(ButtonX, RowY(2));
    EXPECT_EQ(List->Items()->Count(), 5);
    EXPECT_EQ(List->Items()->IndexOfCaption("Cherry"), -1);
}

TEST_F(ListBoxMouseTest, AnEntrysImageOpensAndClosesItsChildren) {
    List->BeginUpdate();
    Item(0)->SetGraphicLeftType(TVazSmoothListBoxGraphicType::gtImage);
    Item(1)->SetLevel(1);
    Item(2)->SetLevel(1);
    List->EndUpdate();
    ProcessPendingMessages();
    const TRect G = Item(0)->GraphicLeftRect();
    Click(G.Left + 3, G.Top + 3);
    EXPECT_FALSE(Item(0)->Expanded());
    EXPECT_FALSE(Item(1)->Visible());
    EXPECT_FALSE(Item(2)->Visible());
    EXPECT_EQ(Log.Events, std::vector<String>{"image 0"});
    Click(G.Left + 3, G.Top + 3);
    EXPECT_TRUE(Item(2)->Visible());
}

TEST_F(ListBoxMouseTest, HoldingLiftsTheItemIntoATranslucentWindowAndDroppingMovesIt) {
    Click(100, RowY(1));
    ASSERT_EQ(List->SelectedItemIndex(), 1);
    std::vector<String> Drag;
    List->OnItemDragOver = [&](TObject*, Integer From, Integer To) {
        Drag.push_back(IntToStr(From) + ">" + IntToStr(To));
    };
    TVazSmoothListBoxItem* Lifted = Item(3);
    Press(100, RowY(3));
    Tick(60);  // held still for more than half a second
    MoveTo(100, RowY(3) + 1);
    ASSERT_NE(List->DragItemForm(), nullptr);
    EXPECT_EQ(List->SelectedDragItem(), Lifted);
    EXPECT_TRUE(List->DragItemForm()->AlphaBlend());
    BYTE Alpha = 0;
    DWORD Flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(List->DragItemForm()->Handle(), nullptr, &Alpha, &Flags));
    EXPECT_EQ(Alpha, 200);
    EXPECT_TRUE(Flags & LWA_ALPHA);
    MoveTo(100, RowY(4));
    MoveTo(100, RowY(5));
    Release(100, RowY(5));
    EXPECT_EQ(List->DragItemForm(), nullptr);
    EXPECT_EQ(Item(5), Lifted);
    EXPECT_FALSE(Drag.empty());
    EXPECT_EQ(Drag.back(), "3>5");
    EXPECT_EQ(List->SelectedItemIndex(), 1) << "the selection stays on its item";
    EXPECT_EQ(List->Items()->SelectedItem()->Caption(), "Banana");
}

TEST_F(ListBoxMouseTest, TheLookupBarJumpsToTheFirstItemFiledUnderALetter) {
    List->Items()->Clear();
    std::vector<String> Captions;
    for (const char* Start : {"A", "B", "Č", "D", "E", "F", "G"})
        for (Integer I = 0; I < 6; ++I) Captions.push_back(String(Start) + "item" + IntToStr(I));
    AddItems(Captions);
    List->LookupBar()->SetVisible(true);
    List->Header()->SetVisible(false);
    List->Footer()->SetVisible(false);
    std::vector<String> Clicked;
    List->OnLookUpClick = [&](TObject*, Integer, const String& Letter) { Clicked.push_back(Letter); };
    const TRect I = List->GetInsideRect();
    const Integer BarX = I.Right - List->LookupBar()->GetWidth() / 2;
    const double Slot = double(I.Bottom - I.Top) / 26;
    const Integer LetterC = Integer(Slot * 2 + Slot / 2);
    Click(BarX, LetterC);
    EXPECT_EQ(Clicked, std::vector<String>{"C"});
    EXPECT_EQ(List->GetScrollPosition(), EntryRect(List->DisplayIndexOfItem(12)).Top)
        << "Č files between C and D and the jump does not glide";
    EXPECT_EQ(List->SelectedItemIndex(), -1);

    Clicked.clear();
    Click(BarX, Integer(Slot * 25 + Slot / 2));  // Z: no item, disabled
    EXPECT_TRUE(Clicked.empty());
}

TEST_F(ListBoxMouseTest, ADoubleClickReportsTheItemWhenOneIsSelected) {
    TestDoubleClick(At(100, RowY(2)));
    ProcessPendingMessages();
    EXPECT_EQ(List->SelectedItemIndex(), 2);
    EXPECT_EQ(Log.Events.back(), "double 2");
    const size_t Clicks = std::count(Log.Events.begin(), Log.Events.end(), String("click 2"));
    EXPECT_EQ(Clicks, 1u) << "the second press of a double click is no press";

    List->SetSelectedItemIndex(-1);
    Log.Events.clear();
    List->Perform(WM_LBUTTONDBLCLK, MK_LBUTTON, PointToLParam({100, RowY(3)}));
    List->Perform(WM_LBUTTONUP, 0, PointToLParam({100, RowY(3)}));
    EXPECT_EQ(std::count(Log.Events.begin(), Log.Events.end(), String("double 3")), 0);
}

TEST_F(ListBoxMouseTest, TheDropDownButtonOpensAndClosesItsControlAndTheClosingClickDoesNotReopen) {
    auto* Control = new TPanel(Form.get());
    Control->SetBounds(0, 0, 120, 60);
    Item(1)->SetDropDownControl(Control);
    Item(1)->SetGraphicRightType(TVazSmoothListBoxGraphicType::gtDropDownButton);
    std::vector<String> Shown;
    List->OnItemDropDownShow = [&](TObject*, TVazSmoothListBoxItem*, bool&) { Shown.push_back("show"); };
    List->OnItemDropDownHide = [&](TObject*, TVazSmoothListBoxItem*, bool&) { Shown.push_back("hide"); };
    ProcessPendingMessages();
    const TRect G = Item(1)->GraphicRightRect();
    Click(G.Left + 5, G.Top + 5);
    ASSERT_TRUE(List->DropDownForm()->Visible());
    EXPECT_EQ(Control->Parent(), List->DropDownForm());
    const TPoint Under = List->ClientToScreen({G.Left - 2, G.Bottom - 3});
    EXPECT_EQ(List->DropDownForm()->Left(), Under.X);
    Click(G.Left + 5, G.Top + 5);
    EXPECT_FALSE(List->DropDownForm()->Visible());

    Click(G.Left + 5, G.Top + 5);
    ASSERT_TRUE(List->DropDownForm()->Visible());
    List->DropDownForm()->Perform(WM_ACTIVATE, WA_INACTIVE, 0);  // another window took over
    EXPECT_FALSE(List->DropDownForm()->Visible());
    EXPECT_EQ(Control->Parent(), List);
    Click(G.Left + 5, G.Top + 5);
    EXPECT_FALSE(List->DropDownForm()->Visible()) << "the press that closed it does not open it again";
    Tick(15);
    Click(G.Left + 5, G.Top + 5);
    EXPECT_TRUE(List->DropDownForm()->Visible());
    EXPECT_EQ(Shown, (std::vector<String>{"show", "hide", "show", "hide", "show"}));
}
