#include "distribution/WcBase64.h"

#include <algorithm>

namespace {

const char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value of a character of Alphabet; -1 for any other.
int SextetOf(char C) {
    if (C >= 'A' && C <= 'Z') return C - 'A';
    if (C >= 'a' && C <= 'z') return C - 'a' + 26;
    if (C >= '0' && C <= '9') return C - '0' + 52;
    if (C == '+') return 62;
    if (C == '/') return 63;
    return -1;
}

}  // namespace

String EncodeBase64(const String& Text) {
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

std::optional<String> DecodeBase64(std::string_view Text) {
    if (Text.size() % 4 != 0) return std::nullopt;
    const size_t Padding = Text.ends_with("==") ? 2 : Text.ends_with('=') ? 1 : 0;
    const size_t Digits = Text.size() - Padding;
    String Result;
    Result.reserve(Text.size() / 4 * 3);
    for (size_t At = 0; At < Text.size(); At += 4) {
        Cardinal Group = 0;
        for (size_t I = At; I < At + 4; ++I) {
            const int Sextet = I < Digits ? SextetOf(Text[I]) : 0;
            if (Sextet < 0) return std::nullopt;
            Group = (Group << 6) | Cardinal(Sextet);
        }
        for (size_t I = 0; I < 3; ++I) Result += char((Group >> (16 - 8 * I)) & 0xFF);
    }
    Result.resize(Result.size() - Padding);
    return Result;
}
