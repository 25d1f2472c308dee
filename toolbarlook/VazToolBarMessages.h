// The toolbar family's window messages and its two shared colour-tone records. Toolbars, the
// ribbon pager, its quick access toolbar, the ribbon form and the application button tell each
// other of look and state changes through these without knowing each other's classes.
#pragma once
#include "graphics/VazStyleIF.h"

// The ids registered by name (lParam is always 0). Compare a message number with an id as it
// is: a zero id never matches.
struct TToolBarMessages {
    Word TBCompactWinHide = 0;
    Word TBSetAeroVista = 0;       // wParam 1 glass on, 0 off
    Word TBPSetIgnoreALT = 0;
    Word TBFUpdateContextMenu = 0;
    Word TBSetMetro = 0;           // wParam 1 apply, 0 revert
    Word TBRevertMetro = 0;
    Word TBSetOffice2013 = 0;      // wParam 1 apply, 0 revert
    Word TBShowShortCutHint = 0;
};
// Registered in this order on first use, the same for the life of the program.
const TToolBarMessages& ToolBarMessages();

// The tones of the flat looks (tones A) and of the application button (tones B); empty (all
// clNone) until a look with tones is applied.
extern TColorTones MetroTones;
extern TColorTones AppButtonTones;
