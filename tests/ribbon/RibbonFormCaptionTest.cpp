// The ribbon on its form: the caption buttons and caption areas of the pager, the narrow caption,
// and the builder's look reaching the form.
#include "graphics/VazStyleIF.h"
#include "graphics/VazGDIP.h"
#include "platform/forms/ExtCtrls.h"
#include "ribbon/RibbonPager.h"
#include "ribbon/VazAppStyler.h"
#include "ribbon/VazToolBarStylers.h"
#include "tests/ribbon/RibbonFormFixture.h"
#include "toolbarlook/VazToolBarEnvironment.h"

namespace {

using enum TCaptionButton;
using enum TWindowState;

class RibbonFormCaptionTest : public RibbonFormTest {
protected:
    void SetUp() override {
        RibbonFormTest::SetUp();
        ToolBarDPIScaleReady = true;  // the family's DPI values stay as a test sets them
    }
    void TearDown() override {
        SetDpi(96);
        SetScenicRibbonFlag(false);
        SetGlassFlag(false);
        SystemIdentity() = TSystemIdentity();
        RibbonFormTest::TearDown();
    }
    static void SetDpi(Integer Dpi) {
        ToolBarDPIScale = Dpi / 96.0f;
        ToolBarFormPPI = Dpi;
        ScaledToolBarCaptionHeight = Integer(Round(16 * ToolBarDPIScale));
        ScaledPageCaptionHeight = Integer(Round(26 * ToolBarDPIScale));
    }
    // A shown ribbon form with a loaded pager of three pages across its top.
    TVazToolBarPager* AddRibbon(TVazToolBarForm* Form) {
        auto* Pager = new TVazToolBarPager(Form);
        Pager->SetParent(Form);
        Pager->BeginLoading();
        Pager->EndLoading();
        for (const char* Caption : {"Home", "Insert", "View"}) Pager->AddVazPage(Caption);
        Pager->SetActivePageIndex(0);
        Form->Show();
        ProcessPendingMessages();
        return Pager;
    }
    static TVazGlowButton* Button(TVazToolBarPager* Pager, const char* Hint) {
        for (Integer I = 0; I < Pager->ControlCount(); ++I)
            if (auto* B = dynamic_cast<TVazGlowButton*>(Pager->Controls(I)); B && B->Hint() == Hint) return B;
        return nullptr;
    }
    static String PictureData(TGDIPPicture* Picture) {
        TMemoryStream Stream;
        Picture->SaveToStream(&Stream);
        return String(static_cast<const char*>(Stream.Memory()), size_t(Stream.Size()));
    }
};

TEST_F(RibbonFormCaptionTest, TheCaptionButtonsFollowTheSetAndGiveBackTheRightIndent) {
    TVazToolBarPager* Pager = AddRibbon(MakeRibbonForm(Bounds(100, 100, 600, 300)));
    TVazGlowButton *Close = Button(Pager, "Close"), *Min = Button(Pager, "Minimize"), *Max = Button(Pager, "Maximize");
    ASSERT_TRUE(Close && Min && Max);
    EXPECT_EQ(Close->Left(), Pager->Width() - Pager->GetBorderIndent() - 16 - 2);
    EXPECT_EQ(Max->Left(), Close->Left() - 18);
    EXPECT_EQ(Min->Left(), Max->Left() - 18);
    EXPECT_EQ(Pager->Caption()->RightIndent(), Pager->Width() - Min->Left());
    EXPECT_EQ(Pager->GetCaptionButtonsRect(), TRect(Min->Left(), Max->Top(), Close->Left() + 16, Max->Top() + 16));

    const struct {
        TCaptionButtons Set;
        bool CloseShown, MinShown, MaxShown, MaxEnabled;
    } Cases[] = {
        {{cbMinimize}, false, true, true, false},  // maximize shown beside minimize, disabled
        {{cbClose}, true, false, false, false},
        {{cbMaximize, cbClose}, true, false, true, true},
    };
    for (const auto& C : Cases) {
        Pager->SetCaptionButtons(C.Set);
        EXPECT_EQ(Close->Visible(), C.CloseShown);
        EXPECT_EQ(Min->Visible(), C.MinShown);
        EXPECT_EQ(Min->Enabled(), C.MinShown);
        EXPECT_EQ(Max->Visible(), C.MaxShown);
        EXPECT_EQ(Max->Enabled(), C.MaxEnabled);
    }
    Pager->SetCaptionButtons({});
    EXPECT_EQ(Button(Pager, "Close"), nullptr);
    EXPECT_EQ(Pager->Caption()->RightIndent(), 0);
    EXPECT_EQ(Pager->GetCaptionButtonsRect(), TRect(-1, -1, -1, -1));
}

// The right indent is worked out afresh: after a switch to the scenic look (no border indent) it
// is what a pager laid out in that look gets, and a caption indent set before the buttons stays.
TEST_F(RibbonFormCaptionTest, TheRightIndentFollowsTheButtonsAfterALookSwitch) {
    for (Integer Before : {0, 80}) {
        SCOPED_TRACE(Before);
        SetScenicRibbonFlag(false);
        TVazToolBarForm* Form = MakeRibbonForm(Bounds(100, 100, 600, 300));
        auto* Pager = new TVazToolBarPager(Form);
        Pager->Caption()->SetRightIndent(Before);
        Pager->SetParent(Form);
        Pager->BeginLoading();
        Pager->EndLoading();
        TVazGlowButton* Min = Button(Pager, "Minimize");
        ASSERT_NE(Min, nullptr);
        const Integer Normal = Pager->Caption()->RightIndent();
        EXPECT_EQ(Normal, std::max(Before, Pager->Width() - Min->Left()));
        SetScenicRibbonFlag(true);
        Pager->UpdateCaptionButtons(false);
        ASSERT_EQ(Pager->GetBorderIndent(), 0);
        EXPECT_EQ(Pager->Caption()->RightIndent(), std::max(Before, Pager->Width() - Min->Left()));
        EXPECT_EQ(Pager->Caption()->RightIndent(), Before ? Before : Normal - 4);
    }
}

// A flat look's caption too long for a narrow form is cut short on its line, not wrapped into
// the tab row.
TEST_F(RibbonFormCaptionTest, AFlatCaptionTooLongStaysOnItsLine) {
    TVazToolBarForm* Form = MakeRibbonForm(Bounds(100, 100, 360, 200));
    TVazToolBarPager* Pager = AddRibbon(Form);
    Pager->SetToolBarStyler(new TVazToolBarOfficeStyler(Form));
    Pager->Caption()->SetCaption("A release of the project with a long name - Shipwright");
    auto* Styler = new TVazFormStyler(Form);
    Styler->SetStyle(TVexonStyle::tsOffice2016White);
    ProcessPendingMessages();
    ASSERT_TRUE(Pager->FItones);
    // The rows of the caption strip left of the caption buttons that carry ink.
    const Integer Right = Button(Pager, "Minimize")->Left() - 4, Bottom = Pager->GetTabRect(0).Top;
    const COLORREF Back = Pixel(Pager, 4, Bottom - 1);
    Integer First = -1, Last = -1;
    for (Integer Y = 3; Y < Bottom; ++Y)
        for (Integer X = 4; X < Right; ++X)
            if (Pixel(Pager, X, Y) != Back) {
                if (First < 0) First = Y;
                Last = Y;
                break;
            }
    ASSERT_GE(First, 0) << "the caption is drawn";
    EXPECT_LT(Last - First, 16) << "one line of text";
}

TEST_F(RibbonFormCaptionTest, OnGlassTheButtonsHideAndTheBlockIsTheFormsOwn) {
    TurnGlassOn();
    const struct {
        DWORD TrueMajor, TrueMinor;
        Integer Block;
    } Cases[] = {{10, 0, 135}, {6, 1, 110}};
    for (const auto& C : Cases) {
        SystemIdentity().TrueMajor = C.TrueMajor;
        SystemIdentity().TrueMinor = C.TrueMinor;
        TVazToolBarForm* Form = MakeRibbonForm(Bounds(100, 100, 600, 300));
        TVazToolBarPager* Pager = AddRibbon(Form);
        ASSERT_TRUE(Pager->IsAeroVista());
        for (const char* Hint : {"Close", "Minimize", "Maximize"}) {
            ASSERT_NE(Button(Pager, Hint), nullptr) << Hint;
            EXPECT_FALSE(Button(Pager, Hint)->Visible()) << Hint;
        }
        EXPECT_EQ(Pager->Caption()->RightIndent(), C.Block);
        EXPECT_EQ(Pager->GetCaptionButtonsRect(), TRect(Pager->Width() - C.Block, 0, Pager->Width(), 21));
    }
}

TEST_F(RibbonFormCaptionTest, TheMaximizeButtonShowsTheRestoreGlyphWhileTheFormIsMaximized) {
    TVazToolBarForm* Form = MakeRibbonForm(Bounds(100, 100, 600, 300));
    TVazToolBarPager* Pager = AddRibbon(Form);
    TVazGlowButton* Max = Button(Pager, "Maximize");
    const String Maximize = PictureData(Max->Picture());
    TestClick(At(Max, 8, 8));
    EXPECT_EQ(Form->WindowState(), wsMaximized);
    EXPECT_FALSE(Form->FNoAutoMax);
    const String Restore = PictureData(Max->Picture());
    EXPECT_NE(Restore, Maximize);
    FClock.Advance(1000);
    TestClick(At(Max, 8, 8));
    EXPECT_EQ(Form->WindowState(), wsNormal);
    EXPECT_EQ(PictureData(Max->Picture()), Maximize);
}

TEST_F(RibbonFormCaptionTest, TheMinimizeButtonMinimizesTheFormOrTheApplication) {
    TVazToolBarForm* Form = MakeRibbonForm(Bounds(100, 100, 600, 300));
    TVazToolBarPager* Pager = AddRibbon(Form);
    Pager->SetMinimizeApp(false);
    TestClick(At(Button(Pager, "Minimize"), 8, 8));
    EXPECT_EQ(Form->WindowState(), wsMinimized);
    Form->SetWindowState(wsNormal);
    bool Clicked = false;
    Pager->OnMinButtonClick = [&](TObject* Sender) { Clicked = Sender == Button(Pager, "Minimize"); };
    TestClick(At(Button(Pager, "Minimize"), 8, 8));
    EXPECT_TRUE(Clicked);
    EXPECT_EQ(Form->WindowState(), wsNormal);
}

TEST_F(RibbonFormCaptionTest, At144DpiTheButtonsAre20PixelsWithTheirGlyphsScaled) {
    SetDpi(144);
    TVazToolBarPager* Pager = AddRibbon(MakeRibbonForm(Bounds(100, 100, 700, 300)));
    TVazGlowButton* Close = Button(Pager, "Close");
    EXPECT_EQ(Close->Width(), 20);
    EXPECT_EQ(Close->Height(), 20);
    EXPECT_EQ(Close->Picture()->Width(), 18);
    EXPECT_EQ(Close->Picture()->Height(), 18);
    // The cross's arms meet in the middle of the glyph; its corners are left clear.
    const COLORREF Glyph = Pixel(Close, 10, 10);
    EXPECT_NE(Pixel(Close, 10, 3), Glyph);
    // The minimize bar lies below the middle.
    TVazGlowButton* Minimize = Button(Pager, "Minimize");
    EXPECT_NE(Pixel(Minimize, 10, 10), Glyph);
    bool Bar = false;
    for (Integer Y = 11; Y < 20; ++Y) Bar = Bar || Pixel(Minimize, 10, Y) == Glyph;
    EXPECT_TRUE(Bar);
}

TEST_F(RibbonFormCaptionTest, AContextualGroupFromTheThirdPageShortensTheQuickAccessToolbarsPlace) {
    TVazToolBarPager* Pager = AddRibbon(MakeRibbonForm(Bounds(100, 100, 700, 300)));
    EXPECT_EQ(Pager->GetQATRect(), TRect(-1, -1, -1, -1));
    auto* Quick = new TVazQuickAccessToolBar(Pager);
    Quick->SetParent(Pager);
    Pager->AddVazPage("Table");
    const TRect Whole = Pager->GetQATRect();
    // The caption's minimum width and the caption buttons stay clear of it.
    const Integer Reserved = Pager->Caption()->MinWidth() + Pager->Width() - Pager->GetCaptionButtonsRect().Left + 2;
    const Integer Bottom = Pager->GetCaptionRect().Bottom;
    EXPECT_EQ(Whole, TRect(Pager->DefTabMargin() - 6, Bottom - Pager->GetQATBelowHeight(), Pager->Width() - Reserved, Bottom));

    const struct {
        Integer Start;
        bool Shortened;
    } Cases[] = {{1, false}, {2, true}};
    for (const auto& C : Cases) {
        Pager->TabGroups()->Clear();
        TTabGroupItem* Group = Pager->TabGroups()->Add();
        Group->SetTabIndexStart(C.Start);
        Group->SetTabIndexEnd(3);
        bool Shown = true, RightShown = true;
        const TRect Header = Pager->GetTabGroupRect(0, Shown, RightShown);
        EXPECT_EQ(Pager->GetQATRect().Right, C.Shortened ? std::max(Header.Left, Whole.Left + 60) : Whole.Right) << C.Start;
    }
}

TEST_F(RibbonFormCaptionTest, BelowThreeHundredPixelsTheFormNarrowsTheCaption) {
    // The narrow state is the ribbon's; on glass the form's frame follows it, which shows here.
    TurnGlassOn();
    TVazToolBarForm* Form = MakeRibbonForm(Bounds(100, 100, 600, 300));
    TVazToolBarPager* Pager = AddRibbon(Form);
    SetGlassFlag(true);
    SetScenicRibbonFlag(true);
    ASSERT_TRUE(Form->IsAeroVista());
    const struct {
        bool Narrow;
        Integer Width, FrameTop;
    } Cases[] = {
        {false, 300, 0}, {false, 301, 0}, {false, 299, 27},  // narrowed: the frame's top below the caption
        {true, 300, 0},  {true, 299, 0},  {true, 301, Form->GetGlassTabOffset() + 29},
    };
    for (const auto& C : Cases) {
        Form->SetWidth(C.Narrow ? 250 : 500);
        Pager->FHideState = C.Narrow;
        Form->GlassFrame()->SetTop(0);
        Form->SetWidth(C.Width);
        EXPECT_EQ(Form->GlassFrame()->Top(), C.FrameTop) << C.Narrow << " " << C.Width;
    }
}

TEST_F(RibbonFormCaptionTest, TheRibbonAndADockPanelTakeTurnsAtTheTopOfTheForm) {
    TVazToolBarForm* Form = MakeRibbonForm(Bounds(100, 100, 600, 300));
    auto* Holder = Place<TPanel>(Form, {});
    Holder->SetVisible(false);
    auto* Pager = new TVazToolBarPager(Holder);
    Pager->SetParent(Form);
    auto* Dock = new TVazDockPanel(Holder);
    Dock->SetParent(Holder);
    Form->Show();
    const auto Captioned = [Form] { return (GetWindowLongPtr(Form->Handle(), GWL_STYLE) & WS_CAPTION) == WS_CAPTION; };
    EXPECT_FALSE(Captioned());

    Form->InitDockPanelAndRibbon(Dock, Pager);
    EXPECT_EQ(Dock->Parent(), Form);
    EXPECT_EQ(Pager->Parent(), Holder);
    EXPECT_FALSE(Form->SubclassAsRibbon());
    EXPECT_TRUE(Captioned());  // without glass the window is made again, with the system's caption

    Form->SwitchFromDockPanelToRibbon(Dock, Pager);
    EXPECT_EQ(Pager->Parent(), Form);
    EXPECT_EQ(Dock->Parent(), Holder);
    EXPECT_TRUE(Form->SubclassAsRibbon());
    EXPECT_FALSE(Captioned());
    EXPECT_TRUE(IsWindowVisible(Form->Handle()));
}

TEST_F(RibbonFormCaptionTest, TheBuildersLookTakesTheFlatRoadToTheForm) {
    TVazToolBarForm* Form = MakeRibbonForm(Bounds(100, 100, 700, 300));
    auto* Styler = new TVazToolBarOfficeStyler(Form);
    TVazToolBarPager* Pager = AddRibbon(Form);
    Pager->SetToolBarStyler(Styler);
    Styler->SetStyle(TToolBarStyle::bsOffice2016White);
    ProcessPendingMessages();

    EXPECT_TRUE(Pager->FItones);
    EXPECT_EQ(Pager->FGroupStyle, TGroupStyle::gsOffice2013);
    EXPECT_TRUE(Form->InFlatLook());
    EXPECT_EQ(GetWindowLongPtr(Form->Handle(), GWL_STYLE) & WS_CAPTION, 0);
    EXPECT_EQ(Form->BoundsRect(), Bounds(100, 100, 700, 300));
    EXPECT_EQ(Pager->BoundsRect(), Rect(2, 0, 698, Pager->Height()));
    const COLORREF Border = ColorToRGB(Styler->AppColor()->AppButtonColor());
    const Integer CaptionBottom = Pager->Caption()->Height() + 25;
    EXPECT_EQ(FramePixel(Form, 0, 200), Border);
    EXPECT_EQ(FramePixel(Form, 699, 200), Border);
    EXPECT_EQ(FramePixel(Form, 350, 299), Border);
    EXPECT_EQ(FramePixel(Form, 1, CaptionBottom - 1), Border);  // the side lines along the caption
    EXPECT_TRUE(Button(Pager, "Close")->Visible());
    EXPECT_EQ(HitAt(Form, 699, 150), HTRIGHT);  // through the ribbon's transparent edge
}

// The Office look marks the form; another look given before the window is made takes the mark
// away, so the window has no system caption above the ribbon's.
TEST_F(RibbonFormCaptionTest, AWindowMadeAfterTheOfficeLookHasOnlyTheRibbonsCaption) {
    TVazToolBarForm* Form = MakeRibbonForm(Bounds(100, 100, 700, 300));
    auto* Styler = new TVazToolBarOfficeStyler(Form);
    auto* Pager = new TVazToolBarPager(Form);
    Pager->SetName("Pager");  // the styler tells named controls of its changes
    Pager->SetParent(Form);
    Pager->BeginLoading();
    Pager->EndLoading();
    Pager->AddVazPage("Home");
    Pager->SetToolBarStyler(Styler);
    Styler->SetStyle(TToolBarStyle::bsOffice2016White);
    Styler->SetStyle(TToolBarStyle::bsOffice2007Luna);
    ASSERT_FALSE(Form->HandleAllocated());
    Form->Show();
    ProcessPendingMessages();
    EXPECT_FALSE(Form->InFlatLook());
    EXPECT_EQ(GetWindowLongPtr(Form->Handle(), GWL_STYLE) & WS_CAPTION, 0);
}

// A classic look's title and caption buttons show whether the form has the keyboard: in an ink
// that reads on the caption while it has, faded into the caption while another window has it.
TEST_F(RibbonFormCaptionTest, TheTitleAndButtonsShowWhetherTheFormHasTheKeyboard) {
    using enum TToolBarStyle;
    for (TToolBarStyle Look : {bsOffice2003Classic, bsOffice2007Luna, bsWindowsVista, bsTerminal, bsWindows7, bsOffice2010Blue}) {
        SCOPED_TRACE(int(Look));
        TVazToolBarForm* Form = MakeRibbonForm(Bounds(100, 100, 700, 300));
        auto* Styler = new TVazToolBarOfficeStyler(Form);
        TVazToolBarPager* Pager = AddRibbon(Form);
        Pager->SetToolBarStyler(Styler);
        Styler->SetStyle(Look);
        Pager->Caption()->SetCaption("Shipwright project");
        ProcessPendingMessages();
        ASSERT_FALSE(Pager->FItones);
        const TColor Face = Styler->PagerCaption()->Color();
        TVazGlowButton* Close = Button(Pager, "Close");
        // The title's ink that stands out most from the caption's face, and the Close glyph's.
        const auto TitleContrast = [&] {
            ProcessPendingMessages();
            const TRect C = Pager->GetCaptionRect();
            Double Most = 1;
            for (Integer Y = C.Top; Y < C.Bottom; ++Y)
                for (Integer X = C.Left + 40; X < Button(Pager, "Minimize")->Left(); ++X)
                    Most = std::max(Most, ContrastRatio(TColor(Pixel(Pager, X, Y)), Face));
            return Most;
        };
        const auto GlyphContrast = [&] { return ContrastRatio(TColor(Pixel(Close, 8, 8)), TColor(Pixel(Close, 2, 2))); };
        ASSERT_EQ(GetActiveWindow(), Form->Handle());
        const Double Title = TitleContrast(), Glyph = GlyphContrast();
        EXPECT_GE(Title, 4.5) << "the title reads";
        EXPECT_GE(Glyph, 3) << "the glyph reads";

        TForm Other(nullptr);
        Other.SetBounds(300, 300, 200, 100);
        Other.Show();
        ProcessPendingMessages();
        ASSERT_EQ(GetActiveWindow(), Other.Handle());
        EXPECT_LT(TitleContrast(), Title * 0.75) << "the title fades";
        EXPECT_LT(GlyphContrast(), Glyph * 0.75) << "the glyph fades";

        Other.Hide();
        Form->SetFocus();
        EXPECT_DOUBLE_EQ(TitleContrast(), Title);
        EXPECT_DOUBLE_EQ(GlyphContrast(), Glyph);
        Form->Hide();
    }
}

}  // namespace
