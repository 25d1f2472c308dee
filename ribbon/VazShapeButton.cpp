// The application button's behaviour: appearance, colours per look, sizing, mouse, keyboard,
// groups and actions.
#include "ribbon/VazShapeButton.h"

#include "graphics/VersionText.h"
#include "graphics/VazDWM.h"
#include "platform/rtl/SysUtils.h"
#include "ribbon/RibbonForm.h"
#include "ribbon/RibbonPager.h"
#include "toolbarlook/VazToolBarEnvironment.h"

namespace {

TColor LighterColor(TColor C, Integer P) {
    const TColor R = ColorToRGB(C);
    const auto L = [P](Byte X) { return Byte(X + MulDiv(255 - X, P, 100)); };
    return RGB(L(GetRValue(R)), L(GetGValue(R)), L(GetBValue(R)));
}

TColor DarkerColor(TColor C, Integer P) {
    const TColor R = ColorToRGB(C);
    const auto D = [P](Byte X) { return Byte(X - MulDiv(X, P, 100)); };
    return RGB(D(GetRValue(R)), D(GetGValue(R)), D(GetBValue(R)));
}

Integer ScaledByToolBar(Integer Value) { return Integer(Round(Value * Double(ToolBarDPIScale))); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Appearance

void TVazShapeButtonAppearance::Changed() {
    if (FOwner) FOwner->Invalidate();
}

void TVazShapeButtonAppearance::SetColor(TColor Value) {
    Store(FColor, Value);
    UpdateButtonColor(Value);
}

void TVazShapeButtonAppearance::SetPressedFace(TColor Value) {
    FColorDown = FColorDownTo = FColorDownMirror = FColorDownMirrorTo = Value;
    Changed();
}

void TVazShapeButtonAppearance::AssignColors(TPersistent* Source) {
    auto* S = dynamic_cast<TVazShapeButtonAppearance*>(Source);
    if (!S) return;
    using A = TVazShapeButtonAppearance;
    static constexpr TColor A::* Colors[] = {
        &A::FBorderColor, &A::FBorderColorHot, &A::FBorderColorDown, &A::FBorderColorDisabled, &A::FInnerBorderColor,
        &A::FInnerBorderColorHot, &A::FInnerBorderColorDown, &A::FInnerBorderColorDisabled, &A::FColor, &A::FColorTo,
        &A::FColorMirror, &A::FColorMirrorTo, &A::FColorHot, &A::FColorHotTo, &A::FColorHotMirror, &A::FColorHotMirrorTo,
        &A::FColorDown, &A::FColorDownTo, &A::FColorDownMirror, &A::FColorDownMirrorTo, &A::FColorDisabled,
        &A::FColorDisabledTo, &A::FColorDisabledMirror, &A::FColorDisabledMirrorTo, &A::FMenuShapeColor,
        &A::FMenuShapeColorHot, &A::FMenuShapeColorDown, &A::FMenuShapeColorDisabled};
    for (TColor A::* Color : Colors) this->*Color = S->*Color;
    if (FOwner) FOwner->Invalidate();
}

// A flat look that is on stays: its face is the tones', whichever came first.
void TVazShapeButtonAppearance::UpdateButtonColor(TColor AColor) {
    if (!FOwner || !FOwner->FUseGlobalColor) return;
    FShape = TVazButtonShape::bsRectangle;
    FBorderColor = DarkerColor(AColor, 40);
    FInnerBorderColor = LighterColor(AColor, 40);
    FColor = LighterColor(AColor, 30);
    FColorTo = LighterColor(AColor, 10);
    FColorMirror = FColorMirrorTo = AColor;
    FBorderColorHot = LighterColor(FBorderColor, 10);
    FInnerBorderColorHot = LighterColor(FInnerBorderColor, 10);
    FColorHot = LighterColor(FColor, 10);
    FColorHotTo = LighterColor(FColorTo, 10);
    FColorHotMirror = LighterColor(FColorMirror, 10);
    FColorHotMirrorTo = LighterColor(FColorMirrorTo, 10);
    FBorderColorDown = FBorderColor;
    FInnerBorderColorDown = FInnerBorderColor;
    FColorDown = FColor;
    FColorDownTo = FColorTo;
    FColorDownMirror = FColorMirror;
    FColorDownMirrorTo = FColorMirrorTo;
    if (FOwner->FOffice2013 && FOwner->FMetroAppearance) {
        FBorderColorDown = FOwner->FMetroAppearance->FColorDown;
        SetPressedFace(FBorderColorDown);
    }
    FOwner->ForEachFrameStyle([AColor](IWinStyle* S) { S->SetButtonColor(AColor); });
    FOwner->Invalidate();
}

// ---------------------------------------------------------------------------------------------
// Action link

bool TVazShapeButtonActionLink::IsCheckedLinked() {
    auto* A = CustomAction();
    auto* B = dynamic_cast<TVazCustomShapeButton*>(FClient);
    return A && B && A->Checked() == B->Down();
}

bool TVazShapeButtonActionLink::IsGroupIndexLinked() {
    auto* A = CustomAction();
    auto* B = dynamic_cast<TVazCustomShapeButton*>(FClient);
    return A && B && A->GroupIndex() == B->GroupIndex();
}

void TVazShapeButtonActionLink::SetChecked(bool Value) {
    if (IsCheckedLinked()) static_cast<TVazCustomShapeButton*>(FClient)->SetDown(Value);
}

void TVazShapeButtonActionLink::SetGroupIndex(Integer Value) {
    if (IsGroupIndexLinked()) static_cast<TVazCustomShapeButton*>(FClient)->SetGroupIndex(Value);
}

// ---------------------------------------------------------------------------------------------
// The button

TVazCustomShapeButton::TVazCustomShapeButton(TComponent* AOwner)
    : TCustomControl(AOwner),
      FOfficeHint(std::make_unique<TVazHintInfo>()),
      FIPictureDown(std::make_unique<TGDIPPicture>()),
      FIPictureDisabled(std::make_unique<TGDIPPicture>()),
      FIPicture(std::make_unique<TGDIPPicture>()),
      FIPictureHot(std::make_unique<TGDIPPicture>()),
      FAppearance(std::make_unique<TVazShapeButtonAppearance>(this)) {
    using enum TControlStyleItem;
    SetControlStyle(ControlStyle() + TControlStyle{csCaptureMouse, csClickEvents, csDoubleClicks});
    FIsAeroVista = IsComCtl32V6() && IsVistaOrLater() && StyleServicesEnabled() && IsCompositionActive() &&
                   !ComponentState().Contains(TComponentStateItem::csDesigning);
    FIPicture->OnChange = [this](TObject*) { Invalidate(); };
    FIPictureDisabled->OnChange = [this](TObject*) { Invalidate(); };
    SetBounds(0, 0, 23, 22);
    SetParentFont(true);
    Font()->SetName("Tahoma");
    FUnHotTimer = new TTimer(this);
    FUnHotTimer->SetEnabled(false);
    FUnHotTimer->SetInterval(1);
    FUnHotTimer->OnTimer = [this](TObject*) { UnHotTimerTick(); };
    SetShowHint(false);
    if (FIsAeroVista) {
        SetControlStyle(ControlStyle() + TControlStyle{csParentBackground});
        FRefGlowButton = new TVazGlowButton(this);
        FRefGlowButton->SetParent(this);
        FRefGlowButton->SetBounds(1, 1, 1, 1);
        FRefGlowButton->SetTransparent(true);
        FRefGlowButton->SetTabStop(false);
    }
    SetDoubleBuffered(!FIsAeroVista);
    FShowMenuTimer = new TTimer(this);
    FShowMenuTimer->SetEnabled(false);
    FShowMenuTimer->SetInterval(ShowMenuDelay);
    FShowMenuTimer->OnTimer = [this](TObject*) { ShowMenuTimerTick(); };
}

// The frame window goes with the button; the user's frame goes back where it was, not with it.
TVazCustomShapeButton::~TVazCustomShapeButton() {
    if (FVazPreviewMenu) {
        FVazPreviewMenu->OnDrawButtonFrameTop = nullptr;
        FVazPreviewMenu->FOnPreviewHide = nullptr;
    }
    if (FMenuFrame && FMenuFrame->Visible()) FMenuFrame->Hide();
    HandFrameBack();
}

void TVazCustomShapeButton::HandFrameBack() {
    if (FFrame && FMenuFrame && FFrame->Parent() == FMenuFrame) FFrame->SetParent(FFrameParent);
}

String TVazCustomShapeButton::Version() const { return PackedVersionText(Cardinal(GetVersionNr())); }

void TVazCustomShapeButton::SetAppearance(TVazShapeButtonAppearance* Value) {
    FAppearance->AssignColors(Value);
    Invalidate();
}

void TVazCustomShapeButton::SetAntiAlias(TAntiAlias Value) {
    FAntiAlias = Value;
    Invalidate();
}

void TVazCustomShapeButton::SetLayout(TShapeButtonLayout Value) {
    FLayout = Value;
    Invalidate();
}

void TVazCustomShapeButton::SetShowDropPicture(bool Value) {
    FShowDropPicture = Value;
    Invalidate();
}

void TVazCustomShapeButton::SetStyle(TVazToolButtonStyle Value) {
    FStyle = Value;
    Invalidate();
}

void TVazCustomShapeButton::SetTextAlignment(TAlignment Value) {
    FTextAlignment = Value;
    Invalidate();
}

void TVazCustomShapeButton::SetTransparent(bool Value) {
    FTransparent = Value;
    Invalidate();
}

void TVazCustomShapeButton::SetUseGlobalColor(bool Value) {
    FUseGlobalColor = Value;
    if (Value) FAppearance->UpdateButtonColor(FAppearance->Color());
    Invalidate();
}

// A frame the button shows is watched: it may go before the button.
void TVazCustomShapeButton::SetFrame(TCustomFrame* Value) {
    if (Value == FFrame) return;
    if (FFrame) {
        HandFrameBack();
        FFrame->RemoveFreeNotification(this);
        if (!Value) FFrame->SetVisible(true);
    }
    FFrame = Value;
    if (FFrame) {
        FFrameParent = FFrame->Parent();
        FFrame->FreeNotification(this);
        FFrame->SetVisible(false);
    }
}

void TVazCustomShapeButton::SetVazPreviewMenu(TVazPreviewMenu* Value) {
    if (Value == FVazPreviewMenu) return;
    if (FVazPreviewMenu) {
        FVazPreviewMenu->OnDrawButtonFrameTop = nullptr;
        FVazPreviewMenu->FOnPreviewHide = nullptr;
        FVazPreviewMenu->RemoveFreeNotification(this);
    }
    FVazPreviewMenu = Value;
    if (FVazPreviewMenu) {
        FVazPreviewMenu->FreeNotification(this);
        HookMenuEvents();
    }
}

void TVazCustomShapeButton::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) return;
    if (AComponent == FVazPreviewMenu) FVazPreviewMenu = nullptr;
    if (AComponent == FFrame) FFrame = nullptr;
    if (AComponent == FMenuFrame) FMenuFrame = nullptr;
}

