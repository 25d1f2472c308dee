// TVazSmoothEditBtn: the smooth edit with its button host and speed button, their layout inside
// the edit, F4, and the button's classic and flat drawing (no visual styles here).
#include "smooth/VazSmoothEditButton.h"

#include "controls/EditSupport.h"
#include "platform/forms/Forms.h"

// ---------------------------------------------------------------------------------------------
// TVazSmoothSpeedButton

TVazSmoothSpeedButton::TVazSmoothSpeedButton(TComponent* AOwner) : TSpeedButton(AOwner) {}

TVazSmoothEditBtn* TVazSmoothSpeedButton::Edit() const {
    return Parent() ? dynamic_cast<TVazSmoothEditBtn*>(Parent()->Owner()) : nullptr;
}

void TVazSmoothSpeedButton::SetEtched(bool Value) {
    if (Value == FEtched) return;
    FEtched = Value;
    Invalidate();
}

void TVazSmoothSpeedButton::SetFocused(bool Value) {
    if (Value == FFocused) return;
    FFocused = Value;
    Invalidate();
}

bool TVazSmoothSpeedButton::Pressed() const { return (Down() || FHeld) && !FUp; }

void TVazSmoothSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TVazSmoothEditBtn* E = Edit();
    if (E && E->Blocked()) return;
    if (Button == TMouseButton::mbLeft) FHeld = true;
    TSpeedButton::MouseDown(Button, Shift, X, Y);
}

void TVazSmoothSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    const bool Was = FHeld;
    FHeld = false;
    TSpeedButton::MouseUp(Button, Shift, X, Y);
    TVazSmoothEditBtn* E = Edit();
    if (E && E->Blocked()) return;
    if (Button == TMouseButton::mbLeft && Was)
        if (auto* Host = dynamic_cast<TSmoothEditButton*>(Parent())) Host->ButtonClicked();
}

void TVazSmoothSpeedButton::MouseEnter() {
    TSpeedButton::MouseEnter();
    FHot = true;
    Invalidate();
}

void TVazSmoothSpeedButton::MouseLeave() {
    TSpeedButton::MouseLeave();
    FHot = false;
    Invalidate();
}

void TVazSmoothSpeedButton::Paint() {
    TVazSmoothEditBtn* E = Edit();
    const bool Blocked = E && E->Blocked();
    SetEnabled(!Blocked);
    TCanvas* C = Canvas();
    if (E && E->ButtonStyle() == TButtonStyle::bsDropDown) {
        TSpeedButton::Paint();
        const Integer W = Width(), H = Height();
        C->Pen()->SetColor(clBtnFace);
        C->MoveTo(W - 2, 0);
        C->LineTo(0, 0);
        C->LineTo(0, H - 1);
        C->Pen()->SetColor(clWhite);
        C->MoveTo(W - 3, 1);
        C->LineTo(1, 1);
        C->LineTo(1, H - 2);
        return;
    }
    if (Flat()) PaintFlat(Blocked);
    else TSpeedButton::Paint();
}

// A raised (or etched) edge, flat while pressed, with the glyph on button face and the caption.
void TVazSmoothSpeedButton::PaintFlat(bool Blocked) {
    TCanvas* C = Canvas();
    const TRect Bounds = ClientRect();
    C->Brush()->SetColor(clBtnFace);
    C->FillRect(Bounds);
    RECT Edge{Bounds.Left, Bounds.Top, Bounds.Right + 1, Bounds.Bottom + 1};
    const UINT Kind = FEtched ? EDGE_ETCHED : EDGE_RAISED;
    DrawEdge(C->Handle(), &Edge, Kind, Pressed() ? BF_RECT | BF_FLAT : BF_RECT);
    const Integer Shift = Pressed() ? 1 : 0;
    TRect Inner{Bounds.Left + 3 + Shift, Bounds.Top + 3 + Shift, Bounds.Right - 3 + Shift, Bounds.Bottom - 3 + Shift};
    if (TBitmap* G = Glyph(); G && !G->Empty()) {
        TBitmap Copy;
        Copy.Assign(G);
        const TColor Key = Copy.Canvas()->Pixels(0, 0);
        Copy.SetTransparentColor(Key);
        Copy.SetTransparent(true);
        C->Draw(Inner.Left, Inner.Top, &Copy);
    }
    if (!Caption().empty()) {
        C->Font()->SetColor(Blocked ? TColor(0x808080) : Font()->Color());
        C->Brush()->SetStyle(TBrushStyle::bsClear);
        TRect R{Bounds.Left + 3 + Shift, Bounds.Top + 1 + Shift, Bounds.Right - 3 + Shift, Bounds.Bottom - 1 + Shift};
        String Text = Caption();
        C->TextRect(R, Text, {TTextFormats::tfCenter, TTextFormats::tfVerticalCenter, TTextFormats::tfSingleLine});
    }
}

