#include <gtest/gtest.h>

#include "graphics/GDIPPictureContainer.h"
#include "platform/win/Resources.h"
#include "tests/graphics/PictureTestData.h"

using namespace picture_test;
using GDIPPictureContainer::TPictureItem;

namespace {

TPictureItem* AddNamed(TGDIPPictureContainer& C, const String& Name, Integer Tag = 0) {
    TPictureItem* Item = C.Items()->Add();
    Item->SetName(Name);
    Item->SetTag(Tag);
    return Item;
}

TEST(PictureContainer, FindsTheFirstNameEqualInTheCaseOfAToZ) {
    TGDIPPictureContainer C(nullptr);
    EXPECT_EQ(C.FindPicture("logo"), nullptr);
    AddNamed(C, "Logo");
    AddNamed(C, "LOGO");
    AddNamed(C, "");
    AddNamed(C, "\xC3\xA9t\xC3\xA9");  // "été"
    const struct {
        String Name;
        Integer Index;
    } Cases[] = {{"LOGO", 0}, {"logo", 0}, {"", 2}, {"\xC3\xA9T\xC3\xA9", 3}, {"\xC3\x89T\xC3\x89", -1}, {"log", -1}};
    for (const auto& Case : Cases)
        EXPECT_EQ(C.FindPicture(Case.Name), Case.Index < 0 ? nullptr : C.Items()->Items(Case.Index)->Picture())
            << Case.Name;
}

TEST(PictureContainer, VersionIsFixed) {
    TGDIPPictureContainer C(nullptr);
    C.SetVersion("2.0");
    EXPECT_EQ(C.Version(), "1.0.0.0");
    EXPECT_EQ(C.Items()->Owner(), &C);
}

TEST(PictureContainer, AssignedItemsAreCopies) {
    TGDIPPictureContainer C(nullptr);
    {
        TGDIPPictureContainer Source(nullptr);
        TBytesStream Data(Png(3, 2, [](int, int) { return Red; }));
        AddNamed(Source, "a", 7)->Picture()->LoadFromStream(&Data);
        AddNamed(Source, "b");
        C.SetItems(Source.Items());
        EXPECT_NE(C.FindPicture("a"), Source.FindPicture("a"));
    }
    ASSERT_EQ(C.Items()->Count(), 2);
    EXPECT_EQ(C.Items()->Items(0)->Tag(), 7);
    EXPECT_EQ(C.FindPicture("A")->Width(), 3);
    EXPECT_TRUE(C.FindPicture("b")->Empty());

    EXPECT_THROW(C.Items()->Items(0)->Assign(C.Items()), EConvertError);
}

TEST(PictureContainer, ResourcePicturesKeepTheirPlaceWhenMissing) {
    static const TBytes Resource = Png(4, 4, [](int, int) { return Green; });
    static const TEmbeddedResource Table[] = {{"", "RCDATA", "CONTAINERTEST", Resource.data(), Resource.size()}};
    RegisterEmbeddedResources(Table, 1);
    TGDIPPictureContainer C(nullptr);
    C.AddFromResource("missing", "first");
    C.AddFromResource("containertest", "second");
    ASSERT_EQ(C.Items()->Count(), 2);
    EXPECT_TRUE(C.FindPicture("first")->Empty());
    EXPECT_EQ(C.FindPicture("second")->Width(), 4);
}

}  // namespace