void TVazCustomShapeButton::Loaded() {
    TCustomControl::Loaded();
    if (FInitialDown) SetDown(true);
    TakeRibbonWidth();
}

// The ribbon width comes from the width the button was given, once: a look that sizes the
// button before it has loaded takes it first.
void TVazCustomShapeButton::TakeRibbonWidth() {
    if (FTBSizeTaken) return;
    FTBSize = Integer(Round(Width() / Double(ToolBarDPIScale)));
    FTBSizeTaken = true;
}

bool TVazCustomShapeButton::Loading() const { return ComponentState().Contains(TComponentStateItem::csLoading); }

void TVazCustomShapeButton::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    FMenuShapeInvalid = true;
}

// A default button answers Enter from the start, before any focus change tells it.
void TVazCustomShapeButton::CreateWnd() {
    TCustomControl::CreateWnd();
    FActive = FDefault;
}

// Glass needs the ribbon form as the pager's parent.
void TVazCustomShapeButton::SetParent(TWinControl* AParent) {
    TCustomControl::SetParent(AParent);
    if (AParent && !dynamic_cast<TVazToolBarForm*>(AParent->Parent()) && FIsAeroVista) SetAeroVista(false);
}

TVazToolBarPager* TVazCustomShapeButton::PagerParent() const { return dynamic_cast<TVazToolBarPager*>(Parent()); }

