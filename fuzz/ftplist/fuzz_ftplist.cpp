// FTP directory listings from outside, each line read as a machine listing and as a LIST line.
#include "fuzz/support/FuzzSupport.h"
#include "platform/inet/InetPrivate.h"

void FuzzInput(const std::uint8_t* Data, std::size_t Size) {
    const String Text(reinterpret_cast<const char*>(Data), Size);
    constexpr Int64 Now = 1700000000;
    size_t Start = 0;
    while (Start <= Text.size()) {
        size_t End = Text.find('\n', Start);
        if (End == String::npos) End = Text.size();
        const String Line = Text.substr(Start, End - Start);
        WIN32_FIND_DATA Found;
        for (bool Machine : {true, false}) ParseFtpListingLine(Line, Machine, Now, Found);
        Start = End + 1;
    }
}
