// The Office status bar: its properties, panel layout, timer, auto-sizing, fonts and scaling, and
// its hook-up to stylers, colour tones and hint actions.
#include "pages/VazOfficeStatusBar.h"

#include "markup/HTMLDraw.h"
#include "platform/forms/ActnList.h"
#include "platform/forms/Forms.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

using namespace VazOfficeStatusBar;

namespace {

constexpr UINT_PTR TimerId = 111;
constexpr UINT TimerInterval = 100;
constexpr Integer TimerCycle = 10;  // the tick counter runs 0 to 10
constexpr UINT SPI_SETNONCLIENTMETRICS = 42;

const char* LockText(TVazOfficeStatusPanelStyle Style) {
    using enum TVazOfficeStatusPanelStyle;
    return Style == psNumLock ? "NUM" : Style == psCapsLock ? "CAP" : "SCRL";
}

int LockKey(TVazOfficeStatusPanelStyle Style) {
    using enum TVazOfficeStatusPanelStyle;
    return Style == psNumLock ? VK_NUMLOCK : Style == psCapsLock ? VK_CAPITAL : VK_SCROLL;
}

bool IsLockPanel(TVazOfficeStatusPanelStyle Style) {
    using enum TVazOfficeStatusPanelStyle;
    return Style == psNumLock || Style == psCapsLock || Style == psScrollLock;
}

}  // namespace

TVazOfficeStatusBar::TVazOfficeStatusBar(TComponent* AOwner)
    : TCustomControl(AOwner),
      FPanels(std::make_unique<TVazOfficeStatusPanels>(this)),
      FDummyHintControl(std::make_unique<TDummyHintControl>(nullptr)) {
    FInternalOfficeStatusBarStyler = new TCustomVazOfficeStatusBarStyler(this);
    FInternalOfficeStatusBarStyler->SetName("InternalStyler");
    using enum TControlStyleItem;
    SetControlStyle(ControlStyle() + TControlStyle{csCaptureMouse, csClickEvents, csDoubleClicks, csAcceptsControls});
    SetColor(clBtnFace);
    SetHeight(19);
    SetAlign(TAlign::alBottom);
    SetParentFont(false);
    SetDoubleBuffered(true);
    UseStyler(FInternalOfficeStatusBarStyler);
    FPanels->OnChange = [this](TObject* Sender) { PanelsChanged(Sender); };
}

TVazOfficeStatusBar::~TVazOfficeStatusBar() {
    FPanels.reset();
    if (FOfficeStatusBarStyler) {
        try {
            FOfficeStatusBarStyler->RemoveControl(this);
        } catch (...) {
        }
    }
}

String TVazOfficeStatusBar::Version() const { return "1.6.2.3"; }

// ---------------------------------------------------------------------------------------------
// Properties

void TVazOfficeStatusBar::SetSimpleText(const String& Value) {
    FSimpleText = Value;
    Invalidate();
}

void TVazOfficeStatusBar::SetSimplePanel(bool Value) {
    FSimplePanel = Value;
    Invalidate();
}

void TVazOfficeStatusBar::SetSizeGrip(bool Value) {
    if (FSizeGrip == Value) return;
    FSizeGrip = Value;
    RecreateWnd();
}

void TVazOfficeStatusBar::SetUseSystemFont(bool Value) {
    if (FUseSystemFont == Value) return;
    FUseSystemFont = Value;
    if (!Value) return;
    SetParentFont(false);
    UpdateFont();
}

void TVazOfficeStatusBar::SetURLColor(TColor Value) {
    FURLColor = Value;
    Invalidate();
}

void TVazOfficeStatusBar::SetURLStyle(TURLStyle Value) {
    FURLStyle = Value;
    Invalidate();
}

void TVazOfficeStatusBar::SetImages(TCustomImageList* Value) {
    if (Value) Value->FreeNotification(this);
    FImages = Value;
    Invalidate();
}

void TVazOfficeStatusBar::SetDisabledImages(TCustomImageList* Value) {
    if (Value) Value->FreeNotification(this);
    FDisabledImages = Value;
    Invalidate();
}

void TVazOfficeStatusBar::SetPictureContainer(TPictureContainer* Value) {
    if (Value) Value->FreeNotification(this);
    FContainer = Value;
    Invalidate();
}

void TVazOfficeStatusBar::SetAntiAlias(TAntiAlias Value) {
    FAntiAlias = Value;
    Invalidate();
}

