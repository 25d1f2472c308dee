// The pager's services around its tab row and form: help and MDI buttons, the form hook's wheel,
// double clicks, the quick access toolbar below the ribbon and the saved state.
#include <fstream>

#include <sys/inotify.h>
#include <unistd.h>

#include "platform/forms/StdCtrls.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/win/Registry.h"
#include "tests/ribbon/PagerFixture.h"
#include "tests/support/TempFolder.h"

namespace {

// A quick access toolbar that only notes its full-size switches.
class TBelowBar : public TVazQuickAccessToolBar {
public:
    using TVazQuickAccessToolBar::TVazQuickAccessToolBar;
    std::vector<bool> Switched;
    void SetFullSize(bool Value) override {
        Switched.push_back(Value);
        TVazQuickAccessToolBar::SetFullSize(Value);
    }
};

// Counts the files that an atomic save put in place in a folder: each save renames its temporary
// file over the store. (The moves from the temporary names keep two such renames apart, which the
// system would otherwise report as one.)
class TSaveCounter {
public:
    explicit TSaveCounter(const String& Folder) : FHandle(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(FHandle, Folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO);
    }
    ~TSaveCounter() { close(FHandle); }
    Integer Saves() {
        alignas(inotify_event) char Buffer[4096];
        for (ssize_t Length; (Length = read(FHandle, Buffer, sizeof Buffer)) > 0;)
            for (ssize_t At = 0; At < Length;) {
                const auto* Event = reinterpret_cast<const inotify_event*>(Buffer + At);
                if (Event->mask & IN_MOVED_TO) ++FSaves;
                At += ssize_t(sizeof(inotify_event) + Event->len);
            }
        return FSaves;
    }

private:
    int FHandle;
    Integer FSaves = 0;
};

class PagerServicesTest : public PagerTest {
protected:
    void SetUp() override {
        PagerTest::SetUp();
        SetRegistryFolder(Folder.File("registry"));
        AddPages({"Home", "Insert", "View", "Help"});
    }
    void TearDown() override {
        PagerTest::TearDown();
        SetRegistryFolder("");
    }
    void Store(TVazToolBarPager* P, TPersistenceLocation Where) {
        P->Persistence()->SetLocation(Where);
        P->Persistence()->SetKey(Where == TPersistenceLocation::plIniFile ? String(Folder.File("ribbon.ini"))
                                                                           : String("Software\\Shipwright\\Ribbon"));
        P->Persistence()->SetSection("Ribbon");
        P->Persistence()->SetEnabled(true);
    }
    // A second pager on a form of its own, loaded with the same store.
    TVazToolBarPager* Reloaded(TPersistenceLocation Where) {
        TForm* Other = MakeForm(300, 300, 640, 240);
        auto* P = new TVazToolBarPager(Other);
        P->SetParent(Other);
        P->BeginLoading();
        Store(P, Where);
        P->AddVazPage("A");
        P->EndLoading();
        return P;
    }

