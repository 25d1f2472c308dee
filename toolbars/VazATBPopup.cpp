#include "toolbars/VazATBPopup.h"

#include <algorithm>

#include "platform/forms/ActnList.h"
#include "platform/forms/ImgList.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "toolbarlook/VazMenuUtil.h"
#include "toolbarlook/VazMenus.h"
#include "toolbarlook/VazToolBarDraw.h"
#include "toolbars/VazToolBarButtons.h"

TPoint PlacePopupInWorkArea(TPoint P, Integer Width, Integer Height, Integer LeftEdge) {
    RECT Work{};
    SystemParametersInfo(SPI_GETWORKAREA, 0, &Work, 0);
    if (P.Y + Height + 2 > Work.Bottom) P.Y = Work.Bottom - Height - 2;
    if (P.X + Width > Work.Right) P.X = LeftEdge - Width;
    return P;
}

// ---------------------------------------------------------------------------------------------
// The pop-up form

TToolBarPopupForm::TToolBarPopupForm(TComponent* AOwner) : TCustomForm(AOwner), FOwner(AOwner) {
    SetBorderIcons({});
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetCtl3D(false);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poDesigned);
    SetBounds(0, 0, 10, 10);
    FHideTimer = new TTimer(this);
    FHideTimer->SetEnabled(false);
    FHideTimer->SetInterval(1);
    FHideTimer->OnTimer = [this](TObject*) { HideTimerExpired(); };
}

// Owned by the owner's top-level window, so it stays above it; the framework parent stays unset
// so that no toolbar takes the window for one of its items.
void TToolBarPopupForm::CreateParams(TCreateParams& Params) {
    TCustomForm::CreateParams(Params);
    Params.Style = (Params.Style & ~WS_CHILD) | WS_POPUP;
    Params.WindowClass.style |= CS_DROPSHADOW;
    if (auto* Owner = dynamic_cast<TWinControl*>(FOwner); Owner && Owner->HandleAllocated())
        Params.WndParent = GetAncestor(Owner->Handle(), GA_ROOT);
}

HWND TToolBarPopupForm::GetTopParentWindow() {
    TWinControl* From = FVazToolBar ? FVazToolBar : dynamic_cast<TWinControl*>(FOwner);
    if (!From || !From->HandleAllocated()) return nullptr;
    HWND Top = nullptr;
    for (HWND W = GetParent(From->Handle()); W; W = GetParent(W)) Top = W;
    return Top;
}

void TToolBarPopupForm::HideTimerExpired() {
    FHideTimer->SetEnabled(false);
    Hide();
}

void TToolBarPopupForm::Dispatch(TMessage& Message) {
    if (Message.Msg == WM_NCHITTEST) {
        const TPoint P = ScreenToClient(TPoint{GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)});
        Message.Result = P.X > Width() - 10 && P.Y > Height() - 10 ? HTBOTTOMRIGHT : HTNOWHERE;
        return;
    }
    TCustomForm::Dispatch(Message);
    if (Message.Msg != WM_ACTIVATE) return;
    if (LOWORD(Message.WParam) == WA_INACTIVE) {
        // Hidden from the timer, not from inside the activation change.
        if (FHideOnDeActivate && Visible()) FHideTimer->SetEnabled(true);
        return;
    }
    TWinControl* Panel = FocusPanel();
    if (!Panel || !Visible()) return;
    ::SetFocus(Panel->Handle());
    // The form behind keeps its active caption.
    if (HWND Top = GetTopParentWindow()) SendMessage(Top, WM_NCACTIVATE, 1, 0);
}

// ---------------------------------------------------------------------------------------------
// Entries

TATBMenuItem* TATBMenuItem::Add() {
    auto& Item = FItems.emplace_back(std::make_unique<TATBMenuItem>());
    Item->FParentItem = this;
    return Item.get();
}

TATBMenuItem* TATBMenuItem::GetItem(Integer Index) const {
    if (Index < 0 || Index >= Count()) throw EListError("List index out of bounds (" + IntToStr(Index) + ")");
    return FItems[size_t(Index)].get();
}

void TATBMenuItem::RemoveItem(Integer ItemIndex) {
    GetItem(ItemIndex);
    FItems.erase(FItems.begin() + ItemIndex);
}

// ---------------------------------------------------------------------------------------------
// Panels

