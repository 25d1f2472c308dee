// The application menu panel's mouse, keyboard, key tips and paging scroll, driven by
// synthesized input on the manual clock.
#include "platform/display/Headless.h"
#include "platform/rtl/ScopeGuard.h"
#include "ribbon/VazPreviewMenuStylers.h"
#include "tests/ribbon/PreviewMenuFixture.h"

namespace {

// A headless screen that keeps what each top-level window presented: a test sees what the user
// would, not what was drawn on a surface and never shown.
class TScreenBackend : public THeadlessBackend {
public:
    ~TScreenBackend() override {
        for (auto& Shown : FShown) cairo_surface_destroy(Shown.second);
    }
    void Present(void* Native, cairo_surface_t* Surface, const RECT& Area) override {
        THeadlessBackend::Present(Native, Surface, Area);
        cairo_surface_t*& Shown = FShown[Native];
        const int W = cairo_image_surface_get_width(Surface), H = cairo_image_surface_get_height(Surface);
        if (!Shown || cairo_image_surface_get_width(Shown) != W || cairo_image_surface_get_height(Shown) != H) {
            if (Shown) cairo_surface_destroy(Shown);
            Shown = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
        }
        cairo_t* Cr = cairo_create(Shown);
        cairo_set_operator(Cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(Cr, Surface, 0, 0);
        cairo_rectangle(Cr, Area.Left, Area.Top, Area.Right - Area.Left, Area.Bottom - Area.Top);
        cairo_fill(Cr);
        cairo_destroy(Cr);
    }
    // The colour a client point of Control shows on the screen.
    COLORREF Pixel(TControl* Control, TPoint P) {
        ProcessPendingMessages();
        const HWND Top = GetAncestor(static_cast<TWinControl*>(Control)->Handle(), GA_ROOT);
        const auto It = FShown.find(const_cast<THeadlessWindow*>(NativeOf(Top)));
        if (It == FShown.end()) return CLR_INVALID;
        RECT W;
        GetWindowRect(Top, &W);
        P = Control->ClientToScreen(P);
        cairo_surface_flush(It->second);
        const auto* Row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(It->second) +
                                                            (P.Y - W.Top) * cairo_image_surface_get_stride(It->second));
        const uint32_t V = Row[P.X - W.Left];
        return RGB(BYTE(V >> 16), BYTE(V >> 8), BYTE(V));
    }

private:
    std::map<void*, cairo_surface_t*> FShown;
};

class PreviewMenuInputTest : public PreviewMenuTest {
protected:
    void Open(Integer Recent = 3) {
        FillMenu(Recent);
        OpenByClick();
        ASSERT_TRUE(Menu->IsMenuVisible());
    }
    void Key(Word K) {
        SendMessage(Panel()->Handle(), WM_KEYDOWN, K, 0);
        ProcessPendingMessages();
    }
    void MoveTo(Integer Item) { TestMouseMove(Centre(Panel()->GetItemRect(Item))); }
};

TEST_F(PreviewMenuInputTest, TheMouseShowsAnItemsListOnlyAfterResting300Ms) {
    Open();
    MoveTo(2);
    EXPECT_EQ(Panel()->ItemHot(), 2);
    EXPECT_EQ(Panel()->SubMenuItem(), -1) << "the recent list still shows";
    Step(290);
    EXPECT_EQ(Panel()->SubMenuItem(), -1);
    Step(20);
    EXPECT_EQ(Panel()->SubMenuItem(), 2);
    // Resting on an item without sub-items brings the own list back.
    MoveTo(0);
    Step(320);
    EXPECT_EQ(Panel()->SubMenuItem(), -1);
}

TEST_F(PreviewMenuInputTest, TheMouseMovedOnBeforeTheTimerShowsTheItemUnderIt) {
    Open();
    MoveTo(2);
    Step(100);
    MoveTo(3);
    Step(320);
    EXPECT_EQ(Panel()->SubMenuItem(), -1);
    EXPECT_EQ(Panel()->ItemHot(), 3);
}

TEST_F(PreviewMenuInputTest, TheKeyboardShowsAnItemsListAtOnceAndMovingIntoThePaneKeepsIt) {
    Open();
    while (Panel()->ItemHot() != 1) Key(VK_DOWN);
    Key(VK_DOWN);
    EXPECT_EQ(Panel()->ItemHot(), 2);
    EXPECT_EQ(Panel()->SubMenuItem(), 2);
    TestMouseMove(Centre(Panel()->GetSubMenuItemRect(1)));
    EXPECT_EQ(Panel()->ItemHot(), 2);
    EXPECT_EQ(Panel()->SubMenuItem(), 2);
    EXPECT_EQ(Panel()->SubMenuItemHot(), 1);
}

// When the menu window appears under a resting pointer, the display reports a move at that point;
// it takes no entry away, and every opening starts on the first item, by keyboard or by click. The
// pointer rules once it moves.
TEST_F(PreviewMenuInputTest, APointerRestingWhereTheMenuOpensLeavesTheFirstItemActive) {
    FillMenu();
    AddPages({"&Home"});
    Button->SetShortCutHint("F");
    OpenByClick();
    const TRect Pane = Panel()->GetRightFrameRect();
    const POINT InPane = OnPanel((Pane.Left + Pane.Right) / 2, Pane.Bottom - 5);
    Key(VK_ESCAPE);
    Step(1000);
    const auto ByKeyboard = [this] {
        TestKeys({VK_MENU});
        Step(50);
        TestKeys({'F'});
        Step(TVazCustomShapeButton::ShowMenuDelay + 10);
    };
    const auto ByClick = [this] { OpenByClick(); };
    const struct {
        const char* Road;
        std::function<void()> Open;
        POINT Resting;
    } Cases[] = {{"keyboard, pointer over the recent list", ByKeyboard, InPane},
                 {"keyboard, again", ByKeyboard, InPane},
                 {"click, again", ByClick, At(Button, 20, 20)}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Road);
        TestMouseMove(C.Resting);
        ProcessPendingMessages();
        C.Open();
        ASSERT_TRUE(Menu->IsMenuVisible());
        TestMouseMove(C.Resting);
        Step(1000);
        EXPECT_EQ(Panel()->ItemHot(), 0);
        TestMouseMove(POINT{InPane.X + 1, InPane.Y});
        Step(1000);
        EXPECT_EQ(Panel()->ItemHot(), -1) << "a pointer that moved rules as before";
        Key(VK_ESCAPE);
        Step(1000);
        ASSERT_FALSE(Menu->IsMenuVisible());
    }
}

