// The mouse over the pager: hover and push glow on the manual clock, clicks, the check box and the
// insert button, caption editing, reordering with the arrow window, and dragging a tab out into a
// window of its own and back through the nested loop.
#include "pages/PageColors.h"
#include "platform/user/DisplayBackend.h"
#include "tests/pages/PagerFixture.h"

namespace {

constexpr TColor Red = 0x0000FF, White = 0xFFFFFF;

class PagerMouse : public PagerTest {
protected:
    // Tabs whose hot look is plain red over a white strip, without lines.
    TVazOfficePager* RedHotPager() {
        TVazOfficePager* Pager = AddPager({"", "", ""});
        Pager->SetActivePageIndex(0);
        auto* A = Pager->CurrentTabAppearance();
        A->BackGround()->SetColor(White);
        A->BackGround()->SetColorTo(clNone);
        A->SetColorHot(Red), A->SetColorHotTo(Red), A->SetColorMirrorHot(Red), A->SetColorMirrorHotTo(Red);
        A->SetGradientHot(TGDIPGradient::ggVertical), A->SetGradientMirrorHot(TGDIPGradient::ggVertical);
        A->SetBorderColorHot(clNone);
        Pager->CurrentStyler()->SetShow3D(false);
        ProcessPendingMessages();
        return Pager;
    }
    // Glow timers tick once per step of the clock.
    void Ticks(Integer Count) {
        for (Integer I = 0; I < Count; ++I) AdvanceClock(20);
    }
    COLORREF TabMiddle(TVazOfficePager* Pager, Integer Index) {
        const TRect R = Pager->GetTabRect(Index);
        return Pixel(Pager, (R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
    }
};

}  // namespace

TEST_F(PagerMouse, AHoveredTabFadesInHoldsAndFadesOutOnItsOwnTimer) {
    TVazOfficePager* Pager = RedHotPager();
    std::vector<std::string> Heard;
    Pager->OnTabMouseEnter = [&](TObject*, Integer I) { Heard.push_back("enter " + std::to_string(I)); };
    Pager->OnTabMouseLeave = [&](TObject*, Integer I) { Heard.push_back("leave " + std::to_string(I)); };
    TestMouseMove(TabCentre(Pager, 1));
    EXPECT_EQ(Pager->HotPageIndex(), 1);
    EXPECT_EQ(TabMiddle(Pager, 1), White) << "the fade starts from the strip";
    Ticks(1);
    EXPECT_EQ(TabMiddle(Pager, 1), BlendColors(Red, White, 20));
    Ticks(5);
    EXPECT_EQ(TabMiddle(Pager, 1), Red);
    Ticks(10);
    EXPECT_EQ(TabMiddle(Pager, 1), Red) << "held while the cursor rests on the tab";

    TestMouseMove(At(Pager, 350, 15));  // the strip beyond the tabs
    EXPECT_EQ(Pager->HotPageIndex(), -1);
    Ticks(2);
    EXPECT_EQ(TabMiddle(Pager, 1), BlendColors(Red, White, 80));
    Ticks(5);
    EXPECT_EQ(TabMiddle(Pager, 1), White) << "faded out in seven ticks";
    EXPECT_EQ(Heard, (std::vector<std::string>{"enter 1", "leave 1"}));

    Pager->VazPages(2)->SetTabEnabled(false);
    TestMouseMove(TabCentre(Pager, 2));
    EXPECT_EQ(Heard.back(), "enter 2");
    EXPECT_EQ(Pager->HotPageIndex(), -1) << "a disabled tab does not become hot";
    Ticks(5);
    EXPECT_EQ(TabMiddle(Pager, 2), White);
}

// A hot face of one colour (no second colour) fades in as one colour, over the strip and over
// a normal body of one colour alike.
TEST_F(PagerMouse, AOneColourHotFaceFadesInAsOneColour) {
    for (const bool Bodies : {false, true}) {
        TVazOfficePager* Pager = RedHotPager();
        auto* A = Pager->CurrentTabAppearance();
        A->SetColorHotTo(clNone), A->SetColorMirrorHotTo(clNone);
        A->SetColor(White), A->SetColorTo(clNone), A->SetColorMirror(White), A->SetColorMirrorTo(clNone);
        A->SetBorderColor(clNone);
        Pager->SetShowNonSelectedTabs(Bodies);
        TestMouseMove(TabCentre(Pager, 1));
        Ticks(2);
        const TRect R = Pager->GetTabRect(1);
        for (Integer Y = R.Top + 3; Y < R.Bottom - 4; ++Y)  // above the page's edge
            EXPECT_EQ(Pixel(Pager, (R.Left + R.Right) / 2, Y), BlendColors(Red, White, 40)) << (Bodies ? "bodies, " : "") << "row " << Y - R.Top;
        delete Pager;
    }
}

TEST_F(PagerMouse, NoGlowTimerWithGlowOffOrTones) {
    for (bool Tones : {false, true}) {
        TVazOfficePager* Pager = RedHotPager();
        if (Tones) Pager->SetColorTones(CreateMetroTones(true, 0xD77800, 0));
        else Pager->SetGlow(false);
        TestMouseMove(TabCentre(Pager, 1));
        AdvanceClock(20);
        EXPECT_EQ(Pager->HotPageIndex(), 1);
        TComponent* Timer = nullptr;
        for (Integer I = 0; I < Pager->ComponentCount(); ++I)
            if (dynamic_cast<TTimer*>(Pager->Components(I))) Timer = Pager->Components(I);
        EXPECT_EQ(Timer, nullptr);
        delete Pager;
    }
}

TEST_F(PagerMouse, PressesActivateAndTellTheirButton) {
    TVazOfficePager* Pager = AddPager({"A", "B", "C"});
    Pager->SetActivePageIndex(0);
    std::vector<std::string> Heard;
    Pager->OnTabClick = [&](TObject*, Integer I) { Heard.push_back("click " + std::to_string(I)); };
    Pager->OnTabRightClick = [&](TObject*, Integer I) { Heard.push_back("right " + std::to_string(I)); };
    Pager->OnChange = [&](TObject*) { Heard.push_back("change"); };
    TestClick(TabCentre(Pager, 1), VK_RBUTTON);
    TestClick(TabCentre(Pager, 2), VK_MBUTTON);
    TestClick(TabCentre(Pager, 2));
    EXPECT_EQ(Heard, (std::vector<std::string>{"right 1", "change", "click 2", "change"}));
    EXPECT_EQ(Pager->ActivePageIndex(), 2);
    bool Veto = true;
    Pager->OnChanging = [&](TObject*, Integer, Integer, bool& Allow) { Allow = !Veto; };
    TestClick(TabCentre(Pager, 0));
    EXPECT_EQ(Pager->ActivePageIndex(), 2);
}

TEST_F(PagerMouse, CheckBoxesToggleOnReleaseAndTheInsertButtonOnlyOnItself) {
    TVazOfficePager* Pager = AddPager({"A", "B"});
    Pager->SetActivePageIndex(0);
    Pager->VazPages(1)->SetShowCheckBox(true);
    std::vector<Integer> Toggled;
    Pager->OnTabCheckBoxClick = [&](TObject*, Integer I) { Toggled.push_back(I); };
    const TRect Box = Pager->GetCheckBoxRect(1);
    TestClick(At(Pager, Box.Left + 7, Box.Top + 7));
    EXPECT_TRUE(Pager->VazPages(1)->Checked());
    EXPECT_EQ(Toggled, (std::vector<Integer>{1}));

    Pager->ButtonSettings()->SetShowInsertButton(true);
    std::vector<TVazOfficePage*> Inserted;
    Pager->OnInsertPage = [&](TObject*, TVazOfficePage* Page) { Inserted.push_back(Page); };
    const TRect Insert = Pager->GetInsertButtonRect();
    const POINT On = At(Pager, Insert.Left + 5, Insert.Top + 5);
    TestMouseDown(On);
    TestMouseUp(At(Pager, 300, 150));
    EXPECT_TRUE(Inserted.empty());
    TestClick(On);
    ASSERT_EQ(Inserted.size(), 1u);
    EXPECT_EQ(Inserted[0]->Caption(), "VazOfficePage2");
    EXPECT_EQ(Pager->ActivePage(), Inserted[0]);
}

TEST_F(PagerMouse, TheActiveTabsCaptionIsEditedInPlace) {
    TVazOfficePager* Pager = AddPager({"Alpha", "Beta"});
    Pager->SetActivePageIndex(0);
    Pager->SetTabEdit(true);
    std::vector<String> Done;
    Pager->OnTabEditDone = [&](TObject*, Integer, String& Value) { Done.push_back(Value); };
    TestClick(TabCentre(Pager, 1));
    EXPECT_FALSE(Pager->PagerEdit()->Visible()) << "the first click only activates";
    TestClick(TabCentre(Pager, 1));
    ASSERT_TRUE(Pager->PagerEdit()->Visible());
    EXPECT_EQ(Pager->PagerEdit()->Text(), "Beta");
    const TRect Tab = Pager->GetTabRect(1);
    EXPECT_EQ(Pager->PagerEdit()->BoundsRect(), Rect(Tab.Left + 2, Tab.Top + 2, Tab.Right - 2, Tab.Bottom - 2));
    TestKeys({VK_END});
    TestText("s");
    EXPECT_EQ(Pager->VazPages(1)->Caption(), "Betas") << "a longer text shows at once";
    TestKeys({VK_ESCAPE});
    EXPECT_FALSE(Pager->PagerEdit()->Visible());
    EXPECT_EQ(Pager->VazPages(1)->Caption(), "Beta");
    EXPECT_EQ(Done, (std::vector<String>{"Beta"}));
}

TEST_F(PagerMouse, DraggingAnActiveTabReordersWithTheArrowShowingTheDrop) {
    TVazOfficePager* Pager = AddPager({"A", "B", "C"});
    Pager->SetActivePageIndex(0);
    Pager->SetTabReorder(true);
    Pager->VazPages(1)->SetLocked(true);
    TestMouseDown(TabCentre(Pager, 0));
    TestMouseMove(TabCentre(Pager, 1));
    TestMouseMove(TabCentre(Pager, 2));
    TArrowWindow* Arrow = Pager->ReorderIndicator();
    ASSERT_NE(Arrow, nullptr);
    EXPECT_TRUE(Arrow->Visible());
    EXPECT_EQ(Arrow->Dir, TArrowDirection::arrDown);
    const TRect C = Pager->GetTabRect(2);
    EXPECT_EQ(Arrow->BoundsRect().TopLeft(), Pager->ClientToScreen({C.Left + C.Width() / 2, C.Top - 9}));
    HRGN Region = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(Arrow->Handle(), Region), ERROR);
    EXPECT_TRUE(PtInRegion(Region, 5, 6)) << "the shaft";
    EXPECT_FALSE(PtInRegion(Region, 0, 0)) << "beside the shaft";
    DeleteObject(HGDIOBJ(Region));
    TestMouseUp(TabCentre(Pager, 2));
    EXPECT_EQ(Pager->VazPages(2)->Caption(), "A");
    EXPECT_EQ(Pager->ActivePageIndex(), 2);
    EXPECT_FALSE(Arrow->Visible());
    Pager->SetTabPosition(TTabPosition::tpLeft);
    EXPECT_EQ(Pager->ReorderIndicator(), nullptr) << "made again with the side's direction";
}

// ---------------------------------------------------------------------------------------------
// Dragging out

namespace {

class PagerDragOut : public PagerMouse {
protected:
    void SetUp() override {
        PagerMouse::SetUp();
        Pager = AddPager({"A", "B", "C"});
        Pager->SetActivePageIndex(0);
        Pager->SetAllowTabUndock(true);
        Pager->OnTabUnDock = [this](TObject*, TVazOfficePage* P) { Log("undock " + P->Caption()); };
        Pager->OnTabDock = [this](TObject*, TVazOfficePage* P) { Log("dock " + P->Caption()); };
        Start = TabCentre(Pager, 0);
        TestMouseDown(Start);
    }
    // Queues the moves that begin the drag and takes the tab below the strip.
    void QueueOut() {
        InjectMouseMove({Start.X + 6, Start.Y});
        InjectMouseMove({Start.X + 6, Start.Y + 80});
    }

