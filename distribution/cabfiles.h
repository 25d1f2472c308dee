// TCABFile: packs a list of files into one cabinet archive, lists and extracts archives, and turns
// an archive into a self-extracting program, all through the cabinet library's FCI and FDI calls.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Collection.h"
#include "platform/core/Component.h"
#include "platform/cabinet/CabinetClient.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Types.h"

enum class TCompressionType { typNone, typMSZIP, typLZX };
// LZX window 15 to 21, in this order.
enum class TLZXMemory { lzxLowest, lzxLower, lzxLow, lzxMedium, lzxHigh, lzxHigher, lzxHighest };
enum class TProcessMode { pmContents, pmExtractAll, pmExtractFile, pmExtractSelected };

class ECABFileError : public Exception {
public:
    using Exception::Exception;
};

// The text for an FCI error code.
String CABErrorText(int ErrorCode);

class TCABFileEntry : public TCollectionItem {
public:
    explicit TCABFileEntry(TCollection* Collection);

    // For packing, the path of the file to pack; after a listing, the name stored in the archive.
    const String& Name() const { return FName; }
    void SetName(const String& Value) { FName = Value; }
    // The folder under which the file is stored in the archive.
    const String& RelPath() const { return FRelPath; }
    void SetRelPath(const String& Value) { FRelPath = Value; }
    Int64 Size() const { return FSize; }
    void SetSize(Int64 Value) { FSize = Value; }
    TDateTime Date() const { return FDate; }
    void SetDate(TDateTime Value) { FDate = Value; }
    // False when the archive held no date for the file.
    bool DateCorrect() const { return FDateCorrect; }
    void SetDateCorrect(bool Value) { FDateCorrect = Value; }
    bool Selected() const { return FSelected; }
    void SetSelected(bool Value) { FSelected = Value; }

    void Assign(TPersistent* Source) override;

private:
    String FName;
    String FRelPath;
    Int64 FSize = 0;
    TDateTime FDate = 0;
    bool FDateCorrect = true;
    bool FSelected = false;
};

class TCABFileContents : public TOwnedCollection {
public:
    explicit TCABFileContents(TPersistent* AOwner);

    TCABFileEntry* Add();
    // A new entry at Index.
    TCABFileEntry* Insert(Integer Index);
    TCABFileEntry* Items(Integer Index) const;
    void SetItems(Integer Index, TCABFileEntry* Value);

    // Names compare ignoring case.
    bool IsInList(const String& Name) const;
    bool IsSelected(const String& Name) const;
    void SelectAll();
    void SelectNone();

    void AddFolder(const String& FileSpec);
    // Every file (not folder) matching FileSpec, stored under RelativePath.
    void AddRelFolder(const String& FileSpec, const String& RelativePath);
    // Every file matching FileSpec; with SubDirectory, also in the matching folders below, stored
    // under RelativePath plus the folder names.
    void AddFiles(const String& FileSpec, const String& RelativePath, bool SubDirectory);

private:
    TCABFileEntry* NewEntry(const String& Name, const String& RelPath);
};

using TCompressProgressEvent = std::function<void(TObject* Sender, Int64 pos, Int64 tot)>;
using TDecompressProgressEvent = std::function<void(TObject* Sender, const String& FileName, Int64 pos, Int64 tot)>;
using TOverWriteFileEvent = std::function<void(TObject* Sender, const String& FileName, bool& Allow)>;

class TCABFile : public TComponent {
public:
    explicit TCABFile(TComponent* AOwner);
    ~TCABFile() override;

    TCABFileContents* CABFileContents() const { return FCABFileContents.get(); }
    void SetCABFileContents(TCABFileContents* Value);
    const String& CABFile() const { return FCABFile; }
    void SetCABFile(const String& Value) { FCABFile = Value; }
    TCompressionType CompressionType() const { return FCompressionType; }
    void SetCompressionType(TCompressionType Value) { FCompressionType = Value; }
    TLZXMemory LZXMemory() const { return FLZXMemory; }
    void SetLZXMemory(TLZXMemory Value) { FLZXMemory = Value; }
    const String& TargetPath() const { return FTargetPath; }
    void SetTargetPath(const String& Value) { FTargetPath = Value; }
    String Version() const;
    void SetVersion(const String&) {}  // read-only; assignments are ignored

    double CompressionRatio() const;
    Int64 CompressedSize() const { return FCompressedSize; }
    Int64 OriginalSize() const { return FOriginalSize; }
    bool ExtractRelative() const { return FExtractRelative; }
    void SetExtractRelative(bool Value) { FExtractRelative = Value; }

    // True when the archive was written; False when the cabinet library is missing.
    bool Compress();
    void GetContents();
    bool ExtractAll();
    bool ExtractSelected();
    bool ExtractFile(const String& FileName);
    bool ConvertToSFX();
    bool MakeSFX();

    TCompressProgressEvent OnCompressProgress;
    TDecompressProgressEvent OnDecompressProgress;
    TOverWriteFileEvent OnOverWriteFile;

private:
    friend struct TCABFileCallbacks;

    bool Process(TProcessMode Mode);
    void AddTotals(Int64 Compressed, Int64 Uncompressed);
    Int64 MeasureEntries() const;
    String StoredName(const TCABFileEntry& Entry) const;
    // The handle for the copy-file notice, or 0 to skip the file.
    std::intptr_t CopyFileNotice(const String& StoredName, Int64 Size, Word Date, Word Time);
    void FileWritten(Int64 Count);
    // Puts the finished file in place; false when that failed.
    bool FileClosed(Word Date, Word Time);

    std::unique_ptr<TCABFileContents> FCABFileContents;
    String FCABFile;
    TCompressionType FCompressionType = TCompressionType::typMSZIP;
    TLZXMemory FLZXMemory = TLZXMemory::lzxLowest;
    String FTargetPath;
    Int64 FCompressedSize = 0;
    Int64 FOriginalSize = 0;
    bool FExtractRelative = true;

    TProcessMode FProcessMode = TProcessMode::pmContents;
    String FFileToExtract;
    Int64 FRunningTotal = 0;
    String FCurrentFileName;
    Int64 FCurrentSize = 0;
    Int64 FCurrentWritten = 0;
    TCabMemberFiles FMembers;   // of the extraction under way
    bool FRefusedName = false;  // a stored name that would leave the target folder was skipped
};
