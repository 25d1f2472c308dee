#include "platform/win/Registry.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileStamp.h"
#include "platform/rtl/Streams.h"
#include "platform/win/Synch.h"

namespace {

// ---------------------------------------------------------------------------------------------
// The tree of one hive

struct TValue {
    String Name;
    DWORD Type = REG_NONE;
    std::vector<BYTE> Data;
};

struct TNode {
    String Name;
    std::vector<TValue> Values;                 // in the order of creation
    std::vector<std::unique_ptr<TNode>> Keys;   // sorted without regard to case
};

char FoldCase(char C) { return (C >= 'A' && C <= 'Z') ? char(C - 'A' + 'a') : C; }

int CompareNames(const String& A, const String& B) {
    const size_t Count = std::min(A.size(), B.size());
    for (size_t I = 0; I < Count; ++I) {
        const char X = FoldCase(A[I]), Y = FoldCase(B[I]);
        if (X != Y) return static_cast<unsigned char>(X) < static_cast<unsigned char>(Y) ? -1 : 1;
    }
    return A.size() == B.size() ? 0 : (A.size() < B.size() ? -1 : 1);
}

bool SameName(const String& A, const String& B) { return CompareNames(A, B) == 0; }

bool NameBefore(const std::unique_ptr<TNode>& Key, const String& Name) { return CompareNames(Key->Name, Name) < 0; }

// The place of Name among the sorted keys of Parent.
auto KeyPlace(TNode& Parent, const String& Name) {
    return std::lower_bound(Parent.Keys.begin(), Parent.Keys.end(), Name, NameBefore);
}

TNode* FindKey(TNode& Parent, const String& Name) {
    const auto Place = KeyPlace(Parent, Name);
    return Place != Parent.Keys.end() && SameName((*Place)->Name, Name) ? Place->get() : nullptr;
}

TNode& AddKey(TNode& Parent, const String& Name) {
    auto Key = std::make_unique<TNode>();
    Key->Name = Name;
    return **Parent.Keys.insert(KeyPlace(Parent, Name), std::move(Key));
}

TValue* FindValue(TNode& Key, const String& Name) {
    for (auto& Value : Key.Values)
        if (SameName(Value.Name, Name)) return &Value;
    return nullptr;
}

using TKeyPath = std::vector<String>;

// As on the platform, a key lies at most 512 keys deep: a deeper one is neither made nor read.
constexpr size_t MaxKeyDepth = 512;

TKeyPath SplitKeyPath(const char* Path) {
    TKeyPath Result;
    std::stringstream Stream(Path ? Path : "");
    String Part;
    while (std::getline(Stream, Part, '\\'))
        if (!Part.empty()) Result.push_back(Part);
    return Result;
}

TNode* Walk(TNode& Root, const TKeyPath& Path) {
    TNode* Node = &Root;
    for (const auto& Name : Path)
        if (!(Node = FindKey(*Node, Name))) return nullptr;
    return Node;
}

// ---------------------------------------------------------------------------------------------
// The hive file: a header line, then "K" lines, each naming a key by its whole path and followed
// by the key's "V" lines. Reading a key's line makes its parents, so only the root, keys with
// values and keys without sub-keys have a line: a hive is written in the size it was read. Every
// name and data field starts with ':' so that empty fields stay visible; names are %-escaped, data
// is hex.

constexpr const char* FileHeader = "SHIPWRIGHT-REGISTRY 1";

String EscapeName(const String& Name) {
    String Result = ":";
    for (unsigned char C : Name) {
        if (C <= 0x20 || C == '%' || C == 0x7F) {
            char Hex[4];
            std::snprintf(Hex, sizeof Hex, "%%%02X", C);
            Result += Hex;
        } else {
            Result += char(C);
        }
    }
    return Result;
}

int HexDigit(char C) {
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    return -1;
}

bool UnescapeName(const String& Field, String& Name) {
    if (Field.empty() || Field[0] != ':') return false;
    Name.clear();
    for (size_t I = 1; I < Field.size(); ++I) {
        if (Field[I] != '%') {
            Name += Field[I];
            continue;
        }
        if (I + 2 >= Field.size()) return false;
        const int High = HexDigit(Field[I + 1]), Low = HexDigit(Field[I + 2]);
        if (High < 0 || Low < 0) return false;
        Name += char(High * 16 + Low);
        I += 2;
    }
    return true;
}

String EncodeData(const std::vector<BYTE>& Data) {
    static const char Digits[] = "0123456789abcdef";
    String Result = ":";
    for (BYTE B : Data) {
        Result += Digits[B >> 4];
        Result += Digits[B & 15];
    }
    return Result;
}

bool DecodeData(const String& Field, std::vector<BYTE>& Data) {
    if (Field.empty() || Field[0] != ':' || Field.size() % 2 == 0) return false;
    Data.clear();
    for (size_t I = 1; I < Field.size(); I += 2) {
        const int High = HexDigit(Field[I]), Low = HexDigit(Field[I + 1]);
        if (High < 0 || Low < 0) return false;
        Data.push_back(BYTE(High * 16 + Low));
    }
    return true;
}

String JoinKeyPath(const TKeyPath& Path) {
    String Result;
    for (const auto& Name : Path) Result += (Result.empty() ? "" : "\\") + Name;
    return Result;
}

void WriteNode(std::ostream& Out, const TNode& Node, TKeyPath& Path) {
    if (Path.empty() || !Node.Values.empty() || Node.Keys.empty()) Out << "K " << EscapeName(JoinKeyPath(Path)) << '\n';
    for (const auto& Value : Node.Values)
        Out << "V " << Value.Type << ' ' << EscapeName(Value.Name) << ' ' << EncodeData(Value.Data)
            << '\n';
    for (const auto& Key : Node.Keys) {
        Path.push_back(Key->Name);
        WriteNode(Out, *Key, Path);
        Path.pop_back();
    }
}

// Reading adds the keys in the file's order, found again through an index, and sorts them once
// at the end: a file in any order reads in n log n.
class THiveReader {
public:
    explicit THiveReader(TNode& Root) : FRoot(Root) {}

