#include "platform/rtl/DateUtils.h"
#include "tests/builder/ProjectTestFixture.h"

class LogTest : public ProjectTest {
protected:
    void TearDown() override {
        SetNowProvider({});
        ProjectTest::TearDown();
    }
    // The lines logged since the window was cleared.
    std::vector<std::string> Lines() {
        std::vector<std::string> Result;
        for (Integer I = 0; I < Form->Memo2->Lines()->Count(); ++I) Result.push_back(Form->Memo2->Lines()->Strings(I));
        return Result;
    }
    bool CheckProject() {
        Form->Memo2->Lines()->Clear();
        BuildErrorCount = 0;
        return Form->Verify();
    }
};

TEST_F(LogTest, LinesCarryKindDateAndTime) {
    Form->Memo2->Lines()->Clear();
    SetNowProvider([] { return EncodeDateTime(2024, 3, 5, 14, 3, 7, 0); });
    Form->Log("one", TMsgState::msInformation);
    Form->Log("two", TMsgState::msWarning);
    SetNowProvider([] { return EncodeDate(2024, 3, 6); });
    Form->Log("three", TMsgState::msError);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[Informational message] [3/5/2024 2:03:07 PM] : one",
                                                 "[Warning message] [3/5/2024 2:03:07 PM] : two",
                                                 "[Error message] [3/6/2024] : three"}));
}

TEST_F(LogTest, VerifyReportsEveryProblemOnce) {
    Form->ftp->SetChecked(true);
    Form->uncdir->SetText("");
    Form->eula->SetText(Files.File("missing-eula.txt"));
    AddEntry("gone.txt", "");
    EXPECT_FALSE(CheckProject());
    EXPECT_EQ(BuildErrorCount, 3);
    const std::string Gone = Files.File("gone.txt");
    EXPECT_EQ(Lines().size(), 4u);
    EXPECT_NE(Lines()[1].find("[Error message]"), std::string::npos);
    EXPECT_NE(Lines()[1].find("] : FTP Host is empty"), std::string::npos);
    EXPECT_NE(Lines()[2].find("] : License agreement file specified cannot be found"), std::string::npos);
    EXPECT_NE(Lines()[3].find("[Warning message]"), std::string::npos);
    EXPECT_NE(Lines()[3].find("] : File specified : \r\n" + Gone + "\r\ncannot be found"), std::string::npos);
}

TEST_F(LogTest, VerifyAsksForLocalResourcesAndComponents) {
    TFileObject* Entry = AddEntry("app.exe", "abc");
    Entry->fLocalVer.clear();
    Entry->FIncludeAppComps = true;
    Form->unc->SetChecked(true);
    Form->uncdir->SetText("/srv");
    Form->host->SetText("");
    EXPECT_FALSE(CheckProject());
    EXPECT_EQ(BuildErrorCount, 3);
    EXPECT_NE(Lines()[1].find("Filesize based update found for : \r\n"), std::string::npos);
    EXPECT_NE(Lines()[2].find("Checksum based update found for : \r\n"), std::string::npos);
    EXPECT_NE(Lines()[3].find("Application update specified but no application components set"), std::string::npos);

    Entry->fLocalVer = "app.exe";
    Form->appcomps->SetText("app.exe_NEW ");
    EXPECT_TRUE(CheckProject());
    EXPECT_EQ(BuildErrorCount, 0);
    Form->uncdir->SetText("");
    EXPECT_FALSE(CheckProject());
    EXPECT_NE(Lines()[1].find("UNC directory is empty"), std::string::npos);
}

// Every client refuses an unsigned control file over plain HTTP: such an update is a build error.
TEST_F(LogTest, VerifyCountsAPlainHttpUpdateWithoutSigningKeyAsAnError) {
    const struct {
        bool Unc;
        const char* BaseUrl;
        const char* SignKey;
        bool Refused;
    } Cases[] = {
        {false, "http://example.com/upd", "", true},
        {false, "HTTP://example.com/upd", "", true},
        {false, "example.com/upd", "", true},  // the control file takes it as http://
        {false, "https://example.com/upd", "", false},
        {false, "http://example.com/upd", "/keys/release.pem", false},
        {false, "", "", false},
        {true, "http://example.com/upd", "", false},
    };
    for (const auto& C : Cases) {
        (C.Unc ? Form->unc : Form->ftp)->SetChecked(true);
        Form->host->SetText("ftp.example.com");
        Form->uncdir->SetText(Files.Path());
        Form->baseurl->SetText(C.BaseUrl);
        Form->signkey->SetText(C.SignKey);
        EXPECT_EQ(CheckProject(), !C.Refused) << C.BaseUrl << " " << C.SignKey;
        EXPECT_EQ(BuildErrorCount, C.Refused ? 1 : 0);
        if (!C.Refused) continue;
        ASSERT_EQ(Lines().size(), 2u);
        EXPECT_NE(Lines()[1].find("[Error message]"), std::string::npos);
        EXPECT_NE(Lines()[1].find("is plain HTTP and no signing key is set : every client refuses an unsigned "
                                  "control file over plain HTTP"),
                  std::string::npos);
    }
}