void TVazOfficeStatusBar::SetStretchPanel(Integer Value) {
    if (Value < -1 || Value >= FPanels->Count()) return;
    FStretchPanel = Value;
    Invalidate();
}

void TVazOfficeStatusBar::SetShowSplitter(bool Value) {
    FShowSplitter = Value;
    Invalidate();
}

// ---------------------------------------------------------------------------------------------
// Panels and their layout

Integer TVazOfficeStatusBar::IndexOfPanel(TVazOfficeStatusPanel* Panel) const {
    return Panel && Panel->Collection() == FPanels.get() ? Panel->Index() : -1;
}

bool TVazOfficeStatusBar::IsLastPanel(TVazOfficeStatusPanel* Panel) const {
    return Panel && FPanels->Count() > 0 && FPanels->Items(FPanels->Count() - 1) == Panel;
}

// Panels run from x = 0; the stretch panel takes what the others leave and the last one (hit
// rectangles always, painting without a stretch panel) runs to the end of the bar. One walk lays
// every panel, so a paint or hit test costs one pass, not one per panel.
void TVazOfficeStatusBar::WalkPanelSpans(bool Painted, const TPanelVisit& Visit, Integer Until) {
    const Integer Count = FPanels->Count();
    const Integer End = Painted ? Width() : Width() - 1;
    const bool LeftToRight = FPanels->LaidLeftToRight();
    Integer X = 0;
    for (Integer I = 0; I < Count; ++I) {
        if (X >= Until && LeftToRight) return;
        Integer Right;
        if (I == FStretchPanel) {
            Integer Others = 0;
            for (Integer J = 0; J < Count; ++J)
                if (J != FStretchPanel) Others += FPanels->Items(J)->Width();
            Right = X + std::max(0, Width() - Others);
        } else if (I == Count - 1 && (!Painted || FStretchPanel < 0)) {
            Right = std::max(X, End);
        } else {
            Right = X + FPanels->Items(I)->Width();
        }
        if (!Visit(I, Painted ? ::Rect(X, 0, Right, Height() - 1) : ::Rect(X, 1, Right, Height() - 1))) return;
        X = Right;
    }
}

TRect TVazOfficeStatusBar::PanelSpan(Integer Index, bool Painted) {
    TRect Result = ::Rect(-1, -1, -1, -1);
    WalkPanelSpans(Painted, [&](Integer I, const TRect& R) {
        if (I == Index) Result = R;
        return I < Index;
    });
    return Result;
}

TRect TVazOfficeStatusBar::GetPanelRect(Integer Index) { return PanelSpan(Index, false); }

TRect TVazOfficeStatusBar::PanelPaintRect(TRect R) {
    if (R.Left == 0) R.Left = 1;
    if (R.Right == Width() - 1) R.Right = Width() - 2;
    return R;
}

Integer TVazOfficeStatusBar::GetPanel(Integer X) {
    Integer Result = -1;
    WalkPanelSpans(false, [&](Integer I, const TRect& R) {
        if (R.Left <= X && X <= R.Right) Result = I;
        return Result < 0;
    });
    return Result;
}

void TVazOfficeStatusBar::InvalidatePanel(Integer Index) {
    if (!HandleAllocated()) return;
    if (Index < 0 || Index >= FPanels->Count()) {
        Invalidate();
        return;
    }
    // A panel that starts past the bar's end is not on it: the walk need not reach it.
    WalkPanelSpans(false, [&](Integer I, const TRect& R) {
        if (I == Index) InvalidateRect(Handle(), &R, TRUE);
        return I < Index;
    }, Width());
}

void TVazOfficeStatusBar::PanelChanged(TVazOfficeStatusPanel* Panel) {
    if (!HandleAllocated()) return;
    if (FSimplePanel) Invalidate();
    else InvalidatePanel(IndexOfPanel(Panel));
    Update();
}

void TVazOfficeStatusBar::PanelsChanged(TObject*) { Invalidate(); }

// ---------------------------------------------------------------------------------------------
// Timer and auto-sizing

void TVazOfficeStatusBar::CreateWnd() {
    TCustomControl::CreateWnd();
    auto* Form = dynamic_cast<TCustomForm*>(Parent());
    FFormScaled = Form && Form->Scaled();
    if (Designing() && FPanels->Count() == 0)
        for (Integer W : {80, 100, 130, 50}) FPanels->Add()->SetWidth(W);
    SetTimer(Handle(), TimerId, TimerInterval, nullptr);
}

