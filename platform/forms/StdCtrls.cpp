// What the standard controls share (notifications, measuring), TCustomLabel and TCustomGroupBox.
#include <algorithm>
#include <cstring>

#include "platform/forms/StdCtrls.h"
#include "platform/forms/FormsPrivate.h"
#include "platform/forms/StdCtrlsPrivate.h"

// ---------------------------------------------------------------------------------------------
// Shared

namespace {
thread_local unsigned GReflectedCommands = 0;
}

void NoteReflectedCommand() { ++GReflectedCommands; }

void NotifyParentCommand(TWinControl* Control, WORD Code) {
    const HWND Wnd = Control->HandleAllocated() ? Control->Handle() : nullptr;
    const HWND Parent = Wnd ? GetParent(Wnd) : nullptr;
    const WPARAM WParam = MAKEWPARAM(Wnd ? WORD(GetWindowLong(Wnd, GWL_ID)) : 0, Code);
    const unsigned Before = GReflectedCommands;
    if (Parent) SendMessage(Parent, WM_COMMAND, WParam, LPARAM(Wnd));
    // A parent that does not reflect the notification leaves it to be reflected here.
    if (GReflectedCommands == Before) Control->Perform(CN_COMMAND, WParam, LPARAM(Wnd));
}

TTextMeasure::TTextMeasure(TFont* Font) : FDC(CreateCompatibleDC(nullptr)) {
    FOldFont = SelectObject(FDC, Font->Handle());
}

TTextMeasure::~TTextMeasure() {
    SelectObject(FDC, FOldFont);
    DeleteDC(FDC);
}

Integer TTextMeasure::Width(const char* Text, Integer Count) {
    if (Count <= 0) return 0;
    SIZE S{};
    GetTextExtentPoint32(FDC, Text, Count, &S);
    return S.cx;
}

Integer TTextMeasure::LineHeight() {
    TEXTMETRIC TM{};
    GetTextMetrics(FDC, &TM);
    return TM.tmHeight;
}

Integer LineHeightOf(TFont* Font) {
    TFont Now;
    Now.SetPixelsPerInch(Font->PixelsPerInch());
    Now.Assign(Font);
    return TTextMeasure(&Now).LineHeight();
}

Integer TTextMeasure::Fit(const char* Text, Integer Count, Integer MaxWidth) {
    if (Count <= 0) return 0;
    INT Fit = 0;
    SIZE S{};
    GetTextExtentExPoint(FDC, Text, Count, MaxWidth, &Fit, nullptr, &S);
    return Fit;
}

Integer ScrollTrackPos(HWND Wnd, int Bar) {
    SCROLLINFO Info;
    Info.fMask = SIF_TRACKPOS;
    return GetScrollInfo(Wnd, Bar, &Info) ? Info.nTrackPos : 0;
}

// ---------------------------------------------------------------------------------------------
// TCustomLabel

namespace {

}  // namespace

bool IsAccelerator(char Key, const String& Caption) {
    for (size_t I = 0; I + 1 < Caption.size(); ++I) {
        if (Caption[I] != '&') continue;
        if (Caption[I + 1] == '&') { ++I; continue; }
        return std::tolower(Byte(Caption[I + 1])) == std::tolower(Byte(Key));
    }
    return false;
}

TCustomLabel::TCustomLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
    FControlStyle.Include(TControlStyleItem::csOpaque);
    FControlStyle.Include(TControlStyleItem::csReplicatable);
    SetBounds(0, 0, 65, 17);
    SetAutoSize(true);
}

void TCustomLabel::SetAlignment(TAlignment Value) { FAlignment = Value; Invalidate(); }
void TCustomLabel::SetLayout(TTextLayout Value) { FLayout = Value; Invalidate(); }
void TCustomLabel::SetWordWrap(bool Value) { FWordWrap = Value; Changed(); }
void TCustomLabel::SetEllipsisPosition(TEllipsisPosition Value) { FEllipsisPosition = Value; Changed(); }
void TCustomLabel::SetShowAccelChar(bool Value) { FShowAccelChar = Value; Changed(); }

void TCustomLabel::SetTransparent(bool Value) {
    if (Value) FControlStyle.Exclude(TControlStyleItem::csOpaque);
    else FControlStyle.Include(TControlStyleItem::csOpaque);
    Invalidate();
}

void TCustomLabel::SetFocusControl(TWinControl* Value) {
    if (FFocusControl) FFocusControl->RemoveFreeNotification(this);
    FFocusControl = Value;
    if (Value) Value->FreeNotification(this);
}

void TCustomLabel::SetAutoSize(bool Value) {
    TGraphicControl::SetAutoSize(Value);
    if (Value) AdjustSize();
}

void TCustomLabel::Notification(TComponent* AComponent, TOperation Operation) {
    TGraphicControl::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == FFocusControl) FFocusControl = nullptr;
}

void TCustomLabel::Changed() {
    if (AutoSize()) AdjustSize();
    Invalidate();
}

void TCustomLabel::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case CM_TEXTCHANGED: case CM_FONTCHANGED:
            TGraphicControl::WndProc(Message);
            Changed();
            return;
        case CM_DIALOGCHAR:
            if (FFocusControl && Enabled() && FShowAccelChar && Message.WParam < 0x80 && IsAccelerator(char(Message.WParam), Caption()) &&
                FFocusControl->CanFocus()) {
                FFocusControl->SetFocus();
                Message.Result = 1;
                return;
            }
            break;
    }
    TGraphicControl::WndProc(Message);
}

