#include "platform/forms/ExtCtrls.h"
#include "platform/forms/StdCtrls.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Library.h"
#include "tests/toolbarlook/ToolBarLookFixture.h"
#include "toolbarlook/VazToolBarMessages.h"

namespace {

class EnvironmentTest : public TToolBarLookTest {};

TEST_F(EnvironmentTest, DPIScaleFollowsMeasuredTextHeightsAndOnlyScaledForms) {
    const struct {
        Integer PPI;
        bool Scaled;
        Single Factor;
    } Cases[] = {
        {96, true, 1.0f},
        {144, true, Single(Double(TextHeightAtPPI(144, 9)) / TextHeightAtPPI(96, 9))},
        {144, false, 1.0f},
    };
    for (const auto& C : Cases) {
        ToolBarFormScaled = C.Scaled;
        UpdateDPIScale(C.PPI);
        EXPECT_EQ(ToolBarDPIScale, C.Factor) << C.PPI << (C.Scaled ? " scaled" : " unscaled");
        EXPECT_EQ(ToolBarFormPPI, C.PPI);
        EXPECT_EQ(ToolBarScreenPPI, 96);
        EXPECT_TRUE(ToolBarDPIScaleReady);
        EXPECT_EQ(ScaledToolBarCaptionHeight, Integer(Round(16 * C.Factor)));
        EXPECT_EQ(ScaledPageCaptionHeight, Integer(Round(26 * C.Factor)));
    }
    // The factor follows the font rasteriser, which need not give exactly 1.5 at 144 dpi.
    EXPECT_GT(Cases[1].Factor, 1.3f);
    EXPECT_LT(Cases[1].Factor, 1.7f);
}

TEST_F(EnvironmentTest, RealVersionComesFromNtDllAndStaysWithoutIt) {
    Integer Major = 0, Minor = 7;
    GetRealOSVersion(Major, Minor);
    EXPECT_EQ(Major, 10);
    EXPECT_EQ(Minor, 0);
    SetLibraryExportHidden("ntdll.dll", "RtlGetVersion", true);
    Major = Minor = -1;
    GetRealOSVersion(Major, Minor);
    EXPECT_EQ(Major, -1);
    EXPECT_EQ(Minor, -1);
    RestoreLibraries();
}

TEST_F(EnvironmentTest, SmallTestsOfTheSystem) {
    TFont Font;
    SetDefaultFont(&Font, true);
    EXPECT_EQ(Font.Name(), "Segoe UI");
    EXPECT_EQ(Font.Size(), 9);
    SetDefaultFont(&Font, false);
    EXPECT_EQ(Font.Name(), "Tahoma");
    EXPECT_EQ(Font.Size(), 8);

    EXPECT_EQ(GetCornerRadius(), 3);
    SetScenicRibbonFlag(true);
    EXPECT_EQ(GetCornerRadius(), 0);
    SetScenicRibbonFlag(false);

    EXPECT_FALSE(StyleServicesEnabled());
    VisualStyles().Active = true;
    EXPECT_TRUE(StyleServicesEnabled());
    VisualStyles().Active = false;

    // The task bar hides when it takes none of the work area.
    EXPECT_FALSE(IsTaskbarAutoHide());
    SetScreenBounds({0, 0, 1920, 1080}, {0, 0, 1920, 1080});
    EXPECT_TRUE(IsTaskbarAutoHide());
    SetScreenBounds({0, 0, 1920, 1080}, {0, 0, 1920, 1040});
    EXPECT_TRUE(ToolBarGlassAllowed);
}

TEST_F(EnvironmentTest, ControlShowsOnlyWithEveryParentVisible) {
    auto* Panel = Add<TPanel>(10, 10, 200, 100);
    auto* Edit = new TEdit(Form.get());
    Edit->SetParent(Panel);
    EXPECT_FALSE(IsControlShowing(Edit)) << "the form is hidden";
    Show();
    EXPECT_TRUE(IsControlShowing(Edit));
    Panel->SetVisible(false);
    EXPECT_FALSE(IsControlShowing(Edit));
    EXPECT_FALSE(IsControlShowing(nullptr));
}

TEST_F(EnvironmentTest, PagerContainsFocusOnlyOfItsChildren) {
    auto* Pager = Add<TPanel>(10, 10, 200, 100);
    auto* Edit = new TEdit(Form.get());
    Edit->SetParent(Pager);
    Show();
    Pager->SetFocus();
    EXPECT_FALSE(PagerContainsFocus(Pager)) << "the pager's own window does not count";
    Edit->SetFocus();
    EXPECT_TRUE(PagerContainsFocus(Pager));
    Pager->SetEnabled(false);
    EXPECT_FALSE(PagerContainsFocus(Pager));
}

class TFakeContainer : public TPanel, public IVazToolBarContainer {
public:
    using TPanel::TPanel;
};

TEST_F(EnvironmentTest, KeyTipsSkipHintsContainersAndUnfocusableWindows) {
    auto* Hint = new THintWindow(Form.get());
    auto* Edit = Add<TEdit>(0, 0, 50, 20);
    auto* Disabled = Add<TEdit>(0, 30, 50, 20);
    Disabled->SetEnabled(false);
    auto* Container = Add<TFakeContainer>(0, 60, 50, 20);
    auto* Graphic = Add<TShape>(0, 90, 50, 20);
    Show();
    TDbgList List;
    for (TControl* C : std::initializer_list<TControl*>{Hint, Edit, Disabled, Container, Graphic}) List.Add(C);
    RemoveUnfocusableControls(&List);
    ASSERT_EQ(List.Count(), 2);
    EXPECT_EQ(List.Items(0), Edit);
    EXPECT_EQ(List.Items(1), Graphic);
    RemoveUnfocusableControls(nullptr);
}

TEST(DbgListTest, AccessPastTheEndRaisesTheFamilysMessages) {
    TDbgList List;
    int A = 1, B = 2;
    List.Add(&A);
    EXPECT_EQ(List.GetItemsEx(0), &A);
    List.SetItemsEx(0, &B);
    EXPECT_EQ(List.GetItemsEx(0), &B);
    try {
        List.GetItemsEx(1);
        FAIL();
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), "Index out of bounds in list read access");
    }
    try {
        List.SetItemsEx(1, &A);
        FAIL();
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), "Index out of bounds in list write access");
    }
    EXPECT_THROW(List.GetItemsEx(-1), EListError);

    TList Source;
    Source.Add(&B);
    Source.Add(&A);
    List.AssignList(&Source);
    ASSERT_EQ(List.Count(), 2);
    EXPECT_EQ(List.Items(0), &B);
    EXPECT_EQ(List.Items(1), &A);
}

