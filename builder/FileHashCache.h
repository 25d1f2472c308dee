// SHA-256 sums of files for the control-file preview, each measured once while its file stays as
// it was.
#pragma once
#include <unordered_map>

#include "platform/rtl/FileStamp.h"

class TFileHashCache {
public:
    // The file's sum, empty for a file that cannot be read. It is measured again when the file's
    // identity or stamp changed, or while the file changed too lately for its stamp to show the
    // next write.
    String Hash(const String& FileName);

private:
    struct TKnown {
        TFileStamp Stamp;
        String Hash;
    };
    std::unordered_map<String, TKnown> FKnown;
};
