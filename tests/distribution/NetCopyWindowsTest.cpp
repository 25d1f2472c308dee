#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "distribution/NetCopy.h"
#include "distribution/NetCopyWindows.h"
#include "distribution/WcLogin.h"
#include "platform/user/UserTesting.h"
#include "platform/win/Clock.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestServers.h"

namespace {

// Where the pictures of the windows are kept for looking at.
String PictureFile(const String& Name) {
    const auto Folder = std::filesystem::temp_directory_path() / "shipwright-distribution-windows";
    std::filesystem::create_directories(Folder);
    return (Folder / Name).string();
}

class NetCopyWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FOldClock = SetClock(&FClock);
        Application->SetUnattended(false);
        FOldUI = SetNetCopyUI(&Windows);
        Copy = std::make_unique<TNetCopy>(nullptr);
    }
    void TearDown() override {
        Copy.reset();
        ProcessPendingMessages();
        SetNetCopyUI(FOldUI);
        Application->SetUnattended(true);
        SetClock(FOldClock);
    }

    // Input given once, inside the next modal loop, when its form has become active.
    void OnModal(std::function<void(TCustomForm*)> Input) {
        FInput = std::move(Input);
        FEvents.OnIdle = [this](TObject*, bool& Done) {
            if (!FInput || !Screen->ActiveForm()) return;
            auto Input = std::move(FInput);
            FInput = nullptr;
            Done = false;
            Input(Screen->ActiveForm());
        };
    }

    TNetCopyItem* AddCopy(const TTempFolder& Folder, const std::string& Name, size_t Size) {
        Folder.Write(Name, std::string(Size, 'x'));
        TNetCopyItem* Item = Copy->Items()->Add();
        Item->SetProtocol(TNetCopyProtocol::wpFile);
        Item->SetURL(Folder.File(Name));
        Item->SetTargetDir(Folder.Path() + "/out");
        return Item;
    }

    static POINT Centre(TControl* Control) { return Control->ClientToScreen({Control->Width() / 2, Control->Height() / 2}); }

    TManualClock FClock;
    TClock* FOldClock = nullptr;
    TNetCopyUI* FOldUI = nullptr;
    TNetCopyWindows Windows;
    std::unique_ptr<TNetCopy> Copy;
    TApplicationEvents FEvents{nullptr};
    std::function<void(TCustomForm*)> FInput;
};

TEST_F(NetCopyWindowsTest, ProgressWindowLayoutFollowsTheSettings) {
    struct TCase {
        bool Time, Elapsed, FileName, ShowCancel, OpenFile, OpenFolder;
        Integer Height, ButtonTop, OpenFileLeft;
    };
    const TCase Cases[] = {
        {false, false, true, true, false, false, 188, 140, -1},
        {true, true, true, true, true, true, 228, 180, 45},
        {true, false, false, false, true, false, 188, 140, 130},
    };
    const Integer Caption = GetSystemMetrics(SM_CYCAPTION);
    for (const TCase& Case : Cases) {
        Copy->SetShowTime(Case.Time);
        Copy->SetShowElapsedTime(Case.Elapsed);
        Copy->SetShowFileName(Case.FileName);
        Copy->SetDlgShowCancel(Case.ShowCancel);
        Copy->SetShowOpenFile(Case.OpenFile);
        Copy->SetShowOpenFolder(Case.OpenFolder);
        auto Form = std::make_unique<TNetCopyProgressForm>(*Copy);
        EXPECT_EQ(Form->Width(), 300);
        EXPECT_EQ(Form->Height(), Caption + Case.Height);
        EXPECT_EQ(Form->Caption(), "Downloading ...");
        EXPECT_TRUE(Form->BorderIcons().Empty());
        EXPECT_EQ(Form->CancelButton()->Top(), Case.ButtonTop);
        EXPECT_EQ(Form->CancelButton()->Left(), 215);
        EXPECT_EQ(Form->CancelButton()->Caption(), "Cancel");
        EXPECT_EQ(Form->CancelButton()->Visible(), Case.ShowCancel);
        EXPECT_EQ(Form->OpenFileButton() ? Form->OpenFileButton()->Left() : -1, Case.OpenFileLeft);
        EXPECT_EQ(Form->OpenFolderButton() != nullptr, Case.OpenFolder);
        EXPECT_EQ(Form->ProgressFileLabel()->Visible(), Case.FileName);
        const Integer Base = Case.FileName ? 80 : 60;
        EXPECT_EQ(Form->ProgressSizeLabel()->Top(), Base + 20);
        EXPECT_EQ(Form->ProgressRateLabel()->Top(), Base + 40);
        EXPECT_EQ(Form->ProgressTimeLabel()->Visible(), Case.Time);
        EXPECT_EQ(Form->ProgressElapsedTimeLabel()->Top(), Base + 80);
        EXPECT_EQ(Form->ProgressSizeLabel()->Caption(), "Progress :");
        EXPECT_EQ(Form->ProgressRateLabel()->Caption(), "Transfer rate :");
        EXPECT_EQ(Form->ProgressBar()->BoundsRect(), Rect(10, 60, 290, 72));
        EXPECT_EQ(Form->Animate()->BoundsRect(), Rect(10, 0, 282, 60));
        EXPECT_EQ(Form->Animate()->Animation(), 257);
        EXPECT_EQ(Form->OpenFileButton() && Form->OpenFileButton()->Enabled(), false);
    }
}

