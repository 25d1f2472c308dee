#include "toolbars/VazOptionSelector.h"

#include <cmath>

#include "platform/forms/Menus.h"
#include "toolbarlook/VazToolBarDraw.h"

// ---------------------------------------------------------------------------------------------
// Panel

TOptionSelectorPanel::TOptionSelectorPanel(TComponent* AOwner) : TCustomPanel(AOwner) {
    SetBevelOuter(TBevelCut::bvNone);
    SetBevelWidth(1);
    SetColor(TColor(0xF7F8F9));
}

void TOptionSelectorPanel::Paint() {
    TCustomPanel::Paint();
    TCanvas* C = Canvas();
    if (FColorTo != clNone)
        VazToolBar::DrawGradientRect(C, Color(), FColorTo, 40, TRect(0, 0, Width(), Height()),
                                     FGradientDirection == VazToolBar::TGradientDirection::gdHorizontal);
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    C->Pen()->SetColor(FWindowBorderColor);
    C->Rectangle(0, 0, Width(), Height());
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
}

// ---------------------------------------------------------------------------------------------
// Control selector

TControlSelectorPanel::TControlSelectorPanel(TComponent* AOwner) : TOptionSelectorPanel(AOwner) {
    FOptionsBtn.Caption = "Options";
    FOptionsBtn.Width = 130;
    FOptionsBtn.Height = Integer(std::lround(20 * ToolBarDPIScale));
}

Integer TControlSelectorPanel::AddControl(TControl* AControl) {
    if (!AControl) return -1;
    AControl->SetParent(this);
    const auto It = std::find(FControlList.begin(), FControlList.end(), AControl);
    if (It != FControlList.end()) return Integer(It - FControlList.begin());
    FControlList.push_back(AControl);
    return Integer(FControlList.size()) - 1;
}

void TControlSelectorPanel::RemoveControl(TControl* AControl) {
    TWinControl::RemoveControl(AControl);
    if (std::erase(FControlList, AControl)) ArrangeControls();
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

void TControlSelectorPanel::SetItemColors(TColor Hot, TColor HotTo, TColor Text, TColor TextHot, Integer FontSize) {
    FItemColorHot = Hot, FItemColorHotTo = HotTo, FItemTextColor = Text, FItemTextColorHot = TextHot;
    FItemTextFontSize = FontSize;
}

Single TControlSelectorPanel::Scale() { return Canvas()->Font()->PixelsPerInch() / 96.0f; }

void TControlSelectorPanel::MeasureEntries() {
    TCanvas* C = Canvas();
    const Single F = Scale();
    C->Font()->SetName("Tahoma");
    C->Font()->SetSize(Integer(std::lround(FItemTextFontSize * F)));
    Integer W = 130;
    if (ShowOptionsBtn()) W = std::max(W, C->TextWidth(FOptionsBtn.Caption) + Integer(std::lround(15 * F)));
    FOptionsBtn.Width = W;
}

void TControlSelectorPanel::ArrangeControls() {
    for (Integer I = 0; I < ControlCount(); ++I)
        if (TControl* C = Controls(I); std::find(FControlList.begin(), FControlList.end(), C) == FControlList.end())
            C->SetTop(-C->Height() - 2);
    Integer A = ShowOptionsBtn() ? FOptionsBtn.Width : 0;
    for (TControl* C : FControlList) A = std::max(A, C->Width());
    Integer X = FMarginX, Y = FMarginY, H = 0;
    for (TControl* C : FControlList) {
        if (A - X < C->Width()) X = FMarginX, Y += H, H = 0;
        C->SetBounds(X, Y, C->Width(), C->Height());
        H = std::max(H, C->Height());
        X += C->Width();
    }
    Integer Content = Y + H;
    if (ShowOptionsBtn()) Content += FOptionsBtn.Height + (FControlList.empty() ? 0 : FSeparatorSize);
    SetBounds(Left(), Top(), A + 2 * FMarginX, Content + FMarginY);
    FOptionsBtn.FBRect = ShowOptionsBtn() ? TRect(FMarginX, Height() - FMarginY - FOptionsBtn.Height, Width() - FMarginX,
                                                  Height() - FMarginY)
                                          : TRect();
}

void TControlSelectorPanel::Paint() {
    TOptionSelectorPanel::Paint();
    if (!ShowOptionsBtn()) return;
    TCanvas* C = Canvas();
    const TRect& R = FOptionsBtn.FBRect;
    C->Pen()->SetColor(TColor(0x808080));
    C->MoveTo(0, R.Top - 4);
    C->LineTo(Width(), R.Top - 4);
    TColor Text = FItemTextColor;
    if (FOptionsBtn.Hot) {
        Text = FItemTextColorHot;
        if (FItemColorHotTo != clNone) {
            VazToolBar::DrawGradientRect(C, FItemColorHot, FItemColorHotTo, 40, R, false);
            C->Brush()->SetStyle(TBrushStyle::bsClear);
        } else {
            C->Brush()->SetColor(FItemColorHot);
        }
        C->Pen()->SetColor(clBlack);
        C->Rectangle(R);
    }
    C->Font()->SetName("Tahoma");
    C->Font()->SetSize(Integer(std::lround(FItemTextFontSize * Scale())));
    C->Font()->SetColor(Text);
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    TRect Box = R;
    C->TextRect(Box, FOptionsBtn.Caption, {TTextFormats::tfSingleLine, TTextFormats::tfCenter, TTextFormats::tfVerticalCenter});
    // A small triangle pointing right.
    const Integer B = Integer(std::lround(6 * ToolBarDPIScale));
    const std::vector<TPoint> Marker{TPoint(R.Right - B + 2, R.Top + B), TPoint(R.Right, R.Top + B + B / 2), TPoint(R.Right - B + 2, R.Top + 2 * B)};
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
    C->Brush()->SetColor(Text);
    C->Pen()->SetColor(Text);
    C->Polygon(Marker);
}

void TControlSelectorPanel::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    TOptionSelectorPanel::MouseMove(Shift, X, Y);
    const bool Over = ShowOptionsBtn() && PtInRect(&FOptionsBtn.FBRect, TPoint(X, Y));
    if (Over == FOptionsBtn.Hot || Shift.Contains(TShiftStateItem::ssLeft)) return;
    FOptionsBtn.Hot = Over;
    Invalidate();
    if (Over) OpenOptions();
}

