#include "tests/toolbars/DockFixture.h"
#include "tests/toolbars/FakeRibbonPager.h"
#include "toolbars/VazToolBarButtons.h"

namespace {

using ToolBarDragTest = DockTest;

// A point on a toolbar's grip, on the screen.
POINT OnGrip(TVazCustomToolBar* T) { return T->ClientToScreen({3, 10}); }
POINT Moved(POINT P, Integer DX, Integer DY) { return {P.X + DX, P.Y + DY}; }

TEST_F(ToolBarDragTest, GripDragsAlongTheRowAndIntoTheNextRow) {
    TVazDockPanel* P = AddPanel();
    auto [A, B] = InOneRow(P, {100, 100});
    Dock(P, 100);
    TestDrag(OnGrip(B), Moved(OnGrip(B), 60, 0), 1);
    EXPECT_EQ(B->Left(), 105 + 60);
    EXPECT_FALSE(B->Dragging());
    EXPECT_EQ(GetCapture(), nullptr);
    // Down by a row: the pointer leaves the toolbar below by 20 px.
    TestDrag(OnGrip(A), Moved(OnGrip(A), 0, 36), 1);
    EXPECT_EQ(A->Row(), 1);
    EXPECT_EQ(P->RowCount(), 2);
}

TEST_F(ToolBarDragTest, OnlyTheLeftButtonOnTheGripOfAnUnlockedToolBarDrags) {
    TVazDockPanel* P = AddPanel();
    Dock(P, 100);
    TVazToolBar* B = Dock(P, 100);
    P->Rows()->MoveToolBarToRow(B, 0);
    const Integer Left = B->Left();
    TestDrag(OnGrip(B), Moved(OnGrip(B), 60, 0), 1, VK_RBUTTON);
    TestDrag(Moved(OnGrip(B), 20, 0), Moved(OnGrip(B), 80, 0), 1);
    B->SetLocked(true);
    TestDrag(OnGrip(B), Moved(OnGrip(B), 60, 0), 1);
    EXPECT_EQ(B->Left(), Left);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ToolBarDragTest, DraggedOutOfItsPanelTheToolBarDocksInAnotherKeepingItsWindow) {
    TVazDockPanel* Top = AddPanel();
    TVazDockPanel* Bottom = AddPanel(TDockAlign::daBottom);
    TVazToolBar* T = Dock(Top, 100);
    Dock(Bottom, 100);
    const HWND Wnd = T->Handle();
    TVazDockPanel* DockedTo = nullptr;
    T->OnDocked = [&](TObject*, TVazDockPanel* Panel) { DockedTo = Panel; };
    TestDrag(OnGrip(T), Bottom->ClientToScreen({150, 10}), 1);
    EXPECT_EQ(T->Parent(), Bottom);
    EXPECT_EQ(T->VazDockPanel(), Bottom);
    EXPECT_EQ(DockedTo, Bottom);
    EXPECT_EQ(T->Handle(), Wnd);
    EXPECT_EQ(Top->VazToolBarCount(), 0);
    EXPECT_EQ(Bottom->RowCount(), 2);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(T->Dragging());
}

TEST_F(ToolBarDragTest, DockableSidesModeAndFloatingPermissionFilterThePanels) {
    enum class TEnd { InBottom, Floating, InTop };
    struct TCase {
        const char* Name;
        TDockableTo Sides;
        TDockMode Mode;
        bool AllowFloating, CanFloat;
        TEnd End;
    };
    using enum TDockAlign;
    const TCase Cases[] = {
        {"all", {daTop, daBottom}, TDockMode::dmAll, true, true, TEnd::InBottom},
        {"not to the bottom: floats", {daTop, daLeft}, TDockMode::dmAll, true, true, TEnd::Floating},
        {"the form's own panels", {daTop, daBottom}, TDockMode::dmAllParentDockPanels, true, true, TEnd::InBottom},
        {"only its own panel: floats", {daTop, daBottom}, TDockMode::dmParentDockPanelOnly, true, true, TEnd::Floating},
        {"OnCanFloat says no", {daTop}, TDockMode::dmAll, true, false, TEnd::InTop},
        {"never leaves", {daTop, daBottom}, TDockMode::dmAll, false, true, TEnd::InTop},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TVazDockPanel* Top = AddPanel();
        TVazDockPanel* Bottom = AddPanel(TDockAlign::daBottom);
        TVazToolBar* T = Dock(Top, 100);
        T->SetDockableTo(Case.Sides);
        T->SetDockMode(Case.Mode);
        T->SetAllowFloating(Case.AllowFloating);
        T->OnCanFloat = [&](TObject*, bool& Allow) { Allow = Case.CanFloat; };
        TestDrag(OnGrip(T), Bottom->ClientToScreen({150, 1}), 1);
        switch (Case.End) {
            case TEnd::InBottom: EXPECT_EQ(T->Parent(), Bottom); break;
            case TEnd::InTop: EXPECT_EQ(T->Parent(), Top); break;
            case TEnd::Floating:
                EXPECT_EQ(T->GetToolBarState(), TToolBarState::tsFloating);
                EXPECT_EQ(T->Parent(), T->FloatingWindow());
                break;
        }
        delete T;
        delete Top;
        delete Bottom;
        ProcessPendingMessages();
    }
}

TEST_F(ToolBarDragTest, QuitDuringTheDragEndsItAndIsPostedAgain) {
    TVazDockPanel* P = AddPanel();
    TVazToolBar* T = Dock(P, 100);
    TMessageLog Log;
    PostQuitMessage(7);
    TestMouseDown(OnGrip(T));  // the drag's loop finds nothing but the quit
    EXPECT_FALSE(T->Dragging());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(Log.Messages(T->Handle(), {WM_CAPTURECHANGED}).empty());
    MSG Msg;
    ASSERT_TRUE(PeekMessage(&Msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(Msg.wParam, 7u);
    TestMouseUp(OnGrip(T));
}

TEST_F(ToolBarDragTest, LosingTheCaptureEndsTheDrag) {
    TVazDockPanel* Top = AddPanel();
    TVazDockPanel* Bottom = AddPanel(TDockAlign::daBottom);
    TVazToolBar* T = Dock(Top, 100);
    T->OnDocked = [](TObject*, TVazDockPanel*) { ReleaseCapture(); };
    // The first step docks it (the loop reads the cursor, already at its end); the later ones
    // would move it along its new row.
    TestDrag(OnGrip(T), Bottom->ClientToScreen({150, 1}), 4);
    EXPECT_EQ(T->Parent(), Bottom);
    EXPECT_FALSE(T->Dragging());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(T->Left(), 3);  // the later steps no longer moved it
}

// Only a click away from the grip and the right handle is a click on the toolbar; the right handle
// and the caption's option indicator tell the application where the drop-down goes.
TEST_F(ToolBarDragTest, OwnPartsTakeTheirClicksAndReportTheOptionPoint) {
    TVazDockPanel* P = AddPanel();
    auto* T = new TVazToolBar(Form);
    T->SetParent(P);
    int Clicks = 0;
    T->OnClick = [&](TObject*) { ++Clicks; };
    std::vector<std::pair<TPoint, TPoint>> Options;
    T->OnOptionClick = [&](TObject*, TPoint Client, TPoint Screen) { Options.emplace_back(Client, Screen); };
    const auto Below = [&] { return TPoint(T->Left() + T->Width() - 12, T->Top() + T->Height() + 1); };
    TestClick(OnGrip(T));
    TestClick(T->ClientToScreen({T->Width() - 5, 10}));
    EXPECT_EQ(Clicks, 0);
    ASSERT_EQ(Options.size(), 1u);
    EXPECT_EQ(Options[0], std::pair(Below(), P->ClientToScreen(Below())));
    TestClick(T->ClientToScreen({25, 10}));
    EXPECT_EQ(Clicks, 1);

    T->SetShowCaption(true);
    T->SetShowRightHandle(false);
    TRect Indicator;
    T->GetCaptionOptionRect(Indicator);
    TestClick(T->ClientToScreen(Indicator.TopLeft()));
    ASSERT_EQ(Options.size(), 2u);
    EXPECT_EQ(Options[1], std::pair(Below(), P->ClientToScreen(Below())));
}

TEST_F(ToolBarDragTest, PointerOverTheGripOfAnUnlockedToolBarShowsItMoves) {
    auto* T = new TVazToolBar(Form);
    T->SetParent(AddPanel());
    TestMouseMove(OnGrip(T));
    EXPECT_EQ(T->Cursor(), crSizeAll);
    TestMouseMove(T->ClientToScreen({25, 10}));
    EXPECT_EQ(T->Cursor(), crDefault);
    T->SetLocked(true);
    TestMouseMove(OnGrip(T));
    EXPECT_EQ(T->Cursor(), crDefault);
}

// On a ribbon that asks for it, a disabled item under the pointer lends the toolbar its hint.
TEST_F(ToolBarDragTest, DisabledItemOnARibbonShowsItsHint) {
    auto* Pager = new TFakePager(Form);
    Pager->SetParent(Form);
    Pager->SetBounds(0, 0, 400, 120);
    auto* Page = new TCustomRibbonPage(Form);
    Page->SetParent(Pager);
    Page->SetBounds(0, 0, 400, 100);
    Pager->SetActivePage(Page);
    auto* T = new TVazToolBar(Form);
    T->SetParent(Page);
    T->SetHint("Group");
    auto* B = new TVazToolBarButton(Form);
    B->SetParent(T);
    B->SetHint("Not now");
    B->SetShowHint(true);
    B->SetEnabled(false);
    ProcessPendingMessages();
    const auto HintOver = [&](TControl* C) {
        TestMouseMove(C->ClientToScreen({C->Width() / 2, C->Height() / 2}));
        THintInfo Info;
        Info.HintStr = T->Hint();
        T->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&Info));
        return Info.HintStr;
    };
    EXPECT_EQ(HintOver(B), "Group") << "the pager does not ask for it";
    Pager->SetShowDisabledControlsHint(true);
    EXPECT_EQ(HintOver(B), "Not now");
    THintInfo Info;
    Info.CursorPos = TPoint(B->Left() + 2, B->Top() + 3);
    T->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&Info));
    EXPECT_EQ(Info.HintControl, B);
    EXPECT_EQ(Info.CursorPos, TPoint(2, 3));
    EXPECT_EQ(Info.CursorRect, B->ClientRect());
    B->SetEnabled(true);
    EXPECT_EQ(HintOver(B), "Group");
}

}  // namespace
