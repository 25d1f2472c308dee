#include <chrono>
#include <filesystem>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"
#include "tests/builder/ProjectTestFixture.h"

using INFTest = ProjectTest;

TEST_F(INFTest, BaseAddressPrefixesEveryUrl) {
    struct TCase {
        bool Unc;
        std::string Directory, BaseUrl, Expected;
    } const Cases[] = {
        {false, "", "example.com/upd", "http://example.com/upd/app.dll"},
        {false, "", "https://example.com/upd", "https://example.com/upd/app.dll"},
        {false, "", "HTTP://EXAMPLE.COM/upd", "HTTP://EXAMPLE.COM/upd/app.dll"},
        {false, "", "http://example.com/upd\\", "http://example.com/upd\\app.dll"},
        {false, "", "", "app.dll"},
        {true, "\\\\server\\share\\upd", "http://ignored", "\\\\server\\share\\upd/app.dll"},
        {true, "/srv/upd/", "", "/srv/upd/app.dll"},
    };
    AddEntry("app.dll", "abc");
    for (const TCase& Case : Cases) {
        (Case.Unc ? Form->unc : Form->ftp)->SetChecked(true);
        Form->uncdir->SetText(Case.Directory);
        Form->baseurl->SetText(Case.BaseUrl);
        EXPECT_EQ(ControlFile().Text("file1", "url"), Case.Expected) << Case.BaseUrl << Case.Directory;
    }
}

// A name reaches the client's server as it is: in a web address '%', '#' and '?' are escaped,
// blanks and letters beyond ASCII stay for the client to escape; a share path takes the name raw.
TEST_F(INFTest, NamesInWebAddressesAreEscapedWhereTheyWouldBeMisread) {
    AddEntry("50% off #1?.txt", "a");
    AddEntry("My Notes \xc3\xa9+.txt", "b");
    Form->ftp->SetChecked(true);
    Form->baseurl->SetText("https://example.com/upd");
    TUpdateControlFile Inf = ControlFile();
    EXPECT_EQ(Inf.Text("file1", "url"), "https://example.com/upd/50%25 off %231%3F.txt");
    EXPECT_EQ(Inf.Text("file2", "url"), "https://example.com/upd/My Notes \xc3\xa9+.txt");
    Form->unc->SetChecked(true);
    Form->uncdir->SetText("/srv/upd");
    EXPECT_EQ(ControlFile().Text("file1", "url"), "/srv/upd/50% off #1?.txt");
}

// An application file whose name holds a blank or a quote reaches the client's list whole.
TEST_F(INFTest, ApplicationComponentNamesSurviveTheList) {
    for (const char* Name : {"My Tool", "say \"hi\".exe", "plain.exe"}) AddEntry(Name, "x")->FIncludeAppComps = true;
    Form->UpdateAppComps();
    EXPECT_EQ(Form->appcomps->Text(), "\"My Tool_NEW\" \"say \"\"hi\"\".exe_NEW\" plain.exe_NEW ");
    EXPECT_EQ(ApplicationComponents(ControlFile().Text("application", "appcomps")),
              (std::vector<String>{"My Tool_NEW", "say \"hi\".exe_NEW", "plain.exe_NEW"}));
}

