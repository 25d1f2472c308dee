// The display list, the measuring of items and the geometry and hit tests built on them.
#include <optional>

#include "smooth/VazSmoothListBoxPrivate.h"

using namespace smooth_listbox;

// ---------------------------------------------------------------------------------------------
// Display list

TRect TVazSmoothListBoxDisplayListItem::ItemRect() const {
    if (IsSection()) return TRect{Section()->Left, FTop, Section()->Right, FBottom};
    const TVazSmoothListBoxItem* Item = DisplayItem();
    const TVazSmoothListBox* ListBox = Item ? Item->ListBox() : nullptr;
    return ListBox ? ListBox->ItemEntryRect(DisplayItem(), FTop, FBottom) : TRect{0, FTop, 0, FBottom};
}

void TVazSmoothListBoxDisplayListItem::SetFloating(bool Value) {
    if (IsSection()) Section()->Floating = Value;
}

const String& TVazSmoothListBoxDisplayListItem::SectionCaption() const {
    static const String None;
    return IsSection() ? Section()->Caption : None;
}

void TVazSmoothListBoxDisplayListItem::SetSectionCaption(const String& Value) {
    if (IsSection()) Section()->Caption = Value;
}

void TVazSmoothListBoxDisplayListItem::SetSectionCategoryID(Integer Value) {
    if (IsSection()) Section()->CategoryID = Value;
}

TVazSmoothListBoxDisplayListItem* TVazSmoothListBoxDisplayList::Add(const TVazSmoothListBoxDisplayListItem& Entry) {
    if (FCount == Integer(FEntries.size())) FEntries.emplace_back();
    TVazSmoothListBoxDisplayListItem& Added = FEntries[size_t(FCount++)];
    Added = Entry;
    return &Added;
}

TVazSmoothListBoxDisplayListItem* TVazSmoothListBoxDisplayList::AddItem(TVazSmoothListBoxItem* Item, Integer Top,
                                                                        Integer Bottom) {
    return Add(TVazSmoothListBoxDisplayListItem(Item, Top, Bottom));
}

TVazSmoothListBoxDisplayListItem* TVazSmoothListBoxDisplayList::AddSection(const TRect& Rect) {
    if (FSectionCount == FSections.size()) FSections.emplace_back();
    TVazSmoothListBoxDisplayListItem::TSectionPart& Part = FSections[FSectionCount++];
    Part = {String(), -1, false, Rect.Left, Rect.Right};
    return Add(TVazSmoothListBoxDisplayListItem(&Part, Rect.Top, Rect.Bottom));
}

void TVazSmoothListBoxDisplayList::DeleteItem(Integer Index) {
    if (Index < 0 || Index >= FCount) return;
    FEntries.erase(FEntries.begin() + Index);
    --FCount;
}

void TVazSmoothListBoxDisplayList::Rebuild() const {
    FOwner->BuildDisplayList(false);
    FOwner->LayoutItems(false);
}

TVazSmoothListBoxDisplayListItem* TVazSmoothListBoxDisplayList::GetItem(Integer Index) const {
    Settle();
    if (Index < 0 || FCount == 0) return nullptr;
    return const_cast<TVazSmoothListBoxDisplayListItem*>(&FEntries[size_t(std::min(Index, FCount - 1))]);
}

Integer TVazSmoothListBoxDisplayList::LastAtOrAbove(Integer Y) const {
    Settle();
    Integer Low = 0, High = FCount;  // the first entry whose top is below Y lies in [Low, High]
    while (Low < High) {
        const Integer Mid = (Low + High) / 2;
        if (FEntries[size_t(Mid)].Top() <= Y)
            Low = Mid + 1;
        else
            High = Mid;
    }
    return Low - 1;
}

// ---------------------------------------------------------------------------------------------
// Geometry

Integer TVazSmoothListBox::GetShadowOffset() const { return FFill->ShadowColor() == clNone ? 0 : FFill->ShadowOffset(); }

TRect TVazSmoothListBox::GetInsideRect() const {
    TRect R{0, 0, Width() - 1, Height() - 1};
    if (FFill->BorderColor() != clNone) {
        const Integer B = FFill->BorderWidth() == 1 ? 1 : (FFill->BorderWidth() + 1) / 2;
        R = TRect{R.Left + B, R.Top + B, R.Right - B, R.Bottom - B};
    }
    return R;
}

