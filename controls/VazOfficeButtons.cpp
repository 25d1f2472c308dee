// The markup caption, links, background and focus line the Office check box and radio button
// share, and the check box itself.
#include "controls/VazOfficeButtons.h"

#include "controls/ControlsPrivate.h"
#include "platform/forms/Forms.h"
#include "markup/HTMLDraw.h"
#include "platform/forms/Forms.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Shell.h"

// ---------------------------------------------------------------------------------------------
// TVazOfficeButtonControl

TVazOfficeButtonControl::TVazOfficeButtonControl(TComponent* AOwner)
    : TCustomControl(AOwner), FPictureCache(std::make_unique<THTMLPictureCache>()), FBackground(std::make_unique<TBitmap>()) {
    OSVERSIONINFO Version;
    GetVersionEx(&Version);
    const auto AtLeast = [&](DWORD Major, DWORD Minor) {
        return Version.dwMajorVersion > Major || (Version.dwMajorVersion == Major && Version.dwMinorVersion >= Minor);
    };
    FXPOrLater = AtLeast(5, 1);
    FWin7OrLater = AtLeast(6, 1);
}

TVazOfficeButtonControl::~TVazOfficeButtonControl() = default;

String TVazOfficeButtonControl::Version() const { return VazControls::VersionText(GetVersionNr()); }

void TVazOfficeButtonControl::SetImages(TCustomImageList* Value) {
    if (FImages) FImages->RemoveFreeNotification(this);
    FImages = Value;
    if (Value) Value->FreeNotification(this);
    Invalidate();
}

void TVazOfficeButtonControl::SetPictureContainer(TPictureContainer* Value) {
    if (FPictureContainer) FPictureContainer->RemoveFreeNotification(this);
    FPictureContainer = Value;
    if (Value) Value->FreeNotification(this);
    Invalidate();
}

void TVazOfficeButtonControl::SetAutoSize(bool Value) {
    FAutoSize = Value;
    if (Value && HandleAllocated() && Visible()) AutoWidth();
}

void TVazOfficeButtonControl::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) return;
    if (AComponent == FImages) FImages = nullptr;
    if (AComponent == FPictureContainer) FPictureContainer = nullptr;
}

void TVazOfficeButtonControl::Loaded() {
    TCustomControl::Loaded();
    FSavedCursor = Cursor();
}

void TVazOfficeButtonControl::CreateWnd() {
    TCustomControl::CreateWnd();
    auto* Form = dynamic_cast<TCustomForm*>(GetParentForm(this));
    FScaledForm = Form ? Form->Scaled() : true;
    FScale = Single(GetDeviceCaps(Canvas()->Handle(), LOGPIXELSY)) / 96;
}

void TVazOfficeButtonControl::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    FBackgroundValid = false;
    PaintNow();
}

void TVazOfficeButtonControl::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case CM_MOUSEENTER:
        case CM_MOUSELEAVE:
            TCustomControl::Dispatch(Message);
            if (Message.LParam != 0) return;
            FHover = Message.Msg == CM_MOUSEENTER;
            if (HandleAllocated()) PaintCheckGlyph();
            return;
        case CM_ENABLEDCHANGED:
        case CM_TEXTCHANGED:
            TCustomControl::Dispatch(Message);
            Invalidate();
            return;
        case WM_CAPTURECHANGED:
            // The press is over without its release (another program took the keyboard): drawn up.
            if (FDown) {
                FDown = false;
                Invalidate();
            }
            break;
    }
    TCustomControl::Dispatch(Message);
}

void TVazOfficeButtonControl::PaintNow() {
    if (HandleAllocated()) Paint();
}

