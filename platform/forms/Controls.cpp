#include "platform/forms/Controls.h"

#include <algorithm>

#include "platform/core/Streaming.h"
#include "platform/forms/ActnList.h"
#include "platform/forms/Forms.h"
#include "platform/forms/FormsPrivate.h"
#include "platform/forms/Menus.h"
#include "platform/rtl/SysUtils.h"

using enum TControlStyleItem;

// ---------------------------------------------------------------------------------------------
// Shift states and hints

TShiftState KeysToShiftState(WORD Keys) {
    using enum TShiftStateItem;
    TShiftState S;
    if (Keys & MK_SHIFT) S.Include(ssShift);
    if (Keys & MK_CONTROL) S.Include(ssCtrl);
    if (Keys & MK_LBUTTON) S.Include(ssLeft);
    if (Keys & MK_RBUTTON) S.Include(ssRight);
    if (Keys & MK_MBUTTON) S.Include(ssMiddle);
    if (GetKeyState(VK_MENU) < 0) S.Include(ssAlt);
    return S;
}

TShiftState MouseOriginToShiftState() {
    const LPARAM Info = GetMessageExtraInfo();
    if ((Info & SIGNATURE_MASK) != MI_WP_SIGNATURE) return {};
    return {(Info & MI_WP_TOUCH) ? TShiftStateItem::ssTouch : TShiftStateItem::ssPen};
}

TShiftState KeyDataToShiftState(LPARAM KeyData) {
    TShiftState S = KeyboardStateToShiftState();
    if (KeyData & 0x20000000) S.Include(TShiftStateItem::ssAlt);
    return S;
}

TShiftState KeyboardStateToShiftState() {
    using enum TShiftStateItem;
    TShiftState S;
    if (GetKeyState(VK_SHIFT) < 0) S.Include(ssShift);
    if (GetKeyState(VK_CONTROL) < 0) S.Include(ssCtrl);
    if (GetKeyState(VK_MENU) < 0) S.Include(ssAlt);
    if (GetKeyState(VK_LBUTTON) < 0) S.Include(ssLeft);
    if (GetKeyState(VK_RBUTTON) < 0) S.Include(ssRight);
    if (GetKeyState(VK_MBUTTON) < 0) S.Include(ssMiddle);
    return S;
}

String GetShortHint(const String& Hint) {
    const size_t Bar = Hint.find('|');
    return Bar == String::npos ? Hint : Hint.substr(0, Bar);
}

String GetLongHint(const String& Hint) {
    const size_t Bar = Hint.find('|');
    return Bar == String::npos ? Hint : Hint.substr(Bar + 1);
}

bool IsLoading(const TComponent* Component) {
    const auto Marked = [](const TComponent* C) { return C && C->ComponentState().Contains(TComponentStateItem::csLoading); };
    return Marked(Component) || Marked(Component->Owner());
}

// ---------------------------------------------------------------------------------------------
// Constraints and margins

void TSizeConstraints::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TSizeConstraints*>(Source);
    if (!S) return TPersistent::Assign(Source);
    FMinWidth = S->FMinWidth;
    FMinHeight = S->FMinHeight;
    FMaxWidth = S->FMaxWidth;
    FMaxHeight = S->FMaxHeight;
    if (OnChange) OnChange(this);
}

void TSizeConstraints::Set(Integer& Field, Integer Value) {
    if (Field == Value) return;
    Field = std::max(Value, 0);
    if (OnChange) OnChange(this);
}

void TSizeConstraints::Apply(Integer& Width, Integer& Height) const {
    if (FMaxWidth > 0) Width = std::min(Width, FMaxWidth);
    if (FMaxHeight > 0) Height = std::min(Height, FMaxHeight);
    Width = std::max(Width, FMinWidth);
    Height = std::max(Height, FMinHeight);
}

void TMargins::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TMargins*>(Source);
    if (!S) return TPersistent::Assign(Source);
    SetBounds(S->FLeft, S->FTop, S->FRight, S->FBottom);
}

void TMargins::Set(Integer& Field, Integer Value) {
    if (Field == Value) return;
    Field = Value;
    if (OnChange) OnChange(this);
}

