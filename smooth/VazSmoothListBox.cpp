// The list box control: its parts and their change reactions, properties, selection, lifecycle,
// assignment and streaming.
#include "smooth/VazSmoothListBox.h"

#include "markup/HTMLDrawGDIP.h"
#include "smooth/VazSmoothListBoxPrivate.h"

namespace smooth_listbox {

bool IsMarkup(const String& Text) {
    return Text.find("</") != String::npos || Text.find("/>") != String::npos ||
           UpperCase(Text).find("<BR>") != String::npos;
}

TMarkupResult Markup(TVazSmoothListBox* ListBox, TGPGraphics* g, TFont* Font, const String& Text, const TRect& R,
                     TMarkupMode Mode, TColor LinkColor, TColor ShadowColor, Integer ShadowOffset, Integer X,
                     Integer Y) {
    TMarkupResult Result;
    String PlainText;
    Integer LinkCount = 0, LinkAtPoint = -1;
    TRect LinkRect;
    DrawHTMLTextGDIP(g, Font, Text, R, ListBox->Images(), X, Y, -1, -1, ShadowOffset, Mode == TMarkupMode::mmHitTest,
                     Mode == TMarkupMode::mmMeasure, false, false, false, false, true, 1.0, LinkColor, clNone, clNone,
                     ShadowColor, Result.Anchor, PlainText, Result.Title, Result.XSize, Result.YSize, LinkCount,
                     LinkAtPoint, LinkRect, nullptr, ListBox->PictureContainer(), 0);
    return Result;
}

void FillBand(TGPGraphics* g, const TGPRectF& R, TVazGradientType Type, TColor Color, TColor ColorTo, Integer Opacity,
              Integer OpacityTo, ::HatchStyle Hatch, TColor BorderColor, Integer BorderWidth) {
    TFillGradientParams P;
    P.Graphics = g;
    P.R = R;
    P.GradientType = Type;
    P.Color = Color;
    P.ColorTo = ColorTo;
    P.Opacity = Opacity;
    P.OpacityTo = OpacityTo;
    P.HatchStyle_ = Hatch;
    P.BorderColor = BorderWidth > 0 ? BorderColor : clNone;
    P.BorderWidth = BorderWidth;
    FillGradient(P);
}

}  // namespace smooth_listbox

using namespace smooth_listbox;

// ---------------------------------------------------------------------------------------------
// Lifecycle

