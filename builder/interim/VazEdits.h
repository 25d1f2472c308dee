// Stand-ins for the Office buttons, edits and dialogs the builder's windows hold, each a thin
// adapter over a framework control, with the members the builder uses.
#pragma once
#include <memory>
#include <vector>

#include "platform/forms/ComCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"

// Positions outside Min..Max go to the nearest bound, as the framework's bar does.
class TVazProgressBar : public TProgressBar {
public:
    using TProgressBar::TProgressBar;
};

// OnClick comes from the user's clicks only, never from setting Checked.
class TVazOfficeCheckBox : public TCustomCheckBox {
public:
    using TCustomCheckBox::TCustomCheckBox;
    void SetChecked(bool Value);
};

class TVazOfficeRadioGroup;

// Checking one unchecks the others of the same parent and GroupIndex. A user click always raises
// OnClick; a change by the program only inside a radio group that does not hold clicks back.
class TVazOfficeRadioButton : public TRadioButton {
public:
    using TRadioButton::TRadioButton;
    Integer GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(Integer Value) { FGroupIndex = Value; }
    void SetChecked(bool Value);

protected:
    void ButtonClicked() override;

private:
    // Sets the state and unchecks the group; true when the state changed.
    bool ChangeChecked(bool Value);
    Integer FGroupIndex = 0;
};

// A box of radio buttons, one per line of Items.
class TVazOfficeRadioGroup : public TCustomGroupBox {
public:
    explicit TVazOfficeRadioGroup(TComponent* AOwner);
    ~TVazOfficeRadioGroup() override;

    TStrings* Items() const { return FItems.get(); }
    Integer ItemIndex() const { return FItemIndex; }
    // Clamped to -1 .. Count - 1; raises no OnClick.
    void SetItemIndex(Integer Value);
    bool ClicksDisabled() const { return FClicksDisabled; }

protected:
    void Loaded() override;
    void Resize() override;

private:
    void RebuildButtons();
    void ArrangeButtons();
    void ButtonClick(Integer Index);

    std::unique_ptr<TStringList> FItems;
    std::vector<TVazOfficeRadioButton*> FButtons;
    Integer FItemIndex = -1;
    bool FClicksDisabled = false;
};

class TVazGlowButton : public TButton {
public:
    using TButton::TButton;
};
