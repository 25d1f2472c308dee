// The application menu open in every look of its styler (hot and split items, a separator, a
// scrolled recent list, key tips, an item's list) and the application button as orb,
// rectangle, scenic and flat in its states, under its open menu, and with a picture in each
// layout at 96 and 192 dpi, written to one PNG to look at.
#include "platform/forms/PngImage.h"
#include "platform/win/DwmApi.h"
#include "platform/win/UxTheme.h"
#include "ribbon/VazAppStyler.h"
#include "ribbon/VazPreviewMenuStylers.h"
#include "ribbon/VazToolBarStylers.h"
#include "tests/ribbon/PreviewMenuFixture.h"
#include "tests/support/FormFileTesting.h"
#include "tests/support/TempFolder.h"
#include "toolbarlook/VazToolBarMessages.h"

namespace {

const char* const LookNames[] = {
    "Office 2003 Blue", "Office 2003 Silver", "Office 2003 Olive", "Office 2003 Classic", "Office 2007 Luna",
    "Office 2007 Obsidian", "Windows XP", "Whidbey", "Custom", "Office XP", "Office 2007 Silver", "Windows Vista",
    "Windows 7", "Terminal", "Office 2010 Blue", "Office 2010 Silver", "Office 2010 Black", "Windows 8",
    "Office 2013 White", "Office 2013 Lightgray", "Office 2013 Gray", "Windows 10", "Office 2016 White",
    "Office 2016 gray", "Office 2016 Black"};

constexpr Integer Columns = 4, LabelHeight = 18, Gap = 8;

class PreviewMenuSheetTest : public PreviewMenuTest {
protected:
    void TearDown() override {
        MetroTones = AppButtonTones = ClearTones();
        PreviewMenuTest::TearDown();
    }
    void BuildMenu() {
        const char* Captions[] = {"&New Project", "&Open...", "Save &As", "&Print", "E&xit"};
        for (const char* Caption : Captions) Menu->MenuItems()->Add()->SetCaption(Caption);
        Menu->MenuItems()->GetItem(1)->SetSeparator(true);
        TVazPreviewMenuItem* SaveAs = Menu->MenuItems()->GetItem(2);
        SaveAs->SetCanSelect(true);
        SaveAs->SetSubMenuCaption("Save a copy of the project");
        for (const char* Title : {"&Update project", "&Template"}) {
            TVazPreviewSubMenuItem* Entry = SaveAs->SubItems()->Add();
            Entry->SetTitle(Title);
            Entry->Notes()->Add("Saves the project in this format");
        }
        Menu->MenuItems()->GetItem(3)->SetEnabled(false);
        Menu->SetSubMenuCaption("Recent Projects");
        for (Integer I = 1; I <= 14; ++I) Menu->SubMenuItems()->Add()->SetTitle("&" + IntToStr(I % 10) + " release" + IntToStr(I) + ".upd");
        Menu->SubMenuItems()->GetItem(1)->SetSeparator(true);
        for (const char* Caption : {"Options", "Exit Shipwright"}) Menu->Buttons()->Add()->SetCaption(Caption);
        Menu->Buttons()->GetItem(1)->SetWidth(110);
        Menu->SetSubMenuItemHeight(24);
    }
    void Shoot(HWND Window, const String& Label) {
        ProcessPendingMessages();
        const String File = Folder.Path() + "/cell" + IntToStr(Integer(FCells.size())) + ".png";
        ASSERT_TRUE(WriteWindowToPng(Window, File));
        FCells.push_back({Label, File});
    }
    // The form with the open menu over it, as far as the form reaches.
    void ShootUnderMenu(const String& Label) {
        ProcessPendingMessages();
        const String File = Folder.Path() + "/cell" + IntToStr(Integer(FCells.size())) + ".png";
        ASSERT_TRUE(WriteWindowToPng(Form->Handle(), File));
        ASSERT_TRUE(WriteWindowToPng(Window()->Handle(), File + ".menu.png"));
        TPngImage Base, Popup;
        Base.LoadFromFile(File);
        Popup.LoadFromFile(File + ".menu.png");
        TBitmap Shot(Base.Width(), Base.Height());
        Shot.Canvas()->Draw(0, 0, &Base);
        RECT F, M;
        GetWindowRect(Form->Handle(), &F);
        GetWindowRect(Window()->Handle(), &M);
        Shot.Canvas()->Draw(M.Left - F.Left, M.Top - F.Top, &Popup);
        TPngImage Out;
        Out.Assign(&Shot);
        Out.SaveToFile(File);
        FCells.push_back({Label, File});
    }
    void WriteSheet(const String& FileName) {
        Integer CellW = 0, CellH = 0;
        std::vector<std::unique_ptr<TPngImage>> Images;
        for (const auto& Cell : FCells) {
            Images.push_back(std::make_unique<TPngImage>());
            Images.back()->LoadFromFile(Cell.second);
            CellW = std::max(CellW, Images.back()->Width());
            CellH = std::max(CellH, Images.back()->Height());
        }
        const Integer Rows = (Integer(FCells.size()) + Columns - 1) / Columns;
        TBitmap Sheet(Columns * (CellW + Gap) + Gap, Rows * (CellH + LabelHeight + Gap) + Gap);
        TCanvas* C = Sheet.Canvas();
        C->Brush()->SetColor(0xE0E0E0);
        C->FillRect({0, 0, Sheet.Width(), Sheet.Height()});
        for (size_t I = 0; I < FCells.size(); ++I) {
            const Integer X = Gap + Integer(I % Columns) * (CellW + Gap);
            const Integer Y = Gap + Integer(I / Columns) * (CellH + LabelHeight + Gap);
            C->Font()->SetColor(clBlack);
            C->Brush()->SetStyle(TBrushStyle::bsClear);
            C->TextOut(X, Y, FCells[I].first);
            C->Draw(X, Y + LabelHeight, Images[I].get());
        }
        TPngImage Png;
        Png.Assign(&Sheet);
        Png.SaveToFile(FileName);
    }

