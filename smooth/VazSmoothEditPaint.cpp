// TVazSmoothEdit's window side: its styles and text rectangle, the label at one of thirteen
// places, what it draws after the platform's edit (flat line, soft frame, drop caret, hint text,
// error marker, border frames), transparency, and its part in text drag and drop.
#include "platform/forms/Forms.h"
#include "platform/rtl/SysUtils.h"
#include "smooth/VazSmoothEddd.h"
#include "smooth/VazSmoothEdit.h"

using VazSmoothEdit::TLabelPosition;

namespace {

// OLE for the program's main thread, for as long as the program runs.
struct TOleLife {
    TOleLife() { OleInitialize(nullptr); }
    ~TOleLife() { OleUninitialize(); }
} OleLife;

// Where the hint of an empty edit starts; typed text starts at the same x, off the border.
constexpr Integer HintLeft = 3, HintTop = 2;

void FrameWith(HDC DC, const RECT& R, COLORREF Colour) {
    HBRUSH Brush = CreateSolidBrush(Colour);
    FrameRect(DC, &R, Brush);
    DeleteObject(Brush);
}

}  // namespace

// The edit's drop target: a caret where the text will land, and the dropped text's first line
// inserted there.
class TEditDropTarget : public VazSmoothEddd::TAEDropTarget {
public:
    explicit TEditDropTarget(TVazSmoothEdit* Edit) : FVazSmoothEdit(Edit) {}

protected:
    void DragMouseMove(TPoint pt, bool& Allow) override {
        TAEDropTarget::DragMouseMove(pt, Allow);
        FVazSmoothEdit->MoveDropCaret(FVazSmoothEdit->ScreenToClient(pt));
    }
    void DropText(TPoint pt, const String& s) override;

private:
    TVazSmoothEdit* FVazSmoothEdit;
};

void TEditDropTarget::DropText(TPoint pt, const String& s) {
    TVazSmoothEdit* E = FVazSmoothEdit;
    String Line = s.substr(0, s.find('\r'));
    Line = Line.substr(0, Line.find('\n'));
    const TPoint Client = E->ScreenToClient(pt);
    if (E->FIsDragSource) {
        E->FDroppedOnSelf = true;
        const Integer At = E->CharFromPos(Client);
        if (At >= E->SelStart() && At <= E->SelStart() + E->SelLength()) return;
        if (!(KeyState() & MK_CONTROL)) E->ClearSelection();
    }
    E->RemoveDropCaret();
    const Integer At = std::clamp(E->CharFromPos(Client), Integer(E->Prefix().size()), E->InnerEnd());
    E->Perform(EM_SETSEL, WPARAM(At), LPARAM(At));
    E->SetSelText(Line);
    E->Invalidate();
}

void TVazSmoothEdit::SetOleDropTarget(bool Value) {
    FOleDropTarget = Value;
    if (Designing()) return;
    if (Value && !FOleDropTargetAssigned) {
        const HWND Wnd = Handle();  // making the window registers the target when it is asked for
        if (FOleDropTargetAssigned) return;
        auto* Target = new TEditDropTarget(this);
        Target->AddRef();
        FOleDropTargetAssigned = RegisterDragDrop(Wnd, Target) == S_OK;
        Target->Release();  // the window keeps its own reference; a refused target goes here
    } else if (!Value && FOleDropTargetAssigned) {
        RevokeDragDrop(Handle());
        FOleDropTargetAssigned = false;
    }
}

HRESULT TVazSmoothEdit::DragSelection(DWORD& Effect) {
    FDroppedOnSelf = false;
    const HRESULT Result =
        VazSmoothEddd::StartTextDoDragDrop(SelText(), "", DROPEFFECT_COPY | DROPEFFECT_MOVE, Effect);
    // A drop into this edit has done its own moving.
    return FDroppedOnSelf ? DRAGDROP_S_CANCEL : Result;
}

void TVazSmoothEdit::InvalidateCaretStrip(TPoint P) {
    if (P.X < 0) return;
    const RECT R{P.X, P.Y, P.X + 1, P.Y + std::abs(Font()->Height())};
    InvalidateRect(Handle(), &R, TRUE);
}

