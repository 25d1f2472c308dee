#include "controls/VazGlowButton.h"
#include "platform/gdi/GdiSurface.h"
#include "tests/controls/ControlsFixture.h"

namespace {

class TProbe : public TVazGlowButton {
public:
    using TVazGlowButton::TVazGlowButton;
    void SetStepPush(Integer Value) { FStepPush = Value; }
    bool Fading() const { return FTimer != nullptr; }
};

// Every state in one flat colour of its own: normal, hot, pressed, checked, disabled.
constexpr TColor Normal = 0x204060, Hot = 0x30A0F0, Pressed = 0x1010C0, Checked = 0x40C040, Disabled = 0xB0B0B0;

void Flatten(TGlowButtonAppearance* A) {
    using TSet = void (TGlowButtonAppearance::*)(TColor);
    using G = TGlowButtonAppearance;
    const struct {
        TSet Setters[4];
        TColor Colour;
    } Rows[] = {
        {{&G::SetColor, &G::SetColorTo, &G::SetColorMirror, &G::SetColorMirrorTo}, Normal},
        {{&G::SetColorHot, &G::SetColorHotTo, &G::SetColorMirrorHot, &G::SetColorMirrorHotTo}, Hot},
        {{&G::SetColorDown, &G::SetColorDownTo, &G::SetColorMirrorDown, &G::SetColorMirrorDownTo}, Pressed},
        {{&G::SetColorChecked, &G::SetColorCheckedTo, &G::SetColorMirrorChecked, &G::SetColorMirrorCheckedTo}, Checked},
        {{&G::SetColorDisabled, &G::SetColorDisabledTo, &G::SetColorMirrorDisabled, &G::SetColorMirrorDisabledTo},
         Disabled},
    };
    for (const auto& Row : Rows)
        for (TSet Set : Row.Setters) (A->*Set)(Row.Colour);
}

COLORREF Rgb(TColor C) { return ColorToRGB(C); }

class GlowButtonPaintTest : public TControlsTest {
protected:
    TProbe* Flat(Integer X = 20, Integer Y = 20, Integer W = 100, Integer H = 40) {
        auto* B = Add<TProbe>(X, Y, W, H);
        Flatten(B->Appearance());
        B->SetShowCaption(false);
        return B;
    }
    // Lets a running fade end.
    void Settle() {
        for (int Tick = 0; Tick < 12; ++Tick) AdvanceClock(20);
    }
    static std::vector<COLORREF> Pixels(TControl* C) {
        std::vector<COLORREF> Shown;
        for (Integer Y = 0; Y < C->Height(); ++Y)
            for (Integer X = 0; X < C->Width(); ++X) Shown.push_back(Pixel(C, X, Y));
        return Shown;
    }
};

}  // namespace

TEST(GlowButtonRoutinesTest, BlendingAndSteppedBands) {
    EXPECT_EQ(BlendGlowColors(clWhite, clBlack, 100), clWhite);
    EXPECT_EQ(BlendGlowColors(clWhite, clBlack, 0), clBlack);
    EXPECT_EQ(BlendGlowColors(clNone, clRed, 50), clRed);
    EXPECT_EQ(BlendGlowColors(clRed, clNone, 50), clRed);
    EXPECT_EQ(BlendGlowColors(0x00C8FF, 0x640000, 50), 0x326480);  // 127.5 rounds to 128

    TBitmap Bands(16, 160);
    DrawGradientBands(Bands.Canvas(), clWhite, clBlack, false, Rect(0, 0, 16, 160), 16);
    EXPECT_EQ(Rgb(Bands.Canvas()->Pixels(5, 85)), RGB(127, 127, 127)) << "255 - Round(8 x 255 / 16)";
    EXPECT_EQ(Rgb(Bands.Canvas()->Pixels(5, 2)), RGB(255, 255, 255));
    DrawGradientBands(Bands.Canvas(), clRed, clBlue, true, Rect(0, 0, 16, 160), 0);
    EXPECT_EQ(Rgb(Bands.Canvas()->Pixels(15, 150)), RGB(255, 0, 0)) << "0 steps draw one band";
}

TEST_F(GlowButtonPaintTest, EachStateTakesItsColourSet) {
    auto* B = Flat();
    auto* Check = Flat(20, 80);
    Check->SetStyle(TVazButtonStyle::bsCheck);
    Check->SetDown(true);
    Show();
    EXPECT_EQ(Pixel(B, 50, 5), Rgb(Normal));
    EXPECT_EQ(Pixel(B, 50, 35), Rgb(Normal));
    EXPECT_EQ(Pixel(Check, 50, 5), Rgb(Checked));
    TestMouseMove(At(B, 50, 20));
    Settle();
    EXPECT_EQ(Pixel(B, 50, 5), Rgb(Hot));
    TestMouseDown(At(B, 50, 20));
    Settle();
    EXPECT_EQ(Pixel(B, 50, 35), Rgb(Pressed));
    TestMouseUp(At(B, 50, 20));
    TestMouseMove(At(B, 300, 200));
    Settle();
    B->SetEnabled(false);
    EXPECT_EQ(Pixel(B, 50, 5), Rgb(Disabled));
    B->SetShowDisabled(false);
    EXPECT_EQ(Pixel(B, 50, 5), Rgb(Normal)) << "without ShowDisabled the state's own colours show";
}

