#include <cmath>

#include "platform/forms/ActnList.h"
#include "platform/forms/ImgList.h"
#include "platform/forms/Menus.h"
#include "toolbarlook/VazMenus.h"
#include "toolbarlook/VazToolBarDraw.h"
#include "toolbars/VazOptionSelector.h"
#include "toolbars/VazRibbonSeam.h"

using enum TControlStyleItem;

// ---------------------------------------------------------------------------------------------
// Item base

void TVazCustomToolBarControl::SetVazToolBar(TVazCustomToolBar* Value) {
    if (Value == FVazToolBar) return;
    SetParent(Value);
    if (Value && FVazToolBar != Value) throw Exception("VazToolBar not set");
}

void TVazCustomToolBarControl::SetPosition(TDockAlign Value) { FPosition = Value; }

void TVazCustomToolBarControl::ReadState(TReader* Reader) {
    TGraphicControl::ReadState(Reader);
    if (auto* Quick = dynamic_cast<TCustomRibbonQuickAccessBar*>(Reader->Parent())) {
        FVazQuickAccessToolBar = Quick;
        AdjustSize();
    }
}

void TVazToolBarButtonDrawPosition::Assign(TPersistent* Source) {
    auto* From = dynamic_cast<TVazToolBarButtonDrawPosition*>(Source);
    if (!From) return TPersistent::Assign(Source);
    FEnabled = From->FEnabled;
    FTextX = From->FTextX, FTextY = From->FTextY, FImageX = From->FImageX, FImageY = From->FImageY;
}

// ---------------------------------------------------------------------------------------------
// Button

TVazCustomToolBarButton::TVazCustomToolBarButton(TComponent* AOwner) : TVazCustomToolBarControl(AOwner) {
    for (auto* Bitmap : {&FGlyph, &FGlyphHot, &FGlyphDown, &FGlyphDisabled, &FGlyphChecked, &FGlyphShade})
        *Bitmap = std::make_unique<TBitmap>();
    FGlyph->OnChange = [this](TObject*) {
        AdjustSize();
        Invalidate();
    };
    FDrawPosition = std::make_unique<TVazToolBarButtonDrawPosition>();
    FDrawPosition->OnChange = [this](TObject*) { Invalidate(); };
    SetBounds(0, 0, 22, 23);
    FControlStyle = TControlStyle{csCaptureMouse, csDoubleClicks};
    SetParentFont(true);
    FAppearance = std::make_unique<VazToolBar::TButtonAppearance>();
    FAppearance->OnChange = [this](TObject*) { Invalidate(); };
    SetAutoSize(true);
    for (auto* Picture : {&FPicture, &FPictureDisabled}) {
        *Picture = std::make_unique<TPicture>();
        (*Picture)->OnChange = [this](TObject*) {
            AdjustSize();
            Invalidate();
        };
    }
    FOfficeHint = std::make_unique<TVazHintInfo>();
    FUnHotTimer = std::make_unique<TTimer>(nullptr);
    FUnHotTimer->SetEnabled(false);
    FUnHotTimer->SetInterval(1);
    FUnHotTimer->SetOnTimer([this](TObject*) { HoverTick(); });
}

TVazCustomToolBarButton::~TVazCustomToolBarButton() = default;

void TVazCustomToolBarButton::SetPosition(TDockAlign Value) {
    if (Value == FPosition) return;
    FPosition = Value;
    AdjustSize();
    Invalidate();
}

Integer TVazCustomToolBarButton::Index() const { return FVazToolBar ? FVazToolBar->IndexOfToolBarControl(const_cast<TVazCustomToolBarButton*>(this)) : -1; }

void TVazCustomToolBarButton::SetAllowAllUp(bool Value) {
    if (Value == FAllowAllUp) return;
    FAllowAllUp = Value;
    BroadcastGroup();
}

void TVazCustomToolBarButton::SetGroupIndex(Integer Value) {
    if (Value == FGroupIndex) return;
    FGroupIndex = Value;
    BroadcastGroup();
}

void TVazCustomToolBarButton::SetDropDownMenu(TVazPopupMenu* Value) {
    FDropDownMenu = Value;
    if (Value) Value->FreeNotification(this);
}

