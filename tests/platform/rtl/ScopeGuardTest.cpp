#include <gtest/gtest.h>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ScopeGuard.h"

namespace {

int Guarded(int& Cleanups, bool Fail) {
    TScopeGuard Count([&] { ++Cleanups; });
    if (Fail) throw Exception("work failed");
    return Cleanups;  // read before the cleanup runs
}

TEST(ScopeGuard, CleansUpOnceOnReturnAndOnException) {
    int Cleanups = 0;
    EXPECT_EQ(Guarded(Cleanups, false), 0);
    EXPECT_EQ(Cleanups, 1);
    EXPECT_THROW(Guarded(Cleanups, true), Exception);
    EXPECT_EQ(Cleanups, 2);
}

TEST(ScopeGuard, AFailingCleanupRaisesUnlessAnErrorIsAlreadyOnItsWay) {
    auto Work = [](bool Fail) {
        TScopeGuard Cleanup([] { throw Exception("cleanup failed"); });
        if (Fail) throw Exception("work failed");
    };
    try {
        Work(false);
        FAIL() << "no exception";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), "cleanup failed");
    }
    try {
        Work(true);
        FAIL() << "no exception";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), "work failed");
    }
}

}  // namespace
