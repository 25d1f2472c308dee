// The road of one request through the application button and menu: click, delay, anchor, the
// window made on first use, a command run after the menu hid, and the button told.
#include "tests/ribbon/PreviewMenuFixture.h"

namespace {

class PreviewMenuRoadTest : public PreviewMenuTest {};

TEST_F(PreviewMenuRoadTest, AClickOpensTheMenuOnlyAfterTheDelayUnderTheButton) {
    FillMenu();
    TestClick(At(Button, 20, 20));
    ProcessPendingMessages();
    EXPECT_TRUE(Button->MenuBeingShown());
    EXPECT_EQ(Window(), nullptr) << "nothing is made before the delay expires";
    Step(TVazCustomShapeButton::ShowMenuDelay - 10);
    EXPECT_FALSE(Menu->IsMenuVisible());
    Step(20);
    ASSERT_TRUE(Menu->IsMenuVisible());
    EXPECT_FALSE(Button->MenuBeingShown());
    // Outside the scenic look: 3 pixels left of the button, its top band level with the button's foot.
    const TPoint Expected = Button->ClientToScreen(TPoint{-3, Button->Height() - Menu->GetTopFrameHeight() + 2});
    EXPECT_EQ(Window()->Left(), Expected.X);
    EXPECT_EQ(Window()->Top(), Expected.Y);
    EXPECT_EQ(Window()->Width(), Panel()->Width());
    EXPECT_EQ(Window()->Height(), Panel()->Height());
}

TEST_F(PreviewMenuRoadTest, ADoubleClickWithinTheDelayOpensNothing) {
    FillMenu();
    TestDoubleClick(At(Button, 20, 20));
    ProcessPendingMessages();
    Step(500);
    EXPECT_FALSE(Menu->IsMenuVisible());
    EXPECT_FALSE(Button->MenuBeingShown());
}

TEST_F(PreviewMenuRoadTest, AMenuPastTheWorkAreaMovesLeftByExactlyTheOverflow) {
    FillMenu();
    Integer W = 0, H = 0;
    Menu->GetMenuSize(W, H);
    const TPoint Anchor = Button->ClientToScreen(TPoint{-3, 0});
    const Integer Right = Anchor.X + W - 37;
    SetScreenBounds({0, 0, 1920, 1080}, {0, 0, Right, 1040});
    OpenByClick();
    SetScreenBounds({0, 0, 1920, 1080}, {0, 0, 1920, 1040});
    ASSERT_TRUE(Menu->IsMenuVisible());
    EXPECT_EQ(Button->PreviewMenuOffSet(), -37);
    EXPECT_EQ(Window()->Left(), Anchor.X - 37);
    EXPECT_EQ(Window()->Left() + Window()->Width(), Right);
}

// A recent project's path wider than the work area: the menu is no wider than the work area and
// moves left to its edge, its commands in view; a path wider than its entry is drawn shortened on
// one line within it.
TEST_F(PreviewMenuRoadTest, ARecentPathWiderThanTheWorkAreaKeepsTheMenuOnIt) {
    FillMenu();
    const String Path = "/" + String(300, 'p') + "/release.upd";
    Menu->SubMenuItems()->Add()->SetTitle(Path);
    SetScreenBounds({0, 0, 1920, 1080}, {0, 0, 800, 1040});
    OpenByClick();
    SetScreenBounds({0, 0, 1920, 1080}, {0, 0, 1920, 1040});
    ASSERT_TRUE(Menu->IsMenuVisible());
    EXPECT_GE(Window()->Left(), 0);
    EXPECT_LE(Window()->Left() + Window()->Width(), 800);

    const TRect Room = Rect(0, 0, 200, Panel()->GetSubMenuItemRect(3).Height());
    TFont* Font = Menu->CurrentStyler()->MenuItemAppearance()->SubItemTitleFont();
    TBitmap Drawn(Room.Width(), Room.Height());
    TRect Line, Bounds;
    VazPreviewMenu::DrawMenuText(Drawn.Canvas(), 0, 0, Line, Menu->AntiAlias(), true, true, 1.0f, Font, "", "pg", Room,
                                 DT_SINGLELINE);
    VazPreviewMenu::DrawMenuText(Drawn.Canvas(), 0, 0, Bounds, Menu->AntiAlias(), true, true, 1.0f, Font, "", Path, Room,
                                 DT_SINGLELINE | DT_PATH_ELLIPSIS);
    EXPECT_LE(Bounds.Width(), Room.Width());
    EXPECT_EQ(Bounds.Height(), Line.Height());
}

// A recent document's title is a name, no menu caption: an "&" in it is drawn, not taken for a
// hot-key prefix, however the menu draws its text.
TEST_F(PreviewMenuRoadTest, AnAmpersandInATitleIsDrawnAsWritten) {
    FillMenu();
    TFont* Font = Menu->CurrentStyler()->MenuItemAppearance()->SubItemTitleFont();
    TBitmap Drawn(400, 40);
    for (const TAntiAlias AntiAlias : {TAntiAlias::aaNone, TAntiAlias::aaClearType}) {
        SCOPED_TRACE(int(AntiAlias));
        const auto Width = [&](const String& Text, UINT Format) {
            TRect Bounds;
            VazPreviewMenu::DrawMenuText(Drawn.Canvas(), 0, 0, Bounds, AntiAlias, true, true, 1.0f, Font, "", Text,
                                         Rect(0, 0, 400, 40), Format);
            return Bounds.Width();
        };
        EXPECT_EQ(Width("R&D.SWProj", DT_SINGLELINE | DT_NOPREFIX), Width("R&&D.SWProj", DT_SINGLELINE));
        EXPECT_GT(Width("R&D.SWProj", DT_SINGLELINE | DT_NOPREFIX), Width("RD.SWProj", DT_SINGLELINE));
    }
}

// The button's face on the menu's top band stays over the button when the menu moves left.
TEST_F(PreviewMenuRoadTest, TheFaceOnTheTopBandMovesWithTheOverflowShift) {
    FillMenu();
    const TPoint Anchor = Button->ClientToScreen(TPoint{-3, 0});
    Integer W = 0, H = 0;
    Menu->GetMenuSize(W, H);
    // A row of the band across the button, in screen columns.
    const auto BandRow = [&] {
        ProcessPendingMessages();
        RECT R;
        GetWindowRect(Window()->Handle(), &R);
        const Integer Y = Menu->GetTopFrameHeight() / 2;
        std::vector<COLORREF> Row;
        const TPoint Origin = Button->ClientToScreen(TPoint{0, 0});
        for (Integer X = Origin.X; X < Origin.X + Button->Width(); ++X)
            Row.push_back(WindowPixel(Window()->Handle(), X - R.Left, Y) & 0xFFFFFF);
        return Row;
    };
    OpenByClick();
    ASSERT_TRUE(Menu->IsMenuVisible());
    ASSERT_EQ(Button->PreviewMenuOffSet(), 0);
    const std::vector<COLORREF> Unshifted = BandRow();
    Menu->HideMenu();
    Step(1000);
    SetScreenBounds({0, 0, 1920, 1080}, {0, 0, Anchor.X + W - 37, 1040});
    OpenByClick();
    SetScreenBounds({0, 0, 1920, 1080}, {0, 0, 1920, 1040});
    ASSERT_EQ(Button->PreviewMenuOffSet(), -37);
    EXPECT_EQ(BandRow(), Unshifted);
}

TEST_F(PreviewMenuRoadTest, ARecentEntryClickedHidesTheMenuThenReportsTheOwnList) {
    FillMenu();
    OpenByClick();
    ASSERT_TRUE(Menu->IsMenuVisible());
    SlowClick(Centre(Panel()->GetSubMenuItemRect(1)));
    EXPECT_FALSE(Menu->IsMenuVisible());
    EXPECT_EQ(FLog, (std::vector<std::string>{"sub -1,1 hidden"}));
}

TEST_F(PreviewMenuRoadTest, AnItemClickedHidesTheMenuFirstThenRunsItsHandlerAndTheButtonRepaints) {
    FillMenu();
    Menu->MenuItems()->GetItem(1)->OnClick = [this](TObject*) {
        Log(std::string("open ") + (Menu->IsMenuVisible() ? "visible" : "hidden"));
    };
    OpenByClick();
    Integer Hides = 0;
    Menu->FOnPreviewHide = [&Hides](TObject*) { ++Hides; };
    TestClick(Centre(Panel()->GetItemRect(1)));
    ProcessPendingMessages();
    EXPECT_EQ(FLog, (std::vector<std::string>{"open hidden", "menu item 1 hidden"}));
    EXPECT_EQ(Hides, 1);
    EXPECT_EQ(Panel()->ItemIndex(), 1);
}

TEST_F(PreviewMenuRoadTest, HidingTheMenuRepaintsTheButtonWithoutItsPressedLook) {
    FillMenu();
    OpenByClick();
    const COLORREF Pressed = Pixel(Button, 22, 10);
    Menu->HideMenu();
    ProcessPendingMessages();
    EXPECT_NE(Pixel(Button, 22, 10), Pressed);
}

TEST_F(PreviewMenuRoadTest, TheWindowIsMadeOnceAndReusedWithItsLayoutRedone) {
    FillMenu();
    OpenByClick();
    TPreviewMenuWindow* First = Window();
    const Integer Height = Window()->Height();
    Menu->HideMenu();
    for (Integer I = 0; I < 4; ++I) Menu->MenuItems()->Add()->SetCaption("More " + IntToStr(I));
    Step(1000);  // no double click
    OpenByClick();
    ASSERT_TRUE(Menu->IsMenuVisible());
    EXPECT_EQ(Window(), First);
    EXPECT_GT(Window()->Height(), Height);
}

TEST_F(PreviewMenuRoadTest, LosingActivationHidesAtOnceAndByTheTimer) {
    FillMenu();
    OpenByClick();
    ASSERT_TRUE(Menu->IsMenuVisible());
    SendMessage(Window()->Handle(), WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_FALSE(Window()->Visible());
    EXPECT_TRUE(Window()->HideTimer()->Enabled());
    Step(20);  // the platform's shortest timer is 10 ms
    EXPECT_FALSE(Window()->HideTimer()->Enabled());
    // Hidden already: nothing starts the timer again.
    SendMessage(Window()->Handle(), WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_FALSE(Window()->HideTimer()->Enabled());
}

TEST_F(PreviewMenuRoadTest, ActivationKeepsTheOwnersCaptionActive) {
    FillMenu();
    OpenByClick();
    bool Told = false;
    const TWndMethod Old = Form->WindowProc();
    Form->SetWindowProc([&](TMessage& M) {
        if (M.Msg == WM_NCACTIVATE && M.WParam == 1) Told = true;
        Old(M);
    });
    SendMessage(Window()->Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
    Form->SetWindowProc(Old);
    EXPECT_TRUE(Told);
}

TEST_F(PreviewMenuRoadTest, TheWindowAsksForArrowsTabAndCharactersAndPassesKeysToThePanel) {
    FillMenu();
    OpenByClick();
    EXPECT_EQ(SendMessage(Window()->Handle(), WM_GETDLGCODE, 0, 0), 0x83);
    EXPECT_EQ(SendMessage(Panel()->Handle(), WM_GETDLGCODE, 0, 0), 0x83);
    const Integer Hot = Panel()->ItemHot();  // the panel takes the focus and the first item
    SendMessage(Window()->Handle(), WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(Panel()->ItemHot(), Hot + 1);
    SendMessage(Window()->Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(Menu->IsMenuVisible());
}

TEST_F(PreviewMenuRoadTest, APressOnTheButtonAreaOfTheTopBandClosesTheMenu) {
    FillMenu();
    OpenByClick();
    TestClick(OnPanel(20, 10));
    ProcessPendingMessages();
    EXPECT_FALSE(Menu->IsMenuVisible());
}

TEST_F(PreviewMenuRoadTest, AFootButtonClosesTheMenuThenReportsItsPosition) {
    FillMenu();
    OpenByClick();
    TVazGlowButton* Options = Panel()->ButtonList()[0];
    TestClick(Options->ClientToScreen(TPoint{10, 10}));
    ProcessPendingMessages();
    EXPECT_FALSE(Menu->IsMenuVisible());
    EXPECT_EQ(FLog, (std::vector<std::string>{"button 0"}));
}

TEST_F(PreviewMenuRoadTest, NothingOpensWithoutMenuAndFrameOrWhenDisabled) {
    Button->SetVazPreviewMenu(nullptr);
    OpenByClick();
    EXPECT_FALSE(Button->MenuBeingShown());
    Button->SetVazPreviewMenu(Menu);
    Button->SetEnabled(false);
    OpenByClick();
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(PreviewMenuRoadTest, TheMenuGoesWithItsWindowAndTheButtonForgetsIt) {
    FillMenu();
    OpenByClick();
    delete Menu;
    Menu = nullptr;
    EXPECT_EQ(Button->VazPreviewMenu(), nullptr);
    OpenByClick();  // nothing to open, nothing freed touched
}

}  // namespace
