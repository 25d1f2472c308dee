// The glow button's data, properties, lifecycle, groups, size states and actions; the key-tip
// window.
#include "controls/VazGlowButton.h"

#include "controls/ControlsPrivate.h"

#include "platform/rtl/SysUtils.h"

Integer GlowSpeed = 20;
bool GlobalDrawSplitLine = false;

namespace {

// Size times M / D, rounded half away from zero as the platform's MulDiv.
Integer ScaleSize(Integer Size, Integer M, Integer D) {
    if (D == 0) return Size;
    const Int64 Product = Int64(Size) * M;
    return Integer((Product + (Product >= 0 ? D / 2 : -D / 2)) / D);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Key tip window

TShortCutHintWindow::TShortCutHintWindow(TComponent* AOwner) : THintWindow(AOwner) {}

// The colours are the constructor's clInfoBk, not reset at each window creation, so that a
// creator's colours survive the first show.
void TShortCutHintWindow::CreateParams(TCreateParams& Params) {
    THintWindow::CreateParams(Params);
    Params.Style &= ~DWORD(WS_BORDER);
    OSVERSIONINFO Info;
    GetVersionEx(&Info);
    if (Info.dwMajorVersion > 5 || (Info.dwMajorVersion == 5 && Info.dwMinorVersion >= 1))
        Params.WindowClass.style &= ~UINT(CS_DROPSHADOW);
    Params.ExStyle |= WS_EX_TOPMOST;
}

void TShortCutHintWindow::Dispatch(TMessage& Message) {
    if (Message.Msg == WM_ERASEBKGND) {
        Message.Result = 1;
        return;
    }
    THintWindow::Dispatch(Message);
}

void TShortCutHintWindow::Paint() {
    TCanvas* C = Canvas();
    const TRect R = ClientRect();
    DrawGradientBands(C, FColor, FColorTo, false, R, 16);
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    C->Font()->Assign(Font());
    RECT Text = R;
    const String Caption = this->Caption();
    DrawText(C->Handle(), Caption.c_str(), Integer(Caption.size()), &Text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    C->Pen()->SetColor(0x808080);
    C->RoundRect(R.Left, R.Top, R.Right, R.Bottom, 3, 3);
}

// A one-letter key tip is never narrower than the letter "O" with its margins.
void TShortCutHintWindow::Resize() {
    THintWindow::Resize();
    HDC DC = ScreenMeasureDC();
    HGDIOBJ Old = SelectObject(DC, Font()->Handle());
    SIZE O;
    GetTextExtentPoint32(DC, "O", 1, &O);
    SelectObject(DC, Old);
    if (Width() < O.cx + 8) SetWidth(O.cx + 8);
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

TVazCustomGlowButton::TVazCustomGlowButton(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle.Exclude(TControlStyleItem::csDoubleClicks);
    SetDoubleBuffered(true);
    FIPicture = std::make_unique<TGDIPPicture>();
    FIPicture->OnChange = [this](TObject*) { AutoSizeStep(); };
    FIDisabledPicture = std::make_unique<TGDIPPicture>();
    FIDisabledPicture->OnChange = [this](TObject*) { AutoSizeStep(); };
    FIHotPicture = std::make_unique<TGDIPPicture>();
    FIDownPicture = std::make_unique<TGDIPPicture>();
    SetParentFont(true);
    FAppearance = std::make_unique<TGlowButtonAppearance>();
    FAppearance->OnChange = [this](TObject* Sender) { AppearanceChanged(Sender); };
    FOfficeHint = std::make_unique<TVazHintInfo>();
    SetBounds(Left(), Top(), 100, 41);
    FOldLayout = FLayout;
    FOldDropDownPosition = FDropDownPosition;
    FNotes = std::make_unique<TStringList>();
    FNotes->OnChange = [this](TObject*) {
        if (!FAutoSize) return;
        AutoSizeStep();
        Invalidate();
    };
    FNotesFont = std::make_unique<TFont>();
    FNotesFont->SetName("Tahoma");
    FNotesFont->SetSize(8);
    FImageChangeLink = std::make_unique<TChangeLink>();
    FImageChangeLink->OnChange = [this](TObject*) {
        if (HandleAllocated()) Invalidate();
    };
    FDisabledImageChangeLink = std::make_unique<TChangeLink>();
    FDisabledImageChangeLink->OnChange = [this](TObject*) { Invalidate(); };
    FHotImageChangeLink = std::make_unique<TChangeLink>();
    FHotImageChangeLink->OnChange = [this](TObject*) { Invalidate(); };
}

TVazCustomGlowButton::~TVazCustomGlowButton() {
    delete FShortCutHint;
    FShortCutHint = nullptr;
    // Painting may not run from here on: the pictures and lists go first.
    FIPicture->OnChange = FIDisabledPicture->OnChange = nullptr;
    FNotes->OnChange = nullptr;
}

void TVazCustomGlowButton::CreateWnd() {
    TCustomControl::CreateWnd();
    FActive = FDefault;
    FParentForm = GetParentForm(this);
    FGlowState = TGlowState::gsNone;
    FLeftDown = FMouseInControl = FMouseEnter = FMouseDown = FHot = false;
    if (!FInitialDown) {
        FState = TVazButtonState::absUp;
        FDown = false;
    }
    FDragging = false;
    FFirstPaint = true;
    FStepHover = 0;
    if (GetCaptureControl() == this) SetCaptureControl(nullptr);
    delete FTimer;
    FTimer = nullptr;
}

void TVazCustomGlowButton::Loaded() {
    TCustomControl::Loaded();
    if (FInitialDown != FDownChecked) SetDown(FInitialDown);
    FIsVista = IsVistaOrLater();
    if (FAutoSize) AutoSizeStep();
}

void TVazCustomGlowButton::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) return;
    if (AComponent == FImages) FImages = nullptr;
    if (AComponent == FDisabledImages) FDisabledImages = nullptr;
    if (AComponent == FHotImages) FHotImages = nullptr;
    if (AComponent == FDropDownMenu) FDropDownMenu = nullptr;
    if (AComponent == FShortCutHint) FShortCutHint = nullptr;
}

void TVazCustomGlowButton::ChangeScale(Integer M, Integer D) {
    TCustomControl::ChangeScale(M, D);
    FNotesFont->SetSize(ScaleSize(FNotesFont->Size(), M, D));
}

String TVazCustomGlowButton::Version() const { return VazControls::VersionText(GetVersionNr()); }

bool TVazCustomGlowButton::IsFocusBorderVisible() const {
    return FHasFocus && (FFocusType == TFocusType::ftBorder || FFocusType == TFocusType::ftHotBorder);
}

void TVazCustomGlowButton::DoEnter() {
    TCustomControl::DoEnter();
    Invalidate();
    FHasFocus = true;
}

void TVazCustomGlowButton::DoExit() {
    TCustomControl::DoExit();
    if (FGroupIndex == 0) {
        FDown = false;
        FState = TVazButtonState::absUp;
    }
    FHasFocus = false;
    Invalidate();
}

// ---------------------------------------------------------------------------------------------
// Messages

void TVazCustomGlowButton::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case CM_MOUSEENTER: CMMouseEnter(Message); return;
        case CM_MOUSELEAVE: CMMouseLeave(Message); return;
        case CM_TEXTCHANGED:
        case CM_FONTCHANGED:
            TCustomControl::Dispatch(Message);
            Invalidate();
            return;
        case CN_COMMAND:
            if (HIWORD(Message.WParam) == 0) Click();
            return;
        case WM_SETFOCUS:
            TCustomControl::Dispatch(Message);
            FHasFocus = true;
            return;
        case WM_KILLFOCUS:
            TCustomControl::Dispatch(Message);
            FHasFocus = false;
            Invalidate();
            return;
        case WM_GETDLGCODE:
            if (FOnInternalKeyDown) Message.Result = DLGC_WANTARROWS;
            else TCustomControl::Dispatch(Message);
            return;
        case WM_LBUTTONDOWN:
            FGotButtonClick = true;
            TCustomControl::Dispatch(Message);
            return;
        case WM_LBUTTONUP: WMLButtonUp(Message); return;
        case WM_ERASEBKGND: Message.Result = 1; return;
        case WM_SETTEXT:
            TCustomControl::Dispatch(Message);
            if (FAutoSize) AutoSizeStep();
            return;
        case CM_DESIGNHITTEST:
            if (FDesignClicks) Message.Result = 1;
            else TCustomControl::Dispatch(Message);
            return;
        case CM_DIALOGCHAR: CMDialogChar(Message); return;
        case CM_DIALOGKEY: CMDialogKey(Message); return;
        case CM_ENABLEDCHANGED: CMEnabledChanged(Message); return;
        case CM_FOCUSCHANGED: CMFocusChanged(Message); return;
        case CM_BUTTONPRESSED: CMButtonPressed(Message); return;
    }
    TCustomControl::Dispatch(Message);
}

