// Scrolling a ribbon page's toolbar row: only when every toolbar is collapsed and they still do
// not fit, two arrows move the row by screens of whole toolbars.
#include <algorithm>

#include "platform/rtl/ScopeGuard.h"
#include "ribbon/RibbonPager.h"
#include "toolbarlook/VazToolBarEnvironment.h"

namespace {

constexpr Integer RowMargin = 3;
constexpr Integer ShiftStep = 5;

void ShiftAll(const TVazToolBarList& List, Integer By) {
    for (TVazCustomToolBar* T : List) T->SetLeft(T->Left() + By);
}

}  // namespace

Integer TVazPage::CountFittingToolBars(Integer Index, bool Forward) {
    TVazToolBarList List;
    GetToolBarsLeftToRight(List);
    if (Index < 0 || Index >= Integer(List.size())) return 0;
    Integer Column = RowMargin, Count = 0;
    const Integer Step = Forward ? 1 : -1;
    for (Integer I = Index; I >= 0 && I < Integer(List.size()); I += Step) {
        if (!List[size_t(I)]->Visible()) continue;
        Column += List[size_t(I)]->Width();
        if (Column >= Width()) break;
        Column += RowMargin;
        ++Count;
    }
    return Count;
}

Integer TVazPage::GetVisibleToolBarCount() {
    return Integer(std::count_if(FVazToolBars.begin(), FVazToolBars.end(), [](TVazCustomToolBar* T) { return T->Visible(); }));
}

bool TVazPage::AllToolBarsCompact() {
    return std::all_of(FVazToolBars.begin(), FVazToolBars.end(), [](TVazCustomToolBar* T) { return !T->Visible() || T->IsCompact(); });
}

void TVazPage::UpdateToolBarScroller() {
    if (IsDesigning()) return;
    const Integer Visible = GetVisibleToolBarCount();
    Integer Steps = 0;
    if (std::max(CountFittingToolBars(0, true), 1) < Visible && AllToolBarsCompact()) {
        Integer Start = 0, Sum = 0;
        for (Integer K = 0; K < VazToolBarCount(); ++K) {
            const Integer N = std::max(CountFittingToolBars(Start, true), 1);
            Sum += N;
            if (Sum >= Visible) break;
            Start = N + 1;
            ++Steps;
        }
    }
    FToolBarScroller->SetMax(Steps);
    FToolBarScroller->SetPosition(std::min(FToolBarScroller->Position(), FToolBarScroller->Max()));
    ShowScrollArrow(FLeftScrollBtn, false, FToolBarScroller->CanGoBack());
    ShowScrollArrow(FRightScrollBtn, true, FToolBarScroller->CanGoForward());
}

void TVazPage::ShowScrollArrow(TVazPageScrollButton*& Button, bool Forward, bool Show) {
    if (!Show) {
        if (Button) Button->Hide();
        return;
    }
    if (!Button) {
        Button = new TVazPageScrollButton(this);
        Button->SetParent(this);
        Button->SetAlign(Forward ? TAlign::alRight : TAlign::alLeft);
        Button->SetWidth(Integer(Round(12 * ToolBarDPIScale)));
        Button->SetButtonPosition(Forward ? TButtonPosition::bpRight : TButtonPosition::bpLeft);
        Button->SetScrollArrow(Forward ? TScrollArrow::saRight : TScrollArrow::saLeft);
        Button->OnClick = [this, Forward](TObject* Sender) { Forward ? ScrollToolBarsForward(Sender) : ScrollToolBarsBack(Sender); };
    }
    if (TVazToolBarPager* Pager = VazToolBarPager(); Pager && Pager->CurrentToolBarStyler())
        Button->SetAppearance(Pager->CurrentToolBarStyler()->CompactGlowButtonAppearance());
    Button->Show();
}

void TVazPage::ResetToolBarScroll() {
    FLeftATBIndex = 0;
    FToolBarScroller->SetMin(0);
    FToolBarScroller->SetMax(0);
    FToolBarScroller->SetPosition(0);
    UpdateToolBarScroller();
}

Integer TVazPage::ScrollToolBars(Integer Delta) {
    TATBTabScroller* S = FToolBarScroller.get();
    if (Delta < 0) {
        const Integer Steps = std::min(-Delta, S->Position() - S->Min());
        if (!S->CanGoBack() || Steps <= 0 || FLeftATBIndex <= 0) return 0;
        S->SetPosition(S->Position() - Steps);
        Integer Target = FLeftATBIndex;
        for (Integer I = 0; I < Steps && Target > 0; ++I) Target -= CountFittingToolBars(FLeftATBIndex - 1, false);
        ScrollToToolBar(std::max(Target, 0));
        InvalidateScrollButtons();
        return -Steps;
    }
    if (Delta > 0) {
        const Integer Steps = std::min(Delta, S->Max() - S->Position());
        if (!S->CanGoForward() || Steps <= 0) return 0;
        S->SetPosition(S->Position() + Steps);
        Integer Target = FLeftATBIndex;
        for (Integer I = 0; I < Steps && Target < GetVisibleToolBarCount(); ++I) Target += CountFittingToolBars(FLeftATBIndex, true);
        ScrollToToolBar(Target);
        InvalidateScrollButtons();
        return Steps;
    }
    return 0;
}

void TVazPage::ScrollToolBarsBack(TObject*) { ScrollToolBars(-1); }
void TVazPage::ScrollToolBarsForward(TObject*) { ScrollToolBars(1); }

void TVazPage::ScrollToToolBar(Integer Index) {
    if (Index < 0 || Index >= GetVisibleToolBarCount() || FUpdatingATBPosition) return;
    TScopeGuard Done([this, Old = std::exchange(FUpdatingATBPosition, true)] { FUpdatingATBPosition = Old; });
    TVazToolBarList List;
    GetToolBarsLeftToRight(List);
    if (Index >= Integer(List.size())) return;
    if (Index > FLeftATBIndex) {
        while (Index > FLeftATBIndex && CountFittingToolBars(Index - 1, true) > CountFittingToolBars(Index, true)) --Index;
        if (Index > FLeftATBIndex)
            for (;;) {
                const Integer LastRight = List.back()->Left() + List.back()->Width();
                const Integer TargetLeft = List[size_t(Index)]->Left();
                if (TargetLeft - ShiftStep <= RowMargin) {
                    ShiftAll(List, -(TargetLeft - RowMargin));
                    break;
                }
                if (LastRight - ShiftStep <= Width() - RowMargin) {
                    ShiftAll(List, -(LastRight - (Width() - RowMargin)));
                    break;
                }
                ShiftAll(List, -ShiftStep);
            }
    } else if (Index < FLeftATBIndex) {
        for (;;) {
            const Integer FirstLeft = List.front()->Left();
            const Integer TargetLeft = List[size_t(Index)]->Left();
            if (TargetLeft + ShiftStep >= 0) {
                ShiftAll(List, RowMargin - TargetLeft);
                break;
            }
            if (FirstLeft + ShiftStep >= 0) {
                ShiftAll(List, RowMargin - FirstLeft);
                break;
            }
            ShiftAll(List, ShiftStep);
        }
    }
    FLeftATBIndex = Index;
    UpdateToolBarScroller();
}

void TVazPage::InvalidateScrollButtons() {
    for (TVazPageScrollButton* Button : {FLeftScrollBtn, FRightScrollBtn})
        if (Button && Button->Visible()) Button->Invalidate();
}
