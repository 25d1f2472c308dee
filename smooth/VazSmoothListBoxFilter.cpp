// The filter bar: an edit under the header whose text narrows the shown items, a "Filter" button
// and a show/hide button in the header.
#include "smooth/VazSmoothListBoxPrivate.h"

using namespace smooth_listbox;

TVazSmoothListBoxFilter::TVazSmoothListBoxFilter(TVazSmoothListBox* AOwner)
    : TVazSmoothListBoxPart(AOwner), FFill(std::make_unique<TGDIPFill>()) {
    FFill->OnChange = [this](TObject*) { Changed(); };
    FEdit = AOwner->GetEditorClass(AOwner);
    FEdit->SetVisible(false);
    FEdit->OnChange = [this](TObject* Sender) { EditChanged(Sender); };
    FEdit->OnKeyUp = [this](TObject* Sender, Word& Key, TShiftState Shift) { EditKeyUp(Sender, Key, Shift); };
    FFilterButton = new TSpeedButton(AOwner);
    FFilterButton->SetVisible(false);
    FFilterButton->SetCaption("Filter");
    FFilterButton->SetWidth(50);
    FFilterButton->OnClick = [this](TObject* Sender) { ButtonClicked(Sender); };
    FShowButton = new TSpeedButton(AOwner);
    FShowButton->SetVisible(false);
    FShowButton->SetBounds(0, 0, 20, 20);
    FShowButton->OnClick = [this](TObject* Sender) { ShowButtonClicked(Sender); };
}

TVazSmoothListBoxFilter::~TVazSmoothListBoxFilter() {
    delete FEdit;
    delete FFilterButton;
    delete FShowButton;
}

void TVazSmoothListBoxFilter::Changed() {
    if (OnChange) OnChange(this);
}

void TVazSmoothListBoxFilter::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TVazSmoothListBoxFilter*>(Source);
    if (!S || S == this) return;
    FTextHint = S->FTextHint;
    FFill->Assign(S->FFill.get());
    FVisible = S->FVisible;
    FHeight = S->FHeight;
    FAutoFilter = S->FAutoFilter;
    FCollapseButton = S->FCollapseButton;
    FEnabled = S->FEnabled;
    Changed();
}

Integer TVazSmoothListBoxFilter::GetHeight() const {
    if (!FVisible || !FEnabled) return 0;
    return FHeight + (FFill->BorderColor() != clNone ? FFill->BorderWidth() : 0);
}

std::string_view TVazSmoothListBox::FoldedCaption(Integer Index) {
    TFoldedCaptions& F = FFoldedCaptions;
    if (F.Due) {  // then empty
        F.Ends.reserve(size_t(FItems->Count()));
        for (Integer I = 0; I < FItems->Count(); ++I) {
            F.Text += AnsiUpperCase(FItems->Items(I)->GetStrippedHTMLCaption());
            F.Ends.push_back(F.Text.size());
        }
        F.Text.shrink_to_fit();
        F.Due = false;
    }
    if (Index < 0 || size_t(Index) >= F.Ends.size()) return {};
    const size_t Begin = Index > 0 ? F.Ends[size_t(Index) - 1] : 0;
    return std::string_view(F.Text).substr(Begin, F.Ends[size_t(Index)] - Begin);
}

void TVazSmoothListBoxFilter::ProcessFilter(const String& Filter) {
    using enum TVazSmoothListBoxFilterMode;
    TVazSmoothListBoxItems* Items = FOwner->Items();
    const String Folded = AnsiUpperCase(Filter);
    const bool Captions = FModes.Contains(fmCaption), Notes = FModes.Contains(fmNotes), Info = FModes.Contains(fmInfo);
    const auto Contains = [&Folded](const String& Text) { return ContainsStr(AnsiUpperCase(Text), Folded); };
    Items->BeginUpdate();
    try {
        for (Integer I = 0; I < Items->Count(); ++I) {
            TVazSmoothListBoxItem* Item = Items->Items(I);
            bool Match = Filter.empty() || (Captions && FOwner->FoldedCaption(I).find(Folded) != std::string_view::npos);
            if (Notes && !Match) Match = Contains(Item->Notes());
            if (Info && !Match) Match = Contains(Item->Info());
            Item->SetVisibleIn(FOwner, Match);
        }
    } catch (...) {
        Items->EndUpdate();
        throw;
    }
    Items->EndUpdate();
    if (FOwner->OnFilterProcessed) FOwner->OnFilterProcessed(this, Filter);
}