Integer TVazCustomShapeButton::TabHeight() {
    TVazToolBarPager* Pager = PagerParent();
    return Pager ? Pager->DefTabHeight() : 26;
}

Integer TVazCustomShapeButton::GetTopOffset() {
    TVazToolBarPager* Pager = PagerParent();
    if (!Pager) return 0;
    if (GetScenicRibbonFlag() || GetWin10Flag()) return Pager->GetTabsRect().Top - 4;
    return 6;
}

// ---------------------------------------------------------------------------------------------
// Looks

void TVazCustomShapeButton::SetComponentStyleAndAppColor(TVexonStyle, TColor AAppColor) {
    if (AAppColor == clNone) return;
    FUseGlobalColor = true;
    FAppearance->UpdateButtonColor(AAppColor);
    FUseGlobalColor = false;
}

void TVazCustomShapeButton::InitializeColors() {
    TVazShapeButtonAppearance& A = *FAppearance;
    if (!GetScenicRibbonFlag()) {
        A.FBorderColor = A.FBorderColorHot = A.FBorderColorDown = A.FBorderColorDisabled = 0xFFFFFF;
        A.FInnerBorderColor = A.FInnerBorderColorHot = A.FInnerBorderColorDown = 0x808080;
        A.FColor = 0xC5A998;
        A.FColorTo = 0xEFE9E4;
        A.FColorHot = A.FColorHotTo = 0xDBDBDB;
        A.FColorDown = A.FColorDownTo = 0xA3A3A3;
        A.FColorDisabled = A.FColorDisabledTo = 0x808080;
        Invalidate();
        return;
    }
    const TVazShapeButtonAppearance Defaults(nullptr);
    A.AssignColors(const_cast<TVazShapeButtonAppearance*>(&Defaults));
    if (GetGlassFlag()) {
        A.FBorderColor = A.FBorderColorDown = 0xA1481F;
        A.FInnerBorderColor = A.FInnerBorderColorDown = 0xE58744;
        A.FColor = A.FColorDown = 0xDA7D3E;
        A.FColorTo = A.FColorDownTo = 0xB26028;
        A.FInnerBorderColorHot = 0xF3A155;
        A.FColorHot = 0xDD7E43;
        A.FColorHotTo = 0xBC6732;
    } else {
        A.FMenuShapeColor = A.FMenuShapeColorHot = A.FMenuShapeColorDown = A.FMenuShapeColorDisabled = 0xFFFFFF;
    }
    const TColor Color = A.FColor;
    ForEachFrameStyle([Color](IWinStyle* S) { S->SetButtonColor(Color); });
    Invalidate();
}

