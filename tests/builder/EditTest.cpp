// Editing the project in the main window through synthesized input: the entry, the preview and
// the control file on disk follow each edit.
#include <sys/stat.h>

#include <cstdio>
#include <tuple>

#include "builder/ControlFileSignature.h"
#include "distribution/NetUpdate.h"
#include "platform/rtl/DateUtils.h"
#include "platform/user/UserTesting.h"
#include "tests/builder/EditTestFixture.h"

TEST_F(EditTest, EntryFieldsChangeOnlyTheSelectedEntry) {
    TFileObject* Entry = AddEntry("app.dll", "abc");
    const std::string Preview = PreviewText();
    TypeInto(Form->descrip, "nothing selected");
    EXPECT_EQ(Entry->fDescr, "");
    EXPECT_EQ(PreviewText(), Preview);

    Form->filelist->SetSelectedItemIndex(0);
    Form->descrip->Clear();
    TypeInto(Form->descrip, "Main library");
    EXPECT_EQ(Entry->fDescr, "Main library");
    EXPECT_EQ(OnDisk().Text("file1", "descr"), "Main library");
    EXPECT_NE(PreviewText().find("descr=Main library"), std::string::npos);
    EXPECT_FALSE(ProjectSaved);

    ClickOn(Form->cMandatory);
    EXPECT_TRUE(Entry->fMandatory);
    EXPECT_EQ(OnDisk().Int("file1", "mandatory", 0), 1);
}

TEST_F(EditTest, TypingWritesTheControlFileOnceItPauses) {
    TFileObject* Entry = AddEntry("app.dll", "abc");
    Form->filelist->SetSelectedItemIndex(0);
    Form->CreateINF();
    const std::string Preview = PreviewText();
    std::remove(InfPath().c_str());
    ProjectSaved = true;
    const auto Written = [this] {
        const std::string Log = Form->Memo2->Lines()->Text();
        size_t Count = 0;
        for (size_t At = Log.find("Updating INF file"); At != std::string::npos; At = Log.find("Updating INF file", At + 1))
            ++Count;
        return Count;
    };
    const size_t WrittenBefore = Written();

    TypeWithoutPause(Form->descrip, "Main");
    TypeWithoutPause(Form->weburl, "x");
    EXPECT_EQ(Entry->fDescr, "Main");
    EXPECT_FALSE(ProjectSaved);
    EXPECT_EQ(Form->VazToolBarPager1->Caption()->Caption(), "Project1.SWProj* - Shipwright");
    EXPECT_FALSE(FileExists(InfPath()));
    EXPECT_EQ(PreviewText(), Preview);

    PauseTyping();
    EXPECT_EQ(OnDisk().Text("file1", "descr"), "Main");
    EXPECT_EQ(OnDisk().Text("action", "showurl"), "x");
    EXPECT_NE(PreviewText().find("descr=Main"), std::string::npos);
    EXPECT_EQ(Written(), WrittenBefore + 1);
}

// Whatever comes right after a keystroke sees it: a save, a new project, closing the window.
TEST_F(EditTest, LeavingTheFieldsRightAfterAKeystrokeWritesTheControlFile) {
    const std::function<void()> Leave[] = {
        [&] {
            Form->SaveCurrentProject();
            EXPECT_EQ(TMemIniFile(Files.File("saved.SWProj")).ReadString("file0", "descr", ""), "k");
        },
        [&] {
            Answer({No()});
            Form->CreateNewProject();
        },
        [&] {
            Answer({No()});
            Form->Close();
        },
    };
    for (const auto& Case : Leave) {
        ReopenForm();
        Form->OnShow = nullptr;
        Form->Show();
        Form->CreateNewFile(Files.File("saved.SWProj"));
        Form->UpdateCurrentProject(Files.File("saved.SWProj"));
        AddEntry("app.dll", "abc");
        Form->filelist->SetSelectedItemIndex(0);
        TypeWithoutPause(Form->descrip, "k");
        Case();
        EXPECT_EQ(TUpdateControlFile::FromFile(Files.File("saved.INF")).Text("file1", "descr"), "k");
        std::remove(Files.File("saved.INF").c_str());
    }
}

// An edit hands the control file to the preview's thread: the preview shows the last file written
// until the newest is, a file that cannot be written is named in the log, and a preview still being
// written when the project is left never shows in the next one.
TEST_F(EditTest, ThePreviewFollowsOnItsOwnThreadAndAFailureIsLogged) {
    AddEntry("app.dll", "abc");
    Form->filelist->SetSelectedItemIndex(0);
    ClickOn(Form->cMandatory);
    EXPECT_EQ(OnDisk().Int("file1", "mandatory", 0), 1);
    const std::string Written = PreviewText();
    ASSERT_NE(Written.find("mandatory=1"), std::string::npos);

    const std::string Path = InfPath();
    std::remove(Path.c_str());
    ASSERT_TRUE(CreateDir(Path));
    ClickOn(Form->cMandatory);
    EXPECT_EQ(PreviewText(), Written);
    EXPECT_NE(Form->Memo2->Text().find(" error raised, with message : "), std::string::npos);
    RemoveDir(Path);

    ClickOn(Form->cMandatory);
    Answer({No()});
    Form->CreateNewProject();
    ProcessPendingMessages();
    EXPECT_EQ(Form->Memo1->Text(), "");
}

