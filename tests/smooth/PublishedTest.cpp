#include "graphics/GraphicsClasses.h"
#include "markup/MarkupClasses.h"
#include "platform/forms/FormsClasses.h"
#include "smooth/SmoothClasses.h"
#include "tests/platform/forms/FormsFixture.h"
#include "tests/support/PublishedRoundTrip.h"

namespace {

class PublishedTest : public TFormsTest, public ::testing::WithParamInterface<String> {};

TEST_P(PublishedTest, RoundTripsThroughAFormFile) { PublishedRoundTrip::Expect(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Smooth, PublishedTest,
                         ::testing::ValuesIn(PublishedRoundTrip::ClassesRegisteredBy(
                             RegisterSmoothClasses,
                             {RegisterFormsClasses, RegisterGraphicsClasses, RegisterMarkupClasses})),
                         [](const auto& Info) { return Info.param; });

}  // namespace
