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
          "GetThemePartSize", "DrawThemeParentBackground", "EnableTheming", "DrawThemeTextEx",
          "BufferedPaintInit", "BufferedPaintUnInit", "BeginBufferedPaint", "EndBufferedPaint",
          "BufferedPaintSetAlpha"})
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

TEST_F(UxThemeTest, SwitchedOnTheStylesGiveHandlesForTheirClasses) {
    auto Open = Bind<TOpenThemeData>(UxTheme, "OpenThemeData");
    auto Close = Bind<TCloseThemeData>(UxTheme, "CloseThemeData");
    auto WindowTheme = Bind<TGetWindowTheme>(UxTheme, "GetWindowTheme");
    VisualStyles().Active = true;
    HWND Window = reinterpret_cast<HWND>(0x1234);
    for (const char* Class : {"button", "COMBOBOX", "Spin", "edit", "TAB", "window", "CompositedWindow::Window",
                              "Toolbar;Button"}) {
        HTHEME Theme = Open(Window, Class);
        ASSERT_NE(Theme, nullptr) << Class;
        EXPECT_EQ(WindowTheme(Window), Theme) << "the window's last theme";
        EXPECT_EQ(Close(Theme), S_OK);
        EXPECT_EQ(Close(Theme), E_HANDLE) << "closed once";
        EXPECT_EQ(WindowTheme(Window), nullptr);
    }
    EXPECT_EQ(Open(Window, "TOOLBAR"), nullptr) << "a class the styles do not draw";
    EXPECT_EQ(Open(Window, nullptr), nullptr);
    VisualStyles().Active = false;
    EXPECT_EQ(Open(Window, "BUTTON"), nullptr) << "no handles with the styles off";
}

TEST_F(UxThemeTest, PartsAnswerTheirColoursAndSizes) {
    VisualStyles().Active = true;
    auto Open = Bind<TOpenThemeData>(UxTheme, "OpenThemeData");
    auto Color = Bind<TGetThemeColor>(UxTheme, "GetThemeColor");
    auto PartSize = Bind<TGetThemePartSize>(UxTheme, "GetThemePartSize");
    auto Defined = Bind<TIsThemePartDefined>(UxTheme, "IsThemePartDefined");
    HTHEME Button = Open(nullptr, "BUTTON"), Spin = Open(nullptr, "SPIN"), Window = Open(nullptr, "WINDOW");

    const struct {
        HTHEME Theme;
        int Part, State, Property;
        COLORREF Expected;
    } Colours[] = {{Button, BP_PUSHBUTTON, PBS_HOT, TMT_BORDERCOLOR, RGB(0, 120, 215)},
                   {Button, BP_PUSHBUTTON, PBS_DISABLED, TMT_TEXTCOLOR, RGB(131, 131, 131)},
                   {Button, BP_CHECKBOX, CBS_CHECKEDNORMAL, TMT_TEXTCOLOR, RGB(51, 51, 51)},
                   {Button, BP_RADIOBUTTON, RBS_CHECKEDPRESSED, TMT_FILLCOLOR, RGB(204, 228, 247)},
                   {Window, WP_CLOSEBUTTON, CBS_HOT, TMT_FILLCOLOR, RGB(232, 17, 35)},
                   {Window, WP_CAPTION, CS_INACTIVE, TMT_TEXTCOLOR, RGB(153, 153, 153)}};
    for (const auto& C : Colours) {
        COLORREF Value = 1;
        EXPECT_EQ(Color(C.Theme, C.Part, C.State, C.Property, &Value), S_OK) << C.Part << "/" << C.State;
        EXPECT_EQ(Value, C.Expected) << C.Part << "/" << C.State;
    }
    COLORREF Value = 0;
    EXPECT_EQ(Color(Window, WP_MINBUTTON, CBS_NORMAL, TMT_FILLCOLOR, &Value), E_PROP_ID_UNSUPPORTED) << "no fill";
    EXPECT_EQ(Color(Button, BP_CHECKBOX, 13, TMT_TEXTCOLOR, &Value), E_INVALIDARG) << "no such state";
    EXPECT_EQ(Color(nullptr, BP_CHECKBOX, 1, TMT_TEXTCOLOR, &Value), E_HANDLE);

    SIZE Size;
    RECT Big{0, 0, 40, 30};
    EXPECT_EQ(PartSize(Button, nullptr, BP_CHECKBOX, CBS_UNCHECKEDNORMAL, nullptr, TS_TRUE, &Size), S_OK);
    EXPECT_EQ(Size, (SIZE{13, 13}));
    PartSize(Button, nullptr, BP_CHECKBOX, CBS_UNCHECKEDNORMAL, &Big, TS_DRAW, &Size);
    EXPECT_EQ(Size, (SIZE{13, 13})) << "a part of its own size keeps it";
    PartSize(Button, nullptr, BP_PUSHBUTTON, PBS_NORMAL, &Big, TS_DRAW, &Size);
    EXPECT_EQ(Size, (SIZE{40, 30})) << "a part without one fills the rectangle";
    PartSize(Spin, nullptr, SPNP_UPHORZ, SPS_NORMAL, nullptr, TS_TRUE, &Size);
    EXPECT_EQ(Size, (SIZE{10, 17}));
    PartSize(Window, nullptr, WP_CLOSEBUTTON, CBS_NORMAL, nullptr, TS_TRUE, &Size);
    EXPECT_EQ(Size, (SIZE{18, 18}));

    EXPECT_TRUE(Defined(Button, BP_GROUPBOX, 0));
    EXPECT_FALSE(Defined(Button, 9, 0));
    EXPECT_FALSE(Defined(Spin, SPNP_UP, 5));
}

TEST_F(UxThemeTest, WithoutTheDrawingLayerNothingIsDrawn) {
    VisualStyles().Active = true;
    HTHEME Theme = Bind<TOpenThemeData>(UxTheme, "OpenThemeData")(nullptr, "BUTTON");
    RECT R{0, 0, 10, 10};
    HDC Dc = reinterpret_cast<HDC>(0x10);
    EXPECT_EQ(Bind<TDrawThemeBackground>(UxTheme, "DrawThemeBackground")(Theme, Dc, 1, 1, &R, nullptr), E_FAIL);
    HDC Buffer = Dc;
    EXPECT_EQ(Bind<TBeginBufferedPaint>(UxTheme, "BeginBufferedPaint")(Dc, &R, BPBF_TOPDOWNDIB, nullptr, &Buffer),
              nullptr);
    EXPECT_EQ(Buffer, nullptr);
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
