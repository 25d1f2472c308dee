// A menu-bar toolbar on an MDI frame without a menu bar: the window list of the registered
// children, a child's menu merged by group index, and the buttons of a maximised child.
#include <gtest/gtest.h>

#include "platform/forms/PngImage.h"
#include "tests/toolbars/MenuBarFixture.h"
#include "toolbarlook/VazToolBarEnvironment.h"
#include "toolbars/VazOptionSelector.h"

namespace {

class MDIMenuBarTest : public MenuBarTest {
protected:
    TForm* NewForm() override {
        Application->CreateForm(Frame);
        Frame->SetFormStyle(TFormStyle::fsMDIForm);
        Frame->SetBounds(50, 50, 500, 360);
        return Frame;
    }
    void SetUp() override {
        MenuBarTest::SetUp();
        for (const char* Caption : {"One", "Two"}) {
            auto* Child = new TForm(Frame);
            Child->SetFormStyle(TFormStyle::fsMDIChild);
            Child->SetCaption(Caption);
            Child->Show();
            Children.push_back(Child);
        }
        ProcessPendingMessages();
    }
    void TearDown() override {
        delete Frame;
        ToolBarDPIScale = 1.0f;
        MenuBarTest::TearDown();
    }

    std::vector<std::string> Captions() const {
        std::vector<std::string> Result;
        for (Integer I = 0; I < Bar->ToolBarControlCount(); ++I) Result.push_back(StripHotkey(Bar->GetToolBarControls(I)->Caption()));
        return Result;
    }
    // The open menu's items: caption, and "*" for a checked radio item.
    std::vector<std::string> OpenItems() const {
        std::vector<std::string> Result;
        TMenuItem* Items = Bar->ActiveMenu()->Items();
        for (Integer I = 0; I < Items->Count(); ++I) {
            TMenuItem* Item = Items->Items(I);
            Result.push_back(StripHotkey(Item->Caption()) + (Item->RadioItem() && Item->Checked() ? "*" : ""));
        }
        return Result;
    }
    POINT Centre(void (TVazCustomToolBar::*Rect)(TRect&)) const {
        TRect R;
        (Bar->*Rect)(R);
        return Bar->ClientToScreen({(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2});
    }
    void Maximise(TForm* Child) {
        Child->SetWindowState(TWindowState::wsMaximized);
        ProcessPendingMessages();
    }

    TForm* Frame = nullptr;
    std::vector<TForm*> Children;
};

TEST_F(MDIMenuBarTest, TheWindowMenuListsTheRegisteredChildrenAtEveryDropDown) {
    TMenuItem* Window = AddItem(Menu->Items(), "&Window", {"&Cascade"});
    Frame->SetWindowMenu(Window);
    Bar->UpdateMenu();
    Bar->AddMDIChildMenu(Children[0], "");
    Bar->AddMDIChildMenu(Children[1], "Second");
    Bar->AddMDIChildMenu(nullptr, "none");
    std::vector<std::string> Seen;
    Script({[&] {
        Seen = OpenItems();
        Keys({VK_DOWN, VK_RETURN});
    }});
    TestClick(Middle(3));
    EXPECT_EQ(Seen, (std::vector<std::string>{"Cascade", "One", "Second*"}));
    EXPECT_EQ(Frame->MDIChildren(0), Children[0]) << "brought to the front";
    EXPECT_EQ(Frame->ActiveMDIChild(), Children[0]) << "and active";
    EXPECT_EQ(Window->Count(), 1);

    // A freed child leaves the list; a window menu deep below the dropped item still gets it.
    delete Children[0];
    TMenuItem* Deep = AddItem(AddItem(Help, "&More", {}), "&Windows", {"&Tile"});
    Frame->SetWindowMenu(Deep);
    Script({[&] { Seen = {std::to_string(Deep->Count())}; }});
    TestClick(Middle(2));
    EXPECT_EQ(Seen, (std::vector<std::string>{"2"}));
    EXPECT_EQ(Deep->Count(), 1);
}

// Bar groups 0, 1, 2, 3; the child's 0, 2, 5: its group-2 item takes the bar's group-2 button,
// the others get buttons of their own, in group order up to the first group-0 button.
TEST_F(MDIMenuBarTest, MergingByGroupIndexAndBack) {
    TMenuItem* View = AddItem(Menu->Items(), "&View", {"&Zoom"});
    Menu->Items()->Remove(View);
    Menu->Items()->Insert(2, View);
    const Byte Groups[] = {0, 1, 2, 3};
    for (Integer I = 0; I < 4; ++I) Menu->Items()->Items(I)->SetGroupIndex(Groups[I]);
    Bar->UpdateMenu();
    TControl* ViewButton = Bar->GetToolBarControls(2);

    auto* Child = new TMainMenu(Form);
    for (auto [Caption, Group] : {std::pair<const char*, Byte>{"&Doc", 0}, {"F&ormat", 2}, {"&Tools", 5}})
        AddItem(Child->Items(), Caption, {"&Item"})->SetGroupIndex(Group);
    Bar->MergeMenu(Child);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"File", "Edit", "Format", "Help", "Doc", "Tools"}));
    EXPECT_EQ(Bar->GetToolBarControls(2), ViewButton);

    Bar->UnmergeMenu(Child);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"File", "Edit", "View", "Help"}));
    for (Integer I = 0; I < 4; ++I) EXPECT_EQ(Button(I)->MenuItem(), Menu->Items()->Items(I));

    Bar->MergeMenu(Child);
    delete Child;
    EXPECT_EQ(Bar->MergedMenu(), nullptr);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"File", "Edit", "View", "Help"}));
}

