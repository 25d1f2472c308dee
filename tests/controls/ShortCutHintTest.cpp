#include <cstring>

#include "controls/VazGlowButton.h"
#include "tests/controls/ControlsFixture.h"

namespace {

using ShortCutHintTest = TControlsTest;

SIZE TextSize(TFont* Font, const char* Text) {
    HDC DC = ScreenMeasureDC();
    HGDIOBJ Old = SelectObject(DC, Font->Handle());
    SIZE S;
    GetTextExtentPoint32(DC, Text, Integer(std::strlen(Text)), &S);
    SelectObject(DC, Old);
    return S;
}

}  // namespace

TEST_F(ShortCutHintTest, EveryPlacementOfTheTable) {
    auto* B = Add<TVazGlowButton>(40, 50, 90, 40);
    B->SetShortCutHint("AB");
    Show();
    B->ShowShortCutHint();
    TShortCutHintWindow* Tip = B->ShortCutHintWindow();
    ASSERT_NE(Tip, nullptr);
    const TPoint O = B->ClientToScreen({0, 0});
    const Integer X = O.X, Y = O.Y, W = 90, H = 40, KW = Tip->Width(), KH = Tip->Height();
    using enum TShortCutHintPos;
    const struct {
        TShortCutHintPos Pos;
        TPoint Expected;
    } Cases[] = {
        {shpLeft, {X + 6, Y + (H - KH) / 2}},
        {shpTop, {X + (W - KW) / 2, Y - KH / 2}},
        {shpAuto, {X + (W - KW) / 2, Y - KH / 2}},
        {shpRight, {X + W - KW / 2, Y + (H - KH) / 2}},
        {shpBottom, {X + (W - KW) / 2, Y + H - KH / 2}},
        {shpCenter, {X + (W - KW) / 2, Y + (H - KH) / 2}},
        {shpTopLeft, {X + 6, Y - KH / 2}},
        {shpTopRight, {X + W - KW + 1, Y - KH / 2}},
        {shpAboveTop, {X + (W - KW) / 2, Y - KH}},
        {shpAboveTopLeft, {X + 6, Y - KH}},
        {shpAboveTopRight, {X + W - KW + 1, Y - KH}},
        {shpBottomLeft, {X + 6, Y + H - KH / 2}},
        {shpBottomRight, {X + W - KW + 1, Y + H - KH / 2}},
        {shpBelowBottom, {X + (W - KW) / 2, Y + H}},
        {shpBelowBottomLeft, {X + 6, Y + H}},
        {shpBelowBottomRight, {X + W - KW + 1, Y + H}},
        {shpBelowBottomCenter, {X + (W - KW) / 2, Y + H}},
    };
    for (const auto& C : Cases) {
        B->SetShortCutHintPos(C.Pos);
        B->ShowShortCutHint();
        RECT R;
        GetWindowRect(Tip->Handle(), &R);
        EXPECT_EQ(R.TopLeft(), C.Expected) << int(C.Pos);
        EXPECT_TRUE(IsWindowVisible(Tip->Handle()));
    }
    B->HideShortCutHint();
    EXPECT_FALSE(IsWindowVisible(Tip->Handle()));
}

TEST_F(ShortCutHintTest, TheContainerMayChooseThePlacementPerSizeState) {
    auto* B = Add<TVazGlowButton>(40, 50, 90, 40);
    B->SetShortCutHint("K");
    std::vector<TButtonSizeState> Asked;
    B->FOnGetShortCutHintPos = [&](TObject*, TButtonSizeState State, TShortCutHintPos& Pos) {
        Asked.push_back(State);
        if (State == TButtonSizeState::bsGlyph) Pos = TShortCutHintPos::shpBelowBottom;
    };
    Show();
    B->ShowShortCutHint();
    const Integer Top = B->ShortCutHintWindow()->Top();
    B->SetButtonSizeState(TButtonSizeState::bsGlyph);
    B->ShowShortCutHint();
    EXPECT_EQ(B->ShortCutHintWindow()->Top(), B->ClientToScreen({0, 0}).Y + B->Height());
    EXPECT_LT(Top, B->ClientToScreen({0, 0}).Y);
    EXPECT_EQ(Asked, (std::vector<TButtonSizeState>{TButtonSizeState::bsLarge, TButtonSizeState::bsGlyph}));
}

TEST_F(ShortCutHintTest, TheButtonsColoursSurviveTheFirstShowAndFollowItsAppearance) {
    auto* B = Add<TVazGlowButton>(40, 50, 90, 40);
    B->Appearance()->SetColor(0x0000C0);
    B->SetShortCutHint("W");
    Show();
    B->ShowShortCutHint();
    TShortCutHintWindow* Tip = B->ShortCutHintWindow();
    EXPECT_EQ(Tip->Color(), clWhite);
    EXPECT_EQ(Tip->ColorTo(), 0x0000C0);
    ProcessPendingMessages();
    const Integer Mid = Tip->Width() / 2;
    const COLORREF Top = WindowPixel(Tip->Handle(), Mid, 1);
    EXPECT_GE(GetGValue(Top), 235) << "the first bands are nearly white";
    const COLORREF Bottom = WindowPixel(Tip->Handle(), Mid, Tip->Height() - 2);
    EXPECT_NEAR(GetRValue(Bottom), 0xC0, 12) << "the last bands are nearly the face colour";
    EXPECT_LT(GetGValue(Bottom), 40);
    B->Appearance()->SetColor(0x00C000);
    EXPECT_EQ(Tip->ColorTo(), 0x00C000);
    const LONG_PTR Style = GetWindowLongPtr(Tip->Handle(), GWL_STYLE), ExStyle = GetWindowLongPtr(Tip->Handle(), GWL_EXSTYLE);
    EXPECT_EQ(Style & WS_BORDER, 0);
    EXPECT_NE(ExStyle & WS_EX_TOPMOST, 0);
}

TEST_F(ShortCutHintTest, SizesToItsTextButNeverBelowTheLetterO) {
    TShortCutHintWindow Tip(nullptr);
    Tip.SetCaption("I");
    const SIZE O = TextSize(Tip.Font(), "O");
    EXPECT_EQ(Tip.Width(), O.cx + 8);
    Tip.SetCaption("WWWW");
    const SIZE Wide = TextSize(Tip.Font(), "WWWW");
    EXPECT_EQ(Tip.Width(), Wide.cx + 6);
    EXPECT_EQ(Tip.Height(), Wide.cy + 4);
}

TEST_F(ShortCutHintTest, AnEmptyTipStillPaintsItsGradientAndOutline) {
    TShortCutHintWindow Tip(nullptr);
    Tip.SetColor(clWhite);
    Tip.SetColorTo(clBlack);
    Tip.SetBounds(10, 10, 30, 32);
    Tip.Show();
    ProcessPendingMessages();
    HWND Wnd = Tip.Handle();
    EXPECT_EQ(WindowPixel(Wnd, 0, 16), RGB(0x80, 0x80, 0x80)) << "the grey outline";
    EXPECT_EQ(WindowPixel(Wnd, 15, 1), RGB(255, 255, 255));
    EXPECT_EQ(WindowPixel(Wnd, 15, 16), RGB(127, 127, 127)) << "band 8 of 16";
    Tip.Hide();
}
