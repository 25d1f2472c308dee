#include <memory>

#include "platform/rtl/SysUtils.h"
#include "platform/user/UserTesting.h"
#include "platform/win/UxTheme.h"
#include "ribbon/VazAppStyler.h"
#include "tests/platform/forms/FormsFixture.h"

namespace {

std::vector<String>* Journal = nullptr;

void Note(TComponent* C, const String& What) {
    if (Journal) Journal->push_back(C->Name() + What);
}

class TStyled : public TComponent, public IVexonStyle {
public:
    using TComponent::TComponent;
    void SetComponentStyle(TVexonStyle AStyle) override { Note(this, ":" + IntToStr(Integer(AStyle))); }
};

class TStyledEx : public TComponent, public IVexonStyleEx, public IVexonTones {
public:
    using TComponent::TComponent;
    void SetComponentStyle(TVexonStyle) override { Note(this, ":plain"); }
    void SetComponentStyleAndAppColor(TVexonStyle AStyle, TColor AAppColor) override {
        Note(this, ":" + IntToStr(Integer(AStyle)) + "/" + IntToHex(AAppColor, 8));
    }
    void SetColorTones(TColorTones ATones) override { Note(this, ":tones " + IntToHex(ATones.Selected.BrushColor, 6)); }
};

class TStyledFrame : public TFrame, public IVexonStyle {
public:
    using TFrame::TFrame;
    void SetComponentStyle(TVexonStyle AStyle) override { Note(this, ":" + IntToStr(Integer(AStyle))); }
};

class TStyledForm : public TForm, public IVexonStyle {
public:
    using TForm::TForm;
    void SetComponentStyle(TVexonStyle AStyle) override { Note(this, ":" + IntToStr(Integer(AStyle))); }
};

template <class T>
T* Make(TComponent* Owner, const String& Name) {
    auto* C = new T(Owner);
    C->SetName(Name);
    return C;
}

constexpr Integer Blue2007 = Integer(TVexonStyle::tsOffice2007Luna);

}  // namespace

class FormStylerTest : public TFormsTest {
protected:
    void SetUp() override {
        TFormsTest::SetUp();
        Journal = &Log;
        Form = std::make_unique<TStyledForm>(nullptr);
        Form->SetName("Form");
        Styler = new TVazFormStyler(Form.get());
    }
    void TearDown() override {
        Form.reset();
        Journal = nullptr;
        TFormsTest::TearDown();
    }

    std::unique_ptr<TStyledForm> Form;
    TVazFormStyler* Styler = nullptr;
    std::vector<String> Log;
};

// The form first, a frame's contents before the frame, a frame inside a frame before its own
// contents; the Ex interface alone for a component that has both.
TEST_F(FormStylerTest, WalksTheFormThenItsComponentsWithFramesContentsFirst) {
    Make<TStyled>(Form.get(), "A");
    auto* Outer = Make<TStyledFrame>(Form.get(), "Outer");
    Make<TStyled>(Outer, "OuterItem");
    auto* Inner = Make<TStyledFrame>(Outer, "Inner");
    Make<TStyled>(Inner, "InnerItem");
    Make<TStyledEx>(Form.get(), "B");
    Make<TComponent>(Form.get(), "Unstyled");
    Styler->SetAppColor(TColor(0x00E39E00));
    Styler->SetStyle(TVexonStyle::tsOffice2007Luna);
    const String S = ":" + IntToStr(Blue2007);
    EXPECT_EQ(Log, (std::vector<String>{"Form" + S, "A" + S, "OuterItem" + S, "Inner" + S, "InnerItem" + S,
                                        "Outer" + S, "B" + S + "/00E39E00"}));
}

