// The Office menus stay readable in every text mode: item captions (normal, hot, disabled) and the
// side bar's caption against what is drawn behind them, measured on the open menu window.
#include "tests/support/Legibility.h"
#include "tests/toolbarlook/MenuLoopFixture.h"
#include "toolbarlook/VazMenuUtilPrivate.h"

namespace {

using legibility::MeasureText;

class MenuLegibilityTest : public TMenuLoopTest {
protected:
    // The contrast of the text in the screen rectangle R of the open menu window.
    static legibility::TTextContrast Measure(const RECT& R) {
        const std::vector<HWND> Open = MenuWindows();
        if (Open.empty()) return {};
        const HWND Menu = Open.front();
        const RECT W = WindowRect(Menu);
        HDC DC = GetWindowDC(Menu);
        const auto Contrast = MeasureText([&](Integer X, Integer Y) { return TColor(GetPixel(DC, X, Y) & 0xFFFFFF); },
                                          TRect(R.Left - W.Left, R.Top - W.Top, R.Right - W.Left, R.Bottom - W.Top));
        ReleaseDC(Menu, DC);
        return Contrast;
    }
};

}  // namespace

TEST_F(MenuLegibilityTest, CaptionsAndTheSideBarReadInEveryTextMode) {
    for (TAntiAlias Mode : {TAntiAlias::aaNone, TAntiAlias::aaAntiAlias, TAntiAlias::aaClearType}) {
        TVazPopupMenu Popup(nullptr);
        TCustomVazMenuStyler* Styler = Popup.GetCurrentMenuStyler();
        Styler->SetAntiAlias(Mode);
        Styler->SideBar()->SetVisible(true);
        Styler->SideBar()->SetCaption("Shipwright");
        Styler->SideBar()->SetVisibleIn(TSideBarVisibleIn::viFirstLevel);
        AddItem(Popup.Items(), "Hot item");
        AddItem(Popup.Items(), "Normal item");
        AddItem(Popup.Items(), "Disabled item")->SetEnabled(false);
        const Integer SideBar = SideBarWidth(Styler, 1), Text = SideBar + IconBarWidth(Styler, 1) + 8;
        std::vector<std::pair<String, legibility::TTextContrast>> Found;
        Script({[&] { Keys({VK_DOWN}); },
                [&] {
                    for (UINT I = 0; I < 3; ++I) {
                        RECT Item;
                        GetMenuItemRect(nullptr, Popup.Items()->Handle(), I, &Item);
                        Found.push_back({Popup.Items()->Items(Integer(I))->Caption(),
                                         Measure({Item.Left + Text, Item.Top + 2, Item.Right - 12, Item.Bottom - 2})});
                    }
                    RECT First, Last;
                    GetMenuItemRect(nullptr, Popup.Items()->Handle(), 0, &First);
                    GetMenuItemRect(nullptr, Popup.Items()->Handle(), 2, &Last);
                    Found.push_back({"side bar", Measure({First.Left + 1, First.Top, First.Left + SideBar - 2, Last.Bottom})});
                }});
        Popup.Popup(300, 200);
        ASSERT_EQ(Found.size(), 4u);
        for (const auto& [Name, Contrast] : Found)
            EXPECT_GE(Contrast.Ratio, Name == "Disabled item" ? legibility::DisabledContrast : legibility::ReadableContrast)
                << Name << ", text mode " << int(Mode) << ": " << Contrast;
    }
}
