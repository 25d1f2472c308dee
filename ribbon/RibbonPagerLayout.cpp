// The ribbon pager's geometry: caption strip, tab row, tabs, tab groups, pages and tab scrolling.
// Nothing here paints or reads the clock.
#include "ribbon/RibbonPager.h"

#include <algorithm>
#include <optional>

#include "toolbarlook/VazToolBarDraw.h"
#include "toolbarlook/VazToolBarEnvironment.h"

namespace {

constexpr TRect NoRect{-1, -1, -1, -1};

// Takes 1 from Value while it is above Min; false when there is nothing to take.
bool TakeOne(Integer& Value, Integer Min) {
    if (Value <= Min) return false;
    --Value;
    return true;
}

bool Holds(const TRect& R, Integer X, Integer Y) { return X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom; }

// A canvas for measuring text when no painting is under way.
TCanvas* MeasureCanvas() {
    static TBitmap Bitmap(1, 1);
    return Bitmap.Canvas();
}

}  // namespace

bool TVazToolBarPager::Horizontal() const { return FDockAlign == TDockAlign::daTop || FDockAlign == TDockAlign::daBottom; }

TRect TVazToolBarPager::GetTabsArea() {
    TRect R = ClientRect();
    if (!Horizontal()) return R;
    if (FCaption->Visible()) R.Top += FCaption->Height();
    R.Bottom = R.Top + FTabSettings->Height();
    return R;
}

TRect TVazToolBarPager::GetTabsRect() {
    TRect R = ClientRect();
    if (!Horizontal()) return R;
    if (FCaption->Visible()) R.Top += FCaption->Height();
    const Integer T = R.Top;
    R.Top = T + 4;
    R.Bottom = T + FTabSettings->Height() + 4;
    R.Left += GetBorderIndent() + FDefTabMargin + FPageLeftMargin;
    R.Right -= FTabSettings->EndMargin() + FPageRightMargin + GetBorderIndent();
    if (FAutoMDIButtons && !Designing()) R.Right -= (FMDIButtonsWidth + FMDIButtonsSpace) * 3 + 5;
    if (FTabScroller->Visible()) R.Right -= 32;
    return R;
}

Integer TVazToolBarPager::GetBorderIndent() const { return FItones || GetScenicRibbonFlag() ? 0 : 4; }

TRect TVazToolBarPager::GetCaptionRect() {
    if (!FCaption->Visible()) return NoRect;
    TRect R = ClientRect();
    R.Bottom = R.Top + FCaption->Height() + 1;
    return R;
}

TRect TVazToolBarPager::GetPageRect() {
    TRect R = ClientRect();
    if (!Horizontal()) return R;
    if (FCaption->Visible()) R.Top += FCaption->Height();
    if (ShowQATBelow()) R.Bottom -= GetQATBelowHeight();
    R.Top += FTabSettings->Height();
    const Integer Indent = GetBorderIndent();
    R.Left += Indent + FPageLeftMargin;
    R.Right -= Indent + FPageRightMargin;
    R.Bottom -= Indent + 1;
    if (FIsAeroVista && GetScenicRibbonFlag() && IsGlassActive(false)) R.Bottom += 1;
    if (FItones) R.Left -= 1, R.Right += 1, R.Bottom += 1;
    return R;
}

void TVazToolBarPager::UpdatePageBounds(TControl* Page) {
    auto* VazPage = dynamic_cast<TVazPage*>(Page);
    if (!Horizontal() || IndexOfPage(VazPage) < 0) return;
    const TRect R = GetPageRect();
    VazPage->SetBounds(R.Left, R.Top, R.Width(), R.Height());
}

void TVazToolBarPager::UpdateAllPageBounds() {
    for (TVazPage* Page : FVazPages) UpdatePageBounds(Page);
}

TRect TVazToolBarPager::GetTabRect(Integer Index) {
    LayOutAddedTabs();
    TVazPage* Page = GetVazPages(Index);
    if (!Page || !Page->TabVisible()) return NoRect;
    const TRect Band = GetTabsRect();
    return {Page->FTabLeft, Band.Top, Page->FTabLeft + TabWidth(Index), Band.Bottom};
}

