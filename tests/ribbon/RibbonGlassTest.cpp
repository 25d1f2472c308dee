// The ribbon form and its pager on glass, with the platform's composition switched on: the notch
// the pager leaves for the form's caption buttons and the frame made again when glass comes on;
// and the drop shadow of the form's window class.
#include "tests/ribbon/RibbonFormFixture.h"

namespace {

using enum TWindowState;

class RibbonGlassTest : public RibbonFormTest {
protected:
    void TearDown() override {
        SetScenicRibbonFlag(false);
        SetGlassFlag(false);
        SystemIdentity() = TSystemIdentity();
        RibbonFormTest::TearDown();
    }
};

// The notch is as wide as the form's own caption buttons on glass, whether the tabs are on glass
// or not: 130 px on Windows 10, 110 px on Windows 7, 21 px high at 96 dpi.
TEST_F(RibbonGlassTest, ThePagersNotchIsTheCaptionButtonsWidthWithTheTabsOnGlassOrNot) {
    TurnGlassOn();
    SetScenicRibbonFlag(true);
    const struct {
        DWORD TrueMajor, TrueMinor;
        bool GlassTabs;
        Integer Notch;
    } Cases[] = {{10, 0, true, 130}, {10, 0, false, 130}, {6, 1, false, 110}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.TrueMajor << "." << C.TrueMinor << (C.GlassTabs ? ", glass tabs" : ""));
        SystemIdentity().TrueMajor = C.TrueMajor;
        SystemIdentity().TrueMinor = C.TrueMinor;
        TVazToolBarPager* Pager = AddOnePageRibbon(MakeRibbonForm(Bounds(100, 100, 600, 300)));
        ASSERT_TRUE(Pager->IsAeroVista());
        Pager->TabSettings()->SetGlass(C.GlassTabs);
        ASSERT_EQ(Pager->IsGlassActive(false), C.GlassTabs);
        Pager->UpdateGlassRegion();
        HRGN Region = CreateRectRgn(0, 0, 0, 0);
        ASSERT_NE(GetWindowRgn(Pager->Handle(), Region), ERROR);
        const Integer W = Pager->Width();
        EXPECT_FALSE(PtInRegion(Region, W - C.Notch, 0));
        EXPECT_TRUE(PtInRegion(Region, W - C.Notch - 1, 0));
        EXPECT_FALSE(PtInRegion(Region, W - 1, 20));
        EXPECT_TRUE(PtInRegion(Region, W - 1, 21));
        DeleteObject(Region);
    }
}

// Composition switched on while the form shows: the form takes glass, its frame is made again by
// the glass frame procedure (the client reaches up under the caption) and it keeps its state.
TEST_F(RibbonGlassTest, CompositionSwitchedOnFramesTheShownFormAgainOnGlass) {
    for (TWindowState State : {wsNormal, wsMaximized}) {
        SCOPED_TRACE(int(State));
        DesktopComposition() = false;
        TVazToolBarForm* Form = MakeRibbonForm(Bounds(100, 100, 600, 300));
        AddOnePageRibbon(Form);
        Form->SetWindowState(State);
        ProcessPendingMessages();
        ASSERT_FALSE(Form->IsAeroVista());
        TurnGlassOn();
        SendMessage(Form->Handle(), WM_DWMCOMPOSITIONCHANGED, 0, 0);
        ProcessPendingMessages();
        EXPECT_TRUE(Form->IsAeroVista());
        EXPECT_TRUE(Form->GlassFrame()->Enabled());
        EXPECT_EQ(Form->WindowState(), State);
        RECT Window;
        GetWindowRect(Form->Handle(), &Window);
        EXPECT_EQ(Form->ClientToScreen({0, 0}).Y, Window.Top);
    }
}

// Two classes of form, so that each registers its own window class.
class TShadowedForm : public TVazToolBarForm {
public:
    using TVazToolBarForm::TVazToolBarForm;
};
class TUnshadowedForm : public TVazToolBarForm {
public:
    using TVazToolBarForm::TVazToolBarForm;
};

bool HasDropShadow(TForm* Form) { return (GetClassLongPtr(Form->Handle(), GCL_STYLE) & CS_DROPSHADOW) != 0; }

// Without glass the form's class has the system's drop shadow unless NoDropShadow is set when its
// first window is made; the flat look gives its class the shadow and takes it away on leaving.
TEST_F(RibbonGlassTest, TheDropShadowFollowsNoDropShadowAndTheFlatLook) {
    const auto Make = [this](TVazToolBarForm* Form, bool NoShadow) {
        FRibbonForms.emplace_back(Form);
        Form->SetNoDropShadow(NoShadow);
        Form->SetBounds(100, 100, 400, 300);
        Form->AfterConstruction();
        Form->Show();
        ProcessPendingMessages();
        return Form;
    };
    EXPECT_TRUE(HasDropShadow(Make(new TShadowedForm(nullptr), false)));
    TVazToolBarForm* Plain = Make(new TUnshadowedForm(nullptr), true);
    EXPECT_FALSE(HasDropShadow(Plain));
    Plain->SetColorTones(CreateMetroTones(true, 0x9A572B, clBlack));
    ASSERT_TRUE(Plain->InFlatLook());
    EXPECT_TRUE(HasDropShadow(Plain));
    Plain->LeaveFlatLook();
    EXPECT_FALSE(HasDropShadow(Plain));
}

}  // namespace
