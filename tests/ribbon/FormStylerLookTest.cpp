// A builder-like ribbon form read from a form file in any order of its components: the form
// styler's look reaches the toolbar styler, the pager, the form and the quick access toolbar.
#include <algorithm>
#include <numeric>

#include "ribbon/VazAppStyler.h"
#include "ribbon/VazQuickAccessToolBar.h"
#include "ribbon/VazShapeButton.h"
#include "ribbon/VazToolBarStylers.h"
#include "tests/ribbon/RibbonFormFixture.h"

namespace {

enum class TPart { Styler, Pager, FormStyler, Button };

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
                case TPart::Button:
                    AppButton = new TVazShapeButton(Form);
                    AppButton->BeginLoading();
                    AppButton->SetBounds(0, 0, 55, 26);
                    AppButton->SetCaption("File");
                    AppButton->Appearance()->SetShape(TVazButtonShape::bsOrb);
                    AppButton->Font()->SetColor(clWhite);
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
        if (AppButton) AppButton->SetParent(Pager);
        Form->EndLoading();
        Form->Show();
        ProcessPendingMessages();
    }

    TVazToolBarForm* Form = nullptr;
    TVazToolBarOfficeStyler* Styler = nullptr;
    TVazToolBarPager* Pager = nullptr;
    TVazQuickAccessToolBar* Bar = nullptr;
    TVazFormStyler* Looks = nullptr;
    TVazShapeButton* AppButton = nullptr;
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

// With the application button too, every order paints the same ribbon: the button keeps the
// flat face of the tones, and its width, whether the form styler reaches it before them or after;
// the quick access toolbar's buttons take the tones of the flat look (white on white, no outline,
// lit in the tones' hover colour) whether the form styler, the toolbar styler or the tones reach
// them last.
TEST_F(FormStylerLookTest, TheRibbonEndsTheSameWhateverTheOrder) {
    std::vector<TPart> Order{TPart::Styler, TPart::Pager, TPart::FormStyler, TPart::Button};
    std::vector<COLORREF> First;
    do {
        AppButton = nullptr;
        Read(Order);
        const auto Where = ::testing::Message() << "order " << Integer(Order[0]) << Integer(Order[1]) << Integer(Order[2])
                                                << Integer(Order[3]);
        EXPECT_EQ(ColorToRGB(Pixel(AppButton, 6, 4)), TColor(0x00E39E00)) << Where;  // the flat face, no gradient
        TControl* Quick = Bar->CtrlList().front();
        EXPECT_EQ(Pixel(Quick, 0, Quick->Height() / 2), 0xFFFFFFu) << Where;
        RECT W;
        GetWindowRect(Form->Handle(), &W);
        const TPoint Origin = Pager->ClientToScreen({0, 0});
        std::vector<COLORREF> Shown;
        for (Integer Y = 0; Y < Pager->Height(); ++Y)
            for (Integer X = 0; X < Pager->Width(); ++X)
                Shown.push_back(WindowPixel(Form->Handle(), Origin.X - W.Left + X, Origin.Y - W.Top + Y));
        TestMouseMove(Quick->ClientToScreen({Quick->Width() / 2, Quick->Height() / 2}));
        Shown.push_back(Pixel(Quick, 3, 3));
        EXPECT_NE(Shown.back(), 0xFFFFFFu) << Where << ": lit";
        TestMouseMove({0, 0});
        if (First.empty()) First = Shown;
        ASSERT_EQ(Shown.size(), First.size()) << Where;
        const auto Differing = std::inner_product(Shown.begin(), Shown.end(), First.begin(), 0, std::plus<>(),
                                                  std::not_equal_to<>());
        EXPECT_EQ(Differing, 0) << Where;
        Form->Hide();
    } while (std::next_permutation(Order.begin(), Order.end()));
}

}  // namespace
