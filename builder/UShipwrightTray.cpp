// The tray icon and its menu, the build animation, the Office hints and the log page.
#include "builder/UShipwright.h"
#include "graphics/GDIPPictureContainer.h"
#include "markup/VazOfficeHint.h"
#include "platform/forms/ImgList.h"
#include "platform/rtl/SysUtils.h"

String HintTitle(const String& Hint) {
    const size_t Mark = Hint.find('#');
    return Mark == String::npos ? String() : Hint.substr(0, Mark);
}

String HintText(const String& Hint) {
    const size_t Mark = Hint.find('#');
    return Mark == String::npos ? Hint : Hint.substr(Mark + 1);
}

void TShipwrightForm::BindTrayHandlers() {
    TrayIcon1->OnDblClick = [this](TObject* Sender) { TrayIcon1DblClick(Sender); };
    const auto BindItem = [this](const char* Name, TNotifyEvent Handler) {
        if (auto* Item = dynamic_cast<TMenuItem*>(FindComponent(Name))) Item->OnClick = std::move(Handler);
    };
    BindItem("LoadProject1", [this](TObject* Sender) { LoadProject1Click(Sender); });
    BindItem("BuildProject1", [this](TObject* Sender) { TrayBuildProjectClick(Sender); });
    BindItem("Exit1", [this](TObject* Sender) { Exit1Click(Sender); });
    Timer2->SetOnTimer([this](TObject* Sender) { Timer2Timer(Sender); });
    ImageList1 = new TImageList(this);
    ImageList1->SetName("ImageList1");
    ImageList1->SetSize(16, 16);
    for (const char* Name : {"R1", "R2", "R3", "R4"}) {
        TBitmap Frame(16, 16);
        if (TVazGDIPPicture* Picture = GDIPPictureContainer1->FindPicture(Name)) Picture->Draw(Frame.Canvas(), Rect(0, 0, 16, 16));
        ImageList1->Add(&Frame, nullptr);
    }
    TrayIcon1->SetIcons(ImageList1);

    BuildEndTimer = new TTimer(this);
    BuildEndTimer->SetName("BuildEndTimer");
    BuildEndTimer->SetInterval(100);
    BuildEndTimer->SetEnabled(false);
    BuildEndTimer->SetOnTimer([this](TObject* Sender) { BuildEndTimerTimer(Sender); });

    VazOfficeHint1 = new TVazOfficeHint(this);
    VazOfficeHint1->SetName("VazOfficeHint1");
    VazOfficeHint1->SetHintWidth(250);
    VazOfficeHint1->SetHintHelpText("Press F1 for more help.");
    VazOfficeHint1->OnBeforeShowHint = [this](TObject* Sender, TControl* AControl, TVazHintInfo* AHintInfo,
                                              bool& UseOfficeHint) {
        VazOfficeHint1BeforeShowHint(Sender, AControl, AHintInfo, UseOfficeHint);
    };

    SaveDialog2 = new TSaveDialog(this);
    SaveDialog2->SetName("SaveDialog2");
    SaveDialog2->SetFilter("Project Log Files (*.*)|*.*");
    SaveDialog2->SetOptions(SaveDialog2->Options().Include(TOpenOption::ofOverwritePrompt));
    VazGlowButton4->OnClick = [this](TObject* Sender) { VazGlowButton4Click(Sender); };
    VazGlowButton5->OnClick = [this](TObject* Sender) { VazGlowButton5Click(Sender); };
    OnResize = [this](TObject* Sender) { FormResize(Sender); };
}

void TShipwrightForm::TrayIcon1DblClick(TObject*) {
    if (HandleAllocated()) SetForegroundWindow(Handle());
    SetWindowState(WindowState() == TWindowState::wsMinimized ? TWindowState::wsNormal : TWindowState::wsMinimized);
}

void TShipwrightForm::RunAfterBuild(std::function<void()> Action) {
    if (!Building) {
        Action();
        return;
    }
    FAfterBuild = std::move(Action);
    BuildEndTimer->SetEnabled(true);
}

void TShipwrightForm::BuildEndTimerTimer(TObject*) {
    if (Building) return;
    BuildEndTimer->SetEnabled(false);
    const std::function<void()> Action = std::move(FAfterBuild);
    FAfterBuild = nullptr;
    if (Action) Action();
}

void TShipwrightForm::LoadProject1Click(TObject*) {
    // A question closed without an answer counts as No.
    if (Building && !AskCancelBuild(TTaskDialogIcon::tiInformation)) return;
    RunAfterBuild([this] { OpenExistingProject(""); });
}

void TShipwrightForm::TrayBuildProjectClick(TObject*) {
    if (Building && !AskCancelBuild(TTaskDialogIcon::tiInformation)) return;
    RunAfterBuild([this] { BuildProject1Click(this); });
}

void TShipwrightForm::Exit1Click(TObject*) { CloseShipwright(); }

void TShipwrightForm::Timer2Timer(TObject*) {
    ++iR;
    Image1->Picture()->Assign(nullptr);
    TVazGDIPPicture* Picture = GDIPPictureContainer1->FindPicture("r" + IntToStr(iR));
    try {
        if (Picture && !Picture->Empty()) Image1->Picture()->Assign(Picture);
    } catch (const EInvalidGraphic& E) {
        Log(E.Message(), TMsgState::msWarning);
    }
    if (iR == 4) iR = 0;
}

void TShipwrightForm::VazOfficeHint1BeforeShowHint(TObject*, TControl* AControl, TVazHintInfo* AHintInfo,
                                                   bool& UseOfficeHint) {
    // A control without a hint text of its own (the application menu) shows the Office hint it
    // brings, which would otherwise be emptied here.
    if (!AControl || !AHintInfo || AControl->Hint().empty()) return;
    AHintInfo->SetPicture(VazOfficeHint1->HintHelpPicture());
    AHintInfo->SetTitle(HintTitle(AControl->Hint()));
    AHintInfo->Notes()->Clear();
    AHintInfo->Notes()->Add(HintText(AControl->Hint()));
    UseOfficeHint = true;
}

void TShipwrightForm::VazGlowButton4Click(TObject*) { Memo2->Lines()->Clear(); }

void TShipwrightForm::VazGlowButton5Click(TObject*) {
    if (!SaveDialog2->Execute()) return;
    try {
        Memo2->Lines()->SaveToFile(SaveDialog2->FileName());
    } catch (const Exception& E) {
        MessageDlg(E.Message(), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    }
}

void TShipwrightForm::FormResize(TObject*) {
    VazOfficePager1->SetBounds(0, 0, VazPage1->ClientWidth(), VazPage1->ClientHeight());
    if (!CurrentProjectName.empty()) UpdateStatusBar();  // the location as the bar's new width allows
}
