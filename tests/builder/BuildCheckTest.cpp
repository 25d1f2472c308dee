// The build check refuses, before anything is packed or uploaded, what no client could download or
// install, naming the field or the entry; a project file the builder cannot read is said to be so.
#include "tests/builder/BuilderFixture.h"

namespace {

TEST(BaseUrlTest, OnlyHttpAddressesWithAHostAndAPortInRangeServeClients) {
    const String OtherScheme = "only http and https addresses serve the update client";
    const String Cut = "a '?' or '#' in it would cut the file names off its addresses";
    const struct {
        String Url;
        String Problem;
    } Cases[] = {
        {"https://updates.example.com/app", ""},
        {"HTTP://updates.example.com:8080/app/", ""},
        {"updates.example.com/app", ""},  // taken with http://
        {"http://[::1]:8080/rel", ""},
        {"http://127.0.0.1/my files", ""},  // the client escapes blanks of a path
        {"http://", "it names no host"},
        {"http:///rel", "it names no host"},
        {"htp://example.com/rel", OtherScheme},
        {"ftp://example.com/rel", OtherScheme},
        {"javascript:alert(1)", OtherScheme},
        {"mailto:me@example.com", OtherScheme},
        {"http://exa mple.com/rel", "its host exa mple.com is no host name"},
        {"http://example.com/rel#frag", Cut},
        {"http://example.com/rel?x=1", Cut},
        {"http://example.com:99999/rel", "its port 99999 is not a number from 1 to 65535"},
        {"http://example.com:0/rel", "its port 0 is not a number from 1 to 65535"},
        {"http://example.com:/rel", "it names no port after its ':'"},
        {"http://user:secret@example.com/rel", "it names a login, which the update client does not take from an address"},
        {"http://example.com/a\x01/rel", "it holds a control character"},
    };
    for (const auto& Case : Cases) EXPECT_EQ(BaseUrlProblem(Case.Url), Case.Problem) << Case.Url;
}

class BuildCheckTest : public BuilderTest {
protected:
    void SetUp() override {
        BuilderTest::SetUp();
        OpenForm();
    }
    // Builds in this process as the console road does; the project log.
    std::string Build(const TTestProject& Project) {
        BuildHere(WriteProject(Project));
        return ConsoleLog;
    }
};

TEST_F(BuildCheckTest, AMalformedBaseUrlFailsTheCheckNamingTheField) {
    TTestProject Project;
    Project.Entries = {{"readme.txt"}};
    Project.Host = "127.0.0.1";
    Project.FtpPort = 1;  // nothing is uploaded
    Project.BaseUrl = "ftp://updates.example.com/app";
    const std::string Log = Build(Project);
    EXPECT_EQ(LastBuildOutcome, TBuildOutcome::boCheckFailed);
    EXPECT_NE(Log.find("[Error message] ["), std::string::npos);
    EXPECT_NE(Log.find("] : HTTP base URL ftp://updates.example.com/app : only http and https addresses serve the update "
                       "client : no client could download a file of the release"),
              std::string::npos)
        << Log;
}

// What a client could not install, or would install wrong: a name the control file has, a CAB
// member its client refuses to unpack, two members that one would overwrite.
TEST_F(BuildCheckTest, WhatNoClientCouldInstallFailsTheCheckNamingTheEntry) {
    const struct {
        std::vector<TTestEntry> Entries;
        std::string Line;
    } Cases[] = {
        {{{"other/PROJECT.inf"}}, "File specified : \r\n" + Files.File("other/PROJECT.inf") +
                                      "\r\nwould be uploaded as PROJECT.inf, the name of the control file or its "
                                      "signature : one would overwrite the other"},
        {{{"other/project.INF.sig"}}, "would be uploaded as project.INF.sig, the name of the control file"},
        {{{"data.dll", {"data.dll", "bad\x01name.txt"}}},
         "CAB member : \r\n" + Files.File("bad\x01name.txt") +
             "\r\nhas a control character or ':' in its name : the update client refuses to unpack it"},
        {{{"data.dll", {"data.dll", "a:b.txt"}}}, "CAB member : \r\n" + Files.File("a:b.txt") + "\r\nhas a control"},
        {{{"data.dll", {"data.dll", "one/notes.txt", "two/notes.txt"}}},
         "Two CAB members would be packed as notes.txt into data.CAB : \r\n" + Files.File("one/notes.txt") + "\r\n" +
             Files.File("two/notes.txt") + "\r\nthe update client would keep only the second"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Line);
        TTestProject Project;
        Project.Entries = Case.Entries;
        Project.UncDir = Upload.File("rel");
        const std::string Log = Build(Project);
        EXPECT_EQ(LastBuildOutcome, TBuildOutcome::boCheckFailed);
        EXPECT_NE(Log.find(Case.Line), std::string::npos) << Log;
        EXPECT_FALSE(Upload.Exists("rel"));
    }
}

// Member names clash within one CAB only: two CABs may each hold a file of the same name.
TEST_F(BuildCheckTest, TwoCabsMayHoldMembersOfTheSameName) {
    TTestProject Project;
    Project.Entries = {{"data.dll", {"data.dll", "one/notes.txt"}}, {"more.dll", {"more.dll", "two/notes.txt"}}};
    Project.UncDir = Upload.File("rel");
    const std::string Log = Build(Project);
    EXPECT_EQ(LastBuildOutcome, TBuildOutcome::boFinished) << Log;
    EXPECT_EQ(Log.find("Two CAB members"), std::string::npos) << Log;
}

// A CAB counts its files in 16 bits: a CAB entry of more members fails the check, which says what a
// CAB holds, before anything is packed.
TEST_F(BuildCheckTest, ACabOfMoreMembersThanACabHoldsFailsTheCheck) {
    TTestProject Project;
    Project.Entries = {{"data.dll", std::vector<std::string>(65536, "data.dll")}};
    Project.UncDir = Upload.File("rel");
    const std::string Log = Build(Project);
    EXPECT_EQ(LastBuildOutcome, TBuildOutcome::boCheckFailed);
    EXPECT_NE(Log.find("has 65,536 members : a CAB holds at most 65,535 files"), std::string::npos);
    EXPECT_EQ(Log.find("Unknown error"), std::string::npos);
}

// A project file saved as UTF-16, with its byte order mark or without, is said to be one, a file
// of zero bytes otherwise is said not to be text, and nothing is built from either.
TEST_F(BuildCheckTest, AProjectFileNotInUtf8IsSaidToBeWhatItIs) {
    TTestProject Project;
    Project.Entries = {{"readme.txt"}};
    Project.UncDir = Upload.File("rel");
    const std::string Utf8 = ReadFileText(WriteProject(Project)).substr(3);  // without its byte order mark
    std::string Utf16;
    for (const char C : Utf8) Utf16 += std::string{C, '\0'};
    const std::string Utf16Said = " is UTF-16 text : Shipwright reads project files in UTF-8";
    const struct {
        const char* Name;
        std::string Bytes, Said;
    } Cases[] = {
        {"with its byte order mark", "\xFF\xFE" + Utf16, Utf16Said},
        {"without it", Utf16, Utf16Said},
        {"a zero byte in UTF-8 text", Utf8.substr(0, 40) + '\0' + Utf8.substr(40),
         " holds zero bytes : it is not a text file, and Shipwright reads project files in UTF-8"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Files.Write("other.SWProj", Case.Bytes);
        std::string Output;
        EXPECT_EQ(RunShipwright({"/C", Files.File("other.SWProj"), "/L", Temp.File("build.log")}, Output),
                  ExitCheckFailed);
        const std::string Said = "The project file " + Files.File("other.SWProj") + Case.Said;
        for (const std::string& Text : {Temp.Read("shipwright.err"), Temp.Read("build.log")}) {
            EXPECT_NE(Text.find(Said), std::string::npos) << Text;
            EXPECT_EQ(Text.find("FTP Host is empty"), std::string::npos) << Text;
        }
        EXPECT_FALSE(Upload.Exists("rel"));
    }
}

}  // namespace
