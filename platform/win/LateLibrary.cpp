#include "platform/win/LateLibrary.h"

#include <dlfcn.h>

#include <mutex>

#include "platform/rtl/Exceptions.h"

namespace {

std::mutex& OpenLock() {
    static std::mutex Lock;
    return Lock;
}

}  // namespace

bool TLateLibrary::Available() {
    std::lock_guard Guard(OpenLock());
    if (!FHandle) FHandle = dlopen(FSoName, RTLD_LAZY | RTLD_LOCAL);
    return FHandle != nullptr;
}

void* TLateLibrary::Address(const char* Name) {
    if (!Available()) throw Exception(String("Cannot load ") + FSoName + ": " + dlerror());
    // The handle's own definition: a program that also links the library directly defines these
    // names twice, and the global lookup would answer with the forwarding function itself.
    void* Found = dlsym(FHandle, Name);
    if (!Found) throw Exception(String("Cannot find ") + Name + " in " + FSoName);
    return Found;
}
