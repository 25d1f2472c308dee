// The application button: states, groups, looks and tones, its face under its open menu,
// pictures per layout and resolution, the frame window, the key tip.
#include "platform/win/DwmApi.h"
#include "platform/win/UxTheme.h"
#include "toolbarlook/VazToolBarMessages.h"
#include "tests/ribbon/PreviewMenuFixture.h"
#include "ribbon/VazAppStyler.h"
#include "ribbon/VazPreviewMenuStylers.h"
#include "ribbon/VazToolBarStylers.h"
#include "tests/support/FormFileTesting.h"
#include "tests/support/Legibility.h"

namespace {

class ShapeButtonTest : public PreviewMenuTest {
protected:
    void TearDown() override {
        MetroTones = AppButtonTones = ClearTones();
        PreviewMenuTest::TearDown();
    }
    TVazShapeButton* AddGroupButton(Integer X, Integer Group) {
        auto* B = new TVazShapeButton(Form);
        B->SetParent(Form);
        B->SetBounds(X, 150, 40, 30);
        B->SetGroupIndex(Group);
        return B;
    }
};

TEST_F(ShapeButtonTest, ReleasedOutsideAfterAPressNothingChangesAndACheckButtonWithAnActionDoesNotToggle) {
    Button->SetVazPreviewMenu(nullptr);
    Button->SetStyle(TVazToolButtonStyle::tasCheck);
    TestMouseDown(At(Button, 10, 10));
    EXPECT_EQ(Button->State(), TVazButtonState::absDown);
    TestMouseMove(At(Button, 200, 200));
    TestMouseUp(At(Button, 200, 200));
    EXPECT_FALSE(Button->Down());
    TestClick(At(Button, 10, 10));
    EXPECT_TRUE(Button->Down()) << "a check button toggles when released inside";
    Button->SetDown(false);
    Button->SetAction(new TAction(Form));
    Step(1000);
    TestClick(At(Button, 10, 10));
    EXPECT_FALSE(Button->Down());
}

TEST_F(ShapeButtonTest, AGroupKeepsOneButtonDown) {
    TVazShapeButton* A = AddGroupButton(10, 1);
    TVazShapeButton* B = AddGroupButton(60, 1);
    A->SetDown(true);
    B->SetDown(true);
    EXPECT_FALSE(A->Down());
    EXPECT_TRUE(B->Down());
    B->SetDown(false);
    EXPECT_TRUE(B->Down()) << "without AllowAllUp the down button stays";
    TVazShapeButton* Alone = AddGroupButton(110, 0);
    Alone->SetDown(true);
    EXPECT_FALSE(Alone->Down());
}

TEST_F(ShapeButtonTest, AnApplicationColourMakesARectangleOfDerivedColours) {
    Button->SetComponentStyleAndAppColor(TVexonStyle::tsOffice2013White, clNone);
    EXPECT_EQ(Button->Appearance()->Shape(), TVazButtonShape::bsOrb);
    Button->SetComponentStyleAndAppColor(TVexonStyle::tsOffice2013White, 0x804020);
    TVazShapeButtonAppearance* A = Button->Appearance();
    EXPECT_EQ(A->Shape(), TVazButtonShape::bsRectangle);
    EXPECT_EQ(A->ColorMirror(), 0x804020);
    EXPECT_EQ(A->BorderColor(), 0x4D2613);  // 40 % darker
    EXPECT_EQ(A->Color(), 0xA67963);        // 30 % lighter
    EXPECT_EQ(A->ColorDown(), A->Color());
    EXPECT_FALSE(Button->UseGlobalColor());
}

TEST_F(ShapeButtonTest, ShapeAndBoundsFollowTheLook) {
    Button->Appearance()->SetShape(TVazButtonShape::bsRectangle);
    Button->InitializeStyle();
    EXPECT_EQ(Button->Appearance()->Shape(), TVazButtonShape::bsOrb);
    EXPECT_EQ(Button->BoundsRect(), TRect(5, 6, 50, 51));
    SetScenicRibbonFlag(true);
    Button->ChangeStyle(true, 0);
    EXPECT_EQ(Button->Appearance()->Shape(), TVazButtonShape::bsRectangle);
    EXPECT_EQ(Button->Width(), 55);
    EXPECT_EQ(Button->Height(), Pager->DefTabHeight() - 2);
}

TEST_F(ShapeButtonTest, FlatToneMessagesEnterAndLeaveTheFlatLook) {
    const TToolBarMessages& M = ToolBarMessages();
    SendMessage(Button->Handle(), M.TBSetMetro, 1, 0);
    EXPECT_FALSE(Button->ITones()) << "empty tones change nothing";
    MetroTones = CreateMetroTones(true, 0xC07040, clWhite);
    SendMessage(Button->Handle(), M.TBSetMetro, 1, 0);
    ASSERT_TRUE(Button->ITones());
    ASSERT_NE(Button->MetroAppearance(), nullptr);
    EXPECT_EQ(Button->MetroAppearance()->Color(), MetroTones.Background.BrushColor);
    EXPECT_TRUE(Button->MetroAppearance()->ShowMenuShape());
    EXPECT_EQ(Button->Left(), 0);
    SendMessage(Button->Handle(), M.TBSetMetro, 0, 0);
    EXPECT_FALSE(Button->ITones());
    // Application-button tones mark the Office 2013 variant even when empty.
    SendMessage(Button->Handle(), M.TBSetOffice2013, 1, 0);
    EXPECT_TRUE(Button->Office2013());
    EXPECT_FALSE(Button->ITones());
}

// The orb at top 20 on glass: glass down to y 6 (27 in the pager), a black line at 8, the
// button's colour below; the face is drawn over the glass.
TEST_F(ShapeButtonTest, OnGlassTheCaptionBandIsClearedToGlassAndTheFaceDrawnOverIt) {
    const TPoint Corner{0, 2}, Face{22, 4}, Line{0, 28 - 20}, Below{1, 40};
    Button->SetTop(20);
    Button->SetColor(clLime);
    SendMessage(Button->Handle(), ToolBarMessages().TBSetAeroVista, 1, 0);
    ASSERT_TRUE(Button->IsAeroVista());
    Button->Repaint();
    EXPECT_EQ(Pixel(Button, Line.X, Line.Y), clBlack);
    EXPECT_EQ(Pixel(Button, Below.X, Below.Y), COLORREF(clLime));
    EXPECT_NE(Pixel(Button, Corner.X, Corner.Y), clBlack) << "without composition the band is left alone";

    VisualStyles().Active = true;
    DesktopComposition() = true;
    Button->Repaint();
    const COLORREF Glass = Pixel(Button, Corner.X, Corner.Y), Orb = Pixel(Button, Face.X, Face.Y);
    VisualStyles().Active = false;
    DesktopComposition() = false;
    EXPECT_EQ(Glass, clBlack) << "cleared to glass (all zero)";
    EXPECT_NE(Orb, clBlack) << "the orb is drawn over the glass";
    EXPECT_EQ(Pixel(Button, Below.X, Below.Y), COLORREF(clLime));
}

TEST_F(ShapeButtonTest, TheKeyTipRidesOnHintShowAndNeverReachesTheHintMachinery) {
    Button->SetShortCutHint("F");
    EXPECT_EQ(SendMessage(Button->Handle(), CM_HINTSHOW, 1, 1), 1);
    TShortCutHintWindow* Tip = Button->ShortCutHintWindow();
    ASSERT_NE(Tip, nullptr);
    EXPECT_TRUE(Tip->Visible());
    EXPECT_EQ(SendMessage(Button->Handle(), CM_HINTSHOW, 1, 0), 1);
    EXPECT_EQ(Button->ShortCutHintWindow(), nullptr);
    SendMessage(Button->Handle(), CM_HINTSHOW, 1, 1);
    EXPECT_NE(Button->ShortCutHintWindow(), nullptr) << "a later show makes a new one";
    const TToolBarMessages& M = ToolBarMessages();
    SendMessage(Button->Handle(), M.TBShowShortCutHint, 1, 0);  // ignored
}

TEST_F(ShapeButtonTest, TheTypedKeyTipOpensTheMenuWithItsTips) {
    FillMenu();
    Button->SetShortCutHint("F");
    BYTE Keys[256] = {};
    Keys[VK_MENU] = 0x80;
    SetKeyboardState(Keys);
    EXPECT_EQ(SendMessage(Button->Handle(), CM_DIALOGCHAR, 'f', 0), 1);
    Keys[VK_MENU] = 0;
    SetKeyboardState(Keys);
    Step(TVazCustomShapeButton::ShowMenuDelay + 10);
    ASSERT_TRUE(Menu->IsMenuVisible());
    EXPECT_TRUE(Panel()->ItemShortCutHintsShowing());
}

TEST_F(ShapeButtonTest, AFrameShowsInItsWindowOnlyInTheScenicOrOffice2013LookAndToggles) {
    FillMenu();
    auto* Frame = new TFrame(Form);
    Frame->SetParent(Form);
    Button->SetFrame(Frame);
    EXPECT_FALSE(Frame->Visible());
    OpenByClick();
    EXPECT_TRUE(Menu->IsMenuVisible()) << "outside those looks the menu opens";
    Menu->HideMenu();
    SetScenicRibbonFlag(true);
    Step(1000);
    OpenByClick();
    ASSERT_NE(Button->MenuFrame(), nullptr);
    EXPECT_TRUE(Button->MenuFrame()->Visible());
    EXPECT_EQ(Button->MenuFrame()->Width(), Pager->Width());
    EXPECT_EQ(Frame->Parent(), Button->MenuFrame());
    Step(1000);
    OpenByClick();
    EXPECT_FALSE(Button->MenuFrame()->Visible()) << "a second opening hides it";
    delete Frame;
    EXPECT_EQ(Button->Frame(), nullptr);
}

TEST_F(ShapeButtonTest, TheFrameGoesBackToItsParentWhenTheButtonGoes) {
    auto* Frame = new TFrame(Form);
    Frame->SetParent(Form);
    Button->SetFrame(Frame);
    SetScenicRibbonFlag(true);
    OpenByClick();
    ASSERT_EQ(Frame->Parent(), Button->MenuFrame());
    delete Button;
    Button = nullptr;
    EXPECT_EQ(Frame->Parent(), Form);
    EXPECT_EQ(Form->FindComponent(Frame->Name()), Frame->Name().empty() ? nullptr : Frame);
}

TEST_F(ShapeButtonTest, AFrameWindowOfNoHeightIsNotShown) {
    auto* Frame = new TFrame(Form);
    Frame->SetParent(Form);
    Button->SetFrame(Frame);
    SetScenicRibbonFlag(true);
    Button->SetHeight(Form->ClientHeight() + 50);  // the button reaches past the form's foot
    OpenByClick();
    ASSERT_NE(Button->MenuFrame(), nullptr);
    EXPECT_GE(Button->MenuFrame()->Height(), 0);
    EXPECT_FALSE(Button->MenuFrame()->Visible());
}

// Scenic: the window's top at the button's foot; flat (Office 2013 tones): one pixel left and two
// up. Width: the pager's, or 200 for a button off a pager (which opened as wide as its parent).
TEST_F(ShapeButtonTest, UpdateMenuPositionPutsAShownFrameWindowBackUnderTheButton) {
    const struct {
        const char* Look;
        bool OnPager;
        TPoint Anchor;  // in the button's client coordinates, with its Height
    } Cases[] = {{"scenic", true, {0, 0}}, {"flat", true, {-1, -2}}, {"scenic, off a pager", false, {0, 0}}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Look);
        auto* B = new TVazShapeButton(Form);
        B->SetParent(C.OnPager ? static_cast<TWinControl*>(Pager) : Form);
        B->SetBounds(5, 6, 45, 45);
        auto* Frame = new TFrame(Form);
        Frame->SetParent(Form);
        B->SetFrame(Frame);
        B->UpdateMenuPosition();
        EXPECT_EQ(B->MenuFrame(), nullptr) << "nothing to place before the first opening";
        if (C.Anchor.X < 0) {
            AppButtonTones = CreateMetroTones(true, 0xC07040, clWhite);
            SendMessage(B->Handle(), ToolBarMessages().TBSetOffice2013, 1, 0);
            ASSERT_TRUE(B->ITones());
        } else {
            SetScenicRibbonFlag(true);
        }
        B->ShowFrame();
        ASSERT_TRUE(B->MenuFrame() && B->MenuFrame()->Visible());
        EXPECT_EQ(B->MenuFrame()->Width(), B->Parent()->Width());
        Form->SetBounds(Form->Left() + 40, Form->Top() + 10, Form->Width() - 100, Form->Height());
        B->UpdateMenuPosition();
        const TPoint P = B->ClientToScreen(TPoint{C.Anchor.X, B->Height() + C.Anchor.Y});
        EXPECT_EQ(B->MenuFrame()->Left(), P.X);
        EXPECT_EQ(B->MenuFrame()->Top(), P.Y - 1);
        EXPECT_EQ(B->MenuFrame()->Width(), C.OnPager ? Pager->Width() : 200);
        EXPECT_EQ(B->MenuFrame()->Height(), std::max(0, B->GetFrameHeight()));
        EXPECT_EQ(Frame->Width(), B->MenuFrame()->ClientWidth());
        B->HideFrame();
        B->MenuFrame()->Hide();
        const TRect Hidden = B->MenuFrame()->BoundsRect();
        Form->SetLeft(Form->Left() + 20);
        B->UpdateMenuPosition();
        EXPECT_EQ(B->MenuFrame()->BoundsRect(), Hidden) << "a hidden window stays where it is";
        delete B;
        delete Frame;
        SetScenicRibbonFlag(false);
        AppButtonTones = ClearTones();
    }
}