TRect TVazSmoothListBox::GetListRect() {
    const TRect I = GetInsideRect();
    const Integer h = FHeader->GetHeight(), f = FFooter->GetHeight(), fl = FFilter->GetHeight(),
                  s = GetShadowOffset(), w = FLookUpBar->GetWidth();
    const Integer Height = I.Bottom - I.Top - f - h - fl - s;
    if (FLookUpBar->Position() == TVazSmoothListBoxLookUpBarPosition::pLeft)
        return Bounds(I.Left + w, I.Top + h + fl, I.Right - I.Left - s, Height);
    return Bounds(I.Left, I.Top + h + fl, I.Right - w - I.Left - s, Height);
}

TRect TVazSmoothListBox::GetHeaderFooterRect(TVazSmoothListBoxHeaderFooter* Bar, bool IsHeader) const {
    if (!Bar || !Bar->Visible()) return {};
    const TRect I = GetInsideRect();
    const Integer s = GetShadowOffset();
    if (IsHeader) return Bounds(I.Left, I.Top, I.Right - I.Left - s, Bar->Height());
    return Bounds(I.Left, I.Bottom - Bar->Height() - s, I.Right - I.Left - s, Bar->Height());
}

void TVazSmoothListBox::GetTextPosition(const TGPRectF& Rect, Integer Location, Integer TextHeight, Integer TextWidth,
                                        Integer& dx, Integer& dy) {
    if (Location > 8) return;  // custom: the caller places it
    LocationOffset(Location, Integer(Round(Rect.Width)), Integer(Round(Rect.Height)), TextWidth, TextHeight, dx, dy);
}

bool TVazSmoothListBox::PtInGPRect(const TGPRectF& R, TPoint P) {
    return R.X <= P.X && P.X <= R.X + R.Width && R.Y <= P.Y && P.Y <= R.Y + R.Height;
}

Integer TVazSmoothListBox::GetItemHeight(TVazSmoothListBoxItem* Item, bool AutoSized) {
    if (!AutoSized || !Item) return FItemAppearance->Height();
    if (Item->AutoSize()) {
        const TVazSmoothListBoxItem::TPlacement* Made = Item->MadePlacement();
        if (!Made) return 5;  // the margin alone until it is measured
        const TVazSmoothListBoxItem::TPlacement& P = *Made;
        return Integer(Round(P.NotesR.Height() + std::max(P.Captionr.Height + 5.0, P.Infor.Height + 5.0)));
    }
    return Item->Height() != -1 ? Item->Height() : FItemAppearance->Height();
}

Integer TVazSmoothListBox::GetTotalHeight() {
    TVazSmoothListBoxDisplayListItem* E = FDisplayList->GetItem(FDisplayList->Count() - 1);
    const Integer Last = E ? GetItemHeight(E->DisplayItem(), true) + E->ItemRect().Top : 0;
    return Last - Height() + FFooter->GetHeight() + GetShadowOffset();
}

Integer TVazSmoothListBox::FirstEntryHeight() const {
    const TVazSmoothListBoxDisplayListItem* First = FDisplayList->GetItem(0);
    return First ? First->ItemRect().Bottom - First->ItemRect().Top : 0;
}

Integer TVazSmoothListBox::EntryItemIndex(TVazSmoothListBoxDisplayListItem* Entry) const {
    if (!Entry || !Entry->DisplayItem()) return -1;
    // The index recorded when the list was built, unless the items moved since.
    const Integer Recorded = Entry->DisplayItem()->FItemIndex;
    if (Recorded >= 0 && Recorded < FItems->Count() && FItems->Items(Recorded) == Entry->DisplayItem()) return Recorded;
    return Entry->DisplayItem()->Index();
}

Integer TVazSmoothListBox::ItemIndexOf(TVazSmoothListBoxItem* Item) const {
    if (!Item) return -1;
    FDisplayList->Settle();
    const Integer d = Item->FDisplayIndex;
    if (d >= 0 && d < FDisplayList->Count() && FDisplayList->GetItem(d)->DisplayItem() == Item)
        return EntryItemIndex(FDisplayList->GetItem(d));
    return Item->Index();
}

