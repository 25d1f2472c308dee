#include "builder/interim/VazPages.h"

TVazOfficePager::TVazOfficePager(TComponent* AOwner) : TPageControl(AOwner) {
    SetTabPosition(TTabPosition::tpLeft);
}
