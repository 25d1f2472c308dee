// The panel group: columns and rows, paddings, the scroll bar and the wheel, adding, inserting,
// moving and removing panels, children freed or moved elsewhere, and stored positions.
#include "PanelFixture.h"
#include "platform/rtl/IniFiles.h"

namespace {

using VazPanel::TGroupStyle;

class PanelGroup : public PanelTest {
protected:
    TVazPanelGroup* Group(Integer Width = 300, Integer Height = 400) {
        auto* G = Add<TVazPanelGroup>(10, 10, Width, Height);
        G->SetBevelOuter(TBevelCut::bvNone);
        return G;
    }
    static std::vector<Integer> Tops(TVazPanelGroup* G) {
        std::vector<Integer> Result;
        for (Integer I = 0; I < G->PanelCount(); ++I) Result.push_back(G->GetPanel(I)->Top());
        return Result;
    }
};

}  // namespace

TEST_F(PanelGroup, ColumnsAdvanceByTheRowsLastPanel) {
    auto* G = Group(300, 600);
    G->SetColumns(0);
    EXPECT_EQ(G->Columns(), 1) << "below 1 is ignored";
    G->SetColumns(2);
    std::vector<TCustomVazPanel*> P;
    for (Integer Height : {50, 80, 60, 70}) {
        P.push_back(G->AddPanel());
        P.back()->SetHeight(Height);
    }
    G->ArrangePanels();
    // Column width (300 - 3 * 8) / 2 = 138; the second column starts at (300 - 8) / 2 + 8.
    EXPECT_EQ(P[0]->BoundsRect(), Bounds(8, 8, 138, 50));
    EXPECT_EQ(P[1]->BoundsRect(), Bounds(154, 8, 138, 80));
    EXPECT_EQ(P[2]->Top(), 8 + 80 + 8);
    P[1]->SetVisible(false);
    G->ArrangePanels();
    EXPECT_EQ(P[2]->Top(), 8) << "a hidden last panel does not advance the row";
    G->SetVertPadding(4);
    G->SetHorzPadding(2);
    EXPECT_EQ(P[0]->BoundsRect(), Bounds(2, 4, (300 - 3 * 2) / 2, 50));
}

TEST_F(PanelGroup, AppendedPanelsShowInTheOrderAppendedAndInsertedOnesWhereInserted) {
    auto* G = Group();
    std::vector<TCustomVazPanel*> Appended;
    for (Integer I = 0; I < 3; ++I) {
        Appended.push_back(G->AppendPanel());
        Appended.back()->SetHeight(50);
        G->ArrangePanels();
    }
    EXPECT_LT(Appended[0]->Top(), Appended[1]->Top());
    EXPECT_LT(Appended[1]->Top(), Appended[2]->Top());
    EXPECT_EQ(Appended[0]->Top(), 8);
    EXPECT_EQ(G->GetPanel(0), Appended[2]) << "appending puts the panel first in the list";

    auto* Added = Group(300, 400);
    Added->SetLeft(320);
    TCustomVazPanel* A = Added->AddPanel();
    TCustomVazPanel* B = Added->AddPanel();
    TCustomVazPanel* C = Added->InsertPanel(1);
    for (TCustomVazPanel* X : {A, B, C}) X->SetHeight(40);
    Added->ArrangePanels();
    EXPECT_EQ(Tops(Added), (std::vector<Integer>{8, 56, 104}));
    EXPECT_EQ(Added->GetPanel(1), C);
    EXPECT_EQ(C->Index(), 1);
    // Moving numbers the list from its end, so the first entry shows last.
    Added->MovePanelIndex(2, 0);
    EXPECT_EQ(Added->GetPanel(0), B);
    EXPECT_EQ(B->Index(), 3);
    EXPECT_EQ(Tops(Added), (std::vector<Integer>{104, 56, 8}));
    Added->MovePanel(0, 2);  // by the order shown: the top panel to the bottom
    EXPECT_LT(A->Top(), B->Top());
    EXPECT_LT(B->Top(), C->Top());
}

