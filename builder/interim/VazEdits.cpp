#include "builder/interim/VazEdits.h"

#include <algorithm>

// ---------------------------------------------------------------------------------------------
// TVazOfficeCheckBox

void TVazOfficeCheckBox::SetChecked(bool Value) {
    if (Value == Checked()) return;
    Perform(BM_SETCHECK, Value ? BST_CHECKED : BST_UNCHECKED);
}

// ---------------------------------------------------------------------------------------------
// TVazOfficeRadioButton

bool TVazOfficeRadioButton::ChangeChecked(bool Value) {
    if (Value == Checked()) return false;
    Perform(BM_SETCHECK, Value ? BST_CHECKED : BST_UNCHECKED);
    if (!Value) return true;
    if (TWinControl* P = Parent())
        for (Integer I = 0; I < P->ControlCount(); ++I)
            if (auto* Other = dynamic_cast<TVazOfficeRadioButton*>(P->Controls(I));
                Other && Other != this && Other->FGroupIndex == FGroupIndex)
                Other->ChangeChecked(false);
    return true;
}

void TVazOfficeRadioButton::SetChecked(bool Value) {
    if (!ChangeChecked(Value)) return;
    if (auto* Group = dynamic_cast<TVazOfficeRadioGroup*>(Parent()); Group && !Group->ClicksDisabled()) Click();
}

void TVazOfficeRadioButton::ButtonClicked() {
    ChangeChecked(true);
    Click();
}

// ---------------------------------------------------------------------------------------------
// TVazOfficeRadioGroup

TVazOfficeRadioGroup::TVazOfficeRadioGroup(TComponent* AOwner)
    : TCustomGroupBox(AOwner), FItems(std::make_unique<TStringList>()) {
    FItems->OnChange = [this](TObject*) { RebuildButtons(); };
}

TVazOfficeRadioGroup::~TVazOfficeRadioGroup() { FItems->OnChange = nullptr; }

void TVazOfficeRadioGroup::SetItemIndex(Integer Value) {
    if (ComponentState().Contains(TComponentStateItem::csLoading)) {
        FItemIndex = Value;
        return;
    }
    Value = std::clamp(Value, -1, FItems->Count() - 1);
    FItemIndex = Value;
    FClicksDisabled = true;
    for (Integer I = 0; I < Integer(FButtons.size()); ++I) FButtons[size_t(I)]->SetChecked(I == Value);
    FClicksDisabled = false;
}

void TVazOfficeRadioGroup::Loaded() {
    TCustomGroupBox::Loaded();
    SetItemIndex(FItemIndex);
}

void TVazOfficeRadioGroup::Resize() {
    TCustomGroupBox::Resize();
    ArrangeButtons();
}

void TVazOfficeRadioGroup::RebuildButtons() {
    for (TVazOfficeRadioButton* Button : FButtons) delete Button;
    FButtons.clear();
    for (Integer I = 0; I < FItems->Count(); ++I) {
        auto* Button = new TVazOfficeRadioButton(this);
        Button->SetCaption(FItems->Strings(I));
        Button->OnClick = [this, I](TObject*) { ButtonClick(I); };
        Button->SetParent(this);
        FButtons.push_back(Button);
    }
    ArrangeButtons();
    if (!ComponentState().Contains(TComponentStateItem::csLoading)) SetItemIndex(FItemIndex);
}

void TVazOfficeRadioGroup::ArrangeButtons() {
    if (FButtons.empty()) return;
    TRect R = ClientRect();
    AdjustClientRect(R);
    const Integer Step = std::max(1, R.Height() / Integer(FButtons.size()));
    for (size_t I = 0; I < FButtons.size(); ++I)
        FButtons[I]->SetBounds(R.Left + 8, R.Top + Integer(I) * Step, std::max(0, R.Width() - 16), std::min(Step, 20));
}

void TVazOfficeRadioGroup::ButtonClick(Integer Index) {
    FItemIndex = Index;
    if (!FClicksDisabled) Click();
}
