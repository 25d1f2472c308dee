// The application menu with a recent list far longer than a person keeps: an entry read from a
// form file holds only what it uses.
#include <gtest/gtest.h>

#include "ribbon/RibbonClasses.h"
#include "ribbon/VazPreviewMenu.h"
#include "tests/platform/forms/FormsFixture.h"
#include "tests/support/FormFiles.h"
#include "tests/support/HeapHeld.h"

TEST_F(TFormsTest, RecentEntriesReadFromAFormFileHoldAFewHundredBytesEach) {
    RegisterRibbonClasses();
    constexpr Integer Count = 2000;
    TForm Made(nullptr);
    auto* Menu = new TVazPreviewMenu(&Made);
    Menu->SetName("AppMenu");
    for (Integer I = 0; I < Count; ++I) Menu->SubMenuItems()->Add()->SetTitle("release" + IntToStr(I) + ".upd");
    TVazPreviewSubMenuItem* Noted = Menu->SubMenuItems()->GetItem(1);
    Noted->Notes()->Add("C:\\Releases");
    Noted->OfficeHint()->SetTitle("Shipped");
    const String File = Save(&Made);

    TForm Back(nullptr);
    const size_t Before = HeapHeld();
    Load(File, &Back);
    const size_t PerEntry = (HeapHeld() - Before) / Count;
    RecordProperty("BytesPerEntry", static_cast<int>(PerEntry));
    EXPECT_LE(PerEntry, 512u) << "an entry held 1.8 KB when it made all its parts at once";

    EXPECT_EQ(Save(&Back), File) << "written again, the same bytes";
    auto* Read = dynamic_cast<TVazPreviewMenu*>(Back.FindComponent("AppMenu"));
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->SubMenuItems()->GetItem(1)->Notes()->Text(), Noted->Notes()->Text());
    EXPECT_EQ(Read->SubMenuItems()->GetItem(1)->OfficeHint()->Title(), "Shipped");
}
