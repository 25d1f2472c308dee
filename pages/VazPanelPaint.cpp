// Painting the panel: body, border, bevels, background picture, markup text, the caption bar with
// its buttons and text, the status band and the size grip.
#include "graphics/VazStyleIF.h"
#include "markup/HTMLDraw.h"
#include "pages/VazPanel.h"
#include "pages/VazPanelTheme.h"

using namespace VazPanel;

namespace {

constexpr TColor LightOutline = clWhite, DarkOutline = clGray;

TColor FromRGB(Integer R, Integer G, Integer B) { return TColor((R & 0xFF) | (G & 0xFF) << 8 | (B & 0xFF) << 16); }

void Polyline(TCanvas* C, TColor Color, Integer Width, std::initializer_list<TPoint> Points) {
    C->Pen()->SetColor(Color);
    C->Pen()->SetWidth(Width);
    C->Polyline(std::vector<TPoint>(Points));
}

// A button picture, its colour of the bottom-left pixel transparent.
void DrawGlyph(TCanvas* C, Integer X, Integer Y, TBitmap* Glyph) {
    Glyph->SetTransparent(true);
    C->Draw(X, Y, Glyph);
}

// The font with its text turned by Escapement (tenths of a degree, counter-clockwise).
void SelectRotated(TCanvas* C, TFont* Font, TColor Color, Integer Escapement) {
    C->Font()->Assign(Font);
    C->Font()->SetColor(Color);
    C->Font()->SetOrientation(Escapement);
}

}  // namespace

TColor VazPanel::BlendColors(TColor Color1, TColor Color2, Integer Percent) {
    if (Percent == 100) return Color1;
    const COLORREF A = ColorToRGB(Color1), B = ColorToRGB(Color2);
    const Double F = Percent / 100.0;
    auto Mix = [&](int Shift) {
        return Integer(Round(F * ((A >> Shift) & 0xFF) + (1 - F) * ((B >> Shift) & 0xFF)));
    };
    return FromRGB(Mix(0), Mix(8), Mix(16));
}

void VazPanel::DrawGradientRect(TCanvas* Canvas, TColor ColorFrom, TColor ColorTo, bool Horizontal, const TRect& R,
                                Integer Steps) {
    DrawBandedGradient(Canvas, ColorFrom, ColorTo, Horizontal, R, Steps);
}

void VazPanel::DrawMirrorGradientRect(TCanvas* Canvas, const TRect& R, TColor Color, TGradientDirection Direction,
                                      TColor ColorTo, TColor ColorMirror, TColor ColorMirrorTo) {
    const bool Horizontal = Direction == TGradientDirection::gdHorizontal;
    TRect First = R, Second = R;
    if (Horizontal)
        First.Right = Second.Left = R.Left + R.Width() / 2;
    else
        First.Bottom = Second.Top = R.Top + R.Height() / 2;
    DrawGradientRect(Canvas, Color, ColorTo, Horizontal, First, 32);
    DrawGradientRect(Canvas, ColorMirror, ColorMirrorTo, Horizontal, Second, 32);
}

// ---------------------------------------------------------------------------------------------
// The whole panel

