#include <gtest/gtest.h>

#include "graphics/VazDWM.h"
#include "graphics/VazXPVS.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/user/User.h"
#include "platform/win/Library.h"

namespace {

struct TLoaderCase {
    TXPVSLoader& (*Loader)();
    const char* Unit;
    Integer LastLine;  // the line of the EnableTheming lookup
};

const TLoaderCase Loaders[] = {{VazTBXPVS, "VazTBXPVS", 1810},     {ACXPVS, "acxpvs", 1669},
                               {AOBXPVS, "aobxpvs", 1665},         {APXPVS, "apxpvs", 1687},
                               {VazSmoothXPVS, "VazSmoothXPVS", 1669}, {VazSmoothTheme, "VazSmoothTheme", 1668},
                               {ASXPVS, "asxpvs", 1669}};

class VazXPVSTest : public testing::Test {
protected:
    void TearDown() override {
        for (const TLoaderCase& C : Loaders) C.Loader().Unload();
        UnloadVazDWM();
        RestoreLibraries();
        SystemIdentity() = {};
        DesktopComposition() = false;
    }

    // The assertion text of a load, or "" when it succeeds.
    static String LoadError(TXPVSLoader& Loader) {
        try {
            Loader.Load();
        } catch (const EAssertionFailed& E) {
            return E.Message();
        }
        return "";
    }
};

TEST_F(VazXPVSTest, EveryFamilyBindsTheLibraryOnceAndFreesIt) {
    for (const TLoaderCase& C : Loaders) {
        TXPVSLoader& Loader = C.Loader();
        EXPECT_EQ(LoadError(Loader), "") << C.Unit;
        EXPECT_TRUE(Loader.Loaded());
        EXPECT_NE(Loader.Procs().OpenThemeData, nullptr);
        EXPECT_NE(Loader.Procs().EnableTheming, nullptr);
        EXPECT_EQ(Loader.Procs().GetThemePartSize != nullptr, C.Loader == APXPVS) << C.Unit;
        EXPECT_FALSE(Loader.Procs().IsThemeActive());
        Loader.Load();
    }
    EXPECT_EQ(LibraryLoadCount("uxtheme.dll"), 7);
    for (const TLoaderCase& C : Loaders) C.Loader().Unload();
    EXPECT_EQ(LibraryLoadCount("uxtheme.dll"), 0);
}

TEST_F(VazXPVSTest, MissingEntryPointNamesTheUnitAndLine) {
    SetLibraryExportHidden("uxtheme.dll", "EnableTheming", true);
    for (const TLoaderCase& C : Loaders) {
        EXPECT_EQ(LoadError(C.Loader()), Format("Assertion failure (%s, line %d)", {C.Unit, C.LastLine}));
        EXPECT_FALSE(C.Loader().Loaded()) << C.Unit << ": a failed binding is not loaded";
        EXPECT_EQ(C.Loader().Procs().OpenThemeData, nullptr) << C.Unit;
    }
    EXPECT_EQ(LibraryLoadCount("uxtheme.dll"), 0) << "every failed binding gave its load back";

    RestoreLibraries();
    for (const TLoaderCase& C : Loaders) C.Loader().Unload();
    SetLibraryExportHidden("uxtheme.dll", "GetThemePartSize", true);
    EXPECT_EQ(LoadError(APXPVS()), "Assertion failure (apxpvs, line 1681)");
    EXPECT_EQ(LoadError(ACXPVS()), "");
}

TEST_F(VazXPVSTest, NoLibraryLeavesEveryPointerNull) {
    SetLibraryHidden("uxtheme.dll", true);
    TXPVSLoader& Loader = VazTBXPVS();
    Loader.Load();
    EXPECT_FALSE(Loader.Loaded());
    EXPECT_EQ(Loader.Procs().OpenThemeData, nullptr);
    EXPECT_EQ(Loader.DrawThemeTextEx(nullptr, nullptr, 0, 0, "", 0, 0, nullptr, nullptr), E_NOTIMPL);
}

TEST_F(VazXPVSTest, DrawThemeTextExBindsOnFirstUse) {
    SetLibraryExportHidden("uxtheme.dll", "DrawThemeTextEx", true);
    TXPVSLoader& Loader = VazTBXPVS();
    Loader.Load();
    RECT R{0, 0, 10, 10};
    EXPECT_EQ(Loader.DrawThemeTextEx(nullptr, nullptr, 0, 0, "A", 1, 0, &R, nullptr), E_NOTIMPL);
    RestoreLibraries();
    EXPECT_EQ(Loader.DrawThemeTextEx(nullptr, nullptr, 0, 0, "A", 1, 0, &R, nullptr), E_HANDLE);
}

TEST_F(VazXPVSTest, CompositionWithoutTheLibraryIsOffAndTheLoadIsRetried) {
    SetLibraryHidden("dwmapi.dll", true);
    LRESULT Result = 0;
    BOOL Enabled = TRUE;
    EXPECT_FALSE(DwmDefWindowProc(nullptr, 0, 0, 0, Result));
    EXPECT_EQ(DwmExtendFrameIntoClientArea(nullptr, MARGINS{}), E_NOTIMPL);
    EXPECT_EQ(DwmIsCompositionEnabled(Enabled), E_NOTIMPL);
    EXPECT_FALSE(IsCompositionActive());

    RestoreLibraries();
    DesktopComposition() = true;
    EXPECT_EQ(DwmIsCompositionEnabled(Enabled), S_OK);
    EXPECT_TRUE(IsCompositionActive());
    SystemIdentity().Major = 5;
    EXPECT_FALSE(IsCompositionActive());
}

}  // namespace
