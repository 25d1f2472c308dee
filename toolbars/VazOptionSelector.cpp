#include "toolbars/VazOptionSelector.h"

#include "platform/forms/Menus.h"
#include "platform/rtl/SysUtils.h"
#include "toolbarlook/VazToolBarDraw.h"
#include "toolbars/CustomizerU.h"
#include "toolbars/VazRibbonSeam.h"
#include "toolbars/VazToolBarContainer.h"

namespace {

bool IsSeparator(TControl* C) { return dynamic_cast<TVazToolBarSeparator*>(C) != nullptr; }

// A button's caption, a container's, else the control's name.
String EntryCaption(TControl* C) {
    if (dynamic_cast<TVazCustomToolBarButton*>(C) || dynamic_cast<TVazCustomGlowButton*>(C)) return C->Caption();
    if (auto* Container = dynamic_cast<TVazToolBarContainer*>(C)) return Container->Caption();
    return C->Name();
}

bool Contains(const TRect& R, const TPoint& P) { return P.X >= R.Left && P.X < R.Right && P.Y >= R.Top && P.Y < R.Bottom; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Panel

TOptionSelectorWindow* TOptionSelectorPanel::Window() const { return dynamic_cast<TOptionSelectorWindow*>(Parent()); }

void TOptionSelectorPanel::FillEntry(const TRect& R, TColor From, TColor To) {
    TCanvas* C = Canvas();
    if (To != clNone) {
        VazToolBar::DrawGradientRect(C, From, To, 40, R, false);
        C->Brush()->SetStyle(TBrushStyle::bsClear);
    } else {
        C->Brush()->SetColor(From);
    }
    C->Pen()->SetColor(clBlack);
    C->Rectangle(R);
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
}

// ---------------------------------------------------------------------------------------------
// Control selector

TControlSelectorPanel::TControlSelectorPanel(TComponent* AOwner) : TOptionSelectorPanel(AOwner) {
    for (TSelectorItem* Entry : {&FAddAndRemoveBtn, &FOptionsBtn}) {
        Entry->Width = 130;
        Entry->Height = Integer(Round(20 * ToolBarDPIScale));
    }
    FAddAndRemoveBtn.Caption = "Add or Remove Buttons";
    FOptionsBtn.Caption = "Options";
    FTimer = new TTimer(this);
    FTimer->SetEnabled(false);
    FTimer->SetInterval(1);
    FTimer->OnTimer = [this](TObject*) { ForwardClick(); };
}

TControlSelectorPanel::~TControlSelectorPanel() {
    if (FAddAndRemovePopup) FAddAndRemovePopup->OnHide = nullptr, FAddAndRemovePopup->OnDeActivateHide = nullptr;
    if (FCustomizeOptionWindow) FCustomizeOptionWindow->OnHide = nullptr;
}

Integer TControlSelectorPanel::AddControl(TControl* AControl) {
    if (!AControl) return -1;
    AControl->SetParent(this);
    const auto It = std::find(FControlList.begin(), FControlList.end(), AControl);
    if (It != FControlList.end()) return Integer(It - FControlList.begin());
    FControlList.push_back(AControl);
    return Integer(FControlList.size()) - 1;
}

void TControlSelectorPanel::Dispatch(TMessage& Message) {
    TOptionSelectorPanel::Dispatch(Message);
    if (Message.Msg == CM_CONTROLLISTCHANGE && !Message.LParam) {
        if (std::erase(FControlList, reinterpret_cast<TControl*>(Message.WParam))) ArrangeControls();
    } else if (TCustomRibbonQuickAccessBar* Q = VazQuickAccessToolBar(); Message.Msg == CM_CONTROLCHANGE && Q && !Q->FInternalUpdatingControlPos) {
        Q->PurgeControlList();
    }
}

TVazToolBarSeparator* TControlSelectorPanel::AddSeparatorCopy(TVazToolBarSeparator* Separator) {
    auto* Copy = new TVazToolBarSeparator(this);
    Copy->Assign(Separator);
    FSeparatorList.push_back(Copy);
    AddControl(Copy);
    return Copy;
}

void TControlSelectorPanel::HidePanel() {
    for (TVazToolBarSeparator* S : FSeparatorList) {
        std::erase(FControlList, static_cast<TControl*>(S));
        delete S;
    }
    FSeparatorList.clear();
}

void TControlSelectorPanel::SetItemColors(const VazToolBar::TButtonAppearance* Look) {
    FItemColorHot = Look->ColorHot();
    FItemColorHotTo = Look->ColorHotTo();
    FItemColorDown = Look->ColorDown();
    FItemColorDownTo = Look->ColorDownTo();
    FItemTextColor = Look->CaptionTextColor();
    FItemTextColorHot = Look->CaptionTextColorHot();
    FItemTextColorDown = Look->CaptionTextColorDown();
}

void TControlSelectorPanel::SetTextAutoOptionMenu(const String& Value) {
    FAddAndRemoveBtn.Caption = Value;
    MeasureEntries();
}

void TControlSelectorPanel::SetTextOptionMenu(const String& Value) {
    if (FOptionsBtn.Caption == Value) return;
    FOptionsBtn.Caption = Value;
    MeasureEntries();
}

Single TControlSelectorPanel::Scale() { return Canvas()->Font()->PixelsPerInch() / 96.0f; }

void TControlSelectorPanel::SetEntryFont(TCanvas* C) {
    C->Font()->SetName("Tahoma");
    C->Font()->SetSize(Integer(Round(FItemTextFontSize * Scale())));
}

void TControlSelectorPanel::MeasureEntries() {
    TCanvas* C = Canvas();
    SetEntryFont(C);
    const Integer Margin = Integer(Round(15 * Scale()));
    Integer W = 130;
    if (FShowAddAndRemoveBtn) W = std::max(W, C->TextWidth(FAddAndRemoveBtn.Caption) + Margin);
    if (ShowOptionsBtn()) W = std::max(W, C->TextWidth(FOptionsBtn.Caption) + Margin);
    FAddAndRemoveBtn.Width = FOptionsBtn.Width = W;
}

void TControlSelectorPanel::ArrangeControls() {
    for (Integer I = 0; I < ControlCount(); ++I)
        if (TControl* C = Controls(I); std::find(FControlList.begin(), FControlList.end(), C) == FControlList.end())
            C->SetTop(-C->Height() - 2);
    const bool AddRemove = FShowAddAndRemoveBtn, Options = ShowOptionsBtn();
    Integer A = AddRemove ? FAddAndRemoveBtn.Width : FOptionsBtn.Width;
    for (TControl* C : FControlList) A = std::max(A, C->Width());
    Integer X = FMarginX, Y = FMarginY, H = 0;
    for (TControl* C : FControlList) {
        if (A - X < C->Width()) X = FMarginX, Y += H, H = 0;
        C->SetBounds(X, Y, C->Width(), C->Height());
        H = std::max(H, C->Height());
        X += C->Width();
    }
    Integer Content = Y + H;
    if (AddRemove) Content += FAddAndRemoveBtn.Height;
    if (Options) Content += FOptionsBtn.Height;
    if (!FControlList.empty() && (AddRemove || Options)) Content += FSeparatorSize;
    SetBounds(Left(), Top(), A + 2 * FMarginX, Content + FMarginY);
    const Integer Right = Width() - FMarginX;
    Integer Bottom = Height() - FMarginY;
    FAddAndRemoveBtn.FBRect = AddRemove ? TRect{FMarginX, Bottom - FAddAndRemoveBtn.Height, Right, Bottom} : TRect();
    if (AddRemove) Bottom = FAddAndRemoveBtn.FBRect.Top;
    FOptionsBtn.FBRect = Options ? TRect{FMarginX, Bottom - FOptionsBtn.Height, Right, Bottom} : TRect();
}

void TControlSelectorPanel::Paint() {
    TOptionSelectorPanel::Paint();
    const bool AddRemove = FShowAddAndRemoveBtn, Options = ShowOptionsBtn();
    if (!AddRemove && !Options) return;
    TCanvas* C = Canvas();
    const Integer Line = (Options ? FOptionsBtn.FBRect.Top : FAddAndRemoveBtn.FBRect.Top) - 4;
    C->Pen()->SetColor(TColor(0x808080));
    C->MoveTo(0, Line);
    C->LineTo(Width(), Line);
    SetEntryFont(C);
    if (AddRemove) {
        // A long caption leaves the entry only 15 pixels: it stays clear of the marker.
        PaintEntry(FAddAndRemoveBtn, 10);
        // A small triangle pointing down.
        const Integer R = FAddAndRemoveBtn.FBRect.Right, B = FAddAndRemoveBtn.FBRect.Bottom;
        C->Pen()->SetColor(C->Font()->Color());
        auto Row = [C](Integer From, Integer To, Integer Y) {
            C->MoveTo(From, Y);
            C->LineTo(To + 1, Y);
        };
        if (Scale() > 1) Row(R - 10, R - 4, B - 11);
        Row(R - 9, R - 5, B - 10);
        Row(R - 8, R - 6, B - 9);
        Row(R - 7, R - 7, B - 8);
    }
    if (Options) {
        PaintEntry(FOptionsBtn, 0);
        // A small triangle pointing right.
        const TRect& R = FOptionsBtn.FBRect;
        const Integer B = Integer(Round(6 * ToolBarDPIScale));
        const TColor Text = C->Font()->Color();
        C->Brush()->SetColor(Text);
        C->Pen()->SetColor(Text);
        C->Polygon({TPoint{R.Right - B + 2, R.Top + B}, TPoint{R.Right, R.Top + B + B / 2}, TPoint{R.Right - B + 2, R.Top + 2 * B}});
    }
}

// Leaves the canvas font in the entry's caption colour.
void TControlSelectorPanel::PaintEntry(const TSelectorItem& Entry, Integer MarkerWidth) {
    TCanvas* C = Canvas();
    TColor Text = FItemTextColor;
    if (Entry.Down) {
        FillEntry(Entry.FBRect, FItemColorDown, FItemColorDownTo);
        Text = FItemTextColorDown;
    } else if (Entry.Hot) {
        FillEntry(Entry.FBRect, FItemColorHot, FItemColorHotTo);
        Text = FItemTextColorHot;
    }
    C->Font()->SetColor(Text);
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    TRect Box = Entry.FBRect;
    Box.Right -= MarkerWidth;
    C->TextRect(Box, Entry.Caption, {TTextFormats::tfSingleLine, TTextFormats::tfCenter, TTextFormats::tfVerticalCenter});
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
}

// The entries react to the pointer coming over them; no click is needed.
void TControlSelectorPanel::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    TOptionSelectorPanel::MouseMove(Shift, X, Y);
    const TPoint P{X, Y};
    const bool Pressed = Shift.Contains(TShiftStateItem::ssLeft);
    if (FShowAddAndRemoveBtn) {
        const bool Over = Contains(FAddAndRemoveBtn.FBRect, P);
        if (Over && !FAddAndRemoveBtn.Hot && !Pressed) {
            FAddAndRemoveBtn.Hot = FAddAndRemoveBtn.Down = true;
            Invalidate();
            if (FCustomizeOptionWindow) HideCustomizeWindow();
            OpenAddRemoveList();
        } else if (!Over && FAddAndRemoveBtn.Hot) {
            FAddAndRemoveBtn.Hot = FAddAndRemoveBtn.Down = false;
            Invalidate();
        }
    }
    if (ShowOptionsBtn()) {
        const bool Over = Contains(FOptionsBtn.FBRect, P);
        if (Over && !FOptionsBtn.Hot && !Pressed) {
            FOptionsBtn.Hot = FOptionsBtn.Down = true;
            Invalidate();
            OpenOptions();
        } else if (!Over && FOptionsBtn.Hot) {
            FOptionsBtn.Hot = FOptionsBtn.Down = false;
            Invalidate();
        }
        // Up among the controls, however slowly the pointer got there.
        if (FCustomizeOptionWindow && FCustomizeOptionWindow->Visible() && Y < FOptionsBtn.FBRect.Top - 4) HideCustomizeWindow();
    }
}

void TControlSelectorPanel::MouseLeave() {
    TOptionSelectorPanel::MouseLeave();
    bool Changed = false;
    if (FAddAndRemoveBtn.Hot || FAddAndRemoveBtn.Down) {
        FAddAndRemoveBtn.Hot = false;
        FAddAndRemoveBtn.Down = FAddAndRemovePopup && FAddAndRemovePopup->Visible();
        Changed = true;
    }
    if (FOptionsBtn.Hot || FOptionsBtn.Down) {
        FOptionsBtn.Hot = FOptionsBtn.Down = false;
        Changed = true;
    }
    if (Changed) Invalidate();
}

void TControlSelectorPanel::HideCustomizeWindow() {
    FInternalHiding = true;
    FCustomizeOptionWindow->Hide();
    FInternalHiding = false;
}

// ---------------------------------------------------------------------------------------------
// The check list of the toolbar's items

void TControlSelectorPanel::OpenAddRemoveList() {
    if (!FShowAddAndRemoveBtn || (FAddAndRemovePopup && FAddAndRemovePopup->Visible())) return;
    TOptionSelectorWindow* W = Window();
    if (!FAddAndRemovePopup) {
        FAddAndRemovePopup = new TATBPopupWindow(this);
        FAddAndRemovePopup->CreateItems();
        FAddAndRemovePopup->SetVazToolBar(W ? W->VazToolBar() : nullptr);
        FAddAndRemovePopup->OnHide = [this](TObject*) { AddRemoveListHidden(); };
        FAddAndRemovePopup->OnDeActivateHide = [this](TObject*) { AddRemoveListDeactivated(); };
    }
    TATBMenuItem* Root = FAddAndRemovePopup->Items();
    Root->Clear();
    TATBPopupPanel* List = FAddAndRemovePopup->PopupPanel();
    List->SetShowIconBar(true);
    if (TVazCustomToolBar* T = FAddAndRemovePopup->VazToolBar()) {
        List->SetVazMenuStyler(T->CurrentToolBarStyler()->CurrentVazMenuStyler());
        TATBMenuItem* Bar = Root->Add();
        Bar->SetCaption(T->Caption());
        for (Integer I = 0; I < T->ToolBarControlCount(); ++I) {
            TControl* C = T->GetToolBarControls(I);
            if (IsSeparator(C)) continue;
            TATBMenuItem* Item = Bar->Add();
            Item->SetAutoCheck(true);
            Item->SetChecked(C->Visible());
            Item->SetObjects(C);
            Item->SetCaption(EntryCaption(C));
        }
    }
    List->ArrangeItems();
    FAddAndRemovePopup->SetWindowSize();
    if (W) W->SetHideOnDeActivate(false);
    const TRect& E = FAddAndRemoveBtn.FBRect;
    const TPoint P = PlacePopupInWorkArea(ClientToScreen({E.Right, E.Top}), FAddAndRemovePopup->Width(),
                                          FAddAndRemovePopup->Height(), ClientToScreen({E.Left, E.Top}).X);
    FAddAndRemovePopup->SetBounds(P.X, P.Y, FAddAndRemovePopup->Width(), FAddAndRemovePopup->Height());
    FAddAndRemovePopup->Show();
}

void TControlSelectorPanel::AddRemoveListHidden() {
    if (TOptionSelectorWindow* W = Window()) W->SetHideOnDeActivate(true);
    FAddAndRemoveBtn.Down = false;
    Invalidate();
}

void TControlSelectorPanel::AddRemoveListDeactivated() {
    if (TOptionSelectorWindow* W = Window()) W->Hide();
    FAddAndRemoveBtn.Hot = FAddAndRemoveBtn.Down = false;
}

void TControlSelectorPanel::CloseAddRemoveList() {
    if (!FAddAndRemovePopup || !FAddAndRemovePopup->Visible()) return;
    FAddAndRemovePopup->PopupPanel()->ResetHotItem();
    FAddAndRemovePopup->Hide();
}

// ---------------------------------------------------------------------------------------------
// The options entry

// The option menu, modal, beside the entry (to its left when it would pass the monitor's edge),
// or the "Customize" entry when the toolbar has a customizer instead.
void TControlSelectorPanel::OpenOptions() {
    if (!VazToolBar() || !ShowOptionsBtn()) return;
    TOptionSelectorWindow* W = Window();
    if (FShowAddAndRemoveBtn) CloseAddRemoveList();
    const Integer Width = FOptionsMenu ? OptionsMenuWidth() : OpenCustomizeWindow();
    const TRect& E = FOptionsBtn.FBRect;
    TPoint P = ClientToScreen({E.Right + 3, E.Top});
    TMonitor* Monitor = Screen->MonitorFromPoint(P);
    if (P.X + Width > (Monitor ? Monitor->BoundsRect().Right : Screen->Width())) P = ClientToScreen({E.Left - Width, E.Top});
    if (W) W->SetHideOnDeActivate(false);
    if (FOptionsMenu) {
        FTimer->SetEnabled(FShowAddAndRemoveBtn);
        FOptionsMenu->Popup(P.X, P.Y);
        FOptionsBtn.Hot = FOptionsBtn.Down = false;
        FTimer->SetEnabled(false);
        POINT Cursor;
        GetCursorPos(&Cursor);
        if (W && !(FShowAddAndRemoveBtn && Contains(FAddAndRemoveBtn.FBRect, ScreenToClient(Cursor)))) W->Hide();
    } else {
        FCustomizeOptionWindow->SetBounds(P.X, P.Y, FCustomizeOptionWindow->Width(), FCustomizeOptionWindow->Height());
        FCustomizeOptionWindow->Show();
    }
    if (W) W->SetHideOnDeActivate(true);
    Invalidate();
}

// The width the menu measures for its widest top-level item.
Integer TControlSelectorPanel::OptionsMenuWidth() {
    TMenuItem* Items = FOptionsMenu->Items();
    TMenuItem* Widest = nullptr;
    Integer Width = 0;
    for (Integer I = 0; I < Items->Count(); ++I)
        if (const Integer W = Canvas()->TextWidth(Items->Items(I)->Caption()); !Widest || W > Width)
            Widest = Items->Items(I), Width = W;
    if (!Widest) return Width;
    MEASUREITEMSTRUCT Measure;
    Measure.CtlType = ODT_MENU;
    Measure.itemID = Widest->Command();
    Measure.itemWidth = Measure.itemHeight = 10;
    SendMessage(PopupListWindow(), WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&Measure));
    return Integer(Measure.itemWidth);
}