void TVazCustomToolBarButton::SetImageIndex(Integer Value) {
    if (Value == FImageIndex) return;
    FImageIndex = Value;
    if (FShaded) GenerateShade();
    AdjustSize();
    Invalidate();
}

void TVazCustomToolBarButton::SetShaded(bool Value) {
    FShaded = Value;
    if (Value && !ComponentState().Contains(TComponentStateItem::csLoading)) GenerateShade();
}

void TVazCustomToolBarButton::SetShowCaption(bool Value) {
    FShowCaption = Value;
    AdjustSize();
    Invalidate();
}

// An empty GlyphDisabled gets a grey copy of the glyph: g = 96 + average / 2, so 96 .. 223.
void TVazCustomToolBarButton::SetGlyph(TBitmap* Value) {
    FGlyph->Assign(Value);
    if (FGlyphDisabled->Empty() && !FGlyph->Empty()) {
        FGlyphDisabled->Assign(FGlyph.get());
        TCanvas* C = FGlyphDisabled->Canvas();
        for (Integer X = 0; X < FGlyphDisabled->Width(); ++X)
            for (Integer Y = 0; Y < FGlyphDisabled->Height(); ++Y) {
                const TColor P = C->Pixels(X, Y);
                const Integer G = 96 + ((GetRValue(P) + GetGValue(P) + GetBValue(P)) / 3) / 2;
                C->SetPixels(X, Y, TColor(RGB(G, G, G)));
            }
    }
    Invalidate();
}

void TVazCustomToolBarButton::SetPicture(TPicture* Value) {
    FPicture->Assign(Value);
    Invalidate();
}

void TVazCustomToolBarButton::SetPictureDisabled(TPicture* Value) {
    FPictureDisabled->Assign(Value);
    Invalidate();
}

void TVazCustomToolBarButton::SetDown(bool Value) {
    if (ComponentState().Contains(TComponentStateItem::csLoading)) FInitialDown = Value;
    if (FGroupIndex == 0 && FStyle == TVazToolButtonStyle::tasButton) Value = false;
    if (FStyle == TVazToolButtonStyle::tasCheck) {
        FDown = Value;
        FState = Value ? TVazButtonState::absDown : TVazButtonState::absUp;
        Invalidate();
        return;
    }
    if (Value == FDown || (FDown && !FAllowAllUp)) return;
    FDown = Value;
    FState = Value ? TVazButtonState::absExclusive : TVazButtonState::absUp;
    Invalidate();
    if (Value) BroadcastGroup();
}

// The group's other members hear of a press: those on the parent, and those that moved to the
// toolbar's option drop-down or back onto the toolbar.
void TVazCustomToolBarButton::BroadcastGroup() {
    if (FGroupIndex == 0 || !Parent()) return;
    TMessage Msg{CM_BUTTONPRESSED, WPARAM(FGroupIndex), LPARAM(this), 0};
    Parent()->Broadcast(Msg);
    if (FVazToolBar && Parent() != FVazToolBar) FVazToolBar->Broadcast(Msg);
    else if (FVazToolBar && FVazToolBar->OptionPanel()) FVazToolBar->OptionPanel()->Broadcast(Msg);
    else if (FVazQuickAccessToolBar) FVazQuickAccessToolBar->Broadcast(Msg);
}

void TVazCustomToolBarButton::ButtonPressed(TMessage& Message) {
    if (Message.WParam != WPARAM(FGroupIndex)) return;
    // Other controls may use the message: only buttons count.
    auto* Sender = dynamic_cast<TVazCustomToolBarButton*>(reinterpret_cast<TObject*>(Message.LParam));
    if (!Sender || Sender == this) return;
    if (Sender->FDown && FDown) {
        FDown = false;
        FState = TVazButtonState::absUp;
        if (auto* A = dynamic_cast<TCustomAction*>(Action())) A->SetChecked(false);
        Invalidate();
    }
    FAllowAllUp = Sender->FAllowAllUp;
}

void TVazCustomToolBarButton::SetHot(bool Value) {
    const bool Old = FHot;
    FHot = Value && FState == TVazButtonState::absUp && (FVazToolBar || FVazQuickAccessToolBar);
    if (FHot == Old) return;
    if (IsMenuButton() && FVazToolBar) FVazToolBar->MenuButtonHotChanged(this);
    Invalidate();
}