    // The key at Path, made with its parents where missing; nullptr when Path is too deep.
    TNode* Key(const TKeyPath& Path) {
        if (Path.size() > MaxKeyDepth) return nullptr;
        TNode* Node = &FRoot;
        for (const auto& Name : Path) {
            TNode*& Child = FChildren[{Node, Folded(Name)}];
            if (!Child) {
                Node->Keys.push_back(std::make_unique<TNode>());
                Child = Node->Keys.back().get();
                Child->Name = Name;
            }
            Node = Child;
        }
        return Node;
    }

    void SortKeys() { SortKeys(FRoot); }

private:
    static String Folded(String Name) {
        for (char& C : Name) C = FoldCase(C);
        return Name;
    }
    static void SortKeys(TNode& Node) {
        std::sort(Node.Keys.begin(), Node.Keys.end(),
                  [](const auto& A, const auto& B) { return CompareNames(A->Name, B->Name) < 0; });
        for (auto& Key : Node.Keys) SortKeys(*Key);
    }

    struct TChildHash {
        size_t operator()(const std::pair<const TNode*, String>& C) const {
            return std::hash<const TNode*>()(C.first) ^ std::hash<String>()(C.second);
        }
    };
    TNode& FRoot;
    std::unordered_map<std::pair<const TNode*, String>, TNode*, TChildHash> FChildren;
};

bool ParseHive(String Text, TNode& Root) {
    std::istringstream In(std::move(Text));
    String Line;
    if (!std::getline(In, Line) || Line != FileHeader) return false;
    THiveReader Reader(Root);
    TNode* Current = nullptr;
    while (std::getline(In, Line)) {
        std::istringstream Fields(Line);
        String Kind;
        Fields >> Kind;
        if (Kind == "K") {
            String Field, Path;
            if (!(Fields >> Field) || !UnescapeName(Field, Path)) return false;
            if (!(Current = Reader.Key(SplitKeyPath(Path.c_str())))) return false;
        } else if (Kind == "V" && Current) {
            TValue Value;
            String NameField, DataField;
            if (!(Fields >> Value.Type >> NameField >> DataField) ||
                !UnescapeName(NameField, Value.Name) || !DecodeData(DataField, Value.Data))
                return false;
            Current->Values.push_back(std::move(Value));
        } else {
            return false;
        }
    }
    Reader.SortKeys();
    return true;
}

// ---------------------------------------------------------------------------------------------
// The store: hives loaded from their files, reloaded when another process replaced a file.

namespace fs = std::filesystem;

struct THive {
    explicit THive(const char* AName) : Name(AName) {}
    const char* Name;
    TNode Root;
    String LoadedFrom;
    TFileStamp Loaded;
    bool Corrupt = false;
};

struct TTransactionState;

struct TKey {
    THive* Hive;
    TKeyPath Path;
    REGSAM Access;
    std::shared_ptr<TTransactionState> Transaction;
};

// A transaction's view of a hive it touched: a copy of the hive as it was then, with the
// transaction's changes, and the identity of the file the copy came from.
struct THiveView {
    THive* Hive;
    TNode Root;
    TFileStamp Base;
    bool Changed = false;
};

// Shared by the transaction's handle and its keys, so that a key outliving the handle never finds
// another transaction; over once committed or once the handle is closed.
struct TTransactionState {
    std::list<THiveView> Views;
    std::atomic<bool> Active = true;
};

class TTransaction : public TKernelObject {
public:
    ~TTransaction() override { State->Active = false; }
    const std::shared_ptr<TTransactionState> State = std::make_shared<TTransactionState>();
};

TNode CopyOf(const TNode& Node) {
    TNode Copy{Node.Name, Node.Values, {}};
    for (const auto& Key : Node.Keys) Copy.Keys.push_back(std::make_unique<TNode>(CopyOf(*Key)));
    return Copy;
}

struct TWatch {
    TKey* Key;
    bool Subtree;
    DWORD Filter;
    String Snapshot;
    std::function<void()> Signal;
};

std::recursive_mutex StoreLock;
String FolderSetting;  // resolved: the default is read from the environment once
THive Hives[] = {THive("HKCR"), THive("HKCU"), THive("HKLM"), THive("HKU"), THive("HKCC")};
std::set<TKey*> LiveKeys;
std::list<TWatch> Watches;

String DefaultFolder() {
    const char* Config = std::getenv("XDG_CONFIG_HOME");
    if (Config && *Config == '/') return String(Config) + "/shipwright/registry";
    const char* Home = std::getenv("HOME");
    return String(Home ? Home : "") + "/.config/shipwright/registry";
}

String HiveFile(const THive& Hive) { return RegistryFolder() + "/" + Hive.Name + ".reg"; }

// Held while a hive file is read or replaced, so that concurrent processes never interleave.
class TFileLock {
public:
    TFileLock(const String& Folder, bool Exclusive) {
        std::error_code Error;
        fs::create_directories(Folder, Error);
        FHandle = open((Folder + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (FHandle >= 0 && flock(FHandle, Exclusive ? LOCK_EX : LOCK_SH) != 0) {
            close(FHandle);
            FHandle = -1;
        }
    }
    ~TFileLock() {
        if (FHandle >= 0) close(FHandle);  // closing releases the lock
    }
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;
    bool Held() const { return FHandle >= 0; }

private:
    int FHandle = -1;
};

// A FIFO would block and a device never end: only a regular file is read.
bool ReadHiveFile(const String& FileName, String& Text) {
    try {
        TFileStream File(FileName, fmOpenRead);
        Text.resize(size_t(File.Size()));
        File.ReadBuffer(Text.data(), Int64(Text.size()));
        return true;
    } catch (const EStreamError&) {
        return false;
    }
}

// Brings the tree up to date with the file; false when the file cannot be read.
bool Refresh(THive& Hive) {
    const String FileName = HiveFile(Hive);
    const TFileStamp Now = FileStamp(FileName);
    if (Hive.LoadedFrom == FileName && Hive.Loaded == Now && !Hive.Corrupt) return true;
    Hive.Root = TNode{};
    Hive.LoadedFrom = FileName;
    Hive.Loaded = Now;
    Hive.Corrupt = false;
    if (Now.Size < 0) return true;  // no file yet: an empty hive
    String Text;
    if (!ReadHiveFile(FileName, Text) || !ParseHive(std::move(Text), Hive.Root)) {
        Hive.Root = TNode{};
        Hive.Corrupt = true;  // never overwritten: a damaged file is left for repair
    }
    return !Hive.Corrupt;
}

bool Save(THive& Hive) {
    const String FileName = HiveFile(Hive);
    String Temp = FileName + ".XXXXXX";
    const int Handle = mkstemp(Temp.data());
    if (Handle < 0) return false;
    std::ostringstream Out;
    Out << FileHeader << '\n';
    TKeyPath Path;
    WriteNode(Out, Hive.Root, Path);
    const String Text = Out.str();
    bool Written = true;
    for (size_t Done = 0; Written && Done < Text.size();) {
        const ssize_t Count = write(Handle, Text.data() + Done, Text.size() - Done);
        Written = Count > 0;
        Done += Written ? size_t(Count) : 0;
    }
    Written = Written && fsync(Handle) == 0;
    Written = (close(Handle) == 0) && Written;
    if (!Written || rename(Temp.c_str(), FileName.c_str()) != 0) {
        unlink(Temp.c_str());
        return false;
    }
    Hive.Loaded = FileStamp(FileName);
    return true;
}

// What a watch compares: the names of sub-keys and/or the values, of the key or its subtree.
void Describe(const TNode& Node, DWORD Filter, bool Subtree, String& Out) {
    if (Filter & REG_NOTIFY_CHANGE_LAST_SET)
        for (const auto& Value : Node.Values)
            Out += "V" + EscapeName(Value.Name) + std::to_string(Value.Type) + EncodeData(Value.Data) + "\n";
    for (const auto& Key : Node.Keys) {
        if (Filter & REG_NOTIFY_CHANGE_NAME) Out += "K" + EscapeName(Key->Name) + "\n";
        if (Subtree) {
            Out += "{\n";
            Describe(*Key, Filter, Subtree, Out);
            Out += "}\n";
        }
    }
}

String SnapshotOf(const TWatch& Watch) {
    const TNode* Node = Walk(Watch.Key->Hive->Root, Watch.Key->Path);
    if (!Node) return "deleted";
    String Result = "key\n";
    Describe(*Node, Watch.Filter, Watch.Subtree, Result);
    return Result;
}

void SignalChangedWatches() {
    for (auto It = Watches.begin(); It != Watches.end();) {
        if (SnapshotOf(*It) == It->Snapshot) {
            ++It;
            continue;
        }
        It->Signal();
        It = Watches.erase(It);
    }
}

// Changes made by other processes arrive as a replaced hive file in the registry folder.
class TFolderMonitor {
public:
    // Called with the store lock held; the watch is in place before the first change can happen.
    TFolderMonitor() {
        FInotify = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        if (pipe2(FWake, O_CLOEXEC) != 0) FWake[0] = FWake[1] = -1;
        Retarget();
        FThread = std::thread([this] { Run(); });
    }
    ~TFolderMonitor() {
        if (FWake[1] >= 0) (void)!write(FWake[1], "q", 1);
        FThread.join();
        for (int Handle : {FInotify, FWake[0], FWake[1]})
            if (Handle >= 0) close(Handle);
    }
    // Follows the registry folder; called with the store lock held.
    void Retarget() {
        if (FWatch >= 0) inotify_rm_watch(FInotify, FWatch);
        std::error_code Error;
        fs::create_directories(RegistryFolder(), Error);
        FWatch = inotify_add_watch(FInotify, RegistryFolder().c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }

private:
    void Run() {
        for (;;) {
            pollfd Handles[] = {{FInotify, POLLIN, 0}, {FWake[0], POLLIN, 0}};
            if (poll(Handles, 2, -1) < 0) continue;
            if (Handles[1].revents & POLLIN) return;
            if (Handles[0].revents & POLLIN) {
                char Buffer[4096];
                while (read(FInotify, Buffer, sizeof Buffer) > 0) {}
                std::lock_guard Lock(StoreLock);
                TFileLock FileLock(RegistryFolder(), false);
                for (auto& Hive : Hives) Refresh(Hive);
                SignalChangedWatches();
            }
        }
    }

    int FInotify = -1;
    int FWake[2] = {-1, -1};
    int FWatch = -1;
    std::thread FThread;
};

TFolderMonitor& Monitor() {
    static TFolderMonitor Instance;
    return Instance;
}
bool MonitorStarted = false;

// ---------------------------------------------------------------------------------------------
// Handles

THive* PredefinedHive(HKEY Key) {
    switch (reinterpret_cast<UINT_PTR>(Key)) {
    case 0x80000000: return &Hives[0];
    case 0x80000001: return &Hives[1];
    case 0x80000002: return &Hives[2];
    case 0x80000003: return &Hives[3];
    case 0x80000005: return &Hives[4];
    default: return nullptr;
    }
}

struct TTarget {
    THive* Hive = nullptr;
    TKeyPath Path;
    REGSAM Access = KEY_ALL_ACCESS;
    TKey* Key = nullptr;
    std::shared_ptr<TTransactionState> Transaction;
};

LONG Resolve(HKEY Handle, TTarget& Target) {
    if (THive* Hive = PredefinedHive(Handle)) {
        Target.Hive = Hive;
        return ERROR_SUCCESS;
    }
    auto* Key = reinterpret_cast<TKey*>(Handle);
    if (!LiveKeys.count(Key)) return ERROR_INVALID_HANDLE;
    Target = {Key->Hive, Key->Path, Key->Access, Key, Key->Transaction};
    return ERROR_SUCCESS;
}

// The transaction's view of the hive, taken from the file when the transaction first touches it.
LONG ViewOf(TTransactionState& T, THive& Hive, THiveView*& View) {
    if (!T.Active) return ERROR_TRANSACTION_NOT_ACTIVE;
    for (THiveView& V : T.Views)
        if (V.Hive == &Hive) {
            View = &V;
            return ERROR_SUCCESS;
        }
    if (!Refresh(Hive)) return ERROR_BADDB;
    View = &T.Views.emplace_back(THiveView{&Hive, CopyOf(Hive.Root), Hive.Loaded});
    return ERROR_SUCCESS;
}

// One registry operation: the store lock, the file lock, and the key the handle stands for, in the
// hive or in the view of the key's transaction (or of Transaction, for a key made in one).
class TOperation {
public:
    TOperation(HKEY Handle, bool Writing, const std::shared_ptr<TTransactionState>& Transaction = nullptr)
        : FStoreLock(StoreLock), FFileLock(RegistryFolder(), Writing) {
        FResult = Resolve(Handle, FTarget);
        if (FResult != ERROR_SUCCESS) return;
        if (Transaction) FTarget.Transaction = Transaction;
        if (!FFileLock.Held()) FResult = ERROR_CANTWRITE;
        else if (FTarget.Transaction) FResult = ViewOf(*FTarget.Transaction, *FTarget.Hive, FView);
        else if (!Refresh(*FTarget.Hive)) FResult = ERROR_BADDB;
        if (FResult != ERROR_SUCCESS) return;
        if (!(FNode = Walk(FView ? FView->Root : FTarget.Hive->Root, FTarget.Path))) FResult = ERROR_KEY_DELETED;
    }

    LONG Result() const { return FResult; }
    TNode& Node() { return *FNode; }
    THive& Hive() { return *FTarget.Hive; }
    const TTarget& Target() const { return FTarget; }
    bool Allows(REGSAM Access) const { return (FTarget.Access & Access) == Access; }

    // Saves the changed hive; on failure the tree goes back to the file's contents. A transaction's
    // change waits for the transaction.
    LONG Commit() {
        if (FView) {
            FView->Changed = true;
            return ERROR_SUCCESS;
        }
        if (!Save(*FTarget.Hive)) {
            FTarget.Hive->LoadedFrom.clear();
            return ERROR_CANTWRITE;
        }
        SignalChangedWatches();
        return ERROR_SUCCESS;
    }

private:
    std::lock_guard<std::recursive_mutex> FStoreLock;
    TFileLock FFileLock;
    TTarget FTarget;
    THiveView* FView = nullptr;
    TNode* FNode = nullptr;
    LONG FResult = ERROR_SUCCESS;
};

TKeyPath Joined(TKeyPath Base, const TKeyPath& Tail) {
    Base.insert(Base.end(), Tail.begin(), Tail.end());
    return Base;
}

HKEY NewKey(const TTarget& Base, const TKeyPath& Path, REGSAM Access) {
    auto* Key = new TKey{Base.Hive, Joined(Base.Path, Path), Access, Base.Transaction};
    LiveKeys.insert(Key);
    return reinterpret_cast<HKEY>(Key);
}

LONG CopyName(const String& Name, LPSTR Buffer, DWORD* Chars) {
    if (!Chars) return ERROR_INVALID_PARAMETER;
    if (!Buffer || *Chars <= Name.size()) {
        *Chars = DWORD(Name.size());
        return ERROR_MORE_DATA;
    }
    std::memcpy(Buffer, Name.c_str(), Name.size() + 1);
    *Chars = DWORD(Name.size());
    return ERROR_SUCCESS;
}

// Copies value data by the platform's rules: the size is always reported, a short buffer gets
// ERROR_MORE_DATA and no data.
LONG CopyData(const TValue& Value, DWORD* Type, BYTE* Data, DWORD* Size) {
    if (Type) *Type = Value.Type;
    if (!Size) return Data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
    const DWORD Needed = DWORD(Value.Data.size());
    const DWORD Room = *Size;
    *Size = Needed;
    if (!Data) return ERROR_SUCCESS;
    if (Room < Needed) return ERROR_MORE_DATA;
    if (Needed) std::memcpy(Data, Value.Data.data(), Needed);
    return ERROR_SUCCESS;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

// The default is resolved on the caller's thread, never on the monitor's: reading the environment
// there would race with the application's own setenv.
void SetRegistryFolder(const String& Folder) {
    std::lock_guard Lock(StoreLock);
    FolderSetting = Folder.empty() ? DefaultFolder() : Folder;
    if (MonitorStarted) Monitor().Retarget();
}

String RegistryFolder() {
    std::lock_guard Lock(StoreLock);
    if (FolderSetting.empty()) FolderSetting = DefaultFolder();
    return FolderSetting;
}

LONG RegOpenKeyEx(HKEY hKey, LPCSTR lpSubKey, DWORD, REGSAM samDesired, HKEY* phkResult) {
    if (!phkResult) return ERROR_INVALID_PARAMETER;
    *phkResult = nullptr;
    TOperation Op(hKey, false);
    if (Op.Result() != ERROR_SUCCESS) return Op.Result();
    const TKeyPath Path = SplitKeyPath(lpSubKey);
    if (!Walk(Op.Node(), Path)) return ERROR_FILE_NOT_FOUND;
    *phkResult = NewKey(Op.Target(), Path, samDesired);
    return ERROR_SUCCESS;
}

namespace {

LONG CreateKey(HKEY hKey, LPCSTR lpSubKey, REGSAM samDesired, HKEY* phkResult, DWORD* lpdwDisposition,
               const std::shared_ptr<TTransactionState>& Transaction) {
    if (!phkResult) return ERROR_INVALID_PARAMETER;
    *phkResult = nullptr;
    TOperation Op(hKey, true, Transaction);
    if (Op.Result() != ERROR_SUCCESS) return Op.Result();
    const TKeyPath Path = SplitKeyPath(lpSubKey);
    if (Op.Target().Path.size() + Path.size() > MaxKeyDepth) return ERROR_BADKEY;
    TNode* Node = &Op.Node();
    bool Created = false;
    for (const auto& Name : Path) {
        TNode* Next = FindKey(*Node, Name);
        if (!Next) {
            if (!Op.Allows(KEY_CREATE_SUB_KEY) && !Created) return ERROR_ACCESS_DENIED;
            Next = &AddKey(*Node, Name);
            Created = true;
        }
        Node = Next;
    }
    if (Created) {
        if (const LONG Result = Op.Commit(); Result != ERROR_SUCCESS) return Result;
    }
    if (lpdwDisposition) *lpdwDisposition = Created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *phkResult = NewKey(Op.Target(), Path, samDesired);
    return ERROR_SUCCESS;
}

}  // namespace

LONG RegCreateKeyEx(HKEY hKey, LPCSTR lpSubKey, DWORD, LPSTR, DWORD, REGSAM samDesired, LPVOID,
                    HKEY* phkResult, DWORD* lpdwDisposition) {
    return CreateKey(hKey, lpSubKey, samDesired, phkResult, lpdwDisposition, nullptr);
}

LONG RegCreateKeyTransacted(HKEY hKey, LPCSTR lpSubKey, DWORD, LPSTR, DWORD, REGSAM samDesired, LPVOID,
                            HKEY* phkResult, DWORD* lpdwDisposition, HANDLE hTransaction, LPVOID) {
    auto* Transaction = dynamic_cast<TTransaction*>(FindKernelObject(hTransaction));
    if (!Transaction) return ERROR_INVALID_HANDLE;
    return CreateKey(hKey, lpSubKey, samDesired, phkResult, lpdwDisposition, Transaction->State);
}

LONG RegCloseKey(HKEY hKey) {
    std::lock_guard Lock(StoreLock);
    if (PredefinedHive(hKey)) return ERROR_SUCCESS;
    auto* Key = reinterpret_cast<TKey*>(hKey);
    if (!LiveKeys.erase(Key)) return ERROR_INVALID_HANDLE;
    // Closing a key ends its pending notifications by signalling them, as the platform does.
    for (auto It = Watches.begin(); It != Watches.end();) {
        if (It->Key != Key) {
            ++It;
            continue;
        }
        It->Signal();
        It = Watches.erase(It);
    }
    delete Key;
    return ERROR_SUCCESS;
}

LONG RegQueryValueEx(HKEY hKey, LPCSTR lpValueName, DWORD*, DWORD* lpType, BYTE* lpData,
                     DWORD* lpcbData) {
    TOperation Op(hKey, false);
    if (Op.Result() != ERROR_SUCCESS) return Op.Result();
    if (!Op.Allows(KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
    const TValue* Value = FindValue(Op.Node(), lpValueName ? lpValueName : "");
    if (!Value) return ERROR_FILE_NOT_FOUND;
    return CopyData(*Value, lpType, lpData, lpcbData);
}

LONG RegSetValueEx(HKEY hKey, LPCSTR lpValueName, DWORD, DWORD dwType, const BYTE* lpData,
                   DWORD cbData) {
    if (!lpData && cbData) return ERROR_INVALID_PARAMETER;
    TOperation Op(hKey, true);
    if (Op.Result() != ERROR_SUCCESS) return Op.Result();
    if (!Op.Allows(KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
    const String Name = lpValueName ? lpValueName : "";
    TValue* Value = FindValue(Op.Node(), Name);
    if (!Value) {
        Op.Node().Values.push_back({Name, REG_NONE, {}});
        Value = &Op.Node().Values.back();
    }
    Value->Type = dwType;
    Value->Data.assign(lpData, lpData + cbData);
    return Op.Commit();
}

LONG RegDeleteValue(HKEY hKey, LPCSTR lpValueName) {
    TOperation Op(hKey, true);
    if (Op.Result() != ERROR_SUCCESS) return Op.Result();
    if (!Op.Allows(KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
    auto& Values = Op.Node().Values;
    const String Name = lpValueName ? lpValueName : "";
    const auto It = std::find_if(Values.begin(), Values.end(),
                                 [&](const TValue& V) { return SameName(V.Name, Name); });
    if (It == Values.end()) return ERROR_FILE_NOT_FOUND;
    Values.erase(It);
    return Op.Commit();
}

LONG RegDeleteKey(HKEY hKey, LPCSTR lpSubKey) {
    TOperation Op(hKey, true);
    if (Op.Result() != ERROR_SUCCESS) return Op.Result();
    TKeyPath Path = SplitKeyPath(lpSubKey);
    if (Path.empty()) return ERROR_ACCESS_DENIED;  // a key cannot delete itself through its handle
    const String Name = Path.back();
    Path.pop_back();
    TNode* Parent = Walk(Op.Node(), Path);
    TNode* Victim = Parent ? FindKey(*Parent, Name) : nullptr;
    if (!Victim) return ERROR_FILE_NOT_FOUND;
    if (!Victim->Keys.empty()) return ERROR_ACCESS_DENIED;
    std::erase_if(Parent->Keys, [&](const auto& K) { return K.get() == Victim; });
    return Op.Commit();
}

LONG RegEnumKeyEx(HKEY hKey, DWORD dwIndex, LPSTR lpName, DWORD* lpcchName, DWORD*, LPSTR lpClass,
                  DWORD* lpcchClass, FILETIME* lpftLastWriteTime) {
    TOperation Op(hKey, false);
    if (Op.Result() != ERROR_SUCCESS) return Op.Result();
    if (!Op.Allows(KEY_ENUMERATE_SUB_KEYS)) return ERROR_ACCESS_DENIED;
    if (dwIndex >= Op.Node().Keys.size()) return ERROR_NO_MORE_ITEMS;
    if (lpClass && lpcchClass && *lpcchClass) *lpClass = 0;
    if (lpcchClass) *lpcchClass = 0;
    if (lpftLastWriteTime) *lpftLastWriteTime = FILETIME{};
    return CopyName(Op.Node().Keys[dwIndex]->Name, lpName, lpcchName);
}

LONG RegEnumValue(HKEY hKey, DWORD dwIndex, LPSTR lpValueName, DWORD* lpcchValueName, DWORD*,
                  DWORD* lpType, BYTE* lpData, DWORD* lpcbData) {
    TOperation Op(hKey, false);
    if (Op.Result() != ERROR_SUCCESS) return Op.Result();
    if (!Op.Allows(KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
    if (dwIndex >= Op.Node().Values.size()) return ERROR_NO_MORE_ITEMS;
    const TValue& Value = Op.Node().Values[dwIndex];
    if (const LONG Result = CopyName(Value.Name, lpValueName, lpcchValueName); Result != ERROR_SUCCESS)
        return Result;
    return CopyData(Value, lpType, lpData, lpcbData);
}

LONG RegQueryInfoKey(HKEY hKey, LPSTR lpClass, DWORD* lpcchClass, DWORD*, DWORD* lpcSubKeys,
                     DWORD* lpcbMaxSubKeyLen, DWORD* lpcbMaxClassLen, DWORD* lpcValues,
                     DWORD* lpcbMaxValueNameLen, DWORD* lpcbMaxValueLen,
                     DWORD* lpcbSecurityDescriptor, FILETIME* lpftLastWriteTime) {
    TOperation Op(hKey, false);
    if (Op.Result() != ERROR_SUCCESS) return Op.Result();
    const TNode& Node = Op.Node();
    DWORD MaxKey = 0, MaxName = 0, MaxData = 0;
    for (const auto& Key : Node.Keys) MaxKey = std::max<DWORD>(MaxKey, Key->Name.size());
    for (const auto& Value : Node.Values) {
        MaxName = std::max<DWORD>(MaxName, Value.Name.size());
        MaxData = std::max<DWORD>(MaxData, Value.Data.size());
    }
    if (lpClass && lpcchClass && *lpcchClass) *lpClass = 0;
    if (lpcchClass) *lpcchClass = 0;
    if (lpcSubKeys) *lpcSubKeys = DWORD(Node.Keys.size());
    if (lpcbMaxSubKeyLen) *lpcbMaxSubKeyLen = MaxKey;
    if (lpcbMaxClassLen) *lpcbMaxClassLen = 0;
    if (lpcValues) *lpcValues = DWORD(Node.Values.size());
    if (lpcbMaxValueNameLen) *lpcbMaxValueNameLen = MaxName;
    if (lpcbMaxValueLen) *lpcbMaxValueLen = MaxData;
    if (lpcbSecurityDescriptor) *lpcbSecurityDescriptor = 0;
    if (lpftLastWriteTime) *lpftLastWriteTime = FILETIME{};
    return ERROR_SUCCESS;
}

HANDLE CreateTransaction(LPSECURITY_ATTRIBUTES, LPVOID, DWORD, DWORD, DWORD, DWORD, LPCSTR) {
    return RegisterKernelObject(std::make_unique<TTransaction>());
}

// Checks every changed view before the first save, so that a conflict saves nothing.
BOOL CommitTransaction(HANDLE TransactionHandle) {
    std::lock_guard Lock(StoreLock);
    auto* Object = KernelObjectOf<TTransaction>(TransactionHandle);
    if (!Object) return FALSE;
    TTransactionState* T = Object->State.get();
    const auto Fail = [](DWORD Error) {
        SetLastError(Error);
        return FALSE;
    };
    if (!T->Active) return Fail(ERROR_TRANSACTION_NOT_ACTIVE);
    T->Active = false;
    TFileLock FileLock(RegistryFolder(), true);
    if (!FileLock.Held()) return Fail(ERROR_CANTWRITE);
    for (THiveView& V : T->Views) {
        if (!V.Changed) continue;
        if (!Refresh(*V.Hive)) return Fail(ERROR_BADDB);
        if (!(V.Hive->Loaded == V.Base)) return Fail(ERROR_TRANSACTIONAL_CONFLICT);
    }
    for (THiveView& V : T->Views) {
        if (!V.Changed) continue;
        std::swap(V.Hive->Root, V.Root);
        if (!Save(*V.Hive)) {
            V.Hive->LoadedFrom.clear();
            return Fail(ERROR_CANTWRITE);
        }
    }
    SignalChangedWatches();
    return TRUE;
}

LONG RegFlushKey(HKEY hKey) {
    TOperation Op(hKey, false);  // every change is already on disk
    return Op.Result();
}

LONG RegNotifyChangeKeyValue(HKEY hKey, BOOL bWatchSubtree, DWORD dwNotifyFilter, HANDLE hEvent,
                             BOOL fAsynchronous) {
    if (fAsynchronous && !KernelObjectOf<TEventObject>(hEvent)) return ERROR_INVALID_HANDLE;
    auto Done = std::make_shared<std::promise<void>>();
    {
        TOperation Op(hKey, false);
        if (Op.Result() != ERROR_SUCCESS) return Op.Result();
        if (!Op.Target().Key) return ERROR_INVALID_HANDLE;  // only opened keys can be watched
        if (!Op.Allows(KEY_NOTIFY)) return ERROR_ACCESS_DENIED;
        if (!MonitorStarted) {
            MonitorStarted = true;
            Monitor();
        }
        TWatch Watch{Op.Target().Key, bool(bWatchSubtree), dwNotifyFilter, {}, {}};
        Watch.Snapshot = SnapshotOf(Watch);
        if (fAsynchronous)
            Watch.Signal = [hEvent] { SetEvent(hEvent); };
        else
            Watch.Signal = [Done] { Done->set_value(); };
        Watches.push_back(std::move(Watch));
    }
    if (!fAsynchronous) Done->get_future().wait();
    return ERROR_SUCCESS;
}
