// The resource table that EndUpdateResource appends to a program file: the resources' bytes, a
// directory, and a fixed trailer that ends the file. Private to the resource functions.
#pragma once
#include <vector>

#include "platform/rtl/Types.h"
#include "platform/win/WinTypes.h"

// A resource type or name: an integer id, or an upper-case name.
struct TResKey {
    bool IsId = false;
    WORD Id = 0;
    String Name;

    // From a call's argument: MAKEINTRESOURCE(id), "#id" or a name.
    static TResKey FromParam(LPCSTR Param);
    // From a resource script word: also "RCDATA", "RT_RCDATA", ... for the standard types and a
    // bare number for an id.
    static TResKey FromScript(const String& Text);
    // As a call's argument, for EnumResourceNames; valid while this key lives.
    LPCSTR Param() const;
    bool operator==(const TResKey&) const = default;
};

struct TAppendedEntry {
    TResKey Type;
    TResKey Name;
    UInt64 Offset = 0;  // from the start of the file
    UInt64 Size = 0;
};

struct TAppendedTable {
    UInt64 ProgramSize = 0;  // where the program ends and the table begins
    std::vector<TAppendedEntry> Entries;
};

// Reads the table at the end of the open file; false when there is none or it is damaged.
bool ReadAppendedTable(int Fd, TAppendedTable& Table);

struct TNewResource {
    TResKey Type;
    TResKey Name;
    std::vector<Byte> Data;
};

// Writes the resources, their directory and the trailer at Fd's position, which is ProgramSize.
bool WriteAppendedTable(int Fd, UInt64 ProgramSize, const std::vector<TNewResource>& Resources);
