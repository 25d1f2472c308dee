// The caption and status band settings: which events each change fires, what Assign copies, and
// what a form resource stores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/VazPanel.h"

namespace {

using VazPanel::TCaptionPosition;
using VazPanel::TGradientDirection;

// Records the caption's events in the order they fire.
struct TCaptionEvents {
    explicit TCaptionEvents(TPanelCaption& Caption) {
        Caption.OnChange = [this](TObject*) { Log.push_back("Change"); };
        Caption.OnShadeChange = [this](TObject*) { Log.push_back("Shade"); };
        Caption.OnStateChange = [this](TObject*) { Log.push_back("State"); };
        Caption.OnPositionChange = [this](TObject*) { Log.push_back("Position"); };
        Caption.OnFontChange = [this](TObject*) { Log.push_back("Font"); };
    }
    std::vector<std::string> Take() { return std::exchange(Log, {}); }
    std::vector<std::string> Log;
};

using TEvents = std::vector<std::string>;

}  // namespace

TEST(PanelCaption, EachSettingFiresItsEvents) {
    TPanelCaption Caption;
    TCaptionEvents Events(Caption);
    TBitmap Picture(4, 4);
    TFont Font;
    Font.SetSize(14);
    const struct {
        const char* Name;
        std::function<void()> Change;
        TEvents Expected;
    } Cases[] = {
        {"Color", [&] { Caption.SetColor(clRed); }, {"Shade", "Change"}},
        {"Color unchanged", [&] { Caption.SetColor(clRed); }, {}},
        {"ShadeType", [&] { Caption.SetShadeType(TShadeType::stHBump); }, {"Shade", "Change"}},
        {"Shape", [&] { Caption.SetShape(TCaptionShape::csRounded); }, {"Shade", "Change"}},
        {"Flat", [&] { Caption.SetFlat(true); }, {"Shade", "Change"}},
        {"ShadeGrain", [&] { Caption.SetShadeGrain(10); }, {"Shade", "Change"}},
        {"Background", [&] { Caption.SetBackground(&Picture); }, {"Shade", "Change"}},
        {"ShadeLight 150", [&] { Caption.SetShadeLight(150); }, {"Shade", "Change"}},
        {"ShadeLight again", [&] { Caption.SetShadeLight(200); }, {"Shade", "Change"}},
        {"Height", [&] { Caption.SetHeight(30); }, {"Change"}},
        {"Text", [&] { Caption.SetText("<b>x</b>"); }, {"Change"}},
        {"CloseButton", [&] { Caption.SetCloseButton(true); }, {"Change"}},
        {"CloseMaxGlyph", [&] { Caption.SetCloseMaxGlyph(&Picture); }, {"Change"}},
        {"GradientDirection", [&] { Caption.SetGradientDirection(TGradientDirection::gdVertical); }, {"Change"}},
        {"Visible", [&] { Caption.SetVisible(true); }, {"Change", "State"}},
        {"Position", [&] { Caption.SetPosition(TCaptionPosition::cpLeft); }, {"Position"}},
        {"MinMaxCaption", [&] { Caption.SetMinMaxCaption(true); }, {}},
        {"MinGlyph", [&] { Caption.SetMinGlyph(&Picture); }, {}},
        {"CloseButtonHoverColor", [&] { Caption.SetCloseButtonHoverColor(clRed); }, {}},
        {"Font object", [&] { Caption.Font()->SetSize(20); }, {"Font"}},
        {"Font", [&] { Caption.SetFont(&Font); }, {"Font", "Change"}},
    };
    for (const auto& C : Cases) {
        C.Change();
        EXPECT_EQ(Events.Take(), C.Expected) << C.Name;
    }
    EXPECT_EQ(Caption.ShadeLight(), 200) << "kept at 200 or more";
    EXPECT_EQ(Caption.Font()->Size(), 14);
}

