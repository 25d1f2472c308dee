// Toolbar button captions in every state that changes their face, and the contrast their ink
// reaches against that face.
#pragma once
#include "tests/support/Legibility.h"
#include "tests/toolbars/DockFixture.h"
#include "toolbars/VazToolBarButtons.h"

inline constexpr const char* ToolBarButtonStates[] = {"Normal", "Hot", "Pressed", "Down", "Check", "Disabled"};

// One button per state on a new toolbar in Host (a dock panel or a pager's page); Look names the
// look in failure messages.
inline void ExpectToolBarButtonCaptionsRead(TForm* Form, TWinControl* Host, const String& Look) {
    auto* Bar = new TVazToolBar(Form);
    Bar->SetParent(Host);
    std::vector<TVazToolBarButton*> Buttons;
    for (const char* State : ToolBarButtonStates) {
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
            << Look << ", " << ToolBarButtonStates[I] << ": " << Contrast;
    }
}
