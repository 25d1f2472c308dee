#include "tests/toolbars/DockFixture.h"
#include "toolbarlook/VazToolBarEnvironment.h"

namespace {

using DockRowsTest = DockTest;

TEST_F(DockRowsTest, DockingOpensANewLastRowAndTheRowsSizeThePanel) {
    TVazDockPanel* P = AddPanel();
    EXPECT_EQ(P->Height(), 3);  // MinimumSize without rows
    TVazToolBar* A = Dock(P, 100);
    TVazToolBar* B = Dock(P, 120, 60, 30);
    ASSERT_EQ(P->RowCount(), 2);
    EXPECT_EQ(A->Row(), 0);
    EXPECT_EQ(B->Row(), 1);
    EXPECT_EQ(A->BoundsRect(), Bounds(3, 1, 100, 26));
    EXPECT_EQ(B->BoundsRect(), Bounds(3, 28, 120, 30));
    // A row gap above each row and after the last.
    EXPECT_EQ(P->Height(), 1 + 27 + 31);
    EXPECT_EQ(A->GetToolBarState(), TToolBarState::tsDocked);
    EXPECT_EQ(A->VazDockPanel(), P);
    EXPECT_EQ(P->VazToolBarCount(), 2);
}

TEST_F(DockRowsTest, BottomPanelGrowsUpwardWithItsRows) {
    TVazDockPanel* P = AddPanel(TDockAlign::daBottom);
    Dock(P, 100);
    TVazToolBar* B = Dock(P, 100);
    EXPECT_EQ(P->BoundsRect(), Rect(0, 300 - 55, 400, 300));
    EXPECT_EQ(B->Top(), 28);
    B->SetParent(Form);
    EXPECT_EQ(P->BoundsRect(), Rect(0, 300 - 28, 400, 300));
}

TEST_F(DockRowsTest, ThreeToolBarsShrinkIntoAShortRowAndGrowBackWhenItWidens) {
    TVazDockPanel* P = AddPanel();
    auto [A, B, C] = InOneRow(P, {200, 200, 200});
    ASSERT_EQ(P->RowCount(), 1);
    TRowCollectionItem* Row = P->Rows()->Items(0);
    EXPECT_EQ(RowOrder(Row), (std::vector<TVazCustomToolBar*>{A, B, C}));
    ExpectPacked(Row);
    for (TVazCustomToolBar* T : {A, B, C}) EXPECT_GE(T->Width(), 60);
    EXPECT_EQ(A->Width() + B->Width() + C->Width(), 398 - 4 * 2);

    struct TCase {
        Integer ClientWidth;
        Integer Total;  // of the three lengths
    };
    for (const TCase& Case : {TCase{700, 600}, TCase{300, 298 - 8}, TCase{150, 180}, TCase{500, 498 - 8}}) {
        Form->SetClientWidth(Case.ClientWidth);
        ProcessPendingMessages();
        SCOPED_TRACE(Case.ClientWidth);
        EXPECT_EQ(RowOrder(Row), (std::vector<TVazCustomToolBar*>{A, B, C}));
        if (Case.ClientWidth >= 188) ExpectPacked(Row);
        for (TVazCustomToolBar* T : {A, B, C}) EXPECT_GE(T->Width(), 60);
        EXPECT_EQ(A->Width() + B->Width() + C->Width(), Case.Total);
        EXPECT_FALSE(Row->NeedsArrange() && Case.ClientWidth >= 188);
    }
}

TEST_F(DockRowsTest, ASqueezedToolBarLaidOutAgainStaysPackedInItsRow) {
    TVazDockPanel* P = AddPanel();
    auto [A, B, C] = InOneRow(P, {200, 200, 200});
    TRowCollectionItem* Row = P->Rows()->Items(0);
    B->SetShowCaption(true);
    ExpectPacked(Row);
    B->Update();
    ExpectPacked(Row);
    EXPECT_EQ(A->Width() + B->Width() + C->Width(), 390);
}

TEST_F(DockRowsTest, ColumnsPackTheSameWay) {
    TVazDockPanel* P = AddPanel(TDockAlign::daLeft);
    auto [A, B, C] = InOneRow(P, {200, 200, 200});
    TRowCollectionItem* Column = P->Rows()->Items(0);
    for (Integer Height : {300, 700, 250}) {
        Form->SetClientHeight(Height);
        ProcessPendingMessages();
        SCOPED_TRACE(Height);
        EXPECT_EQ(RowOrder(Column), (std::vector<TVazCustomToolBar*>{A, B, C}));
        ExpectPacked(Column, true);
        EXPECT_EQ(A->Height() + B->Height() + C->Height(), std::min(600, Height - 2 - 8));
        for (TVazCustomToolBar* T : {A, B, C}) EXPECT_EQ(T->Width(), 26);
    }
}

TEST_F(DockRowsTest, DraggingAcrossRowsFollowsTheThresholds) {
    struct TCase {
        const char* Name;
        Integer Delta;      // asked Top against the row's top
        Integer FromRow;    // 0: the shared first row, 1: the second row alone
        Integer Rows;       // rows afterwards
        Integer RowOfMoved;
    };
    const TCase Cases[] = {
        {"3 above: a new row above", -3, 0, 3, 0},
        {"5 above: a new row above", -5, 0, 3, 0},
        {"3 below: a new row below", 3, 0, 3, 1},
        {"5 below: a new row below", 5, 0, 3, 1},
        {"2 below: stays", 2, 0, 2, 0},
        {"into the next row", 30, 0, 2, 1},
        {"into the row above", -20, 1, 1, 0},
        {"the last row's only toolbar down: no new row", 12, 1, 2, 1},
        {"6 above the row alone: stays", -6, 1, 2, 1},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TVazDockPanel* P = AddPanel();
        TVazToolBar* A = Dock(P, 100);
        TVazToolBar* B = Dock(P, 100);
        TVazToolBar* C = Dock(P, 100);
        P->Rows()->MoveToolBarToRow(B, 0);
        ASSERT_EQ(P->RowCount(), 2);
        TVazToolBar* Moved = Case.FromRow == 0 ? B : C;
        Moved->SetTop(P->Rows()->Items(Case.FromRow)->RowRect().Top + Case.Delta);
        EXPECT_EQ(P->RowCount(), Case.Rows);
        EXPECT_EQ(Moved->Row(), Case.RowOfMoved);
        EXPECT_EQ(Moved->Top(), P->Rows()->Items(Moved->Row())->RowRect().Top);
        for (Integer I = 0; I < P->RowCount(); ++I) ExpectPacked(P->Rows()->Items(I));
        (void)A;
        delete P;
    }
}

TEST_F(DockRowsTest, JoiningARowWithAFullSizeToolBarMakesANewRowThere) {
    TVazDockPanel* P = AddPanel();
    TVazToolBar* Full = Dock(P, 100);
    TVazToolBar* B = Dock(P, 100);
    Full->SetFullSize(true);
    EXPECT_EQ(Full->BoundsRect(), Bounds(3, 1, 398 - 4, 26));
    B->SetTop(Full->Top() + 4);
    // B's emptied row goes.
    EXPECT_EQ(P->RowCount(), 2);
    EXPECT_EQ(Full->Row(), 1);
    EXPECT_EQ(B->Row(), 0);
}

TEST_F(DockRowsTest, AFullSizeToolBarKeepsItsRowToItself) {
    TVazDockPanel* P = AddPanel();
    auto [A, B] = InOneRow(P, {150, 150});
    A->SetFullSize(true);
    ASSERT_EQ(P->RowCount(), 2);
    EXPECT_EQ(RowOrder(P->Rows()->Items(0)), std::vector<TVazCustomToolBar*>{A});
    EXPECT_EQ(A->BoundsRect(), Bounds(3, 1, 394, 26));
    P->Rows()->MoveToolBarToRow(B, 0);
    EXPECT_EQ(B->Row(), 1);
    EXPECT_FALSE(P->Rows()->Items(0)->InsertToolBar(B));

    // Widening the panel keeps it spanning the row; switched off it has its own length again.
    Form->SetClientWidth(500);
    ProcessPendingMessages();
    EXPECT_EQ(A->Width(), 494);
    A->SetFullSize(false);
    EXPECT_EQ(A->Width(), 150);
}

TEST_F(DockRowsTest, PushingAToolBarOntoItsNeighbourSwapsThem) {
    TVazDockPanel* P = AddPanel();
    auto [A, B] = InOneRow(P, {100, 100});
    ASSERT_EQ(B->Left(), 105);
    B->SetLeft(60);  // slides back to A's end: no swap yet
    EXPECT_EQ(RowOrder(P->Rows()->Items(0)), (std::vector<TVazCustomToolBar*>{A, B}));
    EXPECT_EQ(B->Left(), 105);
    B->SetLeft(A->Left() + 4);
    EXPECT_EQ(RowOrder(P->Rows()->Items(0)), (std::vector<TVazCustomToolBar*>{B, A}));
    ExpectPacked(P->Rows()->Items(0));
    EXPECT_EQ(B->Left(), 3);

    // Forward into free space, and no further than the row's end.
    A->SetLeft(250);
    EXPECT_EQ(A->Left(), 250);
    A->SetLeft(390);
    EXPECT_EQ(A->Left(), 399 - 2 - 100);
}

TEST_F(DockRowsTest, AFullRowShrinksTheOthersToLetOneMove) {
    TVazDockPanel* P = AddPanel();
    auto [A, B, C] = InOneRow(P, {130, 130, 200});
    TRowCollectionItem* Row = P->Rows()->Items(0);
    ASSERT_EQ(C->Width(), 398 - 8 - 260);
    // Dragged back, C takes its length from the toolbars before it.
    C->SetLeft(C->Left() - 30);
    EXPECT_EQ(RowOrder(Row), (std::vector<TVazCustomToolBar*>{A, B, C}));
    ExpectPacked(Row);
    EXPECT_EQ(C->Width(), 130 + 30);
    EXPECT_EQ(A->Width() + B->Width(), 260 - 30);
}

TEST_F(DockRowsTest, WideningIntoFreeSpaceAndNarrowingAloneRepacks) {
    TVazDockPanel* P = AddPanel();
    auto [A, B] = InOneRow(P, {300, 80});
    {
        TBoundChangeGuard Guard(A);
        A->SetWidth(200);
    }
    B->SetLeft(300);
    A->SetWidth(260);
    EXPECT_EQ(A->Width(), 260);
    ExpectPacked(P->Rows()->Items(0));
    // A toolbar alone asked for a shorter length takes its packed length.
    TVazToolBar* Alone = Dock(P, 150);
    Alone->SetWidth(100);
    EXPECT_EQ(Alone->Width(), 150);
}

TEST_F(DockRowsTest, LockedHeightNeverMakesOrDeletesRows) {
    TVazDockPanel* P = AddPanel();
    TVazToolBar* A = Dock(P, 100);
    TVazToolBar* B = Dock(P, 100);
    P->SetLockHeight(true);
    const Integer Height = P->Height();
    B->SetTop(B->Top() + 4);  // would open a row
    EXPECT_EQ(P->RowCount(), 2);
    A->SetParent(Form);  // its row stays, and so does the height
    EXPECT_EQ(P->RowCount(), 2);
    EXPECT_EQ(P->Height(), Height);
    EXPECT_EQ(A->GetToolBarState(), TToolBarState::tsFixed);
    EXPECT_EQ(P->Rows()->Items(0)->ToolBarCount(), 0);

    // A top panel tries its last row first.
    A->SetParent(P);
    EXPECT_EQ(A->Row(), 1);
    EXPECT_EQ(P->RowCount(), 2);
}

TEST_F(DockRowsTest, LockedPanelWithOnlyFullSizeRowsRefusesAToolBarWhichStaysWhereItWas) {
    TVazDockPanel* P = AddPanel();
    TVazToolBar* Full = Dock(P, 100);
    Full->SetFullSize(true);
    P->SetLockHeight(true);
    auto* T = new TVazToolBar(Form);
    T->SetParent(Form);
    int Docked = 0;
    T->OnDocked = [&](TObject*, TVazDockPanel*) { ++Docked; };
    T->SetParent(P);
    EXPECT_EQ(T->Parent(), Form);
    EXPECT_EQ(T->GetToolBarState(), TToolBarState::tsFixed);
    EXPECT_EQ(T->VazDockPanel(), nullptr);
    EXPECT_EQ(P->VazToolBarCount(), 1);
    EXPECT_EQ(P->RowCount(), 1);
    EXPECT_EQ(Docked, 0);

    P->SetLockHeight(false);
    T->SetParent(P);
    EXPECT_EQ(T->Parent(), P);
    EXPECT_EQ(Docked, 1);
    EXPECT_EQ(T->Row(), 1);
}

TEST_F(DockRowsTest, LockedBottomPanelTriesItsFirstRowFirst) {
    TVazDockPanel* P = AddPanel(TDockAlign::daBottom);
    Dock(P, 100);
    Dock(P, 100);
    P->SetLockHeight(true);
    TVazToolBar* T = Dock(P, 100);
    EXPECT_EQ(T->Row(), 0);
    EXPECT_EQ(P->FindRowForToolBar(T), 0);
}

TEST_F(DockRowsTest, HiddenToolBarLeavesItsRowAndComesBack) {
    TVazDockPanel* P = AddPanel();
    auto [A, B] = InOneRow(P, {100, 100});
    A->SetVisible(false);
    EXPECT_EQ(P->HiddenToolBars(), std::vector<TVazCustomToolBar*>{A});
    EXPECT_EQ(P->Rows()->IsToolBarAlreadyAdded(A), -1);
    EXPECT_EQ(RowOrder(P->Rows()->Items(0)), std::vector<TVazCustomToolBar*>{B});
    A->SetVisible(true);
    EXPECT_TRUE(P->HiddenToolBars().empty());
    EXPECT_EQ(RowOrder(P->Rows()->Items(0)), (std::vector<TVazCustomToolBar*>{A, B}));
    ExpectPacked(P->Rows()->Items(0));
    // Docked while hidden, it is listed and gets its row, at its full length, once shown.
    auto* Hidden = new TVazToolBar(Form);
    auto* Content = new TSolidControl(Form);
    Content->SetParent(Hidden);
    Content->SetBounds(0, 0, 50, 20);
    Hidden->SetVisible(false);
    Hidden->SetParent(P);
    EXPECT_EQ(P->Rows()->IsToolBarAlreadyAdded(Hidden), -1);
    EXPECT_EQ(P->HiddenToolBars(), std::vector<TVazCustomToolBar*>{Hidden});
    EXPECT_EQ(P->RowCount(), 1);
    Hidden->SetVisible(true);
    EXPECT_EQ(P->Rows()->IsToolBarAlreadyAdded(Hidden), 1);
    EXPECT_EQ(Hidden->Width(), 9 + 50 + 14);
}

TEST_F(DockRowsTest, LeftPanelTurnsItsToolBarsAndFillsColumnsFromTheBottom) {
    TVazDockPanel* P = AddPanel();
    TVazToolBar* A = Dock(P, 100);
    P->SetAlign(TDockAlign::daLeft);
    EXPECT_TRUE(A->IsVertical());
    EXPECT_EQ(A->Width(), 26);
    EXPECT_EQ(P->Width(), 1 + 27 + 1);
    SetLengths(A, 120, 60);
    TVazToolBar* B = Dock(P, 80);
    P->Rows()->MoveToolBarToRow(B, 0);
    ExpectPacked(P->Rows()->Items(0), true);
    EXPECT_EQ(RowOrder(P->Rows()->Items(0)), (std::vector<TVazCustomToolBar*>{A, B}));
    EXPECT_EQ(A->Left(), 1);
    // Across columns: to the right of the column by 3 to 5 opens a column after it.
    B->SetLeft(A->Left() + 4);
    EXPECT_EQ(P->RowCount(), 2);
    EXPECT_EQ(B->Row(), 1);
    EXPECT_EQ(B->Left(), 28);
}

TEST_F(DockRowsTest, MisuseIsRefusedWithTheSystemsMessages) {
    TVazDockPanel* P = AddPanel();
    TVazToolBar* A = Dock(P, 100);
    TVazToolBar* B = Dock(P, 100);
    try {
        P->Rows()->MoveToolBarToRow(A, 2);
        ADD_FAILURE();
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), "Invalid Row Index");
    }
    Integer Left = 10, Width = 100;
    try {
        P->Rows()->Items(0)->SetToolBarLeftAndWidth(B, Left, Width);
        ADD_FAILURE();
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), "Invalid ToolBar Index");
    }
    EXPECT_THROW(P->GetVazToolBars(2), EListError);
    EXPECT_EQ(P->GetVazToolBars(1), B);

    TVazDockPanel* Other = AddPanel(TDockAlign::daBottom);
    for (TWinControl* Parent : {static_cast<TWinControl*>(Other), static_cast<TWinControl*>(A)}) {
        try {
            P->SetParent(Parent);
            ADD_FAILURE();
        } catch (const Exception& E) {
            EXPECT_EQ(E.Message(), "Invalid Parent");
        }
        EXPECT_EQ(P->Parent(), Form);
    }
    EXPECT_EQ(P->Version(), "6.5.3.4");
}