    TTempFolder Folder;
};

TEST_F(PagerServicesTest, StateRoundTripsThroughIniFileAndRegistry) {
    for (TPersistenceLocation Where : {TPersistenceLocation::plIniFile, TPersistenceLocation::plRegistry}) {
        SCOPED_TRACE(int(Where));
        Pager->Expand();
        Store(Pager, Where);
        Pager->Collaps();
        Pager->SaveState();
        TVazToolBarPager* Other = Reloaded(Where);
        EXPECT_FALSE(Other->Expanded());
        Pager->Expand();
        Pager->SaveState();
        Other->Collaps();
        Other->LoadState();
        EXPECT_FALSE(Other->Expanded()) << "Minimized 0 leaves a collapsed ribbon collapsed";
    }
    const std::unique_ptr<TCustomIniFile> Ini = Pager->Persistence()->Open();
    EXPECT_EQ(Ini->ReadInteger("Ribbon", "Minimized", -1), 0);
    EXPECT_EQ(Ini->ReadInteger("Ribbon", "ShowQATBelow", -1), 0);
}

// The state is read from a file written earlier and saved into it, whose other sections stay as
// they were, quotes and all.
TEST_F(PagerServicesTest, TheStateKeepsTheRestOfAFileWrittenEarlier) {
    const String Other = "[Toolbar]\r\nCaption=\"Quick\"\r\n\r\n";
    Folder.Write("ribbon.ini", Other + "[Ribbon]\r\nMinimized=1\r\nShowQATBelow=0\r\n\r\n");
    Pager->Expand();
    Store(Pager, TPersistenceLocation::plIniFile);
    Pager->LoadState();
    EXPECT_FALSE(Pager->Expanded());
    Pager->Expand();
    Pager->SaveState();
    EXPECT_EQ(Folder.Read("ribbon.ini"), Other + "[Ribbon]\r\nMinimized=0\r\nShowQATBelow=0\r\n\r\n");
}

// Both values reach the store in one save, so that the store never holds one new and one old.
TEST_F(PagerServicesTest, StateIsSavedInOneWrite) {
    auto* Bar = new TBelowBar(Form);
    Bar->SetParent(Pager);
    for (TPersistenceLocation Where : {TPersistenceLocation::plIniFile, TPersistenceLocation::plRegistry}) {
        SCOPED_TRACE(int(Where));
        Store(Pager, Where);
        Pager->SaveState();
        TSaveCounter Counter(Where == TPersistenceLocation::plIniFile ? Folder.Path() : RegistryFolder());
        Pager->Collaps();
        Pager->SetShowQATBelow(true);
        Pager->SaveState();
        EXPECT_EQ(Counter.Saves(), 1);
        const std::unique_ptr<TCustomIniFile> Ini = Pager->Persistence()->Open();
        EXPECT_EQ(Ini->ReadInteger("Ribbon", "Minimized", -1), 1);
        EXPECT_EQ(Ini->ReadInteger("Ribbon", "ShowQATBelow", -1), 1);
        Pager->SetShowQATBelow(false);
        Pager->Expand();
    }
}

// The bytes this process has read from files so far.
Int64 BytesRead() {
    std::ifstream Io("/proc/self/io");
    for (std::string Line; std::getline(Io, Line);)
        if (Line.starts_with("rchar: ")) return std::stoll(Line.substr(7));
    return -1;
}

// A settings file may hold far more than the ribbon's state: reading the state reads the file up
// to the end of the ribbon's section and no further.
TEST_F(PagerServicesTest, LoadingTheStateReadsAnIniFileOnlyUpToItsSection) {
    String Filler = "[Other]\r\n";
    while (Filler.size() < 4'000'000) Filler += "Key=some stored value\r\n";
    Folder.Write("ribbon.ini", "[Ribbon]\r\nMinimized=1\r\nShowQATBelow=0\r\n\r\n" + Filler + "[Ribbon]\r\nMinimized=0\r\n");
    Pager->Expand();
    Store(Pager, TPersistenceLocation::plIniFile);
    const Int64 Before = BytesRead();
    Pager->LoadState();
    EXPECT_LT(BytesRead() - Before, 1'000'000);
    EXPECT_FALSE(Pager->Expanded()) << "the first section of the name holds the state";
    Pager->Persistence()->SetEnabled(false);  // no save of the whole file on the way out
}

TEST_F(PagerServicesTest, NothingIsStoredWithoutPermissionKeyOrSection) {
    const std::function<void(TPersistence*)> Gaps[] = {
        [](TPersistence* P) { P->SetEnabled(false); },
        [](TPersistence* P) { P->SetKey(""); },
        [](TPersistence* P) { P->SetSection(""); },
    };
    for (const auto& Gap : Gaps) {
        Store(Pager, TPersistenceLocation::plIniFile);
        Gap(Pager->Persistence());
        Pager->Collaps();
        Pager->SaveState();
        EXPECT_FALSE(Folder.Exists("ribbon.ini"));
        Pager->Expand();
    }
}

TEST_F(PagerServicesTest, AStoreThatCannotBeReadKeepsTheDefaults) {
    Folder.Write("ribbon.ini/inside", "");  // the INI file's name is a folder
    Store(Pager, TPersistenceLocation::plIniFile);
    EXPECT_NO_THROW(Pager->LoadState());
    EXPECT_TRUE(Pager->Expanded());
}

TEST_F(PagerServicesTest, SavingOnDestroyIntoAStoreThatFailsDoesNotThrow) {
    Folder.Write("blocked", "a file where the INI file's folder should be");
    Pager->Persistence()->SetLocation(TPersistenceLocation::plIniFile);
    Pager->Persistence()->SetKey(String(Folder.File("blocked/ribbon.ini")));
    Pager->Persistence()->SetSection("Ribbon");
    Pager->Persistence()->SetEnabled(true);
    EXPECT_NO_THROW(delete Pager);
}

TEST_F(PagerServicesTest, AGonePagerLeavesTheFormToTheNextOne) {
    delete Pager;
    auto* Next = new TVazToolBarPager(Form);
    Next->SetParent(Form);
    Next->BeginLoading();
    Next->EndLoading();
    Next->AddVazPage("A");
    Next->AddVazPage("B");
    Next->SetActivePageIndex(0);
    auto* Edit = Place<TEdit>(Form, TRect(10, 200, 200, 220));
    Edit->SetFocus();
    TestWheel(At(Next, 300, 100), -120);
    EXPECT_EQ(Next->ActivePageIndex(), 1) << "the form's hook is the new pager's alone";
}

TEST_F(PagerServicesTest, TheHelpButtonSitsAtTheRightOfTheTabRowWithItsPicture) {
    TVazGlowButton* Help = Pager->HelpButton();
    ASSERT_NE(Help, nullptr) << "shown by default";
    const TRect Tabs = Pager->GetTabsArea();
    const Integer Right = Tabs.Right - Pager->GetBorderIndent() - 2;
    EXPECT_EQ(Help->BoundsRect(), TRect(Right - 20, Tabs.Top + 4, Right, Tabs.Top + 24));
    EXPECT_EQ(Help->Picture()->Width(), 16) << "the built-in picture";
    int Clicks = 0;
    Pager->OnHelpClick = [&Clicks](TObject*) { ++Clicks; };
    TestClick(At(Help, 10, 10));
    EXPECT_EQ(Clicks, 1);
    TGDIPPicture Own;
    LoadBitmapPicture(&Own, "ATBHELP_BTN", 2.0f);
    Pager->SetHelpButtonPicture(&Own);
    EXPECT_EQ(Help->Picture()->Width(), 32) << "a picture of its own";
    Pager->SetShowHelpButton(false);
    EXPECT_EQ(Pager->HelpButton(), nullptr);
}

// The scale is measured from text and falls a little short of the resolution's ratio: a scale
// that is nearly whole grows the pictures by whole pixels.
TEST_F(PagerServicesTest, TheTabRowPicturesGrowWithTheScale) {
    const Single Old = ToolBarDPIScale;
    TScopeGuard Restore([Old] { ToolBarDPIScale = Old; });
    Pager->SetShowExpandCollapsButton(true);
    const struct {
        Single Scale;
        Integer Width;
    } Cases[] = {{1.0f, 16}, {1.05f, 16}, {1.43f, 23}, {1.93f, 32}, {2.5f, 40}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << "scale " << C.Scale);
        ToolBarDPIScale = C.Scale;
        Pager->SetShowHelpButton(false);
        Pager->SetShowHelpButton(true);
        EXPECT_EQ(Pager->HelpButton()->Picture()->Width(), C.Width);
        EXPECT_EQ(Pager->HelpButton()->Picture()->Height(), C.Width);
        Pager->UpdateExpandCollapseButton();
        EXPECT_EQ(Pager->ExpandCollapsButton()->Picture()->Width(), C.Width);
    }
}

