// A menu bar on an MDI frame: the window list of the registered children in the frame's window
// menu, a child's menu merged into the bar by group index, and the minimise, restore and close
// buttons of a maximised child at the bar's far end.
#include <limits>
#include <typeinfo>

#include "platform/forms/Menus.h"
#include "platform/rtl/SysUtils.h"
#include "toolbarlook/VazToolBarDraw.h"
#include "toolbarlook/VazToolBarEnvironment.h"
#include "toolbars/VazToolBarButtons.h"

using enum TBorderIcon;

namespace {

// The one toolbar whose form's windows are subclassed.
TVazCustomToolBar* SubclassOwner = nullptr;

// A child maximised or restored changes the frame: the buttons may come or go.
LRESULT MDIFormProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, UINT_PTR, DWORD_PTR) {
    const LRESULT Result = DefSubclassProc(Wnd, Msg, WParam, LParam);
    if (Msg == WM_WINDOWPOSCHANGED && SubclassOwner) SubclassOwner->FitToMDIButtons();
    return Result;
}

constexpr UINT_PTR MDISubclassId = 1;

}  // namespace

TCustomForm* TVazCustomToolBar::GetToolBarForm() const {
    for (TWinControl* C = FCurrentDock   ? static_cast<TWinControl*>(FCurrentDock)
                          : FLastDock    ? static_cast<TWinControl*>(FLastDock)
                                         : Parent();
         C; C = C->Parent())
        if (auto* Form = dynamic_cast<TCustomForm*>(C)) return Form;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// The window list

void TVazCustomToolBar::AddMDIChildMenu(TCustomForm* ChildForm, const String& ACaption) {
    TCustomForm* Form = GetToolBarForm();
    if (!Form || !Form->WindowMenu() || !FMenu || !ChildForm) return;
    if (!FMDIChildMenuSL) FMDIChildMenuSL = std::make_unique<TStringList>();
    FMDIChildMenuSL->AddObject(ACaption.empty() ? ChildForm->Caption() : ACaption, ChildForm);
    ChildForm->FreeNotification(this);
}

void TVazCustomToolBar::RemoveMDIChildMenu(TCustomForm* ChildForm, const String& ACaption) {
    if (!ChildForm || !FMDIChildMenuSL) return;
    const String Text = ACaption.empty() ? ChildForm->Caption() : ACaption;
    for (Integer I = 0; I < FMDIChildMenuSL->Count(); ++I)
        if (FMDIChildMenuSL->Objects(I) == ChildForm && SameText(FMDIChildMenuSL->Strings(I), Text)) {
            FMDIChildMenuSL->Delete(I);
            return;
        }
}

void TVazCustomToolBar::RemoveAllMDIChildMenu() {
    if (FMDIChildMenuSL) FMDIChildMenuSL->Clear();
}

// Dropping the window menu, or an item above it: one radio item per registration, the active
// child's checked.
void TVazCustomToolBar::AddWindowList(TMenuItem* Item) {
    TCustomForm* Form = GetToolBarForm();
    TMenuItem* Window = Form ? Form->WindowMenu() : nullptr;
    if (!Window || !FMDIChildMenuSL || !Item->Contains(Window)) return;
    TForm* Active = Form->ActiveMDIChild();
    for (Integer I = 0; I < FMDIChildMenuSL->Count(); ++I) {
        auto* Entry = new TMenuItem(this);
        Entry->SetCaption(FMDIChildMenuSL->Strings(I));
        Entry->SetTag(I);
        Entry->SetRadioItem(true);
        TObject* Child = FMDIChildMenuSL->Objects(I);
        Entry->SetChecked(Child && Child == Active);
        Entry->OnClick = [this](TObject* Sender) { WindowListClick(Sender); };
        Window->Add(Entry);
        FMDIChildMenuList.push_back(Entry);
    }
}

void TVazCustomToolBar::RemoveWindowList() {
    for (TMenuItem* Entry : std::exchange(FMDIChildMenuList, {})) delete Entry;
}

void TVazCustomToolBar::WindowListClick(TObject* Sender) {
    auto* Entry = dynamic_cast<TMenuItem*>(Sender);
    if (!Entry || !FMDIChildMenuSL || Entry->Tag() < 0 || Entry->Tag() >= FMDIChildMenuSL->Count() || !GetToolBarForm())
        return;
    if (auto* Child = dynamic_cast<TCustomForm*>(FMDIChildMenuSL->Objects(Entry->Tag()))) Child->BringToFront();
}

// ---------------------------------------------------------------------------------------------
// Merging

void TVazCustomToolBar::MergeMenu(TMainMenu* AMenu) {
    if (AMenu && FMenu) {
        if (AMenu == FMergedMenu) return;
        if (FMergedMenu) MergeMenu(nullptr);
        FMergedMenu = AMenu;
        MergeButtons();
        AMenu->FreeNotification(this);
        return;
    }
    UnmergeButtons();
    if (FMergedMenu) FMergedMenu->RemoveFreeNotification(this);
    FMergedMenu = nullptr;
}

void TVazCustomToolBar::UnmergeMenu(TMainMenu* AMenu) {
    if (AMenu && AMenu == FMergedMenu) MergeMenu(nullptr);
}

// A merged item takes the place of the bar's first button of its group, or gets a button of its
// own; the buttons then go in group order up to the first of group 0.
void TVazCustomToolBar::MergeButtons() {
    std::vector<TVazToolBarMenuButton*> Taken;
    TMenuItem* Items = FMergedMenu->Items();
    for (Integer I = 0; I < Items->Count(); ++I) {
        TMenuItem* Item = Items->Items(I);
        TVazToolBarMenuButton* Target = nullptr;
        for (TControl* C : FATBControls) {
            auto* B = dynamic_cast<TVazToolBarMenuButton*>(C);
            if (Item->GroupIndex() != 0 && B && B->FToolBarCreated && B->FMenuItem &&
                B->FMenuItem->GroupIndex() == Item->GroupIndex() && std::find(Taken.begin(), Taken.end(), B) == Taken.end()) {
                Target = B;
                break;
            }
        }
        if (!Target) {
            NewMenuButton(Item, false);
            continue;
        }
        Target->LinkMenuItem(Item);
        Target->FInternalTag = 1;
        Taken.push_back(Target);
    }
    const auto Sortable = [](TControl* C) {
        auto* B = dynamic_cast<TVazToolBarMenuButton*>(C);
        return B && B->FMenuItem && (B->FToolBarCreated || B->FInternalTag == 1) ? B : nullptr;
    };
    for (Integer P = 0; P < ToolBarControlCount(); ++P) {
        if (!dynamic_cast<TVazToolBarMenuButton*>(GetToolBarControls(P))) continue;
        Integer Best = -1;
        for (Integer Q = P; Q < ToolBarControlCount(); ++Q) {
            TVazToolBarMenuButton* B = Sortable(GetToolBarControls(Q));
            if (!B) continue;
            if (B->FMenuItem->GroupIndex() == 0) break;
            if (Best < 0 || B->FMenuItem->GroupIndex() < Sortable(GetToolBarControls(Best))->FMenuItem->GroupIndex()) Best = Q;
        }
        if (Best > P) MoveToolBarControl(Best, P);
    }
}

// Every button that showed a merged item goes; the bar's own come back from the menu.
void TVazCustomToolBar::UnmergeButtons() {
    for (Integer I = ToolBarControlCount() - 1; I >= 0; --I)
        if (auto* B = dynamic_cast<TVazToolBarMenuButton*>(GetToolBarControls(I)); B && B->FInternalTag == 1) delete B;
    UpdateMenu();
}

// ---------------------------------------------------------------------------------------------
// The buttons of a maximised child

// The active child is maximised: the bar shows its buttons.
bool TVazCustomToolBar::MDIButtonsDue() {
    TCustomForm* Form = GetToolBarForm();
    FMDIChildForm = Form ? Form->ActiveMDIChild() : nullptr;
    return FAutoMDIButtons && FMDIChildForm && FMDIChildForm->WindowState() == TWindowState::wsMaximized && !Floating();
}

bool TVazCustomToolBar::MDIButtonsActive() { return MDIButtonsDue() && FMDIButtonsVisible; }

// Where the buttons begin along the bar (none without them): the items end before it. A full-size
// bar keeps the room of the chevron that its items hidden for the buttons bring along.
Integer TVazCustomToolBar::MDIButtonsEdge() {
    TRect R;
    if (MDIButtonsDue()) GetMDIMinimizeButtonRect(R);
    if (R.Width() <= 0) return std::numeric_limits<Integer>::max();
    const Integer Chevron = FFullSize && !RightHandleShown() ? FPopupIndicatorWidth : 0;
    return (IsVertical() ? R.Top : R.Left) - Chevron;
}

// The buttons came or went: the bar hides or gives back what their room asks.
void TVazCustomToolBar::FitToMDIButtons() {
    UpdateHiddenControls();
    PositionControls(false);
    Invalidate();
}

void TVazCustomToolBar::GetMDICloseButtonRect(TRect& R) {
    R = TRect();
    TCustomForm* Form = GetToolBarForm();
    FMDIChildForm = Form ? Form->ActiveMDIChild() : nullptr;
    if (!FMDIChildForm || !FMDIChildForm->BorderIcons().Contains(biSystemMenu)) return;
    const Integer S = Integer(Round(18 * ToolBarDPIScale));
    const Integer Cut = (FFullSize ? RightHandleShown() : FShowOptionIndicator) ? FPopupIndicatorWidth : 0;
    Integer X, Y;
    if (IsVertical()) {
        Y = Height() - S - 3 - Cut;
        X = std::max((Width() - S) / 2, 2);
    } else {
        X = Width() - S - 3 - Cut;
        Y = std::max((Height() - S) / 2, 2);
    }
    R = TRect{X, Y, X + S, Y + S};
}

void TVazCustomToolBar::GetMDIRestoreButtonRect(TRect& R) {
    GetMDICloseButtonRect(R);
    if (R.Right <= R.Left || Floating()) {
        R = TRect();
        return;
    }
    const Integer S = R.Right - R.Left;
    if (IsVertical()) R.Bottom = R.Top - 1, R.Top = R.Bottom - S;
    else R.Right = R.Left - 1, R.Left = R.Right - S;
}

void TVazCustomToolBar::GetMDIMinimizeButtonRect(TRect& R) {
    GetMDIRestoreButtonRect(R);
    if (R.Right <= R.Left) return;
    const Integer S = R.Right - R.Left;
    if (IsVertical()) R.Bottom = R.Top - 1, R.Top = R.Bottom - S;
    else R.Right = R.Left - 1, R.Left = R.Right - S;
}

bool TVazCustomToolBar::PtInMDICloseButton(const TPoint& P) {
    TRect R;
    GetMDICloseButtonRect(R);
    return PtInRect(&R, P);
}

bool TVazCustomToolBar::PtInMDIRestoreButton(const TPoint& P) {
    TRect R;
    GetMDIRestoreButtonRect(R);
    return PtInRect(&R, P) && FMDIChildForm->BorderIcons().Contains(biMaximize);
}

bool TVazCustomToolBar::PtInMDIMinimizeButton(const TPoint& P) {
    TRect R;
    GetMDIMinimizeButtonRect(R);
    return PtInRect(&R, P) && FMDIChildForm->BorderIcons().Contains(biMinimize);
}

void TVazCustomToolBar::PaintMDIButton(const TRect& R, bool Down, bool Hot) {
    if (!Down && !Hot) return;
    const VazToolBar::TButtonAppearance* A = FCurrentToolBarStyler->ButtonAppearance();
    const TColor From = Down ? A->ColorDown() : A->ColorHot(), To = Down ? A->ColorDownTo() : A->ColorHotTo();
    const TColor Border = Down ? A->BorderDownColor() : A->BorderHotColor();
    const bool Horizontal = (Down ? A->GradientDirectionDown() : A->GradientDirectionHot()) == VazToolBar::TGradientDirection::gdHorizontal;
    TCanvas* C = Canvas();
    if (From != clNone && To != clNone) {
        VazToolBar::DrawGradientRect(C, From, To, 40, R, Horizontal);
    } else if (From != clNone) {
        C->Brush()->SetColor(From);
        C->FillRect(R);
    }
    if (Border == clNone) return;
    C->Pen()->SetColor(Border);
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    C->Rectangle(R);
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
}

namespace {

void Line(TCanvas* C, Integer X1, Integer Y1, Integer X2, Integer Y2) {
    C->MoveTo(X1, Y1);
    C->LineTo(X2, Y2);
}

}  // namespace

void TVazCustomToolBar::PaintMDIButtons() {
    FMDIButtonsVisible = MDIButtonsDue();
    if (!FMDIButtonsVisible) return;
    TCanvas* C = Canvas();
    C->Pen()->SetWidth(1);
    const Integer D = Integer(Round(6 * ToolBarDPIScale));
    const TBorderIcons Icons = FMDIChildForm->BorderIcons();
    TRect R;
    GetMDICloseButtonRect(R);
    PaintMDIButton(R, FMDIDownCloseBtn, FMDIHotCloseBtn);
    TPoint O{R.Left + (R.Width() - 8) / 2, R.Top + (R.Height() - 8) / 2};
    const Integer K = Integer(Round(7 * ToolBarDPIScale));
    C->Pen()->SetColor(clBlack);
    Line(C, O.X, O.Y + K, O.X + 1 + K, O.Y);
    Line(C, O.X + 1, O.Y + K, O.X + K, O.Y);
    Line(C, O.X, O.Y + 1, O.X + 1 + K, O.Y + K + 1);
    Line(C, O.X + 1, O.Y + 1, O.X + K, O.Y + K + 1);

    GetMDIRestoreButtonRect(R);
    PaintMDIButton(R, FMDIDownMaxBtn, FMDIHotMaxBtn);
    O = TPoint{R.Left + (R.Width() - 8) / 2, R.Top + (R.Height() - 8) / 2};
    C->Pen()->SetColor(Icons.Contains(biMaximize) ? clBlack : clGray);
    if (!IsVertical()) {
        Line(C, O.X + 2, O.Y, O.X + D + 2, O.Y);
        Line(C, O.X + 2, O.Y + 1, O.X + D + 2, O.Y + 1);
        Line(C, O.X + D + 2, O.Y, O.X + D + 2, O.Y + D);
        Line(C, O.X, O.Y + 3, O.X + D + 1, O.Y + 3);
        Line(C, O.X, O.Y + 4, O.X + D + 1, O.Y + 4);
        C->MoveTo(O.X, O.Y + 4);
        C->LineTo(O.X, O.Y + D + 2);
        C->LineTo(O.X + D, O.Y + D + 2);
        C->LineTo(O.X + D, O.Y + 4);
    } else {
        const Integer Rt = R.Right;
        Line(C, Rt - 5, O.Y + 2, Rt - 5, O.Y + 8);
        Line(C, Rt - 6, O.Y + 2, Rt - 6, O.Y + 8);
        Line(C, Rt - 5, O.Y + 8, Rt - 11, O.Y + 8);
        Line(C, Rt - 8, O.Y, Rt - 8, O.Y + 7);
        Line(C, Rt - 9, O.Y, Rt - 9, O.Y + 7);
        C->MoveTo(Rt - 9, O.Y);
        C->LineTo(Rt - 13, O.Y);
        C->LineTo(Rt - 13, O.Y + 6);
        C->LineTo(Rt - 9, O.Y + 6);
    }

    GetMDIMinimizeButtonRect(R);
    PaintMDIButton(R, FMDIDownMinBtn, FMDIHotMinBtn);
    C->Pen()->SetColor(Icons.Contains(biMinimize) ? clBlack : clGray);
    if (!IsVertical()) {
        const Integer X0 = R.Left + (R.Width() - 6) / 2, Y0 = R.Bottom - 6;
        Line(C, X0, Y0, X0 + D, Y0);
        Line(C, X0, Y0 + 1, X0 + D, Y0 + 1);
    } else {
        const Integer X0 = R.Left + 5, Y0 = R.Top + (R.Height() - 6) / 2;
        Line(C, X0, Y0, X0, Y0 + D);
        Line(C, X0 + 1, Y0, X0 + 1, Y0 + D);
    }
}

void TVazCustomToolBar::CloseMDIChild() {
    if (MDIButtonsActive()) FMDIChildForm->Close();
}

void TVazCustomToolBar::RestoreMDIChild() {
    if (MDIButtonsActive() && FMDIChildForm->BorderIcons().Contains(biMaximize))
        FMDIChildForm->SetWindowState(TWindowState::wsNormal);
}

void TVazCustomToolBar::MinimizeMDIChild() {
    if (MDIButtonsActive() && FMDIChildForm->BorderIcons().Contains(biMinimize))
        FMDIChildForm->SetWindowState(TWindowState::wsMinimized);
}

// ---------------------------------------------------------------------------------------------
// Pointer handling of the buttons: each acts only when released over it.

bool TVazCustomToolBar::MDIMouseDown(const TPoint& P) {
    if (!FAutoMDIButtons || FToolBarState != TToolBarState::tsDocked || !FMDIButtonsVisible) return false;
    FMDIDownCloseBtn = PtInMDICloseButton(P);
    FMDIDownMaxBtn = PtInMDIRestoreButton(P);
    FMDIDownMinBtn = PtInMDIMinimizeButton(P);
    if (!FMDIDownCloseBtn && !FMDIDownMaxBtn && !FMDIDownMinBtn) return false;
    Invalidate();
    Update();
    return true;
}

void TVazCustomToolBar::MDIMouseMove(const TPoint& P) {
    if (!FAutoMDIButtons || FToolBarState != TToolBarState::tsDocked || !FMDIButtonsVisible) return;
    const bool Close = PtInMDICloseButton(P), Max = PtInMDIRestoreButton(P), Min = PtInMDIMinimizeButton(P);
    if (Close == FMDIHotCloseBtn && Max == FMDIHotMaxBtn && Min == FMDIHotMinBtn) return;
    FMDIHotCloseBtn = Close, FMDIHotMaxBtn = Max, FMDIHotMinBtn = Min;
    Invalidate();
}

void TVazCustomToolBar::MDIMouseLeave() {
    if (!(FMDIDownCloseBtn || FMDIHotCloseBtn || FMDIDownMaxBtn || FMDIHotMaxBtn || FMDIDownMinBtn || FMDIHotMinBtn)) return;
    FMDIDownCloseBtn = FMDIHotCloseBtn = FMDIDownMaxBtn = FMDIHotMaxBtn = FMDIDownMinBtn = FMDIHotMinBtn = false;
    Invalidate();
}

void TVazCustomToolBar::MDIMouseUp(const TPoint& P) {
    const bool Close = std::exchange(FMDIDownCloseBtn, false), Max = std::exchange(FMDIDownMaxBtn, false),
               Min = std::exchange(FMDIDownMinBtn, false);
    if (ComponentState().Contains(TComponentStateItem::csDesigning)) return;
    if (Close || Max || Min) Invalidate();
    if (Close && PtInMDICloseButton(P)) CloseMDIChild();
    else if (Max && PtInMDIRestoreButton(P)) RestoreMDIChild();
    else if (Min && PtInMDIMinimizeButton(P)) MinimizeMDIChild();
}

// ---------------------------------------------------------------------------------------------
// AutoMDIButtons and the form's window

void TVazCustomToolBar::SetAutoMDIButtons(bool Value) {
    if (Value == FAutoMDIButtons || (Value && Parent() && ClassNameOf(typeid(*Parent())) == "TVazToolBarPager")) return;
    FAutoMDIButtons = Value;
    if (ComponentState().Contains(TComponentStateItem::csLoading) || ComponentState().Contains(TComponentStateItem::csDesigning)) return;
    HookMDIForm(Value && FFullSize && FMenu);
    FitToMDIButtons();
}

// Through the form window's subclass chain, so that other subclasses keep their place; the
// toolbar or the form going takes the subclass off.
void TVazCustomToolBar::HookMDIForm(bool Hook) {
    TCustomForm* Form = Hook ? GetToolBarForm() : nullptr;
    if (Hook && !Form) {
        FAutoMDIButtons = false;
        return;
    }
    if (Hook) {
        if (FSubclassedForm == Form) return;
        if (SubclassOwner && SubclassOwner != this) SubclassOwner->HookMDIForm(false);
        if (FSubclassedForm) HookMDIForm(false);
        SetWindowSubclass(Form->Handle(), MDIFormProc, MDISubclassId, 0);
        Form->FreeNotification(this);
        FSubclassedForm = Form;
        SubclassOwner = this;
        FMDIChildForm = nullptr;
        return;
    }
    FAutoMDIButtons = false;
    FMDIChildForm = nullptr;
    if (FSubclassedForm) {
        if (FSubclassedForm->HandleAllocated()) {
            SetWindowRgn(FSubclassedForm->Handle(), nullptr, TRUE);
            RemoveWindowSubclass(FSubclassedForm->Handle(), MDIFormProc, MDISubclassId);
        }
        FSubclassedForm->RemoveFreeNotification(this);
        FSubclassedForm = nullptr;
    }
    if (SubclassOwner == this) SubclassOwner = nullptr;
    Invalidate();
}

void TVazCustomToolBar::MDINotification(TComponent* AComponent) {
    if (AComponent == FMergedMenu) {
        if (ComponentState().Contains(TComponentStateItem::csDestroying)) FMergedMenu = nullptr;
        else MergeMenu(nullptr);
    }
    if (AComponent == FSubclassedForm) {
        FSubclassedForm = nullptr;
        if (SubclassOwner == this) SubclassOwner = nullptr;
    }
    if (FMDIChildMenuSL)
        for (Integer I = FMDIChildMenuSL->Count() - 1; I >= 0; --I)
            if (FMDIChildMenuSL->Objects(I) == AComponent) FMDIChildMenuSL->Delete(I);
}

// Whether the click being handled is on one of the MDI buttons (a grey one the child's border
// icons leave out included): those act on their own.
bool TVazCustomToolBar::ClickOnMDIButton() {
    const DWORD Pos = GetMessagePos();
    const TPoint P = ScreenToClient({GET_X_LPARAM(LPARAM(Pos)), GET_Y_LPARAM(LPARAM(Pos))});
    TRect Close, Restore, Minimise;
    GetMDICloseButtonRect(Close);
    GetMDIRestoreButtonRect(Restore);
    GetMDIMinimizeButtonRect(Minimise);
    return FMDIButtonsVisible && (PtInRect(&Close, P) || PtInRect(&Restore, P) || PtInRect(&Minimise, P));
}

void TVazCustomToolBar::MenuBarLoaded() {
    UpdateMenu();
    if (FAutoMDIButtons && !ComponentState().Contains(TComponentStateItem::csDesigning)) {
        FAutoMDIButtons = false;
        SetAutoMDIButtons(true);
    }
}
