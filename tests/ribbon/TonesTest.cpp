#include "platform/forms/StdCtrls.h"
#include "ribbon/RibbonForm.h"
#include "tests/ribbon/StylerFixture.h"

namespace {

using enum TGroupStyle;

// Stands in for the application button: the pager finds it by its class name and tells it of
// tones by message.
class TVazShapeButton : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    void Dispatch(TMessage& Message) override {
        const TToolBarMessages& Ids = ToolBarMessages();
        if (Message.Msg == Ids.TBSetMetro) Heard.push_back("TBSetMetro:" + std::to_string(Message.WParam));
        if (Message.Msg == Ids.TBSetOffice2013) Heard.push_back("TBSetOffice2013:" + std::to_string(Message.WParam));
        if (OnHeard) OnHeard();
        TCustomControl::Dispatch(Message);
    }
    std::vector<String> Heard;
    std::function<void()> OnHeard;
};

class TonesTest : public StylerTest {
protected:
    void SetUp() override {
        StylerTest::SetUp();
        AddPager();
        Pager->AddVazPage("Home");
        Pager->SetActivePageIndex(0);
        App.SetAppButtonColor(0xC67200);
        App.SetHoverColor(0xF7E6CD);
        App.SetHoverBorderColor(0xE7BE7A);
        App.SetHoverTextColor(0x101010);
        App.SetSelectedColor(0xE7BE7A);
        App.SetSelectedBorderColor(0xD0A060);
        App.SetSelectedTextColor(0x202020);
        App.SetTextColor(0xFFFFFF);
    }
    TVazShapeButton* AddAppButton() {
        auto* Button = new TVazShapeButton(Form);
        Button->SetParent(Pager);
        return Button;
    }
    // Tones whose every colour tells where it came from.
    TOfficeTones Office() {
        TOfficeTones T;
        T.Buttons = {{0xFFFFF0, 0xFFFFF1, 0x000000}, {0xC0C0C0, 0xC0C0C1, 0x000000}, {}, {}, {0xC0C0C2, 0x808081, 0x808082}};
        T.Tab = {{0xFEFEFE, 0xD4D4D4, 0x333333}, {}, {0xFDFDFD, 0xD5D5D5, 0x444444}, {0xFCFCFC, 0xD6D6D6, 0x555555},
                 {0xC0C0C3, 0x808083, 0x707070}};
        T.Pager = T.Buttons;
        T.Pager.Background = {0xF0F0F0, 0xFFFFFF, 0x000000};
        T.App = &App;
        return T;
    }

    TAppColor App;
};

// The flat looks give the focused tab the face it has anyway: a dotted frame shows the focus.
TEST_F(TonesTest, AFocusedPagerFramesItsActiveTab) {
    Styler->SetStyle(TToolBarStyle::bsOffice2016White);
    auto* Edit = Place<TEdit>(Form, TRect(10, 200, 100, 220));
    Form->Show();
    Edit->SetFocus();
    const TRect R = Pager->GetTabRect(0);
    const auto Face = [&] {
        std::vector<COLORREF> Pixels;
        for (Integer Y = R.Top; Y < R.Bottom; ++Y)
            for (Integer X = R.Left; X < R.Right; ++X) Pixels.push_back(Pixel(Pager, X, Y));
        return Pixels;
    };
    const std::vector<COLORREF> Unfocused = Face();
    Pager->SetFocus();
    EXPECT_NE(Face(), Unfocused);
}

TEST_F(TonesTest, OfficeTonesColourTheRibbonByGroupStyle) {
    const struct {
        TGroupStyle Style;
        TColor HotText, SelectedText;
        bool Metro, WritesTonesA;
    } Cases[] = {
        {gsOffice2013, 0xC67200, 0xC67200, true, true},   // the application colour
        {gsOffice2016, 0x555555, 0x444444, false, true},  // the tab tones' own
        {gsWindows8, 0x555555, 0x555555, false, false},
    };
    for (const auto& C : Cases) {
        MetroTones = AppButtonTones = ClearTones();
        Pager->SetOfficeTones(Office(), C.Style);
        TTabAppearance* T = Pager->FTabAppearance.get();
        EXPECT_EQ(T->TextColorHot(), C.HotText) << int(C.Style);
        EXPECT_EQ(T->TextColorSelected(), C.SelectedText) << int(C.Style);
        EXPECT_EQ(Pager->FMetro, C.Metro) << int(C.Style);
        EXPECT_TRUE(Pager->FItones);
        EXPECT_TRUE(Pager->FOffice2013);
        EXPECT_EQ(Pager->FGroupStyle, C.Style);
        EXPECT_EQ(!IsEmptyTones(MetroTones), C.WritesTonesA) << int(C.Style);
        EXPECT_EQ(AppButtonTones.Background, (TColorTone{0xC67200, clNone, 0xFFFFFF})) << "tones B every time";
        EXPECT_EQ(AppButtonTones.Selected, (TColorTone{0xC67200, 0xD0A060, 0x202020}));
        EXPECT_EQ(Pager->Win7ScenicRibbon(), !C.Metro) << "outside the flat state proper the ribbon is scenic";
    }
}

