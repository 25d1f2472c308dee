#include <functional>

#include "controls/VazOfficeButtons.h"
#include "platform/forms/StdCtrls.h"
#include "tests/controls/ControlsFixture.h"

namespace {

class OfficeRadioTest : public TControlsTest {
protected:
    TVazOfficeRadioButton* Radio(TWinControl* Parent, Integer Y, Byte Group = 0) {
        auto* R = new TVazOfficeRadioButton(Form.get());
        R->SetBounds(10, Y, 120, 20);
        R->SetCaption("Choice");
        R->SetGroupIndex(Group);
        R->SetParent(Parent);
        R->OnClick = [this](TObject*) { ++Clicks; };
        return R;
    }
    TVazOfficeRadioGroup* Group(std::initializer_list<const char*> Items, Integer Columns = 1) {
        auto* G = Add<TVazOfficeRadioGroup>(20, 20, 240, 120);
        G->SetCaption("Compression");
        for (const char* Item : Items) G->Items()->Add(Item);
        G->SetColumns(Columns);
        G->OnClick = [this](TObject*) { ++GroupClicks; };
        return G;
    }
    int Clicks = 0;
    int GroupClicks = 0;
};

}  // namespace

TEST_F(OfficeRadioTest, CheckingUnchecksOnlyTheSameParentAndGroup) {
    auto* Panel = Add<TVazGroupBox>(200, 0, 150, 150);
    auto* A = Radio(Form.get(), 10);
    auto* B = Radio(Form.get(), 40);
    auto* OtherGroup = Radio(Form.get(), 70, 1);
    auto* Elsewhere = Radio(Panel, 20);
    for (auto* R : {A, OtherGroup, Elsewhere}) R->SetChecked(true);
    B->SetChecked(true);
    EXPECT_FALSE(A->Checked());
    EXPECT_TRUE(B->Checked() && OtherGroup->Checked() && Elsewhere->Checked());
    B->SetChecked(false);
    EXPECT_FALSE(A->Checked() || B->Checked()) << "a group may have no checked button";
    EXPECT_EQ(Clicks, 0) << "code clicks no standalone button";
}

TEST_F(OfficeRadioTest, EveryPressClicksAndAReleaseInsideChecks) {
    auto* A = Radio(Form.get(), 10);
    auto* B = Radio(Form.get(), 40);
    Show();
    TestClick(At(A, 8, 10));
    EXPECT_TRUE(A->Checked());
    EXPECT_EQ(Clicks, 1);
    FClock.Advance(1000);
    TestClick(At(A, 8, 10));
    EXPECT_EQ(Clicks, 2) << "a checked button clicks again";
    FClock.Advance(1000);
    TestMouseDown(At(B, 8, 10), VK_RBUTTON);
    TestMouseUp(At(B, 300, 250), VK_RBUTTON);
    EXPECT_FALSE(B->Checked()) << "released outside: not checked";
    EXPECT_EQ(Clicks, 3) << "but clicked, and by any button";
    FClock.Advance(1000);
    TestClick(At(B, 8, 10), VK_RBUTTON);
    EXPECT_TRUE(B->Checked());
    EXPECT_FALSE(A->Checked());
}

// A press whose capture ends without a release (another program took the keyboard) is over: the
// button is up again, and not checked.
TEST_F(OfficeRadioTest, APressWhoseCaptureEndsIsOver) {
    auto* A = Radio(Form.get(), 10);
    Show();
    TestMouseDown(At(A, 8, 10));
    ASSERT_TRUE(A->Down());
    SetActiveWindow(nullptr);  // another program has the keyboard
    EXPECT_FALSE(A->Down());
    EXPECT_FALSE(A->Checked());
}

