#include "platform/win/Version.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "platform/rtl/ByteOrder.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Every length read from a file is checked against this before anything is allocated.
constexpr UInt64 MaxRecordSize = 0xFFFF;

// Bounds-checked little-endian reads from an open file.
class TFileReader {
public:
    explicit TFileReader(const String& FileName)
        : FHandle(open(NativePath(FileName).c_str(), O_RDONLY | O_CLOEXEC)) {
        struct stat Info {};
        if (FHandle >= 0 && fstat(FHandle, &Info) == 0 && S_ISREG(Info.st_mode)) FSize = UInt64(Info.st_size);
    }
    ~TFileReader() {
        if (FHandle >= 0) close(FHandle);
    }
    TFileReader(const TFileReader&) = delete;
    TFileReader& operator=(const TFileReader&) = delete;

    bool Opened() const { return FHandle >= 0; }
    // Headers are read a field at a time: the block of the file around the last field read is
    // kept, so that the fields near one another cost one read of the file between them.
    bool Read(UInt64 Offset, void* Buffer, UInt64 Count) const {
        if (Offset > FSize || Count > FSize - Offset) return false;
        if (Count == 0) return true;  // the buffer of an empty record may be null
        const UInt64 Block = Offset - Offset % BlockSize;
        if (Offset + Count > Block + BlockSize) return pread(FHandle, Buffer, Count, off_t(Offset)) == ssize_t(Count);
        if (Block != FBlockAt) {
            const UInt64 Length = std::min(BlockSize, FSize - Block);
            FBlockAt = NoBlock;
            if (pread(FHandle, FBlock, Length, off_t(Block)) != ssize_t(Length)) return false;
            FBlockAt = Block;
        }
        std::memcpy(Buffer, FBlock + (Offset - Block), Count);
        return true;
    }
    std::optional<std::vector<BYTE>> Bytes(UInt64 Offset, UInt64 Count) const {
        if (Count > MaxRecordSize) return std::nullopt;
        std::vector<BYTE> Result(Count);
        if (!Read(Offset, Result.data(), Count)) return std::nullopt;
        return Result;
    }
    template <typename T>
    std::optional<T> Get(UInt64 Offset) const {
        BYTE Raw[sizeof(T)];
        if (!Read(Offset, Raw, sizeof Raw)) return std::nullopt;
        UInt64 Value = 0;
        for (size_t I = sizeof Raw; I-- > 0;) Value = (Value << 8) | Raw[I];
        return T(Value);
    }

private:
    static constexpr UInt64 BlockSize = 1024, NoBlock = ~UInt64(0);
    int FHandle;
    UInt64 FSize = 0;
    mutable UInt64 FBlockAt = NoBlock;
    mutable BYTE FBlock[BlockSize];
};

// ---------------------------------------------------------------------------------------------
// Windows programs: the first RT_VERSION resource of the resource directory.

constexpr DWORD RT_VERSION_ID = 16;
constexpr DWORD SubdirectoryFlag = 0x80000000;

class TPeImage {
public:
    explicit TPeImage(const TFileReader& File) : FFile(File) {}

