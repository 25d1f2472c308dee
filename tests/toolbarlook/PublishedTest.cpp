#include "graphics/GraphicsClasses.h"
#include "markup/MarkupClasses.h"
#include "platform/forms/FormsClasses.h"
#include "toolbarlook/ToolBarLookClasses.h"
#include "tests/platform/forms/FormsFixture.h"
#include "tests/support/PublishedRoundTrip.h"
#include "tests/toolbarlook/ToolBarStylerFakes.h"

namespace {

class PublishedTest : public TFormsTest, public ::testing::WithParamInterface<String> {};

TEST_P(PublishedTest, RoundTripsThroughAFormFile) { PublishedRoundTrip::Expect(GetParam()); }

INSTANTIATE_TEST_SUITE_P(ToolBarLook, PublishedTest,
                         ::testing::ValuesIn(PublishedRoundTrip::ClassesRegisteredBy(
                             RegisterToolBarLookClasses, {RegisterFormsClasses, RegisterGraphicsClasses, RegisterMarkupClasses})),
                         [](const auto& Info) { return Info.param; });

// The rows the Office styler publishes, on the class that stands in for it here.
using StylerPublishedTest = TFormsTest;

TEST_F(StylerPublishedTest, RoundTripsThroughAFormFile) {
    RegisterToolBarLookClasses();
    RegisterClass<TPublishingStyler>();
    PublishedRoundTrip::Expect(ClassNameOf(typeid(TPublishingStyler)));
}

}  // namespace
