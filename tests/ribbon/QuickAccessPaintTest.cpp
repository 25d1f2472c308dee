// The toolbar's own paint in each branch and the small buttons, by pixels.
#include <memory>

#include "ribbon/VazToolBarStylers.h"
#include "tests/ribbon/QuickAccessFixture.h"

namespace {

// The control as it paints itself, on white.
std::unique_ptr<TBitmap> Snapshot(TWinControl* Control) {
    auto Bitmap = std::make_unique<TBitmap>(Control->Width(), Control->Height());
    Bitmap->Canvas()->Brush()->SetColor(clWhite);
    Bitmap->Canvas()->FillRect(TRect(0, 0, Control->Width(), Control->Height()));
    Control->PaintTo(Bitmap->Canvas()->Handle(), 0, 0);
    return Bitmap;
}

TColor PixelOf(const std::unique_ptr<TBitmap>& B, Integer X, Integer Y) { return B->Canvas()->Pixels(X, Y) & 0xFFFFFF; }

}  // namespace

TEST_F(QuickAccessTest, FlatLookFillsWithItsColourAndDrawsItsSeparators) {
    Pager->FItones = true;
    Pager->FGroupStyle = TGroupStyle::gsOffice2016;
    Bar->SetColor(TColor(0x00D0E0F0));
    ASSERT_TRUE(Bar->IsFlatStyle());
    auto Plain = Snapshot(Bar);
    const Integer Left = Bar->GetBarRect().Left + 22, Right = Bar->GetBarRect().Right - (14 + 2) - 3;
    EXPECT_EQ(PixelOf(Plain, 3, 3), TColor(0x00D0E0F0));
    EXPECT_EQ(PixelOf(Plain, Left, 10), clGray);
    EXPECT_NE(PixelOf(Plain, Right, 10), clSilver) << "fewer than 3 controls: left separator only";
    for (Integer I = 0; I < 3; ++I) AddButton(12);
    auto Full = Snapshot(Bar);
    const Integer Right3 = Bar->GetBarRect().Right - (14 + 2) - 3;
    EXPECT_EQ(PixelOf(Full, Right3, 10), clSilver);
    Pager->FItones = false;
}

// The flat look wins over glass and over full size.
TEST_F(QuickAccessTest, FlatLookWinsOverFullSizeAndGlass) {
    Pager->FItones = true;
    Pager->FGroupStyle = TGroupStyle::gsOffice2013;
    Bar->SetColor(TColor(0x00A0B0C0));
    Bar->SetFullSize(true);
    Bar->FIsAeroVista = true;
    auto B = Snapshot(Bar);
    EXPECT_EQ(PixelOf(B, 3, 3), TColor(0x00A0B0C0));
    Bar->FIsAeroVista = false;
    Pager->FItones = false;
}

TEST_F(QuickAccessTest, FullSizeStripWithoutSecondColourIsAPlainOutlinedRectangle) {
    TQATAppearance* Q = Pager->CurrentToolBarStyler()->QATAppearance();
    Q->SetFullSizeColor(TColor(0x00C0FFC0));
    Q->SetFullSizeColorTo(clNone);
    Q->SetBorderColor(TColor(0x00000080));
    Bar->SetFullSize(true);
    auto B = Snapshot(Bar);
    EXPECT_EQ(PixelOf(B, 0, 5), TColor(0x00000080));
    EXPECT_EQ(PixelOf(B, 5, 5), TColor(0x00C0FFC0));
    EXPECT_EQ(PixelOf(B, 5, 1), TColor(0x00C0FFC0)) << "no light line";
}

TEST_F(QuickAccessTest, ClassicCaptionShapeFillsWithTheGradientBetweenItsEnds) {
    TQATAppearance* Q = Pager->CurrentToolBarStyler()->QATAppearance();
    Q->SetColor(TColor(0x00FF0000));
    Q->SetColorTo(TColor(0x00FF0000));
    AddButton(8);
    auto B = Snapshot(Bar);
    const TRect R = Bar->GetBarRect();
    EXPECT_EQ(PixelOf(B, R.Left + Bar->Height(), R.Top + 4), TColor(0x00FF0000));
    // Left of the concave cut the pager shows through.
    EXPECT_NE(PixelOf(B, R.Left + 1, R.Top + Bar->Height() / 2), TColor(0x00FF0000));
}

// A styler whose looks cut the toolbar's left end one pixel deeper.
class TSharpCurveStyler : public TVazToolBarOfficeStyler {
public:
    using TVazToolBarOfficeStyler::TVazToolBarOfficeStyler;
    void SetSharpCurve(bool Value) { FQatSharpCurve = Value; }
};

