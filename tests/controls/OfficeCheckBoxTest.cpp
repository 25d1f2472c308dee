#include <fstream>

#include "controls/VazOfficeButtons.h"
#include "platform/display/Headless.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/user/DisplayBackend.h"
#include "platform/win/Shell.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/support/ScreenAt.h"
#include "tests/support/TempFolder.h"

namespace {

using enum TCheckBoxState;

class OfficeCheckBoxTest : public TControlsTest {
protected:
    TVazOfficeCheckBox* Check(Integer Y = 20, const String& Caption = "Option") {
        auto* C = Add<TVazOfficeCheckBox>(20, Y, 150, 20);
        C->SetCaption(Caption);
        C->SetTabStop(true);
        C->OnClick = [this](TObject*) { ++Clicks; };
        return C;
    }
    int Clicks = 0;
};

}  // namespace

TEST_F(OfficeCheckBoxTest, TheSetCheckMessageSetsTheStateAndClicksForZeroAndOne) {
    auto* C = Check();
    const struct {
        WPARAM Value;
        TCheckBoxState State;
        int Clicks;
    } Cases[] = {{1, cbChecked, 1}, {0, cbUnchecked, 2}, {2, cbGrayed, 2}, {0, cbGrayed, 3}, {7, cbGrayed, 3}};
    for (const auto& Case : Cases) {
        C->Perform(BM_SETCHECK, Case.Value, 0);
        EXPECT_EQ(C->State(), Case.State) << Case.Value;
        EXPECT_EQ(Clicks, Case.Clicks) << Case.Value;
    }
    C->SetChecked(true);
    C->SetState(cbUnchecked);
    EXPECT_EQ(Clicks, 3) << "code never clicks";
    EXPECT_EQ(C->Version(), "1.5.0.9");
}

TEST_F(OfficeCheckBoxTest, ClicksCycleTheStatesAndReadOnlyKeepsThem) {
    auto* C = Check();
    C->SetAllowGrayed(true);
    Show();
    std::vector<TCheckBoxState> Cycle;
    for (int I = 0; I < 3; ++I) {
        FClock.Advance(1000);
        TestClick(At(C, 8, 10));
        Cycle.push_back(C->State());
    }
    EXPECT_EQ(Cycle, (std::vector<TCheckBoxState>{cbGrayed, cbChecked, cbUnchecked}));
    C->SetReadOnly(true);
    FClock.Advance(1000);
    TestMouseDown(At(C, 8, 10));
    EXPECT_TRUE(C->Down()) << "still pressed";
    TestMouseUp(At(C, 8, 10));
    EXPECT_EQ(C->State(), cbUnchecked);
    EXPECT_EQ(Clicks, 4) << "and still clicked";
}

TEST_F(OfficeCheckBoxTest, AReleaseCountsUpToTheEdgesOnly) {
    auto* C = Check();
    Show();
    C->SetFocus();
    TestMouseDown(At(C, 8, 10));
    TestMouseMove(At(C, 200, 10));
    EXPECT_FALSE(C->Down());
    TestMouseUp(At(C, 200, 10));
    EXPECT_FALSE(C->Checked());
    FClock.Advance(1000);
    TestMouseDown(At(C, 8, 10));
    TestMouseUp(At(C, 150, 20));  // exactly the right and bottom edge
    EXPECT_TRUE(C->Checked());
}

TEST_F(OfficeCheckBoxTest, SpaceTogglesAndKeyUpIsRaised) {
    auto* C = Check();
    int KeyUps = 0;
    C->OnKeyUp = [&](TObject*, Word&, TShiftState) { ++KeyUps; };
    Show();
    C->SetFocus();
    TestKeys({VK_SPACE});
    EXPECT_TRUE(C->Checked());
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(KeyUps, 1);
    EXPECT_EQ(Form->Perform(CM_DIALOGCHAR, 'p', 0), 0);
    C->SetCaption("<b>&Pick</b> me");
    EXPECT_EQ(Form->Perform(CM_DIALOGCHAR, 'p', 0), 1);
    EXPECT_FALSE(C->Checked());
    EXPECT_EQ(Clicks, 2);
}

