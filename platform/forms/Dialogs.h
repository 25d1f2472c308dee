// Common dialogs of the framework: choosing files to open or save, and asking for a line of text.
// They are our own forms; unattended, they print their title to standard error and answer
// Cancel at once.
#pragma once
#include <vector>

#include "platform/forms/Forms.h"

enum class TOpenOption { ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofAllowMultiSelect,
                         ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt,
                         ofNoReadOnlyReturn, ofNoTestFileCreate, ofEnableSizing };
using TOpenOptions = TSet<TOpenOption>;

struct TFileFilter {
    String Name;  // "Text files (*.txt)"
    String Mask;  // "*.txt;*.text"
};
// The platform's "name|mask|name|mask" filter text; a name without a mask is an error
// (EInvalidOperation).
std::vector<TFileFilter> ParseFilter(const String& Filter);

class TFileChooser;

// The file chooser: places, the shown folder's folders and the files of the chosen filter, and a
// name field that also takes a folder's path to show it ("~" is the home folder). Names resolve
// against the shown folder; the dialog starts in FileName's folder, else InitialDir, else the home
// folder.
class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* AOwner);

    // Shows the dialog; true when the user accepted a file name (FileName and Files hold it, and
    // FilterIndex the filter shown then).
    virtual bool Execute();

    const String& FileName() const { return FFileName; }
    void SetFileName(const String& Value) { FFileName = Value; }
    const std::vector<String>& Files() const { return FFiles; }
    const String& Filter() const { return FFilter; }
    void SetFilter(const String& Value);
    Integer FilterIndex() const { return FFilterIndex; }  // 1-based
    void SetFilterIndex(Integer Value) { FFilterIndex = Value; }
    const String& DefaultExt() const { return FDefaultExt; }  // without the dot
    void SetDefaultExt(const String& Value) { FDefaultExt = Value; }
    const String& InitialDir() const { return FInitialDir; }
    void SetInitialDir(const String& Value) { FInitialDir = Value; }
    const String& Title() const { return FTitle; }
    void SetTitle(const String& Value) { FTitle = Value; }
    TOpenOptions Options() const { return FOptions; }
    void SetOptions(TOpenOptions Value) { FOptions = Value; }

    TNotifyEvent OnShow;
    TNotifyEvent OnClose;
    TCloseQueryEvent OnCanClose;

protected:
    virtual String DefaultTitle() const { return "Open"; }
    virtual String ActionCaption() const { return "&Open"; }
    // Whether the names typed may close the dialog; may ask the user.
    virtual bool AcceptNames(const std::vector<String>& Names);

private:
    friend class TFileChooser;
    // AcceptNames, then OnCanClose.
    bool CanClose(const std::vector<String>& Names);

    String FFileName, FFilter, FDefaultExt, FInitialDir, FTitle;
    std::vector<String> FFiles;
    Integer FFilterIndex = 1;
    TOpenOptions FOptions{TOpenOption::ofHideReadOnly, TOpenOption::ofEnableSizing};
};

class TSaveDialog : public TOpenDialog {
public:
    using TOpenDialog::TOpenDialog;

protected:
    String DefaultTitle() const override { return "Save As"; }
    String ActionCaption() const override { return "&Save"; }
    // With ofOverwritePrompt an existing file is replaced only when the user says Yes.
    bool AcceptNames(const std::vector<String>& Names) override;
};

// Asks for a line of text; false (Value unchanged) when cancelled or unattended.
bool InputQuery(const String& Caption, const String& Prompt, String& Value);
// The text entered, or Default when cancelled or unattended.
String InputBox(const String& Caption, const String& Prompt, const String& Default);