TRect TVazToolBarPager::GetClippedTabRect(Integer Index) {
    TRect R = GetTabRect(Index);
    if (R == NoRect) return R;
    const TRect Band = GetTabsRect();
    if ((R.Left < Band.Left && R.Right < Band.Left) || (R.Left > Band.Right && R.Right > Band.Right)) return NoRect;
    R.Left = std::max(R.Left, Band.Left);
    R.Right = std::min(R.Right, Band.Right);
    return R;
}

// Only the part of a tab the band shows is hit: a tab scrolled out of the band lies under the
// scroller and the buttons beside it.
Integer TVazToolBarPager::TabAtPos(Integer X, Integer Y) {
    for (Integer I = 0; I < VazPageCount(); ++I)
        if (Holds(GetClippedTabRect(I), X, Y)) return I;
    return -1;
}

TRect TVazToolBarPager::GetScrollerRect() {
    if (!FTabScroller->Visible() || !Horizontal()) return NoRect;
    const TRect Band = GetTabsRect();
    return {Band.Right + 2, Band.Top, Band.Right + 34, Band.Bottom};
}

TRect TVazToolBarPager::GetScrollerLeftRect() {
    TRect R = GetScrollerRect();
    if (R != NoRect) R.Right = R.Left + R.Width() / 2 - 1;
    return R;
}

TRect TVazToolBarPager::GetScrollerRightRect() {
    TRect R = GetScrollerRect();
    if (R != NoRect) R.Left += R.Width() / 2;
    return R;
}

bool TVazToolBarPager::IsOnScrollerLeft(Integer X, Integer Y) { return Holds(GetScrollerLeftRect(), X, Y); }
bool TVazToolBarPager::IsOnScrollerRight(Integer X, Integer Y) { return Holds(GetScrollerRightRect(), X, Y); }

// ---------------------------------------------------------------------------------------------
// Measuring tabs

TCustomTabAppearance* TVazToolBarPager::TabAppearanceOfPage(Integer Index) const {
    if (const Integer Group = GetTabGroupIndexOfTab(Index); Group >= 0)
        return GroupAppearanceOf(FTabGroups->Items(Group))->TabAppearance();
    return OwnFlatTabAppearance() ? static_cast<TCustomTabAppearance*>(FTabAppearance.get())
                                  : FCurrentToolBarStyler->TabAppearance();
}

// The pager's own tab appearance serves only a flat look that follows the system font.
bool TVazToolBarPager::OwnFlatTabAppearance() const {
    return FTabAppearance && FItones && FCurrentToolBarStyler->TabAppearance()->SystemFont();
}

void TVazToolBarPager::PrepareTabFont(Integer Index, TFont* Font) const {
    AssignScreenFont(Font, TabAppearanceOfPage(Index)->Font());
}

Integer TVazToolBarPager::CalcTabWidth(Integer Index, Integer& ClientWidth) {
    TVazPage* Page = GetVazPages(Index);
    if (!Page) return 0;
    TFont Font;
    PrepareTabFont(Index, &Font);
    TCanvas* C = MeasureCanvas();
    C->Font()->Assign(&Font);
    TRect Measured{};
    DrawGDIPTextEx(C, TAlignment::taLeftJustify, {0, 0, 1000, 100}, Page->Caption(), Page->WideCaption(), &Font, true,
                   false, FAntiAlias, false, clNone, false, Measured);
    const Integer Size = Font.Size();
    ClientWidth = Measured.Width() + (Size < 7 ? 2 : Size - 5);
    if ((FImages || FDisabledImages) && Page->ImageIndex() >= 0) {
        if (!Page->Enabled() && FDisabledImages) ClientWidth += FDisabledImages->Width() + 2;
        else if (FImages) ClientWidth += FImages->Width() + 2;
    }
    return ClientWidth + FTabSettings->LeftMargin() + FTabSettings->RightMargin() + (IsGlassActive(true) ? 6 : 0);
}

void TVazToolBarPager::InitTabWidth(Integer Index) {
    TVazPage* Page = GetVazPages(Index);
    if (!Page) return;
    Integer ClientWidth = 0;
    CalcTabWidth(Index, ClientWidth);
    Page->FTabClientWidth = Page->FTabRealClientWidth = ClientWidth;
}