void TCustomVazPanel::Paint() {
    TCustomPanel::Paint();
    const Integer Shadow = FBorderShadow ? 3 : 0;
    const TRect Client = ClientRect();
    std::unique_ptr<TBitmap> Buffer;
    TCanvas* C = Canvas();
    // The framework's double buffering already composes the panel off the screen.
    if (FBuffered && !DoubleBuffered()) {
        Buffer = std::make_unique<TBitmap>(Client.Width(), Client.Height());
        C = Buffer->Canvas();
    }
    PaintBody(C);

    TRect Body = Client;
    if (FCaption->Visible()) {
        const Integer Band = FCapHeight - 2 * BevelWidth();
        if (CaptionAt(TCaptionPosition::cpTop)) Body.Top += Band;
        if (CaptionAt(TCaptionPosition::cpLeft)) Body.Left += Band + 2;
        if (CaptionAt(TCaptionPosition::cpRight)) Body.Right -= Band + 2;
    }
    if (FBorderShadow) {
        Body.Right -= 2;
        Body.Bottom -= 3;
    }
    HRGN Clip = nullptr;
    if (!FBuffered) {
        Clip = CreateRectRgn(Body.Left, Body.Top, Body.Right, Body.Bottom);
        SelectClipRgn(C->Handle(), Clip);
    }
    PaintBackground(C, Body);
    PaintBodyText(C, Body);
    if (Clip) {
        SelectClipRgn(C->Handle(), nullptr);
        DeleteObject(Clip);
    }

    if (FCaption->Visible()) PaintCaption(C, Shadow);
    if (FStatusBar->Visible()) PaintStatusBar(C);
    if (FShowSizeMoveGrip && FCanSize && !FCollaps) PaintSizeGrip(C);
    if (CaptionAt(TCaptionPosition::cpRight) && FBorderColor != clNone && BorderWidth() > 0) {
        C->Brush()->SetStyle(TBrushStyle::bsClear);
        C->Pen()->SetColor(FBorderColor);
        C->Pen()->SetWidth(BorderWidth());
        const Integer In = FBorderShadow ? 2 : 0;
        C->Rectangle(Client.Left, Client.Top, Client.Right - In, Client.Bottom - In);
        C->Brush()->SetStyle(TBrushStyle::bsSolid);
    }
    if (OnPaint) OnPaint(this, C, Client);
    if (Buffer) Canvas()->Draw(0, 0, Buffer.get());
}

// Background colours, border with its shadow, and the bevels.
void TCustomVazPanel::PaintBody(TCanvas* C) {
    TRect R = ClientRect();
    C->Pen()->SetWidth(1);
    if (FColorTo == clNone) {
        C->Brush()->SetColor(Color());
        C->FillRect(R);
    } else if (FColorMirror == clNone) {
        DrawGradientRect(C, Color(), FColorTo, FGradientDirection == TGradientDirection::gdHorizontal, R, 128);
    } else {
        DrawMirrorGradientRect(C, R, Color(), FGradientDirection, FColorTo, FColorMirror, FColorMirrorTo);
    }
    if (FBorderColor != clNone && BorderWidth() > 0) {
        C->Brush()->SetStyle(TBrushStyle::bsClear);
        C->Pen()->SetColor(FBorderColor);
        C->Pen()->SetWidth(BorderWidth());
        if (FBorderShadow) {
            R.Right -= 2;
            R.Bottom -= 2;
        }
        const Integer In = BorderWidth() / 2;
        C->Rectangle(R.Left + In, R.Top + In, R.Right - In, R.Bottom - In);
    }
    if (FBorderShadow) {
        Polyline(C, VazPanel::BlendColors(FBorderColor, clBtnFace, 50), 1,
                 {{R.Right, R.Top + 1}, {R.Right, R.Bottom}, {R.Left, R.Bottom}});
        Polyline(C, VazPanel::BlendColors(FBorderColor, clBtnFace, 20), 1,
                 {{R.Right + 1, R.Top + 2}, {R.Right + 1, R.Bottom + 1}, {R.Left, R.Bottom + 1}});
    }
    C->Brush()->SetStyle(TBrushStyle::bsSolid);

    TRect Bevel = ClientRect();
    auto Frame = [&](TBevelCut Cut) {
        if (Cut == TBevelCut::bvNone) return;
        const bool Lowered = Cut == TBevelCut::bvLowered;
        Frame3D(C, Bevel, Lowered ? clBtnShadow : clBtnHighlight, Lowered ? clBtnHighlight : clBtnShadow, BevelWidth());
    };
    Frame(BevelOuter());
    if (FBorderColor == clNone) Frame3D(C, Bevel, Color(), Color(), 1);
    Frame(BevelInner());
}

