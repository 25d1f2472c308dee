// Pixels of the bar (panel backgrounds, splitters, grip, frame, disabled text) and the unit's
// drawing routines (gradients, blends, the text routine and path shortening).
#include <algorithm>
#include <functional>

#include "pages/PageColors.h"
#include "platform/gdi/GdiSurface.h"
#include "platform/win/Library.h"
#include "tests/pages/StatusBarFixture.h"

using namespace VazOfficeStatusBar;
using enum TVazOfficeStatusPanelStyle;

namespace {

constexpr TColor Border = 0x804000, Light = 0xE0E0E0, Dark = 0x909090, Hot = 0x40C0FF, Down = 0x2080FF;

// A bar on the form whose internal styler shows flat, known colours.
class PaintTest : public StatusBarTest {
protected:
    TVazOfficeStatusBar* FlatBar(std::initializer_list<Integer> Widths) {
        TVazOfficeStatusBar* Bar = AddBar(Widths);
        Styler = dynamic_cast<TCustomVazOfficeStatusBarStyler*>(Bar->FindComponent("InternalStyler"));
        Styler->SetBorderColor(Border);
        for (TVistaBackground* S : {Styler->PanelAppearanceLight(), Styler->PanelAppearanceDark()}) {
            const TColor C = S == Styler->PanelAppearanceLight() ? Light : Dark;
            S->SetColor(C), S->SetColorTo(C), S->SetColorMirror(clNone);
            S->SetColorHot(Hot), S->SetColorHotTo(Hot), S->SetColorMirrorHot(clNone), S->SetBorderColorHot(clNone);
            S->SetColorDown(Down), S->SetColorDownTo(Down), S->SetColorMirrorDown(clNone), S->SetBorderColorDown(clNone);
        }
        ProcessPendingMessages();
        return Bar;
    }
    TCustomVazOfficeStatusBarStyler* Styler = nullptr;
};

Integer Brightness(COLORREF C) { return GetRValue(C) + GetGValue(C) + GetBValue(C); }

}  // namespace

TEST_F(PaintTest, PanelBackgroundsFrameAndSplitters) {
    TVazOfficeStatusBar* Bar = FlatBar({100, 100, 100});
    Bar->Panels()->Items(1)->SetAppearanceStyle(TPanelAppearanceStyle::psDark);
    const Integer W = Bar->Width(), H = Bar->Height();
    EXPECT_EQ(Pixel(Bar, 50, 9), COLORREF(Light));
    EXPECT_EQ(Pixel(Bar, 150, 9), COLORREF(Dark));
    EXPECT_EQ(Pixel(Bar, 0, 9), COLORREF(Border)) << "frame left";
    EXPECT_EQ(Pixel(Bar, 50, H - 1), COLORREF(Border)) << "frame bottom";
    EXPECT_EQ(Pixel(Bar, W - 1, 9), COLORREF(Border)) << "frame right";
    EXPECT_EQ(Pixel(Bar, 50, 0), ColorToRGB(BlendColors(Border, 0xFFFFFF, 80))) << "a lighter top line";

    // The splitter at x = 100: lighter at both ends, the panel's own colour in the middle.
    const Integer Mid = (H - 1) / 2;
    EXPECT_GT(Brightness(Pixel(Bar, 100, 2)), Brightness(Pixel(Bar, 100, Mid)));
    EXPECT_GT(Brightness(Pixel(Bar, 100, H - 3)), Brightness(Pixel(Bar, 100, Mid)));
    EXPECT_GT(Brightness(Pixel(Bar, 101, Mid)), Brightness(Pixel(Bar, 100, Mid))) << "the inner column is lighter";
    EXPECT_EQ(Pixel(Bar, 102, Mid), COLORREF(Dark)) << "the fill starts after the splitter";
    EXPECT_EQ(Pixel(Bar, 1, 2), COLORREF(Light)) << "no splitter before the first panel";

    Bar->SetShowSplitter(false);
    EXPECT_EQ(Pixel(Bar, 100, 2), COLORREF(Dark));
}

