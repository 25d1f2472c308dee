#include <cctype>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <filesystem>

#include "builder/UShipwright.h"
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

bool IsExistingPath(const String& Arg) { return FileExists(Arg) || DirectoryExists(Arg); }

// The option an argument names: '?', 'C', 'O' or 'L', 'H' for -h and --help; 0 for none. A path
// that exists is never an option: absolute paths begin with "/".
char OptionOf(const String& Arg) {
    if (IsExistingPath(Arg)) return 0;
    if (Arg == "-h" || Arg == "--help") return 'H';
    if (Arg.size() < 2 || (Arg[0] != '/' && Arg[0] != '-')) return 0;
    const char Letter = char(std::toupper(static_cast<unsigned char>(Arg[1])));
    return Letter == '?' || Letter == 'C' || Letter == 'O' || Letter == 'L' ? Letter : 0;
}

void WriteConsole(const String& Text) {
    std::fwrite(Text.data(), 1, Text.size(), stdout);
    std::fflush(stdout);
}

bool SameFile(const String& A, const String& B) {
    namespace fs = std::filesystem;
    std::error_code Error;
    if (fs::exists(A, Error) && fs::exists(B, Error)) return fs::equivalent(A, B, Error);
    return fs::weakly_canonical(fs::absolute(A, Error), Error) == fs::weakly_canonical(fs::absolute(B, Error), Error);
}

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

String UsageText() {
    const String Project = "\"[Shipwright project file (.SWProj extension)]\"";
    return "\n"
           "-----------------------------------------\n"
           "-----------------------------------------\n"
           "\n"
           "Command line parameters:\n"
           "\n"
           "/? : Show Help\n"
           "\n"
           "/C" + Project + " : Compile project file\n"
           "\n"
           "/O" + Project + " : Open project file\n"
           "\n"
           "/L\"[Log file]\" : Creates the Build process in a Log file\n";
}

TProgramOptions ParseProgramOptions(const std::vector<String>& Args) {
    TProgramOptions Result;
    for (size_t I = 0; I < Args.size(); ++I) {
        const String& Arg = Args[I];
        const char Option = OptionOf(Arg);
        if (Option == '?' || Option == 'H') {
            TProgramOptions Usage;
            Usage.ShowUsage = true;
            return Usage;
        }
        if (Option == 0) {
            if (Arg.size() > 1 && Arg[0] == '-' && !IsExistingPath(Arg)) {
                Result.Error = "Unknown option " + Arg;
                return Result;
            }
            continue;
        }
        String Value = Arg.substr(2);
        if (Value.empty()) {
            if (I + 1 == Args.size() || OptionOf(Args[I + 1]) != 0) {
                Result.Error = "The option " + Arg + " needs a file name";
                return Result;
            }
            Value = Args[++I];
        }
        (Option == 'C' ? Result.ProjectToBuild : Option == 'O' ? Result.ProjectToOpen : Result.BuildLogFile) = Value;
    }
    return Result;
}

Integer MainProgramBlock(Integer argc, char** argv) {
    // Console lines to a reader that went away must not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    ProgramArguments.assign(argv + std::min<Integer>(argc, 1), argv + argc);
    const TProgramOptions Options = ParseProgramOptions(ProgramArguments);
    if (!Options.Error.empty()) {
        std::fprintf(stderr, "%s\n%s", Options.Error.c_str(), UsageText().c_str());
        return ExitBadOptions;
    }
    if (Options.ShowUsage) {
        WriteConsole(UsageText());
        return ExitSuccess;
    }
    ProjectToBuild = Options.ProjectToBuild;
    ProjectToOpen = Options.ProjectToOpen;
    BuildLogFile = Options.BuildLogFile;
    if (ProjectToBuild.empty()) return RunApplication(ProjectToOpen);
    if (!FileExists(ProjectToBuild)) {
        WriteConsole("The file " + ProjectToBuild + " does not exist\n");
        return ExitProjectMissing;
    }
    return RunConsoleBuild(ProjectToBuild, BuildLogFile);
}

Integer RunConsoleBuild(const String& Project, const String& LogFile) {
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
    Form->FreeFileList();
    Form->FreeUpdateList();
    Form->FreeUpdateListLocal();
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
    ReadMode = true;
    if (!ProjectSaved && !CurrentProjectName.empty()) {
        VazTaskDialog1->SetTitle("Save Project?");
        VazTaskDialog1->SetContent("Do you want to save the existing project?");
        VazTaskDialog1->SetIcon(TTaskDialogIcon::tiInformation);
        if (VazTaskDialog1->Execute() == IDYES) SaveCurrentProject();
    }
    FreeFileList();
    FreeUpdateList();
    FreeUpdateListLocal();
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

void TShipwrightForm::SetProjectToLoad(const String& Project) { ProjectToLoad = Project; }

void TShipwrightForm::CloseShipwright() { Close(); }

void TShipwrightForm::AboutFormClose(TObject*, TCloseAction&) { frmab = false; }

void TShipwrightForm::SettingsFormClose(TObject*, TCloseAction&) {
    frmop = false;
    InitProjectVariables();
}

void TShipwrightForm::CheckConsoleLogFile(const String& LogFile) {
    // The log is saved at the end; a place it cannot go to is known before anything is built.
    const String Folder = ExtractFileDir(ExpandFileName(LogFile));
    if (DirectoryExists(ExpandFileName(LogFile)) || !DirectoryExists(Folder))
        throw EConsoleLogFile("The log file " + LogFile + " cannot be written: " +
                              (DirectoryExists(Folder) ? "it is a folder" : "its folder " + Folder + " does not exist"));
    std::vector<String> Inputs{CurrentProjectPath, eula->Text(), whatsnew->Text(), SignKeyFile()};
    for (Integer I = 0; I < filelist->Items()->Count(); ++I)
        if (auto* Entry = dynamic_cast<TFileObject*>(filelist->Items()->Items(I)->ItemObject()))
            Inputs.push_back(Entry->fFileName);
    for (const String& Input : Inputs)
        if (!Input.empty() && SameFile(LogFile, Input))
            throw EConsoleLogFile("The log file " + LogFile + " is an input of the project: " + Input);
}
