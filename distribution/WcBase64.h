// Base64 of the transfer component (RFC 4648, "=" padding, no line breaks).
#pragma once
#include <optional>
#include <string_view>

#include "platform/rtl/Types.h"

// Each character of Text counts as one byte: its low 8 bits.
String EncodeBase64(const String& Text);
// The bytes of Text as EncodeBase64 writes it (whole groups of four, "=" only at the end);
// nullopt for anything else.
std::optional<String> DecodeBase64(std::string_view Text);
