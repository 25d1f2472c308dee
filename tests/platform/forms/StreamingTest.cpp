#include "platform/core/Streaming.h"
#include "tests/platform/forms/FormsFixture.h"

namespace {

// A control that streams its bounds and alignment.
class TStreamedPanel : public TSolidControl, public IStreamable {
public:
    explicit TStreamedPanel(TComponent* AOwner) : TSolidControl(AOwner) {}
    std::vector<TPropInfo> PublishedProperties() override {
        return {IntegerProp("Left", [this] { return Left(); }, [this](Int64 V) { SetLeft(Integer(V)); }),
                IntegerProp("Top", [this] { return Top(); }, [this](Int64 V) { SetTop(Integer(V)); }),
                IntegerProp("Width", [this] { return Width(); }, [this](Int64 V) { SetWidth(Integer(V)); }),
                IntegerProp("Height", [this] { return Height(); }, [this](Int64 V) { SetHeight(Integer(V)); }),
                EnumerationProp("Align", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"},
                                [this] { return Int64(Align()); }, [this](Int64 V) { SetAlign(TAlign(V)); }, 0)};
    }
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
    EXPECT_EQ(ReadBar->BoundsRect(), Bounds(0, 0, 400, 30));  // aligned in the form it joined
    EXPECT_EQ(ReadButton->BoundsRect(), Bounds(5, 5, 40, 20));
    EXPECT_FALSE(ReadButton->ControlState().Contains(TControlStateItem::csReadingState));
}

}  // namespace
