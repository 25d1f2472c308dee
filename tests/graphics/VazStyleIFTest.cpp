#include <gtest/gtest.h>

#include <vector>

#include "tests/support/TempFolder.h"
#include "graphics/VazStyleIF.h"
#include "platform/forms/Forms.h"
#include "platform/gdi/GdiSurface.h"
#include "platform/rtl/SysUtils.h"
#include "platform/user/User.h"
#include "platform/win/Library.h"
#include "platform/win/UxTheme.h"

namespace {

class VazStyleIFTest : public testing::Test {
protected:
    void SetUp() override { SetRegistryFolder(Folder.Path()); }
    void TearDown() override {
        SetRegistryFolder("");
        SystemIdentity() = {};
        VisualStyles() = {};
        RestoreLibraries();
    }

    static void WriteString(const String& Version, const String& Name, const String& Value) {
        TRegistry Reg;
        ASSERT_TRUE(Reg.OpenKey("Software\\Microsoft\\Office\\" + Version + "\\Common", true));
        Reg.WriteString(Name, Value);
    }
    static void WriteInteger(const String& Version, const String& Name, Integer Value) {
        TRegistry Reg;
        ASSERT_TRUE(Reg.OpenKey("Software\\Microsoft\\Office\\" + Version + "\\Common", true));
        Reg.WriteInteger(Name, Value);
    }
    static void AddVersion(const String& Version) {
        TRegistry Reg;
        ASSERT_TRUE(Reg.CreateKey("Software\\Microsoft\\Office\\" + Version + "\\Common\\General"));
    }