TVazSmoothListBox::TVazSmoothListBox(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle.Include(TControlStyleItem::csAcceptsControls);
    SetDoubleBuffered(true);
    // The parent's background shows where the fill leaves room (rounded or translucent fills).
    SetParentBackground(true);

    FOfficeHint = std::make_unique<TVazHintInfo>();
    FItems = std::make_unique<TVazSmoothListBoxItems>(this);
    FItems->OnChange = [this](TObject*) { Changed(); };
    FDisplayList = std::make_unique<TVazSmoothListBoxDisplayList>(this);
    FFill = std::make_unique<TGDIPFill>();
    FFill->OnChange = [this](TObject* Sender) { SubObjectChanged(Sender); };
    FItemAppearance = std::make_unique<TVazSmoothListBoxItemAppearance>(this);
    FLookUpBar = std::make_unique<TVazSmoothListBoxLookUpBar>(this);
    FSections = std::make_unique<TVazSmoothListBoxSections>(this);
    FHeader = std::make_unique<TVazSmoothListBoxHeaderFooter>(this);
    FFilter = std::make_unique<TVazSmoothListBoxFilter>(this);
    FFilter->OnChange = [this](TObject* Sender) { SubObjectChanged(Sender); };
    FScrollIndicator = std::make_unique<TVazSmoothListBoxIndicator>(this);
    FFooter = std::make_unique<TVazSmoothListBoxHeaderFooter>(this);
    SetBounds(Left(), Top(), 250, 350);
    FCategories = std::make_unique<TVazSmoothListBoxCategoryItems>(this);
    FCategories->OnChange = [this](TObject*) { Changed(); };

    FSmoothTimer = new TTimer(this);
    FSmoothTimer->SetInterval(1);
    FSmoothTimer->SetEnabled(!Designing());
    FSmoothTimer->SetOnTimer([this](TObject* Sender) { SmoothTimerTick(Sender); });
    FDragTimer = new TTimer(this);
    FDragTimer->SetInterval(1);
    FDragTimer->SetEnabled(false);
    FDragTimer->SetOnTimer([this](TObject* Sender) { DragTimerTick(Sender); });
    FItemImage = std::make_unique<TVazGDIPPicture>();
    FItemImage->OnChange = [this](TObject*) { AppearanceChanged(); };
    FDetailItemImage = std::make_unique<TVazGDIPPicture>();
    FDetailItemImage->OnChange = [this](TObject*) { AppearanceChanged(); };

    const auto DroppedOnDesigner = [](TComponent* C) {
        using enum TComponentStateItem;
        return C && C->ComponentState().Contains(csDesigning) && !C->ComponentState().Contains(csReading) &&
               !C->ComponentState().Contains(csLoading);
    };
    if (AOwner && AOwner->ClassName() == "TVazSmoothComboBox")
        FDesignTime = DroppedOnDesigner(AOwner) && DroppedOnDesigner(AOwner->Owner());
    else
        FDesignTime = Designing() && DroppedOnDesigner(AOwner);

    FItemFontSets.push_back(std::make_unique<TItemFontSet>());
    FDefaultItems = std::make_unique<TVazSmoothListBoxItems>(this);
    FDefaultItem = FDefaultItems->Add();
    FDropDownForm = new TForm(this);
    FDropDownForm->SetBorderStyle(TFormBorderStyle::bsNone);
    FDropDownForm->SetBounds(0, 0, 0, 0);
    FDropDownForm->OnDeactivate = [this](TObject* Sender) { DropDownDeactivate(Sender); };
    FTimer = new TTimer(this);
    FTimer->SetInterval(100);
    FTimer->SetEnabled(false);
    FTimer->SetOnTimer([this](TObject*) {
        FDeactivating = false;
        FTimer->SetEnabled(false);
    });
    FDragCountTimer = new TTimer(this);
    FDragCountTimer->SetInterval(100);
    FDragCountTimer->SetEnabled(false);
    FDragCountTimer->SetOnTimer([this](TObject*) { ++FDragCount; });
    SetTabStop(true);
    FIsWinXP = IsComCtl32V6();
}

TVazSmoothListBox::~TVazSmoothListBox() {
    Destroying();
    // The drop-down window goes with the owned components, after this object: it tells us nothing.
    FDropDownForm->OnDeactivate = nullptr;
    FSmoothTimer->SetEnabled(false);
    FDragTimer->SetEnabled(false);
    RevokeDropTarget();
    FreeDragItemForm();
    FAnimateBitmap.reset();
    FDrawingBitmap.reset();
    FDisplayList->Clear();
    FDefaultItems.reset();
    FItems.reset();
    FCategories.reset();
    FFilter.reset();
    FMeasureGraphics.reset();
    FGPFonts.clear();
}

void TVazSmoothListBox::CreateWnd() {
    TCustomControl::CreateWnd();
    if (!FConstructed && FDesignTime) {
        InitializeDefaults();
        SetComponentStyle(TVexonStyle::tsOffice2007Luna);
    }
    FConstructed = true;
    if (FOleDragDrop && !FOleDropTargetAssigned) {
        RevokeDropTarget();
        FOleDragDrop = false;
        SetOleDragDrop(true);
    }
}

void TVazSmoothListBox::DestroyWnd() {
    RevokeDropTarget();
    TCustomControl::DestroyWnd();
}

void TVazSmoothListBox::InitializeDefaults() {
    FItems->Clear();
    FFooter->SetCaption("Footer");
    FHeader->SetCaption("Header");
    for (TVazSmoothListBoxHeaderFooter* Bar : {FHeader.get(), FFooter.get()}) {
        Bar->Font()->SetSize(10);
        Bar->Font()->SetColor(0xFFFFFF);
    }
    for (Integer I = 0; I < 21; ++I) FItems->Add();
}

void TVazSmoothListBox::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
    if (Root != this) TCustomControl::GetChildren(Proc, Root);
}

void TVazSmoothListBox::Loaded() {
    TCustomControl::Loaded();
    if (FListBoxDropTarget) {
        FListBoxDropTarget->SetAcceptText(true);
        FListBoxDropTarget->SetAcceptFiles(true);
        FListBoxDropTarget->SetAcceptURLs(true);
    }
}