TToolBarPopupPanel::TToolBarPopupPanel(TComponent* AOwner, Integer Margin)
    : TCustomPanel(AOwner), FMarginX(Margin), FMarginY(Margin) {
    SetBevelOuter(TBevelCut::bvNone);
    SetBevelWidth(1);
    SetColor(TColor(0xF7F8F9));
}

void TToolBarPopupPanel::Paint() {
    TCustomPanel::Paint();
    TCanvas* C = Canvas();
    const TRect R{0, 0, Width(), Height()};
    if (FColorTo != clNone)
        VazToolBar::DrawGradientRect(C, Color(), FColorTo, 40, R, FGradientDirection == VazToolBar::TGradientDirection::gdHorizontal);
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    C->Pen()->SetColor(FWindowBorderColor);
    C->Rectangle(R);
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
}

namespace {

bool HasImage(TObject* Object) {
    auto* Control = dynamic_cast<TControl*>(Object);
    if (!Control) return false;
    if (auto* Button = dynamic_cast<TVazCustomToolBarButton*>(Control))
        return Button->ImageIndex() >= 0 || !Button->Glyph()->Empty();
    if (auto* Glow = dynamic_cast<TVazCustomGlowButton*>(Control)) {
        if (Glow->ImageIndex() >= 0 || !Glow->Picture()->Empty()) return true;
        auto* Action = dynamic_cast<TCustomAction*>(Glow->Action());
        return Action && Action->ActionList() && Action->ImageIndex() >= 0;
    }
    return false;
}

// Centred in R when it fits, else stretched into it.
void DrawFitted(TCanvas* C, const TRect& R, TGraphic* Graphic, Integer Width, Integer Height) {
    if (Width <= R.Width() && Height <= R.Height())
        C->Draw(R.Left + (R.Width() - Width) / 2, R.Top + (R.Height() - Height) / 2, Graphic);
    else
        C->StretchDraw(R, Graphic);
}

}  // namespace

TATBPopupPanel::TATBPopupPanel(TComponent* AOwner)
    : TATBCustomPopupPanel(AOwner), FItemHeight(Integer(Round(24 * ToolBarDPIScale))) {}

TATBPopupWindow* TATBPopupPanel::Window() const { return dynamic_cast<TATBPopupWindow*>(Parent()); }

TATBMenuItem* TATBPopupPanel::Entry(Integer Index) const {
    return Index >= 0 && Index < EntryCount() ? FItems->GetItem(Index) : nullptr;
}

void TATBPopupPanel::SetItems(TATBMenuItem* Value) {
    FItems = Value;
    ArrangeItems();
}

void TATBPopupPanel::ArrangeItems() {
    TCanvas* C = Canvas();
    C->Font()->Assign(Font());
    Integer W = 0;
    for (Integer I = 0; I < EntryCount(); ++I) {
        TATBMenuItem* Item = Entry(I);
        W = std::max(W, C->TextWidth(Item->Caption()) + 7 + (Item->HasChildren() ? 30 : 0));
        if (!FShowImageBar && HasImage(Item->Objects())) FShowImageBar = true;
    }
    if (FVazMenuStyler && FShowIconBar) W += FVazMenuStyler->IconBar()->Size();
    if (FShowImageBar) W += FImageBarSize;
    W = std::max(W, 70);
    Integer Y = FMarginY;
    for (Integer I = 0; I < EntryCount(); ++I) {
        Entry(I)->FBoundRect = TRect{FMarginX, Y, FMarginX + W, Y + FItemHeight};
        Y += FItemHeight + FMarginY;
    }
    SetBounds(Left(), Top(), W + 2 * FMarginX, Y);
}

Integer TATBPopupPanel::IndexOfItemAt(Integer X, Integer Y) const {
    for (Integer I = 0; I < EntryCount(); ++I) {
        const TRect& R = Entry(I)->FBoundRect;
        if (X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom) return I;
    }
    return -1;
}

void TATBPopupPanel::SetHotItem(Integer Value) {
    if (Value == FHotItem) return;
    if (FHotItem >= 0) {
        HideItemPopup();
        InvalidateItem(std::exchange(FHotItem, -1));
    }
    FHotItem = Value;
    if (Value >= 0) InvalidateItem(Value);
}

