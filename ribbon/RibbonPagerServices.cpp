// The ribbon pager's help and MDI buttons, form hook, quick access toolbar placement and state.
#include "ribbon/RibbonPager.h"

#include "platform/rtl/IniSectionFile.h"
#include "ribbon/RibbonForm.h"
#include "ribbon/RibbonPictures.h"
#include "toolbarlook/VazToolBarDraw.h"
#include "toolbarlook/VazToolBarEnvironment.h"
#include "toolbarlook/VazToolBarMessages.h"

namespace {

constexpr TRect NoRect{-1, -1, -1, -1};

// The MDI frame hook: one pager per process repaints with its frame form.
TVazToolBarPager* MDIHookPager = nullptr;
HWND MDIHookWindow = nullptr;
constexpr UINT_PTR MDIHookId = 0x4D44;

LRESULT MDIFrameWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, UINT_PTR, DWORD_PTR) {
    if (Msg == WM_WINDOWPOSCHANGED && MDIHookPager) MDIHookPager->Invalidate();
    return DefSubclassProc(Wnd, Msg, WParam, LParam);
}

bool Maximized(TCustomForm* Form) { return Form && Form->WindowState() == TWindowState::wsMaximized; }

// An INI file may hold far more than the ribbon's state: only its section is read.
std::unique_ptr<TCustomIniFile> OpenStateToRead(const TPersistence& Persistence) {
    if (Persistence.Location() != TPersistenceLocation::plIniFile) return Persistence.OpenHeld();
    return std::make_unique<TIniSectionFile>(TPersistence::IniFileName(Persistence.Key()), Persistence.Section());
}

