#include "controls/VazGlowButton.h"
#include "platform/core/Streaming.h"
#include "platform/user/UserTesting.h"
#include "tests/toolbars/DockFixture.h"
#include "toolbars/VazToolBarButtons.h"
#include "toolbars/VazToolBarContainer.h"

namespace {

class ContainerTest : public DockTest {
protected:
    // A yellow toolbar holding an 80 x 40 container with its own red 3-D frame.
    TVazToolBarContainer* OnYellowToolBar() {
        TVazDockPanel* P = AddPanel();
        ToolBar = DockTenButtons(P);
        ToolBar->SetName("Search");  // the styler tells named controls only
        TCustomVazToolBarStyler* S = new TCustomVazToolBarStyler(Form);
        S->Color()->SetColor(clYellow);
        S->Color()->SetColorTo(clNone);
        S->SetRoundEdges(false);
        P->SetToolBarStyler(S);
        auto* C = new TVazToolBarContainer(Form);
        C->SetBounds(0, 0, 80, 40);
        C->SetParent(ToolBar);
        C->SetVazToolBar(ToolBar);
        C->SetParentStyler(false);
        C->SetLineColor(clRed);
        return C;
    }

    template <class T = TSolidControl>
    T* Child(TWinControl* Parent, Integer X, Integer Y, Integer W = 20, Integer H = 20) {
        auto* C = new T(Form);
        C->SetBounds(X, Y, W, H);
        C->SetParent(Parent);
        return C;
    }

