#include "controls/VazGlowButton.h"
#include "platform/user/DisplayBackend.h"
#include "tests/controls/ControlsFixture.h"

namespace {

class TProbe : public TVazGlowButton {
public:
    using TVazGlowButton::TVazGlowButton;
    Integer StepHover() const { return FStepHover; }
    Integer StepPush() const { return FStepPush; }
    bool Fading() const { return FTimer != nullptr; }
    bool InButton() const { return FInButton; }
    TVazButtonState VisualState() const { return FState; }
};

// Records where it was asked to pop up instead of tracking.
class TRecordingMenu : public TPopupMenu {
public:
    using TPopupMenu::TPopupMenu;
    void Popup(Integer X, Integer Y) override {
        At.push_back({X, Y});
        Component = PopupComponent();
    }
    std::vector<TPoint> At;
    TComponent* Component = nullptr;
};

// A parent whose class name is the toolbar's.
class TVazToolBar : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
};

class GlowButtonInteractionTest : public TControlsTest {
protected:
    void TearDown() override {
        GlowSpeed = 20;
        TControlsTest::TearDown();
    }
    TProbe* Button(Integer X = 20, Integer Y = 20, Integer W = 100, Integer H = 40) {
        auto* B = Add<TProbe>(X, Y, W, H);
        B->OnClick = [this](TObject*) { ++Clicks; };
        return B;
    }
    int Clicks = 0;
};

}  // namespace

TEST_F(GlowButtonInteractionTest, HoverFadesInStepsOfTwentyAndFreesItsTimer) {
    auto* B = Button();
    std::vector<Integer> Painted;
    B->OnDrawButton = [&](TObject*, TCanvas*, TRect, TGlowButtonState) { Painted.push_back(B->StepHover()); };
    Show();
    Painted.clear();
    TestMouseMove(At(B, 10, 10));
    EXPECT_TRUE(B->Fading());
    for (int Tick = 0; Tick < 6; ++Tick) AdvanceClock(20);
    EXPECT_EQ(Painted, (std::vector<Integer>{0, 20, 40, 60, 80, 100}));
    EXPECT_FALSE(B->Fading()) << "freed on the sixth tick, without a repaint";
    EXPECT_EQ(B->StepHover(), 100);

    Painted.clear();
    TestMouseMove(At(B, 150, 10));
    for (int Tick = 0; Tick < 6; ++Tick) AdvanceClock(20);
    EXPECT_EQ(Painted, (std::vector<Integer>{100, 80, 60, 40, 20, 0}));
    EXPECT_FALSE(B->Fading());
}

TEST_F(GlowButtonInteractionTest, WithoutGlowSpeedOnlyATouchOrPenFades) {
    GlowSpeed = 0;
    auto* B = Button();
    Show();
    TestMouseMove(At(B, 10, 10));
    EXPECT_FALSE(B->Fading());
    TestMouseDown(At(B, 10, 10));
    EXPECT_FALSE(B->Fading());
    TestMouseUp(At(B, 10, 10));
    TestMouseMove(At(B, 150, 10));
    EXPECT_FALSE(B->Fading());
    for (LPARAM Origin : {MI_WP_SIGNATURE | MI_WP_TOUCH, MI_WP_SIGNATURE}) {
        FClock.Advance(1000);
        TestMouseDown(At(B, 10, 10), VK_LBUTTON, Origin);
        EXPECT_TRUE(B->Fading()) << Origin;
        TestMouseUp(At(B, 10, 10), VK_LBUTTON, Origin);
        for (int Tick = 0; Tick < 12; ++Tick) AdvanceClock(20);
        EXPECT_FALSE(B->Fading());
    }
}

TEST_F(GlowButtonInteractionTest, HeldRepeatButtonClicksAt400ThenEvery100) {
    auto* B = Button();
    B->SetRepeatClick(true);
    Show();
    std::vector<ULONGLONG> Times;
    const ULONGLONG Start = FClock.TickCount();
    B->OnClick = [&](TObject*) { Times.push_back(FClock.TickCount() - Start); };
    TestMouseDown(At(B, 10, 10));
    for (int Step = 0; Step < 6; ++Step) AdvanceClock(100);
    TestMouseUp(At(B, 10, 10));
    AdvanceClock(500);
    EXPECT_EQ(Times, (std::vector<ULONGLONG>{400, 500, 600, 600}))
        << "three repeats while held, then the click of the release";
}