TEST_F(TonesTest, OfficeTonesFillTheFlatSets) {
    Pager->SetOfficeTones(Office(), gsOffice2013);
    EXPECT_EQ(Pager->FPageAppearance->Color(), TColor(0xFEFEFE)) << "the tab background";
    EXPECT_EQ(Pager->FPageAppearance->BorderColor(), TColor(0xC0C0C1)) << "the buttons' foreground border";
    EXPECT_EQ(Pager->FPageAppearance->ColorMirrorTo(), clNone);
    EXPECT_EQ(Pager->Color(), TColor(0xFFFFF0));
    EXPECT_EQ(Pager->FCaptionAppearance->CaptionColor(), TColor(0xF0F0F0));
    TTabAppearance* T = Pager->FTabAppearance.get();
    EXPECT_EQ(T->BackGround()->Color(), TColor(0xF0F0F0));
    EXPECT_EQ(T->TextColor(), TColor(0x333333));
    EXPECT_EQ(T->ColorSelected(), TColor(0xFEFEFE));
    EXPECT_EQ(T->BorderColorSelected(), TColor(0xD5D5D5));
    EXPECT_EQ(T->BorderColorSelectedHot(), TColor(0xD5D5D5));
    EXPECT_EQ((std::vector<TColor>{T->ColorHot(), T->BorderColorHot()}), (std::vector<TColor>{0xFCFCFC, 0xD6D6D6}));
    EXPECT_EQ(T->TextColorDisabled(), TColor(0x707070));
    EXPECT_FALSE(Pager->FTabRoundEdges);
    EXPECT_EQ(Pager->FToolBarAppearance->Color()->Color(), TColor(0xFEFEFE));
    EXPECT_EQ(Pager->FToolBarCaptionTextColor, TColor(0x808080));
    const TGlowButtonAppearance* G = Pager->FGlowButtonAppearance.get();
    EXPECT_EQ((std::vector<TColor>{G->Color(), G->ColorMirror(), G->ColorHot(), G->BorderColorHot(), G->TextColorHot(),
                                   G->ColorDown(), G->TextColorDown(), G->ColorChecked(), G->BorderColorChecked()}),
              (std::vector<TColor>{0xFEFEFE, 0xFFFFF0, 0xF7E6CD, 0xE7BE7A, 0x101010, 0xE7BE7A, 0x202020, 0xE7BE7A, 0xD0A060}));
    EXPECT_EQ(Pager->FPageGlowButtonAppearance->ColorHot(), G->ColorHot());
    EXPECT_EQ(MetroTones.Background, (TColorTone{0xFEFEFE, 0xFEFEFE, 0x000000}));
    EXPECT_EQ(MetroTones.Hover, (TColorTone{0xF7E6CD, 0xE7BE7A, 0x101010}));
    EXPECT_EQ(MetroTones.Foreground, TColorTone{}) << "kept as it was";
}

TEST_F(TonesTest, ColorTonesTakeTheRibbonFlat) {
    const TColorTones Tones = CreateMetroTones(true, 0xD77800, 0);
    Pager->SetColorTones(Tones);
    EXPECT_TRUE(Pager->FMetro);
    EXPECT_TRUE(Pager->FItones);
    EXPECT_FALSE(Pager->FOffice2013);
    EXPECT_EQ(Pager->Color(), TColor(0xFFFFFF));
    TTabAppearance* T = Pager->FTabAppearance.get();
    EXPECT_EQ(T->BackGround()->Color(), TColor(0xD77800)) << "the selected tone's brush";
    EXPECT_EQ(T->ColorSelected(), TColor(0xFFFFFF));
    EXPECT_EQ(T->TextColor(), TColor(0x000000));
    EXPECT_EQ(T->ColorHot(), DarkenColor(0xD77800, 20));
    EXPECT_EQ(T->TextColorHot(), TColor(0xFFFFFF));
    EXPECT_EQ(Pager->FGroupAppearance->Color(), TColor(0xD77800));
    EXPECT_EQ(Pager->FToolBarCaptionTextColor, TColor(0x000000));
    EXPECT_EQ(Pager->FGlowButtonAppearance->ColorDown(), TColor(0xD77800));
}

