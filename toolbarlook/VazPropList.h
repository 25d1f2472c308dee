// Published-property lists of the toolbar look's persistent objects: each entry reads and
// writes through the object's own getter and setter, and its stored default is the value a
// freshly made object of the class has.
#pragma once
#include <optional>
#include <type_traits>
#include <vector>

#include "controls/VazGlowButton.h"
#include "platform/core/Streaming.h"

template <typename C>
class TPropList {
public:
    explicit TPropList(C* Self) : FSelf(Self) {}

    template <typename M>
    void Colour(const char* Name, TColor (M::*Get)() const, void (M::*Set)(TColor), bool Stored = true) {
        C* Self = FSelf;
        List.push_back(IntegerProp(
            Name, [Self, Get] { return Int64((Self->*Get)()); }, [Self, Set](Int64 V) { (Self->*Set)(TColor(V)); },
            Stored ? std::optional<Int64>((Fresh().*Get)()) : std::nullopt));
    }
    template <typename M>
    void Number(const char* Name, Integer (M::*Get)() const, void (M::*Set)(Integer)) {
        C* Self = FSelf;
        List.push_back(IntegerProp(
            Name, [Self, Get] { return Int64((Self->*Get)()); }, [Self, Set](Int64 V) { (Self->*Set)(Integer(V)); },
            Int64((Fresh().*Get)())));
    }
    template <typename M>
    void Flag(const char* Name, bool (M::*Get)() const, void (M::*Set)(bool)) {
        C* Self = FSelf;
        List.push_back(BooleanProp(
            Name, [Self, Get] { return (Self->*Get)(); }, [Self, Set](bool V) { (Self->*Set)(V); }, (Fresh().*Get)()));
    }
    // An enumeration written by the names of its values, in ordinal order.
    template <typename M, typename E>
    void Choice(const char* Name, std::vector<String> Names, E (M::*Get)() const, void (M::*Set)(E),
                bool Stored = true) {
        C* Self = FSelf;
        List.push_back(EnumerationProp(
            Name, std::move(Names), [Self, Get] { return Int64((Self->*Get)()); },
            [Self, Set](Int64 V) { (Self->*Set)(E(V)); },
            Stored ? std::optional<Int64>(Int64((Fresh().*Get)())) : std::nullopt));
    }
    template <typename M>
    void Gradient(const char* Name, TGDIPGradient (M::*Get)() const, void (M::*Set)(TGDIPGradient)) {
        Choice(Name, {"ggRadial", "ggVertical", "ggDiagonalForward", "ggDiagonalBackward"}, Get, Set);
    }
    void Object(const char* Name, TPersistent* Value) {
        List.push_back(ObjectProp(Name, [Value] { return Value; }));
    }

    std::vector<TPropInfo> List;

private:
    // Made once and kept for the life of the program, so nothing it holds outlives its platform.
    static const C& Fresh() {
        static const C* Instance = [] {
            if constexpr (std::is_default_constructible_v<C>) return new C();
            else return new C(nullptr);
        }();
        return *Instance;
    }
    C* FSelf;
};