TEST_F(OfficeCheckBoxTest, LinksOpenOnlyForTheFocusedControlAndDoNotToggle) {
    TTempFolder Temp;
    const String Log = Temp.Path() + "/opened";
    SetLinkOpener({"/bin/sh", "-c", "printf '%s\\n' \"$0\" >> '" + Log + "'"});
    auto* Web = Check(20, "<a href=\"https://example.org\">site</a>");
    auto* Local = Check(60, "<a href=\"page2\">page</a>");
    std::vector<String> Anchors;
    for (auto* C : {Web, Local}) {
        C->SetTabStop(false);  // no focus when the form shows
        C->OnAnchorClick = [&](TObject*, const String& A) { Anchors.push_back(A); };
    }
    Show();
    TestClick(At(Web, 22, 10));
    EXPECT_TRUE(Web->Checked()) << "an unfocused control takes the focus and toggles";
    EXPECT_TRUE(Anchors.empty());
    FClock.Advance(1000);
    TestClick(At(Web, 22, 10));
    EXPECT_TRUE(Web->Checked()) << "a press on a link does not also toggle";
    FClock.Advance(1000);
    Local->SetFocus();
    TestClick(At(Local, 22, 10));
    SetLinkOpener({});
    EXPECT_EQ(Anchors, (std::vector<String>{"https://example.org", "page2"}));
    std::ifstream Opened(Log);
    std::string Line;
    std::getline(Opened, Line);
    EXPECT_EQ(Line, "https://example.org");
    EXPECT_FALSE(std::getline(Opened, Line)) << "only the web target went to the shell";
}

TEST_F(OfficeCheckBoxTest, AutoSizeFitsTheCaption) {
    auto* C = Check(20, "Short");
    Show();
    C->SetAutoSize(true);
    const Integer Short = C->Width();
    C->SetCaption("A much longer caption");
    EXPECT_GT(C->Width(), Short + 40);
    TBitmap Probe(1, 1);
    Probe.Canvas()->Font()->Assign(C->Font());
    EXPECT_NEAR(C->Width(), 16 + Probe.Canvas()->TextWidth("A much longer caption") + 4, 2)
        << "glyph, caption as the renderer measures it, and 4";
}

TEST_F(OfficeCheckBoxTest, TheGlyphShowsTheStateAndTheParentShowsThrough) {
    Form->SetColor(clYellow);
    auto* C = Check();
    Show();
    EXPECT_EQ(Pixel(C, 100, 1), RGB(255, 255, 0)) << "the parent's background";
    const COLORREF Unchecked = Pixel(C, 6, 10);
    C->SetChecked(true);
    EXPECT_NE(Pixel(C, 6, 10), Unchecked) << "the check mark";
    EXPECT_EQ(Pixel(C, 0, 4), RGB(255, 255, 0)) << "the glyph's corner is transparent";
}