void TVazSmoothListBox::ChangeScale(Integer M, Integer D) {
    TCustomControl::ChangeScale(M, D);
    if (M == D) return;
    FItems->BeginUpdate();
    for (const std::unique_ptr<TItemFontSet>& Set : FItemFontSets)
        for (TFont& Font : *Set) Font.SetHeight(MulDiv(Font.Height(), M, D));
    FItemAppearance->SetHeight(MulDiv(FItemAppearance->Height(), M, D));
    FDefaultItem->ChangeScale(M, D);
    for (Integer I = 0; I < FItems->Count(); ++I) FItems->Items(I)->ChangeScale(M, D);
    FItems->EndUpdate();
}

void TVazSmoothListBox::Resize() {
    TCustomControl::Resize();
    Relayout();
    FFilter->UpdateFilter();
    if (FCurrentControl) {
        const TRect I = GetInsideRect();
        const Integer Top = FHeader->GetHeight() + FFilter->GetHeight();
        const Integer Bottom = I.Bottom - FFooter->GetHeight() - Top;
        FCurrentControl->SetLeft(FDetailStatus == TVazSmoothListBoxDetailStatus::dsDetailsVisible ? 0 : Width());
        FCurrentControl->SetWidth(I.Right + 1);
        FCurrentControl->SetHeight(Bottom + 1);
    }
}

void TVazSmoothListBox::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == TOperation::opRemove) {
        if (AComponent == FContainer) FContainer = nullptr;
        if (AComponent == FImages) FImages = nullptr;
        if (AComponent == FControl) FControl = nullptr;
        if (AComponent == FCurrentControl) FCurrentControl = nullptr;
    }
    TCustomControl::Notification(AComponent, Operation);
    if (Destroying()) return;
    FItemAppearance->ButtonAppearance()->DoNotification(this, AComponent, Operation);
    if (Operation != TOperation::opRemove || !FItems) return;
    for (Integer I = 0; I < FItems->Count(); ++I) {
        TVazSmoothListBoxItem* Item = FItems->Items(I);
        if (Item->Rare().FDetailControl == AComponent) Item->OwnRare().FDetailControl = nullptr;
        if (Item->Rare().FPopupMenu == AComponent) Item->OwnRare().FPopupMenu = nullptr;
        if (Item->Rare().FDropDownControl == AComponent) Item->OwnRare().FDropDownControl = nullptr;
    }
}

void TVazSmoothListBox::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TVazSmoothListBox*>(Source);
    if (!Other) return;
    FFill->Assign(Other->FFill.get());
    FItems->Clear();
    FItems->Assign(Other->FItems.get());
    FItemAppearance->Assign(Other->FItemAppearance.get());
    FScrollIndicator->Assign(Other->FScrollIndicator.get());
    FLayout = Other->FLayout;
    FLayoutIndenting = Other->FLayoutIndenting;
    FLookUpBar->Assign(Other->FLookUpBar.get());
    FSpeedFactor = Other->FSpeedFactor;
    FDetailSpeedFactor = Other->FDetailSpeedFactor;
    FSorted = Other->FSorted;
    FSections->Assign(Other->FSections.get());
    FHeader->Assign(Other->FHeader.get());
    FFilter->Assign(Other->FFilter.get());
    FFooter->Assign(Other->FFooter.get());
    FKeyBoardLookup = Other->FKeyBoardLookup;
    FSplitterHeight = Other->FSplitterHeight;
    FShowDetailClick = Other->FShowDetailClick;
    FShowDetailKey = Other->FShowDetailKey;
    FShowFocus = Other->FShowFocus;
    FFocusColor = Other->FFocusColor;
    FItemImage->Assign(Other->FItemImage.get());
    FDetailItemImage->Assign(Other->FDetailItemImage.get());
    FSelectionMode = Other->FSelectionMode;
    FDragAlphaBlend = Other->FDragAlphaBlend;
    FDragOpacity = Other->FDragOpacity;
    FDragBorderWidth = Other->FDragBorderWidth;
    FDragBorderColor = Other->FDragBorderColor;
    FItemDragging = Other->FItemDragging;
    FMultiSelect = Other->FMultiSelect;
    FCategoryType = Other->FCategoryType;
    FCategories->Assign(Other->FCategories.get());
    FDefaultItem->Assign(Other->FDefaultItem);
    // Through the setter, so a copy that should take drops registers its window.
    SetOleDragDrop(Other->FOleDragDrop);
    SetImages(Other->FImages);
    SetPictureContainer(Other->FContainer);
    MeasuresChanged();
    Relayout();
    Changed();
}

