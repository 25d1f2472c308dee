// The visual styles switched on, drawing through this layer: parts checked at pixels where their
// look gives exact colours, glow text, fonts and buffered painting; every part to a PNG to look at.
#include <functional>

#include "platform/gdi/GdiSurface.h"
#include "platform/win/Library.h"
#include "platform/win/UxTheme.h"
#include "tests/platform/gdi/GdiTestSupport.h"

namespace {

constexpr COLORREF White = RGB(255, 255, 255), Black = RGB(0, 0, 0), Accent = RGB(0, 120, 215),
                   Glyph = RGB(51, 51, 51), HotFill = RGB(229, 241, 251);

class TThemes : public TCanvasFixture {
protected:
    void SetUp() override {
        Open(120, 60);
        VisualStyles().Active = true;
        Library = LoadLibrary("UXTHEME.DLL");
        ASSERT_NE(Library, nullptr);
    }
    void TearDown() override {
        for (HTHEME T : Opened) Bind<TCloseThemeData>("CloseThemeData")(T);
        ReleaseLibraryModule(Library);
        VisualStyles() = {};
        TCanvasFixture::TearDown();
    }
    template <typename F>
    F Bind(const char* Name) {
        return reinterpret_cast<F>(GetProcAddress(Library, Name));
    }
    HTHEME Theme(const char* Class) {
        Opened.push_back(Bind<TOpenThemeData>("OpenThemeData")(nullptr, Class));
        return Opened.back();
    }
    HRESULT Part(const char* Class, int Part, int State, RECT R) {
        return Bind<TDrawThemeBackground>("DrawThemeBackground")(Theme(Class), Dc, Part, State, &R, nullptr);
    }
    void Clear(COLORREF Colour = White) {
        HBRUSH B = CreateSolidBrush(Colour);
        RECT All{0, 0, W, H};
        FillRect(Dc, &All, B);
        DeleteObject(HGDIOBJ(B));
    }
    // Pixels of Colour in the rectangle.
    int CountIn(COLORREF Colour, RECT R) const {
        int N = 0;
        for (int Y = R.Top; Y < R.Bottom; ++Y)
            for (int X = R.Left; X < R.Right; ++X) N += Px(X, Y) == Colour;
        return N;
    }
    // Pixels darker than mid-grey in the rectangle.
    int DarkIn(RECT R) const {
        int N = 0;
        for (int Y = R.Top; Y < R.Bottom; ++Y)
            for (int X = R.Left; X < R.Right; ++X) N += GetGValue(Px(X, Y)) < 128;
        return N;
    }

