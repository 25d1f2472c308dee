#include <functional>

#include "platform/forms/Menus.h"
#include "tests/toolbars/RibbonFixture.h"
#include "toolbars/VazCompactWindow.h"

namespace {

using enum TButtonSizeState;

// Runs a handler while it counts as open instead of tracking.
class TScriptedMenu : public TPopupMenu {
public:
    using TPopupMenu::TPopupMenu;
    void Popup(Integer, Integer) override {
        if (WhileOpen) WhileOpen();
    }
    std::function<void()> WhileOpen;
};

class CompactTest : public RibbonTest {
protected:
    // An auto-size glow button at State whose medium width is exactly Medium (its margins chosen
    // to give it), and whose current width is Now.
    TVazGlowButton* Sized(TVazCustomToolBar* T, TButtonSizeState State, Integer Medium, Integer Now) {
        TVazGlowButton* B = Glow(T, 0, 0);
        B->SetAutoSize(true);
        FitMedium(B, Medium);
        B->SetButtonSizeState(State);
        B->SetBounds(B->Left(), B->Top(), Now, B->Height());
        return B;
    }

    // Caption and margins are chosen: the caption sets the parity, the margins the rest.
    static void FitMedium(TVazGlowButton* B, Integer Medium) {
        for (const char* Caption : {"Ab", "Abc", "W", "Wi", "Wide"})
            for (Integer Margin = 0; Margin < 20; ++Margin) {
                B->SetCaption(Caption);
                B->SetMarginHorz(Margin);
                TPoint Size;
                B->CalcButtonSize(bsLabel, Size);
                if (Size.X == Medium) return;
            }
        FAIL() << "no caption and margins give a medium width of " << Medium;
    }

    // A page group named Name with three captioned glow buttons, laid out.
    TVazToolBar* ThreeButtonGroup(const String& Name, Integer X = 3) {
        TVazToolBar* T = Group(Page, X, 200, Name);
        for (const char* Caption : {"Cut", "Copy", "Paste"}) {
            TVazGlowButton* B = Glow(T, 0, 0);
            B->SetCaption(Caption);
            B->SetName(String(Name.empty() ? "B" : Name) + Caption);
        }
        T->PositionControls(true);
        ProcessPendingMessages();
        return T;
    }

    // Groups "A" and "B" of auto-sized buttons, laid out on the page.
    std::pair<TVazToolBar*, TVazToolBar*> TwoAutoSizedGroups() {
        TVazToolBar* A = ThreeButtonGroup("A");
        TVazToolBar* B = ThreeButtonGroup("B");
        for (TVazToolBar* T : {A, B}) {
            for (Integer I = 0; I < T->ToolBarControlCount(); ++I)
                static_cast<TVazGlowButton*>(T->GetToolBarControls(I))->SetAutoSize(true);
            T->PositionControls(true);
        }
        Page->PositionToolBars();
        return {A, B};
    }

    // What P shows on the screen now, without painting it again.
    static std::vector<COLORREF> Shown(TWinControl* P) {
        HDC Dc = GetDC(P->Handle());
        std::vector<COLORREF> Pixels;
        for (Integer Y = 0; Y < P->Height(); ++Y)
            for (Integer X = 0; X < P->Width(); ++X) Pixels.push_back(GetPixel(Dc, X, Y));
        ReleaseDC(P->Handle(), Dc);
        return Pixels;
    }