// The menu's top band opens over the button: the button stays there, face and caption, as the
// button itself shows it while its menu is open.
TEST_F(ShapeButtonTest, TheButtonStaysVisibleUnderItsOpenMenu) {
    FillMenu();
    const struct {
        const char* Look;
        std::function<void()> Set;
        bool Face = true;  // else the caption lies on the band itself
    } Looks[] = {
        {"orb", [] {}},
        {"picture only, a white caption",
         [this] {
             Button->Appearance()->SetShape(TVazButtonShape::bsCustom);
             Button->Font()->SetColor(clWhite);
         },
         false},
        {"rectangle of an application colour",
         [this] {
             Button->Font()->SetColor(clBlack);
             Button->SetComponentStyleAndAppColor(TVexonStyle::tsOffice2010Blue, 0xB06020);
         }},
        {"flat tones",
         [this] {
             MetroTones = CreateMetroTones(true, 0xC07040, clWhite);
             SendMessage(Button->Handle(), ToolBarMessages().TBSetMetro, 1, 0);
         }},
        {"Office 2016 White, the button made after the toolbar styler as the builder does",
         [this] {
             Pager->SetToolBarStyler(new TVazToolBarOfficeStyler(Form));
             Menu->SetStyler(new TVazPreviewMenuOfficeStyler(Form));
             delete Button;
             Button = new TVazShapeButton(Form);
             Button->SetParent(Pager);
             Button->SetBounds(0, 0, 55, 26);
             Button->SetCaption("File");
             Button->Font()->SetColor(clWhite);
             Button->SetVazPreviewMenu(Menu);
             auto* Looks = new TVazFormStyler(Form);
             Looks->SetAppColor(TColor(0x00E39E00));
             Looks->SetStyle(TVexonStyle::tsOffice2016White);
         }},
    };
    for (const auto& L : Looks) {
        SCOPED_TRACE(L.Look);
        L.Set();
        OpenByClick();
        ASSERT_TRUE(Menu->IsMenuVisible());
        // The button's middle, where the band covers it.
        const TPoint Corner = Panel()->ScreenToClient(Button->ClientToScreen({0, 0}));
        const Integer Top = std::max(0, -Corner.Y);
        const Integer Bottom = std::min(Button->Height(), Menu->GetTopFrameHeight() - 1 - Corner.Y);
        ASSERT_GT(Bottom - Top, 8);
        const TRect OnButton(Button->Width() / 6, Top, Button->Width() * 5 / 6, Bottom);
        TRect OnBand = OnButton;
        OffsetRect(&OnBand, Corner.X, Corner.Y);
        const legibility::TTextContrast Own = legibility::MeasureText(Button, OnButton);
        const legibility::TTextContrast Band = legibility::MeasureText(Panel(), OnBand);
        EXPECT_GT(Band.InkPixels, Own.InkPixels / 2) << Band;
        if (L.Face) {
            // As readable as on the button itself, on the face it shows (shading aside).
            EXPECT_GE(Band.Ratio, std::min(legibility::ReadableContrast, Own.Ratio) - 0.1) << Band;
            const TColor Face = ColorToRGB(Band.Fill), Seen = ColorToRGB(Own.Fill);
            for (Integer Shift : {0, 8, 16})
                EXPECT_NEAR((Face >> Shift) & 0xFF, (Seen >> Shift) & 0xFF, 16) << "the face: " << Band << "; the button: " << Own;
        } else {
            EXPECT_GE(Band.Ratio, legibility::ReadableContrast) << Band;
        }
        Menu->HideMenu();
        Step(1000);
    }
}

