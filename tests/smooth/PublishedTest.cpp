#include "graphics/GraphicsClasses.h"
#include "markup/MarkupClasses.h"
#include "platform/forms/FormsClasses.h"
#include "smooth/SmoothClasses.h"
#include "tests/platform/forms/FormsFixture.h"
#include "tests/support/PublishedRoundTrip.h"

namespace {

using PublishedRoundTrip::TShare;

class PublishedTest : public TFormsTest, public ::testing::WithParamInterface<TShare> {};

TEST_P(PublishedTest, RoundTripsThroughAFormFile) {
    PublishedRoundTrip::Expect(GetParam().ClassName, GetParam().Index, GetParam().Count);
}

// The list box, calendar and date picker hold hundreds of properties each.
INSTANTIATE_TEST_SUITE_P(Smooth, PublishedTest,
                         ::testing::ValuesIn(PublishedRoundTrip::InShares(
                             PublishedRoundTrip::ClassesRegisteredBy(
                                 RegisterSmoothClasses,
                                 {RegisterFormsClasses, RegisterGraphicsClasses, RegisterMarkupClasses}),
                             4)),
                         [](const auto& Info) { return PublishedRoundTrip::ShareName(Info.param); });

}  // namespace
