// The progress window of a transfer run, its animation, and the login dialog.
#include "distribution/NetCopyWindows.h"

#include <cstdio>

#include "distribution/NetCopy.h"
#include "platform/core/Thread.h"
#include "platform/forms/StdCtrls.h"
#include "platform/gdi/Gdi.h"
#include "platform/rtl/Exceptions.h"
#include "platform/win/ResourceStream.h"
#include "platform/win/Shell.h"

namespace {

constexpr Integer ButtonWidth = 75, ButtonHeight = 25;

// Frames per second of the animations; the file copy's runs as the download's.
Cardinal FrameInterval(Integer Animation) { return Animation == 258 ? 100 : 67; }

// A label that shortens a long path in its middle.
class TPathLabel : public TLabel {
public:
    using TLabel::TLabel;

protected:
    void Paint() override {
        Canvas()->Brush()->SetColor(Color());
        Canvas()->FillRect(ClientRect());
        TRect R = ClientRect();
        DoDrawText(R, DT_SINGLELINE | DT_PATH_ELLIPSIS | DT_NOPREFIX);
    }
};

void SetCaptionIfChanged(TControl* Control, const String& Caption) {
    if (Control->Caption() != Caption) Control->SetCaption(Caption);
}

std::unique_ptr<TBitmap> LoadStrip(Integer Animation) {
    try {
        std::unique_ptr<TResourceStream> Stream =
            Animation == TTransferAnimation::CopyFiles ? std::make_unique<TResourceStream>(HInstance, "FILECOPY", "AVI")
                                                       : std::make_unique<TResourceStream>(HInstance, Animation, "AVI");
        TPicture Picture;
        Picture.LoadFromStream(Stream.get());
        auto Strip = std::make_unique<TBitmap>();
        Strip->Assign(Picture.Graphic());
        return Strip;
    } catch (const Exception&) {
        return nullptr;  // the window works without its animation
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The animation

TTransferAnimation::TTransferAnimation(TComponent* AOwner) : TGraphicControl(AOwner), FTimer(new TTimer(this)) {
    SetBounds(0, 0, FrameWidth, FrameHeight);
    FTimer->SetEnabled(false);
    FTimer->SetOnTimer([this](TObject*) {
        FFrame = (FFrame + 1) % FFrameCount;
        Invalidate();
    });
}

TTransferAnimation::~TTransferAnimation() = default;

void TTransferAnimation::Play(Integer Animation) {
    if (Animation == FAnimation) return;
    FAnimation = Animation;
    FStrip = LoadStrip(Animation);
    FFrameCount = FStrip ? FStrip->Width() / FrameWidth : 0;
    FFrame = 0;
    FTimer->SetInterval(FrameInterval(Animation));
    FTimer->SetEnabled(FFrameCount > 1);
    Invalidate();
}

void TTransferAnimation::Paint() {
    if (!FStrip || FFrameCount == 0) return;
    // The frames are drawn at 96 dpi and grow with the control on a finer screen.
    const Integer Left = FFrame * FrameWidth;
    Canvas()->CopyRect(ClientRect(), FStrip->Canvas(), Rect(Left, 0, Left + FrameWidth, FrameHeight));
}

// ---------------------------------------------------------------------------------------------
// The progress window

TNetCopyProgressForm::TNetCopyProgressForm(TNetCopy& ACopy) : TForm(&ACopy), FCopy(ACopy) {
    BeginLoading();
    DesignedAt96(this);
    const Integer Extra = (ACopy.ShowTime() ? 20 : 0) + (ACopy.ShowElapsedTime() ? 20 : 0);
    const Integer ButtonTop = Extra + (ACopy.ShowFileName() ? 140 : 120);
    SetDoubleBuffered(true);
    SetPosition(TPosition::poScreenCenter);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    // The room inside, laid out at 96 dpi: the frame and the caption grow with the screen on their own.
    SetClientWidth(294);
    SetClientHeight(Extra + 182);
    OnCloseQuery = [this](TObject*, bool& CanClose) { CanClose = FCopy.DlgShowCloseBtn() || FCopy.DialogDone(); };
    OnClose = [](TObject*, TCloseAction& Action) { Action = TCloseAction::caFree; };
    if (ACopy.ShowDialogOnTop()) SetFormStyle(TFormStyle::fsStayOnTop);

    FFileLabel = new TPathLabel(this);
    FFileLabel->SetAutoSize(false);
    FFileLabel->SetBounds(10, 80, Right() - 10, 13);
    FFileLabel->SetCaption(ACopy.DlgFileLabel());
    FFileLabel->SetVisible(ACopy.ShowFileName());
    FFileLabel->SetParent(this);
    const Integer Base = ACopy.ShowFileName() ? 80 : 60;
    FSizeLabel = AddLabel(Base + 20, ACopy.DlgProgressLabel(), true);
    FRateLabel = AddLabel(Base + 40, ACopy.DlgRateLabel(), true);
    FTimeLabel = AddLabel(Base + 60, ACopy.DlgTimeLabel(), ACopy.ShowTime());
    FElapsedTimeLabel = AddLabel(Base + 80, ACopy.DlgElapsedTimeLabel(), ACopy.ShowElapsedTime());

    FAnimate = new TTransferAnimation(this);
    FAnimate->SetBounds(10, 0, TTransferAnimation::FrameWidth, TTransferAnimation::FrameHeight);
    FAnimate->SetParent(this);
    FAnimate->Play(257);

    FCancelButton = AddButton(Right() - ButtonWidth, ButtonTop, ACopy.DlgCancel());
    FCancelButton->SetVisible(ACopy.DlgShowCancel());
    FCancelButton->SetCancel(true);  // Esc cancels as in every dialog with a Cancel button
    FCancelButton->OnClick = [this](TObject*) { CancelClick(); };
    if (!ACopy.DlgShowCancel()) SetClientHeight(ClientHeight() - 20);
    const Integer OpenLeft = Right() - 2 * ButtonWidth - 10;
    if (ACopy.ShowOpenFolder()) {
        FOpenFolderButton = AddButton(OpenLeft, ButtonTop, ACopy.DlgOpenFolder());
        FOpenFolderButton->SetEnabled(false);
        FOpenFolderButton->OnClick = [this](TObject*) { OpenClick(FCopy.LastTargetDir()); };
    }
    if (ACopy.ShowOpenFile()) {
        FOpenFileButton = AddButton(OpenLeft - (FOpenFolderButton ? ButtonWidth + 10 : 0), ButtonTop, ACopy.DlgOpenFile());
        FOpenFileButton->SetEnabled(false);
        FOpenFileButton->OnClick = [this](TObject*) { OpenClick(FCopy.LastTargetFile()); };
    }

    FProgressBar = new TProgressBar(this);
    FProgressBar->SetBounds(10, 60, Right() - 10, 12);
    FProgressBar->SetParent(this);
    if (!ACopy.DlgShowCloseBtn()) SetBorderIcons({});
    SetCaption(ACopy.DlgCaption() + " ...");
    EndLoading();
}

TLabel* TNetCopyProgressForm::AddLabel(Integer Top, const String& Caption, bool Shown) {
    auto* Label = new TLabel(this);
    Label->SetBounds(10, Top, Right() - 10, 13);
    Label->SetCaption(Caption);
    Label->SetVisible(Shown);
    Label->SetParent(this);
    return Label;
}

TButton* TNetCopyProgressForm::AddButton(Integer Left, Integer Top, const String& Caption) {
    auto* Button = new TButton(this);
    Button->SetBounds(Left, Top, ButtonWidth, ButtonHeight);
    Button->SetCaption(Caption);
    Button->SetParent(this);
    return Button;
}

void TNetCopyProgressForm::UpdateProgress() {
    const TNetCopyProgressState State = FCopy.ProgressState();
    SetCaptionIfChanged(this, State.Caption);
    SetCaptionIfChanged(FFileLabel, State.FileLabel.empty() ? FCopy.DlgFileLabel() : State.FileLabel);
    if (!State.SizeLabel.empty()) {
        SetCaptionIfChanged(FSizeLabel, State.SizeLabel);
        SetCaptionIfChanged(FRateLabel, State.RateLabel);
        SetCaptionIfChanged(FTimeLabel, State.TimeLabel);
        SetCaptionIfChanged(FElapsedTimeLabel, State.ElapsedTimeLabel);
    }
    FProgressBar->SetStyle(State.Marquee ? TProgressBarStyle::pbstMarquee : TProgressBarStyle::pbstNormal);
    if (FProgressBar->Position() != State.Position) FProgressBar->SetPosition(State.Position);
    FAnimate->Play(State.Animation);
}

void TNetCopyProgressForm::KeepOpen() {
    FCancelButton->SetCaption(FCopy.DlgClose());
    for (TButton* Button : {FOpenFileButton, FOpenFolderButton})
        if (Button) Button->SetEnabled(!FCopy.CancelRequested());
}

void TNetCopyProgressForm::CancelClick() {
    if (FCopy.OnCopyCancel) FCopy.OnCopyCancel(&FCopy);
    FCopy.CancelCopy();
    Close();
}

// Handed over as a local address: the desktop opens a folder, never a file, so a downloaded
// program does not run.
void TNetCopyProgressForm::OpenClick(const String& Target) {
    const String Address = "file://" + Target;
    ShellExecute(Handle(), "open", Address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    Close();
    FCopy.SetFormClosed(true);
}

// ---------------------------------------------------------------------------------------------
// The login dialog

TWcLoginForm::TWcLoginForm(TComponent* AOwner) : TForm(AOwner) {
    BeginLoading();
    DesignedAt96(this);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetBorderIcons({TBorderIcon::biSystemMenu});
    SetPosition(TPosition::poScreenCenter);
    Font()->SetName("MS Sans Serif");
    Font()->SetSize(8);
    SetClientWidth(320);
    SetClientHeight(189);

    Image1 = new TImage(this);
    Image1->SetBounds(0, 0, 320, 60);
    try {
        TResourceStream Banner(HInstance, "LOGINBANNER", RT_RCDATA);
        Image1->Picture()->LoadFromStream(&Banner);
    } catch (const Exception&) {
        // The dialog works without its banner.
    }
    Image1->SetStretch(true);  // the banner grows with the dialog on a finer screen
    Image1->SetParent(this);

    const auto AddEdit = [this](Integer Top) {
        auto* Edit = new TEdit(this);
        Edit->SetBounds(104, Top, 193, 21);
        Edit->SetParent(this);
        return Edit;
    };
    const auto AddLabel = [this](Integer Top, const String& Caption, TEdit* Target) {
        auto* Label = new TLabel(this);
        Label->SetBounds(16, Top, 80, 13);
        Label->SetCaption(Caption);
        Label->SetFocusControl(Target);
        Label->SetParent(this);
        return Label;
    };
    Edit1 = AddEdit(80);
    Edit2 = AddEdit(112);
    Edit2->SetPasswordChar('*');
    Label1 = AddLabel(80, "&User name: ", Edit1);
    Label2 = AddLabel(112, "&Password:", Edit2);

    Button1 = new TButton(this);
    Button1->SetBounds(144, 152, ButtonWidth, ButtonHeight);
    Button1->SetCaption("OK");
    Button1->SetDefault(true);
    Button1->SetModalResult(mrOk);
    Button1->SetParent(this);
    Button2 = new TButton(this);
    Button2->SetBounds(224, 152, ButtonWidth, ButtonHeight);
    Button2->SetCaption("Cancel");
    Button2->SetCancel(true);
    Button2->SetModalResult(mrCancel);
    Button2->SetParent(this);
    SetActiveControl(Edit1);
    EndLoading();
}

TModalResult ShowModalAttended(TForm& Form) {
    if (!Application->Unattended()) return Form.ShowModal();
    std::fprintf(stderr, "%s (cancelled: unattended)\n", Form.Caption().c_str());
    return mrCancel;
}

// ---------------------------------------------------------------------------------------------
// The installed windows

TNetCopyProgressForm* TNetCopyWindows::ProgressForm(TNetCopy& Sender) const {
    auto Found = FForms.find(&Sender);
    return Found == FForms.end() ? nullptr : Found->second;
}

void TNetCopyWindows::CreateProgressWindow(TNetCopy& Sender) {
    auto* Form = new TNetCopyProgressForm(Sender);
    FForms[&Sender] = Form;
    Form->OnDestroy = [this, &Sender, Form](TObject*) {
        if (ProgressForm(Sender) == Form) FForms.erase(&Sender);
    };
    if (!Sender.ShowDialog()) return;
    if (Sender.OnBeforeDialogShow) Sender.OnBeforeDialogShow(&Sender, Form);
    Form->Show();
    if (Sender.AlwaysOnTop())
        SetWindowPos(Form->Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TNetCopyWindows::UpdateProgressWindow(TNetCopy& Sender) {
    if (TNetCopyProgressForm* Form = ProgressForm(Sender)) Form->UpdateProgress();
}

void TNetCopyWindows::FinishProgressWindow(TNetCopy& Sender, bool KeepOpen) {
    TNetCopyProgressForm* Form = ProgressForm(Sender);
    if (!Form) return;
    // A window nobody sees cannot be closed by its buttons.
    if (KeepOpen && Form->Visible())
        Form->KeepOpen();
    else
        Form->Close();
}

void TNetCopyWindows::ProcessMessages() {
    Application->ProcessMessages();
    if (IsMainThread()) CheckSynchronize();  // a threaded run waits for its turn here
}

bool TNetCopyWindows::ShowLoginDialog(const String& Caption, String& User, String& Password) {
    TWcLoginForm Form(Application);
    Form.SetCaption(Caption);
    Form.Edit1->SetText(User);
    Form.Edit2->SetText(Password);
    if (ShowModalAttended(Form) != mrOk) return false;
    User = Form.Edit1->Text();
    Password = Form.Edit2->Text();
    return true;
}
