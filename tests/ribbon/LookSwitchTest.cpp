// A ribbon form paints the same in a look whichever look it, or another form of the program, took
// before; its caption greys the maximize button of a window that cannot maximize, in every look.
#include <set>

#include "ribbon/VazAppStyler.h"
#include "ribbon/VazQuickAccessToolBar.h"
#include "tests/ribbon/RibbonFormFixture.h"
#include "toolbars/VazToolBar.h"

namespace {

class LookSwitchTest : public RibbonFormTest {
protected:
    // A builder-like window, made as a form class is (its controls first, then its creation): a
    // pager with its caption buttons, captioned glow buttons on its quick access toolbar, on its page
    // and on a toolbar there, and a form styler in Look; the form's border style is Border.
    TVazFormStyler* MakeWindow(TVexonStyle Look, TFormBorderStyle Border = TFormBorderStyle::bsSizeable) {
        TVazToolBarForm* Form = FRibbonForms.emplace_back(std::make_unique<TVazToolBarForm>(nullptr)).get();
        Form->SetBorderStyle(Border);
        Form->SetBoundsRect(Bounds(40, 40, 460, 250));
        auto* Styler = new TVazToolBarOfficeStyler(Form);
        Styler->SetName("VazToolBarOfficeStyler1");
        auto* Pager = new TVazToolBarPager(Form);
        Pager->SetName("VazToolBarPager1");
        Pager->SetParent(Form);
        Pager->Update();
        Pager->SetToolBarStyler(Styler);
        Pager->Caption()->SetCaption("Settings");
        TVazPage* Page = Pager->VazPages(Pager->AddVazPage("Home"));
        auto* Bar = new TVazQuickAccessToolBar(Form);
        Bar->SetParent(Pager);
        for (const char* Caption : {"New", "Open"}) AddButton(Bar, Caption);
        AddButton(Page, "Build")->SetTop(10);
        auto* Tools = new TVazToolBar(Form);
        Tools->SetParent(Page);
        Tools->SetBounds(60, 40, 200, 26);
        AddButton(Tools, "Add");
        auto* Looks = new TVazFormStyler(Form);
        Looks->SetName("VazFormStyler1");
        Looks->SetAppColor(TColor(0x00E39E00));
        Looks->SetStyle(Look);
        Pager->SetAlign(TAlign::alClient);
        Form->AfterConstruction();
        Form->Show();
        ProcessPendingMessages();
        return Looks;
    }

    static TVazGlowButton* AddButton(TWinControl* Parent, const char* Caption) {
        auto* Button = new TVazGlowButton(Parent->Owner());
        Button->SetBounds(Parent->ControlCount() * 50, 0, 50, 22);
        Button->SetCaption(Caption);
        Button->SetParent(Parent);
        return Button;
    }