Integer TVazSmoothListBox::DisplayIndexOfItem(Integer ItemIndex) {
    if (ItemIndex < 0 || ItemIndex >= FItems->Count()) return -1;
    TVazSmoothListBoxItem* Item = FItems->Items(ItemIndex);
    FDisplayList->Settle();
    const Integer d = Item->FDisplayIndex;
    return d >= 0 && d < FDisplayList->Count() && FDisplayList->GetItem(d)->DisplayItem() == Item ? d : -1;
}

// ---------------------------------------------------------------------------------------------
// Building the display list

Integer TVazSmoothListBox::SectionHeight() {
    if (FSections->Height() != -1) return FSections->Height();
    TCanvas* C = MeasureCanvas();
    C->Font()->Assign(FSections->Font());
    return C->TextHeight("gh") + 4;
}

bool TVazSmoothListBox::CompareItems(TVazSmoothListBoxItem* Item1, TVazSmoothListBoxItem* Item2) {
    if (!Item1 || !Item2) return true;
    if (FCategoryType == TVazSmoothListBoxCategoryType::custom) {
        const Integer A = Item1->CategoryID(), B = Item2->CategoryID();
        if (A >= 0 && B >= 0) return A != B;
        return !(A == -1 && B == -1);
    }
    const String A = FirstCharacter(Item1->GetStrippedHTMLCaption()), B = FirstCharacter(Item2->GetStrippedHTMLCaption());
    if (!A.empty() && !B.empty()) return A != B;
    return A.empty() != B.empty();
}

void TVazSmoothListBox::BuildDisplayList(bool AutoSized) {
    if (FUpdateCount > 0 || Destroying() || !FDisplayList) return;
    FDisplayList->FOutdated = false;
    FDisplayList->Clear();
    const Integer sh = FSections->Visible() ? SectionHeight() : 0;
    Integer lw = 0;
    if (GetLookUpBarVisible() && !FLookUpBar->OnTop()) {
        lw = FLookUpBar->GetWidth();
        FLookUpSize = lw;
    }
    FEntryFrame = EntryFrame(lw);
    const Integer Fixed = FItemAppearance->Height();
    Integer Bottom = FHeader->GetHeight() + FFilter->GetHeight();
    FAutoSizedEntries = FSecondPass = false;
    // A count of the lookup bar's letters that is due rides on this walk over the items.
    std::optional<TVazSmoothListBoxLookUpBar::TCounter> Letters;
    if (FLookUpBar->CountDue() && GetLookUpBarVisible()) Letters.emplace(*FLookUpBar);
    // A section starts where an item differs from the previous shown one (not from a hidden or a
    // splitter item), so a filtered list keeps every item under the header of its own section.
    TVazSmoothListBoxItem* Previous = nullptr;
    for (Integer i = 0; i < FItems->Count(); ++i) {
        TVazSmoothListBoxItem* Item = FItems->Items(i);
        if (Letters) Letters->Add(Item);
        Item->FDisplayIndex = -1;
        if (!Item->FVisible) continue;
        if (FSections->Visible() && !Item->FSplitter && (!Previous || CompareItems(Item, Previous)))
            AddSectionEntry(Item, Bottom, sh);
        AddItemEntry(Item, i, Bottom, GetItemHeight(Item, AutoSized));
        if (!Item->FSplitter) Previous = Item;
        FAutoSizedEntries = FAutoSizedEntries || Item->FAutoSize;
        FSecondPass = FSecondPass || Item->FAutoSize || (Item->FHeight != -1 && Item->FHeight != Fixed);
    }
}

TVazSmoothListBox::TEntryFrame TVazSmoothListBox::EntryFrame(Integer lw) const {
    const bool Left = FLookUpBar->Position() == TVazSmoothListBoxLookUpBarPosition::pLeft;
    const Integer a = Left ? lw : 0, b = Left ? 0 : lw;
    const TRect I = GetInsideRect();
    const Integer s = GetShadowOffset(), hs = FItemAppearance->HorizontalSpacing();
    return {a + I.Left + hs, I.Right - b - s - hs, a + I.Left, I.Right - b - s};
}

