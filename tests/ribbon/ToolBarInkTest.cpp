// A glow button's own text colour on a toolbar is its user's: a look without a text colour leaves
// it alone, and a look with one covers it only while that look lasts.
#include <optional>

#include "tests/ribbon/RibbonFormFile.h"
#include "tests/ribbon/RibbonFormFixture.h"

namespace {

constexpr TColor DarkInk = 0xA6A6A6;  // the glow buttons' text colour of Office 2016 Black

class ToolBarInkTest : public RibbonFormTest {
protected:
    void SetUp() override {
        RibbonFormTest::SetUp();
        RegisterRibbonFormClasses();
    }

    // A form with a dock panel in Look (none: the default styler), and on its toolbar a glow
    // button with a red caption.
    static std::unique_ptr<TForm> MakeInkForm(const TToolBarStyle* Look) {
        auto F = std::make_unique<TForm>(nullptr);
        F->SetName("InkForm");
        F->SetBounds(100, 100, 400, 200);
        auto* Dock = Make<TVazDockPanel>(F.get(), "Dock", F.get(), 0);
        if (Look) Dock->SetToolBarStyler(MakeLook(F.get(), "Look", *Look));
        auto* Tools = Make<TVazToolBar>(F.get(), "Tools");
        Tools->SetParent(Dock);
        auto* Red = Make<TVazGlowButton>(F.get(), "Red");
        Red->SetCaption("Build");
        Red->Font()->SetColor(clRed);
        Red->SetParent(Tools);
        return F;
    }

    static TVazToolBarOfficeStyler* MakeLook(TForm* F, const String& Name, TToolBarStyle Style) {
        auto* Look = Make<TVazToolBarOfficeStyler>(F, Name);
        Look->SetStyle(Style);
        return Look;
    }

    static TColor InkOf(TForm* F) { return static_cast<TVazGlowButton*>(F->FindComponent("Red"))->Font()->Color(); }
};

// Put on the toolbar, read back from the form file and restyled in place, the caption keeps its
// colour in the default styler and the classic looks, and takes the ink of a look that has one.
TEST_F(ToolBarInkTest, ACaptionKeepsItsColourUnlessTheLookHasAnInk) {
    using enum TToolBarStyle;
    struct TCase {
        const char* Name;
        std::optional<TToolBarStyle> Look;
        TColor Ink;
    };
    const TCase Cases[] = {
        {"default styler", std::nullopt, clRed},
        {"Office 2007 Luna", bsOffice2007Luna, clRed},
        {"Office 2003 Classic", bsOffice2003Classic, clRed},
        {"Office 2016 Black", bsOffice2016Black, DarkInk},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const std::unique_ptr<TForm> Made = MakeInkForm(Case.Look ? &*Case.Look : nullptr);
        EXPECT_EQ(InkOf(Made.get()), Case.Ink);
        auto Back = std::make_unique<TForm>(nullptr);
        LoadForm(ToText(Save(Made.get())), Back.get());
        EXPECT_EQ(InkOf(Back.get()), Case.Ink);
        static_cast<TVazDockPanel*>(Back->FindComponent("Dock"))->CurrentToolBarStyler()->UpdateStyle();
        EXPECT_EQ(InkOf(Back.get()), Case.Ink);
    }
}

// A look with an ink and then one without: the caption is red again, in a classic look as with
// the default styler; a colour the user set while the ink showed is the user's and stays.
TEST_F(ToolBarInkTest, ALookWithoutInkGivesBackOnlyTheInkALookPutThere) {
    const TToolBarStyle Luna = TToolBarStyle::bsOffice2007Luna;
    for (const bool Classic : {false, true}) {
        SCOPED_TRACE(Classic ? "to Office 2007 Luna" : "to the default styler");
        const std::unique_ptr<TForm> F = MakeInkForm(&Luna);
        auto* Dock = static_cast<TVazDockPanel*>(F->FindComponent("Dock"));
        auto* Red = static_cast<TVazGlowButton*>(F->FindComponent("Red"));
        TVazToolBarOfficeStyler* Dark = MakeLook(F.get(), "Dark", TToolBarStyle::bsOffice2016Black);
        auto* Plain = Classic ? static_cast<TCustomVazToolBarStyler*>(F->FindComponent("Look")) : nullptr;
        Dock->SetToolBarStyler(Dark);
        EXPECT_EQ(Red->Font()->Color(), DarkInk);
        Dock->SetToolBarStyler(Plain);
        EXPECT_EQ(Red->Font()->Color(), clRed);
        Dock->SetToolBarStyler(Dark);
        Red->Font()->SetColor(clBlue);
        Dock->SetToolBarStyler(Plain);
        EXPECT_EQ(Red->Font()->Color(), clBlue);
        Dock->SetToolBarStyler(Dark);
        Dock->SetToolBarStyler(Plain);
        EXPECT_EQ(Red->Font()->Color(), clBlue);
    }
}

}  // namespace
