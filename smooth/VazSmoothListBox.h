// The smooth list box: rich items (caption, notes, info, graphics, progress bar, delete button)
// in a kinetically scrolled list with sections, header, footer, filter, lookup bar, scroll
// indicator, drag reordering, OLE drop and a sliding detail control.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string_view>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "graphics/GDIPButton.h"
#include "graphics/GDIPFill.h"
#include "graphics/GDIPPictureContainer.h"
#include "graphics/GDIPProgress.h"
#include "graphics/VazHintInfo.h"
#include "graphics/VazStyleIF.h"
#include "platform/core/Collection.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Forms.h"
#include "platform/forms/ImgList.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StdCtrls.h"
#include "platform/forms/Timer.h"
#include "smooth/VazSmoothListBoxAppearance.h"
#include "smooth/VazSmoothListBoxDragDrop.h"
#include "smooth/VazSmoothListBoxFilter.h"
#include "smooth/VazSmoothListBoxItems.h"
#include "smooth/VazSmoothListBoxLookup.h"
#include "smooth/VazSmoothListBoxTypes.h"

// ---------------------------------------------------------------------------------------------
// Display list: the laid-out sequence of section headers and visible items.

class TVazSmoothListBoxDisplayListItem {
    struct TSectionPart;

public:
    TVazSmoothListBoxDisplayListItem() = default;
    // Content coordinates. An item's left and right edges are worked out from the item and the
    // list box's layout when asked for, so that an entry holds no more than its item and its top
    // and bottom: there is one entry for each shown item.
    TRect ItemRect() const;
    Integer Top() const { return FTop; }
    // nullptr for a section header.
    TVazSmoothListBoxItem* DisplayItem() const {
        return IsSection() ? nullptr : reinterpret_cast<TVazSmoothListBoxItem*>(FTarget);
    }

    // Only section headers float.
    bool Floating() const { return IsSection() && Section()->Floating; }
    void SetFloating(bool Value);
    TVazSmoothListBoxItemKind Kind() const {
        return IsSection() ? TVazSmoothListBoxItemKind::ikSection : TVazSmoothListBoxItemKind::ikItem;
    }
    const String& SectionCaption() const;
    void SetSectionCaption(const String& Value);
    Integer SectionCategoryID() const { return IsSection() ? Section()->CategoryID : -1; }
    void SetSectionCategoryID(Integer Value);

private:
    friend class TVazSmoothListBoxDisplayList;
    // What only section headers have, kept by the display list.
    struct TSectionPart {
        String Caption;
        Integer CategoryID = -1;
        bool Floating = false;
        Integer Left = 0, Right = 0;
    };
    TVazSmoothListBoxDisplayListItem(TVazSmoothListBoxItem* Item, Integer Top, Integer Bottom)
        : FTarget(reinterpret_cast<uintptr_t>(Item)), FTop(Top), FBottom(Bottom) {}
    TVazSmoothListBoxDisplayListItem(TSectionPart* Part, Integer Top, Integer Bottom)
        : FTarget(reinterpret_cast<uintptr_t>(Part) | SectionBit), FTop(Top), FBottom(Bottom) {}
    static constexpr uintptr_t SectionBit = 1;  // parts and items lie at even addresses
    bool IsSection() const { return FTarget & SectionBit; }
    TSectionPart* Section() const { return reinterpret_cast<TSectionPart*>(FTarget & ~SectionBit); }

    uintptr_t FTarget = 0;  // the item, or the section part with SectionBit set
    Integer FTop = 0, FBottom = 0;
};

// Entries are kept for reuse when the list is built again; a deque keeps them in place as it grows.
// A change of the items only marks the list out of date: whoever reads it next has the list box
// build it again, so that a series of changes costs one build.
class TVazSmoothListBoxDisplayList {
public:
    explicit TVazSmoothListBoxDisplayList(TVazSmoothListBox* Owner) : FOwner(Owner) {}
    TVazSmoothListBoxDisplayListItem* AddItem(TVazSmoothListBoxItem* Item, Integer Top, Integer Bottom);
    TVazSmoothListBoxDisplayListItem* AddSection(const TRect& Rect);
    void Clear() { FCount = FSectionCount = 0; }
    void DeleteItem(Integer Index);
    // Beyond the end: the last entry; negative or empty: nullptr.
    TVazSmoothListBoxDisplayListItem* GetItem(Integer Index) const;
    Integer Count() const {
        Settle();
        return FCount;
    }
    // The last entry whose top is at or above Y, or -1.
    Integer LastAtOrAbove(Integer Y) const;
    // Builds the list again now if it is out of date (not inside the items' update bracket).
    void Settle() const {
        if (FOutdated) Rebuild();
    }

private:
    friend class TVazSmoothListBox;
    TVazSmoothListBoxDisplayListItem* Add(const TVazSmoothListBoxDisplayListItem& Entry);
    void Rebuild() const;