TEST(ToolBarMessagesTest, EightNamesAreRegisteredOnceAndTheTonesStartEmpty) {
    const TToolBarMessages& M = ToolBarMessages();
    const std::pair<Word, const char*> Messages[] = {
        {M.TBCompactWinHide, "TBCompactWinHide"}, {M.TBSetAeroVista, "TBSetAeroVista"},
        {M.TBPSetIgnoreALT, "TBPSetIgnoreALT"},   {M.TBFUpdateContextMenu, "TBFUpdateContextMenu"},
        {M.TBSetMetro, "TBSetMetro"},             {M.TBRevertMetro, "TBRevertMetro"},
        {M.TBSetOffice2013, "TBSetOffice2013"},   {M.TBShowShortCutHint, "TBShowShortCutHint"},
    };
    std::set<Word> Seen;
    for (const auto& [Id, Name] : Messages) {
        EXPECT_GE(Id, 0xC000) << Name;
        EXPECT_EQ(Id, RegisterWindowMessage(Name)) << Name;
        Seen.insert(Id);
    }
    EXPECT_EQ(Seen.size(), 8u);
    EXPECT_EQ(&ToolBarMessages(), &M);
    EXPECT_TRUE(IsEmptyTones(MetroTones));
    EXPECT_TRUE(IsEmptyTones(AppButtonTones));
}

}  // namespace
