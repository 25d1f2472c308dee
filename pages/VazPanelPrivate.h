// What the sources of the panel unit share: the identifiers its enumerations are stored under.
#pragma once
#include <vector>

#include "pages/VazPanel.h"

namespace VazPanel {

inline const std::vector<String> ShadeTypeNames{
    "stNormal", "stNoise", "stDiagShade", "stHShade", "stVShade", "stHBump", "stVBump", "stSoftBump",
    "stHardBump", "stLMetal", "stRMetal", "stIRadial", "stORadial", "stHShadeInv", "stVShadeInv",
    "stXPCaption", "stBitmap", "stBitmapRStretch", "stBitmapLStretch"};
inline const std::vector<String> CaptionShapeNames{"csRectangle", "csRounded", "csSemiRounded"};
inline const std::vector<String> GradientDirectionNames{"gdVertical", "gdHorizontal"};
inline const std::vector<String> ButtonPositionNames{"cbpRight", "cbpLeft"};
inline const std::vector<String> CaptionPositionNames{"cpTop", "cpLeft", "cpRight"};
inline const std::vector<String> BorderStyleNames{"bsNone", "bsSingle"};
inline const std::vector<String> BevelCutNames{"bvNone", "bvLowered", "bvRaised", "bvSpace"};
inline const std::vector<String> TextVAlignNames{"tvaTop", "tvaCenter", "tvaBottom"};
inline const std::vector<String> BackgroundPositionNames{"bpTopLeft", "bpTopRight", "bpBottomLeft",
                                                         "bpBottomRight", "bpTiled", "bpStretched", "bpCenter"};
inline const std::vector<String> LocationNames{"clRegistry", "clInifile"};
inline const std::vector<String> GroupStyleNames{"gsVertical", "gsHorizontal"};
inline const std::vector<String> PanelStyleNames{
    "psXP", "psFlat", "psVexon", "psClassic", "psOffice2003Blue", "psOffice2003Olive", "psOffice2003Silver",
    "psOffice2003Classic", "psOffice2007Luna", "psOffice2007Obsidian", "psWhidbey", "psWindowsXP", "psCustom",
    "psOffice2007Silver", "psWindowsVista", "psWindows7", "psTerminal", "psOffice2010Blue", "psOffice2010Silver",
    "psOffice2010Black", "psWindows8", "psOffice2013White", "psOffice2013LightGray", "psOffice2013Gray",
    "psWindows10", "psOffice2016White", "psOffice2016Gray", "psOffice2016Black"};

}  // namespace VazPanel