Integer TVazToolBarPager::GetTabsWidth(Integer First, Integer Last) {
    LayOutAddedTabs();
    if (First < 0 || Last >= VazPageCount() || First > Last) return 0;
    Integer Width = 0;
    for (Integer I = First; I <= Last; ++I) {
        if (!FVazPages[I]->TabVisible()) continue;
        Width += TabWidth(I);
        if (I != VazPageCount() - 1) Width += FCurrentTabSpacing;
    }
    return Width;
}

// A group whose caption is wider than its tabs widens each of them on both sides. The tabs are
// arranged first, so that the group's width is that of its tabs as they are now.
void TVazToolBarPager::InitTabGroupMargins() {
    for (Integer I = 0; I < FTabGroups->Count(); ++I)
        FTabGroups->Items(I)->FTabExtraXMargin = FTabGroups->Items(I)->FTabCurrentExtraXMargin = 0;
    if (Designing()) return;
    ArrangeTabs();
    for (const Integer I : FTabGroups->GroupsInRow(VazPageCount())) {
        TTabGroupItem* Item = FTabGroups->Items(I);
        bool Visible1 = false, Visible2 = false;
        const TRect R = GetTabGroupRect(I, Visible1, Visible2);
        if (!Visible1 || !Visible2) continue;
        TFont Font;
        AssignScreenFont(&Font, GroupAppearanceOf(Item)->Font());
        const Integer C = MeasureTextWidthGDIP(MeasureCanvas(), Item->Caption(), Item->WideCaption(), &Font, FAntiAlias);
        Integer D = R.Width() - C - 26;
        if (D >= 0) continue;
        D = -D;
        D += D % 2;
        const Integer N = std::abs(Item->TabIndexEnd() - Item->TabIndexStart()) + 1;
        Item->FTabExtraXMargin = Item->FTabCurrentExtraXMargin = (D / N) / 2;
    }
}

void TVazToolBarPager::UpdateTabMetrics() {
    for (Integer I = 0; I < VazPageCount(); ++I) InitTabWidth(I);
    FTabsAdded = true;
    LayOutAddedTabs();
}

void TVazToolBarPager::LayOutAddedTabs() {
    if (!FTabsAdded) return;
    FTabsAdded = false;
    for (TVazPage* Page : FVazPages) Page->FTabClientWidth = Page->FTabRealClientWidth;
    FCurrentTabSpacing = FTabSettings->Spacing();
    FCurrentTabLeftMargin = FCurrentGroupTabLeftMargin = FTabSettings->LeftMargin();
    FCurrentTabRightMargin = FCurrentGroupTabRightMargin = FTabSettings->RightMargin();
    InitTabGroupMargins();
    ResetTabScroll();
}

void TVazToolBarPager::RemeasureTabs() {
    UpdateTabMetrics();
    FitTabs();
    ResetTabScroll();
}

// ---------------------------------------------------------------------------------------------
// Positioning, squeezing and widening

void TVazToolBarPager::ArrangeTabs() {
    LayOutAddedTabs();
    Integer X = GetTabsRect().Left;
    for (Integer I = 0; I < VazPageCount(); ++I) {
        if (!FVazPages[I]->TabVisible()) continue;
        FVazPages[I]->FTabLeft = X;
        X += TabWidth(I) + FCurrentTabSpacing;
    }
}

void TVazToolBarPager::RealignTabs() {
    LayOutAddedTabs();
    Integer Previous = -1;
    for (Integer I = 0; I < VazPageCount(); ++I) {
        if (!FVazPages[I]->TabVisible()) continue;
        if (Previous >= 0) FVazPages[I]->FTabLeft = FVazPages[Previous]->FTabLeft + TabWidth(Previous) + FCurrentTabSpacing;
        Previous = I;
    }
}

Integer TVazToolBarPager::TabWidth(Integer Index) const { return TabWidth(Index, GroupOfIndex(Index)); }

