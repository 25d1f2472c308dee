#include <gtest/gtest.h>

#include <vector>

#include "FormsFixture.h"
#include "platform/forms/ActnList.h"
#include "platform/forms/Menus.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/Menu.h"
#include "platform/user/UserTesting.h"

namespace {

void InjectKeys(std::initializer_list<int> Keys) {
    for (int K : Keys) {
        InjectKey(K, true);
        InjectKey(K, false);
    }
}

TMenuItem* NewItem(TMenuItem* Parent, const String& Caption, TShortCut Short = scNone) {
    auto* Item = new TMenuItem(nullptr);
    Item->SetCaption(Caption);
    Item->SetShortCut(Short);
    Parent->Add(Item);
    return Item;
}

String MenuText(HMENU Menu, UINT Position) {
    char Buffer[64] = {};
    GetMenuString(Menu, Position, Buffer, sizeof(Buffer), MF_BYPOSITION);
    return Buffer;
}

LRESULT PlainProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    TMessage M{Msg, WParam, LParam, 0};
    if (TMenu::DispatchMenuMessage(M)) return M.Result;
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}

// A shown top-level window of the test's own class: the active window the keyboard goes to.
HWND MakeActiveWindow() {
    static bool Registered = false;
    if (!Registered) {
        WNDCLASSEX C;
        C.lpfnWndProc = PlainProc;
        C.lpszClassName = "MenusTest";
        RegisterClassEx(&C);
        Registered = true;
    }
    return CreateWindowEx(0, "MenusTest", "Form", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300, nullptr,
                          nullptr, nullptr, nullptr);
}

TEST(ShortCutTest, TextAndBack) {
    using enum TShiftStateItem;
    struct TCase {
        TShortCut Value;
        const char* Text;
    } Cases[] = {
        {ShortCut('O', {ssCtrl}), "Ctrl+O"},
        {ShortCut(VK_DELETE, {ssShift}), "Shift+Del"},
        {ShortCut(VK_F5, {}), "F5"},
        {ShortCut('S', {ssCtrl, ssShift}), "Shift+Ctrl+S"},
        {ShortCut(VK_RETURN, {ssAlt}), "Alt+Enter"},
        {scNone, ""},
    };
    for (const TCase& C : Cases) {
        EXPECT_EQ(ShortCutToText(C.Value), C.Text);
        EXPECT_EQ(TextToShortCut(C.Text), C.Value) << C.Text;
    }
    EXPECT_EQ(TextToShortCut("ctrl+o"), ShortCut('O', {ssCtrl}));
    EXPECT_EQ(TextToShortCut("Hyper+Q"), scNone);
}

TEST(MenuItemTest, TreeIsKeptInStepWithThePlatformMenu) {
    TPopupMenu Menu(nullptr);
    TMenuItem* Open = NewItem(Menu.Items(), "&Open", ShortCut('O', {TShiftStateItem::ssCtrl}));
    NewItem(Menu.Items(), "-");
    TMenuItem* Recent = NewItem(Menu.Items(), "&Recent");
    TMenuItem* Hidden = NewItem(Menu.Items(), "Hidden");
    Hidden->SetVisible(false);
    HMENU H = Menu.Handle();
    ASSERT_EQ(GetMenuItemCount(H), 3);
    EXPECT_EQ(MenuText(H, 0), "&Open\tCtrl+O");
    EXPECT_EQ(GetMenuState(H, 1, MF_BYPOSITION) & MF_SEPARATOR, UINT(MF_SEPARATOR));
    EXPECT_EQ(GetMenuItemID(H, 0), Open->Command());

    // Properties reach the platform menu at once, a first sub-item makes a sub-menu.
    Open->SetEnabled(false);
    Open->SetChecked(true);
    Open->SetDefault(true);
    EXPECT_EQ(GetMenuState(H, 0, MF_BYPOSITION) & (MF_GRAYED | MF_CHECKED | MF_DEFAULT),
              UINT(MF_GRAYED | MF_CHECKED | MF_DEFAULT));
    TMenuItem* First = NewItem(Recent, "First");
    HMENU Sub = GetSubMenu(H, 2);
    ASSERT_TRUE(Sub);
    EXPECT_EQ(Recent->Handle(), Sub);
    EXPECT_EQ(GetMenuItemID(Sub, 0), First->Command());
    Hidden->SetVisible(true);
    EXPECT_EQ(GetMenuItemCount(H), 4);
    delete First;
    EXPECT_EQ(GetSubMenu(H, 2), nullptr);
    EXPECT_EQ(Menu.Items()->Find("recent"), Recent);
    EXPECT_THROW(Menu.Items()->Add(Recent), EInvalidOperation);
    EXPECT_NE(Open->Command(), Recent->Command());
}

