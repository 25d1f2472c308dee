// Streams: the abstract TStream, streams over file handles and files, and memory streams.
#pragma once
#include <vector>

#include "platform/rtl/Object.h"

using TBytes = std::vector<Byte>;

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };
inline constexpr TSeekOrigin soFromBeginning = TSeekOrigin::soBeginning;
inline constexpr TSeekOrigin soFromCurrent = TSeekOrigin::soCurrent;
inline constexpr TSeekOrigin soFromEnd = TSeekOrigin::soEnd;

class TStream : public TObject {
public:
    // Read and Write move at most Count bytes and answer how many they moved.
    virtual Integer Read(void* Buffer, Integer Count) = 0;
    virtual Integer Write(const void* Buffer, Integer Count) = 0;
    // Answers the new position.
    virtual Int64 Seek(Int64 Offset, TSeekOrigin Origin) = 0;

    // Move exactly Count bytes or raise EReadError "Stream read error" / EWriteError "Stream write
    // error".
    void ReadBuffer(void* Buffer, Int64 Count);
    void WriteBuffer(const void* Buffer, Int64 Count);
    // Copies Count bytes from Source's position; Count 0 copies all of Source from its start.
    Int64 CopyFrom(TStream* Source, Int64 Count);

    Int64 Position();
    void SetPosition(Int64 Value);
    virtual Int64 Size();
    virtual void SetSize(Int64 NewSize);
};

// A stream over an open file descriptor, which it does not close.
class THandleStream : public TStream {
public:
    explicit THandleStream(int AHandle) : FHandle(AHandle) {}

    int Handle() const { return FHandle; }

    Integer Read(void* Buffer, Integer Count) override;
    Integer Write(const void* Buffer, Integer Count) override;
    Int64 Seek(Int64 Offset, TSeekOrigin Origin) override;
    // Cuts or extends the file and moves the position to its new end, as the platform does.
    void SetSize(Int64 NewSize) override;

protected:
    int FHandle;
};

// Open modes. The share flags are accepted and have no effect on Linux.
inline constexpr Word fmCreate = 0xFF00;
inline constexpr Word fmOpenRead = 0x0000;
inline constexpr Word fmOpenWrite = 0x0001;
inline constexpr Word fmOpenReadWrite = 0x0002;
inline constexpr Word fmShareCompat = 0x0000;
inline constexpr Word fmShareExclusive = 0x0010;
inline constexpr Word fmShareDenyWrite = 0x0020;
inline constexpr Word fmShareDenyRead = 0x0030;
inline constexpr Word fmShareDenyNone = 0x0040;

// Failures raise EFCreateError "Cannot create file "<name>". <reason>" (fmCreate) or EFOpenError
// "Cannot open file "<name>". <reason>", with the expanded name. A folder never opens, and a file
// opened for reading must be a regular one ("Not a regular file"): a FIFO or device would never end.
class TFileStream : public THandleStream {
public:
    TFileStream(const String& AFileName, Word Mode);
    ~TFileStream() override;
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    const String& FileName() const { return FFileName; }

private:
    String FFileName;
};

// A stream over a block of memory that someone else provides.
class TCustomMemoryStream : public TStream {
public:
    void* Memory() const { return FMemory; }

    Integer Read(void* Buffer, Integer Count) override;
    Int64 Seek(Int64 Offset, TSeekOrigin Origin) override;
    Int64 Size() override { return FSize; }

    void SaveToStream(TStream* Stream);
    void SaveToFile(const String& FileName);  // atomically

protected:
    void SetPointer(void* Ptr, Int64 Size);
    Int64 FPosition = 0;
    Int64 FSize = 0;

private:
    void* FMemory = nullptr;
};

// A growable stream in memory. Bytes between the old end and a later write are zero.
class TMemoryStream : public TCustomMemoryStream {
public:
    Integer Write(const void* Buffer, Integer Count) override;
    void SetSize(Int64 NewSize) override;
    void Clear();

    void LoadFromStream(TStream* Stream);  // all of Stream, from its start
    void LoadFromFile(const String& FileName);

private:
    void Resize(Int64 NewSize);
    std::vector<Byte> FBuffer;
};

class TBytesStream : public TMemoryStream {
public:
    explicit TBytesStream(const TBytes& ABytes = {});

    TBytes Bytes() const;  // the stream's Size bytes
};

class TStringStream : public TBytesStream {
public:
    explicit TStringStream(const String& AString = {});

    String DataString() const;
    // Reads up to Count bytes from the position.
    String ReadString(Integer Count);
    void WriteString(const String& AString);
};
