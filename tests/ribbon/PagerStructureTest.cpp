#include "tests/ribbon/PagerFixture.h"
#include "ribbon/VazToolBarStylers.h"
#include "toolbars/VazToolBar.h"

namespace {

// The application button is found by its class name alone.
class TVazShapeButton : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
};
class TShapeButtonLookalike : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
};

TEST_F(PagerTest, StartsWithItsDefaults) {
    EXPECT_EQ(Pager->Align(), TAlign::alTop);
    EXPECT_EQ(Pager->Height(), 149);
    EXPECT_TRUE(Pager->TabStop());
    EXPECT_EQ(Pager->DefTabHeight(), 26);
    EXPECT_EQ(Pager->DefTabMargin(), 60);
    EXPECT_EQ(Pager->ActivePageIndex(), -1);
    EXPECT_EQ(Pager->ActivePage(), nullptr);
    EXPECT_EQ(Pager->CaptionButtons(),
              (TCaptionButtons{TCaptionButton::cbClose, TCaptionButton::cbMinimize, TCaptionButton::cbMaximize}));
    EXPECT_EQ(Pager->TabSettings()->Height(), 26);
    EXPECT_EQ(Pager->TabSettings()->StartMargin(), 60);
    EXPECT_EQ(Pager->Caption()->Indent(), 100);
    EXPECT_EQ(Pager->Caption()->Height(), 26);
    EXPECT_TRUE(Pager->CanMove());
    EXPECT_TRUE(Pager->ShowHelpButton());
    EXPECT_EQ(Pager->Version(), "6.5.3.4");
    Pager->SetVersion("1.0");
    EXPECT_EQ(Pager->Version(), "6.5.3.4");
}

// The Windows 8 and 10 look flags follow the system the pager finds at its making.
TEST_F(PagerTest, LookFlagsFollowTheSystemVersion) {
    const TSystemIdentity Saved = SystemIdentity();
    const struct {
        DWORD Major, Minor, TrueMajor, TrueMinor;
        bool Win8, Win10;
    } Cases[] = {{6, 1, 6, 1, false, false}, {6, 2, 6, 3, true, false}, {6, 2, 10, 0, true, true}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(testing::Message() << Case.Major << "." << Case.Minor << " " << Case.TrueMajor);
        SystemIdentity().Major = Case.Major, SystemIdentity().Minor = Case.Minor;
        SystemIdentity().TrueMajor = Case.TrueMajor, SystemIdentity().TrueMinor = Case.TrueMinor;
        TVazToolBarPager Made(nullptr);
        EXPECT_EQ(GetWin8Flag(), Case.Win8);
        EXPECT_EQ(GetWin10Flag(), Case.Win10);
        EXPECT_EQ(Made.FIsWin7, true);
    }
    SystemIdentity() = Saved;
    TVazToolBarPager Again(nullptr);
}

// The glass and scenic flags belong to the whole program: one pager's settings write them for all.
TEST_F(PagerTest, GlassAndScenicFlagsAreOneForAllPagers) {
    auto* Other = new TVazToolBarPager(Form);
    Integer Heard = 0;
    Other->TabSettings()->OnGlassChange = [&](TObject*) { ++Heard; };
    Pager->TabSettings()->SetGlass(true);
    EXPECT_TRUE(Other->TabSettings()->Glass());
    EXPECT_TRUE(GetGlassFlag());
    EXPECT_EQ(Heard, 0);
    Pager->SetWin7ScenicRibbon(true);
    EXPECT_TRUE(Other->Win7ScenicRibbon());
    EXPECT_TRUE(GetScenicRibbonFlag());
    Other->SetWin7ScenicRibbon(false);
    EXPECT_FALSE(Pager->Win7ScenicRibbon());
}

// The scenic switch reaches the children that take a style (the application button): the explicit
// styler's look, or -1 without one.
TEST_F(PagerTest, ScenicSwitchReachesStyledChildren) {
    struct TStyledChild : TCustomControl, IWinStyle {
        using TCustomControl::TCustomControl;
        std::vector<std::pair<bool, Integer>> Calls;
        void ChangeStyle(bool AWin7, Integer AStyle) override { Calls.emplace_back(AWin7, AStyle); }
        void SetButtonColor(TColor) override {}
        void UpdateMenuPosition() override {}
        void HideMenu() override {}
        void DoMenuShow() override {}
        void DoMenuHide() override {}
    };
    auto* Child = new TStyledChild(Form);
    Child->SetParent(Pager);
    Pager->SetWin7ScenicRibbon(true);
    auto* Styler = new TVazToolBarOfficeStyler(Form);
    Styler->SetStyle(TToolBarStyle::bsOffice2010Silver);
    Pager->SetToolBarStyler(Styler);
    Child->Calls.clear();
    Pager->SetWin7ScenicRibbon(false);
    const std::vector<std::pair<bool, Integer>> Expected{{false, Integer(Styler->NewVexonStyle())}};
    EXPECT_EQ(Child->Calls, Expected);
    Pager->SetToolBarStyler(nullptr);
    Pager->SetWin7ScenicRibbon(true);
    EXPECT_EQ(Child->Calls.back(), std::make_pair(true, Integer(-1)));
}

