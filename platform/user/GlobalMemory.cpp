// Global memory blocks, as the clipboard and drag and drop pass data. Every handle names a block
// (also for GMEM_FIXED); GlobalLock gives its bytes. New blocks are always zeroed.
#include <set>

#include "platform/user/UserPrivate.h"

namespace {

struct TGlobalBlock {
    std::vector<BYTE> Data;
    int Locks = 0;
};

std::mutex GlobalLockMutex;
// Never destroyed: blocks still on the clipboard at exit stay reachable, not leaked.
std::set<TGlobalBlock*>& Blocks() {
    static auto* Set = new std::set<TGlobalBlock*>;
    return *Set;
}

constexpr DWORD ERROR_NOT_LOCKED = 158;

TGlobalBlock* FindBlock(HGLOBAL Memory) {
    auto* B = static_cast<TGlobalBlock*>(Memory);
    if (Blocks().count(B)) return B;
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT /*Flags*/, SIZE_T Bytes) {
    auto* B = new TGlobalBlock;
    B->Data.reserve(std::max<SIZE_T>(Bytes, 1));
    B->Data.resize(Bytes, 0);
    std::lock_guard Guard(GlobalLockMutex);
    Blocks().insert(B);
    return B;
}

LPVOID GlobalLock(HGLOBAL Memory) {
    std::lock_guard Guard(GlobalLockMutex);
    TGlobalBlock* B = FindBlock(Memory);
    if (!B) return nullptr;
    B->Locks++;
    return B->Data.data();
}

BOOL GlobalUnlock(HGLOBAL Memory) {
    std::lock_guard Guard(GlobalLockMutex);
    TGlobalBlock* B = FindBlock(Memory);
    if (!B) return FALSE;
    if (B->Locks == 0) {
        SetLastError(ERROR_NOT_LOCKED);
        return FALSE;
    }
    if (--B->Locks > 0) return TRUE;
    SetLastError(NO_ERROR);
    return FALSE;
}

HGLOBAL GlobalFree(HGLOBAL Memory) {
    std::lock_guard Guard(GlobalLockMutex);
    TGlobalBlock* B = FindBlock(Memory);
    if (!B) return Memory;
    Blocks().erase(B);
    delete B;
    return nullptr;
}

SIZE_T GlobalSize(HGLOBAL Memory) {
    std::lock_guard Guard(GlobalLockMutex);
    TGlobalBlock* B = FindBlock(Memory);
    return B ? B->Data.size() : 0;
}

HGLOBAL GlobalReAlloc(HGLOBAL Memory, SIZE_T Bytes, UINT /*Flags*/) {
    std::lock_guard Guard(GlobalLockMutex);
    TGlobalBlock* B = FindBlock(Memory);
    if (!B) return nullptr;
    if (B->Locks > 0 && Bytes > B->Data.capacity()) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);  // a locked block must not move
        return nullptr;
    }
    B->Data.resize(Bytes, 0);
    return B;
}
