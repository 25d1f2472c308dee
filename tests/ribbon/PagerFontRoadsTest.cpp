// Every caption of the ribbon grows with the screen by the factor its words grow by in the form's
// font, whichever road made the form: read from a form file designed at 96 dpi, designed at 144
// and read on other screens, made in code without loading, or switched to another look while
// shown; in a classic and a flat look, at 96, 144 and 192 dpi. Each road also writes a sheet of its
// ribbons at 144 and 192 dpi to look at.
#include "platform/forms/StdCtrls.h"
#include "tests/ribbon/RibbonFormFile.h"
#include "tests/ribbon/RibbonFormFixture.h"
#include "tests/ribbon/SheetFixture.h"

namespace {

constexpr TToolBarStyle Classic = TToolBarStyle::bsOffice2007Luna, Flat = TToolBarStyle::bsOffice2016White;
constexpr Integer FormWidth = 560, FormHeight = 230;

// A caption of the ribbon as painted, and the width its words take in the form's font.
struct TCaptionInk {
    const char* Part;
    String Text;
    TRect Ink;
    Integer InFormFont;
};

class PagerFontRoadsTest : public RibbonFormTest {
protected:
    void SetUp() override {
        RibbonFormTest::SetUp();
        RegisterRibbonFormClasses();
    }

    // The form every road makes, its sizes for the resolution the form is at: a ribbon of the tabs
    // "Global Settings" and "Home", a group "Clipboard" of the glow button "Paste" and the toolbar
    // button "Bold", in Look, and a label below it in the form's font.
    static void Build(TVazToolBarForm* Form, TToolBarStyle Look) {
        const auto Scaled = [Form](Integer Size) { return MulDiv(Size, Form->PixelsPerInch(), 96); };
        Form->SetName("Roads");
        Form->SetClientWidth(Scaled(FormWidth));
        Form->SetClientHeight(Scaled(FormHeight));
        auto* Pager = Make<TVazToolBarPager>(Form, "Ribbon");
        Pager->SetParent(Form);
        Pager->SetHeight(Scaled(149));
        for (const auto& [Name, Caption] : {std::pair{"GlobalSettings", "Global Settings"}, {"Home", "Home"}}) {
            auto* Page = Make<TVazPage>(Form, Name);
            Pager->AddVazPage(Page);
            Page->SetCaption(Caption);
        }
        Pager->SetActivePageIndex(0);
        auto* Group = Make<TVazToolBar>(Form, "Clipboard", Pager->VazPages(0), 0);
        Group->SetCaption("Clipboard");
        auto* Paste = Make<TVazGlowButton>(Form, "Paste", Group, {0, 0, Scaled(56), Scaled(40)});
        Paste->SetCaption("Paste");
        auto* Bold = Make<TVazToolBarButton>(Form, "Bold", Group, Scaled(60));
        Bold->SetCaption("Bold");
        Bold->SetShowCaption(true);
        Group->SetAutoSize(true);
        auto* Styler = Make<TVazToolBarOfficeStyler>(Form, "Look");
        Styler->SetStyle(Look);
        Pager->SetToolBarStyler(Styler);
        auto* Label = Make<TLabel>(Form, "Note", Form, {Scaled(10), Scaled(165), Scaled(300), Scaled(185)});
        Label->SetCaption("Project settings");
    }

    // A form on a new program's screen of Dpi, no tones left from the last one.
    TVazToolBarForm* NewFormOn(Integer Dpi) {
        SetScreenDpi(Dpi);
        MetroTones = AppButtonTones = ClearTones();
        return MakeRibbonForm();
    }
    // Road: made in code on a screen of Dpi, nothing marked as loading, the first ribbon of its
    // program (the family's scale is not taken yet).
    TVazToolBarForm* MadeInCode(Integer Dpi, TToolBarStyle Look) {
        TVazToolBarForm* Form = NewFormOn(Dpi);
        Build(Form, Look);
        return Shown(Form);
    }
    // Road: a form file written by a program on a screen of DesignDpi, read on one of Dpi. As any
    // form file, it holds the form's PixelsPerInch after the form's font, and every size and font in
    // the design's pixels, those its components took for themselves on that screen too; the form
    // scales to the screen once it is read.
    TVazToolBarForm* ReadFromFile(Integer DesignDpi, Integer Dpi, TToolBarStyle Look) {
        const String File = ToText(Save(MadeInCode(DesignDpi, Look)));
        TVazToolBarForm* Read = NewFormOn(Dpi);
        LoadForm(File, Read);
        return Shown(Read);
    }
    // Road: built in code as a form class builds itself, marked as loading, for a design at
    // DesignDpi, on a screen of Dpi; the ribbon and its styler are read as loading too.
    TVazToolBarForm* BuiltWhileLoading(Integer DesignDpi, Integer Dpi, TToolBarStyle Look) {
        TVazToolBarForm* Form = NewFormOn(Dpi);
        Form->BeginLoading();
        Form->SetPixelsPerInch(DesignDpi);
        Form->Font()->SetSize(8);
        Build(Form, Look);
        Part<TVazToolBarPager>(Form, "Ribbon")->BeginLoading();
        Part<TComponent>(Form, "Look")->BeginLoading();
        Form->EndLoading();
        return Shown(Form);
    }
    // Road: read from a form file designed at 96 dpi in From, shown, then switched to To.
    TVazToolBarForm* SwitchedLive(Integer Dpi, TToolBarStyle From, TToolBarStyle To) {
        TVazToolBarForm* Form = ReadFromFile(96, Dpi, From);
        static_cast<TVazToolBarOfficeStyler*>(Form->FindComponent("Look"))->SetStyle(To);
        return Shown(Form);
    }

