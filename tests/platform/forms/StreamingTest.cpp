#include "platform/core/Streaming.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StdCtrls.h"
#include "tests/platform/forms/FormsFixture.h"
#include "tests/support/FormFiles.h"

namespace {

// A control that streams what every control publishes, its bounds and alignment among them.
class TStreamedPanel : public TSolidControl {
public:
    explicit TStreamedPanel(TComponent* AOwner) : TSolidControl(AOwner) {}
};

using StreamingTest = TFormsTest;

TEST_F(StreamingTest, ControlsReadFromAStreamGoUnderTheirParentsAndAlign) {
    RegisterClass<TStreamedPanel>();
    TForm* Source = MakeForm(100, 100, 300, 200);
    auto* Bar = Place<TStreamedPanel>(Source, Bounds(0, 0, 300, 30));
    Bar->SetName("Bar");
    Bar->SetAlign(TAlign::alTop);
    Place<TStreamedPanel>(Bar, Bounds(5, 5, 40, 20))->SetName("Button");
    TMemoryStream Stream;
    TWriter(&Stream).WriteRootComponent(Source);

    TForm* Target = MakeForm(100, 100, 400, 200);
    Stream.SetPosition(0);
    TReader(&Stream).ReadRootComponent(Target);
    auto* ReadBar = dynamic_cast<TStreamedPanel*>(Target->FindComponent("Bar"));
    auto* ReadButton = dynamic_cast<TStreamedPanel*>(Target->FindComponent("Button"));
    ASSERT_TRUE(ReadBar && ReadButton);
    EXPECT_EQ(ReadBar->Parent(), Target);
    EXPECT_EQ(ReadButton->Parent(), ReadBar);
    EXPECT_EQ(Target->ClientWidth(), 300);  // the form's own bounds come with it
    EXPECT_EQ(ReadBar->BoundsRect(), Bounds(0, 0, 300, 30));
    EXPECT_EQ(ReadButton->BoundsRect(), Bounds(5, 5, 40, 20));
    EXPECT_FALSE(ReadButton->ControlState().Contains(TControlStateItem::csReadingState));
}

// A form that counts how often it lays out its children.
class TCountingForm : public TForm {
public:
    using TForm::TForm;
    int Alignments = 0;

protected:
    void AlignControls(TControl* AControl, TRect& Rect) override {
        ++Alignments;
        TForm::AlignControls(AControl, Rect);
    }
};

TEST_F(StreamingTest, ManySiblingsReadFromAFormAreLaidOutOnce) {
    RegisterClass<TLabel>();
    String Text = "object Form1: TCountingForm\n";
    for (int I = 0; I < 2000; ++I) Text += "  object TLabel\n    Left = " + std::to_string(I) + "\n  end\n";
    Text += "end\n";
    TMemoryStream Stream;
    Stream.WriteBuffer(Text.data(), Int64(Text.size()));
    Stream.SetPosition(0);
    TCountingForm Form(nullptr);
    ReadForm(&Stream, &Form);
    EXPECT_EQ(Form.ControlCount(), 2000);
    EXPECT_LT(Form.Alignments, 10) << "once per sibling";
}

// Constraints, margins and padding are made on first use. A form file that leaves them at their
// defaults leaves nothing of them to keep, and the form writes back the same bytes once they are
// made with those defaults; the ones it sets come back.
TEST_F(StreamingTest, SubObjectsAtTheirDefaultsAreNotKept) {
    RegisterClasses<TLabel, TStreamedPanel>();
    TForm* Form = MakeForm();
    LoadForm("object Form1: TForm\n"
             "  object Label1: TLabel\n    Caption = 'Name'\n  end\n"
             "  object Panel1: TStreamedPanel\n    Margins.Left = 5\n    Padding.Top = 2\n  end\n"
             "end\n",
             Form);
    auto* Label = dynamic_cast<TLabel*>(Form->FindComponent("Label1"));
    auto* Panel = dynamic_cast<TStreamedPanel*>(Form->FindComponent("Panel1"));
    ASSERT_TRUE(Label && Panel);
    const auto Kept = [](TPersistent* Object, const char* Name) {
        const TPropInfo* Row = GetPropInfo(Object, Name);
        return !Row->IsStored || Row->IsStored(Object);
    };
    EXPECT_FALSE(Kept(Label, "Constraints"));
    EXPECT_FALSE(Kept(Label, "Margins"));
    EXPECT_FALSE(Kept(Panel, "Constraints"));
    EXPECT_TRUE(Kept(Panel, "Margins"));
    EXPECT_TRUE(Kept(Panel, "Padding"));
    const String Written = Save(Form);

    Label->Constraints();
    Label->Margins();
    Panel->Constraints();
    EXPECT_FALSE(Kept(Label, "Constraints")) << "made, at its defaults";
    EXPECT_EQ(Save(Form), Written);
    EXPECT_EQ(Panel->Margins()->Left(), 5);
    EXPECT_EQ(Panel->Margins()->Top(), 3);
    EXPECT_EQ(Panel->Padding()->Top(), 2);
    Label->Constraints()->SetMaxWidth(40);
    EXPECT_TRUE(Kept(Label, "Constraints"));
}

// A control's reference to a popup menu comes back with the menu's items, as does a main menu.
TEST_F(StreamingTest, MenusKeepTheirItemsUnderThem) {
    RegisterClasses<TMainMenu, TPopupMenu, TMenuItem, TStreamedPanel>();
    TForm* Source = MakeForm();
    Source->SetName("Source");
    const auto Item = [&](TMenuItem* Parent, const char* Name, const char* Caption) {
        auto* I = new TMenuItem(Source);
        I->SetName(Name);
        I->SetCaption(Caption);
        Parent->Add(I);
        return I;
    };
    auto* Menu = new TMainMenu(Source);
    Menu->SetName("Menu");
    TMenuItem* File = Item(Menu->Items(), "File", "&File");
    Item(File, "Open", "&Open...")->SetShortCut(0x4000 | 'O');
    Item(File, "Quit", "&Quit");
    Item(Menu->Items(), "Help", "&Help");
    auto* Popup = new TPopupMenu(Source);
    Popup->SetName("Popup");
    Item(Popup->Items(), "Copy", "&Copy");
    auto* Panel = Place<TStreamedPanel>(Source, Bounds(0, 0, 50, 50));
    Panel->SetName("Panel");
    Panel->SetPopupMenu(Popup);
    (new TMenuItem(Source))->SetName("Loose");
    const String Binary = Save(Source);

    for (const String& Form : {Binary, ToText(Binary)}) {
        TForm* Target = MakeForm();
        LoadForm(Form, Target);
        auto* ReadMenu = dynamic_cast<TMainMenu*>(Target->FindComponent("Menu"));
        ASSERT_TRUE(ReadMenu);
        ASSERT_EQ(ReadMenu->Items()->Count(), 2);
        TMenuItem* ReadFile = ReadMenu->Items()->Items(0);
        EXPECT_EQ(ReadFile->Caption(), "&File");
        ASSERT_EQ(ReadFile->Count(), 2);
        EXPECT_EQ(ReadFile->Items(0)->Caption(), "&Open...");
        EXPECT_EQ(ReadFile->Items(0)->ShortCut(), 0x4000 | 'O');
        EXPECT_EQ(ReadFile->Items(1)->Name(), "Quit");
        EXPECT_EQ(ReadMenu->Items()->Items(1)->Caption(), "&Help");
        TPopupMenu* ReadPopup = dynamic_cast<TStreamedPanel*>(Target->FindComponent("Panel"))->PopupMenu();
        ASSERT_TRUE(ReadPopup);
        ASSERT_EQ(ReadPopup->Items()->Count(), 1);
        EXPECT_EQ(ReadPopup->Items()->Items(0)->Caption(), "&Copy");
        EXPECT_TRUE(Target->FindComponent("Loose")) << "an item outside any menu is kept too";
    }
}

}  // namespace
