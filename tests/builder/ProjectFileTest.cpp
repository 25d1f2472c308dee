#include <sys/stat.h>

#include "builder/Credentials.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"
#include "tests/builder/ProjectTestFixture.h"

namespace {

// A save dialog that the user answers with a name.
class TAnsweredSaveDialog : public TSaveDialog {
public:
    TAnsweredSaveDialog(TComponent* AOwner, String AAnswer) : TSaveDialog(AOwner), FAnswer(std::move(AAnswer)) {}
    bool Execute() override {
        SetFileName(FAnswer);
        return true;
    }

private:
    String FAnswer;
};

}  // namespace

class ProjectFileTest : public ProjectTest {
protected:
    Integer StatusBarWidthUsed() const {
        TVazOfficeStatusPanels* Panels = Form->VazOfficeStatusBar1->Panels();
        Integer Width = 0;
        for (Integer I = 0; I < Panels->Count(); ++I) Width += Panels->Items(I)->Width();
        return Width;
    }
    // Every setting away from its default, two entries of which one is a CAB with two members.
    void FillProject() {
        Form->VerDescr->Lines()->SetText("First\r\nSecond");
        Form->DateTimePicker2->SetChecked(true);
        Form->VazOfficeCheckBox1->SetChecked(false);
        Form->datetimepicker1->SetDate(EncodeDate(2024, 3, 5));
        Form->DateTimePicker2->SetTime(EncodeTime(9, 5, 7, 0));
        Form->inform->Lines()->SetText("Info");
        Form->query->Lines()->SetText("Sure?");
        Form->weburl->SetText("https://example.com/news");
        Form->htmldlg->SetText("https://example.com/dlg");
        Form->runbefore->SetText("before.exe");
        Form->runafter->SetText("after.exe");
        Form->runbeforeparam->SetText("/q");
        Form->runafterparam->SetText("/s");
        Form->apprestart->SetChecked(true);
        Form->appprompt->SetChecked(true);
        Form->restartcl->SetText("app.exe");
        Form->appparam->SetText("-x");
        Form->appcomps->SetText("app.exe_NEW data.CAB");
        Form->uncdir->SetText("/srv/upd");
        Form->host->SetText("ftp.example.com");
        Form->userid->SetText("pub");
        Form->passwd->SetText("s3 cret");
        Form->ftpdir->SetText("/upd");
        Form->baseurl->SetText("http://example.com/upd");
        Form->ftp->SetChecked(true);
        Form->FTPPass->SetChecked(true);
        Form->ftpportspin->SetValue(2121);
        Form->SetSignKeyFile("/keys/sign.pem");
        Form->procmsg->SetText("pm");
        Form->procparam->SetText("pp");
        Form->valmsg->SetText("vm");
        Form->valparam->SetText("vp");
        Form->sig->SetText("SIG1");
        Form->datefmt->SetItemIndex(1);
        TFileObject* App = AddEntry("app.exe", "abc");
        App->fMajor = 1, App->fMinor = 2, App->fRelease = 3, App->fBuild = 4;
        App->fTargetDir = "{app}";
        App->fDescr = "Main";
        App->fMandatory = App->FIncludeAppComps = App->FIncludeFileSize = true;
        App->FUpdate = 0;
        TFileObject* Data = AddEntry("data.dll", "a");
        Data->fCompressed = 1;
        Data->FUpdate = 4;
        AddMember("data.dll", "a");
        AddMember("extra.txt", "x");
        Form->SynchronizeLists();
        Form->date->SetChecked(true);
        Form->UpdateListLocal->SetItemIndex(0);
        Files.Write("whatsnew.txt", "new");
        Files.Write("eula.txt", "eula");
        Form->whatsnew->SetText(Files.File("whatsnew.txt"));
        Form->eula->SetText(Files.File("eula.txt"));
    }