    TVazToolBar* ToolBar = nullptr;
};

TEST_F(ContainerTest, FrameRunsTwoPixelsInWithAWhiteLineBesideItAndShowsTheToolBarBehind) {
    TVazToolBarContainer* C = OnYellowToolBar();
    const COLORREF Red = clRed, White = clWhite, Yellow = clYellow;
    struct Case {
        Integer X, Y;
        COLORREF Expected;
        const char* What;
    };
    // Client 80 x 40: the top line at y 4, the bottom at 38, the right at 78.
    for (const Case& K : std::initializer_list<Case>{{5, 4, Red, "top"},           {5, 5, White, "top highlight"},
                                                     {0, 20, Red, "left"},         {1, 20, White, "left highlight"},
                                                     {20, 38, Red, "bottom"},      {20, 39, White, "bottom highlight"},
                                                     {78, 20, Red, "right"},       {79, 20, White, "right highlight"},
                                                     {40, 20, Yellow, "inside"},   {40, 1, Yellow, "above the frame"}})
        EXPECT_EQ(Pixel(C, K.X, K.Y), K.Expected) << K.What;

    C->SetCaption("Find");
    EXPECT_EQ(Pixel(C, 8, 4), Red) << "the line stops before the caption";
    EXPECT_EQ(Pixel(C, 9, 4), Yellow);
    EXPECT_EQ(Pixel(C, 77, 4), Red) << "and goes on after it";

    C->SetLine3D(false);
    EXPECT_EQ(Pixel(C, 20, 39), Yellow) << "no highlight without Line3D";

    C->SetLineColor(clNone);
    EXPECT_EQ(Pixel(C, 0, 20), Yellow) << "clNone: no frame";
    EXPECT_EQ(Pixel(C, 78, 20), Yellow);

    ToolBar->CurrentToolBarStyler()->ContainerAppearance()->SetLineColor(clBlue);
    C->SetParentStyler(true);
    EXPECT_EQ(Pixel(C, 0, 20), COLORREF(clBlue)) << "the styler's container look";
    EXPECT_EQ(Pixel(C, 1, 20), White);
    ToolBar->CurrentToolBarStyler()->ContainerAppearance()->SetLineColor(clNone);
    EXPECT_EQ(Pixel(C, 0, 20), Yellow) << "the styler's clNone draws no frame either";
}

TEST_F(ContainerTest, MarginsKeepChildrenInsideAndIgnoreValuesOutsideZeroToFourteen) {
    auto* C = new TVazToolBarContainer(Form);
    C->SetBounds(10, 10, 100, 50);
    C->SetParent(Form);
    TSolidControl* A = Child(C, 0, 0);
    TSolidControl* B = Child(C, 90, 10);
    EXPECT_EQ(B->Left(), 80) << "pulled back inside on arrival";
    for (Integer Ignored : {15, -1}) {
        C->SetMargins(Ignored);
        EXPECT_EQ(C->Margins(), 0) << Ignored;
    }
    C->SetMargins(4);
    EXPECT_EQ(A->BoundsRect(), Bounds(4, 4, 20, 20));
    EXPECT_EQ(B->BoundsRect(), Bounds(76, 10, 20, 20));
    TSolidControl* Filling = Child(C, 0, 0);
    Filling->SetAlign(TAlign::alClient);
    EXPECT_EQ(Filling->BoundsRect(), Bounds(4, 4, 92, 42)) << "aligned children keep the margins free";
}

TEST_F(ContainerTest, ItemsAnswerToTheContainersToolBarWithoutLeavingIt) {
    auto* C = new TVazToolBarContainer(Form);
    C->SetBounds(10, 10, 100, 50);
    C->SetParent(Form);
    auto* Before = Child<TVazToolBarButton>(C, 2, 2);
    TVazToolBar* T = DockTenButtons(AddPanel());
    C->SetVazToolBar(T);
    auto* After = Child<TVazToolBarButton>(C, 30, 2);
    for (TVazToolBarButton* Item : {Before, After}) {
        EXPECT_EQ(Item->VazToolBar(), T);
        EXPECT_EQ(Item->Parent(), C);
        EXPECT_EQ(T->IndexOfToolBarControl(Item), -1);
    }
    delete T;
    EXPECT_EQ(C->VazToolBar(), nullptr) << "a freed toolbar is forgotten";
    EXPECT_EQ(Before->VazToolBar(), nullptr) << "by the items too";
}

TEST_F(ContainerTest, ArrowKeysOnItsGlowButtonsGoToTheToolBarsKeyHandling) {
    auto* T = new TVazToolBar(Form);
    T->SetParent(Form);
    T->SetBounds(10, 10, 300, 40);
    auto* C = new TVazToolBarContainer(Form);
    C->SetBounds(0, 0, 200, 30);
    C->SetParent(T);
    auto* First = Child<TVazGlowButton>(C, 4, 4, 40, 22);
    C->SetVazToolBar(T);
    auto* Second = Child<TVazGlowButton>(C, 50, 4, 40, 22);  // arrives after the toolbar was set
    Child<TEdit>(Form, 10, 60, 100, 22);
    First->SetFocus();
    TestKeys({VK_RIGHT});
    EXPECT_TRUE(Second->Focused());
    TestKeys({VK_RIGHT});
    EXPECT_TRUE(Second->Focused()) << "the toolbar's last control keeps it, not the edit after the toolbar";
    TestKeys({VK_LEFT});
    EXPECT_TRUE(First->Focused());

    Second->SetParent(Form);
    EXPECT_FALSE(Second->FOnInternalKeyDown) << "a glow button that leaves is untied";
}

TEST_F(ContainerTest, StreamedInsideAToolBarItKnowsItsToolBar) {
    RegisterClass<TVazToolBar>();
    RegisterClass<TVazToolBarContainer>();
    auto* T = new TVazToolBar(Form);
    T->SetName("Search");
    T->SetParent(Form);
    auto* C = new TVazToolBarContainer(Form);
    C->SetName("Box");
    C->SetParent(T);
    C->SetCaption("Find");
    C->SetLineColor(clRed);
    C->SetMargins(3);
    C->Color()->SetColor(clAqua);
    TMemoryStream Stream;
    TWriter(&Stream).WriteRootComponent(Form);

    auto Target = std::make_unique<TForm>(nullptr);
    Stream.SetPosition(0);
    TReader(&Stream).ReadRootComponent(Target.get());
    auto* Read = dynamic_cast<TVazToolBarContainer*>(Target->FindComponent("Box"));
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->VazToolBar(), Target->FindComponent("Search"));
    EXPECT_EQ(Read->Caption(), "Find");
    EXPECT_EQ(Read->LineColor(), clRed);
    EXPECT_EQ(Read->Margins(), 3);
    EXPECT_EQ(Read->Color()->Color(), clAqua);
}

TEST_F(ContainerTest, OnceLoadedItsGlowButtonsTakeTheToolBarsLook) {
    struct Loading : TVazToolBarContainer {
        using TVazToolBarContainer::TVazToolBarContainer;
        using TVazToolBarContainer::Loaded;
    };
    TVazDockPanel* P = AddPanel();
    TVazToolBar* T = DockTenButtons(P);
    auto* C = new Loading(Form);
    C->SetBounds(0, 0, 80, 30);
    C->SetParent(T);
    auto* Go = Child<TVazGlowButton>(C, 2, 2, 40, 22);
    T->CurrentToolBarStyler()->GlowButtonAppearance()->SetColor(clRed);
    C->Loaded();
    EXPECT_NE(Go->Appearance()->Color(), clRed) << "without a toolbar nothing is given";
    C->SetVazToolBar(T);
    C->Loaded();
    EXPECT_EQ(Go->Appearance()->Color(), clRed);
}