TEST_F(INFTest, EntriesAreWrittenWithTheirUploadNamesAndRules) {
    Form->ftp->SetChecked(true);
    Form->baseurl->SetText("example.com");
    TFileObject* App = AddEntry("app.exe", "abc");
    App->FIncludeAppComps = true;
    App->fBuild = 7;
    App->FUpdate = 0;
    App->FIncludeFileSize = true;
    App->fMandatory = true;
    App->fTargetDir = "{app}";
    App->fDescr = "Main program";
    TFileObject* Data = AddEntry("data.dll", "a");
    Data->fCompressed = 1;
    Data->FUpdate = 2;
    AddMember("data.dll", "a");
    AddMember("more.txt", "b");
    TFileObject* Zero = AddEntry("zero.txt", "z");
    Zero->fCompressed = 1;
    Zero->FUpdate = 1;
    TFileObject* Crc = AddEntry("crc.txt", "abc");
    Crc->FUpdate = 3;
    Form->UpdateAppComps();
    EXPECT_EQ(Form->appcomps->Text(), "app.exe_NEW ");

    const TUpdateControlFile Inf = ControlFile();
    EXPECT_EQ(Inf.Int("files", "count", 0), 4);
    EXPECT_EQ(Inf.Text("file1", "url"), "http://example.com/app.exe_NEW");
    EXPECT_EQ(Inf.Text("file1", "newversion"), "0.0.0.7");
    EXPECT_EQ(Inf.Text("file1", "localversion"), "app.exe");
    EXPECT_EQ(Inf.Text("file1", "targetdir"), "{app}");
    EXPECT_EQ(Inf.Text("file1", "descr"), "Main program");
    EXPECT_EQ(Inf.Int("file1", "filesize", 0), 3);
    EXPECT_TRUE(Inf.Flag("file1", "mandatory"));
    EXPECT_FALSE(Inf.HasKey("file1", "compressed"));
    EXPECT_EQ(Inf.Text("file1", "sha256"), FileSHA256(Files.File("app.exe")));
    EXPECT_EQ(Inf.Text("file2", "url"), "http://example.com/data.CAB");
    EXPECT_TRUE(Inf.Flag("file2", "compressed"));
    EXPECT_EQ(Inf.Int("file2", "newchecksum", -1), 96);
    EXPECT_FALSE(Inf.HasKey("file2", "newversion"));
    EXPECT_FALSE(Inf.HasKey("file2", "filesize"));
    EXPECT_EQ(Inf.Int("file3", "newsize", 0), 1);
    EXPECT_EQ(Inf.Int("file4", "newchecksum", -1), 1821220161);
    EXPECT_TRUE(Inf.Flag("application", "appupdate"));
    EXPECT_EQ(Inf.Text("application", "appcomps"), "app.exe_NEW");

    // A CAB named among the application components is not unpacked by the client.
    Data->FIncludeAppComps = true;
    Form->UpdateAppComps();
    EXPECT_EQ(Form->appcomps->Text(), "app.exe_NEW data.CAB ");
    App->fBuild = 0;
    EXPECT_FALSE(ControlFile().Flag("file2", "compressed"));
    EXPECT_FALSE(ControlFile().HasKey("file1", "newversion"));

    // Sizes beyond the format's 32 bits are left out rather than written wrong.
    Zero->fNewSize = Zero->fFileSize = 3'000'000'000;
    Zero->FIncludeFileSize = true;
    EXPECT_FALSE(ControlFile().HasKey("file3", "newsize"));
    EXPECT_FALSE(ControlFile().HasKey("file3", "filesize"));
}

TEST_F(INFTest, DateBasedUpdateWritesTheDateInTheChosenOrder) {
    AddEntry("app.exe", "abc");
    Form->date->SetChecked(true);
    Form->VazOfficeCheckBox1->SetChecked(false);
    Form->datetimepicker1->SetDate(EncodeDate(2024, 3, 5));
    Form->DateTimePicker2->SetTime(EncodeTime(9, 5, 0, 0));
    Form->UpdateListLocal->SetItemIndex(0);
    Form->datefmt->SetItemIndex(1);
    TUpdateControlFile Inf = ControlFile();
    EXPECT_EQ(Inf.Text("update", "date"), "3/5/2024");
    EXPECT_EQ(Inf.Text("update", "localversion"), "app.exe");
    EXPECT_FALSE(Inf.HasKey("update", "time"));

    Form->datefmt->SetItemIndex(0);
    Form->DateTimePicker2->SetChecked(true);
    Inf = ControlFile();
    EXPECT_EQ(Inf.Text("update", "date"), "5/3/2024");
    EXPECT_EQ(Inf.Text("update", "time"), "9:05");
    EXPECT_EQ(ParseUpdateDateTime(Inf.Text("update", "date"), Inf.Text("update", "time"), {}),
              EncodeDateTime(2024, 3, 5, 9, 5, 0, 0));
    EXPECT_FALSE(Inf.HasKey("update", "unconditional"));
}