void TVazSmoothEdit::MoveDropCaret(TPoint P) {
    const TPoint To = PosFromChar(CharFromPos(P));
    if (To == FCaretPos) return;
    InvalidateCaretStrip(FCaretPos);
    InvalidateCaretStrip(To);
    FCaretPos = To;
}

void TVazSmoothEdit::RemoveDropCaret() {
    InvalidateCaretStrip(FCaretPos);
    FCaretPos = {-1, -1};
}

// ---------------------------------------------------------------------------------------------
// Window

void TVazSmoothEdit::CreateParams(TCreateParams& Params) {
    TCustomMaskEdit::CreateParams(Params);
    if (FEditType != TVazSmoothEditType::etPassword) Params.Style |= ES_MULTILINE;
    if (FEditAlign == TEditAlign::eaRight) Params.Style = (Params.Style | ES_RIGHT) & ~ES_CENTER;
    else if (FEditAlign == TEditAlign::eaCenter) Params.Style = (Params.Style | ES_CENTER) & ~ES_RIGHT;
}

void TVazSmoothEdit::CreateWnd() {
    TCustomMaskEdit::CreateWnd();
    ResetEditRect();
    // A new window takes the drop target over from the old one.
    if (FOleDropTarget && !FOleDropTargetAssigned) SetOleDropTarget(true);
}

// The store may be gone (a removed folder, a full disk): the user hears why, and the window goes
// on closing.
void TVazSmoothEdit::SaveOnDestroy() {
    if (Designing()) return;
    try {
        SavePersist();
    } catch (const Exception& E) {
        Application->ShowException(E);
    }
}

// However the window goes (the edit freed, its form closed, a recreation), the text is saved and
// the drop target let go.
void TVazSmoothEdit::WindowGone() {
    SaveOnDestroy();
    if (FOleDropTargetAssigned) {
        RevokeDragDrop(Handle());
        FOleDropTargetAssigned = false;
    }
}

void TVazSmoothEdit::Loaded() {
    TCustomMaskEdit::Loaded();
    if (!Designing()) Init();
    SetBounds(Left(), Top(), Width(), FLoadedHeight > 0 ? FLoadedHeight : Height());
    if (!Designing()) LoadPersist();
    if (FLabel && !FLabelAlwaysEnabled) FLabel->SetEnabled(Enabled());
    FParentFnt = ParentFont();
    UpdateLabel();
}

void TVazSmoothEdit::ResetEditRect() {
    if (!HandleAllocated()) return;
    const Integer M = Ctl3D() ? 0 : Font()->Size() / 3;
    RECT R;
    if (FFlat) R = {M + FIndentL + 4, 3, ClientWidth() - FIndentR - M - 4, ClientHeight() - 4};
    else R = {M + FIndentL + HintLeft, 0, ClientWidth() - FIndentR - M, ClientHeight()};
    Perform(EM_SETRECTNP, 0, LPARAM(&R));
}

void TVazSmoothEdit::SetFlatRect() {
    const bool Was = FFlat;
    FFlat = true;
    ResetEditRect();
    FFlat = Was;
}

void TVazSmoothEdit::SetFlat(bool Value) {
    if (Loading()) {
        FFlat = Value;
        return;
    }
    FFlat = Value;
    if (Value) {
        const TColor Before = Color();
        if (FFlatParentColor && Parent()) {
            TControl::SetColor(Parent()->Color());
            FFocusColor = Parent()->Color();
        } else {
            TControl::SetColor(FNormalColor);
        }
        FNormalColor = Before;
        SetBorderStyleSingle(false);
    } else {
        TControl::SetColor(FNormalColor);
        SetBorderStyleSingle(FOldBorder);
    }
    ResetEditRect();
    Invalidate();
}

// ---------------------------------------------------------------------------------------------
// The label

void TVazSmoothEdit::SetLabelCaption(const String& Value) {
    if (!FLabel) {
        FLabel = new TLabel(this);
        FLabel->SetParent(Parent());
        FLabel->SetFocusControl(this);
        FLabel->Font()->Assign(FLabelFont.get());
        FLabel->OnClick = [this](TObject*) {
            if (OnLabelClick) OnLabelClick(this);
        };
        FLabel->OnDblClick = [this](TObject*) {
            if (OnLabelDblClick) OnLabelDblClick(this);
        };
        FLabel->SetParentFont(ParentFont());
    }
    FLabel->SetCaption(Value);
    UpdateLabel();
}

