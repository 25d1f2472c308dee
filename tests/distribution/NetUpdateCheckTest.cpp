// TNetUpdate: the control file over HTTP, its signature, and the version check.
#include "distribution/WcBase64.h"
#include "distribution/wucrc32.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"
#include "platform/win/RegistryClass.h"
#include "tests/distribution/NetUpdateTestSupport.h"

namespace {

// A program with a version record (2.0.4.0).
const std::string VersionedProgram = SHIPWRIGHT_BINARY_DIR "/distribution/nusetup/nusetup";

class NetUpdateCheckTest : public NetUpdateTest {
protected:
    // Serves an update control file whose section [update] holds Keys and answers the check.
    Integer Check(const std::string& Keys, const std::string& Name = "check.inf") {
        Update->SetURL(Serve(Name, "[update]\r\n" + Keys));
        EXPECT_EQ(Update->StartConnection(), 0);
        const Integer ControlFile = Update->GetControlFile();
        const Integer Result = ControlFile == 0 ? Update->DoVersionCheck() : ControlFile;
        Update->StopConnection();
        return Result;
    }
};

TEST_F(NetUpdateCheckTest, EveryConditionGivesItsResult) {
    const std::string Text = App.File("plain.txt");
    WriteFileText(Text, "abc");
    const std::string Program = "localversion=" + VersionedProgram + "\r\n";
    const std::string Missing = "localversion=" + App.File("missing.bin") + "\r\n";
    const struct {
        std::string Keys;
        Integer Expected;
    } Cases[] = {
        {"date=1/1/2099\r\n", 6},
        {"date=1/1/1979\r\n", 7},  // the installed date without a reference or record: 1 January 1980
        {"date=1/1/2099\r\nunconditional=1\r\n", 6},
        {"unconditional=0\r\n", 8},
        {Program + "newversion=3.0\r\n", 11},
        {Program + "newversion=2.0.4.0\r\n", 7},
        {Program + "newversion=2.0.4.1\r\n", 11},
        {Program + "newversion=3.0\r\nnewsize=" + std::to_string(FileSize(VersionedProgram)) + "\r\n", 7},
        {Program + "newversion=1.0\r\nnewsize=5\r\n", 9},
        {"localversion=" + Text + "\r\nnewchecksum=293\r\n", 7},
        {"localversion=" + Text + "\r\nnewchecksum=294\r\n", 10},
        {Missing + "newversion=1.0\r\n", 7},
        {Missing + "newchecksum=5\r\n", 7},
        {"localversion=" + App.Path() + "\r\nnewchecksum=5\r\n", 7},  // a folder is no file
        {"localversion=" + Text + "\r\nnewversion=1.0\r\n", 7},  // no version record under vcUpdateOnly
        {"newversion=9.0\r\n", 7},                              // nothing to compare with
    };
    for (const auto& Case : Cases) EXPECT_EQ(Check(Case.Keys), Case.Expected) << Case.Keys;

    Update->SetVersionCheck(TNetUpdateVersionCheck::vcAlways);
    EXPECT_EQ(Check(Missing + "newversion=1.0\r\n"), 11);
    EXPECT_EQ(Check(Missing + "newchecksum=5\r\n"), 10);
    EXPECT_EQ(Check("localversion=" + Text + "\r\nnewversion=1.0\r\n"), 11);
    Update->SetUseCRC32(true);
    EXPECT_EQ(Check("localversion=" + Text + "\r\nnewchecksum=" + std::to_string(FileCRC32(Text)) + "\r\n"), 7);
}

TEST_F(NetUpdateCheckTest, VersionComparisonIsReportedAndKept) {
    EXPECT_EQ(Check("localversion=" + VersionedProgram + "\r\nnewversion=3.1\r\n"), 11);
    EXPECT_EQ(Update->NewVersionInfo(), "3.1.0.0");
    EXPECT_EQ(Update->CurVersionInfo(), "2.0.4.0");
    EXPECT_TRUE(HasStatus("Version check : Version compare of " + VersionedProgram + ":2.0.4.0 with 3.1:3.1.0.0"));
    EXPECT_TRUE(HasStatus("New version found : 3.1.0.0"));
}

TEST_F(NetUpdateCheckTest, ReferenceFileAndRegistryGiveTheInstalledDate) {
    const std::string Reference = App.File("app.bin");
    WriteFileText(Reference, "x");
    FileSetDate(Reference, EncodeDate(2030, 6, 1));
    EXPECT_EQ(Check("date=1/6/2029\r\nlocalversion=" + Reference + "\r\n"), 7);
    EXPECT_EQ(Check("date=2/6/2030\r\nlocalversion=" + Reference + "\r\n"), 6);

    // The registry record wins over the reference file, whether or not Save is set.
    Update->LastURLEntry().Key = "\\Software\\Vexon\\Test";
    Update->LastURLEntry().Section = "Update";
    {
        TRegistry Registry;
        ASSERT_TRUE(Registry.OpenKey("\\Software\\Vexon\\Test\\Update", true));
        Registry.WriteString("LastDate", "03/06/2030");
    }
    EXPECT_EQ(Check("date=2/6/2030\r\nlocalversion=" + Reference + "\r\n"), 7);
    EXPECT_EQ(Check("date=4/6/2030\r\nlocalversion=" + Reference + "\r\n"), 6);
    EXPECT_EQ(Update->CurVersionDate(), EncodeDate(2030, 6, 3));
}

TEST_F(NetUpdateCheckTest, RecordedDateWithoutTimeDropsTheTimeOfTheRecordBefore) {
    Update->LastURLEntry() = {true, "\\Software\\Vexon\\Test", "Update", TLastURLReg::lurLOCALUSER};
    Update->UpdateDatePut(EncodeDate(2030, 6, 1) + EncodeTime(14, 30, 0, 0));
    Update->UpdateDatePut(EncodeDate(2030, 6, 2));
    EXPECT_EQ(Update->UpdateDateGet(), EncodeDate(2030, 6, 2));
    // A release of that day, at 10:00, is newer than the one recorded.
    EXPECT_EQ(Check("date=2/6/2030\r\ntime=10:00\r\n"), 6);
}

TEST_F(NetUpdateCheckTest, CustomValidationHasTheLastWord) {
    std::string Seen;
    Update->OnCustomValidate = [&](TObject*, const String& Msg, const String& Param, bool& Allow) {
        Seen = Msg + "/" + Param + "/" + (Allow ? "yes" : "no");
        Allow = !Allow;
    };
    EXPECT_EQ(Check("date=1/1/1979\r\n[custom]\r\nvalidatemsg=m\r\nvalidateparam=p\r\n"), 12);
    EXPECT_EQ(Seen, "m/p/no");
    EXPECT_EQ(Check("date=1/1/2099\r\n"), 7);
}

TEST_F(NetUpdateCheckTest, MissingControlFileAndWrongSignatureWordAnswerNoUpdate) {
    Update->SetURL(Server->Url("/files/absent.inf"));
    EXPECT_FALSE(Update->NewVersionAvailable(false));
    EXPECT_TRUE(HasStatus("Update control file not found"));

    Update->SetSignatureCheck(true);
    Update->SetSignature("MINE");
    EXPECT_EQ(Check("signature=OTHER\r\ndate=1/1/2099\r\n"), 5);
    EXPECT_TRUE(HasStatus("Invalid signature in update control file"));
    EXPECT_EQ(Check("signature=MINE\r\ndate=1/1/2099\r\n"), 6);
}

// A control file is signed by its last line, which signs every byte before it; from builders
// before that line, by "<control file>.sig" alone.
TEST_F(NetUpdateCheckTest, Ed25519SignatureIsRequiredWithAPublicKey) {
    const TSigningKey Key, OtherKey;
    const std::string Content = "[update]\r\ndate=1/1/2099\r\n", Next = "[update]\r\ndate=2/1/2099\r\n";
    const auto Inline = [](const std::string& Text, const std::string& Signature, const char* LineBreak = "\r\n") {
        return Text + "; Ed25519 signature: " + EncodeBase64(Signature) + LineBreak;
    };
    const std::string Signed = Inline(Content, Key.Sign(Content));
    std::string Flipped = Key.Sign(Content);
    Flipped[10] ^= 1;
    const std::string LF = "[update]\ndate=1/1/2099\n";
    Update->SetPublicKey(Key.PublicPEM());
    const struct {
        const char* Name;
        std::string Content;
        std::string Signature;  // of "<name>.sig"; empty: none served
        bool Valid;
    } Cases[] = {
        {"good.inf", Content, Key.Sign(Content), true},
        {"other.inf", Content, OtherKey.Sign(Content), false},
        {"changed.inf", Content, Key.Sign(Content + " "), false},
        {"short.inf", Content, "abc", false},
        {"unsigned.inf", Content, "", false},
        {"inline.inf", Signed, "", true},
        // A build between its two renames, or killed there: the next release's signature file
        // beside this control file.
        {"inline-beside-next.inf", Signed, Key.Sign(Inline(Next, Key.Sign(Next))), true},
        {"inline-lf.inf", Inline(LF, Key.Sign(LF), "\n"), "", true},
        {"inline-unended.inf", Inline(Content, Key.Sign(Content), ""), "", true},
        {"inline-changed.inf", Inline(Next, Key.Sign(Content)), "", false},
        {"inline-flipped.inf", Inline(Content, Flipped), "", false},
        {"inline-other.inf", Inline(Content, OtherKey.Sign(Content)), "", false},
        {"inline-garbled.inf", Content + "; Ed25519 signature: not base64\r\n", "", false},
        {"inline-short.inf", Inline(Content, "abc"), "", false},
        // A signature line that does not hold is not made good by a signature file that does.
        {"inline-other-beside-good.inf", Inline(Content, OtherKey.Sign(Content)),
         Key.Sign(Inline(Content, OtherKey.Sign(Content))), false},
        // Only the last line signs.
        {"inline-not-last.inf", Signed + "[update]\r\ndate=1/1/2099\r\n", "", false},
    };
    for (const auto& Case : Cases) {
        if (!Case.Signature.empty()) Serve(std::string(Case.Name) + ".sig", Case.Signature);
        Update->SetURL(Serve(Case.Name, Case.Content));
        EXPECT_EQ(Update->NewVersionAvailable(false), Case.Valid) << Case.Name;
        EXPECT_EQ(Update->ControlFileVerified(), Case.Valid) << Case.Name;
    }
}

TEST_F(NetUpdateCheckTest, ControlFileIsRemovedWhenTheConnectionStops) {
    Update->SetURL(Serve("removed.inf", "[update]\r\nunconditional=1\r\n[files]\r\ncount=1\r\n[file1]\r\nurl=x\r\n"));
    EXPECT_TRUE(Update->NewVersionAvailable(false));
    EXPECT_FALSE(Update->ControlFileName().empty());
    EXPECT_FALSE(FileExists(Update->ControlFileName()));
    EXPECT_FALSE(Update->InProgress());
}

TEST_F(NetUpdateCheckTest, FileListKeepsNewEntriesAndWhatTheApplicationChose) {
    const std::string Current = App.File("current.txt");
    WriteFileText(Current, "abc");
    std::string Sections;
    const char* Names[] = {"must", "drop", "custom", "keep", "same"};
    for (int I = 0; I < 5; ++I)
        Sections += "[file" + std::to_string(I + 1) + "]\r\nurl=http://h/" + Names[I] + "\r\ndescr=" + Names[I] + "\r\n";
    Sections = StringReplace(Sections, "descr=must\r\n", "descr=must\r\nmandatory=1\r\n", {});
    Sections = StringReplace(Sections, "descr=custom\r\n", "descr=custom\r\ncustomversion=c2\r\n", {});
    Sections = StringReplace(Sections, "descr=same\r\n", "descr=same\r\nlocalversion=" + Current + "\r\nnewchecksum=293\r\n", {});
    Update->SetURL(Serve("list.inf", "[files]\r\ncount=5\r\n" + Sections));
    std::string CustomSeen;
    Update->OnFileVersionCheck = [&](TObject*, const String& New, const String& Local, bool& IsNew) {
        CustomSeen = New + "/" + Local;
        IsNew = true;
    };
    Update->OnGetFileList = [](TObject*, TStringList* List) {
        ASSERT_EQ(List->Count(), 4);
        List->SetStrings(0, "");  // mandatory: stays
        List->SetStrings(1, "");  // deselected
    };
    ASSERT_EQ(Update->StartConnection(), 0);
    ASSERT_EQ(Update->GetControlFile(), 0);
    EXPECT_EQ(Update->GetFileDetails(), 5);
    EXPECT_EQ(Update->ProcessFileDetails(), 0);
    Update->StopConnection();
    std::vector<std::string> Left;
    for (Integer I = 0; I < Update->FileList()->Count(); ++I) Left.push_back(Update->FileList()->GetItem(I)->Description());
    EXPECT_EQ(Left, (std::vector<std::string>{"must", "custom", "keep"}));
    EXPECT_EQ(CustomSeen, "c2/");
    EXPECT_TRUE(HasStatus("Processing file : http://h/same[" + Current + ",nv=,nd=,ns=0,nc=293]"));
}

TEST_F(NetUpdateCheckTest, StatusReportsGoToTheLogInTheirFormat) {
    const TNowProvider Previous = SetNowProvider([] { return EncodeDateTime(2026, 3, 4, 5, 6, 7, 0); });
    Update->SetLogging(true);
    TNetUpdate::SetLogFileName(App.File("logs//update.log"));
    Update->DoStatus(930, "ignored", 4, 0);
    Update->DoStatus(915, "http://user:secret@host/file", 3, 0);
    Update->SetLogging(false);
    Update->DoStatus(926, "", 3, 0);
    Update->AddToLog("Unable to delete file x");
    SetNowProvider(Previous);
    EXPECT_EQ(ReadFileText(App.File("logs/update.log")),
              "04/03/2026 05:06:07 : [930] No new version found (Status:4) (Error:0)\r\n"
              "04/03/2026 05:06:07 : [915] Download : http://host/file (Status:3) (Error:0)\r\n"
              "Unable to delete file x\r\n");
    EXPECT_EQ(Statuses.back(), "Update control file found");
}

TEST(NetUpdateLogPathTest, NamesFollowTheirRules) {
    setenv("XDG_DOCUMENTS_DIR", "/home/u/Documents", 1);
    const std::string Program = ExtractFilePath(GetModuleName(HInstance));
    EXPECT_EQ(NetUpdateLogPath("NUPDATE.LOG"), "/home/u/Documents/NUPDATE.LOG");
    EXPECT_EQ(NetUpdateLogPath("{app}\\\\logs\\\\nu.log"), Program + "logs\\nu.log");
    EXPECT_EQ(NetUpdateLogPath("\\\\server\\share\\\\nu.log"), "\\\\server\\share\\nu.log");
    unsetenv("XDG_DOCUMENTS_DIR");
}

TEST(NetUpdateStatusTest, TextsTakeTheirParameter) {
    TNetUpdate Update(nullptr);
    std::vector<std::string> Seen;
    Update.OnStatus = [&](TObject*, const String& Text, Integer Code, Integer Err) {
        Seen.push_back(Text + "|" + std::to_string(Code) + "|" + std::to_string(Err));
    };
    Update.DoStatus(929, "2.0", 5, 0);
    Update.DoStatus(930, "file.txt", 4, 0);
    Update.DoStatus(908, "http://host/a", 20, 10);
    EXPECT_EQ(Seen, (std::vector<std::string>{"New version found : 2.0|5|0", "No new version found|4|0", "|20|10"}));
    EXPECT_EQ(NetUpdateStatusText(909), "Download update file : ");
    EXPECT_EQ(NetUpdateStatusText(968), "Start update : %s ---------------------------");
}

}  // namespace