// Made Default before its window exists, or after: Enter presses it with no focus change between.
TEST_F(ShapeButtonTest, ADefaultButtonAnswersEnterBeforeAnyFocusMove) {
    for (bool DefaultFirst : {true, false}) {
        SCOPED_TRACE(DefaultFirst ? "Default, then the window" : "the window, then Default");
        auto* B = new TVazShapeButton(Form);
        if (DefaultFirst) B->SetDefault(true);
        B->SetParent(Form);
        B->SetBounds(300, 150, 40, 30);
        B->HandleNeeded();
        if (!DefaultFirst) B->SetDefault(true);
        B->OnClick = Logger("default");
        ProcessPendingMessages();
        TestKeys({VK_RETURN});
        ProcessPendingMessages();
        EXPECT_EQ(FLog, std::vector<std::string>{"default"});
        FLog.clear();
        delete B;
    }
}

TEST_F(ShapeButtonTest, GlassIsDecidedAtCreation) {
    VisualStyles().Active = true;
    DesktopComposition() = true;
    auto* B = new TVazShapeButton(Form);
    const bool Glass = B->IsAeroVista(), Buffered = B->DoubleBuffered();
    B->SetParent(Pager);  // whose form is no ribbon form
    const bool Kept = B->IsAeroVista();
    VisualStyles().Active = false;
    DesktopComposition() = false;
    EXPECT_TRUE(Glass);
    EXPECT_FALSE(Buffered);
    EXPECT_FALSE(Kept);
    EXPECT_FALSE((new TVazShapeButton(Form))->IsAeroVista()) << "no composition, no glass";
}