// While the option menu is open: the pointer on the add-or-remove entry clicks there, which
// closes the menu and keeps the drop-down open for the list.
void TControlSelectorPanel::ForwardClick() {
    POINT Cursor;
    GetCursorPos(&Cursor);
    const TPoint P = ScreenToClient(Cursor);
    if (!Contains(FAddAndRemoveBtn.FBRect, P)) return;
    FTimer->SetEnabled(false);
    PostMessage(Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(P.X, P.Y));
    PostMessage(Handle(), WM_LBUTTONUP, MK_LBUTTON, MAKELPARAM(P.X, P.Y));
}

// ---------------------------------------------------------------------------------------------
// The "Customize" entry

// Made on first use, sized to the entry; its width.
Integer TControlSelectorPanel::OpenCustomizeWindow() {
    if (!FCustomizeOptionWindow) {
        FCustomizeOptionWindow = new TOptionSelectorWindow(this);
        FCustomizeOptionWindow->SetVazToolBar(VazToolBar());
        FCustomizeOptionWindow->SetBounds(0, 0, 100, 40);
        FCustomizeOptionWindow->OnHide = [this](TObject*) {
            if (!FInternalHiding && Window()) Window()->Hide();
        };
        FCustomizeOptionPanel = new TCustomizeOption(FCustomizeOptionWindow);
        FCustomizeOptionPanel->SetParent(FCustomizeOptionWindow);
        FCustomizeOptionWindow->SetOptionsPanel(FCustomizeOptionPanel);
    }
    FCustomizeOptionPanel->SetVazToolBar(VazToolBar());
    FCustomizeOptionPanel->SetCustomizeText(FCustomizer->DialogSettings()->Customize() + " " + VazToolBar()->Caption());
    FCustomizeOptionPanel->MeasureEntry();
    FCustomizeOptionWindow->SetWindowSize();
    return FCustomizeOptionWindow->Width();
}

