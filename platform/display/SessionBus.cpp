#include "platform/display/SessionBus.h"

#include <sys/stat.h>

#include <cstdlib>

namespace {

// A D-Bus address value: bytes other than these are written %XX.
String EscapedAddressValue(const String& Value) {
    static const char Hex[] = "0123456789abcdef";
    String Escaped;
    for (unsigned char C : Value) {
        const bool Plain = (C >= '0' && C <= '9') || (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') ||
                           C == '-' || C == '_' || C == '/' || C == '.' || C == '\\' || C == '*';
        if (Plain) {
            Escaped += char(C);
        } else {
            Escaped += '%';
            Escaped += Hex[C >> 4];
            Escaped += Hex[C & 15];
        }
    }
    return Escaped;
}

}  // namespace

String SessionBusAddress() {
    if (const char* Named = std::getenv("DBUS_SESSION_BUS_ADDRESS"); Named && *Named) return Named;
    const char* RuntimeFolder = std::getenv("XDG_RUNTIME_DIR");
    if (!RuntimeFolder || !*RuntimeFolder) return "";
    const String Socket = String(RuntimeFolder) + "/bus";
    struct stat Info;
    if (stat(Socket.c_str(), &Info) != 0 || !S_ISSOCK(Info.st_mode)) return "";
    return "unix:path=" + EscapedAddressValue(Socket);
}