void TVazCustomGlowButton::CMEnabledChanged(TMessage& Message) {
    TCustomControl::Dispatch(Message);
    FDown = false;
    FState = TVazButtonState::absDisabled;
    Invalidate();
}

void TVazCustomGlowButton::CMFocusChanged(TMessage& Message) {
    auto* Focused = reinterpret_cast<TControl*>(Message.LParam);
    FActive = dynamic_cast<TVazCustomGlowButton*>(Focused) ? Focused == this : FDefault;
    TCustomControl::Dispatch(Message);
}

// Only a glow button's announcement counts: another kind of control may use the same message
// and group number on the same parent.
void TVazCustomGlowButton::CMButtonPressed(TMessage& Message) {
    auto* Sender = dynamic_cast<TVazCustomGlowButton*>(reinterpret_cast<TObject*>(Message.LParam));
    if (Integer(Message.WParam) != FGroupIndex || !Sender || Sender == this) return;
    if (!Sender->FDownChecked || !FDownChecked) return;
    FDownChecked = false;
    FState = TVazButtonState::absUp;
    Invalidate();
}

void TVazCustomGlowButton::AnnounceDown() {
    if (FGroupIndex == 0 || !Parent()) return;
    TMessage Message{CM_BUTTONPRESSED, WPARAM(FGroupIndex), reinterpret_cast<LPARAM>(static_cast<TObject*>(this)), 0};
    Parent()->Broadcast(Message);
}

