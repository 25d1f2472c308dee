// Sheets of panels written into the build folder, to look at: every look and tones; every shade
// type and caption shape; captions on three sides, collapsed and expanded, with status bands and
// buttons; background placements; and a group.
#include "PanelFixture.h"
#include "platform/win/UxTheme.h"

namespace {

using VazPanel::TBackGroundPosition;
using VazPanel::TCaptionPosition;

class PanelSheet : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        Form->SetColor(clWhite);
    }
    void Write(const char* Path) {
        ProcessPendingMessages();
        ASSERT_TRUE(WriteWindowToPng(Form->Handle(), Path));
    }
    // "Prefix N", built by appending (a string sum here draws a false g++ 12 warning).
    static String Numbered(const char* Prefix, Integer N) {
        String Text = Prefix;
        Text += IntToStr(N);
        return Text;
    }
    TVazPanel* Captioned(Integer L, Integer T, Integer W, Integer H, const String& Caption, const String& Body,
                         TWinControl* Parent = nullptr) {
        auto* P = Add(L, T, W, H, Parent);
        P->SetParentFont(false);
        P->Font()->SetName("Liberation Sans");
        P->Font()->SetHeight(-12);
        P->Caption()->Font()->SetName("Liberation Sans");
        P->Caption()->Font()->SetHeight(-12);
        P->Caption()->Font()->SetColor(clWhite);
        P->Caption()->SetVisible(true);
        P->Caption()->SetText(Caption);
        P->SetText(Body);
        return P;
    }
};

// A picture of a few colour bands, for caption and body backgrounds.
TVazImage* Stripes(TBitmap& Bitmap, Integer W, Integer H) {
    Bitmap.SetSize(W, H);
    for (Integer I = 0; I < 4; ++I) {
        static constexpr TColor Bands[] = {0x3050C0, 0x40A0E0, 0x80D0F0, 0xC0F0FF};
        Bitmap.Canvas()->Brush()->SetColor(Bands[I]);
        Bitmap.Canvas()->FillRect(Rect(0, I * H / 4, W, (I + 1) * H / 4));
    }
    static TVazImage Image;
    Image.Assign(&Bitmap);
    return &Image;
}

}  // namespace

TEST_F(PanelSheet, LooksAndTones) {
    Form->SetBounds(10, 10, 1230, 780);
    for (Integer I = 0; I < 28; ++I) {
        auto* Styler = new TVazPanelStyler(Form);
        Styler->SetStyle(TVazPanelStyle(I));
        auto* P = Captioned(8 + (I % 6) * 202, 8 + (I / 6) * 150, 194, 142, "", "");
        P->Caption()->SetCloseButton(true);
        P->Caption()->SetMinMaxButton(true);
        P->StatusBar()->SetVisible(true);
        P->SetStyler(Styler);
        P->Caption()->SetVisible(true);
        P->Caption()->SetText(EnumIdents<TVazPanelStyle>()[size_t(I)]);
        P->SetText("Body text with a <a href=\"x\">link</a>.");
        P->StatusBar()->SetText("Status");
    }
    const struct {
        bool Light;
        TColor Accent;
    } Tones[] = {{true, 0xD77800}, {false, 0x2E8B57}};
    for (Integer I = 0; I < 2; ++I) {
        auto* P = Captioned(8 + (4 + I) * 202, 8 + 4 * 150, 194, 142, "Tones", "Colour tones of one accent.");
        P->StatusBar()->SetVisible(true);
        P->StatusBar()->SetText("Status");
        P->SetColorTones(CreateMetroTones(Tones[I].Light, Tones[I].Accent, clWhite));
    }
    Write(SHIPWRIGHT_BINARY_DIR "/pages-panel-looks.png");
}

TEST_F(PanelSheet, ShadeTypesAndShapes) {
    Form->SetBounds(10, 10, 1010, 720);
    TBitmap Picture;
    Stripes(Picture, 60, 28);
    for (Integer I = 0; I < 19; ++I) {
        auto* P = Captioned(8 + (I % 4) * 248, 8 + (I / 4) * 110, 240, 100, EnumIdents<TShadeType>()[size_t(I)],
                            I < 16 ? Numbered("Shape ", I % 3) : String("Picture caption"));
        P->Caption()->SetHeight(28);
        P->Caption()->SetColor(0xB06020);
        P->Caption()->SetBackground(&Picture);
        P->Caption()->SetShadeType(TShadeType(I));
        P->Caption()->SetShape(TCaptionShape(I % 3));
        P->Caption()->SetFlat(false);
        if (TShadeType(I) == TShadeType::stXPCaption) {
            P->Caption()->SetCloseButton(true);
            P->Caption()->SetMinMaxButton(true);
        }
    }
    VisualStyles().Active = true;  // the XP caption takes the style's window parts
    Write(SHIPWRIGHT_BINARY_DIR "/pages-panel-shades.png");
    VisualStyles().Active = false;
}

