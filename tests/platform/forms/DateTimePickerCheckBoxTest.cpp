// The date and time picker's check box: beside the text, toggled by the user alone.
#include <gtest/gtest.h>

#include "platform/forms/ComCtrls.h"
#include "platform/rtl/DateUtils.h"
#include "StdCtrlsFixture.h"

namespace {

class DateTimePickerCheckBoxTest : public TStdCtrlsTest {
protected:
    void SetUp() override {
        TStdCtrlsTest::SetUp();
        Picker = Add<TDateTimePicker>(10, 10, 150, 21);
        Picker->SetKind(TDateTimeKind::dtkTime);
        Picker->SetFormat("HH:mm");
        Picker->SetDateTime(EncodeDateTime(2024, 1, 31, 13, 5, 0, 0));
        Picker->SetShowCheckbox(true);
        Picker->OnChange = [this](TObject*) { ++Changes; };
    }
    void ClickAt(Integer X) {
        TestClick(At(Picker, X, Picker->ClientHeight() / 2));
        ProcessPendingMessages();
    }

    TDateTimePicker* Picker = nullptr;
    int Changes = 0;
};

TEST_F(DateTimePickerCheckBoxTest, TheBoxTogglesTheTextLeftOfItDoesNot) {
    ASSERT_TRUE(Picker->Checked()) << "checked until the user says otherwise";
    ClickAt(6);
    EXPECT_FALSE(Picker->Checked());
    ClickAt(6);
    EXPECT_TRUE(Picker->Checked());
    EXPECT_EQ(Changes, 2);

    // The hour stands right of the box: a click on it picks the hour field and leaves the box.
    ClickAt(Picker->ClientHeight() + 6);
    EXPECT_TRUE(Picker->Checked());
    TestKeys({VK_UP});
    ProcessPendingMessages();
    EXPECT_EQ(Picker->DisplayText(), "14:05");
}

TEST_F(DateTimePickerCheckBoxTest, SpaceTogglesAndTheProgramsSetterFiresNothing) {
    Focus(Picker);
    TestText(" ");
    ProcessPendingMessages();
    EXPECT_FALSE(Picker->Checked());
    EXPECT_EQ(Changes, 1);
    Picker->SetChecked(true);
    EXPECT_TRUE(Picker->Checked());
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Picker->DisplayText(), "13:05") << "the value stays whatever the box says";
}

TEST_F(DateTimePickerCheckBoxTest, WithoutTheBoxTheLeftEdgeIsText) {
    Picker->SetShowCheckbox(false);
    ClickAt(4);
    EXPECT_TRUE(Picker->Checked());
    EXPECT_EQ(Changes, 0);
    TestKeys({VK_UP});
    ProcessPendingMessages();
    EXPECT_EQ(Picker->DisplayText(), "14:05");
}

}  // namespace
