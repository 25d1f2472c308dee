#include <gtest/gtest.h>

#include "platform/win/DwmApi.h"
#include "platform/win/Library.h"

namespace {

// Binds an entry point of a loaded library as the type it is declared with.
template <typename F>
F Bind(HMODULE Module, const char* Name) {
    return reinterpret_cast<F>(GetProcAddress(Module, Name));
}

class UxThemeTest : public testing::Test {
protected:
    void SetUp() override {
        UxTheme = LoadLibrary("UXTHEME.DLL");
        Dwm = LoadLibrary("DWMAPI.DLL");
        ASSERT_NE(UxTheme, nullptr);
        ASSERT_NE(Dwm, nullptr);
    }
    void TearDown() override {
        ReleaseLibraryModule(UxTheme);
        ReleaseLibraryModule(Dwm);
        VisualStyles() = {};
        DesktopComposition() = false;
    }
    HMODULE UxTheme = nullptr;
    HMODULE Dwm = nullptr;
};

TEST_F(UxThemeTest, EveryEntryPointTheLoadersBindIsExported) {
    for (const char* Name :
         {"OpenThemeData", "CloseThemeData", "DrawThemeBackground", "DrawThemeText",
          "GetThemeBackgroundContentRect", "GetThemeBackgroundExtent", "GetThemeTextExtent",
          "GetThemeTextMetrics", "GetThemeBackgroundRegion", "HitTestThemeBackground", "DrawThemeEdge",
          "DrawThemeIcon", "IsThemePartDefined", "IsThemeBackgroundPartiallyTransparent",
          "GetThemeColor", "GetThemeMetric", "GetThemeString", "GetThemeBool", "GetThemeInt",
          "GetThemeEnumValue", "GetThemePosition", "GetThemeFont", "GetThemeRect", "GetThemeMargins",
          "GetThemeIntList", "SetWindowTheme", "GetThemeFilename", "GetThemeSysColor",
          "GetThemeSysColorBrush", "GetThemeSysBool", "GetThemeSysSize", "GetThemeSysFont",
          "GetThemeSysString", "GetThemeSysInt", "IsThemeActive", "IsAppThemed", "GetWindowTheme",
          "EnableThemeDialogTexture", "IsThemeDialogTextureEnabled", "GetThemeAppProperties",
          "SetThemeAppProperties", "GetCurrentThemeName", "GetThemeDocumentationProperty",
          "GetThemePartSize", "DrawThemeParentBackground", "EnableTheming", "DrawThemeTextEx"})
        EXPECT_NE(GetProcAddress(UxTheme, Name), nullptr) << Name;
}

TEST_F(UxThemeTest, StylesAreInactiveAndNoClassHasThemeData) {
    EXPECT_FALSE(Bind<TIsThemeActive>(UxTheme, "IsThemeActive")());
    EXPECT_FALSE(Bind<TIsAppThemed>(UxTheme, "IsAppThemed")());
    char File[255], Color[255], Size[255];
    EXPECT_NE(Bind<TGetCurrentThemeName>(UxTheme, "GetCurrentThemeName")(File, 255, Color, 255, Size, 255),
              S_OK);

    HTHEME Theme = Bind<TOpenThemeData>(UxTheme, "OpenThemeData")(nullptr, "BUTTON");
    EXPECT_EQ(Theme, nullptr);
    RECT R{0, 0, 10, 10};
    EXPECT_EQ(Bind<TDrawThemeBackground>(UxTheme, "DrawThemeBackground")(Theme, nullptr, 1, 1, &R, nullptr),
              E_HANDLE);
}

TEST_F(UxThemeTest, ActiveStylesReportTheCurrentThemeNamesWhenTheyFit) {
    VisualStyles().Active = true;
    VisualStyles().ColorName = "Metallic";
    auto GetCurrentThemeName = Bind<TGetCurrentThemeName>(UxTheme, "GetCurrentThemeName");
    char File[255], Color[255], Size[255];
    ASSERT_EQ(GetCurrentThemeName(File, 255, Color, 255, Size, 255), S_OK);
    EXPECT_STREQ(Color, "Metallic");
    EXPECT_STREQ(Size, "NormalSize");
    EXPECT_EQ(GetCurrentThemeName(File, 255, Color, 8, Size, 255), E_INVALIDARG);

    EXPECT_EQ(Bind<TEnableTheming>(UxTheme, "EnableTheming")(FALSE), S_OK);
    EXPECT_FALSE(Bind<TIsThemeActive>(UxTheme, "IsThemeActive")());
}

TEST_F(UxThemeTest, CompositionFollowsItsSwitch) {
    auto IsEnabled = Bind<TDwmIsCompositionEnabled>(Dwm, "DwmIsCompositionEnabled");
    BOOL Enabled = TRUE;
    ASSERT_EQ(IsEnabled(&Enabled), S_OK);
    EXPECT_FALSE(Enabled);
    MARGINS Margins;
    EXPECT_NE(Bind<TDwmExtendFrameIntoClientArea>(Dwm, "DwmExtendFrameIntoClientArea")(nullptr, &Margins),
              S_OK);
    LRESULT Result = 1;
    EXPECT_FALSE(Bind<TDwmDefWindowProc>(Dwm, "DwmDefWindowProc")(nullptr, 0, 0, 0, &Result));

    DesktopComposition() = true;
    ASSERT_EQ(IsEnabled(&Enabled), S_OK);
    EXPECT_TRUE(Enabled);
}

}  // namespace