void TVazCustomToolBarButton::ResetHoverState() {
    FMouseDownInControl = false;
    FMouseInControl = false;
    FState = TVazButtonState::absUp;
    Invalidate();
}

void TVazCustomToolBarButton::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case CM_BUTTONPRESSED: return ButtonPressed(Message);
        case CM_MOUSEENTER:
            TVazCustomToolBarControl::Dispatch(Message);
            return MouseEntered();
        case CM_MOUSELEAVE:
            TVazCustomToolBarControl::Dispatch(Message);
            return MouseLeft();
        case CM_TEXTCHANGED:
            TVazCustomToolBarControl::Dispatch(Message);
            AdjustSize();
            return Invalidate();
        case CM_HINTSHOW:
            TVazCustomToolBarControl::Dispatch(Message);
            if (!Enabled()) reinterpret_cast<THintInfo*>(Message.LParam)->HintStr.clear();
            return;
        default: TVazCustomToolBarControl::Dispatch(Message);
    }
}

void TVazCustomToolBarButton::MouseEntered() {
    if (ComponentState().Contains(TComponentStateItem::csDesigning)) return;
    FMouseInControl = true;
    if (Enabled()) SetHot(true);
    FUnHotTimer->SetEnabled(true);
}

void TVazCustomToolBarButton::MouseLeft() {
    if (ComponentState().Contains(TComponentStateItem::csDesigning)) return;
    LeaveHover();
}

void TVazCustomToolBarButton::LeaveHover() {
    FUnHotTimer->SetEnabled(false);
    FMouseInControl = false;
    SetHot(false);
    if (Enabled()) Invalidate();
}

void TVazCustomToolBarButton::HoverTick() {
    POINT P;
    GetCursorPos(&P);
    const TPoint C = ScreenToClient(P);
    const TRect R = ClientRect();
    // A menu button whose menu is open under it gives its hover up too.
    const bool MenuOpen = IsMenuButton() && FDropDownButton && FMenuSel && FDropDownMenu;
    if (PtInRect(&R, C) && !MenuOpen) return;
    LeaveHover();
}

void TVazCustomToolBarButton::RecheckHover() {
    if (!Enabled()) return;
    POINT P;
    GetCursorPos(&P);
    TMessage Msg{FindDragTarget(P, true) == this ? CM_MOUSEENTER : CM_MOUSELEAVE, 0, 0, 0};
    Dispatch(Msg);
}

bool TVazCustomToolBarButton::InArrowPart(Integer X, Integer Y) const {
    return Rotated() ? Y > Height() - 14 : X > Width() - 14;
}

void TVazCustomToolBarButton::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TVazCustomToolBarControl::MouseDown(Button, Shift, X, Y);
    if (Button != TMouseButton::mbLeft || !Enabled() || ComponentState().Contains(TComponentStateItem::csDesigning)) return;
    FMouseDownInControl = true;
    if (IsMenuPress()) return MenuButtonPress();
    if (!FDropDownButton || (FDropDownSplit && !InArrowPart(X, Y))) {
        if (!FDown || FStyle == TVazToolButtonStyle::tasCheck) {
            FState = TVazButtonState::absDown;
            Invalidate();
        }
        FDragging = true;
        return;
    }
    FState = TVazButtonState::absUp;
    FMouseInControl = false;
    FMouseDownInControl = false;
    Invalidate();
    if (OnDropDown) OnDropDown(this);
    if (FDropDownMenu) {
        if (FStyle == TVazToolButtonStyle::tasButton) FDown = false;
        if (TCustomVazToolBarStyler* S = OwnerStyler()) FDropDownMenu->SetMenuStyler(S->CurrentVazMenuStyler());
        const TPoint P = Parent()->ClientToScreen({Left(), Top() + Height()});
        FDropDownMenu->Popup(P.X, P.Y);
    }
    Invalidate();
}

void TVazCustomToolBarButton::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    TVazCustomToolBarControl::MouseMove(Shift, X, Y);
    if (ComponentState().Contains(TComponentStateItem::csDesigning)) return;
    if (FDragging) {
        TVazButtonState New = FDown ? TVazButtonState::absExclusive : Inside(X, Y) ? TVazButtonState::absDown : TVazButtonState::absUp;
        if (FStyle == TVazToolButtonStyle::tasCheck && FDown) New = TVazButtonState::absDown;
        if (New != FState) {
            FState = New;
            Invalidate();
        }
    } else if (!FMouseInControl) {
        RecheckHover();
    }
}

