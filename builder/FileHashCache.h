// SHA-256 sums of files for the control-file preview, each measured once while its file stays as
// it was.
#pragma once
#include <array>
#include <cstdint>
#include <unordered_map>

#include "platform/rtl/FileStamp.h"

class TFileHashCache {
public:
    // The file's sum, empty for a file that cannot be read. It is measured again when the file's
    // identity or stamp changed, or while the file changed too lately for its stamp to show the
    // next write.
    String Hash(const String& FileName);

private:
    // Kept by the file's identity, not its name: a large project's entries would hold their paths
    // twice. The sum's bytes are in place, without a block of their own.
    struct TIdentity {
        std::uint64_t Device, Inode;
        bool operator==(const TIdentity&) const = default;
    };
    struct TIdentityHash {
        size_t operator()(const TIdentity& I) const noexcept;
    };
    struct TKnown {
        Int64 Size, Modified, Changed;
        std::array<unsigned char, 32> Digest;
        bool Read;  // else the file could not be read: its sum is empty
    };
    // False for a sum that is neither empty nor 64 lower-case hexadecimal digits.
    static bool Pack(const String& Sum, TKnown& Known);
    static String Unpack(const TKnown& Known);
    std::unordered_map<TIdentity, TKnown, TIdentityHash> FKnown;
};
