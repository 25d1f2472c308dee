// TButtonGlyph, TSpeedButton and TBitBtn.
#include <algorithm>
#include <vector>

#include "platform/forms/Buttons.h"
#include "platform/forms/Forms.h"

// ---------------------------------------------------------------------------------------------
// TButtonGlyph

TButtonGlyph::TButtonGlyph() : FGlyph(std::make_unique<TBitmap>()) {}

// A glyph without an image of its own for the disabled state is drawn embossed: its shape, less
// the transparent and the white pixels, in the highlight colour one pixel down and right, then in
// the shadow colour in place.
void TButtonGlyph::DrawEmbossed(HDC DC, TPoint At, HDC Source, Integer Width, Integer Height, COLORREF Key) {
    std::vector<bool> Shape(size_t(Width) * size_t(Height));
    for (Integer Y = 0; Y < Height; ++Y)
        for (Integer X = 0; X < Width; ++X) {
            const COLORREF Pixel = GetPixel(Source, X, Y);
            Shape[size_t(Y) * Width + X] = Pixel != Key && Pixel != RGB(255, 255, 255);
        }
    const COLORREF Highlight = ColorToRGB(clBtnHighlight), Shadow = ColorToRGB(clBtnShadow);
    for (const auto& [Offset, Color] : {std::pair{1, Highlight}, std::pair{0, Shadow}})
        for (Integer Y = 0; Y < Height; ++Y)
            for (Integer X = 0; X < Width; ++X)
                if (Shape[size_t(Y) * Width + X]) SetPixelV(DC, At.X + X + Offset, At.Y + Y + Offset, Color);
}

void TButtonGlyph::Draw(HDC DC, TFont* Font, const TRect& Client, const String& Caption, TButtonLayout Layout,
                        Integer Margin, Integer Spacing, TButtonState State, Integer Offset) {
    const HGDIOBJ Old = SelectObject(DC, Font->Handle());
    RECT TextSize = {0, 0, 0, 0};
    if (!Caption.empty()) DrawText(DC, Caption.c_str(), Integer(Caption.size()), &TextSize, DT_CALCRECT | DT_SINGLELINE);
    const bool HasGlyph = !FGlyph->Empty();
    const Integer GW = HasGlyph ? FGlyph->Width() / FNumGlyphs : 0, GH = HasGlyph ? FGlyph->Height() : 0;
    const Integer TW = TextSize.Right, TH = TextSize.Bottom;
    const Integer Gap = HasGlyph && TW > 0 ? Spacing : 0;
    const bool Horizontal = Layout == TButtonLayout::blGlyphLeft || Layout == TButtonLayout::blGlyphRight;
    const Integer Total = Horizontal ? GW + Gap + TW : GH + Gap + TH;
    const Integer Room = Horizontal ? Client.Width() : Client.Height();
    // Margin -1 centres glyph and caption together.
    Integer Start = Margin < 0 ? (Room - Total) / 2 : Margin;
    TPoint GlyphAt, TextAt;
    const Integer CX = Client.Left + Offset, CY = Client.Top + Offset;
    switch (Layout) {
        case TButtonLayout::blGlyphLeft:
            GlyphAt = {CX + Start, CY + (Client.Height() - GH) / 2};
            TextAt = {CX + Start + GW + Gap, CY + (Client.Height() - TH) / 2};
            break;
        case TButtonLayout::blGlyphRight:
            TextAt = {CX + Start, CY + (Client.Height() - TH) / 2};
            GlyphAt = {CX + Start + TW + Gap, CY + (Client.Height() - GH) / 2};
            break;
        case TButtonLayout::blGlyphTop:
            GlyphAt = {CX + (Client.Width() - GW) / 2, CY + Start};
            TextAt = {CX + (Client.Width() - TW) / 2, CY + Start + GH + Gap};
            break;
        case TButtonLayout::blGlyphBottom:
            TextAt = {CX + (Client.Width() - TW) / 2, CY + Start};
            GlyphAt = {CX + (Client.Width() - GW) / 2, CY + Start + TH + Gap};
            break;
    }
    if (HasGlyph) {
        const HDC Source = FGlyph->Canvas()->Handle();
        const COLORREF Key = ColorToRGB(FGlyph->TransparentColor());
        if (State == TButtonState::bsDisabled && FNumGlyphs < 2) {
            DrawEmbossed(DC, GlyphAt, Source, GW, GH, Key);
        } else {
            // The state's own image when the bitmap has one, else the first.
            const Integer Image = Integer(State) < FNumGlyphs ? Integer(State) : 0;
            TransparentBlt(DC, GlyphAt.X, GlyphAt.Y, GW, GH, Source, Image * GW, 0, GW, GH, Key);
        }
    }
    if (TW > 0) {
        SetBkMode(DC, TRANSPARENT);
        RECT R = Rect(TextAt.X, TextAt.Y, TextAt.X + TW, TextAt.Y + TH);
        if (State == TButtonState::bsDisabled) {
            OffsetRect(&R, 1, 1);
            SetTextColor(DC, ColorToRGB(clBtnHighlight));
            DrawText(DC, Caption.c_str(), Integer(Caption.size()), &R, DT_SINGLELINE);
            OffsetRect(&R, -1, -1);
            SetTextColor(DC, ColorToRGB(clBtnShadow));
        } else {
            SetTextColor(DC, ColorToRGB(Font->Color()));
        }
        DrawText(DC, Caption.c_str(), Integer(Caption.size()), &R, DT_SINGLELINE);
    }
    SelectObject(DC, Old);
}

