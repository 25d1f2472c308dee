// The Office pager styler: 24 built-in looks, a flat Metro look from one accent colour, the style
// interfaces a form styler sets a look through, and following the user's Office colour theme.
#pragma once
#include "pages/VazOfficePager.h"

// The looks of TVexonStyle under the pager's names (the styler maps them by position).
enum class TOfficePagerStyle {
    psOffice2003Blue, psOffice2003Silver, psOffice2003Olive, psOffice2003Classic, psOffice2007Luna,
    psOffice2007Obsidian, psWindowsXP, psWhidbey, psCustom, psOffice2007Silver, psWindowsVista,
    psWindows7, psTerminal, psOffice2010Blue, psOffice2010Silver, psOffice2010Black, psWindows8,
    psOffice2013White, psOffice2013LightGray, psOffice2013Gray, psWindows10, psOffice2016White,
    psOffice2016Gray, psOffice2016Black
};
template <>
const std::vector<String>& EnumIdents<TOfficePagerStyle>();

namespace VazOfficePagerStylers {
using PageStylers::TNotifierWindow;
}  // namespace VazOfficePagerStylers

class TVazOfficePagerOfficeStyler : public TCustomVazOfficePagerStyler, public IVexonStyleEx {
public:
    explicit TVazOfficePagerOfficeStyler(TComponent* AOwner);
    ~TVazOfficePagerOfficeStyler() override;
    const TPropTable* PublishedProperties() const override;

    void SetComponentStyle(TVexonStyle AStyle) override { ApplyStyle(TOfficePagerStyle(AStyle), 0); }
    void SetComponentStyleAndAppColor(TVexonStyle AStyle, TColor AAppColor) override {
        ApplyStyle(TOfficePagerStyle(AStyle), AAppColor);
    }
    void ReapplyTones() override { ChangeTones(); }
    void SetAutoThemeAdapt(bool Value) override;

    TOfficePagerStyle Style() const { return FOfficePagerStyle; }
    virtual void SetStyle(TOfficePagerStyle Value) { ApplyStyle(Value, 0); }
    // The look with the application colour for the hot and selected text of the flat looks
    // (clNone: black); applies also when only the colour changed.
    virtual void ApplyStyle(TOfficePagerStyle AStyle, TColor AAppColor);
    bool Metro() const { return FMetro; }
    void SetMetro(bool Value);
    TColor MetroColor() const { return FMetroColor; }
    void SetMetroColor(TColor Value);
    TColor MetroTextColor() const { return FMetroTextColor; }
    void SetMetroTextColor(TColor Value);
    TMetroStyle MetroStyle() const { return FMetroStyle; }
    void SetMetroStyle(TMetroStyle Value);
    const TColorTones& Tones() const { return FTones; }
    // Reads the Office theme and applies its look when it changed.
    void ThemeChanged(TObject* Sender = nullptr);

protected:
    void Loaded() override;
    virtual void ChangeTones();

private:
    TColorTones FTones;
    TOfficeTheme FOldOfficeTheme = TOfficeTheme::otUnknown;
    VazOfficePagerStylers::TNotifierWindow* FNotifierWnd = nullptr;
    TOfficePagerStyle FOfficePagerStyle = TOfficePagerStyle::psCustom;
    TColor FAppColor = 0;  // of the look last applied
    TMetroStyle FMetroStyle = TMetroStyle::msLight;
    bool FMetro = false;
    TColor FMetroTextColor = 0;
    TColor FMetroColor = clNone;
};
