// Painting everything but single tabs: the pager's layers, buffered on glass, the strip background,
// the insert button and the cluster border, and the page body with its frame and opening.
#include "graphics/VazDWM.h"
#include "graphics/VazXPVS.h"
#include "pages/PageColors.h"
#include "pages/VazOfficePagerPrivate.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/win/Library.h"

using namespace VazOfficePagerPrivate;
using enum TTabPosition;

void TVazOfficePager::Paint() {
    if (FTransparent) PaintParentBackground(Canvas()->Handle());
    DrawTabStrip();
    DrawInsertButton();
    DrawButtonsBorder();
    if (VazPageCount() == 0) {
        Canvas()->Font()->Assign(Font());
        Canvas()->Brush()->SetStyle(TBrushStyle::bsClear);
        Canvas()->TextOut(2, 2, FText);
        if (Designing(this)) PaintDesignHint();
    }
}

void TVazOfficePager::WMPaint(TMessage& Message) {
    if (!(IsGlassActive() && IsCompositionActive() && FTransparent)) {
        TCustomControl::Dispatch(Message);
        return;
    }
    ACXPVS().Load();
    const HMODULE Styles = ACXPVS().Handle();
    const auto Begin = reinterpret_cast<TBeginBufferedPaint>(GetProcAddress(Styles, "BeginBufferedPaint"));
    const auto SetAlpha = reinterpret_cast<TBufferedPaintSetAlpha>(GetProcAddress(Styles, "BufferedPaintSetAlpha"));
    const auto End = reinterpret_cast<TEndBufferedPaint>(GetProcAddress(Styles, "EndBufferedPaint"));
    PAINTSTRUCT PS;
    HDC DC = BeginPaint(Handle(), &PS);
    const TScopeGuard Ended([&] { EndPaint(Handle(), &PS); });
    HDC Memory = nullptr;
    HPAINTBUFFER Buffer = Begin && SetAlpha && End ? Begin(DC, &PS.rcPaint, BPBF_TOPDOWNDIB, nullptr, &Memory) : nullptr;
    if (!Buffer) return;
    const TScopeGuard Copied([&] { End(Buffer, TRUE); });
    Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(Memory), 0);
    SetAlpha(Buffer, &PS.rcPaint, 255);
    Perform(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(Memory), PRF_CLIENT);
}

void TVazOfficePager::DrawTabStrip() {
    TCanvas* C = Canvas();
    TRect R = GetTabsAreaRect();
    const TRect Client = ClientRect();
    switch (FTabPosition) {
        case tpTop: R.Bottom = Client.Bottom; break;
        case tpBottom: R.Top = Client.Top; break;
        case tpLeft: R.Right = Client.Right; break;
        case tpRight: R.Left = Client.Left; break;
    }
    const VazOfficePager::TGradientBackground* Back = CurrentTabAppearance()->BackGround();
    if (!FTransparent) {
        if (Back->Color() != clNone && Back->ColorTo() != clNone) {
            VazOfficePager::DrawGradientRect(C, Back->Color(), Back->ColorTo(),
                                             Back->Direction() == VazOfficePager::TGradientDirection::gdHorizontal, R,
                                             Back->Steps());
        } else if (Back->Color() != clNone) {
            C->Brush()->SetStyle(TBrushStyle::bsSolid);
            C->Brush()->SetColor(Back->Color());
            C->Pen()->SetColor(Back->Color());
            C->Rectangle(R.Left, R.Top, R.Right, R.Bottom);
        }
    }
    if (ClusterHasButtons()) {
        const TRect B = GetButtonsRect();
        FButtonsBkg->SetSize(B.Width(), B.Height());
        FButtonsBkg->Canvas()->SetCopyMode(cmSrcCopy);
        FButtonsBkg->Canvas()->CopyRect(Rect(0, 0, B.Width(), B.Height()), C, B);
    }
    // Only tabs the paint reaches are drawn: a fading tab repaints alone.
    RECT Clip;
    const bool Clipped = GetClipBox(C->Handle(), &Clip) != ERROR;
    const TTabVisit Draw = [&](Integer I, const TRect& T) {
        const bool Missed = T.Right + 2 <= Clip.Left || T.Left - 2 >= Clip.Right || T.Bottom + 2 <= Clip.Top || T.Top - 2 >= Clip.Bottom;
        if (!(Clipped && Missed)) DrawTab(I);
        return true;
    };
    if (!FMultiLine) WalkTabRow(0, true, Draw);
    for (Integer I = 0; FMultiLine && I < VazPageCount(); ++I) Draw(I, GetTabRect(I));
}