TEST_F(DockRowsTest, LoadedPanelFilesItsToolBarsByTheirStoredPlaces) {
    auto* P = new TVazDockPanel(Form);
    P->BeginLoading();
    P->SetParent(Form);
    const auto Stored = [&](Integer Left, Integer Top) {
        auto* T = new TVazToolBar(Form);
        T->SetParent(P);
        T->SetBounds(Left, Top, 60, 26);
        return T;
    };
    TVazToolBar* A = Stored(3, 30);
    TVazToolBar* B = Stored(200, 1);
    TVazToolBar* C = Stored(3, 1);
    EXPECT_EQ(P->RowCount(), 0);
    EXPECT_EQ(B->BoundsRect(), Bounds(200, 1, 60, 26));
    P->EndLoading();
    ASSERT_EQ(P->RowCount(), 2);
    EXPECT_EQ(RowOrder(P->Rows()->Items(0)), (std::vector<TVazCustomToolBar*>{C, B}));
    EXPECT_EQ(RowOrder(P->Rows()->Items(1)), std::vector<TVazCustomToolBar*>{A});
    EXPECT_EQ(A->Top(), 28);
}

TEST_F(DockRowsTest, LineUpAndStaleRows) {
    TVazDockPanel* P = AddPanel();
    auto [A, B] = InOneRow(P, {100, 100});
    TRowCollectionItem* Row = P->Rows()->Items(0);
    B->SetLeft(250);
    EXPECT_FALSE(Row->NeedsArrange());
    P->ArrangeToolBars();
    EXPECT_EQ(B->Left(), 105);
    {
        TBoundChangeGuard Guard(B);
        B->SetLeft(50);
    }
    EXPECT_TRUE(Row->NeedsArrange());
    P->ArrangeRowsIfNeeded();
    EXPECT_FALSE(Row->NeedsArrange());
    ExpectPacked(Row);
    EXPECT_EQ(RowOrder(Row), (std::vector<TVazCustomToolBar*>{A, B}));
}