bool Inside(const TRect& R, Integer X, Integer Y) {
    const RECT Rc{R.Left, R.Top, R.Right, R.Bottom};
    return PtInRect(&Rc, POINT{X, Y});
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Buttons of the tab row

TVazGlowButton* TVazToolBarPager::MakeTabRowButton(const TNotifyEvent& Click) {
    auto* Button = new TVazGlowButton(this);
    Button->SetParent(this);
    Button->SetCaption("");
    Button->SetTransparent(true);
    Button->OnClick = Click;
    return Button;
}

void TVazToolBarPager::StyleTabRowButton(TVazGlowButton* Button) {
    if (FItones && FGlowButtonAppearance) ApplyFlatButtonAppearance(Button);
    else Button->Appearance()->Assign(FCurrentToolBarStyler->GlowButtonAppearance());
}

// ---------------------------------------------------------------------------------------------
// Help button

void TVazToolBarPager::SetShowHelpButton(bool Value) {
    if (Value == FShowHelpButton) return;
    FShowHelpButton = Value;
    UpdateHelpButton();
    if (FShowExpandCollapsButton) BuildExpandCollapseButton();
}

void TVazToolBarPager::SetHelpButtonPicture(TGDIPPicture* Value) {
    FHelpButtonPicture->Assign(Value);
    UpdateHelpButton();
}

void TVazToolBarPager::UpdateHelpButton() {
    if (!FShowHelpButton) {
        delete std::exchange(FHelpBtn, nullptr);
        return;
    }
    if (!FHelpBtn) {
        FHelpBtn = MakeTabRowButton([this](TObject* Sender) { HelpButtonClick(Sender); });
        FHelpBtn->SetHint(FHints->HelpBtnHint());
        FHelpBtn->SetShowHint(!FHints->HelpBtnHint().empty());
        FUpdateHelpButtonRes = true;
    }
    if (FHelpButtonPicture->Empty()) {
        const bool Flat = (GetScenicRibbonFlag() && IsGlassActive(false)) || FGroupStyle != TGroupStyle::gsClassic;
        LoadBitmapPicture(FHelpBtn->Picture(), Flat ? "ATBHELP_BTN2" : "ATBHELP_BTN", TabRowPictureScale());
    } else {
        FHelpBtn->Picture()->Assign(FHelpButtonPicture.get());
    }
    StyleTabRowButton(FHelpBtn);
    FHelpBtn->SetBoundsRect(GetHelpButtonRect());
    FHelpBtn->BringToFront();
}

TRect TVazToolBarPager::GetHelpButtonRect() {
    if (!FShowHelpButton) return NoRect;
    return TabRowButtonRect(MDIButtonsShown() ? MDIButtonsLeft() - 2 : GetTabsArea().Right - (GetBorderIndent() + 2));
}

// A square of 20 pixels (scaled) centred in the tab row, ending at Right.
TRect TVazToolBarPager::TabRowButtonRect(Integer Right) {
    const Integer S = Integer(Round(20 * ToolBarDPIScale));
    const TRect Tabs = GetTabsArea();
    const Integer Top = Tabs.Top + (Tabs.Height() - S) / 2 + 1;
    return {Right - S, Top, Right, Top + S};
}

void TVazToolBarPager::HelpButtonClick(TObject*) {
    if (OnHelpClick) OnHelpClick(this);
}

// ---------------------------------------------------------------------------------------------
// MDI buttons

bool TVazToolBarPager::MDIButtonsShown() const { return FMDIButtonsVisible && FAutoMDIButtons; }

// The left edge of the MDI buttons of the pager that holds the frame hook.
Integer TVazToolBarPager::MDIButtonsLeft() {
    TVazToolBarPager* Pager = MDIHookPager ? MDIHookPager : this;
    return Pager->GetMDIButtonsRect().Left;
}

void TVazToolBarPager::SetAutoMDIButtons(bool Value) {
    if (Value == FAutoMDIButtons) return;
    FAutoMDIButtons = Value;
    if (Designing() || Loading()) return;
    TCustomForm* Form = ParentForm();
    if (Value) {
        if (Form && Form->HandleAllocated() && MDIHookWindow != Form->Handle()) {
            RemoveMDIFrameHook();
            MDIHookPager = this;
            MDIHookWindow = Form->Handle();
            FMDIChildForm = nullptr;
            SetWindowSubclass(MDIHookWindow, MDIFrameWndProc, MDIHookId, 0);
        }
    } else if (MDIHookPager == this) {
        FMDIChildForm = nullptr;
        if (Form && Form->HandleAllocated()) SetWindowRgn(Form->Handle(), nullptr, TRUE);
        RemoveMDIFrameHook();
        Invalidate();
    }
    UpdateMDIButtons(true);
}

void TVazToolBarPager::RemoveMDIFrameHook() {
    if (!MDIHookWindow) return;
    if (IsWindow(MDIHookWindow)) RemoveWindowSubclass(MDIHookWindow, MDIFrameWndProc, MDIHookId);
    MDIHookWindow = nullptr;
    MDIHookPager = nullptr;
}

void TVazToolBarPager::UpdateMDIButtonsVisibility() {
    TCustomForm* Form = ParentForm();
    FMDIChildForm = FAutoMDIButtons && Form ? Form->ActiveMDIChild() : nullptr;
    const bool Show = FAutoMDIButtons && Maximized(FMDIChildForm);
    if (Show == FMDIButtonsVisible) return;
    FMDIButtonsVisible = Show;
    UpdateMDIButtons(true);
    UpdateHelpButton();
    BuildExpandCollapseButton();
}

TRect TVazToolBarPager::GetMDIButtonsRect() {
    if (!MDIButtonsShown()) return NoRect;
    const TRect Base = FTabScroller->Visible() ? GetScrollerRect() : GetTabsRect();
    const Integer Left = Base.Right + 2;
    return {Left, Base.Top, Left + (FMDIButtonsWidth + FMDIButtonsSpace) * 3, Base.Bottom};
}

void TVazToolBarPager::UpdateMDIButtons(bool CreateGlyphs) {
    if (Designing()) return;
    TCustomForm* Form = ParentForm();
    TForm* Child = Form ? Form->ActiveMDIChild() : nullptr;
    if (!MDIButtonsShown() || !Form || Form->BorderIcons().Empty() || (Child && !Maximized(Child))) {
        for (TVazGlowButton* Button : {FMDICloseBtn, FMDIMinBtn, FMDIMaxBtn})
            if (Button) Button->Hide();
        return;
    }
    const auto Make = [this](TVazGlowButton*& Button, void (TVazToolBarPager::*Click)(TObject*), const String& Hint) {
        if (!Button) {
            Button = MakeTabRowButton([this, Click](TObject* Sender) { (this->*Click)(Sender); });
            Button->SetBounds(0, 0, FMDIButtonsWidth, FMDIButtonsWidth);
            Button->SetHint(Hint);
            Button->SetShowHint(!Hint.empty());
        }
        StyleTabRowButton(Button);
    };
    Make(FMDICloseBtn, &TVazToolBarPager::MDICloseClick, FHints->MDICloseBtnHint());
    Make(FMDIMinBtn, &TVazToolBarPager::MDIMinimizeClick, FHints->MDIMinimizeBtnHint());
    Make(FMDIMaxBtn, &TVazToolBarPager::MDIRestoreClick, FHints->MDIMaximizeBtnHint());

    const TRect R = GetMDIButtonsRect();
    const Integer Top = R.Top + (R.Height() - FMDICloseBtn->Height()) / 2 - 4;
    FMDIMinBtn->SetBounds(R.Left, Top, FMDIButtonsWidth, FMDIButtonsWidth);
    FMDIMaxBtn->SetBounds(FMDIMinBtn->Left() + FMDIButtonsWidth + FMDIButtonsSpace, Top, FMDIButtonsWidth, FMDIButtonsWidth);
    FMDICloseBtn->SetBounds(FMDIMaxBtn->Left() + FMDIButtonsWidth + FMDIButtonsSpace, Top, FMDIButtonsWidth, FMDIButtonsWidth);

    if (CreateGlyphs && FCurrentToolBarStyler) {
        if (GetScenicRibbonFlag() && IsGlassActive(true)) {
            LoadBitmapPicture(FMDICloseBtn->Picture(), "ATBECCLOSE");
            LoadBitmapPicture(FMDIMaxBtn->Picture(), "ATBECMAX");
            LoadBitmapPicture(FMDIMinBtn->Picture(), "ATBECMIN");
        } else {
            const TColor Ink = FCurrentToolBarStyler->PagerCaption()->TextColor();
            const Integer S = FMDIButtonsWidth;
            DrawGlyphPicture(FMDICloseBtn->Picture(), S, [Ink](TCanvas* C, const TRect& G) { DrawCloseGlyph(C, G, Ink, 2); });
            if (Child) DrawGlyphPicture(FMDIMaxBtn->Picture(), S, [Ink](TCanvas* C, const TRect& G) { DrawRestoreGlyph(C, G, Ink, false); });
            DrawGlyphPicture(FMDIMinBtn->Picture(), S, [Ink](TCanvas* C, const TRect& G) { DrawMinimizeGlyph(C, G, Ink, false); });
        }
    }
    const TBorderIcons Icons = Child ? Child->BorderIcons() : TBorderIcons{};
    FMDICloseBtn->SetEnabled(Icons.Contains(TBorderIcon::biSystemMenu));
    FMDIMinBtn->SetEnabled(Icons.Contains(TBorderIcon::biMinimize));
    FMDIMaxBtn->SetEnabled(Icons.Contains(TBorderIcon::biMaximize));
    for (TVazGlowButton* Button : {FMDICloseBtn, FMDIMinBtn, FMDIMaxBtn}) {
        Button->Show();
        Button->BringToFront();
    }
}

// The active child, when the MDI buttons act on it.
TForm* TVazToolBarPager::MaximizedMDIChild() {
    TCustomForm* Form = ParentForm();
    FMDIChildForm = Form ? Form->ActiveMDIChild() : nullptr;
    return FAutoMDIButtons && Maximized(FMDIChildForm) && FMDIButtonsVisible ? static_cast<TForm*>(FMDIChildForm) : nullptr;
}

void TVazToolBarPager::MDICloseClick(TObject*) {
    if (TForm* Child = MaximizedMDIChild()) {
        Child->Close();
        UpdateMDIButtons(true);
    }
}

void TVazToolBarPager::MDIRestoreClick(TObject*) {
    TForm* Child = MaximizedMDIChild();
    if (!Child || !Child->BorderIcons().Contains(TBorderIcon::biMaximize)) return;
    Child->SetWindowState(TWindowState::wsNormal);
    UpdateMDIButtons(true);
}

void TVazToolBarPager::MDIMinimizeClick(TObject*) {
    TForm* Child = MaximizedMDIChild();
    if (Child && Child->BorderIcons().Contains(TBorderIcon::biMinimize)) Child->SetWindowState(TWindowState::wsMinimized);
}

// ---------------------------------------------------------------------------------------------
// The parent form's window procedure

bool TVazToolBarPager::SubclassForm() {
    TCustomForm* Form = GetParentForm(this);
    if (!Form) return false;
    bool Result = false;
    Integer Pagers = 0;
    for (Integer I = 0; I < Form->ComponentCount(); ++I) {
        TComponent* C = Form->Components(I);
        if (C->Name() == Name() + "1") Result = true;
        if (dynamic_cast<TVazToolBarPager*>(C)) ++Pagers;
    }
    if (!FSubclassed && Pagers == 1) {
        FFormWndProc = Form->WindowProc();
        Form->SetWindowProc([this](TMessage& Message) { FormWndProc(Message); });
        FSubclassed = true;
    }
    return Result;
}

void TVazToolBarPager::FormWndProc(TMessage& Message) {
    if (Message.Msg == CM_MOUSEWHEEL && FEnableWheel && FExpanded && WheelSwitchesPages()) {
        if (GET_WHEEL_DELTA_WPARAM(Message.WParam) <= 0) NextActivePage();
        else PrevActivePage();
        Message.Result = 1;
        return;
    }
    const TWndMethod Previous = FFormWndProc;  // the form may be unhooked while it handles the message
    Previous(Message);
    switch (Message.Msg) {
        case WM_SYSCOMMAND:
            if ((Message.WParam & 0xFFF0) != SC_MAXIMIZE && (Message.WParam & 0xFFF0) != SC_MINIMIZE) break;
            [[fallthrough]];
        case WM_SIZE: case WM_LBUTTONDOWN: case WM_MOVING:
            HideShortCutHint();
            break;
        case WM_ACTIVATE:  // inactive, and no window of ours is activated: another program's is
            if (LOWORD(Message.WParam) == WA_INACTIVE && !Message.LParam) KeyboardLeft();
            break;
    }
    if (Message.Msg == WM_WINDOWPOSCHANGED || Message.Msg == WM_SIZE)
        for (Integer I = 0; I < ControlCount(); ++I)
            if (auto* Style = dynamic_cast<IWinStyle*>(Controls(I))) Style->UpdateMenuPosition();
}

// The wheel over the pager switches pages while the focus is elsewhere.
bool TVazToolBarPager::WheelSwitchesPages() {
    if (!HandleAllocated()) return false;
    POINT P;
    if (!GetCursorPos(&P)) return false;
    const TPoint C = ScreenToClient(TPoint{P.X, P.Y});
    if (!Inside(ClientRect(), C.X, C.Y) || PagerContainsFocus(this)) return false;
    return !(FNonActiveMouseWheelOnFocus && GetFocus() == Handle());
}

void TVazToolBarPager::PrevActivePage() {
    for (Integer I = FActivePageIndex - 1; I >= 0; --I)
        if (FVazPages[I]->TabEnabled() && FVazPages[I]->TabVisible()) {
            SetActivePageIndex(I);
            return;
        }
}

void TVazToolBarPager::NextActivePage() {
    for (Integer I = FActivePageIndex + 1; I < VazPageCount(); ++I)
        if (FVazPages[I]->TabEnabled() && FVazPages[I]->TabVisible()) {
            SetActivePageIndex(I);
            return;
        }
}

void TVazToolBarPager::CreateWnd() {
    FRegionSet = false;
    if (ComponentState().Contains(TComponentStateItem::csDestroying)) return;
    TCustomRibbonPager::CreateWnd();
    if (Designing()) return;
    TakeDPIScale();
    UpdateGlassRegion();
    if (!Loading()) {
        UnsubclassForm();
        SubclassForm();
    }
}

// ---------------------------------------------------------------------------------------------
// Double clicks on the tabs and the caption

void TVazToolBarPager::WMLButtonDblClk(TMessage& Message) {
    TCustomRibbonPager::Dispatch(Message);
    const Integer X = GET_X_LPARAM(Message.LParam), Y = GET_Y_LPARAM(Message.LParam);
    if (Inside(GetTabsArea(), X, Y))
        if (const Integer Tab = TabAtPos(X, Y); Tab >= 0 && OnTabDblClick) OnTabDblClick(this, Tab);
    TCustomForm* Form = ParentForm();
    if (!Form || !FCaptionButtons.Contains(TCaptionButton::cbMaximize) || !Inside(GetCaptionRect(), X, Y)) return;
    Form->SetWindowState(Form->WindowState() == TWindowState::wsNormal ? TWindowState::wsMaximized : TWindowState::wsNormal);
    UpdateCaptionButtons(true);
}

// ---------------------------------------------------------------------------------------------
// Pictures, fitting, updates

void TVazToolBarPager::OptionPictureChanged(TObject*) {
    Invalidate();
    if (TVazPage* Page = ActivePage()) {
        Page->Invalidate();
        for (TVazCustomToolBar* T : Page->VazToolBars()) T->Invalidate();
    }
}

void TVazToolBarPager::SetAutoCompactToolBars(bool Value) {
    if (Value == FAutoCompactToolBars) return;
    FAutoCompactToolBars = Value;
    if (!Value) return;
    for (TVazPage* Page : FVazPages) {
        Page->PositionToolBars();
        Page->UpdateAllToolBars();
    }
}

void TVazToolBarPager::UpdateQAT() { UpdatePagerLayout(); }

void TVazToolBarPager::UpdateQATLayout() {
    if (!FQuickAccessToolBar) return;
    FQuickAccessToolBar->UpdateAppIcon();
    FQuickAccessToolBar->FullReLayout();
}

void TVazToolBarPager::UpdateQATGlass() {
    if (FQuickAccessToolBar) FQuickAccessToolBar->SetIsAeroVista(FIsAeroVista);
}

// ---------------------------------------------------------------------------------------------
// The quick access toolbar below the ribbon

bool TVazToolBarPager::ShowQATBelow() const {
    return FQuickAccessToolBar && FQuickAccessToolBar->FullSize() && FQuickAccessToolBar->Visible();
}

void TVazToolBarPager::SetShowQATBelow(bool Value) {
    if (!FQuickAccessToolBar || Value == ShowQATBelow()) return;
    if (FQuickAccessToolBar->Visible()) SetHeight(Height() + (Value ? 1 : -1) * GetQATBelowHeight());
    FQuickAccessToolBar->SetFullSize(Value);
    UpdateAllPageBounds();
    if (IsGlassActive(false))
        if (TWinControl* P = Parent()) {
            P->SetWidth(P->Width() - 1);
            P->SetWidth(P->Width() + 1);
        }
}

Integer TVazToolBarPager::GetQATBelowHeight() {
    if (dynamic_cast<TVazToolBarForm*>(Parent())) return ScaledPageCaptionHeight - 2;
    return FQuickAccessToolBar ? FQuickAccessToolBar->Height() : 32;
}

void TVazToolBarPager::UpdateQATBelowHeight() {
    if (!FQuickAccessToolBar || !FQuickAccessToolBar->FullSize()) return;
    SetHeight(Height() + (FQuickAccessToolBar->Visible() ? 1 : -1) * GetQATBelowHeight());
}

// ---------------------------------------------------------------------------------------------
// State

void TVazToolBarPager::SaveState() {
    if (!FPersistence->Enabled() || !FPersistence->CanStore() || FDesignTime) return;
    const std::unique_ptr<TCustomIniFile> Ini = FPersistence->OpenHeld();
    Ini->WriteInteger(FPersistence->Section(), "Minimized", FExpanded ? 0 : 1);
    Ini->WriteInteger(FPersistence->Section(), "ShowQATBelow", ShowQATBelow() ? 1 : 0);
    Ini->UpdateFile();
}

// Read in one read, as it is saved in one write. A store that cannot be read leaves the ribbon as
// it is.
void TVazToolBarPager::LoadState() {
    if (!FPersistence->Enabled() || !FPersistence->CanStore() || FDesignTime) return;
    Integer Minimized = 0, Below = 0;
    try {
        const std::unique_ptr<TCustomIniFile> Ini = OpenStateToRead(*FPersistence);
        Minimized = Ini->ReadInteger(FPersistence->Section(), "Minimized", FExpanded ? 0 : 1);
        Below = Ini->ReadInteger(FPersistence->Section(), "ShowQATBelow", ShowQATBelow() ? 1 : 0);
    } catch (const Exception&) {
        return;
    }
    if (Minimized > 0) Collaps();
    if (Below > 0) SetShowQATBelow(true);
}
