// The windows of the transfer component: its progress window and its login dialog. The forms
// layer installs an implementation; without one (console builds, tests) a run shows no window
// and the login dialog answers Cancel.
#pragma once
#include "platform/rtl/Types.h"

class TNetCopy;

// What the progress window of a run shows; the component keeps it up to date whether or not a
// window is shown.
struct TNetCopyProgressState {
    String Caption;
    String FileLabel;
    String SizeLabel;
    String RateLabel;
    String TimeLabel;
    String ElapsedTimeLabel;
    Integer Position = 0;   // 0..100
    bool Marquee = false;   // size unknown
    Integer Animation = 257;  // resource 257 or 258; 0 is the platform's copy-files animation
};

// The window's Cancel button raises OnCopyCancel, calls CancelCopy and closes the window; its
// Open file and Open folder buttons open LastTargetFile or LastTargetDir and set FormClosed.
class TNetCopyUI {
public:
    virtual ~TNetCopyUI() = default;
    // Builds the progress window of a run for the component's settings; with ShowDialog it raises
    // OnBeforeDialogShow with the window and shows it.
    virtual void CreateProgressWindow(TNetCopy& Sender) = 0;
    // The component's ProgressState() changed.
    virtual void UpdateProgressWindow(TNetCopy& Sender) = 0;
    // The run is over: close the window, or (KeepOpen) turn Cancel into Close and enable the
    // open buttons unless the run was cancelled.
    virtual void FinishProgressWindow(TNetCopy& Sender, bool KeepOpen) = 0;
    // Handles pending messages, so that the window repaints and its Cancel button works.
    virtual void ProcessMessages() = 0;
    // The modal login dialog; true with the entered values on OK.
    virtual bool ShowLoginDialog(const String& Caption, String& User, String& Password) = 0;
};

// The installed windows, or nullptr when unattended.
TNetCopyUI* NetCopyUI();
// Installs the windows (nullptr: unattended); answers the previous ones.
TNetCopyUI* SetNetCopyUI(TNetCopyUI* UI);
