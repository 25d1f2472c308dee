#include "toolbars/ToolBarsClasses.h"

#include "toolbars/CustomizerU.h"
#include "toolbars/VazToolBarButtons.h"
#include "toolbars/VazToolBarContainer.h"

// The floating, compact and popup windows publish nothing: toolbars make them at run time.
void RegisterToolBarsClasses() {
    RegisterClasses<TVazDockPanel, TVazToolBar, TVazToolBarButton, TVazToolBarMenuButton, TVazToolBarSeparator,
                    TVazToolBarContainer, TVazToolBarCustomizer>();
}
