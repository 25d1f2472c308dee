#include "builder/ReleasePublisher.h"

#include <unistd.h>

#include <cctype>
#include <ctime>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "platform/rtl/FileUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"

namespace {

String RandomLetters(size_t Count) {
    static const char Letters[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::random_device Random;
    String Result;
    while (Result.size() < Count) Result += Letters[Random() % (sizeof Letters - 1)];
    return Result;
}

String UtcStamp(const char* Format) {
    const std::time_t Now = std::time(nullptr);
    std::tm Parts{};
    gmtime_r(&Now, &Parts);
    char Text[32];
    std::strftime(Text, sizeof Text, Format, &Parts);
    return Text;
}

String HostName() {
    char Name[256] = {};
    ::gethostname(Name, sizeof Name - 1);
    return Name;
}

// When the process began, in clock ticks since the machine started; empty when there is no such
// process. With its id it tells a process apart from a later one that got the same id.
String ProcessStart(const String& Pid) {
    std::ifstream Stat("/proc/" + Pid + "/stat");
    std::string Line;
    if (Pid.empty() || !std::getline(Stat, Line)) return {};
    std::istringstream Fields(Line.substr(Line.rfind(')') + 1));
    String Field;
    for (int Number = 3; Number <= 22 && Fields >> Field; ++Number)
        if (Number == 22) return Field;
    return {};
}

std::map<String, String> OwnerFields(const String& Text) {
    std::map<String, String> Fields;
    std::istringstream Lines(Text);
    for (std::string Line; std::getline(Lines, Line);)
        if (const size_t Equals = Line.find('='); Equals != std::string::npos)
            Fields[Line.substr(0, Equals)] = Line.substr(Equals + 1);
    return Fields;
}

// A lock of this machine whose process has ended was left by a build that was killed; one of this
// process, which builds one project at a time, by a build that could not remove it.
bool IsStaleOwner(const String& Text) {
    const auto Fields = OwnerFields(Text);
    const auto Field = [&](const char* Name) {
        const auto Found = Fields.find(Name);
        return Found == Fields.end() ? String() : Found->second;
    };
    return Field("host") == HostName() &&
           (Field("pid") == IntToStr(Integer(::getpid())) || ProcessStart(Field("pid")) != Field("start"));
}

String OwnerDescription(const String& Text) {
    auto Fields = OwnerFields(Text);
    return "host " + Fields["host"] + ", process " + Fields["pid"] + ", since " + Fields["since"] + " UTC";
}

}  // namespace

bool IsReleaseFolderName(const String& Name) {
    if (Name.size() != 22 || Name[8] != '-' || Name[15] != '-') return false;
    for (size_t I = 0; I < Name.size(); ++I) {
        const unsigned char C = Name[I];
        if (I == 8 || I == 15) continue;
        if (I < 15 ? !std::isdigit(C) : !(std::isdigit(C) || (C >= 'a' && C <= 'z'))) return false;
    }
    return true;
}

std::set<String> ReleaseFoldersNamed(const String& ControlText) {
    std::set<String> Named;
    const auto InName = [](unsigned char C) { return std::isdigit(C) || (C >= 'a' && C <= 'z') || C == '-'; };
    for (size_t At = 0; At < ControlText.size();) {
        size_t End = At;
        while (End < ControlText.size() && InName(ControlText[End])) ++End;
        if (End > At && IsReleaseFolderName(ControlText.substr(At, End - At)))
            Named.insert(ControlText.substr(At, End - At));
        At = End + 1;
    }
    return Named;
}

TReleasePublisher::TReleasePublisher(TReleaseTarget& Target, const String& ControlFile,
                                     std::function<bool()> Cancelled)
    : FTarget(Target), FControlFile(ControlFile), FReleases(ChangeFileExt(ControlFile, "") + ".releases"),
      FRelease(UtcStamp("%Y%m%d-%H%M%S-") + RandomLetters(6)), FToken(RandomLetters(6)),
      FCancelled(std::move(Cancelled)) {
    FTarget.Cancelled = [this] {
        return FCancelled() && !(FGraceEnd && std::chrono::steady_clock::now() < *FGraceEnd);
    };
}

TReleasePublisher::~TReleasePublisher() {
    Unlock();
    FTarget.Cancelled = nullptr;
}

bool TReleasePublisher::WithGrace(const std::function<bool()>& Step) {
    FGraceEnd = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    const TScopeGuard End([this] { FGraceEnd.reset(); });
    return Step();
}

String TReleasePublisher::OwnerText() const {
    const String Pid = IntToStr(Integer(::getpid()));
    return "host=" + HostName() + "\npid=" + Pid + "\nstart=" + ProcessStart(Pid) + "\nsince=" +
           UtcStamp("%Y-%m-%d %H:%M:%S") + "\n";
}

bool TReleasePublisher::Lock(String& Why) {
    if (!FTarget.Open()) {
        Why = "The release in " + FTarget.Place() + " cannot be reached : " + FTarget.Error();
        return false;
    }
    return TakeLock(Why);
}

// The lock is a folder holding its owner, made whole under a name of this build and renamed into
// place: a rename does not replace a folder that holds a file.
bool TReleasePublisher::TakeLock(String& Why) {
    const String Made = FReleases + "/lock-" + FToken;
    FOwner = OwnerText();
    // The folder of the releases is there, but for the first release.
    const bool MadeLock = FTarget.MakeFolder(Made) || (FTarget.MakeFolder(FReleases) && FTarget.MakeFolder(Made));
    if (!MadeLock || !FTarget.WriteText(Made + "/owner", FOwner)) {
        Why = "The lock of the release cannot be made in " + FTarget.Place() + " : " + FTarget.Error();
        FTarget.RemoveFolder(Made);
        return false;
    }
    for (int Attempt = 0; Attempt < 2; ++Attempt) {
        if (FTarget.Rename(Made, LockFolder(), TReleaseTarget::TRename::rnLock)) {
            FLocked = true;
            return true;
        }
        String Owner;
        const TReleaseTarget::TRead Read = FTarget.ReadText(LockFolder() + "/owner", Owner);
        if (Read == TReleaseTarget::TRead::rdFailed || (Read == TReleaseTarget::TRead::rdRead && !IsStaleOwner(Owner))) {
            Why = Read == TReleaseTarget::TRead::rdFailed
                      ? "The lock of the release in " + FTarget.Place() + " cannot be read : " + FTarget.Error()
                      : "Another build is publishing to " + FTarget.Place() + " (" + OwnerDescription(Owner) +
                            ") : this build leaves the release to it. If no build runs there, remove the folder " +
                            LockFolder() + " there";
            break;
        }
        // A killed build's lock, or one that lost its owner while it was removed.
        const String Stale = FReleases + "/lock-" + FToken + "-stale";
        if (FTarget.Rename(LockFolder(), Stale, TReleaseTarget::TRename::rnLock)) FTarget.RemoveFolder(Stale);
    }
    if (Why.empty()) Why = "The lock of the release in " + FTarget.Place() + " cannot be taken : " + FTarget.Error();
    FTarget.RemoveFolder(Made);
    return false;
}

bool TReleasePublisher::Holds() {
    String Owner;
    return FTarget.ReadText(LockFolder() + "/owner", Owner) == TReleaseTarget::TRead::rdRead && Owner == FOwner;
}

bool TReleasePublisher::Unlock() {
    if (!FLocked) return true;
    FLocked = false;
    return WithGrace([this] { return Holds() && FTarget.RemoveFolder(LockFolder()); });
}

bool TReleasePublisher::Prepare(String& Why) {
    String Live;
    switch (FTarget.ReadText(FControlFile, Live)) {
        case TReleaseTarget::TRead::rdRead: FKept = ReleaseFoldersNamed(Live); break;
        case TReleaseTarget::TRead::rdMissing: FKept.emplace(); break;
        case TReleaseTarget::TRead::rdFailed: break;  // then nothing is removed
    }
    if (FTarget.MakeFolder(ReleaseFolder())) return true;
    Why = "The release folder " + ReleaseFolder() + " cannot be made in " + FTarget.Place() + " : " + FTarget.Error();
    return false;
}

bool TReleasePublisher::Switch(bool Signed, String& Why) {
    if (!Holds()) {
        Why = "The lock of the release in " + FTarget.Place() +
              " is no longer this build's : this build leaves the release as it is";
        return false;
    }
    const String Staged = ReleaseFolder() + "/" + FControlFile;
    // Begun, the switch goes on after a cancel: a signature file put in place without its control
    // file would have older clients, which check signatures by that file, refuse the release until
    // the next build. (A client that finds the signature line in the control file does not read it.)
    return WithGrace([&] {
        if (Signed) {
            FSignatureSwitched = true;  // or may be, when the server does not answer
            if (!FTarget.Rename(Staged + ".sig", FControlFile + ".sig", TReleaseTarget::TRename::rnSwitch)) {
                Why = "The signature cannot be put in place in " + FTarget.Place() + " : " + FTarget.Error();
                return false;
            }
        }
        FSwitchTried = true;
        if (FTarget.Rename(Staged, FControlFile, TReleaseTarget::TRename::rnSwitch)) return true;
        Why = "The control file cannot be put in place in " + FTarget.Place() + " : " + FTarget.Error();
        return false;
    });
}

std::vector<TReleasePublisher::TLeftFolder> TReleasePublisher::RemoveOldReleases() {
    std::vector<TLeftFolder> Left;
    std::vector<String> Folders;
    // Unless the replaced control file was read, what it names is not known: nothing goes.
    if (!FKept || !FTarget.ListFolders(FReleases, Folders)) return Left;
    for (const String& Folder : Folders) {
        const bool Old = IsReleaseFolderName(Folder) && Folder != FRelease && !FKept->count(Folder);
        if ((Old || StartsStr("lock-", Folder)) && !FTarget.RemoveFolder(FReleases + "/" + Folder))
            Left.push_back({FReleases + "/" + Folder, FTarget.Error()});
    }
    return Left;
}

bool TReleasePublisher::Discard() {
    return WithGrace([this] { return FTarget.RemoveFolder(ReleaseFolder()); });
}
