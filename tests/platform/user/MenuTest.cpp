#include <functional>

#include "platform/user/Menu.h"
#include "tests/platform/user/UserFixture.h"

namespace {

// Presses and releases each key in turn.
void InjectKeys(std::initializer_list<int> Keys) {
    for (int K : Keys) {
        InjectKey(K, true);
        InjectKey(K, false);
    }
}

void InjectClick(POINT P, int Button = VK_LBUTTON) {
    InjectMouseMove(P);
    InjectMouseButton(Button, true, P);
    InjectMouseButton(Button, false, P);
}

POINT Center(const RECT& R) { return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }

TEST(MenuItemsTest, ItemsAreFoundByPositionAndByCommandInSubMenus) {
    HMENU Menu = CreatePopupMenu(), Sub = CreatePopupMenu();
    ASSERT_TRUE(AppendMenu(Menu, MF_STRING, 1, "&One\tCtrl+1"));
    ASSERT_TRUE(AppendMenu(Menu, MF_SEPARATOR, 0, nullptr));
    ASSERT_TRUE(AppendMenu(Sub, MF_STRING | MF_CHECKED, 20, "Twenty"));
    ASSERT_TRUE(AppendMenu(Menu, MF_POPUP, reinterpret_cast<UINT_PTR>(Sub), "&Sub"));
    ASSERT_TRUE(InsertMenu(Menu, 0, MF_BYPOSITION | MF_GRAYED, 3, "Three"));
    EXPECT_EQ(GetMenuItemCount(Menu), 4);
    EXPECT_EQ(GetMenuItemID(Menu, 0), 3u);
    EXPECT_EQ(GetMenuItemID(Menu, 3), UINT(-1));  // a sub-menu
    EXPECT_EQ(GetSubMenu(Menu, 3), Sub);
    EXPECT_EQ(GetMenuState(Menu, 3, MF_BYCOMMAND), UINT(MF_GRAYED));
    EXPECT_EQ(GetMenuState(Menu, 3, MF_BYPOSITION), UINT(MF_POPUP | (1 << 8)));

    // By command the sub-menus are searched too.
    EXPECT_EQ(CheckMenuItem(Menu, 20, MF_UNCHECKED), DWORD(MF_CHECKED));
    EXPECT_EQ(GetMenuState(Sub, 20, MF_BYCOMMAND), UINT(MF_UNCHECKED));
    EXPECT_EQ(EnableMenuItem(Menu, 3, MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(EnableMenuItem(Menu, 99, MF_ENABLED), -1);

    char Text[8];
    MENUITEMINFO Info;
    Info.fMask = MIIM_STRING | MIIM_ID | MIIM_STATE | MIIM_FTYPE | MIIM_DATA;
    Info.dwTypeData = Text;
    Info.cch = sizeof(Text);
    ASSERT_TRUE(GetMenuItemInfo(Menu, 1, TRUE, &Info));
    EXPECT_STREQ(Text, "&One\tCt");  // cut to the buffer
    EXPECT_EQ(Info.cch, 11u);
    EXPECT_EQ(Info.wID, 1u);

    MENUITEMINFO Change;
    Change.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_DATA | MIIM_STRING;
    Change.fType = MFT_RADIOCHECK;
    Change.fState = MFS_CHECKED | MFS_DEFAULT;
    Change.dwItemData = 77;
    Change.dwTypeData = const_cast<LPSTR>("Uno");
    ASSERT_TRUE(SetMenuItemInfo(Menu, 1, FALSE, &Change));
    Info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_DATA | MIIM_STRING;
    Info.cch = sizeof(Text);
    ASSERT_TRUE(GetMenuItemInfo(Menu, 1, FALSE, &Info));
    EXPECT_STREQ(Text, "Uno");
    EXPECT_EQ(Info.fType, UINT(MFT_RADIOCHECK));
    EXPECT_EQ(Info.fState, UINT(MFS_CHECKED | MFS_DEFAULT));
    EXPECT_EQ(Info.dwItemData, 77u);
    EXPECT_EQ(GetMenuDefaultItem(Menu, FALSE, 0), 1u);

    // Removing keeps the sub-menu alive, deleting destroys it.
    ASSERT_TRUE(RemoveMenu(Menu, 3, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(Sub));
    ASSERT_TRUE(AppendMenu(Menu, MF_POPUP, reinterpret_cast<UINT_PTR>(Sub), "&Sub"));
    ASSERT_TRUE(DeleteMenu(Menu, 3, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(Sub));
    EXPECT_FALSE(DeleteMenu(Menu, 42, MF_BYCOMMAND));
    EXPECT_TRUE(DestroyMenu(Menu));
    EXPECT_EQ(GetMenuItemCount(Menu), -1);
    EXPECT_FALSE(DestroyMenu(Menu));
}

TEST(MenuItemsTest, RadioItemsCheckOneOfARange) {
    HMENU Menu = CreatePopupMenu();
    for (UINT Id : {10u, 11u, 12u, 13u}) AppendMenu(Menu, MF_STRING | MF_CHECKED, Id, "Item");
    ASSERT_TRUE(CheckMenuRadioItem(Menu, 10, 12, 11, MF_BYCOMMAND));
    EXPECT_EQ(GetMenuState(Menu, 10, 0) & MF_CHECKED, 0u);
    EXPECT_EQ(GetMenuState(Menu, 11, 0) & (MF_CHECKED | MFT_RADIOCHECK), UINT(MF_CHECKED | MFT_RADIOCHECK));
    EXPECT_EQ(GetMenuState(Menu, 12, 0) & MF_CHECKED, 0u);
    EXPECT_EQ(GetMenuState(Menu, 13, 0) & MF_CHECKED, UINT(MF_CHECKED));  // outside the range
    EXPECT_FALSE(CheckMenuRadioItem(Menu, 10, 12, 13, MF_BYCOMMAND));
    DestroyMenu(Menu);
}

// An owner window whose menus are driven by a script: each WM_ENTERIDLE of the menu loop runs the
// next step, which queues input or ends the menu (the loop waits for input after WM_ENTERIDLE);
// with no step left the menu is ended.
class TMenuTest : public TUserTest {
protected:
    void SetUp() override {
        TUserTest::SetUp();
        FOwner = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(100, 100, 400, 300), nullptr,
                      [this](HWND, UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) {
                          return Owner(Msg, WParam, LParam, Result);
                      });
        FSub = CreatePopupMenu();
        AppendMenu(FSub, MF_STRING, 201, "&First");
        AppendMenu(FSub, MF_STRING, 202, "&Second");
        FMenu = CreatePopupMenu();
        AppendMenu(FMenu, MF_STRING, 101, "&Open\tCtrl+O");
        AppendMenu(FMenu, MF_SEPARATOR, 0, nullptr);
        AppendMenu(FMenu, MF_STRING, 102, "&Save");
        AppendMenu(FMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(FSub), "&Recent");
        AppendMenu(FMenu, MF_STRING | MF_GRAYED, 104, "&Print");
    }
    void TearDown() override {
        if (IsMenu(FMenu)) DestroyMenu(FMenu);
        TUserTest::TearDown();
    }

    bool Owner(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) {
        switch (Msg) {
            case WM_ENTERIDLE:
                if (FStep < FSteps.size()) FSteps[FStep++]();
                else EndMenu();
                return true;
            case WM_MENUCHAR:
                Result = FMenuChar;
                return true;
            case WM_COMMAND:
                FCommands.push_back({Msg, WParam});
                return false;
            case WM_SYSCOMMAND:  // the menus' own commands go on to DefWindowProc; SC_CLOSE would end the test
                if (WParam != SC_CLOSE) return false;
                FCommands.push_back({Msg, WParam});
                return true;
            case WM_MEASUREITEM: {
                auto* Mis = reinterpret_cast<MEASUREITEMSTRUCT*>(LParam);
                FOwnerDraw.push_back({Msg, Mis->itemData, 0});
                Mis->itemWidth = 120;
                Mis->itemHeight = UINT(Mis->itemData * 4);
                return true;
            }
            case WM_DRAWITEM: {
                auto* Dis = reinterpret_cast<DRAWITEMSTRUCT*>(LParam);
                FOwnerDraw.push_back({Msg, Dis->itemData, Dis->itemState});
                return true;
            }
            case WM_ENTERMENULOOP: case WM_EXITMENULOOP: case WM_INITMENU: case WM_INITMENUPOPUP:
            case WM_UNINITMENUPOPUP:
                FNotes.push_back({Msg, WParam});
                return false;
            case WM_MENUSELECT:
                FNotes.push_back({Msg, LOWORD(WParam)});
                return false;
        }
        return false;
    }

    UINT Track(UINT Flags = TPM_RETURNCMD, HMENU Menu = nullptr) {
        return UINT(TrackPopupMenu(Menu ? Menu : FMenu, Flags, 150, 150, 0, FOwner, nullptr));
    }
    POINT ItemCenter(HMENU Menu, UINT Position) {
        RECT R{};
        EXPECT_TRUE(GetMenuItemRect(FOwner, Menu, Position, &R));
        return Center(R);
    }

    struct TNote {
        UINT Msg;
        WPARAM Value;
        bool operator==(const TNote&) const = default;
    };
    struct TOwnerDraw {
        UINT Msg;
        ULONG_PTR Data;
        UINT State;
        bool operator==(const TOwnerDraw&) const = default;
    };
    HWND FOwner = nullptr;
    HMENU FMenu = nullptr, FSub = nullptr;
    std::vector<std::function<void()>> FSteps;
    size_t FStep = 0;
    LRESULT FMenuChar = 0;
    std::vector<TNote> FCommands, FNotes;
    std::vector<TOwnerDraw> FOwnerDraw;
};

TEST_F(TMenuTest, ChosenCommandIsPostedAfterTheOwnerHeardTheLoop) {
    FSteps = {[] { InjectKeys({VK_DOWN, VK_DOWN, VK_RETURN}); }};
    EXPECT_EQ(Track(0), 1u);
    EXPECT_TRUE(FCommands.empty());  // posted, not sent
    ProcessPendingMessages();
    EXPECT_EQ(FCommands, (std::vector<TNote>{{WM_COMMAND, 102}}));
    auto Menu = reinterpret_cast<WPARAM>(FMenu);
    EXPECT_EQ(FNotes, (std::vector<TNote>{{WM_ENTERMENULOOP, TRUE},
                                          {WM_INITMENU, Menu},
                                          {WM_INITMENUPOPUP, Menu},
                                          {WM_MENUSELECT, 101},
                                          {WM_MENUSELECT, 102},  // the separator is passed over
                                          {WM_UNINITMENUPOPUP, Menu},
                                          {WM_MENUSELECT, 0},
                                          {WM_EXITMENULOOP, TRUE}}));
}

TEST_F(TMenuTest, KeyboardNavigation) {
    struct TCase {
        std::vector<int> Keys;
        UINT Command;
    } Cases[] = {
        {{VK_UP, VK_RETURN}, 0},                    // wraps to the disabled last item
        {{VK_END, VK_UP, VK_RIGHT, VK_DOWN, VK_RETURN}, 202},
        {{VK_UP, VK_UP, VK_RETURN, VK_RETURN}, 201},  // Return opens the sub-menu on its first item
        {{VK_UP, VK_UP, VK_RIGHT, VK_LEFT, VK_UP, VK_RETURN}, 102},
        {{VK_END, VK_HOME, VK_RETURN}, 101},
        {{'S'}, 102},
        {{'R', 'S'}, 202},
        {{VK_DOWN, VK_ESCAPE}, 0},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(testing::PrintToString(C.Keys));
        FStep = 0;
        FSteps = {[&] {
            for (int K : C.Keys) InjectKeys({K});
        }};
        EXPECT_EQ(Track(), C.Command);
        ProcessPendingMessages();
        EXPECT_TRUE(FCommands.empty());  // TPM_RETURNCMD posts nothing
    }
}

TEST_F(TMenuTest, UnknownCharacterAsksTheOwner) {
    struct TCase {
        LRESULT Answer;
        UINT Command;
    } Cases[] = {{MAKELRESULT(2, MNC_EXECUTE), 102}, {MAKELRESULT(0, MNC_CLOSE), 0}, {MAKELRESULT(0, MNC_SELECT), 0}};
    for (const TCase& C : Cases) {
        FStep = 0;
        FMenuChar = C.Answer;
        FSteps = {[] { InjectKeys({'Z'}); }};
        UINT Beeps = MessageBeepCount();
        EXPECT_EQ(Track(), C.Command);
        EXPECT_EQ(MessageBeepCount(), Beeps);
    }
    FStep = 0;
    FMenuChar = 0;  // MNC_IGNORE beeps and stays
    FSteps = {[] { InjectKeys({'Z'}); }, [] { InjectKeys({'O'}); }};
    UINT Beeps = MessageBeepCount();
    EXPECT_EQ(Track(), 101u);
    EXPECT_EQ(MessageBeepCount(), Beeps + 1);
}

TEST_F(TMenuTest, MouseOpensSubMenusAndChoosesWithTheButtonsTheFlagsAllow) {
    FSteps = {[&] { InjectMouseMove(ItemCenter(FMenu, 3)); },
              [&] { InjectClick(ItemCenter(FSub, 1)); }};
    EXPECT_EQ(Track(), 202u);

    // A click on the disabled item or a separator leaves the menu open.
    FStep = 0;
    FSteps = {[&] { InjectClick(ItemCenter(FMenu, 4)); }, [&] { InjectClick(ItemCenter(FMenu, 1)); },
              [&] { InjectClick(ItemCenter(FMenu, 0)); }};
    EXPECT_EQ(Track(), 101u);

    for (UINT Flags : {TPM_LEFTBUTTON, TPM_RIGHTBUTTON}) {
        FStep = 0;
        FSteps = {[&] { InjectClick(ItemCenter(FMenu, 2), VK_RBUTTON); }};
        EXPECT_EQ(Track(TPM_RETURNCMD | Flags), Flags == TPM_RIGHTBUTTON ? 102u : 0u);
    }
}

TEST_F(TMenuTest, ClickOutsideClosesTheMenuAndReachesTheWindowUnderThePointer) {
    std::vector<UINT> Heard;
    HWND Other = Make(WS_POPUP | WS_VISIBLE, Bounds(700, 100, 200, 200), nullptr,
                      [&](HWND, UINT Msg, WPARAM, LPARAM, LRESULT&) {
                          if (Msg == WM_LBUTTONDOWN || Msg == WM_LBUTTONUP) Heard.push_back(Msg);
                          return false;
                      });
    HWND Popup = nullptr;
    FSteps = {[&] {
        Popup = WindowFromPoint(ItemCenter(FMenu, 0));
        InjectClick(ClientPoint(Other, 50, 50));
    }};
    EXPECT_EQ(Track(), 0u);
    EXPECT_FALSE(IsWindow(Popup));
    EXPECT_TRUE(Heard.empty());
    ProcessPendingMessages();
    EXPECT_EQ(Heard, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

std::vector<int> FilterCodes;
std::vector<WPARAM> FilterSelects;
LRESULT EatReturn(int Code, WPARAM, LPARAM LParam) {
    auto* Msg = reinterpret_cast<MSG*>(LParam);
    FilterCodes.push_back(Code);
    if (Msg->message == WM_MENUSELECT) FilterSelects.push_back(Msg->wParam);
    return Msg->message == WM_KEYDOWN && Msg->wParam == VK_RETURN;
}

// The selections the loop notifies its owner of, and its closing, pass the filter too.
TEST_F(TMenuTest, MessageFilterHookSeesAndMayEatTheLoopsMessages) {
    HHOOK Hook = SetWindowsHookEx(WH_MSGFILTER, EatReturn, nullptr, GetCurrentThreadId());
    FilterCodes.clear();
    FilterSelects.clear();
    FSteps = {[] { InjectKeys({VK_DOWN, VK_RETURN}); }};
    EXPECT_EQ(Track(), 0u);
    UnhookWindowsHookEx(Hook);
    ASSERT_FALSE(FilterCodes.empty());
    EXPECT_EQ(std::count(FilterCodes.begin(), FilterCodes.end(), MSGF_MENU), std::ptrdiff_t(FilterCodes.size()));
    ASSERT_EQ(FilterSelects.size(), 2u);
    EXPECT_NE(HIWORD(FilterSelects[0]), 0xFFFF);
    EXPECT_EQ(FilterSelects[1], MAKEWPARAM(0, 0xFFFF));
}

TEST_F(TMenuTest, EndMenuARecursiveTrackAndADestroyedMenuEndTheLoop) {
    BOOL Nested = TRUE;
    FSteps = {[&] {
        Nested = TrackPopupMenu(FSub, TPM_RETURNCMD, 10, 10, 0, FOwner, nullptr);
        EndMenu();
    }};
    EXPECT_EQ(Track(), 0u);
    EXPECT_FALSE(Nested);
    EXPECT_FALSE(EndMenu());  // no menu now

    // An owner that destroys the open menu ends the loop.
    FStep = 0;
    FSteps = {[&] { DestroyMenu(FMenu); }};
    EXPECT_EQ(Track(), 0u);
    EXPECT_FALSE(IsMenu(FSub));
}

TEST_F(TMenuTest, OwnerDrawnItemsAreMeasuredThenDrawnWithTheirState) {
    HMENU Menu = CreatePopupMenu();
    AppendMenu(Menu, MF_OWNERDRAW, 1, reinterpret_cast<LPCSTR>(ULONG_PTR(7)));
    AppendMenu(Menu, MF_OWNERDRAW | MF_CHECKED, 2, reinterpret_cast<LPCSTR>(ULONG_PTR(5)));
    RECT First{}, Second{};
    FSteps = {[&] {
                  GetMenuItemRect(FOwner, Menu, 0, &First);
                  GetMenuItemRect(FOwner, Menu, 1, &Second);
                  FOwnerDraw.push_back({WM_NULL, 0, 0});
                  InjectMouseMove(Center(Second));
              },
              [&] { InjectClick(Center(Second)); }};
    EXPECT_EQ(Track(TPM_RETURNCMD, Menu), 2u);
    EXPECT_EQ(First.Width(), 120);
    EXPECT_EQ(First.Height(), 28);
    EXPECT_EQ(Second.Height(), 20);
    EXPECT_EQ(First.Bottom, Second.Top);
    EXPECT_EQ(FOwnerDraw, (std::vector<TOwnerDraw>{{WM_MEASUREITEM, 7, 0},
                                                    {WM_MEASUREITEM, 5, 0},
                                                    {WM_DRAWITEM, 7, 0},
                                                    {WM_DRAWITEM, 5, ODS_CHECKED},
                                                    {WM_NULL, 0, 0},
                                                    {WM_DRAWITEM, 7, 0},
                                                    {WM_DRAWITEM, 5, ODS_CHECKED | ODS_SELECTED}}));
    DestroyMenu(Menu);
}

TEST_F(TMenuTest, PopupShowsTheSelectionAndDisabledItems) {
    COLORREF Selected = 0, Plain = 0, Disabled = 0;
    FSteps = {[] { InjectKeys({VK_DOWN}); },
              [&] {
                  RECT Open, Save, Print;
                  GetMenuItemRect(FOwner, FMenu, 0, &Open);
                  GetMenuItemRect(FOwner, FMenu, 2, &Save);
                  GetMenuItemRect(FOwner, FMenu, 4, &Print);
                  HWND Popup = WindowFromPoint(Center(Open));
                  RECT Window;
                  GetWindowRect(Popup, &Window);
                  auto Pixel = [&](const RECT& R, int X, int Y) { return WindowPixel(Popup, R.Left + X - Window.Left, R.Top + Y - Window.Top); };
                  Selected = Pixel(Open, 1, 1);
                  Plain = Pixel(Save, 1, 1);
                  // Somewhere in the disabled caption the grey text shows.
                  for (int X = 20; X < Print.Width() && !Disabled; ++X)
                      for (int Y = 2; Y < Print.Height() - 2; ++Y)
                          if (Pixel(Print, X, Y) == GetSysColor(COLOR_GRAYTEXT)) Disabled = 1;
                  EndMenu();
              }};
    Track();
    EXPECT_EQ(Selected, GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(Plain, GetSysColor(COLOR_MENU));
    EXPECT_TRUE(Disabled);
}

TEST_F(TMenuTest, SystemMenuChoicesArriveAsSystemCommands) {
    HMENU System = GetSystemMenu(FOwner, FALSE);
    ASSERT_TRUE(System);
    EXPECT_EQ(GetSystemMenu(FOwner, FALSE), System);
    EXPECT_EQ(GetMenuItemCount(System), 7);
    EXPECT_EQ(GetMenuDefaultItem(System, FALSE, 0), UINT(SC_CLOSE));
    EXPECT_EQ(GetMenuState(System, UINT(SC_RESTORE), MF_BYCOMMAND), UINT(MF_GRAYED));
    FSteps = {[] { InjectKeys({'C'}); }};
    EXPECT_TRUE(Track(0, System));
    ProcessPendingMessages();
    EXPECT_EQ(FCommands, (std::vector<TNote>{{WM_SYSCOMMAND, SC_CLOSE}}));
    EXPECT_EQ(GetSystemMenu(FOwner, TRUE), nullptr);
    EXPECT_FALSE(IsMenu(System));
}

// A right click on the caption and Alt+Space open the system menu, its commands enabled as the
// window is when it opens, not as it was when the menu was made.
TEST_F(TMenuTest, RightClickOnTheCaptionAndAltSpaceOpenTheSystemMenuAsTheWindowIs) {
    HMENU System = GetSystemMenu(FOwner, FALSE);
    std::vector<std::pair<bool, bool>> Seen;  // Restore and Maximize enabled, each time it opened
    const auto Note = [&] {
        const auto Enabled = [&](int Id) { return !(GetMenuState(System, UINT(Id), MF_BYCOMMAND) & MF_GRAYED); };
        Seen.push_back({Enabled(SC_RESTORE), Enabled(SC_MAXIMIZE)});
    };
    FSteps = {[&] { Note(); InjectKeys({'R'}); }, [&] { Note(); InjectKeys({VK_ESCAPE}); }};
    ShowWindow(FOwner, SW_MAXIMIZE);
    SetActiveWindow(FOwner);
    RECT R;
    GetWindowRect(FOwner, &R);
    POINT Caption{(R.Left + R.Right) / 2, R.Top};
    while (Caption.Y < R.Bottom && SendMessage(FOwner, WM_NCHITTEST, 0, MAKELPARAM(Caption.X, Caption.Y)) != HTCAPTION)
        ++Caption.Y;
    InjectClick(Caption, VK_RBUTTON);
    ProcessPendingMessages();
    EXPECT_FALSE(IsZoomed(FOwner)) << "Restore chosen";
    InjectKey(VK_MENU, true);
    InjectKey(VK_SPACE, true);
    InjectKey(VK_SPACE, false);
    InjectKey(VK_MENU, false);
    ProcessPendingMessages();
    EXPECT_EQ(Seen, (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}}));
}

class TMenuBarTest : public TMenuTest {
protected:
    void SetUp() override {
        TMenuTest::SetUp();
        FBar = CreateMenu();
        FFile = CreatePopupMenu();
        AppendMenu(FFile, MF_STRING, 301, "&Open");
        AppendMenu(FFile, MF_STRING, 302, "E&xit");
        FEdit = CreatePopupMenu();
        AppendMenu(FEdit, MF_STRING, 401, "&Copy");
        AppendMenu(FBar, MF_POPUP, reinterpret_cast<UINT_PTR>(FFile), "&File");
        AppendMenu(FBar, MF_POPUP, reinterpret_cast<UINT_PTR>(FEdit), "&Edit");
    }
    HMENU FBar = nullptr, FFile = nullptr, FEdit = nullptr;
};

TEST_F(TMenuBarTest, BarTakesItsRowsFromTheClientAreaAndAnswersHtMenu) {
    RECT Before, After;
    GetClientRect(FOwner, &Before);
    ASSERT_TRUE(SetMenu(FOwner, FBar));
    EXPECT_EQ(GetMenu(FOwner), FBar);
    GetClientRect(FOwner, &After);
    EXPECT_EQ(Before.Height() - After.Height(), GetSystemMetrics(SM_CYMENU));
    RECT File;
    ASSERT_TRUE(GetMenuItemRect(FOwner, FBar, 0, &File));
    POINT ClientTop = ClientPoint(FOwner, 0, 0);
    EXPECT_LE(File.Bottom, ClientTop.Y);
    POINT P = Center(File);
    EXPECT_EQ(SendMessage(FOwner, WM_NCHITTEST, 0, MAKELPARAM(P.X, P.Y)), HTMENU);
    EXPECT_EQ(MenuItemFromPoint(FOwner, FBar, P), 0);
    RECT Window;
    GetWindowRect(FOwner, &Window);
    ProcessPendingMessages();
    EXPECT_EQ(WindowPixel(FOwner, File.Left + 1 - Window.Left, File.Top + 1 - Window.Top), GetSysColor(COLOR_MENUBAR));

    // The menu goes with the window.
    DestroyWindow(FOwner);
    EXPECT_FALSE(IsMenu(FBar));
    EXPECT_FALSE(IsMenu(FFile));
}

TEST_F(TMenuBarTest, MouseOnTheBarOpensDropDownsThatFollowIt) {
    SetMenu(FOwner, FBar);
    RECT File, Edit, Window;
    GetMenuItemRect(FOwner, FBar, 0, &File);
    GetMenuItemRect(FOwner, FBar, 1, &Edit);
    GetWindowRect(FOwner, &Window);
    COLORREF Hilite = 0;
    FSteps = {[&] {
                  Hilite = WindowPixel(FOwner, File.Left + 1 - Window.Left, File.Top + 1 - Window.Top);
                  InjectMouseMove(Center(Edit));
              },
              [&] { InjectClick(ItemCenter(FEdit, 0)); }};
    InjectClick(Center(File));
    ProcessPendingMessages();
    EXPECT_EQ(Hilite, GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(FCommands, (std::vector<TNote>{{WM_COMMAND, 401}}));
    std::vector<TNote> Popups;
    for (const TNote& N : FNotes)
        if (N.Msg == WM_INITMENUPOPUP || N.Msg == WM_ENTERMENULOOP) Popups.push_back(N);
    EXPECT_EQ(Popups, (std::vector<TNote>{{WM_ENTERMENULOOP, FALSE},
                                          {WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(FFile)},
                                          {WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(FEdit)}}));
    // The bar shows no selection afterwards.
    EXPECT_EQ(WindowPixel(FOwner, File.Left + 1 - Window.Left, File.Top + 1 - Window.Top), GetSysColor(COLOR_MENUBAR));
}

TEST_F(TMenuBarTest, KeyboardOpensTheBar) {
    SetMenu(FOwner, FBar);
    struct TCase {
        std::vector<int> Start;
        std::vector<int> Then;
        UINT Command;
    } Cases[] = {
        {{VK_MENU, 'E'}, {VK_RETURN}, 401},
        {{VK_MENU, 'F'}, {'X'}, 302},
        {{VK_F10}, {VK_RIGHT, VK_RETURN}, 401},
        {{VK_F10}, {VK_DOWN, VK_DOWN, VK_RETURN}, 302},
        {{VK_MENU, 'F'}, {VK_ESCAPE, VK_ESCAPE}, 0},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(testing::PrintToString(C.Then));
        FStep = 0;
        FCommands.clear();
        FSteps = {[&] {
            for (int K : C.Then) InjectKeys({K});
        }};
        for (int K : C.Start) InjectKey(K, true);
        for (auto It = C.Start.rbegin(); It != C.Start.rend(); ++It) InjectKey(*It, false);
        ProcessPendingMessages();
        EXPECT_EQ(FCommands, (C.Command ? std::vector<TNote>{{WM_COMMAND, C.Command}} : std::vector<TNote>{}));
    }
}

}  // namespace