TEST(MenuItemTest, RadioItemsOfAGroupExcludeEachOther) {
    TPopupMenu Menu(nullptr);
    std::vector<TMenuItem*> Items;
    for (Byte Group : {1, 1, 1, 2}) {
        TMenuItem* Item = NewItem(Menu.Items(), "Item");
        Item->SetRadioItem(true);
        Item->SetGroupIndex(Group);
        Items.push_back(Item);
    }
    Items[0]->SetChecked(true);
    Items[3]->SetChecked(true);
    Items[1]->SetChecked(true);
    EXPECT_FALSE(Items[0]->Checked());
    EXPECT_TRUE(Items[1]->Checked());
    EXPECT_TRUE(Items[3]->Checked());  // another group
    EXPECT_EQ(GetMenuState(Menu.Handle(), 1, MF_BYPOSITION) & (MF_CHECKED | MFT_RADIOCHECK), UINT(MF_CHECKED | MFT_RADIOCHECK));
    EXPECT_EQ(GetMenuState(Menu.Handle(), 0, MF_BYPOSITION) & MF_CHECKED, 0u);
}

TEST(PopupMenuTest, ChosenItemIsClickedWhenItsCommandArrives) {
    HWND Active = MakeActiveWindow();
    TPopupMenu Menu(nullptr);
    std::vector<String> Heard;
    Menu.OnPopup = [&](TObject*) { Heard.push_back("popup"); };
    TMenuItem* Open = NewItem(Menu.Items(), "&Open");
    TMenuItem* Wrap = NewItem(Menu.Items(), "&Wrap");
    TMenuItem* More = NewItem(Menu.Items(), "&More");
    TMenuItem* Deep = NewItem(More, "&Deep");
    Wrap->SetAutoCheck(true);
    Open->OnClick = [&](TObject*) { Heard.push_back("open"); };
    Wrap->OnClick = [&](TObject*) { Heard.push_back(Wrap->Checked() ? "wrap on" : "wrap off"); };
    More->OnClick = [&](TObject*) { Heard.push_back("more"); };
    Deep->OnClick = [&](TObject*) { Heard.push_back("deep"); };

    InjectKeys({'W'});
    Menu.Popup(200, 200);
    EXPECT_EQ(Heard, (std::vector<String>{"popup"}));
    ProcessPendingMessages();
    InjectKeys({VK_DOWN, VK_RETURN});
    Menu.Popup(200, 200);
    ProcessPendingMessages();
    InjectKeys({'M', 'D'});
    Menu.Popup(200, 200);
    ProcessPendingMessages();
    EXPECT_EQ(Heard, (std::vector<String>{"popup", "wrap on", "popup", "open", "popup", "more", "deep"}));
    EXPECT_EQ(Menu.PopupPoint(), TPoint(200, 200));
    DestroyWindow(Active);
}

TEST(PopupMenuTest, OwnerDrawnItemsAreMeasuredAndDrawnThroughTheirEvents) {
    HWND Active = MakeActiveWindow();
    TPopupMenu Menu(nullptr);
    TMenuItem* Tall = NewItem(Menu.Items(), "&Tall");
    TMenuItem* Plain = NewItem(Menu.Items(), "&Plain");
    EXPECT_EQ(GetMenuState(Menu.Handle(), 0, MF_BYPOSITION) & MF_OWNERDRAW, 0u);
    Menu.SetOwnerDraw(true);
    EXPECT_EQ(GetMenuState(Menu.Handle(), 0, MF_BYPOSITION) & MF_OWNERDRAW, UINT(MF_OWNERDRAW));
    std::vector<String> Heard;
    Tall->OnMeasureItem = [&](TObject*, TCanvas* Canvas, Integer& Width, Integer& Height) {
        Heard.push_back("measure " + std::to_string(Width > Canvas->TextWidth("Tall")));
        Height = 30;
    };
    Tall->OnDrawItem = [&](TObject*, TCanvas*, const TRect& R, bool Selected) {
        Heard.push_back("draw " + std::to_string(R.Height()) + (Selected ? " selected" : ""));
    };
    bool Clicked = false;
    Tall->OnClick = [&](TObject*) { Clicked = true; };
    InjectKeys({VK_DOWN, VK_RETURN});
    Menu.Popup(300, 300);
    ProcessPendingMessages();
    EXPECT_TRUE(Clicked);
    EXPECT_EQ(Heard, (std::vector<String>{"measure 1", "draw 30", "draw 30 selected"}));
    EXPECT_NE(Plain->Command(), 0);
    DestroyWindow(Active);
}

