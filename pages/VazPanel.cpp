// The panel: properties, collapsing and expanding, automatic sizing, child alignment, styler
// settings, colour tones and hints.
#include "pages/VazPanel.h"
#include "pages/VazPanelTheme.h"

#include <algorithm>

#include "markup/HTMLDraw.h"
#include "platform/forms/Forms.h"
#include "platform/win/Kernel32.h"

using namespace VazPanel;

TCustomVazPanel::TCustomVazPanel(TComponent* AOwner)
    : TCustomPanel(AOwner),
      FImage(std::make_unique<TVazImage>()),
      FCaption(std::make_unique<TPanelCaption>()),
      FPosition(std::make_unique<TPanelPosition>(this)),
      FImageCache(std::make_unique<THTMLPictureCache>()),
      FShadedHeader(std::make_unique<TBitmap>()),
      FAutoSize(std::make_unique<TAutoSize>(this)),
      FStatusBar(std::make_unique<TPanelStatusBar>()),
      FOfficeHint(std::make_unique<TVazHintInfo>()) {
    FControlStyle.Exclude(TControlStyleItem::csSetCaption);
    SetShowCaption(false);  // the body's markup is drawn by the panel itself
    // Painting covers the whole client area, so the parent need not paint underneath first.
    FControlStyle.Exclude(TControlStyleItem::csParentBackground);
    FOldColor = Color();
    FImage->OnChange = [this](TObject*) { Invalidate(); };
    FCaption->OnChange = [this](TObject*) { CaptionChanged(); };
    FCaption->OnShadeChange = [this](TObject*) { BuildShadedHeader(); };
    FCaption->OnStateChange = [this](TObject*) { DoStateChange(); };
    FCaption->OnFontChange = [this](TObject*) { CaptionFontChanged(); };
    FCaption->OnPositionChange = [this](TObject*) { CaptionPositionChanged(); };
    FStatusBar->OnChange = [this](TObject*) { Invalidate(); };
    SetDoubleBuffered(true);
    TCustomPanel::SetBounds(Left(), Top(), 300, 200);
    const TComponent* Owner_ = Owner();
    FDesignTime = IsDesigning() && !(Owner_ && (Owner_->ComponentState().Contains(TComponentStateItem::csReading) ||
                                                Owner_->ComponentState().Contains(TComponentStateItem::csLoading)));
}

// The position settings go first, so that the window destroyed after this saves nothing.
TCustomVazPanel::~TCustomVazPanel() {
    *FAlive = false;
    FPosition.reset();
}

void TCustomVazPanel::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TCustomVazPanel*>(Source);
    if (!Other) return TCustomPanel::Assign(Source);
    SetAnchorHint(Other->AnchorHint());
    SetAutoHideChildren(Other->AutoHideChildren());
    SetBackground(Other->Background());
    SetBackgroundPosition(Other->BackgroundPosition());
    SetBevelInner(Other->BevelInner());
    SetBevelOuter(Other->BevelOuter());
    SetBevelWidth(Other->BevelWidth());
    SetBorderColor(Other->BorderColor());
    SetBorderShadow(Other->BorderShadow());
    SetBorderStyle(Other->BorderStyle());
    SetCanMove(Other->CanMove());
    SetCanSize(Other->CanSize());
    SetCaption(Other->Caption());
    SetCollapsColor(Other->CollapsColor());
    SetCollapsDelay(Other->CollapsDelay());
    SetCollapsSteps(Other->CollapsSteps());
    SetColor(Other->Color());
    SetColorTo(Other->ColorTo());
    SetColorMirror(Other->ColorMirror());
    SetColorMirrorTo(Other->ColorMirrorTo());
    SetCursor(Other->Cursor());
    SetEnabled(Other->Enabled());
    SetFont(Other->Font());
    SetFixedTop(Other->FixedTop());
    SetFixedLeft(Other->FixedLeft());
    SetFixedHeight(Other->FixedHeight());
    SetFixedWidth(Other->FixedWidth());
    SetFreeOnClose(Other->FreeOnClose());
    SetHeight(Other->Height());
    SetHelpContext(Other->HelpContext());
    SetHint(Other->Hint());
    SetHover(Other->Hover());
    SetHoverColor(Other->HoverColor());
    SetHoverFontColor(Other->HoverFontColor());
    SetImages(Other->Images());
    SetParentColor(Other->ParentColor());
    SetParentFont(Other->ParentFont());
    SetParentShowHint(Other->ParentShowHint());
    SetPictureContainer(Other->PictureContainer());
    SetPopupMenu(Other->PopupMenu());
    FPosition->Assign(Other->Position());
    SetStatusBar(Other->StatusBar());
    SetShadowColor(Other->ShadowColor());
    SetShadowOffset(Other->ShadowOffset());
    SetShowHint(Other->ShowHint());
    SetShowMoveCursor(Other->ShowMoveCursor());
    SetTabStop(Other->TabStop());
    SetTag(Other->Tag());
    SetText(Other->Text());
    SetTextVAlign(Other->TextVAlign());
    SetURLColor(Other->URLColor());
    SetVisible(Other->Visible());
}

