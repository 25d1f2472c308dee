// Every text of the status bar reads in every look and with tones: plain text in both panel
// sets, normal, hot, pressed and disabled, links, and the gauge's percentage.
#include "graphics/VazStyleIF.h"
#include "tests/pages/StatusBarFixture.h"
#include "tests/support/Legibility.h"

namespace {

using namespace legibility;
using enum TVazOfficeStatusPanelStyle;

// One case a look, then light and dark tones.
constexpr Integer LookCount = Integer(TOfficeStatusBarStyle::psOffice2016Black) + 1;

class StatusBarLegibility : public StatusBarTest, public ::testing::WithParamInterface<Integer> {
protected:
    // Panels of both sets: text, links, disabled text, and a gauge at 64%.
    TVazOfficeStatusBar* MakeBar(TOfficeStatusBarStyle Look, const TColorTones* Tones) {
        Form->SetClientWidth(800);
        auto* Bar = AddBar({90, 90, 90, 90, 90, 90, 120, 120});
        Bar->SetAlign(TAlign::alNone);
        Bar->SetBounds(0, 0, 760, 23);
        Bar->SetSizeGrip(false);
        Bar->SetAntiAlias(TAntiAlias::aaNone);  // the text's colour is measured, not its smoothing
        if (Tones) {
            Bar->SetColorTones(*Tones);
        } else {
            auto* Styler = new TVazOfficeStatusBarOfficeStyler(Form);
            Styler->SetStyle(Look);
            Bar->SetStyler(Styler);
        }
        const struct {
            TVazOfficeStatusPanelStyle Kind;
            TPanelAppearanceStyle Set;
            const char* Text;
            bool Enabled;
        } Panels[] = {{psText, TPanelAppearanceStyle::psLight, "Wgy", true},
                      {psText, TPanelAppearanceStyle::psDark, "Wgy", true},
                      {psHTML, TPanelAppearanceStyle::psLight, "<a href=\"x\">Wgy</a>", true},
                      {psHTML, TPanelAppearanceStyle::psDark, "<a href=\"x\">Wgy</a>", true},
                      {psText, TPanelAppearanceStyle::psLight, "Wgy", false},
                      {psText, TPanelAppearanceStyle::psDark, "Wgy", false},
                      {psProgress, TPanelAppearanceStyle::psLight, "", true},
                      {psProgress, TPanelAppearanceStyle::psDark, "", true}};
        for (Integer I = 0; I < 8; ++I) {
            TVazOfficeStatusPanel* P = Bar->Panels()->Items(I);
            P->SetStyle(Panels[I].Kind);
            P->SetAppearanceStyle(Panels[I].Set);
            P->SetText(Panels[I].Text);
            P->SetEnabled(Panels[I].Enabled);
            P->SetButton(true);
            P->Progress()->SetPosition(64);
        }
        ProcessPendingMessages();
        return Bar;
    }
    // The text at the left of panel I, its frame left out.
    static TRect TextArea(TVazOfficeStatusBar* Bar, Integer I) {
        const TRect P = Bar->GetPanelRect(I);
        return ::Rect(P.Left + 4, P.Top + 3, P.Left + 40, P.Bottom - 3);
    }
    void ExpectReadable(const String& Look, TVazOfficeStatusBar* Bar) {
        const char* const States[] = {"normal", "hot", "pressed"};
        for (Integer State = 0; State < 3; ++State) {
            for (Integer I : {0, 1, 2, 3}) {
                const POINT Inside = At(Bar, Bar->GetPanelRect(I).Left + 60, 10);
                if (State >= 1) TestMouseMove(Inside);
                if (State == 2) TestMouseDown(Inside);
                const TTextContrast C = MeasureText(Bar, TextArea(Bar, I));
                EXPECT_GE(C.Ratio, ReadableContrast) << Look << ", panel " << I << " " << States[State] << ": " << C;
                if (State == 2) TestMouseUp(Inside);
                TestMouseMove(At(Form, 5, 150));
            }
        }
        for (Integer I : {4, 5}) {
            const TTextContrast C = MeasureText(Bar, TextArea(Bar, I));
            EXPECT_GE(C.Ratio, DisabledContrast) << Look << ", disabled panel " << I << ": " << C;
        }
        for (Integer I : {6, 7}) {
            const TRect Gauge = Bar->GetPanelRect(I);
            TVazOfficeStatusPanel* P = Bar->Panels()->Items(I);
            const TRect Text = ::Rect(Gauge.Left + 2, Gauge.Top + 2, Gauge.Right - 2, Gauge.Bottom - 2);
            P->Progress()->SetCompletionSmooth(true);
            P->Progress()->SetShowPercentage(false);
            const TPixelReader Plain = Snapshot(Bar, Text);
            P->Progress()->SetShowPercentage(true);
            TTextContrast C = MeasureTextOver(Snapshot(Bar, Text), Plain, Text);
            EXPECT_GE(C.Ratio, ReadableContrast) << Look << ", the gauge's percentage in panel " << I << ": " << C;
            // Over blocks: the middle of the text, inside the bar, on the blocks' colours alone.
            P->Progress()->SetCompletionSmooth(false);
            const Integer Middle = (Gauge.Left + Gauge.Right) / 2;
            C = MeasureText(Bar, ::Rect(Middle - 8, Gauge.Top + 5, Middle + 8, Gauge.Bottom - 5));
            EXPECT_GE(C.Ratio, ReadableContrast) << Look << ", the percentage over blocks in panel " << I << ": " << C;
            // No gap between blocks (showing the empty track) runs through the text: no one colour
            // reads on both a gap and a block.
            const TPixelReader Shown = Snapshot(Bar, Text);
            P->Progress()->SetPosition(0);
            P->Progress()->SetShowPercentage(false);
            const TPixelReader Track = Snapshot(Bar, Text);
            const Integer Y = (Gauge.Top + Gauge.Bottom) / 2;
            for (Integer X = Middle - 8; X < Middle + 8; ++X)
                EXPECT_NE(Shown(X, Y), Track(X, Y)) << Look << ", a gap through the percentage in panel " << I << " at x " << X;
            P->Progress()->SetPosition(64);
            P->Progress()->SetShowPercentage(true);
        }
    }
};

String CaseName(Integer Case) {
    if (Case < LookCount) return EnumIdents<TOfficeStatusBarStyle>()[Case];
    return Case == LookCount ? "LightTones" : "DarkTones";
}

TEST_P(StatusBarLegibility, EveryTextReads) {
    const Integer Case = GetParam();
    if (Case < LookCount) {
        ExpectReadable(CaseName(Case), MakeBar(TOfficeStatusBarStyle(Case), nullptr));
        return;
    }
    const bool Light = Case == LookCount;
    const TColorTones Tones = CreateMetroTones(Light, 0xD77800, Light ? 0x000000 : 0xFFFFFF);
    ExpectReadable(CaseName(Case), MakeBar(TOfficeStatusBarStyle::psOffice2016White, &Tones));
}

INSTANTIATE_TEST_SUITE_P(EveryLookAndTones, StatusBarLegibility, ::testing::Range(0, LookCount + 2),
                         [](const auto& Info) { return CaseName(Info.param); });

}  // namespace