TEST_F(MDIMenuBarTest, ButtonGeometryFollowsTheFamilyScale) {
    ToolBarDPIScale = 2.0f;
    Bar->SetBounds(Bar->Left(), Bar->Top(), 300, 40);
    const Integer W = Bar->Width(), H = Bar->Height();
    TRect Close, Restore, Minimise;
    Bar->GetMDICloseButtonRect(Close);
    Bar->GetMDIRestoreButtonRect(Restore);
    Bar->GetMDIMinimizeButtonRect(Minimise);
    const Integer X = W - 36 - 3 - 14, Y = std::max((H - 36) / 2, 2);
    EXPECT_EQ(Close, TRect(X, Y, X + 36, Y + 36));
    EXPECT_EQ(Restore, TRect(X - 1 - 36, Y, X - 1, Y + 36));
    EXPECT_EQ(Minimise, TRect(X - 2 - 72, Y, X - 2 - 36, Y + 36));

    Children[1]->SetBorderIcons({TBorderIcon::biMinimize});
    Bar->GetMDICloseButtonRect(Close);
    EXPECT_EQ(Close, TRect());
}

TEST_F(MDIMenuBarTest, AutoMDIButtonsNeedAFullSizeMenuBar) {
    Bar->SetAutoMDIButtons(true);
    EXPECT_FALSE(Bar->AutoMDIButtons());
    Bar->SetFullSize(true);
    Bar->SetAutoMDIButtons(true);
    EXPECT_TRUE(Bar->AutoMDIButtons());
    EXPECT_FALSE(Bar->MDIButtonsVisible());
    Maximise(Children[1]);
    EXPECT_TRUE(Bar->MDIButtonsVisible());
    Children[1]->SetWindowState(TWindowState::wsNormal);
    ProcessPendingMessages();
    EXPECT_FALSE(Bar->MDIButtonsVisible());
}