// Glyph and caption side by side, the caption measured on one line: within the control's
// current width it would wrap and never grow.
void TVazOfficeButtonControl::AutoWidth() {
    TBitmap Measure(1, 1);
    Measure.Canvas()->Font()->Assign(Font());
    const String Text = Caption();
    TSize Size;
    if (UseRightToLeftReading() && Text.find("</") == String::npos) {
        Size.cx = Measure.Canvas()->TextWidth(Text);
    } else {
        String Anchor;
        DrawCaption(Measure.Canvas(), Rect(0, 0, 4096, Height()), {}, true, false, FURLColor, TBiDiMode::bdLeftToRight,
                    Anchor, Size);
    }
    FMeasuredWidth = CaptionIndent() + Size.cx;
    SetWidth(FMeasuredWidth + 4);
}

void TVazOfficeButtonControl::DoExit() {
    TCustomControl::DoExit();
    FHasFocus = false;
    const bool Saved = FDrawBkg;
    FDrawBkg = true;
    PaintNow();
    FDrawBkg = Saved;
}

void TVazOfficeButtonControl::KeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_RETURN && FReturnIsTab) {
        Key = VK_TAB;
        PostMessage(Handle(), WM_KEYDOWN, VK_TAB, 0);
    }
    if (Key == VK_SPACE) FDown = true;
    TCustomControl::KeyDown(Key, Shift);
}

bool TVazOfficeButtonControl::IsCaptionAccelerator(char Key) { return IsAccelerator(Key, StripHTML(Caption())); }

bool TVazOfficeButtonControl::ThemedGlyph() {
    return IsWinXPOrLater() && FThemed && VazControls::ThemeActive() && IsComCtl32V6();
}

void TVazOfficeButtonControl::InvalidateGlyphStrip(Integer Width, bool RightEdge) {
    if (!HandleAllocated() || !Parent()) return;
    TRect R = ClientRect();
    if (RightEdge) R.Left = R.Right - Width;
    else R.Right = Width;
    InvalidateRect(Handle(), &R, TRUE);
}

// ---------------------------------------------------------------------------------------------
// Caption and links

bool TVazOfficeButtonControl::DrawCaption(TCanvas* C, const TRect& R, TPoint Hit, bool HitTestOnly, bool MeasureOnly,
                                          TColor LinkColor, TBiDiMode Mode, String& Anchor, TSize& Size) {
    String Plain, Title;
    Integer Links = 0, Link = -1;
    TRect LinkRect{};
    Size = {};
    return DrawHTMLText(C, Caption(), R, FImages, Hit.X, Hit.Y, -1, -1, FShadowOffset, HitTestOnly, MeasureOnly,
                        false, false, false, false, !FEllipsis, FScaledForm, 1.0, LinkColor, clNone, clNone,
                        FShadowColor, Anchor, Plain, Title, Size.cx, Size.cy, Links, Link, LinkRect, FPictureCache.get(),
                        FPictureContainer, 0, Mode, clHighlight, clHighlightText, {});
}

String TVazOfficeButtonControl::LinkAt(TPoint P) {
    TBitmap Measure(1, 1);
    Measure.Canvas()->Font()->Assign(Font());
    TRect R = ClientRect();
    R.Left += CaptionIndent();  // where the caption is drawn, at every scale
    R.Top += 4;
    String Anchor;
    TSize Size;
    const bool OverLink = DrawCaption(Measure.Canvas(), R, P, true, false, FURLColor, TBiDiMode::bdLeftToRight, Anchor, Size);
    return OverLink ? Anchor : String();
}

