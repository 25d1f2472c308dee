// The steps of the restart program nusetup (see main.cpp): its log, waiting for the application,
// putting the components in place in the current directory, and starting the application again.
#pragma once
#include "distribution/NetUpdateInstall.h"
#include "distribution/NetUpdateRecord.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/WinTypes.h"

class TRestartLog {
public:
    explicit TRestartLog(bool Enabled);
    void Add(const String& Line);
    bool Enabled() const { return !FFileName.empty(); }
    const String& FileName() const { return FFileName; }

private:
    String FFileName;
};

// Puts the components of the hand-over folder in place in the current directory as one switch:
// what each one brings is first made whole in a staging folder of the hand-over folder, then all
// of it takes its place together (TUpdateInstall, whose journal in the staging folder lets the
// next client finish the switch or undo it). The staging folder is locked while this program
// lives: a client takes it for abandoned only once the program has ended. A program
// (name.EXE) cannot be taken back: what came before it is put in place before it runs. Once a
// component cannot be made ready, nothing more is put in place or run.
class TRestartInstall {
public:
    TRestartInstall(const String& Folder, TRestartLog& Log);
    ~TRestartInstall();  // the staging folder goes
    TRestartInstall(const TRestartInstall&) = delete;
    TRestartInstall& operator=(const TRestartInstall&) = delete;

    // Makes what the component Folder/Component brings ready, as its kind says, or runs it.
    void Add(const String& Component);
    // Puts what is ready in place; false when nothing more is put in place.
    bool Commit();
    // Puts the rest in place together with the release's record, which the client left in the
    // folder, and writes that record: the release is recorded exactly when it is wholly in place.
    // A release kept out drops it.
    void Finish();

private:
    bool Prepare(const String& Component, const String& Source);
    void Stop(const String& Why);
    // A new name in the staging folder.
    String StagedName();
    bool AddCopy(const String& Source, const String& Target);
    bool CopyNew(const String& Component, const String& Source);
    bool ExtractCabinet(const String& Component, const String& Source);
    bool ApplyPatch(const String& Component, const String& Source);
    bool CopyListedFiles(const String& Component, const String& Source);
    bool Expand(const String& Component, const String& Source);
    void Execute(const String& Component, const String& Source);

    TRestartLog& FLog;
    String FFolder;             // the hand-over folder, with a separator at its end
    String FApplicationFolder;  // likewise
    int FStageLock = -1;        // the staging folder, open and locked
    String FStage;              // with a separator at its end; empty when it could not be made
    TUpdateInstall FInstall;
    Integer FStaged = 0;
    bool FStopped = false;
};

void WaitForApplication(DWORD ProcessId, TRestartLog& Log);
void RemoveHandOverFolder(const String& Folder, TRestartLog& Log);
void RestartApplication(const String& Application, const String& Params, TRestartLog& Log);