void TControlSelectorPanel::MouseLeave() {
    TOptionSelectorPanel::MouseLeave();
    if (!std::exchange(FOptionsBtn.Hot, false)) return;
    Invalidate();
}

// The options menu opens beside the entry, to its left when it would pass the screen's edge.
void TControlSelectorPanel::OpenOptions() {
    if (!VazToolBar() || !FOptionsMenu) return;
    auto* Window = dynamic_cast<TOptionSelectorWindow*>(Parent());
    TPoint P = ClientToScreen({FOptionsBtn.FBRect.Right + 3, FOptionsBtn.FBRect.Top});
    if (P.X + FOptionsBtn.Width > Screen->Width()) P = ClientToScreen({FOptionsBtn.FBRect.Left - FOptionsBtn.Width, FOptionsBtn.FBRect.Top});
    FOptionsMenu->Popup(P.X, P.Y);
    FOptionsBtn.Hot = false;
    if (Window) Window->Hide();
}

// ---------------------------------------------------------------------------------------------
// Window

TOptionSelectorWindow::TOptionSelectorWindow(TComponent* AOwner) : TCustomForm(AOwner) {
    SetBorderIcons({});
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetCtl3D(false);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poDesigned);
    SetBounds(0, 0, 10, 10);
    FHideTimer = new TTimer(this);
    FHideTimer->SetEnabled(false);
    FHideTimer->SetInterval(1);
    FHideTimer->OnTimer = [this](TObject*) {
        FHideTimer->SetEnabled(false);
        Hide();
    };
}

void TOptionSelectorWindow::SetWindowSize() {
    if (!FOptionsPanel) return;
    SetBounds(Left(), Top(), FOptionsPanel->Width(), FOptionsPanel->GetVisibleHeight());
}

// Losing the activation hides the window a moment later.
void TOptionSelectorWindow::Dispatch(TMessage& Message) {
    TCustomForm::Dispatch(Message);
    if (Message.Msg == WM_ACTIVATE && LOWORD(Message.WParam) == WA_INACTIVE && Visible()) FHideTimer->SetEnabled(true);
}

void TOptionSelectorWindow::DoHide() {
    TCustomForm::DoHide();
    if (FOptionsPanel) FOptionsPanel->HidePanel();
}