void TVazCustomShapeButton::InitializeStyle() {
    if (Loading()) TakeRibbonWidth();
    if (ComponentState().Contains(TComponentStateItem::csDesigning) && !Loading()) InitializeColors();
    if (GetScenicRibbonFlag()) {
        FAppearance->FShape = TVazButtonShape::bsRectangle;
        SetBounds(0, GetTopOffset() + 3, ScaledByToolBar(FTBSize), TabHeight() - 2);
    } else {
        if (FAppearance->FShape == TVazButtonShape::bsRectangle) FAppearance->FShape = TVazButtonShape::bsOrb;
        FAppearance->FShowMenuShape = false;
        if (!FIPicture->Empty() && FIPicture->Width() >= 1 && FIPicture->Height() >= 1 &&
            FAppearance->FShape == TVazButtonShape::bsCustom) {
            const TSize Size = DrawnSize(FIPicture.get());
            SetBounds(5, 6, Size.cx, Size.cy);
        } else
            SetBounds(5, 6, ScaledByToolBar(45), ScaledByToolBar(45));
    }
    Invalidate();
}

void TVazCustomShapeButton::ChangeStyle(bool AWin7, Integer AStyle) {
    InitializeStyle();
    if (AWin7) SetBounds(0, GetTopOffset() + 3, ScaledByToolBar(FTBSize), TabHeight() - 2);
    else SetBounds(5, 6, ScaledByToolBar(45), ScaledByToolBar(45));
    Invalidate();
    if (FVazPreviewMenu) FVazPreviewMenu->ChangeStyle(AWin7, AStyle);
    ForEachFrameStyle([AWin7, AStyle](IWinStyle* S) { S->ChangeStyle(AWin7, AStyle); });
}

void TVazCustomShapeButton::ForEachFrameStyle(const std::function<void(IWinStyle*)>& Action) {
    if (!FFrame) return;
    for (Integer I = 0; I < FFrame->ControlCount(); ++I)
        if (auto* S = dynamic_cast<IWinStyle*>(FFrame->Controls(I))) Action(S);
}

// ---------------------------------------------------------------------------------------------
// Mouse and keyboard

void TVazCustomShapeButton::MouseEnter() {
    if (ComponentState().Contains(TComponentStateItem::csDesigning)) return;
    FMouseInControl = true;
    if (Enabled()) {
        Invalidate();
        if (TVazToolBarPager* Pager = PagerParent()) Pager->ShapeButtonRefreshed();
    }
    FUnHotTimer->SetEnabled(true);
    if (OnMouseEnter) OnMouseEnter(this);
}

