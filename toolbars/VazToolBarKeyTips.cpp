// Key tips of a toolbar on a ribbon page or in a compact window: showing them, matching what is
// typed, the keys of key-tip mode and moving the focus with the arrow keys.
#include <algorithm>

#include "platform/forms/ControlWatch.h"
#include "platform/forms/Forms.h"
#include "toolbars/VazCompactWindow.h"
#include "toolbars/VazRibbonSeam.h"

namespace {

String UpperAscii(String S) {
    for (char& C : S)
        if (C >= 'a' && C <= 'z') C = char(C - 'a' + 'A');
    return S;
}

void ForEachNestedGlow(TWinControl* Container, bool ShowingOnly, const std::function<void(TVazCustomGlowButton*)>& Act) {
    for (Integer I = 0; I < Container->ControlCount(); ++I) {
        auto* Child = dynamic_cast<TWinControl*>(Container->Controls(I));
        if (!Child || (ShowingOnly && !(Child->Enabled() && Child->Visible()))) continue;
        if (auto* Glow = dynamic_cast<TVazCustomGlowButton*>(Child)) Act(Glow);
        else ForEachNestedGlow(Child, ShowingOnly, Act);
    }
}

TVazCustomToolBar* CollapsedToolBar(const TVazCustomToolBar* Clone) {
    return dynamic_cast<TCompactWindow*>(Clone->Parent()) ? Clone->SelfClone() : nullptr;
}

TCustomRibbonPager* PagerOf(TCustomRibbonPage* Page) { return Page ? dynamic_cast<TCustomRibbonPager*>(Page->Parent()) : nullptr; }

}  // namespace

