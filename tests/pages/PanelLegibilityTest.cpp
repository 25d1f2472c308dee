// Every text and caption button of a panel reads in every look and with tones: the caption text,
// the close cross and the collapse triangle (expanded and collapsed), the body text and the
// status band; and a group's panels keep the caption colours of its default panel.
#include "PanelFixture.h"
#include "graphics/VazStyleIF.h"
#include "platform/win/UxTheme.h"
#include "tests/support/Legibility.h"

namespace {

using namespace legibility;

class PanelLegibility : public PanelTest {
protected:
    static constexpr Integer Width = 200, Height = 120;

    TVazPanel* MakePanel(const TVazPanelStyle* Look, const TColorTones* Tones) {
        auto* P = Add(8, 8, Width, Height);
        P->Caption()->SetVisible(true);
        P->StatusBar()->SetVisible(true);
        if (Look) {
            auto* Styler = new TVazPanelStyler(Form);
            Styler->SetStyle(*Look);
            P->SetStyler(Styler);
        } else {
            P->SetColorTones(*Tones);
        }
        // The text's colour is measured, not its smoothing.
        for (TFont* Font : {P->Font(), P->Caption()->Font(), P->StatusBar()->Font()})
            Font->SetQuality(TFontQuality::fqNonAntialiased);
        ProcessPendingMessages();
        return P;
    }

    // What differs between the panel as it is and after Change, measured inside R.
    template <class F>
    static TTextContrast Difference(TVazPanel* P, const TRect& R, F Change) {
        const TPixelReader Without = Snapshot(P, R);
        Change();
        return MeasureTextOver(Snapshot(P, R), Without, R);
    }

    void ExpectReadable(const String& Look, TVazPanel* P) {
        TPanelCaption* Caption = P->Caption();
        const Integer Band = Caption->Height();
        const TRect TextArea = Rect(0, 0, 70, Band);
        const TRect ButtonArea = Rect(Width - 22, 2, Width, 14);  // both glyphs, the band's edges left out
        for (const bool Collapsed : {false, true}) {
            const char* State = Collapsed ? " collapsed" : "";
            P->SetCollaps(Collapsed);
            Caption->SetText("");
            Caption->SetCloseButton(false);
            Caption->SetMinMaxButton(false);
            TTextContrast C = Difference(P, TextArea, [&] { Caption->SetText("HEHE"); });
            EXPECT_GE(C.Ratio, ReadableContrast) << Look << State << ", caption text: " << C;
            C = Difference(P, ButtonArea, [&] { Caption->SetCloseButton(true); });
            EXPECT_GE(C.Ratio, ReadableContrast) << Look << State << ", close button: " << C;
            Caption->SetCloseButton(false);
            C = Difference(P, ButtonArea, [&] { Caption->SetMinMaxButton(true); });
            EXPECT_GE(C.Ratio, ReadableContrast) << Look << State << ", collapse button: " << C;
        }
        P->SetCollaps(false);
        ProcessPendingMessages();
        const TRect Body = Rect(0, Band + 1, 70, Band + 24);
        const TRect Status = Rect(2, Height - P->StatusBar()->Height(), 70, Height - 1);
        for (const char* Text : {"HEHE", "<a href=\"x\">HEHE</a>"}) {
            TTextContrast C = Difference(P, Body, [&] { P->SetText(Text); });
            EXPECT_GE(C.Ratio, ReadableContrast) << Look << ", body " << Text << ": " << C;
            C = Difference(P, Status, [&] { P->StatusBar()->SetText(Text); });
            EXPECT_GE(C.Ratio, ReadableContrast) << Look << ", status " << Text << ": " << C;
            P->SetText("");
            P->StatusBar()->SetText("");
        }
    }
};

TEST_F(PanelLegibility, EveryTextAndButtonReadsInEveryLookAndWithTones) {
    const std::vector<String> Names = EnumIdents<TVazPanelStyle>();
    for (Integer I = 0; I < Integer(Names.size()); ++I) {
        const TVazPanelStyle Look = TVazPanelStyle(I);
        TVazPanel* P = MakePanel(&Look, nullptr);
        ExpectReadable(Names[size_t(I)], P);
        delete P;
    }
    for (const bool Light : {true, false}) {
        const TColorTones Tones = CreateMetroTones(Light, 0xD77800, Light ? 0x000000 : 0xFFFFFF);
        TVazPanel* P = MakePanel(nullptr, &Tones);
        ExpectReadable(Light ? "light tones" : "dark tones", P);
        delete P;
    }
}

TEST_F(PanelLegibility, GroupPanelsKeepTheDefaultCaptionColours) {
    auto* Group = Add<TVazPanelGroup>(8, 8, 240, 300);
    Group->DefaultPanel()->Caption()->SetVisible(true);
    Group->DefaultPanel()->Caption()->SetColor(0x8B4513);
    Group->DefaultPanel()->Caption()->Font()->SetColor(clWhite);
    Group->DefaultPanel()->Caption()->Font()->SetQuality(TFontQuality::fqNonAntialiased);
    TCustomVazPanel* P = Group->AppendPanel();
    Form->Font()->SetSize(10);  // the panel follows its parent's font; the caption keeps its colour
    ProcessPendingMessages();
    const TRect Text = Rect(0, 0, 70, P->Caption()->Height());
    const TPixelReader Without = Snapshot(P, Text);
    P->Caption()->SetText("HEHE");
    const TTextContrast C = MeasureTextOver(Snapshot(P, Text), Without, Text);
    EXPECT_GE(C.Ratio, ReadableContrast) << C;
    EXPECT_EQ(P->Caption()->Font()->Color(), clWhite);
}

TEST_F(PanelLegibility, ThemedCaptionTextReadsOnTheThemesCaption) {
    auto* P = Add(8, 8, Width, Height);
    P->Caption()->SetVisible(true);
    P->Caption()->SetShadeType(TShadeType::stXPCaption);
    P->Caption()->Font()->SetColor(clWhite);
    P->Caption()->Font()->SetQuality(TFontQuality::fqNonAntialiased);
    VisualStyles().Active = true;
    const TRect Text = Rect(0, 0, 70, P->Caption()->Height());
    const TPixelReader Without = Snapshot(P, Text);
    P->Caption()->SetText("HEHE");
    const TTextContrast C = MeasureTextOver(Snapshot(P, Text), Without, Text);
    VisualStyles().Active = false;
    EXPECT_GE(C.Ratio, ReadableContrast) << C;
}

}  // namespace
