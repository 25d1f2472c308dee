// What the visual-styles library's units share.
#pragma once
#include "platform/win/UxTheme.h"

inline constexpr DWORD DT_CALCRECT_FLAG = 0x400;  // DrawText's, which this layer does not see

// The size GetThemePartSize answers for a part the class has.
SIZE ThemePartSize(TThemeClass Class, int Part, THEMESIZE Kind, const RECT* Rect);