// ---------------------------------------------------------------------------------------------
// TSpeedButton

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner) {
    FControlStyle = {TControlStyleItem::csCaptureMouse, TControlStyleItem::csDoubleClicks};
    SetBounds(0, 0, 23, 22);
}

void TSpeedButton::SetDown(bool Value) {
    if (FGroupIndex == 0) Value = false;
    if (Value == FDown) return;
    if (FDown && !FAllowAllUp) return;  // a group keeps one button down
    FDown = Value;
    if (Value) UpdateExclusive();
    Invalidate();
}

// The other buttons of the group come up.
void TSpeedButton::UpdateExclusive() {
    if (FGroupIndex == 0 || !Parent()) return;
    for (Integer I = 0; I < Parent()->ControlCount(); ++I)
        if (auto* B = dynamic_cast<TSpeedButton*>(Parent()->Controls(I)); B && B != this && B->FGroupIndex == FGroupIndex) {
            B->FDown = false;
            B->Invalidate();
        }
}

void TSpeedButton::Click() { TGraphicControl::Click(); }

void TSpeedButton::WndProc(TMessage& Message) {
    TGraphicControl::WndProc(Message);
    if (Message.Msg == CM_TEXTCHANGED || Message.Msg == CM_ENABLEDCHANGED || Message.Msg == CM_FONTCHANGED) Invalidate();
}

void TSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    if (Button != TMouseButton::mbLeft || !Enabled()) return;
    FPressed = FDragging = true;
    Invalidate();
}

void TSpeedButton::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    TGraphicControl::MouseMove(Shift, X, Y);
    if (!FDragging) return;
    const bool Inside = X >= 0 && Y >= 0 && X < FWidth && Y < FHeight;
    if (Inside != FPressed) {
        FPressed = Inside;
        Invalidate();
    }
}

void TSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TGraphicControl::MouseUp(Button, Shift, X, Y);
    if (!FDragging) return;
    FDragging = false;
    const bool Inside = X >= 0 && Y >= 0 && X < FWidth && Y < FHeight;
    FPressed = false;
    Invalidate();
    // The click comes last: its handler may free the button.
    if (Inside) {
        if (FGroupIndex != 0) SetDown(!FDown);
        Click();
    }
}

void TSpeedButton::MouseEnter() {
    TGraphicControl::MouseEnter();
    FHot = true;
    if (FFlat) Invalidate();
}

void TSpeedButton::MouseLeave() {
    TGraphicControl::MouseLeave();
    FHot = false;
    if (FFlat) Invalidate();
}

