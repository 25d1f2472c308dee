#include "builder/UShipwright.h"

TShipwrightForm::TShipwrightForm(TComponent* AOwner) : TVazToolBarForm(AOwner) {}
