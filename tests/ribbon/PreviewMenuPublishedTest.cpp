// The application menu, its styler and the application button through a form file, property by
// property. The panel and the windows are made at run time and publish nothing a form stores.
#include "controls/ControlsClasses.h"
#include "graphics/GraphicsClasses.h"
#include "markup/MarkupClasses.h"
#include "platform/forms/FormsClasses.h"
#include "ribbon/VazPreviewMenuStylers.h"
#include "ribbon/VazShapeButton.h"
#include "tests/platform/forms/FormsFixture.h"
#include "tests/support/PublishedRoundTrip.h"
#include "toolbarlook/ToolBarLookClasses.h"

namespace {

void RegisterPreviewMenuClasses() { RegisterClasses<TVazPreviewMenu, TVazPreviewMenuOfficeStyler, TVazShapeButton>(); }

class PreviewMenuPublishedTest : public TFormsTest, public ::testing::WithParamInterface<String> {};

TEST_P(PreviewMenuPublishedTest, RoundTripsThroughAFormFile) { PublishedRoundTrip::Expect(GetParam()); }

INSTANTIATE_TEST_SUITE_P(PreviewMenu, PreviewMenuPublishedTest,
                         ::testing::ValuesIn(PublishedRoundTrip::ClassesRegisteredBy(
                             RegisterPreviewMenuClasses, {RegisterFormsClasses, RegisterGraphicsClasses,
                                                          RegisterMarkupClasses, RegisterControlsClasses,
                                                          RegisterToolBarLookClasses})),
                         [](const auto& Info) { return Info.param; });

}  // namespace
