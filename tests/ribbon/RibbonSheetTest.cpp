// The ribbon form as the builder has one (five pages, groups of glow buttons, a contextual tab
// group) in every look of the Office toolbar styler, with scrolled tabs, collapsed groups, the
// scenic ribbon and glass forced on, written to one PNG to look at, with a row of classic, flat
// and glass looks on a 144-dpi screen in a second; and a third sheet with key tips shown, the
// minimised ribbon with its floating page, and the tab row's help, expand/collapse and MDI buttons.
#include "ribbon/RibbonPager.h"
#include "ribbon/VazToolBarStylers.h"
#include "tests/ribbon/RibbonFormFixture.h"
#include "tests/ribbon/SheetFixture.h"

namespace {

const char* const LookNames[] = {
    "Office 2003 Blue",   "Office 2003 Silver", "Office 2003 Olive",  "Office 2003 Classic", "Office 2007 Luna",
    "Office 2007 Obsidian", "Windows XP",       "Whidbey",           "Custom",              "Office 2007 Silver",
    "Office XP",          "Windows Vista",      "Windows 7",         "Terminal",            "Office 2010 Blue",
    "Office 2010 Silver", "Office 2010 Black",  "Windows 8",         "Office 2013 White",   "Office 2013 Light Gray",
    "Office 2013 Gray",   "Windows 10",         "Office 2016 White", "Office 2016 Gray",    "Office 2016 Black"};

constexpr Integer CellWidth = 560, CellHeight = 190, Columns = 3;

class RibbonSheetTest : public RibbonFormTest {
protected:
    // A ribbon form in Look; Tabs more than five scroll the tab row. Its sizes are for 96 dpi, and
    // the form is scaled to the screen's resolution once it is built.
    TVazToolBarPager* Ribbon(TToolBarStyle Look, Integer Width = CellWidth, Integer Tabs = 5) {
        return CodeMadeRibbon(Look, Width, CellHeight, [Tabs](TVazToolBarPager* Pager) {
            Pager->Caption()->SetCaption("Project1 - Shipwright");
            const char* Captions[] = {"Home", "Insert", "Design", "Table", "Layout"};
            for (Integer I = 0; I < Tabs; ++I) Pager->AddVazPage(I < 5 ? String(Captions[I]) : "More " + IntToStr(I));
            Pager->SetActivePageIndex(0);
            TTabGroupItem* Group = Pager->TabGroups()->Add();
            Group->SetCaption("Table Tools");
            Group->SetTabIndexStart(3);
            Group->SetTabIndexEnd(4);
            const struct {
                const char* Caption;
                std::initializer_list<const char*> Buttons;
            } Groups[] = {{"Clipboard", {"Paste", "Cut", "Copy"}}, {"Font", {"Bold", "Italic"}}, {"Editing", {"Find", "Replace"}}};
            for (const auto& G : Groups) {
                TVazToolBar* Bar = Pager->VazPages(0)->CreateVazToolBar();
                Bar->SetCaption(G.Caption);
                for (const char* Caption : G.Buttons) {
                    auto* Button = new TVazGlowButton(GetParentForm(Pager));
                    Button->SetCaption(Caption);
                    Button->SetWidth(56);
                    Button->SetParent(Bar);
                }
                Bar->SetAutoSize(true);
            }
        });
    }
    // Narrowed to Width, the groups collapse from the right into buttons that show their compact
    // captions when Captioned gives them the groups' captions.
    TVazToolBarPager* Narrowed(TToolBarStyle Look, bool Captioned, Integer Width) {
        TVazToolBarPager* Pager = Ribbon(Look);
        if (Captioned)
            for (TVazCustomToolBar* Group : Pager->VazPages(0)->VazToolBars()) Group->SetCompactCaption(Group->Caption());
        GetParentForm(Pager)->SetWidth(Width);
        ProcessPendingMessages();
        return Pager;
    }
    void Shoot(TVazToolBarPager* Pager, const String& Label) { Sheet.Shoot(GetParentForm(Pager)->Handle(), Label); }

