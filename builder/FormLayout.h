// What the builder's windows share when they lay out their controls in code.
#pragma once
#include "controls/VazOfficeButtons.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"
#include "ribbon/RibbonPager.h"
#include "ribbon/VazQuickAccessToolBar.h"

namespace FormLayout {

// A size given for 96 dpi, on Form as the screen's scale has reached it.
inline Integer Scaled(const TCustomForm* Form, Integer Size) { return MulDiv(Size, Form->PixelsPerInch(), 96); }

// A control owned by Owner, on Parent, at the given place; an empty name leaves it unnamed.
template <typename T>
T* Place(TComponent* Owner, TWinControl* Parent, const char* Name, Integer Left, Integer Top, Integer Width,
         Integer Height) {
    auto* Control = new T(Owner);
    if (*Name) Control->SetName(Name);
    Control->SetParent(Parent);
    Control->SetBounds(Left, Top, Width, Height);
    return Control;
}

inline void AddLabel(TComponent* Owner, TWinControl* Parent, const String& Caption, Integer Left, Integer Top,
                     Integer Width = 200) {
    Place<TLabel>(Owner, Parent, "", Left, Top, Width, 14)->SetCaption(Caption);
}

// A page of the ribbon pager, appended after its other pages, with the key tip that Alt shows on
// its tab and that reaches it without the mouse.
inline TVazPage* AddRibbonPage(TComponent* Owner, TVazToolBarPager* Pager, const char* Name, const String& Caption,
                               const String& KeyTip) {
    auto* Page = new TVazPage(Owner);
    Page->SetName(Name);
    Page->SetCaption(Caption);
    Page->SetShortCutHint(KeyTip);
    Pager->AddVazPage(Page);
    return Page;
}

// The builder's pagers fill their windows and their pages hold no toolbars: there is nothing to
// minimise, so neither a double click on the active tab nor Ctrl+F1 tries.
inline void KeepPagesShown(TVazToolBarPager* Pager) {
    Pager->SetHidePagesOnDblClick(false);
    Pager->SetHidePagesOnCtrlF1(false);
}

// As the form files say: the form's buttons and check boxes are reached with Tab, which those
// controls are not by themselves. The quick access toolbar's buttons are reached by their key tips.
inline void SetTabStops(TComponent* Form) {
    for (Integer I = 0; I < Form->ComponentCount(); ++I) {
        auto* C = dynamic_cast<TWinControl*>(Form->Components(I));
        if ((dynamic_cast<TVazGlowButton*>(C) || dynamic_cast<TCustomVazOfficeCheckBox*>(C)) &&
            !dynamic_cast<TVazCustomQuickAccessToolBar*>(C->Parent()))
            C->SetTabStop(true);
    }
}

}  // namespace FormLayout
