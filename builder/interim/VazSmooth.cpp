#include "builder/interim/VazSmooth.h"

#include <cstring>

#include "platform/user/Ole.h"

namespace {

bool Inside(const TRect& R, Integer X, Integer Y) { return X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// TVazSmoothListBoxItem

TVazSmoothListBoxItem::TVazSmoothListBoxItem(TCollection* Collection)
    : TCollectionItem(Collection),
      FNotesFont(std::make_unique<TFont>()),
      FGraphicLeft(std::make_unique<TPicture>()),
      FGraphicRight(std::make_unique<TPicture>()) {
    FGraphicLeft->OnChange = [this](TObject* Sender) { Changed(Sender); };
    FGraphicRight->OnChange = [this](TObject* Sender) { Changed(Sender); };
}

TVazSmoothListBoxItem::~TVazSmoothListBoxItem() {
    FGraphicLeft->OnChange = nullptr;
    FGraphicRight->OnChange = nullptr;
}

void TVazSmoothListBoxItem::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TVazSmoothListBoxItem*>(Source);
    if (!Other) {
        TCollectionItem::Assign(Source);
        return;
    }
    FCaption = Other->FCaption;
    FNotes = Other->FNotes;
    FNotesFont->Assign(Other->FNotesFont.get());
    FLevel = Other->FLevel;
    FIndent = Other->FIndent;
    FGraphicLeft->Assign(Other->FGraphicLeft.get());
    FGraphicRight->Assign(Other->FGraphicRight.get());
    FGraphicLeftType = Other->FGraphicLeftType;
    FGraphicLeftWidth = Other->FGraphicLeftWidth;
    FGraphicLeftHeight = Other->FGraphicLeftHeight;
    FExpanded = Other->FExpanded;
    Changed();
}

void TVazSmoothListBoxItem::Changed(TObject*) { TCollectionItem::Changed(false); }

void TVazSmoothListBoxItem::SetCaption(const String& Value) { FCaption = Value; Changed(); }
void TVazSmoothListBoxItem::SetNotes(const String& Value) { FNotes = Value; Changed(); }
void TVazSmoothListBoxItem::SetLevel(Integer Value) { FLevel = Value; Changed(); }
void TVazSmoothListBoxItem::SetIndent(Integer Value) { FIndent = Value; Changed(); }
void TVazSmoothListBoxItem::SetGraphicLeftWidth(Integer Value) { FGraphicLeftWidth = Value; Changed(); }
void TVazSmoothListBoxItem::SetGraphicLeftHeight(Integer Value) { FGraphicLeftHeight = Value; Changed(); }

void TVazSmoothListBoxItem::SetExpanded(bool Value) {
    FExpanded = Value;
    auto* Items = static_cast<TVazSmoothListBoxItems*>(Collection());
    if (!Items) return;
    Items->BeginUpdate();
    for (Integer I = Index() + 1; I < Items->Count() && Items->Items(I)->FLevel > FLevel; ++I)
        Items->Items(I)->FHidden = !Value;
    Items->EndUpdate();
}

// ---------------------------------------------------------------------------------------------
// TVazSmoothListBoxItems

TVazSmoothListBoxItems::TVazSmoothListBoxItems(TVazSmoothListBox* AOwner)
    : TOwnedCollection(AOwner, CollectionItemClass<TVazSmoothListBoxItem>()), FListBox(AOwner) {}

void TVazSmoothListBoxItems::SetSelectedItem(TVazSmoothListBoxItem* Value) {
    if (Value == FSelectedItem) return;
    FSelectedItem = Value;
    FListBox->SelectionChanged();
}

void TVazSmoothListBoxItems::Clear() {
    FSelectedItem = nullptr;
    TCollection::Clear();
}

void TVazSmoothListBoxItems::Update(TCollectionItem*) { FListBox->ItemsChanged(); }

void TVazSmoothListBoxItems::Notify(TCollectionItem* Item, TCollectionNotification Action) {
    if (Action != TCollectionNotification::cnAdded && Item == FSelectedItem) FSelectedItem = nullptr;
    TOwnedCollection::Notify(Item, Action);
}

// ---------------------------------------------------------------------------------------------
// TVazSmoothListBox

TVazSmoothListBox::TVazSmoothListBox(TComponent* AOwner)
    : TCustomControl(AOwner), FItems(std::make_unique<TVazSmoothListBoxItems>(this)) {
    SetBounds(0, 0, 200, 200);
    SetColor(clWindow);
}


Integer TVazSmoothListBox::SelectedItemIndex() const {
    return FItems->SelectedItem() ? FItems->SelectedItem()->Index() : -1;
}

void TVazSmoothListBox::SetSelectedItemIndex(Integer Value) {
    FItems->SetSelectedItem(Value >= 0 && Value < FItems->Count() ? FItems->Items(Value) : nullptr);
}

// ---------------------------------------------------------------------------------------------
// OLE drop target

// Hands the dragged files (a string list) or text (a TOleDropText) to the list's drag events.
class TVazSmoothListBox::TDropTarget final : public IDropTarget {
public:
    explicit TDropTarget(TVazSmoothListBox* List) : FList(List) {}
    void Detach() { FList = nullptr; }

