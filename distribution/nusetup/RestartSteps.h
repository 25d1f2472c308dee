// The steps of the restart program nusetup (see main.cpp): its log, waiting for the application,
// putting each component in place in the current directory, and starting the application again.
#pragma once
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

void WaitForApplication(DWORD ProcessId, TRestartLog& Log);
// Puts the component Folder/Component in place in the current directory, as its kind says.
void PutInPlace(const String& Component, const String& Folder, TRestartLog& Log);
void RemoveHandOverFolder(const String& Folder, TRestartLog& Log);
void RestartApplication(const String& Application, const String& Params, TRestartLog& Log);