TEST_F(TonesTest, TheApplicationButtonHearsOfTonesAndNothingIsSentWithoutOne) {
    Pager->SetColorTones(CreateMetroTones(true, 0xD77800, 0));
    EXPECT_TRUE(Pager->FMetro) << "applied without a button";
    TVazShapeButton* Button = AddAppButton();
    Pager->SetOfficeTones(Office(), gsOffice2013);
    Pager->SetOfficeTones(Office(), gsWindows8);  // leaves the flat state
    EXPECT_EQ(Button->Heard, (std::vector<String>{"TBSetOffice2013:1", "TBSetMetro:0", "TBSetOffice2013:1"}));
}

TEST_F(TonesTest, TonesWaitWhileBeingSetAndWhileLoading) {
    TVazShapeButton* Button = AddAppButton();
    Button->OnHeard = [this] { Pager->SetColorTones(CreateMetroTones(false, 0x0000FF, 0)); };
    Pager->SetColorTones(CreateMetroTones(true, 0xD77800, 0));
    EXPECT_EQ(Pager->Color(), TColor(0xFFFFFF)) << "the call made while the first ran is ignored";
    Button->OnHeard = nullptr;
    Pager->BeginLoading();
    Pager->SetOfficeTones(Office(), gsOffice2016);
    EXPECT_NE(Pager->FGroupStyle, gsOffice2016);
    Pager->EndLoading();
}

TEST_F(TonesTest, TextThatWouldNotReadOnItsTabTurnsBlackOrWhite) {
    TOfficeTones Grey = Office();
    Grey.Tab.Background.BrushColor = Grey.Tab.Hover.BrushColor = 0xB2B2B2;
    Pager->SetOfficeTones(Grey, gsOffice2013);
    EXPECT_EQ(Pager->FTabAppearance->TextColorHot(), TColor(0x000000)) << "the application blue on grey";
    EXPECT_EQ(Pager->FTabAppearance->TextColorSelected(), TColor(0x000000));
    EXPECT_EQ(Pager->FToolBarCaptionTextColor, TColor(0x000000)) << "grey captions on a grey page";
    TOfficeTones Dark = Office();
    Dark.Tab.Background.BrushColor = 0x363636;
    Pager->SetOfficeTones(Dark, gsOffice2013);
    EXPECT_EQ(Pager->FTabAppearance->TextColorSelected(), TColor(0xFFFFFF));
    EXPECT_EQ(MetroTones.Background.TextColor, TColor(0xFFFFFF)) << "the toolbars' text on the dark tab colour";
}

// The builder's look, Office 2016 White, takes the pager and its ribbon form flat.
class FlatRoadTest : public StylerTest {
protected:
    void TearDown() override {
        RibbonForm.reset();
        StylerTest::TearDown();
    }
    // A ribbon form holding a styler and a pager that looks through it, with an application
    // button.
    void MakeRibbonForm() {
        RibbonForm = std::make_unique<TVazToolBarForm>(nullptr);
        RibbonForm->SetBounds(60, 60, 700, 400);
        RibbonForm->AfterConstruction();
        FormStyler = new TVazToolBarOfficeStyler(RibbonForm.get());
        RibbonPager = new TVazToolBarPager(RibbonForm.get());
        RibbonPager->SetParent(RibbonForm.get());
        RibbonPager->SetToolBarStyler(FormStyler);
        RibbonPager->AddVazPage("Home");
        Button = new TVazShapeButton(RibbonForm.get());
        Button->SetParent(RibbonPager);
    }

    std::unique_ptr<TVazToolBarForm> RibbonForm;
    TVazToolBarOfficeStyler* FormStyler = nullptr;
    TVazToolBarPager* RibbonPager = nullptr;
    TVazShapeButton* Button = nullptr;
};

TEST_F(FlatRoadTest, ALookReadWithTheFormComesInOnceAfterLoading) {
    MakeRibbonForm();
    RibbonForm->BeginLoading();
    FormStyler->SetStyle(TToolBarStyle::bsOffice2016White);
    EXPECT_FALSE(RibbonPager->FItones) << "nothing while the form loads";
    RibbonForm->EndLoading();
    RibbonForm->Show();
    ProcessPendingMessages();
    EXPECT_TRUE(RibbonPager->FMetro);
    EXPECT_EQ(RibbonPager->FGroupStyle, gsOffice2013);
    EXPECT_EQ(MetroTones.Background.BrushColor, TColor(0xFFFFFF));
    EXPECT_TRUE(RibbonForm->InFlatLook());
    EXPECT_EQ(GetWindowLongPtr(RibbonForm->Handle(), GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME), 0) << "its own border";
    EXPECT_FALSE(RibbonForm->TonesPending());
    EXPECT_EQ(Button->Heard, (std::vector<String>{"TBSetOffice2013:1"}));
}

}  // namespace
