// TNetCopy: copies between local and share paths.
#include "distribution/NetCopy.h"
#include "platform/inet/WinNetwork.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"

namespace {

constexpr DWORD CopyBufferSize = 32768;

// A kernel handle closed when it goes out of scope.
struct TFileHandle {
    HANDLE Value;
    explicit TFileHandle(HANDLE AValue) : Value(AValue) {}
    ~TFileHandle() {
        if (Valid()) CloseHandle(Value);
    }
    TFileHandle(const TFileHandle&) = delete;
    TFileHandle& operator=(const TFileHandle&) = delete;
    bool Valid() const { return Value != INVALID_HANDLE_VALUE; }
};

}  // namespace

bool TNetCopy::FileCopy(TRun& Run) {
    const TNetCopyItem& Item = *Run.Item;
    const String& Share = Item.FTPHost();
    String Source = Share.empty() ? Item.URL() : Share + "\\" + Item.URL();
    if (StartsText("FILE://", Source)) Source = Source.substr(7);

    SetAnimation(0);
    WriteFileLine(URLFileName(Source), FDlgFromServerLabel, Share.empty() ? ExtractFileDir(Source) : Share);
    if (Share.empty()) return CopyToTarget(Run, Source);

    NETRESOURCE Resource;
    Resource.dwType = RESOURCETYPE_DISK;
    Resource.lpRemoteName = const_cast<LPSTR>(Share.c_str());
    String LocalName, Provider;
    Resource.lpLocalName = LocalName.data();
    Resource.lpProvider = Provider.data();
    bool Result = false;
    if (WNetAddConnection2(&Resource, Item.FTPPassword().c_str(), Item.FTPUserID().c_str(), 0) == NO_ERROR)
        Result = CopyToTarget(Run, Source);
    else if (OnConnectError)
        OnConnectError(this);
    if (WNetCancelConnection2(Share.c_str(), CONNECT_UPDATE_PROFILE, TRUE) != NO_ERROR) {
        if (OnConnectError) OnConnectError(this);
        return false;
    }
    return Result;
}

bool TNetCopy::CopyToTarget(TRun& Run, const String& Source) {
    const TNetCopyItem& Item = *Run.Item;
    String Target =
        TargetPath(Item.TargetDir(), Item.TargetFilename().empty() ? URLFileName(Item.URL()) : Item.TargetFilename());
    if (Source == Target) {
        Error(0, "Cannot copy identical files " + Source);
        return false;
    }
    TFileHandle Input(CreateFile(NormalizePath(Source).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!Input.Valid()) {
        Error(1, "Cannot open source file " + Source);
        return false;
    }
    if (Item.CopyNewerOnly() || OnFileDateCheck) {
        TDateTime Found = 0;
        FileAge(Source, Found);
        TDateTime Before = Run.Date;
        if (!DateAllows(Run, Found, Source, true)) {
            if (OnFileDateCheck) Run.Date = Before;  // a refused copy keeps the date it had
            return false;
        }
    }
    LARGE_INTEGER Size;
    if (!GetFileSizeEx(Input.Value, &Size)) {
        Error(2, "Zero length source file " + Source);
        return false;
    }
    if (!ClaimTarget(Target)) return false;
    // Made on a thread's first copy and kept, left as it is: every block read fills what it uses.
    static thread_local const std::unique_ptr<char[]> Buffer(new char[CopyBufferSize]);
    Cardinal Start = GetTickCount();
    auto Fill = [&](TStream& Output) {
        Int64 Done = 0;
        DWORD Read = 0;
        Integer Written = 0;
        do {
            if (!ReadFile(Input.Value, Buffer.get(), CopyBufferSize, &Read, nullptr)) {
                Error(4, "Error reading source file " + Source);
                return false;
            }
            Written = Output.Write(Buffer.get(), Integer(Read));
            if (Written != Integer(Read)) {
                Error(5, "Error writing to destination file " + Target + ": " + OSErrorMessage(errno));
                return false;
            }
            Done += Written;
            BlockStep(Done, Size.QuadPart, Start, FDlgCopying);
            // A short read of the whole file reached its end: no read more to find it.
        } while (Read > 0 && !(Read < CopyBufferSize && Done == Size.QuadPart) && !FCancelRequested);
        return !FCancelRequested;
    };
    switch (SaveThroughTemporary(Target, Fill, FFileCopies)) {
        case TSaveResult::srSaved: return true;
        case TSaveResult::srNotCreated: Error(3, "Cannot create target file " + Target); return false;
        case TSaveResult::srDiscarded: return false;
    }
    return false;
}
