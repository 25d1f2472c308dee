// The panel group: stacks its child panels in columns or one row, scrolls them, and adds, moves,
// removes, opens, closes and stores them.
#include <algorithm>
#include <utility>

#include "pages/VazPanel.h"

using namespace VazPanel;

namespace {

TCustomVazPanel* NewPanel(TComponent* AOwner) { return new TCustomVazPanel(AOwner); }

}  // namespace

TVazPanelGroup::TVazPanelGroup(TComponent* AOwner)
    : TVazPanel(AOwner), FPanelClass(NewPanel), FDefaultPanel(std::make_unique<TVazPanelSettings>()) {
    FControlStyle.Include(TControlStyleItem::csAcceptsControls);
    FControlStyle.Exclude(TControlStyleItem::csSetCaption);
    FScrollBar = new TScrollBar(nullptr);
    FScrollBar->SetParent(this);
    FScrollBar->SetKind(TScrollBarKind::sbVertical);
    FScrollBar->SetAlign(TAlign::alRight);
    FScrollBar->SetPosition(0);
    FScrollBar->SetVisible(false);
    FScrollBar->SetLargeChange(20);
    FScrollBar->SetSmallChange(2);
    FScrollBar->SetTabStop(false);
    FScrollBar->OnScroll = [this](TObject* Sender, TScrollCode Code, Integer& Pos) { ScrollBarScroll(Sender, Code, Pos); };
    SetDoubleBuffered(!IsVistaOrLater());
}

// The list goes first: freeing a panel tells the group, which then finds nothing to drop.
TVazPanelGroup::~TVazPanelGroup() {
    const std::vector<TCustomVazPanel*> Panels = std::exchange(FPanels, {});
    for (TCustomVazPanel* Panel : Panels) delete Panel;
}

// ---------------------------------------------------------------------------------------------
// The panel list

void TVazPanelGroup::Adopt(TCustomVazPanel* APanel, bool UseDefaultSettings) {
    APanel->SetParent(this);
    if (UseDefaultSettings) {
        APanel->AssignSettings(FDefaultPanel.get());
        TPanelCaption* Default = FDefaultPanel->Caption();
        APanel->Caption()->SetVisible(Default->Visible());
        APanel->Caption()->SetMinMaxButton(Default->MinMaxButton());
        APanel->Caption()->SetCloseButton(Default->CloseButton());
    }
}

// New panels take their place in the list at once: they are arranged by Index.
void TVazPanelGroup::Placed() {
    UpdateScrollBar();
    ArrangePanels();
    UpdateScrollBar();
}

TCustomVazPanel* TVazPanelGroup::AddPanel() { return AddPanel(FPanelClass(this), true); }

TCustomVazPanel* TVazPanelGroup::AddPanel(TCustomVazPanel* APanel, bool UseDefaultSettings) {
    Adopt(APanel, UseDefaultSettings);
    APanel->SetIndex(PanelCount());
    FPanels.push_back(APanel);
    Placed();
    return APanel;
}

TCustomVazPanel* TVazPanelGroup::AppendPanel() { return AppendPanel(FPanelClass(this), true); }

TCustomVazPanel* TVazPanelGroup::AppendPanel(TCustomVazPanel* APanel, bool UseDefaultSettings) {
    AddPanel(APanel, UseDefaultSettings);
    if (PanelCount() > 1) MovePanelIndex(PanelCount() - 1, 0);
    return APanel;
}

TCustomVazPanel* TVazPanelGroup::InsertPanel(Integer Index) { return InsertPanel(Index, FPanelClass(this), true); }

TCustomVazPanel* TVazPanelGroup::InsertPanel(Integer Index, TCustomVazPanel* APanel, bool UseDefaultSettings) {
    Adopt(APanel, UseDefaultSettings);
    FPanels.insert(FPanels.begin() + std::clamp(Index, 0, PanelCount()), APanel);
    NumberByPosition();
    Placed();
    return APanel;
}

void TVazPanelGroup::RemovePanel(Integer Index) {
    if (Index < 0 || Index >= PanelCount()) return;
    delete FPanels[size_t(Index)];  // drops itself from the list
    NumberByPosition();
    Arrange();
}

void TVazPanelGroup::Clear() {
    for (Integer I = ControlCount() - 1; I >= 0; --I)
        if (auto* Panel = dynamic_cast<TCustomVazPanel*>(Controls(I))) delete Panel;
    FPanels.clear();
    UpdateScrollBar();
}

