#include "platform/cabinet/Fci.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "platform/cabinet/BlockCompressors.h"
#include "platform/cabinet/CabFormat.h"
#include "platform/rtl/ByteOrder.h"
#include "platform/rtl/ScopeGuard.h"

namespace {

constexpr UINT ReadError = static_cast<UINT>(-1);
constexpr std::uint32_t MaxBlocksPerFolder = 65535;
constexpr std::uint64_t MaxCabinetSize = std::numeric_limits<std::int32_t>::max();

bool HasNonAscii(const char* Name) {
    for (; *Name; ++Name)
        if (static_cast<unsigned char>(*Name) >= 0x80) return true;
    return false;
}

struct TFolderRecord {
    std::uint32_t DataOffset;  // in the data file
    std::uint16_t BlockCount;
    TCOMP TypeCompress;
};

struct TFileRecord {
    std::uint32_t Size;
    std::uint32_t FolderOffset;
    std::uint16_t Folder;
    USHORT Date, Time, Attribs;
    std::string Name;
};

// Thrown inside the context; the entry points turn it into the error record.
struct TFciFailure {
    FCIERROR Code;
    int Type = 0;
};

}  // namespace

struct FCI_CONTEXT {
    ERF* Erf = nullptr;
    PFNFCIFILEPLACED FilePlaced = nullptr;
    PFNFCIFREE Free = nullptr;
    PFNFCIOPEN Open = nullptr;
    PFNFCIREAD Read = nullptr;
    PFNFCIWRITE Write = nullptr;
    PFNFCICLOSE Close = nullptr;
    PFNFCISEEK Seek = nullptr;
    PFNFCIDELETE Delete = nullptr;
    PFNFCIGETTEMPFILE GetTempFile = nullptr;
    CCAB Ccab;
    void* Pv = nullptr;

    // Compressed data blocks of every folder go to a temporary file until the cabinet is written.
    std::string DataFileName;
    INT_PTR DataFile = -1;
    std::uint64_t DataSize = 0;
    std::vector<TFolderRecord> Folders;
    std::vector<TFileRecord> Files;

    std::unique_ptr<TBlockCompressor> Compressor;  // set while a folder is open
    TCOMP FolderType = 0;
    std::uint64_t FolderUncompressed = 0;
    std::uint64_t FolderCompressed = 0;
    std::uint32_t FolderBlocks = 0;
    std::uint64_t FolderStart = 0;
    std::vector<std::uint8_t> Pending;

    int Err = 0;

    void Fail(FCIERROR Code) { throw TFciFailure{Code, Err}; }

    void WriteAll(INT_PTR File, const std::uint8_t* Data, std::size_t Size, FCIERROR Code) {
        if (Write(File, const_cast<std::uint8_t*>(Data), static_cast<UINT>(Size), &Err, Pv) != Size) Fail(Code);
    }

    void OpenDataFile() {
        char Name[CB_MAX_FILENAME] = {};
        if (!GetTempFile(Name, sizeof(Name), Pv)) Fail(FCIERR_TEMP_FILE);
        DataFile = Open(Name, _O_RDWR | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE, &Err, Pv);
        if (DataFile == -1) Fail(FCIERR_TEMP_FILE);
        DataFileName = Name;
        DataSize = 0;
    }

    void DropDataFile() {
        if (DataFile == -1) return;
        int Ignored = 0;
        Close(DataFile, &Ignored, Pv);
        Delete(DataFileName.data(), &Ignored, Pv);
        DataFile = -1;
    }

    // Hands the pending input to the compressor and writes the blocks it has completed.
    void EmitBlock(PFNFCISTATUS Status) {
        std::vector<TPackedBlock> Ready;
        if (!Compressor->Compress(Pending.data(), Pending.size(), Ready)) Fail(FCIERR_MCI_FAIL);
        Pending.clear();
        WriteBlocks(Ready, Status);
    }