TEST_F(PaintTest, ButtonPanelsShowHotAndPressedColours) {
    TVazOfficeStatusBar* Bar = FlatBar({100, 100, 100});
    Bar->Panels()->Items(1)->SetButton(true);
    TestMouseMove(At(Bar, 50, 9));
    EXPECT_EQ(Pixel(Bar, 50, 9), COLORREF(Light)) << "not a button";
    TestMouseMove(At(Bar, 150, 9));
    EXPECT_EQ(Pixel(Bar, 150, 9), COLORREF(Hot));
    TestMouseDown(At(Bar, 150, 9));
    EXPECT_EQ(Pixel(Bar, 150, 9), COLORREF(Down));
    TestMouseMove(At(Bar, 250, 9));
    TestMouseUp(At(Bar, 250, 9));
    EXPECT_EQ(Pixel(Bar, 150, 9), COLORREF(Light)) << "released elsewhere";
    TestMouseMove(At(Bar, 150, 9));
    TestMouseDown(At(Bar, 150, 9));
    Bar->Perform(CM_MOUSELEAVE);
    EXPECT_EQ(Pixel(Bar, 150, 9), COLORREF(Light)) << "leaving the bar releases both looks";
    TestMouseUp(At(Bar, 150, 9));
}

TEST_F(PaintTest, SizeGripSquaresAndTheirShadow) {
    TVazOfficeStatusBar* Bar = FlatBar({100});
    const Integer L = Bar->Width() - 18, B = Bar->Height() - 1;
    const COLORREF Shadow = ColorToRGB(BlendColors(Dark, 0xFFFFFF, 50));
    for (TPoint P : {TPoint{L + 5, B - 4}, TPoint{L + 13, B - 4}, TPoint{L + 9, B - 8}, TPoint{L + 13, B - 12}}) {
        EXPECT_EQ(Pixel(Bar, P.X + 1, P.Y + 1), Shadow) << P.X << "," << P.Y;
        EXPECT_EQ(Pixel(Bar, P.X - 1, P.Y - 1), COLORREF(Border)) << P.X << "," << P.Y;
    }
    EXPECT_EQ(Pixel(Bar, L + 7, B - 8), COLORREF(Light)) << "no square there";

    Form->SetBorderStyle(TFormBorderStyle::bsSingle);
    EXPECT_FALSE(Bar->IsSizeGripVisible());
    EXPECT_EQ(Pixel(Bar, L + 14, B - 3), COLORREF(Light));
}

TEST_F(PaintTest, FlatLookDropsFrameSplittersAndTheGripShadow) {
    TVazOfficeStatusBar* Bar = FlatBar({100, 100});
    TColorTones Tones = ClearTones();
    Tones.Background = {0xF0F0F0, 0x3060A0, 0x000000};
    Tones.Foreground = {0xD0D0D0, 0x3060A0, 0x000000};
    Bar->SetColorTones(Tones);
    const Integer L = Bar->Width() - 18, B = Bar->Height() - 1;
    EXPECT_EQ(Pixel(Bar, 50, 9), COLORREF(0xF0F0F0));
    EXPECT_EQ(Pixel(Bar, 0, 9), COLORREF(0xF0F0F0)) << "no frame";
    EXPECT_EQ(Pixel(Bar, 99, 9), COLORREF(0x3060A0)) << "a line in the border colour between panels";
    EXPECT_EQ(Pixel(Bar, 100, 2), COLORREF(0xF0F0F0)) << "no splitter";
    EXPECT_EQ(Pixel(Bar, L + 6, B - 3), COLORREF(0xF0F0F0)) << "no grip shadow";
    EXPECT_EQ(Pixel(Bar, L + 4, B - 5), COLORREF(0x3060A0));
    Bar->SetColorTones(ClearTones());
    EXPECT_EQ(Pixel(Bar, 0, 9), COLORREF(0x3060A0)) << "the frame again";
}

