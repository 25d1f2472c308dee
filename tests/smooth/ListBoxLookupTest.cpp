// The lookup bar's recount of letters with items, its letters on screen, and the categories of the
// custom category type.
#include "tests/smooth/ListBoxFixture.h"

namespace {

String EnabledEntries(TVazSmoothListBoxLookUpBar* Bar) {
    String S;
    for (Integer N = 1; N <= 36; ++N)
        if (Bar->Entry(N)) S += Bar->EntryChar(N);
    return S;
}

}  // namespace

TEST_F(ListBoxTest, TheLookupBarEnablesTheLettersOfTheLowestLevelsShownCaptions) {
    struct {
        std::vector<String> Captions;
        bool NumericFirst;
        String Enabled;
    } const Cases[] = {
        {{"apple", "Banana", "7up"}, false, "AB7"},
        {{"apple", "7up"}, true, "7A"},
        {{"Äpfel", "Čaj", "#tag", "-dash", "Ωmega", "[x]"}, false, "ACZ"},
        {{"", "zebra"}, false, "Z"},
    };
    TVazSmoothListBoxLookUpBar* Bar = List->LookupBar();
    for (const auto& Case : Cases) {
        List->Items()->Clear();
        Bar->SetNumeric(Case.NumericFirst);
        Bar->SetOrder(Case.NumericFirst ? TLookUpBarOrder::loNumericFirst : TLookUpBarOrder::loNumericLast);
        AddItems(Case.Captions);
        EXPECT_EQ(EnabledEntries(Bar), Case.Enabled) << Case.Captions[0];
    }
    Bar->SetNumeric(true);
    Bar->SetOrder(TLookUpBarOrder::loNumericFirst);
    EXPECT_EQ(Bar->EntryNumber('7'), 8);
    EXPECT_EQ(Bar->EntryNumber('A'), 11);
}

TEST_F(ListBoxTest, OnlyShownItemsOfTheLowestLevelPresentCount) {
    AddItems({"parent", "child", "other"});
    Item(1)->SetLevel(1);
    Item(2)->SetLevel(1);
    Item(2)->SetVisible(false);
    EXPECT_EQ(EnabledEntries(List->LookupBar()), "P");
    Item(0)->SetLevel(2);
    EXPECT_EQ(EnabledEntries(List->LookupBar()), "C") << "only level 1 is left at the lowest level";
}

TEST_F(ListBoxTest, TheLookupBarDrawsEnabledLettersInItsFontAndTheOthersInItsDisabledFont) {
    List->Header()->SetVisible(false);
    List->Footer()->SetVisible(false);
    List->LookupBar()->Font()->SetColor(clRed);
    List->LookupBar()->Font()->SetStyle({TFontStyle::fsBold});
    List->LookupBar()->DisabledFont()->SetColor(clBlue);
    AddItems({"apple"});
    const TRect I = List->GetInsideRect();
    const Integer W = List->LookupBar()->GetWidth();
    const double Slot = double(I.Bottom - I.Top) / 26;
    // Whether the letter's slot has a pixel mostly of the colour whose channel is at Shift.
    const auto Tinted = [&](Integer Letter, int Shift) {
        for (Integer y = Integer(Slot * Letter); y < Integer(Slot * (Letter + 1)); ++y)
            for (Integer x = I.Right - W; x < I.Right; ++x) {
                const COLORREF C = Pixel(x, y);
                const int Main = (C >> Shift) & 0xFF;
                const int Others = ((C & 0xFF) + ((C >> 8) & 0xFF) + ((C >> 16) & 0xFF) - Main) / 2;
                if (Main > 160 && Others < 100) return true;
            }
        return false;
    };
    const int Red = 0, Blue = 16;
    EXPECT_TRUE(Tinted(0, Red)) << "A has an item";
    EXPECT_FALSE(Tinted(0, Blue));
    EXPECT_TRUE(Tinted(1, Blue)) << "B has none";
    EXPECT_FALSE(Tinted(1, Red));
    List->LookupBar()->SetNumeric(true);
    EXPECT_EQ(List->LookupBar()->EntryChar(36), '9');
}

TEST_F(ListBoxTest, CategoriesGetFreshIdsAndAreFoundById) {
    TVazSmoothListBoxCategoryItems* Categories = List->Categories();
    for (const char* Text : {"b", "B", "a"}) Categories->Add()->SetText(Text);
    EXPECT_EQ(Categories->Items(2)->Id(), 2);
    Categories->Delete(0);
    EXPECT_EQ(Categories->Add()->Id(), 3) << "an id is never given out twice";
    EXPECT_EQ(Categories->ItemIndexById(0), -1);
    EXPECT_EQ(Categories->ItemById(3)->Text(), "");
    Categories->Delete(2);
    Categories->Add()->SetText("b");
    Categories->Sort();
    std::vector<String> Order;
    for (Integer I = 0; I < Categories->Count(); ++I) Order.push_back(Categories->Items(I)->Text());
    EXPECT_EQ(Order, (std::vector<String>{"B", "a", "b"}));
}

TEST_F(ListBoxTest, CustomSectionsAndLookupEntriesFollowCategoryIdsNotPositions) {
    TVazSmoothListBoxCategoryItems* Categories = List->Categories();
    for (const char* Text : {"Old", "Fruit", "Vegetables"}) Categories->Add()->SetText(Text);
    Categories->Delete(0);  // ids 1 and 2 at positions 0 and 1
    List->SetCategoryType(TVazSmoothListBoxCategoryType::custom);
    List->Sections()->SetVisible(true);
    AddItems({"apple", "carrot"});
    Item(0)->SetCategoryID(1);
    Item(1)->SetCategoryID(2);
    EXPECT_EQ(Entries(), (std::vector<String>{"[Fruit]", "apple", "[Vegetables]", "carrot"}));
    EXPECT_EQ(List->LookupBar()->CategoryFlags(), (std::vector<bool>{true, true}));
    Item(1)->SetVisible(false);
    EXPECT_EQ(List->LookupBar()->CategoryFlags(), (std::vector<bool>{true, false}));
    EXPECT_GT(List->LookupBar()->GetWidth(), 0);
    Integer Rebuilds = 0;
    List->OnSectionHeight = [&](TObject*, const String&, Integer, Integer&) { ++Rebuilds; };
    Categories->Items(0)->SetTag(5);
    List->DisplayList()->Count();  // the list is laid out again when next read
    EXPECT_GT(Rebuilds, 0) << "a new tag refreshes the list too";
}
