// The toolbar looks of the Office styler's presets keep button captions readable in every state,
// docked and as groups on a pager's page.
#include "ribbon/RibbonPager.h"
#include "ribbon/VazToolBarStylers.h"
#include "tests/toolbars/ToolBarLegibility.h"
#include "toolbarlook/VazToolBarMessages.h"

namespace {

class StylerToolBarLegibilityTest : public DockTest {
protected:
    void SetUp() override {
        DockTest::SetUp();
        FOldFlags = {GetGlassFlag(), GetScenicRibbonFlag(), GetWin8Flag(), GetWin10Flag()};
        Form->SetClientWidth(760);
    }
    // A pager's look sets the program-wide flags and tones.
    void TearDown() override {
        DockTest::TearDown();
        SetGlassFlag(FOldFlags[0]);
        SetScenicRibbonFlag(FOldFlags[1]);
        SetWin8Flag(FOldFlags[2]);
        SetWin10Flag(FOldFlags[3]);
        MetroTones = AppButtonTones = ClearTones();
    }
    // Every preset with its ordinal, for the messages.
    template <typename F>
    static void ForEachPreset(F Check) {
        for (Integer Ordinal = 0; Ordinal <= Integer(TToolBarStyle::bsOffice2016Black); ++Ordinal)
            if (TToolBarStyle(Ordinal) != TToolBarStyle::bsCustom) Check(TToolBarStyle(Ordinal), "look " + std::to_string(Ordinal));
    }

private:
    std::array<bool, 4> FOldFlags{};
};

TEST_F(StylerToolBarLegibilityTest, DockedButtonCaptionsReadInEveryStateOfEveryPreset) {
    ForEachPreset([&](TToolBarStyle Look, const String& Name) {
        auto* Styler = new TVazToolBarOfficeStyler(Form);
        Styler->SetStyle(Look);
        TVazDockPanel* Panel = AddPanel();
        Panel->SetToolBarStyler(Styler);
        ExpectToolBarButtonCaptionsRead(Form, Panel, Name);
        delete Panel;
    });
}

TEST_F(StylerToolBarLegibilityTest, GroupButtonCaptionsReadInEveryStateOfEveryPreset) {
    ForEachPreset([&](TToolBarStyle Look, const String& Name) {
        auto* Styler = new TVazToolBarOfficeStyler(Form);
        auto* Pager = new TVazToolBarPager(Form);
        Pager->SetParent(Form);
        Pager->SetToolBarStyler(Styler);
        auto* Page = new TVazPage(Form);
        Pager->AddVazPage(Page);
        Pager->SetActivePage(Page);
        Styler->SetStyle(Look);
        ExpectToolBarButtonCaptionsRead(Form, Page, Name + " on a page");
        delete Pager;
    });
}

}  // namespace
