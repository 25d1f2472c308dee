// Menu layout and drawing: pop-up menus in columns, the menu bar in rows at the top of a
// window's non-client area.
#include <algorithm>
#include <cctype>

#include "platform/user/MenuPrivate.h"

namespace {

constexpr int SeparatorHeight = 8;
constexpr int BarItemPadding = 6;  // either side of a bar item's text
constexpr int ShortcutGap = 16;    // between the label column and the shortcut column

String Label(const TMenuEntry& E) { return E.Text.substr(0, E.Text.find('\t')); }
String Shortcut(const TMenuEntry& E) {
    size_t Tab = E.Text.find('\t');
    return Tab == String::npos ? String() : E.Text.substr(Tab + 1);
}

// A DC on the screen with the menu font selected, for measuring.
class TMeasureDc {
public:
    TMeasureDc() : FDc(GetDC(nullptr)), FFont(CreateMenuFont()), FOld(SelectObject(FDc, FFont)) {}
    ~TMeasureDc() {
        SelectObject(FDc, FOld);
        DeleteObject(FFont);
        ReleaseDC(nullptr, FDc);
    }
    TMeasureDc(const TMeasureDc&) = delete;
    TMeasureDc& operator=(const TMeasureDc&) = delete;
    SIZE Text(const String& S) const {
        RECT R{};
        DrawText(FDc, S.c_str(), int(S.size()), &R, DT_SINGLELINE | DT_CALCRECT);
        return {R.Width(), R.Height()};
    }
    int AverageCharWidth() const {
        TEXTMETRIC Tm{};
        GetTextMetrics(FDc, &Tm);
        return Tm.tmAveCharWidth;
    }

private:
    HDC FDc;
    HFONT FFont;
    HGDIOBJ FOld;
};

SIZE MeasureOwnerDrawn(const TMenuEntry& E, HWND Owner) {
    MEASUREITEMSTRUCT Mis;
    Mis.CtlType = ODT_MENU;
    Mis.itemID = E.Id;
    Mis.itemData = E.Data;
    Mis.itemHeight = UINT(GetSystemMetrics(SM_CYMENU));
    if (Owner) SendMessage(Owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&Mis));
    return {int(Mis.itemWidth), int(Mis.itemHeight)};
}

SIZE BitmapSize(HBITMAP Bitmap) {
    if (IsMdiButton(Bitmap)) return {GetSystemMetrics(SM_CXMENUSIZE), GetSystemMetrics(SM_CYMENUSIZE)};
    BITMAP B{};
    if (!Bitmap || !GetObject(Bitmap, sizeof(B), &B)) return {0, 0};
    return {B.bmWidth, B.bmHeight};
}

int CheckColumn() { return GetSystemMetrics(SM_CXMENUCHECK) + 4; }

// A maximised MDI child's icon or caption button on its frame's bar: the button fills its slot,
// the slot centred in the bar's row.
void DrawMdiButton(HDC Dc, const TMenuEntry& E, const RECT& R) {
    const auto Child = reinterpret_cast<HWND>(E.Data);
    const SIZE Slot = BitmapSize(E.Bitmap);
    RECT Button = Bounds(R.Left, R.Top + (R.Height() - Slot.cy) / 2, Slot.cx, Slot.cy);
    if (E.Bitmap == HBMMENU_SYSTEM) {
        auto Icon = reinterpret_cast<HICON>(GetClassLongPtr(Child, GCLP_HICONSM));
        if (!Icon) Icon = reinterpret_cast<HICON>(SendMessage(Child, WM_GETICON, ICON_SMALL, 0));
        const int Cx = GetSystemMetrics(SM_CXSMICON), Cy = GetSystemMetrics(SM_CYSMICON);
        if (Icon)
            DrawIconEx(Dc, Button.Left + (Slot.cx - Cx) / 2, Button.Top + (Slot.cy - Cy) / 2, Icon, Cx, Cy, 0, nullptr, DI_NORMAL);
        return;
    }
    const UINT Kind = E.Bitmap == HBMMENU_MBAR_CLOSE     ? DFCS_CAPTIONCLOSE
                      : E.Bitmap == HBMMENU_MBAR_RESTORE ? DFCS_CAPTIONRESTORE
                                                         : DFCS_CAPTIONMIN;
    DrawFrameControl(Dc, &Button, DFC_CAPTION, Kind | ((E.State & MFS_HILITE) ? DFCS_PUSHED : 0));
}

