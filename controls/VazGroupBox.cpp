#include "controls/VazGroupBox.h"

#include "controls/ControlsPrivate.h"
#include "controls/VazOfficeButtons.h"
#include "graphics/VazStyleIF.h"

// ---------------------------------------------------------------------------------------------
// TGroupBoxCheck

void TGroupBoxCheck::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TGroupBoxCheck*>(Source);
    if (!S) {
        TPersistent::Assign(Source);
        return;
    }
    FHint = S->FHint;
    SetState(S->FState);
    FThemed = S->FThemed;
    FAllowGrayed = S->FAllowGrayed;
    FAction = S->FAction;
    SetChecked(S->Checked());
    SetPosition(S->FPosition);
}

void TGroupBoxCheck::SetChecked(bool Value) {
    if (Value == Checked()) return;
    SetState(Value ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked);
}

void TGroupBoxCheck::SetState(TCheckBoxState Value) {
    if (FState == Value) return;
    FState = Value;
    FOwnerBox->PaintCheckGlyph();
    FOwnerBox->ApplyCheckAction();
    FOwnerBox->DoCheckBoxClick();
}

void TGroupBoxCheck::SetHover(bool Value) {
    if (FHover == Value) return;
    FHover = Value;
    FOwnerBox->PaintCheckGlyph();
}

void TGroupBoxCheck::SetPressed(bool Value) {
    if (FPressed == Value) return;
    FPressed = Value;
    FOwnerBox->PaintCheckGlyph();
}

// ---------------------------------------------------------------------------------------------
// TVazCustomGroupBox

TVazCustomGroupBox::TVazCustomGroupBox(TComponent* AOwner)
    : TCustomGroupBox(AOwner), FCheckBox(std::make_unique<TGroupBoxCheck>(this)) {
    FControlStyle.Exclude(TControlStyleItem::csOpaque);
    FCheckBox->FOnChanged = [this](TObject*) { Invalidate(); };
}

TVazCustomGroupBox::~TVazCustomGroupBox() { FCheckBox->FOnChanged = nullptr; }

String TVazCustomGroupBox::Version() const { return VazControls::VersionText(GetVersionNr()); }

#define VAZ_GROUP_SETTER(Name, Type, Field, Realigns) \
    void TVazCustomGroupBox::Set##Name(Type Value) {  \
        if (Field == Value) return;                   \
        Field = Value;                                \
        Invalidate();                                 \
        if (Realigns) Realign();                      \
    }
VAZ_GROUP_SETTER(Transparent, bool, FTransparent, false)
VAZ_GROUP_SETTER(BorderColor, TColor, FBorderColor, false)
VAZ_GROUP_SETTER(RoundEdges, bool, FRoundEdges, false)
VAZ_GROUP_SETTER(BorderStyle, TBorderStyle, FBorderStyle, true)
VAZ_GROUP_SETTER(CaptionPosition, VazGroupBox::TCaptionPosition, FCaptionPosition, true)
VAZ_GROUP_SETTER(ImageIndex, Integer, FImageIndex, true)
VAZ_GROUP_SETTER(Ctl3D, bool, FCtl3D, true)
#undef VAZ_GROUP_SETTER

void TVazCustomGroupBox::SetImages(TCustomImageList* Value) {
    if (FImages == Value) return;
    if (FImages) FImages->RemoveFreeNotification(this);
    FImages = Value;
    if (Value) Value->FreeNotification(this);
    else FImageIndex = -1;
    Invalidate();
    Realign();
}

void TVazCustomGroupBox::SetDisabledFontColor(TColor Value) {
    if (FDisabledFontColor == Value) return;
    FDisabledFontColor = Value;
    Invalidate();
    DisabledFontColorChanged();
}

void TVazCustomGroupBox::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomGroupBox::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == FImages && !VazControls::Destroying(this)) SetImages(nullptr);
}

