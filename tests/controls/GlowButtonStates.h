// A glow button put into a state as the mouse and keyboard would leave it, fade finished: the
// sheet and the legibility test show every state without driving the pointer.
#pragma once
#include "controls/VazGlowButton.h"

enum class TShown { Normal, Hot, HotPart, Pressed, Checked, Disabled, Focused };

class TSheetButton : public TVazGlowButton {
public:
    using TVazGlowButton::TVazGlowButton;
    void ShowAs(TShown Shown) {
        switch (Shown) {
            case TShown::Normal: break;
            case TShown::Hot: FHot = FMouseEnter = FMouseInControl = FHasMouse = true; break;
            case TShown::HotPart: FHot = FMouseEnter = FMouseInControl = FHasMouse = FInButton = true; break;
            case TShown::Pressed: FHot = FMouseEnter = FDown = FMouseDown = true, FState = TVazButtonState::absDown; break;
            case TShown::Checked:
                SetStyle(TVazButtonStyle::bsCheck);
                SetDown(true);
                break;
            case TShown::Disabled: SetEnabled(false); break;
            case TShown::Focused: FHasFocus = true; break;
        }
    }
};
