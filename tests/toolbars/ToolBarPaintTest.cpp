#include "tests/toolbars/DockFixture.h"
#include "tests/toolbars/RibbonFixture.h"
#include "controls/VazGlowButton.h"
#include "toolbarlook/VazToolBarMessages.h"
#include "toolbars/VazToolBarContainer.h"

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

// The squeezed toolbar's right handle: chevron and option arrow in the caption-text colour, or
// with round edges embossed (black over a white copy one pixel right and lower) with the handle's
// outer corners in the panel's colour.
TEST_F(ToolBarPaintTest, RoundEdgedRightHandleEmbossesItsMarks) {
    struct {
        bool Round;
        COLORREF Mark, Copy;
        Integer TipRight, TipBottom;  // the option arrow's tip from the right and the bottom
    } const Cases[] = {{false, COLORREF(clRed), COLORREF(clNavy), 6, 6}, {true, COLORREF(clBlack), COLORREF(clWhite), 8, 7}};
    TVazDockPanel* P = AddPanel();
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Round);
        TVazToolBar* T = DockTenButtons(P);
        TCustomVazToolBarStyler* S = Styler(clYellow, clGreen, Case.Round);
        S->SetRightHandleColor(clNavy);
        S->SetRightHandleColorTo(clNone);
        S->ButtonAppearance()->SetCaptionTextColor(clRed);
        S->ButtonAppearance()->SetBorderColor(clNone);
        P->SetToolBarStyler(S);
        {
            TBoundChangeGuard Guard(T);
            T->SetWidth(150);  // squeezed: items are hidden
        }
        ProcessPendingMessages();
        const Integer W = T->Width(), H = T->Height();
        EXPECT_EQ(Pixel(T, W - 7, 5), Case.Mark) << "the chevron's first stroke";
        EXPECT_EQ(Pixel(T, W - 3, 9), Case.Copy) << "beside the chevron's tip";
        EXPECT_EQ(Pixel(T, W - Case.TipRight, H - Case.TipBottom), Case.Mark) << "the option arrow's tip";
        EXPECT_EQ(Pixel(T, W - Case.TipRight + 1, H - Case.TipBottom + 1), Case.Copy) << "below it";
        if (Case.Round) {
            EXPECT_EQ(Pixel(T, W - 2, 2), COLORREF(clGreen)) << "the handle rounds the toolbar's end";
        }
        delete T;
    }
}

