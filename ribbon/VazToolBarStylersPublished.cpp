// What form files store of the Office toolbar styler: the toolbar styler's settings, with the
// look read right after the application colours, so that the preset it applies sees them and the
// appearance values stored after it win over the preset.
#include "ribbon/VazToolBarStylers.h"

template <>
const std::vector<String>& EnumIdents<TToolBarStyle>() {
    static const std::vector<String> Idents{
        "bsOffice2003Blue",      "bsOffice2003Silver", "bsOffice2003Olive",  "bsOffice2003Classic", "bsOffice2007Luna",
        "bsOffice2007Obsidian",  "bsWindowsXP",        "bsWhidbeyStyle",     "bsCustom",            "bsOffice2007Silver",
        "bsOfficeXP",            "bsWindowsVista",     "bsWindows7",         "bsTerminal",          "bsOffice2010Blue",
        "bsOffice2010Silver",    "bsOffice2010Black",  "bsWindows8",         "bsOffice2013White",   "bsOffice2013LightGray",
        "bsOffice2013Gray",      "bsWindows10",        "bsOffice2016White",  "bsOffice2016Gray",    "bsOffice2016Black"};
    return Idents;
}

const TPropTable* TVazToolBarOfficeStyler::PublishedProperties() const {
    using C = TVazToolBarOfficeStyler;
    static const TPropTable Table(TCustomVazToolBarStyler::PublishedProperties(), [] {
        std::vector<TPropInfo> Rows = Properties();
        Rows.insert(Rows.begin() + 1, EnumerationProp("Style", &C::Style, &C::SetStyle, TToolBarStyle::bsCustom));
        return Rows;
    }());
    return &Table;
}