void TVazCustomToolBarButton::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TVazCustomToolBarControl::MouseUp(Button, Shift, X, Y);
    FMenuBeingClosed = false;
    FMenuDisplayed = false;
    if (ComponentState().Contains(TComponentStateItem::csDesigning)) return;
    FMouseDownInControl = false;
    Invalidate();
    if (IsMenuPress() || !FDragging) return;
    FDragging = false;
    const bool In = Inside(X, Y);
    if (FGroupIndex != 0) {
        if (In) SetDown(!FDown);
        else if (FDown) FState = TVazButtonState::absExclusive;
    } else {
        FState = TVazButtonState::absUp;
        FMouseInControl = false;
        if (FStyle == TVazToolButtonStyle::tasCheck && In) {
            SetDown(!FDown);
            FState = TVazButtonState::absUp;
        }
    }
    Invalidate();
    if (In) Click();
    RecheckHover();
}

void TVazCustomToolBarButton::Click() {
    if (FVazToolBar) FVazToolBar->HideOptionWindow();
    else if (FVazQuickAccessToolBar) FVazQuickAccessToolBar->HideOverflowWindow();
    TVazCustomToolBarControl::Click();
    if (FVazToolBar) FVazToolBar->MoveUpInRUList(this);
}

// The press that closed this button's own menu only closes it; a synthetic press of menu-bar mode
// always opens.
void TVazCustomToolBarButton::MenuButtonPress() {
    Invalidate();
    const bool Dropped = FVazToolBar && FVazToolBar->MenuDropped();
    if ((!Dropped && !FMenuBeingClosed && !FMenuDisplayed) || FInternalClick) {
        FInternalClick = FInternalClick && FMenuItem && FMenuItem->Count() == 0;
        TFreeWatch Self(this);
        DoDropDown();
        if (!Self.Freed()) FInternalClick = false;
    } else {
        FMenuBeingClosed = false;
    }
}

void TVazCustomToolBarButton::DoDropDown() {
    if (!IsMenuButton()) return;
    FState = TVazButtonState::absDropDown;
    Invalidate();
    CheckMenuDropdown();
}

bool TVazCustomToolBarButton::CheckMenuDropdown() {
    if (ComponentState().Contains(TComponentStateItem::csDesigning) || !FVazToolBar) return false;
    if (!(FDropDownMenu && FDropDownMenu->AutoPopup()) && !FMenuItem) return false;
    FVazToolBar->DropDownButtonMenu(this);
    return true;
}

Integer TVazCustomToolBarButton::CountVisibleMenuItems() const {
    TMenuItem* Items = FDropDownMenu ? FDropDownMenu->Items() : FMenuItem;
    Integer Count = 0;
    for (Integer I = 0; Items && I < Items->Count(); ++I) Count += Items->Items(I)->Visible() ? 1 : 0;
    return Count;
}

void TVazCustomToolBarButton::LinkMenuItem(TMenuItem* Item) {
    if (Item) {
        if (Item != FMenuItem) Item->FreeNotification(this);
        SetAction(Item->Action());
        SetCaption(Item->Caption());
        SetDown(Item->Checked());
        SetEnabled(Item->Enabled());
        SetHint(Item->Hint());
        SetImageIndex(Item->ImageIndex());
        SetVisible(Item->Visible());
    }
    FMenuItem = Item;
}

void TVazCustomToolBarButton::Loaded() {
    TVazCustomToolBarControl::Loaded();
    if (FInitialDown != FDown) SetDown(FInitialDown);
    if (FShaded) GenerateShade();
    AdjustSize();
}

void TVazCustomToolBarButton::Notification(TComponent* AComponent, TOperation Operation) {
    TVazCustomToolBarControl::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove || ComponentState().Contains(TComponentStateItem::csDestroying)) return;
    if (AComponent == FDropDownMenu) FDropDownMenu = nullptr;
    if (AComponent == FMenuItem) LinkMenuItem(nullptr);
}

