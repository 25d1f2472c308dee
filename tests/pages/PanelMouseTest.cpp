// The panel under synthesized input: caption buttons and clicks on every side and at two
// resolutions, links and their hover state, hints, and moving and sizing through the hit test.
#include "PanelFixture.h"
#include "platform/gdi/GdiSurface.h"

namespace {

using VazPanel::TCaptionPosition;

class PanelMouse : public PanelTest {
protected:
    TVazPanel* Captioned(TCaptionPosition Side, TCaptionButtonPosition Buttons) {
        auto* P = Add(20, 20, 300, 200);
        P->Caption()->SetVisible(true);
        P->Caption()->SetPosition(Side);
        P->Caption()->SetButtonPosition(Buttons);
        P->Caption()->SetCloseButton(true);
        P->Caption()->SetMinMaxButton(true);
        return P;
    }
    LRESULT HitTest(TVazPanel* P, Integer X, Integer Y) {
        const POINT S = At(P, X, Y);
        return SendMessage(P->Handle(), WM_NCHITTEST, 0, MAKELPARAM(S.X, S.Y));
    }
};

// The centre of a square of side S at (X, Y).
POINT Centre(Integer X, Integer Y, Integer S) { return {X + S / 2, Y + S / 2}; }

}  // namespace

// Close and collapse squares of side S (12, scaled by the canvas) at the caption's button end,
// the collapse button beside the close button; a click elsewhere on the caption is a caption click.
TEST_F(PanelMouse, ButtonsAndCaptionClicksPerSideAtTwoResolutions) {
    using enum TCaptionPosition;
    using enum TCaptionButtonPosition;
    const Integer ScreenWidth = GetSystemMetrics(SM_CXSCREEN), ScreenHeight = GetSystemMetrics(SM_CYSCREEN);
    for (Integer Dpi : {96, 144}) {
        GdiSetScreen(ScreenWidth, ScreenHeight, Dpi);
        const Integer S = Integer(Round(12 * CalcDCDPIScale(nullptr, true)));
        EXPECT_EQ(S > 12, Dpi > 96);
        const struct {
            TCaptionPosition Side;
            TCaptionButtonPosition Buttons;
            POINT Close, MinMax, Caption;
        } Cases[] = {
            {cpTop, cbpRight, Centre(300 - 2 - S, 2, S), Centre(300 - S - 2 - S, 2, S), {100, 5}},
            {cpTop, cbpLeft, Centre(2, 2, S), Centre(S + 2, 2, S), {150, 5}},
            {cpLeft, cbpRight, Centre(2, 2, S), Centre(2, S + 2, S), {5, 150}},
            {cpLeft, cbpLeft, Centre(2, 200 - 2 - S, S), Centre(2, 200 - S - 2 - S, S), {5, 60}},
            {cpRight, cbpRight, Centre(300 - 2 - S, 200 - 2 - S, S), Centre(300 - 4 - S, 200 - S - 4 - S, S), {295, 60}},
            {cpRight, cbpLeft, Centre(300 - 2 - S, 2, S), Centre(300 - 4 - S, S + 2, S), {295, 150}},
        };
        for (const auto& C : Cases) {
            auto* P = Captioned(C.Side, C.Buttons);
            std::vector<std::string> Events;
            P->OnClose = [&](TObject*) { Events.push_back("Close"); };
            P->OnCaptionClick = [&](TObject*) { Events.push_back("Caption"); };
            P->OnMinimize = [&](TObject*) { Events.push_back("Minimize"); };
            const std::string Where = std::to_string(Dpi) + " dpi, side " + std::to_string(int(C.Side)) + ", buttons " +
                                      std::to_string(int(C.Buttons));
            TestClick(At(P, C.Caption.X, C.Caption.Y));
            TestClick(At(P, C.MinMax.X, C.MinMax.Y));
            EXPECT_TRUE(P->Collaps()) << Where;
            P->SetCollaps(false);
            TestClick(At(P, C.Close.X, C.Close.Y));
            EXPECT_FALSE(P->Visible()) << Where;
            // The collapse button lies in the caption click zone; the close button does not.
            EXPECT_EQ(Events, (std::vector<std::string>{"Caption", "Minimize", "Caption", "Close"})) << Where;
            delete P;
        }
    }
    GdiSetScreen(ScreenWidth, ScreenHeight, 96);
}

TEST_F(PanelMouse, MinMaxCaptionTogglesOnceWhereverTheCaptionIsClicked) {
    auto* P = Captioned(TCaptionPosition::cpTop, TCaptionButtonPosition::cbpLeft);
    P->Caption()->SetMinMaxCaption(true);
    Integer Clicks = 0;
    P->OnCaptionClick = [&](TObject*) { ++Clicks; };
    TestClick(At(P, 150, 5));
    EXPECT_TRUE(P->Collaps());
    TestClick(At(P, 2 + 12 + 6, 8));  // the collapse button
    EXPECT_FALSE(P->Collaps()) << "toggled once, not twice";
    EXPECT_EQ(Clicks, 2);
    P->Caption()->SetVisible(false);
    TestClick(At(P, 150, 5));
    EXPECT_FALSE(P->Collaps()) << "a hidden caption has no clicks";
}

