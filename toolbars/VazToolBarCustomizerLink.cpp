// The toolbar's side of its customizer.
#include "toolbars/CustomizerU.h"

void TVazCustomToolBar::SetCustomizer(TVazToolBarCustomizer* Value) { FCustomizer = Value; }

void TVazCustomToolBar::ShowCustomizer() {
    if (FCustomizer) FCustomizer->ShowDialog();
}
