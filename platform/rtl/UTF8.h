// Reading UTF-8 a code point at a time (SysUtils.cpp).
#pragma once
#include <cstddef>
#include <string_view>

// Decodes the code point at S[I] and advances I; an invalid sequence gives U+FFFD for each byte.
char32_t DecodeUTF8(std::string_view S, std::size_t& I);