void TVazCustomGroupBox::Loaded() {
    TCustomGroupBox::Loaded();
    if (!VazControls::Designing(this) && FCheckBox->FVisible && FCheckBox->FAction != TCheckBoxAction::caNone)
        ApplyCheckAction();
}

void TVazCustomGroupBox::CreateWnd() {
    TCustomGroupBox::CreateWnd();
    if (!VazControls::Designing(this) && FCheckBox->FVisible && FCheckBox->FAction != TCheckBoxAction::caNone)
        ApplyCheckAction();
}

// ---------------------------------------------------------------------------------------------
// Layout

bool TVazCustomGroupBox::TopCaption() const {
    using enum VazGroupBox::TCaptionPosition;
    return FCaptionPosition == cpTopLeft || FCaptionPosition == cpTopRight || FCaptionPosition == cpTopCenter;
}

Integer TVazCustomGroupBox::FrameThickness() const {
    switch (FBorderStyle) {
        case TBorderStyle::bsNone: return 1;
        case TBorderStyle::bsSingle: return FCtl3D ? 2 : 1;
        case TBorderStyle::bsDouble: return FCtl3D ? 4 : 2;
    }
    return 1;
}

bool TVazCustomGroupBox::HasCaption() {
    return !Caption().empty() || FCheckBox->FVisible || (FImageIndex >= 0 && FImages);
}

TVazCustomGroupBox::TCaptionLayout TVazCustomGroupBox::CalcCaptionLayout() {
    using enum VazGroupBox::TCaptionPosition;
    Integer TW = 0, TH = 0;
    const String Text = Caption();
    if (!Text.empty()) {
        TCanvas* C = FMeasure.Canvas();
        C->Font()->Assign(Font());
        RECT R{0, 0, 1000, 100};
        DrawText(C->Handle(), Text.c_str(), -1, &R, DT_CALCRECT | DT_SINGLELINE);
        TW = R.Right - R.Left;
        TH = R.Bottom - R.Top;
    }
    const bool Image = FImages && FImageIndex >= 0;
    const Integer IW = Image ? FImages->Width() : 0, IH = Image ? FImages->Height() : 0;
    const Integer Gap = TW > 0 && IW > 0 ? 3 : 0;
    const bool Check = FCheckBox->FVisible;
    const Integer D = Check ? (FCheckBox->FThemed ? 16 : 14) : 0;
    const Integer E = Check && (TW > 0 || IW > 0) ? 3 : 0;
    const Integer H = std::max({TH, IH, D}) + 2, W = TW + D + E + IW + Gap;
    TCaptionLayout L;
    Integer X = 8;
    if (FCaptionPosition == cpTopRight || FCaptionPosition == cpBottomRight) X = Width() - 8 - W;
    else if (FCaptionPosition == cpTopCenter || FCaptionPosition == cpBottomCenter) X = (Width() - W) / 2;
    const Integer Y = TopCaption() ? 0 : Height() - H;
    L.Caption = {X, Y, X + W, Y + H};
    L.Text = L.Caption;
    L.Check = {-1, -1, -1, -1};
    if (Check) {
        const Integer F = (H - D) / 2;
        if (FCheckBox->FPosition == TCheckBoxPos::cpLeft) {
            L.Check = {L.Caption.Left, L.Caption.Top + F, L.Caption.Left + D, L.Caption.Top + F + D};
            L.Text.Left = L.Check.Right + E;
        } else {
            L.Check = {L.Caption.Right - D, L.Caption.Top + F, L.Caption.Right, L.Caption.Top + F + D};
            L.Text.Right = L.Check.Left - E;
        }
    }
    return L;
}

Integer TVazCustomGroupBox::CaptionBandHeight() { return std::max(FrameThickness(), CalcCaptionLayout().Caption.Height()); }

