#include <gtest/gtest.h>

#include "platform/forms/ActnList.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StdCtrls.h"
#include "platform/user/Menu.h"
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
    Button->SetAction(Save);
    Check->SetAction(Save);
    EXPECT_EQ(Button->Caption(), "&Save");
    Save->SetChecked(true);
    EXPECT_TRUE(Check->Checked());
    EXPECT_EQ(Runs, 0) << "the action's own change is no click";
    TestClick(At(Button, 10, 10));
    ProcessPendingMessages();
    EXPECT_EQ(Runs, 1);
    CanSave = false;
    Form->UpdateActions();
    EXPECT_FALSE(Button->Enabled());
    EXPECT_FALSE(Save->Execute()) << "a disabled action does nothing";
    delete Save;
    EXPECT_EQ(List->ActionCount(), 0);
    EXPECT_EQ(Button->Action(), nullptr);
    TestClick(At(Check, 5, 8));
    ProcessPendingMessages();
    EXPECT_EQ(Runs, 1);
}

TEST_F(ActionTest, ValuesAndHandlersOfTheControlsOwnOutrankTheAction) {
    auto* Open = new TAction(Form.get());
    Open->SetCaption("Open");
    Open->SetHint("Opens a file");
    int Runs = 0;
    Open->OnExecute = [&](TObject*) {
        ++Runs;
        EXPECT_NE(Open->ActionComponent(), nullptr);
    };
    auto* Linked = Add<TButton>(10, 10, 75, 25);
    auto* Renamed = Add<TButton>(10, 40, 75, 25);
    Linked->SetAction(Open);
    Renamed->SetAction(Open);
    Renamed->SetCaption("Load");
    EXPECT_TRUE(Linked->ActionLink()->IsCaptionLinked());
    EXPECT_FALSE(Renamed->ActionLink()->IsCaptionLinked());
    Open->SetHint("Opens a project");
    EXPECT_EQ(Linked->Hint(), "Opens a project");
    Open->SetVisible(false);
    EXPECT_FALSE(Linked->Visible());
    Open->SetVisible(true);

    bool OwnClick = false;
    Renamed->OnClick = [&](TObject*) { OwnClick = true; };
    TestClick(At(Renamed, 5, 5));
    TestClick(At(Linked, 5, 5));
    ProcessPendingMessages();
    EXPECT_TRUE(OwnClick);
    EXPECT_EQ(Runs, 1);
    EXPECT_EQ(Open->ActionComponent(), nullptr);
}

TEST_F(ActionTest, ActionSetWhileLoadingFillsOnlyWhatTheControlLeftAtItsDefault) {
    auto* Save = new TAction(Form.get());
    Save->SetCaption("Save");
    Save->SetChecked(true);
    Save->SetHelpContext(42);
    auto* Button = Add<TButton>(10, 10, 75, 25);
    auto* Check = Add<TCheckBox>(10, 50, 100, 17);
    Button->SetCaption("Own");
    Form->BeginLoading();
    Button->SetAction(Save);
    Check->SetAction(Save);
    Form->EndLoading();
    EXPECT_EQ(Button->Caption(), "Own");
    EXPECT_EQ(Check->Caption(), "Save");
    EXPECT_TRUE(Check->Checked());
    EXPECT_EQ(Button->HelpContext(), 42);
    Save->SetHelpContext(7);
    EXPECT_EQ(Check->HelpContext(), 7);
    Save->SetCaption("Save all");
    EXPECT_EQ(Button->Caption(), "Save all") << "a change of the action applies all of it";
}

TEST_F(ActionTest, MenuItemsFollowTheirActionsAndUpdateThemBeforeTheyDropDown) {
    using enum TShiftStateItem;
    auto* List = new TActionList(Form.get());
    auto* Wrap = new TAction(Form.get());
    auto* Left = new TAction(Form.get());
    auto* Right = new TAction(Form.get());
    for (TAction* A : {Wrap, Left, Right}) A->SetActionList(List);
    Wrap->SetCaption("&Wrap");
    Wrap->SetAutoCheck(true);
    Wrap->SetShortCut(ShortCut('W', {ssCtrl}));
    Left->SetGroupIndex(1);
    Right->SetGroupIndex(1);
    Left->SetCaption("&Left");
    Right->SetCaption("&Right");
    bool CanAlign = true;
    Left->OnUpdate = [&](TObject*) { Left->SetEnabled(CanAlign); };

    TPopupMenu Menu(nullptr);
    TMenuItem* View = new TMenuItem(nullptr);
    View->SetCaption("&View");
    Menu.Items()->Add(View);
    std::vector<TMenuItem*> Items;
    for (TAction* A : {Wrap, Left, Right}) {
        Items.push_back(new TMenuItem(nullptr));
        View->Add(Items.back());
        Items.back()->SetAction(A);
    }
    char Text[64] = {};
    GetMenuString(View->Handle(), 0, Text, sizeof(Text), MF_BYPOSITION);
    EXPECT_STREQ(Text, "&Wrap\tCtrl+W");

    Items[0]->Click();
    EXPECT_TRUE(Wrap->Checked());
    EXPECT_TRUE(Items[0]->Checked());
    Left->SetChecked(true);
    Right->SetChecked(true);
    EXPECT_FALSE(Left->Checked()) << "one checked action per group";
    EXPECT_FALSE(Items[1]->Checked());
    EXPECT_TRUE(Items[2]->Checked());

    CanAlign = false;
    EXPECT_TRUE(Items[1]->Enabled());
    TMessage M{WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(View->Handle()), 0, 0};
    EXPECT_TRUE(TMenu::DispatchMenuMessage(M));
    EXPECT_FALSE(Items[1]->Enabled());
    EXPECT_EQ(GetMenuState(View->Handle(), 1, MF_BYPOSITION) & MF_GRAYED, UINT(MF_GRAYED));
    delete Wrap;
    EXPECT_EQ(Items[0]->Action(), nullptr);
    EXPECT_EQ(Items[0]->Caption(), "&Wrap");
}

TEST_F(ActionTest, ActionListsForgetFreedImageLists) {
    TActionManager Manager(nullptr);
    auto Small = std::make_unique<TImageList>(nullptr);
    auto Large = std::make_unique<TImageList>(nullptr);
    Manager.SetImages(Small.get());
    Manager.SetDisabledImages(Small.get());
    Manager.SetLargeImages(Large.get());
    Manager.SetLargeDisabledImages(Large.get());
    auto* Open = new TAction(Form.get());
    Open->SetActionList(&Manager);
    EXPECT_EQ(Open->ActionList(), &Manager);
    Large.reset();
    EXPECT_EQ(Manager.Images(), Small.get());
    EXPECT_EQ(Manager.LargeImages(), nullptr);
    EXPECT_EQ(Manager.LargeDisabledImages(), nullptr);
    Small.reset();
    EXPECT_EQ(Manager.Images(), nullptr);
    EXPECT_EQ(Manager.DisabledImages(), nullptr);
}