String TVazSmoothListBox::Version() const {
    const auto V = static_cast<UInt64>(static_cast<uint32_t>(GetVersionNr()));
    return IntToStr(Integer(V >> 24)) + "." + IntToStr(Integer((V >> 16) & 0xFF)) + "." +
           IntToStr(Integer((V >> 8) & 0xFF)) + "." + IntToStr(Integer(V & 0xFF));
}

TCanvas* TVazSmoothListBox::GetCanvas() {
    if (!FBypassBitBlt) return TCustomControl::Canvas();
    if (!FDrawingBitmap) FDrawingBitmap = std::make_unique<TBitmap>();
    if (FDrawingBitmap->Width() != Width() || FDrawingBitmap->Height() != Height())
        FDrawingBitmap->SetSize(Width(), Height());
    return FDrawingBitmap->Canvas();
}

void TVazSmoothListBox::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_GETDLGCODE: Message.Result = TabStop() ? DLGC_WANTARROWS | DLGC_WANTALLKEYS : 0; return;
        case CM_HINTSHOW: CMHintShow(Message); return;
        case WM_CONTEXTMENU: WMContextMenu(Message); return;
        case WM_DESTROY: RevokeDropTarget(); break;
        default: break;
    }
    TCustomControl::Dispatch(Message);
}

// ---------------------------------------------------------------------------------------------
// Change reactions

void TVazSmoothListBox::Changed() {
    if (!Destroying()) Invalidate();
}

void TVazSmoothListBox::Relayout() { FDisplayList->FOutdated = true; }

void TVazSmoothListBox::SubObjectChanged(TObject* Sender) {
    if (Destroying()) return;
    MeasuresChanged();
    Relayout();
    if (Sender == FFilter.get()) FFilter->UpdateFilter();
    Changed();
}

void TVazSmoothListBox::FilterChanged() {
    if (FFilter) FFilter->UpdateFilter();
    Changed();
}

void TVazSmoothListBox::AppearanceChanged() {
    MeasuresChanged();
    Changed();
}

void TVazSmoothListBox::ParkDetailControl() {
    if (FCurrentControl) FCurrentControl->SetLeft(Width());
}

// ---------------------------------------------------------------------------------------------
// Properties

void TVazSmoothListBox::SetImages(TCustomImageList* Value) {
    if (Value == FImages) return;
    if (FImages) FImages->RemoveFreeNotification(this);
    FImages = Value;
    if (FImages) FImages->FreeNotification(this);
    AppearanceChanged();
}

void TVazSmoothListBox::SetPictureContainer(TGDIPPictureContainer* Value) {
    if (Value == FContainer) return;
    if (FContainer) FContainer->RemoveFreeNotification(this);
    FContainer = Value;
    if (FContainer) FContainer->FreeNotification(this);
    AppearanceChanged();
}

void TVazSmoothListBox::SetDetailControl(TControl* Value) {
    if (Value == FControl) return;
    if (FControl) FControl->RemoveFreeNotification(this);
    FControl = Value;
    if (FControl) FControl->FreeNotification(this);
    Changed();
}

void TVazSmoothListBox::SetItemAppearance(TVazSmoothListBoxItemAppearance* Value) {
    if (Value == FItemAppearance.get()) return;
    FItemAppearance->Assign(Value);
    AppearanceChanged();
}

void TVazSmoothListBox::SetScrollIndicator(TVazSmoothListBoxIndicator* Value) {
    if (Value == FScrollIndicator.get()) return;
    FScrollIndicator->Assign(Value);
    Changed();
}

void TVazSmoothListBox::SetSplitterHeight(Integer Value) {
    if (Value == FSplitterHeight) return;
    FSplitterHeight = Value;
    Relayout();
    Changed();
}

void TVazSmoothListBox::SetSpeedFactor(Integer Value) { StoreAndPaint(FSpeedFactor, std::max(Value, 1)); }