// ---------------------------------------------------------------------------------------------
// Groups, check buttons and size states

void TVazCustomGlowButton::SetDown(bool Value) {
    if (VazControls::Loading(this) || !HandleAllocated()) FInitialDown = Value;
    if (FStyle == TVazButtonStyle::bsButton && FGroupIndex == 0) Value = false;
    if (FStyle == TVazButtonStyle::bsCheck) {
        FDownChecked = Value;
        FState = Value ? TVazButtonState::absDown : TVazButtonState::absUp;
        Repaint();
        return;
    }
    if (Value == FDownChecked || (FDownChecked && !FAllowAllUp)) return;
    FDownChecked = Value;
    if (Value) {
        if (FState == TVazButtonState::absUp) Invalidate();
        FState = TVazButtonState::absExclusive;
        AnnounceDown();
    } else {
        FState = TVazButtonState::absUp;
        Repaint();
    }
}

void TVazCustomGlowButton::SetGroupIndex(Integer Value) {
    if (FGroupIndex == Value) return;
    FGroupIndex = Value;
    AnnounceDown();
}

void TVazCustomGlowButton::SetAllowAllUp(bool Value) {
    if (FAllowAllUp == Value) return;
    FAllowAllUp = Value;
    AnnounceDown();
}

void TVazCustomGlowButton::SetButtonSizeState(TButtonSizeState Value) {
    if (FButtonSizeState == Value) return;
    if (FButtonSizeState == TButtonSizeState::bsLarge) {
        FOldLayout = FLayout;
        FOldDropDownPosition = FDropDownPosition;
    }
    FButtonSizeState = Value;
    if (FAutoSize) {
        const bool Large = Value == TButtonSizeState::bsLarge;
        SetLayout(Large ? FOldLayout : TButtonLayout::blGlyphLeft);
        SetDropDownPosition(Large ? FOldDropDownPosition : TDropDownPosition::dpRight);
    }
    FFirstPaint = true;
    if (Parent()) SizeToContent();
}

void TVazCustomGlowButton::SetMaxButtonSizeState(TButtonSizeState Value) {
    if (FMaxButtonSizeState == Value) return;
    FMaxButtonSizeState = Value;
    SetButtonSizeState(Value);
}