    void WriteBlocks(const std::vector<TPackedBlock>& Ready, PFNFCISTATUS Status) {
        for (const TPackedBlock& Block : Ready) {
            if (FolderBlocks == MaxBlocksPerFolder) Fail(FCIERR_CAB_FORMAT_LIMIT);
            std::vector<std::uint8_t> Header;
            AppendLE32(Header, 0);
            AppendLE16(Header, static_cast<std::uint32_t>(Block.Bytes.size()));
            AppendLE16(Header, static_cast<std::uint32_t>(Block.Uncompressed));
            std::uint32_t Sum =
                CabChecksum(Header.data() + 4, 4, CabChecksum(Block.Bytes.data(), Block.Bytes.size(), 0));
            for (int I = 0; I < 4; ++I) Header[I] = static_cast<std::uint8_t>(Sum >> (8 * I));
            std::size_t Size = Header.size() + Block.Bytes.size();
            if (DataSize + Size > MaxCabinetSize) Fail(FCIERR_CAB_FORMAT_LIMIT);
            WriteAll(DataFile, Header.data(), Header.size(), FCIERR_TEMP_FILE);
            WriteAll(DataFile, Block.Bytes.data(), Block.Bytes.size(), FCIERR_TEMP_FILE);
            DataSize += Size;
            FolderCompressed += Size;
            ++FolderBlocks;
            if (Status && Status(statusFile, static_cast<ULONG>(Block.Bytes.size()),
                                 static_cast<ULONG>(Block.Uncompressed), Pv) == -1)
                Fail(FCIERR_USER_ABORT);
        }
    }

    void StartFolder(TCOMP TypeCompress) {
        if (DataFile == -1) OpenDataFile();
        if (Folders.size() == std::numeric_limits<std::uint16_t>::max()) Fail(FCIERR_CAB_FORMAT_LIMIT);
        Compressor = CreateBlockCompressor(TypeCompress);
        FolderType = TypeCompress;
        FolderUncompressed = FolderCompressed = 0;
        FolderBlocks = 0;
        FolderStart = DataSize;
    }

    void FlushFolder(PFNFCISTATUS Status) {
        if (!Compressor) return;
        if (!Pending.empty()) EmitBlock(Status);
        std::vector<TPackedBlock> Held;
        Compressor->Finish(Held);
        WriteBlocks(Held, Status);
        Folders.push_back({static_cast<std::uint32_t>(FolderStart), static_cast<std::uint16_t>(FolderBlocks), FolderType});
        Compressor.reset();
        if (Status && Status(statusFolder, static_cast<ULONG>(FolderCompressed), static_cast<ULONG>(FolderCompressed), Pv) == -1)
            Fail(FCIERR_USER_ABORT);
    }

    void AddFile(char* Source, char* Name, BOOL Execute, PFNFCISTATUS Status, PFNFCIGETOPENINFO OpenInfo,
                 TCOMP TypeCompress) {
        if (!IsSupportedCompression(TypeCompress)) Fail(FCIERR_BAD_COMPR_TYPE);
        if (Files.size() == CabMaxFiles || std::strlen(Name) >= CB_MAX_FILENAME) Fail(FCIERR_CAB_FORMAT_LIMIT);
        if (Compressor && (FolderType != TypeCompress || FolderCompressed >= Ccab.cbFolderThresh)) FlushFolder(Status);
        USHORT Date = 0, Time = 0, Attribs = 0;
        INT_PTR Input = OpenInfo(Source, &Date, &Time, &Attribs, &Err, Pv);
        if (Input == -1) Fail(FCIERR_OPEN_SRC);
        {
            // The source was only read: a failed close loses nothing and is no error of its own.
            const TScopeGuard CloseInput([&] {
                int Ignored = 0;
                Close(Input, &Ignored, Pv);
            });
            if (!Compressor) StartFolder(TypeCompress);
            TFileRecord Record{0, static_cast<std::uint32_t>(FolderUncompressed), static_cast<std::uint16_t>(Folders.size()),
                               Date, Time, static_cast<USHORT>(Attribs & (_A_RDONLY | _A_HIDDEN | _A_SYSTEM | _A_ARCH)), Name};
            if (Execute) Record.Attribs |= _A_EXEC;
            if (HasNonAscii(Name)) Record.Attribs |= _A_NAME_IS_UTF;
            std::uint64_t Size = CopyIntoFolder(Input, Status);
            Record.Size = static_cast<std::uint32_t>(Size);
            Files.push_back(std::move(Record));
        }
        if (FilePlaced) FilePlaced(&Ccab, Name, static_cast<long>(Files.back().Size), FALSE, Pv);
    }

