// The pager following its styler and the look switches: the change codes reaching the quick
// access toolbar, leaving the Office look, the tabs measured again, the tab settings' height and
// the glass notch.
#include <functional>

#include "platform/gdi/Gdi.h"
#include "ribbon/VazToolBarStylers.h"
#include "tests/ribbon/PagerFixture.h"
#include "toolbarlook/VazToolBarMessages.h"

namespace {

class TVazShapeButton : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    std::vector<std::pair<WPARAM, LPARAM>> Office2013;
    void Dispatch(TMessage& Message) override {
        if (Message.Msg == ToolBarMessages().TBSetOffice2013) Office2013.emplace_back(Message.WParam, Message.LParam);
        TCustomControl::Dispatch(Message);
    }
};

class TListeningBar : public TVazQuickAccessToolBar {
public:
    using TVazQuickAccessToolBar::TVazQuickAccessToolBar;
    std::vector<std::string> Heard;
    void ApplyStylerChange(Integer Code) override { Heard.push_back("code " + std::to_string(Code)); }
    void UpdateAppIcon() override { Heard.push_back("icon"); }
};

TEST_F(PagerTest, EveryStylerChangeReachesTheQuickAccessToolBarWithItsIcon) {
    auto* Bar = new TListeningBar(Form);
    Bar->SetParent(Pager);
    for (Integer Code : {0, 7, 11}) Pager->ApplyStylerChange(Code);
    EXPECT_EQ(Bar->Heard, (std::vector<std::string>{"code 0", "icon", "code 7", "icon", "code 11", "icon"}));
}

TEST_F(PagerTest, ClearingTheOfficeLookReturnsToClassicAndTellsTheApplicationButton) {
    auto* Button = new TVazShapeButton(Form);
    Button->SetParent(Pager);
    Pager->FItones = Pager->FOffice2013 = true;
    Pager->FGroupStyle = TGroupStyle::gsOffice2016;
    Pager->ClearOfficeTones();
    EXPECT_FALSE(Pager->FItones);
    EXPECT_FALSE(Pager->FOffice2013);
    EXPECT_EQ(Pager->GroupStyle(), TGroupStyle::gsClassic);
    EXPECT_EQ(Button->Office2013, (std::vector<std::pair<WPARAM, LPARAM>>{{0, 0}}));
}

// Each change of styler, look or tones measures the tabs again in the font then in force: they are
// laid as wide as their captions are painted.
TEST_F(PagerTest, EveryStylerLookAndTonesChangeMeasuresTheTabsAgain) {
    AddPages({"Home", "Insert", "Global Settings"});
    Pager->SetName("VazToolBarPager1");  // a styler tells the named controls of its changes
    auto* Styler = new TVazToolBarOfficeStyler(Form);
    Styler->SetName("VazToolBarOfficeStyler1");
    Styler->TabAppearance()->Font()->SetSize(12);  // unlike the tab fonts of the pager's own looks
    const struct {
        const char* Change;
        std::function<void()> Make;
    } Changes[] = {
        {"a styler set after the pages", [&] { Pager->SetToolBarStyler(Styler); }},
        {"a flat look", [&] { Styler->SetStyle(TToolBarStyle::bsOffice2016White); }},
        {"a classic look", [&] { Styler->SetStyle(TToolBarStyle::bsOffice2007Luna); }},
        {"a form's tones", [&] { Pager->SetColorTones(CreateMetroTones(true, 0x9A572B, clBlack)); }},
    };
    for (const auto& Change : Changes) {
        SCOPED_TRACE(Change.Change);
        std::vector<Integer> Before;
        for (Integer I = 0; I < 3; ++I) Before.push_back(Tab(I).Width());
        Change.Make();
        bool Moved = false;
        for (Integer I = 0; I < 3; ++I) {
            Integer Client = 0;
            EXPECT_EQ(Tab(I).Width(), Pager->CalcTabWidth(I, Client)) << Page(I)->Caption();
            Moved = Moved || Tab(I).Width() != Before[I];
        }
        EXPECT_TRUE(Moved) << "the change brings another tab font";
        EXPECT_EQ(Tab(1).Left, Tab(0).Right + 4);
    }
}

TEST_F(PagerTest, TabSettingsMoveThePagersHeightOnlyByAChangeOfTheTabHeight) {
    Pager->BeginLoading();
    Pager->TabSettings()->SetHeight(30);  // a stored tab height, read with the pager
    Pager->EndLoading();
    const Integer Loaded = Pager->Height();
    for (Integer Spacing : {6, 8}) {
        Pager->TabSettings()->SetSpacing(Spacing);
        EXPECT_EQ(Pager->Height(), Loaded) << "spacing leaves the height alone";
    }
    Pager->TabSettings()->SetStartMargin(40);
    EXPECT_EQ(Pager->Height(), Loaded);
}

TEST_F(PagerTest, OnGlassThePagerLeavesANotchForTheFormsCaptionButtons) {
    SetScenicRibbonFlag(true);
    Pager->SetIsAeroVista(true);
    Pager->TabSettings()->SetGlass(true);
    ASSERT_TRUE(Pager->IsGlassActive(false));
    Pager->UpdateGlassRegion();
    HRGN Region = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(Pager->Handle(), Region), ERROR);
    const Integer W = Pager->Width(), H = std::min(22, 26 - 5);
    EXPECT_FALSE(PtInRegion(Region, W - 130, 0)) << "Windows 10: 130 pixels wide";
    EXPECT_TRUE(PtInRegion(Region, W - 131, 0));
    EXPECT_FALSE(PtInRegion(Region, W - 1, H - 1));
    EXPECT_TRUE(PtInRegion(Region, W - 1, H));
    DeleteObject(Region);
    Pager->SetIsAeroVista(false);
    Region = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetWindowRgn(Pager->Handle(), Region), ERROR) << "off glass the region goes";
    DeleteObject(Region);
}

}  // namespace