// ---------------------------------------------------------------------------------------------
// TSmoothEditButton

TSmoothEditButton::TSmoothEditButton(TComponent* AOwner) : TWinControl(AOwner) {
    FControlStyle.Exclude(TControlStyleItem::csAcceptsControls);
    FControlStyle.Exclude(TControlStyleItem::csSetCaption);
    FControlStyle.Include(TControlStyleItem::csOpaque);
    FButton = new TVazSmoothSpeedButton(this);
    FButton->SetVisible(true);
    FButton->SetEnabled(Enabled());
    FButton->SetParent(this);
    FButton->SetCaption("");
    SetBounds(0, 0, 16, 25);
}

void TSmoothEditButton::SetBounds(Integer ALeft, Integer ATop, Integer, Integer AHeight) {
    TWinControl::SetBounds(ALeft, ATop, FBWidth, AHeight);
    if (FButton && !ComponentState().Contains(TComponentStateItem::csLoading)) FButton->SetBounds(0, 0, FBWidth, AHeight);
}

void TSmoothEditButton::SetButtonWidth(Integer Value) {
    FBWidth = Value;
    SetBounds(Left(), Top(), Value, Height());
}

void TSmoothEditButton::Notification(TComponent* AComponent, TOperation Operation) {
    TWinControl::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == FFocusControl) FFocusControl = nullptr;
}

void TSmoothEditButton::ButtonClicked() {
    if (OnClick) OnClick(this);
    if (FFocusControl && FFocusControl->TabStop() && FFocusControl->CanFocus() && !FFocusControl->Focused())
        FFocusControl->SetFocus();
    else if (!FFocusControl && TabStop() && !Focused() && CanFocus())
        SetFocus();
}

// ---------------------------------------------------------------------------------------------
// TVazSmoothEditBtn

TVazSmoothEditBtn::TVazSmoothEditBtn(TComponent* AOwner) : TVazSmoothEdit(AOwner) {
    FButton = new TSmoothEditButton(this);
    FButton->SetBounds(0, 0, 17, 17);
    FButton->SetVisible(true);
    FButton->SetParent(this);
    FButton->SetFocusControl(this);
    FButton->OnClick = [this](TObject*) { ClickButton(this); };
    FControlStyle.Exclude(TControlStyleItem::csSetCaption);
    SetWindowText("");
    FIndentR = 18;
    FIndentL = 0;
}

TVazSmoothEditBtn::~TVazSmoothEditBtn() { FButton = nullptr; }

void TVazSmoothEditBtn::ClickButton(TObject*) {
    if (OnClickBtn) OnClickBtn(this);
}

// The button lives inside the edit: the edit does not paint over it.
void TVazSmoothEditBtn::CreateParams(TCreateParams& Params) {
    TVazSmoothEdit::CreateParams(Params);
    Params.Style |= WS_CLIPCHILDREN;
}

void TVazSmoothEditBtn::CreateWnd() {
    TVazSmoothEdit::CreateWnd();
    NudgeWidth(-1);
    SetEditRect();
    Layout();
}

void TVazSmoothEditBtn::Loaded() {
    TVazSmoothEdit::Loaded();
    SetEditRect();
    Layout();
    UpdateButtonEnabled();
}

void TVazSmoothEditBtn::Resize() {
    TVazSmoothEdit::Resize();
    Layout();
}

// The text stops short of the button.
void TVazSmoothEditBtn::SetEditRect() {
    if (!HandleAllocated() || !FButton) return;
    RECT R;
    Perform(EM_GETRECT, 0, LPARAM(&R));
    R.Bottom = ClientHeight() + 1;
    R.Right = ClientWidth() - FButton->Width() - FUnitSize - 3;
    if (BorderStyleSingle()) R.Left = 1, R.Top = 1;
    else R.Left = 2, R.Top = 4;
    if (!Ctl3D()) R.Left = 2;
    Perform(EM_SETRECTNP, 0, LPARAM(&R));
}

void TVazSmoothEditBtn::Layout() {
    if (!FButton) return;
    const Integer Least = LeastEditHeight(Font());
    if (Height() < Least) {
        SetHeight(Least);
        return;
    }
    const Integer BW = FButton->ButtonWidth();
    const Integer A = FFlat ? 3 : BorderStyleSingle() ? 4 : 1;
    if (Ctl3D()) FButton->SetBounds(Width() - BW - A, FFlat ? 2 : 0, BW, Height() - A);
    else FButton->SetBounds(Width() - BW - 2, 1, BW, Height() - 2);
    SetEditRect();
    Invalidate();
}

