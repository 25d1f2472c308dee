// TNetCopy: copies between local and share paths.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "distribution/NetCopy.h"
#include "platform/inet/WinNetwork.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"

namespace {

constexpr DWORD CopyBufferSize = 32768;

// A file read with the system's own calls, closed when it goes out of scope: a copy of many small
// files pays no handle table, and one look at the file gives its kind and size.
struct TSourceFile {
    int Descriptor;
    struct stat Info {};
    bool Stated;
    explicit TSourceFile(const String& FileName)
        : Descriptor(::open(NormalizePath(FileName).c_str(), O_RDONLY | O_CLOEXEC)),
          Stated(Descriptor >= 0 && ::fstat(Descriptor, &Info) == 0) {}
    ~TSourceFile() {
        if (Descriptor >= 0) ::close(Descriptor);
    }
    TSourceFile(const TSourceFile&) = delete;
    TSourceFile& operator=(const TSourceFile&) = delete;
    // A folder opens, but is no file to copy.
    bool Opened() const { return Descriptor >= 0 && !(Stated && S_ISDIR(Info.st_mode)); }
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
    const TSourceFile Input(Source);
    if (!Input.Opened()) {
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
    if (!Input.Stated) {
        Error(2, "Zero length source file " + Source);
        return false;
    }
    const Int64 Size = Input.Info.st_size;
    if (!ClaimTarget(Target)) return false;
    // Made on a thread's first copy and kept, left as it is: every block read fills what it uses.
    static thread_local const std::unique_ptr<char[]> Buffer(new char[CopyBufferSize]);
    Cardinal Start = GetTickCount();
    auto Fill = [&](TStream& Output) {
        Int64 Done = 0;
        size_t Asked = 0;
        long Read = 0;
        do {
            // The last block is asked for one byte more than the size leaves: its short read is the
            // file's end, found without a read that finds nothing. A file that grows is read on.
            Asked = Size > Done && Size - Done < Int64(CopyBufferSize) ? size_t(Size - Done) + 1 : CopyBufferSize;
            Read = ReadOnce(Input.Descriptor, Buffer.get(), Asked);
            if (Read < 0) {
                Error(4, "Error reading source file " + Source);
                return false;
            }
            const Integer Written = Output.Write(Buffer.get(), Integer(Read));
            if (Written != Integer(Read)) {
                Error(5, "Error writing to destination file " + Target + ": " + OSErrorMessage(errno));
                return false;
            }
            Done += Written;
            BlockStep(Done, Size, Start, FDlgCopying);
            // A short read of the whole file reached its end: no read more to find it.
        } while (Read > 0 && !(size_t(Read) < Asked && Done == Size) && !FCancelRequested);
        return !FCancelRequested;
    };
    switch (SaveThroughTemporary(Target, Fill, FFileCopies)) {
        case TSaveResult::srSaved: return true;
        case TSaveResult::srNotCreated: Error(3, "Cannot create target file " + Target); return false;
        case TSaveResult::srDiscarded: return false;
    }
    return false;
}
