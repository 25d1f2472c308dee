#include "platform/forms/FormsClasses.h"
#include "ribbon/RibbonClasses.h"
#include "tests/ribbon/PagerFixture.h"
#include "tests/support/FormFiles.h"

namespace {

// Which setters tell the owner, and whether the height flag is up while they do.
TEST(PagerCaptionTest, ChangeEventsAndTheHeightFlag) {
    TVazPageCaption Caption;
    std::vector<std::pair<std::string, bool>> Heard;
    std::string Now;
    Caption.OnChange = [&](TObject*) { Heard.emplace_back(Now, Caption.HeightUpdate()); };
    const struct {
        const char* Name;
        std::function<void()> Set;
        bool Heard, HeightFlag;
    } Cases[] = {
        {"same height", [&] { Caption.SetHeight(Caption.Height()); }, true, false},
        {"height", [&] { Caption.SetHeight(30); }, true, true},
        {"same indent", [&] { Caption.SetIndent(100); }, false, false},
        {"indent", [&] { Caption.SetIndent(10); }, true, false},
        {"visible", [&] { Caption.SetVisible(false); }, true, true},
        {"same visible", [&] { Caption.SetVisible(false); }, false, false},
        {"caption", [&] { Caption.SetCaption("Doc - App"); }, true, false},
        {"min width", [&] { Caption.SetMinWidth(50); }, true, false},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Heard.clear();
        Now = Case.Name;
        Case.Set();
        ASSERT_EQ(Heard.size(), Case.Heard ? 1u : 0u);
        if (Case.Heard) {
            EXPECT_EQ(Heard[0].second, Case.HeightFlag);
        }
        EXPECT_FALSE(Caption.HeightUpdate()) << "cleared after the event";
    }
    TVazPageCaption Copy;
    Copy.SetWideCaption("wide");
    Copy.Assign(&Caption);
    EXPECT_EQ(Copy.Caption(), "Doc - App");
    EXPECT_EQ(Copy.Height(), 30);
    EXPECT_FALSE(Copy.Visible());
    EXPECT_EQ(Copy.Indent(), 10);
    EXPECT_EQ(Copy.WideCaption(), "wide") << "not copied";
}

TEST(TabSettingsTest, GlassIsSharedAndOnlyTheWrittenOneHears) {
    SetGlassFlag(false);
    TATBTabSettings A, B;
    Integer HeardA = 0, HeardB = 0, Changes = 0;
    A.OnGlassChange = [&](TObject*) { ++HeardA; };
    B.OnGlassChange = [&](TObject*) { ++HeardB; };
    A.OnChange = [&](TObject*) { ++Changes; };
    A.SetGlass(true);
    EXPECT_TRUE(B.Glass());
    EXPECT_TRUE(GetGlassFlag());
    EXPECT_EQ(HeardA, 1);
    EXPECT_EQ(HeardB, 0);
    B.SetGlass(true);
    EXPECT_EQ(HeardB, 0) << "the shared value did not change";
    A.SetGlass(false);
    A.SetSpacing(4);
    EXPECT_EQ(Changes, 0) << "an unchanged spacing";
    A.SetSpacing(6);
    B.SetSpacing(9);
    B.SetHeight(30);
    A.Assign(&B);
    EXPECT_EQ(Changes, 2) << "the spacing and, through Assign, the height";
    EXPECT_EQ(A.Spacing(), 6) << "Assign leaves the spacing";
    EXPECT_EQ(A.Height(), 30);
}

TEST(TabScrollerTest, RangeKeepsMinBelowMaxButPositionTakesAnything) {
    TATBTabScroller S;
    S.SetMax(3);
    S.SetMin(5);
    EXPECT_EQ(S.Min(), 0) << "above Max";
    S.SetMax(-1);
    EXPECT_EQ(S.Max(), 3) << "below Min";
    S.SetPosition(7);
    EXPECT_EQ(S.Position(), 7);
    EXPECT_FALSE(S.CanGoForward());
    EXPECT_TRUE(S.CanGoBack());
}

TEST_F(PagerTest, TabGroupsTellThePagerOfEveryChange) {
    Integer Heard = 0;
    Pager->TabGroups()->OnChange = [&](TObject*) { ++Heard; };
    TTabGroupItem* Item = Pager->TabGroups()->Add();
    EXPECT_EQ(Item->TabIndexStart(), -1);
    EXPECT_EQ(Item->TabIndexEnd(), -1);
    EXPECT_TRUE(Item->DefaultAppearance());
    Heard = 0;
    Item->SetCaption("Tools");
    Item->SetCaption("Tools");
    Item->GroupAppearance()->SetTextColor(clRed);
    EXPECT_EQ(Heard, 2) << "a changed caption and the look";
    Item->SetCustomColor(clBlue);
    EXPECT_FALSE(Item->DefaultAppearance());
    EXPECT_EQ(Item->GroupAppearance()->BorderColor(), clBlue);
    EXPECT_EQ(Item->GroupAppearance()->TabAppearance()->BorderColorSelected(), clBlue);
    Heard = 0;
    delete Item;
    EXPECT_GE(Heard, 1) << "and of its end";
}

// A group makes its own look on first use: one a form file leaves alone writes back the same
// groups as a group that made its look, and a look set comes back.
TEST_F(PagerTest, TabGroupLooksComeBackFromAFormFileAsWritten) {
    RegisterFormsClasses();
    RegisterRibbonClasses();
    const auto Groups = [](TComponent* Root) {
        const String Text = ToText(Save(Root));
        const size_t Start = Text.find("TabGroups = <");
        return Text.substr(Start, Text.find(">\n", Start) - Start);
    };
    Pager->SetName("Pager");
    AddPages({"Home", "Insert"});
    AddGroup(0, 0, "Plain");
    TTabGroupItem* Own = AddGroup(1, 1, "Own");
    Own->SetDefaultAppearance(false);
    Own->GroupAppearance()->SetColor(clRed);
    const String Written = Groups(Form);

    TForm* Read = MakeForm();
    Load(Save(Form), Read);
    auto* ReadPager = dynamic_cast<TVazToolBarPager*>(Read->FindComponent("Pager"));
    ASSERT_TRUE(ReadPager);
    ASSERT_EQ(ReadPager->TabGroups()->Count(), 2);
    EXPECT_EQ(Groups(Read), Written);
    EXPECT_EQ(ReadPager->TabGroups()->Items(1)->GroupAppearance()->Color(), clRed);
}

// The pager, hearing of a new group, may read every group: the new one is whole by then, with its
// empty range.
TEST_F(PagerTest, ANewTabGroupIsWholeWhenThePagerHearsOfIt) {
    TTabGroups* Groups = Pager->TabGroups();
    std::vector<Integer> Starts;
    Groups->OnChange = [&](TObject*) {
        const auto* Last = dynamic_cast<const TTabGroupItem*>(static_cast<TCollection*>(Groups)->Items(Groups->Count() - 1));
        Starts.push_back(Last ? Last->TabIndexStart() : -2);
    };
    Groups->Add();
    EXPECT_EQ(Starts, std::vector<Integer>{-1});
}

TEST(PagerHintsTest, SettersTellAndAssignDoesNot) {
    TPagerHints Hints, Other;
    Integer Heard = 0;
    Hints.OnChange = [&](TObject*) { ++Heard; };
    EXPECT_EQ(Hints.HelpBtnHint(), "Help");
    EXPECT_EQ(Hints.MDIMinimizeBtnHint(), "Minimize");
    Hints.SetHelpBtnHint("Help");
    Hints.SetHelpBtnHint("Aide");
    EXPECT_EQ(Heard, 1);
    Other.SetMDICloseBtnHint("Fermer");
    Hints.Assign(&Other);
    EXPECT_EQ(Hints.MDICloseBtnHint(), "Fermer");
    EXPECT_EQ(Hints.HelpBtnHint(), "Help");
    EXPECT_EQ(Heard, 1);
}

// A held arrow clicks after 400 ms, then every 100 ms, and once more on release; a disabled one
// does nothing.
TEST_F(PagerTest, ScrollArrowRepeatsWhileHeld) {
    auto* Arrow = new TVazPageScrollButton(Form);
    Arrow->SetParent(Form);
    Arrow->SetBounds(10, 180, 23, 22);
    Integer Clicks = 0;
    Arrow->OnClick = [&](TObject*) { ++Clicks; };
    ProcessPendingMessages();
    TestMouseDown(At(Arrow, 5, 5));
    const struct {
        ULONGLONG Step;
        Integer Clicks;
    } Timeline[] = {{399, 0}, {1, 1}, {99, 1}, {1, 2}, {100, 3}};
    for (const auto& Moment : Timeline) {
        AdvanceClock(Moment.Step);
        ProcessPendingMessages();
        EXPECT_EQ(Clicks, Moment.Clicks);
    }
    TestMouseUp(At(Arrow, 5, 5));
    EXPECT_EQ(Clicks, 4) << "the release clicks";
    AdvanceClock(500);
    ProcessPendingMessages();
    EXPECT_EQ(Clicks, 4) << "no repeat after the release";

    Arrow->SetEnabled(false);
    TestMouseDown(At(Arrow, 5, 5));
    AdvanceClock(500);
    TestMouseUp(At(Arrow, 5, 5));
    EXPECT_EQ(Clicks, 4);
}

}  // namespace