// ---------------------------------------------------------------------------------------------
// Properties

void TCustomVazPanel::Indented(Integer& Field, Integer Value) {
    if (!Changes(Field, Value)) return;
    if (FAutoSize->Enabled())
        DoAutoSize();
    else
        Invalidate();
}

void TCustomVazPanel::SetAutoSize(TAutoSize* Value) {
    if (IsLoading() || !Value) return;
    FAutoSize->Assign(Value);
}

void TCustomVazPanel::SetBackground(TVazImage* Value) {
    if (Value == FImage.get()) return;
    FImage->Assign(Value);
    Invalidate();
}

void TCustomVazPanel::SetImages(TCustomImageList* Value) {
    if (FImages == Value) return;
    if (FImages) FImages->RemoveFreeNotification(this);
    FImages = Value;
    if (FImages) FImages->FreeNotification(this);
    Invalidate();
}

void TCustomVazPanel::SetPictureContainer(TPictureContainer* Value) {
    if (FContainer == Value) return;
    if (FContainer) FContainer->RemoveFreeNotification(this);
    FContainer = Value;
    if (FContainer) FContainer->FreeNotification(this);
    Invalidate();
}

void TCustomVazPanel::SetCursor(TCursor ACursor) {
    FOldCursor = ACursor;
    TCustomPanel::SetCursor(ACursor);
}

void TCustomVazPanel::SetHeight(Integer Value) {
    TCustomPanel::SetHeight(Value);
    if (!FCollaps && !FIsCollapsing && CaptionAt(TCaptionPosition::cpTop)) FFullHeight = Value;
}

void TCustomVazPanel::SetWidth(Integer Value) {
    TCustomPanel::SetWidth(Value);
    if (!FCollaps && !FIsCollapsing && SideCaption()) FFullHeight = Value;
}

String TCustomVazPanel::RawText() { return StripHTML(Text()); }

void TCustomVazPanel::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomPanel::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) return;
    if (AComponent == FImages) FImages = nullptr;
    if (AComponent == FContainer) FContainer = nullptr;
    if (AComponent == FStyler) FStyler = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Caption and status band events

// A new caption height needs a shade of that height (of that width for side captions).
void TCustomVazPanel::CaptionChanged() {
    UpdateCaptionHeight();
    const TBitmap* Shade = FShadedHeader.get();
    if ((SideCaption() ? Shade->Width() : Shade->Height()) != FCaption->Height()) BuildShadedHeader();
    if (ControlCount() > 0) Realign();
    Invalidate();
}

void TCustomVazPanel::CaptionFontChanged() {
    if (ParentFont() && FDesignTime) SetParentFont(FCaption->Font()->Handle() == Font()->Handle());
}

void TCustomVazPanel::CaptionPositionChanged() {
    DoAutoSize();
    BuildShadedHeader();
    Invalidate();
}

void TCustomVazPanel::CMParentFontChanged(TMessage& Message) {
    TCustomPanel::Dispatch(Message);
    if (ParentFont()) CaptionFollowsPanelFont();
}

void TCustomVazPanel::CaptionFollowsPanelFont() {
    const TColor Own = FCaption->Font()->Color();
    FCaption->Font()->Assign(Font());
    FCaption->Font()->SetColor(Own);
}

