#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tests/toolbars/DockFixture.h"

namespace {

class PersistenceTest : public DockTest {
protected:
    void Store(TPersistence* P, const String& Section) {
        P->SetLocation(TPersistenceLocation::plIniFile);
        P->SetKey(File);
        P->SetSection(Section);
    }
    std::vector<std::string> Lines() const {
        std::ifstream In(File);
        std::vector<std::string> Result;
        for (std::string Line; std::getline(In, Line);) {
            if (!Line.empty() && Line.back() == '\r') Line.pop_back();
            if (!Line.empty()) Result.push_back(Line);
        }
        return Result;
    }
    TVazToolBar* Named(TVazDockPanel* P, const String& Name, Integer Full = 100) {
        TVazToolBar* T = Dock(P, Full);
        T->SetName(Name);
        return T;
    }

    TTempFolder Folder;
    String File = Folder.File("layout.ini");
};

TEST_F(PersistenceTest, PanelWritesItsRowsAndReadsThemBackMovingToolBarsFromOtherPanels) {
    TVazDockPanel* P = AddPanel();
    Store(P->Persistence(), "Top");
    TVazToolBar* A = Named(P, "A");
    TVazToolBar* B = Named(P, "B");
    Named(P, "C");
    P->Rows()->MoveToolBarToRow(B, 0);
    B->SetLeft(250);
    P->SaveToolBarsPosition();
    const std::vector<std::string> Expected{
        "[Top]", "ToolBarCount=3", "RowCount=2",
        "Name1=A", "A.Row=0", "A.Left=3", "A.Top=1", "A.Width=100", "A.Height=26", "A.Visible=1",
        "Name2=B", "B.Row=0", "B.Left=250", "B.Top=1", "B.Width=100", "B.Height=26", "B.Visible=1",
        "Name3=C", "C.Row=1", "C.Left=3", "C.Top=28", "C.Width=100", "C.Height=26", "C.Visible=1"};
    EXPECT_EQ(Lines(), Expected);
    (void)A;

    // A freshly designed form: a row each, and "c" (other letter case) in another panel.
    TForm* Other = MakeForm(50, 50, 400, 300);
    Other->Show();
    std::swap(Form, Other);
    TVazDockPanel* P2 = AddPanel();
    TVazDockPanel* Bottom = AddPanel(TDockAlign::daBottom);
    Store(P2->Persistence(), "Top");
    TVazToolBar* A2 = Named(P2, "a");
    TVazToolBar* B2 = Named(P2, "B");
    TVazToolBar* C2 = Named(Bottom, "c");
    P2->LoadToolBarsPosition();
    std::swap(Form, Other);
    ASSERT_EQ(P2->RowCount(), 2);
    EXPECT_EQ(RowOrder(P2->Rows()->Items(0)), (std::vector<TVazCustomToolBar*>{A2, B2}));
    EXPECT_EQ(RowOrder(P2->Rows()->Items(1)), std::vector<TVazCustomToolBar*>{C2});
    EXPECT_EQ(C2->Parent(), P2);
    EXPECT_EQ(B2->Left(), 250);
    EXPECT_EQ(C2->Top(), 28);
    EXPECT_EQ(Bottom->RowCount(), 0);
}

TEST_F(PersistenceTest, EmptyStorageLeavesTheDesignedLayout) {
    TVazDockPanel* P = AddPanel();
    Store(P->Persistence(), "Top");
    TVazToolBar* A = Named(P, "A");
    TVazToolBar* B = Named(P, "B");
    P->LoadToolBarsPosition();
    EXPECT_EQ(A->Row(), 0);
    EXPECT_EQ(B->Row(), 1);
    EXPECT_EQ(P->RowCount(), 2);
}

TEST_F(PersistenceTest, ToolBarFloatsAgainWhereItWasAndForgetsFloatingOnceDocked) {
    TVazDockPanel* P = AddPanel();
    Store(P->Persistence(), "Top");
    P->Persistence()->SetEnabled(true);
    TVazToolBar* T = DockTenButtons(P);
    T->SetName("Tools");
    T->GetToolBarControls(3)->SetName("Cut");
    T->GetToolBarControls(3)->SetVisible(false);
    EXPECT_EQ(T->Persistence()->Key(), File);  // taken from the panel
    EXPECT_EQ(T->Persistence()->Section(), "UnDockedVazToolBars");
    T->SetToolBarFloating({300, 200});
    T->SavePosition();
    EXPECT_EQ(Lines()[0], "[UnDockedVazToolBars]");
    EXPECT_EQ(Lines()[1], "Tools.Name=Tools");
    EXPECT_EQ(Lines()[2], "Tools.State=1");

    TForm* Other = MakeForm(50, 50, 400, 300);
    std::swap(Form, Other);
    TVazDockPanel* P2 = AddPanel();
    Store(P2->Persistence(), "Top");
    P2->Persistence()->SetEnabled(true);
    TVazToolBar* T2 = DockTenButtons(P2);
    T2->SetName("TOOLS");
    T2->GetToolBarControls(3)->SetName("Cut");
    std::swap(Form, Other);
    T2->LoadPosition();
    EXPECT_EQ(T2->GetToolBarState(), TToolBarState::tsFloating);
    EXPECT_EQ(T2->GetPosition(), TPoint(300, 200));
    EXPECT_FALSE(T2->GetToolBarControls(3)->Visible());

    // Docked again before it is saved: only its state is written.
    T2->Dock(P2);
    T2->SavePosition();
    const std::vector<std::string> After = Lines();
    EXPECT_NE(std::find(After.begin(), After.end(), "Tools.State=0"), After.end());
    EXPECT_NE(std::find(After.begin(), After.end(), "Tools.Left=300"), After.end());
    ProcessPendingMessages();
}

}  // namespace