TEST_F(PagerTest, ForbiddenParentsRaise) {
    auto* Dock = new TVazDockPanel(Form);
    Dock->SetParent(Form);
    auto* Bar = new TVazToolBar(Form);
    auto* Another = new TVazToolBarPager(Form);
    auto* OnePage = new TVazPage(Form);
    for (TWinControl* Parent : std::initializer_list<TWinControl*>{Dock, Bar, Another, OnePage}) {
        SCOPED_TRACE(Parent->ClassName());
        try {
            Pager->SetParent(Parent);
            ADD_FAILURE() << "no exception";
        } catch (const Exception& E) {
            EXPECT_EQ(E.Message(), "Invalid Parent");
        }
        EXPECT_EQ(Pager->Parent(), Form);
    }
}

TEST_F(PagerTest, ClearingTheStylerGoesBackToThePlainInternalOne) {
    auto* Styler = new TCustomVazToolBarStyler(Form);
    Pager->SetToolBarStyler(Styler);
    EXPECT_EQ(Pager->CurrentToolBarStyler(), Styler);
    Pager->SetToolBarStyler(nullptr);
    EXPECT_EQ(Pager->CurrentToolBarStyler(), Pager->InternalToolBarStyler());
    Pager->SetToolBarStyler(Styler);
    delete Styler;
    EXPECT_EQ(Pager->CurrentToolBarStyler(), Pager->InternalToolBarStyler()) << "a freed styler is forgotten";
    EXPECT_EQ(Pager->ToolBarStyler(), nullptr);
}

TEST_F(PagerTest, TheApplicationButtonIsTheFirstChildOfItsClass) {
    EXPECT_EQ(Pager->FindAppButton(), nullptr);
    auto* Lookalike = new TShapeButtonLookalike(Form);
    Lookalike->SetName("TVazShapeButton");
    Lookalike->SetParent(Pager);
    EXPECT_EQ(Pager->FindAppButton(), nullptr) << "a name is not a class";
    auto* Button = new TVazShapeButton(Form);
    Button->SetParent(Pager);
    auto* Second = new TVazShapeButton(Form);
    Second->SetParent(Pager);
    EXPECT_EQ(Pager->FindAppButton(), Button);
    Button->SetParent(Form);
    EXPECT_EQ(Pager->FindAppButton(), Second) << "direct children only";
}

// A page carries plain controls as well as toolbars; only toolbars join its list, and at run time
// they take the ribbon group's caption below.
TEST_F(PagerTest, PagesCarryToolbarsAndPlainControls) {
    AddPages({"Home"});
    auto* Edit = new TEdit(Form);
    Edit->SetParent(Page(0));
    auto* Bar = new TVazToolBar(Form);
    Bar->SetShowCaption(false);
    Bar->SetParent(Page(0));
    EXPECT_EQ(Page(0)->VazToolBars(), TVazToolBarList{Bar});
    EXPECT_TRUE(Bar->ShowCaption());
    EXPECT_EQ(Bar->CaptionPosition(), TCaptionPosition::cpBottom);
    EXPECT_EQ(Page(0)->AddVazToolBar(Bar), -1) << "listed once";
    EXPECT_EQ(Page(0)->AddVazToolBar(nullptr), -1);
    TVazToolBar* Made = Page(0)->CreateVazToolBar();
    EXPECT_EQ(Made->Caption(), "Untitled");
    EXPECT_EQ(Page(0)->IndexOfVazToolBar(Made), 1);
    EXPECT_EQ(Made->Left(), Bar->Left() + Bar->Width() + 3) << "placed after the first";
    EXPECT_EQ(Edit->Parent(), Page(0));
}

// A page's update bracket counts whatever the page's visibility, and its last end places the
// toolbars.
TEST_F(PagerTest, PageUpdateBracketCountsWhateverTheVisibility) {
    AddPages({"Home", "Hidden"});
    TVazPage* Hidden = Page(1);
    ASSERT_FALSE(Hidden->Visible());
    Hidden->BeginUpdate();
    Hidden->BeginUpdate();
    auto* Bar = new TVazToolBar(Form);
    Bar->SetBounds(50, 50, 80, 20);
    Bar->SetParent(Hidden);
    Hidden->EndUpdate();
    EXPECT_EQ(Hidden->UpdateCount(), 1);
    EXPECT_EQ(Bar->Left(), 50) << "still held";
    Hidden->EndUpdate();
    Hidden->EndUpdate();
    EXPECT_EQ(Hidden->UpdateCount(), 0) << "never below 0";
    EXPECT_EQ(Bar->Left(), 3);
}