TEST_F(PaintTest, DisabledTextIsGreyOnBothTextPaths) {
    TVazOfficeStatusBar* Bar = FlatBar({200});
    Styler->PanelAppearanceLight()->SetTextColor(clRed);
    TVazOfficeStatusPanel* P = Bar->Panels()->Items(0);
    P->SetText("WWWWWW");
    P->SetEnabled(false);
    for (TAntiAlias AA : {TAntiAlias::aaNone, TAntiAlias::aaAntiAlias}) {
        Bar->SetAntiAlias(AA);
        Integer Darkest = 0xFF, Coloured = 0;
        for (Integer X = 2; X < 80; ++X)
            for (Integer Y = 2; Y < 17; ++Y) {
                const COLORREF C = Pixel(Bar, X, Y);
                Darkest = std::min<Integer>(Darkest, GetRValue(C));
                Coloured += GetRValue(C) != GetGValue(C) || GetGValue(C) != GetBValue(C);
            }
        EXPECT_GE(Darkest, 0x80) << int(AA);
        EXPECT_LE(Darkest, AA == TAntiAlias::aaNone ? 0x80 : 0x90) << "anti-aliased edges may stay lighter";
        EXPECT_EQ(Coloured, 0) << "grey whatever the set says";
    }
}

// A panel hands the text layer no more of its text than it can show, and a text of a megabyte
// looks as its first kilobytes do: words, bytes of no valid sequence, empty tags, or a tag never
// closed.
TEST_F(PaintTest, AHugeTextIsDrawnAsFarAsItCanShow) {
    TVazOfficeStatusBar* Bar = FlatBar({200});
    TVazOfficeStatusPanel* P = Bar->Panels()->Items(0);
    const auto Pixels = [&] {
        std::vector<COLORREF> Shown;
        for (Integer Y = 0; Y < Bar->Height(); ++Y)
            for (Integer X = 0; X < 200; ++X) Shown.push_back(Pixel(Bar, X, Y));
        return Shown;
    };
    const std::pair<String, String> Fills[] = {
        {"<b>Ready</b> ", "Downloading the update "}, {"Ready ", "\x80"}, {"Ready ", "<b></b>"}, {"Ready <", "W"}};
    for (const auto& [Start, Fill] : Fills) {
        String Huge = Start;
        while (Huge.size() < 1000000) Huge += Fill;
        for (TVazOfficeStatusPanelStyle Style : {psHTML, psText, psEllipsText, psImage}) {
            for (TAntiAlias AA : {TAntiAlias::aaNone, TAntiAlias::aaClearType}) {
                P->SetStyle(Style);
                Bar->SetAntiAlias(AA);
                P->SetText(Huge.substr(0, 4000));
                const auto Shown = Pixels();
                P->SetText(Huge);
                GdiResetLongestText();
                Bar->Repaint();
                EXPECT_LE(GdiLongestText(), 4000u) << Fill << " " << int(Style) << " " << int(AA);
                EXPECT_EQ(Pixels(), Shown) << Fill << " " << int(Style) << " " << int(AA);
            }
            P->SetAutoSize(true);  // nor is more measured for the panel's width
            GdiResetLongestText();
            P->SetText(Huge + "!");
            EXPECT_LT(GdiLongestText(), Huge.size() / 10) << Fill << " " << int(Style);
            P->SetAutoSize(false);
        }
    }
}

TEST_F(PaintTest, RibbonFormCornersBeforeVistaOnly) {
    TVazOfficeStatusBar* Bar = FlatBar({100});
    const Integer W = Bar->Width(), H = Bar->Height();
    RibbonFormQuery() = [](TWinControl*, TColor& Caption) {
        Caption = 0x0000C0;
        return true;
    };
    Bar->Invalidate();
    EXPECT_EQ(Pixel(Bar, 1, H - 3), COLORREF(Light)) << "Vista and later draw none";
    SetLibraryExportHidden("kernel32", "GetLocaleInfoEx", true);
    Bar->Invalidate();
    EXPECT_EQ(Pixel(Bar, 1, H - 3), COLORREF(0x0000C0));
    EXPECT_EQ(Pixel(Bar, W - 2, H - 3), COLORREF(0x0000C0));
    EXPECT_EQ(Pixel(Bar, 5, H - 2), COLORREF(Light)) << "the inner line is 3 long";
    RibbonFormQuery() = nullptr;
    RestoreLibraries();
}