void TMargins::SetBounds(Integer ALeft, Integer ATop, Integer ARight, Integer ABottom) {
    if (FLeft == ALeft && FTop == ATop && FRight == ARight && FBottom == ABottom) return;
    FLeft = ALeft;
    FTop = ATop;
    FRight = ARight;
    FBottom = ABottom;
    if (OnChange) OnChange(this);
}

// ---------------------------------------------------------------------------------------------
// TControl

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
    FWindowProc = [this](TMessage& M) { WndProc(M); };
    FControlStyle = {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    FFont = std::make_unique<TFont>();
    FFont->OnChange = [this](TObject* Sender) { FontChanged(Sender); };
}

TSizeConstraints* TControl::Constraints() {
    if (!FConstraints) {
        FConstraints = std::make_unique<TSizeConstraints>();
        FConstraints->OnChange = [this](TObject* Sender) { ConstraintsChanged(Sender); };
    }
    return FConstraints.get();
}

TMargins* TControl::Margins() {
    if (!FMargins) {
        FMargins = std::make_unique<TMargins>();
        FMargins->OnChange = [this](TObject* Sender) { MarginsChanged(Sender); };
    }
    return FMargins.get();
}

TControl::~TControl() {
    FormsControlDestroying(this);
    if (FHostDockSite) std::erase(FHostDockSite->FDockClients, this);
    if (FParent) FParent->RemoveControl(this);
}

LRESULT TControl::Perform(UINT Msg, WPARAM WParam, LPARAM LParam) {
    TMessage M{Msg, WParam, LParam, 0};
    FWindowProc(M);
    return M.Result;
}

void TControl::WndProc(TMessage& Message) {
    if (Message.Msg >= WM_MOUSEFIRST && Message.Msg <= WM_MOUSELAST) {
        if (!FControlStyle.Contains(csDoubleClicks))
            switch (Message.Msg) {
                case WM_LBUTTONDBLCLK: case WM_RBUTTONDBLCLK: case WM_MBUTTONDBLCLK:
                    Message.Msg -= WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
            }
        if (Message.Msg != WM_MOUSEWHEEL && Message.Msg != WM_MOUSEHWHEEL) {
            Application->HintMouseMessage(this, Message);
            TrackMouseMessage(this, Message);
        }
    }
    // A message may free the control (CM_RELEASE): only these two look at it afterwards.
    const bool Notifies = Message.Msg == WM_SETTEXT || Message.Msg == CM_VISIBLECHANGED;
    Dispatch(Message);
    if (Notifies && FHostDockSite)
        SendDockNotification(Message.Msg, Message.WParam, Message.LParam);
}

void TControl::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_MBUTTONDBLCLK:
            WMMouseButton(Message); break;
        case WM_MOUSEMOVE: WMMouseMove(Message); break;
        case WM_CANCELMODE: WMCancelMode(Message); break;
        case CM_VISIBLECHANGED: CMVisibleChanged(Message); break;
        case CM_ENABLEDCHANGED: CMEnabledChanged(Message); break;
        case CM_FONTCHANGED: CMFontChanged(Message); break;
        case CM_COLORCHANGED: CMColorChanged(Message); break;
        case CM_PARENTFONTCHANGED: CMParentFontChanged(Message); break;
        case CM_PARENTCOLORCHANGED: CMParentColorChanged(Message); break;
        case CM_PARENTSHOWHINTCHANGED: CMParentShowHintChanged(Message); break;
        case CM_PARENTBIDIMODECHANGED: CMParentBiDiModeChanged(Message); break;
        case CM_HITTEST: CMHitTest(Message); break;
        case CM_MOUSEENTER: CMMouseEnter(Message); break;
        case CM_MOUSELEAVE: CMMouseLeave(Message); break;
        case CM_MOUSEWHEEL: CMMouseWheel(Message); break;
        case CM_DRAG: CMDrag(Message); break;
        default: DefaultHandler(Message);
    }
}