TEST_F(PanelMouse, ARightCaptionsCollapseButtonIsHoveredFurtherOutThanItIsClicked) {
    auto* P = Captioned(TCaptionPosition::cpRight, TCaptionButtonPosition::cbpLeft);
    P->Caption()->SetCloseButton(false);
    P->Caption()->SetMinMaxButtonHoverColor(clRed);
    P->Caption()->SetMinMaxButtonColor(clWhite);
    // Hover square (286, 2)-(298, 14), click square (284, 2)-(296, 14).
    TestMouseMove(At(P, 297, 8));
    ProcessPendingMessages();
    TestClick(At(P, 297, 8));
    EXPECT_FALSE(P->Collaps());
    TestClick(At(P, 285, 8));
    EXPECT_TRUE(P->Collaps());
}

TEST_F(PanelMouse, HoverColoursFollowTheButtons) {
    auto* P = Captioned(TCaptionPosition::cpTop, TCaptionButtonPosition::cbpRight);
    P->Caption()->SetColor(clNavy);
    P->Caption()->SetCloseButtonHoverColor(clRed);
    P->SetBuffered(true);
    const Integer Lo = 14;
    // The cross's stroke through the close button's centre.
    const Integer CX = 300 - 1 - Lo / 2, CY = 1 + Lo / 2;
    EXPECT_EQ(Pixel(P, CX, CY), RGBOf(clWhite));
    TestMouseMove(At(P, 300 - 8, 8));
    EXPECT_EQ(Pixel(P, CX, CY), RGBOf(clRed));
    TestMouseMove(At(P, 100, 100));
    EXPECT_EQ(Pixel(P, CX, CY), RGBOf(clWhite));
}

TEST_F(PanelMouse, LinksChangeTheCursorAndOpenOnlyWebTargets) {
    TOpenerRecorder Opener;
    auto* P = Add(20, 20, 300, 200);
    P->SetBevelOuter(TBevelCut::bvNone);
    P->Caption()->SetVisible(true);
    P->Font()->SetName("Liberation Sans");
    P->Font()->SetHeight(-13);
    P->Caption()->Font()->Assign(P->Font());
    std::vector<std::string> Log;
    P->OnAnchorEnter = [&](TObject*, const String& A) { Log.push_back("enter " + A); };
    P->OnAnchorExit = [&](TObject*, const String& A) { Log.push_back("exit " + A); };
    P->OnAnchorClick = [&](TObject*, const String& A) { Log.push_back("click " + A); };
    const TCursor Normal = crCross;
    P->SetCursor(Normal);
    for (const char* Target : {"https://example.org/x", "mailto:someone@example.org", "page2", "javascript://x"}) {
        P->SetText(String("<a href=\"") + Target + "\">link</a> text");
        TestMouseMove(At(P, 8, 28));
        EXPECT_EQ(P->Cursor(), crHandPoint) << Target;
        TestClick(At(P, 8, 28));
        TestMouseMove(At(P, 200, 150));
        EXPECT_EQ(P->Cursor(), Normal) << Target;
    }
    EXPECT_EQ(Log, (std::vector<std::string>{"enter https://example.org/x", "exit ", "enter mailto:someone@example.org",
                                             "exit ", "enter page2", "click page2", "exit ", "enter javascript://x",
                                             "click javascript://x", "exit "}));
    EXPECT_EQ(Opener.Opened(), (std::vector<std::string>{"https://example.org/x", "mailto:someone@example.org"}));

    Log.clear();
    P->SetText("");
    P->Caption()->SetText("<a href=\"home\">Home</a>");
    TestClick(At(P, 10, 6));
    EXPECT_EQ(Log, (std::vector<std::string>{"enter home", "click home"})) << "a top caption's links";
    P->Caption()->SetPosition(TCaptionPosition::cpLeft);
    Log.clear();
    TestClick(At(P, 6, 150));
    EXPECT_EQ(Log, (std::vector<std::string>{"exit "})) << "side captions show plain text";
}

TEST_F(PanelMouse, AnAnchorHintShowsTheTargetBesideTheCursor) {
    auto* P = Add(20, 20, 300, 200);
    P->SetBevelOuter(TBevelCut::bvNone);
    P->SetText("<a href=\"target\">link</a>");
    P->SetAnchorHint(true);
    P->OnAnchorHint = [](TObject*, String& Anchor) { Anchor = "Go to " + Anchor; };
    THintInfo Info;
    Info.HintControl = P;
    Info.CursorPos = {6, 6};
    Info.HintStr = "plain";
    EXPECT_EQ(P->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&Info)), 0);
    EXPECT_EQ(Info.HintStr, "Go to target");
    const TPoint Screen = P->ClientToScreen({6, 6});
    EXPECT_EQ(Info.HintPos, (TPoint{Screen.X + 10, Screen.Y - 10}));
    Info.CursorPos = {250, 150};
    Info.HintStr = "plain";
    P->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&Info));
    EXPECT_EQ(Info.HintStr, "plain") << "away from links the hint stays";
}

