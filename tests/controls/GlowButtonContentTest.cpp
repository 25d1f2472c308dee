#include <functional>

#include "controls/VazGlowButton.h"
#include "platform/forms/ActnList.h"
#include "platform/rtl/SysUtils.h"
#include "tests/controls/ControlsFixture.h"

namespace {

using TButtonLayout = VazGlowButton::TButtonLayout;
using enum TButtonLayout;

constexpr Integer Sp = 10;  // a spacing big enough to tell the formulas apart

class GlowButtonContentTest : public TControlsTest {
protected:
    void SetUp() override {
        TControlsTest::SetUp();
        Glyphs = new TImageList(Form.get());
        TBitmap Square(16, 16);
        Square.Canvas()->Brush()->SetColor(clBlack);
        Square.Canvas()->FillRect(Rect(0, 0, 16, 16));
        Glyphs->AddMasked(&Square, clNone);
    }
    TVazGlowButton* Measured(const String& Caption, TAntiAlias AntiAlias) {
        auto* B = Add<TVazGlowButton>(0, 0, 200, 60);
        B->Font()->SetName("Liberation Sans");
        B->Font()->SetSize(10);
        B->Appearance()->SetSystemFont(false);
        B->SetAntiAlias(AntiAlias);
        B->SetSpacing(Sp);
        B->SetCaption(Caption);
        return B;
    }
    static TPoint Content(TVazGlowButton* B, TButtonSizeState State = TButtonSizeState::bsLarge) {
        TPoint Size;
        B->CalcButtonSize(State, Size);
        return {Size.X - 3 * Sp - 2 * B->MarginHorz() - 2, Size.Y - 2 * Sp - 2 * B->MarginVert()};
    }
    // The caption's size as each renderer measures it on its own.
    static TSize GdiText(const String& Text) {
        TBitmap B(1, 1);
        B.Canvas()->Font()->SetName("Liberation Sans");
        B.Canvas()->Font()->SetSize(10);
        RECT R{0, 0, 4096, 0};
        const Integer H = DrawText(B.Canvas()->Handle(), Text.c_str(), -1, &R, DT_CALCRECT | DT_WORDBREAK);
        return {R.Right, H};
    }
    static TSize GdiPlusText(const String& Text) {
        TBitmap B(1, 1);
        TGPGraphics G(B.Canvas()->Handle());
        TGPFontFamily Family("Liberation Sans");
        TGPFont Font(&Family, 10, FontStyleRegular, Unit_::UnitPoint);
        TGPStringFormat Format;
        Format.SetHotkeyPrefix(HotkeyPrefix::HotkeyPrefixShow);
        TGPRectF Box;
        G.MeasureString(Text, -1, &Font, MakeGPRectF(0, 0, 4096, 4096), &Format, Box);
        return {Integer(Round(Box.Width)), Integer(Round(Box.Height))};
    }
    TImageList* Glyphs = nullptr;
};

class TPaintCounter : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    Integer Paints = 0;

protected:
    void Paint() override { ++Paints; }
};

}  // namespace

TEST_F(GlowButtonContentTest, BothRenderersMeasureEveryLayoutByTheirOwnRules) {
    const TButtonLayout Layouts[] = {blGlyphLeft, blGlyphTop, blGlyphRight, blGlyphBottom, blGlyphLeftAdjusted,
                                     blGlyphRightAdjusted, blGlyphTopAdjusted, blGlyphBottomAdjusted};
    const TSize Gdi = GdiText("Text"), Plus = GdiPlusText("Text");
    for (TButtonLayout Layout : Layouts) {
        SCOPED_TRACE(int(Layout));
        const bool Vertical = Layout == blGlyphTop || Layout == blGlyphBottom || Layout == blGlyphTopAdjusted ||
                              Layout == blGlyphBottomAdjusted;
        const Integer gW = 16 + (Vertical ? 0 : Sp), gH = 16 + (Layout == blGlyphTop || Layout == blGlyphTopAdjusted ? Sp : 0);
        for (TAntiAlias AntiAlias : {TAntiAlias::aaNone, TAntiAlias::aaClearType}) {
            auto* B = Measured("Text", AntiAlias);
            B->SetImages(Glyphs);
            B->SetImageIndex(0);
            B->SetLayout(Layout);
            const bool Plus_ = AntiAlias != TAntiAlias::aaNone;
            const TSize T = Plus_ ? Plus : Gdi;
            TPoint Expected;
            if (Vertical) Expected = {std::max(T.cx + Sp, gW + Sp), T.cy + gH + (Plus_ ? 0 : Sp)};
            else Expected = {T.cx + gW + Sp, std::max(T.cy + Sp, gH + Sp)};
            EXPECT_EQ(Content(B), Expected) << (Plus_ ? "GDI+" : "GDI");
        }
    }
}