void TVazOfficeButtonControl::OpenLink(const String& Anchor) {
    if (OnAnchorClick) OnAnchorClick(this, Anchor);
    if (IsWebTarget(Anchor)) ShellExecute(nullptr, "open", Anchor.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

// A press on a link of the focused control opens it and does not also press the button.
void TVazOfficeButtonControl::PressCaption(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    FPressPending = true;
    if (FHasFocus) {
        if (const String Anchor = LinkAt({X, Y}); !Anchor.empty()) {
            FPressPending = false;
            OpenLink(Anchor);
            return;
        }
    } else if (CanFocus() && !VazControls::Designing(this)) {
        SetFocus();
        FHasFocus = true;
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
    SetCaptureControl(this);
    FDown = true;
}

void TVazOfficeButtonControl::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    if (GetCaptureControl() == this) FDown = InBounds(X, Y);
    if (FHasFocus) {
        if (const String Anchor = LinkAt({X, Y}); !Anchor.empty()) {
            if (Cursor() == crDefault || Anchor != FHoverAnchor) {
                FHoverAnchor = Anchor;
                SetCursor(crHandPoint);
                if (OnAnchorEnter) OnAnchorEnter(this, Anchor);
            }
        } else if (Cursor() == crHandPoint) {
            SetCursor(FSavedCursor);
            if (OnAnchorExit) OnAnchorExit(this, "");
        }
    }
    TCustomControl::MouseMove(Shift, X, Y);
}

// ---------------------------------------------------------------------------------------------
// Painting helpers

void TVazOfficeButtonControl::PaintBackground() {
    TCanvas* C = Canvas();
    if (!FTransparentChaching) {
        VazControls::PaintParentBackground(this, C->Handle());
        return;
    }
    if (!FBackgroundValid) {
        FBackground->SetSize(Width(), Height());
        VazControls::PaintParentBackground(this, FBackground->Canvas()->Handle());
        FBackgroundValid = true;
    }
    C->Draw(0, 0, FBackground.get());
}

void TVazOfficeButtonControl::PaintCaption(const TRect& R, TBiDiMode Mode) {
    TCanvas* C = Canvas();
    String Anchor;
    TSize Size;
    if (Enabled()) {
        DrawCaption(C, R, {}, false, false, FURLColor, Mode, Anchor, Size);
        return;
    }
    const TColor Colour = C->Font()->Color();
    if (!FWin7OrLater) {
        C->Font()->SetColor(clWhite);
        TRect Shadow = R;
        OffsetRect(&Shadow, 1, 1);
        DrawCaption(C, Shadow, {}, false, false, clWhite, Mode, Anchor, Size);
    }
    C->Font()->SetColor(FDisabledFontColor);
    DrawCaption(C, R, {}, false, false, clGray, Mode, Anchor, Size);
    C->Font()->SetColor(Colour);
}

Integer TVazOfficeButtonControl::PaintPlainCaption(const TRect& R) {
    TCanvas* C = Canvas();
    const String Text = Caption();
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    RECT Box = R;
    if (!Enabled()) {
        C->Font()->SetColor(clWhite);
        RECT Shadow = R;
        OffsetRect(&Shadow, 1, 1);
        DrawText(C->Handle(), Text.c_str(), -1, &Shadow, DT_RIGHT | DT_SINGLELINE);
        C->Font()->SetColor(FDisabledFontColor);
    }
    DrawText(C->Handle(), Text.c_str(), -1, &Box, DT_RIGHT | DT_SINGLELINE);
    RECT Measure{R.Left, R.Top, R.Left + 65535, R.Bottom};
    DrawText(C->Handle(), Text.c_str(), -1, &Measure, DT_CALCRECT | DT_SINGLELINE);
    return Measure.Right - Measure.Left;
}

// Edge by edge: top, right, bottom, left.
void TVazOfficeButtonControl::DrawFocusLine(const TRect& R) {
    TCanvas* C = Canvas();
    C->Pen()->SetStyle(TPenStyle::psAlternate);
    C->Pen()->SetColor(C->Font()->Color());
    C->MoveTo(R.Left, R.Top);
    C->LineTo(R.Right, R.Top);
    C->LineTo(R.Right, R.Bottom);
    C->LineTo(R.Left, R.Bottom);
    C->LineTo(R.Left, R.Top);
    C->Pen()->SetStyle(TPenStyle::psSolid);
}

// ---------------------------------------------------------------------------------------------
// TCustomVazOfficeCheckBox

TCustomVazOfficeCheckBox::TCustomVazOfficeCheckBox(TComponent* AOwner) : TVazOfficeButtonControl(AOwner) {
    SetBounds(Left(), Top(), 120, 20);
    FControlStyle.Exclude(TControlStyleItem::csClickEvents);  // the control clicks itself
}

void TCustomVazOfficeCheckBox::SetState(TCheckBoxState Value) {
    if (FState == Value) return;
    FState = Value;
    InvalidateGlyphStrip(20, FAlignment == TAlignment::taRightJustify);
}

void TCustomVazOfficeCheckBox::SetChecked(bool Value) {
    if (Value == Checked()) return;
    SetState(Value ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked);
    Repaint();
}

void TCustomVazOfficeCheckBox::Toggle() {
    using enum TCheckBoxState;
    if (FReadOnly) return;
    if (FAllowGrayed) SetState(FState == cbUnchecked ? cbGrayed : FState == cbChecked ? cbUnchecked : cbChecked);
    else SetChecked(!Checked());
}

void TCustomVazOfficeCheckBox::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case BM_SETCHECK:
            if (Message.WParam > 2) break;
            if (Message.WParam == BST_INDETERMINATE) {
                SetState(TCheckBoxState::cbGrayed);
            } else {
                SetChecked(Message.WParam == BST_CHECKED);
                Click();
            }
            return;
        case CM_DIALOGCHAR:
            if (IsCaptionAccelerator(char(Message.WParam)) && CanFocus()) {
                Toggle();
                if (OnClick) OnClick(this);
                if (TabStop() && CanFocus() && !VazControls::Designing(this)) SetFocus();
                Message.Result = 1;
                return;
            }
            break;
        case CM_TEXTCHANGED:
            TVazOfficeButtonControl::Dispatch(Message);
            if (FAutoSize && HandleAllocated()) AutoWidth();
            return;
    }
    TVazOfficeButtonControl::Dispatch(Message);
}

