// The toolbar paints itself: caption band, background, grip, right handle, corners and border,
// every colour from the styler in effect. Its items paint themselves.
#include <cmath>

#include "toolbarlook/VazToolBarDraw.h"
#include "toolbars/VazToolBar.h"

using VazToolBar::DrawGradientRect;

struct TVazCustomToolBar::TBackColors {
    TColor Color, ColorTo, Border;
    Integer Steps;
    bool Horizontal, RoundEdges;
};

namespace {

// A band of one colour, a gradient of Steps, or nothing when both colours are clNone.
void FillBand(TCanvas* C, const TRect& R, TColor From, TColor To, Integer Steps, bool Horizontal) {
    if (From != clNone && To != clNone) return DrawGradientRect(C, From, To, Steps, R, Horizontal);
    const TColor Solid = From != clNone ? From : To;
    if (Solid == clNone) return;
    C->Pen()->SetColor(Solid);
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
    C->Brush()->SetColor(Solid);
    C->Rectangle(R);
}

void Frame(TCanvas* C, const TRect& R, TColor Color) {
    if (Color == clNone) return;
    C->Pen()->SetColor(Color);
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    C->Rectangle(R);
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
}

void Line(TCanvas* C, Integer X1, Integer Y1, Integer X2, Integer Y2) {
    C->MoveTo(X1, Y1);
    C->LineTo(X2, Y2);
}

Integer ScaledSize(Integer Size, Integer PixelsPerInch) {
    return Integer(std::lround(Size * 96.0 / PixelsPerInch * ToolBarDPIScale));
}

// Looks whose toolbars keep square corners.
bool SquareCornerLook(TVexonStyle S) {
    using enum TVexonStyle;
    return S == tsWindows7 || S == tsOffice2010Blue || S == tsOffice2010Silver || S == tsOffice2010Black ||
           S == tsWindows8 || S == tsWindows10;
}

}  // namespace

TDragGripStyle TVazCustomToolBar::EffectiveGripStyle() const {
    return FHideDragGrip ? TDragGripStyle::dsNone : FCurrentToolBarStyler->DragGripStyle();
}

bool TVazCustomToolBar::RightHandleShown() const { return FShowRightHandle && !Floating() && !FFullSize; }

TVazCustomToolBar::TBackColors TVazCustomToolBar::GetBackColors() const {
    const TCustomVazToolBarStyler* S = FCurrentToolBarStyler;
    TBackColors Result{S->Color()->Color(), S->Color()->ColorTo(), S->BorderColor(), S->Color()->Steps(),
                       S->Color()->Direction() == VazToolBar::TGradientDirection::gdHorizontal, S->RoundEdges()};
    if (IsVertical() && !FParentStyler) Result.Horizontal = !Result.Horizontal;
    if (FFullSize) {
        Result.Steps = 256;
        Result.Color = S->DockColor()->Color();
        Result.ColorTo = Floating() ? Result.Color : S->DockColor()->ColorTo();
        Result.Horizontal = S->DockColor()->Direction() == VazToolBar::TGradientDirection::gdHorizontal;
        if (!Floating()) Result.Border = clNone;
        Result.RoundEdges = false;
    }
    return Result;
}

void TVazCustomToolBar::Paint() {
    if (FUpdateCount > 0) return;
    TCustomControl::Paint();
    TRect B, C;
    GetControlsRect(B);
    GetCaptionRect(C);
    if (Floating()) PaintCaption(C);
    else if (FShowCaption) PaintDockedCaption(C);
    const TRect R(B.Left, B.Top, B.Right + 1, B.Bottom + 1);
    const TBackColors Colors = GetBackColors();
    TCustomVazToolBarStyler* S = FCurrentToolBarStyler;
    if (!S->Transparent()) {
        PaintBackground(R, Colors);
        PaintBackgroundPicture(R);
    }
    if (S->UseBevel() && !Floating()) PaintBevel();
    DrawDragGrip();
    DrawRightHandle();
    const bool Round = Colors.RoundEdges && S->Bevel() == TBevelCut::bvNone;
    if (Round) BlendCorners(R);
    PaintMDIButtons();
    if (Colors.Border == clNone || Floating()) return;
    TCanvas* Cv = Canvas();
    Cv->Pen()->SetColor(Colors.Border);
    Cv->Brush()->SetStyle(TBrushStyle::bsClear);
    if (Round) Cv->RoundRect(R.Left, R.Top, R.Right - 1, R.Bottom - 1, 6, 6);
    else Cv->Rectangle(R);
    Cv->Brush()->SetStyle(TBrushStyle::bsSolid);
}