TEST_F(PreviewMenuInputTest, TabWalksItemsEntriesAndButtonsAndShiftTabComesBack) {
    Open();
    while (Panel()->ItemHot() != 3) Key(VK_TAB);
    Key(VK_TAB);
    EXPECT_EQ(Panel()->ButtonHot(), 1) << "after the last item: the last button in list order, the leftmost";
    Key(VK_TAB);
    EXPECT_EQ(Panel()->ButtonHot(), 0);
    // Into the pane and back with Shift+Tab.
    Panel()->SetButtonHot(-1);
    Panel()->SetItemHot(2);
    Key(VK_RIGHT);
    EXPECT_EQ(Panel()->SubMenuItemHot(), 0);
    BYTE Keys[256] = {};
    Keys[VK_SHIFT] = 0x80;
    SetKeyboardState(Keys);
    Key(VK_TAB);
    EXPECT_EQ(Panel()->SubMenuItemHot(), -1);
    EXPECT_EQ(Panel()->ItemHot(), 3) << "the first entry's Shift+Tab goes to the last item";
    Keys[VK_SHIFT] = 0;
    SetKeyboardState(Keys);
}

TEST_F(PreviewMenuInputTest, EnterRunsTheHotEntryAndEscCloses) {
    Open();
    Panel()->SetItemHot(-1);
    Key(VK_RETURN);
    EXPECT_TRUE(Menu->IsMenuVisible()) << "nothing hot: nothing runs";
    Key(VK_RIGHT);
    EXPECT_EQ(Panel()->ItemHot(), 0) << "Right with no item hot takes the first";
    Key(VK_RETURN);
    EXPECT_FALSE(Menu->IsMenuVisible());
    EXPECT_EQ(FLog, (std::vector<std::string>{"item &New", "menu item 0 hidden"}));
    FLog.clear();
    Step(1000);
    OpenByClick();
    Key(VK_ESCAPE);
    EXPECT_FALSE(Menu->IsMenuVisible());
    EXPECT_TRUE(FLog.empty());
}

