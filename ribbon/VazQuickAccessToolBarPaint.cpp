// How the quick access toolbar paints its own background and outline in each placement and look.
#include <memory>

#include "ribbon/VazQuickAccessToolBar.h"
#include "ribbon/VazVistaButton.h"
#include "toolbarlook/VazToolBarDraw.h"
#include "toolbarlook/VazToolBarEnvironment.h"
#include "toolbars/VazToolBarButtons.h"

namespace {

Integer Scaled(Integer Value) { return Integer(Round(Value * ToolBarDPIScale)); }

void Line(TCanvas* C, Integer X1, Integer Y1, Integer X2, Integer Y2) {
    C->MoveTo(X1, Y1);
    C->LineTo(X2, Y2);
}

}  // namespace

void TVazCustomQuickAccessToolBar::Paint() {
    if (IsFlatStyle()) {
        PaintFlat();
        return;
    }
    if (!FIsAeroVista || FFullSize) {
        TCustomVazToolBarStyler* Styler = GetToolBarStyler();
        if (!Pager() || FUpdateCount >= 1 || !Styler) return;
        if (FFullSize) PaintFullSize(Styler->QATAppearance());
        else PaintCaption(Styler->QATAppearance());
        return;
    }
    PaintGlass();
}

void TVazCustomQuickAccessToolBar::PaintFlat() {
    TCanvas* C = Canvas();
    C->Brush()->SetColor(Color());
    C->FillRect(ClientRect());
    TRect R = GetBarRect();
    R.Top = 0;
    R.Bottom -= 1;
    R.Right -= FButtonWidth + 2;
    C->Pen()->SetColor(clGray);
    const Integer X = R.Left + Scaled(22);
    Line(C, X, 7, X, R.Bottom - 4);
    if (ControlCount() >= 3) {
        C->Pen()->SetColor(clSilver);
        Line(C, R.Right - 3, 7, R.Right - 3, R.Bottom - 4);
    }
}

void TVazCustomQuickAccessToolBar::PaintFullSize(const TQATAppearance* Q) {
    TCanvas* C = Canvas();
    const TRect R = ClientRect();
    C->Brush()->SetColor(Q->FullSizeColor());
    C->Pen()->SetColor(Q->BorderColor());
    if (Q->FullSizeColorTo() == clNone) {
        C->Rectangle(R);
        return;
    }
    VazToolBar::DrawGradientRect(C, Q->FullSizeColor(), Q->FullSizeColorTo(), 80, R, false);
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    C->Pen()->SetColor(Q->FullSizeBorderColor());
    const Integer L = R.Left, T = R.Top, Rt = R.Right, B = R.Bottom;
    if (GetScenicRibbonFlag()) {
        Line(C, L, T, Rt, T);
        Line(C, Rt, T + 1, Rt, B - 2);
        Line(C, L, B - 2, Rt, B - 2);
        Line(C, L, T + 1, L, B - 2);
    } else {
        Line(C, L + 1, T, Rt - 1, T);
        Line(C, Rt - 1, T + 1, Rt - 1, B - 2);
        Line(C, L + 1, B - 2, Rt - 1, B - 2);
        Line(C, L, T + 1, L, B - 2);
    }
    C->Pen()->SetColor(BlendColors(clWhite, Q->FullSizeColor(), 50));
    if (GetScenicRibbonFlag()) {
        Line(C, L, T + 1, Rt, T + 1);
        Line(C, Rt, T, Rt, B - 1);
        Line(C, L, B - 1, Rt, B - 1);
        Line(C, L, T + 1, L, B - 2);
    } else {
        Line(C, L + 1, T + 1, Rt - 1, T + 1);
        Line(C, Rt, T, Rt, B - 1);
        Line(C, L + 1, B - 1, Rt, B - 1);
        Line(C, L + 1, T + 1, L + 1, B - 2);
    }
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
}