TEST_F(GlowButtonPaintTest, APressFadeOnACheckedButtonBlendsCheckedAndPressed) {
    auto* Check = Flat();
    Check->SetStyle(TVazButtonStyle::bsCheck);
    Check->SetDown(true);
    Show();
    TestMouseDown(At(Check, 50, 20));
    ASSERT_TRUE(Check->Fading());
    Check->SetStepPush(50);
    Check->Repaint();
    EXPECT_EQ(Pixel(Check, 50, 5), Rgb(BlendGlowColors(Checked, Pressed, 50)));
    TestMouseUp(At(Check, 50, 20));
}

TEST_F(GlowButtonPaintTest, MissingEndColoursMakeSolidHalves) {
    auto* B = Add<TVazGlowButton>(20, 20, 100, 40);
    B->SetShowCaption(false);
    TGlowButtonAppearance* A = B->Appearance();
    A->SetGradient(TGDIPGradient::ggVertical);
    A->SetColor(0x3050A0);
    A->SetColorTo(clNone);
    A->SetColorMirror(clNone);
    A->SetColorMirrorTo(clNone);
    Show();
    for (Integer Y : {2, 10, 18, 25, 37}) EXPECT_EQ(Pixel(B, 50, Y), Rgb(0x3050A0)) << Y;
}

TEST_F(GlowButtonPaintTest, TheSplitPartAwayFromThePointerIsDarker) {
    auto* B = Flat();
    B->SetDropDownButton(true);
    Show();
    TestMouseMove(At(B, 20, 20));
    Settle();
    const TColor Dark = VazGlowButton::ShadeColor(Hot, -10);
    EXPECT_EQ(Pixel(B, 20, 5), Rgb(Hot));
    EXPECT_EQ(Pixel(B, 93, 5), Rgb(Dark)) << "the drop-down part";
    TestMouseMove(At(B, 93, 20));
    Settle();
    EXPECT_EQ(Pixel(B, 20, 5), Rgb(Dark)) << "now the main part";
    EXPECT_EQ(Pixel(B, 93, 30), Rgb(Hot));
}

TEST_F(GlowButtonPaintTest, TransparentFacesAndRoundedCornersShowTheParent) {
    Form->SetColor(0x00FFFF);
    auto* See = Flat(20, 20);
    See->SetTransparent(true);
    auto* Round = Flat(20, 80);
    auto* Middle = Flat(140, 80);
    Middle->SetPosition(TButtonPosition::bpMiddle);
    auto* Square = Flat(260, 80);
    Square->SetRounded(false);
    Show();
    EXPECT_EQ(Pixel(See, 50, 20), Rgb(0x00FFFF)) << "no face until the mouse comes";
    TestMouseMove(At(See, 50, 20));
    Settle();
    EXPECT_EQ(Pixel(See, 50, 5), Rgb(Hot));
    EXPECT_EQ(Pixel(Round, 0, 0), Rgb(0x00FFFF));
    EXPECT_EQ(Pixel(Round, 99, 39), Rgb(0x00FFFF));
    EXPECT_NE(Pixel(Middle, 0, 39), Rgb(0x00FFFF)) << "a middle button keeps its corners";
    EXPECT_EQ(Pixel(Square, 0, 0), Rgb(Square->Appearance()->BorderColor()));
}

TEST_F(GlowButtonPaintTest, DisabledCaptionsTakeGreyWithGDIAndTheirColourWithGDIPlus) {
    auto* Gdi = Add<TVazGlowButton>(20, 20, 160, 50);
    auto* GdiPlus = Add<TVazGlowButton>(200, 20, 160, 50);
    for (TVazGlowButton* B : {Gdi, GdiPlus}) {
        B->SetCaption("MMMM");
        B->Font()->SetSize(20);
        B->Font()->SetStyle({TFontStyle::fsBold});
        B->Appearance()->SetTextColorDisabled(0x0000FF);
        B->Appearance()->SetSystemFont(false);
        B->SetEnabled(false);
    }
    Gdi->SetAntiAlias(TAntiAlias::aaNone);
    Show();
    const auto Holds = [&](TVazGlowButton* B, COLORREF Wanted) {
        for (Integer Y = 10; Y < 40; ++Y)
            for (Integer X = 10; X < 150; ++X)
                if (Pixel(B, X, Y) == Wanted) return true;
        return false;
    };
    EXPECT_TRUE(Holds(Gdi, RGB(0x80, 0x80, 0x80)));
    EXPECT_FALSE(Holds(Gdi, RGB(0xFF, 0, 0)));
    EXPECT_TRUE(Holds(GdiPlus, RGB(0xFF, 0, 0)));
}