    std::uint64_t CopyIntoFolder(INT_PTR Input, PFNFCISTATUS Status) {
        std::uint64_t Size = 0;
        for (;;) {
            std::size_t Used = Pending.size();
            Pending.resize(CabBlockSize);
            UINT Got = Read(Input, Pending.data() + Used, static_cast<UINT>(CabBlockSize - Used), &Err, Pv);
            if (Got == ReadError || Got > CabBlockSize - Used) {
                Pending.resize(Used);
                Fail(FCIERR_READ_SRC);
            }
            Pending.resize(Used + Got);
            Size += Got;
            FolderUncompressed += Got;
            if (FolderUncompressed > std::numeric_limits<std::uint32_t>::max()) Fail(FCIERR_CAB_FORMAT_LIMIT);
            if (Pending.size() == CabBlockSize) EmitBlock(Status);
            if (Got == 0) return Size;
        }
    }

    std::vector<std::uint8_t> Directory() const {
        std::size_t FilesSize = 0;
        for (const TFileRecord& F : Files) FilesSize += CabFileSize + F.Name.size() + 1;
        std::uint64_t DataStart = CabHeaderSize + CabFolderSize * Folders.size() + FilesSize;
        std::uint64_t Total = DataStart + DataSize;
        if (Total > MaxCabinetSize) throw TFciFailure{FCIERR_CAB_FORMAT_LIMIT};
        std::vector<std::uint8_t> Out;
        AppendLE32(Out, 0x4643534D);  // "MSCF"
        AppendLE32(Out, 0);
        AppendLE32(Out, static_cast<std::uint32_t>(Total));
        AppendLE32(Out, 0);
        AppendLE32(Out, static_cast<std::uint32_t>(CabHeaderSize + CabFolderSize * Folders.size()));
        AppendLE32(Out, 0);
        Out.push_back(CabVersionMinor);
        Out.push_back(CabVersionMajor);
        AppendLE16(Out, static_cast<std::uint32_t>(Folders.size()));
        AppendLE16(Out, static_cast<std::uint32_t>(Files.size()));
        AppendLE16(Out, 0);  // no previous or next cabinet, no reserved fields
        AppendLE16(Out, Ccab.setID);
        AppendLE16(Out, static_cast<std::uint32_t>(Ccab.iCab > 0 ? Ccab.iCab - 1 : 0));
        for (const TFolderRecord& Folder : Folders) {
            AppendLE32(Out, static_cast<std::uint32_t>(DataStart + Folder.DataOffset));
            AppendLE16(Out, Folder.BlockCount);
            AppendLE16(Out, Folder.TypeCompress);
        }
        for (const TFileRecord& F : Files) {
            AppendLE32(Out, F.Size);
            AppendLE32(Out, F.FolderOffset);
            AppendLE16(Out, F.Folder);
            AppendLE16(Out, F.Date);
            AppendLE16(Out, F.Time);
            AppendLE16(Out, F.Attribs);
            Out.insert(Out.end(), F.Name.begin(), F.Name.end());
            Out.push_back(0);
        }
        return Out;
    }

    // A fresh name beside the cabinet; the finished cabinet is renamed over the target.
    std::string PartialName(const std::string& Target) const {
        std::random_device Random;
        return Target + "." + std::to_string(Random()) + ".part";
    }

    void WriteCabinet(PFNFCISTATUS Status) {
        std::vector<std::uint8_t> Head = Directory();
        std::string Target = std::string(Ccab.szCabPath) + Ccab.szCab;
        std::string Partial = PartialName(Target);
        INT_PTR Cab = Open(Partial.data(), _O_RDWR | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE, &Err, Pv);
        if (Cab == -1) Fail(FCIERR_CAB_FILE);
        // Until it is renamed over the target, the partial cabinet goes whatever ends the write. Only
        // the close of a complete cabinet counts: its data may still be on the way to the disk.
        bool CabOpen = true, Placed = false;
        const TScopeGuard RemovePartial([&] {
            int Ignored = 0;
            if (CabOpen) Close(Cab, &Ignored, Pv);
            if (!Placed) Delete(Partial.data(), &Ignored, Pv);
        });
        WriteAll(Cab, Head.data(), Head.size(), FCIERR_CAB_FILE);
        CopyData(Cab);
        CabOpen = false;
        if (Close(Cab, &Err, Pv) == -1 || std::rename(Partial.c_str(), Target.c_str()) != 0) Fail(FCIERR_CAB_FILE);
        Placed = true;
        ULONG Size = static_cast<ULONG>(Head.size() + DataSize);
        if (Status) Status(statusCabinet, Size, Size, Pv);
    }