// Each button acts only when released over it; one the child's border icons leave out does
// nothing.
TEST_F(MDIMenuBarTest, ButtonsActOnlyWhenReleasedOverThem) {
    using TRectOf = void (TVazCustomToolBar::*)(TRect&);
    struct TCase {
        TRectOf Rect;
        bool ReleasedOver;
        TBorderIcons Icons;
        TWindowState After;
    };
    using enum TBorderIcon;
    using enum TWindowState;
    const TBorderIcons All{biSystemMenu, biMinimize, biMaximize};
    for (const TCase& C : {TCase{&TVazCustomToolBar::GetMDIRestoreButtonRect, false, All, wsMaximized},
                           TCase{&TVazCustomToolBar::GetMDIRestoreButtonRect, true, All, wsNormal},
                           TCase{&TVazCustomToolBar::GetMDIMinimizeButtonRect, false, All, wsMaximized},
                           TCase{&TVazCustomToolBar::GetMDIMinimizeButtonRect, true, All, wsMinimized},
                           TCase{&TVazCustomToolBar::GetMDIRestoreButtonRect, true, {biSystemMenu, biMinimize}, wsMaximized}}) {
        Bar->SetFullSize(true);
        Bar->SetAutoMDIButtons(true);
        TForm* Child = Children[1];
        Child->SetBorderIcons(C.Icons);
        Maximise(Child);
        ASSERT_TRUE(Bar->MDIButtonsVisible());
        Bar->OnClick = Logger("toolbar clicked");
        const POINT Over = Centre(C.Rect);
        TestMouseDown(Over);
        TestMouseUp(C.ReleasedOver ? Over : POINT{Over.X, Over.Y + 40});
        EXPECT_EQ(Child->WindowState(), C.After) << C.ReleasedOver;
        EXPECT_TRUE(FLog.empty());
        Child->SetWindowState(wsNormal);
        ProcessPendingMessages();
    }
}

TEST_F(MDIMenuBarTest, CloseActsWhenReleasedOverItAndAFreedBarLeavesTheFrame) {
    Bar->SetFullSize(true);
    Bar->SetAutoMDIButtons(true);
    Maximise(Children[1]);
    Children[1]->OnClose = [&](TObject*, TCloseAction& Action) {
        Log("closed");
        Action = TCloseAction::caNone;
    };
    const POINT Over = Centre(&TVazCustomToolBar::GetMDICloseButtonRect);
    TestMouseDown(Over);
    TestMouseUp({Over.X, Over.Y + 40});
    EXPECT_TRUE(FLog.empty());
    TestClick(Over);
    EXPECT_EQ(FLog, (std::vector<std::string>{"closed"}));

    delete Bar;
    Bar = nullptr;
    Children[1]->SetWindowState(TWindowState::wsNormal);
    Maximise(Children[1]);
    EXPECT_EQ(Children[1]->WindowState(), TWindowState::wsMaximized);
}