void TControl::DefaultHandler(TMessage& Message) {
    switch (Message.Msg) {
        case WM_GETTEXTLENGTH: Message.Result = LRESULT(FText.size()); break;
        case WM_SETTEXT:
            FText = reinterpret_cast<LPCSTR>(Message.LParam);
            Message.Result = 1;
            break;
    }
}

void TControl::Loaded() {
    TComponent::Loaded();
    if (FParent) {
        if (FParentColor) Perform(CM_PARENTCOLORCHANGED);
        if (FParentFont) Perform(CM_PARENTFONTCHANGED);
    }
    UpdateAnchorRules();
    if (FAutoSize) AdjustSize();
    // A control placed by its bounds alone leaves its parent's layout as it is; realigning the
    // parent for each of many such siblings would take time growing with their square.
    if (FAlign != TAlign::alNone || FAnchors != TAnchors{TAnchorKind::akLeft, TAnchorKind::akTop}) RequestAlign();
}

void TControl::ReadState(TReader* Reader) {
    if (auto* Parent = dynamic_cast<TWinControl*>(Reader->Parent())) SetParent(Parent);
    FControlState.Include(TControlStateItem::csReadingState);
    struct TDone {
        TControl* Control;
        ~TDone() { Control->FControlState.Exclude(TControlStateItem::csReadingState); }
    } Done{this};
    TComponent::ReadState(Reader);
}

void TControl::SetParent(TWinControl* AParent) {
    if (FParent == AParent) return;
    if (AParent == this) throw EInvalidOperation("A control cannot have itself as its parent");
    if (FParent) FParent->RemoveControl(this);
    if (AParent) AParent->InsertControl(this);
}

// ---------------------------------------------------------------------------------------------
// Bounds

bool TControl::CanResize(Integer& NewWidth, Integer& NewHeight) {
    bool Result = true;
    if (OnCanResize) OnCanResize(this, NewWidth, NewHeight, Result);
    return Result;
}

void TControl::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    if (FConstraints) FConstraints->Apply(AWidth, AHeight);
    if ((AWidth != FWidth || AHeight != FHeight) && !CanResize(AWidth, AHeight)) {
        AWidth = FWidth;
        AHeight = FHeight;
    }
    ClampWindowPlace(ALeft, ATop, AWidth, AHeight);  // where the window manager would keep it
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
    InvalidateControl(FVisible, false);
    ApplyBounds(ALeft, ATop, AWidth, AHeight);
    InvalidateControl(FVisible, false);
    UpdateAnchorRules();
    RequestAlign();
}

void TControl::ApplyBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    const bool Resized = AWidth != FWidth || AHeight != FHeight;
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    if (!Resized) return;
    if (auto* Self = dynamic_cast<TWinControl*>(this)) Self->Realign();
    if (!IsLoading(this)) Resize();
}