    TTempFolder Folder;
};

TEST_F(VazStyleIFTest, EnvironmentFollowsTheSystemIdentity) {
    EXPECT_TRUE(IsWinXPOrLater());
    EXPECT_TRUE(IsVistaOrLater());
    EXPECT_EQ(GetDefaultFontName(), "Segoe UI");
    EXPECT_TRUE(IsComCtl32V6());  // no version record: every bit set

    EXPECT_TRUE(IsWin8OrLater());
    const struct {
        DWORD Major, Minor;
        bool XP, Win8;
    } Versions[] = {{5, 0, false, false}, {5, 1, true, false}, {6, 0, true, false}, {6, 1, true, false},
                    {6, 2, true, true}, {10, 0, true, true}, {4, 10, false, false}};
    for (const auto& V : Versions) {
        SystemIdentity().Major = V.Major;
        SystemIdentity().Minor = V.Minor;
        EXPECT_EQ(IsWinXPOrLater(), V.XP) << V.Major << "." << V.Minor;
        EXPECT_EQ(IsWin8OrLater(), V.Win8) << V.Major << "." << V.Minor;
    }

    SetLibraryExportHidden("kernel32", "GetLocaleInfoEx", true);
    EXPECT_FALSE(IsVistaOrLater());
    EXPECT_EQ(GetDefaultFontName(), "Tahoma");
}

TEST_F(VazStyleIFTest, DPIScaleFollowsTheScreenResolution) {
    EXPECT_EQ(CalcDCDPIScale(nullptr, true), 1.0f);
    GdiSetScreen(1920, 1080, 120);
    const Single Scale = CalcDCDPIScale(nullptr, true);
    GdiSetScreen(1920, 1080, 96);
    EXPECT_NEAR(Scale, 1.25f, 0.15f);
    EXPECT_NE(Scale, 1.0f);
    EXPECT_EQ(CalcDCDPIScale(nullptr, false), 1.0f);

    // A canvas without a DC measures the screen, for no form or a Scaled TForm.
    TCanvas Canvas;
    TForm Form(nullptr);
    TCustomForm Custom(nullptr);
    GdiSetScreen(1920, 1080, 120);
    EXPECT_EQ(CalcCanvasDPIScale(&Canvas, nullptr), Scale);
    EXPECT_EQ(CalcCanvasDPIScale(&Canvas, &Form), Scale);
    EXPECT_EQ(CalcCanvasDPIScale(&Canvas, &Custom), 1.0f);
    Form.SetScaled(false);
    EXPECT_EQ(CalcCanvasDPIScale(&Canvas, &Form), 1.0f);
    GdiSetScreen(1920, 1080, 96);
}

TEST_F(VazStyleIFTest, ScaledFontHeightIsCutTowardZero) {
    TCanvas Canvas;
    TFont Font;
    Font.SetName("Arial");
    Font.SetHeight(-12);
    EXPECT_EQ(ApplyScaledFont(&Canvas, &Font, 2.0f), 18);
    EXPECT_EQ(Canvas.Font()->Name(), "Arial");
    ApplyScaledFont(&Canvas, &Font, 1.3f);
    EXPECT_EQ(Canvas.Font()->Height(), -15);
}

TEST_F(VazStyleIFTest, XPColorSchemeNeedsActiveStyles) {
    EXPECT_EQ(GetXPColorScheme(), 0);
    EXPECT_EQ(GetOfficeTheme(), TOfficeTheme::ot2003Classic);
    VisualStyles().Active = true;
    const std::pair<const char*, Integer> Schemes[] = {{"NormalColor", 1}, {"HomeStead", 2}, {"Metallic", 3}, {"Royale", 0}};
    for (const auto& [Name, Scheme] : Schemes) {
        VisualStyles().ColorName = Name;
        EXPECT_EQ(GetXPColorScheme(), Scheme) << Name;
    }
    VisualStyles().ColorName = "Metallic";
    EXPECT_EQ(GetOfficeTheme(), TOfficeTheme::ot2003Silver);
    SystemIdentity().Major = 5;
    SystemIdentity().Minor = 0;
    EXPECT_EQ(GetXPColorScheme(), 0);
    SystemIdentity() = {};
    SetLibraryHidden("uxtheme.dll", true);
    EXPECT_EQ(GetXPColorScheme(), 0);
    EXPECT_EQ(LibraryLoadCount("uxtheme.dll"), 0);
}

TEST_F(VazStyleIFTest, OfficeThemeFromTheNewestVersionWithAValue) {
    using enum TOfficeTheme;
    WriteInteger("12.0", "Theme", 3);
    EXPECT_EQ(GetOfficeTheme(), ot2007Black);
    WriteInteger("14.0", "Theme", 2);
    EXPECT_EQ(GetOfficeTheme(), ot2010Silver);
    WriteString("15.0", "UI Theme", "not a number");
    EXPECT_EQ(GetOfficeTheme(), ot2010Silver);
    WriteInteger("15.0", "UI Theme", 2);  // a number is read through its text
    EXPECT_EQ(GetOfficeTheme(), ot2013Gray);

    const std::pair<const char*, TOfficeTheme> Office16[] = {
        {"0", ot2016White}, {"3", ot2016White}, {"2", ot2016Black}, {"5", ot2016Gray}, {"1", ot2003Blue}};
    for (const auto& [Text, Theme] : Office16) {
        WriteString("16.0", "UI Theme", Text);
        EXPECT_EQ(GetOfficeTheme(), Theme) << Text;
    }
}

TEST_F(VazStyleIFTest, ThemeValueOfTheWrongTypeCountsAsMissing) {
    WriteInteger("12.0", "Theme", 1);
    WriteString("14.0", "Theme", "3");
    EXPECT_EQ(GetOfficeTheme(), TOfficeTheme::ot2007Blue);
}

TEST_F(VazStyleIFTest, OfficeVersionIsTheNewestGeneralKey) {
    EXPECT_EQ(GetOfficeVersion(), 0);
    AddVersion("11.0");
    EXPECT_EQ(GetOfficeVersion(), 0);
    AddVersion("14.0");
    EXPECT_EQ(GetOfficeVersion(), 2);
    AddVersion("12.0");
    EXPECT_EQ(GetOfficeVersion(), 2);
    AddVersion("16.0");
    EXPECT_EQ(GetOfficeVersion(), 4);
}

TEST(HandleListTest, ValuesAreKeptAsIntegers) {
    THandleList List;
    List.Add(7);
    List.Add(9);
    List.Insert(0, 5);
    List.DeleteValue(8);
    EXPECT_EQ(List.Count(), 3);
    EXPECT_TRUE(List.HasValue(9));
    List.DeleteValue(9);
    EXPECT_FALSE(List.HasValue(9));
    List.SetInteger(1, 11);
    EXPECT_EQ(List.GetInteger(0), 5u);
    EXPECT_EQ(List.GetInteger(1), 11u);
}

// The theme-change messages a test window received: root key and key path.
std::vector<std::pair<WPARAM, String>> Received;

LRESULT ThemeWindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_OFFICETHEMECHANGE)
        Received.emplace_back(WParam, UTF16ToUTF8(reinterpret_cast<const char16_t*>(LParam)));
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}