    TSheet Sheet{CellWidth, CellHeight, Columns};
};

TEST_F(RibbonSheetTest, EveryLookScrolledScenicAndGlass) {
    for (Integer Look = 0; Look < 25; ++Look) {
        if (TToolBarStyle(Look) == TToolBarStyle::bsCustom) continue;
        Shoot(Ribbon(TToolBarStyle(Look)), LookNames[Look]);
    }
    TVazToolBarPager* Scrolled = Ribbon(TToolBarStyle::bsOffice2007Luna, 360, 12);
    Scrolled->ScrollTabs(1);
    Shoot(Scrolled, "Office 2007 Luna, tabs scrolled");
    Shoot(Narrowed(TToolBarStyle::bsOffice2007Luna, true, 320), "Office 2007 Luna, narrowed, compact captions");
    Shoot(Narrowed(TToolBarStyle::bsOffice2016White, false, 320), "Office 2016 White, narrowed, no compact captions");
    TVazToolBarPager* Scenic = Ribbon(TToolBarStyle::bsOffice2010Silver);
    Scenic->SetWin7ScenicRibbon(true);
    Shoot(Scenic, "Office 2010 Silver, scenic");
    TurnGlassOn();
    Shoot(Ribbon(TToolBarStyle::bsOffice2010Blue), "Office 2010 Blue on glass");
    Sheet.Write(SHIPWRIGHT_BINARY_DIR "/ribbon-sheet.png");
}

// The tab captions, the caption and the groups grow with the screen as the family's other text.
TEST_F(RibbonSheetTest, ClassicFlatAndGlassAt144Dpi) {
    SetScreenDpi(144);
    TSheet Wide{CellWidth * 3 / 2, CellHeight * 3 / 2, Columns};
    for (TToolBarStyle Look : {TToolBarStyle::bsOffice2007Luna, TToolBarStyle::bsOffice2016White})
        Wide.Shoot(GetParentForm(Ribbon(Look))->Handle(), String(LookNames[Integer(Look)]) + " at 144 dpi");
    Wide.Shoot(GetParentForm(Narrowed(TToolBarStyle::bsOffice2007Luna, true, 310))->Handle(),
               "Office 2007 Luna at 144 dpi, narrowed, compact captions");
    TurnGlassOn();
    Wide.Shoot(GetParentForm(Ribbon(TToolBarStyle::bsOffice2010Blue))->Handle(), "Office 2010 Blue on glass at 144 dpi");
    Wide.Write(SHIPWRIGHT_BINARY_DIR "/ribbon-sheet-144dpi.png");
}

TEST_F(RibbonSheetTest, KeyTipsMinimisedFloatingAndTheTabRowButtons) {
    for (TToolBarStyle Look : {TToolBarStyle::bsOffice2007Luna, TToolBarStyle::bsOffice2016White}) {
        TVazToolBarPager* Tips = Ribbon(Look);
        const char* Letters[] = {"H", "N", "G", "JT", "JL"};
        for (Integer I = 0; I < 5; ++I) Tips->VazPages(I)->SetShortCutHint(Letters[I]);
        Tips->ShowShortCutHint();
        std::vector<HWND> Windows;
        for (Integer I = 0; I < 5; ++I)
            if (TShortCutHintWindow* W = Tips->VazPages(I)->FShortCutHint) Windows.push_back(W->Handle());
        Sheet.ShootWithPopups(GetParentForm(Tips)->Handle(), String(LookNames[Integer(Look)]) + ", key tips", Windows);

        TVazToolBarPager* Minimised = Ribbon(Look);
        Minimised->SetShowExpandCollapsButton(true);
        Minimised->Collaps();
        Minimised->SetBlockHide(true);
        Minimised->ShowFloatingRibbon();
        ProcessPendingMessages();
        std::vector<HWND> Popups;
        for (Integer I = 0; I < Minimised->ComponentCount(); ++I)
            if (auto* W = dynamic_cast<TMinimizedRibbonWindow*>(Minimised->Components(I))) Popups.push_back(W->Handle());
        Sheet.ShootWithPopups(GetParentForm(Minimised)->Handle(), String(LookNames[Integer(Look)]) + ", minimised, floating ribbon", Popups);
    }
    // A maximised MDI child puts its buttons right of the tabs, beside help and expand/collapse.
    TForm* Frame = nullptr;
    Application->CreateForm(Frame);
    Frame->SetBounds(0, 0, CellWidth, CellHeight);
    Frame->SetFormStyle(TFormStyle::fsMDIForm);
    auto* Pager = new TVazToolBarPager(Frame);
    Pager->SetParent(Frame);
    Pager->Update();
    Pager->Caption()->SetCaption("Project1 - Shipwright");
    for (const char* Caption : {"Home", "Insert", "View"}) Pager->AddVazPage(Caption);
    Pager->SetActivePageIndex(0);
    Pager->SetShowExpandCollapsButton(true);
    Frame->Show();
    auto* Child = new TForm(Frame);
    Child->SetFormStyle(TFormStyle::fsMDIChild);
    Child->Show();
    Pager->SetAutoMDIButtons(true);
    Child->SetWindowState(TWindowState::wsMaximized);
    Pager->Invalidate();
    ProcessPendingMessages();
    Shoot(Pager, "Office 2007 Luna, help, expand/collapse and MDI buttons");
    Sheet.Write(SHIPWRIGHT_BINARY_DIR "/ribbon-keys-sheet.png");
    delete Frame;
}

}  // namespace
