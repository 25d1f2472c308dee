#include "distribution/WcBase64.h"

#include <algorithm>

String EncodeBase64(const String& Text) {
    static const char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    String Result;
    Result.reserve((Text.size() + 2) / 3 * 4);
    for (size_t At = 0; At < Text.size(); At += 3) {
        size_t Count = std::min<size_t>(3, Text.size() - At);
        Cardinal Group = 0;
        for (size_t I = 0; I < 3; ++I) Group = (Group << 8) | (I < Count ? Byte(Text[At + I]) : 0);
        for (size_t I = 0; I < 4; ++I)
            Result += I <= Count ? Alphabet[(Group >> (18 - 6 * I)) & 0x3F] : '=';
    }
    return Result;
}
