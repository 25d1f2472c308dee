#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "builder/interim/VazEdits.h"
#include "builder/interim/VazRibbon.h"
#include "builder/interim/VazSmooth.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/Ole.h"
#include "platform/user/UserTesting.h"

namespace {

class TInterimTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application->SetUnattended(true);
        Form = std::make_unique<TForm>(nullptr);
        Form->SetBounds(100, 100, 480, 360);
        Form->Show();
        ProcessPendingMessages();
    }
    void TearDown() override {
        Form.reset();
        ProcessPendingMessages();
    }

    template <class T>
    T* Add(TWinControl* Parent, Integer Left, Integer Top, Integer Width, Integer Height) {
        auto* C = new T(Form.get());
        C->SetParent(Parent);
        C->SetBounds(Left, Top, Width, Height);
        ProcessPendingMessages();
        return C;
    }
    static void ClickAt(TControl* C, Integer X, Integer Y) {
        TestClick(C->ClientToScreen({X, Y}));
        ProcessPendingMessages();
    }

    std::unique_ptr<TForm> Form;
};

TEST_F(TInterimTest, OfficeCheckBoxClicksOnlyForTheUser) {
    auto* Box = Add<TVazOfficeCheckBox>(Form.get(), 10, 10, 120, 20);
    int Clicks = 0;
    Box->OnClick = [&](TObject*) { ++Clicks; };
    Box->SetChecked(true);
    Box->SetChecked(true);
    EXPECT_TRUE(Box->Checked());
    EXPECT_EQ(Clicks, 0);

    ClickAt(Box, 5, 8);
    EXPECT_FALSE(Box->Checked());
    EXPECT_EQ(Clicks, 1);
}

TEST_F(TInterimTest, OfficeRadioButtonsUncheckOnlyTheirGroupAndClickOnUserClicksOnly) {
    auto* A = Add<TVazOfficeRadioButton>(Form.get(), 10, 10, 100, 20);
    auto* B = Add<TVazOfficeRadioButton>(Form.get(), 10, 40, 100, 20);
    auto* Other = Add<TVazOfficeRadioButton>(Form.get(), 10, 70, 100, 20);
    Other->SetGroupIndex(1);
    int Clicks = 0;
    A->OnClick = [&](TObject*) { ++Clicks; };

    Other->SetChecked(true);
    A->SetChecked(true);
    B->SetChecked(true);
    EXPECT_FALSE(A->Checked());
    EXPECT_TRUE(B->Checked());
    EXPECT_TRUE(Other->Checked());
    EXPECT_EQ(Clicks, 0);

    ClickAt(A, 5, 8);
    ClickAt(A, 5, 8);  // already checked: clicks all the same
    EXPECT_TRUE(A->Checked());
    EXPECT_FALSE(B->Checked());
    EXPECT_EQ(Clicks, 2);
}