TEST_F(FormStylerTest, ARefusedComponentIsSkippedAndNotToldAfterwards) {
    Make<TStyled>(Form.get(), "A");
    Make<TStyled>(Form.get(), "B");
    std::vector<String> Applied;
    Styler->OnApplyStyle = [](TObject*, TComponent* C, bool& Allow) { Allow = C->Name() != "A"; };
    Styler->OnAppliedStyle = [&](TObject*, TComponent* C) { Applied.push_back(C->Name()); };
    Integer Changes = 0;
    Styler->OnChange = [&](TObject*) { ++Changes; };
    Styler->SetStyle(TVexonStyle::tsWindows7);
    EXPECT_EQ(Applied, (std::vector<String>{"Form", "B"}));
    EXPECT_EQ(Changes, 1);
}

TEST_F(FormStylerTest, OnlyAChangeToARealLookApplies) {
    Make<TStyled>(Form.get(), "A");
    Styler->SetStyle(TVexonStyle::tsWindows7);
    Log.clear();
    Styler->SetStyle(TVexonStyle::tsWindows7);
    EXPECT_TRUE(Log.empty()) << "unchanged";
    Styler->SetStyle(TVexonStyle::tsCustom);
    EXPECT_TRUE(Log.empty()) << "custom keeps the components as they are";
    Styler->SetEnabled(false);
    Styler->SetStyle(TVexonStyle::tsWindows8);
    EXPECT_TRUE(Log.empty()) << "disabled";
    Styler->SetEnabled(true);
    EXPECT_FALSE(Log.empty());
}

TEST_F(FormStylerTest, MetroHandsOutTonesInsteadOfALook) {
    Make<TStyledEx>(Form.get(), "B");
    Styler->SetMetroColor(TColor(0x00C07000));
    Styler->SetMetro(true);
    const TColorTones Expected = CreateMetroTones(true, TColor(0x00C07000), 0);
    EXPECT_EQ(Styler->Tones(), Expected);
    EXPECT_EQ(Log, (std::vector<String>{"B:tones " + IntToHex(Expected.Selected.BrushColor, 6)}));
}

TEST_F(FormStylerTest, TheComboBoxOffersTheLooksAndPicksOne) {
    Form->Show();
    auto* Box = new TComboBox(Form.get());
    Box->SetParent(Form.get());
    Styler->SetStyle(TVexonStyle::tsOffice2016White);
    Styler->SetComboBox(Box);
    ASSERT_EQ(Box->Items()->Count(), 23);
    EXPECT_EQ(Box->Items()->Strings(Box->ItemIndex()), "Office 2016 White");
    EXPECT_EQ(Box->Items()->Strings(22), "Custom");
    Box->SetItemIndex(4);
    Box->OnSelect(Box);
    EXPECT_EQ(Styler->Style(), TVexonStyle::tsOffice2007Luna);
}

TEST(WindowsLevel, FollowsTheTrueVersion) {
    struct TCase {
        DWORD Major, Minor, TrueMajor, TrueMinor;
        TVexonStyle Unknown;
    } Cases[] = {
        {6, 2, 10, 0, TVexonStyle::tsWindows10}, {6, 2, 6, 3, TVexonStyle::tsWindows8},
        {6, 1, 10, 0, TVexonStyle::tsWindows7},  {6, 0, 10, 0, TVexonStyle::tsWindowsXP},
        {5, 1, 10, 0, TVexonStyle::tsWindowsXP},
    };
    const TSystemIdentity Saved = SystemIdentity();
    for (const TCase& C : Cases) {
        SystemIdentity().Major = C.Major, SystemIdentity().Minor = C.Minor;
        SystemIdentity().TrueMajor = C.TrueMajor, SystemIdentity().TrueMinor = C.TrueMinor;
        TVexonStyle Style = TVexonStyle::tsCustom;
        EXPECT_TRUE(ThemeStyle(TOfficeTheme::otUnknown, Style));
        EXPECT_EQ(Style, C.Unknown) << C.Major << "." << C.Minor;
    }
    SystemIdentity() = Saved;
}

