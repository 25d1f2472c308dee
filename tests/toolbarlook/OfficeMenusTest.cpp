#include "platform/forms/ExtCtrls.h"
#include "tests/toolbarlook/MenuLoopFixture.h"

namespace {

using enum TPopupAlignment;

class OfficeMenus : public TMenuLoopTest {};

// Where the framework is asked to pop the menu up, for a first item 150 pixels wide at scale 1.
TEST_F(OfficeMenus, PopupKeepsTheFirstColumnClearOfTheArrowMargin) {
    SetScreenBounds({0, 0, 1920, 1080}, {0, 0, 1920, 1040});
    const struct {
        TPopupAlignment Alignment;
        Integer X, Expected;
    } Cases[] = {
        {paRight, 500, 517}, {paRight, 100, 100}, {paLeft, 1800, 1817}, {paLeft, 500, 500}, {paCenter, 1919, 1919},
        {paCenter, 500, 508},
    };
    for (const auto& C : Cases) {
        TVazPopupMenu Menu(nullptr);
        AddItem(Menu.Items(), "First")->OnMeasureItem = [](TObject*, TCanvas*, Integer& W, Integer&) { W = 150; };
        Menu.SetAlignment(C.Alignment);
        int Closed = 0;
        Menu.OnClose = [&](TObject*) { ++Closed; };
        Script({});
        Menu.Popup(C.X, 300);
        EXPECT_EQ(Menu.PopupPoint().X, C.Expected) << C.X;
        EXPECT_EQ(Closed, 1);
    }
}

TEST_F(OfficeMenus, PopupAtControlPositions) {
    auto* Box = Add<TPanel>(30, 40, 100, 30);
    const TPoint O = Box->ClientToScreen({0, 0});
    const struct {
        TPopopControlPosition Position;
        TPoint Expected;
    } Cases[] = {
        {TPopopControlPosition::pcpBottomLeft, {O.X + 5, O.Y + 30 - 2}},
        {TPopopControlPosition::pcpBottomRight, {O.X + 100 + 5, O.Y + 30 - 2}},
        {TPopopControlPosition::pcbTopLeft, {O.X + 5, O.Y - 2}},
        {TPopopControlPosition::pcpTopRight, {O.X + 100 + 5, O.Y - 2}},
        {TPopopControlPosition::pcpCenter, {O.X + 50 + 5, O.Y + 15 - 2}},
    };
    TVazPopupMenu Menu(nullptr);
    AddItem(Menu.Items(), "First");
    for (const auto& C : Cases) {
        Script({});
        Menu.PopupAtControl(Box, C.Position, 5, -2);
        EXPECT_EQ(Menu.PopupPoint(), C.Expected) << int(C.Position);
    }
}

TEST_F(OfficeMenus, ItemsAreHookedUnlessTheApplicationDrawsThem) {
    TVazPopupMenu Menu(nullptr);
    EXPECT_TRUE(Menu.OwnerDraw());
    auto* Own = new TMenuItem(nullptr);
    Own->OnDrawItem = [](TObject*, TCanvas*, const TRect&, bool) {};
    Menu.Items()->Add(Own);
    auto* Plain = AddItem(Menu.Items(), "Plain");
    EXPECT_TRUE(Own->OnMeasureItem) << "still measured by the engine";
    EXPECT_FALSE(Own->OnAdvancedDrawItem);
    EXPECT_TRUE(Plain->OnMeasureItem && Plain->OnAdvancedDrawItem);

    // Items added inside an update bracket are hooked when it ends, also by an unmatched end.
    Menu.BeginUpdate();
    auto* Late = AddItem(Menu.Items(), "Late");
    EXPECT_TRUE(Menu.MenuUpdating());
    EXPECT_FALSE(Late->OnAdvancedDrawItem);
    Menu.EndUpdate();
    Menu.EndUpdate();
    EXPECT_FALSE(Menu.MenuUpdating());
    EXPECT_TRUE(Late->OnAdvancedDrawItem);
    Menu.BeginUpdate();
    EXPECT_TRUE(Menu.MenuUpdating());
    Menu.EndUpdate();
    EXPECT_FALSE(Menu.MenuUpdating()) << "the count stayed at 0";

    EXPECT_EQ(Menu.Version(), "2.6.5.13");
    Menu.SetVersion("1.0");
    EXPECT_EQ(Menu.Version(), "2.6.5.13");
}

TEST_F(OfficeMenus, ExternalStylerReplacesTheInternalOneUntilItGoes) {
    TVazMainMenu Menu(nullptr);
    TCustomVazMenuStyler* Internal = Menu.GetCurrentMenuStyler();
    EXPECT_EQ(Internal->Name(), "InternalMenuStyler");
    EXPECT_EQ(Menu.MenuStyler(), nullptr);
    auto* External = new TVazMenuStyler(nullptr);
    Menu.SetMenuStyler(External);
    EXPECT_EQ(Menu.GetCurrentMenuStyler(), External);
    EXPECT_EQ(External->Menu(), &Menu);
    delete External;
    ASSERT_NE(Menu.GetCurrentMenuStyler(), nullptr);
    EXPECT_EQ(Menu.MenuStyler(), nullptr);
    EXPECT_EQ(Menu.GetCurrentMenuStyler()->Name(), "InternalMenuStyler");
}

// An MDI frame whose Office main menu keeps the list of its children in its window menu.
TEST_F(OfficeMenus, MDIWindowListIsRebuiltOnRefresh) {
    TForm* Frame = nullptr;
    Application->CreateForm(Frame);
    Frame->SetFormStyle(TFormStyle::fsMDIForm);
    auto* Menu = new TVazMainMenu(Frame);
    AddItem(Menu->Items(), "&File");
    TMenuItem* Window = AddItem(Menu->Items(), "&Window");
    AddItem(Window, "&Cascade");
    Frame->SetMenu(Menu);
    Frame->Show();
    Menu->Refresh();
    // Without a window menu the client answers 0 and the menu stays as it was.
    EXPECT_EQ(SendMessage(Frame->ClientHandle(), WM_MDIREFRESHMENU, 0, 0), 0);
    EXPECT_EQ(Window->Count(), 1);
    Frame->SetWindowMenu(Window);
    std::vector<TForm*> Children;
    for (const char* Caption : {"b", "A", "c"}) {
        auto* Child = new TForm(Frame);
        Child->SetFormStyle(TFormStyle::fsMDIChild);
        Child->SetCaption(Caption);
        Child->Show();
        Children.push_back(Child);
    }
    ProcessPendingMessages();
    Menu->Refresh();
    const HWND Client = Frame->ClientHandle();
    ASSERT_EQ(Menu->MDIClientWindow(), Client);
    const auto List = [&] {
        std::vector<String> Captions;
        for (Integer I = 0; I < Window->Count(); ++I)
            Captions.push_back(Window->Items(I)->Caption() + (Window->Items(I)->Checked() ? "*" : ""));
        return Captions;
    };
    const std::vector<String> Expected{"&Cascade", "-", "1 A", "2 b", "3 c*"};
    EXPECT_EQ(SendMessage(Client, WM_MDIREFRESHMENU, 0, 0), reinterpret_cast<LRESULT>(Menu->Handle()));
    EXPECT_EQ(List(), Expected) << "the last child shown is active";
    SendMessage(Client, WM_MDIREFRESHMENU, 0, 0);
    EXPECT_EQ(List(), Expected) << "entries replaced, not added";

    // Choosing an entry activates its child.
    Window->Items(2)->Click();
    EXPECT_EQ(Frame->ActiveMDIChild(), Children[1]);
    SendMessage(Client, WM_MDIREFRESHMENU, 0, 0);
    EXPECT_TRUE(Window->Items(2)->Checked());
    delete Frame;
}

}  // namespace