TEST_F(PreviewMenuInputTest, AQuickClickOnAnEntryRunsItAsATouchTapDoes) {
    Open();
    const POINT P = Centre(Panel()->GetSubMenuItemRect(0));
    TestMouseMove(P);
    TestClick(P);
    EXPECT_FALSE(Menu->IsMenuVisible());
    Step(1000);
    OpenByClick();
    TestMouseMove(P);
    TestClick(P, VK_LBUTTON, MI_WP_SIGNATURE | MI_WP_TOUCH);
    EXPECT_FALSE(Menu->IsMenuVisible());
    EXPECT_EQ(FLog, (std::vector<std::string>{"sub -1,0 hidden", "sub -1,0 hidden"}));
}

TEST_F(PreviewMenuInputTest, APressedItemRunsWhereverReleasedButNotOverASplitDropDown) {
    Open();
    TestMouseMove(Centre(Panel()->GetItemRect(0)));
    TestMouseDown(Centre(Panel()->GetItemRect(0)));
    const TRect Pane = Panel()->GetRightFrameRect();
    const POINT Off = OnPanel(Pane.Left + 20, Pane.Bottom - 3);  // inside the panel, on no entry
    TestMouseMove(Off);
    TestMouseUp(Off);
    EXPECT_EQ(FLog.front(), "item &New");
    // A split item: released over its drop-down part nothing runs.
    FLog.clear();
    Menu->MenuItems()->GetItem(2)->SetCanSelect(true);
    Step(1000);
    OpenByClick();
    const TRect Drop = Panel()->GetItemDropDownRect(2);
    TestMouseMove(Centre(Drop));
    TestMouseDown(Centre(Drop));
    TestMouseUp(Centre(Drop));
    EXPECT_TRUE(Menu->IsMenuVisible());
    EXPECT_TRUE(FLog.empty());
}

TEST_F(PreviewMenuInputTest, MnemonicsRunItemsOrShowTheirLists) {
    Open();
    Panel()->SetSubMenuItemHot(-1);
    SendMessage(Panel()->Handle(), CM_DIALOGCHAR, 'a', 0);
    EXPECT_EQ(Panel()->SubMenuItem(), 2) << "an item with sub-items and no CanSelect shows its list";
    EXPECT_TRUE(Menu->IsMenuVisible());
    Panel()->SetSubMenuItemHot(0);
    SendMessage(Panel()->Handle(), CM_DIALOGCHAR, 't', 0);
    EXPECT_EQ(FLog, (std::vector<std::string>{"sub 2,1 hidden"}));
}

TEST_F(PreviewMenuInputTest, KeyTipsNarrowAsTypedAndRunTheFullMatch) {
    Open();
    Menu->MenuItems()->GetItem(0)->SetShortCutHint("NA");
    Menu->MenuItems()->GetItem(1)->SetShortCutHint("NB");
    Menu->ShowShortCutHints();
    ASSERT_TRUE(Panel()->ItemShortCutHintsShowing());
    const UINT Beeps = MessageBeepCount();
    Key('N');
    EXPECT_TRUE(Menu->MenuItems()->GetItem(0)->FShortCutHintShowing);
    EXPECT_TRUE(Menu->MenuItems()->GetItem(1)->FShortCutHintShowing);
    EXPECT_FALSE(Menu->MenuItems()->GetItem(3)->FShortCutHintShowing) << "'X' does not start with 'N'";
    Key(VK_CONTROL);
    EXPECT_EQ(MessageBeepCount(), Beeps) << "keys a key tip cannot hold are ignored without a beep";
    Key('B');
    EXPECT_FALSE(Menu->IsMenuVisible());
    EXPECT_EQ(FLog.front(), "item &Open");
}