void TVazCustomToolBarButton::ActionChange(TObject* Sender, bool CheckDefaults) {
    TVazCustomToolBarControl::ActionChange(Sender, CheckDefaults);
    auto* A = dynamic_cast<TCustomAction*>(Sender);
    if (!A) return;
    if (CheckDefaults || FGroupIndex == 0) SetGroupIndex(A->GroupIndex());
    SetImageIndex(A->ImageIndex());
    SetDown(A->Checked());
}

TControlActionLinkClass TVazCustomToolBarButton::GetActionLinkClass() { return MakeActionLink<TVazToolBarButtonActionLink>; }

void TVazToolBarButtonActionLink::AssignClient(TObject* AClient) {
    TControlActionLink::AssignClient(AClient);
    FButton = dynamic_cast<TVazCustomToolBarButton*>(AClient);
    if (!FButton) throw Exception("Invalid class typecast");
}

bool TVazToolBarButtonActionLink::IsCheckedLinked() {
    return TControlActionLink::IsCheckedLinked() && CustomAction()->Checked() == FButton->Down();
}

bool TVazToolBarButtonActionLink::IsGroupIndexLinked() {
    return FButton && CustomAction() && CustomAction()->GroupIndex() == FButton->GroupIndex();
}

void TVazToolBarButtonActionLink::SetChecked(bool Value) {
    if (IsCheckedLinked()) FButton->SetDown(Value);
}

void TVazToolBarButtonActionLink::SetGroupIndex(Integer Value) {
    if (IsGroupIndexLinked()) FButton->SetGroupIndex(Value);
}

TCustomImageList* TVazCustomToolBarButton::OwnerImages() const {
    if (FVazToolBar) return FVazToolBar->Images();
    return FVazQuickAccessToolBar ? FVazQuickAccessToolBar->Images() : nullptr;
}

TCustomImageList* TVazCustomToolBarButton::OwnerDisabledImages() const {
    if (FVazToolBar) return FVazToolBar->DisabledImages();
    return FVazQuickAccessToolBar ? FVazQuickAccessToolBar->DisabledImages() : nullptr;
}

bool TVazCustomToolBarButton::OnGlass() const { return FVazQuickAccessToolBar && FVazQuickAccessToolBar->FIsAeroVista; }

bool TVazCustomToolBarButton::OnGlassCaption() const { return OnGlass() && !FVazQuickAccessToolBar->FFullSize; }

// A grey silhouette of the image on the colour of its bottom-left pixel.
void TVazCustomToolBarButton::GenerateShade() {
    TBitmap Source;
    TCustomImageList* Images = OwnerImages();
    if (FImageIndex >= 0 && Images && Images->Count() > FImageIndex) {
        Source.SetSize(Images->Width(), Images->Height());
        Source.Canvas()->Brush()->SetColor(clFuchsia);
        Source.Canvas()->FillRect(TRect{0, 0, Images->Width(), Images->Height()});
        Images->Draw(Source.Canvas(), 0, 0, FImageIndex);
        FShadedForGlyph = false;
    } else if (!FGlyph->Empty()) {
        Source.Assign(FGlyph.get());
        FShadedForGlyph = true;
    } else {
        return;
    }
    FGlyphShade->SetSize(Source.Width(), Source.Height());
    const TColor Back = Source.Canvas()->Pixels(0, Source.Height() - 1);
    for (Integer X = 0; X < Source.Width(); ++X)
        for (Integer Y = 0; Y < Source.Height(); ++Y)
            FGlyphShade->Canvas()->SetPixels(X, Y, Source.Canvas()->Pixels(X, Y) == Back ? Back : clGray);
}

bool TVazCustomToolBarButton::OnPageOrDockPanel() const {
    for (TWinControl* P = Parent(); P; P = P->Parent())
        if (dynamic_cast<TVazDockPanel*>(P) || dynamic_cast<TCustomRibbonPage*>(P)) return true;
    return false;
}

void TVazCustomToolBarButton::AssignCaptionFont(TFont* Target) const {
    TCustomVazToolBarStyler* S = OwnerStyler();
    TFont* Source = !FParentStyler || !S || !S->CurrentVazMenuStyler() ? Font()
                    : IsMenuButton()                                    ? S->CurrentVazMenuStyler()->RootItem()->Font()
                                                                        : S->ButtonAppearance()->CaptionFont();
    if (!IsMenuButton() && OnPageOrDockPanel()) AssignScreenFont(Target, Source);
    else Target->Assign(Source);
}

