#include "tests/toolbars/DockFixture.h"
#include "platform/forms/ActnList.h"
#include "platform/forms/ImgList.h"
#include "toolbars/VazRibbonSeam.h"
#include "toolbars/VazToolBarButtons.h"

namespace {

class ToolBarButtonTest : public DockTest {
protected:
    void SetUp() override {
        DockTest::SetUp();
        Panel = AddPanel();
        Bar = new TVazToolBar(Form);
        Bar->SetParent(Panel);
    }

    TVazToolBarButton* Button(Integer GroupIndex = 0, const String& Caption = "") {
        auto* B = new TVazToolBarButton(Form);
        B->SetCaption(Caption);
        B->SetShowCaption(!Caption.empty());
        B->SetGroupIndex(GroupIndex);
        B->SetVazToolBar(Bar);
        return B;
    }

    static POINT Middle(TControl* C) { return At(C, C->Width() / 2, C->Height() / 2); }
    static void Press(TControl* C) {
        TestClick(Middle(C));
        ProcessPendingMessages();
    }

    // A Size square of Fill on a fuchsia ground, which transparent drawing keys out.
    static void Paint(TBitmap* B, TColor Fill, Integer Size = 16) {
        B->SetSize(Size, Size);
        B->Canvas()->Brush()->SetColor(clFuchsia);
        B->Canvas()->FillRect(TRect(0, 0, Size, Size));
        B->Canvas()->Brush()->SetColor(Fill);
        B->Canvas()->FillRect(TRect(3, 3, Size - 3, Size - 3));
    }