TEST_F(PanelSheet, CaptionSidesStatesAndBackgrounds) {
    Form->SetBounds(10, 10, 1010, 640);
    const TCaptionPosition Sides[] = {TCaptionPosition::cpTop, TCaptionPosition::cpLeft, TCaptionPosition::cpRight};
    for (Integer I = 0; I < 6; ++I) {
        const bool Collapsed = I >= 3;
        auto* P = Captioned(8 + (I % 3) * 170, 8 + (I / 3) * 190, 160, 180,
                            "Side caption", "Body<br>with <b>markup</b>");
        P->Caption()->SetColor(0x8B4513);
        P->Caption()->SetColorTo(0xE0A060);
        P->Caption()->SetPosition(Sides[I % 3]);
        P->Caption()->SetCloseButton(true);
        P->Caption()->SetMinMaxButton(true);
        P->Caption()->SetButtonPosition(I % 2 ? TCaptionButtonPosition::cbpLeft : TCaptionButtonPosition::cbpRight);
        P->SetBorderColor(0x404040);
        P->SetBorderWidth(1);
        P->SetBorderShadow(true);
        P->SetCanSize(true);
        P->StatusBar()->SetVisible(true);
        P->StatusBar()->SetText("Ready");
        P->StatusBar()->SetBorderStyle(TBorderStyle::bsSingle);
        P->StatusBar()->SetColorTo(clWhite);
        if (Collapsed) P->SetCollaps(true);
    }
    TBitmap Picture;
    TVazImage* Image = Stripes(Picture, 40, 30);
    for (Integer I = 0; I < 7; ++I) {
        auto* P = Captioned(530 + (I % 3) * 160, 8 + (I / 3) * 130, 150, 120, Numbered("Picture ", I), "");
        P->Caption()->SetColor(0x505050);
        P->SetColor(0xF0F0F0);
        P->SetColorTo(0xC0C0C0);
        P->SetBackground(Image);
        P->SetBackgroundPosition(TBackGroundPosition(I));
    }
    auto* Mirror = Captioned(530 + 160, 8 + 2 * 130, 150, 120, "Mirror gradient", "ColorMirror");
    Mirror->SetColor(0xFFEFE3);
    Mirror->SetColorTo(0xFFDDC4);
    Mirror->SetColorMirror(0xFFD1AD);
    Mirror->SetColorMirrorTo(0xFFDBC0);
    Write(SHIPWRIGHT_BINARY_DIR "/pages-panel-sides.png");
}

TEST_F(PanelSheet, AGroupOfPanels) {
    Form->SetBounds(10, 10, 520, 420);
    auto* Group = Add<TVazPanelGroup>(8, 8, 240, 380);
    Group->SetColor(0xF0E8E0);
    Group->DefaultPanel()->Caption()->SetVisible(true);
    Group->DefaultPanel()->Caption()->SetMinMaxButton(true);
    Group->DefaultPanel()->Caption()->SetColor(0x8B4513);
    Group->DefaultPanel()->Caption()->Font()->SetColor(clWhite);
    Group->DefaultPanel()->SetColor(clWhite);
    for (Integer I = 0; I < 4; ++I) {
        TCustomVazPanel* P = Group->AppendPanel();
        P->SetHeight(110);
        P->Caption()->SetText(Numbered("Panel ", I + 1));
        P->SetText("Stacked in the group.");
    }
    Group->GetPanel(1)->SetCollaps(true);
    auto* Columns = Add<TVazPanelGroup>(256, 8, 240, 380);
    Columns->SetColumns(2);
    for (Integer I = 0; I < 6; ++I) {
        TCustomVazPanel* P = Columns->AddPanel();
        P->SetHeight(80 + 20 * (I % 3));
        P->Caption()->SetVisible(true);
        P->Caption()->SetText(IntToStr(I + 1));
    }
    Write(SHIPWRIGHT_BINARY_DIR "/pages-panel-group.png");
}