TEST_F(PagerServicesTest, TheWheelOverTheRibbonSwitchesUsableTabsWhileTheFocusIsElsewhere) {
    auto* Edit = Place<TEdit>(Form, TRect(10, 200, 200, 220));
    Edit->SetFocus();
    Page(1)->SetTabEnabled(false);
    const POINT Over = At(Pager, 300, 100);
    const struct {
        int Delta;
        Integer Active;
    } Cases[] = {{-120, 2}, {-120, 3}, {-120, 3}, {120, 2}, {120, 0}, {120, 0}};
    for (const auto& C : Cases) {
        TestWheel(Over, C.Delta);
        EXPECT_EQ(Pager->ActivePageIndex(), C.Active);
    }
    Pager->Collaps();
    TestWheel(Over, -120);
    EXPECT_EQ(Pager->ActivePageIndex(), 0) << "not over a collapsed ribbon";
}

TEST_F(PagerServicesTest, TwoPagersOnOneFormLeaveItsWindowProcedureAlone) {
    TForm* Other = MakeForm(300, 300, 640, 400);
    auto* A = new TVazToolBarPager(Other);
    A->SetParent(Other);
    auto* B = new TVazToolBarPager(Other);
    B->SetParent(Other);
    B->SetAlign(TAlign::alBottom);
    for (TVazToolBarPager* P : {A, B}) {
        P->BeginLoading();
        P->EndLoading();
        P->AddVazPage("1");
        P->AddVazPage("2");
        P->SetActivePageIndex(0);
    }
    Other->Show();
    auto* Edit = Place<TEdit>(Other, TRect(10, 180, 200, 200));
    Edit->SetFocus();
    TestWheel(At(A, 300, 100), -120);
    EXPECT_EQ(A->ActivePageIndex(), 0);
}