// ---------------------------------------------------------------------------------------------
// Life cycle

void TCustomVazPanel::Loaded() {
    TCustomPanel::Loaded();
    if (FPosition->Save()) LoadPosition();
    // A panel read on its own (no parent yet) has no place on the screen.
    FTopLeft = Parent() ? ClientOrigin() : TPoint{Left(), Top()};
    FWidthHeight = {Width(), Height()};
    FOldCursor = Cursor();
    FOldColor = Color();
    FWasLoaded = true;
    if (FStyler) ApplySettings(FStyler->Settings());
}

void TCustomVazPanel::CreateWnd() {
    TCustomPanel::CreateWnd();
    FFormScaled = true;
    if (auto* Form = dynamic_cast<TCustomForm*>(Parent())) FFormScaled = Form->Scaled();
    if (auto* Group = dynamic_cast<TVazPanelGroup*>(Parent()); Group && IsDesigning()) {
        if (Group->GroupStyle() == TGroupStyle::gsVertical) {
            SetWidth(Group->Width() - 2 * Group->HorzPadding());
            SetLeft(Group->HorzPadding());
            if (Top() < Group->VertPadding()) SetTop(Group->VertPadding());
        } else {
            SetHeight(Group->Height() - 2 * Group->HorzPadding());
            SetTop(Group->VertPadding());
            if (Left() < Group->HorzPadding()) SetLeft(Group->HorzPadding());
        }
    }
    FDPIScale = Single(GetDeviceCaps(Canvas()->Handle(), LOGPIXELSY)) / 96.0f;
    UpdateCaptionHeight();
}

void TCustomVazPanel::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_NCHITTEST: WMNCHitTest(Message); break;
        case WM_SIZING: WMSizing(Message); break;
        case WM_MOVING: WMMoving(Message); break;
        case WM_ENTERSIZEMOVE: WMEnterSizeMove(Message); break;
        case WM_EXITSIZEMOVE: WMExitSizeMove(Message); break;
        case WM_LBUTTONDBLCLK: WMLButtonDblClk(Message); break;
        case WM_ERASEBKGND: WMEraseBkgnd(Message); break;
        case CM_HINTSHOW: CMHintShow(Message); break;
        case CM_PARENTFONTCHANGED: CMParentFontChanged(Message); break;
        case CM_TEXTCHANGED:
            TCustomPanel::Dispatch(Message);
            DoAutoSize();
            break;
        case WM_DESTROY:
            TCustomPanel::Dispatch(Message);
            if (FPosition && FPosition->Save()) SavePosition();
            break;
        case CM_RELEASE:
            delete this;
            break;
        default: TCustomPanel::Dispatch(Message);
    }
}

// Hidden at once; freed only once the click that closed it has been handled.
void TCustomVazPanel::Close() {
    SetVisible(false);
    if (OnClose) OnClose(this);
    Synchronize();
    if (FFreeOnClose && !FReleasing && HandleAllocated()) {
        FReleasing = true;
        PostMessage(Handle(), CM_RELEASE, 0, 0);
    }
}

void TCustomVazPanel::Synchronize() {
    if (auto* Group = dynamic_cast<TVazPanelGroup*>(Parent())) Group->ChildPanelChanged(this);
}

void TCustomVazPanel::BeginUpdate() {
    if (HandleAllocated()) SendMessage(Handle(), WM_SETREDRAW, 0, 0);
}

void TCustomVazPanel::EndUpdate() {
    if (!HandleAllocated()) return;
    SendMessage(Handle(), WM_SETREDRAW, 1, 0);
    for (Integer I = 0; I < ControlCount(); ++I)
        if (dynamic_cast<TWinControl*>(Controls(I))) {
            TCustomPanel::SetWidth(Width() + 1);
            TCustomPanel::SetWidth(Width() - 1);
            break;
        }
    Repaint();
}

// ---------------------------------------------------------------------------------------------
// Collapsing and expanding