void TVazSmoothListBox::SetDetailSpeedFactor(Integer Value) { StoreAndPaint(FDetailSpeedFactor, std::max(Value, 0)); }

void TVazSmoothListBox::SetSorted(bool Value) {
    if (Value == FSorted) return;
    FSorted = Value;
    // Items read from a form stay in the order they were written.
    if (FSorted && !ComponentState().Contains(TComponentStateItem::csLoading)) FItems->Sort();
    Changed();
}

void TVazSmoothListBox::SetKeyBoardLookup(bool Value) {
    if (Value == FKeyBoardLookup) return;
    FKeyBoardLookup = Value;
    FLookupKey.clear();
    Changed();
}

void TVazSmoothListBox::SetCategoryType(TVazSmoothListBoxCategoryType Value) {
    if (Value == FCategoryType) return;
    FCategoryType = Value;
    if (FUpdateCount == 0) {
        ParkDetailControl();
        FLookUpBar->UpdateLookup();
        MeasuresChanged();
        Relayout();
    }
    Changed();
}

void TVazSmoothListBox::SetLayout(TVazSmoothListBoxLayout Value) {
    if (Value == FLayout) return;
    FLayout = Value;
    const bool Bubble = Value == TVazSmoothListBoxLayout::lblBubble;
    FItemAppearance->SetHeight(Bubble ? 50 : 30);
    FItemAppearance->SetVerticalSpacing(Bubble ? 10 : 0);
    for (TGDIPFill* F : {FItemAppearance->Fill(), FItemAppearance->FillAlternate(), FItemAppearance->FillSelected(),
                         FItemAppearance->FillSelectedAlternate()}) {
        F->SetRounding(Bubble ? 4 : 0);
        F->SetGlow(Bubble ? TGlowMode::gmGradient : TGlowMode::gmNone);
    }
    Relayout();
    Changed();
}

void TVazSmoothListBox::SetMouseSelect(TVazSmoothListBoxMouseSelect Value) {
    FMouseSelect = Value;
    using enum TMouseButton;
    switch (Value) {
        case TVazSmoothListBoxMouseSelect::lmsLeft: FTriggerButtons = {mbLeft}; break;
        case TVazSmoothListBoxMouseSelect::lmsRight: FTriggerButtons = {mbRight}; break;
        case TVazSmoothListBoxMouseSelect::lmsBoth: FTriggerButtons = {mbLeft, mbRight}; break;
    }
}

void TVazSmoothListBox::SetCursor(TCursor Value) {
    TCustomControl::SetCursor(Value);
    if (!keepoldcursor) FoldCursor = Value;
}

void TVazSmoothListBox::SetTextRendering(TVazSmoothListBoxTextRendering Value) {
    if (Value == FTextRendering) return;
    FTextRendering = Value;
    AppearanceChanged();
}

TextRenderingHint TVazSmoothListBox::RenderingHint() const {
    switch (FTextRendering) {
        case TVazSmoothListBoxTextRendering::tAntiAlias: return TextRenderingHint::TextRenderingHintAntiAlias;
        case TVazSmoothListBoxTextRendering::tAntiAliasGridFit:
            return TextRenderingHint::TextRenderingHintAntiAliasGridFit;
        case TVazSmoothListBoxTextRendering::tClearType: break;
    }
    return TextRenderingHint::TextRenderingHintClearTypeGridFit;
}

void TVazSmoothListBox::SetDropDownControlClass(TDropDownControlClass Value) {
    FDropDownControlClass = std::move(Value);
    if (!FDropDownControlClass) return;
    for (Integer I = 0; I < FItems->Count(); ++I) {
        TVazSmoothListBoxItem* Item = FItems->Items(I);
        if (Item->Rare().FDropDownControl && FCreatedThroughClass) {
            delete Item->Rare().FDropDownControl;
            Item->OwnRare().FDropDownControl = nullptr;
        }
        Item->OwnRare().FDropDownControl = FDropDownControlClass(this);
        Item->Rare().FDropDownControl->SetVisible(false);
        if (auto* Aware = dynamic_cast<ISmoothListBoxDropDownControl*>(Item->Rare().FDropDownControl))
            Aware->SetListBoxItem(this, Item);
    }
    FCreatedThroughClass = true;
}