Integer TVazToolBarPager::TabWidth(Integer Index, Integer Group) const {
    const TVazPage* Page = FVazPages[Index];
    if (Group < 0) return Page->FTabClientWidth + FCurrentTabLeftMargin + FCurrentTabRightMargin;
    return 2 * FTabGroups->Items(Group)->FTabCurrentExtraXMargin + Page->FTabClientWidth + FCurrentGroupTabLeftMargin +
           FCurrentGroupTabRightMargin;
}

// How much the grouped tabs are squeezed together.
Integer TVazToolBarPager::GroupSqueeze() {
    Integer S = 0;
    for (Integer I = 0; I < VazPageCount(); ++I)
        if (FVazPages[I]->TabVisible() && GetTabGroupIndexOfTab(I) >= 0)
            S += FVazPages[I]->FTabRealClientWidth - FVazPages[I]->FTabClientWidth;
    return S;
}

void TVazToolBarPager::ResizeTab(Integer Index, Integer By) {
    FVazPages[Index]->FTabClientWidth += By;
    for (Integer I = Index + 1; I < VazPageCount(); ++I)
        if (FVazPages[I]->TabVisible()) FVazPages[I]->FTabLeft += By;
}

void TVazToolBarPager::FitTabs() {
    LayOutAddedTabs();
    if (FVazPages.empty() || !FPropertiesLoaded) return;
    const Integer N = GetAllTabsWidth();
    Integer A = GetTabsRect().Width();
    if (const Integer S = GroupSqueeze(); N == A && S > 0) A += std::min(S, 5);
    if (N > A) SqueezeTabs(A);
    else if (N < A) WidenTabs(A);
}

void TVazToolBarPager::SqueezeTabs(Integer A) {
    const auto Excess = [&] { return GetAllTabsWidth() - A; };
    const Integer MinSpacing = FTabSettings->MinSpacing(), MinMargin = FTabSettings->MinMargin();
    while (Excess() > 0 && TakeOne(FCurrentTabSpacing, MinSpacing)) {}
    RealignTabs();
    const auto SqueezeMargins = [&](Integer& Left, Integer& Right) {
        while (Excess() > 0 && (Left > MinMargin || Right > MinMargin)) {
            TakeOne(Left, MinMargin);
            if (Excess() > 0) TakeOne(Right, MinMargin);
        }
        RealignTabs();
    };
    SqueezeMargins(FCurrentTabLeftMargin, FCurrentTabRightMargin);
    SqueezeMargins(FCurrentGroupTabLeftMargin, FCurrentGroupTabRightMargin);
    for (bool Taken = true; Excess() > 0 && Taken;) {
        Taken = false;
        for (const Integer I : FTabGroups->GroupsInRow(VazPageCount())) {
            if (Excess() <= 0) break;
            Taken = TakeOne(FTabGroups->Items(I)->FTabCurrentExtraXMargin, 0) || Taken;
        }
    }
    RealignTabs();
    NarrowWidestTabs(Excess());
    RealignTabs();
}

void NarrowWidestTabs(std::vector<TTabWidth>& Tabs, Integer E) {
    const auto Wider = [&Tabs](size_t A, size_t B) {
        return Tabs[A].Width != Tabs[B].Width ? Tabs[A].Width > Tabs[B].Width : A < B;
    };
    std::optional<size_t> First;
    for (size_t I = 0; I < Tabs.size(); ++I)
        if (!Tabs[I].Grouped && (!First || Tabs[I].Width > Tabs[*First].Width)) First = I;
    const bool UngroupedWide = First && Tabs[*First].Width > MinTabWidth;
    if (!UngroupedWide && (E -= 5) <= 0) return;
    // The widest on top, kept so as each step narrows one tab: a search of all the tabs at each
    // step costs the square of their number.
    std::vector<size_t> Heap;
    for (size_t I = 0; I < Tabs.size(); ++I)
        if (!UngroupedWide || !Tabs[I].Grouped) Heap.push_back(I);
    const auto Below = [&Wider](size_t A, size_t B) { return Wider(B, A); };
    std::make_heap(Heap.begin(), Heap.end(), Below);
    while (E > 0 && !Heap.empty()) {
        std::pop_heap(Heap.begin(), Heap.end(), Below);
        TTabWidth& Tab = Tabs[Heap.back()];
        if (Tab.Width <= MinTabWidth || (!UngroupedWide && !Tab.Grouped)) return;
        const Integer S = std::min({Tab.Width - MinTabWidth, E, 5});
        Tab.Width -= S;
        E -= S;
        std::push_heap(Heap.begin(), Heap.end(), Below);
    }
}

