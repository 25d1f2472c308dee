// The framework menus' finding, merging, line reduction and change notes, owner-drawn menu-bar
// hot tracking, and MDI frames with their children.
#include <gtest/gtest.h>

#include "FormsFixture.h"
#include "platform/forms/Menus.h"
#include "platform/user/Menu.h"
#include "platform/user/UserTesting.h"

namespace {

TMenuItem* NewItem(TMenuItem* Parent, const String& Caption, Byte Group = 0, TShortCut Short = scNone) {
    auto* Item = new TMenuItem(nullptr);
    Item->SetCaption(Caption);
    Item->SetGroupIndex(Group);
    Item->SetShortCut(Short);
    Parent->Add(Item);
    return Item;
}

std::vector<String> Texts(HMENU Menu) {
    std::vector<String> List;
    for (int I = 0; I < GetMenuItemCount(Menu); ++I) {
        char Buffer[64] = {};
        GetMenuString(Menu, UINT(I), Buffer, sizeof(Buffer), MF_BYPOSITION);
        List.push_back(Buffer);
    }
    return List;
}

TEST(MenuFindTest, ByCommandHandleAndShortCut) {
    TPopupMenu Menu(nullptr);
    TMenuItem* File = NewItem(Menu.Items(), "File");
    TMenuItem* Save = NewItem(File, "Save", 0, ShortCut('S', {TShiftStateItem::ssCtrl}));
    EXPECT_EQ(Menu.FindItem(Save->Command()), Save);
    EXPECT_EQ(Menu.FindItem(reinterpret_cast<UINT_PTR>(File->Handle()), TFindItemKind::fkHandle), File);
    EXPECT_EQ(Menu.FindItem(Save->ShortCut(), TFindItemKind::fkShortCut), Save);
    EXPECT_EQ(Menu.FindItem(scNone, TFindItemKind::fkShortCut), nullptr) << "no shortcut matches items without one";
    EXPECT_EQ(Save->GetParentComponent(), File);
    EXPECT_EQ(File->GetParentComponent(), &Menu);
    EXPECT_EQ(Save->MenuIndex(), 0);
}

TEST(MenuChangeTest, EveryItemChangeIsHeardWithItsSource) {
    std::vector<TMenuItem*> Sources;  // outlives the menu, which tells of its items going
    TPopupMenu Menu(nullptr);
    TMenuItem* A = NewItem(Menu.Items(), "A");
    Menu.OnChange = [&](TObject*, TMenuItem* Source, bool) { Sources.push_back(Source); };
    A->SetCaption("B");
    NewItem(Menu.Items(), "C");
    Menu.UpdateItems();
    ASSERT_EQ(Sources.size(), 3u);
    EXPECT_EQ(Sources[0], A);
    EXPECT_EQ(Sources[2], nullptr) << "the whole menu";
}

TEST(MenuLineReductionTest, SeparatorsAtTheEndsAndInRowsAreLeftOut) {
    TPopupMenu Menu(nullptr);
    for (const char* Caption : {"-", "A", "-", "-", "B", "-"}) NewItem(Menu.Items(), Caption);
    EXPECT_EQ(GetMenuItemCount(Menu.Handle()), 3);
    Menu.SetAutoLineReduction(TMenuItemAutoFlag::maManual);
    EXPECT_EQ(GetMenuItemCount(Menu.Handle()), 6);
    Menu.Items()->SetAutoLineReduction(TMenuItemAutoFlag::maAutomatic);
    EXPECT_EQ(GetMenuItemCount(Menu.Handle()), 3) << "the item's own flag outranks its menu's";
}

TEST(MenuOwnerDrawTest, SeparatorsOfOwnerDrawnMenusAreOwnerDrawn) {
    TPopupMenu Menu(nullptr);
    NewItem(Menu.Items(), "A");
    NewItem(Menu.Items(), "-")->SetAutoLineReduction(TMenuItemAutoFlag::maManual);
    NewItem(Menu.Items(), "B");
    MENUITEMINFO Info;
    Info.fMask = MIIM_FTYPE;
    GetMenuItemInfo(Menu.Handle(), 1, TRUE, &Info);
    EXPECT_FALSE(Info.fType & MFT_OWNERDRAW);
    Menu.SetOwnerDraw(true);
    GetMenuItemInfo(Menu.Handle(), 1, TRUE, &Info);
    EXPECT_TRUE(Info.fType & MFT_OWNERDRAW);
    EXPECT_TRUE(Info.fType & MFT_SEPARATOR);
}

TEST(CopyImageTest, IconsAreCopiedAtTheAskedSizeOtherImagesRefused) {
    HBITMAP Colour = CreateBitmap(32, 32, 1, 32, nullptr), Mask = CreateBitmap(32, 32, 1, 1, nullptr);
    ICONINFO Info{TRUE, 0, 0, Mask, Colour};
    HICON Icon = CreateIconIndirect(&Info);
    auto Copy = static_cast<HICON>(CopyImage(Icon, IMAGE_ICON, 16, 16, 0));
    ASSERT_TRUE(Copy);
    ICONINFO Sized;
    ASSERT_TRUE(GetIconInfo(Copy, &Sized));
    BITMAP B{};
    GetObject(Sized.hbmColor, sizeof(B), &B);
    EXPECT_EQ(B.bmWidth, 16);
    EXPECT_EQ(B.bmHeight, 16);
    EXPECT_EQ(CopyImage(Colour, IMAGE_BITMAP, 16, 16, 0), nullptr);
    for (HGDIOBJ Object : {HGDIOBJ(Sized.hbmColor), HGDIOBJ(Sized.hbmMask), HGDIOBJ(Colour), HGDIOBJ(Mask)}) DeleteObject(Object);
    DestroyIcon(Copy);
    DestroyIcon(Icon);
}

class MenuBarTest : public TFormsTest {};

TEST_F(MenuBarTest, MergedItemsTakeTheirGroupsPlaceUntilUnmerged) {
    TForm* Form = MakeForm();
    auto* Main = new TMainMenu(Form);
    NewItem(Main->Items(), "File", 0);
    NewItem(Main->Items(), "Edit", 1);
    NewItem(Main->Items(), "Help", 9);
    TMainMenu Child(nullptr);
    NewItem(Child.Items(), "Table", 5);
    NewItem(Child.Items(), "Edit here", 1);
    Form->SetMenu(Main);
    Main->Merge(&Child);
    EXPECT_EQ(Texts(Main->Handle()), (std::vector<String>{"File", "Edit here", "Table", "Help"}));
    Main->Unmerge(&Child);
    EXPECT_EQ(Texts(Main->Handle()), (std::vector<String>{"File", "Edit", "Help"}));
}

TEST_F(MenuBarTest, OwnerDrawnBarItemsAreHotUnderTheMouseOutsideTheMenuLoop) {
    TForm* Form = MakeForm();
    auto* Main = new TMainMenu(Form);
    TMenuItem* File = NewItem(Main->Items(), "File");
    NewItem(File, "Open");
    NewItem(Main->Items(), "Edit");
    std::vector<std::pair<String, bool>> Drawn;
    for (TMenuItem* Item : {Main->Items()->Items(0), Main->Items()->Items(1)})
        Item->OnAdvancedDrawItem = [&, Item](TObject*, TCanvas*, TRect, TOwnerDrawState State) {
            Drawn.push_back({Item->Caption(), State.Contains(TOwnerDrawStateItem::odHotLight)});
        };
    Main->SetOwnerDraw(true);
    Form->SetMenu(Main);
    Form->Show();
    ProcessPendingMessages();
    RECT Item;
    ASSERT_TRUE(GetMenuItemRect(Form->Handle(), Main->Handle(), 1, &Item));
    Drawn.clear();
    TestMouseMove({(Item.Left + Item.Right) / 2, (Item.Top + Item.Bottom) / 2});
    ProcessPendingMessages();
    EXPECT_NE(std::find(Drawn.begin(), Drawn.end(), std::pair<String, bool>{"Edit", true}), Drawn.end());
    Drawn.clear();
    TestMouseMove(ClientPoint(Form->Handle(), 150, 100));
    ProcessPendingMessages();
    EXPECT_NE(std::find(Drawn.begin(), Drawn.end(), std::pair<String, bool>{"Edit", false}), Drawn.end())
        << "drawn cold again when the mouse leaves";
}

class MdiTest : public TFormsTest {};

TEST_F(MdiTest, ChildrenLiveInTheClientAndAMaximisedOnePutsItsButtonsOnTheBar) {
    TForm* Frame = nullptr;
    Application->CreateForm(Frame);
    Frame->SetFormStyle(TFormStyle::fsMDIForm);
    auto* Main = new TMainMenu(Frame);
    NewItem(Main->Items(), "File");
    Frame->SetMenu(Main);
    Frame->Show();
    ASSERT_TRUE(Frame->ClientHandle());
    char Class[16] = {};
    GetClassName(Frame->ClientHandle(), Class, sizeof(Class));
    EXPECT_STREQ(Class, "MDICLIENT");

    std::vector<TForm*> Children;
    for (const char* Caption : {"One", "Two"}) {
        auto* Child = new TForm(Frame);
        Child->SetFormStyle(TFormStyle::fsMDIChild);
        Child->SetCaption(Caption);
        Child->Show();
        Children.push_back(Child);
    }
    EXPECT_EQ(GetParent(Children[0]->Handle()), Frame->ClientHandle());
    EXPECT_EQ(Frame->MDIChildCount(), 2);
    EXPECT_EQ(Frame->ActiveMDIChild(), Children[1]);
    EXPECT_EQ(Frame->MDIChildren(0), Children[1]) << "the topmost first";

    SendMessage(Frame->ClientHandle(), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(Children[0]->Handle()), 0);
    BOOL Maximized = FALSE;
    EXPECT_EQ(reinterpret_cast<HWND>(SendMessage(Frame->ClientHandle(), WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&Maximized))),
              Children[0]->Handle());
    EXPECT_TRUE(Maximized);
    EXPECT_EQ(GetMenuItemCount(Main->Handle()), 1 + 1 + 3) << "icon, File, minimise, restore, close";
    SendMessage(Frame->ClientHandle(), WM_MDIRESTORE, reinterpret_cast<WPARAM>(Children[0]->Handle()), 0);
    EXPECT_EQ(GetMenuItemCount(Main->Handle()), 1);
    // The window state works the same, through the child's own window.
    Children[0]->SetWindowState(TWindowState::wsMaximized);
    EXPECT_EQ(GetMenuItemCount(Main->Handle()), 5);
    Children[0]->SetWindowState(TWindowState::wsNormal);
    EXPECT_EQ(GetMenuItemCount(Main->Handle()), 1);

    // An MDI child needs an MDI frame as the main form.
    delete Frame;
    TForm Orphan(nullptr);
    Orphan.SetFormStyle(TFormStyle::fsMDIChild);
    EXPECT_THROW(Orphan.Show(), EInvalidOperation);
}

}  // namespace
