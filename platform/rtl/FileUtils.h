// Paths and files. Every path function accepts both '\' and '/' as separators; functions that
// touch the file system first pass the path through NormalizePath.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/rtl/Types.h"

class TStream;
struct TFindState;

inline constexpr char PathDelim = '/';

// ---------------------------------------------------------------------------------------------
// Path strings (no file system access). Positions and results keep the caller's separators.

bool IsPathDelimiter(const String& S, Integer Index);
String IncludeTrailingPathDelimiter(const String& S);  // "" gives "/"
String ExcludeTrailingPathDelimiter(const String& S);
String ExtractFileName(const String& FileName);
String ExtractFilePath(const String& FileName);  // keeps the trailing delimiter
String ExtractFileDir(const String& FileName);   // without it, except for a root
String ExtractFileExt(const String& FileName);   // with the dot; "" when there is none
String ExtractFileDrive(const String& FileName); // "\\server\share" of a share path, else ""
String ChangeFileExt(const String& FileName, const String& Extension);

// The form of a path the file system understands: '\' becomes '/', and a share path
// "\\server\share\rest" (or "//server/share/rest") becomes UNCRoot() + "/server/share/rest".
// A drive letter has no meaning here: "C:\x" becomes the relative path "C:/x".
String NormalizePath(const String& FileName);
// The folder where shares are mounted; empty (the default) puts them under "/".
const String& UNCRoot();
void SetUNCRoot(const String& Value);

// An absolute, normalized path with "." and ".." resolved against the current folder.
String ExpandFileName(const String& FileName);
// DestName relative to the folder of BaseName (a file name; end it with a delimiter to name a
// folder). Both are expanded first.
String ExtractRelativePath(const String& BaseName, const String& DestName);

// '*' matches any run of characters, '?' one character, "[a-z]" and "[!a-z]" one character of or
// outside a set; letters match without regard to case.
bool MatchesMask(const String& FileName, const String& Mask);

// ---------------------------------------------------------------------------------------------
// The file system

bool FileExists(const String& FileName);        // a regular file (following links)
bool DirectoryExists(const String& Directory);
bool CreateDir(const String& Dir);               // one level
bool ForceDirectories(const String& Dir);        // every missing level
bool RemoveDir(const String& Dir);               // an empty folder
bool DeleteFile(const String& FileName);         // a file, never a folder
bool RenameFile(const String& OldName, const String& NewName);  // fails when NewName exists
String GetCurrentDir();
bool SetCurrentDir(const String& Dir);

Int64 FileSize(const String& FileName);  // -1 when the file is missing
// One read(2) of an open file, asked again when a signal interrupts it: 0 at the file's end, -1
// with errno on an error.
long ReadOnce(int Descriptor, void* Buffer, size_t Count);
// Times are local TDateTime values of the last modification.
bool FileAge(const String& FileName, TDateTime& FileDateTime);
TDateTime FileGetDate(const String& FileName);  // -1 when the file is missing
bool FileSetDate(const String& FileName, TDateTime Value);

// Attributes. Linux stand-ins: hidden is a name starting with '.', read-only is the lack of write
// permission, a regular file carries faArchive, anything that is neither file nor folder faSysFile.
inline constexpr Integer faReadOnly = 0x01;
inline constexpr Integer faHidden = 0x02;
inline constexpr Integer faSysFile = 0x04;
inline constexpr Integer faVolumeID = 0x08;
inline constexpr Integer faDirectory = 0x10;
inline constexpr Integer faArchive = 0x20;
inline constexpr Integer faNormal = 0x80;
inline constexpr Integer faAnyFile = 0x1FF;

Integer FileGetAttr(const String& FileName);  // -1 when missing
// Only faReadOnly can be changed; answers 0 or the system's error number.
Integer FileSetAttr(const String& FileName, Integer Attr);

// Listing a folder. FindFirst and FindNext answer 0 when Rec holds an entry, otherwise an error
// number (2: file not found, 18: no more files). Entries with faHidden, faSysFile or faDirectory
// are listed only when Attr asks for them; "." and ".." are listed with folders, as the platform
// does. Names match without regard to letter case; a name without wildcards that is the very name
// of an entry finds that entry alone, without listing the folder.
struct TSearchRec {
    Integer Time = 0;         // DOS date and time
    Int64 Size = 0;
    Integer Attr = 0;
    String Name;
    Integer ExcludeAttr = 0;
    TDateTime TimeStamp = 0;  // local time
    std::shared_ptr<TFindState> FindHandle;
};

Integer FindFirst(const String& Path, Integer Attr, TSearchRec& Rec);
Integer FindNext(TSearchRec& Rec);
void FindClose(TSearchRec& Rec);

// ---------------------------------------------------------------------------------------------
// Atomic saves: every file the system writes goes through these. The content is written to a
// private temporary file in the target's folder, flushed to disk and renamed over the target,
// which keeps its permissions (a symbolic link is written through; a file that may not be written
// is refused). On any failure the temporary file is removed, the target is left as it was and an
// exception is raised (the writer's own, or EFCreateError/EWriteError).
void SaveFileAtomically(const String& FileName, const std::function<void(TStream&)>& Write);
void SaveFileAtomically(const String& FileName, std::string_view Bytes);

// One file of an atomic save on its way.
struct TAtomicSave {
    String FileName;  // as the caller named it (a batch keeps it empty where the Target names the file)
    String Target;    // what the rename replaces
    String Temp;      // the file written: empty when that is the Target itself, written in place
    int Handle = -1;  // open until flushed (a batch closes it once written)
};

// Atomic saves of many files that wait for the disk once: Save writes each file's temporary copy
// (as SaveFileAtomically does, raising the same errors); Commit flushes them all (with one flush of
// each file system they lie on, not one a file), then renames each over its target in order and
// answers how many are in place. When that is not all of them, Error says why the next one is not,
// and it and the rest are removed, as are files never committed. New files of one batch take the
// permissions that the umask gave when its first file was saved.
// A Save InPlace, for a folder that no one reads before the batch is committed, writes a new file
// under its own name at once (a taken name goes the usual way); a failed Commit or a Discard
// removes it as it would a temporary file.
class TAtomicSaveBatch {
public:
    TAtomicSaveBatch() = default;
    ~TAtomicSaveBatch();
    TAtomicSaveBatch(const TAtomicSaveBatch&) = delete;
    TAtomicSaveBatch& operator=(const TAtomicSaveBatch&) = delete;

    void Save(const String& FileName, const std::function<void(TStream&)>& Write, bool InPlace = false);
    size_t Commit(String& Error);
    // Whether a file of that name waits in the batch.
    bool Holds(const String& FileName);

private:
    void Discard();

    std::deque<TAtomicSave> FFiles;  // grows without moving what it holds: a batch can be large
    // The names of FFiles, so that Holds looks at none of them: made at the first Holds, since a
    // batch that is only committed or discarded never needs them.
    std::optional<std::unordered_set<String>> FNames;
    std::optional<unsigned> FNewFileMode;  // of the files it makes, taken with the first
};

// The system's text for an errno value.
String OSErrorMessage(int ErrorCode);
