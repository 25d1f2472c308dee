#include <gtest/gtest.h>

#include "platform/rtl/Exceptions.h"

namespace {
enum class TColorKind { ckRed, ckGreen, ckBlue };
}

TEST(TSet, IncludeExcludeAndSetAlgebra) {
    using enum TColorKind;
    TSet<TColorKind> S{ckRed};
    S.Include(ckBlue);
    EXPECT_TRUE(S.Contains(ckRed));
    EXPECT_FALSE(S.Contains(ckGreen));
    EXPECT_EQ(S - TSet<TColorKind>{ckRed}, TSet<TColorKind>{ckBlue});
    EXPECT_EQ((S * TSet<TColorKind>{ckBlue, ckGreen}), TSet<TColorKind>{ckBlue});
    EXPECT_TRUE(TSet<TColorKind>{ckBlue} <= S);
    EXPECT_TRUE(S.Exclude(ckRed).Exclude(ckBlue).Empty());
}

TEST(Exception, ClassNameIsTheMostDerivedClass) {
    try {
        throw EFOpenError("Cannot open file");
    } catch (const Exception& E) {
        EXPECT_EQ(E.ClassName(), "EFOpenError");
        EXPECT_EQ(E.Message(), "Cannot open file");
    }
}

#include "platform/rtl/Persistent.h"

namespace {
class TFirst : public TPersistent {};
class TSecond : public TPersistent {};
}  // namespace

TEST(TPersistent, AssignBetweenUnrelatedClassesRaisesCannotAssign) {
    TFirst First;
    TSecond Second;
    try {
        First.Assign(&Second);
        FAIL();
    } catch (const EConvertError& E) {
        EXPECT_EQ(E.Message(), "Cannot assign a TSecond to a TFirst");
    }
}
