// What the build tests share: private settings, temporary and registry folders, unattended
// dialogs, project files written from a short description, and the builder run in-process (a
// hidden main window, as the console road makes it) or as the program itself.
#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <unistd.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "builder/UShipwright.h"
#include "platform/rtl/FileUtils.h"
#include "platform/win/Registry.h"
#include "toolbarlook/VazToolBarEnvironment.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestServers.h"

extern char** environ;

// One entry of a project: a file of the project folder, packed with its members when Members is
// not empty, or an application component.
struct TTestEntry {
    TTestEntry(std::string AName, std::vector<std::string> AMembers = {}, bool AAppComponent = false,
               std::string AContent = "")
        : Name(std::move(AName)), Members(std::move(AMembers)), AppComponent(AAppComponent),
          Content(std::move(AContent)) {}
    std::string Name;
    std::vector<std::string> Members;
    bool AppComponent = false;
    std::string Content;  // empty: made up
    std::string TargetDir;  // empty: none
};

struct TTestProject {
    std::vector<TTestEntry> Entries;
    std::string Eula;      // file names in the project folder; empty: none
    std::string WhatsNew;
    std::string UncDir;    // UNC upload when not empty, FTP otherwise
    std::string Host, User, Password, FtpDir;
    int FtpPort = 21;
    std::string BaseUrl;
    std::string SignKey;   // private key file
    std::string RestartCommand;
};

class BuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetVariable("XDG_CONFIG_HOME", Settings.Path());
        SetVariable("HOME", Settings.Path());
        SetVariable("TMPDIR", Temp.Path());
        SetRegistryFolder(Registry.Path());
        Application->SetUnattended(true);
    }
    void TearDown() override {
        CloseForm();
        SetRegistryFolder("");
        for (const auto& [Name, Value] : FSavedVariables)
            if (Value.empty())
                unsetenv(Name.c_str());
            else
                setenv(Name.c_str(), Value.c_str(), 1);
    }

    // A publisher's Ed25519 key pair in Folder: key.pem (private) and key.pub.pem.
    static void MakeSigningKey(const TTempFolder& Folder) {
        ASSERT_EQ(RunProgram({"/usr/bin/openssl", "genpkey", "-algorithm", "ed25519", "-out", Folder.File("key.pem")}), 0);
        ASSERT_EQ(RunProgram({"/usr/bin/openssl", "pkey", "-in", Folder.File("key.pem"), "-pubout", "-out",
                              Folder.File("key.pub.pem")}),
                  0);
    }

    // The project file "project.SWProj" in the project folder, its files made there with their
    // content, or else Size bytes of their name repeated.
    std::string WriteProject(const TTestProject& Project, size_t Size = 3000) {
        auto Make = [&](const std::string& Name, const std::string& Content = "") {
            std::string Made = Content;
            while (Content.empty() && Made.size() < Size) Made += Name + ";";
            Files.Write(Name, Content.empty() ? Made.substr(0, Size) : Content);
            return Files.File(Name);
        };
        std::string AppComps, FileSections;
        int Index = 0;
        for (const TTestEntry& Entry : Project.Entries) {
            const bool Cab = !Entry.Members.empty();
            FileSections += "[file" + std::to_string(Index++) + "]\r\nurl=" + Make(Entry.Name, Entry.Content) +
                            "\r\ncompressed=" + (Cab ? "1" : "0") + "\r\nincludeappcomps=" +
                            (Entry.AppComponent ? "1" : "0") + "\r\nupdate=4\r\nlevel=0\r\n" +
                            (Entry.TargetDir.empty() ? "" : "targetdir=" + Entry.TargetDir + "\r\n") + "\r\n";
            for (const std::string& Member : Entry.Members)
                FileSections += "[file" + std::to_string(Index++) + "]\r\nurl=" +
                                (Member == Entry.Name ? Files.File(Member) : Make(Member)) + "\r\nlevel=1\r\n\r\n";
            if (Entry.AppComponent) AppComps += Entry.Name + "_NEW ";
        }
        const bool Unc = !Project.UncDir.empty();
        std::string Text = "\xEF\xBB\xBF[application]\r\nprompt=1\r\ncl=" + Project.RestartCommand + "\r\ncomps=" + AppComps +
                           "\r\n\r\n[upload]\r\nuncdir=" + Project.UncDir + "\r\nhost=" + Project.Host +
                           "\r\nuserid=" + Project.User + "\r\npasswd=" + Project.Password +
                           "\r\nftpdir=" + Project.FtpDir + "\r\nbaseurl=" + Project.BaseUrl +
                           "\r\nunc=" + (Unc ? "1" : "0") + "\r\nftppass=1\r\nftpport=" +
                           std::to_string(Project.FtpPort) + "\r\nsignkey=" + Project.SignKey +
                           "\r\n\r\n[version]\r\nupdate=12\r\n\r\n[files]\r\ncount=" + std::to_string(Index) +
                           "\r\n\r\n" + FileSections;
        if (!Project.WhatsNew.empty()) Text += "[whatsnew]\r\nfile=" + Make(Project.WhatsNew) + "\r\n\r\n";
        if (!Project.Eula.empty()) Text += "[eula]\r\nfile=" + Make(Project.Eula) + "\r\n\r\n";
        Files.Write("project.SWProj", Text);
        return Files.File("project.SWProj");
    }

    // Where the file Name of the live release in the upload folder Folder lies: in the folder of
    // the release that the control file Control names.
    static std::string LiveFile(const std::string& Folder, const std::string& Name,
                                const std::string& Control = "project.INF") {
        const std::string Text = ReadFileText(Folder + "/" + Control);
        const std::string Releases = Control.substr(0, Control.rfind('.')) + ".releases/";
        const size_t At = Text.find(Releases);
        if (At == std::string::npos) return Folder + "/" + Control + " names no release folder";
        const size_t End = Text.find('/', At + Releases.size());
        return Folder + "/" + Text.substr(At, End - At) + "/" + Name;
    }

    // Waits until Done answers true, a minute at the most; false when it never did.
    static bool WaitUntil(const std::function<bool()>& Done) {
        const auto GiveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!Done()) {
            if (std::chrono::steady_clock::now() > GiveUp) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    // Bytes that pack badly, as a program's or a picture's do.
    static std::string Noise(size_t Size, uint32_t Seed) {
        std::string Bytes(Size, '\0');
        for (char& Byte : Bytes) Byte = char((Seed = Seed * 1664525u + 1013904223u) >> 24);
        return Bytes;
    }

    // A hidden main window, made and freed as the console road does.
    // AsMainForm: the application's main form, as the program makes it.
    TShipwrightForm* OpenForm(bool AsMainForm = false) {
        CurrentProjectName.clear();
        CurrentProjectPath.clear();
        ProjectSaved = false;
        Building = false;
        BuildCancelled = false;
        ToolBarDPIScaleReady = false;  // the toolbars take their scale from the current screen, as a new program does
        if (AsMainForm) {
            Application->CreateForm(Form);
            return Form;
        }
        Form = new TShipwrightForm(nullptr);
        Form->AfterConstruction();
        return Form;
    }
    void CloseForm() {
        if (!Form) return;
        delete Form;
        Form = nullptr;
    }

    // Builds Project in this process as the console road does; answers what the console received
    // on standard output and keeps the project log, which goes to standard error, in ConsoleLog
    // (and passes it on to this process's standard error).
    std::string BuildHere(const std::string& ProjectFile, const std::string& LogFile = "") {
        std::fflush(stdout);
        const int SavedOutput = dup(1), SavedErrors = dup(2);
        const int Console = open(Temp.File("stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int Errors = open(Temp.File("stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(Console, 1);
        dup2(Errors, 2);
        close(Console);
        close(Errors);
        Form->BuildFromConsole(ProjectFile, LogFile);
        std::fflush(stdout);
        dup2(SavedOutput, 1);
        dup2(SavedErrors, 2);
        close(SavedOutput);
        close(SavedErrors);
        ConsoleLog = Temp.Read("stderr");
        std::fputs(ConsoleLog.c_str(), stderr);
        return Temp.Read("stdout");
    }
    std::string ConsoleLog;  // the project log of the last BuildHere

    // Runs the builder program; its standard output lands in Output.
    int RunShipwright(const std::vector<std::string>& Arguments, std::string& Output) {
        const pid_t Pid = StartShipwright(Arguments);
        int Status = 0;
        waitpid(Pid, &Status, 0);
        Output = ReadFileText(Temp.File("shipwright.out"));
        return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    }
    // Starts the builder program, its standard output going to "shipwright.out" and its standard
    // error to "shipwright.err" in Temp; with a Wrapper (a full path and its arguments), that program
    // runs the builder.
    pid_t StartShipwright(const std::vector<std::string>& Arguments, const std::vector<std::string>& Wrapper = {}) {
        std::vector<std::string> All = Wrapper;
        All.push_back(SHIPWRIGHT_BINARY_DIR "/builder/main/shipwright");
        All.insert(All.end(), Arguments.begin(), Arguments.end());
        const std::string Program = All.front();
        std::vector<char*> Argv;
        for (std::string& Argument : All) Argv.push_back(Argument.data());
        Argv.push_back(nullptr);
        posix_spawn_file_actions_t Actions;
        posix_spawn_file_actions_init(&Actions);
        posix_spawn_file_actions_addopen(&Actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&Actions, 1, Temp.File("shipwright.out").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addopen(&Actions, 2, Temp.File("shipwright.err").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t Pid = -1;
        const int Error = posix_spawn(&Pid, Program.c_str(), &Actions, nullptr, Argv.data(), environ);
        posix_spawn_file_actions_destroy(&Actions);
        if (Error != 0) throw std::runtime_error("cannot start " + Program);
        return Pid;
    }

    TTempFolder Files, Upload, Settings, Temp, Registry;
    TShipwrightForm* Form = nullptr;

private:
    void SetVariable(const std::string& Name, const std::string& Value) {
        const char* Old = std::getenv(Name.c_str());
        FSavedVariables.emplace_back(Name, Old ? Old : "");
        setenv(Name.c_str(), Value.c_str(), 1);
    }
    std::vector<std::pair<std::string, std::string>> FSavedVariables;
};