    std::string Expected() {
        const std::string App = Files.File("app.exe"), Data = Files.File("data.dll");
        return "\xEF\xBB\xBF[update]\r\ndescr=First\\nSecond\\n\r\ndatefmt=1\r\n\r\n"
               "[version]\r\ninctime=1\r\nautotime=0\r\nyear=2024\r\nmonth=3\r\nday=5\r\nhour=9\r\nmin=5\r\n"
               "sec=7\r\nupdate=10\r\napplocal=" + App + "\r\n\r\n"
               "[commands]\r\ninform=Info\\n\r\nquery=Sure?\\n\r\nweburl=https://example.com/news\r\n"
               "htmldlg=https://example.com/dlg\r\nrunbefore=before.exe\r\nrunafter=after.exe\r\n"
               "runbeforeparam=/q\r\nrunafterparam=/s\r\n\r\n"
               "[application]\r\nrestart=1\r\nprompt=1\r\ncl=app.exe\r\nappparam=-x\r\ncomps=app.exe_NEW data.CAB\r\n\r\n"
               "[upload]\r\nuncdir=/srv/upd\r\nhost=ftp.example.com\r\nuserid=pub\r\npasswd=\r\nftpdir=/upd\r\n"
               "baseurl=http://example.com/upd\r\nunc=0\r\nftppass=1\r\nftpport=2121\r\nsignkey=/keys/sign.pem\r\n\r\n"
               "[custom]\r\nprocmsg=pm\r\nprocparam=pp\r\nvalmsg=vm\r\nvalparam=vp\r\nsignature=SIG1\r\n\r\n"
               "[files]\r\ncount=4\r\n\r\n"
               "[file0]\r\nurl=" + App + "\r\nmajor=1\r\nminor=2\r\nrelease=3\r\nbuild=4\r\nlocalver=app.exe\r\n"
               "targetdir={app}\r\ncompressed=0\r\ndescr=Main\r\nnewsize=3\r\nnewsum=293\r\nnewcrc32sum=1821220161\r\n"
               "includeappcomps=1\r\nincludefilesize=1\r\nmandatory=1\r\nupdate=0\r\n\r\n"
               "[file1]\r\nurl=" + Data + "\r\nmajor=0\r\nminor=0\r\nrelease=0\r\nbuild=0\r\nlocalver=data.dll\r\n"
               "targetdir=\r\ncompressed=1\r\ndescr=\r\nnewsize=1\r\nnewsum=96\r\nnewcrc32sum=-390611388\r\n"
               "includeappcomps=0\r\nincludefilesize=0\r\nmandatory=0\r\nupdate=4\r\n\r\n"
               "[file2]\r\nurl=" + Data + "\r\nlevel=1\r\n\r\n"
               "[file3]\r\nurl=" + Files.File("extra.txt") + "\r\nlevel=1\r\n\r\n"
               "[whatsnew]\r\nfile=" + Files.File("whatsnew.txt") + "\r\n\r\n"
               "[eula]\r\nfile=" + Files.File("eula.txt") + "\r\n\r\n";
    }

    std::string LoadedProject(const std::string& Text) {
        Files.Write("load.SWProj", "\xEF\xBB\xBF" + Text);
        EXPECT_TRUE(Form->OpenExistingProject(Files.File("load.SWProj")));
        return Files.File("load.SWProj");
    }
};

TEST_F(ProjectFileTest, SaveWritesEveryKeyInOrderAndLoadRestoresIt) {
    FillProject();
    const std::string Path = Files.File("saved.SWProj");
    Form->SaveProjectToFile(Path);
    EXPECT_EQ(ReadFileText(Path), Expected());
    EXPECT_TRUE(ProjectSaved);
    EXPECT_EQ(CurrentProjectName, "saved.SWProj");

    // The password went to the owner-only credentials file instead.
    EXPECT_EQ(LookupFtpPassword("FTP.example.com", "pub"), "s3 cret");
    struct stat Info{};
    ASSERT_EQ(stat(CredentialsFileName().c_str(), &Info), 0);
    EXPECT_EQ(Info.st_mode & 0777, 0600u);

    CloseForm();
    OpenForm();
    ASSERT_TRUE(Form->OpenExistingProject(Path));
    EXPECT_TRUE(ProjectSaved);
    EXPECT_EQ(Form->VazToolBarPager1->Caption()->Caption(), "saved.SWProj - Shipwright");
    EXPECT_EQ(Form->passwd->Text(), "");
    Form->SaveProjectToFile(Files.File("again.SWProj"));
    EXPECT_EQ(ReadFileText(Files.File("again.SWProj")), Expected());
}