    static std::vector<TButtonSizeState> States(TVazCustomToolBar* T) {
        std::vector<TButtonSizeState> Result;
        for (Integer I = 0; I < T->ToolBarControlCount(); ++I)
            Result.push_back(static_cast<TVazCustomGlowButton*>(T->GetToolBarControls(I))->ButtonSizeState());
        return Result;
    }
};

TEST_F(CompactTest, ShrinkStepTakesTwoLargeButtonsIntoOneMediumColumn) {
    TVazToolBar* T = Group(Page, 3, 200);
    Sized(T, bsLarge, 40, 60);
    Sized(T, bsLarge, 45, 50);
    T->BuildSequenceList(nullptr, true);
    Byte Kind = 7;
    EXPECT_EQ(T->MeasureShrinkButtons(Kind), 60 + 50 - 45);
    EXPECT_EQ(Kind, 1);
    EXPECT_EQ(States(T), (std::vector{bsLarge, bsLarge})) << "measuring changes nothing";
}

// Each row: the buttons' states (and minimum or maximum states) before one step; the states after.
TEST_F(CompactTest, SizingStepsTable) {
    struct TCase {
        const char* Name;
        bool Shrink;
        std::vector<TButtonSizeState> Before;
        std::vector<TButtonSizeState> Limit;  // minimum when shrinking, maximum when growing
        std::vector<bool> AutoSize;
        Integer Kind;                          // -1: no step
        std::vector<TButtonSizeState> After;
    };
    const std::vector<TCase> Cases = {
        {"three of four large buttons", true, {bsLarge, bsLarge, bsLarge, bsLarge}, {}, {}, 1,
         {bsLarge, bsLabel, bsLabel, bsLabel}},
        {"a lone large button: the medium pass", true, {bsLabel, bsLabel, bsLarge}, {}, {}, 0, {bsGlyph, bsGlyph, bsLarge}},
        {"a minimum state holds", true, {bsLarge, bsLarge}, {bsGlyph, bsLarge}, {}, -1, {bsLarge, bsLarge}},
        {"no auto-size, no step", true, {bsLarge, bsLarge}, {}, {true, false}, -1, {bsLarge, bsLarge}},
        {"a column of small to medium first", false, {bsLabel, bsLarge, bsGlyph, bsGlyph, bsGlyph}, {}, {}, 1,
         {bsLabel, bsLarge, bsLabel, bsLabel, bsLabel}},
        {"medium to large, up to three", false, {bsLabel, bsLabel, bsLabel, bsLabel}, {}, {}, 2,
         {bsLabel, bsLarge, bsLarge, bsLarge}},
        {"a maximum state holds", false, {bsLabel, bsLabel}, {bsLabel, bsLarge}, {}, -1, {bsLabel, bsLabel}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        TVazToolBar* T = Group(Page, 3, 200);
        for (size_t I = 0; I < C.Before.size(); ++I) {
            TVazGlowButton* B = Glow(T, 0, 0);
            B->SetCaption("Button");
            B->SetAutoSize(I >= C.AutoSize.size() || C.AutoSize[I]);
            B->SetButtonSizeState(C.Before[I]);
            if (I < C.Limit.size()) {
                if (C.Shrink) B->SetMinButtonSizeState(C.Limit[I]);
                else B->SetMaxButtonSizeState(C.Limit[I]);
                B->SetButtonSizeState(C.Before[I]);
            }
        }
        T->PositionControls(true);
        Byte Kind = 9;
        const Integer Measured = C.Shrink ? T->MeasureShrinkButtons(Kind) : T->MeasureGrowButtons(Kind);
        EXPECT_EQ(States(T), C.Before) << "measuring changes nothing";
        EXPECT_EQ(Kind, C.Kind < 0 ? 9 : C.Kind);
        EXPECT_EQ(Measured > 0, C.Kind >= 0);
        Kind = 9;
        const Integer Applied = C.Shrink ? T->ShrinkButtons(Kind, true) : T->GrowButtons(Kind, true);
        EXPECT_EQ(States(T), C.After);
        EXPECT_EQ(Applied, Measured);
        delete T;
    }
}

TEST_F(CompactTest, MediumColumnStepStopsAtAnotherColumn) {
    TVazToolBar* T = Group(Page, 3, 300);
    for (Integer I = 0; I < 4; ++I) {
        TVazGlowButton* B = Glow(T, 0, 0);
        B->SetCaption("Button");
        B->SetAutoSize(true);
        B->SetButtonSizeState(bsLabel);
    }
    T->PositionControls(true);
    // Three medium buttons fill the first column; the fourth stands alone in the second.
    ASSERT_NE(T->GetToolBarControls(2)->Left(), T->GetToolBarControls(3)->Left());
    Byte Kind = 9;
    EXPECT_GT(T->ShrinkButtons(Kind, true), 0);
    EXPECT_EQ(States(T), (std::vector{bsLabel, bsLabel, bsLabel, bsGlyph}));
}

TEST_F(CompactTest, StepsNeedAPageAndAnExpandedAutoSizedToolbar) {
    TVazToolBar* T = Group(Page, 3, 200);
    Sized(T, bsLarge, 40, 60);
    Sized(T, bsLarge, 45, 50);
    Byte Kind = 0;
    T->SetAutoSize(false);
    EXPECT_EQ(T->MeasureShrinkButtons(Kind), 0);
    T->SetAutoSize(true);
    T->SetParent(Form);
    EXPECT_EQ(T->MeasureShrinkButtons(Kind), 0);
}

TEST_F(CompactTest, CollapseAndExpandRoundTrip) {
    TVazToolBar* T = ThreeButtonGroup("Clip");
    auto* Cut = static_cast<TVazGlowButton*>(T->GetToolBarControls(0));
    auto* Copy = static_cast<TVazGlowButton*>(T->GetToolBarControls(1));
    auto* Paste = static_cast<TVazGlowButton*>(T->GetToolBarControls(2));
    Copy->SetGroupIndex(2);
    Copy->SetDown(true);
    Paste->OnClick = Logger("paste");
    T->OnKeyDown = [this](TObject*, Word&, TShiftState) { Log("key"); };
    T->SetAutoArrangeButtons(true);
    const std::vector<TRect> Bounds{Cut->BoundsRect(), Copy->BoundsRect(), Paste->BoundsRect()};
    Cut->SetFocus();

    T->SetCompact(true);
    ASSERT_TRUE(T->IsCompact());
    EXPECT_FALSE(T->IsAutoCompact()) << "pinned through Compact";
    TCompactWindow* Window = T->CompactWindow();
    ASSERT_NE(Window, nullptr);
    EXPECT_EQ(Window->Name(), "Clip_CompactWindow");
    TVazCustomToolBar* Clone = T->SelfClone();
    EXPECT_EQ(Clone->Name(), "Clip_SelfClone");
    EXPECT_EQ(Clone->SelfClone(), T);
    EXPECT_EQ(Clone->GetToolBarControls(0), Cut);
    EXPECT_EQ(Clone->GetToolBarControls(2), Paste);
    EXPECT_EQ(Paste->BoundsRect(), Bounds[2]) << "moved keeping its place";
    EXPECT_TRUE(Copy->Down());
    EXPECT_EQ(T->Width(), T->CompactMinWidth()) << "no caption: the smallest width";
    EXPECT_EQ(T->ToolBarControlCount(), 1) << "only the compact button";
    EXPECT_FALSE(T->AutoPositionControls());
    ASSERT_TRUE(Clone->OnKeyDown);
    Word Key = 0;
    Clone->OnKeyDown(Clone, Key, {});

    T->SetCompact(false);
    EXPECT_FALSE(T->IsCompact());
    // Kept for the next collapse, out of sight.
    EXPECT_EQ(T->CompactWindow(), Window);
    EXPECT_FALSE(Window->Visible());
    EXPECT_EQ(T->SelfClone(), Clone);
    EXPECT_EQ(Clone->ControlCount(), 0);
    ASSERT_NE(T->CompactButton(), nullptr);
    EXPECT_FALSE(T->CompactButton()->Visible());
    ASSERT_EQ(T->ToolBarControlCount(), 3);
    EXPECT_EQ(T->GetToolBarControls(0), Cut);
    EXPECT_EQ(T->GetToolBarControls(1), Copy);
    EXPECT_EQ(T->GetToolBarControls(2), Paste);
    EXPECT_EQ(Cut->BoundsRect(), Bounds[0]);
    EXPECT_TRUE(Copy->Down());
    EXPECT_TRUE(Cut->Focused()) << "the focus went along";
    EXPECT_TRUE(T->AutoPositionControls());
    EXPECT_TRUE(T->AutoSize());
    EXPECT_TRUE(T->AutoArrangeButtons());
    Paste->PerformClick();
    EXPECT_EQ(FLog, (std::vector<std::string>{"key", "paste"}));
}

TEST_F(CompactTest, CollapseNeedsAPageLoadedPropertiesAndNoPin) {
    TVazToolBar* T = ThreeButtonGroup("");
    T->SetPropertiesLoaded(false);
    T->InternalSetCompact(true);
    EXPECT_FALSE(T->IsCompact());
    T->SetPropertiesLoaded(true);
    T->InternalSetCompact(true);
    ASSERT_TRUE(T->IsCompact());
    EXPECT_EQ(T->CompactWindow()->Name(), "") << "an unnamed toolbar's window and clone stay unnamed";
    EXPECT_EQ(T->SelfClone()->Name(), "");

    T->SetCompact(true);  // already collapsed: nothing is pinned
    EXPECT_TRUE(T->IsAutoCompact());
    TVazToolBar* Off = Group(Page, 300, 100);
    Off->SetParent(Form);
    Off->SetCompact(true);
    EXPECT_FALSE(Off->IsCompact()) << "off a page";
}

TEST_F(CompactTest, CompactWidthIsTheButtonsLargeWidthAtLeastTheMinimum) {
    TVazToolBar* T = ThreeButtonGroup("Font");
    T->SetCompactCaption("A");
    T->InternalSetCompact(true);
    EXPECT_EQ(T->GetCompactWidth(), T->CompactMinWidth()) << "a short caption";
    EXPECT_EQ(T->CompactMinWidth(), 45);
    T->SetCompactCaption("A rather long caption");
    TPoint Size;
    T->CompactButton()->CalcButtonSize(bsLarge, Size);
    EXPECT_GT(Size.X, 45);
    EXPECT_EQ(T->GetCompactWidth(), Size.X);
    EXPECT_EQ(T->CompactButton()->Caption(), "A rather long caption");
    EXPECT_TRUE(T->CompactButton()->DropDownButton());
}

TEST_F(CompactTest, CompactWindowOpensBelowItsButtonAndHidesAfterDeactivationUnlessADropDownIsOpen) {
    TVazToolBar* T = ThreeButtonGroup("Clip");
    auto* Menu = new TScriptedMenu(Form);
    auto* Paste = static_cast<TVazGlowButton*>(T->GetToolBarControls(2));
    Paste->SetDropDownButton(true);
    Paste->SetDropDownMenu(Menu);
    Integer Shows = 0;
    T->OnCompactShow = [&](TObject*) { ++Shows; };
    T->SetCompact(true);
    TVazGlowButton* Button = T->CompactButton();
    TestClick(At(Button, 10, 10));
    ProcessPendingMessages();
    TCompactWindow* Window = T->CompactWindow();
    ASSERT_TRUE(Window->Visible());
    EXPECT_EQ(Shows, 1);
    EXPECT_TRUE(Button->Down()) << "the check button shows pressed while the window is open";
    RECT W;
    GetWindowRect(Window->Handle(), &W);
    const TPoint Below = T->ClientToScreen({0, T->Height() + 1});
    EXPECT_EQ(TPoint(W.Left, W.Top), Below);
    EXPECT_EQ(W.Right - W.Left, T->SelfClone()->Width() + 2);

    // Deactivated while the clone's drop-down is open: the window stays.
    Menu->WhileOpen = [&] { SetActiveWindow(Form->Handle()); };
    TestClick(At(Paste, Paste->Width() - 4, Paste->Height() / 2));
    AdvanceClock(10);
    ProcessPendingMessages();
    EXPECT_TRUE(Window->Visible());

    bool MayClose = false;
    T->SetOnCompactCloseQuery([&](TObject*, bool& CanClose) { CanClose = MayClose; });
    SetActiveWindow(Window->Handle());
    SetActiveWindow(Form->Handle());
    AdvanceClock(10);
    EXPECT_TRUE(Window->Visible()) << "its close query said no";

    MayClose = true;
    SetActiveWindow(Window->Handle());
    SetActiveWindow(Form->Handle());
    AdvanceClock(10);
    ProcessPendingMessages();
    EXPECT_FALSE(Window->Visible());
    EXPECT_FALSE(Button->Down());
    EXPECT_EQ(Pager->FLastDroppedCompactBtn, Button) << "the replay skips the button that dropped the window";
}

TEST_F(CompactTest, CompactWindowStaysInsideTheWorkAreaOnTheRight) {
    RECT Work;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &Work, 0);
    Form->SetLeft(Work.Right - 80);
    ProcessPendingMessages();
    TVazToolBar* T = ThreeButtonGroup("Clip");
    T->SetCompact(true);
    T->OpenCompactWindow(T->CompactButton());
    RECT W;
    GetWindowRect(T->CompactWindow()->Handle(), &W);
    EXPECT_EQ(W.Right, Work.Right);

    T->HideCompactWindow();
    Form->SetBounds(Work.Left, Work.Bottom - 60, Form->Width(), Form->Height());
    ProcessPendingMessages();
    T->OpenCompactWindow(T->CompactButton());
    GetWindowRect(T->CompactWindow()->Handle(), &W);
    EXPECT_EQ(W.Top, T->ClientToScreen({0, T->Height() + 1}).Y) << "below the work area's bottom it is not moved";
    EXPECT_GT(W.Bottom, Work.Bottom);
}

TEST_F(CompactTest, MinimisedRibbonStaysOpenWhileItsCompactWindowOpens) {
    TCustomMinimizedRibbonWindow Minimized(nullptr);
    Minimized.FVazToolBarPager = Pager;
    Minimized.SetBounds(100, 100, 600, 110);
    TCustomRibbonPage* Shown = NewPage(&Minimized);
    Minimized.Show();
    TVazToolBar* T = Group(Shown, 3, 200, "Clip");
    Glow(T, 0, 0)->SetCaption("Cut");
    Glow(T, 0, 0)->SetCaption("Copy");
    T->SetCompact(true);
    bool HideDuringOpen = true;
    T->OnCompactShow = [&](TObject*) { HideDuringOpen = Minimized.FHideOnDeActivate; };
    T->OpenCompactWindow(T->CompactButton());
    EXPECT_FALSE(HideDuringOpen);
    EXPECT_TRUE(Minimized.FHideOnDeActivate) << "its hide test is put back";
    delete T;
}

TEST_F(CompactTest, PageShrinksCollapsesAndExpandsItsToolbarsToFit) {
    Pager->SetWidth(2000);
    Page->SetWidth(2000);
    const auto [A, B] = TwoAutoSizedGroups();
    const Integer FullA = A->Width(), FullB = B->Width();
    ASSERT_GT(FullA, 45);

    Page->SetWidth(FullA + FullB + 9 - 1);
    EXPECT_FALSE(A->IsCompact());
    EXPECT_FALSE(B->IsCompact());
    EXPECT_LT(B->Width(), FullB) << "the rightmost toolbar's buttons shrink first";
    EXPECT_GE(Page->Width(), A->Left() + A->Width() + 3 + B->Width());

    Page->SetWidth(60);
    EXPECT_TRUE(A->IsCompact());
    EXPECT_TRUE(B->IsCompact());
    EXPECT_EQ(B->Left(), 3 + A->Width() + 3);

    B->Hide();
    EXPECT_FALSE(A->IsCompact()) << "a hidden group gives its room to the others";
    B->Show();
    EXPECT_TRUE(B->IsCompact());

    Page->SetWidth(2000);
    EXPECT_FALSE(A->IsCompact());
    EXPECT_FALSE(B->IsCompact());
    EXPECT_EQ(A->Width(), FullA) << "grown back to full size";
    EXPECT_EQ(B->Width(), FullB);

    B->SetCompact(true);
    Page->SetWidth(2001);
    EXPECT_TRUE(B->IsCompact()) << "a pinned toolbar stays collapsed with room to spare";
    B->SetCompact(false);
    EXPECT_EQ(B->Width(), FullB);
}

}  // namespace

