// TCustomPanel, TBevel and TShape.
#include <algorithm>

#include "platform/forms/ExtCtrls.h"
#include "platform/forms/FormsPrivate.h"

void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, Integer Width) {
    Canvas->Pen()->SetWidth(1);
    // Past the rectangle's longer side every further frame lies wholly outside it.
    Width = std::min(Width, std::max(Rect.Width(), Rect.Height()));
    Rect.Right -= 1;
    Rect.Bottom -= 1;
    for (Integer I = 0; I < Width; ++I) {
        Canvas->Pen()->SetColor(TopColor);
        Canvas->Polyline({{Rect.Left, Rect.Bottom}, {Rect.Left, Rect.Top}, {Rect.Right, Rect.Top}});
        Canvas->Pen()->SetColor(BottomColor);
        Canvas->Polyline({{Rect.Right, Rect.Top}, {Rect.Right, Rect.Bottom}, {Rect.Left - 1, Rect.Bottom}});
        InflateRect(&Rect, -1, -1);
    }
    Rect.Right += 1;
    Rect.Bottom += 1;
}

// ---------------------------------------------------------------------------------------------
// TCustomPanel

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle = {TControlStyleItem::csAcceptsControls, TControlStyleItem::csCaptureMouse,
                     TControlStyleItem::csClickEvents, TControlStyleItem::csSetCaption,
                     TControlStyleItem::csOpaque, TControlStyleItem::csDoubleClicks,
                     TControlStyleItem::csReplicatable, TControlStyleItem::csParentBackground};
    SetBounds(0, 0, 185, 41);
}

// Stored widths of any size: past the widest window a border covers it all the same.
Integer TCustomPanel::BorderExtent() const {
    Int64 E = FBorderSingle ? 1 : 0;
    if (FBevelOuter != TBevelCut::bvNone) E += FBevelWidth;
    if (FBevelInner != TBevelCut::bvNone) E += FBevelWidth;
    return Integer(std::min<Int64>(E, MaxWindowSize));
}

void TCustomPanel::Realigned() {
    Realign();
    Invalidate();
}

void TCustomPanel::AdjustClientRect(TRect& Rect) {
    TCustomControl::AdjustClientRect(Rect);
    const Integer E = BorderExtent();
    InflateRect(&Rect, -E, -E);
}

void TCustomPanel::Dispatch(TMessage& Message) {
    TCustomControl::Dispatch(Message);
    if (Message.Msg == CM_TEXTCHANGED || (Message.Msg == WM_SIZE && FFullRepaint)) Invalidate();
}

void TCustomPanel::Paint() {
    TCanvas* C = Canvas();
    TRect R = ClientRect();
    auto Bevel = [&](TBevelCut Cut) {
        if (Cut == TBevelCut::bvNone) return;
        const bool Raised = Cut == TBevelCut::bvRaised;
        const TColor Top = Cut == TBevelCut::bvSpace ? Color() : Raised ? clBtnHighlight : clBtnShadow;
        const TColor Bottom = Cut == TBevelCut::bvSpace ? Color() : Raised ? clBtnShadow : clBtnHighlight;
        Frame3D(C, R, Top, Bottom, FBevelWidth);
    };
    if (FBorderSingle) Frame3D(C, R, clWindowFrame, clWindowFrame, 1);
    Bevel(FBevelOuter);
    Frame3D(C, R, Color(), Color(), BorderWidth());
    Bevel(FBevelInner);
    C->Brush()->SetColor(Color());
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
    C->FillRect(R);
    const String Text = Caption();
    if (!FShowCaption || Text.empty()) return;
    UINT Format = DT_SINGLELINE | DT_EXPANDTABS;
    Format |= FAlignment == TAlignment::taCenter ? DT_CENTER : FAlignment == TAlignment::taRightJustify ? DT_RIGHT : DT_LEFT;
    Format |= FVerticalAlignment == TVerticalAlignment::taVerticalCenter ? DT_VCENTER
              : FVerticalAlignment == TVerticalAlignment::taAlignBottom ? DT_BOTTOM : DT_TOP;
    const HDC DC = C->Handle();
    const HGDIOBJ Old = SelectObject(DC, Font()->Handle());
    SetBkMode(DC, TRANSPARENT);
    SetTextColor(DC, ColorToRGB(Enabled() ? Font()->Color() : clGrayText));
    RECT T = R;
    DrawText(DC, Text.c_str(), Integer(Text.size()), &T, Format);
    SelectObject(DC, Old);
}