TEST_F(EditTest, ChangingTheReferencedLocalVersionDropsTheReference) {
    AddEntry("a.txt", "a");
    TFileObject* B = AddEntry("b.txt", "b");
    Form->UpdateList->SetItemIndex(1);
    Form->filelist->SetSelectedItemIndex(1);
    TypeInto(Form->localvers, "x");
    EXPECT_EQ(B->fLocalVer, "b.txtx");
    EXPECT_EQ(Form->UpdateList->ItemIndex(), -1);
    EXPECT_EQ(Form->UpdateList->Items()->Strings(1), "b.txtx");
}

TEST_F(EditTest, RuleRadioWithoutSelectionRegeneratesOnlyThePreview) {
    TFileObject* Entry = AddEntry("app.dll", "abc");
    Entry->FUpdate = 4;
    Form->CreateINF();
    std::remove(InfPath().c_str());
    ClickOn(Form->sum);
    EXPECT_EQ(Entry->FUpdate, 4);
    EXPECT_TRUE(FileExists(InfPath()));

    Form->filelist->SetSelectedItemIndex(0);
    ClickOn(Form->sum);
    EXPECT_EQ(Entry->FUpdate, 2);
    EXPECT_EQ(OnDisk().Int("file1", "newchecksum", -1), Entry->NewSum());
}

TEST_F(EditTest, GlobalFieldsCheckTheirChoice) {
    AddEntry("a.txt", "a");
    struct {
        std::function<void()> Edit;
        TVazOfficeRadioButton* Checked;
    } Cases[] = {
        {[&] { TypeInto(Form->host, "h"); }, Form->ftp},
        {[&] { TypeInto(Form->uncdir, "/srv"); }, Form->unc},
        {[&] {
             TypeInto(Form->host, "h");
             Form->unc->SetChecked(true);
             TestKeys({VK_BACK});
         },
         Form->ftp},
        {[&] { ChooseIn(Form->UpdateList, 0); }, Form->fbased},
    };
    for (auto& Case : Cases) {
        Form->uncond->SetChecked(true);
        Form->unc->SetChecked(Case.Checked == Form->ftp);
        Form->ftp->SetChecked(Case.Checked != Form->ftp);
        Case.Edit();
        EXPECT_TRUE(Case.Checked->Checked()) << Case.Checked->Name();
    }
    Form->uncond->SetChecked(true);
    ChooseIn(Form->UpdateListLocal, 0);
    EXPECT_TRUE(Form->uncond->Checked());
    EXPECT_EQ(Form->GetSelectedLocalFile()->fLocalVer, "a.txt");
}

TEST_F(EditTest, PortTimeAndAutomaticDateWaitForTheNextEdit) {
    Form->date->SetChecked(true);
    Form->VazOfficeCheckBox1->SetChecked(false);
    Form->datetimepicker1->SetDate(EncodeDate(2030, 5, 6));
    Form->CreateINF();
    const std::string Preview = PreviewText();
    Form->ftpportspin->SetValue(2121);
    ClickOn(Form->VazOfficeCheckBox1);
    Form->DateTimePicker2->SetChecked(true);
    EXPECT_EQ(PreviewText(), Preview);
    TypeInto(Form->sig, "x");
    EXPECT_NE(OnDisk().Text("update", "time"), "");
    EXPECT_NE(OnDisk().Text("update", "date"), "6/5/2030");
}

TEST_F(EditTest, FocusingAnEmptyBaseAddressFillsItFromTheHost) {
    for (const auto& [HostText, Before, After] : {std::tuple{"", "", "http://"},
                                                    std::tuple{"ftp.example.com", "", "http://ftp.example.com"},
                                                    std::tuple{"ftp.example.com", "dl.example.com", "dl.example.com"}}) {
        Form->host->SetText(HostText);
        Form->baseurl->SetText(Before);
        Form->unc->SetChecked(true);
        Form->ftp->SetChecked(false);
        Show(Form->baseurl);
        Form->host->SetFocus();
        Form->baseurl->SetFocus();
        ProcessPendingMessages();
        EXPECT_EQ(Form->baseurl->Text(), After);
        EXPECT_EQ(Form->ftp->Checked(), std::string(Before).empty());
    }
}

