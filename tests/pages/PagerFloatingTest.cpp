// Floating pages, controls docked into the pager as pages, and the settings string with its file.
#include <fstream>

#include "tests/pages/PagerFixture.h"
#include "tests/support/TempFolder.h"

namespace {

class PagerFloating : public PagerTest {
protected:
    TVazOfficePager* Pager = nullptr;
    void SetUp() override {
        PagerTest::SetUp();
        Pager = AddPager({"A", "B", "C"});
        Pager->SetActivePageIndex(0);
    }
};

}  // namespace

TEST_F(PagerFloating, AFloatedPageLivesInAWindowUntilItDocksBack) {
    std::vector<std::string> Heard;
    Pager->OnTabUnDock = [&](TObject*, TVazOfficePage* P) { Heard.push_back("undock " + P->Caption()); };
    TVazOfficePage* B = Pager->VazPages(1);
    B->SetFloating(250, 260, 300, 200);
    ASSERT_EQ(Pager->FloatingPageCount(), 1);
    EXPECT_EQ(Pager->GetFloatingPages(0), B);
    EXPECT_EQ(Pager->GetFloatingPages(1), nullptr);
    TForm* Window = B->GetFloatingWindow();
    ASSERT_NE(Window, nullptr);
    EXPECT_EQ(Window->BoundsRect(), Bounds(250, 260, 300, 200));
    TVazOfficePager* Clone = B->VazOfficePager();
    EXPECT_EQ(Clone->ClonedOfPager(), Pager);
    EXPECT_EQ(Clone->ActivePage(), B);
    EXPECT_TRUE(Clone->AllowTabUndock());
    EXPECT_EQ(Clone->Align(), TAlign::alClient);
    EXPECT_EQ(Pager->VazPageCount(), 2);
    EXPECT_EQ(Heard, (std::vector<std::string>{"undock B"}));
    Pager->FloatPage(B, 0, 0);
    EXPECT_EQ(Pager->FloatingPageCount(), 1) << "already floating";

    const Integer Components = Form->ComponentCount();
    Pager->AddVazPage(B);
    EXPECT_EQ(Pager->FloatingPageCount(), 0);
    EXPECT_EQ(B->VazOfficePager(), Pager);
    EXPECT_EQ(B->Parent(), Pager);
    EXPECT_EQ(Form->ComponentCount(), Components - 1) << "the window went";
}

TEST_F(PagerFloating, DockedFormsBecomePagesThatFollowTheirCaptionAndVisibility) {
    Pager->SetDockSite(true);
    auto* Docked = new TForm(Form);
    Docked->SetCaption("Output");
    Docked->SetBounds(0, 0, 200, 100);
    Docked->Show();  // a hidden control's tab is hidden too
    ASSERT_TRUE(Docked->ManualDock(Pager));
    TVazOfficePage* Page = Pager->DockedPage(Docked);
    ASSERT_NE(Page, nullptr);
    EXPECT_EQ(Page->Caption(), "Output");
    EXPECT_EQ(Pager->ActivePage(), Page);
    EXPECT_EQ(Docked->Parent(), Page);
    EXPECT_EQ(Docked->Align(), TAlign::alClient);
    Docked->SetCaption("Build output");
    EXPECT_EQ(Page->Caption(), "Build output");
    Docked->Hide();
    EXPECT_FALSE(Page->TabVisible());
    Docked->Show();
    EXPECT_TRUE(Page->TabVisible());

    auto* Label = new TSolidControl(Form);
    Label->SetVisible(true);
    ASSERT_TRUE(Label->ManualDock(Pager));
    Label->SetText("First line\r\nSecond line");
    EXPECT_EQ(Pager->DockedPage(Label)->Caption(), "First line");

    // A double click on its tab floats the form, and the page goes.
    Integer DoubleClicked = -1;
    Pager->OnTabDblClick = [&](TObject*, Integer I) { DoubleClicked = I; };
    const Integer Index = Pager->IndexOfPage(Page), Pages = Pager->VazPageCount();
    TestDoubleClick(TabCentre(Pager, Index));
    EXPECT_EQ(DoubleClicked, Index);
    EXPECT_EQ(Docked->Parent(), nullptr);
    EXPECT_EQ(Docked->HostDockSite(), nullptr);
    EXPECT_EQ(Pager->VazPageCount(), Pages - 1);
}