TEST(MainMenuTest, SitsOnTheWindowsBarAndAnswersCommandsAndShortcuts) {
    HWND Wnd = MakeActiveWindow();
    {
        TMainMenu Menu(nullptr);
        TMenuItem* File = NewItem(Menu.Items(), "&File");
        int Saved = 0;
        TMenuItem* Save = NewItem(File, "&Save", ShortCut('S', {TShiftStateItem::ssCtrl}));
        Save->OnClick = [&](TObject*) { ++Saved; };
        Menu.SetWindow(Wnd);
        EXPECT_EQ(GetMenu(Wnd), Menu.Handle());
        EXPECT_EQ(MenuText(GetMenu(Wnd), 0), "&File");

        SendMessage(Wnd, WM_COMMAND, Save->Command(), 0);
        EXPECT_TRUE(Menu.IsShortCut('S', {TShiftStateItem::ssCtrl}));
        EXPECT_FALSE(Menu.IsShortCut('S', {}));
        Save->SetEnabled(false);
        EXPECT_FALSE(Menu.IsShortCut('S', {TShiftStateItem::ssCtrl}));
        EXPECT_EQ(Saved, 2);

        // Alt+F, then S through the window's own menu bar.
        Save->SetEnabled(true);
        InjectKey(VK_MENU, true);
        InjectKeys({'F'});
        InjectKey(VK_MENU, false);
        InjectKeys({'S'});
        ProcessPendingMessages();
        EXPECT_EQ(Saved, 3);
    }
    EXPECT_EQ(GetMenu(Wnd), nullptr);
    DestroyWindow(Wnd);
}

TEST(PopupMenuTest, OnPopupRunsOnceWhenShownAndWhenAnotherTracksTheMenu) {
    HWND Active = MakeActiveWindow();
    TPopupMenu Menu(nullptr);
    NewItem(Menu.Items(), "&Alpha");
    int Popups = 0;
    Menu.OnPopup = [&](TObject*) { ++Popups; };
    InjectKeys({VK_ESCAPE});
    Menu.Popup(50, 50);
    ProcessPendingMessages();
    EXPECT_EQ(Popups, 1);
    InjectKeys({VK_ESCAPE});
    TrackPopupMenu(Menu.Handle(), TPM_LEFTALIGN, 50, 50, 0, Active, nullptr);
    ProcessPendingMessages();
    EXPECT_EQ(Popups, 2) << "the menu's WM_INITMENUPOPUP reached the menu through the owner";
    DestroyWindow(Active);
}

TEST(PopupMenuTest, AdvancedDrawingSeesTheStateAndOwnerDrawnMnemonicsStillChoose) {
    using enum TOwnerDrawStateItem;
    HWND Active = MakeActiveWindow();
    TPopupMenu Menu(nullptr);
    Menu.SetOwnerDraw(true);
    TMenuItem* Wrap = NewItem(Menu.Items(), "&Wrap");
    TMenuItem* Exit = NewItem(Menu.Items(), "E&xit");
    Wrap->SetChecked(true);
    std::vector<String> Heard;
    Wrap->OnAdvancedDrawItem = [&](TObject*, TCanvas*, TRect, TOwnerDrawState State) {
        Heard.push_back(String("wrap") + (State.Contains(odChecked) ? " checked" : "") +
                        (State.Contains(odSelected) ? " selected" : ""));
    };
    Exit->OnClick = [&](TObject*) { Heard.push_back("exit"); };
    InjectKeys({'X'});
    Menu.Popup(100, 100);
    ProcessPendingMessages();
    EXPECT_EQ(Heard, (std::vector<String>{"wrap checked", "exit"}));
    DestroyWindow(Active);
}

class FormMenuTest : public TFormsTest {};

