// Basic types of the runtime library, with the platform's widths.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>

using String = std::string;  // UTF-8
using Integer = std::int32_t;
using Cardinal = std::uint32_t;
using LongInt = std::int32_t;
using LongWord = std::uint32_t;
using Int64 = std::int64_t;
using UInt64 = std::uint64_t;
using Word = std::uint16_t;
using SmallInt = std::int16_t;
using Byte = std::uint8_t;
using ShortInt = std::int8_t;
using Boolean = bool;
using Double = double;
using Extended = double;
using Single = float;
using TDateTime = double;  // days since 1899-12-30, time as the fraction
using TColor = std::int32_t;

inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

class TObject;
using TNotifyEvent = std::function<void(TObject* Sender)>;

// A set of values of an enumeration with at most 64 members, as the platform's "set of".
template <typename E>
class TSet {
    static_assert(std::is_enum_v<E>);
    using Bits = std::uint64_t;
    static constexpr Bits Bit(E Value) { return Bits(1) << static_cast<unsigned>(Value); }

public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> Values) {
        for (E V : Values) FBits |= Bit(V);
    }

    constexpr bool Contains(E Value) const { return (FBits & Bit(Value)) != 0; }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr TSet& Include(E Value) { FBits |= Bit(Value); return *this; }
    constexpr TSet& Exclude(E Value) { FBits &= ~Bit(Value); return *this; }

    constexpr TSet operator+(TSet Other) const { return FromBits(FBits | Other.FBits); }
    constexpr TSet operator-(TSet Other) const { return FromBits(FBits & ~Other.FBits); }
    constexpr TSet operator*(TSet Other) const { return FromBits(FBits & Other.FBits); }
    constexpr TSet& operator+=(TSet Other) { FBits |= Other.FBits; return *this; }
    constexpr TSet& operator-=(TSet Other) { FBits &= ~Other.FBits; return *this; }
    constexpr TSet& operator*=(TSet Other) { FBits &= Other.FBits; return *this; }
    constexpr bool operator==(const TSet&) const = default;
    // Every member of this set is in Other.
    constexpr bool operator<=(TSet Other) const { return (FBits & ~Other.FBits) == 0; }

    constexpr Bits ToBits() const { return FBits; }
    static constexpr TSet FromBits(Bits Value) { TSet S; S.FBits = Value; return S; }

private:
    Bits FBits = 0;
};