TEST_F(OfficeRadioTest, SpaceChecksOnceAndAutoCheckFollowsTheFocus) {
    auto* A = Radio(Form.get(), 10);
    auto* B = Radio(Form.get(), 40);
    A->SetTabStop(true);
    int KeyUps = 0;
    A->OnKeyUp = [&](TObject*, Word&, TShiftState) { ++KeyUps; };
    Show();
    A->SetFocus();
    TestKeys({VK_SPACE});
    EXPECT_TRUE(A->Checked());
    EXPECT_EQ(Clicks, 1);
    TestKeys({VK_SPACE});
    EXPECT_EQ(Clicks, 1) << "space on a checked button only lifts it";
    EXPECT_EQ(KeyUps, 2);
    B->SetAutoCheck(true);
    B->SetFocus();
    EXPECT_TRUE(B->Checked());
    EXPECT_TRUE(B->TabStop());
    EXPECT_FALSE(A->Checked());
}

// The dialog keys treat Office radio buttons as the platform's: a group is one tab stop, at its
// checked button, and an arrow key checks and clicks the button it moves to.
TEST_F(OfficeRadioTest, TabReachesAGroupAtItsCheckedButtonAndArrowsClickTheNext) {
    auto* Edit = Add<TEdit>(150, 10, 80, 21);
    auto* A = Radio(Form.get(), 10);
    auto* B = Radio(Form.get(), 40);
    auto* G = Group({"Not compressed", "CAB compression"});
    G->SetTop(80);
    G->SetItemIndex(1);
    B->SetChecked(true);
    Show();
    Edit->SetFocus();
    TestKeys({VK_TAB});
    EXPECT_TRUE(B->Focused());
    TestKeys({VK_TAB});
    EXPECT_TRUE(G->GetRadioButton(1)->Focused()) << "the group's checked button";
    TestKeys({VK_UP});
    EXPECT_TRUE(G->GetRadioButton(0)->Focused());
    EXPECT_EQ(G->ItemIndex(), 0);
    EXPECT_EQ(GroupClicks, 1);
    TestKeys({VK_SHIFT, VK_TAB});
    EXPECT_TRUE(B->Focused());
    TestKeys({VK_DOWN});
    EXPECT_TRUE(A->Focused());
    EXPECT_TRUE(A->Checked());
    EXPECT_FALSE(B->Checked());
    EXPECT_EQ(Clicks, 1);
}

// Two groups on one parent (GroupIndex 0 and 1) are two stops, and the arrows keep within a group:
// the other group keeps its choice.
TEST_F(OfficeRadioTest, GroupsOfOneParentAreReachedAndChosenInEachAlone) {
    auto* Edit = Add<TEdit>(150, 10, 80, 21);
    auto* A0 = Radio(Form.get(), 10, 0);
    auto* B0 = Radio(Form.get(), 40, 0);
    auto* A1 = Radio(Form.get(), 70, 1);
    auto* B1 = Radio(Form.get(), 100, 1);
    B0->SetChecked(true);
    A1->SetChecked(true);
    Show();
    Edit->SetFocus();
    TestKeys({VK_TAB});
    EXPECT_TRUE(B0->Focused());
    TestKeys({VK_DOWN});
    EXPECT_TRUE(A0->Focused()) << "round within its group";
    EXPECT_TRUE(A0->Checked());
    EXPECT_TRUE(A1->Checked()) << "the other group keeps its choice";
    TestKeys({VK_TAB});
    EXPECT_TRUE(A1->Focused()) << "the second group is a stop of its own";
    TestKeys({VK_UP});
    EXPECT_TRUE(B1->Focused() && B1->Checked());
    EXPECT_TRUE(A0->Checked());
    EXPECT_FALSE(B0->Checked() || A1->Checked());
    TestKeys({VK_SHIFT, VK_TAB});
    EXPECT_TRUE(A0->Focused());
    EXPECT_EQ(Clicks, 2);
}