void TATBPopupPanel::InvalidateItem(Integer Index) {
    TATBMenuItem* Item = Entry(Index);
    if (!Item || !HandleAllocated()) return;
    const RECT R = Item->FBoundRect;
    InvalidateRect(Handle(), &R, TRUE);
}

void TATBPopupPanel::ToggleCheck(Integer Index) {
    TATBMenuItem* Item = Entry(Index);
    auto* Control = Item ? dynamic_cast<TControl*>(Item->Objects()) : nullptr;
    if (!Control) return;
    Control->SetVisible(!Control->Visible());
    Item->SetChecked(Control->Visible());
    InvalidateItem(Index);
}

void TATBPopupPanel::ItemClick(Integer Index) {
    if (TATBMenuItem* Item = Entry(Index); Item && Item->AutoCheck()) ToggleCheck(Index);
}

void TATBPopupPanel::ResetHotItem() {
    HideItemPopup();
    FHotItem = -1;
    FPopupItem = -1;
}

void TATBPopupPanel::HideItemPopup() {
    if (FItemPopup && FItemPopup->Visible()) FItemPopup->Hide();
}

// The hot entry's sub-entries in a pop-up of the same kind beside it, to its left when there is
// no room on the right; the parent stays open while the pop-up has the activation.
void TATBPopupPanel::ShowItemPopup() {
    if (FHotItem == FPopupItem || FHotItem < 0) return;
    HideItemPopup();
    TATBMenuItem* Hot = Entry(FHotItem);
    if (!Hot->HasChildren()) return;
    if (!FItemPopup) {
        FItemPopup = new TATBPopupWindow(this);
        FItemPopup->SetVazToolBar(Window() ? Window()->VazToolBar() : nullptr);
        FItemPopup->OnHide = [this](TObject*) { ItemPopupHide(); };
        FItemPopup->OnDeActivateHide = [this](TObject*) { ItemPopupDeActivateHide(); };
    }
    TATBPopupPanel* Panel = FItemPopup->PopupPanel();
    Panel->SetShowIconBar(true);
    Panel->SetVazMenuStyler(FVazMenuStyler);
    Panel->SetItems(Hot);
    FPopupItem = FHotItem;
    FItemPopup->SetWindowSize();
    if (TATBPopupWindow* W = Window()) W->SetHideOnDeActivate(false);
    const TRect& B = Hot->FBoundRect;
    const TPoint P = PlacePopupInWorkArea(ClientToScreen({B.Right + 2, B.Top}), FItemPopup->Width(), FItemPopup->Height(),
                                          ClientToScreen({B.Left, B.Top}).X);
    FItemPopup->SetBounds(P.X, P.Y, FItemPopup->Width(), FItemPopup->Height());
    FItemPopup->Show();
}

void TATBPopupPanel::ItemPopupHide() {
    if (TATBPopupWindow* W = Window()) W->SetHideOnDeActivate(true);
    FPopupItem = -1;
}

// A click outside the sub-menu closes the whole chain up to the opener.
void TATBPopupPanel::ItemPopupDeActivateHide() {
    TATBPopupWindow* W = Window();
    if (!W) return;
    W->Hide();
    if (W->OnDeActivateHide) W->OnDeActivateHide(W);
}

void TATBPopupPanel::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    TATBCustomPopupPanel::MouseMove(Shift, X, Y);
    const Integer I = IndexOfItemAt(X, Y);
    if (I < 0 || I == FHotItem || Shift.Contains(TShiftStateItem::ssLeft)) return;
    SetHotItem(I);
    ShowItemPopup();
}

// The entry that opened a sub-menu stays hot while the pointer travels into it.
void TATBPopupPanel::MouseLeave() {
    TATBCustomPopupPanel::MouseLeave();
    if (FPopupItem < 0) SetHotItem(-1);
}

void TATBPopupPanel::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TATBCustomPopupPanel::MouseUp(Button, Shift, X, Y);
    if (const Integer I = IndexOfItemAt(X, Y); I >= 0) ItemClick(I);
}

// ---------------------------------------------------------------------------------------------
// Painting. Without a menu styler the panel paints no icon column, hot entries, checks or arrows.

void TATBPopupPanel::FillColumn(const TRect& R, TColor From, TColor To) {
    TCanvas* C = Canvas();
    if (From != clNone && To != clNone) return VazToolBar::DrawGradientRect(C, From, To, 40, R, true);
    C->Brush()->SetColor(From);
    C->Pen()->SetColor(From);
    C->Rectangle(R);
}

