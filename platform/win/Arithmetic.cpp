#include "platform/win/Kernel32.h"

#include <climits>
#include <cstdlib>

int MulDiv(int Number, int Numerator, int Denominator) {
    if (Denominator == 0) return -1;
    const long long Product = static_cast<long long>(Number) * Numerator;
    const long long Divisor = std::llabs(Denominator);
    const long long Magnitude = (std::llabs(Product) + Divisor / 2) / Divisor;
    if (Magnitude > INT_MAX) return -1;
    return static_cast<int>((Product < 0) != (Denominator < 0) ? -Magnitude : Magnitude);
}