void TVazCustomShapeButton::MouseLeave() {
    if (ComponentState().Contains(TComponentStateItem::csDesigning)) return;
    FUnHotTimer->SetEnabled(false);
    FMouseInControl = false;
    if (Enabled()) {
        Invalidate();
        if (TVazToolBarPager* Pager = PagerParent()) Pager->ShapeButtonRefreshed();
    }
    if (OnMouseLeave) OnMouseLeave(this);
}

void TVazCustomShapeButton::UnHotTimerTick() {
    POINT P;
    GetCursorPos(&P);
    const TRect R = ClientRect();
    if (HandleAllocated() && PtInRect(&R, ScreenToClient(P))) return;
    FUnHotTimer->SetEnabled(false);
    FMouseInControl = false;
    if (Enabled()) Invalidate();
}

void TVazCustomShapeButton::CheckMouseInControl() {
    POINT P;
    GetCursorPos(&P);
    if (FindDragTarget(P, true) == this) Perform(CM_MOUSEENTER, 0, 0);
    else Perform(CM_MOUSELEAVE, 0, 0);
}

void TVazCustomShapeButton::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != TMouseButton::mbLeft || !Enabled() || ComponentState().Contains(TComponentStateItem::csDesigning))
        return;
    FMouseDownInControl = true;
    if (!FDown || FStyle == TVazToolButtonStyle::tasCheck) {
        FState = TVazButtonState::absDown;
        Invalidate();
    }
    FDragging = true;
}

void TVazCustomShapeButton::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    if (FDragging) {
        const bool Inside = X >= 0 && X < ClientWidth() && Y >= 0 && Y <= ClientHeight();
        TVazButtonState New = FDown ? TVazButtonState::absExclusive
                              : Inside ? TVazButtonState::absDown
                                       : TVazButtonState::absUp;
        if (FDown && FStyle == TVazToolButtonStyle::tasCheck) New = TVazButtonState::absDown;
        if (New != FState) {
            FState = New;
            Invalidate();
        }
    } else if (!FMouseInControl) {
        CheckMouseInControl();
    }
}

void TVazCustomShapeButton::LeftButtonUp(TMessage& Message) {
    FMouseDownInControl = false;
    Invalidate();
    if (!FDragging) return;
    FDragging = false;
    const TPoint P = MessagePos(Message);
    const bool Inside = P.X >= 0 && P.X < ClientWidth() && P.Y >= 0 && P.Y <= ClientHeight();
    if (FGroupIndex != 0) {
        if (Inside) SetDown(!FDown);
        else if (FDown) FState = TVazButtonState::absExclusive;
    } else {
        FState = TVazButtonState::absUp;
        FMouseInControl = false;
        if (FStyle == TVazToolButtonStyle::tasCheck && !Action() && Inside) SetDown(!FDown);
    }
    Invalidate();
    CheckMouseInControl();
}

void TVazCustomShapeButton::KeyPress(char& Key) {
    TCustomControl::KeyPress(Key);
    if ((Key == ' ' || Key == '\r') && OnClick) OnClick(this);
}

void TVazCustomShapeButton::Click() {
    if (!FInternalClick) TCustomControl::Click();
    const bool Destroying = ComponentState().Contains(TComponentStateItem::csDestroying);
    const bool Designing = ComponentState().Contains(TComponentStateItem::csDesigning);
    if ((FVazPreviewMenu || FFrame) && Enabled() && !Destroying && !Designing)
        StartOpening(FShortCutHint && FShortCutHint->Visible() && !FInternalClick);
}

void TVazCustomShapeButton::DialogKey(TMessage& Message) {
    const Word Key = Word(Message.WParam);
    const bool NoShift = KeyDataToShiftState(Message.LParam).Empty();
    if (!(((Key == VK_RETURN && FActive) || (Key == VK_ESCAPE && FCancel)) && NoShift && CanFocus())) return;
    FDown = true;
    Repaint();
    Click();
    if (FGroupIndex == 0) FState = TVazButtonState::absUp;
    FDown = false;
    Repaint();
    Message.Result = 1;
}

void TVazCustomShapeButton::FocusChanged(TMessage& Message) {
    UpdateActive(reinterpret_cast<TObject*>(Message.LParam));
    Invalidate();
}

void TVazCustomShapeButton::UpdateActive(TObject* Focused) {
    FActive = dynamic_cast<TVazShapeButton*>(Focused) ? Focused == this : FDefault;
}

