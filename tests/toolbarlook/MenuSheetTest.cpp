// A sheet of the Office menus written into the build folder, to look at: the drawing routines,
// then for the default styler and two hand-set ones a popup menu (every item state, side bar,
// notes, shortcuts, an open sub-menu) and a main menu with its drop-down open.
#include "platform/forms/ImgList.h"
#include "tests/toolbarlook/MenuLoopFixture.h"

namespace {

using VazMenus::TGradientDirection;
using VazMenus::TGradientType;

constexpr Integer Column = 330, Row = 260, MainTop = 110 + 2 * Row;

class MenuSheet : public TMenuLoopTest {
protected:
    MenuSheet() : Sheet(std::make_unique<TDrawSurface>(3 * Column, MainTop + 220)) {}

    // The window as it shows, at (X, Y) of the sheet.
    void Copy(HWND Wnd, Integer X, Integer Y, Integer Height = 0) {
        const RECT R = WindowRect(Wnd);
        HDC From = GetWindowDC(Wnd);
        BitBlt(Sheet->DC(), X, Y, R.Width(), Height ? Height : R.Height(), From, 0, 0, SRCCOPY);
        ReleaseDC(Wnd, From);
    }
    // A menu window as it shows inside its region, its top-left corner at (X, Y).
    void CopyShown(HWND Wnd, Integer X, Integer Y) {
        const RECT R = WindowRect(Wnd);
        HRGN Shape = CreateRectRgn(0, 0, 0, 0);
        RECT Box{0, 0, R.Width(), R.Height()};
        if (GetWindowRgn(Wnd, Shape) != ERROR) GetRgnBox(Shape, &Box);
        DeleteObject(Shape);
        HDC From = GetWindowDC(Wnd);
        BitBlt(Sheet->DC(), X + Box.Left, Y + Box.Top, Box.Width(), Box.Height(), From, Box.Left, Box.Top, SRCCOPY);
        ReleaseDC(Wnd, From);
    }
    // The open menu windows, placed as on the screen relative to the first one, at (X, Y); the
    // size they take.
    TSize CopyMenus(Integer X, Integer Y) {
        std::vector<HWND> Open = MenuWindows();
        EXPECT_FALSE(Open.empty());
        if (Open.empty()) return {};
        const RECT First = WindowRect(Open.back());
        TRect All{};
        for (auto It = Open.rbegin(); It != Open.rend(); ++It) {
            TRect R = WindowRect(*It);
            CopyShown(*It, X + R.Left - First.Left, Y + R.Top - First.Top);
            OffsetRect(&R, -First.Left, -First.Top);
            UnionRect(&All, &All, &R);
        }
        return {All.Right, All.Bottom};
    }
    void Label(Integer X, Integer Y, const String& Text) {
        Sheet->Canvas()->Font()->SetColor(clBlack);
        Sheet->Canvas()->Brush()->SetStyle(TBrushStyle::bsClear);
        Sheet->Canvas()->TextOut(X, Y, Text);
    }

    void FillPopup(TVazPopupMenu& Menu) {
        Menu.SetImages(&Images);
        AddItem(Menu.Items(), "&New project", ShortCut('N', {TShiftStateItem::ssCtrl}))->SetImageIndex(0);
        AddItem(Menu.Items(), "&Open...\\nReads a project file", ShortCut('O', {TShiftStateItem::ssCtrl}))->SetImageIndex(1);
        AddItem(Menu.Items(), "-");
        AddItem(Menu.Items(), "&Word wrap")->SetChecked(true);
        auto* Radio = AddItem(Menu.Items(), "&Large icons");
        Radio->SetRadioItem(true);
        Radio->SetChecked(true);
        auto* Off = AddItem(Menu.Items(), "&Upload", ShortCut(VK_F9, {}));
        Off->SetEnabled(false);
        Off->SetImageIndex(2);
        AddItem(Menu.Items(), "&Properties")->SetDefault(true);
        auto* Recent = AddItem(Menu.Items(), "&Recent");
        AddItem(Recent, "&1 release.swp");
        AddItem(Recent, "&2 beta.swp");
    }
    void FillMain(TVazMainMenu& Menu) {
        Menu.SetImages(&Images);
        TMenuItem* File = AddItem(Menu.Items(), "&File");
        AddItem(Menu.Items(), "&Edit");
        AddItem(Menu.Items(), "&Help");
        AddItem(File, "&Save", ShortCut('S', {TShiftStateItem::ssCtrl}))->SetImageIndex(0);
        AddItem(File, "-");
        AddItem(File, "E&xit");
    }

