// Reading UTF-8 a code point at a time (SysUtils.cpp).
#pragma once
#include <cstddef>
#include <string_view>

// Decodes the code point at S[I] and advances I; an invalid sequence gives U+FFFD for each byte.
char32_t DecodeUTF8(std::string_view S, std::size_t& I);

// Character boundaries as text is shown: a byte of no valid sequence is a character of its own,
// so that a stray continuation byte is one step, not part of the character before it.
// The start of the character after the one at I (I itself a start); S.size() at the end.
std::size_t NextUTF8Char(std::string_view S, std::size_t I);
// The start of the character that holds byte I; S.size() for I at or past the end.
std::size_t UTF8CharStart(std::string_view S, std::size_t I);
