#include "graphics/GraphicsClasses.h"
#include "markup/MarkupClasses.h"
#include "platform/forms/FormsClasses.h"
#include "toolbarlook/ToolBarLookClasses.h"
#include "toolbars/ToolBarsClasses.h"
#include "tests/platform/forms/FormsFixture.h"
#include "tests/support/PublishedRoundTrip.h"

namespace {

class PublishedTest : public TFormsTest, public ::testing::WithParamInterface<String> {};

TEST_P(PublishedTest, RoundTripsThroughAFormFile) { PublishedRoundTrip::Expect(GetParam()); }

INSTANTIATE_TEST_SUITE_P(ToolBars, PublishedTest,
                         ::testing::ValuesIn(PublishedRoundTrip::ClassesRegisteredBy(
                             RegisterToolBarsClasses, {RegisterFormsClasses, RegisterGraphicsClasses, RegisterMarkupClasses,
                                                      RegisterToolBarLookClasses})),
                         [](const auto& Info) { return Info.param; });

}  // namespace
