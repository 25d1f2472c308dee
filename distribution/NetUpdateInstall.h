// The install step of an update run. Every file of a run is first made complete in the client's
// private staging folder; TUpdateInstall then puts them all in place, or none of them.
#pragma once
#include <vector>

#include "platform/rtl/Types.h"

class TUpdateInstall {
public:
    TUpdateInstall() = default;
    ~TUpdateInstall();
    TUpdateInstall(const TUpdateInstall&) = delete;
    TUpdateInstall& operator=(const TUpdateInstall&) = delete;

    // Staged (a complete file) takes the place of Target at the commit; of two files for one
    // target the later wins.
    void Add(const String& Staged, const String& Target);
    size_t Count() const { return FFiles.size(); }
    // Brings every file beside its target under a temporary name (making missing folders), flushes
    // the file systems once, then replaces the targets in order, each replaced file kept under a
    // second name until all are in. True when every file is in place; otherwise the targets are as
    // they were (what was replaced is taken back) and FailedTarget and Failure say where and why.
    // A link at a target is replaced like a file, never written through.
    bool Commit();
    const String& FailedTarget() const { return FFailedTarget; }
    const String& Failure() const { return FFailure; }

private:
    struct TFile {
        String Staged, Target;  // as given
        String Temp;            // beside the target, until it takes its place
        String Backup;          // the file it replaced, until the commit ends
        bool Placed = false;
    };
    bool Fail(const TFile& File, const String& Why);
    // Makes the missing levels of Folder, noting each; false with Why set.
    bool MakeFolders(const String& Folder, String& Why);
    bool BringBeside(TFile& File, std::vector<String>& FileSystems);
    bool Place(TFile& File);
    // Puts back what the files placed so far replaced; answers what could not be put back.
    String TakeBack();
    // Removes the temporary and backup files and, after a failure, the folders the commit made.
    void Clean(bool Failed);

    std::vector<TFile> FFiles;
    std::vector<String> FMadeFolders;  // in the order they were made
    String FFailedTarget, FFailure;
};

// Removes Folder with everything in it, holding a handle on each folder it empties: a link inside
// is removed, never followed.
void RemoveFolderTree(const String& Folder);