// On a 192 dpi screen the caption is twice as tall as at 96 dpi, drawn with GDI or with GDI+.
TEST_F(GlowButtonPaintTest, CaptionsGrowWithTheScreensResolution) {
    const std::vector<TMonitorArea> Before = GetMonitors();
    const auto CaptionHeight = [&](Integer Dpi, TAntiAlias AntiAlias) {
        SetMonitors({{Bounds(0, 0, 3840, 2160), Bounds(0, 0, 3840, 2080), Dpi}});
        Form = std::make_unique<TForm>(nullptr);
        Form->SetColor(clWhite);
        auto* B = Add<TVazGlowButton>(0, 0, 300, 120);
        B->SetCaption("Build Project");
        B->Appearance()->SetSystemFont(false);
        B->SetAntiAlias(AntiAlias);
        Show();
        // Rows with dark pixels, but not a frame line running across.
        Integer Top = -1, Bottom = -1;
        const Integer Span = B->Width() - 40;
        for (Integer Y = 0; Y < B->Height(); ++Y) {
            Integer Dark = 0;
            for (Integer X = 20; X < 20 + Span; ++X) Dark += GetGValue(Pixel(B, X, Y)) < 0x60;
            if (Dark == 0 || Dark > Span * 4 / 5) continue;
            if (Top < 0) Top = Y;
            Bottom = Y;
        }
        SetMonitors(Before);
        return Bottom - Top + 1;
    };
    for (TAntiAlias AntiAlias : {TAntiAlias::aaNone, TAntiAlias::aaClearType}) {
        const Integer At96 = CaptionHeight(96, AntiAlias), At192 = CaptionHeight(192, AntiAlias);
        EXPECT_GT(At96, 6);
        EXPECT_NEAR(At192, 2 * At96, 3) << "anti-alias " << int(AntiAlias);
    }
}

// A button hands the text layer no more of its caption than can show in the widest box it is
// measured in, and a caption far longer than that looks as its start does.
TEST_F(GlowButtonPaintTest, AHugeCaptionIsDrawnAsFarAsItCanShow) {
    TProbe* B = Add<TProbe>(20, 20, 150, 60);
    Show();
    String Huge;
    while (Huge.size() < 8000000) Huge += "Release notes for the update ";
    const String Start = Huge.substr(0, 3000000);
    for (bool WordWrap : {true, false}) {
        B->SetWordWrap(WordWrap);
        B->SetCaption(Start);
        const auto StartShown = Pixels(B);
        B->SetCaption(Huge);
        GdiResetLongestText();
        B->Repaint();
        EXPECT_LT(GdiLongestText(), Start.size()) << WordWrap;
        EXPECT_EQ(Pixels(B), StartShown) << WordWrap;
    }
}

// An auto-sized button that wraps its caption measures and paints a word no further than the
// text layout takes a line, and sizes itself as for that much of it. The word reaches the layout
// broken into its lines: a hyphen and a line feed (four bytes) end each line. The button's height
// may be held at its largest, so the lines are counted from its width.
TEST_F(GlowButtonPaintTest, AnAutoSizedWrappingButtonTakesALongWordNoFurtherThanALine) {
    TProbe* B = Add<TProbe>(20, 20, 150, 60);
    B->Font()->SetHeight(-44);  // a short line, quickly wrapped
    B->SetWordWrap(true);
    B->SetAutoSize(true);
    Show();
    const size_t Line = GdiShowableCharacters(44, 0, 44);
    B->SetCaption(String(Line, 'a'));
    B->Repaint();
    const TPoint Size{B->Width(), B->Height()};
    EXPECT_GT(Size.Y, 3 * 44) << "wrapped into lines";
    GdiResetLongestText();
    B->SetCaption(String(3 * Line, 'a'));
    B->Repaint();
    // An "a" is narrower than the font is high, so a line holds more than Width / 44 of them.
    EXPECT_LE(GdiLongestText(), Line + 4 * (Line / size_t(Size.X / 44) + 1));
    EXPECT_EQ((TPoint{B->Width(), B->Height()}), Size);
}

// A caption on one line longer than the button can show is cut to the part the whole caption
// shows: its end when aligned right, its middle when centred, its start when aligned left.
TEST_F(GlowButtonPaintTest, ACutCaptionShowsWhatTheWholeCaptionShows) {
    using enum VazGlowButton::TButtonLayout;
    TProbe* B = Add<TProbe>(20, 20, 150, 60);
    Show();
    B->SetWordWrap(false);
    String Shown;
    while (Shown.size() < 6000) Shown += "Release notes for the update ";
    const String Other(2500, 'i');
    const struct {
        VazGlowButton::TButtonLayout Layout;
        String Whole;
    } Cases[] = {{blGlyphRightAdjusted, Other + Shown}, {blGlyphLeft, Other + Shown + Other}, {blGlyphLeftAdjusted, Shown + Other}};
    for (const auto& C : Cases) {
        B->SetLayout(C.Layout);
        B->SetCaption(Shown);
        const auto Expected = Pixels(B);
        B->SetCaption(C.Whole);
        EXPECT_EQ(Pixels(B), Expected) << int(C.Layout);
    }
}