void TCustomVazPanel::PaintBackground(TCanvas* C, const TRect& R) {
    if (FImage->Empty()) return;
    const Integer W = FImage->Width(), H = FImage->Height(), BW = BevelWidth();
    const Integer Right = std::max(R.Left, R.Width() - W - BW), Bottom = std::max(R.Top, Height() - H - BW);
    using enum TBackGroundPosition;
    switch (FBackgroundPosition) {
        case bpTopLeft: C->Draw(R.Left, R.Top, FImage.get()); break;
        case bpTopRight: C->Draw(Right, R.Top, FImage.get()); break;
        case bpBottomLeft: C->Draw(R.Left, Bottom, FImage.get()); break;
        case bpBottomRight: C->Draw(Right, Bottom, FImage.get()); break;
        case bpTiled:
            if (W <= 0 || H <= 0) break;  // a picture without area tiles nothing
            for (Integer Y = R.Top; Y < Height(); Y += H)
                for (Integer X = R.Left; X < Width(); X += W) C->Draw(X, Y, FImage.get());
            break;
        case bpStretched: C->StretchDraw(Rect(R.Left, R.Top - 4, R.Right, R.Bottom + 4), FImage.get()); break;
        case bpCenter: C->Draw(Right / 2, Bottom / 2, FImage.get()); break;
    }
}

void TCustomVazPanel::PaintBodyText(TCanvas* C, TRect R) {
    const Integer BW = BorderWidth();
    R = Rect(R.Left + BW + 1 + FIndent, R.Top + BW + 1 + FTopIndent, R.Right - BW - 1, R.Bottom - BW - 1 - FBottomIndent);
    if (FStatusBar->Visible()) {
        const Integer H = FStatusBar->Height();
        if (CaptionAt(TCaptionPosition::cpTop)) R.Bottom -= H;
        if (CaptionAt(TCaptionPosition::cpLeft)) R.Right -= H;
        if (CaptionAt(TCaptionPosition::cpRight)) R.Left += H;
    }
    C->Font()->Assign(Font());
    if (FTextVAlign != TTextVAlignment::tvaTop) {
        const Integer H = HTMLMeasure(C, R, !FEllipsis).cy;
        if (H < R.Height()) R.Top = FTextVAlign == TTextVAlignment::tvaCenter ? R.Top + (R.Height() - H) / 2 : R.Bottom - H;
    }
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    const TColor Back = FaintestBack(FURLColor, {Color(), FColorTo, FColorMirror, FColorMirrorTo});
    HTMLPaint(C, Text(), R, !FEllipsis, FHoverHyperLink, Back);
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
}

// ---------------------------------------------------------------------------------------------
// Caption bar

TRect TCustomVazPanel::CaptionFrame() {
    TRect R = Rect(0, 0, Width(), Height());
    const Integer BW = BorderWidth();
    if (FBorderShadow && BW > 0) {
        if (CaptionAt(TCaptionPosition::cpTop)) R = Rect(BW, BW, R.Right - BW - 2, R.Bottom);
        if (CaptionAt(TCaptionPosition::cpLeft)) R = Rect(BW, BW, R.Right, R.Bottom + 1 - BW);
        if (CaptionAt(TCaptionPosition::cpRight)) R = Rect(R.Left, BW, R.Right - BW, R.Bottom + 1 - BW);
    }
    if (BevelInner() != TBevelCut::bvNone || BevelOuter() != TBevelCut::bvNone) InflateRect(&R, -BevelWidth(), -BevelWidth());
    return R;
}

void TCustomVazPanel::PaintCaption(TCanvas* C, Integer Shadow) {
    TRect R = CaptionFrame();
    const TColor Fill = FCollaps ? FCaption->CloseColor() : FCaption->Color();
    const Integer Band = FCapHeight - 2 * BevelWidth();
    TRect Strip = R;
    if (CaptionAt(TCaptionPosition::cpTop)) Strip.Bottom = R.Top + Band;
    if (CaptionAt(TCaptionPosition::cpLeft)) Strip = Rect(R.Left, R.Top, R.Left + Band, R.Bottom - Shadow);
    if (CaptionAt(TCaptionPosition::cpRight)) Strip = Rect(R.Right - FCapHeight, R.Top, R.Right, R.Bottom - Shadow);

    const TShadeType Shade = FCaption->ShadeType();
    if (Shade != TShadeType::stNormal && (Shade != TShadeType::stXPCaption || IsThemed())) {
        DrawShadedCaption(C, Strip);
    } else if (FCaption->ColorTo() == clNone) {
        C->Brush()->SetColor(Fill);
        C->FillRect(Strip);
    } else if (CaptionAt(TCaptionPosition::cpTop)) {
        DrawGradientRect(C, FCaption->Color(), FCaption->ColorTo(),
                         FCaption->GradientDirection() == TGradientDirection::gdHorizontal, Strip, 128);
    } else {
        const bool Left = CaptionAt(TCaptionPosition::cpLeft);
        DrawGradientRect(C, Left ? FCaption->Color() : FCaption->ColorTo(), Left ? FCaption->ColorTo() : FCaption->Color(),
                         FCaption->GradientDirection() == TGradientDirection::gdVertical, Strip, 128);
    }
    PaintCaptionButtons(C, R);
    PaintCaptionText(C, R);
}

