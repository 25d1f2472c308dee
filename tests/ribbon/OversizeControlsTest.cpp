// Every control of the library at a size or place no screen holds, as a form file may store it:
// shown and painted, it draws what fits and nothing crashes.
#include "tests/controls/ControlsFormFile.h"
#include "tests/pages/PagesFormFile.h"
#include "tests/ribbon/RibbonFormFile.h"
#include "tests/ribbon/RibbonFormFixture.h"
#include "tests/smooth/SmoothFormFile.h"
#include "tests/toolbars/ToolBarsFormFile.h"
#include "toolbarlook/VazToolBarEnvironment.h"

namespace {

std::vector<String> ControlClasses() {
    RegisterControlsFormClasses();
    RegisterSmoothFormClasses();
    RegisterPagesFormClasses();
    RegisterRibbonFormClasses();
    return RegisteredClasses();
}

class OversizeControlsTest : public RibbonFormTest, public ::testing::WithParamInterface<String> {
protected:
    void SetUp() override {
        RibbonFormTest::SetUp();
        ToolBarDPIScaleReady = true;
    }
};

TEST_P(OversizeControlsTest, PaintsWhatFits) {
    constexpr Integer Large = 1000000, Largest = 0x7FFFFFFF;
    const std::function<void(TControl*)> Oversize[] = {
        [](TControl* C) { C->SetBounds(0, 0, 100, Large); },
        [](TControl* C) { C->SetBounds(0, 0, Large, 50); },
        [](TControl* C) { C->Constraints()->SetMinHeight(Largest); },
        [](TControl* C) { C->Constraints()->SetMinWidth(Largest); },
        [](TControl* C) {  // held at the largest window, where a paint buffers only what shows
            C->Constraints()->SetMinWidth(Large);
            C->Constraints()->SetMinHeight(Large);
        },
        [](TControl* C) { C->SetBounds(Largest, Largest, 50, 50); },
    };
    for (const auto& Apply : Oversize) {
        TForm* Form = MakeForm(0, 0, 400, 300);
        Form->Show();
        TComponent* Made = FindClass(GetParam())(Form);
        auto* Control = dynamic_cast<TControl*>(Made);
        if (!Control || dynamic_cast<TCustomForm*>(Made)) GTEST_SKIP() << "not a control on a form";
        Control->SetParent(Form);
        Apply(Control);
        Form->Repaint();
        ProcessPendingMessages();
    }
}

INSTANTIATE_TEST_SUITE_P(Library, OversizeControlsTest, ::testing::ValuesIn(ControlClasses()),
                         [](const auto& Info) { return Info.param; });

}  // namespace