// The tabs are moved into place after, by the caller.
void TVazToolBarPager::NarrowWidestTabs(Integer E) {
    std::vector<Integer> Shown;
    std::vector<TTabWidth> Tabs;
    for (Integer I = 0; I < VazPageCount(); ++I) {
        if (!FVazPages[I]->TabVisible()) continue;
        const Integer Group = GroupOfIndex(I);
        Shown.push_back(I);
        Tabs.push_back({TabWidth(I, Group), Group >= 0});
    }
    std::vector<TTabWidth> Narrowed = Tabs;
    ::NarrowWidestTabs(Narrowed, E);
    for (size_t K = 0; K < Shown.size(); ++K) FVazPages[Shown[K]]->FTabClientWidth += Narrowed[K].Width - Tabs[K].Width;
}

// The tab group of every page, by index.
std::vector<Integer> TVazToolBarPager::GroupsOfTabs() const {
    std::vector<Integer> Groups(FVazPages.size());
    for (Integer I = 0; I < VazPageCount(); ++I) Groups[I] = GroupOfIndex(I);
    return Groups;
}

void TVazToolBarPager::WidenTabs(Integer A) {
    const auto Room = [&] { return A - GetAllTabsWidth(); };
    const auto Squeezed = [this](Integer I) {
        return FVazPages[I]->TabVisible() && FVazPages[I]->FTabClientWidth < FVazPages[I]->FTabRealClientWidth;
    };
    const auto AnySqueezed = [&] {
        for (Integer I = 0; I < VazPageCount(); ++I)
            if (Squeezed(I)) return true;
        return false;
    };
    if (AnySqueezed()) {
        const std::vector<Integer> Groups = GroupsOfTabs();
        Integer F = Room();
        if (const Integer S = GroupSqueeze(); S > 0 && F < S) F += std::min(S - F, 5);
        const Integer Steps = GetAllTabsWidth();
        for (Integer Step = 0; Step < Steps && F > 0; ++Step) {
            // The narrowest squeezed tab, grouped ones first (the first of equals).
            Integer Pick = -1;
            for (bool Grouped : {true, false}) {
                Integer Narrowest = 1500;
                for (Integer I = 0; I < VazPageCount(); ++I)
                    if (Squeezed(I) && (Groups[I] >= 0) == Grouped && TabWidth(I, Groups[I]) < Narrowest)
                        Pick = I, Narrowest = TabWidth(I, Groups[I]);
                if (Pick >= 0) break;
            }
            if (Pick < 0) break;
            const Integer C = std::min({F, 5, FVazPages[Pick]->FTabRealClientWidth - FVazPages[Pick]->FTabClientWidth});
            ResizeTab(Pick, C);
            F -= C;
        }
        RealignTabs();
        if (AnySqueezed()) return;
    }
    // Gives 1 back to Value while it is below Target and the tabs still fit; false to stop.
    const auto GiveOne = [&](Integer& Value, Integer Target) {
        if (Value >= Target || Room() < 1) return false;
        ++Value;
        if (Room() < 0) {
            --Value;
            return false;
        }
        return true;
    };
    while (GiveOne(FCurrentTabSpacing, FTabSettings->Spacing())) {}
    const auto MarginsBack = [&](Integer& Left, Integer& Right) {
        for (bool More = true; More;) {
            More = GiveOne(Left, FTabSettings->LeftMargin());
            More = GiveOne(Right, FTabSettings->RightMargin()) || More;
        }
    };
    MarginsBack(FCurrentGroupTabLeftMargin, FCurrentGroupTabRightMargin);
    for (bool More = true; More;) {
        More = false;
        for (const Integer I : FTabGroups->GroupsInRow(VazPageCount())) {
            TTabGroupItem* Item = FTabGroups->Items(I);
            More = GiveOne(Item->FTabCurrentExtraXMargin, Item->FTabExtraXMargin) || More;
        }
    }
    MarginsBack(FCurrentTabLeftMargin, FCurrentTabRightMargin);
    RealignTabs();
}

