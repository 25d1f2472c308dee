// Toolbar button captions stay readable in every state, in the default look and in the blue and
// olive looks of the sheet read from style bodies.
#include "tests/toolbars/ToolBarLegibility.h"

namespace {

class ToolBarLegibilityTest : public DockTest {};

}  // namespace

TEST_F(ToolBarLegibilityTest, ButtonCaptionsReadInEveryStateAndLook) {
    Form->SetClientWidth(760);
    const struct {
        const char* Name;
        std::vector<std::pair<String, String>> Lines;
    } Looks[] = {
        {"default", {}},
        {"blue", {{"Color.Color", "$00FCE9D9"}, {"Color.ColorTo", "$00E4B896"}, {"DockColor.Color", "$00F8E2D0"},
                  {"DockColor.ColorTo", "$00E9C7AC"}, {"BorderColor", "$00B28A6B"}}},
        {"olive", {{"Color.Color", "$00DEF7F4"}, {"Color.ColorTo", "$0091C6B7"}, {"DockColor.Color", "$00CFF0EA"},
                   {"DockColor.ColorTo", "$008CC0B1"}}},
    };
    for (const auto& Look : Looks) {
        TVazDockPanel* Panel = AddPanel();
        if (!Look.Lines.empty()) Panel->SetToolBarStyler(LookFromBody(Look.Lines));
        ExpectToolBarButtonCaptionsRead(Form, Panel, Look.Name);
    }
}