// A project stored by an earlier version with values in quotes (as typed) opens and saves byte
// for byte as it was, and its control file hands the values on as written.
TEST_F(ProjectFileTest, AProjectStoredEarlierSavesAsItWasAndPublishesItsValuesAsWritten) {
    FillProject();
    std::string Earlier = Expected();
    for (const auto& [From, To] : {std::pair{"restart=1", "restart=0"}, {"cl=app.exe", "cl=\"/opt/My App/myapp\""},
                                   {"runbefore=before.exe", "runbefore=\"/opt/My Tools/pre.sh\""},
                                   {"valparam=vp", "valparam=\"%1\""}, {"descr=Main\r", "descr=\"Main program\"\r"}}) {
        ASSERT_NE(Earlier.find(From), std::string::npos) << From;
        Earlier.replace(Earlier.find(From), std::string(From).size(), To);
    }
    CloseForm();
    OpenForm();
    const std::string Path = LoadedProject(Earlier.substr(3));
    Form->SaveProjectToFile(Path);
    EXPECT_EQ(ReadFileText(Path), Earlier);

    const std::string Inf = ReadFileText(Form->CreateINF());
    for (const char* Line : {"\r\nappname=\"/opt/My App/myapp\"\r\n", "\r\nrunbefore=\"/opt/My Tools/pre.sh\"\r\n",
                             "\r\nvalidateparam=\"%1\"\r\n", "\r\ndescr=\"Main program\"\r\n"})
        EXPECT_NE(Inf.find(Line), std::string::npos) << Line << Inf;
}

TEST_F(ProjectFileTest, MemoTextsEncodeLineBreaksAsBackslashN) {
    EXPECT_EQ(EncodeMemoText("A\r\nB\r\n"), "A\\nB\\n");
    EXPECT_EQ(DecodeMemoText("A\\nB\\n"), "A\rB\r");
    Form->inform->Lines()->SetText("A\r\nB");
    Form->query->Lines()->SetText("typed \\n here");
    const std::string Path = Files.File("memo.SWProj");
    Form->SaveProjectToFile(Path);
    CloseForm();
    OpenForm();
    ASSERT_TRUE(Form->OpenExistingProject(Path));
    EXPECT_EQ(Form->inform->Lines()->Count(), 2);
    EXPECT_EQ(Form->inform->Lines()->Strings(1), "B");
    // A typed backslash-n comes back as a line break.
    EXPECT_EQ(Form->query->Lines()->Count(), 2);
}

// The project file stores values without blanks at either end: a memo whose first line is
// indented is stored in quotes and comes back as typed; memos stored earlier read as before.
TEST_F(ProjectFileTest, AMemoKeepsTheIndentationOfItsFirstLine) {
    Form->VerDescr->Lines()->SetText("  Indented\r\nNext");
    Form->inform->Lines()->SetText("say \"hi\"");
    const std::string Path = Files.File("indent.SWProj");
    Form->SaveProjectToFile(Path);
    const std::string Stored = ReadFileText(Path);
    EXPECT_NE(Stored.find("\r\ndescr=\"  Indented\\nNext\\n\"\r\n"), std::string::npos) << Stored;
    EXPECT_NE(Stored.find("\r\ninform=say \"hi\"\\n\r\n"), std::string::npos) << Stored;
    CloseForm();
    OpenForm();
    ASSERT_TRUE(Form->OpenExistingProject(Path));
    EXPECT_EQ(Form->VerDescr->Lines()->Text(), "  Indented\r\nNext\r\n");
    EXPECT_EQ(Form->inform->Lines()->Text(), "say \"hi\"\r\n");

    // As earlier versions stored them: plain, and in quotes where blanks led the first line.
    LoadedProject("[update]\r\ndescr=Plain\\n\r\n[commands]\r\ninform=\" Quoted\\n\"\r\nquery=\"a\" or \"b\"\\n\r\n");
    EXPECT_EQ(Form->VerDescr->Lines()->Text(), "Plain\r\n");
    EXPECT_EQ(Form->inform->Lines()->Text(), " Quoted\r\n");
    EXPECT_EQ(Form->query->Lines()->Text(), "\"a\" or \"b\"\r\n");
}