void TVazCustomToolBar::PaintBackground(const TRect& R, const TBackColors& Colors) {
    TCanvas* C = Canvas();
    if (Colors.ColorTo == clNone) return FillBand(C, R, Colors.Color, clNone, 1, false);
    if (!Floating() || FFloatingRows == 1) return DrawGradientRect(C, Colors.Color, Colors.ColorTo, Colors.Steps, R, Colors.Horizontal);
    // Each row of a floating toolbar has a band of its own.
    for (Integer Row = 0; Row < FFloatingRows; ++Row) {
        const Integer Top = R.Top + Row * FSizeAtDock;
        DrawGradientRect(C, Colors.Color, Colors.ColorTo, Colors.Steps, TRect(R.Left, Top, R.Right, Top + FSizeAtDock),
                         Colors.Horizontal);
    }
}

void TVazCustomToolBar::PaintBackgroundPicture(const TRect& R) {
    TBitmap* Picture = FCurrentToolBarStyler->BackGround();
    if (Picture->Empty()) return;
    TCanvas* C = Canvas();
    switch (FCurrentToolBarStyler->BackGroundDisplay()) {
        case TBackGroundDisplay::bdTile:
            for (Integer Y = 0, X0 = 0; Y < Height() - 1; Y += Picture->Height(), X0 = 1)
                for (Integer X = X0; X < Width() - 1; X += Picture->Width()) C->Draw(X, Y, Picture);
            break;
        case TBackGroundDisplay::bdCenter:
            C->Draw((Width() - Picture->Width()) / 2, (Height() - Picture->Height()) / 2, Picture);
            break;
        case TBackGroundDisplay::bdStretch:
            C->StretchDraw(TRect(R.Left + 2, R.Top + 2, R.Right - 2, R.Bottom - 2), Picture);
            break;
    }
}

void TVazCustomToolBar::PaintBevel() {
    TCanvas* C = Canvas();
    const Integer W = Width(), H = Height();
    auto Corner = [C](TColor First, TColor Second, Integer O, Integer W, Integer H) {
        C->Pen()->SetColor(First);
        Line(C, O, H, O, O);
        C->LineTo(W, O);
        C->Pen()->SetColor(Second);
        Line(C, W - 1, O, W - 1, H - 1);
        C->LineTo(O, H - 1);
    };
    switch (FCurrentToolBarStyler->Bevel()) {
        case TBevelCut::bvLowered: Corner(clBtnShadow, clWhite, 1, W, H); break;
        case TBevelCut::bvRaised:
        case TBevelCut::bvSpace: Corner(clWhite, clBtnShadow, 0, W, H); break;
        case TBevelCut::bvNone: break;
    }
}

// ---------------------------------------------------------------------------------------------
// Caption

void TVazCustomToolBar::PaintCaption(const TRect& C) {
    TCanvas* Cv = Canvas();
    TCaptionAppearance* A = FCurrentToolBarStyler->CaptionAppearance();
    FillBand(Cv, C, A->CaptionColor(), A->CaptionColorTo(), 80, false);
    Frame(Cv, C, A->CaptionBorderColor());
    const String& Text = FCaption.empty() ? FWideCaption : FCaption;
    if (!Text.empty()) {
        Cv->Font()->Assign(FParentStyler ? FCurrentToolBarStyler->CaptionFont() : FCaptionFont.get());
        Cv->Font()->SetColor(A->CaptionTextColor());
        Cv->Font()->SetSize(ScaledSize(Cv->Font()->Size(), Cv->Font()->PixelsPerInch()));
        TRect T(C.Left + 3, C.Top, C.Right, C.Bottom), Button;
        if (FShowOptionIndicator) GetOptionButtonRect(Button);
        else if (FShowClose) GetCloseButtonRect(Button);
        if (!(Button == TRect())) T.Right = Button.Left;
        Cv->Brush()->SetStyle(TBrushStyle::bsClear);
        Cv->TextRect(T, Text, {TTextFormats::tfSingleLine, TTextFormats::tfVerticalCenter, TTextFormats::tfLeft});
        Cv->Brush()->SetStyle(TBrushStyle::bsSolid);
    }
    DrawOptionButton();
    DrawCloseButton();
}