void DrawBitmap(HDC Dc, HBITMAP Bitmap, int X, int Y) {
    SIZE S = BitmapSize(Bitmap);
    HDC Mem = CreateCompatibleDC(Dc);
    HGDIOBJ Old = SelectObject(Mem, Bitmap);
    BitBlt(Dc, X, Y, S.cx, S.cy, Mem, 0, 0, SRCCOPY);
    SelectObject(Mem, Old);
    DeleteDC(Mem);
}

void DrawOwnerDrawn(TMenuRec& M, const TMenuEntry& E, HDC Dc, HWND Owner) {
    DRAWITEMSTRUCT Dis;
    Dis.CtlType = ODT_MENU;
    Dis.itemID = E.Id;
    Dis.itemAction = ODA_DRAWENTIRE;
    Dis.itemState = ((E.State & MFS_HILITE) ? ODS_SELECTED : 0) | ((E.State & MF_GRAYED) ? ODS_GRAYED : 0) |
                    ((E.State & MF_DISABLED) ? ODS_DISABLED : 0) | ((E.State & MFS_CHECKED) ? ODS_CHECKED : 0) |
                    ((E.State & MFS_DEFAULT) ? ODS_DEFAULT : 0) | (E.Hot && !(E.State & MFS_HILITE) ? ODS_HOTLIGHT : 0);
    Dis.hwndItem = reinterpret_cast<HWND>(M.Handle);
    Dis.hDC = Dc;
    Dis.rcItem = E.Rect;
    Dis.itemData = E.Data;
    if (Owner) SendMessage(Owner, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&Dis));
}

void DrawText(HDC Dc, const String& Text, RECT R, UINT Format) {
    ::DrawText(Dc, Text.c_str(), int(Text.size()), &R, Format | DT_SINGLELINE | DT_VCENTER);
}

}  // namespace

bool IsMdiButton(HBITMAP Bitmap) {
    return Bitmap == HBMMENU_SYSTEM || Bitmap == HBMMENU_MBAR_RESTORE || Bitmap == HBMMENU_MBAR_MINIMIZE ||
           Bitmap == HBMMENU_MBAR_CLOSE;
}

HFONT CreateMenuFont() {
    NONCLIENTMETRICS Metrics;
    SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(Metrics), &Metrics, 0);
    return CreateFontIndirect(&Metrics.lfMenuFont);
}

UINT MenuMnemonic(const TMenuEntry& E) {
    String L = Label(E);
    for (size_t I = 0; I + 1 < L.size(); ++I) {
        if (L[I] != '&') continue;
        if (L[I + 1] != '&') return UINT(std::tolower(static_cast<unsigned char>(L[I + 1])));
        ++I;
    }
    return 0;
}

void LayoutPopup(TMenuRec& M, HWND Owner) {
    TMeasureDc Dc;
    int TextHeight = Dc.Text("Ay").cy;
    int ItemHeight = std::max(GetSystemMetrics(SM_CYMENU), TextHeight + 4);
    int Check = CheckColumn(), Arrow = GetSystemMetrics(SM_CXMENUCHECK);
    // Columns break at MFT_MENUBREAK / MFT_MENUBARBREAK; each is as wide as its widest item.
    int X = 0, Y = 0, Width = 0, Height = 0;
    int LabelWidth = 0, ShortcutWidth = 0, ColumnStart = 0;
    auto CloseColumn = [&](size_t End) {
        int W = Check + LabelWidth + (ShortcutWidth ? ShortcutGap + ShortcutWidth : 0) + Arrow;
        for (size_t I = size_t(ColumnStart); I < End; ++I) W = std::max(W, int(M.Items[I].Rect.Width()));
        for (size_t I = size_t(ColumnStart); I < End; ++I) M.Items[I].Rect.Right = X + W;
        X += W;
        Width = X;
        Height = std::max(Height, Y);
        LabelWidth = ShortcutWidth = Y = 0;
    };
    for (size_t I = 0; I < M.Items.size(); ++I) {
        TMenuEntry& E = M.Items[I];
        if (I > 0 && (E.Type & (MFT_MENUBREAK | MFT_MENUBARBREAK))) {
            CloseColumn(I);
            ColumnStart = int(I);
        }
        SIZE S{0, ItemHeight};
        if (E.Type & MFT_OWNERDRAW) {
            S = MeasureOwnerDrawn(E, Owner);
        } else if (E.Separator()) {
            S.cy = SeparatorHeight;
        } else if (E.Type & MFT_BITMAP) {
            S = BitmapSize(E.Bitmap);
            LabelWidth = std::max(LabelWidth, int(S.cx));
        } else {
            LabelWidth = std::max(LabelWidth, int(Dc.Text(Label(E)).cx));
            ShortcutWidth = std::max(ShortcutWidth, int(Dc.Text(Shortcut(E)).cx));
        }
        E.Rect = Bounds(X, Y, S.cx, S.cy);
        Y += S.cy;
    }
    CloseColumn(M.Items.size());
    M.Size = {Width, Height};
}

