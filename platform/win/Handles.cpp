#include <mutex>
#include <unordered_map>

#include "platform/win/Kernel32.h"

namespace {

std::mutex HandlesLock;
std::unordered_map<HANDLE, std::unique_ptr<TKernelObject>>& Handles() {
    static std::unordered_map<HANDLE, std::unique_ptr<TKernelObject>> Table;
    return Table;
}

}  // namespace

HANDLE RegisterKernelObject(std::unique_ptr<TKernelObject> Object) {
    const HANDLE Handle = Object.get();
    std::lock_guard Lock(HandlesLock);
    Handles().emplace(Handle, std::move(Object));
    return Handle;
}

TKernelObject* FindKernelObject(HANDLE Handle) {
    std::lock_guard Lock(HandlesLock);
    const auto It = Handles().find(Handle);
    return It == Handles().end() ? nullptr : It->second.get();
}

BOOL CloseHandle(HANDLE hObject) {
    std::unique_ptr<TKernelObject> Object;
    {
        std::lock_guard Lock(HandlesLock);
        const auto It = Handles().find(hObject);
        if (It != Handles().end()) {
            Object = std::move(It->second);
            Handles().erase(It);
        }
    }
    if (!Object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}
