// A form holding a pager with its styler, pages, tab group and the toolbars and glow
// buttons on its pages, kept in a form file: read back it holds the same values, writes the same
// file and shows the same pixels as the form made in code.
#include "tests/ribbon/RibbonFormFile.h"
#include "tests/ribbon/RibbonFormFixture.h"
#include "toolbarlook/VazToolBarEnvironment.h"

namespace {

class RibbonFormFileTest : public RibbonFormTest {
protected:
    void SetUp() override {
        RibbonFormTest::SetUp();
        ToolBarDPIScaleReady = true;
        RegisterRibbonFormClasses();
    }
    TForm* NewForm() {
        TForm* F = MakeForm(100, 100, 560, 260);
        F->SetName("Release");
        F->SetColor(clWhite);
        F->Font()->SetName("Liberation Sans");
        return F;
    }
};

TEST_F(RibbonFormFileTest, TheRibbonComesBackWithItsValuesFileAndPixels) {
    TForm* Made = NewForm();
    BuildRibbonPart(Made, Made);
    Made->BeginLoading();  // the ribbon made in code is brought up to date as a read one is
    Made->EndLoading();
    TForm* Back = NewForm();
    ExpectKeptByFormFile(Made, Back);

    auto* Ribbon = dynamic_cast<TVazToolBarPager*>(Back->FindComponent("Ribbon"));
    ASSERT_NE(Ribbon, nullptr);
    ASSERT_EQ(Ribbon->VazPageCount(), 3);
    EXPECT_EQ(Ribbon->VazPages(2), Back->FindComponent("Extras"));
    EXPECT_EQ(Ribbon->ActivePage(), Back->FindComponent("Home"));
    EXPECT_EQ(Ribbon->ToolBarStyler(), Back->FindComponent("RibbonLook"));
    EXPECT_EQ(Ribbon->CurrentToolBarStyler(), Back->FindComponent("RibbonLook"));
    ASSERT_EQ(Ribbon->TabGroups()->Count(), 1);
    EXPECT_FALSE(Ribbon->TabGroups()->Items(0)->DefaultAppearance());
    EXPECT_EQ(Ribbon->VazPages(0)->VazToolBarCount(), 2);
    // The pager's look applied again when it loaded keeps what the form stored over the preset.
    auto* Look = static_cast<TVazToolBarOfficeStyler*>(Back->FindComponent("RibbonLook"));
    EXPECT_EQ(Look->Style(), TToolBarStyle::bsOffice2007Luna);
    EXPECT_EQ(Look->TabAppearance()->TextColorSelected(), clMaroon);
    EXPECT_EQ(Look->PagerCaption()->TextColor(), clNavy);

    ExpectSamePixels(Made, Back, SHIPWRIGHT_BINARY_DIR "/ribbon-form-file.png");
}

// The ribbon form sets its own border style when its window is made: read back into a ribbon
// form, the file gives the same frame, client size and pixels.
TEST_F(RibbonFormFileTest, ARibbonFormAsTheRootComesBackWithItsFrame) {
    const auto NewRibbonForm = [this] {
        TVazToolBarForm* F = MakeRibbonForm(Bounds(100, 100, 400, 300));
        F->SetName("Release");
        F->SetColor(clWhite);
        F->Font()->SetName("Liberation Sans");
        F->SetClientWidth(560);
        F->SetClientHeight(260);
        return F;
    };
    TVazToolBarForm* Made = NewRibbonForm();
    BuildRibbonPart(Made, Made);
    Made->BeginLoading();
    Made->EndLoading();
    Made->HandleNeeded();
    TVazToolBarForm* Back = NewRibbonForm();
    ExpectKeptByFormFile(Made, Back);
    Back->HandleNeeded();
    EXPECT_EQ(Back->BorderStyle(), Made->BorderStyle());
    EXPECT_EQ(Back->ClientWidth(), Made->ClientWidth());
    EXPECT_EQ(Back->ClientHeight(), Made->ClientHeight());
    EXPECT_EQ(Back->Width(), Made->Width());
    ExpectSamePixels(Made, Back, SHIPWRIGHT_BINARY_DIR "/ribbon-form-root.png");
}

}  // namespace