// The children's area: below or above the caption band inside the frame, whether or not a caption
// shows.
void TVazCustomGroupBox::AdjustClientRect(TRect& Rect) {
    Rect = ClientRect();
    const Integer Band = CaptionBandHeight(), Frame = FrameThickness();
    if (TopCaption()) {
        Rect.Top += Band;
        Rect.Bottom -= Frame;
    } else {
        Rect.Bottom -= Band;
        Rect.Top += Frame;
    }
    Rect.Left += Frame;
    Rect.Right -= Frame;
    InflateRect(&Rect, -1, -1);
}

TRect TVazCustomGroupBox::FrameRect() {
    TRect R = ClientRect();
    if (!HasCaption()) return R;
    const Integer Half = CaptionBandHeight() / 2;
    if (TopCaption()) {
        R.Top += Half;
    } else {
        R.Bottom -= Half;
        if (FBorderStyle == TBorderStyle::bsDouble) R.Bottom += 1;
    }
    return R;
}

// ---------------------------------------------------------------------------------------------
// Painting

void TVazCustomGroupBox::DrawParentBackground() { VazControls::PaintParentBackground(this, Canvas()->Handle()); }

void TVazCustomGroupBox::Paint() {
    TCanvas* C = Canvas();
    if (FTransparent) DrawParentBackground();
    const TCaptionLayout L = CalcCaptionLayout();
    TBitmap Saved(L.Caption.Width() + 2, L.Caption.Height());
    PaintCheckGlyph();
    Integer X = L.Text.Left;
    if (FImages && FImageIndex >= 0) {
        FImages->Draw(C, L.Text.Left, L.Text.Top, FImageIndex, Enabled());
        X = L.Text.Left + FImages->Width() + 3;
    }
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    const String Text = Caption();
    if (!Text.empty()) {
        C->Font()->Assign(Font());
        if (!Enabled()) C->Font()->SetColor(FDisabledFontColor);
        RECT R{X, L.Text.Top, L.Text.Right, L.Text.Bottom};
        DrawText(C->Handle(), Text.c_str(), -1, &R, DT_SINGLELINE | DT_VCENTER);
    }
    const TRect Band{L.Caption.Left - 1, L.Caption.Top, L.Caption.Right + 1, L.Caption.Bottom};
    Saved.Canvas()->CopyRect(Rect(0, 0, Band.Width(), Band.Height()), C, Band);
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    DrawFrame(C, FrameRect());
    if (HasCaption()) C->CopyRect(Band, Saved.Canvas(), Rect(0, 0, Band.Width(), Band.Height()));
}

void TVazCustomGroupBox::DrawFrame(TCanvas* C, const TRect& R) {
    const auto Draw = [&](Integer L, Integer T, Integer Ri, Integer B, bool Round) {
        if (Round) C->RoundRect(L, T, Ri, B, 6, 6);
        else C->Rectangle(L, T, Ri, B);
    };
    const bool Classic = FCtl3D && !IsWin8OrLater() && FBorderColor == clSilver;
    switch (FBorderStyle) {
        case TBorderStyle::bsNone: return;
        case TBorderStyle::bsSingle:
            if (Classic) {
                C->Pen()->SetColor(clWhite);
                Draw(R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom, true);
                C->Pen()->SetColor(0xE5DFD5);
                Draw(R.Left, R.Top, R.Right, R.Bottom - 1, FRoundEdges);
            } else {
                C->Pen()->SetColor(FBorderColor);
                Draw(R.Left, R.Top, R.Right, R.Bottom, FRoundEdges);
            }
            return;
        case TBorderStyle::bsDouble:
            if (Classic) {
                C->Pen()->SetColor(clWhite);
                Draw(R.Left + 1, R.Top + 1, R.Right, R.Bottom, FRoundEdges);
                C->Pen()->SetColor(clGray);
                Draw(R.Left, R.Top, R.Right - 1, R.Bottom - 1, FRoundEdges);
                C->Pen()->SetColor(clWhite);
                Draw(R.Left + 3, R.Top + 3, R.Right - 2, R.Bottom - 2, FRoundEdges);
                C->Pen()->SetColor(clGray);
                Draw(R.Left + 2, R.Top + 2, R.Right - 3, R.Bottom - 3, FRoundEdges);
            } else {
                C->Pen()->SetColor(FBorderColor);
                Draw(R.Left, R.Top, R.Right, R.Bottom, FRoundEdges);
                Draw(R.Left + 2, R.Top + 2, R.Right - 2, R.Bottom - 2, FRoundEdges);
            }
            return;
    }
}

