#include "tests/toolbars/DockFixture.h"
#include "toolbars/CustomizerU.h"

namespace {

using CustomizerTest = DockTest;

TEST_F(CustomizerTest, DialogSettingsCopyEverythingButTheCustomizeText) {
    TDialogSettings Source, Target;
    EXPECT_EQ(Target.Customize(), "Customize");
    EXPECT_EQ(Target.Caption(), "Customizer");
    EXPECT_EQ(Target.OKButtonCaption(), "&Ok");
    EXPECT_FALSE(Target.LargeIcon());
    Source.SetCustomize("Anpassen");
    Source.SetCaption("Toolbar");
    Source.SetEditGlyph(false);
    Target.Assign(&Source);
    EXPECT_EQ(Target.Customize(), "Customize");
    EXPECT_EQ(Target.Caption(), "Toolbar");
    EXPECT_FALSE(Target.EditGlyph());
}

TEST_F(CustomizerTest, LinkFollowsTheLastToolBarAndGoesWithEitherSide) {
    auto* A = new TVazToolBar(Form);
    auto* B = new TVazToolBar(Form);
    auto* C = new TVazToolBarCustomizer(Form);
    C->SetVazToolBar(A);
    EXPECT_EQ(A->Customizer(), C);
    C->SetVazToolBar(B);
    EXPECT_EQ(A->Customizer(), nullptr);
    EXPECT_EQ(B->Customizer(), C);
    delete B;
    EXPECT_EQ(C->VazToolBar(), nullptr);
    C->SetVazToolBar(A);
    delete C;
    EXPECT_EQ(A->Customizer(), nullptr);
    A->ShowCustomizer();  // no customizer: nothing happens
}

}  // namespace
