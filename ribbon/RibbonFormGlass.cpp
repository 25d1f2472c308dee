// TVazToolBarForm on glass: the desktop window manager's frame extended over the ribbon's caption
// and tabs, the frame procedure that runs before the form's own, and the client below the band.
#include "graphics/VazDWM.h"
#include "platform/rtl/ScopeGuard.h"
#include "ribbon/RibbonForm.h"
#include "ribbon/RibbonPager.h"
#include "toolbarlook/VazToolBarDraw.h"
#include "toolbarlook/VazToolBarEnvironment.h"
#include "toolbarlook/VazToolBarMessages.h"

namespace {

using enum TFormBorderStyle;

// The messages that go on to the form's own handling while it loads on glass.
bool PassesWhileLoading(UINT Msg) {
    return Msg == WM_WINDOWPOSCHANGING || Msg == WM_WINDOWPOSCHANGED || Msg == WM_SHOWWINDOW || Msg == WM_ERASEBKGND ||
           Msg == WM_DISPLAYCHANGE;
}

}  // namespace

Integer TVazToolBarForm::GetGlassTabOffset() {
    if (!FIsAeroVista || Designing() || (WindowState() == TWindowState::wsMaximized && !IsScenicMaximized())) return -1;
    TVazToolBarPager* Pager = FirstPager();
    return Pager && Pager->IsGlassActive(false) ? Pager->TabSettings()->Height() - 1 : -1;
}

Integer TVazToolBarForm::GlassTopMargin() {
    if (WindowState() != TWindowState::wsMaximized || IsScenicMaximized())
        return GetGlassTabOffset() + ScaledPageCaptionHeight + 3;
    return ScaledPageCaptionHeight + 9;
}

void TVazToolBarForm::ExtendGlassFrame(Integer Top) {
    GlassFrame()->SetBounds(1, Top, 1, 1);
    GlassFrame()->SetEnabled(true);
}

void TVazToolBarForm::WndProcOnGlass(TMessage& Message) {
    const UINT Msg = Message.Msg;
    if (Msg == ToolBarMessages().TBFUpdateContextMenu) {
        UpdateContextMenuClick();
        return;
    }
    if (Loading() && !PassesWhileLoading(Msg)) return TForm::WndProc(Message);
    if ((Msg == WM_STYLECHANGING || Msg == WM_STYLECHANGED || Msg == WM_SETICON || Msg == WM_NCCREATE) &&
        (BorderStyle() == bsNone || BorderStyle() > bsSizeable)) {
        TForm::WndProc(Message);
        if (Msg == WM_STYLECHANGED) UpdateAeroState();
        return;
    }
    if (Msg == WM_DESTROY || FDestroying) {
        // A window made again (glass switches the border style) is not the form going.
        if (!ControlState().Contains(TControlStateItem::csRecreating)) FDestroying = true;
        return TForm::WndProc(Message);
    }
    BOOL Composition = FALSE;
    if (HandleAllocated() && DwmIsCompositionEnabled(Composition) == S_OK && Composition && RibbonFrameProc(Message))
        return;
    TForm::WndProc(Message);
}

