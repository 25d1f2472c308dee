// VazPreviewMenuStylers: the application menu's Office styler, which fills the styler base's
// colour and font sets with one of its looks.
#pragma once
#include "graphics/VazStyleIF.h"
#include "ribbon/VazPreviewMenu.h"

// Ordinals differ from the toolbar styler's: looks are matched by name.
enum class TPreviewMenuStyle {
    psOffice2003Blue, psOffice2003Silver, psOffice2003Olive, psOffice2003Classic, psOffice2007Luna,
    psOffice2007Obsidian, psWindowsXP, psWhidbeyStyle, psCustom, psOfficeXP, psOffice2007Silver, psWindowsVista,
    psWindows7, psTerminal, psOffice2010Blue, psOffice2010Silver, psOffice2010Black, psWindows8, psOffice2013White,
    psOffice2013Lightgray, psOffice2013Gray, psWindows10, psOffice2016White, psOffice2016gray, psOffice2016Black
};

template <>
const std::vector<String>& EnumIdents<TPreviewMenuStyle>();

class TVazPreviewMenuOfficeStyler : public TVazCustomPreviewMenuStyler, public IVexonStyle, public IWinStyle {
public:
    explicit TVazPreviewMenuOfficeStyler(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;

    TPreviewMenuStyle Style() const { return FStyle; }
    // Applies the whole preset on every call; psCustom keeps the colours.
    void SetStyle(TPreviewMenuStyle Value);
    void ThemeChanged() {}

    void SetComponentStyle(TVexonStyle AStyle) override;
    void ChangeStyle(bool AWin7, Integer AStyle) override;
    void SetButtonColor(TColor) override {}
    void UpdateMenuPosition() override {}
    void HideMenu() override {}
    void DoMenuShow() override {}
    void DoMenuHide() override {}

protected:
    void Loaded() override;

private:
    TWinControl* FNotifierWnd = nullptr;
    TPreviewMenuStyle FStyle = TPreviewMenuStyle::psOffice2003Blue;
};
