#include <gtest/gtest.h>

#include <memory>

#include "builder/interim/VazRibbon.h"
#include "builder/interim/VazSmooth.h"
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