void TSpeedButton::Paint() {
    TCanvas* C = Canvas();
    const HDC DC = C->Handle();
    RECT R = ClientRect();
    const bool Pressed = FPressed || FDown;
    if (!FFlat) {
        C->Brush()->SetColor(clBtnFace);
        C->FillRect(R);
        DrawEdge(DC, &R, Pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_SOFT);
    } else if (Pressed || (FHot && Enabled())) {
        DrawEdge(DC, &R, Pressed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    }
    const TButtonState State = !Enabled() ? TButtonState::bsDisabled
                               : FDown && !FPressed ? TButtonState::bsExclusive
                               : Pressed ? TButtonState::bsDown : TButtonState::bsUp;
    FGlyph.Draw(DC, Font(), ClientRect(), Caption(), FLayout, FMargin, FSpacing, State, Pressed ? 1 : 0);
}

// ---------------------------------------------------------------------------------------------
// TBitBtn

namespace {

struct TKindInfo {
    const char* Caption;
    TModalResult Result;
};

const TKindInfo& KindInfo(TBitBtnKind Kind) {
    static const TKindInfo Infos[] = {
        {"", mrNone}, {"OK", mrOk}, {"Cancel", mrCancel}, {"&Help", mrNone}, {"&Yes", mrYes},
        {"&No", mrNo}, {"&Close", mrNone}, {"Abort", mrAbort}, {"&Retry", mrRetry},
        {"&Ignore", mrIgnore}, {"&All", mrAll},
    };
    return Infos[size_t(Kind)];
}

constexpr Integer GlyphSize = 18;

// One kind's symbol in an 18 x 18 cell at X, drawn in Ink (the cell's own colours when Ink is
// clNone, the disabled image's single colour otherwise).
void DrawKindSymbol(TCanvas* C, TBitBtnKind Kind, Integer X, TColor Ink) {
    using enum TBitBtnKind;
    auto Colour = [&](TColor Own) { return Ink == clNone ? Own : Ink; };
    auto Lines = [&](TColor Own, Integer Width, const std::vector<TPoint>& Points) {
        C->Pen()->SetColor(Colour(Own));
        C->Pen()->SetWidth(Width);
        std::vector<TPoint> Moved = Points;
        for (TPoint& P : Moved) P.X += X;
        C->Polyline(Moved);
    };
    auto Check = [&](Integer Dx) { Lines(clGreen, 3, {{3 + Dx, 9}, {7 + Dx, 13}, {14 + Dx, 4}}); };
    auto Cross = [&](TColor Own) {
        Lines(Own, 3, {{4, 4}, {13, 13}});
        Lines(Own, 3, {{13, 4}, {4, 13}});
    };
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    switch (Kind) {
        case bkOK: case bkYes: Check(0); break;
        case bkAll: Check(-2); Check(2); break;
        case bkCancel: Cross(clRed); break;
        case bkNo:
            C->Pen()->SetColor(Colour(clRed));
            C->Pen()->SetWidth(2);
            C->Ellipse(X + 2, 2, X + 16, 16);
            Lines(clRed, 2, {{5, 13}, {13, 5}});
            break;
        case bkAbort:
            C->Brush()->SetStyle(TBrushStyle::bsSolid);
            C->Brush()->SetColor(Colour(clRed));
            C->Pen()->SetColor(Colour(clRed));
            C->Pen()->SetWidth(1);
            C->Ellipse(X + 1, 1, X + 17, 17);
            Cross(Ink == clNone ? clWhite : clBtnFace);
            break;
        case bkRetry:
            C->Pen()->SetColor(Colour(clGreen));
            C->Pen()->SetWidth(2);
            C->Arc(X + 3, 3, X + 15, 15, X + 15, 9, X + 9, 3);
            Lines(clGreen, 2, {{9, 1}, {9, 3}, {11, 5}});
            break;
        case bkIgnore: Lines(clNavy, 2, {{3, 9}, {14, 9}}); Lines(clNavy, 2, {{10, 5}, {14, 9}, {10, 13}}); break;
        case bkClose:
            C->Pen()->SetColor(Colour(clMaroon));
            C->Pen()->SetWidth(1);
            C->Rectangle(X + 4, 2, X + 13, 16);
            Lines(clMaroon, 2, {{10, 9}, {11, 9}});
            break;
        case bkHelp:
            C->Font()->SetName("Arial");
            C->Font()->SetSize(11);
            C->Font()->SetStyle({TFontStyle::fsBold});
            C->Font()->SetColor(Colour(clTeal));
            C->TextOut(X + 5, 1, "?");
            break;
        case bkCustom: break;
    }
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
}

// The kind's glyph as the platform ships it: the symbol and its disabled image side by side on
// olive, which shows transparent.
void MakeKindGlyph(TBitmap* Glyph, TBitBtnKind Kind) {
    Glyph->SetSize(2 * GlyphSize, GlyphSize);
    TCanvas* C = Glyph->Canvas();
    C->Brush()->SetColor(clOlive);
    C->FillRect(Rect(0, 0, 2 * GlyphSize, GlyphSize));
    DrawKindSymbol(C, Kind, 0, clNone);
    DrawKindSymbol(C, Kind, GlyphSize, clBtnShadow);
    Glyph->SetTransparentColor(clOlive);
}

}  // namespace

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner) {}

void TBitBtn::SetKind(TBitBtnKind Value) {
    FKind = Value;
    if (Value == TBitBtnKind::bkCustom) return;
    MakeKindGlyph(FGlyph.Glyph(), Value);
    FGlyph.SetNumGlyphs(2);
    Invalidate();
    SetCaption(KindInfo(Value).Caption);
    SetModalResult(KindInfo(Value).Result);
    SetDefault(Value == TBitBtnKind::bkOK || Value == TBitBtnKind::bkYes);
    SetCancel(Value == TBitBtnKind::bkCancel || Value == TBitBtnKind::bkNo);
}

void TBitBtn::Click() {
    if (FKind == TBitBtnKind::bkClose)
        if (TCustomForm* Form = GetParentForm(this)) {
            Form->Close();
            return;
        }
    TButton::Click();
}

void TBitBtn::PaintButton(HDC DC, const TRect& Client) {
    RECT Face = PaintFrame(DC, Client);
    InflateRect(&Face, -2, -2);
    const TButtonState State = !Enabled() ? TButtonState::bsDisabled : Pushed() ? TButtonState::bsDown : TButtonState::bsUp;
    FGlyph.Draw(DC, Font(), Face, Caption(), FLayout, FMargin, FSpacing, State, Pushed() ? 1 : 0);
    if (Focused()) {
        InflateRect(&Face, -1, -1);
        DrawFocusRect(DC, &Face);
    }
}