namespace {

TEST_F(CompactTest, CompactImageFromAnImageListOfAnotherKindIsDrawnIntoThePicture) {
    TCustomImageList Images(Form, 16, 16);
    for (TColor Fill : {clRed, clGreen, clBlue}) {
        TBitmap B;
        B.SetSize(16, 16);
        B.Canvas()->Brush()->SetColor(Fill);
        B.Canvas()->FillRect(TRect(0, 0, 16, 16));
        Images.Add(&B, nullptr);
    }
    TVazToolBar* T = ThreeButtonGroup("Clip");
    T->SetImages(&Images);
    T->SetCompactImageIndex(2);
    T->SetCompact(true);
    TVazGlowButton* Button = T->CompactButton();
    EXPECT_EQ(Button->ImageIndex(), -1);
    ASSERT_FALSE(Button->Picture()->Empty());
    EXPECT_EQ(Button->Picture()->Width(), 16);

    TImageList Plain(Form, 16, 16);
    T->SetCompact(false);
    T->SetImages(&Plain);
    T->SetCompact(true);
    EXPECT_EQ(T->CompactButton()->Images(), &Plain) << "a plain image list is used as it is";
    EXPECT_EQ(T->CompactButton()->ImageIndex(), 2);
    T->SetCompactImageIndex(-1);
    EXPECT_EQ(T->CompactButton()->ImageIndex(), -1);
}

}  // namespace