TEST_F(TInterimTest, RadioGroupClampsItemIndexAndClicksOnlyForTheUser) {
    auto* Group = Add<TVazOfficeRadioGroup>(Form.get(), 10, 10, 200, 80);
    Group->Items()->Add("d/m/y");
    Group->Items()->Add("m/d/y");
    int Clicks = 0;
    Group->OnClick = [&](TObject*) { ++Clicks; };
    struct {
        Integer Set, Expected;
    } const Cases[] = {{1, 1}, {5, 1}, {-7, -1}, {0, 0}};
    for (const auto& Case : Cases) {
        Group->SetItemIndex(Case.Set);
        EXPECT_EQ(Group->ItemIndex(), Case.Expected) << Case.Set;
    }
    EXPECT_EQ(Clicks, 0);

    auto* Second = static_cast<TControl*>(Group->Controls(1));
    ClickAt(Second, 5, 8);
    EXPECT_EQ(Group->ItemIndex(), 1);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(TInterimTest, RadioGroupStoresItemIndexWhileLoading) {
    auto* Group = new TVazOfficeRadioGroup(Form.get());
    Form->BeginLoading();
    Group->SetItemIndex(1);
    Group->Items()->Add("Not compressed");
    Group->Items()->Add("CAB compression");
    Group->SetParent(Form.get());
    Form->EndLoading();
    EXPECT_EQ(Group->ItemIndex(), 1);
    EXPECT_TRUE(static_cast<TVazOfficeRadioButton*>(Group->Controls(1))->Checked());
}

class TSmoothListTest : public TInterimTest {
protected:
    void SetUp() override {
        TInterimTest::SetUp();
        List = Add<TVazSmoothListBox>(Form.get(), 10, 10, 300, 300);
        for (Integer Level : {0, 1, 1, 0, 1}) List->Items()->Add()->SetLevel(Level);
    }
    TVazSmoothListBox* List = nullptr;
};

TEST_F(TSmoothListTest, CollapseAllHidesMembersAndItemAtXYCountsVisibleRowsOnly) {
    List->CollapseAll();
    EXPECT_FALSE(List->Items()->Items(0)->Expanded());
    EXPECT_TRUE(List->Items()->Items(1)->Hidden());
    EXPECT_EQ(List->ItemAtXY(5, 5), 0);
    EXPECT_EQ(List->ItemAtXY(5, 45), 3);
    EXPECT_EQ(List->ItemAtXY(5, 85), -1);

    List->Items()->Items(3)->SetExpanded(true);
    EXPECT_FALSE(List->Items()->Items(4)->Hidden());
    EXPECT_TRUE(List->Items()->Items(2)->Hidden());
}

TEST_F(TSmoothListTest, SelectionFollowsIndexClickAndDeletion) {
    std::vector<Integer> Selected;
    List->OnItemSelected = [&](TObject*, Integer Index) { Selected.push_back(Index); };
    List->SetSelectedItemIndex(3);
    EXPECT_EQ(List->SelectedItemIndex(), 3);
    ClickAt(List, 150, 45);
    EXPECT_EQ(List->SelectedItemIndex(), 1);
    List->Items()->Delete(1);
    EXPECT_EQ(List->SelectedItemIndex(), -1);
    List->SetSelectedItemIndex(9);
    EXPECT_EQ(List->SelectedItemIndex(), -1);
    EXPECT_EQ(Selected, (std::vector<Integer>{3, 1}));
}

TEST_F(TSmoothListTest, LeftPictureClickTogglesExpandedAndReportsTheImageClick) {
    TBitmap Glyph;
    Glyph.SetSize(12, 12);
    TVazSmoothListBoxItem* Entry = List->Items()->Items(0);
    Entry->GraphicLeft()->Assign(&Glyph);
    std::vector<Integer> ImageClicks;
    List->OnItemImageClick = [&](TObject*, Integer Index) { ImageClicks.push_back(Index); };

    ClickAt(List, 8, 20);
    EXPECT_FALSE(Entry->Expanded());
    EXPECT_TRUE(List->Items()->Items(2)->Hidden());
    EXPECT_EQ(ImageClicks, std::vector<Integer>{0});
    EXPECT_EQ(List->SelectedItemIndex(), -1);
}

TEST_F(TSmoothListTest, HintComesFromTheItemUnderTheMouse) {
    List->SetHint("Files#List");
    List->OnItemHint = [](TObject*, Integer Index, String& Hint) { Hint = "Files#Item " + std::to_string(Index); };
    THintInfo Info;
    Info.HintStr = List->Hint();
    Info.CursorPos = {20, 130};
    List->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&Info));
    EXPECT_EQ(Info.HintStr, "Files#Item 3");
    EXPECT_EQ(Info.CursorRect, Rect(0, 120, List->ClientWidth(), 160));
}

TEST_F(TSmoothListTest, ClearingKeepsTheItemsObjects) {
    auto Object = std::make_unique<TObject>();
    List->Items()->Items(0)->SetItemObject(Object.get());
    List->SetSelectedItemIndex(0);
    List->Items()->Clear();
    EXPECT_EQ(List->Items()->Count(), 0);
    EXPECT_EQ(List->SelectedItemIndex(), -1);
}

