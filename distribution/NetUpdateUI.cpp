// The unattended dialogs of the update client, and the installed ones.
#include "distribution/NetUpdateUI.h"

#include <atomic>
#include <cstdio>

namespace {

class TUnattendedUI : public TNetUpdateUI {
public:
    void ShowMessage(const String& Text) override { Print("Message", Text); }
    bool Confirm(const String& Text) override {
        Print("Question (answered No)", Text);
        return false;
    }
    void ShowError(const String& Text) override { Print("Error", Text); }
    bool WhatsNew(const TWhatsNewDialogInfo& Info) override {
        Print(Info.Caption + " (not accepted)", Info.Text);
        return false;
    }
    bool EULA(const TEULADialogInfo& Info) override {
        Print(Info.Caption + " (not accepted)", Info.Text);
        return false;
    }
    bool ShowHTMLDialog(const String& Address) override {
        Print("Web page", Address);
        return true;
    }
    void ShowProgress(bool) override {}
    void UpdateProgress(const String&, const String&, Integer, Integer) override {}
    void Refused(const String& FileName, const String& Reason) override { Print("Refused " + FileName, Reason); }
    void TerminateApplication() override {}  // the restart program waits for the program's own end

private:
    static void Print(const String& Title, const String& Text) {
        std::fprintf(stderr, "%s: %s\n", Title.c_str(), Text.c_str());
    }
};

TUnattendedUI Unattended;
std::atomic<TNetUpdateUI*> Installed{nullptr};

}  // namespace

TNetUpdateUI& NetUpdateUI() {
    TNetUpdateUI* UI = Installed.load();
    return UI ? *UI : Unattended;
}

TNetUpdateUI* SetNetUpdateUI(TNetUpdateUI* UI) { return Installed.exchange(UI); }
