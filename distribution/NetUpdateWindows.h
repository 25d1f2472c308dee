// The windows of the update client: its message boxes and questions, the what's-new and licence
// dialogs, the web page dialog, the download progress form and the status window of a program
// run; and the one call that installs these and the transfer component's windows.
#pragma once
#include <memory>

#include "distribution/NetCopyWindows.h"
#include "distribution/NetUpdateUI.h"
#include "platform/forms/StdCtrls.h"

class THTMLabel;

// A borderless box that scrolls markup vertically: the markup label of the dialogs. The label
// lies over the box and the box scrolls its text, not its place, so that a text taller than any
// window can be is read to its end.
class TMarkupScrollBox : public TCustomControl {
public:
    explicit TMarkupScrollBox(TComponent* AOwner);
    THTMLabel* Label() const { return FLabel; }
    void SetMarkup(const String& Text);
    Integer ScrollPos() const { return FScrollPos; }
    void ScrollTo(Integer Pos);
    // The height of the whole text at the label's width.
    Integer ContentHeight();

protected:
    void CreateParams(TCreateParams& Params) override;
    void Loaded() override;
    void Resize() override;
    void Paint() override;
    void WndProc(TMessage& Message) override;

private:
    Integer Range();
    Integer LineStep();
    THTMLabel* FLabel;
    Integer FScrollPos = 0;
    Integer FContentHeight = 0;
    String FMeasuredFor;  // the label's width and font when the text was measured
};

// The what's-new and licence dialogs share their frame: 400 x 400 at 96 dpi, centred, the text
// shown as rich text, markup or plain text from (10, 10), and a button row 10 pixels below it. Its
// room inside is laid out at 96 dpi and scaled to the screen's once the dialog that places its
// buttons ends the loading; the frame and the caption grow on their own.
class TUpdateTextForm : public TForm {
public:
    TUpdateTextForm(TComponent* AOwner, const String& Caption, const String& Text, TUpdateTextKind Kind);

    TControl* Content() const { return FContent; }
    Integer ButtonTop() const { return FContent->Top() + FContent->Height() + 10; }
    Integer ContentRight() const { return FContent->Left() + FContent->Width(); }
    TButton* AddButton(const String& Caption, Integer Left, TModalResult Result, Integer TabOrder);

private:
    TControl* FContent;
};

class TWhatsNewForm : public TUpdateTextForm {
public:
    TWhatsNewForm(TComponent* AOwner, const TWhatsNewDialogInfo& Info);
    TButton* OkButton;
    TButton* CancelButton;
};

class TEULAForm : public TUpdateTextForm {
public:
    TEULAForm(TComponent* AOwner, const TEULADialogInfo& Info);
    TButton* OkButton;
    TRadioButton* AcceptButton;
    TRadioButton* DeclineButton;
};

// A web page or a local page in a window of its own, until closed.
class THTMLDialogForm : public TForm {
public:
    THTMLDialogForm(TComponent* AOwner, const String& Address, const String& Page);
    TMarkupScrollBox* Page;
    TButton* CloseButton;
};

// The file label of the download progress form, "Downloading : name" on one line: a name too long
// for the label loses characters from its middle, so that its start and its extension show, while
// the words before it stay whole. An ampersand is shown as itself.
class TFileNameLabel : public TLabel {
public:
    using TLabel::TLabel;
    // The caption as the label's width lets it show.
    String ShownCaption();

protected:
    void Paint() override;
};

// The download progress form: a label over a bar.
class TProgressForm : public TForm {
public:
    explicit TProgressForm(TComponent* AOwner);
    TProgressBar* ProgressBar;
    TFileNameLabel* FileLabel;
};

// Shown while the patch tool runs: the file-copy animation over a text. The window is as tall as
// its message needs, within the work area.
class TStatusForm : public TForm {
public:
    TStatusForm(TComponent* AOwner, const String& Caption, const String& Text);
    TTransferAnimation* Animate;
    TLabel* StatusText;

private:
    void FitText();
};

// Reads a page for the web page dialog: http and https addresses through the Internet
// library, anything else as a local file ("file://" allowed). False when it cannot be read.
bool ReadHTMLPage(const String& Address, String& Page);

class TNetUpdateWindows : public TNetUpdateUI {
public:
    void ShowMessage(const String& Text) override;
    bool Confirm(const String& Text) override;
    void ShowError(const String& Text) override;
    bool WhatsNew(const TWhatsNewDialogInfo& Info) override;
    bool EULA(const TEULADialogInfo& Info) override;
    bool ShowHTMLDialog(const String& Address) override;
    void ShowProgress(bool Visible) override;
    void UpdateProgress(const String& Caption, const String& Label, Integer Position, Integer Size) override;
    void ShowStatusWindow(const String& Caption, const String& Text) override;
    void HideStatusWindow() override;
    void TerminateApplication() override;

    TProgressForm* ProgressForm() const { return FProgressForm.get(); }
    TStatusForm* StatusForm() const { return FStatusForm.get(); }

private:
    std::unique_ptr<TProgressForm> FProgressForm;
    std::unique_ptr<TStatusForm> FStatusForm;
};

// Installs the windows of the transfer component and of the update client.
void InstallDistributionWindows();
