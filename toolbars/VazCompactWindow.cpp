#include "toolbars/VazCompactWindow.h"

TCompactWindow::TCompactWindow(TComponent* AOwner) : TCustomForm(AOwner) {}
