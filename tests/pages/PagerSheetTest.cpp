// The pager in every look and with tones, tabs on four sides, every shape, rows, badges, progress,
// check boxes, close buttons and the pager's buttons, written to one PNG to look at.
#include "tests/pages/PagerFixture.h"

namespace {

const char* const LookNames[] = {
    "Office 2003 Blue", "Office 2003 Silver", "Office 2003 Olive", "Office 2003 Classic", "Office 2007 Luna",
    "Office 2007 Obsidian", "Windows XP", "Whidbey", "Custom", "Office 2007 Silver", "Windows Vista", "Windows 7",
    "Terminal", "Office 2010 Blue", "Office 2010 Silver", "Office 2010 Black", "Windows 8", "Office 2013 White",
    "Office 2013 Light Gray", "Office 2013 Gray", "Windows 10", "Office 2016 White", "Office 2016 Gray",
    "Office 2016 Black"};

class PagerSheet : public PagerTest {
protected:
    TVazOfficePager* Cell(Integer Column, Integer Row, std::initializer_list<const char*> Captions, Integer Width = 300,
                          Integer Height = 96) {
        TVazOfficePager* Pager = AddPager(Captions, Bounds(8 + Column * 312, 8 + Row * 104, Width, Height));
        Pager->SetActivePageIndex(1 < Pager->VazPageCount() ? 1 : 0);
        return Pager;
    }
    void Label(TVazOfficePager* Pager, const String& Text, TColor Color = clBlack) {
        Pager->ActivePage()->SetText(Text);
        Pager->ActivePage()->Font()->SetColor(Color);
    }
};

}  // namespace