void TATBPopupPanel::Paint() {
    TATBCustomPopupPanel::Paint();
    const TRect R{FMarginX, FMarginY, Width() - FMarginX, Height() - FMarginY};
    TIconBar* Bar = FVazMenuStyler ? FVazMenuStyler->IconBar() : nullptr;
    if (Bar && FShowIconBar) {
        const Integer Column = Bar->Size() + (FShowImageBar ? FImageBarSize : 0);
        FillColumn(TRect{R.Left, R.Top, R.Left + Column, R.Bottom}, Bar->Color(), Bar->ColorTo());
    } else if (FShowImageBar) {
        // Without a styler the image column keeps the colours it was given.
        if (Bar) FImageBarColor = Bar->Color(), FImageBarColorTo = Bar->ColorTo();
        FillColumn(TRect{R.Left, R.Top, R.Left + FImageBarSize, R.Bottom}, FImageBarColor, FImageBarColorTo);
    }
    for (Integer I = 0; I < EntryCount(); ++I) DrawItem(I);
}

void TATBPopupPanel::DrawItem(Integer Index) {
    TCanvas* C = Canvas();
    TATBMenuItem* Item = Entry(Index);
    const TRect B = Item->FBoundRect;
    TRect T = B;
    const bool Hot = Index == FHotItem;
    if (Hot && FVazMenuStyler) {
        TSelectedItem* Sel = FVazMenuStyler->SelectedItem();
        if (Sel->Color() != clNone && Sel->ColorTo() != clNone)
            VazToolBar::DrawGradientRect(C, Sel->Color(), Sel->ColorTo(), 40, B,
                                         Sel->GradientDirection() == VazMenus::TGradientDirection::gdHorizontal);
        else
            FillColumn(B, Sel->Color(), clNone);
        if (Sel->BorderColor() != clNone) {
            C->Brush()->SetStyle(TBrushStyle::bsClear);
            C->Pen()->SetColor(Sel->BorderColor());
            C->Rectangle(B);
            C->Brush()->SetStyle(TBrushStyle::bsSolid);
        }
    }
    if (FShowIconBar && FVazMenuStyler) {
        const Integer X = B.Left + FVazMenuStyler->IconBar()->Size();
        if (Item->AutoCheck()) DrawItemCheck(Item, TRect{B.Left + 1, B.Top + 1, X - 2, B.Bottom - 1}, Hot);
        else if (!FShowImageBar) DrawItemImage(Item, TRect{B.Left, B.Top, X, B.Bottom});
        T.Left = X;
    }
    if (FShowImageBar) {
        DrawItemImage(Item, TRect{T.Left, B.Top, T.Left + FImageBarSize, B.Bottom});
        T.Left += FImageBarSize;
    }
    T.Left += 4;
    C->Font()->Assign(Font());
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    RECT Text = T;
    DrawText(C->Handle(), Item->Caption().c_str(), -1, &Text, DT_SINGLELINE | DT_VCENTER);
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
    if (Item->HasChildren()) DrawSubMenuArrow(B);
}

void TATBPopupPanel::DrawItemCheck(TATBMenuItem* Item, const TRect& Box, bool Hot) {
    if (!Item->Checked() || !Item->Enabled()) return;
    TCanvas* C = Canvas();
    TColor From, To, Border;
    if (Hot) {
        TSelectedItem* Sel = FVazMenuStyler->SelectedItem();
        From = Sel->CheckColor(), To = Sel->CheckColorTo(), Border = Sel->BorderColor();
    } else {
        TIconBar* Bar = FVazMenuStyler->IconBar();
        From = Bar->CheckColor(), To = Bar->CheckColorTo(), Border = Bar->CheckBorder();
    }
    if (To != clNone) {
        VazToolBar::DrawGradientRect(C, From, To, 16, Box, true);
    } else if (From != clNone) {
        C->Brush()->SetColor(From);
        C->FillRect(Box);
    }
    if (Border != clNone) {
        C->Brush()->SetColor(Border);
        C->FrameRect(Box);
    }
    TMenuGlyphs* Glyphs = FVazMenuStyler->Glyphs();
    if (Glyphs->Check()->Empty()) Glyphs->UpdateResources(ToolBarDPIScale);
    TBitmap* Check = Glyphs->Check();
    const TPoint At{Box.Left + (Box.Width() - Check->Width()) / 2, Box.Top + (Box.Height() - Check->Height()) / 2};
    DrawMenuGlyph(C, Check, TRect{At.X, At.Y, At.X + Check->Width(), At.Y + Check->Height()});
}