TCustomVazToolBarStyler* TVazCustomToolBarButton::OwnerStyler() const {
    if (FVazToolBar) return FVazToolBar->CurrentToolBarStyler();
    return FVazQuickAccessToolBar ? FVazQuickAccessToolBar->GetToolBarStyler() : nullptr;
}

// Image and caption with their margins, at least 15 long, the arrow part added; across, as thick
// as the toolbar leaves room for.
bool TVazCustomToolBarButton::CanAutoSize(Integer& NewWidth, Integer& NewHeight) {
    if (!Parent()) return false;
    const Single Scale = CalcCanvasDPIScale(Canvas(), GetParentForm(const_cast<TVazCustomToolBarButton*>(this)));
    const Integer M = Integer(std::lround(FOffSet * Scale)), S = Integer(std::lround(FSpacing * Scale));
    Integer IW = 0, IH = 0;
    if (TCustomImageList* Images = OwnerImages(); Images && FImageIndex >= 0) {
        IW = Images->Width(), IH = Images->Height();
    } else {
        for (TBitmap* B : {FGlyph.get(), FGlyphHot.get(), FGlyphDown.get(), FGlyphChecked.get(), FGlyphDisabled.get()})
            if (!B->Empty()) IW = std::max(IW, B->Width()), IH = std::max(IH, B->Height());
        const bool NoGlyph = FGlyph->Empty() && FGlyphHot->Empty() && FGlyphDown->Empty() && FGlyphChecked->Empty();
        if (NoGlyph && FPicture->Graphic() && !FPicture->Graphic()->Empty()) IW = FPicture->Width(), IH = FPicture->Height();
    }
    TCanvas* C = Canvas();
    AssignCaptionFont(C->Font());
    Integer TW = FShowCaption && !Caption().empty() ? C->TextWidth(Caption()) : 0;
    // On the glass caption the text is drawn, and so measured, by GDI+.
    if (TW > 0 && !Rotated() && OnGlassCaption()) {
        TRect Measured;
        DrawGDIPText(C, TAlignment::taLeftJustify, DT_SINGLELINE, TRect{0, 0, 1000, 100}, Caption(), "", C->Font(), true,
                     false, TAntiAlias::aaClearType, false, false, Measured);
        TW = Measured.Width();
    }
    const Integer TextH = C->TextHeight("gh");
    C->Font()->Assign(Font());
    const Integer H0 = C->TextHeight("gh");
    const bool Side = FGlyphPosition == TGlyphPosition::gpLeft || FGlyphPosition == TGlyphPosition::gpRight;
    Integer D, Across;
    if (Rotated()) {
        if (Side) {
            D = IH > 0 && TW > 0 ? IH + FSpacing + TW : IH >= 1 ? IH : std::max(TW, 0);
            D += 2 * M;
            Across = std::max(IW, TextH) + 2 * M;
        } else {
            D = std::max(TW, IH) + 2 * M;
            Across = IW + TextH + S + 2 * M;
        }
        D = std::max(D, 15) + (FDropDownButton ? FDropDownSectWidth : 0);
        NewHeight = Integer(std::lround(D / Scale));
        if (!FVazToolBar || FVazToolBar->AutoPositionControls() || FVazToolBar->GetToolBarState() == TToolBarState::tsFloating)
            NewWidth = Across;
        return true;
    }
    const bool OnQuickAccess = FVazQuickAccessToolBar != nullptr;
    if (Side) D = (IW >= 1 && TW >= 1 ? IW + S + TW : IW >= 1 ? IW : TW) + (OnQuickAccess ? 4 : 2) * M;
    else D = std::max(TW, IW) + 2 * M;
    Across = Side ? std::max(H0, IH) + 2 * M : H0 + IH + S + 2 * M;
    NewWidth = std::max(D, 15) + (FDropDownButton ? FDropDownSectWidth : 0);
    if (FVazToolBar) {
        TVazCustomToolBar* T = FVazToolBar;
        if (T->GetToolBarState() == TToolBarState::tsFloating) {
            if (FCanRotate) Across = std::max(Across, T->SizeAtDock() - 4);
        } else if (FPosition == TDockAlign::daTop || FPosition == TDockAlign::daBottom) {
            const bool BandCounts = T->ShowCaption() && (T->VazDockPanel() || !Caption().empty());
            Across = std::max(Across, T->Height() - (BandCounts ? T->CaptionHeight() : 0) - 4);
        }
        if (T->AutoPositionControls() || T->GetToolBarState() == TToolBarState::tsFloating) NewHeight = Across;
    } else if (OnQuickAccess) {
        TRect R;
        FVazQuickAccessToolBar->GetControlsRect(R);
        NewHeight = std::max(Across, R.Height() - 1);
    }
    return true;
}

