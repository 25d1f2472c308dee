#include <algorithm>

#include "platform/rtl/SysUtils.h"
#include "toolbarlook/VazToolBarDraw.h"
#include "toolbarlook/VazToolBarEnvironment.h"
#include "toolbars/VazToolBar.h"

using enum TControlStyleItem;

namespace {

TAlign ControlAlign(TDockAlign Value) {
    switch (Value) {
        case TDockAlign::daLeft: return TAlign::alLeft;
        case TDockAlign::daTop: return TAlign::alTop;
        case TDockAlign::daRight: return TAlign::alRight;
        case TDockAlign::daBottom: return TAlign::alBottom;
    }
    return TAlign::alTop;
}

void RemoveFrom(TVazToolBarList& List, TVazCustomToolBar* T) { std::erase(List, T); }

bool Contains(const TVazToolBarList& List, TVazCustomToolBar* T) {
    return std::find(List.begin(), List.end(), T) != List.end();
}

}  // namespace

TVazDockPanel::TVazDockPanel(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle.Include(csAcceptsControls);
    FControlStyle -= {csCaptureMouse, csClickEvents, csOpaque};
    TControl::SetAlign(TAlign::alTop);
    FRows = std::make_unique<TRowCollection>(this);
    SetDoubleBuffered(true);
    FPersistence = std::make_unique<TPersistence>(this);
    FPersistence->OnChange = [this](TObject*) { PersistenceChanged(); };
    FInternalToolBarStyler = CreateInternalStyler(this, this);
    FCurrentToolBarStyler = FInternalToolBarStyler;
    FMyImage = std::make_unique<TBitmap>();
    SetColor(FCurrentToolBarStyler->DockColor()->Color());
}

TVazDockPanel::~TVazDockPanel() {
    FPersistence->SaveOnDestroy([this] { SaveToolBarsPosition(); });
    // The toolbars that are children go with the window; none may call back into the rows.
    for (TVazCustomToolBar* T : FToolBars) T->FCurrentDock = nullptr;
    FToolBars.clear();
    FHiddenToolBars.clear();
    FRows.reset();
    if (FToolBarStyler && FToolBarStyler != FInternalToolBarStyler) FToolBarStyler->RemoveControl(this);
}

bool TVazDockPanel::IsLoading() const { return ComponentState().Contains(TComponentStateItem::csLoading); }
bool TVazDockPanel::IsDesigning() const { return ComponentState().Contains(TComponentStateItem::csDesigning); }
bool TVazDockPanel::Destroying() const { return ComponentState().Contains(TComponentStateItem::csDestroying); }

// A panel made in code is never loaded: its height locks as soon as it exists.
bool TVazDockPanel::HeightLocked() const { return FLockHeight && !IsDesigning() && !IsLoading() && FPropertiesLoaded; }

void TVazDockPanel::SetParent(TWinControl* AParent) {
    if (dynamic_cast<TVazDockPanel*>(AParent) || dynamic_cast<TVazCustomToolBar*>(AParent))
        throw Exception("Invalid Parent");
    TCustomControl::SetParent(AParent);
}

void TVazDockPanel::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (ToolBarDPIScaleReady || !HandleAllocated()) return;
    TCustomForm* Form = GetParentForm(this);
    if (!Form) return;
    ToolBarFormScaled = Form->Scaled();
    UpdateDPIScale(Form->Monitor()->PixelsPerInch());
}

void TVazDockPanel::SetAlign(TDockAlign Value) {
    if (Value == FDockAlign) return;
    FDockAlign = Value;
    TControl::SetAlign(ControlAlign(Value));
    for (TVazCustomToolBar* T : FToolBars) T->SetPosition(Value);
    FRows->UpdateRowRects();
}

void TVazDockPanel::SetMinimumSize(Integer Value) {
    if (Value <= 0) return;
    FMinimumSize = Value;
    if (!IsDesigning()) FRows->FitDockPanel();
}

void TVazDockPanel::SetUseRunTimeHeight(bool Value) {
    if (Value == FUseRunTimeHeight) return;
    FUseRunTimeHeight = Value;
    FRows->UpdateRowRects();
}


TVazCustomToolBar* TVazDockPanel::GetVazToolBars(Integer Index) const {
    if (Index < 0 || Index >= VazToolBarCount())
        throw EListError("List index out of bounds (" + IntToStr(Index) + ")");
    return FToolBars[size_t(Index)];
}

// ---------------------------------------------------------------------------------------------
// Docking

Integer TVazDockPanel::CanDockToolBar(TVazCustomToolBar* T) { return HeightLocked() ? FindRowForToolBar(T) : 0; }

Integer TVazDockPanel::DockToolBar(TVazCustomToolBar* T) {
    const Integer Row = HeightLocked() ? FindRowForToolBar(T) : -1;
    if (HeightLocked() && Row < 0) return -1;
    T->FCurrentDock = nullptr;
    T->SetPosition(FDockAlign);
    T->FCurrentDock = this;
    if (!Contains(FToolBars, T)) FToolBars.push_back(T);
    T->FreeNotification(this);
    TPersistence* Stored = T->Persistence();
    Stored->SetEnabled(FPersistence->Enabled());
    Stored->SetKey(FPersistence->Key());
    Stored->SetLocation(FPersistence->Location());
    if (IsLoading()) return 0;
    return FileToolBar(T, Row < 0 ? FRows->Add() : FRows->Items(Row));
}

// A hidden toolbar is listed as such and keeps no place in a row.
Integer TVazDockPanel::FileToolBar(TVazCustomToolBar* T, TRowCollectionItem* Row) {
    const Integer Result = Row->AddToolBar(T);
    if (!T->Visible()) ToolBarVisibilityChanged(T);
    return Result;
}