TEST_F(ProjectFileTest, FileBasedProjectWithoutReferenceReopensUnconditional) {
    AddEntry("app.exe", "abc");
    Form->fbased->SetChecked(true);
    const std::string Path = Files.File("fbased.SWProj");
    Form->SaveProjectToFile(Path);
    EXPECT_EQ(ReadFileText(Path).find("update=1"), std::string::npos);
    CloseForm();
    OpenForm();
    ASSERT_TRUE(Form->OpenExistingProject(Path));
    EXPECT_TRUE(Form->uncond->Checked());
}

TEST_F(ProjectFileTest, LoadReadsCountedSectionsAndMeasuresTheirFiles) {
    Files.Write("a.txt", "abc");
    LoadedProject("[files]\r\ncount=3\r\n[file0]\r\nurl=" + Files.File("a.txt") + "\r\nlocalver=\r\nnewsize=77\r\n"
                  "[file2]\r\nurl=" + Files.File("gone.txt") + "\r\nmajor=5\r\nnewsum=1\r\nlocalver=keep.txt\r\n"
                  "[file3]\r\nurl=" + Files.File("beyond.txt") + "\r\n");
    ASSERT_EQ(Form->filelist->Items()->Count(), 2);
    const TFileObject* Measured = Form->FileObjectOf(0);
    EXPECT_EQ(Measured->fNewSize, 3);
    EXPECT_EQ(Measured->NewSum(), 293);
    EXPECT_EQ(Measured->fLocalVer, "a.txt");
    const TFileObject* Missing = Form->FileObjectOf(1);
    EXPECT_EQ(Missing->fNewSize, 0);
    EXPECT_EQ(Missing->fFileSize, 0);
    EXPECT_EQ(Missing->NewSum(), -1);
    EXPECT_EQ(Missing->NewCRC32Sum(), 0);
    EXPECT_EQ(Missing->fMajor, 5);
    EXPECT_EQ(Missing->fLocalVer, "keep.txt");
    EXPECT_EQ(Form->UpdateList->Items()->Count(), 2);
}

TEST_F(ProjectFileTest, LevelsBeyondAnEntryAndAMemberAreIndentedAsTheNearerOfThem) {
    Files.Write("a.txt", "abc");
    const std::string Url = "\r\nurl=" + Files.File("a.txt") + "\r\nlevel=";
    LoadedProject("[files]\r\ncount=3\r\n[file0]" + Url + "-5\r\n[file1]" + Url + "1\r\n[file2]" + Url + "390611388\r\n");
    ASSERT_EQ(Form->filelist->Items()->Count(), 3);
    const Integer Member = Form->filelist->Items()->Items(1)->Indent();
    EXPECT_GT(Member, 0);
    EXPECT_EQ(Form->filelist->Items()->Items(0)->Indent(), 0);
    EXPECT_EQ(Form->filelist->Items()->Items(2)->Indent(), Member);
}