// The platform's radio buttons and the Office ones on one parent are groups apart, though both
// answer group 0: each is a stop at its checked button, and the arrows keep within each.
TEST_F(OfficeRadioTest, PlatformAndOfficeButtonsOfOneParentAreGroupsApart) {
    auto* Edit = Add<TEdit>(150, 10, 80, 21);
    auto* P1 = Add<TRadioButton>(10, 130, 120, 17);
    auto* P2 = Add<TRadioButton>(10, 150, 120, 17);
    auto* A = Radio(Form.get(), 10);
    auto* B = Radio(Form.get(), 40);
    P1->SetChecked(true);
    B->SetChecked(true);
    Show();
    Edit->SetFocus();
    TestKeys({VK_TAB});
    EXPECT_TRUE(P1->Focused());
    TestKeys({VK_TAB});
    EXPECT_TRUE(B->Focused()) << "the Office group is a stop of its own";
    TestKeys({VK_DOWN});
    EXPECT_TRUE(A->Focused() && A->Checked());
    EXPECT_TRUE(P1->Checked()) << "the platform's group keeps its choice";
    TestKeys({VK_SHIFT, VK_TAB});
    EXPECT_TRUE(P1->Focused());
    TestKeys({VK_DOWN});
    EXPECT_TRUE(P2->Focused() && P2->Checked());
    EXPECT_TRUE(A->Checked() && !B->Checked()) << "the Office group keeps its choice";
}

// TabStop says which buttons Tab reaches; a group none of whose buttons is a stop is reached at its
// checked button (or its first). With AutoCheck, tabbing onto a button checks it and makes it the
// group's stop.
TEST_F(OfficeRadioTest, TabStopDecidesWhereTabStopsInAGroup) {
    struct {
        const char* Case;
        std::function<void(TVazOfficeRadioButton*, TVazOfficeRadioButton*, TVazOfficeRadioButton*)> Set;
        std::vector<String> Stops;  // focused after each Tab from the first edit
        String CheckedAfter;
    } const Cases[] = {
        {"no stops: the checked button", [](auto, auto B, auto) { B->SetChecked(true); },
         {"B", "End", "Edit", "B"}, "B"},
        {"stops as set", [](auto A, auto B, auto C) {
             B->SetChecked(true);
             A->SetTabStop(true);
             C->SetTabStop(true);
         }, {"A", "C", "End", "Edit", "A"}, "B"},
        {"automatic, no stops: the first, checked", [](auto A, auto B, auto C) {
             for (auto* R : {A, B, C}) R->SetAutoCheck(true);
         }, {"A", "End", "Edit", "A"}, "A"},
        {"automatic stops: each, checked on the way, then the last", [](auto A, auto B, auto C) {
             for (auto* R : {A, B, C}) {
                 R->SetAutoCheck(true);
                 R->SetTabStop(true);
             }
         }, {"A", "B", "C", "End", "Edit", "C"}, "C"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Case);
        Form = std::make_unique<TForm>(nullptr);
        Form->SetBounds(100, 100, 400, 300);
        auto* Edit = Add<TEdit>(150, 10, 80, 21);
        Edit->SetName("Edit");
        auto* A = Radio(Form.get(), 10);
        auto* B = Radio(Form.get(), 40);
        auto* C = Radio(Form.get(), 70);
        Add<TEdit>(150, 100, 80, 21)->SetName("End");
        A->SetName("A");
        B->SetName("B");
        C->SetName("C");
        Case.Set(A, B, C);
        Show();
        Edit->SetFocus();
        std::vector<String> Stops;
        for (size_t I = 0; I < Case.Stops.size(); ++I) {
            TestKeys({VK_TAB});
            Stops.push_back(Form->ActiveControl() ? Form->ActiveControl()->Name() : "");
        }
        EXPECT_EQ(Stops, Case.Stops);
        String Checked;
        for (auto* R : {A, B, C})
            if (R->Checked()) Checked += R->Name();
        EXPECT_EQ(Checked, Case.CheckedAfter);
    }
}

