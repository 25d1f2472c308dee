// What the clients of the cabinet library share: file access through kernel32 handles in the shape
// of the platform's _lopen family (a handle travels as INT_PTR, -1 on failure), and the check that
// a stored name stays inside the folder it is extracted into.
#pragma once
#include "platform/cabinet/CabinetTypes.h"
#include "platform/rtl/Types.h"
#include "platform/win/Kernel32.h"

inline INT_PTR HandleValue(HANDLE Handle) { return reinterpret_cast<INT_PTR>(Handle); }
inline HANDLE FileHandle(INT_PTR Value) { return reinterpret_cast<HANDLE>(Value); }

// An existing file, with the access in the low bits of Mode (0 read, 1 write, 2 both).
INT_PTR CabOpenFile(const char* Path, int Mode);
UINT CabReadFile(INT_PTR Handle, void* Buffer, UINT Count);    // -1 on failure
UINT CabWriteFile(INT_PTR Handle, void* Buffer, UINT Count);   // -1 on failure
long CabSeekFile(INT_PTR Handle, long Distance, int Origin);   // the new position, -1 on failure
int CabCloseFile(INT_PTR Handle);                              // 0, or -1 on failure
// Sets the last-write time from a DOS date and time taken as local time (now when both are 0).
void CabSetFileDate(INT_PTR Handle, USHORT Date, USHORT Time);

// Relative, without "." or ".." parts, a drive or a share prefix or control characters; '\' and
// '/' both separate.
bool IsSafeStoredName(const String& Name);

// What an FDI error record's code means, for reports.
String FdiErrorText(int Code);

// One archive member on its way into a folder. It is written to a private temporary file beside
// its place and renamed over that place only when complete, so a failure leaves an installed file
// as it was. Folders below the target are created and entered without following links, and a link
// in the file's place is replaced, never written through.
class TCabMemberFile {
public:
    TCabMemberFile() = default;
    TCabMemberFile(const TCabMemberFile&) = delete;
    TCabMemberFile& operator=(const TCabMemberFile&) = delete;
    ~TCabMemberFile() { Discard(); }

    // Creates the folders of Relative ('/'-separated) below Folder and the temporary file; false
    // with Error() set.
    bool Create(const String& Folder, const String& Relative);
    INT_PTR Handle() const { return FHandle; }
    bool Active() const { return FHandle != -1; }
    // Dates the file (CabSetFileDate), closes it and puts it in place; false with Error() set.
    bool Commit(USHORT Date, USHORT Time);
    // Closes and removes an unfinished file.
    void Discard();
    // Removes an unfinished file whose handle the cabinet library already closed.
    void Abandon() {
        FHandle = -1;
        Discard();
    }
    const String& Error() const { return FError; }

private:
    bool Fail(const String& Why);

    int FFolder = -1;  // the folder the file goes into
    String FTempName, FFileName;
    INT_PTR FHandle = -1;
    String FError;
};

// Creates the folders of Relative ('/'-separated) below Folder as TCabMemberFile does; false with
// Error set.
bool CabForceFoldersBelow(const String& Folder, const String& Relative, String& Error);