    TTempFolder Folder;
    std::vector<std::pair<String, String>> FCells;
};

TEST_F(PreviewMenuSheetTest, TheMenuInEveryLookAndTheButtonInItsStates) {
    BuildMenu();
    auto* Styler = new TVazPreviewMenuOfficeStyler(Form);
    Menu->SetStyler(Styler);
    for (Integer Look = 0; Look < 25; ++Look) {
        if (TPreviewMenuStyle(Look) == TPreviewMenuStyle::psCustom) continue;
        Styler->SetStyle(TPreviewMenuStyle(Look));
        Menu->HideMenu();
        Menu->ShowMenu(100, 100);
        TVazPreviewMenuPanel* P = Panel();
        String Label = LookNames[Look];
        switch (Look % 4) {
            case 0:
                P->SetItemHot(0);
                P->ScrollSubMenuDown();
                P->SetSubMenuItemHot(P->SubMenuScroller().Position() * P->SubMenuVisibleItemCount() + 1);
                Label += ", scrolled";
                break;
            case 1:
                Menu->ShowShortCutHints();
                Label += ", key tips";
                break;
            case 2:
                P->SetItemHot(2);
                P->SetSubMenuItemHot(0);
                Label += ", split item's list";
                break;
            default:
                TestMouseMove(Centre(P->GetItemDropDownRect(2)));
                TestMouseMove(Centre(P->GetSubMenuItemRect(0)));
                Label += ", hover";
                break;
        }
        P->Invalidate();
        Shoot(Window()->Handle(), Label);
    }
    Menu->HideMenu();

    // The button in its looks and states, on a small ribbon of its own.
    const auto ButtonCell = [&](const String& Label, const std::function<void()>& Set) {
        Button->SetBounds(5, 6, 45, 45);
        Set();
        Pager->Invalidate();
        Button->Invalidate();
        Shoot(Form->Handle(), Label);
    };
    ButtonCell("Orb", [&] {});
    ButtonCell("Orb, hot", [&] { TestMouseMove(At(Button, 20, 20)); });
    ButtonCell("Orb, pressed", [&] { TestMouseDown(At(Button, 20, 20)); });
    TestMouseUp(At(Button, 200, 200));
    Step(1000);
    ButtonCell("Orb, disabled", [&] { Button->SetEnabled(false); });
    Button->SetEnabled(true);
    ButtonCell("Rectangle, application colour", [&] {
        Button->SetComponentStyleAndAppColor(TVexonStyle::tsOffice2010Blue, 0xB06020);
        Button->SetBounds(0, 3, 55, 24);
    });
    ButtonCell("Orb on glass", [&] {
        Button->SetBounds(5, 20, 45, 45);
        Button->Appearance()->SetShape(TVazButtonShape::bsOrb);
        VisualStyles().Active = true;
        DesktopComposition() = true;
        SendMessage(Button->Handle(), ToolBarMessages().TBSetAeroVista, 1, 0);
    });
    SendMessage(Button->Handle(), ToolBarMessages().TBSetAeroVista, 0, 0);
    Button->Appearance()->SetShape(TVazButtonShape::bsRectangle);
    VisualStyles().Active = false;
    DesktopComposition() = false;
    ButtonCell("Scenic on glass, menu glyph", [&] {
        SetScenicRibbonFlag(true);
        SetGlassFlag(true);
        Button->Appearance()->SetShowMenuShape(true);
        Button->InitializeColors();
        Button->InitializeStyle();
    });
    SetScenicRibbonFlag(false);
    SetGlassFlag(false);
    ButtonCell("Flat tones", [&] {
        MetroTones = CreateMetroTones(true, 0xC07040, clWhite);
        SendMessage(Button->Handle(), ToolBarMessages().TBSetMetro, 1, 0);
    });
    ButtonCell("Flat tones, hot", [&] { TestMouseMove(At(Button, 10, 10)); });
    SendMessage(Button->Handle(), ToolBarMessages().TBSetMetro, 0, 0);
    MetroTones = ClearTones();

    // Under its open menu, whose top band opens over it.
    Menu->SetStyler(nullptr);
    const auto UnderMenu = [&](const String& Label, const std::function<void()>& Set) {
        Button->SetBounds(5, 6, 45, 45);
        Set();
        OpenByClick();
        ShootUnderMenu(Label + ", under its menu");
        Menu->HideMenu();
        Step(1000);
    };
    UnderMenu("Orb", [&] { Button->Appearance()->SetShape(TVazButtonShape::bsOrb); });
    UnderMenu("Rectangle, application colour",
              [&] { Button->SetComponentStyleAndAppColor(TVexonStyle::tsOffice2010Blue, 0xB06020); });
    UnderMenu("Flat tones", [&] {
        MetroTones = CreateMetroTones(true, 0xC07040, clWhite);
        SendMessage(Button->Handle(), ToolBarMessages().TBSetMetro, 1, 0);
    });
    UnderMenu("Office 2016 White", [&] {
        Button->Font()->SetColor(clWhite);
        Pager->SetToolBarStyler(new TVazToolBarOfficeStyler(Form));
        Menu->SetStyler(Styler);
        auto* Looks = new TVazFormStyler(Form);
        Looks->SetAppColor(TColor(0x00E39E00));
        Looks->SetStyle(TVexonStyle::tsOffice2016White);
    });

    // A picture with its caption in each layout, at 96 and 192 dpi.
    const std::vector<TMonitorArea> Monitors = GetMonitors();
    for (Integer Dpi : {96, 192})
        for (Integer Layout = 0; Layout < 5; ++Layout) {
            SetMonitors({{Bounds(0, 0, 1920, 1080), Bounds(0, 0, 1920, 1040), Dpi}});
            TForm Shown(nullptr);
            Shown.SetColor(clWhite);
            Shown.SetBounds(0, 0, 200, 180);
            auto* B = new TVazShapeButton(&Shown);
            B->SetParent(&Shown);
            B->SetBounds(10, 10, 140, 110);
            B->SetCaption("File");
            B->Font()->SetColor(clBlack);
            LoadSquare(B->Picture(), 16, 0xFFFF0000);
            B->SetLayout(TShapeButtonLayout(Layout));
            Shown.Show();
            Shoot(Shown.Handle(), IntToStr(Dpi) + " dpi, " + EnumIdents<TShapeButtonLayout>()[size_t(Layout)]);
            SetMonitors(Monitors);
        }
    WriteSheet(SHIPWRIGHT_BINARY_DIR "/preview-menu-sheet.png");
}

}  // namespace
