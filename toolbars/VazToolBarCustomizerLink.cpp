// The toolbar's side of its customizer.
#include "platform/forms/Forms.h"
#include "toolbars/CustomizerU.h"

void TVazCustomToolBar::SetCustomizer(TVazToolBarCustomizer* Value) { FCustomizer = Value; }

void TVazCustomToolBar::ShowCustomizer() {
    if (FCustomizer) FCustomizer->ShowDialog();
}

// A layout file that cannot be read or written is reported; the form still comes up.
void TVazCustomToolBar::LoadCustomizedLayout() {
    if (!FCustomizer) return;
    try {
        FCustomizer->SaveInitialLayout();
        FCustomizer->LoadLayout();
    } catch (const Exception&) {
        Application->HandleException(this);
    }
}