bool TVazToolBarForm::RibbonFrameProc(TMessage& Message) {
    LRESULT Result = 0;
    bool CallDefault = !DwmDefWindowProc(FHandle, Message.Msg, Message.WParam, Message.LParam, Result);
    switch (Message.Msg) {
        case WM_CREATE: {
            RECT R;
            GetWindowRect(FHandle, &R);
            SetWindowPos(FHandle, nullptr, R.Left, R.Top, R.Width(), R.Height(), SWP_FRAMECHANGED);
            Result = 0;
            CallDefault = true;
            break;
        }
        case WM_ACTIVATE: {
            const MARGINS Margins{1, 1, GlassTopMargin(), 1};
            const bool Failed = DwmExtendFrameIntoClientArea(FHandle, Margins) < 0;
            Result = Failed ? 1 : 0;
            CallDefault = !Failed;
            break;
        }
        case WM_NCCALCSIZE: {
            if (!Message.WParam) break;
            RECT& R = reinterpret_cast<NCCALCSIZE_PARAMS*>(Message.LParam)->rgrc[0];
            const bool Maximized = WindowState() == TWindowState::wsMaximized;
            if (BorderStyle() == bsSizeable) {
                const Integer Frame = GetSystemMetrics(SM_CXFRAME);
                R.Left += Frame - 1;
                R.Right -= Frame - 1;
                R.Bottom += (Maximized ? -1 : 1) - Frame;
            } else if (BorderStyle() != bsNone) {
                R.Left += 3;
                R.Right -= 3;
                R.Bottom -= !Maximized || IsScenicMaximized() ? 3 : BorderStyle() == bsSizeToolWin ? 9 : BorderStyle() == bsSingle ? 8 : 3;
            }
            Result = 0;
            CallDefault = false;
            break;
        }
    }
    if (!CallDefault) Message.Result = Result;
    return !CallDefault;
}

// The frame margins follow a new window state.
void TVazToolBarForm::CheckWindowStateChange() {
    if (WindowState() == FOldWndState) return;
    FOldWndState = WindowState();
    FInternalActivate = true;
    TScopeGuard Done([this] { FInternalActivate = false; });
    Perform(WM_ACTIVATE, WA_ACTIVE, 0);
}

void TVazToolBarForm::WMActivate(TMessage& Message) {
    TForm::Dispatch(Message);
    if (FormStyle() != TFormStyle::fsMDIForm || LOWORD(Message.WParam) == WA_INACTIVE) return;
    FActivated = true;
    if (FIsAeroVista && FSubClassAsRibbon && IsCompositionActive()) ExtendGlassFrame(GlassTopMargin());
    if (!FInternalActivate && OnActivate) OnActivate(this);
    if (FItones) Invalidate();
}

// The framework's own erase into a memory DC fills the client below the caption band.
void TVazToolBarForm::WMEraseBkgnd(TMessage& Message) {
    if (!FIsAeroVista || !FSubClassAsRibbon) return TForm::Dispatch(Message);
    Message.Result = 1;
    if (Message.WParam != WPARAM(Message.LParam)) return;
    const HDC DC = reinterpret_cast<HDC>(Message.WParam);
    const RECT R{0, ScaledPageCaptionHeight, ClientWidth() - 2, ClientHeight()};
    FillRect(DC, &R, Brush()->Handle());
}

// Without composition the right end of the caption band shows the glass caption's face; below the
// band the client is filled and framed.
void TVazToolBarForm::PaintOnGlass(TCanvas* C) {
    if (!IsCompositionActive())
        DrawGlassCaption(this, "", Rect(Width() - 150, 0, Width(), GlassBand()), false, TRect(), clNone, false);
    PaintGlassClient(C);
}

Integer TVazToolBarForm::GlassBand() {
    return ScaledPageCaptionHeight + (WindowState() == TWindowState::wsMaximized && !IsScenicMaximized() ? 6 : 0);
}

void TVazToolBarForm::PaintGlassClient(TCanvas* C) {
    const TRect R = Rect(0, GlassBand(), ClientWidth(), ClientHeight());
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
    C->Brush()->SetColor(Color());
    C->FillRect(R);
    C->Brush()->SetColor(clBlack);
    C->FrameRect(R);
}

// Clicks the glass caption of a maximized scenic form once, so that its window menu follows the
// new frame. The click goes to the form's own window: no desktop input, the cursor stays.
void TVazToolBarForm::UpdateContextMenuClick() {
    const TPoint P = ScreenToClient({Width() - 150, Monitor()->WorkareaRect().Top + 2});
    PostMessage(FHandle, WM_LBUTTONDOWN, MK_LBUTTON, PointToLParam(P));
    PostMessage(FHandle, WM_LBUTTONUP, 0, PointToLParam(P));
}
