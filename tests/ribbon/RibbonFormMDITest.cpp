// The ribbon form as an MDI frame and as an MDI child: activation of the frame, no glass for a
// child, and the children kept in the frame's client when composition goes off.
#include "tests/ribbon/RibbonFormFixture.h"

namespace {

class RibbonFormMDITest : public RibbonFormTest {
protected:
    void TearDown() override {
        delete Frame;
        RibbonFormTest::TearDown();
    }
    // The main form as a ribbon MDI frame, shown.
    TVazToolBarForm* MakeFrame() {
        Application->CreateForm(Frame);
        Frame->SetBounds(50, 50, 640, 400);
        Frame->SetFormStyle(TFormStyle::fsMDIForm);
        Frame->Show();
        ProcessPendingMessages();
        return Frame;
    }
    // A ribbon form made as a form class is, loaded as an MDI child of the frame.
    TVazToolBarForm* MakeChild() {
        auto* Child = new TVazToolBarForm(Frame);
        Child->BeginLoading();
        Child->SetFormStyle(TFormStyle::fsMDIChild);
        Child->EndLoading();
        Child->AfterConstruction();
        Child->Show();
        ProcessPendingMessages();
        return Child;
    }

    TVazToolBarForm* Frame = nullptr;
};

TEST_F(RibbonFormMDITest, AFrameRaisesOnActivateFromItsActivationOnce) {
    MakeFrame();
    int Activations = 0;
    Frame->OnActivate = [&Activations](TObject*) { ++Activations; };
    SendMessage(Frame->Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(Activations, 1);
    SendMessage(Frame->Handle(), WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_EQ(Activations, 1) << "not on deactivation";
}

TEST_F(RibbonFormMDITest, AChildNeverTakesGlass) {
    TurnGlassOn();
    MakeFrame();
    ASSERT_TRUE(Frame->IsAeroVista());
    TVazToolBarForm* Child = MakeChild();
    EXPECT_FALSE(Child->IsAeroVista());
    EXPECT_EQ(GetParent(Child->Handle()), Frame->ClientHandle());
}

TEST_F(RibbonFormMDITest, WhenCompositionGoesOffTheFrameIsMadeAgainWithItsChildrenInside) {
    TurnGlassOn();
    MakeFrame();
    std::vector<TVazToolBarForm*> Children{MakeChild(), MakeChild()};
    DesktopComposition() = false;
    SendMessage(Frame->Handle(), WM_DWMCOMPOSITIONCHANGED, 0, 0);
    ProcessPendingMessages();
    EXPECT_FALSE(Frame->IsAeroVista());
    for (TVazToolBarForm* Child : Children) EXPECT_EQ(GetParent(Child->Handle()), Frame->ClientHandle());
    EXPECT_EQ(Frame->MDIChildCount(), 2);
}

}  // namespace