TEST_F(ContainerTest, AtDesignTimeADroppedControlGoesRightOfTheOthersWhenThatIsInside) {
    struct Designed : TVazToolBarContainer {
        using TVazToolBarContainer::TVazToolBarContainer;
        using TVazToolBarContainer::SetDesigning;
    };
    auto* C = new Designed(Form);
    C->SetBounds(10, 10, 100, 50);
    C->SetParent(Form);
    C->SetDesigning(true);
    Child(C, 5, 5, 30);
    TSolidControl* Second = Child(C, 0, 5, 30);
    EXPECT_EQ(Second->Left(), 35);
    TSolidControl* Third = Child(C, 0, 5, 40);
    EXPECT_EQ(Third->Left(), 60) << "placed right, then pulled back inside";
    C->SetDesigning(false);
    TSolidControl* Fourth = Child(C, 0, 5, 10);
    EXPECT_EQ(Fourth->Left(), 0) << "at run time it stays where it is put";
}

// The sheet: containers on docked toolbars in the default look and in a blue gradient look, with a
// caption, without one, with margins and without a frame; a fixed toolbar tall enough for captions.
TEST_F(ContainerTest, Sheet) {
    Form->SetBounds(50, 50, 640, 250);
    Form->SetColor(clWhite);
    auto Box = [&](TVazToolBar* T, const String& Caption, Integer W, Integer H) {
        auto* C = new TVazToolBarContainer(Form);
        C->SetBounds(T->Width() + 100, 0, W, H);
        C->SetParent(T);
        C->SetVazToolBar(T);
        C->SetCaption(Caption);
        return C;
    };
    TBitmap Glyph;
    Glyph.SetSize(16, 16);
    Glyph.Canvas()->Brush()->SetColor(clFuchsia);
    Glyph.Canvas()->FillRect(TRect(0, 0, 16, 16));
    Glyph.Canvas()->Brush()->SetColor(clTeal);
    Glyph.Canvas()->Ellipse(1, 1, 15, 15);
    auto Buttons = [&](TWinControl* Parent, Integer X, Integer Y, Integer Count) {
        for (Integer I = 0; I < Count; ++I) Child<TVazToolBarButton>(Parent, X + I * 23, Y, 23, 22)->SetGlyph(&Glyph);
    };
    TVazDockPanel* Top = AddPanel();
    TVazDockPanel* Blue = AddPanel();
    auto* Look = new TCustomVazToolBarStyler(Form);
    Look->Color()->SetColor(TColor(0xFFEFE3));
    Look->Color()->SetColorTo(TColor(0xE0B27B));
    Look->Color()->SetDirection(VazToolBar::TGradientDirection::gdVertical);
    Look->ContainerAppearance()->SetLineColor(TColor(0x9D5B2E));
    Blue->SetToolBarStyler(Look);
    for (TVazDockPanel* P : {Top, Blue}) {
        auto* T = new TVazToolBar(Form);
        T->SetParent(P);
        Buttons(T, 9, 1, 2);
        TVazToolBarContainer* Plain = Box(T, "", 60, 24);
        Buttons(Plain, 6, 1, 2);
        TVazToolBarContainer* Bare = Box(T, "", 130, 24);
        Bare->SetLineColor(clNone);
        Bare->SetParentStyler(false);
        auto* Edit = Child<TEdit>(Bare, 2, 2, 126, 20);
        Edit->SetText("no frame");
    }
    auto* Fixed = new TVazToolBar(Form);
    Fixed->SetParent(Form);
    Fixed->SetBounds(10, 120, 600, 80);
    TVazToolBarContainer* Find = Box(Fixed, "Find", 180, 60);
    Find->SetMargins(4);
    Child<TEdit>(Find, 8, 18, 110, 22)->SetText("update.inf");
    auto* Go = Child<TVazGlowButton>(Find, 124, 18, 48, 22);
    Go->SetCaption("Go");
    TVazToolBarContainer* Tools = Box(Fixed, "Tools", 110, 60);
    Tools->SetLine3D(false);
    Buttons(Tools, 8, 20, 4);
    ProcessPendingMessages();
    ASSERT_TRUE(WriteWindowToPng(Form->Handle(), SHIPWRIGHT_BINARY_DIR "/toolbars-container.png"));
}

}  // namespace
