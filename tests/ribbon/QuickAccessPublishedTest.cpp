// The form and application stylers through the generic round trip; the quick access toolbar, whose
// only parent is a pager, written and read back on one.
#include "graphics/GraphicsClasses.h"
#include "platform/forms/FormsClasses.h"
#include "ribbon/VazAppStyler.h"
#include "tests/ribbon/QuickAccessFixture.h"
#include "tests/support/FormFiles.h"
#include "tests/support/PublishedRoundTrip.h"

namespace {

void RegisterStylerClasses() { RegisterClasses<TVazFormStyler, TVazAppStyler>(); }

class StylerPublishedTest : public TFormsTest, public ::testing::WithParamInterface<String> {};

TEST_P(StylerPublishedTest, RoundTripsThroughAFormFile) { PublishedRoundTrip::Expect(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Ribbon, StylerPublishedTest,
                         ::testing::ValuesIn(PublishedRoundTrip::ClassesRegisteredBy(
                             RegisterStylerClasses, {RegisterFormsClasses, RegisterGraphicsClasses})),
                         [](const auto& Info) { return Info.param; });

}  // namespace

// Its internal buttons stay out of the file; its own controls go with it.
TEST_F(QuickAccessTest, PublishedPropertiesComeBackThroughATextFormFile) {
    RegisterClasses<TVazToolBarPager, TVazPage, TVazQuickAccessToolBar, TVazGlowButton>();
    Form->SetName("Main");
    Pager->SetName("Pager");
    Bar->SetName("Quick");
    AddButton(22)->SetName("Save");
    Bar->SetCustomizeHint("Customize it's toolbar");
    Bar->SetShowCustomizeOption(true);
    Bar->SetAppIconAlphaBlended(!Bar->AppIconAlphaBlended());
    const String Text = ToText(Save(Form));
    EXPECT_NE(Text.find("ShowCustomizeOption = True"), String::npos) << Text;
    EXPECT_EQ(Text.find("TVazVistaButton"), String::npos) << Text;

    TForm Copy(nullptr);
    LoadForm(Text, &Copy);
    auto* Read = dynamic_cast<TVazQuickAccessToolBar*>(Copy.FindComponent("Quick"));
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->CustomizeHint(), Bar->CustomizeHint());
    EXPECT_TRUE(Read->ShowCustomizeOption());
    EXPECT_EQ(Read->AppIconAlphaBlended(), Bar->AppIconAlphaBlended());
    ASSERT_NE(Read->CustomizeButton(), nullptr);
    EXPECT_EQ(Read->CustomizeButton()->Hint(), Bar->CustomizeHint());
    EXPECT_EQ(dynamic_cast<TControl*>(Copy.FindComponent("Save"))->Parent(), Read);
}