void TVazSmoothListBoxFilter::EditChanged(TObject*) {
    if (!FVisible || !FEdit || !FOwner) return;
    String Text = FEdit->Text();
    bool AllowFilter = true;
    FOwner->DoFilterChange(FOwner, Text, AllowFilter);
    if (Text != FEdit->Text()) FEdit->SetText(Text);
    if (AllowFilter && FAutoFilter) ProcessFilter(FEdit->Text());
}

void TVazSmoothListBoxFilter::ButtonClicked(TObject*) { ProcessFilter(FEdit->Text()); }

void TVazSmoothListBoxFilter::ShowButtonClicked(TObject*) { SetVisible(!FVisible); }

void TVazSmoothListBoxFilter::EditKeyUp(TObject*, Word& Key, TShiftState Shift) {
    if (Key != 'F' || !Shift.Contains(TShiftStateItem::ssCtrl)) return;
    SetVisible(!FVisible);
    if (FOwner->CanFocus()) FOwner->SetFocus();
}

void TVazSmoothListBoxFilter::DrawArrow(TGPGraphics* g, const TRect& R, bool Up) {
    const REAL Middle = REAL(R.Left + R.Right) / 2;
    const TGPPointF Points[3] = {
        MakeGPPointF(Middle, REAL(Up ? R.Top : R.Bottom)),
        MakeGPPointF(REAL(R.Left), REAL(Up ? R.Bottom : R.Top)),
        MakeGPPointF(REAL(R.Right), REAL(Up ? R.Bottom : R.Top)),
    };
    TGPSolidBrush Black(MakeARGB(255, 0, 0, 0));
    g->FillPolygon(&Black, Points, 3);
}

void TVazSmoothListBoxFilter::UpdateFilter() {
    TVazSmoothListBox* LB = FOwner ? FOwner->GetFilterListBox() : nullptr;
    if (!FEdit || !LB || LB->Destroying()) return;
    const TRect R = LB->GetInsideRect();
    const Integer Hh = LB->Header()->GetHeight(), Hf = GetHeight(), S = LB->GetShadowOffset();
    const bool Designing = LB->Designing();
    const bool Shown = FVisible && FEnabled;
    FEdit->SetParent(FVisible && !Designing ? LB : nullptr);
    const Integer EditWidth = R.Right - R.Left - S - (FAutoFilter ? 10 : FFilterButton->Width() + 15);
    FEdit->SetBounds(R.Left + 5, R.Top + Hh + (Hf - FEdit->Height()) / 2, EditWidth, FEdit->Height());
    FEdit->SetVisible(Shown);
    FEdit->SetTextHint(FTextHint);
    LB->FilterEditPlaced(FEdit);

    FFilterButton->SetParent(FEdit->Parent());
    FFilterButton->SetBounds(FEdit->Left() + FEdit->Width() + 5, R.Top + Hh + (Hf - FFilterButton->Height()) / 2,
                             FFilterButton->Width(), FFilterButton->Height());
    FFilterButton->SetVisible(!FAutoFilter && Shown);

    FShowButton->SetParent(Designing ? nullptr : LB);
    FShowButton->SetBounds(R.Left + 3, R.Top + Hh - FShowButton->Height() - 3, FShowButton->Width(),
                           FShowButton->Height());
    TBitmap Glyph(16, 16);
    {
        TGPGraphics g(Glyph.Canvas()->Handle());
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        DrawArrow(&g, Rect(2, 2, 11, 11), Shown);
    }
    FShowButton->SetGlyph(&Glyph);
    FShowButton->SetHint(Shown ? "Hide Filter" : "Show Filter");
    FShowButton->SetVisible(FCollapseButton && (FVisible || Hh > 0));
}
