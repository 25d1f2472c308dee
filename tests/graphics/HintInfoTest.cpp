#include <gtest/gtest.h>

#include "graphics/VazHintInfo.h"
#include "tests/graphics/PictureTestData.h"

using namespace picture_test;

namespace {

TEST(HintInfo, EmptyMeansNoTitleAndNoNotesText) {
    const struct {
        const char* Name;
        void (*Fill)(TVazHintInfo&);
        bool Empty;
    } Cases[] = {
        {"new", [](TVazHintInfo&) {}, true},
        {"wide texts only",
         [](TVazHintInfo& H) {
             H.SetWideTitle("t");
             H.SetWideNotes("n");
         },
         true},
        {"title", [](TVazHintInfo& H) { H.SetTitle("Add"); }, false},
        {"one empty line", [](TVazHintInfo& H) { H.Notes()->Add(""); }, false},
    };
    for (const auto& C : Cases) {
        TVazHintInfo H;
        C.Fill(H);
        EXPECT_EQ(H.IsEmpty(), C.Empty) << C.Name;
    }
}

TEST(HintInfo, AssignCopiesEverythingFromHintInformationOnly) {
    TVazHintInfo Source;
    Source.SetTitle("Add");
    Source.Notes()->Add("Add file to file list");
    Source.SetShowHelp(true);
    Source.SetWideTitle("wide");
    Source.SetWideNotes("notes");
    TBytesStream Data(Png(2, 2, [](int, int) { return Red; }));
    Source.Picture()->LoadFromStream(&Data);

    TVazHintInfo Target;
    Target.Assign(&Source);
    EXPECT_EQ(Target.Title(), "Add");
    EXPECT_EQ(Target.Notes()->Text(), Source.Notes()->Text());
    EXPECT_TRUE(Target.ShowHelp());
    EXPECT_EQ(Target.WideTitle(), "wide");
    EXPECT_EQ(Target.WideNotes(), "notes");
    EXPECT_EQ(Target.Picture()->Width(), 2);

    Target.Assign(nullptr);
    Target.Assign(Source.Notes());
    EXPECT_EQ(Target.Title(), "Add");

    // An empty picture empties the target's and tells it so.
    bool Changed = false;
    Target.Picture()->OnChange = [&](TObject*) { Changed = true; };
    TVazHintInfo Blank;
    Target.Assign(&Blank);
    EXPECT_TRUE(Target.Picture()->Empty());
    EXPECT_TRUE(Changed);
}

}  // namespace