// The caption look draws over what the pager shows under the toolbar: a gradient body with a
// convex right end and a concave left end.
void TVazCustomQuickAccessToolBar::PaintCaption(const TQATAppearance* Q) {
    const TRect Client = ClientRect();
    auto Bitmap = std::make_unique<TBitmap>(Client.Width(), Client.Height());
    HDC DC = Bitmap->Canvas()->Handle();
    PaintParentBackground(DC);
    TRect R = GetBarRect();
    R.Bottom -= 1;
    if (GetScenicRibbonFlag()) {
        R.Right -= FButtonWidth + 2;
        if (CountButtons() >= 1) DrawQATOutline(DC, R);
        BitBlt(Canvas()->Handle(), 0, 0, Client.Width(), Client.Height(), DC, 0, 0, SRCCOPY);
        return;
    }
    TCustomVazToolBarStyler* Styler = GetToolBarStyler();
    const Integer H = Height();
    const bool Sharp = Styler->QatSharpCurve();
    HRGN Shape = CreateRectRgn(R.Left, R.Top - 1, R.Right - H / 2, H);
    HRGN Convex = CreateEllipticRgn(R.Right - H - 6, R.Top - 2, R.Right - 2, R.Top - 3 + H);
    const Integer CutX = R.Left + H / 3 - H + 2;
    HRGN Concave = CreateEllipticRgn(CutX, R.Top, CutX + H + (Sharp ? 2 : 1), R.Top + H + H / 3 + 3);
    CombineRgn(Shape, Shape, Convex, RGN_OR);
    CombineRgn(Shape, Shape, Concave, RGN_DIFF);
    const int Saved = SaveDC(DC);
    SelectClipRgn(DC, Shape);
    {
        TGPGraphics G(DC);
        TGPLinearGradientBrush Fill(TGPRect{R.Left, R.Top - 1, R.Right - R.Left, R.Bottom - R.Top},
                                    ColorToARGB(Q->Color()), ColorToARGB(Q->ColorTo()), LinearGradientMode::LinearGradientModeVertical);
        G.FillRectangle(&Fill, R.Left + 1, R.Top, R.Right - R.Left - 1, R.Bottom - R.Top - 1);
    }
    RestoreDC(DC, Saved);
    DeleteObject(Shape);
    DeleteObject(Convex);
    DeleteObject(Concave);
    TBitmap Copy(Client.Width(), Client.Height());
    BitBlt(Copy.Canvas()->Handle(), 0, 0, Client.Width(), Client.Height(), DC, 0, 0, SRCCOPY);
    {
        TGPGraphics G(DC);
        G.SetSmoothingMode(SmoothingModeAntiAlias);
        TGPPen Border(ColorToARGB(Q->BorderColor()));
        DrawArcPath(&G, &Border, R.Right - H - 6, R.Top - 2, H + 3, H - 1, 30, 360, true);
        DrawArcPath(&G, &Border, CutX, R.Top, H + 2, H + H / 3 + 4, 20, 360, true);
    }
    // Only the two ends of the outlines stay.
    const Integer KeepLeft = GetLeftIndent() - 1, KeepRight = R.Right - H / 2;
    BitBlt(DC, KeepLeft, R.Top, KeepRight - KeepLeft, R.Bottom - R.Top, Copy.Canvas()->Handle(), KeepLeft, R.Top, SRCCOPY);
    {
        TGPGraphics G(DC);
        TGPPen Top(ColorToARGB(BlendColors(Styler->PagerCaption()->Color(), Q->BorderColor(), 60)));
        DrawPathLine(&G, &Top, R.Left, R.Top - 1, R.Right - R.Left - 10, 0);
        TGPPen Bottom(ColorToARGB(BlendColors(Styler->PagerCaption()->ColorMirror(), Q->BorderColor(), 40)));
        DrawPathLine(&G, &Bottom, R.Left + H / 3 + 4, R.Bottom, R.Right - R.Left - 20, 0);
    }
    BitBlt(Canvas()->Handle(), 0, 0, Client.Width(), Client.Height(), DC, 0, 0, SRCCOPY);
}

void TVazCustomQuickAccessToolBar::PaintGlass() {
    TRect R = GetBarRect();
    R.Top = 0;
    R.Bottom -= 1;
    if (GetScenicRibbonFlag()) R.Right -= FButtonWidth + 2;
    DrawGlassCaption(this, "", ClientRect(), CountButtons() >= 1, R, clNone, GetGlassFlag() && GetScenicRibbonFlag());
    if (!Designing()) {
        if (FCustomizeButton && !IsScrollButtonVisible()) FCustomizeButton->Paint();
        if (IsScrollButtonVisible()) FScrollButton->Paint();
        PaintToolBarButtons();
    }
    if (FRef) {
        FRef = false;
        InvalidateRefButton();
    } else {
        FRef = true;
    }
}

void TVazCustomQuickAccessToolBar::PaintToolBarButtons() {
    for (Integer I = 0; I < ControlCount(); ++I)
        if (auto* Button = dynamic_cast<TVazCustomToolBarButton*>(Controls(I)); Button && (Button->Visible() || Designing()))
            Button->Perform(WM_PAINT, reinterpret_cast<WPARAM>(Canvas()->Handle()), 0);
}
