// The status bar's interaction: button panels, panel events, links, hints, the size grip and the
// sizing of panels on a design surface.
#include <cstdlib>

#include "markup/HTMLDraw.h"
#include "pages/VazOfficeStatusBar.h"
#include "platform/forms/Forms.h"
#include "platform/win/Shell.h"

namespace {

bool IsSizeable(TCustomForm* Form) {
    return Form->BorderStyle() == TFormBorderStyle::bsSizeable || Form->BorderStyle() == TFormBorderStyle::bsSizeToolWin;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Button panels and panel events

// The hot or pressed panel moves to Index (-1: none); both panels repaint.
void TVazOfficeStatusBar::MoveStatePanel(Integer& Field, Integer Index) {
    if (Index == Field) return;
    const Integer Old = Field;
    Field = Index;
    if (Old >= 0) InvalidatePanel(Old);
    if (Index >= 0) InvalidatePanel(Index);
}

void TVazOfficeStatusBar::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Designing()) {
        FSizePanel = GetPanelBorderAt(X);
        if (FSizePanel >= 0) {
            FSizeDownX = X;
            FSizeWidth = FPanels->Items(FSizePanel)->Width();
        }
    }
    const Integer Index = GetPanel(X);
    if (Y > 0 && Y < Height() && Index >= 0 && FPanels->Items(Index)->Button()) MoveStatePanel(FDownPanelIndex, Index);
    if (Button == TMouseButton::mbLeft && OnPanelClick) OnPanelClick(this, Index);
    if (Button == TMouseButton::mbRight && OnPanelRightClick) OnPanelRightClick(this, Index);

    String Title, Anchor;
    GetAnchorAt(X, Y, Title, Anchor);
    if (Anchor.empty()) return;
    if (IsWebTarget(Anchor)) ShellExecute(nullptr, "open", Anchor.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    else if (OnAnchorClick) OnAnchorClick(this, Anchor);
}

void TVazOfficeStatusBar::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    if (FSizePanel >= 0) FPanels->Items(FSizePanel)->SetWidth(X + FSizeWidth - FSizeDownX);
    String Title, Anchor;
    GetAnchorAt(X, Y, Title, Anchor);
    const Integer Index = GetPanel(X);
    if (Index != FMousePanel) {
        Application->CancelHint();
        FMousePanel = Index;
    }
    const bool Inside = Y > 0 && Y < Height();
    if (Index < 0 || !Inside) MoveStatePanel(FHotPanelIndex, -1);
    else if (Index != FHotPanelIndex) MoveStatePanel(FHotPanelIndex, FPanels->Items(Index)->Button() ? Index : -1);
    HandleLinks(Anchor);
    TCustomControl::MouseMove(Shift, X, Y);
}

void TVazOfficeStatusBar::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseUp(Button, Shift, X, Y);
    FSizePanel = -1;
    MoveStatePanel(FDownPanelIndex, -1);
}

void TVazOfficeStatusBar::MouseLeave() {
    TCustomControl::MouseLeave();
    MoveStatePanel(FDownPanelIndex, -1);
    MoveStatePanel(FHotPanelIndex, -1);
}

// ---------------------------------------------------------------------------------------------
// Links

void TVazOfficeStatusBar::GetAnchorAt(Integer X, Integer Y, String& Title, String& Anchor) {
    TCanvas* C = FMeasure.Canvas();
    C->Font()->Assign(Font());
    TRect R;
    String Text;
    if (FSimplePanel) {
        R = ::Rect(1, 1, Width() - 1, Height() - 1);
        Text = FSimpleText;
    } else {
        const Integer Index = GetPanel(X);
        if (Index < 0 || FPanels->Items(Index)->Style() != TVazOfficeStatusPanelStyle::psHTML) return;
        TVazOfficeStatusPanel* Panel = FPanels->Items(Index);
        if (FCurrentOfficeStatusBarStyler) C->Font()->SetStyle(Appearance(Panel)->TextStyle());  // as drawn
        Text = Panel->Text();
        R = GetPanelRect(Index);
        R.Left += Panel->HTMLOffsetX() + 2;
        R.Top += Panel->HTMLOffsetY() + 2;
        R.Right -= 2;
        if (IsLastPanel(Panel) && IsSizeGripVisible()) R.Right -= 15;
        const TAlignment Align = UseRightToLeftAlignment() ? TAlignment::taRightJustify : Panel->Alignment();
        if (Align != TAlignment::taLeftJustify) {
            const Integer W = MeasureMarkup(C, Text, R).cx;
            if (W < R.Width()) {
                if (Align == TAlignment::taRightJustify) R.Left = R.Right - W - Panel->HTMLOffsetX();
                else R.Left += (R.Width() - W) / 2;
            }
        }
    }
    TSize Size{0, 0};
    String LinkAnchor, LinkTitle;
    if (Markup(C, Text, R, !FSimplePanel, false, true, X, Y, Size, LinkAnchor, LinkTitle, TBiDiMode::bdLeftToRight)) {
        Anchor = LinkAnchor;
        Title = LinkTitle;
    }
}

