// What the binary and the text form of form files share.
#pragma once
#include <cstdint>

#include "platform/core/Streaming.h"

namespace StreamingPrivate {

// The first bytes of the binary form.
inline constexpr char Signature[4] = {'T', 'P', 'F', '0'};

// The platform's 80-bit extended number, as a double.
double ExtendedToDouble(std::uint64_t Mantissa, std::uint16_t SignExponent);

// Reads bytes that someone else keeps, without a copy of them.
class TBytesReader : public TCustomMemoryStream {
public:
    explicit TBytesReader(const String& Bytes) { SetPointer(const_cast<char*>(Bytes.data()), Int64(Bytes.size())); }
    Integer Write(const void*, Integer) override { return 0; }
};

}  // namespace StreamingPrivate
