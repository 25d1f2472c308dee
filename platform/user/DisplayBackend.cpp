// The active display back end, if any.
#include <atomic>

#include "platform/user/DisplayBackend.h"
#include "platform/user/UserPrivate.h"

namespace {

std::atomic<TDisplayBackend*> Backend{nullptr};

}  // namespace

void SetDisplayBackend(TDisplayBackend* NewBackend) { Backend = NewBackend; }

TDisplayBackend* GetDisplayBackend() { return Backend; }

TDisplayBackend* ActiveBackend() { return Backend; }
