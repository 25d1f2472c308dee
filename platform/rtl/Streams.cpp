#include "platform/rtl/Streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileUtils.h"

namespace {

constexpr Int64 CopyChunk = 64 * 1024;

int SeekWhence(TSeekOrigin Origin) {
    switch (Origin) {
        case TSeekOrigin::soCurrent: return SEEK_CUR;
        case TSeekOrigin::soEnd: return SEEK_END;
        case TSeekOrigin::soBeginning: break;
    }
    return SEEK_SET;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TStream

void TStream::ReadBuffer(void* Buffer, Int64 Count) {
    auto* Bytes = static_cast<Byte*>(Buffer);
    while (Count > 0) {
        const Integer Part = Integer(std::min<Int64>(Count, INT_MAX));
        if (Read(Bytes, Part) != Part) throw EReadError("Stream read error");
        Bytes += Part;
        Count -= Part;
    }
}

void TStream::WriteBuffer(const void* Buffer, Int64 Count) {
    const auto* Bytes = static_cast<const Byte*>(Buffer);
    while (Count > 0) {
        const Integer Part = Integer(std::min<Int64>(Count, INT_MAX));
        if (Write(Bytes, Part) != Part) throw EWriteError("Stream write error");
        Bytes += Part;
        Count -= Part;
    }
}

Int64 TStream::CopyFrom(TStream* Source, Int64 Count) {
    if (Count <= 0) {
        Source->SetPosition(0);
        Count = Source->Size();
    }
    std::vector<Byte> Buffer(std::min(Count, CopyChunk));
    for (Int64 Left = Count; Left > 0;) {
        const Int64 Part = std::min<Int64>(Left, Buffer.size());
        Source->ReadBuffer(Buffer.data(), Part);
        WriteBuffer(Buffer.data(), Part);
        Left -= Part;
    }
    return Count;
}

Int64 TStream::Position() { return Seek(0, soFromCurrent); }

void TStream::SetPosition(Int64 Value) { Seek(Value, soFromBeginning); }

Int64 TStream::Size() {
    const Int64 Pos = Seek(0, soFromCurrent);
    const Int64 Result = Seek(0, soFromEnd);
    Seek(Pos, soFromBeginning);
    return Result;
}

void TStream::SetSize(Int64) {}

// ---------------------------------------------------------------------------------------------
// THandleStream

Integer THandleStream::Read(void* Buffer, Integer Count) {
    Integer Done = 0;
    while (Done < Count) {
        const long N = ReadOnce(FHandle, static_cast<Byte*>(Buffer) + Done, size_t(Count - Done));
        if (N <= 0) break;
        Done += Integer(N);
    }
    return Done;
}

Integer THandleStream::Write(const void* Buffer, Integer Count) {
    Integer Done = 0;
    while (Done < Count) {
        const ssize_t N = ::write(FHandle, static_cast<const Byte*>(Buffer) + Done, size_t(Count - Done));
        if (N < 0 && errno == EINTR) continue;
        if (N <= 0) break;
        Done += Integer(N);
    }
    return Done;
}

Int64 THandleStream::Seek(Int64 Offset, TSeekOrigin Origin) {
    return ::lseek(FHandle, off_t(Offset), SeekWhence(Origin));
}

void THandleStream::SetSize(Int64 NewSize) {
    if (::ftruncate(FHandle, off_t(NewSize)) != 0)
        throw EStreamError("Cannot set the stream size. " + OSErrorMessage(errno));
    Seek(NewSize, soFromBeginning);
}

// ---------------------------------------------------------------------------------------------
// TFileStream

namespace {

// A handle to the file, or -1 with the reason.
int OpenFile(const String& FileName, Word Mode, String& Reason) {
    const String Path = NormalizePath(FileName);
    if ((Mode & fmCreate) == fmCreate) {
        const int Handle = ::open(Path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (Handle < 0) Reason = OSErrorMessage(errno);
        return Handle;
    }
    static constexpr int Access[] = {O_RDONLY, O_WRONLY, O_RDWR, O_RDONLY};
    // A file opened for reading is read to its end: only a regular file has one. The open itself
    // does not wait, as it would for a FIFO without a writer.
    const bool Reading = Access[Mode & 3] == O_RDONLY;
    const int Handle = ::open(Path.c_str(), Access[Mode & 3] | O_CLOEXEC | (Reading ? O_NONBLOCK : 0));
    struct stat Info;
    if (Handle < 0 || ::fstat(Handle, &Info) != 0) {
        Reason = OSErrorMessage(errno);
    } else if (S_ISDIR(Info.st_mode)) {
        Reason = OSErrorMessage(EISDIR);  // folders open on Linux, not on the platform
    } else if (Reading && !S_ISREG(Info.st_mode)) {
        Reason = "Not a regular file";
    } else {
        if (Reading) ::fcntl(Handle, F_SETFL, ::fcntl(Handle, F_GETFL) & ~O_NONBLOCK);
        return Handle;
    }
    if (Handle >= 0) ::close(Handle);
    return -1;
}

}  // namespace

TFileStream::TFileStream(const String& AFileName, Word Mode) : THandleStream(-1), FFileName(AFileName) {
    String Reason = OSErrorMessage(ENOENT);
    if (!AFileName.empty()) FHandle = OpenFile(AFileName, Mode, Reason);
    if (FHandle >= 0) return;
    const String Message = "\"" + ExpandFileName(AFileName) + "\". " + Reason;
    if ((Mode & fmCreate) == fmCreate) throw EFCreateError("Cannot create file " + Message);
    throw EFOpenError("Cannot open file " + Message);
}

TFileStream::~TFileStream() {
    if (FHandle >= 0) ::close(FHandle);
}

// ---------------------------------------------------------------------------------------------
// Memory streams

Integer TCustomMemoryStream::Read(void* Buffer, Integer Count) {
    const Int64 Available = std::max<Int64>(0, FSize - FPosition);
    const Integer N = Integer(std::clamp<Int64>(Count, 0, Available));
    if (N > 0) std::memcpy(Buffer, static_cast<const Byte*>(FMemory) + FPosition, size_t(N));
    FPosition += N;
    return N;
}

Int64 TCustomMemoryStream::Seek(Int64 Offset, TSeekOrigin Origin) {
    const Int64 Base = Origin == soFromBeginning ? 0 : Origin == soFromCurrent ? FPosition : FSize;
    FPosition = std::max<Int64>(0, Base + Offset);
    return FPosition;
}

void TCustomMemoryStream::SaveToStream(TStream* Stream) { Stream->WriteBuffer(FMemory, FSize); }

void TCustomMemoryStream::SaveToFile(const String& FileName) {
    SaveFileAtomically(FileName, [this](TStream& Stream) { SaveToStream(&Stream); });
}

void TCustomMemoryStream::SetPointer(void* Ptr, Int64 Size) {
    FMemory = Ptr;
    FSize = Size;
}

Integer TMemoryStream::Write(const void* Buffer, Integer Count) {
    if (Count <= 0) return 0;
    const Int64 End = FPosition + Count;
    if (End > Size()) Resize(End);
    std::memcpy(static_cast<Byte*>(Memory()) + FPosition, Buffer, size_t(Count));
    FPosition = End;
    return Count;
}

void TMemoryStream::SetSize(Int64 NewSize) {
    Resize(NewSize);
    FPosition = std::min(FPosition, NewSize);
}

void TMemoryStream::Clear() {
    FBuffer.clear();
    FBuffer.shrink_to_fit();
    SetPointer(nullptr, 0);
    FPosition = 0;
}

void TMemoryStream::Resize(Int64 NewSize) {
    const Int64 OldSize = Size();
    if (NewSize > Int64(FBuffer.size())) {
        // Grow geometrically so that a run of small writes stays linear.
        FBuffer.resize(size_t(std::max<Int64>(NewSize, Int64(FBuffer.size()) * 3 / 2)));
    }
    if (NewSize > OldSize) std::fill(FBuffer.begin() + OldSize, FBuffer.begin() + NewSize, Byte(0));
    SetPointer(FBuffer.data(), NewSize);
}

void TMemoryStream::LoadFromStream(TStream* Stream) {
    Stream->SetPosition(0);
    const Int64 Count = Stream->Size();
    SetSize(Count);
    if (Count > 0) Stream->ReadBuffer(Memory(), Count);
    FPosition = 0;
}

void TMemoryStream::LoadFromFile(const String& FileName) {
    TFileStream Stream(FileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(&Stream);
}

TBytesStream::TBytesStream(const TBytes& ABytes) {
    WriteBuffer(ABytes.data(), Int64(ABytes.size()));
    FPosition = 0;
}

TBytes TBytesStream::Bytes() const {
    const auto* Data = static_cast<const Byte*>(Memory());
    return TBytes(Data, Data + FSize);
}

TStringStream::TStringStream(const String& AString) : TBytesStream(TBytes(AString.begin(), AString.end())) {}

String TStringStream::DataString() const {
    const TBytes Data = Bytes();
    return String(Data.begin(), Data.end());
}

String TStringStream::ReadString(Integer Count) {
    String Result(size_t(std::max<Integer>(Count, 0)), '\0');
    Result.resize(size_t(Read(Result.data(), Integer(Result.size()))));
    return Result;
}

void TStringStream::WriteString(const String& AString) { WriteBuffer(AString.data(), Int64(AString.size())); }
