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

    template <typename T>
    static T* Make(TForm* Owner, const String& Name, TWinControl* Parent, TRect Bounds) {
        auto* C = Make<T>(Owner, Name);
        C->SetBoundsRect(Bounds);
        C->SetParent(Parent);
        return C;
    }
    template <typename T>
    static T* Make(TForm* Owner, const String& Name) {
        auto* C = new T(Owner);
        C->SetName(Name);
        return C;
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

    // The client area of the form, shown alone and active; written to Png when one is named.
    static std::vector<COLORREF> Shown(TForm* F, const String& Png = "") {
        F->Show();
        ProcessPendingMessages();
        if (!Png.empty()) WriteWindowToPng(F->Handle(), Png);
        RECT Window;
        GetWindowRect(F->Handle(), &Window);
        const TPoint Origin = F->ClientToScreen({0, 0});
        std::vector<COLORREF> Pixels;
        for (Integer Y = 0; Y < F->ClientHeight(); ++Y)
            for (Integer X = 0; X < F->ClientWidth(); ++X)
                Pixels.push_back(WindowPixel(F->Handle(), Origin.X - Window.Left + X, Origin.Y - Window.Top + Y));
        F->Hide();
        return Pixels;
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
    ASSERT_EQ(Copy->ComponentCount(), Form->ComponentCount());
    for (Integer I = 0; I < Form->ComponentCount(); ++I) {
        TComponent* Made = Form->Components(I);
        TComponent* Back = Copy->FindComponent(Made->Name());
        ASSERT_NE(Back, nullptr) << Made->Name();
        EXPECT_EQ(PublishedRoundTrip::Differences(PublishedRoundTrip::Values(Back), PublishedRoundTrip::Values(Made)), "")
            << Made->Name();
    }
    auto* Pages = dynamic_cast<TVazOfficePager*>(Copy->FindComponent("Pages"));
    ASSERT_NE(Pages, nullptr);
    ASSERT_EQ(Pages->VazPageCount(), 2);
    EXPECT_EQ(Pages->ActivePage(), Copy->FindComponent("Upload"));
    EXPECT_EQ(Pages->VazOfficePagerStyler(), Copy->FindComponent("PagerLook"));
    auto* Steps = dynamic_cast<TVazPanelGroup*>(Copy->FindComponent("Steps"));
    ASSERT_NE(Steps, nullptr);
    EXPECT_EQ(Steps->PanelCount(), 1);

    const std::vector<COLORREF> Made = Shown(Form.get());
    const std::vector<COLORREF> Back = Shown(Copy.get(), SHIPWRIGHT_BINARY_DIR "/pages-form-file.png");
    Integer Differences = 0;
    for (size_t I = 0; I < Made.size(); ++I)
        if (Back.at(I) != Made[I] && Differences++ < 5)
            ADD_FAILURE() << "pixel " << I % Form->ClientWidth() << ", " << I / Form->ClientWidth();
    EXPECT_EQ(Differences, 0);
}

}  // namespace