// A bar too short for its items and a maximised child's buttons, full-size or not: the least
// recently used items that would run under the buttons go into the chevron, whose drop-down lists
// them and opens their menus; no item stays under the buttons, by position or by pixels, and the
// items come back when the child is restored.
TEST_F(MDIMenuBarTest, ANarrowFrameHasTheMenusThatDoNotFitInTheChevron) {
    AddItem(Menu->Items(), "&View", {"&Zoom"});
    AddItem(Menu->Items(), "&Tools", {"&Options"});
    Bar->UpdateMenu();
    Bar->SetFullSize(true);
    Bar->SetAutoMDIButtons(true);
    // The dark pixels of the buttons' band, across the bar's rows, in the frame's window.
    const auto DarkUnderButtons = [&] {
        ProcessPendingMessages();
        TRect Minimise, Close;
        Bar->GetMDIMinimizeButtonRect(Minimise);
        Bar->GetMDICloseButtonRect(Close);
        RECT W;
        GetWindowRect(Frame->Handle(), &W);
        const TPoint Origin = Bar->ClientToScreen({0, 0});
        int Dark = 0;
        for (Integer Y = 0; Y < Bar->Height(); ++Y)
            for (Integer X = Minimise.Left; X < Close.Right; ++X) {
                const COLORREF C = WindowPixel(Frame->Handle(), Origin.X + X - W.Left, Origin.Y + Y - W.Top);
                Dark += GetRValue(C) + GetGValue(C) + GetBValue(C) < 3 * 128;
            }
        return Dark;
    };
    Maximise(Children[1]);
    const int ButtonsAlone = DarkUnderButtons();
    ASSERT_GT(ButtonsAlone, 0);
    struct TCase {
        bool FullSize;
        std::vector<std::string> InSight, InChevron;
        std::string FirstMenuItem;
    };
    // The menu opened from the chevron is used: it stays on the bar after.
    for (const TCase& Case : {TCase{true, {"File", "Edit", "Help"}, {"View", "Tools"}, "Zoom"},
                              TCase{false, {"File", "Edit", "View"}, {"Help", "Tools"}, "About"}}) {
        const bool FullSize = Case.FullSize;
        Bar->SetFullSize(FullSize);
        Frame->SetWidth(200);
        Maximise(Children[1]);
        ASSERT_TRUE(Bar->MDIButtonsVisible());
        ASSERT_TRUE(WriteWindowToPng(Frame->Handle(), SHIPWRIGHT_BINARY_DIR "/toolbars-menubar-mdi-narrow" +
                                                          String(FullSize ? "-fullsize" : "") + ".png"));
        TRect Minimise;
        Bar->GetMDIMinimizeButtonRect(Minimise);
        std::vector<std::string> InSight;
        for (Integer I = 0; I < Bar->ToolBarControlCount(); ++I) {
            TControl* C = Bar->GetToolBarControls(I);
            if (C->Parent() != Bar || C->Top() >= Bar->Height()) continue;
            InSight.push_back(StripHotkey(C->Caption()));
            EXPECT_LE(C->Left() + C->Width(), Minimise.Left) << InSight.back();
        }
        EXPECT_EQ(InSight, Case.InSight) << FullSize;
        EXPECT_EQ(DarkUnderButtons(), ButtonsAlone) << FullSize;

        // The chevron at the bar's end drops the hidden menus down; a click opens one's menu.
        TestClick(Bar->ClientToScreen({Bar->Width() - 5, Bar->Height() / 2}));
        ProcessPendingMessages();
        ASSERT_TRUE(Bar->OptionWindow() && Bar->OptionWindow()->Visible()) << FullSize;
        std::vector<std::string> Listed;
        for (TControl* C : Bar->OptionPanel()->HostedControls()) Listed.push_back(StripHotkey(C->Caption()));
        EXPECT_EQ(Listed, Case.InChevron) << FullSize;
        std::string Opened;
        Script({[&] { Opened = Open(); }});
        TControl* First = Bar->OptionPanel()->HostedControls().front();
        TestClick(First->ClientToScreen({First->Width() / 2, First->Height() / 2}));
        ProcessPendingMessages();
        EXPECT_EQ(Opened, Case.FirstMenuItem) << FullSize;

        Children[1]->SetWindowState(TWindowState::wsNormal);
        Frame->SetWidth(500);
        ProcessPendingMessages();
        EXPECT_TRUE(Bar->HiddenControls().empty());
        for (Integer I = 0; I < Bar->ToolBarControlCount(); ++I)
            EXPECT_LT(Bar->GetToolBarControls(I)->Top(), Bar->Height()) << "back in sight: " << I;
    }
}

