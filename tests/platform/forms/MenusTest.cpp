#include <gtest/gtest.h>

#include <vector>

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
    if (TMenu::DispatchMenuMessage(Msg, WParam, LParam)) return 0;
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

}  // namespace
