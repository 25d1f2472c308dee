// How a glow button paints: the state and its colours (blended while a fade runs), the glyph
// sources and caption font, then the painter's face, border, focus outline and drop-down part.
#include "controls/ControlsPrivate.h"
#include "controls/VazGlowButton.h"
#include "platform/gdi/GdiSurface.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"


namespace {

struct TColourSet {
    TColor Color, ColorTo, Mirror, MirrorTo, Border;
    TGDIPGradient Gradient, GradientMirror;
};

TColourSet NormalSet(const TGlowButtonAppearance* A) {
    return {A->Color(), A->ColorTo(), A->ColorMirror(), A->ColorMirrorTo(), A->BorderColor(), A->Gradient(),
            A->GradientMirror()};
}
TColourSet HotSet(const TGlowButtonAppearance* A) {
    return {A->ColorHot(), A->ColorHotTo(), A->ColorMirrorHot(), A->ColorMirrorHotTo(), A->BorderColorHot(),
            A->GradientHot(), A->GradientMirrorHot()};
}
TColourSet DownSet(const TGlowButtonAppearance* A) {
    return {A->ColorDown(), A->ColorDownTo(), A->ColorMirrorDown(), A->ColorMirrorDownTo(), A->BorderColorDown(),
            A->GradientDown(), A->GradientMirrorDown()};
}
TColourSet CheckedSet(const TGlowButtonAppearance* A) {
    return {A->ColorChecked(), A->ColorCheckedTo(), A->ColorMirrorChecked(), A->ColorMirrorCheckedTo(),
            A->BorderColorChecked(), A->GradientChecked(), A->GradientMirrorChecked()};
}
TColourSet DisabledSet(const TGlowButtonAppearance* A) {
    return {A->ColorDisabled(), A->ColorDisabledTo(), A->ColorMirrorDisabled(), A->ColorMirrorDisabledTo(),
            A->BorderColorDisabled(), A->GradientDisabled(), A->GradientMirrorDisabled()};
}

void Use(TGlowPaintParams& P, const TColourSet& S) {
    P.Color = S.Color;
    P.ColorTo = S.ColorTo;
    P.ColorMirror = S.Mirror;
    P.ColorMirrorTo = S.MirrorTo;
    P.BorderColor = S.Border;
    P.Gradient = S.Gradient;
    P.GradientMirror = S.GradientMirror;
}

// The four face colours Percent of the way from B to A.
void BlendFace(TGlowPaintParams& P, const TColourSet& A, const TColourSet& B, Integer Percent) {
    P.Color = BlendGlowColors(A.Color, B.Color, Percent);
    P.ColorTo = BlendGlowColors(A.ColorTo, B.ColorTo, Percent);
    P.ColorMirror = BlendGlowColors(A.Mirror, B.Mirror, Percent);
    P.ColorMirrorTo = BlendGlowColors(A.MirrorTo, B.MirrorTo, Percent);
}

TGPRectF PartRect(Integer L, Integer T, Integer R, Integer B) { return MakeGPRectF(REAL(L), REAL(T), REAL(R - L), REAL(B - T)); }

// One half of the face: a solid fill, then the radial glow or the linear gradient over it. An
// upper half runs from First to Second downwards, a lower one likewise.
void DrawGlowFacePart(TGPGraphics& G, const TRect& R, TColor First, TColor Second, TGDIPGradient Kind, bool Upper) {
    if (R.Width() <= 0 || R.Height() <= 0) return;
    if (Second == clNone) Second = First;
    else if (First == clNone) First = Second;
    const TGPRectF Rect = PartRect(R.Left, R.Top, R.Right, R.Bottom);
    TGPSolidBrush Solid(ColorToARGB(Upper ? First : Second));
    G.FillRectangle(&Solid, Rect);
    const Integer W = R.Width(), H = R.Height();
    if (Kind == TGDIPGradient::ggRadial) {
        TGPGraphicsPath Ellipse;
        Ellipse.AddEllipse(REAL(R.Left), REAL(Upper ? R.Top - H / 2 + 2 : R.Top), REAL(W), REAL(H));
        TGPPathGradientBrush Glow(&Ellipse);
        Glow.SetCenterPoint(MakeGPPoint(R.Left + W / 2, Upper ? R.Top : R.Bottom));
        Glow.SetCenterColor(ColorToARGB(Upper ? Second : First));
        ARGB Surround = ColorToARGB(Upper ? First : Second);
        INT Count = 1;
        Glow.SetSurroundColors(&Surround, Count);
        G.FillRectangle(&Glow, Rect);
        return;
    }
    const LinearGradientMode Mode = Kind == TGDIPGradient::ggVertical          ? LinearGradientMode::LinearGradientModeVertical
                                    : Kind == TGDIPGradient::ggDiagonalForward ? LinearGradientMode::LinearGradientModeForwardDiagonal
                                                                               : LinearGradientMode::LinearGradientModeBackwardDiagonal;
    TGPLinearGradientBrush Linear(Rect, ColorToARGB(First), ColorToARGB(Second), Mode);
    G.FillRectangle(&Linear, Rect);
}

void UpperHalf(TGPGraphics& G, const TRect& R, const TGlowPaintParams& P, TGDIPGradient Kind) {
    DrawGlowFacePart(G, R, P.Color, P.ColorTo, Kind, true);
}
void LowerHalf(TGPGraphics& G, const TRect& R, const TGlowPaintParams& P, TGDIPGradient Kind) {
    DrawGlowFacePart(G, R, P.ColorMirrorTo, P.ColorMirror, Kind, false);
}

TGlowPaintParams Darkened(const TGlowPaintParams& P) {
    TGlowPaintParams D = P;
    for (TColor* C : {&D.Color, &D.ColorTo, &D.ColorMirror, &D.ColorMirrorTo})
        if (*C != clNone) *C = VazGlowButton::ShadeColor(*C, -10);
    return D;
}

// The outline of a whole button, rounded with radius R.
void AddRoundedRect(TGPGraphicsPath& Path, REAL X, REAL Y, REAL Wd, REAL Ht, REAL R) {
    Path.AddLine(X + R, Y, X + Wd - 2 * R, Y);
    Path.AddArc(X + Wd - 2 * R, Y, 2 * R, 2 * R, 270, 90);
    Path.AddLine(X + Wd, Y + R, X + Wd, Y + Ht - 2 * R);
    Path.AddArc(X + Wd - 2 * R, Y + Ht - 2 * R, 2 * R, 2 * R, 0, 90);
    Path.AddLine(X + Wd - 2 * R, Y + Ht, X + R, Y + Ht);
    Path.AddArc(X, Y + Ht - 2 * R, 2 * R, 2 * R, 90, 90);
    Path.AddLine(X, Y + Ht - 2 * R, X, Y + R);
    Path.AddArc(X, Y, 2 * R, 2 * R, 180, 90);
    Path.CloseFigure();
}

void DrawStandaloneShape(TGPGraphics& G, TGPPen& Pen, REAL X, REAL Y, REAL Wd, REAL Ht, REAL R) {
    if (R == 0) {
        G.DrawRectangle(&Pen, X, Y, Wd, Ht);
        return;
    }
    TGPGraphicsPath Path;
    AddRoundedRect(Path, X, Y, Wd, Ht, R);
    G.DrawPath(&Pen, &Path);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Unit routines

TColor BlendGlowColors(TColor A, TColor B, Integer Percent) {
    if (Percent >= 100) return A;
    if (Percent <= 0 || A == clNone) return B;
    if (B == clNone) return A;
    const COLORREF CA = ColorToRGB(A), CB = ColorToRGB(B);
    const Double P = Percent / 100.0;
    const auto Mix = [P](Byte X, Byte Y) { return Integer(std::min<Int64>(255, Round(P * X + (1 - P) * Y))); };
    return Mix(GetRValue(CA), GetRValue(CB)) | (Mix(GetGValue(CA), GetGValue(CB)) << 8) |
           (Mix(GetBValue(CA), GetBValue(CB)) << 16);
}

void DrawGradientBands(TCanvas* Canvas, TColor ColorFrom, TColor ColorTo, bool Horizontal, const TRect& Rect,
                       Integer Steps) {
    if (Steps == 0) Steps = 1;
    const COLORREF From = ColorToRGB(ColorFrom), To = ColorToRGB(ColorTo);
    const Double StepR = (Double(GetRValue(To)) - GetRValue(From)) / Steps;
    const Double StepG = (Double(GetGValue(To)) - GetGValue(From)) / Steps;
    const Double StepB = (Double(GetBValue(To)) - GetBValue(From)) / Steps;
    const Double Length = Double(Horizontal ? Rect.Width() : Rect.Height()) / Steps;
    for (Integer I = 0; I < Steps; ++I) {
        const TColor Band = Integer(GetRValue(From) + Round(I * StepR)) | (Integer(GetGValue(From) + Round(I * StepG)) << 8) |
                            (Integer(GetBValue(From) + Round(I * StepB)) << 16);
        const Integer O = Integer(Round(I * Length)) & 0xFFFF;
        const Integer Extent = Integer(Round(Length)) + 1;
        Canvas->Pen()->SetColor(Band);
        Canvas->Brush()->SetColor(Band);
        if (Horizontal) Canvas->Rectangle(Rect.Left + O, Rect.Top, Rect.Left + O + Extent, Rect.Bottom);
        else Canvas->Rectangle(Rect.Left, Rect.Top + O, Rect.Right, Rect.Top + O + Extent);
    }
}

Integer QueryHidePrefix(TControl* Control) {
    TControl* Top = Control;
    while (Top->Parent()) Top = Top->Parent();
    auto* Window = dynamic_cast<TWinControl*>(Top);
    if (!Window || !Window->HandleAllocated()) return 0;
    const LRESULT State = SendMessage(Window->Handle(), WM_QUERYUISTATE, 0, 0);
    return (State & UISF_HIDEACCEL) ? DT_HIDEPREFIX : 0;
}

// ---------------------------------------------------------------------------------------------
// Paint

void TVazCustomGlowButton::Paint() {
    if (FPainting) return;
    FPainting = true;
    struct TGuard {
        bool& Flag;
        ~TGuard() { Flag = false; }
    } Guard{FPainting};
    TCanvas* C = Canvas();
    const TRect Client = ClientRect();
    if (FTransparent && (FAppearance->TranspHover() || !FMouseEnter || FStaticButton)) {
        HRGN Clip = CreateRectRgn(0, 0, Client.Width(), Client.Height());
        VazControls::PaintParentBackground(this, C->Handle(), Clip);
        DeleteObject(Clip);
    }
    TGlowPaintParams P;
    TFont CaptionFont;
    TBitmap Scratch(1, 1);
    PrepareParams(P, &CaptionFont, &Scratch);
    RunAutoSize(P);
    P.Rect = ClientRect();
    DrawGlowButton(P);
    AfterDrawButton();
    DrawExtra(C, ClientRect());
    if (OnDrawButton) {
        const TGlowButtonState State = FState == TVazButtonState::absDown ? TGlowButtonState::gsDown
                                       : FMouseEnter                       ? TGlowButtonState::gsHot
                                                                           : TGlowButtonState::gsNormal;
        OnDrawButton(this, C, ClientRect(), State);
    }
    PaintRoundedCorners();
}

void TVazCustomGlowButton::PrepareParams(TGlowPaintParams& P, TFont* CaptionFont, TBitmap* Scratch) {
    P.Canvas = Canvas();
    P.Rect = ClientRect();
    ChooseColours(P);
    ChooseGlyphSources(P);
    PrepareCaptionFont(P, CaptionFont);
    P.ScratchBitmap = Scratch;
    PrepareDrawBitmap(Scratch);
    ApplyActionImages(P);
    AdjustDrawPicture(P.Picture);
}

void TVazCustomGlowButton::SizeToContent() {
    if (FPainting) return;
    FPainting = true;
    FDoAutoSize = FAutoSize;
    TScopeGuard Done([this] { FPainting = FDoAutoSize = false; });
    TGlowPaintParams P;
    TFont CaptionFont;
    TBitmap Scratch(1, 1);
    PrepareParams(P, &CaptionFont, &Scratch);
    RunAutoSize(P);
    Invalidate();
}

void TVazCustomGlowButton::ChooseColours(TGlowPaintParams& P) {
    using enum TVazButtonState;
    const TGlowButtonAppearance* A = FAppearance.get();
    if (Enabled()) {
        if (FState == absDisabled) FState = FDownChecked && FGroupIndex != 0 ? absExclusive : absUp;
    } else {
        FState = absDisabled;
        FDragging = false;
    }
    if (FStyle == TVazButtonStyle::bsCheck && FDownChecked) FState = absDown;
    if (FKeepDown) {
        FState = absDown;
        FDown = true;
    }
    const bool CheckDown = FStyle == TVazButtonStyle::bsCheck && FState == absDown;
    const bool ShowsDisabled = (FState == absDisabled || !Enabled()) && FShowDisabled;
    P.StateColoured = false;
    if (ShowsDisabled) {
        Use(P, DisabledSet(A));
    } else if (FState == absDown && FStyle != TVazButtonStyle::bsCheck) {
        Use(P, DownSet(A));
        P.StateColoured = true;
    } else if (FState == absExclusive || CheckDown) {
        Use(P, CheckedSet(A));
        if (FHasMouse && A->BorderColorCheckedHot() != clNone && !FMouseDown) P.BorderColor = A->BorderColorCheckedHot();
        if (FTimer && (FMouseInControl || (FStyle != TVazButtonStyle::bsCheck && (FGroupIndex <= 0 || FState == absDown)) ||
                       (FMouseEnter && CheckDown)))
            BlendFace(P, CheckedSet(A), DownSet(A), FStepPush);
    } else if (FHot) {
        Use(P, HotSet(A));
        P.StateColoured = true;
    } else {
        Use(P, NormalSet(A));
    }
    if (P.ColorMirror == clNone) P.ColorMirror = P.Color;
    if (FTimer) {
        if (!FDown && !FTransparent && FState != absExclusive && !CheckDown) {
            BlendFace(P, HotSet(A), NormalSet(A), FStepHover);
            P.BorderColor = BlendGlowColors(A->BorderColorHot(), A->BorderColor(), FStepHover);
        } else if (CheckDown && FDown) {
            if (FMouseEnter) BlendFace(P, CheckedSet(A), DownSet(A), FStepPush);
            else BlendFace(P, DownSet(A), CheckedSet(A), FStepPush);
        } else if (FDown && FState != absExclusive && !FKeepDown) {
            BlendFace(P, DownSet(A), HotSet(A), FStepPush);
            P.BorderColor = BlendGlowColors(A->BorderColorDown(), A->BorderColorHot(), FStepPush);
        }
    }
    // Joined buttons of the Office 2003 looks keep their plain border while pressed.
    if (FButtonPosition != TButtonPosition::bpStandalone && FMouseDown && FCompStyle < TVexonStyle::tsOffice2007Luna)
        P.BorderColor = A->BorderColor();
    if (ShowsDisabled) Use(P, DisabledSet(A));
    const bool FocusHot = FHasFocus && (FFocusType == TFocusType::ftHot || FFocusType == TFocusType::ftHotBorder);
    if (FocusHot && !FDown) {
        Use(P, HotSet(A));
        P.StateColoured = true;
    }
    P.FocusBorder = IsFocusBorderVisible();
    P.BorderColorFocused = A->BorderColorFocused();
    P.NoFace = FStaticButton || (FTransparent && !FMouseEnter && !FocusHot && FState != absDown);
}

void TVazCustomGlowButton::ChooseGlyphSources(TGlowPaintParams& P, bool Measuring) {
    if (Enabled() || !FDisabledImages) {
        P.Images = FHot && FHotImages ? FHotImages : FImages;
        P.ImageEnabled = Enabled();
    } else {
        P.Images = FDisabledImages;
        P.ImageEnabled = true;
    }
    const bool Pressed = FState == TVazButtonState::absDown ||
                         (FState == TVazButtonState::absExclusive && FDownChecked && FGroupIndex >= 1);
    if (!Enabled() && !FIDisabledPicture->Empty()) P.Picture = FIDisabledPicture.get();
    else if (FHot && !FIHotPicture->Empty()) P.Picture = FIHotPicture.get();
    else if (Pressed && !Measuring && !FIDownPicture->Empty()) P.Picture = FIDownPicture.get();
    else P.Picture = FIPicture.get();
    if (!P.Images) {
        P.Images = FInternalImages;
        P.ImageEnabled = true;
    }
    P.DisabledImages = FDisabledImages;
    P.ImageIndex = FImageIndex;
}

// The pictures of the button's action, from its action list or action manager.
void TVazCustomGlowButton::ApplyActionImages(TGlowPaintParams& P) {
    auto* A = dynamic_cast<TCustomAction*>(Action());
    if (!A || A->ImageIndex() < 0 || !A->ActionList()) return;
    const auto Take = [&](TCustomImageList* List, bool ImageEnabled) {
        if (!List || (P.Images && FImageListType != TImageListType::ipActionList)) return false;
        P.Images = List;
        P.ImageEnabled = ImageEnabled;
        FImageIndex = P.ImageIndex = A->ImageIndex();
        return true;
    };
    if (auto* Manager = dynamic_cast<TActionManager*>(A->ActionList())) {
        const bool Large = FButtonSizeState == TButtonSizeState::bsLarge;
        bool Taken = false;
        if (!Enabled()) {
            TCustomImageList* Disabled = Large && Manager->LargeDisabledImages() ? Manager->LargeDisabledImages()
                                                                                : Manager->DisabledImages();
            Taken = Take(Disabled, true);
        }
        if (Enabled() || !Taken)
            Take(!Large || !Manager->LargeImages() ? Manager->Images() : Manager->LargeImages(), Enabled());
    } else {
        Take(A->ActionList()->Images(), Enabled());
    }
}

TPoint TVazCustomGlowButton::MeasureBox() {
    const auto Side = [](Integer Max) { return Max > 0 ? Max : 4096; };
    return {Side(Constraints()->MaxWidth()), Side(Constraints()->MaxHeight())};
}

// The part of the caption that can show at all in Box (GdiShowableCharacters), read without the
// rest: a caption may be far longer than any button, and painting copies and measures what it is
// given. A caption is taken no further than the text layout takes a line of the widest surface,
// wrapped or not (wrapping one long word costs the square of its length). Wrapped, its start
// shows; on one line its start, its end or its middle, as it is aligned.
String TVazCustomGlowButton::ShowableCaption(TPoint Box) {
    const double Em = std::abs(Font()->Height());
    const size_t Taken = GdiShowableCharacters(Em, 0, Em);
    const size_t Characters = std::min(GdiShowableCharacters(Em, Box.X, Box.Y), Taken);
    String Text;
    if (HandleAllocated()) {
        // A character takes at most four bytes.
        Text.assign(std::min(size_t(GetWindowTextLength(Handle())), 4 * Taken) + 1, '\0');
        Text.resize(size_t(GetWindowText(Handle(), Text.data(), int(Text.size()))));
    } else {
        Text = Caption();
    }
    Text.resize(GdiTextStart(Text, Taken));
    const size_t Count = size_t(UTF8Length(Text));
    if (Count <= Characters) return Text;
    using enum VazGlowButton::TButtonLayout;
    const bool Right = !FWordWrap && FLayout == blGlyphRightAdjusted;
    const bool Middle = !FWordWrap && !Right && FLayout != blGlyphLeftAdjusted;
    // A middle loses as many characters at either end.
    const size_t Drop = Right ? Count - Characters : Middle ? (Count - Characters) / 2 : 0;
    const size_t Kept = Middle ? Count - 2 * Drop : Characters;
    const size_t From = GdiTextStart(Text, Drop);
    return Text.substr(From, GdiTextStart(Text, Drop + Kept) - From);
}

void TVazCustomGlowButton::PrepareCaptionFont(TGlowPaintParams& P, TFont* Font) {
    P.Caption = FShowCaption ? ShowableCaption(P.Measure ? MeasureBox() : TPoint{ClientWidth(), ClientHeight()}) : String();
    P.WideCaption = FShowCaption ? FWideCaption : String();
    P.DrawCaption = FDefaultCaptionDrawing;
    P.DropDownHotPart = (FMouseInControl || FMouseDown) && FDropDownButton ? (FInButton ? 1 : 2) : 0;
    Font->Assign(this->Font());
    if (FHot) Font->SetColor(FAppearance->TextColorHot());
    if (FState == TVazButtonState::absDown) Font->SetColor(FAppearance->TextColorDown());
    if (FStyle == TVazButtonStyle::bsCheck && FState == TVazButtonState::absDown)
        Font->SetColor(FAppearance->TextColorChecked());
    if (!Enabled()) Font->SetColor(FAppearance->TextColorDisabled());
    if (FAppearance->SystemFont()) Font->SetName(FIsVista ? "Segoe UI" : "Tahoma");
    P.Font = Font;
    P.Layout = FLayout;
    P.DropDownButton = FDropDownButton;
    P.Enabled = Enabled();
    P.DropDownPosition = FDropDownPosition;
    P.Icon = FIcon.get();
    P.AntiAlias = FAntiAlias;
    P.DrawPicture = FDefaultPicDrawing;
    P.MouseEnter = FMouseEnter;
    P.ButtonPosition = FButtonPosition;
    P.DropDownSplit = FDropDownSplit;
    P.HasBorder = HasBorder();
    P.OverlappedText = FOverlappedText;
    P.WordWrap = FWordWrap;
    P.Rounded = FRounded;
    P.DropDownDirection = FDropDownDirection;
    P.Spacing = FSpacing;
    P.Trimming = FTrimming;
    P.Notes = FNotes.get();
    P.NotesFont = FNotesFont.get();
    P.DownChecked = FDownChecked;
    P.DroppedDown = FDroppedDown;
    P.TransparentHover = FAppearance->TranspHover() && FTransparent;
    P.OnGlassQAT = FInternalIsOnGlassQAT;
    P.MarginHorz = FMarginHorz;
    P.MarginVert = FMarginVert;
    P.NoBorderDefault = FAppearance->NoBorderDefault();
    P.AlwaysShowAccel = FAlwaysShowAccel;
    P.ParentForm = FParentForm;
}

// The corner pixels the rounded border leaves outside the face take the parent's background.
void TVazCustomGlowButton::PaintRoundedCorners() {
    if (!Parent() || !FRounded || FButtonPosition == TButtonPosition::bpMiddle) return;
    if (FTransparent && !FMouseEnter && FState != TVazButtonState::absDown && !FHot) return;
    const Integer W = Width(), H = Height();
    const bool LeftSide = FButtonPosition != TButtonPosition::bpRight;
    const bool RightSide = FButtonPosition != TButtonPosition::bpLeft;
    HRGN Corners = CreateRectRgn(0, 0, 0, 0);
    const auto Add = [&](Integer X, Integer Y) {
        HRGN Pixel = CreateRectRgn(X, Y, X + 1, Y + 1);
        CombineRgn(Corners, Corners, Pixel, RGN_OR);
        DeleteObject(Pixel);
    };
    if (LeftSide) {
        Add(0, 0);
        Add(0, H - 1);
    }
    if (RightSide) {
        Add(W - 1, 0);
        Add(W - 1, H - 1);
    }
    VazControls::PaintParentBackground(this, Canvas()->Handle(), Corners);
    DeleteObject(Corners);
}

// ---------------------------------------------------------------------------------------------
// The painter

void TVazCustomGlowButton::DrawGlowButton(TGlowPaintParams& P) {
    const Single Scale = CalcCanvasDPIScale(P.Canvas, P.ParentForm);
    const Integer AS = Integer(Round(14 * Scale));
    TRect Content = P.Rect;
    TRect D;
    if (P.DropDownPosition == TDropDownPosition::dpRight) {
        D = {Content.Right - AS, Content.Top, Content.Right, Content.Bottom};
        if (P.DropDownButton) Content.Right = D.Left;
    } else {
        D = {Content.Left, Content.Bottom - AS, Content.Right, Content.Bottom};
        if (P.DropDownButton && P.DropDownSplit) Content.Bottom = D.Top;
    }
    if (P.ColorMirrorTo == clNone && P.ColorMirror == clNone) P.ColorMirrorTo = P.Color;
    if (P.ColorMirror == clNone) P.ColorMirror = P.Color;
    TGPGraphics Graphics(P.Canvas->Handle());
    // Measuring leaves the canvas alone: only the content part measures.
    const bool Face = !P.Measure && (!P.NoFace || P.DroppedDown || P.DownChecked);
    if (Face) DrawFace(P, Graphics);
    Graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    if (Face && P.HasBorder && (!P.NoBorderDefault || P.MouseEnter || P.DroppedDown)) DrawBorder(P, Graphics);
    if (!P.Measure && P.FocusBorder) {
        const REAL R = P.Rounded ? 3 : 0;
        const REAL X = REAL(P.Rect.Left), Y = REAL(P.Rect.Top), Wd = REAL(P.Rect.Right - 1), Ht = REAL(P.Rect.Bottom - 1);
        TGPPen Focused(ColorToARGB(P.BorderColorFocused));
        DrawStandaloneShape(Graphics, Focused, X + 1, Y + 1, Wd - 2, Ht - 2, R);
        TGPPen Dotted(ColorToARGB(0x808080));
        Dotted.SetDashStyle(DashStyle::DashStyleDot);
        DrawStandaloneShape(Graphics, Dotted, X + 2, Y + 2, Wd - 4, Ht - 4, R);
    }
    DrawContent(P, Graphics, Content);
    if (!P.Measure && P.DropDownButton) DrawDropDownPart(P, Graphics, D);
}

void TVazCustomGlowButton::DrawFace(TGlowPaintParams& P, TGPGraphics& G) {
    const TRect& R = P.Rect;
    const Integer L = R.Left, T = R.Top, Ri = R.Right, B = R.Bottom, H2 = R.Height() / 2;
    if (!(P.DropDownButton && P.StateColoured && P.DropDownSplit)) {
        LowerHalf(G, {L, T + H2 - 1, Ri, B}, P, P.GradientMirror);
        UpperHalf(G, {L, T, Ri, B - H2}, P, P.Gradient);
        return;
    }
    const Integer AS = Integer(Round(14 * CalcCanvasDPIScale(P.Canvas, P.ParentForm)));
    const bool Right = P.DropDownPosition == TDropDownPosition::dpRight;
    const Integer H2b = (R.Height() - AS) / 2;
    const TRect MainUpper = Right ? TRect{L, T, Ri - AS, B - H2} : TRect{L, T, Ri, B - AS - H2b};
    const TRect MainLower = Right ? TRect{L, T + H2 - 1, Ri - AS, B} : TRect{L, T + H2b - 1, Ri, B - AS};
    const TRect DropUpper = Right ? TRect{Ri - AS, T, Ri, B - H2} : TRect{L, B - AS, Ri, B};
    const TRect DropLower{Ri - AS, T + H2 - 1, Ri, B};  // the bottom part draws no lower half
    const TGlowPaintParams Dark = Darkened(P);
    if (P.DropDownHotPart == 2) {
        LowerHalf(G, MainLower, P, P.GradientMirror);
        UpperHalf(G, MainUpper, P, P.Gradient);
        if (!P.TransparentHover) {
            UpperHalf(G, DropUpper, Dark, P.Gradient);
            if (Right) LowerHalf(G, DropLower, Dark, P.GradientMirror);
        }
    } else {
        if (!P.TransparentHover) {
            LowerHalf(G, MainLower, Dark, P.GradientMirror);
            UpperHalf(G, MainUpper, Dark, P.Gradient);
        }
        UpperHalf(G, DropUpper, P, TGDIPGradient::ggRadial);
        if (Right) LowerHalf(G, DropLower, P, P.GradientMirror);
    }
}

void TVazCustomGlowButton::DrawBorder(TGlowPaintParams& P, TGPGraphics& G) {
    const REAL R = P.Rounded ? 3 : 0;
    const REAL X = REAL(P.Rect.Left), Y = REAL(P.Rect.Top), Wd = REAL(P.Rect.Right - 1), Ht = REAL(P.Rect.Bottom - 1);
    TGPPen Pen(ColorToARGB(P.BorderColor));
    TGPPen Shade(ColorToARGB(VazGlowButton::ShadeColor(P.BorderColor, -5)));
    const auto RightSeparator = [&] {
        if (GetScenicRibbonFlag()) G.DrawLine(&Shade, X + Wd, Y + 2, X + Wd, Y + Ht - 2);
        else G.DrawLine(&Shade, X + Wd, Y, X + Wd, Y + Ht);
    };
    const auto LeftSeparator = [&] {
        if (P.MouseEnter || P.DownChecked) {
            G.DrawLine(&Shade, X, Y, X, Y + Ht);
        } else {
            TGPPen Light(ColorToARGB(0xE6E6E6));
            G.DrawLine(&Light, X, Y + 2, X, Y + Ht - 2);
        }
    };
    switch (P.ButtonPosition) {
        case TButtonPosition::bpStandalone: DrawStandaloneShape(G, Pen, X, Y, Wd, Ht, R); break;
        case TButtonPosition::bpLeft: {
            TGPGraphicsPath Path;
            Path.AddLine(X + Wd, Y + Ht, X + R, Y + Ht);
            if (R > 0) Path.AddArc(X, Y + Ht - 2 * R, 2 * R, 2 * R, 90, 90);
            Path.AddLine(X, Y + Ht - 2 * R, X, Y + R);
            if (R > 0) Path.AddArc(X, Y, 2 * R, 2 * R, 180, 90);
            Path.AddLine(X + R, Y, X + Wd, Y);
            G.DrawPath(&Pen, &Path);
            RightSeparator();
            break;
        }
        case TButtonPosition::bpRight: {
            TGPGraphicsPath Path;
            Path.AddLine(X, Y, X + Wd - 2 * R, Y);
            if (R > 0) Path.AddArc(X + Wd - 2 * R, Y, 2 * R, 2 * R, 270, 90);
            Path.AddLine(X + Wd, Y + R, X + Wd, Y + Ht - 2 * R);
            if (R > 0) Path.AddArc(X + Wd - 2 * R, Y + Ht - 2 * R, 2 * R, 2 * R, 0, 90);
            Path.AddLine(X + Wd, Y + Ht, X, Y + Ht);
            G.DrawPath(&Pen, &Path);
            LeftSeparator();
            break;
        }
        case TButtonPosition::bpMiddle:
            G.DrawLine(&Pen, X - 1, Y + Ht, X + Wd, Y + Ht);
            G.DrawLine(&Pen, X - 1, Y, X + Wd, Y);
            RightSeparator();
            LeftSeparator();
            break;
    }
}

void TVazCustomGlowButton::DrawDropDownPart(TGlowPaintParams& P, TGPGraphics& G, const TRect& D) {
    TCanvas* C = P.Canvas;
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    if ((P.StateColoured || GlobalDrawSplitLine) && P.DropDownSplit) {
        C->Pen()->SetColor(P.BorderColor);
        C->MoveTo(D.Left, D.Top);
        if (P.DropDownPosition == TDropDownPosition::dpRight) C->LineTo(D.Left, D.Bottom);
        else C->LineTo(D.Right, D.Top);
    }
    const Single Scale = CalcCanvasDPIScale(C, P.ParentForm);
    const Double K = P.DropDownDirection == TDropDownDirection::ddDown ? 3.0 : 5.0;
    const Integer AX = D.Left + (D.Width() - Integer(Round(K * Scale))) / 2;
    const Integer AY = D.Top + 1 + (D.Height() - 3) / 2;
    const TColor Arrow = P.Enabled ? clBlack : TColor(0x808080);
    const Integer N = Integer(Round(Scale * 3));
    if (P.OnGlassQAT || (GetGlassFlag() && GetScenicRibbonFlag())) {
        const Integer X0 = AX - N + 3, Y0 = AY - N + 3;
        TGPGraphicsPath Path;
        for (Integer I = 0; I < N; ++I) Path.AddLine(REAL(X0 + I), REAL(Y0 + I), REAL(X0 + 2 * N - I - 1), REAL(Y0 + I));
        Path.CloseFigure();
        TGPPen Pen(MakeARGBFromColor(200, Arrow));
        G.DrawPath(&Pen, &Path);
        return;
    }
    C->Pen()->SetColor(Arrow);
    const Integer X = AX + 1 - N / 2, Y = AY - N / 2;
    for (Integer I = 0; I < N; ++I) {
        switch (P.DropDownDirection) {
            case TDropDownDirection::ddDown:
                C->MoveTo(X + I, Y + I);
                C->LineTo(X + 2 * N - I - 1, Y + I);
                break;
            case TDropDownDirection::ddRight:
                C->MoveTo(X + I, Y + I);
                C->LineTo(X + I, Y + 2 * N - I - 1);
                break;
            case TDropDownDirection::ddUp:
                C->MoveTo(X + N - 1 - I, Y + I);
                C->LineTo(X + N + I, Y + I);
                break;
        }
    }
}