    TVazDockPanel* Panel = nullptr;
    TVazToolBar* Bar = nullptr;
};

TEST_F(ToolBarButtonTest, JoinsItsToolbarAndSizesToItsContent) {
    TVazToolBarButton* Empty = Button();
    EXPECT_EQ(Empty->VazToolBar(), Bar);
    EXPECT_EQ(Empty->Index(), 0);
    EXPECT_EQ(Empty->Width(), 15) << "the minimum length";
    EXPECT_EQ(Empty->Height(), Bar->Height() - 4) << "as thick as the toolbar leaves room";
    Empty->SetDropDownButton(true);
    EXPECT_EQ(Empty->Width(), 27) << "the arrow part added";
    TVazToolBarButton* Captioned = Button(0, "Save");
    EXPECT_GT(Captioned->Width(), 15);
    EXPECT_EQ(Captioned->Index(), 1);

    Panel->SetAlign(TDockAlign::daLeft);
    Bar->SetPosition(TDockAlign::daLeft);
    EXPECT_TRUE(Captioned->Rotated());
    EXPECT_GT(Captioned->Height(), Captioned->Width()) << "a rotated button is long along the toolbar";
    EXPECT_EQ(Captioned->Version(), "6.5.3.4");
}

TEST_F(ToolBarButtonTest, DownRulesForPlainCheckAndGroupedButtons) {
    TVazToolBarButton* Plain = Button();
    Plain->SetDown(true);
    EXPECT_FALSE(Plain->Down()) << "a plain button never stays down";

    TVazToolBarButton* Check = Button();
    Check->SetStyle(TVazToolButtonStyle::tasCheck);
    Press(Check);
    EXPECT_TRUE(Check->Down());
    Press(Check);
    EXPECT_FALSE(Check->Down());

    TVazToolBarButton* A = Button(1);
    TVazToolBarButton* B = Button(1);
    Press(A);
    EXPECT_TRUE(A->Down());
    Press(B);
    EXPECT_TRUE(B->Down());
    EXPECT_FALSE(A->Down()) << "pressing one releases the other";
    Press(B);
    EXPECT_TRUE(B->Down()) << "the last down button cannot be released";
    B->SetAllowAllUp(true);
    EXPECT_TRUE(A->AllowAllUp()) << "the group shares AllowAllUp";
    Press(B);
    EXPECT_FALSE(B->Down());
}

TEST_F(ToolBarButtonTest, ClicksOnlyOnAReleaseInside) {
    TVazToolBarButton* B = Button(0, "Open");
    Integer Clicks = 0;
    B->OnClick = [&](TObject*) { ++Clicks; };
    Press(B);
    EXPECT_EQ(Clicks, 1);
    TestMouseDown(Middle(B));
    TestMouseMove(At(B, B->Width() / 2, B->Height() + 20));
    TestMouseUp(At(B, B->Width() / 2, B->Height() + 20));
    ProcessPendingMessages();
    EXPECT_EQ(Clicks, 1) << "released outside";
    EXPECT_EQ(B->State(), TVazButtonState::absUp);
}

TEST_F(ToolBarButtonTest, SplitDropDownOpensOnlyFromTheArrowPart) {
    TVazToolBarButton* B = Button(0, "Undo");
    B->SetDropDownButton(true);
    Integer Drops = 0, Clicks = 0;
    B->OnDropDown = [&](TObject*) { ++Drops; };
    B->OnClick = [&](TObject*) { ++Clicks; };
    TestClick(At(B, B->Width() - 5, B->Height() / 2));
    ProcessPendingMessages();
    EXPECT_EQ(Drops, 1);
    TestClick(At(B, 5, B->Height() / 2));
    ProcessPendingMessages();
    EXPECT_EQ(Drops, 1);
    EXPECT_EQ(Clicks, 1);
    B->SetDropDownSplit(false);
    TestClick(At(B, 5, B->Height() / 2));
    ProcessPendingMessages();
    EXPECT_EQ(Drops, 2) << "an unsplit drop-down button opens from anywhere";
}

TEST_F(ToolBarButtonTest, GreyDisabledGlyphIsMadeOnce) {
    TVazToolBarButton* B = Button();
    TBitmap Red, Blue;
    Red.SetSize(4, 4);
    Red.Canvas()->Brush()->SetColor(TColor(RGB(90, 0, 0)));
    Red.Canvas()->FillRect(TRect(0, 0, 4, 4));
    B->SetGlyph(&Red);
    const Integer G = 96 + (90 / 3) / 2;
    EXPECT_EQ(B->GlyphDisabled()->Canvas()->Pixels(1, 1), TColor(RGB(G, G, G)));
    Blue.SetSize(4, 4);
    Blue.Canvas()->Brush()->SetColor(clBlue);
    Blue.Canvas()->FillRect(TRect(0, 0, 4, 4));
    B->SetGlyph(&Blue);
    EXPECT_EQ(B->GlyphDisabled()->Canvas()->Pixels(1, 1), TColor(RGB(G, G, G))) << "kept from the first glyph";
}

// The look of each state: own colours when up, the styler's when hot, pressed or latched.
TEST_F(ToolBarButtonTest, PaintsTheLookOfItsState) {
    VazToolBar::TButtonAppearance* Look = Bar->CurrentToolBarStyler()->ButtonAppearance();
    Look->SetColorHot(clLime);
    Look->SetColorChecked(clAqua);
    Look->SetColorDown(clFuchsia);
    TVazToolBarButton* B = Button(1, "Bold");
    B->SetTransparent(false);
    B->Appearance()->SetColor(clYellow);
    const auto Face = [&] { return Pixel(B, 2, 2); };
    EXPECT_EQ(Face(), COLORREF(clYellow)) << "up: its own colour";
    TestMouseMove(Middle(B));
    ProcessPendingMessages();
    EXPECT_EQ(Face(), COLORREF(clLime)) << "hot";
    TestMouseDown(Middle(B));
    ProcessPendingMessages();
    EXPECT_EQ(Face(), COLORREF(clFuchsia)) << "pressed";
    TestMouseUp(Middle(B));
    TestMouseMove(At(Bar, 2, 2));
    ProcessPendingMessages();
    EXPECT_EQ(Face(), COLORREF(clAqua)) << "latched down in its group";
    B->SetEnabled(false);
    B->SetTransparent(true);
    ProcessPendingMessages();
    EXPECT_NE(Face(), COLORREF(clAqua)) << "disabled and transparent: no face";
}

TEST_F(ToolBarButtonTest, MenuButtonMeasuresInTheMenuStylersFontAndFollowsANewOne) {
    Bar->SetName("MenuBar");  // the styler tells named controls only
    auto* File = new TVazToolBarMenuButton(Form);
    File->SetCaption("File");
    File->SetShowCaption(true);
    File->SetVazToolBar(Bar);
    const Integer Before = File->Width();
    auto* Large = new TCustomVazMenuStyler(Form);
    Large->RootItem()->SetUseSystemFont(false);
    TFont Font;
    Font.SetSize(24);
    Large->RootItem()->SetFont(&Font);
    Bar->CurrentToolBarStyler()->SetVazMenuStyler(Large);
    EXPECT_GT(File->Width(), Before);
}

TEST_F(ToolBarButtonTest, SeparatorSpansTheToolbarAndCopiesOnlyItsLook) {
    auto* S = new TVazToolBarSeparator(Form);
    S->SetVazToolBar(Bar);
    EXPECT_EQ(S->Width(), 10);
    EXPECT_EQ(S->Height(), Bar->Height() - 4);
    auto* Copy = new TVazToolBarSeparator(Form);
    S->SetSeparatorStyle(TVazSeparatorStyle::ssBlank);
    S->SetLineColor(clRed);
    Copy->Assign(S);
    EXPECT_EQ(Copy->SeparatorStyle(), TVazSeparatorStyle::ssBlank);
    EXPECT_EQ(Copy->LineColor(), clRed);
    EXPECT_EQ(Copy->Height(), 10) << "its own size";
}

// A button whose leave message went missing finds out on its next hover tick; one still under
// the pointer stays hot.
TEST_F(ToolBarButtonTest, HoverTickCatchesAMissedLeave) {
    TVazToolBarButton* Cut = Button(0, "Cut");
    TVazToolBarButton* Copy = Button(0, "Copy");
    TestMouseMove(Middle(Cut));
    ProcessPendingMessages();
    ASSERT_TRUE(Cut->Hot());
    Copy->Perform(CM_MOUSEENTER, 0, 0);  // entered, and left without a word
    ASSERT_TRUE(Copy->Hot());
    AdvanceClock(20);
    EXPECT_FALSE(Copy->Hot());
    EXPECT_TRUE(Cut->Hot()) << "still under the pointer";
}

// Without an image from the list or a glyph the button shows its picture, sized to it; disabled,
// its disabled picture when it has one.
TEST_F(ToolBarButtonTest, PictureShowsWhenThereIsNoGlyph) {
    struct {
        bool Glyph, DisabledPicture, Enabled;
        TColor Shown;
    } const Cases[] = {{false, false, true, clRed},
                       {false, true, false, clBlue},
                       {false, false, false, clRed},
                       {true, true, true, clGreen}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(testing::Message() << Case.Glyph << Case.DisabledPicture << Case.Enabled);
        TVazToolBarButton* B = Button();
        Paint(B->Picture()->Bitmap(), clRed, 20);
        if (Case.DisabledPicture) Paint(B->PictureDisabled()->Bitmap(), clBlue, 20);
        if (Case.Glyph) {
            TBitmap G;
            Paint(&G, clGreen);
            B->SetGlyph(&G);
        }
        B->SetEnabled(Case.Enabled);
        EXPECT_EQ(B->Width(), (Case.Glyph ? 16 : 20) + 2 * 4) << "sized to what it shows";
        EXPECT_EQ(Pixel(B, B->Width() / 2, B->Height() / 2), COLORREF(Case.Shown));
        delete B;
    }
}

// In the designer a button that shows nothing gets a dotted blue frame to be found by.
TEST_F(ToolBarButtonTest, DesignTimeFrameOnlyAroundAnEmptyButton) {
    struct TDesignedButton : TVazToolBarButton {
        using TVazToolBarButton::TVazToolBarButton;
        void Design() { SetDesigning(true); }
    };
    const auto Designed = [this](const String& Caption) {
        auto* B = new TDesignedButton(Form);
        B->SetCaption(Caption);
        B->SetShowCaption(!Caption.empty());
        B->SetVazToolBar(Bar);
        return B;
    };
    TDesignedButton* Empty = Designed("");
    TDesignedButton* Captioned = Designed("Open");
    const auto BlueOnTop = [](TVazToolBarButton* B) {
        Integer N = 0;
        for (Integer X = 0; X < B->Width(); ++X) N += Pixel(B, X, 0) == COLORREF(clBlue);
        return N;
    };
    EXPECT_EQ(BlueOnTop(Empty), 0) << "not at run time";
    Empty->Design();
    Captioned->Design();
    Empty->Invalidate();
    Captioned->Invalidate();
    EXPECT_GT(BlueOnTop(Empty), 0);
    EXPECT_LT(BlueOnTop(Empty), Empty->Width()) << "dotted";
    EXPECT_EQ(Pixel(Empty, 0, Empty->Height() - 1), COLORREF(clBlue)) << "to the last row";
    EXPECT_EQ(BlueOnTop(Captioned), 0);
}

// The action's check mark and group reach the button only while the button still agrees with it.
TEST_F(ToolBarButtonTest, ActionLinkCarriesCheckAndGroupWhileLinked) {
    auto* A = new TAction(Form);
    A->SetGroupIndex(3);
    TVazToolBarButton* B = Button();
    B->SetAction(A);
    EXPECT_EQ(B->GroupIndex(), 3);
    A->SetChecked(true);
    EXPECT_TRUE(B->Down());
    A->SetGroupIndex(4);
    EXPECT_EQ(B->GroupIndex(), 4);
    B->SetGroupIndex(7);
    A->SetGroupIndex(5);
    EXPECT_EQ(B->GroupIndex(), 7) << "a group of its own is kept";
}

// A quick access toolbar that counts the hiding of its overflow window.
class TCountingQuickAccessToolBar : public TCustomRibbonQuickAccessBar {
public:
    using TCustomRibbonQuickAccessBar::TCustomRibbonQuickAccessBar;
    void HideOverflowWindow() override { ++Hides; }
    Integer Hides = 0;
};

// On a quick access toolbar a button takes that toolbar's images, lights up, closes its overflow
// window when clicked and, on glass, paints a glow face.
TEST_F(ToolBarButtonTest, OnAQuickAccessToolBar) {
    auto* Quick = new TCountingQuickAccessToolBar(Form);
    Quick->SetParent(Form);
    Quick->SetBounds(200, 200, 150, 26);
    auto* Images = new TImageList(Form);
    Images->SetSize(20, 20);
    TBitmap Image;
    Paint(&Image, clRed, 20);
    Images->AddMasked(&Image, clFuchsia);
    Quick->SetImages(Images);
    auto* B = new TVazToolBarButton(Form);
    B->SetVazQuickAccessToolBar(Quick);
    B->SetParent(Quick);
    B->SetImageIndex(0);
    B->SetTransparent(false);
    B->Appearance()->SetColor(clWhite);
    B->Appearance()->SetColorTo(clNone);
    B->SetParentStyler(false);
    B->Appearance()->SetColorHot(clLime);
    B->Appearance()->SetColorHotTo(clLime);
    EXPECT_EQ(B->Width(), 20 + 4 * 4) << "a wider margin on a quick access toolbar";
    EXPECT_EQ(Pixel(B, B->Width() / 2, B->Height() / 2), COLORREF(clRed)) << "its toolbar's image";
    TestMouseMove(At(B, 2, 2));
    ProcessPendingMessages();
    EXPECT_TRUE(B->Hot());
    EXPECT_EQ(Pixel(B, 2, B->Height() - 3), COLORREF(clLime)) << "the whole face lit";
    Press(B);
    EXPECT_EQ(Quick->Hides, 1);

    // In the glass caption of a maximised form the arrow turns white.
    auto* Arrowed = new TVazToolBarButton(Form);
    Arrowed->SetVazQuickAccessToolBar(Quick);
    Arrowed->SetParent(Quick);
    Arrowed->SetLeft(60);
    Arrowed->SetDropDownButton(true);
    const auto WhiteInArrowPart = [&] {
        Arrowed->Invalidate();
        Integer N = 0;
        for (Integer X = Arrowed->Width() - 12; X < Arrowed->Width(); ++X)
            for (Integer Y = 0; Y < Arrowed->Height(); ++Y) N += Pixel(Arrowed, X, Y) == COLORREF(clWhite);
        return N;
    };
    Quick->FIsAeroVista = true;
    EXPECT_EQ(WhiteInArrowPart(), 0);
    Form->SetWindowState(TWindowState::wsMaximized);
    EXPECT_GT(WhiteInArrowPart(), 0);
    Quick->FFullSize = true;
    EXPECT_EQ(WhiteInArrowPart(), 0) << "below the ribbon it is no caption";
}

// A button read from a form onto a quick access toolbar stands on it.
TEST_F(ToolBarButtonTest, ReadOntoAQuickAccessToolBar) {
    RegisterClass<TCustomRibbonQuickAccessBar>();
    RegisterClass<TVazToolBarButton>();
    auto Source = std::make_unique<TForm>(nullptr);
    auto* Quick = new TCustomRibbonQuickAccessBar(Source.get());
    Quick->SetName("Quick");
    Quick->SetParent(Source.get());
    auto* B = new TVazToolBarButton(Source.get());
    B->SetName("Save");
    B->SetParent(Quick);
    TMemoryStream Stream;
    TWriter(&Stream).WriteRootComponent(Source.get());
    auto Target = std::make_unique<TForm>(nullptr);
    Stream.SetPosition(0);
    TReader(&Stream).ReadRootComponent(Target.get());
    auto* Read = dynamic_cast<TVazToolBarButton*>(Target->FindComponent("Save"));
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->VazQuickAccessToolBar(), Target->FindComponent("Quick"));
    EXPECT_EQ(Read->VazToolBar(), nullptr);
}

}  // namespace