// Where a red picture and a black caption land in a white button, per layout and resolution.
class ShapeButtonPictureTest : public ShapeButtonTest {
protected:
    struct TBoxes {
        TRect Picture, Text;
    };
    static void Grow(TRect& Box, Integer X, Integer Y) {
        if (Box.Right <= Box.Left) Box = TRect(X, Y, X + 1, Y + 1);
        else Box = TRect(std::min(Box.Left, X), std::min(Box.Top, Y), std::max(Box.Right, X + 1), std::max(Box.Bottom, Y + 1));
    }
    static TBoxes Find(TControl* B) {
        ProcessPendingMessages();
        const HWND Window = GetParentForm(B)->Handle();
        RECT W;
        GetWindowRect(Window, &W);
        const TPoint Origin = B->ClientToScreen({0, 0});
        TBoxes Found;
        for (Integer Y = 0; Y < B->Height(); ++Y)
            for (Integer X = 0; X < B->Width(); ++X) {
                const COLORREF C = WindowPixel(Window, Origin.X - W.Left + X, Origin.Y - W.Top + Y);
                const Integer R = GetRValue(C), G = GetGValue(C), Bl = GetBValue(C);
                if (R > 200 && G < 80 && Bl < 80) Grow(Found.Picture, X, Y);
                else if (R < 110 && G < 110 && Bl < 110) Grow(Found.Text, X, Y);
            }
        return Found;
    }
    // A caption "File" and a 16 x 16 picture on a button of a form at Dpi.
    TVazShapeButton* MakeButton(Integer Dpi, TShapeButtonLayout Layout) {
        SetMonitors({{Bounds(0, 0, 1920, 1080), Bounds(0, 0, 1920, 1040), Dpi}});
        Shown = std::make_unique<TForm>(nullptr);
        Shown->SetColor(clWhite);
        auto* B = new TVazShapeButton(Shown.get());
        B->SetParent(Shown.get());
        B->SetBounds(10, 10, 140, 110);
        B->SetCaption("File");
        B->Font()->SetColor(clBlack);
        LoadSquare(B->Picture(), 16, 0xFFFF0000);
        B->SetLayout(Layout);
        Shown->Show();
        ProcessPendingMessages();
        return B;
    }
    void TearDown() override {
        Shown.reset();
        SetMonitors(Monitors);
        ShapeButtonTest::TearDown();
    }
    std::vector<TMonitorArea> Monitors = GetMonitors();
    std::unique_ptr<TForm> Shown;
};

