// A minimal client of the cabinet library over POSIX file calls, for the library's own tests.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/cabinet/Fci.h"
#include "platform/cabinet/Fdi.h"

struct TCabEntry {
    std::string StoredName;
    std::string Content;
};

struct TCabWriteOptions {
    TCOMP TypeCompress = tcompTYPE_MSZIP;
    ULONG FolderThreshold = 900000;
    // Faults to inject into the callbacks.
    bool FailTempFile = false;
    bool FailSourceRead = false;
    bool AbortInStatus = false;
    bool MissingSource = false;
    bool FailCabinetWrite = false;  // the partial cabinet's writes
    bool FailCabinetClose = false;
};

// Writes the entries (their contents staged as files in SourceFolder) into CabPath; False with Erf
// filled when the library fails.
bool WriteCabinet(const std::string& CabPath, const std::string& SourceFolder, const std::vector<TCabEntry>& Entries,
                  const TCabWriteOptions& Options, ERF& Erf);

// Extracts every file of CabPath into memory; False with Erf filled when the library fails.
bool ReadCabinet(const std::string& CabPath, std::map<std::string, std::string>& Files, ERF& Erf);

// FDIIsCabinet on the file.
bool IsCabinetFile(const std::string& Path, FDICABINETINFO& Info);
