// The Office toolbar styler: the toolbar styler with the Office and Windows looks as presets, the
// style contract through which a form styler gives it a look and an application colour, following
// the user's Office colour theme, and a style file of the look's name and the styler's body.
#pragma once
#include "graphics/VazStyleIF.h"
#include "toolbarlook/VazToolBarStyler.h"

// bsCustom keeps whatever the appearance sets hold. The order is not TVexonStyle's (bsOfficeXP
// stands at 10): looks are matched by name, never by position.
enum class TToolBarStyle {
    bsOffice2003Blue, bsOffice2003Silver, bsOffice2003Olive, bsOffice2003Classic, bsOffice2007Luna,
    bsOffice2007Obsidian, bsWindowsXP, bsWhidbeyStyle, bsCustom, bsOffice2007Silver, bsOfficeXP,
    bsWindowsVista, bsWindows7, bsTerminal, bsOffice2010Blue, bsOffice2010Silver, bsOffice2010Black,
    bsWindows8, bsOffice2013White, bsOffice2013LightGray, bsOffice2013Gray, bsWindows10,
    bsOffice2016White, bsOffice2016Gray, bsOffice2016Black
};

namespace VazToolBarStylers {
using VazStyleIF::TNotifierWindow;
}  // namespace VazToolBarStylers

// Each channel of the resolved colour plus Percent % of it, halves to even, at least 0.
TColor ScaleColorChannels(TColor Color, Integer Percent);

class TVazToolBarOfficeStyler : public TCustomVazToolBarStyler, public IVexonStyleEx {
public:
    // A styler dropped in a designer starts in Office 2003 Blue; any other keeps bsCustom.
    explicit TVazToolBarOfficeStyler(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;

    // tsCustom changes no colours; SetComponentStyleAndAppColor takes the application colour
    // (not clNone) first, with a hover colour 30 % darker or lighter.
    void SetComponentStyle(TVexonStyle AStyle) override;
    void SetComponentStyleAndAppColor(TVexonStyle AStyle, TColor AAppColor) override;
    // Switched on, the current Office theme's look is applied at once and followed.
    void SetAutoThemeAdapt(bool Value) override;
    void ReapplyStyle() override;
    // The current look again, so that changed AppColor values reach the presets that read them.
    void UpdateAppColors();
    // Applies the Office theme's look when the theme differs from the one last acted on.
    void ThemeChanged(TObject* Sender = nullptr);

    TToolBarStyle Style() const { return FToolBarStyle; }
    // Applies the whole preset on every call, equal or not.
    virtual void SetStyle(TToolBarStyle Value);

    // Line 1 the look's name, then the styler's body. Saving raises "Cannot Create <name>",
    // loading "Cannot open file <name>"; a header naming no look leaves the look as it is.
    void SaveToFile(const String& FileName);
    void LoadFromFile(const String& FileName);

    VazToolBarStylers::TNotifierWindow* NotifierWindow() const { return FNotifierWnd; }

protected:
    void Loaded() override;

private:
    void RegisterWithThemeNotifier(bool Register);
    void ReapplyKeepingValues();
    // The preset of a look other than bsCustom; true when registered controls are to hear of it.
    bool ApplyPreset(TToolBarStyle Value);
    void ApplyCommonPart(TToolBarStyle Value);
    void ApplyClassicLook(TToolBarStyle Value);
    void ApplyFlatLook(TToolBarStyle Value);

    TOfficeTheme FOldOfficeTheme = TOfficeTheme::otUnknown;
    bool FDesignTime = false;
    VazToolBarStylers::TNotifierWindow* FNotifierWnd = nullptr;  // owned
    TToolBarStyle FToolBarStyle = TToolBarStyle::bsCustom;
};
