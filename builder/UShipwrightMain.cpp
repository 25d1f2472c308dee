#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <thread>

#include <sys/stat.h>

#include "builder/UShipwright.h"
#include "distribution/NetUpdate.h"
#include "distribution/NetUpdateWindows.h"
#include "platform/display/Display.h"
#include "platform/display/Headless.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/user/User.h"

String ProjectToBuild;
String ProjectToOpen;
String BuildLogFile;

String CurrentProjectName;
String CurrentProjectPath;
Integer NewProjectCount = 0;
bool ProjectSaved = false;
String ProjectFolder;
String DevGuidePath;
bool UpdateEnabled = false;
String ProjectToLoad;

bool Building = false;
bool BuildCancelled = false;
Integer BuildErrorCount = 0;
TBuildOutcome LastBuildOutcome = TBuildOutcome::boFinished;

namespace {

// The arguments of the running program, without its name.
std::vector<String> ProgramArguments;

const char* const SelfUpdateAddress = "http://www.vexonsoftware.com/public/temp/Shipwright.inf";

// The headless display chosen on purpose (SHIPWRIGHT_DISPLAY=headless), as for tests.
bool HeadlessAsked() {
    const char* Choice = std::getenv("SHIPWRIGHT_DISPLAY");
    return Choice && String(Choice) == "headless";
}

// A file that others are compared with, looked at once: where both exist they are one file when
// they share device and inode; an existing file and a path to nothing never are; two paths to
// nothing are one when they name one place once links are followed.
class TFileIdentity {
public:
    explicit TFileIdentity(const String& Name) : FName(Name), FExists(::stat(Name.c_str(), &FStat) == 0) {}

    bool SameAs(const String& Other) const {
        struct stat Look;
        const bool Exists = ::stat(Other.c_str(), &Look) == 0;
        if (Exists != FExists) return false;
        if (Exists) return Look.st_dev == FStat.st_dev && Look.st_ino == FStat.st_ino;
        return Place(FName) == Place(Other);
    }

private:
    static std::filesystem::path Place(const String& Name) {
        std::error_code Error;
        return std::filesystem::weakly_canonical(std::filesystem::absolute(Name, Error), Error);
    }