// The blue fill is taken back along the cut's edge and nowhere else.
TEST_F(QuickAccessTest, ASharpCurveCutsTheLeftEndOnePixelWider) {
    auto* Styler = new TSharpCurveStyler(Form);
    Pager->SetToolBarStyler(Styler);
    TQATAppearance* Q = Styler->QATAppearance();
    Q->SetColor(TColor(0x00FF0000));
    Q->SetColorTo(TColor(0x00FF0000));
    AddButton(8);
    const auto Blueness = [](TColor C) { return Integer(GetBValue(C)) - Integer(GetRValue(C)); };
    const auto Round = Snapshot(Bar);
    Styler->SetSharpCurve(true);
    const auto Sharp = Snapshot(Bar);
    Integer Less = 0, More = 0, RightOfTheEnd = 0;
    for (Integer Y = 0; Y < Bar->Height(); ++Y)
        for (Integer X = 0; X < Bar->Width(); ++X) {
            const Integer Was = Blueness(PixelOf(Round, X, Y)), Now = Blueness(PixelOf(Sharp, X, Y));
            Less += Now < Was;
            More += Now > Was;
            RightOfTheEnd += Now != Was && X >= Bar->Height() / 2;
        }
    EXPECT_GE(Less, 10);
    EXPECT_EQ(More, 0);
    EXPECT_EQ(RightOfTheEnd, 0);
}

// ---------------------------------------------------------------------------------------------
// The small button

class VistaButtonTest : public TFormsTest {
protected:
    void SetUp() override {
        TFormsTest::SetUp();
        Form = MakeForm(100, 100, 200, 100);
        Form->SetColor(clWhite);
        Button = new TVazVistaButton(Form);
        Button->SetParent(Form);
        Button->SetBounds(10, 10, 14, 24);
        TGlowButtonAppearance* A = Button->Appearance();
        A->SetColor(TColor(0x0000FF00));
        A->SetColorTo(TColor(0x0000FF00));
        A->SetColorMirror(TColor(0x0000FF00));
        A->SetColorMirrorTo(TColor(0x0000FF00));
        A->SetColorDisabled(TColor(0x00808000));
        A->SetColorDisabledTo(TColor(0x00808000));
        A->SetColorMirrorDisabled(TColor(0x00808000));
        A->SetColorMirrorDisabledTo(TColor(0x00808000));
        Button->OnClick = [this](TObject*) { ++Clicks; };
        Form->Show();
        ProcessPendingMessages();
    }
    TForm* Form = nullptr;
    TVazVistaButton* Button = nullptr;
    Integer Clicks = 0;
};

TEST_F(VistaButtonTest, NormalStateDrawsOnlyItsGlyphADisabledOneItsFace) {
    EXPECT_EQ(Pixel(Button, 4, 4), COLORREF(clWhite)) << "no face in the normal state";
    Button->SetEnabled(false);
    EXPECT_EQ(Pixel(Button, 4, 4), COLORREF(0x00808000));
}

TEST_F(VistaButtonTest, OnlyALeftPressShowsPressedButAnyReleaseClicks) {
    TestMouseDown(At(Button, 5, 5), VK_RBUTTON);
    ProcessPendingMessages();
    EXPECT_FALSE(Button->IsPressed());
    TestMouseUp(At(Button, 5, 5), VK_RBUTTON);
    ProcessPendingMessages();
    EXPECT_EQ(Clicks, 1);
    TestMouseDown(At(Button, 5, 5));
    ProcessPendingMessages();
    EXPECT_TRUE(Button->IsPressed());
    TestMouseUp(At(Button, 5, 5));
    ProcessPendingMessages();
    EXPECT_FALSE(Button->IsPressed());
    EXPECT_EQ(Clicks, 2);
}

TEST_F(VistaButtonTest, DoubleArrowGeometryFollowsTheResolution) {
    struct TCase {
        Integer PPI, E, FX, FY;
    } Cases[] = {{96, 3, 6, 9}, {144, 4, 6, 9}, {192, 6, 6, 9}};
    for (const TCase& C : Cases) {
        const TDoubleArrowGeometry G = DoubleArrowGeometry(TRect(1, 6, 14, 24), C.PPI);
        EXPECT_EQ(G.E, C.E) << C.PPI;
        EXPECT_EQ(G.FX, C.FX) << C.PPI;
        EXPECT_EQ(G.FY, C.FY) << C.PPI;
    }
}

// The double arrow is drawn through GDI+ only on glass: the toolbar's glass, else the program's.
TEST_F(VistaButtonTest, GlassIsTheToolBarsOnAToolBarElseTheProgramsGlassAndScenicFlags) {
    EXPECT_FALSE(Button->IsOnGlass());
    SetGlassFlag(true);
    EXPECT_FALSE(Button->IsOnGlass()) << "glass without the scenic look";
    SetScenicRibbonFlag(true);
    EXPECT_TRUE(Button->IsOnGlass());
    SetGlassFlag(false);
    SetScenicRibbonFlag(false);
}

TEST_F(QuickAccessTest, ItsSmallButtonsFollowTheToolBarsGlass) {
    for (Integer I = 0; I < 7; ++I) AddButton(70);
    SetGlassFlag(true);
    SetScenicRibbonFlag(true);
    EXPECT_FALSE(Bar->ScrollButton()->IsOnGlass()) << "the toolbar is not on glass";
    Bar->FIsAeroVista = true;
    EXPECT_TRUE(Bar->ScrollButton()->IsOnGlass());
    Bar->FIsAeroVista = false;
}