void TVazOfficePager::DrawInsertButton() {
    if (FButtonSettings->ShowInsertButton()) PaintInsertButton(Canvas(), GetInsertButtonRect());
}

void TVazOfficePager::PaintInsertButton(TCanvas* ACanvas, const TRect& R) {
    struct TLook {
        ARGB Fill, Border, Outer, Inner;
    };
    const TLook Look = FInsertButtonDown  ? TLook{MakeARGB(25, 10, 10, 10), MakeARGB(170, 50, 79, 83), MakeARGB(180, 52, 87, 120),
                                                  MakeARGB(130, 255, 255, 255)}
                       : FInsertButtonHot ? TLook{MakeARGB(70, 255, 255, 255), MakeARGB(130, 41, 69, 77),
                                                  MakeARGB(240, 37, 70, 112), MakeARGB(230, 217, 226, 231)}
                                          : TLook{MakeARGB(40, 255, 255, 255), MakeARGB(130, 41, 69, 77),
                                                  MakeARGB(200, 52, 83, 121), MakeARGB(180, 255, 255, 255)};
    const TVazTabShape Shape = FTabSettings->Shape();
    const bool FarRamp = FTabPosition == tpLeft
                             ? Shape == TVazTabShape::tsLeftRamp || Shape == TVazTabShape::tsLeftRightRamp
                             : Shape == TVazTabShape::tsRightRamp || Shape == TVazTabShape::tsLeftRightRamp;
    TGPGraphics G(ACanvas->Handle());
    G.SetSmoothingMode(4);
    std::unique_ptr<TGPGraphicsPath> Path(CreateInsertButtonPath(R, FarRamp ? 3 : 0, std::max<Integer>(1, FTabSettings->Rounding()),
                                                                 PositionCode(FTabPosition)));
    TGPSolidBrush Fill(Look.Fill);
    G.FillPath(&Fill, Path.get());
    TGPPen Border(Look.Border, 1.5f);
    G.DrawPath(&Border, Path.get());
    G.SetSmoothingMode(0);
    const Integer W = R.Width(), H = R.Height(), D = std::min(W, H), P = std::max(4, D / 4);
    Integer S = D - 6;
    if (S % 2) ++S;
    const REAL Y = REAL(R.Top + 1 + H / 2), X1 = REAL(R.Left + 1 + (W - S) / 2);
    const REAL X = REAL(R.Left + 1 + W / 2), Y1 = REAL(R.Top + 1 + (H - S) / 2);
    TGPPen Outer(Look.Outer, REAL(P)), Inner(Look.Inner, REAL(P - 2));
    G.DrawLine(&Outer, X1, Y, X1 + S, Y);
    G.DrawLine(&Outer, X, Y1, X, Y1 + S);
    G.DrawLine(&Inner, X1 + 1, Y, X1 + S - 1, Y);
    G.DrawLine(&Inner, X, Y1 + 1, X, Y1 + S - 1);
}