TEST_F(ShapeButtonPictureTest, PicturesFollowTheResolutionInEveryLayout) {
    using enum TShapeButtonLayout;
    for (Integer Dpi : {96, 192}) {
        for (TShapeButtonLayout Layout : {plPictureCenter, plPictureOnTop, plPictureAtBottom, plPictureLeft, plPictureRight}) {
            SCOPED_TRACE(::testing::Message() << Dpi << " dpi, layout " << Integer(Layout));
            TVazShapeButton* B = MakeButton(Dpi, Layout);
            const TBoxes Found = Find(B);
            const TRect& P = Found.Picture;
            const TRect& T = Found.Text;
            const Integer Size = 16 * Dpi / 96;
            EXPECT_NEAR(P.Width(), Size, 2);
            EXPECT_NEAR(P.Height(), Size, 2);
            ASSERT_GT(T.Width(), 0) << "the caption shows";
            const Integer MiddleX = B->Width() / 2, MiddleY = B->Height() / 2;
            switch (Layout) {
                case plPictureCenter:
                    EXPECT_NEAR((P.Left + P.Right) / 2, MiddleX, 1);
                    EXPECT_NEAR((P.Top + P.Bottom) / 2, MiddleY, 1);
                    break;
                case plPictureOnTop:
                case plPictureAtBottom: {
                    EXPECT_NEAR((P.Left + P.Right) / 2, MiddleX, 1);
                    const TRect& Upper = Layout == plPictureOnTop ? P : T;
                    const TRect& Lower = Layout == plPictureOnTop ? T : P;
                    EXPECT_LE(Upper.Bottom, Lower.Top) << "one above the other";
                    // The pair is centred as a block.
                    EXPECT_NEAR(Upper.Top, B->Height() - Lower.Bottom, 8);
                    break;
                }
                case plPictureLeft:
                    EXPECT_EQ(P.Left, 3);
                    EXPECT_LE(P.Right, T.Left);
                    break;
                case plPictureRight:
                    EXPECT_EQ(P.Right, B->Width() - 3);
                    EXPECT_LE(T.Right, P.Left);
                    break;
            }
        }
    }
}