    ULONG AddRef() override { return ++FRefs; }
    ULONG Release() override {
        const ULONG Refs = --FRefs;
        if (Refs == 0) delete this;
        return Refs;
    }
    HRESULT DragEnter(IDataObject* Data, DWORD, POINTL Pt, DWORD* Effect) override {
        TakeSource(Data);
        return Over(Pt, TDragState::dsDragEnter, Effect);
    }
    HRESULT DragOver(DWORD, POINTL Pt, DWORD* Effect) override { return Over(Pt, TDragState::dsDragMove, Effect); }
    HRESULT DragLeave() override {
        FFiles.reset();
        FText.reset();
        return S_OK;
    }
    HRESULT Drop(IDataObject* Data, DWORD, POINTL Pt, DWORD* Effect) override {
        TakeSource(Data);
        *Effect = DROPEFFECT_NONE;
        if (FList && Source() && FList->OnDragDrop) {
            const TPoint P = FList->ScreenToClient({Pt.x, Pt.y});
            FList->OnDragDrop(FList, Source(), P.X, P.Y);
            *Effect = DROPEFFECT_COPY;
        }
        return DragLeave();
    }

private:
    ~TDropTarget() override = default;

    TObject* Source() const { return FFiles ? static_cast<TObject*>(FFiles.get()) : FText.get(); }

    void TakeSource(IDataObject* Data) {
        DragLeave();
        FORMATETC Format{CF_HDROP};
        STGMEDIUM Medium;
        if (Data->GetData(&Format, &Medium) == S_OK) {
            FFiles = std::make_unique<TStringList>();
            const auto* Block = static_cast<const char*>(GlobalLock(Medium.hGlobal));
            for (const char* Name = Block + reinterpret_cast<const DROPFILES*>(Block)->pFiles; *Name;
                 Name += std::strlen(Name) + 1)
                FFiles->Add(Name);
            GlobalUnlock(Medium.hGlobal);
            ReleaseStgMedium(&Medium);
            return;
        }
        String Text = GetDataText(Data, CF_UNICODETEXT);
        if (Text.empty()) Text = GetDataText(Data, CF_TEXT);
        if (Text.empty()) return;
        FText = std::make_unique<TOleDropText>();
        FText->Text = Text;
    }

    HRESULT Over(POINTL Pt, TDragState State, DWORD* Effect) {
        bool Accept = FList && Source();
        if (Accept && FList->OnDragOver) {
            const TPoint P = FList->ScreenToClient({Pt.x, Pt.y});
            FList->OnDragOver(FList, Source(), P.X, P.Y, State, Accept);
        }
        *Effect = Accept ? DROPEFFECT_COPY : DROPEFFECT_NONE;
        return S_OK;
    }

