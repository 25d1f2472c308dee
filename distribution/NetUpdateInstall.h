// The install step of an update run. Every file of a run is first made complete in the client's
// private staging folder; TUpdateInstall then puts them all in place, or none of them.
#pragma once
#include <utility>
#include <vector>

#include "platform/rtl/Types.h"

class TUpdateInstall {
public:
    // Journal, when given, is the file in which the commit notes what it does, so that a commit
    // cut short (the process killed) can be finished or undone by Recover.
    explicit TUpdateInstall(String Journal = {}) : FJournal(std::move(Journal)) {}
    ~TUpdateInstall();
    TUpdateInstall(const TUpdateInstall&) = delete;
    TUpdateInstall& operator=(const TUpdateInstall&) = delete;

    // Staged (a complete file) takes the place of Target at the commit; of two files for one
    // target the later wins.
    void Add(const String& Staged, const String& Target);
    // Every file below the folder Staged takes its place below TargetFolder (ending in a separator).
    void AddTree(const String& Staged, const String& TargetFolder);
    size_t Count() const { return FFiles.size(); }
    // Brings every file beside its target under a temporary name (making missing folders), flushes
    // the file systems once, then replaces the targets in order, each replaced file kept under a
    // second name until all are in. True when every file is in place; otherwise the targets are as
    // they were (what was replaced is taken back) and FailedTarget and Failure say where and why.
    // A link at a target is replaced like a file, never written through. With a journal, the names
    // of the targets, temporary files and backups are written to it (flushed) before the first
    // file is made, and it notes when every file is ready and when the commit is undone; it is
    // removed at the end.
    bool Commit();
    // Brings the files of a commit that its journal describes, cut short, to one whole state: all
    // in place when every file was ready, else all as they were; then removes the temporary files,
    // backups and made folders it lists, and the journal. Nothing to do without the journal.
    static void Recover(const String& Journal);
    const String& FailedTarget() const { return FFailedTarget; }
    const String& Failure() const { return FFailure; }

private:
    struct TFile {
        String Staged, Target;  // as given
        String Temp;            // beside the target, until it takes its place
        String Backup;          // the file it replaced, until the commit ends
        bool New = false;       // no file was at the target when the commit began
        bool Made = false;      // the temporary file was made
        bool Kept = false;      // the backup was made
        bool Placed = false;
    };
    bool Fail(const TFile& File, const String& Why);
    // Makes the missing levels of Folder, noting each; false with Why set.
    bool MakeFolders(const String& Folder, String& Why);
    // Names every file's temporary file and backup, and notes the folders that are missing.
    void Plan();
    // Writes the journal in State ("prepared", "ready" or "undo"); true without a journal.
    bool Note(const char* State);
    bool BringBeside(TFile& File, std::vector<String>& FileSystems);
    bool Place(TFile& File);
    // Puts back what the files placed so far replaced; answers what could not be put back.
    String TakeBack();
    // Removes the temporary and backup files and, after a failure, the folders the commit made.
    void Clean(bool Failed);

    String FJournal;
    std::vector<TFile> FFiles;
    std::vector<String> FMissingFolders;  // when planned, outermost first
    std::vector<String> FMadeFolders;     // in the order they were made
    String FFailedTarget, FFailure;
};

// The name of the journal of an install in its staging folder.
constexpr const char* InstallJournalName = "install.journal";
// Makes a new staging folder in Folder ("stage." and a unique ending, mode 0700) and answers its
// path with a trailing separator; empty, errno saying why, when it cannot be made. It is locked
// while the handle put in Lock is open (see MakeLockedFolder): in a folder that outlives its
// owner, a staging folder so says that the install in it goes on.
String MakeStagingFolder(const String& Folder, int& Lock);
// The same, for a folder that is itself locked while its owner lives: the staging folder is not.
String MakeStagingFolder(const String& Folder);
// Takes the hand-over to a restart program in Folder from before its record is written there: in a
// folder that the next client settles (see RecoverCutInstalls), a staging folder that stays locked
// while the handle answered, which the restart program inherits, is open. -1 where Folder is not
// settled or no staging folder can be made; the folder made stays for the next client to remove.
int HoldHandOver(const String& Folder);
// Finishes or undoes the install cut short in each staging folder in Folder whose lock is free (its
// owner, a client or the restart program it handed over to, has ended), and removes that staging
// folder. True when no install goes on in Folder any more; false, doing nothing, when Folder is not
// this user's own.
bool RecoverCutInstalls(const String& Folder);

// The text of FileName when it is a regular file of this user's own, read without following a
// link at its name; empty otherwise.
String ReadOwnFile(const String& FileName);

// Removes Folder with everything in it, holding a handle on each folder it empties: a link inside
// is removed, never followed.
void RemoveFolderTree(const String& Folder);