// The look of the theme is applied again even when it is the current one.
TEST_F(FormStylerTest, FollowsTheThemeAndItsChanges) {
    Form->Show();
    delete Styler;
    Styler = new TVazFormStyler(Form.get());
    Make<TStyled>(Form.get(), "A");
    TVexonStyle Mapped;
    ASSERT_TRUE(ThemeStyle(GetOfficeTheme(), Mapped));
    Styler->SetAutoThemeAdapt(true);
    EXPECT_EQ(Styler->Style(), Mapped);
    Log.clear();
    Styler->ThemeChanged(nullptr);
    EXPECT_FALSE(Log.empty());

    Log.clear();
    VisualStyles().Active = true;
    ProcessPendingMessages();
    VisualStyles().Active = false;
    EXPECT_FALSE(Log.empty()) << "a theme change reached the styler's window";
}

// ---------------------------------------------------------------------------------------------
// The application styler

TEST_F(FormStylerTest, TheApplicationStylerPushesItsLookToEveryRegisteredFormStyler) {
    auto Second = std::make_unique<TStyledForm>(nullptr);
    Second->SetName("Second");
    auto* Other = new TVazFormStyler(Second.get());
    auto App = std::make_unique<TVazAppStyler>(nullptr);
    App->SetStyle(TVexonStyle::tsWindows7);
    Styler->SetAppStyle(App.get());
    Other->SetAppStyle(App.get());
    EXPECT_EQ(Styler->Style(), TVexonStyle::tsWindows7);
    EXPECT_EQ(App->Forms().size(), 2u);

    App->SetStyle(TVexonStyle::tsOffice2016White);
    EXPECT_EQ(Styler->Style(), TVexonStyle::tsOffice2016White);
    EXPECT_EQ(Other->Style(), TVexonStyle::tsOffice2016White);
    // clNone reaches the form stylers as it is: their components keep their application colour.
    App->SetAppColor(TColor(0x00E39E00));
    App->SetAppColor(clNone);
    EXPECT_EQ(Other->AppColor(), clNone);

    delete Other;
    EXPECT_EQ(App->Forms().size(), 1u);
    App.reset();
    EXPECT_EQ(Styler->AppStyle(), nullptr);
}

TEST_F(FormStylerTest, ApplicationTonesGoToTheFormStylersAndSetItsMetroSettings) {
    Make<TStyledEx>(Form.get(), "B");
    TVazAppStyler App(nullptr);
    Styler->SetAppStyle(&App);
    TColorTones Tones = CreateMetroTones(false, TColor(0x00336699), clWhite);
    Tones.Background.BrushColor = 0;
    Log.clear();
    App.SetColorTones(Tones);
    EXPECT_TRUE(App.Metro());
    EXPECT_EQ(App.MetroStyle(), TMetroStyle::msDark);
    EXPECT_EQ(App.MetroColor(), Tones.Selected.BrushColor);
    EXPECT_EQ(Log, (std::vector<String>{"B:tones " + IntToHex(Tones.Selected.BrushColor, 6)}));
    Styler->SetAppStyle(nullptr);
}

// A form read later registers while it loads and takes the application's look in Loaded, once.
TEST_F(FormStylerTest, AFormReadLaterTakesTheApplicationsLookWhenLoaded) {
    TVazAppStyler App(nullptr);
    App.SetStyle(TVexonStyle::tsOffice2010Black);
    Make<TStyled>(Form.get(), "A");
    Form->BeginLoading();
    Styler->SetAppStyle(&App);
    EXPECT_EQ(App.Forms().size(), 1u);
    EXPECT_TRUE(Log.empty()) << "nothing while loading";
    Form->EndLoading();
    EXPECT_EQ(Styler->Style(), TVexonStyle::tsOffice2010Black);
    const String S = ":" + IntToStr(Integer(TVexonStyle::tsOffice2010Black));
    EXPECT_EQ(Log, (std::vector<String>{"Form" + S, "A" + S}));
    Styler->SetAppStyle(nullptr);
}