void TVazSmoothListBox::SetNextScrollPosition(Integer Value) {
    FSp = FSpeedFactor;
    FAnimate = true;
    FScPosTo = Value;
}

// ---------------------------------------------------------------------------------------------
// Selection

Integer TVazSmoothListBox::SelectedItemIndex() const {
    return FItems->SelectedItem() ? FItems->SelectedItem()->Index() : -1;
}

void TVazSmoothListBox::SetSelectedItemIndex(Integer Value) {
    if (Value == -1) {
        FSelectedItemIndex = -1;
        FItems->SetSelectedItem(nullptr);
        return;
    }
    if (Value < 0 || Value >= FItems->Count()) return;
    const Integer Previous = FSelectedItemIndex;
    if (Previous >= 0 && Previous < FItems->Count()) FItems->Items(Previous)->SetSelected(false);
    FItems->SetSelectedItem(FItems->Items(Value));
    FItems->Items(Value)->SetSelected(true);
    if (OnItemSelectionChanged) OnItemSelectionChanged(this, Previous, Value);
}

void TVazSmoothListBox::InitSelection(Integer) {
    FSelectedItemIndex = -1;
    FFocusedItemIndex = -1;
}

void TVazSmoothListBox::InitState() {
    FMouseUp = false;
    FMouseDown = false;
}

bool TVazSmoothListBox::CheckSelection(Integer X, Integer Y) {
    const Integer i = ItemAtXY(X, Y);
    if (i < 0 || i >= FItems->Count()) return false;
    TVazSmoothListBoxItem* Item = FItems->Items(i);
    using enum TVazSmoothListBoxGraphicType;
    if (Item->GraphicLeftType() != gtNone && Inside(Item->GraphicLeftRect(), X, Y)) return false;
    return Item->GraphicRightType() == gtNone || !Inside(Item->GraphicRightRect(), X, Y);
}

void TVazSmoothListBox::ClearSelectionFlags() {
    const std::vector<TVazSmoothListBoxItem*> Selected(FSelectedItems.begin(), FSelectedItems.end());
    for (TVazSmoothListBoxItem* Item : Selected) Item->SetSelectedDirect(false);
}

void TVazSmoothListBox::DeselectAll() {
    const std::vector<TVazSmoothListBoxItem*> Selected(FSelectedItems.begin(), FSelectedItems.end());
    FItems->BeginUpdate();
    for (TVazSmoothListBoxItem* Item : Selected) Item->SetSelected(false);
    FItems->EndUpdate();
}

void TVazSmoothListBox::SelectOnly(TVazSmoothListBoxItem* Item, Integer Index) {
    ClearSelectionFlags();
    FItems->FSelectedItem = Item;
    FSelectedItemIndex = Index;
    Item->SetSelectedDirect(true);
}

// An item leaves Items: nothing the list box holds may refer to it afterwards.
void TVazSmoothListBox::ItemRemoving(TVazSmoothListBoxItem* Item) {
    if (FDropDownItem == Item) {
        if (FDropDownForm->Visible()) FDropDownForm->Hide();
        FDropDownItem = nullptr;
    }
    if (FSelectedDragItem == Item) {
        FreeDragItemForm();
        FSelectedDragItem = nullptr;
        FMode = 1;
        FDragTimer->SetEnabled(false);
    }
    if (FCurrentControl && FCurrentControl == Item->Rare().FDetailControl) HideDetails();
    // Inside an update bracket the list is rebuilt at its end; until then it shows nothing.
    FDisplayList->Clear();
}

void TVazSmoothListBox::ItemRemoved(TVazSmoothListBoxItem* Item, Integer OldIndex, bool WasSelected) {
    (void)Item;
    FhoveredItemIndex = FPrevHoveredItemIndex = -1;
    const Integer Count = FItems->Count();
    if (WasSelected) {
        // The item now at its place takes the selection.
        FItems->FSelectedItem = nullptr;
        FSelectedItemIndex = -1;
        if (!FMultiSelect && Count > 0) SetSelectedItemIndex(std::clamp(OldIndex, 0, Count - 1));
    } else if (FItems->SelectedItem()) {
        FSelectedItemIndex = FItems->SelectedItem()->Index();
    } else {
        FSelectedItemIndex = -1;
    }
    if (FFocusedItemIndex >= Count) FFocusedItemIndex = Count - 1;
    if (Count == 0) FFocusedItemIndex = 0;
}

