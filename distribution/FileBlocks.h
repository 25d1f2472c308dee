// Reading a whole file in large blocks, with as few system calls as the file's size allows.
#pragma once
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "platform/rtl/FileUtils.h"

enum class TScan { scRead, scReadFailed, scNoRegularFile, scUnopened };

// Each read is a system call that costs more than summing 128 KiB: a megabyte in two reads rather
// than nine. Each block is summed straight after its read, while the processor's cache holds it.
constexpr size_t ScanBlockSize = 128 * 4096;

// Calls Fold(Block, Count) for every block of the file; stops at the first short or failed read
// (scReadFailed, the blocks before it folded). The last block is asked for one byte more than the
// file's size leaves, so that its short read ends the scan without a read that finds nothing; a
// file that grows meanwhile is read on to its end. The file is read with the system's own calls: a
// scan of many files pays no handle table. A device, pipe or socket is not read at all: it may
// never end, or never answer. Opened, when given, takes what the file system said of the file
// opened, before it was read.
template <typename TFold>
TScan ForEachBlock(const String& FileName, TFold&& Fold, struct stat* Opened = nullptr) {
    const int File = ::open(NormalizePath(FileName).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (File < 0) return TScan::scUnopened;
    struct stat Info;
    if (::fstat(File, &Info) != 0 || !S_ISREG(Info.st_mode)) {
        ::close(File);
        return TScan::scNoRegularFile;
    }
    if (Opened) *Opened = Info;
    // Made on a thread's first scan, so that no other thread carries it. It starts on a cache line:
    // the kernel's copy into it and the wide loads of the sum then never split a line.
    struct alignas(64) TBlock {
        Byte Bytes[ScanBlockSize + 1];
    };
    static thread_local const std::unique_ptr<TBlock> Block(new TBlock);
    const size_t Size = size_t(Info.st_size);
    size_t Done = 0, Asked = 0, Count = 0;
    ssize_t Read = 0;
    do {
        Asked = Size > Done && Size - Done <= ScanBlockSize ? Size - Done + 1 : ScanBlockSize;
        do Read = ::read(File, Block->Bytes, Asked);
        while (Read < 0 && errno == EINTR);
        Count = Read > 0 ? size_t(Read) : 0;
        Done += Count;
        Fold(Block->Bytes, Count);
    } while (Count == Asked);
    ::close(File);
    return Read < 0 ? TScan::scReadFailed : TScan::scRead;
}