    static TVazToolBarForm* Shown(TVazToolBarForm* Form) {
        Form->Show();
        ProcessPendingMessages();
        return Form;
    }
    template <typename T>
    static T* Part(TForm* Form, const char* Name) {
        return static_cast<T*>(Form->FindComponent(Name));
    }
    // The width of Text's ink written in Font on a canvas of this screen.
    static Integer InkWidth(TFont* Font, const String& Text) {
        TBitmap Scratch(400, 100);
        TCanvas* C = Scratch.Canvas();
        C->Brush()->SetColor(clWhite);
        C->FillRect({0, 0, 400, 100});
        C->Font()->Assign(Font);
        C->Font()->SetColor(clBlack);
        C->TextOut(10, 10, Text);
        Integer Left = 400, Right = 0;
        for (Integer X = 0; X < 400; ++X)
            for (Integer Y = 0; Y < 100; ++Y)
                if ((ColorToRGB(C->Pixels(X, Y)) & 0xFFFFFF) != 0xFFFFFF) {
                    Left = std::min(Left, X);
                    Right = std::max(Right, X + 1);
                }
        return Right - Left;
    }
    // Each caption of Form: the two tabs, the group's and its two buttons'.
    static std::vector<TCaptionInk> CaptionsOf(TVazToolBarForm* Form) {
        auto* Pager = Part<TVazToolBarPager>(Form, "Ribbon");
        auto* Group = Part<TVazToolBar>(Form, "Clipboard");
        auto* Glow = Part<TVazGlowButton>(Form, "Paste");
        auto* Button = Part<TVazToolBarButton>(Form, "Bold");
        const auto TabInk = [Pager](Integer Index) {
            const TRect Tab = Pager->GetTabRect(Index);
            return InkIn(Pager, {Tab.Left + 3, Tab.Top + 4, Tab.Right - 3, Tab.Bottom - 4});
        };
        TRect Option;
        Group->GetCaptionOptionRect(Option);
        const Integer Band = Group->CaptionHeight(), H = Group->Height();
        std::vector<TCaptionInk> Captions{
            {"tab", "Global Settings", TabInk(0), 0},
            {"other tab", "Home", TabInk(1), 0},
            {"group caption", "Clipboard", InkIn(Group, {2, H - Band, Option.Left, H - 1}), 0},
            {"glow button caption", "Paste", InkIn(Glow, {3, 3, Glow->Width() - 3, Glow->Height() - 3}), 0},
            {"toolbar button caption", "Bold", InkIn(Button, {2, 2, Button->Width() - 2, Button->Height() - 2}), 0}};
        for (TCaptionInk& C : Captions) C.InFormFont = InkWidth(Form->Font(), C.Text);
        return Captions;
    }

    // Each caption of Form against the same caption of Reference, the form designed at 96 dpi shown
    // at 96: grown as its words grow in the form's font, within a few per cent, on one line; each
    // tab holds its caption with its margins beside it.
    static void ExpectGrownAsTheFormsText(TVazToolBarForm* Form, const std::vector<TCaptionInk>& Reference) {
        const std::vector<TCaptionInk> Captions = CaptionsOf(Form);
        for (size_t I = 0; I < Captions.size(); ++I) {
            const TCaptionInk &C = Captions[I], &R = Reference[I];
            SCOPED_TRACE(C.Part);
            ASSERT_GT(C.Ink.Width(), 0) << "painted";
            const double Factor = double(C.InFormFont) / R.InFormFont;
            // A pixel's rounding at each end of the ink at 96 dpi counts beside the few per cent.
            EXPECT_NEAR(double(C.Ink.Width()) / R.Ink.Width(), Factor, Factor * (0.05 + 2.0 / R.Ink.Width()))
                << C.Ink.Width() << " px against " << R.Ink.Width() << " at 96 dpi";
            EXPECT_NEAR(double(C.Ink.Height()) / R.Ink.Height(), Factor, 0.2 * Factor) << "one line";
        }
        auto* Pager = Part<TVazToolBarPager>(Form, "Ribbon");
        for (Integer Tab = 0; Tab < 2; ++Tab)
            EXPECT_GE(Pager->GetTabRect(Tab).Width() - Captions[Tab].Ink.Width(), 8) << "tab " << Tab << " holds its caption";
    }