void TVazSmoothListBox::CollapseAll() {
    FItems->BeginUpdate();
    try {
        for (Integer I = 0; I < FItems->Count(); ++I)
            if (TVazSmoothListBoxItem* Item = FItems->Items(I); Item->Level() == 0 && Item->Expanded()) Item->CollapseAt(I);
    } catch (...) {
        FItems->EndUpdate();
        throw;
    }
    FItems->EndUpdate();
}

void TVazSmoothListBox::ExpandAll() {
    FItems->BeginUpdate();
    try {
        for (Integer I = 0; I < FItems->Count(); ++I)
            if (TVazSmoothListBoxItem* Item = FItems->Items(I); Item->Level() == 0 && !Item->Expanded()) Item->Expand();
    } catch (...) {
        FItems->EndUpdate();
        throw;
    }
    FItems->EndUpdate();
}

void TVazSmoothListBox::DoFilterChange(TObject* Sender, String& FilterText, bool& AllowFilter) {
    if (OnFilterChange) OnFilterChange(Sender, FilterText, AllowFilter);
}

void TVazSmoothListBox::ApplyFilter(const String& AFilter) {
    if (FFilter) FFilter->ProcessFilter(AFilter);
}

void TVazSmoothListBox::ClearFilter() {
    if (FFilter && FFilter->Edit() && FFilter->Edit()->HandleAllocated()) FFilter->Edit()->Clear();
}

TCustomEdit* TVazSmoothListBox::GetEditorClass(TComponent* AOwner) { return new TEdit(AOwner); }

// ---------------------------------------------------------------------------------------------
// Event dispatchers

void TVazSmoothListBox::DoItemClick(TObject* Sender, Integer itemindex) {
    if (!OnItemClick) return;
    InitState();
    OnItemClick(Sender, itemindex);
}

void TVazSmoothListBox::DoSectionDraw(TObject* Sender, TCanvas* ACanvas, const TRect& R, const String& Caption,
                                      Integer CategoryID, bool& defaultdraw) {
    if (OnSectionDraw) OnSectionDraw(Sender, ACanvas, R, Caption, CategoryID, defaultdraw);
}

void TVazSmoothListBox::DoSectionDrawContent(TObject* Sender, TCanvas* ACanvas, const TRect& R, const String& Caption,
                                             Integer CategoryID, bool& defaultdraw) {
    if (OnSectionDrawContent) OnSectionDrawContent(Sender, ACanvas, R, Caption, CategoryID, defaultdraw);
}

void TVazSmoothListBox::DoSectionHeight(TObject*, const String& Caption, Integer CategoryID, Integer& AHeight) {
    if (OnSectionHeight) OnSectionHeight(this, Caption, CategoryID, AHeight);
}

void TVazSmoothListBox::DoSectionClick(TObject* Sender, const String& Caption, Integer CategoryID) {
    if (OnSectionClick) OnSectionClick(Sender, Caption, CategoryID);
}

void TVazSmoothListBox::DoScroll(Double CurrentPosition, Double EndPosition) {
    if (OnScroll) OnScroll(this, CurrentPosition, EndPosition);
}

void TVazSmoothListBox::DoItemText(TObject* Sender, Integer itemindex, String& itemcaption, String& iteminfo,
                                   String& itemnotes) {
    if (OnItemText) OnItemText(Sender, itemindex, itemcaption, iteminfo, itemnotes);
}

// ---------------------------------------------------------------------------------------------
// Office hint

TVazHintInfo* TVazSmoothListBox::GetOfficeHint(TPoint P) {
    const Integer e = YToItem(P.X, P.Y, false, true);
    TVazSmoothListBoxDisplayListItem* Entry = e >= 0 ? FDisplayList->GetItem(e) : nullptr;
    if (!Entry || !Entry->DisplayItem()) return FOfficeHint.get();
    TVazSmoothListBoxItem* Item = Entry->DisplayItem();
    if (Item->Hint().empty() && (!Item->Rare().FOfficeHint || Item->Rare().FOfficeHint->IsEmpty())) return FOfficeHint.get();
    return Item->OfficeHint();
}