TEST_F(PanelMouse, CrossingTheCaptionEdgeCancelsTheShownHint) {
    auto* P = Add(20, 20, 300, 200);
    P->Caption()->SetVisible(true);
    P->SetHint("panel");
    P->SetShowHint(true);
    P->Caption()->OfficeHint()->SetTitle("caption");
    TestMouseMove(At(P, 100, 100));  // from the caption line (the last Y is 0): no hint yet
    TestMouseMove(At(P, 100, 105));
    AdvanceClock(Application->HintPause() + 10);
    ASSERT_TRUE(Application->HintWindow() && Application->HintWindow()->IsHintShowing());
    TestMouseMove(At(P, 100, 110));
    EXPECT_TRUE(Application->HintWindow()->IsHintShowing()) << "moving within the body";
    TestMouseMove(At(P, 100, 10));
    EXPECT_FALSE(Application->HintWindow()->IsHintShowing());
}

TEST_F(PanelMouse, TheHitTestMakesTheCaptionAHandleAndTheEdgesSizingBorders) {
    using enum TCaptionPosition;
    const Integer CX = GetSystemMetrics(SM_CXFRAME), CY = GetSystemMetrics(SM_CYFRAME);
    const struct {
        TCaptionPosition Side;
        bool FixedWidth, FixedHeight, Collapsed;
        std::vector<std::pair<POINT, LRESULT>> Answers;
    } Cases[] = {
        {cpTop, false, false, false,
         {{{100, 5}, HTCAPTION},
          {{300 - 2 * 12 + 1, 5}, HTCLIENT},  // over the two buttons
          {{298, 198}, HTBOTTOMRIGHT},
          {{100, 200 - CY + 1}, HTBOTTOM},
          {{300 - CX + 1, 100}, HTRIGHT},
          {{100, 100}, HTCLIENT}}},
        {cpTop, true, false, false, {{{298, 198}, HTBOTTOM}, {{300 - CX + 1, 100}, HTCLIENT}}},
        {cpTop, false, true, false, {{{298, 198}, HTRIGHT}, {{100, 200 - CY + 1}, HTCLIENT}}},
        {cpTop, false, false, true, {{{100, 5}, HTCAPTION}, {{298, 16}, HTCLIENT}}},
        {cpLeft, false, false, false, {{{5, 100}, HTCAPTION}, {{298, 198}, HTBOTTOMRIGHT}, {{100, 5}, HTCLIENT}}},
        {cpRight, false, false, false,
         {{{295, 100}, HTCAPTION}, {{1, 198}, HTBOTTOMLEFT}, {{CX, 100}, HTLEFT}, {{100, 200 - CY + 1}, HTBOTTOM}}},
    };
    for (const auto& C : Cases) {
        auto* P = Captioned(C.Side, TCaptionButtonPosition::cbpRight);
        P->SetCanMove(true);
        P->SetCanSize(true);
        P->SetFixedWidth(C.FixedWidth);
        P->SetFixedHeight(C.FixedHeight);
        P->SetCollaps(C.Collapsed);
        for (const auto& [Point, Answer] : C.Answers)
            EXPECT_EQ(HitTest(P, Point.X, Point.Y), Answer)
                << "side " << int(C.Side) << " at " << Point.X << "," << Point.Y << (C.Collapsed ? " collapsed" : "");
        delete P;
    }
    auto* Linked = Captioned(cpTop, TCaptionButtonPosition::cbpRight);
    Linked->SetCanMove(true);
    Linked->Caption()->SetText("<a href=\"x\">a link in the caption</a>");
    EXPECT_EQ(HitTest(Linked, 10, 6), HTCLIENT) << "a link is no handle";
    Linked->SetCanMove(false);
    EXPECT_EQ(HitTest(Linked, 200, 6), HTCLIENT);
}

TEST_F(PanelMouse, DraggingMovesAndSizesAsTheFixedFlagsAllow) {
    auto* P = Add(20, 20, 300, 200);
    P->Caption()->SetVisible(true);
    P->SetCanMove(true);
    P->SetCanSize(true);
    Integer Ends = 0;
    P->OnEndMoveSize = [&](TObject*) { ++Ends; };
    TestDrag(At(P, 100, 8), At(P, 140, 38));
    EXPECT_EQ(P->BoundsRect(), Bounds(60, 50, 300, 200));
    P->SetFixedLeft(true);
    TestDrag(At(P, 100, 8), At(P, 130, 18));
    EXPECT_EQ(P->BoundsRect(), Bounds(60, 60, 300, 200)) << "FixedLeft keeps the left edge";
    TestDrag(At(P, 298, 198), At(P, 318, 228));
    EXPECT_EQ(P->BoundsRect(), Bounds(60, 60, 320, 230));
    EXPECT_EQ(P->FullHeight(), 230);
    P->SetFixedHeight(true);
    TestDrag(At(P, 318, 228), At(P, 338, 258));
    EXPECT_EQ(P->BoundsRect(), Bounds(60, 60, 340, 230)) << "FixedHeight keeps the height";
    EXPECT_EQ(Ends, 4);
}
