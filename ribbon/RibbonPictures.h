// Which of the ribbon's bitmap pictures a screen takes.
#pragma once
#include "toolbarlook/VazToolBarEnvironment.h"

// The double-size ("HD") pictures once the scale is nearer 2 than 1.5: a scale measured from text
// falls a little short of the resolution's ratio (1.93 at 192 dpi).
inline bool UseDoubleSizePictures() { return ToolBarDPIScale >= 1.75f; }