TEST_F(OfficeRadioTest, TheGroupLaysOutColumnByColumn) {
    auto* G = Group({"One", "Two", "Three"}, 2);
    Show();
    ASSERT_EQ(G->ButtonCount(), 3);
    const TRect R0 = G->GetRadioButton(0)->BoundsRect(), R1 = G->GetRadioButton(1)->BoundsRect(),
                R2 = G->GetRadioButton(2)->BoundsRect();
    EXPECT_EQ(R0.Left, R1.Left);
    EXPECT_LT(R0.Top, R1.Top);
    EXPECT_EQ(R2.Top, R0.Top);
    EXPECT_EQ(R2.Left, R0.Left + (240 - 10) / 2);
    EXPECT_EQ(R0.Width(), (240 - 10) / 2);
    EXPECT_EQ(G->XYToItem(R2.Left + 5, R2.Top + 5), 2);
    EXPECT_EQ(G->XYToItem(1, 1), -1);
    EXPECT_THROW(G->GetRadioButton(3), EListError);

    G->SetColumns(0);
    EXPECT_EQ(G->Columns(), 1);
    G->SetColumns(40);
    EXPECT_EQ(G->Columns(), 16);
    G->SetColumns(1);
    const Integer WithCaption = G->GetRadioButton(0)->Top();
    G->SetCaption("");
    G->SetColumns(2);
    G->SetColumns(1);
    HDC DC = ScreenMeasureDC();
    HGDIOBJ Old = SelectObject(DC, G->Font()->Handle());
    TEXTMETRIC M;
    GetTextMetrics(DC, &M);
    SelectObject(DC, Old);
    EXPECT_EQ(G->GetRadioButton(0)->Top(), WithCaption - M.tmHeight / 2) << "half a line up without a caption";
}

TEST_F(OfficeRadioTest, ItemIndexIsClampedAndOnlyUsersClickTheGroup) {
    auto* G = Group({"Not compressed", "CAB compression", "Other"});
    Show();
    G->SetItemIndex(5);
    EXPECT_EQ(G->ItemIndex(), 2);
    EXPECT_TRUE(G->GetRadioButton(2)->Checked());
    G->SetItemIndex(-7);
    EXPECT_EQ(G->ItemIndex(), -1);
    EXPECT_FALSE(G->GetRadioButton(2)->Checked());
    G->SetItemIndex(0);
    EXPECT_EQ(GroupClicks, 0);
    TestClick(At(G->GetRadioButton(1), 8, 8));
    EXPECT_EQ(G->ItemIndex(), 1);
    EXPECT_FALSE(G->GetRadioButton(0)->Checked());
    EXPECT_EQ(GroupClicks, 1);
    FClock.Advance(1000);
    TestClick(At(G->GetRadioButton(1), 8, 8));
    EXPECT_EQ(GroupClicks, 1) << "the checked button changes nothing";
    G->Items()->Delete(2);
    G->Items()->Delete(1);
    EXPECT_EQ(G->ItemIndex(), 0) << "moved to the last item";
    G->Items()->Clear();
    EXPECT_EQ(G->ItemIndex(), -1);
}

TEST_F(OfficeRadioTest, AStreamedGroupComesBackWithItsItemsAndChoiceButNeverStreamsItsButtons) {
    RegisterClass<TVazOfficeRadioGroup>();
    auto* G = Group({"Not compressed", "CAB compression", "LZX"}, 2);
    G->SetName("Compression");
    G->SetItemIndex(1);
    G->SetAlignment(TAlignment::taRightJustify);
    G->SetButtonVertAlign(TTextLayout::tlCenter);
    G->SetShadowColor(clNavy);
    G->SetShadowOffset(3);
    G->SetShowFocus(false);
    G->SetThemed(true);
    G->SetEllipsis(true);
    G->SetControlIndent(4);
    G->SetRoundEdges(true);
    TMemoryStream Stream;
    TWriter(&Stream).WriteRootComponent(Form.get());

    auto Target = std::make_unique<TForm>(nullptr);
    Target->SetBounds(100, 100, 400, 300);
    Stream.SetPosition(0);
    TReader(&Stream).ReadRootComponent(Target.get());
    auto* Read = dynamic_cast<TVazOfficeRadioGroup*>(Target->FindComponent("Compression"));
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->Parent(), Target.get());
    ASSERT_EQ(Read->ButtonCount(), 3);
    for (Integer I = 0; I < 3; ++I) {
        EXPECT_EQ(Read->GetRadioButton(I)->Caption(), G->Items()->Strings(I));
        EXPECT_EQ(Read->GetRadioButton(I)->Checked(), I == 1);
    }
    EXPECT_EQ(Read->ItemIndex(), 1);
    EXPECT_EQ(Read->Columns(), 2);
    EXPECT_EQ(Read->Alignment(), TAlignment::taRightJustify);
    EXPECT_EQ(Read->ButtonVertAlign(), TTextLayout::tlCenter);
    EXPECT_EQ(Read->ShadowColor(), clNavy);
    EXPECT_EQ(Read->ShadowOffset(), 3);
    EXPECT_FALSE(Read->ShowFocus());
    EXPECT_TRUE(Read->Themed());
    EXPECT_TRUE(Read->Ellipsis());
    EXPECT_EQ(Read->ControlIndent(), 4);
    EXPECT_TRUE(Read->RoundEdges());
    EXPECT_EQ(Read->Version(), "1.5.0.9");

    // Written on its own, the group still keeps its buttons out of the stream.
    TMemoryStream Alone;
    TWriter(&Alone).WriteRootComponent(G);
    const String Bytes(static_cast<const char*>(Alone.Memory()), size_t(Alone.Size()));
    EXPECT_EQ(Bytes.find("TVazGroupButton"), String::npos);
    TVazOfficeRadioGroup Copy(nullptr);
    Alone.SetPosition(0);
    TReader(&Alone).ReadRootComponent(&Copy);
    EXPECT_EQ(Copy.ButtonCount(), 3);
}