// ---------------------------------------------------------------------------------------------
// TBevel

TBevel::TBevel(TComponent* AOwner) : TGraphicControl(AOwner) {
    FControlStyle.Include(TControlStyleItem::csReplicatable);
    SetBounds(0, 0, 50, 50);
}

void TBevel::Paint() {
    TCanvas* C = Canvas();
    const TColor Dark = clBtnShadow, Light = clBtnHighlight;
    const TColor First = FStyle == TBevelStyle::bsLowered ? Dark : Light;
    const TColor Second = FStyle == TBevelStyle::bsLowered ? Light : Dark;
    const Integer W = FWidth, H = FHeight;
    auto Line = [&](TColor Color, TPoint A, TPoint B) {
        C->Pen()->SetColor(Color);
        C->MoveTo(A.X, A.Y);
        C->LineTo(B.X, B.Y);
    };
    TRect R{0, 0, W, H};
    switch (FShape) {
        case TBevelShape::bsBox: Frame3D(C, R, First, Second, 1); break;
        case TBevelShape::bsFrame: {
            TRect Outer{0, 0, W - 1, H - 1}, Inner{1, 1, W, H};
            Frame3D(C, Outer, First, First, 1);
            Frame3D(C, Inner, Second, Second, 1);
            break;
        }
        case TBevelShape::bsTopLine: Line(First, {0, 0}, {W, 0}); Line(Second, {0, 1}, {W, 1}); break;
        case TBevelShape::bsBottomLine: Line(First, {0, H - 2}, {W, H - 2}); Line(Second, {0, H - 1}, {W, H - 1}); break;
        case TBevelShape::bsLeftLine: Line(First, {0, 0}, {0, H}); Line(Second, {1, 0}, {1, H}); break;
        case TBevelShape::bsRightLine: Line(First, {W - 2, 0}, {W - 2, H}); Line(Second, {W - 1, 0}, {W - 1, H}); break;
        case TBevelShape::bsSpacer: break;
    }
}

// ---------------------------------------------------------------------------------------------
// TShape

TShape::TShape(TComponent* AOwner)
    : TGraphicControl(AOwner), FPen(std::make_unique<TPen>()), FBrush(std::make_unique<TBrush>()) {
    FControlStyle.Include(TControlStyleItem::csReplicatable);
    FPen->OnChange = [this](TObject*) { Invalidate(); };
    FBrush->OnChange = [this](TObject*) { Invalidate(); };
    SetBounds(0, 0, 65, 65);
}

TShape::~TShape() = default;

void TShape::Paint() {
    TCanvas* C = Canvas();
    C->SetPen(FPen.get());
    C->SetBrush(FBrush.get());
    const Integer PW = FPen->Width();
    Integer X = PW / 2, Y = X;
    Integer W = FWidth - PW + 1, H = FHeight - PW + 1;
    if (PW == 0) { --W; --H; }
    const bool Square = FShape == TShapeType::stSquare || FShape == TShapeType::stRoundSquare || FShape == TShapeType::stCircle;
    if (Square) {
        const Integer S = std::min(W, H);
        X += (W - S) / 2;
        Y += (H - S) / 2;
        W = H = S;
    }
    switch (FShape) {
        case TShapeType::stRectangle: case TShapeType::stSquare: C->Rectangle(X, Y, X + W, Y + H); break;
        case TShapeType::stRoundRect: case TShapeType::stRoundSquare: {
            const Integer S = std::min(W, H) / 4;
            C->RoundRect(X, Y, X + W, Y + H, S, S);
            break;
        }
        case TShapeType::stEllipse: case TShapeType::stCircle: C->Ellipse(X, Y, X + W, Y + H); break;
    }
}