// A menu opened from the chevron of a full-size bar and cancelled closes the chevron's drop-down
// too; the bar then follows its row at once when the frame widens: every menu back in sight and
// the buttons at the bar's end.
TEST_F(MDIMenuBarTest, ACancelledChevronMenuClosesTheDropDownAndTheBarFollowsTheFrame) {
    AddItem(Menu->Items(), "&View", {"&Zoom"});
    AddItem(Menu->Items(), "&Tools", {"&Options"});
    Bar->UpdateMenu();
    Bar->SetFullSize(true);
    Bar->SetAutoMDIButtons(true);
    Frame->SetWidth(200);
    Maximise(Children[1]);
    ASSERT_FALSE(Bar->HiddenControls().empty());
    TestClick(Bar->ClientToScreen({Bar->Width() - 5, Bar->Height() / 2}));
    ProcessPendingMessages();
    ASSERT_TRUE(Bar->OptionWindow() && Bar->OptionWindow()->Visible());
    std::string Opened;
    Script({[&] { Opened = Open(); }});  // then the menu is cancelled
    TControl* First = Bar->OptionPanel()->HostedControls().front();
    TestClick(First->ClientToScreen({First->Width() / 2, First->Height() / 2}));
    ProcessPendingMessages();
    ASSERT_EQ(Opened, "Zoom");
    EXPECT_FALSE(Bar->OptionWindow()->Visible());

    Frame->SetWidth(900);
    ProcessPendingMessages();
    EXPECT_EQ(Bar->Width(), Panel->ClientWidth() - 2 * Bar->Left());
    EXPECT_TRUE(Bar->HiddenControls().empty());
    for (Integer I = 0; I < Bar->ToolBarControlCount(); ++I)
        EXPECT_EQ(Bar->GetToolBarControls(I)->Parent(), Bar) << I;
    TRect Close;
    Bar->GetMDICloseButtonRect(Close);
    EXPECT_GT(Close.Left, Bar->Width() - 40) << "the buttons at the bar's end";
}

// The sheet: the menu bar with File open, and an MDI frame whose maximised child's buttons show
// on the bar, the restore button hot.
TEST_F(MDIMenuBarTest, Sheet) {
    const String MenuPng = SHIPWRIGHT_BINARY_DIR "/toolbars-menubar-form.png";
    const String PopupPng = SHIPWRIGHT_BINARY_DIR "/toolbars-menubar-popup.png";
    const String MDIPng = SHIPWRIGHT_BINARY_DIR "/toolbars-menubar-mdi.png";
    POINT PopupAt{};
    Script({[&] {
        HWND Popup = FindWindow("#32768", nullptr);
        ASSERT_TRUE(Popup);
        RECT R;
        GetWindowRect(Popup, &R);
        PopupAt = {R.Left, R.Top};
        ASSERT_TRUE(WriteWindowToPng(Frame->Handle(), MenuPng));
        ASSERT_TRUE(WriteWindowToPng(Popup, PopupPng));
    }});
    TestClick(Middle(0));
    Bar->SetFullSize(true);
    Bar->SetAutoMDIButtons(true);
    Maximise(Children[1]);
    TestMouseMove(Centre(&TVazCustomToolBar::GetMDIRestoreButtonRect));
    ASSERT_TRUE(WriteWindowToPng(Frame->Handle(), MDIPng));

    TPngImage Form, Popup, MDI;
    Form.LoadFromFile(MenuPng);
    Popup.LoadFromFile(PopupPng);
    MDI.LoadFromFile(MDIPng);
    RECT FrameRect;
    GetWindowRect(Frame->Handle(), &FrameRect);
    TBitmap Sheet;
    Sheet.SetSize(Form.Width() + MDI.Width() + 30, std::max(Form.Height(), MDI.Height()) + 20);
    Sheet.Canvas()->Brush()->SetColor(clWhite);
    Sheet.Canvas()->FillRect(TRect(0, 0, Sheet.Width(), Sheet.Height()));
    Sheet.Canvas()->Draw(10, 10, &Form);
    Sheet.Canvas()->Draw(10 + PopupAt.X - FrameRect.Left, 10 + PopupAt.Y - FrameRect.Top, &Popup);
    Sheet.Canvas()->Draw(20 + Form.Width(), 10, &MDI);
    TPngImage Out;
    Out.Assign(&Sheet);
    Out.SaveToFile(SHIPWRIGHT_BINARY_DIR "/toolbars-menubar.png");
}

}  // namespace