void TVazPanelGroup::InitPanels() {
    FPanels.clear();
    ForEachChildPanel([&](TCustomVazPanel* Panel) { FPanels.push_back(Panel); });
    NumberByPosition();
}

void TVazPanelGroup::NumberByPosition() {
    for (Integer I = 0; I < PanelCount(); ++I) FPanels[size_t(I)]->SetIndex(I);
}

void TVazPanelGroup::MovePanel(Integer FromIndex, Integer ToIndex) {
    MovePanelIndex(PanelCount() - 1 - FromIndex, PanelCount() - 1 - ToIndex);
}

// Numbers the list from its end (the first entry gets the highest Index) and arranges by Index.
void TVazPanelGroup::MovePanelIndex(Integer CurIndex, Integer NewIndex) {
    if (CurIndex < 0 || CurIndex >= PanelCount() || NewIndex < 0 || NewIndex >= PanelCount()) return;
    TCustomVazPanel* Moved = FPanels[size_t(CurIndex)];
    FPanels.erase(FPanels.begin() + CurIndex);
    FPanels.insert(FPanels.begin() + NewIndex, Moved);
    for (Integer I = 0; I < PanelCount(); ++I) FPanels[size_t(I)]->SetIndex(PanelCount() - I);
    const Integer Suspended = std::exchange(FUpdateCount, 0);
    ArrangePanels();
    FUpdateCount = Suspended;
}

// A panel freed elsewhere or moved to another parent leaves the list.
void TVazPanelGroup::DropPanel(TControl* AControl) {
    std::erase_if(FPanels, [AControl](TControl* Panel) { return Panel == AControl; });
}

void TVazPanelGroup::Dispatch(TMessage& Message) {
    TVazPanel::Dispatch(Message);
    if (Message.Msg == CM_CONTROLLISTCHANGE && !Message.LParam) DropPanel(reinterpret_cast<TControl*>(Message.WParam));
}

template <typename F>
void TVazPanelGroup::ForEachChildPanel(F Action) {
    for (Integer I = 0; I < ControlCount(); ++I)
        if (auto* Panel = dynamic_cast<TCustomVazPanel*>(Controls(I))) Action(Panel);
}

void TVazPanelGroup::OpenAllPanels() {
    BeginUpdate();
    ForEachChildPanel([](TCustomVazPanel* Panel) { Panel->SetCollaps(false); });
    EndUpdate();
}

void TVazPanelGroup::CloseAllPanels() {
    BeginUpdate();
    ForEachChildPanel([](TCustomVazPanel* Panel) { Panel->SetCollaps(true); });
    EndUpdate();
    Invalidate();
}

void TVazPanelGroup::BeginUpdate() {
    if (HandleAllocated()) SendMessage(Handle(), WM_SETREDRAW, 0, 0);
    ++FUpdateCount;
}

void TVazPanelGroup::EndUpdate() {
    if (FUpdateCount <= 0 || --FUpdateCount > 0) return;
    if (HandleAllocated()) SendMessage(Handle(), WM_SETREDRAW, 1, 0);
    UpdateScrollBar();
    Arrange();
    UpdateScrollBar();
}

void TVazPanelGroup::UpdateGroup() {
    Arrange();
    UpdateScrollBar();
    SetHeight(Height() + 1);
    SetHeight(Height() - 1);
}

void TVazPanelGroup::ChildPanelChanged(TCustomVazPanel*) {
    UpdateScrollBar();
    Arrange();
}

// Every panel is stored under the group's key, in a section named after the panel.
void TVazPanelGroup::StorePanelPositions(bool Save) {
    ForEachChildPanel([&](TCustomVazPanel* Panel) {
        TPanelPosition Own(nullptr);
        Own.Assign(Panel->Position());
        Panel->Position()->Assign(Position());
        Panel->Position()->SetSection(Panel->Name());
        if (Save)
            Panel->SavePosition();
        else
            Panel->LoadPosition();
        Panel->Position()->Assign(&Own);
    });
}

void TVazPanelGroup::SavePanelPositions() { StorePanelPositions(true); }
void TVazPanelGroup::LoadPanelPositions() { StorePanelPositions(false); }

// ---------------------------------------------------------------------------------------------
// Properties

void TVazPanelGroup::SetColumns(Integer Value) {
    if (Value < 1) return;
    FColumns = Value;
    UpdateScrollBar();
    Arrange();
    UpdateScrollBar();
}