// ---------------------------------------------------------------------------------------------
// TImage

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner), FPicture(std::make_unique<TPicture>()) {
    FControlStyle.Include(TControlStyleItem::csReplicatable);
    FPicture->OnChange = [this](TObject*) {
        if (AutoSize()) AdjustSize();
        Invalidate();
    };
    SetBounds(0, 0, 105, 105);
}

TImage::~TImage() { FPicture->OnChange = nullptr; }

void TImage::SetTransparent(bool Value) {
    FTransparent = Value;
    if (TGraphic* G = FPicture->Graphic()) G->SetTransparent(Value);
    Invalidate();
}

TRect TImage::DestRect() {
    Integer W = FPicture->Width(), H = FPicture->Height();
    const Integer CW = FWidth, CH = FHeight;
    if (W <= 0 || H <= 0) return Rect(0, 0, 0, 0);
    if (FStretch || (FProportional && (W > CW || H > CH))) {
        if (FProportional) {
            // The largest size of the picture's shape that fits.
            if (Int64(CW) * H > Int64(CH) * W) {
                W = Integer(Int64(W) * CH / H);
                H = CH;
            } else {
                H = Integer(Int64(H) * CW / W);
                W = CW;
            }
        } else {
            W = CW;
            H = CH;
        }
    }
    TRect R{0, 0, W, H};
    if (FCenter) OffsetRect(&R, (CW - W) / 2, (CH - H) / 2);
    return R;
}

void TImage::Paint() {
    TGraphic* G = FPicture->Graphic();
    if (!G || G->Empty()) return;
    G->SetTransparent(FTransparent);
    const TRect R = DestRect();
    if (R.Width() == G->Width() && R.Height() == G->Height()) Canvas()->Draw(R.Left, R.Top, G);
    else Canvas()->StretchDraw(R, G);
}

bool TImage::CanAutoSize(Integer& NewWidth, Integer& NewHeight) {
    if (FPicture->Width() <= 0 || FPicture->Height() <= 0) return false;
    NewWidth = FPicture->Width();
    NewHeight = FPicture->Height();
    return true;
}

// ---------------------------------------------------------------------------------------------
// TSplitter

TSplitter::TSplitter(TComponent* AOwner) : TGraphicControl(AOwner) {
    FControlStyle.Include(TControlStyleItem::csCaptureMouse);
    SetAlign(TAlign::alLeft);
    SetBounds(0, 0, 3, 100);
    SetCursor(crHSplit);
}

void TSplitter::Paint() {
    Canvas()->Brush()->SetColor(Color());
    Canvas()->FillRect(ClientRect());
}

// The control aligned to the same side whose edge touches the splitter.
TControl* TSplitter::FindControl() {
    if (!Parent()) return nullptr;
    for (Integer I = 0; I < Parent()->ControlCount(); ++I) {
        TControl* C = Parent()->Controls(I);
        if (C == this || !C->Visible() || C->Align() != Align()) continue;
        const TRect R = C->BoundsRect();
        const bool Touches = Align() == TAlign::alLeft     ? R.Right == FLeft
                             : Align() == TAlign::alRight  ? R.Left == FLeft + FWidth
                             : Align() == TAlign::alTop    ? R.Bottom == FTop
                                                           : R.Top == FTop + FHeight;
        if (Touches) return C;
    }
    return nullptr;
}

void TSplitter::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    if (Button != TMouseButton::mbLeft) return;
    FControl = FindControl();
    FDownPos = ClientToScreen({X, Y});
    if (FControl) FStartSize = Horizontal() ? FControl->Height() : FControl->Width();
}