    void CopyData(INT_PTR Cab) {
        if (DataFile == -1) return;
        if (Seek(DataFile, 0, SEEK_SET, &Err, Pv) != 0) Fail(FCIERR_TEMP_FILE);
        std::vector<std::uint8_t> Buffer(1 << 16);
        for (std::uint64_t Left = DataSize; Left;) {
            UINT Want = static_cast<UINT>(std::min<std::uint64_t>(Left, Buffer.size()));
            if (Read(DataFile, Buffer.data(), Want, &Err, Pv) != Want) Fail(FCIERR_TEMP_FILE);
            WriteAll(Cab, Buffer.data(), Want, FCIERR_CAB_FILE);
            Left -= Want;
        }
    }

    void FlushCabinet(PFNFCISTATUS Status) {
        FlushFolder(Status);
        WriteCabinet(Status);
        DropDataFile();
        Folders.clear();
        Files.clear();
        ++Ccab.iCab;
    }
};

namespace {

template <typename TStep>
BOOL Guarded(HFCI Context, TStep Step) {
    if (!Context) return FALSE;
    try {
        Step();
        return TRUE;
    } catch (const TFciFailure& Failure) {
        *Context->Erf = {Failure.Code, Failure.Type, TRUE};
    } catch (const std::bad_alloc&) {
        *Context->Erf = {FCIERR_ALLOC_FAIL, 0, TRUE};
    }
    return FALSE;
}

}  // namespace

HFCI FCICreate(ERF* perf, PFNFCIFILEPLACED pfnfcifp, PFNFCIALLOC pfna, PFNFCIFREE pfnf, PFNFCIOPEN pfnopen,
               PFNFCIREAD pfnread, PFNFCIWRITE pfnwrite, PFNFCICLOSE pfnclose, PFNFCISEEK pfnseek,
               PFNFCIDELETE pfndelete, PFNFCIGETTEMPFILE pfnfcigtf, PCCAB pccab, void* pv) {
    if (!perf) return nullptr;
    *perf = {};
    if (!pfna || !pfnf || !pfnopen || !pfnread || !pfnwrite || !pfnclose || !pfnseek || !pfndelete || !pfnfcigtf ||
        !pccab) {
        *perf = {FCIERR_ALLOC_FAIL, 0, TRUE};
        return nullptr;
    }
    void* Memory = pfna(sizeof(FCI_CONTEXT));
    if (!Memory) {
        *perf = {FCIERR_ALLOC_FAIL, 0, TRUE};
        return nullptr;
    }
    auto* Context = new (Memory) FCI_CONTEXT{};
    Context->Erf = perf;
    Context->FilePlaced = pfnfcifp;
    Context->Free = pfnf;
    Context->Open = pfnopen;
    Context->Read = pfnread;
    Context->Write = pfnwrite;
    Context->Close = pfnclose;
    Context->Seek = pfnseek;
    Context->Delete = pfndelete;
    Context->GetTempFile = pfnfcigtf;
    Context->Ccab = *pccab;
    Context->Pv = pv;
    return Context;
}

BOOL FCIAddFile(HFCI hfci, char* pszSourceFile, char* pszFileName, BOOL fExecute, PFNFCIGETNEXTCABINET,
                PFNFCISTATUS pfnfcis, PFNFCIGETOPENINFO pfnfcigoi, TCOMP typeCompress) {
    return Guarded(hfci, [&] {
        if (!pszSourceFile || !pszFileName || !pfnfcigoi) throw TFciFailure{FCIERR_OPEN_SRC};
        hfci->AddFile(pszSourceFile, pszFileName, fExecute, pfnfcis, pfnfcigoi, typeCompress);
    });
}

BOOL FCIFlushFolder(HFCI hfci, PFNFCIGETNEXTCABINET, PFNFCISTATUS pfnfcis) {
    return Guarded(hfci, [&] { hfci->FlushFolder(pfnfcis); });
}

BOOL FCIFlushCabinet(HFCI hfci, BOOL, PFNFCIGETNEXTCABINET, PFNFCISTATUS pfnfcis) {
    return Guarded(hfci, [&] { hfci->FlushCabinet(pfnfcis); });
}

BOOL FCIDestroy(HFCI hfci) {
    if (!hfci) return FALSE;
    hfci->DropDataFile();
    PFNFCIFREE Free = hfci->Free;
    hfci->~FCI_CONTEXT();
    Free(hfci);
    return TRUE;
}