TEST_F(GlowButtonInteractionTest, HeldRepeatButtonPausesWhileThePointerIsAway) {
    auto* B = Button();
    B->SetRepeatClick(true);
    Show();
    TestMouseMove(At(B, 10, 10));
    TestMouseDown(At(B, 10, 10));
    AdvanceClock(400);
    EXPECT_EQ(Clicks, 1);
    TestMouseMove(At(B, 200, 10));
    for (Integer Step = 0; Step < 5; ++Step) AdvanceClock(100);
    EXPECT_EQ(Clicks, 1) << "no repeats while the pointer is outside";
    TestMouseMove(At(B, 10, 10));
    AdvanceClock(100);
    EXPECT_EQ(Clicks, 2) << "repeats go on when it comes back";
    TestMouseUp(At(B, 10, 10));
}

TEST_F(GlowButtonInteractionTest, CheckButtonTogglesOnAReleaseInsideOnly) {
    auto* B = Button();
    B->SetStyle(TVazButtonStyle::bsCheck);
    Show();
    TestClick(At(B, 10, 10));
    EXPECT_TRUE(B->Down());
    EXPECT_EQ(Clicks, 1);
    FClock.Advance(1000);
    TestMouseDown(At(B, 10, 10));
    TestMouseMove(At(B, 150, 10));
    TestMouseUp(At(B, 150, 10));
    EXPECT_FALSE(B->Down()) << "released outside while checked it becomes unchecked";
    EXPECT_EQ(Clicks, 1);
    FClock.Advance(1000);
    TestMouseDown(At(B, 10, 10));
    TestMouseUp(At(B, 150, 10));
    EXPECT_FALSE(B->Down()) << "released outside while unchecked it stays so";
}

TEST_F(GlowButtonInteractionTest, GroupedButtonsLatchOnClicks) {
    auto* A = Button(20, 20);
    auto* B = Button(20, 80);
    A->SetGroupIndex(1);
    B->SetGroupIndex(1);
    Show();
    TestClick(At(A, 10, 10));
    EXPECT_TRUE(A->Down());
    FClock.Advance(1000);
    TestClick(At(B, 10, 10));
    EXPECT_TRUE(B->Down());
    EXPECT_FALSE(A->Down());
    EXPECT_EQ(Clicks, 2);
}

TEST_F(GlowButtonInteractionTest, TheDropDownColumnOpensOnlyPastItsEdge) {
    auto* B = Button(20, 20, 100, 40);
    B->SetDropDownButton(true);
    int DropDowns = 0;
    B->OnDropDown = [&](TObject*) { ++DropDowns; };
    Show();
    TestMouseMove(At(B, 86, 10));
    EXPECT_TRUE(B->InButton()) << "the hover takes in the column W - 14";
    TestClick(At(B, 86, 10));
    EXPECT_EQ(DropDowns, 0) << "but a press there is a normal press";
    EXPECT_EQ(Clicks, 1);
    FClock.Advance(1000);
    TestMouseDown(At(B, 87, 10));
    EXPECT_EQ(DropDowns, 1);
    TestMouseUp(At(B, 87, 10));
    FClock.Advance(1000);
    B->SetDropDownSplit(false);
    TestMouseDown(At(B, 5, 10));
    TestMouseUp(At(B, 5, 10));
    EXPECT_EQ(DropDowns, 2) << "unsplit, every press opens";
    FClock.Advance(1000);
    B->SetGroupIndex(1);
    TestClick(At(B, 5, 10));
    EXPECT_EQ(DropDowns, 2) << "unless the button is grouped";
}

TEST_F(GlowButtonInteractionTest, MenusOpenUnderOrBesideTheButtonByDirectionAndAlignment) {
    auto* B = Button(20, 30, 100, 40);
    B->SetDropDownButton(true);
    B->SetDropDownSplit(false);
    auto* Menu = new TRecordingMenu(Form.get());
    B->SetDropDownMenu(Menu);
    Show();
    const TPoint Origin = Form->ClientToScreen({0, 0});
    const struct {
        TDropDownDirection Direction;
        TPopupAlignment Alignment;
        TPoint Expected;  // in the form's client coordinates
    } Cases[] = {
        {TDropDownDirection::ddDown, TPopupAlignment::paLeft, {20, 70}},
        {TDropDownDirection::ddUp, TPopupAlignment::paLeft, {20, 70}},
        {TDropDownDirection::ddRight, TPopupAlignment::paLeft, {120, 30}},
        {TDropDownDirection::ddDown, TPopupAlignment::paRight, {120, 70}},
        {TDropDownDirection::ddDown, TPopupAlignment::paCenter, {70, 70}},
    };
    for (const auto& C : Cases) {
        Menu->At.clear();
        B->SetDropDownDirection(C.Direction);
        Menu->SetAlignment(C.Alignment);
        B->PerformClick();
        ASSERT_EQ(Menu->At.size(), 1u);
        EXPECT_EQ(Menu->At[0], TPoint(Origin.X + C.Expected.X, Origin.Y + C.Expected.Y));
    }
    EXPECT_EQ(Menu->Component, B);
    EXPECT_EQ(Clicks, 0);
}