void TVazOfficeStatusBar::HandleLinks(const String& Anchor) {
    if (!Anchor.empty()) {
        if (Cursor() != crDefault && Anchor == FAnchor) return;
        FAnchor = Anchor;
        SetCursor(crHandPoint);
        if (FAnchorHint) Application->CancelHint();
        if (OnAnchorEnter) OnAnchorEnter(this, Anchor);
    } else if (Cursor() == crHandPoint && FOldCursor != crHandPoint) {
        SetCursor(crDefault);
        if (OnAnchorExit) OnAnchorExit(this, "");
    }
}

// ---------------------------------------------------------------------------------------------
// Hints

void TVazOfficeStatusBar::CMHintShow(TMessage& Message) {
    auto& Info = *reinterpret_cast<THintInfo*>(Message.LParam);
    const Integer Index = GetPanel(Info.CursorPos.X);
    if (Index < 0) {
        TCustomControl::WndProc(Message);
        return;
    }
    TVazOfficeStatusPanel* Panel = FPanels->Items(Index);
    TVazHintInfo* Proxy = FDummyHintControl->OfficeHint();
    String Title, Anchor;
    if (Panel->Style() == TVazOfficeStatusPanelStyle::psHTML && FAnchorHint)
        GetAnchorAt(Info.CursorPos.X, Info.CursorPos.Y, Title, Anchor);
    Proxy->Assign(Panel->OfficeHint());
    if (!Anchor.empty()) {
        const TPoint At = ClientToScreen(Info.CursorPos);
        Info.HintPos = {At.X + 10, At.Y - 10};
        const String Text = Title.empty() ? Anchor : Title;
        Proxy->SetTitle("");
        Proxy->Notes()->SetText(Text);
        Info.HintStr = Text;
    } else {
        FDummyHintControl->SetShowHint(true);
    }
    Info.HintControl = FDummyHintControl.get();
    Message.Result = 0;
}

// ---------------------------------------------------------------------------------------------
// The size grip

bool TVazOfficeStatusBar::IsSizeGripAllowed() {
    auto* Form = dynamic_cast<TCustomForm*>(Parent());
    if (!Form) return false;
    for (Integer I = 0; I < Form->ControlCount(); ++I)
        if (Form->Controls(I)->ClassName() == "TVazToolBarPager") return true;
    return IsSizeable(Form);
}

bool TVazOfficeStatusBar::IsSizeGripVisible() {
    if (!FSizeGrip || !IsSizeGripAllowed()) return false;
    return static_cast<TCustomForm*>(Parent())->WindowState() != TWindowState::wsMaximized;
}

void TVazOfficeStatusBar::WMNCHitTest(TMessage& Message) {
    TCustomControl::WndProc(Message);
    if (Designing()) return;
    const TPoint P = ScreenToClient(MessagePos(Message));
    TCustomForm* Form = GetParentForm(this);
    if (Form && (!IsSizeable(Form) || FMetro)) return;
    if (P.Y > Height() - GetSystemMetrics(SM_CYHSCROLL) && P.X > Width() - GetSystemMetrics(SM_CXHSCROLL)) {
        if (Message.Result != HTCLIENT || !IsSizeGripVisible()) return;
        SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        Message.Result = HTBOTTOMRIGHT;
    } else if (P.Y > Height() - 4 || P.X > Width() - 4) {
        Message.Result = HTTRANSPARENT;
    }
}

// The grip sizes the form, not the bar: its press goes to the form's own sizing loop.
bool TVazOfficeStatusBar::WMNCLButtonDown(TMessage& Message) {
    TCustomForm* Form = GetParentForm(this);
    if (Message.WParam != HTBOTTOMRIGHT || !Form) return false;
    SendMessage(Form->Handle(), WM_NCLBUTTONDOWN, HTBOTTOMRIGHT, Message.LParam);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Design surface

Integer TVazOfficeStatusBar::GetPanelBorderAt(Integer X) {
    Integer Result = -1;
    WalkPanelSpans(false, [&](Integer I, const TRect& R) {
        if (std::abs(R.Right - X) <= 2) Result = I;
        return Result < 0;
    });
    return Result;
}

bool TVazOfficeStatusBar::WMSetCursor(TMessage& Message) {
    if (!Designing()) return false;
    POINT P;
    GetCursorPos(&P);
    if (GetPanelBorderAt(ScreenToClient(P).X) < 0) return false;
    ::SetCursor(Screen->Cursors(crHSplit));
    Message.Result = 1;
    return true;
}
