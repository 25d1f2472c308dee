// A form holding every component of this folder, kept in a form file: read back it holds the
// same values, writes the same file and shows the same pixels as the form made in code.
#include "tests/pages/PagesFormFile.h"
#include "tests/platform/forms/FormsFixture.h"

namespace {

class FormFileTest : public TFormsTest {
protected:
    void SetUp() override {
        TFormsTest::SetUp();
        RegisterPagesFormClasses();
    }
};

TEST_F(FormFileTest, EveryComponentComesBackWithItsValuesFileAndPixels) {
    auto Form = std::make_unique<TForm>(nullptr);
    Form->SetName("Project");
    Form->SetBounds(100, 100, 560, 400);
    Form->SetColor(clWhite);
    Form->Font()->SetName("Liberation Sans");
    BuildPagesPart(Form.get(), Form.get());

    auto Copy = std::make_unique<TForm>(nullptr);
    Copy->SetName(Form->Name());
    ExpectKeptByFormFile(Form.get(), Copy.get());
    auto* Pages = dynamic_cast<TVazOfficePager*>(Copy->FindComponent("Pages"));
    ASSERT_NE(Pages, nullptr);
    ASSERT_EQ(Pages->VazPageCount(), 2);
    EXPECT_EQ(Pages->ActivePage(), Copy->FindComponent("UploadPage"));
    EXPECT_EQ(Pages->VazOfficePagerStyler(), Copy->FindComponent("PagerLook"));
    auto* Steps = dynamic_cast<TVazPanelGroup*>(Copy->FindComponent("Steps"));
    ASSERT_NE(Steps, nullptr);
    EXPECT_EQ(Steps->PanelCount(), 1);

    ExpectSamePixels(Form.get(), Copy.get(), SHIPWRIGHT_BINARY_DIR "/pages-form-file.png");
}

}  // namespace
