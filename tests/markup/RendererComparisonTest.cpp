// The same markup through the GDI renderer and the GDI+ renderer, side by side in one PNG to look
// at; the two lay it out alike.
#include <gtest/gtest.h>

#include "markup/HTMLDraw.h"
#include "markup/HTMLDrawGDIP.h"
#include "platform/forms/PngImage.h"
#include "tests/support/TempFolder.h"

namespace {

// Tags both renderers know.
const char* const Sample =
    "<b>Release notes</b> with <i>italics</i>, <u>underline</u>, <s>strike</s> and "
    "<font bgcolor=\"clyellow\">marked</font> text.<br>"
    "<font color=\"clnavy\" size=\"12\">Navy, 12 pt</font> and <a href=\"https://example.org\">a link</a>."
    "<ul><li>Faster downloads<li type=\"square\" color=\"clred\">Smaller <b>cabinets</b>"
    "<ul><li>second level</ul></ul><br>"
    "Water is H<sub>2</sub>O, E = mc<sup>2</sup> &copy; &euro;<br>"
    "<sh>Shadowed</sh> <e>mispeled</e> <hi>highlight</hi><br>"
    "<p align=\"right\">right aligned</p>";

constexpr Integer Width = 300, Height = 220;

struct TSizes {
    Integer X = 0, Y = 0;
};

TSizes DrawGDI(TCanvas* Canvas, const TRect& R, const String& Text = Sample) {
    String Anchor, Plain, Title;
    TSizes S;
    Integer Links = 0, Link = -1;
    TRect LinkRect{};
    DrawHTMLText(Canvas, Text, R, nullptr, -1, -1, -1, -1, 1, false, false, false, false, true, false, true, false,
                 1.0, clBlue, clNone, clNone, clGray, Anchor, Plain, Title, S.X, S.Y, Links, Link, LinkRect, nullptr,
                 nullptr, 0, TBiDiMode::bdLeftToRight, clHighlight, clHighlightText, {});
    return S;
}

TSizes DrawGDIP(TCanvas* Canvas, TFont* Font, const TRect& R, const String& Text = Sample) {
    TGPGraphics Graphics(Canvas->Handle());
    String Anchor, Plain, Title;
    TSizes S;
    Integer Links = 0, Link = -1;
    TRect LinkRect{};
    DrawHTMLTextGDIP(&Graphics, Font, Text, R, nullptr, -1, -1, -1, -1, 1, false, false, false, false, true, false,
                     true, 1.0, clBlue, clNone, clNone, clGray, Anchor, Plain, Title, S.X, S.Y, Links, Link, LinkRect,
                     nullptr, nullptr, 0);
    return S;
}

}  // namespace

TEST(MarkupRenderers, SampleReadsAlikeInBothRenderers) {
    TBitmap Sheet(2 * Width + 12, Height + 24);
    TCanvas* Canvas = Sheet.Canvas();
    Canvas->Brush()->SetColor(clWhite);
    Canvas->FillRect(Rect(0, 0, Sheet.Width(), Sheet.Height()));
    Canvas->Font()->SetName("Arial");
    Canvas->Font()->SetSize(10);
    Canvas->Font()->SetColor(clGray);
    Canvas->TextOut(4, 2, "GDI");
    Canvas->TextOut(Width + 16, 2, "GDI+");
    Canvas->Pen()->SetColor(clSilver);
    Canvas->MoveTo(Width + 6, 0);
    Canvas->LineTo(Width + 6, Sheet.Height());
    Canvas->Font()->SetColor(clBlack);
    TFont Font;
    Font.Assign(Canvas->Font());

    const TSizes GDI = DrawGDI(Canvas, Rect(4, 20, 4 + Width - 8, 20 + Height));
    Canvas->Font()->Assign(&Font);
    Canvas->Brush()->SetColor(clWhite);
    const TSizes GDIP = DrawGDIP(Canvas, &Font, Rect(Width + 16, 20, 2 * Width + 4, 20 + Height));
    TPngImage Png;
    Png.Assign(&Sheet);
    Png.SaveToFile(SHIPWRIGHT_BINARY_DIR "/markup-gdi-and-gdip.png");

    // GDI+ lines are a little taller: its font height holds the face's line gap.
    EXPECT_NEAR(GDIP.Y, GDI.Y, GDI.Y / 5) << "the same lines, of about the same height";
    EXPECT_NEAR(GDIP.X, GDI.X, GDI.X / 10) << "the widest line about as wide";
}

TEST(MarkupRenderers, ShellIconsOfFilesAndOfTheirNamesAreDrawn) {
    TTempFolder Folder;
    Folder.Write("notes.txt", "x");
    const String Sources[] = {"lsys:" + Folder.File("notes.txt"), "ssys:" + Folder.File("missing.zip"), "ssys:0"};
    for (bool GDIPlus : {false, true})
        for (const String& Source : Sources) {
            TBitmap Surface(60, 40);
            TCanvas* Canvas = Surface.Canvas();
            Canvas->Brush()->SetColor(clWhite);
            Canvas->FillRect(Rect(0, 0, 60, 40));
            TFont Font;
            const String Text = "<img src=\"" + Source + "\">";
            const TSizes Size = GDIPlus ? DrawGDIP(Canvas, &Font, Rect(0, 0, 60, 40), Text)
                                        : DrawGDI(Canvas, Rect(0, 0, 60, 40), Text);
            const Integer Icon = Source[0] == 'l' ? 32 : 16;
            EXPECT_GE(Size.Y, Icon) << Source << (GDIPlus ? " through GDI+" : "");
            Integer Ink = 0;
            for (Integer Y = 0; Y < Icon; ++Y)
                for (Integer X = 0; X < Icon + 2; ++X) Ink += Canvas->Pixels(X, Y) != clWhite;
            EXPECT_GT(Ink, Icon * Icon / 8) << Source << (GDIPlus ? " through GDI+" : "");
        }
}
