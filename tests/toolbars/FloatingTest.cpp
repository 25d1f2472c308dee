#include "tests/toolbars/DockFixture.h"
#include "toolbars/VazToolBarButtons.h"

namespace {

using FloatingTest = DockTest;

POINT OnGrip(TVazCustomToolBar* T) { return T->ClientToScreen({3, 10}); }

class FloatingToolBarTest : public DockTest {
protected:
    void SetUp() override {
        DockTest::SetUp();
        Top = AddPanel();
        Bottom = AddPanel(TDockAlign::daBottom);
        T = Dock(Top, 100);
        T->OnUnDocked = [this](TObject*) { Log("undocked"); };
        T->OnDocked = [this](TObject*, TVazDockPanel*) { Log("docked"); };
        Wnd = T->Handle();
        // Torn off into the middle of the form: no panel there.
        TestDrag(OnGrip(T), Form->ClientToScreen({150, 150}), 1);
    }

    TVazDockPanel* Top = nullptr;
    TVazDockPanel* Bottom = nullptr;
    TVazToolBar* T = nullptr;
    HWND Wnd = nullptr;
};

TEST_F(FloatingToolBarTest, TornOffTheToolBarFloatsInItsWindowUnderThePointer) {
    ASSERT_EQ(T->GetToolBarState(), TToolBarState::tsFloating);
    TFloatingWindow* W = T->FloatingWindow();
    ASSERT_NE(W, nullptr);
    EXPECT_EQ(T->Parent(), W);
    EXPECT_EQ(T->Handle(), Wnd);
    EXPECT_EQ(FLog, std::vector<std::string>{"undocked"});
    // Floating, it has no grip and no right handle: its content and 2 on each side.
    EXPECT_EQ(T->BoundsRect(), Bounds(3, 3, 2 + 77 + 2, 26 + 16));
    EXPECT_EQ(W->BoundsRect(), Bounds(Form->ClientToScreen({150, 150}).X, Form->ClientToScreen({150, 150}).Y, 87, 48));
    EXPECT_TRUE(IsWindowVisible(W->Handle()));
    EXPECT_EQ(T->GetPosition(), W->BoundsRect().TopLeft());
    EXPECT_EQ(Top->VazToolBarCount(), 0);
    EXPECT_EQ(T->LastDock(), Top);
    EXPECT_EQ(GetCapture(), nullptr);
    // The frame in the border colour, square at its inner corners.
    ProcessPendingMessages();
    EXPECT_EQ(WindowPixel(W->Handle(), 1, 1) & 0xFFFFFF, 0x6D6D6Du);
    EXPECT_EQ(WindowPixel(W->Handle(), 2, 2) & 0xFFFFFF, 0x6D6D6Du);
    EXPECT_EQ(WindowPixel(W->Handle(), 86, 47) & 0xFFFFFF, 0x6D6D6Du);
}

TEST_F(FloatingToolBarTest, DraggedByItsCaptionTheWindowFollowsAndDocksOverAPanel) {
    TFloatingWindow* W = T->FloatingWindow();
    const TRect Before = W->BoundsRect();
    // The caption left of the toolbar's content (laid out below it later).
    TestDrag(T->ClientToScreen({5, 5}), T->ClientToScreen({35, 25}), 1);
    EXPECT_EQ(W->BoundsRect(), Bounds(Before.Left + 30, Before.Top + 20, 87, 48));
    FLog.clear();
    TestDrag(T->ClientToScreen({5, 5}), Bottom->ClientToScreen({100, 1}), 1);
    EXPECT_EQ(T->Parent(), Bottom);
    EXPECT_EQ(T->Handle(), Wnd);
    EXPECT_EQ(T->GetToolBarState(), TToolBarState::tsDocked);
    EXPECT_EQ(T->Height(), 26);
    EXPECT_EQ(T->FloatingWindow(), nullptr);
    EXPECT_EQ(FLog, std::vector<std::string>{"docked"});
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(FloatingToolBarTest, WindowFollowsItsFormWithinFortyMillisecondsUnlessClosed) {
    TFloatingWindow* W = T->FloatingWindow();
    Form->Hide();
    AdvanceClock(40);
    EXPECT_FALSE(W->Visible());
    Form->Show();
    AdvanceClock(40);
    EXPECT_TRUE(W->Visible());
    T->SetVisible(false);  // closed by the user
    EXPECT_FALSE(W->Visible());
    Form->Hide();
    AdvanceClock(40);
    Form->Show();
    AdvanceClock(40);
    EXPECT_FALSE(W->Visible());
    T->SetVisible(true);
    EXPECT_TRUE(W->Visible());
}

TEST_F(FloatingToolBarTest, CloseButtonActsOnlyWhenReleasedOverIt) {
    int Closed = 0;
    T->OnClose = [&](TObject*) { ++Closed; };
    TRect Close;
    T->GetCloseButtonRect(Close);
    const POINT OnClose = T->ClientToScreen({Close.Left + 4, Close.Top + 4});
    TestDrag(OnClose, T->ClientToScreen({30, 30}), 1);
    EXPECT_TRUE(T->Visible());
    EXPECT_EQ(Closed, 0);
    TestClick(OnClose);
    EXPECT_FALSE(T->Visible());
    EXPECT_FALSE(T->FloatingWindow()->Visible());
    EXPECT_EQ(Closed, 1);
}

TEST_F(FloatingToolBarTest, LeavingTheToolBarLetsGoOfThePressedCloseButton) {
    TRect Close;
    T->GetCloseButtonRect(Close);
    const POINT OnClose = T->ClientToScreen({Close.Left + 4, Close.Top + 4});
    TestMouseDown(OnClose);
    TestMouseMove(Form->ClientToScreen({10, 150}));
    TestMouseMove(OnClose);
    TestMouseUp(OnClose);
    EXPECT_TRUE(T->Visible());
}

TEST_F(FloatingToolBarTest, AutoDockOnCloseDocksItWhereItWas) {
    T->SetAutoDockOnClose(true);
    TRect Close;
    T->GetCloseButtonRect(Close);
    TestClick(T->ClientToScreen({Close.Left + 4, Close.Top + 4}));
    EXPECT_EQ(T->Parent(), Top);
    EXPECT_TRUE(T->Visible());
    ProcessPendingMessages();
    EXPECT_EQ(T->FloatingWindow(), nullptr);
}

TEST_F(FloatingToolBarTest, ClosingTheWindowHidesTheToolBarToo) {
    TFloatingWindow* W = T->FloatingWindow();
    SendMessage(W->Handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(W->Visible());
    EXPECT_FALSE(T->Visible());
}

TEST_F(FloatingTest, FloatingOnRequestAndDockingBack) {
    auto* Never = new TVazToolBar(Form);
    Never->SetParent(Form);
    Never->SetToolBarFloating({300, 300});
    EXPECT_EQ(Never->GetToolBarState(), TToolBarState::tsFixed);
    EXPECT_EQ(Never->FloatingWindow(), nullptr);

    TVazDockPanel* Left = AddPanel(TDockAlign::daLeft);
    TVazToolBar* T = Dock(Left, 100);
    T->SetToolBarFloating({300, 300});
    ASSERT_EQ(T->GetToolBarState(), TToolBarState::tsFloating);
    EXPECT_FALSE(T->IsVertical());
    EXPECT_EQ(T->Height(), 77 + 4 + 16);  // its tallest content + 4, and the caption
    EXPECT_EQ(T->GetPosition(), TPoint(300, 300));
    T->SetToolBarFloating({320, 310});
    EXPECT_EQ(T->GetPosition(), TPoint(320, 310));
    // A floating toolbar stays free to float and unlocked.
    T->SetAllowFloating(false);
    T->SetLocked(true);
    EXPECT_TRUE(T->AllowFloating());
    EXPECT_FALSE(T->Locked());
    T->Dock(Left);
    EXPECT_EQ(T->VazDockPanel(), Left);
    EXPECT_TRUE(T->IsVertical());
    EXPECT_EQ(T->FloatingWindow(), nullptr);
    ProcessPendingMessages();
}

TEST_F(FloatingTest, DraggingAnEdgeOfTheWindowChangesTheRows) {
    TVazToolBar* T = DockTenButtons(AddPanel());
    T->SetToolBarFloating({300, 200});
    T->SetFloatingRows(2);
    TFloatingWindow* W = T->FloatingWindow();
    ASSERT_EQ(W->BoundsRect(), Bounds(300, 200, 125, 74));
    const auto At = [W](Integer X, Integer Y) { return W->ClientToScreen({X, Y}); };
    // The right edge, pressed a pixel inside: 3 px beyond it change nothing, 6 px take a row away
    // (the window gets wider and lower).
    TestDrag(At(124, 30), At(128, 30), 1);
    EXPECT_EQ(T->FloatingRows(), 2);
    TestDrag(At(124, 30), At(131, 30), 1);
    EXPECT_EQ(T->FloatingRows(), 1);
    EXPECT_EQ(W->BoundsRect(), Bounds(300, 200, 240, 48));
    // The left edge moved inward adds a row and keeps the window's right edge.
    TestDrag(At(1, 30), At(8, 30), 1);
    EXPECT_EQ(T->FloatingRows(), 2);
    EXPECT_EQ(W->BoundsRect(), Bounds(300 + 240 - 125, 200, 125, 74));
    // The bottom edge moved down adds a row.
    TestDrag(At(60, 73), At(60, 81), 1);
    EXPECT_EQ(T->FloatingRows(), 3);
    TestMouseMove(At(W->Width() - 2, 30));
    EXPECT_EQ(W->Cursor(), crSizeWE);
}

TEST_F(FloatingTest, WindowTakesItsFrameAndColourFromTheStyler) {
    TVazToolBar* T = Dock(AddPanel(), 100);
    TCustomVazToolBarStyler* Styler = T->CurrentToolBarStyler();
    Styler->SetFloatingWindowBorderWidth(4);
    Styler->SetFloatingWindowBorderColor(clNavy);
    T->SetToolBarFloating({300, 200});
    TFloatingWindow* W = T->FloatingWindow();
    ASSERT_NE(W, nullptr);
    EXPECT_EQ(W->BorderWidth(), 4);
    EXPECT_EQ(W->BorderColor(), clNavy);
    const TColor Expected = Styler->Color()->ColorTo() == clNone ? Styler->Color()->Color() : Styler->Color()->ColorTo();
    EXPECT_EQ(W->Color(), Expected);
    EXPECT_EQ(T->BoundsRect().TopLeft(), TPoint(5, 5));
    EXPECT_EQ(W->Width(), T->Width() + 10);
}

// A button turned with its vertical toolbar turns back when the toolbar floats: the row is as
// high as the button is then.
TEST_F(FloatingTest, FloatingRowFitsAButtonTurnedBack) {
    auto* T = new TVazToolBar(Form);
    T->SetParent(AddPanel(TDockAlign::daLeft));
    auto* B = new TVazToolBarButton(Form);
    B->SetCaption("A long caption");
    B->SetShowCaption(true);
    B->SetParent(T);
    ASSERT_TRUE(B->Rotated());
    ASSERT_GT(B->Height(), B->Width());
    T->SetToolBarFloating({300, 200});
    ASSERT_FALSE(B->Rotated());
    EXPECT_EQ(T->Height(), std::max(26, B->Height() + 4) + 16);
}

}  // namespace
