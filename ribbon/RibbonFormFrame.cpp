// TVazToolBarForm without the system frame: window styles, client insets, resizing edges, the
// maximized size per monitor, the narrow caption, the border and the size grip.
#include <algorithm>

#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/user/Menu.h"
#include "ribbon/RibbonForm.h"
#include "ribbon/RibbonPager.h"
#include "toolbarlook/VazToolBarEnvironment.h"
#include "toolbarlook/VazToolBarMessages.h"

namespace {

using enum TFormBorderStyle;

// Below this width the ribbon shows only its caption.
constexpr Integer NarrowWidth = 300;

// The resizing edges of a form without the system frame, in client coordinates: 3 px at the top
// and left, from Right and Bottom on at the right and bottom, and 20-px corners.
LRESULT EdgeHit(TPoint P, Integer Width, Integer Height, Integer Right, Integer Bottom, LRESULT Hit) {
    if (P.Y < 3) Hit = HTTOP;
    if (P.X < 3) Hit = HTLEFT;
    if (P.X > Right) Hit = HTRIGHT;
    if (P.Y > Bottom) Hit = HTBOTTOM;
    const bool Left = P.X < 20, Top = P.Y < 20, RightEnd = P.X > Width - 20, BottomEnd = P.Y > Height - 20;
    if (RightEnd && BottomEnd) Hit = HTBOTTOMRIGHT;
    if (Left && Top) Hit = HTTOPLEFT;
    if (RightEnd && Top) Hit = HTTOPRIGHT;
    if (Left && BottomEnd) Hit = HTBOTTOMLEFT;
    return Hit;
}

// Windows 8.1 or later with the process aware of each monitor's resolution.
bool IsPerMonitorDpiAware() {
    Integer Major = 0, Minor = 0;
    GetRealOSVersion(Major, Minor);
    PROCESS_DPI_AWARENESS Awareness = PROCESS_DPI_UNAWARE;
    return (Major > 6 || (Major == 6 && Minor >= 3)) && GetProcessDpiAwareness(nullptr, &Awareness) == S_OK &&
           Awareness == PROCESS_PER_MONITOR_DPI_AWARE;
}

// The ribbon draws the caption, but the window keeps its system menu and the commands in it.
void KeepSystemMenu(const TVazToolBarForm& Form, DWORD& Style) {
    const TBorderIcons Icons = Form.BorderIcons();
    if (!Form.SubclassAsRibbon() || Form.IsAeroVista() || !Icons.Contains(TBorderIcon::biSystemMenu)) return;
    Style |= WS_SYSMENU;
    const TFormBorderStyle Given = Form.GivenBorderStyle();
    if (Given != bsSingle && Given != bsSizeable) return;
    if (Icons.Contains(TBorderIcon::biMinimize)) Style |= WS_MINIMIZEBOX;
    if (Icons.Contains(TBorderIcon::biMaximize)) Style |= WS_MAXIMIZEBOX;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Window styles and the client area

void TVazToolBarForm::CreateParams(TCreateParams& Params) {
    // Assigned while the window does not exist: stored only, the window is being made.
    const auto SwitchForRibbon = [this] {
        if (HasSingleBorder()) return;
        if (FSubClassAsRibbon && !FIsAeroVista) SwitchBorderStyle(FSwitchingOnXP ? bsSizeable : bsSingle);
        else if (FSubClassAsRibbon && FormStyle() == TFormStyle::fsMDIChild) SwitchBorderStyle(bsNone);
        else if (!FSubClassAsRibbon && FSwitchingOnXP) SwitchBorderStyle(bsSizeable);
    };
    // The window keeps the frame of the border style it was given (a sizeable or dialog border),
    // so that its stored size leaves the client it had; the ribbon's border style is only stored.
    TForm::CreateParams(Params);
    SwitchForRibbon();
    KeepSystemMenu(*this, Params.Style);
    if (HasSingleBorder() || !FSubClassAsRibbon) return;
    if (!FIsAeroVista) {
        if (!FOffice2013) Params.Style = (Params.Style & ~WS_CAPTION) | WS_POPUP | WS_SYSMENU;
        if (!Designing() && !FNoDropShadow && IsWinXPOrLater() && !IsTaskbarAutoHide())
            Params.WindowClass.style |= CS_DROPSHADOW;
    } else if (FormStyle() == TFormStyle::fsMDIChild) {
        Params.Style &= ~WS_CAPTION;
    }
}

void TVazToolBarForm::AdjustClientRect(TRect& Rect) {
    TForm::AdjustClientRect(Rect);
    if (!FSubClassAsRibbon) return;
    const bool Maximized = WindowState() == TWindowState::wsMaximized;
    if (FItones) {
        Rect.Left += 2;
        Rect.Right -= 2;
        Rect.Bottom -= FSizeGrip ? 16 : 2;
    } else if (IsVistaOrLater() && FIsAeroVista) {
        if (Maximized && !IsScenicMaximized()) Rect.Top += 6;
        Rect.Left += 1;
        Rect.Right -= 1;
    } else if (IsVistaOrLater()) {
        if (!HasSingleBorder()) return;
        const Integer Inset = FThickBorder && !Maximized ? Integer(Round(3 * ToolBarDPIScale)) : 1;
        InflateRect(&Rect, -Inset, -Inset);
    } else {
        const Integer Inset = Maximized ? 1 : 5;
        InflateRect(&Rect, -Inset, -Inset);
    }
}

// ---------------------------------------------------------------------------------------------
// Hit tests and the move loop

void TVazToolBarForm::WMNCHitTest(TMessage& Message) {
    TForm::Dispatch(Message);
    if (!FSubClassAsRibbon || BorderStyle() == bsSizeable || !GivenBorderStyleSizes() || Designing() ||
        WindowState() != TWindowState::wsNormal)
        return;
    const TPoint P = ScreenToClient({GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)});
    const Integer W = Width(), H = Height();
    const bool Vista = IsVistaOrLater();
    Message.Result = EdgeHit(P, W, H, Vista ? W - 12 : W - BorderWidth() - 13, Vista ? H - 12 : H - BorderWidth() - 13,
                             Message.Result);
}

void TVazToolBarForm::WMNCLButtonDown(TMessage& Message) {
    if (FIsWin7 && WindowState() == TWindowState::wsMaximized && BorderIcons().Contains(TBorderIcon::biSystemMenu) &&
        Message.WParam == HTCAPTION) {
        ReleaseCapture();
        Perform(WM_SYSCOMMAND, SC_MOVE + HTCAPTION, 0);
    }
    TForm::Dispatch(Message);
}

// Dropped near the top of the work area at the end of a drag, a flat-look form maximizes, unless
// the drag ended at its right end (where its caption buttons are).
void TVazToolBarForm::MaximizeWhenDraggedToTop() {
    if (!FInMoveLoop || GetKeyState(VK_LBUTTON) < 0 || FNoAutoMax || !FWinArrange ||
        WindowState() != TWindowState::wsNormal)
        return;
    POINT Cursor;
    GetCursorPos(&Cursor);
    if (Cursor.X >= Left() + Width() - 100 || Top() >= Monitor()->WorkareaRect().Top + 20) return;
    SetWindowState(TWindowState::wsMaximized);
}

// ---------------------------------------------------------------------------------------------
// Size and state

void TVazToolBarForm::WMGetMinMaxInfo(TMessage& Message) {
    TForm::Dispatch(Message);
    if (!FSubClassAsRibbon || FDestroying || Designing() || FIsAeroVista) return;
    MONITORINFO Mon;
    if (!GetMonitorInfo(MonitorFromWindow(FHandle, MONITOR_DEFAULTTONEAREST), &Mon) || IsRectEmpty(&Mon.rcWork)) return;
    auto* Info = reinterpret_cast<MINMAXINFO*>(Message.LParam);
    const bool Vista = IsVistaOrLater();
    const Integer E = Vista ? 0 : 6;
    const bool Secondary = !(Mon.dwFlags & MONITORINFOF_PRIMARY);
    const bool Maximized = WindowState() == TWindowState::wsMaximized;
    const Integer WorkWidth = Mon.rcWork.Width(), WorkHeight = Mon.rcWork.Height();
    if (Secondary && Maximized && (WorkWidth + E > Info->ptMaxSize.X || WorkHeight + E > Info->ptMaxSize.Y)) {
        // Larger than the primary monitor: the window manager's own size fits it.
        FMaxX = WorkWidth;
        FMaxY = WorkHeight;
        return;
    }
    if (Vista && !IsPerMonitorDpiAware() && Secondary && Maximized && Screen->PixelsPerInch() > 96) return;
    Info->ptMaxPosition = {Mon.rcWork.Left - Mon.rcMonitor.Left - (Vista ? 0 : 3),
                           Mon.rcWork.Top - Mon.rcMonitor.Top - (Vista ? 0 : 3)};
    Info->ptMaxSize = {Secondary && Maximized && !Vista ? WorkWidth : WorkWidth + E, WorkHeight + E};
    if (Maximized && !IsScenicMaximized()) {
        // Not quite the work area: a frameless window that covers it is taken for a full screen.
        if (BorderStyle() == bsNone) Info->ptMaxSize.Y -= 1;
        if (IsTaskbarAutoHide()) {
            Info->ptMaxSize.Y -= 4;
            FMaxY = Info->ptMaxSize.Y;
        }
    }
}

void TVazToolBarForm::WMWindowPosChanging(TMessage& Message) {
    TForm::Dispatch(Message);
    const auto* Pos = reinterpret_cast<const WINDOWPOS*>(Message.LParam);
    if (!(Pos->flags & SWP_STATECHANGED) || Designing()) return;
    const TWindowState State = WindowState();
    if (!FIsAeroVista && State != TWindowState::wsMaximized && !IsVistaOrLater() && !IsScenicMaximized()) FMaxX = FMaxY = 0;
    if (!FIsAeroVista || !IsVistaOrLater()) return;
    if (State == TWindowState::wsMaximized && IsScenicMaximized() && GetCachedDPIScale() == 1.0f) {
        PostMessage(FHandle, ToolBarMessages().TBFUpdateContextMenu, 0, 0);
    } else if (State == TWindowState::wsNormal && !IsScenicMaximized()) {
        HMENU Menu = GetSystemMenu(FHandle, FALSE);
        EnableMenuItem(Menu, SC_RESTORE, MF_BYCOMMAND | MF_GRAYED);
        for (UINT Command : {UINT(SC_SIZE), UINT(SC_MOVE)}) EnableMenuItem(Menu, Command, MF_BYCOMMAND | MF_ENABLED);
        if (BorderIcons().Contains(TBorderIcon::biMinimize)) EnableMenuItem(Menu, SC_MINIMIZE, MF_BYCOMMAND | MF_ENABLED);
        if (BorderIcons().Contains(TBorderIcon::biMaximize)) EnableMenuItem(Menu, SC_MAXIMIZE, MF_BYCOMMAND | MF_ENABLED);
    }
}

void TVazToolBarForm::WMSize(TMessage& Message) {
    if (!Designing()) FollowNarrowWidth();
    const bool Maximized = WindowState() == TWindowState::wsMaximized;
    const bool OldFrame = !Designing() && !IsVistaOrLater();
    if (!FUpdatingSize && !FIsAeroVista && Maximized && OldFrame && !IsScenicMaximized() &&
        ((0 < FMaxX && FMaxX < Width()) || (0 < FMaxY && FMaxY < Height())) && IsConstrainedMaximized()) {
        FUpdatingSize = true;
        TScopeGuard Done([this] { FUpdatingSize = false; });
        SetWidth(FMaxX);
        SetHeight(FMaxY);
    }
    if (FItones) Invalidate();
    if (OldFrame && !FDoNotSizeWindow && HandleAllocated()) {
        const bool Whole = Maximized && !IsScenicMaximized() && IsConstrainedMaximized();
        SetWindowRgn(FHandle, Whole ? nullptr : CreateRoundRectRgn(3, 3, Width() - 3, Height() - 3, 6, 6),
                     IsWindowVisible(FHandle));
        Invalidate();
    }
    if (HasSingleBorder()) Invalidate();
    TForm::Dispatch(Message);
    if (FIsAeroVista && FSubClassAsRibbon) PaintGlassClient(Canvas());
}

void TVazToolBarForm::FollowNarrowWidth() {
    TVazToolBarPager* Pager = FirstPager();
    if (!Pager) return;
    if (Width() < NarrowWidth && !Pager->FHideState) {
        Pager->SetHideState(true);
        if (FIsAeroVista && GetGlassFlag() && GetScenicRibbonFlag()) GlassFrame()->SetTop(ScaledPageCaptionHeight + 1);
    } else if (Width() > NarrowWidth && Pager->FHideState) {
        Pager->SetHideState(false);
        GlassFrame()->SetTop(GetGlassTabOffset() + ScaledPageCaptionHeight + 3);
    }
}

bool TVazToolBarForm::IsConstrainedMaximized() {
    if (WindowState() != TWindowState::wsMaximized || (Constraints()->MaxWidth() == 0 && Constraints()->MaxHeight() == 0))
        return false;
    const TRect Work = Parent() ? Screen->MonitorFromPoint(Parent()->ClientOrigin())->WorkareaRect() : Screen->WorkAreaRect();
    return Width() >= Work.Width() - 10 && Height() >= Work.Height() - 30;
}

bool TVazToolBarForm::IsScenicMaximized() {
    return FIsAeroVista && WindowState() == TWindowState::wsMaximized && GetGlassFlag() && GetScenicRibbonFlag() && FIsWin7;
}

// ---------------------------------------------------------------------------------------------
// Painting

void TVazToolBarForm::Paint() {
    TForm::Paint();
    if (!FSubClassAsRibbon) return;
    TCanvas* C = Canvas();
    const bool Maximized = WindowState() == TWindowState::wsMaximized;
    if (!FIsAeroVista && Maximized && !Designing() && !IsVistaOrLater() && !IsScenicMaximized() && 0 < FMaxY &&
        FMaxY < Height() && IsTaskbarAutoHide() && IsConstrainedMaximized())
        SetHeight(FMaxY);
    if (FIsAeroVista) {
        CheckWindowStateChange();
        PaintOnGlass(C);
        return;
    }
    DrawBorder(C);
    DrawSizeGrip(C);
}

void TVazToolBarForm::DrawBorder(TCanvas* C) {
    const TVazToolBarPager* Pager = FirstPager();
    const TColor Line = Pager ? Pager->CurrentToolBarStyler()->FormBorderColor() : TColor(0x808080);
    const Integer CaptionBottom = Pager ? Pager->Caption()->Height() + 25 : 0;
    const bool Maximized = WindowState() == TWindowState::wsMaximized;
    const Integer W = Width(), H = Height();
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    C->Pen()->SetWidth(1);
    if (BorderStyle() != bsNone) {
        C->Pen()->SetColor(Line);
        const Integer Old = 2 * BorderWidth() + 7;
        if (Maximized && !IsScenicMaximized() && IsConstrainedMaximized())
            IsVistaOrLater() ? C->Rectangle(0, 0, W - 6, H - 6) : C->Rectangle(0, 0, W - Old, H - Old);
        else if (!IsVistaOrLater())
            C->RoundRect(0, 0, W - Old, H - Old, 8, 8);
    }
    if (!HasSingleBorder() && !(FItones && !Designing())) return;
    C->Pen()->SetColor(FItones ? FBorderClr : Line);
    if (FThickBorder && !Maximized) {
        const Integer Pen = Integer(Round(4 * ToolBarDPIScale)), Half = Pen / 2;
        C->Pen()->SetWidth(Pen);
        C->Rectangle(Half, Half, W - Half + 1, H - Half + 1);
        return;
    }
    C->Rectangle(0, 0, W, H);
    if (!FItones) return;
    // The side lines run down along the caption, where the ribbon leaves the form's edge.
    C->Pen()->SetWidth(FBorderWidth);
    for (Integer X : {W - 1, 0, 1}) {
        C->MoveTo(X, 0);
        C->LineTo(X, CaptionBottom);
    }
}

// Dots of 2 x 2 px on a 3-px pitch, rows of 4, 3, 2 and 1 from the bottom, in the client's
// bottom-right corner inset by 3.
void TVazToolBarForm::DrawSizeGrip(TCanvas* C) {
    if (!FSizeGrip || WindowState() == TWindowState::wsMaximized || !FItones || Designing()) return;
    const TRect R = ClientRect();
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
    C->Brush()->SetColor(FSizeGripColor);
    for (Integer Row = 0; Row < 4; ++Row)
        for (Integer Dot = 0; Dot < 4 - Row; ++Dot) {
            const Integer X = R.Right - 3 - 2 - Dot * 3, Y = R.Bottom - 3 - 2 - Row * 3;
            C->FillRect(Rect(X, Y, X + 2, Y + 2));
        }
}