void TCustomizeOption::MeasureEntry() {
    Canvas()->Font()->Assign(Font());
    SetBounds(0, 0, Canvas()->TextWidth(FCustomizeText) + 2 * FMarginX + 12, 25);
}

void TCustomizeOption::SetState(bool Hot) {
    FHot = FDown = Hot;
    Invalidate();
}

void TCustomizeOption::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    TOptionSelectorPanel::MouseMove(Shift, X, Y);
    const bool Over = Contains(InnerBox(), TPoint{X, Y});
    if (Over && !FHot && !Shift.Contains(TShiftStateItem::ssLeft)) SetState(true);
    else if (!Over && FHot) SetState(false);
}

void TCustomizeOption::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TOptionSelectorPanel::MouseDown(Button, Shift, X, Y);
    if (!FDown && Contains(InnerBox(), TPoint{X, Y})) SetState(true);
}

void TCustomizeOption::MouseLeave() {
    TOptionSelectorPanel::MouseLeave();
    if (FHot || FDown) SetState(false);
}

// The drop-down hides before the customizer opens.
void TCustomizeOption::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TOptionSelectorPanel::MouseUp(Button, Shift, X, Y);
    if (!FDown || !Contains(InnerBox(), TPoint{X, Y})) return;
    SetState(false);
    if (auto* W = dynamic_cast<TOptionSelectorWindow*>(Owner())) W->Hide();
    if (VazToolBar()) VazToolBar()->ShowCustomizer();
}