void TCustomVazPanel::SetCollaps(bool Value) {
    if (FCollaps && !Value && OnMaximize) OnMaximize(this);
    if (!FCollaps && Value && OnMinimize) OnMinimize(this);
    if (FIsCollapsing) return;
    if (Value != FCollaps) {
        FIsCollapsing = true;
        FCollaps = Value;
        if (!IsLoading()) {
            const std::shared_ptr<bool> Alive = FAlive;
            if (!(Value ? Collapse(Alive) : Expand(Alive))) return;  // freed while messages ran
            Synchronize();
        }
        FIsCollapsing = false;
    }
    DoStateChange();
    if (OnEndCollapsExpand) OnEndCollapsExpand(this);
}

Integer TCustomVazPanel::StatusBandHeight() const { return FStatusBar->Visible() ? FStatusBar->Height() : 0; }

void TCustomVazPanel::CollapseStep(Integer Step) {
    if (CaptionAt(TCaptionPosition::cpTop)) {
        SetHeight(Height() + Step);
        return;
    }
    SetWidth(Width() + Step);
    if (CaptionAt(TCaptionPosition::cpRight)) SetLeft(Left() - Step);
}

bool TCustomVazPanel::AnimationPause(const std::shared_ptr<bool>& Alive) {
    Application->ProcessMessages();
    if (!*Alive) return false;
    Synchronize();
    ::Sleep(DWORD(std::max(0, FCollapsDelay)));
    return true;
}

bool TCustomVazPanel::Collapse(const std::shared_ptr<bool>& Alive) {
    const bool TopCaption = CaptionAt(TCaptionPosition::cpTop);
    const Integer Extra = BorderWidth() > 0 && FBorderShadow ? BorderWidth() + 2 : 0;
    FOldLeft = Left();
    FFullHeight = TopCaption ? Height() : Width();
    if (FAutoHideChildren) ShowHideChildren(false);
    FOldColor = Color();
    if (FCollapsSteps > 0) {
        if (FCollapsColor != clNone) SetColor(FCollapsColor);
        const Integer Step = (FFullHeight - FCapHeight - StatusBandHeight() - (TopCaption ? 2 * BorderWidth() : 0)) /
                             FCollapsSteps;
        for (Integer I = 0; I < FCollapsSteps; ++I) {
            CollapseStep(-Step);
            if (!AnimationPause(Alive)) return false;
        }
    }
    if (TopCaption) {
        SetHeight(FCapHeight + StatusBandHeight() - 2 + 2 * Extra);
    } else {
        SetWidth(FCapHeight + StatusBandHeight() + Extra);
        if (CaptionAt(TCaptionPosition::cpRight)) SetLeft(FFullHeight + FOldLeft - Width());
    }
    return true;
}

bool TCustomVazPanel::Expand(const std::shared_ptr<bool>& Alive) {
    const bool RightCaption = CaptionAt(TCaptionPosition::cpRight);
    if (RightCaption) FOldLeft = Left() - (FFullHeight - Width());
    if (FCollapsSteps > 0) {
        if (FCollapsColor != clNone) SetColor(FOldColor);
        const Integer Step = (FFullHeight - FCapHeight - StatusBandHeight()) / FCollapsSteps;
        for (Integer I = 0; I < FCollapsSteps; ++I) {
            CollapseStep(Step);
            if (!AnimationPause(Alive)) return false;
        }
    }
    if (CaptionAt(TCaptionPosition::cpTop)) {
        SetHeight(FFullHeight);
    } else {
        SetWidth(FFullHeight);
        if (RightCaption) SetLeft(FOldLeft);
    }
    if (FAutoHideChildren) ShowHideChildren(true);
    return true;
}

// Children in the caption band stay visible; those hidden before collapsing stay hidden after.
void TCustomVazPanel::ShowHideChildren(bool Show) {
    if (Show) {
        for (Integer I = 0; I < ControlCount(); ++I)
            if (std::find(FHideList.begin(), FHideList.end(), Controls(I)) == FHideList.end())
                Controls(I)->SetVisible(true);
        FHideList.clear();
        return;
    }
    const Integer A = FCapHeight - 1 - (BevelOuter() == TBevelCut::bvNone ? 1 : 0);
    for (Integer I = 0; I < ControlCount(); ++I) {
        TControl* Child = Controls(I);
        if (!Child->Visible()) FHideList.push_back(Child);
        const bool InBand = FCaption->Visible() && (CaptionAt(TCaptionPosition::cpTop)    ? Child->Top() < A
                                                    : CaptionAt(TCaptionPosition::cpLeft) ? Child->Left() < A
                                                                                          : Child->Left() > Width() - A);
        if (!InBand) Child->SetVisible(false);
    }
}