TEST_F(FormMenuTest, MenuBarFollowsTheFormsWindowWithItsCommandsHintsAndShortcuts) {
    using enum TShiftStateItem;
    TForm* Form = MakeForm();
    auto* Menu = new TMainMenu(Form);
    TMenuItem* File = NewItem(Menu->Items(), "&File");
    TMenuItem* Open = NewItem(File, "&Open", ShortCut('O', {ssCtrl}));
    Open->SetHint("Open|Opens a project");
    Open->OnClick = Logger("open");
    Form->SetMenu(Menu);
    const Integer Predicted = Form->ClientHeight();
    EXPECT_LT(Predicted, 200) << "the bar takes room from the client area";
    Form->Show();
    ProcessPendingMessages();
    EXPECT_EQ(Form->ClientHeight(), Predicted);
    EXPECT_EQ(GetMenu(Form->Handle()), Menu->Handle());

    InjectKey(VK_CONTROL, true);
    InjectKeys({'O'});
    InjectKey(VK_CONTROL, false);
    ProcessPendingMessages();
    SendMessage(Form->Handle(), WM_MENUSELECT, MAKEWPARAM(Open->Command(), 0), reinterpret_cast<LPARAM>(File->Handle()));
    EXPECT_EQ(Application->Hint(), "Opens a project");
    SendMessage(Form->Handle(), WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_EQ(Application->Hint(), "");

    Form->RecreateWnd();
    ProcessPendingMessages();
    EXPECT_EQ(GetMenu(Form->Handle()), Menu->Handle());
    SendMessage(Form->Handle(), WM_COMMAND, Open->Command(), 0);
    EXPECT_EQ(FLog, (std::vector<std::string>{"open", "open"}));
    delete Menu;
    EXPECT_EQ(Form->Menu(), nullptr);
    EXPECT_EQ(GetMenu(Form->Handle()), nullptr);
}

TEST_F(FormMenuTest, KeysGoToTheFocusedControlsMenusThenTheFormsActionsBeforeTheControl) {
    using enum TShiftStateItem;
    TForm* Form = MakeForm();
    auto* Panel = new TSolidControl(Form);
    Panel->SetParent(Form);
    Panel->SetBounds(10, 10, 200, 100);
    auto* Inner = new TSolidControl(Form);
    Inner->SetParent(Panel);
    Inner->SetBounds(10, 10, 50, 50);
    Inner->SetTabStop(true);
    Inner->OnKeyDown = [&](TObject*, Word& Key, TShiftState) {
        if (Key >= 'A' && Key <= 'Z') Log("key " + std::string(1, char(Key)));
    };
    auto* Popup = new TPopupMenu(Form);
    NewItem(Popup->Items(), "&Copy", ShortCut('C', {ssCtrl}))->OnClick = Logger("copy");
    Panel->SetPopupMenu(Popup);
    auto* List = new TActionList(Form);
    auto* Build = new TAction(Form);
    Build->SetActionList(List);
    Build->SetShortCut(ShortCut('B', {ssCtrl}));
    Build->OnExecute = Logger("build");
    Form->Show();
    Form->SetActiveControl(Inner);
    ProcessPendingMessages();

    const auto Press = [](WORD Key) {
        InjectKey(VK_CONTROL, true);
        InjectKeys({Key});
        InjectKey(VK_CONTROL, false);
        ProcessPendingMessages();
    };
    Press('C');
    Press('B');
    Build->SetEnabled(false);
    Press('B');
    EXPECT_EQ(FLog, (std::vector<std::string>{"copy", "build", "key B"}));
}

TEST_F(FormMenuTest, MenuKeyAndShiftF10PopUpTheFocusedControlsMenuAtTheControl) {
    TForm* Form = MakeForm();
    auto* Inner = new TSolidControl(Form);
    Inner->SetParent(Form);
    Inner->SetBounds(30, 20, 50, 50);
    Inner->SetTabStop(true);
    auto* Popup = new TPopupMenu(Form);
    NewItem(Popup->Items(), "&Copy");
    Popup->OnPopup = [&](TObject*) {
        Log(std::to_string(Popup->PopupPoint().X) + "," + std::to_string(Popup->PopupPoint().Y) +
            (Popup->PopupComponent() == Inner ? " inner" : ""));
    };
    Inner->SetPopupMenu(Popup);
    Form->Show();
    Form->SetActiveControl(Inner);
    ProcessPendingMessages();

    InjectKeys({VK_APPS, VK_ESCAPE});
    ProcessPendingMessages();
    InjectKey(VK_SHIFT, true);
    InjectKeys({VK_F10});
    InjectKey(VK_SHIFT, false);
    InjectKeys({VK_ESCAPE});
    ProcessPendingMessages();
    const TPoint P = Inner->ClientToScreen({0, 0});
    const std::string Entry = std::to_string(P.X) + "," + std::to_string(P.Y) + " inner";
    EXPECT_EQ(FLog, (std::vector<std::string>{Entry, Entry}));
    EXPECT_EQ(GetMenu(Form->Handle()), nullptr);
}

}  // namespace