// The caption's fill is known for plain, gradient, computed shades (which only darken its colour)
// and the themed caption; pictures are not.
std::vector<TColor> TCustomVazPanel::CaptionFills() {
    using enum TShadeType;
    const TShadeType Shade = FCaption->ShadeType();
    if (Shade == stBitmap || Shade == stBitmapRStretch || Shade == stBitmapLStretch) return {};
    if (ThemedButtons()) {
        const TColor Theme = HandleAllocated() ? WindowCaptionFill(Handle()) : clNone;
        return Theme == clNone ? std::vector<TColor>{} : std::vector<TColor>{Theme};
    }
    const bool Plain = Shade == stNormal || Shade == stXPCaption;
    if (Plain && FCollaps && FCaption->ColorTo() == clNone) return {FCaption->CloseColor()};
    if (!Plain || FCaption->ColorTo() == clNone) return {FCaption->Color()};
    return {FCaption->Color(), FCaption->ColorTo()};
}

// Preferred when it reads on every colour of the fill; else, of Preferred, the caption font's
// colour, black and white, the one whose lowest contrast over the fill is highest (a gradient may
// run from dark to light under the text).
TColor TCustomVazPanel::CaptionInk(TColor Preferred) {
    const std::vector<TColor> Fills = CaptionFills();
    const auto Lowest = [&](TColor Ink) {
        Double Least = 21;
        for (const TColor Fill : Fills) Least = std::min(Least, ContrastRatio(Ink, Fill));
        return Least;
    };
    TColor Best = Preferred;
    for (const TColor Ink : {FCaption->Font()->Color(), clBlack, clWhite})
        if (Lowest(Best) < 3.0 && Lowest(Ink) > Lowest(Best)) Best = Ink;
    return Best;
}

void TCustomVazPanel::DrawThemePart(TCanvas* C, Integer Part, const TRect& R) {
    if (HandleAllocated()) DrawWindowPart(Handle(), C->Handle(), Part, R);
}

Integer TCustomVazPanel::ButtonLo(TCanvas* C) { return Integer(Round(14 * CalcDCDPIScale(C->Handle(), true))); }

bool TCustomVazPanel::ThemedButtons() const { return FCaption->ShadeType() == TShadeType::stXPCaption && IsThemed(); }

void TCustomVazPanel::MoveButtonEdge(TRect& R, Integer Amount) const {
    const bool RightButtons = FCaption->ButtonPosition() == TCaptionButtonPosition::cbpRight;
    switch (FCaption->Position()) {
        case TCaptionPosition::cpTop: (RightButtons ? R.Right : R.Left) += RightButtons ? -Amount : Amount; break;
        case TCaptionPosition::cpLeft: (RightButtons ? R.Top : R.Bottom) += RightButtons ? Amount : -Amount; break;
        default: (RightButtons ? R.Bottom : R.Top) += RightButtons ? -Amount : Amount; break;
    }
}

bool TCustomVazPanel::CloseGlyphs() const {
    return !FCaption->CloseMinGlyph()->Empty() && !FCaption->CloseMaxGlyph()->Empty();
}

