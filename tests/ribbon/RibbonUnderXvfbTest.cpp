// The builder's kind of ribbon form (the flat Office 2016 White look, with its own border) under
// the SDL2 back end on an Xvfb server of its own: its caption dragged through the X server moves
// it, its right edge resizes it, a tab click switches pages and its minimise button minimises the
// program; the screen is compared with the form as the window manager writes it. Keys typed
// through X: Alt and a key tip select a page, Ctrl+F1 collapses the ribbon, and a tab click on
// the collapsed ribbon floats its page. A quick access button is clicked through X and by its
// key tip.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/user/UserTesting.h"
#include "ribbon/RibbonForm.h"
#include "ribbon/RibbonPager.h"
#include "ribbon/VazQuickAccessToolBar.h"
#include "ribbon/VazToolBarStylers.h"
#include "tests/support/XvfbFixture.h"
#include "toolbarlook/VazToolBarMessages.h"

namespace {

using namespace xvfb;

class RibbonUnderXvfbTest : public TSdlOnXvfbTest {
protected:
    // A drag in four even steps.
    static pid_t DragThroughX(TPoint From, TPoint To) {
        std::vector<POINT> Path;
        for (Integer Step = 1; Step <= 4; ++Step)
            Path.push_back({From.X + (To.X - From.X) * Step / 4, From.Y + (To.Y - From.Y) * Step / 4});
        return TSdlOnXvfbTest::DragThroughX(From, Path);
    }
    // The program's main form, as the builder's is, with a loaded pager of three pages.
    TVazToolBarPager* BuilderRibbon(std::unique_ptr<TVazToolBarForm>& Form) {
        MetroTones = AppButtonTones = ClearTones();
        TVazToolBarForm* Made = nullptr;
        Application->CreateForm(Made);
        Form.reset(Made);
        Form->SetBounds(60, 40, 480, 260);
        auto* Pager = new TVazToolBarPager(Form.get());
        Pager->SetParent(Form.get());
        Pager->BeginLoading();
        Pager->EndLoading();
        Pager->Caption()->SetCaption("Project1 - Shipwright");
        for (const char* Caption : {"Home", "Insert", "View"}) Pager->AddVazPage(Caption);
        Pager->SetActivePageIndex(0);
        return Pager;
    }
};

TEST_F(RibbonUnderXvfbTest, CaptionDragEdgeResizeTabClickAndMinimise) {
    // The caption's minimise minimises the program.
    std::unique_ptr<TVazToolBarForm> Form;
    TVazToolBarPager* Pager = BuilderRibbon(Form);
    auto* Styler = new TVazToolBarOfficeStyler(Form.get());
    Pager->SetToolBarStyler(Styler);
    Styler->SetStyle(TToolBarStyle::bsOffice2016White);
    Form->Show();
    X->Pump(50);

    // The caption: the window follows the pointer.
    const TPoint Grip = Pager->ClientToScreen({200, 12});
    const TRect Before = Form->BoundsRect();
    PumpUntil(DragThroughX(Grip, {Grip.X + 60, Grip.Y + 40}), [&] { return Form->Left() == Before.Left + 60; });
    EXPECT_EQ(Form->BoundsRect(), TRect(Before.Left + 60, Before.Top + 40, Before.Right + 60, Before.Bottom + 40));

    // The right edge, below the ribbon: the window widens.
    const TPoint Edge = Form->ClientToScreen({Form->ClientWidth() - 4, 200});
    const Integer Width = Form->Width();
    PumpUntil(DragThroughX(Edge, {Edge.X + 50, Edge.Y}), [&] { return Form->Width() == Width + 50; });
    EXPECT_EQ(Form->Width(), Width + 50);
    EXPECT_EQ(Form->Left(), Before.Left + 60);

    // A tab.
    const TRect Insert = Pager->GetTabRect(1);
    const TPoint OnTab = Pager->ClientToScreen({Insert.Left + 6, Insert.Top + 6});
    ASSERT_TRUE(ClickAt(OnTab.X, OnTab.Y));
    PumpUntil(0, [&] { return Pager->ActivePageIndex() == 1; });
    EXPECT_EQ(Pager->ActivePageIndex(), 1);

    X->Pump(20);
    EXPECT_EQ(X->DifferencesOnScreen(Form->Handle(), Folder.File("form.png"), Folder.File("screen.xwd")), 0);

    // The caption's minimise button.
    const TRect Buttons = Pager->GetCaptionButtonsRect();
    const TPoint Minimise = Pager->ClientToScreen({Buttons.Left + 5, Buttons.Top + 5});
    ASSERT_TRUE(ClickAt(Minimise.X, Minimise.Y));
    PumpUntil(0, [&] { return IsIconic(Form->Handle()) || !IsWindowVisible(Form->Handle()); });
    EXPECT_TRUE(IsIconic(Form->Handle()) || !IsWindowVisible(Form->Handle()));
    Application->Restore();
    X->Pump(20);
}

TEST_F(RibbonUnderXvfbTest, KeyTipsThroughXCtrlF1AndTheFloatingRibbon) {
    std::unique_ptr<TVazToolBarForm> Form;
    TVazToolBarPager* Pager = BuilderRibbon(Form);
    const char* Tips[] = {"H", "N", "W"};
    for (Integer I = 0; I < 3; ++I) Pager->VazPages(I)->SetShortCutHint(Tips[I]);
    Form->Show();
    X->Pump(50);
    const TPoint Inside = Pager->ClientToScreen({200, 100});
    ASSERT_TRUE(ClickAt(Inside.X, Inside.Y));
    X->Pump(20);

    // Alt tapped shows the tips on the next tick; W selects its page.
    ASSERT_EQ(RunTool({"xdotool", "key", "alt"}), 0);
    PumpUntil(0, [&] { return Pager->VazPages(0)->FShortCutHint && Pager->VazPages(0)->FShortCutHint->Visible(); });
    ASSERT_TRUE(Pager->VazPages(0)->FShortCutHint && Pager->VazPages(0)->FShortCutHint->Visible());
    ASSERT_EQ(RunTool({"xdotool", "key", "w"}), 0);
    PumpUntil(0, [&] { return Pager->ActivePageIndex() == 2; });
    EXPECT_EQ(Pager->ActivePageIndex(), 2);

    // Ctrl+F1 collapses, a tab click floats the page below the tabs.
    ASSERT_EQ(RunTool({"xdotool", "key", "ctrl+F1"}), 0);
    PumpUntil(0, [&] { return !Pager->Expanded(); });
    ASSERT_FALSE(Pager->Expanded());
    const TRect Insert = Pager->GetTabRect(1);
    const TPoint OnTab = Pager->ClientToScreen({Insert.Left + 6, Insert.Top + 6});
    ASSERT_TRUE(ClickAt(OnTab.X, OnTab.Y));
    PumpUntil(0, [&] { return Pager->IsFloatingRibbonShowing(); });
    EXPECT_TRUE(Pager->IsFloatingRibbonShowing());
    EXPECT_EQ(Pager->ActivePageIndex(), 1);
}

TEST_F(RibbonUnderXvfbTest, AQuickAccessButtonClickedThroughXAndByItsKeyTip) {
    std::unique_ptr<TVazToolBarForm> Form;
    TVazToolBarPager* Pager = BuilderRibbon(Form);
    Pager->VazPages(0)->SetShortCutHint("H");
    auto* Bar = new TVazQuickAccessToolBar(Form.get());
    Bar->SetParent(Pager);
    auto* Save = new TVazGlowButton(Form.get());
    Save->SetCaption("S");
    Save->SetShortCutHint("1");
    Save->SetBounds(1000, 0, 22, 22);
    Save->SetParent(Bar);
    Integer Clicks = 0;
    Save->OnClick = [&Clicks](TObject*) { ++Clicks; };
    Pager->UpdateQAT();
    Form->Show();
    X->Pump(50);
    ASSERT_TRUE(Save->Visible() && Bar->Visible());

    const TPoint OnSave = Save->ClientToScreen({Save->Width() / 2, Save->Height() / 2});
    ASSERT_TRUE(ClickAt(OnSave.X, OnSave.Y));
    PumpUntil(0, [&] { return Clicks == 1; });
    EXPECT_EQ(Clicks, 1);

    ASSERT_EQ(RunTool({"xdotool", "key", "alt"}), 0);
    PumpUntil(0, [&] { return Pager->VazPages(0)->FShortCutHint && Pager->VazPages(0)->FShortCutHint->Visible(); });
    ASSERT_EQ(RunTool({"xdotool", "key", "1"}), 0);
    PumpUntil(0, [&] { return Clicks == 2; });
    EXPECT_EQ(Clicks, 2);
}

}  // namespace