// The control's image: from the toolbar's image list (or its action's), else its own glyph or picture.
void TATBPopupPanel::DrawItemImage(TATBMenuItem* Item, const TRect& R) {
    auto* Control = dynamic_cast<TControl*>(Item->Objects());
    auto* Button = dynamic_cast<TVazCustomToolBarButton*>(Control);
    auto* Glow = dynamic_cast<TVazCustomGlowButton*>(Control);
    if (!Button && !Glow) return;
    TCustomImageList* List = Window() && Window()->VazToolBar() ? Window()->VazToolBar()->Images() : nullptr;
    Integer Index = Button ? Button->ImageIndex() : Glow->ImageIndex();
    if (auto* Action = dynamic_cast<TCustomAction*>(Control->Action()); Action && Action->ActionList()) {
        Index = Action->ImageIndex();
        if (Action->ActionList()->Images()) List = Action->ActionList()->Images();
    }
    TCanvas* C = Canvas();
    if (List && Index >= 0) {
        if (List->Width() <= R.Width() && List->Height() <= R.Height())
            return List->Draw(C, R.Left + (R.Width() - List->Width()) / 2, R.Top + (R.Height() - List->Height()) / 2, Index, true);
        TBitmap Scratch;
        Scratch.SetPixelFormat(TPixelFormat::pf32bit);
        Scratch.SetSize(List->Width(), List->Height());
        List->Draw(Scratch.Canvas(), 0, 0, Index, true);
        Scratch.SetTransparent(true);
        return C->StretchDraw(R, &Scratch);
    }
    if (Button && !Button->Glyph()->Empty()) {
        TBitmap Glyph;
        Glyph.Assign(Button->Glyph());
        Glyph.SetTransparent(true);
        return DrawFitted(C, R, &Glyph, Glyph.Width(), Glyph.Height());
    }
    if (Glow && !Glow->Picture()->Empty()) {
        Glow->Picture()->GetImageSizes();
        DrawFitted(C, R, Glow->Picture(), Glow->Picture()->Width(), Glow->Picture()->Height());
    }
}

void TATBPopupPanel::DrawSubMenuArrow(const TRect& B) {
    if (!FVazMenuStyler) return;
    TMenuGlyphs* Glyphs = FVazMenuStyler->Glyphs();
    if (Glyphs->SubMenu()->Empty()) Glyphs->UpdateResources(ToolBarDPIScale);
    TBitmap* Arrow = Glyphs->SubMenu();
    const Integer A = (B.Top + B.Bottom - 5) / 2;
    TRect R{B.Right - 8, A, B.Right - 5, A + 6};
    CenterRectSize(R, Arrow->Width(), Arrow->Height());
    DrawMenuGlyph(Canvas(), Arrow, R);
}

// ---------------------------------------------------------------------------------------------
// Window

TATBPopupWindow::TATBPopupWindow(TComponent* AOwner) : TToolBarPopupForm(AOwner) {
    FPopupPanel = new TATBPopupPanel(this);
    FPopupPanel->SetParent(this);
}

// The panel and its sub-menus go before the entries they point into.
TATBPopupWindow::~TATBPopupWindow() {
    OnHide = nullptr;
    OnDeActivateHide = nullptr;
    delete std::exchange(FPopupPanel, nullptr);
}

void TATBPopupWindow::CreateItems() {
    FItems = std::make_unique<TATBMenuItem>();
    FPopupPanel->SetItems(FItems.get());
}

void TATBPopupWindow::SetWindowSize() {
    SetBounds(Left(), Top(), FPopupPanel->Width(), FPopupPanel->GetVisibleHeight());
}

void TATBPopupWindow::DoHide() {
    if (FPopupPanel) FPopupPanel->ResetHotItem();
    TToolBarPopupForm::DoHide();
}

void TATBPopupWindow::HideTimerExpired() {
    Hide();
    FHideTimer->SetEnabled(false);
    if (OnDeActivateHide) OnDeActivateHide(this);
}