void TVazOfficePager::DrawButtonsBorder() {
    if (!(FTabScroller->Visible() || (FButtonSettings->CloseButton() && !FCloseOnTab) || FButtonSettings->PageListButton()) ||
        !FTabSettings->ButtonBorder())
        return;
    const TRect B = GetButtonsRect();
    const TColor Colour = CurrentPageAppearance()->BorderColor();
    TCanvas* C = Canvas();
    if (IsGlassActive()) {
        TGPGraphics G(C->Handle());
        G.SetSmoothingMode(4);
        TGPPen Pen(ColorToARGB(Colour), 1.0f);
        const Integer Radius = FTabSettings->Rounding() == 0 ? 0 : FItones ? 1 : 3;
        DrawRoundedRectGDIP(&G, &Pen, B.Left, Radius, B.Height() - 1, B.Width() - 1, B.Top);
        return;
    }
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    C->Pen()->SetColor(Colour);
    if (FItones || FTabSettings->Rounding() == 0) C->Rectangle(B.Left, B.Top, B.Right, B.Bottom);
    else C->RoundRect(B.Left, B.Top, B.Right, B.Bottom, 5, 5);
}

// ---------------------------------------------------------------------------------------------
// The page

void TVazOfficePage::PaintBody(TCanvas* ACanvas, const TRect& R, VazOfficePager::TVistaBackground* S, bool GlassFrame,
                               bool RoundEdges) {
    DrawTabFace(ACanvas, R, S->Color(), S->ColorTo(), S->ColorMirror(), S->ColorMirrorTo(), S->Gradient(),
                S->GradientMirror(), S->BorderColor(), PositionCode(FVazOfficePager->TabPosition()), false, GlassFrame, true,
                RoundEdges, nullptr);
}