void TVazOfficeStatusBar::UpdateTimedPanels() {
    if (Destroying()) return;
    using enum TVazOfficeStatusPanelStyle;
    for (Integer I = 0; I < FPanels->Count(); ++I) {
        TVazOfficeStatusPanel* Panel = FPanels->Items(I);
        const TVazOfficeStatusPanelStyle Style = Panel->Style();
        if (Style == psHTML && Panel->Blinks()) {
            if (FTimerCount == 5 || FTimerCount == TimerCycle) Panel->SetTextAwayAndBack("");
        } else if (Style == psTime) {
            Panel->SetText(FormatDateTime(Panel->TimeFormat(), Now()));
        } else if (Style == psDate) {
            Panel->SetText(FormatDateTime(Panel->DateFormat(), Now()));
        } else if (IsLockPanel(Style)) {
            Panel->SetText((GetKeyState(LockKey(Style)) & 1) ? LockText(Style) : "");
        } else if (Style == psAnimation && Panel->AnimationImages()) {
            Panel->NextFrame(FTimerCount);
        }
    }
}

TSize TVazOfficeStatusBar::MeasureMarkup(TCanvas* C, const String& Text, const TRect& R) {
    TSize Size{0, 0};
    String Anchor, Title;
    Markup(C, Text, R, true, true, false, 0, 0, Size, Anchor, Title, TBiDiMode::bdLeftToRight);
    return Size;
}

TRect TVazOfficeStatusBar::AutoSizeRoom() {
    const Integer PPI = FormPixelsPerInch();
    return ::Rect(0, 0, MulDiv(1000, PPI, 96), MulDiv(100, PPI, 96));
}

Integer TVazOfficeStatusBar::FormPixelsPerInch() {
    auto* Form = dynamic_cast<TCustomForm*>(Parent());
    if (!Form || !Form->Scaled()) return 96;
    return Form->Monitor() ? Form->Monitor()->PixelsPerInch() : Screen->PixelsPerInch();
}

void TVazOfficeStatusBar::AutoSizePanels() {
    using enum TVazOfficeStatusPanelStyle;
    TCanvas* C = FMeasure.Canvas();
    const TRect Room = AutoSizeRoom();
    for (Integer I = 0; I < FPanels->Count(); ++I) {
        TVazOfficeStatusPanel* Panel = FPanels->Items(I);
        if (!Panel->AutoSize()) continue;
        C->Font()->Assign(Font());
        if (Panel->Style() == psHTML) {
            const String Showable = ShowableText(Panel->Text(), true, C, Room);
            Panel->SetWidth(std::max(MeasureMarkup(C, Showable, Room).cx + 10, Panel->MinWidth()));
            continue;
        }
        String Text;
        Integer ImageWidth = 0;
        switch (Panel->Style()) {
            case psText: case psTime: case psDate: Text = ShowableText(Panel->Text(), false, C, Room); break;
            case psNumLock: case psCapsLock: case psScrollLock: Text = LockText(Panel->Style()); break;
            case psImage:
                Text = ShowableText(Panel->Text(), false, C, Room);
                if (FImages && Panel->ImageIndex() >= 0) ImageWidth = FImages->Width();
                break;
            default: continue;
        }
        if (Text.empty()) continue;
        TRect Measured;
        DrawGDIPText(C, TAlignment::taLeftJustify, {TTextFormats::tfEndEllipsis, TTextFormats::tfSingleLine, TTextFormats::tfVerticalCenter},
                     Room, Text, C->Font(), true, false, FAntiAlias, true, false, Measured);
        const Integer Grip = FSizeGrip && I == FPanels->Count() - 1 ? 16 : 0;
        Panel->SetWidth(std::max(Measured.Width() + ImageWidth + 12, Panel->MinWidth()) + Grip);
    }
}

// ---------------------------------------------------------------------------------------------
// Loading, fonts and scaling

void TVazOfficeStatusBar::Loaded() {
    TCustomControl::Loaded();
    FOldCursor = Cursor();
    if (auto* Form = dynamic_cast<TCustomForm*>(Parent())) {
        if (Form->Scaled()) {
            const Integer PPI = FormPixelsPerInch();
            for (Integer I = 0; I < FPanels->Count(); ++I)
                FPanels->Items(I)->SetWidth(Integer(Round(FPanels->Items(I)->Width() * (Single(PPI) / 96))));
        } else {
            FUseSystemFont = false;
            Font()->Assign(Form->Font());
        }
    }
    if (Height() % 2 == 0) SetHeight(Height() + 1);
    UpdateTimedPanels();
    UpdateFont();
    AutoSizePanels();
}

