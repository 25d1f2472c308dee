// TCompactWindow: the popup that shows the controls of a toolbar collapsed on a ribbon page, in a
// second toolbar (the clone) that it holds.
#pragma once
#include "toolbars/VazToolBar.h"

class TCompactWindow : public TCustomForm {
public:
    explicit TCompactWindow(TComponent* AOwner);

    TVazCustomToolBar* VazToolBar() const { return FVazToolBar; }

    TVazCustomToolBar* FVazToolBar = nullptr;
    bool FHideOnDeActivate = true;
};