// The index is read before the items, and a stream may hold one that no item answers to.
TEST_F(OfficeRadioTest, AStreamedIndexOutsideTheItemsIsBroughtIntoRange) {
    auto* G = Group({"d/m/y", "m/d/y"});
    G->SetItemIndex(1);
    TMemoryStream Stream;
    TWriter(&Stream).WriteRootComponent(G);
    String Bytes(static_cast<const char*>(Stream.Memory()), size_t(Stream.Size()));
    const String Stored = String("\x09ItemIndex\x02\x01", 12);
    const size_t At = Bytes.find(Stored);
    ASSERT_NE(At, String::npos);
    const struct {
        std::int8_t Stored;
        Integer Read;
    } Cases[] = {{4, 1}, {-7, -1}};
    for (const auto& Case : Cases) {
        Bytes[At + Stored.size() - 1] = char(Case.Stored);
        TMemoryStream Patched;
        Patched.WriteBuffer(Bytes.data(), Int64(Bytes.size()));
        Patched.SetPosition(0);
        TVazOfficeRadioGroup Read(nullptr);
        TReader(&Patched).ReadRootComponent(&Read);
        EXPECT_EQ(Read.ItemIndex(), Case.Read) << int(Case.Stored);
        for (Integer I = 0; I < Read.ButtonCount(); ++I) EXPECT_EQ(Read.GetRadioButton(I)->Checked(), I == Case.Read);
    }
}

TEST_F(OfficeRadioTest, TheGroupDecidesWhichButtonsAreEnabled) {
    auto* G = Group({"A", "B", "C"});
    G->OnIsEnabled = [](TObject*, Integer Index, bool& Enabled) { Enabled = Index != 1; };
    Show();
    EXPECT_FALSE(G->GetRadioButton(1)->Enabled());
    G->OnIsEnabled = nullptr;
    G->SetColumns(2);
    EXPECT_TRUE(G->GetRadioButton(1)->Enabled()) << "the next layout enables it again";
    G->SetEnabled(false);
    EXPECT_FALSE(G->GetRadioButton(0)->Enabled());
    G->CheckBox()->SetVisible(true);
    G->CheckBox()->SetAction(TCheckBoxAction::caNone);
    G->SetEnabled(true);
    EXPECT_FALSE(G->GetRadioButton(0)->Enabled()) << "an unchecked caption box keeps them as they are";
    G->SetComponentStyle(TVexonStyle::tsOffice2016Black);
    EXPECT_EQ(G->Font()->Color(), clWhite);
    G->SetComponentStyle(TVexonStyle::tsOffice2013White);
    EXPECT_EQ(G->Font()->Color(), clWindowText);
}