Integer TCustomVazPanel::CloseButtonExtent(Integer Lo) const {
    if (!FCaption->CloseButton()) return 0;
    if (ThemedButtons()) return Lo;
    if (!CloseGlyphs()) {
        const bool RightButtons = FCaption->ButtonPosition() == TCaptionButtonPosition::cbpRight;
        return RightButtons && !CaptionAt(TCaptionPosition::cpLeft) ? Lo : Lo - 2;
    }
    TBitmap* Glyph = FCollaps ? FCaption->CloseMinGlyph() : FCaption->CloseMaxGlyph();
    return CaptionAt(TCaptionPosition::cpTop) ? Glyph->Width() : Glyph->Height();
}

// Where the text of a top caption goes: beside the buttons, indented.
TRect TCustomVazPanel::CaptionTextRect(TCanvas* C) {
    const Integer Lo = ButtonLo(C);
    TRect R = CaptionFrame();
    MoveButtonEdge(R, CloseButtonExtent(Lo) + CaptionButtonCount() * (Lo + 6));
    R.Bottom = R.Top + FCapHeight;
    R.Left += FCaption->Indent() + 2;
    R.Top += FCaption->TopIndent();
    return R;
}

Integer TCustomVazPanel::CaptionButtonCount() const {
    return (FCaption->CloseButton() ? 1 : 0) + (FCaption->MinMaxButton() ? 1 : 0);
}