TEST_F(PagerServicesTest, DoubleClicksOnATabReportItAndOnTheCaptionMaximize) {
    std::vector<Integer> Tabs;
    Pager->OnTabDblClick = [&Tabs](TObject*, Integer Tab) { Tabs.push_back(Tab); };
    Pager->SetHidePagesOnDblClick(false);
    // The press in the caption would start the form's move loop, which waits for the mouse.
    Form->SetWindowProc([Old = Form->WindowProc()](TMessage& M) {
        if (M.Msg != WM_SYSCOMMAND || (M.WParam & 0xFFF0) != SC_MOVE) Old(M);
    });
    TestDoubleClick(At(Pager, Tab(2).Left + 3, Tab(2).Top + 3));
    EXPECT_EQ(Tabs, std::vector<Integer>{2});
    Pager->Perform(WM_LBUTTONDBLCLK, 0, MAKELPARAM(300, 10));
    EXPECT_EQ(Form->WindowState(), TWindowState::wsMaximized);
    Pager->Perform(WM_LBUTTONDBLCLK, 0, MAKELPARAM(300, 10));
    EXPECT_EQ(Form->WindowState(), TWindowState::wsNormal);
}

TEST_F(PagerServicesTest, TheQuickAccessToolBarBelowGrowsThePager) {
    Pager->SetShowQATBelow(true);
    EXPECT_FALSE(Pager->ShowQATBelow()) << "no toolbar attached";
    EXPECT_EQ(Pager->Height(), 149);
    auto* Bar = new TBelowBar(Form);
    Bar->SetHeight(28);
    Bar->SetParent(Pager);
    Pager->SetShowQATBelow(true);
    EXPECT_TRUE(Pager->ShowQATBelow());
    EXPECT_EQ(Pager->Height(), 149 + 28) << "by the toolbar's height on a plain form";
    EXPECT_EQ(Pager->GetPageRect().Bottom, 149 - Pager->GetBorderIndent() - 1) << "the pages keep their height";
    Pager->Collaps();
    EXPECT_EQ(Pager->Height(), 52 + 28);
    Pager->Expand();
    Pager->SetShowQATBelow(false);
    EXPECT_EQ(Pager->Height(), 149);
    EXPECT_EQ(Bar->Switched, (std::vector<bool>{true, false}));
}

// ---------------------------------------------------------------------------------------------
// MDI

