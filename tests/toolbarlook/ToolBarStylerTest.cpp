#include <functional>

#include "tests/toolbarlook/ToolBarLookFixture.h"
#include "tests/toolbarlook/ToolBarStylerFakes.h"

namespace {

class ToolBarStylerTest : public TToolBarLookTest {
protected:
    void TearDown() override {
        SetGlassFlag(false);
        SetScenicRibbonFlag(false);
        TToolBarLookTest::TearDown();
    }
    template <typename T>
    T* Client(const String& Name) {
        auto* C = new T(Form.get(), Log);
        C->SetName(Name);
        Styler->AddControl(C);
        return C;
    }

    TStylerLog Log;
    std::unique_ptr<TCustomVazToolBarStyler> Styler = std::make_unique<TCustomVazToolBarStyler>(nullptr);
};

TEST_F(ToolBarStylerTest, EachPropertyBroadcastsItsCode) {
    Client<TFakeClient>("ToolBar1");
    TBitmap Bitmap(2, 2);
    TFont Font;
    TCustomVazToolBarStyler* S = Styler.get();
    const struct {
        const char* Change;
        std::function<void()> Write;
        std::vector<String> Heard;
    } Cases[] = {
        {"BackGround", [&] { S->SetBackGround(&Bitmap); }, {"ToolBar1:1"}},
        {"BackGroundDisplay", [&] { S->SetBackGroundDisplay(TBackGroundDisplay::bdStretch); }, {"ToolBar1:1"}},
        {"Font", [&] { S->SetFont(&Font); }, {"ToolBar1:1"}},
        {"Color.Color", [&] { S->Color()->SetColor(S->Color()->Color()); }, {"ToolBar1:2"}},
        {"DockColor.Steps", [&] { S->DockColor()->SetSteps(8); }, {"ToolBar1:2"}},
        {"CaptionAppearance", [&] { S->CaptionAppearance()->SetCaptionColor(clRed); }, {"ToolBar1:2"}},
        {"CaptionFont", [&] { S->SetCaptionFont(&Font); }, {"ToolBar1:2"}},
        {"RightHandleImage", [&] { S->SetRightHandleImage(&Bitmap); }, {"ToolBar1:2"}},
        {"RightHandleColorDown", [&] { S->SetRightHandleColorDown(clRed); }, {"ToolBar1:2"}},
        {"FloatingWindowBorderWidth", [&] { S->SetFloatingWindowBorderWidth(3); }, {"ToolBar1:2"}},
        {"Bevel", [&] { S->SetBevel(TBevelCut::bvRaised); }, {"ToolBar1:2"}},
        {"Show3D", [&] { S->SetShow3D(false); }, {"ToolBar1:2"}},
        {"ShowShadow", [&] { S->SetShowShadow(false); }, {"ToolBar1:2"}},
        {"UseBevel", [&] { S->SetUseBevel(true); }, {"ToolBar1:2"}},
        {"RoundEdges unchanged", [&] { S->SetRoundEdges(true); }, {"ToolBar1:2"}},
        {"BorderColor unchanged", [&] { S->SetBorderColor(clNone); }, {}},
        {"UpdateStyle", [&] { S->UpdateStyle(); }, {"ToolBar1:2"}},
        {"ContainerAppearance", [&] { S->ContainerAppearance()->SetLine3D(false); }, {"ToolBar1:4"}},
        {"DragGripStyle", [&] { S->SetDragGripStyle(TDragGripStyle::dsNone); }, {"ToolBar1:5"}},
        {"VazMenuStyler none again", [&] { S->SetVazMenuStyler(nullptr); }, {"ToolBar1:6"}},
        {"GlowButtonAppearance", [&] { S->GlowButtonAppearance()->SetColor(clRed); }, {"ToolBar1:7"}},
        {"CompactGlowButtonAppearance", [&] { S->CompactGlowButtonAppearance()->SetColor(clRed); }, {"ToolBar1:7"}},
        {"TabAppearance", [&] { S->TabAppearance()->SetColor(clRed); }, {"ToolBar1:10"}},
        {"PageAppearance", [&] { S->PageAppearance()->SetColor(clRed); }, {"ToolBar1:10"}},
        {"GroupAppearance", [&] { S->GroupAppearance()->TabAppearance()->SetColor(clRed); }, {"ToolBar1:10"}},
        {"PagerCaption", [&] { S->PagerCaption()->SetTextColor(clRed); }, {"ToolBar1:11"}},
        {"SysButtonColor", [&] { S->SetSysButtonColor(clRed); }, {"ToolBar1:11"}},
        {"QATAppearance", [&] { S->QATAppearance()->SetColor(clRed); }, {"ToolBar1:12"}},
        {"ButtonAppearance (not listened to)", [&] { S->ButtonAppearance()->SetColor(clRed); }, {}},
        {"ColorHot (not listened to)", [&] { S->ColorHot()->SetColor(clRed); }, {}},
        {"AppColor (not listened to)", [&] { S->AppColor()->SetTextColor(clRed); }, {}},
        {"FormBorderColor", [&] { S->SetFormBorderColor(clRed); }, {}},
        {"AutoThemeAdapt", [&] { S->SetAutoThemeAdapt(true); }, {}},
        {"SystemFont", [&] { S->SetSystemFont(false); }, {}},
        {"DragGripImage", [&] { S->SetDragGripImage(&Bitmap); }, {}},
    };
    for (const auto& C : Cases) {
        Log.clear();
        C.Write();
        EXPECT_EQ(Log, C.Heard) << C.Change;
    }
}

TEST_F(ToolBarStylerTest, BroadcastRulesForReceivers) {
    auto* Unnamed = Client<TFakeClient>("");
    auto* Raising = Client<TFakeClient>("Raising");
    auto* Compact = Client<TFakeClient>("Compact");
    TFakeClient Clone(Form.get(), Log);
    Clone.SetName("Clone");
    Compact->Clone = &Clone;
    Client<TFakeClient>("Last");
    auto* Plain = new TFakeControl(Form.get());
    Plain->SetName("Plain");
    Styler->AddControl(Plain);
    Raising->RaiseOn = 2;

    Styler->UpdateStyle();
    EXPECT_EQ(Log, (TStylerLog{"Raising:2", "Clone:2", "Compact:2", "Last:2"}))
        << "no name, no code; the compact window's toolbar first; a raising receiver stops nobody";
    Unnamed->SetName("Named");
    Log.clear();
    Styler->NotifyControls(5);
    EXPECT_EQ(Log, (TStylerLog{"Named:5", "Raising:5", "Clone:5", "Compact:5", "Last:5"}));

    Log.clear();
    Styler->BeginUpdate();
    Styler->SetRightHandleColor(clRed);
    EXPECT_EQ(Styler->RightHandleColor(), clRed);
    Styler->EndUpdate();
    Styler->EndUpdate();
    EXPECT_EQ(Styler->UpdateCount(), 0);
    Styler->BeginLoading();
    Styler->UpdateStyle();
    Styler->EndLoading();
    EXPECT_TRUE(Log.empty()) << "nothing while batched or loading, nor after";
}

TEST_F(ToolBarStylerTest, RegistryTakesAControlOnceAndForgetsItWhenItGoes) {
    auto* A = Client<TFakeClient>("A");
    Styler->AddControl(A);
    Styler->AddControl(nullptr);
    EXPECT_EQ(Styler->ControlCount(), 1);
    TFakeClient Stranger(nullptr, Log);
    Styler->RemoveControl(&Stranger);
    EXPECT_EQ(Styler->ControlCount(), 1);
    delete A;
    EXPECT_EQ(Styler->ControlCount(), 0);
    EXPECT_EQ(Styler->FindPager(), nullptr);
    auto* Pager = Client<TFakePager>("Pager");
    Client<TFakePager>("Pager2");
    EXPECT_EQ(Styler->FindPager(), Pager);
}

TEST_F(ToolBarStylerTest, PagersTakeTheGlassAndScenicFlagsOfTheLook) {
    auto* One = Client<TFakePager>("One");
    auto* Two = Client<TFakePager>("Two");
    One->AeroVista = true;
    const struct {
        TVexonStyle Style;
        bool Glass, Scenic;
    } Cases[] = {
        {TVexonStyle::tsOffice2010Blue, true, true},
        {TVexonStyle::tsCustom, true, true},
        {TVexonStyle::tsWindows7, false, true},
        {TVexonStyle::tsWindows10, false, false},
        {TVexonStyle::tsOffice2010Black, true, true},
        {Styler->VexonStyle(), false, false},
    };
    for (const auto& C : Cases) {
        One->HelpReloads = Two->HelpReloads = 0;
        Styler->ApplyStyleToPager(C.Style);
        EXPECT_EQ(Styler->NewVexonStyle(), C.Style);
        EXPECT_EQ(GetGlassFlag(), C.Glass) << int(C.Style);
        EXPECT_EQ(GetScenicRibbonFlag(), C.Scenic) << int(C.Style);
        EXPECT_EQ(One->Shaded, C.Glass) << "glass on a glass frame shades the tabs";
        EXPECT_FALSE(Two->Shaded);
        EXPECT_EQ(One->HelpReloads, 1);
        EXPECT_EQ(Two->HelpReloads, 1);
    }
    // A pager that takes another out of the registry while it is handled: each once, none lost.
    auto* Three = Client<TFakePager>("Three");
    One->OnReload = [&] { Styler->RemoveControl(Two); };
    Styler->ApplyStyleToPager(TVexonStyle::tsOffice2013White);
    EXPECT_EQ(One->HelpReloads, 2);
    EXPECT_EQ(Three->HelpReloads, 1);
    Styler->BeginLoading();
    Styler->ApplyStyleToPager(TVexonStyle::tsWindows7);
    Styler->EndLoading();
    EXPECT_EQ(Styler->NewVexonStyle(), TVexonStyle::tsWindows7);
    EXPECT_EQ(Three->HelpReloads, 1) << "not while loading";
}

TEST_F(ToolBarStylerTest, DestroyedStylerReturnsItsHoldersToTheirOwnStylers) {
    auto* Dock = Client<TFakePager>("Dock");
    Dock->SetToolBarStyler(Styler.get());
    auto* Other = Client<TFakePager>("Other");
    auto* ToolBar = Client<TFakeClient>("ToolBar");
    ToolBar->Watched = Styler.get();
    Styler.reset();
    EXPECT_EQ(Dock->ToolBarStyler(), nullptr);
    EXPECT_EQ(Dock->Detached, 1);
    EXPECT_EQ(Other->Detached, 0) << "it never held the styler";
    EXPECT_EQ(ToolBar->StylerRemovals, 1) << "a toolbar hears of it by removal notification";
}

// A styler goes after its owner and the owner's other members, already marked as going with them:
// it must forget them as they go (the sanitizers catch a half-destroyed holder being looked at,
// or the freed menu styler being told).
TEST_F(ToolBarStylerTest, StylerGoingWithItsOwnerForgetsWhatWentBeforeIt) {
    auto* Holder = new TFakePager(Form.get(), Log);
    auto* Own = new TCustomVazToolBarStyler(Holder);  // as a toolbar owns its internal styler
    Holder->SetToolBarStyler(Own);
    delete Holder;

    auto Owner = std::make_unique<TComponent>(nullptr);
    auto* Shared = new TCustomVazToolBarStyler(Owner.get());
    Shared->SetVazMenuStyler(new TVazMenuStyler(Owner.get()));  // the later member goes first
    Owner.reset();
}

TEST_F(ToolBarStylerTest, FontsAssignAndTheExternalMenuStyler) {
    TFont Small;
    Small.SetName("Liberation Mono");
    Small.SetSize(7);
    Styler->SetFont(&Small);
    Styler->SetSystemFont(false);
    EXPECT_EQ(Styler->Font()->Name(), "Liberation Mono");
    Styler->SetSystemFont(true);
    EXPECT_EQ(Styler->Font()->Name(), GetDefaultFontName());
    EXPECT_EQ(Styler->CaptionFont()->Name(), GetDefaultFontName());

    TCustomVazToolBarStyler Source(nullptr);
    Source.Font()->SetSize(20);
    Source.CaptionFont()->SetSize(21);
    Source.SetFormBorderColor(clRed);
    Source.SetBorderColor(clLime);
    Source.SetShow3D(false);
    Source.SetRightHandleColor(clBlue);
    Styler->Assign(&Source);
    EXPECT_EQ(Styler->Font()->Size(), 20);
    EXPECT_NE(Styler->CaptionFont()->Size(), 21);
    EXPECT_EQ(Styler->FormBorderColor(), clRed);
    EXPECT_EQ(Styler->BorderColor(), clNone);
    EXPECT_FALSE(Styler->Show3D());
    EXPECT_EQ(Styler->RightHandleColor(), TColor(0x9E9E9E));
    TCaptionAppearance Foreign;
    EXPECT_THROW(Styler->Assign(&Foreign), EConvertError);

    EXPECT_EQ(Styler->CurrentVazMenuStyler(), Styler->InternalVazMenuStyler());
    EXPECT_EQ(Styler->InternalVazMenuStyler()->Name(), "InternalMenuStyler");
    Client<TFakeClient>("ToolBar");
    {
        TVazMenuStyler External(nullptr);  // owned elsewhere: no shared owner tells of its end
        External.RootItem()->Font()->SetSize(30);
        Styler->SetVazMenuStyler(&External);
        EXPECT_EQ(Styler->CurrentVazMenuStyler(), &External);
        EXPECT_EQ(External.RootItem()->Font()->Size(), Screen->MenuFont()->Size()) << "its root item took the system font";
        Log.clear();
    }
    EXPECT_EQ(Styler->VazMenuStyler(), nullptr);
    EXPECT_EQ(Styler->CurrentVazMenuStyler(), Styler->InternalVazMenuStyler());
    EXPECT_EQ(Log, (TStylerLog{"ToolBar:6"}));
}

TEST_F(ToolBarStylerTest, StreamsTheRightHandleColourThatEqualsTheOldDefault) {
    TPublishingStyler Written(nullptr), Read(nullptr), Plain(nullptr), PlainRead(nullptr);
    Written.SetRightHandleColor(0x808080);
    Written.SetRightHandleColorTo(0x808080);
    Written.SetDragGripStyle(TDragGripStyle::dsFlatDots);
    Written.Color()->Mirror()->SetColorMirror(clRed);
    TMemoryStream Stream;
    TWriter(&Stream).WriteRootComponent(&Written);
    Stream.SetPosition(0);
    TReader(&Stream).ReadRootComponent(&Read);
    EXPECT_EQ(Read.RightHandleColor(), TColor(0x808080));
    EXPECT_EQ(Read.RightHandleColorTo(), TColor(0x808080));
    EXPECT_EQ(Read.DragGripStyle(), TDragGripStyle::dsFlatDots);
    EXPECT_EQ(Read.Color()->Mirror()->ColorMirror(), clRed);

    TMemoryStream PlainStream;
    TWriter(&PlainStream).WriteRootComponent(&Plain);
    PlainStream.SetPosition(0);
    PlainRead.SetRightHandleColor(clRed);
    TReader(&PlainStream).ReadRootComponent(&PlainRead);
    EXPECT_EQ(PlainRead.RightHandleColor(), clRed) << "a default value is not written";
}

}  // namespace
