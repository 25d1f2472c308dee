#include "controls/ControlsClasses.h"
#include "graphics/GraphicsClasses.h"
#include "markup/MarkupClasses.h"
#include "platform/forms/FormsClasses.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/support/PublishedRoundTrip.h"

namespace {

class PublishedTest : public TControlsTest, public ::testing::WithParamInterface<String> {};

TEST_P(PublishedTest, RoundTripsThroughAFormFile) { PublishedRoundTrip::Expect(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Controls, PublishedTest,
                         ::testing::ValuesIn(PublishedRoundTrip::ClassesRegisteredBy(
                             RegisterControlsClasses,
                             {RegisterFormsClasses, RegisterGraphicsClasses, RegisterMarkupClasses})),
                         [](const auto& Info) { return Info.param; });

}  // namespace
