#include <gtest/gtest.h>

#include "platform/forms/ActnList.h"
#include "platform/forms/StdCtrls.h"
#include "StdCtrlsFixture.h"

using ActionTest = TStdCtrlsTest;

TEST_F(ActionTest, LinkedControlsFollowTheActionAndClicksExecuteIt) {
    auto* List = new TActionList(Form.get());
    auto* Save = new TAction(Form.get());
    Save->SetActionList(List);
    Save->SetCaption("&Save");
    int Runs = 0;
    Save->OnExecute = [&](TObject*) { ++Runs; };
    bool CanSave = true;
    Save->OnUpdate = [&](TObject*) { Save->SetEnabled(CanSave); };
    auto* Button = Add<TButton>(10, 10, 75, 25);
    auto* Check = Add<TCheckBox>(10, 50, 100, 17);
    (new TControlActionLink(Button))->SetAction(Save);
    (new TControlActionLink(Check))->SetAction(Save);
    EXPECT_EQ(Button->Caption(), "&Save");
    Save->SetChecked(true);
    EXPECT_TRUE(Check->Checked());
    EXPECT_EQ(Runs, 0) << "the action's own change is no click";
    TestClick(At(Button, 10, 10));
    ProcessPendingMessages();
    EXPECT_EQ(Runs, 1);
    CanSave = false;
    List->UpdateActions();
    EXPECT_FALSE(Button->Enabled());
    EXPECT_FALSE(Save->Execute()) << "a disabled action does nothing";
    delete Save;
    EXPECT_EQ(List->ActionCount(), 0);
    TestClick(At(Check, 5, 8));
    ProcessPendingMessages();
    EXPECT_EQ(Runs, 1);
}