// ---------------------------------------------------------------------------------------------
// Size and alignment

void TCustomVazPanel::DoAutoSize() {
    if (!FAutoSize->Enabled() || IsLoading()) return;
    const Integer Bevels = 2 * BevelWidth();
    const Integer Shadow = FBorderShadow ? 2 : 0;
    const Integer BoxWidth = FAutoSize->Width() ? 65535 : Width() - Bevels - Shadow;
    const Integer BoxHeight = FAutoSize->Height() ? 65535 : Height() - Bevels;
    TBitmap Probe(1, 1);
    const TSize Text = HTMLMeasure(Probe.Canvas(), Rect(0, 0, BoxWidth, BoxHeight), !FEllipsis);
    const Integer TW = Text.cx + 2 * BorderWidth() + Shadow, TH = Text.cy + 2 * BorderWidth() + Shadow;
    const Integer Caption = FCaption->Visible() ? FCapHeight : 0;
    if (FAutoSize->Width())
        SetWidth(SideCaption() ? TW + Bevels + FIndent + Caption + StatusBandHeight() : Bevels + TW + FIndent);
    if (FAutoSize->Height()) {
        if (SideCaption())
            SetHeight(Bevels + TH + FTopIndent + FBottomIndent);
        else
            SetHeight(TH + Bevels + FTopIndent + FBottomIndent + Caption + StatusBandHeight() +
                      (FCaption->Visible() && FStatusBar->Visible() ? 2 * BorderWidth() : 0));
    }
    Synchronize();
}

TSize TCustomVazPanel::GetHTMLSize() {
    TRect R = ClientRect();
    if (FBorderShadow) R.Right -= 2;
    InflateRect(&R, -(BorderWidth() + 1), 0);
    R.Left += FIndent;
    TBitmap Probe(1, 1);
    return HTMLMeasure(Probe.Canvas(), R, true);
}

void TCustomVazPanel::AlignControls(TControl* AControl, TRect& Rect) {
    if (FCaption->Visible()) {
        if (CaptionAt(TCaptionPosition::cpTop) && Rect.Top < FCapHeight) Rect.Top = FCapHeight - 2;
        if (CaptionAt(TCaptionPosition::cpLeft) && Rect.Left < FCapHeight) Rect.Left = FCapHeight - 2;
        if (CaptionAt(TCaptionPosition::cpRight) && Rect.Right > Width() - FCapHeight) Rect.Right = Width() - FCapHeight;
    }
    if (FStatusBar->Visible()) {
        const Integer H = FStatusBar->Height();
        if (CaptionAt(TCaptionPosition::cpTop) && Rect.Bottom > Height() - H) Rect.Bottom = Height() - H;
        if (CaptionAt(TCaptionPosition::cpLeft) && Rect.Right > Width() - H) Rect.Right = Width() - H;
        if (CaptionAt(TCaptionPosition::cpRight) && Rect.Left < H) Rect.Left = H;
    }
    TCustomPanel::AlignControls(AControl, Rect);
}

void TCustomVazPanel::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    TCustomPanel::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (IsDesigning()) Synchronize();
    if (Width() != FOldWidth || Height() != FOldHeight) {
        for (Integer I = 0; I < ControlCount(); ++I) Controls(I)->Invalidate();
        Invalidate();
    }
    FOldWidth = Width();
    FOldHeight = Height();
}

// The framework tells a new size here, once the bounds are current. The window manager repaints
// a resized window by itself, so the panel is not painted a second time here.
void TCustomVazPanel::Resize() {
    if (FShadedHeader->Width() != Width()) BuildShadedHeader();
    if (!FOptimizePaint) Invalidate();
    TCustomPanel::Resize();
    DoAutoSize();
}

