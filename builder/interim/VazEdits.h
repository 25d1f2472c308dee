// Stand-ins for the Office buttons, edits and dialogs the builder's windows hold, each a thin
// adapter over a framework control, with the members the builder uses.
#pragma once
#include <memory>
#include <vector>

#include "platform/forms/ComCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"

enum class TTaskDialogIcon { tiBlank, tiWarning, tiQuestion, tiError, tiInformation, tiNotUsed, tiShield };
enum class TTaskDialogCommonButton { cbOK, cbYes, cbNo, cbCancel, cbRetry, cbClose };
using TTaskDialogCommonButtons = TSet<TTaskDialogCommonButton>;

// A question or message with the common buttons; unattended it answers as the message dialogs do
// (No for a Yes/No question).
class TVazTaskDialog : public TComponent {
public:
    explicit TVazTaskDialog(TComponent* AOwner) : TComponent(AOwner) {}

    const String& Title() const { return FTitle; }
    void SetTitle(const String& Value) { FTitle = Value; }
    const String& Content() const { return FContent; }
    void SetContent(const String& Value) { FContent = Value; }
    TTaskDialogIcon Icon() const { return FIcon; }
    void SetIcon(TTaskDialogIcon Value) { FIcon = Value; }
    TTaskDialogCommonButtons CommonButtons() const { return FCommonButtons; }
    void SetCommonButtons(TTaskDialogCommonButtons Value) { FCommonButtons = Value; }

    // The identifier of the button pressed: IDYES 6, IDNO 7, ...
    Integer Execute();

private:
    String FTitle, FContent;
    TTaskDialogIcon FIcon = TTaskDialogIcon::tiBlank;
    TTaskDialogCommonButtons FCommonButtons{TTaskDialogCommonButton::cbOK};
};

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

// A drop-down list; the objects of Items belong to the caller. OnChange: the user picked an entry.
class TVazOfficeComboBox : public TCustomComboBox {
public:
    explicit TVazOfficeComboBox(TComponent* AOwner);
};

class TVazSpinEdit : public TCustomEdit {
public:
    explicit TVazSpinEdit(TComponent* AOwner);
    // The number shown; 0 for a text that is none.
    Integer Value();
    void SetValue(Integer Value);
};

class TVazGlowButton : public TButton {
public:
    using TButton::TButton;
};

// Asks for a folder; unattended it prints its title and cancels.
class TFolderDialog : public TComponent {
public:
    explicit TFolderDialog(TComponent* AOwner) : TComponent(AOwner) {}
    bool Execute();
    const String& Directory() const { return FDirectory; }
    void SetDirectory(const String& Value) { FDirectory = Value; }

private:
    String FDirectory;
};
