#include "platform/core/Streaming.h"
#include "platform/forms/StdCtrls.h"
#include "tests/platform/forms/FormsFixture.h"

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

}  // namespace
