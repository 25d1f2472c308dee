#include "toolbars/VazToolBarContainer.h"

#include "controls/ControlsPrivate.h"
#include "controls/VazGlowButton.h"
#include "toolbars/VazToolBarButtons.h"

namespace {
constexpr Integer MaxMargins = 14;
}

TVazToolBarContainer::TVazToolBarContainer(TComponent* AOwner)
    : TCustomControl(AOwner), FColor(std::make_unique<TGradientBackground>()),
      FOfficeHint(std::make_unique<TVazHintInfo>()) {
    TControlStyle Style = ControlStyle();
    Style.Include(TControlStyleItem::csAcceptsControls);
    Style.Exclude(TControlStyleItem::csOpaque);
    SetControlStyle(Style);
    SetDoubleBuffered(true);
    FColor->OnChange = [this](TObject*) {
        TControl::SetColor(FColor->Color());
        Invalidate();
    };
}

TVazToolBarContainer::~TVazToolBarContainer() = default;

void TVazToolBarContainer::SetVazToolBar(TVazCustomToolBar* Value) {
    if (Value == FVazToolBar) return;
    if (FVazToolBar) FVazToolBar->RemoveFreeNotification(this);
    FVazToolBar = Value;
    if (Value) Value->FreeNotification(this);
    ShareToolBar();
    Invalidate();
}

// The items stay in the container: only the toolbar they answer to changes.
void TVazToolBarContainer::ShareToolBar() {
    for (Integer I = 0; I < ControlCount(); ++I) ShareToolBar(Controls(I));
}

// A glow button's key handler asks the container for its toolbar, which may have gone.
void TVazToolBarContainer::ShareToolBar(TControl* Control) {
    if (auto* Item = dynamic_cast<TVazCustomToolBarControl*>(Control)) Item->FVazToolBar = FVazToolBar;
    auto* Glow = dynamic_cast<TVazCustomGlowButton*>(Control);
    if (!Glow || !FVazToolBar) return;
    Glow->FOnInternalKeyDown = [this](TObject* Sender, Word& Key, TShiftState Shift) {
        if (FVazToolBar) FVazToolBar->GlowButtonKeyDown(Sender, Key, Shift);
    };
}

void TVazToolBarContainer::SetParentStyler(bool Value) {
    FParentStyler = Value;
    Invalidate();
}

void TVazToolBarContainer::SetLine3D(bool Value) {
    FLine3D = Value;
    Invalidate();
}

void TVazToolBarContainer::SetCaption(const String& Value) {
    FCaption = Value;
    Invalidate();
}

void TVazToolBarContainer::SetLineColor(TColor Value) {
    FLineColor = Value;
    Invalidate();
}

void TVazToolBarContainer::SetColor(TGradientBackground* Value) {
    FColor->Assign(Value);
    Invalidate();
}

void TVazToolBarContainer::SetMargins(Integer Value) {
    if (Value < 0 || Value > MaxMargins || Value == FMargins) return;
    FMargins = Value;
    ClampChildren();
}

void TVazToolBarContainer::ReadState(TReader* Reader) {
    TCustomControl::ReadState(Reader);
    if (auto* ToolBar = dynamic_cast<TVazToolBar*>(Reader->Parent())) SetVazToolBar(ToolBar);
}

void TVazToolBarContainer::Loaded() {
    TCustomControl::Loaded();
    ApplyStylerToChildren();
    Invalidate();
}

void TVazToolBarContainer::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove || AComponent != FVazToolBar) return;
    FVazToolBar = nullptr;
    ShareToolBar();
}

void TVazToolBarContainer::ApplyStylerToChildren() {
    TCustomVazToolBarStyler* Styler = FVazToolBar ? FVazToolBar->CurrentToolBarStyler() : nullptr;
    if (!Styler) return;
    for (Integer I = 0; I < ControlCount(); ++I)
        if (auto* Glow = dynamic_cast<TVazGlowButton*>(Controls(I))) Glow->Appearance()->Assign(Styler->GlowButtonAppearance());
    const TVexonStyle Style = Styler->VexonStyle();
    if (!dynamic_cast<IVexonStyle*>(Styler) || Style == TVexonStyle::tsCustom) return;
    for (Integer I = 0; I < ControlCount(); ++I)
        if (auto* Styled = dynamic_cast<IVexonStyle*>(Controls(I))) Styled->SetComponentStyle(Style);
}

void TVazToolBarContainer::AdjustClientRect(TRect& Rect) {
    TCustomControl::AdjustClientRect(Rect);
    InflateRect(&Rect, -FMargins, -FMargins);
}

void TVazToolBarContainer::AlignControls(TControl* AControl, TRect& Rect) {
    TCustomControl::AlignControls(AControl, Rect);
    ClampChildren();
}