void TVazDockPanel::UndockToolBar(TVazCustomToolBar* T) {
    if (!IsLoading())
        if (const Integer Row = FRows->IsToolBarAlreadyAdded(T); Row >= 0) FRows->Items(Row)->RemoveToolBar(T, true);
    RemoveFrom(FToolBars, T);
    RemoveFrom(FHiddenToolBars, T);
}

Integer TVazDockPanel::FindRowForToolBar(TVazCustomToolBar* T) const {
    const Integer Count = RowCount();
    const bool Backwards = FDockAlign == TDockAlign::daLeft || FDockAlign == TDockAlign::daTop;
    for (Integer K = 0; K < Count; ++K) {
        const Integer I = Backwards ? Count - 1 - K : K;
        if (FRows->Items(I)->IsAllowed(T)) return I;
    }
    return -1;
}

void TVazDockPanel::SetToolBarBounds(TVazCustomToolBar* T, Integer& ALeft, Integer& AHeight, Integer& AWidth,
                                     Integer& ATop) {
    if (IsLoading() || !T->Visible() || T->FRow < 0 || T->FRow >= RowCount() ||
        FRows->Items(T->FRow)->IndexOf(T) < 0)
        return;
    if (IsVerticalAlign(FDockAlign)) {
        FRows->SetToolBarLeftAndWidth(T, ALeft, AWidth);
        FRows->Items(T->FRow)->SetToolBarTopAndHeight(T, ATop, AHeight);
    } else {
        FRows->SetToolBarTopAndHeight(T, ATop, AHeight);
        FRows->Items(T->FRow)->SetToolBarLeftAndWidth(T, ALeft, AWidth);
    }
}

void TVazDockPanel::ToolBarVisibilityChanged(TVazCustomToolBar* T) {
    if (T->Visible()) RemoveFrom(FHiddenToolBars, T);
    else if (!Contains(FHiddenToolBars, T)) FHiddenToolBars.push_back(T);
    FRows->UpdateToolBarVisibility(T);
}

void TVazDockPanel::ArrangeRowsIfNeeded() {
    for (Integer I = 0; I < RowCount(); ++I)
        if (FRows->Items(I)->NeedsArrange()) FRows->Items(I)->ArrangeToolBars();
}

// ---------------------------------------------------------------------------------------------
// Framework

void TVazDockPanel::Loaded() {
    FPropertiesLoaded = false;
    TCustomControl::Loaded();
    const bool Vertical = IsVerticalAlign(FDockAlign);
    TVazToolBarList Sorted = FToolBars;
    std::stable_sort(Sorted.begin(), Sorted.end(), [Vertical](TVazCustomToolBar* A, TVazCustomToolBar* B) {
        return Vertical ? std::pair(A->Left(), A->Top()) < std::pair(B->Left(), B->Top())
                        : std::pair(A->Top(), A->Left()) < std::pair(B->Top(), B->Left());
    });
    for (TVazCustomToolBar* T : Sorted) {
        const Integer StoredLeft = T->Left(), StoredTop = T->Top();
        FileToolBar(T, FRows->Add());
        T->SetLeft(StoredLeft);
        T->SetTop(StoredTop);
    }
    if (FPersistence->Enabled() && !IsDesigning()) LoadToolBarsPosition();
    FPropertiesLoaded = true;
}

void TVazDockPanel::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) return;
    if (AComponent == FToolBarStyler) {
        FToolBarStyler = nullptr;
        FCurrentToolBarStyler = FInternalToolBarStyler;
        if (!Destroying()) return SetToolBarStyler(nullptr);
    }
    if (Destroying()) return;
    if (auto* T = dynamic_cast<TVazCustomToolBar*>(AComponent); T && Contains(FToolBars, T)) {
        UndockToolBar(T);
        T->FCurrentDock = nullptr;
    }
}

void TVazDockPanel::Dispatch(TMessage& Message) {
    if (Message.Msg == WM_SIZE) FRows->UpdateRowRects();
    else TCustomControl::Dispatch(Message);
}

// The background goes through a bitmap that stays as the record the docked toolbars round their
// corners into.
void TVazDockPanel::Paint() {
    TGradientBackground* Dock = FCurrentToolBarStyler->DockColor();
    FMyImage->SetSize(Width(), Height());
    TCanvas* C = FMyImage->Canvas();
    const TRect R = ClientRect();
    if (Dock->ColorTo() == clNone) {
        C->Brush()->SetColor(Dock->Color());
        C->FillRect(R);
    } else {
        VazToolBar::DrawGradientRect(C, Dock->Color(), Dock->ColorTo(), Dock->Steps(), R,
                                     Dock->Direction() == VazToolBar::TGradientDirection::gdHorizontal);
    }
    if (TBitmap* Picture = FCurrentToolBarStyler->BackGround(); !Picture->Empty()) {
        switch (FCurrentToolBarStyler->BackGroundDisplay()) {
            case TBackGroundDisplay::bdTile:
                for (Integer Y = 1; Y < Height() - 2; Y += Picture->Height())
                    for (Integer X = 1; X < Width() - 2; X += Picture->Width()) C->Draw(X, Y, Picture);
                break;
            case TBackGroundDisplay::bdCenter:
                C->Draw((Width() - Picture->Width()) / 2, (Height() - Picture->Height()) / 2, Picture);
                break;
            case TBackGroundDisplay::bdStretch:
                C->StretchDraw(TRect{R.Left + 2, R.Top + 2, R.Right - 2, R.Bottom - 2}, Picture);
                break;
        }
    }
    Canvas()->Draw(0, 0, FMyImage.get());
}