TEST_F(INFTest, FileBasedUpdateTakesTheRuleOfTheReferenceEntry) {
    TFileObject* App = AddEntry("app.exe", "abc");
    Form->SynchronizeLists();
    Form->fbased->SetChecked(true);
    Form->UpdateList->SetItemIndex(0);
    struct TCase {
        Integer Rule;
        std::string Key, Value;
    } const Cases[] = {{0, "newversion", "0.0.0.0"}, {1, "newsize", "3"}, {2, "newchecksum", "293"},
                       {3, "newchecksum", "1821220161"}};
    for (const TCase& Case : Cases) {
        Form->GetSelectedMajorFile()->FUpdate = Case.Rule;
        const TUpdateControlFile Inf = ControlFile();
        EXPECT_EQ(Inf.Text("update", Case.Key), Case.Value) << Case.Rule;
        EXPECT_EQ(Inf.Text("update", "localversion"), "app.exe");
    }
    Form->GetSelectedMajorFile()->FUpdate = 4;
    EXPECT_FALSE(ControlFile().HasKey("update", "localversion"));
    EXPECT_EQ(Form->GetSelectedMajorFile(), App) << "the reference list refers to the entry itself";
}

TEST_F(INFTest, ActionsApplicationAndCustomValuesReachTheClient) {
    AddEntry("app.exe", "abc")->FIncludeAppComps = true;
    Form->VerDescr->Lines()->SetText("New\r\nthings");
    Form->inform->Lines()->SetText("Hello");
    Form->weburl->SetText("https://example.com");
    Form->runafter->SetText("{app}/after");
    Form->procmsg->SetText("pm");
    Form->valparam->SetText("vp");
    Form->restartcl->SetText("");
    TUpdateControlFile Inf = ControlFile();
    EXPECT_EQ(Inf.MultiLine("update", "descr"), "New\rthings\r");
    EXPECT_EQ(Inf.MultiLine("action", "msg"), "Hello\r");
    EXPECT_FALSE(Inf.HasKey("action", "query"));
    EXPECT_EQ(Inf.Text("action", "showURL"), "https://example.com");
    EXPECT_EQ(Inf.Text("action", "runafter"), "{app}/after");
    EXPECT_EQ(Inf.Text("custom", "processmsg"), "pm");
    EXPECT_EQ(Inf.Text("custom", "validateparam"), "vp");
    EXPECT_TRUE(Inf.HasKey("application", "appname"));
    EXPECT_EQ(Inf.Text("application", "appname"), "");
    EXPECT_FALSE(Inf.Flag("application", "silentrestart"));

    Form->apprestart->SetChecked(true);
    Form->appprompt->SetChecked(true);
    Inf = ControlFile();
    EXPECT_EQ(Inf.Text("application", "appname"), "null");
    EXPECT_TRUE(Inf.Flag("application", "silentrestart"));
}

// Blanks typed at an end of a field are stored neither in the project nor in the control file,
// where the update client would take quotes around them as part of the value.
TEST_F(INFTest, BlanksAtAnEndOfAFieldReachNeitherTheProjectNorTheClient) {
    TFileObject* App = AddEntry("app.exe", "abc");
    App->FIncludeAppComps = true;
    App->fTargetDir = "data ";
    App->fDescr = " Main program ";
    Form->appparam->SetText(" -silent");
    Form->restartcl->SetText(" /opt/My App/myapp ");
    Form->UpdateAppComps();
    EXPECT_EQ(Form->appcomps->Text(), "app.exe_NEW ");

    const std::string Text = ReadFileText(Form->CreateINF());
    for (const char* Line : {"\r\ntargetdir=data\r\n", "\r\ndescr=Main program\r\n", "\r\nappparam=-silent\r\n",
                             "\r\nappname=/opt/My App/myapp\r\n", "\r\nappcomps=app.exe_NEW\r\n"})
        EXPECT_NE(Text.find(Line), std::string::npos) << Line << Text;
    const TUpdateControlFile Inf(Text);
    EXPECT_EQ(Inf.Text("file1", "targetdir"), "data");
    EXPECT_EQ(Inf.Text("file1", "descr"), "Main program");
    EXPECT_EQ(Inf.Text("application", "appparam"), "-silent");
    EXPECT_EQ(Inf.Text("application", "appname"), "/opt/My App/myapp");
    EXPECT_EQ(Inf.Text("application", "appcomps"), "app.exe_NEW");

    Form->SaveProjectToFile(Files.File("blanks.SWProj"));
    const std::string Project = ReadFileText(Files.File("blanks.SWProj"));
    for (const char* Line : {"\r\ntargetdir=data\r\n", "\r\ndescr=Main program\r\n", "\r\nappparam=-silent\r\n",
                             "\r\ncl=/opt/My App/myapp\r\n", "\r\ncomps=app.exe_NEW\r\n"})
        EXPECT_NE(Project.find(Line), std::string::npos) << Line << Project;
}