// The collapse button stands where the close button left room.
void TCustomVazPanel::PaintCaptionButtons(TCanvas* C, TRect R) {
    const Integer Lo = ButtonLo(C);
    const bool RightButtons = FCaption->ButtonPosition() == TCaptionButtonPosition::cbpRight;
    const TCaptionPosition Side = FCaption->Position();
    const Integer L = R.Left, T = R.Top;
    auto ThemedBox = [&](const TRect& B) -> TRect {
        switch (Side) {
            case TCaptionPosition::cpTop:
                return RightButtons ? Rect(B.Right - Lo - 2, B.Top + 4, B.Right - 2, B.Top + Lo + 4)
                                    : Rect(B.Left + 2, B.Top + 4, B.Left + Lo + 2, B.Top + Lo + 4);
            case TCaptionPosition::cpLeft:
                return RightButtons ? Rect(B.Left + 4, B.Top + 2, B.Left + Lo + 4, B.Top + Lo + 2)
                                    : Rect(B.Left + 4, B.Bottom - Lo - 2, B.Left + Lo + 4, B.Bottom - 2);
            default:
                return RightButtons ? Rect(B.Right - Lo - 4, B.Bottom - Lo - 2, B.Right - 4, B.Bottom - 2)
                                    : Rect(B.Right - Lo - 4, B.Top + 2, B.Right - 4, B.Top + Lo + 2);
        }
    };

    if (FCaption->CloseButton()) {
        const Integer Rt = R.Right, B = R.Bottom;
        if (ThemedButtons()) {
            DrawThemePart(C, 18, ThemedBox(R));
        } else if (!CloseGlyphs()) {
            const TColor Hover = FCaption->CloseButtonHoverColor();
            const TColor Pen = CaptionInk(FHoverCloseBtn && Hover != clNone ? Hover : FCaption->CloseButtonColor());
            auto Cross = [&](TPoint A, TPoint Z, TPoint P, TPoint Q) {
                Polyline(C, Pen, 2, {A, Z});
                Polyline(C, Pen, 2, {P, Q});
            };
            if (Side == TCaptionPosition::cpTop && RightButtons)
                Cross({Rt - Lo + 4, T + 4}, {Rt - 4, T + Lo - 4}, {Rt - 4, T + 4}, {Rt - Lo + 4, T + Lo - 4});
            else if (Side == TCaptionPosition::cpTop || (Side == TCaptionPosition::cpLeft && RightButtons))
                Cross({L + 4, T + 4}, {L + Lo - 4, T + Lo - 4}, {L + Lo - 4, T + 4}, {L + 4, T + Lo - 4});
            else if (Side == TCaptionPosition::cpLeft)
                Cross({L + 4, B - 4}, {L + Lo - 4, B - Lo + 4}, {L + Lo - 4, B - 4}, {L + 4, B - Lo + 4});
            else if (RightButtons)
                Cross({Rt - 4, B - Lo + 2}, {Rt - Lo + 4, B - (Lo - 2) / 2}, {Rt - Lo + 4, B - Lo + 2}, {Rt - 4, B - (Lo - 2) / 2});
            else
                Cross({Rt - Lo + 4, T + 4}, {Rt - 4, T + Lo - 4}, {Rt - 4, T + 4}, {Rt - Lo + 4, T + Lo - 4});
        } else {
            TBitmap* Glyph = FCollaps ? FCaption->CloseMinGlyph() : FCaption->CloseMaxGlyph();
            const Integer GW = Glyph->Width(), GH = Glyph->Height();
            switch (Side) {
                case TCaptionPosition::cpTop: DrawGlyph(C, RightButtons ? Rt - GW : L, T + 2, Glyph); break;
                case TCaptionPosition::cpLeft: DrawGlyph(C, L + 2, RightButtons ? T : B - GH, Glyph); break;
                default: DrawGlyph(C, Rt - GW - 2, RightButtons ? B - GH - 2 : T, Glyph); break;
            }
        }
        MoveButtonEdge(R, CloseButtonExtent(Lo));
    }

    if (!FCaption->MinMaxButton()) return;
    if (ThemedButtons()) {
        DrawThemePart(C, FCollaps ? 17 : 15, ThemedBox(R));
        return;
    }
    const Integer Lf = R.Left, Tp = R.Top, Rt = R.Right, B = R.Bottom;
    TBitmap* Glyph = FCollaps ? FCaption->MaxGlyph() : FCaption->MinGlyph();
    if (!Glyph->Empty()) {
        const Integer GW = Glyph->Width(), GH = Glyph->Height();
        switch (Side) {
            case TCaptionPosition::cpTop: DrawGlyph(C, RightButtons ? Rt - GW : Lf, Tp + 2, Glyph); break;
            case TCaptionPosition::cpLeft: DrawGlyph(C, Lf + 2, RightButtons ? Tp : B - GH, Glyph); break;
            default: {
                const Integer X = FCollaps ? Rt - GW - 2 : Rt - Lo + 2;
                DrawGlyph(C, X, !RightButtons ? Tp : FCollaps ? B - GH - 2 : B - GH, Glyph);
            }
        }
        return;
    }
    const Integer D = (Lo / 4) * 3, E = Lo / 2, F = (Lo - 4) / 2;
    // Collapsed, it points toward expanding; expanded, toward collapsing.
    const Integer Near = FCollaps ? F : D, Far = FCollaps ? D : F;
    std::vector<TPoint> Points;
    switch (Side) {
        case TCaptionPosition::cpTop:
            Points = RightButtons ? std::vector<TPoint>{{Rt - Lo + 4, Tp + Near}, {Rt - 4, Tp + Near}, {Rt - E, Tp + Far}}
                                  : std::vector<TPoint>{{Lf + 4, Tp + Near}, {Lf + Lo - 4, Tp + Near}, {Lf + E, Tp + Far}};
            break;
        case TCaptionPosition::cpLeft:
            Points = RightButtons ? std::vector<TPoint>{{Lf + Near, Tp + Lo - 4}, {Lf + Near, Tp + 4}, {Lf + Far, Tp + E}}
                                  : std::vector<TPoint>{{Lf + Near, B - 4}, {Lf + Near, B - Lo + 4}, {Lf + Far, B - E}};
            break;
        default: {
            const Integer X = Rt - Lo;
            if (RightButtons)
                Points = {{X + Far, B - 4}, {X + Far, B - Lo + 4}, {X + Near, FCollaps ? B - E : B - Lo + 7}};
            else
                Points = {{X + Far, Tp + Lo - 4}, {X + Far, Tp + 4}, {X + Near, Tp + E}};
        }
    }
    const TColor Hover = FCaption->MinMaxButtonHoverColor();
    const TColor Color = CaptionInk(FHoverMinMaxBtn && Hover != clNone ? Hover : FCaption->MinMaxButtonColor());
    C->Pen()->SetWidth(1);
    C->Pen()->SetColor(Color);
    C->Brush()->SetColor(Color);
    C->Polygon(Points);
}