class TDropAtRelease final : public IDropSource {
public:
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT QueryContinueDrag(BOOL, DWORD KeyState) override { return (KeyState & MK_LBUTTON) ? S_OK : DRAGDROP_S_DROP; }
    HRESULT GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

// Drags Data from the list's top left corner to (X, Y) of the list and drops it there.
DWORD DragOnto(TVazSmoothListBox* List, IDataObject* Data, Integer X, Integer Y) {
    InjectMouseMove(List->ClientToScreen({2, 2}));
    InjectMouseButton(VK_LBUTTON, true, List->ClientToScreen({2, 2}));
    ProcessPendingMessages();
    InjectMouseMove(List->ClientToScreen({X, Y}));
    InjectMouseButton(VK_LBUTTON, false, List->ClientToScreen({X, Y}));
    TDropAtRelease Source;
    DWORD Effect = 99;
    DoDragDrop(Data, &Source, DROPEFFECT_COPY, &Effect);
    return Effect;
}

TEST_F(TSmoothListTest, DroppedFilesArriveAsAStringListAndTheOverHandlerCanRefuse) {
    IDataObject* Data = CreateDataObject();
    const char Names[] = "/tmp/a.exe\0/tmp/b.dll\0";
    HGLOBAL Block = GlobalAlloc(GHND, sizeof(DROPFILES) + sizeof(Names));
    auto* Bytes = static_cast<char*>(GlobalLock(Block));
    const DROPFILES Header;
    std::memcpy(Bytes, &Header, sizeof(Header));
    std::memcpy(Bytes + sizeof(Header), Names, sizeof(Names));
    GlobalUnlock(Block);
    FORMATETC Format{CF_HDROP};
    STGMEDIUM Medium{TYMED_HGLOBAL, Block};
    ASSERT_EQ(Data->SetData(&Format, &Medium, TRUE), S_OK);

    bool Refuse = true;
    std::vector<String> Dropped;
    List->OnDragOver = [&](TObject*, TObject* Source, Integer, Integer, TDragState, bool& Accept) {
        Accept = dynamic_cast<TStringList*>(Source) && !Refuse;
    };
    List->OnDragDrop = [&](TObject*, TObject* Source, Integer, Integer Y) {
        auto* Files = dynamic_cast<TStringList*>(Source);
        ASSERT_NE(Files, nullptr);
        for (Integer I = 0; I < Files->Count(); ++I) Dropped.push_back(Files->Strings(I));
        Dropped.push_back(std::to_string(Y));
    };
    List->SetOleDragDrop(true);
    EXPECT_EQ(DragOnto(List, Data, 50, 60), DWORD(DROPEFFECT_NONE));
    EXPECT_TRUE(Dropped.empty());
    Refuse = false;
    EXPECT_EQ(DragOnto(List, Data, 50, 60), DWORD(DROPEFFECT_COPY));
    EXPECT_EQ(Dropped, (std::vector<String>{"/tmp/a.exe", "/tmp/b.dll", "60"}));

    Dropped.clear();
    List->SetOleDragDrop(false);
    DragOnto(List, Data, 50, 60);
    EXPECT_TRUE(Dropped.empty());
    Data->Release();
}

TEST_F(TInterimTest, PagerIgnoresAPageOfAnotherPager) {
    auto* Pager = Add<TVazToolBarPager>(Form.get(), 0, 0, 400, 300);
    auto* OtherPager = Add<TVazToolBarPager>(Form.get(), 0, 0, 400, 300);
    auto* Files = new TVazPage(Form.get());
    Files->SetPageControl(Pager);
    auto* Settings = new TVazPage(Form.get());
    Settings->SetPageControl(Pager);
    auto* Foreign = new TVazPage(Form.get());
    Foreign->SetPageControl(OtherPager);

    Pager->SetActivePage(Settings);
    Pager->SetActivePage(Foreign);
    EXPECT_EQ(Pager->ActivePage(), Settings);
    Pager->Caption()->SetCaption("Project1.SWProj* - Shipwright");
    EXPECT_EQ(Pager->Caption()->Caption(), "Project1.SWProj* - Shipwright");
}

TEST_F(TInterimTest, TimePickerBoxTogglesChecked) {
    auto* Picker = Add<TCheckedTimePicker>(Form.get(), 10, 10, 120, 21);
    int Changes = 0;
    Picker->OnChange = [&](TObject*) { ++Changes; };
    ClickAt(Picker, 6, 10);
    EXPECT_TRUE(Picker->Checked());
    ClickAt(Picker, 6, 10);
    EXPECT_FALSE(Picker->Checked());
    EXPECT_EQ(Changes, 2);
}

}  // namespace