// ---------------------------------------------------------------------------------------------
// Drawing routines

TEST(StatusBarDrawing, BlendColorsMixesPerChannel) {
    struct TCase {
        TColor A, B;
        Integer Percent;
        COLORREF Result;
    };
    const TCase Cases[] = {{0xFF0000, 0x0000FF, 100, 0xFF0000}, {0xFF0000, 0x0000FF, 120, 0xFF0000},
                           {0xFF0000, 0x0000FF, 0, 0x0000FF},   {0xFF0000, 0x0000FF, 50, 0x800080},
                           {0x000000, 0xFFFFFF, 70, 0x4D4D4D},  {clBtnFace, clBtnFace, 50, ColorToRGB(clBtnFace)}};
    for (const TCase& C : Cases) EXPECT_EQ(COLORREF(BlendColors(C.A, C.B, C.Percent)), C.Result) << C.Percent;
}

TEST(StatusBarDrawing, GradientsBandTheirColours) {
    TBitmap B(40, 20);
    TCanvas* C = B.Canvas();
    DrawGradientRect(C, clRed, clBlue, 0, Rect(0, 0, 40, 20), true);
    EXPECT_EQ(ColorToRGB(C->Pixels(39, 10)), ColorToRGB(clRed)) << "0 steps: one band";
    DrawGradientRect(C, clBlack, clWhite, 4, Rect(0, 0, 40, 20), false);
    EXPECT_EQ(ColorToRGB(C->Pixels(5, 0)), COLORREF(0));
    EXPECT_EQ(ColorToRGB(C->Pixels(5, 19)), COLORREF(0xBFBFBF)) << "the last band stops a step short";
    C->Brush()->SetColor(clWhite);
    C->FillRect(Rect(0, 0, 40, 20));
    DrawGradientRect(C, clRed, clBlue, 4, Rect(3, 0, 3, 20), false);
    EXPECT_EQ(ColorToRGB(C->Pixels(3, 0)), ColorToRGB(clRed)) << "a column drawn as lines";
    EXPECT_NE(ColorToRGB(C->Pixels(3, 19)), ColorToRGB(clWhite));
    EXPECT_EQ(ColorToRGB(C->Pixels(4, 10)), ColorToRGB(clWhite));

    DrawMirrorGradientRect(C, Rect(0, 0, 40, 20), clRed, clRed, clBlue, clBlue, true, clLime, true);
    EXPECT_EQ(ColorToRGB(C->Pixels(5, 5)), ColorToRGB(clRed));
    EXPECT_EQ(ColorToRGB(C->Pixels(5, 15)), ColorToRGB(clBlue));
    EXPECT_EQ(ColorToRGB(C->Pixels(0, 5)), ColorToRGB(clLime));
}

TEST(StatusBarDrawing, CropPathFrontDropsOneFolderAtATime) {
    const std::pair<const char*, const char*> Steps[] = {
        {"\\a\\b\\c\\", "\\...\\b\\c\\"}, {"\\...\\b\\c\\", "\\...\\c\\"}, {"\\...\\c\\", "\\...\\"},
        {"/a/b/", "/.../b/"},             {"a\\b\\", "...\\b\\"},           {"\\", ""},
        {"", ""},                         {"abc", ""}};
    for (auto [From, To] : Steps) {
        String Path = From;
        CropPathFront(Path);
        EXPECT_EQ(Path, To) << From;
    }
}