// A top caption shows its markup; side captions their plain text, turned along the band.
void TCustomVazPanel::PaintCaptionText(TCanvas* C, TRect R) {
    const TColor TextColor = CaptionInk(FCaption->Font()->Color());
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    if (CaptionAt(TCaptionPosition::cpTop)) {
        C->Font()->Assign(FCaption->Font());
        C->Font()->SetColor(TextColor);
        const std::vector<TColor> Fills = CaptionFills();
        TColor Back = clNone;
        for (const TColor Fill : Fills) Back = FaintestBack(FURLColor, {Back, Fill});
        HTMLPaint(C, FCaption->Text(), CaptionTextRect(C), false, FCaptionHoverHyperLink, Back);
    } else {
        const Integer Lo = ButtonLo(C);
        MoveButtonEdge(R, CloseButtonExtent(Lo) + CaptionButtonCount() * (Lo + 6));
        const String Plain = StripHTML(FCaption->Text());
        C->Font()->Assign(FCaption->Font());
        C->Font()->SetColor(TextColor);
        if (CaptionAt(TCaptionPosition::cpLeft)) {
            R.Right = R.Left + FCapHeight;
            R.Bottom -= FCaption->Indent();
            R.Left += FCaption->TopIndent();
            TBitmap Probe(1, 1);
            Probe.Canvas()->Font()->Assign(Font());
            R.Bottom += Probe.Canvas()->TextHeight("gh") - 2;
            if (!FWasLoaded) C->Font()->SetSize(Integer(Round(C->Font()->Size() / CalcDCDPIScale(nullptr, true))));
            // One line on the rectangle's bottom, running upward from there.
            const Integer Across = C->TextHeight(Plain);
            C->Font()->SetOrientation(-2700);
            C->TextOut(R.Left, R.Bottom - Across, Plain);
        } else {
            R.Right = Width();
            R.Left = Width() - FCapHeight + FCaption->TopIndent();
            R.Top += FCaption->Indent() + 2;
            C->Font()->SetOrientation(-900);
            C->TextRect(R, R.Right - 4, R.Top, Plain);
        }
        C->Font()->SetOrientation(0);
    }
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
}

// ---------------------------------------------------------------------------------------------
// Status band and size grip