void TVazSmoothListBox::AddItemEntry(TVazSmoothListBoxItem* Item, Integer ItemIndex, Integer& Bottom, Integer Height) {
    if (!Item->FVisible) return;
    if (Item->FSplitter) Height = FSplitterHeight;
    const Integer Top = Bottom + FItemAppearance->VerticalSpacing();
    FDisplayList->AddItem(Item, Top, Top + Height);
    Item->FItemIndex = ItemIndex;
    Item->FDisplayIndex = FDisplayList->Count() - 1;
    Bottom = Top + Height;
}

TRect TVazSmoothListBox::ItemEntryRect(TVazSmoothListBoxItem* Item, Integer Top, Integer Bottom) const {
    Integer r = FEntryFrame.Right;
    if (Item->DeleteButton() && Item->DeleteButtonVisible()) r -= FItemAppearance->DeleteButtonWidth();
    TRect R{FEntryFrame.Left + Item->Indent(), Top, r, Bottom};
    if (FLayout == TVazSmoothListBoxLayout::lblBubble) {
        using enum TVazSmoothListBoxAlternate;
        const bool FromLeft = Item->FAlternate == lbaRight || (Item->FAlternate == lbaAuto && Item->FItemIndex % 2 == 1);
        if (FromLeft)
            R.Left += FLayoutIndenting;
        else
            R.Right -= FLayoutIndenting;
    }
    return R;
}

void TVazSmoothListBox::AddSectionEntry(TVazSmoothListBoxItem* Item, Integer& Bottom, Integer sh) {
    if (!Item->FVisible) return;
    // The caption and category decide the height that the section height event gives.
    String Caption;
    Integer CategoryID = -1;
    if (FCategoryType == TVazSmoothListBoxCategoryType::alphanumeric) {
        Caption = FirstCharacter(Item->GetStrippedHTMLCaption());
    } else if (TVazSmoothListBoxCategoryItem* Category = FCategories->ItemById(Item->CategoryID());
               Item->CategoryID() != -1 && Category) {
        // Looked up by id, not by position: ids and positions part once a category is deleted.
        Caption = Category->Text();
        CategoryID = Item->CategoryID();
    }
    DoSectionHeight(this, Caption, CategoryID, sh);
    TVazSmoothListBoxDisplayListItem* Entry =
        FDisplayList->AddSection(TRect{FEntryFrame.SectionLeft, Bottom, FEntryFrame.SectionRight, Bottom + sh});
    Entry->SetSectionCaption(Caption);
    Entry->SetSectionCategoryID(CategoryID);
    Bottom += sh;
}

// ---------------------------------------------------------------------------------------------
// Measuring

void TVazSmoothListBox::LayoutItems(bool AutoSized) {
    if (FUpdateCount >= 1 || !FDisplayList || Destroying()) return;
    // Handlers may give other texts or fonts at any pass: their measures are not kept across passes.
    if (OnItemText || OnItemCustomizeFont) MeasuresChanged();
    // Only auto-sized items need their measures now, for their heights; the rest are measured
    // when something first reads their layout.
    for (Integer d = 0; FAutoSizedEntries && d < FDisplayList->Count(); ++d)
        if (TVazSmoothListBoxItem* Item = FDisplayList->GetItem(d)->DisplayItem(); Item && Item->AutoSize())
            EnsureMeasured(Item);
    // The second pass gives the items their own heights; it changes nothing when none has one.
    if (!AutoSized && FSecondPass) {
        BuildDisplayList(true);
        LayoutItems(true);
    }
}

void TVazSmoothListBox::LayoutItem(TVazSmoothListBoxItem* Item) { EnsureMeasured(Item); }

TCanvas* TVazSmoothListBox::MeasureCanvas() {
    if (!FMeasureBitmap) FMeasureBitmap = std::make_unique<TBitmap>(1, 1);
    return FMeasureBitmap->Canvas();
}

TGPGraphics* TVazSmoothListBox::MeasureGraphics() {
    if (!FMeasureGraphics) FMeasureGraphics.reset(new TGPGraphics(MeasureCanvas()->Handle()));
    FMeasureGraphics->SetTextRenderingHint(RenderingHint());
    return FMeasureGraphics.get();
}

