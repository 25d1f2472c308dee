// Where things go: the tab band, strip and page area, tabs in one scrolling row or in rows, the
// content of fixed-width tabs, check boxes, the button cluster and the insert button.
#include "pages/VazOfficePagerPrivate.h"

#include "platform/rtl/SysUtils.h"

using namespace VazOfficePagerPrivate;
using enum TTabPosition;

namespace {

constexpr TRect NoRect{-1, -1, -1, -1};

// A canvas for measuring text when no painting is under way.
TCanvas* MeasureCanvas() {
    static TBitmap Bitmap(1, 1);
    return Bitmap.Canvas();
}

bool Laid(const TRect& R) { return R.Left > -1 && R.Right > -1; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Derived look values

bool TVazOfficePager::IsDefaultTabShape() const {
    const bool RoundingOne = FTabSettings->Rounding() == 1;
    return (FTabSettings->Shape() == TVazTabShape::tsRectangle && RoundingOne) ||
           (!HorizontalTabs() && !FRotateTabLeftRight && RoundingOne);
}

Integer TVazOfficePager::GetLeftRampSize() const {
    const TVazTabShape S = FTabSettings->Shape();
    if ((S == TVazTabShape::tsLeftRamp || S == TVazTabShape::tsLeftRightRamp) && !IsDefaultTabShape() &&
        (HorizontalTabs() || FRotateTabLeftRight))
        return FTabSettings->Rounding() * 2 + 5;
    return 0;
}

Integer TVazOfficePager::GetRightRampSize() const {
    const TVazTabShape S = FTabSettings->Shape();
    if ((S == TVazTabShape::tsRightRamp || S == TVazTabShape::tsLeftRightRamp) && !IsDefaultTabShape() &&
        (HorizontalTabs() || FRotateTabLeftRight))
        return FTabSettings->Rounding() * 2 + 5;
    return 0;
}

Integer TVazOfficePager::ActiveNeighbourSide(Integer PageIndex) const {
    if (PageIndex < 0 || PageIndex >= VazPageCount() || PageIndex == FActivePageIndex || FActivePageIndex < 0) return 0;
    const auto Nearest = [this](Integer From, Integer Step) {
        for (Integer I = From + Step; I >= 0 && I < VazPageCount(); I += Step)
            if (VazPages(I)->TabVisible()) return I;
        return -1;
    };
    if (Nearest(FActivePageIndex, -1) == PageIndex) return -1;
    if (Nearest(FActivePageIndex, 1) == PageIndex) return 1;
    return 0;
}

bool TVazOfficePager::IsGlassActive() const {
    return FTabSettings->Glass() && FIsAeroVista && FTransparent && !Designing(this);
}

bool TVazOfficePager::IsGlassFrameUsed() {
    auto* Form = dynamic_cast<TCustomForm*>(Parent());
    return Form && Form->GlassFrame()->Enabled() && IsGlassActive() &&
           (Align() == TAlign::alTop || Align() == TAlign::alBottom || Align() == TAlign::alClient);
}

void TVazOfficePager::UpdateGlassFrame() {
    if (!Designing(this) || Loading(this)) return;
    SetTransparent(FTabSettings->Glass());
    auto* Form = dynamic_cast<TCustomForm*>(Parent());
    if (!Form || !(Align() == TAlign::alTop || Align() == TAlign::alBottom || Align() == TAlign::alClient)) return;
    TGlassFrame* Frame = Form->GlassFrame();
    if (FTabSettings->Glass()) {
        Frame->SetTop(27);
        Frame->SetEnabled(true);
    } else if (Frame->Top() == 27) {
        Frame->SetTop(0);
        Frame->SetEnabled(false);
    }
}

// ---------------------------------------------------------------------------------------------
// Band, strip and page area

TRect TVazOfficePager::GetTabsAreaRect() {
    TRect R = ClientRect();
    const Integer D = FMultiLine ? FTabRowSize : FTabSettings->GetScaledHeight();
    switch (FTabPosition) {
        case tpTop: R.Bottom = R.Top + D; break;
        case tpBottom: R.Top = R.Bottom - D; break;
        case tpLeft: R.Right = R.Left + D; break;
        case tpRight: R.Left = R.Right - D; break;
    }
    return R;
}

Integer TVazOfficePager::ScrollButtonCount() const {
    return 2 + FButtonSettings->FirstButton() + FButtonSettings->LastButton();
}

TRect TVazOfficePager::GetButtonsRect() {
    const TRect C = ClientRect();
    const Integer TH = FTabSettings->GetScaledHeight(), BS = ScaledButtonSize();
    const Integer End = FTabSettings->EndMargin() + FPageMargin + 3;
    TRect R;
    switch (FTabPosition) {
        case tpTop:
            R.Bottom = C.Top + FTabOffSet + TH, R.Top = R.Bottom - BS - 8;
            R.Right = C.Right - End, R.Left = R.Right - 2;
            break;
        case tpBottom:
            R.Top = C.Bottom - TH - FTabOffSet, R.Bottom = R.Top + BS + 8;
            R.Right = C.Right - End, R.Left = R.Right - 2;
            break;
        case tpLeft:
            R.Bottom = C.Bottom - End, R.Top = R.Bottom - 3;
            R.Right = C.Left + FTabOffSet + TH, R.Left = R.Right - BS - 8;
            break;
        case tpRight:
            R.Bottom = C.Bottom - End, R.Top = R.Bottom - 3;
            R.Left = C.Right - TH - FTabOffSet, R.Right = R.Left + BS + 8;
            break;
    }
    const Integer N = ScrollButtonCount();
    Integer Grow = 0;
    if (FTabScroller->Visible()) Grow += N * BS + 2 * N;
    if (FButtonSettings->PageListButton()) Grow += BS + 3;
    if (FButtonSettings->CloseButton() && !FCloseOnTab) Grow += BS + 3;
    if (FButtonSettings->ClosedListButton() && FClosedPageList->Count() > 0) Grow += BS + 3;
    if (HorizontalTabs()) R.Left -= Grow;
    else R.Top -= Grow;
    if (!HorizontalTabs() && !FRotateTabLeftRight) {
        if (FTabPosition == tpLeft) R.Left = R.Right - 5 - BS - 3;
        else R.Right = R.Left + 5 + BS + 3;
    }
    return R;
}

TRect TVazOfficePager::GetTabStripRect() {
    const TRect C = ClientRect(), B = GetButtonsRect();
    const Integer TH = FTabSettings->GetScaledHeight(), Start = FTabSettings->StartMargin() + FPageMargin;
    TRect R;
    switch (FTabPosition) {
        case tpTop: R = Rect(C.Left + Start, C.Top + FTabOffSet, B.Left, C.Top + FTabOffSet + TH); break;
        case tpBottom: R = Rect(C.Left + Start, C.Bottom - TH - FTabOffSet, B.Left, C.Bottom - FTabOffSet); break;
        case tpLeft: R = Rect(C.Left + FTabOffSet, C.Top + Start, C.Left + FTabOffSet + TH, B.Top); break;
        case tpRight: R = Rect(C.Right - TH - FTabOffSet, C.Top + Start, C.Right - FTabOffSet, B.Top); break;
    }
    if (FButtonSettings->ShowInsertButton()) {
        const Integer Room = ScaledButtonSize() + 6;
        if (HorizontalTabs()) R.Right -= Room;
        else R.Bottom -= Room;
    }
    return R;
}

TRect TVazOfficePager::GetPageRect() {
    TRect R = ClientRect();
    const Integer D = FMultiLine ? FTabRowSize : FTabSettings->GetScaledHeight(), PM = FPageMargin;
    const bool G = IsGlassFrameUsed();
    switch (FTabPosition) {
        case tpTop:
            R.Top += D;
            if (!G) R.Left += PM, R.Right -= PM;
            if (!(G && Align() == TAlign::alClient)) R.Bottom -= PM + 1;
            if (FItones) R.Bottom += 1;
            break;
        case tpBottom:
            R.Top += PM + 1;
            if (!G) R.Left += PM, R.Right -= PM;
            R.Bottom -= D;
            if (FItones) R.Top -= 1;
            break;
        case tpLeft:
            R.Top += PM + 1, R.Left += D;
            if (!G) R.Right -= PM;
            R.Bottom -= PM + 1;
            if (FItones) R.Bottom += 1;
            break;
        case tpRight:
            R.Top += PM + 1;
            if (!G) R.Left += PM;
            R.Right -= D, R.Bottom -= PM + 1;
            if (FItones) R.Bottom += 1;
            break;
    }
    return R;
}

void TVazOfficePager::AlignPage(TVazOfficePage* Page) {
    if (IndexOfPage(Page) < 0) return;
    Page->FAlignedFor = FPageAreaMoves;
    Page->SetBoundsRect(GetPageRect());
}

void TVazOfficePager::AlignPages() {
    const TRect R = GetPageRect();
    FAlignedPageRect = R;
    SetHiddenPagesBehind(false);
    for (Integer I = 0; I < VazPageCount(); ++I) VazPages(I)->SetBoundsRect(R);
}

// An added page moved the page area: the active page moves now, and the hidden ones, which each
// added row would otherwise move again, as one is read or shown, or all once the adds of this
// turn of the message loop are done.
void TVazOfficePager::AlignPagesAfterAdd() {
    if (!HandleAllocated()) {
        AlignPages();
        return;
    }
    FAlignedPageRect = GetPageRect();
    ++FPageAreaMoves;
    if (TVazOfficePage* Page = ActivePage()) AlignPage(Page);
    if (FHiddenPagesBehind) return;
    if (PostMessage(Handle(), WM_OPALIGNPAGES(), 0, 0)) SetHiddenPagesBehind(true);
    else AlignPages();
}

void TVazOfficePager::SetHiddenPagesBehind(bool Value) {
    if (Value == FHiddenPagesBehind) return;
    FHiddenPagesBehind = Value;
    CountUnsettledBounds(Value ? 1 : -1);
}

void TVazOfficePager::SettlePage(TVazOfficePage* Page) {
    if (!FHiddenPagesBehind || Page->FAlignedFor == FPageAreaMoves) return;
    Page->FAlignedFor = FPageAreaMoves;  // first: placing it reads bounds, which would settle again
    Page->SetBoundsRect(FAlignedPageRect);
}

// ---------------------------------------------------------------------------------------------
// Tab lengths

TFont* TVazOfficePager::TabFont(TVazOfficePage* Page) { return TabAppearanceOf(Page)->Font(); }

TGDIPPicture* TVazOfficePager::TabPicture(TVazOfficePage* Page) {
    if (!Page->Enabled() && !Page->DisabledPicture()->Empty()) return Page->DisabledPicture();
    return Page->Picture();
}

TSize TVazOfficePager::GetTabPictureSize(Integer PageIndex) {
    TVazOfficePage* Page = VazPages(PageIndex);
    if (TGDIPPicture* Picture = TabPicture(Page); !Picture->Empty()) {
        if (Picture->Width() == 0) Picture->GetImageSizes();
        return {Picture->Width(), Picture->Height()};
    }
    if ((FImages || FDisabledImages) && Page->ImageIndex() >= 0) {
        TCustomImageList* List = !Page->Enabled() && FDisabledImages ? FDisabledImages : FImages;
        if (List) return {List->Width(), List->Height()};
    }
    return {0, 0};
}

void TVazOfficePager::ScaleTabFont(TFont* Font, TVazOfficePage* Page) {
    Font->Assign(TabFont(Page));
    if (FOfficePagerStyler) Font->SetHeight(Round(Font->Height() * FDPIScale));
}

Integer TVazOfficePager::CaptionWidth(TVazOfficePage* Page, TFont* Font) {
    const String& Text = Page->TabCaption();
    const Integer Alignment = Page->Caption().empty() ? 0 : Integer(FTabSettings->Alignment() == TAlignment::taCenter ? 2
                                                                     : FTabSettings->Alignment() == TAlignment::taRightJustify ? 1 : 0);
    const String Key = Font->Name() + '|' + IntToStr(Font->Height()) + '|' + IntToStr(Integer(Font->Style().ToBits())) + '|' +
                       IntToStr(Integer(FAntiAlias)) + IntToStr(FTabSettings->WordWrap()) + IntToStr(Alignment) + '|' + Text;
    if (auto Found = FCaptionWidths.find(Key); Found != FCaptionWidths.end()) return Found->second;
    TRect Measured;
    DrawTabText(MeasureCanvas(), Alignment, Rect(0, 0, 1000, 100), Measured, FTabSettings->WordWrap(), false, 0,
                FAntiAlias, false, Page->Enabled(), Font, Page->WideCaption(), Page->Caption());
    return FCaptionWidths[Key] = Measured.Right;
}

TSize TVazOfficePager::SingleLineExtent(TFont* Font, const String& Text) {
    TCanvas* C = MeasureCanvas();
    C->Font()->Assign(Font);
    return C->TextExtent(Text);
}

Integer TVazOfficePager::GetTabLength(Integer PageIndex) {
    TVazOfficePage* Page = VazPages(PageIndex);
    const Integer TW = FTabSettings->GetScaledWidth();
    if (TW > 0) return TW;
    TFont Font;
    ScaleTabFont(&Font, Page);
    const TSize Picture = GetTabPictureSize(PageIndex);
    const TImagePosition ImagePos = FTabSettings->ImagePosition();
    const bool SidePicture = ImagePos == TImagePosition::ipLeft || ImagePos == TImagePosition::ipRight;
    const bool HasCaption = !Page->TabCaption().empty();
    const Integer Extras = (FButtonSettings->CloseButton() && FCloseOnTab && Page->ShowClose() ? ScaledButtonSize() + 4 : 0) +
                           (Page->ShowCheckBox() ? 20 : 0);
    if (HorizontalTabs()) {
        Integer L = GetLeftRampSize() + FTabSettings->LeftMargin() + (HasCaption ? CaptionWidth(Page, &Font) : 5) +
                    FTabSettings->RightMargin() + GetRightRampSize() + 3;
        if (SidePicture && Picture.cx > 0) L += Picture.cx + 2;
        return L + Extras;
    }
    const TSize Caption = HasCaption ? SingleLineExtent(&Font, Page->TabCaption()) : TSize{};
    if (FRotateTabLeftRight) {
        Integer L = FTabSettings->LeftMargin() + Caption.cx + 5 + FTabSettings->RightMargin() + GetLeftRampSize() +
                    GetRightRampSize();
        if (SidePicture) L += Picture.cx + 2;
        return L + Extras;
    }
    Integer Across = Caption.cy;
    if (SidePicture) Across = std::max(Across, Picture.cy);
    else if (Picture.cy > 0) Across = Caption.cy + Picture.cy + 2;
    return Across + 12;
}

// ---------------------------------------------------------------------------------------------
// One row

// The limit a tab of the single row must end before, along the strip.
Integer TVazOfficePager::TabRowEnd() {
    TRect Strip = GetTabStripRect();
    const bool Horizontal = HorizontalTabs();
    if (FUseMaxSpace) {
        const TRect Band = GetTabsAreaRect();
        const Integer End = FTabSettings->EndMargin() + FPageMargin + 3;
        if (Horizontal) Strip.Right = Band.Right - End;
        else Strip.Bottom = Band.Bottom - End;
    }
    return (Horizontal ? Strip.Right : Strip.Bottom) - FPageMargin;
}

// Tabs never move back along the row, so once a tab other than a fixed one ends past the strip
// every later one does too: the walk stops there, and from the first row it leaves out the tabs
// scrolled out in front, so it costs what shows, not the page count.
void TVazOfficePager::WalkTabRow(Integer StartIndex, bool UseScroll, const TTabVisit& Visit) {
    const TRect Strip = GetTabStripRect();
    const bool Horizontal = HorizontalTabs();
    const Integer F = Designing(this) ? 0 : FFixedTabs;
    const Integer Limit = TabRowEnd();
    const bool Scrolling = UseScroll && FTabScroller->Visible();
    const Integer Scrolled = Scrolling && StartIndex == 0 ? FirstScrolledTab(F) : -1;
    Integer Pos = Horizontal ? Strip.Left : Strip.Top, Skipped = 0;
    for (Integer I = 0; I < VazPageCount(); ++I) {
        if (I >= F && I < Scrolled) {
            I = Scrolled - 1;
            Skipped = FTabScroller->Position();
            continue;
        }
        if (!VazPages(I)->TabVisible() || (I < StartIndex && I >= F)) continue;
        const bool Fixed = I < F && StartIndex == 0;
        bool Place = true;
        if (Scrolling) {
            if (Fixed) --Skipped;
            else Place = Skipped >= FTabScroller->Position();
        }
        ++Skipped;
        if (!Place) {
            if (!Visit(I, NoRect)) return;
            continue;
        }
        const Integer L = GetTabLength(I);
        // Past the strip a tab shows only while the scroller is hidden or it is the one at the
        // scroll position; without the scroller the row ends there.
        const bool Past = !Fixed && Pos + L > Limit;
        const bool Shown = !Past || (UseScroll && !(FTabScroller->Visible() && FTabScroller->Position() != I));
        if (!Visit(I, Shown ? (Horizontal ? Rect(Pos, Strip.Top, Pos + L, Strip.Bottom) : Rect(Strip.Left, Pos, Strip.Right, Pos + L))
                            : NoRect))
            return;
        if (Past && (!UseScroll || FTabScroller->Visible())) return;
        Pos += L + FTabSettings->Spacing();
    }
}

TRect TVazOfficePager::GetTabRectEx(Integer StartIndex, Integer PageIndex, bool UseScroll) {
    if (PageIndex < 0 || PageIndex >= VazPageCount() || !VazPages(PageIndex)->TabVisible()) return NoRect;
    if (FMultiLine) return VazPages(PageIndex)->FTabRect;
    TRect Result = NoRect;
    WalkTabRow(StartIndex, UseScroll, [&](Integer I, const TRect& Tab) {
        if (I == PageIndex) Result = Tab;
        return I < PageIndex;
    });
    return Result;
}

Integer TVazOfficePager::GetTabAt(Integer X, Integer Y) {
    const POINT P{X, Y};
    Integer Result = -1;
    const TTabVisit Hit = [&](Integer I, const TRect& Tab) {
        const RECT R = Tab;
        if (PtInRect(&R, P)) Result = I;
        return Result < 0;
    };
    if (!FMultiLine) WalkTabRow(0, true, Hit);
    for (Integer I = 0; FMultiLine && I < VazPageCount() && Result < 0; ++I) Hit(I, GetTabRect(I));
    return Result;
}

void TVazOfficePager::InvalidateTab(Integer PageIndex) {
    if (!HandleAllocated()) return;
    const RECT R = PageIndex >= 0 && PageIndex < VazPageCount() ? GetTabRect(PageIndex) : GetTabsAreaRect();
    InvalidateRect(Handle(), &R, TRUE);
}

// ---------------------------------------------------------------------------------------------
// Rows

void TVazOfficePager::UpdateMultiLine() {
    if (!FMultiLine || Loading(this) || Reading(this) || BeingDestroyed(this)) {
        UpdateButtons();
        return;
    }
    FTabScroller->SetVisible(false);
    if (!AddToRows()) {
        LayRows();
        AlignPages();
    } else if (GetPageRect() != FAlignedPageRect) {
        AlignPagesAfterAdd();
    }
    FRowsLaidFor = RowsKey(VazPageCount());
    UpdateButtons();
}

TVazOfficePager::TRowsKey TVazOfficePager::RowsKey(Integer Pages) {
    return {GetTabStripRect(), FTabSettings->Spacing(), FShowNonSelectedTabs, Pages};
}

void TVazOfficePager::PlaceTab(TVazOfficePage* Page, const TRect& R) {
    Page->FTabRect = R;
    ++FTabsPlaced;
}

void TVazOfficePager::LayRows() {
    ++FRowsLaid;
    const TRect Strip = GetTabStripRect();
    const bool Horizontal = HorizontalTabs();
    const Integer Avail = Horizontal ? Strip.Width() : Strip.Height();
    const Integer StripStart = Horizontal ? Strip.Left : Strip.Top, StripEnd = Horizontal ? Strip.Right : Strip.Bottom;
    const Integer Spacing = FTabSettings->Spacing();
    bool Overflow = false;
    Integer Pos = StripStart, FirstVisible = -1, LastVisible = -1;
    for (Integer I = 0; I < VazPageCount(); ++I) {
        TVazOfficePage* Page = VazPages(I);
        if (!Page->TabVisible()) {
            Page->FTabRect = NoRect;
            continue;
        }
        const Integer L = GetTabLength(I);
        PlaceTab(Page, Horizontal ? Rect(Pos, Strip.Top, Pos + L, Strip.Bottom) : Rect(Strip.Left, Pos, Strip.Right, Pos + L));
        if (Pos + L > StripEnd - 1) Overflow = true;
        Pos += L + Spacing;
        if (FirstVisible < 0) FirstVisible = I;
        LastVisible = I;
    }
    FTabRows.assign(1, TPoint{});
    if (!Overflow) {
        FTabRowSize = FTabSettings->GetScaledHeight();
        FMultiLineRowCount = 1;
        FTabRows.push_back(FirstVisible < 0 ? TPoint{-1, VazPageCount() - 1} : TPoint{FirstVisible, LastVisible});
        return;
    }
    std::vector<TPoint> Rows;
    Integer Acc = 0, Gap = 0, RowStart = 0, LastIndex = 0, ActiveRow = 1;
    const Integer LastPage = VazPageCount() - 1;
    for (Integer I = 0; I < VazPageCount(); ++I) {
        TVazOfficePage* Page = VazPages(I);
        if (!Page->TabVisible()) continue;
        if (I == FActivePageIndex) ActiveRow = Integer(Rows.size()) + 1;
        const TRect& R = Page->FTabRect;
        const Integer Ext = Horizontal ? R.Width() : R.Height();
        if (Acc + Gap + Ext >= Avail && I > 0) {
            Rows.push_back({RowStart, LastIndex});
            RowStart = I;
            if (I == FActivePageIndex) ActiveRow = Integer(Rows.size()) + 1;
            if (I == LastPage) {
                Rows.push_back({I, I});
                Acc = 0;
            } else {
                Acc = Ext, LastIndex = I, Gap = Spacing;
            }
        } else {
            Acc += Gap + Ext, LastIndex = I, Gap = Spacing;
        }
    }
    if (Acc > 0) Rows.push_back({RowStart, LastIndex});
    FMultiLineRowCount = Integer(Rows.size());
    for (Integer R = 1; R <= FMultiLineRowCount; ++R)
        if (R != ActiveRow) FTabRows.push_back(Rows[size_t(R - 1)]);
    FTabRows.push_back(Rows[size_t(std::min(ActiveRow, FMultiLineRowCount) - 1)]);
    PlaceRows();
}

// While the rows stand as laid for the pages before the one being added, its tab goes where laying
// them all again would put it: at the end of the last row, or alone on a new row that the rows
// before the active one end with, and only the active row moves away from the tabs' edge. False
// when the rows have to be laid again.
bool TVazOfficePager::AddToRows() {
    const Integer Added = FAddingPage;
    if (Added < 1 || Added != VazPageCount() - 1 || Added == FActivePageIndex || FRowsLaidFor != RowsKey(Added))
        return false;
    TVazOfficePage* Page = VazPages(Added);
    // The active row is the last entry, so the last row along the pages is one of the last two.
    size_t Last = size_t(FMultiLineRowCount);
    if (Last >= 2 && FTabRows[Last - 1].Y > FTabRows[Last].Y) --Last;
    const Integer Before = FTabRows[Last].Y, ActiveLast = FTabRows.back().Y;
    if (!Page->TabVisible() || Before < 0 || Before >= Added || ActiveLast < 0 || !VazPages(Before)->TabVisible() ||
        !VazPages(ActiveLast)->TabVisible())
        return false;
    const TRect Strip = GetTabStripRect();
    const bool Horizontal = HorizontalTabs();
    const TRect T = VazPages(Before)->FTabRect;
    const Integer Spacing = FTabSettings->Spacing(), L = GetTabLength(Added);
    const Integer End = (Horizontal ? T.Right : T.Bottom) + Spacing;
    if (End + L - (Horizontal ? Strip.Left : Strip.Top) < (Horizontal ? Strip.Width() : Strip.Height())) {
        PlaceTab(Page, Horizontal ? Rect(End, T.Top, End + L, T.Bottom) : Rect(T.Left, End, T.Right, End + L));
        FTabRows[Last].Y = Added;
        return true;
    }
    const TRect A = VazPages(ActiveLast)->FTabRect;
    const Integer Across = Horizontal ? A.Top : A.Left;
    const Integer Gap = FShowNonSelectedTabs ? 2 : 0;
    // The first of several rows starts at the first page, shown or not.
    if (FMultiLineRowCount == 1) FTabRows[1].X = 0;
    Page->FTabRect = Horizontal ? Rect(0, Strip.Top, L, Strip.Bottom) : Rect(Strip.Left, 0, Strip.Right, L);
    FTabRows.insert(FTabRows.end() - 1, TPoint{Added, Added});
    ++FMultiLineRowCount;
    const Integer Depth = PlaceRow(FMultiLineRowCount - 1, Across);
    const bool Inward = FTabPosition == tpBottom || FTabPosition == tpRight;
    const Integer ActiveDepth = PlaceRow(FMultiLineRowCount, Across + (Inward ? -(Depth + Gap) : Depth + Gap));
    FMovedRow = FTabRows.back();
    FTabRowSize = FMultiLineRowCount * ActiveDepth + (FMultiLineRowCount - 1) * Gap;
    return true;
}

void TVazOfficePager::UpdateActiveRow() {
    if (!FMultiLine || FMultiLineRowCount <= 1 || !ActivePage()) return;
    for (Integer R = 1; R <= FMultiLineRowCount; ++R) {
        const TPoint Row = FTabRows[size_t(R)];
        if (FActivePageIndex >= Row.X && FActivePageIndex <= Row.Y) {
            FTabRows.erase(FTabRows.begin() + R);
            FTabRows.push_back(Row);
            break;
        }
    }
    PlaceRows();
    ++FRowsLaid;
    // The row left behind keeps its place, where laying the rows out again may not put it: the
    // next add lays them all.
    FRowsLaidFor.Pages = -1;
}

// Places the rows in their order: the last one next to the page area. Rows of bottom and right
// tabs stack from the strip away from the edge, so the last row meets the pages there too.
void TVazOfficePager::PlaceRows() {
    const TRect Strip = GetTabStripRect();
    const bool Inward = FTabPosition == tpBottom || FTabPosition == tpRight;
    const Integer Gap = FShowNonSelectedTabs ? 2 : 0;
    Integer Across = HorizontalTabs() ? Strip.Top : Strip.Left, Depth = FTabSettings->GetScaledHeight();
    for (Integer R = 1; R <= FMultiLineRowCount; ++R) {
        Depth = PlaceRow(R, Across);
        Across += Inward ? -(Depth + Gap) : Depth + Gap;
    }
    FTabRowSize = FMultiLineRowCount * Depth + (FMultiLineRowCount - 1) * Gap;
}

// Places the tabs of row entry R side by side at Across, as deep as its first tab; the depth.
Integer TVazOfficePager::PlaceRow(Integer R, Integer Across) {
    const TRect Strip = GetTabStripRect();
    const bool Horizontal = HorizontalTabs();
    const Integer Spacing = FTabSettings->Spacing();
    const TPoint Row = FTabRows[size_t(R)];
    Integer Along = Horizontal ? Strip.Left : Strip.Top, Depth = -1;
    for (Integer I = std::max(Row.X, 0); I <= Row.Y && I < VazPageCount(); ++I) {
        TVazOfficePage* Page = VazPages(I);
        if (!Page->TabVisible()) continue;
        const TRect& T = Page->FTabRect;
        if (Depth < 0) Depth = Horizontal ? T.Height() : T.Width();
        const Integer L = Horizontal ? T.Width() : T.Height();
        PlaceTab(Page, Horizontal ? Rect(Along, Across, Along + L, Across + Depth) : Rect(Across, Along, Across + Depth, Along + L));
        Along += L + Spacing;
    }
    return Depth < 0 ? FTabSettings->GetScaledHeight() : Depth;
}

// ---------------------------------------------------------------------------------------------
// Scrolling

// The first start whose row still lays the last visible tab. The row's end only moves back as
// the start moves on, so the lengths are summed from the last tab backwards until the row is full.
Integer TVazOfficePager::CalcScrollMax(bool& Found) {
    Integer Last = VazPageCount() - 1;
    while (Last >= 0 && !VazPages(Last)->TabVisible()) --Last;
    if (Last <= 0) return 0;
    const Integer F = Designing(this) ? 0 : FFixedTabs;
    if (Last < F) {  // fixed tabs always show
        Found = true;
        return 0;
    }
    const TRect Strip = GetTabStripRect();
    const Integer Spacing = FTabSettings->Spacing();
    Integer Start = (HorizontalTabs() ? Strip.Left : Strip.Top) - Spacing;
    for (Integer I = 0; I < F; ++I)
        if (VazPages(I)->TabVisible()) Start += GetTabLength(I) + Spacing;
    Integer First, Before, Fitting;  // the first tab of the fullest row, the visible tab before it, tabs from First on
    for (;;) {
        const Integer Limit = TabRowEnd();
        Integer End = Start;
        First = Before = -1, Fitting = 0;
        for (Integer I = Last; I >= F; --I) {
            if (!VazPages(I)->TabVisible()) continue;
            End += GetTabLength(I) + Spacing;
            if (End > Limit) {
                Before = I;
                break;
            }
            First = I;
            ++Fitting;
        }
        if (Before < 0 || FTabScroller->Visible()) break;
        // A row that does not fit scrolls, and the scroll buttons take their room from it.
        FTabScroller->SetVisible(true);
    }
    if (First < 0) return 0;
    Found = true;
    const Integer VisibleBefore = Before >= 0 ? VisibleTabCount() - Fitting : 0;
    if (FFixedTabs > 0 && !Designing(this) && VisibleBefore > 0) return VisibleBefore - FFixedTabs;
    return VisibleBefore;
}

void TVazOfficePager::UpdateTabScroller() {
    if (FMultiLine) return;
    bool Found = false;
    FUseMaxSpace = false;
    FTabScroller->SetVisible(FButtonSettings->ScrollButtonsAlways());
    FTabScroller->SetMin(0);
    FTabScroller->SetMax(CalcScrollMax(Found));
    const Integer F = Designing(this) ? 0 : FFixedTabs;
    if (FTabScroller->Max() == 0 && !Found) {
        if (F > 0) {
            FTabScroller->SetMax(std::max(0, VisibleTabCount() - F));
        } else {
            FUseMaxSpace = true;
            FTabScroller->SetMax(CalcScrollMax(Found));
            if (FTabScroller->Max() == 0) FTabScroller->SetMax(std::max(0, VisibleTabCount() - 1));
        }
    }
    if (Found) {
        if (FTabScroller->Position() > FTabScroller->Max()) FTabScroller->SetPosition(FTabScroller->Max());
        Integer T = -1, Seen = 0;
        for (Integer I = 0; I < VazPageCount() && T < 0; ++I) {
            if (!VazPages(I)->TabVisible() || I < F) continue;
            if (Seen++ == FTabScroller->Position()) T = I;
        }
        if (T >= 0 && GetTabRect(T).Right == -1 && FTabScroller->Position() > 0 && FTabSettings->EndMargin() == 0) {
            FUseMaxSpace = true;
            FTabScroller->SetMax(CalcScrollMax(Found));
            if (FTabScroller->Max() == 0) FUseMaxSpace = false;
        }
    }
    FTabScroller->SetVisible(FTabScroller->Min() < FTabScroller->Max() || FButtonSettings->ScrollButtonsAlways());
    if (FTabScroller->Position() > FTabScroller->Max()) FTabScroller->SetPosition(FTabScroller->Max());
    UpdateButtons();
}

void TVazOfficePager::ScrollTo(Integer Position) {
    if (!FTabScroller->Visible() || Position == FTabScroller->Position()) return;
    FTabScroller->SetPosition(Position);
    InvalidateTab(-1);
    if (TVazOfficePage* Page = ActivePage()) Page->Invalidate();
}

void TVazOfficePager::ScrollToFirst() {
    if (FTabScroller->Position() > FTabScroller->Min()) ScrollTo(FTabScroller->Min());
}

void TVazOfficePager::ScrollToLast() {
    if (FTabScroller->Position() < FTabScroller->Max()) ScrollTo(FTabScroller->Max());
}

void TVazOfficePager::ScrollPrevTab() {
    if (FTabScroller->CanGoBack()) ScrollTo(FTabScroller->Position() - 1);
}

void TVazOfficePager::ScrollNextTab() {
    if (FTabScroller->CanGoForward()) ScrollTo(FTabScroller->Position() + 1);
}

void TVazOfficePager::SetFixedTabs(Integer Value) {
    if (Value == FFixedTabs) return;
    if (Value < 0) Value = 0;
    if (Value >= VazPageCount() && !Loading(this)) Value = 0;
    if (Value > 0 && FMultiLine) {
        Refuse("Can not have Fixed tabs with multiline.");
        return;
    }
    FFixedTabs = Value;
    if (!Designing(this)) {
        if (Value > 0) FTabScroller->SetPosition(0);
        UpdateTabScroller();
    }
    Invalidate();
}

void TVazOfficePager::SetMultiLine(bool Value) {
    if (Value == FMultiLine) return;
    if (Value && FFixedTabs > 0) {
        Refuse("Can not have multiline with Fixed tabs.");
        return;
    }
    if (Value && !FRotateTabLeftRight) {
        Refuse("RotateTabLeftRight must be True with MultiLine.");
        return;
    }
    FMultiLine = Value;
    if (Value) UpdateMultiLine();
    else UpdateTabScroller();
    UpdateButtons();
    Invalidate();
}

// ---------------------------------------------------------------------------------------------
// Inside a tab

TSize TVazOfficePager::GetTabTextSize(Integer PageIndex) {
    TVazOfficePage* Page = VazPages(PageIndex);
    TFont Font;
    Font.Assign(FCurrentOfficePagerStyler->TabAppearance()->Font());
    if (FOfficePagerStyler) Font.SetHeight(Round(Font.Height() * FDPIScale));
    TSize Size = SingleLineExtent(&Font, Page->TabCaption());
    if (FAntiAlias == TAntiAlias::aaNone || FAntiAlias == TAntiAlias::aaClearType) {
        const Integer Chars = UTF8Length(Page->TabCaption());
        Size.cx += Page->Caption().empty() ? Chars : Chars / 3;
    }
    return Size;
}

void TVazOfficePager::GetTabContentRects(Integer PageIndex, TRect& CloseRect, TRect& ImageRect, TRect& TextRect) {
    using enum TImagePosition;
    if (PageIndex < 0 || PageIndex >= VazPageCount() || FTabSettings->GetScaledHeight() < 1 || FTabSettings->Width() < 1)
        return;
    const TRect T = GetTabRect(PageIndex);
    if (!Laid(T)) return;
    const bool Active = PageIndex == FActivePageIndex;
    const TImagePosition ImagePos = FTabSettings->ImagePosition();
    const bool SidePicture = ImagePos == ipLeft || ImagePos == ipRight;
    TSize Pic = GetTabPictureSize(PageIndex);
    if (!SidePicture) Pic = {0, 0};
    const TSize Txt = GetTabTextSize(PageIndex);
    const Integer BS = ScaledButtonSize(), CS = FCloseOnTab ? BS : 0;
    const bool CloseLeft = Active && FCloseOnTab && FCloseOnTabPosition == TCloseOnTabPos::cpLeft;
    const bool CloseRight = Active && FCloseOnTab && FCloseOnTabPosition == TCloseOnTabPos::cpRight;
    const bool Horizontal = HorizontalTabs();
    const Integer Length = Horizontal || !FRotateTabLeftRight ? T.Width() : T.Height();
    const Integer Free = Length - (CS > 0 && Active ? CS + 4 : 0) - (Pic.cx > 0 ? Pic.cx + 2 : 0) - Txt.cx;
    const TVazTabShape Shape = FTabSettings->Shape();
    const Integer A = FTabSettings->Rounding();
    const bool LeftRamp = Shape == TVazTabShape::tsLeftRamp || Shape == TVazTabShape::tsLeftRightRamp;
    const bool RightRamp = Shape == TVazTabShape::tsRightRamp || Shape == TVazTabShape::tsLeftRightRamp;
    const TAlignment Align = FTabSettings->Alignment();

    if (Horizontal || !FRotateTabLeftRight) {
        if (Align != TAlignment::taCenter) return;
        const Integer Right = T.Right - (RightRamp ? A : 0);
        Integer Start = T.Left + std::max(0, Free / 2);
        if (CloseLeft) CloseRect.Left = Start, CloseRect.Right = Start + BS, Start += BS + 4;
        if (ImagePos == ipLeft && Pic.cx > 0) ImageRect.Left = Start, ImageRect.Right = Start + Pic.cx, Start += Pic.cx + 2;
        TextRect.Left = Start, TextRect.Right = Start + Txt.cx;
        Start = std::min(Start + Txt.cx, Right);
        if (ImagePos == ipRight && Pic.cx > 0)
            ImageRect.Left = Start + 2, ImageRect.Right = ImageRect.Left + Pic.cx, Start += Pic.cx + 2;
        if (CloseRight) {
            const Integer X = Start + BS > T.Right ? Right - BS - 4 : Start + 4;
            CloseRect.Left = X, CloseRect.Right = X + BS;
        }
        return;
    }
    if (Align != TAlignment::taCenter && Align != TAlignment::taRightJustify) return;
    const Integer Top = T.Top + (RightRamp ? A : 0), Bottom = T.Bottom - (LeftRamp ? A : 0);
    // The items in the order of the run, each with its rectangle and length along the tab.
    enum TKind { Close, Picture, Caption };
    struct TItem {
        TKind Kind;
        TRect* R;
        Integer Length;
    };
    std::vector<TItem> Run;
    if (CloseLeft) Run.push_back({Close, &CloseRect, BS});
    if (ImagePos == ipLeft && Pic.cx > 0) Run.push_back({Picture, &ImageRect, Pic.cy});
    Run.push_back({Caption, &TextRect, Txt.cx});
    if (ImagePos == ipRight && Pic.cx > 0) Run.push_back({Picture, &ImageRect, Pic.cy});
    if (CloseRight) Run.push_back({Close, &CloseRect, BS});
    const bool LeftSide = FTabPosition == tpLeft, Centre = Align == TAlignment::taCenter;
    // Left tabs read upwards; right-justified runs start at the far end in reverse order.
    const bool Upward = LeftSide == Centre;
    if (!Centre) std::reverse(Run.begin(), Run.end());
    Integer Pos = LeftSide ? (Centre ? Bottom - std::max(0, Free / 2) : Top)
                           : (Centre ? std::min(Top + Free / 2, Bottom) : Bottom);
    const Integer CaptionLimit = LeftSide ? (Centre ? Top : Bottom - std::max(0, Free / 2)) : (Centre ? Bottom : Top);
    const TItem* Previous = nullptr;
    for (const TItem& Item : Run) {
        if (Previous) {
            const Integer Gap = Item.Kind == Close || Previous->Kind == Close ? 4 : 2;
            Pos += Upward ? -Gap : Gap;
        }
        Integer End = Upward ? Pos - Item.Length : Pos + Item.Length;
        if (Item.Kind == Caption) End = Upward ? std::max(End, CaptionLimit) : std::min(End, CaptionLimit);
        if (Item.Kind == Close && Centre && &Item == &Run.back() && CloseRight) {
            // The last close button keeps inside the tab's unshifted end.
            if (Upward && End < T.Top) Pos = T.Top + BS + 4, End = T.Top + 4;
            if (!Upward && End > T.Bottom) Pos = T.Bottom - BS - 4, End = T.Bottom - 4;
        }
        if (Upward) Item.R->Top = End, Item.R->Bottom = Pos;
        else Item.R->Top = Pos, Item.R->Bottom = End;
        Pos = End;
        Previous = &Item;
    }
}

TRect TVazOfficePager::GetCheckBoxRect(Integer PageIndex) {
    const TRect T = GetTabRect(PageIndex);
    TRect C{};
    if (FCloseOnTab && FCloseOnTabPosition == TCloseOnTabPos::cpLeft &&
        (PageIndex == FActivePageIndex || FShowCloseOnNonSelectedTabs)) {
        C = GetCloseButtonRect(PageIndex);
        if (!Laid(C)) C = {};
    }
    Integer X = T.Left + 5 + C.Width(), Y = T.Top + (T.Height() - 15) / 2;
    if (FTabPosition == tpLeft) {
        if (FRotateTabLeftRight) X = T.Left + (T.Width() - 15) / 2, Y = T.Bottom - C.Height() - 20;
        else X = T.Left + 5, Y = T.Top + 5;
    } else if (FTabPosition == tpRight) {
        if (FRotateTabLeftRight) X = T.Left + (T.Width() - 15) / 2, Y = T.Top + 5 + C.Height();
        else X = T.Right - 20, Y = T.Top + 5;
    }
    return Bounds(X, Y, 15, 15);
}

bool TVazOfficePager::PtInCheckBox(Integer PageIndex, Integer X, Integer Y) {
    if (PageIndex < 0 || PageIndex >= VazPageCount() || !VazPages(PageIndex)->ShowCheckBox()) return false;
    const RECT R = GetCheckBoxRect(PageIndex);
    return PtInRect(&R, POINT{X, Y});
}

// ---------------------------------------------------------------------------------------------
// The button cluster and the insert button

bool TVazOfficePager::ClusterHasButtons() const {
    return FTabScroller->Visible() || FButtonSettings->PageListButton() ||
           (FButtonSettings->ClosedListButton() && FClosedPageList->Count() > 0) ||
           (FButtonSettings->CloseButton() && !FCloseOnTab);
}

TRect TVazOfficePager::GetScrollButtonsRect() {
    if (!FTabScroller->Visible()) return NoRect;
    const TRect B = GetButtonsRect();
    const Integer BS = ScaledButtonSize(), Span = 3 + ScrollButtonCount() * BS + 5;
    switch (FTabPosition) {
        case tpTop: return Rect(B.Left, B.Bottom - 5 - BS, B.Left + Span, B.Bottom - 5);
        case tpBottom: return Rect(B.Left, B.Top + 5, B.Left + Span, B.Top + 5 + BS);
        case tpLeft: return Rect(B.Right - 5 - BS, B.Top, B.Right - 5, B.Top + Span);
        default: return Rect(B.Left + 5, B.Top, B.Left + 5 + BS, B.Top + Span);
    }
}

// A button BS long at Start along the strip, across where the scroll group sits.
TRect TVazOfficePager::AlongGroup(const TRect& Group, Integer Start) {
    const Integer BS = ScaledButtonSize();
    return HorizontalTabs() ? Rect(Start, Group.Top, Start + BS, Group.Bottom) : Rect(Group.Left, Start, Group.Right, Start + BS);
}

TRect TVazOfficePager::GetFirstButtonRect() {
    const TRect G = GetScrollButtonsRect();
    if (!Laid(G)) return NoRect;
    return AlongGroup(G, (HorizontalTabs() ? G.Left : G.Top) + 3);
}

TRect TVazOfficePager::GetPrevButtonRect() {
    const TRect G = GetScrollButtonsRect();
    if (!Laid(G)) return NoRect;
    const bool H = HorizontalTabs();
    if (FButtonSettings->FirstButton()) {
        const TRect First = GetFirstButtonRect();
        return AlongGroup(G, (H ? First.Right : First.Bottom) + (H ? 2 : 3));
    }
    return AlongGroup(G, (H ? G.Left : G.Top) + (H ? 2 : 3));
}

TRect TVazOfficePager::GetNextButtonRect() {
    const TRect Prev = GetPrevButtonRect();
    if (!Laid(Prev)) return NoRect;
    return AlongGroup(GetScrollButtonsRect(), (HorizontalTabs() ? Prev.Right : Prev.Bottom) + 2);
}

TRect TVazOfficePager::GetLastScrollButtonRect() {
    const TRect Next = GetNextButtonRect();
    if (!Laid(Next) || !FButtonSettings->LastButton()) return Next;
    return AlongGroup(GetScrollButtonsRect(), (HorizontalTabs() ? Next.Right : Next.Bottom) + 2);
}

// A list button placed Gap after Before, or from the cluster when Before has no place.
TRect TVazOfficePager::ClusterButtonRect(const TRect& Before, Integer Gap) {
    const Integer BS = ScaledButtonSize();
    if (Laid(Before)) {
        if (HorizontalTabs()) return Rect(Before.Right + Gap, Before.Top, Before.Right + Gap + BS, Before.Bottom);
        return Rect(Before.Left, Before.Bottom + Gap, Before.Right, Before.Bottom + Gap + BS);
    }
    const TRect B = GetButtonsRect();
    switch (FTabPosition) {
        case tpTop: return Rect(B.Left + 3, B.Bottom - 5 - BS, B.Left + 3 + BS, B.Bottom - 5);
        case tpBottom: return Rect(B.Left + 3, B.Top + 5, B.Left + 3 + BS, B.Top + 5 + BS);
        case tpLeft: return Rect(B.Right - 5 - BS, B.Top + 3, B.Right - 5, B.Top + 3 + BS);
        default: return Rect(B.Left + 5, B.Top + 3, B.Left + 5 + BS, B.Top + 3 + BS);
    }
}

TRect TVazOfficePager::GetClosedListButtonRect() {
    if (!FButtonSettings->ClosedListButton() || FClosedPageList->Count() == 0) return NoRect;
    return ClusterButtonRect(GetLastScrollButtonRect(), 3);
}

TRect TVazOfficePager::GetPageListButtonRect() {
    if (!FButtonSettings->PageListButton()) return NoRect;
    const TRect Closed = GetClosedListButtonRect();
    return ClusterButtonRect(Laid(Closed) ? Closed : GetLastScrollButtonRect(), 3);
}

TRect TVazOfficePager::GetCloseButtonRect(Integer PageIndex) {
    if (!FButtonSettings->CloseButton()) return NoRect;
    const bool OnTab = FCloseOnTab && PageIndex >= 0 && (FShowCloseOnNonSelectedTabs || PageIndex == FActivePageIndex);
    if (!OnTab) {
        if (FButtonSettings->PageListButton()) return ClusterButtonRect(GetPageListButtonRect(), 2);
        if (const TRect Closed = GetClosedListButtonRect(); Laid(Closed)) return ClusterButtonRect(Closed, 2);
        return ClusterButtonRect(GetLastScrollButtonRect(), 3);
    }
    const TRect T = GetTabRect(PageIndex);
    if (!Laid(T)) return NoRect;
    const Integer BS = ScaledButtonSize(), LR = GetLeftRampSize(), RR = GetRightRampSize();
    const bool Left = FCloseOnTabPosition == TCloseOnTabPos::cpLeft;
    const bool Centred = FTabSettings->Width() >= 1 && FTabSettings->Alignment() == TAlignment::taCenter;
    TRect Content;
    if (Centred) {
        TRect Image, Text;
        Content = T;
        GetTabContentRects(PageIndex, Content, Image, Text);
    }
    switch (FTabPosition) {
        case tpTop: case tpBottom: {
            const Integer X = Centred ? Content.Left : Left ? T.Left + LR + 4 : T.Right - BS - RR - 4;
            const Integer Y = FTabPosition == tpTop ? T.Bottom - 5 - BS : T.Top + 5;
            return Bounds(X, Y, BS, BS);
        }
        case tpLeft:
            if (FRotateTabLeftRight) {
                const Integer Y = Centred ? Content.Top : Left ? T.Bottom - BS - LR - 4 : T.Top + RR + 4;
                return Bounds(T.Right - 5 - BS, Y, BS, BS);
            } else {
                const Integer X = Centred ? Content.Left : Left ? T.Left + 4 : T.Right - BS - 5;
                return Bounds(X, T.Top + (T.Height() - BS) / 2, BS, BS);
            }
        default:
            if (FRotateTabLeftRight) {
                const Integer Bottom = Centred ? Content.Bottom : Left ? T.Top + BS + LR + 4 : T.Bottom - RR - 4;
                return Bounds(T.Left + 5, Bottom - BS, BS, BS);
            } else {
                const Integer X = Centred ? Content.Left : Left ? T.Left + 5 : T.Right - BS - 3;
                return Bounds(X, T.Top + (T.Height() - BS) / 2, BS, BS);
            }
    }
}

Integer TVazOfficePager::GetLastShownTab() {
    for (Integer I = VazPageCount() - 1; I >= 0; --I)
        if (Laid(GetTabRect(I))) return I;
    return -1;
}

TRect TVazOfficePager::GetInsertButtonRect() {
    if (!FButtonSettings->ShowInsertButton()) return NoRect;
    TRect T = GetTabRect(GetLastShownTab());
    if (!Laid(T)) {
        T = GetTabStripRect();
        if (HorizontalTabs()) T.Right = T.Left;
        else T.Bottom = T.Top;
    }
    const Integer BS = ScaledButtonSize();
    switch (FTabPosition) {
        case tpTop: return Rect(T.Right, T.Top + 5, T.Right + BS + 6, T.Bottom - 8);
        case tpBottom: return Rect(T.Right, T.Top + 8, T.Right + BS + 6, T.Bottom - 5);
        case tpLeft:
            if (FRotateTabLeftRight) return Rect(T.Left + 5, T.Bottom, T.Right - 8, T.Bottom + BS + 6);
            return Rect(T.Right - 8 - BS - 1, T.Bottom, T.Right - 8, T.Bottom + BS + 6);
        default:
            if (FRotateTabLeftRight) return Rect(T.Left + 8, T.Bottom, T.Right - 5, T.Bottom + BS + 6);
            return Rect(T.Left + 8, T.Bottom, T.Left + 8 + BS + 1, T.Bottom + BS + 6);
    }
}

bool TVazOfficePager::PtInInsertButton(Integer X, Integer Y) {
    if (!FButtonSettings->ShowInsertButton()) return false;
    const RECT R = GetInsertButtonRect();
    return PtInRect(&R, POINT{X, Y});
}

void TVazOfficePager::InvalidateInsertButton() {
    if (!HandleAllocated()) return;
    const RECT R = GetInsertButtonRect();
    InvalidateRect(Handle(), &R, TRUE);
}