void TCustomVazPanel::PaintStatusBar(TCanvas* C) {
    const bool Bevelled = BevelInner() != TBevelCut::bvNone || BevelOuter() != TBevelCut::bvNone;
    const Integer M = (Bevelled ? 2 : 1) + (FBorderShadow && BorderWidth() > 0 ? 2 : 0);
    const Integer SH = FStatusBar->Height();
    const TColor TextColor = FStatusBar->Font()->Color();
    TRect R;
    if (CaptionAt(TCaptionPosition::cpTop)) R = Rect(M, Height() - SH - 1, Width() - M, Height() - M);
    if (CaptionAt(TCaptionPosition::cpLeft)) R = Rect(Width() - SH - M, 1, Width() - M, Height() - M);
    if (CaptionAt(TCaptionPosition::cpRight)) R = Rect(M, 1, M + SH, Height() - M);

    if (FStatusBar->Color() != clNone && FStatusBar->ColorTo() != clNone)
        DrawGradientRect(C, FStatusBar->Color(), FStatusBar->ColorTo(),
                         FStatusBar->GradientDirection() == TGradientDirection::gdHorizontal, R, 40);
    else if (FStatusBar->Color() != clNone) {
        C->Brush()->SetColor(FStatusBar->Color());
        C->FillRect(R);
    }
    const bool Grip = !FCollaps && FCanSize;
    if (FStatusBar->ImageIndex() >= 0 && FImages) {
        const Integer IW = FImages->Width(), IH = FImages->Height();
        if (SideCaption()) {
            FImages->Draw(C, R.Left + 2, R.Bottom - IH - (Grip ? 12 : 1), FStatusBar->ImageIndex());
            R.Bottom -= IH + 2;
        } else {
            FImages->Draw(C, R.Left + 1, R.Top + 2, FStatusBar->ImageIndex());
            R.Left += IW + 2;
        }
    }
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    if (SideCaption()) {
        const bool Left = CaptionAt(TCaptionPosition::cpLeft);
        SelectRotated(C, FStatusBar->Font(), TextColor, Left ? -2700 : -900);
        const String Plain = StripHTML(FStatusBar->Text());
        if (Left)
            C->TextOut(R.Left + 2, R.Bottom - (Grip ? 16 : 2), Plain);
        else
            C->TextOut(R.Right - 2, R.Top + 3, Plain);
        C->Font()->SetOrientation(0);
    } else {
        C->Font()->Assign(FStatusBar->Font());
        const TColor Back = FaintestBack(FURLColor, {FStatusBar->Color(), FStatusBar->ColorTo()});
        HTMLPaint(C, FStatusBar->Text(), Rect(R.Left + 2, R.Top + FStatusBar->TopIndent(), R.Right, R.Bottom), false,
                  FCaptionHoverHyperLink, Back);
    }
    if (FStatusBar->BorderStyle() == TBorderStyle::bsSingle && FStatusBar->BorderColor() != clNone) {
        C->Brush()->SetStyle(TBrushStyle::bsClear);
        C->Pen()->SetWidth(1);
        C->Pen()->SetColor(FStatusBar->BorderColor());
        const Integer BW = BorderWidth();
        if (CaptionAt(TCaptionPosition::cpTop)) C->Rectangle(BW, R.Top, R.Right - BW + 1, R.Bottom - BW + 1);
        if (CaptionAt(TCaptionPosition::cpLeft)) C->Rectangle(R.Left, R.Top, R.Right + 1, Height());
        if (CaptionAt(TCaptionPosition::cpRight)) C->Rectangle(R.Left - 1, R.Top, R.Right, Height());
    }
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
    if (!FStatusBar->BevelInner()) return;
    const Integer Rt = R.Right, B = R.Bottom, T = R.Top, L = R.Left, H = Height();
    if (CaptionAt(TCaptionPosition::cpTop)) {
        Polyline(C, DarkOutline, 1, {{0, B - 1}, {0, T}, {Rt, T}});
        Polyline(C, LightOutline, 1, {{0, B - 1}, {Rt - 1, B - 1}, {Rt - 1, T}});
    } else if (CaptionAt(TCaptionPosition::cpLeft)) {
        Polyline(C, DarkOutline, 1, {{L, H}, {L, T}, {Rt - 1, T}});
        Polyline(C, LightOutline, 1, {{L, H}, {Rt - 1, H}, {Rt - 1, T}});
    } else {
        Polyline(C, DarkOutline, 1, {{L, H}, {Rt - 1, H}, {Rt - 1, T}});
        Polyline(C, LightOutline, 1, {{L, H}, {L, T}, {Rt - 1, T}});
    }
}

void TCustomVazPanel::PaintSizeGrip(TCanvas* C) {
    TRect R = ClientRect();
    if (BevelInner() != TBevelCut::bvNone || BevelOuter() != TBevelCut::bvNone)
        InflateRect(&R, -2 * BevelWidth(), -2 * BevelWidth());
    if (FBorderShadow) {
        R.Right -= 4;
        R.Bottom -= 4;
    }
    const Integer B = R.Bottom;
    // Three dark strokes and three light ones toward the corner the grip sits in.
    struct TStroke {
        TColor Color;
        Integer Width, Up, Across;
    };
    static constexpr TStroke Grip[] = {{DarkOutline, 2, 11, 11}, {DarkOutline, 2, 6, 7},  {DarkOutline, 2, 3, 3},
                                       {LightOutline, 1, 12, 12}, {LightOutline, 1, 8, 8}, {LightOutline, 1, 4, 4}};
    auto Strokes = [&](Integer X, Integer Direction) {
        for (const TStroke& S : Grip) Polyline(C, S.Color, S.Width, {{X, B - S.Up}, {X + Direction * S.Across, B}});
    };
    if (CaptionAt(TCaptionPosition::cpRight))
        Strokes(R.Left + 1, 1);
    else
        Strokes(R.Right, -1);
    C->Pen()->SetWidth(1);
}
