// The application icon's clicks, key tips, styling and hints of disabled controls.
#include "platform/user/Menu.h"
#include "tests/ribbon/QuickAccessFixture.h"

namespace {

// Each window menu the icon opens is closed at once and counted.
Integer MenusOpened = 0;
LRESULT CloseIdleMenu(int Code, WPARAM WParam, LPARAM LParam) {
    const auto* Msg = reinterpret_cast<const CWPSTRUCT*>(LParam);
    if (Code == HC_ACTION && Msg->message == WM_ENTERIDLE && Msg->wParam == MSGF_MENU) ++MenusOpened, EndMenu();
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

class AppIconTest : public QuickAccessTest {
protected:
    void SetUp() override {
        QuickAccessTest::SetUp();
        SetScenicRibbonFlag(true);
        Bar->UpdateAppIcon();
        MenusOpened = 0;
        FHook = SetWindowsHookEx(WH_CALLWNDPROC, CloseIdleMenu, nullptr, GetCurrentThreadId());
        Form->OnClose = [this](TObject*, TCloseAction&) { ++Closes; };
    }
    void TearDown() override {
        UnhookWindowsHookEx(FHook);
        QuickAccessTest::TearDown();
    }
    void Click() {
        Bar->App()->PerformClick();
        ProcessPendingMessages();
    }

    HHOOK FHook = nullptr;
    Integer Closes = 0;
};

}  // namespace

TEST_F(AppIconTest, ShowsTheApplicationsIconInTheScenicLookOnly) {
    Application->Icon()->SetHandle(MakeIcon(TColor(0x00E39E00), clWhite));
    Bar->UpdateAppIcon();
    Application->Icon()->SetHandle(nullptr);
    ASSERT_NE(Bar->App(), nullptr);
    EXPECT_TRUE(Bar->App()->Visible());
    EXPECT_EQ(Bar->App()->Width(), 16);
    EXPECT_FALSE(Bar->App()->Picture()->Empty());
    EXPECT_EQ(Bar->App()->FIcon != nullptr, Bar->AppIconAlphaBlended());
    SetScenicRibbonFlag(false);
    Bar->UpdateAppIcon();
    EXPECT_FALSE(Bar->App()->Visible());
}

TEST_F(AppIconTest, ASecondClickWithin300MsClosesTheFormAndALaterOneOpensTheMenuAgain) {
    Click();
    EXPECT_EQ(MenusOpened, 1);
    FClock.Advance(301);
    Click();
    EXPECT_EQ(MenusOpened, 2);
    EXPECT_EQ(Closes, 0);
    FClock.Advance(300);
    Click();
    EXPECT_EQ(MenusOpened, 2);
    EXPECT_EQ(Closes, 1);
}

// The first click after start is a single click whatever the clock says.
TEST_F(AppIconTest, TheFirstClickIsNeverASecondOne) {
    Click();
    EXPECT_EQ(MenusOpened, 1);
    EXPECT_EQ(Closes, 0);
}

// Only a single click starts the 300 ms: a second click that did not close leaves them running.
TEST_F(AppIconTest, AThirdClickCountsFromTheFirst) {
    const struct {
        Integer ThirdAt;
        Integer Menus, Closes;
    } Cases[] = {{250, 1, 1}, {350, 2, 0}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.ThirdAt);
        FClock.Advance(1000);
        MenusOpened = Closes = 0;
        bool MayClose = false;
        Form->OnCloseQuery = [&MayClose](TObject*, bool& CanClose) { CanClose = MayClose; };
        Click();
        FClock.Advance(100);
        Click();
        EXPECT_EQ(Closes, 0);
        MayClose = true;
        FClock.Advance(C.ThirdAt - 100);
        Click();
        EXPECT_EQ(MenusOpened, C.Menus);
        EXPECT_EQ(Closes, C.Closes);
        Form->Show();
        ProcessPendingMessages();
    }
}

TEST_F(AppIconTest, ARefusingCloseQueryKeepsTheFormOpen) {
    Form->OnCloseQuery = [](TObject*, bool& CanClose) { CanClose = false; };
    Click();
    Click();
    EXPECT_EQ(Closes, 0);
    EXPECT_TRUE(Form->Visible());
}

