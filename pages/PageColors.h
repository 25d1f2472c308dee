// Colour arithmetic the pager and the status bar share.
#pragma once
#include "platform/forms/Graphics.h"

// Percent of Color1 and the rest of Color2, per channel (system colours resolved first): Color1
// at 100 or more, Color2 at 0 or less.
TColor BlendColors(TColor Color1, TColor Color2, Integer Percent);