void TVazSmoothEdit::SetParent(TWinControl* AParent) {
    TCustomMaskEdit::SetParent(AParent);
    if (FLabel) FLabel->SetParent(AParent);
}

void TVazSmoothEdit::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    if (Loading()) FLoadedHeight = AHeight;
    TCustomMaskEdit::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (FLabel && FLabel->Parent()) PlaceLabel();
    ResetEditRect();
}

void TVazSmoothEdit::UpdateLabel() {
    if (FLabel && FLabel->Parent()) PlaceLabel();
}

void TVazSmoothEdit::PlaceLabel() {
    FLabel->SetTransparent(FLabelTransparent);
    const bool Bold = FLabel->Font()->Style().Contains(TFontStyle::fsBold) && FFocusLabel && Focused();
    FLabel->Font()->Assign(FParentFnt ? Font() : FLabelFont.get());
    if (Bold) FLabel->Font()->SetStyle(FLabel->Font()->Style() + TFontStyles{TFontStyle::fsBold});
    FLabel->Canvas()->Font()->Assign(FLabel->Font());
    const Integer TextW = FLabel->Canvas()->TextWidth(FLabel->Caption());
    const Integer M = FLabelMargin, L = Left(), T = Top(), EW = Width(), EH = Height();
    const Integer LW = FLabel->Width(), LH = FLabel->Height();
    const Integer MiddleY = LH < EH ? T + (EH - LH) / 2 : T - (LH - EH) / 2;
    const Integer MiddleX = LW < EW ? L + (EW - LW) / 2 : L - (LW - EW) / 2;
    Integer X = L, Y = T;
    using enum VazSmoothEdit::TLabelPosition;
    switch (FLabelPosition) {
        case lpLeftTop: Y = T; X = L - TextW - M; break;
        case lpLeftCenter: Y = MiddleY; X = L - TextW - M; break;
        case lpLeftBottom: Y = T + EH - LH; X = L - TextW - M; break;
        case lpTopLeft: Y = T - LH - M; X = L; break;
        case lpBottomLeft: Y = T + EH + M; X = L; break;
        case lpLeftTopLeft: Y = T; X = L - M; break;
        case lpLeftCenterLeft: Y = MiddleY; X = L - M; break;
        case lpLeftBottomLeft: Y = T + EH - LH; X = L - M; break;
        case lpTopCenter: Y = T - LH - M; X = MiddleX; break;
        case lpBottomCenter: Y = T + EH + M; X = MiddleX; break;
        case lpRightTop: Y = T; X = L + EW + M; break;
        case lpRightCenter: Y = MiddleY; X = L + EW + M; break;
        case lpRighBottom: Y = T + EH - LH; X = L + EW + M; break;
    }
    FLabel->SetBounds(X, Y, LW, LH);
    FLabel->SetVisible(Visible());
}

// ---------------------------------------------------------------------------------------------
// Painting

void TVazSmoothEdit::Paint() {
    TCustomMaskEdit::Paint();
    const HDC DC = Canvas()->Handle();
    if (FFlat) {
        if (FFocusBorder) DrawBorder();
        else if (FFlatLineColor != clNone) DrawFlatLine(DC);
    }
    if (FCaretPos.X >= 0) {
        const RECT R{FCaretPos.X, FCaretPos.Y, FCaretPos.X + 1, FCaretPos.Y + std::abs(Font()->Height())};
        FrameWith(DC, R, ColorToRGB(Font()->Color()));
    }
    if (Text().empty() && !Focused() && !FEmptyText.empty()) DrawEmptyText();
    if (!Focused() && FErrorMarkerLen > 0) DrawErrorMarker();
    if (FBorder3D || FFocusBorderColor != clNone || (!Enabled() && FDisabledBorder)) DrawBorder();
}

