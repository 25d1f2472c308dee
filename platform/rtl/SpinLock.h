// A lock for short sections that seldom meet another thread's: spinning on an atomic flag costs a
// fraction of a mutex's lock and unlock, which counts where a paint takes thousands of them.
// Usable with std::lock_guard; not recursive.
#pragma once
#include <atomic>
#include <thread>

class TSpinLock {
public:
    void lock() {
        while (FHeld.exchange(true, std::memory_order_acquire))
            while (FHeld.load(std::memory_order_relaxed)) std::this_thread::yield();
    }
    void unlock() { FHeld.store(false, std::memory_order_release); }

private:
    std::atomic<bool> FHeld{false};
};