// ---------------------------------------------------------------------------------------------
// Scrolling the tab row

Integer TVazToolBarPager::CountTabsFitting(Integer Index, bool Forward, Integer& LastIndex) {
    const TRect Band = GetTabsRect();
    Integer X = Band.Left, Count = 0;
    LastIndex = Index;
    for (Integer I = Index; I >= 0 && I < VazPageCount(); I += Forward ? 1 : -1) {
        if (!FVazPages[I]->TabVisible()) continue;
        const Integer W = TabWidth(I);
        if (X + W > Band.Right) break;
        X += W + FCurrentTabSpacing;
        ++Count;
        LastIndex = I;
    }
    return Count;
}

void TVazToolBarPager::ResetTabScroll() {
    FStartTabIndex = 0;
    FTabScroller->SetMin(0);
    FTabScroller->SetMax(0);
    FTabScroller->SetPosition(0);
    ArrangeTabs();
    UpdateTabScrollButtons();
}

TVazPageScrollButton* TVazToolBarPager::TabScrollButton(TVazPageScrollButton*& Button, bool Forward) {
    if (!Button) {
        Button = new TVazPageScrollButton(this);
        Button->SetParent(this);
        Button->SetButtonPosition(Forward ? TButtonPosition::bpRight : TButtonPosition::bpLeft);
        Button->SetScrollArrow(Forward ? TScrollArrow::saRight : TScrollArrow::saLeft);
        Button->OnClick = [this, Forward](TObject*) { ScrollTabs(Forward ? 1 : -1); };
    }
    return Button;
}

void TVazToolBarPager::UpdateTabScrollButtons() {
    LayOutAddedTabs();
    if (FVazPages.empty() || Designing() || Loading()) return;
    const TRect Band = GetTabsRect();
    Integer Steps = 0;
    if (Band.Width() < GetAllTabsWidth()) {
        const Integer Visible = Integer(std::count_if(FVazPages.begin(), FVazPages.end(), [](TVazPage* P) { return P->TabVisible(); }));
        Integer Start = 0, Counted = 0;
        for (Integer Walk = 0; Walk < VazPageCount(); ++Walk) {
            Integer Last = Start;
            Counted += std::max(CountTabsFitting(Start, true, Last), 1);
            if (Counted >= Visible) break;
            Start = Last + 1;
            ++Steps;
        }
    }
    FTabScroller->SetMax(Steps);
    FTabScroller->SetPosition(std::min(FTabScroller->Position(), FTabScroller->Max()));
    TGlowButtonAppearance* Look = FItones && FGlowButtonAppearance ? FGlowButtonAppearance.get()
                                                                    : FCurrentToolBarStyler->GlowButtonAppearance();
    const auto Place = [&](TVazPageScrollButton*& Button, bool Forward, bool Wanted) {
        if (!Wanted) {
            if (Button) Button->Hide();
            return;
        }
        TabScrollButton(Button, Forward);
        const Integer W = Integer(Round(12 * ToolBarDPIScale));
        Button->SetBounds(Forward ? Band.Right - W : Band.Left, Band.Top, W, Band.Height() - 5);
        Button->Show();
        Button->BringToFront();
        Button->SetAppearance(Look);
    };
    Place(FLeftScrollBtn, false, FTabScroller->CanGoBack());
    Place(FRightScrollBtn, true, FTabScroller->CanGoForward());
}