void TVazCustomToolBar::PaintDockedCaption(const TRect& C) {
    TCanvas* Cv = Canvas();
    TCaptionAppearance* A = FCurrentToolBarStyler->CaptionAppearance();
    FillBand(Cv, C, A->CaptionColor(), A->CaptionColorTo(), 80, false);
    Frame(Cv, C, A->CaptionBorderColor());
    const String& Text = FCaption.empty() ? FWideCaption : FCaption;
    if (Text.empty()) return;
    const bool Vertical = IsVertical();
    TRect T = C;
    const Integer GripRoom = EffectiveGripStyle() != TDragGripStyle::dsNone ? FDragGripWidth + 3 : 3;
    (Vertical ? T.Top : T.Left) += GripRoom;
    if (RightHandleShown()) (Vertical ? T.Bottom : T.Right) -= FPopupIndicatorWidth + 2;
    Cv->Font()->Assign(FCurrentToolBarStyler->CaptionFont());
    Cv->Font()->SetSize(Integer(std::lround(Cv->Font()->Size() * ToolBarDPIScale)));
    Cv->Font()->SetColor(A->CaptionTextColor());
    Cv->Brush()->SetStyle(TBrushStyle::bsClear);
    if (!Vertical) {
        T.Top -= Integer(std::lround((ToolBarDPIScale - 1) * 3));
        TRect Option;
        GetCaptionOptionRect(Option);
        if (Option.Left >= 0) T.Right = Option.Left;
        const TVexonStyle Look = FCurrentToolBarStyler->VexonStyle();
        if (!FShowOptionIndicator &&
            (Look == TVexonStyle::tsWindows7 || (Look >= TVexonStyle::tsOffice2010Blue && Look <= TVexonStyle::tsOffice2016Black)))
            T.Right -= 7;
        TTextFormat Format{TTextFormats::tfSingleLine, TTextFormats::tfVerticalCenter, TTextFormats::tfEndEllipsis};
        if (FCaptionAlignment == TAlignment::taCenter) Format.Include(TTextFormats::tfCenter);
        else if (FCaptionAlignment == TAlignment::taRightJustify) Format.Include(TTextFormats::tfRight);
        Cv->TextRect(T, Text, Format);
    } else {
        const Integer W = Cv->TextWidth(Text);
        const bool Left = FPosition == TDockAlign::daLeft;
        Cv->Font()->SetOrientation(Left ? 900 : 2700);
        TPoint P;
        if (Left) {
            P.X = T.Left;
            P.Y = FCaptionAlignment == TAlignment::taLeftJustify    ? T.Bottom - 2
                  : FCaptionAlignment == TAlignment::taRightJustify ? T.Top + W + 2
                                                                    : T.Bottom - (T.Bottom - T.Top - W) / 2;
        } else {
            P.X = T.Right;
            P.Y = FCaptionAlignment == TAlignment::taLeftJustify    ? T.Top
                  : FCaptionAlignment == TAlignment::taRightJustify ? T.Bottom - W - 5
                                                                    : T.Top + (T.Bottom - T.Top - W) / 2;
        }
        DrawAcceleratorText(Cv, Text, P);
        Cv->Font()->SetOrientation(0);
    }
    Cv->Brush()->SetStyle(TBrushStyle::bsSolid);
}

// ---------------------------------------------------------------------------------------------
// Grip and right handle

void TVazCustomToolBar::DrawDragGrip() {
    const TDragGripStyle Style = EffectiveGripStyle();
    if (Style == TDragGripStyle::dsNone || Floating()) return;
    TCanvas* C = Canvas();
    const bool Vertical = IsVertical();
    const TRect G = Vertical ? TRect(1, 1, Width(), FDragGripWidth) : TRect(1, 1, FDragGripWidth, Height());
    if (TBitmap* Image = FCurrentToolBarStyler->DragGripImage(); !Image->Empty()) return C->StretchDraw(G, Image);
    const Integer Length = Vertical ? G.Right : G.Bottom;
    switch (Style) {
        case TDragGripStyle::dsDots:
            C->Brush()->SetStyle(TBrushStyle::bsSolid);
            for (Integer I = 0; I < (Length - 8) / 4; ++I) {
                const Integer X = Vertical ? G.Left + 4 + I * 4 : G.Left + 3, Y = Vertical ? G.Top + 3 : G.Top + 4 + I * 4;
                C->Brush()->SetColor(clWhite);
                C->FillRect(TRect(X + 1, Y + 1, X + 3, Y + 3));
                C->Brush()->SetColor(clBtnShadow);
                C->FillRect(TRect(X, Y, X + 2, Y + 2));
            }
            break;
        case TDragGripStyle::dsSingleLine:
        case TDragGripStyle::dsDoubleLine: {
            const std::vector<Integer> At = Style == TDragGripStyle::dsSingleLine ? std::vector<Integer>{4} : std::vector<Integer>{2, 5};
            for (Integer O : At) {
                if (Vertical) DrawEtchedLine(C, TPoint(G.Left + 3, G.Top + O), TPoint(G.Right - 5, G.Top + O), false, false);
                else DrawEtchedLine(C, TPoint(G.Left + O, G.Bottom - 4), TPoint(G.Left + O, G.Top + 3), false, true);
            }
            break;
        }
        case TDragGripStyle::dsFlatDots:
            C->Pen()->SetColor(TColor(0xA5A5A5));
            for (Integer I = 0; I < (Length - 8) / 2; ++I) {
                const Integer P = (Vertical ? G.Left : G.Top) + 3 + I * 2;
                if (Vertical) Line(C, P + 1, G.Top + 2, P + 1, G.Top + 5);
                else Line(C, G.Left + 2, P + 1, G.Left + 5, P + 1);
            }
            break;
        case TDragGripStyle::dsNone: break;
    }
}