UINT TCustomLabel::TextFlags() const {
    UINT Flags = DT_EXPANDTABS;
    if (FWordWrap) Flags |= DT_WORDBREAK;
    else if (!AutoSize())
        switch (FEllipsisPosition) {
            case TEllipsisPosition::epNone: break;
            case TEllipsisPosition::epPathEllipsis: Flags |= DT_PATH_ELLIPSIS; break;
            case TEllipsisPosition::epEndEllipsis: Flags |= DT_END_ELLIPSIS; break;
            case TEllipsisPosition::epWordEllipsis: Flags |= DT_WORD_ELLIPSIS; break;
        }
    if (!FShowAccelChar) Flags |= DT_NOPREFIX;
    if (FAlignment == TAlignment::taCenter) Flags |= DT_CENTER;
    else if (FAlignment == TAlignment::taRightJustify) Flags |= DT_RIGHT;
    return Flags;
}

void TCustomLabel::DoDrawText(TRect& Rect, UINT Flags) {
    const HDC DC = Canvas()->Handle();
    Canvas()->Font()->Assign(Font());
    DrawCaption(DC, Rect, Flags);
}

void TCustomLabel::DrawCaption(HDC DC, TRect& Rect, UINT Flags) {
    String Text = Caption();
    // An empty caption still measures a line, so an auto-sized label keeps its height.
    if ((Flags & DT_CALCRECT) && (Text.empty() || (FShowAccelChar && Text == "&"))) Text = String(1, ' ');
    // A copy is the font as it is now: measured while a change of it is told, its handle is still
    // the old font's.
    TFont Now;
    Now.SetPixelsPerInch(Font()->PixelsPerInch());
    Now.Assign(Font());
    const HGDIOBJ Old = SelectObject(DC, Now.Handle());
    SetBkMode(DC, TRANSPARENT);
    RECT R = Rect;
    if (!Enabled() && !(Flags & DT_CALCRECT)) {
        OffsetRect(&R, 1, 1);
        SetTextColor(DC, ColorToRGB(clBtnHighlight));
        DrawText(DC, Text.c_str(), Integer(Text.size()), &R, Flags);
        OffsetRect(&R, -1, -1);
        SetTextColor(DC, ColorToRGB(clBtnShadow));
    } else {
        SetTextColor(DC, ColorToRGB(Font()->Color()));
    }
    DrawText(DC, Text.c_str(), Integer(Text.size()), &R, Flags);
    SelectObject(DC, Old);
    Rect = R;
}

void TCustomLabel::Paint() {
    if (!Transparent()) {
        Canvas()->Brush()->SetColor(Color());
        Canvas()->FillRect(ClientRect());
    }
    TRect R = ClientRect();
    if (FLayout != TTextLayout::tlTop) {
        TRect Calc = R;
        DoDrawText(Calc, TextFlags() | DT_CALCRECT);
        const Integer Room = R.Height() - Calc.Height();
        R.Top += FLayout == TTextLayout::tlCenter ? Room / 2 : Room;
    }
    DoDrawText(R, TextFlags());
}

bool TCustomLabel::CanAutoSize(Integer& NewWidth, Integer& NewHeight) {
    if (!Parent()) return false;
    TRect R{0, 0, FWordWrap ? FWidth : 0, 0};
    // On a DC borrowed for it: a label sized as it loads keeps no canvas.
    HWND Window = nullptr;
    const HDC DC = GetControlMeasureDC(this, Window);
    DrawCaption(DC, R, TextFlags() | DT_CALCRECT);
    ReleaseDC(Window, DC);
    if (!FWordWrap) NewWidth = R.Width();
    NewHeight = R.Height();
    return true;
}

// ---------------------------------------------------------------------------------------------
// TCustomGroupBox

TCustomGroupBox::TCustomGroupBox(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle = {TControlStyleItem::csAcceptsControls, TControlStyleItem::csCaptureMouse,
                     TControlStyleItem::csClickEvents, TControlStyleItem::csSetCaption,
                     TControlStyleItem::csDoubleClicks, TControlStyleItem::csParentBackground};
    SetBounds(0, 0, 185, 105);
}

void TCustomGroupBox::AdjustClientRect(TRect& Rect) {
    TCustomControl::AdjustClientRect(Rect);
    TTextMeasure Measure(Font());
    Rect.Top += Measure.LineHeight();
    Rect.Left += 2;
    Rect.Right -= 2;
    Rect.Bottom -= 2;
}

void TCustomGroupBox::Paint() {
    TCanvas* C = Canvas();
    const HDC DC = C->Handle();
    C->Brush()->SetColor(Color());
    C->FillRect(ClientRect());
    TTextMeasure Measure(Font());
    const Integer H = Measure.LineHeight();
    RECT Frame = ClientRect();
    Frame.Top += H / 2;
    DrawEdge(DC, &Frame, EDGE_ETCHED, BF_RECT);
    const String Text = Caption();
    if (Text.empty()) return;
    const HGDIOBJ Old = SelectObject(DC, Font()->Handle());
    RECT R = {8, 0, 0, H};
    DrawText(DC, Text.c_str(), Integer(Text.size()), &R, DT_CALCRECT | DT_SINGLELINE);
    R.Left -= 2;
    R.Right += 2;
    FillRect(DC, &R, C->Brush()->Handle());
    R.Left += 2;
    SetBkMode(DC, TRANSPARENT);
    SetTextColor(DC, ColorToRGB(Enabled() ? Font()->Color() : clGrayText));
    DrawText(DC, Text.c_str(), Integer(Text.size()), &R, DT_SINGLELINE);
    SelectObject(DC, Old);
}