smooth_listbox::TWorkingFonts::TWorkingFonts(TVazSmoothListBox* ListBox, TVazSmoothListBoxItem* Item,
                                             TObject* Sender) {
    const bool Sel = Item->Selected();
    using enum TVazSmoothListBoxItem::TFontSlot;
    Caption = Item->ShownFont(Sel ? fsCaptionSelected : fsCaption);
    Notes = Item->ShownFont(Sel ? fsNotesSelected : fsNotes);
    Info = Item->ShownFont(Sel ? fsInfoSelected : fsInfo);
    if (!ListBox->OnItemCustomizeFont) return;
    FCaptionCopy.Assign(Caption);
    FNotesCopy.Assign(Notes);
    FInfoCopy.Assign(Info);
    Caption = &FCaptionCopy;
    Notes = &FNotesCopy;
    Info = &FInfoCopy;
    ListBox->OnItemCustomizeFont(Sender, Item, Caption, Notes, Info);
}

TGPFont* TVazSmoothListBox::GPFont(TFont* Font) {
    auto Key = std::make_tuple(Font->Name(), Font->Size(), Integer(Font->Style().ToBits()));
    auto It = FGPFonts.find(Key);
    if (It == FGPFonts.end())
        It = FGPFonts.emplace(Key, std::unique_ptr<TGPFont>(MeasureGraphics()->MakeFont(Font))).first;
    return It->second.get();
}

void TVazSmoothListBox::EnsureMeasured(TVazSmoothListBoxItem* Item) {
    if (!Item || Destroying()) return;
    FDisplayList->Settle();
    const Integer d = Item->FDisplayIndex;
    if (d < 0 || d >= FDisplayList->Count()) return;
    TVazSmoothListBoxDisplayListItem* Entry = FDisplayList->GetItem(d);
    if (Entry->DisplayItem() != Item) return;
    const TRect E = Entry->ItemRect();
    const bool FullWidth = FFill->BorderWidth() >= 1 && FFill->BorderColor() != clNone;
    const Integer W = E.Right - E.Left - (FullWidth ? 0 : 1), H = E.Bottom - E.Top;
    TVazSmoothListBoxItem::TPlacement& P = Item->Placement();
    const TVazSmoothListBoxItem::TMeasure& M = P.Measure;
    if (!M.Valid || M.Width != W || M.Height != H || M.Selected != Item->Selected() ||
        M.ListGeneration != FListGeneration)
        MeasureItem(Item, Entry);
    const double X = E.Left, Y = E.Top;
    P.Captionr = MakeGPRectF(REAL(X + M.CaptionX), REAL(Y + M.CaptionY), REAL(M.CaptionW), REAL(M.CaptionH));
    P.Infor = MakeGPRectF(REAL(X + M.InfoX), REAL(Y + M.InfoY), REAL(M.InfoW), REAL(M.InfoH));
    P.NotesR = TRect{E.Left + M.Notes.Left, E.Top + M.Notes.Top, E.Left + M.Notes.Right, E.Top + M.Notes.Bottom};
}