void TVazCustomToolBarButton::Paint() {
    if (!Enabled()) {
        FState = TVazButtonState::absDisabled;
        FDragging = false;
    } else if (FState == TVazButtonState::absDisabled) {
        FState = FDown && FGroupIndex != 0 ? TVazButtonState::absExclusive : TVazButtonState::absUp;
    }
    if (FStyle == TVazToolButtonStyle::tasCheck && FDown) FState = TVazButtonState::absDown;
    DrawButton(Canvas());
    const bool ShowsNothing = FImageIndex == -1 && !(FShowCaption && !Caption().empty()) && FGlyph->Empty() &&
                              !(FPicture->Graphic() && !FPicture->Graphic()->Empty());
    if (ComponentState().Contains(TComponentStateItem::csDesigning) && ShowsNothing) {
        // Something to see and pick in the designer.
        TCanvas* C = Canvas();
        C->Pen()->SetStyle(TPenStyle::psDot);
        C->Pen()->SetColor(clBlue);
        C->Brush()->SetStyle(TBrushStyle::bsClear);
        C->Rectangle(ClientRect());
        C->Pen()->SetStyle(TPenStyle::psSolid);
        C->Brush()->SetStyle(TBrushStyle::bsSolid);
    }
}

// ---------------------------------------------------------------------------------------------
// Separator

TVazToolBarSeparator::TVazToolBarSeparator(TComponent* AOwner) : TVazCustomToolBarControl(AOwner) {
    SetBounds(0, 0, 22, 10);
    SetAutoSize(true);
}

void TVazToolBarSeparator::Assign(TPersistent* Source) {
    auto* From = dynamic_cast<TVazToolBarSeparator*>(Source);
    if (!From) return TVazCustomToolBarControl::Assign(Source);
    SetSeparatorStyle(From->FSeparatorStyle);
    SetLineColor(From->FLineColor);
}

void TVazToolBarSeparator::SetPosition(TDockAlign Value) {
    FPosition = Value;
    AdjustSize();
}

void TVazToolBarSeparator::SetSeparatorStyle(TVazSeparatorStyle Value) {
    if (Value == FSeparatorStyle) return;
    FSeparatorStyle = Value;
    Invalidate();
}

void TVazToolBarSeparator::SetLineColor(TColor Value) {
    if (Value == FLineColor) return;
    FLineColor = Value;
    Invalidate();
}

bool TVazToolBarSeparator::CanAutoSize(Integer& NewWidth, Integer& NewHeight) {
    if (!IsVerticalAlign(FPosition)) {
        NewWidth = 10;
        if (FVazToolBar && FVazToolBar->AutoPositionControls()) NewHeight = FVazToolBar->Height() - 4;
    } else {
        NewHeight = 10;
        if (FVazToolBar) NewWidth = FVazToolBar->Width() - 4;
    }
    return true;
}

void TVazToolBarSeparator::Paint() {
    if (FSeparatorStyle == TVazSeparatorStyle::ssBlank) return;
    TCanvas* C = Canvas();
    const TRect R = ClientRect();
    TPoint P1, P2;
    if (!IsVerticalAlign(FPosition)) {
        const Integer X = R.Left + (R.Right - R.Left) / 2;
        P1 = TPoint{X, R.Top + 3}, P2 = TPoint{X, R.Bottom - 3};
    } else {
        const Integer Y = R.Top + (R.Bottom - R.Top) / 2;
        P1 = TPoint{R.Left + 3, Y}, P2 = TPoint{R.Right - 3, Y};
    }
    C->Pen()->SetColor(FLineColor);
    C->MoveTo(P1.X, P1.Y);
    C->LineTo(P2.X, P2.Y);
    C->Pen()->SetColor(clWhite);
    C->MoveTo(P1.X + 1, P1.Y + 1);
    C->LineTo(P2.X + 1, P2.Y + 1);
}