TEST_F(PagerFloating, ADockingDragOffersThePagersWholeWindow) {
    Pager->SetDockSite(true);
    TRect Offered;
    Pager->OnDockOver = [&](TObject*, TDragDockObject* Source, Integer, Integer, TDragState, bool&) { Offered = Source->DockRect; };
    auto* Tool = Place<TSolidControl>(Form, Rect(450, 300, 530, 360));
    Tool->SetDragKind(TDragKind::dkDock);
    Tool->SetDragMode(TDragMode::dmAutomatic);
    TestDrag(At(Tool, 10, 10), At(Pager, 200, 100));
    RECT Window;
    GetWindowRect(Pager->Handle(), &Window);
    EXPECT_EQ(Offered, TRect(Window));
    EXPECT_NE(Pager->DockedPage(Tool), nullptr);
}

// ---------------------------------------------------------------------------------------------
// The settings string

TEST_F(PagerFloating, TheSettingsStringRestoresOrderHiddenTabsAndTheActivePage) {
    EXPECT_EQ(Pager->Settings(), "P:0,V:0,V:1,V:2");
    Pager->SetSettings("P:1,V:2,V:0,H:1");
    EXPECT_EQ(Pager->VazPages(0)->Caption(), "C");
    EXPECT_EQ(Pager->VazPages(1)->Caption(), "A");
    EXPECT_EQ(Pager->VazPages(2)->Caption(), "B");
    EXPECT_FALSE(Pager->VazPages(2)->TabVisible());
    EXPECT_EQ(Pager->ActivePage()->Caption(), "A");
    EXPECT_EQ(Pager->Settings(), "P:1,V:2,V:0,H:1");

    Pager->VazPages(0)->SetFloating(100, 120, 400, 300);
    EXPECT_EQ(Pager->Settings(), "P:0,V:0,H:1,F:2[100:120:400:300]");
    Pager->SetSettings("P:0");
    EXPECT_EQ(Pager->Settings(), "P:0,V:0,V:1,V:2") << "reset: docked, shown and sorted";
    EXPECT_EQ(Pager->FloatingPageCount(), 0);

    Pager->SetSettings("P:2,V5,X:1,,V:1");
    EXPECT_EQ(Pager->VazPages(0)->Caption(), "A") << "V5 names page 0";
    EXPECT_EQ(Pager->VazPages(1)->Caption(), "B");
    EXPECT_EQ(Pager->ActivePageIndex(), 2);
    Pager->SetSettings("P:$1, V:0x2 ,F:9[1:2:3:4]");
    EXPECT_EQ(Pager->ActivePageIndex(), 1) << "hexadecimal numbers";
    EXPECT_EQ(Pager->VazPages(0)->Caption(), "C");
    EXPECT_EQ(Pager->FloatingPageCount(), 0) << "no page numbered 9";
}

TEST_F(PagerFloating, TheActivePageIsRestoredBehindAClosedTab) {
    Pager->SetSettings("P:2,H:0,V:1,V:2");
    EXPECT_EQ(Pager->ActivePage()->Caption(), "C");
    EXPECT_EQ(Pager->Settings(), "P:1,V:1,V:2,H:0");
    Pager->SetSettings(Pager->Settings());
    EXPECT_EQ(Pager->ActivePage()->Caption(), "C");
}

TEST_F(PagerFloating, AWindowOffEveryMonitorMovesOnToOne) {
    Pager->SetSettings("P:0,V:0,V:1,F:2[50000:-40000:300:200]");
    ASSERT_EQ(Pager->FloatingPageCount(), 1);
    const RECT Bounds = Pager->GetFloatingPages(0)->GetFloatingWindow()->BoundsRect();
    EXPECT_NE(MonitorFromRect(&Bounds, MONITOR_DEFAULTTONULL), nullptr);
    EXPECT_EQ(Bounds.Width(), 300);
}

TEST_F(PagerFloating, TheFileHoldsOneLineAndOtherFilesAreIgnored) {
    TTempFolder Folder;
    const String File = Folder.Path() + "/pager.txt";
    Pager->SetSettings("P:1,V:1,V:0,V:2");
    Pager->SaveToFile(File);
    {
        std::ifstream In(File, std::ios::binary);
        const std::string Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
        EXPECT_EQ(Bytes, "P:1,V:1,V:0,V:2\r\n");
    }
    Pager->ResetPages();
    Pager->LoadFromFile(File);
    EXPECT_EQ(Pager->VazPages(0)->Caption(), "B");
    {
        std::ofstream Out(File, std::ios::binary);
        Out << "P:0,V:2,V:1,V:0\r\n\r\n";
    }
    Pager->LoadFromFile(File);
    EXPECT_EQ(Pager->VazPages(0)->Caption(), "B") << "two lines: not applied";
    EXPECT_THROW(Pager->LoadFromFile(Folder.Path() + "/missing.txt"), Exception);
}