void TVazCustomGlowButton::SetMinButtonSizeState(TButtonSizeState Value) {
    if (FMinButtonSizeState == Value) return;
    FMinButtonSizeState = Value;
    if (FButtonSizeState < Value) SetButtonSizeState(Value);
}

// ---------------------------------------------------------------------------------------------
// Property setters

void TVazCustomGlowButton::AutoSizeStep() {
    if (!FAutoSize) {
        Invalidate();
        return;
    }
    if (Parent() && !VazControls::Loading(this) && !VazControls::Designing(this) && HandleAllocated()) {
        SizeToContent();
        return;
    }
    FDoAutoSize = true;
    Repaint();
    FDoAutoSize = false;
}

void TVazCustomGlowButton::SetImageList(TCustomImageList*& Field, TChangeLink* Link, TCustomImageList* Value) {
    if (Field) Field->UnRegisterChanges(Link);
    Field = Value;
    if (Value) {
        Value->RegisterChanges(Link);
        Value->FreeNotification(this);
    }
}

void TVazCustomGlowButton::SetImages(TCustomImageList* Value) {
    if (FImages == Value) return;
    SetImageList(FImages, FImageChangeLink.get(), Value);
    AutoSizeStep();
    Invalidate();
}

void TVazCustomGlowButton::SetDisabledImages(TCustomImageList* Value) {
    if (FDisabledImages == Value) return;
    SetImageList(FDisabledImages, FDisabledImageChangeLink.get(), Value);
    Invalidate();
}

void TVazCustomGlowButton::SetHotImages(TCustomImageList* Value) {
    if (FHotImages == Value) return;
    SetImageList(FHotImages, FHotImageChangeLink.get(), Value);
    Invalidate();
}

void TVazCustomGlowButton::SetImageIndex(TImageIndex Value) {
    FImageIndex = Value;
    AutoSizeStep();
}

void TVazCustomGlowButton::SetImageListType(TImageListType Value) {
    if (FImageListType == Value) return;
    FImageListType = Value;
    AutoSizeStep();
    Invalidate();
}

void TVazCustomGlowButton::SetPicture(TGDIPPicture* Value) {
    FIPicture->Assign(Value);
    Invalidate();
}

void TVazCustomGlowButton::SetDisabledPicture(TGDIPPicture* Value) {
    FIDisabledPicture->Assign(Value);
    Invalidate();
}

void TVazCustomGlowButton::SetWideCaption(const String& Value) {
    if (FWideCaption == Value) return;
    FWideCaption = Value;
    AutoSizeStep();
}

void TVazCustomGlowButton::SetShowCaption(bool Value) {
    FShowCaption = Value;
    AutoSizeStep();
    Invalidate();
}

void TVazCustomGlowButton::SetNotes(TStrings* Value) {
    FNotes->Assign(Value);
    Invalidate();
}

void TVazCustomGlowButton::SetNotesFont(TFont* Value) {
    FNotesFont->Assign(Value);
    Invalidate();
}

void TVazCustomGlowButton::SetAutoSize(bool Value) {
    if (FAutoSize == Value) return;
    FAutoSize = Value;
    AutoSizeStep();
}

void TVazCustomGlowButton::SetMarginVert(Integer Value) {
    if (FMarginVert == Value) return;
    FMarginVert = Value;
    AutoSizeStep();
}

void TVazCustomGlowButton::SetMarginHorz(Integer Value) {
    if (FMarginHorz == Value) return;
    FMarginHorz = Value;
    AutoSizeStep();
}

#define VAZ_GLOW_INVALIDATING_SETTER(Name, Type, Field) \
    void TVazCustomGlowButton::Set##Name(Type Value) {  \
        if (Field == Value) return;                     \
        Field = Value;                                  \
        Invalidate();                                   \
    }
