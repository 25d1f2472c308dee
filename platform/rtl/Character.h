// Character classes of the runtime library, by the Unicode character database.
#pragma once

// True for the Unicode number classes: decimal digits (Nd), letter numbers (Nl) and other
// numbers (No), so "7", Arabic-Indic digits, Roman numerals and "½" all count.
bool IsNumber(char32_t C);