// A panel in the form designer.
class TDesignedPanel : public TVazDockPanel {
public:
    using TVazDockPanel::TVazDockPanel;
    using TVazDockPanel::SetDesigning;
};

TEST_F(DockRowsTest, PanelSizeWithoutRowsAtRunAndDesignTime) {
    struct TCase {
        TDockAlign Align;
        bool Designing, UseRunTimeHeight;
        Integer Size;
    };
    for (const TCase& Case : {TCase{TDockAlign::daTop, false, false, 3}, TCase{TDockAlign::daTop, true, false, 13},
                              TCase{TDockAlign::daTop, true, true, 3}, TCase{TDockAlign::daLeft, true, false, 15},
                              TCase{TDockAlign::daBottom, false, false, 3}}) {
        auto* P = new TDesignedPanel(Form);
        P->SetParent(Form);
        P->SetAlign(Case.Align);
        P->SetDesigning(Case.Designing);
        P->SetUseRunTimeHeight(!Case.UseRunTimeHeight);
        P->SetUseRunTimeHeight(Case.UseRunTimeHeight);
        EXPECT_EQ(IsVerticalAlign(Case.Align) ? P->Width() : P->Height(), Case.Size);
        delete P;
    }
    TVazDockPanel* P = AddPanel();
    P->SetMinimumSize(0);
    EXPECT_EQ(P->MinimumSize(), 3);
    P->SetMinimumSize(8);
    EXPECT_EQ(P->Height(), 8);
}