Integer TVazToolBarPager::ScrollTabs(Integer Delta) {
    LayOutAddedTabs();
    if (Delta == 0) return 0;
    Integer D = 0, Last = 0;
    if (Delta > 0) {
        D = std::min(Delta, FTabScroller->Max() - FTabScroller->Position());
        if (!FTabScroller->CanGoForward() || D <= 0) return D;
        FTabScroller->SetPosition(FTabScroller->Position() + D);
        Integer I = FStartTabIndex;
        for (Integer Step = 0; Step < D && I < VazPageCount(); ++Step) {
            CountTabsFitting(I, true, Last);
            I = Last + 1;
        }
        ScrollToTab(Last + 1);
    } else {
        D = -std::min(-Delta, FTabScroller->Position() - FTabScroller->Min());
        if (!FTabScroller->CanGoBack() || D >= 0 || FStartTabIndex <= 0) return D;
        FTabScroller->SetPosition(FTabScroller->Position() + D);
        Integer I = FStartTabIndex - 1;
        for (Integer Step = 0; Step < -D; ++Step) {
            CountTabsFitting(I, false, Last);
            I = Last - 1;
            if (I <= 0) {
                I = 0;
                break;
            }
        }
        ScrollToTab(I);
    }
    InvalidatePageTop();
    return D;
}

// Shifts every tab by Shift pixels (negative: to the left).
void TVazToolBarPager::ShiftTabs(Integer Shift) {
    for (TVazPage* Page : FVazPages) Page->FTabLeft += Shift;
    InvalidateTab(-1);
    // The tab groups' headers stand in the caption strip above the row and move with their tabs.
    if (FTabGroups->Count() > 0 && HandleAllocated()) {
        const TRect Headers{0, 0, Width(), GetTabsArea().Top};
        InvalidateRect(Handle(), &Headers, TRUE);
    }
}

void TVazToolBarPager::ScrollToTab(Integer Index) {
    if (Index >= VazPageCount()) return;
    Index = std::max(Index, 0);
    const TRect Band = GetTabsRect();
    const Integer Bound = GetAllTabsWidth() + Band.Width() + 10;
    Integer Unused = 0;
    if (Index > FStartTabIndex) {
        while (Index > 0 && CountTabsFitting(Index - 1, true, Unused) > CountTabsFitting(Index, true, Unused)) --Index;
        if (Index <= FStartTabIndex) return;
        const auto LastRight = [this] {
            for (Integer I = VazPageCount() - 1; I >= 0; --I)
                if (FVazPages[I]->TabVisible()) return FVazPages[I]->FTabLeft + TabWidth(I);
            return 0;
        };
        for (Integer Moved = 0; Moved < Bound; Moved += 5) {
            const Integer ToStart = FVazPages[Index]->FTabLeft - Band.Left, ToEnd = LastRight() - Band.Right;
            if (ToStart <= 5 || ToEnd <= 5) {
                ShiftTabs(-(ToStart <= 5 ? ToStart : ToEnd));
                break;
            }
            ShiftTabs(-5);
        }
    } else if (Index < FStartTabIndex) {
        for (Integer Moved = 0; Moved < Bound; Moved += 5) {
            const Integer Before = Band.Left - FVazPages[Index]->FTabLeft;
            if (Before <= 5) {
                ShiftTabs(Before);
                break;
            }
            ShiftTabs(5);
        }
    }
    FStartTabIndex = Index;
    UpdateTabScrollButtons();
}

// ---------------------------------------------------------------------------------------------
// Tab groups