void TVazCustomToolBar::DrawRightHandle() {
    if (!RightHandleShown()) return;
    TCanvas* C = Canvas();
    TCustomVazToolBarStyler* S = FCurrentToolBarStyler;
    VazToolBar::TButtonAppearance* A = S->ButtonAppearance();
    const bool Vertical = IsVertical(), Round = S->RoundEdges();
    TRect H = Vertical ? TRect(0, Height() - FPopupIndicatorWidth, Width(), Height())
                       : TRect(Width() - FPopupIndicatorWidth, 1, Width() + 1, Height() + 1);
    if (Round) H = TRect(H.Left - 1, H.Top + 1, H.Right - 2, H.Bottom - 3);
    else if (Vertical) H = TRect(H.Left + 1, H.Top, H.Right - 1, H.Bottom - 1);
    else H = TRect(H.Left - 1, H.Top + 1, H.Right, H.Bottom - 2);
    TColor From = S->RightHandleColor(), To = S->RightHandleColorTo(), Border = A->BorderColor(), Mark = A->CaptionTextColor();
    if (FRightHandleDown) {
        From = S->RightHandleColorDown(), To = S->RightHandleColorDownTo();
        Border = A->BorderDownColor(), Mark = A->CaptionTextColorDown();
    } else if (FRightHandleHot) {
        From = S->RightHandleColorHot(), To = S->RightHandleColorHotTo();
        Border = A->BorderHotColor(), Mark = A->CaptionTextColorHot();
    }
    if (TBitmap* Image = S->RightHandleImage(); !Image->Empty()) return C->StretchDraw(H, Image);
    TRect Face = H;
    (Vertical ? Face.Top : Face.Left) += 3;
    if (From == clNone || To == clNone) FillBand(C, Face, From, clNone, 1, false);
    else DrawGradientRect(C, From, To, 16, Face, Vertical);
    if (Round) {
        if (To == clNone) To = From;
        C->SetPixels(Face.Left, Face.Top, From);
        if (Vertical) C->SetPixels(Face.Right - 1, Face.Top, To);
        else C->SetPixels(Face.Left, Face.Bottom - 1, To);
    } else if (Border != clNone) {
        Frame(C, Vertical ? Face : TRect(Face.Left, Face.Top, Face.Right - 1, Face.Bottom - 1), Border);
    }
    C->Pen()->SetColor(Mark);
    const Integer L = H.Left, T = H.Top, R = H.Right, B = H.Bottom;
    // The chevron says that some items are hidden.
    if ((Vertical ? Height() : Width()) < FMaxLength)
        for (Integer O : {0, 2}) {
            if (Vertical) {
                Line(C, L + 3, T + 6 + O, L + 5, T + 8 + O);
                C->LineTo(L + 8, T + 5 + O);
            } else {
                Line(C, L + 8 - O, T + 3, L + 11 - O, T + 6);
                C->LineTo(L + 7 - O, T + 10);
            }
        }
    if (!FShowOptionIndicator) return;
    if (Vertical) {
        Line(C, R - 9, T + 6, R - 9, T + 11);
        Line(C, R - 7, T + 6, R - 7, T + 11);
        Line(C, R - 6, T + 7, R - 6, T + 10);
        Line(C, R - 5, T + 8, R - 5, T + 9);
    } else {
        Line(C, R - 9, B - 9, R - 4, B - 9);
        Line(C, R - 9, B - 7, R - 4, B - 7);
        Line(C, R - 8, B - 6, R - 5, B - 6);
        C->SetPixels(R - 7, B - 5, Mark);
    }
}