TEST_F(PreviewMenuInputTest, AKeyMatchingNoTipBeeps) {
    Open();
    Menu->ShowShortCutHints();
    const UINT Beeps = MessageBeepCount();
    Key('Q');
    EXPECT_EQ(MessageBeepCount(), Beeps + 1);
    EXPECT_TRUE(Menu->IsMenuVisible());
}

TEST_F(PreviewMenuInputTest, ASubListTipOpensTheListWithItsFirstEntryHotAndItsTips) {
    Open();
    Menu->MenuItems()->GetItem(2)->SetShortCutSubItemsHint("S");
    Menu->ShowShortCutHints();
    Key('S');
    EXPECT_EQ(Panel()->SubMenuItem(), 2);
    EXPECT_EQ(Panel()->SubMenuItemHot(), 0);
    EXPECT_TRUE(Panel()->SubItemShortCutHintsShowing());
    Key('T');
    EXPECT_EQ(FLog, (std::vector<std::string>{"sub 2,1 hidden"}));
}

TEST_F(PreviewMenuInputTest, TheDownArrowPagesTheListBySlidingItIntoPlace) {
    FillMenu(30);
    Menu->SetSubMenuItemHeight(30);
    OpenByClick();
    const Integer Rows = Panel()->SubMenuVisibleItemCount();
    ASSERT_TRUE(Panel()->SubMenuScroller().CanGoForward());
    const TRect Down = Panel()->GetScrollDownRect();
    TestMouseMove(Centre(Down));
    TestClick(Centre(Down));
    EXPECT_EQ(Panel()->TopSubMenuItem(), Rows);
    EXPECT_EQ(Panel()->SubMenuScroller().Position(), 1);
    EXPECT_TRUE(Panel()->SubMenuScroller().CanGoBack());
    EXPECT_NE(Panel()->GetSubMenuItemRect(Rows).Left, -1);
    EXPECT_EQ(Panel()->GetSubMenuItemRect(0).Left, -1);
    // The last page stops the way forward; a click on a row of it runs that entry.
    while (Panel()->SubMenuScroller().CanGoForward()) Panel()->ScrollSubMenuDown();
    const Integer Last = 29;
    SlowClick(Centre(Panel()->GetSubMenuItemRect(Last)));
    EXPECT_EQ(FLog, (std::vector<std::string>{"sub -1,29 hidden"}));
}

// Hovering an arrow lights it (pressed when it is entered with the left button down) and leaving
// it puts it back; hovering never scrolls.
TEST_F(PreviewMenuInputTest, TheScrollArrowsLightUpOnHoverWithoutScrolling) {
    FillMenu(30);
    Menu->SetSubMenuItemHeight(30);
    TGlowButtonAppearance* A = Menu->CurrentStyler()->ButtonAppearance();
    A->SetColor(0x00FF00);
    A->SetColorHotTo(0x0000FF);
    A->SetColorDown(0xFF0000);
    OpenByClick();
    const TRect Down = Panel()->GetScrollDownRect();
    ASSERT_GE(Down.Left, 0);
    const auto Face = [&] {
        ProcessPendingMessages();
        RECT W;
        GetWindowRect(Window()->Handle(), &W);
        const TPoint P = Panel()->ClientToScreen(TPoint{Down.Left + 3, Down.Top + 2});
        return WindowPixel(Window()->Handle(), P.X - W.Left, P.Y - W.Top) & 0xFFFFFF;
    };
    const TPoint Away = Centre(Panel()->GetSubMenuItemRect(0));
    const struct {
        const char* Move;
        POINT To;
        bool LeftDown;
        COLORREF Expected;
    } Steps[] = {{"resting", Away, false, 0x00FF00},
                 {"over the arrow", Centre(Down), false, 0x0000FF},
                 {"away again", Away, false, 0x00FF00},
                 {"over it with the button held", Centre(Down), true, 0xFF0000},
                 {"away with the button held", Away, true, 0x00FF00}};
    for (const auto& S : Steps) {
        SCOPED_TRACE(S.Move);
        if (S.LeftDown) SendMessage(Panel()->Handle(), WM_MOUSEMOVE, MK_LBUTTON,
                                    MAKELPARAM(Panel()->ScreenToClient(S.To).X, Panel()->ScreenToClient(S.To).Y));
        else TestMouseMove(S.To);
        EXPECT_EQ(Face(), S.Expected);
        EXPECT_EQ(Panel()->TopSubMenuItem(), 0);
    }
}