namespace {

// A main menu's drop-down: its frame opens toward the bar item it drops from, which is drawn
// open in the root item's selected colours.
TEST_F(OfficeMenus, DropDownFrameOpensTowardItsBarItem) {
    auto* Menu = new TVazMainMenu(Form.get());
    TCustomVazMenuStyler* S = Menu->GetCurrentMenuStyler();
    S->RootItem()->SetSelectedBorderColor(TColor(RGB(200, 0, 0)));
    S->SetMenuBorderColor(TColor(RGB(0, 0, 200)));
    Menu->BeginUpdate();
    TMenuItem* File = AddItem(Menu->Items(), "&File");
    AddItem(File, "&Save");
    AddItem(File, "E&xit");
    AddItem(Menu->Items(), "&Edit");
    Menu->EndUpdate();
    Form->SetMenu(Menu);
    ProcessPendingMessages();
    Script({[&] {
        const std::vector<HWND> Open = MenuWindows();
        ASSERT_EQ(Open.size(), 1u);
        const RECT W = WindowRect(Open[0]);
        RECT Bar;
        GetMenuItemRect(Form->Handle(), Menu->Handle(), 0, &Bar);
        const Integer Middle = (Bar.Left + Bar.Right) / 2 - W.Left;
        EXPECT_EQ(WindowPixel(Open[0], Middle, 1), ColorToRGB(S->Background()->Color())) << "open toward the bar";
        EXPECT_EQ(WindowPixel(Open[0], Bar.Right - W.Left + 4, 1), RGB(0, 0, 200)) << "framed beside it";
        const RECT F = WindowRect(Form->Handle());
        EXPECT_EQ(WindowPixel(Form->Handle(), Bar.Left - F.Left, (Bar.Top + Bar.Bottom) / 2 - F.Top), RGB(200, 0, 0));
    }});
    SendMessage(Form->Handle(), WM_SYSCOMMAND, SC_KEYMENU, 'f');
    EXPECT_TRUE(ScriptDone());
    Form->SetMenu(nullptr);
    delete Menu;
}

}  // namespace

