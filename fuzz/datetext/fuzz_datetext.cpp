// Date and time texts from outside, read in the orders and separators users set.
#include "fuzz/support/FuzzSupport.h"
#include "platform/rtl/DateUtils.h"

void FuzzInput(const std::uint8_t* Data, std::size_t Size) {
    const String Text(reinterpret_cast<const char*>(Data), Size);
    TFormatSettings Settings[3] = {FormatSettings, FormatSettings, FormatSettings};
    Settings[1].ShortDateFormat = "m/d/yy";
    Settings[1].TimeAMString = "AM";
    Settings[2].ShortDateFormat = "yyyy.mm.dd";
    Settings[2].DateSeparator = '.';
    Settings[2].TimeSeparator = '.';
    for (const TFormatSettings& S : Settings) {
        TDateTime Value;
        TryStrToDate(Text, Value, S);
        TryStrToTime(Text, Value, S);
        TryStrToDateTime(Text, Value, S);
        if (TryTextToDateTime(Text, Value, S)) (void)DateTimeToStr(Value, S);
    }
}