    std::optional<std::vector<BYTE>> VersionRecord() {
        if (FFile.Get<WORD>(0) != WORD(0x5A4D)) return std::nullopt;  // "MZ"
        const auto Header = FFile.Get<DWORD>(0x3C);
        if (!Header || FFile.Get<DWORD>(*Header) != DWORD(0x00004550)) return std::nullopt;  // "PE\0\0"
        const UInt64 Coff = UInt64(*Header) + 4;
        const auto Sections = FFile.Get<WORD>(Coff + 2);
        const auto OptionalSize = FFile.Get<WORD>(Coff + 16);
        const auto Magic = FFile.Get<WORD>(Coff + 20);
        if (!Sections || !OptionalSize || !Magic) return std::nullopt;
        FSectionTable = Coff + 20 + *OptionalSize;
        FSectionCount = *Sections;
        const UInt64 Directories = Coff + 20 + (*Magic == 0x20B ? 112 : 96);
        const auto DirectoryCount = FFile.Get<DWORD>(Directories - 4);
        const auto ResourceRva = FFile.Get<DWORD>(Directories + 2 * 8);
        if (!DirectoryCount || *DirectoryCount < 3 || !ResourceRva || *ResourceRva == 0) return std::nullopt;
        const auto Base = OffsetOf(*ResourceRva);
        if (!Base) return std::nullopt;
        FResources = *Base;

        const auto Names = Entry(FResources, [](DWORD Name, DWORD Data) {
            return Name == RT_VERSION_ID && (Data & SubdirectoryFlag);
        });
        const auto Languages = Names ? Entry(*Names, [](DWORD, DWORD Data) { return bool(Data & SubdirectoryFlag); })
                                     : std::nullopt;
        const auto Data = Languages ? Entry(*Languages, [](DWORD, DWORD Data) { return !(Data & SubdirectoryFlag); })
                                    : std::nullopt;
        if (!Data) return std::nullopt;
        const auto Rva = FFile.Get<DWORD>(*Data);
        const auto Size = FFile.Get<DWORD>(*Data + 4);
        const auto Offset = Rva ? OffsetOf(*Rva) : std::nullopt;
        return Offset && Size ? FFile.Bytes(*Offset, *Size) : std::nullopt;
    }

private:
    // The file offset of a relative virtual address, through the section that holds it.
    std::optional<UInt64> OffsetOf(DWORD Rva) const {
        for (DWORD I = 0; I < FSectionCount; ++I) {
            const UInt64 Section = FSectionTable + UInt64(I) * 40;
            const auto VirtualSize = FFile.Get<DWORD>(Section + 8);
            const auto Address = FFile.Get<DWORD>(Section + 12);
            const auto RawSize = FFile.Get<DWORD>(Section + 16);
            const auto RawOffset = FFile.Get<DWORD>(Section + 20);
            if (!VirtualSize || !Address || !RawSize || !RawOffset) return std::nullopt;
            const DWORD Extent = std::max(*VirtualSize, *RawSize);
            if (Rva >= *Address && Rva - *Address < Extent && Rva - *Address < *RawSize)
                return UInt64(*RawOffset) + (Rva - *Address);
        }
        return std::nullopt;
    }

    // The target (subdirectory or data entry) of the first entry of a resource directory that
    // Accept takes.
    std::optional<UInt64> Entry(UInt64 Directory, const std::function<bool(DWORD, DWORD)>& Accept) const {
        const auto Named = FFile.Get<WORD>(Directory + 12);
        const auto Ids = FFile.Get<WORD>(Directory + 14);
        if (!Named || !Ids) return std::nullopt;
        for (DWORD I = 0; I < DWORD(*Named) + *Ids; ++I) {
            const auto Name = FFile.Get<DWORD>(Directory + 16 + UInt64(I) * 8);
            const auto Data = FFile.Get<DWORD>(Directory + 20 + UInt64(I) * 8);
            if (!Name || !Data) return std::nullopt;
            if (Accept(*Name, *Data)) return FResources + (*Data & ~SubdirectoryFlag);
        }
        return std::nullopt;
    }

    const TFileReader& FFile;
    UInt64 FSectionTable = 0;
    DWORD FSectionCount = 0;
    UInt64 FResources = 0;
};

// ---------------------------------------------------------------------------------------------
// Our own programs: the note of owner "Shipwright" and type 1 in a note section or segment.

constexpr DWORD SHT_NOTE_TYPE = 7;
constexpr DWORD PT_NOTE_TYPE = 4;
constexpr char NoteOwner[] = "Shipwright";
constexpr DWORD NoteType = 1;

UInt64 Align4(UInt64 Value) { return (Value + 3) & ~UInt64(3); }

std::optional<std::vector<BYTE>> FindNote(const TFileReader& File, UInt64 Offset, UInt64 Size) {
    for (UInt64 At = Offset; Size >= 12 && At <= Offset + Size - 12;) {
        const auto NameSize = File.Get<DWORD>(At);
        const auto DescSize = File.Get<DWORD>(At + 4);
        const auto Type = File.Get<DWORD>(At + 8);
        if (!NameSize || !DescSize || !Type) return std::nullopt;
        const UInt64 Desc = At + 12 + Align4(*NameSize);
        if (*NameSize == sizeof NoteOwner && *Type == NoteType) {
            char Name[sizeof NoteOwner];
            if (File.Read(At + 12, Name, sizeof Name) && std::memcmp(Name, NoteOwner, sizeof Name) == 0)
                return File.Bytes(Desc, *DescSize);
        }
        At = Desc + Align4(*DescSize);
    }
    return std::nullopt;
}