void TVazCustomShapeButton::SetDefault(bool Value) {
    FDefault = Value;
    if (!HandleAllocated()) return;
    TCustomForm* Form = GetParentForm(this);
    UpdateActive(Form ? Form->ActiveControl() : nullptr);
}

// ---------------------------------------------------------------------------------------------
// Down and groups

void TVazCustomShapeButton::SetDown(bool Value) {
    if (Loading()) {
        FInitialDown = Value;
        return;
    }
    if (FStyle == TVazToolButtonStyle::tasCheck) {
        FDown = Value;
        FState = Value ? TVazButtonState::absDown : TVazButtonState::absUp;
        Invalidate();
        return;
    }
    if (FGroupIndex == 0) Value = false;
    if (Value == FDown || (FDown && !Value && !FAllowAllUp)) return;
    FDown = Value;
    if (Value) {
        if (FState == TVazButtonState::absUp) Invalidate();
        FState = TVazButtonState::absExclusive;
        BroadcastGroupDown();
    } else {
        FState = TVazButtonState::absUp;
        Invalidate();
    }
}

void TVazCustomShapeButton::SetGroupIndex(Integer Value) {
    FGroupIndex = Value;
    BroadcastGroupDown();
}

void TVazCustomShapeButton::SetAllowAllUp(bool Value) {
    FAllowAllUp = Value;
    BroadcastGroupDown();
}

void TVazCustomShapeButton::BroadcastGroupDown() {
    if (FGroupIndex == 0 || !Parent()) return;
    TMessage Message{CM_BUTTONPRESSED, WPARAM(FGroupIndex), LPARAM(this), 0};
    Parent()->Broadcast(Message);
}

void TVazCustomShapeButton::ButtonPressed(TMessage& Message) {
    auto* Sender = reinterpret_cast<TVazCustomShapeButton*>(Message.LParam);
    if (Integer(Message.WParam) != FGroupIndex || Sender == this) return;
    if (Sender->FDown && FDown) {
        FDown = false;
        FState = TVazButtonState::absUp;
        if (auto* A = dynamic_cast<TCustomAction*>(Action())) A->SetChecked(false);
        Invalidate();
    }
    FAllowAllUp = Sender->FAllowAllUp;
}

void TVazCustomShapeButton::ActionChange(TObject* Sender, bool CheckDefaults) {
    TCustomControl::ActionChange(Sender, CheckDefaults);
    auto* A = dynamic_cast<TCustomAction*>(Sender);
    if (A && (CheckDefaults || FGroupIndex == 0)) FGroupIndex = A->GroupIndex();
}

TControlActionLinkClass TVazCustomShapeButton::GetActionLinkClass() { return MakeActionLink<TVazShapeButtonActionLink>; }

// ---------------------------------------------------------------------------------------------
// Messages

void TVazCustomShapeButton::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_LBUTTONDBLCLK:
            FCanShowMenu = FMenuBeingShown = false;
            FShowMenuTimer->SetEnabled(false);
            TCustomControl::Dispatch(Message);
            // The second release of a double click is no click.
            SetControlState(ControlState() - TControlState{TControlStateItem::csClicked});
            FMouseDownInControl = false;
            return;
        case WM_LBUTTONUP:
            if (!ComponentState().Contains(TComponentStateItem::csDesigning)) LeftButtonUp(Message);
            break;
        case WM_KEYDOWN:
            if (Message.WParam == VK_RETURN || Message.WParam == VK_SPACE) {
                if (!FDown || FStyle == TVazToolButtonStyle::tasCheck) {
                    FState = TVazButtonState::absDown;
                    Invalidate();
                }
                FInternalClick = true;
                Click();
                FInternalClick = false;
            }
            break;
        case CM_MOUSEENTER: MouseEnter(); break;
        case CM_MOUSELEAVE: MouseLeave(); break;
        case CM_DIALOGKEY:
            DialogKey(Message);
            if (Message.Result) return;
            break;
        case CM_FOCUSCHANGED: FocusChanged(Message); break;
        case CM_BUTTONPRESSED: ButtonPressed(Message); break;
        case CM_ENABLEDCHANGED: Invalidate(); break;
        default:
            if (HandleRibbonMessage(Message)) return;
            break;
    }
    TCustomControl::Dispatch(Message);
    if (Message.Msg == WM_SETTEXT) Invalidate();
}
