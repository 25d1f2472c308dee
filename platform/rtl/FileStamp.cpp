#include "platform/rtl/FileStamp.h"

#include <sys/stat.h>

#include <ctime>

#include "platform/rtl/FileUtils.h"

namespace {
Int64 Nanoseconds(const timespec& Time) { return Int64(Time.tv_sec) * 1000000000 + Time.tv_nsec; }
}  // namespace

TFileStamp FileStamp(const String& FileName) {
    struct stat Info;
    if (FileName.empty() || ::stat(NormalizePath(FileName).c_str(), &Info) != 0) return {};
    return FileStamp(Info);
}

TFileStamp FileStamp(const struct stat& Info) {
    return {Info.st_dev, Info.st_ino, Int64(Info.st_size), Nanoseconds(Info.st_mtim), Nanoseconds(Info.st_ctim)};
}

// The coarse clock is the one file times are taken from.
Int64 FileClockNow() {
    timespec Now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &Now);
    return Nanoseconds(Now);
}
