// One form holding the components of every folder from the buttons to the ribbon, each folder's
// part on a panel of its own, kept in a form file: read back it holds the same values, writes the
// same file and shows the same pixels as the form made in code.
#include "platform/forms/ExtCtrls.h"
#include "tests/controls/ControlsFormFile.h"
#include "tests/pages/PagesFormFile.h"
#include "tests/ribbon/RibbonFormFile.h"
#include "tests/ribbon/RibbonFormFixture.h"
#include "tests/smooth/SmoothFormFile.h"
#include "tests/toolbars/ToolBarsFormFile.h"
#include "toolbarlook/VazToolBarEnvironment.h"

namespace {

class MixedFormFileTest : public RibbonFormTest {
protected:
    void SetUp() override {
        RibbonFormTest::SetUp();
        ToolBarDPIScaleReady = true;
        RegisterControlsFormClasses();
        RegisterSmoothFormClasses();
        RegisterPagesFormClasses();
        RegisterRibbonFormClasses();
    }
    TForm* NewForm() {
        TForm* F = MakeForm(0, 0, 1100, 1050);
        F->SetName("Everything");
        F->SetColor(clWhite);
        F->Font()->SetName("Liberation Sans");
        return F;
    }
    // A plain panel of F's at R for one folder's part.
    static TPanel* Host(TForm* F, const String& Name, const TRect& R) {
        auto* Panel = Make<TPanel>(F, Name, F, R);
        Panel->SetBevelOuter(TBevelCut::bvNone);
        Panel->SetCaption("");
        return Panel;
    }
    static void Build(TForm* F) {
        BuildRibbonPart(F, Host(F, "RibbonHost", Bounds(0, 0, 560, 200)));
        BuildToolBarsPart(F, Host(F, "ToolBarsHost", Bounds(570, 0, 520, 200)));
        BuildControlsPart(F, Host(F, "ControlsHost", Bounds(0, 210, 460, 330)));
        BuildPagesPart(F, Host(F, "PagesHost", Bounds(470, 210, 560, 400)));
        BuildSmoothPart(F, Host(F, "SmoothHost", Bounds(0, 620, 620, 420)));
    }
};

TEST_F(MixedFormFileTest, EveryComponentTogetherComesBackWithItsValuesFileAndPixels) {
    TForm* Made = NewForm();
    Build(Made);
    Made->BeginLoading();  // the ribbon made in code is brought up to date as a read one is
    Made->EndLoading();
    TForm* Back = NewForm();
    ExpectKeptByFormFile(Made, Back);
    EXPECT_EQ(Back->ComponentCount(), Made->ComponentCount());

    ExpectSamePixels(Made, Back, SHIPWRIGHT_BINARY_DIR "/mixed-form-file.png");
}

}  // namespace