    static void OfficeBlue(TCustomVazMenuStyler* S) {
        S->IconBar()->SetColor(0xFDEADA);
        S->IconBar()->SetColorTo(0xE4AE88);
        S->IconBar()->SetGradientDirection(TGradientDirection::gdHorizontal);
        S->Background()->SetColor(0xFFFFFF);
        S->Background()->SetColorTo(0xFAEFE6);
        S->SelectedItem()->SetColor(0xDDF7FF);
        S->SelectedItem()->SetColorTo(0x9BE1FE);
        S->SelectedItem()->SetColorMirror(0x6CD0FF);
        S->SelectedItem()->SetColorMirrorTo(0xA1E3FF);
        S->SelectedItem()->SetBorderColor(0x3C8BDB);
        S->Separator()->SetColor(0xC5C5C5);
        S->Separator()->SetColorTo(0xFFFFFF);
        S->Separator()->SetGradientType(TGradientType::gtBoth);
        S->Separator()->SetGradientWidth(60);
        S->SideBar()->SetVisible(true);
        S->SideBar()->SetVisibleIn(TSideBarVisibleIn::viAnyLevel);
        S->SideBar()->SetCaption("Shipwright");
        S->SideBar()->Background()->SetColor(0x8B4513);
        S->SideBar()->Background()->SetColorTo(0xE4AE88);
        S->SideBar()->Font()->SetColor(clWhite);
        S->SideBar()->Font()->SetStyle({TFontStyle::fsBold});
        S->SideBar()->SetSplitterColor(0x8B4513);
        S->RootItem()->SetColor(0xFFEFE3);
        S->RootItem()->SetColorTo(0xFFD2AF);
        S->SetMenuBorderColor(0x8B4513);
    }
    static void Graphite(TCustomVazMenuStyler* S) {
        S->IconBar()->SetColor(0x505050);
        S->IconBar()->SetColorTo(0x303030);
        S->IconBar()->SetGradientDirection(TGradientDirection::gdVertical);
        S->IconBar()->SetCheckColor(0x40A040);
        S->IconBar()->SetRadioColor(0x40A040);
        S->Background()->SetColor(0xF0F0F0);
        S->Background()->SetColorTo(0xC8C8C8);
        S->Background()->SetGradientDirection(TGradientDirection::gdVertical);
        S->SelectedItem()->SetColor(0xB0E0B0);
        S->SelectedItem()->SetColorTo(0x70C070);
        S->SelectedItem()->SetBorderColor(0x207020);
        S->Separator()->SetColor(0x404040);
        S->Separator()->SetWidth(2);
        S->SetUseSystemFont(false);
        S->Font()->SetName("Liberation Serif");
        S->Font()->SetHeight(-13);
        // The hot item has a font of its own: the same face, so hovering keeps the look's face.
        S->SelectedItem()->SetUseSystemFont(false);
        S->SelectedItem()->SetFont(S->Font());
        S->NotesFont()->SetColor(0x206020);
        S->RootItem()->SetColor(0x505050);
        S->RootItem()->SetColorTo(0x303030);
        S->RootItem()->SetUseSystemFont(false);
        S->RootItem()->Font()->SetColor(clWhite);
        S->SetMenuBorderColor(0x202020);
    }

    void DrawRoutines() {
        TCanvas* C = Sheet->Canvas();
        MenuGradientFill(nullptr, C, {10, 20, 70, 80}, TGradientDirection::gdVertical, 0xFFE0C0, 0x804000);
        MenuGradientFill(nullptr, C, {80, 20, 140, 80}, TGradientDirection::gdHorizontal, 0xC0FFC0, 0x008000);
        MenuMirrorBox(C, {150, 20, 210, 80}, true, 0xDDF7FF, 0x9BE1FE, 0x6CD0FF, 0xA1E3FF, TGradientDirection::gdVertical,
                      0x3C8BDB);
        const TGradientType Types[] = {TGradientType::gtLeft, TGradientType::gtRight, TGradientType::gtBoth};
        for (Integer I = 0; I < 3; ++I) {
            MenuGradientLine(C, {220, 25 + I * 20, 420, 29 + I * 20}, 0x0000C0, 0xFFFFFF, TGradientDirection::gdHorizontal,
                             Types[I], 80, 0);
            MenuGradientLine(C, {440 + I * 20, 20, 444 + I * 20, 80}, 0x0000C0, 0xFFFFFF, TGradientDirection::gdVertical,
                             Types[I], 20, 0);
        }
        MenuGradientSlice(C, {520, 20, 580, 80}, {520, 20, 580, 50}, TGradientDirection::gdVertical, clBlack, clWhite);
        MenuGradientSlice(C, {520, 20, 580, 80}, {520, 50, 580, 80}, TGradientDirection::gdVertical, clBlack, clWhite);
        HFONT Rotated = CreateRotatedMenuFont(C->Font(), 90);
        HGDIOBJ Old = SelectObject(C->Handle(), Rotated);
        SetBkMode(C->Handle(), TRANSPARENT);
        TextOut(C->Handle(), 600, 80, "Rotated", 7);
        SelectObject(C->Handle(), Old);
        DeleteObject(Rotated);
        Label(10, 2, "Gradients, mirror box, fading lines, slices, rotated text");
    }

