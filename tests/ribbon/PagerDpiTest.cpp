// The ribbon on screens of 96, 144 and 192 dpi: tab captions, groups and the title on glass as large
// as the family's other text, tabs and groups as wide as what they hold, and one DPI scale for the
// family however its forms are made.
#include "tests/ribbon/RibbonFormFixture.h"
#include "toolbarlook/VazToolBarDraw.h"
#include "toolbarlook/VazToolBarEnvironment.h"
#include "toolbars/VazToolBar.h"
#include "toolbars/VazToolBarButtons.h"

namespace {

// The columns of a white strip that carry ink once Text is drawn in one piece from its left edge,
// in Font, as a caption is drawn.
std::vector<bool> InkedColumns(const String& Text, TFont* Font, TAntiAlias AntiAlias) {
    const TRect Strip{0, 0, 900, 60};
    TBitmap Bitmap(Strip.Width(), Strip.Height());
    Bitmap.Canvas()->Brush()->SetColor(clWhite);
    Bitmap.Canvas()->FillRect(Strip);
    TRect Drawn;
    DrawGDIPText(Bitmap.Canvas(), TAlignment::taLeftJustify, DT_SINGLELINE | DT_VCENTER, Strip, Text, "", Font, true, true,
                 AntiAlias, false, false, Drawn);
    std::vector<bool> Inked(Strip.Width());
    for (Integer X = 0; X < Strip.Width(); ++X)
        for (Integer Y = 0; Y < Strip.Height() && !Inked[X]; ++Y) {
            const TColor C = Bitmap.Canvas()->Pixels(X, Y);
            Inked[X] = GetRValue(C) + GetGValue(C) + GetBValue(C) < 3 * 255 - 90;
        }
    return Inked;
}

bool IsRed(COLORREF Ink) { return GetRValue(Ink) > GetGValue(Ink) + 60 && GetRValue(Ink) > GetBValue(Ink) + 60; }
bool IsBlue(COLORREF Ink) { return GetBValue(Ink) > GetRValue(Ink) + 60 && GetBValue(Ink) > GetGValue(Ink) + 60; }

// The first and last columns of the pager's caption, as its window shows it, where IsInk holds
// for a pixel: {Right, -1} of the caption when there is none.
std::pair<Integer, Integer> CaptionInkColumns(TVazToolBarPager* Pager, bool (*IsInk)(COLORREF)) {
    Pager->Invalidate();
    ProcessPendingMessages();
    const HWND Window = GetParentForm(Pager)->Handle();
    RECT W;
    GetWindowRect(Window, &W);
    const TPoint Origin = Pager->ClientToScreen({0, 0});
    const TRect Caption = Pager->GetCaptionRect();
    std::pair<Integer, Integer> Columns{Caption.Right, -1};
    for (Integer Y = Caption.Top; Y < Caption.Bottom; ++Y)
        for (Integer X = Caption.Left; X < Caption.Right; ++X)
            if (IsInk(WindowPixel(Window, Origin.X + X - W.Left, Origin.Y + Y - W.Top)))
                Columns = {std::min(Columns.first, X), std::max(Columns.second, X)};
    return Columns;
}

class PagerDpiTest : public RibbonFormTest {
protected:
    // The tab height the family's scale gives a tab row of 26: rounded, and made even.
    static Integer ScaledTabHeight() {
        const Integer H = Integer(Round(26 * ToolBarDPIScale));
        return H % 2 ? H + 1 : H;
    }
    // Tabs "Global Settings" (active) and "Home".
    TVazToolBarPager* RibbonScaledAfterBuilding(TToolBarStyle Look) {
        return CodeMadeRibbon(Look, 560, 190, [](TVazToolBarPager* Pager) {
            for (const char* Caption : {"Global Settings", "Home"}) Pager->AddVazPage(Caption);
            Pager->SetActivePageIndex(0);
        });
    }
    // The form, made in code, builds its ribbon inside BeginLoading/EndLoading, but nothing marks
    // the pager: the form's scaling to the screen reaches it outside loading.
    TVazToolBarPager* RibbonScaledWhenTheFormLoads() {
        TVazToolBarForm* Form = MakeRibbonForm();
        Form->BeginLoading();
        Form->SetPixelsPerInch(96);
        Form->SetBounds(0, 0, 560, 190);
        auto* Pager = new TVazToolBarPager(Form);
        Pager->SetParent(Form);
        Pager->AddVazPage("Home");
        Form->EndLoading();
        Form->Show();
        ProcessPendingMessages();
        return Pager;
    }
};

// The tab's caption grows with the screen by the family's factor from its points at 96 dpi, as the
// family's other text does, and its tab is as wide as it is painted: the whole caption, not wrapped
// nor cut, with the tab's margins and gap beside it.
TEST_F(PagerDpiTest, TabCaptionsGrowAsOtherTextAndFitTheirTabs) {
    for (TToolBarStyle Look : {TToolBarStyle::bsOffice2007Luna, TToolBarStyle::bsOffice2016White}) {
        Integer InkAt96 = 0, PointsAt96 = 0;
        for (Integer Dpi : {96, 144, 192}) {
            SCOPED_TRACE(testing::Message() << "look " << Integer(Look) << " at " << Dpi << " dpi");
            SetScreenDpi(Dpi);
            TVazToolBarPager* Pager = RibbonScaledAfterBuilding(Look);
            const TRect Tab = Pager->GetTabRect(0);
            const Integer Ink = InkIn(Pager, {Tab.Left + 3, Tab.Top + 4, Tab.Right - 3, Tab.Bottom - 4}).Width();
            ASSERT_GT(Ink, 0) << "the caption is painted";
            const Integer Points = Pager->CurrentToolBarStyler()->TabAppearance()->Font()->Size();
            if (Dpi == 96) {
                InkAt96 = Ink;
                PointsAt96 = Points;
            }
            const double Growth = CalcDPIScaleFactor(Dpi) * Points / PointsAt96;
            EXPECT_NEAR(double(Ink) / InkAt96, Growth, 0.12 * Growth) << Ink << " px against " << InkAt96 << " at 96 dpi";
            // Beside the ink: the tab's two margins of 4, and its gap and the letters' side
            // bearings, which grow with the font.
            EXPECT_GE(Tab.Width() - Ink, 8);
            EXPECT_LE(Tab.Width() - Ink, 8 + Integer(10 * ToolBarDPIScale));
        }
    }
}

// The help button's "?" grows with the screen as the tab row does, in its look's colours at every
// resolution: the darkest ink (the ring) is the one it has at 96 dpi.
TEST_F(PagerDpiTest, TheHelpGlyphGrowsWithTheScreenInOneLook) {
    const auto Darkest = [](TVazGlowButton* Button, const TRect& Ink) {
        ProcessPendingMessages();
        const HWND Window = GetParentForm(Button)->Handle();
        RECT W;
        GetWindowRect(Window, &W);
        const TPoint Origin = Button->ClientToScreen({0, 0});
        COLORREF Dark = 0xFFFFFF;
        const auto Sum = [](COLORREF C) { return GetRValue(C) + GetGValue(C) + GetBValue(C); };
        for (Integer Y = Ink.Top; Y < Ink.Bottom; ++Y)
            for (Integer X = Ink.Left; X < Ink.Right; ++X) {
                const COLORREF C = WindowPixel(Window, Origin.X + X - W.Left, Origin.Y + Y - W.Top) & 0xFFFFFF;
                if (Sum(C) < Sum(Dark)) Dark = C;
            }
        return Dark;
    };
    for (TToolBarStyle Look : {TToolBarStyle::bsOffice2007Luna, TToolBarStyle::bsOffice2016White}) {
        COLORREF RingAt96 = 0;
        for (Integer Dpi : {96, 144, 192}) {
            SCOPED_TRACE(testing::Message() << "look " << Integer(Look) << " at " << Dpi << " dpi");
            SetScreenDpi(Dpi);
            TVazToolBarPager* Pager = RibbonScaledAfterBuilding(Look);
            TVazGlowButton* Help = Pager->HelpButton();
            ASSERT_NE(Help, nullptr);
            const TRect Ink = InkIn(Help, Help->ClientRect());
            EXPECT_NEAR(Ink.Width(), 16 * Dpi / 96.0, 2.0 * Dpi / 96);
            EXPECT_NEAR(Ink.Height(), 14 * Dpi / 96.0, 2.0 * Dpi / 96);
            const COLORREF Ring = Darkest(Help, Ink);
            if (Dpi == 96) RingAt96 = Ring;
            EXPECT_EQ(Ring, RingAt96);
        }
    }
}

// A new tab font in the styler measures the tabs again: each is laid as wide as it is now
// measured, and holds its caption painted in the new font.
TEST_F(PagerDpiTest, ANewTabFontMeasuresTheTabsAgain) {
    SetScreenDpi(144);
    TVazToolBarPager* Pager = RibbonScaledAfterBuilding(TToolBarStyle::bsOffice2007Luna);
    const Integer Before = Pager->GetTabRect(0).Width();
    Pager->CurrentToolBarStyler()->TabAppearance()->Font()->SetSize(12);
    EXPECT_GT(Pager->GetTabRect(0).Width(), Before);
    for (Integer I = 0; I < Pager->VazPageCount(); ++I) {
        SCOPED_TRACE(Pager->VazPages(I)->Caption());
        const TRect Tab = Pager->GetTabRect(I);
        Integer ClientWidth = 0;
        EXPECT_EQ(Tab.Width(), Pager->CalcTabWidth(I, ClientWidth));
        const TRect Ink = InkIn(Pager, {Tab.Left + 3, Tab.Top + 4, Tab.Right - 3, Tab.Bottom - 4});
        EXPECT_GE(Tab.Width() - Ink.Width(), 8) << "the margins beside the caption, not cut";
    }
}

// A group at 144 and 192 dpi is its 96-dpi self scaled: its caption and its buttons' captions grow
// as the family's other text does, and it is as wide as its buttons, which it holds whole.
TEST_F(PagerDpiTest, GroupsGrowAsOtherTextAndHoldTheirButtons) {
    for (TToolBarStyle Look : {TToolBarStyle::bsOffice2007Luna, TToolBarStyle::bsOffice2016White}) {
        struct TInk {
            const char* Part;
            TRect At96;
        } Inks[] = {{"group caption", {}}, {"glow button caption", {}}, {"toolbar button caption", {}}};
        Integer GlowGroupAt96 = 0;
        for (Integer Dpi : {96, 144, 192}) {
            SCOPED_TRACE(testing::Message() << "look " << Integer(Look) << " at " << Dpi << " dpi");
            SetScreenDpi(Dpi);
            TVazToolBar *Clipboard = nullptr, *Font = nullptr;
            std::vector<TVazGlowButton*> Glows;
            TVazToolBarButton* Bold = nullptr;
            CodeMadeRibbon(Look, 560, 190, [&](TVazToolBarPager* Pager) {
                Pager->AddVazPage("Home");
                Pager->SetActivePageIndex(0);
                Clipboard = Pager->VazPages(0)->CreateVazToolBar();
                Clipboard->SetCaption("Clipboard");
                for (const char* Caption : {"Paste", "Cut"}) {
                    auto* Glow = Glows.emplace_back(new TVazGlowButton(GetParentForm(Pager)));
                    Glow->SetCaption(Caption);
                    Glow->SetWidth(56);
                    Glow->SetParent(Clipboard);
                }
                Clipboard->SetAutoSize(true);
                Font = Pager->VazPages(0)->CreateVazToolBar();
                Font->SetCaption("Font");
                Bold = new TVazToolBarButton(GetParentForm(Pager));
                Bold->SetCaption("Bold");
                Bold->SetShowCaption(true);
                Bold->SetParent(Font);
                Font->SetAutoSize(true);
            });
            TRect Option;
            Clipboard->GetCaptionOptionRect(Option);
            const Integer Band = Clipboard->CaptionHeight(), H = Clipboard->Height();
            TVazGlowButton* Paste = Glows.front();
            const TRect Found[] = {InkIn(Clipboard, {2, H - Band, Option.Left, H - 1}),
                                   InkIn(Paste, {3, 3, Paste->Width() - 3, Paste->Height() - 3}),
                                   InkIn(Bold, {2, 2, Bold->Width() - 2, Bold->Height() - 2})};
            const double Growth = CalcDPIScaleFactor(Dpi);
            for (size_t I = 0; I < std::size(Inks); ++I) {
                SCOPED_TRACE(Inks[I].Part);
                ASSERT_GT(Found[I].Width(), 0) << "painted";
                if (Dpi == 96) Inks[I].At96 = Found[I];
                EXPECT_NEAR(double(Found[I].Width()) / Inks[I].At96.Width(), Growth, 0.12 * Growth);
                EXPECT_NEAR(double(Found[I].Height()) / Inks[I].At96.Height(), Growth, 0.2 * Growth);
            }
            if (Dpi == 96) GlowGroupAt96 = Clipboard->Width();
            EXPECT_NEAR(Clipboard->Width(), GlowGroupAt96 * Dpi / 96, 3);
            for (auto [Group, Button] : {std::pair<TVazToolBar*, TControl*>{Clipboard, Glows.back()}, {Font, Bold}})
                EXPECT_LE(Button->Left() + Button->Width(), Group->Width()) << Button->Caption();
        }
    }
}

// However a form is made in code, the family's scale is the screen's, taken once, and every pager
// scales its tab row by it once. A move to a screen of another resolution still moves the family.
TEST_F(PagerDpiTest, FormsMadeInCodeLeaveTheFamilysScaleAsTheScreenGaveIt) {
    const struct {
        const char* Road;
        std::function<TVazToolBarPager*()> Make;
    } Roads[] = {{"scaled when the form loads", [this] { return RibbonScaledWhenTheFormLoads(); }},
                 {"scaled after building", [this] { return RibbonScaledAfterBuilding(TToolBarStyle::bsOffice2007Luna); }}};
    for (const auto& Road : Roads) {
        SCOPED_TRACE(Road.Road);
        SetScreenDpi(144);
        const Single Factor = CalcDPIScaleFactor(144);
        TVazToolBarPager* Last = nullptr;
        for (Integer Made = 1; Made <= 3; ++Made) {
            Last = Road.Make();
            EXPECT_FLOAT_EQ(ToolBarDPIScale, Factor) << "after form " << Made;
            EXPECT_EQ(Last->DefTabHeight(), ScaledTabHeight()) << "after form " << Made;
        }
        EXPECT_EQ(ScaledPageCaptionHeight, Integer(Round(26 * Factor)));
        const RECT Place{0, 0, 600, 400};
        SendMessage(GetParentForm(Last)->Handle(), WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&Place));
        EXPECT_FLOAT_EQ(ToolBarDPIScale, Factor * 192 / 144);
        EXPECT_EQ(ToolBarFormPPI, 192);
        // Taken back to 96 dpi from the old scale and up by the new: as near as rounding allows.
        EXPECT_NEAR(Last->DefTabHeight(), ScaledTabHeight(), 2);
    }
}

