// The quick access toolbar of a ribbon form in its caption, with its overflow open, in the looks a
// form styler hands the form; and one such form in every look of the form styler. Each sheet is
// one PNG to look at.
#include "ribbon/VazAppStyler.h"
#include "ribbon/VazQuickAccessToolBar.h"
#include "ribbon/VazToolBarStylers.h"
#include "ribbon/VazVistaButton.h"
#include "tests/ribbon/QuickAccessFixture.h"
#include "tests/ribbon/RibbonFormFixture.h"
#include "tests/ribbon/SheetFixture.h"
#include "toolbars/VazOptionSelector.h"

namespace {

constexpr Integer CellWidth = 520, CellHeight = 200, Columns = 3;

class QuickAccessSheetTest : public RibbonFormTest {
protected:
    // A ribbon form styled by its form styler in Look, its quick access toolbar holding Buttons.
    TVazToolBarPager* Ribbon(TVexonStyle Look, Integer Buttons, Integer Width = CellWidth) {
        MetroTones = AppButtonTones = ClearTones();
        TVazToolBarForm* Form = MakeRibbonForm(Bounds(0, 0, Width, CellHeight));
        auto* Pager = new TVazToolBarPager(Form);
        Pager->SetParent(Form);
        Pager->Update();
        Pager->Caption()->SetCaption("Project1 - Shipwright");
        for (const char* Caption : {"Home", "Insert", "Build"}) Pager->AddVazPage(Caption);
        Pager->SetActivePageIndex(0);
        auto* Styler = new TVazToolBarOfficeStyler(Form);
        Pager->SetToolBarStyler(Styler);
        auto* Bar = new TVazQuickAccessToolBar(Form);
        Bar->SetParent(Pager);
        Bar->SetShowCustomizeOption(true);
        const char* Captions[] = {"S", "O", "U", "B", "R", "N", "P", "X"};
        Bar->BeginUpdate();  // as a form file brings them: one layout for all
        for (Integer I = 0; I < Buttons; ++I) {
            auto* Button = new TVazGlowButton(Form);
            Button->SetCaption(Captions[I % 8]);
            Button->SetBounds(1000 + I, 0, 22, 22);
            Button->SetParent(Bar);
        }
        Bar->EndUpdate();
        auto* FormStyler = new TVazFormStyler(Form);
        FormStyler->SetAppColor(TColor(0x00E39E00));
        FormStyler->SetStyle(Look);
        Pager->UpdateQAT();
        Form->Show();
        ProcessPendingMessages();
        return Pager;
    }
    void Shoot(TVazToolBarPager* Pager, const String& Label) { Sheet.Shoot(GetParentForm(Pager)->Handle(), Label); }

    TSheet Sheet{CellWidth, CellHeight, Columns};
};

TEST_F(QuickAccessSheetTest, CaptionAndOverflowInTheLooks) {
    const struct {
        TVexonStyle Look;
        const char* Name;
    } Looks[] = {{TVexonStyle::tsOffice2007Luna, "Office 2007 Blue"},   {TVexonStyle::tsOffice2010Blue, "Office 2010 Blue"},
                 {TVexonStyle::tsWindows7, "Windows 7"},               {TVexonStyle::tsOffice2013White, "Office 2013 White"},
                 {TVexonStyle::tsOffice2016White, "Office 2016 White"}, {TVexonStyle::tsOffice2016Black, "Office 2016 Black"}};
    Application->Icon()->SetHandle(MakeIcon(TColor(0x00E39E00), clWhite));
    for (const auto& L : Looks) Shoot(Ribbon(L.Look, 5), String(L.Name) + ", in the caption");
    for (TVexonStyle Look : {TVexonStyle::tsOffice2007Luna, TVexonStyle::tsOffice2016White}) {
        TVazToolBarPager* Pager = Ribbon(Look, 14, 360);
        TVazQuickAccessToolBar* Bar = Pager->QuickAccessToolBar();
        ASSERT_FALSE(Bar->HiddenCtrlList().empty());
        Shoot(Pager, "overflowing, narrow form");
        Bar->ShowOverflowWindow();
        ProcessPendingMessages();
        ASSERT_TRUE(Bar->OverflowWindow()->Visible());
        Sheet.Shoot(Bar->OverflowWindow()->Handle(), "its overflow window");
        Bar->HideOverflowWindow();
    }
    for (TVexonStyle Look : {TVexonStyle::tsOffice2007Luna, TVexonStyle::tsOffice2016White}) {
        TVazToolBarPager* Pager = Ribbon(Look, 5);
        Pager->SetShowQATBelow(true);
        ProcessPendingMessages();
        Shoot(Pager, "below the ribbon");
    }
    TurnGlassOn();
    Shoot(Ribbon(TVexonStyle::tsOffice2010Blue, 5), "Office 2010 Blue on glass");
    Sheet.Write(SHIPWRIGHT_BINARY_DIR "/quick-access-sheet.png");
    Application->Icon()->SetHandle(nullptr);
}

// One form in every look its form styler offers.
TEST_F(QuickAccessSheetTest, OneFormInEveryLookOfItsFormStyler) {
    Application->Icon()->SetHandle(MakeIcon(TColor(0x00E39E00), clWhite));
    std::unique_ptr<TStringList> Styles(GetStylerStyles());
    for (Integer I = 0; I < Styles->Count(); ++I) {
        const auto Look = TVexonStyle(reinterpret_cast<intptr_t>(Styles->Objects(I)));
        Shoot(Ribbon(Look, 5), Styles->Strings(I));
    }
    Sheet.Write(SHIPWRIGHT_BINARY_DIR "/form-styler-sheet.png");
    Application->Icon()->SetHandle(nullptr);
}

}  // namespace
