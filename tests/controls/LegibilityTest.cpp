// Text and marks of the controls stay readable in every look and with tones: the contrast between
// the drawn ink and the fill behind it, measured on the window's pixels.
#include "controls/VazFontCombo.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/controls/GlowButtonStates.h"
#include "tests/support/Legibility.h"

namespace {

using legibility::MeasureText;

struct TLook {
    String Name;
    std::function<void(IVexonStyle*, IVexonTones*)> Apply;
};

// Every preset look, then light and dark tones.
std::vector<TLook> EveryLook() {
    std::vector<TLook> Looks;
    for (int S = int(TVexonStyle::tsOffice2003Blue); S <= int(TVexonStyle::tsOffice2016Black); ++S)
        if (TVexonStyle(S) != TVexonStyle::tsCustom)
            Looks.push_back({"look " + std::to_string(S),
                             [S](IVexonStyle* Style, IVexonTones*) { Style->SetComponentStyle(TVexonStyle(S)); }});
    Looks.push_back({"light tones", [](IVexonStyle*, IVexonTones* T) { T->SetColorTones(CreateMetroTones(true, 0xB77A2B, clWhite)); }});
    Looks.push_back({"dark tones", [](IVexonStyle*, IVexonTones* T) { T->SetColorTones(CreateMetroTones(false, 0xB77A2B, clWhite)); }});
    return Looks;
}

class LegibilityTest : public TControlsTest {};

}  // namespace

TEST_F(LegibilityTest, GlowButtonCaptionsReadInEveryLookAndState) {
    const TShown States[] = {TShown::Normal, TShown::Hot, TShown::Pressed, TShown::Checked, TShown::Disabled};
    const std::vector<TLook> Looks = EveryLook();
    Form->SetClientWidth(5 * 130 + 10);
    Form->SetClientHeight(40);
    for (const TLook& Look : Looks) {
        std::vector<TSheetButton*> Buttons;
        for (size_t I = 0; I < std::size(States); ++I) {
            auto* B = Add<TSheetButton>(Integer(I) * 130 + 5, 4, 120, 32);
            B->SetCaption("Build Project");
            B->Font()->SetName("Liberation Sans");
            Look.Apply(B, B);
            B->ShowAs(States[I]);
            Buttons.push_back(B);
        }
        Show();
        for (size_t I = 0; I < Buttons.size(); ++I) {
            const auto Contrast = MeasureText(Buttons[I], Rect(12, 9, 108, 23));
            const bool Disabled = States[I] == TShown::Disabled;
            EXPECT_GE(Contrast.Ratio, Disabled ? legibility::DisabledContrast : legibility::ReadableContrast)
                << Look.Name << ", state " << int(States[I]) << ": " << Contrast;
        }
        for (TSheetButton* B : Buttons) delete B;
    }
}

TEST_F(LegibilityTest, ComboDropArrowsShowInEveryLook) {
    for (int S = int(TVazComboStyle::esOffice2003Blue); S <= int(TVazComboStyle::esOffice2016Black); ++S) {
        if (TVazComboStyle(S) == TVazComboStyle::esCustom) continue;
        auto* Combo = Add<TVazOfficeComboBox>(10, 10, 150, 22);
        Combo->SetAppearanceStyle(TVazComboStyle(S));
        Show();
        const Integer W = Combo->Width(), H = Combo->Height();
        const auto Arrow = MeasureText(Combo, Rect(W - 13, 1, W - 1, H - 2));  // the drop button
        EXPECT_GE(Arrow.Ratio, legibility::ReadableContrast) << "look " << S << ": " << Arrow;
        // The frame stands out from the white form it sits on.
        EXPECT_GE(ContrastRatio(TColor(Pixel(Combo, 0, H / 2)), clWhite), 1.2) << "look " << S;
        delete Combo;
    }
}
