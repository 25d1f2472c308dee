// The application button's menu and frame window, the ribbon's messages and the key tip.
#include "graphics/VazXPVS.h"
#include "platform/rtl/SysUtils.h"
#include "ribbon/RibbonPager.h"
#include "ribbon/VazShapeButton.h"
#include "toolbarlook/VazToolBarDraw.h"
#include "toolbarlook/VazToolBarEnvironment.h"
#include "toolbarlook/VazToolBarMessages.h"
#include "toolbarlook/VazToolBarStyler.h"

namespace {

// The button's own messages, registered once.
struct TShapeButtonMessages {
    UINT DrawImage = RegisterWindowMessage("SBDRAWIMAGE");
    UINT DrawShape = RegisterWindowMessage("SBDRAWSHAPE");
};

const TShapeButtonMessages& ShapeButtonMessages() {
    static const TShapeButtonMessages Messages;
    return Messages;
}

bool AllNone(const TColorTones& T) {
    return T.Background.BrushColor == clNone && T.Background.TextColor == clNone && T.Background.BorderColor == clNone;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Opening

void TVazCustomShapeButton::StartOpening(bool KeyTips) {
    FCanShowMenu = true;
    FDoShowMenuHint = KeyTips;
    FShowMenuTimer->SetEnabled(false);
    FShowMenuTimer->SetEnabled(true);
    FMenuBeingShown = true;
    Invalidate();
}

void TVazCustomShapeButton::ShowMenuTimerTick() {
    FShowMenuTimer->SetEnabled(false);
    ShowMenu();
}

void TVazCustomShapeButton::HookMenuEvents() {
    if (!FVazPreviewMenu) return;
    FVazPreviewMenu->OnDrawButtonFrameTop = [this](TObject* Sender, TCanvas* Canvas, TRect R) {
        DrawButtonFrameTop(Sender, Canvas, R);
    };
    FVazPreviewMenu->FOnPreviewHide = [this](TObject* Sender) { PreviewHide(Sender); };
}

void TVazCustomShapeButton::ShowMenu() {
    if (!FCanShowMenu || ComponentState().Contains(TComponentStateItem::csDestroying) ||
        ComponentState().Contains(TComponentStateItem::csDesigning))
        return;
    const bool KeyTips = (FShortCutHint && FShortCutHint->Visible() && !FInternalClick) || FDoShowMenuHint;
    FDoShowMenuHint = false;
    if (FFrame && (GetScenicRibbonFlag() || FOffice2013)) return ShowFrame();
    if (!FVazPreviewMenu) return;
    FPreviewMenuOffSet = 0;
    TCustomForm* Form = GetParentForm(this);
    FVazPreviewMenu->SetDPIScale(Form ? Form->PixelsPerInch() : 96);
    Integer W = 0, H = 0;
    FVazPreviewMenu->GetMenuSize(W, H);
    TPoint P = ClientToScreen(GetScenicRibbonFlag() ? TPoint{0, -3}
                                                    : TPoint{0, Height() - FVazPreviewMenu->GetTopFrameHeight() + 2});
    if (!GetScenicRibbonFlag()) P.X -= 3;
    MONITORINFO Info{};
    Info.cbSize = sizeof(Info);
    if (GetMonitorInfo(MonitorFromPoint(P, MONITOR_DEFAULTTONEAREST), &Info) && P.X + W > Info.rcWork.Right) {
        FPreviewMenuOffSet = Info.rcWork.Right - (P.X + W);
        P.X += FPreviewMenuOffSet;
        HookMenuEvents();
    }
    if (GetScenicRibbonFlag()) {
        const TVazShapeButtonAppearance& A = *FAppearance;
        const TColor Border = FOffice2013 ? A.ColorDown() : A.BorderColorDown();
        const TColor Inner = FOffice2013 ? A.ColorDown() : A.InnerBorderColorDown();
        FVazPreviewMenu->SetMenuButtonAppearance(Border, Inner, A.ColorDown(), A.ColorDownTo(), A.ColorDownMirror(),
                                                 A.ColorDownMirrorTo(), A.MenuShapeColorDown(), A.ShowMenuShape(),
                                                 FIPictureDown.get(), Caption(), Font());
    }
    FVazPreviewMenu->ShowMenu(P.X, P.Y);
    if (KeyTips) FVazPreviewMenu->ShowShortCutHints();
    FMenuBeingShown = false;
}

// The button drawn again on the menu's top band, which opens over it. Outside the scenic look
// that is the face as the button shows it; a caption with no shape behind it is made to read on
// the band.
void TVazCustomShapeButton::DrawButtonFrameTop(TObject*, TCanvas* Canvas, TRect R) {
    if (!FVazPreviewMenu) return;
    const HRGN Clip = CreateRectRgn(R.Left, R.Top, R.Right, R.Bottom - 1);
    SelectClipRgn(Canvas->Handle(), Clip);
    if (GetScenicRibbonFlag()) {
        DrawScenicFrameTop(Canvas, R);
    } else {
        const TPoint Origin{R.Left - FPreviewMenuOffSet + 3, R.Top + FVazPreviewMenu->GetTopFrameHeight() - Height() - 2};
        if (FShowDropPicture) DrawShape(Canvas, Rect(Origin.X, Origin.Y, Origin.X + Width() - 1, Origin.Y + Height() - 1));
        const TColor Band = FVazPreviewMenu->CurrentStyler()->FrameAppearance()->Color();
        const TColor Text = ShapeBehindCaption() ? Font()->Color() : ReadableTextColor(Font()->Color(), Band);
        DrawPictureAndCaption(Canvas, Origin, Text);
    }
    SelectClipRgn(Canvas->Handle(), nullptr);
    DeleteObject(Clip);
}

// The menu draws the button's tab on the band; the picture and the caption go on it.
void TVazCustomShapeButton::DrawScenicFrameTop(TCanvas* Canvas, const TRect& R) {
    TRect C = Rect(R.Left, R.Top + 2, R.Right, R.Bottom);
    bool TopAligned = false;
    TGDIPPicture* Picture = CurrentPicture(FMouseDownInControl || FVazPreviewMenu->IsMenuVisible(), FMouseInControl);
    if (FAppearance->ShowPicture() && !Picture->Empty()) {
        const Integer W = Picture->Width(), H = Picture->Height();
        Integer Y = R.Top + (Height() - H) / 2 + 2;
        if (FLayout == TShapeButtonLayout::plPictureOnTop) {
            Y = R.Top + 3;
            C = Rect(C.Left, R.Top + H + 1, C.Right, R.Bottom - 2);
            TopAligned = true;
        } else if (FLayout == TShapeButtonLayout::plPictureAtBottom) {
            const Integer T = CaptionHeight(Canvas);
            C = Rect(C.Left, R.Top + 3, C.Right, R.Top + 3 + T);
            Y = R.Top + 3 + T;
            TopAligned = true;
        }
        Canvas->Draw(R.Left + (Width() - W) / 2, Y, Picture);
    }
    if (Caption().empty() || GetGlassFlag() || FAppearance->ShowMenuShape()) return;
    C.Right = C.Left + ClientWidth();
    C.Top += 1;
    if (!TopAligned) C.Bottom = C.Top + ClientHeight();
    TRect Bounds;
    VazPreviewMenu::DrawMenuText(Canvas, 2, TopAligned ? 0 : 1, Bounds, TAntiAlias::aaClearType, true, Enabled(), 1.0f,
                                 Font(), "", Caption(), C, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

void TVazCustomShapeButton::PreviewHide(TObject*) { Invalidate(); }

// ---------------------------------------------------------------------------------------------
// Frame window

TFrameWindow::TFrameWindow(TComponent* AOwner, Integer) : TCustomForm(AOwner), FOwner(AOwner) {
    Font()->SetName("Tahoma");
    SetDoubleBuffered(true);
}

void TFrameWindow::UpdateFrameRegion() {
    if (Width() <= 10 || !HandleAllocated()) return;
    const TRect C = ClientRect();
    HRGN Region = GetScenicRibbonFlag() || FITones ? CreateRectRgn(0, 0, C.Right, C.Bottom)
                                                   : CreateRoundRectRgn(0, 0, C.Right, C.Bottom, 4, 4);
    SetWindowRgn(Handle(), Region, TRUE);
}

void TFrameWindow::Paint() {
    TCustomForm::Paint();
    auto* Button = dynamic_cast<TVazShapeButton*>(FOwner);
    const TColor C = Button ? Button->Appearance()->Color() : clWhite;
    const Integer L = Button ? Button->Left() : 0;
    {
        TGPGraphics G(Canvas()->Handle());
        const TColor R = ColorToRGB(C);
        TGPLinearGradientBrush Bar(MakeGPRectF(REAL(L), 0, REAL(Width() * 9 / 10), 3),
                                   MakeARGB(255, GetRValue(R), GetGValue(R), GetBValue(R)),
                                   MakeARGB(0, GetRValue(R), GetGValue(R), GetBValue(R)),
                                   LinearGradientMode::LinearGradientModeHorizontal);
        G.FillRectangle(&Bar, REAL(L), 0, REAL(Width() * 9 / 10), 3);
    }
    Canvas()->Pen()->SetColor(clActiveBorder);
    Canvas()->MoveTo(Button ? L + Button->Width() : 0, 0);
    Canvas()->LineTo(Width(), 0);
}

void TFrameWindow::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_MOUSEACTIVATE: Message.Result = MA_NOACTIVATE; return;
        case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS; return;
        default: break;
    }
    TCustomForm::Dispatch(Message);
    if (Message.Msg == WM_ACTIVATE && !ComponentState().Contains(TComponentStateItem::csDestroying)) {
        if (auto* Owner = dynamic_cast<TWinControl*>(FOwner); Owner && Owner->HandleAllocated())
            SendMessage(GetAncestor(Owner->Handle(), GA_ROOT), WM_NCACTIVATE, 1, 0);
        UpdateFrameRegion();
    } else if ((Message.Msg == WM_KEYDOWN || Message.Msg == CM_DIALOGCHAR) && Message.WParam == VK_ESCAPE) {
        Hide();
    }
}

void TVazCustomShapeButton::CreateMenuFrame() {
    if (FMenuFrame) return;
    FMenuFrame = new TFrameWindow(this, 0);
    FMenuFrame->SetBorderIcons({});
    FMenuFrame->SetBorderStyle(TFormBorderStyle::bsNone);
    FMenuFrame->SetFormStyle(TFormStyle::fsStayOnTop);
    FMenuFrame->OnHide = [this](TObject*) { MenuFrameHide(); };
}

// Toggles the frame window below the button, as wide as the pager and down to the form's foot.
void TVazCustomShapeButton::ShowFrame() {
    if (!FFrame) return;
    const bool KeyTips = (FShortCutHint && FShortCutHint->Visible() && !FInternalClick) || FDoShowMenuHint;
    const TPoint P = ClientToScreen(TPoint{0, Height()});
    CreateMenuFrame();
    if (FMenuFrame->Visible()) {
        FMenuFrame->Hide();
        FMenuBeingShown = false;
        NotifyFrameMenuHide();
        DoHideMenuFrame();
        return;
    }
    FMenuFrame->SetITones(FItones || FOffice2013);
    const Integer FrameHeight = GetFrameHeight();
    FMenuFrame->SetBounds(P.X, P.Y - 1, Parent() ? Parent()->Width() : 200, std::max(0, FrameHeight));
    if (FrameHeight > 0) {
        FMenuFrame->Show();
        FMenuFrame->UpdateFrameRegion();
    }
    FFrame->SetParent(FMenuFrame);
    FFrame->SetBounds(0, 0, FMenuFrame->ClientWidth(), FMenuFrame->ClientHeight());
    FFrame->SetVisible(true);
    if (TVazToolBarPager* Pager = PagerParent()) Pager->SetMenuFrameShown(true);
    if (KeyTips) ForEachFrameStyle([](IWinStyle* S) { S->DoMenuShow(); });
    DoShowMenuFrame();
    FMenuBeingShown = false;
    if (FMenuFrame->Visible() && FFrame->ControlCount() > 0) {
        auto* First = dynamic_cast<TWinControl*>(FFrame->Controls(0));
        if (First && First->Visible() && First->CanFocus()) First->SetFocus();
    }
}

void TVazCustomShapeButton::HideFrame() {
    if (!FMenuFrame) return;
    FMenuFrame->Hide();
    DoHideMenuFrame();
}

void TVazCustomShapeButton::MenuFrameHide() {
    NotifyFrameMenuHide();
    if (TVazToolBarPager* Pager = PagerParent()) Pager->SetMenuFrameShown(false);
}

void TVazCustomShapeButton::NotifyFrameMenuHide() {
    ForEachFrameStyle([](IWinStyle* S) { S->DoMenuHide(); });
}

void TVazCustomShapeButton::DoShowMenuFrame() {
    if (OnShowMenuFrame) OnShowMenuFrame(this);
}

void TVazCustomShapeButton::DoHideMenuFrame() {
    if (OnHideMenuFrame) OnHideMenuFrame(this);
}

void TVazCustomShapeButton::UpdateMenuPosition() {
    if (!FMenuFrame || !FMenuFrame->Visible()) return;
    const TPoint P = ClientToScreen(FItones ? TPoint{-1, Height() - 2} : TPoint{0, Height()});
    TVazToolBarPager* Pager = PagerParent();
    const Integer W = Pager ? Pager->Width() : 200;
    FMenuFrame->SetBounds(P.X, P.Y - 1, W, std::max(0, GetFrameHeight()));
    if (FFrame) FFrame->SetBounds(0, 0, FMenuFrame->ClientWidth(), FMenuFrame->ClientHeight());
    FMenuFrame->UpdateFrameRegion();
}

Integer TVazCustomShapeButton::GetFrameHeight() {
    TVazToolBarPager* Pager = PagerParent();
    if (!Pager || !Pager->Parent()) return Parent() ? Parent()->Height() : 200;
    TWinControl* Form = Pager->Parent();
    const Integer Used = GetTopOffset() + Height();
    if (FItones) {
        auto* Parent = dynamic_cast<TCustomForm*>(Form);
        return Parent && Parent->BorderStyle() == TFormBorderStyle::bsSizeable ? Form->ClientHeight() - Used
                                                                               : Form->Height() - Used - 1;
    }
    if (FIsAeroVista) return Form->Height() - Used - GetSystemMetrics(SM_CYFRAME) - 2;
    return Form->ClientHeight() - Used;
}

// ---------------------------------------------------------------------------------------------
// Looks from the ribbon

void TVazCustomShapeButton::SetAeroVista(bool Value) {
    if (Value == FIsAeroVista || (Value && ComponentState().Contains(TComponentStateItem::csDesigning))) return;
    FIsAeroVista = Value;
    using enum TControlStyleItem;
    if (Value) SetControlStyle(ControlStyle() - TControlStyle{csOpaque} + TControlStyle{csParentBackground});
    else SetControlStyle(ControlStyle() + TControlStyle{csOpaque} - TControlStyle{csParentBackground});
    SetDoubleBuffered(!Value);
    Invalidate();
}

void TVazCustomShapeButton::LeaveFlatLook() {
    if (FItones) {
        FItones = false;
        SetAeroVista(FOldAeroVista);
    }
    InitializeStyle();
    InitializeColors();
}

void TVazCustomShapeButton::EnterFlatLook(const TColorTones& T) {
    if (!FItones) {
        FItones = true;
        FOldAeroVista = FIsAeroVista;
        SetAeroVista(false);
        SetDoubleBuffered(true);
    }
    if (!FMetroAppearance) FMetroAppearance = std::make_unique<TVazShapeButtonAppearance>(this);
    TVazShapeButtonAppearance& M = *FMetroAppearance;
    M.SetShape(TVazButtonShape::bsRectangle);
    M.SetShowMenuShape(true);
    M.FColor = T.Background.BrushColor;
    M.SetColorMirror(T.Background.BrushColor);
    M.SetColorHot(T.Hover.BrushColor);
    M.SetColorHotMirror(T.Hover.BrushColor);
    M.SetBorderColorHot(T.Hover.BorderColor);
    M.SetColorDown(T.Selected.BrushColor);
    M.SetColorDownMirror(T.Selected.BrushColor);
    M.SetBorderColorDown(T.Selected.BorderColor);
    M.SetMenuShapeColor(T.Selected.TextColor);
    M.SetMenuShapeColorDown(T.Selected.TextColor);
    M.SetMenuShapeColorHot(T.Hover.TextColor);
    for (auto Set : {&TVazShapeButtonAppearance::SetColorTo, &TVazShapeButtonAppearance::SetBorderColor,
                     &TVazShapeButtonAppearance::SetColorMirrorTo, &TVazShapeButtonAppearance::SetColorHotTo,
                     &TVazShapeButtonAppearance::SetColorHotMirrorTo, &TVazShapeButtonAppearance::SetColorDownTo,
                     &TVazShapeButtonAppearance::SetColorDownMirrorTo})
        (M.*Set)(clNone);
    M.SetShowPicture(false);
}

void TVazCustomShapeButton::PlaceForFlatLook() {
    if (Loading()) TakeRibbonWidth();
    TVazToolBarPager* Pager = PagerParent();
    const bool CaptionShown = Pager && Pager->Caption()->Visible();
    const Integer Top = CaptionShown ? Pager->Caption()->Height() + 3 : 3;
    const Integer H = CaptionShown ? Pager->DefTabHeight() - 2 : 24;
    SetBounds(0, Top, Integer(Round(FTBSize * Double(ToolBarDPIScale))), H);
}

void TVazCustomShapeButton::SetMetroTones(bool Value) {
    if (!PagerParent()) return;
    FOffice2013 = false;
    if (!Value) return LeaveFlatLook();
    if (AllNone(MetroTones)) return;
    EnterFlatLook(MetroTones);
    PlaceForFlatLook();
    Invalidate();
}

void TVazCustomShapeButton::SetOffice2013Tones(bool Value) {
    if (!PagerParent()) return;
    if (!Value) {
        FOffice2013 = false;
        return LeaveFlatLook();
    }
    FOffice2013 = true;
    if (AllNone(AppButtonTones)) return;
    const TColorTones& T = AppButtonTones;
    EnterFlatLook(T);
    TVazShapeButtonAppearance& M = *FMetroAppearance;
    M.SetShowMenuShape(false);
    M.SetPressedFace(T.Selected.BrushColor);
    FAppearance->SetPressedFace(T.Selected.BrushColor);
    FAppearance->SetBorderColorDown(T.Selected.BrushColor);
    FAppearance->SetShowMenuShape(false);
    Font()->SetColor(T.Background.TextColor);
    PlaceForFlatLook();
    Invalidate();
}

// ---------------------------------------------------------------------------------------------
// Messages of the ribbon; true when the message goes no further.

bool TVazCustomShapeButton::HandleRibbonMessage(TMessage& Message) {
    const TToolBarMessages& M = ToolBarMessages();
    const UINT Msg = Message.Msg;
    // The ribbon's key tip: never the framework's hint, which would read LParam as hint data.
    if (Msg == CM_HINTSHOW && Message.WParam == 1) {
        if (Message.LParam == 1) ShowShortCutHint();
        else HideShortCutHint();
        Message.Result = 1;
        return true;
    }
    if (Msg == CM_DIALOGCHAR) {
        const String Typed(1, char(Message.WParam));
        if (GetKeyState(VK_MENU) < 0 && !FShortCutHintText.empty() && SameText(Typed, FShortCutHintText)) {
            Message.Result = 1;
            FCanShowMenu = true;
            FDoShowMenuHint = PagerParent() != nullptr;
            FShowMenuTimer->SetEnabled(true);
            FMenuBeingShown = true;
            Invalidate();
        }
        return false;
    }
    if (Msg != M.TBSetAeroVista && Msg != M.TBSetMetro && Msg != M.TBSetOffice2013 && Msg != M.TBShowShortCutHint &&
        Msg != ShapeButtonMessages().DrawImage && Msg != ShapeButtonMessages().DrawShape)
        return false;
    TCustomControl::Dispatch(Message);
    if (Msg == M.TBSetAeroVista) SetAeroVista(Message.WParam != 0);
    else if (Msg == M.TBSetMetro) SetMetroTones(Message.WParam != 0);
    else if (Msg == M.TBSetOffice2013) SetOffice2013Tones(Message.WParam != 0);
    else if (Msg == M.TBShowShortCutHint && Message.WParam == 0) NotifyFrameMenuHide();
    else if (Msg == ShapeButtonMessages().DrawShape) {
        DrawShape(Canvas(), Rect(0, 0, Width() - 1, Height() - 1));
        DrawImageAndText(Canvas());
    } else if (Msg == ShapeButtonMessages().DrawImage) {
        DrawImageAndText(Canvas());
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Glass

void TVazCustomShapeButton::PrepareGlassArea(const String& Text, TGDIPPicture* Picture, const TRect& R) {
    if (!HandleAllocated() || R.Width() <= 0 || R.Height() <= 0) return;
    if (!VazTBXPVS().Loaded()) VazTBXPVS().Load();
    const TUxThemeProcs& UxTheme = VazTBXPVS().Procs();
    if (!UxTheme.OpenThemeData) return;
    HTHEME Theme = UxTheme.OpenThemeData(Handle(), "CompositedWindow::Window");
    if (!Theme) return;
    HDC DC = GetDC(Handle());
    if (HDC MemDC = CreateCompatibleDC(DC)) {
        BITMAPINFO Info{};
        Info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        Info.bmiHeader.biWidth = R.Width();
        Info.bmiHeader.biHeight = -R.Height();
        Info.bmiHeader.biPlanes = 1;
        Info.bmiHeader.biBitCount = 32;
        Info.bmiHeader.biCompression = BI_RGB;
        void* Bits = nullptr;
        if (HBITMAP Dib = CreateDIBSection(DC, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0)) {
            const HGDIOBJ OldBitmap = SelectObject(MemDC, Dib);
            HFONT Font = nullptr;
            HGDIOBJ OldFont = nullptr;
            LOGFONT Caption;
            if (UxTheme.GetThemeSysFont && UxTheme.GetThemeSysFont(Theme, TMT_CAPTIONFONT, &Caption) == S_OK) {
                Font = CreateFontIndirect(&Caption);
                OldFont = SelectObject(MemDC, Font);
            }
            PostMessage(Handle(), ShapeButtonMessages().DrawShape, 0, 0);
            if (Picture && !Picture->Empty()) PostMessage(Handle(), ShapeButtonMessages().DrawImage, 0, 0);
            DrawGlowText(MemDC, Text, Integer(Text.size()), {4, R.Top + 6, R.Width(), R.Height()}, Theme,
                         DT_VCENTER | DT_EXPANDTABS | DT_END_ELLIPSIS);
            BitBlt(DC, R.Left, R.Top, R.Width(), R.Height(), MemDC, 0, 0, SRCCOPY);
            if (Font) {
                SelectObject(MemDC, OldFont);
                DeleteObject(Font);
            }
            SelectObject(MemDC, OldBitmap);
            DeleteObject(Dib);
        }
        DeleteDC(MemDC);
    }
    ReleaseDC(Handle(), DC);
    UxTheme.CloseThemeData(Theme);
}

// ---------------------------------------------------------------------------------------------
// Key tip

void TVazCustomShapeButton::ShowShortCutHint() {
    if (!Parent()) return;
    if (!FShortCutHint) {
        FShortCutHint = new TShortCutHintWindow(this);
        FShortCutHint->SetVisible(false);
        FShortCutHint->SetParentWindow(Parent()->Handle());
        FShortCutHint->SetColor(0xFFFFFF);
        TVazToolBarPager* Pager = PagerParent();
        TCustomVazToolBarStyler* Styler = Pager ? Pager->ToolBarStyler() : nullptr;
        FShortCutHint->SetColorTo(Styler ? Styler->GlowButtonAppearance()->Color() : 0xC0C0C0);
    }
    FShortCutHint->SetCaption(FShortCutHintText);
    const Integer HW = FShortCutHint->Width(), HH = FShortCutHint->Height();
    const TPoint S = ClientToScreen(TPoint{0, 0});
    TPoint P{FShortCutHint->Left(), FShortCutHint->Top()};
    switch (FShortCutHintPos) {
        case TShortCutHintPos::shpLeft: P = {S.X - HW / 2, S.Y + (Height() - HH) / 2}; break;
        case TShortCutHintPos::shpTop: P = {S.X + (Width() - HW) / 2, S.Y - HH / 2}; break;
        case TShortCutHintPos::shpRight: P = {S.X + Width() - HW / 2, S.Y + (Height() - HH) / 2}; break;
        case TShortCutHintPos::shpBottom: P = {S.X + (Width() - HW) / 2, S.Y + Height() - HH / 2}; break;
        case TShortCutHintPos::shpCenter: P = {S.X + (Width() - HW) / 2, S.Y + (Height() - HH) / 2}; break;
        default: break;
    }
    FShortCutHint->SetBounds(P.X, P.Y, HW, HH);
    FShortCutHint->Show();
}

void TVazCustomShapeButton::HideShortCutHint() {
    delete FShortCutHint;
    FShortCutHint = nullptr;
}