namespace {

// An MDI frame with an Office main menu ("File") whose bar band is drawn in Band, from Band
// to BandTo when BandTo is given, and a shown child with Icons; the frame is the caller's to free.
struct TMdiFrame {
    TForm* Frame = nullptr;
    TVazMainMenu* Menu = nullptr;
    TForm* Child = nullptr;

    TMdiFrame(TColor Band, TColor BandTo, TBorderIcons Icons) {
        Application->CreateForm(Frame);
        Frame->SetFormStyle(TFormStyle::fsMDIForm);
        Menu = new TVazMainMenu(Frame);
        TRootItem* Root = Menu->GetCurrentMenuStyler()->RootItem();
        Root->SetColor(Band);
        if (BandTo != clNone) Root->SetColorTo(BandTo);
        Root->SetGradientDirection(VazMenus::TGradientDirection::gdHorizontal);
        Menu->BeginUpdate();
        AddItem(AddItem(Menu->Items(), "&File"), "&Save");
        Menu->EndUpdate();
        Frame->SetMenu(Menu);
        Frame->Show();
        Child = new TForm(Frame);
        Child->SetFormStyle(TFormStyle::fsMDIChild);
        Child->SetBorderIcons(Icons);
        Child->Show();
    }
    void Maximise() {
        SendMessage(Frame->ClientHandle(), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(Child->Handle()), 0);
        ProcessPendingMessages();
    }
};

// A maximised MDI child's icon stands on the frame's bar before the first item, on the root
// item's colour.
TEST_F(OfficeMenus, MaximisedChildsIconOnTheBar) {
    const TColor Blue = TColor(RGB(0, 0, 250));
    TMdiFrame M(Blue, clNone, {TBorderIcon::biSystemMenu, TBorderIcon::biMinimize, TBorderIcon::biMaximize});
    HBITMAP Colour = CreateBitmap(32, 32, 1, 32, nullptr), Mask = CreateBitmap(32, 32, 1, 1, nullptr);
    {
        HDC DC = CreateCompatibleDC(nullptr);
        HGDIOBJ Old = SelectObject(DC, Colour);
        RECT All{0, 0, 32, 32};
        HBRUSH Red = CreateSolidBrush(RGB(250, 0, 0));
        FillRect(DC, &All, Red);
        DeleteObject(Red);
        SelectObject(DC, Old);
        DeleteDC(DC);
    }
    ICONINFO Info{TRUE, 0, 0, Mask, Colour};
    M.Child->Icon()->SetHandle(CreateIconIndirect(&Info));
    DeleteObject(Colour);
    DeleteObject(Mask);
    M.Maximise();
    WriteWindowToPng(M.Frame->Handle(), BuildFile("toolbarlook-mdi-bar.png"));

    RECT First;  // the first of the menu's own items, after the child's icon item
    ASSERT_TRUE(GetMenuItemRect(M.Frame->Handle(), M.Menu->Handle(), 1, &First));
    const RECT F = WindowRect(M.Frame->Handle());
    OffsetRect(&First, -F.Left, -F.Top);
    EXPECT_EQ(WindowPixel(M.Frame->Handle(), 5, First.Top + 1), Blue);
    EXPECT_EQ(WindowPixel(M.Frame->Handle(), First.Left - 8, First.Top + 10), RGB(250, 0, 0));
    delete M.Frame;
}

// The band ends where the maximised child's first button begins, with no strip of the bar between
// them or between the buttons, whichever buttons the child's border gives it.
TEST_F(OfficeMenus, TheBandMeetsTheMaximisedChildsButtons) {
    using enum TBorderIcon;
    const struct {
        TBorderIcons Icons;
        Integer Buttons;  // minimise, restore and close, as far as the child has them
    } Children[] = {
        {{biSystemMenu, biMinimize, biMaximize}, 3},
        {{biSystemMenu, biMinimize}, 2},
        {{biSystemMenu, biMaximize}, 2},
        {{biSystemMenu}, 1},
        {{biMinimize, biMaximize}, 0},  // no system menu, no buttons
    };
    const TColor Blue = TColor(RGB(0, 0, 250));
    const struct TScreenKept {
        std::vector<TMonitorArea> Monitors = GetMonitors();
        ~TScreenKept() { SetMonitors(Monitors); }
    } Screen;
    for (const int Dpi : {96, 144}) {
        std::vector<TMonitorArea> Scaled = Screen.Monitors;
        Scaled.front().PixelsPerInch = Dpi;
        SetMonitors(Scaled);
        for (const auto& C : Children) {
            TMdiFrame M(Blue, Blue, C.Icons);
            M.Maximise();
            const HWND W = M.Frame->Handle();
            const RECT F = WindowRect(W);
            RECT Row;
            ASSERT_TRUE(GetMenuItemRect(W, M.Menu->Handle(), 0, &Row));
            OffsetRect(&Row, -F.Left, -F.Top);
            POINT Origin{0, 0};
            ClientToScreen(W, &Origin);
            const Integer ClientRight = Origin.X - F.Left + M.Frame->ClientWidth();
            const Integer BandEnd = ClientRight - C.Buttons * GetSystemMetrics(SM_CXMENUSIZE);
            const String Case = std::to_string(Dpi) + " dpi, " + std::to_string(C.Buttons) + " buttons";
            EXPECT_EQ(WindowPixel(W, BandEnd - 1, (Row.Top + Row.Bottom) / 2), Blue) << Case;
            const auto BarOnly = [&](Integer X) {
                for (Integer Y = Row.Top; Y < Row.Bottom; ++Y)
                    if (WindowPixel(W, X, Y) != GetSysColor(COLOR_MENUBAR)) return false;
                return true;
            };
            Integer Through = BandEnd;
            while (Through < ClientRight && !BarOnly(Through)) ++Through;
            EXPECT_EQ(Through - BandEnd, ClientRight - BandEnd) << Case << ": the bar shows through this far after the band";
            delete M.Frame;
        }
    }
}

}  // namespace
