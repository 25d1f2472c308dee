#include "toolbarlook/ToolBarLookClasses.h"

#include "toolbarlook/VazMenus.h"

void RegisterToolBarLookClasses() { RegisterClasses<TVazMenuStyler, TVazPopupMenu, TVazMainMenu>(); }
