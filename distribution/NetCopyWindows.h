// The windows of the transfer component: the progress window of a run with its animation, and
// the login dialog that the transfer component and the update client ask for credentials with.
#pragma once
#include <map>
#include <memory>

#include "distribution/NetCopyUI.h"
#include "platform/forms/ComCtrls.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Timer.h"

class TNetCopy;

// Plays one of the program's animations: a strip of 272 x 60 frames, resource type "AVI".
class TTransferAnimation : public TGraphicControl {
public:
    static constexpr Integer FrameWidth = 272, FrameHeight = 60;
    // The download (257) and upload (258) animations, and the file copy's.
    static constexpr Integer CopyFiles = 0;

    explicit TTransferAnimation(TComponent* AOwner);
    ~TTransferAnimation() override;

    // Loads and plays an animation; a missing resource leaves the control empty.
    void Play(Integer Animation);
    Integer Animation() const { return FAnimation; }
    Integer FrameCount() const { return FFrameCount; }
    Integer Frame() const { return FFrame; }

protected:
    void Paint() override;

private:
    std::unique_ptr<TBitmap> FStrip;
    TTimer* FTimer;
    Integer FAnimation = -1;
    Integer FFrameCount = 0;
    Integer FFrame = 0;
};

// The progress window of one run: built for the component's settings, owned by the component,
// freed when it closes.
class TNetCopyProgressForm : public TForm {
public:
    TNetCopyProgressForm(TNetCopy& ACopy);

    // Shows the component's progress state.
    void UpdateProgress();
    // The run is over: Cancel becomes Close and the open buttons work unless it was cancelled.
    void KeepOpen();

    TTransferAnimation* Animate() const { return FAnimate; }
    TProgressBar* ProgressBar() const { return FProgressBar; }
    TLabel* ProgressFileLabel() const { return FFileLabel; }
    TLabel* ProgressSizeLabel() const { return FSizeLabel; }
    TLabel* ProgressRateLabel() const { return FRateLabel; }
    TLabel* ProgressTimeLabel() const { return FTimeLabel; }
    TLabel* ProgressElapsedTimeLabel() const { return FElapsedTimeLabel; }
    TButton* CancelButton() const { return FCancelButton; }
    TButton* OpenFileButton() const { return FOpenFileButton; }
    TButton* OpenFolderButton() const { return FOpenFolderButton; }

private:
    // Where the labels, the bar and the buttons end, a little inside the right edge.
    Integer Right() { return ClientWidth() - 4; }
    TLabel* AddLabel(Integer Top, const String& Caption, bool Shown);
    TButton* AddButton(Integer Left, Integer Top, const String& Caption);
    void CancelClick();
    void OpenClick(const String& Target);

    TNetCopy& FCopy;
    TTransferAnimation* FAnimate = nullptr;
    TProgressBar* FProgressBar = nullptr;
    TLabel* FFileLabel = nullptr;
    TLabel* FSizeLabel = nullptr;
    TLabel* FRateLabel = nullptr;
    TLabel* FTimeLabel = nullptr;
    TLabel* FElapsedTimeLabel = nullptr;
    TButton* FCancelButton = nullptr;
    TButton* FOpenFileButton = nullptr;
    TButton* FOpenFolderButton = nullptr;
};

// The login dialog: a banner, the user name and the password, OK and Cancel.
class TWcLoginForm : public TForm {
public:
    explicit TWcLoginForm(TComponent* AOwner);

    TImage* Image1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
};

// Runs a modal form; unattended it is not shown, its caption goes to standard error and the
// answer is Cancel.
TModalResult ShowModalAttended(TForm& Form);

// The transfer component's windows on the forms layer.
class TNetCopyWindows : public TNetCopyUI {
public:
    void CreateProgressWindow(TNetCopy& Sender) override;
    void UpdateProgressWindow(TNetCopy& Sender) override;
    void FinishProgressWindow(TNetCopy& Sender, bool KeepOpen) override;
    void ProcessMessages() override;
    bool ShowLoginDialog(const String& Caption, String& User, String& Password) override;

    // The window of the component's run; nullptr once it was closed.
    TNetCopyProgressForm* ProgressForm(TNetCopy& Sender) const;

private:
    std::map<TNetCopy*, TNetCopyProgressForm*> FForms;
};
