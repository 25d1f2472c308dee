#include "platform/cabinet/CabinetClient.h"

#include <algorithm>

#include "platform/rtl/DateUtils.h"

INT_PTR CabOpenFile(const char* Path, int Mode) {
    DWORD Access = (Mode & 3) == 1 ? GENERIC_WRITE : (Mode & 3) == 2 ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
    return HandleValue(CreateFileA(Path, Access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
}

INT_PTR CabCreateFile(const char* Path) {
    return HandleValue(
        CreateFileA(Path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
}

UINT CabReadFile(INT_PTR Handle, void* Buffer, UINT Count) {
    DWORD Done = 0;
    return ReadFile(FileHandle(Handle), Buffer, Count, &Done, nullptr) ? Done : static_cast<UINT>(-1);
}

UINT CabWriteFile(INT_PTR Handle, void* Buffer, UINT Count) {
    DWORD Done = 0;
    return WriteFile(FileHandle(Handle), Buffer, Count, &Done, nullptr) ? Done : static_cast<UINT>(-1);
}

long CabSeekFile(INT_PTR Handle, long Distance, int Origin) {
    LARGE_INTEGER Move, Position;
    Move.QuadPart = Distance;
    if (!SetFilePointerEx(FileHandle(Handle), Move, &Position, static_cast<DWORD>(Origin))) return -1;
    return static_cast<long>(Position.QuadPart);
}

int CabCloseFile(INT_PTR Handle) { return CloseHandle(FileHandle(Handle)) ? 0 : -1; }

void CabSetFileDate(INT_PTR Handle, USHORT Date, USHORT Time) {
    TDateTime Local;
    Integer Packed = (Integer(Date) << 16) | Time;
    if (Packed == 0 || !TryFileDateToDateTime(Packed, Local)) Local = Now();
    Int64 Value = DateTimeToFileTimeValue(LocalTimeToUniversal(Local));
    FILETIME Written{static_cast<DWORD>(Value), static_cast<DWORD>(Value >> 32)};
    SetFileTime(FileHandle(Handle), nullptr, nullptr, &Written);
}

bool IsSafeStoredName(const String& Name) {
    if (Name.empty() || Name[0] == '\\' || Name[0] == '/' || Name.find(':') != String::npos) return false;
    for (size_t Start = 0; Start <= Name.size();) {
        size_t End = std::min(Name.find_first_of("\\/", Start), Name.size());
        String Part = Name.substr(Start, End - Start);
        if (Part.empty() || Part == "." || Part == "..") return false;
        Start = End + 1;
    }
    return true;
}