void TCustomVazPanel::WMEraseBkgnd(TMessage& Message) {
    if (FOptimizePaint)
        Message.Result = 1;
    else
        TCustomPanel::Dispatch(Message);
}

void TCustomVazPanel::ChangeScale(Integer M, Integer D) {
    TCustomPanel::ChangeScale(M, D);
    FCaption->Font()->SetHeight(MulDiv(FCaption->Font()->Height(), M, D));
    if (FStyler) Font()->SetHeight(MulDiv(FStyler->Settings()->Font()->Height(), M, D));
}

// ---------------------------------------------------------------------------------------------
// Styler settings, tones and hints

void TCustomVazPanel::SetStyler(TVazPanelStyler* Value) {
    if (FStyler) FStyler->RemoveFreeNotification(this);
    FStyler = Value;
    if (FStyler) FStyler->FreeNotification(this);
    if (IsLoading() || !Value) return;
    SetParentFont(false);
    if (Value->Settings()) ApplySettings(Value->Settings());
}

void TCustomVazPanel::ApplySettings(TVazPanelSettings* Settings) {
    if (!Settings) return;
    SetAnchorHint(Settings->AnchorHint());
    SetAutoHideChildren(Settings->AutoHideChildren());
    SetBevelInner(Settings->BevelInner());
    SetBevelOuter(Settings->BevelOuter());
    SetBevelWidth(Settings->BevelWidth());
    SetBorderColor(Settings->BorderColor());
    SetBorderShadow(Settings->BorderShadow());
    SetBorderStyle(Settings->BorderStyle());
    SetBorderWidth(Settings->BorderWidth());
    SetCanMove(Settings->CanMove());
    SetCanSize(Settings->CanSize());
    const bool MinMax = FCaption->MinMaxButton(), CloseButton = FCaption->CloseButton();
    FCaption->Assign(Settings->Caption());
    FCaption->SetMinMaxButton(MinMax);
    FCaption->SetCloseButton(CloseButton);
    SetCollapsColor(Settings->CollapsColor());
    SetCollapsDelay(Settings->CollapsDelay());
    SetCollapsSteps(Settings->CollapsSteps());
    SetColor(Settings->Color());
    SetColorTo(Settings->ColorTo());
    SetColorMirror(Settings->ColorMirror());
    SetColorMirrorTo(Settings->ColorMirrorTo());
    SetCursor(Settings->Cursor());
    if (ParentFont()) {
        CaptionFollowsPanelFont();
    } else {
        const Single Scale = CanvasDPIScale();
        Font()->Assign(Settings->Font());
        Font()->SetHeight(Integer(Round(Font()->Height() * Scale)));
        FCaption->Font()->Assign(Settings->Caption()->Font());
        FCaption->Font()->SetHeight(Integer(Round(FCaption->Font()->Height() * Scale)));
    }
    SetFixedTop(Settings->FixedTop());
    SetFixedLeft(Settings->FixedLeft());
    SetFixedHeight(Settings->FixedHeight());
    SetFixedWidth(Settings->FixedWidth());
    SetHover(Settings->Hover());
    SetHoverColor(Settings->HoverColor());
    SetHoverFontColor(Settings->HoverFontColor());
    SetIndent(Settings->Indent());
    SetShadowColor(Settings->ShadowColor());
    SetShadowOffset(Settings->ShadowOffset());
    SetShowMoveCursor(Settings->ShowMoveCursor());
    FStatusBar->Assign(Settings->StatusBar());
    SetTextVAlign(Settings->TextVAlign());
    SetTopIndent(Settings->TopIndent());
    SetBottomIndent(Settings->BottomIndent());
    SetURLColor(Settings->URLColor());
}

void TCustomVazPanel::AssignSettings(TVazPanelSettings* Settings) {
    ApplySettings(Settings);
    SetHeight(Settings->Height());
    SetWidth(Settings->Width());
    SetHint(Settings->Hint());
}