namespace {

// Check boxes of a form designed at 96 dpi, shown on a screen of 96, 144 and 192 dpi: the glyph,
// the gap after it and the caption grow together, and a link is hit where it is drawn. The three
// forms go side by side into a sheet.
TEST_F(OfficeCheckBoxTest, GlyphGapAndLinksGrowWithTheScreen) {
    TBitmap Sheet(1120, 320);
    Sheet.Canvas()->Brush()->SetColor(clWhite);
    Sheet.Canvas()->FillRect({0, 0, 1120, 320});
    Integer SheetX = 0;
    for (const int Dpi : {96, 144, 192}) {
        const TScreenAt Resolution(Dpi);
        const auto S = [Dpi](Integer V) { return MulDiv(V, Dpi, 96); };
        TForm Shown(nullptr);
        Shown.BeginLoading();
        DesignedAt96(&Shown);
        Shown.SetBounds(100, 100, 240, 150);
        Shown.SetColor(clWhite);
        Shown.Font()->SetName("Liberation Sans");
        const char* Captions[] = {"Passive mode", "Upload", "See <a href=\"page2\">the second page</a>"};
        TVazOfficeCheckBox* Boxes[3];
        for (Integer I = 0; I < 3; ++I) {
            Boxes[I] = new TVazOfficeCheckBox(&Shown);
            Boxes[I]->SetBounds(10, 10 + 26 * I, 200, 20);
            Boxes[I]->SetCaption(Captions[I]);
            Boxes[I]->SetParent(&Shown);
        }
        Shown.EndLoading();
        Boxes[1]->SetChecked(true);
        Shown.Show();
        ProcessPendingMessages();

        const auto Inked = [&](TControl* C, Integer X) {
            for (Integer Y = 0; Y < C->Height(); ++Y)
                if (Pixel(C, X, Y) != RGB(255, 255, 255)) return true;
            return false;
        };
        for (TVazOfficeCheckBox* Box : {Boxes[0], Boxes[1]}) {
            Integer GlyphEnd = 0;
            while (Inked(Box, GlyphEnd)) ++GlyphEnd;
            Integer CaptionStart = GlyphEnd;
            while (!Inked(Box, CaptionStart)) ++CaptionStart;
            EXPECT_EQ(GlyphEnd, S(12)) << Dpi;
            EXPECT_GE(CaptionStart - GlyphEnd, S(4)) << Dpi << ": the gap between glyph and caption";
            EXPECT_LE(CaptionStart - GlyphEnd, S(4) + S(2)) << Dpi;
        }
        // The link's last letters, clicked on the focused box, open it.
        TVazOfficeCheckBox* Linked = Boxes[2];
        Integer LinkEnd = Linked->Width() - 1;
        while (!Inked(Linked, LinkEnd)) --LinkEnd;
        String Anchor;
        Linked->OnAnchorClick = [&](TObject*, const String& A) { Anchor = A; };
        Linked->SetFocus();
        TestClick(At(Linked, LinkEnd - S(2), 4 + S(6)));
        EXPECT_EQ(Anchor, "page2") << Dpi;
        FClock.Advance(1000);

        HDC From = GetWindowDC(Shown.Handle());
        BitBlt(Sheet.Canvas()->Handle(), SheetX, 0, Shown.Width(), Shown.Height(), From, 0, 0, SRCCOPY);
        ReleaseDC(Shown.Handle(), From);
        SheetX += Shown.Width() + 10;
    }
    ASSERT_TRUE(GdiWritePng(Sheet.Handle(), BuildFile("controls-check-boxes-dpi.png")));
}

}  // namespace

// Tabbing onto an Office check box or radio button shows its focus on the screen at once: what
// it draws as it takes the focus, outside a paint message, is not held back.
TEST_F(OfficeCheckBoxTest, TheFocusTabbedOntoACheckBoxOrRadioButtonReachesTheScreen) {
    THeadlessBackend Screen;
    SetDisplayBackend(&Screen);
    TScopeGuard Restore([] { SetDisplayBackend(nullptr); });
    auto* First = Check(20, "First");
    auto* Box = Check(50, "Box");
    auto* Radio = Add<TVazOfficeRadioButton>(20, 80, 150, 20);
    Radio->SetCaption("Radio");
    Radio->SetTabStop(true);
    Show();
    First->SetFocus();
    ProcessPendingMessages();
    for (TWinControl* Next : std::initializer_list<TWinControl*>{Box, Radio}) {
        SCOPED_TRACE(Next == Box ? "check box" : "radio button");
        const THeadlessWindow* Native = Screen.NativeOf(Form->Handle());
        ASSERT_NE(Native, nullptr);
        const int Presents = Native->Presents;
        TestKeys({VK_TAB});
        ASSERT_TRUE(Next->Focused());
        EXPECT_GT(Native->Presents, Presents);
        const TPoint Corner = Next->ClientToScreen({0, 0});
        RECT Window;
        GetWindowRect(Form->Handle(), &Window);
        const POINT Inside{Corner.X - Window.Left + 2, Corner.Y - Window.Top + 2};
        EXPECT_TRUE(PtInRect(&Native->LastPresented, Inside));
    }
}
