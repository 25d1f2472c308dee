// The root of the class tree.
#pragma once
#include <typeinfo>

#include "platform/rtl/Types.h"

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = default;
    TObject& operator=(const TObject&) = default;
    virtual ~TObject() = default;

    // The bare name of the object's most derived class, as written in the source ("TNetCopy").
    String ClassName() const;
};

// The bare name of a class, as ClassName gives it for the class's objects.
String ClassNameOf(const std::type_info& Type);

// Frees an object and clears the pointer, as the platform's FreeAndNil.
template <typename T>
void FreeAndNil(T*& Object) {
    T* Old = Object;
    Object = nullptr;
    delete Old;
}