TEST_F(NetCopyWindowsTest, LabelsFollowTheRunsProgressAndTheWindowClosesAtTheEnd) {
    TTempFolder Folder;
    AddCopy(Folder, "first.bin", 40000);
    AddCopy(Folder, "second.bin", 100000);
    Copy->SetShowTime(true);
    Copy->SetShowElapsedTime(true);
    Copy->SetShowCompletion(true);
    std::vector<TNetCopyProgressState> Seen;
    Copy->OnCopyProgress = [&](TObject*, Integer, Int64, Int64) {
        TNetCopyProgressForm* Form = Windows.ProgressForm(*Copy);
        ASSERT_NE(Form, nullptr);
        EXPECT_TRUE(Form->Visible());
        const TNetCopyProgressState State = Copy->ProgressState();
        EXPECT_EQ(Form->Caption(), State.Caption);
        EXPECT_EQ(Form->ProgressFileLabel()->Caption(), State.FileLabel);
        EXPECT_EQ(Form->ProgressSizeLabel()->Caption(), State.SizeLabel);
        EXPECT_EQ(Form->ProgressRateLabel()->Caption(), State.RateLabel);
        EXPECT_EQ(Form->ProgressTimeLabel()->Caption(), State.TimeLabel);
        EXPECT_EQ(Form->ProgressElapsedTimeLabel()->Caption(), State.ElapsedTimeLabel);
        EXPECT_EQ(Form->ProgressBar()->Position(), State.Position);
        EXPECT_EQ(Form->Animate()->Animation(), TTransferAnimation::CopyFiles);
        if (State.SizeLabel == "Progress : 65.54 Kb of 100.00 Kb") {
            EXPECT_EQ(State.FileLabel, "File : 2 of 2 : second.bin from " + Folder.Path());
            EXPECT_EQ(State.Caption, "Copying : 66% completed");
            EXPECT_EQ(State.RateLabel, "Transfer rate : 65.54 Mb/sec");
            EXPECT_EQ(State.TimeLabel, "Estimated time left : 0 sec.");
            ASSERT_TRUE(WriteWindowToPng(Form->Handle(), PictureFile("progress.png")));
        }
        Seen.push_back(State);
    };
    Copy->Execute();
    ASSERT_FALSE(Seen.empty());
    EXPECT_EQ(Seen.back().SizeLabel, "Progress : 100.00 Kb of 100.00 Kb");
    ProcessPendingMessages();
    EXPECT_EQ(Windows.ProgressForm(*Copy), nullptr);
}