void TVazSmoothEditBtn::SetButtonWidth(Integer Value) {
    if (!FButton) return;
    FButton->SetButtonWidth(Value);
    FIndentR = Value + 3;
    if (FButton->HandleAllocated()) Layout();
}

void TVazSmoothEditBtn::ChangeScale(Integer M, Integer D) {
    TVazSmoothEdit::ChangeScale(M, D);
    if (M != D) SetButtonWidth(MulDiv(ButtonWidth(), M, D));
}

void TVazSmoothEditBtn::SetFlat(bool Value) {
    if (Value == FFlat) return;
    FButton->SpeedButton()->SetFlat(Value);
    TVazSmoothEdit::SetFlat(Value);
    NudgeWidth(1);
}

void TVazSmoothEditBtn::SetEtched(bool Value) {
    FEtched = Value;
    FButton->SpeedButton()->SetEtched(Value);
    Invalidate();
}

void TVazSmoothEditBtn::SetButtonHint(const String& Value) {
    if (Value == FButtonHint) return;
    FButtonHint = Value;
    FButton->SetHint(Value);
    FButton->SetShowHint(!Value.empty());
}

void TVazSmoothEditBtn::SetButtonStyle(TButtonStyle Value) {
    FButtonStyle = Value;
    FButton->SpeedButton()->Invalidate();
}

void TVazSmoothEditBtn::SetReadOnly(bool Value) {
    TVazSmoothEdit::SetReadOnly(Value);
    UpdateButtonEnabled();
}

void TVazSmoothEditBtn::UpdateButtonEnabled() {
    if (!FButton) return;
    FButton->SetEnabled(!Blocked());
    FButton->SpeedButton()->Invalidate();
}

void TVazSmoothEditBtn::UpdateFlatFocus() {
    if (!FFlat || !FButton) return;
    FButton->SpeedButton()->SetFocused(FMouseInControl || Screen->ActiveControl() == this);
}

void TVazSmoothEditBtn::MouseEnter() {
    TVazSmoothEdit::MouseEnter();
    UpdateFlatFocus();
}

void TVazSmoothEditBtn::MouseLeave() {
    TVazSmoothEdit::MouseLeave();
    UpdateFlatFocus();
}

void TVazSmoothEditBtn::KeyDown(Word& Key, TShiftState Shift) {
    if (!FEditorEnabled && Key == VK_DELETE) {
        Key = 0;
        return;
    }
    TVazSmoothEdit::KeyDown(Key, Shift);
    const bool Alt = Shift.Contains(TShiftStateItem::ssAlt) || GetKeyState(VK_LMENU) < 0 || GetKeyState(VK_RMENU) < 0;
    if (Key == VK_F4 && !Shift.Contains(TShiftStateItem::ssCtrl) && !Alt) ClickButton(this);
}

void TVazSmoothEditBtn::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_KEYDOWN:
            TVazSmoothEdit::Dispatch(Message);
            if (Message.WParam == VK_RETURN && GetKeyState(VK_CONTROL) < 0 && FEditorEnabled)
                PostMessage(Handle(), WM_KEYDOWN, VK_UP, 0);
            return;
        case WM_CHAR:
            if (!FEditorEnabled) {
                const WPARAM C = Message.WParam;
                const bool Copy = C == 3 && EditType() != TVazSmoothEditType::etPassword;
                if (!(C == '\r' || C == 27 || Copy)) return;
            }
            break;
        case WM_PASTE: case WM_CUT:
            if (!FEditorEnabled || ReadOnly()) return;
            break;
        case CM_ENTER:
            if (AutoSelect() && GetKeyState(VK_LBUTTON) >= 0) SelectAll();
            TVazSmoothEdit::Dispatch(Message);
            UpdateFlatFocus();
            SetEditRect();
            return;
        case CM_EXIT:
            TVazSmoothEdit::Dispatch(Message);
            UpdateFlatFocus();
            return;
        case CM_ENABLEDCHANGED:
            TVazSmoothEdit::Dispatch(Message);
            UpdateButtonEnabled();
            return;
        case CM_FONTCHANGED:
            TVazSmoothEdit::Dispatch(Message);
            SetEditRect();
            return;
    }
    TVazSmoothEdit::Dispatch(Message);
}

void TVazSmoothEditBtn::PaintTo(HDC DC, Integer X, Integer Y) {
    TVazSmoothEdit::PaintTo(DC, X, Y);
    const Integer Border = BorderStyleSingle() ? GetSystemMetrics(SM_CXEDGE) : 0;
    FButton->PaintTo(DC, X + Width() - FButton->Width() - Border - 2, Y + Border + 2);
}