void TControl::UpdateBoundsRect(const TRect& R) {
    if (auto* Self = dynamic_cast<TWinControl*>(this); Self && Self->HandleAllocated()) {
        SetWindowPos(Self->FHandle, nullptr, R.Left, R.Top, R.Width(), R.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    if (R == BoundsRect()) return;
    InvalidateControl(FVisible, false);
    ApplyBounds(R.Left, R.Top, R.Width(), R.Height());
    InvalidateControl(FVisible, false);
}

void TControl::SettleChain() {
    if (FParent) static_cast<TControl*>(FParent)->SettleChain();
    SettleBounds();
}

TRect TControl::ClientRect() {
    Settle();
    return Rect(0, 0, FWidth, FHeight);
}

void TControl::SetClientSize(TSize Value) {
    const TRect Client = ClientRect();
    SetBounds(FLeft, FTop, FWidth - Client.Width() + Value.cx, FHeight - Client.Height() + Value.cy);
}

TPoint TControl::ClientOrigin() {
    if (!FParent) throw EInvalidOperation("Control '" + Name() + "' has no parent window");
    Settle();
    const TPoint P = FParent->ClientOrigin();
    return {P.X + FLeft, P.Y + FTop};
}

TPoint TControl::ClientToParent(const TPoint& P, TWinControl* AParent) {
    if (!AParent) AParent = FParent;
    TPoint R = P;
    for (TControl* C = this; C != AParent; C = C->FParent) {
        if (!C->FParent) throw EInvalidOperation("Control '" + Name() + "' has no parent window");
        R.X += C->FLeft;
        R.Y += C->FTop;
    }
    return R;
}

TPoint TControl::ParentToClient(const TPoint& P, TWinControl* AParent) {
    const TPoint Origin = ClientToParent({0, 0}, AParent);
    return {P.X - Origin.X, P.Y - Origin.Y};
}

void TControl::Resize() {
    if (OnResize) OnResize(this);
}

bool TControl::CanAutoSize(Integer&, Integer&) { return false; }

void TControl::SetAutoSize(bool Value) {
    if (FAutoSize == Value) return;
    FAutoSize = Value;
    if (Value) AdjustSize();
}

void TControl::AdjustSize() {
    if (!FAutoSize || IsLoading(this)) return;
    Integer W = FWidth, H = FHeight;
    if (CanAutoSize(W, H)) SetBounds(FLeft, FTop, W, H);
}

void TControl::ConstraintsChanged(TObject*) { SetBounds(FLeft, FTop, FWidth, FHeight); }

void TControl::MarginsChanged(TObject*) {
    if (FAlignWithMargins) RequestAlign();
}

// ---------------------------------------------------------------------------------------------
// Visible, enabled, font, colour, hint, bi-di mode, text

void TControl::SetVisible(bool Value) {
    if (FVisible == Value) return;
    FVisible = Value;
    Perform(CM_VISIBLECHANGED, Value);
    RequestAlign();
}

bool TControl::Showing() const { return FVisible && FParent && FParent->Showing(); }

void TControl::SetEnabled(bool Value) {
    if (FEnabled == Value) return;
    FEnabled = Value;
    Perform(CM_ENABLEDCHANGED);
}

void TControl::CMVisibleChanged(TMessage&) { InvalidateControl(true, FControlStyle.Contains(csOpaque)); }

void TControl::CMEnabledChanged(TMessage&) { Invalidate(); }

void TControl::FontChanged(TObject*) {
    FParentFont = false;
    Perform(CM_FONTCHANGED);
}

void TControl::SetParentFont(bool Value) {
    if (FParentFont == Value) return;
    FParentFont = Value;
    if (FParent && Value) Perform(CM_PARENTFONTCHANGED);
}

void TControl::CMFontChanged(TMessage&) {
    Invalidate();
    AdjustSize();
}

namespace {

// Whether assigning Source to Font would leave it as it is (the height carries over in points).
bool SameFont(const TFont& Font, const TFont& Source) {
    const Integer Height = Source.PixelsPerInch() == Font.PixelsPerInch() ? Source.Height()
                                                                           : -MulDiv(Source.Size(), Font.PixelsPerInch(), 72);
    return Font.Name() == Source.Name() && Font.Height() == Height && Font.Style() == Source.Style() &&
           Font.Color() == Source.Color() && Font.Charset() == Source.Charset() && Font.Pitch() == Source.Pitch() &&
           Font.Quality() == Source.Quality() && Font.Orientation() == Source.Orientation();
}

}  // namespace

void TControl::CMParentFontChanged(TMessage& Message) {
    if (!FParentFont) return;
    TFont* Source = Message.WParam ? reinterpret_cast<TFont*>(Message.LParam) : (FParent ? FParent->Font() : nullptr);
    // The parent's font again would measure and notify the whole tree below once more.
    if (!Source || SameFont(*FFont, *Source)) return;
    FFont->Assign(Source);  // FontChanged clears the flag: parent fonts keep it
    FParentFont = true;
}

void TControl::SetColor(TColor Value) {
    if (FColor == Value) {
        FParentColor = false;
        return;
    }
    FColor = Value;
    FParentColor = false;
    Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool Value) {
    if (FParentColor == Value) return;
    FParentColor = Value;
    if (FParent && Value) Perform(CM_PARENTCOLORCHANGED);
}

void TControl::CMColorChanged(TMessage&) { Invalidate(); }

void TControl::CMParentColorChanged(TMessage& Message) {
    if (!FParentColor || !FParent) return;
    const TColor New = Message.WParam ? TColor(Message.LParam) : FParent->Color();
    if (New == FColor) return;
    FColor = New;
    Perform(CM_COLORCHANGED);
}

void TControl::SetCursor(TCursor Value) {
    if (FCursor == Value) return;
    FCursor = Value;
    Perform(CM_CURSORCHANGED);
}

void TControl::SetPopupMenu(TPopupMenu* Value) {
    if (FPopupMenu == Value) return;
    if (FPopupMenu) FPopupMenu->RemoveFreeNotification(this);
    FPopupMenu = Value;
    if (Value) Value->FreeNotification(this);
}

TBasicAction* TControl::Action() const { return FActionLink ? FActionLink->Action() : nullptr; }

void TControl::SetAction(TBasicAction* Value) {
    if (!Value) {
        FActionLink.reset();
        FControlStyle.Exclude(csActionClient);
        return;
    }
    FControlStyle.Include(csActionClient);
    if (!FActionLink) {
        FActionLink = GetActionLinkClass()(this);
        static_cast<TBasicActionLink*>(FActionLink.get())->AssignClient(this);
    }
    FActionLink->SetAction(Value);
    FActionLink->OnChange = [this](TObject* Sender) {
        if (Sender && Sender == Action()) ActionChange(Sender, false);
    };
    ActionChange(Value, IsLoading(Value));
}

TControlActionLinkClass TControl::GetActionLinkClass() { return &MakeActionLink<TControlActionLink>; }

void TControl::ActionChange(TObject* Sender, bool CheckDefaults) {
    auto* A = dynamic_cast<TCustomAction*>(Sender);
    if (!A) return;
    if (!CheckDefaults || Caption().empty()) SetCaption(A->Caption());
    if (!CheckDefaults || FEnabled) SetEnabled(A->Enabled());
    if (!CheckDefaults || FHint.empty()) SetHint(A->Hint());
    if (!CheckDefaults || FVisible) SetVisible(A->Visible());
    FActionLink->ApplyChecked(A->Checked(), CheckDefaults);
    if (!CheckDefaults || FHelpContext == 0) FHelpContext = A->HelpContext();
    if (!CheckDefaults || FHelpKeyword.empty()) FHelpKeyword = A->HelpKeyword();
    if (!CheckDefaults || FHelpType == THelpType::htContext) FHelpType = A->HelpType();
}

void TControl::InitiateAction() {
    if (FActionLink) FActionLink->Update();
}

bool TControl::ExecuteAction(TBasicAction* Action) {
    if (!Action->HandlesTarget(this)) return false;
    Action->ExecuteTarget(this);
    return true;
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && FPopupMenu && AComponent == FPopupMenu) FPopupMenu = nullptr;
}

void TControl::SetShowHint(bool Value) {
    FParentShowHint = false;
    if (FShowHint == Value) return;
    FShowHint = Value;
    Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool Value) {
    if (FParentShowHint == Value) return;
    FParentShowHint = Value;
    if (FParent && Value) Perform(CM_PARENTSHOWHINTCHANGED);
}

void TControl::CMParentShowHintChanged(TMessage&) {
    if (!FParentShowHint || !FParent || FShowHint == FParent->ShowHint()) return;
    FShowHint = FParent->ShowHint();
    Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetBiDiMode(TBiDiMode Value) {
    FParentBiDiMode = false;
    if (FBiDiMode == Value) return;
    FBiDiMode = Value;
    Perform(CM_BIDIMODECHANGED);
}

void TControl::SetParentBiDiMode(bool Value) {
    if (FParentBiDiMode == Value) return;
    FParentBiDiMode = Value;
    if (FParent && Value) Perform(CM_PARENTBIDIMODECHANGED);
}

void TControl::CMParentBiDiModeChanged(TMessage&) {
    if (!FParentBiDiMode || !FParent || FBiDiMode == FParent->BiDiMode()) return;
    FBiDiMode = FParent->BiDiMode();
    Perform(CM_BIDIMODECHANGED);
}

String TControl::Text() { return FText; }

void TControl::SetText(const String& Value) {
    if (Text() == Value) return;
    Perform(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Value.c_str()));
    Perform(CM_TEXTCHANGED);
}

void TControl::CMHitTest(TMessage& Message) { Message.Result = HTCLIENT; }

// ---------------------------------------------------------------------------------------------
// Painting and z-order of a graphic control, which lives on its parent's window

void TControl::InvalidateControl(bool IsVisible, bool IsOpaque) {
    if (!IsVisible || !FParent || !FParent->HandleAllocated()) return;
    const TRect R = BoundsRect();
    ::InvalidateRect(FParent->Handle(), &R, !IsOpaque);
}

void TControl::Invalidate() { InvalidateControl(FVisible, FControlStyle.Contains(csOpaque)); }

void TControl::Update() {
    if (FParent) FParent->Update();
}

void TControl::Repaint() {
    Invalidate();
    Update();
}

void TControl::SetZOrder(bool TopMost) {
    if (!FParent) return;
    auto& List = FParent->FControls;
    const auto It = std::find(List.begin(), List.end(), this);
    if (It == List.end()) return;
    List.erase(It);
    if (TopMost) List.push_back(this);
    else List.insert(List.begin(), this);
    Invalidate();
}

void TControl::ChangeScale(Integer M, Integer D) {
    if (M == D) return;
    const auto Scale = [&](Integer V) { return Integer(Int64(V) * M / D); };
    const TRect Scaled{Scale(FLeft), Scale(FTop), Scale(FLeft + FWidth), Scale(FTop + FHeight)};
    // The limits scale with the bounds: a control held at its old size would not grow otherwise.
    if (FConstraints) {
        TSizeConstraints Limits;
        Limits.SetMinWidth(Scale(FConstraints->MinWidth()));
        Limits.SetMinHeight(Scale(FConstraints->MinHeight()));
        Limits.SetMaxWidth(Scale(FConstraints->MaxWidth()));
        Limits.SetMaxHeight(Scale(FConstraints->MaxHeight()));
        FConstraints->Assign(&Limits);
    }
    SetBounds(Scaled.Left, Scaled.Top, Scaled.Width(), Scaled.Height());
    if (!FParentFont) FFont->SetHeight(ScaleFontHeight(FFont->Height(), M, D));
}

// ---------------------------------------------------------------------------------------------
// Alignment requests and anchors

void TControl::SetAlign(TAlign Value) {
    if (FAlign == Value) return;
    const TAlign Old = FAlign;
    FAlign = Value;
    // An aligned control keeps the anchors its alignment fixes.
    using enum TAnchorKind;
    switch (Value) {
        case TAlign::alTop: FAnchors = {akLeft, akTop, akRight}; break;
        case TAlign::alBottom: FAnchors = {akLeft, akRight, akBottom}; break;
        case TAlign::alLeft: FAnchors = {akLeft, akTop, akBottom}; break;
        case TAlign::alRight: FAnchors = {akRight, akTop, akBottom}; break;
        case TAlign::alClient: FAnchors = {akLeft, akTop, akRight, akBottom}; break;
        default:
            if (Old != TAlign::alNone) FAnchors = {akLeft, akTop};
    }
    RequestAlign();
}

void TControl::SetAnchors(TAnchors Value) {
    if (FAnchors == Value) return;
    FAnchors = Value;
    UpdateAnchorRules();
}

void TControl::SetAlignWithMargins(bool Value) {
    if (FAlignWithMargins == Value) return;
    FAlignWithMargins = Value;
    RequestAlign();
}

void TControl::RequestAlign() {
    if (FParent) FParent->AlignControl(this);
}

void TControl::UpdateAnchorRules() {
    if (!FParent || IsLoading(this) ||
        FParent->FControlState.Contains(TControlStateItem::csAligning))
        return;
    const TRect Client = FParent->ClientRect();
    if (Client.Width() <= 0 && Client.Height() <= 0) return;  // the parent has no size yet
    FAnchorParentSize = {Client.Width(), Client.Height()};
    FAnchorFar = {Client.Width() - (FLeft + FWidth), Client.Height() - (FTop + FHeight)};
    FAnchorCentre = {FLeft + FWidth / 2, FTop + FHeight / 2};
}