void TVazPanelGroup::SetGroupStyle(TGroupStyle Value) {
    if (!Changes(FGroupStyle, Value)) return;
    UpdateScrollBar();
    Arrange();
}

void TVazPanelGroup::SetHorzPadding(Integer Value) {
    if (!Changes(FHorzPadding, Value)) return;
    Arrange();
}

void TVazPanelGroup::SetVertPadding(Integer Value) {
    if (!Changes(FVertPadding, Value)) return;
    Arrange();
}

void TVazPanelGroup::SetMouseWheelDelta(Integer Value) {
    if (!Changes(FMouseWheelDelta, Value)) return;
    FScrollBar->SetSmallChange(Value);
}

void TVazPanelGroup::SetScrollPosition(Integer Value) {
    FScrollBar->SetPosition(Value);
    Integer Pos = FScrollBar->Position();
    EndScroll(Pos);
}

// ---------------------------------------------------------------------------------------------
// Arranging

void TVazPanelGroup::ArrangePanels() {
    FCode = true;
    Arrange();
    FCode = false;
}

void TVazPanelGroup::Arrange() {
    if (IsLoading() || FIsArranging || FUpdateCount > 0) return;
    FIsArranging = true;
    if (FGroupStyle == TGroupStyle::gsHorizontal)
        ArrangeHorizontal();
    else
        ArrangeVertical();
    FIsArranging = false;
    DoArrangedControls();
}

void TVazPanelGroup::DoArrangedControls() {
    if (OnArrangedControls) OnArrangedControls(this);
}

// The child panels in child order, stably sorted by Index (while arranging by Index), Top or Left.
std::vector<TCustomVazPanel*> TVazPanelGroup::SortedPanels() {
    std::vector<TCustomVazPanel*> Panels;
    ForEachChildPanel([&](TCustomVazPanel* Panel) { Panels.push_back(Panel); });
    const bool Horizontal = FGroupStyle == TGroupStyle::gsHorizontal;
    std::stable_sort(Panels.begin(), Panels.end(), [&](TCustomVazPanel* A, TCustomVazPanel* B) {
        if (Horizontal) return A->Left() < B->Left();
        return FCode ? A->Index() < B->Index() : A->Top() < B->Top();
    });
    return Panels;
}

void TVazPanelGroup::ArrangeVertical() {
    if (FUpdateCount > 0) return;
    ++FUpdateCount;
    Integer Y = FVertPadding;
    if (FScrollBar->Visible()) Y -= FScrollBar->Position();
    if (Caption()->Visible()) Y += CaptionHeight();
    const std::vector<TCustomVazPanel*> Panels = SortedPanels();
    if (FScrollSmooth)
        for (TCustomVazPanel* Panel : Panels)
            if (Panel->Visible()) Panel->BeginUpdate();
    const Integer W = Width(), C = FColumns, P = FHorzPadding, S = FScrollBar->Visible() ? FScrollBar->Width() : 0;
    for (Integer I = 0; I < Integer(Panels.size()); ++I) {
        TCustomVazPanel* Panel = Panels[size_t(I)];
        Panel->SetTop(Y);
        Panel->SetLeft(((W - S - P) / C) * (I % C) + P);
        Panel->SetWidth((W - (C + 1) * P - S) / C);
        // A row advances by the height of its last panel.
        if (Panel->Visible() && (I + 1) % C == 0) Y += Panel->Height() + FVertPadding;
    }
    for (TCustomVazPanel* Panel : Panels) {
        if (FScrollSmooth && Panel->Visible()) Panel->EndUpdate();
        Panel->Invalidate();
        for (Integer K = 0; K < Panel->ControlCount(); ++K) {
            TControl* Child = Panel->Controls(K);
            auto* Window = dynamic_cast<TWinControl*>(Child);
            if (Window && Window->Visible() && Window->ControlCount() == 0 && Window->HandleAllocated()) {
                SendMessage(Window->Handle(), WM_SETREDRAW, 0, 0);
                SendMessage(Window->Handle(), WM_SETREDRAW, 1, 0);
            }
            Child->SetWidth(Child->Width() + 1);
            Child->SetWidth(Child->Width() - 1);
        }
    }
    --FUpdateCount;
    Invalidate();
}