TEST_F(ProjectFileTest, VersionRecordGivesTheFourVersionParts) {
    const std::string Program = std::string(SHIPWRIGHT_BINARY_DIR "/distribution/nusetup/nusetup");
    EXPECT_EQ(Form->GetFileVersion(Program), "2.0.4.0");
    TFileObject Entry;
    Entry.fBuild = 9;
    Form->InsertFileToProject(&Entry, Program);
    EXPECT_EQ(Form->GetVersionNumber(&Entry), "2.0.4.0");
    Files.Write("plain.txt", "x");
    EXPECT_EQ(Form->GetFileVersion(Files.File("plain.txt")), "");
    Form->InsertFileToProject(&Entry, Files.File("plain.txt"));
    EXPECT_EQ(Form->GetVersionNumber(&Entry), "2.0.4.0");  // without a record the parts stay
}

TEST_F(ProjectFileTest, EntryCaptionsShowUploadNamesAndMemberCounts) {
    Files.Write("app.exe", "x");
    Files.Write("data.dll", "x");
    Files.Write("a_file_name_of_26_chars.tx", "x");
    const std::string Member = "\r\nlevel=1\r\n";
    LoadedProject("[files]\r\ncount=7\r\n"
                  "[file0]\r\nurl=" + Files.File("app.exe") + "\r\nincludeappcomps=1\r\n"
                  "[file1]\r\nurl=" + Files.File("data.dll") + "\r\ncompressed=1\r\n"
                  "[file2]\r\nurl=" + Files.File("data.dll") + Member +
                  "[file3]\r\nurl=" + Files.File("m2.txt") + Member +
                  "[file4]\r\nurl=" + Files.File("m3.txt") + Member +
                  "[file5]\r\nurl=" + Files.File("a_file_name_of_26_chars.tx") + "\r\n"
                  "[file6]\r\nurl=" + Files.File("plain.txt") + "\r\ncompressed=1\r\n");
    EXPECT_EQ(Notes(0), "app.exe_NEW");
    EXPECT_EQ(Notes(1), "data.CAB [Total file count : 3]");
    EXPECT_EQ(Notes(2), "data.dll");
    EXPECT_EQ(Notes(5), "a_file_name_of_26_chars.t ...");
    EXPECT_EQ(Notes(6), "plain.txt");  // a CAB entry without members keeps its name
    EXPECT_EQ(Form->GetCabFiles(1)->Count(), 3);
    EXPECT_EQ(Form->GetCabFiles(2)->Count(), 0);
    EXPECT_EQ(Form->GetCabFromFile(Files.File("m3.txt")), Form->filelist->Items()->Items(1));
    EXPECT_EQ(Form->GetTotalFileCount(), 4);
}

TEST_F(ProjectFileTest, UploadChoiceOutsideZeroAndOneSelectsNeither) {
    LoadedProject("[upload]\r\nunc=5\r\n");
    EXPECT_FALSE(Form->unc->Checked());
    EXPECT_FALSE(Form->ftp->Checked());
}

TEST_F(ProjectFileTest, InvalidDateLoadsAsTodayWithALogLine) {
    LoadedProject("[version]\r\nyear=2024\r\nmonth=13\r\nday=5\r\nhour=25\r\n");
    EXPECT_TRUE(SameDate(Form->datetimepicker1->Date(), Date()));
    EXPECT_NE(Form->Memo2->Text().find("Invalid release date"), std::string::npos);
    EXPECT_NE(Form->Memo2->Text().find("Invalid release time"), std::string::npos);
    EXPECT_FALSE(Form->CreateINF().empty());  // the window left read mode
}

TEST_F(ProjectFileTest, PasswordInAProjectFileIsStillRead) {
    LoadedProject("[upload]\r\nhost=h\r\nuserid=u\r\npasswd=old\r\n");
    EXPECT_EQ(Form->passwd->Text(), "old");
}

TEST_F(ProjectFileTest, MissingProjectFileLeavesTheProjectUnsaved) {
    EXPECT_FALSE(Form->OpenExistingProject(Files.File("none.SWProj")));
    EXPECT_FALSE(ProjectSaved);
    EXPECT_EQ(CurrentProjectName, "Project1.SWProj");
    EXPECT_FALSE(Form->CreateINF().empty());
}