void TVazToolBarContainer::ClampChildren() {
    if (FInternalUpdating) return;
    FInternalUpdating = true;
    for (Integer I = 0; I < ControlCount(); ++I) {
        TControl* C = Controls(I);
        if (C->Left() < FMargins) C->SetLeft(FMargins);
        if (C->Top() < FMargins) C->SetTop(FMargins);
        if (C->Left() + C->Width() > Width() - FMargins) C->SetLeft(Width() - FMargins - C->Width());
        if (C->Top() + C->Height() > Height() - FMargins) C->SetTop(Height() - FMargins - C->Height());
    }
    FInternalUpdating = false;
}

void TVazToolBarContainer::ControlInserted(TControl* Control) {
    ShareToolBar(Control);
    if (!ComponentState().Contains(TComponentStateItem::csDesigning)) return;
    Integer X = 0;
    for (Integer I = 0; I < ControlCount(); ++I)
        if (TControl* C = Controls(I); C != Control) X = std::max(X, C->Left() + C->Width());
    if (X > 0 && X < Width()) Control->SetLeft(X);
}

// A glow button leaving must not call back into the container.
void TVazToolBarContainer::ControlRemoved(TControl* Control) {
    if (auto* Glow = dynamic_cast<TVazCustomGlowButton*>(Control)) Glow->FOnInternalKeyDown = nullptr;
}

void TVazToolBarContainer::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case CM_MOUSEENTER:
            TCustomControl::Dispatch(Message);
            Invalidate();
            break;
        case WM_ERASEBKGND:
            TCustomControl::Dispatch(Message);
            Message.Result = 1;
            break;
        case CM_CONTROLCHANGE:
            TCustomControl::Dispatch(Message);
            if (Message.LParam) ControlInserted(reinterpret_cast<TControl*>(Message.WParam));
            else ControlRemoved(reinterpret_cast<TControl*>(Message.WParam));
            break;
        default: TCustomControl::Dispatch(Message);
    }
}

void TVazToolBarContainer::Paint() {
    VazControls::PaintParentBackground(this, Canvas()->Handle());
    TColor Line = FLineColor;
    bool Highlight = FLine3D;
    if (FParentStyler && FVazToolBar && FVazToolBar->CurrentToolBarStyler()) {
        const TContainerAppearance* Look = FVazToolBar->CurrentToolBarStyler()->ContainerAppearance();
        Line = Look->LineColor();
        Highlight = Look->Line3D();
    }
    if (Line != clNone) PaintFrame(Line, Highlight);
}

// A group-box line M pixels in from the client edges, broken for the caption; with Highlight a
// white line runs beside it.
void TVazToolBarContainer::PaintFrame(TColor Line, bool Highlight) {
    TCanvas* C = Canvas();
    const TRect R = ClientRect();
    const Integer M = FMargin, Top = R.Top + M + 2, Bottom = R.Bottom - M, Right = R.Right - M;
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    auto Segment = [C](TColor Color, Integer X1, Integer Y1, Integer X2, Integer Y2) {
        C->Pen()->SetColor(Color);
        C->MoveTo(X1, Y1);
        C->LineTo(X2, Y2);
    };
    Integer GapFrom = R.Left, GapTo = R.Left;  // the top line's break for the caption
    if (!FCaption.empty()) {
        C->Font()->SetColor(clBlack);
        C->TextOut(R.Left + 10, R.Top, FCaption);
        GapFrom = R.Left + 9;
        GapTo = R.Left + 10 + C->TextWidth(FCaption) + 1;
    }
    auto TopLine = [&](TColor Color, Integer Y) {
        if (GapTo > GapFrom) Segment(Color, R.Left, Y, GapFrom, Y);
        Segment(Color, GapTo, Y, Right, Y);
    };
    TopLine(Line, Top);
    if (Highlight) TopLine(clWhite, Top + 1);
    Segment(Line, R.Left, Top, R.Left, Bottom);
    Segment(Line, R.Left, Bottom, Right, Bottom);
    Segment(Line, Right, Bottom, Right, Top);
    if (!Highlight) return;
    Segment(clWhite, R.Left + 1, Top + 1, R.Left + 1, Bottom);
    Segment(clWhite, R.Left + 1, Bottom + 1, Right + 1, Bottom + 1);
    Segment(clWhite, Right + 1, Bottom + 1, Right + 1, Top);
}

// Margins, the space kept free inside, replaces the framework's margins round the control.
const TPropTable* TVazToolBarContainer::PublishedProperties() const {
    using C = TVazToolBarContainer;
    static const TPropTable Table(TCustomControl::PublishedProperties(),
                                  {
                                      BooleanProp("ParentStyler", &C::ParentStyler, &C::SetParentStyler, true),
                                      BooleanProp("Line3D", &C::Line3D, &C::SetLine3D, true),
                                      StringProp("Caption", &C::Caption, &C::SetCaption),
                                      IntegerProp("LineColor", &C::LineColor, &C::SetLineColor, clBtnShadow),
                                      ObjectProp("Color", &C::Color),
                                      ObjectProp("OfficeHint", &C::OfficeHint),
                                      IntegerProp("Margins", &C::Margins, &C::SetMargins, 0),
                                      BooleanProp("AutoSize", &C::AutoSize, &C::SetAutoSize, false),
                                  });
    return &Table;
}