    // The tab row of Form against Reference's at 96 dpi: grown by the family's scale for the screen,
    // within the pixel its even height rounds to, whatever resolution the form was written at; the
    // ribbon leaves the label below it clear.
    static void ExpectTabRowGrownWithTheScreen(TVazToolBarForm* Form, TVazToolBarForm* Reference) {
        auto* Pager = Part<TVazToolBarPager>(Form, "Ribbon");
        const Integer Row = Pager->DefTabHeight();
        const Integer RowAt96 = Part<TVazToolBarPager>(Reference, "Ribbon")->DefTabHeight();
        EXPECT_NEAR(Row, RowAt96 * ToolBarDPIScale, 1.0) << "tab row " << Row << " px against " << RowAt96 << " at 96 dpi";
        EXPECT_LE(Pager->Top() + Pager->Height(), Part<TLabel>(Form, "Note")->Top()) << "the label below the ribbon";
    }

    // Every look and resolution of a road, against the same look read from a form file designed
    // at 96 dpi and shown at 96, whose own font a form of any road shown at 96 has too; the ribbons
    // at 144 and 192 dpi go into the road's sheet.
    void ExpectRoad(const String& Road, const std::function<TVazToolBarForm*(Integer, TToolBarStyle)>& Make) {
        TSheet Sheet{FormWidth * 2 + 16, FormHeight * 2 + 40, 2};
        for (TToolBarStyle Look : {Classic, Flat}) {
            TVazToolBarForm* Designed96 = ReadFromFile(96, 96, Look);
            const Integer FontAt96 = Designed96->Font()->Height();
            const std::vector<TCaptionInk> Reference = CaptionsOf(Designed96);
            for (Integer Dpi : {96, 144, 192}) {
                const String Name = String(Look == Classic ? "Office 2007 Luna" : "Office 2016 White") + " at " +
                                    IntToStr(Dpi) + " dpi";
                SCOPED_TRACE(Name);
                TVazToolBarForm* Form = Make(Dpi, Look);
                if (Dpi == 96) {
                    EXPECT_EQ(Form->Font()->Height(), FontAt96) << "the form's own font";
                }
                ExpectGrownAsTheFormsText(Form, Reference);
                ExpectTabRowGrownWithTheScreen(Form, Designed96);
                if (Dpi > 96) Sheet.Shoot(Form->Handle(), Road + ", " + Name);
            }
        }
        Sheet.Write(SHIPWRIGHT_BINARY_DIR "/ribbon-road-" + Road + ".png");
    }
};

TEST_F(PagerFontRoadsTest, AFormFileDesignedAt96) {
    ExpectRoad("file-96", [this](Integer Dpi, TToolBarStyle Look) { return ReadFromFile(96, Dpi, Look); });
}

TEST_F(PagerFontRoadsTest, AFormDesignedAt144) {
    ExpectRoad("designed-144", [this](Integer Dpi, TToolBarStyle Look) { return ReadFromFile(144, Dpi, Look); });
}

// A form file written by a program above 96 dpi, read by the next run on the same screen and
// written again, any number of times: the ribbon and the label below it lie as the first time,
// whether the first form was read from a 96-dpi design or made in code.
TEST_F(PagerFontRoadsTest, AFormFileWrittenAndReadAgainLaysOutAsTheFirstTime) {
    for (Integer Dpi : {144, 192}) {
        for (bool FromFile : {true, false}) {
            SCOPED_TRACE(testing::Message() << Dpi << " dpi, first " << (FromFile ? "read from a file" : "made in code"));
            TVazToolBarForm* Form = FromFile ? ReadFromFile(96, Dpi, Classic) : MadeInCode(Dpi, Classic);
            const TRect Ribbon = Part<TVazToolBarPager>(Form, "Ribbon")->BoundsRect();
            const TRect Note = Part<TLabel>(Form, "Note")->BoundsRect();
            ASSERT_LE(Ribbon.Bottom, Note.Top);
            for (Integer Pass = 1; Pass <= 4; ++Pass) {
                const String File = ToText(Save(Form));
                Form = NewFormOn(Dpi);
                LoadForm(File, Form);
                Shown(Form);
                EXPECT_EQ(Part<TVazToolBarPager>(Form, "Ribbon")->BoundsRect(), Ribbon) << "round " << Pass;
                EXPECT_EQ(Part<TLabel>(Form, "Note")->BoundsRect(), Note) << "round " << Pass;
            }
        }
    }
}

TEST_F(PagerFontRoadsTest, AFormBuiltWhileLoadingAt144) {
    ExpectRoad("built-144", [this](Integer Dpi, TToolBarStyle Look) { return BuiltWhileLoading(144, Dpi, Look); });
}

TEST_F(PagerFontRoadsTest, AFormMadeInCodeWithoutLoading) {
    ExpectRoad("code", [this](Integer Dpi, TToolBarStyle Look) { return MadeInCode(Dpi, Look); });
}

TEST_F(PagerFontRoadsTest, ALookSwitchedLive) {
    ExpectRoad("switched", [this](Integer Dpi, TToolBarStyle Look) {
        return SwitchedLive(Dpi, Look == Classic ? Flat : Classic, Look);
    });
}

}  // namespace
