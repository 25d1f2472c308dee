// What the units of this folder share for form files: identifier lists of enumerations declared
// elsewhere or shared by two units, and a base class's row restated where a unit publishes it.
#pragma once
#include <optional>
#include <vector>

#include "platform/core/Streaming.h"

namespace PagesPublished {

inline const std::vector<String> GradientNames{"ggRadial", "ggVertical", "ggDiagonalForward", "ggDiagonalBackward"};
inline const std::vector<String> ShortCutHintPosNames{
    "shpLeft", "shpTop", "shpRight", "shpBottom", "shpCenter", "shpAuto", "shpTopLeft", "shpTopRight", "shpAboveTop",
    "shpAboveTopLeft", "shpAboveTopRight", "shpBottomLeft", "shpBottomRight", "shpBelowBottom", "shpBelowBottomLeft",
    "shpBelowBottomRight", "shpBelowBottomCenter"};
inline const std::vector<String> MetroStyleNames{"msLight", "msDark"};
// The 24 looks of the pager's and the status bar's stylers, in the order both enumerations share.
inline const std::vector<String> OfficeStyleNames{
    "psOffice2003Blue", "psOffice2003Silver", "psOffice2003Olive", "psOffice2003Classic", "psOffice2007Luna",
    "psOffice2007Obsidian", "psWindowsXP", "psWhidbey", "psCustom", "psOffice2007Silver", "psWindowsVista",
    "psWindows7", "psTerminal", "psOffice2010Blue", "psOffice2010Silver", "psOffice2010Black", "psWindows8",
    "psOffice2013White", "psOffice2013LightGray", "psOffice2013Gray", "psWindows10", "psOffice2016White",
    "psOffice2016Gray", "psOffice2016Black"};

// Base's row Name, to stand at another place of a table; EAssertionFailed when there is none.
TPropInfo BaseRow(const TPropTable* Base, const String& Name);
// The same with another stored default.
TPropInfo BaseRow(const TPropTable* Base, const String& Name, std::optional<Int64> Default);

}  // namespace PagesPublished