// On glass a new resolution extends the form's glass frame again, down over the caption of the
// new height (the tabs not being on glass, the frame ends 2 px below the caption), and the caption
// layer, which carries the caption's text, lies on the caption: whether the form moves to a screen
// of another resolution or, made in code for 96 dpi, is scaled to the screen's before it shows.
TEST_F(PagerDpiTest, ANewResolutionOnGlassExtendsTheFrameAndPlacesTheCaptionLayer) {
    TurnGlassOn();
    const auto Moved = [this] {
        TVazToolBarPager* Pager = AddOnePageRibbon(MakeRibbonForm());
        const RECT Place{0, 0, 600, 450};
        SendMessage(GetParentForm(Pager)->Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&Place));
        return Pager;
    };
    const auto MadeForTheScreen = [this] {
        SetScreenDpi(144);
        return RibbonScaledAfterBuilding(TToolBarStyle::bsOffice2007Luna);
    };
    const struct {
        const char* Road;
        std::function<TVazToolBarPager*()> Make;
        Integer Caption;
    } Roads[] = {{"moved to a screen of 144 dpi", Moved, 39}, {"made for 96 dpi, scaled to 144", MadeForTheScreen, 37}};
    for (const auto& Road : Roads) {
        SCOPED_TRACE(Road.Road);
        TVazToolBarPager* Pager = Road.Make();
        ASSERT_TRUE(Pager->IsAeroVista());
        auto* Form = dynamic_cast<TVazToolBarForm*>(Pager->Parent());
        EXPECT_EQ(ScaledPageCaptionHeight, Road.Caption);
        EXPECT_EQ(Form->GlassFrame()->Top(), Road.Caption + 2);
        EXPECT_TRUE(Form->GlassFrame()->Enabled());
        TControl* Layer = nullptr;
        for (Integer I = 0; I < Pager->ControlCount(); ++I)
            if (dynamic_cast<TCaptionLayer*>(Pager->Controls(I))) Layer = Pager->Controls(I);
        ASSERT_NE(Layer, nullptr);
        EXPECT_EQ(Layer->BoundsRect(), Pager->GetCaptionRect());
    }
}