void TVazSmoothEdit::DrawFlatLine(HDC DC) {
    RECT R;
    Perform(EM_GETRECT, 0, LPARAM(&R));
    HPEN Pen = CreatePen(PS_SOLID, 1, Enabled() ? ColorToRGB(FFlatLineColor) : 0x808080);
    const HGDIOBJ Old = SelectObject(DC, Pen);
    const Integer W = Width(), H = Height();
    if (FSoftBorder) {
        const Integer X = R.Left + FIndentL - 4, Y = R.Top - 3;
        MoveToEx(DC, X, H - 1, nullptr);
        LineTo(DC, W - 1, H - 1);
        LineTo(DC, W - 1, Y);
        LineTo(DC, X, Y);
        LineTo(DC, X, H - 1);
    } else {
        MoveToEx(DC, R.Left + FIndentL - 2, H - 1, nullptr);
        LineTo(DC, W - FIndentR, H - 1);
    }
    SelectObject(DC, Old);
    DeleteObject(Pen);
}

void TVazSmoothEdit::DrawEmptyText() {
    TCanvas* C = Canvas();
    TFont Default;
    C->Font()->Assign(&Default);
    C->Font()->SetColor(0x808080);
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
    C->Brush()->SetColor(Color());
    C->TextOut(HintLeft, HintTop, FEmptyText);
}

// A red zigzag under the characters from ErrorMarkerPos on.
void TVazSmoothEdit::DrawErrorMarker() {
    TCanvas* C = Canvas();
    C->Font()->Assign(Font());
    C->Pen()->SetColor(clRed);
    C->Pen()->SetWidth(2);
    const Integer P = Integer(FPrefix.size()), Length = Integer(Text().size());
    const Integer H = C->TextHeight("gh");
    TPoint Start = PosFromChar(P + std::min(FErrorMarkerPos, Length));
    if (FErrorMarkerPos >= Length) Start.X += 4;
    Integer EndX;
    if (FErrorMarkerPos + FErrorMarkerLen >= Length) EndX = PosFromChar(P + std::max(Length - 1, 0)).X + 4;
    else EndX = PosFromChar(P + FErrorMarkerPos + FErrorMarkerLen - 1).X;
    const Integer Upper = Start.Y + H - 1, Lower = Upper + 3;
    C->MoveTo(Start.X, Lower);
    bool Up = true;
    Integer X = Start.X;
    for (; X <= EndX; X += 3, Up = !Up) C->LineTo(X + 3, Up ? Upper : Lower);
    C->LineTo(X + 3, Up ? Upper : Lower);
    C->Pen()->SetWidth(1);
}

// The frame over the window's edge: disabled grey, a sunken edge while hot (or always with
// Border3D), the parent's colour over the standard border, or the focus border colour.
void TVazSmoothEdit::DrawBorder() {
    if (Designing() || !HandleAllocated()) return;
    const bool Hot = FMouseInControl || Screen->ActiveControl() == this;
    const bool Look3D = (Hot && FFocusBorder) || FBorder3D;
    if (!(!Enabled() || FFlat || (Hot && FFocusBorder) || FBorder3D || FFocusBorderColor != clNone)) return;
    HDC DC = GetWindowDC(Handle());
    RECT R{0, 0, Width(), Height()};
    if (!Enabled()) {
        // Our edit draws the modern look, so a disabled one takes its thin grey frame.
        if (FDisabledBorder) FrameWith(DC, R, 0xC0C0C0);
    } else if (FFocusBorderColor == clNone) {
        if (Look3D) {
            DrawEdge(DC, &R, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
            FrameWith(DC, R, GetSysColor(COLOR_BTNFACE));
        } else {
            const COLORREF Back = ColorToRGB(Parent() ? Parent()->Color() : clBtnFace);
            FrameWith(DC, R, Back);
            InflateRect(&R, -1, -1);
            FrameWith(DC, R, Back);
        }
    } else if (Focused()) {
        FrameWith(DC, R, ColorToRGB(FFocusBorderColor));
    }
    ReleaseDC(Handle(), DC);
}

void TVazSmoothEdit::EraseTransparent(TMessage& Message) {
    const HDC DC = reinterpret_cast<HDC>(Message.WParam);
    if (!Parent()) return;
    const Integer Saved = SaveDC(DC);
    POINT Old;
    SetWindowOrgEx(DC, Left(), Top(), &Old);
    Parent()->Perform(WM_ERASEBKGND, WPARAM(DC), 0);
    Parent()->Perform(WM_PAINT, WPARAM(DC), 0);
    RestoreDC(DC, Saved);
    Message.Result = 1;
}