void TVazPanelGroup::ArrangeHorizontal() {
    Integer X = FHorzPadding - (FScrollBar->Visible() ? FScrollBar->Position() : 0);
    for (TCustomVazPanel* Panel : SortedPanels()) {
        Panel->SetLeft(X);
        Panel->SetTop(FVertPadding);
        Panel->SetHeight(Height() - 2 * FVertPadding - (FScrollBar->Visible() ? FScrollBar->Height() : 0));
        if (Panel->Visible()) X += Panel->Width() + FHorzPadding;
    }
}

// The content's extent is counted over the panels as they are arranged, row by row.
void TVazPanelGroup::UpdateScrollBar() {
    if (FUpdateCount > 0) return;
    const bool Horizontal = FGroupStyle == TGroupStyle::gsHorizontal;
    FScrollBar->SetKind(Horizontal ? TScrollBarKind::sbHorizontal : TScrollBarKind::sbVertical);
    if (Horizontal && FScrollBar->Align() == TAlign::alRight) FScrollBar->SetAlign(TAlign::alBottom);
    if (!Horizontal && FScrollBar->Align() == TAlign::alBottom) FScrollBar->SetAlign(TAlign::alRight);
    if (Horizontal)
        FScrollBar->SetHeight(16);
    else
        FScrollBar->SetWidth(16);
    Integer Content = Horizontal ? FHorzPadding : FVertPadding;
    // The panels stand below a shown caption, so the caption is part of what scrolls.
    if (!Horizontal && Caption()->Visible()) Content += CaptionHeight();
    const std::vector<TCustomVazPanel*> Panels = SortedPanels();
    for (Integer I = 0; I < Integer(Panels.size()); ++I) {
        if (!Panels[size_t(I)]->Visible()) continue;
        if (Horizontal)
            Content += Panels[size_t(I)]->Width() + FHorzPadding;
        else if ((I + 1) % FColumns == 0)
            Content += Panels[size_t(I)]->Height() + FVertPadding;
    }
    const Integer Extent = Horizontal ? Width() : Height();
    const bool Needed = Content > 0 && Extent < Content;
    if (Needed) {
        FScrollBar->SetParams(std::min(FScrollBar->Position(), Content), 0, Content);
        FScrollBar->SetPageSize(Extent);
        FScrollBar->SetLargeChange(Extent / 3);
    }
    FScrollBar->SetVisible(Needed);
    FScrollBar->Invalidate();
}

// The bar moves the panels once a scroll ends; dragging the thumb moves nothing until then.
void TVazPanelGroup::ScrollBarScroll(TObject*, TScrollCode ScrollCode, Integer& ScrollPos) {
    if (ScrollCode == TScrollCode::scEndScroll) EndScroll(ScrollPos);
}

void TVazPanelGroup::EndScroll(Integer& ScrollPos) {
    const Integer Last = FScrollBar->Max() - FScrollBar->PageSize();
    if (FScrollBar->Position() > Last) {
        FScrollBar->SetPosition(Last);
        ScrollPos = Last;
    }
    Arrange();
}

bool TVazPanelGroup::DoMouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos) {
    if (!FScrollBar->Visible()) return TVazPanel::DoMouseWheel(Shift, WheelDelta, MousePos);
    const Integer Step = 2 * FScrollBar->SmallChange();
    if (WheelDelta < 0)
        FScrollBar->SetPosition(std::min(FScrollBar->Position() + Step, FScrollBar->Max() - FScrollBar->PageSize()));
    else
        FScrollBar->SetPosition(FScrollBar->Position() - Step);
    if (FGroupStyle == TGroupStyle::gsHorizontal)
        ArrangeHorizontal();
    else
        ArrangeVertical();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Size and life

void TVazPanelGroup::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    TVazPanel::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (Width() != FOldWidth || Height() != FOldHeight) Arrange();
    FOldWidth = Width();
    FOldHeight = Height();
}

void TVazPanelGroup::Resize() {
    TVazPanel::Resize();
    UpdateScrollBar();
}

void TVazPanelGroup::AlignControls(TControl* AControl, TRect& Rect) {
    TVazPanel::AlignControls(AControl, Rect);
    UpdateScrollBar();
}

void TVazPanelGroup::Loaded() {
    TVazPanel::Loaded();
    SetWidth(Width() + 1);
    SetWidth(Width() - 1);
    UpdateScrollBar();
    Arrange();
    InitPanels();
}

void TVazPanelGroup::DoStateChange() {
    Arrange();
    UpdateScrollBar();
}