void TCustomizeOption::Paint() {
    TOptionSelectorPanel::Paint();
    TVazCustomToolBar* T = VazToolBar();
    if (!T) return;
    TCustomVazToolBarStyler* S = T->CurrentToolBarStyler();
    TRootItem* Root = T->Menu() && S->VazMenuStyler() ? S->CurrentVazMenuStyler()->RootItem() : nullptr;
    VazToolBar::TButtonAppearance* Look = S->ButtonAppearance();
    TColor Text;
    const TRect Box = InnerBox();
    if (FDown) {
        if (Root) FillEntry(Box, Root->SelectedColor(), Root->SelectedColorTo()), Text = Root->SelectedTextColor();
        else FillEntry(Box, Look->ColorDown(), Look->ColorDownTo()), Text = Look->CaptionTextColorDown();
    } else if (FHot) {
        if (Root) FillEntry(Box, Root->HoverColor(), Root->HoverColorTo()), Text = Root->HoverTextColor();
        else FillEntry(Box, Look->ColorHot(), Look->ColorHotTo()), Text = Look->CaptionTextColorHot();
    } else {
        Text = Root ? Root->SelectedTextColor() : Look->CaptionTextColor();
    }
    TCanvas* C = Canvas();
    C->Font()->Assign(Font());
    C->Font()->SetColor(Text);
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    TRect Caption{Box.Left + 4, Box.Top, Box.Right - 4, Box.Bottom};
    C->TextRect(Caption, FCustomizeText, {TTextFormats::tfSingleLine, TTextFormats::tfCenter, TTextFormats::tfVerticalCenter});
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
}

// ---------------------------------------------------------------------------------------------
// Window

void TOptionSelectorWindow::SetWindowSize() {
    if (!FOptionsPanel) return;
    SetBounds(Left(), Top(), FOptionsPanel->Width(), FOptionsPanel->GetVisibleHeight());
}

// Activated while hidden, it hands the focus to its toolbar. Esc closes it.
void TOptionSelectorWindow::Dispatch(TMessage& Message) {
    if (Message.Msg == CM_DIALOGKEY && Message.WParam == VK_ESCAPE && Visible()) {
        Hide();
        Message.Result = 1;
        return;
    }
    TToolBarPopupForm::Dispatch(Message);
    if (Message.Msg == WM_ACTIVATE && LOWORD(Message.WParam) != WA_INACTIVE && FOptionsPanel && !Visible() && VazToolBar() &&
        VazToolBar()->HandleAllocated())
        ::SetFocus(VazToolBar()->Handle());
}

void TOptionSelectorWindow::DoHide() {
    TToolBarPopupForm::DoHide();
    if (FOptionsPanel) FOptionsPanel->HidePanel();
}
