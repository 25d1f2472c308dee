// Escaping and unescaping addresses.
#include <algorithm>

#include "platform/inet/WinInet.h"

namespace {

int HexValue(char C) {
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    return -1;
}

bool StartsEscape(const String& Text, size_t At) {
    return Text[At] == '%' && At + 2 < Text.size() && HexValue(Text[At + 1]) >= 0 && HexValue(Text[At + 2]) >= 0;
}

}  // namespace

String InternetEscapeUrl(const String& Url) {
    static const char Hex[] = "0123456789ABCDEF";
    // The scheme and the server (with a login) stay as given.
    const size_t Scheme = Url.find("://");
    const size_t PathStart = Scheme == String::npos ? 0 : std::min(Url.find_first_of("/?#", Scheme + 3), Url.size());
    String Result = Url.substr(0, PathStart);
    for (size_t At = PathStart; At < Url.size(); ++At) {
        const auto Byte = static_cast<unsigned char>(Url[At]);
        if (Byte <= ' ' || Byte >= 0x7F || (Byte == '%' && !StartsEscape(Url, At))) {
            Result += '%';
            Result += Hex[Byte >> 4];
            Result += Hex[Byte & 15];
        } else {
            Result += char(Byte);
        }
    }
    return Result;
}

String InternetUnescapeUrl(const String& Text) {
    String Result;
    for (size_t At = 0; At < Text.size(); ++At) {
        if (StartsEscape(Text, At)) {
            Result += char(HexValue(Text[At + 1]) * 16 + HexValue(Text[At + 2]));
            At += 2;
        } else {
            Result += Text[At];
        }
    }
    return Result;
}