TEST_F(PanelGroup, RemovingFreesThePanelAndIgnoresBadIndexes) {
    auto* G = Group();
    G->AddPanel()->SetName("First");
    G->AddPanel()->SetName("Second");
    G->RemovePanel(5);
    G->RemovePanel(-1);
    EXPECT_EQ(G->PanelCount(), 2);
    G->RemovePanel(0);
    EXPECT_EQ(G->PanelCount(), 1);
    EXPECT_EQ(G->FindComponent("First"), nullptr);
    EXPECT_EQ(G->GetPanel(0)->Index(), 0);
    EXPECT_EQ(G->GetPanel(0)->Top(), 8);
    G->Clear();
    EXPECT_EQ(G->PanelCount(), 0);
    EXPECT_EQ(G->FindComponent("Second"), nullptr);
}

// Freed by its owner or moved to another parent, a panel leaves the group's list.
TEST_F(PanelGroup, PanelsFreedOrMovedElsewhereLeaveTheList) {
    auto* G = Group();
    auto* Owned = new TVazPanel(Form);
    G->AddPanel(Owned, false);
    auto* Moved = new TVazPanel(Form);
    G->AddPanel(Moved, false);
    TCustomVazPanel* Own = G->AddPanel();
    EXPECT_EQ(G->PanelCount(), 3);
    delete Owned;
    EXPECT_EQ(G->PanelCount(), 2);
    Moved->SetParent(Form);
    EXPECT_EQ(G->PanelCount(), 1);
    EXPECT_EQ(G->GetPanel(0), Own);
    G->ArrangePanels();
    delete G;  // frees its own panel once
    EXPECT_EQ(Moved->Parent(), Form);
}

TEST_F(PanelGroup, TheScrollBarShowsWhenTheContentDoesNotFit) {
    auto* G = Group(300, 400);
    for (Integer I = 0; I < 3; ++I) G->AddPanel()->SetHeight(100);
    G->UpdateGroup();
    EXPECT_FALSE(G->ScrollBar()->Visible()) << "8 + 3 * 108 fits in 400";
    G->SetHeight(200);
    EXPECT_TRUE(G->ScrollBar()->Visible());
    EXPECT_EQ(G->ScrollBar()->PageSize(), 200);
    EXPECT_EQ(G->ScrollBar()->Max(), 8 + 3 * 108);
    EXPECT_EQ(G->GetPanel(0)->Width(), 300 - 2 * 8 - 16) << "the bar takes its width";
    G->SetHeight(400);
    EXPECT_FALSE(G->ScrollBar()->Visible());
}

TEST_F(PanelGroup, ScrolledToTheEndUnderACaptionTheLastPanelShowsWhole) {
    auto* G = Group(300, 200);
    G->Caption()->SetVisible(true);
    for (Integer I = 0; I < 4; ++I) G->AddPanel()->SetHeight(100);
    G->UpdateGroup();
    G->SetScrollPosition(10000);
    TCustomVazPanel* Last = G->GetPanel(3);
    EXPECT_EQ(Last->Top() + Last->Height(), G->Height() - 8);
}