TEST_F(GlowButtonInteractionTest, AcceleratorsComeFromFourTexts) {
    auto* B = Button();
    auto* Menu = new TRecordingMenu(Form.get());
    Show();
    const struct {
        void (*Set)(TProbe*, const String&);
        bool WithMenu;
        bool Split;
        bool DropsDown;
    } Cases[] = {
        {[](TProbe* P, const String& T) { P->SetCaption(T); }, false, true, false},
        {[](TProbe* P, const String& T) { P->SetCaption(T); }, true, true, false},
        {[](TProbe* P, const String& T) { P->SetCaption(T); }, true, false, true},
        {[](TProbe* P, const String& T) { P->SetWideCaption(T); }, false, true, false},
        {[](TProbe* P, const String& T) { P->SetWideCaption(T); }, true, true, true},
        {[](TProbe* P, const String& T) { P->SetHint(T); }, false, true, false},
        {[](TProbe* P, const String& T) { P->SetHint(T); }, true, true, true},
        {[](TProbe* P, const String& T) { P->OfficeHint()->SetTitle(T); }, false, true, false},
        {[](TProbe* P, const String& T) { P->OfficeHint()->SetTitle(T); }, true, true, true},
    };
    int Row = 0;
    for (const auto& C : Cases) {
        SCOPED_TRACE(Row++);
        B->SetCaption("");
        B->SetWideCaption("");
        B->SetHint("");
        B->OfficeHint()->SetTitle("");
        C.Set(B, "&Keep");
        B->SetDropDownMenu(C.WithMenu ? Menu : nullptr);
        B->SetDropDownSplit(C.Split);
        Clicks = 0;
        Menu->At.clear();
        EXPECT_EQ(Form->Perform(CM_DIALOGCHAR, 'k', 0), 1);
        EXPECT_EQ(Clicks, C.DropsDown ? 0 : 1);
        EXPECT_EQ(Menu->At.size(), C.DropsDown ? 1u : 0u);
        EXPECT_EQ(Form->Perform(CM_DIALOGCHAR, 'x', 0), 0);
    }
    B->SetEnabled(false);
    EXPECT_EQ(Form->Perform(CM_DIALOGCHAR, 'k', 0), 0) << "a button that cannot take the focus ignores it";
}