TEST_F(GlowButtonContentTest, GDICountsNotesOnlyBesideALeftGlyph) {
    for (TButtonLayout Layout : {blGlyphLeft, blGlyphLeftAdjusted, blGlyphRight}) {
        auto* B = Measured("Text", TAntiAlias::aaNone);
        B->SetLayout(Layout);
        const TPoint Without = Content(B);
        B->Notes()->Add("A longer line of notes");
        const TPoint With = Content(B);
        EXPECT_EQ(With.Y > Without.Y, Layout != blGlyphRight) << int(Layout);
        EXPECT_EQ(With.X > Without.X, Layout == blGlyphLeftAdjusted) << int(Layout);
    }
    auto* Plus = Measured("Text", TAntiAlias::aaClearType);
    Plus->SetLayout(blGlyphRight);
    const TPoint Without = Content(Plus);
    Plus->Notes()->Add("A longer line of notes");
    EXPECT_GT(Content(Plus).X, Without.X) << "GDI+ counts them beside any glyph";
}

// The notes block is as high as its lines, so caption and notes centre beside a centred glyph.
TEST_F(GlowButtonContentTest, GDIPlusNotesAddOneLineForEachNote) {
    auto* B = Measured("Text", TAntiAlias::aaClearType);
    B->SetLayout(blGlyphLeftAdjusted);
    std::vector<Integer> Heights{Content(B).Y};
    for (const char* Note : {"Checks and packs", "then uploads"}) {
        B->Notes()->Add(Note);
        Heights.push_back(Content(B).Y);
    }
    EXPECT_GT(Heights[1], Heights[0]);
    EXPECT_EQ(Heights[1] - Heights[0], Heights[2] - Heights[1]);
}

TEST_F(GlowButtonContentTest, CaptionsBreakAtBackslashNUnlessTheGlyphIsForced) {
    auto* Broken = Measured("One\\nTwo", TAntiAlias::aaClearType);
    auto* Joined = Measured("One Two", TAntiAlias::aaClearType);
    for (auto* B : {Broken, Joined}) B->SetAutoSize(true);
    const Integer Line = GdiPlusText("One").cy;
    EXPECT_EQ(Content(Broken).Y - Content(Joined).Y, Line);
    EXPECT_EQ(Content(Broken, TButtonSizeState::bsLabel), Content(Joined, TButtonSizeState::bsLabel))
        << "with the forced 16 x 16 glyph the break is a space";
}

TEST_F(GlowButtonContentTest, MeasuringWithoutConstraintsKeepsOneLine) {
    const String Long = "a caption far wider than the button ever is on any form at all";
    auto* Free = Measured(Long, TAntiAlias::aaClearType);
    auto* Narrow = Measured(Long, TAntiAlias::aaClearType);
    Narrow->Constraints()->SetMaxWidth(80);
    const Integer Line = GdiPlusText(Long).cy;
    EXPECT_EQ(Content(Free).Y, std::max(Line + Sp, Sp)) << "laid out in 4096 pixels";
    EXPECT_GT(Content(Narrow).Y, 2 * Line) << "wrapped within the maximum width";
}

TEST_F(GlowButtonContentTest, AnEmptyOrDroppedCaptionMeasuresAsOneExclamationMark) {
    auto* Empty = Measured("", TAntiAlias::aaClearType);
    auto* Mark = Measured("!", TAntiAlias::aaClearType);
    EXPECT_EQ(Content(Empty), Content(Mark));

    auto* Small = Measured("Open", TAntiAlias::aaClearType);
    Small->SetAutoSize(true);
    LoadSquare(Small->Picture(), 32);
    const TSize Exclamation = GdiPlusText("!");
    EXPECT_EQ(Content(Small, TButtonSizeState::bsGlyph), TPoint(Exclamation.cx + 16 + Sp, std::max(Exclamation.cy + Sp, 16 + Sp)))
        << "a 16 x 16 glyph beside the width of \"!\"";
}