VAZ_GLOW_INVALIDATING_SETTER(Spacing, Integer, FSpacing)
VAZ_GLOW_INVALIDATING_SETTER(WordWrap, bool, FWordWrap)
VAZ_GLOW_INVALIDATING_SETTER(Rounded, bool, FRounded)
VAZ_GLOW_INVALIDATING_SETTER(AntiAlias, TAntiAlias, FAntiAlias)
VAZ_GLOW_INVALIDATING_SETTER(Trimming, StringTrimming, FTrimming)
VAZ_GLOW_INVALIDATING_SETTER(Transparent, bool, FTransparent)
VAZ_GLOW_INVALIDATING_SETTER(AlwaysShowAccel, bool, FAlwaysShowAccel)
VAZ_GLOW_INVALIDATING_SETTER(DropDownDirection, TDropDownDirection, FDropDownDirection)
#undef VAZ_GLOW_INVALIDATING_SETTER

void TVazCustomGlowButton::SetLayout(TButtonLayout Value) {
    FLayout = Value;
    Invalidate();
}

void TVazCustomGlowButton::SetBorderStyle(TBorderStyle Value) {
    FBorderStyle = Value;
    Invalidate();
}

void TVazCustomGlowButton::SetPosition(TButtonPosition Value) {
    FButtonPosition = Value;
    Invalidate();
}

void TVazCustomGlowButton::SetShowDisabled(bool Value) {
    FShowDisabled = Value;
    Invalidate();
}

void TVazCustomGlowButton::SetDropDownButton(bool Value) {
    if (FDropDownButton == Value) return;
    FDropDownButton = Value;
    AdjustSize();
    Invalidate();
}

void TVazCustomGlowButton::SetDropDownPosition(TDropDownPosition Value) {
    if (FDropDownPosition == Value) return;
    FDropDownPosition = Value;
    if (FDropDownButton) AdjustSize();
    Invalidate();
}

void TVazCustomGlowButton::SetDropDownMenu(TPopupMenu* Value) {
    if (FDropDownMenu == Value) return;
    if (FDropDownMenu) FDropDownMenu->RemoveFreeNotification(this);
    FDropDownMenu = Value;
    if (Value) Value->FreeNotification(this);
}

void TVazCustomGlowButton::SetDrawSplitLineAlways(bool Value) {
    FDrawSplitLineAlways = Value;
    GlobalDrawSplitLine = Value;
}

void TVazCustomGlowButton::SetDoubleClicks(bool Value) {
    FDoubleClicks = Value;
    if (Value) FControlStyle.Exclude(TControlStyleItem::csDoubleClicks);
    else FControlStyle.Include(TControlStyleItem::csDoubleClicks);
}

void TVazCustomGlowButton::SetAppearance(TGlowButtonAppearance* Value) {
    FAppearance->Assign(Value);
    RecolourShortCutHint();
}

void TVazCustomGlowButton::AppearanceChanged(TObject*) {
    Invalidate();
    RecolourShortCutHint();
}

void TVazCustomGlowButton::RecolourShortCutHint() {
    if (!FShortCutHint) return;
    FShortCutHint->SetColor(clWhite);
    FShortCutHint->SetColorTo(FAppearance->Color());
}

void TVazCustomGlowButton::PutLookInk(TColor Ink) {
    const bool Ours = FLookInk != clNone && Font()->Color() == FLookInk;
    if (!Ours) FOwnInk = Font()->Color();
    FLookInk = Ink;
    Font()->SetColor(Ink != clNone ? Ink : FOwnInk);
}

// ---------------------------------------------------------------------------------------------
// Copying and actions