TRect TVazToolBarPager::GetTabGroupRect(Integer Index, bool& Visible1, bool& Visible2) {
    if (Index < 0 || Index >= FTabGroups->Count()) return NoRect;
    TTabGroupItem* Item = FTabGroups->Items(Index);
    const Integer Start = Item->TabIndexStart(), End = Item->TabIndexEnd();
    if (Start < 0 || End < 0 || End < Start || End >= VazPageCount()) return NoRect;
    const bool QATInCaption = FQuickAccessToolBar && FQuickAccessToolBar->Visible() && !ShowQATBelow();
    if (Start == 0 && FQuickAccessToolBar && FQuickAccessToolBar->Visible()) return NoRect;
    TRect R = NoRect;
    for (Integer I = Start; I <= End; ++I) {
        const TRect T = GetTabRect(I);
        if (T.Left < 0 || T.Right < 0) continue;
        if (R == NoRect) {
            R = T;
            Visible1 = Visible2 = true;
        }
        R.Right = T.Right;
    }
    if (R == NoRect) return R;
    R.Top = ClientRect().Top;
    const Integer Spacing = FTabSettings->Spacing();
    Integer Allowance = 0;
    if (Spacing > 2) {
        if (FIsAeroVista && IsGlassActive(true) && GetScenicRibbonFlag()) {
            R.Left -= 1;
            Allowance = 1;
        } else {
            R.Left -= Spacing / 2;
            R.Right += Spacing / 2;
            Allowance = Spacing / 2;
        }
    }
    const Integer BandLeft = GetTabsRect().Left;
    if (GetScenicRibbonFlag() && FIsAeroVista) {
        if (BandLeft >= R.Left && BandLeft < R.Right && BandLeft - R.Left > Allowance) {
            R.Right = BandLeft - 1;
            Visible2 = false;
        }
    } else if (FCaption->Visible() && !FCaptionButtons.Empty()) {
        const TRect Buttons = GetCaptionButtonsRect();
        if (Buttons.Left >= 0 && Buttons.Left < R.Left && Buttons.Left < R.Right) {
            Visible1 = Visible2 = false;
            return NoRect;
        }
        if (Buttons.Left >= 0 && Buttons.Left >= R.Left && Buttons.Left < R.Right) {
            R.Right = Buttons.Left - 1;
            Visible2 = false;
        }
    }
    if (QATInCaption) {
        // At run time the toolbar's place is not asked: it is measured against these headers.
        const bool Covered = Designing() ? R.Left < GetQATRect().Left + FQuickAccessToolBar->Width()
                                         : R.Left < FQuickAccessToolBar->Left() + FQuickAccessToolBar->Width() && Start <= 1;
        if (Covered) {
            Visible1 = Visible2 = false;
            return NoRect;
        }
    }
    return R;
}

Integer TVazToolBarPager::TabGroupAtPos(Integer X, Integer Y) {
    for (const Integer I : FTabGroups->GroupsInRow(VazPageCount())) {
        bool Visible1 = true, Visible2 = true;
        if (Holds(GetTabGroupRect(I, Visible1, Visible2), X, Y)) return I;
    }
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Invalidation and setters

// A tab's place takes in its separator before it and its shadow after it.
void TVazToolBarPager::InvalidateTab(Integer Index) {
    if (!HandleAllocated()) return;
    TRect R = GetVazPages(Index) ? GetTabRect(Index) : GetTabsArea();
    if (GetVazPages(Index)) R.Left -= 2, R.Right += 2;
    InvalidateRect(Handle(), &R, TRUE);
}

void TVazToolBarPager::InvalidatePageTop() {
    TVazPage* Page = ActivePage();
    if (!Page || !Page->HandleAllocated()) return;
    const TRect R{0, 0, Page->Width(), 3};
    InvalidateRect(Page->Handle(), &R, TRUE);
}

// On glass the caption belongs to the form and the caption layer.
void TVazToolBarPager::Invalidate() {
    if (ComponentState().Contains(TComponentStateItem::csDestroying)) return;
    if (!FIsAeroVista || Designing() || Loading() || !FPropertiesLoaded || !HandleAllocated()) {
        TCustomRibbonPager::Invalidate();
        return;
    }
    TRect R = ClientRect();
    R.Top += ScaledPageCaptionHeight;
    InvalidateRect(Handle(), &R, TRUE);
}

// The tabs with an image make room for it.
void TVazToolBarPager::SetImages(TCustomImageList* Value) {
    FImages = Value;
    if (Value) Value->FreeNotification(this);
    UpdateTabMetrics();
    Invalidate();
}

void TVazToolBarPager::SetDisabledImages(TCustomImageList* Value) {
    FDisabledImages = Value;
    if (Value) Value->FreeNotification(this);
    UpdateTabMetrics();
    Invalidate();
}

void TVazToolBarPager::SetPageLeftMargin(Integer Value) {
    if (Value < 0 || Value == FPageLeftMargin) return;
    FPageLeftMargin = Value;
    UpdateAllPageBounds();
    if (TVazPage* Page = ActivePage()) Page->Invalidate();
}

void TVazToolBarPager::SetPageRightMargin(Integer Value) {
    if (Value < 0 || Value == FPageRightMargin) return;
    FPageRightMargin = Value;
    UpdateAllPageBounds();
    if (TVazPage* Page = ActivePage()) Page->Invalidate();
}
