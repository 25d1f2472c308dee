// The window side of the Office menus: refreshing a menu, an MDI frame's window list kept in its
// main menu, the frame and region of the menu windows, and re-measures posted while measuring.
// Windows are subclassed through the platform's subclass chain; a menu window keeps its menu in
// its user data, which is left alone.
#include <set>

#include "platform/forms/Forms.h"
#include "platform/forms/Themes.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/user/Menu.h"
#include "toolbarlook/VazMenuUtilPrivate.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Re-measures posted while measuring

constexpr UINT WM_REMEASURE = WM_USER + 1;

std::set<TMenu*>& PendingRemeasures() {
    static std::set<TMenu*> Menus;
    return Menus;
}

HWND RemeasureWindow() {
    static HWND Wnd = nullptr;
    if (IsWindow(Wnd)) return Wnd;
    static bool Registered = false;
    if (!Registered) {
        WNDCLASSEX C;
        C.lpfnWndProc = [](HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) -> LRESULT {
            if (Msg != WM_REMEASURE) return DefWindowProc(Wnd, Msg, WParam, LParam);
            const std::set<TMenu*> Menus = std::exchange(PendingRemeasures(), {});
            for (TMenu* Menu : Menus) RefreshVazMenu(VazMenuOf(Menu), true);
            return 0;
        };
        C.lpszClassName = "TVazMenuRemeasure";
        RegisterClassEx(&C);
        Registered = true;
    }
    Wnd = CreateWindowEx(WS_EX_TOOLWINDOW, "TVazMenuRemeasure", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    return Wnd;
}

// ---------------------------------------------------------------------------------------------
// The MDI frame's window list

constexpr TShortCut WindowListMarker = 0xABCD;
constexpr Byte WindowListGroup = 205;

TForm* FrameOfClient(HWND Client) {
    const HWND Frame = GetParent(Client);
    for (Integer I = 0; I < Screen->FormCount(); ++I) {
        TCustomForm* Form = Screen->Forms(I);
        if (Form->HandleAllocated() && Form->Handle() == Frame) return dynamic_cast<TForm*>(Form);
    }
    return nullptr;
}

void WindowListClick(TObject* Sender) {
    auto* Item = static_cast<TMenuItem*>(Sender);
    auto* Main = dynamic_cast<TVazMainMenu*>(Item->GetParentMenu());
    if (!Item->Tag() || !Main || !Main->MDIClientWindow()) return;
    if (SendMessage(Main->MDIClientWindow(), WM_MDIACTIVATE, WPARAM(Item->Tag()), 0) == 0) Item->SetChecked(true);
}

// The window menu's list of the MDI children, after a marker separator: sorted by caption,
// numbered, the active one checked.
LRESULT RefreshWindowList(HWND Client) {
    TForm* Form = FrameOfClient(Client);
    auto* Menu = Form && Form->FormStyle() == TFormStyle::fsMDIForm ? dynamic_cast<TVazMainMenu*>(Form->Menu()) : nullptr;
    TMenuItem* WindowMenu = Form ? Form->WindowMenu() : nullptr;
    if (!Menu || !WindowMenu) return 0;
    Menu->BeginUpdate();
    TMenuItem* Marker = Menu->FindItem(WindowListMarker, TFindItemKind::fkShortCut);
    if (Marker && Marker->Caption() == "-" && Marker->Parent() == WindowMenu) {
        while (WindowMenu->Count() > Marker->MenuIndex() + 1) WindowMenu->Delete(WindowMenu->Count() - 1);
    } else {
        Marker = new TMenuItem(Menu);
        Marker->SetCaption("-");
        Marker->SetShortCut(WindowListMarker);
        Marker->SetAutoLineReduction(TMenuItemAutoFlag::maAutomatic);
        WindowMenu->Add(Marker);
    }
    Marker->SetVisible(Form->MDIChildCount() > 0);
    TStringList Children;
    Children.SetSorted(true);
    Children.SetDuplicates(TDuplicates::dupAccept);
    for (Integer I = 0; I < Form->MDIChildCount(); ++I) {
        TForm* Child = Form->MDIChildren(I);
        if (!Child->ComponentState().Contains(TComponentStateItem::csDestroying)) Children.AddObject(Child->Caption(), Child);
    }
    TForm* Active = Form->ActiveMDIChild();
    for (Integer N = 0; N < Children.Count(); ++N) {
        auto* Child = static_cast<TForm*>(Children.Objects(N));
        auto* Item = new TMenuItem(Menu);
        Item->SetCaption(IntToStr(N + 1) + " " + Children.Strings(N));
        Item->SetTag(Integer(reinterpret_cast<UINT_PTR>(Child->Handle())));
        Item->SetRadioItem(true);
        Item->SetGroupIndex(WindowListGroup);
        Item->SetChecked(Child == Active);
        Item->OnClick = WindowListClick;
        WindowMenu->Add(Item);
    }
    Menu->EndUpdate();
    return reinterpret_cast<LRESULT>(Menu->Handle());
}

LRESULT MDIClientSubclass(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, UINT_PTR, DWORD_PTR) {
    if (Msg == WM_MDIREFRESHMENU) return RefreshWindowList(Wnd);
    return DefSubclassProc(Wnd, Msg, WParam, LParam);
}

// ---------------------------------------------------------------------------------------------
// Menu windows

std::set<HWND>& FramedWindows() {
    static std::set<HWND> Windows;
    return Windows;
}

LRESULT MenuWindowSubclass(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, UINT_PTR, DWORD_PTR) {
    switch (Msg) {
        case WM_ERASEBKGND: return 1;
        case WM_SHOWWINDOW:
            if (!WParam) SetWindowRgn(Wnd, nullptr, FALSE);
            break;
        case WM_CLOSE:
        case WM_DESTROY: SetWindowRgn(Wnd, nullptr, FALSE); break;
        case WM_NCDESTROY:
            FramedWindows().erase(Wnd);
            RemoveWindowSubclass(Wnd, MenuWindowSubclass, 0);
            break;
    }
    return DefSubclassProc(Wnd, Msg, WParam, LParam);
}

// The place of an item among its parent's shown items.
int ShownIndex(TMenuItem* Item) {
    int Index = 0;
    for (Integer I = 0; I < Item->MenuIndex(); ++I) Index += Item->Parent()->Items(I)->Visible();
    return Index;
}

// A sub-menu opened to the right of its parent item.
bool OpenedToTheRight(TMenuItem* Item) {
    TMenuItem* Parent = Item->Parent();
    TRect First, Owner;
    if (!Parent || !Parent->Parent() || !GetMenuItemRect(nullptr, Parent->Handle(), 0, &First) ||
        !GetMenuItemRect(nullptr, Parent->Parent()->Handle(), UINT(ShownIndex(Parent)), &Owner))
        return false;
    return First.Left > Owner.Left || (First.Left == Owner.Left && First.Right > Owner.Right);
}

// Items paint in menu order, so the last shown item ends a paint of its window.
bool IsLastVisible(TMenuItem* Item) {
    TMenuItem* Parent = Item->Parent();
    for (Integer I = Parent ? Parent->Count() - 1 : -1; I >= 0; --I)
        if (Parent->Items(I)->Visible()) return Parent->Items(I) == Item;
    return false;
}

void MoveWindowBy(HWND Wnd, Integer DX, Integer DY) {
    RECT R;
    GetWindowRect(Wnd, &R);
    SetWindowPos(Wnd, nullptr, R.Left + DX, R.Top + DY, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void WidenIconBar(IVazMenu* Menu, Integer Size) {
    Menu->GetCurrentMenuStyler()->IconBar()->StoreSize(Size);
    std::set<TMenu*>& Pending = PendingRemeasures();
    if (Pending.insert(Menu->GetMenu()).second && Pending.size() == 1) PostMessage(RemeasureWindow(), WM_REMEASURE, 0, 0);
}

void ForgetRemeasure(TMenu* Menu) { PendingRemeasures().erase(Menu); }

void RefreshVazMenu(IVazMenu* Menu, bool Remeasure) {
    if (!Menu || !Menu->GetMenu()) return;
    if (Remeasure) Menu->UpdateItems();
    TCustomStyleServices* Style = StyleServices();
    if (Style->Enabled() && Style->Name() != "Windows") return;
    auto* Main = dynamic_cast<TVazMainMenu*>(Menu->GetMenu());
    if (!Main) return;
    const HWND Client = Main->MDIClientWindow();
    if (Client && Client != Main->FOldWndHandle) Main->WatchMDIClient(Client);
}

void TVazMainMenu::WatchMDIClient(HWND Client) {
    const auto Id = reinterpret_cast<UINT_PTR>(this);
    if (FOldWndHandle && IsWindow(FOldWndHandle)) RemoveWindowSubclass(FOldWndHandle, MDIClientSubclass, Id);
    FOldWndHandle = Client;
    if (Client) SetWindowSubclass(Client, MDIClientSubclass, Id, 0);
}

void FrameMenuWindow(TMenuItem* Item, TCanvas* Canvas) {
    IVazMenu* Menu = MenuOfItem(Item);
    const HWND Wnd = WindowFromDC(Canvas->Handle());
    auto* Main = dynamic_cast<TMainMenu*>(Menu->GetMenu());
    if (!Wnd || !IsWindow(Wnd) || (Main && Wnd == Main->Window()) || IsMenuBarItem(Item)) return;
    const Integer Level = MenuItemLevel(Item) + (dynamic_cast<TPopupMenu*>(Menu->GetMenu()) ? 1 : 0);
    const Integer Margin = MenuArrowMargin();
    RECT Window;
    GetWindowRect(Wnd, &Window);
    const Integer W = Window.Width(), H = Window.Height();
    if (FramedWindows().insert(Wnd).second) {
        SetWindowSubclass(Wnd, MenuWindowSubclass, 0, 0);
        // Set while the window's first paint is under way, which paints it whole: no second one.
        SetWindowRgn(Wnd, CreateRectRgn(1, 1, W - 1 - Margin, H - 1), FALSE);
        if (Level == 1) MoveWindowBy(Wnd, -1, -2);
        else if (OpenedToTheRight(Item)) MoveWindowBy(Wnd, -(Margin - 3), 0);
        else MoveWindowBy(Wnd, Margin + 3, 0);
        GetWindowRect(Wnd, &Window);
    }
    // The frame crosses the items' right ends: drawn once, after the last of them.
    if (!IsLastVisible(Item)) return;
    TCustomVazMenuStyler* Styler = Menu->GetCurrentMenuStyler();
    HDC DC = GetWindowDC(Wnd);
    TCanvas C;
    C.SetHandle(DC);
    // The frame follows the region's right edge, which cuts the arrow margin off every level.
    TRect F{1, 1, W - 1 - Margin, H - 1};
    C.Brush()->SetColor(Styler->MenuBorderColor());
    C.FrameRect(F);
    TMenuItem* Parent = Item->Parent();
    TRect Owner;
    if (Level == 1 && Main && Parent && Parent->Parent() &&
        GetMenuItemRect(GetParent(Wnd), Main->Handle(), UINT(ShownIndex(Parent)), &Owner)) {
        // The frame opens toward the menu-bar item it drops from.
        OffsetRect(&Owner, -Window.Left, -Window.Top);
        C.Pen()->SetColor(Styler->Background()->Color());
        C.MoveTo(Owner.Left + 1, 1);
        C.LineTo(Owner.Right - 1, 1);
    }
    InflateRect(&F, -1, -1);
    C.Brush()->SetColor(Styler->Background()->Color());
    C.FrameRect(F);
    C.SetHandle(nullptr);
    ReleaseDC(Wnd, DC);
}
