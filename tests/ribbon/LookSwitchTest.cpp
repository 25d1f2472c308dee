// A ribbon form paints the same in a look whichever look it, or another form of the program, took
// before.
#include "ribbon/VazAppStyler.h"
#include "ribbon/VazQuickAccessToolBar.h"
#include "tests/ribbon/RibbonFormFixture.h"
#include "toolbars/VazToolBar.h"

namespace {

class LookSwitchTest : public RibbonFormTest {
protected:
    // A builder-like window, made as a form class is (its controls first, then its creation): a
    // pager with its caption buttons, captioned glow buttons on its quick access toolbar, on its page
    // and on a toolbar there, and a form styler in Look.
    TVazFormStyler* MakeWindow(TVexonStyle Look) {
        TVazToolBarForm* Form = FRibbonForms.emplace_back(std::make_unique<TVazToolBarForm>(nullptr)).get();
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

    // The whole window as the screen shows it.
    static std::vector<COLORREF> Shown(TVazFormStyler* Looks) {
        ProcessPendingMessages();
        const HWND Window = static_cast<TCustomForm*>(Looks->Owner())->Handle();
        RECT R;
        GetWindowRect(Window, &R);
        std::vector<COLORREF> Pixels;
        for (Integer Y = 0; Y < R.Height(); ++Y)
            for (Integer X = 0; X < R.Width(); ++X) Pixels.push_back(WindowPixel(Window, X, Y));
        return Pixels;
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

}  // namespace