// Digits, letters and the keypad's digits are typed; every other key leaves key-tip mode.
bool KeyTipChar(Word Key, char& Char) {
    if ((Key >= '0' && Key <= '9') || (Key >= 'A' && Key <= 'Z')) Char = char(Key);
    else if (Key >= VK_NUMPAD0 && Key <= VK_NUMPAD0 + 9) Char = char('0' + Key - VK_NUMPAD0);
    else return false;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Showing and matching

void TVazCustomToolBar::ShowShortCutHints() {
    for (TControl* C : FATBControls) {
        if (!C->Visible() || !C->Enabled()) continue;
        if (auto* Glow = dynamic_cast<TVazCustomGlowButton*>(C)) Glow->ShowShortCutHint();
        else if (auto* Container = dynamic_cast<TWinControl*>(C))
            ForEachNestedGlow(Container, true, [](TVazCustomGlowButton* Glow) {
                if (Glow->Showing()) Glow->ShowShortCutHint();
            });
    }
}

void TVazCustomToolBar::HideShortCutHints() {
    for (TControl* C : FATBControls) {
        if (auto* Glow = dynamic_cast<TVazCustomGlowButton*>(C)) Glow->HideShortCutHint();
        else if (auto* Container = dynamic_cast<TWinControl*>(C); Container && Container->Showing())
            ForEachNestedGlow(Container, false, [](TVazCustomGlowButton* Glow) { Glow->HideShortCutHint(); });
    }
    FCompactShortCutHintShowing = false;
}

bool TVazCustomToolBar::SelectShortCutHint(const String& Chars, Integer& Count) {
    const String Typed = UpperAscii(Chars);
    for (TControl* C : TControlList(FATBControls)) {
        if (auto* Glow = dynamic_cast<TVazCustomGlowButton*>(C)) {
            const String Tip = UpperAscii(Glow->ShortCutHint());
            if (Tip == Typed) {
                if (!Glow->Visible() || !Glow->Enabled()) continue;
                ChooseShortCutButton(Glow);
                return true;
            }
            if (!Tip.empty() && Tip.compare(0, Typed.size(), Typed) == 0) ++Count;
            else Glow->HideShortCutHint();
        } else if (auto* Container = dynamic_cast<TWinControl*>(C);
                   Container && Container->Enabled() && Container->Visible() && Container->Showing() &&
                   SelectNestedShortCutHint(Container, Typed, Count)) {
            return true;
        }
    }
    return false;
}

bool TVazCustomToolBar::SelectNestedShortCutHint(TWinControl* Container, const String& Typed, Integer& Count) {
    for (Integer I = 0; I < Container->ControlCount(); ++I) {
        auto* Child = dynamic_cast<TWinControl*>(Container->Controls(I));
        if (!Child || !Child->Enabled() || !Child->Visible()) continue;
        auto* Glow = dynamic_cast<TVazCustomGlowButton*>(Child);
        if (!Glow) {
            if (SelectNestedShortCutHint(Child, Typed, Count)) return true;
            continue;
        }
        const String Tip = UpperAscii(Glow->ShortCutHint());
        if (Tip == Typed) {
            LeaveKeyTipsForCommand();
            Glow->PerformClick();
            return true;
        }
        if (!Tip.empty() && Tip.compare(0, Typed.size(), Typed) == 0) ++Count;
        else Glow->HideShortCutHint();
    }
    return false;
}

// The chosen button is clicked, or opens its menu, with the tips gone; the compact button opens
// its window and the clone's tips take over.
void TVazCustomToolBar::ChooseShortCutButton(TVazCustomGlowButton* Button) {
    auto* Page = dynamic_cast<TCustomRibbonPage*>(Parent());
    auto* Minimized = Page && Button == FCompactBtn ? dynamic_cast<TCustomMinimizedRibbonWindow*>(Page->Parent()) : nullptr;
    const bool OldHide = Minimized && Minimized->CanHideOnDeactivate();
    if (Minimized) Minimized->FHideOnDeActivate = false;
    if (Button == FCompactBtn) {
        if (Button->CanFocus()) Button->SetFocus();
        Button->Repaint();
    } else {
        LeaveKeyTipsForCommand();
    }
    if (dynamic_cast<TVazGlowMenuButton*>(Button)) {
        Button->DoDropDown();
    } else {
        Button->PerformClick();
        if (Button->GroupIndex() > 0) Button->SetDown(true);
    }
    TCustomRibbonPager* Pager = Page ? Page->VazToolBarPager() : nullptr;
    if (Button != FCompactBtn && Pager && Pager->IsFloatingRibbonShowing()) Pager->HideFloatingRibbon();
    if (FCompact && Page && FSelfClone) {
        FSelfClone->ShowShortCutHints();
        FSelfClone->FCompactShortCutHintShowing = true;
        if (FCompactWindow && FCompactWindow->Visible() && FSelfClone->CanFocus()) FSelfClone->SetFocus();
    } else {
        RestorePagerFocus();
    }
    if (Minimized) Minimized->FHideOnDeActivate = OldHide;
}

void TVazCustomToolBar::LeaveKeyTipsForCommand() {
    if (ComponentState().Contains(TComponentStateItem::csDesigning)) return;
    if (TCustomRibbonPager* Pager = HostPager(this)) Pager->LeaveKeyTipsForCommand();
}

void TVazCustomToolBar::RestorePagerFocus() {
    if (ComponentState().Contains(TComponentStateItem::csDesigning)) return;
    TCustomRibbonPager* Pager = nullptr;
    if (auto* Page = dynamic_cast<TCustomRibbonPage*>(Parent())) Pager = Page->VazToolBarPager();
    else if (TVazCustomToolBar* Collapsed = CollapsedToolBar(this)) Pager = PagerOf(dynamic_cast<TCustomRibbonPage*>(Collapsed->Parent()));
    if (Pager) Pager->RestoreFocus();
}

// ---------------------------------------------------------------------------------------------
// Keys

void TVazCustomToolBar::GlowButtonKeyDown(TObject* Sender, Word& Key, TShiftState) {
    auto* Windowed = dynamic_cast<TWinControl*>(Sender);
    if (!Windowed) return;
    auto* Page = dynamic_cast<TCustomRibbonPage*>(Parent());
    TCustomRibbonPager* Pager = Page ? Page->VazToolBarPager() : nullptr;
    if (Page && Page->FToolBarShortCutShowing) {
        char Typed = 0;
        if (!KeyTipChar(Key, Typed)) {
            Page->HideToolBarShortCutHints();
            if (Key == VK_ESCAPE && Pager) Pager->ShowTabShortCutHints();
        } else {
            Page->FShortCutChars += Typed;
            // A button chosen on the floating page closes the floating ribbon, and the page with it.
            const TControlWatch Watch(Page);
            const bool Chosen = Page->HandleToolBarShortCutKey(Page->FShortCutChars);
            if (Watch.Freed()) return;
            if (Chosen) Page->HideToolBarShortCutHints();
        }
    }
    if (Page && Key == VK_ESCAPE && Pager && Pager->IsFloatingRibbonShowing()) Pager->HideFloatingRibbon();
    switch (Key) {
        case VK_ESCAPE:
        case VK_UP:
            if (auto* TabPager = PagerOf(Page)) {
                TabPager->FChangeByKeyPress = true;
                if (TabPager->CanFocus()) TabPager->SetFocus();
            }
            break;
        case VK_LEFT: MoveFocus(Windowed, false); break;
        case VK_RIGHT: MoveFocus(Windowed, true); break;
        default: break;
    }
}

// A key reaching the toolbar on a page.
void TVazCustomToolBar::KeyTipKeyDown(Word Key) {
    auto* Page = static_cast<TCustomRibbonPage*>(Parent());
    if (Page->FToolBarShortCutShowing) {
        const TControlWatch Watch(Page);
        Word K = Key;
        GlowButtonKeyDown(this, K, {});
        if (Watch.Freed()) return;
    }
    if (Page->FShortCutHint) Page->HideToolBarShortCutHints();
    auto* Minimized = dynamic_cast<TCustomMinimizedRibbonWindow*>(Page->Parent());
    if (!Minimized) return;
    TCustomRibbonPager* Pager = Page->VazToolBarPager();
    if (Key == VK_ESCAPE && Pager && Pager->IsFloatingRibbonShowing()) Pager->HideFloatingRibbon();
    if (Key >= VK_LEFT && Key <= VK_DOWN)
        if (TWinControl* First = GetFirstFocusableControl(true); First && First->CanFocus()) First->SetFocus();
}

// A key reaching the clone in a compact window.
void TVazCustomToolBar::CloneKeyDown(Word Key) {
    TVazCustomToolBar* Collapsed = CollapsedToolBar(this);
    auto* Page = Collapsed ? dynamic_cast<TCustomRibbonPage*>(Collapsed->Parent()) : nullptr;
    if (!Page) return;
    if (FCompactShortCutHintShowing) {
        char Typed = 0;
        if (!KeyTipChar(Key, Typed)) {
            HideShortCutHints();
            if (Key == VK_ESCAPE && Page->VazToolBarPager()) {
                if (TVazGlowButton* Button = Collapsed->CompactButton(); Button && Button->Visible() && Button->CanFocus())
                    Button->SetFocus();
                Page->ShowToolBarShortCutHints();
                return;
            }
        } else {
            Page->FShortCutChars += Typed;
            Integer Count = 0;
            if (SelectShortCutHint(Page->FShortCutChars, Count)) HideShortCutHints();
        }
    }
    if (Key == VK_ESCAPE || Key == VK_UP) {
        if (auto* Pager = PagerOf(Page)) {
            Pager->FChangeByKeyPress = true;
            if (Pager->CanFocus()) Pager->SetFocus();
        }
    } else if (Key == VK_LEFT || Key == VK_RIGHT || Key == VK_DOWN) {
        if (TWinControl* First = GetFirstFocusableControl(true); First && First->CanFocus()) First->SetFocus();
    }
}

// ---------------------------------------------------------------------------------------------
// Focus between controls and toolbars

TWinControl* TVazCustomToolBar::GetFirstFocusableControl(bool Focusable) { return FocusableControl(Focusable, true); }
TWinControl* TVazCustomToolBar::GetLastFocusableControl(bool Focusable) { return FocusableControl(Focusable, false); }

TWinControl* TVazCustomToolBar::FocusableControl(bool Focusable, bool First) {
    if (FCompact && FCompactBtn) return FCompactBtn->CanFocus() ? FCompactBtn : nullptr;
    std::vector<TWinControl*> List;
    GetTabOrderList(List);
    if (!First) std::reverse(List.begin(), List.end());
    for (TWinControl* C : List) {
        if (dynamic_cast<THintWindow*>(C) || dynamic_cast<TCompactWindow*>(C) || dynamic_cast<TVazCustomToolBar*>(C)) continue;
        if (Focusable && !C->CanFocus()) continue;
        return C;
    }
    return nullptr;
}

// Left and Right walk the toolbar's controls, and from its ends on to the page's other toolbars,
// round from the last to the first.
void TVazCustomToolBar::MoveFocus(TWinControl* Sender, bool Forward) {
    std::vector<TWinControl*> Order;
    GetTabOrderList(Order);
    TDbgList List;
    for (TWinControl* C : Order) List.Add(C);
    RemoveUnfocusableControls(&List);
    const Integer Index = List.IndexOf(Sender);
    if (Index < 0) return;
    const bool AtEnd = Forward ? Index == List.Count() - 1 : Index == 0;
    auto* Page = dynamic_cast<TCustomRibbonPage*>(Parent());
    if (AtEnd && Page) {
        TVazToolBarList ToolBars;
        Page->GetToolBarsLeftToRight(ToolBars);
        const auto Self = std::find(ToolBars.begin(), ToolBars.end(), this);
        if (Self == ToolBars.end()) return;
        const Integer N = Integer(ToolBars.size()), I = Integer(Self - ToolBars.begin());
        TVazCustomToolBar* Next = ToolBars[size_t((I + (Forward ? 1 : N - 1)) % N)];
        TWinControl* Target = Forward ? Next->GetFirstFocusableControl(true) : Next->GetLastFocusableControl(true);
        if (Target) Target->SetFocus();
        return;
    }
    if (AtEnd) return;
    auto* Target = static_cast<TWinControl*>(List.Items(Index + (Forward ? 1 : -1)));
    if (Target->CanFocus()) Target->SetFocus();
}

// ---------------------------------------------------------------------------------------------
// Where small buttons show their tips

// At run time on a pager's page (also one in the minimised ribbon), the rows are known once loaded.
void TVazCustomToolBar::LoadedOnPage() {
    auto* Page = dynamic_cast<TCustomRibbonPage*>(Parent());
    if (!Page || !Page->VazToolBarPager() || ComponentState().Contains(TComponentStateItem::csDesigning)) return;
    ComputeButtonRows();
}

void TVazCustomToolBar::ComputeButtonRows() {
    FButtonRows = {-100, -100, -100};
    for (TControl* C : FATBControls) {
        if (!C->Visible() || C->Top() < 0) continue;
        for (Integer& Row : FButtonRows) {
            if (Row == -100) {
                Row = C->Top();
                break;
            }
            if (std::abs(C->Top() - Row) <= 4) break;
        }
    }
    if (FButtonRows[1] > 0 && FButtonRows[1] < FButtonRows[0]) std::swap(FButtonRows[0], FButtonRows[1]);
    if (FButtonRows[1] > 0 && FButtonRows[2] > 0 && FButtonRows[2] < FButtonRows[1]) std::swap(FButtonRows[1], FButtonRows[2]);
}

void TVazCustomToolBar::GetButtonShortCutHintPos(TObject* Sender, TButtonSizeState, TShortCutHintPos& ShortCutHintPosition) {
    using enum TShortCutHintPos;
    auto* C = dynamic_cast<TControl*>(Sender);
    if (ShortCutHintPosition != shpAuto || !C) return;
    const auto Near = [C](Integer Row) { return Row > 0 && std::abs(C->Top() - Row) <= 4; };
    const bool ThreeRows = FButtonRows[2] > 0;
    if (C->Height() >= Height() - FCaptionHeight - 15) ShortCutHintPosition = shpBottom;
    else if (Near(FButtonRows[0])) ShortCutHintPosition = ThreeRows ? shpTopLeft : shpAboveTopLeft;
    else if (Near(FButtonRows[1])) ShortCutHintPosition = ThreeRows ? shpLeft : shpBelowBottomLeft;
    else ShortCutHintPosition = shpBottomLeft;
}