void TSplitter::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    TGraphicControl::MouseMove(Shift, X, Y);
    if (!FControl) return;
    const TPoint P = ClientToScreen({X, Y});
    const Integer Delta = Horizontal() ? P.Y - FDownPos.Y : P.X - FDownPos.X;
    const bool Far = Align() == TAlign::alRight || Align() == TAlign::alBottom;
    Integer Size = std::max(FMinSize, FStartSize + (Far ? -Delta : Delta));
    bool Accept = true;
    if (OnCanResize) OnCanResize(this, Size, Accept);
    if (!Accept) return;
    if (Horizontal()) FControl->SetHeight(Size);
    else FControl->SetWidth(Size);
}

void TSplitter::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TGraphicControl::MouseUp(Button, Shift, X, Y);
    if (!FControl) return;
    FControl = nullptr;
    if (OnMoved) OnMoved(this);
}

// ---------------------------------------------------------------------------------------------
// TCustomRadioGroup

TCustomRadioGroup::TCustomRadioGroup(TComponent* AOwner)
    : TCustomGroupBox(AOwner), FItems(std::make_unique<TStringList>()) {
    FItems->OnChange = [this](TObject*) { UpdateButtons(); };
}

TCustomRadioGroup::~TCustomRadioGroup() { FItems->OnChange = nullptr; }

void TCustomRadioGroup::SetItemIndex(Integer Value) {
    Value = std::clamp(Value, -1, FItems->Count() - 1);
    if (Value == FItemIndex) return;
    FItemIndex = Value;
    FUpdating = true;
    for (size_t I = 0; I < FButtons.size(); ++I) FButtons[I]->SetChecked(Integer(I) == Value);
    FUpdating = false;
    Click();
}

void TCustomRadioGroup::SetColumns(Integer Value) {
    FColumns = std::clamp(Value, 1, 16);
    ArrangeButtons();
}

void TCustomRadioGroup::UpdateButtons() {
    while (Integer(FButtons.size()) > FItems->Count()) {
        delete FButtons.back();
        FButtons.pop_back();
    }
    while (Integer(FButtons.size()) < FItems->Count()) {
        auto* B = new TRadioButton(this);
        B->SetParent(this);
        const Integer Index = Integer(FButtons.size());
        B->OnClick = [this, Index](TObject*) {
            if (!FUpdating && FButtons[size_t(Index)]->Checked()) SetItemIndex(Index);
        };
        FButtons.push_back(B);
    }
    for (Integer I = 0; I < FItems->Count(); ++I) FButtons[size_t(I)]->SetCaption(FItems->Strings(I));
    if (FItemIndex >= FItems->Count()) FItemIndex = -1;
    ArrangeButtons();
}

// Buttons fill the columns top to bottom, sharing the client area evenly.
void TCustomRadioGroup::ArrangeButtons() {
    if (FButtons.empty()) return;
    TRect R = ClientRect();
    AdjustClientRect(R);
    const Integer Rows = (Integer(FButtons.size()) + FColumns - 1) / FColumns;
    const Integer ColumnWidth = std::max(1, (R.Width() - 8) / FColumns);
    const Integer RowHeight = std::max(1, R.Height() / std::max(1, Rows));
    for (Integer I = 0; I < Integer(FButtons.size()); ++I) {
        const Integer Column = I / Rows, Row = I % Rows;
        FButtons[size_t(I)]->SetBounds(R.Left + 8 + Column * ColumnWidth, R.Top + Row * RowHeight + (RowHeight - 17) / 2,
                                      ColumnWidth, 17);
    }
}

void TCustomRadioGroup::Dispatch(TMessage& Message) {
    TCustomGroupBox::Dispatch(Message);
    if (Message.Msg == WM_SIZE || Message.Msg == CM_FONTCHANGED) ArrangeButtons();
}