void TCustomVazOfficeCheckBox::DoEnter() {
    TVazOfficeButtonControl::DoEnter();
    FHasFocus = true;
    PaintNow();
}

void TCustomVazOfficeCheckBox::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (Button != TMouseButton::mbLeft) {
        TVazOfficeButtonControl::MouseDown(Button, Shift, X, Y);
        return;
    }
    PressCaption(Button, Shift, X, Y);
    InvalidateGlyphStrip(16, false);
}

void TCustomVazOfficeCheckBox::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    SetCaptureControl(nullptr);
    FDown = false;
    if (InBounds(X, Y) && FHasFocus && FPressPending) {
        Toggle();
        Click();
    }
    TVazOfficeButtonControl::MouseUp(Button, Shift, X, Y);
    if (HandleAllocated() && !VazControls::Destroying(this) && Visible()) InvalidateGlyphStrip(16, false);
    FPressPending = false;
}

void TCustomVazOfficeCheckBox::KeyUp(Word& Key, TShiftState Shift) {
    if (Key == VK_SPACE) {
        FDown = false;
        Toggle();
        Click();
    }
    TVazOfficeButtonControl::KeyUp(Key, Shift);
}

void TCustomVazOfficeCheckBox::PaintCheckGlyph() {
    TCanvas* C = Canvas();
    C->Font()->Assign(Font());
    const bool Themed = ThemedGlyph();
    const auto Place = [&](Integer A) {
        Integer Y = 4;
        switch (FButtonVertAlign) {
            case TTextLayout::tlTop: Y = (C->TextHeight("gh") - A) / 2 + 4; break;
            case TTextLayout::tlCenter: Y = ClientHeight() / 2 - A / 2; break;
            case TTextLayout::tlBottom: Y = ClientRect().Bottom - A; break;
        }
        return Bounds(RightToLeft() ? ClientRect().Right - A - 1 : 0, Y, A, A);
    };
    if (Themed) {
        const Integer Base = 1 + 4 * Integer(FState);
        const Integer State = !Enabled() ? Base + 3 : FDown ? Base + 2 : FHover ? Base + 1 : Base;
        if (VazControls::DrawThemedButtonPart(Handle(), C->Handle(), 3, State, Place(FScale > 1.5f ? 20 : 16))) return;
    }
    static const char* const Letters[] = {"U", "C", "G"};
    const String Name = String("VEXONOFC") + Letters[Integer(FState)] + (FDown ? "D" : FHover ? "H" : "");
    VazControls::DrawGlyphResource(C, Name, Place(Integer(Round(FScale * 12))));
}

