// TVazSpinEdit's window side: its styles, the edit area kept clear of the spin button, the least
// height, the caption label at one of fifteen places, and the flat line and frames it draws on
// its window after the platform has painted.
#include "controls/VazSpin.h"
#include "controls/EditSupport.h"
#include "platform/forms/Forms.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

using VazSpin::TEditAlign;
using VazSpin::TLabelPosition;

namespace {

bool Loading(const TComponent* C) { return C->ComponentState().Contains(TComponentStateItem::csLoading); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Window and layout

void TVazSpinEdit::CreateParams(TCreateParams& Params) {
    TCustomMaskEdit::CreateParams(Params);
    Params.Style |= ES_MULTILINE | WS_CLIPCHILDREN;
    if (FEditAlign == TEditAlign::eaRight) Params.Style = (Params.Style | ES_RIGHT) & ~ES_CENTER;
    else if (FEditAlign == TEditAlign::eaCenter) Params.Style = (Params.Style | ES_CENTER) & ~ES_RIGHT;
}

void TVazSpinEdit::CreateWnd() {
    TCustomMaskEdit::CreateWnd();
    TCustomForm* Form = GetParentForm(this);
    if (!ParentFont() && FLabel && (!Form || Form->Scaled())) {
        FLabelUpdating = true;
        FLabelFont->SetHeight(Integer(Round(DpiScale() * FLabelFontHeight)));
        FLabelUpdating = false;
    }
    // The window comes at its size, which a form being read set without a size change's layout.
    PlaceButton();
    SetEditRect();
}

Integer TVazSpinEdit::MinHeight() {
    return LeastEditHeight(Font()) + (BorderStyleSingle() ? 4 * GetSystemMetrics(SM_CYBORDER) : 0);
}

void TVazSpinEdit::PlaceButton() {
    const Integer K = BorderStyleSingle() ? 4 : 1;
    FButton->SetBounds(Width() - FButton->Width() - K + 1, 0, FButton->Width(), Height() - K);
}

// The formatting rectangle: the text stops short of the spin button.
void TVazSpinEdit::SetEditRect() {
    if (!HandleAllocated()) return;
    RECT R;
    if (FFlat) {
        R = {2, 4, ClientWidth() - FButton->Width() - 4, ClientHeight() - 4};
    } else {
        const Integer A = BorderStyleSingle() ? 0 : 2;
        R = {A, A, ClientWidth() - FButton->Width() - 2 - A, ClientHeight() + 1};
    }
    Perform(EM_SETRECTNP, 0, LPARAM(&R));
}

// 1.0 at 96 dots per inch; elsewhere the growth of a 9-point "0".
Double TVazSpinEdit::DpiScale() {
    TCustomForm* Form = GetParentForm(this);
    const Integer Dpi = Form && Form->Scaled() ? Form->Monitor()->PixelsPerInch()
                                               : GetDeviceCaps(ScreenMeasureDC(), LOGPIXELSX);
    if (Dpi == 96) return 1.0;
    const auto ZeroHeight = [](Integer At) {
        TFont F;
        F.SetHeight(-MulDiv(9, At, 72));
        HDC DC = ScreenMeasureDC();
        HGDIOBJ Old = SelectObject(DC, F.Handle());
        SIZE S{};
        GetTextExtentPoint32(DC, "0", 1, &S);
        SelectObject(DC, Old);
        return S.cy;
    };
    return Double(ZeroHeight(Dpi)) / ZeroHeight(96);
}

void TVazSpinEdit::SetFlat(bool Value) {
    if (Loading(this)) {
        FFlat = Value;
        return;
    }
    if (Value == FFlat) return;
    FFlat = Value;
    if (Value) {
        FNormalColor = Color();
        SetBorderStyleSingle(false);
    } else {
        if (FNormalColor != clNone) SetColor(FNormalColor);
        SetBorderStyleSingle(true);
    }
    SetEditRect();
    Invalidate();
}

// A size below the least height grows to it; any other places the spin button and the edit area.
void TVazSpinEdit::Resize() {
    TCustomMaskEdit::Resize();
    if (Height() < MinHeight()) {
        SetHeight(MinHeight());
        return;
    }
    PlaceButton();
    SetEditRect();
}

void TVazSpinEdit::SetEditAlign(TEditAlign Value) {
    FEditAlign = Value;
    if (HandleAllocated()) RecreateWnd();
}

void TVazSpinEdit::SetBorderColor(TColor Value) {
    FBorderColor = Value;
    if (HandleAllocated()) SendMessage(Handle(), WM_NCPAINT, 1, 0);
}

void TVazSpinEdit::SetDirection(TSpinDirection Value) {
    FDirection = Value;
    FButton->SetDirection(Value);
    PlaceButton();
    SetEditRect();
}

void TVazSpinEdit::SetSpinButtonWidth(Integer Value) {
    FSpinButtonWidth = Value;
    FButton->SetButtonWidth(Value);
    PlaceButton();
    SetEditRect();
}

void TVazSpinEdit::SetSpinFlat(bool Value) {
    FSpinFlat = Value;
    FButton->UpButton()->SetFlat(Value);
    FButton->DownButton()->SetFlat(Value);
}

void TVazSpinEdit::SetSpinTransparent(bool Value) {
    FSpinTransparent = Value;
    FButton->Invalidate();
}

void TVazSpinEdit::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    if (FLabel) {
        const Integer M = Integer(Round(DpiScale() * FLabelMargin));
        const TAlign A = Align();
        const bool Vertical = A == TAlign::alTop || A == TAlign::alBottom || A == TAlign::alClient;
        using enum TLabelPosition;
        switch (FLabelPosition) {
            case lpLeftTop: case lpLeftCenter: case lpLeftBottom:
                if (Vertical) {
                    ALeft += FLabel->Width() + M;
                    AWidth -= FLabel->Width() + M;
                }
                break;
            case lpTopLeft: case lpTopCenter: case lpTopRight:
                if (A == TAlign::alTop || A == TAlign::alLeft || A == TAlign::alRight || A == TAlign::alClient)
                    ATop += FLabel->Height();
                break;
            case lpRightTop: case lpRightCenter: case lpRighBottom:
                if (Vertical) AWidth -= M + FLabel->Width();
                break;
            default: break;
        }
    }
    TCustomMaskEdit::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (FLabel && FLabel->Parent()) PlaceLabel();
}

void TVazSpinEdit::Loaded() {
    TCustomMaskEdit::Loaded();
    FBlockChange = true;
    Init();
    switch (FSpinType) {
        case TVazSpinType::sptDate: SetText(DateToStr(FDateValue)); break;
        case TVazSpinType::sptTime: SetTimeValue(FTimeValue); break;
        case TVazSpinType::sptHex: SetText("0x" + IntToHex(FHexValue, FHexDigits)); break;
        default: break;
    }
    SetSpinType(FSpinType);
    const bool WasFlat = FFlat;
    FFlat = !WasFlat;
    SetFlat(WasFlat);
    FButton->SetButtonWidth(FSpinButtonWidth);
    SetBounds(Left(), Top(), Width(), Height());
    Resize();  // the bounds set while loading placed nothing
    if (!Enabled() && FLabel && !FLabelAlwaysEnabled) FLabel->SetEnabled(false);
    if (FLabel && ParentFont()) FLabel->Font()->Assign(Font());
    RefreshLabel();
    FBlockChange = false;
    FNormalColor = Color();
    FLabelUsesEditFont = ParentFont();
    if (!Enabled() && FDisabledColor != clNone) SetColor(FDisabledColor);
    RefreshLabel();
    FLabelFontHeight = FLabelFont->Height();
}

// ---------------------------------------------------------------------------------------------
// The label

String TVazSpinEdit::LabelCaption() const { return FLabel ? FLabel->Caption() : String(); }

void TVazSpinEdit::SetLabelCaption(const String& Value) {
    if (!FLabel) {
        FLabel = new TLabel(this);
        FLabel->SetParent(Parent());
        FLabel->SetFocusControl(this);
        FLabel->Font()->Assign(Font());
    }
    FLabel->SetCaption(Value);
    RefreshLabel();
}

void TVazSpinEdit::SetLabelPosition(TLabelPosition Value) {
    FLabelPosition = Value;
    RefreshLabel();
}

void TVazSpinEdit::SetLabelMargin(Integer Value) {
    FLabelMargin = Value;
    RefreshLabel();
}

void TVazSpinEdit::SetLabelTransparent(bool Value) {
    FLabelTransparent = Value;
    RefreshLabel();
}

void TVazSpinEdit::SetLabelAlwaysEnabled(bool Value) {
    FLabelAlwaysEnabled = Value;
    if (Value && FLabel) FLabel->SetEnabled(true);
    Invalidate();
}

void TVazSpinEdit::SetParent(TWinControl* AParent) {
    TCustomMaskEdit::SetParent(AParent);
    if (FLabel) {
        FLabel->SetParent(AParent);
        RefreshLabel();
    }
}

void TVazSpinEdit::ShowingChanged() {
    if (FLabel) FLabel->SetVisible(Visible());
}

void TVazSpinEdit::RefreshLabel() {
    if (!FLabel || !FLabel->Parent()) return;
    FLabel->SetTransparent(FLabelTransparent);
    FLabel->Font()->Assign(FLabelUsesEditFont ? Font() : FLabelFont.get());
    if (FFocusLabel && Focused()) FLabel->Font()->SetStyle(FLabel->Font()->Style() + TFontStyles{TFontStyle::fsBold});
    PlaceLabel();
}

void TVazSpinEdit::PlaceLabel() {
    if (!FLabel) return;
    RECT Measured{0, 0, 1000, 255};
    const String Caption = FLabel->Caption();
    FLabel->Canvas()->Font()->Assign(FLabel->Font());
    DrawText(FLabel->Canvas()->Handle(), Caption.c_str(), Integer(Caption.size()), &Measured,
             DT_CALCRECT | DT_HIDEPREFIX);
    const Integer W = Measured.Right, M = Integer(Round(DpiScale() * FLabelMargin));
    const Integer L = Left(), T = Top(), EW = Width(), EH = Height(), LH = FLabel->Height(), LW = FLabel->Width();
    const Integer B = BorderStyleSingle() ? 2 : 0;
    Integer X = L, Y = T;
    using enum TLabelPosition;
    switch (FLabelPosition) {
        case lpLeftTop: Y = T; X = L - W - M; break;
        case lpLeftCenter: Y = T + (EH - LH) / 2; X = L - W - M; break;
        case lpLeftBottom: Y = T + EH - LH; X = L - W - M; break;
        case lpTopLeft: Y = T - LH - M; X = L; break;
        case lpBottomLeft: Y = T + EH + M; X = L; break;
        case lpLeftTopLeft: Y = T; X = L - M; break;
        case lpLeftCenterLeft: Y = T + (EH - LH) / 2; X = L - M; break;
        case lpLeftBottomLeft: Y = T + EH - LH; X = L - M; break;
        case lpTopCenter: Y = T - LH - M; X = L + (EW - LW) / 2; break;
        case lpBottomCenter: Y = T + EH + M; X = L + (EW - LW) / 2; break;
        case lpRightTop: Y = T; X = L + EW + M; break;
        case lpRightCenter: Y = LH < EH ? T + (EH - B - LH) / 2 : T - (LH - EH + B) / 2; X = L + EW + M; break;
        case lpRighBottom: Y = T + EH - LH; X = L + EW + M; break;
        case lpTopRight: Y = T - LH - M; X = L + EW - LW; break;
        case lpBottomRight: Y = T + EH + M; X = L + EW - LW; break;
    }
    FLabel->SetBounds(X, Y, FLabel->Width(), FLabel->Height());
}

// ---------------------------------------------------------------------------------------------
// Painting

void TVazSpinEdit::DrawFlatLine() {
    RECT Area;
    Perform(EM_GETRECT, 0, LPARAM(&Area));
    HDC DC = GetDC(Handle());
    HPEN Pen = CreatePen(PS_SOLID, 1, ColorToRGB(FFlatLineColor));
    HGDIOBJ Old = SelectObject(DC, Pen);
    MoveToEx(DC, Area.Left, Height() - 1, nullptr);
    LineTo(DC, Area.Right, Height() - 1);
    SelectObject(DC, Old);
    DeleteObject(Pen);
    ReleaseDC(Handle(), DC);
}

bool TVazSpinEdit::WantsFrame(bool AfterPaint) {
    return (AfterPaint && FBorder3D) || FFocusBorderColor != clNone || FBorderColor != clNone ||
           (!Enabled() && FDisabledBorder);
}

// The frame over the window's edge: a colour when one is set, else (while hot or always with
// Border3D) a sunken edge, else the parent's background over the border.
void TVazSpinEdit::DrawFrame() {
    if (!HandleAllocated()) return;
    if (!(!Enabled() || FFlat || (FMouseIn && FFocusBorder) || FBorder3D || FFocusBorderColor != clNone ||
          FBorderColor != clNone))
        return;
    HDC DC = GetWindowDC(Handle());
    RECT R{0, 0, Width(), Height()};
    TColor Frame = clSilver;
    const auto FrameWith = [&](COLORREF Colour) {
        HBRUSH Brush = CreateSolidBrush(Colour);
        FrameRect(DC, &R, Brush);
        DeleteObject(Brush);
    };
    // No visual styles here: a disabled edit keeps the classic look.
    bool Done = false;
    if (FBorderColor == clNone || (Focused() && FFocusBorderColor != clNone)) {
        if (FFocusBorderColor == clNone) {
            if (Enabled()) {
                const bool Hot = FMouseIn || Screen->ActiveControl() == this;
                if (FBorder3D || (FFocusBorder && Hot)) {
                    DrawEdge(DC, &R, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
                    FrameWith(GetSysColor(COLOR_BTNFACE));
                } else {
                    const COLORREF Back = ColorToRGB(Parent() ? Parent()->Color() : clBtnFace);
                    FrameWith(Back);
                    InflateRect(&R, -1, -1);
                    FrameWith(Back);
                }
            }
            Done = true;
        } else if (!Focused()) {
            Done = true;
        } else {
            Frame = FFocusBorderColor;
        }
    } else {
        Frame = FBorderColor;
    }
    if (!Done) FrameWith(ColorToRGB(Frame));
    ReleaseDC(Handle(), DC);
}