// The cut holds every text to the room of the box, linearly: stray bytes count as the characters
// they show and tags as their bytes, while a text that fits is kept whole.
TEST(StatusBarDrawing, TheShowableStartOfAnyTextIsBounded) {
    TBitmap B(1, 1);
    TCanvas* C = B.Canvas();
    const TRect Box = Rect(0, 0, 200, 20);
    const size_t Characters = GdiShowableCharacters(std::abs(C->Font()->Height()), Box.Width(), Box.Height());
    const String Short = "<b>Ready</b> <a href=\"https://example.com/notes\">notes</a> <font color=\"#FF0000\">\xC3\xA9</font>";
    EXPECT_EQ(ShowableText(Short, true, C, Box), Short);
    for (const String& Fill : std::vector<String>{"W", "\x80", "\xE2\x82", "<b></b>", "<", "<a href=\"" + String(10000, 'x') + "\">x</a>"}) {
        String Huge = "Ready ";
        while (Huge.size() < 2000000) Huge += Fill;
        for (bool Markup : {true, false}) {
            const String Cut = ShowableText(Huge, Markup, C, Box);
            EXPECT_LE(Cut.size(), 5 * Characters) << Fill.substr(0, 10) << " " << Markup;
            EXPECT_EQ(Cut, Huge.substr(0, Cut.size()));
        }
    }
}

TEST(StatusBarDrawing, FitPathTextTriesShorterFoldersUntilOneFits) {
    TBitmap B(1, 1);
    TCanvas* C = B.Canvas();
    // Folder names wider than "..." so that each step is narrower than the one before.
    for (const auto& Sequence :
         {std::vector<String>{"C:\\alpha\\beta\\gamma\\file.txt", "C:\\...\\beta\\gamma\\file.txt",
                              "C:\\...\\gamma\\file.txt", "C:\\...\\file.txt", "...\\file.txt", "file.txt"},
          std::vector<String>{"/home/alpha/beta/file.txt", "/.../alpha/beta/file.txt", "/.../beta/file.txt",
                              "/.../file.txt", ".../file.txt", "file.txt"}})
        for (const String& Expected : Sequence)
            EXPECT_EQ(FitPathText(Sequence.front(), C, C->TextWidth(Expected)), Expected);
    EXPECT_EQ(FitPathText("C:\\a\\b\\c\\file.txt", C, 1), "file.txt") << "the name stays whole";
}

TEST(StatusBarDrawing, TextThatDoesNotFitEndsInDots) {
    const String Text = "A status text far too long";
    for (TAntiAlias AA : {TAntiAlias::aaClearType, TAntiAlias::aaNone}) {
        const auto Drawn = [&](const String& S) {
            TBitmap B(200, 20);
            B.Canvas()->Brush()->SetColor(clWhite);
            B.Canvas()->FillRect(Rect(0, 0, 200, 20));
            B.Canvas()->Brush()->SetStyle(TBrushStyle::bsClear);
            B.Canvas()->Font()->SetName("Tahoma");
            TRect Out;
            DrawGDIPText(B.Canvas(), TAlignment::taLeftJustify,
                         {TTextFormats::tfEndEllipsis, TTextFormats::tfSingleLine, TTextFormats::tfVerticalCenter},
                         Rect(0, 0, 80, 20), S, B.Canvas()->Font(), true, true, AA, true, false, Out);
            return B.Pixels32();
        };
        const auto Shortened = Drawn(Text);
        bool Found = false;
        for (size_t N = Text.size() - 1; N > 0 && !Found; --N) Found = Drawn(Text.substr(0, N) + "...") == Shortened;
        EXPECT_TRUE(Found) << int(AA);
        EXPECT_EQ(Drawn(String(1000000, 'W')), Drawn(String(2000000, 'W'))) << "cut to the same start";
    }
}

