#include "platform/win/ResourceStream.h"

#include "platform/rtl/Exceptions.h"
#include "platform/win/Resources.h"

TResourceStream::TResourceStream(HINSTANCE Instance, const String& ResName, LPCSTR ResType) {
    Initialize(Instance, ResName.c_str(), ResType, ResName);
}

TResourceStream::TResourceStream(HINSTANCE Instance, Integer ResID, LPCSTR ResType) {
    Initialize(Instance, MAKEINTRESOURCE(WORD(ResID)), ResType, std::to_string(ResID));
}

void TResourceStream::Initialize(HINSTANCE Instance, LPCSTR Name, LPCSTR ResType, const String& ShownName) {
    const HRSRC Resource = FindResource(Instance, Name, ResType);
    if (!Resource) throw EResNotFound("Resource " + ShownName + " not found");
    SetPointer(LockResource(LoadResource(Instance, Resource)), SizeofResource(Instance, Resource));
}

Integer TResourceStream::Write(const void* /*Buffer*/, Integer /*Count*/) {
    throw EStreamError("Can't write to a read-only resource stream");
}