// The title on glass, drawn in the theme's caption font, grows with the screen as the tab captions
// do.
TEST_F(PagerDpiTest, TheTitleOnGlassGrowsAsOtherText) {
    TurnGlassOn();
    TRect At96;
    for (Integer Dpi : {96, 144, 192}) {
        SCOPED_TRACE(testing::Message() << Dpi << " dpi");
        SetScreenDpi(Dpi);
        TVazToolBarPager* Pager = CodeMadeRibbon(TToolBarStyle::bsOffice2010Blue, 560, 190, [](TVazToolBarPager* P) {
            P->Caption()->SetCaption("Project1 - Shipwright");
            P->AddVazPage("Home");
        });
        ASSERT_TRUE(Pager->IsAeroVista());
        TControl* Layer = nullptr;
        for (Integer I = 0; I < Pager->ControlCount(); ++I)
            if (dynamic_cast<TCaptionLayer*>(Pager->Controls(I))) Layer = Pager->Controls(I);
        ASSERT_NE(Layer, nullptr);
        // Left of the notch the form's caption buttons show through.
        const TRect Title = InkIn(Layer, {10, 2, Layer->Width() - 140 * Dpi / 96, Layer->Height() - 3});
        ASSERT_GT(Title.Width(), 0) << "the title is drawn";
        if (Dpi == 96) At96 = Title;
        const double Growth = CalcDPIScaleFactor(Dpi);
        EXPECT_NEAR(double(Title.Width()) / At96.Width(), Growth, 0.12 * Growth);
        EXPECT_NEAR(double(Title.Height()) / At96.Height(), Growth, 0.2 * Growth);
    }
}