namespace {

// A control with an attached label, as edits publish it.
class TLabelledControl : public TSolidControl {
public:
    using TSolidControl::TSolidControl;
    const TPropTable* PublishedProperties() const override {
        static const TPropTable Table(
            TSolidControl::PublishedProperties(),
            {IntegerProp(
                "LabelMargin", [](const TLabelledControl&) { return 40; }, [](TLabelledControl&, Integer) {})});
        return &Table;
    }
};

TEST_F(CompactTest, RibbonGroupStacksSmallButtonsThreeToAColumn) {
    TVazToolBar* T = Group(Page, 3, 400);
    TVazGlowButton* Large = Glow(T, 0, 0, 50, 60);
    std::vector<TVazGlowButton*> Small;
    for (Integer I = 0; I < 4; ++I) {
        Small.push_back(Glow(T, 0, 0, 30 + I, 22));
        Small.back()->SetButtonSizeState(I % 2 ? bsGlyph : bsLabel);
    }
    auto* Edit = new TLabelledControl(Form);
    Edit->SetParent(T);
    Edit->SetBounds(0, 0, 60, 21);
    T->PositionControls(true);
    EXPECT_EQ(Large->BoundsRect(), TRect(2, 2, 52, 62));
    EXPECT_EQ(TPoint(Small[0]->Left(), Small[0]->Top()), TPoint(52, 2));
    EXPECT_EQ(TPoint(Small[1]->Left(), Small[1]->Top()), TPoint(52, 24));
    EXPECT_EQ(TPoint(Small[2]->Left(), Small[2]->Top()), TPoint(52, 46));
    EXPECT_EQ(TPoint(Small[3]->Left(), Small[3]->Top()), TPoint(52 + 32, 2)) << "a new column past the widest";
    EXPECT_EQ(Edit->Left(), 52 + 32 + 33 + 40) << "after its label's margin";
    EXPECT_EQ(T->Width(), Edit->Left() + 60 + 14) << "to the last control and the popup indicator";
    EXPECT_TRUE(Small[0]->IsOnRibbon());
}

}  // namespace