// Measures relative to the entry's top left; EnsureMeasured places the results.
void TVazSmoothListBox::MeasureItem(TVazSmoothListBoxItem* Item, TVazSmoothListBoxDisplayListItem* Entry) {
    using enum TVazSmoothListBoxGraphicType;
    TGPGraphics* g = MeasureGraphics();
    const bool Sel = Item->Selected();
    const smooth_listbox::TWorkingFonts Fonts(this, Item, this);
    TFont* CaptionFont = Fonts.Caption;
    TFont* NotesFont = Fonts.Notes;
    TFont* InfoFont = Fonts.Info;
    const TRect E = Entry->ItemRect();
    const bool FullWidth = FFill->BorderWidth() >= 1 && FFill->BorderColor() != clNone;
    const double LW = E.Right - E.Left - (FullWidth ? 0 : 1), LH = E.Bottom - E.Top;
    String Caption = Item->Caption(), Info = Item->Info(), Notes = Item->Notes();
    DoItemText(this, EntryItemIndex(Entry), Caption, Info, Notes);

    TVazSmoothListBoxItem::TMeasure M;
    M.Valid = true;
    M.Width = Integer(LW);
    M.Height = Integer(LH);
    M.Selected = Sel;
    M.ListGeneration = FListGeneration;

    double Wi = 0, Hi = 0;
    Integer hi = 0, hc = 0;
    if (!Info.empty()) {
        TGPRectF Box;
        g->MeasureString(Info, INT(Info.size()), GPFont(InfoFont), MakeGPRectF(0, 0, REAL(LW), REAL(LH)), Box);
        Wi = Box.Width;
        Hi = Box.Height;
        const Integer gr = Item->GraphicRightType() == gtNone ? 0 : Item->GraphicRightWidth();
        const double x = LW - Wi - FScrollIndicator->GetWidth() - gr;
        const double y = Notes.empty() ? (LH - Hi) / 2 : 0;
        M.InfoX = x - Item->GraphicRightMargin() - 5;
        M.InfoY = y + 2;
        M.InfoW = Wi + 2;
        M.InfoH = Hi;
        hi = Integer(Round(Hi));
    }
    if (!Caption.empty()) {
        const Integer gl = Item->GraphicLeftType() == gtNone ? 0 : Item->GraphicLeftWidth() + Item->GraphicLeftMargin();
        const Integer gr =
            Item->GraphicRightType() == gtNone ? 0 : Item->GraphicRightWidth() + Item->GraphicRightMargin();
        const double aw = LW - Item->CaptionMargin() - FLookUpBar->GetWidth() - gl - gr;
        double Wc, Hc;
        if (IsMarkup(Caption)) {
            const TMarkupResult R = Markup(this, g, CaptionFont, Caption,
                                           Bounds(0, 0, Integer(Round(aw)), 10000), TMarkupMode::mmMeasure, clBlue);
            Wc = R.XSize;
            Hc = R.YSize;
        } else {
            TGPRectF Box;
            if (Item->CaptionWordWrap()) {
                g->MeasureString(Caption, INT(Caption.size()), GPFont(CaptionFont),
                                 MakeGPRectF(0, 0, REAL(aw), 10000), Box);
            } else {
                TGPStringFormat NoWrap(StringFormatFlagsNoWrap);
                g->MeasureString(Caption, INT(Caption.size()), GPFont(CaptionFont),
                                 MakeGPRectF(0, 0, REAL(aw), 10000), &NoWrap, Box);
            }
            Wc = Box.Width;
            Hc = Box.Height;
        }
        Wc += 1;
        double x = 0;
        if (Item->CaptionAlignment() == TAlignment::taRightJustify)
            x = LW - Wc - Wi;
        else if (Item->CaptionAlignment() == TAlignment::taCenter)
            x = (LW - Wc) / 2;
        const double ox = Item->CaptionMargin() + x + gl, oy = Notes.empty() ? (LH - Hc) / 2 : 0;
        M.CaptionX = ox + Item->GraphicLeftMargin();
        M.CaptionY = oy;
        M.CaptionW = Wc + 3 - Item->CaptionMarginRight();
        M.CaptionH = Hc;
        hc = Integer(Round(Hc));
    }
    if (!Notes.empty()) {
        M.NotesText = Notes;
        const bool Custom = Item->NotesLocation() == TVazSmoothListBoxLocation::plCustom;
        const Integer t = Custom ? 0 : std::max(hi, hc);
        const Integer gl2 =
            Item->GraphicLeftType() == gtNone ? 0 : Item->GraphicLeftMargin() + Item->GraphicLeftWidth();
        const Integer gr2 =
            Item->GraphicRightType() == gtNone ? 0 : Item->GraphicRightMargin() + Item->GraphicRightWidth();
        const TRect NB = Bounds(gl2 + 3, t, Integer(Round(LW - gl2 - gr2 - 3)), Integer(Round(LH - t)));
        Integer Wn, Hn;
        if (IsMarkup(Notes)) {
            const TMarkupResult R = Markup(this, g, NotesFont, Notes, NB, TMarkupMode::mmMeasure, Item->NotesURLColor(),
                                           Item->NotesShadowColor(), Item->NotesShadowOffset());
            Wn = R.XSize;
            Hn = R.YSize;
        } else {
            TGPRectF Box;
            g->MeasureString(Notes, INT(Notes.size()), GPFont(NotesFont),
                             MakeGPRectF(REAL(NB.Left), REAL(NB.Top), REAL(NB.Width()), 10000), Box);
            Wn = Integer(Round(Box.Width)) + 3;
            Hn = Integer(Round(Box.Height)) + 3;
        }
        Integer dx = Item->NotesLeft(), dy = Item->NotesTop();
        if (!Custom) GetTextPosition(ToGPRect(NB), Integer(Item->NotesLocation()), Hn, Wn, dx, dy);
        M.Notes = Bounds(NB.Left + dx, NB.Top + dy, Wn, Hn);
    }
    Item->Placement().Measure = std::move(M);
}