// Long words broken before the text layout wraps them show as the layout's own wrapping shows
// them: where they no longer fit, with its hyphens, in a box of a fractional width too, and with
// no hotkey prefix parted from the character it marks.
TEST(GlowButtonLongWordsTest, BrokenWordsShowAsTheLayoutWrapsThem) {
    const auto Repeated = [](const String& Unit, size_t Count) {
        String S;
        while (S.size() < Count) S += Unit;
        return S;
    };
    const struct {
        const char* Name;
        String Text;
        HotkeyPrefix Prefix;
    } Cases[] = {
        {"letters", String(1500, 'a'), HotkeyPrefix::HotkeyPrefixShow},
        {"letters and digits", Repeated("ab12", 1500), HotkeyPrefix::HotkeyPrefixShow},
        {"digits", String(1500, '7'), HotkeyPrefix::HotkeyPrefixShow},
        {"between words", "Open " + Repeated("Release", 1500) + " notes now", HotkeyPrefix::HotkeyPrefixShow},
        {"prefixes shown", Repeated("ab&c&&", 1500), HotkeyPrefix::HotkeyPrefixShow},
        {"prefixes hidden", Repeated("&a&&b", 1500), HotkeyPrefix::HotkeyPrefixHide},
        {"no prefix", Repeated("ab&c", 1500), HotkeyPrefix::HotkeyPrefixNone},
    };
    constexpr Integer W = 200, H = 1400;
    TGPFontFamily Family("Liberation Sans");
    TGPFont Font(&Family, 10, FontStyleRegular, Unit_::UnitPoint);
    const auto Drawn = [&](const String& Text, TGPStringFormat& Format) {
        TBitmap B(W, H);
        B.Canvas()->Brush()->SetColor(clWhite);
        B.Canvas()->FillRect(Rect(0, 0, W, H));
        TGPGraphics G(B.Canvas()->Handle());
        TGPSolidBrush Ink(0xFF000000);
        G.DrawString(Text, -1, &Font, MakeGPRectF(3, 0, 97.5f, H), &Format, &Ink);
        std::vector<TColor> Pixels;
        for (Integer Y = 0; Y < H; ++Y)
            for (Integer X = 0; X < W; ++X) Pixels.push_back(B.Canvas()->Pixels(X, Y));
        return Pixels;
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TGPStringFormat Format;
        Format.SetHotkeyPrefix(Case.Prefix);
        TBitmap Scratch(1, 1);
        TGPGraphics G(Scratch.Canvas()->Handle());
        const String Broken = VazGlowButton::BreakLongWords(G, Case.Text, Font, Format, 97.5f, 13);
        ASSERT_NE(Broken, Case.Text) << "broken before the layout";
        EXPECT_EQ(Drawn(Broken, Format), Drawn(Case.Text, Format));
    }
}

TEST_F(GlowButtonContentTest, AutoSizeSetsTheMeasuredSizeThroughTheContainersHook) {
    auto* B = Measured("Resize me", TAntiAlias::aaClearType);
    std::vector<TPoint> Offered;
    B->FOnSetButtonSize = [&](TObject*, Integer& W, Integer& H) {
        Offered.push_back({W, H});
        H += 5;
    };
    Show();
    B->SetAutoSize(true);
    ASSERT_FALSE(Offered.empty());
    const TPoint Text = {GdiPlusText("Resize me").cx, GdiPlusText("Resize me").cy};
    EXPECT_EQ(Offered.back(), TPoint(3 * Sp + Text.X + Sp + 2 + 2, 2 * Sp + std::max(Text.Y + Sp, Sp) + 2));
    EXPECT_EQ(B->Width(), Offered.back().X);
    EXPECT_EQ(B->Height(), Offered.back().Y + 5);
}