// The title's two parts, the document name in its colour and the rest, stand as far apart as in
// the whole title drawn in one piece, at every resolution, and so do a shortened name's "..." and
// the rest.
TEST_F(PagerDpiTest, TheTitlesTwoPartsStandASpaceApart) {
    const struct {
        const char* Title;
        Integer Width;
        const char* DocumentEnd;  // how the document name ends as drawn
    } Cases[] = {{"Project1 - Shipwright", 560, "1"},
                 {"A release of the project with a long name - Shipwright", 300, "..."}};
    for (Integer Dpi : {96, 144, 192})
        for (const auto& C : Cases) {
            SCOPED_TRACE(testing::Message() << C.Title << " at " << Dpi << " dpi");
            SetScreenDpi(Dpi);
            TVazToolBarPager* Pager = CodeMadeRibbon(TToolBarStyle::bsOffice2007Luna, C.Width, 190, [&](TVazToolBarPager* P) {
                P->Caption()->SetCaption(C.Title);
                P->AddVazPage("Home");
            });
            TVistaTextBackground* Look = Pager->CurrentToolBarStyler()->PagerCaption();
            Look->SetTextColorExtended(clRed);
            Look->SetTextColor(clBlue);
            const Integer DocumentRight = CaptionInkColumns(Pager, IsRed).second;
            const Integer RestLeft = CaptionInkColumns(Pager, IsBlue).first;
            ASSERT_GE(DocumentRight, 0) << "the document name is drawn";
            ASSERT_LT(RestLeft, Pager->GetCaptionRect().Right) << "the rest is drawn";

            TFont Font;
            AssignScreenFont(&Font, Look->Font());
            const std::vector<bool> End = InkedColumns(C.DocumentEnd, &Font, Pager->AntiAlias());
            const std::vector<bool> Whole = InkedColumns(String(C.DocumentEnd) + " - Shipwright", &Font, Pager->AntiAlias());
            const Integer EndRight = Integer(End.rend() - std::find(End.rbegin(), End.rend(), true)) - 1;
            const Integer DashLeft = Integer(std::find(Whole.begin() + EndRight + 1, Whole.end(), true) - Whole.begin());
            // The parts are placed by widths measured in whole pixels.
            EXPECT_NEAR(RestLeft - DocumentRight, DashLeft - EndRight, 2);
        }
}

// A title is no menu caption: its "&" is shown as written, not taken for a hot-key prefix.
TEST_F(PagerDpiTest, AnAmpersandInTheTitleIsShownAsWritten) {
    const auto DocumentWidth = [&](const String& Title) {
        TVazToolBarPager* Pager = CodeMadeRibbon(TToolBarStyle::bsOffice2007Luna, 560, 190, [&](TVazToolBarPager* P) {
            P->Caption()->SetCaption(Title);
            P->AddVazPage("Home");
        });
        Pager->CurrentToolBarStyler()->PagerCaption()->SetTextColorExtended(clRed);
        const auto [Left, Right] = CaptionInkColumns(Pager, IsRed);
        return Right - Left;
    };
    const Integer Plain = DocumentWidth("RD.SWProj - Shipwright");
    ASSERT_GT(Plain, 0);
    EXPECT_GT(DocumentWidth("R&D.SWProj - Shipwright"), Plain + 3) << "the & is drawn between R and D";
}

}  // namespace