    TVazOfficePager* Pager = nullptr;
    POINT Start;
};

}  // namespace

TEST_F(PagerDragOut, ATabDraggedOutFloatsAndDocksBackOverItsStrip) {
    QueueOut();
    InjectMouseMove({Start.X + 20, Start.Y + 90});
    InjectMouseMove({Start.X + 30, Start.Y});
    InjectMouseButton(VK_LBUTTON, false, {Start.X + 30, Start.Y});
    ProcessPendingMessages();
    EXPECT_EQ(FLog, (std::vector<std::string>{"undock A", "dock A"}));
    EXPECT_EQ(Pager->FloatingPageCount(), 0);
    EXPECT_EQ(Pager->ActivePage()->Caption(), "A");
    EXPECT_EQ(Pager->VazPageCount(), 3);
    EXPECT_FALSE(Pager->DraggingOut());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(PagerDragOut, AFloatingWindowFollowsTheMouseUntilReleased) {
    const TPoint C = Pager->ScreenToClient({Start.X + 6, Start.Y});  // where the drag began
    const TRect Tab = Pager->GetTabRect(0);
    const POINT Last{Start.X + 50, Start.Y + 120};
    QueueOut();
    InjectMouseMove(Last);
    InjectMouseButton(VK_LBUTTON, false, Last);
    ProcessPendingMessages();
    ASSERT_EQ(Pager->FloatingPageCount(), 1);
    TVazOfficePage* A = Pager->GetFloatingPages(0);
    TForm* Window = A->GetFloatingWindow();
    ASSERT_NE(Window, nullptr);
    EXPECT_TRUE(Window->Visible());
    EXPECT_NE(dynamic_cast<IFloatingPagerWindow*>(Window), nullptr);
    EXPECT_EQ(Window->BoundsRect().TopLeft(),
              TPoint(Last.X - (C.X + 4 - Tab.Left), Last.Y - (C.Y - Tab.Top + 28))) << "held by the grip";
    EXPECT_EQ(A->VazOfficePager()->ClonedOfPager(), Pager);
    EXPECT_EQ(Pager->ActivePage()->Caption(), "B");
    EXPECT_EQ(FLog, (std::vector<std::string>{"undock A"}));
}

namespace {

// Runs Action once from a timer while the drag-out loop waits for the mouse.
void DuringTheLoop(TComponent* Owner, TManualClock& Clock, std::function<void()> Action) {
    auto* Timer = new TTimer(Owner);
    Timer->SetInterval(1);
    Timer->SetOnTimer([Timer, Action](TObject*) {
        const std::function<void()> Run = Action;  // the handler goes with the timer
        delete Timer;
        Run();
    });
    Clock.Advance(20);  // timers wait at least 10 ms
}

}  // namespace

TEST_F(PagerDragOut, TheLoopEndsWhenTheCaptureGoesAndPassesAQuitOn) {
    DuringTheLoop(Form, FClock, [this] { SetCapture(Form->Handle()); });
    InjectMouseMove({Start.X + 6, Start.Y});
    ProcessPendingMessages();
    EXPECT_FALSE(Pager->DraggingOut());
    EXPECT_EQ(Pager->VazPageCount(), 3) << "no page lost";
    ReleaseCapture();

    TestMouseDown(Start);
    DuringTheLoop(Form, FClock, [] { PostQuitMessage(3); });
    InjectMouseMove({Start.X + 6, Start.Y});
    ProcessPendingMessages();
    EXPECT_FALSE(Pager->DraggingOut());
    MSG Quit;
    ASSERT_TRUE(PeekMessage(&Quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "posted again for the main loop";
    EXPECT_EQ(Quit.wParam, WPARAM(3));
}

TEST_F(PagerDragOut, APageFreedDuringTheLoopEndsIt) {
    TVazOfficePage* A = Pager->VazPages(0);
    DuringTheLoop(Form, FClock, [A] { delete A; });
    InjectMouseMove({Start.X + 6, Start.Y});
    ProcessPendingMessages();
    EXPECT_FALSE(Pager->DraggingOut());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Pager->VazPageCount(), 2);
}

TEST_F(PagerDragOut, APagerFreedDuringTheLoopEndsIt) {
    TestMouseUp(Start);
    DuringTheLoop(Form, FClock, [this] { delete Pager; });
    Pager->DragOutTab({}, Start.X, Start.Y, Pager->VazPages(0));  // returns without touching the freed pager
    EXPECT_EQ(Form->ControlCount(), 0);
    EXPECT_EQ(GetCapture(), nullptr);
}