// ---------------------------------------------------------------------------------------------
// Hit tests

Integer TVazSmoothListBox::YToItem(Integer X, Integer Y, bool CountSections, bool CheckDisplayRectangle) {
    if (CheckDisplayRectangle && !Inside(GetListRect(), X, Y)) return -1;
    const Integer Content = Y + GetScrollPosition();
    const Integer d = FDisplayList->LastAtOrAbove(Content);
    TVazSmoothListBoxDisplayListItem* Entry = FDisplayList->GetItem(d);
    if (!Entry || !Inside(Entry->ItemRect(), X, Content)) return -1;
    if (!CountSections && Entry->Kind() != TVazSmoothListBoxItemKind::ikItem) return -1;
    return d;
}

Integer TVazSmoothListBox::ItemAtXY(Integer X, Integer Y) {
    const Integer d = YToItem(X, Y, false, true);
    return d < 0 ? -1 : EntryItemIndex(FDisplayList->GetItem(d));
}

TVazSmoothListBoxDisplayListItem* TVazSmoothListBox::SectionAtXY(Integer X, Integer Y) {
    const Integer Content = Y + GetScrollPosition();
    TVazSmoothListBoxDisplayListItem* Entry = FDisplayList->GetItem(FDisplayList->LastAtOrAbove(Content));
    if (!Entry || Entry->Kind() != TVazSmoothListBoxItemKind::ikSection || !Inside(Entry->ItemRect(), X, Content))
        return nullptr;
    return Entry;
}

Integer TVazSmoothListBox::YToDeleteButton(Integer X, Integer Y) {
    if (!Inside(GetListRect(), X, Y)) return -1;
    const Integer Content = Y + GetScrollPosition();
    const Integer h = FItemAppearance->DeleteButtonHeight(), w = FItemAppearance->DeleteButtonWidth();
    // A button is no taller than its item would need to be found from the entry above the point.
    const Integer Last = FDisplayList->LastAtOrAbove(Content + h);
    for (Integer d = std::max(0, FDisplayList->LastAtOrAbove(Content - h) - 1); d <= Last; ++d) {
        TVazSmoothListBoxDisplayListItem* Entry = FDisplayList->GetItem(d);
        TVazSmoothListBoxItem* Item = Entry->DisplayItem();
        if (!Item || !Item->DeleteButton() || !Item->DeleteButtonVisible()) continue;
        const TRect E = Entry->ItemRect();
        if (Inside(Bounds(E.Right, E.Top + (E.Bottom - E.Top - h) / 2, w, h), X, Content)) return d;
    }
    return -1;
}

Integer TVazSmoothListBox::DeleteButtonAtXY(Integer X, Integer Y) {
    const Integer d = YToDeleteButton(X, Y);
    return d < 0 ? -1 : EntryItemIndex(FDisplayList->GetItem(d));
}

Integer TVazSmoothListBox::GetTopIndex() {
    const TRect I = GetInsideRect();
    const Integer d = YToItem((I.Right - I.Left) / 2, GetListRect().Top, false, true);
    return std::max(d, 0);
}

Integer TVazSmoothListBox::GetBottomIndex() {
    const TRect I = GetInsideRect();
    const Integer d = YToItem((I.Right - I.Left) / 2, GetListRect().Bottom, false, false);
    return d == -1 ? FDisplayList->Count() - 1 : d;
}