// A transparent button shows its parent through it; sizing it to new content must not paint the
// parent, which may hold many more buttons.
TEST_F(GlowButtonContentTest, AutoSizeMeasuresWithoutPaintingTheParent) {
    auto* Host = Add<TPaintCounter>(0, 0, 400, 300);
    auto* Action = new TAction(Form.get());
    Action->SetCaption("Resize me");
    Action->SetImageIndex(0);
    const std::pair<const char*, std::function<void(TVazGlowButton*)>> Changes[] = {
        {"caption", [](TVazGlowButton* B) { B->SetCaption("Resize me"); }},
        {"picture", [](TVazGlowButton* B) { B->SetImageIndex(0); }},
        {"action", [Action](TVazGlowButton* B) { B->SetAction(Action); }},
    };
    Show();
    for (const auto& [Name, Change] : Changes) {
        auto* B = Measured("Go", TAntiAlias::aaClearType);
        B->SetParent(Host);
        B->SetImages(Glyphs);
        B->SetTransparent(true);
        B->SetAutoSize(true);
        ProcessPendingMessages();
        const Integer Before = Host->Paints;
        const Integer Width = B->Width();
        Change(B);
        EXPECT_EQ(Host->Paints, Before) << Name;
        EXPECT_GT(B->Width(), Width) << Name;
    }
    const TSize Text = GdiPlusText("Resize me");
    auto* B = Measured("Go", TAntiAlias::aaClearType);
    B->SetParent(Host);
    B->SetAutoSize(true);
    B->SetCaption("Resize me");
    EXPECT_EQ(B->Width(), 3 * Sp + Text.cx + Sp + 2 + 2);
    EXPECT_EQ(B->Height(), 2 * Sp + std::max(Text.cy + Sp, Sp) + 2);
}

TEST_F(GlowButtonContentTest, PicturesAndListsDrawWhereTheLayoutPutsThem) {
    auto* Centred = Add<TVazGlowButton>(20, 20, 60, 60);
    Centred->SetShowCaption(false);
    LoadSquare(Centred->Picture(), 20, 0xFFFF0000);
    auto* Beside = Measured("Go", TAntiAlias::aaNone);
    Beside->SetBounds(100, 20, 120, 40);
    Beside->SetImages(Glyphs);
    Beside->SetImageIndex(0);
    Show();
    EXPECT_EQ(Pixel(Centred, 30, 30), RGB(255, 0, 0));
    EXPECT_NE(Pixel(Centred, 10, 30), RGB(255, 0, 0));
    // The list's black square sits left of the caption, centred vertically.
    EXPECT_EQ(Pixel(Beside, 120 / 2 - 20, 20), RGB(0, 0, 0));
}

// Painting keeps the decoded picture and the measured texts between paints: a button repainted
// after its picture, caption, notes and font changed must look like one made that way.
TEST_F(GlowButtonContentTest, ARepaintedButtonShowsWhatChangedSinceItsLastPaint) {
    const auto Make = [this](Integer Y) {
        auto* B = Add<TVazGlowButton>(20, Y, 170, 60);
        B->SetLayout(blGlyphLeftAdjusted);
        B->Font()->SetName("Liberation Sans");
        B->Appearance()->SetSystemFont(false);
        return B;
    };
    auto* Changed = Make(20);
    LoadSquare(Changed->Picture(), 20, 0xFFFF0000);
    Changed->SetCaption("Go");
    Changed->Notes()->Add("first");
    Show();
    LoadSquare(Changed->Picture(), 24, 0xFF0000FF);
    Changed->SetCaption("A longer\\ncaption");
    Changed->Notes()->SetStrings(0, "second note");
    Changed->NotesFont()->SetSize(10);
    auto* Fresh = Make(100);
    LoadSquare(Fresh->Picture(), 24, 0xFF0000FF);
    Fresh->SetCaption("A longer\\ncaption");
    Fresh->Notes()->Add("second note");
    Fresh->NotesFont()->SetSize(10);
    ProcessPendingMessages();
    RECT Window;
    GetWindowRect(Form->Handle(), &Window);
    const auto Face = [&](TControl* B) {
        std::vector<COLORREF> Pixels;
        const TPoint Origin = B->ClientToScreen({0, 0});
        for (Integer Y = 0; Y < B->Height(); ++Y)
            for (Integer X = 0; X < B->Width(); ++X)
                Pixels.push_back(WindowPixel(Form->Handle(), Origin.X - Window.Left + X, Origin.Y - Window.Top + Y));
        return Pixels;
    };
    EXPECT_EQ(Face(Changed), Face(Fresh));
}