    // Three round icons of 16 pixels.
    void MakeImages() {
        Images.SetSize(16, 16);
        TBitmap Icon(16, 16);
        for (TColor C : {TColor(0x2080E0), TColor(0x30A030), TColor(0x3030C0)}) {
            Icon.Canvas()->Brush()->SetColor(clFuchsia);
            Icon.Canvas()->FillRect({0, 0, 16, 16});
            Icon.Canvas()->Brush()->SetColor(C);
            Icon.Canvas()->Ellipse(1, 1, 15, 15);
            Images.AddMasked(&Icon, clFuchsia);
        }
    }

    TImageList Images{nullptr};
    std::unique_ptr<TDrawSurface> Sheet;
};

TEST_F(MenuSheet, RoutinesPopupsAndMainMenus) {
    MakeImages();
    DrawRoutines();
    using TLook = void (*)(TCustomVazMenuStyler*);
    const std::pair<const char*, TLook> Looks[] = {
        {"Default styler", [](TCustomVazMenuStyler*) {}}, {"Office blue", OfficeBlue}, {"Graphite", Graphite}};
    for (Integer I = 0; I < 3; ++I) {
        const Integer X = I * Column + 10;
        Label(X, 90, Looks[I].first);
        {
            TVazPopupMenu Popup(nullptr);
            Looks[I].second(Popup.GetCurrentMenuStyler());
            FillPopup(Popup);
            // The hot item on "Open", then the last one with its sub-menu open.
            Script({[&] { Keys({VK_DOWN, VK_DOWN}); }, [&] { CopyMenus(X, 110); }});
            Popup.Popup(300, 200);
            Script({[&] { Keys({VK_UP, VK_RIGHT}); }, [&] { CopyMenus(X, 110 + Row); }});
            Popup.Popup(300, 200);
        }
        auto* Main = new TVazMainMenu(Form.get());
        Looks[I].second(Main->GetCurrentMenuStyler());
        // Built in code, the items are hooked when the update ends (loading from a form file
        // hooks them in Loaded).
        Main->BeginUpdate();
        FillMain(*Main);
        Main->EndUpdate();
        Form->SetMenu(Main);
        ProcessPendingMessages();
        // The bar with "Edit" hot, then with "File" open.
        RECT Bar;
        GetMenuItemRect(Form->Handle(), Main->Handle(), 1, &Bar);
        TestMouseMove({(Bar.Left + Bar.Right) / 2, (Bar.Top + Bar.Bottom) / 2});
        ProcessPendingMessages();
        const RECT FormRect = WindowRect(Form->Handle());
        Copy(Form->Handle(), X, MainTop, Bar.Bottom - FormRect.Top + 2);
        Script({[&] {
            const RECT F = WindowRect(Form->Handle());
            Copy(Form->Handle(), X, MainTop + 40, Bar.Bottom - F.Top + 2);
            const std::vector<HWND> Open = MenuWindows();
            ASSERT_EQ(Open.size(), 1u);
            const RECT R = WindowRect(Open[0]);
            CopyShown(Open[0], X + R.Left - F.Left, MainTop + 40 + R.Top - F.Top);
        }});
        SendMessage(Form->Handle(), WM_SYSCOMMAND, SC_KEYMENU, 'f');
        Form->SetMenu(nullptr);
        delete Main;
    }
    ASSERT_TRUE(GdiWritePng(Sheet->Bitmap.Handle(), SHIPWRIGHT_BINARY_DIR "/toolbarlook-menus.png"));
}

// The popup of each look at 96, 144 and 192 dpi, the hot item on the noted "Open": the last look
// draws its text through GDI+.
TEST_F(MenuSheet, PopupsAtEveryResolution) {
    Sheet = std::make_unique<TDrawSurface>(1800, 1700);
    MakeImages();
    using TLook = void (*)(TCustomVazMenuStyler*);
    const std::pair<const char*, TLook> Looks[] = {
        {"Default styler", [](TCustomVazMenuStyler*) {}},
        {"Office blue", OfficeBlue},
        {"Graphite, smoothed", [](TCustomVazMenuStyler* S) {
             Graphite(S);
             S->SetAntiAlias(TAntiAlias::aaAntiAlias);
         }}};
    Integer Y = 10;
    for (const int Dpi : {96, 144, 192}) {
        const TMenuScreenAt Resolution(Dpi);
        Label(10, Y, std::to_string(Dpi) + " dpi");
        Integer X = 10, RowHeight = 0;
        for (const auto& [Name, Look] : Looks) {
            Label(X, Y + 20, Name);
            TVazPopupMenu Popup(nullptr);
            Look(Popup.GetCurrentMenuStyler());
            FillPopup(Popup);
            TSize Copied;
            Script({[&] { Keys({VK_DOWN, VK_DOWN}); }, [&] { Copied = CopyMenus(X, Y + 40); }});
            Popup.Popup(300, 200);
            X += Copied.cx + 20;
            RowHeight = std::max(RowHeight, Copied.cy);
        }
        Y += RowHeight + 50;
    }
    ASSERT_TRUE(GdiWritePng(Sheet->Bitmap.Handle(), SHIPWRIGHT_BINARY_DIR "/toolbarlook-menus-dpi.png"));
}

}  // namespace
