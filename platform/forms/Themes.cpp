#include "platform/forms/Themes.h"

#include "platform/win/Library.h"
#include "platform/win/Resources.h"

TCustomStyleServices::~TCustomStyleServices() {
    if (!FLibrary) return;
    auto Close = reinterpret_cast<TCloseThemeData>(GetProcAddress(FLibrary, "CloseThemeData"));
    for (auto [Element, Handle] : FThemes)
        if (Handle && Close) Close(Handle);
    FreeLibrary(FLibrary);
}

TThemedElementDetails TCustomStyleServices::GetElementDetails(TThemedEdit Detail) const {
    const int Index = int(Detail) - int(TThemedEdit::teEditTextNormal);
    if (Index < 0) return {TThemedElement::teEdit, 0, 0};
    return {TThemedElement::teEdit, EP_EDITTEXT, ETS_NORMAL + Index};
}

TThemedElementDetails TCustomStyleServices::GetElementDetails(TThemedMenu Detail) const {
    constexpr int MENU_POPUPITEM = 14;
    const int Index = int(Detail) - int(TThemedMenu::tmPopupItemNormal);
    if (Index < 0) return {TThemedElement::teMenu, 0, 0};
    return {TThemedElement::teMenu, MENU_POPUPITEM, 1 + Index};
}

bool TCustomStyleServices::GetElementColor(const TThemedElementDetails& Details, TElementColor ElementColor,
                                           TColor& Color) {
    if (!Enabled()) return false;
    if (Details.Element == TThemedElement::teMenu) {
        // The styles draw no menus: their items take the system's menu colours.
        if (ElementColor != TElementColor::ecTextColor || Details.Part == 0) return false;
        Color = Details.State >= 3 ? clGrayText : clMenuText;
        return true;
    }
    HTHEME Handle = Theme(Details.Element);
    auto GetColor = reinterpret_cast<TGetThemeColor>(GetProcAddress(FLibrary, "GetThemeColor"));
    static const int Properties[] = {TMT_BORDERCOLOR, TMT_FILLCOLOR, TMT_TEXTCOLOR};
    COLORREF Value = 0;
    if (!Handle || !GetColor ||
        GetColor(Handle, Details.Part, Details.State, Properties[int(ElementColor)], &Value) != S_OK)
        return false;
    Color = TColor(Value);
    return true;
}

HTHEME TCustomStyleServices::Theme(TThemedElement Element) {
    if (!Enabled()) return nullptr;
    if (auto It = FThemes.find(Element); It != FThemes.end()) return It->second;
    if (!FLibrary) FLibrary = LoadLibrary("UXTHEME.DLL");
    auto Open = FLibrary ? reinterpret_cast<TOpenThemeData>(GetProcAddress(FLibrary, "OpenThemeData")) : nullptr;
    static const char* const Classes[] = {"BUTTON", "COMBOBOX", "EDIT", "SPIN", "TAB", "WINDOW", "MENU"};
    HTHEME Handle = Open ? Open(nullptr, Classes[int(Element)]) : nullptr;
    if (Handle) FThemes[Element] = Handle;  // a class without theme data is asked again next time
    return Handle;
}

TCustomStyleServices* TStyleManager::ActiveStyle() {
    static auto* Style = new TCustomStyleServices;  // the one style, for the life of the program
    return Style;
}

TCustomStyleServices* StyleServices() { return TStyleManager::ActiveStyle(); }