    TVazSmoothListBox* FOwner;
    bool FOutdated = false;
    std::deque<TVazSmoothListBoxDisplayListItem> FEntries;
    std::deque<TVazSmoothListBoxDisplayListItem::TSectionPart> FSections;
    Integer FCount = 0;
    size_t FSectionCount = 0;
};

// ---------------------------------------------------------------------------------------------
// The list box

class TVazSmoothListBoxDropTarget;

class TVazSmoothListBox : public TCustomControl,
                          public IVexonStyle,
                          public IVexonTones,
                          public IVexonOfficeHint {
public:
    explicit TVazSmoothListBox(TComponent* AOwner);
    ~TVazSmoothListBox() override;

    // From another list box only; anything else is ignored.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;
    // The form file keeps the last look as "VexonStyle", always written; reading only records it
    // (the colours come with the other properties).
    void DefineProperties(TFiler* Filer) override;
    void Dispatch(TMessage& Message) override;

    void BeginUpdate() { FItems->BeginUpdate(); }
    void EndUpdate() { FItems->EndUpdate(); }
    // -1: the selected item. bypasstimer places the control at once.
    void ShowDetails(Integer itemindex = -1, bool bypasstimer = false);
    void HideDetails();

    // Geometry and hit tests (client coordinates unless said otherwise).
    virtual Integer YToItem(Integer X, Integer Y, bool CountSections = true, bool CheckDisplayRectangle = true);
    virtual Integer YToDeleteButton(Integer X, Integer Y);
    virtual Integer ItemAtXY(Integer X, Integer Y);
    virtual TVazSmoothListBoxDisplayListItem* SectionAtXY(Integer X, Integer Y);
    Integer DeleteButtonAtXY(Integer X, Integer Y);
    Integer GetTopIndex();
    Integer GetBottomIndex();
    Integer GetShadowOffset() const;
    TRect GetInsideRect() const;
    TRect GetListRect();
    TRect GetHeaderFooterRect(TVazSmoothListBoxHeaderFooter* Bar, bool IsHeader) const;
    static void GetTextPosition(const TGPRectF& Rect, Integer Location, Integer TextHeight, Integer TextWidth,
                                Integer& dx, Integer& dy);
    static bool PtInGPRect(const TGPRectF& R, TPoint P);
    Integer GetItemHeight(TVazSmoothListBoxItem* Item, bool AutoSized);
    virtual Integer GetTotalHeight();
    // The display position of the item's entry, -1 when it has none.
    Integer DisplayIndexOfItem(Integer ItemIndex);

    void BuildDisplayList(bool AutoSized);
    void LayoutItems(bool AutoSized);
    void LayoutItem(TVazSmoothListBoxItem* Item);

    void ScrollToItem(Integer ItemIndex, bool Select = false);
    void ScrollInView(Integer ItemIndex);
    Integer GetScrollPosition();
    Integer GetScrollTarget();
    static bool AnimateValue(Integer& Value, Integer& Target, Integer Threshold, Double Step);
    void SmoothTimerTick(TObject* Sender);

    void DoFilterChange(TObject* Sender, String& FilterText, bool& AllowFilter);
    void ApplyFilter(const String& AFilter);
    virtual void ClearFilter();
    void ExpandAll();
    void CollapseAll();
    void InitState();
    void InitSelection(Integer itemindex);
    bool CheckSelection(Integer X, Integer Y);
    void SaveToTheme(const String& /*FileName*/) {}
    void LoadFromTheme(const String& /*FileName*/) {}
    String GetThemeId() const { return ClassName(); }
    String Version() const;
    virtual Integer GetVersionNr() const { return 0x02090213; }
    // The control's canvas, or the drawing bitmap's while painting off screen.
    TCanvas* GetCanvas();

    void SetComponentStyle(TVexonStyle AStyle) override;
    TVexonStyle GetComponentStyle() const { return FVexonStyle; }
    void SetColorTones(TColorTones ATones) override;
    void SetProgressStyle(TVexonStyle AStyle, bool Selected);
    TVazHintInfo* GetOfficeHint(TPoint P) override;

    void ShowDropDown(TVazSmoothListBoxItem* Item);
    void HideDropDown();
    // The one-letter row a caption sorts into for the lookup bar, or the caption itself.
    static String FoldLookupLetter(const String& S);
    void DragDrop(TObject* Source, Integer X, Integer Y) override;

    // Properties.
    TGDIPFill* Fill() const { return FFill.get(); }
    void SetFill(TGDIPFill* Value) { if (Value != FFill.get()) FFill->Assign(Value); }
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    TVazSmoothListBoxItems* Items() const { return FItems.get(); }
    void SetItems(TVazSmoothListBoxItems* Value) { if (Value != FItems.get()) FItems->Assign(Value); }
    TVazSmoothListBoxItemAppearance* ItemAppearance() const { return FItemAppearance.get(); }
    void SetItemAppearance(TVazSmoothListBoxItemAppearance* Value);
    Integer SplitterHeight() const { return FSplitterHeight; }
    void SetSplitterHeight(Integer Value);
    TVazSmoothListBoxLookUpBar* LookupBar() const { return FLookUpBar.get(); }
    void SetLookupBar(TVazSmoothListBoxLookUpBar* Value) { if (Value != FLookUpBar.get()) FLookUpBar->Assign(Value); }
    Integer SpeedFactor() const { return FSpeedFactor; }
    void SetSpeedFactor(Integer Value);
    Integer DetailSpeedFactor() const { return FDetailSpeedFactor; }
    void SetDetailSpeedFactor(Integer Value);
    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    TVazSmoothListBoxSections* Sections() const { return FSections.get(); }
    void SetSections(TVazSmoothListBoxSections* Value) { if (Value != FSections.get()) FSections->Assign(Value); }
    Integer SelectedItemIndex() const;
    virtual void SetSelectedItemIndex(Integer Value);
    TVazSmoothListBoxHeaderFooter* Header() const { return FHeader.get(); }
    void SetHeader(TVazSmoothListBoxHeaderFooter* Value) { if (Value != FHeader.get()) FHeader->Assign(Value); }
    TVazSmoothListBoxFilter* Filter() const { return FFilter.get(); }
    void SetFilter(TVazSmoothListBoxFilter* Value) { if (Value != FFilter.get()) FFilter->Assign(Value); }
    TVazSmoothListBoxHeaderFooter* Footer() const { return FFooter.get(); }
    void SetFooter(TVazSmoothListBoxHeaderFooter* Value) { if (Value != FFooter.get()) FFooter->Assign(Value); }
    TVazSmoothListBoxIndicator* ScrollIndicator() const { return FScrollIndicator.get(); }
    void SetScrollIndicator(TVazSmoothListBoxIndicator* Value);
    TControl* DetailControl() const { return FControl; }
    void SetDetailControl(TControl* Value);
    bool KeyBoardLookup() const { return FKeyBoardLookup; }
    void SetKeyBoardLookup(bool Value);
    TVazSmoothListBoxMouseSelect MouseSelect() const { return FMouseSelect; }
    void SetMouseSelect(TVazSmoothListBoxMouseSelect Value);
    TGDIPPictureContainer* PictureContainer() const { return FContainer; }
    void SetPictureContainer(TGDIPPictureContainer* Value);
    TVazSmoothListBoxShowDetailClick ShowDetailClick() const { return FShowDetailClick; }
    void SetShowDetailClick(TVazSmoothListBoxShowDetailClick Value) { StoreAndPaint(FShowDetailClick, Value); }
    TVazSmoothListBoxShowDetailKey ShowDetailKey() const { return FShowDetailKey; }
    void SetShowDetailKey(TVazSmoothListBoxShowDetailKey Value) { StoreAndPaint(FShowDetailKey, Value); }
    bool ShowFocus() const { return FShowFocus; }
    void SetShowFocus(bool Value) { StoreAndPaint(FShowFocus, Value); }
    TColor FocusColor() const { return FFocusColor; }
    void SetFocusColor(TColor Value) { StoreAndPaint(FFocusColor, Value); }
    Byte DragOpacity() const { return FDragOpacity; }
    void SetDragOpacity(Byte Value) { StoreAndPaint(FDragOpacity, Value); }
    bool DragAlphaBlend() const { return FDragAlphaBlend; }
    void SetDragAlphaBlend(bool Value) { StoreAndPaint(FDragAlphaBlend, Value); }
    Integer DragBorderWidth() const { return FDragBorderWidth; }
    void SetDragBorderWidth(Integer Value) { StoreAndPaint(FDragBorderWidth, Value); }
    TColor DragBorderColor() const { return FDragBorderColor; }
    void SetDragBorderColor(TColor Value) { StoreAndPaint(FDragBorderColor, Value); }
    TVazSmoothListBoxItem* DefaultItem() const { return FDefaultItem; }
    void SetDefaultItem(TVazSmoothListBoxItem* Value) { if (Value != FDefaultItem) FDefaultItem->Assign(Value); }
    TVazGDIPPicture* ItemImage() const { return FItemImage.get(); }
    void SetItemImage(TVazGDIPPicture* Value) { if (Value != FItemImage.get()) FItemImage->Assign(Value); }
    TVazGDIPPicture* DetailItemImage() const { return FDetailItemImage.get(); }
    void SetDetailItemImage(TVazGDIPPicture* Value) {
        if (Value != FDetailItemImage.get()) FDetailItemImage->Assign(Value);
    }
    TVazSmoothListBoxSelectionMode SelectionMode() const { return FSelectionMode; }
    virtual void SetSelectionMode(TVazSmoothListBoxSelectionMode Value) { StoreAndPaint(FSelectionMode, Value); }
    bool ItemDragging() const { return FItemDragging; }
    void SetItemDragging(bool Value) { StoreAndPaint(FItemDragging, Value); }
    bool MultiSelect() const { return FMultiSelect; }
    virtual void SetMultiSelect(bool Value) { StoreAndPaint(FMultiSelect, Value); }
    TVazSmoothListBoxCategoryType CategoryType() const { return FCategoryType; }
    void SetCategoryType(TVazSmoothListBoxCategoryType Value);
    TVazSmoothListBoxLayout Layout() const { return FLayout; }
    void SetLayout(TVazSmoothListBoxLayout Value);
    Integer LayoutIndenting() const { return FLayoutIndenting; }
    void SetLayoutIndenting(Integer Value) { StoreAndPaint(FLayoutIndenting, Value); }
    TVazSmoothListBoxCategoryItems* Categories() const { return FCategories.get(); }
    void SetCategories(TVazSmoothListBoxCategoryItems* Value) {
        if (Value != FCategories.get()) FCategories->Assign(Value);
    }
    bool OleDragDrop() const { return FOleDragDrop; }
    // Registers the window as a drop target of texts, files and links, or revokes it.
    void SetOleDragDrop(bool Value);
    TVazHintInfo* OfficeHint() const { return FOfficeHint.get(); }
    void SetOfficeHint(TVazHintInfo* Value) { FOfficeHint->Assign(Value); }
    TVazSmoothListBoxTextRendering TextRendering() const { return FTextRendering; }
    void SetTextRendering(TVazSmoothListBoxTextRendering Value);
    bool EnableDragging() const { return FEnableDragging; }
    void SetEnableDragging(bool Value) { StoreAndPaint(FEnableDragging, Value); }
    void SetCursor(TCursor Value);

    Integer ClickMargin() const { return FClickMargin; }
    void SetClickMargin(Integer Value) { FClickMargin = Value; }
    Integer DragMargin() const { return FDragMargin; }
    void SetDragMargin(Integer Value) { FDragMargin = Value; }
    Integer DeleteMargin() const { return FDeleteMargin; }
    void SetDeleteMargin(Integer Value) { FDeleteMargin = Value; }
    const TDropDownControlClass& DropDownControlClass() const { return FDropDownControlClass; }
    void SetDropDownControlClass(TDropDownControlClass Value);
    TVazSmoothListBoxDetailStatus DetailStatus() const { return FDetailStatus; }
    TVazSmoothListBoxGraphicClicked GraphicClicked() const { return FGraphicClicked; }
    TCanvas* Canvas() { return GetCanvas(); }
    Integer CurrentScrollPosition() const { return FCurrentScPos; }
    void SetCurrentScrollPosition(Integer Value) { FCurrentScPos = Value; }
    Integer NextScrollPosition() const { return FScPosTo; }
    void SetNextScrollPosition(Integer Value);
    Integer FocusedItemIndex() const { return FFocusedItemIndex; }
    TVazSmoothListBoxDisplayList* DisplayList() const { return FDisplayList.get(); }
    bool ComboUse() const { return FComboUse; }
    void SetComboUse(bool Value) { FComboUse = Value; }
    // The item being lifted by an item drag, and its floating window.
    TVazSmoothListBoxItem* SelectedDragItem() const { return FSelectedDragItem; }
    TForm* DragItemForm() const { return FDragItemForm; }
    TForm* DropDownForm() const { return FDropDownForm; }
    TVazSmoothListBoxItem* DropDownItem() const { return FDropDownItem; }
    Integer HoveredItemIndex() const { return FhoveredItemIndex; }

    TVazSmoothListBoxItemClickEvent OnItemClick, OnItemDblClick, OnItemImageClick, OnGraphicLeftClick,
        OnGraphicRightClick, OnItemButtonClick, OnItemButtonLeftClick, OnItemButtonRightClick;
    TVazSmoothListBoxItemCaptionClick OnItemCaptionClick;
    TVazSmoothListBoxItemInfoClick OnItemInfoClick;
    TVazSmoothListBoxItemMouseEvent OnItemMouseEnter, OnItemMouseLeave;
    TVazSmoothListBoxItemChanged OnItemChanged;
    TVazSmoothListBoxDetailEvent OnShowDetail, OnHideDetail;
    TVazSmoothListBoxItemSelectedEvent OnItemSelected;
    TVazSmoothListBoxItemSelectionChangedEvent OnItemSelectionChanged;
    TVazSmoothListBoxItemCheckedEvent OnItemCheckClick, OnItemRadioClick;
    TVazSmoothListBoxScrollEvent OnScroll;
    TVazSmoothListBoxItemTextEvent OnItemText;
    TVazSmoothListBoxSectionDrawEvent OnSectionDraw, OnSectionDrawContent;
    TVazSmoothListBoxItemBkgDrawEvent OnItemBkgDraw;
    TVazSmoothListBoxItemDrawEvent OnItemDraw;
    TVazSmoothListBoxAnchorClickEvent OnAnchorClick;
    TVazSmoothListBoxItemAnchorClickEvent OnItemAnchorClick;
    TVazSmoothListBoxLookUpClickEvent OnLookUpClick;
    TVazSmoothListBoxItemHintEvent OnItemHint;
    TVazSmoothListBoxHeaderClickEvent OnHeaderClick;
    TVazSmoothListBoxFooterClickEvent OnFooterClick;
    TVazSmoothListBoxItemDragStartEvent OnItemDragStart;
    TVazSmoothListBoxItemDragOverEvent OnItemDragOver;
    TVazSmoothListBoxItemDragDropEvent OnItemDragDrop;
    TVazSmoothListBoxItemDragEndEvent OnItemDragEnd;
    TVazSmoothListBoxItemDropDownEvent OnItemDropDownShow, OnItemDropDownHide;
    TVazSmoothListBoxItemDropDownSelectEvent OnItemDropDownSelect;
    TVazSmoothListBoxItemGPRectEvent OnItemCaptionRect, OnItemInfoRect;
    TVazSmoothListBoxItemRectEvent OnItemNotesRect;
    TVazSmoothListBoxCompare OnCompare;
    TVazSmoothListBoxItemDeleteClicked OnItemDeleteClicked;
    TVazSmoothListBoxFilterChangeEvent OnFilterChange;
    TVazSmoothListBoxFilterProcessedEvent OnFilterProcessed;
    TVazSmoothListBoxItemCustomizeFontEvent OnItemCustomizeFont;
    TVazSmoothListBoxItemCustomizeFillEvent OnItemCustomizeFill;
    TVazSmoothListBoxSectionClickEvent OnSectionClick;
    TVazSmoothListBoxSectionHeight OnSectionHeight;

protected:
    virtual TVazSmoothListBox* GetFilterListBox() { return this; }
    // Makes the filter's edit.
    virtual TCustomEdit* GetEditorClass(TComponent* AOwner);
    virtual void FilterEditPlaced(TCustomEdit* /*Edit*/) {}
    virtual void FilterChanged();
    virtual void AppearanceChanged();
    virtual void DoItemClick(TObject* Sender, Integer itemindex);
    virtual void DoSectionDraw(TObject* Sender, TCanvas* ACanvas, const TRect& R, const String& Caption,
                               Integer CategoryID, bool& defaultdraw);
    virtual void DoSectionDrawContent(TObject* Sender, TCanvas* ACanvas, const TRect& R, const String& Caption,
                                      Integer CategoryID, bool& defaultdraw);
    virtual void DoSectionHeight(TObject* Sender, const String& Caption, Integer CategoryID, Integer& AHeight);
    virtual void DoSectionClick(TObject* Sender, const String& Caption, Integer CategoryID);
    virtual void ItemSelected(Integer /*itemindex*/) {}
    virtual void DoScroll(Double CurrentPosition, Double EndPosition);
    virtual void Scrolled(Double /*CurrentPosition*/, Double /*EndPosition*/) {}
    virtual void ItemStateChanging(TVazSmoothListBoxItem* /*Item*/, Integer /*Kind*/, bool& /*Value*/) {}
    virtual void DoLookUp(TVazSmoothListBoxDisplayListItem* /*Entry*/) {}
    virtual bool GetLookUpBarVisible() { return FLookUpBar->GetVisible(); }
    virtual bool AllowItemCheck(TVazSmoothListBoxItem* /*Item*/, bool /*Left*/, bool& /*Checked*/) { return true; }
    virtual void DoItemText(TObject* Sender, Integer itemindex, String& itemcaption, String& iteminfo,
                            String& itemnotes);
    virtual void InitializeDefaults();
    // True when Item1 starts a new section after Item2.
    virtual bool CompareItems(TVazSmoothListBoxItem* Item1, TVazSmoothListBoxItem* Item2);

    void Changed();
    void Loaded() override;
    // The item height, the item fonts and the items' sizes follow the form's scaling.
    void ChangeScale(Integer M, Integer D) override;
    // Everything the list box owns is its own inner machinery (timers, buttons, the drop-down
    // form): written as a root it streams its properties only.
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void Paint() override;
    void Resize() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseLeave() override;
    void DblClick() override;
    bool DoMouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos) override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyPress(char& Key) override;
    void KeyUp(Word& Key, TShiftState Shift) override;
    void DoEnter() override;
    void DoExit() override;

