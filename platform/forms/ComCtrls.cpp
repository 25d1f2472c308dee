// TProgressBar, TStatusBar, TPageControl/TTabSheet and TUpDown.
#include <algorithm>
#include <cstring>

#include "platform/forms/ComCtrls.h"
#include "platform/forms/StdCtrlsPrivate.h"
#include "platform/rtl/SysUtils.h"

namespace {

constexpr UINT_PTR MarqueeTimer = 1, RepeatTimer = 1;
constexpr UINT RepeatDelay = 400, RepeatInterval = 100;

void DrawTextIn(HDC DC, TFont* Font, const String& Text, RECT R, UINT Format, TColor Color) {
    const HGDIOBJ Old = SelectObject(DC, Font->Handle());
    SetBkMode(DC, TRANSPARENT);
    SetTextColor(DC, ColorToRGB(Color));
    DrawText(DC, Text.c_str(), Integer(Text.size()), &R, Format);
    SelectObject(DC, Old);
}

UINT AlignmentFormat(TAlignment A) {
    return A == TAlignment::taCenter ? DT_CENTER : A == TAlignment::taRightJustify ? DT_RIGHT : DT_LEFT;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TProgressBar

TProgressBar::TProgressBar(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle = {TControlStyleItem::csOpaque};
    SetParentColor(false);
    SetColor(clBtnFace);
    SetBounds(0, 0, 150, 17);
}

void TProgressBar::CreateParams(TCreateParams& Params) {
    TCustomControl::CreateParams(Params);
    Params.ExStyle |= WS_EX_STATICEDGE;
}

void TProgressBar::CreateWnd() {
    TCustomControl::CreateWnd();
    UpdateMarqueeTimer();
}

void TProgressBar::SetStyle(TProgressBarStyle Value) {
    FStyle = Value;
    UpdateMarqueeTimer();
    Invalidate();
}

void TProgressBar::UpdateMarqueeTimer() {
    if (!HandleAllocated()) return;
    if (FStyle == TProgressBarStyle::pbstMarquee) SetTimer(FHandle, MarqueeTimer, UINT(std::max(1, FMarqueeInterval)), nullptr);
    else KillTimer(FHandle, MarqueeTimer);
}

void TProgressBar::SetRange(Integer AMin, Integer AMax) {
    Perform(PBM_SETRANGE32, WPARAM(AMin), LPARAM(AMax));
}

void TProgressBar::Move(Integer NewPosition) {
    NewPosition = std::clamp(NewPosition, FMin, std::max(FMin, FMax));
    if (NewPosition == FPosition) return;
    FPosition = NewPosition;
    Invalidate();
}

void TProgressBar::DefaultHandler(TMessage& Message) {
    auto& M = Message;
    const Integer Old = FPosition;
    switch (M.Msg) {
        case PBM_SETRANGE32: case PBM_SETRANGE: {
            const LRESULT Previous = MAKELONG(FMin, FMax);
            FMin = M.Msg == PBM_SETRANGE ? LOWORD(M.LParam) : Integer(LONG_PTR(M.WParam));
            FMax = M.Msg == PBM_SETRANGE ? HIWORD(M.LParam) : Integer(M.LParam);
            Move(FPosition);
            Invalidate();
            M.Result = Previous;
            return;
        }
        case PBM_GETRANGE: {
            if (M.LParam) {
                auto* Range = reinterpret_cast<INT*>(M.LParam);
                Range[0] = FMin;
                Range[1] = FMax;
            }
            M.Result = M.WParam ? FMin : FMax;
            return;
        }
        case PBM_SETPOS: Move(Integer(LONG_PTR(M.WParam))); M.Result = Old; return;
        case PBM_DELTAPOS: Move(FPosition + Integer(LONG_PTR(M.WParam))); M.Result = Old; return;
        case PBM_SETSTEP: M.Result = FStep; FStep = Integer(LONG_PTR(M.WParam)); return;
        case PBM_STEPIT: {
            // The platform's step wraps round to the start once it passes the end.
            Integer Next = FPosition + FStep;
            if (Next > FMax) Next = FMin + (Next - FMax);
            Move(Next);
            M.Result = Old;
            return;
        }
        case PBM_GETPOS: M.Result = FPosition; return;
        case PBM_SETMARQUEE:
            if (M.LParam) FMarqueeInterval = Integer(M.LParam);
            SetStyle(M.WParam ? TProgressBarStyle::pbstMarquee : TProgressBarStyle::pbstNormal);
            M.Result = TRUE;
            return;
        case WM_TIMER:
            if (M.WParam == MarqueeTimer) {
                FMarqueeOffset = (FMarqueeOffset + 2) % std::max(1, FWidth + 40);
                Invalidate();
                return;
            }
            break;
    }
    TCustomControl::DefaultHandler(Message);
}

void TProgressBar::Paint() {
    const HDC DC = Canvas()->Handle();
    const TRect C = ClientRect();
    Canvas()->Brush()->SetColor(Color());
    Canvas()->FillRect(C);
    const bool Horizontal = FOrientation == TProgressBarOrientation::pbHorizontal;
    const Integer Length = Horizontal ? C.Width() - 2 : C.Height() - 2;
    const Integer Thickness = Horizontal ? C.Height() - 2 : C.Width() - 2;
    Integer From = 0, To = 0;
    if (FStyle == TProgressBarStyle::pbstMarquee) {
        From = FMarqueeOffset - 40;
        To = FMarqueeOffset;
    } else if (FMax > FMin) {
        To = Integer(Int64(Length) * (FPosition - FMin) / (FMax - FMin));
    }
    const HBRUSH Bar = GetSysColorBrush(COLOR_HIGHLIGHT);
    // Classic blocks: two thirds of the bar's thickness wide with a gap of two pixels.
    const Integer Block = FSmooth ? Length : std::max(2, Thickness * 2 / 3);
    const Integer Gap = FSmooth ? 0 : 2;
    for (Integer P = std::max(0, From); P < std::min(To, Length); P += Block + Gap) {
        const Integer End = std::min({P + Block, To, Length});
        RECT R = Horizontal ? Rect(1 + P, 1, 1 + End, 1 + Thickness)
                            : Rect(1, C.Height() - 1 - End, 1 + Thickness, C.Height() - 1 - P);
        FillRect(DC, &R, Bar);
    }
}

// ---------------------------------------------------------------------------------------------
// TStatusBar

void TStatusPanel::Assign(TPersistent* Source) {
    if (auto* P = dynamic_cast<TStatusPanel*>(Source)) {
        FText = P->FText;
        FWidth = P->FWidth;
        FAlignment = P->FAlignment;
        FStyle = P->FStyle;
        FBevel = P->FBevel;
        Changed(false);
        return;
    }
    TCollectionItem::Assign(Source);
}

TStatusPanels::TStatusPanels(TStatusBar* StatusBar)
    : TCollection(CollectionItemClass<TStatusPanel>()), FStatusBar(StatusBar) {}

void TStatusPanels::Update(TCollectionItem*) { FStatusBar->Invalidate(); }
TPersistent* TStatusPanels::GetOwner() const { return FStatusBar; }

TStatusBar::TStatusBar(TComponent* AOwner)
    : TCustomControl(AOwner), FPanels(std::make_unique<TStatusPanels>(this)) {
    FControlStyle = {TControlStyleItem::csCaptureMouse, TControlStyleItem::csClickEvents,
                     TControlStyleItem::csDoubleClicks, TControlStyleItem::csOpaque};
    SetParentColor(false);
    SetColor(clBtnFace);
    TTextMeasure Measure(Font());
    SetBounds(0, 0, 150, Measure.LineHeight() + 6);
    SetAlign(TAlign::alBottom);
}

TStatusBar::~TStatusBar() = default;

// The grip shows while the form can be sized and the bar sits at its bottom right.
bool TStatusBar::ShowsGrip() {
    if (!FSizeGrip || !Parent()) return false;
    return Parent()->HandleAllocated() && (GetWindowLong(Parent()->Handle(), GWL_STYLE) & LONG(WS_THICKFRAME)) &&
           FLeft + FWidth >= Parent()->ClientWidth() && FTop + FHeight >= Parent()->ClientHeight();
}

TRect TStatusBar::PanelRect(Integer Index) {
    Integer X = 0;
    for (Integer I = 0; I < Index; ++I) X += FPanels->Items(I)->Width() + 2;
    const bool Last = Index == FPanels->Count() - 1;
    return Rect(X, 2, Last ? ClientWidth() : X + FPanels->Items(Index)->Width(), ClientHeight());
}

void TStatusBar::DefaultHandler(TMessage& Message) {
    auto& M = Message;
    const Integer Part = Integer(M.WParam & 0xFF);
    switch (M.Msg) {
        case SB_SIMPLE: SetSimplePanel(M.WParam != 0); return;
        case SB_SETTEXT:
            if (Part == 255 || FSimplePanel) SetSimpleText(M.LParam ? reinterpret_cast<LPCSTR>(M.LParam) : "");
            else if (Part < FPanels->Count()) FPanels->Items(Part)->SetText(M.LParam ? reinterpret_cast<LPCSTR>(M.LParam) : "");
            M.Result = TRUE;
            return;
        case SB_GETTEXTLENGTH: case SB_GETTEXT: {
            const String S = FSimplePanel ? FSimpleText : Part < FPanels->Count() ? FPanels->Items(Part)->Text() : String();
            if (M.Msg == SB_GETTEXT && M.LParam) std::memcpy(reinterpret_cast<char*>(M.LParam), S.c_str(), S.size() + 1);
            M.Result = LRESULT(S.size());
            return;
        }
        case SB_GETRECT:
            if (Part >= FPanels->Count()) { M.Result = FALSE; return; }
            *reinterpret_cast<RECT*>(M.LParam) = PanelRect(Part);
            M.Result = TRUE;
            return;
    }
    TCustomControl::DefaultHandler(Message);
}

void TStatusBar::DrawPanelText(const String& Text, TRect R, TAlignment Alignment) {
    R.Left += 2;
    R.Right -= 2;
    DrawTextIn(Canvas()->Handle(), Font(), Text, R,
               DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | AlignmentFormat(Alignment), Font()->Color());
}

void TStatusBar::DrawPanel(TStatusPanel* Panel, const TRect& Rect) {
    if (OnDrawPanel) OnDrawPanel(this, Panel, Rect);
}

void TStatusBar::Paint() {
    TCanvas* C = Canvas();
    const HDC DC = C->Handle();
    C->Brush()->SetColor(Color());
    C->FillRect(ClientRect());
    const bool Grip = ShowsGrip();
    const Integer GripSize = GetSystemMetrics(SM_CXVSCROLL);
    if (FSimplePanel || FPanels->Count() == 0) {
        TRect R{0, 2, ClientWidth() - (Grip ? GripSize : 0), ClientHeight()};
        DrawPanelText(FSimpleText, R, TAlignment::taLeftJustify);
    } else {
        for (Integer I = 0; I < FPanels->Count(); ++I) {
            TStatusPanel* P = FPanels->Items(I);
            RECT R = PanelRect(I);
            if (I == FPanels->Count() - 1 && Grip) R.Right -= GripSize;
            if (P->Bevel() != TStatusPanelBevel::pbNone)
                DrawEdge(DC, &R, P->Bevel() == TStatusPanelBevel::pbLowered ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
            InflateRect(&R, -1, -1);
            if (P->Style() == TStatusPanelStyle::psOwnerDraw) DrawPanel(P, R);
            else DrawPanelText(P->Text(), R, P->Alignment());
        }
    }
    if (Grip) {
        RECT G = Rect(ClientWidth() - GripSize, ClientHeight() - GripSize, ClientWidth(), ClientHeight());
        DrawFrameControl(DC, &G, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
    }
}

// ---------------------------------------------------------------------------------------------
// TTabSheet

TTabSheet::TTabSheet(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle = {TControlStyleItem::csAcceptsControls, TControlStyleItem::csCaptureMouse,
                     TControlStyleItem::csClickEvents, TControlStyleItem::csDoubleClicks,
                     TControlStyleItem::csParentBackground};
    SetAlign(TAlign::alClient);
    SetVisible(false);
}

TTabSheet::~TTabSheet() { SetPageControl(nullptr); }

void TTabSheet::ReadState(TReader* Reader) {
    if (auto* Pages = dynamic_cast<TPageControl*>(Reader->Parent())) SetPageControl(Pages);
    TCustomControl::ReadState(Reader);
}

void TTabSheet::SetPageControl(TPageControl* Value) {
    if (FPageControl == Value) return;
    if (FPageControl) FPageControl->RemovePage(this);
    SetParent(Value);
    if (Value) Value->InsertPage(this);
}

Integer TTabSheet::PageIndex() const {
    if (!FPageControl) return -1;
    const auto& P = FPageControl->FPages;
    return Integer(std::find(P.begin(), P.end(), this) - P.begin());
}

Integer TTabSheet::TabIndex() const {
    if (!FPageControl || !FTabVisible) return -1;
    Integer Index = 0;
    for (TTabSheet* P : FPageControl->FPages) {
        if (P == this) return Index;
        if (P->FTabVisible) ++Index;
    }
    return -1;
}

void TTabSheet::SetTabVisible(bool Value) {
    FTabVisible = Value;
    if (FPageControl) FPageControl->Invalidate();
}

void TTabSheet::Dispatch(TMessage& Message) {
    TCustomControl::Dispatch(Message);
    if (Message.Msg == CM_TEXTCHANGED && FPageControl) FPageControl->Invalidate();
    if (Message.Msg == CM_VISIBLECHANGED) {
        if (Visible() && OnShow) OnShow(this);
        if (!Visible() && OnHide) OnHide(this);
    }
}

void TTabSheet::Paint() {
    Canvas()->Brush()->SetColor(Color());
    Canvas()->FillRect(ClientRect());
}

// ---------------------------------------------------------------------------------------------
// TPageControl

TPageControl::TPageControl(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle = {TControlStyleItem::csAcceptsControls, TControlStyleItem::csCaptureMouse,
                     TControlStyleItem::csDoubleClicks, TControlStyleItem::csOpaque};
    SetTabStop(true);
    SetBounds(0, 0, 289, 193);
}

TPageControl::~TPageControl() {
    for (TTabSheet* P : FPages) P->FPageControl = nullptr;
}

void TPageControl::InsertPage(TTabSheet* Page) {
    FPages.push_back(Page);
    Page->FPageControl = this;
    if (!FActivePage) SetActivePage(Page);
    Invalidate();
}

void TPageControl::RemovePage(TTabSheet* Page) {
    TTabSheet* Next = FActivePage == Page ? FindNextPage(Page, true, true) : FActivePage;
    FPages.erase(std::remove(FPages.begin(), FPages.end(), Page), FPages.end());
    Page->FPageControl = nullptr;
    if (FActivePage == Page) {
        FActivePage = nullptr;
        SetActivePage(Next == Page ? nullptr : Next);
    }
    Invalidate();
}

void TPageControl::SetActivePage(TTabSheet* Page) {
    if (Page && Page->FPageControl != this) return;
    if (Page == FActivePage) return;
    TTabSheet* Old = FActivePage;
    FActivePage = Page;
    if (Page) {
        Page->BringToFront();
        Page->SetVisible(true);
    }
    if (Old) Old->SetVisible(false);
    Invalidate();
}

void TPageControl::SetTabPosition(TTabPosition Value) {
    FTabPosition = Value;
    Realign();
    Invalidate();
}

Integer TPageControl::TabHeight() const {
    if (FTabHeight > 0) return FTabHeight;
    TTextMeasure Measure(Font());
    return Measure.LineHeight() + 6;
}

Integer TPageControl::TabCount() const {
    return Integer(std::count_if(FPages.begin(), FPages.end(), [](TTabSheet* P) { return P->TabVisible(); }));
}

TTabSheet* TPageControl::TabSheet(Integer TabIndex) const {
    for (TTabSheet* P : FPages)
        if (P->TabVisible() && TabIndex-- == 0) return P;
    return nullptr;
}

Integer TPageControl::TabWidth(Integer TabIndex) {
    TTextMeasure Measure(Font());
    return Measure.Width(TabSheet(TabIndex)->Caption()) + 12;
}

TRect TPageControl::TabRect(Integer TabIndex) {
    const TRect C = ClientRect();
    const Integer H = TabHeight();
    const bool Vertical = FTabPosition == TTabPosition::tpLeft || FTabPosition == TTabPosition::tpRight;
    Integer Widest = 0;
    for (Integer I = 0; I < TabCount(); ++I) Widest = std::max(Widest, TabWidth(I));
    Integer Offset = 2;
    for (Integer I = 0; I < TabIndex; ++I) Offset += Vertical ? H : TabWidth(I);
    switch (FTabPosition) {
        case TTabPosition::tpTop: return Rect(Offset, 2, Offset + TabWidth(TabIndex), 2 + H);
        case TTabPosition::tpBottom: return Rect(Offset, C.Bottom - 2 - H, Offset + TabWidth(TabIndex), C.Bottom - 2);
        case TTabPosition::tpLeft: return Rect(2, Offset, 2 + Widest, Offset + H);
        case TTabPosition::tpRight: return Rect(C.Right - 2 - Widest, Offset, C.Right - 2, Offset + H);
    }
    return {};
}

Integer TPageControl::IndexOfTabAt(Integer X, Integer Y) {
    for (Integer I = 0; I < TabCount(); ++I) {
        const RECT R = TabRect(I);
        if (PtInRect(&R, {X, Y})) return I;
    }
    return -1;
}

// The frame round the pages: the client area less the tab strip.
TRect TPageControl::DisplayRect() {
    TRect R = ClientRect();
    if (TabCount() == 0) return R;
    Integer Widest = 0;
    for (Integer I = 0; I < TabCount(); ++I) Widest = std::max(Widest, TabWidth(I));
    switch (FTabPosition) {
        case TTabPosition::tpTop: R.Top += TabHeight(); break;
        case TTabPosition::tpBottom: R.Bottom -= TabHeight(); break;
        case TTabPosition::tpLeft: R.Left += Widest; break;
        case TTabPosition::tpRight: R.Right -= Widest; break;
    }
    return R;
}

void TPageControl::AdjustClientRect(TRect& Rect) {
    Rect = DisplayRect();
    InflateRect(&Rect, -4, -4);
}

bool TPageControl::CanChange() {
    bool Allow = true;
    if (OnChanging) OnChanging(this, Allow);
    return Allow;
}

void TPageControl::Change() {
    if (OnChange) OnChange(this);
}

void TPageControl::ChangeByUser(TTabSheet* Page) {
    if (!Page || Page == FActivePage || !CanChange()) return;
    SetActivePage(Page);
    Change();
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* CurPage, bool GoForward, bool CheckTabVisible) {
    const Integer Count = PageCount();
    if (Count == 0) return nullptr;
    Integer Start = CurPage ? CurPage->PageIndex() : -1;
    if (Start < 0) Start = GoForward ? Count - 1 : 0;
    Integer I = Start;
    do {
        I = GoForward ? (I + 1) % Count : (I + Count - 1) % Count;
        if (!CheckTabVisible || FPages[size_t(I)]->TabVisible()) return FPages[size_t(I)];
    } while (I != Start);
    return nullptr;
}

void TPageControl::SelectNextPage(bool GoForward, bool CheckTabVisible) {
    ChangeByUser(FindNextPage(FActivePage, GoForward, CheckTabVisible));
}

void TPageControl::Dispatch(TMessage& Message) {
    auto& M = Message;
    switch (M.Msg) {
        case WM_LBUTTONDOWN: {
            const TPoint P = MessagePos(M);
            if (const Integer Tab = IndexOfTabAt(P.X, P.Y); Tab >= 0) {
                if (HandleAllocated() && GetFocus() != FHandle) ::SetFocus(FHandle);
                ChangeByUser(TabSheet(Tab));
            }
            break;
        }
        case CM_DIALOGKEY:
            // Ctrl+Tab and Ctrl+Shift+Tab turn the pages of the page control holding the focus.
            if (M.WParam == WPARAM(VK_TAB) && GetKeyState(VK_CONTROL) < 0 && FActivePage &&
                HandleAllocated() && (GetFocus() == FHandle || IsChild(FHandle, GetFocus()))) {
                SelectNextPage(GetKeyState(VK_SHIFT) >= 0);
                M.Result = 1;
                return;
            }
            break;
        case CM_TEXTCHANGED: case WM_SIZE: Invalidate(); break;
    }
    TCustomControl::Dispatch(Message);
}

void TPageControl::DefaultHandler(TMessage& Message) {
    auto& M = Message;
    switch (M.Msg) {
        case WM_GETDLGCODE: M.Result = DLGC_WANTARROWS; return;
        case WM_KEYDOWN:
            if (M.WParam == WPARAM(VK_LEFT) || M.WParam == WPARAM(VK_UP)) SelectNextPage(false);
            else if (M.WParam == WPARAM(VK_RIGHT) || M.WParam == WPARAM(VK_DOWN)) SelectNextPage(true);
            return;
        case WM_SETFOCUS: case WM_KILLFOCUS: Invalidate(); break;
        case TCM_GETITEMCOUNT: M.Result = TabCount(); return;
        case TCM_GETCURSEL: M.Result = FActivePage ? FActivePage->TabIndex() : -1; return;
        case TCM_SETCURSEL: {
            const Integer Old = FActivePage ? FActivePage->TabIndex() : -1;
            SetActivePage(TabSheet(Integer(M.WParam)));
            M.Result = Old;
            return;
        }
        case TCM_GETITEMRECT:
            if (Integer(M.WParam) >= TabCount()) { M.Result = FALSE; return; }
            *reinterpret_cast<RECT*>(M.LParam) = TabRect(Integer(M.WParam));
            M.Result = TRUE;
            return;
    }
    TCustomControl::DefaultHandler(Message);
}

void TPageControl::Paint() {
    TCanvas* C = Canvas();
    const HDC DC = C->Handle();
    C->Brush()->SetColor(Color());
    C->FillRect(ClientRect());
    RECT Body = DisplayRect();
    if (TabCount() > 0) DrawEdge(DC, &Body, EDGE_RAISED, BF_RECT | BF_SOFT);
    const UINT Sides = FTabPosition == TTabPosition::tpTop      ? BF_LEFT | BF_TOP | BF_RIGHT
                       : FTabPosition == TTabPosition::tpBottom ? BF_LEFT | BF_BOTTOM | BF_RIGHT
                       : FTabPosition == TTabPosition::tpLeft   ? BF_LEFT | BF_TOP | BF_BOTTOM
                                                                : BF_RIGHT | BF_TOP | BF_BOTTOM;
    const Integer Active = FActivePage ? FActivePage->TabIndex() : -1;
    for (Integer I = 0; I < TabCount(); ++I) {
        RECT R = TabRect(I);
        if (I == Active) {
            // The selected tab stands out and joins the page below it.
            InflateRect(&R, 2, 2);
            RECT Join = R;
            if (FTabPosition == TTabPosition::tpTop) Join.Top = Join.Bottom - 2, Join.Bottom += 1, Join.Left += 1, Join.Right -= 1;
            else if (FTabPosition == TTabPosition::tpBottom) Join.Bottom = Join.Top + 2, Join.Top -= 1, Join.Left += 1, Join.Right -= 1;
            FillRect(DC, &R, GetSysColorBrush(COLOR_BTNFACE));
            DrawEdge(DC, &R, EDGE_RAISED, Sides | BF_SOFT);
            FillRect(DC, &Join, GetSysColorBrush(COLOR_BTNFACE));
        } else {
            DrawEdge(DC, &R, EDGE_RAISED, Sides | BF_SOFT);
        }
        DrawTextIn(DC, Font(), TabSheet(I)->Caption(), R, DT_CENTER | DT_VCENTER | DT_SINGLELINE, Font()->Color());
        if (I == Active && Focused()) {
            InflateRect(&R, -3, -3);
            DrawFocusRect(DC, &R);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// TUpDown

namespace {

String PositionText(Integer Value, bool Thousands) {
    const String Digits = IntToStr(Value < 0 ? -Int64(Value) : Int64(Value));
    String Text = Value < 0 ? "-" : "";
    for (size_t I = 0; I < Digits.size(); ++I) {
        if (Thousands && I > 0 && (Digits.size() - I) % 3 == 0) Text += ',';
        Text += Digits[I];
    }
    return Text;
}

}  // namespace

TUpDown::TUpDown(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle = {TControlStyleItem::csCaptureMouse, TControlStyleItem::csOpaque};
    SetParentColor(false);
    SetColor(clBtnFace);
    SetBounds(0, 0, 17, 21);
}

TUpDown::~TUpDown() { SetAssociate(nullptr); }

void TUpDown::SetPosition(Integer Value) {
    FPosition = std::clamp(Value, std::min(FMin, FMax), std::max(FMin, FMax));
    UpdateAssociate();
}

void TUpDown::SetAssociate(TWinControl* Value) {
    if (FAssociate) FAssociate->RemoveFreeNotification(this);
    FAssociate = Value;
    if (!Value) return;
    Value->FreeNotification(this);
    SetParent(Value->Parent());
    SetBounds(Value->Left() + Value->Width(), Value->Top(), FWidth, Value->Height());
    UpdateAssociate();
}

void TUpDown::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == FAssociate) FAssociate = nullptr;
}

void TUpDown::UpdateAssociate() {
    if (FAssociate) FAssociate->SetText(PositionText(FPosition, FThousands));
}

bool TUpDown::CanChange(Integer NewValue, TUpDownDirection Direction) {
    bool Allow = true;
    if (OnChanging) OnChanging(this, Allow);
    if (OnChangingEx) OnChangingEx(this, Allow, NewValue, Direction);
    return Allow;
}

void TUpDown::Press(TUDBtnType Button) {
    Integer Next = FPosition + (Button == TUDBtnType::btNext ? FIncrement : -FIncrement);
    const Integer Low = std::min(FMin, FMax), High = std::max(FMin, FMax);
    if (FWrap) {
        if (Next > High) Next = Low;
        else if (Next < Low) Next = High;
    }
    Next = std::clamp(Next, Low, High);
    const auto Direction = Button == TUDBtnType::btNext ? TUpDownDirection::updUp : TUpDownDirection::updDown;
    if (Next != FPosition && CanChange(Next, Direction)) {
        FPosition = Next;
        UpdateAssociate();
    }
    if (OnClick) OnClick(this, Button);
}

TUDBtnType TUpDown::ButtonAt(TPoint P) const {
    if (FOrientation == TUDOrientation::udVertical) return P.Y < FHeight / 2 ? TUDBtnType::btNext : TUDBtnType::btPrev;
    return P.X >= FWidth / 2 ? TUDBtnType::btNext : TUDBtnType::btPrev;
}

void TUpDown::Dispatch(TMessage& Message) {
    auto& M = Message;
    switch (M.Msg) {
        case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK:
            FPressed = true;
            FPressedButton = ButtonAt(MessagePos(M));
            Press(FPressedButton);
            // Held down, the button repeats: first after a pause, then steadily.
            if (HandleAllocated()) SetTimer(FHandle, RepeatTimer, RepeatDelay, nullptr);
            Invalidate();
            break;
        case WM_LBUTTONUP: case WM_CANCELMODE:
            FPressed = false;
            if (HandleAllocated()) KillTimer(FHandle, RepeatTimer);
            Invalidate();
            break;
        case WM_TIMER:
            if (M.WParam == RepeatTimer && FPressed) {
                POINT P;
                GetCursorPos(&P);
                if (ButtonAt(ScreenToClient(P)) == FPressedButton) Press(FPressedButton);
                SetTimer(FHandle, RepeatTimer, RepeatInterval, nullptr);
                return;
            }
            break;
    }
    TCustomControl::Dispatch(Message);
}

void TUpDown::Paint() {
    const HDC DC = Canvas()->Handle();
    const bool Vertical = FOrientation == TUDOrientation::udVertical;
    RECT Next = Vertical ? Rect(0, 0, FWidth, FHeight / 2) : Rect(FWidth / 2, 0, FWidth, FHeight);
    RECT Prev = Vertical ? Rect(0, FHeight / 2, FWidth, FHeight) : Rect(0, 0, FWidth / 2, FHeight);
    const UINT Inactive = Enabled() ? 0 : DFCS_INACTIVE;
    auto Pushed = [&](TUDBtnType B) { return FPressed && FPressedButton == B ? DFCS_PUSHED : 0u; };
    DrawFrameControl(DC, &Next, DFC_SCROLL, (Vertical ? DFCS_SCROLLUP : DFCS_SCROLLRIGHT) | Inactive | Pushed(TUDBtnType::btNext));
    DrawFrameControl(DC, &Prev, DFC_SCROLL, (Vertical ? DFCS_SCROLLDOWN : DFCS_SCROLLLEFT) | Inactive | Pushed(TUDBtnType::btPrev));
}