class RegMonitorThreadTest : public VazStyleIFTest {
protected:
    void SetUp() override {
        VazStyleIFTest::SetUp();
        Received.clear();
        WNDCLASS Class;
        Class.lpfnWndProc = ThemeWindowProc;
        Class.lpszClassName = "ThemeChangeTest";
        RegisterClass(&Class);
        for (HWND& W : Windows) W = CreateWindowEx(0, "ThemeChangeTest", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    }
    void TearDown() override {
        for (HWND W : Windows) DestroyWindow(W);
        VazStyleIFTest::TearDown();
    }
    HWND Windows[2] = {};
};

TEST_F(RegMonitorThreadTest, FilterReadsAsAllChangesUntilSet) {
    TRegMonitorThread Thread;
    EXPECT_EQ(Thread.Filter(), 15);
    Thread.SetFilter(4);
    EXPECT_EQ(Thread.Filter(), 4);
}

TEST_F(RegMonitorThreadTest, ValueChangeReachesTheWindowAndTheRegisteredOnes) {
    const String Key = "Software\\Microsoft\\Office\\16.0\\Common";
    WriteString("16.0", "UI Theme", "0");
    TRegMonitorThread Thread;
    Thread.SetKey(Key);
    Thread.SetRootKey(HKEY_CURRENT_USER);
    Thread.SetFilter(REG_NOTIFY_CHANGE_LAST_SET);
    Thread.SetWnd(Windows[0]);
    Thread.AddWindow(Windows[1]);
    Thread.AddWindow(Windows[1]);
    EXPECT_EQ(Thread.Windows().size(), 1u);
    Thread.Start();

    // The thread arms its notification when it gets to it; changes go on until one is seen.
    for (int Theme = 1; Received.empty() && Theme < 200; ++Theme) {
        WriteString("16.0", "UI Theme", IntToStr(Theme));
        CheckSynchronize(100);
    }
    ASSERT_EQ(Received.size(), 2u);
    EXPECT_EQ(Received[0], std::make_pair(WPARAM(HKEY_CURRENT_USER), Key));
    EXPECT_EQ(Received[1], Received[0]);
    Thread.RemoveWindow(Windows[1]);
    EXPECT_TRUE(Thread.Windows().empty());
    Thread.Stop();
    Thread.WaitFor();
}

TEST_F(RegMonitorThreadTest, MissingKeyEndsTheThread) {
    TRegMonitorThread Thread;
    Thread.SetKey("Software\\Nowhere");
    Thread.SetWnd(Windows[0]);
    Thread.Start();
    Thread.WaitFor();
    try {
        std::rethrow_exception(Thread.FatalException());
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), "Unable to open registry key Software\\Nowhere");
    }
    EXPECT_TRUE(Received.empty());
}

TEST_F(RegMonitorThreadTest, DestroyingARunningThreadStopsIt) {
    WriteString("15.0", "UI Theme", "1");
    auto Thread = std::make_unique<TRegMonitorThread>();
    Thread->SetKey("Software\\Microsoft\\Office\\15.0\\Common");
    Thread->Start();
    Thread.reset();
    SUCCEED();
}

class ThemeNotifierTest : public RegMonitorThreadTest {
protected:
    void SetUp() override {
        RegMonitorThreadTest::SetUp();
        Application->SetUnattended(true);
        Form = std::make_unique<TForm>(nullptr);
    }
    void TearDown() override {
        Form.reset();
        RegMonitorThreadTest::TearDown();
    }
    std::unique_ptr<TForm> Form;
};

TEST_F(ThemeNotifierTest, ThemeChangeReachesTheNotifierAndEachRegisteredWindowOnce) {
    AddVersion("16.0");
    WriteString("16.0", "UI Theme", "0");
    TThemeNotifier* Notifier = GetThemeNotifier(Form.get());
    EXPECT_EQ(GetThemeNotifier(nullptr), Notifier);
    EXPECT_EQ(Notifier->Owner(), Form.get());
    int Fired = 0;
    Notifier->OnOfficeThemeChange = [&](TObject* Sender) {
        EXPECT_EQ(Sender, Notifier);
        ++Fired;
    };
    Notifier->RegisterWindow(Windows[0]);
    Notifier->RegisterWindow(Windows[0]);
    EXPECT_THROW({ TThemeNotifier Unparented(nullptr); }, EConvertError);

    for (int Theme = 1; Fired == 0 && Theme < 200; ++Theme) {
        WriteString("16.0", "UI Theme", IntToStr(Theme));
        CheckSynchronize(100);
    }
    ASSERT_GT(Fired, 0);
    EXPECT_EQ(Received.size(), size_t(Fired));
    EXPECT_EQ(Received[0].second, "Software\\Microsoft\\Office\\16.0\\Common");

    Notifier->UnRegisterWindow(Windows[0]);
    delete Notifier;
    TThemeNotifier* Next = GetThemeNotifier(Form.get());
    EXPECT_NE(Next, nullptr);
    delete Next;
}

TEST_F(ThemeNotifierTest, WithoutOfficeNothingIsWatched) {
    AddVersion("11.0");
    TThemeNotifier Notifier(Form.get());
    Notifier.RegisterWindow(Windows[0]);
    Notifier.UnRegisterWindow(Windows[1]);
    EXPECT_EQ(Form->ComponentCount(), 1);  // the notifier, with no window of its own
}

}  // namespace