void TCustomVazPanel::SetColorTones(TColorTones ATones) {
    const String FontName = GetDefaultFontName();
    FCaption->SetColor(ATones.Selected.BrushColor);
    FCaption->SetColorTo(clNone);
    FCaption->Font()->SetName(FontName);
    FCaption->Font()->SetColor(ATones.Selected.TextColor);
    FCaption->SetFlat(true);
    FCaption->SetShadeType(TShadeType::stNormal);
    FCaption->SetCloseColor(ATones.Selected.BrushColor);
    SetColor(ATones.Background.BrushColor);
    SetColorTo(clNone);
    Font()->SetName(FontName);
    Font()->SetColor(ATones.Background.TextColor);
    SetBevelInner(TBevelCut::bvNone);
    SetBevelOuter(TBevelCut::bvNone);
    SetBorderStyle(TBorderStyle::bsNone);
    FStatusBar->Font()->SetName(FontName);
    FStatusBar->Font()->SetColor(ATones.Foreground.TextColor);
    FStatusBar->SetColor(ATones.Foreground.BrushColor);
    FStatusBar->SetColorTo(clNone);
    FOptimizePaint = true;
}

TVazHintInfo* TCustomVazPanel::GetOfficeHint(TPoint P) {
    if (FCaption->Visible() && P.Y < FCapHeight && !FCaption->OfficeHint()->IsEmpty()) return FCaption->OfficeHint();
    return FOfficeHint.get();
}

bool TCustomVazPanel::IsThemed() const { return ThemeActive(); }

Single TCustomVazPanel::CanvasDPIScale() {
    TBitmap Probe(1, 1);
    return CalcDCDPIScale(Probe.Canvas()->Handle(), true);
}

// ---------------------------------------------------------------------------------------------
// Markup

TCustomVazPanel::TLinkHit TCustomVazPanel::HTMLHit(TCanvas* ACanvas, const String& Text, const TRect& R,
                                                   Integer X, Integer Y, bool WordWrap) {
    TLinkHit Hit;
    String Plain, Title;
    Integer SizeX = 0, SizeY = 0, Links = 0;
    if (!DrawHTMLText(ACanvas, Text, R, FImages, X, Y, -1, -1, FShadowOffset, true, false, false, false, false, FHover,
                      WordWrap, FFormScaled, 1.0, FURLColor, FHoverColor, FHoverFontColor, FShadowColor, Hit.Anchor,
                      Plain, Title, SizeX, SizeY, Links, Hit.Link, Hit.Rect, FImageCache.get(), FContainer,
                      FLineSpacing, BiDiMode(), clHighlight, clHighlightText, {}))
        return {};
    return Hit;
}

TSize TCustomVazPanel::HTMLMeasure(TCanvas* ACanvas, const TRect& R, bool WordWrap) {
    ACanvas->Font()->Assign(Font());
    String Anchor, Plain, Title;
    Integer SizeX = 0, SizeY = 0, Links = 0, Link = -1;
    TRect LinkRect{};
    DrawHTMLText(ACanvas, Text(), R, FImages, 0, 0, -1, -1, FShadowOffset, false, true, false, false, false, FHover,
                 WordWrap, FFormScaled, 1.0, FURLColor, FHoverColor, FHoverFontColor, FShadowColor, Anchor, Plain,
                 Title, SizeX, SizeY, Links, Link, LinkRect, FImageCache.get(), FContainer, FLineSpacing, BiDiMode(),
                 clHighlight, clHighlightText, {});
    return {SizeX, SizeY};
}

void TCustomVazPanel::HTMLPaint(TCanvas* ACanvas, const String& Text, const TRect& R, bool WordWrap,
                                Integer HoverLink, TColor Back) {
    const TColor LinkColor = Back == clNone ? FURLColor : ReadableLinkColor(FURLColor, Back);
    String Anchor, Plain, Title;
    Integer SizeX = 0, SizeY = 0, Links = 0, Link = -1;
    TRect LinkRect{};
    DrawHTMLText(ACanvas, Text, R, FImages, 0, 0, -1, HoverLink, FShadowOffset, false, false, false, false, false,
                 FHover, WordWrap, FFormScaled, 1.0, LinkColor, FHoverColor, FHoverFontColor, FShadowColor, Anchor,
                 Plain, Title, SizeX, SizeY, Links, Link, LinkRect, FImageCache.get(), FContainer, FLineSpacing,
                 BiDiMode(), clHighlight, clHighlightText, {});
}
