#include "platform/rtl/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

String TObject::ClassName() const { return ClassNameOf(typeid(*this)); }

String ClassNameOf(const std::type_info& Type) {
    const char* Mangled = Type.name();
    int Status = 0;
    std::unique_ptr<char, decltype(&std::free)> Demangled(
        abi::__cxa_demangle(Mangled, nullptr, nullptr, &Status), &std::free);
    String Name = Status == 0 && Demangled ? String(Demangled.get()) : String(Mangled);
    // Classes private to a unit live in a namespace; the platform knows only the bare name.
    const auto Colons = Name.rfind("::");
    return Colons == String::npos ? Name : Name.substr(Colons + 2);
}