// ---------------------------------------------------------------------------------------------
// Corners: the square corner pixels take the colour the dock panel shows just outside them.

void TVazCustomToolBar::BlendCorners(TRect R) {
    if (SquareCornerLook(FCurrentToolBarStyler->VexonStyle())) return;
    auto* Panel = dynamic_cast<TVazDockPanel*>(Parent());
    if (!Panel || Panel->GetBackgroundBitmap()->Empty()) return;
    TCanvas* Back = Panel->GetBackgroundBitmap()->Canvas();
    TCanvas* C = Canvas();
    if (FShowCaption && !Floating()) R = ClientRect(), R.Right += 1, R.Bottom += 1;
    const bool Vertical = IsVertical(), Handle = RightHandleShown();
    const Integer L = Left(), T = Top(), W = Width(), H = Height();
    // Pixel (X, Y) of the toolbar takes the panel's pixel at (PX, PY).
    auto Take = [&](Integer X, Integer Y, Integer PX, Integer PY) { C->SetPixels(X, Y, Back->Pixels(PX, PY)); };
    Take(R.Left, R.Top, L - 1, T - 1);
    Take(R.Left + 1, R.Top, L + 1, T - 1);
    Take(R.Left, R.Top + 1, L - 1, T);
    if (!Vertical || !Handle) {
        Take(R.Left, R.Bottom - 2, L - 1, T + H);
        Take(R.Left + 1, R.Bottom - 2, L + 1, T + H);
        Take(R.Left, R.Bottom - 3, L - 1, T + H - 1);
    }
    if (Vertical || !Handle) {
        const Integer X = Vertical ? R.Right - 1 : R.Right - 2;
        Take(X, R.Top, L + W, T - 1);
        Take(X - 1, R.Top, L + W - 2, T - 1);
        Take(X, R.Top + 1, L + W, T + 1);
    }
    if (!Handle) {
        Take(R.Right - 2, R.Bottom - 2, L + W, T + H);
        Take(R.Right - 3, R.Bottom - 2, L + W - 2, T + H);
        Take(R.Right - 2, R.Bottom - 3, L + W, T + H - 2);
    }
}

// ---------------------------------------------------------------------------------------------
// Floating caption buttons

// The face of a caption button; Mark gets the colour of its glyph.
void TVazCustomToolBar::PaintButtonFrame(const TRect& R, bool Down, bool Hot, TColor& Mark) {
    TCanvas* C = Canvas();
    TRootItem* Root = FCurrentToolBarStyler->CurrentVazMenuStyler()->RootItem();
    const TColor Caption = FCurrentToolBarStyler->CaptionAppearance()->CaptionColor();
    C->Pen()->SetColor(Down || Hot ? clBlack : Caption);
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
    C->Brush()->SetColor(Down ? Root->Color() : Hot ? Root->HoverColor() : Caption);
    C->Rectangle(R);
    Mark = Hot && !Down ? clBlack : clWhite;
}

void TVazCustomToolBar::DrawCloseButton() {
    TRect R;
    GetCloseButtonRect(R);
    if ((R == TRect())) return;
    TColor Mark;
    PaintButtonFrame(R, FDownCloseBtn, FCloseHot, Mark);
    TCanvas* C = Canvas();
    C->Pen()->SetColor(Mark);
    const Integer X = R.Left + 4, Y = R.Top + 4;
    Line(C, X, Y + 7, X + 8, Y);
    Line(C, X + 1, Y + 7, X + 7, Y);
    Line(C, X, Y + 1, X + 8, Y + 8);
    Line(C, X + 1, Y + 1, X + 7, Y + 8);
}

void TVazCustomToolBar::DrawOptionButton() {
    TRect R;
    GetOptionButtonRect(R);
    if ((R == TRect())) return;
    TColor Mark;
    PaintButtonFrame(R, FOptionDown, FOptionHot, Mark);
    TCanvas* C = Canvas();
    C->Pen()->SetColor(Mark);
    for (Integer I = 0; I < 4; ++I) Line(C, R.Left + 5 + I, R.Bottom - 10 + I, R.Left + 12 - I, R.Bottom - 10 + I);
}