void TVazCustomGlowButton::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TVazCustomGlowButton*>(Source);
    if (!S) return;
    SetAlign(S->Align());
    SetAction(S->Action());
    SetAnchors(S->Anchors());
    SetAntiAlias(S->FAntiAlias);
    SetAutoSize(S->FAutoSize);
    SetBorderStyle(S->FBorderStyle);
    SetCancel(S->FCancel);
    SetCaption(S->Caption());
    Constraints()->Assign(S->Constraints());
    SetDefault(S->FDefault);
    Font()->Assign(S->Font());
    SetImageIndex(S->FImageIndex);
    SetImages(S->FImages);
    SetDisabledImages(S->FDisabledImages);
    SetDisabledPicture(S->FIDisabledPicture.get());
    SetDragMode(S->DragMode());
    SetDragKind(S->DragKind());
    SetFocusType(S->FFocusType);
    SetHotImages(S->FHotImages);
    SetHotPicture(S->FIHotPicture.get());
    SetDownPicture(S->FIDownPicture.get());
    SetMarginVert(S->FMarginVert);
    SetMarginHorz(S->FMarginHorz);
    SetModalResult(S->FModalResult);
    SetNotes(S->FNotes.get());
    SetNotesFont(S->FNotesFont.get());
    SetOfficeHint(S->FOfficeHint.get());
    SetParentFont(S->ParentFont());
    SetPicture(S->FIPicture.get());
    SetPopupMenu(S->PopupMenu());
    SetPosition(S->FButtonPosition);
    SetInitRepeatPause(S->FInitRepeatPause);
    SetRepeatPause(S->FRepeatPause);
    SetRepeatClick(S->FRepeatClick);
    SetRounded(S->FRounded);
    SetShortCutHint(S->FShortCutHintText);
    SetShortCutHintPos(S->FShortCutHintPos);
    SetShowCaption(S->FShowCaption);
    SetShowDisabled(S->FShowDisabled);
    SetSpacing(S->FSpacing);
    SetTransparent(S->FTransparent);
    SetTrimming(S->FTrimming);
    SetWordWrap(S->FWordWrap);
    SetShowHint(S->ShowHint());
    SetParentShowHint(S->ParentShowHint());
    SetTabOrder(S->TabOrder());
    SetTabStop(S->TabStop());
    SetVisible(S->Visible());
    SetDown(S->FDownChecked);
}

TControlActionLinkClass TVazCustomGlowButton::GetActionLinkClass() { return MakeActionLink<TVazGlowButtonActionLink>; }

void TVazCustomGlowButton::ActionChange(TObject* Sender, bool CheckDefaults) {
    TCustomControl::ActionChange(Sender, CheckDefaults);
    auto* A = dynamic_cast<TCustomAction*>(Sender);
    if (!A) return;
    if (CheckDefaults || FGroupIndex == 0) SetGroupIndex(A->GroupIndex());
    SetImageIndex(A->ImageIndex());
    SetDown(A->Checked());
    if (FAutoSize && Parent() && HandleAllocated()) SizeToContent();
}

void TVazGlowButtonActionLink::AssignClient(TObject* AClient) {
    TControlActionLink::AssignClient(AClient);
    FClient = dynamic_cast<TVazCustomGlowButton*>(AClient);
}

bool TVazGlowButtonActionLink::IsCheckedLinked() {
    const bool Linked = TActionLink::IsCheckedLinked() && CustomAction()->Checked() == FClient->FDownChecked;
    FClient->FCheckLinked = Linked;
    return Linked;
}

bool TVazGlowButtonActionLink::IsGroupIndexLinked() {
    const bool Linked = TActionLink::IsGroupIndexLinked() && CustomAction()->GroupIndex() == FClient->FGroupIndex;
    FClient->FGroupIndexLinked = Linked;
    return Linked;
}

bool TVazGlowButtonActionLink::IsImageIndexLinked() {
    return TActionLink::IsImageIndexLinked() && CustomAction()->ImageIndex() == FImageIndex;
}

bool TVazGlowButtonActionLink::IsHelpLinked() {
    const TCustomAction* A = CustomAction();
    return A && A->HelpContext() == FClient->HelpContext() && A->HelpKeyword() == FClient->HelpKeyword() &&
           A->HelpType() == FClient->HelpType();
}

void TVazGlowButtonActionLink::SetChecked(bool Value) {
    if (IsCheckedLinked()) FClient->SetDown(Value);
}

void TVazGlowButtonActionLink::SetGroupIndex(Integer Value) {
    if (IsGroupIndexLinked()) FClient->SetGroupIndex(Value);
}

void TVazGlowButtonActionLink::SetImageIndex(Integer Value) {
    if (!IsGroupIndexLinked()) return;
    FImageIndex = Value;
    FClient->Invalidate();
    FClient->SetImageIndex(Value);
}

void TVazGlowButtonActionLink::SetHelpContext(THelpContext Value) {
    if (IsHelpLinked()) FClient->SetHelpContext(Value);
}

void TVazGlowButtonActionLink::SetHelpKeyword(const String& Value) {
    if (IsHelpLinked()) FClient->SetHelpKeyword(Value);
}

void TVazGlowButtonActionLink::SetHelpType(THelpType Value) {
    if (IsHelpLinked()) FClient->SetHelpType(Value);
}
