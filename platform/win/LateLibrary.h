// A system library opened the first time one of its functions is called, so that a program that
// never calls it (a console build never opens a window) never loads it, nor the libraries it
// brings. The layers that use one define the functions they call with the library's own
// declarations, each forwarding to the library's definition.
#pragma once
#include <type_traits>

#include "platform/rtl/Types.h"

class TLateLibrary {
public:
    // SoName: the library's file name as the loader finds it ("libSDL2-2.0.so.0").
    explicit TLateLibrary(const char* SoName) : FSoName(SoName) {}
    TLateLibrary(const TLateLibrary&) = delete;
    TLateLibrary& operator=(const TLateLibrary&) = delete;

    // Opens the library if it is not open yet; false when it cannot be loaded.
    bool Available();
    // The library's definition of Name; raises an exception naming the library and the function
    // when either is missing.
    void* Address(const char* Name);
    template <typename TFunction>
    TFunction* Function(const char* Name) {
        return reinterpret_cast<TFunction*>(Address(Name));
    }

private:
    const char* FSoName;
    void* FHandle = nullptr;
};

// Calls Library's definition of Declared (the function as the library's header declares it),
// looked up on the first call.
template <auto& Declared, typename... TArgs>
auto LateCall(TLateLibrary& Library, const char* Name, TArgs... Args) {
    static auto* const Defined = Library.Function<std::remove_reference_t<decltype(Declared)>>(Name);
    return Defined(Args...);
}