// A bar of many panels draws only those its paint reaches: a full repaint the ones on the bar, a
// changed text its own panel.
TEST_F(PaintTest, OnlyPanelsThePaintReachesAreDrawn) {
    auto* Bar = AddBar(std::initializer_list<Integer>{}, psOwnerDraw);
    for (Integer I = 0; I < 100; ++I) {
        TVazOfficeStatusPanel* P = Bar->Panels()->Add();
        P->SetWidth(50);
        P->SetStyle(psOwnerDraw);
    }
    std::vector<Integer> Drawn;
    Bar->OnDrawPanel = [&](TVazOfficeStatusBar*, TVazOfficeStatusPanel* Panel, const TRect&) { Drawn.push_back(Panel->Index()); };
    ProcessPendingMessages();
    Drawn.clear();
    Bar->Repaint();
    const Integer OnBar = (Bar->Width() + 49) / 50;
    ASSERT_EQ(Integer(Drawn.size()), OnBar);
    EXPECT_EQ(Drawn.back(), OnBar - 1);
    Drawn.clear();
    Bar->Panels()->Items(3)->SetText("Ready");
    EXPECT_EQ(Drawn, std::vector<Integer>{3});
    Drawn.clear();
    Bar->Panels()->Items(90)->SetText("Ready");
    EXPECT_TRUE(Drawn.empty()) << "past the end of the bar";
}

// A panel narrower than nothing lays the panels after it back to the left, so a walk over the
// panels cannot stop at the first one past the bar's end while such a panel is there, however it
// came into the bar; the last panel here is back on the bar and must be drawn and repainted.
TEST_F(PaintTest, APanelNarrowerThanNothingBringsTheNextOnesBackOntoTheBar) {
    const auto WithWidths = [](TVazOfficeStatusPanels* Panels, std::initializer_list<Integer> Widths) {
        for (Integer W : Widths) {
            TVazOfficeStatusPanel* P = Panels->Add();
            P->SetWidth(W);
            P->SetStyle(psOwnerDraw);
        }
    };
    TVazOfficeStatusPanels Elsewhere(nullptr);
    const std::vector<std::pair<const char*, std::function<void(TVazOfficeStatusBar*)>>> Roads = {
        {"width set", [&](TVazOfficeStatusBar* Bar) { WithWidths(Bar->Panels(), {400, 400, -500, 50}); }},
        {"one of two deleted",
         [&](TVazOfficeStatusBar* Bar) {
             WithWidths(Bar->Panels(), {400, 400, -250, -250, 50});
             Bar->Panels()->Delete(2);
         }},
        {"assigned",
         [&](TVazOfficeStatusBar* Bar) {
             Elsewhere.Clear();
             WithWidths(&Elsewhere, {400, 400, -500, 50});
             Bar->SetPanels(&Elsewhere);
         }},
        {"moved in",
         [&](TVazOfficeStatusBar* Bar) {
             WithWidths(Bar->Panels(), {400, 400, 50});
             Elsewhere.Clear();
             WithWidths(&Elsewhere, {-500});
             TVazOfficeStatusPanel* Moved = Elsewhere.Items(0);
             Moved->SetCollection(Bar->Panels());
             Moved->SetIndex(2);
         }},
    };
    for (const auto& [Road, Make] : Roads) {
        auto* Bar = AddBar();
        Make(Bar);
        std::vector<Integer> Drawn;
        Bar->OnDrawPanel = [&](TVazOfficeStatusBar*, TVazOfficeStatusPanel* Panel, const TRect&) { Drawn.push_back(Panel->Index()); };
        const Integer Back = Bar->Panels()->Count() - 1;
        ASSERT_LT(Bar->Panels()->Items(Back)->Rect().Left, Bar->Width()) << Road;
        const auto DrawnBack = [&] { return std::find(Drawn.begin(), Drawn.end(), Back) != Drawn.end(); };
        Bar->Repaint();
        EXPECT_TRUE(DrawnBack()) << Road;
        Drawn.clear();
        Bar->Panels()->Items(Back)->SetText("Ready");
        EXPECT_TRUE(DrawnBack()) << Road << ": its change";
        Bar->OnDrawPanel = nullptr;
        delete Bar;
    }
}
