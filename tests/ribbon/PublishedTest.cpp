#include "graphics/GraphicsClasses.h"
#include "markup/MarkupClasses.h"
#include "platform/forms/FormsClasses.h"
#include "ribbon/RibbonClasses.h"
#include "tests/ribbon/PagerFixture.h"
#include "tests/support/PublishedRoundTrip.h"
#include "toolbarlook/ToolBarLookClasses.h"
#include "toolbars/ToolBarsClasses.h"

namespace {

class PublishedTest : public PagerTest, public ::testing::WithParamInterface<String> {};

TEST_P(PublishedTest, RoundTripsThroughAFormFile) { PublishedRoundTrip::Expect(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Ribbon, PublishedTest,
                         ::testing::ValuesIn(PublishedRoundTrip::ClassesRegisteredBy(
                             RegisterRibbonClasses, {RegisterFormsClasses, RegisterGraphicsClasses, RegisterMarkupClasses,
                                                     RegisterToolBarLookClasses, RegisterToolBarsClasses})),
                         [](const auto& Info) { return Info.param; });

}  // namespace
