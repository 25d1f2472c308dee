// Toolbar button captions stay readable in every state, in the default look and in the blue and
// olive looks of the sheet read from style bodies: the contrast of their ink against their face.
#include "tests/support/Legibility.h"
#include "tests/toolbars/DockFixture.h"
#include "toolbars/VazToolBarButtons.h"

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
    const char* States[] = {"Normal", "Hot", "Pressed", "Down", "Check", "Disabled"};
    for (const auto& Look : Looks) {
        TVazDockPanel* Panel = AddPanel();
        if (!Look.Lines.empty()) Panel->SetToolBarStyler(LookFromBody(Look.Lines));
        auto* Bar = new TVazToolBar(Form);
        Bar->SetParent(Panel);
        std::vector<TVazToolBarButton*> Buttons;
        for (const char* State : States) {
            auto* B = new TVazToolBarButton(Form);
            B->SetLeft(Bar->Width() + 100);
            B->SetCaption(State);
            B->SetShowCaption(true);
            B->SetVazToolBar(Bar);
            Buttons.push_back(B);
        }
        Buttons[1]->SetHot(true);
        Buttons[2]->SetButtonState(TVazButtonState::absDown);
        Buttons[3]->SetGroupIndex(1);
        Buttons[3]->SetDown(true);
        Buttons[4]->SetStyle(TVazToolButtonStyle::tasCheck);
        Buttons[4]->SetDown(true);
        Buttons[5]->SetEnabled(false);
        ProcessPendingMessages();
        for (size_t I = 0; I < Buttons.size(); ++I) {
            TVazToolBarButton* B = Buttons[I];
            const auto Contrast = legibility::MeasureText(B, TRect(3, 3, B->Width() - 3, B->Height() - 3));
            EXPECT_GE(Contrast.Ratio, I == 5 ? legibility::DisabledContrast : legibility::ReadableContrast)
                << Look.Name << ", " << States[I] << ": " << Contrast;
        }
    }
}
