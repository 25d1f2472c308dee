#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/rtl/IniFiles.h"
#include "platform/win/Registry.h"
#include "tests/support/TempFolder.h"
#include "tests/toolbars/DockFixture.h"

namespace {

class PersistenceTest : public DockTest {
protected:
    void SetUp() override {
        DockTest::SetUp();
        SetRegistryFolder(Folder.File("registry"));
    }
    void TearDown() override {
        DockTest::TearDown();  // the forms save as they go
        SetRegistryFolder("");
    }
    void Store(TPersistence* P, const String& Section, TPersistenceLocation Where = TPersistenceLocation::plIniFile) {
        P->SetLocation(Where);
        P->SetKey(Where == TPersistenceLocation::plIniFile ? File : String("Software\\Shipwright\\Layout"));
        P->SetSection(Section);
    }
    // A top panel that stores its layout, and its toolbars theirs, under "Top".
    TVazDockPanel* StoringPanel(TPersistenceLocation Where = TPersistenceLocation::plIniFile) {
        TVazDockPanel* P = AddPanel();
        Store(P->Persistence(), "Top", Where);
        P->Persistence()->SetEnabled(true);
        return P;
    }
    // Another shown form becomes the one new panels and toolbars go on.
    void StartAgain() {
        Form = MakeForm(50, 50, 400, 300);
        Form->Show();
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
    TVazDockPanel* P = StoringPanel();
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
    TVazDockPanel* P2 = StoringPanel();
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

// A layout may place a floating toolbar anywhere, even where coordinates cannot reach: its window
// comes onto the nearest monitor, as a floating page of the pager does.
TEST_F(PersistenceTest, FloatingToolBarStoredOffEveryMonitorComesOntoOne) {
    const struct {
        Integer Left, Top;
    } Cases[] = {{2147483647, -2147483647 - 1}, {-5000, 300}, {300, 90000}};
    for (const auto& C : Cases) {
        StartAgain();
        TVazDockPanel* P = AddPanel();
        Store(P->Persistence(), "Top");
        P->Persistence()->SetEnabled(true);
        TVazToolBar* T = DockTenButtons(P);
        T->SetName("Tools");
        {
            TMemIniFile Layout(File);
            Layout.WriteString("UnDockedVazToolBars", "Tools.Name", "Tools");
            Layout.WriteInteger("UnDockedVazToolBars", "Tools.State", 1);
            Layout.WriteInteger("UnDockedVazToolBars", "Tools.Left", C.Left);
            Layout.WriteInteger("UnDockedVazToolBars", "Tools.Top", C.Top);
            Layout.UpdateFile();
        }
        T->LoadPosition();
        ASSERT_EQ(T->GetToolBarState(), TToolBarState::tsFloating) << C.Left << ", " << C.Top;
        RECT Window;
        GetWindowRect(GetParent(T->Handle()), &Window);
        MONITORINFO Info;
        ASSERT_TRUE(GetMonitorInfo(MonitorFromRect(&Window, MONITOR_DEFAULTTONULL), &Info)) << C.Left << ", " << C.Top;
        RECT Inside;
        IntersectRect(&Inside, &Window, &Info.rcWork);
        EXPECT_EQ(Inside, Window) << C.Left << ", " << C.Top;
        T->Dock(P);
        ProcessPendingMessages();
    }
}

TEST_F(PersistenceTest, LayoutRoundTripsThroughIniFileAndRegistry) {
    for (TPersistenceLocation Where : {TPersistenceLocation::plIniFile, TPersistenceLocation::plRegistry}) {
        SCOPED_TRACE(Where == TPersistenceLocation::plIniFile ? "INI file" : "registry");
        StartAgain();
        TVazDockPanel* P = StoringPanel(Where);
        TVazToolBar* A = Named(P, "A");
        TVazToolBar* B = Named(P, "B");
        Named(P, "C");
        Named(P, "Hidden")->SetVisible(false);
        TVazToolBar* Loose = DockTenButtons(P);
        Loose->SetName("Loose");
        Loose->GetToolBarControls(2)->SetName("Paste");
        Loose->GetToolBarControls(2)->SetVisible(false);
        P->Rows()->MoveToolBarToRow(B, 0);
        B->SetLeft(220);
        Loose->SetToolBarFloating({260, 180});
        (void)A;
        P->SaveToolBarsPosition();
        for (Integer I = 0; I < Form->ComponentCount(); ++I)
            if (auto* T = dynamic_cast<TVazToolBar*>(Form->Components(I))) T->SavePosition();

        // As designed: each in a row of its own, C in another panel, Loose docked with every item.
        StartAgain();
        TVazDockPanel* P2 = AddPanel();
        TVazDockPanel* Bottom = AddPanel(TDockAlign::daBottom);
        Store(P2->Persistence(), "Top", Where);
        P2->Persistence()->SetEnabled(true);
        TVazToolBar* A2 = Named(P2, "a");
        TVazToolBar* B2 = Named(P2, "B");
        TVazToolBar* Hidden2 = Named(P2, "Hidden");
        TVazToolBar* Loose2 = DockTenButtons(P2);
        Loose2->SetName("Loose");
        Loose2->GetToolBarControls(2)->SetName("Paste");
        TVazToolBar* C2 = Named(Bottom, "C");
        P2->LoadToolBarsPosition();
        ASSERT_EQ(P2->RowCount(), 2);
        EXPECT_EQ(RowOrder(P2->Rows()->Items(0)), (std::vector<TVazCustomToolBar*>{A2, B2}));
        EXPECT_EQ(RowOrder(P2->Rows()->Items(1)), std::vector<TVazCustomToolBar*>{C2});
        EXPECT_EQ(B2->Left(), 220);
        EXPECT_EQ(C2->Parent(), P2) << "moved in from the other panel";
        EXPECT_EQ(Bottom->RowCount(), 0);
        EXPECT_FALSE(Hidden2->Visible());
        EXPECT_EQ(P2->HiddenToolBars(), std::vector<TVazCustomToolBar*>{Hidden2});
        EXPECT_EQ(Loose2->GetToolBarState(), TToolBarState::tsFloating);
        EXPECT_EQ(Loose2->GetPosition(), TPoint(260, 180));
        EXPECT_FALSE(Loose2->GetToolBarControls(2)->Visible());
        ProcessPendingMessages();
    }
}

TEST_F(PersistenceTest, ClosingTheApplicationSavesTheFloatingToolBarWhereItShows) {
    for (TPersistenceLocation Where : {TPersistenceLocation::plIniFile, TPersistenceLocation::plRegistry}) {
        SCOPED_TRACE(Where == TPersistenceLocation::plIniFile ? "INI file" : "registry");
        StartAgain();
        TVazDockPanel* P = StoringPanel(Where);
        TVazToolBar* T = DockTenButtons(P);
        T->SetName("Tools");
        T->SetToolBarFloating({300, 200});
        std::erase_if(FForms, [&](const auto& F) { return F.get() == Form; });  // the application closes

        StartAgain();
        TVazDockPanel* P2 = StoringPanel(Where);
        TVazToolBar* T2 = DockTenButtons(P2);
        T2->SetName("Tools");
        T2->LoadPosition();
        EXPECT_EQ(T2->GetToolBarState(), TToolBarState::tsFloating);
        EXPECT_EQ(T2->GetPosition(), TPoint(300, 200));
        ProcessPendingMessages();
    }
}

TEST_F(PersistenceTest, HostileStoredValuesArePulledIntoRange) {
    TVazDockPanel* P = AddPanel();
    Store(P->Persistence(), "Top");
    TVazToolBar* A = Named(P, "A");
    TVazToolBar* B = Named(P, "B");
    TVazToolBar* C = Named(P, "C");
    TVazToolBar* D = Named(P, "D");
    Folder.Write("layout.ini",
                 "[Top]\nToolBarCount=3\nRowCount=1000000000\n"
                 "Name1=A\nA.Row=-3\nA.Left=-40\nA.Top=-9\nA.Width=-50\n"
                 "Name2=B\nB.Row=1\nB.Width=99999\n"
                 "Name3=C\nC.Row=4\n");
    P->LoadToolBarsPosition();
    // "RowCount" is at most max("ToolBarCount", 4 rows): B keeps row 1; A and C get rows of
    // their own at the end, as D (not stored) does.
    ASSERT_EQ(P->RowCount(), 4);
    EXPECT_EQ(RowOrder(P->Rows()->Items(0)), std::vector<TVazCustomToolBar*>{B});
    EXPECT_EQ(RowOrder(P->Rows()->Items(1)), std::vector<TVazCustomToolBar*>{A});
    EXPECT_EQ(RowOrder(P->Rows()->Items(2)), std::vector<TVazCustomToolBar*>{C});
    EXPECT_EQ(RowOrder(P->Rows()->Items(3)), std::vector<TVazCustomToolBar*>{D});
    for (Integer R = 0; R < 4; ++R) EXPECT_EQ(P->Rows()->Items(R)->ToolBars(0)->Row(), R);
    EXPECT_GE(A->Left(), 0);
    EXPECT_GE(A->Top(), 0);
    for (TVazToolBar* T : {A, B}) {
        EXPECT_GE(T->Width(), 60) << T->Name();
        EXPECT_LE(T->Width(), 100) << T->Name();
    }

    Folder.Write("layout.ini", "[Top]\nToolBarCount=2147483647\nRowCount=2147483647\nName1=D\nD.Row=0\n");
    P->LoadToolBarsPosition();  // finishes: both counts have a cap
    EXPECT_EQ(RowOrder(P->Rows()->Items(0)), std::vector<TVazCustomToolBar*>{D});
    EXPECT_EQ(P->RowCount(), 4);
}

TEST_F(PersistenceTest, SavingOnDestroyReportsAFailureAndLetsTheDestructionFinish) {
    std::vector<String> Reported;
    Application->OnException = [&](TObject*, const Exception& E) { Reported.push_back(E.Message()); };
    TVazDockPanel* P = AddPanel();
    Named(P, "A")->GetToolBarControls(0)->SetName("Item");  // the toolbar writes its item
    P->Persistence()->SetLocation(TPersistenceLocation::plIniFile);
    P->Persistence()->SetKey(Folder.File("missing/layout.ini"));
    P->Persistence()->SetSection("Top");
    P->Persistence()->SetEnabled(true);
    EXPECT_NO_THROW(delete P);
    Application->OnException = nullptr;
    ASSERT_EQ(Reported.size(), 2u) << "the panel's and its toolbar's saves";
    EXPECT_NE(Reported[0].find("missing/layout.ini"), String::npos) << Reported[0];
}

TEST_F(PersistenceTest, BareIniNameLiesInTheUserConfigurationFolder) {
    const char* Old = std::getenv("XDG_CONFIG_HOME");
    const std::string Saved = Old ? Old : "";
    setenv("XDG_CONFIG_HOME", Folder.Path().c_str(), 1);
    TVazDockPanel* P = AddPanel();
    Named(P, "A");
    P->Persistence()->SetLocation(TPersistenceLocation::plIniFile);
    P->Persistence()->SetKey(".\\layout.ini");
    P->Persistence()->SetSection("Top");
    P->SaveToolBarsPosition();
    EXPECT_TRUE(Folder.Exists("layout.ini"));
    if (Old) setenv("XDG_CONFIG_HOME", Saved.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
