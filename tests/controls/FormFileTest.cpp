// A form holding every control of this folder, kept in a form file: read back it holds the same
// values, writes the same file and shows the same pixels as the form made in code.
#include "tests/controls/ControlsFixture.h"
#include "tests/controls/ControlsFormFile.h"

namespace {

class FormFileTest : public TControlsTest {
protected:
    void SetUp() override {
        TControlsTest::SetUp();
        RegisterControlsFormClasses();
    }
};

TEST_F(FormFileTest, EveryControlComesBackWithItsValuesFileAndPixels) {
    Form->SetName("Release");
    Form->SetBounds(100, 100, 460, 330);
    BuildControlsPart(Form.get(), Form.get());

    auto Copy = std::make_unique<TForm>(nullptr);
    Copy->SetName(Form->Name());
    ExpectKeptByFormFile(Form.get(), Copy.get());
    ExpectSamePixels(Form.get(), Copy.get(), SHIPWRIGHT_BINARY_DIR "/controls-form-file.png");
}

}  // namespace