TEST_F(QuickAccessTest, KeyTipsTypedSelectByPrefix) {
    struct TCase {
        const char* First;
        const char* Second;
        const char* Typed;
        bool Selected;
        Integer Clicked;  // 1 or 2 for a button, 0 for none
        Integer Count;
    } Cases[] = {
        {"1", "12", "1", true, 1, 0},
        {"12", "13", "1", false, 0, 2},
        {"A", "b", "B", true, 2, 0},
        {"12", "3", "1", false, 0, 1},
        {"1", "2", "9", false, 0, 0},
    };
    for (const TCase& C : Cases) {
        Bar->Clear();
        TVazGlowButton* A = AddButton(20, C.First);
        TVazGlowButton* B = AddButton(20, C.Second);
        Integer Clicked = 0;
        A->OnClick = [&](TObject*) { Clicked = 1; };
        B->OnClick = [&](TObject*) { Clicked = 2; };
        Bar->ShowShortCutHints();
        Integer Count = 0;
        EXPECT_EQ(Bar->SelectShortCutHint(C.Typed, Count), C.Selected) << C.First << " " << C.Second << " " << C.Typed;
        EXPECT_EQ(Clicked, C.Clicked) << C.Typed;
        EXPECT_EQ(Count, C.Count) << C.Typed;
        Bar->HideShortCutHints();
    }
}

TEST_F(QuickAccessTest, OverflowedButtonsShowNoKeyTips) {
    for (Integer I = 0; I < 7; ++I) AddButton(70, "Q" + IntToStr(I));
    Bar->ShowShortCutHints();
    for (TControl* C : Bar->CtrlList()) EXPECT_NE(static_cast<TVazGlowButton*>(C)->ShortCutHintWindow(), nullptr);
    for (TControl* C : Bar->HiddenCtrlList()) EXPECT_EQ(static_cast<TVazGlowButton*>(C)->ShortCutHintWindow(), nullptr);
    Bar->HideShortCutHints();
}

TEST_F(QuickAccessTest, StylerChangesReachTheButtonsAndTheCustomizeButton) {
    Bar->SetShowCustomizeOption(true);
    TVazGlowButton* Button = AddButton(30);
    TCustomVazToolBarStyler* Styler = Pager->CurrentToolBarStyler();
    Styler->GlowButtonAppearance()->SetColorHot(TColor(0x123456));
    Bar->ApplyStylerChange(1);  // not a colour change: nothing restyled
    EXPECT_NE(Button->Appearance()->ColorHot(), TColor(0x123456));
    Bar->ApplyStylerChange(2);
    EXPECT_EQ(Button->Appearance()->ColorHot(), TColor(0x123456));
    EXPECT_EQ(Bar->CustomizeButton()->Appearance()->ColorHot(), TColor(0x123456));
}

TEST_F(QuickAccessTest, FlatTonesMakeTheScrollButtonFlat) {
    for (Integer I = 0; I < 7; ++I) AddButton(70);
    TColorTones Tones = CreateMetroTones(true, TColor(0xC07000), clBlack);
    Bar->SetColorTones(Tones);  // ignored while the pager has no tones
    EXPECT_NE(Bar->ScrollButton()->Appearance()->ColorHot(), Tones.Hover.BrushColor);
    Pager->FItones = true;
    Bar->SetColorTones(Tones);
    const TGlowButtonAppearance* A = Bar->ScrollButton()->Appearance();
    EXPECT_EQ(A->Color(), Tones.Background.BrushColor);
    EXPECT_EQ(A->ColorHot(), Tones.Hover.BrushColor);
    EXPECT_EQ(A->ColorDown(), Tones.Selected.BrushColor);
    EXPECT_EQ(A->ColorTo(), clNone);
    EXPECT_EQ(A->ColorMirrorDownTo(), clNone);
    Pager->FItones = false;
}

// Office 2016 Gray hands the page's button tones: white text meant for the dark caption.
TEST_F(QuickAccessTest, ButtonTextsStayReadableOnTheirFaces) {
    TVazGlowButton* Button = AddButton(22);
    TColorTones Tones = CreateMetroTones(true, TColor(0x00C07000), clBlack);
    Tones.Background = {TColor(0x00B2B2B2), TColor(0x00B2B2B2), clWhite};
    Pager->FItones = true;
    Bar->SetColorTones(Tones);
    Pager->FItones = false;
    EXPECT_EQ(Button->Appearance()->Color(), TColor(0x00B2B2B2));
    EXPECT_GE(ContrastRatio(Button->Font()->Color(), TColor(0x00B2B2B2)), 3.0);
    EXPECT_GE(ContrastRatio(Button->Appearance()->TextColorHot(), Tones.Hover.BrushColor), 3.0);
}

TEST_F(QuickAccessTest, ADisabledControlShowsItsHintWhenThePagerAsks) {
    Pager->SetShowDisabledControlsHint(true);
    TVazGlowButton* Button = AddButton(30);
    Button->SetHint("Saves");
    Button->SetShowHint(true);
    Button->SetEnabled(false);
    TestMouseMove(At(Bar, Button->Left() + 5, Button->Top() + 5));
    ProcessPendingMessages();
    THintInfo Info;
    Bar->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&Info));
    EXPECT_EQ(Info.HintStr, "Saves");
    EXPECT_EQ(Info.HintControl, Button);
}