TEST_F(GlowButtonInteractionTest, OnAToolBarAcceleratorsNeedAlt) {
    auto* Bar = Add<TVazToolBar>(0, 0, 300, 50);
    auto* B = new TProbe(Form.get());
    B->SetParent(Bar);
    B->SetCaption("&Save");
    B->OnClick = [this](TObject*) { ++Clicks; };
    Show();
    EXPECT_EQ(Form->Perform(CM_DIALOGCHAR, 's', 0), 0);
    EXPECT_EQ(Clicks, 0);
    EXPECT_EQ(Form->Perform(CM_DIALOGCHAR, 's', 0x20000000), 1);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(GlowButtonInteractionTest, EnterAndEscapeReachTheActiveAndTheCancelButton) {
    auto* Grouped = Button(20, 20);
    Grouped->SetGroupIndex(1);
    Grouped->SetDefault(true);
    auto* Cancel = Button(20, 80);
    Cancel->SetCancel(true);
    Cancel->SetModalResult(mrCancel);
    Show();
    EXPECT_EQ(Form->Perform(CM_DIALOGKEY, VK_RETURN, 0), 1);
    EXPECT_TRUE(Grouped->Down());
    EXPECT_EQ(Form->Perform(CM_DIALOGKEY, VK_RETURN, 0), 1);
    EXPECT_FALSE(Grouped->Down()) << "Enter raises the active button even without AllowAllUp";
    EXPECT_EQ(Clicks, 2);
    EXPECT_EQ(Form->Perform(CM_DIALOGKEY, VK_ESCAPE, 0), 1);
    EXPECT_EQ(Clicks, 3);
    EXPECT_EQ(Form->ModalResult(), mrCancel);
    Form->SetModalResult(mrOk);
    Grouped->PerformClick();
    EXPECT_EQ(Form->ModalResult(), mrNone) << "a click sets the form's result also when it is 0";
}

TEST_F(GlowButtonInteractionTest, SpaceClicksOncePerPress) {
    auto* Plain = Button(20, 20);
    auto* Grouped = Button(20, 80);
    Grouped->SetGroupIndex(1);
    int Internal = 0;
    Plain->FOnInternalClick = [&](TObject*) { ++Internal; };
    for (TProbe* P : {Plain, Grouped}) P->SetTabStop(true);
    Show();
    Plain->SetFocus();
    TestKeys({VK_SPACE});
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(Internal, 1);
    Grouped->SetFocus();
    InjectKey(VK_SPACE, true);
    ProcessPendingMessages();
    EXPECT_EQ(Clicks, 1) << "a grouped button clicks when the key comes up";
    InjectKey(VK_SPACE, false);
    ProcessPendingMessages();
    EXPECT_EQ(Clicks, 2);
    EXPECT_TRUE(Grouped->Down());
}

// A click's handler may free its button, on every road to the click: the button is not touched
// afterwards (the sanitizers see any touch).
TEST_F(GlowButtonInteractionTest, AButtonFreedInItsOwnClickIsLeftAlone) {
    using enum TVazButtonStyle;
    const auto Click = [](TProbe* B) { TestClick(At(B, 10, 10)); };
    const auto Key = [](int K) {
        return [K](TProbe* B) {
            B->SetFocus();
            TestKeys({K});
        };
    };
    const auto Dialog = [this](TProbe* B) {
        B->SetFocus();
        Form->Perform(CM_DIALOGKEY, VK_RETURN, 0);
    };
    const struct {
        const char* Case;
        TVazButtonStyle Style;
        Integer GroupIndex;
        std::function<void(TProbe*)> Input;
    } Cases[] = {
        {"mouse", bsButton, 0, Click},
        {"mouse, check style", bsCheck, 0, Click},
        {"mouse, grouped", bsButton, 1, Click},
        {"Space", bsButton, 0, Key(VK_SPACE)},
        {"Space, grouped", bsButton, 1, Key(VK_SPACE)},
        {"Enter as the dialog key", bsButton, 0, Dialog},
    };
    Show();
    for (const auto& C : Cases) {
        auto* B = Add<TProbe>(20, 20, 100, 40);
        B->SetStyle(C.Style);
        B->SetGroupIndex(C.GroupIndex);
        B->SetTabStop(true);
        int Freed = 0;
        B->OnClick = [&](TObject* Sender) {
            ++Freed;
            delete static_cast<TProbe*>(Sender);
        };
        ProcessPendingMessages();
        C.Input(B);
        ProcessPendingMessages();
        EXPECT_EQ(Freed, 1) << C.Case;
    }
}

TEST_F(GlowButtonInteractionTest, EnterOnAFocusedButtonClicksOnce) {
    for (bool ByAction : {false, true}) {
        auto* B = Button(20, 20);
        B->SetTabStop(true);
        int Executed = 0;
        if (ByAction) {
            B->OnClick = nullptr;
            auto* Action = new TAction(B);
            Action->OnExecute = [&](TObject*) { ++Executed; };
            B->SetAction(Action);
        }
        Show();
        B->SetFocus();
        Clicks = 0;
        TestKeys({VK_RETURN});
        EXPECT_EQ(ByAction ? Executed : Clicks, 1) << (ByAction ? "action" : "OnClick");
        delete B;
    }
}

// The application's loop takes Enter as the dialog key before it is translated: the character
// never reaches the button, not even through the modal loop its click runs.
TEST_F(GlowButtonInteractionTest, EnterClicksOnceWhenTheClickRunsAModalForm) {
    auto* B = Button(20, 20);
    B->SetTabStop(true);
    TForm Dialog(nullptr);
    B->OnClick = [&](TObject*) {
        ++Clicks;
        Dialog.ShowModal();
    };
    TApplicationEvents Events(nullptr);
    Events.OnIdle = [&](TObject*, bool& Done) {
        Done = false;
        if (Dialog.Visible()) Dialog.SetModalResult(mrOk);
    };
    Show();
    B->SetFocus();
    InjectKey(VK_RETURN, true);
    InjectKey(VK_RETURN, false);
    Application->ProcessMessages();
    EXPECT_EQ(Clicks, 1);
}

TEST_F(GlowButtonInteractionTest, ContainerHooksHearKeysAndClicks) {
    auto* B = Button();
    B->SetTabStop(true);
    std::vector<Word> Keys;
    B->FOnInternalKeyDown = [&](TObject* Sender, Word& Key, TShiftState) {
        EXPECT_EQ(Sender, B);
        Keys.push_back(Key);
    };
    Show();
    B->SetFocus();
    EXPECT_EQ(B->Perform(WM_GETDLGCODE), DLGC_WANTARROWS);
    TestKeys({VK_RIGHT});
    EXPECT_EQ(Keys, std::vector<Word>{VK_RIGHT}) << "the hook asks for the arrow keys";
}
