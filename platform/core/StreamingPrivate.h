// What the binary and the text form of form files share.
#pragma once
#include <cstdint>

#include "platform/core/Streaming.h"

namespace StreamingPrivate {

// The first bytes of the binary form.
inline constexpr char Signature[4] = {'T', 'P', 'F', '0'};

// The platform's 80-bit extended number, as a double.
double ExtendedToDouble(std::uint64_t Mantissa, std::uint16_t SignExponent);

}  // namespace StreamingPrivate