    TVazSmoothListBox* FList;
    ULONG FRefs = 0;
    std::unique_ptr<TStringList> FFiles;
    std::unique_ptr<TOleDropText> FText;
};

TVazSmoothListBox::~TVazSmoothListBox() {
    RevokeDropTarget();
    FItems.reset();
}

void TVazSmoothListBox::SetOleDragDrop(bool Value) {
    FOleDragDrop = Value;
    if (HandleAllocated()) UpdateDropTarget();
}

void TVazSmoothListBox::UpdateDropTarget() {
    if (FOleDragDrop == (FDropTarget != nullptr)) return;
    if (!FOleDragDrop) return RevokeDropTarget();
    FDropTarget = new TDropTarget(this);
    RegisterDragDrop(Handle(), FDropTarget);
}

void TVazSmoothListBox::RevokeDropTarget() {
    if (!FDropTarget) return;
    FDropTarget->Detach();
    FDropTarget = nullptr;
    if (HandleAllocated()) RevokeDragDrop(Handle());
}

void TVazSmoothListBox::CreateWnd() {
    TCustomControl::CreateWnd();
    UpdateDropTarget();
}

void TVazSmoothListBox::DestroyWnd() {
    RevokeDropTarget();
    TCustomControl::DestroyWnd();
}

void TVazSmoothListBox::CollapseAll() {
    FItems->BeginUpdate();
    for (Integer I = 0; I < FItems->Count(); ++I)
        if (FItems->Items(I)->Level() == 0 && FItems->Items(I)->Expanded()) FItems->Items(I)->SetExpanded(false);
    FItems->EndUpdate();
}

TRect TVazSmoothListBox::ItemRect(Integer Index) {
    Integer Top = 0;
    for (Integer I = 0; I < Index; ++I)
        if (!FItems->Items(I)->Hidden()) Top += ItemHeight();
    return Rect(0, Top, ClientWidth(), Top + ItemHeight());
}

TRect TVazSmoothListBox::GraphicLeftRect(Integer Index) {
    const TVazSmoothListBoxItem* Item = FItems->Items(Index);
    const TRect R = ItemRect(Index);
    const Integer W = Item->GraphicLeftWidth() > 0 ? Item->GraphicLeftWidth() : Item->GraphicLeft()->Width();
    const Integer H = Item->GraphicLeftHeight() > 0 ? Item->GraphicLeftHeight() : Item->GraphicLeft()->Height();
    const Integer Left = R.Left + 4 + Item->Indent();
    const Integer Top = R.Top + (R.Height() - H) / 2;
    return Rect(Left, Top, Left + W, Top + H);
}

Integer TVazSmoothListBox::ItemAtXY(Integer X, Integer Y) {
    for (Integer I = 0; I < FItems->Count(); ++I)
        if (!FItems->Items(I)->Hidden() && Inside(ItemRect(I), X, Y)) return I;
    return -1;
}

void TVazSmoothListBox::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (CanFocus()) SetFocus();
}

void TVazSmoothListBox::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    const Integer Index = Button == TMouseButton::mbLeft ? ItemAtXY(X, Y) : -1;
    if (Index >= 0) {
        TVazSmoothListBoxItem* Item = FItems->Items(Index);
        if (!Item->GraphicLeft()->Graphic() || !Inside(GraphicLeftRect(Index), X, Y)) {
            SetSelectedItemIndex(Index);
        } else {
            using enum TGraphicLeftType;
            const TGraphicLeftType Type = Item->GraphicLeftType();
            if (Type == gtImage || Type == gtDetailImage || Type == gtCommonImage || Type == gtCommonDetailImage ||
                Type == gtSmoothButton || Type == gtDropDownButton || Type == gtNode)
                Item->SetExpanded(!Item->Expanded());
            if (Type == gtImage || Type == gtDetailImage || Type == gtCommonImage || Type == gtCommonDetailImage) {
                if (OnGraphicLeftClick)
                    OnGraphicLeftClick(this, Index);
                else if (OnItemImageClick)
                    OnItemImageClick(this, Index);
            }
        }
    }
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TVazSmoothListBox::Dispatch(TMessage& Message) {
    // The window goes with its parent's; its drop target is revoked while the handle is valid.
    if (Message.Msg == WM_DESTROY) RevokeDropTarget();
    TCustomControl::Dispatch(Message);
    if (Message.Msg != CM_HINTSHOW || !OnItemHint) return;
    auto* Info = reinterpret_cast<THintInfo*>(Message.LParam);
    const Integer Index = ItemAtXY(Info->CursorPos.X, Info->CursorPos.Y);
    if (Index < 0) return;
    String Text = Info->HintStr;
    OnItemHint(this, Index, Text);
    Info->HintStr = Text;
    Info->CursorRect = ItemRect(Index);
}