    HMODULE Library = nullptr;
    std::vector<HTHEME> Opened;
};

TEST_F(TThemes, PartsShowTheirStatesInTheColoursOfTheLook) {
    const struct {
        const char* Class;
        int Part, State;
        POINT At;
        COLORREF Expected;
    } Cases[] = {
        // Parts of their own size stand centred: a 13-pixel box at (3, 3) in a 20-pixel square.
        {"BUTTON", BP_CHECKBOX, CBS_UNCHECKEDNORMAL, {3, 9}, Glyph},
        {"BUTTON", BP_CHECKBOX, CBS_UNCHECKEDNORMAL, {9, 9}, White},
        {"BUTTON", BP_CHECKBOX, CBS_MIXEDNORMAL, {9, 9}, Glyph},
        {"BUTTON", BP_CHECKBOX, CBS_UNCHECKEDHOT, {15, 9}, Accent},
        {"BUTTON", BP_CHECKBOX, CBS_CHECKEDPRESSED, {4, 4}, RGB(204, 228, 247)},
        {"BUTTON", BP_RADIOBUTTON, RBS_CHECKEDNORMAL, {9, 9}, Glyph},
        {"BUTTON", BP_RADIOBUTTON, RBS_UNCHECKEDNORMAL, {9, 9}, White},
        {"BUTTON", BP_RADIOBUTTON, RBS_UNCHECKEDNORMAL, {1, 1}, White},  // round: the corner stays
        {"BUTTON", BP_PUSHBUTTON, PBS_HOT, {10, 10}, HotFill},
        {"BUTTON", BP_PUSHBUTTON, PBS_HOT, {0, 10}, Accent},
        {"BUTTON", BP_PUSHBUTTON, PBS_DISABLED, {10, 10}, RGB(204, 204, 204)},
        {"BUTTON", BP_GROUPBOX, GBS_NORMAL, {10, 10}, White},
        {"BUTTON", BP_GROUPBOX, GBS_NORMAL, {19, 10}, RGB(217, 217, 217)},
        {"EDIT", EP_EDITTEXT, ETS_FOCUSED, {0, 5}, Accent},
        {"EDIT", EP_EDITTEXT, ETS_DISABLED, {10, 10}, RGB(240, 240, 240)},
        {"COMBOBOX", CP_BORDER, CBB_HOT, {19, 19}, RGB(23, 23, 23)},
        {"COMBOBOX", CP_DROPDOWNBUTTON, CBXS_NORMAL, {0, 0}, White},  // no frame of its own
        {"SPIN", SPNP_UP, SPS_PRESSED, {1, 1}, RGB(204, 228, 247)},
        {"TAB", TABP_TABITEM, TIS_HOT, {10, 0}, RGB(126, 180, 234)},
        {"TAB", TABP_TABITEM, TIS_HOT, {10, 19}, RGB(216, 234, 249)},  // no line along its foot
        {"TAB", TABP_PANE, 0, {10, 19}, RGB(217, 217, 217)},
        {"WINDOW", WP_CAPTION, CS_ACTIVE, {10, 10}, White},
        {"WINDOW", WP_FRAMELEFT, FS_ACTIVE, {0, 10}, RGB(170, 170, 170)},
        {"WINDOW", WP_CLOSEBUTTON, CBS_HOT, {1, 1}, RGB(232, 17, 35)},
        {"WINDOW", WP_MINBUTTON, CBS_NORMAL, {1, 1}, White},  // no fill of its own
    };
    for (const auto& C : Cases) {
        Clear();
        ASSERT_EQ(Part(C.Class, C.Part, C.State, {0, 0, 20, 20}), S_OK) << C.Class << " " << C.Part;
        EXPECT_EQ(Px(C.At.X, C.At.Y), C.Expected) << C.Class << " part " << C.Part << " state " << C.State;
    }
    EXPECT_EQ(Part("BUTTON", 9, 1, {0, 0, 20, 20}), E_INVALIDARG) << "no such part";
}

TEST_F(TThemes, ArrowsAndSymbolsPointTheirWay) {
    const struct {
        const char* Class;
        int Part;
        RECT Heavy, Light;  // the half holding the arrow's broad side, and the other
    } Cases[] = {{"SPIN", SPNP_UP, {0, 10, 20, 20}, {0, 0, 20, 10}},
                 {"SPIN", SPNP_DOWN, {0, 0, 20, 10}, {0, 10, 20, 20}},
                 {"SPIN", SPNP_UPHORZ, {0, 0, 10, 20}, {10, 0, 20, 20}},
                 {"SPIN", SPNP_DOWNHORZ, {10, 0, 20, 20}, {0, 0, 10, 20}}};
    for (const auto& C : Cases) {
        Clear();
        Part(C.Class, C.Part, 1, {1, 1, 19, 19});
        EXPECT_GT(DarkIn(C.Heavy), DarkIn(C.Light)) << C.Class << " " << C.Part;
    }
    Clear();
    Part("COMBOBOX", CP_DROPDOWNBUTTON, CBXS_NORMAL, {0, 0, 20, 20});
    const RECT Chevron = InkBox();
    auto InkIn = [&](RECT R) { return R.Width() * R.Height() - CountIn(White, R); };
    EXPECT_GT(InkIn({0, Chevron.Top, 20, Chevron.Top + 1}), InkIn({0, Chevron.Bottom - 1, 20, Chevron.Bottom}))
        << "a chevron pointing down: wide above, a point below";
    Clear();
    Part("WINDOW", WP_CLOSEBUTTON, CBS_HOT, {0, 0, 20, 20});
    int Light = 0;
    for (int Y = 5; Y < 15; ++Y)
        for (int X = 5; X < 15; ++X) Light += GetGValue(Px(X, Y)) > 200;
    EXPECT_GT(Light, 8) << "a white cross on red";
    Clear();
    Part("WINDOW", WP_MINBUTTON, CBS_NORMAL, {0, 0, 20, 20});
    EXPECT_EQ(DarkIn({0, 0, 20, 9}), 0);
    EXPECT_GT(DarkIn({0, 9, 20, 11}), 6) << "a line across the middle";
}

TEST_F(TThemes, ThemeFontsGrowWithTheScreen) {
    HTHEME Caption = Theme("CompositedWindow::Window");
    for (auto [Dpi, Height] : {std::pair{96, -12}, {144, -18}, {192, -24}}) {
        GdiSetScreen(1920, 1080, Dpi);
        LOGFONT Font;
        ASSERT_EQ(Bind<TGetThemeSysFont>("GetThemeSysFont")(Caption, TMT_CAPTIONFONT, &Font), S_OK);
        EXPECT_EQ(Font.lfHeight, Height) << Dpi << " dpi";
    }
    GdiSetScreen(1920, 1080, 96);
}

TEST_F(TThemes, GlowTextHasAHaloAndThemeFontsAreTheSystems) {
    auto TextEx = Bind<TDrawThemeTextEx>("DrawThemeTextEx");
    HTHEME Caption = Theme("CompositedWindow::Window");
    LOGFONT Font;
    ASSERT_EQ(Bind<TGetThemeSysFont>("GetThemeSysFont")(Caption, TMT_CAPTIONFONT, &Font), S_OK);
    EXPECT_STREQ(Font.lfFaceName, "Segoe UI");
    EXPECT_EQ(Font.lfHeight, -12);
    HFONT Made = CreateFontIndirect(&Font);
    HGDIOBJ OldFont = SelectObject(Dc, Made);

    DTTOPTS Options;
    Options.dwFlags = DTT_TEXTCOLOR | DTT_GLOWSIZE | DTT_COMPOSITED;
    Options.crText = Black;
    for (int Glow : {0, 8}) {
        Clear(Black);
        Options.iGlowSize = Glow;
        RECT R{20, 10, 110, 50};
        ASSERT_EQ(TextEx(Caption, Dc, WP_CAPTION, CS_ACTIVE, "Glass", -1, DT_SINGLELINE | DT_VCENTER, &R, &Options), S_OK);
        const int Light = W * H - DarkIn({0, 0, W, H});
        if (Glow == 0) {
            EXPECT_EQ(Light, 0) << "black on black";
        } else {
            EXPECT_GT(Light, 100) << "a light halo around the black text";
        }
    }
    RECT Extent{};
    ASSERT_EQ(Bind<TGetThemeTextExtent>("GetThemeTextExtent")(Caption, Dc, WP_CAPTION, CS_ACTIVE, "Glass", -1,
                                                              DT_SINGLELINE, nullptr, &Extent),
              S_OK);
    SIZE Size;
    GetTextExtentPoint32(Dc, "Glass", 5, &Size);
    EXPECT_EQ(Extent.Width(), Size.cx);
    SelectObject(Dc, OldFont);
    DeleteObject(HGDIOBJ(Made));
}

TEST_F(TThemes, BufferedPaintingCopiesOrBlendsWhatWasPaintedInOneGo) {
    auto Begin = Bind<TBeginBufferedPaint>("BeginBufferedPaint");
    auto End = Bind<TEndBufferedPaint>("EndBufferedPaint");
    auto SetAlpha = Bind<TBufferedPaintSetAlpha>("BufferedPaintSetAlpha");
    ASSERT_EQ(Bind<TBufferedPaintInit>("BufferedPaintInit")(), S_OK);
    HBRUSH Red = CreateSolidBrush(RGB(255, 0, 0));
    RECT Area{10, 10, 30, 30}, Half{10, 10, 20, 20};

    auto PaintHalfRed = [&](BP_PAINTPARAMS* Params, bool Opaque, BOOL Update) {
        Clear();
        HDC Buffer = nullptr;
        HPAINTBUFFER B = Begin(Dc, &Area, BPBF_TOPDOWNDIB, Params, &Buffer);
        ASSERT_NE(B, nullptr);
        FillRect(Buffer, &Half, Red);  // in the target's coordinates
        EXPECT_EQ(Px(12, 12), White) << "nothing reaches the target before the end";
        if (Opaque) {
            EXPECT_EQ(SetAlpha(B, nullptr, 255), S_OK);
        }
        EXPECT_EQ(End(B, Update), S_OK);
        EXPECT_EQ(End(B, Update), E_INVALIDARG) << "ended once";
    };
    PaintHalfRed(nullptr, true, TRUE);
    EXPECT_EQ(Px(12, 12), RGB(255, 0, 0));
    EXPECT_EQ(Px(25, 25), Black) << "the cleared buffer, made opaque";
    EXPECT_EQ(Px(5, 5), White) << "outside the buffer";

    PaintHalfRed(nullptr, true, FALSE);
    EXPECT_EQ(Px(12, 12), White) << "not copied back";

    BLENDFUNCTION Blend;
    Blend.AlphaFormat = AC_SRC_ALPHA;
    BP_PAINTPARAMS Params;
    Params.pBlendFunction = &Blend;
    PaintHalfRed(&Params, false, TRUE);
    EXPECT_EQ(Px(12, 12), RGB(255, 0, 0));
    EXPECT_EQ(Px(25, 25), White) << "blended, the untouched buffer is transparent";

    HDC Buffer = Dc;
    RECT Empty{5, 5, 5, 9};
    EXPECT_EQ(Begin(Dc, &Empty, BPBF_TOPDOWNDIB, nullptr, &Buffer), nullptr);
    EXPECT_EQ(Buffer, nullptr);
    DeleteObject(HGDIOBJ(Red));
    EXPECT_EQ(Bind<TBufferedPaintUnInit>("BufferedPaintUnInit")(), S_OK);
}

TEST_F(TThemes, EveryPartInEveryStateToPng) {
    const struct {
        const char* Class;
        std::vector<int> Parts;
        int States, Width, Height;
    } Rows[] = {{"BUTTON", {BP_PUSHBUTTON}, 5, 60, 23},
                {"BUTTON", {BP_CHECKBOX}, 12, 20, 20},
                {"BUTTON", {BP_RADIOBUTTON}, 8, 20, 20},
                {"COMBOBOX", {CP_BORDER, CP_DROPDOWNBUTTON, CP_READONLY}, 4, 40, 21},
                {"SPIN", {SPNP_UP, SPNP_DOWN, SPNP_UPHORZ, SPNP_DOWNHORZ}, 4, 17, 17},
                {"EDIT", {EP_EDITTEXT}, 8, 40, 21},
                {"TAB", {TABP_TABITEM}, 5, 50, 21},
                {"WINDOW", {WP_MINBUTTON, WP_MAXBUTTON, WP_RESTOREBUTTON, WP_CLOSEBUTTON, WP_HELPBUTTON}, 4, 27, 20}};
    Open(800, 330);
    Clear(RGB(240, 240, 240));
    int Y = 4;
    for (const auto& Row : Rows) {
        int X = 4;
        for (int P : Row.Parts)
            for (int State = 1; State <= Row.States; ++State, X += Row.Width + 4)
                EXPECT_EQ(Part(Row.Class, P, State, {X, Y, X + Row.Width, Y + Row.Height}), S_OK)
                    << Row.Class << " " << P << "/" << State;
        Y += Row.Height + 8;
    }
    Part("TAB", TABP_PANE, 0, {4, Y, 300, Y + 40});
    Part("WINDOW", WP_CAPTION, CS_ACTIVE, {320, Y, 620, Y + 24});
    DTTOPTS Options;
    Options.dwFlags = DTT_TEXTCOLOR | DTT_GLOWSIZE | DTT_COMPOSITED;
    Options.iGlowSize = 10;
    RECT Text{330, Y, 620, Y + 24};
    Bind<TDrawThemeTextEx>("DrawThemeTextEx")(Theme("CompositedWindow::Window"), Dc, WP_CAPTION, CS_ACTIVE,
                                              "Caption on glass", -1, DT_SINGLELINE | DT_VCENTER, &Text, &Options);
    EXPECT_TRUE(GdiWritePng(Bitmap, SHIPWRIGHT_BINARY_DIR "/themed-parts.png"));
}

}  // namespace
