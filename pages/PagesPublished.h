// What the units of this folder share for form files: the identifiers of enumerations declared
// elsewhere, and a base class's row restated where a unit publishes it.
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

// Base's row Name, to stand at another place of a table; EAssertionFailed when there is none.
TPropInfo BaseRow(const TPropTable* Base, const String& Name);
// The same with another stored default.
TPropInfo BaseRow(const TPropTable* Base, const String& Name, std::optional<Int64> Default);

}  // namespace PagesPublished