// What the keyboard makes active is drawn and reaches the screen in every look: Right from the
// first item into the recent list, and Shift+Tab from that item to the first foot button,
// "Options". Each look opens a menu of its own, as a program starting in it does.
TEST_F(PreviewMenuInputTest, TheKeyboardsActiveEntryAndButtonShowOnTheScreenInEveryLook) {
    TScreenBackend Screen;
    SetDisplayBackend(&Screen);
    TScopeGuard Restore([] { SetDisplayBackend(nullptr); });
    auto* Styler = new TVazPreviewMenuOfficeStyler(Form);
    BYTE Keys[256] = {};
    const auto ShiftTab = [&] {
        Keys[VK_SHIFT] = 0x80;
        SetKeyboardState(Keys);
        Key(VK_TAB);
        Keys[VK_SHIFT] = 0;
        SetKeyboardState(Keys);
    };
    const std::vector<String>& Looks = EnumIdents<TPreviewMenuStyle>();
    for (Integer Look = 0; Look < Integer(Looks.size()); ++Look) {
        SCOPED_TRACE(Looks[size_t(Look)]);
        Styler->SetStyle(TPreviewMenuStyle(Look));
        delete Menu;
        Menu = new TVazPreviewMenu(Form);
        Menu->SetStyler(Styler);
        FillMenu();
        Button->SetVazPreviewMenu(Menu);
        Step(1000);
        OpenByClick();
        ASSERT_TRUE(Menu->IsMenuVisible());
        Panel()->SetItemHot(0);
        // Right of the titles, clear of their text.
        const auto EntryPoint = [&](Integer Entry) {
            const TRect R = Panel()->GetSubMenuItemRect(Entry);
            return TPoint{R.Right - 4, (R.Top + R.Bottom) / 2};
        };
        const COLORREF Plain = Screen.Pixel(Panel(), EntryPoint(0));
        // "&New" and "&Open" rows, clear of their text.
        const auto ItemPoint = [&](Integer Item) {
            const TRect R = Panel()->GetItemRect(Item);
            return TPoint{R.Right - 4, (R.Top + R.Bottom) / 2};
        };
        const COLORREF HotItem = Screen.Pixel(Panel(), ItemPoint(0)), PlainItem = Screen.Pixel(Panel(), ItemPoint(1));
        ASSERT_NE(HotItem, PlainItem);
        Key(VK_RIGHT);
        ASSERT_EQ(Panel()->SubMenuItemHot(), 0);
        EXPECT_NE(Screen.Pixel(Panel(), EntryPoint(0)), Plain);
        EXPECT_EQ(Screen.Pixel(Panel(), EntryPoint(0)), Pixel(Panel(), EntryPoint(0).X, EntryPoint(0).Y));
        EXPECT_EQ(Screen.Pixel(Panel(), EntryPoint(1)), Plain) << "the next entry stays plain";
        EXPECT_EQ(Screen.Pixel(Panel(), ItemPoint(0)), PlainItem) << "the entry is the one active";

        Key(VK_LEFT);
        EXPECT_EQ(Screen.Pixel(Panel(), ItemPoint(0)), HotItem) << "back on the item";
        ShiftTab();
        ASSERT_EQ(Panel()->ButtonHot(), 0);
        EXPECT_EQ(Screen.Pixel(Panel(), ItemPoint(0)), PlainItem) << "the button is the one active";
        TVazGlowButton* Options = Panel()->ButtonList()[0];
        TVazGlowButton* Close = Panel()->ButtonList()[1];
        const TPoint Face{6, Options->Height() / 2};
        EXPECT_NE(Screen.Pixel(Options, Face), Screen.Pixel(Close, Face)) << "the focused button shows its hot face";
        Menu->HideMenu();
    }
}

}  // namespace