void TVazSmoothListBox::ItemsChanged() {
    if (FItems && FItems->UpdateCount() == 0) Invalidate();
}

void TVazSmoothListBox::SelectionChanged() {
    Invalidate();
    if (OnItemSelected) OnItemSelected(this, SelectedItemIndex());
}

void TVazSmoothListBox::Paint() {
    TCanvas* C = Canvas();
    C->Brush()->SetColor(Color());
    C->FillRect(ClientRect());
    for (Integer I = 0; I < FItems->Count(); ++I) {
        TVazSmoothListBoxItem* Item = FItems->Items(I);
        if (Item->Hidden()) continue;
        const TRect R = ItemRect(I);
        if (OnItemDraw) {
            OnItemDraw(this, Item, C, R, I);
            continue;
        }
        const bool Selected = Item == FItems->SelectedItem();
        C->Brush()->SetColor(Selected ? clHighlight : Color());
        C->FillRect(R);
        Integer TextLeft = R.Left + 4 + Item->Indent();
        if (TGraphic* Picture = Item->GraphicLeft()->Graphic()) {
            const TRect G = GraphicLeftRect(I);
            C->StretchDraw(G, Picture);
            TextLeft = G.Right + 4;
        }
        Integer TextRight = R.Right - 4;
        if (TGraphic* Picture = Item->GraphicRight()->Graphic()) {
            TextRight -= Picture->Width();
            C->Draw(TextRight, R.Top + (R.Height() - Picture->Height()) / 2, Picture);
        }
        C->Brush()->SetStyle(TBrushStyle::bsClear);
        C->Font()->SetColor(Selected ? clHighlightText : clWindowText);
        const String& Text = Item->Caption().empty() ? Item->Notes() : Item->Caption();
        C->TextRect(Rect(TextLeft, R.Top, TextRight, R.Bottom), TextLeft, R.Top + (R.Height() - 14) / 2, Text);
        C->Brush()->SetStyle(TBrushStyle::bsSolid);
    }
}

// ---------------------------------------------------------------------------------------------
// TCheckedTimePicker

TCheckedTimePicker::TCheckedTimePicker(TComponent* AOwner) : TDateTimePicker(AOwner) {
    SetKind(TDateTimeKind::dtkTime);
}

void TCheckedTimePicker::SetChecked(bool Value) {
    if (Value == FChecked) return;
    FChecked = Value;
    Invalidate();
}

void TCheckedTimePicker::Paint() {
    TDateTimePicker::Paint();
    TCanvas* C = Canvas();
    const TRect Box = Bounds(2, (Height() - 12) / 2, 12, 12);
    C->Brush()->SetColor(clWindow);
    C->FillRect(Box);
    C->Brush()->SetColor(clWindowText);
    C->FrameRect(Box);
    if (FChecked) {
        C->Pen()->SetColor(clWindowText);
        C->MoveTo(Box.Left + 3, Box.Top + 6);
        C->LineTo(Box.Left + 5, Box.Top + 9);
        C->LineTo(Box.Left + 10, Box.Top + 3);
    }
}

void TCheckedTimePicker::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (Button == TMouseButton::mbLeft && X < BoxWidth) {
        SetChecked(!FChecked);
        Change();
        return;
    }
    TDateTimePicker::MouseDown(Button, Shift, X, Y);
}