TEST_F(NetCopyWindowsTest, ThreadedRunWaitsWithTheWindowUp) {
    TTempFolder Folder;
    TNetCopyItem* Item = AddCopy(Folder, "a.bin", 50000);
    bool Shown = false;
    Copy->OnCopyProgress = [&](TObject*, Integer, Int64, Int64) { Shown |= Windows.ProgressForm(*Copy)->Visible(); };
    Copy->ThreadExecAndWait();
    EXPECT_TRUE(Shown);
    EXPECT_TRUE(Item->Success());
    EXPECT_TRUE(Folder.Exists("out/a.bin"));
}

// Esc is the Cancel button's key: it ends the copy as a click on the button does.
TEST_F(NetCopyWindowsTest, CancelButtonOrEscEndsTheCopy) {
    const struct {
        const char* Name;
        std::function<void(TNetCopyProgressForm*)> Cancel;
    } Cases[] = {
        {"click", [](TNetCopyProgressForm* Form) { TestClick(Centre(Form->CancelButton())); }},
        {"Esc", [](TNetCopyProgressForm*) { TestKeys({VK_ESCAPE}); }},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TTempFolder Folder;
        Copy = std::make_unique<TNetCopy>(nullptr);
        TNetCopyItem* Big = AddCopy(Folder, "big.bin", 400000);
        TNetCopyItem* Next = AddCopy(Folder, "next.bin", 10);
        int Blocks = 0, Cancels = 0;
        Copy->OnCopyCancel = [&](TObject*) { ++Cancels; };
        Copy->OnCopyProgress = [&](TObject*, Integer, Int64, Int64) {
            if (++Blocks == 2) Case.Cancel(Windows.ProgressForm(*Copy));
        };
        Copy->Execute();
        EXPECT_EQ(Blocks, 2);
        EXPECT_EQ(Cancels, 1);
        EXPECT_TRUE(Big->Cancelled());
        EXPECT_FALSE(Big->Success());
        EXPECT_FALSE(Next->Success());
        EXPECT_FALSE(Folder.Exists("out/big.bin"));
        ProcessPendingMessages();
        EXPECT_EQ(Windows.ProgressForm(*Copy), nullptr);
    }
}

// A run that an error ends (a handler of the program's raising it) takes its window with it: the
// window would stay up for good otherwise, its Cancel refused until the run was done.
TEST_F(NetCopyWindowsTest, WindowGoesWithARunAnErrorEnds) {
    TTempFolder Folder;
    AddCopy(Folder, "a.bin", 10);
    Copy->OnFileStart = [](TObject*, Integer) { throw Exception("Stopped by the program"); };
    EXPECT_THROW(Copy->Execute(), Exception);
    ProcessPendingMessages();
    EXPECT_EQ(Windows.ProgressForm(*Copy), nullptr);
}

TEST_F(NetCopyWindowsTest, KeptWindowOffersTheResultUntilTheUserClosesIt) {
    struct TCase {
        std::function<TButton*(TNetCopyProgressForm*)> Button;
        bool FormClosed;
    };
    const TCase Cases[] = {
        {[](TNetCopyProgressForm* F) { return F->CancelButton(); }, false},
        {[](TNetCopyProgressForm* F) { return F->OpenFileButton(); }, true},
    };
    for (const TCase& Case : Cases) {
        TTempFolder Folder;
        Copy = std::make_unique<TNetCopy>(nullptr);
        AddCopy(Folder, "a.bin", 10);
        Copy->SetShowOpenFile(true);
        Copy->SetShowOpenFolder(true);
        Copy->Execute();
        TNetCopyProgressForm* Form = Windows.ProgressForm(*Copy);
        ASSERT_NE(Form, nullptr);
        EXPECT_TRUE(Form->Visible());
        EXPECT_EQ(Form->CancelButton()->Caption(), "Close");
        EXPECT_TRUE(Form->OpenFileButton()->Enabled());
        EXPECT_TRUE(Form->OpenFolderButton()->Enabled());
        TestClick(Centre(Case.Button(Form)));
        ProcessPendingMessages();
        EXPECT_EQ(Windows.ProgressForm(*Copy), nullptr);
        EXPECT_EQ(Copy->FormClosed(), Case.FormClosed);
    }
}

