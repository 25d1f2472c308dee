// The framework's style services, for the components that ask them: only the unstyled system
// style "Windows" exists, enabled while the platform's visual styles are in use, and its elements
// take their parts, colours and theme handles from those styles (platform/win/UxTheme.h).
#pragma once
#include <map>

#include "platform/forms/Graphics.h"
#include "platform/win/UxTheme.h"

enum class TThemedElement { teButton, teComboBox, teEdit, teSpin, teTab, teWindow, teMenu };
enum class TThemedEdit {
    teEditDontCare, teEditRoot, teEditTextNormal, teEditTextHot, teEditTextSelected, teEditTextDisabled,
    teEditTextFocused, teEditTextReadOnly, teEditTextAssist
};
enum class TThemedMenu { tmMenuDontCare, tmMenuRoot, tmPopupItemNormal, tmPopupItemHot, tmPopupItemDisabled,
                         tmPopupItemDisabledHot };
enum class TElementColor { ecBorderColor, ecFillColor, ecTextColor };

struct TThemedElementDetails {
    TThemedElement Element = TThemedElement::teButton;
    int Part = 0;
    int State = 0;
};

class TCustomStyleServices : public TObject {
public:
    ~TCustomStyleServices() override;
    bool Available() const { return true; }
    bool Enabled() const { return VisualStyles().Active; }
    bool IsSystemStyle() const { return true; }
    String Name() const { return "Windows"; }

    TThemedElementDetails GetElementDetails(TThemedEdit Detail) const;
    TThemedElementDetails GetElementDetails(TThemedMenu Detail) const;
    // The colour the style gives an element; false when it gives none or the styles are off.
    bool GetElementColor(const TThemedElementDetails& Details, TElementColor ElementColor, TColor& Color);
    // The visual styles' handle of the element's class, opened on first use and kept; nullptr while
    // the styles are off or for a class they do not draw.
    HTHEME Theme(TThemedElement Element);

private:
    HMODULE FLibrary = nullptr;
    std::map<TThemedElement, HTHEME> FThemes;
};

class TStyleManager {
public:
    static TCustomStyleServices* ActiveStyle();
    static bool IsCustomStyleActive() { return false; }
};

TCustomStyleServices* StyleServices();
