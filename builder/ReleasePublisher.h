// How a build publishes a release so that clients never meet half of it: every file goes into a
// folder of its own for that release, beneath "<control file>.releases" in the upload folder; the
// control file, last, replaces the live one in one rename. While a build publishes, it holds the
// release's lock; a later build removes the release folders that neither the live control file nor
// the one it replaced names, and what killed builds left.
#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/rtl/Types.h"

// The upload folder, on a share (a folder) or on an FTP server. Names are relative to it, with "/"
// between folders. Each step answers whether it succeeded; Error() says why the last one did not.
class TReleaseTarget {
public:
    virtual ~TReleaseTarget() = default;
    // Where the release goes, for the log (never a password).
    virtual String Place() const = 0;
    // Enters the upload folder, made when missing.
    virtual bool Open() = 0;
    // Makes a new folder; false when it exists.
    virtual bool MakeFolder(const String& Name) = 0;
    enum class TRead { rdRead, rdMissing, rdFailed };
    virtual TRead ReadText(const String& Name, String& Text) = 0;
    // A new file with Text.
    virtual bool WriteText(const String& Name, const String& Text) = 0;
    // Replaces To, a file or an empty folder, never writing through a link there. A switch outlasts
    // a crash once the rename returns; a lock need not, as a crash ends its owner with it.
    enum class TRename { rnLock, rnSwitch };
    virtual bool Rename(const String& From, const String& To, TRename Kind) = 0;
    // The folders in the folder Name; none when it is missing.
    virtual bool ListFolders(const String& Name, std::vector<String>& Folders) = 0;
    // Removes the folder with its files, never following a link.
    virtual bool RemoveFolder(const String& Name) = 0;
    const String& Error() const { return FError; }

    // Asked while a step waits on the network: true ends the step. The steps of a clean-up set a
    // grace period in which it answers false, so that they can finish after a cancel.
    std::function<bool()> Cancelled;

protected:
    bool Fail(const String& Why) {
        FError = Why;
        return false;
    }
    String FError;
};

std::unique_ptr<TReleaseTarget> FolderReleaseTarget(const String& Folder);
struct TFtpLogin {
    String Host;
    Integer Port = 21;
    String User;
    String Password;
    String Folder;
    bool Passive = false;
};
std::unique_ptr<TReleaseTarget> FtpReleaseTarget(const TFtpLogin& Login);
// "ftp://user@host:port/folder", as the log names an FTP folder (never with the password).
String FtpPlace(const String& User, const String& Host, Integer Port, const String& Folder);

class TReleasePublisher {
public:
    // ControlFile is the control file's name; a release folder is named when the publisher is made.
    TReleasePublisher(TReleaseTarget& Target, const String& ControlFile, std::function<bool()> Cancelled);
    ~TReleasePublisher();
    TReleasePublisher(const TReleasePublisher&) = delete;
    TReleasePublisher& operator=(const TReleasePublisher&) = delete;

    // "<control file without its extension>.releases/<UTC date>-<time>-<6 letters>": where the
    // files of this release go, relative to the upload folder.
    String ReleaseFolder() const { return FReleases + "/" + FRelease; }
    TReleaseTarget& Target() const { return FTarget; }

    // Opens the target and takes the release's lock; false, with the reason, when another build
    // holds it (or the target fails).
    bool Lock(String& Why);
    // Learns what the live control file names and makes this release's folder.
    bool Prepare(String& Why);
    // Puts the control file, and before it its signature when there is one, from the release
    // folder in place, once the lock is seen to be still this build's; begun, it goes on for a
    // second after a cancel.
    bool Switch(bool Signed, String& Why);
    // A folder that could not be removed, and why.
    struct TLeftFolder {
        String Folder;
        String Why;
    };
    // After the switch: removes the release folders no live control file names, keeping the one
    // the switch replaced. Answers what could not be removed.
    std::vector<TLeftFolder> RemoveOldReleases();
    // Before or without a switch: removes this release's folder. False when it is left.
    bool Discard();
    // Lets go of the release's lock (also when the publisher goes); false when it is left.
    bool Unlock();
    String LockFolder() const { return FReleases + "/lock"; }
    // Whether Switch put the signature, or the control file, in place (or may have, when the
    // server did not say).
    bool SignatureSwitched() const { return FSignatureSwitched; }
    bool SwitchTried() const { return FSwitchTried; }

private:
    String OwnerText() const;
    bool TakeLock(String& Why);
    // Whether the lock still holds this build's owner text.
    bool Holds();
    // Runs Step so that it may still wait on the network for a second after a cancel.
    bool WithGrace(const std::function<bool()>& Step);

    TReleaseTarget& FTarget;
    String FControlFile;
    String FReleases;
    String FRelease;
    String FToken;  // of this build's temporary names
    String FOwner;  // the text of this build's lock
    std::function<bool()> FCancelled;
    std::optional<std::chrono::steady_clock::time_point> FGraceEnd;
    bool FLocked = false;
    bool FPrepared = false;
    bool FSwitchTried = false;
    bool FSignatureSwitched = false;
    std::optional<std::set<String>> FKept;  // the release folders the live control file named
};

// Whether Name is a release folder's name: "yyyymmdd-hhnnss-" and 6 lower-case letters or digits.
bool IsReleaseFolderName(const String& Name);
// The release folders a control file's text names (its addresses lead into them).
std::set<String> ReleaseFoldersNamed(const String& ControlText);