TEST_F(ProjectFileTest, NewProjectsAreNumberedAndSavedUnderTheChosenName) {
    EXPECT_EQ(CurrentProjectName, "Project1.SWProj");
    Form->CreateNewProject();
    EXPECT_EQ(CurrentProjectName, "Project2.SWProj");
    EXPECT_EQ(Form->VazToolBarPager1->Caption()->Caption(), "Project2.SWProj* - Shipwright");
    EXPECT_FALSE(ProjectSaved);

    // Unattended, the save dialog is cancelled: nothing changes.
    Form->SaveCurrentProject();
    EXPECT_EQ(CurrentProjectName, "Project2.SWProj");
    EXPECT_TRUE(CurrentProjectPath.empty());
    EXPECT_FALSE(ProjectSaved);

    Form->SaveDialog1 = new TAnsweredSaveDialog(Form, Files.File("mine"));
    Form->SaveCurrentProject();
    EXPECT_EQ(CurrentProjectPath, Files.File("mine.SWProj"));
    EXPECT_TRUE(FileExists(Files.File("mine.SWProj")));
    EXPECT_TRUE(FileExists(Files.File("mine.INF")));
    EXPECT_TRUE(ProjectSaved);
    EXPECT_EQ(Form->VazToolBarPager1->Caption()->Caption(), "mine.SWProj - Shipwright");
    EXPECT_EQ(Form->VazOfficeStatusBar1->Panels()->Items(0)->Text(),
              "Current Project : mine.SWProj      Location : " + Files.File("mine.SWProj"));
}

// A location too long for the bar is shortened in its middle: the other panels stay on the bar and
// the project's file name in view; a wider window shows more of it.
TEST_F(ProjectFileTest, ALongLocationKeepsTheStatusBarsPanelsInView) {
    String Folder = Files.File("");
    for (const char C : {'a', 'b', 'c', 'd'}) Folder += String(40, C) + "/";
    ASSERT_TRUE(ForceDirectories(Folder));
    Form->CreateNewFile(Folder + "mine.SWProj");
    Form->UpdateCurrentProject(Folder + "mine.SWProj");
    TVazOfficeStatusBar* Bar = Form->VazOfficeStatusBar1;
    const auto Shown = [&] { return Bar->Panels()->Items(0)->Text(); };
    EXPECT_TRUE(StartsStr("Current Project : mine.SWProj      Location : ", Shown()));
    EXPECT_TRUE(EndsStr("/mine.SWProj", Shown()));
    EXPECT_NE(Shown().find("..."), String::npos);
    EXPECT_LE(StatusBarWidthUsed(), Bar->ClientWidth());
    const String Narrow = Shown();
    Form->SetWidth(Form->Width() + 300);
    EXPECT_GT(Shown().size(), Narrow.size());
    EXPECT_LE(StatusBarWidthUsed(), Bar->ClientWidth());
}

// A project name too long for the bar is shortened at its end and leaves the location beside it
// half of the room: every panel stays on the bar and some of the location shows.
TEST_F(ProjectFileTest, ALongProjectNameKeepsTheLocationAndThePanelsInView) {
    const String Path = Files.File(String(150, 'n') + ".SWProj");
    Form->CreateNewFile(Path);
    Form->UpdateCurrentProject(Path);
    const String Shown = Form->VazOfficeStatusBar1->Panels()->Items(0)->Text();
    EXPECT_TRUE(StartsStr("Current Project : nnn", Shown)) << Shown;
    EXPECT_NE(Shown.find("n...      Location : "), String::npos) << Shown;
    EXPECT_FALSE(EndsStr("Location : ...", Shown)) << Shown;
    EXPECT_LE(StatusBarWidthUsed(), Form->VazOfficeStatusBar1->ClientWidth());
}

// The project's panel shows markup: a name holding "&" or what reads as a tag is shown as written.
TEST_F(ProjectFileTest, AProjectNameIsShownInTheStatusBarAsWritten) {
    const String Path = Files.File("R&D <b>beta<br>two.SWProj");
    Form->CreateNewFile(Path);
    Form->UpdateCurrentProject(Path);
    EXPECT_TRUE(StartsStr("Current Project : R&amp;D &lt;b&gt;beta&lt;br&gt;two.SWProj      Location : ",
                          Form->VazOfficeStatusBar1->Panels()->Items(0)->Text()));
}