int LayoutMenuBar(TMenuRec& M, HWND Owner, int Left, int Top, int Width) {
    TMeasureDc Dc;
    // A single-row bar with its separating line is SM_CYMENU high, as AdjustWindowRectEx counts it.
    int RowHeight = GetSystemMetrics(SM_CYMENU) - 1;
    int X = Left, Y = Top;
    for (TMenuEntry& E : M.Items) {
        SIZE S;
        if (E.Type & MFT_OWNERDRAW) {
            // As on Windows, an owner-drawn bar item is twice the average character wider than
            // its owner asks, which keeps the items apart.
            S = MeasureOwnerDrawn(E, Owner);
            S.cx += 2 * Dc.AverageCharWidth();
        }
        else if ((E.Type & MFT_BITMAP) || IsMdiButton(E.Bitmap)) S = BitmapSize(E.Bitmap);
        else S = {Dc.Text(Label(E)).cx + 2 * BarItemPadding, RowHeight};
        S.cy = RowHeight;
        bool Break = (E.Type & (MFT_MENUBREAK | MFT_MENUBARBREAK)) || X + S.cx > Left + Width;
        if (Break && X > Left) {
            X = Left;
            Y += RowHeight;
        }
        E.Rect = Bounds(X, Y, S.cx, S.cy);
        X += S.cx;
    }
    // Right-justified items of the last row (a maximised MDI child's buttons) end at its right.
    auto Justified = std::find_if(M.Items.begin(), M.Items.end(), [&](const TMenuEntry& E) {
        return (E.Type & MFT_RIGHTJUSTIFY) && E.Rect.Top == Y;
    });
    if (Justified != M.Items.end() && X < Left + Width)
        for (auto It = Justified; It != M.Items.end(); ++It) OffsetRect(&It->Rect, Left + Width - X, 0);
    return Y - Top + RowHeight + 1;  // the last row separates the bar from the client area
}

