// The boxes and dialogs of an update run: messages, questions, the what's-new and licence dialogs,
// the HTML page, the progress form and ending the application for a restart. The forms layer
// installs an implementation; tests install scripted answers. Without one the run is unattended:
// every text goes to standard error and each question takes its non-destructive answer (no
// download, no restart, nothing accepted).
#pragma once
#include "platform/rtl/Types.h"

enum class TUpdateTextKind { utPlain, utRTF, utMarkup };

struct TWhatsNewDialogInfo {
    String Caption;
    String OkButton;
    String CancelButton;
    String Text;
    TUpdateTextKind Kind = TUpdateTextKind::utPlain;
};

struct TEULADialogInfo {
    String Caption;
    String OkButton;
    String AcceptChoice;
    String DeclineChoice;
    String Text;
    TUpdateTextKind Kind = TUpdateTextKind::utPlain;
};

class TNetUpdateUI {
public:
    virtual ~TNetUpdateUI() = default;
    // An information box with an OK button.
    virtual void ShowMessage(const String& Text) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool Confirm(const String& Text) = 0;
    // An error box with an OK button.
    virtual void ShowError(const String& Text) = 0;
    // True when accepted.
    virtual bool WhatsNew(const TWhatsNewDialogInfo& Info) = 0;
    // True when the accepting choice was selected at the end.
    virtual bool EULA(const TEULADialogInfo& Info) = 0;
    // The web page dialog; false when it could not be shown.
    virtual bool ShowHTMLDialog(const String& Address) = 0;
    // The progress form of the downloads: shown, updated, hidden.
    virtual void ShowProgress(bool Visible) = 0;
    virtual void UpdateProgress(const String& Caption, const String& Label, Integer Position, Integer Size) = 0;
    // The status window shown while the patch tool runs (its utility's ShowAnimation), and its end.
    virtual void ShowStatusWindow(const String& /*Caption*/, const String& /*Text*/) {}
    virtual void HideStatusWindow() {}
    // A control file or download the run refused, and why (shown in the status and the log too).
    virtual void Refused(const String& /*FileName*/, const String& /*Reason*/) {}
    // Ends the application so that the restart program can replace its files.
    virtual void TerminateApplication() = 0;
};

// The installed dialogs; the unattended ones when none are installed.
TNetUpdateUI& NetUpdateUI();
// Installs dialogs (nullptr: unattended); answers the previous ones (nullptr when unattended).
TNetUpdateUI* SetNetUpdateUI(TNetUpdateUI* UI);