void TVazOfficeStatusBar::UpdateFont() {
    if (FUseSystemFont && !Loading()) Font()->Assign(Screen->HintFont());
}

void TVazOfficeStatusBar::ChangeScale(Integer M, Integer D) {
    std::unique_ptr<TFont> Unscaled;
    if (FUseSystemFont) {
        Unscaled = std::make_unique<TFont>();
        Unscaled->Assign(Font());
    }
    TCustomControl::ChangeScale(M, D);
    if (Unscaled) Font()->Assign(Unscaled.get());
    auto* Form = dynamic_cast<TCustomForm*>(Parent());
    if (!Form || !Form->Scaled() || Loading()) return;
    for (Integer I = 0; I < FPanels->Count(); ++I)
        FPanels->Items(I)->SetWidth(Integer(Round(Double(M) * FPanels->Items(I)->Width() / D)));
}

// ---------------------------------------------------------------------------------------------
// Right-to-left, flipping and hint actions

void TVazOfficeStatusBar::FlipChildren(bool) {
    const Integer Count = FPanels->Count();
    if (!HandleAllocated() || FSimplePanel || Count == 0) return;
    TVazOfficeStatusPanels Copy(nullptr);
    Copy.Assign(FPanels.get());
    Integer AllButLast = 0;
    for (Integer I = 0; I < Count - 1; ++I) AllButLast += FPanels->Items(I)->Width();
    const Integer FirstWidth = FPanels->Items(0)->Width();
    FPanels->BeginUpdate();
    for (Integer I = 0; I < Count; ++I) FPanels->Items(I)->Assign(Copy.Items(Count - 1 - I));
    if (Count > 1) {
        FPanels->Items(Count - 1)->SetWidth(FirstWidth);
        FPanels->Items(0)->SetWidth(ClientWidth() - AllButLast);
    }
    FPanels->EndUpdate();
}

bool TVazOfficeStatusBar::DoHint() {
    if (!OnHint) return false;
    OnHint(this);
    return true;
}

bool TVazOfficeStatusBar::ExecuteAction(TBasicAction* Action) {
    auto* Hint = dynamic_cast<THintAction*>(Action);
    if (!FAutoHint || !Hint || DoHint()) return TCustomControl::ExecuteAction(Action);
    if (FSimplePanel || FPanels->Count() == 0) SetSimpleText(Hint->Hint());
    else FPanels->Items(0)->SetText(Hint->Hint());
    return true;
}

// ---------------------------------------------------------------------------------------------
// Stylers and tones

void TVazOfficeStatusBar::UseStyler(TCustomVazOfficeStatusBarStyler* Value) {
    FCurrentOfficeStatusBarStyler = Value;
    if (Value) Value->AddControl(this);
    Invalidate();
}

void TVazOfficeStatusBar::SetStyler(TCustomVazOfficeStatusBarStyler* Value) {
    if (Value == FOfficeStatusBarStyler) return;
    if (FOfficeStatusBarStyler) FOfficeStatusBarStyler->RemoveControl(this);
    FOfficeStatusBarStyler = Value;
    if (Value) Value->FreeNotification(this);
    UseStyler(Value ? Value : FInternalOfficeStatusBarStyler);
}

void TVazOfficeStatusBar::RemoveStyler() { UseStyler(FInternalOfficeStatusBarStyler); }

void TVazOfficeStatusBar::StylerChanged(Integer) { Invalidate(); }

TVistaBackground* TVazOfficeStatusBar::Appearance(TVazOfficeStatusPanel* Panel) const {
    return Panel->AppearanceStyle() == TPanelAppearanceStyle::psDark ? FCurrentOfficeStatusBarStyler->PanelAppearanceDark()
                                                                     : FCurrentOfficeStatusBarStyler->PanelAppearanceLight();
}

