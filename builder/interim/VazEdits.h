// Stand-ins for the Office edits and dialogs the builder's windows hold, each a thin adapter over a
// framework control, with the members the builder uses.
#pragma once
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