namespace {

// Resizing repaints only what the resize uncovered or moved: the page must then show exactly
// what a full repaint of it draws.
TEST_F(CompactTest, APageResizedStepByStepShowsWhatAFullRepaintShows) {
    Page->SetColor(clYellow);
    const auto [A, B] = TwoAutoSizedGroups();
    ProcessPendingMessages();
    const Integer Full = A->Width() + B->Width() + 9;
    for (Integer Width : {Full + 40, Full - 1, Full - 30, 60, Full - 30, Full + 40}) {
        Page->SetWidth(Width);
        ProcessPendingMessages();
        const std::vector<COLORREF> AfterResize = Shown(Page);
        RedrawWindow(Page->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        EXPECT_EQ(AfterResize, Shown(Page)) << "at width " << Width;
    }
}

}  // namespace

namespace {

// The compact button, its window and the clone are made at the first collapse and kept, hidden,
// while the toolbar stays a group: whatever they went through, a later collapse shows what a
// first one does.

TEST_F(CompactTest, CollapsingAgainShowsWhatAFirstCollapseShows) {
    TImageList Images(Form, 16, 16);
    TBitmap Red(16, 16);
    Red.Canvas()->Brush()->SetColor(clRed);
    Red.Canvas()->FillRect(TRect(0, 0, 16, 16));
    Images.Add(&Red, nullptr);
    TVazToolBar* Again = ThreeButtonGroup("Again");
    TVazToolBar* First = ThreeButtonGroup("First", 210);
    for (TVazToolBar* T : {Again, First}) T->SetImages(&Images);
    Again->SetCompactCaption("Old");
    Again->SetCompactImageIndex(0);
    Again->SetCompact(true);
    TVazGlowButton* Button = Again->CompactButton();
    TCompactWindow* Window = Again->CompactWindow();
    TVazCustomToolBar* Clone = Again->SelfClone();
    // What the pointer, a program or the look may leave on the button while it shows; the pointer
    // stays where the button comes back.
    const auto FadesEnd = [] {
        for (Integer Tick = 0; Tick < 10; ++Tick) AdvanceClock(GlowSpeed);
    };
    TestMouseMove(At(Button, 5, 5));
    FadesEnd();
    Again->OpenCompactWindow(Button);
    Again->EnableAllControls(false);
    Again->RevertColorTones();
    Button->Font()->SetColor(clRed);
    Again->SetCompact(false);
    FadesEnd();
    // Changed while expanded.
    Again->SetCompactImageIndex(-1);
    for (TVazToolBar* T : {Again, First}) {
        T->SetCompactCaption("Clipboard");
        LoadGlyph(T->CompactPicture(), clGreen);
        T->SetCompactShortCutHint("K");
        T->SetCompact(true);
    }
    ProcessPendingMessages();

    EXPECT_EQ(Again->CompactButton(), Button);
    EXPECT_EQ(Again->CompactWindow(), Window);
    EXPECT_EQ(Again->SelfClone(), Clone);
    TVazGlowButton* Fresh = First->CompactButton();
    EXPECT_EQ(Button->Caption(), "Clipboard");
    EXPECT_EQ(Button->BoundsRect(), Fresh->BoundsRect());
    EXPECT_EQ(Again->Width(), First->Width());
    EXPECT_EQ(Button->Enabled(), Fresh->Enabled());
    EXPECT_EQ(Button->Transparent(), Fresh->Transparent());
    EXPECT_EQ(Button->Font()->Color(), Fresh->Font()->Color());
    EXPECT_EQ(Button->Images(), nullptr);
    EXPECT_EQ(Button->ImageIndex(), -1);
    EXPECT_EQ(Button->ShortCutHint(), "K");
    EXPECT_FALSE(Button->Down());
    EXPECT_EQ(Shown(Button), Shown(Fresh));
    EXPECT_EQ(Again->ToolBarControlCount(), 1) << "only the compact button";
    EXPECT_EQ(Clone->ToolBarControlCount(), 3);
    EXPECT_EQ(Clone->Name(), "Again_SelfClone");

    Again->OpenCompactWindow(Button);
    First->OpenCompactWindow(Fresh);
    EXPECT_EQ(Window->BoundsRect().Width(), First->CompactWindow()->BoundsRect().Width());
    EXPECT_EQ(Shown(Clone), Shown(First->SelfClone()));
}

TEST_F(CompactTest, ButtonsChangedWhileCollapsedShowInThePopUpAndAfter) {
    TVazToolBar* T = ThreeButtonGroup("Clip");
    auto* Cut = static_cast<TVazGlowButton*>(T->GetToolBarControls(0));
    auto* Copy = static_cast<TVazGlowButton*>(T->GetToolBarControls(1));
    TControl* Paste = T->GetToolBarControls(2);
    for (TVazGlowButton* B : {Cut, Copy}) B->SetAutoSize(true);
    T->PositionControls(true);
    T->SetCompact(true);
    TVazCustomToolBar* Clone = T->SelfClone();

    // Removed from and changed inside the pop-up's toolbar, and added to the collapsed group.
    delete Paste;
    Copy->SetCaption("Copy all of it");
    TVazGlowButton* Find = Glow(T, 0, 0);
    Find->SetCaption("Find");
    T->OpenCompactWindow(T->CompactButton());
    EXPECT_EQ(Clone->ToolBarControlCount(), 2);
    EXPECT_GE(Clone->Width(), Copy->Left() + Copy->Width()) << "the pop-up holds the longer caption";
    EXPECT_EQ(T->CompactWindow()->Width(), Clone->Width() + 2);

    T->SetCompact(false);
    ASSERT_EQ(T->ToolBarControlCount(), 3);
    T->SetCompact(true);
    ASSERT_EQ(T->SelfClone(), Clone);
    EXPECT_EQ(T->ToolBarControlCount(), 1);
    ASSERT_EQ(Clone->ToolBarControlCount(), 3) << "the kept clone takes every button again";
    T->OpenCompactWindow(T->CompactButton());
    const TControl* Last = Clone->GetToolBarControls(2);
    EXPECT_EQ(T->CompactWindow()->Width(), Clone->Width() + 2);
    EXPECT_GE(Clone->Width(), Last->Left() + Last->Width());
    for (Integer I = 1; I < 3; ++I)
        EXPECT_GE(Clone->GetToolBarControls(I)->Left(), Clone->GetToolBarControls(I - 1)->Left() + 1) << "side by side";
}

TEST_F(CompactTest, ACollapseFindsNoFocusOrKeyTipsLeftFromTheOneBefore) {
    TVazToolBar* T = ThreeButtonGroup("Clip");
    TVazToolBar* Other = ThreeButtonGroup("Other", 210);
    auto* Cut = static_cast<TVazGlowButton*>(T->GetToolBarControls(0));
    Cut->SetFocus();
    T->SetCompact(true);
    T->SetCompact(false);
    ASSERT_TRUE(Cut->Focused());
    static_cast<TVazGlowButton*>(Other->GetToolBarControls(0))->SetFocus();
    T->SetCompact(true);
    T->CompactButton()->SetFocus();
    T->SetCompact(false);
    EXPECT_FALSE(Cut->Focused()) << "the focus was not in the group at this collapse";

    // The group expands while the key tips show, on the page and then in the pop-up.
    Cut->SetShortCutHint("X");
    Cut->OnClick = Logger("cut");
    T->SetCompactShortCutHint("C");
    T->SetCompact(true);
    Page->ShowToolBarShortCutHints();
    T->SetCompact(false);
    const auto TipShows = [](TVazCustomGlowButton* B) { return B->ShortCutHintWindow() && B->ShortCutHintWindow()->Visible(); };
    EXPECT_FALSE(TipShows(T->CompactButton())) << "its tip goes with the button";
    Page->HideToolBarShortCutHints();
    T->SetCompact(true);
    Page->ShowToolBarShortCutHints();
    ASSERT_TRUE(Page->HandleToolBarShortCutKey("C"));
    T->SetCompact(false);
    Page->HideToolBarShortCutHints();
    T->SetCompact(true);
    T->OpenCompactWindow(T->CompactButton());
    SetActiveWindow(T->CompactWindow()->Handle());
    TestKeys({'X'});
    EXPECT_TRUE(FLog.empty()) << "no key tip shows in this pop-up";
}

TEST_F(CompactTest, AGroupFreedOrMovedOffThePageTakesItsKeptPartsAlong) {
    for (bool Expanded : {false, true}) {
        TVazToolBar* T = ThreeButtonGroup("Clip");
        T->SetCompact(true);
        T->OpenCompactWindow(T->CompactButton());
        if (Expanded) T->SetCompact(false);
        delete T;
        ProcessPendingMessages();
    }
    TVazToolBar* Moved = ThreeButtonGroup("Moved");
    Moved->SetCompact(true);
    Moved->SetCompact(false);
    Moved->SetParent(Form);
    EXPECT_EQ(Moved->CompactButton(), nullptr);
    EXPECT_EQ(Moved->CompactWindow(), nullptr);
    EXPECT_EQ(Moved->SelfClone(), nullptr);
    EXPECT_EQ(Moved->ControlCount(), 3);
}

}  // namespace