TEST(PanelCaption, AssignCopiesTheLookButNotTextStateOrHint) {
    TPanelCaption Source, Target;
    Source.SetColor(clRed);
    Source.SetColorTo(clBlue);
    Source.SetShadeType(TShadeType::stVBump);
    Source.SetHeight(32);
    Source.SetCloseButton(true);
    Source.SetButtonPosition(TCaptionButtonPosition::cbpLeft);
    Source.SetMinMaxButtonHoverColor(clLime);
    Source.SetText("source");
    Source.SetVisible(true);
    Source.SetPosition(TCaptionPosition::cpRight);
    Source.SetMinMaxCaption(true);
    Source.OfficeHint()->SetTitle("source hint");
    Target.SetText("target");
    Target.OfficeHint()->SetTitle("target hint");
    Target.Assign(&Source);
    EXPECT_EQ(Target.Color(), clRed);
    EXPECT_EQ(Target.ColorTo(), clBlue);
    EXPECT_EQ(Target.ShadeType(), TShadeType::stVBump);
    EXPECT_EQ(Target.Height(), 32);
    EXPECT_TRUE(Target.CloseButton());
    EXPECT_EQ(Target.ButtonPosition(), TCaptionButtonPosition::cbpLeft);
    EXPECT_EQ(Target.MinMaxButtonHoverColor(), clLime);
    EXPECT_EQ(Target.Text(), "target");
    EXPECT_FALSE(Target.Visible());
    EXPECT_EQ(Target.Position(), TCaptionPosition::cpTop);
    EXPECT_FALSE(Target.MinMaxCaption());
    EXPECT_EQ(Target.OfficeHint()->Title(), "target hint");
    TPanelStatusBar Other;
    EXPECT_THROW(Target.Assign(&Other), EConvertError);
}

TEST(PanelCaption, StatusBandAssignCopiesColoursBorderFontAndIndentSilently) {
    TPanelStatusBar Source, Target;
    Source.SetColor(clRed);
    Source.SetColorTo(clYellow);
    Source.SetGradientDirection(TGradientDirection::gdVertical);
    Source.SetBorderStyle(TBorderStyle::bsSingle);
    Source.SetBorderColor(clGreen);
    Source.Font()->SetName("Liberation Serif");
    Source.SetTopIndent(3);
    Source.SetVisible(true);
    Source.SetHeight(30);
    Source.SetText("status");
    Source.SetImageIndex(2);
    Source.SetBevelInner(true);
    Integer Changes = 0;
    Target.OnChange = [&](TObject*) { ++Changes; };
    Target.Assign(&Source);
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(Target.Color(), clRed);
    EXPECT_EQ(Target.ColorTo(), clYellow);
    EXPECT_EQ(Target.GradientDirection(), TGradientDirection::gdVertical);
    EXPECT_EQ(Target.BorderStyle(), TBorderStyle::bsSingle);
    EXPECT_EQ(Target.BorderColor(), clGreen);
    EXPECT_EQ(Target.Font()->Name(), "Liberation Serif");
    EXPECT_EQ(Target.TopIndent(), 3);
    EXPECT_FALSE(Target.Visible());
    EXPECT_EQ(Target.Height(), 18);
    EXPECT_EQ(Target.Text(), "");
    EXPECT_EQ(Target.ImageIndex(), -1);
    EXPECT_FALSE(Target.BevelInner());

    TPanelCaption Caption;
    Target.Assign(&Caption);  // another class: ignored
    EXPECT_EQ(Target.Color(), clRed);
    Target.Font()->SetSize(20);
    EXPECT_EQ(Changes, 1) << "a change inside the font notifies";
}

TEST(PanelCaption, AFormResourceStoresTheInitialCaptionColours) {
    struct THolder : TComponent {
        THolder() : TComponent(nullptr) {}
        TPanelCaption Caption;
        const TPropTable* PublishedProperties() const override {
            static const TPropTable Table(TComponent::PublishedProperties(),
                                          {ObjectProp("Caption", [](THolder& S) { return &S.Caption; })});
            return &Table;
        }
    } Holder, Read;
    TBytesStream Form;
    TWriter(&Form).WriteRootComponent(&Holder);
    const TBytes Stored = Form.Bytes();
    const String Bytes(Stored.begin(), Stored.end());
    EXPECT_NE(Bytes.find("Caption.Color"), String::npos);
    EXPECT_NE(Bytes.find("Caption.ColorTo"), String::npos);
    EXPECT_EQ(Bytes.find("Caption.Height"), String::npos) << "other defaults are left out";

    Holder.Caption.SetColor(clNone);
    Holder.Caption.SetColorTo(clHighlight);
    TBytesStream Swapped;
    TWriter(&Swapped).WriteRootComponent(&Holder);
    Swapped.SetPosition(0);
    TReader(&Swapped).ReadRootComponent(&Read);
    EXPECT_EQ(Read.Caption.Color(), clNone);
    EXPECT_EQ(Read.Caption.ColorTo(), clHighlight);
}
