#include "platform/win/ResourceTable.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <map>

#include "platform/rtl/SysUtils.h"
#include "platform/win/Resources.h"

namespace {

constexpr char Magic[8] = {'S', 'W', 'R', 'S', 'R', 'C', '0', '1'};
constexpr size_t TrailerSize = 32;  // magic, program size, directory offset, count, reserved

void PutInteger(std::vector<Byte>& Out, UInt64 Value, int Bytes) {
    for (int I = 0; I < Bytes; ++I) Out.push_back(Byte(Value >> (8 * I)));
}

void PutKey(std::vector<Byte>& Out, const TResKey& Key) {
    Out.push_back(Key.IsId ? 1 : 0);
    if (Key.IsId) {
        PutInteger(Out, Key.Id, 2);
    } else {
        PutInteger(Out, Key.Name.size(), 2);
        Out.insert(Out.end(), Key.Name.begin(), Key.Name.end());
    }
}

// Reads little-endian fields from a buffer, failing once past its end.
class TReader {
public:
    TReader(const Byte* Data, size_t Size) : FData(Data), FSize(Size) {}
    bool Integer(UInt64& Value, int Bytes) {
        if (FPos + size_t(Bytes) > FSize) return false;
        Value = 0;
        for (int I = 0; I < Bytes; ++I) Value |= UInt64(FData[FPos++]) << (8 * I);
        return true;
    }
    bool Key(TResKey& Key) {
        UInt64 IsId = 0, Value = 0;
        if (!Integer(IsId, 1) || !Integer(Value, 2)) return false;
        Key.IsId = IsId != 0;
        if (Key.IsId) {
            Key.Id = WORD(Value);
            return true;
        }
        if (FPos + Value > FSize) return false;
        Key.Name.assign(reinterpret_cast<const char*>(FData + FPos), size_t(Value));
        FPos += size_t(Value);
        return true;
    }

private:
    const Byte* FData;
    size_t FSize;
    size_t FPos = 0;
};

bool ReadAt(int Fd, void* Buffer, size_t Count, UInt64 Offset) {
    auto* Out = static_cast<Byte*>(Buffer);
    while (Count > 0) {
        const ssize_t Got = ::pread(Fd, Out, Count, off_t(Offset));
        if (Got <= 0) return false;
        Out += Got;
        Count -= size_t(Got);
        Offset += UInt64(Got);
    }
    return true;
}

bool WriteAll(int Fd, const std::vector<Byte>& Data) {
    size_t Done = 0;
    while (Done < Data.size()) {
        const ssize_t Written = ::write(Fd, Data.data() + Done, Data.size() - Done);
        if (Written <= 0) return false;
        Done += size_t(Written);
    }
    return true;
}

const std::map<String, WORD>& StandardTypes() {
    static const std::map<String, WORD> Types = {
        {"CURSOR", 1},  {"BITMAP", 2},        {"ICON", 3},         {"MENU", 4},
        {"DIALOG", 5},  {"STRING", 6},        {"FONTDIR", 7},      {"FONT", 8},
        {"ACCELERATOR", 9}, {"RCDATA", 10},   {"MESSAGETABLE", 11}, {"GROUP_CURSOR", 12},
        {"GROUP_ICON", 14}, {"VERSION", 16},  {"ANICURSOR", 21},   {"ANIICON", 22},
        {"HTML", 23},   {"MANIFEST", 24},
    };
    return Types;
}

bool ParseId(const String& Digits, WORD& Id) {
    if (Digits.empty() || Digits.size() > 5) return false;
    for (const char Ch : Digits)
        if (Ch < '0' || Ch > '9') return false;
    const unsigned long Value = std::stoul(Digits);
    if (Value > 0xFFFF) return false;
    Id = WORD(Value);
    return true;
}

TResKey IdKey(WORD Id) { return TResKey{true, Id, {}}; }

}  // namespace

TResKey TResKey::FromParam(LPCSTR Param) {
    if (IS_INTRESOURCE(Param)) return IdKey(WORD(reinterpret_cast<UINT_PTR>(Param)));
    WORD Id = 0;
    if (Param[0] == '#' && ParseId(Param + 1, Id)) return IdKey(Id);
    return TResKey{false, 0, UpperCase(Param)};
}

TResKey TResKey::FromScript(const String& Text) {
    String Upper = UpperCase(Text);
    if (StartsStr("RT_", Upper)) Upper.erase(0, 3);
    const auto Standard = StandardTypes().find(Upper);
    if (Standard != StandardTypes().end()) return IdKey(Standard->second);
    WORD Id = 0;
    if (ParseId(Text, Id)) return IdKey(Id);
    return FromParam(Text.c_str());
}

LPCSTR TResKey::Param() const { return IsId ? MAKEINTRESOURCE(Id) : Name.c_str(); }

bool ReadAppendedTable(int Fd, TAppendedTable& Table) {
    struct stat Info {};
    if (::fstat(Fd, &Info) != 0 || UInt64(Info.st_size) < TrailerSize) return false;
    const UInt64 FileSize = UInt64(Info.st_size);
    Byte Trailer[TrailerSize];
    if (!ReadAt(Fd, Trailer, TrailerSize, FileSize - TrailerSize) ||
        std::memcmp(Trailer, Magic, sizeof(Magic)) != 0)
        return false;
    TReader Fields(Trailer + sizeof(Magic), TrailerSize - sizeof(Magic));
    UInt64 ProgramSize = 0, DirectoryOffset = 0, Count = 0;
    Fields.Integer(ProgramSize, 8);
    Fields.Integer(DirectoryOffset, 8);
    Fields.Integer(Count, 4);
    const UInt64 DirectoryEnd = FileSize - TrailerSize;
    if (ProgramSize > DirectoryOffset || DirectoryOffset > DirectoryEnd) return false;
    std::vector<Byte> Directory(size_t(DirectoryEnd - DirectoryOffset));
    if (!ReadAt(Fd, Directory.data(), Directory.size(), DirectoryOffset)) return false;
    TReader Reader(Directory.data(), Directory.size());
    Table.ProgramSize = ProgramSize;
    Table.Entries.clear();
    for (UInt64 I = 0; I < Count; ++I) {
        TAppendedEntry Entry;
        if (!Reader.Key(Entry.Type) || !Reader.Key(Entry.Name) || !Reader.Integer(Entry.Offset, 8) ||
            !Reader.Integer(Entry.Size, 8))
            return false;
        if (Entry.Offset < ProgramSize || Entry.Offset > DirectoryOffset ||
            Entry.Size > DirectoryOffset - Entry.Offset)
            return false;
        Table.Entries.push_back(std::move(Entry));
    }
    return true;
}

bool WriteAppendedTable(int Fd, UInt64 ProgramSize, const std::vector<TNewResource>& Resources) {
    std::vector<Byte> Directory;
    UInt64 Offset = ProgramSize;
    for (const TNewResource& Resource : Resources) {
        if (!WriteAll(Fd, Resource.Data)) return false;
        PutKey(Directory, Resource.Type);
        PutKey(Directory, Resource.Name);
        PutInteger(Directory, Offset, 8);
        PutInteger(Directory, Resource.Data.size(), 8);
        Offset += Resource.Data.size();
    }
    std::vector<Byte> Trailer(Magic, Magic + sizeof(Magic));
    PutInteger(Trailer, ProgramSize, 8);
    PutInteger(Trailer, Offset, 8);
    PutInteger(Trailer, Resources.size(), 4);
    PutInteger(Trailer, 0, 4);
    return WriteAll(Fd, Directory) && WriteAll(Fd, Trailer);
}