TEST_F(INFTest, SignatureAloneMakesUpdateTheLastSection) {
    Form->uncond->SetChecked(false);
    Form->sig->SetText("SIG");
    Files.Write("eula.txt", "e");
    Form->eula->SetText(Files.File("eula.txt"));
    Form->unc->SetChecked(true);
    Form->uncdir->SetText("/srv");
    const std::string Text = ReadFileText(Form->CreateINF());
    EXPECT_EQ(Text.substr(Text.rfind('[')), "[update]\r\nsignature=SIG\r\n\r\n");
    EXPECT_EQ(TUpdateControlFile(Text).Text("eula", "file"), "/srv/eula.txt");
}

TEST_F(INFTest, FirstEditWithoutProjectWritesIntoTheSettingsFolder) {
    CurrentProjectName.clear();
    NewProjectCount = 0;
    const std::string Path = Form->CreateINF();
    EXPECT_EQ(Path, Settings.File("VexonSoftware/Project1.INF"));
    EXPECT_EQ(CurrentProjectName, "Project1.SWProj");
    EXPECT_FALSE(ProjectSaved);
    EXPECT_EQ(Form->VazToolBarPager1->Caption()->Caption(), "Project1.SWProj* - Shipwright");
    EXPECT_EQ(Form->Memo1->Text(), "[update]\r\nunconditional=1\r\n") << "the file's lines";
}

TEST_F(INFTest, RuleButtonsStoreTheRuleOfTheSelectedEntry) {
    TFileObject* Entry = AddEntry("app.exe", "abc");
    Entry->FUpdate = 4;
    Form->filelist->SetSelectedItemIndex(0);
    EXPECT_TRUE(Form->uncondf->Checked());
    EXPECT_EQ(Form->lblfname->Caption(), Files.File("app.exe"));
    Form->sum->SetChecked(true);
    Form->UpdateFileBasedINF();
    EXPECT_EQ(Entry->FUpdate, 2);
    EXPECT_EQ(Form->sum->Caption(), "File Checksum Update [293]");
    EXPECT_EQ(ControlFile().Int("file1", "newchecksum", -1), 293);
}

// The preview hashes a file again only when it may have changed: new content of the same size,
// with its modification time put back, still shows, as does a file replaced by another.
TEST_F(INFTest, ThePreviewsChecksumFollowsEveryChangeOfTheFile) {
    namespace fs = std::filesystem;
    AddEntry("a.txt", "aaaa");
    const fs::path Path = Files.File("a.txt");
    const auto Settled = fs::last_write_time(Path) - std::chrono::seconds(10);
    fs::last_write_time(Path, Settled);
    EXPECT_EQ(ControlFile().Text("file1", "sha256"), FileSHA256(Path.string()));
    const String First = FileSHA256(Path.string());

    Files.Write("a.txt", "bbbb");
    fs::last_write_time(Path, Settled);
    EXPECT_EQ(ControlFile().Text("file1", "sha256"), FileSHA256(Path.string()));
    EXPECT_NE(FileSHA256(Path.string()), First);

    Files.Write("b.txt", "cccc");
    fs::last_write_time(Files.File("b.txt"), Settled);
    fs::rename(Files.File("b.txt"), Path);
    EXPECT_EQ(ControlFile().Text("file1", "sha256"), FileSHA256(Path.string()));
}
