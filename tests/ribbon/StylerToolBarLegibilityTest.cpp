// The toolbar looks of the Office styler's presets keep button captions readable in every state.
#include "ribbon/VazToolBarStylers.h"
#include "tests/toolbars/ToolBarLegibility.h"

namespace {

class StylerToolBarLegibilityTest : public DockTest {};

TEST_F(StylerToolBarLegibilityTest, ButtonCaptionsReadInEveryStateOfEveryPreset) {
    Form->SetClientWidth(760);
    for (Integer Ordinal = 0; Ordinal <= Integer(TToolBarStyle::bsOffice2016Black); ++Ordinal) {
        const auto Look = TToolBarStyle(Ordinal);
        if (Look == TToolBarStyle::bsCustom) continue;
        auto* Styler = new TVazToolBarOfficeStyler(Form);
        Styler->SetStyle(Look);
        TVazDockPanel* Panel = AddPanel();
        Panel->SetToolBarStyler(Styler);
        ExpectToolBarButtonCaptionsRead(Form, Panel, "look " + std::to_string(Ordinal));
        delete Panel;
    }
}

}  // namespace
