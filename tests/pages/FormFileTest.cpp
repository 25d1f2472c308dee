// A form holding every component of this folder, with pages, status panels, settings objects and
// references between its components, kept in a form file: read back it holds the same values,
// writes the same file and shows the same pixels as the form made in code.
#include "graphics/GraphicsClasses.h"
#include "markup/MarkupClasses.h"
#include "pages/PagesClasses.h"
#include "pages/VazOfficePager.h"
#include "pages/VazOfficePagerStylers.h"
#include "pages/VazOfficeStatusBar.h"
#include "pages/VazPanel.h"
#include "platform/forms/FormsClasses.h"
#include "tests/platform/forms/FormsFixture.h"
#include "tests/support/FormFiles.h"
#include "tests/support/FormFileTesting.h"
#include "tests/support/PublishedRoundTrip.h"

namespace {

class FormFileTest : public TFormsTest {
protected:
    void SetUp() override {
        TFormsTest::SetUp();
        RegisterFormsClasses();
        RegisterGraphicsClasses();
        RegisterMarkupClasses();
        RegisterPagesClasses();
    }

    // The form, made in code.
    static void Build(TForm* F) {
        F->SetName("Project");
        F->SetBounds(100, 100, 560, 400);
        F->SetColor(clWhite);
        F->Font()->SetName("Liberation Sans");

        auto* Glyphs = Make<TImageList>(F, "Glyphs");
        TBitmap Square(16, 16);
        Square.Canvas()->Brush()->SetColor(clFuchsia);
        Square.Canvas()->FillRect(Rect(0, 0, 16, 16));
        Square.Canvas()->Brush()->SetColor(clTeal);
        Square.Canvas()->FillRect(Rect(3, 3, 13, 13));
        Glyphs->AddMasked(&Square, clFuchsia);
        auto* PagerLook = Make<TVazOfficePagerOfficeStyler>(F, "PagerLook");
        PagerLook->SetStyle(TOfficePagerStyle::psOffice2007Luna);
        PagerLook->TabAppearance()->SetTextColorSelected(clMaroon);
        PagerLook->SetTabRounding(3);
        auto* PanelLook = Make<TVazPanelStyler>(F, "PanelLook");
        PanelLook->SetStyle(TVazPanelStyle::psOffice2016White);
        PanelLook->Settings()->Caption()->SetColor(0xF0D8B0);
        auto* StatusLook = Make<TVazOfficeStatusBarOfficeStyler>(F, "StatusLook");
        StatusLook->SetStyle(TOfficeStatusBarStyle::psOffice2007Silver);
        StatusLook->SetBorderColor(clNavy);

        auto* Pages = Make<TVazOfficePager>(F, "Pages", F, Bounds(10, 10, 330, 220));
        Pages->SetVazOfficePagerStyler(PagerLook);
        Pages->SetImages(Glyphs);
        Pages->SetTabPosition(TTabPosition::tpBottom);
        Pages->SetPageMargin(4);
        Pages->TabSettings()->SetLeftMargin(12);
        Pages->TabSettings()->SetHeight(30);
        auto* Files = Make<TVazOfficePage>(F, "Files");
        Pages->AddVazPage(Files);
        Files->SetCaption("Files");
        Files->SetBadge("3");
        Files->SetImageIndex(0);
        auto* Upload = Make<TVazOfficePage>(F, "Upload");
        Pages->AddVazPage(Upload);
        Upload->SetCaption("Upload");
        Upload->Progress()->SetVisible(true);
        Upload->Progress()->SetPosition(40);
        Upload->SetUseTabAppearance(true);
        Upload->TabAppearance()->SetColor(0xC0E0FF);
        Pages->SetActivePage(Upload);
        Pages->SetFixedTabs(1);
        Pages->TabSettings()->SetWidth(90);
        Pages->TabSettings()->SetAlignment(TAlignment::taCenter);
        // After the pages, as when read: the close button takes the tab position after them.
        Pages->ButtonSettings()->SetCloseButton(true);
        Pages->ButtonSettings()->SetCloseButtonHint("Close the page");

        auto* Notes = Make<TVazPanel>(F, "Notes", Upload, Bounds(8, 8, 300, 120));
        Notes->SetStyler(PanelLook);
        Notes->Caption()->SetVisible(true);
        Notes->Caption()->SetText("Release <b>notes</b>");
        Notes->StatusBar()->SetVisible(true);
        Notes->StatusBar()->SetText("2 files");
        Notes->SetText("Uploads go to <a href=\"x\">the server</a>.");
        Notes->SetImages(Glyphs);
        Notes->Position()->SetSection("Notes");

        auto* Steps = Make<TVazPanelGroup>(F, "Steps", F, Bounds(350, 10, 190, 220));
        Steps->SetColumns(1);
        Steps->SetVertPadding(4);
        Steps->DefaultPanel()->Caption()->SetVisible(true);
        auto* Build = Make<TVazPanel>(F, "BuildStep", Steps, Bounds(4, 4, 170, 80));
        Steps->AddPanel(Build, true);
        Build->Caption()->SetText("Build");
        Build->Caption()->SetShape(TCaptionShape::csRounded);
        Build->SetText("Packs the CAB files.");

        auto* Status = Make<TVazOfficeStatusBar>(F, "Status", F, Bounds(0, 340, 560, 25));  // loading makes a height odd
        Status->SetStyler(StatusLook);
        Status->SetImages(Glyphs);
        TVazOfficeStatusPanel* Text = Status->Panels()->Add();
        Text->SetStyle(TVazOfficeStatusPanelStyle::psText);
        Text->SetText("Ready");
        Text->SetImageIndex(0);
        Text->SetWidth(200);
        TVazOfficeStatusPanel* Gauge = Status->Panels()->Add();
        Gauge->SetStyle(TVazOfficeStatusPanelStyle::psProgress);
        Gauge->SetWidth(150);
        Gauge->Progress()->SetPosition(60);
        Gauge->Progress()->SetLevel0Color(0x40C040);
        Status->SetStretchPanel(0);
    }
};

TEST_F(FormFileTest, EveryComponentComesBackWithItsValuesFileAndPixels) {
    auto Form = std::make_unique<TForm>(nullptr);
    Build(Form.get());
    const String File = ToText(Save(Form.get()));

    auto Copy = std::make_unique<TForm>(nullptr);
    Copy->SetName(Form->Name());
    LoadForm(File, Copy.get());
    EXPECT_EQ(ToText(Save(Copy.get())), File);
    ExpectSameComponents(Form.get(), Copy.get());
    auto* Pages = dynamic_cast<TVazOfficePager*>(Copy->FindComponent("Pages"));
    ASSERT_NE(Pages, nullptr);
    ASSERT_EQ(Pages->VazPageCount(), 2);
    EXPECT_EQ(Pages->ActivePage(), Copy->FindComponent("Upload"));
    EXPECT_EQ(Pages->VazOfficePagerStyler(), Copy->FindComponent("PagerLook"));
    auto* Steps = dynamic_cast<TVazPanelGroup*>(Copy->FindComponent("Steps"));
    ASSERT_NE(Steps, nullptr);
    EXPECT_EQ(Steps->PanelCount(), 1);

    const std::vector<COLORREF> Made = ShownClientPixels(Form.get());
    const std::vector<COLORREF> Back = ShownClientPixels(Copy.get(), SHIPWRIGHT_BINARY_DIR "/pages-form-file.png");
    Integer Differences = 0;
    for (size_t I = 0; I < Made.size(); ++I)
        if (Back.at(I) != Made[I] && Differences++ < 5)
            ADD_FAILURE() << "pixel " << I % Form->ClientWidth() << ", " << I / Form->ClientWidth();
    EXPECT_EQ(Differences, 0);
}

}  // namespace