TEST_F(PanelGroup, TheWheelScrollsTwoSmallStepsAndThumbDragsMoveOnRelease) {
    auto* G = Group(300, 200);
    for (Integer I = 0; I < 4; ++I) G->AddPanel()->SetHeight(100);
    G->UpdateGroup();
    ASSERT_TRUE(G->ScrollBar()->Visible());
    TCustomVazPanel* First = G->GetPanel(0);
    First->SetFocus();  // the wheel goes to the focused control, and from a panel to its group
    TestWheel(At(First, 50, 50), -WHEEL_DELTA);
    EXPECT_EQ(G->ScrollPosition(), 4);
    EXPECT_EQ(First->Top(), 8 - 4);
    G->SetMouseWheelDelta(10);
    TestWheel(At(First, 50, 50), -WHEEL_DELTA);
    EXPECT_EQ(G->ScrollPosition(), 24);
    TestWheel(At(First, 50, 50), WHEEL_DELTA);
    EXPECT_EQ(G->ScrollPosition(), 4);
    for (Integer I = 0; I < 40; ++I) TestWheel(At(G, 100, 100), -WHEEL_DELTA);
    EXPECT_EQ(G->ScrollPosition(), G->ScrollBar()->Max() - G->ScrollBar()->PageSize()) << "clamped";

    G->SetScrollPosition(0);
    const Integer Before = First->Top();
    TScrollBar* Bar = G->ScrollBar();
    const TPoint Thumb = Bar->ClientToScreen({8, 16 + 10});
    TestMouseDown(Thumb);
    TestMouseMove({Thumb.X, Thumb.Y + 40});
    EXPECT_EQ(First->Top(), Before) << "tracking moves nothing";
    TestMouseUp({Thumb.X, Thumb.Y + 40});
    EXPECT_LT(First->Top(), Before);
}

TEST_F(PanelGroup, AHorizontalGroupLaysItsPanelsInARow) {
    auto* G = Group(600, 200);
    G->SetGroupStyle(TGroupStyle::gsHorizontal);
    TCustomVazPanel* A = G->AddPanel();
    TCustomVazPanel* B = G->AddPanel();
    A->SetWidth(100);
    B->SetWidth(150);
    B->SetLeft(500);
    G->UpdateGroup();
    EXPECT_EQ(A->BoundsRect(), Bounds(8, 8, 100, 200 - 16));
    EXPECT_EQ(B->BoundsRect(), Bounds(116, 8, 150, 200 - 16));
    B->SetWidth(600);
    G->UpdateGroup();
    EXPECT_TRUE(G->ScrollBar()->Visible());
    EXPECT_EQ(G->ScrollBar()->Kind(), TScrollBarKind::sbHorizontal);
    EXPECT_EQ(A->Height(), 200 - 16 - 16);
}

TEST_F(PanelGroup, ACollapsingChildRearrangesAndAllPanelsOpenAndClose) {
    auto* G = Group();
    std::vector<TCustomVazPanel*> P;
    for (Integer I = 0; I < 3; ++I) {
        P.push_back(G->AddPanel());
        P.back()->SetHeight(100);
    }
    G->ArrangePanels();
    P[0]->SetCollaps(true);
    EXPECT_EQ(P[1]->Top(), 8 + 18 + 8);
    G->CloseAllPanels();
    for (TCustomVazPanel* X : P) EXPECT_TRUE(X->Collaps());
    EXPECT_EQ(Tops(G), (std::vector<Integer>{8, 34, 60}));
    G->OpenAllPanels();
    EXPECT_EQ(Tops(G), (std::vector<Integer>{8, 116, 224}));
}

TEST_F(PanelGroup, PositionsOfAllPanelsGoUnderTheGroupsKey) {
    TTempFolder Files;
    auto* G = Group();
    G->Position()->SetLocation(TPanelPositionLocation::clInifile);
    G->Position()->SetKey(Files.File("group.ini"));
    TCustomVazPanel* A = G->AddPanel();
    A->SetName("Alpha");
    A->Position()->SetKey("own");
    TCustomVazPanel* B = G->AddPanel();
    B->SetName("Beta");
    B->SetCollaps(true);
    G->SavePanelPositions();
    TIniFile Ini(Files.File("group.ini"));
    TStringList Sections;
    Ini.ReadSections(&Sections);
    EXPECT_EQ(Sections.CommaText(), "Alpha,Beta");
    EXPECT_EQ(Ini.ReadInteger("Beta", "Collaps", 0), 1);
    EXPECT_EQ(A->Position()->Key(), "own") << "each panel keeps its own settings";
    B->SetCollaps(false);
    G->LoadPanelPositions();
    EXPECT_TRUE(B->Collaps());
}
