#include "tests/toolbars/DockFixture.h"

namespace {

class ToolBarPaintTest : public DockTest {
protected:
    // A styler with a plain background and no round corners unless asked.
    TCustomVazToolBarStyler* Styler(TColor Back, TColor Dock, bool Round = false) {
        auto* S = new TCustomVazToolBarStyler(Form);
        S->Color()->SetColor(Back);
        S->Color()->SetColorTo(clNone);
        S->DockColor()->SetColor(Dock);
        S->DockColor()->SetColorTo(clNone);
        S->SetRoundEdges(Round);
        return S;
    }
};

TEST_F(ToolBarPaintTest, ParentStylerFollowsTheDockPanelAndOffFallsBackToTheOwnStyler) {
    TVazDockPanel* P = AddPanel();
    TVazToolBar* T = DockTenButtons(P);
    TCustomVazToolBarStyler* Panel = Styler(clYellow, clGreen);
    TCustomVazToolBarStyler* Own = Styler(clAqua, clGreen);
    P->SetToolBarStyler(Panel);
    T->SetToolBarStyler(Own);
    EXPECT_EQ(T->CurrentToolBarStyler(), Panel) << "the panel's styler overrides the assigned one";
    T->SetParentStyler(false);
    EXPECT_EQ(T->CurrentToolBarStyler(), T->InternalToolBarStyler()) << "switching off drops the assigned one too";
    T->SetToolBarStyler(Own);
    EXPECT_EQ(T->CurrentToolBarStyler(), Own);
    delete Own;
    EXPECT_EQ(T->CurrentToolBarStyler(), T->InternalToolBarStyler()) << "a freed styler is forgotten";
    delete Panel;
    EXPECT_EQ(P->CurrentToolBarStyler()->Name(), "InternalStyler");
}

TEST_F(ToolBarPaintTest, BackgroundGripHandleAndCornersComeFromTheStyler) {
    TVazDockPanel* P = AddPanel();
    TVazToolBar* T = DockTenButtons(P);
    P->SetToolBarStyler(Styler(clYellow, clGreen, true));
    T->SetLeft(30);
    ProcessPendingMessages();
    const Integer W = T->Width();
    EXPECT_EQ(Pixel(T, 5, 12), COLORREF(clYellow)) << "the background between the grip's dots";
    EXPECT_EQ(Pixel(T, 4, 9), COLORREF(ColorToRGB(clBtnShadow))) << "a grip dot";
    EXPECT_EQ(Pixel(T, 0, 0), COLORREF(clGreen)) << "the rounded corner shows the panel";
    EXPECT_EQ(Pixel(T, 1, 1), COLORREF(clYellow));
    EXPECT_EQ(Pixel(T, W - 8, 2), COLORREF(0x9E9E9E)) << "the right handle's face starts in its first colour";

    T->SetFullSize(true);
    ProcessPendingMessages();
    EXPECT_EQ(Pixel(T, T->Width() - 5, 3), COLORREF(clGreen)) << "a full-size toolbar paints in the dock colours";
}

TEST_F(ToolBarPaintTest, HiddenGripGivesItsRoomToTheItems) {
    TVazDockPanel* P = AddPanel();
    TVazToolBar* T = DockTenButtons(P);
    T->SetName("Standard");  // the styler tells named controls only
    const Integer First = T->GetToolBarControls(0)->Left();
    T->SetDragGripStyle(TDragGripStyle::dsNone);
    EXPECT_LT(T->GetToolBarControls(0)->Left(), First);
}

TEST_F(ToolBarPaintTest, PartsUnderThePointerLightUp) {
    TVazDockPanel* P = AddPanel();
    TVazToolBar* T = DockTenButtons(P);
    TCustomVazToolBarStyler* S = Styler(clYellow, clGreen);
    S->SetRightHandleColorHot(clLime);
    S->SetRightHandleColorHotTo(clNone);
    P->SetToolBarStyler(S);
    const Integer W = T->Width();
    TestMouseMove(At(T, W - 6, 12));
    EXPECT_EQ(Pixel(T, W - 8, 12), COLORREF(clLime)) << "the hot right handle";
    TestMouseMove(At(T, W / 2, 30));
    EXPECT_EQ(Pixel(T, W - 8, 2), COLORREF(0x9E9E9E)) << "back to normal once the pointer left";

    T->SetToolBarFloating(TPoint(300, 300));
    ProcessPendingMessages();
    TRect Close;
    T->GetCloseButtonRect(Close);
    const Integer X = Close.Left + 4, Y = Close.Top + 4 + 7;  // a pixel of the cross
    EXPECT_EQ(Pixel(T, X, Y), COLORREF(clWhite));
    TestMouseMove(At(T, Close.Left + 2, Close.Top + 2));
    EXPECT_EQ(Pixel(T, X, Y), COLORREF(clBlack)) << "the cross is black only while hot";
}

}  // namespace