    // The pixels of R, in Window's coordinates, as the screen shows them, row after row.
    static std::vector<COLORREF> Pixels(HWND Window, const TRect& R) {
        ProcessPendingMessages();
        std::vector<COLORREF> Result;
        for (Integer Y = R.Top; Y < R.Bottom; ++Y)
            for (Integer X = R.Left; X < R.Right; ++X) Result.push_back(WindowPixel(Window, X, Y) & 0xFFFFFF);
        return Result;
    }
    // The whole window.
    static std::vector<COLORREF> Shown(TVazFormStyler* Looks) {
        const HWND Window = static_cast<TCustomForm*>(Looks->Owner())->Handle();
        RECT R;
        GetWindowRect(Window, &R);
        return Pixels(Window, {0, 0, R.Width(), R.Height()});
    }
    static std::vector<COLORREF> Shown(TControl* Control) {
        const HWND Window = GetParentForm(Control)->Handle();
        RECT W;
        GetWindowRect(Window, &W);
        const TPoint P = Control->ClientToScreen({0, 0});
        return Pixels(Window, Bounds(P.X - W.Left, P.Y - W.Top, Control->Width(), Control->Height()));
    }
    // The colours of the glyph on Button: those far from the face at the start of their row.
    static std::set<COLORREF> GlyphInk(TVazGlowButton* Button) {
        const std::vector<COLORREF> Shades = Shown(Button);
        std::set<COLORREF> Ink;
        for (size_t I = 0; I < Shades.size(); ++I) {
            const COLORREF C = Shades[I], Face = Shades[I - I % Button->Width()];
            if (std::abs(Integer(GetRValue(C)) - GetRValue(Face)) + std::abs(Integer(GetGValue(C)) - GetGValue(Face)) +
                    std::abs(Integer(GetBValue(C)) - GetBValue(Face)) >= 90)
                Ink.insert(C);
        }
        return Ink;
    }
    // The window's pager given close and minimize buttons only, as the builder's fixed-size main
    // window has: its minimize button and the maximize button shown beside it.
    static std::pair<TVazGlowButton*, TVazGlowButton*> MinimizeOnly(TVazFormStyler* Looks) {
        auto* Pager = static_cast<TVazToolBarPager*>(Looks->Owner()->FindComponent("VazToolBarPager1"));
        Pager->SetCaptionButtons({TCaptionButton::cbClose, TCaptionButton::cbMinimize});
        const TRect R = Pager->GetCaptionButtonsRect();
        const auto At = [&](Integer X) {
            return dynamic_cast<TVazGlowButton*>(Pager->ControlAtPos({X, R.Top + R.Height() / 2}, true, true));
        };
        return {At(R.Left + 2), At(R.Left + R.Width() / 2)};
    }
};

// Program-wide flat tones left by a flat form do not reach a form made later in a classic look.
TEST_F(LookSwitchTest, AClassicFormMadeAfterAFlatOnePaintsAsOneMadeFirst) {
    const std::vector<COLORREF> First = Shown(MakeWindow(TVexonStyle::tsOffice2007Luna));
    FRibbonForms.clear();
    MakeWindow(TVexonStyle::tsOffice2016White);
    EXPECT_EQ(Shown(MakeWindow(TVexonStyle::tsOffice2007Luna)), First);
}

// The looks the builder's windows take: the one they are made in and those its settings offer.
constexpr TVexonStyle BuilderLooks[] = {
    TVexonStyle::tsOffice2016White,    TVexonStyle::tsOffice2003Blue,    TVexonStyle::tsOffice2003Silver,
    TVexonStyle::tsOffice2003Olive,    TVexonStyle::tsOffice2003Classic, TVexonStyle::tsOffice2007Luna,
    TVexonStyle::tsOffice2007Obsidian, TVexonStyle::tsOffice2007Silver,  TVexonStyle::tsWindowsXP,
    TVexonStyle::tsWhidbey,            TVexonStyle::tsWindowsVista,      TVexonStyle::tsWindows7,
    TVexonStyle::tsTerminal};

// Every look taken by a form after every other, against a form made in it. Each form starts from
// no program-wide tones, so only what the form itself kept from its first look can differ.
TEST_F(LookSwitchTest, EveryLookTakenAfterAnotherPaintsAsWhenMadeInIt) {
    std::vector<std::vector<COLORREF>> Fresh;
    for (TVexonStyle Look : BuilderLooks) {
        MetroTones = AppButtonTones = ClearTones();
        Fresh.push_back(Shown(MakeWindow(Look)));
        FRibbonForms.clear();
    }
    for (size_t From = 0; From < std::size(BuilderLooks); ++From)
        for (size_t To = 0; To < std::size(BuilderLooks); ++To) {
            if (From == To) continue;
            MetroTones = AppButtonTones = ClearTones();
            TVazFormStyler* Looks = MakeWindow(BuilderLooks[From]);
            Looks->SetStyle(BuilderLooks[To]);
            EXPECT_TRUE(Shown(Looks) == Fresh[To]) << "from " << From << " to " << To;
            FRibbonForms.clear();
        }
}

// Its glyph is drawn in one disabled ink that still reads on the caption, while minimize keeps the
// enabled ink; a classic look's is its buttons' disabled ink.
TEST_F(LookSwitchTest, TheMaximizeGlyphOfAWindowThatCannotMaximizeIsInTheDisabledInk) {
    for (TVexonStyle Look : {TVexonStyle::tsOffice2007Luna, TVexonStyle::tsTerminal, TVexonStyle::tsOffice2016White}) {
        SCOPED_TRACE(int(Look));
        const auto [Min, Max] = MinimizeOnly(MakeWindow(Look));
        ASSERT_TRUE(Min && Max && Min != Max);
        ASSERT_TRUE(Max->Visible() && !Max->Enabled());
        const std::set<COLORREF> Ink = GlyphInk(Max);
        ASSERT_EQ(Ink.size(), 1u);
        EXPECT_FALSE(GlyphInk(Min).contains(*Ink.begin()));
        EXPECT_GE(ContrastRatio(TColor(*Ink.begin()), TColor(Shown(Max).front())), 2.0);
        if (Look != TVexonStyle::tsOffice2016White) {
            EXPECT_EQ(*Ink.begin(), ColorToRGB(Max->Appearance()->TextColorDisabled()));
        }
        FRibbonForms.clear();
    }
}

// The pointer over it changes nothing, and a click neither reaches the pager's handler nor
// maximizes or moves the window.
TEST_F(LookSwitchTest, TheDisabledMaximizeButtonNeitherLightsUpNorMaximizes) {
    TVazFormStyler* Looks = MakeWindow(TVexonStyle::tsOffice2007Luna);
    TVazGlowButton* Max = MinimizeOnly(Looks).second;
    ASSERT_NE(Max, nullptr);
    auto* Form = static_cast<TCustomForm*>(Looks->Owner());
    auto* Pager = static_cast<TVazToolBarPager*>(Max->Parent());
    bool Clicked = false;
    Pager->OnMaxButtonClick = [&](TObject*) { Clicked = true; };
    const std::vector<COLORREF> Idle = Shown(Max);
    TestMouseMove(At(Max, 8, 8));
    FClock.Advance(500);
    EXPECT_EQ(Shown(Max), Idle);
    TestClick(At(Max, 8, 8));
    EXPECT_EQ(Shown(Max), Idle);
    EXPECT_FALSE(Clicked);
    Pager->OnMaxButtonClick = nullptr;
    TestClick(At(Max, 8, 8));
    EXPECT_EQ(Form->WindowState(), TWindowState::wsNormal);
    EXPECT_EQ(Form->BoundsRect(), Bounds(40, 40, 460, 250));
}

// A window in a classic look keeps the system frame of the border style it was made with (as a form
// file gives it), so that its stored size leaves it the client it had: a sizing frame takes 4 px a
// side, a dialog frame 3, a fixed border none.
TEST_F(LookSwitchTest, AClassicWindowKeepsTheFrameOfItsGivenBorderStyle) {
    using enum TFormBorderStyle;
    const struct {
        TFormBorderStyle Border;
        Integer ClientWidth, ClientHeight;
    } Cases[] = {{bsSizeable, 392, 292}, {bsDialog, 394, 294}, {bsSingle, 400, 300}, {bsNone, 400, 300}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(int(C.Border));
        auto* Form = static_cast<TCustomForm*>(MakeWindow(TVexonStyle::tsOffice2010Blue, C.Border)->Owner());
        Form->SetBounds(40, 40, 400, 300);
        EXPECT_EQ(Form->ClientWidth(), C.ClientWidth);
        EXPECT_EQ(Form->ClientHeight(), C.ClientHeight);
        FRibbonForms.clear();
    }
}

// A right click on it opens the window's system menu, as on the rest of the caption.
TEST_F(LookSwitchTest, ARightClickOnTheDisabledMaximizeButtonOpensTheSystemMenu) {
    static int MenusOpened = 0;
    MenusOpened = 0;
    const HHOOK Hook = SetWindowsHookEx(
        WH_CALLWNDPROC,
        [](int Code, WPARAM WParam, LPARAM LParam) -> LRESULT {
            const auto* Msg = reinterpret_cast<const CWPSTRUCT*>(LParam);
            if (Code == HC_ACTION && Msg->message == WM_ENTERIDLE && Msg->wParam == MSGF_MENU) ++MenusOpened, EndMenu();
            return CallNextHookEx(nullptr, Code, WParam, LParam);
        },
        nullptr, GetCurrentThreadId());
    TVazGlowButton* Max = MinimizeOnly(MakeWindow(TVexonStyle::tsOffice2007Luna)).second;
    ASSERT_NE(Max, nullptr);
    TestClick(At(Max, 8, 8), VK_RBUTTON);
    UnhookWindowsHookEx(Hook);
    EXPECT_EQ(MenusOpened, 1);
}

// A press held on it and moved, or a double click on it, reaches neither the caption's drag nor
// its maximize: the window stays where and as it was.
TEST_F(LookSwitchTest, APressOnTheDisabledMaximizeButtonNeitherDragsNorMaximizes) {
    for (TVexonStyle Look : {TVexonStyle::tsOffice2007Luna, TVexonStyle::tsOffice2016White}) {
        SCOPED_TRACE(int(Look));
        TVazFormStyler* Looks = MakeWindow(Look);
        TVazGlowButton* Max = MinimizeOnly(Looks).second;
        ASSERT_NE(Max, nullptr);
        auto* Form = static_cast<TCustomForm*>(Looks->Owner());
        const TRect Placed = Form->BoundsRect();
        const POINT Press = At(Max, 8, 8);
        TestDrag(Press, {Press.X + 60, Press.Y + 40});
        EXPECT_EQ(Form->BoundsRect(), Placed);
        TestDoubleClick(Press);
        EXPECT_EQ(Form->WindowState(), TWindowState::wsNormal);
        EXPECT_EQ(Form->BoundsRect(), Placed);
        FRibbonForms.clear();
    }
}

}  // namespace
