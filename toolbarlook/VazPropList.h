// Published-property lists of the toolbar look's persistent objects: each entry reads and
// writes through the object's own getter and setter, and its stored default (unless it is
// always stored) is the value a freshly made object of the class has.
#pragma once
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "controls/VazGlowButton.h"
#include "platform/core/Streaming.h"

template <typename C>
class TPropList {
public:
    template <typename G, typename S>
    void Colour(const char* Name, TColor (G::*Get)() const, void (S::*Set)(TColor), bool Stored = true) {
        List.push_back(IntegerProp(Name, Get, Set, FreshValue(Get, Stored)));
    }
    template <typename G, typename S>
    void Number(const char* Name, Integer (G::*Get)() const, void (S::*Set)(Integer), bool Stored = true) {
        List.push_back(IntegerProp(Name, Get, Set, FreshValue(Get, Stored)));
    }
    template <typename G, typename S>
    void Flag(const char* Name, bool (G::*Get)() const, void (S::*Set)(bool), bool Stored = true) {
        List.push_back(BooleanProp(Name, Get, Set, FreshValue(Get, Stored)));
    }
    // An enumeration written by the names of its values, in ordinal order.
    template <typename G, typename S, typename E>
    void Choice(const char* Name, std::vector<String> Names, E (G::*Get)() const, void (S::*Set)(E),
                bool Stored = true) {
        List.push_back(EnumerationProp(Name, std::move(Names), Get, Set, FreshValue(Get, Stored)));
    }
    template <typename G, typename S>
    void Gradient(const char* Name, TGDIPGradient (G::*Get)() const, void (S::*Set)(TGDIPGradient)) {
        Choice(Name, {"ggRadial", "ggVertical", "ggDiagonalForward", "ggDiagonalBackward"}, Get, Set);
    }
    template <typename G>
    void Object(const char* Name, G Get) {
        List.push_back(ObjectProp(Name, Get));
    }

    std::vector<TPropInfo> List;

private:
    template <typename T, typename G>
    static std::optional<T> FreshValue(T (G::*Get)() const, bool Stored) {
        return Stored ? std::optional<T>((Fresh().*Get)()) : std::nullopt;
    }
    // Made once and kept for the life of the program, so nothing it holds outlives its platform.
    static const C& Fresh() {
        static const C* Instance = [] {
            if constexpr (std::is_default_constructible_v<C>) return new C();
            else return new C(nullptr);
        }();
        return *Instance;
    }
};