// A picture-only button is sized to its picture as drawn.
TEST_F(ShapeButtonPictureTest, APictureOnlyButtonTakesThePicturesDrawnSize) {
    for (Integer Dpi : {96, 192}) {
        TVazShapeButton* B = MakeButton(Dpi, TShapeButtonLayout::plPictureCenter);
        B->Appearance()->SetShape(TVazButtonShape::bsCustom);
        B->InitializeStyle();
        EXPECT_NEAR(B->Width(), 16 * Dpi / 96, 2) << Dpi << " dpi";
        EXPECT_NEAR(B->Height(), 16 * Dpi / 96, 2) << Dpi << " dpi";
    }
}

// On glass the picture is drawn again over the cleared band, in the button's layout.
TEST_F(ShapeButtonPictureTest, OnGlassThePictureKeepsItsLayout) {
    Button->SetBounds(5, 0, 60, 26);  // all of it over the caption band
    Button->Appearance()->SetShape(TVazButtonShape::bsCustom);
    Button->SetCaption("F");
    Button->Font()->SetColor(clWhite);
    LoadSquare(Button->Picture(), 8, 0xFFFF0000);
    Button->SetLayout(TShapeButtonLayout::plPictureOnTop);
    VisualStyles().Active = true;
    DesktopComposition() = true;
    SendMessage(Button->Handle(), ToolBarMessages().TBSetAeroVista, 1, 0);
    Button->Repaint();
    ProcessPendingMessages();
    TRect Picture, Text;
    for (Integer Y = 0; Y < Button->Height(); ++Y)
        for (Integer X = 0; X < Button->Width(); ++X) {
            const COLORREF C = Pixel(Button, X, Y);
            if (GetRValue(C) > 200 && GetGValue(C) < 80) Grow(Picture, X, Y);
            else if (GetRValue(C) > 160 && GetGValue(C) > 160 && GetBValue(C) > 160) Grow(Text, X, Y);
        }
    VisualStyles().Active = false;
    DesktopComposition() = false;
    EXPECT_EQ(Picture.Width(), 8) << "its own size";
    ASSERT_GT(Text.Width(), 0);
    EXPECT_LE(Picture.Bottom, Text.Top) << "the picture over the caption";
}

TEST_F(ShapeButtonTest, VersionIsFixed) {
    Button->SetVersion("1.2");
    EXPECT_EQ(Button->Version(), "6.2.1.5");
}

}  // namespace
