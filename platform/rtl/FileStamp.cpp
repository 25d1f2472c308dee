#include "platform/rtl/FileStamp.h"

#include <sys/stat.h>

#include <ctime>

#include "platform/rtl/FileUtils.h"

TFileStamp FileStamp(const String& FileName) {
    struct stat Info;
    if (FileName.empty() || ::stat(NormalizePath(FileName).c_str(), &Info) != 0) return {};
    const auto Nanoseconds = [](const timespec& T) { return Int64(T.tv_sec) * 1000000000 + T.tv_nsec; };
    return {Info.st_dev, Info.st_ino, Int64(Info.st_size), Nanoseconds(Info.st_mtim), Nanoseconds(Info.st_ctim)};
}

// The coarse clock is the one file times are taken from.
Int64 FileClockNow() {
    timespec Now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &Now);
    return Int64(Now.tv_sec) * 1000000000 + Now.tv_nsec;
}