class PagerMDITest : public PagerTest {
protected:
    void SetUp() override {
        TFormsTest::SetUp();
        ToolBarDPIScaleReady = true;
        Application->CreateForm(Frame);  // an MDI child's frame is the main form
        Frame->SetBounds(50, 50, 660, 440);
        Frame->SetFormStyle(TFormStyle::fsMDIForm);
        Pager = new TVazToolBarPager(Frame);
        Pager->SetParent(Frame);
        Pager->BeginLoading();
        Pager->EndLoading();
        Frame->Show();
        AddPages({"Home", "View"});
        Child = new TForm(Frame);
        Child->SetFormStyle(TFormStyle::fsMDIChild);
        Child->Show();
        ProcessPendingMessages();
    }
    void TearDown() override {
        delete Frame;
        PagerTest::TearDown();
    }
    // The MDI buttons' rectangles, shown ones only (the caption buttons are as wide, above the tabs).
    std::vector<TRect> Buttons() const {
        std::vector<TRect> Result;
        for (Integer I = 0; I < Pager->ControlCount(); ++I)
            if (auto* B = dynamic_cast<TVazGlowButton*>(Pager->Controls(I));
                B && B->Visible() && B->Width() == 16 && B->Top() >= Pager->GetTabsArea().Top)
                Result.push_back(B->BoundsRect());
        return Result;
    }
    void Paint() {
        Pager->Invalidate();
        ProcessPendingMessages();
    }

    TForm* Frame = nullptr;
    TForm* Child = nullptr;
};

TEST_F(PagerMDITest, AMaximizedChildShowsItsButtonsRightOfTheTabs) {
    Pager->SetAutoMDIButtons(true);
    Paint();
    EXPECT_TRUE(Buttons().empty()) << "the child is not maximized";
    Child->SetWindowState(TWindowState::wsMaximized);
    Paint();
    const std::vector<TRect> Shown = Buttons();
    ASSERT_EQ(Shown.size(), 3u);
    const Integer Left = Pager->GetTabsRect().Right + 2;
    std::vector<Integer> Lefts;
    for (const TRect& R : Shown) Lefts.push_back(R.Left);
    std::sort(Lefts.begin(), Lefts.end());
    EXPECT_EQ(Lefts, (std::vector<Integer>{Left, Left + 18, Left + 36})) << "16 pixels each, 2 apart";
    EXPECT_LT(Pager->HelpButton()->BoundsRect().Right, Left) << "the help button moves left of them";

    Child->SetWindowState(TWindowState::wsNormal);
    Paint();
    EXPECT_TRUE(Buttons().empty()) << "restoring the child hides them";
    Pager->SetAutoMDIButtons(false);
    Child->SetWindowState(TWindowState::wsMaximized);
    Paint();
    EXPECT_TRUE(Buttons().empty());
}

TEST_F(PagerMDITest, AGonePagerGivesUpTheFrameHook) {
    Pager->SetAutoMDIButtons(true);
    delete Pager;
    Pager = new TVazToolBarPager(Frame);
    Pager->SetParent(Frame);
    Pager->BeginLoading();
    Pager->EndLoading();
    AddPages({"Home"});
    Pager->SetAutoMDIButtons(true);
    Child->SetWindowState(TWindowState::wsMaximized);
    SetWindowPos(Frame->Handle(), nullptr, 60, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Paint();
    EXPECT_EQ(Buttons().size(), 3u) << "the next pager takes the hook";
}

TEST_F(PagerMDITest, TheButtonsActOnTheMaximizedChild) {
    Pager->SetAutoMDIButtons(true);
    Child->SetWindowState(TWindowState::wsMaximized);
    Paint();
    ASSERT_EQ(Buttons().size(), 3u);
    const std::vector<TRect> Shown = Buttons();
    const auto ClickAt = [this](const TRect& R) { TestClick(At(Pager, R.Left + 8, R.Top + 8)); };
    std::vector<TRect> ByLeft = Shown;
    std::sort(ByLeft.begin(), ByLeft.end(), [](const TRect& A, const TRect& B) { return A.Left < B.Left; });
    ClickAt(ByLeft[1]);  // restore
    EXPECT_EQ(Child->WindowState(), TWindowState::wsNormal);
    Child->SetWindowState(TWindowState::wsMaximized);
    Paint();
    ClickAt(ByLeft[0]);  // minimise
    EXPECT_EQ(Child->WindowState(), TWindowState::wsMinimized);
}

}  // namespace
