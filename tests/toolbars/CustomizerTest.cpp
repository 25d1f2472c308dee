#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/forms/ActnList.h"
#include "tests/toolbars/CustomizerFixture.h"

namespace {

using CustomizerTest = CustomizerFixture;

TEST_F(CustomizerTest, DialogSettingsCopyEverythingButTheCustomizeText) {
    TDialogSettings Source, Target;
    EXPECT_EQ(Target.Customize(), "Customize");
    EXPECT_EQ(Target.Caption(), "Customizer");
    EXPECT_EQ(Target.OKButtonCaption(), "&Ok");
    EXPECT_FALSE(Target.LargeIcon());
    Source.SetCustomize("Anpassen");
    Source.SetCaption("Toolbar");
    Source.SetEditGlyph(false);
    Target.Assign(&Source);
    EXPECT_EQ(Target.Customize(), "Customize");
    EXPECT_EQ(Target.Caption(), "Toolbar");
    EXPECT_FALSE(Target.EditGlyph());
}

TEST_F(CustomizerTest, LinkFollowsTheLastToolBarAndGoesWithEitherSide) {
    auto* Other = new TVazToolBar(Form);
    Cust->SetVazToolBar(Other);
    EXPECT_EQ(Bar->Customizer(), nullptr);
    EXPECT_EQ(Other->Customizer(), Cust);
    delete Other;
    EXPECT_EQ(Cust->VazToolBar(), nullptr);
    Cust->SetVazToolBar(Bar);
    delete Cust;
    EXPECT_EQ(Bar->Customizer(), nullptr);
    Bar->ShowCustomizer();  // no customizer: nothing happens
}

TEST_F(CustomizerTest, CommandsUnderscoreBlanksAndForgetAFreedAction) {
    TATBCommand* C = Cust->Commands()->Add();
    C->SetCaption("Open File");
    EXPECT_EQ(C->Caption(), "Open_File");
    auto* A = new TAction(Form);
    A->SetCaption("Save As");
    C->SetAction(A);
    EXPECT_EQ(C->Caption(), "Save_As");
    delete A;
    EXPECT_EQ(C->Action(), nullptr);
}

TEST_F(CustomizerTest, FirstStartWritesOnlyTheInitialLayoutAndTakesTheSmallImages) {
    auto* Small = new TImageList(Form);
    Cust->SetSmallImages(Small);
    Save->SetImageIndex(3);
    Save->SetShowCaption(true);
    LoadForm();
    const std::vector<String> Org{
        "ATBCaption=Standard", "GlyphPosition=0", "LargeIcon=1" /* no list, and no large one */, "ToolBarItemCount=4",
        "Name0=Open", "Name0.ClassName=VAZTOOLBARBUTTON", "Name0.ImageIndex=-1", "Name0.Visible=1",
        "Name0.ShowCaption=0", "Name0.Caption=Open", "Name0.Hint=Open hint",
        "Name1=Save", "Name1.ClassName=VAZTOOLBARBUTTON", "Name1.ImageIndex=3", "Name1.Visible=1",
        "Name1.ShowCaption=1", "Name1.Caption=Save", "Name1.Hint=Save hint",
        "Name2=Sep", "Name2.ClassName=VAZTOOLBARSEPARATOR",
        "Name3=Print", "Name3.ClassName=VAZTOOLBARBUTTON", "Name3.ImageIndex=-1", "Name3.Visible=1",
        "Name3.ShowCaption=0", "Name3.Caption=Print", "Name3.Hint=Print hint"};
    EXPECT_EQ(Section("CustOrg"), Org);
    EXPECT_TRUE(Section("Cust").empty());
    EXPECT_EQ(Items(), (std::vector<String>{"Open", "Save", "Sep", "Print"}));
    EXPECT_EQ(Bar->Images(), Small);
}

// Quotes are part of a stored text, as every version before wrote them: captions come back as typed.
TEST_F(CustomizerTest, StoredCaptionsReadAsWritten) {
    Folder.Write("layout.ini", "[Cust]\r\nATBCaption=\"Mine\"\r\nToolBarItemCount=1\r\nName0=Print\r\n"
                               "Name0.ClassName=VAZTOOLBARBUTTON\r\nName0.Caption=\"Print\" it\r\n"
                               "Name0.ShowCaption=1\r\n\r\n");
    LoadForm();
    EXPECT_EQ(Bar->Caption(), "\"Mine\"");
    EXPECT_EQ(Print->Caption(), "\"Print\" it");
}

TEST_F(CustomizerTest, StoredLayoutOrdersFindsMakesAndTakesOff) {
    bool Clicked = false;
    TATBCommand* Command = Cust->Commands()->Add();
    Command->OnExecute = [&](TObject*) { Clicked = true; };
    Store({{"ATBCaption", "Mine"}, {"GlyphPosition", "1"}, {"ToolBarItemCount", "4"},
           {"Name0", "print"}, {"Name0.ClassName", "VAZTOOLBARBUTTON"}, {"Name0.Caption", "Print it"},
           {"Name0.Visible", "0"}, {"Name0.ShowCaption", "1"},
           {"Name1", "VAZTOOLBARBUTTON1"}, {"Name1.ClassName", "VAZTOOLBARBUTTON"}, {"Name1.CommandID", "0"},
           {"Name1.ImageIndex", "2"}, {"Name1.ForceImageIndex", "1"},
           {"Name2", "VazToolBarSeparator1"}, {"Name2.ClassName", "VAZTOOLBARSEPARATOR"},
           {"Name3", "Open"}, {"Name3.ClassName", "VAZTOOLBARBUTTON"}});
    LoadForm();
    EXPECT_EQ(Items(), (std::vector<String>{"Print", "VAZTOOLBARBUTTON1", "VazToolBarSeparator1", "Open"}));
    EXPECT_EQ(Bar->Caption(), "Mine");
    EXPECT_EQ(Print->Caption(), "Print it");
    EXPECT_TRUE(Print->ShowCaption());
    EXPECT_TRUE(Print->Visible()) << "visibility is not a stored property by default";
    EXPECT_EQ(Print->GlyphPosition(), TGlyphPosition::gpTop);
    auto* Made = dynamic_cast<TVazToolBarButton*>(Bar->GetToolBarControls(1));
    ASSERT_NE(Made, nullptr);
    EXPECT_EQ(Made->Owner(), Bar);
    EXPECT_TRUE(Made->FCustomizerCreated);
    EXPECT_EQ(Made->FCommandID, 0);
    EXPECT_EQ(Made->ImageIndex(), 2);
    EXPECT_TRUE(Made->ForceImageIndex());
    Made->OnClick(Made);
    EXPECT_TRUE(Clicked);
    EXPECT_EQ(Save->Parent(), nullptr) << "taken off, not freed";
    EXPECT_EQ(Sep->Parent(), nullptr);
    EXPECT_EQ(Cust->DeleteItems(), (TControlList{Sep, Save}));
    delete Save;
    EXPECT_EQ(Cust->DeleteItems(), TControlList{Sep}) << "a freed control leaves the list";
}

// A layout naming many items lays the toolbar out and aligns it once, not once an item, whether
// the form loads it or it is named on a toolbar already shown: a thousand items cost what one
// does, a hundred thousand do not take minutes.
class CustomizerLayoutOnceTest : public CustomizerFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(CustomizerLayoutOnceTest, StoredLayoutIsLaidOutOnceWhateverItsLength) {
    struct TCountingButton : TVazToolBarButton {
        using TVazToolBarButton::TVazToolBarButton;
        int Placed = 0;
        void SetBounds(Integer L, Integer T, Integer W, Integer H) override {
            ++Placed;
            TVazToolBarButton::SetBounds(L, T, W, H);
        }
    };
    struct TCountingBar : TVazToolBar {
        using TVazToolBar::TVazToolBar;
        int Aligned = 0;
        void AlignControls(TControl* AControl, TRect& Rect) override {
            ++Aligned;
            TVazToolBar::AlignControls(AControl, Rect);
        }
    };
    constexpr int Count = 1000;
    std::vector<std::pair<String, String>> Values{{"ToolBarItemCount", std::to_string(Count)}, {"Name0", "First"},
                                                  {"Name0.ClassName", "VAZTOOLBARBUTTON"}};
    for (int I = 1; I < Count; ++I) {
        Values.push_back({"Name" + std::to_string(I), "Made" + std::to_string(I)});
        Values.push_back({"Name" + std::to_string(I) + ".ClassName", "VAZTOOLBARBUTTON"});
    }
    Store(Values);
    auto* Counting = new TCountingBar(Form);
    Counting->SetParent(Form);
    auto* First = new TCountingButton(Form);
    First->SetName("First");
    First->SetVazToolBar(Counting);
    Cust->SetFileName("");
    Cust->SetVazToolBar(Counting);
    ProcessPendingMessages();
    First->Placed = Counting->Aligned = 0;
    if (GetParam()) {
        Cust->SetFileName(File);
    } else {
        Form->BeginLoading();
        Cust->SetFileName(File);
        Form->EndLoading();
    }
    EXPECT_EQ(Counting->ToolBarControlCount(), Count);
    EXPECT_LT(First->Placed, 20) << "not laid out once an item";
    EXPECT_LT(Counting->Aligned, 20) << "not aligned once an item";
}

INSTANTIATE_TEST_SUITE_P(Roads, CustomizerLayoutOnceTest, ::testing::Bool(),
                         [](const auto& Info) { return Info.param ? "OnAShownToolBar" : "AsTheFormLoads"; });

TEST_F(CustomizerTest, GlowButtonsTheCustomizerMadeShowTheChosenImageList) {
    auto* Small = new TImageList(Form);
    auto* Large = new TImageList(Form);
    Bar->SetImages(Small);
    Cust->SetSmallImages(Small);
    Cust->SetLargeImages(Large);
    Cust->DialogSettings()->SetLargeIcon(true);
    Store({{"LargeIcon", "1"}, {"ToolBarItemCount", "2"}, {"Name0", "Open"}, {"Name0.ClassName", "VAZTOOLBARBUTTON"},
           {"Name1", "Bold"}, {"Name1.ClassName", "VAZCUSTOMGLOWBUTTON"}});
    LoadForm();
    EXPECT_EQ(Bar->Images(), Large);
    auto* Glow = dynamic_cast<TVazCustomGlowButton*>(Bar->GetToolBarControls(1));
    ASSERT_NE(Glow, nullptr);
    EXPECT_EQ(Glow->Images(), Large);
}

// A control the application put on the toolbar without a name is stored under none: it keeps its
// place after the stored items and is not stood in for by a control of the customizer's own.
TEST_F(CustomizerTest, ControlWithoutANameStaysAsItIs) {
    TVazToolBarButton* Anon = Button("");
    Store({{"ToolBarItemCount", "3"}, {"Name0", "Print"}, {"Name0.ClassName", "VAZTOOLBARBUTTON"},
           {"Name1", ""}, {"Name1.ClassName", "VAZTOOLBARBUTTON"}, {"Name1.Caption", "Other"},
           {"Name2", "Open"}, {"Name2.ClassName", "VAZTOOLBARBUTTON"}});
    LoadForm();
    EXPECT_EQ(Items(), (std::vector<String>{"Print", "Open", ""}));
    EXPECT_EQ(Bar->GetToolBarControls(2), Anon);
    EXPECT_EQ(Anon->Caption(), "");
    Store({{"ToolBarItemCount", "0"}});
    Cust->LoadLayout();
    EXPECT_EQ(Items(), std::vector<String>{""});
}

TEST_F(CustomizerTest, StoredCountOfNoneTakesEverythingOff) {
    Store({{"ToolBarItemCount", "0"}});
    LoadForm();
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(Cust->DeleteItems().size(), 4u);
}

TEST_F(CustomizerTest, HostileEntriesAreMendedOrSkippedAndStartUpGoesOn) {
    new TTimer(Bar);  // a component of the toolbar named like a stored item
    Bar->Components(Bar->ComponentCount() - 1)->SetName("Taken");
    Store({{"GlyphPosition", "9"}, {"ToolBarItemCount", "2000000000"},
           {"Name0", "Open File"}, {"Name0.ClassName", "VAZCUSTOMGLOWBUTTON"},
           {"Name1", "Open"}, {"Name1.ClassName", "VAZTOOLBARBUTTON"},
           {"Name2", "OPEN"}, {"Name2.ClassName", "VAZTOOLBARBUTTON"},
           {"Name3", "Taken"}, {"Name3.ClassName", "VAZTOOLBARSEPARATOR"},
           {"Name4", "Gone"}, {"Name4.ClassName", "-1"},
           {"Name5", "Weird"}, {"Name5.ClassName", "TFORM"},
           {"Name6", "Nameless"}, {"Name6.CommandID", "7"},
           {"Name7", "9lives"}, {"Name7.ClassName", "vaztoolbarbutton"}, {"Name7.CommandID", "7"}});
    LoadForm();
    EXPECT_EQ(Items(), (std::vector<String>{"Open_File", "Open", "Taken1", "_9lives"}));
    EXPECT_EQ(Open->GlyphPosition(), TGlyphPosition::gpLeft) << "an unknown glyph position is left alone";

    // A second run (after the dialog) finds what the first one made and takes back what it took off.
    Store({{"ToolBarItemCount", "2"}, {"Name0", "Save"}, {"Name0.ClassName", "VAZTOOLBARBUTTON"},
           {"Name1", "Print"}, {"Name1.ClassName", "VAZTOOLBARBUTTON"}});
    Cust->LoadLayout();
    EXPECT_EQ(Items(), (std::vector<String>{"Save", "Print"}));
    EXPECT_EQ(Save->Parent(), Bar);
}

TEST_F(CustomizerTest, ResetPutsTheDesignBackAndForgetsTheCustomisation) {
    Store({{"ATBCaption", "Mine"}, {"ToolBarItemCount", "3"},
           {"Name0", "Print"}, {"Name0.ClassName", "VAZTOOLBARBUTTON"}, {"Name0.Caption", "P"},
           {"Name1", "VAZTOOLBARBUTTON1"}, {"Name1.ClassName", "VAZTOOLBARBUTTON"},
           {"Name2", "Sep"}, {"Name2.ClassName", "VAZTOOLBARSEPARATOR"}});
    LoadForm();
    ASSERT_EQ(Items(), (std::vector<String>{"Print", "VAZTOOLBARBUTTON1", "Sep"}));
    // Put on the toolbar after the start, by the application: taken off, not the customizer's to free.
    TVazToolBarButton* Extra = Button("Extra");
    Cust->LoadLayout();
    ASSERT_EQ(Extra->Parent(), nullptr);
    Cust->ResetLayout();
    EXPECT_EQ(Items(), (std::vector<String>{"Open", "Save", "Sep", "Print", "Extra"}));
    EXPECT_EQ(Print->Caption(), "Print");
    EXPECT_EQ(Bar->Caption(), "Standard");
    EXPECT_EQ(Bar->FindComponent("VAZTOOLBARBUTTON1"), nullptr) << "what the customizer made is freed";
    EXPECT_TRUE(Cust->DeleteItems().empty());
    EXPECT_TRUE(Section("Cust").empty());
}

TEST_F(CustomizerTest, NothingIsReadOrWrittenWithoutPersistence) {
    Cust->SetEnablePersistence(false);
    std::remove(File.c_str());  // the one setting the file name wrote
    Store({{"ToolBarItemCount", "0"}});
    LoadForm();
    EXPECT_EQ(Items().size(), 4u);
    EXPECT_TRUE(Section("CustOrg").empty());
}

TEST_F(CustomizerTest, LayoutFileThatCannotBeWrittenIsReportedAndTheFormStillLoads) {
    Cust->SetEnablePersistence(false);
    Cust->SetFileName(Folder.File("missing/layout.ini"));
    Cust->SetEnablePersistence(true);
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(LoadForm());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("layout.ini"), std::string::npos);
    EXPECT_EQ(Items().size(), 4u);
}

TEST_F(CustomizerTest, DefaultLayoutFileLiesInTheUserConfigurationFolder) {
    const char* Old = std::getenv("XDG_CONFIG_HOME");
    const std::string Saved = Old ? Old : "";
    setenv("XDG_CONFIG_HOME", Folder.Path().c_str(), 1);
    TVazToolBarCustomizer Fresh(nullptr);
    Fresh.SetName("Fresh");
    Fresh.SetVazToolBar(Bar);
    Fresh.SaveInitialLayout();
    EXPECT_TRUE(Folder.Exists("untitled.ini"));
    Old ? setenv("XDG_CONFIG_HOME", Saved.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