TEST_F(EditTest, CabMemberDisablesTheEntryFields) {
    TFileObject* Entry = AddEntry("data.dat", "d");
    Entry->fCompressed = 1;
    AddMember("data.dat", "d");
    Form->filelist->SetSelectedItemIndex(0);
    EXPECT_TRUE(Form->descrip->Enabled());
    EXPECT_TRUE(Form->VazGlowButton2->Enabled());
    Form->filelist->SetSelectedItemIndex(1);
    for (TControl* Control : std::initializer_list<TControl*>{Form->ComboBox1, Form->descrip, Form->localvers,
                                                              Form->cMandatory, Form->cinclude, Form->filesinc, Form->ver,
                                                              Form->size, Form->sum, Form->sumcrc32, Form->uncondf,
                                                              Form->compress})
        EXPECT_FALSE(Control->Enabled()) << Control->Name();
}

TEST_F(EditTest, ChosenWhatsNewFileReachesThePreviewAndTheFilterComesBack) {
    const std::string Filter = Form->OpenDialog1->Filter();
    Files.Write("news.txt", "new");
    Answer({Choose({Files.File("news.txt")})});
    ClickOn(Form->SpeedButton8);
    EXPECT_EQ(Form->whatsnew->Text(), Files.File("news.txt"));
    EXPECT_EQ(OnDisk().Text("whatsnew", "file"), "news.txt");
    EXPECT_EQ(Form->OpenDialog1->Filter(), Filter);
    Answer({[] { TestKeys({VK_ESCAPE}); }});
    ClickOn(Form->SpeedButton9);
    EXPECT_EQ(Form->eula->Text(), "");
    EXPECT_EQ(Form->OpenDialog1->Filter(), Filter);
    EXPECT_EQ(Dialogs.size(), 2u);
}

TEST_F(EditTest, NothingChangesWhileABuildRuns) {
    TFileObject* Entry = AddEntry("app.dll", "abc");
    Form->filelist->SetSelectedItemIndex(0);
    Answer({});
    Building = true;
    ClickOn(Form->VazGlowButton1);
    TypeInto(Form->descrip, "late");
    ClickOn(Form->cMandatory);
    Building = false;
    EXPECT_TRUE(Dialogs.empty());
    EXPECT_EQ(Form->filelist->Items()->Count(), 1);
    EXPECT_EQ(Entry->fDescr, "");
    EXPECT_FALSE(Entry->fMandatory);
}

TEST_F(EditTest, GeneratedKeyPairSignsAndShowsWhereThePublicKeyIs) {
    Answer({Choose({Files.File("keys/release.pem")})});
    Files.Write("keys/.keep", "");
    ClickOn(Form->GenerateKeyButton);
    const std::string Private = Files.File("keys/release.pem"), Public = Files.File("keys/release.pub.pem");
    EXPECT_EQ(Form->signkey->Text(), Private);
    EXPECT_EQ(Form->PublicKeyLabel->Caption(), "Public key for the update client : " + Public);
    struct stat Info;
    ASSERT_EQ(stat(Private.c_str(), &Info), 0);
    EXPECT_EQ(Info.st_mode & 0777, 0600u);
    EXPECT_NE(ReadFileText(Private).find("BEGIN PRIVATE KEY"), std::string::npos);
    Show(Form->signkey);
    Form->Update();
    EXPECT_TRUE(WriteWindowToPng(Form->Handle(), SHIPWRIGHT_BINARY_DIR "/builder-upload-page.png"));

    // The pair belongs together: a control file signed by the private key holds for the public
    // one, by its signature line and by its signature file.
    const std::string Control = "[update]\r\ndate=1/1/2030\r\n\r\n";
    Files.Write("signed.INF", Control);
    SignControlFile(Private, Files.File("signed.INF"), Files.File("signed.INF.sig"));
    const std::string Signed = Files.Read("signed.INF");
    const std::optional<TInlineSignature> Inline = FindInlineSignature(Signed);
    ASSERT_TRUE(Inline);
    EXPECT_EQ(Inline->Signed, Control);
    EXPECT_TRUE(VerifyEd25519(ReadFileText(Public), Inline->Signed, Inline->Signature));
    EXPECT_TRUE(VerifyEd25519(ReadFileText(Public), Signed, Files.Read("signed.INF.sig")));
    EXPECT_FALSE(ProjectSaved);

    // A chosen key replaces it; a key without its public file shows none.
    Files.Write("other.pem", "x");
    Answer({Choose({Files.File("other.pem")})});
    ClickOn(Form->SpeedButton17);
    EXPECT_EQ(Form->SignKeyFile(), Files.File("other.pem"));
    EXPECT_EQ(Form->PublicKeyLabel->Caption(), "");
}