TEST_F(ProjectFileTest, NewProjectClearsTheProjectButKeepsSomeChoices) {
    FillProject();
    Form->CreateNewProject();
    EXPECT_TRUE(Form->unc->Checked());
    EXPECT_TRUE(Form->uncond->Checked());
    EXPECT_TRUE(Form->uncondf->Checked());
    EXPECT_EQ(Form->ftpportspin->Value(), 21);
    EXPECT_EQ(Form->compress->ItemIndex(), 0);
    EXPECT_FALSE(Form->DateTimePicker2->Checked());
    EXPECT_EQ(Form->filelist->Items()->Count(), 0);
    EXPECT_EQ(Form->UpdateList->Items()->Count(), 0);
    EXPECT_EQ(Form->host->Text(), "");
    EXPECT_EQ(Form->inform->Lines()->Count(), 0);
    EXPECT_EQ(Form->SignKeyFile(), "");
    EXPECT_EQ(Form->ver->Caption(), "File Version Update []");
    // The date format, the automatic date, the signature and the description stay.
    EXPECT_EQ(Form->datefmt->ItemIndex(), 1);
    EXPECT_FALSE(Form->VazOfficeCheckBox1->Checked());
    EXPECT_EQ(Form->sig->Text(), "SIG1");
    EXPECT_EQ(Form->VerDescr->Lines()->Count(), 2);
}

// The lists follow the entries item by item: a removed entry takes its items along, a new one
// brings its own, and the others keep their place, their copy of the entry and the choice.
TEST_F(ProjectFileTest, ReferenceListsFollowRemovedAddedAndChangedEntries) {
    AddEntry("a.txt", "a");
    AddEntry("b.txt", "b");
    TFileObject* C = AddEntry("c.txt", "c");
    Form->UpdateListLocal->SetItemIndex(2);
    delete Form->FileObjectOf(1);
    Form->filelist->Items()->Delete(1);
    C->fDescr = "changed";
    auto* D = new TFileObject;
    D->fFileName = Files.File("d.txt");
    D->fLocalVer = "d.txt";
    Form->filelist->Items()->Add()->SetItemObject(D);
    Form->SynchronizeLists();
    for (TVazOfficeComboBox* List : {Form->UpdateList, Form->UpdateListLocal}) {
        ASSERT_EQ(List->Items()->Count(), 3);
        EXPECT_EQ(List->Items()->Strings(0), "a.txt");
        EXPECT_EQ(List->Items()->Strings(1), "c.txt");
        EXPECT_EQ(List->Items()->Strings(2), "d.txt");
    }
    EXPECT_EQ(Form->UpdateListLocal->ItemIndex(), 1);
    EXPECT_EQ(Form->GetSelectedLocalFile()->fDescr, "changed");
    EXPECT_EQ(Form->GetItemByFileNameFromUpdateList(Files.File("d.txt")), 2);
}

TEST_F(ProjectFileTest, ReferenceListsKeepTheirChoiceByLocalVersion) {
    AddEntry("a.txt", "a");
    TFileObject* B = AddEntry("b.txt", "b");
    Form->UpdateList->SetItemIndex(1);
    B->fLocalVer = "B.TXT";
    Form->SynchronizeLists();
    EXPECT_EQ(Form->UpdateList->ItemIndex(), 1);
    EXPECT_EQ(Form->GetSelectedMajorFile()->fLocalVer, "B.TXT");
    B->fLocalVer = "other.txt";
    Form->SynchronizeLists();
    EXPECT_EQ(Form->UpdateList->ItemIndex(), -1);
    EXPECT_EQ(Form->GetItemByFileNameFromUpdateListLocal(Files.File("b.txt")), 1);
}