void TVazOfficeStatusBar::SetColorTones(TColorTones ATones) {
    FMetro = !IsEmptyTones(ATones);
    // Empty tones only end the flat look: the styler's colours may serve other bars.
    if (!FMetro || !FCurrentOfficeStatusBarStyler) {
        Invalidate();
        return;
    }
    FCurrentOfficeStatusBarStyler->SetBorderColor(ATones.Background.BorderColor);
    const auto Write = [&](TVistaBackground* Set, TColor Brush, TColor Text) {
        Set->SetBorderColor(clNone);
        Set->SetColor(Brush), Set->SetColorTo(Brush), Set->SetColorMirror(Brush), Set->SetColorMirrorTo(Brush);
        Set->SetTextColor(Text);
        Set->SetTextColorHot(ATones.Hover.TextColor);
        Set->SetTextColorDown(ATones.Selected.TextColor);
        const TColor Hot = ATones.Hover.BrushColor, Down = ATones.Selected.BrushColor;
        Set->SetColorHot(Hot), Set->SetColorHotTo(Hot), Set->SetColorMirrorHot(Hot), Set->SetColorMirrorHotTo(Hot);
        Set->SetBorderColorHot(ATones.Hover.BorderColor);
        Set->SetColorDown(Down), Set->SetColorDownTo(Down), Set->SetColorMirrorDown(Down), Set->SetColorMirrorDownTo(Down);
        Set->SetBorderColorDown(ATones.Selected.BorderColor);
    };
    Write(FCurrentOfficeStatusBarStyler->PanelAppearanceLight(), ATones.Background.BrushColor, ATones.Background.TextColor);
    Write(FCurrentOfficeStatusBarStyler->PanelAppearanceDark(), ATones.Foreground.BrushColor, ATones.Foreground.TextColor);
    Invalidate();
}

void TVazOfficeStatusBar::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) return;
    if (AComponent == FContainer) FContainer = nullptr;
    if (AComponent == FImages) FImages = nullptr;
    if (AComponent == FDisabledImages) FDisabledImages = nullptr;
    if (FPanels)
        for (Integer I = 0; I < FPanels->Count(); ++I)
            if (FPanels->Items(I)->AnimationImages() == AComponent) FPanels->Items(I)->SetAnimationImages(nullptr);
    if (AComponent == FInternalOfficeStatusBarStyler) FInternalOfficeStatusBarStyler = nullptr;
    if (AComponent == FOfficeStatusBarStyler) FOfficeStatusBarStyler = nullptr;
    if (AComponent == FCurrentOfficeStatusBarStyler) UseStyler(FInternalOfficeStatusBarStyler);
}

// ---------------------------------------------------------------------------------------------
// Messages

void TVazOfficeStatusBar::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case WM_TIMER:
            if (Message.WParam != TimerId) break;
            UpdateTimedPanels();
            if (++FTimerCount > TimerCycle) FTimerCount = 0;
            return;
        case WM_DESTROY:
            KillTimer(Handle(), TimerId);
            break;
        case WM_ERASEBKGND:
            Message.Result = 1;
            return;
        case WM_GETTEXTLENGTH:
            Message.Result = LRESULT(FSimpleText.size());
            return;
        case WM_SIZE:
            if (!Loading()) TCustomControl::WndProc(Message);
            Invalidate();
            Update();
            return;
        case WM_LBUTTONDBLCLK:
            TCustomControl::WndProc(Message);
            if (OnPanelDblClick) OnPanelDblClick(this, GetPanel(GET_X_LPARAM(Message.LParam)));
            return;
        case WM_NCHITTEST:
            WMNCHitTest(Message);
            return;
        case WM_NCLBUTTONDOWN:
            if (WMNCLButtonDown(Message)) return;
            break;
        case WM_SETCURSOR:
            if (WMSetCursor(Message)) return;
            break;
        case CM_DESIGNHITTEST:
            Message.Result = GetPanelBorderAt(GET_X_LPARAM(Message.LParam)) >= 0 || FSizePanel >= 0 ? 1 : 0;
            return;
        case CM_HINTSHOW:
            CMHintShow(Message);
            return;
        case CM_BIDIMODECHANGED:
            TCustomControl::WndProc(Message);
            if (HandleAllocated() && !FSimplePanel)
                for (Integer I = 0; I < FPanels->Count(); ++I) FPanels->Items(I)->ParentBiDiModeChanged();
            return;
        case CM_WININICHANGE:
            if (Message.WParam == 0 || Message.WParam == SPI_SETNONCLIENTMETRICS) UpdateFont();
            break;
        case CM_SYSFONTCHANGED:
            UpdateFont();
            break;
        case CM_PARENTFONTCHANGED:
            if (ParentFont()) FUseSystemFont = false;
            break;
        case CM_COLORCHANGED:
        case CM_SYSCOLORCHANGE:
            TCustomControl::WndProc(Message);
            RecreateWnd();
            return;
    }
    TCustomControl::WndProc(Message);
}