void DrawMenuEntry(TMenuRec& M, int Index, HDC Dc, HWND Owner, bool Bar) {
    TMenuEntry& E = M.Items[size_t(Index)];
    if (E.Type & MFT_OWNERDRAW) return DrawOwnerDrawn(M, E, Dc, Owner);
    bool Hilite = (E.State & MFS_HILITE) && !E.Separator();
    RECT R = E.Rect;
    FillRect(Dc, &R, GetSysColorBrush(Hilite ? COLOR_HIGHLIGHT : (Bar ? COLOR_MENUBAR : COLOR_MENU)));
    if (E.Separator()) {
        RECT Line{R.Left + 2, R.Top + R.Height() / 2 - 1, R.Right - 2, R.Top + R.Height() / 2 + 1};
        DrawEdge(Dc, &Line, EDGE_ETCHED, BF_TOP);
        return;
    }
    SetBkMode(Dc, TRANSPARENT);
    SetTextColor(Dc, GetSysColor(E.Disabled() ? COLOR_GRAYTEXT : Hilite ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    if (Bar) {
        if (IsMdiButton(E.Bitmap)) DrawMdiButton(Dc, E, R);
        else if (E.Type & MFT_BITMAP) DrawBitmap(Dc, E.Bitmap, R.Left, R.Top);
        else DrawText(Dc, Label(E), R, DT_CENTER);
        return;
    }
    int Check = CheckColumn();
    if (E.State & MFS_CHECKED) {
        RECT Mark = Bounds(R.Left + 2, R.Top + (R.Height() - Check + 4) / 2, Check - 4, Check - 4);
        DrawFrameControl(Dc, &Mark, DFC_MENU, (E.Type & MFT_RADIOCHECK) ? DFCS_MENUBULLET : DFCS_MENUCHECK);
    } else if (E.Bitmap && !(E.Type & MFT_BITMAP)) {
        DrawBitmap(Dc, E.Bitmap, R.Left + 2, R.Top + (R.Height() - BitmapSize(E.Bitmap).cy) / 2);
    }
    RECT Text = R;
    Text.Left += Check;
    if (E.Type & MFT_BITMAP) {
        DrawBitmap(Dc, E.Bitmap, Text.Left, R.Top);
    } else {
        HFONT Bold = nullptr;
        HGDIOBJ OldFont = nullptr;
        if (E.State & MFS_DEFAULT) {
            NONCLIENTMETRICS Metrics;
            SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(Metrics), &Metrics, 0);
            Metrics.lfMenuFont.lfWeight = FW_BOLD;
            Bold = CreateFontIndirect(&Metrics.lfMenuFont);
            OldFont = SelectObject(Dc, Bold);
        }
        DrawText(Dc, Label(E), Text, DT_LEFT);
        String Keys = Shortcut(E);
        if (!Keys.empty()) {
            RECT KeysRect = Text;
            KeysRect.Right -= GetSystemMetrics(SM_CXMENUCHECK);
            DrawText(Dc, Keys, KeysRect, DT_RIGHT | DT_NOPREFIX);
        }
        if (Bold) {
            SelectObject(Dc, OldFont);
            DeleteObject(Bold);
        }
    }
    if (E.SubMenu) {
        int A = GetSystemMetrics(SM_CXMENUCHECK);
        RECT ArrowRect = Bounds(R.Right - A, R.Top + (R.Height() - A) / 2, A, A);
        DrawFrameControl(Dc, &ArrowRect, DFC_MENU, DFCS_MENUARROW);
    }
}

// ---------------------------------------------------------------------------------------------
// The bar in a window's non-client area

namespace {

TMenuRec* BarOf(TWnd& W) {
    if (!W.Menu || IsChildStyle(W)) return nullptr;
    return FindMenuRec(W.Menu);
}

// The bar's left, top and width in window coordinates: under the caption, inside the frame.
RECT BarArea(TWnd& W, int WindowWidth) {
    RECT Outer = FrameInsets(W.Style, W.ExStyle & ~(WS_EX_CLIENTEDGE | WS_EX_STATICEDGE));
    return {Outer.Left, Outer.Top, WindowWidth - Outer.Right, Outer.Top};
}

}  // namespace

int MenuBarHeight(TWnd& W, int WindowWidth) {
    TMenuRec* M = BarOf(W);
    if (!M) return 0;
    RECT A = BarArea(W, WindowWidth);
    return LayoutMenuBar(*M, W.Handle, A.Left, A.Top, A.Width());
}

RECT MenuBarRect(TWnd& W) {
    int Height = MenuBarHeight(W, W.Window.Width());
    if (!Height) return {};
    RECT A = BarArea(W, W.Window.Width());
    return {A.Left, A.Top, A.Right, A.Top + Height};
}

void HotTrackMenuBar(TWnd& W, LRESULT Hit, POINT ScreenPoint) {
    TMenuRec* M = BarOf(W);
    if (!M) return;
    const POINT Origin = WindowOrigin(W);
    const POINT At{ScreenPoint.X - Origin.X, ScreenPoint.Y - Origin.Y};
    bool Changed = false, AnyHot = false;
    for (TMenuEntry& E : M->Items) {
        const bool Hot = Hit == HTMENU && !InMenuLoop() && (E.Type & MFT_OWNERDRAW) && PtInRect(&E.Rect, At);
        Changed |= Hot != E.Hot;
        AnyHot |= Hot;
        E.Hot = Hot;
    }
    if (AnyHot) {
        TRACKMOUSEEVENT Track;
        Track.dwFlags = TME_LEAVE | TME_NONCLIENT;
        Track.hwndTrack = W.Handle;
        TrackMouseEvent(&Track);
    }
    if (Changed) DrawMenuBar(W.Handle);
}

void DrawWindowMenuBar(TWnd& W, HDC Dc) {
    TMenuRec* M = BarOf(W);
    RECT Bar = MenuBarRect(W);
    if (!M || IsRectEmpty(&Bar)) return;
    FillRect(Dc, &Bar, GetSysColorBrush(COLOR_MENUBAR));
    HFONT Font = CreateMenuFont();
    HGDIOBJ Old = SelectObject(Dc, Font);
    for (size_t I = 0; I < M->Items.size(); ++I) DrawMenuEntry(*M, int(I), Dc, W.Handle, true);
    SelectObject(Dc, Old);
    DeleteObject(Font);
    RECT Line{Bar.Left, Bar.Bottom - 1, Bar.Right, Bar.Bottom};
    FillRect(Dc, &Line, GetSysColorBrush(COLOR_3DFACE));
}