std::optional<std::vector<BYTE>> ElfVersionRecord(const TFileReader& File) {
    if (File.Get<DWORD>(0) != DWORD(0x464C457F)) return std::nullopt;  // "\x7F" "ELF"
    const auto Class = File.Get<BYTE>(4);
    if (!Class || (*Class != 1 && *Class != 2) || File.Get<BYTE>(5) != BYTE(1)) return std::nullopt;
    const bool Wide = *Class == 2;
    const auto Address = [&](UInt64 At) -> std::optional<UInt64> {
        if (Wide) return File.Get<UInt64>(At);
        const auto Value = File.Get<DWORD>(At);
        return Value ? std::optional<UInt64>(*Value) : std::nullopt;
    };
    // Section headers first; a file without them still has its note segments.
    struct TTable {
        std::optional<UInt64> Offset;
        std::optional<WORD> EntrySize, Count;
        DWORD NoteType;
        UInt64 OffsetField, SizeField;
    };
    const TTable Tables[] = {
        {Address(Wide ? 0x28 : 0x20), File.Get<WORD>(Wide ? 0x3A : 0x2E), File.Get<WORD>(Wide ? 0x3C : 0x30),
         SHT_NOTE_TYPE, UInt64(Wide ? 0x18 : 0x10), UInt64(Wide ? 0x20 : 0x14)},
        {Address(Wide ? 0x20 : 0x1C), File.Get<WORD>(Wide ? 0x36 : 0x2A), File.Get<WORD>(Wide ? 0x38 : 0x2C),
         PT_NOTE_TYPE, UInt64(Wide ? 0x08 : 0x04), UInt64(Wide ? 0x20 : 0x10)},
    };
    for (const auto& Table : Tables) {
        if (!Table.Offset || !Table.EntrySize || !Table.Count || *Table.Offset == 0) continue;
        for (WORD I = 0; I < *Table.Count; ++I) {
            const UInt64 Entry = *Table.Offset + UInt64(I) * *Table.EntrySize;
            const UInt64 TypeAt = Entry + (Table.NoteType == SHT_NOTE_TYPE ? 4 : 0);
            if (File.Get<DWORD>(TypeAt) != Table.NoteType) continue;
            const auto Offset = Address(Entry + Table.OffsetField);
            const auto Size = Address(Entry + Table.SizeField);
            if (!Offset || !Size) continue;
            if (auto Record = FindNote(File, *Offset, *Size)) return Record;
        }
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// The VS_VERSIONINFO tree

struct TNode {
    size_t Offset = 0;       // of the node in the record
    size_t End = 0;          // one past its last byte
    WORD ValueLength = 0;
    WORD Type = 0;
    String Key;
    size_t Value = 0;        // offset of the value
    size_t Children = 0;     // offset of the first child
};

std::u16string TextAt(const BYTE* Record, size_t Offset, size_t End) {
    std::u16string Text;
    for (size_t I = Offset; I + 1 < End; I += 2) {
        const char16_t C = char16_t(ReadLE16(Record + I));
        if (C == 0) break;
        Text += C;
    }
    return Text;
}

std::optional<TNode> NodeAt(const BYTE* Record, size_t Offset, size_t Limit) {
    if (Offset + 6 > Limit) return std::nullopt;
    TNode Node;
    Node.Offset = Offset;
    const WORD Length = ReadLE16(Record + Offset);
    if (Length < 6 || Offset + Length > Limit) return std::nullopt;
    Node.End = Offset + Length;
    Node.ValueLength = ReadLE16(Record + Offset + 2);
    Node.Type = ReadLE16(Record + Offset + 4);
    const std::u16string Key = TextAt(Record, Offset + 6, Node.End);
    Node.Key = UTF16ToUTF8(Key);
    Node.Value = std::min(Align4(Offset + 6 + (Key.size() + 1) * 2), Node.End);
    const size_t ValueBytes = Node.Type == 1 ? size_t(Node.ValueLength) * 2 : Node.ValueLength;
    Node.Children = std::min(Align4(Node.Value + ValueBytes), Node.End);
    return Node;
}

template <typename F>
void ForEachChild(const BYTE* Record, const TNode& Parent, F Visit) {
    for (size_t At = Parent.Children; At < Parent.End;) {
        const auto Child = NodeAt(Record, At, Parent.End);
        if (!Child) return;
        if (!Visit(*Child)) return;
        At = Align4(Child->End);
    }
}

size_t RecordLength(const BYTE* Block) { return ReadLE16(Block); }

// Where the UTF-8 form of a text value at Offset lives: after the record, three bytes per unit.
size_t TextSlot(size_t RecordSize, size_t Offset) { return RecordSize + Offset / 2 * 3; }

size_t BlockSize(size_t RecordSize) { return RecordSize + RecordSize / 2 * 3 + 4; }

void StoreTexts(BYTE* Block, size_t RecordSize, const TNode& Node) {
    if (Node.Type == 1 && Node.Value < Node.Children) {
        const String Text = UTF16ToUTF8(TextAt(Block, Node.Value, Node.End));
        std::memcpy(Block + TextSlot(RecordSize, Node.Value), Text.c_str(), Text.size() + 1);
    }
    ForEachChild(Block, Node, [&](const TNode& Child) {
        StoreTexts(Block, RecordSize, Child);
        return true;
    });
}

bool SameKey(const String& A, const String& B) { return SameText(A, B); }

}  // namespace

std::optional<std::vector<BYTE>> ReadVersionRecord(const String& FileName) {
    TFileReader File(FileName);
    if (!File.Opened()) return std::nullopt;
    auto Record = TPeImage(File).VersionRecord();
    if (!Record) Record = ElfVersionRecord(File);
    if (!Record || Record->size() < 6) return std::nullopt;
    const auto Root = NodeAt(Record->data(), 0, Record->size());
    if (!Root || Root->Key != "VS_VERSION_INFO") return std::nullopt;
    Record->resize(Root->End);
    return Record;
}

DWORD GetFileVersionInfoSize(LPCSTR lptstrFilename, DWORD* lpdwHandle) {
    if (lpdwHandle) *lpdwHandle = 0;
    const auto Record = ReadVersionRecord(lptstrFilename ? lptstrFilename : "");
    if (!Record) {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return 0;
    }
    return DWORD(BlockSize(Record->size()));
}

BOOL GetFileVersionInfo(LPCSTR lptstrFilename, DWORD, DWORD dwLen, LPVOID lpData) {
    const auto Record = ReadVersionRecord(lptstrFilename ? lptstrFilename : "");
    if (!Record) {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return FALSE;
    }
    if (!lpData || dwLen < BlockSize(Record->size())) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    auto* Block = static_cast<BYTE*>(lpData);
    std::memset(Block, 0, BlockSize(Record->size()));
    std::memcpy(Block, Record->data(), Record->size());
    StoreTexts(Block, Record->size(), *NodeAt(Block, 0, Record->size()));
    return TRUE;
}

BOOL VerQueryValue(LPCVOID pBlock, LPCSTR lpSubBlock, LPVOID* lplpBuffer, UINT* puLen) {
    if (!pBlock || !lpSubBlock || !lplpBuffer) return FALSE;
    auto* Block = static_cast<BYTE*>(const_cast<void*>(pBlock));  // the block is the caller's
    const size_t RecordSize = RecordLength(Block);
    auto Node = NodeAt(Block, 0, RecordSize);
    for (const String& Name : SplitString(lpSubBlock, "\\")) {
        if (Name.empty() || !Node) continue;
        std::optional<TNode> Found;
        ForEachChild(Block, *Node, [&](const TNode& Child) {
            if (SameKey(Child.Key, Name)) Found = Child;
            return !Found;
        });
        Node = Found;
    }
    if (!Node) return FALSE;
    if (Node->Type == 1 && Node->Value < Node->Children) {
        auto* Text = reinterpret_cast<char*>(Block + TextSlot(RecordSize, Node->Value));
        *lplpBuffer = Text;
        if (puLen) *puLen = UINT(std::strlen(Text) + 1);
        return TRUE;
    }
    *lplpBuffer = Block + Node->Value;
    if (puLen) *puLen = UINT(std::min<size_t>(Node->Type == 1 ? 0 : Node->ValueLength, Node->End - Node->Value));
    return TRUE;
}