private:
    friend class TVazSmoothListBoxItem;
    friend class TVazSmoothListBoxItems;
    friend class TVazSmoothListBoxItemAppearance;
    friend class TVazSmoothListBoxHeaderFooter;
    friend class TVazSmoothListBoxSections;
    friend class TVazSmoothListBoxIndicator;
    friend class TVazSmoothListBoxLookUpBar;
    friend class TVazSmoothListBoxCategoryItem;
    friend class TVazSmoothListBoxCategoryItems;
    friend class TVazSmoothListBoxFilter;
    friend class TVazSmoothListBoxDropTarget;

    template <typename T>
    void StoreAndPaint(T& Field, const T& Value) {
        if (Field == Value) return;
        Field = Value;
        Changed();
    }
    bool Destroying() const { return ComponentState().Contains(TComponentStateItem::csDestroying); }
    bool Designing() const { return ComponentState().Contains(TComponentStateItem::csDesigning); }
    // The standard relayout of every structural change, made when the display list is next read.
    void Relayout();
    // Item measures made for other settings are redone.
    void MeasuresChanged() { ++FListGeneration; }
    // The caption of the item at Index stripped and upper-cased, for the filter and the look-ups.
    std::string_view FoldedCaption(Integer Index);
    // A caption changed, or items came, went or moved: the kept captions go until next asked for.
    void FoldedCaptionsChanged() {
        if (!FFoldedCaptions.Due) FFoldedCaptions = {};
    }
    void SubObjectChanged(TObject* Sender);
    void ItemsChanged(TObject* Sender);
    // The detail control leaves the visible area.
    void ParkDetailControl();
    // The item of an entry, and its index.
    Integer EntryItemIndex(TVazSmoothListBoxDisplayListItem* Entry) const;
    Integer ItemIndexOf(TVazSmoothListBoxItem* Item) const;
    Integer FirstEntryHeight() const;
    // Measures on demand: an entry's item is measured when something reads its layout.
    void EnsureMeasured(TVazSmoothListBoxItem* Item);
    void MeasureItem(TVazSmoothListBoxItem* Item, TVazSmoothListBoxDisplayListItem* Entry);
    TCanvas* MeasureCanvas();
    TGPGraphics* MeasureGraphics();
    // GDI+ fonts kept for the life of the control.
    TGPFont* GPFont(TFont* Font);
    // The horizontal room of entries in a build of the display list.
    struct TEntryFrame {
        Integer Left, Right;  // of items, before spacing, indent and delete button
        Integer SectionLeft, SectionRight;
    };
    TEntryFrame EntryFrame(Integer lw) const;
    void AddItemEntry(TVazSmoothListBoxItem* Item, Integer ItemIndex, Integer& Bottom, Integer Height);
    void AddSectionEntry(TVazSmoothListBoxItem* Item, Integer& Bottom, Integer sh);
    friend class TVazSmoothListBoxDisplayListItem;
    // The rectangle of an item's entry between Top and Bottom, in the frame of the last build.
    TRect ItemEntryRect(TVazSmoothListBoxItem* Item, Integer Top, Integer Bottom) const;
    Integer SectionHeight();
    void ItemRemoving(TVazSmoothListBoxItem* Item);
    void ItemRemoved(TVazSmoothListBoxItem* Item, Integer OldIndex, bool WasSelected);
    // Every item's selected flag cleared without the change routine.
    void ClearSelectionFlags();
    // Every item deselected through its setter.
    void DeselectAll();
    void SelectOnly(TVazSmoothListBoxItem* Item, Integer Index);
    void ScrollEntryIntoView(Integer ItemIndex, bool SectionInTopTest);
    TextRenderingHint RenderingHint() const;

    // Painting.
    void DrawItems(TGPGraphics* g);
    void DrawSection(TGPGraphics* g, const TRect& R, const String& Caption, Integer CategoryID);
    void DrawHeaderFooter(TGPGraphics* g, TVazSmoothListBoxHeaderFooter* Bar, bool IsHeader);
    void DrawIndicator(TGPGraphics* g);
    void DrawLookUpBar(TGPGraphics* g);
    void DrawDetailSlide();
    // The caption rectangle of a bar, as painting places it (for link hit tests).
    TRect GetCaptionRect(TVazSmoothListBoxHeaderFooter* Bar, bool IsHeader);
    Integer LookupExtent(TCanvas* ACanvas);
    // The working fills of item drawing, kept between paints; Fresh copies the source anew.
    TGDIPFill* WorkingFill(Integer Slot, TGDIPFill* Source, bool Fresh);
    // The surface of the paint in progress when ACanvas is its canvas, else a new one in Own.
    TGPGraphics* PaintGraphics(TCanvas* ACanvas, std::unique_ptr<TGPGraphics>& Own);
    void SlideDetail();
    // The item area the detail control covers, as left, top, right and bottom (height).
    TRect DetailArea() const;

    // Mouse.
    void FingerDrag(Integer Y);
    bool Flick(Integer Y);
    void CatchGlide();
    void ReleaseClick(TMouseButton Button, TShiftState Shift, Integer X, Integer Y);
    void GraphicClick(TVazSmoothListBoxItem* T, Integer i, bool Left);
    void DropDownClick(Integer i);
    void LookupClick(Integer Y);
    void ItemDragMove(TShiftState Shift, Integer X, Integer Y);
    void StartItemDrag(Integer e);
    void EndItemDrag(Integer X, Integer Y);
    void FreeDragItemForm();
    void DragTimerTick(TObject* Sender);
    void HoverMove(Integer X, Integer Y);
    void DropDownDeactivate(TObject* Sender);
    TPoint ParentClientOrigin();
    void DoItemDblClick(Integer itemindex);
    void DoItemCheckClick(Integer itemindex, bool Radio);
    void DoGraphicClick(Integer itemindex, bool Left, bool Right);
    void DoAnchorClick(const String& Anchor);
    void DoItemAnchorClick(const String& Anchor, Integer itemindex);
    void DoItemInfoClick(Integer itemindex);
    void DoItemButtonClick(Integer itemindex);
    void DoShowDetail(Integer itemindex);
    void DoHideDetail(Integer itemindex);

    // Keyboard and hints.
    bool KeyNavigate(Word Key);
    void MultiSelectNavigate(Word Key, TShiftState Shift);
    Integer DetailKeyCode() const;
    void KeyboardLookup(char Key);
    void CMHintShow(TMessage& Message);
    void WMContextMenu(TMessage& Message);

    // OLE drop: the target's calls, with the screen point the drag-and-drop service reports.
    void RevokeDropTarget();
    void OleDragOverAt(TObject* Source, TPoint ScreenPt, bool& Accept);
    void OleDropAt(TObject* Source, TPoint ScreenPt);

    TVexonStyle FVexonStyle = TVexonStyle::tsOffice2003Blue;
    Integer FDragCount = 0;
    bool FMetroStyle = false;
    bool FCreatedThroughClass = false;
    TMouseButton fmb = TMouseButton::mbLeft;
    bool FEnableDetail = false;
    bool FDragging = false;
    bool keepoldcursor = false;
    std::unique_ptr<TVazHintInfo> FOfficeHint;
    TCursor FoldCursor = 0;
    bool FOleDropTargetAssigned = false;
    TVazSmoothListBoxDropTarget* FListBoxDropTarget = nullptr;
    bool FMouseDblClick = false;
    Integer FUpdateCount = 0;
    TVazSmoothListBoxItem* FDropDownItem = nullptr;
    TTimer* FTimer = nullptr;
    TTimer* FDragCountTimer = nullptr;
    bool FDeactivating = false;
    bool FBypassBitBlt = false;
    std::unique_ptr<TBitmap> FDrawingBitmap;
    bool FConstructed = false;
    TVazSmoothListBoxMouseSelect FMouseSelect = TVazSmoothListBoxMouseSelect::lmsLeft;
    TSet<TMouseButton> FTriggerButtons{TMouseButton::mbLeft};
    TVazSmoothListBoxItem* FSelectedDragItem = nullptr;
    Byte FMode = 1;
    TForm* FDragItemForm = nullptr;
    Integer FDragAnimateDelta = 0;
    Integer FDragDelta = 0, FDragClickY = 0, FDragOldTop = 0;
    Integer FPrevHoveredItemIndex = -1, FhoveredItemIndex = -1;
    Integer FTimerCount = 0;
    bool FDesignTime = false;
    bool FFocused = false;
    TControl* FCurrentControl = nullptr;
    String FLookupKey;
    std::unique_ptr<TBitmap> FAnimateBitmap;
    Integer FClickX = 0, FClickY = 0;
    bool FLookUp = false;
    Integer FLookUpSize = 0;
    Double FSp = 0;
    Integer FTimeStart = 0, FTimeStop = 0;
    bool FDetailShow = false;
    bool FAnimatingdetail = false, FAnimatingScroll = false, FAnimating = false;
    bool FMouseUp = false, FMouseDown = false;
    bool FAnimate = true;
    Integer FDetailIndex = 0;
    Integer FDragY = 0, FScrollY = 0, FDragX = 0;
    TTimer* FSmoothTimer = nullptr;
    TTimer* FDragTimer = nullptr;
    Integer FScPosTo = 0;
    Integer FCurrentScPos = 0;
    Integer FSelectedItemIndex = -1;
    Integer FFocusedItemIndex = 0;
    std::unique_ptr<TVazSmoothListBoxItems> FItems;
    std::unique_ptr<TVazSmoothListBoxDisplayList> FDisplayList;
    std::unique_ptr<TVazSmoothListBoxItemAppearance> FItemAppearance;
    std::unique_ptr<TVazSmoothListBoxLookUpBar> FLookUpBar;
    Integer FSpeedFactor = 4;
    bool FSorted = false;
    std::unique_ptr<TVazSmoothListBoxSections> FSections;
    std::unique_ptr<TVazSmoothListBoxHeaderFooter> FHeader, FFooter;
    std::unique_ptr<TVazSmoothListBoxIndicator> FScrollIndicator;
    TControl* FControl = nullptr;
    TVazSmoothListBoxDetailStatus FDetailStatus = TVazSmoothListBoxDetailStatus::dsDetailsNotVisible;
    bool FKeyBoardLookup = false;
    Integer FSplitterHeight = 20;
    TGDIPPictureContainer* FContainer = nullptr;
    TVazSmoothListBoxShowDetailKey FShowDetailKey = TVazSmoothListBoxShowDetailKey::dkSpace;
    TVazSmoothListBoxShowDetailClick FShowDetailClick = TVazSmoothListBoxShowDetailClick::sdOnClick;
    std::unique_ptr<TGDIPFill> FFill;
    bool FShowFocus = true;
    TColor FFocusColor = 0;
    std::unique_ptr<TVazSmoothListBoxItems> FDefaultItems;
    TVazSmoothListBoxItem* FDefaultItem = nullptr;
    TCustomImageList* FImages = nullptr;
    bool FIsWinXP = false;
    std::unique_ptr<TVazGDIPPicture> FDetailItemImage, FItemImage;
    TVazSmoothListBoxSelectionMode FSelectionMode = TVazSmoothListBoxSelectionMode::sAutoDeselect;
    bool FDragAlphaBlend = true;
    Byte FDragOpacity = 200;
    Integer FDragBorderWidth = 1;
    TColor FDragBorderColor = 0;
    bool FItemDragging = true;
    bool FMultiSelect = false;
    std::unique_ptr<TVazSmoothListBoxCategoryItems> FCategories;
    TVazSmoothListBoxCategoryType FCategoryType = TVazSmoothListBoxCategoryType::alphanumeric;
    TVazSmoothListBoxGraphicClicked FGraphicClicked = TVazSmoothListBoxGraphicClicked::cLeft;
    Integer FDetailSpeedFactor = 4;
    TForm* FDropDownForm = nullptr;
    TDropDownControlClass FDropDownControlClass;
    bool FOleDragDrop = false;
    bool FSetDisplayItemValues = false;
    TVazSmoothListBoxTextRendering FTextRendering = TVazSmoothListBoxTextRendering::tClearType;
    bool FEnableDragging = true;
    std::unique_ptr<TVazSmoothListBoxFilter> FFilter;
    bool FBlockMouseMovement = false;
    Integer FClickMargin = 2, FDeleteMargin = 20, FDragMargin = 15;
    TVazSmoothListBoxLayout FLayout = TVazSmoothListBoxLayout::lblNormal;
    Integer FLayoutIndenting = 60;
    TEntryFrame FEntryFrame{};  // of the last build of the display list
    bool FComboUse = false;

    // Caches: measuring surface, GDI+ fonts, the working fills of item drawing and the surface of
    // the paint in progress.
    UInt64 FListGeneration = 1;
    std::unique_ptr<TBitmap> FMeasureBitmap;
    std::unique_ptr<TGPGraphics> FMeasureGraphics;
    std::map<std::tuple<String, Integer, Integer>, std::unique_ptr<TGPFont>> FGPFonts;
    struct TWorkingFill {
        std::unique_ptr<TGDIPFill> Fill;
        TGDIPFill* Source = nullptr;
        UInt64 Generation = 0;
    };
    std::array<TWorkingFill, 4> FWorkingFills;
    TGPGraphics* FPaintGraphics = nullptr;
    HDC FPaintDC = nullptr;
    // The items' folded captions one after the other by position, made again when first asked for
    // after they changed: a filter step scans them in one piece of memory.
    struct TFoldedCaptions {
        String Text;
        std::vector<size_t> Ends;  // of each item's caption in Text
        bool Due = true;
    };
    TFoldedCaptions FFoldedCaptions;
    // What the last build of the display list found: entries of auto-sized items, and items whose
    // height the second pass changes.
    bool FAutoSizedEntries = false, FSecondPass = false;
    // The items of Items whose selected flag is set, and those holding a pressed state.
    std::unordered_set<TVazSmoothListBoxItem*> FSelectedItems, FPressedItems;
    // The sets of fonts items draw with until they make fonts of their own, each set once, so that
    // a million items share a few; 0 is the platform's default font.
    using TItemFontSet = std::array<TFont, 6>;
    std::vector<std::unique_ptr<TItemFontSet>> FItemFontSets;
    Word ItemFontSet(const std::array<TFont*, 6>& Fonts);
    TFont* ItemFont(Word Set, TVazSmoothListBoxItem::TFontSlot Slot);
    // The looks' text colours on the items' fonts.
    void SetItemFontColors(TColor Normal, TColor Selected);
};
