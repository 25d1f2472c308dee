// Stand-in for the Office pager.
#pragma once
#include "platform/forms/ComCtrls.h"
#include "platform/forms/ExtCtrls.h"

class TVazOfficePage : public TTabSheet {
public:
    using TTabSheet::TTabSheet;
};

class TVazOfficePager : public TPageControl {
public:
    explicit TVazOfficePager(TComponent* AOwner);
    TVazOfficePage* ActivePage() const { return static_cast<TVazOfficePage*>(TPageControl::ActivePage()); }
    void SetActivePage(TVazOfficePage* Page) { TPageControl::SetActivePage(Page); }
};