// The caption's option indicator, shown instead of a right handle, takes the glow set's hot and
// down faces: fading in and out with a glow interval, at once without one.
TEST_F(ToolBarPaintTest, CaptionOptionIndicatorGlows) {
    const Integer OldSpeed = GlowSpeed;
    TVazDockPanel* P = AddPanel();
    TCustomVazToolBarStyler* S = Styler(clYellow, clGreen);
    S->CaptionAppearance()->SetCaptionColor(clWhite);
    S->CaptionAppearance()->SetCaptionColorTo(clNone);
    TGlowButtonAppearance* G = S->GlowButtonAppearance();
    G->SetColorHot(clLime);
    G->SetColorDown(clRed);
    for (auto Set : {&TGlowButtonAppearance::SetColorHotTo, &TGlowButtonAppearance::SetColorMirrorHot,
                     &TGlowButtonAppearance::SetColorMirrorHotTo, &TGlowButtonAppearance::SetBorderColorHot,
                     &TGlowButtonAppearance::SetColorDownTo, &TGlowButtonAppearance::SetColorMirrorDown,
                     &TGlowButtonAppearance::SetColorMirrorDownTo, &TGlowButtonAppearance::SetBorderColorDown})
        (G->*Set)(clNone);
    P->SetToolBarStyler(S);
    TVazToolBar* T = DockTenButtons(P);
    T->SetShowRightHandle(false);
    T->SetShowCaption(true);
    ProcessPendingMessages();
    TRect R;
    T->GetCaptionOptionRect(R);
    ASSERT_GE(R.Left, 0);
    const POINT On = At(T, (R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2), Off = At(T, R.Left - 30, (R.Top + R.Bottom) / 2);  // on the caption band
    const auto Face = [&] { return Pixel(T, (R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2); };
    const COLORREF White = COLORREF(clWhite), Lime = COLORREF(clLime), Red = COLORREF(clRed);
    const auto Ticks = [](Integer N) {
        for (Integer I = 0; I < N; ++I) AdvanceClock(20);
    };

    GlowSpeed = 0;
    TestMouseMove(On);
    EXPECT_EQ(Face(), Lime) << "no glow interval: hot at once";
    TestMouseDown(On);
    EXPECT_EQ(Face(), Red);
    TestMouseUp(On);
    EXPECT_EQ(Face(), Lime);
    TestMouseMove(Off);
    EXPECT_EQ(Face(), White);

    GlowSpeed = 20;
    TestMouseMove(On);
    EXPECT_EQ(Face(), White) << "the hover glow starts from the caption";
    Ticks(2);
    EXPECT_NE(Face(), White);
    EXPECT_NE(Face(), Lime) << "half way";
    Ticks(10);
    EXPECT_EQ(Face(), Lime);
    TestMouseDown(On);
    EXPECT_EQ(Face(), Lime) << "the push glow starts from the hot face";
    Ticks(10);
    EXPECT_EQ(Face(), Red);
    TestMouseUp(On);
    Ticks(10);
    EXPECT_EQ(Face(), Lime) << "released: back to hot";
    TestMouseMove(Off);
    EXPECT_EQ(Face(), Lime) << "the fade out starts from the hot face";
    Ticks(10);
    EXPECT_EQ(Face(), White);
    GlowSpeed = OldSpeed;
}

// A ribbon group on a pager's page, painted in solid colours so that each source shows: the
// styler's mirror colours (Color to ColorTo in a top band as high as a bottom caption leaves
// room for), a tab group's look, or the pager's tones.
class RibbonPaintTest : public RibbonTest {
protected:
    void SetUp() override {
        RibbonTest::SetUp();
        Styler = new TCustomVazToolBarStyler(Form);
        TMirrorGradient* M = Styler->Color()->Mirror();
        M->SetColor(clRed), M->SetColorTo(clRed), M->SetColorMirror(clTeal), M->SetColorMirrorTo(clTeal);
        TMirrorGradient* H = Styler->ColorHot()->Mirror();
        H->SetColor(clLime), H->SetColorTo(clLime), H->SetColorMirror(clLime), H->SetColorMirrorTo(clLime);
        Styler->ColorHot()->SetColor(clLime);  // without one the glow does not fade
        Styler->SetBorderColor(clNone);
        Styler->SetBorderColorHot(clNone);
        Bar = Group(Page, 10, 120);
        Bar->SetParentStyler(false);
        Bar->SetToolBarStyler(Styler);
    }

    void TearDown() override {
        GlowSpeed = OldGlowSpeed;
        RibbonTest::TearDown();
    }

    COLORREF Back(Integer Y) { return Pixel(Bar, Bar->Width() / 2, Y); }

    TCustomVazToolBarStyler* Styler = nullptr;
    TVazToolBar* Bar = nullptr;
    const Integer OldGlowSpeed = GlowSpeed;
};

TEST_F(RibbonPaintTest, GroupBackgroundFromMirrorColoursTabGroupOrTones) {
    EXPECT_EQ(Back(8), COLORREF(clTeal)) << "caption on top: no top band";
    for (Integer Y = 4; Y < 16; ++Y) EXPECT_EQ(Pixel(Bar, 4, Y), COLORREF(clTeal)) << "no grip on a page, row " << Y;
    Bar->SetCaptionPosition(TCaptionPosition::cpBottom);
    Bar->SetBounds(10, 5, 120, 80);
    ProcessPendingMessages();
    EXPECT_EQ(Back(15), COLORREF(clRed)) << "top 5: a band of 17";
    EXPECT_EQ(Back(19), COLORREF(clTeal));
    Bar->SetBounds(10, 30, 120, 60);
    ProcessPendingMessages();
    EXPECT_EQ(Back(8), COLORREF(clTeal)) << "top 30: no band";

    TToolBarAppearance* InGroup = Pager->AddTabGroup(0, 0)->ToolBarAppearance();
    InGroup->Color()->SetColor(clYellow);
    InGroup->Color()->SetColorTo(clNone);
    Bar->Invalidate();
    EXPECT_EQ(Back(8), COLORREF(clYellow)) << "in a tab group";
    Pager->FOffice2013 = true;
    Bar->Invalidate();
    EXPECT_EQ(Back(8), COLORREF(clTeal)) << "Office tones use no tab-group colours";

    Pager->FItones = true;
    Pager->FToolBarAppearance = std::make_unique<TToolBarAppearance>();
    Pager->FToolBarAppearance->Color()->SetColor(clFuchsia);
    Pager->FToolBarAppearance->Color()->SetColorTo(clNone);
    Pager->FToolBarAppearance->SetBorderColor(clBlue);
    Bar->Invalidate();
    EXPECT_EQ(Back(8), COLORREF(clFuchsia)) << "the pager's tones";
    EXPECT_EQ(Pixel(Bar, Bar->Width() - 1, Bar->Height() / 2), COLORREF(clBlue)) << "the group separator";
    EXPECT_EQ(Pixel(Bar, 0, Bar->Height() / 2), COLORREF(clFuchsia)) << "no frame";
}

TEST_F(RibbonPaintTest, CaptionFromTabGroupOrTones) {
    Bar->SetShowCaption(true);
    Styler->CaptionAppearance()->SetCaptionColor(clWhite);
    Styler->CaptionAppearance()->SetCaptionColorTo(clNone);
    TRect C;
    Bar->GetCaptionRect(C);
    const auto Band = [&] { return Pixel(Bar, 4, (C.Top + C.Bottom) / 2); };
    EXPECT_EQ(Band(), COLORREF(clWhite));
    TGroupAppearance* Tab = Pager->AddTabGroup(0, 0);
    Tab->CaptionAppearance()->SetCaptionColor(clYellow);
    Tab->CaptionAppearance()->SetCaptionColorTo(clNone);
    Bar->Invalidate();
    EXPECT_EQ(Band(), COLORREF(clYellow)) << "the tab group's caption";
    Pager->FItones = true;
    Pager->FToolBarAppearance = std::make_unique<TToolBarAppearance>();
    Pager->FToolBarAppearance->Color()->SetColor(clFuchsia);
    Bar->Invalidate();
    EXPECT_EQ(Band(), COLORREF(clFuchsia)) << "the tones fill the caption flat";
}

// Entering a group lights it up in the styler's hot colours: fading with a glow interval, at
// once without one; leaving takes it back.
TEST_F(RibbonPaintTest, HoverGlowLightsTheGroup) {
    const POINT In = At(Bar, Bar->Width() / 2, 8), Out = At(Page, 300, 50);
    GlowSpeed = 0;
    TestMouseMove(In);
    EXPECT_EQ(Back(8), COLORREF(clLime)) << "at once";
    TestMouseMove(Out);
    EXPECT_EQ(Back(8), COLORREF(clTeal));

    GlowSpeed = 20;
    TestMouseMove(In);
    EXPECT_EQ(Back(8), COLORREF(clTeal)) << "the fade starts from the normal colours";
    AdvanceClock(20), AdvanceClock(20);
    EXPECT_NE(Back(8), COLORREF(clTeal));
    EXPECT_NE(Back(8), COLORREF(clLime)) << "half way";
    for (Integer I = 0; I < 5; ++I) AdvanceClock(20);
    EXPECT_EQ(Back(8), COLORREF(clLime));
    TestMouseMove(Out);
    for (Integer I = 0; I < 7; ++I) AdvanceClock(20);
    EXPECT_EQ(Back(8), COLORREF(clTeal));
}

// The group's end: a frame, or with the scenic ribbon a separator line at its right edge, drawn
// as a glassy gradient from the top while the pager's glass is in use.
TEST_F(RibbonPaintTest, GroupEndsInAFrameOrASeparator) {
    struct {
        bool Scenic, Glass;
        bool Frame, Line, GlassTop;
    } const Cases[] = {{false, false, true, false, false}, {true, false, false, true, false}, {true, true, false, false, true}};
    Styler->SetBorderColor(clBlue);
    Styler->SetRoundEdges(false);
    Bar->SetShowRightHandle(false);
    for (const auto& Case : Cases) {
        SCOPED_TRACE(testing::Message() << Case.Scenic << Case.Glass);
        SetScenicRibbonFlag(Case.Scenic);
        Pager->FIsAeroVista = Case.Glass;
        Pager->SetTabGlass(Case.Glass);
        Bar->Invalidate();
        const Integer W = Bar->Width(), Mid = Bar->Height() / 2;
        EXPECT_EQ(Pixel(Bar, 0, Mid) == COLORREF(clBlue), Case.Frame);
        EXPECT_EQ(Pixel(Bar, W - 2, Mid) == COLORREF(clBlue), Case.Line);
        EXPECT_EQ(Pixel(Bar, W - 2, 2) != COLORREF(clTeal), Case.GlassTop);
    }
    SetScenicRibbonFlag(false);
    Pager->SetTabGlass(false);
}

// The page's tones reach the group's glow buttons, also those in a container; taking them back
// leaves the buttons transparent. Before any look with tones nothing changes.
TEST_F(RibbonPaintTest, ColorTonesReachTheGlowButtons) {
    TVazGlowButton* Direct = Glow(Bar, 4, 4);
    auto* Container = new TVazToolBarContainer(Form);
    Container->SetParent(Bar);
    Container->SetBounds(50, 4, 60, 30);
    TVazGlowButton* Contained = Glow(Bar, 0, 0);
    Contained->SetParent(Container);
    const TColorTones OldTones = MetroTones;
    Pager->FItones = true;
    MetroTones = ClearTones();
    ASSERT_NE(Direct->Appearance()->ColorTo(), clNone);
    Bar->ApplyColorTones();
    EXPECT_NE(Direct->Appearance()->ColorTo(), clNone) << "no tones yet";

    MetroTones = CreateMetroTones(true, TColor(0x7A4A2B), clWhite);
    Bar->ApplyColorTones();
    EXPECT_EQ(Direct->Appearance()->ColorTo(), clNone) << "the tones' flat face";
    EXPECT_EQ(Contained->Appearance()->ColorTo(), clNone);
    Direct->SetTransparent(false);
    Contained->SetTransparent(false);
    Bar->RevertColorTones();
    EXPECT_TRUE(Direct->Transparent());
    EXPECT_TRUE(Contained->Transparent());
    MetroTones = OldTones;
}

}  // namespace