// The glyph and a gap of 4 pixels at 96 dpi, both scaled.
Integer TCustomVazOfficeCheckBox::CaptionIndent() const {
    return Integer(Round(FScale * 12)) + Integer(Round(FScale * 4));
}

void TCustomVazOfficeCheckBox::Paint() {
    TCanvas* C = Canvas();
    C->Font()->Assign(Font());
    if (FTransparentChaching || FDrawBkg || IsWinXPOrLater() || ParentColor()) PaintBackground();
    PaintCheckGlyph();
    C->Font()->Assign(Font());
    const Integer Indent = CaptionIndent();
    TRect R = ClientRect();
    if (RightToLeft()) {
        R.Left = 0;
        R.Right -= Indent;
    } else {
        R.Left += Indent;
    }
    if (!FEllipsis) R.Top = 4;
    else if (FButtonVertAlign == TTextLayout::tlTop) R.Top = (C->TextHeight("gh") - 16) / 2 + 4;
    else if (FButtonVertAlign == TTextLayout::tlCenter) R.Top = ClientHeight() / 2 - 8;
    else R.Top = ClientRect().Bottom - 16;
    const String Text = Caption();
    TSize Measured;
    if (UseRightToLeftReading() && Text.find("</") == String::npos) {
        Measured.cx = PaintPlainCaption(R);
        FMeasuredWidth = Indent + Measured.cx;
    } else {
        String Anchor;
        DrawCaption(C, R, {}, true, false, FURLColor, TBiDiMode::bdLeftToRight, Anchor, Measured);
        if (UseRightToLeftAlignment()) R.Left = R.Right - Measured.cx - 3;
        FMeasuredWidth = Indent + Measured.cx;
        if (FButtonVertAlign != TTextLayout::tlTop) {
            TSize Height;
            DrawCaption(C, R, {}, false, true, FURLColor, BiDiMode(), Anchor, Height);
            if (FButtonVertAlign == TTextLayout::tlCenter) R.Top += (R.Bottom - R.Top - Height.cy) / 2 - 3;
            else R.Top = R.Bottom - Height.cy - 3;
        }
        PaintCaption(R, TBiDiMode::bdLeftToRight);
    }
    if (FHasFocus && TabStop() && FShowFocus) DrawFocusLine({R.Left, R.Top, R.Left + Measured.cx + 3, R.Top + Measured.cy});
}

void TCustomVazOfficeCheckBox::ActionChange(TObject* Sender, bool CheckDefaults) {
    TVazOfficeButtonControl::ActionChange(Sender, CheckDefaults);
    if (auto* A = dynamic_cast<TCustomAction*>(Sender)) {
        SetCaption(A->Caption());
        SetChecked(A->Checked());
        SetEnabled(A->Enabled());
    }
}

TControlActionLinkClass TCustomVazOfficeCheckBox::GetActionLinkClass() {
    return MakeActionLink<TVazOfficeCheckBoxActionLink>;
}

void TVazOfficeCheckBoxActionLink::AssignClient(TObject* AClient) {
    TControlActionLink::AssignClient(AClient);
    FClient = dynamic_cast<TCustomVazOfficeCheckBox*>(AClient);
}

void TVazOfficeCheckBoxActionLink::SetChecked(bool Value) { FClient->SetChecked(Value); }

void TVazOfficeCheckBoxActionLink::SetCaption(const String& Value) { FClient->SetCaption(Value); }
