// A form holding every smooth control, kept in a form file: read back it holds the same values,
// writes the same file and shows the same pixels as the form made in code.
#include "tests/platform/forms/FormsFixture.h"
#include "tests/smooth/SmoothFormFile.h"

namespace {

class FormFileTest : public TFormsTest {
protected:
    void SetUp() override {
        TFormsTest::SetUp();
        RegisterSmoothFormClasses();
    }

    TForm* NewForm() {
        TForm* F = MakeForm(100, 100, 620, 420);
        F->SetName("Release");
        return F;
    }
};

TEST_F(FormFileTest, EverySmoothControlComesBackWithItsValuesFileAndPixels) {
    TForm* Made = NewForm();
    Made->SetColor(clWhite);
    Made->Font()->SetName("Liberation Sans");
    BuildSmoothPart(Made, Made);
    TForm* Back = NewForm();
    ExpectKeptByFormFile(Made, Back);
    auto* Files = static_cast<TVazSmoothListBox*>(Back->FindComponent("FileList"));
    ASSERT_EQ(Files->Items()->Count(), 3);
    EXPECT_EQ(Files->Items()->Items(0)->DetailControl(), Back->FindComponent("Detail"));
    EXPECT_EQ(Files->Items()->Items(1)->PopupMenu(), Back->FindComponent("ListMenu"));
    EXPECT_EQ(Files->PictureContainer(), Back->FindComponent("ListPictures"));
    EXPECT_EQ(Files->Categories()->Count(), 2);

    ExpectSamePixels(Made, Back, SHIPWRIGHT_BINARY_DIR "/smooth-form-file.png");
}

}  // namespace
