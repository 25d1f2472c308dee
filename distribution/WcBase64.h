// Base64 of the transfer component (RFC 4648, "=" padding, no line breaks).
#pragma once
#include "platform/rtl/Types.h"

// Each character of Text counts as one byte: its low 8 bits.
String EncodeBase64(const String& Text);
