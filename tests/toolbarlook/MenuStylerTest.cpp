#include <functional>

#include "platform/rtl/Streams.h"
#include "tests/support/FormFiles.h"
#include "tests/toolbarlook/ToolBarLookFixture.h"
#include "toolbarlook/VazMenus.h"

namespace {

using VazMenus::TResType;

// A menu that counts what the styler asks of it.
class TCountingMenu : public TPopupMenu, public IVazMenu {
public:
    using TPopupMenu::TPopupMenu;
    void UpdateItems() override { ++Remeasured; }
    TMenu* GetMenu() override { return this; }
    TCustomVazMenuStyler* GetMenuStyler() override { return nullptr; }
    TCustomVazMenuStyler* GetCurrentMenuStyler() override { return nullptr; }
    void SetMenuStyler(TCustomVazMenuStyler*) override {}
    Byte GetOpacity() override { return 255; }
    void SetOpacity(Byte) override {}
    bool GetShowNotes() override { return true; }
    void SetShowNotes(bool) override {}
    bool GetIntlKeybShortCuts() override { return false; }
    void SetIntlKeybShortCuts(bool) override {}
    void SetActionImages(TActionImage) override {}
    TActionImage GetActionImages() override { return TActionImage::aiNormal; }

    int Remeasured = 0;
};

TEST(MenuStylerTest, IndexedColoursCheckTheirIndex) {
    TVazMenuStyler Styler(nullptr);
    Styler.IconBar()->SetCheckColor(1, clRed);
    EXPECT_EQ(Styler.IconBar()->CheckColorTo(), clRed);
    const std::function<void()> Misuses[] = {
        [&] { Styler.IconBar()->GetCheckColor(2); },
        [&] { Styler.IconBar()->SetRadioColor(-1, clRed); },
        [&] { Styler.SelectedItem()->GetCheckColor(2); },
        [&] { Styler.RootItem()->SetSelectedColor(4, clRed); },
        [&] { Styler.RootItem()->GetHoverColor(4); },
        [&] { Styler.Background()->GetColor(2); },
    };
    for (const auto& Misuse : Misuses) EXPECT_THROW(Misuse(), EInvalidPropertyIndex);
    try {
        Styler.IconBar()->GetCheckColor(2);
    } catch (const EInvalidPropertyIndex& E) {
        EXPECT_EQ(E.Message(), "Invalid property index 2.");
    }
    EXPECT_EQ(Styler.RootItem()->HoverColorMirrorTo(), clNone);
}

TEST(MenuStylerTest, PartsRefreshTheirMenuAndOnlySomeRemeasureIt) {
    TCountingMenu Menu(nullptr);
    TVazMenuStyler Styler(nullptr);
    Styler.SetMenu(&Menu);
    EXPECT_EQ(Styler.IconBar()->Menu(), &Menu);
    EXPECT_EQ(Styler.SideBar()->Image()->Menu(), nullptr) << "the side bar's backgrounds serve no menu";
    const struct {
        const char* Change;
        std::function<void()> Write;
        int Remeasures;
    } Cases[] = {
        {"IconBar.Size 10 stores 16", [&] { Styler.IconBar()->SetSize(10); }, 1},
        {"IconBar.Color", [&] { Styler.IconBar()->SetColor(clRed); }, 0},
        {"IconBar.CheckColor", [&] { Styler.IconBar()->SetCheckColor(clRed); }, 0},
        {"SelectedItem.UseSystemFont", [&] { Styler.SelectedItem()->SetUseSystemFont(false); }, 1},
        {"RootItem.HoverColor", [&] { Styler.RootItem()->SetHoverColor(clRed); }, 1},
        {"SideBar.Visible on a popup", [&] { Styler.SideBar()->SetVisible(true); }, 0},
        {"SideBar.Image.Color", [&] { Styler.SideBar()->Image()->SetColor(clRed); }, 0},
        {"Styler.AntiAlias", [&] { Styler.SetAntiAlias(TAntiAlias::aaClearType); }, 1},
        {"Styler.SideBar (and its caption's font)", [&] { Styler.SetSideBar(Styler.SideBar()); }, 2},
        {"Styler.Separator", [&] { Styler.SetSeparator(Styler.Separator()); }, 0},
        {"Styler.MenuBorderColor", [&] { Styler.SetMenuBorderColor(clRed); }, 0},
    };
    for (const auto& C : Cases) {
        Menu.Remeasured = 0;
        C.Write();
        EXPECT_EQ(Menu.Remeasured, C.Remeasures) << C.Change;
    }
    EXPECT_EQ(Styler.IconBar()->Size(), 16);
    Styler.IconBar()->SetSize(30);
    EXPECT_EQ(Styler.IconBar()->Size(), 30);
    EXPECT_EQ(Styler.SideBar()->SplitterColorTo(), clNone);
}

TEST(MenuStylerTest, TheStylerForgetsAMenuThatGoes) {
    TVazMenuStyler Styler(nullptr);
    {
        TCountingMenu Menu(nullptr);
        Styler.SetMenu(&Menu);
    }
    EXPECT_EQ(Styler.Menu(), nullptr);
    EXPECT_EQ(Styler.RootItem()->Menu(), nullptr);
    Styler.IconBar()->SetSize(40);  // nothing to refresh
}

TEST(MenuStylerTest, AssignCopiesThePartsButNotTheStylersOwnLook) {
    TVazMenuStyler Target(nullptr), Source(nullptr);
    Source.SelectedItem()->SetCheckColor(clRed);
    Source.SelectedItem()->SetCheckBorder(clLime);
    Source.SetMenuBorderColor(clBlue);
    Source.SetAntiAlias(TAntiAlias::aaAntiAlias);
    Source.SideBar()->SetCaption("Shipwright");
    Source.SideBar()->SetSplitterColor(clRed);
    Source.Separator()->SetMargin(7);
    Source.IconBar()->SetColor(clYellow);
    Source.IconBar()->SetSize(40);
    Target.Assign(&Source);
    EXPECT_EQ(Target.SelectedItem()->CheckColor(), clRed);
    EXPECT_EQ(Target.SelectedItem()->CheckBorder(), TColor(0x6F4B4B)) << "the check border is not copied";
    EXPECT_EQ(Target.MenuBorderColor(), TColor(0x7C7C94));
    EXPECT_EQ(Target.AntiAlias(), TAntiAlias::aaNone);
    EXPECT_EQ(Target.SideBar()->Caption(), "Shipwright");
    EXPECT_EQ(Target.SideBar()->SplitterColor(), clGray) << "the splitter colours are not copied";
    EXPECT_EQ(Target.Separator()->Margin(), 7);
    EXPECT_EQ(Target.IconBar()->Size(), 40);
    EXPECT_EQ(Target.IconBar()->Color(), TColor(0xFFF9F9)) << "the icon bar's own colours are not copied";

    TBarCaption Caption(nullptr);
    EXPECT_THROW(Caption.Assign(Source.IconBar()), EConvertError);
    EXPECT_THROW(Target.Separator()->Assign(&Caption), EConvertError);
    Target.Glyphs()->Assign(&Caption);  // ignored
    Target.Assign(&Caption);            // ignored

    VazMenus::TButtonAppearance Buttons, Other;
    int Changes = 0;
    Buttons.OnChange = [&](TObject*) { ++Changes; };
    Other.SetHoverColor(clRed);
    Buttons.Assign(&Other);
    EXPECT_EQ(Buttons.HoverColor(), clRed);
    Buttons.SetHoverColor(clRed);
    Buttons.SetDownColor(clRed);
    EXPECT_EQ(Changes, 1) << "Assign and an equal write are silent";
}

TEST(MenuStylerTest, EveryFontOfTheStylerAndItsPartsSurvivesAFormFile) {
    const std::function<TFont*(TVazMenuStyler&)> Fonts[] = {
        [](TVazMenuStyler& S) { return S.Font(); },
        [](TVazMenuStyler& S) { return S.NotesFont(); },
        [](TVazMenuStyler& S) { return S.SelectedItem()->Font(); },
        [](TVazMenuStyler& S) { return S.SelectedItem()->NotesFont(); },
        [](TVazMenuStyler& S) { return S.RootItem()->Font(); },
        [](TVazMenuStyler& S) { return S.SideBar()->Font(); },
        [](TVazMenuStyler& S) { return S.ButtonAppearance()->CaptionFont(); },
    };
    TVazMenuStyler Source(nullptr), Read(nullptr);
    Integer Size = 20;
    for (const auto& Font : Fonts) Font(Source)->SetSize(Size++);
    Load(Save(&Source), &Read);
    Size = 20;
    for (const auto& Font : Fonts) EXPECT_EQ(Font(Read)->Size(), Size++);
}

TEST(MenuStylerTest, GlyphsFollowTheScaleClass) {
    TMenuGlyphs Glyphs(nullptr);
    const struct {
        Single Dpi;
        TResType Class;
        Integer Check, ArrowWidth, ArrowHeight;
        TPixelFormat CheckFormat, ArrowFormat;
    } Steps[] = {
        {1.0f, TResType::rtx1, 16, 4, 7, TPixelFormat::pf1bit, TPixelFormat::pf1bit},
        {1.25f, TResType::rtx1, 16, 4, 7, TPixelFormat::pf1bit, TPixelFormat::pf1bit},
        {1.5f, TResType::rtx15, 24, 6, 10, TPixelFormat::pf8bit, TPixelFormat::pf24bit},
        {2.5f, TResType::rtx2, 32, 8, 14, TPixelFormat::pf8bit, TPixelFormat::pf24bit},
    };
    for (const auto& S : Steps) {
        Glyphs.UpdateResources(S.Dpi);
        EXPECT_EQ(Glyphs.ResType(), S.Class) << S.Dpi;
        EXPECT_EQ(Glyphs.Check()->Width(), S.Check) << S.Dpi;
        EXPECT_EQ(Glyphs.Radio()->Height(), S.Check) << S.Dpi;
        EXPECT_EQ(Glyphs.SubMenu()->Width(), S.ArrowWidth) << S.Dpi;
        EXPECT_EQ(Glyphs.SubMenu()->Height(), S.ArrowHeight) << S.Dpi;
        EXPECT_EQ(Glyphs.Check()->PixelFormat(), S.CheckFormat) << S.Dpi;
        EXPECT_EQ(Glyphs.SubMenu()->PixelFormat(), S.ArrowFormat) << S.Dpi;
        EXPECT_TRUE(Glyphs.Check()->Transparent());
    }
    // The arrow points right: its first column is full height, its last a single pixel.
    Glyphs.UpdateResources(1.0f);
    TCanvas* Arrow = Glyphs.SubMenu()->Canvas();
    for (Integer Y = 0; Y < 7; ++Y) {
        EXPECT_EQ(Arrow->Pixels(0, Y), clBlack) << Y;
        EXPECT_EQ(Arrow->Pixels(3, Y) == clBlack, Y == 3) << Y;
    }

    TBitmap Own(5, 5);
    Glyphs.SetCheck(&Own);
    Glyphs.UpdateResources(1.2f);
    EXPECT_EQ(Glyphs.Check()->Width(), 5) << "the application's glyph stays within the class";
    Glyphs.UpdateResources(1.6f);
    EXPECT_EQ(Glyphs.Check()->Width(), 24);
}

TEST(MenuStylerTest, PicturePositionsInARect) {
    VazMenus::TBackground Background(nullptr);
    Integer X = -1, Y = -1;
    Background.CalcPicturePosition({10, 20, 110, 70}, X, Y);
    EXPECT_EQ(TPoint(X, Y), TPoint(10, 20)) << "no picture";
    Background.Image()->Bitmap()->SetSize(21, 11);
    Background.SetOffsetX(2);
    Background.SetOffsetY(3);
    using enum TBackgroundPosition;
    const struct {
        TBackgroundPosition Position;
        TPoint At;
    } Cases[] = {
        {bpTopLeft, {12, 23}},     {bpTopRight, {91, 23}},    {bpBottomLeft, {12, 62}},
        {bpBottomRight, {91, 62}}, {bpTopCenter, {51, 23}},   {bpBottomCenter, {51, 62}},
        {bpCenter, {51, 42}},      {bpTiled, {10, 20}},       {bpXY, {10, 20}},
    };
    for (const auto& C : Cases) {
        Background.SetPosition(C.Position);
        Background.CalcPicturePosition({10, 20, 110, 70}, X, Y);
        EXPECT_EQ(TPoint(X, Y), C.At) << int(C.Position);
    }
    EXPECT_TRUE(dynamic_cast<TBitmap*>(Background.Image()->Graphic())->Transparent());
    Background.SetImage(nullptr);
    EXPECT_FALSE(Background.HasImage());
}

TEST(MenuStylerTest, StreamsOnlyWhatDiffersFromItsDefaults) {
    TMemoryStream Plain, Changed;
    TVazMenuStyler Default(nullptr), Styler(nullptr), Read(nullptr);
    TWriter(&Plain).WriteRootComponent(&Default);
    Styler.IconBar()->SetSize(32);
    Styler.RootItem()->SetHoverColor(clRed);
    Styler.SideBar()->SetCaption("Tools");
    Styler.SetMenuBorderColor(clGreen);
    Styler.Separator()->SetGradientType(VazMenus::TGradientType::gtLeft);
    TWriter(&Changed).WriteRootComponent(&Styler);
    EXPECT_GT(Changed.Size(), Plain.Size());
    Changed.SetPosition(0);
    TReader(&Changed).ReadRootComponent(&Read);
    EXPECT_EQ(Read.IconBar()->Size(), 32);
    EXPECT_EQ(Read.RootItem()->HoverColor(), clRed);
    EXPECT_EQ(Read.SideBar()->Caption(), "Tools");
    EXPECT_EQ(Read.MenuBorderColor(), clGreen);
    EXPECT_EQ(Read.Separator()->GradientType(), VazMenus::TGradientType::gtLeft);
    EXPECT_EQ(Read.Glyphs()->Check()->Width(), 16);
}

}  // namespace