    String FName;
    struct stat FStat {};
    bool FExists;
};

Integer ExitCodeOf(TBuildOutcome Outcome) {
    switch (Outcome) {
        case TBuildOutcome::boFinished: return ExitSuccess;
        case TBuildOutcome::boCheckFailed: return ExitCheckFailed;
        case TBuildOutcome::boUploadFailed: return ExitUploadFailed;
        case TBuildOutcome::boCancelled:
        case TBuildOutcome::boException: break;
    }
    return ExitCancelled;
}

String RunningProgram() {
    char Path[MAX_PATH + 1] = {};
    return String(Path, GetModuleFileName(nullptr, Path, MAX_PATH));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Program entry

Integer MainProgramBlock(Integer argc, char** argv) {
    // Console lines to a reader that went away must not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    ProgramArguments.assign(argv + std::min<Integer>(argc, 1), argv + argc);
    const TProgramOptions Options = ParseProgramOptions(ProgramArguments);
    if (Integer ExitCode; AnswerOptions(Options, ExitCode)) return ExitCode;
    ProjectToBuild = Options.ProjectToBuild;
    ProjectToOpen = Options.ProjectToOpen;
    BuildLogFile = Options.BuildLogFile;
    if (ProjectToBuild.empty()) return RunApplication(ProjectToOpen);
    return RunConsoleBuild(ProjectToBuild, BuildLogFile);
}

Integer RunConsoleBuild(const String& Project, const String& LogFile) {
    // The crypto library loads and reads its configuration while the window's forms are made, so
    // that the build's first checksum finds it ready. A library that cannot load is the checksum's
    // to report.
    const std::jthread CryptoReady([] {
        try {
            TSHA256 Ready;
        } catch (const std::exception&) {
        }
    });
    Application->Initialize();
    Application->SetUnattended(true);
    InstallDisplayBackend(true);
    TShipwrightForm* Form = nullptr;
    Application->CreateForm(Form);
    Integer ExitCode = ExitCancelled;
    try {
        Form->BuildFromConsole(Project, LogFile);
        ExitCode = ExitCodeOf(LastBuildOutcome);
    } catch (const EConsoleLogFile& E) {
        std::fprintf(stderr, "%s\n", E.Message().c_str());
        ExitCode = ExitBadOptions;
    } catch (const std::exception& E) {
        std::fprintf(stderr, "%s\n", E.what());
    }
    delete Form;
    return ExitCode;
}

Integer RunApplication(const String& Project) {
    Application->Initialize();
    Application->SetMainFormOnTaskbar(true);
    Application->SetTitle("Shipwright");
    // Without a display the window would wait for input that can never come.
    if (dynamic_cast<THeadlessBackend*>(&InstallDisplayBackend(false)) && !HeadlessAsked()) {
        std::fprintf(stderr, "Shipwright cannot show its window: no display is available.\n"
                             "Build a project from the console with /C \"project file\".\n");
        return ExitBadOptions;
    }
    InstallDistributionWindows();
    TShipwrightForm* Form = nullptr;
    Application->CreateForm(Form);
    if (!Project.empty()) Form->SetProjectToLoad(Project);
    Application->Run();
    delete Form;
    CloseDisplayBackend();
    return ExitSuccess;
}

// ---------------------------------------------------------------------------------------------
// Start-up and shut-down of the main window

void TShipwrightForm::FormCreate(TObject*) {
    Application->SetHintHidePause(6000);
    SetDoubleBuffered(true);
    VazToolBarPager1->SetAlign(TAlign::alClient);
    VazToolBarPager1->SetActivePageIndex(0);
    VazToolBarPager1->SetActivePage(VazPage2);
    VazOfficePager1->SetActivePage(VazOfficePage1);
    LoadRecentProjects();
    if (!ProgramArguments.empty() && FileExists(ProgramArguments.front())) SetProjectToLoad(ProgramArguments.front());
    NetUpdate1->SetURL(SelfUpdateAddress);
    NetUpdate1->SetUpdateType(TNetUpdateType::httpUpdate);
    NetUpdate1->SetShowDownloadProgress(true);
    filelist->SetOleDragDrop(true);
    VazOfficeStatusBar1->Panels()->Items(2)->SetText("<img src=\"idx:0\"/> Shipwright v" + GetFileVersion(RunningProgram()));
    VazPage3->SetDoubleBuffered(true);
    VazFormStyler1->SetStyle(TVexonStyle::tsOffice2016White);
    VazPreviewMenuOfficeStyler1->SetStyle(TPreviewMenuStyle::psOffice2003Blue);
    VazPreviewMenuOfficeStyler1->SetStyle(TPreviewMenuStyle::psOffice2016White);
}

void TShipwrightForm::FormShow(TObject*) {
    InitProjectVariables();
    if (FileExists(ProjectToLoad)) LoadProjectFromFile(ProjectToLoad);
    if (UpdateEnabled && NetUpdate1->NewVersionAvailable(false)) NetUpdate1->DoUpdate(true);
}

void TShipwrightForm::FormClose(TObject*, TCloseAction&) {
    WritePendingPreview();
    ReadMode = true;
    AskSaveProject();
}

void TShipwrightForm::FormKeyDown(TObject*, Word& Key, TShiftState Shift) {
    Screen->SetCursor(crHourGlass);
    const bool Ctrl = Shift.Contains(TShiftStateItem::ssCtrl);
    const bool Alt = Shift.Contains(TShiftStateItem::ssAlt);
    if (Ctrl && !Alt && Key == 'S')
        SaveCurrentProject();
    else if (Ctrl && Alt && Key == 'S')
        SaveCurrentProjectAs();
    else if (Ctrl && Key == 'O')
        OpenExistingProject("");
    else if (Ctrl && Key == 'B')
        // During a build this asks whether to cancel it: a second build never starts inside the first.
        VazGlowButton6Click(this);
    Screen->SetCursor(crDefault);
}

// A project named relative to the folder the program started in is kept by its whole path: the
// recent list and the status bar name it wherever the program is started next.
void TShipwrightForm::SetProjectToLoad(const String& Project) { ProjectToLoad = ExpandFileName(Project); }

void TShipwrightForm::CloseShipwright() { Close(); }

void TShipwrightForm::AboutFormClose(TObject*, TCloseAction&) { frmab = false; }

void TShipwrightForm::SettingsFormClose(TObject*, TCloseAction&) {
    frmop = false;
    InitProjectVariables();
}

void TShipwrightForm::CheckConsoleLogFile(const String& LogFile, const String& Project) {
    // The log is saved at the end; a place it cannot go to is known before anything is built.
    const String Folder = ExtractFileDir(ExpandFileName(LogFile));
    if (DirectoryExists(ExpandFileName(LogFile)) || !DirectoryExists(Folder))
        throw EConsoleLogFile("The log file " + LogFile + " cannot be written: " +
                              (DirectoryExists(Folder) ? "it is a folder" : "its folder " + Folder + " does not exist"));
    std::vector<String> Inputs{Project, eula->Text(), whatsnew->Text(), SignKeyFile()};
    for (Integer I = 0; I < filelist->Items()->Count(); ++I)
        if (auto* Entry = dynamic_cast<TFileObject*>(filelist->Items()->Items(I)->ItemObject()))
            Inputs.push_back(Entry->fFileName);
    const TFileIdentity Log(LogFile);
    for (const String& Input : Inputs)
        if (!Input.empty() && Log.SameAs(Input))
            throw EConsoleLogFile("The log file " + LogFile + " is an input of the project: " + Input);
}