// The square alone, straight on the control's canvas; a change before the window exists shows
// at the first paint.
void TVazCustomGroupBox::PaintCheckGlyph() {
    if (!FCheckBox->FVisible || !HandleAllocated()) return;
    const TRect R = CalcCaptionLayout().Check;
    const TGroupBoxCheck& B = *FCheckBox;
    const Integer Base = 1 + 4 * Integer(B.FState);
    if (IsVistaOrLater() && B.FThemed && VazControls::ThemeActive() && IsComCtl32V6()) {
        const Integer State = !Enabled() ? Base + 3 : B.FPressed ? Base + 2 : B.FHover ? Base + 1 : Base;
        if (VazControls::DrawThemedButtonPart(Handle(), Canvas()->Handle(), 3, State, R)) return;
    }
    static const char* const Letters[] = {"U", "C", "G"};
    const String Name = String("VEXONGRP") + Letters[Integer(B.FState)] + (B.FPressed ? "D" : B.FHover ? "H" : "");
    VazControls::DrawGlyphResource(Canvas(), Name, Bounds(R.Left, R.Top, 13, 13));
}

// ---------------------------------------------------------------------------------------------
// The caption's check box: mouse, hint, actions

bool TVazCustomGroupBox::ChecksMouse() { return !VazControls::Designing(this) && Enabled() && FCheckBox->FVisible; }

void TVazCustomGroupBox::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomGroupBox::MouseDown(Button, Shift, X, Y);
    if (!ChecksMouse()) return;
    const TRect R = CalcCaptionLayout().Caption;
    FCheckBox->SetPressed(PtInRect(&R, TPoint{X, Y}));
    SetCaptureControl(FCheckBox->FPressed ? this : nullptr);
}

void TVazCustomGroupBox::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    TCustomGroupBox::MouseMove(Shift, X, Y);
    if (!ChecksMouse()) return;
    const TRect R = CalcCaptionLayout().Caption;
    FCheckBox->SetHover(PtInRect(&R, TPoint{X, Y}));
    if (GetCaptureControl() == this) FCheckBox->SetPressed(FCheckBox->FHover);
}

void TVazCustomGroupBox::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomGroupBox::MouseUp(Button, Shift, X, Y);
    if (!ChecksMouse() || !FCheckBox->FPressed) return;
    SetCaptureControl(nullptr);
    FCheckBox->SetPressed(false);
    const TRect R = CalcCaptionLayout().Caption;
    if (PtInRect(&R, TPoint{X, Y})) ToggleCheck();
}

void TVazCustomGroupBox::ToggleCheck() {
    TGroupBoxCheck& B = *FCheckBox;
    if (!B.FAllowGrayed) {
        B.SetChecked(!B.Checked());
        return;
    }
    using enum TCheckBoxState;
    B.SetState(B.FState == cbUnchecked ? cbGrayed : B.FState == cbChecked ? cbUnchecked : cbChecked);
}

void TVazCustomGroupBox::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case CM_ENABLEDCHANGED:
            TCustomGroupBox::Dispatch(Message);
            Invalidate();
            if (FCheckBox->FAction == TCheckBoxAction::caDisable) {
                FCheckBox->SetChecked(Enabled());
                for (Integer I = 0; I < ControlCount(); ++I) Controls(I)->SetEnabled(Enabled());
            }
            return;
        case CM_HINTSHOW: {
            auto* Info = reinterpret_cast<THintInfo*>(Message.LParam);
            const TRect Check = CalcCaptionLayout().Check;
            if (PtInRect(&Check, Info->CursorPos) && !FCheckBox->FHint.empty()) Info->HintStr = FCheckBox->FHint;
            break;
        }
        case CM_MOUSELEAVE:
            if (Enabled() && FCheckBox->FVisible) {
                FCheckBox->SetHover(false);
                FCheckBox->SetPressed(false);
            }
            break;
    }
    TCustomGroupBox::Dispatch(Message);
}

