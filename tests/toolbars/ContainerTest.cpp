#include "platform/core/Streaming.h"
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
    C->Invalidate();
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

}  // namespace