TEST_F(NetCopyWindowsTest, AnimationsPlayTheirFramesOnTheClock) {
    struct TCase {
        Integer Animation, Frames;
        ULONGLONG Step;
    };
    for (const TCase& Case : {TCase{257, 31, 67}, TCase{258, 26, 100}, TCase{TTransferAnimation::CopyFiles, 20, 67}}) {
        TForm Form(nullptr);
        auto* Animate = new TTransferAnimation(&Form);
        Animate->SetParent(&Form);
        Animate->Play(Case.Animation);
        EXPECT_EQ(Animate->FrameCount(), Case.Frames);
        AdvanceClock(Case.Step);
        EXPECT_EQ(Animate->Frame(), 1);
        for (Integer Frame = 2; Frame <= Case.Frames; ++Frame) AdvanceClock(Case.Step);
        EXPECT_EQ(Animate->Frame(), 0);
    }
}

TEST_F(NetCopyWindowsTest, LoginDialogAnswersWithTheEnteredValuesOnlyOnOk) {
    struct TCase {
        std::initializer_list<int> Keys;
        bool Result;
        String User, Password;
    };
    const TCase Cases[] = {{{VK_RETURN}, true, "alice", "s3cret"}, {{VK_ESCAPE}, false, "bob", ""}};
    for (const TCase& Case : Cases) {
        String User = "bob", Password;
        OnModal([&](TCustomForm* Form) {
            EXPECT_EQ(Form->Caption(), "Connect to example.com");
            TestKeys({VK_CONTROL, 'A'});
            TestText("alice");
            TestKeys({VK_TAB});
            TestText("s3cret");
            TestKeys(Case.Keys);
        });
        EXPECT_EQ(ShowLoginDialog("Connect to " + LoginServerName("https://example.com/app/"), User, Password), Case.Result);
        EXPECT_EQ(User, Case.User);
        EXPECT_EQ(Password, Case.Password);
    }
}

TEST_F(NetCopyWindowsTest, DownloadAsksForTheLoginTheServerWants) {
    THttpServerFixture Server;
    Server.Folder().Write("notes.txt", "secret notes");
    Server.Start();
    TTempFolder Target;
    TNetCopyItem* Item = Copy->Items()->Add();
    Item->SetURL(Server.Url("/auth/notes.txt"));
    Item->SetTargetDir(Target.Path());
    Item->SetAuthenticate(TNetCopyAuthentication::waAuto);
    OnModal([](TCustomForm*) {
        TestText("user");
        TestKeys({VK_TAB});
        TestText("secret");
        TestKeys({VK_RETURN});
    });
    Copy->Execute();
    EXPECT_TRUE(Item->Success());
    EXPECT_EQ(Target.Read("notes.txt"), "secret notes");
}

TEST_F(NetCopyWindowsTest, LoginDialogLayout) {
    TWcLoginForm Form(nullptr);
    EXPECT_EQ(Form.ClientWidth(), 320);
    EXPECT_EQ(Form.ClientHeight(), 189);
    EXPECT_EQ(Form.BorderIcons(), TBorderIcons{TBorderIcon::biSystemMenu});
    EXPECT_EQ(Form.Image1->BoundsRect(), Rect(0, 0, 320, 60));
    EXPECT_EQ(Form.Label1->Caption(), "&User name: ");
    EXPECT_EQ(Form.Label2->Caption(), "&Password:");
    EXPECT_EQ(Form.Label2->FocusControl(), Form.Edit2);
    EXPECT_EQ(Form.Edit1->BoundsRect(), Rect(104, 80, 297, 101));
    EXPECT_EQ(Form.Edit2->PasswordChar(), '*');
    EXPECT_EQ(Form.Button1->BoundsRect(), Rect(144, 152, 219, 177));
    EXPECT_TRUE(Form.Button1->Default());
    EXPECT_EQ(Form.Button2->Caption(), "Cancel");
    EXPECT_TRUE(Form.Button2->Cancel());
    Form.SetCaption("Connect to example.com");
    Form.Edit1->SetText("alice");
    Form.Edit2->SetText("s3cret");
    Form.Show();
    ASSERT_TRUE(WriteWindowToPng(Form.Handle(), PictureFile("login.png")));
}

}  // namespace
