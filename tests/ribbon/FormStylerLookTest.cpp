// A builder-like ribbon form read from a form file in any order of its components: the form
// styler's look reaches the toolbar styler, the pager, the form and the quick access toolbar.
#include <algorithm>

#include "ribbon/VazAppStyler.h"
#include "ribbon/VazQuickAccessToolBar.h"
#include "ribbon/VazToolBarStylers.h"
#include "tests/ribbon/RibbonFormFixture.h"

namespace {

enum class TPart { Styler, Pager, FormStyler };

class FormStylerLookTest : public RibbonFormTest {
protected:
    // Made in Order, each read as a form file reads it; references resolved before Loaded.
    void Read(const std::vector<TPart>& Order) {
        MetroTones = AppButtonTones = ClearTones();
        Form = MakeRibbonForm(Bounds(40, 40, 700, 300));
        Form->BeginLoading();
        for (TPart Part : Order) {
            switch (Part) {
                case TPart::Styler:
                    Styler = new TVazToolBarOfficeStyler(Form);
                    Styler->BeginLoading();
                    break;
                case TPart::Pager:
                    Pager = new TVazToolBarPager(Form);
                    Pager->BeginLoading();
                    Pager->SetParent(Form);
                    Pager->AddVazPage("Home");
                    Bar = new TVazQuickAccessToolBar(Form);
                    Bar->BeginLoading();
                    Bar->SetParent(Pager);
                    for (Integer I = 0; I < 3; ++I) {
                        auto* Button = new TVazGlowButton(Form);
                        Button->BeginLoading();
                        Button->SetBounds(100 + I, 0, 22, 22);
                        Button->SetParent(Bar);
                    }
                    break;
                case TPart::FormStyler:
                    Looks = new TVazFormStyler(Form);
                    Looks->BeginLoading();
                    Looks->SetAppColor(TColor(0x00E39E00));
                    Looks->SetStyle(TVexonStyle::tsOffice2016White);
                    break;
            }
        }
        Pager->SetToolBarStyler(Styler);
        Form->EndLoading();
        Form->Show();
        ProcessPendingMessages();
    }

    TVazToolBarForm* Form = nullptr;
    TVazToolBarOfficeStyler* Styler = nullptr;
    TVazToolBarPager* Pager = nullptr;
    TVazQuickAccessToolBar* Bar = nullptr;
    TVazFormStyler* Looks = nullptr;
};

TEST_F(FormStylerLookTest, EndsFlatWhateverTheOrderAndPassesTheNextLookOn) {
    std::vector<TPart> Order{TPart::Styler, TPart::Pager, TPart::FormStyler};
    do {
        Read(Order);
        const auto Where = ::testing::Message() << "order " << Integer(Order[0]) << Integer(Order[1]) << Integer(Order[2]);
        EXPECT_TRUE(Pager->FItones) << Where;
        EXPECT_EQ(Pager->GroupStyle(), TGroupStyle::gsOffice2013) << Where;
        EXPECT_TRUE(Bar->IsFlatStyle()) << Where;
        EXPECT_TRUE(Form->InFlatLook()) << Where;
        EXPECT_EQ(Styler->Style(), TToolBarStyle::bsOffice2016White) << Where;

        Looks->SetStyle(TVexonStyle::tsOffice2010Blue);
        EXPECT_EQ(Styler->Style(), TToolBarStyle::bsOffice2010Blue) << Where;
    } while (std::next_permutation(Order.begin(), Order.end()));
}

}  // namespace