TEST_F(PagerSheet, EveryLookSideShapeAndPart) {
    Form->SetBounds(0, 0, 1900, 860);
    ProcessPendingMessages();
    // Six columns of looks: the 23 named ones, light and dark tones; some show every tab's body.
    Integer Slot = 0;
    TVazOfficePager* First = nullptr;
    for (Integer Look = 0; Look < 24; ++Look) {
        if (TOfficePagerStyle(Look) == TOfficePagerStyle::psCustom) continue;
        auto* Styler = new TVazOfficePagerOfficeStyler(Form);
        Styler->SetStyle(TOfficePagerStyle(Look));
        TVazOfficePager* Pager = Cell(Slot % 6, Slot / 6, {"Home", "Insert", "View", "Off"});
        Pager->SetVazOfficePagerStyler(Styler);
        Pager->VazPages(2)->SetBadge("3");
        Pager->VazPages(3)->SetTabEnabled(false);
        Pager->SetShowNonSelectedTabs(Look == 0 || Look == 4 || Look == 6 || Look == 11);
        Label(Pager, LookNames[Look], TOfficePagerStyle(Look) == TOfficePagerStyle::psOffice2016Black ? clWhite : clBlack);
        if (!First) First = Pager;
        ++Slot;
    }
    for (bool Light : {true, false}) {
        TVazOfficePager* Pager = Cell(Slot % 6, Slot / 6, {"Home", "Insert", "View"});
        Pager->SetColorTones(CreateMetroTones(Light, 0xD77800, Light ? 0x000000 : 0xFFFFFF));
        Pager->ButtonSettings()->SetCloseButton(true);
        Label(Pager, Light ? "Light tones" : "Dark tones", Light ? clBlack : clWhite);
        ++Slot;
    }
    // Sides.
    Integer Row = (Slot + 5) / 6;
    const struct {
        TTabPosition Position;
        bool Rotated;
        const char* Name;
    } Sides[] = {{TTabPosition::tpBottom, true, "Bottom"},
                 {TTabPosition::tpLeft, true, "Left, rotated"},
                 {TTabPosition::tpRight, true, "Right, rotated"},
                 {TTabPosition::tpLeft, false, "Left, upright"}};
    for (Integer I = 0; I < 4; ++I) {
        TVazOfficePager* Pager = Cell(I, Row, {"Mail", "Calendar", "Tasks"}, 300, 96 + 104);
        Pager->SetTabPosition(Sides[I].Position);
        Pager->SetRotateTabLeftRight(Sides[I].Rotated);
        Pager->TabSettings()->SetHeight(Sides[I].Rotated ? 26 : 80);
        Pager->VazPages(0)->SetShowCheckBox(true);
        Pager->VazPages(0)->SetChecked(true);
        Label(Pager, Sides[I].Name);
    }
    // Shapes and roundings, with close buttons on the tabs.
    const struct {
        TVazTabShape Shape;
        TTabRounding Rounding;
        const char* Name;
    } Shapes[] = {{TVazTabShape::tsRectangle, 0, "Rectangle 0"},
                  {TVazTabShape::tsLeftRamp, 3, "Left ramp 3"},
                  {TVazTabShape::tsRightRamp, 3, "Right ramp 3"},
                  {TVazTabShape::tsLeftRightRamp, 4, "Both ramps 4"}};
    for (Integer I = 0; I < 4; ++I) {
        TVazOfficePager* Pager = Cell(I, Row + 2, {"First", "Second", "Third"});
        Pager->TabSettings()->SetShape(Shapes[I].Shape);
        Pager->TabSettings()->SetRounding(Shapes[I].Rounding);
        Pager->ButtonSettings()->SetCloseButton(true);
        Pager->SetCloseOnTab(true);
        Pager->ButtonSettings()->SetCloseButtonLook(I % 2 ? TCloseButtonLook::cblChrome : TCloseButtonLook::cblOffice);
        Pager->ButtonSettings()->SetShowInsertButton(I == 3);
        Label(Pager, Shapes[I].Name);
    }
    // Rows, scrolling with the list buttons, progress and glow, fixed widths.
    {
        TVazOfficePager* Pager = Cell(4, Row, {}, 300, 96 + 104);
        for (const char* C : {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"}) Pager->AddVazPage(C);
        Pager->SetMultiLine(true);
        Pager->SetActivePageIndex(2);
        Label(Pager, "Rows");
    }
    {
        TVazOfficePager* Pager = Cell(5, Row, {});
        for (const char* C : {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight"}) Pager->AddVazPage(C);
        Pager->ButtonSettings()->SetFirstButton(true);
        Pager->ButtonSettings()->SetLastButton(true);
        Pager->ButtonSettings()->SetPageListButton(true);
        Pager->ButtonSettings()->SetClosedListButton(true);
        Pager->VazPages(7)->SetTabVisible(false);
        Pager->ScrollNextTab();
        Pager->SetActivePageIndex(2);  // the open tab among those scrolled into view
        Label(Pager, "Scrolling, lists");
    }
    {
        TVazOfficePager* Pager = Cell(5, Row + 1, {"Upload", "Build", "Log"});
        Pager->VazPages(0)->Progress()->SetVisible(true);
        Pager->VazPages(0)->Progress()->SetPosition(65);
        Pager->VazPages(1)->Progress()->SetVisible(true);
        Pager->VazPages(1)->Progress()->SetPosition(30);
        Pager->VazPages(2)->SetBadge("1234");
        Pager->SetShowNonSelectedTabs(true);  // a tab's progress shows on its body
        Label(Pager, "Progress, badges");
    }
    {
        TVazOfficePager* Pager = Cell(4, Row + 2, {"Left", "Centre", "Right"});
        Pager->TabSettings()->SetWidth(90);
        Pager->TabSettings()->SetAlignment(TAlignment::taCenter);
        Pager->VazPages(2)->SetGlow(true);
        Label(Pager, "Fixed width, centred, glow");
    }
    AdvanceClock(40 * 3);
    // The hover fade half way on the first look's third tab.
    TestMouseMove(TabCentre(First, 2));
    for (Integer I = 0; I < 3; ++I) AdvanceClock(20);
    ASSERT_TRUE(WriteWindowToPng(Form->Handle(), SHIPWRIGHT_BINARY_DIR "/pages-pager.png"));
}

// Rows of tabs scrolled to their end, the last page active: its tab shows whole before the scroll
// buttons on every side, with close buttons on the tabs too.
TEST_F(PagerSheet, LastTabsScrolledIntoView) {
    Form->SetBounds(0, 0, 960, 460);
    ProcessPendingMessages();
    const struct {
        TTabPosition Position;
        bool Rotated, Close;
        const char* Name;
    } Cells[] = {{TTabPosition::tpTop, true, false, "Top"},
                 {TTabPosition::tpBottom, true, false, "Bottom"},
                 {TTabPosition::tpTop, true, true, "Close buttons on tabs"},
                 {TTabPosition::tpLeft, true, false, "Left, rotated"},
                 {TTabPosition::tpLeft, false, false, "Left, upright"},
                 {TTabPosition::tpRight, true, true, "Right, close buttons"}};
    for (Integer I = 0; I < 6; ++I) {
        TVazOfficePager* Pager = Cell(I % 3, (I / 3) * 2, {}, 300, 96 + 104);
        Pager->SetTabPosition(Cells[I].Position);
        Pager->SetRotateTabLeftRight(Cells[I].Rotated);
        Pager->TabSettings()->SetHeight(Cells[I].Rotated ? 26 : 80);
        Pager->ButtonSettings()->SetCloseButton(Cells[I].Close);
        Pager->SetCloseOnTab(Cells[I].Close);
        for (const char* C : {"Version", "Commands", "Application", "Upload", "Custom", "Update", "Files", "Log"}) Pager->AddVazPage(C);
        Pager->SetActivePageIndex(Pager->VazPageCount() - 1);
        Label(Pager, Cells[I].Name);
    }
    ASSERT_TRUE(WriteWindowToPng(Form->Handle(), SHIPWRIGHT_BINARY_DIR "/pages-pager-scrolled.png"));
}