TEST_F(PagerTest, PageParentsAndThePagerTheyBelongTo) {
    AddPages({"A", "B", "C"});
    auto* Dock = new TVazDockPanel(Form);
    Dock->SetParent(Form);
    EXPECT_THROW(Page(0)->SetParent(Dock), Exception);
    TVazPage* C = Page(2);
    C->SetParent(Page(0));
    EXPECT_EQ(Page(0), C) << "a page as parent moves the page to its place";
    EXPECT_EQ(C->Parent(), Pager);
    auto* Other = new TVazToolBarPager(Form);
    Other->SetParent(Form);
    C->SetParent(Other);
    EXPECT_EQ(C->VazToolBarPager(), Other);
    EXPECT_EQ(Pager->VazPageCount(), 2);
    EXPECT_EQ(Other->IndexOfPage(C), 0);
    auto* Free = new TVazPage(Form);
    Free->SetParent(Pager);
    EXPECT_EQ(Free->VazToolBarPager(), Pager) << "a free page put on a pager joins it";
    EXPECT_EQ(Free->PageIndex(), 2);
}

// The tab height is made even at loading and after a new DPI, which scales it with halves to
// even, always from the height given, which form files keep however often the DPI changes; a
// group's font grows with the form, as the text of its buttons must.
TEST_F(PagerTest, ScalingKeepsTheTabHeightEvenAndScalesTheGroupFonts) {
    const struct {
        Integer Tab, Loaded, M, D, Scaled, ThenFourThirds;
    } Cases[] = {{26, 26, 3, 2, 40, 52}, {27, 28, 3, 2, 40, 54}, {26, 26, 5, 4, 32, 44}, {30, 30, 5, 4, 38, 50}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(testing::Message() << Case.Tab << " x " << Case.M << "/" << Case.D);
        auto* Scaled = new TVazToolBarPager(Form);
        Scaled->SetParent(Form);
        Scaled->BeginLoading();
        Scaled->TabSettings()->SetHeight(Case.Tab);
        Scaled->EndLoading();
        Scaled->AddVazPage("Home");
        TVazToolBar* Group = Scaled->VazPages(0)->CreateVazToolBar();
        Group->Font()->SetSize(12);
        EXPECT_EQ(Scaled->DefTabHeight(), Case.Loaded);
        Scaled->ScaleBy(Case.M, Case.D);
        EXPECT_EQ(Scaled->DefTabHeight(), Case.Scaled);
        EXPECT_EQ(Scaled->TabSettings()->Height(), Case.Scaled);
        EXPECT_EQ(Group->Font()->Size(), 12 * Case.M / Case.D);
        EXPECT_EQ(Group->CaptionHeight(), Integer(Round(16.0 * Case.M / Case.D)));
        Scaled->ScaleBy(4, 3);
        EXPECT_EQ(Scaled->TabSettings()->Height(), Case.ThenFourThirds);
        EXPECT_EQ(Scaled->TabSettings()->HeightAt96(), Case.Tab) << "the height form files keep";
        ToolBarDPIScale = 1.0f, ToolBarFormPPI = 96, ScaledToolBarCaptionHeight = 16, ScaledPageCaptionHeight = 26;
        delete Scaled;
    }
}

// Glass needs a ribbon form: on a plain form the pager gives it up, and the first sizing takes the
// family's caption height from the application button.
TEST_F(PagerTest, APlainFormTurnsGlassOffAndSizesTheCaptionForTheAppButton) {
    VisualStyles().Active = true;
    DesktopComposition() = true;
    auto* Glassy = new TVazToolBarPager(Form);
    EXPECT_TRUE(Glassy->IsAeroVista());
    auto* Button = new TVazShapeButton(Form);
    Button->SetParent(Glassy);
    ToolBarDPIScaleReady = false;
    Glassy->SetParent(Form);
    Glassy->SetBounds(0, 0, 640, 149);
    EXPECT_FALSE(Glassy->IsAeroVista());
    EXPECT_EQ(ScaledPageCaptionHeight, 34);
    ToolBarDPIScaleReady = true;
    ScaledPageCaptionHeight = 26;
    DesktopComposition() = false;
    VisualStyles().Active = false;
}

}  // namespace
