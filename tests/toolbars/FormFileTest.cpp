// A form holding every toolbar component, kept in a form file: read back it holds the same
// values, writes the same file and shows the same pixels as the form made in code.
#include "tests/toolbars/ToolBarsFormFile.h"

namespace {

class FormFileTest : public TFormsTest {
protected:
    void SetUp() override {
        TFormsTest::SetUp();
        RegisterToolBarsFormClasses();
    }
};

TEST_F(FormFileTest, EveryToolBarComponentComesBackWithItsValuesFileAndPixels) {
    auto Form = std::make_unique<TForm>(nullptr);
    Form->SetName("Release");
    Form->SetBounds(100, 100, 520, 200);
    Form->SetColor(clWhite);
    Form->Font()->SetName("Liberation Sans");
    BuildToolBarsPart(Form.get(), Form.get());

    auto Copy = std::make_unique<TForm>(nullptr);
    Copy->SetName(Form->Name());
    ExpectKeptByFormFile(Form.get(), Copy.get());
    auto* Tools = static_cast<TVazToolBar*>(Copy->FindComponent("Tools"));
    EXPECT_EQ(Tools->ToolBarControlCount(), 4);
    EXPECT_EQ(static_cast<TVazToolBarContainer*>(Copy->FindComponent("Target"))->VazToolBar(), Tools);
    EXPECT_EQ(static_cast<TVazToolBarButton*>(Copy->FindComponent("UploadButton"))->VazToolBar(), Tools);

    ExpectSamePixels(Form.get(), Copy.get(), SHIPWRIGHT_BINARY_DIR "/toolbars-form-file.png");
}

}  // namespace