void TVazCustomGroupBox::DoCheckBoxClick() {
    if (OnCheckBoxClick) OnCheckBoxClick(this);
}

// Office check boxes are told by their type, and take the state through the set-check message.
void TVazCustomGroupBox::ApplyCheckAction() {
    const TGroupBoxCheck& B = *FCheckBox;
    if (VazControls::Designing(this) || !Enabled() || !B.FVisible || B.FState == TCheckBoxState::cbGrayed ||
        B.FAction == TCheckBoxAction::caNone)
        return;
    const bool Checked = B.Checked();
    for (Integer I = 0; I < ControlCount(); ++I) {
        TControl* Child = Controls(I);
        if (B.FAction != TCheckBoxAction::caCheckAll) {
            Child->SetEnabled(Checked);
        } else if (auto* Plain = dynamic_cast<TCustomCheckBox*>(Child)) {
            Plain->SetChecked(Checked);
        } else if (auto* Office = dynamic_cast<TCustomVazOfficeCheckBox*>(Child)) {
            Office->Perform(BM_SETCHECK, WPARAM(B.FState), 0);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Streaming

const TPropTable* TGroupBoxCheck::PublishedProperties() const {
    using C = TGroupBoxCheck;
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {
            BooleanProp("Checked", &C::Checked, &C::SetChecked, false),
            EnumerationProp("Position", {"cpLeft", "cpRight"}, &C::FPosition, &C::SetPosition, 0),
            EnumerationProp("Action", {"caNone", "caDisable", "caCheckAll", "caControlsDisable"}, &C::FAction,
                            &C::SetAction, 1),
            StringProp("Hint", &C::FHint, &C::SetHint),
            BooleanProp("AllowGrayed", &C::FAllowGrayed, &C::SetAllowGrayed, false),
            EnumerationProp("State", {"cbUnchecked", "cbChecked", "cbGrayed"}, &C::FState, &C::SetState, 0),
            BooleanProp("Themed", &C::FThemed, &C::SetThemed, true),
            BooleanProp("Visible", &C::FVisible, &C::SetVisible, false),
        });
    return &Table;
}

const TPropTable* TVazGroupBox::PublishedProperties() const {
    using C = TVazGroupBox;
    static const TPropTable Table(
        TVazCustomGroupBox::PublishedProperties(),
        {
            IntegerProp("BorderColor", &C::BorderColor, &C::SetBorderColor, clSilver),
            EnumerationProp("BorderStyle", {"bsNone", "bsSingle", "bsDouble"}, &C::BorderStyle, &C::SetBorderStyle, 1),
            EnumerationProp(
                "CaptionPosition",
                {"cpTopLeft", "cpTopRight", "cpTopCenter", "cpBottomLeft", "cpBottomRight", "cpBottomCenter"},
                &C::CaptionPosition, &C::SetCaptionPosition, 0),
            ObjectProp("CheckBox", &C::CheckBox),
            ComponentProp("Images", &C::Images, &C::SetImages),
            IntegerProp("ImageIndex", &C::ImageIndex, &C::SetImageIndex, -1),
            BooleanProp("Transparent", &C::Transparent, &C::SetTransparent, true),
            BooleanProp("RoundEdges", &C::RoundEdges, &C::SetRoundEdges, false),
            StringProp("Version", &C::Version, &C::SetVersion),
            IntegerProp("DisabledFontColor", &C::DisabledFontColor, &C::SetDisabledFontColor, clGray),
            BooleanProp("Ctl3D", &C::Ctl3D, &C::SetCtl3D, false),
            BooleanProp("ParentBackground", &C::ParentBackground, &C::SetParentBackground, true),
        });
    return &Table;
}
