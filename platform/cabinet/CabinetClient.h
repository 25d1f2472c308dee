// What the clients of the cabinet library share: file access through kernel32 handles in the shape
// of the platform's _lopen family (a handle travels as INT_PTR, -1 on failure), and the check that
// a stored name stays inside the folder it is extracted into.
#pragma once
#include <sys/types.h>

#include <utility>
#include <vector>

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

// The members of one extraction on their way into a folder. Each is written to a private temporary
// file beside its place; a finished one waits there until PutInPlace puts them all in place after
// one flush of the file system, so that many small members wait for the disk once rather than each,
// and a member that fails leaves an installed file as it was. Folders below the target are created
// and entered without following links, and a link in a file's place is replaced, never written
// through.
class TCabMemberFiles {
public:
    TCabMemberFiles() = default;
    TCabMemberFiles(const TCabMemberFiles&) = delete;
    TCabMemberFiles& operator=(const TCabMemberFiles&) = delete;
    ~TCabMemberFiles();

    // Creates the folders of Relative ('/'-separated) below Folder and the temporary file of the
    // member; false with Error() set.
    bool Create(const String& Folder, const String& Relative);
    INT_PTR Handle() const { return FHandle; }
    bool Active() const { return FHandle != -1; }
    // Dates the member's file (CabSetFileDate) and closes it; it waits for PutInPlace.
    void Close(USHORT Date, USHORT Time);
    // Closes and removes an unfinished file.
    void Discard();
    // Removes an unfinished file whose handle the cabinet library already closed.
    void Abandon() {
        FHandle = -1;
        Discard();
    }
    // Flushes the finished members to disk and renames each over its place, in the order they
    // were finished; each that could not be placed is added to Failures as "name: why".
    void PutInPlace(std::vector<String>& Failures);
    const String& Error() const { return FError; }

private:
    struct TMember {
        String Folder, Below;      // its folder: Below ('/'-separated) inside Folder
        String TempName, FileName;
    };
    // Calls Act(folder handle, member) for each finished member, opening each folder once for a
    // run of members in it; a folder that cannot be opened is reported to Act with -1.
    template <typename TAct>
    void ForEachFinished(TAct&& Act);
    void CloseFolder();

    TMember FMember;  // the one being written
    int FFolder = -1;  // its folder, open until a member of another folder comes
    String FOpenFolder, FOpenBelow;  // which one that is
    INT_PTR FHandle = -1;
    String FError;
    std::vector<TMember> FFinished;
    std::vector<std::pair<dev_t, int>> FFileSystems;  // an open folder on each one the members lie on
};

// Creates the folders of Relative ('/'-separated) below Folder as TCabMemberFiles does; false with
// Error set.
bool CabForceFoldersBelow(const String& Folder, const String& Relative, String& Error);
