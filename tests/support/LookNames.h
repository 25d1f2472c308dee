// The name a user knows each look by, for labelling the cells of a sheet.
#pragma once
#include <iterator>

#include "graphics/VazStyleIF.h"

inline const char* LookName(TVexonStyle Style) {
    static const char* const Names[] = {
        "Office 2003 Blue",  "Office 2003 Silver", "Office 2003 Olive",     "Office 2003 Classic",
        "Office 2007 Luna",  "Office 2007 Obsidian", "Windows XP",          "Whidbey",
        "Custom",            "Office 2007 Silver", "Windows Vista",         "Windows 7",
        "Terminal",          "Office 2010 Blue",   "Office 2010 Silver",    "Office 2010 Black",
        "Windows 8",         "Office 2013 White",  "Office 2013 Light Gray", "Office 2013 Gray",
        "Windows 10",        "Office 2016 White",  "Office 2016 Gray",      "Office 2016 Black"};
    static_assert(std::size(Names) == size_t(TVexonStyle::tsOffice2016Black) + 1);
    return Names[size_t(Style)];
}