void TVazOfficePage::Paint() {
    TVazOfficePager* Pager = FVazOfficePager;
    if (!Pager || !Pager->CurrentStyler() || !FEnablePaint) return;
    FEnablePaint = false;
    VazOfficePager::TVistaBackground* S = Pager->PageAppearanceOf(this);
    if (S->Color() != Color()) SetColor(S->Color());
    const bool GF = Pager->IsGlassFrameUsed();
    const bool Tones = Pager->TonesApplied();
    const bool RE = Pager->CurrentStyler()->RoundEdges() && !Tones;
    TCanvas* C = Canvas();
    const TRect Client = ClientRect();
    const Integer l = Client.Left, t = Client.Top, r = Client.Right, b = Client.Bottom;
    if (Pager->BufferedPages()) {
        // A cache of another size would show a stale body.
        if (FBkgCache->Width() != Client.Width() || FBkgCache->Height() != Client.Height()) FValidCache = false;
        if (!FValidCache) {
            FBkgCache->SetSize(Client.Width(), Client.Height());
            PaintBody(FBkgCache->Canvas(), Rect(0, 0, Client.Width(), Client.Height()), S, GF, RE);
            FValidCache = true;
        }
        C->Draw(l, t, FBkgCache.get());
    } else {
        PaintBody(C, Rect(0, 0, Width(), Height()), S, GF, RE);
    }

    const TTabPosition Pos = Pager->TabPosition();
    if (S->BorderColor() != clNone && Pager->GetShow3D()) {
        const TColor Pen = BlendColors(clWhite, S->BorderColor(), Pager->CurrentStyler()->BlendFactor());
        const Integer k = RE ? 3 : 2;
        const auto Line = [C, Pen](Integer X1, Integer Y1, Integer X2, Integer Y2) {
            C->Pen()->SetColor(Pen);
            C->MoveTo(X1, Y1);
            C->LineTo(X2, Y2);
        };
        switch (Pos) {
            case tpTop:
                if (!GF) Line(l + 1, t + k, l + 1, b - 2), Line(r - 2, t + k, r - 2, b - 2);
                if (!(GF && Pager->Align() == TAlign::alClient)) Line(l + 3, b - 2, r - 2, b - 2);
                break;
            case tpBottom:
                if (!GF) Line(l + 1, t + 2, l + 1, b - k), Line(r - 2, t + 2, r - 2, b - k);
                Line(l + 3, t + 1, r - 2, t + 1);
                break;
            case tpLeft:
                Line(l + k, t + 1, r - 2, t + 1), Line(l + k, b - 2, r - 2, b - 2);
                if (!GF) Line(r - 2, t + 3, r - 2, b - 2);
                break;
            case tpRight:
                Line(l + 2, t + 1, r - k, t + 1), Line(l + 2, b - 2, r - k, b - 2);
                if (!GF) Line(l + 1, t + 3, l + 1, b - 2);
                break;
        }
    }

    if (Pager->ActivePage() == this && Pager->TabSettings()->GetScaledHeight() > 0) {
        const TRect R = Pager->GetTabRect(this), G = Pager->GetButtonsRect();
        const TVazTabShape Shape = Pager->TabSettings()->Shape();
        const bool Long = Pager->FTabRoundEdges || Tones || Shape != TVazTabShape::tsRectangle;
        const Integer r2 = Pager->TabSettings()->Rounding() / 2, PM = Pager->PageMargin();
        const bool Default = Pager->IsDefaultTabShape();
        C->Pen()->SetColor(S->Color());
        using enum TVazTabShape;
        if (Pos == tpTop || Pos == tpBottom) {
            Integer x1 = R.Left - PM, x2 = std::min(R.Right - PM, G.Left);
            if (!Default) {
                const bool Top = Pos == tpTop;
                switch (Shape) {
                    case tsRectangle: x1 += 1; break;
                    case tsLeftRamp: x1 += r2 + 2; break;
                    case tsRightRamp: x1 += 1, x2 -= Top ? r2 + 1 : r2; break;
                    case tsLeftRightRamp: x1 += Top ? r2 + 2 : r2 + 1, x2 -= Top ? r2 + 1 : r2; break;
                }
            }
            const Integer y = Pos == tpTop ? 0 : Height() - 1;
            C->MoveTo(Long ? x1 : x1 + 1, y);
            C->LineTo(Long ? x2 : x2 - 1, y);
        } else {
            Integer y1 = R.Top - PM, y2 = std::min(R.Bottom - PM, G.Top);
            if (!Default) {
                const bool Left = Pos == tpLeft;
                switch (Shape) {
                    case tsRectangle: y1 += 1; break;
                    case tsLeftRamp: Left ? (y1 += 1, y2 -= r2 + 1) : y1 += r2 + 1; break;
                    case tsRightRamp: Left ? y1 += r2 + 2 : (y1 += 1, y2 -= r2 + 1); break;
                    case tsLeftRightRamp: y1 += r2 + 2, y2 -= r2 + 1; break;
                }
            }
            const Integer x = Pos == tpLeft ? 0 : Width() - 1;
            C->MoveTo(x, Long ? y1 - 1 : y1);
            C->LineTo(x, y2 - 1);
        }
    }

    if (!Pager->IsGlassActive() && Pager->CurrentStyler()->RoundEdges() && !Tones && Pager->PageMargin() > 0) {
        TCanvas* Outside = Pager->Canvas();
        const Integer X = Left(), Y = Top(), W = Width(), H = Height();
        const TColor TopLeft = Outside->Pixels(X - 1, Y - 1), TopLeftNext = Outside->Pixels(X + 1, Y - 1);
        const TColor LeftTop = Outside->Pixels(X - 1, Y), BottomLeft = Outside->Pixels(X - 1, Y + H);
        const TColor TopRight = Outside->Pixels(X + W, Y), BottomRight = Outside->Pixels(X + W, Y + H);
        C->SetPixels(l, t, TopLeft), C->SetPixels(l + 1, t, TopLeftNext), C->SetPixels(l, t + 1, LeftTop);
        for (const TPoint P : {TPoint{l, b - 1}, TPoint{l + 1, b - 1}, TPoint{l, b - 2}}) C->SetPixels(P.X, P.Y, BottomLeft);
        for (const TPoint P : {TPoint{r - 1, t}, TPoint{r - 2, t}, TPoint{r - 1, t + 1}}) C->SetPixels(P.X, P.Y, TopRight);
        for (const TPoint P : {TPoint{r - 1, b - 1}, TPoint{r - 2, b - 1}, TPoint{r - 1, b - 2}})
            C->SetPixels(P.X, P.Y, BottomRight);
    }

    if (!FText.empty()) {
        C->Font()->Assign(Font());
        C->Brush()->SetStyle(TBrushStyle::bsClear);
        C->TextOut(4, 2, FText);
    }
}