TEST_F(DockRowsTest, FreeingToolBarsOrThePanelLeavesNothingBehind) {
    TVazDockPanel* P = AddPanel();
    TVazToolBar* A = Dock(P, 100);
    TVazToolBar* B = Dock(P, 100);
    delete A;
    EXPECT_EQ(P->VazToolBarCount(), 1);
    EXPECT_EQ(P->RowCount(), 1);
    EXPECT_EQ(B->Row(), 0);
    B->SetParent(Form);
    EXPECT_EQ(B->LastDock(), P);
    delete P;
    EXPECT_EQ(B->LastDock(), nullptr);
}

// The first panel sized with a window on a form sets the family's scale from that form, once.
TEST_F(DockRowsTest, FirstPanelSizedOnAFormSetsTheScale) {
    ToolBarDPIScaleReady = false;
    Form->SetScaled(false);
    TVazDockPanel* P = AddPanel();
    P->HandleNeeded();
    P->SetBounds(0, 0, 300, 30);
    EXPECT_TRUE(ToolBarDPIScaleReady);
    EXPECT_FALSE(ToolBarFormScaled);
    EXPECT_EQ(ToolBarDPIScale, 1.0f);
    Form->SetScaled(true);
    P->SetBounds(0, 0, 300, 40);
    EXPECT_FALSE(ToolBarFormScaled) << "set once";
    ToolBarFormScaled = true;
}

}  // namespace
